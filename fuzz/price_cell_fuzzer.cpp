// A cell of the pricing library as another program may have written it. Whatever it holds,
// reading it as a price never crashes and gives nothing, a finite figure not below 0, or the
// sentence that names the cell, which quotes no more of it than a message can show.
//
// Input: a byte choosing a text cell ('t') or a REAL cell (anything else: the next eight bytes
// are the double), then the text.
#include "platform/errors.h"
#include "pricingdb/price_cell.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace tarvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    QVariant cell;
    if (data[0] == 't') {
        cell = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    } else {
        double value = 0.0;
        std::memcpy(&value, data + 1, std::min(size - 1, sizeof value));
        cell = value;
    }
    const QVariantList keys{QStringLiteral("设计"), QStringLiteral("默认执行")};
    try {
        const std::optional<double> figure =
            priceCell::figureOf(cell, QStringLiteral("A_YQsj_QZ"), keys, QStringLiteral("包装类(元)"));
        if (figure && (!std::isfinite(*figure) || *figure < 0.0 || std::signbit(*figure))) std::abort();
    } catch (const OperationError& e) {
        if (e.kind() != OperationError::Kind::Conversion) std::abort();
        // The sentence without the cell is some 70 characters; the cell adds at most 21.
        if (e.message().size() > 160) std::abort();
    }
    return 0;
}
