/*
 * Prices prepress items one at a time and compares quantity, unit and unit price with figures
 * worked by hand. The fixture writes the job figures straight into the record, and a test changes
 * the fields its rule depends on before it prices again. Prices come from canned lookups that also
 * record their arguments, so the tests check which row of a table was asked for as well as what
 * was made of the answer.
 */
#include "engine/prepress_amounts.h"
#include "fake_price_lookups.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::testing;
using costRows::AmountResult;
using productCost::PrepressAmount;

namespace {

// Builds the expected price from decimal text, so unit prices are compared as equal Money values
// and not within a float tolerance.
num::Money money(const char* text)
{
    return num::Money::fromText(text);
}

struct PrepressFixture : ::testing::Test {
    // 4 + 4 colours, 8 up on a 对开 sheet: 16 pieces per paper sheet.
    PrepressFixture()
    {
        h.job.TotalColours = 8;
        h.job.SheetKai = 2;
        h.job.Ups = 8;
        h.job.PiecesPerFullSheet = 16;
        h.frm.StrComYStype.setText("包装(普通)");
        h.frm.StrComYJ[JobCombo::Prepress].setText("");
        h.frm.StrComYJ[JobCombo::Proofing].setText("喷墨打样");
        // The second figure is the film charge. Press proofs add it to the price, page proofs
        // leave it out.
        h.lookups.set("GetProofPrice", 30, 12.5f);
    }
    // The context refers to the live job and window, so a test may change either between two
    // calls.
    AmountResult amount(const QString& item) { return PrepressAmount(h.ctx, item); }

    AmountHarness h;
};

} // namespace

TEST_F(PrepressFixture, DesignIsOneJobWhateverItsSize)
{
    h.lookups.set("GetDesignPrice", 800, 0, {"包装(普通)"});
    // Neither figure may reach the design row: counted like production pages, this job would come
    // to 4 x 12 / 1 = 48.
    h.job.TotalColours = 12;
    h.job.SheetKai = 1;
    const AmountResult r = amount("设计费");
    EXPECT_FLOAT_EQ(r.quantity, 1.0f);
    EXPECT_EQ(r.unit, "个");
    EXPECT_EQ(r.unitPrice, money("800"));
}

TEST_F(PrepressFixture, ProductionAndTypesettingPages)
{
    h.lookups.set("GetProductionPrice", 45, 0, {"包装(普通)"});
    h.lookups.set("GetTypesetPrice", 6, 0, {"纯中文"});

    // Production divides by the cut of the sheet and typesetting by the pieces on a full sheet, so
    // the same eight colours give 16 pages here and 2 below.
    AmountResult r = amount("制作费"); // 4 x 8 / 2
    EXPECT_FLOAT_EQ(r.quantity, 16.0f);
    EXPECT_EQ(r.unit, "P");
    EXPECT_EQ(r.unitPrice, money("45"));

    r = amount("文字稿排版"); // 4 x 8 / 16
    EXPECT_FLOAT_EQ(r.quantity, 2.0f);
    EXPECT_EQ(r.unit, "P");
    EXPECT_EQ(r.unitPrice, money("6"));

    // 4 + 0 on 64 pieces a sheet: 0.25 pages are charged as one.
    h.job.TotalColours = 4;
    h.job.PiecesPerFullSheet = 64;
    EXPECT_FLOAT_EQ(amount("文字稿排版").quantity, 1.0f);
    h.job.PiecesPerFullSheet = 48; // 0.3333...
    EXPECT_FLOAT_EQ(amount("文字稿排版").quantity, 1.0f);
    // Only a count below one is raised. Above one the fraction stays, whereas proof pages are
    // rounded to whole numbers.
    h.job.PiecesPerFullSheet = 12; // 1.3333..., left as it is
    EXPECT_FLOAT_EQ(amount("文字稿排版").quantity, 16.0f / 12.0f);
}

