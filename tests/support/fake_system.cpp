/*
 * Answers the program's questions about registry, file versions, processes and windows from lists
 * a test filled beforehand. Setter and lookup normalise through the same key, so the two need not
 * spell a path alike. What was never set answers as absent: nullopt for a registry value, an empty
 * text for a version.
 */
#include "fake_system.h"

#include <QDir>

#include <algorithm>

namespace tarvex::testing {

namespace {

QString valueKey(const QString& rootKey, const QString& subKey, const QString& valueName)
{
    return (rootKey + u'\\' + subKey + u'\\' + valueName).toLower();
}

} // namespace

std::optional<RawRegistryValue> FakeRegistry::queryValue(const QString& rootKey, const QString& subKey,
                                                         const QString& valueName) const
{
    // Counted before the lookup, so a missing value counts too.
    ++m_queries;
    const auto it = m_values.constFind(valueKey(rootKey, subKey, valueName));
    if (it == m_values.constEnd()) return std::nullopt;
    return *it;
}

void FakeRegistry::set(const QString& rootKey, const QString& subKey, const QString& valueName, RawRegistryValue value)
{
    m_values.insert(valueKey(rootKey, subKey, valueName), std::move(value));
}

void FakeRegistry::setText(const QString& rootKey, const QString& subKey, const QString& valueName, const QString& text)
{
    set(rootKey, subKey, valueName, {REG_SZ, text.toUtf8() + QByteArray(1, '\0')});
}

QString FakeFileSystem::fileVersion(const QString& path) const
{
    return m_versions.value(QDir::cleanPath(QDir::fromNativeSeparators(path)));
}

void FakeFileSystem::setVersion(const QString& path, const QString& version)
{
    m_versions.insert(QDir::cleanPath(QDir::fromNativeSeparators(path)), version);
}

std::optional<std::vector<ProcessEntry>> FakeProcessTable::snapshot() const
{
    if (m_unavailable) return std::nullopt;
    return m_processes;
}

bool FakeProcessTable::terminate(const ProcessEntry& process)
{
    // Only the pid decides the match. The entry leaves the list, so a second call for the same pid
    // returns false and ended() gains nothing.
    const auto it = std::find_if(m_processes.begin(), m_processes.end(),
                                 [&](const ProcessEntry& p) { return p.pid == process.pid; });
    if (it == m_processes.end()) return false;
    m_ended.push_back(process.pid);
    m_processes.erase(it);
    return true;
}

void FakeWindows::addWindow(const QString& title, bool visible)
{
    // The size is read before the push: the first window gets 100, the second 101.
    m_windows.push_back({static_cast<quint64>(m_windows.size() + 100), title, visible});
}

} // namespace tarvex::testing
