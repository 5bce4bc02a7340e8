/*
 * Works the link settings window as a user would, by clicks, typing and scripted folder picks, and
 * checks the window together with the link and settings file behind it. One CorelLinkSettings
 * object holds the state and the window only shows it, so a test can close the window and open a
 * new one over the same state. What is in the link when the window opens decides the case: nothing
 * found, only suspected simplified editions, or official installations. Link and settings file
 * have to be prepared before open(), and answers and folders before the click that asks for them.
 */
#include "components/contracts/help_viewer.h"
#include "drawing_link/corel_link_settings.h"
#include "drawing_link/fixture/corel_fixture.h"
#include "drawing_link/widgets/frm_opt.h"
#include "platform/profile_file.h"
#include "scripted_corel_application.h"
#include "support/keyboard_driver.h"
#include "support/waits.h"
#include "support/window_driver.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tarvex;
using tarvex::testing::ScriptedCorelApplication;
using tarvex::testing::ScriptedDialogs;
using LinkState = CorelLinkSettings::LinkState;

namespace {

const QString kLinkNonePrompt =
    QStringLiteral("    您的系统中未发现 CorelDRAW "
                   "的任何一个版本,如确认已安装或安装的是简化版,则请点击[浏览]以获得路径,否则请先安装 CorelDRAW ");
const QString kSimplifiedPrompt = QStringLiteral(
    "    您的系统中未发现 CorelDRAW 的任何一个正式版本,下面发现的是疑似简化版,请先点击[测试运行],以确保这个版本可用");
const QString kTestPassed = QStringLiteral("测试通过,请重新关闭打开的CD,然后点击【保存】    ");
const QString kTestFailed = QStringLiteral("抱歉!该简化版可能无法运行栎图宝,请安装一个全功能版的 CorelDRAW 再继续  ");

// A help component that remembers how it was asked.
class RecordingHelp final : public QObject, public HelpViewer {
    Q_OBJECT
    Q_INTERFACES(tarvex::HelpViewer)

  public:
    // Writes into the caller's list instead of one of its own, so the record can still be read
    // when the component is gone.
    explicit RecordingHelp(QStringList& calls) : m_calls(calls) {}
    void Star(const QString& folder, const QString& topic, const QString& style) override
    {
        // Each call adds three entries: folder, topic, style.
        m_calls << folder << topic << style;
    }

