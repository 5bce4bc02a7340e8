/*
 * Turns one database cell into a figure, or into an error that says where the bad cell stands.
 * figureOf() reads numeric and text cells differently, then puts both through the same range
 * tests; unusable() only builds the error, and figureOf() throws it.
 */
#include "price_cell.h"

#include "platform/numeric.h"
#include "platform/quoted_text.h"
#include "pricing/price_lookups.h"
#include "schema.h"

#include <QStringList>
#include <cmath>

namespace tarvex::priceCell {

OperationError unusable(const QString& table, const QVariantList& keys, const QString& column, const QString& cellText,
                        bool belowZero)
{
    const TableSpec* spec = findTableSpec(table);
    const QString where = spec ? QStringLiteral("“%1”表(%2)").arg(spec->displayName, table) : table;
    QStringList keyTexts;
    for (const QVariant& k : keys)
        keyTexts << quotedText(k.toString());
    const QString row = keyTexts.isEmpty() ? QStringLiteral("第一行")
                                           : QStringLiteral("“%1”一行").arg(keyTexts.join(QStringLiteral("、")));
    // One arg() call fills all three places, so a "%2" inside a key is not taken for a
    // placeholder.
    return impossiblePrice(QStringLiteral("%1中%2的“%3”").arg(where, row, column), quotedText(cellText), belowZero);
}

std::optional<double> figureOf(const QVariant& cell, const QString& table, const QVariantList& keys,
                               const QString& column)
{
    if (cell.isNull()) return std::nullopt;
    double value = 0.0;
    if (cell.typeId() != QMetaType::QString && cell.typeId() != QMetaType::QByteArray) {
        value = cell.toDouble();
    } else {
        const QString text = cell.toString();
        if (text.trimmed().isEmpty()) return std::nullopt;
        // A number too large for a double reads as no number.
        if (!num::isNumeric(text)) throw unusable(table, keys, column, text, false);
        value = num::strictNumber(text);
    }
    // Another program may have written a REAL the editor would refuse: infinity, or below 0.
    if (!std::isfinite(value)) throw unusable(table, keys, column, cell.toString(), false);
    // NaN compares false here, so the finite test must come first.
    if (value < 0.0) throw unusable(table, keys, column, cell.toString(), true);
    // -0.0 passes the test above but equals 0.0, so it leaves without its sign.
    return value == 0.0 ? 0.0 : value;
}

} // namespace tarvex::priceCell
