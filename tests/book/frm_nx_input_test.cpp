/*
 * Checks the basics of the book window: its defaults, the way from widgets to the logic, the
 * calculation and the questions asked on leaving. BookFormLoaded runs through the tests as the
 * sign of a loaded window: opening sets it, hiding keeps it, and closing or destroying the window
 * clears it. Menus are dismissed throughout, and prompts are answered from a queue filled before
 * the action that asks.
 */
#include "book/widgets/frm_nx_input.h"
#include "book_fixture.h"
#include "dismissed_popups.h"
#include "support/window_driver.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace tarvex::booktest {
namespace {

class FrmNxInputTest : public BookTest {
  protected:
    FrmNxInput& open()
    {
        FrmNxInput& window = driver.openWindow(context, nullptr, &popups, &cursor);
        // Stands in for the logic's hide hook, counting the calls and still hiding the window.
        window.logic().hideWindow = [this, &window] {
            ++hides;
            window.hide();
        };
        prompts.clear();
        return window;
    }
    QString text(const char* name) { return driver.find<QLabel>(name)->text(); }
    // Pressed and released over the label, or released away from it.
    void press(const char* name, bool releaseOver = true)
    {
        QWidget* label = driver.find(name);
        QTest::mousePress(label, Qt::LeftButton);
        // The point (-40, -40) lies outside the label, yet the event still goes to it, as it does
        // in Qt for the widget where a press began.
        QTest::mouseRelease(label, Qt::LeftButton, {}, releaseOver ? label->rect().center() : QPoint(-40, -40));
    }

    // A pick of the product 开 arms the size menu: it must never pop up for real here.
    samples::DismissedPopups popups;
    samples::RecordingCursor cursor;
    testing::WindowDriver<FrmNxInput> driver;
};

TEST_F(FrmNxInputTest, BuildsTheWindowAtItsDesignSize)
{
    FrmNxInput& window = open();
    EXPECT_EQ(window.windowTitle(), "画册材料速算");
    EXPECT_EQ(window.width(), 739);
    EXPECT_EQ(driver.find<QLineEdit>("txtBookInput_0")->text(), "12");
    EXPECT_EQ(driver.find<QComboBox>("ComCpKF")->currentText(), "16");
    EXPECT_TRUE(driver.find<QRadioButton>("Option1_0")->isChecked());
    // The cover's sheet box is off while the cover is imposed with the pages; Option1_1 turns it
    // on in the next test.
    EXPECT_FALSE(driver.enabled("TxtFm_1"));
    EXPECT_TRUE(context.startup.BookFormLoaded);
}

TEST_F(FrmNxInputTest, TypingAndPickingReachTheLogic)
{
    open();
    QTest::keyClicks(driver.find<QLineEdit>("TxtYsSL"), "x");
    EXPECT_EQ(prompts.shownTexts(), QStringList{"输入不能为空、为0，或字符输入非法,请重新输入    "});
    // One letter sets the whole box to 0; it is not simply dropped.
    EXPECT_EQ(driver.find<QLineEdit>("TxtYsSL")->text(), "0");

    driver.find<QRadioButton>("Option1_1")->click();
    EXPECT_TRUE(driver.enabled("TxtFm_1"));
    EXPECT_FALSE(driver.find<QRadioButton>("Option1_0")->isChecked());

    auto* kai = driver.find<QComboBox>("ComCpKF");
    kai->setFocus();
    // A key press counts as a user's choice, so it takes the real path through the combo's
    // signals.
    QTest::keyClick(kai, Qt::Key_Down);
    EXPECT_EQ(driver.window->logic().form().ComCpKF.text(), kai->currentText());
    EXPECT_NE(kai->currentText(), "16");
}

TEST_F(FrmNxInputTest, CalculatesOnReleaseOverTheLabelOnly)
{
    open();
    press("CmdTest", false);
    EXPECT_TRUE(text("LabDataB").isEmpty());
    // A press given up must also take its frame away, though nothing is calculated.
    EXPECT_EQ(driver.find<QLabel>("CmdTest")->frameStyle(), QFrame::NoFrame);

    press("CmdTest");
    EXPECT_EQ(text("LabDataB"), "包括封面(每本) 16 个页码,可拼 1 个印张(双面)   纸张(全张):0.5");
    // Half a full sheet a book for 10000 copies makes the 5000 sheets.
    EXPECT_EQ(text("labEndData_1"), "10 个千印张, 5000 张纸(全张)");
    EXPECT_FALSE(driver.enabled("CmdTest"));
    EXPECT_TRUE(driver.enabled("CmdNoOk"));
}

TEST_F(FrmNxInputTest, LeavingAsksWhileTheColoursAreMissing)
{
    FrmNxInput& window = open();
    // Calculated but without colours, the book counts as unfinished, which is what makes leaving
    // ask.
    press("CmdTest");
    prompts.setNextAnswer(PromptAnswer::No);
    driver.click("CmdExit");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(prompts.last().text, "计算未完成,确定放弃吗?    ");

    prompts.setNextAnswer(PromptAnswer::No);
    // The close box asks the same question, and No must stop the close event and keep the window
    // loaded.
    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(context.startup.BookFormLoaded);

    // "退 出" hides and keeps the window loaded; the close box unloads it.
    prompts.setNextAnswer(PromptAnswer::Yes);
    driver.click("CmdExit");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(context.startup.BookFormLoaded);

    // The same window is shown again, still loaded, to try the other way out.
    window.show();
    prompts.setNextAnswer(PromptAnswer::Yes);
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(context.startup.BookFormLoaded);
}

TEST_F(FrmNxInputTest, TheContextLoadsTheWindowHidden)
{
    installBookWindow(context);
    std::unique_ptr<BookWindow> loaded = context.loadBookWindow(context);
    EXPECT_TRUE(context.startup.BookFormLoaded);
    // BookWindow is reached as an interface, so the cast gets at the widget behind it.
    EXPECT_FALSE(dynamic_cast<QWidget*>(loaded.get())->isVisible());
    // Nothing has been calculated, so the window agrees to unload.
    EXPECT_TRUE(loaded->queryUnload());
    // Destroying the window without closing it must clear the flag too.
    loaded.reset();
    EXPECT_FALSE(context.startup.BookFormLoaded);
}

} // namespace
} // namespace tarvex::booktest
