#pragma once

#include <QString>
#include <QtGlobal>
#include <compare>
#include <optional>

// The program's one numeric module: how texts are read as numbers, how values are
// rounded and narrowed, and the fixed-point money type. Every calculation goes
// through these so that the same input always gives the same figure.
namespace tarvex::num {

// The three readings share one rule for blanks (any white space, no-break and
// ideographic spaces included) and take full-width digits, sign and point ("９９",
// "－", "．") as the characters they show, so a text that passes isNumeric reads as
// the same number in all three.

// Leading-number reading: the numeric part at the start of the text, blanks skipped,
// 0 when there is none ("210mm" -> 210, "abc" -> 0, "1e3" -> 1000).
double leadingNumber(const QString& text);

// Strict reading: the whole text (blanks around it allowed) must be a number,
// otherwise an OperationError of kind Conversion is thrown.
double strictNumber(const QString& text);
bool isNumeric(const QString& text);
// Strict reading that also takes thousands separators in the whole part, grouped as the locale
// groups (a first group of one to three digits, every later one of three), as a number the program
// showed grouped reads back ("1,250", "1,500.00"); nothing when the text is no number or a comma
// stands anywhere else ("12,5", "0,350").
std::optional<double> groupedNumber(const QString& text);

// Whether a figure may carry a minus sign: only where a value below 0 is one to take.
enum class FigureSign { None, MinusTaken };

// A figure as a clerk writes an amount, a quantity or a price: digits with at most one decimal
// point, the whole part's digits grouped in thousands as the locale groups them ("1,250.5",
// "12,345,678", ".5", "3."), blanks around it and full-width digits, point and comma allowed. No
// exponent, no word and no sign ("1e3", "inf", "-5" are none), but a leading minus with
// `MinusTaken`; no comma but between groups of three after a first group that does not begin
// with 0 ("12,5", "1,00", "1,0,0,0", "1,000,0", "1,.5", "0,350" and "01,000" are none: a comma
// typed for the point beside it would price a figure a hundred or a thousand times too large). Nothing when the text is
// no such figure or its digits are too many for a double. The one reading of the cost panels' boxes, of the editor's
// number cells and of the pricing rules' rates, so that what their checks take is what they charge and store.
std::optional<double> writtenFigure(const QString& text, FigureSign sign = FigureSign::None);
// A count as a clerk writes one (copies, ups, colours, pages, a sheet's 开): a written figure that
// is a whole number within 32 bits ("10,000", "16", "4.0"). Nothing for a fraction ("2.5", "0.4"),
// a sign, or a text that is no figure ("10,", "1个"): a count is never rounded or cut silently.
std::optional<qint32> writtenCount(const QString& text);
// A text on its way to such a figure without being one: digits typed after it make one ("", ".",
// "1,", "12,5" on its way to "12,500"). A box counts it as 0 while it is typed, and refuses it
// when it is left so (see inputChecks::LeaveTypedFigure).
bool isFigureBegun(const QString& text);

// Round at `places` decimals (0 to 15; others throw Overflow) with ties to the even
// neighbour (0.125 -> 0.12, 0.375 -> 0.38, 2.5 -> 2). The tie is judged on the
// decimal the value shows (15 significant digits; where the places need more, the
// shortest decimal that reads back as the value), so binary noise does not turn 0.285
// into a non-tie, and an amount up to 10^12 keeps every digit down to its fourth place.
double roundHalfEven(double value, int places = 0);
// The same, with the result held at single precision.
float roundSingle(double value, int places);

// Narrowing conversions: round half to even, throw Overflow outside the range.
qint16 toInt16(double value);
qint32 toInt32(double value);
float toSingle(double value);
// Strict reading followed by the narrowing conversion.
qint16 strictInt16(const QString& text);
qint32 strictInt32(const QString& text);
float strictSingle(const QString& text);

// A single-precision figure at the decimal it shows (0.645f is 0.645, not 0.64499998), so
// that a rounding or a conversion to money judges a tie as the user reads it: 257.5 sheets
// round to 258. Every single-precision figure goes to a rounding or to money through here.
double shownDecimal(float value);

// Division that throws DivisionByZero instead of producing inf or NaN.
double divide(double numerator, double denominator);
// Integer division: both operands rounded to 32-bit integers first, the quotient truncated.
qint32 intDivide(double numerator, double denominator);

// Plain text of a value in its shortest decimal form at 15 significant digits ("12", "0.35",
// "-1.5"), never with an exponent ("0.00001", "1000000000000000"), so that a figure the program
// writes into a box is one the box reads back.
QString plainText(double value);
// A single as it shows itself: seven significant digits, and every digit of a
// figure of 10^7 and above ("12345678", never "1.234568e+07"), none with an exponent.
QString plainText(float value);
// The shortest decimal that reads back as exactly `value`, without an exponent ("100000",
// "0.00001", "0.30000000000000004"): a stored number offered for editing as it is.
QString exactText(double value);

// A value with at most `decimals` places, trailing zero decimals dropped.
QString formatTrimmed(double value, int decimals);

// A value by a number pattern ("#,##0.00", "#0.00", "##0.##"): "0" is a digit always
// shown, "#" a digit shown when significant, "," groups thousands; rounded half to even
// at the pattern's decimals. When every decimal of the pattern is "#", a whole number
// keeps its point ("12.").
QString formatPattern(double value, QStringView pattern);

// The largest whole amount money holds (ten-thousandths in 64 bits): the most a box of the cost
// panels or a number cell of the editor takes, since a figure beyond it could only make the sums
// and totals infinite or meaningless.
inline constexpr double kLargestAmount = 922337203685477.0;

// Money: a fixed-point amount with 4 decimal places (ten-thousandths in an int64).
class Money {
  public:
    constexpr Money() = default;
    static constexpr Money fromUnits(qint64 units)
    {
        Money m;
        m.m_units = units;
        return m;
    }
    // Rounds half to even at 4 places, exactly for every amount a double shows to
    // 4 places (up to 10^12 and beyond); throws Overflow when out of range.
    static Money fromDouble(double value);
    // A single-precision price at the decimal it shows.
    static Money fromSingle(float value);
    // Strict reading of a text.
    static Money fromText(const QString& text);

    constexpr qint64 units() const { return m_units; }
    double toDouble() const { return static_cast<double>(m_units) / 10000.0; }
    bool isZero() const { return m_units == 0; }

    Money operator+(Money other) const;
    Money operator-(Money other) const;
    Money& operator+=(Money other) { return *this = *this + other; }
    Money& operator-=(Money other) { return *this = *this - other; }
    constexpr auto operator<=>(const Money&) const = default;

    // "#,##0.00": thousands grouped, two decimals.
    QString formatGrouped() const;
    // "#0.00": two decimals, no grouping.
    QString formatPlain() const;
    // Shortest text of the 4-decimal value ("0.8094", "12", "3.5").
    QString plainText() const;

  private:
    qint64 m_units = 0;
};

} // namespace tarvex::num
