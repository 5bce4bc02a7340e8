#include "engine/book_hand_over.h"
#include "engine/hand_over_text.h"
#include "support/error_kind.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// A cover of 8 up on a sheet, 0.25 printing sheets and 0.125 full sheets a copy, 4 plates,
// one colour impression a copy, 4 films, no spot colours.
void coverFigures(BookHandOver& h)
{
    h.BookCoverFigures[CoverFigure::UpCount] = 8;
    h.BookCoverFigures[CoverFigure::PrintingSheets] = 0.25f;
    h.BookCoverFigures[CoverFigure::FullSheets] = 0.125f;
    h.BookCoverPlateFigures[PlateFigure::Plates] = 4;
    h.BookCoverPlateFigures[PlateFigure::ColourImpressions] = 1;
    h.BookCoverPlateFigures[PlateFigure::Films] = 4;
}

// Inner pages with 16.5 colour impressions a copy, and an extra plate on a 16开 sheet: 8 pages,
// 0.5 printing sheets and 0.0625 full sheets a copy, 4 colours, 4 plates, 8 colour
// impressions, 4 films.
void innerFigures(BookHandOver& h)
{
    h.BookInnerFigures[InnerFigure::PagesPlaced] = 96;
    h.BookInnerFigures[InnerFigure::PrintingSheets] = 6;
    h.BookInnerFigures[InnerFigure::FullSheets] = 3;
    h.BookInnerPlateFigures[PlateFigure::Plates] = 24;
    h.BookInnerPlateFigures[PlateFigure::ColourImpressions] = 16.5f;
    h.BookInnerPlateFigures[PlateFigure::Films] = 24;
    auto& e = h.BookExtraPlateFigures;
    e[ExtraPlateFigure::PagesPlaced] = 8;
    e[ExtraPlateFigure::PrintingSheets] = 0.5f;
    e[ExtraPlateFigure::FullSheets] = 0.0625f;
    e[ExtraPlateFigure::Division] = 16;
    e[ExtraPlateFigure::Colours] = 4;
    e[ExtraPlateFigure::Plates] = 4;
    e[ExtraPlateFigure::ColourImpressions] = 8;
    e[ExtraPlateFigure::Films] = 4;
}

BookSummaryFields summary()
{
    return {"单拼", "2000", "16", "正度", "96", "2", "4", "4", "4:4:0:0?96:4:0", "0?0", "?", false};
}

} // namespace

TEST(BookHandOver, CoverStringFollowsThePrintRun)
{
    BookHandOver h;
    coverFigures(h);
    const struct {
        qint32 printRun;
        const char* expected;
    } cases[] = {{3000, "375@0.75@8@4@3@4@0"}, {5000, "625@1.25@8@4@5@4@0"}};
    for (const auto& c : cases) {
        QString unused;
        bool flag = false;
        const QString paper = h.PaperQtyText(c.printRun, BookPart::Cover, unused);
        EXPECT_EQ(h.PlateQtyText(c.printRun, BookPart::Cover, paper, unused, flag), c.expected);
        EXPECT_TRUE(unused.isEmpty());
    }
    // Spot colours: 0.3 a copy are 0.9 thousand.
    h.BookCoverPlateFigures[PlateFigure::SpotImpressions] = 0.3f;
    EXPECT_EQ(h.composeResults(3000, true).cover, "375@0.75@8@4@3@4@0.9");
}

TEST(BookHandOver, InnerAndExtraPlateStrings)
{
    BookHandOver h;
    innerFigures(h);
    BookHandOver::Results r = h.composeResults(1500, true);
    // Colour impressions in thousands to 3 places, as the cover's: 16.5 × 1500 gives 24.75.
    EXPECT_EQ(r.inner, "4500@9@0@24@24.75@24@0");
    EXPECT_TRUE(r.cover.isEmpty());

    r = h.composeResults(2000, false);
    EXPECT_EQ(r.extraPlate, "16@125@1@16@4@0@4@4");
    EXPECT_TRUE(r.extraPlateHasPrinting);
    EXPECT_TRUE(r.blank.isEmpty());
}

