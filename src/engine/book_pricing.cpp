/*
 * Runs the whole calculation for a book and binds the book's amount procedures to the general row
 * pricing. quoteBookJob checks the input, builds the item list, fills the job record and then
 * prices the list through panelPricing. That order is needed because the amount procedures read
 * `ctx.state.bookJob`, which ReadBookJob fills.
 */
#include "book_pricing.h"

#include "book_amounts.h"
#include "book_items.h"
#include "book_job_record.h"
#include "hand_over_text.h"
#include "input_checks.h"

namespace tarvex::bookCost {

using costRows::PricedRow;

costRows::PanelPricing panelPricing(AmountContext& ctx)
{
    const QString kind = ctx.frm.BookImpositionText;
    const bool innerOnly = ctx.frm.InnerOnlyTypesetting;
    // Read once, before any row is priced, so a missing or damaged summary throws here and not
    // halfway through the list.
    const QString workAndTurn =
        handOverText::Summary::required(ctx.state.bookHandOver.BookSummary, handOverText::kSummary)
            .text(handOverText::SummaryField::WorkAndTurn);

    // The callbacks hold `ctx` by reference, so they must not outlive it; the strings are copied
    // because the locals end with this call.
    return {
        .prepress = [&ctx, kind,
                     innerOnly](const QString& item) { return BookPrepressAmount(ctx, item, kind, innerOnly); },
        .finishing = [&ctx, kind](const QString& item) { return BookFinishAmount(ctx, item, kind); },
        .printing = [&ctx, kind,
                     workAndTurn](const QString& item) { return BookPrintAmount(ctx, item, kind, workAndTurn); },
        .plates = [&ctx, kind](const QString& item) { return BookPlateAmount(ctx, item, kind); },
        .materials = [&ctx, kind](const QString& item) { return BookPaperAmount(ctx, item, kind); },
        .startupFees =
            [&ctx, kind] {
                // Must come first: it writes the fee boxes and switches that startupFeeRow is
                // handed below.
                StartupFeeResults fees = BookStartupFees(ctx, kind);
                QuoteForm& frm = ctx.frm;
                PricedRow main = costRows::startupFeeRow(frm.CheYSopen, frm.TxtYSopen[StartupRow::Fee], fees.main);
                if (isMixed(kind)) return std::vector{main};
                return std::vector{costRows::startupFeeRow(frm.CheYSopenF, frm.TxtYSopenF[StartupRow::Fee], fees.cover),
                                   main};
            },
    };
}

std::vector<PricedRow> priceBookJob(AmountContext& ctx, const QStringList& items)
{
    return costRows::priceRows(ctx, items, panelPricing(ctx));
}

std::optional<std::vector<PricedRow>> quoteBookJob(AmountContext& ctx, const QString& finishKind)
{
    QuoteForm& frm = ctx.frm;
    const QString kind = frm.BookImpositionText;
    // True means refused; the job record has not been touched by then.
    if (inputChecks::CheckBookInput(frm, ctx.options, ctx.prompts, finishKind, kind)) return std::nullopt;
    const QStringList items = jobLists::BuildItemsBook(frm, ctx.options, ctx.state.bookHandOver, finishKind,
                                                       isMixed(kind), frm.BookProofText);
    ReadBookJob(frm, ctx.state, kind, frm.BindingMethodText, frm.BookProofText);
    return priceBookJob(ctx, items);
}

} // namespace tarvex::bookCost
