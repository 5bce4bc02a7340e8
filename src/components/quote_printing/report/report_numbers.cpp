/*
 * Converts figures between the text held in report lines or stored rows and the forms shown to the
 * user. Reading drops grouping commas and then parses strictly. Formatting starts from
 * single-precision values and trims needless zeros, except in fixedTwoDecimals, which starts from
 * text and keeps two decimals.
 */
#include "report_numbers.h"

#include "platform/errors.h"
#include "platform/numeric.h"

namespace tarvex::quoteReport {

namespace {

QString withoutGrouping(const QString& text)
{
    QString plain = text;
    plain.remove(u',');
    return plain;
}

} // namespace

double readLineNumber(const QString& text)
{
    try {
        return num::strictNumber(withoutGrouping(text));
    } catch (const OperationError&) {
        // Name the text as the line held it, commas included.
        throw OperationError::conversion(text);
    }
}

float readLineSingle(const QString& text)
{
    return num::toSingle(readLineNumber(text));
}

QString FormatPlainNumber(float value)
{
    if (value == 0.0f) return QStringLiteral("0");
    // Seven significant digits in scientific form ("-1.234568e+07"), then the point
    // moved by hand: the digits stay exactly those seven.
    const QString scientific = QString::number(static_cast<double>(value), 'e', 6);
    const qsizetype e = scientific.indexOf(u'e');
    const bool negative = scientific.startsWith(u'-');
    QString digits = scientific.left(e).remove(u'-').remove(u'.');
    const int exponent = scientific.mid(e + 1).toInt();

    QString text;
    if (exponent < 0) {
        // 0.0125 is "1.250000e-02": one zero goes before the digits 1250000, giving 0.01250000,
        // trimmed below to 0.0125.
        text = QStringLiteral("0.") + QString(-exponent - 1, u'0') + digits;
    } else if (exponent + 1 >= digits.size()) {
        // 12345678 keeps the digits 1234568 with exponent 7, so one zero is added: 12345680.
        text = digits + QString(exponent + 1 - digits.size(), u'0');
    } else {
        text = digits.left(exponent + 1) + u'.' + digits.mid(exponent + 1);
    }
    // Whole numbers without a point skip the trimming, so 1000000 keeps its zeros.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
    }
    return negative ? u'-' + text : text;
}

QString FormatQuantity(float value, qint16 digits)
{
    const QString plain = FormatPlainNumber(value);
    if (!plain.contains(u'.')) return plain;
    // Zero stands for two places. For a value with a fraction, 1 or anything outside 2 to 5 gives
    // an empty text; whole values have returned above whatever digits says.
    const int places = digits != 0 ? digits : 2;
    if (places < 2 || places > 5) return QString();
    return num::formatTrimmed(num::shownDecimal(value), places);
}

QString twoDecimalsTrimmed(float value)
{
    return num::formatTrimmed(num::shownDecimal(value), 2);
}

QString fixedTwoDecimals(const QString& stored)
{
    const QString plain = withoutGrouping(stored);
    // Text that is not a number goes back unchanged, commas included.
    if (!num::isNumeric(plain)) return stored;
    QString text = QString::number(num::roundHalfEven(num::strictNumber(plain), 2), 'f', 2);
    // A small negative such as -0.001 can round to a zero that keeps its sign.
    if (text == QLatin1String("-0.00")) text.remove(0, 1);
    return text;
}

} // namespace tarvex::quoteReport
