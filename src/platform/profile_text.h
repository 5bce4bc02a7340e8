#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvex {

// The text of a settings file in the private-profile format: [section] headers and
// key=value lines. Sections and keys match without regard to case; values are
// trimmed and lose one pair of surrounding quotes.
//
// The text keeps the bytes each line was read from, so an edit rewrites only the
// lines it changes: comments, blank lines, line endings and the bytes of every other
// line stay exactly as they were. Files are UTF-8; a file that is not valid UTF-8 was
// written by an older installation in the Chinese legacy code page (GB18030), and its
// edited lines are written back in that code page so the file stays readable as a whole.
class ProfileText {
  public:
    enum class Encoding { Utf8, Gb18030 };

    // An empty text: a new UTF-8 file with CRLF line endings.
    ProfileText();
    static ProfileText parse(const QByteArray& bytes);
    QByteArray toBytes() const;
    Encoding encoding() const { return m_encoding; }

    // The value of the first matching key of the first matching section.
    std::optional<QString> value(const QString& section, const QString& key) const;
    // Every value that value() can answer, in one pass: (section, key, value) in file
    // order, from the first section of each name only, the first line of each key only.
    struct Entry {
        QString section;
        QString key;
        QString value;
    };
    QList<Entry> entries() const;
    QStringList sectionNames() const;
    QStringList keyNames(const QString& section) const;

    // Replaces the key's line, or adds it after the section's last non-blank line,
    // adding the section at the end when missing. The caller refuses line breaks.
    void setValue(const QString& section, const QString& key, const QString& value);
    // False when there was nothing to remove.
    bool removeKey(const QString& section, const QString& key);
    bool removeSection(const QString& section);

  private:
    struct Line {
        QByteArray raw;    // as read, without the line ending
        QByteArray ending; // "\r\n", "\n" or nothing (the last line)
        QString text;
    };

    Line makeLine(const QString& text) const;
    // Index range [begin, end) of the section's lines after its header; begin is -1 when absent.
    std::pair<qsizetype, qsizetype> findSection(const QString& section) const;
    // Index of the key's line within [begin, end), or -1.
    qsizetype findKey(qsizetype begin, qsizetype end, const QString& key) const;
    void insertLine(qsizetype at, const QString& text);
    // After an edit of a legacy file: when its bytes would now pass for UTF-8, so that
    // the next read would take the code page wrongly, the whole file becomes UTF-8.
    void keepEncodingRecognisable();

    Encoding m_encoding = Encoding::Utf8;
    QByteArray m_bom;
    QByteArray m_newline = "\r\n";
    QList<Line> m_lines;
};

} // namespace tarvex
