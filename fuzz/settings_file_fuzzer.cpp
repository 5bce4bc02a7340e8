// Whatever bytes lie where the settings file should be: the program's reader either reads
// them as settings or reports the file as damaged (a NUL byte, or beyond a megabyte), and a
// damaged file is never written to. A sound file reads the same twice, and a value written
// reads back, through the same object and through another. Nothing crashes.
#include "platform/errors.h"
#include "platform/profile_file.h"
#include "platform/profile_text.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

using tarvex::OperationError;
using tarvex::ProfileFile;
using tarvex::ProfileText;

namespace {

// One folder for the whole run, in memory where the machine has it.
const QString& settingsPath()
{
    static const auto folder = std::make_unique<QTemporaryDir>(
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/settings-fuzz-XXXXXX") : QString());
    static const QString path = folder->filePath(QStringLiteral("CONFIG.ini"));
    return path;
}

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs `call`; true when it threw the settings file's error.
template <class Call> bool refused(Call call)
{
    try {
        call();
    } catch (const OperationError& e) {
        if (e.kind() != OperationError::Kind::File) std::abort();
        return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte picks the value written; the rest is the file.
    if (size == 0) return 0;
    const QString values[] = {QStringLiteral("某某印刷厂"), QStringLiteral("/data/定价库"), QStringLiteral("13"),
                              QStringLiteral("a=b;[c]")};
    const QString& value = values[data[0] % std::size(values)];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    const QString& path = settingsPath();
    {
        // Written in place, as an editor or a damaged disk would: the reader must see every
        // such change however soon it follows the last.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) std::abort();
    }
    const bool damaged = bytes.contains('\0') || bytes.size() > 1024 * 1024;
    ProfileFile file(path);

    QStringList sections;
    if (refused([&] { sections = file.sectionNames(); }) != damaged) std::abort();
    if (damaged) {
        if (!refused([&] { file.readString(QStringLiteral("Opt"), QStringLiteral("Corp")); })) std::abort();
        if (!refused([&] { file.writeString(QStringLiteral("Opt"), QStringLiteral("Corp"), value); })) std::abort();
        if (contentOf(path) != bytes) std::abort();
        return 0;
    }
    // Every key reads as the text itself answers, and a second read (from what was kept)
    // gives the same.
    const ProfileText text = ProfileText::parse(bytes);
    if (text.sectionNames() != sections) std::abort();
    for (const QString& section : sections)
        for (const QString& key : file.keyNames(section)) {
            const QString expected = text.value(section, key).value_or(QString()).left(1999);
            if (!file.hasKey(section, key) || file.readString(section, key) != expected) std::abort();
            // Names in other letter case find what the text finds for them.
            const QString upper = section.toUpper();
            const QString lower = key.toLower();
            if (file.readString(upper, lower) != text.value(upper, lower).value_or(QString()).left(1999)) std::abort();
        }
    if (file.sectionNames() != sections) std::abort();

    file.writeString(QStringLiteral("Opt"), QStringLiteral("Corp"), value);
    if (file.readString(QStringLiteral("Opt"), QStringLiteral("Corp")) != value) std::abort();
    if (ProfileFile(path).readString(QStringLiteral("Opt"), QStringLiteral("Corp")) != value) std::abort();
    // What was there before the write is still there.
    for (const QString& section : sections)
        if (!file.sectionNames().contains(section, Qt::CaseInsensitive)) std::abort();
    return 0;
}
