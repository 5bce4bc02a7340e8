/*
 * Hands the window's job-input calls on to the parts that do the work. The models of both grids
 * are members here, given to the window by address as the object is built.
 */
#include "job_input_panel.h"

#include "quotation_controller.h"

namespace tarvex {

// m_rows keeps references to m_lists and m_sheet, which are declared before it and so are built
// first and destroyed after it.
JobInputPanel::JobInputPanel(QuotationController& window)
    : m_lists(window), m_sheet(window), m_rows(window, m_lists, m_sheet), m_options(window), m_references(window)
{
    TarvexForm& f = window.form();
    window.setGridModel(f.VewFixGrid, &m_lists.recordGrid());
    window.setGridModel(f.GridAll, &m_references.grid());
    registerHandlers(window);
}

void JobInputPanel::LoadKindCombos()
{
    m_lists.LoadKindCombos();
}

void JobInputPanel::ReloadPaperKinds(bool bookMode)
{
    m_lists.ReloadPaperKinds(bookMode);
}

void JobInputPanel::ReloadMaterialKinds(bool bookMode)
{
    m_lists.ReloadMaterialKinds(bookMode);
}

void JobInputPanel::LayoutSheetRow(const QString& caption)
{
    m_sheet.LayoutSheetRow(caption);
}

void JobInputPanel::ShowReferencePrices(QuoteTab panel, const FormControl& rowCheck, const FormControl& button,
                                        const QString& kind)
{
    m_references.SelectButton_Click(panel, rowCheck, button, kind);
}

} // namespace tarvex
