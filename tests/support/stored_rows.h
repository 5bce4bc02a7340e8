#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace tarvex::testing {

// Every row of a table as stored, in rowid order, each row's cells as texts joined by "|".
// A table that cannot be read gives one line saying why, which matches no rows.
inline QStringList storedRows(const QSqlDatabase& db, const QString& table)
{
    QSqlQuery query(db);
    QString quoted = table;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    if (!query.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(quoted)))
        return {QStringLiteral("<unreadable: %1>").arg(query.lastError().text())};
    QStringList rows;
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < query.record().count(); ++i)
            cells << query.value(i).toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace tarvex::testing
