#include "lookup_fixture_test.h"

#include <QSqlQuery>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

class FilmPlateFormeLookups : public LookupTest {};

TEST_F(FilmPlateFormeLookups, FilmPriceIsTheFirstRow)
{
    EXPECT_EQ(lookups().GetFilmPrice(), money(12.5));
}

TEST_F(FilmPlateFormeLookups, PlateColumnFollowsThePressClassOfTheDivision)
{
    // PS prices come from the first row ("普通PS版"), CTP prices from the first "CTP版" row.
    const struct {
        qint16 division;
        double ps;
        double ctp;
    } cases[] = {{1, 80, 180}, {2, 40, 90},   {3, 40, 90},   {4, 20, 45},    {5, 20, 45},       {6, 20, 45},
                 {7, 20, 45},  {8, 10, 22.5}, {0, 10, 22.5}, {-1, 10, 22.5}, {-32768, 10, 22.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.division);
        EXPECT_EQ(lookups().GetPlatePrice(c.division, false), money(c.ps));
        EXPECT_EQ(lookups().GetPlatePrice(c.division, true), money(c.ctp));
    }
    EXPECT_TRUE(m_prompts.shown().empty());
}

TEST_F(FilmPlateFormeLookups, PlateForADivisionAboveEightSaysSoAndCostsNothing)
{
    for (qint16 division : {qint16(9), qint16(16), qint16(32767)}) {
        m_prompts.clear();
        EXPECT_EQ(lookups().GetPlatePrice(division, true), money(0));
        ASSERT_EQ(m_prompts.shown().size(), 1u);
        const PromptRequest& shown = m_prompts.last();
        EXPECT_EQ(shown.text, "找不到0开的PS版记录    ");
        EXPECT_EQ(shown.title, "提示");
        EXPECT_EQ(shown.icon, PromptIcon::Critical);
        EXPECT_EQ(shown.buttons, PromptButtons::Ok);
    }
}

TEST_F(FilmPlateFormeLookups, FormeReadsOnlyTheDefaultRuleRow)
{
    // The "特殊" row of 烫金版 comes first and must be passed over.
    EXPECT_EQ(lookups().GetFormePrice("烫金版"), priced(0.05, 150));
    EXPECT_EQ(lookups().GetFormePrice("压凸版"), priced(0.04, 120));
    // No row: nothing to charge and no minimum.
    EXPECT_EQ(lookups().GetFormePrice("浮雕版"), noRow);
}

TEST_F(FilmPlateFormeLookups, DieFormeByProductTypeUpsAndGluingRule)
{
    // Row 正4开: P 100 + 20/up × 1.5, J 200 + 30/up × 2, G 50 + 10/up × 1.2, hand-made 80 %.
    const struct {
        const char* productType;
        qint16 ups;
        const char* slot12;
        std::optional<double> price;
    } cases[] = {
        {"包装(复杂)", 3, "yes", 210}, // (100 + 40) × 1.5
        {"包装(普通)", 3, "yes", 140}, // no difficulty factor
        {"包装(普通)", 1, "yes", 100}, // one up: the start price alone
        {"包装(复杂)", 1, "yes", 150}, // 100 × 1.5
        {"包装(酒盒)", 2, "yes", 460}, // (200 + 30) × 2
        {"礼品袋", 2, "yes", 230},     // J triple without its difficulty
        {"不干胶", 1, "yes", 60},      // 50 × 1.2
        {"标签广告类", 3, "yes", {}},  // no triple: no price
        {"包装(普通)", 3, "No", 112},  // 80 % of the laser-cut forme
        {"包装(复杂)", 3, "no", 210},  // only "No" applies the percentage
        {"标签广告类", 3, "No", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.productType) + " " + c.slot12);
        setOption(Opt::MachineGluing, c.slot12);
        EXPECT_EQ(lookups().GetDieFormePrice("正4开", c.productType, c.ups),
                  c.price ? std::optional(money(*c.price)) : noPrice);
    }
    EXPECT_EQ(lookups().GetDieFormePrice("正3开", "包装(普通)", 3), noPrice);
}

} // namespace
