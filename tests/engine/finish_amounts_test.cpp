/*
 * Checks the quantity, unit and unit price of the finishing rows in a quote, from lamination to
 * die cutting. Each test sets rules in the fake price tables, adjusts the job, form or options,
 * prices one row by its label and compares the result, often with the arguments of the last
 * lookup. Changes stay in force within a test, so later blocks build on earlier ones, and of two
 * equally specific price rules the later wins. Most expected areas rest on a printing sheet of
 * 1.092 x 0.787 / 4 = 0.2149 m2.
 */
#include "print_finish_fixture.h"

using namespace tarvex;
using namespace tarvex::testing;
using costRows::AmountResult;

namespace {

// A failure is reported at these lines rather than the caller's, so the larger case loops wrap
// their calls in SCOPED_TRACE. The quantity is compared within float rounding, since figures such
// as 0.644 have no exact binary form.
void expectRow(const AmountResult& r, float quantity, const QString& unit, double unitPrice)
{
    EXPECT_FLOAT_EQ(r.quantity, quantity);
    EXPECT_EQ(r.unit, unit);
    EXPECT_DOUBLE_EQ(r.unitPrice.toDouble(), unitPrice);
}

// The fixture's job (161 full sheets of 1092*787 cut in 4, 0.644 thousand printing sheets)
// with a laminating film and a surface finish chosen.
struct FinishingRows : PrintFinishFixture {
    FinishingRows()
    {
        // The two texts come back as the first and third arguments of the lamination lookup.
        f.StrComCL[Material::Film].setText("光膜");
        f.strTxtFM[FilmRow::Thickness].setText("1.5");
    }

    // A typed 520*380 sheet on the 对开 press: 625 net sheets, 644 with the spoilage.
    void readTypedSheet()
    {
        // The division box takes the sheet's width here, so 520 is millimetres and not a number of
        // cuts. Both boxes are filled before read(), whose result the tests find in job().
        f.strTxtYSpS[SheetRow::Division].setText("520");
        f.strTxtYSpS[SheetRow::CustomHeight].setText("380");
        read("定张");
    }
};

} // namespace

// The area is rounded to one decimal before the factor 4 and to whole metres only at the end.
// Doubling comes before that last step: 138.4 x 2 = 276.8 gives 277, where doubling the rounded
// 138 would give 276.
TEST_F(FinishingRows, LaminationPerSquareMetreOrPerSheet)
{
    lookups.set("GetLaminatePrice", 1.2);
    struct Case {
        const char* unitOption;
        bool twoSides;
        float quantity;
        const char* unit;
        const char* priceTable;
    } cases[] = {
        // 0.2149 x 161 = 34.5989 -> 34.6, x 4 = 138.4 -> 138; both sides 276.8 -> 277.
        {"yes", false, 138, "平米", "PerArea"},
        {"yes", true, 277, "平米", "PerArea"},
        {"No", false, 644, "张", "BySheetSize"},
        {"No", true, 1288, "张", "BySheetSize"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unitOption) + (c.twoSides ? " two sides" : " one side"));
        useOptions({{Opt::LaminationPerArea, c.unitOption}});
        f.CheTwoFlim.setValue(c.twoSides ? 1 : 0);
        expectRow(price("覆膜"), c.quantity, c.unit, 1.2);
        EXPECT_EQ(lookups.lastArgs("GetLaminatePrice"), QStringList({"光膜", "正4开", "1.5", c.priceTable}));
    }
}

TEST_F(FinishingRows, LaminationOfATypedSheetCountsThePaperSheetsOnly)
{
    lookups.set("GetLaminatePrice", 1.2);
    readTypedSheet();
    // With a division of 1 a factor applied by mistake would not show in the quantity.
    ASSERT_GT(job().SheetKai, 1);
    // 0.1976 m2 x 644 = 127.2544 -> 127.3, no factor for the division.
    EXPECT_FLOAT_EQ(price("覆膜").quantity, 127);
    // The expected name comes from the same helper, so this pins which size is asked for, not how
    // the helper words it.
    EXPECT_EQ(lookups.lastArgs("GetLaminatePrice").value(1), paperSheets::SheetFractionName(2, "520*380"));
}

// No price rule is set, so the conversion has to fail before the lookup; a question to the fake
// would fail the test as well.
TEST_F(FinishingRows, FilmThicknessMustBeANumber)
{
    for (const char* text : {"", "1.5丝"}) {
        f.strTxtFM[FilmRow::Thickness].setText(text);
        EXPECT_EQ(errorKindOf([&] { price("覆膜"); }), OperationError::Kind::Conversion) << text;
    }
}

