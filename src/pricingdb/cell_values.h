#pragma once

#include "schema.h"

#include <QString>
#include <QVariant>

// What a cell of a table column may hold, checked as the user types it: a text no longer
// than its column, a number its column's type holds. A text that does not fit is refused
// with a sentence that names the column and its limit, before anything reaches the table,
// so a save never fails on a value the grid took.
namespace tarvex::cellValues {

struct CellValue {
    QVariant value;  // what the table stores; null for an emptied cell
    QString refusal; // why the text cannot go into the column; empty when it can
    bool ok() const { return refusal.isEmpty(); }
};

// Reads a typed text for the column. Numbers are read as a clerk writes a figure
// (num::writtenFigure: digits, one point, grouping commas, blanks around and full-width figures
// allowed; a minus only in a column that takes values below 0; no exponent) and must lie
// within the limits the refusal names: Integer -32768 to 32767, Long -2147483648 to 2147483647
// (both rounded half to even), Single, Double and Currency the whole amounts money holds
// (-922337203685477 to 922337203685477); from 0 up unless the column takes values below 0.
// A Text(n) column takes n characters,
// counted as the table counts them (a character outside the basic plane is one). The
// engine's own numbering column takes nothing. An empty text empties the cell.
CellValue readCell(const FieldSpec& field, const QString& text);

} // namespace tarvex::cellValues
