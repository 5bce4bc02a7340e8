/*
 * Charges the start-up fees of the printing panel and keeps their records in step with what the
 * boxes show. A tick or an edit sets the fee box, the printing sum is worked out again from the
 * rows' last sum, and the fee's record is added or removed. The rows' sum is kept between calls,
 * so sumFromRows has to run whenever the row amounts change. A separate cover has its own switch,
 * boxes and last accepted figures, and the handlers of both groups share the same private methods.
 */
#include "startup_fee_boxes.h"

#include "context/program_context.h"
#include "cost_panels.h"
#include "engine/input_checks.h"
#include "platform/numeric.h"
#include "quotation_controller.h"

namespace tarvex {

namespace {

const QString kPrinting = QStringLiteral("印刷");
const QString kCoverPrinting = QStringLiteral("封面印刷");
const QString kInnerPrinting = QStringLiteral("内芯印刷");

} // namespace

StartupFeeBoxes::StartupFeeBoxes(CostPanels& panels) : m_panels(panels) {}

bool StartupFeeBoxes::coverApart() const
{
    const TarvexForm& f = m_panels.window().form();
    // Only a book that is not imposed as 混拼 charges its cover apart; otherwise the cover's boxes
    // take no part in sums, records or the choice of the governing switch.
    return f.BookMode && f.BookImpositionText != QStringLiteral("混拼");
}

FormControl& StartupFeeBoxes::feeBoxOf(const FormControl& feeSwitch) const
{
    TarvexForm& f = m_panels.window().form();
    // The switch is recognised by its address, not its caption, so callers must pass the form's
    // own control. Any control other than CheYSopenF gives the product's or inner pages' fee box.
    return &feeSwitch == &f.CheYSopenF ? f.TxtYSopenF[StartupRow::Fee] : f.TxtYSopen[StartupRow::Fee];
}

QString StartupFeeBoxes::feeRecord(const FormControl& feeSwitch) const
{
    return feeRecordOf(feeSwitch.caption(), feeBoxOf(feeSwitch));
}

QString StartupFeeBoxes::feeRecordOf(const QString& name, const FormControl& fee)
{
    // The fee as the printing sum charges it, every digit of it.
    return kPrinting + u'@' + recordField(name) + QStringLiteral("@0@0@0@") + num::plainText(boxNumber(fee)) +
           QStringLiteral("@0");
}

QString StartupFeeBoxes::feeKeyOf(const QString& name)
{
    // This is the start of the record that feeRecordOf builds, up to its first zero: a fee of 350
    // gives 印刷@name@0@0@0@350@0 and the key 印刷@name@0. A fee can therefore be removed without
    // knowing its amount.
    return kPrinting + u'@' + recordField(name) + QStringLiteral("@0");
}

FormControl* StartupFeeBoxes::governingFeeBox(const QString& caption)
{
    TarvexForm& f = m_panels.window().form();
    if (!coverApart()) return &f.CheYSopen;
    if (caption.startsWith(QStringLiteral("封面"))) return &f.CheYSopenF;
    if (caption.startsWith(QStringLiteral("内芯"))) return &f.CheYSopen;
    return nullptr;
}

void StartupFeeBoxes::appendFeeRecords()
{
    TarvexForm& f = m_panels.window().form();
    if (coverApart()) f.QuoteItems.append(feeRecord(f.CheYSopenF));
    f.QuoteItems.append(feeRecord(f.CheYSopen));
}

// --- The printing sum ----------------------------------------------------------------------------

void StartupFeeBoxes::sumFromRows()
{
    // Kept so that a later change of a fee can redo the sum without adding up the rows again.
    m_rowsSum = m_panels.panel(CostCategory::Printing).amountsTotal();
    showPrintingSum(m_rowsSum);
}

void StartupFeeBoxes::showPrintingSum(double rows)
{
    TarvexForm& f = m_panels.window().form();
    double sum = rows;
    if (m_panels.window().context().options[Opt::PrintScheme] == QStringLiteral("A")) {
        // Scheme A multiplies some rows by the plate sets, so the plain total in `rows` is of no
        // use to it and the rows are read one by one.
        sum = SumPrintingWithOpenFee();
    } else {
        if (f.CheYSopen.isTicked()) sum += boxNumber(f.TxtYSopen[StartupRow::Fee]);
        // An unticked cover fee shows 0.
        if (coverApart()) sum += boxNumber(f.TxtYSopenF[StartupRow::Fee]);
    }
    CostPanel& printing = m_panels.panel(CostCategory::Printing);
    // The panel keeps the unrounded sum and only the text is rounded to two places. SumQuotation
    // comes last, so that it finds the new printing sum in place.
    printing.setSum(sum);
    printing.showSum(num::plainText(num::roundHalfEven(sum, 2)));
    m_panels.SumQuotation();
}

double StartupFeeBoxes::SumPrintingWithOpenFee() const
{
    TarvexForm& f = m_panels.window().form();
    const PanelRows& rows = m_panels.panel(CostCategory::Printing).rows();
    double sum = 0.0;
    float printing = 0.0f;
    float cover = 0.0f;
    float inner = 0.0f;
    for (int i = 0; i < rows.D.size(); ++i) {
        const QString caption = rows.Che.at(i).caption();
        const double amount = amountNumber(rows.D.at(i));
        // The three named rows are set aside for multiplying, and the others are added as they
        // stand. Each is assigned, not added, so of two rows with the same caption the later one
        // would count.
        if (caption == kPrinting)
            printing = static_cast<float>(amount);
        else if (caption == kCoverPrinting)
            cover = static_cast<float>(amount);
        else if (caption == kInnerPrinting)
            inner = static_cast<float>(amount);
        else
            sum += amount;
    }
    const auto group = [](const NamedControls<StartupRow>& boxes, float rowsAmount) {
        // With a fee of 200, printing of 150 and 2 plate sets this gives (200 + 150) × 2 = 700;
        // another row of 80 makes the sum 780. A set count of 0 removes fee and printing alike.
        return (boxSingle(boxes[StartupRow::Fee]) + rowsAmount) * boxSingle(boxes[StartupRow::SetUps]);
    };
    if (!coverApart()) return sum + group(f.TxtYSopen, printing);
    return sum + (group(f.TxtYSopenF, cover) + group(f.TxtYSopen, inner));
}

// --- The fee boxes' handlers ----------------------------------------------------------------------

void StartupFeeBoxes::CheYSopen_Click()
{
    TarvexForm& f = m_panels.window().form();
    feeClicked(f.CheYSopen, f.TxtYSopen);
}

void StartupFeeBoxes::CheYSopenF_Click()
{
    TarvexForm& f = m_panels.window().form();
    feeClicked(f.CheYSopenF, f.TxtYSopenF);
}

void StartupFeeBoxes::feeClicked(FormControl& feeSwitch, NamedControls<StartupRow>& boxes)
{
    FormControl& fee = boxes[StartupRow::Fee];
    const bool ticked = feeSwitch.isTicked();
    // Unticking overwrites only the shown fee. The figure in KeptFee is untouched and comes back
    // with the next tick.
    fee.setText(ticked ? boxes[StartupRow::KeptFee].text() : QStringLiteral("0"));
    fee.setReadOnly(!ticked);
    m_panels.SetRowStates(QStringLiteral("BC"));
    m_panels.SetRowStates(QStringLiteral("YS"));
    const QString mode = ticked ? kAddMode : kRemoveMode;
    m_panels.totals().LogCancelledItem(feeSwitch.caption(), mode);
    // The record is built from the fee box, so the text has to be set before this line. A removal
    // needs only the caption.
    m_panels.UpdateQuoteItem(ticked ? feeRecord(feeSwitch) : feeKeyOf(feeSwitch.caption()), mode);
}

void StartupFeeBoxes::TxtYSopen_Change(int element)
{
    feeChanged(m_panels.window().form().CheYSopen, element);
}

void StartupFeeBoxes::TxtYSopenF_Change(int element)
{
    feeChanged(m_panels.window().form().CheYSopenF, element);
}

FormControl* StartupFeeBoxes::typedBox(const FormControl& feeSwitch, int element, QString*& lastTaken)
{
    // Other elements, KeptFee among them, have no accepted figure: the result is null and
    // lastTaken stays as the caller set it.
    if (element != int(StartupRow::Fee) && element != int(StartupRow::SetUps)) return nullptr;
    TarvexForm& f = m_panels.window().form();
    const bool cover = &feeSwitch == &f.CheYSopenF;
    const bool fee = element == int(StartupRow::Fee);
    lastTaken = fee ? (cover ? &m_acceptedCoverFee : &m_acceptedFee) : (cover ? &m_acceptedCoverSets : &m_acceptedSets);
    return &(cover ? f.TxtYSopenF : f.TxtYSopen)[fee ? StartupRow::Fee : StartupRow::SetUps];
}

void StartupFeeBoxes::feeChanged(FormControl& feeSwitch, int element)
{
    // Plate sets change the sum but are not part of the fee's record, so only an edit of a ticked
    // fee renews the record.
    const auto charge = [&] {
        showPrintingSum(m_rowsSum);
        // The record of a charged fee follows the fee, so that the printed line is the fee shown.
        if (element == int(StartupRow::Fee) && feeSwitch.isTicked())
            m_panels.UpdateQuoteItem(feeRecord(feeSwitch), kAddMode);
    };
    // A fee or its plate sets are refused as the amount of a "其它" row is (no clerk's figure, or
    // one that takes the sums beyond what money holds), and the box returns to the figure it
    // last took, which the sum and the record still hold, selected for the user to type over. A
    // figure half typed counts as 0 and is not one to return to.
    QString* lastTaken = nullptr;
    if (FormControl* box = typedBox(feeSwitch, element, lastTaken))
        m_panels.chargeTypedFigure(*box, *lastTaken, charge);
    else
        charge();
}

bool StartupFeeBoxes::TxtYSopen_LostFocus(int element)
{
    return feeLeft(m_panels.window().form().CheYSopen, element);
}

bool StartupFeeBoxes::TxtYSopenF_LostFocus(int element)
{
    return feeLeft(m_panels.window().form().CheYSopenF, element);
}

bool StartupFeeBoxes::feeLeft(const FormControl& feeSwitch, int element)
{
    QString* lastTaken = nullptr;
    FormControl* box = typedBox(feeSwitch, element, lastTaken);
    // The null test must come first, because lastTaken points to a figure only when typedBox has
    // found a box.
    return box != nullptr && inputChecks::LeaveTypedFigure(*box, m_panels.window().context().prompts(), *lastTaken);
}

} // namespace tarvex
