/*
 * Follows the book window from the calculation through the colour panels to the strings it hands
 * over, by mouse and by keyboard. The usual path is CmdTest, then LabColorA or LabColorB to open a
 * panel, a labSok button to work out a row, labColorOk to confirm and CmdNoOk to hand over. The
 * hide hook counts its calls, which tells a hand-over that went through from a refused one. Menus
 * are answered by item name, and the cursor's moves are recorded instead of carried out.
 */
#include "book/widgets/book_form_view.h"
#include "book/widgets/frm_nx_input.h"
#include "book/widgets/spot_menu_view.h"
#include "book_fixture.h"
#include "dismissed_popups.h"
#include "support/keyboard_driver.h"
#include "support/window_driver.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace tarvex::booktest {
namespace {

// Pop-up menus answered from a queue of item names; an empty queue dismisses the menu.
class QueuedPopups final : public PopupService {
  public:
    // The name leaves the queue before the search, so one that is not in this menu is used up and
    // counts as a dismissal.
    FormControl* popUp(const PopupMenu& menu) override
    {
        shown << menu.menu->objectName();
        if (choices.isEmpty()) return nullptr;
        const QString choice = choices.takeFirst();
        for (FormControl* item : menu.items)
            if (item->objectName() == choice) return item;
        return nullptr;
    }
    QStringList choices;
    QStringList shown;
};

using samples::RecordingCursor;

// The colour panels of the book window, driven through its widgets.
class ColourPanelsWindowTest : public BookTest {
  protected:
    FrmNxInput& open()
    {
        FrmNxInput& window = driver.openWindow(context, nullptr, &popups, &cursor);
        // Set after opening, and it still hides the window besides counting. It holds the window
        // by reference, so it is good for this window alone; a second open() sets a new hook while
        // the count runs on.
        window.logic().hideWindow = [this, &window] {
            ++hides;
            window.hide();
        };
        prompts.clear();
        return window;
    }
    QString text(const char* name) { return driver.find<QLabel>(name)->text(); }
    QString box(const char* name) { return driver.find<QLineEdit>(name)->text(); }
    // The old text is selected so that the first key replaces it. Keys arrive one by one, so the
    // window reacts to each text on the way, not just the last.
    void type(const char* name, const QString& text)
    {
        QLineEdit* edit = driver.find<QLineEdit>(name);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void press(const char* name)
    {
        QWidget* label = driver.find(name);
        QTest::mousePress(label, Qt::LeftButton);
        // Released at the centre, because a label-button acts when the mouse is let go over it.
        QTest::mouseRelease(label, Qt::LeftButton, {}, label->rect().center());
    }
    void click(const char* name) { QTest::mouseClick(driver.find(name), Qt::LeftButton); }

    QueuedPopups popups;
    RecordingCursor cursor;
    testing::WindowDriver<FrmNxInput> driver;
};

TEST_F(ColourPanelsWindowTest, DefaultBookImposedTogetherIsCalculatedAndHandedOver)
{
    open();
    press("CmdTest");
    ASSERT_TRUE(driver.visible("LabColorB")) << prompts.shownTexts().join('|').toStdString();
    press("LabColorB");
    EXPECT_TRUE(driver.visible("FraSTp"));
    EXPECT_EQ(text("LabColorB"), "关闭颜色设置");
    // The 12 pages entered and the 4 of the cover, imposed together, make 16, and all of them are
    // still to be set.
    EXPECT_EQ(box("TxtSA_0"), "16");
    EXPECT_EQ(box("TxtTemp"), "16");
    EXPECT_EQ(text("LabSyMsg"), "还剩余未设置的页码数:");

    press("labSok_0");
    EXPECT_EQ(QStringList({box("TxtSA_3"), box("TxtSA_4"), box("TxtSA_5")}), QStringList({"8", "8", "16"}));
    press("labColorOk");
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('|').toStdString();
    EXPECT_FALSE(driver.visible("FraSTp"));
    // Ten thousand printed sheets at 8 colour impressions each make the 80 thousand; the 8 plates
    // and 16 films are those of the row.
    EXPECT_EQ(text("labEndData_1"), "10 个千印张, 5000 张纸(全张)   8 块PS版  80 个千色印  16P 菲林片");

    click("CmdNoOk");
    EXPECT_EQ(hides, 1);
    // The same figures as in the label: 5000 sheets, 10 thousand printed sheets, 8 plates, 80
    // thousand colour impressions and 16 films.
    EXPECT_EQ(handOver().BookInnerResult, "5000@10@0@8@80@16@0");
    EXPECT_EQ(handOver().BookCoverResult, "");
    EXPECT_EQ(handOver().BookSize, "196*273");
    EXPECT_EQ(handOver().BookSummary, "混拼@10000@16@正度@12@2@4@2@16:4:0@0@?@No");
}

// The figures a colour row works out are shown, not typed over, and a colour box takes one
// digit: what the keys try there never reaches the form that the hand-over is built from.
TEST_F(ColourPanelsWindowTest, TheRowsWorkedOutFiguresTakeNoTypingAndItsColourBoxesOneDigit)
{
    FrmNxInput& window = open();
    press("CmdTest");
    press("LabColorB");
    press("labSok_0");
    // Focuses the box and selects its text as a user would, then returns what the box holds after
    // the keys.
    const auto typeOver = [this](const char* name, const char* typed) {
        QLineEdit* edit = driver.find<QLineEdit>(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        return edit->text();
    };
    // The plates, impressions and films of row A, and the pages still to set.
    for (const char* name : {"TxtSA_3", "TxtSA_4", "TxtSA_5", "TxtTemp"}) {
        SCOPED_TRACE(name);
        const QString before = box(name);
        EXPECT_EQ(typeOver(name, "9"), before);
    }
    // Looks at the form as well, since a widget could show the old figure while the form had taken
    // the typed one.
    EXPECT_EQ(window.logic().form().TxtSA[ColourRowBox::Plates].text(), "8");
    // The selected text gives way to the 1, and the 2 finds no room.
    EXPECT_EQ(typeOver("TxtSA_1", "12"), "1");
}

// The book window's label-buttons, reached by Tab and pressed with Space or Enter, calculate
// and define the colours as clicks on them do, to the same figures and hand-over.
TEST_F(ColourPanelsWindowTest, TheKeyboardCalculatesAndDefinesTheColoursAsTheMouseDoes)
{
    // Runs the whole path in a newly opened window with the given way of pressing, and returns
    // prompts, figures and hand-over for comparison.
    const auto road = [this](const std::function<void(const char*)>& pressButton) {
        open();
        // The window must be active, or Tab and the keys would have no focus to work with.
        testing::activate(*driver.window);
        for (const char* button : {"CmdTest", "LabColorB", "labSok_0", "labColorOk"})
            pressButton(button);
        click("CmdNoOk");
        return QStringList{prompts.shownTexts().join('|'), text("labEndData_1"), handOver().BookInnerResult,
                           handOver().BookSummary};
    };
    const QStringList byMouse = road([this](const char* button) { press(button); });
    int presses = 0;
    const QStringList byKeys = road([this, &presses](const char* button) {
        // Stops after 40 Tabs, so a button that cannot be reached fails the check below instead of
        // looping for ever.
        for (int i = 0; i < 40 && testing::focusName() != button; ++i)
            testing::press(*driver.window, Qt::Key_Tab);
        ASSERT_EQ(testing::focusName(), button);
        // The count goes up before the test, so the four buttons get Space, Return, Space, Return,
        // and both keys are covered.
        testing::press(*driver.window, ++presses % 2 ? Qt::Key_Space : Qt::Key_Return);
    });
    EXPECT_EQ(byKeys.join('\n').toStdString(), byMouse.join('\n').toStdString());
    // One hide for each of the two runs, so both hand-overs went through.
    EXPECT_EQ(hides, 2);
}

TEST_F(ColourPanelsWindowTest, PrintRunChangeAfterTheColoursAsksForTheUpdate)
{
    open();
    press("CmdTest");
    press("LabColorB");
    press("labSok_0");
    press("labColorOk");
    // No copies: "更  新" refuses them as "测 算" does, and works nothing out.
    type("TxtYsSL", "0");
    click("CmdUpd");
    EXPECT_EQ(prompts.shownTexts(), QStringList{"印刷数量输入不能为空、为0，或字符输入非法,请重新输入    "});
    // The inner result is there as soon as the colours are confirmed, before CmdNoOk. The refused
    // update must leave it at the figures of the old run.
    EXPECT_EQ(handOver().BookInnerResult, "5000@10@0@8@80@16@0");
    prompts.clear();
    // The thousands typed as the clerk writes them, the comma on its way to a group not refused.
    type("TxtYsSL", "20,000");
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('|').toStdString();
    EXPECT_EQ(box("TxtYsSL"), "20,000");
    EXPECT_TRUE(driver.enabled("CmdUpd"));
    click("CmdNoOk");
    // The changed run has not been worked out yet, so CmdNoOk asks for the update, writes no
    // summary and hides nothing.
    EXPECT_EQ(prompts.last().text, "您已修改了印刷数量,请先点击[更新]按钮    ");
    EXPECT_EQ(handOver().BookSummary, "");
    EXPECT_EQ(hides, 0);
    click("CmdUpd");
    // Twice the copies double the sheets, the printed sheets and the colour impressions (80 to
    // 160), while the 8 plates and 16 films stay.
    EXPECT_EQ(handOver().BookInnerResult, "10000@20@0@8@160@16@0");
    click("CmdNoOk");
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(handOver().BookSummary, "混拼@20000@16@正度@12@2@4@2@16:4:0@0@?@No");
}

TEST_F(ColourPanelsWindowTest, CoverRowOfABookImposedApartShowsItsPlates)
{
    FrmNxInput& window = open();
    driver.find<QRadioButton>("Option1_1")->click();
    type("txtBookInput_0", "32");
    press("CmdTest");
    ASSERT_TRUE(driver.visible("LabColorA")) << prompts.shownTexts().join('|').toStdString();
    press("LabColorA");
    EXPECT_TRUE(driver.visible("fraFmTp"));
    EXPECT_EQ(text("Label6"), "封面:");
    // One colour on the back against four on the front, which is what brings up the question
    // below.
    type("TxtFmS_1", "1");
    // The imposition ticked 自翻; with unequal sides the user is asked first.
    prompts.setNextAnswer(PromptAnswer::Yes);
    press("labSok_3");
    EXPECT_EQ(prompts.shownTexts(),
              QStringList{"当正面和反面色数不同而选择'自翻'版时,程序会根据色数最多的一面乘2来计算色印量.继续吗?    "});
    EXPECT_FALSE(driver.visible("FraSTp"));
    EXPECT_EQ(text("LabColorA"), "定义颜色");
    EXPECT_EQ(QStringList({box("TxtFmS_3"), box("TxtFmS_4")}), QStringList({"4", "2"}));
    EXPECT_NE(box("TxtFmS_5"), "0");
    // The side with more colours counts twice: 4 × 2 × 2.5 thousand gives 20, where adding the two
    // sides would give 12.5.
    EXPECT_TRUE(text("labEndData_0").startsWith("封面: 4 拼, 2.5 个千印张, 1250 张纸(全张)   4 块PS版  20 个千色印  "))
        << text("labEndData_0").toStdString();
    EXPECT_EQ(window.logic().state().CoverColourSpec, "4:4:1:0");
    EXPECT_EQ(window.logic().state().SpotAreas[SpotAreaPart::Cover], "");
}

TEST_F(ColourPanelsWindowTest, StartingOverAfterTheSuggestionImposesTheEnteredBookAgain)
{
    open();
    type("txtBookInput_0", "32");
    press("CmdTest");
    ASSERT_EQ(driver.find<QRadioButton>("OptSel_3")->text(), "建议封面单独拼,这样正好");
    // Kept from before the suggestion is taken, to compare with what starting over works out.
    const QString dataB = text("LabDataB");
    const QString dataC = text("LabDataC");
    // Taking the suggestion moves the cover to a sheet of its own, so both colour panels have to
    // be gone through.
    driver.find<QRadioButton>("OptSel_3")->click();
    press("LabColorA");
    press("labSok_3");
    press("LabColorB");
    press("labSok_0");
    press("labColorOk");
    ASSERT_TRUE(driver.enabled("CmdAnnel")) << prompts.shownTexts().join('|').toStdString();

    press("CmdAnnel");
    // Back to the cover imposed together, as entered, and not to the split that the suggestion had
    // chosen.
    EXPECT_TRUE(driver.find<QRadioButton>("Option1_0")->isChecked());
    EXPECT_FALSE(driver.find<QCheckBox>("Check1")->isChecked());
    EXPECT_EQ(box("txtBookInput_0"), "32");
    EXPECT_EQ(text("LabDataB"), dataB);
    EXPECT_EQ(text("LabDataC"), dataC);
    for (const char* row : {"OptSel_0", "OptSel_1", "OptSel_2", "OptSel_3"})
        EXPECT_TRUE(driver.visible(row)) << row;
    EXPECT_EQ(driver.find<QLabel>("CmdAnnel")->frameStyle(), QFrame::NoFrame);
    EXPECT_FALSE(driver.enabled("CmdAnnel"));
}

TEST_F(ColourPanelsWindowTest, SpotCountOpensTheAreaMenuAtTheBoxWithThePointerOnIt)
{
    FrmNxInput& window = open();
    press("CmdTest");
    press("LabColorB");
    // Queued first, because typing the spot count opens the menu at once.
    popups.choices << "menuZsMJ_3";
    type("TxtSA_2", "1");
    EXPECT_EQ(popups.shown, QStringList({"mColorMJ"}));
    EXPECT_EQ(context.engine.bookHandOver.BookSummary, "");
    EXPECT_EQ(window.logic().state().SpotAreas[SpotAreaPart::Inner], "3/4面积以上");
    ASSERT_TRUE(cursor.movedTo);
    FormControl& spotBox = window.logic().form().TxtSA[ColourRowBox::SpotColours];
    // The expected place comes from the same helpers that the window's code offers, so this checks
    // that the right box and corner go in, not the sums themselves.
    const QPoint at = spotMenuPlace(window.logic().form().windowPlace(spotBox), spotBox.width());
    // The corner is in pixels and is brought to twips by 15 before the pointer is worked out.
    EXPECT_EQ(*cursor.movedTo, spotMenuPointer(at, window.frameGeometry().topLeft() * 15, 15, 15));

    // Dismissed, the quarter stays; row B opens nothing.
    type("TxtSA_2", "2");
    // The queue is empty by now. The smallest area replaces the 3/4 chosen before, so a dismissed
    // menu does not keep the old choice.
    EXPECT_EQ(window.logic().state().SpotAreas[SpotAreaPart::Inner], "1/4面积以下");
    type("TxtSB_2", "1");
    // Two menus in all, both from TxtSA_2.
    EXPECT_EQ(popups.shown.size(), 2);
}

} // namespace
} // namespace tarvex::booktest
