/*
 * These tests fix the rules of the finishing lookups with literal prices, against the small
 * database that LookupTest opens before each test. Its rows hold values that differ by row and
 * column, so a wrong price also tells which cell was read instead. Pricing options change through
 * setOption between calls, and the same lookup object must follow. Apart from the missing varnish
 * size, a failed lookup has to return an empty result without prompting, which the checks on
 * m_prompts confirm.
 */
#include "lookup_fixture_test.h"

#include "platform/errors.h"

using namespace tarvex;
using namespace tarvex::testing;

namespace {

class FinishingLookups : public LookupTest {};

TEST_F(FinishingLookups, LaminationTableByUnitAndThicknessSurcharge)
{
    const PriceTable bySize = PriceTable::BySheetSize;
    const PriceTable perArea = PriceTable::PerArea;
    // The surcharge starts above 1.8: at 1.8 the price stays 0.5, at 1.9 it is 0.5 × 1.1 = 0.55.
    // The percentage belongs to the row read, so 镭射膜 at thickness 2 costs 0.9 × 1.1 = 0.99 by size
    // but 2 × 1.2 = 2.4 per area.
    const struct {
        const char* film;
        const char* size;
        float thickness;
        PriceTable table;
        double price;
    } cases[] = {
        {"光膜", "正度对开", 1.8f, bySize, 0.5},  {"光膜", "正度对开", 1.9f, bySize, 0.55}, // +10 %
        {"亚膜", "正度对开", 0, bySize, 0.6},     {"镭射膜", "正度对开", 2, bySize, 0.99},
        {"亚膜", "正度对开", 1.0f, perArea, 1.3}, // first per-area row, size ignored
        {"镭射膜", "", 2.0f, perArea, 2.4},       // +20 %
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.film) + " " + c.size);
        EXPECT_EQ(lookups().GetLaminatePrice(c.film, c.size, c.thickness, c.table), money(c.price));
    }
    EXPECT_EQ(lookups().GetLaminatePrice("光膜", "大度对开", 1.0f, bySize), noPrice); // no such size
}

TEST_F(FinishingLookups, NoRowOrNoColumnIsNoPrice)
{
    const PriceTable bySize = PriceTable::BySheetSize;
    EXPECT_EQ(lookups().GetLaminatePrice("其它膜", "正度对开", 1, bySize), noPrice); // no column for the film
    EXPECT_EQ(lookups().GetLaminatePrice("其它膜", "", 1, PriceTable::PerArea), noPrice);
    // Keys are compared as given, without trimming, so the blank makes this a different size.
    EXPECT_EQ(lookups().GetLaminatePrice("光膜", "正度对开 ", 1, bySize), noPrice); // a key with a trailing blank
    EXPECT_EQ(lookups().GetGluePrice(16, "胶粘"), noPrice);
    // A missing price is reported through the empty result alone; the caller decides what to tell
    // the user.
    EXPECT_TRUE(m_prompts.shown().empty());
}

TEST_F(FinishingLookups, BackingRowAndMaterialColumn)
{
    // With the default options corrugated board takes the material-included column, 5 rather than
    // 4.
    EXPECT_EQ(lookups().GetBackingPrice("瓦楞纸"), money(5));
    EXPECT_EQ(lookups().GetBackingPrice("灰板纸"), money(2));
    // The option touches corrugated board only: it drops to the plain column, 4, while 灰板纸 stays
    // at 2.
    setOption(Opt::CorrugatedIncluded, "No");
    EXPECT_EQ(lookups().GetBackingPrice("瓦楞纸"), money(4));
    EXPECT_EQ(lookups().GetBackingPrice("灰板纸"), money(2));
}

TEST_F(FinishingLookups, VarnishPerItem)
{
    // Varnish by area by default. The "...150%" row is entered before "...15%".
    const struct {
        // When largeSpot is set the finish is not looked at, which is why even 未知 gets 0.8 with a
        // minimum of 100. A price of 9.99 would mean that the 150% row was matched.
        const char* finish;
        bool largeSpot;
        double price;
        float minimum;
    } cases[] = {
        {"上光油", false, 0.3, 50},    {"光油磨光", false, 0.5, 60}, {"局部UV", false, 0.6, 80},
        {"局部UV", true, 0.8, 100},    {"上光油", true, 0.8, 100}, // the area class decides whatever the finish
        {"上吸塑油", false, 0.35, 70}, {"未知", true, 0.8, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.finish) + (c.largeSpot ? " over 15 %" : ""));
        EXPECT_EQ(lookups().GetVarnishPrice(c.finish, c.largeSpot, ""), priced(c.price, c.minimum));
    }
    // No row: no price and no message.
    EXPECT_EQ(lookups().GetVarnishPrice("上UV油", false, ""), noRow);
    // The same unknown finish had a price above with the flag set; without it the name has to
    // match an item.
    EXPECT_EQ(lookups().GetVarnishPrice("未知", false, ""), noRow);
    EXPECT_TRUE(m_prompts.shown().empty());
}

