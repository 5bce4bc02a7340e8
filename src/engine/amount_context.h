#pragma once

#include "cost_rows.h"

#include <QString>
#include <QtGlobal>

// The rules the rows of a single product share beyond those of every row.
namespace tarvex::productCost {

using costRows::AmountContext;
using costRows::AmountResult;
using costRows::chargeWithMinimum;
using costRows::priceOrMissing;

// Name of the printing sheet ("正对开", "大16开"...): from the paper size and the division in
// standard mode, from the press size and the typed sheet in fixed-sheet mode ("定张").
QString printingSheetName(const ProductJob& job);

// Printing sheets per paper sheet: `SheetKai`, or in fixed-sheet mode the division that the
// press size makes of the typed sheet.
qint16 printingSheetDivision(const ProductJob& job);

// True in fixed-sheet mode.
bool isFixedSheetMode(const ProductJob& job);

} // namespace tarvex::productCost
