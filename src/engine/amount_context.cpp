#include "amount_context.h"

#include "job_record.h"
#include "pricing/paper_sheets.h"

namespace tarvex::productCost {

void applyMinimumCharge(AmountResult& r, float minimum)
{
    const float charged = num::toSingle(r.unitPrice.toDouble() * double(r.quantity));
    if (charged < minimum) {
        r.quantity = 1.0f;
        r.unit = kMinimumChargeUnit;
        r.unitPrice = num::Money::fromSingle(minimum);
    }
}

num::Money priceOrMissing(AmountResult& r, const std::optional<num::Money>& found)
{
    if (found) return *found;
    r.priceMissing = true;
    return {};
}

void chargeWithMinimum(AmountResult& r, const std::optional<FoundPrice>& found)
{
    r.unitPrice = priceOrMissing(r, found);
    if (found) applyMinimumCharge(r, found->minimum);
}

bool isFixedSheetMode(const ProductJob& job)
{
    return job.SizeMode == QStringLiteral("定张");
}

QString printingSheetName(const ProductJob& job)
{
    if (isFixedSheetMode(job)) return paperSheets::SheetFractionName(job.PressSize, job.PaperSize);
    return SheetSizeName(job.PaperSize, job.SheetKai);
}

qint16 printingSheetDivision(const ProductJob& job)
{
    if (isFixedSheetMode(job)) return paperSheets::SheetFractionCount(job.PressSize, job.PaperSize);
    return job.SheetKai;
}

} // namespace tarvex::productCost
