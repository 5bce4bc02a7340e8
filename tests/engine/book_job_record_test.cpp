/*
 * Checks how the form boxes and the hand-over strings of a book become the figures its cost rows
 * are worked out from. The tests change the form or a string, call read(), and look at the job it
 * fills; the last one goes on to the forme areas derived from that job. The job lives as long as
 * the test and is read into repeatedly, so several tests check what a second reading must clear or
 * leave alone.
 */
#include "book_fixture.h"
#include "engine/book_job_record.h"

using namespace tarvex;
using namespace tarvex::testing;
using bookCost::BookFormeArea;

namespace {

// This slot holds the cover when it is printed apart and the whole book when it is imposed
// together; the inner slot is filled only in the first case.
constexpr BookJobPart kFirst = BookJobPart::CoverOrBook;
constexpr BookJobPart kInner = BookJobPart::Inner;
constexpr BookJobPart kExtra = BookJobPart::ExtraPlate;

using ReadBookJob = BookJobFixture;

} // namespace

TEST_F(ReadBookJob, ACoverApartAndItsInnerPagesWithTheirOwnSpoilage)
{
    handOver.BookExtraPlateResult = "4@250@0.5@2@4@0.4@4@4";
    read();
    // Cover at 5 %.
    EXPECT_EQ(job.FullSheets[kFirst], 1050);
    // Spoilage goes on sheets and impressions alike: 2 thousand sheets become 2.1 and 8 thousand
    // impressions 8.4. Plates and films stay at 4.
    EXPECT_FLOAT_EQ(job.KiloSheets[kFirst], 2.1f);
    EXPECT_EQ(job.UpCount, 4);
    EXPECT_EQ(job.Plates[kFirst], 4);
    EXPECT_FLOAT_EQ(job.KiloColourImpressions[kFirst], 8.4f);
    EXPECT_FLOAT_EQ(job.Films[kFirst], 4);
    EXPECT_FLOAT_EQ(job.KiloSpotImpressions[kFirst], 0);
    // Inner pages at 3 %; films without spoilage.
    EXPECT_EQ(job.FullSheets[kInner], 6180);
    EXPECT_FLOAT_EQ(job.KiloSheets[kInner], 12.36f);
    EXPECT_EQ(job.Plates[kInner], 32);
    EXPECT_FLOAT_EQ(job.KiloColourImpressions[kInner], 49.44f);
    EXPECT_FLOAT_EQ(job.Films[kInner], 32);
    // The extra plate on the inner paper: 257.5 sheets round to 258; its spot impressions as handed over.
    EXPECT_FLOAT_EQ(job.ExtraSheets, 258);
    // The sixth field of the extra plate's string, without the 3 % its sheets get.
    EXPECT_FLOAT_EQ(job.KiloSpotImpressions[kExtra], 0.4f);

    EXPECT_EQ(job.PressSize, 2);
    EXPECT_EQ(job.PrintRun, 2000);
    EXPECT_EQ(job.ProductKai, 16);
    EXPECT_EQ(job.Pages[kFirst], 4);
    EXPECT_EQ(job.Pages[kInner], 96);
    EXPECT_EQ(job.CoverPages, 4);
    EXPECT_EQ(job.SheetKai[kFirst], 4);
    EXPECT_EQ(job.SheetKai[kInner], 2);
    EXPECT_EQ(job.PaperKind[kInner], "胶版纸");
    EXPECT_EQ(job.PaperGsm[kFirst], 250);
    EXPECT_EQ(job.PaperGsm[kInner], 80);
    // 1.092 × 0.787 is 0.8594 m2; a quarter of it, 0.21485, is kept to 4 places.
    EXPECT_FLOAT_EQ(job.SheetArea[kFirst], 0.2149f); // a quarter of 1092*787
    EXPECT_EQ(job.BindingKind, "简装");
    EXPECT_EQ(job.BindingMethod, "胶订");
    // 196*273 is 0.0535 m2 to 4 places, front and back.
    EXPECT_FLOAT_EQ(job.CoverSpreadArea, 0.107f);
}

