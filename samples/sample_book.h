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

} // namespace tarvex::samples
