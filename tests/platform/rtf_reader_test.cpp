/*
 * Checks the RTF reader from bytes to displayed text. The table compares the plain text of parsed
 * input, including damaged input, while the later tests look at paragraphs and runs and load the
 * generated HTML into a QTextDocument to see what a view would show. The last test uses extreme
 * nesting, lengths and numbers, where parsing must still end with a usable result.
 */
#include "platform/rtf_reader.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

struct TextCase {
    const char* name;
    QByteArray rtf;
    QString text;
};

class RtfText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfText, ReadsTheDocumentText)
{
    EXPECT_EQ(rtf::parse(GetParam().rtf).plainText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfText,
    ::testing::Values(
        TextCase{"Ascii", R"({\rtf1\ansi Hello, {\b world}!\par Second line\par})", "Hello, world!\nSecond line"},
        // The font and colour tables, the document information and any \* destination are no text.
        TextCase{"SkippedDestinations",
                 R"({\rtf1{\fonttbl{\f0\fnil Arial;}}{\colortbl;\red255\green0\blue0;}{\stylesheet{\s0 Normal;}})"
                 R"({\info{\title T}}{\*\generator Writer 1.0;}{\*\unknowndest junk}A{\pict\wmetafile8 0a0b}B})",
                 "AB"},
        TextCase{"TabAndLine", R"({\rtf1 a\tab b\line c})", "a\tb\nc"},
        TextCase{"EscapedSymbols", R"({\rtf1 \{x\}\\y})", "{x}\\y"},
        // GBK bytes, gathered across escapes and decoded by the document's code page.
        TextCase{"GbkBytes", R"({\rtf1\ansi\ansicpg936 \'c4\'e3\'ba\'c3})", QStringLiteral("你好")},
        // A trail byte written as a plain character still belongs to its lead byte.
        TextCase{"GbkTrailByteAsPlainCharacter", "{\\rtf1\\ansicpg936 \\'81@}", QStringLiteral("丂")},
        TextCase{"Cp1252ByDefault", R"({\rtf1 caf\'e9})", QStringLiteral("café")},
        // The fallback after \u is skipped: one character by default, \ucN characters when given.
        TextCase{"UnicodeWithDefaultFallback", R"({\rtf1 \u20320?\u22909?!})", QStringLiteral("你好!")},
        TextCase{"UnicodeWithDeclaredOneCharacterFallback", R"({\rtf1\uc1 \u20320?\u22909?!})",
                 QStringLiteral("你好!")},
        TextCase{"UnicodeWithTwoByteFallback", R"({\rtf1\ansicpg936\uc2 \u20320\'c4\'e3x})", QStringLiteral("你x")},
        TextCase{"NegativeUnicode", R"({\rtf1 \u-3913?})", QString(QChar(0xF0B7))},
        // \uc is scoped to its group.
        TextCase{"FallbackLengthEndsWithItsGroup", R"({\rtf1 {\uc2 \u20320??}\u22909?z})", QStringLiteral("你好z")},
        TextCase{"UnbalancedBraces", R"(}}{\rtf1 a}}b{{c)", "abc"},
        TextCase{"BrokenHexEscape", R"({\rtf1 a\'zzb\')", "azzb"},
        TextCase{"BinaryDataSkipped", QByteArray("{\\rtf1 a{\\*\\blob\\bin4 }}}}}b}"), "ab"},
        TextCase{"NoHeader", "plain text", "plain text"}, TextCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfReader, CarriesCharacterFormattingAndAlignmentIntoTheDocument)
{
    // \pard puts the paragraph settings back, so the second paragraph is left-aligned again after
    // the centred first one. \fs counts half points: 32 means 16 points, and the parsed run keeps
    // the 32.
    const rtf::Document doc = rtf::parse(R"({\rtf1\pard\qc\b\fs32 Title\b0\par)"
                                         R"(\pard Plain {\i italic} {\ul under\ulnone  not}\par})");
    ASSERT_EQ(doc.paragraphs.size(), 2);
    EXPECT_EQ(doc.paragraphs[0].alignment, rtf::Alignment::Center);
    ASSERT_EQ(doc.paragraphs[0].runs.size(), 1);
    EXPECT_TRUE(doc.paragraphs[0].runs[0].bold);
    EXPECT_EQ(doc.paragraphs[0].runs[0].fontSize, 32);
    EXPECT_EQ(doc.paragraphs[1].alignment, rtf::Alignment::Left);

    // What a rich-text view makes of the HTML: the same text, italics and underline where they were.
    QTextDocument view;
    view.setHtml(doc.toHtml());
    EXPECT_EQ(view.toPlainText(), QStringLiteral("Title\nPlain italic under not"));
    // The mask removes the vertical alignment bits, so only the horizontal part is compared.
    EXPECT_EQ(view.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The cursor returned by find has the word selected and stands at its end, so charFormat gives
    // the format of the word's last character.
    const auto formatAt = [&](const QString& word) {
        QTextCursor cursor = view.find(word);
        return cursor.charFormat();
    };
    EXPECT_TRUE(formatAt(QStringLiteral("Title")).font().bold());
    EXPECT_TRUE(formatAt(QStringLiteral("italic")).font().italic());
    EXPECT_FALSE(formatAt(QStringLiteral("Plain")).font().italic());
    EXPECT_TRUE(formatAt(QStringLiteral("under")).font().underline());
    EXPECT_FALSE(formatAt(QStringLiteral("not")).font().underline());
}

TEST(RtfReader, KeepsEmptyLinesTabsAndMarkupCharactersInTheHtml)
{
    QTextDocument view;
    // Unescaped, <b> would vanish as a tag. An empty paragraph and a leading tab are also things
    // that HTML tends to collapse, so both need explicit care in toHtml.
    view.setHtml(rtf::parse(R"({\rtf1 a<b>&c\par\par\tab d\par})").toHtml());
    EXPECT_EQ(view.toPlainText(), QStringLiteral("a<b>&c\n\n\td"));
}

TEST(RtfReader, SurvivesDeepNestingAndLongControlWords)
{
    // A parser that called itself once per brace could run out of stack at 200,000 levels.
    QByteArray deep(200000, '{');
    deep += "x";
    deep += QByteArray(200000, '}');
    EXPECT_EQ(rtf::parse(deep).plainText(), "x");

    // The number behind the word is too large for 64 bits. The whole control word must still end
    // at the space, leaving only the y as text.
    const QByteArray longWord = "{\\rtf1 \\" + QByteArray(5000, 'a') + "99999999999999999999 y}";
    EXPECT_EQ(rtf::parse(longWord).plainText(), "y");
    EXPECT_EQ(rtf::parse("{\\rtf1 \\u99999999999999?z}").plainText().right(1), "z");
    EXPECT_EQ(rtf::parse("\\").plainText(), "");
    // The announced binary length runs past the end of the input, so the skip has to stop there,
    // and "ab" counts as data.
    EXPECT_EQ(rtf::parse("{\\rtf1 \\bin999999 ab}").plainText(), "");
}

} // namespace
