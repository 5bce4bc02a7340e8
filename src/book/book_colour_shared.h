#pragma once

#include "book_colour_panel.h"
#include "platform/numeric.h"
#include "platform/prompt_service.h"

#include <QString>
#include <array>
#include <optional>

// What the files of the colour panels share: the texts they show and ask with, the colour of a
// confirmed part, the inner rows in their order and the small readings of a row and its boxes.
namespace tarvex::colourPanel {

inline const QString kError = QStringLiteral("错误");
inline const QString kInputError = QStringLiteral("输入错误");
inline const QString kDefine = QStringLiteral("定义颜色");
inline const QString kClose = QStringLiteral("关闭颜色设置");
inline const QString kRemaining = QStringLiteral("还剩余未设置的页码数:");
inline constexpr quint32 kBlue = 0xFF0000; // blue-green-red: a part whose colours are confirmed

inline constexpr std::array<InnerColourRow, 3> kRows{InnerColourRow::A, InnerColourRow::B, InnerColourRow::C};

inline QString letterOf(InnerColourRow row)
{
    return QString(QChar(u'A' + static_cast<int>(row)));
}

inline ColourPart partOf(InnerColourRow row)
{
    return static_cast<ColourPart>(static_cast<int>(row) + 1);
}

inline RowButton buttonOf(InnerColourRow row)
{
    return static_cast<RowButton>(static_cast<int>(row));
}

// A figure the panels wrote themselves (plates, the pages still to set): the number at the start
// of its text, rounded half to even.
inline qint16 wholeOf(const QString& text)
{
    return num::toInt16(num::leadingNumber(text));
}

// A typed count (pages, colours, spot colours) as the clerk writes it, within 16 bits: nothing
// for a fraction, a sign or a word, which is never rounded into a count.
inline std::optional<qint16> typedCount(const QString& text)
{
    const std::optional<qint32> count = num::writtenCount(text);
    if (!count || *count > 32767) return std::nullopt;
    return static_cast<qint16>(*count);
}

// The count a typed box holds; the boxes' change handlers let nothing else stand in one.
inline qint16 boxCount(const QString& text)
{
    return typedCount(text).value_or(0);
}

inline QString numberText(qint32 n)
{
    return QString::number(n);
}

inline void critical(PromptService& prompts, const QString& title, const QString& text)
{
    prompts.show({.title = title, .text = text, .icon = PromptIcon::Critical});
}

inline bool askYesNo(PromptService& prompts, const QString& text)
{
    return prompts.askYesNo({.title = kNoticeTitle, .text = text});
}

} // namespace tarvex::colourPanel
