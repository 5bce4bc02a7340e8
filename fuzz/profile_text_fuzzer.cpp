// Settings files come from older installations and from whoever edited them by hand.
// Whatever their bytes: reading them back unchanged gives the same bytes, every key
// reads, and a value written reads back after the file is parsed again.
#include "platform/profile_text.h"

#include <cstdint>
#include <cstdlib>

using tarvex::ProfileText;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte picks the value written; the rest is the file.
    if (size == 0) return 0;
    const QString values[] = {QStringLiteral("某某印刷厂"), QStringLiteral("/data/定价库"), QStringLiteral("13"),
                              QString(), QStringLiteral("a=b;[c]")};
    const QString& value = values[data[0] % std::size(values)];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    const ProfileText text = ProfileText::parse(bytes);
    if (text.toBytes() != bytes) std::abort();
    for (const QString& section : text.sectionNames())
        for (const QString& key : text.keyNames(section))
            if (!text.value(section, key)) std::abort();

    ProfileText edited = text;
    edited.setValue(QStringLiteral("Opt"), QStringLiteral("Corp"), value);
    if (edited.value(QStringLiteral("Opt"), QStringLiteral("Corp")) != value) std::abort();
    const ProfileText reread = ProfileText::parse(edited.toBytes());
    if (reread.value(QStringLiteral("Opt"), QStringLiteral("Corp")) != value) std::abort();

    edited.removeSection(QStringLiteral("Opt"));
    (void)ProfileText::parse(edited.toBytes()).sectionNames();
    return 0;
}
