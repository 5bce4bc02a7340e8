#pragma once

#include "report_document.h"

#include <QString>

// The printed quotation list saved as a PDF file.
namespace tarvex::quoteReport {

// Writes the report's pages as a PDF and replaces `file` only once every byte of the new
// one has been written; otherwise `file` stays exactly as it was and nothing is left
// beside it. False when it could not be written, with `reason` (when given) set to a
// sentence that says why and what to do.
bool writeReportPdf(const Report& report, const QString& file, QString* reason = nullptr);

} // namespace tarvex::quoteReport
