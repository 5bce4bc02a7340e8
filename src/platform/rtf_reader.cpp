/*
 * Turns RTF bytes into paragraphs of formatted runs, and writes those out as plain text or HTML.
 * The parser's main loop walks the input once: braces push and pop a formatting state, a backslash
 * starts a control word or symbol, and other text bytes gather in a buffer. Flushing decodes that
 * buffer with the current code page and adds the text to the last paragraph under the state on top
 * of the stack. Pending bytes must therefore be flushed before the code page, the formatting, the
 * group or the paragraph changes, or they would take on the new one.
 */
#include "rtf_reader.h"

#include <QStringDecoder>

#include <algorithm>
#include <vector>

namespace tarvex::rtf {

namespace {

// Deeper nesting than this is counted but not kept: its text takes the formatting of
// the deepest kept group, so a file of nothing but braces cannot eat memory.
constexpr size_t kMaxDepth = 256;
// A control word's parameter is at most ten digits; larger values are cut to this.
constexpr qint64 kMaxParameter = 1'000'000'000;

// What a group inherits and gives back: an opening brace copies the current state, and the closing
// brace returns to the copy beneath. A nested group inside a left-out destination is thus left out
// too.
struct GroupState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int fontSize = 0;
    int fallbackLength = 1; // \uc: characters standing in for each \u character
    bool skipped = false;   // inside a destination we leave out
    // Kept per group although it belongs to paragraphs: {\qc x\par} is centred, but in {\qc x}\par
    // the brace restores the outer alignment before the paragraph ends.
    Alignment alignment = Alignment::Left;
};

// The code page's decoder name; Windows code pages as Qt (ICU) names them.
QByteArray codecName(int codePage)
{
    // GB18030 contains the characters of page 936, so it reads that page's text as well. A number
    // without a decoder still gives a name here; flushBytes() then falls back to Latin-1.
    switch (codePage) {
    case 936:
        return "GB18030";
    case 950:
        return "Big5";
    case 932:
        return "Shift_JIS";
    case 949:
        return "windows-949";
    case 65001:
        return "UTF-8";
    default:
        return "windows-" + QByteArray::number(codePage);
    }
}

// ASCII only and independent of the locale, so an 8-bit text byte right after a control word ends
// the word.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The digit's value from 0 to 15, or -1 for a character that is no hex digit.
int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Destinations whose content is not text of the document.
bool isSkippedDestination(const QByteArray& word)
{
    static const char* const skipped[] = {
        "fonttbl",
        "colortbl",
        "stylesheet",
        "info",
        "pict",
        "header",
        "headerl",
        "headerr",
        "headerf",
        "footer",
        "footerl",
        "footerr",
        "footerf",
        "object",
        "themedata",
        "datastore",
        "latentstyles",
        "listtable",
        "listoverridetable",
        "rsidtbl",
        "generator",
        "fldinst",
        "filetbl",
        "revtbl",
        "xmlnstbl",
        "colorschememapping",
        "nonshppict",
    };
    return std::any_of(std::begin(skipped), std::end(skipped), [&](const char* s) { return word == s; });
}

class Parser {
  public:
    // The document starts with one empty paragraph and run() stops trimming at one, so
    // paragraphs.last() is valid throughout and empty input still gives a paragraph.
    explicit Parser(const QByteArray& input) : m_in(input) { m_doc.paragraphs.append(Paragraph{}); }

