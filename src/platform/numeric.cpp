#include "numeric.h"

#include "errors.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace tarvex::num {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == QChar(0x3000);
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Parses a decimal number at the start of `s` (no blanks inside). Returns the number of
// characters used, 0 when no digit was found.
qsizetype scanNumber(const QString& s, double& out)
{
    qsizetype i = 0;
    QString text;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) text += s[i++];
    qsizetype digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        text += s[i++];
        ++digits;
    }
    if (i < s.size() && s[i] == u'.') {
        text += s[i++];
        while (i < s.size() && isDigit(s[i])) {
            text += s[i++];
            ++digits;
        }
    }
    if (digits == 0) return 0;
    // An exponent counts only when digits follow it.
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        qsizetype j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) exp += s[j++];
        qsizetype expDigits = 0;
        while (j < s.size() && isDigit(s[j])) {
            exp += s[j++];
            ++expDigits;
        }
        if (expDigits > 0) {
            text += exp;
            i = j;
        }
    }
    bool ok = false;
    out = text.toDouble(&ok);
    // An overflow comes back as an infinity, which the callers turn into an error;
    // an underflow is 0.
    if (!ok && !std::isinf(out)) out = 0.0;
    return i;
}

} // namespace

double leadingNumber(const QString& text)
{
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text)
        if (!isBlank(c)) compact += c;
    double value = 0.0;
    if (scanNumber(compact, value) == 0) return 0.0;
    return std::isfinite(value) ? value : 0.0;
}

double strictNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    double value = 0.0;
    const qsizetype used = scanNumber(trimmed, value);
    if (used == 0 || used != trimmed.size()) throw OperationError::conversion(text);
    if (!std::isfinite(value)) throw OperationError::overflow();
    return value;
}

bool isNumeric(const QString& text)
{
    const QString trimmed = text.trimmed();
    double value = 0.0;
    const qsizetype used = scanNumber(trimmed, value);
    return used != 0 && used == trimmed.size() && std::isfinite(value);
}

double roundHalfEven(double value, int places)
{
    if (!std::isfinite(value)) return value;
    const double scale = std::pow(10.0, places);
    const double scaled = value * scale;
    if (!std::isfinite(scaled)) return value;
    const double floor = std::floor(scaled);
    const double fraction = scaled - floor;
    const double tolerance = 1e-12 * std::max(1.0, std::fabs(scaled));
    double rounded = 0.0;
    if (std::fabs(fraction - 0.5) <= tolerance)
        rounded = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    else
        rounded = std::round(scaled);
    return rounded / scale;
}

float roundSingle(double value, int places)
{
    return toSingle(roundHalfEven(value, places));
}

qint16 toInt16(double value)
{
    const double r = roundHalfEven(value, 0);
    if (!(r >= -32768.0 && r <= 32767.0)) throw OperationError::overflow();
    return static_cast<qint16>(r);
}

qint32 toInt32(double value)
{
    const double r = roundHalfEven(value, 0);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw OperationError::overflow();
    return static_cast<qint32>(r);
}

float toSingle(double value)
{
    if (std::isnan(value) || std::fabs(value) > static_cast<double>(FLT_MAX)) throw OperationError::overflow();
    return static_cast<float>(value);
}

qint16 strictInt16(const QString& text)
{
    return toInt16(strictNumber(text));
}

qint32 strictInt32(const QString& text)
{
    return toInt32(strictNumber(text));
}

double divide(double numerator, double denominator)
{
    if (denominator == 0.0) throw OperationError::divisionByZero();
    const double q = numerator / denominator;
    if (!std::isfinite(q)) throw OperationError::overflow();
    return q;
}

qint32 intDivide(double numerator, double denominator)
{
    const qint32 a = toInt32(numerator);
    const qint32 b = toInt32(denominator);
    if (b == 0) throw OperationError::divisionByZero();
    if (a == std::numeric_limits<qint32>::min() && b == -1) throw OperationError::overflow();
    return a / b;
}

QString plainText(double value)
{
    if (value == 0.0) return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

QString plainText(float value)
{
    if (value == 0.0f) return QStringLiteral("0");
    return QString::number(static_cast<double>(value), 'g', 7);
}

QString formatTrimmed(double value, int decimals)
{
    QString text = QString::number(roundHalfEven(value, decimals), 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
    }
    if (text == QStringLiteral("-0")) text = QStringLiteral("0");
    return text;
}

Money Money::fromDouble(double value)
{
    const double r = roundHalfEven(value, 4) * 10000.0;
    if (!std::isfinite(r) || std::fabs(r) > 9.2e18) throw OperationError::overflow();
    return fromUnits(static_cast<qint64>(std::llround(r)));
}

Money Money::fromText(const QString& text)
{
    return fromDouble(strictNumber(text));
}

Money Money::operator+(Money other) const
{
    qint64 sum = 0;
    if (__builtin_add_overflow(m_units, other.m_units, &sum)) throw OperationError::overflow();
    return fromUnits(sum);
}

Money Money::operator-(Money other) const
{
    qint64 diff = 0;
    if (__builtin_sub_overflow(m_units, other.m_units, &diff)) throw OperationError::overflow();
    return fromUnits(diff);
}

namespace {

// Two decimals from 4-decimal units, ties to even, as digits and the sign.
QString twoDecimals(qint64 units, bool grouped)
{
    const bool negative = units < 0;
    // Work on the magnitude in unsigned arithmetic so the most negative value is safe.
    quint64 magnitude = negative ? 0 - static_cast<quint64>(units) : static_cast<quint64>(units);
    quint64 hundredths = magnitude / 100;
    const quint64 rest = magnitude % 100;
    if (rest > 50 || (rest == 50 && (hundredths % 2) == 1)) ++hundredths;
    QString whole = QString::number(hundredths / 100);
    if (grouped)
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, u',');
    QString text = whole + u'.' + QStringLiteral("%1").arg(hundredths % 100, 2, 10, QChar(u'0'));
    if (negative && hundredths != 0) text.prepend(u'-');
    return text;
}

} // namespace

QString Money::formatGrouped() const
{
    return twoDecimals(m_units, true);
}

QString Money::formatPlain() const
{
    return twoDecimals(m_units, false);
}

QString Money::plainText() const
{
    return formatTrimmed(toDouble(), 4);
}

} // namespace tarvex::num
