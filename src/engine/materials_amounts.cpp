/*
 * Builds the material rows from the form's boxes and the sheet counts already held in the job
 * record, so those counts must be read in before PaperAmount is called. PaperAmount first
 * refreshes weights and kinds in the shared job, then picks a branch by item. The paper and
 * backing branches price a sheet through sheetPrice and PaperPrice, while film and foil go to
 * helpers that take explicit sizes and amounts. Each row carries a quantity and a unit price, and
 * they are not multiplied here.
 */
#include "materials_amounts.h"

#include "form_reading.h"
#include "pricing/paper_sheets.h"
#include "pricing/rule_percentages.h"

namespace tarvex::productCost {

namespace {

const QString kCorrugated = QStringLiteral("瓦楞纸");

// In fixed-sheet mode the printing sheet is itself the paper sheet, so the count is in "印张".
QString sheetUnit(const ProductJob& job)
{
    return isFixedSheetMode(job) ? QStringLiteral("印张") : QStringLiteral("全张");
}

// Both price boxes are read before either is chosen, so text that is no number in the unused one
// also stops the calculation.
num::Money sheetPrice(AmountContext& ctx, const QString& kind, qint16 gsm, const QString& size,
                      const NamedControls<PaperRow>& row, const QString& rowName)
{
    const float perTonne = num::toSingle(formText::valueOf(row[PaperRow::PerTonne], rowName + QStringLiteral("吨价")));
    const float perSquareMetre =
        num::toSingle(formText::valueOf(row[PaperRow::PerSquareMetre], rowName + QStringLiteral("每平方米价格")));
    const std::optional<double> price = PaperPrice(ctx, kind, gsm, size, perTonne, perSquareMetre);
    return price ? num::Money::fromDouble(*price) : num::Money();
}

} // namespace

std::optional<double> PaperPrice(AmountContext& ctx, const QString& paperKind, qint16 gsm, const QString& size,
                                 float perTonne, float perSquareMetre)
{
    // Board and self-adhesive paper are sold by area; they fall back to weight only without an area price.
    const bool soldByArea = paperKind == kCorrugated || paperKind == QStringLiteral("不干胶纸");
    // Ordinary paper needs both a weight and a tonne price to go by weight; lacking either, it
    // takes the area price if there is one.
    const bool byWeight = soldByArea ? perSquareMetre == 0.0f : gsm != 0 && perTonne != 0.0f;

    // Prices are taken at the decimals they show, so that a sheet price ending in a half
    // rounds to the even neighbour as every other amount does.
    std::optional<double> price;
    if (byWeight) {
        // Dividing by 1000 turns the tonne price into one per kilogram: a 0.16 kg sheet at 6000 a
        // tonne costs 0.16 * 6 = 0.96.
        price = num::shownDecimal(num::toSingle(paperSheets::SheetWeightKg(size, gsm) * (double(perTonne) / 1000.0)));
    } else if (perSquareMetre != 0.0f) {
        price = paperSheets::AreaM2(size) * num::shownDecimal(perSquareMetre);
    }

    if (!price || *price == 0.0) {
        ctx.prompts.show({.title = kNoticeTitle,
                          .text = QStringLiteral("数据库缺乏必要参数,纸张价格无法计算,请检查纸张数据库记录  "),
                          .icon = PromptIcon::Exclamation});
    }
    return price;
}

AmountResult PaperAmount(AmountContext& ctx, const QString& item)
{
    QuoteForm& frm = ctx.frm;
    ProductJob& job = ctx.state.productJob;
    // An empty weight box counts as 0, which rules out pricing ordinary paper by weight.
    job.PaperGsm = num::toInt16(formText::numberOrZero(frm.strTxtSeet[PaperRow::Weight].text()));
    job.BackingGsm = num::toInt16(formText::numberOrZero(frm.strTxtBK[PaperRow::Weight].text()));
    job.PaperKind = frm.StrComCL[Material::Paper].text();
    job.BackingKind = frm.StrComCL[Material::Backing].text();

    AmountResult r;
    if (item == QStringLiteral("纸张")) {
        r.quantity = float(job.FullSheets);
        r.unit = sheetUnit(job);
        r.unitPrice =
            sheetPrice(ctx, job.PaperKind, job.PaperGsm, job.PaperSize, frm.strTxtSeet, QStringLiteral("纸张"));
        r.note = job.PaperKind;
    } else if (item == QStringLiteral("背纸")) {
        // BackingSize must be set before sheetPrice reads it below; "自定" takes over the paper's
        // size.
        job.BackingSize = frm.StrSeetGG[SheetSize::Backing].text() == QStringLiteral("自定")
                              ? job.PaperSize
                              : frm.StrSeetGG[SheetSize::Backing].text();
        r.quantity = float(job.BackingSheets);
        r.unit = sheetUnit(job);
        // Board that the mounting price already includes costs nothing here.
        if (!(ctx.options.isYes(Opt::CorrugatedIncluded) && job.BackingKind == kCorrugated))
            r.unitPrice =
                sheetPrice(ctx, job.BackingKind, job.BackingGsm, job.BackingSize, frm.strTxtBK, QStringLiteral("背纸"));
        r.note = job.BackingKind;
    } else if (item == QStringLiteral("覆盖膜")) {
        r = laminatingFilm(ctx, job.PaperSize, job.FullSheets, 1.0);
    } else if (item == QStringLiteral("电化铝")) {
        // The box's area is divided by 10000 to give square metres: 50 for each of 2000 copies is
        // 10. It scales with the print quantity, so sheet spoilage does not enter.
        const double areaPerPiece = formText::valueOf(frm.strTxtTJ[FoilRow::Area], QStringLiteral("烫金面积"));
        r = foilMaterial(ctx, areaPerPiece / 10000.0 * job.PrintQuantity);
    }
    return r;
}

AmountResult laminatingFilm(AmountContext& ctx, const QString& size, qint32 count, double times)
{
    const QuoteForm& frm = ctx.frm;
    const double loss = formText::valueOf(frm.strTxtFM[FilmRow::Loss], QStringLiteral("覆膜损耗")) / 100.0;
    const float kgPerSquareMetre =
        num::toSingle(formText::valueOf(frm.strTxtFM[FilmRow::KgPerSquareMetre], QStringLiteral("覆膜每平方米重量")));
    const double weight = times * paperSheets::AreaTimes(size, kgPerSquareMetre, count);
    AmountResult r;
    // Rounding comes before doubling, so 1.236 kg for two sides gives 1.24 * 2 = 2.48, not 2.47.
    r.quantity = num::roundSingle(weight * (1.0 + loss), 2);
    if (frm.CheTwoFlim.value() == 1) r.quantity *= 2.0f;
    r.unit = QStringLiteral("公斤");
    // When the film is included, its price box is not read, but the row keeps its quantity and
    // note.
    if (!ctx.options.isYes(Opt::FilmIncluded))
        r.unitPrice =
            num::Money::fromDouble(formText::valueOf(frm.strTxtFM[FilmRow::PerKg], QStringLiteral("覆膜每公斤价格")));
    r.note = frm.StrComCL[Material::Film].text();
    return r;
}

AmountResult foilMaterial(AmountContext& ctx, double squareMetres)
{
    const QuoteForm& frm = ctx.frm;
    const double loss = formText::valueOf(frm.strTxtTJ[FoilRow::Loss], QStringLiteral("烫金损耗")) / 100.0;
    AmountResult r;
    // The loss is added on top: 10 square metres at 5% become 10.5.
    r.quantity = num::roundSingle(squareMetres * (1.0 + loss), 2);
    r.unit = QStringLiteral("平方米");
    if (!ctx.options.isYes(Opt::FoilIncluded))
        r.unitPrice = num::Money::fromDouble(
            formText::valueOf(frm.strTxtTJ[FoilRow::PerSquareMetre], QStringLiteral("电化铝每平方米价格")));
    r.note = frm.StrComCL[Material::Foil].text();
    return r;
}

AmountResult PaperFeeRow(AmountContext& ctx, float paperTotal)
{
    AmountResult r;
    r.quantity = paperTotal;
    r.unit = QStringLiteral("提取率");
    // The paper total stands as the quantity and the rate as the unit price, so 5 percent becomes
    // 0.05 and a total of 1000 yields 50.
    r.unitPrice = num::Money::fromDouble(rulePercentages::percentOf(ctx.options, Opt::PaperFeePercent) / 100.0);
    r.note = QStringLiteral("纸张总额");
    return r;
}

} // namespace tarvex::productCost
