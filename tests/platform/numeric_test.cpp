#include "platform/errors.h"
#include "platform/numeric.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

using namespace tarvex;
using namespace tarvex::num;

TEST(LeadingNumber, ReadsTheLeadingNumericPart)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {" 12", 12},     {"12a", 12},     {"", 0},        {"1e3", 1000}, {"abc", 0},   {"210mm", 210},
        {"-3.5x", -3.5}, {".5", 0.5},     {"1.2.3", 1.2}, {"1e", 1},     {"1 2", 12},  {"+7", 7},
        {"2D2", 200},    {"1e+2kg", 100}, {"-", 0},       {"正度", 0},   {"16开", 16},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(StrictNumber, ReadsLongAndExtremeSpellingsToTheNearestDouble)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"12345678901234567890123", 1.2345678901234568e22},
        {"0.1000000000000000055511151231257827", 0.1},
        {"5.", 5},
        {"-.5e1", -5},
        {"+2.5D-1", 0.25},
        {"1e-400", 0}, // below the smallest double: 0, not an error
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"1.7976931348623157e308", 1.7976931348623157e308},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(strictNumber(c.text), c.expected) << c.text;
        EXPECT_EQ(leadingNumber(QString::fromUtf8(c.text) + "mm"), c.expected) << c.text;
    }
}

TEST(StrictNumber, AcceptsOnlyWholeNumbers)
{
    EXPECT_DOUBLE_EQ(strictNumber(" 12"), 12);
    EXPECT_DOUBLE_EQ(strictNumber("1e3"), 1000);
    EXPECT_DOUBLE_EQ(strictNumber("-0.25 "), -0.25);
    for (const char* bad : {"12a", "", " ", "abc", "1.2.3", "--1"}) {
        EXPECT_FALSE(isNumeric(QString::fromUtf8(bad))) << bad;
        try {
            strictNumber(QString::fromUtf8(bad));
            ADD_FAILURE() << "no error for " << bad;
        } catch (const OperationError& e) {
            EXPECT_EQ(e.kind(), OperationError::Kind::Conversion);
        }
    }
    // A number beyond the double range is no number to go on with, never a silent 0.
    for (const char* huge : {"1e400", "-1e400"}) {
        EXPECT_FALSE(isNumeric(huge)) << huge;
        try {
            strictNumber(huge);
            ADD_FAILURE() << "no error for " << huge;
        } catch (const OperationError& e) {
            EXPECT_EQ(e.kind(), OperationError::Kind::Overflow);
        }
    }
}

