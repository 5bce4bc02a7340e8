#pragma once

#include <QString>

#include <array>

namespace tarvex {

class FormControl;
class MaterialLists;
class QuotationController;
class SheetFormat;

// The four material rows of the input tab (printing paper, backing paper, film, foil; for a
// book the cover's and the inner pages' paper): choosing a kind opens the record grid under
// the list, picking a record fills the row (and for paper its size list and the sheet
// format), "无" empties the row and another kind empties the record.
class MaterialRows {
  public:
    MaterialRows(QuotationController& window, MaterialLists& lists, SheetFormat& sheet);

    void StrComCL_Click(int index);
    // The user clicked grid row `row` (0 is the row of field names).
    void VewFixGrid_Click(int row);
    void VewFixGrid_DblClick();
    void FraImport_MouseMove();
    void FraImport_Click();
    void strTxtTJ_Change(int index);
    // A box of a paper or film row typed into: a figure box takes a clerk's figure as it is typed
    // (the spoilage its percent sign too); a description box any text.
    void detailBox_Change(FormControl& box);
    // A spoilage or price box of a paper row left emptied shows the 0 it counts as.
    void paperBox_LostFocus(FormControl& box);

  private:
    // The printing paper's record: false when the user gave up on the record.
    bool pickPaper(int row);
    void copyRecord(int row, int materialRow);
    void resetRow(int index);
    // The row without its record: the boxes a record fills, and the size list it sets.
    void emptyRecord(int index);
    void placeGrid(int index);

    QuotationController& m_window;
    MaterialLists& m_lists;
    SheetFormat& m_sheet;
    // By row, the kind whose record the row's boxes hold; empty when they hold none.
    std::array<QString, 4> m_recordKinds;
};

} // namespace tarvex
