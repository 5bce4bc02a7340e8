/*
 * Holds one table of the pricing database in memory for the grid, lets cells be edited there and
 * writes the changes back in a single transaction. load() fills the rows through read(), edits go
 * through setCellText() and wait in the rows, and submitAll() stores them and reads the table
 * again. Deletions are written at once. Every row keeps the values it was read with, and an update
 * or delete must still match them in the database, otherwise the whole write is rolled back. The
 * current position counts from 1, while row indexes count from 0.
 */
#include "price_grid_model.h"

#include "platform/errors.h"
#include "platform/numeric.h"
#include "pricingdb/cell_values.h"
#include "pricingdb/database_file.h"
#include "pricingdb/editor_catalogue.h"
#include "pricingdb/schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace tarvex {

PriceGridModel::PriceGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void PriceGridModel::load(const QSqlDatabase& db, const QString& table, const std::optional<Filter>& filter)
{
    // Cleared before the name is checked, so a refused table leaves an empty model and not the
    // previous one.
    clear();
    if (!editorCatalogue::find(table))
        throw OperationError::database(QStringLiteral("“%1”不是定价标准库的数据表。").arg(table));
    m_db = db;
    m_table = table;
    m_filter = filter;
    read();
}

// Edits not yet submitted are lost, since read() replaces all rows, and the position returns to
// the first row.
void PriceGridModel::refresh()
{
    if (m_table.isEmpty()) return;
    read();
}

// The column layout and locks go too, so a caller has to set them again after load(). Whether
// adding is allowed stays as it was.
void PriceGridModel::clear()
{
    beginResetModel();
    m_table.clear();
    m_filter.reset();
    m_fields.clear();
    m_fieldSpecs.clear();
    m_rows.clear();
    m_layout.clear();
    m_locked.clear();
    m_position = 0;
    endResetModel();
    emit positionChanged(m_position);
}

QString PriceGridModel::selectSql() const
{
    // The rowid comes first, ahead of the table's own columns; read() counts on that when it takes
    // column 0 as the row's identity.
    QString sql = QStringLiteral("SELECT rowid, * FROM ") + quotedName(m_table);
    if (m_filter) sql += QStringLiteral(" WHERE ") + quotedName(m_filter->column) + QStringLiteral(" = ?");
    // Only the paper table is shown by its id; the others in the order they were stored.
    sql += m_table == tableNames::A_CLseet_QZ ? QStringLiteral(" order by id") : QStringLiteral(" ORDER BY rowid");
    return sql;
}

// Collects everything into local variables and swaps it in within one model reset, so a view never
// sees half a table. On a refused query the model is emptied and an OperationError thrown.
void PriceGridModel::read()
{
    // Copied because fail and refused call clear(), which empties the member before the message
    // with the table's name is put together.
    const QString table = m_table;
    const std::optional<Filter> filter = m_filter;
    const auto fail = [&](const QString& detail) {
        clear();
        throw OperationError::database(QStringLiteral("无法读取数据表“%1”:%2").arg(table, detail));
    };
    const auto refused = [&](const QSqlError& error) {
        clear();
        throw pricingFile::refused(QStringLiteral("无法读取数据表“%1”").arg(table), error, m_db);
    };
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // SQLite can take a double-quoted name that matches no column as plain text, which would give
    // an empty result in place of an error.
    if (filter) {
        // The filter names a column the program chose; it must be one of the table's.
        QSqlRecord columns = m_db.record(quotedName(table));
        if (columns.isEmpty()) columns = m_db.record(table);
        if (columns.indexOf(filter->column) < 0) fail(QStringLiteral("没有字段“%1”").arg(filter->column));
    }
    if (!query.prepare(selectSql())) refused(query.lastError());
    if (filter) query.addBindValue(filter->value);
    if (!query.exec()) refused(query.lastError());

    std::vector<Row> rows;
    rows.reserve(256);
    const QSqlRecord record = query.record();
    QStringList fields;
    // Starts at 1 to leave out the rowid, so field 0 is the table's first own column.
    for (int i = 1; i < record.count(); ++i)
        fields << record.fieldName(i);
    const int count = static_cast<int>(fields.size());
    while (query.next()) {
        Row row;
        row.rowid = query.value(0).toLongLong();
        row.original.reserve(count);
        for (int i = 1; i <= count; ++i)
            row.original << query.value(i);
        // Both lists start equal. Edits change values alone, and original remains what the WHERE
        // clause of a later write compares with.
        row.values = row.original;
        rows.push_back(std::move(row));
    }
    // What each column may hold, as the template describes it; a column the template does
    // not know takes any text.
    std::vector<const FieldSpec*> specs;
    const TableSpec* tableSpec = findTableSpec(table);
    for (const QString& field : fields) {
        const FieldSpec* found = nullptr;
        if (tableSpec)
            for (const FieldSpec& spec : tableSpec->fields)
                if (spec.name == field) found = &spec;
        specs.push_back(found);
    }
    beginResetModel();
    m_fields = fields;
    m_fieldSpecs = std::move(specs);
    m_rows = std::move(rows);
    // An empty table has position 0, meaning no current row.
    m_position = m_rows.empty() ? 0 : 1;
    endResetModel();
    emit positionChanged(m_position);
}