TEST_F(ReadBookJob, ABookImposedTogetherReadsItsWholeResultWithThePaperRowsSpoilage)
{
    mixedBook();
    handOver.BookCoverResult = "9@9@9@9@9@9@9"; // left from an earlier book: never read
    // 77 is a marker: it is still there after read() only if the inner slot was not written.
    job.FullSheets[kInner] = 77;                // nor are the inner pages' fields touched
    handOver.BookExtraPlateResult = "4@250@0.5@2@4@0@4@4";
    read();
    EXPECT_EQ(job.FullSheets[kFirst], 3090);
    EXPECT_FLOAT_EQ(job.KiloSheets[kFirst], 6.18f);
    // The whole book is read from the inner pages' string, which carries 0 where a cover's has its
    // up count.
    EXPECT_EQ(job.UpCount, 0);
    EXPECT_EQ(job.Pages[kFirst], 100);
    EXPECT_EQ(job.FullSheets[kInner], 77);
    EXPECT_FLOAT_EQ(job.ExtraSheets, 258); // at the paper row's 3 %
}

TEST_F(ReadBookJob, SheetsRoundToEvenAtTheDecimalTheyShow)
{
    // 250 sheets make the odd percentages end in a half: 250 × 1.01 is 252.5 and 250 × 1.03 is
    // 257.5. Such factors have no exact binary form, so the tie has to be judged on the decimal
    // value, or a count could land one sheet off.
    handOver.BookCoverResult = "250@2@4@4@8@4@0";
    const struct {
        const char* spoilage;
        qint32 sheets;
    } cases[] = {{"2", 255}, {"1", 252}, {"3", 258}, {"3%", 258}, {"3％", 258}}; // 255; 252.5 and 257.5 to even
    for (const auto& c : cases) {
        // The box may hold a percent sign, plain or full-width, and still counts as the bare
        // number.
        f.strTxtSeet[PaperRow::Spoilage].setText(c.spoilage);
        read();
        EXPECT_EQ(job.FullSheets[kFirst], c.sheets) << c.spoilage;
    }
}

TEST_F(ReadBookJob, BlankPagesAndTheExtraPlateOfAnEarlierBookDoNotStay)
{
    handOver.BookBlankResult = "4@100";
    handOver.BookExtraPlateResult = "4@250@0.5@2@4@0.4@4@4";
    read();
    // Blank sheets are taken as handed over, with no spoilage added: 100 stays 100.
    EXPECT_FLOAT_EQ(job.BlankSheets, 100);
    EXPECT_FLOAT_EQ(job.KiloSpotImpressions[kExtra], 0.4f);
    // The second reading goes into the same job, so figures without a string behind them must be
    // set back to 0 and not merely skipped.
    handOver.BookBlankResult = "";
    handOver.BookExtraPlateResult = "";
    read();
    EXPECT_FLOAT_EQ(job.BlankSheets, 0);
    EXPECT_FLOAT_EQ(job.ExtraSheets, 0);
    // Nor do its spot colours, which the printing rows take off the book's impressions.
    EXPECT_FLOAT_EQ(job.KiloSpotImpressions[kExtra], 0);
}

