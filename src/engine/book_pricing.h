#pragma once

#include "cost_rows.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Pricing a book's whole item list, row by row as the cost panels do.
namespace tarvex::bookCost {

// The amount procedures of the book last read, one per panel, with the window's imposition
// kind, its inner-pages-only typesetting and the book's work-and-turn as they are now, and its
// start-up fee rows: "印刷开机费" for a book imposed together, else "封面开机费" then "内页开机费".
// A missing or damaged hand-over throws OperationError.
costRows::PanelPricing panelPricing(costRows::AmountContext& ctx);

// Prices the item list of the book last read into `ctx.state` (see costRows::priceRows), with
// the book's panel pricing; the start-up fees lead the printing rows.
std::vector<costRows::PricedRow> priceBookJob(costRows::AmountContext& ctx, const QStringList& items);

// The whole calculation of the Done command for a book the book window has handed over: the
// book input check, the item list for `finishKind`, the book job record and the priced rows,
// with the imposition kind, binding method and book proof the window keeps. Nothing when the
// check refused the input (it has told the user why). A missing or damaged hand-over throws
// OperationError.
std::optional<std::vector<costRows::PricedRow>> quoteBookJob(costRows::AmountContext& ctx, const QString& finishKind);

} // namespace tarvex::bookCost
