/*
 * Fixes how the report's numbers are read from the lines and written as text, by tables of inputs
 * and expected results. Reading gives a number or an error of a certain kind; the formatting
 * functions then differ in whether they trim zeros, keep two decimals or leave other text alone.
 */
#include "components/quote_printing/report/report_numbers.h"
#include "support/error_kind.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::quoteReport;
using tarvex::testing::errorKindOf;

TEST(ReportNumbers, FormatQuantityShowsAtMostTheDigitsAskedAndNoBarePoint)
{
    struct Case {
        float value;
        qint16 digits;
        const char* expected;
    };
    // A whole value shows at any digit count here, 3 even at 1. Otherwise 1 and 6 digits give
    // empty text, and 0 still gives two decimals, 0.13923 becoming 0.14. Ties go to the even
    // digit: 2.675 to 2.68, 2.665 to 2.66.
    const Case cases[] = {
        {5000.0f, 2, "5000"},
        {1234.567f, 2, "1234.57"},
        {0.5f, 0, "0.5"},
        {1.001f, 2, "1"},
        {2.675f, 2, "2.68"},
        {2.665f, 2, "2.66"},
        {12345678.0f, 2, "12345680"},
        {0.13923f, 0, "0.14"},
        {1234.5678f, 3, "1234.568"},
        {1.234567f, 5, "1.23457"},
        {1.5f, 1, ""},
        {1.5f, 6, ""},
        {3.0f, 1, "3"},
        {-0.125f, 2, "-0.12"},
        {0.0f, 2, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatQuantity(c.value, c.digits), QString::fromUtf8(c.expected)) << c.value << " at " << c.digits;
}

TEST(ReportNumbers, PlainTextOfASingleHasSevenDigitsNoExponentAndItsLeadingZero)
{
    struct Case {
        float value;
        const char* expected;
    };
    // Above 8388608 a single has no fractions, so 9999999.5f is already 10000000 before it is
    // formatted. Digits beyond the seventh become zeros, as in 12345680.
    const Case cases[] = {
        {0.5f, "0.5"},
        {12.5f, "12.5"},
        {3.0f, "3"},
        {12345678.0f, "12345680"},
        {1.0e8f, "100000000"},
        {0.00012345f, "0.00012345"},
        {1234.567f, "1234.567"},
        {-0.5f, "-0.5"},
        {0.1f, "0.1"},
        {9999999.5f, "10000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatPlainNumber(c.value), QString::fromUtf8(c.expected)) << c.value;
}

TEST(ReportNumbers, UnitPricesRoundHalfToEvenAtTwoDecimals)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // A single holds 2.675 as about 2.67499995, yet 2.68 is expected: the rounding has to start
    // from the seven-digit decimal value, where it is a tie.
    const Case cases[] = {{"12.125", "12.12"}, {"12.375", "12.38"}, {"2.675", "2.68"},    {"0.85", "0.85"},
                          {"2", "2"},          {"1.001", "1"},      {"1,234.5", "1234.5"}};
    for (const Case& c : cases)
        EXPECT_EQ(twoDecimalsTrimmed(readLineSingle(QString::fromUtf8(c.text))), QString::fromUtf8(c.expected))
            << c.text;
}

TEST(ReportNumbers, LinesAreReadWithGroupingAndAnythingElseIsRefused)
{
    EXPECT_DOUBLE_EQ(readLineNumber(QStringLiteral("1,234.50")), 1234.5);
    EXPECT_DOUBLE_EQ(readLineNumber(QStringLiteral(" 850 ")), 850.0);
    for (const char* text : {"", "abc", "12元", "1.2.3"})
        EXPECT_EQ(errorKindOf([&] { readLineNumber(QString::fromUtf8(text)); }), OperationError::Kind::Conversion)
            << text;
    // The text is a valid number but lies above the largest single, about 3.4e38, so the kind is
    // Overflow and not Conversion.
    EXPECT_EQ(errorKindOf([] { readLineSingle(QStringLiteral("1e40")); }), OperationError::Kind::Overflow);
}

TEST(ReportNumbers, StoredPricesAndAmountsShowTwoDecimalsAndOtherTextAsItIs)
{
    struct Case {
        const char* stored;
        const char* shown;
    };
    // Empty text and words pass through unchanged. Numbers lose their grouping comma, and -0.001
    // rounds to zero without keeping its sign.
    const Case cases[] = {{"2", "2.00"}, {"1,234.50", "1234.50"}, {"12.12", "12.12"}, {"0.125", "0.12"},
                          {"", ""},      {"见备注", "见备注"},    {"-0.001", "0.00"}};
    for (const Case& c : cases)
        EXPECT_EQ(fixedTwoDecimals(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown)) << c.stored;
}
