#include "book_fixture.h"
#include "engine/book_amounts.h"

using namespace tarvex;
using namespace tarvex::testing;
using costRows::AmountResult;

namespace {

struct BookPrinting : BookJobFixture {
    BookPrinting()
    {
        // The inner pages' press includes 3 thousand, the cover's 5.
        lookups.set("GetStartupFee", 600, 3, {"四色机", "对开机"});
        lookups.set("GetStartupFee", 400, 5, {"四色机", "四开机"});
        lookups.set("GetPrintPrice", 40);
        lookups.set("GetSpotPrintPrice", 70);
        useScheme("B");
        read();
    }
    void useScheme(const QString& scheme) { lf.options.set(Opt::PrintScheme, scheme); }
    AmountResult amount(const QString& item, const QString& workAndTurn = "No")
    {
        return bookCost::BookPrintAmount(ctx, item, f.BookImpositionText, workAndTurn);
    }
};

} // namespace

TEST_F(BookPrinting, StartUpFeesOfACoverApart)
{
    const AmountResult r = amount("印刷开机费");
    expectRow(r, 0, "", 0);
    EXPECT_FALSE(r.priceMissing);
    EXPECT_EQ(f.CheYSopen.caption(), "内页开机费");
    EXPECT_EQ(f.CheYSopenF.caption(), "封面开机费");
    EXPECT_EQ(f.TxtYSopen[StartupRow::Fee].text(), "600");
    EXPECT_EQ(f.TxtYSopen[StartupRow::KeptFee].text(), "600");
    EXPECT_EQ(f.TxtYSopenF[StartupRow::Fee].text(), "400");
    EXPECT_TRUE(f.CheYSopen.isTicked() && f.CheYSopenF.isTicked());
    EXPECT_FLOAT_EQ(job.IncludedImpressions, 3);
    EXPECT_FLOAT_EQ(job.CoverIncludedImpressions, 5);
    // Scheme B does not multiply by plate sets.
    for (const FormControl* sets : {&f.TxtYSopen[StartupRow::SetUps], &f.TxtYSopenF[StartupRow::SetUps]}) {
        EXPECT_EQ(sets->text(), "0");
        EXPECT_FALSE(sets->isEnabled());
    }
    EXPECT_FALSE(f.Label10[StartupGroup::Product].isEnabled());

    // Scheme A: 32 inner plates on a four-colour press are 8 sets, the cover's 4 plates one.
    useScheme("A");
    amount("开机费");
    EXPECT_EQ(f.TxtYSopen[StartupRow::SetUps].text(), "8");
    EXPECT_EQ(f.TxtYSopenF[StartupRow::SetUps].text(), "1");
    EXPECT_TRUE(f.TxtYSopen[StartupRow::SetUps].isEnabled());
    EXPECT_TRUE(f.Label10[StartupGroup::Cover].isEnabled());

    // Scheme C: the inner pages' 12.36 thousand sheets go beyond 3 and pay by the thousand; the
    // cover's 2.1 stay within 5 and pay the fee.
    useScheme("C");
    amount("印刷开机费");
    EXPECT_EQ(f.TxtYSopen[StartupRow::Fee].text(), "0");
    EXPECT_EQ(f.TxtYSopen[StartupRow::KeptFee].text(), "600");
    EXPECT_FALSE(f.CheYSopen.isTicked());
    EXPECT_FALSE(f.CheYSopen.isEnabled());
    EXPECT_EQ(f.TxtYSopenF[StartupRow::Fee].text(), "400");
    EXPECT_TRUE(f.CheYSopenF.isTicked() && f.CheYSopenF.isEnabled());

    // A press without colours chosen cannot count its sets.
    f.StrComYJ[JobCombo::PressColours].setText("未选择");
    lookups.set("GetStartupFee", 0, 0, {"未选择"});
    EXPECT_EQ(errorKindOf([&] { amount("印刷开机费"); }), OperationError::Kind::Input);
}

TEST_F(BookPrinting, StartUpFeeOfABookTogether)
{
    mixedBook();
    useScheme("A");
    read();
    job.Plates[BookJobPart::CoverOrBook] = 8;
    amount("印刷开机费");
    EXPECT_EQ(f.CheYSopen.caption(), "印刷开机费");
    EXPECT_EQ(f.TxtYSopen[StartupRow::SetUps].text(), "2"); // 8 plates on a 四色机
    EXPECT_TRUE(f.CheYSopen.isTicked());
    // Scheme C within the start point: the fee stays.
    useScheme("C");
    job.KiloSheets[BookJobPart::CoverOrBook] = 3;
    amount("印刷开机费");
    EXPECT_EQ(f.TxtYSopen[StartupRow::Fee].text(), "600");
    EXPECT_TRUE(f.CheYSopen.isTicked() && f.CheYSopen.isEnabled());
    // A fee the tables lack marks the call.
    lookups.setMissing("GetStartupFee", {"四色机", "对开机"});
    EXPECT_TRUE(amount("印刷开机费").priceMissing);
}

