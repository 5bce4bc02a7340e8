#pragma once

#include "option_array.h"

#include <QString>

// The names and number forms the windows show: the unit-price display format, the press
// maps between numbers and names, and the display names of the pricing tables.
namespace tarvex::displayNames {

// The unit price as shown: two decimals, three when the first is 0, four when the first
// two are (12.5, 0.35, 0.035, 0.0035), trailing zeros dropped.
QString FormatAmount(float value);

// Press number <-> press name ("2" <-> "对开机"), in the direction of `numberToName`;
// empty when nothing matches. From a number the text is read strictly.
QString PressSizeMap(const QString& value, bool numberToName);
// Colour class number <-> name ("4" <-> "四色机"), as PressSizeMap.
QString ColourClassMap(const QString& value, bool numberToName);

// The name a pricing table goes by, whatever the pricing rules select: both twins of a pair
// and both foil tables share theirs. Empty for an unknown table.
QString TableTitle(const QString& table);
// The display name of a pricing table; empty for an unknown table and for the twin of a
// pair that the unit option does not select.
QString TableDisplayName(const OptionArray& options, const QString& table);
// The table that carries a display name under the loaded pricing rules; empty when none.
QString TableOfDisplayName(const OptionArray& options, const QString& displayName);

} // namespace tarvex::displayNames
