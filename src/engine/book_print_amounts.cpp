/*
 * Works out the press-side rows of a book: start-up fees, impressions, spot colours and paper
 * cutting. BookPrintAmount picks a helper by item name, and the helpers read the job record, the
 * form and, for the extra plate, its hand-over text. BookStartupFees also writes to the form and
 * stores in the job record the impressions each fee includes. Scheme A's printing rows subtract
 * those figures, so the start-up fees have to be worked out before them. Run lengths and
 * impressions are in thousands throughout.
 */
#include "book_amounts.h"

#include "book_job_record.h"
#include "form_reading.h"
#include "hand_over_text.h"
#include "platform/errors.h"
#include "pricing/display_names.h"

#include <cmath>

namespace tarvex::bookCost {

namespace {

using handOverText::ExtraPlateField;
using num::Money;

constexpr BookJobPart kFirst = BookJobPart::CoverOrBook;
constexpr BookJobPart kInner = BookJobPart::Inner;
constexpr BookJobPart kExtra = BookJobPart::ExtraPlate;

const QString kKiloImpressions = QStringLiteral("千色印");

// Parses the text afresh on each call and throws when it is missing, so it is called only for rows
// of the extra plate.
handOverText::ExtraPlateResult extraPlate(const AmountContext& ctx)
{
    return handOverText::ExtraPlateResult::required(ctx.state.bookHandOver.BookExtraPlateResult,
                                                    handOverText::kExtraPlateResult);
}

// The colour class number of a press ("四色机" gives 4); a press without colours chosen stops.
qint16 colourClassOf(const FormControl& pressColours)
{
    const QString number = displayNames::ColourClassMap(pressColours.text(), false);
    // An empty number means the chosen text maps to no colour class. Stopping here also keeps
    // plateSets from dividing by a class that is not there.
    if (number.isEmpty())
        throw OperationError(OperationError::Kind::Input, QStringLiteral("请在界面左侧选择印机色数。"));
    return num::strictInt16(number);
}

// The colour count of a colours box: its front side ("4/1" prints four colours), read as every
// count of the job is, so that "10/1" is never priced as 1.
qint16 coloursIn(const FormControl& box, const QString& what)
{
    const std::optional<double> front = formText::countOf(box.text().section(u'/', 0, 0));
    // refuseText must not return, since `front` is dereferenced on the next line.
    if (!front) formText::refuseText(box, what);
    return num::toInt16(*front);
}

// A start-up fee and the impressions it includes; the result is marked when the fee is missing.
float startupFee(AmountContext& ctx, AmountResult& r, const FormControl& pressColours, const FormControl& pressSize,
                 float& includedImpressions)
{
    const std::optional<StartupFee> found = ctx.lookups.GetStartupFee(pressColours.text(), pressSize.text());
    // With no fee found the included impressions are 0. Scheme A then charges the whole run as
    // excess, and scheme C drops the fee for any part that prints at all.
    includedImpressions = found ? found->includedImpressions : 0.0f;
    return num::toSingle(costRows::priceOrMissing(r, found).toDouble());
}

// Plates divided by the colours the press prints in one pass: 8 plates on a four-colour press make
// 2 sets. Throws when the press has no colour class.
QString plateSets(qint16 plates, const FormControl& pressColours)
{
    return num::plainText(num::divide(plates, colourClassOf(pressColours)));
}

// Fills both fee boxes and switches the fee on, undoing what an earlier scheme C calculation may
// have cleared. It has to run before dropFeeBeyondStartPoint, which would otherwise be
// overwritten.
void showFee(FormControl& feeSwitch, NamedControls<StartupRow>& boxes, float fee)
{
    boxes[StartupRow::Fee].setText(num::plainText(fee));
    boxes[StartupRow::KeptFee].setText(num::plainText(fee));
    feeSwitch.setEnabled(true);
    feeSwitch.setValue(1);
}

// Under scheme C a part printed beyond the start point pays its impressions, not the set-up.
void dropFeeBeyondStartPoint(FormControl& feeSwitch, NamedControls<StartupRow>& boxes, float kiloSheets,
                             float includedImpressions)
{
    // Exactly at the start point the fee still stands: with 5 thousand included, 5 thousand sheets
    // keep it and 5.2 thousand lose it. Only the Fee box is zeroed below; KeptFee still holds the
    // amount.
    if (kiloSheets <= includedImpressions) return;
    boxes[StartupRow::Fee].setText(QStringLiteral("0"));
    feeSwitch.setValue(0);
    feeSwitch.setEnabled(false);
}

// The quantity must already be in the given unit, as it is passed on unchanged. Paper, weight,
// colours and sheet division only select the price, and a price not found marks the row.
AmountResult printed(AmountContext& ctx, float quantity, const QString& unit, const QString& paperKind, qint16 gsm,
                     qint16 colours, qint16 division)
{
    AmountResult r;
    r.quantity = quantity;
    r.unit = unit;
    r.unitPrice = costRows::priceOrMissing(r, ctx.lookups.GetPrintPrice(paperKind, gsm, colours, division));
    return r;
}

// Scheme A charges only the impressions beyond what the start-up fee includes; a run within
// them is covered by the fee.
AmountResult beyondStartPoint(AmountContext& ctx, float excess, float coveredQuantity, BookJobPart part, qint16 colours,
                              qint16 division)
{
    const BookJob& job = ctx.state.bookJob;
    // An excess of exactly 0 counts as covered. The covered row gets a quantity and a unit but no
    // price lookup, so it can never be marked as missing a price.
    if (excess > 0.0f)
        return printed(ctx, excess, QStringLiteral("千印次(超)"), job.PaperKind[part], job.PaperGsm[part], colours,
                       division);
    AmountResult r;
    r.quantity = coveredQuantity;
    r.unit = QStringLiteral("按开机费算");
    return r;
}

AmountResult coverOrBookPrinting(AmountContext& ctx, bool mixed, const QString& workAndTurn)
{
    const BookJob& job = ctx.state.bookJob;
    // A cover printed apart has its own press, chosen on the form; the job record's press size
    // belongs to the inner pages or the whole book.
    const qint16 press = mixed ? job.PressSize : formText::pressSizeOf(ctx.frm.StrComYJ[JobCombo::CoverPressSize]);
    const qint16 colours = coloursIn(ctx.frm.strTxtYS[JobRow::FrontColours], QStringLiteral("封面色数"));
    const double spot = num::shownDecimal(job.KiloSpotImpressions[kFirst]);
    if (ctx.options[Opt::PrintScheme] == QStringLiteral("A")) {
        float excess = 0.0f;
        if (mixed) {
            // Imposed together, the extra plate's spot impressions come off this run too, as there
            // is no inner row to carry them. For example, a run of 5000 without spot colours and
            // with 3 thousand included leaves an excess of 2.
            excess = num::toSingle(job.PrintRun / 1000.0 - spot - num::shownDecimal(job.KiloSpotImpressions[kExtra]) -
                                   num::shownDecimal(job.IncludedImpressions));
        } else {
            double run = job.PrintRun / 1000.0 - spot;
            // Work-and-turn halves the run before the included impressions come off: 5000 copies
            // count as 2.5 thousand, and with 3 thousand included the excess is -0.5, which the
            // fee covers.
            if (workAndTurn == QStringLiteral("yes")) run /= 2.0;
            excess = num::toSingle(run - num::shownDecimal(job.CoverIncludedImpressions));
        }
        // When the fee covers the run, the row shows how far the run stays below the start point,
        // 0.5 in the case above, hence the absolute value.
        return beyondStartPoint(ctx, excess, std::fabs(excess), kFirst, colours, press);
    }
    // The extra plate's impressions are not in the first part's figures, so neither are its
    // spot colours taken from them.
    const float quantity = num::roundSingle(num::shownDecimal(job.KiloColourImpressions[kFirst]) - spot, 2);
    return printed(ctx, quantity, kKiloImpressions, job.PaperKind[kFirst], job.PaperGsm[kFirst], colours, press);
}

// Inner pages of a book whose cover is printed apart. Under scheme A the extra plate's spot
// impressions are taken off here, and not from the cover's run.
AmountResult innerPrinting(AmountContext& ctx)
{
    const BookJob& job = ctx.state.bookJob;
    const qint16 colours = coloursIn(ctx.frm.strTxtNx[InnerRow::Colours], QStringLiteral("内页色数"));
    const double spot = num::shownDecimal(job.KiloSpotImpressions[kInner]);
    if (ctx.options[Opt::PrintScheme] == QStringLiteral("A")) {
        const float excess =
            num::toSingle(job.PrintRun / 1000.0 - spot - num::shownDecimal(job.KiloSpotImpressions[kExtra]) -
                          num::shownDecimal(job.IncludedImpressions));
        // A covered run shows a flat quantity of 1, unlike the cover row, which shows the distance
        // to the start point.
        return beyondStartPoint(ctx, excess, 1.0f, kInner, colours, job.PressSize);
    }
    // Not rounded, whereas the cover's quantity is rounded to two decimals.
    const float quantity = num::toSingle(num::shownDecimal(job.KiloColourImpressions[kInner]) - spot);
    return printed(ctx, quantity, kKiloImpressions, job.PaperKind[kInner], job.PaperGsm[kInner], colours,
                   job.PressSize);
}

AmountResult extraPlatePrinting(AmountContext& ctx, bool mixed)
{
    const BookJob& job = ctx.state.bookJob;
    const handOverText::ExtraPlateResult extra = extraPlate(ctx);
    const qint16 division = num::toInt16(extra.value(ExtraPlateField::Division));
    const qint16 colours = num::toInt16(extra.value(ExtraPlateField::Colours));
    // On the inner pages' paper, which is the only paper of a book imposed together.
    const BookJobPart paper = mixed ? kFirst : kInner;
    const float spoilage = mixed ? job.CoverSpoilage : job.InnerSpoilage;
    // Spoilage is a fraction added to the colour impressions before the spot impressions come off:
    // 10 thousand with 0.05 spoilage and 1 thousand spot gives 10 x 1.05 - 1 = 9.5.
    const float quantity =
        num::toSingle(extra.value(ExtraPlateField::KiloColourImpressions) * (1.0 + num::shownDecimal(spoilage)) -
                      num::shownDecimal(job.KiloSpotImpressions[kExtra]));
    // The division goes into the unit text as well, so a plate on a quarter sheet reads "千色印(4开)"
    // and can be told from rows priced for the main press.
    return printed(ctx, quantity, QStringLiteral("千色印(%1开)").arg(division), job.PaperKind[paper],
                   job.PaperGsm[paper], colours, division);
}

AmountResult spotColours(AmountContext& ctx, float quantity, qint16 division, const QString& coverage)
{
    AmountResult r;
    r.quantity = quantity;
    r.unit = kKiloImpressions;
    r.unitPrice = costRows::priceOrMissing(r, ctx.lookups.GetSpotPrintPrice(division, coverage));
    return r;
}

// The spot-colour row of a part this imposition does not have.
AmountResult noSpotColours()
{
    // Returns before any price lookup, so a row that does not apply is not reported as lacking a
    // price.
    AmountResult r;
    r.unit = kKiloImpressions;
    return r;
}

AmountResult spotRow(AmountContext& ctx, const QString& item, bool mixed)
{
    const QuoteForm& frm = ctx.frm;
    const BookJob& job = ctx.state.bookJob;
    // The coverage that selects the spot price is taken from the captions of two labels on the
    // form, so changing a caption changes the price looked up.
    const QString bookCoverage = frm.LabZs[Coverage::Product].caption();
    const QString innerCoverage = frm.LabZs[Coverage::InnerPages].caption();
    if (item == QStringLiteral("专色印"))
        return mixed ? spotColours(ctx, job.KiloSpotImpressions[kFirst], job.PressSize, bookCoverage) : noSpotColours();
    if (item == QStringLiteral("封面专色"))
        return mixed ? noSpotColours()
                     : spotColours(ctx, job.KiloSpotImpressions[kFirst],
                                   formText::pressSizeOf(frm.StrComYJ[JobCombo::CoverPressSize]), bookCoverage);
    if (item == QStringLiteral("内芯专色"))
        return mixed ? noSpotColours()
                     : spotColours(ctx, job.KiloSpotImpressions[kInner], job.PressSize, innerCoverage);
    if (item == QStringLiteral("另版专色")) {
        // The extra plate carries inner pages: their coverage, which is the whole book's when
        // imposed together.
        const qint16 division = num::toInt16(extraPlate(ctx).value(ExtraPlateField::Division));
        return spotColours(ctx, job.KiloSpotImpressions[kExtra], division, mixed ? bookCoverage : innerCoverage);
    }
    return noSpotColours(); // "金银墨印"
}

AmountResult cutting(AmountContext& ctx, const QString& item, bool mixed)
{
    const BookJob& job = ctx.state.bookJob;
    // Imposed together, every cutting row uses the first part's sheets; apart, only "封面开料" does,
    // and the rest cut the inner pages' paper.
    const BookJobPart part = mixed || item == QStringLiteral("封面开料") ? kFirst : kInner;
    AmountResult r;
    // A ream is 500 full sheets, so 1250 sheets are charged as 2.5 reams.
    r.quantity = num::roundSingle(job.FullSheets[part] / 500.0, 2);
    r.unit = QStringLiteral("令");
    costRows::chargeWithMinimum(r, ctx.lookups.GetCutPriceSheet(job.PaperGsm[part], job.SheetKai[part]));
    return r;
}

} // namespace

// Looks up the fees, stores the included impressions in the job record, and then sets the
// captions, plate sets, fees and switches on the form. Calling it again overwrites what the user
// may have changed in those boxes. For a book imposed together `results.cover` keeps its default
// value and the cover's fee and switch are left alone.
StartupFeeResults BookStartupFees(AmountContext& ctx, const QString& impositionKind)
{
    QuoteForm& frm = ctx.frm;
    BookJob& job = ctx.state.bookJob;
    const bool mixed = isMixed(impositionKind);
    FormControl& pressColours = frm.StrComYJ[JobCombo::PressColours];
    FormControl& coverColours = frm.StrComYJ[JobCombo::CoverPressColours];

    StartupFeeResults results;
    // The caption for a book imposed together is set first and replaced below when the cover is
    // apart, so nothing stays from an earlier calculation of the other kind.
    frm.CheYSopen.setCaption(QStringLiteral("印刷开机费"));
    // The last argument is an output: the job record's included impressions are written here.
    const float fee =
        startupFee(ctx, results.main, pressColours, frm.StrComYJ[JobCombo::PressSize], job.IncludedImpressions);
    float coverFee = 0.0f;
    if (mixed) {
        frm.TxtYSopen[StartupRow::SetUps].setText(plateSets(job.Plates[kFirst], pressColours));
    } else {
        frm.CheYSopen.setCaption(QStringLiteral("内页开机费"));
        frm.CheYSopenF.setCaption(QStringLiteral("封面开机费"));
        coverFee = startupFee(ctx, results.cover, coverColours, frm.StrComYJ[JobCombo::CoverPressSize],
                              job.CoverIncludedImpressions);
        frm.TxtYSopen[StartupRow::SetUps].setText(plateSets(job.Plates[kInner], pressColours));
        frm.TxtYSopenF[StartupRow::SetUps].setText(plateSets(job.Plates[kFirst], coverColours));
    }

    // Schemes B and C do not multiply the fee by the plate sets.
    const QString scheme = ctx.options[Opt::PrintScheme];
    // Any scheme other than B and C, an empty setting included, multiplies by the plate sets.
    const bool setsCount = scheme != QStringLiteral("B") && scheme != QStringLiteral("C");
    for (FormControl* label : {&frm.Label10[StartupGroup::Product], &frm.Label10[StartupGroup::Cover]})
        label->setEnabled(setsCount);
    for (FormControl* sets : {&frm.TxtYSopen[StartupRow::SetUps], &frm.TxtYSopenF[StartupRow::SetUps]}) {
        // The computed sets are overwritten with 0 before the box is disabled, so this loop has to
        // follow the setText calls above.
        if (!setsCount) sets->setText(QStringLiteral("0"));
        sets->setEnabled(setsCount);
    }

    showFee(frm.CheYSopen, frm.TxtYSopen, fee);
    if (!mixed) showFee(frm.CheYSopenF, frm.TxtYSopenF, coverFee);
    // Comes after showFee, which switches both fees on. Each part is judged by its own sheets and
    // start point, so the cover can lose its fee while the inner pages keep theirs.
    if (scheme == QStringLiteral("C")) {
        if (!mixed)
            dropFeeBeyondStartPoint(frm.CheYSopenF, frm.TxtYSopenF, job.KiloSheets[kFirst],
                                    job.CoverIncludedImpressions);
        dropFeeBeyondStartPoint(frm.CheYSopen, frm.TxtYSopen, job.KiloSheets[mixed ? kFirst : kInner],
                                job.IncludedImpressions);
    }
    return results;
}

AmountResult BookPrintAmount(AmountContext& ctx, const QString& item, const QString& impositionKind,
                             const QString& workAndTurn)
{
    const bool mixed = isMixed(impositionKind);
    // The call is made for its effect on the form and the job record. The fees themselves stay in
    // the form's boxes, and this row only reports whether either price was missing.
    if (item == QStringLiteral("开机费") || item == costRows::kStartupFeeItem) {
        const StartupFeeResults fees = BookStartupFees(ctx, impositionKind);
        AmountResult r;
        r.priceMissing = fees.main.priceMissing || fees.cover.priceMissing;
        return r;
    }
    if (item == QStringLiteral("印刷") || item == QStringLiteral("封面印刷"))
        return coverOrBookPrinting(ctx, mixed, workAndTurn);
    if (item == QStringLiteral("内芯印刷")) return innerPrinting(ctx);
    if (item == QStringLiteral("另版印刷")) return extraPlatePrinting(ctx, mixed);
    if (item == QStringLiteral("专色印") || item == QStringLiteral("封面专色") || item == QStringLiteral("内芯专色") ||
        item == QStringLiteral("另版专色") || item == QStringLiteral("金银墨印"))
        return spotRow(ctx, item, mixed);
    if (item == QStringLiteral("开料") || item == QStringLiteral("封面开料") || item == QStringLiteral("内芯开料"))
        return cutting(ctx, item, mixed);
    return {};
}

} // namespace tarvex::bookCost