  private:
    QStringList& m_calls;
};

class LinkSettingsWindowTest : public tarvex::testing::CorelFixture, public tarvex::testing::WindowDriver<FrmOpt> {
  protected:
    // Opens the window over the current link state, shown offscreen.
    FrmOpt& open() { return openWindow(settings); }
    // The window goes before the logic object it shows.
    void TearDown() override { window.reset(); }
    // `index` is the button's place in the row and not a version number: with 12 and 14 listed,
    // version(1) is the button for 14.
    QRadioButton* version(int index) const { return find<QRadioButton>(QStringLiteral("OptVer_%1").arg(index)); }
    // The captions of the buttons the user can see, in the order of their numbers. The walk ends
    // at the first number without a button, and buttons that exist but are hidden are passed over.
    QStringList visibleVersions() const
    {
        QStringList captions;
        for (int i = 0; auto* button = window->findChild<QRadioButton*>(QStringLiteral("OptVer_%1").arg(i)); ++i)
            if (button->isVisible()) captions << button->text();
        return captions;
    }
    QString path() const { return find<QLineEdit>(QStringLiteral("txtPath"))->text(); }
    // The user picks a folder in the browse dialog.
    void browse(const QString& folder)
    {
        // The folder is set before the click, because the click opens the dialog that asks for it.
        dialogs.setNextFolder(folder);
        click(QStringLiteral("CmdFind"));
    }
    void typePath(const QString& text)
    {
        auto* box = find<QLineEdit>(QStringLiteral("txtPath"));
        // With everything selected, the first key replaces the old path instead of adding to it.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Every version's test start passes.
    void offerStandIns()
    {
        for (const QString& v : corel::kMajorVersions)
            loader.registerFactory(QStringLiteral("CorelDRAW.Application.") + v,
                                   [this](const QString&, const ComponentContext&) {
                                       return std::make_unique<ScriptedCorelApplication>(
                                           ScriptedCorelApplication::Script{1, QString(), &calls});
                                   });
    }
    // Settings and link state as the finder leaves them for these official installations.
    void startOfficial(const QStringList& versions, const QString& selected)
    {
        // Link and settings file are filled with the same data, as the window relies on both. For
        // 12 and 13 with 12 selected, the file holds a line for each folder and Sel=12, and the
        // link lists both folders with 12 as its version.
        QByteArray ini = "[CorelDRAW]\n";
        for (const QString& v : versions) {
            folders[v] = makeInstall(QStringLiteral("corel") + v, v);
            link.CorelInstalls->append(v + u'@' + folders[v]);
            ini += (v + u'=' + folders[v] + u'\n').toUtf8();
        }
        ini += ("Sel=" + selected + u'\n').toUtf8();
        home.writeFile(QStringLiteral("CONFIG.ini"), ini);
        link.CorelVersion = selected;
        // An empty folder results where the selected version is not among the installed ones.
        link.CorelFolder = folders.value(selected);
    }

    ScriptedDialogs dialogs;
    // Counts the runs of the callback handed to the settings object; the tests expect one for a
    // save and none for a refused save.
    int menuEnabled = 0;
    // Members are initialised in the order they are declared, so this one has to stay below
    // `dialogs` and the counter, which it uses.
    CorelLinkSettings settings{system, dialogs, link, [this] { ++menuEnabled; }};
    QMap<QString, QString> folders;
    QStringList calls;
};

TEST_F(LinkSettingsWindowTest, NothingFoundOffersOnlyBrowsingAndLeavingClearsTheLink)
{
    // Set beforehand so that the empty version after leaving shows it was cleared and not merely
    // never set.
    link.CorelVersion = QStringLiteral("12");
    open();

    EXPECT_EQ(settings.linkState(), LinkState::LinkNone);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("CorelDRAW 链接设置"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label3_0"))->text(), kLinkNonePrompt);
    EXPECT_EQ(find<QGroupBox>(QStringLiteral("Frame1"))->title(), QStringLiteral("没有发现 CorelDRAW 任何版本 "));
    EXPECT_TRUE(enabled("CmdFind"));
    EXPECT_TRUE(enabled("CmdHelp"));
    EXPECT_TRUE(enabled("CmdExit"));
    EXPECT_FALSE(enabled("CmdSaveExit"));
    EXPECT_FALSE(visible("CmdTest"));
    EXPECT_FALSE(visible("OptVer_0"));
    EXPECT_FALSE(visible("Label2"));

    click(QStringLiteral("CmdExit"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(link.CorelInstalls->isEmpty());
    // This compares the pointers, not the contents: both lists may be empty, but after leaving,
    // the link no longer shares the scan's list.
    EXPECT_NE(link.CorelInstalls, link.CorelSimpleInstalls);
    EXPECT_EQ(link.CorelVersion, QString());
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(LinkSettingsWindowTest, BrowsingToAFolderThatIsNoInstallationChangesNothing)
{
    // This folder exists but holds no program; the next has the program but no macro folder. Each
    // gets a message of its own.
    const QString noProgram = home.file(QStringLiteral("empty"));
    QDir().mkpath(noProgram);
    const QString noMacroFolder = makeInstall(QStringLiteral("nogms"), QStringLiteral("12"), false);
    open();

    struct Case {
        QString folder;
        QString message;
    };
    for (const Case& c : {Case{noProgram, QStringLiteral("路径不对,找不到CD程序    ")},
                          Case{noMacroFolder, QStringLiteral("该路径中的版本不具备VBA组件,不能使用    ")}}) {
        prompts.clear();
        browse(c.folder);
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.last().text, c.message);
        EXPECT_EQ(prompts.last().icon, PromptIcon::None);
        EXPECT_EQ(prompts.last().title, QString()); // the program's title
        EXPECT_EQ(settings.linkState(), LinkState::LinkNone);
        EXPECT_EQ(path(), QString());
        EXPECT_FALSE(enabled("CmdSaveExit"));
        EXPECT_TRUE(link.CorelInstalls->isEmpty());
    }
    EXPECT_EQ(dialogs.requests().back().title, QStringLiteral("请选择一个目录."));
}

TEST_F(LinkSettingsWindowTest, BrowsingAddsVersionsOneButtonEach)
{
    const QString v12 = makeInstall(QStringLiteral("a12"), QStringLiteral("12"));
    const QString v14 = makeInstall(QStringLiteral("a14"), QStringLiteral("14"));
    const QString v13 = makeInstall(QStringLiteral("a13"), QStringLiteral("13"));
    const QString v15 = makeInstall(QStringLiteral("a15"), QStringLiteral("15"));
    open();
    // The window's list is the drive scan's list itself until a dedupe replaces it.
    EXPECT_EQ(link.CorelInstalls, link.CorelSimpleInstalls);

    // The entry stored below has the separator again, so later comparisons need not deal with two
    // spellings of a folder.
    browse(v12.chopped(1)); // picked without a trailing separator
    // The first find still lands in the list shared with the drive scan. Only then does the dedupe
    // give the link a list of its own, which is why the pointers differ in the next check.
    EXPECT_EQ(*link.CorelSimpleInstalls, QStringList{"12@" + v12});
    EXPECT_NE(link.CorelInstalls, link.CorelSimpleInstalls);
    browse(v14);
    browse(v13);

    // The buttons stand in the order the folders were picked, not in the order of the versions.
    EXPECT_EQ(visibleVersions(), (QStringList{"12", "14", "13"}));
    EXPECT_LT(version(0)->x(), version(1)->x());
    EXPECT_LT(version(1)->x(), version(2)->x());
    // This comes to 885 / 15 = 59, and the next to 1695 / 15 = 113. Both divide evenly, so
    // rounding plays no part in the positions.
    EXPECT_EQ(version(1)->x(), (135 + 600 + 150) / 15);
    EXPECT_EQ(version(2)->x(), (135 + 600 + 150 + 660 + 150) / 15);
    // The version picked last becomes the selected one, and the path follows it.
    EXPECT_TRUE(version(2)->isChecked());
    EXPECT_EQ(path(), v13);
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label3_0"))->text(),
              QStringLiteral("   已设置 CorelDRAW13 您还可以连续增加设置存在的版本"));
    EXPECT_EQ(find<QGroupBox>(QStringLiteral("Frame1"))->title(), QStringLiteral("找到 CorelDRAW 版本"));
    EXPECT_TRUE(visible("CmdTest"));
    EXPECT_TRUE(enabled("CmdTest"));
    EXPECT_TRUE(enabled("CmdSaveExit"));

    click(QStringLiteral("CmdSaveExit"));
    // This is the first prompt of the test, so the three picks before it went through without a
    // message.
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text,
              QStringLiteral("您现在选择的是简化版(13),请先点击[测试运行],确保能用后,再点击[保存]    "));
    EXPECT_EQ(prompts.last().title, QStringLiteral("保存"));
    EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);
    EXPECT_TRUE(window->isVisible());

    // With the fourth version listed, the label stops inviting the user to add more and asks for a
    // default instead.
    browse(v15);
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label3_0"))->text(), QStringLiteral("请选择一个版本作为默认使用的版本"));
}

TEST_F(LinkSettingsWindowTest, BrowsingAListedVersionMustMatchTheSelectedOne)
{
    const QString first12 = makeInstall(QStringLiteral("a12"), QStringLiteral("12"));
    const QString other12 = makeInstall(QStringLiteral("b12"), QStringLiteral("12"));
    open();
    const QString v14 = makeInstall(QStringLiteral("a14"), QStringLiteral("14"));
    browse(first12);
    browse(v14);
    prompts.clear();

    // 12 is already listed while 14 is selected, so the folder is taken as a new place for 14,
    // which it does not fit.
    browse(other12);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, other12 + QStringLiteral(" 不是您定位的 CorelDRAW14 的程序根目录,请重新选择   "));
    EXPECT_EQ(prompts.last().title, QStringLiteral("错误"));
    EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
    EXPECT_EQ(link.CorelInstalls->size(), 2);