TEST(BookHandOver, PartsWithoutAllTheirFiguresHaveNoString)
{
    BookHandOver h;
    innerFigures(h);
    // Paper of the extra plate but no plates yet: three fields, and no printing to hand over.
    h.BookExtraPlateFigures[ExtraPlateFigure::Plates] = 0;
    BookHandOver::Results r = h.composeResults(2000, false);
    EXPECT_EQ(r.extraPlate, "16@125@1");
    EXPECT_FALSE(r.extraPlateHasPrinting);

    // Plates without the paper fields in front would shift every figure.
    h.BookInnerFigures[InnerFigure::FullSheets] = 0;
    EXPECT_TRUE(h.composeResults(2000, false).inner.isEmpty());

    coverFigures(h);
    h.BookCoverPlateFigures[PlateFigure::Films] = 0;
    EXPECT_TRUE(h.composeResults(2000, true).cover.isEmpty());
}

TEST(BookHandOver, BlankPages)
{
    BookHandOver h;
    h.BookBlankFigures[BlankFigure::Pages] = 2;
    h.BookBlankFigures[BlankFigure::FullSheets] = 0.03125f;
    EXPECT_EQ(h.BlankQtyText(1000), "2@31"); // 31.25 rounded
    h.BookBlankFigures[BlankFigure::Pages] = 0;
    EXPECT_EQ(h.BlankQtyText(1000), "");
}

TEST(BookHandOver, CompletionHandsOverOnlyACompleteBook)
{
    BookHandOver h;
    coverFigures(h);
    innerFigures(h);
    ASSERT_EQ(h.complete(2000, true, false, summary(), "196*273"), BookHandOver::Completion::HandedOver);
    EXPECT_EQ(h.BookSummary, "单拼@2000@16@正度@96@2@4@4@4:4:0:0?96:4:0@0?0@?@No");
    EXPECT_EQ(h.BookSize, "196*273");
    EXPECT_EQ(h.BookCoverResult, "250@0.5@8@4@2@4@0");
    EXPECT_EQ(h.BookExtraPlateResult, "16@125@1@16@4@0@4@4");

    // The print run changed since the last calculation: the results follow it, but nothing is
    // handed over until the user updates.
    EXPECT_EQ(h.complete(4000, true, true, summary(), "196*273"), BookHandOver::Completion::PrintRunChanged);
    EXPECT_TRUE(h.BookSummary.isEmpty());
    EXPECT_EQ(h.BookCoverResult, "500@1@8@4@4@4@0");

    h.BookExtraPlateFigures[ExtraPlateFigure::Films] = 0;
    EXPECT_EQ(h.complete(2000, true, false, summary(), "196*273"), BookHandOver::Completion::ExtraPlateWithoutPrinting);
    EXPECT_TRUE(h.BookSummary.isEmpty());
}

TEST(BookHandOver, AnOverflowHandsNothingOverAndKeepsTheStrings)
{
    BookHandOver h;
    coverFigures(h);
    innerFigures(h);
    ASSERT_EQ(h.complete(2000, true, false, summary(), "196*273"), BookHandOver::Completion::HandedOver);
    const QString inner = h.BookInnerResult;

    // Full sheets beyond a 32-bit count.
    h.BookInnerFigures[InnerFigure::FullSheets] = 3e6f;
    EXPECT_EQ(errorKindOf([&] { h.complete(2000, true, false, summary(), "196*273"); }),
              OperationError::Kind::Overflow);
    EXPECT_TRUE(h.BookSummary.isEmpty());
    EXPECT_EQ(h.BookInnerResult, inner);
    EXPECT_EQ(errorKindOf([&] { h.updateResults(2000, true); }), OperationError::Kind::Overflow);
    EXPECT_EQ(h.BookInnerResult, inner);

    // A figure that is no number would be written as text the readers refuse.
    h.BookInnerFigures[InnerFigure::FullSheets] = 3;
    h.BookInnerPlateFigures[PlateFigure::Plates] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(errorKindOf([&] { h.updateResults(2000, true); }), OperationError::Kind::Overflow);
    EXPECT_EQ(h.BookInnerResult, inner);
}

