#include "print_finish_amounts.h"

#include "form_reading.h"
#include "job_record.h"
#include "platform/errors.h"
#include "platform/numeric.h"
#include "pricing/display_names.h"

#include <cmath>

namespace tarvex::productCost {

namespace {

using num::Money;

bool isStandardSheet(const ProductJob& job)
{
    return !isFixedSheetMode(job);
}

// Square metres of paper a process covers, from the area of the sheets at `places`: one
// paper sheet holds `SheetKai` printing sheets in standard mode, while a typed sheet is
// itself the paper sheet.
double coveredArea(const ProductJob& job, int places)
{
    double area = num::roundHalfEven(num::shownDecimal(job.SheetArea) * job.FullSheets, places);
    if (isStandardSheet(job)) area *= job.SheetKai;
    return area;
}

double printingSheets(const ProductJob& job)
{
    return num::shownDecimal(job.KiloSheets) * 1000.0;
}

// Impressions of one colour, in thousands; the spot and metallic colours are charged by
// their own rows, ordinary printing by what is left.
double kiloImpressionsPerColour(const ProductJob& job)
{
    return num::divide(num::shownDecimal(job.KiloColourImpressions), job.TotalColours);
}

// The start-up fee goes into the start-up group of the form, not into the row, which stays
// empty but for the mark of a missing price.
AmountResult startupFee(AmountContext& ctx)
{
    QuoteForm& frm = ctx.frm;
    ProductJob& job = ctx.state.productJob;
    const QString pressColours = frm.StrComYJ[JobCombo::PressColours].text();

    AmountResult r;
    const std::optional<StartupFee> found =
        ctx.lookups.GetStartupFee(pressColours, frm.StrComYJ[JobCombo::PressSize].text());
    const float fee = num::toSingle(priceOrMissing(r, found).toDouble());
    job.IncludedImpressions = found ? found->includedImpressions : 0.0f;
    const qint16 coloursPerSetUp = num::strictInt16(displayNames::ColourClassMap(pressColours, false));
    const double setUps = num::divide(job.TotalColours, coloursPerSetUp);

    frm.TxtYSopen[StartupRow::SetUps].setText(num::plainText(setUps));
    frm.TxtYSopen[StartupRow::Fee].setText(num::plainText(fee));
    frm.TxtYSopen[StartupRow::KeptFee].setText(num::plainText(fee));

    // The job measured in the unit its threshold is counted in; scheme C always counts
    // thousands of printing sheets.
    const QString scheme = ctx.options[Opt::PrintScheme];
    const QString unit = ctx.options[Opt::StartupUnit];
    double jobSize = 0.0;
    if (scheme == QStringLiteral("C") || unit == QStringLiteral("QyZ")) {
        jobSize = job.KiloSheets;
    } else if (unit == QStringLiteral("QsY")) {
        jobSize = job.KiloColourImpressions;
    } else if (unit == QStringLiteral("Seet")) {
        const qint32 fullSheets =
            isFixedSheetMode(job) ? FullSheetEquivalent(job.PaperSize, job.FullSheets) : job.FullSheets;
        jobSize = fullSheets / 500.0;
    }

    frm.CheYSopen.setEnabled(true);
    if (scheme == QStringLiteral("C") && jobSize > job.IncludedImpressions) {
        // Under scheme C a job beyond the threshold pays for its impressions, not for the set-up.
        frm.TxtYSopen[StartupRow::Fee].setText(QStringLiteral("0"));
        frm.CheYSopen.setValue(0);
        frm.CheYSopen.setEnabled(false);
    } else {
        frm.CheYSopen.setValue(1);
    }
    return r;
}

// The printing price of the job. A job without colours is priced as two, and counts as two
// from here on, as the price list has it: the plate rows after this one read the count.
std::optional<Money> printPrice(AmountContext& ctx, ProductJob& job)
{
    if (job.TotalColours == 0) job.TotalColours = 2;
    return ctx.lookups.GetPrintPrice(job.PaperKind, job.PaperGsm, job.TotalColours, job.PressSize);
}

AmountResult printing(AmountContext& ctx)
{
    ProductJob& job = ctx.state.productJob;
    AmountResult r;
    if (ctx.options[Opt::PrintScheme] == QStringLiteral("A")) {
        // Scheme A: the start-up fee covers the first impressions, only the rest is charged.
        const float beyond = job.KiloColourImpressions - job.IncludedImpressions;
        if (beyond > 0.0f) {
            r.quantity = beyond;
            r.unit = QStringLiteral("千印次(超)");
            r.unitPrice = priceOrMissing(r, printPrice(ctx, job));
        } else {
            r.quantity = std::fabs(beyond);
            r.unit = QStringLiteral("按开机费算");
        }
        return r;
    }
    const double perColour = kiloImpressionsPerColour(job);
    r.quantity = num::roundSingle(num::shownDecimal(job.KiloColourImpressions) - job.SpotColours * perColour, 2);
    r.unit = QStringLiteral("千色印");
    r.unitPrice = priceOrMissing(r, printPrice(ctx, job));
    return r;
}

AmountResult spotColours(AmountContext& ctx)
{
    ProductJob& job = ctx.state.productJob;
    AmountResult r;
    r.quantity = num::roundSingle(job.SpotColours * kiloImpressionsPerColour(job), 2);
    r.unit = QStringLiteral("千色印");
    r.unitPrice =
        priceOrMissing(r, ctx.lookups.GetSpotPrintPrice(job.PressSize, ctx.frm.LabZs[Coverage::Product].caption()));
    return r;
}

AmountResult cutting(AmountContext& ctx)
{
    const ProductJob& job = ctx.state.productJob;
    // Corrugated backing is cut by the board maker.
    const qint32 sheets = job.BackingKind == QStringLiteral("瓦楞纸")
                              ? job.FullSheets
                              : num::toInt32(double(job.FullSheets) + job.BackingSheets);
    AmountResult r;
    r.quantity = num::roundSingle(sheets / 500.0, 2);
    r.unit = QStringLiteral("令");
    chargeWithMinimum(r, ctx.lookups.GetCutPriceSheet(job.PaperGsm, job.SheetKai));
    if (ctx.options.isYes(Opt::CuttingFree)) r.unitPrice = Money();
    return r;
}

AmountResult trimming(AmountContext& ctx)
{
    const ProductJob& job = ctx.state.productJob;
    AmountResult r;
    r.quantity = num::roundSingle(printingSheets(job) / 500.0, 2);
    r.unit = QStringLiteral("印张令");
    chargeWithMinimum(r, ctx.lookups.GetCutPricePiece(job.PaperGsm, job.Ups));
    return r;
}

AmountResult lamination(AmountContext& ctx)
{
    const ProductJob& job = ctx.state.productJob;
    const QString filmKind = ctx.frm.StrComCL[Material::Film].text();
    const float thickness =
        num::toSingle(formText::valueOf(ctx.frm.strTxtFM[FilmRow::Thickness], QStringLiteral("覆膜规格")));
    const QString sheetName = printingSheetName(job);
    const bool twoSides = ctx.frm.CheTwoFlim.value() == 1;

    AmountResult r;
    PriceTable table = PriceTable::PerArea;
    if (ctx.options.isNo(Opt::LaminationPerArea)) {
        double sheets = num::roundHalfEven(printingSheets(job), 0);
        if (twoSides) sheets *= 2;
        r.quantity = num::toSingle(sheets);
        r.unit = QStringLiteral("张");
        table = PriceTable::BySheetSize;
    } else {
        double area = coveredArea(job, 1);
        if (twoSides) area *= 2;
        r.quantity = num::roundSingle(area, 0);
        r.unit = QStringLiteral("平米");
    }
    r.unitPrice = priceOrMissing(r, ctx.lookups.GetLaminatePrice(filmKind, sheetName, thickness, table));
    return r;
}

AmountResult mounting(AmountContext& ctx)
{
    const ProductJob& job = ctx.state.productJob;
    float area = num::toSingle(double(job.SheetArea) * job.FullSheets);
    if (isStandardSheet(job)) area = num::toSingle(double(area) * job.SheetKai);
    AmountResult r;
    r.quantity = num::roundSingle(num::shownDecimal(area), 0);
    r.unit = QStringLiteral("平米");
    r.unitPrice = priceOrMissing(r, ctx.lookups.GetBackingPrice(job.BackingKind));
    return r;
}

AmountResult varnishing(AmountContext& ctx, const QString& item)
{
    const ProductJob& job = ctx.state.productJob;
    const bool spotUv = item == QStringLiteral("局部UV");

    // Spot UV over more than 15 % of the sheet costs more; the typed area is per product.
    float spotArea = 0.0f;
    bool largeSpotArea = false;
    if (spotUv) {
        const float typed = num::toSingle(formText::valueOf(ctx.frm.StrComGy, QStringLiteral("局部UV面积")));
        spotArea = num::toSingle(double(typed) * job.Ups / 10000.0);
        const float fifteenPercent = num::toSingle(double(job.SheetArea) * 0.15);
        largeSpotArea = fifteenPercent < spotArea;
    }

    AmountResult r;
    if (ctx.options.isYes(Opt::VarnishPerArea)) {
        double area = spotUv ? num::shownDecimal(spotArea) * job.FullSheets
                             : num::roundHalfEven(num::shownDecimal(job.SheetArea) * job.FullSheets, 0);
        if (isStandardSheet(job)) area *= job.SheetKai;
        r.quantity = num::roundSingle(area, 0);
        r.unit = QStringLiteral("平米");
        chargeWithMinimum(r, ctx.lookups.GetVarnishPrice(item, largeSpotArea, QString()));
    } else {
        // Priced per printing sheet of its size, where the table's rows already carry the minimum.
        const QString sheetName = printingSheetName(job);
        r.quantity = num::roundSingle(printingSheets(job), 0);
        r.unit = QStringLiteral("印张");
        r.unitPrice = priceOrMissing(r, ctx.lookups.GetVarnishPrice(item, largeSpotArea, sheetName));
    }
    return r;
}

AmountResult foilOrEmbossing(AmountContext& ctx, const QString& item)
{
    const ProductJob& job = ctx.state.productJob;
    AmountResult r;
    PriceTable table = PriceTable::PerArea;
    if (ctx.options.isYes(Opt::FoilPerArea)) {
        const bool foil = item == QStringLiteral("烫金");
        const float areaPerPiece =
            num::toSingle(foil ? formText::valueOf(ctx.frm.strTxtTJ[FoilRow::Area], QStringLiteral("烫金面积"))
                               : formText::areaIn(ctx.frm.strTxtYT, QStringLiteral("压凸面积")));
        r.quantity = num::roundSingle(num::shownDecimal(areaPerPiece) / 10000.0 * job.PrintQuantity, 2);
        r.unit = QStringLiteral("平米");
    } else {
        table = PriceTable::BySheetSize;
        r.quantity = job.KiloSheets;
        r.unit = QStringLiteral("千印张");
    }
    chargeWithMinimum(r, ctx.lookups.GetFoilPrice(item, table, job.SheetKai));
    return r;
}

AmountResult texture(AmountContext& ctx, const QString& item)
{
    const ProductJob& job = ctx.state.productJob;
    // A typed partial area only chooses the partial price; the sheets are charged whole.
    const bool wholeSheet = ctx.frm.StrComGy.text() == QStringLiteral("整版");
    AmountResult r;
    qint16 division = 0;
    if (ctx.options.isYes(Opt::TexturePerArea)) {
        r.quantity = num::roundSingle(coveredArea(job, 1), 0);
        r.unit = QStringLiteral("平米");
    } else {
        division = printingSheetDivision(job);
        r.quantity = num::toSingle(printingSheets(job));
        r.unit = QStringLiteral("印张");
    }
    chargeWithMinimum(r, ctx.lookups.GetTexturePrice(item, wholeSheet, division));
    return r;
}

AmountResult boxGluing(AmountContext& ctx)
{
    const ProductJob& job = ctx.state.productJob;
    AmountResult r;
    r.quantity = num::roundSingle(job.PrintQuantity / 10000.0, 1);
    r.unit = QStringLiteral("万个");
    const QString method = ctx.options.isYes(Opt::MachineGluing) ? QStringLiteral("机粘") : QStringLiteral("手粘");
    r.unitPrice = priceOrMissing(r, ctx.lookups.GetGluePrice(job.PiecesPerFullSheet, method));
    return r;
}

AmountResult bagMaking(AmountContext& ctx)
{
    const ProductJob& job = ctx.state.productJob;
    AmountResult r;
    r.quantity = num::toSingle(job.PrintQuantity);
    r.unit = QStringLiteral("个");
    // Bags are charged per bag; the table's minimum is not applied here.
    r.unitPrice = priceOrMissing(r, ctx.lookups.GetBagPrice(job.PiecesPerFullSheet, QString()));
    return r;
}

AmountResult dieCutting(AmountContext& ctx)
{
    const ProductJob& job = ctx.state.productJob;
    const qint16 division = printingSheetDivision(job);
    AmountResult r;
    r.quantity = job.KiloSheets;
    r.unit = QStringLiteral("千印张");
    r.unitPrice = priceOrMissing(r, ctx.lookups.GetDieCutPrice(job.PaperKind, division, job.PaperGsm));
    return r;
}

} // namespace

AmountResult PrintAndFinishAmount(AmountContext& ctx, const QString& item)
{
    // The paper may have been changed in the window since the job was read.
    ctx.state.productJob.PaperKind = ctx.frm.StrComCL[Material::Paper].text();

    if (item == QStringLiteral("开机费") || item == QStringLiteral("印刷开机费")) return startupFee(ctx);
    if (item == QStringLiteral("印刷")) return printing(ctx);
    if (item == QStringLiteral("专色印") || item == QStringLiteral("金银墨印")) return spotColours(ctx);
    if (item == QStringLiteral("开料")) return cutting(ctx);
    if (item == QStringLiteral("切成品")) return trimming(ctx);
    if (item == QStringLiteral("覆膜")) return lamination(ctx);
    if (item == QStringLiteral("裱背纸")) return mounting(ctx);
    if (costRows::isVarnishItem(item)) return varnishing(ctx, item);
    if (item == QStringLiteral("烫金") || item == QStringLiteral("压凸")) return foilOrEmbossing(ctx, item);
    if (item == QStringLiteral("压纹") || item == QStringLiteral("浮雕")) return texture(ctx, item);
    if (item == QStringLiteral("粘盒")) return boxGluing(ctx);
    if (item == QStringLiteral("粘礼品袋")) return bagMaking(ctx);
    if (item == QStringLiteral("模切")) return dieCutting(ctx);
    return {};
}

} // namespace tarvex::productCost
