/*
 * Checks the quantity, unit and unit price that PlateAmount gives for films, printing plates,
 * formes and die formes, plus the minimum charge and sheet naming helpers. The fixture sets the
 * job record and form by hand, and scripted lookups stand in for the price tables. A test scripts
 * a price, asks for a row by its item name, and then checks the result and often the arguments or
 * number of lookups too. Because the record is not calculated from the form here, a test that
 * changes one job field must also set the fields that depend on it.
 */
#include "engine/plate_amounts.h"
#include "fake_price_lookups.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::testing;
using costRows::AmountResult;
using costRows::applyMinimumCharge;
using productCost::PlateAmount;

namespace {

// Takes the figure as decimal text, so an expected price such as 0.35 is not first written as a
// binary floating-point number.
num::Money money(const char* text)
{
    return num::Money::fromText(text);
}

// Every forme priced on its own.
OptionArray formesPriced()
{
    // With No in these slots a forme goes to the price lookup; yes makes its row free, as
    // FormeIncludedInTheFinishingPriceIsFree checks.
    return optionsWith({{Opt::FoilIncluded, "No"},
                        {Opt::EmbossingFormeIncluded, "No"},
                        {Opt::TextureFormeIncluded, "No"},
                        {Opt::ReliefFormeIncluded, "No"}});
}

struct PlateFixture : ::testing::Test {
    // 4 + 4 colours, 8 up on a 对开 sheet of 1092*787 printed on a 对开 press.
    PlateFixture()
    {
        h.job.PressSize = 2;
        h.job.TotalColours = 8;
        h.job.SheetKai = 2;
        h.job.Ups = 8;
        // 8 up x 2 printing sheets from a full sheet; it has to agree with Ups and SheetKai above.
        h.job.PiecesPerFullSheet = 16;
        h.job.PaperSize = "1092*787";
        // Half of 1.092 x 0.787 = 0.8594 m2, matching SheetKai 2.
        h.job.SheetArea = 0.4297f;
        h.job.SizeMode = "标准";
        h.frm.StrComYStype.setText("包装(普通)");
    }
    AmountResult amount(const QString& item) { return PlateAmount(h.ctx, item); }

    AmountHarness h{formesPriced()};
};

} // namespace

TEST(MinimumCharge, AppliesOnlyBelowTheMinimum)
{
    struct Case {
        float quantity;
        const char* unitPrice;
        float minimum;
        bool charged;
    };
    const Case cases[] = {
        {99, "0.25", 25, true},                             // 24.75
        {100, "0.25", 25, false},                           // exactly the minimum keeps the area pricing
        {101, "0.25", 25, false}, {100, "0.35", 35, false}, // 0.35 x 100 must not fall a hair short of 35
        {0, "1", 0.01f, true},    {5, "2", 0, false},       // no minimum
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.quantity << " x " << c.unitPrice << " min " << c.minimum);
        AmountResult r{c.quantity, "cm2", money(c.unitPrice), "note"};
        // Changes the row in place. Below the minimum it becomes a single unit 按最低 priced at the
        // minimum itself, so quantity x price still gives the amount to charge; the note is kept.
        applyMinimumCharge(r, c.minimum);
        if (c.charged) {
            EXPECT_FLOAT_EQ(r.quantity, 1.0f);
            EXPECT_EQ(r.unit, "按最低");
            EXPECT_EQ(r.unitPrice, num::Money::fromDouble(c.minimum));
        } else {
            EXPECT_FLOAT_EQ(r.quantity, c.quantity);
            EXPECT_EQ(r.unit, "cm2");
            EXPECT_EQ(r.unitPrice, money(c.unitPrice));
        }
        EXPECT_EQ(r.note, "note");
    }
}

// In standard mode the name and division come from PaperSize and SheetKai. In 定张 mode they are
// worked out from the typed size and the press, so 546*393, about half the area of a 对开 press
// sheet, is named as a quarter sheet.
TEST(SheetNaming, StandardAndFixedSheetModes)
{
    ProductJob job;
    job.PressSize = 2;
    job.PaperSize = "1194*889";
    job.SheetKai = 2;
    job.SizeMode = "标准";
    EXPECT_EQ(productCost::printingSheetName(job), "大对开");
    EXPECT_EQ(productCost::printingSheetDivision(job), 2);

    // A typed sheet is named by the share of the press sheet it fills.
    job.SizeMode = "定张";
    job.PaperSize = "546*393";
    job.SheetKai = 7; // not consulted in this mode
    EXPECT_EQ(productCost::printingSheetName(job), "正4开");
    EXPECT_EQ(productCost::printingSheetDivision(job), 4);
}

