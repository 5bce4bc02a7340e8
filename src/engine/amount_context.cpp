/*
 * Answers which printing sheet a single product runs on and how many of them one paper sheet
 * yields; both answers branch on the same fixed-sheet test, so they agree.
 */
#include "amount_context.h"

#include "job_record.h"
#include "pricing/paper_sheets.h"

namespace tarvex::productCost {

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
