#pragma once

#include "option_array.h"
#include "platform/errors.h"

#include <QString>

namespace tarvex::rulePercentages {

// The rule of a percentage slot (the paper management fee, the business tax rate) as the
// editor's rules page names it, the blanks where its box sits closed up: the tax rate by the
// tax rule it belongs to.
QString nameOf(const OptionArray& options, Opt slot);

// The percentage of `slot` as the quotation reads it (rulePercent::read: empty is 0). A text
// that is no figure, below 0 or above 100 stops the calculation (OperationError of kind
// Conversion) with a sentence naming the rule and where to change it. Nothing is priced from
// such a rule.
double percentOf(const OptionArray& options, Opt slot);

// The stop of a calculation whose fee or tax, taken at the rule of `slot`, takes the quotation's
// total beyond what money holds: the range error (kind Overflow) with a sentence that names the
// rule as percentOf does.
OperationError beyondMoney(const OptionArray& options, Opt slot);

} // namespace tarvex::rulePercentages
