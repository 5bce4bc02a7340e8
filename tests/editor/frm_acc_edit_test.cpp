/*
 * Tests the editor's main window as a user meets it: tabs and table buttons, clicks and typing in
 * the grid, deleting, saving and closing, and the rules page. Each test opens the window on the
 * fixture's context, acts on widgets found by name, and compares them with window.logic(), the
 * recorded prompts and the library. A change in the grid waits there until cmdUpdate stores it, so
 * several tests check the grid and the stored column separately. The last test measures drawn
 * pixels and cursor positions, so it depends on the fonts the widgets use.
 */
#include "editor/widgets/frm_acc_edit.h"
#include "editor_fixture.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

using namespace tarvex;
using namespace tarvex::editortest;

namespace {

class FrmAccEditTest : public EditorTest {
  protected:
    FrmAccEdit& open() { return driver.openWindow(context); }
    QTabWidget* tabs() { return driver.find<QTabWidget>("SSTab1"); }
    // Sends a real click to the viewport, whose coordinates visualRect uses, so the grid's own
    // mouse handling runs. The cell has to be scrolled into view for the click to land.
    void clickCell(int row, int column)
    {
        auto* grid = driver.find<QTableView>("DataGrid1");
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    tarvex::testing::WindowDriver<FrmAccEdit> driver;
};

} // namespace

TEST_F(FrmAccEditTest, OpensOnTheRulesPageAndShowsATableOfATab)
{
    FrmAccEdit& window = open();
    EXPECT_EQ(window.windowTitle(), "定价标准库");
    EXPECT_EQ(tabs()->count(), 7);
    EXPECT_EQ(tabs()->currentIndex(), 6);
    EXPECT_EQ(tabs()->tabText(0), "原 材 料");
    EXPECT_FALSE(driver.visible("DataGrid1"));
    EXPECT_FALSE(driver.visible("picButtons"));

    tabs()->setCurrentIndex(0);
    EXPECT_TRUE(driver.visible("DataGrid1"));
    EXPECT_EQ(window.logic().CurrentTable(), "A_CLseet_QZ");
    EXPECT_EQ(driver.find<QRadioButton>("OptCL_3")->text(), "特种纸张");
    EXPECT_TRUE(driver.find<QRadioButton>("OptCL_0")->isChecked());
    auto* grid = driver.find<QTableView>("DataGrid1");
    EXPECT_EQ(grid->model()->headerData(7, Qt::Horizontal).toString(), " * 元/吨");
    // Integer division: 950 / 15 gives 63 pixels.
    EXPECT_EQ(grid->columnWidth(7), 950 / 15);
    EXPECT_EQ(grid->currentIndex().row(), grid->model()->rowCount() - 1) << "on the last row";
    EXPECT_EQ(driver.find<QLabel>("datPrimaryRS")->text(), "Record: " + QString::number(grid->model()->rowCount()));

    QTest::mouseClick(driver.find<QRadioButton>("OptCL_3"), Qt::LeftButton);
    EXPECT_EQ(window.logic().CurrentTable(), "D_CLseet_QZ");
    EXPECT_TRUE(driver.find<QRadioButton>("OptCL_3")->isChecked());
    EXPECT_FALSE(driver.find<QRadioButton>("OptCL_0")->isChecked());
    EXPECT_EQ(driver.find<QRadioButton>("OptGJ_7")->text(), "上油.磨光");
}

TEST_F(FrmAccEditTest, AClickIntoTheGridKeepsTheTableUntilSaved)
{
    FrmAccEdit& window = open();
    tabs()->setCurrentIndex(2);
    // The click alone counts as a change, with nothing typed. Until it is saved, a button for
    // another table of the tab is disabled, and a move to another tab is put back with a prompt.
    clickCell(0, 3);
    EXPECT_TRUE(window.logic().GridModified());
    EXPECT_TRUE(driver.enabled("cmdUpdate"));
    EXPECT_FALSE(driver.enabled("OptYS_1"));
    tabs()->setCurrentIndex(4);
    EXPECT_EQ(tabs()->currentIndex(), 2);
    EXPECT_EQ(prompts.last().text, "该表数据已修改，转移表格时请先保存    ");

    driver.click("cmdUpdate");
    EXPECT_FALSE(window.logic().GridModified());
    EXPECT_TRUE(context.startup.EditedTables.contains("A_YSkJ_QZ"));
    tabs()->setCurrentIndex(4);
    EXPECT_EQ(tabs()->currentIndex(), 4);
}

TEST_F(FrmAccEditTest, TheCloseBoxAsksOnceAndWritesTheSavedTables)
{
    FrmAccEdit& window = open();
    tabs()->setCurrentIndex(2);
    clickCell(0, 3);
    // Set before the close, since the question is asked and answered inside close(), which returns
    // true once the window accepts it.
    prompts.setNextAnswer(PromptAnswer::Yes);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(prompts.shownTexts(), QStringList{"您已修改记录,需要保存吗？"});
    EXPECT_EQ(setting("Opt", "mdbTable"), "9");
}

TEST_F(FrmAccEditTest, TheNeverEditedListJumpsToItsTable)
{
    FrmAccEdit& window = open();
    auto* list = driver.find<QComboBox>("ComTable");
    const int item = list->findText("打样费");
    // findText gives -1 for a missing entry, which would otherwise be passed on as the pick below.
    ASSERT_GE(item, 0);
    list->setCurrentIndex(item);
    emit list->activated(item);
    EXPECT_EQ(tabs()->currentIndex(), 4);
    EXPECT_EQ(window.logic().CurrentTable(), "C_YQpic_QZ");
    EXPECT_TRUE(driver.find<QRadioButton>("OptYQ_2")->isChecked());
}

TEST_F(FrmAccEditTest, ACellRefusesWhatItsColumnCannotHoldAsItIsTyped)
{
    FrmAccEdit& window = open();
    tabs()->setCurrentIndex(0);
    auto* grid = driver.find<QTableView>("DataGrid1");
    // Its indexes are handed to the view below, so the view has to show this very model, with no
    // proxy over it.
    const PriceGridModel& model = window.logic().grid();
    // As a message box does, the refusal takes the focus from the cell's editor while it is shown.
    prompts.onShow = [](const PromptRequest&) {
        // The box is destroyed on return, having held the focus just long enough for the cell's
        // editor to lose it.
        QWidget box;
        box.show();
        box.activateWindow();
        box.setFocus();
        QApplication::processEvents();
    };
    // F2 opens the cell, the input method hands over what was typed, Enter ends the cell.
    const auto typeInto = [&](int column, const QString& text) {
        // The box of an earlier refusal may have taken the activation, and focusWidget() finds the
        // cell's editor only while the window is active.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, tarvex::testing::kHangMs));
        grid->setFocus();
        grid->setCurrentIndex(model.index(0, column));
        QTest::keyClick(grid, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        // Selected whole, so the committed text replaces the old value instead of joining it.
        editor->selectAll();
        // An input method delivers its text as a commit string and not as key presses, so a check
        // tied to keys would not see it.
        QInputMethodEvent typing;
        typing.setCommitString(text);
        QApplication::sendEvent(editor, &typing);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents(); // the cell is ended once the key is handled
    };
    const QString brand = model.index(0, 3).data().toString();
    const QString perTonne = model.index(0, 7).data().toString();

    // 15 characters, one more than the column takes. Exactly one prompt must come, although the
    // editor's loss of focus could end the same cell a second time.
    typeInto(3, QString::fromUtf8("上海华东纸业有限公司纸品分公司"));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().title, "提示");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);
    EXPECT_EQ(prompts.last().text, "[品牌/产地] 最多只能输入 14 个字符,请重新输入    ");
    EXPECT_EQ(model.index(0, 3).data().toString(), brand);

