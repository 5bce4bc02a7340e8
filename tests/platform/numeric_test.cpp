#include "platform/errors.h"
#include "platform/numeric.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(plainText(12.0), "12");
    EXPECT_EQ(plainText(0.35), "0.35");
    EXPECT_EQ(plainText(0.0f), "0");
    EXPECT_EQ(plainText(0.8094f), "0.8094");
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
