#include "platform/errors.h"
#include "pricing/paper_sheets.h"
#include "support/error_kind.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tarvex;
using namespace tarvex::paperSheets;
using Kind = OperationError::Kind;
using tarvex::testing::errorKindOf;

namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

// ---- Paper arithmetic -------------------------------------------------------------------

TEST(PaperArithmetic, SheetsPerTonne)
{
    EXPECT_EQ(SheetsPerTonne("1092*787", 157), 7413); // 0.1349 kg a sheet
    EXPECT_EQ(SheetsPerTonne("1194*889", 157), 5999); // 0.16665 -> 0.1667 kg
    EXPECT_EQ(SheetsPerTonne(" 1092 * 787 ", 157), 7413);
    EXPECT_EQ(SheetsPerTonne("1092x787", 157), 0);
    EXPECT_EQ(SheetsPerTonne("", 157), 0);

    EXPECT_EQ(errorKindOf([] { SheetsPerTonne("abc*297", 157); }), Kind::Conversion);
    EXPECT_EQ(errorKindOf([] { SheetsPerTonne("1092*", 157); }), Kind::Conversion);
    EXPECT_EQ(errorKindOf([] { SheetsPerTonne("1092mm*787", 157); }), Kind::Conversion);
    EXPECT_EQ(errorKindOf([] { SheetsPerTonne("1092*787*3", 157); }), Kind::Conversion);
    // A sheet that weighs 0.0000 kg at 4 places.
    EXPECT_EQ(errorKindOf([] { SheetsPerTonne("1*1", 157); }), Kind::DivisionByZero);
    EXPECT_EQ(errorKindOf([] { SheetsPerTonne("1092*787", 0); }), Kind::DivisionByZero);
}

TEST(PaperArithmetic, SheetsPerTonneOfArea)
{
    EXPECT_FLOAT_EQ(SheetsPerTonneOfArea(157), 6369.4f);
    EXPECT_FLOAT_EQ(SheetsPerTonneOfArea(80), 12500.0f);
    EXPECT_FLOAT_EQ(SheetsPerTonneOfArea(300), 3333.3f);
    EXPECT_EQ(errorKindOf([] { SheetsPerTonneOfArea(0); }), Kind::DivisionByZero);
}

TEST(PaperArithmetic, SheetsPerTonneSafeEmptiesInvalidSizes)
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
        QString size = c.size;
        EXPECT_EQ(SheetsPerTonneSafe(size, c.weight), c.expected) << c.size;
        EXPECT_EQ(size, QString(c.sizeAfter)) << c.size;
    }
}

TEST(PaperArithmetic, AreasAndWeights)
{
    EXPECT_DOUBLE_EQ(SheetWeightKg("1092*787", 157), 0.1349);
    EXPECT_DOUBLE_EQ(SheetWeightKg("210mm*297mm", 80), 0.005); // leading-number reading
    EXPECT_DOUBLE_EQ(SheetWeightKg("abc*297", 80), 0.0);

    EXPECT_DOUBLE_EQ(AreaM2("1092*787"), 0.8594);
    EXPECT_DOUBLE_EQ(AreaM2("1194*889"), 1.0615);
    EXPECT_DOUBLE_EQ(AreaM2("210*297mm"), 0.0624);
    EXPECT_DOUBLE_EQ(AreaM2("abc*297"), 0.0);

    EXPECT_DOUBLE_EQ(AreaPerPiece("1092*787", 4), 0.2149);
    EXPECT_DOUBLE_EQ(AreaPerPiece("1092*787", 1), 0.8594);
    EXPECT_DOUBLE_EQ(AreaPerPiece("1092*787", 0), 0.0); // skipped division by zero
    EXPECT_DOUBLE_EQ(AreaPerPiece("1092", 4), 0.0);     // skipped missing height

    EXPECT_DOUBLE_EQ(AreaTimes("1092*787", 2.5f, 2), 4.297);
    EXPECT_DOUBLE_EQ(AreaTimes("210*297", 1000.0f, 1), 62.37);
    EXPECT_DOUBLE_EQ(AreaTimes("1092*787", 0.0f, 3), 0.0);

    // A size text without "*" ends the operation in the routines that do not skip.
    EXPECT_EQ(errorKindOf([] { SheetWeightKg("1092", 157); }), Kind::Input);
    EXPECT_EQ(errorKindOf([] { AreaM2("1092"); }), Kind::Input);
    EXPECT_EQ(errorKindOf([] { AreaTimes("", 1.0f, 1); }), Kind::Input);
}

