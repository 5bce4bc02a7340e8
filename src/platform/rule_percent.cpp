#include "rule_percent.h"

#include "numeric.h"

namespace tarvex::rulePercent {

Reading read(const QString& text)
{
    if (text.trimmed().isEmpty()) return {};
    // A minus is read so that a rule below 0 is told as that, not as no number.
    const std::optional<double> value = num::writtenFigure(text, num::FigureSign::MinusTaken);
    if (!value) return {.fault = Fault::NotNumber};
    if (*value < 0.0) return {.fault = Fault::BelowZero};
    if (*value > kLargestPercent) return {.fault = Fault::AboveHundred};
    return {.value = *value};
}

} // namespace tarvex::rulePercent