// What no book can have is not handed over: a figure below 0, a count that is no whole number,
// a run of no copies. The strings stay as they were and the description stays empty.
TEST(BookHandOver, FiguresNoBookHasStopTheHandOver)
{
    const struct {
        const char* name;
        std::function<void(BookHandOver&)> spoil;
        qint32 printRun;
    } cases[] = {
        {"plates below 0", [](BookHandOver& h) { h.BookInnerPlateFigures[PlateFigure::Plates] = -2; }, 2000},
        {"impressions below 0", [](BookHandOver& h) { h.BookCoverPlateFigures[PlateFigure::ColourImpressions] = -20; },
         2000},
        {"spot impressions below 0",
         [](BookHandOver& h) { h.BookExtraPlateFigures[ExtraPlateFigure::SpotImpressions] = -0.5f; }, 2000},
        {"up count a fraction", [](BookHandOver& h) { h.BookCoverFigures[CoverFigure::UpCount] = 7.6f; }, 2000},
        {"colours a fraction", [](BookHandOver& h) { h.BookExtraPlateFigures[ExtraPlateFigure::Colours] = 2.5f; },
         2000},
        {"blank pages below 0",
         [](BookHandOver& h) {
             h.BookBlankFigures[BlankFigure::Pages] = -16;
             h.BookBlankFigures[BlankFigure::FullSheets] = 0.5f;
         },
         2000},
        {"no copies", [](BookHandOver&) {}, 0},
        {"copies below 0", [](BookHandOver&) {}, -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BookHandOver h;
        coverFigures(h);
        innerFigures(h);
        h.updateResults(2000, true);
        const QString inner = h.BookInnerResult;
        c.spoil(h);
        EXPECT_EQ(errorKindOf([&] { h.complete(c.printRun, true, false, summary(), "196*273"); }),
                  OperationError::Kind::Overflow);
        EXPECT_TRUE(h.BookSummary.isEmpty());
        EXPECT_EQ(h.BookInnerResult, inner);
    }
}

TEST(BookHandOver, StartingOverKeepsOnlyTheWindowsOwnFigure)
{
    BookHandOver h;
    coverFigures(h);
    innerFigures(h);
    h.BookInnerFigures[InnerFigure::ImposedPages] = 100;
    h.updateResults(2000, true);
    h.BookBlankResult = "2@31";
    h.startOver();
    EXPECT_EQ(h.BookInnerFigures[InnerFigure::ImposedPages], 100);
    EXPECT_EQ(h.BookInnerFigures[InnerFigure::PagesPlaced], 0);
    EXPECT_EQ(h.BookExtraPlateFigures[ExtraPlateFigure::Films], 0);
    EXPECT_TRUE(h.BookExtraPlateResult.isEmpty());
    EXPECT_TRUE(h.BookBlankResult.isEmpty());
    // The part results stay until the next composition.
    EXPECT_FALSE(h.BookInnerResult.isEmpty());
    EXPECT_TRUE(h.composeResults(2000, true).inner.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Reading the strings

TEST(HandOverText, DamagedStringsStopWithASentence)
{
    using handOverText::PartField;
    using handOverText::PartResult;
    // Every field of the text, read as a part's result or as the extra plate's.
    const auto readAll = [](const QString& text, bool asExtraPlate) {
        if (asExtraPlate) {
            const handOverText::ExtraPlateResult r(text, handOverText::kExtraPlateResult);
            for (int i = 0; i < 8; ++i)
                r.value(static_cast<handOverText::ExtraPlateField>(i));
        } else {
            const PartResult r(text, handOverText::kInnerResult);
            for (int i = 0; i < 7; ++i)
                r.value(static_cast<PartField>(i));
        }
    };
    const struct {
        const char* text;
        bool extraPlateAfterPart; // read whole as a part's result first, then as the extra plate's
        OperationError::Kind kind;
        const char* message;
    } cases[] = {
        {"1000@2@4@4@8@4", false, OperationError::Kind::Input,
         "书版计算留下的内页结果“1000@2@4@4@8@4”不完整或已损坏,请在书版计算窗口重新测算后点击[完 成]。"},
        {"1000@2@4@4@8@4@0@0", false, OperationError::Kind::Input, nullptr},
        {"1000@2@4@4@8@4@", false, OperationError::Kind::Conversion,
         "书版计算留下的内页结果中“”不是数字,请在书版计算窗口重新测算后点击[完 成]。"},
        {"1000@2@4@4@8@4@x", false, OperationError::Kind::Conversion, nullptr},
        // The count is the reader's, checked at every reading of the text.
        {"1000@2@4@4@8@4@0", true, OperationError::Kind::Input,
         "书版计算留下的附加版结果“1000@2@4@4@8@4@0”不完整或已损坏,请在书版计算窗口重新测算后点击[完 成]。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.extraPlateAfterPart) {
            ASSERT_NO_THROW(readAll(c.text, false));
        }
        try {
            readAll(c.text, c.extraPlateAfterPart);
            ADD_FAILURE() << "read";
        } catch (const OperationError& e) {
            EXPECT_EQ(e.kind(), c.kind);
            if (c.message) {
                EXPECT_EQ(e.message(), c.message);
            }
        }
    }

    // Leading zeros may be left out, as older windows wrote them.
    EXPECT_DOUBLE_EQ(PartResult("1@.375@0@4@.5@4@0", handOverText::kCoverResult).value(PartField::KiloSheets), 0.375);

    const PartResult none("", handOverText::kCoverResult);
    EXPECT_TRUE(none.isEmpty());
    try {
        PartResult::required("", handOverText::kCoverResult);
        ADD_FAILURE() << "an empty cover was accepted";
    } catch (const OperationError& e) {
        EXPECT_EQ(e.message(), "书版计算没有留下封面的结果,请在书版计算窗口重新测算后点击[完 成]。");
    }
}

TEST(CountProofSheets, SingleColourPagesOfEachProof)
{
    using handOverText::CountProofSheets;
    const struct {
        const char* definition;
        const char* mode;
        const char* item;
        qint16 pages;
        qint16 backColours;
    } cases[] = {
        {"4:4/8:1/4:1", "混拼", "内页打样", 12, 0},
        {"4:4/8:1/4:1", "混拼", "封面打样", 0, 0},
        {"16:1", "混拼", "", 16, 0},
        {"4:1:0?16:4/8:1", "单拼", "封面打样", 2, 0},
        {"4:1:0?16:4/8:1", "单拼", "内页打样", 8, 0},
        {"4:1:0?16:4/8:1", "单拼", "全部打样", 10, 0},
        // The window writes four figures for the cover: pages, front, back, spot colours.
        {"4:4:1:1?16:4:1", "单拼", "封面打样", 2, 1},
        {"4:1:1:0?16:4:0", "单拼", "", 4, 1},
        {"", "单拼", "全部打样", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.definition) + " " + c.item);
        qint16 back = 99;
        EXPECT_EQ(CountProofSheets(c.definition, c.mode, back, c.item), c.pages);
        EXPECT_EQ(back, c.backColours);
    }
    for (const char* damaged : {"4:1?16:4", "4:1:0", "4:x:0?16:4", "4:1:0?16"}) {
        qint16 back = 0;
        EXPECT_TRUE(errorKindOf([&] { CountProofSheets(damaged, "单拼", back, ""); }).has_value()) << damaged;
    }
    qint16 back = 0;
    EXPECT_TRUE(errorKindOf([&] { CountProofSheets("16", "混拼", back, ""); }).has_value());
}
