/*
 * Builds a SELECT from quoted names, runs it with bound values and turns the rows into texts for
 * lists and grids. Both readers go through run and check the query's last error again after their
 * loop, because next() returns false for a failure as well as for the end of the rows. A failure
 * leaves as an OperationError, so the caller gets no half-read result. Grid values are worded by
 * cellText, while kinds keep their stored text.
 */
#include "price_records.h"

#include "platform/errors.h"
#include "platform/numeric.h"
#include "pricingdb/database_file.h"
#include "pricingdb/schema.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace tarvex::priceRecords {

namespace {

OperationError unreadable(const QString& table, const QSqlQuery& query, const QSqlDatabase& db)
{
    return pricingFile::refused(QStringLiteral("无法读取定价标准库的数据表 %1").arg(table), query.lastError(), db);
}

void run(QSqlQuery& query, const QSqlDatabase& db, const QString& sql, const QVariantList& values, const QString& table)
{
    // Must be set before the query runs; the readers only step forward through the rows, once.
    query.setForwardOnly(true);
    if (!query.prepare(sql)) throw unreadable(table, query, db);
    // Binding is by position, so the values must stand in the order of the "?" marks in the SQL.
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) throw unreadable(table, query, db);
}

} // namespace

RecordTable readRecords(const QSqlDatabase& db, const RecordQuery& request, std::vector<int> columnWidths)
{
    QStringList columns;
    for (const Field& field : request.fields)
        columns << quotedName(field.column);
    const bool matching = !request.matchColumn.isEmpty();
    // The match column is selected last, so its index equals the number of fields: with three
    // fields it is column 3, which the record loop, ending at 2, does not copy.
    if (matching) columns << quotedName(request.matchColumn);
    QString sql =
        QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), quotedName(request.table));
    if (!request.condition.isEmpty()) sql += QStringLiteral(" WHERE ") + request.condition;
    sql += QStringLiteral(" ORDER BY rowid");

    QSqlQuery query(db);
    run(query, db, sql, request.values, request.table);
    RecordTable table;
    for (const Field& field : request.fields)
        table.fields << (field.header.isEmpty() ? field.column : field.header);
    table.columnWidths = std::move(columnWidths);
    const int count = static_cast<int>(request.fields.size());
    while (query.next()) {
        // A null here reads as empty text, so it matches only an empty matchText.
        if (matching && query.value(count).toString().compare(request.matchText, Qt::CaseInsensitive) != 0) continue;
        QStringList record;
        for (int i = 0; i < count; ++i)
            record << cellText(query.value(i), request.fields[static_cast<std::size_t>(i)].pattern);
        table.records.push_back(record);
    }
    if (query.lastError().isValid()) throw unreadable(request.table, query, db);
    return table;
}

QStringList readKinds(const QSqlDatabase& db, const QString& table, const QString& column)
{
    QSqlQuery query(db);
    run(query, db, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(quotedName(column), quotedName(table)), {},
        table);
    QStringList kinds;
    QSet<QString> seen;
    while (query.next()) {
        const QVariant value = query.value(0);
        if (value.isNull()) continue;
        const QString kind = value.toString();
        // Trimming serves the blank test only. The stored text is what is compared and returned,
        // so "A" and "A " count as two kinds.
        if (kind.trimmed().isEmpty() || seen.contains(kind)) continue;
        seen.insert(kind);
        kinds << kind;
    }
    if (query.lastError().isValid()) throw unreadable(table, query, db);
    return kinds;
}

QString cellText(const QVariant& value, const QString& pattern)
{
    if (value.isNull()) return QString();
    const QMetaType::Type type = static_cast<QMetaType::Type>(value.typeId());
    const bool number = type == QMetaType::Double || type == QMetaType::Float || type == QMetaType::Int ||
                        type == QMetaType::LongLong || type == QMetaType::UInt || type == QMetaType::ULongLong;
    // Without a pattern only a double goes through plainText; integers and texts take Qt's own
    // conversion.
    if (pattern.isEmpty())
        return number && type == QMetaType::Double ? num::plainText(value.toDouble()) : value.toString();
    if (number) return num::formatPattern(value.toDouble(), pattern);
    const QString text = value.toString();
    // Text that reads as a number gets the pattern too; other text passes unchanged.
    return num::isNumeric(text) ? num::formatPattern(num::strictNumber(text), pattern) : text;
}

} // namespace tarvex::priceRecords