TEST_F(FinishingLookups, VarnishBySize)
{
    setOption(Opt::VarnishPerArea, "No");
    // Row "8": 光油 0.03, 吸塑油 0.04, UV油 0.05, 局部UV油 0.06 (+20 % over 15 %), 磨光 0.02, minimum 88.
    const struct {
        // Here largeSpot matters for 局部UV alone: 0.06 × 1.2 = 0.072, while 上光油 stays at 0.03 with
        // the flag set. 光油磨光 has no column, and its 0.05 equals 光油 0.03 plus 磨光 0.02.
        const char* finish;
        bool largeSpot;
        double price;
    } cases[] = {
        {"上光油", true, 0.03},  {"光油磨光", false, 0.05}, {"上吸塑油", false, 0.04}, {"上UV油", false, 0.05},
        {"局部UV", true, 0.072}, {"局部UV", false, 0.06},   {"磨光", true, 0.02},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.finish) + (c.largeSpot ? " over 15 %" : ""));
        EXPECT_EQ(lookups().GetVarnishPrice(c.finish, c.largeSpot, "8"), priced(c.price, 88));
    }
    EXPECT_TRUE(m_prompts.shown().empty());
}

TEST_F(FinishingLookups, VarnishForASizeNotInTheTableSaysSo)
{
    setOption(Opt::VarnishPerArea, "No");
    // The result is a present price of zero, not the empty one that varnish per item gives, so a
    // caller cannot tell it from a real zero except by the prompt.
    EXPECT_EQ(lookups().GetVarnishPrice("上光油", false, "7.5"), FoundPrice{}); // told, so it costs 0
    // An ASSERT, because last() below needs a recorded prompt.
    ASSERT_EQ(m_prompts.shown().size(), 1u);
    // The whole text is compared, with the size as it was passed in and the trailing blanks.
    EXPECT_EQ(m_prompts.last().text, "没有 7.5 开的 上光油 记录,如必要,请在数据库中添加后再继续    ");
    EXPECT_EQ(m_prompts.last().title, "提示");
    EXPECT_EQ(m_prompts.last().icon, PromptIcon::Critical);
}

// Division numbers 0 to 65 and the size-class row each table keys on (from the
// price tables' own naming; the fixture price tells which row was read).
struct SizeClassCase {
    qint16 division;
    const char* foil;   // 烫金.压凸 and 压纹.浮雕 by sheet size
    const char* dieCut; // 模切
    const char* bag;    // 粘礼品袋
    const char* glue;   // 粘盒
};

std::vector<SizeClassCase> sizeClassCases()
{
    std::vector<SizeClassCase> cases;
    // Starts at -1 so that a negative division is tried as well as 0, and ends at 65, the first
    // value past the last limit.
    for (qint16 d = -1; d <= 65; ++d) {
        SizeClassCase c{d, "", "", "", ""};
        // The branches run in rising order, so each needs only its upper limit. 4 stands apart
        // because the bag table has a 4开 row where the others use 4-7开, and 7 because bags have
        // already moved to <=6开 while foil and die-cutting are still in 4-7开. Above 16 only the
        // glue class changes.
        if (d == 1)
            c = {d, "全开", "全开", "全开", "16开以下"};
        else if (d <= 0)
            c = {d, "", "", "", "16开以下"};
        else if (d <= 3)
            c = {d, "2-3开", "2-3开", "2-3开", "16开以下"};
        else if (d == 4)
            c = {d, "4-7开", "4-7开", "4开", "16开以下"};
        else if (d <= 6)
            c = {d, "4-7开", "4-7开", "5-6开", "16开以下"};
        else if (d == 7)
            c = {d, "4-7开", "4-7开", "<=6开", "16开以下"};
        else if (d <= 16)
            c = {d, "8开以上", "8开及以上", "<=6开", "16开以下"};
        else if (d <= 32)
            c = {d, "8开以上", "8开及以上", "<=6开", "17-32开"};
        else if (d <= 64)
            c = {d, "8开以上", "8开及以上", "<=6开", "33-64开"};
        else
            c = {d, "8开以上", "8开及以上", "<=6开", "大于64开"};
        cases.push_back(c);
    }
    return cases;
}

// Gives the position of a label in a table's row list, or -1 if it is not there. The lists passed
// in must follow the order in which the fixture numbers its rows, since prices are worked out from
// this index.
int rowIndex(const char* row, std::initializer_list<const char*> rows)
{
    int i = 0;
    for (const char* r : rows) {
        // Compared as text, since two const char pointers to equal labels need not be the same.
        if (QString::fromUtf8(r) == QString::fromUtf8(row)) return i;
        ++i;
    }
    return -1;
}

