#pragma once

#include "named_array.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the book calculation window hands to the book cost procedures. The window fills the
// per-copy figures while it calculates and builds the result strings from them with the
// composition routines here, so that every string has one author; the cost procedures only
// read them. Everything lives for the program run, in the engine state.
namespace tarvex {

// Elements of the per-copy figure arrays.
enum class CoverFigure { UpCount, PrintingSheets, FullSheets };
// ImposedPages is the book window's own: the engine never reads it.
enum class InnerFigure { PagesPlaced, PrintingSheets, FullSheets, ImposedPages };
enum class PlateFigure { Plates, ColourImpressions, Films, SpotImpressions };
// The extra plate carries the leftover inner pages. FirstColourFigure is kept for the window.
enum class ExtraPlateFigure {
    PagesPlaced,
    PrintingSheets,
    FullSheets,
    Division,
    FirstColourFigure,
    Colours,
    SpotImpressions,
    Plates,
    ColourImpressions,
    Films
};
enum class BlankFigure { Pages, FullSheets };

enum class BookPart { Cover, Inner };

// The book description as the window writes it on completion, field by field.
struct BookSummaryFields {
    QString Mode;       // "混拼": cover imposed with the inner pages; "单拼": apart
    QString PrintRun;   // copies, the whole figure the results were made for
    QString ProductKai; // the book's division number
    QString Series;     // "正度" or "大度"
    QString InnerPages;
    QString InnerSheetKai; // division of the inner printing sheet
    QString CoverPages;
    QString CoverSheetKai;
    QString ColourA;   // colour definition (cover "?" inner pages when apart)
    QString ColourB;   // the window's second colour field
    QString SpotAreas; // spot-colour coverage: cover "?" inner pages
    bool WorkAndTurn = false;

    // The twelve fields joined by "@".
    QString text() const;
};

struct BookHandOver {
    NamedArray<CoverFigure, float, 3> BookCoverFigures;
    NamedArray<PlateFigure, float, 4> BookCoverPlateFigures;
    NamedArray<InnerFigure, float, 4> BookInnerFigures;
    NamedArray<PlateFigure, float, 4> BookInnerPlateFigures;
    NamedArray<ExtraPlateFigure, float, 10> BookExtraPlateFigures;
    NamedArray<BlankFigure, float, 2> BookBlankFigures;

    // Results for the whole print run; an empty string means no such part.
    QString BookCoverResult;      // 7 fields; empty when the cover is imposed with the inner pages
    QString BookInnerResult;      // 7 fields; of the whole book when the cover is imposed with it
    QString BookExtraPlateResult; // 8 fields
    QString BookBlankResult;      // blank pages "@" their full sheets
    QString BookSummary;          // empty: no book to price
    QString BookSize;             // one piece as cut from the full sheet, "W*H" in mm

    // Press-sheet names that the last book-size check left for the cover check.
    QStringList FeasibleSizes;

    // The window starts its calculation over: the figures it writes are zeroed (the imposed
    // page count, which is the window's own, stays) and the extra-plate and blank results
    // are emptied.
    void startOver();

    // The paper fields of a part, "full sheets@thousands of printing sheets@up count" (the up
    // count is 0 for the inner pages); empty unless its paper figures are all non-zero. For
    // the inner pages `extra` becomes the extra plate's paper fields when it has paper.
    QString PaperQtyText(qint32 printRun, BookPart part, QString& extra) const;
    // The part's whole result: `paperText` and its plate fields; empty when either is
    // missing. For the inner pages the extra plate's plate fields are appended to `extra`
    // when it has paper and plates, and `hasExtra` tells whether they were.
    QString PlateQtyText(qint32 printRun, BookPart part, const QString& paperText, QString& extra,
                         bool& hasExtra) const;
    // "blank pages@full sheets", empty unless both figures are non-zero.
    QString BlankQtyText(qint32 printRun) const;

    // The four results for `printRun` (at least 1) in the composition order, from the figures.
    // A figure that is no number or below 0, a count (up count, division, colours, blank pages)
    // that is no whole number, or one too large for its field, throws an OperationError of kind
    // Overflow: the composition routines fail on nothing else, so no field handed over is below 0
    // and every count is whole.
    struct Results {
        QString cover;
        QString inner;
        QString extraPlate;
        QString blank;
        bool extraPlateHasPrinting = false;
    };
    Results composeResults(qint32 printRun, bool coverApart) const;

    // The window's update: the four results are rebuilt for `printRun`. On an overflow the
    // error goes to the caller and every string stays as it was.
    void updateResults(qint32 printRun, bool coverApart);

    enum class Completion { HandedOver, PrintRunChanged, ExtraPlateWithoutPrinting };
    // The window's completion: `BookSummary` is emptied and the four results are rebuilt;
    // then, unless the print run changed since the last calculation or the extra plate has
    // paper but no printing, `BookSize` and `BookSummary` are written: the book is handed
    // over. On an overflow the OperationError goes to the caller with `BookSummary` empty and
    // the results as they were, so nothing is handed over.
    Completion complete(qint32 printRun, bool coverApart, bool printRunChanged, const BookSummaryFields& summary,
                        const QString& bookSize);
};

// What the window shows when its completion meets an extra plate that has paper but no
// plates and colours yet.
inline const QString kExtraPlateWithoutPrintingText =
    QStringLiteral("附加版只有纸张,还没有定义色数和印版,请先完成附加版的色彩定义再点击[完 成]。");

} // namespace tarvex
