#pragma once

#include "platform/errors.h"
#include "platform/numeric.h"
#include "platform/quoted_text.h"
#include "pricing/display_names.h"
#include "quote_form.h"

#include <QString>

#include <cmath>
#include <optional>

// How the engine reads the texts of the window's boxes.
namespace tarvex::formText {

// The one reading of a box of the job: the clerk's figure (num::writtenFigure: digits, one point,
// commas only between groups of three), so that what the checks take is what is priced, divided,
// handed over and printed. Nothing when the box holds no such figure ("12a", "10,", "-5").
inline std::optional<double> figureOf(const QString& text)
{
    return num::writtenFigure(text);
}

// A spoilage box's text without the percent sign that may follow its figure ("5%", "5％").
inline QString withoutPercentSign(const QString& text)
{
    QString figure = text.trimmed();
    if (figure.endsWith(u'%') || figure.endsWith(u'\uFF05')) figure.chop(1);
    return figure;
}

// A spoilage box ("加工损耗比%") takes the percent sign after its figure as well ("5%").
inline std::optional<double> spoilageOf(const QString& text)
{
    return num::writtenFigure(withoutPercentSign(text));
}

// A count of the job (copies, ups, colours, pages, a sheet's 开): a whole figure. Nothing for a
// fraction, which is never rounded into another count.
inline std::optional<double> countOf(const QString& text)
{
    const std::optional<double> figure = figureOf(text);
    if (!figure || *figure != std::floor(*figure)) return std::nullopt;
    return figure;
}

// A box's figure, 0 when it is empty or holds none, as a box counts while it is typed into.
inline double numberOrZero(const QString& text)
{
    return figureOf(text).value_or(0.0);
}

// A box's text that is no figure: the calculation stops with a sentence naming the box (`what`,
// such as "印刷数量").
[[noreturn]] inline void refuseText(const FormControl& box, const QString& what)
{
    throw OperationError(OperationError::Kind::Conversion,
                         QStringLiteral("%1“%2”不是有效的数字,请改正后再计算。").arg(what, quotedText(box.text())));
}

// The value of a box by its one reading. The checks before a calculation refuse a box without a
// figure; one reaching the calculation all the same stops it, naming the box.
inline double valueOf(const FormControl& box, const QString& what)
{
    const std::optional<double> figure = figureOf(box.text());
    if (!figure) refuseText(box, what);
    return *figure;
}

// An area box that may stay empty (the embossing area, which the window does not ask for where
// the forme is in the finishing price): none when empty, else its figure.
inline double areaIn(const FormControl& box, const QString& what)
{
    return box.text().trimmed().isEmpty() ? 0.0 : valueOf(box, what);
}

// A spoilage box's percentage by its reading ("5%" is 5).
inline double spoilageIn(const FormControl& box, const QString& what)
{
    const std::optional<double> figure = spoilageOf(box.text());
    if (!figure) refuseText(box, what);
    return *figure;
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
