/*
 * Prices the printing, spot colour, cutting, trimming and start-up rows of one job and compares
 * them with worked figures. The fixture reads the job once from the window; tests then overwrite
 * single figures in the record, the window or the rules and price a row again. Rows are not
 * independent: the start-up row stores the threshold that the printing row subtracts under scheme
 * A, and the printing row can correct the colour count for rows after it. The start-up row gives
 * its results through the window's boxes and tick, not through the returned row.
 */
#include "print_finish_fixture.h"

using namespace tarvex;
using namespace tarvex::testing;
using costRows::AmountResult;

namespace {

// Quantities are floats rounded on the way, so they are compared with a float's tolerance. An
// empty unit with two zeros stands for a row left unpriced.
void expectRow(const AmountResult& r, float quantity, const QString& unit, double unitPrice)
{
    EXPECT_FLOAT_EQ(r.quantity, quantity);
    EXPECT_EQ(r.unit, unit);
    EXPECT_DOUBLE_EQ(r.unitPrice.toDouble(), unitPrice);
}

struct PrintingRows : PrintFinishFixture {
    // One thousand printing sheets of four colours, one of them a spot colour.
    void oneThousandSheetsWithOneSpot()
    {
        // These three figures replace what the fixture read, while the total of 4 colours stays.
        // Each colour therefore has 4 / 4 = 1 thousand impressions, which makes the shares easy to
        // follow: 1 for the spot colour and 3 for the rest.
        job().KiloSheets = 1.0f;
        job().KiloColourImpressions = 4.0f;
        job().SpotColours = 1;
    }
};

} // namespace

TEST_F(PrintingRows, SpotColoursAreTakenOutOfThePrintingRowUnderSchemesBAndC)
{
    lookups.set("GetPrintPrice", 45);
    lookups.set("GetSpotPrintPrice", 60);
    for (const char* scheme : {"B", "C"}) {
        SCOPED_TRACE(scheme);
        // Set in place, so the other rules of the fixture stay as they are; useOptions would
        // rebuild them all.
        lf.options.set(Opt::PrintScheme, scheme);
        oneThousandSheetsWithOneSpot();
        expectRow(price("印刷"), 3.0f, "千色印", 45);
        expectRow(price("专色印"), 1.0f, "千色印", 60);
        expectRow(price("金银墨印"), 1.0f, "千色印", 60);
    }
    // The third argument is the colour count. It stays at the full 4 although only 3 colours are
    // charged in this row, so the spot colour changes the quantity and not the price row that is
    // chosen.
    EXPECT_EQ(lookups.lastArgs("GetPrintPrice"), QStringList({"白卡纸", "250", "4", "2"}));
    EXPECT_EQ(lookups.lastArgs("GetSpotPrintPrice"), QStringList({"2", "3/4面积以下"}));
}

TEST_F(PrintingRows, PrintingAndSpotShareTheImpressionsWithoutLosingAHundredth)
{
    // 2.58 thousand impressions over 4 colours is 0.645 per colour, a tie at 2 places:
    // 0.64 for the spot colour and 1.94 for the rest still add up to 2.58.
    lookups.set("GetPrintPrice", 45);
    // Rounding both ties upwards would give 0.65 and 1.94, together 2.59, and charge for ten
    // impressions that are never printed.
    lookups.set("GetSpotPrintPrice", 60);
    job().SpotColours = 1;
    EXPECT_FLOAT_EQ(price("专色印").quantity, 0.64f);
    EXPECT_FLOAT_EQ(price("印刷").quantity, 1.94f);
}

// The fixture's scheme B divides the impressions by the colours to get the share of one colour. A
// float division by zero would give infinity or no number without any error, so the rows must
// throw before a price is made from it.
TEST_F(PrintingRows, ZeroColoursEndTheCalculationInsteadOfPricingInfinity)
{
    job().TotalColours = 0;
    EXPECT_EQ(errorKindOf([&] { price("印刷"); }), OperationError::Kind::DivisionByZero);
    EXPECT_EQ(errorKindOf([&] { price("专色印"); }), OperationError::Kind::DivisionByZero);
}

