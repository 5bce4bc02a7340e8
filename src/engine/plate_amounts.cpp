#include "plate_amounts.h"

#include "form_reading.h"
#include "pricing/paper_sheets.h"

namespace tarvex::productCost {

namespace {

const QString kCm2 = QStringLiteral("cm2");

// Area of a texture or relief forme: the whole printing sheet, or the typed area of each piece.
float surfaceFormeArea(const QuoteForm& frm, const ProductJob& job)
{
    if (frm.StrComGy.text() == QStringLiteral("整版")) return num::roundSingle(double(job.SheetArea) * 10000.0, 0);
    return num::roundSingle(formText::valueOf(frm.StrComGy, QStringLiteral("局部面积")) * job.Ups, 0);
}

// A forme included in the finishing price costs nothing; otherwise it is priced by area with
// its minimum charge.
void priceForme(AmountContext& ctx, AmountResult& r, const QString& item, Opt includedInFinishing)
{
    if (ctx.options.isYes(includedInFinishing)) return;
    chargeWithMinimum(r, ctx.lookups.GetFormePrice(item));
}

void priceDieForme(AmountContext& ctx, AmountResult& r)
{
    const ProductJob& job = ctx.state.productJob;
    const QString productType = ctx.frm.StrComYStype.text();
    r.quantity = 1.0f;
    if (productType == QStringLiteral("礼品袋")) {
        // Gift bags keep their forme price in the bag table, by pieces per paper sheet; the
        // forme is charged whole, without the bag's minimum.
        r.unit = QStringLiteral("只");
        r.unitPrice = priceOrMissing(r, ctx.lookups.GetBagPrice(job.PiecesPerFullSheet, QStringLiteral("钢刀版")));
        return;
    }
    r.unit = QStringLiteral("块");
    r.unitPrice = priceOrMissing(r, ctx.lookups.GetDieFormePrice(printingSheetName(job), productType, job.Ups));
}

} // namespace

AmountResult PlateAmount(AmountContext& ctx, const QString& item)
{
    const QuoteForm& frm = ctx.frm;
    const ProductJob& job = ctx.state.productJob;
    AmountResult r;
    if (item == QStringLiteral("菲林片")) {
        r.quantity = num::toSingle(paperSheets::Ratio4(job.SheetKai, job.TotalColours));
        r.unit = QStringLiteral("P");
        r.unitPrice = priceOrMissing(r, ctx.lookups.GetFilmPrice());
    } else if (item == QStringLiteral("PS  版") || item == QStringLiteral("CTP版")) {
        // The row only stands for the plates; the check box decides which plate is priced.
        r.quantity = job.TotalColours;
        r.unit = QStringLiteral("块");
        r.unitPrice = priceOrMissing(r, ctx.lookups.GetPlatePrice(job.PressSize, frm.CheCTP.isTicked()));
    } else if (item == QStringLiteral("烫金版")) {
        r.quantity =
            num::roundSingle(formText::valueOf(frm.strTxtTJ[FoilRow::Area], QStringLiteral("烫金面积")) * job.Ups, 2);
        r.unit = kCm2;
        priceForme(ctx, r, item, Opt::FoilIncluded);
    } else if (item == QStringLiteral("压凸版")) {
        r.quantity = num::roundSingle(formText::valueOf(frm.strTxtYT, QStringLiteral("压凸面积")) * job.Ups, 0);
        r.unit = kCm2;
        priceForme(ctx, r, item, Opt::EmbossingFormeIncluded);
    } else if (item == QStringLiteral("压纹版")) {
        r.quantity = surfaceFormeArea(frm, job);
        r.unit = kCm2;
        priceForme(ctx, r, item, Opt::TextureFormeIncluded);
    } else if (item == QStringLiteral("浮雕版")) {
        r.quantity = surfaceFormeArea(frm, job);
        r.unit = kCm2;
        priceForme(ctx, r, item, Opt::ReliefFormeIncluded);
    } else if (item == QStringLiteral("钢刀版")) {
        priceDieForme(ctx, r);
    }
    return r;
}

} // namespace tarvex::productCost