    Document run()
    {
        // The base state for text outside any group; closeGroup() leaves it in place, so state()
        // has something to return.
        m_states.push_back(GroupState{});
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos++];
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                controlSequence();
                break;
            // Line breaks in the source are layout, not text. They do not flush, so a two-byte
            // character may continue on the next line.
            case '\r':
            case '\n':
                break;
            default:
                textByte(c);
                break;
            }
        }
        flushBytes();
        endParagraph(false);
        // A closing \par leaves an empty paragraph behind that is no part of the text.
        while (m_doc.paragraphs.size() > 1 && m_doc.paragraphs.last().runs.isEmpty())
            m_doc.paragraphs.removeLast();
        return m_doc;
    }

  private:
    GroupState& state() { return m_states.back(); }

    void openGroup()
    {
        flushBytes();
        m_fallbackToSkip = 0;
        if (m_states.size() >= kMaxDepth) {
            // The base state and 255 groups fill the stack. The next opening brace raises this
            // count to 1 and its closing brace takes it back to 0, so the kept groups still meet
            // their own braces.
            ++m_extraDepth;
            return;
        }
        m_states.push_back(state());
    }

    void closeGroup()
    {
        flushBytes();
        m_fallbackToSkip = 0;
        if (m_extraDepth > 0) {
            --m_extraDepth;
            return;
        }
        // Unbalanced closing braces are ignored: the outermost state stays.
        if (m_states.size() > 1) m_states.pop_back();
    }

    // Counts one character against a \u character's fallback; true when it is skipped.
    bool skipsAsFallback()
    {
        if (m_fallbackToSkip <= 0) return false;
        --m_fallbackToSkip;
        return true;
    }

    void textByte(char c)
    {
        if (skipsAsFallback() || state().skipped) return;
        // Where char is signed, a byte such as 0xD6 is negative and would be dropped by the test
        // below as a control character.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && c != '\t') return;
        m_bytes.append(c);
    }

    void controlSequence()
    {
        // A lone backslash at the end of the input has nothing to introduce and is ignored.
        if (m_pos >= m_in.size()) return;
        const char c = m_in[m_pos];
        if (!isLetter(c)) {
            ++m_pos;
            controlSymbol(c);
            return;
        }
        QByteArray word;
        while (m_pos < m_in.size() && isLetter(m_in[m_pos]) && word.size() < 32)
            word.append(m_in[m_pos++]);
        while (m_pos < m_in.size() && isLetter(m_in[m_pos])) // an overlong word is cut, not split
            ++m_pos;
        bool hasParameter = false;
        bool negative = false;
        qint64 parameter = 0;
        // A minus counts as a sign only with a digit after it; otherwise it stays in the input and
        // is read as text.
        if (m_pos < m_in.size() && m_in[m_pos] == '-' && m_pos + 1 < m_in.size() && isDigit(m_in[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        while (m_pos < m_in.size() && isDigit(m_in[m_pos])) {
            hasParameter = true;
            // Cutting at each digit keeps the product near ten thousand million at most, which
            // fits qint64, and the result fits the int that controlWord() takes.
            parameter = std::min(parameter * 10 + (m_in[m_pos++] - '0'), kMaxParameter);
        }
        if (negative) parameter = -parameter;
        // Just one blank is taken: a second one is text of the document.
        if (m_pos < m_in.size() && m_in[m_pos] == ' ') ++m_pos; // the delimiting blank belongs to the word
        controlWord(word, hasParameter, static_cast<int>(parameter));
    }

    void controlSymbol(char c)
    {
        if (c == '\'') {
            int value = -1;
            if (m_pos + 1 < m_in.size()) {
                const int high = hexValue(m_in[m_pos]);
                const int low = hexValue(m_in[m_pos + 1]);
                // For \'e9 the digits are 14 and 9, giving 14 * 16 + 9 = 233.
                if (high >= 0 && low >= 0) value = high * 16 + low;
            }
            if (value < 0) return; // a broken escape is dropped
            m_pos += 2;
            // The byte goes the same way as a plain one, so it joins its neighbours for decoding
            // and counts as one fallback character.
            textByte(static_cast<char>(value));
            return;
        }
        if (c == '*') {
            // A destination we may not know: its whole group is left out.
            flushBytes();
            state().skipped = true;
            return;
        }
        if (c == '\\' || c == '{' || c == '}') {
            textByte(c);
            return;
        }
        // The same order as in textByte(): a symbol inside a fallback uses up one character of it
        // and has no other effect.
        if (skipsAsFallback() || state().skipped) return;
        switch (c) {
        case '~':
            appendText(QString(QChar(0x00A0)));
            break;
        case '_':
            appendText(QString(QChar(0x2011)));
            break;
        case '\r':
        case '\n':
            // A backslash before a line break works like \par. With CR LF the CR ends the
            // paragraph and run() passes over the LF.
            endParagraph(true);
            break;
        default: // \- optional hyphen, \| \: and unknown symbols
            break;
        }
    }

    void controlWord(const QByteArray& word, bool hasParameter, int parameter)
    {
        // Tested before the skipped state because the raw bytes, common in left-out pictures, may
        // hold braces that would upset the group count.
        if (word == "bin") {
            // Binary data: skip its bytes whatever the state.
            flushBytes();
            // Limited to what is left: \bin10 with 4 bytes remaining moves 4, so the position
            // stays within the input.
            if (hasParameter && parameter > 0) m_pos += std::min<qsizetype>(parameter, m_in.size() - m_pos);
            return;
        }
        if (isSkippedDestination(word)) {
            flushBytes();
            state().skipped = true;
            return;
        }
        // From here on a left-out group changes nothing, not even the code page.
        if (state().skipped) return;
        if (word == "uc") {
            state().fallbackLength = std::clamp(parameter, 0, 16);
            return;
        }
        if (word == "u") {
            if (skipsAsFallback()) return;
            int unit = std::clamp(parameter, -32768, 65535);
            if (unit < 0) unit += 65536;
            appendText(QString(QChar(static_cast<char16_t>(unit))));
            m_fallbackToSkip = state().fallbackLength;
            return;
        }
        // A control word inside a fallback counts as one character and loses its effect.
        if (skipsAsFallback()) return;
        if (word == "ansicpg") {
            // Bytes gathered so far belong to the old code page.
            flushBytes();
            if (hasParameter && parameter > 0) m_codePage = parameter;
            return;
        }
        // Table rows become lines: a\cell b\cell\row gives "a", a tab, "b" and a tab in one
        // paragraph.
        if (word == "par" || word == "sect" || word == "page" || word == "row") {
            endParagraph(true);
            return;
        }
        static const struct {
            const char* word;
            char16_t character;
        } characters[] = {
            {"tab", u'\t'},           {"cell", u'\t'},          {"line", u'\n'},        {"emdash", u'\u2014'},
            {"endash", u'\u2013'},    {"bullet", u'\u2022'},    {"lquote", u'\u2018'},  {"rquote", u'\u2019'},
            {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'}, {"emspace", u'\u2003'}, {"enspace", u'\u2002'},
        };
        for (const auto& ch : characters)
            if (word == ch.word) {
                appendText(QString(QChar(ch.character)));
                return;
            }
        // Formatting changes apply to the text that follows: what came before goes first.
        flushBytes();
        GroupState& s = state();
        const bool on = !hasParameter || parameter != 0;
        if (word == "b") {
            s.bold = on;
        } else if (word == "i") {
            s.italic = on;
        } else if (word == "ul") {
            s.underline = on;
        } else if (word == "ulnone") {
            s.underline = false;
        } else if (word == "fs") {
            // Half points, so a missing or non-positive size gives 12 points.
            s.fontSize = hasParameter && parameter > 0 ? std::min(parameter, 3276) : 24;
        } else if (word == "plain") {
            // Resets the character formatting only; the alignment is left to \pard, which in turn
            // leaves the characters alone.
            s.bold = s.italic = s.underline = false;
            s.fontSize = 0;
        } else if (word == "pard") {
            s.alignment = Alignment::Left;
        } else if (word == "ql") {
            s.alignment = Alignment::Left;
        } else if (word == "qc") {
            s.alignment = Alignment::Center;
        } else if (word == "qr") {
            s.alignment = Alignment::Right;
        } else if (word == "qj") {
            s.alignment = Alignment::Justify;
        }
    }

    void flushBytes()
    {
        if (m_bytes.isEmpty()) return;
        if (m_decoderPage != m_codePage) {
            // Stateless, so half a character at the end of one buffer does not carry over into the
            // next.
            m_decoder = QStringDecoder(codecName(m_codePage).constData(), QStringDecoder::Flag::Stateless);
            m_decoderPage = m_codePage;
        }
        // A code page the system cannot decode is read byte for byte.
        const QString text = m_decoder.isValid() ? QString(m_decoder.decode(m_bytes)) : QString::fromLatin1(m_bytes);
        // Must come before appendText(), which flushes pending bytes itself and would otherwise
        // call back here without end.
        m_bytes.clear();
        appendText(text);
    }

    void appendText(const QString& text)
    {
        // Keeps the order of the text: in a\emdash the "a" is still waiting as a byte when the
        // dash arrives.
        if (!m_bytes.isEmpty()) flushBytes();
        if (text.isEmpty()) return;
        const GroupState& s = state();
        QList<Run>& runs = m_doc.paragraphs.last().runs;
        if (!runs.isEmpty()) {
            Run& last = runs.last();
            // Text under equal formatting extends the last run, so switching bold on and off with
            // nothing between does not split it.
            if (last.bold == s.bold && last.italic == s.italic && last.underline == s.underline &&
                last.fontSize == s.fontSize) {
                last.text += text;
                return;
            }
        }
        // Empty text has returned above, so a paragraph without runs is an empty one; run() and
        // toHtml() rely on this.
        runs.append(Run{text, s.bold, s.italic, s.underline, s.fontSize});
    }

    // The paragraph takes the alignment in force where it ends.
    void endParagraph(bool startNext)
    {
        flushBytes();
        m_doc.paragraphs.last().alignment = state().alignment;
        if (startNext) m_doc.paragraphs.append(Paragraph{});
    }

    // A reference, not a copy: the input must outlive the parser.
    const QByteArray& m_in;
    qsizetype m_pos = 0;
    std::vector<GroupState> m_states;
    size_t m_extraDepth = 0;
    QByteArray m_bytes;
    int m_codePage = 1252;
    QStringDecoder m_decoder;
    // The page m_decoder was made for. \ansicpg cannot set 0, so the first flush makes a decoder.
    int m_decoderPage = 0;
    int m_fallbackToSkip = 0;
    Document m_doc;
};

// The texts begin with a blank because toHtml() puts them straight after another declaration; left
// is the default and adds nothing.
QString alignmentStyle(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Center:
        return QStringLiteral(" text-align:center;");
    case Alignment::Right:
        return QStringLiteral(" text-align:right;");
    case Alignment::Justify:
        return QStringLiteral(" text-align:justify;");
    case Alignment::Left:
        break;
    }
    return {};
}

QString runHtml(const Run& run)
{
    QString style;
    if (run.bold) style += QStringLiteral("font-weight:bold;");
    if (run.italic) style += QStringLiteral("font-style:italic;");
    if (run.underline) style += QStringLiteral("text-decoration:underline;");
    // Dividing by 2.0 keeps the half: a size of 21 gives 10.5pt.
    if (run.fontSize > 0) style += QStringLiteral("font-size:%1pt;").arg(run.fontSize / 2.0);
    // Escaping comes first, or the inserted break tags would be escaped as well.
    const QString text = run.text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br />"));
    if (style.isEmpty()) return text;
    // Both values go in with one call, so a "%2" within the document's own text is not taken for a
    // placeholder.
    return QStringLiteral("<span style=\"%1\">%2</span>").arg(style, text);
}

} // namespace

QString Paragraph::text() const
{
    QString t;
    for (const Run& run : runs)
        t += run.text;
    return t;
}

QString Document::plainText() const
{
    QStringList lines;
    for (const Paragraph& p : paragraphs)
        lines << p.text();
    // A \line inside a paragraph is '\n' too, so the two kinds of break look alike here.
    return lines.join(u'\n');
}

QString Document::toHtml() const
{
    QString html = QStringLiteral("<html><body>");
    for (const Paragraph& p : paragraphs) {
        // An empty paragraph is a blank line, marked the way Qt's rich text keeps one.
        const QString empty = p.runs.isEmpty() ? QStringLiteral(" -qt-paragraph-type:empty;") : QString();
        // Zero margins set paragraphs directly under each other, and pre-wrap keeps tabs and
        // repeated blanks that HTML would fold into one.
        html += QStringLiteral("<p style=\"margin-top:0; margin-bottom:0; white-space:pre-wrap;%1%2\">")
                    .arg(alignmentStyle(p.alignment), empty);
        if (p.runs.isEmpty()) html += QStringLiteral("<br />");
        for (const Run& run : p.runs)
            html += runHtml(run);
        html += QStringLiteral("</p>");
    }
    html += QStringLiteral("</body></html>");
    return html;
}

Document parse(const QByteArray& rtf)
{
    return Parser(rtf).run();
}

} // namespace tarvex::rtf
