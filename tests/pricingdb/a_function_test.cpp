/*
 * Checks the paper arithmetic, price conversion, press and sheet naming, table-name lookup and
 * paper-kind rules of aFunction by calling them with literal inputs and comparing results. Many
 * cases sit in local tables that a loop walks, with the input streamed so that a failing row can
 * be told from the others. Expected failures run as lambdas and are compared by the Kind that
 * errorKindOf gives back. Three helpers prepare input: u8 decodes Chinese literals, convert turns
 * in-place changes into a returned value, and optionsWith builds the option text that table
 * lookups depend on. No state passes from one test to another.
 */
#include "platform/errors.h"
#include "pricingdb/a_function.h"
#include "support/error_kind.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tarvex;
using namespace tarvex::aFunction;
using Kind = OperationError::Kind;
using tarvex::testing::errorKindOf;

namespace {


// Literals that must match the program's Chinese names go through this one explicit UTF-8
// decoding.
QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

// ---- Paper arithmetic -------------------------------------------------------------------

TEST(aFunctionPaper, SheetsPerTonne)
{
    // The weight of a sheet is rounded to 4 places before it divides the tonne: 1.092 x 0.787 x
    // 157 / 1000 = 0.134926 becomes 0.1349, and 1000 / 0.1349 = 7412.9 gives 7413. Dividing by the
    // unrounded weight would give 7411, so the early rounding is part of the result.
    EXPECT_EQ(SheetsPerTonne("1092*787", 157), 7413); // 0.1349 kg a sheet
    EXPECT_EQ(SheetsPerTonne("1194*889", 157), 5999); // 0.16665 -> 0.1667 kg
    EXPECT_EQ(SheetsPerTonne(" 1092 * 787 ", 157), 7413);
    // Without an asterisk the text counts as no size, and the result is 0 with no error.
    EXPECT_EQ(SheetsPerTonne("1092x787", 157), 0);
    EXPECT_EQ(SheetsPerTonne("", 157), 0);

    // Once there is an asterisk, both sides must be numbers in full: a unit after the digits, an
    // empty height and a second asterisk are all conversion errors.
    EXPECT_EQ(errorKindOf([] { SheetsPerTonne("abc*297", 157); }), Kind::Conversion);
    EXPECT_EQ(errorKindOf([] { SheetsPerTonne("1092*", 157); }), Kind::Conversion);
    EXPECT_EQ(errorKindOf([] { SheetsPerTonne("1092mm*787", 157); }), Kind::Conversion);
    EXPECT_EQ(errorKindOf([] { SheetsPerTonne("1092*787*3", 157); }), Kind::Conversion);
    // A sheet that weighs 0.0000 kg at 4 places.
    EXPECT_EQ(errorKindOf([] { SheetsPerTonne("1*1", 157); }), Kind::DivisionByZero);
    EXPECT_EQ(errorKindOf([] { SheetsPerTonne("1092*787", 0); }), Kind::DivisionByZero);
}

TEST(aFunctionPaper, SheetsPerTonneOfArea)
{
    // One million grams divided by the grams per square metre, kept to 1 place: 1000000 / 157 =
    // 6369.43 becomes 6369.4. The price tests below rely on this rounded figure.
    EXPECT_FLOAT_EQ(SheetsPerTonneOfArea(157), 6369.4f);
    EXPECT_FLOAT_EQ(SheetsPerTonneOfArea(80), 12500.0f);
    EXPECT_FLOAT_EQ(SheetsPerTonneOfArea(300), 3333.3f);
    EXPECT_EQ(errorKindOf([] { SheetsPerTonneOfArea(0); }), Kind::DivisionByZero);
}

// Unlike SheetsPerTonne, this variant reports bad input through its argument: it returns 0 and
// empties the caller's size text when that is not a valid size. A valid size is kept even if no
// count can be computed, so an empty text afterwards points to the size and not to the weight.
TEST(aFunctionPaper, SheetsPerTonneSafeEmptiesInvalidSizes)
{
    const struct {
        const char* size;
        qint16 weight;
        qint32 expected;
        const char* sizeAfter;
    } cases[] = {
        {"1092*787", 157, 7413, "1092*787"},
        {"abc*297", 157, 0, ""},
        {"297*abc", 157, 0, ""},
        {"1092", 157, 0, ""},
        {"1092*", 157, 0, ""},
        {"", 157, 0, ""},
        {"1092*787", 0, 0, "1092*787"}, // no weight: nothing to compute, size kept
        {"1*1", 157, 0, "1*1"},         // the failing division is skipped, size kept
    };
    for (const auto& c : cases) {
        // A fresh copy for each row, because the call may write to it.
        QString size = c.size;
        EXPECT_EQ(SheetsPerTonneSafe(size, c.weight), c.expected) << c.size;
        EXPECT_EQ(size, QString(c.sizeAfter)) << c.size;
    }
}

TEST(aFunctionPaper, AreasAndWeights)
{
    EXPECT_DOUBLE_EQ(SheetWeightKg("1092*787", 157), 0.1349);
    // The digits at the start of each side are read and the rest is ignored, so 210mm counts as
    // 210: 0.06237 m2 x 80 g = 4.99 g, which is 0.0050 kg at 4 places. A side with no leading
    // digits counts as 0 and makes the product 0.
    EXPECT_DOUBLE_EQ(SheetWeightKg("210mm*297mm", 80), 0.005); // leading-number reading
    EXPECT_DOUBLE_EQ(SheetWeightKg("abc*297", 80), 0.0);

    EXPECT_DOUBLE_EQ(AreaM2("1092*787"), 0.8594);
    EXPECT_DOUBLE_EQ(AreaM2("1194*889"), 1.0615);
    EXPECT_DOUBLE_EQ(AreaM2("210*297mm"), 0.0624);
    EXPECT_DOUBLE_EQ(AreaM2("abc*297"), 0.0);

    // 0.8594 / 4 = 0.21485 goes to 0.2149 at 4 places. Unlike the routines at the end of this
    // test, this one answers 0 for a zero count or a missing height instead of failing.
    EXPECT_DOUBLE_EQ(AreaPerPiece("1092*787", 4), 0.2149);
    EXPECT_DOUBLE_EQ(AreaPerPiece("1092*787", 1), 0.8594);
    EXPECT_DOUBLE_EQ(AreaPerPiece("1092*787", 0), 0.0); // skipped division by zero
    EXPECT_DOUBLE_EQ(AreaPerPiece("1092", 4), 0.0);     // skipped missing height

    // The product is rounded, not the area that goes into it: 0.06237 x 1000 gives 62.37, where an
    // area already rounded to 0.0624 would give 62.4. For 1092*787, 0.859404 x 2.5 x 2 = 4.29702
    // comes down to 4.297.
    EXPECT_DOUBLE_EQ(AreaTimes("1092*787", 2.5f, 2), 4.297);
    EXPECT_DOUBLE_EQ(AreaTimes("210*297", 1000.0f, 1), 62.37);
    EXPECT_DOUBLE_EQ(AreaTimes("1092*787", 0.0f, 3), 0.0);

    // A size text without "*" ends the operation in the routines that do not skip.
    EXPECT_EQ(errorKindOf([] { SheetWeightKg("1092", 157); }), Kind::Input);
    EXPECT_EQ(errorKindOf([] { AreaM2("1092"); }), Kind::Input);
    EXPECT_EQ(errorKindOf([] { AreaTimes("", 1.0f, 1); }), Kind::Input);
}

TEST(aFunctionPaper, Ratio4)
{
    // The second argument is multiplied by 4 and then divided by the first: 4 x 3 / 4 = 3, and 4 x
    // 1 / 3 stays unrounded. The product is a step of its own, so 8191 still passes with 32764,
    // while 8192 fails at 32768 before any division.
    EXPECT_DOUBLE_EQ(Ratio4(4, 3), 3.0);
    EXPECT_DOUBLE_EQ(Ratio4(3, 1), 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(Ratio4(16, 4), 1.0);
    EXPECT_EQ(errorKindOf([] { Ratio4(0, 4); }), Kind::DivisionByZero);
    EXPECT_EQ(errorKindOf([] { Ratio4(1, 8192); }), Kind::Overflow); // 4 x 8192 leaves the 16-bit range
    EXPECT_DOUBLE_EQ(Ratio4(1, 8191), 32764.0);
}

// ---- Paper price conversion --------------------------------------------------------------

namespace {

// The values that PaperPriceConvert reads and changes in place. A price of 0 means not given. The
// count starts at -1 so that a call which leaves it alone can be told from one that stores 0.
struct Prices {
    float perTonne = 0;
    float perSheet = 0;
    float perSquareMetre = 0;
    qint32 sheets = -1; // -1: left alone
};

// Works on a copy and hands it back, so a test can state input and outcome together. Braces with
// three prices leave sheets at its -1.
Prices convert(const QString& size, qint16 weight, Prices p)
{
    PaperPriceConvert(size, weight, p.perTonne, p.perSheet, p.perSquareMetre, p.sheets);
    return p;
}

} // namespace

TEST(aFunctionPaperPrice, SeriesNameAndPricePerTonne)
{
    // The series name stands for a fixed size, here 1092*787. The price per sheet is rounded
    // first, 0.809 to 0.81, and the price per square metre is then taken from that rounded price
    // and left unrounded: 0.81 / 0.8594 = 0.9425.
    const Prices p = convert(u8("正度"), 157, {6000, 0, 0});
    EXPECT_FLOAT_EQ(p.perSheet, 0.81f); // 6000 / 7413
    EXPECT_FLOAT_EQ(p.perSquareMetre, 0.81f / 0.8594f);
    EXPECT_EQ(p.sheets, 7413);
    EXPECT_FLOAT_EQ(p.perTonne, 6000.0f);

    // The typed size gives the same as the series name.
    const Prices typed = convert("1092*787", 157, {6000, 0, 0});
    EXPECT_FLOAT_EQ(typed.perSheet, p.perSheet);
    EXPECT_EQ(typed.sheets, 7413);
}

// One price that is not 0 serves as the source and the others are computed from it. When several
// are given, the price per tonne comes first.
TEST(aFunctionPaperPrice, FirstGivenPriceWins)
{
    // Price per sheet given: per tonne at 0 places.
    Prices p = convert(u8("大度"), 157, {0, 1.0f, 0});
    EXPECT_EQ(p.sheets, 5999);
    EXPECT_FLOAT_EQ(p.perTonne, 5999.0f);
    EXPECT_FLOAT_EQ(p.perSquareMetre, 1.0f / 1.0615f);

    // Price per square metre given: per tonne from the area of a tonne, per sheet from it.
    p = convert("1092*787", 157, {0, 0, 1.2f});
    // 6369.4 x 1.2 = 7643.28. The area of a tonne needs only the weight, so the size enters only
    // with the sheet price, through the count of 7413.
    EXPECT_FLOAT_EQ(p.perTonne, 7643.28f);
    EXPECT_FLOAT_EQ(p.perSheet, 1.03f); // 7643.28 / 7413
    EXPECT_EQ(p.sheets, 7413);

    // Per tonne wins over the others, which are recomputed from it.
    p = convert("1092*787", 157, {6000, 9.0f, 9.0f});
    EXPECT_FLOAT_EQ(p.perSheet, 0.81f);
    EXPECT_FLOAT_EQ(p.perSquareMetre, 0.81f / 0.8594f);

    // Nothing given: nothing changes but the sheet count.
    p = convert("1092*787", 157, {0, 0, 0});
    EXPECT_FLOAT_EQ(p.perTonne, 0.0f);
    EXPECT_FLOAT_EQ(p.perSheet, 0.0f);
    EXPECT_FLOAT_EQ(p.perSquareMetre, 0.0f);
    EXPECT_EQ(p.sheets, 7413);
}

TEST(aFunctionPaperPrice, WithoutSize)
{
    // Without a size there is no sheet to price, so the price per sheet is cleared even though it
    // was given, and the price per square metre becomes the source for the price per tonne.
    Prices p = convert("", 157, {0, 0.5f, 1.2f});
    EXPECT_FLOAT_EQ(p.perTonne, 7643.28f); // 6369.4 x 1.2
    EXPECT_FLOAT_EQ(p.perSheet, 0.0f);
    EXPECT_FLOAT_EQ(p.perSquareMetre, 1.2f);
    EXPECT_EQ(p.sheets, -1);

    p = convert("", 157, {7000, 0, 0});
    // This quotient is rounded, whereas the price per square metre derived with a size is left as
    // it comes.
    EXPECT_FLOAT_EQ(p.perSquareMetre, 1.1f); // 7000 / 6369.4 = 1.099
    EXPECT_EQ(p.sheets, -1);

    // Invalid size texts count as no size.
    for (const char* size : {"abc*297", "1092", "1092*x", "A4"}) {
        p = convert(size, 157, {7000, 0.3f, 0});
        EXPECT_FLOAT_EQ(p.perSquareMetre, 1.1f) << size;
        EXPECT_FLOAT_EQ(p.perSheet, 0.0f) << size;
        EXPECT_EQ(p.sheets, -1) << size;
    }

    // No weight either: only the price per sheet is cleared.
    p = convert("", 0, {7000, 0.3f, 1.2f});
    // Both other prices stay as typed, because converting between tonne and square metre needs the
    // weight.
    EXPECT_FLOAT_EQ(p.perTonne, 7000.0f);
    EXPECT_FLOAT_EQ(p.perSheet, 0.0f);
    EXPECT_FLOAT_EQ(p.perSquareMetre, 1.2f);
}

TEST(aFunctionPaperPrice, SizeWithoutWeight)
{
    Prices p = convert("1092*787", 0, {100, 0, 2.0f});
    // The area alone links the price per square metre to the price per sheet, so this step works
    // without a weight. The price per tonne and the sheet count both need one and are left alone.
    EXPECT_FLOAT_EQ(p.perSheet, 1.7188f); // 0.8594 x 2, not rounded further
    EXPECT_FLOAT_EQ(p.perTonne, 100.0f);
    EXPECT_EQ(p.sheets, -1);

    p = convert("1092*787", 0, {100, 0.4f, 0});
    // With no price per square metre there is nothing to derive from, and the typed price per
    // sheet is kept.
    EXPECT_FLOAT_EQ(p.perSheet, 0.4f);
}

TEST(aFunctionPaperPrice, FailingStepsKeepTheirTargets)
{
    // The sheet weighs 0.0000 kg: no sheet count, and the area is 0.
    Prices p = convert("1*1", 157, {6000, 0.5f, 0.7f});
    // Each step that would divide by one of these zeros is skipped by itself and leaves its output
    // as it came in. The call still returns normally, unlike SheetsPerTonne for the same size.
    EXPECT_EQ(p.sheets, -1);
    EXPECT_FLOAT_EQ(p.perTonne, 6000.0f);
    EXPECT_FLOAT_EQ(p.perSheet, 0.5f);
    EXPECT_FLOAT_EQ(p.perSquareMetre, 0.7f);

    // Per square metre given: the price per tonne still comes out, the price per sheet is skipped.
    p = convert("1*1", 157, {0, 0, 1.2f});
    // This step uses only the weight, so a size too small to weigh does not stop it.
    EXPECT_FLOAT_EQ(p.perTonne, 7643.28f);
    EXPECT_FLOAT_EQ(p.perSheet, 0.0f);
    EXPECT_EQ(p.sheets, -1);

    // A zero area only skips the step that divides by it.
    p = convert("0*787", 0, {0, 0, 2.0f});
    EXPECT_FLOAT_EQ(p.perSheet, 0.0f);
}

// ---- Display and naming ------------------------------------------------------------------

TEST(aFunctionNaming, FormatAmount)
{
    // The rows keep two digits counted from the first decimal that is not 0, then drop trailing
    // zeros: 1.2345 gives 1.23, 0.01234 gives 0.012, and 3.999 goes to 4.00 and prints as 4. Ties
    // go to the even digit of the decimal text: 0.125 gives 0.12 and 2.675 gives 2.68, though the
    // float nearest to 2.675 lies just below it.
    const struct {
        float value;
        const char* expected;
    } cases[] = {
        {12.5f, "12.5"},         {0.35f, "0.35"},       {1.2345f, "1.23"},   {0.035f, "0.035"},
        {0.0035f, "0.0035"},     {12.0f, "12"},         {2.0001f, "2.0001"}, {0.0f, "0"},
        {0.01234f, "0.012"},     {0.001234f, "0.0012"}, {3.999f, "4"},       {-0.035f, "-0.035"},
        {1234.5678f, "1234.57"}, {0.125f, "0.12"},      {2.675f, "2.68"},    {0.00349f, "0.0035"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatAmount(c.value), QString(c.expected)) << c.value;
}

TEST(aFunctionNaming, PressAndColourMaps)
{
    // The flag picks the direction: true reads a number and gives the name, false reads the name
    // and gives the number as text. A readable key that is not in the map gives an empty string.
    EXPECT_EQ(PressSizeMap("1", true), u8("全开机"));
    EXPECT_EQ(PressSizeMap("2", true), u8("对开机"));
    EXPECT_EQ(PressSizeMap(" 4 ", true), u8("四开机"));
    EXPECT_EQ(PressSizeMap("8", true), u8("八开机"));
    EXPECT_EQ(PressSizeMap("5", true), QString());
    EXPECT_EQ(PressSizeMap(u8("对开机"), false), "2");
    EXPECT_EQ(PressSizeMap(u8("八开机"), false), "8");
    EXPECT_EQ(PressSizeMap(u8("四色机"), false), QString());

    // The two maps hold different numbers: 5 exists here but not as a press size, and 8 the other
    // way round.
    EXPECT_EQ(ColourClassMap("1", true), u8("单色机"));
    EXPECT_EQ(ColourClassMap("5", true), u8("五色机"));
    EXPECT_EQ(ColourClassMap("6", true), u8("六色机"));
    EXPECT_EQ(ColourClassMap("8", true), QString());
    EXPECT_EQ(ColourClassMap(u8("双色机"), false), "2");
    EXPECT_EQ(ColourClassMap(u8("四色机"), false), "4");
    EXPECT_EQ(ColourClassMap(u8("八开机"), false), QString());

    // Going forward, the key is converted to a number before the lookup, so a name or an empty
    // text is an error there, while an unknown name going back is merely not found.
    EXPECT_EQ(errorKindOf([] { PressSizeMap(u8("对开机"), true); }), Kind::Conversion);
    EXPECT_EQ(errorKindOf([] { ColourClassMap("", true); }), Kind::Conversion);
}

TEST(aFunctionNaming, PressClassOf)
{
    // A division goes down to the nearest class of 1, 2, 4 or 8: 3 becomes 2 and 7 becomes 4.
    // Above 8 the result is 0, while 0 and negative numbers come out as 8, so a result of 8 does
    // not prove that the division was 8.
    const std::pair<qint16, qint16> cases[] = {{1, 1}, {2, 2},  {3, 2}, {4, 4},  {7, 4},     {8, 8},
                                               {9, 0}, {64, 0}, {0, 8}, {-1, 8}, {-32768, 8}};
    for (const auto& [division, expected] : cases)
        EXPECT_EQ(PressClassOf(division), expected) << division;
}

TEST(SheetFraction, NamesTheSheet)
{
    // In these rows p is the sheet's area as a percentage of a 1092*787 sheet divided by the press
    // class. For 300*250 on class 8 that is 75000 x 8 / 859404 = 69.8 %. The band that p falls in
    // gives a factor, and class times factor is the count, with halves rounded to even: 8 x 1.5 =
    // 12 and 4 x 2.5 = 10, but 1 x 2.5 gives 2.
    const struct {
        qint16 pressClass;
        const char* size;
        const char* name;
        qint16 count;
    } cases[] = {
        {2, "546*393", "正4开", 4},   // p 49.9: above 47.7, not above 50
        {1, "1194*889", "大全开", 1}, // p 123.5
        {1, "1092*787", "正全开", 1}, // p 100
        {1, "1092*600", "大对开", 2}, // p 76.2: 1.5 rounds to 2
        {1, "1092*512", "正对开", 2}, // p 65.1
        {1, "1092*370", "大对开", 2}, // p 47.0: 2.5 rounds to 2
        {1, "1092*300", "正3开", 3},  // p 38.1
        {1, "1092*230", "大4开", 4},  // p 29.2: 3.5 rounds to 4
        {1, "1092*200", "大4开", 4},  // p 25.4
        {1, "1092*196", "正4开", 4},  // p 24.9
        {8, "300*250", "大12开", 12}, // p 69.8 on an eighth-sheet press
        {4, "310*310", "正10开", 10}, // p 44.7
        {2, "400*300", "正7开", 7},   // p 27.9
        {2, "546*787", "正对开", 2},  // p 100 of the half sheet
        // p that rounds onto a band edge belongs to the band that ends there
        {1, "1000*410", "大对开", 2}, // p 47.7: band "up to 47.7", 2.5 -> 2, p >= 45.5
        {1, "1000*373", "大3开", 3},  // p 43.4: band "up to 43.4"
    };
    // Rounding p before the band is chosen decides the last two rows: 1000*410 is 47.708 % and
    // 1000*373 is 43.402 %, both just above an edge until they become 47.7 and 43.4.
    for (const auto& c : cases) {
        // The third argument picks the form: str gives the name and int the count as text, which
        // must agree with the number from SheetFractionCount. In the names 全 stands for 1 and 对
        // for 2, while larger counts are written as digits.
        EXPECT_EQ(SheetFraction(c.pressClass, c.size, "str"), u8(c.name)) << c.size << " class " << c.pressClass;
        EXPECT_EQ(SheetFraction(c.pressClass, c.size, "int"), QString::number(c.count)) << c.size;
        EXPECT_EQ(SheetFractionCount(c.pressClass, c.size), c.count) << c.size;
    }
}

TEST(SheetFraction, Errors)
{
    // A missing height is an input error, and a side that is not wholly a number is a conversion
    // error. The latter is raised even when the third argument asks for neither form.
    EXPECT_EQ(errorKindOf([] { SheetFraction(0, "546*393", "int"); }), Kind::DivisionByZero);
    EXPECT_EQ(errorKindOf([] { SheetFraction(2, "546", "int"); }), Kind::Input);
    EXPECT_EQ(errorKindOf([] { SheetFraction(2, "546*abc", ""); }), Kind::Conversion);
    EXPECT_EQ(errorKindOf([] { SheetFractionCount(2, "546mm*393"); }), Kind::Conversion);
    EXPECT_EQ(errorKindOf([] { SheetFractionCount(16384, "1*1"); }), Kind::Overflow); // 16384 x 4
}

namespace {

// Builds an OptionArray from the few slots a test cares about and leaves the others empty. Slots
// count from 0 and must stay below kFieldCount, since fields[slot] does not grow the list.
OptionArray optionsWith(std::initializer_list<std::pair<int, const char*>> values)
{
    QStringList fields;
    for (int i = 0; i < OptionArray::kFieldCount; ++i)
        fields << QString();
    for (const auto& [slot, value] : values)
        fields[slot] = u8(value);
    OptionArray options;
    // The fields travel as one text separated by ^, so the blank ones have to be included to keep
    // each slot at its position.
    options.setFromString(fields.join(u'^'));
    return options;
}

} // namespace

TEST(aFunctionTableNames, TwinTablesFollowTheUnitOption)
{
    // These slots choose between twin tables: No selects the bySize table of a pair and yes the
    // byArea one. The last argument of the lookup gives the direction: Z goes from display name to
    // table, an empty text or X from table to display name.
    const OptionArray bySize = optionsWith({{7, "No"}, {8, "No"}, {9, "No"}, {23, "No"}});
    const OptionArray byArea = optionsWith({{7, "yes"}, {8, "yes"}, {9, "yes"}, {23, "yes"}});

    const struct {
        const char* display;
        const char* bySizeTable;
        const char* byAreaTable;
    } twins[] = {
        {"覆膜", "B_GJfM_QZ", "B_GJfM2_QZ"},
        {"压纹.浮雕", "G_GJyW_QZ", "G_GJyW2_QZ"},
        {"上油.磨光", "H_GJsY2_QZ", "H_GJsY_QZ"},
    };
    // The twin not in use gives an empty string instead of the shared name. The digit 2 in a table
    // name does not tell the mode: it marks the by-area table in the first two rows and the
    // by-size one in the last.
    for (const auto& t : twins) {
        EXPECT_EQ(TableDisplayName(bySize, t.bySizeTable, ""), u8(t.display)) << t.bySizeTable;
        EXPECT_EQ(TableDisplayName(bySize, t.byAreaTable, ""), QString()) << t.byAreaTable;
        EXPECT_EQ(TableDisplayName(bySize, u8(t.display), "Z"), t.bySizeTable) << t.display;

        EXPECT_EQ(TableDisplayName(byArea, t.bySizeTable, ""), QString()) << t.bySizeTable;
        EXPECT_EQ(TableDisplayName(byArea, t.byAreaTable, ""), u8(t.display)) << t.byAreaTable;
        EXPECT_EQ(TableDisplayName(byArea, u8(t.display), "Z"), t.byAreaTable) << t.display;
    }

    // The foil pair shares its display name in the forward direction whatever slot 23 holds.
    const OptionArray neither = optionsWith({{23, "maybe"}});
    for (const OptionArray* options : {&bySize, &byArea, &neither}) {
        EXPECT_EQ(TableDisplayName(*options, "A_GJtJ2_QZ", ""), u8("烫金.压凸"));
        EXPECT_EQ(TableDisplayName(*options, "A_GJtJ3_QZ", ""), u8("烫金.压凸"));
    }
    // Going back from the display name, slot 23 has to decide between the two tables. The match is
    // exact: maybe and YES both give an empty string, though yes is accepted.
    EXPECT_EQ(TableDisplayName(byArea, u8("烫金.压凸"), "Z"), "A_GJtJ2_QZ");
    EXPECT_EQ(TableDisplayName(bySize, u8("烫金.压凸"), "Z"), "A_GJtJ3_QZ");
    EXPECT_EQ(TableDisplayName(neither, u8("烫金.压凸"), "Z"), QString());
    EXPECT_EQ(TableDisplayName(optionsWith({{23, "YES"}}), u8("烫金.压凸"), "Z"), QString());
}

TEST(aFunctionTableNames, EveryTableRoundTrips)
{
    // With the twin slots fixed to No, each display name in the list belongs to one table, which
    // lets both directions be checked from one row.
    const OptionArray bySize = optionsWith({{7, "No"}, {8, "No"}, {9, "No"}, {23, "No"}});
    const struct {
        const char* table;
        const char* display;
    } tables[] = {
        {"A_CLseet_QZ", "纸张"},
        {"B_CLytM_QZ", "覆盖膜"},
        {"C_CLdhL_QZ", "电化铝"},
        {"D_CLseet_QZ", "特种纸张"},
        {"A_BCfL_QZ", "菲林"},
        {"B_BCpS_QZ", "PS版"},
        {"C_BCABC_QZ", "烫金.压凸.压纹.浮雕版"},
        {"G_BCGd_QZ", "钢刀版"},
        {"A_YSkJ_QZ", "印刷开机费"},
        {"B_YSpY_QZ", "平印"},
        {"C_YStY_QZ", "平印(金银及专色)"},
        {"D_YSkL_QZ", "开料"},
        {"A_GJtJ3_QZ", "烫金.压凸"},
        {"B_GJfM_QZ", "覆膜"},
        {"C_GJmQ2_QZ", "模切"},
        {"D_GJnH_QZ", "粘盒"},
        {"E_GJlP_QZ", "粘礼品袋"},
        {"F_GJbB_QZ", "裱背纸"},
        {"G_GJyW_QZ", "压纹.浮雕"},
        {"H_GJsY2_QZ", "上油.磨光"},
        {"A_SbzD_QZ", "书版装订"},
        {"B_SbFm_QZ", "书版封面装帧"},
        {"A_YQsj_QZ", "设计制作"},
        {"B_YQtxt_QZ", "文字稿排版"},
        {"C_YQpic_QZ", "打样费"},
        {"D_YQSJpic_QZ", "书版(画册)设计"},
        {"A_Opt_QZ", "设置"},
        {"B_iPass_QZ", "iPass"},
        {"B_RepTable_QZ", "工价报表"},
    };
    for (const auto& t : tables) {
        EXPECT_EQ(TableDisplayName(bySize, t.table, "X"), u8(t.display)) << t.table;
        EXPECT_EQ(TableDisplayName(bySize, u8(t.display), "Z"), t.table) << t.display;
    }
    // An unknown key gives an empty string in both directions and not an error, so a caller has to
    // test for it.
    EXPECT_EQ(TableDisplayName(bySize, "X_Unknown_QZ", ""), QString());
    EXPECT_EQ(TableDisplayName(bySize, u8("纸张"), ""), QString()); // a display name read as a table name
    EXPECT_EQ(TableDisplayName(bySize, "A_CLseet_QZ", "Z"), QString());
    EXPECT_EQ(TableDisplayName(bySize, u8("未知"), "Z"), QString());
}

TEST(aFunctionNaming, SizeClassName)
{
    // The text is compared as a whole, so the order of the sides matters: 787*1092 has the
    // dimensions of 1092*787 but falls into the class for other sizes. The three series names map
    // to themselves.
    const std::pair<const char*, const char*> cases[] = {
        {"1092*787", "正度"},   {"正度", "正度"},     {"1194*889", "大度"}, {"大度", "大度"},
        {"正/大度", "正/大度"}, {"787*1092", "其它"}, {"", "其它"},         {"210*297", "其它"},
    };
    for (const auto& [size, expected] : cases)
        EXPECT_EQ(SizeClassName(u8(size)), u8(expected)) << size;
}

TEST(aFunctionPaperKinds, NotForPrinting)
{
    tarvex::testing::ScriptedPrompts prompts;

    // These four are answered from the kind alone, without a question, as the empty prompt list
    // confirms.
    EXPECT_TRUE(NotForPrinting(prompts, u8("瓦楞纸"), true));
    EXPECT_TRUE(NotForPrinting(prompts, u8("黄纸板"), false));
    EXPECT_FALSE(NotForPrinting(prompts, u8("无碳纸"), false));
    EXPECT_FALSE(NotForPrinting(prompts, u8("铜版纸"), true));
    EXPECT_TRUE(prompts.shown().empty());

    // The question is whether the paper can be used for printing, so the answer is turned round:
    // No makes NotForPrinting true and Yes makes it false. The answer must be set before the call
    // that asks.
    prompts.setNextAnswer(PromptAnswer::No);
    EXPECT_TRUE(NotForPrinting(prompts, u8("压纹纸"), true));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, u8("压纹纸可以用作印刷吗?    "));
    EXPECT_EQ(prompts.last().title, u8("提示"));
    EXPECT_EQ(prompts.last().icon, PromptIcon::Question);
    EXPECT_EQ(prompts.last().buttons, PromptButtons::YesNo);

    prompts.setNextAnswer(PromptAnswer::Yes);
    EXPECT_FALSE(NotForPrinting(prompts, u8("亚粉纸"), true));
    prompts.setNextAnswer(PromptAnswer::Yes);
    EXPECT_FALSE(NotForPrinting(prompts, u8("花纹纸"), true));
    // Prompts add up over the test, one for each of the three kinds asked about.
    EXPECT_EQ(prompts.shown().size(), 3u);
}

TEST(aFunctionPaperKinds, IsSpecialPaper)
{
    for (const char* kind :
         {"瓦楞纸", "黄纸板", "不干胶纸", "无碳纸", "亚粉纸", "压纹纸", "花纹纸", "白板纸", "牛皮纸"})
        EXPECT_TRUE(IsSpecialPaper(u8(kind))) << kind;
    // The whole name has to match: 牛皮 is not special although 牛皮纸 is.
    for (const char* kind : {"铜版纸", "双胶纸", "", "牛皮"})
        EXPECT_FALSE(IsSpecialPaper(u8(kind))) << kind;
}
