#pragma once

#include "platform/file_system.h"
#include "platform/process_table.h"
#include "platform/registry_store.h"
#include "platform/window_list.h"

#include <QMap>
#include <QSet>

#include <vector>

namespace tarvex::testing {

// A registry filled by the test; counts the lookups.
class FakeRegistry final : public RegistryStore {
  public:
    std::optional<RawRegistryValue> queryValue(const QString& rootKey, const QString& subKey,
                                               const QString& valueName) const override;
    void set(const QString& rootKey, const QString& subKey, const QString& valueName, RawRegistryValue value);
    // A text value as the registry stores it, with its terminating NUL.
    void setText(const QString& rootKey, const QString& subKey, const QString& valueName, const QString& text);
    int queries() const { return m_queries; }

  private:
    QMap<QString, RawRegistryValue> m_values; // "root\key\value", lower case
    mutable int m_queries = 0;
};

// Drives and file versions given by the test.
class FakeFileSystem final : public FileSystem {
  public:
    QStringList driveRoots() const override { return m_drives; }
    QString fileVersion(const QString& path) const override;

    void addDrive(const QString& root) { m_drives << root; }
    void setVersion(const QString& path, const QString& version);

  private:
    QStringList m_drives;
    QMap<QString, QString> m_versions;
};

// A process list given by the test; records what was ended.
class FakeProcessTable final : public ProcessTable {
  public:
    std::optional<std::vector<ProcessEntry>> snapshot() const override;
    quint32 currentUser() const override { return m_user; }
    bool terminate(const ProcessEntry& process) override;

    void add(qint64 pid, const QString& name, quint32 uid = 1000) { m_processes.push_back({pid, name, uid, 1}); }
    void setUnavailable() { m_unavailable = true; }
    const std::vector<qint64>& ended() const { return m_ended; }

  private:
    std::vector<ProcessEntry> m_processes;
    std::vector<qint64> m_ended;
    quint32 m_user = 1000;
    bool m_unavailable = false;
};

// Top-level windows given by the test.
class FakeWindows final : public WindowList {
  public:
    bool hasWindowOfClass(const QString& className) const override { return m_classes.contains(className); }
    std::vector<TopLevelWindow> topLevelWindows() const override { return m_windows; }

    void addClass(const QString& className) { m_classes.insert(className); }
    void addWindow(const QString& title, bool visible = true);

  private:
    QSet<QString> m_classes;
    std::vector<TopLevelWindow> m_windows;
};

} // namespace tarvex::testing