    // A full-width -5 is refused like a plain one, while the full-width 4800 below is taken and
    // shown as 4800.00.
    typeInto(7, QString::fromUtf8("－５"));
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.last().text, "[元/吨] 只能输入 0 到 922337203685477 之间的数字,请重新输入    ");
    EXPECT_EQ(model.index(0, 7).data().toString(), perTonne);

    typeInto(7, QString::fromUtf8("４８００"));
    // Still the two earlier refusals, as the prompts are not cleared between entries.
    EXPECT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(model.index(0, 7).data().toString(), "4800.00");
}

TEST_F(FrmAccEditTest, DeletingARowLeavesThePricesTypedElsewhereWaiting)
{
    FrmAccEdit& window = open();
    tabs()->setCurrentIndex(0);
    QTest::mouseClick(driver.find<QRadioButton>("OptCL_1"), Qt::LeftButton);
    ASSERT_EQ(window.logic().CurrentTable(), "B_CLytM_QZ");
    // The stored columns before the change. Row 1, which gets the unsaved text, lies above the
    // deleted row 3, so its index stays the same in the grid and in the library.
    const QStringList kinds = column("B_CLytM_QZ", "种类");
    const QStringList origins = column("B_CLytM_QZ", "产地");
    auto* grid = driver.find<QTableView>("DataGrid1");
    clickCell(1, 2);
    ASSERT_TRUE(grid->model()->setData(grid->model()->index(1, 2), "别处"));
    clickCell(3, 1); // the kind's pick list opens over the row to delete
    ASSERT_TRUE(driver.visible("Combo1"));

    prompts.setNextAnswer(PromptAnswer::Yes);
    driver.click("cmdDelete");
    QStringList left = kinds;
    left.removeAt(3);
    EXPECT_EQ(column("B_CLytM_QZ", "种类"), left);
    EXPECT_EQ(column("B_CLytM_QZ", "产地").value(1), origins.value(1)) << "the typed price was saved with it";
    EXPECT_EQ(grid->model()->index(1, 2).data().toString(), "别处");
    EXPECT_TRUE(window.logic().GridModified());
    EXPECT_EQ(grid->currentIndex().row(), 3) << "on the row that followed";
    EXPECT_FALSE(driver.visible("Combo1")) << "a pick list over a row that moved";

    driver.click("cmdUpdate");
    EXPECT_EQ(column("B_CLytM_QZ", "产地").value(1), "别处");
}

