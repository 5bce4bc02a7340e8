/*
 * Tests the editor's entry aids through its real window: the pick list over a grid cell, the price
 * conversion inside a row, the converter and the die-cut panel. Widgets are found by object name
 * and fed with clicks and keys, so the connections between window and logic are tested too.
 * Results are read from the widgets, from window.logic() and, for the die-cut panel, from the
 * library. open() comes first in each test, as the finders need the window it opens.
 */
#include "editor/widgets/frm_acc_edit.h"
#include "editor_fixture.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

using namespace tarvex;
using namespace tarvex::editortest;

namespace {

class EntryAidsWindow : public EditorTest {
  protected:
    FrmAccEdit& open()
    {
        FrmAccEdit& window = driver.openWindow(context);
        // The window opens on the rules page, which hides the grid, so the first tab is chosen
        // here.
        driver.find<QTabWidget>("SSTab1")->setCurrentIndex(0);
        return window;
    }
    QTableView* grid() { return driver.find<QTableView>("DataGrid1"); }
    void enterCell(int row, int column) { grid()->setCurrentIndex(grid()->model()->index(row, column)); }
    QString cell(int row, int column) { return grid()->model()->index(row, column).data().toString(); }
    void type(const QString& box, const QString& text)
    {
        // Keys rather than setText, so the handlers run after each character, as they do for a
        // user's typing.
        auto* edit = driver.find<QLineEdit>(box);
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    // A member of the derived class, so it is destroyed before the fixture's context, which the
    // window was opened with.
    tarvex::testing::WindowDriver<FrmAccEdit> driver;
};

} // namespace

TEST_F(EntryAidsWindow, ThePickListLiesOverTheCellAndWritesIt)
{
    open();
    const int last = grid()->model()->rowCount() - 1;
    enterCell(last, 4);
    auto* combo = driver.find<QComboBox>("Combo1");
    ASSERT_TRUE(combo->isVisible());
    EXPECT_EQ(combo->count(), 12);
    // visualRect is in the viewport's coordinates, so the list's own position has to be given in
    // the same ones.
    EXPECT_EQ(combo->geometry().topLeft(), grid()->visualRect(grid()->model()->index(last, 4)).topLeft());

    const int item = combo->findText("大度");
    combo->setCurrentIndex(item);
    // Setting the index from code does not emit activated, which Qt sends for a user's pick, so it
    // is sent by hand.
    emit combo->activated(item);
    EXPECT_EQ(cell(last, 4), "1194*889");
    EXPECT_FALSE(combo->isVisible());
    EXPECT_TRUE(driver.enabled("cmdUpdate"));

    enterCell(last, 6);
    EXPECT_FALSE(combo->isVisible());
}

// With 价格自动换算 ticked, a price the cell refuses, or a cell ended as it was, changes nothing
// in its row: the other prices stay, and nothing waits to be saved. A price it takes brings the
// others along.
TEST_F(EntryAidsWindow, TheAutomaticConversionFollowsOnlyAPriceTheCellTookAndChanged)
{
    constexpr int kPerTonne = 7;
    constexpr int kPerSheet = 8;
    FrmAccEdit& window = open();
    // A click toggles the box, so it is clicked just when it is not yet ticked.
    if (!driver.find<QCheckBox>("CheAutoOk")->isChecked())
        QTest::mouseClick(driver.find<QCheckBox>("CheAutoOk"), Qt::LeftButton);
    ASSERT_TRUE(window.logic().controls().CheAutoOkChecked);
    // The whole row as one text, so a change in any of its prices shows in a single comparison.
    const auto row = [this] {
        QStringList cells;
        for (int column = 0; column < grid()->model()->columnCount(); ++column)
            cells << cell(0, column);
        return cells.join(u'|').toStdString();
    };
    const auto typeIntoCell = [this](int column, const QString& text) {
        enterCell(0, column);
        grid()->edit(grid()->currentIndex());
        // While a cell is being edited, indexWidget returns its editor. Ctrl+A then lets the keys
        // replace the old text instead of adding to it.
        QWidget* editor = grid()->indexWidget(grid()->currentIndex());
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor hands its text over once the key has been handled.
        QApplication::processEvents();
    };
    const std::string before = row();
    const QString perTonne = cell(0, kPerTonne);

    typeIntoCell(kPerSheet, "-1");
    ASSERT_FALSE(prompts.shown().empty());
    EXPECT_TRUE(prompts.last().text.startsWith("[元/张] ")) << prompts.last().text.toStdString();
    EXPECT_EQ(row(), before);
    EXPECT_FALSE(window.logic().grid().hasPendingChanges());
    EXPECT_FALSE(window.logic().GridModified());

    // Enter opens the price's cell and Enter ends it as it was: nothing changed, nothing converted.
    enterCell(0, kPerTonne);
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Return);
    QWidget* opened = grid()->indexWidget(grid()->currentIndex());
    ASSERT_NE(opened, nullptr);
    QTest::keyClick(opened, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(row(), before);
    EXPECT_FALSE(window.logic().grid().hasPendingChanges());

    typeIntoCell(kPerSheet, "2");
    EXPECT_EQ(cell(0, kPerSheet), "2.00");
    EXPECT_NE(cell(0, kPerTonne), perTonne);
    EXPECT_TRUE(window.logic().grid().hasPendingChanges());
}

TEST_F(EntryAidsWindow, TheConverterOpensBelowOnTheTabOfTheTable)
{
    FrmAccEdit& window = open();
    // The height before the converter opens, which the window must return to when the same button
    // closes it at the end.
    const int closed = window.height();
    EXPECT_FALSE(driver.visible("SSTab2"));
    driver.click("Cmdflexible");
    EXPECT_TRUE(driver.visible("SSTab2"));
    EXPECT_GT(window.height(), closed);
    EXPECT_EQ(driver.find<QPushButton>("Cmdflexible")->text(), "关闭换算器");
    EXPECT_EQ(driver.find<QComboBox>("ComEdit")->count(), 9);
    EXPECT_FALSE(driver.find<QTabWidget>("SSTab2")->isTabEnabled(2));

    driver.find<QComboBox>("ComEdit")->setCurrentIndex(1);
    emit driver.find<QComboBox>("ComEdit")->activated(1);
    // The results fit together: 6000 / 3879 = 1.547, shown as 1.55.
    type("TxtJE_0", "6000");
    EXPECT_EQ(driver.find<QLineEdit>("Text1_1")->text(), "3879");
    EXPECT_EQ(driver.find<QLineEdit>("TxtJE_1")->text(), "1.55");
    EXPECT_EQ(driver.find<QLineEdit>("TxtJE_2")->text(), "1.80");

    // The foil keeps the converter, on the roll tab in its own units.
    QTest::mouseClick(driver.find<QRadioButton>("OptCL_2"), Qt::LeftButton);
    EXPECT_TRUE(driver.enabled("Cmdflexible"));
    EXPECT_EQ(driver.find<QTabWidget>("SSTab2")->currentIndex(), 1);
    EXPECT_EQ(driver.find<QLabel>("LabM_2")->text(), "元/卷:");
    // 96 / (0.64 * 120) = 1.25.
    type("TxtInputM_0", "0.64");
    type("TxtInputM_1", "120");
    type("TxtInputM_2", "96");
    EXPECT_EQ(driver.find<QLineEdit>("TxtInputM_3")->text(), "1.25");
    // Typed with its thousands grouped, a length is the figure its cell would store.
    type("TxtInputM_1", "1,000");
    // 96 / (0.64 * 1000) = 0.15; a length read as far as its comma would give 150.
    EXPECT_EQ(driver.find<QLineEdit>("TxtInputM_3")->text(), "0.15");
    driver.click("Cmdflexible");
    EXPECT_EQ(window.height(), closed);
}

TEST_F(EntryAidsWindow, TheDieCutPanelWorksAndStores)
{
    FrmAccEdit& window = open();
    driver.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    QTest::mouseClick(driver.find<QRadioButton>("OptBC_3"), Qt::LeftButton);
    EXPECT_TRUE(driver.visible("FraGDTp"));
    EXPECT_FALSE(driver.visible("DataGrid1"));
    EXPECT_EQ(driver.find<QComboBox>("ComGD_1")->currentText(), "大对开");
    // 300 * 1.2 + 50 * (4 - 1) = 510.
    type("TxtGd_0", "300");
    type("TxtGd_1", "50");
    type("TxtGd_2", "1.2");
    type("TxtGd_3", "4");
    EXPECT_EQ(driver.find<QLabel>("LabGd_5")->text(), "510元");

    auto* size = driver.find<QComboBox>("ComGD_1");
    // Edited without a pick, so the store has to go by the text in the box. The refusal must leave
    // the typed figures alone, as the second store writes the 300 typed before it.
    size->setEditText("印刷开幅");
    driver.click("CmdGDSave");
    EXPECT_EQ(prompts.last().text, "请选择开幅");

    size->setEditText("大对开");
    driver.click("CmdGDSave");
    EXPECT_FALSE(driver.enabled("CmdGDSave"));
    EXPECT_TRUE(column("G_BCGd_QZ", "P起点(元)").contains("300"));
    EXPECT_FALSE(window.logic().GridModified());
}
