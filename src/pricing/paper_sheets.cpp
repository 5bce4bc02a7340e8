/*
 * Turns size texts, weights and paper prices into sheet counts, areas, price forms and sheet
 * names. A size is split at its star, its parts become numbers, and results are narrowed to single
 * precision or rounded at fixed places, so the order of these steps decides the last digit.
 * PaperPriceConvert builds on SheetsPerTonne, SheetsPerTonneOfArea and AreaM2, and both
 * sheet-fraction functions share one set of bands. Failures travel as OperationError, except where
 * a function catches them and answers 0 or keeps the old value.
 */
#include "paper_sheets.h"

#include "platform/errors.h"
#include "platform/numeric.h"
#include "platform/quoted_text.h"

#include <QStringList>
#include <optional>

namespace tarvex::paperSheets {

namespace {

// A size text split at its first "*": width before it, height after it.
struct SizeParts {
    QString width;
    QString height;
};

// A text without a star gives nullopt, so isValidSize and SheetsPerTonne can answer without an
// error. A second star stays in the height: "1092*787*2" splits into "1092" and "787*2".
std::optional<SizeParts> splitSize(const QString& size)
{
    const qsizetype star = size.indexOf(u'*');
    if (star < 0) return std::nullopt;
    return SizeParts{size.left(star), size.mid(star + 1)};
}

SizeParts requireSize(const QString& size)
{
    if (auto parts = splitSize(size)) return *parts;
    throw OperationError(OperationError::Kind::Input,
                         QStringLiteral("尺寸“%1”不是“宽*高”的格式,操作已停止。").arg(quotedText(size)));
}

// Width and height in metres, each held as a float (leading-number reading).
struct Metres {
    float width = 0.0f;
    float height = 0.0f;
};

Metres metresOf(const QString& size)
{
    const SizeParts parts = requireSize(size);
    return {num::toSingle(num::divide(num::leadingNumber(parts.width), 1000.0)),
            num::toSingle(num::divide(num::leadingNumber(parts.height), 1000.0))};
}

// The standard series sheets that a series name stands for.
QString seriesSize(const QString& size)
{
    if (size == QStringLiteral("大度")) return QStringLiteral("1194*889");
    if (size == QStringLiteral("正度")) return QStringLiteral("1092*787");
    return size;
}

struct Fraction {
    qint16 count = 0;
    bool large = false; // 大度 series rather than 正度
};

// Expresses the sheet's area as a percentage p of the press-class share and reads count and series
// from the band p falls in. For class 2 the share is 4297.02 cm²: "787*546" gives p = 100, so
// count 2 in the 正度 series, while "889*597" gives 123.5, so count 2 in the 大度 series. Class 0,
// which PressClassOf returns above 8, fails at the division.
Fraction fractionOf(qint16 pressClass, const QString& size)
{
    const SizeParts parts = requireSize(size);
    const float width = num::toSingle(num::strictNumber(parts.width));
    const float height = num::toSingle(num::strictNumber(parts.height));
    // A 1092*787 full sheet in square centimetres, shared out over the press class.
    const float pressArea = num::toSingle(num::divide(8594.04, pressClass));
    const double share = num::divide((double(width) / 10.0) * (double(height) / 10.0), pressArea) * 100.0;
    const float p = num::roundSingle(num::toSingle(share), 1);

    // The bands are compared at single precision so that a p of exactly 47.7 falls in
    // the band "up to 47.7", as the rounded figure reads.
    const auto times = [pressClass](double factor) { return num::toInt16(pressClass * factor); };
    // The tests run from the largest p down and each relies on the earlier ones having failed, so
    // their order matters. Within a band the second value separates the larger series from the
    // smaller.
    if (p > 88.0f) return {times(1), p >= 123.0f};
    if (p >= 63.0f) return {times(1.5), p > 67.0f};
    if (p > 47.7f) return {times(2), p > 50.0f};
    if (p > 43.4f) return {times(2.5), p >= 45.5f};
    if (p > 30.0f) return {times(3), p >= 41.1f};
    if (p > 26.8f) return {times(3.5), p > 28.6f};
    return {times(4), p > 25.0f};
}
} // namespace

// Checks the form only: "1092*0" passes, so a caller can still meet a division by zero.
bool isValidSize(const QString& size)
{
    const auto parts = splitSize(size);
    return parts && num::isNumeric(parts->width) && num::isNumeric(parts->height);
}

qint32 SheetsPerTonne(const QString& size, qint16 weight)
{
    const auto parts = splitSize(size);
    if (!parts) return 0;
    const float width = num::toSingle(num::strictNumber(parts->width));
    const double height = num::strictNumber(parts->height);
    // The sheet weight is rounded to 4 places before the division, which shifts the count:
    // "1092*787" at 100 g weighs 0.0859 kg and gives 11641 sheets, where the unrounded weight
    // would give 11636.
    const double sheetKg = num::roundHalfEven(weight * num::divide(double(width) * height, 1000000.0) / 1000.0, 4);
    const float sheets = num::toSingle(num::divide(1000.0, sheetKg));
    return num::toInt32(num::roundHalfEven(sheets, 0));
}

// The square metres in a tonne, to one place: 157 g gives 6369.4.
float SheetsPerTonneOfArea(qint16 weight)
{
    return num::roundSingle(num::divide(1000000.0, weight), 1);
}

qint32 SheetsPerTonneSafe(QString& size, qint16 weight)
{
    // The editor's paper page relies on an invalid size text being emptied here.
    if (!size.isEmpty() && !isValidSize(size)) size.clear();
    if (size.isEmpty() || weight == 0) return 0;
    try {
        return SheetsPerTonne(size, weight);
    } catch (const OperationError&) {
        // Reached, for example, when a tiny sheet's weight rounds to 0 kg and cannot divide the
        // tonne.
        return 0;
    }
}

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

// Answers 0 for a malformed size or zero pieces, where AreaM2 and AreaTimes let the error through.
// "1092*787" over 4 pieces gives 0.2149.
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

double AreaTimes(const QString& size, float count, qint32 factor)
{
    const Metres m = metresOf(size);
    const float a = num::toSingle(double(m.width) * m.height * factor);
    return num::roundHalfEven(num::toSingle(double(a) * count), 3);
}

// Computes 4 × b / a. The product passes through 16 bits, so b may not exceed 8191; a = 3 and b =
// 2 give 8 / 3.
double Ratio4(qint16 a, qint16 b)
{
    const qint16 fourB = num::toInt16(4.0 * b);
    return num::divide(fourB, a);
}

// The first non-zero price, in the order tonne, sheet, square metre, is the source, and the others
// are overwritten from it. A caller converting from a later form must therefore pass the earlier
// ones as 0.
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

