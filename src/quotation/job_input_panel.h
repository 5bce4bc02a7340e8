#pragma once

#include "job_options.h"
#include "material_lists.h"
#include "material_rows.h"
#include "quotation_services.h"
#include "reference_prices.h"
#include "sheet_format.h"

namespace tarvex {

class QuotationController;

// The job inputs of the quotation window: the material lists and the record grid, the
// sheet format, the quantity, press, finishing and proofing inputs, and the reference-price
// browse of the cost rows. Made for a window before its widgets, it gives the window its
// handlers and the models of its two grids.
class JobInputPanel final : public JobInputs {
  public:
    explicit JobInputPanel(QuotationController& window);

    void LoadKindCombos() override;
    void ReloadPaperKinds(bool bookMode) override;
    void ReloadMaterialKinds(bool bookMode) override;
    void LayoutSheetRow(const QString& caption) override;
    void ShowReferencePrices(QuoteTab panel, const FormControl& rowCheck, const FormControl& button,
                             const QString& kind) override;

    MaterialLists& lists() { return m_lists; }
    SheetFormat& sheet() { return m_sheet; }
    ReferencePrices& references() { return m_references; }

  private:
    void registerHandlers(QuotationController& window);

    MaterialLists m_lists;
    SheetFormat m_sheet;
    MaterialRows m_rows;
    JobOptions m_options;
    ReferencePrices m_references;
};

} // namespace tarvex