    // With 12 selected the same folder is accepted.
    click(QStringLiteral("OptVer_0"));
    browse(other12);
    EXPECT_EQ(path(), other12);
    // The earlier folder for 12 stays in the list beside the new one. The buttons go by version,
    // so there are still two of them for three entries.
    EXPECT_EQ(*link.CorelInstalls, (QStringList{"12@" + first12, "14@" + v14, "12@" + other12}));
    EXPECT_EQ(visibleVersions(), (QStringList{"12", "14"}));
}

TEST_F(LinkSettingsWindowTest, NoteOnFastStartShowsForTheTwoNewestVersions)
{
    startOfficial({"12", "13", "14", "15"}, QStringLiteral("14"));
    open();
    EXPECT_TRUE(version(2)->isChecked());
    EXPECT_FALSE(visible("Label2")); // hidden right after opening, even with 14 selected
    // Opening sets the selection and the path itself, and that must not count as a change by the
    // user.
    EXPECT_FALSE(enabled("CmdSaveExit"));

    // The order makes the note switch at each click: shown for 15, hidden for 12, shown for 14,
    // hidden for 13. A note that merely stayed as it was would fail.
    for (int index : {3, 0, 2, 1}) {
        click(QStringLiteral("OptVer_%1").arg(index));
        EXPECT_EQ(visible("Label2"), index >= 2) << index;
        EXPECT_EQ(path(), folders.value(version(index)->text()));
    }
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label2"))->palette().color(QPalette::WindowText), QColor(192, 0, 0));
}

TEST_F(LinkSettingsWindowTest, PathOfAnotherVersionIsRefusedAndTakesTheFocus)
{
    startOfficial({"12", "13"}, QStringLiteral("12"));
    open();
    window->activateWindow();
    // A widget has the focus only in an active window, so without this wait the focus check below
    // could fail by chance.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), tarvex::testing::kHangMs));
    // 12 stays selected while the text now leads to 13, the mismatch that saving has to catch.
    typePath(folders.value("13"));
    ASSERT_TRUE(enabled("CmdSaveExit"));

    click(QStringLiteral("CmdSaveExit"));

    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text,
              QStringLiteral("您选择的 CorelDRAW 版本号为:12 而文本框输入的路径指向的版本为:13 路径无效    "));
    EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
    auto* box = find<QLineEdit>(QStringLiteral("txtPath"));
    EXPECT_TRUE(box->hasFocus());
    // The whole path is selected, so the user can type the right one straight over it.
    EXPECT_EQ(box->selectedText(), folders.value("13"));
    // Saving is off again until the user changes something.
    EXPECT_FALSE(enabled("CmdSaveExit"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(menuEnabled, 0);
}

TEST_F(LinkSettingsWindowTest, SavingRewritesTheSectionWithSeparatorsAndInstallsTheMacros)
{
    startOfficial({"13", "15"}, QStringLiteral("15"));
    const QString moved13 = makeInstall(QStringLiteral("moved13"), QStringLiteral("13"));
    // Replaces the file startOfficial wrote with one that no longer fits the link: a 12 the link
    // does not list, an old folder for 13, and a foreign section.
    home.writeFile(QStringLiteral("CONFIG.ini"), "[Opt]\nCorp=印刷厂\n[CorelDRAW]\n12=/old/\n13=/older/\nSel=12\n");
    open();
    click(QStringLiteral("OptVer_0"));
    typePath(moved13.chopped(1)); // typed without the trailing separator

    click(QStringLiteral("CmdSaveExit"));

    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(prompts.shown().empty());
    // The typed folder replaces the one for 13 in its place, with the separator added; 15 is
    // untouched.
    EXPECT_EQ(*link.CorelInstalls, (QStringList{"13@" + moved13, "15@" + folders["15"]}));
    EXPECT_EQ(link.CorelVersion, QStringLiteral("13"));
    EXPECT_EQ(link.CorelFolder, moved13);
    ProfileFile ini(home.file(QStringLiteral("CONFIG.ini")));
    // The section is rebuilt from the link and not merged: the old 12 is gone. The foreign section
    // is kept, as the check on Corp shows.
    EXPECT_EQ(ini.keyNames(QStringLiteral("CorelDRAW")), (QStringList{"13", "15", "Sel"}));
    EXPECT_EQ(setting("CorelDRAW", "13"), moved13);
    EXPECT_EQ(setting("CorelDRAW", "15"), folders["15"]);
    EXPECT_EQ(setting("CorelDRAW", "Sel"), QStringLiteral("13"));
    EXPECT_EQ(setting("Opt", "Corp"), QStringLiteral("印刷厂"));
    EXPECT_EQ(menuEnabled, 1);
    EXPECT_EQ(macroFilesIn(moved13), (QStringList{"Quillmar.gms", "QuillmarParts.gms"}));
    // All listed versions get the macro files, not only the selected one.
    EXPECT_EQ(macroFilesIn(folders["15"]), (QStringList{"Quillmar.gms", "QuillmarParts.gms"}));
}

TEST_F(LinkSettingsWindowTest, SavingWhileTheProgramRunsKeepsTheLinkForTheRun)
{
    startOfficial({"12", "13"}, QStringLiteral("12"));
    setRunning(QStringLiteral("13"));
    // The link as the detection leaves it when 13 is running although 12 is stored.
    link.CorelVersion = QStringLiteral("13");
    link.CorelFolder = folders["13"];
    open();
    click(QStringLiteral("OptVer_0"));

    click(QStringLiteral("CmdSaveExit"));

    EXPECT_FALSE(window->isVisible());
    // The choice of 12 goes to the file for later runs, while the link stays with 13, the program
    // now open.
    EXPECT_EQ(setting("CorelDRAW", "Sel"), QStringLiteral("12"));
    EXPECT_EQ(link.CorelVersion, QStringLiteral("13"));
    EXPECT_EQ(link.CorelFolder, folders["13"]);
    EXPECT_EQ(macroFilesIn(folders["12"]).size(), 2);
    EXPECT_EQ(menuEnabled, 1);
}

TEST_F(LinkSettingsWindowTest, SuspectedSimplifiedEditionsSaveOnlyAfterAPassedTest)
{
    // The drive scan's finds: no trailing separators.
    const QString scan12 = makeInstall(QStringLiteral("C/CorelDRAW 12 Lite"), QStringLiteral("12"));
    const QString scan14 = makeInstall(QStringLiteral("C/CorelDRAW X4 Lite"), QStringLiteral("14"));
    *link.CorelSimpleInstalls = QStringList{"12@" + scan12.chopped(1), "14@" + scan14.chopped(1)};
    open();
    EXPECT_EQ(settings.linkState(), LinkState::LinkSimplified);
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label3_0"))->text(), kSimplifiedPrompt);
    EXPECT_EQ(find<QGroupBox>(QStringLiteral("Frame1"))->title(), QStringLiteral("疑似 CorelDRAW [简化版] "));
    EXPECT_TRUE(visible("CmdTest"));
    EXPECT_FALSE(enabled("CmdFind"));
    EXPECT_TRUE(version(0)->isChecked()); // no version selected yet: the first one
    // The path is shown as the scan found it; the separator is added only on saving.
    EXPECT_EQ(path(), scan12.chopped(1));

    // Nothing answers to the test start here.
    click(QStringLiteral("CmdTest"));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, kTestFailed);
    EXPECT_FALSE(enabled("CmdSaveExit"));
    EXPECT_EQ(settings.linkState(), LinkState::LinkSimplified);

    // Registered only now, so that the first click met a failed test and the second meets a passed
    // one.
    offerStandIns();
    prompts.clear();
    click(QStringLiteral("CmdTest"));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, kTestPassed);
    EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);
    EXPECT_EQ(settings.linkState(), LinkState::LinkTested);
    EXPECT_FALSE(enabled("CmdTest"));
    EXPECT_TRUE(enabled("CmdSaveExit"));

    // A passed test counts only for the version that was tested.
    click(QStringLiteral("OptVer_1"));
    EXPECT_EQ(settings.linkState(), LinkState::LinkSimplified);
    EXPECT_TRUE(enabled("CmdTest"));
    // 14 needs a test of its own before saving is possible. The message of that pass is cleared
    // next, so the check after saving sees only prompts from the save.
    click(QStringLiteral("CmdTest"));
    prompts.clear();

    click(QStringLiteral("CmdSaveExit"));
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_FALSE(window->isVisible());
    // The scan's entries had no trailing separator, but the file gets the folders with one.
    EXPECT_EQ(setting("CorelDRAW", "12"), scan12);
    EXPECT_EQ(setting("CorelDRAW", "14"), scan14);
    // The version selected when saving becomes the default, here 14, though 12 was tested first.
    EXPECT_EQ(setting("CorelDRAW", "Sel"), QStringLiteral("14"));
    EXPECT_EQ(link.CorelFolder, scan14);
    EXPECT_EQ(macroFilesIn(scan12).size(), 2);
    EXPECT_EQ(macroFilesIn(scan14).size(), 2);
}

