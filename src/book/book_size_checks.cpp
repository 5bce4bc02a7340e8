/*
 * Decides whether a book size can be cut from a full sheet and which press sheets can print it.
 * CheckBookSize and CheckSupportedSizes both get the full sheet from FullSheetOf, count columns
 * and rows with LayOutPieces, derive the press sheets from the divisibility of those counts and
 * fall back on MixedLayoutFills for an irregular size. CheckBookSize then tests the chosen inner
 * sheet and leaves the names of the fitting sheets in a list. CheckCoverPress reads that list, so
 * it has to run after the size check.
 */
#include "book_size_checks.h"

#include "platform/errors.h"
#include "platform/numeric.h"
#include "platform/prompt_service.h"

namespace tarvex::bookGeometry {

namespace {

// The middle of a refusal: the caller puts the division and sheet in front and the list of usable
// sheets behind.
const QString kTryOther = QStringLiteral("印可能不支持,也可能有方向,请把横竖尺寸对换一下试试, 或者使用 ");

struct SheetName {
    PressSheet sheet;
    const char16_t* name;
    qint16 code; // press sheets cut from one full sheet
};

// The order here becomes the order of the names in the feasible list. The long-edge half sheet
// must stay behind the ordinary one, since both have code 2 and CheckCoverPress takes the first
// match.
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

// Returns true, the answer for "stop", so that a check can show its refusal and return in one
// statement.
bool refuse(PromptService& prompts, const QString& text)
{
    prompts.show({.title = kNoticeTitle, .text = text, .icon = PromptIcon::Critical});
    return true;
}

QString number(qint32 n)
{
    return QString::number(n);
}

// How the pieces lie on the full sheet when they fill it exactly.
enum class Layout { None, Straight, Rotated };

// For upright pieces, whose widths run along the long side. A press sheet qualifies when its share
// of the long side still holds an even number of columns and any cut across the short side divides
// the rows evenly. 4 columns by 4 rows give the full, half and quarter sheets.
void straightFlags(PressSheetFlags& f, qint32 columns, qint32 rows, qint16 innerSheetKai)
{
    if (columns % 2 != 0) return;
    f[PressSheet::Full] = true;
    // A third of the long side has an even number of columns only if the total divides by 6; a
    // sixth also halves the rows.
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
    // With 2, 10 or 14 columns, half the long side would hold an odd number, so the sheet can only
    // be halved along its long edge, which needs even rows. The flag is raised only when the inner
    // pages are to use a half sheet.
    if (columns % 4 == 2 && columns % 6 != 0 && rows % 2 == 0 && innerSheetKai == 2) f[PressSheet::LongEdgeHalf] = true;
}

// For turned pieces the widths run along the short side, so the even count is now asked of the
// rows. Cuts across the long side just have to divide the columns, while a cut that halves the
// rows needs a multiple of 4 to leave an even number. 8 columns by 4 rows give the full, half,
// quarter and eighth sheets.
void rotatedFlags(PressSheetFlags& f, qint32 columns, qint32 rows, qint16 innerSheetKai)
{
    if (rows % 2 != 0) return;
    f[PressSheet::Full] = true;
    if (columns % 2 != 0) {
        if (columns % 3 == 0) {
            f[PressSheet::Third] = true;
            if (rows % 4 == 0) f[PressSheet::Sixth] = true;
        } else if (rows % 4 == 0 && innerSheetKai == 2) {
            // An odd column count rules out the ordinary half sheet; halving the rows instead
            // gives the long-edge one.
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
    // Both branches refuse alike and differ only in wording: the listed divisions are told to swap
    // width and height, the others may also try another division.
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

QString FeasibleSizeList(QStringList& feasibleSizes, const PressSheetFlags& flags, qint16& count)
{
    feasibleSizes.clear();
    count = 0;
    QStringList names;
    for (const SheetName& s : kSheetNames)
        if (flags[s.sheet]) names << QString::fromUtf16(s.name);
    if (names.isEmpty()) return {};
    // The rules above set the long-edge half sheet only beside the full sheet, so two names mean
    // that no ordinary half, third or smaller sheet fits.
    if (flags[PressSheet::LongEdgeHalf] && names.size() == 2) count = 1;
    feasibleSizes = names;
    return names.join(QLatin1Char(','));
}

bool CheckBookSize(QStringList& feasibleSizes, PromptService& prompts, qint16 kai, const QString& series, float width,
                   float height, qint16 innerSheetKai)
{
    const FullSheet sheet = FullSheetOf(series);
    const qint32 sheetWidth = sheet.longSide;
    const qint32 sheetHeight = sheet.shortSide;
    const qint32 w = num::toInt32(num::shownDecimal(width));
    const qint32 h = num::toInt32(num::shownDecimal(height));

    const SheetLayout fit = LayOutPieces(kai, sheet, w, h);
    const bool irregularWarning = fit.wideWaste;
    const qint32 columns = fit.columns;
    const qint32 rows = fit.rows;
    Layout layout = Layout::None;
    // A size whose count matches but which wastes 10 mm or more is treated as no layout. It can
    // then gain the full sheet only, through the mixed layouts.
    if (fit.isRegular()) layout = fit.matched == PieceOrientation::Upright ? Layout::Straight : Layout::Rotated;

    PressSheetFlags flags;
    if (layout == Layout::Straight) straightFlags(flags, columns, rows, innerSheetKai);
    if (layout == Layout::Rotated) rotatedFlags(flags, columns, rows, innerSheetKai);
    if (layout == Layout::None) CheckOddKai(kai, w, h, sheetWidth, sheetHeight, flags[PressSheet::Full]);

    if (irregularWarning) {
        const QString question = QStringLiteral("同样是 ") + number(kai) +
                                 QStringLiteral("开,建议选择另一种画册规格,这种规格可能是异型开幅,继续吗?     ");
        // A No returns before the feasible list is rewritten, so the list still holds what it held
        // on entry.
        if (!prompts.askYesNo({.title = kNoticeTitle, .text = question})) return true;
    }

    qint16 count = 0;
    const QString list = FeasibleSizeList(feasibleSizes, flags, count);
    // An unknown series ends here as well: its 0 × 0 sheet holds no pieces. Past this point the
    // full sheet is set, because the flag rules set it before any other.
    if (list.isEmpty()) return refuseSize(prompts, kai, width, height);

    const QString tail = list + QStringLiteral("     ");
    switch (innerSheetKai) {
    case 1:
        if (!flags[PressSheet::Full]) return refuseSize(prompts, kai, width, height);
        return false;
    case 2:
        if (flags[PressSheet::Half]) return false;
        // Only the full and the long-edge half sheet fit. Yes lets the calculation go on, and No
        // stops it, hence the negation.
        if (count == 1) {
            const QString question =
                number(kai) + QStringLiteral(" 开画册不能用常规对开,而只能长边对开,如可以的话,请点击[是],否则采用全开,"
                                             "或者退出把横竖尺寸对换一下试试    ");
            return !prompts.askYesNo({.title = kNoticeTitle, .text = question});
        }
        return refuse(prompts, number(kai) + QStringLiteral(" 开画册对开") + kTryOther + tail);
    case 3:
    case 4:
    case 6:
    case 8: {
        // This name hides the full sheet declared above within the block.
        const PressSheet sheet = innerSheetKai == 3   ? PressSheet::Third
                                 : innerSheetKai == 4 ? PressSheet::Quarter
                                 : innerSheetKai == 6 ? PressSheet::Sixth
                                                      : PressSheet::Eighth;
        if (flags[sheet]) return false;
        return refuse(prompts, number(kai) + QStringLiteral(" 开画册") + nameOf(sheet) + kTryOther + tail);
    }
    // Any other inner division is refused, whatever sheets the list holds.
    default:
        return refuse(prompts, number(kai) + QStringLiteral(" 开画册 ") + number(innerSheetKai) +
                                   QStringLiteral(" 开") + kTryOther + tail);
    }
}

bool CheckCoverPress(const QStringList& feasibleSizes, PromptService& prompts, qint16 coverSheetKai, qint16 kai)
{
    const QString head =
        QStringLiteral("抱歉! ") + number(kai) + QStringLiteral(" 开封面不支持 ") + number(coverSheetKai);
    if (feasibleSizes.isEmpty()) return refuse(prompts, head + QStringLiteral(" 开印刷!    "));

    // Set before the code is compared, so that the long-edge entry itself already counts. For a
    // list of 全开 and 长边对开 with cover division 2, the first name does not match and the second
    // leads to the question; with division 1 the first name passes at once.
    bool longEdgePassed = false;
    for (const QString& name : feasibleSizes) {
        for (const SheetName& s : kSheetNames) {
            if (name != QString::fromUtf16(s.name)) continue;
            if (s.sheet == PressSheet::LongEdgeHalf) longEdgePassed = true;
            if (s.code != coverSheetKai) continue;
            if (!longEdgePassed) return false;
            return !prompts.askYesNo({.title = kNoticeTitle, .text = QStringLiteral("该对开是长边对开,能用吗?    ")});
        }
    }
    return refuse(prompts, head + QStringLiteral(" 开印刷,但可用") + feasibleSizes.join(QStringLiteral(";  ")) +
                               QStringLiteral("    "));
}

// Only ever raises the flag; when no mixed layout fits, the caller's value stays as it was.
void CheckOddKai(qint16 kai, qint32 width, qint32 height, qint32 sheetWidth, qint32 sheetHeight, bool& full)
{
    if (MixedLayoutFills(kai, FullSheet{sheetWidth, sheetHeight}, width, height)) full = true;
}

FullSheet FullSheetOf(const QString& series)
{
    if (series == QStringLiteral("正度")) return {1092, 787};
    if (series == QStringLiteral("大度")) return {1194, 889};
    return {};
}

SheetLayout LayOutPieces(qint16 kai, const FullSheet& sheet, qint32 w, qint32 h)
{
    const qint32 L = sheet.longSide;
    const qint32 S = sheet.shortSide;
    SheetLayout fit;
    qint32 columns = num::intDivide(L, w);
    qint32 rows = num::intDivide(S, h);
    // The first way whose count matches wins, even with wide waste; the turned way is then not
    // tried. On 1092 × 787 mm, 32 pieces of 195 × 136 give 5 × 5 upright, which fails, then 8 × 4
    // turned, leaving 4 and 7 mm: regular. At 195 × 135 the long side leaves 12 mm, so the waste
    // is wide.
    if (columns * rows == kai) {
        fit.matched = PieceOrientation::Upright;
        fit.wideWaste = S % h >= 10 || L % w >= 10;
    } else {
        columns = num::intDivide(L, h);
        rows = num::intDivide(S, w);
        // Leaves columns and rows at 0 and the waste flag off, so a caller can tell this case from
        // a matching count with wide waste.
        if (columns * rows != kai) return fit;
        fit.matched = PieceOrientation::Turned;
        fit.wideWaste = L % h >= 10 || S % w >= 10;
    }
    fit.columns = columns;
    fit.rows = rows;
    return fit;
}

// Each case tests one or more ways of laying most pieces in one direction and the rest in the
// strip that remains. A strip that comes out negative, because the pieces are too large, gives a
// quotient of 0 or less and fails the comparison.
bool MixedLayoutFills(qint16 kai, const FullSheet& sheet, double width, double height)
{
    // Whole millimetres held wide, so that no strip below overflows for any size a caller
    // could round to 32 bits.
    const auto whole = [](double value) { return static_cast<qint64>(num::roundHalfEven(value)); };
    const qint64 L = sheet.longSide;
    const qint64 S = sheet.shortSide;
    const double W = width;
    const double H = height;
    const qint64 w = whole(W);
    const qint64 h = whole(H);
    // a \ b, each side a whole number first.
    const auto div = [&](double a, qint64 b) {
        if (b == 0) throw OperationError::divisionByZero();
        return whole(a) / b;
    };
    // The strip left over along a side is below a fifth of the piece, too narrow to matter.
    const auto nearlyFills = [](qint64 side, qint64 piece, double pieceAsGiven) {
        // Every use stands behind a div by the same piece, which throws for 0 before the remainder
        // is taken here.
        return double(side % piece) < 0.2 * pieceAsGiven;
    };

    switch (kai) {
    case 10:
        return div(S - 2 * W, h) >= 1;
    case 14:
        // The first alternative whose quotient matches alone decides.
        if (div(L, h) == 5 && nearlyFills(L, h, H)) return div(S - 2 * W, h) >= 1;
        // Also reached when 5 heights fit the long side but leave too wide a rest. For the first
        // way, a 270 × 215 piece on 1092 × 787 leaves 17 mm, under the allowed 43, and the strip
        // 787 − 540 = 247 holds one height, so 14 pieces fit.
        if (div(S, h) == 5 && nearlyFills(S, h, H)) return div(L - 2 * W, h) >= 1;
        return false;
    case 22:
        if (div(L, w) == 6 && nearlyFills(L, w, W)) return div(S - 2 * H, w) >= 2;
        if (div(L, h) == 5 && nearlyFills(L, h, H)) return div(S - 2 * H, w) >= 2;
        // Seven heights are accepted without the tolerance test of the two ways before.
        if (div(L, h) == 7) return div(S - 2 * W, h) >= 2;
        return false;
    case 24:
        // Four pieces must fit the short side in both directions. A 170 × 190 piece on 1092 × 787
        // does so, and 1092 − 680 = 412 holds two heights: 4 × 4 pieces plus 2 × 4 turned ones
        // make 24.
        return div(S, h) == 4 && div(S, w) == 4 && (div(L - 4 * W, h) >= 2 || div(L - 4 * H, w) >= 2);
    case 34:
        return div(L, w) == 6 && div(S - 2 * W, h) >= 3;
    case 36:
        // Unlike 24, each way asks for four pieces along the short side in its own direction only.
        return (div(S, h) == 4 && div(L - 6 * W, h) >= 2) || (div(S, w) == 4 && div(L - 6 * H, w) >= 2);
    case 44:
        // Six heights along the long side settle the answer; the second way is tried only for
        // another quotient, and there the strip must hold exactly four.
        if (div(L, h) == 6) return div(S - 2 * H, w) >= 4;
        return div(L, w) == 6 && div(S - 2 * W, h) == 4;
    default:
        return false;
    }
}

bool CheckOddKaiSizes(qint16 kai, const FullSheet& sheet, double width, double height)
{
    return MixedLayoutFills(kai, sheet, width, height);
}

PressSheetFlags CheckSupportedSizes(PromptService& prompts, qint16 kai, const QString& series, double width,
                                    double height)
{
    const FullSheet sheet = FullSheetOf(series);
    const qint32 w = num::toInt32(width);
    const qint32 h = num::toInt32(height);
    PressSheetFlags f;
    const auto ask = [&](const QString& text) { return prompts.askYesNo({.title = kNoticeTitle, .text = text}); };
    // The sizes window has no box for the long-edge half sheet, so a Yes sets the ordinary half
    // flag instead. False means the user declined and the caller should return what it has.
    const auto longEdgeHalf = [&] {
        if (!ask(QStringLiteral("只能长方向对开,可用吗?   "))) return false;
        f[PressSheet::Half] = true;
        return true;
    };

    const SheetLayout fit = LayOutPieces(kai, sheet, w, h);
    // Remembers a Yes to the waste question. Such a size also counts as irregular below, and the
    // user would otherwise be asked twice.
    bool asked = false;
    if (fit.wideWaste) {
        const QString blanks =
            fit.matched == PieceOrientation::Upright ? QStringLiteral("    ") : QStringLiteral("     ");
        if (!ask(QStringLiteral("同样是 ") + number(kai) +
                 QStringLiteral("开,建议选择另一种规格,这种规格是异型开幅,继续吗?") + blanks))
            return f;
        asked = true;
    }
    const qint32 cols = fit.columns;
    const qint32 rows = fit.rows;

    if (!fit.isRegular()) {
        if (!asked && !ask(QStringLiteral("该尺寸不符合 ") + number(kai) +
                           QStringLiteral(" 开标准特征,可能是异型开幅,继续吗?    ")))
            return f;
        // Passes the sizes as given, not the rounded ones, because the tolerance and the strips
        // are worked out from them.
        if (CheckOddKaiSizes(kai, sheet, width, height)) f[PressSheet::Full] = true;
        return f;
    }

    // The same divisibility rules as straightFlags, except that the long-edge half sheet depends
    // on the user's answer and not on an inner sheet division.
    if (fit.matched == PieceOrientation::Upright && cols % 2 == 0) {
        f[PressSheet::Full] = true;
        if (cols % 4 != 0) {
            if (cols % 6 == 0) {
                f[PressSheet::Third] = true;
                if (rows % 2 == 0) f[PressSheet::Sixth] = true;
            } else if (rows % 2 == 0 && !longEdgeHalf()) {
                return f;
            }
        } else {
            f[PressSheet::Half] = true;
            if (cols % 6 == 0) {
                f[PressSheet::Third] = true;
                if (rows % 2 == 0) f[PressSheet::Sixth] = true;
            }
            if (rows % 2 == 0) {
                f[PressSheet::Quarter] = true;
                if (cols % 8 == 0) f[PressSheet::Eighth] = true;
            }
        }
    } else if (fit.matched == PieceOrientation::Turned && rows % 2 == 0) {
        f[PressSheet::Full] = true;
        if (cols % 2 == 0) {
            f[PressSheet::Half] = true;
            if (cols % 3 == 0) {
                f[PressSheet::Third] = true;
                if (rows % 4 == 0) f[PressSheet::Sixth] = true;
            }
            if (rows % 4 == 0) {
                f[PressSheet::Quarter] = true;
                if (cols % 4 == 0) f[PressSheet::Eighth] = true;
            }
        } else if (cols % 3 == 0) {
            f[PressSheet::Third] = true;
            if (rows % 4 == 0) f[PressSheet::Sixth] = true;
        } else if (rows % 4 == 0 && !longEdgeHalf()) {
            return f;
        }
    }

    // Only regular sizes get this far. The full sheet is missing when the count along the piece's
    // width is odd, as with 5 upright columns, and swapping the sides may cure that.
    if (!f[PressSheet::Full])
        prompts.show({.title = kNoticeTitle,
                      .text = QStringLiteral("该画册规格可能有方向,请把横竖尺寸互换一下试试    "),
                      .icon = PromptIcon::Critical});
    return f;
}

} // namespace tarvex::bookGeometry