TEST_F(PlateFixture, FilmPagesFollowColoursAndDivision)
{
    h.lookups.set("GetFilmPrice", 3.5);
    struct Case {
        qint16 sheetKai;
        qint16 colours;
        float pages;
    };
    // Pages are counted in 4开 units: colours x 4 / division. 8 colours on 对开 make 16, 4 colours on
    // 16开 make 1, and 5 colours on 3开 stay at 6.67 without rounding.
    const Case cases[] = {{2, 8, 16.0f}, {16, 4, 1.0f}, {3, 5, 20.0f / 3.0f}};
    for (const auto& c : cases) {
        h.job.SheetKai = c.sheetKai;
        h.job.TotalColours = c.colours;
        const AmountResult r = amount("菲林片");
        EXPECT_FLOAT_EQ(r.quantity, c.pages) << c.colours << " colours on " << c.sheetKai << "开";
        EXPECT_EQ(r.unit, "P");
        EXPECT_EQ(r.unitPrice, money("3.5"));
    }
    // A division of 0 would divide by zero in that formula, so the row must end in an error and
    // not in an infinite quantity.
    h.job.SheetKai = 0;
    EXPECT_THROW(amount("菲林片"), OperationError);
}

TEST_F(PlateFixture, PlatesFollowTheCtpBoxWhicheverRowAsks)
{
    // The scripted answers are keyed by press size and the CTP flag, so a wrong flag would bring
    // back the other price.
    h.lookups.set("GetPlatePrice", 30, 0, {"2", "false"});
    h.lookups.set("GetPlatePrice", 55, 0, {"2", "true"});
    for (const QString item : {"PS  版", "CTP版"}) {
        h.frm.CheCTP.setValue(0);
        AmountResult r = amount(item);
        EXPECT_FLOAT_EQ(r.quantity, 8.0f);
        EXPECT_EQ(r.unit, "块");
        EXPECT_EQ(r.unitPrice, money("30")) << item.toStdString();

        // The same item is asked again with the box ticked: the box decides the price, and the
        // row's name does not.
        h.frm.CheCTP.setValue(1);
        EXPECT_EQ(amount(item).unitPrice, money("55")) << item.toStdString();
    }
}

TEST_F(PlateFixture, FormeAreas)
{
    // A minimum of 0 switches the minimum charge off, so the plain areas stay visible in the
    // results.
    h.lookups.set("GetFormePrice", 0.01, 0);
    h.frm.strTxtTJ[FoilRow::Area].setText("12.5");
    h.frm.strTxtYT.setText("12.5");

    AmountResult r = amount("烫金版"); // 12.5 x 8
    EXPECT_FLOAT_EQ(r.quantity, 100.0f);
    EXPECT_EQ(r.unit, "cm2");
    EXPECT_EQ(r.unitPrice, money("0.01"));
    EXPECT_EQ(h.lookups.lastArgs("GetFormePrice"), QStringList{"烫金版"});

    h.job.Ups = 3;
    EXPECT_FLOAT_EQ(amount("压凸版").quantity, 38.0f); // 37.5, half to even

    // The whole sheet: 4开 of 1092*787.
    h.job.SheetArea = 0.2149f;
    h.frm.StrComGy.setText("整版");
    EXPECT_FLOAT_EQ(amount("压纹版").quantity, 2149.0f);
    EXPECT_FLOAT_EQ(amount("浮雕版").quantity, 2149.0f);

    // A typed area for each piece.
    h.frm.StrComGy.setText("20.5");
    // 20.5 cm2 x 3 up = 61.5, since a typed area belongs to one piece.
    r = amount("浮雕版");
    EXPECT_FLOAT_EQ(r.quantity, 62.0f); // 61.5, half to even
    EXPECT_EQ(h.lookups.lastArgs("GetFormePrice"), QStringList{"浮雕版"});
}

TEST_F(PlateFixture, FormeMinimumCharge)
{
    h.lookups.set("GetFormePrice", 0.25, 25);
    // With 1 up the typed area is the quantity itself, which puts 99 x 0.25 = 24.75 just under the
    // minimum of 25 and 100 exactly on it.
    h.job.Ups = 1;
    struct Case {
        const char* area;
        float quantity;
        const char* unit;
        const char* unitPrice;
    };
    const Case cases[] = {
        {"99", 1, "按最低", "25"},
        {"100", 100, "cm2", "0.25"},
        {"101", 101, "cm2", "0.25"},
    };
    for (const auto& c : cases) {
        h.frm.strTxtYT.setText(c.area);
        const AmountResult r = amount("压凸版");
        EXPECT_FLOAT_EQ(r.quantity, c.quantity) << c.area;
        EXPECT_EQ(r.unit, c.unit) << c.area;
        EXPECT_EQ(r.unitPrice, money(c.unitPrice)) << c.area;
    }
}