TEST_F(PrintingRows, SchemeAChargesOnlyTheImpressionsBeyondTheStartUpThreshold)
{
    useOptions({{Opt::PrintScheme, "A"}});
    lookups.set("GetPrintPrice", 45);
    struct Case {
        float threshold;
        float quantity;
        const char* unit;
        double unitPrice;
    } cases[] = {{3, 1, "千印次(超)", 45}, {5, 1, "按开机费算", 0}, {4, 0, "按开机费算", 0}};
    // Scheme A does not take the spot colour out: all 4 thousand impressions count, and 4 - 3 = 1
    // is charged. Below the threshold, 4 - 5 gives no negative quantity but a row of 1 at price
    // zero. Exactly at the threshold the quantity is 0, also at price zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        oneThousandSheetsWithOneSpot();
        // The threshold comes from the start-up row, which the panel prices first.
        lookups.set("GetStartupFee", 300, c.threshold);
        // Called for its side effect: it stores the threshold in the job. Without it the printing
        // row would still subtract the threshold of the case before.
        price("印刷开机费");
        expectRow(price("印刷"), c.quantity, c.unit, c.unitPrice);
    }
}

TEST_F(PrintingRows, AJobWithoutColoursIsPricedAsTwoAndCountsAsTwoAfterwards)
{
    // Only scheme A reaches the price without dividing by the colours first.
    useOptions({{Opt::PrintScheme, "A"}});
    lookups.set("GetPrintPrice", 45);
    job().TotalColours = 0;
    // No start-up row was priced, so nothing is included yet and all 2.58 thousand impressions are
    // charged.
    expectRow(price("印刷"), 2.58f, "千印次(超)", 45);
    EXPECT_EQ(lookups.lastArgs("GetPrintPrice").value(2), "2");
    EXPECT_EQ(job().TotalColours, 2); // the plate rows after it count two plates
}

TEST_F(PrintingRows, PaperKindIsTakenFromTheWindowAtEachRow)
{
    lookups.set("GetPrintPrice", 45);
    // Changed after the job was read and not read again, so the new kind can reach the record only
    // through the row itself.
    f.StrComCL[Material::Paper].setText("铜版纸");
    price("印刷");
    EXPECT_EQ(job().PaperKind, "铜版纸");
    EXPECT_EQ(lookups.lastArgs("GetPrintPrice").value(0), "铜版纸");
}

TEST_F(PrintingRows, CuttingCountsTheBackingUnlessItIsCorrugated)
{
    lookups.set("GetCutPriceSheet", 20);
    struct Case {
        const char* backing;
        qint32 backingSheets;
        float reams;
    } cases[] = {{"无", 0, 0.32f}, {"瓦楞纸", 161, 0.32f}, {"灰板纸", 161, 0.64f}};
    // The paper alone is 161 / 500 = 0.322 reams, and with the board (161 + 161) / 500 = 0.644.
    // The corrugated case has the same 161 backing sheets, which shows that the kind leaves them
    // out and not an empty count.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backing);
        job().BackingKind = c.backing;
        job().BackingSheets = c.backingSheets;
        expectRow(price("开料"), c.reams, "令", 20);
    }
    EXPECT_EQ(lookups.lastArgs("GetCutPriceSheet"), QStringList({"250", "4"}));
}

TEST_F(PrintingRows, CuttingBelowTheMinimumIsChargedTheMinimumOnce)
{
    job().FullSheets = 250; // half a ream: price 8 makes exactly the minimum of 4
    struct Case {
        double price;
        float quantity;
        const char* unit;
        double unitPrice;
    } cases[] = {{6, 1, "按最低", 4}, {8, 0.5f, "令", 8}, {10, 0.5f, "令", 10}};
    // At price 6 the half ream comes to 3, below 4, so the row becomes one unit at 4. Keeping the
    // quantity of 0.5 would charge only 2. A charge equal to the minimum keeps its reams.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        lookups.set("GetCutPriceSheet", c.price, 4);
        expectRow(price("开料"), c.quantity, c.unit, c.unitPrice);
    }
}

TEST_F(PrintingRows, UnchargedCuttingKeepsItsQuantityAndUnitAtPriceZero)
{
    useOptions({{Opt::CuttingFree, "yes"}});
    job().FullSheets = 250;
    lookups.set("GetCutPriceSheet", 6, 4);
    // The minimum is still compared with the real price, 0.5 x 6 = 3 against 4, and only then is
    // the unit price cleared. Clearing it first would turn the row below into a minimum charge
    // too.
    expectRow(price("开料"), 1, "按最低", 0);
    lookups.set("GetCutPriceSheet", 10, 4);
    expectRow(price("开料"), 0.5f, "令", 0);
}

