#include "profile_file.h"

#include "checked_save_file.h"
#include "errors.h"
#include "failure_reasons.h"
#include "file_stamp.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QThread>

#include <cerrno>
#include <ctime>
#include <mutex>
#include <optional>
#include <sys/stat.h>

namespace tarvex {

// A parsed file with its values by name, made once per change of the file.
class ParsedProfile {
  public:
    explicit ParsedProfile(ProfileText parsed) : text(std::move(parsed))
    {
        for (const ProfileText::Entry& entry : text.entries()) {
            m_spelled[entry.section].insert(entry.key, entry.value);
            m_folded.insert(foldedName(entry.section, entry.key), entry.value);
        }
    }
    // As ProfileText::value answers, without a walk through the lines: by the names as the
    // file spells them, which is how the program asks, else without regard to case.
    std::optional<QString> value(const QString& section, const QString& key) const
    {
        if (const auto s = m_spelled.constFind(section); s != m_spelled.cend())
            if (const auto k = s->constFind(key); k != s->cend()) return *k;
        const auto it = m_folded.constFind(foldedName(section, key));
        if (it == m_folded.cend()) return std::nullopt;
        return *it;
    }

    const ProfileText text;

  private:
    static QString foldedName(const QString& section, const QString& key)
    {
        return section.toCaseFolded() + u'\n' + key.toCaseFolded();
    }

    QHash<QString, QHash<QString, QString>> m_spelled;
    QHash<QString, QString> m_folded;
};

namespace {

// A settings file is a few kilobytes of text. One beyond this, or one holding a NUL byte,
// is no settings file: something else was written over it.
constexpr qint64 kLargestSettingsFile = 1024 * 1024;

OperationError fileError(const QString& text)
{
    return {OperationError::Kind::File, text};
}

OperationError notSaved(const QString& path, FailureReason reason)
{
    return fileError(QStringLiteral("无法写入设置文件“%1”,设置没有保存,文件保持原样。%2")
                         .arg(QDir::toNativeSeparators(path), failure::fileSentence(reason)));
}

OperationError damaged(const QString& path)
{
    return fileError(QStringLiteral("设置文件“%1”已损坏(不是文本,或大于 1 MB),程序不会读取,也不会改写它。"
                                    "请把它移到别处(或改名)后再启动程序。")
                         .arg(QDir::toNativeSeparators(path)));
}

bool hasLineBreakOrNul(const QString& text)
{
    return text.contains(u'\n') || text.contains(u'\r') || text.contains(QChar(0));
}

void refuseLineBreaksAndNuls(const QString& section, const QString& key, const QString& value)
{
    if (hasLineBreakOrNul(section) || hasLineBreakOrNul(key) || hasLineBreakOrNul(value))
        throw fileError(QStringLiteral("设置项“[%1] %2”含有换行或空字符,设置没有保存。").arg(section, key));
}

qint64 nanoseconds(const timespec& t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

qint64 now()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return nanoseconds(t);
}

// File times are kept more coarsely than they are shown (a clock tick, two seconds on
// some file systems): a change within that time after our read can leave the stamp as it
// was. Any change sets the status-change time to the present, so once that time in the
// stamp lies this far before the read, a later change shows in the stamp.
constexpr qint64 kTimeGrain = 2'000'000'000;

// The settings files as last read and parsed, so that reading key after key parses a file
// once per change, not once per key. A damaged file is remembered as such (no text).
class ParsedFiles {
  public:
    struct Entry {
        FileStamp stamp;
        qint64 readAt = 0; // taken before the stamp
        QByteArray bytes;
        std::shared_ptr<const ParsedProfile> text;

        // The stamp alone tells whether the file changed since.
        bool settled() const { return nanoseconds(stamp.changed) + kTimeGrain < readAt; }
    };

    std::optional<Entry> find(const QString& path)
    {
        const std::lock_guard lock(m_mutex);
        const auto it = m_entries.constFind(path);
        if (it == m_entries.cend()) return std::nullopt;
        return *it;
    }
    void keep(const QString& path, Entry entry)
    {
        const std::lock_guard lock(m_mutex);
        m_entries.insert(path, std::move(entry));
    }
    void forget(const QString& path)
    {
        const std::lock_guard lock(m_mutex);
        m_entries.remove(path);
    }

