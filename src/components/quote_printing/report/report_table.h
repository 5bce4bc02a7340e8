#pragma once

#include "report_rows.h"

#include <QString>
#include <vector>

// The report database "Pradnel.mdb": an SQLite file that the installation supplies
// in the program folder, holding the report table. Every call opens its own
// connection and closes it before it returns.
namespace tarvex::quoteReport {

// The report database file in `folder`, whether or not the folder ends in a separator.
QString reportDatabaseFile(const QString& folder);

// Makes a new report database with the empty report table (the build lays one out;
// tests make their own). Fails when the file exists.
void createReportDatabase(const QString& path);

// Every row of the report table in table order. Throws OperationError (Database)
// when the file or the table is missing; a missing file is never created.
std::vector<ReportRow> readReportRows(const QString& path);

// Replaces every row of the report table with `rows`, in one transaction: on any
// failure the table keeps what it held.
void replaceReportRows(const QString& path, const std::vector<ReportRow>& rows);

} // namespace tarvex::quoteReport
