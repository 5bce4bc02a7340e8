#pragma once

// The sample book that the tests price and the book fuzzer starts from, as the quotation
// window holds it once the book window has handed it over. Tests that need another book start
// from it, or from its figures, and change what they need.

#include "engine/book_hand_over.h"
#include "engine/quote_form.h"
#include "sample_jobs.h"

namespace tarvex::samples {

// 250 g 白卡纸 at 5 % spoilage, for covers.
inline constexpr PaperRowTexts kCoverBoardRow{"", "", "", "250", "5", "", "7600", "0"};
// 80 g 胶版纸 at 3 % spoilage, for inner pages.
inline constexpr PaperRowTexts kInnerPaperRow{"", "", "", "80", "3", "", "6500", "0"};
// One 16开 page of the 正度 series as cut, in mm.
inline constexpr const char* kBookSize = "196*273";

// A book imposed apart ("单拼"): 2000 copies of a 16开 book of 196*273 on 正度 sheets; a cover
// of 4 pages, 4 up on a 4开 sheet of 250 g 白卡纸 (5 % spoilage) on a 四开 four-colour press; 96
// inner pages on 2开 sheets of 80 g 胶版纸 (3 % spoilage) on a 对开 four-colour press; 简装 with
// 胶订. Its results: cover 1000@2@4@4@8@4@0 and inner 6000@12@0@32@48@32@0; no extra plate, no
// blank pages.
inline void fillApartBook(QuoteForm& f, BookHandOver& handOver)
{
    f.BookImpositionText = QStringLiteral("单拼");
    f.BindingMethodText = QStringLiteral("胶订");
    f.StrComYStype.setText(QStringLiteral("书版"));
    setRow(f.strTxtYS, {"2000", "4/0", "0", "0"});
    f.strTxtYSpS[SheetRow::Division].setText(QStringLiteral("16"));
    setRow(f.StrComYJ, {"对开机", "四色机", "不计", "不计", "四开机", "四色机"});
    setRow(f.StrComCL, {"白卡纸", "胶版纸", "无", "无"});
    setRow(f.StrSeetGG, {kFullSheet, kFullSheet});
    setRow(f.strTxtSeet, kCoverBoardRow);
    setRow(f.strTxtBK, kInnerPaperRow);
    setRow(f.strTxtFNx, {"4", "4"});
    setRow(f.strTxtNx, {"96", "2", "4"});
    f.StrComBook.setText(QStringLiteral("简装"));
    f.OptPJZ[BindingMethod::PerfectBound].setValue(1);

    handOver.BookCoverResult = QStringLiteral("1000@2@4@4@8@4@0");
    handOver.BookInnerResult = QStringLiteral("6000@12@0@32@48@32@0");
    handOver.BookSummary = QStringLiteral("单拼@2000@16@正度@96@2@4@4@4:4:0:0?96:4:0@0?0@?@No");
    handOver.BookSize = QString::fromUtf8(kBookSize);
}

// The book the benchmarks price, with more work than the sample book: 3000 copies, 16开 on 正度
// sheets, 32 pages in all, as the book window hands it over and the main window holds it, on the
// sample book's papers. Imposed together, the inner pages go on one 对开 sheet in four colours
// and 8 more on an extra 4开 plate; with its cover apart, a cover of 4 pages 4 up on a 4开 sheet
// in four colours besides. Designed, made and digitally proofed, laminated, die-cut and perfect
// bound. False when the book window's figures do not hand over.
inline bool fillWorkedBook(QuoteForm& f, BookHandOver& h, bool coverApart)
{
    h.BookInnerFigures[InnerFigure::PagesPlaced] = 16;
    h.BookInnerFigures[InnerFigure::PrintingSheets] = 1;
    h.BookInnerFigures[InnerFigure::FullSheets] = 0.5f;
    h.BookInnerPlateFigures[PlateFigure::Plates] = 8;
    h.BookInnerPlateFigures[PlateFigure::ColourImpressions] = 8;
    h.BookInnerPlateFigures[PlateFigure::Films] = 32;
    auto& e = h.BookExtraPlateFigures;
    e[ExtraPlateFigure::PagesPlaced] = 8;
    e[ExtraPlateFigure::PrintingSheets] = 1;
    e[ExtraPlateFigure::FullSheets] = 0.25f;
    e[ExtraPlateFigure::Division] = 4;
    e[ExtraPlateFigure::Colours] = 4;
    e[ExtraPlateFigure::Plates] = 8;
    e[ExtraPlateFigure::ColourImpressions] = 8;
    e[ExtraPlateFigure::Films] = 16;
    h.BookBlankFigures[BlankFigure::Pages] = 4;
    h.BookBlankFigures[BlankFigure::FullSheets] = 0.0625f;
    BookSummaryFields summary{"混拼", "3000", "16", "正度", "28", "2", "4", "2", "32:4:0", "0", "?", false};
    if (coverApart) {
        h.BookCoverFigures[CoverFigure::UpCount] = 4;
        h.BookCoverFigures[CoverFigure::PrintingSheets] = 0.25f;
        h.BookCoverFigures[CoverFigure::FullSheets] = 0.0625f;
        h.BookCoverPlateFigures[PlateFigure::Plates] = 4;
        h.BookCoverPlateFigures[PlateFigure::ColourImpressions] = 1;
        h.BookCoverPlateFigures[PlateFigure::Films] = 4;
        summary.Mode = QStringLiteral("单拼");
        summary.CoverSheetKai = QStringLiteral("4");
        summary.ColourA = QStringLiteral("4:4:0:0?28:4:0");
        summary.ColourB = QStringLiteral("0?0");
    }
    if (h.complete(3000, coverApart, false, summary, QString::fromUtf8(kBookSize)) !=
        BookHandOver::Completion::HandedOver)
        return false;

    f.StrComYStype.setText(QStringLiteral("书版"));
    f.BookImpositionText = summary.Mode;
    f.strTxtYSpS[SheetRow::Division].setText(QStringLiteral("16"));
    f.labSelKF.setCaption(QStringLiteral("正度"));
    setRow(f.StrSeetGG, {kFullSheet, kFullSheet});
    setRow(f.strTxtSeet, kCoverBoardRow);
    setRow(f.strTxtBK, kInnerPaperRow);
    if (coverApart) {
        setRow(f.strTxtYS, {"3000", "4/0", "0", "0"});
        setRow(f.strTxtFNx, {"4", "4"});
        setRow(f.strTxtNx, {"28", "2", "4"});
        setRow(f.StrComYJ, {"对开机", "四色机", "设计制作", "数码打样", "四开机", "四色机"});
        setRow(f.StrComCL, {"白卡纸", "胶版纸", "光膜", "无"});
    } else {
        setRow(f.strTxtYS, {"3000", "4", "0", "0"});
        setRow(f.strTxtFNx, {"32", "2"});
        setRow(f.StrComYJ, {"对开机", "四色机", "设计制作", "数码打样", "对开机", "四色机"});
        setRow(f.StrComCL, {"胶版纸", "无", "光膜", "无"});
        setRow(f.strTxtSeet, kInnerPaperRow);
    }
    setRow(f.strTxtFM, kFilmRow);
    f.strChe[FinishSwitch::DieCutting].setValue(1);
    f.StrComBook.setText(QStringLiteral("简装"));
    f.OptPJZ[BindingMethod::PerfectBound].setValue(1);
    f.BindingMethodText = QStringLiteral("胶订");
    f.BookProofText = QStringLiteral("全部打样");
    return true;
}

} // namespace tarvex::samples
