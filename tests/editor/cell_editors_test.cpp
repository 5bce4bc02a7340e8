/*
 * Drives the price table's cell editing the way a user would: show a table, write cells of the
 * current row, signal that a column was entered or updated, then read the grid and the pick list
 * back. Entering a column may open a list, fill an empty cell or convert the text in it, while an
 * update of a price column recalculates its neighbours. The tests check both what gets filled and
 * what must stay as typed, since an entered cell that already holds a value is mostly kept.
 */
#include "editor_fixture.h"

#include "platform/date_text.h"

#include <QDate>

using namespace tarvex;
using namespace tarvex::editortest;

namespace {

class CellEditing : public EditorTest {
  protected:
    // Shows a table of the materials tab with the cursor on its last row.
    PriceTableEditor& showMaterial(const QString& caption)
    {
        // Loads once per test; later calls only switch the table, so edits made earlier in the
        // same test are still in the editor.
        if (!editor) load();
        show(0, caption);
        return *editor;
    }
    // A fatal assertion returns only from this helper. The test goes on after a refused write, and
    // the column number in the message tells which one it was.
    void set(int column, const QString& text) { ASSERT_TRUE(editor->grid().setCellText(column, text)) << column; }
    QString cell(int column) const { return editor->grid().cellText(column); }
    void enter(int column) { editor->cellEditors().DataGrid1_RowColChange(column); }
    const CellComboControls& combo() { return editor->cellEditors().controls(); }
};

} // namespace

TEST_F(CellEditing, EachListedColumnGetsItsPickList)
{
    struct Case {
        const char* caption;
        int column;
        // 0 means that no list may open for the column.
        int list;
    };
    const Case cases[] = {
        {"纸张", 1, 1},   {"纸张", 4, 2}, {"特种纸张", 1, 5}, {"特种纸张", 4, 6}, {"覆盖膜", 1, 3},
        {"电化铝", 1, 4}, {"纸张", 6, 0}, {"覆盖膜", 2, 0},   {"电化铝", 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + std::to_string(c.column));
        showMaterial(QString::fromUtf8(c.caption));
        enter(c.column);
        EXPECT_EQ(combo().visible, c.list != 0);
        if (c.list != 0) {
            EXPECT_EQ(combo().items, CellEditors::FillEditCombo(c.list));
            EXPECT_EQ(combo().column, c.column);
            EXPECT_EQ(combo().row, editor->grid().position());
        }
        EXPECT_FALSE(editor->GridModified()) << "passing through a filled cell changes nothing";
    }
    // The die-cut table is edited through its panel, never through a pick list.
    ASSERT_TRUE(editor->SSTab1_Click(1));
    // Column 1 opened a list in the materials tables above, so this shows that the tab matters and
    // not the column number alone.
    enter(1);
    EXPECT_FALSE(combo().visible);
    EXPECT_EQ(CellEditors::FillEditCombo(2).size(), 12);
    EXPECT_TRUE(CellEditors::FillEditCombo(8).isEmpty());
}

