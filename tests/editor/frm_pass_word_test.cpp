/*
 * Drives the password window and the price editor's rules page with key and mouse events on child
 * widgets found by name, then reads back what shows, what was prompted and what was stored.
 * PassContext picks the form of the password window: "GJ" gives the login box, "Opt" the
 * change-password panel. A typed password is checked in the background, so a test that needs the
 * answer waits for it, while one that is about the pending state looks at once. The context, the
 * prompts and the library outlive each window, so a test that opens several clears what the
 * earlier ones left.
 */
#include "editor/widgets/frm_acc_edit.h"
#include "editor/widgets/frm_pass_word.h"
#include "editor_fixture.h"
#include "support/keyboard_driver.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using namespace tarvex;
using namespace tarvex::editortest;

namespace {

class FrmPassWordTest : public EditorTest {
  protected:
    // PassContext has to be set before openWindow, which is handed the context and shows the form
    // it names. Each call puts a new window in the driver, and box() and text() then look in that
    // one.
    FrmPassWord& open(const QString& passContext)
    {
        context.startup.PassContext = passContext;
        return driver.openWindow(context);
    }
    QLineEdit* box(const char* name) { return driver.find<QLineEdit>(name); }
    // Backspace clears the selection before anything is typed, so an empty text works too:
    // keyClicks with "" sends no key and would leave the old content standing.
    void retype(const char* name, const QString& text)
    {
        box(name)->selectAll();
        QTest::keyClick(box(name), Qt::Key_Backspace);
        QTest::keyClicks(box(name), text);
    }
    QString text(const char* name) { return driver.find<QLabel>(name)->text(); }

