#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace tarvex {

class FileSystem;
class RegistryStore;
struct CorelLinkState;

// Finds the drawing program's installations: through the uninstall entries each
// version leaves in the registry, and by scanning the drives for its folders.
class CorelInstallFinder {
  public:
    CorelInstallFinder(const RegistryStore& registry, const FileSystem& fileSystem);

    // The value, or `defaultValue` when the key or the value is missing or unreadable.
    QVariant GetRegistryValue(const QString& rootKey, const QString& subKey, const QString& valueName,
                              const QVariant& defaultValue = QVariant()) const;
    // The install folder that version (12 to 15) recorded; empty for other versions.
    QVariant getCorelDrawPath(qint16 version) const;
    // Renews CorelInstalls from the registry: every version whose recorded folder is usable.
    void InputReg(CorelLinkState& link) const;
    // A new list of the installations the drive scan finds: in each drive's
    // "Program Files" first, then at each drive's root.
    QStringList InputReg2() const;
    // Adds the root of every drive present.
    void Get_LogicalDrives(QStringList& drives) const;

  private:
    // The installations directly inside `root`: folders whose name begins with the
    // program's name, holding the program file and the macro folder.
    QStringList ScanCorelFolders(const QString& root) const;
    // The first two characters of the file's version.
    QString MajorFileVersion(const QString& file) const;

    const RegistryStore& m_registry;
    const FileSystem& m_fileSystem;
};

} // namespace tarvex
