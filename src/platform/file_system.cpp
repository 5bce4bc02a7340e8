/*
 * Lists the ready mounted volumes and looks up a program file's version in a JSON store, which is
 * read afresh on each lookup.
 */
#include "file_system.h"

#include "program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStorageInfo>

namespace tarvex {

namespace {

// Works on the path's text alone: "/opt/a/../b" becomes "/opt/b", and symbolic links are not
// resolved.
QString normalised(const QString& path)
{
    return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
}

} // namespace

LocalFileSystem::LocalFileSystem() : LocalFileSystem(ProgramFolder::file(QStringLiteral("file_versions.json"))) {}

LocalFileSystem::LocalFileSystem(QString versionStorePath) : m_versionStorePath(std::move(versionStorePath)) {}

QStringList LocalFileSystem::driveRoots() const
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) roots << QDir::toNativeSeparators(volume.rootPath());
    roots.removeDuplicates();
    roots.sort();
    return roots;
}

QString LocalFileSystem::fileVersion(const QString& path) const
{
    QFile store(m_versionStorePath);
    if (!store.open(QIODevice::ReadOnly)) return {};
    // Content that is not a JSON object becomes an empty one, so the version comes back empty.
    const QJsonObject versions = QJsonDocument::fromJson(store.readAll()).object();
    const QString wanted = normalised(path);
    // Keys are normalised as well, so a differently spelled path still matches.
    for (auto it = versions.constBegin(); it != versions.constEnd(); ++it)
        if (normalised(it.key()) == wanted) return it.value().toString();
    return {};
}

} // namespace tarvex
