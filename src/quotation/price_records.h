#pragma once

#include "record_grid_model.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

// Reading what the window's lists and record grids show from the pricing database: the
// kinds of a material and the records of a table, as texts, in the order the table holds
// them. Every value reaches the database as a bound parameter.
namespace tarvex::priceRecords {

// One field of a record query: its column, the name the grid heads it with (the column's
// own when empty) and the number pattern its values are shown with (as stored when empty).
struct Field {
    QString column;
    QString header = {};
    QString pattern = {};
};

struct RecordQuery {
    QString table;
    std::vector<Field> fields;
    // What follows WHERE, with "?" for each of `values`; empty for every record.
    QString condition = {};
    QVariantList values = {};
    // When set, only the records whose `matchColumn` equals `matchText` with letter case
    // ignored; every other character, "%" and "_" included, stands for itself.
    QString matchColumn = {};
    QString matchText = {};
};

// Throws OperationError (Database) naming the table when it cannot be read.
RecordTable readRecords(const QSqlDatabase& db, const RecordQuery& query, std::vector<int> columnWidths);

// The values of the column as stored, each once, in order of first appearance; values
// that are null or blank are left out. Throws OperationError naming the table.
QStringList readKinds(const QSqlDatabase& db, const QString& table, const QString& column);

// A stored value as a grid cell shows it: null as nothing, a number by `pattern` when one
// is given, anything else as stored.
QString cellText(const QVariant& value, const QString& pattern);

} // namespace tarvex::priceRecords
