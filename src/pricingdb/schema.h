#pragma once

#include "pricing/schema_names.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <vector>

// The pricing database's creation template: every table with its number, display
// name, category and columns in order, named by the constants of schema_names.h.
// Several readers address columns by position, so the order here is part of the file
// format.
namespace tarvex {

enum class FieldType { Long, Integer, Single, Double, Currency, Text, Date, Boolean, Memo };

// One column as the template describes it. The text form is five fields joined by
// "|": name, type name, flag, size ("Null" for non-text types) and default (always
// "Null", read and never applied).
struct FieldSpec {
    QString name;
    FieldType type = FieldType::Text;
    // 0 nothing, 1 auto-increment, 2 required, 3 empty text accepted, 4 and 5 plain
    // attribute values that have no effect here.
    int flag = 0;
    // Maximum length in characters for Text; 0 for the other types.
    int size = 0;
    // A number column that takes values below 0. None of the template's does: each holds a
    // price, a quantity, a weight, a rate or a factor.
    bool takesNegative = false;

    bool autoIncrement() const { return flag == 1; }
    bool required() const { return flag == 2; }
    // Text and Memo columns refuse the empty text unless the flag allows it, as the
    // Jet engine does for columns made without AllowZeroLength.
    bool allowZeroLength() const { return flag == 3; }
    bool isTextual() const { return type == FieldType::Text || type == FieldType::Memo; }

    QString typeName() const;
    // "报价日期|Text|2|12|Null"
    QString specText() const;
    // Reads the text form; throws OperationError (Input) when a part is missing, the
    // type name is unknown, the flag is not a 16-bit number or a Text size is unusable.
    static FieldSpec parse(const QString& text);
};

struct TableSpec {
    QString name;
    QString displayName;
    QString category; // category name, "材料类" ... "设置"
    std::vector<FieldSpec> fields;
    int categoryIndex = 0; // 0 to 5
    int number = 0;        // order number in the editor's records; 0 for the report table
    // The columns the price lookups match its rows on, in the order they match; empty for a
    // table they read by its first row or not at all. The template indexes them, so that a
    // lookup finds its row at once however many rows the table holds.
    QStringList lookupKey;

    QStringList fieldNames() const;
    QStringList specTexts() const;
};

// The 32 tables of the template, in table order (numbers 1 to 31, then the report table).
const std::vector<TableSpec>& pricingSchema();
// Exact, case-sensitive match on the table name; nullptr for any other name.
const TableSpec* findTableSpec(const QString& name);
// The table of that number in the editor's fixed numbering (1 to 31); empty for any
// other number. The editor records the tables it has saved by these numbers.
QString TableNameByIndex(qint16 index);
// The inverse: the number of a table of that exact name (case included), 0 for any other.
qint16 TableIndexByName(const QString& name);
// "材料类", "板材类", "印刷类", "后加工", "印前制作", "设置"
QStringList tableCategories();

// The login record: four text columns, read and written by position.
const std::vector<FieldSpec>& passTableFields();

// A table or column name quoted for SQL, whatever characters it holds.
QString quotedName(const QString& name);
// The column as SQLite declares it, with the required, empty-text, length and type
// rules that the Jet column would enforce.
QString columnDefinition(const FieldSpec& field);
QString createTableSql(const QString& tableName, const std::vector<FieldSpec>& fields);

// Creates the table on an open connection, with the index of its lookup key; throws
// OperationError (Database) when the engine refuses it (the table exists, a duplicate
// column, no columns).
void createTableFromSpec(QSqlDatabase& db, const TableSpec& spec);
void createTable(QSqlDatabase& db, const QString& tableName, const std::vector<FieldSpec>& fields);

// The index of a template table's lookup key: "<table>_lookup", its columns compared without
// regard to letter case as the lookups compare them.
QString lookupIndexName(const QString& tableName);
QString createLookupIndexSql(const QString& tableName, const QStringList& key);
// Makes the lookup index of a template table made with `fields`, unless it exists; nothing
// for a table without a key or made without one of its columns. Throws OperationError
// (Database) when the engine refuses it.
void createLookupIndex(QSqlDatabase& db, const QString& tableName, const std::vector<FieldSpec>& fields);

} // namespace tarvex
