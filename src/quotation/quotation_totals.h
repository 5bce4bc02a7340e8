#pragma once

#include "pricing/option_array.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <functional>

namespace tarvex {

class CostPanels;

// What the totals are made of and how they show, without the window.
namespace quoteTotals {

// The five category sums.
struct CategorySums {
    double materials = 0.0; // SumCL
    double plates = 0.0;    // SumBC
    double printing = 0.0;  // SumYS
    double finishing = 0.0; // SumGJ
    double prepress = 0.0;  // SumYQ
    // Of the materials, what the paper management fee takes.
    double paperFee = 0.0;
};

enum Total { Materials, Processing, Tax, GrandTotal, UnitPrice };
using Totals = std::array<float, 5>;

// Materials (with films and plates), processing, the business tax at the rate of `options` on
// the total less the materials panel, the grand total and the unit price for `copies`, the copies
// priced (rounded to five places; 0 without copies). A tax rate
// no quotation is priced by stops it naming the rule (rulePercentages::percentOf); a figure
// beyond what money holds throws the range error (OperationError of kind Overflow), which names
// the rule of the fee or the tax where that is what takes the total beyond it.
Totals totalsOf(const CategorySums& sums, const OptionArray& options, qint32 copies);

// A single-precision figure in a number pattern ("##0.##"), at the decimal it shows.
QString patternText(float value, QStringView pattern);

// The money summary of the status bar.
QString moneySummary(const Totals& totals);

// The gross profit (the processing sums) over the grand total, as the result shows it.
struct GrossProfit {
    QString profitText;
    QString marginText; // percent, whole; empty without profit
    enum class Alarm {
        None,   // no profit or no total: the margin's colour and blinking stay as they were
        Green,  // above 50 %
        Yellow, // above 20 %, blinking
        Red,    // 20 % or less, blinking
    } alarm = Alarm::None;
};
GrossProfit grossProfitOf(float processing, float grandTotal);

} // namespace quoteTotals

// The quotation's totals, tax and unit price, the production and money summaries of the
// status bar, the production lines of a book, the items the user cancelled, and the gross
// profit with its blinking margin.
class QuotationTotals {
  public:
    explicit QuotationTotals(CostPanels& panels);

    // The totals from the category sums, the unit price shown, the money summary and the gross
    // profit. A tax rate the rules hold that is no number, below 0 or beyond what money holds,
    // or a total beyond it, throws OperationError with every figure of the result cleared.
    void SumQuotation();
    // No figure of a result on screen: the unit price, the money summary (the production
    // summary in its place), the gross profit and its blinking margin, and the totals that the
    // quotation list would print.
    void ClearResult();
    // Mode "A" the production summary (after `text` for a book), "B" the money summary.
    void ShowStatusSummary(const QString& mode, const QString& text);
    // The production summary of the job's sheet counts, and a book's extra-plate and blank-page
    // lines under the toolbar (made when they are missing).
    void ShowPlateParams(bool createLines);
    // Mode "No": the item is cancelled, "Add": it counts again.
    void LogCancelledItem(const QString& name, const QString& mode);
    void ShowCancelledList();
    void ShowGrossProfit();

    // The margin's blink, every 500 ms while it runs.
    void Timer3_Timer();
    bool isBlinking() const { return m_timer3; }
    // Told whenever the blink starts or stops.
    void setBlinkListener(std::function<void(bool)> listener) { m_blinkListener = std::move(listener); }

    const quoteTotals::Totals& QuoteTotals() const { return m_totals; }

  private:
    void setBlinking(bool on);
    // Lines 1 to 4 under the first production line, as a book with an extra plate shows them.
    void createPlateLines();

    CostPanels& m_panels;
    quoteTotals::Totals m_totals{}; // QuoteTotals
    // StatusFigures and InnerStatusFigures: the production summary's figures.
    std::array<float, 5> m_statusFigures{};
    std::array<float, 4> m_innerStatusFigures{};
    int m_blinkPhase = 0;
    quint32 m_blinkColour;
    bool m_timer3 = false;
    std::function<void(bool)> m_blinkListener;
};

} // namespace tarvex
