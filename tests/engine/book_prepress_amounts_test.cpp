#include "book_fixture.h"
#include "engine/book_amounts.h"

using namespace tarvex;
using namespace tarvex::testing;
using bookCost::PageSizeFactor;
using costRows::AmountResult;

namespace {

// The book of the fixture at 180*300, a page of exactly one standard page; 4 blank pages.
struct BookPrepress : BookJobFixture {
    BookPrepress()
    {
        handOver.BookSize = "180*300";
        handOver.BookBlankResult = "4@100";
        f.StrComYJ[JobCombo::Proofing].setText("数码打样");
        lookups.set("GetAlbumDesignPrice", 30);
        lookups.set("GetProductionPrice", 10, 0, {"书版"});
        lookups.set("GetTypesetPrice", 6, 0, {"纯中文"});
        lookups.set("GetProofPrice", 30, 12, {"图文类", "数码打样", "false"});
        lookups.set("GetProofPrice", 18, 12, {"图文类", "数码打样", "true"});
        read();
    }
    AmountResult amount(const QString& item, bool innerOnly = false)
    {
        return bookCost::BookPrepressAmount(ctx, item, f.BookImpositionText, innerOnly);
    }
    void proofOption(const QString& option)
    {
        f.BookProofText = option;
        read();
    }
};

} // namespace

TEST(PageSizeFactor, PagesCountInStandardPages)
{
    EXPECT_FLOAT_EQ(PageSizeFactor("180*300"), 1.0f);
    EXPECT_NEAR(PageSizeFactor("210*285"), 1.1083, 0.0001);
    EXPECT_EQ(errorKindOf([] { PageSizeFactor("210"); }), OperationError::Kind::Conversion);
    EXPECT_EQ(errorKindOf([] { PageSizeFactor("210*x"); }), OperationError::Kind::Conversion);
}

TEST_F(BookPrepress, BlankPagesNeedNoDesignNorTypesetting)
{
    // 4 cover and 96 inner pages, 4 of them blank.
    expectRow(amount("设计费"), 96, "P", 30);
    expectRow(amount("制作费"), 96, "P", 10);
    expectRow(amount("文字稿排版"), 96, "P", 6);
    expectRow(amount("文字稿排版", true), 92, "P", 6);

    // 100 pages of 210*285 are 111 standard pages.
    handOver.BookSize = "210*285";
    handOver.BookBlankResult = "";
    read();
    EXPECT_FLOAT_EQ(amount("设计费").quantity, 111);

    // Together: the inner pages are all pages less the cover's.
    mixedBook();
    handOver.BookSize = "180*300";
    handOver.BookBlankResult = "4@100";
    read();
    EXPECT_FLOAT_EQ(amount("文字稿排版", true).quantity, 92);
    EXPECT_FLOAT_EQ(amount("文字稿排版").quantity, 96);

    // A tiny page: 20 pages of 0.01 standard pages are at least one.
    handOver.BookSize = "18*30";
    handOver.BookBlankResult = "";
    f.strTxtFNx[CoverRow::Pages].setText("20");
    read();
    EXPECT_FLOAT_EQ(amount("文字稿排版").quantity, 1);
    EXPECT_FLOAT_EQ(amount("设计费").quantity, 0);
}

TEST_F(BookPrepress, ProofsAndTheirSingleColourPages)
{
    // A cover in one colour on its front: 2 single-colour pages.
    handOver.BookSummary = "单拼@2000@16@正度@96@2@4@4@4:1:0:0?96:4:0@0?0@?@No";
    proofOption("全部打样");
    expectRow(amount("全部打样"), 94, "P(彩色)", 30); // 100 − 2 single-colour − 4 blank
    EXPECT_EQ(job.MonoProofPages, 2);
    expectRow(amount("单色页打样"), 2, "P", 18);

    proofOption("封面打样");
    expectRow(amount("封面打样"), 1, "P(彩色)", 30); // fronts only: 4 / 2 − 2, at least one
    proofOption("内页打样");
    expectRow(amount("内页打样"), 92, "P(彩色)", 30);

    // Everything proofed in one colour leaves nothing for a separate single-colour proof.
    proofOption("内页打样(单色)");
    expectRow(amount("内页打样"), 92, "P(单色)", 18);
    EXPECT_EQ(job.MonoProofPages, 0);
    expectRow(amount("单色页打样"), 0, "P", 18);

    // No book proof in the list: the single-colour proof counts what the list counted.
    proofOption("");
    job.MonoProofPages = 50; // left from an earlier book
    EXPECT_FLOAT_EQ(amount("单色页打样").quantity, 2);

    // Text alone has its own proof prices.
    f.StrComYJ[JobCombo::Prepress].setText("文字稿排版");
    lookups.set("GetProofPrice", 5, 8, {"文字稿"});
    proofOption("全部打样");
    expectRow(amount("全部打样"), 94, "P(彩色)", 5);
}

TEST_F(BookPrepress, ACoverPrintedOnItsBackProofsAllItsPages)
{
    handOver.BookSummary = "单拼@2000@16@正度@96@2@4@4@4:4:4:0?96:4:0@0?0@?@No";
    proofOption("封面打样");
    expectRow(amount("封面打样"), 4, "P(彩色)", 30);
    mixedBook();
    handOver.BookSize = "180*300";
    f.StrComYJ[JobCombo::Proofing].setText("数码打样");
    proofOption("封面打样");
    expectRow(amount("封面打样"), 4, "P(彩色)", 30);
    expectRow(amount("打印费"), 0, "", 0);
}
