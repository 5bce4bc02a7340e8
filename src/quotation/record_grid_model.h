#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace tarvex {

// What a record grid shows: the field names, the records as the texts the grid shows, and
// the width of every grid column in twips, the empty header column 0 first.
struct RecordTable {
    QStringList fields;
    std::vector<QStringList> records;
    std::vector<int> columnWidths;
};

// Records as the window's grids show them: row 0 holds the field names and column 0 is an
// empty header column, both fixed; every cell is centred and read-only. The horizontal
// header gives the field names too, and each column's width in pixels as its size hint.
class RecordGridModel final : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void setTable(RecordTable table);
    // No rows and no columns.
    void clear();
    int recordCount() const { return static_cast<int>(m_table.records.size()); }
    // The text of a cell as the grid counts rows and columns; empty outside the records.
    QString cellText(int row, int column) const;
    // Twips; a column without a width of its own is 1000 twips wide.
    int columnWidth(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    RecordTable m_table;
    bool m_empty = true;
};

} // namespace tarvex
