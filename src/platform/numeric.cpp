#include "numeric.h"

#include "errors.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tarvex::num {

namespace {

// The one rule for blanks in a number's text, whichever reading takes it: any white
// space, the no-break and ideographic spaces of pasted text included.
bool isBlank(QChar c)
{
    return c.isSpace();
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isFullWidthFigure(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'\uFF10' && u <= u'\uFF19') || u == u'\uFF0B' || u == u'\uFF0D' || u == u'\uFF0E';
}

// A Chinese input method types full-width digits, sign and point ("９９", "－", "．"); every
// reading takes them as the characters they show.
QString withHalfWidthFigures(const QString& text)
{
    QString plain = text;
    for (QChar& c : plain) {
        const char16_t u = c.unicode();
        if (u >= u'\uFF10' && u <= u'\uFF19')
            c = QChar(char16_t(u'0' + (u - u'\uFF10')));
        else if (u == u'\uFF0B')
            c = u'+';
        else if (u == u'\uFF0D')
            c = u'-';
        else if (u == u'\uFF0E')
            c = u'.';
    }
    return plain;
}

// The text with its figures half-width; most texts have none, and are read where they stand.
QStringView halfWidthView(const QString& text, QString& converted)
{
    if (std::none_of(text.cbegin(), text.cend(), isFullWidthFigure)) return text;
    converted = withHalfWidthFigures(text);
    return converted;
}

QStringView withoutOuterBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// The number's text once scanned, read as the nearest double. A well-formed text of plain
// digits is read here; anything the plain reading does not take whole (out of range, an
// unusual spelling) is left to Qt's reading, which decides what such a text is worth.
double readScanned(const std::string& text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec == std::errc() && ptr == end) return value;
    bool ok = false;
    value = QString::fromLatin1(text.data(), qsizetype(text.size())).toDouble(&ok);
    // An overflow comes back as an infinity, which the callers turn into an error;
    // an underflow is 0.
    if (!ok && !std::isinf(value)) value = 0.0;
    return value;
}

// Parses a decimal number at the start of `s` (no blanks inside). Returns the number of
// characters used, 0 when no digit was found.
qsizetype scanNumber(QStringView s, double& out)
{
    qsizetype i = 0;
    std::string text;
    const auto take = [&](qsizetype at) { text += char(s[at].unicode()); };
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) take(i++);
    qsizetype digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        take(i++);
        ++digits;
    }
    if (i < s.size() && s[i] == u'.') {
        take(i++);
        while (i < s.size() && isDigit(s[i])) {
            take(i++);
            ++digits;
        }
    }
    if (digits == 0) return 0;
    // An exponent counts only when digits follow it.
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        qsizetype j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) exp += char(s[j++].unicode());
        qsizetype expDigits = 0;
        while (j < s.size() && isDigit(s[j])) {
            exp += char(s[j++].unicode());
            ++expDigits;
        }
        if (expDigits > 0) {
            text += exp;
            i = j;
        }
    }
    out = readScanned(text);
    return i;
}

// The whole text, blanks around it allowed, as a number: the characters used and the value.
bool readWhole(const QString& text, double& value)
{
    QString converted;
    const QStringView trimmed = withoutOuterBlanks(halfWidthView(text, converted));
    const qsizetype used = scanNumber(trimmed, value);
    return used != 0 && used == trimmed.size();
}

} // namespace

double leadingNumber(const QString& text)
{
    double value = 0.0;
    qsizetype used = 0;
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return isBlank(c) || isFullWidthFigure(c); })) {
        used = scanNumber(text, value);
    } else {
        QString compact;
        compact.reserve(text.size());
        for (QChar c : withHalfWidthFigures(text))
            if (!isBlank(c)) compact += c;
        used = scanNumber(compact, value);
    }
    if (used == 0) return 0.0;
    return std::isfinite(value) ? value : 0.0;
}

