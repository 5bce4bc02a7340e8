/*
 * Keeps the rows of the quotation list in a one-table SQLite file and reads them back in the order
 * they were inserted. Reading and replacing both walk a row by column index and take their column
 * list from the same names, so a position means the same column in a row, in the SELECT and in the
 * INSERT. The file has to be created first, since the other two calls open only an existing one. A
 * column that was never written is stored as NULL and comes back unset.
 */
#include "report_table.h"

#include "platform/program_folder.h"
#include "pricingdb/database_file.h"
#include "pricingdb/schema.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace tarvex::quoteReport {

namespace {

QString quotedColumns()
{
    QStringList quoted;
    for (const QString& name : reportColumnNames())
        quoted << quotedName(name);
    return quoted.join(QStringLiteral(", "));
}

QString tableName()
{
    return quotedName(tableNames::B_RepTable_QZ);
}

} // namespace

QString reportDatabaseFile(const QString& folder)
{
    return joinPath(folder, QStringLiteral("Pradnel.mdb"));
}

void createReportDatabase(const QString& path)
{
    // The check has to come before openOrCreate, after which a file is there in either case.
    if (QFileInfo::exists(path)) throw OperationError::database(QStringLiteral("数据库文件“%1”已经存在。").arg(path));
    // Plain text columns without length limits: a long amount or remark must never
    // keep a quotation from printing.
    QStringList columns;
    for (const QString& name : reportColumnNames())
        columns << quotedName(name) + QStringLiteral(" TEXT");
    auto connection = SqlConnection::openOrCreate(path);
    QSqlDatabase db = connection->database();
    pricingFile::exec(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(tableName(), columns.join(QStringLiteral(", "))),
                      {}, QStringLiteral("无法创建报表数据表"));
}

std::vector<ReportRow> readReportRows(const QString& path)
{
    auto connection = SqlConnection::openExisting(path);
    QSqlQuery query(connection->database());
    // The rows are read once from first to last, so the query need not cache those already passed.
    query.setForwardOnly(true);
    // SQLite numbers the rows of such a table itself as they are inserted. Without the ORDER BY,
    // SQL promises no order and the printed lines could change places.
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(quotedColumns(), tableName())))
        throw pricingFile::refused(QStringLiteral("无法读取报表数据表"), query.lastError(), path);
    std::vector<ReportRow> rows;
    while (query.next()) {
        ReportRow& row = rows.emplace_back();
        for (int column = 0; column < kColumnCount; ++column) {
            const QVariant value = query.value(column);
            if (!value.isNull()) row[column] = value.toString();
        }
    }
    return rows;
}

void replaceReportRows(const QString& path, const std::vector<ReportRow>& rows)
{
    auto connection = SqlConnection::openExisting(path);
    QSqlDatabase db = connection->database();
    SqlTransaction transaction(db);
    const QString what = QStringLiteral("无法写入报表数据表");
    // Once the table is empty, SQLite numbers its rows from 1 again, so the order of the inserts
    // below is the order in which they are read later.
    pricingFile::exec(db, QStringLiteral("DELETE FROM %1").arg(tableName()), {}, what);

    QSqlQuery insert(db);
    const QString marks = QStringList(kColumnCount, QStringLiteral("?")).join(QStringLiteral(", "));
    if (!insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tableName(), quotedColumns(), marks)))
        throw pricingFile::refused(what, insert.lastError(), path);
    // The statement is prepared once and run for each row. Every pass binds all the columns, the
    // unset ones too, so no value of the previous row can carry over.
    for (const ReportRow& row : rows) {
        for (int column = 0; column < kColumnCount; ++column) {
            const std::optional<QString>& value = row[column];
            // A written column holds a text, the empty one included; only an unwritten one is null.
            insert.bindValue(column, value ? QVariant(value->isNull() ? QStringLiteral("") : *value) : QVariant());
        }
        if (!insert.exec()) throw pricingFile::refused(what, insert.lastError(), path);
    }
    transaction.commit();
}

} // namespace tarvex::quoteReport