TEST_F(LinkSettingsWindowTest, LeavingAnOfficialLinkAsksOnlyAfterAChange)
{
    startOfficial({"12", "13"}, QStringLiteral("12"));
    // Kept as raw bytes, so that the check after No also notices a file rewritten with the same
    // values.
    const QByteArray before = home.readFile(QStringLiteral("CONFIG.ini"));
    open();
    click(QStringLiteral("CmdExit"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(prompts.shown().empty());

    open();
    click(QStringLiteral("OptVer_1"));
    // The answer has to be waiting before the click, since the question is asked and answered
    // within it.
    prompts.setNextAnswer(PromptAnswer::No);
    click(QStringLiteral("CmdExit"));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, QStringLiteral("您修改了设置,需要保存吗?    "));
    EXPECT_EQ(prompts.last().title, QStringLiteral("保存提示"));
    EXPECT_EQ(prompts.last().buttons, PromptButtons::YesNo);
    EXPECT_EQ(prompts.last().icon, PromptIcon::Question);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(home.readFile(QStringLiteral("CONFIG.ini")), before);
    EXPECT_EQ(link.CorelVersion, QStringLiteral("12"));

    // Yes saves, and the window remembers the version chosen last time.
    open();
    // The refused change to 13 left nothing behind: the new window starts from 12 again.
    EXPECT_EQ(settings.selectedVersion(), QStringLiteral("12"));
    click(QStringLiteral("OptVer_1"));
    prompts.setNextAnswer(PromptAnswer::Yes);
    click(QStringLiteral("CmdExit"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(setting("CorelDRAW", "Sel"), QStringLiteral("13"));
    EXPECT_EQ(link.CorelVersion, QStringLiteral("13"));
}

TEST_F(LinkSettingsWindowTest, ClosingByTheTitleBarChangesNothing)
{
    startOfficial({"12"}, QStringLiteral("12"));
    open();
    typePath(QStringLiteral("/elsewhere"));
    // Unlike the exit button, closing this way asks nothing even after a change, and drops the
    // typed path.
    window->close();
    EXPECT_EQ(*link.CorelInstalls, QStringList{"12@" + folders["12"]});
    EXPECT_EQ(link.CorelFolder, folders["12"]);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(LinkSettingsWindowTest, HelpOpensTheTopicOrSaysWhyNot)
{
    open();
    // Nothing is registered for the help component yet, so the click has to end in a message with
    // the window still open.
    click(QStringLiteral("CmdHelp"));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, QStringLiteral("帮助组件未能启动,暂时无法显示帮助    "));
    EXPECT_TRUE(window->isVisible());

    QStringList help;
    // The list is captured by reference, so the factory may only be used while this test runs.
    loader.registerFactory(QStringLiteral("Hodrin.HelpCls"), [&help](const QString&, const ComponentContext&) {
        return std::make_unique<RecordingHelp>(help);
    });
    click(QStringLiteral("CmdHelp"));
    // Exactly three entries mean one call: the help folder below the home folder, the topic, and
    // an empty style.
    EXPECT_EQ(help, (QStringList{home.file(QStringLiteral("Vellumkit/pHelp")), "iOpt", QString()}));
    EXPECT_TRUE(window->isVisible());
}

} // namespace

#include "corel_link_settings_window_test.moc"

// Enter presses no button but a focused one, Tab reads the window from the versions down to its
// buttons, and Escape leaves as the close box does, changing nothing.
TEST_F(LinkSettingsWindowTest, TheKeysFollowTheLayoutAndEscapeChangesNothing)
{
    startOfficial({QStringLiteral("12"), QStringLiteral("13")}, QStringLiteral("13"));
    // A copy of the pointer, so the check at the end also notices an equal list put in its place.
    const auto installs = link.CorelInstalls;
    // The empty list says that Enter presses nothing by itself. Tab stops at the checked version
    // only, as radio buttons of one group share a stop, and it passes over the save button, which
    // is disabled while nothing has changed.
    tarvex::testing::checkKeyboard({"FrmOpt",
                                    [this] { return std::make_unique<FrmOpt>(settings); },
                                    {},
                                    "OptVer_1",
                                    {"OptVer_1", "txtPath", "CmdHelp", "CmdExit"},
                                    true,
                                    "CmdExit"});
    EXPECT_EQ(link.CorelVersion, QStringLiteral("13"));
    EXPECT_EQ(link.CorelInstalls, installs);
    EXPECT_TRUE(prompts.shown().empty());
}