    // Works on a copy, so the caller's size text survives even when it is invalid.
    QString sheet = seriesSize(size);
    if (!sheet.isEmpty() && !isValidSize(sheet)) sheet.clear();

    // Without a sheet only the tonne and square-metre prices convert into each other: 6000 per
    // tonne at 157 g gives 0.94. The sheet price is reset, while sheetsPerTonne keeps its old
    // value.
    if (sheet.isEmpty()) {
        if (weight != 0 && perTonne != 0.0f) {
            step([&] { perSquareMetre = num::roundSingle(num::divide(perTonne, SheetsPerTonneOfArea(weight)), 2); });
        } else if (weight != 0 && perSquareMetre != 0.0f) {
            step([&] { perTonne = num::roundSingle(double(SheetsPerTonneOfArea(weight)) * perSquareMetre, 2); });
        }
        perSheet = 0.0f;
        return;
    }

    if (weight == 0) {
        if (perSquareMetre != 0.0f) step([&] { perSheet = num::toSingle(AreaM2(sheet) * perSquareMetre); });
        return;
    }

    // A sheet count that cannot be computed stays 0, so the divisions by it are skipped too.
    qint32 sheets = 0;
    step([&] {
        sheets = SheetsPerTonne(sheet, weight);
        sheetsPerTonne = sheets;
    });
    float areaPerTonne = 0.0f;
    step([&] { areaPerTonne = SheetsPerTonneOfArea(weight); });
    float area = 0.0f;
    step([&] { area = num::toSingle(AreaM2(sheet)); });