double strictNumber(const QString& text)
{
    double value = 0.0;
    if (!readWhole(text, value)) throw OperationError::conversion(text);
    if (!std::isfinite(value)) throw OperationError::overflow();
    return value;
}

bool isNumeric(const QString& text)
{
    double value = 0.0;
    return readWhole(text, value) && std::isfinite(value);
}

namespace {

// The whole part of a figure with its thousands separators, as people group one: no comma, or a
// first group of one to three digits that does not begin with 0 and every later group of exactly
// three ("1,250", "12,345,678"). A comma anywhere else ("12,5", "1,00", "1,0,0,0") is no
// separator but a slip of the key beside the point, and the text no figure; so is one after a
// first group of 0 ("0,350" is 0.350 typed with the comma, never 350).
bool isGroupedWhole(QStringView whole)
{
    qsizetype group = 0;
    bool first = true;
    for (const QChar c : whole) {
        if (c == u',') {
            if (group == 0 || (first ? group > 3 || whole.front() == u'0' : group != 3)) return false;
            first = false;
            group = 0;
        } else {
            ++group;
        }
    }
    return first || group == 3;
}

// The separators of `text`'s run of digits and commas from `begin` to `end` taken out, where they
// group it as the locale does; false, the text as it was, where a comma stands anywhere else.
bool withoutSeparators(QString& text, qsizetype begin, qsizetype end)
{
    const QStringView run = QStringView(text).mid(begin, end - begin);
    if (!run.contains(u',')) return true;
    if (!isGroupedWhole(run)) return false;
    const QString digits = run.toString().remove(u',');
    text.replace(begin, end - begin, digits);
    return true;
}

} // namespace

std::optional<double> groupedNumber(const QString& text)
{
    QString plain = withoutOuterBlanks(withHalfWidthFigures(text)).toString();
    // The whole part ends at the decimal point or the exponent; its separators group it as the
    // locale does.
    const qsizetype begin = !plain.isEmpty() && (plain[0] == u'+' || plain[0] == u'-') ? 1 : 0;
    qsizetype end = begin;
    while (end < plain.size() && (isDigit(plain[end]) || plain[end] == u','))
        ++end;
    if (!withoutSeparators(plain, begin, end)) return std::nullopt;
    double value = 0.0;
    if (!readWhole(plain, value) || !std::isfinite(value)) return std::nullopt;
    return value;
}

namespace {

// The digits and point of a clerk's figure without its separators ("1,250.5" -> "1250.5"), or
// nothing when `s` is no such figure: a whole part not grouped as the locale groups it, a
// second point, any other character, or no digit at all.
std::optional<std::string> clerkDigits(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && (isDigit(s[i]) || s[i] == u','))
        ++i;
    if (!isGroupedWhole(s.first(i))) return std::nullopt;
    std::string digits;
    for (const QChar c : s.first(i))
        if (c != u',') digits += char(c.unicode());
    bool anyDigit = !digits.empty();
    if (i < s.size() && s[i] == u'.') {
        digits += '.';
        for (++i; i < s.size() && isDigit(s[i]); ++i) {
            digits += char(s[i].unicode());
            anyDigit = true;
        }
    }
    if (i != s.size() || !anyDigit) return std::nullopt;
    return digits;
}

} // namespace

std::optional<double> writtenFigure(const QString& text, FigureSign sign)
{
    QString converted;
    QStringView s = withoutOuterBlanks(halfWidthView(text, converted));
    const bool negative = sign == FigureSign::MinusTaken && s.startsWith(u'-');
    if (negative) s = s.mid(1);
    // The full-width comma of a Chinese input method groups as the comma does.
    QString commas;
    if (s.contains(u'\uFF0C')) {
        commas = s.toString().replace(u'\uFF0C', u',');
        s = commas;
    }
    const std::optional<std::string> digits = clerkDigits(s);
    if (!digits) return std::nullopt;
    const double value = readScanned(*digits);
    if (!std::isfinite(value)) return std::nullopt;
    return negative && value != 0.0 ? -value : value;
}

