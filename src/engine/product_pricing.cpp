/*
 * Runs the whole quotation of a single product, from checking the form to the priced rows.
 * quoteProductJob checks the input, reads the job, checks the job and builds the item list;
 * priceProductJob then hands that list to costRows::priceRows with the procedures from
 * panelPricing. All steps share one AmountContext, through which the amount procedures read and
 * change the job and the form.
 */
#include "product_pricing.h"

#include "input_checks.h"
#include "job_record.h"
#include "materials_amounts.h"
#include "plate_amounts.h"
#include "prepress_amounts.h"
#include "print_finish_amounts.h"
#include "product_items.h"

namespace tarvex::productCost {

using costRows::PricedRow;

costRows::PanelPricing panelPricing(AmountContext& ctx)
{
    // The returned callables hold ctx by reference, so the context must outlive the PanelPricing
    // built here.
    const auto with = [&ctx](AmountResult (*amount)(AmountContext&, const QString&)) {
        return [&ctx, amount](const QString& item) { return amount(ctx, item); };
    };
    return {
        .prepress = with(PrepressAmount),
        .finishing = with(PrintAndFinishAmount),
        .printing = with(PrintAndFinishAmount),
        .plates = with(PlateAmount),
        .materials = with(PaperAmount),
        .startupFees =
            [&ctx] {
                // This call must come first, because it writes the fee box and the check box that
                // startupFeeRow is given next.
                AmountResult fee = PrintAndFinishAmount(ctx, costRows::kStartupFeeItem);
                return std::vector{
                    costRows::startupFeeRow(ctx.frm.CheYSopen, ctx.frm.TxtYSopen[StartupRow::Fee], std::move(fee))};
            },
    };
}

std::vector<PricedRow> priceProductJob(AmountContext& ctx, const QStringList& items)
{
    return costRows::priceRows(ctx, items, panelPricing(ctx));
}

std::optional<std::vector<PricedRow>> quoteProductJob(AmountContext& ctx, const QString& finishKind)
{
    // A true result from either check means refusal. The second check needs the record that
    // ReadJob fills, so it cannot be moved ahead of it.
    if (inputChecks::CheckProductInput(ctx.frm, ctx.options, ctx.prompts, finishKind)) return std::nullopt;
    ReadJob(ctx.frm, ctx.state, ctx.frm.SheetCounts, ctx.frm.SizeModeText);
    if (inputChecks::CheckProductJob(ctx.frm, ctx.state.productJob, ctx.prompts)) return std::nullopt;
    const QStringList items = jobLists::BuildItemsProduct(ctx.frm, ctx.options, finishKind);
    return priceProductJob(ctx, items);
}

} // namespace tarvex::productCost
