#pragma once

#include "checked_price_lookups.h"
#include "engine_state.h"
#include "platform/numeric.h"
#include "platform/prompt_service.h"
#include "pricing/option_array.h"
#include "pricing/price_lookups.h"
#include "quote_form.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

// What every amount procedure works with, single products and books alike, the rules their
// rows share, and the pricing of a whole item list row by row as the cost panels do it.
namespace tarvex::costRows {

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

// The window's form, the job records, the pricing rules, the price tables and the message boxes.
// The price tables are asked through the engine's guard, made from the lookups the context is
// given, so that no caller's lookups can answer the engine a price no price can be.
struct AmountContext {
    QuoteForm& frm;
    EngineState& state;
    const OptionArray& options;
    CheckedPriceLookups lookups;
    PromptService& prompts;
};

// Unit of a row charged at the minimum.
inline const QString kMinimumChargeUnit = QStringLiteral("按最低");

// A row whose unit price × quantity (single precision) stays below `minimum` is charged the
// minimum once: quantity 1, unit `minimumUnit`. A row that reaches the minimum exactly keeps
// its pricing.
void applyMinimumCharge(AmountResult& r, float minimum, const QString& minimumUnit = kMinimumChargeUnit);

// The price a lookup found, or 0 with the row marked as lacking its price.
num::Money priceOrMissing(AmountResult& r, const std::optional<num::Money>& found);
// The same for an answer that carries more than its price.
template <typename Found> num::Money priceOrMissing(AmountResult& r, const std::optional<Found>& found)
{
    return priceOrMissing(r, found ? std::optional(found->price) : std::nullopt);
}
// The unit price a lookup found, with its minimum charge applied; a row without a price
// stays at 0 with no minimum.
void chargeWithMinimum(AmountResult& r, const std::optional<FoundPrice>& found,
                       const QString& minimumUnit = kMinimumChargeUnit);

// True when `item` is one of `names`.
bool isOneOf(const QString& item, std::initializer_list<const char16_t*> names);
// The varnish and polish items of the finishing panel ("上光油", "局部UV"...), priced by one
// procedure for single products and books alike.
bool isVarnishItem(const QString& item);

// Item of the start-up fee call that leads the printing rows.
inline const QString kStartupFeeItem = QStringLiteral("印刷开机费");

// One priced row of a cost panel.
struct PricedRow {
    QString category; // "YQ", "GJ", "YS", "BC" or "CL"
    QString item;
    AmountResult result;
    // Quantity × the unit price as the panel shows it (2 places), rounded to 2 places. A
    // start-up fee row carries the fee in force instead: the fee box while its switch is
    // ticked, 0 otherwise.
    num::Money amount;
};

// The row of a start-up fee box: named after the box's caption, its fee while it is ticked.
PricedRow startupFeeRow(const FormControl& feeSwitch, const FormControl& feeBox, AmountResult result = {});

// How the rows of one kind of job are priced: one amount procedure per panel, and the
// start-up fee rows that lead the printing panel.
struct PanelPricing {
    using Amount = std::function<AmountResult(const QString& item)>;
    Amount prepress;
    Amount finishing;
    Amount printing;
    Amount plates;
    Amount materials;
    std::function<std::vector<PricedRow>()> startupFees;
};

// The materials rows one at a time, in the order the panel lists them: the first with the
// job's paper procedure whatever its name, "管理费" from the paper total of the rows above it
// (the first at its shown unit price, the later paper rows as priced, corrugated board only
// when the mounting price does not include it), "其它" not at all. The note of those two rows
// is their name.
class MaterialRowPricer {
  public:
    MaterialRowPricer(AmountContext& ctx, PanelPricing::Amount amount);
    AmountResult next(const QString& name);

  private:
    AmountContext& m_ctx;
    PanelPricing::Amount m_amount;
    bool m_corrugatedIncluded;
    float m_paperTotal = 0.0f;
    bool m_first = true;
};

// The materials rows of a job: without "管理费" when the fee (option 17) is "0" or empty.
QStringList chargedMaterialRows(const OptionArray& options, QStringList names);

// One message for every row the price tables had no price for, so that a quotation with
// rows at 0 is never taken for a complete one; nothing when every row had its price.
void reportMissingPrices(PromptService& prompts, const std::vector<PricedRow>& rows);

// Prices the item list ("name|CODE" entries, as the item list of a job gives them) in the
// order the panels fill: prepress, finishing, printing (the start-up fees first), films and
// plates, materials. Within a category the list order holds. "其它" rows are not priced. The
// "管理费" row is priced from the paper total of the rows above it (the first row at its shown
// unit price, the later paper rows as priced) and is left out when the fee is "0" or empty; its
// note is "管理费". Entries of another category are ignored. Rows the price tables hold no price
// for stay at 0 and are listed in one message once all rows are priced. Throws OperationError
// when a row cannot be priced; the rows priced before are then of no use.
std::vector<PricedRow> priceRows(AmountContext& ctx, const QStringList& items, const PanelPricing& panels);

} // namespace tarvex::costRows
