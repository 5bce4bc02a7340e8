/*
 * Prices the prepress rows of a single product from the job record and the form's combo boxes.
 * PrepressAmount matches the row by its exact name, sets quantity and unit, and takes the unit
 * price from a lookup through priceOrMissing, which also receives the row so that a missing price
 * can be marked there. Proofing needs more steps: proofClass gives the table key, proofPagesOf the
 * counts, and isPressProof chooses between a price per page and one combined charge. The job must
 * have been read into ctx.state beforehand.
 */
#include "prepress_amounts.h"

#include "platform/errors.h"
#include "pricing/paper_sheets.h"

#include <algorithm>

namespace tarvex::productCost {

namespace {

const QString kPage = QStringLiteral("P");

AmountResult proofing(AmountContext& ctx, const QString& productType, const QString& proofType)
{
    const ProductJob& job = ctx.state.productJob;
    AmountResult r;
    const std::optional<ProofPrice> found = ctx.lookups.GetProofPrice(
        proofClass(productType, ctx.frm.StrComYJ[JobCombo::Prepress].text()), proofType, false);
    const num::Money base = priceOrMissing(r, found);
    // Without a price row there is no film price to read, so the film share of a press proof
    // becomes zero.
    const float filmPerPage = found ? found->filmPerPage : 0.0f;

    const std::optional<ProofPages> counted = proofPagesOf(job, proofType);
    // A count too large for qint16 ends the calculation here instead of wrapping into a wrong
    // quantity.
    if (!counted) throw OperationError::overflow();
    const qint16 pages = counted->pages;

    if (!isPressProof(proofType)) {
        r.quantity = pages;
        r.unit = kPage;
        r.unitPrice = base;
        return r;
    }
    // A press proof is one charge: every colour at the base price plus the films for its pages.
    const qint16 colourPages = counted->colourPages;
    r.quantity = 1.0f;
    r.unit = QStringLiteral("P(%1色+出片)").arg(colourPages);
    // With 4 colours and 2 pieces per full sheet there are 8 pages and 32 colour pages. A base
    // price of 100 and films at 20 a page then give 100 * 4 + 8 * 20 = 560, charged once.
    r.unitPrice = num::Money::fromDouble(base.toDouble() * job.TotalColours) +
                  num::Money::fromSingle(num::toSingle(double(pages) * filmPerPage));
    return r;
}

} // namespace

// Both proofing and proofPagesOf decide by this test, so the colour pages are filled in for the
// same proof types that use them.
bool isPressProof(const QString& proofType)
{
    return proofType == QStringLiteral("印刷打样") || proofType == QStringLiteral("印刷打样(专色)");
}

std::optional<ProofPages> proofPagesOf(const ProductJob& job, const QString& proofType)
{
    // Pages to proof: the job's colour pages per piece, at least one.
    const double pages =
        std::max(num::roundHalfEven(num::divide(4.0 * job.TotalColours, job.PiecesPerFullSheet), 0), 1.0);
    // With 4 colours and 3 pieces, 16 / 3 rounds to 5 pages, or 20 colour pages for a press proof.
    // With 32 pieces, 0.5 rounds to the even 0 and is raised to 1.
    const double colourPages = isPressProof(proofType) ? pages * job.TotalColours : 0.0;
    // The range is tested on the doubles because converting an out-of-range value to qint16 is
    // undefined.
    if (pages > 32767.0 || colourPages > 32767.0) return std::nullopt;
    return ProofPages{static_cast<qint16>(pages), static_cast<qint16>(colourPages)};
}

QString proofClass(const QString& productType, const QString& prepressOption)
{
    // The typesetting option is tested first, so it overrides the class the product type would
    // give.
    if (prepressOption == QStringLiteral("文字稿排版")) return QStringLiteral("文字稿");
    if (productType.left(2) == QStringLiteral("包装") || productType == QStringLiteral("礼品袋"))
        return QStringLiteral("包装类");
    if (productType == QStringLiteral("标签广告类") || productType == QStringLiteral("书版"))
        return QStringLiteral("图文类");
    return QString();
}

AmountResult PrepressAmount(AmountContext& ctx, const QString& item)
{
    const ProductJob& job = ctx.state.productJob;
    const QString productType = ctx.frm.StrComYStype.text();
    const QString proofType = ctx.frm.StrComYJ[JobCombo::Proofing].text();

    AmountResult r;
    if (item == QStringLiteral("设计费")) {
        r.quantity = 1.0f;
        r.unit = QStringLiteral("个");
        r.unitPrice = priceOrMissing(r, ctx.lookups.GetDesignPrice(productType));
    } else if (item == QStringLiteral("制作费")) {
        r.quantity = num::toSingle(paperSheets::Ratio4(job.SheetKai, job.TotalColours));
        r.unit = kPage;
        r.unitPrice = priceOrMissing(r, ctx.lookups.GetProductionPrice(productType));
    } else if (item == QStringLiteral("文字稿排版")) {
        r.quantity = num::toSingle(paperSheets::Ratio4(job.PiecesPerFullSheet, job.TotalColours));
        // Typesetting is charged for at least one page; the production row above has no such
        // floor.
        if (r.quantity < 1.0f) r.quantity = 1.0f;
        r.unit = kPage;
        r.unitPrice = priceOrMissing(r, ctx.lookups.GetTypesetPrice(QStringLiteral("纯中文")));
    } else if (item == QStringLiteral("打样费")) {
        r = proofing(ctx, productType, proofType);
    }
    return r;
}

} // namespace tarvex::productCost
