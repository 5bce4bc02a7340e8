#pragma once

#include "amount_context.h"

#include <QString>

// The prepress rows of a single product: design, production, typesetting and proofing.
namespace tarvex::productCost {

// Quantity, unit and unit price of "设计费", "制作费", "文字稿排版" or "打样费"; any other
// item gives the empty result.
AmountResult PrepressAmount(AmountContext& ctx, const QString& item);

// The proof class of the proofing price table for a product type and prepress option:
// "文字稿", "包装类", "图文类", or empty when none fits.
QString proofClass(const QString& productType, const QString& prepressOption);

} // namespace tarvex::productCost