TEST_F(FrmAccEditTest, TheRulesTabUnderALockTakesNothingAndReadsItsRowWhenChosenAgain)
{
    open();
    tabs()->setCurrentIndex(0);
    // Taken after the window has opened, so it is the reading of the rules row that meets the
    // lock. The tab still changes, but its controls stay disabled.
    LibraryLock lock(library);
    tabs()->setCurrentIndex(6);
    ASSERT_EQ(tabs()->currentIndex(), 6);
    for (const char* control : {"txtGLF_0", "txtGLF_2", "CheOption_0", "Picture1_0", "CmdRef"})
        EXPECT_FALSE(driver.enabled(control)) << control;

    // Chosen again, the tab shown: the row is read once the library is free.
    QTabBar* bar = tabs()->tabBar();
    // Qt reports no change for the tab already shown, so setCurrentIndex(6) would do nothing here;
    // a click on the bar is what asks for another reading.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(6).center());
    EXPECT_FALSE(driver.enabled("txtGLF_0"));
    lock.release();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(6).center());
    for (const char* control : {"txtGLF_0", "txtGLF_2", "CheOption_0", "Picture1_0"})
        EXPECT_TRUE(driver.enabled(control)) << control;
    EXPECT_FALSE(driver.enabled("CmdRef")) << "nothing changed yet";
    auto* option = driver.find<QCheckBox>("CheOption_0");
    const bool ticked = option->isChecked();
    driver.click("CheOption_0");
    EXPECT_TRUE(driver.enabled("CmdRef"));

    // Chosen once more with a change waiting for 刷 新: the change stays.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(6).center());
    EXPECT_TRUE(driver.enabled("CmdRef"));
    EXPECT_NE(option->isChecked(), ticked);
    // The waiting change sits in the grid's row as text: a box that was ticked must now read No,
    // an unticked one yes.
    EXPECT_EQ(driver.window->logic().grid().cellText(1), ticked ? "No" : "yes");
}

