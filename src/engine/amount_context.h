#pragma once

#include "engine_state.h"
#include "platform/numeric.h"
#include "platform/prompt_service.h"
#include "pricing/option_array.h"
#include "pricing/price_lookups.h"
#include "quote_form.h"

#include <QString>
#include <QtGlobal>

// What every amount procedure of a single product works with, and the rules their rows share.
namespace tarvex::productCost {

// One priced row before the panel forms its amount: 0, empty, 0, empty until an item is recognised.
struct AmountResult {
    float quantity = 0.0f;
    QString unit;
    num::Money unitPrice;
    QString note;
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
void ApplyMinimumCharge(AmountResult& r, float minimum);

// Name of the printing sheet ("正对开", "大16开"...): from the paper size and the division in
// standard mode, from the press size and the typed sheet in fixed-sheet mode ("定张").
QString SheetName(const ProductJob& job);

// Printing sheets per paper sheet: `SheetKai`, or in fixed-sheet mode the division that the
// press size makes of the typed sheet.
qint16 SheetDivision(const ProductJob& job);

// True in fixed-sheet mode.
bool IsFixedSheetMode(const ProductJob& job);

} // namespace tarvex::productCost
