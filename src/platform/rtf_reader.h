#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Our small RTF reader: the part of RTF that help topics use. Groups with their
// character formatting, paragraphs and their alignment, tabs and line breaks, bold,
// italic, underline and font size, text bytes (\'hh and plain 8-bit bytes) decoded
// by the document's code page (\ansicpg), and \uN characters with their \ucN fallback
// skipped. Font, colour and style tables, document information, pictures and every
// other destination are left out. Any input gives a document; damaged input gives
// whatever text could be read.
namespace tarvex::rtf {

struct Run {
    QString text; // tabs as '\t', line breaks as '\n'
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int fontSize = 0; // in half points (\fs); 0 when the document gives none
};

enum class Alignment { Left, Center, Right, Justify };

struct Paragraph {
    QList<Run> runs;
    Alignment alignment = Alignment::Left;

    QString text() const;
};

struct Document {
    QList<Paragraph> paragraphs;

    // The paragraphs' text joined by '\n'.
    QString plainText() const;
    // The document as HTML for a rich-text view (QTextBrowser, QTextDocument).
    QString toHtml() const;
};

Document parse(const QByteArray& rtf);

} // namespace tarvex::rtf
