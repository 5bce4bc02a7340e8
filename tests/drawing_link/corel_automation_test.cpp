#include "drawing_link/corel_automation.h"
#include "drawing_link/fixture/corel_fixture.h"
#include "scripted_corel_application.h"

#include "engine/quote_form.h"

#include <QPixmap>

using namespace tarvex;
using tarvex::testing::ScriptedCorelApplication;

namespace {

// The messages are compared whole, so the blanks at their ends are part of what is checked.
const QString kCannotCreate13 = QStringLiteral(
    "该 CorelDRAW13 可能是简化版,这个版本无法找到运行本软件必须的组件，请安装一个正式版，否则不能运行栎图宝   ");
const QString kTypeMismatch = QStringLiteral("您可能未安装 CorelDRAW 或 CorelDRAW 程序出错,不能运行栎图宝   ");
const QString kTestFailed = QStringLiteral("抱歉!该简化版可能无法运行栎图宝,请安装一个全功能版的 CorelDRAW 再继续  ");

class AutomationTest : public tarvex::testing::CorelFixture {
  protected:
    // Serves every version; `refuse` names the call that fails.
    void offerAll(int documents = 1, const QString& refuse = QString())
    {
        // The factories run only after offerAll has returned, so `documents` and `refuse` are
        // captured by value; the logs are reached through `this`.
        for (const QString& v : corel::kMajorVersions)
            loader.registerFactory(QStringLiteral("CorelDRAW.Application.") + v,
                                   [this, documents, refuse](const QString& identifier, const ComponentContext&) {
                                       created << identifier;
                                       return std::make_unique<ScriptedCorelApplication>(
                                           ScriptedCorelApplication::Script{documents, refuse, &calls});
                                   });
    }
    // Identifiers in the order they were asked for. It shows which version was tried, even where
    // the link alone would not tell.
    QStringList created;
    QStringList calls;
};

TEST_F(AutomationTest, RunningVersionIsTheLowestWithAMainWindow)
{
    // No window of any version gives an empty string, not an error.
    EXPECT_EQ(corel::RunningCorelVersion(windows), QString());
    windows.addClass(QStringLiteral("CorelDRAW 14.3")); // no such class: the digit after the dot is 0 to 2
    windows.addClass(QStringLiteral("CorelDRAW 15.0"));
    windows.addClass(QStringLiteral("CorelDRAW 13.2"));
    // 15 was added before 13, so the answer comes from the version number and not from the order
    // of the windows.
    EXPECT_EQ(corel::RunningCorelVersion(windows), QStringLiteral("13"));
    EXPECT_TRUE(corel::IsCorelWindowOpen(windows, QStringLiteral("15")));
    EXPECT_FALSE(corel::IsCorelWindowOpen(windows, QStringLiteral("14")));
}

TEST_F(AutomationTest, ConnectsToTheGivenVersionAndShowsIt)
{
    offerAll();
    link.CorelVersion = QStringLiteral("14");

    EXPECT_TRUE(corel::ConnectCorelDraw(system, link, link.CorelVersion));

    EXPECT_EQ(created, QStringList{"CorelDRAW.Application.14"});
    ASSERT_TRUE(link.CorelApp);
    EXPECT_TRUE(link.CorelApp->isVisible());
    // One document is already open, so nothing is created between "count" and "macros". "visible"
    // comes last: the program is shown only once it is ready.
    EXPECT_EQ(calls, (QStringList{"state 2", "count", "macros", "visible"}));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(AutomationTest, RunningVersionReplacesTheSelectedOneForTheRun)
{
    offerAll();
    setRunning(QStringLiteral("13"));
    link.CorelVersion = QStringLiteral("14");
    home.writeFile(QStringLiteral("CONFIG.ini"), "[CorelDRAW]\nSel=14\n");

    EXPECT_TRUE(corel::ConnectCorelDraw(system, link, link.CorelVersion));

    EXPECT_EQ(created, QStringList{"CorelDRAW.Application.13"});
    EXPECT_EQ(link.CorelVersion, QStringLiteral("13"));
    // Only the link moves to 13. The user's stored choice stays 14 and counts again when 13 is not
    // running.
    EXPECT_EQ(setting("CorelDRAW", "Sel"), QStringLiteral("14"));
}

TEST_F(AutomationTest, WithoutADocumentOneIsCreatedBeforeShowing)
{
    offerAll(0);
    QString version = QStringLiteral("12");
    EXPECT_TRUE(corel::ConnectCorelDraw(system, link, version));
    // A count of 0 adds exactly one step, "new document", and it comes before the macros are dealt
    // with.
    EXPECT_EQ(calls, (QStringList{"state 2", "count", "new document", "macros", "visible"}));
}

TEST_F(AutomationTest, ConnectionFailuresAndTheirMessages)
{
    QString version = QStringLiteral("13");
    // Nothing serves the identifier.
    EXPECT_FALSE(corel::ConnectCorelDraw(system, link, version));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, kCannotCreate13);
    EXPECT_EQ(prompts.last().title, QStringLiteral("提示"));
    EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);

