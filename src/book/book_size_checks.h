#pragma once

#include "engine/named_array.h"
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

// The full sheet of a series in mm, long side first: 1092 × 787 for "正度", 1194 × 889 for
// "大度", 0 × 0 for any other text.
struct FullSheet {
    qint32 longSide = 0;
    qint32 shortSide = 0;
};
FullSheet FullSheetOf(const QString& series);

// Which way `kai` pieces of w × h whole mm fill the full sheet: upright (the width along the
// long side) is tried first, then turned. A way whose count matches but leaves a strip of
// 10 mm or more along either side makes the size irregular all the same, and is worth a
// question. Columns run along the long side; both are 0 when no way matches. A w or h of 0
// throws a division error.
enum class PieceOrientation { None, Upright, Turned };
struct SheetLayout {
    PieceOrientation matched = PieceOrientation::None;
    qint32 columns = 0;
    qint32 rows = 0;
    bool wideWaste = false;
    bool isRegular() const { return matched != PieceOrientation::None && !wideWaste; }
};
SheetLayout LayOutPieces(qint16 kai, const FullSheet& sheet, qint32 w, qint32 h);

// The mixed layouts of 10, 14, 22, 24, 34, 36 and 44 pieces (most one way, a strip turned):
// true when such pieces still fill the full sheet; false for any other division. `width` and
// `height` are the piece as given; the quotients use them rounded to whole mm, the strips
// (S − 2W and the like) are rounded once computed, and the tolerance of a fifth of a piece
// compares with the piece as given. A size that rounds to 0 throws a division error.
bool MixedLayoutFills(qint16 kai, const FullSheet& sheet, double width, double height);

// The press sheets the sizes window offers, in the order of its six boxes; the long-edge half
// sheet is never among them.
inline constexpr PressSheet kOfferedSheets[] = {PressSheet::Full,    PressSheet::Half,  PressSheet::Third,
                                                PressSheet::Quarter, PressSheet::Sixth, PressSheet::Eighth};

// The check of the window of supported press-sheet sizes: the sheets on which `kai` pieces of
// width × height mm of the series can be printed. It asks about an irregular or waste-heavy
// size and a half sheet that can only be cut along the long edge, and hints at a swap of
// width and height when a regular size fits no full sheet; a No ends it with the sheets found
// until then. `width` and `height` must fit a 32-bit whole number once rounded (else an
// overflow is thrown); one that rounds to 0 throws a division error.
PressSheetFlags CheckSupportedSizes(PromptService& prompts, qint16 kai, const QString& series, double width,
                                    double height);

// The sizes window's mixed-layout check, run for an irregular size the user goes on with:
// true when 全开 is to be enabled.
bool CheckOddKaiSizes(qint16 kai, const FullSheet& sheet, double width, double height);

} // namespace tarvex::bookGeometry
