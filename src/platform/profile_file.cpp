#include "profile_file.h"

#include "errors.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>

namespace tarvex {

namespace {

OperationError fileError(const QString& text)
{
    return {OperationError::Kind::File, text};
}

OperationError notSaved(const QString& path, const QString& reason)
{
    return fileError(QStringLiteral("无法写入设置文件“%1”(%2),设置没有保存,文件保持原样。")
                         .arg(QDir::toNativeSeparators(path), reason));
}

bool hasLineBreak(const QString& text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

void refuseLineBreaks(const QString& section, const QString& key, const QString& value)
{
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value))
        throw fileError(QStringLiteral("设置项“[%1] %2”含有换行,设置没有保存。").arg(section, key));
}

} // namespace

ProfileFile::ProfileFile(QString path) : m_path(std::move(path)) {}

ProfileText ProfileFile::load() const
{
    // A missing file, or a link to nothing, holds no settings yet.
    if (!QFileInfo::exists(m_path)) return {};
    QFile f(m_path);
    QByteArray data;
    if (f.open(QIODevice::ReadOnly)) data = f.readAll();
    if (!f.isOpen() || f.error() != QFileDevice::NoError)
        throw fileError(QStringLiteral("无法读取设置文件“%1”(%2),文件保持原样。")
                            .arg(QDir::toNativeSeparators(m_path), f.errorString()));
    return ProfileText::parse(data);
}

void ProfileFile::save(const ProfileText& text) const
{
    // Written beside the old file and renamed over it only when complete: a full disk
    // or a folder we may not add files to leaves the old file as it was.
    QSaveFile f(m_path);
    const QByteArray data = text.toBytes();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw notSaved(m_path, f.errorString());
    if (f.write(data) != data.size()) {
        const QString reason = f.errorString();
        f.cancelWriting();
        throw notSaved(m_path, reason);
    }
    if (!f.commit()) throw notSaved(m_path, f.errorString());
}

void ProfileFile::update(const std::function<bool(ProfileText&)>& edit)
{
    if (!QFileInfo(m_path).absoluteDir().exists()) throw notSaved(m_path, QStringLiteral("文件夹不存在"));
    QLockFile lock(m_path + QStringLiteral(".lock"));
    const QDeadlineTimer deadline(m_lockWait);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError) throw notSaved(m_path, QStringLiteral("无法建立锁文件"));
        if (deadline.hasExpired())
            throw fileError(
                QStringLiteral("设置文件“%1”正被另一个程序使用,等待 %2 秒后仍未释放,设置没有保存,请稍后再试。")
                    .arg(QDir::toNativeSeparators(m_path))
                    .arg(std::chrono::duration<double>(m_lockWait).count()));
        QThread::msleep(10);
    }
    ProfileText text = load();
    if (edit(text)) save(text);
}

QString ProfileFile::readString(const QString& section, const QString& key, const QString& defaultValue,
                                int bufferSize) const
{
    QString value = load().value(section, key).value_or(defaultValue);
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
    return load().sectionNames();
}

QStringList ProfileFile::keyNames(const QString& section) const
{
    return load().keyNames(section);
}

void ProfileFile::writeString(const QString& section, const QString& key, const QString& value)
{
    refuseLineBreaks(section, key, value);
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
        refuseLineBreaks(section, key, value);
    update([&](ProfileText& text) {
        text.removeSection(section);
        for (const auto& [key, value] : entries)
            text.setValue(section, key, value);
        return true;
    });
}

} // namespace tarvex
