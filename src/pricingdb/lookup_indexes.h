#pragma once

#include <QSqlDatabase>

namespace tarvex {

// Gives a library made before the template indexed the lookup keys the indexes it lacks, in one
// transaction. A library that cannot be written (read-only, held by another program) is left
// as it is and says nothing: its lookups find the same rows, only reading further for them.
void addMissingLookupIndexes(QSqlDatabase& db) noexcept;

} // namespace tarvex