// A layout may cover fewer columns than the table has; caption() and data() fall back to the field
// name and plain text for the rest.
void PriceGridModel::setColumnLayout(std::vector<columnLayout::ColumnLayout> layout)
{
    m_layout = std::move(layout);
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
    if (!m_rows.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QString PriceGridModel::caption(int column) const
{
    if (column >= 0 && column < static_cast<int>(m_layout.size())) return m_layout[column].caption;
    return m_fields.value(column);
}

// Locks hold against edits made through the view only. setCellText() and setCellTexts() do not
// look at them, so the program itself can still fill a locked column.
void PriceGridModel::setLockedColumns(const std::vector<int>& columns)
{
    m_locked = columns;
}

bool PriceGridModel::isLocked(int column) const
{
    return std::find(m_locked.begin(), m_locked.end(), column) != m_locked.end();
}

// The offered row exists only as one extra in rowCount() and has no entry in m_rows. The flag must
// change between the begin and end calls, or the view's row count would disagree with the model's.
void PriceGridModel::setAllowAdding(bool allow)
{
    if (allow == m_allowAdding) return;
    const int offered = recordCount();
    if (allow) {
        beginInsertRows({}, offered, offered);
        m_allowAdding = true;
        endInsertRows();
    } else {
        beginRemoveRows({}, offered, offered);
        m_allowAdding = false;
        endRemoveRows();
    }
}

bool PriceGridModel::hasPendingChanges() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const Row& row) { return row.changed(); });
}

void PriceGridModel::setPosition(int position)
{
    // With 5 records the range is 0 to 6: 0 is before the first row, and 6 is the place after the
    // last, where the offered row stands if adding is allowed.
    position = std::clamp(position, 0, recordCount() + 1);
    // An unchanged position sends no signal. Code that needs the signal anyway sets m_position to
    // -1 first.
    if (position == m_position) return;
    m_position = position;
    emit positionChanged(m_position);
}

QString PriceGridModel::cellText(int column) const
{
    if (m_position < 1 || m_position > recordCount() || column < 0 || column >= m_fields.size()) return {};
    return m_rows[m_position - 1].values.value(column).toString();
}

// Null has two causes, a column out of range and a column the template does not know, and callers
// treat both as unrestricted.
const FieldSpec* PriceGridModel::fieldSpec(int column) const
{
    return column >= 0 && column < static_cast<int>(m_fieldSpecs.size()) ? m_fieldSpecs[column] : nullptr;
}

cellValues::CellValue PriceGridModel::toStored(int column, const QString& text, const QString& name) const
{
    const FieldSpec* field = fieldSpec(column);
    if (!field) return {text.isEmpty() ? QVariant() : QVariant(text), {}};
    if (name.isEmpty()) return cellValues::readCell(*field, text);
    // The name goes into a copy, because the specification itself is shared.
    FieldSpec named = *field;
    named.name = name;
    return cellValues::readCell(named, text);
}

