/*
 * Looks for installations in two independent ways and reports both as "version@folder" texts.
 * InputReg asks the registry for each known version and puts the result straight into the link
 * state, while InputReg2 walks the drives and only returns what it finds. Both accept a folder
 * only when it holds the program file and the macro folder.
 */
#include "corel_install_finder.h"

#include "corel_link.h"
#include "platform/file_system.h"
#include "platform/program_folder.h"
#include "platform/registry_store.h"

#include <QDir>
#include <QFileInfo>

namespace tarvex {

namespace {

// The uninstall entry of each major version, under HKEY_LOCAL_MACHINE.
QString uninstallKeyOf(qint16 version)
{
    const QString base = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
    switch (version) {
    case 12:
        return base + QStringLiteral("{505AFDC0-5E72-4928-8368-5DEA385E3647}");
    case 13:
        return base + QStringLiteral("{7C5123A9-30A8-4C44-89CA-A8C87A1FCC91}");
    case 14:
        return base + QStringLiteral("{7F05E704-30A6-421A-97A7-8EEB1C7FF010}");
    case 15:
        return base + QStringLiteral("_{CE54DCE1-E00A-4D91-ACB9-A2D916C24051}");
    // getCorelDrawPath takes the empty key as "no such version" and skips the registry query.
    default:
        return {};
    }
}

} // namespace

// Only references are kept, so both objects must outlive the finder.
CorelInstallFinder::CorelInstallFinder(const RegistryStore& registry, const FileSystem& fileSystem)
    : m_registry(registry), m_fileSystem(fileSystem)
{
}

QVariant CorelInstallFinder::GetRegistryValue(const QString& rootKey, const QString& subKey, const QString& valueName,
                                              const QVariant& defaultValue) const
{
    const auto raw = m_registry.queryValue(rootKey, subKey, valueName);
    if (!raw) return defaultValue;
    // A value that is present but cannot be decoded also ends in the default.
    return decodeRegistryValue(*raw, processEnvironment).value_or(defaultValue);
}

QVariant CorelInstallFinder::getCorelDrawPath(qint16 version) const
{
    const QString key = uninstallKeyOf(version);
    if (key.isEmpty()) return {};
    return GetRegistryValue(kLocalMachine, key, QStringLiteral("InstallLocation"));
}

void CorelInstallFinder::InputReg(CorelLinkState& link) const
{
    // A new list is assigned instead of clearing the old one, because CorelSimpleInstalls may
    // refer to the same object and would be emptied with it.
    link.CorelInstalls = std::make_shared<QStringList>();
    for (const QString& version : corel::kMajorVersions) {
        // A missing entry arrives as an invalid QVariant, turns into an empty string and is
        // refused by isUsableInstall.
        const QString folder = getCorelDrawPath(version.toShort()).toString();
        if (corel::isUsableInstall(folder)) link.CorelInstalls->append(corel::installText(version, folder));
    }
}

QStringList CorelInstallFinder::InputReg2() const
{
    QStringList drives;
    Get_LogicalDrives(drives);
    QStringList found;
    // Each drive's root is scanned only after every "Program Files" folder, so those finds come
    // first in the list.
    for (const QString& drive : drives) {
        const QString programFiles = joinPath(drive, QStringLiteral("Program Files"));
        if (QFileInfo(programFiles).isDir()) found << ScanCorelFolders(programFiles);
    }
    for (const QString& drive : drives)
        found << ScanCorelFolders(drive);
    return found;
}

void CorelInstallFinder::Get_LogicalDrives(QStringList& drives) const
{
    drives << m_fileSystem.driveRoots();
}

QStringList CorelInstallFinder::ScanCorelFolders(const QString& root) const
{
    // A folder that cannot be read lists nothing, and the scan goes on elsewhere.
    QStringList found;
    const QDir dir(root);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        // "CorelDRAW" itself has 9 characters, so the bare name is skipped while "CorelDRAW 12"
        // passes.
        if (name.size() <= 9 || !name.startsWith(QStringLiteral("CorelDRAW"), Qt::CaseSensitive)) continue;
        const QString folder = joinPath(root, name);
        const QString program = corel::programFileOf(folder);
        if (!QFileInfo(program).isFile()) continue;
        // A program that tells no version could be neither started nor saved.
        const QString version = MajorFileVersion(program);
        if (version.isEmpty()) continue;
        if (QFileInfo::exists(corel::macroFolderOf(folder))) found << corel::installText(version, folder);
    }
    return found;
}

QString CorelInstallFinder::MajorFileVersion(const QString& file) const
{
    return m_fileSystem.fileVersion(file).left(2);
}

} // namespace tarvex
