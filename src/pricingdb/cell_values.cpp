#include "cell_values.h"

#include "platform/errors.h"
#include "platform/numeric.h"

#include <cmath>
#include <optional>

namespace tarvex::cellValues {

namespace {

// The limits of a number type as the refusal names them, each a figure the cell takes when it
// is typed, and the first one past it one the cell refuses. A single, a double and a currency
// column alike hold what money holds: every figure of the price tables is a price, a charge, a
// rate or a count that a quotation turns into money, and the types' own limits cannot be typed
// as a clerk writes a figure.
struct Limits {
    const char* lowest;
    const char* highest;
};

Limits limitsOf(FieldType type)
{
    switch (type) {
    case FieldType::Integer:
        return {"-32768", "32767"};
    case FieldType::Long:
        return {"-2147483648", "2147483647"};
    default:
        return {"-922337203685477", "922337203685477"};
    }
}

bool isNumber(FieldType type)
{
    switch (type) {
    case FieldType::Integer:
    case FieldType::Long:
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::Currency:
        return true;
    default:
        return false;
    }
}

// The value the column stores for a number already read; nothing when its type, within the
// limits the refusal names, cannot hold it.
std::optional<QVariant> storedNumber(FieldType type, double number)
{
    try {
        switch (type) {
        case FieldType::Integer:
            return QVariant(qlonglong(num::toInt16(number)));
        case FieldType::Long:
            return QVariant(qlonglong(num::toInt32(number)));
        default:
            break;
        }
    } catch (const OperationError&) {
        return std::nullopt;
    }
    if (std::fabs(number) > num::kLargestAmount) return std::nullopt;
    // "-0" is 0, not a negative figure in the grid.
    return QVariant(number == 0.0 ? 0.0 : number);
}

CellValue refused(const QString& sentence)
{
    return {QVariant(), sentence};
}

} // namespace

CellValue readCell(const FieldSpec& field, const QString& text)
{
    if (field.autoIncrement()) return refused(QStringLiteral("[%1] 由程序自动编号,不能修改    ").arg(field.name));
    // An emptied cell holds nothing, which a required column refuses at the save.
    if (text.isEmpty()) return {};
    if (field.type == FieldType::Text) {
        // Counted as the table's length check counts: by characters, not by UTF-16 units.
        if (text.toUcs4().size() > field.size)
            return refused(
                QStringLiteral("[%1] 最多只能输入 %2 个字符,请重新输入    ").arg(field.name).arg(field.size));
        return {QVariant(text), {}};
    }
    if (!isNumber(field.type)) return {QVariant(text), {}};

    const Limits limits = limitsOf(field.type);
    const QString range =
        QStringLiteral("[%1] 只能输入 %2 到 %3 之间的数字,请重新输入    ")
            .arg(field.name, QLatin1String(field.takesNegative ? limits.lowest : "0"), QLatin1String(limits.highest));
    // A figure as the rest of the program reads one: digits, one point and grouping commas, a
    // minus only where the column takes values below 0; no exponent, word or infinity.
    const std::optional<double> number =
        num::writtenFigure(text, field.takesNegative ? num::FigureSign::MinusTaken : num::FigureSign::None);
    if (!number) return refused(range);
    const std::optional<QVariant> stored = storedNumber(field.type, *number);
    if (!stored) return refused(range);
    return {*stored, {}};
}

} // namespace tarvex::cellValues
