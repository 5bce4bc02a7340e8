#pragma once

#include "platform/errors.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

// A cell of a price table as the lookups read it.
namespace tarvex::priceCell {

// The figure a cell holds: nothing when it is empty (null, or blanks only). A figure of the
// price tables is a price, a charge, a rate or a count, none of which can be below 0, so a
// cell that holds no usable figure ends the calculation before anything is priced from it: a
// text that is not a number, a number below 0 or one that is not finite (-0 is 0). The
// OperationError (kind Conversion) names the table, the row by its key values (`keys`; none
// for a table whose first row is the price list), the column and the cell as it reads.
std::optional<double> figureOf(const QVariant& cell, const QString& table, const QVariantList& keys,
                               const QString& column);

// The sentence of that refusal for a cell reading `cellText` that is no number, or that is a
// number below 0 when `belowZero`.
OperationError unusable(const QString& table, const QVariantList& keys, const QString& column, const QString& cellText,
                        bool belowZero);

} // namespace tarvex::priceCell