TEST_F(PrintingRows, TrimmingIsChargedPerReamOfPrintingSheets)
{
    lookups.set("GetCutPricePiece", 30, 5);
    expectRow(price("切成品"), 1.29f, "印张令", 30); // 644 / 500 = 1.288
    EXPECT_EQ(lookups.lastArgs("GetCutPricePiece"), QStringList({"250", "16"}));

    lookups.set("GetCutPricePiece", 1, 50);
    // 1.29 x 1 is below the minimum of 50, so the same rule as for cutting applies here.
    expectRow(price("切成品"), 1, "按最低", 50);

    // Uncharged cutting does not reach the trimming of finished pieces.
    useOptions({{Opt::CuttingFree, "yes"}});
    lookups.set("GetCutPricePiece", 30, 5);
    expectRow(price("切成品"), 1.29f, "印张令", 30);
}

TEST_F(PrintingRows, UnknownItemIsLeftUnpriced)
{
    expectRow(price("其它"), 0, "", 0);
    // Names are matched exactly: a space inside a known name makes it an unknown one.
    expectRow(price("印 刷"), 0, "", 0);
    EXPECT_TRUE(lookups.calls().empty());
}

// The start-up fee row fills the start-up group of the printing panel instead of a row.
struct StartupFeeRow : PrintFinishFixture {
    // A fee of 300 and a threshold of 1. The fixture's 0.644 thousand printing sheets lie within
    // it, so even scheme C keeps the fee unless a test raises them.
    StartupFeeRow() { lookups.set("GetStartupFee", 300, 1.0f); }
    FormControl& box(StartupRow row) { return f.TxtYSopen[row]; }
};

TEST_F(StartupFeeRow, WritesFeeSetUpsAndThresholdAndLeavesTheRowEmpty)
{
    for (const char* scheme : {"A", "B", "C"}) {
        for (const char* item : {"开机费", "印刷开机费"}) {
            SCOPED_TRACE(std::string(scheme) + " " + item);
            lf.options.set(Opt::PrintScheme, scheme);
            // The threshold and the boxes are cleared on each pass, otherwise values written by
            // the pass before would satisfy the checks.
            job().IncludedImpressions = 0;
            box(StartupRow::Fee).setText("");
            box(StartupRow::KeptFee).setText("");
            box(StartupRow::SetUps).setText("");
            expectRow(price(item), 0, "", 0);
            EXPECT_EQ(box(StartupRow::Fee).text(), "300");
            EXPECT_EQ(box(StartupRow::KeptFee).text(), "300");
            EXPECT_EQ(box(StartupRow::SetUps).text(), "1");
            EXPECT_EQ(job().IncludedImpressions, 1.0f);
            EXPECT_TRUE(f.CheYSopen.isEnabled());
            EXPECT_TRUE(f.CheYSopen.isTicked());
        }
    }
    EXPECT_EQ(lookups.lastArgs("GetStartupFee"), QStringList({"四色机", "对开机"}));
}

TEST_F(StartupFeeRow, SetUpsAreTheColoursOverThePressColours)
{
    struct Case {
        qint16 colours;
        const char* press;
        const char* setUps;
    } cases[] = {{8, "四色机", "2"}, {5, "双色机", "2.5"}, {1, "四色机", "0.25"}, {6, "六色机", "1"}};
    // The press name is turned into its number of colours, and the quotient keeps its fraction: 5
    // / 2 = 2.5 and 1 / 4 = 0.25 are not rounded up to whole set-ups.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        job().TotalColours = c.colours;
        f.StrComYJ[JobCombo::PressColours].setText(c.press);
        price("印刷开机费");
        EXPECT_EQ(box(StartupRow::SetUps).text(), c.setUps);
    }
}

