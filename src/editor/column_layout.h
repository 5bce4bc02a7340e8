#pragma once

#include "platform/twips.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <Qt>
#include <vector>

// How the editor's grid shows the columns of a price table: caption, width, alignment
// and the number format of money columns. The caption of a required column starts with
// "* " (after any centring blanks); the row check reads that mark.
namespace tarvex::columnLayout {

inline constexpr int kTwipsPerUnit = 95;
inline const QString kMoneyFormat = QStringLiteral("########0.00");
inline const QString kFineMoneyFormat = QStringLiteral("########0.0000");

// "[$]width[*]" of a column of a table: "$" a money column, "*" a required one;
// empty when the table or the caption has no entry.
QString ColumnSpec(const QString& table, const QString& caption);

struct ColumnLayout {
    QString field;   // the column's field name
    QString caption; // as shown, with its centring blanks and "* " mark
    int widthTwips = 0;
    bool money = false;
    bool required = false;
    Qt::Alignment alignment = Qt::AlignHCenter;
    QString format; // "" or one of the two money formats

    int widthPixels() const { return widthTwips / kTwipsPerPixel; }
};

// The layout of every column of the table, in field order. A field without an entry
// is 95 × max(8, 2 × characters) twips wide, centred and not required.
std::vector<ColumnLayout> LayoutGridColumns(const QString& table, const QStringList& fields);

// A cell's text under a money format ("" keeps the value's own text): at least one
// integer digit, the format's decimals, no grouping. An empty or non-numeric value
// shows as it is.
QString formatCell(const QVariant& value, const QString& format);

// The name a required-column message gives: the caption after its leading blanks and
// the "*", with the blank that follows the mark; empty when the caption is not marked.
QString requiredName(const QString& caption);

} // namespace tarvex::columnLayout
