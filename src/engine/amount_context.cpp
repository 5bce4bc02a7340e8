#include "amount_context.h"

#include "job_record.h"
#include "pricing/paper_sheets.h"

namespace tarvex::productCost {

void ApplyMinimumCharge(AmountResult& r, float minimum)
{
    const float charged = num::toSingle(r.unitPrice.toDouble() * double(r.quantity));
    if (charged < minimum) {
        r.quantity = 1.0f;
        r.unit = kMinimumChargeUnit;
        r.unitPrice = num::Money::fromSingle(minimum);
    }
}

bool IsFixedSheetMode(const ProductJob& job)
{
    return job.SizeMode == QStringLiteral("定张");
}

QString SheetName(const ProductJob& job)
{
    if (IsFixedSheetMode(job)) return paperSheets::SheetFractionName(job.PressSize, job.PaperSize);
    return SheetSizeName(job.PaperSize, job.SheetKai);
}

qint16 SheetDivision(const ProductJob& job)
{
    if (IsFixedSheetMode(job)) return paperSheets::SheetFractionCount(job.PressSize, job.PaperSize);
    return job.SheetKai;
}

} // namespace tarvex::productCost
