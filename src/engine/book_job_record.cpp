/*
 * Turns the text boxes of the quote window and the result strings of the book window into the one
 * numeric record that book pricing works from, and derives forme areas from that record.
 * ReadBookJob comes first, since BookFormeArea relies on the up count and cover spread area it
 * stores. Within the read, the spoilage fractions are set before any sheet or impression figure,
 * because the helpers multiply them in. The imposition kind steers both routines: it selects the
 * result string that fills the first part, and whether an area is multiplied by the covers on a
 * sheet.
 */
#include "book_job_record.h"

#include "form_reading.h"
#include "hand_over_text.h"
#include "platform/errors.h"
#include "platform/numeric.h"
#include "platform/quoted_text.h"
#include "pricing/paper_sheets.h"

namespace tarvex::bookCost {

using handOverText::BlankField;
using handOverText::ExtraPlateField;
using handOverText::PartField;

namespace {

// A figure of the part results with the spoilage added, rounded.
double withSpoilage(double figure, float spoilage, int places)
{
    // A fraction of 0.05 turns 100 sheets into 105 and, at two places, 4.2 thousand into 4.41. An
    // exact half goes to the even neighbour, so 52.5 sheets become 52.
    return num::roundHalfEven(figure * (1.0 + num::shownDecimal(spoilage)), places);
}

// Spoilage raises what passes through the press, the sheets and impressions, while plates and
// films are taken as handed over. Full sheets end as a whole number; the figures in thousands keep
// two places, that is steps of ten.
void readPartFigures(BookJob& job, BookJobPart part, const handOverText::PartResult& result, float spoilage)
{
    job.FullSheets[part] = num::toInt32(withSpoilage(result.value(PartField::FullSheets), spoilage, 0));
    job.KiloSheets[part] = num::toSingle(withSpoilage(result.value(PartField::KiloSheets), spoilage, 2));
    job.Plates[part] = num::toInt16(result.value(PartField::Plates));
    job.KiloColourImpressions[part] =
        num::toSingle(withSpoilage(result.value(PartField::KiloColourImpressions), spoilage, 2));
    // Films are made once, whatever the run spoils.
    job.Films[part] = num::toSingle(result.value(PartField::Films));
    job.KiloSpotImpressions[part] =
        num::toSingle(withSpoilage(result.value(PartField::KiloSpotImpressions), spoilage, 2));
}

// A spoilage box as a fraction; 0 while it holds no figure.
float spoilageIn(const FormControl& box)
{
    // A box holding 3 gives 0.03; the callers add the 1 themselves, so the stored value must stay
    // a fraction and not a percentage.
    return num::toSingle(formText::spoilageOf(box.text()).value_or(0.0) / 100.0);
}

} // namespace

// The record is filled in place, field by field. When a reading throws, the fields before it
// already belong to the new book and the later ones still to the previous one, so price from the
// record only after a normal return.
void ReadBookJob(QuoteForm& frm, EngineState& state, const QString& impositionKind, const QString& bindingMethod,
                 const QString& proofOption)
{
    const BookHandOver& handOver = state.bookHandOver;
    BookJob& job = state.bookJob;
    const bool mixed = isMixed(impositionKind);

    job.PressSize = formText::pressSizeOf(frm.StrComYJ[JobCombo::PressSize]);

    job.PrintRun = num::toInt32(formText::valueOf(frm.strTxtYS[JobRow::Quantity], QStringLiteral("印刷数量")));
    job.ProductKai = num::toInt16(formText::valueOf(frm.strTxtYSpS[SheetRow::Division], QStringLiteral("画册开幅")));
    job.BindingKind = frm.StrComBook.text();
    job.BindingMethod = bindingMethod;
    job.ProofOption = proofOption;
    // The size is checked before it is stored because the cover spread area at the end is computed
    // from it.
    if (!paperSheets::isValidSize(handOver.BookSize))
        throw OperationError(
            OperationError::Kind::Input,
            QStringLiteral("书版计算留下的成品尺寸“%1”不是“宽*高”的格式,请在书版计算窗口重新测算后点击[完 成]。")
                .arg(quotedText(handOver.BookSize)));
    job.PieceSize = handOver.BookSize;

    job.CoverSpoilage = spoilageIn(frm.strTxtSeet[PaperRow::Spoilage]);
    job.InnerSpoilage = spoilageIn(frm.strTxtBK[PaperRow::Spoilage]);

    // The whole book's figures when it is imposed together, else the cover's.
    const auto firstResult =
        mixed ? handOverText::PartResult::required(handOver.BookInnerResult, handOverText::kInnerResult)
              : handOverText::PartResult::required(handOver.BookCoverResult, handOverText::kCoverResult);
    // The summary is required even though only the cover page count is taken from it: an empty one
    // means that no book was handed over, and the read stops here.
    const auto summary = handOverText::Summary::required(handOver.BookSummary, handOverText::kSummary);

    // A book without blank pages or an extra plate keeps nothing of an earlier book's.
    job.BlankSheets = 0.0f;
    job.ExtraSheets = 0.0f;
    job.KiloSpotImpressions[BookJobPart::ExtraPlate] = 0.0f;

    const BookJobPart first = BookJobPart::CoverOrBook;
    job.Pages[first] = num::toInt16(formText::valueOf(frm.strTxtFNx[CoverRow::Pages], QStringLiteral("封面页码")));
    job.SheetKai[first] =
        num::toInt16(formText::valueOf(frm.strTxtFNx[CoverRow::Division], QStringLiteral("封面印张开幅")));
    job.PaperKind[first] = frm.StrComCL[Material::Paper].text();
    job.PaperSize[first] = frm.StrSeetGG[SheetSize::Paper].text();
    job.PaperGsm[first] = num::toInt16(formText::valueOf(frm.strTxtSeet[PaperRow::Weight], QStringLiteral("纸张克数")));
    // Needs the paper size and division stored just above, so it has to follow them.
    job.SheetArea[first] = num::toSingle(paperSheets::AreaPerPiece(job.PaperSize[first], job.SheetKai[first]));

    // Taken from the summary and not from the pages box, which holds all pages when the book is
    // imposed together.
    job.CoverPages = num::toInt16(summary.value(handOverText::SummaryField::CoverPages));

    readPartFigures(job, first, firstResult, job.CoverSpoilage);
    job.UpCount = num::toInt16(firstResult.value(PartField::UpCount));

    // For a book imposed together the inner slots keep whatever an earlier book left, so check the
    // imposition kind before reading them.
    if (!mixed) {
        const BookJobPart inner = BookJobPart::Inner;
        const auto innerResult =
            handOverText::PartResult::required(handOver.BookInnerResult, handOverText::kInnerResult);
        job.Pages[inner] = num::toInt16(formText::valueOf(frm.strTxtNx[InnerRow::Pages], QStringLiteral("内页页码")));
        job.SheetKai[inner] =
            num::toInt16(formText::valueOf(frm.strTxtNx[InnerRow::Division], QStringLiteral("内页印张开幅")));
        job.PaperKind[inner] = frm.StrComCL[Material::Backing].text();
        job.PaperSize[inner] = frm.StrSeetGG[SheetSize::Backing].text();
        job.PaperGsm[inner] = num::toInt16(formText::numberOrZero(frm.strTxtBK[PaperRow::Weight].text()));
        job.SheetArea[inner] = num::toSingle(paperSheets::AreaPerPiece(job.PaperSize[inner], job.SheetKai[inner]));
        readPartFigures(job, inner, innerResult, job.InnerSpoilage);
    }

    const handOverText::BlankResult blank(handOver.BookBlankResult, handOverText::kBlankResult);
    // Blank sheets are taken over as they stand, without spoilage.
    if (!blank.isEmpty()) job.BlankSheets = num::toSingle(blank.value(BlankField::FullSheets));

    // The extra plate prints leftover inner pages on the inner pages' paper, which is the only
    // paper of a book imposed together.
    const handOverText::ExtraPlateResult extra(handOver.BookExtraPlateResult, handOverText::kExtraPlateResult);
    if (!extra.isEmpty()) {
        const float spoilage = mixed ? job.CoverSpoilage : job.InnerSpoilage;
        // Only the extra plate's paper grows by the spoilage: 100 sheets at 0.05 become 105, while
        // its spot impressions below stay as handed over.
        job.ExtraSheets = num::toSingle(withSpoilage(extra.value(ExtraPlateField::FullSheets), spoilage, 0));
        job.KiloSpotImpressions[BookJobPart::ExtraPlate] =
            num::toSingle(extra.value(ExtraPlateField::KiloSpotImpressions));
    }

    // Front and back make two pieces: a piece of 500*400 mm is 0.2 m2, the spread 0.4 m2.
    job.CoverSpreadArea = num::toSingle(2.0 * paperSheets::AreaM2(job.PieceSize));
}

// The item name must match exactly, without part prefix or code: "烫金" finds its area, "封面烫金" falls
// through to 0. A forme and its labour row share a branch, so both are priced on the same area.
float BookFormeArea(const QuoteForm& frm, const BookJob& job, const QString& item, const QString& impositionKind)
{
    // The up count is 0 for a book imposed together and would wipe out the area, hence the fixed
    // 1.
    const double covers = isMixed(impositionKind) ? 1.0 : job.UpCount;
    // Relief and texture cover the whole spread or the area typed for one cover.
    const auto surfaceArea = [&](const QString& what) -> double {
        // From m2 to whole cm2: a spread of 0.4 m2 gives 4000.
        if (frm.StrComGy.text() == QStringLiteral("整版"))
            return num::roundHalfEven(num::shownDecimal(job.CoverSpreadArea) * 10000.0, 0);
        return formText::valueOf(frm.StrComGy, what);
    };

    // With 4 covers on the sheet, a typed 12.5 cm2 becomes 50; imposed together it stays 12.5.
    if (item == QStringLiteral("烫金版") || item == QStringLiteral("烫金"))
        return num::roundSingle(formText::valueOf(frm.strTxtTJ[FoilRow::Area], QStringLiteral("烫金面积")) * covers, 2);
    if (item == QStringLiteral("压凸版") || item == QStringLiteral("压凸"))
        return num::roundSingle(formText::areaIn(frm.strTxtYT, QStringLiteral("压凸面积")) * covers, 2);
    if (item == QStringLiteral("浮雕版") || item == QStringLiteral("浮雕"))
        return num::toSingle(surfaceArea(QStringLiteral("浮雕面积")));
    if (item == QStringLiteral("压纹版") || item == QStringLiteral("压纹"))
        return num::toSingle(surfaceArea(QStringLiteral("压纹面积")) * covers);
    return 0.0f;
}

} // namespace tarvex::bookCost
