// Help topics are RTF files from the installation, older ones included, and anyone may
// have edited them. Whatever their bytes, reading gives a document with its text and
// HTML. And any text written out as RTF, as the help topics' editors write it (escaped
// braces and backslashes, \uN with a fallback character, \par and \tab), reads back as
// the same text.
#include "platform/rtf_reader.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray asRtf(const QString& text)
{
    QByteArray rtf = "{\\rtf1\\ansi\\uc1 ";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}')
            rtf += '\\' + QByteArray(1, char(u));
        else if (u == '\n')
            rtf += "\\par ";
        else if (u == '\t')
            rtf += "\\tab ";
        else if (u >= 0x20 && u < 0x7F)
            rtf += char(u);
        else
            rtf += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
    }
    return rtf + '}';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const tarvex::rtf::Document doc = tarvex::rtf::parse(bytes);
    if (doc.paragraphs.isEmpty()) std::abort();
    (void)doc.plainText();
    (void)doc.toHtml();

    QString text;
    for (const QChar c : QString::fromUtf8(bytes))
        if (c.unicode() >= 0x20 || c == u'\n' || c == u'\t') text += c;
    // A closing paragraph mark leaves no empty paragraph behind.
    while (text.endsWith(u'\n'))
        text.chop(1);
    if (tarvex::rtf::parse(asRtf(text)).plainText() != text) std::abort();
    return 0;
}
