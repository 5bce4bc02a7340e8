#include "profile_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

namespace tarvex {

namespace {

std::optional<QString> sectionOf(const QString& line)
{
    const QString t = line.trimmed();
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        if (close > 0) return t.mid(1, close - 1).trimmed();
    }
    return std::nullopt;
}

// The key of a key=value line, or nothing for comments and other lines.
std::optional<QString> keyOf(const QString& line)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u';')) return std::nullopt;
    const qsizetype eq = t.indexOf(u'=');
    if (eq <= 0) return std::nullopt;
    return t.left(eq).trimmed();
}

QString valueOf(const QString& line)
{
    QString v = line.mid(line.indexOf(u'=') + 1).trimmed();
    if (v.size() >= 2 && ((v.startsWith(u'"') && v.endsWith(u'"')) || (v.startsWith(u'\'') && v.endsWith(u'\''))))
        v = v.mid(1, v.size() - 2);
    return v;
}

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index range [begin, end) of the section's lines after its header; begin is -1 when absent.
std::pair<qsizetype, qsizetype> findSection(const QStringList& lines, const QString& section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionOf(lines[i]);
        if (name && same(*name, section)) {
            qsizetype end = i + 1;
            while (end < lines.size() && !sectionOf(lines[end]))
                ++end;
            return {i + 1, end};
        }
    }
    return {-1, -1};
}

} // namespace

ProfileFile::ProfileFile(QString path) : m_path(std::move(path)) {}

QStringList ProfileFile::readLines() const
{
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(f.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

bool ProfileFile::writeLines(const QStringList& lines) const
{
    const QFileInfo info(m_path);
    if (!info.absoluteDir().exists()) return false;
    QSaveFile f(m_path);
    // A writable file in a folder that we may not add files to is still written, in place.
    f.setDirectWriteFallback(true);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QByteArray data;
    for (const QString& line : lines)
        data += line.toUtf8() + "\r\n";
    if (f.write(data) != data.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QString ProfileFile::readString(const QString& section, const QString& key, const QString& defaultValue,
                                int bufferSize) const
{
    const QStringList lines = readLines();
    const auto [begin, end] = findSection(lines, section);
    QString value = defaultValue;
    if (begin >= 0) {
        for (qsizetype i = begin; i < end; ++i) {
            const auto k = keyOf(lines[i]);
            if (k && same(*k, key)) {
                value = valueOf(lines[i]);
                break;
            }
        }
    }
    // The value ends at a NUL, as a C buffer would end it, and fits the buffer.
    const qsizetype nul = value.indexOf(QChar(0));
    if (nul >= 0) value.truncate(nul);
    if (bufferSize > 0 && value.size() > bufferSize - 1) value.truncate(bufferSize - 1);
    return value;
}

bool ProfileFile::hasKey(const QString& section, const QString& key) const
{
    return keyNames(section).contains(key, Qt::CaseInsensitive);
}

QStringList ProfileFile::sectionNames() const
{
    QStringList names;
    for (const QString& line : readLines())
        if (const auto name = sectionOf(line)) names << *name;
    return names;
}

QStringList ProfileFile::keyNames(const QString& section) const
{
    const QStringList lines = readLines();
    const auto [begin, end] = findSection(lines, section);
    QStringList keys;
    if (begin < 0) return keys;
    for (qsizetype i = begin; i < end; ++i)
        if (const auto k = keyOf(lines[i])) keys << *k;
    return keys;
}

bool ProfileFile::writeString(const QString& section, const QString& key, const QString& value)
{
    QStringList lines = readLines();
    const QString entry = key + u'=' + value;
    const auto [begin, end] = findSection(lines, section);
    if (begin < 0) {
        lines << (u'[' + section + u']') << entry;
        return writeLines(lines);
    }
    for (qsizetype i = begin; i < end; ++i) {
        const auto k = keyOf(lines[i]);
        if (k && same(*k, key)) {
            lines[i] = entry;
            return writeLines(lines);
        }
    }
    // New key: after the section's last non-blank line.
    qsizetype at = end;
    while (at > begin && lines[at - 1].trimmed().isEmpty())
        --at;
    lines.insert(at, entry);
    return writeLines(lines);
}

bool ProfileFile::deleteKey(const QString& section, const QString& key)
{
    QStringList lines = readLines();
    const auto [begin, end] = findSection(lines, section);
    if (begin < 0) return true;
    for (qsizetype i = begin; i < end; ++i) {
        const auto k = keyOf(lines[i]);
        if (k && same(*k, key)) {
            lines.removeAt(i);
            return writeLines(lines);
        }
    }
    return true;
}

bool ProfileFile::deleteSection(const QString& section)
{
    QStringList lines = readLines();
    const auto [begin, end] = findSection(lines, section);
    if (begin < 0) return true;
    lines.remove(begin - 1, end - begin + 1);
    return writeLines(lines);
}

} // namespace tarvex