    // A member of the derived class is destroyed before the base fixture, so a window still held
    // here goes before the context it was opened on.
    tarvex::testing::WindowDriver<FrmPassWord> driver;
};

TEST_F(FrmPassWordTest, TheLoginBoxTellsThePasswordByItsPadlockAndLogsIn)
{
    FrmPassWord& window = open("GJ");
    EXPECT_EQ(window.windowTitle(), "密码验证");
    QLineEdit* password = box("TxtPassWord");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(password->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(password->text(), FrmPassWord::storedMark()) << "our mark, never the password";
    EXPECT_EQ(text("Labmr"), "(默认)");
    EXPECT_TRUE(driver.enabled("CmdOk"));
    EXPECT_TRUE(driver.visible("imgLock_0"));
    EXPECT_FALSE(driver.visible("imgLock_1"));
    EXPECT_FALSE(driver.visible("FraTp"));

    // One key makes the content differ from the untouched mark, and the lock changes at once:
    // these expectations run without a wait.
    QTest::keyClicks(password, "x");
    EXPECT_FALSE(driver.enabled("CmdOk"));
    EXPECT_FALSE(driver.enabled("Check1"));
    EXPECT_FALSE(driver.visible("imgLock_0"));
    EXPECT_TRUE(driver.visible("imgLock_1") && driver.visible("imgLock_2"));
    // The other tests type the same password as "tarvx" and "TARVX": letter case does not count.
    retype("TxtPassWord", "TarVX");
    EXPECT_TRUE(tarvex::testing::waitUntil([this] { return driver.enabled("CmdOk"); }));
    EXPECT_EQ(text("Labmr"), "(默认)");

    driver.click("CmdOk");
    EXPECT_TRUE(context.startup.PassAccepted);
    EXPECT_FALSE(window.isVisible());
}

// Typing does not wait for the check of the box: the padlock opens once its answer is in.
// A window closed while a check runs is gone without a trace when the answer would come.
TEST_F(FrmPassWordTest, TheRightPasswordTypedOpensThePadlockOnceItsCheckAnswers)
{
    // With this value stored the box opens empty instead of holding the mark, so the keys typed
    // below are the whole password. It must be written before the window opens.
    exec("UPDATE [B_iPass_QZ] SET [记住密码] = '否?'");
    FrmPassWord& window = open("GJ");
    QLineEdit* password = box("TxtPassWord");
    EXPECT_TRUE(password->text().isEmpty());
    QTest::keyClicks(password, "tarvx");
    EXPECT_EQ(password->text(), "tarvx");
    EXPECT_FALSE(driver.enabled("CmdOk")) << "the keystroke waited for the check";
    ASSERT_TRUE(tarvex::testing::waitUntil([this] { return driver.enabled("CmdOk"); }));
    EXPECT_TRUE(driver.visible("imgLock_0"));
    EXPECT_FALSE(driver.visible("imgLock_1"));
    // The right answer also moves the focus to the button.
    EXPECT_EQ(window.focusWidget(), driver.find("CmdOk"));
    driver.click("CmdOk");
    EXPECT_TRUE(context.startup.PassAccepted);

    FrmPassWord& closing = open("GJ");
    QTest::keyClicks(box("TxtPassWord"), "tarvx");
    // Makes sure that Escape really meets a running check; had the answer already come, the rest
    // would prove nothing.
    ASSERT_TRUE(closing.logic().checking());
    QTest::keyClick(&closing, Qt::Key_Escape);
    EXPECT_FALSE(closing.isVisible());
    // The window is destroyed first and the checks are seen to their end afterwards, so the answer
    // comes when there is no window left to receive it.
    driver.window.reset();
    EXPECT_TRUE(passwordChecksUnderWayAreOver());
}

// Enter in the password box, straight after typing (its check still out) or once the padlock
// shows the answer: the right password logs in without waiting, and a wrong one is refused as
// 登 陆 refuses it, whichever comes first.
TEST_F(FrmPassWordTest, EnterRightAfterTypingLogsInWithoutWaitingForThePadlock)
{
    exec("UPDATE [B_iPass_QZ] SET [记住密码] = '否?'");
    // "tarvy" differs from the right password in its last letter and is tried both with its check
    // pending and with its answer in.
    const struct {
        const char* typed;
        bool answered;
        bool accepted;
    } cases[] = {{"TARVX", false, true}, {"tarvy", false, false}, {"tarvy", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.answered ? " answered" : " pending"));
        prompts.clear();
        // Otherwise the true left by the first row could pass for an acceptance in the rows after
        // it.
        context.startup.PassAccepted = false;
        FrmPassWord& window = open("GJ");
        QLineEdit* password = box("TxtPassWord");
        QTest::keyClicks(password, c.typed);
        ASSERT_TRUE(window.logic().checking());
        if (c.answered) {
            // Waits on the check itself, since it ends for a wrong password too.
            ASSERT_TRUE(tarvex::testing::waitUntil([&window] { return !window.logic().checking(); }));
        }
        QTest::keyClick(password, Qt::Key_Return);
        EXPECT_EQ(context.startup.PassAccepted, c.accepted);
        EXPECT_EQ(window.isVisible(), !c.accepted);
        // All prompts are joined, so a second message fails the row just as a missing one does.
        EXPECT_EQ(prompts.shownTexts().join('\n').toStdString(), c.accepted ? "" : "没有输入密码或密码不对");
    }
}

TEST_F(FrmPassWordTest, ThePasswordSettingsShowThePanelAlone)
{
    open("Opt");
    EXPECT_TRUE(driver.visible("FraTp"));
    EXPECT_FALSE(driver.visible("CmdOk"));
    EXPECT_FALSE(driver.visible("CmdChangPess"));
    EXPECT_FALSE(driver.visible("Check1"));
    EXPECT_FALSE(driver.visible("TxtPassWord"));
    EXPECT_EQ(text("LabMsg"), "密码非必须,但为了数据不被他人看到,请设置自己的密码");
    // Text1_3 takes the old password, and it opens holding the mark as the login box does.
    EXPECT_EQ(box("Text1_3")->text(), FrmPassWord::storedMark());
    for (const char* name : {"Text1_1", "Text1_2", "Text1_3"}) {
        EXPECT_EQ(box(name)->echoMode(), QLineEdit::Password) << name;
        EXPECT_FALSE(box(name)->testAttribute(Qt::WA_InputMethodEnabled)) << name;
    }
    QLabel* reset = driver.find<QLabel>("LabXGPess_1");
    EXPECT_EQ(reset->text(), "使用默认");
    EXPECT_TRUE(reset->styleSheet().contains("#0000ff"));
    // The event is sent straight to the label, which turns from blue to underlined dark red; the
    // pointer moving over the panel turns it back.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(reset, &enter);
    EXPECT_TRUE(reset->styleSheet().contains("#c00000"));
    EXPECT_TRUE(reset->styleSheet().contains("underline"));
    QTest::mouseMove(driver.find("FraTp"), QPoint(4, 4));
    EXPECT_TRUE(reset->styleSheet().contains("#0000ff"));

    // Going back to the default password also asks for the old one, so an empty box is refused.
    retype("Text1_3", "");
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(prompts.last().text, "请输入原来的密码    ");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);