TEST(PaperArithmetic, Ratio4)
{
    EXPECT_DOUBLE_EQ(Ratio4(4, 3), 3.0);
    EXPECT_DOUBLE_EQ(Ratio4(3, 1), 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(Ratio4(16, 4), 1.0);
    EXPECT_EQ(errorKindOf([] { Ratio4(0, 4); }), Kind::DivisionByZero);
    EXPECT_EQ(errorKindOf([] { Ratio4(1, 8192); }), Kind::Overflow); // 4 x 8192 leaves the 16-bit range
    EXPECT_DOUBLE_EQ(Ratio4(1, 8191), 32764.0);
}

// ---- Paper price conversion --------------------------------------------------------------

namespace {

struct Prices {
    float perTonne = 0;
    float perSheet = 0;
    float perSquareMetre = 0;
    qint32 sheets = -1; // -1: left alone
};

Prices convert(const QString& size, qint16 weight, Prices p)
{
    PaperPriceConvert(size, weight, p.perTonne, p.perSheet, p.perSquareMetre, p.sheets);
    return p;
}

} // namespace

TEST(PaperPrice, SeriesNameAndPricePerTonne)
{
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

TEST(PaperPrice, FirstGivenPriceWins)
{
    // Price per sheet given: per tonne at 0 places.
    Prices p = convert(u8("大度"), 157, {0, 1.0f, 0});
    EXPECT_EQ(p.sheets, 5999);
    EXPECT_FLOAT_EQ(p.perTonne, 5999.0f);
    EXPECT_FLOAT_EQ(p.perSquareMetre, 1.0f / 1.0615f);

    // Price per square metre given: per tonne from the area of a tonne, per sheet from it.
    p = convert("1092*787", 157, {0, 0, 1.2f});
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

TEST(PaperPrice, WithoutSize)
{
    Prices p = convert("", 157, {0, 0.5f, 1.2f});
    EXPECT_FLOAT_EQ(p.perTonne, 7643.28f); // 6369.4 x 1.2
    EXPECT_FLOAT_EQ(p.perSheet, 0.0f);
    EXPECT_FLOAT_EQ(p.perSquareMetre, 1.2f);
    EXPECT_EQ(p.sheets, -1);

    p = convert("", 157, {7000, 0, 0});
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
    EXPECT_FLOAT_EQ(p.perTonne, 7000.0f);
    EXPECT_FLOAT_EQ(p.perSheet, 0.0f);
    EXPECT_FLOAT_EQ(p.perSquareMetre, 1.2f);
}

TEST(PaperPrice, SizeWithoutWeight)
{
    Prices p = convert("1092*787", 0, {100, 0, 2.0f});
    EXPECT_FLOAT_EQ(p.perSheet, 1.7188f); // 0.8594 x 2, not rounded further
    EXPECT_FLOAT_EQ(p.perTonne, 100.0f);
    EXPECT_EQ(p.sheets, -1);

    p = convert("1092*787", 0, {100, 0.4f, 0});
    EXPECT_FLOAT_EQ(p.perSheet, 0.4f);
}

TEST(PaperPrice, FailingStepsKeepTheirTargets)
{
    // The sheet weighs 0.0000 kg: no sheet count, and the area is 0.
    Prices p = convert("1*1", 157, {6000, 0.5f, 0.7f});
    EXPECT_EQ(p.sheets, -1);
    EXPECT_FLOAT_EQ(p.perTonne, 6000.0f);
    EXPECT_FLOAT_EQ(p.perSheet, 0.5f);
    EXPECT_FLOAT_EQ(p.perSquareMetre, 0.7f);

    // Per square metre given: the price per tonne still comes out, the price per sheet is skipped.
    p = convert("1*1", 157, {0, 0, 1.2f});
    EXPECT_FLOAT_EQ(p.perTonne, 7643.28f);
    EXPECT_FLOAT_EQ(p.perSheet, 0.0f);
    EXPECT_EQ(p.sheets, -1);

    // A zero area only skips the step that divides by it.
    p = convert("0*787", 0, {0, 0, 2.0f});
    EXPECT_FLOAT_EQ(p.perSheet, 0.0f);
}

// ---- Sheet names ------------------------------------------------------------------------

TEST(SheetNames, PressClassOf)
{
    const std::pair<qint16, qint16> cases[] = {{1, 1}, {2, 2},  {3, 2}, {4, 4},  {7, 4},     {8, 8},
                                               {9, 0}, {64, 0}, {0, 8}, {-1, 8}, {-32768, 8}};
    for (const auto& [division, expected] : cases)
        EXPECT_EQ(PressClassOf(division), expected) << division;
}

TEST(SheetFraction, NamesTheSheet)
{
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
    for (const auto& c : cases) {
        EXPECT_EQ(SheetFractionName(c.pressClass, c.size), u8(c.name)) << c.size << " class " << c.pressClass;
        EXPECT_EQ(SheetFractionCount(c.pressClass, c.size), c.count) << c.size;
    }
}

TEST(SheetFraction, Errors)
{
    EXPECT_EQ(errorKindOf([] { SheetFractionCount(0, "546*393"); }), Kind::DivisionByZero);
    EXPECT_EQ(errorKindOf([] { SheetFractionCount(2, "546"); }), Kind::Input);
    EXPECT_EQ(errorKindOf([] { SheetFractionName(2, "546*abc"); }), Kind::Conversion);
    EXPECT_EQ(errorKindOf([] { SheetFractionCount(2, "546mm*393"); }), Kind::Conversion);
    EXPECT_EQ(errorKindOf([] { SheetFractionCount(16384, "1*1"); }), Kind::Overflow); // 16384 x 4
}

TEST(SheetNames, SizeClassName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1092*787", "正度"},   {"正度", "正度"},     {"1194*889", "大度"}, {"大度", "大度"},
        {"正/大度", "正/大度"}, {"787*1092", "其它"}, {"", "其它"},         {"210*297", "其它"},
    };
    for (const auto& [size, expected] : cases)
        EXPECT_EQ(SizeClassName(u8(size)), u8(expected)) << size;
}

TEST(PaperKinds, NotForPrinting)
{
    tarvex::testing::ScriptedPrompts prompts;

    EXPECT_TRUE(NotForPrinting(prompts, u8("瓦楞纸"), true));
    EXPECT_TRUE(NotForPrinting(prompts, u8("黄纸板"), false));
    EXPECT_FALSE(NotForPrinting(prompts, u8("无碳纸"), false));
    EXPECT_FALSE(NotForPrinting(prompts, u8("铜版纸"), true));
    EXPECT_TRUE(prompts.shown().empty());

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
    EXPECT_EQ(prompts.shown().size(), 3u);
}

TEST(PaperKinds, IsSpecialPaper)
{
    for (const char* kind :
         {"瓦楞纸", "黄纸板", "不干胶纸", "无碳纸", "亚粉纸", "压纹纸", "花纹纸", "白板纸", "牛皮纸"})
        EXPECT_TRUE(IsSpecialPaper(u8(kind))) << kind;
    for (const char* kind : {"铜版纸", "双胶纸", "", "牛皮"})
        EXPECT_FALSE(IsSpecialPaper(u8(kind))) << kind;
}
