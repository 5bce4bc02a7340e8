#include "cell_values.h"

#include "platform/errors.h"
#include "platform/numeric.h"

namespace tarvex::cellValues {

namespace {

// The limits of a number type as the refusal names them.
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
    case FieldType::Single:
        return {"-3.402823E+38", "3.402823E+38"};
    case FieldType::Double:
        return {"-1.79769313486232E+308", "1.79769313486232E+308"};
    default:
        return {"-922337203685477.5808", "922337203685477.5807"};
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

// The value the column stores for a number already read; throws OperationError when the
// type cannot hold it.
QVariant storedNumber(FieldType type, double number)
{
    switch (type) {
    case FieldType::Integer:
        return QVariant(qlonglong(num::toInt16(number)));
    case FieldType::Long:
        return QVariant(qlonglong(num::toInt32(number)));
    case FieldType::Single:
        num::toSingle(number);
        break;
    case FieldType::Currency:
        num::Money::fromDouble(number);
        break;
    default:
        break;
    }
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
    try {
        const double number = num::strictNumber(text);
        if (!field.takesNegative && number < 0.0) return refused(range);
        return {storedNumber(field.type, number), {}};
    } catch (const OperationError&) {
        // Not a number, not finite, or beyond what the type holds.
        return refused(range);
    }
}

} // namespace tarvex::cellValues
