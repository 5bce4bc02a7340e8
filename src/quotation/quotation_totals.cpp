/*
 * Turns the sums of the cost panels into the quotation's totals and shows them, together with the
 * gross profit, the production summary and the cancelled items. SumQuotation gathers the category
 * sums and totalsOf computes m_totals, which the money line and the gross profit then read.
 * ShowPlateParams fills the status figures that ShowStatusSummary prints in mode "A"; mode "B"
 * prints the money line in the same status bar, so the later call is the one seen. When a total
 * goes beyond the money range, ClearResult wipes the figures before the exception travels on.
 */
#include "quotation_totals.h"

#include "context/program_context.h"
#include "cost_panels.h"
#include "engine/book_geometry.h"
#include "engine/form_reading.h"
#include "engine/input_checks.h"
#include "platform/errors.h"
#include "platform/numeric.h"
#include "pricing/display_names.h"
#include "pricing/rule_percentages.h"
#include "quotation_controller.h"

#include <cmath>

namespace tarvex {

namespace quoteTotals {

namespace {

// A figure of the quotation beyond what money holds (or not finite) is no quotation: the
// calculation stops with the range sentence. Only the size is judged: no row or rule is below
// 0 (each is checked), and a tax base that rounding leaves a hair below 0 stays as it was.
double quotable(double figure)
{
    // The size is judged without its sign, so a tax base of -0.001 is measured as 0.001 and
    // passes.
    if (!inputChecks::RowBoxTakes(std::abs(figure))) throw OperationError::overflow();
    return figure;
}

} // namespace

// Example: materials 100, plates 20, printing 50, finishing 20 and prepress 10 make 200. At a tax
// rate of 10 the tax is 10, a tenth of the 100 beyond the raw materials. The grand total is 210,
// and 1000 copies cost 0.21 each.
Totals totalsOf(const CategorySums& sums, const OptionArray& options, qint32 copies)
{
    const double taxRatePercent = rulePercentages::percentOf(options, Opt::TaxRatePercent);
    Totals t{};
    // Every sum is at least 0, so the two parts and the rounded total are within the whole.
    const double whole = sums.materials + sums.plates + sums.printing + sums.finishing + sums.prepress;
    // The paper fee is already part of the materials sum. When the whole fits the range without it
    // but not with it, the error names the fee percentage as the cause. This has to come before
    // quotable, which would stop with the general range error.
    if (sums.paperFee > 0.0 && inputChecks::RowBoxTakes(whole - sums.paperFee) && !inputChecks::RowBoxTakes(whole))
        throw rulePercentages::beyondMoney(options, Opt::PaperFeePercent);
    const double sum = quotable(whole);
    t[Materials] = static_cast<float>(sums.materials + sums.plates);
    t[Processing] = static_cast<float>(sums.printing + sums.finishing + sums.prepress);
    const double total = num::roundHalfEven(sum, 2);
    // The tax is levied on what is added to the raw materials: the films and plates stay in. At
    // a rate of 100 at most it is within the total; with it, the grand total may not be.
    const float rate = static_cast<float>(taxRatePercent);
    // Only the total was rounded to two places; the tax keeps its own fraction, and so does the
    // grand total built from it.
    const double tax = quotable(static_cast<double>(rate / 100.0f) * (total - sums.materials));
    t[Tax] = static_cast<float>(tax);
    // A unit price is at most the grand total: the copies are at least one.
    if (!inputChecks::RowBoxTakes(tax + total)) throw rulePercentages::beyondMoney(options, Opt::TaxRatePercent);
    const double grandTotal = tax + total;
    t[GrandTotal] = static_cast<float>(grandTotal);
    // No copies give a price of 0 instead of a division by zero. Five places are kept: 100 over 3
    // copies gives 33.33333.
    t[UnitPrice] = copies <= 0 ? 0.0f : static_cast<float>(num::roundHalfEven(grandTotal / copies, 5));
    return t;
}

QString patternText(float value, QStringView pattern)
{
    return num::formatPattern(num::shownDecimal(value), pattern);
}

// The unit price has up to four places here, one fewer than totalsOf keeps; the other amounts have
// up to two.
QString moneySummary(const Totals& t)
{
    return QStringLiteral("  原材料(元):") + patternText(t[Materials], u"##0.##") + QStringLiteral("    加工费(元):") +
           patternText(t[Processing], u"##0.##") + QStringLiteral("    营业税(元):") + patternText(t[Tax], u"##0.##") +
           QStringLiteral("    合计金额(元):") + patternText(t[GrandTotal], u"##0.##") +
           QStringLiteral("    单价(元):") + patternText(t[UnitPrice], u"##0.####");
}

// Processing of 80 in a total of 210 is a ratio of about 0.381: the margin text is 38 and the
// alarm Yellow. The limits belong to the lower colour, so exactly 0.5 is Yellow and exactly 0.2 is
// Red.
GrossProfit grossProfitOf(float processing, float grandTotal)
{
    GrossProfit view;
    // The grand total as the status bar shows it, two places.
    const float shownTotal = static_cast<float>(num::roundHalfEven(num::shownDecimal(grandTotal), 2));
    // With no processing or no total there is no ratio to form; this also keeps the division below
    // from meeting a zero. The margin text and the alarm are left unset.
    if (processing <= 0.0f || shownTotal <= 0.0f) {
        view.profitText = QStringLiteral("毛利:0 元");
        return view;
    }
    view.profitText = QStringLiteral("毛利: ") + num::plainText(processing) + QStringLiteral(" 元");
    const float ratio = processing / shownTotal;
    view.marginText = num::plainText(static_cast<float>(num::roundHalfEven(num::shownDecimal(ratio * 100.0f), 0)));
    // The colour is judged on the unrounded ratio, so 0.504 is Green although its text reads 50.
    if (ratio > 0.5f)
        view.alarm = GrossProfit::Alarm::Green;
    else if (ratio > 0.2f)
        view.alarm = GrossProfit::Alarm::Yellow;
    else
        view.alarm = GrossProfit::Alarm::Red;
    return view;
}

} // namespace quoteTotals

namespace {

using namespace quoteTotals;

// Starts with the '-' at which nameOfCancelled cuts, so the item's name can be read back from the
// stored line. Both must change together.
const QString kCancelled = QStringLiteral("-项目被取消");

QString nameOfCancelled(const QString& entry)
{
    return entry.section(u'-', 0, 0);
}

// Rounded to whole sheets, or to hundredths, half to even.
float sheets(double value)
{
    // A half goes to the even neighbour: 102.5 sheets become 102, 103.5 become 104.
    return static_cast<float>(num::roundHalfEven(value, 0));
}

float hundredths(double value)
{
    return static_cast<float>(num::roundHalfEven(value, 2));
}

double shown(float value)
{
    return num::shownDecimal(value);
}

QString text(float value)
{
    return num::plainText(value);
}

} // namespace

QuotationTotals::QuotationTotals(CostPanels& panels) : m_panels(panels), m_blinkColour(formColour::Green) {}

// Adds the panels up afresh on each call instead of keeping a running total, so it is to be called
// after a row's amount has changed.
void QuotationTotals::SumQuotation()
{
    TarvexForm& f = m_panels.window().form();
    // Filled by position, so the order must follow the fields of CategorySums. The last value, the
    // 管理费 row, is contained in the materials sum and is passed only so that totalsOf can tell
    // whether it caused an overflow.
    const CategorySums sums{m_panels.categorySum(CostCategory::Materials),
                            m_panels.categorySum(CostCategory::Plates),
                            m_panels.categorySum(CostCategory::Printing),
                            m_panels.categorySum(CostCategory::Finishing),
                            m_panels.categorySum(CostCategory::Prepress),
                            m_panels.panel(CostCategory::Materials).amountOfItem(QStringLiteral("管理费"))};
    try {
        // m_totals is assigned only when totalsOf returns. After an exception it would still hold
        // the previous totals, which is why ClearResult resets it.
        m_totals = totalsOf(sums, m_panels.window().context().options, f.PricedCopies);
    } catch (...) {
        // No total stays on screen behind the message that says why there is none, and the
        // records of the rows are no quotation to print any more.
        ClearResult();
        m_panels.window().markCalculationStopped();
        throw;
    }
    f.labLadPrice.setCaption(displayNames::FormatAmount(m_totals[UnitPrice]));
    f.LabDJShow.setCaption(f.labLadPrice.caption());
    f.labLadPrice.setVisible(true);
    ShowStatusSummary(QStringLiteral("B"), QString());
    // Judged by the caption, so a price whose shown text reads as zero is hidden too. LabDJShow
    // keeps its copy of the text.
    if (num::leadingNumber(f.labLadPrice.caption()) == 0.0) f.labLadPrice.setVisible(false);
    ShowGrossProfit();
}

void QuotationTotals::ClearResult()
{
    TarvexForm& f = m_panels.window().form();
    // Zeroed along with the labels, so a later ShowGrossProfit finds a grand total of 0 and
    // reports no profit.
    m_totals = {};
    f.labLadPrice.setCaption(QString());
    f.labLadPrice.setVisible(false);
    f.LabDJShow.setCaption(QString());
    f.LabmLl[ProfitLabel::Profit].setCaption(QString());
    f.LabmLl[ProfitLabel::Margin].setCaption(QString());
    setBlinking(false);
    // The production summary in place of the money summary.
    ShowPlateParams(false);
}

// Mode "A" prints the production figures, "B" the money line; another mode only resets the widths
// and empties the second panel. The places in m_statusFigures mean different things for a product
// and a book, so ShowPlateParams must have filled them in the mode now shown. The prefix is used
// for books only.
void QuotationTotals::ShowStatusSummary(const QString& mode, const QString& prefix)
{
    TarvexForm& f = m_panels.window().form();
    FormControl& first = f.StatusBar2[StatusPanel::First];
    FormControl& second = f.StatusBar2[StatusPanel::Second];
    second.setCaption(QString());
    // Full width is the normal state and is restored each time, because a book with its own cover
    // splits it into two halves of 5520.
    first.setWidth(11040);
    const std::array<float, 5>& s = m_statusFigures;
    if (mode == QStringLiteral("A")) {
        if (f.BookMode && f.BookImpositionText == QStringLiteral("混拼")) {
            first.setCaption(QStringLiteral("  ") + prefix + QStringLiteral("    纸张:") + text(s[0]) +
                             QStringLiteral("(全张)    千印张:") + text(s[1]) + QStringLiteral("    千色印:") +
                             text(s[2]) + QStringLiteral("     菲林片:") + text(s[3]) + QStringLiteral("P"));
        } else if (f.BookMode) {
            first.setWidth(5520);
            second.setWidth(5520);
            const std::array<float, 4>& in = m_innerStatusFigures;
            first.setCaption(QStringLiteral("  ") + prefix + QStringLiteral("   纸张:") + text(s[0]) +
                             QStringLiteral("(全张)   千印张:") + text(s[1]) + QStringLiteral("   千色印:") +
                             text(s[2]));
            second.setCaption(QStringLiteral("  内页   纸张:") + text(in[0]) + QStringLiteral("(全张)   千印张:") +
                              text(in[1]) + QStringLiteral("   千色印:") + text(in[2]));
        } else {
            first.setCaption(QStringLiteral("  成品开幅:") + text(s[0]) + QStringLiteral("    纸张(全张):") +
                             text(s[1]) + QStringLiteral(" 张;    裱背纸(全张):") + text(s[2]) +
                             QStringLiteral("    千印张:") + patternText(s[3], u"##0.##") +
                             QStringLiteral("    千色印:") + text(s[4]));
        }
    } else if (mode == QStringLiteral("B")) {
        first.setCaption(moneySummary(m_totals));
    }
}

// Gathers the production figures and prints them in the status bar. A product's counts are taken
// as they are. A book's counts are raised by the spoilage, and its extra plate and blank pages are
// described in the lines of labPBTitle.
void QuotationTotals::ShowPlateParams(bool createLines)
{
    TarvexForm& f = m_panels.window().form();
    const JobSheetCounts& counts = f.SheetCounts;
    if (!f.BookMode) {
        m_statusFigures = {float(counts.PiecesPerFullSheet), float(counts.FullSheets), float(counts.BackingSheets),
                           counts.KiloSheets, counts.KiloColourImpressions};
        ShowStatusSummary(QStringLiteral("A"), QString());
        return;
    }

    const BookHandOver& book = m_panels.window().context().engine.bookHandOver;
    const bool hasBlank = !book.BookBlankResult.isEmpty();
    const QStringList blank = book.BookBlankResult.split(u'@');
    const QString blankPages = QString::number(qint64(num::leadingNumber(blank.value(0))));
    const QString blankSheets = num::plainText(num::roundHalfEven(num::leadingNumber(blank.value(1)), 0));

    // The spoilage as the book is priced by it; none while its box holds no figure.
    const float coverSpoilage =
        static_cast<float>(formText::spoilageOf(f.strTxtSeet[PaperRow::Spoilage].text()).value_or(0.0) / 100.0);
    const float innerSpoilage =
        static_cast<float>(formText::spoilageOf(f.strTxtBK[PaperRow::Spoilage].text()).value_or(0.0) / 100.0);
    // A factor, not a percentage: a spoilage of 5 gives 1.05, so 1000 sheets become 1050.
    const double cover = shown(1.0f + coverSpoilage);
    const double inner = shown(1.0f + innerSpoilage);
    const bool mixed = f.BookImpositionText == QStringLiteral("混拼");
    // The fifth place is 0 because the book layouts do not print it. The film count takes no
    // spoilage.
    m_statusFigures = {sheets(counts.FullSheets * cover), hundredths(shown(counts.KiloSheets) * cover),
                       hundredths(shown(counts.KiloColourImpressions) * cover), f.FilmCount, 0.0f};
    // For a book, BackingSheets carries the sheets of the inner pages. A mixed imposition has no
    // separate inner figures, and its layout does not read these.
    if (!mixed)
        m_innerStatusFigures = {sheets(counts.BackingSheets * inner), hundredths(shown(f.InnerKiloSheets) * inner),
                                hundredths(shown(f.InnerColourKiloSheets) * inner), f.InnerFilmCount};
    const QString prefix = mixed ? QString() : QStringLiteral("封面:");

    const bool hasExtra = !book.BookExtraPlateResult.isEmpty();
    if (hasExtra) {
        const QStringList extra = book.BookExtraPlateResult.split(u'@');
        // Field 0 is the number behind the press size, 1 the sheets, 2 the thousand sheets, 3 the
        // thousand colour impressions, and 6 the films, which are shown as text without spoilage.
        const auto field = [&extra](int i) { return static_cast<float>(num::leadingNumber(extra.value(i))); };
        // The extra plate takes the cover's spoilage in a mixed imposition and the inner pages'
        // spoilage otherwise.
        const double spoilage = mixed ? cover : inner;
        const QString press = bookGeometry::PressSizeChar(static_cast<qint16>(num::leadingNumber(extra.value(0))));
        // The lines exist from the book's calculation on; a later call makes those that are missing.
        if (createLines || f.labPBTitle.size() < 5) createPlateLines();
        const QString paper = text(sheets(shown(field(1)) * spoilage));
        const QString kilo = text(hundredths(shown(field(2)) * spoilage));
        const QString colour = text(hundredths(shown(field(3)) * spoilage));
        const QString films = QStringLiteral("菲林片:") + extra.value(6) + QStringLiteral("P");
        ControlArray& lines = f.labPBTitle;
        if (mixed) {
            lines.at(0).setCaption(QStringLiteral("附加") + press + QStringLiteral("开版参数-----"));
            lines.at(1).setCaption(QStringLiteral("纸  张:") + paper + QStringLiteral(" (全张)"));
            lines.at(2).setCaption(QStringLiteral("千印张:") + kilo);
            lines.at(3).setCaption(QStringLiteral("千色印:") + colour);
        } else {
            lines.at(0).setCaption(QStringLiteral("附加") + press + QStringLiteral("开版参数"));
            lines.at(1).setCaption(QStringLiteral("纸张:") + paper + QStringLiteral("(全张)"));
            lines.at(2).setCaption(QStringLiteral("千印张:") + kilo + QStringLiteral("个千印张"));
            lines.at(3).setCaption(QStringLiteral("千色印:") + colour + QStringLiteral("个千色印"));
        }
        lines.at(4).setCaption(films);
    }

    if (hasBlank) {
        FormControl& line0 = f.labPBTitle.at(0);
        if (!mixed && hasExtra) {
            FormControl& line1 = f.labPBTitle.at(1);
            line1.setCaption(line1.caption() + QStringLiteral(" 另") + blankPages + QStringLiteral("个空白页,纸张") +
                             blankSheets + QStringLiteral("(全张)"));
        } else if (!hasExtra) {
            line0.setForeColour(formColour::AppWorkspace);
            line0.setTop(1320);
            line0.setCaption(mixed ? QStringLiteral("另外有") + blankPages +
                                         QStringLiteral("个页码为完全空白页,所需纸张") + blankSheets +
                                         QStringLiteral("(全张)")
                                   : QStringLiteral(" 另有") + blankPages + QStringLiteral("个空白页,纸张") +
                                         blankSheets + QStringLiteral("(全张)"));
            line0.setVisible(true);
        }
    }
    // Last, since it prints the figures set above; it also replaces a money line that was showing.
    ShowStatusSummary(QStringLiteral("A"), prefix);
}

// Loads only the lines that are missing up to index 4, each 25 below the one before: a line at
// 1000 that is 200 high puts the next at 1225.
void QuotationTotals::createPlateLines()
{
    ControlArray& lines = m_panels.window().form().labPBTitle;
    FormControl& first = lines.at(0);
    first.setVisible(true);
    for (int i = lines.size(); i <= 4; ++i) {
        const FormControl& above = lines.at(i - 1);
        FormControl& line = lines.load(i);
        line.setLeft(above.left());
        line.setTop(above.top() + above.height() + 25);
        line.setCaption(QString());
        line.setVisible(true);
    }
    // The heading is raised after the others are placed, since their positions are derived from
    // it; moving it earlier would pull the new lines up as well.
    first.setForeColour(formColour::Red);
    first.setTop(first.top() - 30);
}

// Changes the list only; ShowCancelledList has to be called to show it. Removing an item twice
// logs it once, and adding back an item that was not logged changes nothing.
void QuotationTotals::LogCancelledItem(const QString& name, const QString& mode)
{
    QStringList& cancelled = m_panels.window().form().CancelledItems;
    if (mode == kRemoveMode) {
        for (const QString& entry : cancelled)
            if (nameOfCancelled(entry) == name) return;
        cancelled.append(name + kCancelled);
    } else if (mode == kAddMode) {
        // Returns straight after the removal, so the index is not used on the shortened list.
        for (qsizetype i = cancelled.size() - 1; i >= 0; --i)
            if (nameOfCancelled(cancelled[i]) == name) {
                cancelled.removeAt(i);
                return;
            }
    }
}

void QuotationTotals::ShowCancelledList()
{
    TarvexForm& f = m_panels.window().form();
    f.LabMsg.unloadAboveFirst();
    for (int i = 1; i <= f.CancelledItems.size(); ++i) {
        const FormControl& above = f.LabMsg.at(i - 1);
        FormControl& line = f.LabMsg.load(i);
        line.setTop(above.top() + above.height() + 20);
        line.setVisible(true);
        line.setCaption(f.CancelledItems.at(i - 1));
    }
}

// Processing is summed from the panels now, but the grand total comes from m_totals, so
// SumQuotation must have set it for the same rows.
void QuotationTotals::ShowGrossProfit()
{
    TarvexForm& f = m_panels.window().form();
    const float processing =
        static_cast<float>(m_panels.categorySum(CostCategory::Finishing) +
                           m_panels.categorySum(CostCategory::Printing) + m_panels.categorySum(CostCategory::Prepress));
    const GrossProfit view = grossProfitOf(processing, m_totals[GrandTotal]);
    FormControl& margin = f.LabmLl[ProfitLabel::Margin];
    f.LabmLl[ProfitLabel::Profit].setCaption(view.profitText);
    margin.setCaption(view.marginText);
    switch (view.alarm) {
    case GrossProfit::Alarm::None:
        return;
    // A steady margin: the label is made visible because a blink may have stopped while it was
    // hidden, and it is coloured here because the timer will not do it.
    case GrossProfit::Alarm::Green:
        margin.setVisible(true);
        m_blinkColour = formColour::Green;
        margin.setForeColour(formColour::Green);
        setBlinking(false);
        return;
    case GrossProfit::Alarm::Yellow:
        margin.setVisible(true);
        // Only remembered here; Timer3_Timer puts the colour on the label at its next visible
        // phase.
        m_blinkColour = formColour::Yellow;
        setBlinking(true);
        return;
    case GrossProfit::Alarm::Red:
        margin.setVisible(true);
        m_blinkColour = formColour::Red;
        setBlinking(true);
        return;
    }
}

// The listener hears of changes only, so asking again for the current state does not disturb a
// running blink.
void QuotationTotals::setBlinking(bool on)
{
    if (m_timer3 == on) return;
    m_timer3 = on;
    if (m_blinkListener) m_blinkListener(on);
}

// Phases alternate between 0, hidden, and 1, visible. The colour is set at each showing, so a
// switch between Yellow and Red takes effect without restarting the blink.
void QuotationTotals::Timer3_Timer()
{
    FormControl& margin = m_panels.window().form().LabmLl[ProfitLabel::Margin];
    if (m_blinkPhase == 0) {
        margin.setVisible(false);
    } else {
        margin.setVisible(true);
        margin.setForeColour(m_blinkColour);
    }
    m_blinkPhase = (m_blinkPhase + 1) % 2;
}

} // namespace tarvex
