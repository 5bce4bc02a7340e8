#pragma once

#include "named_array.h"
#include "platform/prompt_service.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Before the book window imposes a book: can a piece of the book's size be cut as its
// division of the full sheet, on which press sheets can such pieces be printed, and do the
// sheets chosen for the inner pages and the cover fit them. Each check answers true when the
// calculation must stop, after telling the user why (or after a No to its question); every
// box has the title "提示".
namespace tarvex::bookGeometry {

// The press sheets a piece may be printed on, in the order of their names.
enum class PressSheet { Full, Half, Third, Quarter, Sixth, Eighth, LongEdgeHalf };
using PressSheetFlags = NamedArray<PressSheet, bool, 7>;

// Checks a piece of `width` × `height` mm as division `kai` of the series ("正度" or "大度")
// for the inner sheet division `innerSheetKai`, and leaves the press sheets that fit in
// `feasibleSizes` (unless the user stops at the question about an irregular size). A width or
// height that rounds to 0 throws a division error.
bool CheckBookSize(QStringList& feasibleSizes, PromptService& prompts, qint16 kai, const QString& series, float width,
                   float height, qint16 innerSheetKai);

// The names of the true flags joined by ",", which also become `feasibleSizes` (empty when no
// flag is set). `count` becomes 1 when the list is the long-edge half sheet and one other
// name, else 0.
QString FeasibleSizeList(QStringList& feasibleSizes, const PressSheetFlags& flags, qint16& count);

// Checks the cover's sheet division against the press sheets the last size check left.
bool CheckCoverPress(const QStringList& feasibleSizes, PromptService& prompts, qint16 coverSheetKai, qint16 kai);

// Mixed layouts of some odd divisions (most pieces one way, a strip turned): sets `full` when
// such a piece still fills a full sheet. Sizes are whole millimetres; F × G is the full sheet.
void CheckOddKai(qint16 kai, qint32 width, qint32 height, qint32 sheetWidth, qint32 sheetHeight, bool& full);

} // namespace tarvex::bookGeometry
