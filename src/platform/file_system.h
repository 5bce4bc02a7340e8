#pragma once

#include <QString>
#include <QStringList>

namespace tarvex {

// What the program asks of the machine's file system beyond reading and writing
// files: which drives there are and which version a program file reports.
class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // The root folders of the drives present, in alphabetical order.
    virtual QStringList driveRoots() const = 0;
    // The version text of a program file ("14.0.0.567"); empty when the file has none.
    virtual QString fileVersion(const QString& path) const = 0;
};

// This machine: the drives are the mounted volumes that are ready; file versions come
// from the file file_versions.json in the program folder, an object that maps absolute
// file paths to their version texts, since the files themselves carry none here.
class LocalFileSystem final : public FileSystem {
  public:
    LocalFileSystem();
    explicit LocalFileSystem(QString versionStorePath);

    QStringList driveRoots() const override;
    QString fileVersion(const QString& path) const override;

  private:
    QString m_versionStorePath;
};

} // namespace tarvex