  private:
    std::mutex m_mutex;
    QHash<QString, Entry> m_entries;
};

ParsedFiles& parsedFiles()
{
    static ParsedFiles files;
    return files;
}

} // namespace

ProfileFile::ProfileFile(QString path) : m_path(std::move(path)) {}

std::shared_ptr<const ParsedProfile> ProfileFile::load(bool fresh) const
{
    const qint64 readAt = now();
    // A missing file, or a link to nothing, holds no settings yet.
    errno = 0;
    const std::optional<FileStamp> stamp = stampOf(m_path);
    if (!stamp) {
        const int code = errno;
        if (code == ENOENT || !QFileInfo::exists(m_path)) return std::make_shared<const ParsedProfile>(ProfileText());
        throw unreadable(code);
    }
    // Kept by the path as given: another spelling of it has an entry of its own, which its
    // stamp keeps as true.
    const QString& key = m_path;
    const std::optional<ParsedFiles::Entry> known = parsedFiles().find(key);
    if (!fresh && known && known->stamp == *stamp && known->settled()) {
        if (!known->text) throw damaged(m_path);
        return known->text;
    }
    // Read only as far as a settings file can reach: a huge file is never read whole.
    QByteArray data;
    if (stamp->size <= kLargestSettingsFile) {
        QFile f(m_path);
        errno = 0;
        if (f.open(QIODevice::ReadOnly)) {
            // As much as the stamp says, and on only when the file grew since.
            data = f.read(stamp->size + 1);
            if (data.size() > stamp->size) data += f.read(kLargestSettingsFile + 1 - data.size());
        }
        if (!f.isOpen() || f.error() != QFileDevice::NoError) {
            const int code = errno;
            failure::log(QStringLiteral("read %1").arg(m_path), f.errorString());
            throw unreadable(code);
        }
    }
    ParsedFiles::Entry entry{*stamp, readAt, data, nullptr};
    if (stamp->size > kLargestSettingsFile || data.size() > kLargestSettingsFile || data.contains('\0')) {
        parsedFiles().keep(key, std::move(entry));
        throw damaged(m_path);
    }
    // The same bytes as last time need no parse.
    entry.text = known && known->text && known->bytes == data
                     ? known->text
                     : std::make_shared<const ParsedProfile>(ProfileText::parse(data));
    auto text = entry.text;
    parsedFiles().keep(key, std::move(entry));
    return text;
}

OperationError ProfileFile::unreadable(int systemError) const
{
    FailureReason reason = failure::ofSystemError(systemError);
    if (reason == FailureReason::Other && !QFileInfo(m_path).isReadable()) reason = FailureReason::NoPermission;
    return fileError(QStringLiteral("无法读取设置文件“%1”,文件保持原样。%2")
                         .arg(QDir::toNativeSeparators(m_path), failure::fileSentence(reason)));
}

void ProfileFile::save(const ProfileText& text) const
{
    // Written beside the old file and renamed over it only when complete: a full disk
    // or a folder we may not add files to leaves the old file as it was.
    const QByteArray data = text.toBytes();
    CheckedSaveFile f(m_path);
    const bool saved = f.open(QIODevice::WriteOnly) && f.write(data) == data.size() && f.commit();
    // Whatever the outcome, the next read looks at the file again.
    parsedFiles().forget(m_path);
    if (!saved) throw notSaved(m_path, f.failure());
}

void ProfileFile::update(const std::function<bool(ProfileText&)>& edit)
{
    if (!QFileInfo(m_path).absoluteDir().exists()) throw notSaved(m_path, FailureReason::Missing);
    QLockFile lock(m_path + QStringLiteral(".lock"));
    const QDeadlineTimer deadline(m_lockWait);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError)
            throw notSaved(m_path, lock.error() == QLockFile::PermissionError ? FailureReason::NoPermission
                                                                              : FailureReason::Other);
        if (deadline.hasExpired())
            throw fileError(
                QStringLiteral("设置文件“%1”正被另一个程序使用,等待 %2 秒后仍未释放,设置没有保存,请稍后再试。")
                    .arg(QDir::toNativeSeparators(m_path))
                    .arg(std::chrono::duration<double>(m_lockWait).count()));
        QThread::msleep(10);
    }
    // Read afresh under the lock: what another copy of the program wrote just before counts.
    ProfileText text = load(true)->text;
    if (edit(text)) save(text);
}

QString ProfileFile::readString(const QString& section, const QString& key, const QString& defaultValue,
                                int bufferSize) const
{
    QString value = load()->value(section, key).value_or(defaultValue);
    // The value fits the buffer a C caller would have given.
    if (bufferSize > 0 && value.size() > bufferSize - 1) value.truncate(bufferSize - 1);
    return value;
}

bool ProfileFile::hasKey(const QString& section, const QString& key) const
{
    return load()->value(section, key).has_value();
}

QStringList ProfileFile::sectionNames() const
{
    return load()->text.sectionNames();
}

QStringList ProfileFile::keyNames(const QString& section) const
{
    return load()->text.keyNames(section);
}

void ProfileFile::writeString(const QString& section, const QString& key, const QString& value)
{
    refuseLineBreaksAndNuls(section, key, value);
    update([&](ProfileText& text) {
        text.setValue(section, key, value);
        return true;
    });
}

void ProfileFile::deleteKey(const QString& section, const QString& key)
{
    update([&](ProfileText& text) { return text.removeKey(section, key); });
}

void ProfileFile::deleteSection(const QString& section)
{
    update([&](ProfileText& text) { return text.removeSection(section); });
}

void ProfileFile::replaceSection(const QString& section, const QList<std::pair<QString, QString>>& entries)
{
    for (const auto& [key, value] : entries)
        refuseLineBreaksAndNuls(section, key, value);
    update([&](ProfileText& text) {
        text.removeSection(section);
        for (const auto& [key, value] : entries)
            text.setValue(section, key, value);
        return true;
    });
}

} // namespace tarvex
