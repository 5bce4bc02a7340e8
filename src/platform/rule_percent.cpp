#include "rule_percent.h"

#include "numeric.h"

namespace tarvex::rulePercent {

namespace {

// The largest amount money holds (ten-thousandths in 64 bits), as the figure boxes take it.
constexpr double kLargestAmount = 922337203685477.0;

} // namespace

Reading read(const QString& text)
{
    if (text.trimmed().isEmpty()) return {};
    if (!num::isNumeric(text)) return {.fault = Fault::NotNumber};
    const double value = num::strictNumber(text);
    if (value < 0.0) return {.fault = Fault::BelowZero};
    if (value > kLargestAmount) return {.fault = Fault::BeyondRange};
    // "-0" is 0.
    return {.value = value == 0.0 ? 0.0 : value};
}

} // namespace tarvex::rulePercent
