#include "book_amounts.h"

#include "book_job_record.h"
#include "form_reading.h"
#include "materials_amounts.h"

namespace tarvex::bookCost {

namespace {

constexpr BookJobPart kFirst = BookJobPart::CoverOrBook;
constexpr BookJobPart kInner = BookJobPart::Inner;

num::Money sheetPrice(AmountContext& ctx, const BookJob& job, BookJobPart part, const NamedControls<PaperRow>& row,
                      const QString& rowName)
{
    const float perTonne = num::toSingle(formText::valueOf(row[PaperRow::PerTonne], rowName + QStringLiteral("吨价")));
    const float perSquareMetre =
        num::toSingle(formText::valueOf(row[PaperRow::PerSquareMetre], rowName + QStringLiteral("每平方米价格")));
    const std::optional<double> price =
        BookPaperPrice(ctx, job.PaperGsm[part], job.PaperSize[part], perTonne, perSquareMetre);
    return price ? num::Money::fromDouble(*price) : num::Money();
}

} // namespace

std::optional<double> BookPaperPrice(AmountContext& ctx, qint16 gsm, const QString& size, float perTonne,
                                     float perSquareMetre)
{
    // A book has no paper sold by area alone: by weight whenever the weight and its price are known.
    return productCost::PaperPrice(ctx, QString(), gsm, size, perTonne, perSquareMetre);
}

AmountResult BookPaperAmount(AmountContext& ctx, const QString& item, const QString& impositionKind)
{
    const QuoteForm& frm = ctx.frm;
    const BookJob& job = ctx.state.bookJob;
    const bool mixed = isMixed(impositionKind);
    // The extra plate and the blank pages go on the inner pages' paper.
    const double leftoverSheets = double(job.ExtraSheets) + job.BlankSheets;

    AmountResult r;
    if (item == QStringLiteral("纸张") || item == QStringLiteral("封面纸张")) {
        r.quantity = num::toSingle(mixed ? job.FullSheets[kFirst] + leftoverSheets : job.FullSheets[kFirst]);
        r.unit = QStringLiteral("全张");
        r.unitPrice = sheetPrice(ctx, job, kFirst, frm.strTxtSeet, QStringLiteral("纸张"));
        r.note = job.PaperKind[kFirst];
    } else if (item == QStringLiteral("内芯纸张")) {
        r.quantity = num::toSingle(job.FullSheets[kInner] + leftoverSheets);
        r.unit = QStringLiteral("全张");
        r.unitPrice = sheetPrice(ctx, job, kInner, frm.strTxtBK, QStringLiteral("内页纸张"));
        r.note = job.PaperKind[kInner];
    } else if (item == QStringLiteral("覆盖膜")) {
        // Covers of a book imposed together are laminated copy by copy, front and back; a cover
        // apart is laminated on its full sheets.
        r = mixed ? productCost::laminatingFilm(ctx, job.PieceSize, job.PrintRun, 2.0)
                  : productCost::laminatingFilm(ctx, job.PaperSize[kFirst], job.FullSheets[kFirst], 1.0);
    } else if (item == QStringLiteral("电化铝")) {
        // Square centimetres a copy, square metres for the run.
        const float area = num::toSingle(formText::valueOf(frm.strTxtTJ[FoilRow::Area], QStringLiteral("烫金面积")) *
                                         job.PrintRun / 10000.0);
        r = productCost::foilMaterial(ctx, num::shownDecimal(area));
    }
    return r;
}

} // namespace tarvex::bookCost
