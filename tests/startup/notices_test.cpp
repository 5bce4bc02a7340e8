/*
 * Drives the first-use notice, the pricing-mode help and the about box by clicks, and checks the
 * visible texts, the start-up state in memory and the settings on disk. For the notice, the state
 * is put straight into context.startup before the window is built, so no settings are loaded to
 * choose the variant. Prompts and opened addresses collect in the fixture for the length of a
 * test, so a step that counts its own prompts after earlier ones has to clear them first.
 */
#include "startup/first_use_notice.h"
#include "startup/widgets/frm_about.h"
#include "startup/widgets/frm_mod_help.h"
#include "startup/widgets/frm_only_sy2.h"
#include "startup_fixture.h"
#include "support/modal_window.h"
#include "support/window_driver.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>

using namespace tarvex;
using tarvex::testing::NextModalWindow;
using Variant = FirstUseNotice::Variant;

namespace {

class NoticeTest : public tarvex::testing::StartupFixture, public tarvex::testing::WindowDriver<FrmOnlySy2> {
  protected:
    // Empties the list of edited tables before filling it, so a second open in one test starts
    // from exactly the count asked for. The names are made up: editedTables 2 gives T0 and T1.
    FrmOnlySy2& open(const QString& editState, int editedTables = 0, bool automatic = true)
    {
        context.startup.EditState = editState;
        context.startup.AutoPriceMode = automatic;
        context.startup.EditedTables.clear();
        for (int i = 0; i < editedTables; ++i)
            context.startup.EditedTables << QStringLiteral("T%1").arg(i);
        return openWindow(context);
    }
    // Counts from 0, so line(9) is the last of the ten lines of the Unedited variant.
    QString line(int i) const { return find<QLabel>(QStringLiteral("LabMsg_%1").arg(i))->text(); }
};

TEST_F(NoticeTest, TheVariantFollowsTheFirstUseStateAndTheEditedTables)
{
    struct Case {
        QString editState;
        int edited;
        bool automatic;
        Variant variant;
        int lines;
        QString title;
    };
    // The second and third rows differ only in the edited table, which turns Unedited into
    // PartlyEdited. The last two differ only in the pricing mode, which turns PartlyEdited with
    // five lines into FreeMode with one.
    const std::vector<Case> cases = {
        {"0", 0, true, Variant::FirstUse, 11, "您现在是第一次使用,有必要了解本软件提供的两种计价模式： "},
        {"1", 0, true, Variant::Unedited, 10, "您选择了“自动计价模式”但还从没有制定规则和定价标准"},
        {"1", 1, true, Variant::PartlyEdited, 5, "您选择了自动计价模式,但标准库中尚有部分价格数据未被编辑和修正"},
        {"1", 1, false, Variant::FreeMode, 1, "您现在是第一次使用,还没有编辑自己的定价标准库 "},
    };
    for (const Case& c : cases) {
        open(c.editState, c.edited, c.automatic);
        EXPECT_EQ(window->logic().variant(), c.variant) << c.title.toStdString();
        EXPECT_EQ(window->logic().LabMsg().size(), size_t(c.lines));
        EXPECT_EQ(find<QLabel>("labTitle")->text(), c.title);
        // The two modes are offered at the first use only; the other variants show the box that
        // ends the notice in their place.
        const bool firstUse = c.variant == Variant::FirstUse;
        EXPECT_EQ(find("Option1")->isVisible(), firstUse);
        EXPECT_EQ(find("Option2")->isVisible(), firstUse);
        EXPECT_EQ(find("Check1")->isVisible(), !firstUse);
    }
    EXPECT_EQ(window->windowTitle(), "栎价通");
}

TEST_F(NoticeTest, FirstUseLinesFollowTheSecondOptionAndTheReminderStaysAboveTheSeparator)
{
    for (int lineHeight : {180, 240, 300}) {
        context.startup.EditState = "0";
        FirstUseNotice notice(context, lineHeight, 255);
        notice.Form_Load();
        const auto& l = notice.LabMsg();
        EXPECT_EQ(notice.Option2().left, notice.Option1().left);
        EXPECT_EQ(notice.Option2().top, l[5].top + lineHeight + 100);
        EXPECT_EQ(l[6].top, notice.Option2().top + 255 + 100);
        EXPECT_EQ(l[7].top, l[6].top + lineHeight + 80);
        EXPECT_EQ(l[8].top, l[7].top + lineHeight + 80);
        // The reminder is tied to the separator below it, not to the line above: with a line
        // height of 240 its top is 420 above kFrame1Top.
        EXPECT_EQ(l[9].top + lineHeight + 180, FirstUseNotice::kFrame1Top);
        EXPECT_EQ(l[9].left, l[8].left - 350);
        EXPECT_TRUE(l[9].red);
        EXPECT_EQ(l[0].left, 1230 + 350);
        EXPECT_EQ(l[1].left, 1230);
        EXPECT_EQ(l[10].text, "");
    }
}

TEST_F(NoticeTest, FirstUseInFreeModeKeepsTheChoiceForThisRunAndWritesState1)
{
    // Buer is written beforehand so that the check at the end can tell whether OK touched it. The
    // mode chosen changes in memory only, while state 1 goes to memory and file alike.
    writeConfig("[RunMod]\nBuer=True\n");
    open("0");
    EXPECT_EQ(line(6), "随机定价模式不需要制定规则，程序只负责计算印品所涉及的所有材料");
    EXPECT_TRUE(find<QRadioButton>("Option1")->isChecked());
    click("Option2");
    click("CmdOk_0");
    EXPECT_FALSE(context.startup.AutoPriceMode);
    EXPECT_EQ(context.startup.EditState, "1");
    EXPECT_EQ(setting("Opt", "mdbEdit"), "1");
    EXPECT_EQ(setting("RunMod", "Buer"), "True");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(NoticeTest, TheBoxEndsTheNoticeOnlyWhenTicked)
{
    // No settings file has been written, so the empty mdbEdit below shows that OK without the tick
    // stored nothing.
    open("1", 1);
    EXPECT_EQ(line(3), "要知道那个数据表未被编辑,在进入数据库界面时有一个列表框可供您");
    click("CmdOk_0");
    EXPECT_EQ(context.startup.EditState, "1");
    EXPECT_EQ(setting("Opt", "mdbEdit"), "");

    open("1", 0);
    EXPECT_EQ(line(9), "价模式’。");
    // Three clicks go on, off and on again: the box ends ticked, and the prompt comes at each
    // change, unticking included.
    click("Check1");
    click("Check1");
    click("Check1");
    EXPECT_EQ(prompts.shownTexts(), QStringList(3, "如要改变模式，您仍然可以在主界面的的‘计价模式’菜单中进行选择"));
    EXPECT_EQ(prompts.last().icon, PromptIcon::None);
    click("CmdOk_0");
    EXPECT_EQ(context.startup.EditState, "9");
    EXPECT_EQ(setting("Opt", "mdbEdit"), "9");
}

TEST_F(NoticeTest, DetailsOpenThePricingModeHelp)
{
    open("0");
    // Set up before the click, because a modal dialog holds the click until it is closed. acted()
    // then proves that the dialog really came.
    NextModalWindow help([](QWidget& dialog) {
        EXPECT_EQ(dialog.objectName(), "frmModHelp");
        QTest::mouseClick(dialog.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    click("Command2");
    EXPECT_TRUE(help.acted());
}

TEST_F(NoticeTest, ThePricingModeHelpShowsOurTopicOrSaysItIsMissing)
{
    {
        // There is no help file in the program folder yet, and building the window is enough to
        // raise the prompt.
        FrmModHelp help(prompts);
        EXPECT_EQ(help.windowTitle(), "栎价通（计价模式说明）");
        EXPECT_TRUE(help.findChild<QTextBrowser*>("RichTextBox1")->toPlainText().isEmpty());
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.last().text, "找不到帮助文件!    ");
        EXPECT_EQ(prompts.last().title, "岚舟提示");
        EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
    }
    // QFile::copy creates no folders, so the target folder has to be there first.
    QDir().mkpath(home.file("Vellumkit/pHelp"));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(TARVEX_DATA_DIR "/help/iPrMode.RTF"), home.file("Vellumkit/pHelp/iPrMode.RTF")));
    prompts.clear();
    FrmModHelp help(prompts);
    const QString text = help.findChild<QTextBrowser*>("RichTextBox1")->toPlainText();
    EXPECT_TRUE(text.startsWith("计价模式说明")) << text.left(40).toStdString();
    EXPECT_TRUE(text.contains("随机定价模式"));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(NoticeTest, TheAboutBoxOpensOnlyAWebAddressThroughTheDesktop)
{
    FrmAbout about(context.services, "https://tarvex.example.org/", "栎价通 (Tarvex) 版本 0.1");
    about.show();
    EXPECT_EQ(about.findChild<QLabel*>("Label1")->text(), "栎价通 (Tarvex) 版本 0.1");
    QTest::mouseClick(about.findChild<QPushButton*>("Command3"), Qt::LeftButton);
    EXPECT_EQ(openedUrls, QList<QUrl>{QUrl("https://tarvex.example.org/")});
    EXPECT_TRUE(about.isVisible());
    EXPECT_TRUE(prompts.shown().empty());

    // An empty text, a local file, a command line and a script address are each refused with one
    // prompt. None reaches openedUrls, which still holds just the address from the click above.
    for (const QString& address : {QString(), QStringLiteral("file:///etc/passwd"),
                                   QStringLiteral("calc.exe & del *.*"), QStringLiteral("javascript:alert(1)")}) {
        prompts.clear();
        openHomePage(context.services, address);
        ASSERT_EQ(prompts.shown().size(), 1u) << address.toStdString();
        EXPECT_TRUE(prompts.last().text.contains("不是有效的网址"));
    }
    EXPECT_EQ(openedUrls.size(), 1);

    // The fixture's opener now reports failure. The http address passes the check that refused the
    // others, so the prompt is a different one.
    urlOpens = false;
    prompts.clear();
    openHomePage(context.services, "http://tarvex.example.org");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.last().text.startsWith("无法打开主页"));
}

} // namespace
