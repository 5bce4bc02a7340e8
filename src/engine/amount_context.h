#pragma once

#include "engine_state.h"
#include "platform/numeric.h"
#include "platform/prompt_service.h"
#include "pricing/option_array.h"
#include "pricing/price_lookups.h"
#include "quote_form.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// What every amount procedure of a single product works with, and the rules their rows share.
namespace tarvex::productCost {

// One priced row before the panel forms its amount: 0, empty, 0, empty until an item is recognised.
struct AmountResult {
    float quantity = 0.0f;
    QString unit;
    num::Money unitPrice;
    QString note;
    // The price tables hold no price for the row and nothing has told the user so yet: the
    // row is priced at 0 and listed after the calculation.
    bool priceMissing = false;
};

// The window's form, the job record, the pricing rules, the price tables and the message boxes.
struct AmountContext {
    QuoteForm& frm;
    EngineState& state;
    const OptionArray& options;
    PriceLookups& lookups;
    PromptService& prompts;
};

// Unit of a row charged at the minimum.
inline const QString kMinimumChargeUnit = QStringLiteral("按最低");

// A row whose unit price × quantity (single precision) stays below `minimum` is charged the
// minimum once: quantity 1, unit "按最低". A row that reaches the minimum exactly keeps its pricing.
void applyMinimumCharge(AmountResult& r, float minimum);

// The price a lookup found, or 0 with the row marked as lacking its price.
num::Money priceOrMissing(AmountResult& r, const std::optional<num::Money>& found);
// The same for an answer that carries more than its price.
template <typename Found> num::Money priceOrMissing(AmountResult& r, const std::optional<Found>& found)
{
    return priceOrMissing(r, found ? std::optional(found->price) : std::nullopt);
}
// The unit price a lookup found, with its minimum charge applied; a row without a price
// stays at 0 with no minimum.
void chargeWithMinimum(AmountResult& r, const std::optional<FoundPrice>& found);

// Name of the printing sheet ("正对开", "大16开"...): from the paper size and the division in
// standard mode, from the press size and the typed sheet in fixed-sheet mode ("定张").
QString printingSheetName(const ProductJob& job);

// Printing sheets per paper sheet: `SheetKai`, or in fixed-sheet mode the division that the
// press size makes of the typed sheet.
qint16 printingSheetDivision(const ProductJob& job);

// True in fixed-sheet mode.
bool isFixedSheetMode(const ProductJob& job);

} // namespace tarvex::productCost
