#pragma once

#include "amount_context.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Pricing a single product's whole item list, row by row as the cost panels do.
namespace tarvex::productCost {

// Item of the start-up fee row that leads the printing rows.
inline const QString kStartupFeeItem = QStringLiteral("印刷开机费");

// One priced row of a cost panel.
struct PricedRow {
    QString category; // "YQ", "GJ", "YS", "BC" or "CL"
    QString item;
    AmountResult result;
    // Quantity × the unit price as the panel shows it (2 places), rounded to 2 places. The
    // start-up fee row carries the fee in force instead: `TxtYSopen`(0) while `CheYSopen`
    // is ticked, 0 otherwise.
    num::Money amount;
};

// Prices the item list ("name|CODE" entries, as the item list of a job gives them) of the
// job last read into `ctx.state`, in the order the panels fill: prepress, finishing,
// printing (the start-up fee first), films and plates, materials. Within a category the
// list order holds. "其它" rows are not priced. The "管理费" row is priced from the paper
// total of the rows above it and is left out when the fee is "0"; its note is "管理费".
// Entries of another category are ignored. Rows the price tables hold no price for stay at
// 0 and are listed in one message once all rows are priced. Throws OperationError when a
// row cannot be priced; the rows priced before are then of no use.
std::vector<PricedRow> priceProductJob(AmountContext& ctx, const QStringList& items);

// The whole calculation of the Done command for a single product: the input check, the
// job record (sheet counts into `frm.SheetCounts`, size mode from `frm.SizeModeText`), the
// item list for `finishKind` and the priced rows. Nothing when the check refused the input
// (it has told the user why).
std::optional<std::vector<PricedRow>> quoteProductJob(AmountContext& ctx, const QString& finishKind);

} // namespace tarvex::productCost