TEST_F(FinishingRows, MountingOnBackingBoardPerSquareMetre)
{
    job().BackingKind = "瓦楞纸";
    lookups.set("GetBackingPrice", 2.5);
    expectRow(price("裱背纸"), 138, "平米", 2.5); // 0.2149 x 161 x 4 = 138.3956
    EXPECT_EQ(lookups.lastArgs("GetBackingPrice"), QStringList({"瓦楞纸"}));
}

TEST_F(FinishingRows, SpotUvCoverageClassAndArea)
{
    lookups.set("GetVarnishPrice", 3);
    struct Case {
        const char* areaPerPiece;
        const char* overFifteenPercent;
        float squareMetres;
    } cases[] = {
        // 30 cm2 x 16 up = 0.048 m2 per sheet, above 15 % of 0.2149 (0.0322); 0.048 x 161 x 4 = 30.912.
        {"30", "true", 31},
        {"2", "false", 2}, // 0.0032 x 161 x 4 = 2.0608
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.areaPerPiece);
        f.StrComGy.setText(c.areaPerPiece);
        // The second case covers 2 cm2 x 16 = 0.0032 m2, far below the 0.0322 limit, and so asks
        // for the lower class.
        expectRow(price("局部UV"), c.squareMetres, "平米", 3);
        EXPECT_EQ(lookups.lastArgs("GetVarnishPrice"), QStringList({"局部UV", c.overFifteenPercent, ""}));
    }
}

// The limit itself belongs to the lower class. As 0.2 and 0.15 have no exact binary form, the case
// also catches rounding noise that would tip the tie over.
TEST_F(FinishingRows, SpotUvOfExactlyFifteenPercentIsTheLowerClass)
{
    lookups.set("GetVarnishPrice", 3);
    job().SheetArea = 0.2f;
    job().Ups = 100;
    f.StrComGy.setText("3"); // 3 cm2 x 100 up = 0.03 m2 = 15 % of 0.2
    price("局部UV");
    EXPECT_EQ(lookups.lastArgs("GetVarnishPrice").value(1), "false");
}

TEST_F(FinishingRows, SpotUvAreaEndingInAHalfGoesToTheEvenSquareMetre)
{
    // 3 cm2 x 25 up = 0.0075 m2 a sheet, x 100 sheets x 2 = 1.5 m2, a tie.
    lookups.set("GetVarnishPrice", 3);
    job().Ups = 25;
    job().FullSheets = 100;
    job().SheetKai = 2;
    f.StrComGy.setText("3");
    EXPECT_FLOAT_EQ(price("局部UV").quantity, 2);
}

TEST_F(FinishingRows, SpotUvNeedsATypedArea)
{
    // For texturing this box may say "整版", but spot UV needs a figure to work out its area.
    f.StrComGy.setText("整版");
    EXPECT_EQ(errorKindOf([&] { price("局部UV"); }), OperationError::Kind::Conversion);
}

// Varnish rounds the area of one layer to whole metres before the factor 4, hence 140, where
// lamination keeps a decimal and reaches 138.
TEST_F(FinishingRows, VarnishPerSquareMetreHasAMinimumAndPerSheetHasNone)
{
    // Per square metre: 0.2149 x 161 = 34.5989 -> 35, x 4 = 140 m2.
    lookups.set("GetVarnishPrice", 1, 100);
    expectRow(price("上光油"), 140, "平米", 1);
    EXPECT_EQ(lookups.lastArgs("GetVarnishPrice"), QStringList({"上光油", "false", ""}));
    // 140 x 0.5 = 70 stays below the minimum of 100, so the row becomes one unit at 100.
    lookups.set("GetVarnishPrice", 0.5, 100);
    expectRow(price("光油磨光"), 1, "按最低", 100);

    useOptions({{Opt::VarnishPerArea, "No"}});
    // 644 x 0.05 = 32.2 is below 100 too, yet the row keeps its own figures.
    lookups.set("GetVarnishPrice", 0.05, 100);
    expectRow(price("上光油"), 644, "印张", 0.05);
    EXPECT_EQ(lookups.lastArgs("GetVarnishPrice"), QStringList({"上光油", "false", "正4开"}));
}

// A missing row does not throw: the price is 0, and priceMissing tells it from a price really set
// to 0.
TEST_F(FinishingRows, VarnishWithoutAPriceRowIsPricedAtZero)
{
    lookups.setMissing("GetVarnishPrice");
    for (const char* unitOption : {"yes", "No"}) {
        useOptions({{Opt::VarnishPerArea, unitOption}});
        const AmountResult r = price("上UV油");
        EXPECT_TRUE(r.unitPrice.isZero()) << unitOption;
        EXPECT_TRUE(r.priceMissing) << unitOption;
    }
}

