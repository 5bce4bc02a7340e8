// A cell of the editor's grid takes whatever the user types or pastes. Whatever the text and
// the column: the reading never crashes, a refusal names the column, and what a column takes
// fits it: a text within its size, a finite number within the limits its refusal names, not
// below 0 unless the column takes negative values, and only a clerk's figure (digits, one
// point, grouping commas; no exponent), read as the rest of the program reads one.
#include "platform/numeric.h"
#include "pricingdb/cell_values.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

using namespace tarvex;

namespace {

struct Column {
    FieldType type;
    int flag;
    int size;
    double highest;
};

const Column kColumns[] = {
    {FieldType::Text, 2, 14, 0},
    {FieldType::Text, 3, 8, 0},
    {FieldType::Memo, 3, 0, 0},
    {FieldType::Integer, 2, 0, 32767},
    {FieldType::Long, 2, 0, 2147483647},
    {FieldType::Long, 1, 0, 0},
    {FieldType::Single, 2, 0, num::kLargestAmount},
    {FieldType::Double, 2, 0, num::kLargestAmount},
    {FieldType::Currency, 2, 0, num::kLargestAmount},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const Column& column = kColumns[data[0] % (sizeof kColumns / sizeof kColumns[0])];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    FieldSpec field{QStringLiteral("列"), column.type, column.flag, column.size};
    field.takesNegative = (data[0] & 0x80) != 0;

    const cellValues::CellValue read = cellValues::readCell(field, text);
    if (!read.ok()) {
        if (!read.refusal.startsWith(QStringLiteral("[列] ")) || read.value.isValid()) std::abort();
        return 0;
    }
    if (field.autoIncrement()) std::abort();
    if (text.isEmpty()) {
        if (!read.value.isNull()) std::abort();
        return 0;
    }
    if (field.isTextual()) {
        if (read.value.toString() != text) std::abort();
        if (field.type == FieldType::Text && text.toUcs4().size() > field.size) std::abort();
        return 0;
    }
    const double value = read.value.toDouble();
    // The lowest value of a type lies one unit below the negated highest at most.
    const double lowest = field.takesNegative ? -(column.highest + 1.0) : 0.0;
    if (!std::isfinite(value) || value > column.highest || value < lowest) std::abort();
    const bool whole = field.type == FieldType::Integer || field.type == FieldType::Long;
    if (whole && value != std::trunc(value)) std::abort();
    // The figure the rest of the program reads, rounded to a whole one in a whole-number column.
    const std::optional<double> figure =
        num::writtenFigure(text, field.takesNegative ? num::FigureSign::MinusTaken : num::FigureSign::None);
    if (!figure || value != (whole ? num::roundHalfEven(*figure, 0) : *figure)) std::abort();
    return 0;
}
