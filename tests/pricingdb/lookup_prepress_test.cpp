/*
 * Checks the prices for design, production, proofs, typesetting, binding and cover formes against
 * the fixture's rows. The tables of cases show which column or row an input leads to, and the
 * single checks show how a missing row is answered: with a message and a zero price for proofs,
 * with an empty result for binding.
 */
#include "lookup_fixture_test.h"

#include "platform/prompt_service.h"

using namespace tarvex;
using namespace tarvex::testing;

namespace {

class PrepressBindingLookups : public LookupTest {};

TEST_F(PrepressBindingLookups, DesignAndProductionColumnByProductType)
{
    // The "特价" design row comes first and must be passed over.
    const struct {
        const char* productType;
        double design;
        double production;
    } cases[] = {{"包装(普通)", 200, 80}, {"包装(酒盒)", 200, 80}, {"礼品袋", 100, 50}, {"标签广告类", 100, 50},
                 {"书版", 30, 10},        {"书版(画册)", 30, 10},  {"包", 100, 50},     {"", 100, 50}};
    // A type outside the packaging and book groups gets 100 and 50, the empty one included. "包"
    // shows that the first character of "包装" is not enough to reach the packaging column.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.productType);
        EXPECT_EQ(lookups().GetDesignPrice(c.productType), money(c.design));
        EXPECT_EQ(lookups().GetProductionPrice(c.productType), money(c.production));
    }
    EXPECT_EQ(lookups().GetAlbumDesignPrice(), money(500));
}

TEST_F(PrepressBindingLookups, ProofColumnFilmAndSingleColourShare)
{
    const struct {
        const char* item;
        const char* type;
        bool single;
        double price;
        // Follows the item, not the proof type, and is not reduced for a single colour: 35 becomes
        // 21 while the film stays 2.5.
        float film;
    } cases[] = {
        {"图文类", "喷墨打样", false, 5, 2.5f},    {"图文类", "数码打样", false, 8, 2.5f},
        {"图文类", "印刷打样", false, 35, 2.5f},   {"图文类", "印刷打样(专色)", false, 40, 2.5f},
        {"图文单色", "印刷打样", false, 35, 2.5f}, // reads the 图文类 row
        {"图文类", "印刷打样", true, 21, 2.5f},    // "60%" of 35
        {"文字稿", "印刷打样", true, 35, 1.5f},    // "60" without the sign: full price
        {"包装类", "喷墨打样", true, 0.12, 1.5f},  // 0.125 rounds half to even
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.type + (c.single ? " single" : ""));
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(lookups().GetProofPrice(c.item, c.type, c.single), (ProofPrice{money(c.price), c.film}));
    }
    EXPECT_TRUE(m_prompts.shown().empty());
}

TEST_F(PrepressBindingLookups, ProofForAnItemNotInTheTableSaysSo)
{
    EXPECT_EQ(lookups().GetProofPrice("彩盒类", "印刷打样", false), ProofPrice{}); // told, so it costs 0
    // Stops the test here if nothing was shown, before last() is read.
    ASSERT_EQ(m_prompts.shown().size(), 1u);
    EXPECT_EQ(m_prompts.last().text, "数据库中没有彩盒类的记录,请检查您的数据库设置");
    EXPECT_EQ(m_prompts.last().icon, PromptIcon::None);
    EXPECT_TRUE(m_prompts.last().title.isEmpty()); // the program's own title
}

TEST_F(PrepressBindingLookups, TypesettingBindingAndCoverFormeReadTheFirstRow)
{
    EXPECT_EQ(lookups().GetTypesetPrice("纯中文"), money(3));
    EXPECT_EQ(lookups().GetTypesetPrice("表格"), money(5));
    EXPECT_EQ(lookups().GetTypesetPrice("科技类"), money(8));
    EXPECT_EQ(lookups().GetTypesetPrice("外文类"), money(10));
    EXPECT_EQ(lookups().GetBindingPrice("骑马装"), money(0.1));
    EXPECT_EQ(lookups().GetBindingPrice("胶订"), money(0.3));
    EXPECT_EQ(lookups().GetBindingPrice("平订"), money(0.2));
    EXPECT_EQ(lookups().GetBindingPrice("锁线"), money(0.5));
    // One character away from "骑马装" but without a row: the answer is empty, which differs from a
    // price of 0.
    EXPECT_EQ(lookups().GetBindingPrice("骑马订"), noPrice);
    EXPECT_EQ(lookups().GetCoverFormePrice(), money(150));
}

} // namespace