TEST_F(StartupFeeRow, SchemeCDropsTheFeeForAJobBeyondTheThreshold)
{
    useOptions({{Opt::PrintScheme, "C"}});
    struct Case {
        float kiloSheets;
        const char* fee;
        bool ticked;
    } cases[] = {{1.2f, "0", false}, {0.8f, "300", true}, {1.0f, "300", true}};
    // Only a job strictly beyond the threshold loses the fee; at exactly 1.0 it stays. The first
    // case leaves the switch off and disabled, so the second also shows that both are restored.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kiloSheets);
        job().KiloSheets = c.kiloSheets;
        price("印刷开机费");
        EXPECT_EQ(box(StartupRow::Fee).text(), c.fee);
        EXPECT_EQ(box(StartupRow::KeptFee).text(), "300"); // kept for when the user ticks the fee again
        EXPECT_EQ(f.CheYSopen.isTicked(), c.ticked);
        EXPECT_EQ(f.CheYSopen.value(), c.ticked ? 1 : 0);
        EXPECT_EQ(f.CheYSopen.isEnabled(), c.ticked);
    }
}

TEST_F(StartupFeeRow, SchemeCCountsThousandsOfPrintingSheetsWhateverTheThresholdUnit)
{
    for (const char* unit : {"Seet", "QsY", "QyZ", ""}) {
        SCOPED_TRACE(unit);
        useOptions({{Opt::PrintScheme, "C"}, {Opt::StartupUnit, unit}});
        job().FullSheets = 1200;            // 2.4 reams
        job().KiloColourImpressions = 4.8f; // 4.8 thousand impressions
        // The only one of the three measures within the threshold. If the unit setting chose the
        // measure, reams or impressions would drop the fee.
        job().KiloSheets = 0.8f;            // below the threshold of 1
        price("印刷开机费");
        EXPECT_TRUE(f.CheYSopen.isTicked());
        EXPECT_EQ(box(StartupRow::Fee).text(), "300");
    }
}

TEST_F(StartupFeeRow, OtherSchemesKeepTheFeeWhateverTheJobSize)
{
    for (const char* unit : {"Seet", "QsY", "QyZ"}) {
        SCOPED_TRACE(unit);
        useOptions({{Opt::PrintScheme, "B"}, {Opt::StartupUnit, unit}});
        // The reverse of the test above: 2.4 reams, 4.8 thousand sheets and 19.2 thousand
        // impressions are all beyond 1, and scheme B still keeps the fee.
        job().FullSheets = 1200;
        job().KiloSheets = 4.8f;
        job().KiloColourImpressions = 19.2f;
        price("印刷开机费");
        EXPECT_TRUE(f.CheYSopen.isTicked());
        EXPECT_TRUE(f.CheYSopen.isEnabled());
        EXPECT_EQ(box(StartupRow::Fee).text(), "300");
    }
}

TEST_F(StartupFeeRow, ANextJobWithinTheThresholdGetsTheFeeSwitchBack)
{
    useOptions({{Opt::PrintScheme, "C"}});
    job().KiloSheets = 1.2f;
    price("印刷开机费");
    // Asserted, because the checks below prove nothing unless the first job really disabled the
    // switch.
    ASSERT_FALSE(f.CheYSopen.isEnabled());
    job().KiloSheets = 0.5f;
    price("印刷开机费");
    EXPECT_TRUE(f.CheYSopen.isEnabled());
    EXPECT_TRUE(f.CheYSopen.isTicked());
    EXPECT_EQ(box(StartupRow::Fee).text(), "300");
}

TEST_F(StartupFeeRow, ReamsOfATypedSheetAreCountedInFullSheets)
{
    // A typed sheet is counted in full 大度 sheets for a threshold in reams.
    f.strTxtYSpS[SheetRow::Division].setText("520");
    f.strTxtYSpS[SheetRow::CustomHeight].setText("380");
    // The boxes reach the job only through a reading, and the fixture has already read the 4开
    // sheet. In this mode the division box holds a length of the sheet and not a cut.
    read("定张");
    useOptions({{Opt::PrintScheme, "B"}, {Opt::StartupUnit, "Seet"}});
    price("印刷开机费");
    EXPECT_TRUE(f.CheYSopen.isTicked());
}

TEST_F(StartupFeeRow, UnknownPressColoursEndTheCalculation)
{
    // An empty name gives no number of press colours to divide by, so the row must stop with a
    // conversion error and not write a set-up count.
    f.StrComYJ[JobCombo::PressColours].setText("");
    EXPECT_EQ(errorKindOf([&] { price("印刷开机费"); }), OperationError::Kind::Conversion);
}
