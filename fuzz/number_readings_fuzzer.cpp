// Numbers are typed and pasted by the user. Whatever the text: the readings never
// crash, a text that passes the check reads as the same number in all three readings,
// and rounding and money of what was read stay within half a unit of it.
#include "platform/errors.h"
#include "platform/numeric.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

using namespace tarvex::num;
using tarvex::OperationError;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const double leading = leadingNumber(text);
    if (!std::isfinite(leading)) std::abort();
    if (isNumeric(text)) {
        if (strictNumber(text) != leading) std::abort();
    } else {
        try {
            strictNumber(text);
            std::abort();
        } catch (const OperationError&) {
        }
    }

    // The grouped reading a check refuses by names what groupedNumber leaves out, and nothing else.
    const std::optional<double> reading = groupedReading(text);
    const std::optional<double> grouped = groupedNumber(text);
    if (grouped.has_value() != (reading.has_value() && std::isfinite(*reading))) std::abort();
    if (grouped && *grouped != *reading) std::abort();
    if (isNumeric(text) && grouped != strictNumber(text)) std::abort();

    for (int places = 0; places <= 6; ++places) {
        const double rounded = roundHalfEven(leading, places);
        const double halfUnit = 0.5 * std::pow(10.0, -places);
        if (!std::isfinite(rounded) || std::fabs(rounded - leading) > halfUnit + std::fabs(leading) * 1e-14)
            std::abort();
    }
    if (std::fabs(leading) < 1e14) {
        const Money money = Money::fromDouble(leading);
        if (std::fabs(money.toDouble() - leading) > 0.00005 + std::fabs(leading) * 1e-14) std::abort();
        // Below 10^11 the units are exact in a double, and the text reads back as the amount.
        if (std::fabs(leading) < 1e11 && strictNumber(money.plainText()) != money.toDouble()) std::abort();
    }
    if (std::fabs(leading) < 3e38) {
        const float single = static_cast<float>(leading);
        const double shown = strictNumber(plainText(single));
        if (std::fabs(single) >= 1e7f && shown != static_cast<double>(single)) std::abort();
    }
    return 0;
}
