#include "amount_context.h"

#include "job_record.h"
#include "pricingdb/a_function.h"

namespace tarvex::GetCpamount {

double SingleDecimal(float value)
{
    return num::strictNumber(num::plainText(value));
}

num::Money MoneyOfSingle(float price)
{
    return num::Money::fromDouble(SingleDecimal(price));
}

void ApplyMinimumCharge(AmountResult& r, float minimum)
{
    const float charged = num::toSingle(r.unitPrice.toDouble() * double(r.quantity));
    if (charged < minimum) {
        r.quantity = 1.0f;
        r.unit = kMinimumChargeUnit;
        r.unitPrice = num::Money::fromDouble(minimum);
    }
}

bool IsFixedSheetMode(const ProductJob& job)
{
    return job.SizeMode == QStringLiteral("定张");
}

QString SheetName(const ProductJob& job)
{
    if (IsFixedSheetMode(job)) return aFunction::SheetFraction(job.PressSize, job.PaperSize, QStringLiteral("str"));
    return SheetSizeName(job.PaperSize, job.SheetKai);
}

qint16 SheetDivision(const ProductJob& job)
{
    if (IsFixedSheetMode(job))
        return num::strictInt16(aFunction::SheetFraction(job.PressSize, job.PaperSize, QStringLiteral("int")));
    return job.SheetKai;
}

} // namespace tarvex::GetCpamount
