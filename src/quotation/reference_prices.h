#pragma once

#include "record_grid_model.h"

#include <QString>
#include <vector>

namespace tarvex {

class FormControl;
class QuotationController;
enum class QuoteTab;
struct ReferenceMapping;

// The reference prices behind a cost row: its select button shows, in the grid GridAll under
// the button and to its left, the records of the price table the row's item is priced
// from; the next press of any select button hides it. Nothing is picked from the grid.
class ReferencePrices {
  public:
    explicit ReferencePrices(QuotationController& window) : m_window(window) {}

    // The select button of a cost row was pressed. `panel` is the row's result tab,
    // `rowCheck` its check box (whose caption is the item), `button` the button pressed and
    // `kind` the material kind a materials row was priced with.
    void SelectButton_Click(QuoteTab panel, const FormControl& rowCheck, const FormControl& button,
                            const QString& kind);

    // The records for `item` in the grid, or `notHandled` set when the item has no table
    // (it is never cleared). Throws OperationError when the table cannot be read.
    void ShowMaterialTable(const QString& item, const QString& kind, bool& notHandled);
    void ShowPlateTable(const QString& item, bool& notHandled);
    void ShowPrintFinishTable(const QString& item, bool& notHandled);
    void ShowPrepressTable(const QString& item, bool& notHandled);

    // Puts the grid under the button with its right edge on the button's left edge, and
    // shows it.
    void PlaceLookupGrid(FormControl& grid, const FormControl& button);
    void GridAll_DblClick();

    RecordGridModel& grid() { return m_grid; }

  private:
    void show(const std::vector<ReferenceMapping>& mappings, const QString& item, const QString& kind,
              bool& notHandled);

    QuotationController& m_window;
    RecordGridModel m_grid;
};

} // namespace tarvex