TEST_F(CellEditing, AnEmptyCellTakesTheFirstItemAndAForeignTextIsKept)
{
    PriceTableEditor& e = showMaterial("纸张");
    set(1, QString());
    enter(1);
    EXPECT_EQ(cell(1), "白板纸");
    EXPECT_EQ(combo().index, 0);
    EXPECT_TRUE(combo().visible);
    EXPECT_TRUE(e.GridModified());
    EXPECT_TRUE(e.controls().cmdUpdate.enabled);

    struct Case {
        const char* size;
        const char* kept;
        int index;
    };
    // The first and last cases end with the same cell text but expect index 4 and 1, so the
    // selected item is not looked up from the converted size. A size outside the list gives -1 and
    // stays in the cell.
    const Case cases[] = {{"1092*787", "1092*787", 4}, {"850*1168", "850*1168", -1}, {"正度", "1092*787", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        set(4, QString::fromUtf8(c.size));
        enter(4);
        EXPECT_EQ(cell(4), QString::fromUtf8(c.kept));
        EXPECT_EQ(combo().index, c.index);
        EXPECT_TRUE(combo().visible);
    }
    EXPECT_TRUE(prompts.shownTexts().isEmpty());

    // A pick from the list writes the cell and closes the list.
    e.cellEditors().Combo1_Click(combo().items.indexOf("1230*880"));
    EXPECT_EQ(cell(4), "1230*880");
    EXPECT_FALSE(combo().visible);
}

TEST_F(CellEditing, ASeriesSizeBecomesItsSheetAndThePricesFollow)
{
    // Weight and tonne price are set before the size column is entered, because the conversion
    // reads them. The sheet is 1.194 x 0.889 = 1.0615 square metres, and 6000 / 3141 gives 1.91 a
    // sheet. The price per square metre is then taken from the rounded 1.91, and the tonne price
    // stays as it was.
    showMaterial("纸张");
    set(6, "300");
    set(7, "6000");
    set(8, QString());
    set(9, QString());
    set(4, "大度");
    enter(4);
    EXPECT_EQ(cell(4), "1194*889");
    // 0.3184 kg a sheet: 3141 sheets a tonne.
    EXPECT_EQ(cell(8), "1.91");
    EXPECT_NEAR(cell(9).toDouble(), 1.91 / 1.0615, 0.0001);
    EXPECT_EQ(cell(7), "6000");
}

TEST_F(CellEditing, TheTypedPaperPriceLeadsTheAutomaticConversion)
{
    struct Case {
        const char* caption;
        const char* size;
        bool ticked;
        int edited;
        std::array<const char*, 3> before;
        std::array<double, 3> after;
    };
    // At 300 g a 1092*787 sheet has 0.8594 square metres and weighs 0.2578 kg, so 3879 sheets make
    // a tonne. From column 7, 6000 / 3879 gives 1.55; from column 8, 2 * 3879 gives 7758; from
    // column 9, 1.8 * 0.8594 gives 1.55 and 1.8 * 3333.3 gives 5999.94. An unreadable size leaves
    // the sheet price at 0, but the tonne price still follows, as it needs only the weight.
    const Case cases[] = {
        {"纸张", "1092*787", true, 7, {"6000", "9", "9"}, {6000, 1.55, 1.55 / 0.8594}},
        {"纸张", "1092*787", true, 8, {"6000", "2", "9"}, {7758, 2, 2 / 0.8594}},
        {"纸张", "1092*787", true, 9, {"6000", "2", "1.8"}, {5999.94, 1.55, 1.8}},
        {"纸张", "1092*787", false, 7, {"6000", "9", "9"}, {6000, 9, 9}},
        {"特种纸张", "不详", true, 9, {"", "", "1.8"}, {5999.94, 0, 1.8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + std::to_string(c.edited));
        PriceTableEditor& e = showMaterial(QString::fromUtf8(c.caption));
        e.controls().CheAutoOkChecked = c.ticked;
        set(4, QString::fromUtf8(c.size));
        set(6, "300");
        // All three prices are written first; only the column passed to the update handler decides
        // which of them leads.
        for (int i = 0; i < 3; ++i)
            set(7 + i, QString::fromUtf8(c.before[i]));
        e.cellEditors().DataGrid1_AfterColUpdate(c.edited);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(cell(7 + i).toDouble(), c.after[i], 0.0001) << 7 + i;
        e.CmdRevocation_Click();
    }
}

TEST_F(CellEditing, WastageDefaultsOnlyFillAnEmptyCell)
{
    struct Case {
        const char* caption;
        int entered;
        int wastage;
        const char* before;
        const char* after;
    };
    // The column entered need not be the one filled: entering column 2 of the film table fills
    // column 7, and column 3 of the foil table fills column 6. Entering column 6 of the paper
    // table leaves its wastage empty.
    const Case cases[] = {
        {"纸张", 10, 10, "", "1.1"},  {"纸张", 10, 10, "2", "2"}, {"纸张", 6, 10, "", ""},
        {"覆盖膜", 2, 7, "", "1.1"},  {"覆盖膜", 5, 7, "5", "5"}, {"电化铝", 3, 6, "", "1.1"},
        {"电化铝", 5, 6, "10", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + c.before);
        showMaterial(QString::fromUtf8(c.caption));
        set(c.wastage, QString::fromUtf8(c.before));
        enter(c.entered);
        EXPECT_EQ(cell(c.wastage), QString::fromUtf8(c.after));
        editor->CmdRevocation_Click();
    }
}

TEST_F(CellEditing, FilmWeightPerSquareMetreComesFromTheThickness)
{
    // The expected weight is 1.5 * 0.011 = 0.0165. It appears only when column 5 itself is
    // entered, and a weight already there, such as 0.02, is kept.
    PriceTableEditor& e = showMaterial("覆盖膜");
    set(3, "1.5");
    set(4, QString());
    set(5, QString());
    enter(3);
    EXPECT_EQ(cell(4), "") << "the roll size is never derived";
    enter(5);
    EXPECT_EQ(cell(5), "0.0165");
    EXPECT_EQ(e.converters().controls().LabM[3], "公斤/平米:");

    set(5, "0.02");
    enter(5);
    EXPECT_EQ(cell(5), "0.02");
}

TEST_F(CellEditing, AnEmptyDateCellGetsTodayAndEndsTheNewRowOffer)
{
    PriceTableEditor& e = showMaterial("纸张");
    const QString stored = cell(0);
    enter(0);
    EXPECT_EQ(cell(0), stored);

    const int rows = e.grid().recordCount();
    e.cmdAdd_Click();
    // The cursor must be past the last row here, otherwise the next entry would meet the filled
    // date of an existing row and add nothing.
    ASSERT_TRUE(e.grid().pastLast());
    enter(0);
    // Filling the date is what creates the record, so the count grows by one without any other
    // cell being typed.
    EXPECT_EQ(e.grid().recordCount(), rows + 1);
    EXPECT_EQ(cell(0), settingsDateText(QDate::currentDate()));
    EXPECT_FALSE(e.grid().allowAdding());
    EXPECT_FALSE(combo().visible);
}