TEST_F(PlateFixture, FormeIncludedInTheFinishingPriceIsFree)
{
    h.lookups.set("GetFormePrice", 0.25, 25);
    // 1 cm2 x 8 up x 0.25 is 2, far below the minimum of 25, so the unit would turn into 按最低 if an
    // included forme were still put through the minimum charge.
    h.frm.strTxtTJ[FoilRow::Area].setText("1");
    h.frm.strTxtYT.setText("1");
    h.frm.StrComGy.setText("整版");
    const struct {
        const char* item;
        Opt slot;
    } formes[] = {{"烫金版", Opt::FoilIncluded},
                  {"压凸版", Opt::EmbossingFormeIncluded},
                  {"压纹版", Opt::TextureFormeIncluded},
                  {"浮雕版", Opt::ReliefFormeIncluded}};
    for (const auto& f : formes) {
        h.setOption(f.slot, "yes");
        const AmountResult r = amount(f.item);
        EXPECT_EQ(r.unit, "cm2") << f.item; // the minimum does not apply either
        EXPECT_GT(r.quantity, 0.0f) << f.item;
        EXPECT_TRUE(r.unitPrice.isZero()) << f.item;
    }
    // An included forme is settled before any price is asked for, so a missing table entry cannot
    // disturb it.
    EXPECT_EQ(h.lookups.count("GetFormePrice"), 0);
}

// An area must be a plain number: an empty box, a number with a unit, and a word other than 整版 all
// throw. An empty box is not taken as 0 here, unlike the quantity in ReadJob.
TEST_F(PlateFixture, NonNumericAreaEndsTheCalculation)
{
    h.frm.strTxtTJ[FoilRow::Area].setText("");
    EXPECT_THROW(amount("烫金版"), OperationError);
    h.frm.strTxtYT.setText("12cm");
    EXPECT_THROW(amount("压凸版"), OperationError);
    h.frm.StrComGy.setText("局部");
    EXPECT_THROW(amount("压纹版"), OperationError);
}

TEST_F(PlateFixture, DieFormeBySheetNameAndProductType)
{
    h.lookups.set("GetDieFormePrice", 140);
    h.job.SheetKai = 4;
    AmountResult r = amount("钢刀版");
    EXPECT_FLOAT_EQ(r.quantity, 1.0f);
    EXPECT_EQ(r.unit, "块");
    EXPECT_EQ(r.unitPrice, money("140"));
    // The lookup goes by the sheet's name, made from size and division, and by the product type,
    // so a change in the wording of SheetSizeName would miss the price.
    EXPECT_EQ(h.lookups.lastArgs("GetDieFormePrice"), (QStringList{"正4开", "包装(普通)", "8"}));

    // Fixed sheet: a 546*393 sheet on a 对开 press is a quarter sheet.
    h.job.SizeMode = "定张";
    h.job.PaperSize = "546*393";
    amount("钢刀版");
    EXPECT_EQ(h.lookups.lastArgs("GetDieFormePrice").value(0), "正4开");
}

TEST_F(PlateFixture, DieFormePriceIsRoundedAtTheDecimalItShows)
{
    // A price worked out in single precision (start + increment x ups, x difficulty) that
    // shows a half at the fifth decimal goes to the even neighbour.
    h.lookups.set("GetDieFormePrice", 37.12345);
    // The tie lies between 37.1234 and 37.1235, and the even last digit wins.
    EXPECT_EQ(amount("钢刀版").unitPrice, money("37.1234"));
}

TEST_F(PlateFixture, GiftBagFormeComesFromTheBagTable)
{
    // Scripted for the item name alone, although the call also passes a second argument; the
    // leading argument is enough to find the answer.
    h.lookups.set("GetBagPrice", 260, 0, {"钢刀版"});
    h.frm.StrComYStype.setText("礼品袋");
    const AmountResult r = amount("钢刀版");
    EXPECT_FLOAT_EQ(r.quantity, 1.0f);
    EXPECT_EQ(r.unit, "只");
    EXPECT_EQ(r.unitPrice, money("260"));
    // 16 is the number of pieces on a full sheet, not the 8 on a printing sheet.
    EXPECT_EQ(h.lookups.lastArgs("GetBagPrice"), (QStringList{"钢刀版", "16"}));
    EXPECT_EQ(h.lookups.count("GetDieFormePrice"), 0);
}

// An item that PlateAmount does not handle gives an empty row with no error and no lookup, just as
// PaperAmount does for 菲林片.
TEST_F(PlateFixture, UnknownItemLeavesTheResultEmpty)
{
    const AmountResult r = amount("纸张");
    EXPECT_EQ(r.quantity, 0.0f);
    EXPECT_TRUE(r.unit.isEmpty());
    EXPECT_TRUE(r.unitPrice.isZero());
    EXPECT_TRUE(h.lookups.calls().empty());
}
