#pragma once

#include "record_grid_model.h"

#include <QString>
#include <QStringList>

namespace tarvex {

class FormControl;
class QuotationController;

// The four material lists of the input tab filled with the kinds the pricing database
// holds, and the material record grid with the records of one kind. A list whose kinds
// cannot be read holds "无" alone and the user is told once what could not be read.
class MaterialLists {
  public:
    explicit MaterialLists(QuotationController& window) : m_window(window) {}

    // The window's start-up: the paper table is rebuilt, then all four lists are filled.
    void LoadKindCombos();
    // The two paper lists for the product mode.
    void ReloadPaperKinds(bool bookMode);
    // After the pricing database changed: the paper lists for the product mode, then the
    // film and foil lists.
    void ReloadMaterialKinds(bool bookMode);

    // The records of `kind` for the material list `index` in the record grid. `sizeName`
    // (the sheet family) narrows the printing paper's records by size. When there are none,
    // or they cannot be read, the user is told and `notFound` is set; it is never cleared.
    void ShowMaterialRecords(int index, const QString& kind, const QString& sizeName, bool& notFound);

    RecordGridModel& recordGrid() { return m_grid; }

  private:
    // Opens the pricing database unless it is open; false (the reason kept) when it cannot be.
    bool connect(QStringList& failures);
    // All four lists, the paper table rebuilt first when asked.
    void fillAll(bool bookMode, bool rebuildPaperTable);
    void fillPaperKinds(bool bookMode, bool connected, QStringList& failures);
    void fillKinds(FormControl& list, const QString& table, const QString& column, bool connected,
                   QStringList& failures);
    void tellFailures(const QStringList& failures);

    QuotationController& m_window;
    RecordGridModel m_grid;
};

} // namespace tarvex