bool PriceGridModel::setCellText(int column, const QString& text)
{
    // Position 0 becomes row -1, which the overload below refuses.
    return setCellText(m_position - 1, column, text);
}

bool PriceGridModel::setCellText(int row, int column, const QString& text)
{
    if (row < 0 || column < 0 || column >= m_fields.size()) return false;
    const bool offered = row == recordCount();
    if (row > recordCount() || (offered && !m_allowAdding)) return false;
    // Converted before any row is added, so refused text typed into the offered row does not leave
    // an empty record behind.
    const cellValues::CellValue stored = toStored(column, text);
    if (!stored.ok()) {
        emit cellRefused(stored.refusal);
        return false;
    }
    // A cell left as it was (an edit opened and ended by Enter) is no change to keep.
    if (!offered && m_rows[row].values[column] == stored.value) return true;
    if (offered) {
        // Typing into the offered row makes it a row of its own and offers the next.
        beginInsertRows({}, row + 1, row + 1);
        Row fresh;
        for (int i = 0; i < m_fields.size(); ++i)
            fresh.original << QVariant();
        fresh.values = fresh.original;
        m_rows.push_back(std::move(fresh));
        endInsertRows();
    }
    m_rows[row].values[column] = stored.value;
    m_rows[row].edited = true;
    emit dataChanged(index(row, column), index(row, column));
    emit edited();
    return true;
}

// Writes neighbouring cells of the current row, all or none: a first pass checks every text, and
// only then does a second pass store them. The list of names may be shorter than the texts or
// empty; a missing name leaves the field's own.
bool PriceGridModel::setCellTexts(int firstColumn, const QStringList& texts, const QStringList& names)
{
    const int row = m_position - 1;
    if (row < 0 || row > recordCount() || (row == recordCount() && !m_allowAdding) || firstColumn < 0 ||
        firstColumn + texts.size() > m_fields.size())
        return false;
    // A part of the row written would stay pending, for a later save to store.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const cellValues::CellValue stored = toStored(firstColumn + static_cast<int>(i), texts[i], names.value(i));
        if (!stored.ok()) {
            emit cellRefused(stored.refusal);
            return false;
        }
    }
    // On the offered row the first call creates the record, and the later calls find it under the
    // same index.
    for (qsizetype i = 0; i < texts.size(); ++i)
        setCellText(row, firstColumn + static_cast<int>(i), texts[i]);
    return true;
}

QString PriceGridModel::asReadSql() const
{
    // "+" takes the column's affinity off the comparison: the value bound is the value read,
    // storage class and all (an integer, a real, a text, bytes, a null), and compares equal to what
    // is stored only when that is still the same.
    QString sql = QStringLiteral("rowid = ?");
    // IS holds between two nulls, where = would not, so a row with empty cells can still be
    // matched.
    for (const QString& field : m_fields)
        sql += QStringLiteral(" AND +%1 IS ?").arg(quotedName(field));
    return sql;
}

// The order must follow the placeholders of asReadSql(): the rowid, then one value per field. The
// original values are used because the edited ones are not in the database yet.
QVariantList PriceGridModel::asReadValues(const Row& row) const
{
    QVariantList values{row.rowid};
    values << row.original;
    return values;
}

// The indexes must be those of stored rows, as a new row has no rowid to match. It stops at the
// first failure with earlier deletions already made, so it has to run inside writeAtOnce(), which
// rolls them back. The rows in memory are left to the caller.
PriceGridModel::Outcome PriceGridModel::deleteRows(const std::vector<int>& rows, QSqlError& error)
{
    QSqlQuery query(m_db);
    if (!query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2").arg(quotedName(m_table), asReadSql()))) {
        error = query.lastError();
        return Outcome::Refused;
    }
    for (const int row : rows) {
        const QVariantList values = asReadValues(m_rows[row]);
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values[i]);
        if (!query.exec()) {
            error = query.lastError();
            return Outcome::Refused;
        }
        if (query.numRowsAffected() != 1) return Outcome::NotAsRead;
    }
    return Outcome::Done;
}

void PriceGridModel::dropRows(int first, int last)
{
    beginRemoveRows({}, first, last);
    // last is included in the range, while erase stops before its end, hence the + 1.
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
    endRemoveRows();
}

