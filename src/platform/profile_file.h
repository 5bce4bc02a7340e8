#pragma once

#include "profile_text.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <utility>

namespace tarvex {

// A settings file in the private-profile format (see ProfileText), read afresh by
// every call and written through at once.
//
// A file that exists but cannot be read, and a write that cannot complete, end in an
// OperationError of kind File whose message says so in one sentence; the file is then
// left exactly as it was. A write never truncates the file in place: the new content
// goes to a file beside it that replaces the old one only when written whole. Writes
// run read-modify-write under a lock file beside the settings file, so two running
// copies of the program writing different keys lose neither.
class ProfileFile {
  public:
    explicit ProfileFile(QString path);

    const QString& path() const { return m_path; }
    // How long a write waits for another program that holds the lock.
    void setLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }

    // The key's value, cut to bufferSize - 1 characters and at a NUL, or the default
    // when the key is missing. A missing file reads as an empty one.
    QString readString(const QString& section, const QString& key, const QString& defaultValue = QString(),
                       int bufferSize = 2000) const;
    bool hasKey(const QString& section, const QString& key) const;
    QStringList sectionNames() const;
    QStringList keyNames(const QString& section) const;

    // Writes one key, creating the section and the file when missing. A section, key
    // or value holding a line break is refused, since it would add lines of its own.
    void writeString(const QString& section, const QString& key, const QString& value);
    void deleteKey(const QString& section, const QString& key);
    void deleteSection(const QString& section);
    // Removes the section and writes it anew with `entries` (key, value) in one write, so
    // a refusal or a failure leaves the old section whole, never half of the new one.
    void replaceSection(const QString& section, const QList<std::pair<QString, QString>>& entries);

  private:
    ProfileText load() const;
    // Runs `edit` on the current text under the lock and saves the result when it
    // answers true.
    void update(const std::function<bool(ProfileText&)>& edit);
    void save(const ProfileText& text) const;

    QString m_path;
    std::chrono::milliseconds m_lockWait{5000};
};

} // namespace tarvex
