/*
 * Turns width*height size texts, paper weights and prices into areas, sheet counts and converted
 * prices, and translates between codes and the Chinese names shown for them. The arithmetic first
 * splits the size text, through requireSize where a missing "*" must throw, or through splitSize
 * where the caller handles it. Products are computed in double, but intermediate results are
 * narrowed to float and rounded at set points, so the order of those steps is part of the result.
 * PaperPriceConvert builds on the sheet-count and area routines, and both sheet-fraction functions
 * share fractionOf. Nothing is kept between calls except constant lookup tables.
 */
#include "a_function.h"

#include "platform/errors.h"
#include "platform/numeric.h"

#include <optional>

namespace tarvex::aFunction {

namespace {

// A size text split at its first "*": width before it, height after it.
struct SizeParts {
    QString width;
    QString height;
};

std::optional<SizeParts> splitSize(const QString& size)
{
    // Later stars stay in the height: "1092*787*2" gives "1092" and "787*2". Neither part is
    // checked for being a number here.
    const qsizetype star = size.indexOf(u'*');
    if (star < 0) return std::nullopt;
    return SizeParts{size.left(star), size.mid(star + 1)};
}

// Guarantees a "*" and nothing more; an empty or non-numeric part still passes and is left to the
// number reader that the caller picks.
SizeParts requireSize(const QString& size)
{
    if (auto parts = splitSize(size)) return *parts;
    throw OperationError(OperationError::Kind::Input,
                         QStringLiteral("尺寸“%1”不是“宽*高”的格式,操作已停止。").arg(size));
}

// True when the text is width "*" height with both parts numbers.
bool isValidSize(const QString& size)
{
    const auto parts = splitSize(size);
    return parts && num::isNumeric(parts->width) && num::isNumeric(parts->height);
}

// Width and height in metres, each held as a float (leading-number reading).
struct Metres {
    float width = 0.0f;
    float height = 0.0f;
};

// Scales each side to metres and narrows it to float before any multiplication, unlike AreaM2,
// which multiplies millimetres and scales the product. The last digits can differ, so the two are
// not interchangeable.
Metres metresOf(const QString& size)
{
    const SizeParts parts = requireSize(size);
    return {num::toSingle(num::divide(num::leadingNumber(parts.width), 1000.0)),
            num::toSingle(num::divide(num::leadingNumber(parts.height), 1000.0))};
}

// The standard series sheets that a series name stands for.
QString seriesSize(const QString& size)
{
    // Any other text, including an empty one, passes through unchanged, so the result still needs
    // a validity check.
    if (size == QStringLiteral("大度")) return QStringLiteral("1194*889");
    if (size == QStringLiteral("正度")) return QStringLiteral("1092*787");
    return size;
}

struct Fraction {
    qint16 count = 0;
    bool large = false; // 大度 series rather than 正度
};

Fraction fractionOf(qint16 pressClass, const QString& size)
{
    const SizeParts parts = requireSize(size);
    const float width = num::toSingle(num::strictNumber(parts.width));
    const float height = num::toSingle(num::strictNumber(parts.height));
    // A 1092*787 full sheet in square centimetres, shared out over the press class.
    const float pressArea = num::toSingle(num::divide(8594.04, pressClass));
    // The sides go from millimetres to centimetres so that both areas are in the same unit.
    const double share = num::divide((double(width) / 10.0) * (double(height) / 10.0), pressArea) * 100.0;
    const float p = num::roundSingle(num::toSingle(share), 1);

    // The bands are compared at single precision so that a p of exactly 47.7 falls in
    // the band "up to 47.7", as the rounded figure reads.
    const auto times = [pressClass](double factor) { return num::toInt16(pressClass * factor); };
    // The bands run from high to low and the first match returns, so each test relies on the ones
    // above it having failed. Within a band the second figure separates the two series: at class
    // 1, 1092*787 gives 100 and 1194*889 gives about 123.5, which passes 123. Some limits include
    // their own value and some do not, which matters because p is rounded to one decimal.
    if (p > 88.0f) return {times(1), p >= 123.0f};
    if (p >= 63.0f) return {times(1.5), p > 67.0f};
    if (p > 47.7f) return {times(2), p > 50.0f};
    if (p > 43.4f) return {times(2.5), p >= 45.5f};
    if (p > 30.0f) return {times(3), p >= 41.1f};
    if (p > 26.8f) return {times(3.5), p > 28.6f};
    return {times(4), p > 25.0f};
}

// Number <-> name lookups of the press maps.
struct NamedNumber {
    int number;
    const char16_t* name;
};

// Looks a table up in either direction; N is deduced from the array, so adding an entry needs no
// other change. A value without an entry gives an empty string.
template <std::size_t N>
QString mapNumberAndName(const NamedNumber (&table)[N], const QString& value, bool numberToName)
{
    if (numberToName) {
        const double number = num::strictNumber(value);
        for (const auto& entry : table)
            if (number == entry.number) return QString::fromUtf16(entry.name);
        return {};
    }
    for (const auto& entry : table)
        if (value == QString::fromUtf16(entry.name)) return QString::number(entry.number);
    return {};
}

} // namespace

// Rounds the weight of one sheet to 4 decimals before dividing, which changes the count: 1092*787
// at 100 g is 0.0859404 kg, rounded to 0.0859, and 1000 / 0.0859 gives 11641 sheets, where the
// unrounded weight would give 11636. A text without "*" gives 0 instead of throwing.
qint32 SheetsPerTonne(const QString& size, qint16 weight)
{
    const auto parts = splitSize(size);
    if (!parts) return 0;
    const float width = num::toSingle(num::strictNumber(parts->width));
    const double height = num::strictNumber(parts->height);
    const double sheetKg = num::roundHalfEven(weight * num::divide(double(width) * height, 1000000.0) / 1000.0, 4);
    const float sheets = num::toSingle(num::divide(1000.0, sheetKg));
    return num::toInt32(num::roundHalfEven(sheets, 0));
}

// Square metres in a tonne: 1,000,000 g over the grams per square metre, to one decimal, so 157 g
// gives 6369.4.
float SheetsPerTonneOfArea(qint16 weight)
{
    return num::roundSingle(num::divide(1000000.0, weight), 1);
}

qint32 SheetsPerTonneSafe(QString& size, qint16 weight)
{
    // The editor's paper page relies on an invalid size text being emptied here.
    if (!size.isEmpty() && !isValidSize(size)) size.clear();
    // Tested after the emptying above, so an invalid size is emptied even when the weight is 0.
    if (size.isEmpty() || weight == 0) return 0;
    try {
        return SheetsPerTonne(size, weight);
    } catch (const OperationError&) {
        return 0;
    }
}

// Square metres times grams per square metre, over 1000 for kilograms: 1092*787 at 100 g gives
// 0.0859.
double SheetWeightKg(const QString& size, qint16 weight)
{
    const Metres m = metresOf(size);
    const float kg = num::toSingle(double(m.width) * m.height * weight / 1000.0);
    return num::roundHalfEven(kg, 4);
}

double AreaM2(const QString& size)
{
    const SizeParts parts = requireSize(size);
    const float width = num::toSingle(num::leadingNumber(parts.width));
    const float height = num::toSingle(num::leadingNumber(parts.height));
    return num::roundHalfEven(double(width) * height / 1000000.0, 4);
}

// Shares the sheet area among the pieces: 1092*787 in 4 pieces gives 0.2149. A failed size reading
// or division yields 0 here, where AreaM2 lets the error out.
double AreaPerPiece(const QString& size, qint16 pieces)
{
    try {
        const Metres m = metresOf(size);
        const float area = num::toSingle(num::divide(double(m.width) * m.height, pieces));
        return num::roundHalfEven(area, 4);
    } catch (const OperationError&) {
        return 0.0;
    }
}

// The factor is applied and narrowed to float before the count, and only the final product is
// rounded: 1092*787 with factor 2 and count 100 gives 171.881.
double AreaTimes(const QString& size, float count, qint32 factor)
{
    const Metres m = metresOf(size);
    const float a = num::toSingle(double(m.width) * m.height * factor);
    return num::roundHalfEven(num::toSingle(double(a) * count), 3);
}

// Computes 4 * b / a. The product is held in 16 bits, so b has to lie between -8192 and 8191, and
// a is the divisor.
double Ratio4(qint16 a, qint16 b)
{
    const qint16 fourB = num::toInt16(4.0 * b);
    return num::divide(fourB, a);
}

// The first non-zero price, in the order tonne, sheet, square metre, is taken as the source, and
// the others are overwritten from it.
void PaperPriceConvert(const QString& size, qint16 weight, float& perTonne, float& perSheet, float& perSquareMetre,
                       qint32& sheetsPerTonne)
{
    // Each step that fails leaves its own target as it was and the next step still runs.
    const auto step = [](auto&& work) {
        try {
            work();
        } catch (const OperationError&) {
        }
    };

    QString sheet = seriesSize(size);
    if (!sheet.isEmpty() && !isValidSize(sheet)) sheet.clear();

    // Without a sheet size, just the tonne and square metre prices can be converted, since they
    // need the weight alone: 6000 per tonne at 100 g is 6000 / 10000 = 0.6. sheetsPerTonne keeps
    // the caller's value.
    if (sheet.isEmpty()) {
        if (weight != 0 && perTonne != 0.0f) {
            step([&] { perSquareMetre = num::roundSingle(num::divide(perTonne, SheetsPerTonneOfArea(weight)), 2); });
        } else if (weight != 0 && perSquareMetre != 0.0f) {
            step([&] { perTonne = num::roundSingle(double(SheetsPerTonneOfArea(weight)) * perSquareMetre, 2); });
        }
        perSheet = 0.0f;
        return;
    }

    // Without a weight nothing per tonne can be derived, so perTonne and sheetsPerTonne stay as
    // they were.
    if (weight == 0) {
        if (perSquareMetre != 0.0f) step([&] { perSheet = num::toSingle(AreaM2(sheet) * perSquareMetre); });
        return;
    }

    // A sheet count that cannot be computed stays 0, so the divisions by it are skipped too.
    qint32 sheets = 0;
    // If the count throws, neither assignment is reached: the caller's sheetsPerTonne survives
    // while the local count stays 0.
    step([&] {
        sheets = SheetsPerTonne(sheet, weight);
        sheetsPerTonne = sheets;
    });
    float areaPerTonne = 0.0f;
    step([&] { areaPerTonne = SheetsPerTonneOfArea(weight); });
    float area = 0.0f;
    step([&] { area = num::toSingle(AreaM2(sheet)); });

    if (perTonne != 0.0f) {
        step([&] { perSheet = num::roundSingle(num::divide(perTonne, sheets), 2); });
        // Uses the sheet price just rounded, so this step must come second. At 1092*787, 100 g and
        // 6000 per tonne, the sheet price is 6000 / 11641 = 0.52, and 0.52 / 0.8594 gives about
        // 0.605, not 0.6.
        step([&] { perSquareMetre = num::toSingle(num::divide(perSheet, area)); });
    } else if (perSheet != 0.0f) {
        step([&] { perTonne = num::roundSingle(double(perSheet) * sheets, 0); });
        step([&] { perSquareMetre = num::toSingle(num::divide(perSheet, area)); });
    } else if (perSquareMetre != 0.0f) {
        step([&] { perTonne = num::roundSingle(double(areaPerTonne) * perSquareMetre, 2); });
        step([&] { perSheet = num::roundSingle(num::divide(perTonne, sheets), 2); });
    }
}

// Small fractions get more decimals so that they do not vanish. The first two digits after the
// point decide: "34" gives 2 decimals, "05" gives 3 and "00" gives 4, whatever stands before the
// point.
QString FormatAmount(float value)
{
    const QString text = num::plainText(value);
    const qsizetype point = text.indexOf(u'.');
    if (point < 0) return text;
    const QString digits = text.mid(point + 1, 2);
    int decimals = 2;
    if (digits.startsWith(u'0')) decimals = digits == QStringLiteral("00") ? 4 : 3;
    // Format the decimal that the text shows, so a tie in it rounds as it reads.
    return num::formatTrimmed(text.toDouble(), decimals);
}

QString PressSizeMap(const QString& value, bool numberToName)
{
    static const NamedNumber presses[] = {{1, u"全开机"}, {2, u"对开机"}, {4, u"四开机"}, {8, u"八开机"}};
    return mapNumberAndName(presses, value, numberToName);
}

QString ColourClassMap(const QString& value, bool numberToName)
{
    static const NamedNumber classes[] = {
        {1, u"单色机"}, {2, u"双色机"}, {4, u"四色机"}, {5, u"五色机"}, {6, u"六色机"}};
    return mapNumberAndName(classes, value, numberToName);
}

// Groups divisions under the press class at or below them, so 3 gives 2 and 7 gives 4. Above 8 the
// result is 0, which fractionOf cannot divide by.
qint16 PressClassOf(qint16 division)
{
    if (division == 1) return 1;
    if (division == 2 || division == 3) return 2;
    if (division >= 4 && division <= 7) return 4;
    if (division > 8) return 0;
    return 8;
}

// Counts 1 and 2 have their own words and other counts are written in digits: 1194*889 at class 1
// reads "大全开", and 546*787 at class 2 reads "正对开".
QString SheetFraction(qint16 pressClass, const QString& size, const QString& mode)
{
    const Fraction f = fractionOf(pressClass, size);
    if (mode == QStringLiteral("int")) return QString::number(f.count);
    QString name = f.large ? QStringLiteral("大") : QStringLiteral("正");
    if (f.count == 1)
        name += QStringLiteral("全");
    else if (f.count == 2)
        name += QStringLiteral("对");
    else
        name += QString::number(f.count);
    return name + QStringLiteral("开");
}

qint16 SheetFractionCount(qint16 pressClass, const QString& size)
{
    return fractionOf(pressClass, size).count;
}

// Mode "Z" goes from display name to table name; any other mode goes from table name to display
// name. An unknown name gives an empty string. Options are read up to index 23.
QString TableDisplayName(const OptionArray& options, const QString& name, const QString& mode)
{
    struct Entry {
        const char16_t* table;
        const char16_t* display;
    };
    static const Entry fixed[] = {
        {u"A_CLseet_QZ", u"纸张"},
        {u"B_CLytM_QZ", u"覆盖膜"},
        {u"C_CLdhL_QZ", u"电化铝"},
        {u"D_CLseet_QZ", u"特种纸张"},
        {u"A_BCfL_QZ", u"菲林"},
        {u"B_BCpS_QZ", u"PS版"},
        {u"C_BCABC_QZ", u"烫金.压凸.压纹.浮雕版"},
        {u"G_BCGd_QZ", u"钢刀版"},
        {u"A_YSkJ_QZ", u"印刷开机费"},
        {u"B_YSpY_QZ", u"平印"},
        {u"C_YStY_QZ", u"平印(金银及专色)"},
        {u"D_YSkL_QZ", u"开料"},
        {u"C_GJmQ2_QZ", u"模切"},
        {u"D_GJnH_QZ", u"粘盒"},
        {u"E_GJlP_QZ", u"粘礼品袋"},
        {u"F_GJbB_QZ", u"裱背纸"},
        {u"A_SbzD_QZ", u"书版装订"},
        {u"B_SbFm_QZ", u"书版封面装帧"},
        {u"A_YQsj_QZ", u"设计制作"},
        {u"B_YQtxt_QZ", u"文字稿排版"},
        {u"C_YQpic_QZ", u"打样费"},
        {u"D_YQSJpic_QZ", u"书版(画册)设计"},
        {u"A_Opt_QZ", u"设置"},
        {u"B_iPass_QZ", u"iPass"},
        {u"B_RepTable_QZ", u"工价报表"},
    };

    // Twin tables: the unit option ("No" = by sheet size) selects which one of each pair
    // carries the shared display name.
    const QString no = QStringLiteral("No");
    const bool filmBySize = options[7] == no;
    const bool embossBySize = options[8] == no;
    const bool varnishBySize = options[9] == no;
    struct Twin {
        const char16_t* table;
        const char16_t* display;
        bool selected;
    };
    // Built on each call because it depends on the options. The flags in a pair are opposites, so
    // exactly one twin is selected.
    const Twin twins[] = {
        {u"B_GJfM_QZ", u"覆膜", filmBySize},          {u"B_GJfM2_QZ", u"覆膜", !filmBySize},
        {u"G_GJyW_QZ", u"压纹.浮雕", embossBySize},   {u"G_GJyW2_QZ", u"压纹.浮雕", !embossBySize},
        {u"H_GJsY2_QZ", u"上油.磨光", varnishBySize}, {u"H_GJsY_QZ", u"上油.磨光", !varnishBySize},
    };
    const QString foil = QStringLiteral("烫金.压凸");

    if (mode != QStringLiteral("Z")) {
        for (const auto& e : fixed)
            if (name == QString::fromUtf16(e.table)) return QString::fromUtf16(e.display);
        // The unselected twin is found too, but answers with an empty name.
        for (const auto& t : twins)
            if (name == QString::fromUtf16(t.table)) return t.selected ? QString::fromUtf16(t.display) : QString();
        if (name == QStringLiteral("A_GJtJ2_QZ") || name == QStringLiteral("A_GJtJ3_QZ")) return foil;
        return {};
    }

    for (const auto& e : fixed)
        if (name == QString::fromUtf16(e.display)) return QString::fromUtf16(e.table);
    // Skipping unselected twins is what makes a shared display name lead to a single table.
    for (const auto& t : twins)
        if (t.selected && name == QString::fromUtf16(t.display)) return QString::fromUtf16(t.table);
    // Both foil tables show this name, so the option has to choose between them. The comparison is
    // case-sensitive, "yes" against "No", and any other value falls through to the empty result.
    if (name == foil) {
        if (options[23] == QStringLiteral("yes")) return QStringLiteral("A_GJtJ2_QZ");
        if (options[23] == no) return QStringLiteral("A_GJtJ3_QZ");
    }
    return {};
}

// Matches exact text, so "787*1092" with the sides swapped counts as "其它".
QString SizeClassName(const QString& size)
{
    if (size == QStringLiteral("1092*787") || size == QStringLiteral("正度")) return QStringLiteral("正度");
    if (size == QStringLiteral("1194*889") || size == QStringLiteral("大度")) return QStringLiteral("大度");
    if (size == QStringLiteral("正/大度")) return QStringLiteral("正/大度");
    return QStringLiteral("其它");
}

// True means the paper must not be printed on, so a yes to the question returns false. With ask
// false, the doubtful kinds count as printable and no prompt appears.
bool NotForPrinting(PromptService& prompts, const QString& paperKind, bool ask)
{
    if (paperKind == QStringLiteral("瓦楞纸") || paperKind == QStringLiteral("黄纸板")) return true;
    const bool doubtful = paperKind == QStringLiteral("无碳纸") || paperKind == QStringLiteral("亚粉纸") ||
                          paperKind == QStringLiteral("压纹纸") || paperKind == QStringLiteral("花纹纸");
    if (!doubtful || !ask) return false;
    return !prompts.askYesNo(
        {.title = QStringLiteral("提示"), .text = paperKind + QStringLiteral("可以用作印刷吗?    ")});
}

bool IsSpecialPaper(const QString& paperKind)
{
    // Covers all six kinds that NotForPrinting tests, plus three more; the two lists are kept
    // separately, so a new kind may belong in both.
    static const QStringList special = {
        QStringLiteral("瓦楞纸"), QStringLiteral("黄纸板"), QStringLiteral("不干胶纸"),
        QStringLiteral("无碳纸"), QStringLiteral("亚粉纸"), QStringLiteral("压纹纸"),
        QStringLiteral("花纹纸"), QStringLiteral("白板纸"), QStringLiteral("牛皮纸"),
    };
    return special.contains(paperKind);
}

} // namespace tarvex::aFunction
