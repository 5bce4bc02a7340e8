#include "book/widgets/frm_kfjc.h"
#include "book/widgets/frm_nx_input.h"
#include "book_fixture.h"
#include "dismissed_popups.h"
#include "support/keyboard_driver.h"

#include <QTest>

namespace tarvex::booktest {
namespace {

using testing::KeyboardRow;

class BookKeysTest : public BookTest {
  protected:
    // The size menus a pick arms must never pop up for real here.
    samples::DismissedPopups popups;
    samples::RecordingCursor cursor;
};

} // namespace

// No button of the book windows is pressed by Enter but the one that has the focus, Tab reads
// them row by row from the top, and Escape leaves them.
TEST_F(BookKeysTest, TheBookWindowsTakeEnterEscapeAndTabAsTheirLayoutReads)
{
    const KeyboardRow rows[] = {
        {"frmNxInput",
         [this] { return std::make_unique<FrmNxInput>(context, nullptr, &popups, &cursor); },
         {},
         "TxtYsSL",
         {"TxtYsSL", "ComCpKF", "LeftRighe", "Image2", "Image1", "txtBookInput_0", "txtBookInput_1", "Option1_0",
          "CmdTest", "TxtFm_0", "Option1_1", "CmdExit"},
         true,
         "CmdExit"},
        {"frmKFjC",
         [this] { return std::make_unique<FrmKFjC>(prompts, nullptr, &popups, &cursor); },
         {},
         "ComKF",
         {"ComKF", "LeftRighe", "LabKFoK", "CmdExit"},
         true,
         "CmdExit"},
    };
    for (const KeyboardRow& row : rows)
        testing::checkKeyboard(row);
}

// Escape in the book window is "退 出": while a calculation would be lost it asks, No keeps the
// window, and Yes hides it with its inputs, still loaded for the next book.
TEST_F(BookKeysTest, EscapeLeavesTheBookWindowAsItsExitButtonDoes)
{
    FrmNxInput window(context, nullptr, &popups, &cursor);
    testing::activate(window);
    QWidget* calculate = window.findChild<QWidget*>("CmdTest");
    QTest::mousePress(calculate, Qt::LeftButton);
    QTest::mouseRelease(calculate, Qt::LeftButton, {}, calculate->rect().center());
    prompts.clear();

    prompts.setNextAnswer(PromptAnswer::No);
    testing::press(window, Qt::Key_Escape);
    EXPECT_EQ(prompts.shownTexts(), QStringList{"计算未完成,确定放弃吗?    "});
    EXPECT_TRUE(window.isVisible());

    prompts.setNextAnswer(PromptAnswer::Yes);
    testing::press(window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(context.startup.BookFormLoaded);
    EXPECT_EQ(prompts.shown().size(), 2u);
}

} // namespace tarvex::booktest
