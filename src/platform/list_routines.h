#pragma once

#include <QString>
#include <QStringList>

namespace tarvex::listRoutines {

// Keeps each text once, in the order of its first appearance (exact comparison).
void DedupeCollection(QStringList& list);

enum class SortOrder { Ascending, Descending };

// Sorts by the numeric field `fieldIndex` (from 0) of each text split at `separator`;
// equal keys keep their order.
// A field that is not a 16-bit number ends the operation with an OperationError; a list
// of fewer than two items is left alone without reading its keys.
void SortKeyedCollection(QStringList& list, qint16 fieldIndex, SortOrder order, const QString& separator);

} // namespace tarvex::listRoutines
