/*
 * Checks that quotedText shortens by visible characters, adding an ellipsis only when something
 * was cut, and that conversion errors quote their input the same way.
 */
#include "platform/errors.h"
#include "platform/quoted_text.h"

#include <gtest/gtest.h>

using namespace tarvex;

TEST(QuotedText, CutsALongTextAtTwentyCharactersAsTheyShow)
{
    const QString twenty = QString::fromUtf8("一二三四五六七八九十一二三四五六七八九十");
    const QString emoji = QString::fromUtf8("😀"); // two UTF-16 units, one character
    // Nineteen characters plus the emoji are 21 UTF-16 units but 20 characters, so that text stays
    // whole. A cut by units would split the surrogate pair.
    const struct {
        const char* what;
        QString text;
        QString quoted;
    } cases[] = {
        {"empty", "", ""},
        {"twenty", twenty, twenty},
        {"twenty-one", twenty + "x", twenty + QString::fromUtf8("…")},
        {"twenty with a wide character last", twenty.left(19) + emoji, twenty.left(19) + emoji},
        {"a wide character is not cut in half", twenty.left(19) + emoji + "x",
         twenty.left(19) + emoji + QString::fromUtf8("…")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quotedText(c.text), c.quoted) << c.what;

    // A word of 10,000 characters typed where a number belongs.
    const QString word(10000, u'9');
    // Of the 10,001 characters only twenty nines and the ellipsis reach the message.
    EXPECT_EQ(OperationError::conversion(word + "x").message(),
              QString::fromUtf8("“") + QString(20, u'9') + QString::fromUtf8("…”不是有效的数字,操作已停止。"));
}
