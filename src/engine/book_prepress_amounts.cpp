#include "book_amounts.h"

#include "book_job_record.h"
#include "hand_over_text.h"
#include "platform/errors.h"

namespace tarvex::bookCost {

namespace {

using handOverText::BlankField;

constexpr BookJobPart kFirst = BookJobPart::CoverOrBook;
constexpr BookJobPart kInner = BookJobPart::Inner;

const QString kPage = QStringLiteral("P");

qint16 pagesMinus(double pages, double less)
{
    return num::toInt16(pages - less);
}

// The colour definition of the book description and the imposition's name for it.
qint16 singleColourPages(const AmountContext& ctx, const QString& impositionKind, qint16& coverBackColours,
                         const QString& item)
{
    const auto summary = handOverText::Summary::required(ctx.state.bookHandOver.BookSummary, handOverText::kSummary);
    return handOverText::CountProofSheets(summary.text(handOverText::SummaryField::ColourA),
                                          isMixed(impositionKind) ? QStringLiteral("混拼") : QStringLiteral("单拼"),
                                          coverBackColours, item);
}

// Proofs of text alone have their own row; every other book proofs as pictures and text.
QString proofClass(const QuoteForm& frm)
{
    return frm.StrComYJ[JobCombo::Prepress].text() == QStringLiteral("文字稿排版") ? QStringLiteral("文字稿")
                                                                                   : QStringLiteral("图文类");
}

num::Money proofPrice(AmountContext& ctx, AmountResult& r, bool singleColour)
{
    return costRows::priceOrMissing(
        r, ctx.lookups.GetProofPrice(proofClass(ctx.frm), ctx.frm.StrComYJ[JobCombo::Proofing].text(), singleColour));
}

} // namespace

float PageSizeFactor(const QString& bookSize)
{
    const qsizetype star = bookSize.indexOf(QLatin1Char('*'));
    if (star < 0) throw OperationError::conversion(bookSize);
    const float width = num::strictSingle(bookSize.left(star));
    const float height = num::strictSingle(bookSize.mid(star + 1));
    const float area = num::toSingle(double(width) * height / 1000000.0);
    // A 16开 page of a 正度 sheet.
    return num::toSingle(area / 0.054);
}

AmountResult BookPrepressAmount(AmountContext& ctx, const QString& item, const QString& impositionKind,
                                bool innerOnlyTypesetting)
{
    BookJob& job = ctx.state.bookJob;
    const bool mixed = isMixed(impositionKind);
    // Blank pages need no design, typesetting or proof.
    const handOverText::BlankResult blankResult(ctx.state.bookHandOver.BookBlankResult, handOverText::kBlankResult);
    const double blank = blankResult.isEmpty() ? 0.0 : blankResult.value(BlankField::Pages);
    const double bookPages = mixed ? job.Pages[kFirst] : num::toInt16(double(job.Pages[kFirst]) + job.Pages[kInner]);
    const double innerPages = mixed ? double(job.Pages[kFirst]) - job.CoverPages : job.Pages[kInner];

    AmountResult r;
    qint16 pages = 0;
    bool atLeastOne = false;
    if (item == QStringLiteral("设计费")) {
        pages = pagesMinus(bookPages, blank);
        r.unit = kPage;
        r.unitPrice = costRows::priceOrMissing(r, ctx.lookups.GetAlbumDesignPrice());
    } else if (item == QStringLiteral("制作费")) {
        pages = pagesMinus(bookPages, blank);
        r.unit = kPage;
        r.unitPrice = costRows::priceOrMissing(r, ctx.lookups.GetProductionPrice(ctx.frm.StrComYStype.text()));
    } else if (item == QStringLiteral("文字稿排版")) {
        pages = pagesMinus(innerOnlyTypesetting ? innerPages : bookPages, blank);
        atLeastOne = true;
        r.unit = kPage;
        r.unitPrice = costRows::priceOrMissing(r, ctx.lookups.GetTypesetPrice(QStringLiteral("纯中文")));
    } else if (item == QStringLiteral("打样费") || item == QStringLiteral("封面打样") ||
               item == QStringLiteral("内页打样") || item == QStringLiteral("全部打样")) {
        // The single-colour pages get a proof of their own, unless everything is proofed in one colour.
        qint16 coverBackColours = 0;
        job.MonoProofPages = singleColourPages(ctx, impositionKind, coverBackColours, item);
        const bool singleColour = job.ProofOption.endsWith(QLatin1Char(')'));
        QString part = job.ProofOption;
        if (singleColour) {
            part = job.ProofOption.left(job.ProofOption.indexOf(QLatin1Char('(')));
            job.MonoProofPages = 0;
        }
        if (part == QStringLiteral("封面打样")) {
            // Apart, a cover printed on its back proofs all its pages, else its fronts.
            double coverPages = job.CoverPages;
            if (!mixed) coverPages = coverBackColours != 0 ? job.Pages[kFirst] : num::toInt16(job.CoverPages / 2.0);
            pages = pagesMinus(coverPages, job.MonoProofPages);
        } else if (part == QStringLiteral("内页打样")) {
            pages = pagesMinus(innerPages - job.MonoProofPages, blank);
        } else if (part == QStringLiteral("全部打样")) {
            pages = pagesMinus(bookPages - job.MonoProofPages, blank);
        }
        atLeastOne = true;
        r.unit = singleColour ? QStringLiteral("P(单色)") : QStringLiteral("P(彩色)");
        r.unitPrice = proofPrice(ctx, r, singleColour);
    } else if (item == QStringLiteral("单色页打样")) {
        // Without a book proof in the list no proof row has counted the pages: they are the
        // single-colour pages of the whole book, as the list counted them.
        if (job.ProofOption.isEmpty()) {
            qint16 coverBackColours = 0;
            job.MonoProofPages = singleColourPages(ctx, impositionKind, coverBackColours, QString());
        }
        pages = job.MonoProofPages;
        r.unit = kPage;
        r.unitPrice = proofPrice(ctx, r, true);
    } else {
        return r;
    }

    // Pages of any size count as standard pages.
    r.quantity = num::roundSingle(double(pages) * num::shownDecimal(PageSizeFactor(job.PieceSize)), 0);
    if (atLeastOne && r.quantity < 1.0f) r.quantity = 1.0f;
    return r;
}

} // namespace tarvex::bookCost
