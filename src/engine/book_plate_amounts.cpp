/*
 * Works out the cost rows for films, printing plates and finishing formes of a book.
 * BookPlateAmount picks a helper by the item's name; the helper takes its count from the book job
 * record in `ctx.state`, or from the extra plate's hand-over text, and then looks up the price.
 * The job record has to be filled before any of this runs, as nothing here computes the counts. An
 * item that no test matches comes back as an empty result.
 */
#include "book_amounts.h"

#include "book_job_record.h"
#include "form_reading.h"
#include "hand_over_text.h"

namespace tarvex::bookCost {

namespace {

using costRows::isOneOf;
using handOverText::ExtraPlateField;

constexpr BookJobPart kFirst = BookJobPart::CoverOrBook;
constexpr BookJobPart kInner = BookJobPart::Inner;

handOverText::ExtraPlateResult extraPlate(const AmountContext& ctx)
{
    return handOverText::ExtraPlateResult::required(ctx.state.bookHandOver.BookExtraPlateResult,
                                                    handOverText::kExtraPlateResult);
}

AmountResult films(AmountContext& ctx, const QString& item, bool mixed)
{
    const BookJob& job = ctx.state.bookJob;
    AmountResult r;
    if (mixed)
        r.quantity = job.Films[kFirst];
    else if (item == QStringLiteral("封面菲林"))
        r.quantity = job.Films[kFirst];
    else if (item == QStringLiteral("内芯菲林"))
        r.quantity = job.Films[kInner];
    // Tested after the branches above, so that the extra plate's own film count replaces the one a
    // book imposed together has just set. The emptiness test comes first because extraPlate()
    // requires the text.
    if (item == QStringLiteral("另版菲林") && !ctx.state.bookHandOver.BookExtraPlateResult.isEmpty())
        r.quantity = num::toSingle(extraPlate(ctx).value(ExtraPlateField::Films));
    r.unit = QStringLiteral("P");
    r.unitPrice = costRows::priceOrMissing(r, ctx.lookups.GetFilmPrice());
    return r;
}

AmountResult plates(AmountContext& ctx, const QString& item, bool mixed, bool ctp)
{
    const BookJob& job = ctx.state.bookJob;
    AmountResult r;
    // Inner rows and books imposed together keep this press size; only the last branch swaps in
    // the cover's press, read from the form.
    qint16 pressSize = job.PressSize;
    if (mixed) {
        // Imposed together there is a single set of plates, kept under the first part, so the
        // item's prefix is not looked at.
        r.quantity = job.Plates[kFirst];
    } else if (item.startsWith(QStringLiteral("内芯"))) {
        r.quantity = job.Plates[kInner];
    } else {
        // The rows without a part are priced with the cover's press, and count no plates apart.
        pressSize = formText::pressSizeOf(ctx.frm.StrComYJ[JobCombo::CoverPressSize]);
        if (item.startsWith(QStringLiteral("封面"))) r.quantity = job.Plates[kFirst];
    }
    r.unit = QStringLiteral("块");
    r.unitPrice = costRows::priceOrMissing(r, ctx.lookups.GetPlatePrice(pressSize, ctp));
    return r;
}

// The extra plate's plates, priced by the division of its sheet.
AmountResult extraPlates(AmountContext& ctx, bool ctp)
{
    const handOverText::ExtraPlateResult extra = extraPlate(ctx);
    AmountResult r;
    r.quantity = num::toSingle(extra.value(ExtraPlateField::Plates));
    r.unit = QStringLiteral("块");
    const qint16 division = num::toInt16(extra.value(ExtraPlateField::Division));
    r.unitPrice = costRows::priceOrMissing(r, ctx.lookups.GetPlatePrice(division, ctp));
    return r;
}

AmountResult forme(AmountContext& ctx, const QString& item, const QString& impositionKind)
{
    const BookJob& job = ctx.state.bookJob;
    AmountResult r;
    r.quantity = BookFormeArea(ctx.frm, job, item, impositionKind);
    r.unit = QStringLiteral("cm2");
    // Asked only for a relief forme on a cover printed apart, and only while the option does not
    // count the forme as included. With an area of 600 cm2 and 4 covers up, "No" gives 2400 cm2
    // and "Yes" leaves 600.
    if (item == QStringLiteral("浮雕版") && !isMixed(impositionKind) && !ctx.options.isYes(Opt::ReliefFormeIncluded)) {
        const QString question =
            QStringLiteral("是按单独一张封面来计算浮雕版的面积吗?,如点击[否]将按拼版后的印张来计算?"
                           "那样版费将是巨大的   ");
        // No: the forme covers every cover on the printing sheet.
        if (!ctx.prompts.askYesNo({.title = kNoticeTitle, .text = question}))
            r.quantity = num::toSingle(double(job.UpCount) * r.quantity);
    }
    // A forme included in the finishing price costs nothing here.
    if ((item == QStringLiteral("烫金版") && ctx.options.isYes(Opt::FoilIncluded)) ||
        (item == QStringLiteral("压凸版") && ctx.options.isYes(Opt::EmbossingFormeIncluded)))
        return r;
    // Reached only by formes that are charged: the return above keeps the area and unit in the row
    // but looks up no price and applies no minimum.
    costRows::chargeWithMinimum(r, ctx.lookups.GetFormePrice(item));
    return r;
}

} // namespace

AmountResult BookPlateAmount(AmountContext& ctx, const QString& item, const QString& impositionKind)
{
    const bool mixed = isMixed(impositionKind);
    const bool ctp = ctx.frm.CheCTP.isTicked();
    if (isOneOf(item, {u"菲林片", u"封面菲林", u"内芯菲林", u"另版菲林"})) return films(ctx, item, mixed);
    if (isOneOf(item, {u"PS  版", u"CTP版", u"封面PS版", u"封面CTP版", u"内芯PS版", u"内芯CTP版"}))
        return plates(ctx, item, mixed, ctp);
    if (isOneOf(item, {u"另版PS版", u"另版CTP"})) return extraPlates(ctx, ctp);
    if (isOneOf(item, {u"烫金版", u"压凸版", u"压纹版", u"浮雕版"})) return forme(ctx, item, impositionKind);
    // One cutting forme a job, whatever the imposition kind or the print run.
    if (item == QStringLiteral("钢刀版")) {
        AmountResult r;
        r.quantity = 1.0f;
        r.unit = QStringLiteral("块");
        r.unitPrice = costRows::priceOrMissing(r, ctx.lookups.GetCoverFormePrice());
        return r;
    }
    return {};
}

} // namespace tarvex::bookCost
