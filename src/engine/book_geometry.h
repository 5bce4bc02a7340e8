#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

namespace tarvex {
class FormControl;
}

// The book sizes the program offers and the naming of press sheets: division numbers (开)
// with the standard piece sizes cut from a 正度 (1092*787) or 大度 (1194*889) full sheet, and
// the films a part of a book needs per copy.
namespace tarvex::bookGeometry {

// The 27 division numbers, in the order they are offered; 16 is the default.
inline constexpr std::array<qint16, 27> kKaiNumbers{6,  8,  16, 32, 64, 12, 24, 48, 10, 14, 18, 20, 22, 28,
                                                    30, 34, 36, 40, 42, 44, 50, 54, 56, 60, 66, 70, 72};

// Empties the combo, offers the division numbers in their order and shows "16".
void FillKaiCombo(FormControl& combo);

// The standard piece sizes of a division, 正度 entries first: "正度: 196 * 273". Empty for a
// number that is not offered.
QStringList ListTrimSizes(qint16 kai);

// "全", "对", "四" or "八" for the press codes 1, 2, 4, 8; empty for any other code.
QString PressSizeChar(qint16 code);
// The press that takes a sheet of `division`: "全开机" (1), "对开机" (2-3), "四开机" (4-7),
// "八开机" (8 and more); empty for 0 and below.
QString PressName(qint16 division);

// Films (in P, the unit of a 16开 page of a 正度 sheet) per copy for `count` sheets of `pages`
// colours: the sheet is a series name ("正度", "大度", divided by `kai`) or a size "W*H" in mm.
// Both sides count unless `singleSided`. At least 1; from a half up the figure is rounded to a
// whole number. A size whose parts are not numbers, or a division of 0 for a series, throws
// OperationError.
float SheetsPerCopy(const QString& sizeOrSeries, qint16 kai, float count, qint16 pages, bool singleSided);

} // namespace tarvex::bookGeometry
