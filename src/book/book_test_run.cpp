/*
 * Steps through three fixed tables of page and product counts, one entry a call. The caller owns
 * the step, so nothing is remembered here between calls, and the mode alone picks the table.
 */
#include "book_test_run.h"

#include "platform/numeric.h"

namespace tarvex::bookTestRun {

namespace {

constexpr TestCase kHalfSheetCases[] = {{128, 16}, {120, 16}, {240, 12}, {246, 12}, {504, 24}, {528, 24},
                                        {540, 24}, {200, 20}, {210, 20}, {384, 32}, {368, 32}};
constexpr TestCase kQuarterSheetCases[] = {{120, 16}, {128, 16}, {124, 16}, {240, 12}, {246, 12}, {254, 12},
                                           {504, 24}, {528, 24}, {540, 24}, {546, 24}, {200, 20}, {210, 20},
                                           {206, 20}, {384, 32}, {368, 32}, {376, 32}};
constexpr TestCase kFullSheetCases[] = {{96, 16},  {112, 16}, {124, 16}, {240, 12}, {252, 12}, {254, 12},
                                        {480, 24}, {504, 24}, {200, 20}, {220, 20}, {384, 32}, {416, 32}};

} // namespace

std::span<const TestCase> casesOf(qint16 mode)
{
    switch (mode) {
    case 1:
        return kFullSheetCases;
    case 2:
        return kHalfSheetCases;
    case 4:
        return kQuarterSheetCases;
    default:
        return {};
    }
}

std::optional<Press> pressTestButton(const QString& modeText, qint16& TestStep)
{
    if (!num::isNumeric(modeText)) return std::nullopt;
    const double value = num::strictNumber(modeText);
    // Compared before the cast, so 2.5 is refused instead of being cut to 2.
    if (value != 1 && value != 2 && value != 4) return std::nullopt;

    Press press;
    press.mode = static_cast<qint16>(value);
    const std::span<const TestCase> cases = casesOf(press.mode);
    const auto count = static_cast<qint16>(cases.size());
    if (TestStep >= 0 && TestStep < count) {
        press.feed = cases[static_cast<std::size_t>(TestStep)];
        ++TestStep;
    }
    // Tested after the step has moved. Mode 2 has 11 cases: step 10 feeds 368 pages, becomes 11,
    // finishes and returns to 0 in the same press.
    if (TestStep >= count) {
        press.finished = true;
        if (press.mode == 2) TestStep = 0;
    }
    return press;
}

} // namespace tarvex::bookTestRun
