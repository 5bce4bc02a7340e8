#include "report_pdf.h"

#include "platform/checked_save_file.h"

#include <QPdfWriter>

namespace tarvex::quoteReport {

bool writeReportPdf(const Report& report, const QString& file, QString* reason)
{
    // The PDF engine drops the results of its writes, so it writes into a file that
    // checks each of them and replaces the old list only when the new one is whole.
    CheckedSaveFile output(file);
    bool painted = false;
    if (output.open(QIODevice::WriteOnly)) {
        QPdfWriter writer(&output);
        writer.setResolution(1200);
        setUpReportPage(writer);
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("Tarvex"));
        painted = paintReport(report, writer) > 0;
        if (painted && output.commit()) return true;
    }
    if (reason)
        *reason = output.hasFailed() || painted ? failure::fileSentence(output.failure())
                                                : QStringLiteral("列表的页面没有画成,请关闭预览后再保存一次。");
    return false;
}

} // namespace tarvex::quoteReport
