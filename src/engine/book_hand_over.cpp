#include "book_hand_over.h"

#include "platform/errors.h"
#include "platform/numeric.h"

#include <cmath>

#include <initializer_list>

namespace tarvex {

namespace {

bool allNonZero(std::initializer_list<float> figures)
{
    for (float f : figures)
        if (f == 0.0f) return false;
    return true;
}

QString joined(std::initializer_list<QString> fields)
{
    return QStringList(fields).join(QLatin1Char('@'));
}

// A figure of the book. One that is no number (a division by zero in the window) cannot be
// handed over, nor can one below 0: sheets, plates, impressions and films are never fewer
// than none.
float checked(float figure)
{
    if (!std::isfinite(figure) || figure < 0.0f) throw OperationError::overflow();
    return figure == 0.0f ? 0.0f : figure; // no "-0"
}

qint32 checkedRun(qint32 printRun)
{
    if (printRun < 0) throw OperationError::overflow();
    return printRun;
}

// A figure as the window stores it.
QString stored(float figure)
{
    return num::plainText(checked(figure));
}

// A count as the window stores it (a division, a colour count, blank pages): a whole figure,
// never one rounded into being.
QString storedCount(float figure, double most = 2147483647.0)
{
    const double count = num::shownDecimal(checked(figure));
    if (count != std::floor(count) || count > most) throw OperationError::overflow();
    return QString::number(static_cast<qint32>(count));
}

// Whole sheets for the run: per-copy sheets × copies, rounded.
QString sheetsFor(float perCopy, qint32 printRun)
{
    return QString::number(num::toInt32(num::shownDecimal(checked(perCopy)) * checkedRun(printRun)));
}

// Thousands for the run, to 3 places, in single precision as the window keeps its figures.
QString thousandsFor(float perCopy, qint32 printRun)
{
    return num::plainText(
        checked(num::roundSingle(num::shownDecimal(checked(perCopy)) * checkedRun(printRun) / 1000.0, 3)));
}

// Spot-colour impressions in thousands; a part without spot colours writes 0.
QString spotThousandsFor(float perCopy, qint32 printRun)
{
    return perCopy == 0.0f ? QStringLiteral("0") : thousandsFor(perCopy, printRun);
}

} // namespace

QString BookSummaryFields::text() const
{
    return joined({Mode, PrintRun, ProductKai, Series, InnerPages, InnerSheetKai, CoverPages, CoverSheetKai, ColourA,
                   ColourB, SpotAreas, WorkAndTurn ? QStringLiteral("yes") : QStringLiteral("No")});
}

void BookHandOver::startOver()
{
    BookCoverFigures.clear();
    BookCoverPlateFigures.clear();
    const float imposedPages = BookInnerFigures[InnerFigure::ImposedPages];
    BookInnerFigures.clear();
    BookInnerFigures[InnerFigure::ImposedPages] = imposedPages;
    BookInnerPlateFigures.clear();
    BookExtraPlateFigures.clear();
    BookBlankFigures.clear();
    BookExtraPlateResult.clear();
    BookBlankResult.clear();
}

QString BookHandOver::PaperQtyText(qint32 printRun, BookPart part, QString& extra) const
{
    if (part == BookPart::Cover) {
        const auto& f = BookCoverFigures;
        if (!allNonZero({f[CoverFigure::UpCount], f[CoverFigure::PrintingSheets], f[CoverFigure::FullSheets]}))
            return {};
        return joined({sheetsFor(f[CoverFigure::FullSheets], printRun),
                       thousandsFor(f[CoverFigure::PrintingSheets], printRun),
                       storedCount(f[CoverFigure::UpCount], 32767.0)});
    }

    const auto& e = BookExtraPlateFigures;
    if (allNonZero(
            {e[ExtraPlateFigure::PagesPlaced], e[ExtraPlateFigure::PrintingSheets], e[ExtraPlateFigure::FullSheets]}))
        extra =
            joined({storedCount(e[ExtraPlateFigure::Division]), sheetsFor(e[ExtraPlateFigure::FullSheets], printRun),
                    thousandsFor(e[ExtraPlateFigure::PrintingSheets], printRun)});

    const auto& f = BookInnerFigures;
    if (!allNonZero({f[InnerFigure::PagesPlaced], f[InnerFigure::PrintingSheets], f[InnerFigure::FullSheets]}))
        return {};
    return joined({sheetsFor(f[InnerFigure::FullSheets], printRun),
                   thousandsFor(f[InnerFigure::PrintingSheets], printRun), QStringLiteral("0")});
}

QString BookHandOver::PlateQtyText(qint32 printRun, BookPart part, const QString& paperText, QString& extra,
                                   bool& hasExtra) const
{
    const auto& p = part == BookPart::Cover ? BookCoverPlateFigures : BookInnerPlateFigures;
    QString result;
    // Plate fields without the paper fields in front would put every figure in the wrong place.
    if (!paperText.isEmpty() &&
        allNonZero({p[PlateFigure::Plates], p[PlateFigure::ColourImpressions], p[PlateFigure::Films]}))
        result = joined({paperText, stored(p[PlateFigure::Plates]),
                         thousandsFor(p[PlateFigure::ColourImpressions], printRun), stored(p[PlateFigure::Films]),
                         spotThousandsFor(p[PlateFigure::SpotImpressions], printRun)});
    if (part == BookPart::Cover) return result;

    const auto& e = BookExtraPlateFigures;
    hasExtra = !extra.isEmpty() && allNonZero({e[ExtraPlateFigure::Plates], e[ExtraPlateFigure::ColourImpressions],
                                               e[ExtraPlateFigure::Films]});
    if (hasExtra)
        extra = joined({extra, thousandsFor(e[ExtraPlateFigure::ColourImpressions], printRun),
                        stored(e[ExtraPlateFigure::Plates]),
                        spotThousandsFor(e[ExtraPlateFigure::SpotImpressions], printRun),
                        stored(e[ExtraPlateFigure::Films]), storedCount(e[ExtraPlateFigure::Colours])});
    return result;
}

QString BookHandOver::BlankQtyText(qint32 printRun) const
{
    const auto& b = BookBlankFigures;
    if (!allNonZero({b[BlankFigure::Pages], b[BlankFigure::FullSheets]})) return {};
    return joined({storedCount(b[BlankFigure::Pages]), sheetsFor(b[BlankFigure::FullSheets], printRun)});
}

BookHandOver::Results BookHandOver::composeResults(qint32 printRun, bool coverApart) const
{
    // The window checks its print run first; a book of no copies has nothing to price.
    if (printRun < 1) throw OperationError::overflow();
    Results r;
    if (coverApart) {
        QString unused;
        bool unusedFlag = false;
        r.cover = PlateQtyText(printRun, BookPart::Cover, PaperQtyText(printRun, BookPart::Cover, unused), unused,
                               unusedFlag);
    }
    QString extra;
    const QString innerPaper = PaperQtyText(printRun, BookPart::Inner, extra);
    r.inner = PlateQtyText(printRun, BookPart::Inner, innerPaper, extra, r.extraPlateHasPrinting);
    r.extraPlate = extra;
    r.blank = BlankQtyText(printRun);
    return r;
}

namespace {

void store(BookHandOver& h, BookHandOver::Results r)
{
    h.BookCoverResult = std::move(r.cover);
    h.BookInnerResult = std::move(r.inner);
    h.BookExtraPlateResult = std::move(r.extraPlate);
    h.BookBlankResult = std::move(r.blank);
}

} // namespace

void BookHandOver::updateResults(qint32 printRun, bool coverApart)
{
    store(*this, composeResults(printRun, coverApart));
}

BookHandOver::Completion BookHandOver::complete(qint32 printRun, bool coverApart, bool printRunChanged,
                                                const BookSummaryFields& summary, const QString& bookSize)
{
    BookSummary.clear();
    Results results = composeResults(printRun, coverApart);
    const bool extraPlateHasPrinting = results.extraPlateHasPrinting;
    store(*this, std::move(results));
    if (printRunChanged) return Completion::PrintRunChanged;
    // The cost procedures price an extra plate by its plates and colours; with paper alone it
    // would print at nothing.
    if (!BookExtraPlateResult.isEmpty() && !extraPlateHasPrinting) return Completion::ExtraPlateWithoutPrinting;
    BookSize = bookSize;
    BookSummary = summary.text();
    return Completion::HandedOver;
}

} // namespace tarvex
