#pragma once

#include "platform/errors.h"
#include "platform/numeric.h"
#include "platform/quoted_text.h"
#include "pricing/display_names.h"
#include "quote_form.h"

#include <QString>

// How the engine reads the texts of the window's boxes.
namespace tarvex::formText {

// The whole text as a number, 0 when it is empty or not a number ("12a" counts as 0).
inline double numberOrZero(const QString& text)
{
    return num::isNumeric(text) ? num::strictNumber(text) : 0.0;
}

// The value of a box: its whole text as a number. A text that is not one stops the
// calculation with a sentence naming the input (`what`, such as "印刷数量").
inline double valueOf(const FormControl& box, const QString& what)
{
    if (!num::isNumeric(box.text()))
        throw OperationError(OperationError::Kind::Conversion,
                             QStringLiteral("%1“%2”不是有效的数字,请改正后再计算。").arg(what, quotedText(box.text())));
    return num::strictNumber(box.text());
}

// The size number of a press combo ("对开机" gives 2). A press not chosen stops the
// calculation with a message.
inline qint16 pressSizeOf(const FormControl& pressCombo)
{
    const QString number = displayNames::PressSizeMap(pressCombo.text(), false);
    if (number.isEmpty())
        throw OperationError(OperationError::Kind::Input, QStringLiteral("请先在界面左侧选择印机开幅。"));
    return num::strictInt16(number);
}

// A material choice that means "none": "无" or nothing chosen.
inline bool isNone(const QString& choice)
{
    return choice.isEmpty() || choice == QStringLiteral("无");
}

} // namespace tarvex::formText
