#pragma once

#include "engine_state.h"
#include "quote_form.h"

#include <QString>

// Reading a single-product job from the window, and the sheet routines its cost rows share.
namespace tarvex::productCost {

// Copies the job from the window into `state.productJob` and works out its sheet counts,
// spoilage included, which also go to `counts`. `sizeMode` "定张" means the printing
// sheet is typed in as width and height and is itself the paper sheet; anything else is
// a standard sheet divided by the 开 number. While an input the counts depend on is zero
// or incomplete the counts are left as they were, so the window keeps the last complete
// figures as the user types. Throws OperationError when a number is too large for its
// field, with a sentence that names the input.
void ReadJob(QuoteForm& frm, EngineState& state, JobSheetCounts& counts, const QString& sizeMode);

// How many full 大度 sheets (1194*889) `count` sheets of `size` amount to.
// A size that is not "W*H" in numbers is a conversion error.
qint32 FullSheetEquivalent(const QString& size, qint32 count);

// The trade name of a sheet: family word and division word, such as 大对开, 正16开,
// 国际标准全开.
QString SheetSizeName(const QString& size, qint16 division);
// The family word of a standard full sheet ("1092*787" gives "正", "1194*889" "大", then
// "特度A", "特度B", "国际标准"); empty for any other size text.
QString sheetFamilyWord(const QString& size);
// "全开" for 1, "对开" for 2, "<n>开" above; empty for 0 and below.
QString sheetDivisionWord(qint16 division);

} // namespace tarvex::productCost
