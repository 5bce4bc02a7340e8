#pragma once

#include "pricing/schema_names.h"

#include <QString>

// What the editor's logic knows of the material tables beyond their names: the two paper
// tables, which it treats alike, their columns as it reads them (by position), and the
// wastage it fills in where a row has none.
namespace tarvex::materialTables {

// The columns of A_CLseet_QZ and D_CLseet_QZ.
enum PaperColumn {
    Kind = 1,
    Class = 2,
    Size = 4,
    Grammage = 6,
    PerTonne = 7,
    PerSheet = 8,
    PerSquareMetre = 9,
    PaperWastage = 10
};

// The wastage percentage of a paper, film or foil row whose own is empty.
inline const QString kDefaultWastage = QStringLiteral("1.1");

inline bool isPaperTable(const QString& table)
{
    return table == tableNames::A_CLseet_QZ || table == tableNames::D_CLseet_QZ;
}

} // namespace tarvex::materialTables
