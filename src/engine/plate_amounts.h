#pragma once

#include "amount_context.h"

#include <QString>

// The films, plates and formes rows of a single product.
namespace tarvex::productCost {

// Quantity, unit and unit price of "菲林片", "PS  版", "CTP版", "烫金版", "压凸版", "压纹版",
// "浮雕版" or "钢刀版"; any other item gives the empty result. An area box that is not a
// number ends the calculation with a conversion error.
AmountResult PlateAmount(AmountContext& ctx, const QString& item);

} // namespace tarvex::productCost