    retype("Text1_3", "tarvx");
    // "Mine" and "mine" count as the same password, in line with the login.
    retype("Text1_1", "Mine");
    retype("Text1_2", "mine");
    QTest::mouseClick(driver.find<QLabel>("LabXGPess_0"), Qt::LeftButton);
    EXPECT_EQ(prompts.last().text, "密码设置成功");
    EXPECT_FALSE(driver.window->isVisible());
    // Storing a new password leaves the value with which the login box opens empty.
    EXPECT_EQ(column("B_iPass_QZ", "记住密码").value(0), "否?");
}

// The links of the change-password panel are reached by Tab from the boxes above them, and
// Space or Enter on one does what a click does: 确 认 stores the new password, and 关 闭 closes
// the panel's window writing nothing.
TEST_F(FrmPassWordTest, ThePanelsLinksTakeTabSpaceAndEnterAsClicks)
{
    enum class Way { Mouse, Space, Enter };
    // Each round must give the password the round before stored: tarvx, then mine1, then mine2. A
    // success in one round thus proves that the one before really wrote.
    QString old = "tarvx";
    int round = 0;
    for (const Way way : {Way::Mouse, Way::Space, Way::Enter}) {
        SCOPED_TRACE(int(way));
        prompts.clear();
        FrmPassWord& window = open("Opt");
        tarvex::testing::activate(window);
        const QString mine = QStringLiteral("mine%1").arg(++round);
        retype("Text1_3", old);
        retype("Text1_1", mine);
        retype("Text1_2", mine);
        if (way == Way::Mouse) {
            QTest::mouseClick(driver.find<QLabel>("LabXGPess_0"), Qt::LeftButton);
        } else {
            // Starting from the last box, one Tab reaches the first link and two reach the second.
            box("Text1_2")->setFocus(Qt::TabFocusReason);
            tarvex::testing::press(window, Qt::Key_Tab);
            ASSERT_EQ(tarvex::testing::focusName(), "LabXGPess_0");
            tarvex::testing::press(window, way == Way::Space ? Qt::Key_Space : Qt::Key_Return);
        }
        EXPECT_EQ(prompts.shownTexts(), QStringList{"密码设置成功"});
        EXPECT_FALSE(window.isVisible());
        old = mine;
    }

    prompts.clear();
    const QStringList stored = column("B_iPass_QZ", "密码");
    FrmPassWord& window = open("Opt");
    tarvex::testing::activate(window);
    // This label read 使用默认 while the library still had its first password; now that mine3 is
    // stored it offers to close.
    ASSERT_EQ(text("LabXGPess_1"), "关 闭");
    box("Text1_2")->setFocus(Qt::TabFocusReason);
    tarvex::testing::press(window, Qt::Key_Tab);
    tarvex::testing::press(window, Qt::Key_Tab);
    ASSERT_EQ(tarvex::testing::focusName(), "LabXGPess_1");
    tarvex::testing::press(window, Qt::Key_Space);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(column("B_iPass_QZ", "密码"), stored);
}

