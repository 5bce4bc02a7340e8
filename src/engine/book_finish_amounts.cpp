/*
 * Prices one finishing or binding row of a book from the book job, the form and the price tables.
 * BookFinishAmount takes the cover prefix off the item and picks a helper by the name; the helper
 * sets quantity and unit and then looks up the unit price. Most of the arithmetic turns on
 * `mixed`: a cover imposed with the inner pages is counted by copies of its spread, a cover apart
 * by its own printing sheets. Options decide whether film, varnish and texture are charged by area
 * or by size.
 */
#include "book_amounts.h"

#include "book_job_record.h"
#include "form_reading.h"
#include "job_record.h"

namespace tarvex::bookCost {

namespace {

// This slot holds the cover when it is imposed apart and the whole book when mixed, so a figure
// read through it changes meaning with `mixed`.
constexpr BookJobPart kFirst = BookJobPart::CoverOrBook;
constexpr BookJobPart kInner = BookJobPart::Inner;

// All finishing but the binding is the cover's; an item names the cover in front when the
// cover is imposed apart, and is priced under its plain name.
QString withoutCoverPrefix(const QString& item)
{
    return item.startsWith(QStringLiteral("封面")) ? item.mid(2) : item;
}

// The division of one cover spread, front and back: half the book's.
qint16 coverDivision(const BookJob& job)
{
    // A spread is two pages side by side, so a 16开 book has an 8开 cover spread.
    return num::toInt16(job.ProductKai / 2.0);
}

// Copies with the spoilage of the cover's paper.
double spoiledCopies(const BookJob& job)
{
    // The spoilage is a fraction: 0.05 on a run of 1000 gives 1050.
    return (1.0 + num::shownDecimal(job.CoverSpoilage)) * job.PrintRun;
}

double coverPrintingSheets(const BookJob& job)
{
    // The job keeps sheets in thousands, so 2.5 stands for 2500 sheets.
    return num::shownDecimal(job.KiloSheets[kFirst]) * 1000.0;
}

AmountResult lamination(AmountContext& ctx, bool mixed)
{
    const QuoteForm& frm = ctx.frm;
    const BookJob& job = ctx.state.bookJob;
    // Read before the basis is chosen, so a thickness that is not a number stops the row under
    // either basis.
    const float thickness =
        num::toSingle(formText::valueOf(frm.strTxtFM[FilmRow::Thickness], QStringLiteral("覆膜规格")));
    const bool twoSides = frm.CheTwoFlim.value() == 1;

    AmountResult r;
    QString size;
    PriceTable table = PriceTable::PerArea;
    // Area pricing holds unless the option is an explicit no; varnish and texture below need an
    // explicit yes.
    if (!ctx.options.isNo(Opt::LaminationPerArea)) {
        // Mixed, a spread of 0.13 m2 for 1000 copies at 0.05 spoilage makes 136.5 m2. Apart, the
        // full sheets are multiplied by the printing sheets in each and by the area of one: 500 *
        // 4 * 0.21 gives 420 m2.
        double area =
            mixed ? num::shownDecimal(job.CoverSpreadArea) * job.PrintRun * (1.0 + num::shownDecimal(job.CoverSpoilage))
                  : job.SheetKai[kFirst] * num::shownDecimal(job.SheetArea[kFirst]) * job.FullSheets[kFirst];
        area = num::roundHalfEven(area, 1);
        // Doubling follows the first rounding, so 136.54 becomes 136.5 and then 273, not 273.1.
        // Swapping the steps would change quoted quantities.
        if (twoSides) area = num::roundHalfEven(area * 2.0, 1);
        r.quantity = num::toSingle(area);
        r.unit = QStringLiteral("平米");
    } else {
        table = PriceTable::BySheetSize;
        double sheets = 0.0;
        if (mixed) {
            sheets = num::roundHalfEven(spoiledCopies(job), 1);
            size = BookSheetLabel(job.PaperSize[kFirst], coverDivision(job));
        } else {
            sheets = num::roundHalfEven(coverPrintingSheets(job), 0);
            size = BookSheetLabel(job.PaperSize[kFirst], job.SheetKai[kFirst]);
        }
        // The second side doubles the sheets charged, while the size label and its table row stay
        // those of one sheet.
        if (twoSides) sheets *= 2.0;
        r.quantity = num::toSingle(sheets);
        r.unit = QStringLiteral("张");
    }
    r.unitPrice = costRows::priceOrMissing(
        r, ctx.lookups.GetLaminatePrice(frm.StrComCL[Material::Film].text(), size, thickness, table));
    return r;
}

AmountResult foilOrEmbossing(AmountContext& ctx, const QString& name, bool mixed)
{
    const BookJob& job = ctx.state.bookJob;
    AmountResult r;
    // Mixed, the bare run counts, so 5000 copies make 5 thousand; die-cutting below adds the
    // spoilage to its copies.
    r.quantity = mixed ? num::toSingle(job.PrintRun / 1000.0) : job.KiloSheets[kFirst];
    r.unit = QStringLiteral("千印张");
    const qint16 division = mixed ? coverDivision(job) : job.SheetKai[kFirst];
    costRows::chargeWithMinimum(r, ctx.lookups.GetFoilPrice(name, PriceTable::BySheetSize, division));
    return r;
}

AmountResult varnishing(AmountContext& ctx, const QString& finish, bool mixed)
{
    const BookJob& job = ctx.state.bookJob;
    const bool spotUv = finish == QStringLiteral("局部UV");

    // Spot UV over more than 15 % of the cover spread costs more; the typed area is one cover's.
    float spotArea = 0.0f;
    bool largeSpotArea = false;
    // The box is read as a number for spot UV alone, because for texture the same box may hold the
    // word "整版".
    if (spotUv) {
        // Dividing by 10000 turns cm2 into m2. With a spread of 0.125 m2 the limit is 0.01875, so
        // a typed 200 gives 0.02 and takes the large-area price.
        spotArea = num::toSingle(
            double(num::toSingle(formText::valueOf(ctx.frm.StrComGy, QStringLiteral("局部UV面积")))) / 10000.0);
        largeSpotArea = num::toSingle(0.15 * job.CoverSpreadArea) < spotArea;
    }

    AmountResult r;
    if (ctx.options.isYes(Opt::VarnishPerArea)) {
        double area = 0.0;
        if (mixed) {
            const double perCopy = num::shownDecimal(spotUv ? spotArea : job.CoverSpreadArea);
            area = (1.0 + num::shownDecimal(job.CoverSpoilage)) * perCopy * job.PrintRun;
        } else {
            // A sheet carries one varnished spot for each cover on it: 4 covers of 0.02 m2 make
            // 0.08 m2, and 2500 sheets make 200 m2. Other varnishes cover the whole printing
            // sheet.
            const double perSheet =
                spotUv ? job.UpCount * num::shownDecimal(spotArea) : num::shownDecimal(job.SheetArea[kFirst]);
            area = perSheet * coverPrintingSheets(job);
        }
        r.quantity = num::roundSingle(area, 0);
        r.unit = QStringLiteral("平米");
        costRows::chargeWithMinimum(r, ctx.lookups.GetVarnishPrice(finish, largeSpotArea, QString()));
        return r;
    }
    // By size: the copies, priced by the table row of the cover spread's division, which a
    // division the book window offers always gives as a whole number.
    const QString size = num::plainText(job.ProductKai / 2.0);
    // The plain run is charged here for both impositions, without spoilage, since the price row is
    // that of one cover spread.
    r.quantity = num::toSingle(job.PrintRun);
    r.unit = QStringLiteral("印张");
    r.unitPrice = costRows::priceOrMissing(r, ctx.lookups.GetVarnishPrice(finish, largeSpotArea, size));
    return r;
}

// Takes the imposition kind itself and not just the flag, because BookFormeArea needs it to choose
// the area.
AmountResult texture(AmountContext& ctx, const QString& name, const QString& impositionKind)
{
    const BookJob& job = ctx.state.bookJob;
    const bool mixed = isMixed(impositionKind);
    const bool wholeSheet = ctx.frm.StrComGy.text() == QStringLiteral("整版");
    AmountResult r;
    if (ctx.options.isYes(Opt::TexturePerArea)) {
        // Relief too takes the texture forme's area, so that apart it covers the printing sheet.
        const double area = BookFormeArea(ctx.frm, job, QStringLiteral("压纹"), impositionKind);
        const double sheets = mixed ? spoiledCopies(job) : coverPrintingSheets(job);
        // The forme's area is in cm2: 600 cm2 over 1050 sheets is 63 m2.
        r.quantity = num::roundSingle(sheets * area / 10000.0, 0);
        r.unit = QStringLiteral("平米");
        costRows::chargeWithMinimum(r, ctx.lookups.GetTexturePrice(name, wholeSheet, 0), QStringLiteral("按起印点计"));
        return r;
    }
    r.quantity = num::toSingle(mixed ? num::roundHalfEven(spoiledCopies(job), 0) : coverPrintingSheets(job));
    r.unit = QStringLiteral("张");
    // The division must match what the quantity counts: cover spreads when mixed, printing sheets
    // when apart.
    const qint16 division = mixed ? coverDivision(job) : job.SheetKai[kFirst];
    costRows::chargeWithMinimum(r, ctx.lookups.GetTexturePrice(name, wholeSheet, division));
    return r;
}

AmountResult dieCutting(AmountContext& ctx, bool mixed)
{
    const BookJob& job = ctx.state.bookJob;
    AmountResult r;
    // Spoiled copies pass through the die too: 1000 copies at 0.05 spoilage make 1.05 thousand.
    r.quantity = mixed ? num::toSingle(spoiledCopies(job) / 1000.0) : job.KiloSheets[kFirst];
    r.unit = QStringLiteral("千印张");
    const qint16 division = mixed ? coverDivision(job) : job.SheetKai[kFirst];
    r.unitPrice =
        costRows::priceOrMissing(r, ctx.lookups.GetDieCutPrice(job.PaperKind[kFirst], division, job.PaperGsm[kFirst]));
    return r;
}

AmountResult binding(AmountContext& ctx, bool mixed)
{
    const BookJob& job = ctx.state.bookJob;
    // Mixed, the first slot already counts the pages of the whole book; apart, cover and inner
    // pages are added, as 4 + 96 = 100.
    const qint16 pages = mixed ? job.Pages[kFirst] : num::toInt16(double(job.Pages[kFirst]) + job.Pages[kInner]);
    // Four pages make a signature (贴); pages beyond the last whole one are not charged.
    const qint16 signatures = pages / 4;
    // Saddle stitching is priced by its kind and has no method to show; other bindings show both
    // and are priced by the method.
    const bool saddleStitched = job.BindingKind == QStringLiteral("骑马装");

    AmountResult r;
    r.quantity = num::toSingle(job.PrintRun);
    // For 25 signatures saddle-stitched the unit reads "本(25贴骑马装)".
    r.unit = QStringLiteral("本(%1贴%2%3)")
                 .arg(signatures)
                 .arg(job.BindingKind, saddleStitched ? QString() : job.BindingMethod);
    // The binding price is per signature and copy.
    const num::Money perSignature =
        costRows::priceOrMissing(r, ctx.lookups.GetBindingPrice(saddleStitched ? job.BindingKind : job.BindingMethod));
    // The quantity counts copies, so the signatures go into the unit price: 0.05 each for 25
    // signatures is 1.25 a copy. Multiplying the quantity as well would charge them twice.
    r.unitPrice = num::Money::fromDouble(perSignature.toDouble() * signatures);
    return r;
}

} // namespace

QString BookSheetLabel(const QString& size, qint16 division)
{
    return productCost::sheetFamilyWord(size) + productCost::sheetDivisionWord(division);
}

AmountResult BookFinishAmount(AmountContext& ctx, const QString& item, const QString& impositionKind)
{
    const bool mixed = isMixed(impositionKind);
    const QString name = withoutCoverPrefix(item);
    if (name == QStringLiteral("覆膜")) return lamination(ctx, mixed);
    if (name == QStringLiteral("烫金") || name == QStringLiteral("压凸")) return foilOrEmbossing(ctx, name, mixed);
    if (costRows::isVarnishItem(name)) return varnishing(ctx, name, mixed);
    if (name == QStringLiteral("压纹") || name == QStringLiteral("浮雕")) return texture(ctx, name, impositionKind);
    if (item == QStringLiteral("模切")) return dieCutting(ctx, mixed);
    if (item == QStringLiteral("装订")) return binding(ctx, mixed);
    return {};
}

} // namespace tarvex::bookCost
