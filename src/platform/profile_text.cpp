/*
 * Turns the bytes of a settings file into a list of lines, answers lookups by scanning that list
 * and turns it back into bytes. Parsing settles one encoding and one newline style for the whole
 * text; edits make their lines with those two, while untouched lines go out from their raw bytes.
 * Single-value reads and edits find a line through the same findSection and findKey, so they meet
 * the same line. Each edit that changes the text ends in keepEncodingRecognisable, because parse
 * judges the encoding from the bytes alone.
 */
#include "profile_text.h"

#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

namespace tarvex {

namespace {

const char kLegacyCodePage[] = "GB18030";

bool isValidUtf8(const QByteArray& bytes)
{
    // Stateless makes a character cut off at the end of the bytes an error; otherwise the decoder
    // would wait for the rest of it and report none.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The decoder only sees the bytes once the text is made.
    const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

// Text after the closing bracket is ignored: "[ Main ] x" gives "Main", and "[]" gives an empty
// name. A line with no closing bracket is no header, so keyOf may still find a key in it.
std::optional<QString> sectionOf(const QString& line)
{
    const QString t = line.trimmed();
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        if (close > 0) return t.mid(1, close - 1).trimmed();
    }
    return std::nullopt;
}

// The key of a key=value line, or nothing for comments and other lines.
std::optional<QString> keyOf(const QString& line)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u';')) return std::nullopt;
    const qsizetype eq = t.indexOf(u'=');
    // This refuses both a line without "=" (-1) and one that starts with it (0), so a key is never
    // empty.
    if (eq <= 0) return std::nullopt;
    return t.left(eq).trimmed();
}

// Expects a line that keyOf accepted. The first "=" divides, so later ones belong to the value,
// and blanks inside the quotes survive: a = "x=1 " gives x=1 with its trailing blank.
QString valueOf(const QString& line)
{
    QString v = line.mid(line.indexOf(u'=') + 1).trimmed();
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (v.size() >= 2 && ((v.startsWith(u'"') && v.endsWith(u'"')) || (v.startsWith(u'\'') && v.endsWith(u'\''))))
        v = v.mid(1, v.size() - 2);
    return v;
}

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

ProfileText::ProfileText() = default;

ProfileText ProfileText::parse(const QByteArray& bytes)
{
    ProfileText result;
    QByteArray body = bytes;
    // The mark stays out of the lines and toBytes writes it first again, so replacing or removing
    // the first line does not lose it.
    if (body.startsWith("\xEF\xBB\xBF")) {
        result.m_bom = body.left(3);
        body.remove(0, 3);
    }
    // One invalid sequence anywhere makes the whole file GB18030; a purely ASCII file counts as
    // UTF-8.
    result.m_encoding = isValidUtf8(body) ? Encoding::Utf8 : Encoding::Gb18030;
    // Each line decodes on its own: a broken character never swallows the next line's start.
    QStringDecoder legacy(kLegacyCodePage, QStringConverter::Flag::Stateless);

    qsizetype start = 0;
    while (start < body.size()) {
        // Splitting before decoding works for both encodings, since neither uses the newline byte
        // inside a multi-byte character.
        const qsizetype newline = body.indexOf('\n', start);
        Line line;
        if (newline < 0) {
            line.raw = body.mid(start);
            start = body.size();
        } else {
            qsizetype end = newline;
            // For "a=1\r\n" the newline is at 4 and end drops to 3, giving raw "a=1" and ending
            // "\r\n". An empty line has end == start and must not look at the byte before it.
            if (end > start && body.at(end - 1) == '\r') --end;
            line.raw = body.mid(start, end - start);
            line.ending = body.mid(end, newline + 1 - end);
            start = newline + 1;
        }
        line.text = result.m_encoding == Encoding::Utf8 ? QString::fromUtf8(line.raw) : legacy.decode(line.raw);
        result.m_lines.append(line);
    }
    // The first ending found serves for all new lines, even in a file that mixes styles; with
    // none, the CRLF default stays.
    for (const Line& line : std::as_const(result.m_lines)) {
        if (!line.ending.isEmpty()) {
            result.m_newline = line.ending;
            break;
        }
    }
    return result;
}

QByteArray ProfileText::toBytes() const
{
    QByteArray out = m_bom;
    for (const Line& line : m_lines)
        out += line.raw + line.ending;
    return out;
}

// Sets raw and text together: lookups read text but toBytes writes raw, so a line with only one of
// them changed would read differently after saving.
ProfileText::Line ProfileText::makeLine(const QString& text) const
{
    Line line;
    line.text = text;
    if (m_encoding == Encoding::Utf8) {
        line.raw = text.toUtf8();
    } else {
        QStringEncoder encoder(kLegacyCodePage);
        line.raw = encoder.encode(text);
    }
    line.ending = m_newline;
    return line;
}

std::pair<qsizetype, qsizetype> ProfileText::findSection(const QString& section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const auto name = sectionOf(m_lines[i].text);
        if (name && same(*name, section)) {
            // The section runs to the next header of whatever name, or to the end. For the lines
            // "[A]", "x=1", "", "[B]", section A is {1, 3}; an empty section gives begin == end,
            // not -1.
            qsizetype end = i + 1;
            while (end < m_lines.size() && !sectionOf(m_lines[end].text))
                ++end;
            return {i + 1, end};
        }
    }
    return {-1, -1};
}