    // The square-metre price comes from the already rounded sheet price. For "1092*787" at 157 g,
    // 6000 per tonne over 7413 sheets gives 0.81 per sheet, then 0.81 / 0.8594, about 0.9425.
    if (perTonne != 0.0f) {
        step([&] { perSheet = num::roundSingle(num::divide(perTonne, sheets), 2); });
        step([&] { perSquareMetre = num::toSingle(num::divide(perSheet, area)); });
    } else if (perSheet != 0.0f) {
        // Rounded to whole units, so converting back is not exact: 0.81 × 7413 gives 6005, not
        // 6000.
        step([&] { perTonne = num::roundSingle(double(perSheet) * sheets, 0); });
        step([&] { perSquareMetre = num::toSingle(num::divide(perSheet, area)); });
    } else if (perSquareMetre != 0.0f) {
        step([&] { perTonne = num::roundSingle(double(areaPerTonne) * perSquareMetre, 2); });
        // Uses the tonne price just computed, so this step must follow it.
        step([&] { perSheet = num::roundSingle(num::divide(perTonne, sheets), 2); });
    }
}

qint16 PressClassOf(qint16 division)
{
    if (division == 1) return 1;
    if (division == 2 || division == 3) return 2;
    if (division >= 4 && division <= 7) return 4;
    if (division > 8) return 0;
    // Takes 8 itself and also 0 and negative divisions, which match none of the tests above.
    return 8;
}

qint16 SheetFractionCount(qint16 pressClass, const QString& size)
{
    return fractionOf(pressClass, size).count;
}

QString SheetFractionName(qint16 pressClass, const QString& size)
{
    const Fraction f = fractionOf(pressClass, size);
    QString name = f.large ? QStringLiteral("大") : QStringLiteral("正");
    if (f.count == 1)
        name += QStringLiteral("全");
    else if (f.count == 2)
        name += QStringLiteral("对");
    else
        name += QString::number(f.count);
    return name + QStringLiteral("开");
}

// Compares the text exactly, so a turned sheet such as "787*1092" counts as "其它".
QString SizeClassName(const QString& size)
{
    if (size == QStringLiteral("1092*787") || size == QStringLiteral("正度")) return QStringLiteral("正度");
    if (size == QStringLiteral("1194*889") || size == QStringLiteral("大度")) return QStringLiteral("大度");
    if (size == QStringLiteral("正/大度")) return QStringLiteral("正/大度");
    return QStringLiteral("其它");
}

bool NotForPrinting(PromptService& prompts, const QString& paperKind, bool ask)
{
    if (paperKind == QStringLiteral("瓦楞纸") || paperKind == QStringLiteral("黄纸板")) return true;
    const bool doubtful = paperKind == QStringLiteral("无碳纸") || paperKind == QStringLiteral("亚粉纸") ||
                          paperKind == QStringLiteral("压纹纸") || paperKind == QStringLiteral("花纹纸");
    // With ask unset, a doubtful kind passes as printable without a prompt.
    if (!doubtful || !ask) return false;
    return !prompts.askYesNo({.title = kNoticeTitle, .text = paperKind + QStringLiteral("可以用作印刷吗?    ")});
}

// Covers the kinds NotForPrinting names and three more; the match is exact, so "不干胶" without "纸"
// is not special.
bool IsSpecialPaper(const QString& paperKind)
{
    static const QStringList special = {
        QStringLiteral("瓦楞纸"), QStringLiteral("黄纸板"), QStringLiteral("不干胶纸"),
        QStringLiteral("无碳纸"), QStringLiteral("亚粉纸"), QStringLiteral("压纹纸"),
        QStringLiteral("花纹纸"), QStringLiteral("白板纸"), QStringLiteral("牛皮纸"),
    };
    return special.contains(paperKind);
}

} // namespace tarvex::paperSheets
