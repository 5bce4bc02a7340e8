#pragma once

#include "errors.h"
#include "profile_text.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>

namespace tarvex {

// A parsed settings file with its values by name (profile_file.cpp).
class ParsedProfile;

// A settings file in the private-profile format (see ProfileText), written through at
// once. Reads parse the file once per change of it: the parsed text is kept, for every
// object of this path, until the file's size, times or identity change or we write it
// (a file changed within the file system's time grain is compared byte for byte).
//
// A file that exists but cannot be read, a damaged one (holding a NUL byte, or larger than
// a megabyte: not a settings file any more), and a write that cannot complete, end in an
// OperationError of kind File whose message says so and what to do; the file is then
// left exactly as it was, and a damaged file is never written to. A write never truncates
// the file in place: the new content goes to a file beside it that replaces the old one
// only when written whole. Writes run read-modify-write under a lock file beside the
// settings file, so two running copies of the program writing different keys lose neither.
class ProfileFile {
  public:
    explicit ProfileFile(QString path);

    const QString& path() const { return m_path; }
    // How long a write waits for another program that holds the lock.
    void setLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }

    // The key's value, cut to bufferSize - 1 characters, or the default
    // when the key is missing. A missing file reads as an empty one.
    QString readString(const QString& section, const QString& key, const QString& defaultValue = QString(),
                       int bufferSize = 2000) const;
    bool hasKey(const QString& section, const QString& key) const;
    QStringList sectionNames() const;
    QStringList keyNames(const QString& section) const;

    // Writes one key, creating the section and the file when missing. A section, key
    // or value holding a line break is refused, since it would add lines of its own, and
    // one holding a NUL, which would make the file a damaged one.
    void writeString(const QString& section, const QString& key, const QString& value);
    void deleteKey(const QString& section, const QString& key);
    void deleteSection(const QString& section);
    // Removes the section and writes it anew with `entries` (key, value) in one write, so
    // a refusal or a failure leaves the old section whole, never half of the new one.
    void replaceSection(const QString& section, const QList<std::pair<QString, QString>>& entries);

  private:
    // The file as last parsed, unless `fresh` asks for its bytes to be read again; throws
    // when it cannot be read or is damaged.
    std::shared_ptr<const ParsedProfile> load(bool fresh = false) const;
    OperationError unreadable(int systemError) const;
    // Runs `edit` on the current text under the lock and saves the result when it
    // answers true.
    void update(const std::function<bool(ProfileText&)>& edit);
    void save(const ProfileText& text) const;

    QString m_path;
    std::chrono::milliseconds m_lockWait{5000};
};

} // namespace tarvex