TEST_F(BookPrinting, SchemeAChargesOnlyBeyondTheStartPoint)
{
    useScheme("A");
    // Together, 3000 copies, start point 5: 3 − 5 = −2, covered by the fee.
    mixedBook();
    read();
    lookups.set("GetStartupFee", 600, 5, {"四色机", "对开机"});
    amount("印刷开机费");
    lookups.clearCalls();
    expectRow(amount("印刷"), 2, "按开机费算", 0);
    EXPECT_EQ(lookups.count("GetPrintPrice"), 0);

    // Apart, 10000 copies printed work-and-turn, start point 3: (10 − 0) / 2 − 3 = 2 beyond.
    separateBook();
    f.strTxtYS[JobRow::Quantity].setText("10000");
    read();
    lookups.set("GetStartupFee", 400, 3, {"四色机", "四开机"});
    amount("印刷开机费");
    expectRow(amount("封面印刷", "yes"), 2, "千印次(超)", 40);
    EXPECT_EQ(lookups.lastArgs("GetPrintPrice"), QStringList({"白卡纸", "250", "4", "4"}));
    expectRow(amount("封面印刷"), 7, "千印次(超)", 40); // not work-and-turn: 10 − 3
    // The inner pages within their start point read one set-up.
    lookups.set("GetStartupFee", 600, 12, {"四色机", "对开机"});
    amount("印刷开机费");
    expectRow(amount("内芯印刷"), 1, "按开机费算", 0);
}

TEST_F(BookPrinting, ColourImpressionsUnderSchemesBAndC)
{
    handOver.BookCoverResult = "1000@2@4@4@8@4@2";
    handOver.BookInnerResult = "6000@12@0@32@48@32@8";
    read();
    // With 5 % and 3 % spoilage: 8.4 − 2.1 and 49.44 − 8.24.
    expectRow(amount("封面印刷"), 6.3f, "千色印", 40);
    EXPECT_EQ(lookups.lastArgs("GetPrintPrice"), QStringList({"白卡纸", "250", "4", "4"}));
    expectRow(amount("内芯印刷"), 41.2f, "千色印", 40);
    EXPECT_EQ(lookups.lastArgs("GetPrintPrice"), QStringList({"胶版纸", "80", "4", "2"}));

    // Together, the extra plate's spot colours are not in the book's impressions, so they are
    // not taken out of them: 24.72 − 6.18.
    mixedBook();
    handOver.BookInnerResult = "3000@6@0@16@24@16@6";
    handOver.BookExtraPlateResult = "32@250@0.5@2@4@0.5@4@4";
    read();
    expectRow(amount("印刷"), 18.54f, "千色印", 40);
    // The extra plate's unit names its division; 2 thousand with 3 % spoilage less 0.5 of spot.
    expectRow(amount("另版印刷"), 1.56f, "千色印(32开)", 40);
    EXPECT_EQ(lookups.lastArgs("GetPrintPrice"), QStringList({"高光泽", "157", "4", "32"}));
}

// A part's colours are its front side read as every count of the job is: "12/0" is twelve, never
// its first character.
TEST_F(BookPrinting, APartsColoursAreItsWholeFrontSide)
{
    f.strTxtNx[InnerRow::Colours].setText("12/0");
    amount("内芯印刷");
    EXPECT_EQ(lookups.lastArgs("GetPrintPrice").value(2), "12");
    f.strTxtYS[JobRow::FrontColours].setText("１０/1");
    amount("封面印刷");
    EXPECT_EQ(lookups.lastArgs("GetPrintPrice").value(2), "10");
}

TEST_F(BookPrinting, SpotColourRowsOfEachPart)
{
    f.LabZs[Coverage::Product].setCaption("1/4面积以下");
    f.LabZs[Coverage::InnerPages].setCaption("2/4面积以下");
    handOver.BookCoverResult = "1000@2@4@4@8@4@2";
    handOver.BookInnerResult = "6000@12@0@32@48@32@8";
    handOver.BookExtraPlateResult = "8@250@0.5@2@4@0.5@4@4";
    read();
    const struct {
        const char* item;
        float quantity;
        QStringList asked; // of GetSpotPrintPrice; empty: no price
    } apart[] = {
        {"封面专色", 2.1f, {"4", "1/4面积以下"}},
        {"内芯专色", 8.24f, {"2", "2/4面积以下"}},
        {"另版专色", 0.5f, {"8", "2/4面积以下"}}, // inner pages: their coverage
        {"专色印", 0, {}},
        {"金银墨印", 0, {}},
    };
    for (const auto& c : apart) {
        SCOPED_TRACE(c.item);
        lookups.clearCalls();
        const AmountResult r = amount(c.item);
        EXPECT_FLOAT_EQ(r.quantity, c.quantity);
        EXPECT_EQ(r.unit, "千色印");
        EXPECT_EQ(lookups.lastArgs("GetSpotPrintPrice"), c.asked);
    }

    mixedBook();
    f.LabZs[Coverage::Product].setCaption("3/4面积以下");
    handOver.BookInnerResult = "3000@6@0@16@24@16@6";
    handOver.BookExtraPlateResult = "8@250@0.5@2@4@0.5@4@4";
    read();
    expectRow(amount("专色印"), 6.18f, "千色印", 70);
    EXPECT_EQ(lookups.lastArgs("GetSpotPrintPrice"), QStringList({"2", "3/4面积以下"}));
    expectRow(amount("另版专色"), 0.5f, "千色印", 70);
    EXPECT_EQ(lookups.lastArgs("GetSpotPrintPrice"), QStringList({"8", "3/4面积以下"}));
    expectRow(amount("封面专色"), 0, "千色印", 0);
}

TEST_F(BookPrinting, CuttingByTheReamWithItsMinimum)
{
    lookups.set("GetCutPriceSheet", 2, 20);
    // 6180 full sheets of the inner pages are 12.36 reams.
    expectRow(amount("内芯开料"), 12.36f, "令", 2);
    EXPECT_EQ(lookups.lastArgs("GetCutPriceSheet"), QStringList({"80", "2"}));
    expectRow(amount("开料"), 12.36f, "令", 2);
    // The cover's 1050 sheets are 2.1 reams: 4.2 stays below the minimum of 20.
    expectRow(amount("封面开料"), 1, "按最低", 20);
    expectRow(amount("切成品"), 0, "", 0);
}