std::optional<qint32> writtenCount(const QString& text)
{
    const std::optional<double> figure = writtenFigure(text);
    if (!figure || *figure != std::floor(*figure) || *figure > 2147483647.0) return std::nullopt;
    return static_cast<qint32>(*figure);
}

bool isFigureBegun(const QString& text)
{
    // A group after a comma takes three digits: "1," and "12,5" are on their way to "1,000" and
    // "12,500".
    return !writtenFigure(text) && (writtenFigure(text + u'0') || writtenFigure(text + QStringLiteral("00")) ||
                                    writtenFigure(text + QStringLiteral("000")));
}

namespace {

constexpr int kMaxPlaces = 15;

void checkPlaces(int places)
{
    if (places < 0 || places > kMaxPlaces)
        throw OperationError(
            OperationError::Kind::Overflow,
            QStringLiteral("小数位数 %1 超出允许的范围(0 到 %2),操作已停止。").arg(places).arg(kMaxPlaces));
}

// The decimal a double shows: 15 significant digits, as a double is displayed, so that
// the noise of binary arithmetic (13.545000000000002) does not decide a tie. Where the
// rounding needs more digits than 15 (an amount of 10^11 and above at 4 places), the
// shortest decimal that reads back as the same double: no digit of a large amount is
// lost (123456789012.3456), and none is made up beyond what it shows (776630255392.232
// is not 776630255392.23206).
struct ShownDecimal {
    bool negative = false;
    // Significant digits, the first one weighing 10^exponent; a double shows at most 17.
    char digits[24] = {};
    int count = 0;
    int exponent = 0;

