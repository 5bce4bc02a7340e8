#pragma once

#include <QString>
#include <QStringList>

namespace tarvex {

// A settings file in the private-profile format: [section] headers and key=value
// lines. Sections and keys match without regard to case, values are trimmed and
// lose one pair of surrounding quotes, and every write goes straight to disk
// (through a temporary file where the folder allows one, so a failed write leaves the
// old file whole).
// Text is UTF-8.
class ProfileFile {
  public:
    explicit ProfileFile(QString path);

    const QString& path() const { return m_path; }

    // The key's value, cut to bufferSize - 1 characters, or the default when the key
    // is missing.
    QString readString(const QString& section, const QString& key, const QString& defaultValue = QString(),
                       int bufferSize = 2000) const;
    bool hasKey(const QString& section, const QString& key) const;
    QStringList sectionNames() const;
    QStringList keyNames(const QString& section) const;

    // Writes one key, creating the section and the file when missing. False when the
    // file cannot be written.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool deleteKey(const QString& section, const QString& key);
    bool deleteSection(const QString& section);

  private:
    QStringList readLines() const;
    bool writeLines(const QStringList& lines) const;

    QString m_path;
};

} // namespace tarvex
