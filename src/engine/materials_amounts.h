#pragma once

#include "amount_context.h"

#include <QString>
#include <optional>

// The materials rows of a single product: paper, backing paper, laminating film, foil and the
// paper management fee.
namespace tarvex::productCost {

// Quantity, unit, unit price and note (the material's kind) of "纸张", "背纸", "覆盖膜" or
// "电化铝"; any other item gives the empty result. Refreshes the paper and backing gsm and
// kinds of the job first. A price, loss or weight box that is not a number ends the
// calculation with a conversion error.
AmountResult PaperAmount(AmountContext& ctx, const QString& item);

// The laminating film of `count` sheets (or copies) of `size`, `times` over (front and back
// cover): its weight at the film's kilograms per square metre with its processing loss, in
// "公斤", doubled when both sides are laminated; priced unless the lamination price includes it.
AmountResult laminatingFilm(AmountContext& ctx, const QString& size, qint32 count, double times);
// The foil for `squareMetres` before its processing loss, in "平方米"; priced unless the foil
// stamping price includes it.
AmountResult foilMaterial(AmountContext& ctx, double squareMetres);

// The management fee row: the paper total at the percentage of option 17, which stops the
// calculation naming the rule when it is no number, below 0 or beyond what money holds.
AmountResult PaperFeeRow(AmountContext& ctx, float paperTotal);

// Price of one sheet of `size` from the paper's price per tonne or per square metre; nothing
// when neither can be used. A price of 0 or none is reported to the user, and the row goes on
// at 0.
std::optional<double> PaperPrice(AmountContext& ctx, const QString& paperKind, qint16 gsm, const QString& size,
                                 float perTonne, float perSquareMetre);

} // namespace tarvex::productCost