    std::string_view view() const { return {digits, static_cast<std::size_t>(count)}; }
    bool isZero() const { return view().find_first_not_of('0') == std::string_view::npos; }
};

// The digits and exponent of std::to_chars's scientific form ("-1.2345e+02").
ShownDecimal readScientific(const char* begin, const char* end)
{
    ShownDecimal d;
    const char* p = begin;
    if (p != end && *p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.' && d.count < int(sizeof d.digits)) d.digits[d.count++] = *p;
    // The exponent always has its sign.
    if (p == end || ++p == end) return d;
    const bool negativeExponent = *p++ == '-';
    for (; p != end; ++p)
        d.exponent = d.exponent * 10 + (*p - '0');
    if (negativeExponent) d.exponent = -d.exponent;
    return d;
}

ShownDecimal shownDecimal(double value, int places)
{
    char buffer[64];
    const auto shortest = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const ShownDecimal exact = readScientific(buffer, shortest.ptr);
    if (exact.exponent + 1 + places + 1 > 15) return exact;
    // A shortest form of at most 15 digits is what 15 digits show: the double lies within half
    // its last binary place of it, far nearer than half a step of the fifteenth digit.
    if (exact.count <= 15) return exact;
    const auto fifteen = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    return readScientific(buffer, fifteen.ptr);
}

// A shown decimal rounded half to even at `places` decimals, as the count of 10^-places units,
// when that count fits 64 bits; the amounts of a quotation always do.
struct Units {
    bool negative = false;
    quint64 magnitude = 0;
};

std::optional<Units> unitsOf(const ShownDecimal& shown, int places)
{
    Units result{shown.negative, 0};
    if (shown.isZero()) return result;
    // Digit i weighs 10^(exponent - i); those down to 10^-places are kept.
    const long kept = static_cast<long>(shown.exponent) + places + 1;
    const long count = shown.count;
    if (kept < 0) return result;
    const long whole = std::min(kept, count);
    for (long i = 0; i < whole; ++i)
        result.magnitude = result.magnitude * 10 + quint64(shown.digits[i] - '0');
    if (kept >= count) {
        for (long i = count; i < kept; ++i)
            if (__builtin_mul_overflow(result.magnitude, quint64(10), &result.magnitude)) return std::nullopt;
        return result;
    }
    const char first = shown.digits[kept];
    bool more = false;
    for (long i = kept + 1; i < count; ++i)
        more = more || shown.digits[i] != '0';
    const bool odd = kept > 0 && result.magnitude % 2 == 1;
    if (first > '5' || (first == '5' && (more || odd))) ++result.magnitude;
    return result;
}

// A finite value rounded half to even at `places` decimals of the decimal it shows, as the
// integer count of 10^-places units: its sign and decimal digits. Of any size, for the
// values whose count does not fit 64 bits.
struct ScaledDecimal {
    bool negative = false;
    std::string digits; // no leading zeros; empty for zero
};

ScaledDecimal roundToUnits(const ShownDecimal& shown, int places)
{
    const std::string digits(shown.view());
    const int exponent = shown.exponent;
    ScaledDecimal result;
    result.negative = shown.negative;
    if (shown.isZero()) return result;

    // Digit i weighs 10^(exponent - i); those down to 10^-places are kept.
    const long kept = static_cast<long>(exponent) + places + 1;
    const long count = static_cast<long>(digits.size());
    if (kept >= count) {
        result.digits = digits + std::string(static_cast<std::size_t>(kept - count), '0');
        return result;
    }
    std::string units = kept > 0 ? digits.substr(0, static_cast<std::size_t>(kept)) : std::string();
    bool up = false;
    if (kept >= 0) {
        const char first = digits[static_cast<std::size_t>(kept)];
        const bool more = digits.find_first_not_of('0', static_cast<std::size_t>(kept) + 1) != std::string::npos;
        const bool odd = !units.empty() && (units.back() - '0') % 2 == 1;
        up = first > '5' || (first == '5' && (more || odd));
    }
    if (up) {
        long i = static_cast<long>(units.size()) - 1;
        while (i >= 0 && units[static_cast<std::size_t>(i)] == '9')
            units[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            units.insert(units.begin(), '1');
        else
            ++units[static_cast<std::size_t>(i)];
    }
    const std::size_t firstDigit = units.find_first_not_of('0');
    result.digits = firstDigit == std::string::npos ? std::string() : units.substr(firstDigit);
    return result;
}

ScaledDecimal roundToUnits(double value, int places)
{
    return roundToUnits(shownDecimal(value, places), places);
}

// Powers of ten a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The count of 10^-places units `value` rounds to, worked out in doubles where that is safe:
// the value scaled lies farther from a half than the decimal it shows can differ from it
// (15 significant digits, 5e-15 of the value, and the scaling's own rounding), so no tie is
// in question and the nearest whole number is the answer. Nothing otherwise.
std::optional<double> unitsNearby(double value, int places)
{
    const double scaled = std::fabs(value) * kExactPowersOfTen[places];
    if (!(scaled < 4e15)) return std::nullopt;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (!(std::fabs(fraction - 0.5) > 1e-13 * scaled)) return std::nullopt;
    return fraction > 0.5 ? whole + 1.0 : whole;
}

// A single below 10^7 at seven significant digits, worked out exactly: its binary digits
// times a power of ten in 128-bit integers. Nothing where the single lies halfway between two
// seven-digit decimals (the text settles such a tie its own way) or is too small to work out.
std::optional<double> sevenDigits(double value)
{
    int binaryExponent = 0;
    const double fraction = std::frexp(std::fabs(value), &binaryExponent);
    // A single has 24 binary digits: value = mantissa * 2^(binaryExponent - 24).
    const auto mantissa = static_cast<unsigned __int128>(std::ldexp(fraction, 24));
    const int twos = binaryExponent - 24;
    int decimalExponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The value scaled by 10^places into [10^6, 10^7), its remainder kept.
        const int places = 6 - decimalExponent;
        if (places < 0 || places > 40) return std::nullopt;
        unsigned __int128 scaled = mantissa;
        for (int i = 0; i < places; ++i)
            scaled *= 5;
        const int shift = twos + places;
        unsigned __int128 whole = scaled;
        unsigned __int128 rest = 0;
        unsigned __int128 half = 0;
        if (shift >= 0) {
            if (shift > 60) return std::nullopt;
            whole = scaled << shift;
        } else {
            if (-shift > 120) return std::nullopt;
            whole = scaled >> -shift;
            rest = scaled - (whole << -shift);
            half = static_cast<unsigned __int128>(1) << (-shift - 1);
        }
        if (whole < 1000000) {
            --decimalExponent;
            continue;
        }
        if (whole >= 10000000) {
            ++decimalExponent;
            continue;
        }
        if (shift < 0 && rest == half) return std::nullopt;
        if (shift < 0 && rest > half) ++whole;
        const auto digits = static_cast<quint64>(whole);
        double shown = 0.0;
        if (places < int(std::size(kExactPowersOfTen))) {
            // Both exact, so the quotient is the double nearest the decimal.
            shown = double(digits) / kExactPowersOfTen[places];
        } else {
            char text[64];
            char* end = std::to_chars(text, text + 32, digits).ptr;
            *end++ = 'e';
            *end++ = '-';
            end = std::to_chars(end, text + sizeof text, places).ptr;
            std::from_chars(text, end, shown);
        }
        return value < 0 ? -shown : shown;
    }
    return std::nullopt;
}

} // namespace

double roundHalfEven(double value, int places)
{
    checkPlaces(places);
    if (!std::isfinite(value)) return value;
    if (const auto units = unitsNearby(value, places)) {
        if (*units == 0.0) return std::copysign(0.0, value);
        // Both exact, so the quotient is the double nearest the rounded decimal.
        const double result = *units / kExactPowersOfTen[places];
        return value < 0 ? -result : result;
    }
    const ShownDecimal shown = shownDecimal(value, places);
    // A count of units below 2^53 and a power of ten are both exact, so their quotient is the
    // double nearest the rounded decimal, as reading its text would give.
    if (const auto fast = unitsOf(shown, places); fast && fast->magnitude < (quint64(1) << 53)) {
        if (fast->magnitude == 0) return std::copysign(0.0, value);
        const double result = double(fast->magnitude) / kExactPowersOfTen[places];
        return fast->negative ? -result : result;
    }
    const ScaledDecimal units = roundToUnits(shown, places);
    if (units.digits.empty()) return std::copysign(0.0, value);
    const std::string text = units.digits + "e-" + std::to_string(places);
    double result = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return units.negative ? -result : result;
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

float strictSingle(const QString& text)
{
    return toSingle(strictNumber(text));
}

double shownDecimal(float value)
{
    if (!std::isfinite(value)) throw OperationError::conversion(plainText(value));
    // The value of plainText(value), without the text: seven significant digits, every digit
    // from 10^7 on, where a single is a whole number.
    const double v = static_cast<double>(value);
    if (value == 0.0f) return 0.0;
    if (std::fabs(v) >= 1e7) return v;
    if (const auto shown = sevenDigits(v)) return *shown;
    return plainText(value).toDouble();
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

namespace {

// A number's text in the 'g' form with its exponent worked into the digits ("1.5e-05" ->
// "0.000015", "1.2e+20" -> "120000000000000000000"); a text without one as it is.
QString withoutExponent(const QString& text)
{
    const qsizetype e = text.indexOf(u'e');
    if (e < 0) return text;
    const bool negative = text.startsWith(u'-');
    const QString mantissa = text.mid(negative ? 1 : 0, e - (negative ? 1 : 0));
    const qsizetype point = mantissa.indexOf(u'.');
    QString digits = mantissa;
    digits.remove(u'.');
    // Where the point falls among the digits.
    const qsizetype whole = (point < 0 ? mantissa.size() : point) + text.mid(e + 1).toInt();
    QString plain;
    if (whole <= 0)
        plain = QStringLiteral("0.") + QString(-whole, u'0') + digits;
    else if (whole >= digits.size())
        plain = digits + QString(whole - digits.size(), u'0');
    else
        plain = digits.left(whole) + u'.' + digits.mid(whole);
    return negative ? u'-' + plain : plain;
}

} // namespace

QString plainText(double value)
{
    if (value == 0.0) return QStringLiteral("0");
    return withoutExponent(QString::number(value, 'g', 15));
}

QString plainText(float value)
{
    if (value == 0.0f) return QStringLiteral("0");
    // Seven significant digits, as a single shows itself; from 10^7 on a single is a
    // whole number, and all of its digits are shown rather than an exponent that drops some.
    const double v = static_cast<double>(value);
    if (std::fabs(v) >= 1e7) return QString::number(v, 'f', 0);
    return withoutExponent(QString::number(v, 'g', 7));
}

QString exactText(double value)
{
    if (value == 0.0) return QStringLiteral("0");
    if (!std::isfinite(value)) return plainText(value);
    // The largest double has 309 whole digits, the smallest 324 places after the point.
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (written.ec != std::errc()) return plainText(value);
    return QString::fromLatin1(buffer, written.ptr - buffer);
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

QString formatPattern(double value, QStringView pattern)
{
    if (!std::isfinite(value)) return plainText(value);
    const qsizetype point = pattern.indexOf(u'.');
    const QStringView wholePart = point < 0 ? pattern : pattern.left(point);
    const QStringView decimalPart = point < 0 ? QStringView() : pattern.mid(point + 1);
    const int places = static_cast<int>(decimalPart.size());
    checkPlaces(places);
    const auto minWhole = static_cast<qsizetype>(wholePart.count(u'0'));
    const auto minDecimals = static_cast<qsizetype>(decimalPart.count(u'0'));

    const ScaledDecimal units = roundToUnits(value, places);
    QString digits = QString::fromStdString(units.digits);
    if (digits.size() < places) digits.prepend(QString(places - digits.size(), u'0'));
    QString whole = digits.left(digits.size() - places);
    QString decimals = digits.right(places);
    if (whole.size() < minWhole) whole.prepend(QString(minWhole - whole.size(), u'0'));
    if (wholePart.contains(u','))
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, u',');
    while (decimals.size() > minDecimals && decimals.endsWith(u'0'))
        decimals.chop(1);
    QString text = point < 0 ? whole : whole + u'.' + decimals;
    if (units.negative && !units.digits.empty()) text.prepend(u'-');
    return text;
}

Money Money::fromDouble(double value)
{
    if (!std::isfinite(value)) throw OperationError::overflow();
    if (const auto units = unitsNearby(value, 4)) return fromUnits(value < 0 ? -qint64(*units) : qint64(*units));
    const ShownDecimal shown = shownDecimal(value, 4);
    if (const auto fast = unitsOf(shown, 4); fast && fast->magnitude <= quint64(std::numeric_limits<qint64>::max()))
        return fromUnits(fast->negative ? -qint64(fast->magnitude) : qint64(fast->magnitude));
    const ScaledDecimal units = roundToUnits(shown, 4);
    qint64 magnitude = 0;
    const char* end = units.digits.data() + units.digits.size();
    if (!units.digits.empty() && std::from_chars(units.digits.data(), end, magnitude).ec != std::errc())
        throw OperationError::overflow();
    return fromUnits(units.negative ? -magnitude : magnitude);
}

Money Money::fromSingle(float value)
{
    return fromDouble(shownDecimal(value));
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
    // From the units themselves, so no amount loses a digit on its way through a double.
    const bool negative = m_units < 0;
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(m_units) : static_cast<quint64>(m_units);
    QString text = QString::number(magnitude / 10000);
    QString decimals = QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QChar(u'0'));
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    if (!decimals.isEmpty()) text += u'.' + decimals;
    if (negative) text.prepend(u'-');
    return text;
}

} // namespace tarvex::num
