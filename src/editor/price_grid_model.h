#pragma once

#include "column_layout.h"
#include "pricingdb/cell_values.h"

#include <QAbstractTableModel>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace tarvex {

struct FieldSpec;

// The rows of one price table for the editor's grid. Edits stay in memory until
// submitAll() writes them in one transaction; a refused write rolls back and leaves
// every edit pending. Every update and deletion addresses its row by its rowid and by
// every value the grid read from it, and must change exactly that row: a row that another
// program has changed, removed or put another row in place of (a library copied over the
// open file) refuses the whole write as a library moved or replaced. The table is named
// only from the catalogue and every value is bound, so nothing the user types becomes SQL
// text.
//
// The cursor is 1-based like the old data control's: 1 to recordCount() are rows,
// recordCount() + 1 is "past the last row" (the offered new row while adding is
// allowed), 0 "before the first".
class PriceGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    struct Filter {
        QString column; // a column of the table, named by the program
        QVariant value;
    };

    struct CommitResult {
        enum class Status { Ok, RequiredMissing, Failed };
        Status status = Status::Ok;
        QString error; // what the user is told: what failed, why and what to do
        bool ok() const { return status == Status::Ok; }
    };

    explicit PriceGridModel(QObject* parent = nullptr);

    // Reads the table's rows, in id order for A_CLseet_QZ and in stored order for the
    // others; drops pending edits. Throws OperationError (Database) for a name outside
    // the catalogue, an unknown filter column or a failed read; the model is then empty.
    void load(const QSqlDatabase& db, const QString& table, const std::optional<Filter>& filter = std::nullopt);
    // Reads the same table again, dropping every pending edit; the cursor goes to the first row.
    void refresh();
    void clear();

    QString table() const { return m_table; }
    QStringList fields() const { return m_fields; }
    int columnOf(const QString& field) const { return static_cast<int>(m_fields.indexOf(field)); }

    void setColumnLayout(std::vector<columnLayout::ColumnLayout> layout);
    const std::vector<columnLayout::ColumnLayout>& columnLayout() const { return m_layout; }
    // The displayed caption of a column (the field name before a layout is set).
    QString caption(int column) const;
    void setLockedColumns(const std::vector<int>& columns);
    bool isLocked(int column) const;

    // Offers an empty row after the last; typing into it makes it a new row.
    void setAllowAdding(bool allow);
    bool allowAdding() const { return m_allowAdding; }

    int recordCount() const { return static_cast<int>(m_rows.size()); }
    bool hasPendingChanges() const;
    // The statement the rows are read with (the filter value is bound, never written in).
    QString selectSql() const;

    int position() const { return m_position; }
    void setPosition(int position);
    bool pastLast() const { return m_position > recordCount(); }
    void moveFirst() { setPosition(1); }
    void moveLast() { setPosition(recordCount()); }
    void moveNext() { setPosition(m_position + 1); }
    void movePrevious() { setPosition(m_position - 1); }

    // The text of a column of the current row; empty past the last row or for a null.
    QString cellText(int column) const;
    // Writes a text into the current row (or the offered new row); false, with cellRefused,
    // when it is not a value the column can hold (a text too long, a word or a negative in a
    // number column, a number beyond its type): the cell keeps what it held.
    bool setCellText(int column, const QString& text);
    bool setCellText(int row, int column, const QString& text);
    // Writes texts into the current row's columns from `firstColumn` on, all or none: every
    // text is checked first, and the first one refused is told (cellRefused) with no cell written.
    // `names`, when given, are what the refusal calls the columns: the captions of the boxes the
    // texts were typed in, which the user sees where the grid and its headers are hidden.
    bool setCellTexts(int firstColumn, const QStringList& texts, const QStringList& names = {});
    // Deletes the current row from the table at once and from the grid; the other rows'
    // pending edits stay pending, neither written nor dropped. On failure (the row no longer
    // as read among them) nothing changes.
    // The cursor must stand on a row; it then keeps its number: on the row that followed, or
    // past the last.
    CommitResult deleteCurrentRow();
    // Deletes every row but the first from the table in one transaction, all or none, and
    // then from the grid; the first row's pending edits stay pending. On failure nothing
    // changes. The cursor goes to the first row.
    CommitResult deleteAllButFirst();

    // Writes every pending change in one transaction. On failure nothing is written and
    // every edit stays pending; RequiredMissing when a required column was left empty,
    // Failed with the library's "moved or replaced" sentence when a row to update is no
    // longer as the grid read it.
    CommitResult submitAll();

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  signals:
    void positionChanged(int position);
    // A cell of the grid was changed by the user or the program.
    void edited();
    // A text was not written: the sentence names the column and what it takes.
    void cellRefused(const QString& sentence);

  private:
    struct Row {
        qint64 rowid = 0; // 0 for a row not yet in the table
        QVariantList original;
        QVariantList values;
        bool edited = false; // a cell was written since the last read
        bool isNew() const { return rowid == 0; }
        bool changed() const { return isNew() || (edited && values != original); }
    };

    // What a run of statements met: all done, refused by the engine (the error set), or a
    // row that is no longer as the grid read it.
    enum class Outcome { Done, Refused, NotAsRead };

    void read();
    // `name`, when not empty, is what a refusal calls the column.
    cellValues::CellValue toStored(int column, const QString& text, const QString& name = {}) const;
    const FieldSpec* fieldSpec(int column) const;

    // The condition that finds a stored row only as the grid read it, and its values in order.
    QString asReadSql() const;
    QVariantList asReadValues(const Row& row) const;
    Outcome runCommit(QSqlError& error);
    // Deletes the rows at these places (0-based) of the grid.
    Outcome deleteRows(const std::vector<int>& rows, QSqlError& error);
    // Runs `statements` in one transaction once the file is known to be sound, and commits
    // them; on any failure rolls everything back and says why, naming `what`.
    CommitResult writeAtOnce(const QString& what, const std::function<Outcome(QSqlError&)>& statements);
    // Takes rows first to last (0-based) out of the grid, nothing else.
    void dropRows(int first, int last);

    QSqlDatabase m_db;
    QString m_table;
    std::optional<Filter> m_filter;
    QStringList m_fields;
    std::vector<const FieldSpec*> m_fieldSpecs; // nullptr for a column the template lacks
    std::vector<Row> m_rows;
    std::vector<columnLayout::ColumnLayout> m_layout;
    std::vector<int> m_locked;
    bool m_allowAdding = false;
    int m_position = 0;
};

} // namespace tarvex