TEST(GroupedNumber, TakesThousandsSeparatorsWhereTheLocaleGroups)
{
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"1,250", 1250},       {"1,500.00", 1500},     {" -12,345.5 ", -12345.5}, {"12,345,678", 12345678},
        {"1,2", std::nullopt}, {"1,00", std::nullopt}, {"1,000,0", std::nullopt}, {"42", 42},
        {",5", std::nullopt},  {"1,", std::nullopt},   {"1,,2", std::nullopt},    {"1.2,5", std::nullopt},
        {"abc", std::nullopt}, {"", std::nullopt},     {"0,350", std::nullopt},   {"01,000", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(groupedNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(WrittenFigure, TakesDigitsOnePointAndCommasBetweenDigitsOnly)
{
    // What a clerk writes as an amount, a quantity or a price, as a box and a cell take it, and
    // what none of them may take: an exponent, a sign, a word, or digits beyond a double.
    const struct {
        const char16_t* text;
        std::optional<double> figure;
        bool begun; // no figure yet, but one once a digit is typed after it
    } cases[] = {
        {u"1,000", 1000, false},
        {u"1,500.00", 1500, false},
        {u" 12,345.5 ", 12345.5, false},
        {u"１，２５０．５", 1250.5, false},
        {u"\u3000７\u00A0", 7, false},
        {u".5", 0.5, false},
        {u"3.", 3, false},
        {u"0", 0, false},
        {u"007", 7, false},
        {u"922337203685477", 922337203685477, false},
        {u"", std::nullopt, true},
        {u"  ", std::nullopt, true},
        {u".", std::nullopt, true},
        {u"1,", std::nullopt, true},
        {u"1,000,", std::nullopt, true},
        {u"１，", std::nullopt, true},
        // A comma stands only between groups of three, as the locale groups: the comma typed for
        // the point beside it is no separator ("12,5" is no 125). On the way to "12,500" it is
        // half typed; past any grouping it is no figure at once.
        {u"12,345,678.25", 12345678.25, false},
        {u"123,456", 123456, false},
        {u"12,5", std::nullopt, true},
        // A first group of 0 groups no thousands: "0,350" is 0.350 typed with the comma, and
        // "0," is on its way to no figure at all.
        {u"0,350", std::nullopt, false},
        {u"0,035", std::nullopt, false},
        {u"00,001", std::nullopt, false},
        {u"01,000", std::nullopt, false},
        {u"0,35", std::nullopt, false},
        {u"0,", std::nullopt, false},
        {u"0.350", 0.35, false},
        {u"1,00", std::nullopt, true},
        {u"2,29", std::nullopt, true},
        {u"1,000,0", std::nullopt, true},
        {u"1,0,0,0", std::nullopt, false},
        {u"1,0000", std::nullopt, false},
        {u"1234,567", std::nullopt, false},
        {u"1,.5", std::nullopt, false},
        {u"1,000.5,0", std::nullopt, false},
        {u"1.000,5", std::nullopt, false},
        {u"1e3", std::nullopt, false},
        {u"1E3", std::nullopt, false},
        {u"2D2", std::nullopt, false},
        {u"1e308", std::nullopt, false},
        {u"1e400", std::nullopt, false},
        {u"1e", std::nullopt, false},
        {u"1,000e3", std::nullopt, false},
        {u"inf", std::nullopt, false},
        {u"Infinity", std::nullopt, false},
        {u"nan", std::nullopt, false},
        {u"-5", std::nullopt, false},
        {u"+5", std::nullopt, false},
        {u"－５", std::nullopt, false},
        {u"-", std::nullopt, false},
        {u"abc", std::nullopt, false},
        {u"一千", std::nullopt, false},
        {u"12a", std::nullopt, false},
        {u",5", std::nullopt, false},
        {u"1,,2", std::nullopt, false},
        {u"1.2,5", std::nullopt, false},
        {u"1.2.3", std::nullopt, false},
        {u"1 000", std::nullopt, false},
        {u"1, ", std::nullopt, false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(writtenFigure(text), c.figure) << text.toStdString();
        EXPECT_EQ(isFigureBegun(text), c.begun) << text.toStdString();
        // Where both take the text, the grouped reading reads the same figure.
        if (c.figure && groupedNumber(text)) {
            EXPECT_EQ(groupedNumber(text), c.figure) << text.toStdString();
        }
    }
    // Digits beyond a double are no figure; digits below its smallest one are 0.
    EXPECT_EQ(writtenFigure("1" + QString(400, u'0')), std::nullopt);
    EXPECT_EQ(writtenFigure("0." + QString(400, u'0') + "1"), 0.0);

    // A minus only where it is taken, before the figure.
    const struct {
        const char16_t* text;
        std::optional<double> figure;
    } withSign[] = {
        {u"-1,250.5", -1250.5},  {u" －５ ", -5},        {u"-.5", -0.5},         {u"-0", 0},
        {u"+5", std::nullopt},   {u"--5", std::nullopt}, {u"- 5", std::nullopt}, {u"5-", std::nullopt},
        {u"-1e3", std::nullopt},
    };
    for (const auto& c : withSign) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(writtenFigure(text, FigureSign::MinusTaken), c.figure) << text.toStdString();
    }
    EXPECT_FALSE(std::signbit(*writtenFigure("-0", FigureSign::MinusTaken)));
}

TEST(NumberReadings, ShareOneRuleForBlanks)
{
    // Pasted quantities carry no-break and ideographic spaces; whatever passes the check
    // reads as the same number in every reading.
    const struct {
        const char16_t* text;
        bool numeric;
        double leading;
    } cases[] = {
        {u"\u00A012", true, 12}, {u"12\u00A0", true, 12},      {u"\u300016\u3000", true, 16}, {u"\t2.5\r\n", true, 2.5},
        {u"\u2007-3", true, -3}, {u"1\u00A0000", false, 1000}, {u"\u200B12", false, 0},       {u"\uFEFF7", true, 7},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(isNumeric(text), c.numeric) << text.toStdString();
        EXPECT_DOUBLE_EQ(leadingNumber(text), c.leading) << text.toStdString();
        if (c.numeric)
            EXPECT_DOUBLE_EQ(strictNumber(text), c.leading) << text.toStdString();
        else
            EXPECT_THROW(strictNumber(text), OperationError) << text.toStdString();
    }
}

TEST(NumberReadings, TakeFullWidthFiguresAsTheyShow)
{
    // A Chinese input method types digits, sign and point full width; every reading and the
    // grouped one read them as the characters they show.
    const struct {
        const char16_t* text;
        bool numeric;
        double value; // the leading reading; the strict one too where numeric
    } cases[] = {
        {u"９９", true, 99},          {u"－５", true, -5},     {u"１２．５", true, 12.5}, {u"＋７", true, 7},
        {u"\u3000８\u3000", true, 8}, {u"9９.５", true, 99.5}, {u"１２ａ", false, 12},    {u"．", false, 0},
        {u"１0开", false, 10},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(isNumeric(text), c.numeric) << text.toStdString();
        EXPECT_DOUBLE_EQ(leadingNumber(text), c.value) << text.toStdString();
        if (c.numeric) {
            EXPECT_DOUBLE_EQ(strictNumber(text), c.value) << text.toStdString();
            EXPECT_EQ(groupedNumber(text), c.value) << text.toStdString();
        } else {
            EXPECT_THROW(strictNumber(text), OperationError) << text.toStdString();
        }
    }
    EXPECT_EQ(groupedNumber(QString::fromUtf16(u"１,２５０")), 1250.0);
}

TEST(Rounding, TiesGoToTheEvenNeighbour)
{
    const struct {
        double value;
        int places;
        double expected;
    } cases[] = {
        {0.125, 2, 0.12},  {0.375, 2, 0.38},     {2.5, 0, 2},        {3.5, 0, 4},       {-2.5, 0, -2},
        {62.5, 0, 62},     {63.5, 0, 64},        {0.285, 2, 0.28},   {1.2345, 2, 1.23}, {0.13490, 4, 0.1349},
        {7412.6, 0, 7413}, {6369.42, 1, 6369.4}, {-0.125, 2, -0.12}, {1e20, 2, 1e20},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(roundHalfEven(c.value, c.places), c.expected) << c.value << " at " << c.places;
}

TEST(Rounding, AnAbsurdNumberOfPlacesIsRefused)
{
    for (int places : {-400, -1, 16, 400}) {
        try {
            roundHalfEven(1.5, places);
            ADD_FAILURE() << "rounded at " << places;
        } catch (const OperationError& e) {
            EXPECT_EQ(e.kind(), OperationError::Kind::Overflow);
        }
    }
    EXPECT_THROW(roundSingle(1.5, -1), OperationError);
    EXPECT_THROW(formatTrimmed(1.5, 99), OperationError);
    EXPECT_DOUBLE_EQ(roundHalfEven(1.25e-14, 15), 1.2e-14);
}

TEST(Conversions, RoundAndFailOnOverflow)
{
    EXPECT_EQ(toInt16(32767.4), 32767);
    EXPECT_EQ(toInt16(-32768), -32768);
    EXPECT_EQ(toInt16(2.5), 2);
    EXPECT_EQ(toInt32(2147483647.0), 2147483647);
    EXPECT_EQ(strictInt16(" 14 "), 14);
    EXPECT_THROW(toInt16(32767.5), OperationError);
    EXPECT_THROW(toInt16(-32769), OperationError);
    EXPECT_THROW(toInt32(2147483648.0), OperationError);
    EXPECT_THROW(toSingle(1e39), OperationError);
    EXPECT_THROW(strictInt16("x"), OperationError);
    EXPECT_FLOAT_EQ(roundSingle(0.80937, 4), 0.8094f);
}

TEST(Division, ByZeroIsAnErrorAndIntegerDivisionTruncates)
{
    EXPECT_DOUBLE_EQ(divide(1, 4), 0.25);
    try {
        divide(1, 0);
        ADD_FAILURE();
    } catch (const OperationError& e) {
        EXPECT_EQ(e.kind(), OperationError::Kind::DivisionByZero);
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_EQ(intDivide(7, 2), 3);
    EXPECT_EQ(intDivide(-7, 2), -3);
    EXPECT_EQ(intDivide(7.5, 2), 4); // 7.5 rounds to 8 first
    EXPECT_THROW(intDivide(5, 0.4), OperationError);
}

TEST(PlainText, ShortestDecimalForm)
{
    // A single of 10^7 and above is a whole number; every one of its digits shows.
    for (float f : {12345678.0f, -16777216.0f, 99999992.0f, 1e20f}) {
        const QString text = plainText(f);
        EXPECT_FALSE(text.contains(u'e')) << text.toStdString();
        EXPECT_EQ(strictNumber(text), static_cast<double>(f)) << text.toStdString();
    }
    EXPECT_EQ(plainText(12345678.0f), "12345678");
    EXPECT_EQ(plainText(9999999.0f), "9999999");
    EXPECT_EQ(plainText(257.5f), "257.5");
    EXPECT_EQ(plainText(12.0), "12");
    EXPECT_EQ(plainText(0.35), "0.35");
    EXPECT_EQ(plainText(0.0f), "0");
    EXPECT_EQ(plainText(0.8094f), "0.8094");
    // Never an exponent, so that a figure written into a box is one the box reads back.
    const struct {
        double value;
        const char* text;
    } plain[] = {
        {0.00001, "0.00001"},       {-2.5e-7, "-0.00000025"},          {1.5e-5, "0.000015"},
        {1e15, "1000000000000000"}, {1.5e20, "150000000000000000000"}, {123456789012.5, "123456789012.5"},
    };
    for (const auto& c : plain) {
        EXPECT_EQ(plainText(c.value), c.text) << c.value;
        EXPECT_EQ(writtenFigure(plainText(std::fabs(c.value))), std::fabs(c.value)) << c.value;
    }
    EXPECT_EQ(plainText(0.00001f), "0.00001");
    EXPECT_EQ(plainText(-1.234568e-5f), "-0.00001234568");
    // A stored number offered for editing: every digit it holds, never an exponent.
    EXPECT_EQ(exactText(100000.0), "100000");
    EXPECT_EQ(exactText(0.00001), "0.00001");
    EXPECT_EQ(exactText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(exactText(-0.0), "0");
    EXPECT_EQ(exactText(1e20), "100000000000000000000");
    EXPECT_EQ(formatTrimmed(2.50, 2), "2.5");
    EXPECT_EQ(formatTrimmed(-0.001, 2), "0");
}

TEST(Money, KeepsFourDecimalsAndFormats)
{
    const Money a = Money::fromDouble(0.80937);
    EXPECT_EQ(a.units(), 8094);
    EXPECT_EQ(Money::fromDouble(0.00005).units(), 0); // tie to even
    EXPECT_EQ(Money::fromDouble(0.00015).units(), 2);
    EXPECT_EQ((Money::fromDouble(1234567.5) + Money::fromDouble(0.125)).formatGrouped(), "1,234,567.62");
    EXPECT_EQ(Money::fromDouble(1234.5).formatPlain(), "1234.50");
    EXPECT_EQ(Money::fromDouble(-0.004).formatPlain(), "0.00");
    EXPECT_EQ(Money::fromDouble(-1.5).formatGrouped(), "-1.50");
    EXPECT_EQ(Money::fromText("12.5").plainText(), "12.5");
    EXPECT_THROW(Money::fromText("1,5"), OperationError);
    EXPECT_THROW(Money::fromDouble(1e300), OperationError);
    EXPECT_LT(Money::fromDouble(1), Money::fromDouble(1.0001));
}

TEST(Money, RoundsExactlyAtFourPlacesUpToATrillion)
{
    const struct {
        double value;
        qint64 units;
    } cases[] = {
        {100000000.00006, 1000000000001},
        {123456789012.3456, 1234567890123456},
        {999999999999.9999, 9999999999999999},
        {1e12, 10000000000000000},
        {12345678.12345, 123456781234}, // a tie: the even neighbour
        {12345678.12355, 123456781236},
        {-2.00005, -20000},
        {-98765432109.87645, -987654321098764}, // a tie below zero
        {0.000049999, 0},
        // Shown as ...392.232; its 17 digits (...392.23206) are binary noise.
        {776630255392.232, 7766302553922320},
        {-776630255392.232, -7766302553922320},
        {99999999999.99985, 999999999999998}, // a tie where 17 digits show ...99847
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Money::fromDouble(c.value).units(), c.units) << std::fixed << c.value;
        const QString decimal = Money::fromUnits(c.units).plainText();
        EXPECT_EQ(roundHalfEven(c.value, 4), decimal.toDouble()) << decimal.toStdString();
    }
    EXPECT_EQ(Money::fromDouble(123456789012.3456).plainText(), "123456789012.3456");
    EXPECT_EQ(Money::fromUnits(-5).plainText(), "-0.0005");
    EXPECT_EQ(Money::fromText("999999999999.99").formatGrouped(), "999,999,999,999.99");
}

TEST(SingleFigures, AreTakenAtTheDecimalTheyShow)
{
    // Each float lies just below or above its decimal; a rounding or a price judges the decimal.
    const struct {
        float value;
        double shown;
        int places;
        double rounded;
        qint64 moneyUnits;
    } cases[] = {
        {0.645f, 0.645, 2, 0.64, 6450},    // a tie, although 0.645f is 0.64499998
        {257.5f, 257.5, 0, 258, 2575000},  // exact in binary: even neighbour
        {0.00005f, 0.00005, 4, 0, 0},      // a money tie at the fourth decimal
        {0.00015f, 0.00015, 4, 0.0002, 2}, // 0.00015f is 0.000149999996
        {51.5f, 51.5, 0, 52, 515000},      // 3 % on 50 sheets
        {1.1f, 1.1, 1, 1.1, 11000},
        {0.0f, 0.0, 2, 0, 0},
        {-2.675f, -2.675, 2, -2.68, -26750}, // -2.67499995 as a double
        // Exactly halfway between two seven-digit decimals: the digit the text shows.
        {0.0029296875f, 0.002929688, 9, 0.002929688, 29},
        {4194305.5f, 4194306, 0, 4194306, 41943060000},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(shownDecimal(c.value), c.shown) << c.value;
        EXPECT_DOUBLE_EQ(roundHalfEven(shownDecimal(c.value), c.places), c.rounded) << c.value;
        EXPECT_EQ(Money::fromSingle(c.value).units(), c.moneyUnits) << c.value;
    }
    EXPECT_FLOAT_EQ(strictSingle(" 0.35 "), 0.35f);
    EXPECT_THROW(strictSingle("0,35"), OperationError);
    EXPECT_THROW(strictSingle("1e39"), OperationError);
}

TEST(Patterns, ZeroShowsADigitHashOnlyASignificantOne)
{
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {0.3352, "#0.00", "0.34"},
        {6500, "#0.00", "6500.00"},
        {0, "#0.00", "0.00"},
        {0.125, "#0.00", "0.12"},
        {0.375, "#0.00", "0.38"},
        {-2.5, "#0.00", "-2.50"},
        {-0.001, "#0.00", "0.00"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {999.999, "#,##0.00", "1,000.00"},
        {0.00045, "#0.0000", "0.0004"},
        {15, "#0.0", "15.0"},
        {12, "##0.##", "12."},
        {12.5, "##0.##", "12.5"},
        {0.004, "##0.##", "0."},
        {12.3456, "#0", "12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatPattern(c.value, QString::fromLatin1(c.pattern)), c.text) << c.value << " " << c.pattern;
}

TEST(WrittenCount, IsAWholeWrittenFigureAndNeverRounded)
{
    const struct {
        const char16_t* text;
        std::optional<qint32> count;
    } cases[] = {
        {u"10,000", 10000}, {u"16", 16},         {u"4.0", 4},
        {u"0", 0},          {u"１６", 16},       {u"2147483647", 2147483647},
        {u"2.5", {}},       {u"0.4", {}},        {u"10000.5", {}},
        {u"-5", {}},        {u"10,", {}},        {u"1个", {}},
        {u"", {}},          {u"2147483648", {}}, {u"1e3", {}},
        {u"1,000,0", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(writtenCount(QString::fromUtf16(c.text)), c.count) << QString::fromUtf16(c.text).toStdString();
}
