#include "lookup_fixture_test.h"

using namespace tarvex;
using namespace tarvex::testing;

namespace {

class FinishingLookups : public LookupTest {};

TEST_F(FinishingLookups, LaminationTableByUnitAndThicknessSurcharge)
{
    const struct {
        const char* film;
        const char* size;
        float thickness;
        const char* unit;
        float price;
    } cases[] = {
        {"光膜", "正度对开", 1.8f, "开幅", 0.5f}, {"光膜", "正度对开", 1.9f, "开幅", 0.55f}, // +10 %
        {"亚膜", "正度对开", 0, "开幅", 0.6f},    {"镭射膜", "正度对开", 2, "开幅", 0.99f},
        {"亚膜", "正度对开", 1.0f, "平米", 1.3f}, // first per-unit row, size ignored
        {"镭射膜", "", 2.0f, "平米", 2.4f},       // +20 %
        {"光膜", "大度对开", 1.0f, "开幅", 0},    // no such size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.film) + " " + c.size + " " + c.unit);
        EXPECT_FLOAT_EQ(lookups().GetLaminatePrice(c.film, c.size, c.thickness, c.unit), c.price);
    }
}

TEST_F(FinishingLookups, BackingRowAndMaterialColumn)
{
    EXPECT_FLOAT_EQ(lookups().GetBackingPrice("瓦楞纸"), 5);
    EXPECT_FLOAT_EQ(lookups().GetBackingPrice("灰板纸"), 2);
    setOption(Opt::CorrugatedIncluded, "No");
    EXPECT_FLOAT_EQ(lookups().GetBackingPrice("瓦楞纸"), 4);
    EXPECT_FLOAT_EQ(lookups().GetBackingPrice("灰板纸"), 2);
}

TEST_F(FinishingLookups, VarnishPerItem)
{
    // Slot 9 "yes" by default. The "...150%" row is entered before "...15%".
    const struct {
        const char* finish;
        const char* spot;
        double price;
        float minimum;
    } cases[] = {
        {"上光油", "小于15", 0.3, 50},  {"光油磨光", "", 0.5, 60},      {"局部UV", "小于15", 0.6, 80},
        {"局部UV", "大于15", 0.8, 100}, {"上光油", "大于15", 0.8, 100}, // the area class decides whatever the finish
        {"上吸塑油", "", 0.35, 70},     {"未知", "大于15", 0.8, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.finish) + " " + c.spot);
        float minimum = -1;
        const auto price = lookups().GetVarnishPrice(c.finish, c.spot, minimum, "");
        ASSERT_TRUE(price.has_value());
        EXPECT_EQ(*price, money(c.price));
        EXPECT_FLOAT_EQ(minimum, c.minimum);
    }
    // No row: no price, the minimum untouched and no message.
    float minimum = 7;
    EXPECT_FALSE(lookups().GetVarnishPrice("上UV油", "", minimum, "").has_value());
    EXPECT_FALSE(lookups().GetVarnishPrice("未知", "", minimum, "").has_value());
    EXPECT_FLOAT_EQ(minimum, 7);
    EXPECT_TRUE(m_prompts.shown().empty());
}

TEST_F(FinishingLookups, VarnishBySize)
{
    setOption(Opt::VarnishPerArea, "No");
    // Row "8": 光油 0.03, 吸塑油 0.04, UV油 0.05, 局部UV油 0.06 (+20 % over 15 %), 磨光 0.02, minimum 88.
    const struct {
        const char* finish;
        const char* spot;
        double price;
    } cases[] = {
        {"上光油", "大于15", 0.03},  {"光油磨光", "", 0.05},     {"上吸塑油", "", 0.04},   {"上UV油", "", 0.05},
        {"局部UV", "大于15", 0.072}, {"局部UV", "小于15", 0.06}, {"磨光", "大于15", 0.02},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.finish) + " " + c.spot);
        float minimum = -1;
        const auto price = lookups().GetVarnishPrice(c.finish, c.spot, minimum, "8");
        ASSERT_TRUE(price.has_value());
        EXPECT_EQ(*price, money(c.price));
        EXPECT_FLOAT_EQ(minimum, 88);
    }
    EXPECT_TRUE(m_prompts.shown().empty());
}