qsizetype ProfileText::findKey(qsizetype begin, qsizetype end, const QString& key) const
{
    for (qsizetype i = begin; i < end; ++i) {
        const auto k = keyOf(m_lines[i].text);
        if (k && same(*k, key)) return i;
    }
    return -1;
}

std::optional<QString> ProfileText::value(const QString& section, const QString& key) const
{
    const auto [begin, end] = findSection(section);
    if (begin < 0) return std::nullopt;
    const qsizetype at = findKey(begin, end, key);
    if (at < 0) return std::nullopt;
    return valueOf(m_lines[at].text);
}

// Follows value() in what it skips: with x=1 under [A] and x=2 under a later [a], only the first
// is listed, because the second header turns `reading` off until a new name comes.
QList<ProfileText::Entry> ProfileText::entries() const
{
    QList<Entry> found;
    QSet<QString> seenSections; // case-folded
    QSet<QString> seenKeys;     // of the current section, case-folded
    bool reading = false;       // inside the first section of its name
    QString section;
    for (const Line& line : m_lines) {
        if (const auto name = sectionOf(line.text)) {
            const QString folded = name->toCaseFolded();
            reading = !seenSections.contains(folded);
            if (reading) seenSections.insert(folded);
            section = *name;
            seenKeys.clear();
            continue;
        }
        if (!reading) continue;
        const auto key = keyOf(line.text);
        if (!key) continue;
        const QString folded = key->toCaseFolded();
        if (seenKeys.contains(folded)) continue;
        seenKeys.insert(folded);
        found.append({section, *key, valueOf(line.text)});
    }
    return found;
}

// Names come as written and in file order, and a repeated header is listed again.
QStringList ProfileText::sectionNames() const
{
    QStringList names;
    for (const Line& line : m_lines)
        if (const auto name = sectionOf(line.text)) names << *name;
    return names;
}

QStringList ProfileText::keyNames(const QString& section) const
{
    const auto [begin, end] = findSection(section);
    QStringList keys;
    // A missing section gives begin -1, which the i >= 0 test turns into an empty list.
    for (qsizetype i = begin; i >= 0 && i < end; ++i)
        if (const auto k = keyOf(m_lines[i].text)) keys << *k;
    return keys;
}

void ProfileText::insertLine(qsizetype at, const QString& text)
{
    // The line before needs an ending of its own once another line follows it.
    if (at > 0 && m_lines[at - 1].ending.isEmpty()) m_lines[at - 1].ending = m_newline;
    m_lines.insert(at, makeLine(text));
}

void ProfileText::keepEncodingRecognisable()
{
    if (m_encoding != Encoding::Gb18030) return;
    QByteArray body;
    for (const Line& line : std::as_const(m_lines))
        body += line.raw + line.ending;
    bool ascii = true;
    for (char c : std::as_const(body))
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // ASCII bytes mean the same in both encodings, so there is nothing to convert yet; m_encoding
    // stays GB18030, and a later edit of this object is checked again.
    if (ascii || !isValidUtf8(body)) return;
    m_encoding = Encoding::Utf8;
    // Here lines nobody edited get new bytes too, made from their decoded text; their endings
    // stay.
    for (Line& line : m_lines)
        line.raw = line.text.toUtf8();
}

void ProfileText::setValue(const QString& section, const QString& key, const QString& value)
{
    const QString entry = key + u'=' + value;
    const auto [begin, end] = findSection(section);
    const qsizetype at = begin < 0 ? -1 : findKey(begin, end, key);
    if (begin < 0) {
        insertLine(m_lines.size(), u'[' + section + u']');
        insertLine(m_lines.size(), entry);
    } else if (at >= 0) {
        // The replaced line keeps its own ending, so a last line without a newline stays without
        // one and a mixed file keeps its mix.
        const QByteArray ending = m_lines[at].ending;
        m_lines[at] = makeLine(entry);
        m_lines[at].ending = ending;
    } else {
        // New key: after the section's last non-blank line.
        qsizetype insertAt = end;
        // In "[A]", "x=1", "", "[B]" the index steps from 3 back to 2, so the new key lands above
        // the blank line that sets off [B]. Stopping at begin keeps it below the header when the
        // section holds only blanks.
        while (insertAt > begin && m_lines[insertAt - 1].text.trimmed().isEmpty())
            --insertAt;
        insertLine(insertAt, entry);
    }
    keepEncodingRecognisable();
}

bool ProfileText::removeKey(const QString& section, const QString& key)
{
    const auto [begin, end] = findSection(section);
    const qsizetype at = begin < 0 ? -1 : findKey(begin, end, key);
    if (at < 0) return false;
    m_lines.removeAt(at);
    // Removal matters here as well: the line that went may have been the only one that was not
    // valid UTF-8.
    keepEncodingRecognisable();
    return true;
}

bool ProfileText::removeSection(const QString& section)
{
    const auto [begin, end] = findSection(section);
    if (begin < 0) return false;
    // begin - 1 is the header, so {1, 3} removes three lines from index 0, comments and blank
    // lines included.
    m_lines.remove(begin - 1, end - begin + 1);
    keepEncodingRecognisable();
    return true;
}

} // namespace tarvex