    // Something answers, but not a drawing program.
    loader.registerFactory(QStringLiteral("CorelDRAW.Application.13"),
                           [](const QString&, const ComponentContext&) { return std::make_unique<QObject>(); });
    // The first failure's prompt has to go, or the count of one below would not be about the
    // second failure.
    prompts.clear();
    EXPECT_FALSE(corel::ConnectCorelDraw(system, link, version));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, kTypeMismatch);
    // The created object lacks the interface the link needs, so the link stays empty instead of
    // holding an unusable object.
    EXPECT_FALSE(link.CorelApp);
}

TEST_F(AutomationTest, RefusedCallEndsTheConnectionWithoutAMessage)
{
    for (const char* refused : {"state", "count", "new document", "macros", "visible"}) {
        calls.clear();
        // Zero documents, so that "new document" is reached as well. With one document open that
        // call is not made and its refusal would never happen.
        offerAll(0, QString::fromUtf8(refused));
        QString version = QStringLiteral("15");
        EXPECT_FALSE(corel::ConnectCorelDraw(system, link, version)) << refused;
        EXPECT_FALSE(link.CorelApp) << refused;
    }
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(AutomationTest, TestConnectionIgnoresTheRunningVersionAndReleasesTheProgram)
{
    offerAll();
    setRunning(QStringLiteral("13"));
    // Version 13 is running, but the test start has to judge the version it was given, so 14 is
    // asked for.
    EXPECT_TRUE(corel::TestCorelConnection(system, link, QStringLiteral("14")));
    EXPECT_EQ(created, QStringList{"CorelDRAW.Application.14"});
    EXPECT_FALSE(link.CorelApp);
    EXPECT_TRUE(prompts.shown().empty());

    // Any failure gives the one message of the test.
    EXPECT_FALSE(corel::TestCorelConnection(system, link, QStringLiteral("11")));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, kTestFailed);
    EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
}

TEST_F(AutomationTest, VersionIconShowsTheSelectedVersionsPicture)
{
    // QFile::copy makes no folders, so the target folder must exist first.
    QDir().mkpath(home.file(QStringLiteral("Vellumkit/Corelpic")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TARVEX_DATA_DIR "/corelpic/14.gif"),
                            home.file(QStringLiteral("Vellumkit/Corelpic/14.gif"))));
    QuoteForm form;
    FormControl ImgCD(form, ControlKind::Image, QStringLiteral("ImgCD"));

    corel::ShowCorelVersionIcon(ImgCD, QStringLiteral("14"));
    EXPECT_TRUE(ImgCD.isEnabled());
    EXPECT_FALSE(QPixmap(ImgCD.picture()).isNull());
    EXPECT_EQ(ImgCD.toolTip(), QStringLiteral("CorelDRAW 14"));

    // Not a version of the link: the picture goes, the tooltip stays.
    corel::ShowCorelVersionIcon(ImgCD, QStringLiteral("11"));
    EXPECT_FALSE(ImgCD.isEnabled());
    EXPECT_TRUE(ImgCD.picture().isEmpty());
    EXPECT_EQ(ImgCD.toolTip(), QStringLiteral("CorelDRAW 14"));

    // An empty version also removes the picture, but unlike 11 it rewrites the tooltip, to the
    // program's name and a blank with no number.
    corel::ShowCorelVersionIcon(ImgCD, QString());
    EXPECT_FALSE(ImgCD.isEnabled());
    EXPECT_EQ(ImgCD.toolTip(), QStringLiteral("CorelDRAW "));
}

} // namespace