TEST_F(FinishingLookups, VarnishForASizeNotInTheTableSaysSo)
{
    setOption(Opt::VarnishPerArea, "No");
    float minimum = 7;
    EXPECT_FALSE(lookups().GetVarnishPrice("上光油", "", minimum, "7.5").has_value());
    EXPECT_FLOAT_EQ(minimum, 7);
    ASSERT_EQ(m_prompts.shown().size(), 1u);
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
    for (qint16 d = -1; d <= 65; ++d) {
        SizeClassCase c{d, "", "", "", ""};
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

int rowIndex(const char* row, std::initializer_list<const char*> rows)
{
    int i = 0;
    for (const char* r : rows) {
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
        float minimum = -1;

        const int foil = rowIndex(c.foil, {"全开", "2-3开", "4-7开", "8开以上"});
        EXPECT_EQ(lookups().GetFoilPrice("烫金", minimum, "kF", c.division), money(foil + 1));
        EXPECT_FLOAT_EQ(minimum, foil < 0 ? 0 : 100 * (foil + 1));
        EXPECT_EQ(lookups().GetFoilPrice("压凸", minimum, "yZ", c.division), money(foil < 0 ? 0 : foil + 11));

        EXPECT_EQ(lookups().GetTexturePrice("压纹", true, minimum, c.division), money(foil + 1));
        EXPECT_FLOAT_EQ(minimum, 500); // from the "最低收费" row, even where no size row applies
        EXPECT_EQ(lookups().GetTexturePrice("浮雕", false, minimum, c.division), money(foil < 0 ? 0 : foil + 11));
        EXPECT_FLOAT_EQ(minimum, 600);

        const int dieCut = rowIndex(c.dieCut, {"全开", "2-3开", "4-7开", "8开及以上"});
        EXPECT_EQ(lookups().GetDieCutPrice("铜版纸", c.division, 100), money(10 * (dieCut + 1)));

        const int bag = rowIndex(c.bag, {"全开", "2-3开", "4开", "5-6开", "<=6开"});
        EXPECT_EQ(lookups().GetBagPrice(c.division, minimum, ""), money(bag + 1));
        EXPECT_FLOAT_EQ(minimum, 10 * (bag + 1));
        EXPECT_EQ(lookups().GetBagPrice(c.division, minimum, "钢刀版"), money(100 * (bag + 1)));

        const int glue = rowIndex(c.glue, {"16开以下", "17-32开", "33-64开", "大于64开"});
        EXPECT_EQ(lookups().GetGluePrice(c.division, "手粘"), money(glue + 1));
    }
    EXPECT_TRUE(m_prompts.shown().empty());
}

TEST_F(FinishingLookups, FoilAndTexturePerItem)
{
    float minimum = -1;
    EXPECT_EQ(lookups().GetFoilPrice("烫金", minimum, "mJ", 0), money(0.15));
    EXPECT_FLOAT_EQ(minimum, 200);
    EXPECT_EQ(lookups().GetFoilPrice("压凸", minimum, "mJ", 4), money(0));
    EXPECT_FLOAT_EQ(minimum, 0);

    // Slot 8 "yes" by default: per item and area state.
    EXPECT_EQ(lookups().GetTexturePrice("压纹", true, minimum, 0), money(0.3));
    EXPECT_FLOAT_EQ(minimum, 160);
    EXPECT_EQ(lookups().GetTexturePrice("压纹", false, minimum, 0), money(0.2));
    EXPECT_FLOAT_EQ(minimum, 150);
    EXPECT_EQ(lookups().GetTexturePrice("浮雕", false, minimum, 0), money(0));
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
        EXPECT_EQ(lookups().GetDieCutPrice(c.paper, 5, c.grammage), money(c.price));
    }
}

TEST_F(FinishingLookups, GluingColumnByMethod)
{
    EXPECT_EQ(lookups().GetGluePrice(16, "手粘"), money(1));
    EXPECT_EQ(lookups().GetGluePrice(17, "机粘"), money(12));
    EXPECT_EQ(lookups().GetGluePrice(64, "单撕"), money(23));
    EXPECT_EQ(lookups().GetGluePrice(65, "机粘"), money(14));
    // Pieces per sheet need not be whole.
    EXPECT_EQ(lookups().GetGluePrice(16.5, "手粘"), money(2));
    EXPECT_EQ(lookups().GetGluePrice(32.5, "手粘"), money(3));
}

} // namespace
