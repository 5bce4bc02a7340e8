// Numbers are typed and pasted by the user. Whatever the text: the readings never
// crash, a text that passes the check reads as the same number in all three readings,
// a clerk's figure (the reading of the amount boxes and the editor's cells) is one with no
// exponent, sign or word, read as the grouped reading reads it, its commas grouping thousands
// exactly where the locale's own reading takes them but after a first group of 0 (a misread comma
// is a valid number and no crash, so only another reading finds it), and rounding and money of
// what was read stay within half a unit of it.
#include "platform/errors.h"
#include "platform/numeric.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

using namespace tarvex::num;
using tarvex::OperationError;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const double leading = leadingNumber(text);
    if (!std::isfinite(leading)) std::abort();
    if (isNumeric(text)) {
        if (strictNumber(text) != leading) std::abort();
    } else {
        try {
            strictNumber(text);
            std::abort();
        } catch (const OperationError&) {
        }
    }

    const std::optional<double> grouped = groupedNumber(text);
    if (grouped && !std::isfinite(*grouped)) std::abort();
    if (isNumeric(text) && grouped != strictNumber(text)) std::abort();

    // A clerk's figure, as the cost panels' boxes and the editor's number cells read one: finite,
    // never below 0, read as the grouped reading reads it where that takes the text too, and
    // never a figure half typed at once.
    const std::optional<double> figure = writtenFigure(text);
    const bool begun = isFigureBegun(text);
    if (figure) {
        if (!std::isfinite(*figure) || *figure < 0.0 || std::signbit(*figure) || begun) std::abort();
        if (grouped && *grouped != *figure) std::abort();
        // No exponent, sign or word reaches a figure.
        for (const QChar c : text)
            if (c.isLetter() || c == u'+' || c == u'-') std::abort();
        // A minus before it, where one is taken, gives the figure below 0.
        const std::optional<double> negative = writtenFigure(u'-' + text.trimmed(), FigureSign::MinusTaken);
        if (!negative || *negative != (*figure == 0.0 ? 0.0 : -*figure)) std::abort();
        // What the program writes of a figure, the boxes read back.
        if (writtenFigure(plainText(*figure)) != strictNumber(plainText(*figure))) std::abort();
        if (*figure < 1e12 && writtenFigure(formatPattern(*figure, u"#,##0.00")) != roundHalfEven(*figure, 2))
            std::abort();
    }
    if (writtenFigure(text, FigureSign::MinusTaken) != figure && !text.trimmed().startsWith(u'-') &&
        !text.trimmed().startsWith(QChar(0xFF0D)))
        std::abort();
    // A figure half typed is one that digits after it complete.
    if (begun && (figure || !(writtenFigure(text + u'0') || writtenFigure(text + QStringLiteral("00")) ||
                              writtenFigure(text + QStringLiteral("000")))))
        std::abort();

    // Grouping as the locale reads it, on texts of digits, commas and points alone whose digits
    // without the commas are a number the locale reads: the figure is taken exactly when the
    // locale takes the text, as the same number, except where the whole part's first group begins
    // with 0 ("0,350", "01,000"), which the locale takes and a clerk's figure never does. The
    // locale stands apart from our reading.
    const bool plainFigures = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u',' || c == u'.';
    });
    if (plainFigures) {
        const QLocale locale = QLocale::c();
        bool digitsRead = false;
        const double digits = locale.toDouble(QString(text).remove(u','), &digitsRead);
        bool grouped = false;
        const double byLocale = locale.toDouble(text, &grouped);
        const QString whole = text.section(u'.', 0, 0);
        const bool zeroGroup = whole.contains(u',') && whole.startsWith(u'0');
        if (zeroGroup && figure) std::abort();
        if (digitsRead && std::isfinite(digits) && digits != 0.0) {
            if (figure.has_value() != (grouped && !zeroGroup)) std::abort();
            if (figure && *figure != byLocale) std::abort();
        }
        // Grouped or not, a figure never reads more than its digits do.
        if (figure && digitsRead && *figure != digits) std::abort();
    }

    // Whatever the program writes as plain text of a number is a figure a box reads back.
    if (writtenFigure(plainText(std::fabs(leading))) != strictNumber(plainText(std::fabs(leading)))) std::abort();

    for (int places = 0; places <= 6; ++places) {
        const double rounded = roundHalfEven(leading, places);
        const double halfUnit = 0.5 * std::pow(10.0, -places);
        if (!std::isfinite(rounded) || std::fabs(rounded - leading) > halfUnit + std::fabs(leading) * 1e-14)
            std::abort();
    }
    if (std::fabs(leading) < 1e14) {
        const Money money = Money::fromDouble(leading);
        if (std::fabs(money.toDouble() - leading) > 0.00005 + std::fabs(leading) * 1e-14) std::abort();
        // Below 10^11 the units are exact in a double, and the text reads back as the amount.
        if (std::fabs(leading) < 1e11 && strictNumber(money.plainText()) != money.toDouble()) std::abort();
    }
    if (std::fabs(leading) < 3e38) {
        const float single = static_cast<float>(leading);
        const double shown = strictNumber(plainText(single));
        if (writtenFigure(plainText(std::fabs(single))) != std::fabs(shown)) std::abort();
        if (std::fabs(single) >= 1e7f && shown != static_cast<double>(single)) std::abort();
    }
    return 0;
}
