#pragma once

#include "cost_panel.h"
#include "quotation_services.h"
#include "quotation_totals.h"
#include "quote_list_hand_over.h"
#include "startup_fee_boxes.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace tarvex {

class QuotationController;

// The five cost panels of the quotation window: the fill chain that sorts a job's item list
// into them and prices their rows through the cost engine (prepress, finishing, printing with
// its start-up fees, films and plates, materials), the pricing rules that switch rows off, the
// quote records behind the rows, and the totals, gross profit and quotation list they feed.
class CostPanels final : public ResultPanels {
  public:
    explicit CostPanels(QuotationController& window);
    ~CostPanels() override;
    CostPanels(const CostPanels&) = delete;
    CostPanels& operator=(const CostPanels&) = delete;

    QuotationController& window() { return m_window; }
    CostPanel& panel(CostCategory category) { return *m_panels.at(static_cast<std::size_t>(category)); }
    // The panel of a cost category code ("CL" ...) or a quote category ("原材料" ...); nullptr
    // for any other text.
    CostPanel* panelOf(const QString& codeOrCategory);
    StartupFeeBoxes& startupFees() { return m_fees; }
    QuotationTotals& totals() { return m_totals; }
    QuoteListHandOver& quoteList() { return m_quoteList; }

    // ResultPanels
    void SortCostItems(const QStringList& items) override;
    void SumQuotation() override { m_totals.SumQuotation(); }
    void ShowGrossProfit() override { m_totals.ShowGrossProfit(); }
    void ShowCancelledList() override { m_totals.ShowCancelledList(); }
    void RebuildQuoteItems() override;
    void ShowPlateParams(bool createLines) override { m_totals.ShowPlateParams(createLines); }
    void ClearResult() override { m_totals.ClearResult(); }

    // Switches the rows of the panel with the cost code "CL", "BC" or "YS" on and off by the
    // pricing rules and the start-up fee boxes; nothing in free pricing mode or for another code.
    void SetRowStates(const QString& code);
    // "Add" replaces the record (or adds it at the end), "No" removes the one the key names;
    // nothing while a calculation is due or running.
    void UpdateQuoteItem(const QString& record, const QString& mode);
    void RebuildPrintingItems();

    // A panel's amounts changed: its sum, its sum label and the totals follow.
    void amountsChanged(CostPanel& panel);

    // A figure typed into a box of the panels (a row's quantity, unit price or free amount, a
    // start-up fee or its plate sets) taken and charged: `charge` reprices what follows it (the
    // row, the sums and the totals). A figure the box refuses (inputChecks::TakeTypedFigure), or
    // one whose charge takes an amount, a sum or a total beyond what money holds, is refused as
    // illegal text: the box goes back to `lastTaken`, which is charged again, so that the sums,
    // the totals and the records are as they were. True when refused. While a calculation fills
    // the panels, a charge beyond money stops the calculation instead.
    bool chargeTypedFigure(FormControl& box, QString& lastTaken, const std::function<void()>& charge);

    // The box of the panels that has the focus, settled as leaving it would settle it, before a
    // command reads the records or the totals (a menu's takes no focus, so the box is never
    // left): a figure half typed there is refused, the box back at the figure it took. True when
    // it was refused: the command then reads nothing, since the box counted as 0 until now.
    bool settleFocusedFigure();

    // While a calculation fills the panels.
    class Filling {
      public:
        explicit Filling(CostPanels& panels) : m_panels(panels) { ++m_panels.m_filling; }
        ~Filling() { --m_panels.m_filling; }
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;

      private:
        CostPanels& m_panels;
    };

    // The category sums SumCL, SumBC, SumYS, SumGJ, SumYQ.
    double categorySum(CostCategory category) const;

  private:
    void FillPrepressPanel();
    void FillFinishingPanel();
    void FillPrintingPanel();
    void FillPlatePanel();
    void FillMaterialPanel();
    void fillPanel(CostPanel& panel, const QStringList& names, const CostPanel::Pricer& price);
    static CostPanel::Pricer rowsPricedBy(const costRows::PanelPricing::Amount& amount);
    void zeroUnitPricesInFreeMode(CostPanel& panel);
    // The records of charged rows and ticked fee boxes as their boxes show them now.
    void rewriteRecordsFromBoxes();
    void registerHandlers();
    bool freePricing() const;

    QuotationController& m_window;
    std::vector<std::unique_ptr<CostPanel>> m_panels;
    StartupFeeBoxes m_fees;
    QuotationTotals m_totals;
    QuoteListHandOver m_quoteList;

    // While a fill chain runs: the item names per panel, what prices them, and the rows the
    // price tables held no price for.
    QStringList m_itemsCL, m_itemsBC, m_itemsYS, m_itemsGJ, m_itemsYQ;
    const costRows::PanelPricing* m_pricing = nullptr;
    costRows::AmountContext* m_context = nullptr;
    std::vector<costRows::PricedRow> m_missingPrices;
    int m_filling = 0;
};

} // namespace tarvex