PriceGridModel::CommitResult PriceGridModel::deleteCurrentRow()
{
    if (m_position < 1 || m_position > recordCount()) return {};
    const int row = m_position - 1;
    // A row not yet saved exists in memory alone and needs no statement.
    if (!m_rows[row].isNew()) {
        const CommitResult result = writeAtOnce(QStringLiteral("无法删除数据表“%1”中的这条数据").arg(m_table),
                                                [&](QSqlError& error) { return deleteRows({row}, error); });
        if (!result.ok()) return result;
    }
    // The cursor keeps the number it had: on the row that followed, or past the last. Taken
    // first: the view moves it while the row goes.
    const int position = m_position;
    dropRows(row, row);
    // No position equals -1, so setPosition() signals even when the number is the same. Deleting
    // row 3 of 5 stays at 3, now the former row 4; deleting row 5 leaves position 5, one past the
    // 4 that remain.
    m_position = -1;
    setPosition(position);
    return {};
}

// Stored rows are deleted in one transaction, and unsaved ones are dropped from memory afterwards.
// If the database refuses, nothing is removed from the grid either. Edits pending in the first row
// stay pending.
PriceGridModel::CommitResult PriceGridModel::deleteAllButFirst()
{
    if (recordCount() < 2) return {};
    std::vector<int> stored;
    for (int row = 1; row < recordCount(); ++row)
        if (!m_rows[row].isNew()) stored.push_back(row);
    if (!stored.empty()) {
        const CommitResult result = writeAtOnce(QStringLiteral("无法清空数据表“%1”").arg(m_table),
                                                [&](QSqlError& error) { return deleteRows(stored, error); });
        if (!result.ok()) return result;
    }
    dropRows(1, recordCount() - 1);
    m_position = -1;
    setPosition(1);
    return {};
}

// Writes one statement per changed row and stops at the first that fails. It leaves m_rows
// untouched, so after a rollback the edits are still there to be submitted again.
PriceGridModel::Outcome PriceGridModel::runCommit(QSqlError& error)
{
    const QString table = quotedName(m_table);
    QSqlQuery query(m_db);
    const auto run = [&](const QString& sql, const QVariantList& values) {
        if (!query.prepare(sql)) return false;
        for (const QVariant& value : values)
            query.addBindValue(value);
        return query.exec();
    };
    for (const Row& row : m_rows) {
        if (!row.changed()) continue;
        QStringList columns;
        QVariantList values;
        for (int i = 0; i < m_fields.size(); ++i) {
            // A new row leaves out its null cells, so the table's defaults and automatic numbers
            // apply to them. A stored row sends only the cells that differ from what was read.
            if (row.isNew() ? row.values[i].isNull() : row.values[i] == row.original[i]) continue;
            columns << quotedName(m_fields[i]);
            values << row.values[i];
        }
        QString sql;
        if (row.isNew()) {
            // SQL has no form for an empty column list, so a new row without any value needs
            // DEFAULT VALUES.
            sql = columns.isEmpty()
                      ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                      : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, columns.join(QStringLiteral(", ")),
                                 QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        } else {
            // The join supplies every " = ?" except the last, which the template adds: columns a
            // and b give "SET a = ?, b = ? WHERE". The new values are bound first and the as-read
            // values after them, in the order of the placeholders.
            sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3")
                      .arg(table, columns.join(QStringLiteral(" = ?, ")), asReadSql());
            values << asReadValues(row);
        }
        if (!run(sql, values)) {
            error = query.lastError();
            return Outcome::Refused;
        }
        // The edit belongs to the row as it was read and to no other.
        if (!row.isNew() && query.numRowsAffected() != 1) return Outcome::NotAsRead;
    }
    return Outcome::Done;
}

