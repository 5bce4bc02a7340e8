#include "hand_over_text.h"

#include "platform/errors.h"
#include "platform/numeric.h"
#include "platform/quoted_text.h"

#include <algorithm>
#include <array>

namespace tarvex::handOverText {

namespace {

const QString kRedo = QStringLiteral("请在书版计算窗口重新测算后点击[完 成]。");

[[noreturn]] void throwDamaged(const QString& what, const QString& text)
{
    throw OperationError(OperationError::Kind::Input,
                         QStringLiteral("书版计算留下的%1结果“%2”不完整或已损坏,").arg(what, quotedText(text)) + kRedo);
}

// Page count and colour count of one "pages:colours..." entry, and the figure after them.
struct ColourEntry {
    double pages = 0.0;
    double colours = 0.0;
    double third = 0.0;
};

ColourEntry readEntry(const QString& entry, int figuresNeeded)
{
    const QStringList figures = entry.split(QLatin1Char(':'));
    if (figures.size() < figuresNeeded) throwDamaged(kSummary, entry);
    ColourEntry e;
    e.pages = fieldValue(figures[0], kSummary);
    e.colours = fieldValue(figures[1], kSummary);
    if (figuresNeeded > 2) e.third = fieldValue(figures[2], kSummary);
    return e;
}

// Pages of the entries printed in a single colour.
double singleColourPages(const QString& entries)
{
    if (entries.isEmpty()) return 0.0;
    double pages = 0.0;
    for (const QString& entry : entries.split(QLatin1Char('/'))) {
        const ColourEntry e = readEntry(entry, 2);
        if (e.colours == 1.0) pages += e.pages;
    }
    return pages;
}

} // namespace

QStringList splitFields(const QString& text, int count, const QString& what)
{
    if (text.isEmpty()) return {};
    // A calculation reads the same few hand-over texts field by field in every procedure;
    // the last ones split are kept, their fields shared rather than split again.
    struct Split {
        QString text;
        QStringList fields;
    };
    thread_local std::array<Split, 8> recent;
    thread_local std::size_t next = 0;
    QStringList fields;
    const auto known = std::find_if(recent.begin(), recent.end(), [&](const Split& s) { return s.text == text; });
    if (known != recent.end()) {
        fields = known->fields;
    } else {
        fields = text.split(QLatin1Char('@'));
        recent[next] = {text, fields};
        next = (next + 1) % recent.size();
    }
    if (fields.size() != count) throwDamaged(what, text);
    return fields;
}

double fieldValue(const QString& field, const QString& what)
{
    if (!num::isNumeric(field))
        throw OperationError(OperationError::Kind::Conversion,
                             QStringLiteral("书版计算留下的%1结果中“%2”不是数字,").arg(what, quotedText(field)) +
                                 kRedo);
    return num::strictNumber(field);
}

void throwMissing(const QString& what)
{
    throw OperationError(OperationError::Kind::Input, QStringLiteral("书版计算没有留下%1的结果,").arg(what) + kRedo);
}

qint16 CountProofSheets(const QString& colours, const QString& mode, qint16& coverBackColours, const QString& item)
{
    if (mode == QStringLiteral("混拼")) {
        coverBackColours = 0;
        if (item == QStringLiteral("封面打样")) return 0;
        return num::toInt16(singleColourPages(colours));
    }

    if (colours.isEmpty()) {
        coverBackColours = 0;
        return 0;
    }
    const qsizetype mark = colours.indexOf(QLatin1Char('?'));
    if (mark < 0) throwDamaged(kSummary, colours);
    const ColourEntry cover = readEntry(colours.left(mark), 3);
    coverBackColours = num::toInt16(cover.third);

    // Half of the cover's pages are its fronts and half its backs; a side in one colour is a
    // single-colour page.
    qint16 coverPages = 0;
    if (coverBackColours == 1) coverPages = num::toInt16(cover.pages / 2.0);
    if (cover.colours == 1.0) coverPages = num::toInt16(cover.pages / 2.0 + coverPages);
    if (item == QStringLiteral("封面打样")) return coverPages;

    const qint16 innerPages = num::toInt16(singleColourPages(colours.mid(mark + 1)));
    if (item == QStringLiteral("内页打样")) return innerPages;
    return num::toInt16(double(innerPages) + coverPages);
}

} // namespace tarvex::handOverText