TEST_F(PrepressFixture, ProofPagesAtTheBasePrice)
{
    AmountResult r = amount("打样费"); // 4 x 8 / 16 = 2 pages
    EXPECT_FLOAT_EQ(r.quantity, 2.0f);
    EXPECT_EQ(r.unit, "P");
    EXPECT_EQ(r.unitPrice, money("30"));
    EXPECT_EQ(h.lookups.lastArgs("GetProofPrice"), (QStringList{"包装类", "喷墨打样", "false"}));

    // 4 + 0 on 64 pieces: 0.25 rounds to 0 pages and is raised to one.
    h.job.TotalColours = 4;
    h.job.PiecesPerFullSheet = 64;
    EXPECT_FLOAT_EQ(amount("打样费").quantity, 1.0f);
    // 1.5 rounds half to even.
    h.job.PiecesPerFullSheet = 32;
    // 4 x 12 / 32 = 1.5, whose even neighbour is 2.
    h.job.TotalColours = 12;
    EXPECT_FLOAT_EQ(amount("打样费").quantity, 2.0f);
}

// As page proofs this job would make 2 pages. A press proof is charged once instead, with colours
// and films gathered in the unit price: 240 + 25 = 265.
TEST_F(PrepressFixture, PressProofChargesColoursAndFilms)
{
    for (const QString option : {"印刷打样", "印刷打样(专色)"}) {
        h.frm.StrComYJ[JobCombo::Proofing].setText(option);
        const AmountResult r = amount("打样费");
        EXPECT_FLOAT_EQ(r.quantity, 1.0f);
        EXPECT_EQ(r.unit, "P(16色+出片)");
        EXPECT_EQ(r.unitPrice, money("265")) << option.toStdString(); // 8 x 30 + 2 x 12.5
        EXPECT_EQ(h.lookups.lastArgs("GetProofPrice").value(1), option);
    }
}

TEST_F(PrepressFixture, ProofClassFollowsPrepressOptionAndProductType)
{
    struct Case {
        const char* productType;
        const char* prepressOption;
        const char* proofClass;
    };
    // The typesetting option decides before the product type does, even for packaging. An album
    // matches no class and is looked up with an empty one.
    const Case cases[] = {
        {"包装(酒盒)", "", "包装类"},
        {"礼品袋", "", "包装类"},
        {"标签广告类", "", "图文类"},
        {"书版", "", "图文类"},
        {"画册", "", ""},
        {"标签广告类", "文字稿排版", "文字稿"},
        {"包装(普通)", "文字稿排版", "文字稿"},
    };
    for (const auto& c : cases) {
        h.frm.StrComYStype.setText(c.productType);
        h.frm.StrComYJ[JobCombo::Prepress].setText(c.prepressOption);
        amount("打样费");
        EXPECT_EQ(h.lookups.lastArgs("GetProofPrice").value(0), c.proofClass)
            << c.productType << " / " << c.prepressOption;
    }
}

TEST_F(PrepressFixture, MissingProofRowPricesAtZero)
{
    // Colours and films are both priced from this one row, so without it both parts of the sum
    // fall to zero while the unit is still filled in.
    h.lookups.setMissing("GetProofPrice");
    h.frm.StrComYJ[JobCombo::Proofing].setText("印刷打样");
    const AmountResult r = amount("打样费");
    EXPECT_EQ(r.unit, "P(16色+出片)");
    EXPECT_TRUE(r.unitPrice.isZero()); // neither colours nor films are charged
}

TEST_F(PrepressFixture, UnknownItemLeavesTheResultEmpty)
{
    const AmountResult r = amount("印刷");
    EXPECT_EQ(r.quantity, 0.0f);
    EXPECT_TRUE(r.unit.isEmpty());
    EXPECT_TRUE(r.unitPrice.isZero());
    // An unrecognised name is left before any table is asked.
    EXPECT_TRUE(h.lookups.calls().empty());
}