TEST_F(FinishingLookups, SizeClassRowsForDivisionsZeroToSixtyFive)
{
    setOption(Opt::TexturePerArea, "No"); // texture by sheet size
    for (const SizeClassCase& c : sizeClassCases()) {
        SCOPED_TRACE(c.division);
        // Turns a row index into the expected result, so that divisions with and without a row go
        // through the same checks. A negative index means that no row may be found, whatever price
        // was worked out for it.
        const auto inRow = [](int row, double price, float minimum) {
            return row < 0 ? noRow : std::optional(priced(price, minimum));
        };

        const int foil = rowIndex(c.foil, {"全开", "2-3开", "4-7开", "8开以上"});
        // Division 5 is in 4-7开, index 2, so 烫金 costs 3, 压凸 13, and the minimum is 300.
        const float foilMinimum = 100.0f * float(foil + 1);
        EXPECT_EQ(lookups().GetFoilPrice("烫金", PriceTable::BySheetSize, c.division),
                  inRow(foil, foil + 1, foilMinimum));
        EXPECT_EQ(lookups().GetFoilPrice("压凸", PriceTable::BySheetSize, c.division),
                  inRow(foil, foil + 11, foilMinimum));

        // The minimum comes from the "最低收费" row, and only where a size row gives a price.
        EXPECT_EQ(lookups().GetTexturePrice("压纹", true, c.division), inRow(foil, foil + 1, 500));
        // By sheet size the full-sheet flag has no influence, so one call passes true and the
        // other false.
        EXPECT_EQ(lookups().GetTexturePrice("浮雕", false, c.division), inRow(foil, foil + 11, 600));

        const int dieCut = rowIndex(c.dieCut, {"全开", "2-3开", "4-7开", "8开及以上"});
        // A grammage of 100 stays in the first column, which holds 10, 20, 30 and 40 down the
        // rows.
        EXPECT_EQ(lookups().GetDieCutPrice("铜版纸", c.division, 100),
                  dieCut < 0 ? noPrice : std::optional(money(10 * (dieCut + 1))));

        const int bag = rowIndex(c.bag, {"全开", "2-3开", "4开", "5-6开", "<=6开"});
        // Division 6 is index 3: 4 per bag, 400 for the plate below, and a minimum of 40 for both.
        EXPECT_EQ(lookups().GetBagPrice(c.division, ""), inRow(bag, bag + 1, 10.0f * float(bag + 1)));
        EXPECT_EQ(lookups().GetBagPrice(c.division, "钢刀版"), inRow(bag, 100 * (bag + 1), 10.0f * float(bag + 1)));

        const int glue = rowIndex(c.glue, {"16开以下", "17-32开", "33-64开", "大于64开"});
        // Each division tried has a glue class, so no empty case is needed; 17 is index 1 and
        // costs 2.
        EXPECT_EQ(lookups().GetGluePrice(c.division, "手粘"), money(glue + 1));
    }
    EXPECT_TRUE(m_prompts.shown().empty());
}

TEST_F(FinishingLookups, FoilAndTexturePerItem)
{
    EXPECT_EQ(lookups().GetFoilPrice("烫金", PriceTable::PerArea, 0), priced(0.15, 200));
    // Division 4 would find a row by sheet size, but the per-area table goes by item and has none
    // for 压凸.
    EXPECT_EQ(lookups().GetFoilPrice("压凸", PriceTable::PerArea, 4), noRow);

    // Texture by area by default: per item and area state.
    EXPECT_EQ(lookups().GetTexturePrice("压纹", true, 0), priced(0.3, 160));
    // The flag is part of the key here: a partial area costs 0.2 with a minimum of 150, against
    // 0.3 and 160 for the full sheet.
    EXPECT_EQ(lookups().GetTexturePrice("压纹", false, 0), priced(0.2, 150));
    EXPECT_EQ(lookups().GetTexturePrice("浮雕", false, 0), noRow);
}

TEST_F(FinishingLookups, DieCutColumnByPaperAndGrammage)
{
    // Row 4-7开: <=120 → 30, 121-350 → 31, >350 → 32, 不干胶纸 → 33.
    const struct {
        const char* paper;
        qint16 grammage;
        double price;
    } cases[] = {{"铜版纸", 120, 30}, {"铜版纸", 121, 31},  {"铜版纸", 350, 31},  {"铜版纸", 351, 32},
                 {"铜版纸", 0, 30},   {"不干胶纸", 80, 33}, {"不干胶纸", 400, 33}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.paper) + " " + std::to_string(c.grammage));
        // Division 5 keeps the row fixed at 4-7开 so that only the column varies. The limits 120
        // and 350 belong to the lower range, a grammage of 0 counts as light paper, and 不干胶纸
        // ignores grammage.
        EXPECT_EQ(lookups().GetDieCutPrice(c.paper, 5, c.grammage), money(c.price));
    }
}

TEST_F(FinishingLookups, GluingColumnByMethod)
{
    // Both sides of the class limits are tried. 16.5 is already past 16 and costs 2, and 32.5 is
    // past 32 and costs 3, so the number must not be cut to a whole one before it is classed.
    EXPECT_EQ(lookups().GetGluePrice(16, "手粘"), money(1));
    EXPECT_EQ(lookups().GetGluePrice(17, "机粘"), money(12));
    EXPECT_EQ(lookups().GetGluePrice(64, "单撕"), money(23));
    EXPECT_EQ(lookups().GetGluePrice(65, "机粘"), money(14));
    // Pieces per sheet need not be whole.
    EXPECT_EQ(lookups().GetGluePrice(16.5, "手粘"), money(2));
    EXPECT_EQ(lookups().GetGluePrice(32.5, "手粘"), money(3));
}

} // namespace
