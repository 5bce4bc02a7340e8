#include "prepress_amounts.h"

#include "pricing/paper_sheets.h"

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
    const float filmPerPage = found ? found->filmPerPage : 0.0f;

    // Pages to proof: the job's colour pages per piece, at least one.
    qint16 pages = num::toInt16(num::divide(4.0 * job.TotalColours, job.PiecesPerFullSheet));
    if (pages < 1) pages = 1;

    if (proofType != QStringLiteral("印刷打样") && proofType != QStringLiteral("印刷打样(专色)")) {
        r.quantity = pages;
        r.unit = kPage;
        r.unitPrice = base;
        return r;
    }
    // A press proof is one charge: every colour at the base price plus the films for its pages.
    const qint16 colourPages = num::toInt16(double(pages) * job.TotalColours);
    r.quantity = 1.0f;
    r.unit = QStringLiteral("P(%1色+出片)").arg(colourPages);
    r.unitPrice = num::Money::fromDouble(base.toDouble() * job.TotalColours) +
                  num::Money::fromSingle(num::toSingle(double(pages) * filmPerPage));
    return r;
}

} // namespace

QString proofClass(const QString& productType, const QString& prepressOption)
{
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
        if (r.quantity < 1.0f) r.quantity = 1.0f;
        r.unit = kPage;
        r.unitPrice = priceOrMissing(r, ctx.lookups.GetTypesetPrice(QStringLiteral("纯中文")));
    } else if (item == QStringLiteral("打样费")) {
        r = proofing(ctx, productType, proofType);
    }
    return r;
}

} // namespace tarvex::productCost
