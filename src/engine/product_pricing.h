#pragma once

#include "cost_rows.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Pricing a single product's whole item list, row by row as the cost panels do.
namespace tarvex::productCost {

// The amount procedures of a single product, one per panel, and its start-up fee row.
costRows::PanelPricing panelPricing(costRows::AmountContext& ctx);

// Prices the item list of the single product last read into `ctx.state` (see
// costRows::priceRows), its start-up fee ("印刷开机费") before the printing rows.
std::vector<costRows::PricedRow> priceProductJob(costRows::AmountContext& ctx, const QStringList& items);

// The whole calculation of the Done command for a single product: the input check, the
// job record (sheet counts into `frm.SheetCounts`, size mode from `frm.SizeModeText`), the
// item list for `finishKind` and the priced rows. Nothing when the check refused the input
// (it has told the user why).
std::optional<std::vector<costRows::PricedRow>> quoteProductJob(costRows::AmountContext& ctx,
                                                                const QString& finishKind);

} // namespace tarvex::productCost
