/*
 * Checks whether a book format can be cut from a standard full sheet and which press sheets suit
 * it. CheckBookSize tiles the sheet with the format, upright or turned, turns the columns and rows
 * into flags, and compares these with the sheet chosen for the inner pages. It also fills the list
 * of feasible sheets that CheckCoverPress later searches, so it has to run first. Both return true
 * when the job must stop and false when it may go on.
 */
#include "book_size_checks.h"

#include "platform/errors.h"
#include "platform/numeric.h"

namespace tarvex::bookGeometry {

namespace {

const QString kTitle = QStringLiteral("提示");
const QString kTryOther = QStringLiteral("印可能不支持,也可能有方向,请把横竖尺寸对换一下试试, 或者使用 ");

struct SheetName {
    PressSheet sheet;
    const char16_t* name;
    qint16 code; // press sheets cut from one full sheet
};

// The order of the entries matters: feasible lists are built in it, and the long-edge half comes
// last although it shares code 2 with the ordinary half. CheckCoverPress relies on that.
const SheetName kSheetNames[] = {
    {PressSheet::Full, u"全开", 1},
    {PressSheet::Half, u"对开", 2},
    {PressSheet::Third, u"三开", 3},
    {PressSheet::Quarter, u"四开", 4},
    {PressSheet::Sixth, u"六开", 6},
    {PressSheet::Eighth, u"八开", 8},
    {PressSheet::LongEdgeHalf, u"长边对开", 2},
};

QString nameOf(PressSheet sheet)
{
    for (const SheetName& s : kSheetNames)
        if (s.sheet == sheet) return QString::fromUtf16(s.name);
    return {};
}

// Always returns true, the "stop" answer, so that a check can show its message and end in one
// statement.
bool refuse(PromptService& prompts, const QString& text)
{
    prompts.show({.title = kTitle, .text = text, .icon = PromptIcon::Critical});
    return true;
}

QString number(qint32 n)
{
    return QString::number(n);
}

// How the pieces lie on the full sheet when they fill it exactly.
enum class Layout { None, Straight, Rotated };

// Derives the press sheets from the grid, with columns along the sheet's long side. An odd number
// of columns allows none. A 4 by 4 grid gives full, half and quarter; an eighth also needs columns
// divisible by 8.
void straightFlags(PressSheetFlags& f, qint32 columns, qint32 rows, qint16 innerSheetKai)
{
    if (columns % 2 != 0) return;
    f[PressSheet::Full] = true;
    if (columns % 6 == 0) {
        f[PressSheet::Third] = true;
        if (rows % 2 == 0) f[PressSheet::Sixth] = true;
    }
    if (columns % 4 == 0) {
        f[PressSheet::Half] = true;
        if (rows % 2 == 0) {
            f[PressSheet::Quarter] = true;
            if (columns % 8 == 0) f[PressSheet::Eighth] = true;
        }
    }
    // Reached in effect with 2, 10 or 14 columns and so on, where neither the ordinary half nor a
    // third is set. It is offered only when the inner pages ask for a half sheet.
    if (columns % 4 == 2 && columns % 6 != 0 && rows % 2 == 0 && innerSheetKai == 2) f[PressSheet::LongEdgeHalf] = true;
}

// The same for turned pieces, where columns count the book's height along the sheet's long side.
// Here the rows must be even. A 4 by 4 grid gives full, half, quarter and eighth, one more than
// upright.
void rotatedFlags(PressSheetFlags& f, qint32 columns, qint32 rows, qint16 innerSheetKai)
{
    if (rows % 2 != 0) return;
    f[PressSheet::Full] = true;
    // Odd columns rule out the ordinary half, so only thirds, sixths or the long-edge half remain:
    // 3 columns by 4 rows give full, third and sixth.
    if (columns % 2 != 0) {
        if (columns % 3 == 0) {
            f[PressSheet::Third] = true;
            if (rows % 4 == 0) f[PressSheet::Sixth] = true;
        } else if (rows % 4 == 0 && innerSheetKai == 2) {
            f[PressSheet::LongEdgeHalf] = true;
        }
        return;
    }
    f[PressSheet::Half] = true;
    if (columns % 3 == 0) {
        f[PressSheet::Third] = true;
        if (rows % 4 == 0) f[PressSheet::Sixth] = true;
    }
    if (rows % 4 == 0) {
        f[PressSheet::Quarter] = true;
        if (columns % 4 == 0) f[PressSheet::Eighth] = true;
    }
}

// The refusal of a size that no press sheet takes.
bool refuseSize(PromptService& prompts, qint16 kai, float width, float height)
{
    const QString size = num::plainText(width) + QLatin1Char('x') + num::plainText(height);
    // The cases differ only in wording; every one of them refuses.
    switch (kai) {
    case 8:
    case 12:
    case 16:
    case 24:
    case 32:
    case 48:
    case 64:
        return refuse(prompts, QStringLiteral("不支持 ") + number(kai) + QStringLiteral(" 开 (毛开)尺寸为 ") + size +
                                   QStringLiteral(" 的画册规格印刷开幅,请把画册的横竖尺寸对换一下试试.    "));
    default:
        return refuse(prompts,
                      QStringLiteral("抱歉!居然找不到一个符合 ") + number(kai) + QStringLiteral(" 开 (毛开)尺寸为 ") +
                          size +
                          QStringLiteral(" 画册规格的印刷开幅,请把画册的横竖尺寸对换一下,或者换一个画册开幅试试.    "));
    }
}

} // namespace

// Replaces the caller's list and returns the same names joined by commas, or an empty text when no
// flag is set.
QString FeasibleSizeList(QStringList& feasibleSizes, const PressSheetFlags& flags, qint16& count)
{
    feasibleSizes.clear();
    count = 0;
    QStringList names;
    for (const SheetName& s : kSheetNames)
        if (flags[s.sheet]) names << QString::fromUtf16(s.name);
    if (names.isEmpty()) return {};
    // A count of 1 signals that the long-edge half is the only choice besides the full sheet;
    // otherwise the count stays 0 and says nothing about the list's length.
    if (flags[PressSheet::LongEdgeHalf] && names.size() == 2) count = 1;
    feasibleSizes = names;
    return names.join(QLatin1Char(','));
}

bool CheckBookSize(QStringList& feasibleSizes, PromptService& prompts, qint16 kai, const QString& series, float width,
                   float height, qint16 innerSheetKai)
{
    // An unknown series leaves the sheet at 0 by 0, on which no piece fits.
    qint32 sheetWidth = 0;
    qint32 sheetHeight = 0;
    if (series == QStringLiteral("正度")) {
        sheetWidth = 1092;
        sheetHeight = 787;
    } else if (series == QStringLiteral("大度")) {
        sheetWidth = 1194;
        sheetHeight = 889;
    }
    const qint32 w = num::toInt32(num::shownDecimal(width));
    const qint32 h = num::toInt32(num::shownDecimal(height));

    Layout layout = Layout::None;
    bool irregularWarning = false;
    qint32 columns = num::intDivide(sheetWidth, w);
    qint32 rows = num::intDivide(sheetHeight, h);
    // Upright is tried first, and the turned layout only if the upright count misses `kai`. A
    // piece of 273 x 196 on a 1092 x 787 sheet gives 4 x 4 = 16; one of 196 x 273 gives 5 x 2 = 10
    // and is then tried turned.
    if (columns * rows == kai) {
        // A strip of 10 mm or more on either side makes the format irregular: 270 x 190 also gives
        // 16 pieces, but leaves 12 mm and 27 mm. The layout then stays None and no regular flags
        // are set.
        if (sheetHeight % h >= 10 || sheetWidth % w >= 10)
            irregularWarning = true;
        else
            layout = Layout::Straight;
    } else {
        columns = num::intDivide(sheetWidth, h);
        rows = num::intDivide(sheetHeight, w);
        if (columns * rows == kai) {
            if (sheetWidth % h >= 10 || sheetHeight % w >= 10)
                irregularWarning = true;
            else
                layout = Layout::Rotated;
        }
    }

    PressSheetFlags flags;
    if (layout == Layout::Straight) straightFlags(flags, columns, rows, innerSheetKai);
    if (layout == Layout::Rotated) rotatedFlags(flags, columns, rows, innerSheetKai);
    // Formats without a regular grid can only gain the full sheet; no smaller press sheet is
    // derived for them.
    if (layout == Layout::None) CheckOddKai(kai, w, h, sheetWidth, sheetHeight, flags[PressSheet::Full]);

    if (irregularWarning) {
        const QString question = QStringLiteral("同样是 ") + number(kai) +
                                 QStringLiteral("开,建议选择另一种画册规格,这种规格可能是异型开幅,继续吗?     ");
        // Answering "No" stops the job before the feasible list is rebuilt.
        if (!prompts.askYesNo({.title = kTitle, .text = question})) return true;
    }

    qint16 count = 0;
    const QString list = FeasibleSizeList(feasibleSizes, flags, count);
    if (list.isEmpty()) return refuseSize(prompts, kai, width, height);

    const QString tail = list + QStringLiteral("     ");
    switch (innerSheetKai) {
    case 1:
        if (!flags[PressSheet::Full]) return refuseSize(prompts, kai, width, height);
        return false;
    case 2:
        if (flags[PressSheet::Half]) return false;
        // Only the long-edge half is available, so the user decides: "Yes" goes on, "No" stops.
        if (count == 1) {
            const QString question =
                number(kai) + QStringLiteral(" 开画册不能用常规对开,而只能长边对开,如可以的话,请点击[是],否则采用全开,"
                                             "或者退出把横竖尺寸对换一下试试    ");
            return !prompts.askYesNo({.title = kTitle, .text = question});
        }
        return refuse(prompts, number(kai) + QStringLiteral(" 开画册对开") + kTryOther + tail);
    case 3:
    case 4:
    case 6:
    case 8: {
        const PressSheet sheet = innerSheetKai == 3   ? PressSheet::Third
                                 : innerSheetKai == 4 ? PressSheet::Quarter
                                 : innerSheetKai == 6 ? PressSheet::Sixth
                                                      : PressSheet::Eighth;
        if (flags[sheet]) return false;
        return refuse(prompts, number(kai) + QStringLiteral(" 开画册") + nameOf(sheet) + kTryOther + tail);
    }
    default:
        return refuse(prompts, number(kai) + QStringLiteral(" 开画册 ") + number(innerSheetKai) +
                                   QStringLiteral(" 开") + kTryOther + tail);
    }
}

// Needs the list filled by CheckBookSize for the same book. An empty list is refused at once, as
// there is no other sheet to suggest.
bool CheckCoverPress(const QStringList& feasibleSizes, PromptService& prompts, qint16 coverSheetKai, qint16 kai)
{
    const QString head =
        QStringLiteral("抱歉! ") + number(kai) + QStringLiteral(" 开封面不支持 ") + number(coverSheetKai);
    if (feasibleSizes.isEmpty()) return refuse(prompts, head + QStringLiteral(" 开印刷!    "));

    bool longEdgePassed = false;
    for (const QString& name : feasibleSizes) {
        for (const SheetName& s : kSheetNames) {
            if (name != QString::fromUtf16(s.name)) continue;
            if (s.sheet == PressSheet::LongEdgeHalf) longEdgePassed = true;
            if (s.code != coverSheetKai) continue;
            // The long-edge half comes last in the list, so a match found before it is accepted
            // without asking. A cover on a half sheet gets the question only when the ordinary
            // half is not in the list.
            if (!longEdgePassed) return false;
            return !prompts.askYesNo({.title = kTitle, .text = QStringLiteral("该对开是长边对开,能用吗?    ")});
        }
    }
    return refuse(prompts, head + QStringLiteral(" 开印刷,但可用") + feasibleSizes.join(QStringLiteral(";  ")) +
                               QStringLiteral("    "));
}

// Tests mixed layouts, with some pieces upright and some turned, for a few values of `kai`. It
// only ever sets `full` to true; when nothing fits, or `kai` has no case, the caller's value
// stays.
void CheckOddKai(qint16 kai, qint32 width, qint32 height, qint32 sheetWidth, qint32 sheetHeight, bool& full)
{
    // Wide enough for any size a float can give, so that no difference below overflows.
    const qint64 F = sheetWidth;
    const qint64 G = sheetHeight;
    const qint64 w = width;
    const qint64 h = height;
    // Throws on a zero piece. Where the pieces already placed exceed the sheet, the leftover is
    // negative and the quotient is 0 or less, so the layout fails by itself.
    const auto div = [](qint64 a, qint64 b) {
        if (b == 0) throw OperationError::divisionByZero();
        return a / b;
    };
    // A remainder "below 0.2 of the piece": the strip left over is too narrow to matter.
    const auto nearlyFills = [](qint64 sheet, qint64 piece) { return double(sheet % piece) < 0.2 * double(piece); };

    bool fits = false;
    switch (kai) {
    case 10:
        // Two widths and one height must fit the short side: with 210 x 297 on 787, 787 - 420 =
        // 367 still holds one 297.
        fits = div(G - 2 * w, h) >= 1;
        break;
    case 14:
        if (div(F, h) == 5 && nearlyFills(F, h))
            fits = div(G - 2 * w, h) >= 1;
        else if (div(G, h) == 5 && nearlyFills(G, h))
            fits = div(F - 2 * w, h) >= 1;
        break;
    case 22:
        // The first branch whose test matches decides alone; if its layout then fails, the later
        // ones are not tried.
        if (div(F, w) == 6 && nearlyFills(F, w))
            fits = div(G - 2 * h, w) >= 2;
        else if (div(F, h) == 5 && nearlyFills(F, h))
            fits = div(G - 2 * h, w) >= 2;
        else if (div(F, h) == 7)
            fits = div(G - 2 * w, h) >= 2;
        break;
    case 24:
        // Four pieces must fit the short side both ways round. With 190 x 160 on 1092 x 787, four
        // widths leave 332 on the long side, enough for two heights.
        if (div(G, h) == 4 && div(G, w) == 4) fits = div(F - 4 * w, h) >= 2 || div(F - 4 * h, w) >= 2;
        break;
    case 34:
        fits = div(F, w) == 6 && div(G - 2 * w, h) >= 3;
        break;
    case 36:
        // When both directions give four, either layout will do; otherwise only the layout for the
        // direction that does is tested.
        if (div(G, h) == 4 && div(G, w) == 4)
            fits = div(F - 6 * w, h) >= 2 || div(F - 6 * h, w) >= 2;
        else if (div(G, h) == 4)
            fits = div(F - 6 * w, h) >= 2;
        else if (div(G, w) == 4)
            fits = div(F - 6 * h, w) >= 2;
        break;
    case 44:
        if (div(F, h) == 6)
            fits = div(G - 2 * h, w) >= 4;
        else if (div(F, w) == 6)
            fits = div(G - 2 * w, h) == 4;
        break;
    default:
        break;
    }
    if (fits) full = true;
}

} // namespace tarvex::bookGeometry
