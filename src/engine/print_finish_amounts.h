#pragma once

#include "amount_context.h"

#include <QString>

// The printing and finishing rows of a single product.
namespace tarvex::productCost {

// Prices one row of the printing panel ("印刷", "专色印", "金银墨印", "开料", "切成品") or of
// the finishing panel ("覆膜", "裱背纸", the varnishes, "烫金", "压凸", "压纹", "浮雕", "粘盒",
// "粘礼品袋", "模切") from the job record. "开机费" and "印刷开机费" price the start-up fee
// instead: the fee, the press set-ups and the fee switch go into the start-up group of the
// form (`TxtYSopen`, `CheYSopen`), the job keeps the threshold the fee includes for the
// printing row, and the result stays 0, empty, 0 (marked when the fee is missing), as it
// does for an item this procedure does not know. The printing panel therefore asks for the
// start-up fee before its rows.
// Throws OperationError when a number the row needs cannot be read or overflows.
AmountResult PrintAndFinishAmount(AmountContext& ctx, const QString& item);

} // namespace tarvex::productCost
