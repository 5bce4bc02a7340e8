// The imposition macro's result line comes from another program's file. Whatever it holds,
// reading it ends normally: a result only with its six fields in their forms, a preview name
// that stays inside the temp folder, and a gap that always has a caption text.
#include "quotation/imposition_exchange.h"

#include <QRegularExpression>
#include <cstdint>
#include <cstdlib>

using namespace tarvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    gapText(line);
    const std::optional<ImposeResult> result = parseImposeResult(line);
    if (!result) return 0;

    if (result->UpCount < 0 || result->UpCount > 32767) std::abort();
    const QString& preview = result->PreviewFile;
    if (preview.contains(u'/') || preview.contains(u'\\') || preview.contains(u':') || preview == QStringLiteral(".."))
        std::abort();
    if (!result->isCustomSheet()) {
        static const QRegularExpression ordinary(QStringLiteral("^[大正]T?[0-9]+开$"));
        if (!ordinary.match(result->SheetFormat).hasMatch() || result->division() < 0) std::abort();
    }
    gapText(result->Gap);
    // A result read again from its own fields is the same result.
    const QString again =
        QStringList{result->SheetFormat, result->SheetSize, result->LayoutSize, QString::number(result->UpCount),
                    result->RollWidth,   result->Gap}
            .join(u'^') +
        u'@' + preview;
    const std::optional<ImposeResult> reread = parseImposeResult(again);
    if (!reread || reread->SheetFormat != result->SheetFormat || reread->UpCount != result->UpCount ||
        reread->PreviewFile != preview)
        std::abort();
    return 0;
}
