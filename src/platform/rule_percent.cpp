#include "rule_percent.h"

#include "numeric.h"

namespace tarvex::rulePercent {

Reading read(const QString& text)
{
    if (text.trimmed().isEmpty()) return {};
    if (!num::isNumeric(text)) return {.fault = Fault::NotNumber};
    const double value = num::strictNumber(text);
    if (value < 0.0) return {.fault = Fault::BelowZero};
    if (value > num::kLargestAmount) return {.fault = Fault::BeyondRange};
    // "-0" is 0.
    return {.value = value == 0.0 ? 0.0 : value};
}

} // namespace tarvex::rulePercent