TEST_F(FrmPassWordTest, TheProgramsHooksOpenTheLoginAndTheEditor)
{
    installEditorWindows(context);
    ASSERT_TRUE(context.showPasswordWindow);
    ASSERT_TRUE(context.loadPriceEditor);
    const std::unique_ptr<PriceEditor> editor = context.loadPriceEditor(context);
    EXPECT_NE(dynamic_cast<FrmAccEdit*>(editor.get()), nullptr);

    context.startup.PassContext = "GJ";
    QString seen;
    // The login is modal and showPasswordWindow returns once it closes, so the click that closes
    // it is queued beforehand and runs inside the window's own event loop.
    QTimer::singleShot(0, [&] {
        auto* login = qobject_cast<FrmPassWord*>(QApplication::activeModalWidget());
        ASSERT_NE(login, nullptr);
        seen = login->windowTitle();
        QTest::mouseClick(login->findChild<QPushButton*>("CmdExit"), Qt::LeftButton);
    });
    context.showPasswordWindow(context);
    // Also shows that the queued function ran, as the title would otherwise be empty.
    EXPECT_EQ(seen, "密码验证");
    EXPECT_FALSE(context.startup.PassAccepted);
}

class RulesPageWindowTest : public EditorTest {
  protected:
    tarvex::testing::WindowDriver<FrmAccEdit> driver;
};

TEST_F(RulesPageWindowTest, TheRulesPageWritesThroughItsControlsAndRefreshStores)
{
    FrmAccEdit& window = driver.openWindow(context);
    auto* tabs = driver.find<QTabWidget>("SSTab1");
    EXPECT_TRUE(driver.visible("PicGZShowHide"));
    EXPECT_FALSE(driver.enabled("CmdRef"));
    EXPECT_TRUE(driver.find<QCheckBox>("CheOption_15")->isChecked());

    // Choosing scheme A changes the page: 刷 新 becomes available and tab 0 is locked until the
    // change is stored.
    QTest::mouseClick(driver.find("Picture1_0"), Qt::LeftButton);
    EXPECT_TRUE(driver.find<QLabel>("labySFN")->text().startsWith("A:"));
    EXPECT_FALSE(driver.find<QCheckBox>("CheOption_15")->isEnabled());
    EXPECT_TRUE(driver.enabled("CmdRef"));
    EXPECT_FALSE(tabs->isTabEnabled(0));
    QLineEdit* fee = driver.find<QLineEdit>("txtGLF_0");
    // The old fee is selected, so the 8 replaces it and the ^ after it is dropped.
    fee->selectAll();
    QTest::keyClicks(fee, "8^");
    EXPECT_EQ(fee->text(), "8") << "the ^ is refused";
    fee->selectAll();
    // The minus would replace the selected 8. It is refused with a message, and the 8 stays.
    QTest::keyClick(fee, Qt::Key_Minus);
    EXPECT_EQ(fee->text(), "8") << "no fee is below 0";
    EXPECT_EQ(prompts.last().text, "百分比必须是数字,请重新输入    ");
    driver.click("CheOption_17");

    // Storing puts the scheme, the fee and the ticked option into the context's options, then
    // disables the button and unlocks tab 0.
    driver.click("CmdRef");
    EXPECT_EQ(context.options[Opt::PrintScheme], "A");
    EXPECT_EQ(context.options[Opt::PaperFeePercent], "8");
    EXPECT_EQ(context.options[Opt::CuttingFree], "yes");
    EXPECT_FALSE(driver.enabled("CmdRef"));
    EXPECT_TRUE(tabs->isTabEnabled(0));

    // Possible now that the tab is unlocked; the switch hides the rules page and makes the paper
    // table the current one.
    tabs->setCurrentIndex(0);
    EXPECT_FALSE(driver.visible("RulesPage"));
    EXPECT_EQ(window.logic().CurrentTable(), "A_CLseet_QZ");
}

} // namespace
