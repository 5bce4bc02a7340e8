/*
 * Presents a table of text records to Qt views as a read-only grid with a heading row and an empty
 * leading column. setTable() and clear() replace the whole content inside a model reset, and the
 * counts, cell texts and widths are read from that one stored table. Grid positions run one ahead
 * of the stored lists: grid row 1, column 1 is record 0, field 0.
 */
#include "record_grid_model.h"

#include "platform/twips.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSize>

namespace tarvex {

namespace {

constexpr int kDefaultColumnWidth = 1000;

} // namespace

void RecordGridModel::setTable(RecordTable table)
{
    beginResetModel();
    m_table = std::move(table);
    m_empty = false;
    endResetModel();
}

void RecordGridModel::clear()
{
    beginResetModel();
    m_table = {};
    m_empty = true;
    endResetModel();
}

QString RecordGridModel::cellText(int row, int column) const
{
    // The column has no upper check because QStringList::value() gives an empty string past the
    // end, which also covers a record shorter than the field list.
    if (row < 1 || row > recordCount() || column < 1) return QString();
    return m_table.records[static_cast<std::size_t>(row - 1)].value(column - 1);
}

int RecordGridModel::columnWidth(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_table.columnWidths.size())) return kDefaultColumnWidth;
    return m_table.columnWidths[static_cast<std::size_t>(column)];
}

int RecordGridModel::rowCount(const QModelIndex& parent) const
{
    // The 1 is the heading row, so a table set with no records still shows one row, while a
    // cleared model shows none; m_empty tells the two apart. A valid parent gets 0 because cells
    // have no children.
    return parent.isValid() || m_empty ? 0 : recordCount() + 1;
}

int RecordGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || m_empty ? 0 : static_cast<int>(m_table.fields.size()) + 1;
}

QVariant RecordGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const int row = index.row();
    const int column = index.column();
    const bool fixed = row == 0 || column == 0;
    switch (role) {
    case Qt::DisplayRole:
        if (row == 0) return column == 0 ? QString() : m_table.fields.value(column - 1);
        return cellText(row, column);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::BackgroundRole:
        if (fixed) return QGuiApplication::palette().button();
        return {};
    default:
        return {};
    }
}

QVariant RecordGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal) return {};
    // The field names again, for a view that keeps them in sight above the records.
    switch (role) {
    case Qt::SizeHintRole:
        return QSize(twipsToPixels(columnWidth(section)), 0);
    case Qt::DisplayRole:
        return section == 0 ? QString() : m_table.fields.value(section - 1);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

Qt::ItemFlags RecordGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    // The fixed row and column are headings, never a record to pick.
    if (index.row() == 0 || index.column() == 0) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace tarvex
