#pragma once

#include "option_array.h"

#include <QString>

namespace tarvex::rulePercentages {

// The rule of a percentage slot (the paper management fee, the business tax rate) as the
// editor's rules page names it, the blanks where its box sits closed up: the tax rate by the
// tax rule it belongs to.
QString nameOf(const OptionArray& options, Opt slot);

// The percentage of `slot` as the quotation reads it (rulePercent::read: empty is 0). A text
// that is no number or below 0 stops the calculation (OperationError of kind Conversion) with a
// sentence naming the rule and where to change it; one beyond what money holds stops it with the
// range sentence. Nothing is priced from such a rule.
double percentOf(const OptionArray& options, Opt slot);

} // namespace tarvex::rulePercentages