TEST_F(FrmAccEditTest, EachRateBoxShowsTheWidestRateWholeOverTheBlanksOfItsLabel)
{
    open();
    ASSERT_EQ(tabs()->currentIndex(), 6);
    // Each box in its label, as the page places them; the tax rule's label is tried with both
    // of its texts, whose blanks differ.
    const std::pair<const char*, const char*> boxes[] = {
        {"txtGLF_0", "LabOpt_0"}, {"txtGLF_1", "LabOpt_1"}, {"txtGLF_2", "LabOpt_3"}, {"txtGLF_3", "LabOpt_2"}};
    auto* taxLabel = driver.find<QLabel>("LabOpt_1");
    auto* taxRule = driver.find<QLabel>("Picture1_1");
    for (const QString& taxText : {RulesPage::kTaxTexts[0], RulesPage::kTaxTexts[1]}) {
        // A click on the rule moves its label on to another text. The limit of 3 stops the loop if
        // the wanted text does not come, and the assertion then reports it.
        for (int i = 0; i < 3 && taxLabel->text() != taxText; ++i)
            QTest::mouseClick(taxRule, Qt::LeftButton);
        ASSERT_EQ(taxLabel->text(), taxText);
        // The last two pairs are crossed: txtGLF_2 lies in LabOpt_3 and txtGLF_3 in LabOpt_2.
        for (const auto& [boxName, labelName] : boxes) {
            auto* box = driver.find<QLineEdit>(boxName);
            auto* label = driver.find<QLabel>(labelName);
            ASSERT_TRUE(box->isVisible()) << boxName;
            for (const QString& rate : {QStringLiteral("100"), QStringLiteral("17.25")}) {
                SCOPED_TRACE(QStringLiteral("%1 \"%2\" in \"%3\"").arg(boxName, rate, label->text()).toStdString());
                box->clear();
                // Typed, so that any limit the box sets on its input applies; the assertion then
                // makes sure the whole rate is what gets measured.
                QTest::keyClicks(box, rate);
                ASSERT_EQ(box->text(), rate);
                // Where the line edit draws its text, read from its cursor at either end: a text
                // wider than the box is scrolled to the cursor, and the two ends are never both
                // inside it at the advance of the text apart.
                box->end(false);
                // Painting the box is what scrolls its text to the cursor, so the cursor is read
                // after a grab at each end.
                box->grab();
                const int last = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
                box->home(false);
                box->grab();
                const int first = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
                EXPECT_NEAR(last - first, box->fontMetrics().horizontalAdvance(rate), 1);
                EXPECT_GE(first, box->contentsRect().left());
                EXPECT_LE(last, box->contentsRect().right());
            }
            // The box covers no character of its label, and the label shows the text after the
            // box whole: nothing of the label is drawn under the box, and something is drawn
            // after it, short of the label's edge.
            const QImage drawn = label->grab().toImage();
            // Tells whether a pixel darker than mid grey lies in the columns from..to, both
            // included. The bounds are clipped to the image and an empty range gives false, so a
            // box at the label's very edge fails the checks for text beside it.
            const auto inkIn = [&drawn](int from, int to) {
                for (int x = std::max(from, 0); x <= std::min(to, drawn.width() - 1); ++x)
                    for (int y = 0; y < drawn.height(); ++y)
                        if (qGray(drawn.pixel(x, y)) < 128) return true;
                return false;
            };
            // Box and label share a parent, so the difference of their positions places the box in
            // the label's own image, where the box itself is not drawn. right() is the last column
            // inside the box, hence the + 1 below.
            const int boxLeft = box->x() - label->x();
            const int boxRight = box->geometry().right() - label->x();
            EXPECT_TRUE(inkIn(0, boxLeft - 1)) << "the text before the box";
            EXPECT_FALSE(inkIn(boxLeft, boxRight)) << "a character under the box";
            EXPECT_TRUE(inkIn(boxRight + 1, drawn.width() - 1)) << "the text after the box";
            // The last two columns stay blank when the text ends short of the edge; ink there
            // means a character was cut.
            EXPECT_FALSE(inkIn(drawn.width() - 2, drawn.width() - 1)) << "the text cut at the label's edge";
        }
    }
    // Box txtGLF_0 lies over the six blanks before the %.
    EXPECT_EQ(driver.find<QLabel>("LabOpt_0")->text(), "纸张另外提取      % 的管理费");
}