TEST_F(FinishingRows, HotFoilAndEmbossingPerSquareMetreOrPerThousandSheets)
{
    f.strTxtTJ[FoilRow::Area].setText("20");
    f.strTxtYT.setText("12.5");
    lookups.set("GetFoilPrice", 8);
    expectRow(price("烫金"), 20, "平米", 8); // 20 cm2 x 10000 pieces
    EXPECT_EQ(lookups.lastArgs("GetFoilPrice"), QStringList({"烫金", "PerArea", "4"}));
    expectRow(price("压凸"), 12.5f, "平米", 8);

    useOptions({{Opt::FoilPerArea, "No"}});
    expectRow(price("烫金"), 0.644f, "千印张", 8);
    EXPECT_EQ(lookups.lastArgs("GetFoilPrice"), QStringList({"烫金", "BySheetSize", "4"}));

    // 0.644 x 8 = 5.152 is below 50, so the minimum takes over.
    lookups.set("GetFoilPrice", 8, 50);
    expectRow(price("压凸"), 1, "按最低", 50);
}

TEST_F(FinishingRows, FoilAreaMustBeANumberWhenPricedByArea)
{
    f.strTxtTJ[FoilRow::Area].setText("");
    EXPECT_EQ(errorKindOf([&] { price("烫金"); }), OperationError::Kind::Conversion);
}

TEST_F(FinishingRows, TextureAndReliefWholeOrPartialSheet)
{
    lookups.set("GetTexturePrice", 2);
    f.StrComGy.setText("整版");
    expectRow(price("压纹"), 138, "平米", 2); // 34.6 x 4 = 138.4
    EXPECT_EQ(lookups.lastArgs("GetTexturePrice"), QStringList({"压纹", "true", "0"}));

    // A typed partial area only chooses the partial price.
    f.StrComGy.setText("12");
    expectRow(price("浮雕"), 138, "平米", 2);
    EXPECT_EQ(lookups.lastArgs("GetTexturePrice"), QStringList({"浮雕", "false", "0"}));

    useOptions({{Opt::TexturePerArea, "No"}});
    // The box still holds "12", so the partial price is asked for, now with the division 4 in
    // place of 0.
    expectRow(price("压纹"), 644, "印张", 2);
    EXPECT_EQ(lookups.lastArgs("GetTexturePrice"), QStringList({"压纹", "false", "4"}));

    lookups.set("GetTexturePrice", 0.01, 80);
    expectRow(price("压纹"), 1, "按最低", 80);
}

// Quantities are rounded to one decimal with ties going to the even digit: 1.25 becomes 1.2 and
// 1.35 becomes 1.4.
TEST_F(FinishingRows, BoxGluingPerTenThousand)
{
    lookups.set("GetGluePrice", 150);
    struct Case {
        qint32 pieces;
        float tenThousands;
    } cases[] = {{10000, 1.0f}, {15000, 1.5f}, {12500, 1.2f}, {13500, 1.4f}};
    for (const Case& c : cases) {
        job().PrintQuantity = c.pieces;
        expectRow(price("粘盒"), c.tenThousands, "万个", 150);
    }
    // 64 is 4 cuts x 16 up, the pieces in a full sheet.
    EXPECT_EQ(lookups.lastArgs("GetGluePrice"), QStringList({"64", "机粘"}));
    useOptions({{Opt::MachineGluing, "No"}});
    price("粘盒");
    EXPECT_EQ(lookups.lastArgs("GetGluePrice"), QStringList({"64", "手粘"}));
}

TEST_F(FinishingRows, GiftBagMakingPerBag)
{
    lookups.set("GetBagPrice", 0.12, 200);
    // 10000 x 0.12 = 1200 exceeds the minimum of 200, so the bags are counted singly.
    expectRow(price("粘礼品袋"), 10000, "个", 0.12);
    EXPECT_EQ(lookups.lastArgs("GetBagPrice"), QStringList({"", "64"}));
}

TEST_F(FinishingRows, DieCuttingPerThousandPrintingSheets)
{
    lookups.set("GetDieCutPrice", 40);
    expectRow(price("模切"), 0.644f, "千印张", 40);
    EXPECT_EQ(lookups.lastArgs("GetDieCutPrice"), QStringList({"白卡纸", "4", "250"}));

    readTypedSheet();
    price("模切");
    // For a typed sheet the division asked for is worked out from its size, not taken from a box.
    EXPECT_EQ(lookups.lastArgs("GetDieCutPrice").value(1),
              QString::number(paperSheets::SheetFractionCount(2, "520*380")));
}
