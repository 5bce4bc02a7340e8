/*
 * Checks how a printing job is turned into a table row and a column, and what the lookups answer
 * at the edges. The paper, grammage and colours decide the row, the division decides the column. A
 * missing row gives an empty result, whereas a division above eight gives a price of 0 and a
 * message.
 */
#include "lookup_fixture_test.h"

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// A paper kind with its own row wins over everything else, so 玻璃卡 at 300 g keeps its row. Other
// papers outside 40 to 200 g share one row even without colours; only within that range does the
// number of colours decide.
TEST(PrintRowName, PaperKindFirstThenGrammageThenColours)
{
    const struct {
        const char* paperKind;
        qint16 grammage;
        qint16 colours;
        const char* row;
    } cases[] = {
        {"铜版纸", 40, 1, "普通单色"},
        {"铜版纸", 200, 1, "普通单色"},
        {"铜版纸", 39, 1, "纸200g以上,40g以下"},
        {"铜版纸", 201, 4, "纸200g以上,40g以下"},
        {"铜版纸", 157, 4, "普通彩色"},
        {"铜版纸", 157, 2, "普通彩色"},
        {"铜版纸", 157, 0, ""},
        {"铜版纸", 157, -1, ""},
        {"铜版纸", 300, 0, "纸200g以上,40g以下"},
        {"玻璃卡", 300, 4, "金银卡,玻璃卡"},
        {"金银卡", 30, 1, "金银卡,玻璃卡"},
        {"PVC胶片", 500, 1, "PVC胶片"},
        {"不干胶", 80, 0, "不干胶"},
        {"实地印刷", 10, 4, "实地印刷"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.paperKind) + " " + std::to_string(c.grammage) + " " + std::to_string(c.colours));
        EXPECT_EQ(PrintRowName(c.paperKind, c.grammage, c.colours), QString::fromUtf8(c.row));
    }
}

class PrintingLookups : public LookupTest {};

TEST_F(PrintingLookups, StartupFeeByPressColoursAndItsThreshold)
{
    EXPECT_EQ(lookups().GetStartupFee("五色机", "对开机"), (StartupFee{money(500), 3}));
    EXPECT_EQ(lookups().GetStartupFee("单色机", "四开机"), (StartupFee{money(60), 2.5f}));
    EXPECT_EQ(lookups().GetStartupFee("六色机", "四开机"), (StartupFee{money(420), 2.5f}));
    EXPECT_EQ(lookups().GetStartupFee("四色机", "全开机"), std::optional<StartupFee>());
}

TEST_F(PrintingLookups, PrintPriceColumnByDivisionAndRowByPaper)
{
    // Row prices: 八开 n, 四开 n+100, 对开 n+200, 全开 n+300; 普通彩色 n = 11.
    const struct {
        qint16 division;
        double price;
    } cases[] = {{1, 311}, {2, 211}, {3, 211}, {4, 111}, {7, 111}, {8, 11}, {0, 11}, {-5, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.division);
        EXPECT_EQ(lookups().GetPrintPrice("铜版纸", 157, 4, c.division), money(c.price));
    }
    // The row changes n, the division still adds its step: the heavy paper row has n = 12, so 12 +
    // 100 for 四开; the card row has n = 13, so 13 + 300 for 全开.
    EXPECT_EQ(lookups().GetPrintPrice("铜版纸", 250, 1, 4), money(112));
    EXPECT_EQ(lookups().GetPrintPrice("玻璃卡", 250, 1, 1), money(313));
    EXPECT_TRUE(m_prompts.shown().empty());
}

TEST_F(PrintingLookups, PrintPriceWithoutColoursHasNoRow)
{
    // The engine prices a job without colours as two; the lookup finds no row for none.
    EXPECT_EQ(lookups().GetPrintPrice("铜版纸", 157, 2, 2), money(211));
    // PrintRowName() gives an empty name for 157 g with no colours or fewer, unlike the 300 g
    // case, which still has a row.
    EXPECT_EQ(lookups().GetPrintPrice("铜版纸", 157, 0, 2), noPrice);
    EXPECT_EQ(lookups().GetPrintPrice("铜版纸", 157, -1, 2), noPrice);
}

TEST_F(PrintingLookups, RowKeysIgnoreLetterCase)
{
    // The table holds "pvc胶片"; the row name is "PVC胶片".
    EXPECT_EQ(lookups().GetPrintPrice("PVC胶片", 100, 4, 8), money(14));
}

TEST_F(PrintingLookups, PrintAndSpotPriceAboveEightSayWhichTable)
{
    EXPECT_EQ(lookups().GetPrintPrice("铜版纸", 157, 2, 12), money(0));
    EXPECT_EQ(lookups().GetSpotPrintPrice(9, "30%"), money(0));
    // The count must hold before the two messages are read by position, in the order of the calls.
    ASSERT_EQ(m_prompts.shown().size(), 2u);
    EXPECT_EQ(m_prompts.shown()[0].text, "找不到0开的印刷费记录    ");
    EXPECT_EQ(m_prompts.shown()[1].text, "找不到0开的专色印刷费记录    ");
    for (const PromptRequest& shown : m_prompts.shown()) {
        EXPECT_EQ(shown.title, "提示");
        EXPECT_EQ(shown.icon, PromptIcon::Critical);
    }
}

TEST_F(PrintingLookups, SpotPriceColumnByDivision)
{
    // "30%" must not be taken as a pattern that finds the "30%以上" row entered first.
    EXPECT_EQ(lookups().GetSpotPrintPrice(1, "30%"), money(8));
    EXPECT_EQ(lookups().GetSpotPrintPrice(2, "30%"), money(7));
    EXPECT_EQ(lookups().GetSpotPrintPrice(5, "30%"), money(6));
    EXPECT_EQ(lookups().GetSpotPrintPrice(8, "30%"), money(5));
    EXPECT_EQ(lookups().GetSpotPrintPrice(1, "30%以上"), money(9));
    // As a LIKE pattern this would match any row; as a plain key it matches none.
    EXPECT_EQ(lookups().GetSpotPrintPrice(1, "%"), noPrice);
}

TEST_F(PrintingLookups, CuttingBandsCountsAndMinimumCharges)
{
    // Sheet and piece prices are for 1000 and scale with the count: 500 sheets below 120 g cost 10
    // × 500 / 1000 = 5. The minimum of 20 is handed back beside that price and does not raise it,
    // so comparing the two is left to the caller.
    const struct {
        qint16 grammage;
        qint16 count;
        double sheet;
        double piece;
        float minimum;
    } cases[] = {
        {119, 1000, 10, 2, 20}, {120, 1000, 20, 3, 30}, {200, 1000, 20, 3, 30},
        {201, 1000, 30, 4, 40}, {201, 0, 0, 0, 40}, // nothing cut, yet the minimum is known
        {0, 500, 5, 1, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.grammage) + "/" + std::to_string(c.count));
        EXPECT_EQ(lookups().GetCutPriceSheet(c.grammage, c.count), priced(c.sheet, c.minimum));
        EXPECT_EQ(lookups().GetCutPricePiece(c.grammage, c.count), priced(c.piece, c.minimum));
    }
}

} // namespace
