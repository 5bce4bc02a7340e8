#pragma once

#include "report_rows.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QSizeF;
class QTextDocument;

// The printed quotation list: report header, the detail table whose caption row
// repeats on every page, report footer after the last row, and a page footer that
// the page loop draws. One painting routine serves the preview, the printer and PDF.
namespace tarvex::quoteReport {

struct Report {
    QString title = QStringLiteral("印刷产品工价清单报表");
    QString printDate; // the report's current-date field
    ReportLabels labels;
    // Whom the list is for, as typed into the prompt; the header shows each that is not empty.
    QString customer;
    QString product;
    std::vector<std::array<QString, 6>> details; // as the detail band shows them
};

// The report for the rows of the report table, in table order.
Report reportOf(const std::vector<ReportRow>& rows, const ReportLabels& labels, const QString& printDate);

// The column captions of the detail table, leading blanks included.
const std::array<QString, 6>& detailCaptions();

// The report laid out for pages of `pageSize` (device units of `device`, the page
// footer's room already taken off).
std::unique_ptr<QTextDocument> reportDocument(const Report& report, QPaintDevice* device, const QSizeF& pageSize);

// Lays the report out for the device's pages and paints every page with its footer
// ("第 n 页 共 m 页"). Answers the number of pages, 0 when the device refused painting.
int paintReport(const Report& report, QPagedPaintDevice& device);

// A4 with margins of 15 mm, as every copy of the list is printed and saved.
void setUpReportPage(QPagedPaintDevice& device);

} // namespace tarvex::quoteReport
