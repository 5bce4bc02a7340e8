/*
 * Lists the standard piece sizes of a division, names presses and works out the films a part needs
 * per copy. The lists and names come from constant tables and fixed limits, and no state is kept
 * between calls. SheetsPerCopy gets the area of a piece from pieceArea, measures it against a 16开
 * page and rounds in several steps, whose order decides the figure.
 */
#include "book_geometry.h"

#include "platform/errors.h"
#include "platform/numeric.h"
#include "quote_form.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace tarvex::bookGeometry {

namespace {

using Size = std::pair<int, int>;

// The pieces of one division, as cut from each series; the two figures stand as the trade
// writes them, not always the smaller first.
struct TrimSizes {
    // The key ListTrimSizes searches by.
    qint16 kai;
    std::initializer_list<Size> standard; // 正度
    std::initializer_list<Size> large;    // 大度
};

// Has one row for each number in kKaiNumbers, though in ascending order. A division added there
// without a row here would be offered but list no sizes.
const TrimSizes kTrimSizes[] = {
    {6, {{393, 364}}, {{444, 398}}},
    {8, {{273, 393}}, {{298, 444}}},
    {10, {{218, 393}, {228, 331}}, {{238, 444}, {257, 375}}},
    {12, {{262, 273}, {182, 393}, {196, 364}}, {{296, 298}, {199, 444}, {222, 398}}},
    {14, {{218, 273}}, {{238, 298}}},
    {16, {{196, 273}}, {{222, 298}}},
    {18, {{182, 262}}, {{199, 296}}},
    {20, {{196, 218}, {157, 273}}, {{222, 238}, {177, 298}}},
    {22, {{182, 211}, {156, 237}, {175, 218}}, {{199, 238}, {170, 274}, {206, 238}}},
    {24, {{182, 196}, {136, 262}, {131, 273}, {175, 196}}, {{199, 222}, {149, 296}, {148, 298}, {187, 222}}},
    {28, {{156, 196}, {112, 273}}, {{170, 222}, {127, 298}}},
    {30, {{157, 182}, {131, 218}}, {{177, 199}, {148, 238}}},
    {32, {{136, 196}}, {{149, 222}}},
    {34, {{136, 182}}, {{149, 199}}},
    {36, {{131, 182}, {121, 196}, {116, 196}}, {{148, 199}, {132, 222}, {125, 222}}},
    {40, {{136, 157}, {109, 196}}, {{149, 177}, {119, 222}}},
    {42, {{112, 182}, {131, 156}}, {{127, 199}, {148, 170}}},
    {44, {{106, 181}}, {{119, 199}}},
    {48, {{131, 136}, {98, 182}, {91, 196}}, {{148, 149}, {111, 199}, {99, 222}}},
    {50, {{109, 157}, {78, 218}}, {{119, 177}, {88, 238}}},
    {54, {{121, 131}, {87, 182}}, {{132, 148}, {98, 199}}},
    {56, {{112, 136}, {98, 156}}, {{127, 149}, {111, 170}}},
    {60, {{109, 131}, {78, 182}, {91, 157}}, {{119, 148}, {88, 199}, {99, 177}}},
    {64, {{98, 136}}, {{111, 149}}},
    {66, {{99, 131}, {71, 182}}, {{108, 148}, {80, 199}}},
    {70, {{109, 112}, {78, 156}}, {{119, 127}, {88, 170}}},
    {72, {{98, 121}, {87, 136}, {91, 131}}, {{111, 132}, {98, 149}, {99, 148}}},
};

// The area of one piece of a sheet, square metres.
double pieceArea(const QString& sizeOrSeries, qint16 kai)
{
    // A 正度 piece is rounded to 3 places, 0.859 / 16 to 0.054, while a 大度 piece keeps its full
    // quotient, 1.061 / 16 = 0.0663125.
    if (sizeOrSeries == QStringLiteral("正度")) return num::roundHalfEven(num::divide(0.859, kai), 3);
    if (sizeOrSeries == QStringLiteral("大度")) return num::divide(1.061, kai);
    const qsizetype star = sizeOrSeries.indexOf(QLatin1Char('*'));
    // Text that is neither a series nor a "W*H" size has no area, which SheetsPerCopy then raises
    // to its minimum of 1.
    if (star < 0) return 0.0;
    const double width = num::strictNumber(sizeOrSeries.left(star));
    const double height = num::strictNumber(sizeOrSeries.mid(star + 1));
    // A typed size is already one piece, so `kai` plays no part: 210*285 mm is 0.05985 m2, rounded
    // to 0.060.
    return num::roundHalfEven(width * height / 1000000.0, 3);
}

} // namespace

void FillKaiCombo(FormControl& combo)
{
    // Emptying first keeps a second call from listing the numbers twice.
    combo.clearItems();
    for (qint16 kai : kKaiNumbers)
        combo.addItem(QString::number(kai));
    combo.setText(QStringLiteral("16"));
}

QStringList ListTrimSizes(qint16 kai)
{
    QStringList entries;
    const auto add = [&entries](const QString& series, const Size& size) {
        entries << QStringLiteral("%1: %2 * %3").arg(series).arg(size.first).arg(size.second);
    };
    for (const TrimSizes& t : kTrimSizes) {
        if (t.kai != kai) continue;
        for (const Size& s : t.standard)
            add(QStringLiteral("正度"), s);
        for (const Size& s : t.large)
            add(QStringLiteral("大度"), s);
    }
    return entries;
}

QString PressSizeChar(qint16 code)
{
    switch (code) {
    case 1:
        return QStringLiteral("全");
    case 2:
        return QStringLiteral("对");
    case 4:
        return QStringLiteral("四");
    case 8:
        return QStringLiteral("八");
    default:
        return {};
    }
}

QString PressName(qint16 division)
{
    // Without this guard 0 and negative divisions would pass the test for 3 and below and be named
    // "对开机".
    if (division <= 0) return {};
    if (division == 1) return QStringLiteral("全开机");
    if (division <= 3) return QStringLiteral("对开机");
    if (division <= 7) return QStringLiteral("四开机");
    return QStringLiteral("八开机");
}

// Dividing by 4 makes one 16开 page in four colours on one side count as 1. A 210*285 sheet in four
// colours on both sides gives 0.060 / 0.054 / 4 * 2 * 4 = 2.22, rounded to 2.2, which stands.
float SheetsPerCopy(const QString& sizeOrSeries, qint16 kai, float count, qint16 pages, bool singleSided)
{
    // A 16开 page of a 正度 sheet, 0.859404 / 16 to 3 places.
    const double page = num::roundHalfEven(0.859404 / 16.0, 3);
    const double sides = singleSided ? 1.0 : 2.0;
    const float films =
        num::toSingle(pieceArea(sizeOrSeries, kai) / page / 4.0 * sides * num::shownDecimal(count) * pages);
    double r = num::roundHalfEven(num::shownDecimal(films), 1);
    // Even a count or area of 0 is given one film.
    if (r < 1.0) r = 1.0;
    // From a half up a film is counted whole; below that its tenth stands.
    const double tenths = num::roundHalfEven((r - std::floor(r)) * 10.0, 0);
    if (tenths >= 5.0) r = num::roundHalfEven(r, 0);
    return num::toSingle(r);
}

} // namespace tarvex::bookGeometry
