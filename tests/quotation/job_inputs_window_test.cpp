/*
 * Works the paper inputs through real widgets: entries are chosen in combo boxes, records are
 * clicked in the grid, and the tests read the resulting texts, colours and visibility. Each test
 * calls open() first, since the widget lookups and f() need the window. Kinds and sizes come from
 * the factory library, so only its own entries can be chosen. Menu answers are queued in popups
 * before the click that asks for them.
 */
#include "quotation/widgets/frm_tarvex.h"
#include "quotation_fixture.h"
#include "support/window_driver.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace tarvex;

namespace {

// The job inputs through the window's widgets, on the factory pricing library.
class InputsWindowTest : public tarvex::testing::QuotationFixture, public tarvex::testing::WindowDriver<FrmTarvex> {
  protected:
    FrmTarvex& open() { return openWindow(context, &popups); }
    TarvexForm& f() { return window->logic().form(); }
    // setCurrentIndex alone does not emit activated, the signal of a user's choice, so it is
    // emitted by hand. That also makes choosing the current entry again count as a choice. A
    // missing entry gives index -1 and fails the assertion, which leaves this helper but not the
    // calling test.
    void chooseEntry(const QString& comboName, const QString& entry)
    {
        auto* combo = find<QComboBox>(comboName);
        const int index = combo->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // The point is in viewport coordinates, so the mouse event must go to grid->viewport() and not
    // to the grid.
    static QPoint cellCentre(QTableView* grid, int row, int column)
    {
        return grid->visualRect(grid->model()->index(row, column)).center();
    }
};

TEST_F(InputsWindowTest, APaperIsChosenAndPickedInItsGrid)
{
    open();
    auto* grid = find<QTableView>("VewFixGrid");
    EXPECT_FALSE(grid->isVisible());
    auto* paper = find<QComboBox>("StrComCL_0");
    EXPECT_EQ(paper->itemText(paper->count() - 1), "无");
    EXPECT_EQ(paper->currentText(), "无");
    EXPECT_EQ(paper->findText("瓦楞纸"), -1);
    EXPECT_GE(find<QComboBox>("StrComCL_1")->findText("瓦楞纸"), 0);

    chooseEntry("StrComCL_0", "高光泽");
    ASSERT_TRUE(grid->isVisible());
    // The field names stand in the header; the records below, each column as wide as its layout.
    EXPECT_EQ(grid->model()->headerData(7, Qt::Horizontal).toString(), "元/吨");
    // The row of field names stays in the model and is only hidden, so model row 1 is the first
    // record.
    EXPECT_TRUE(grid->isRowHidden(0));
    // Layout units are divided by 15 to give pixels, with the fraction dropped: 1000 becomes 66.
    EXPECT_EQ(grid->columnWidth(1), 1000 / 15);
    EXPECT_EQ(grid->model()->index(1, 7).data().toString(), "7200.00");
    EXPECT_EQ(grid->geometry().top(), (f().StrComCL[Material::Paper].top() + 300 + 2) / 15);

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, 2, 3));
    // Column 6 is the grammage, one before the price per tonne in column 7.
    EXPECT_EQ(find<QLineEdit>("strTxtSeet_3")->text(), grid->model()->index(2, 6).data().toString());
    EXPECT_EQ(find<QComboBox>("StrSeetGG_0")->currentText(), "1092*787");
    EXPECT_TRUE(find<QComboBox>("StrComCL_2")->isEnabled());
    EXPECT_TRUE(enabled("LabInputOK"));

    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, 2, 3));
    EXPECT_FALSE(grid->isVisible());

    // The kind chosen again opens its records again.
    chooseEntry("StrComCL_0", "高光泽");
    EXPECT_TRUE(grid->isVisible());
    chooseEntry("StrComCL_0", "无");
    EXPECT_FALSE(grid->isVisible());
    EXPECT_FALSE(enabled("LabInputOK"));
}

TEST_F(InputsWindowTest, TheSheetFamilyMenuAndTheSizeListsColours)
{
    open();
    popups.setNextChoice("menuAllSeet");
    QTest::mouseClick(find<QLabel>("labSelKF"), Qt::LeftButton);
    EXPECT_EQ(find<QLabel>("labSelKF")->text(), "全部");
    chooseEntry("StrComCL_0", "不干胶纸");
    auto* grid = find<QTableView>("VewFixGrid");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, 1, 3));
    auto* sizes = find<QComboBox>("StrSeetGG_0");
    EXPECT_EQ(sizes->currentText(), " 请选择");
    // Red marks a size still to be chosen. Choosing 1194*889 below moves the family from 全部 to 大度,
    // cuts the list to two entries and takes the red away.
    EXPECT_EQ(sizes->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    chooseEntry("StrSeetGG_0", "1194*889");
    EXPECT_EQ(find<QLabel>("labSelKF")->text(), "大度");
    EXPECT_EQ(sizes->count(), 2);
    EXPECT_NE(sizes->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
}

} // namespace