TEST_F(ReadBookJob, AMissingOrDamagedHandOverStopsWithASentence)
{
    const struct {
        const char* what;
        // A pointer to member lets each row of the table name the one string it damages.
        QString BookHandOver::*string;
        const char* text;
        // Where this is null, only the kind of exception and a message that is not empty are
        // required.
        const char* message;
    } cases[] = {
        {"no cover", &BookHandOver::BookCoverResult, "",
         "书版计算没有留下封面的结果,请在书版计算窗口重新测算后点击[完 成]。"},
        {"no inner pages", &BookHandOver::BookInnerResult, "", nullptr},
        {"short", &BookHandOver::BookCoverResult, "1000@2@4@4", nullptr},
        {"not a number", &BookHandOver::BookExtraPlateResult, "4@two@0.5@2@4@0@4@4",
         "书版计算留下的附加版结果中“two”不是数字,请在书版计算窗口重新测算后点击[完 成]。"},
        {"three-field extra plate", &BookHandOver::BookExtraPlateResult, "4@250@0.5", nullptr},
        {"no description", &BookHandOver::BookSummary, "", nullptr},
        {"no size", &BookHandOver::BookSize, "196", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back all the strings, so that each case has a single fault.
        separateBook();
        handOver.*c.string = c.text;
        try {
            read();
            ADD_FAILURE() << "read";
        } catch (const OperationError& e) {
            if (c.message) {
                EXPECT_EQ(e.message(), c.message);
            }
            EXPECT_FALSE(e.message().isEmpty());
        }
    }
    // A box the book window fills, left empty.
    separateBook();
    // Here the hand-over is whole and the fault is in a form box, so the message names the box and
    // quotes its content, even when that is empty.
    f.strTxtFNx[CoverRow::Pages].setText("");
    try {
        read();
        ADD_FAILURE() << "read";
    } catch (const OperationError& e) {
        EXPECT_EQ(e.message(), "封面页码“”不是有效的数字,请改正后再计算。");
    }
    // A word of 10,000 characters is quoted by its first twenty.
    f.strTxtFNx[CoverRow::Pages].setText(QString(10000, u'x'));
    try {
        read();
        ADD_FAILURE() << "read";
    } catch (const OperationError& e) {
        EXPECT_EQ(e.message(), "封面页码“xxxxxxxxxxxxxxxxxxxx…”不是有效的数字,请改正后再计算。");
    }
}

TEST_F(ReadBookJob, FormeAreasOfTheCover)
{
    // With this setting the area comes from the book's size; a number is taken as the area itself,
    // and other words are refused.
    f.StrComGy.setText("整版");
    handOver.BookSize = "200*300";
    f.strTxtTJ[FoilRow::Area].setText("12.5");
    f.strTxtYT.setText("10");
    // Has to follow the new size, because the cover's area is stored in the job at reading.
    read();
    // The page area to 4 places, doubled: 2 × 0.06 × 10000.
    EXPECT_FLOAT_EQ(BookFormeArea(f, job, "浮雕版", "单拼"), 1200);
    EXPECT_FLOAT_EQ(BookFormeArea(f, job, "压纹", "单拼"), 4800); // texture covers every cover on the sheet
    // Imposition is an argument here, so the same job, still 4 up, gives the area of a single
    // cover.
    EXPECT_FLOAT_EQ(BookFormeArea(f, job, "压纹版", "混拼"), 1200);
    // Foil and embossing areas are per cover: 12.5 × 4 up gives 50, and 10 × 4 gives 40 below.
    EXPECT_FLOAT_EQ(BookFormeArea(f, job, "烫金版", "单拼"), 50);
    EXPECT_FLOAT_EQ(BookFormeArea(f, job, "烫金", "混拼"), 12.5f);
    EXPECT_FLOAT_EQ(BookFormeArea(f, job, "压凸", "单拼"), 40);
    EXPECT_FLOAT_EQ(BookFormeArea(f, job, "钢刀版", "单拼"), 0);
    // The form box is looked at on each call, so no new read() is needed. The 150 is not
    // multiplied by the up count.
    f.StrComGy.setText("150");
    EXPECT_FLOAT_EQ(BookFormeArea(f, job, "浮雕", "单拼"), 150);
    f.StrComGy.setText("局部");
    EXPECT_EQ(errorKindOf([&] { BookFormeArea(f, job, "浮雕", "单拼"); }), OperationError::Kind::Conversion);
}