// Runs the given statements in one transaction and turns every outcome into a CommitResult. The
// file is checked before the transaction starts, and a failure of that check comes back as a
// failed result and not as an exception.
PriceGridModel::CommitResult PriceGridModel::writeAtOnce(const QString& what,
                                                         const std::function<Outcome(QSqlError&)>& statements)
{
    CommitResult result;
    try {
        pricingFile::requireSound(m_db, what);
    } catch (const OperationError& e) {
        result.status = CommitResult::Status::Failed;
        result.error = e.message();
        return result;
    }
    if (!m_db.transaction()) {
        result.status = CommitResult::Status::Failed;
        result.error = pricingFile::refused(what, m_db.lastError(), m_db).message();
        return result;
    }
    QSqlError error;
    const Outcome outcome = statements(error);
    if (outcome == Outcome::NotAsRead) {
        // Another program put other rows where the grid's were: whatever went before in this
        // write may have landed on a row the user never saw.
        m_db.rollback();
        result.status = CommitResult::Status::Failed;
        result.error =
            pricingFile::replaced(what, m_db, QStringLiteral("a row of %1 is no longer as it was read").arg(m_table))
                .message();
        return result;
    }
    // The commit is tried only when all statements succeeded, as the || stops at a refusal.
    if (outcome == Outcome::Refused || !m_db.commit()) {
        // After a failed commit the statements have left no error, so it is taken from the
        // connection.
        if (!error.isValid()) error = m_db.lastError();
        // Told before the rollback, which would replace the engine's account of the failure.
        result.error = pricingFile::refused(what, error, m_db).message();
        m_db.rollback();
        // The engine's text is read only to tell an empty required field from other failures.
        result.status = error.text().contains(QLatin1String("NOT NULL constraint failed"))
                            ? CommitResult::Status::RequiredMissing
                            : CommitResult::Status::Failed;
        return result;
    }
    pricingFile::noteOwnWrite(m_db);
    return result;
}

// A failed write returns before the reload, which keeps the edits pending. The reload itself can
// throw, and by then the changes are already committed.
PriceGridModel::CommitResult PriceGridModel::submitAll()
{
    if (!hasPendingChanges()) return {};
    const CommitResult result = writeAtOnce(QStringLiteral("无法保存数据表“%1”的更改").arg(m_table),
                                            [this](QSqlError& error) { return runCommit(error); });
    if (!result.ok()) return result;
    // Read back what was written, so new rows carry the numbers the table gave them.
    const int position = m_position;
    read();
    // read() went to the first row, so the former number is set again. It is a number and not a
    // row: if the saved id changes the order, another row may stand there.
    setPosition(position);
    return result;
}

int PriceGridModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    if (parent.isValid()) return 0;
    return recordCount() + (m_allowAdding ? 1 : 0);
}

int PriceGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_fields.size());
}

QVariant PriceGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    // The offered new row reads as a row of empty cells.
    static const QVariant kNothing;
    // Both branches are existing const objects, so the reference binds without copying the value.
    const QVariant& value = index.row() < recordCount() ? m_rows[index.row()].values.at(index.column()) : kNothing;
    const int column = index.column();
    const bool laidOut = column < static_cast<int>(m_layout.size());
    switch (role) {
    case Qt::DisplayRole:
        return laidOut ? columnLayout::formatCell(value, m_layout[column].format) : value.toString();
    case Qt::EditRole:
        // A stored figure is offered in the form a cell takes: 100000, never "1e+05".
        if (value.typeId() == QMetaType::Double) return num::exactText(value.toDouble());
        return value.toString();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue((laidOut ? m_layout[column].alignment : Qt::AlignHCenter) | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool PriceGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The view's edits enter here, so this is where locks are enforced. The text then takes the
    // same path as the program's own edits, including the check against the field.
    if (!index.isValid() || role != Qt::EditRole || isLocked(index.column())) return false;
    return setCellText(index.row(), index.column(), value.toString());
}

Qt::ItemFlags PriceGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The engine numbers the rows of an auto-numbered column; nobody types into it.
    const FieldSpec* field = fieldSpec(index.column());
    // A column without a specification cannot be known as auto-numbered and stays editable unless
    // locked.
    if (!isLocked(index.column()) && !(field && field->autoIncrement())) flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant PriceGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return caption(section);
    // The offered new row is marked like the old grid marked it.
    return section == recordCount() ? QStringLiteral("*") : QString::number(section + 1);
}

} // namespace tarvex
