#pragma once

#include <QString>
#include <QStringList>

namespace tarvex {

class PriceConverters;
class PriceTableEditor;
class ProgramContext;

// The pick list laid over a cell of the grid (Combo1); the window places it over the cell
// of `row` (1-based, as the grid's cursor) and `column`.
struct CellComboControls {
    static constexpr int kDesignWidth = 1170; // twips

    bool visible = false;
    QStringList items;
    int index = -1; // -1: nothing chosen
    int row = 0;
    int column = 0;
    int widthTwips = kDesignWidth;
};

// What the editor does as the cursor enters a cell of a material table: the pick list of
// the paper, film and foil columns, today's date in an empty date cell, the default
// wastage and the film's weight per square metre, and the automatic conversion of a paper
// row's three prices.
class CellEditors {
  public:
    // The pick lists by number: 1 paper kinds, 2 sheet sizes, 3 film kinds, 4 foil colours,
    // 5 special papers, 6 sizes of special papers, 7 the converter's sizes; any other none.
    static QStringList FillEditCombo(int list);

    CellEditors(PriceTableEditor& editor, PriceConverters& converters, ProgramContext& context);

    CellComboControls& controls() { return m_combo; }
    int currentColumn() const { return m_column; }

    // The cursor moved to `column` of the grid's current row.
    void DataGrid1_RowColChange(int column);
    // A pick from the list over the cell.
    void Combo1_Click(int index);
    // The user finished editing a cell of `column` in the current row.
    void DataGrid1_AfterColUpdate(int column);
    // Recomputes the current paper row's prices when automatic conversion is on. The price
    // the user just typed (column 7, 8 or 9) leads; otherwise the first of them given.
    // True when the row was written.
    bool AutoConvertPrices(int editedColumn = -1);
    void hideCombo() { m_combo.visible = false; }

  private:
    void ShowCellCombo(int column);
    void PlaceCellCombo(int list, int column);
    // Writes a default into an empty cell of the current row.
    void fillIfEmpty(int column, const QString& text);
    bool writeCell(int column, const QString& text);

    PriceTableEditor& m_editor;
    PriceConverters& m_converters;
    ProgramContext& m_context;
    CellComboControls m_combo;
    int m_column = 0;
    bool m_writing = false; // the program writes cells: no user edit to answer
};

} // namespace tarvex
