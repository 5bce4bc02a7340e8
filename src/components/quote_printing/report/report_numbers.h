#pragma once

#include <QString>
#include <QtGlobal>

// How the quotation list turns the numbers of its lines into the texts it stores and
// prints. A Single is taken at the decimal it shows (seven significant digits), so
// that a rounding judges a tie as the user reads it.
namespace tarvex::quoteReport {

// A number as the report lines write it: "." before the decimals, "," between the
// thousands ("1,234.50"). Throws OperationError (Conversion) for any other text,
// the empty one included.
double readLineNumber(const QString& text);
// The same, held as a Single; throws Overflow beyond its range.
float readLineSingle(const QString& text);

// A Single's plain text: seven significant digits, never an exponent, and a "0"
// before the point of a value below 1 (12345678 -> "12345680", 0.5 -> "0.5").
QString FormatPlainNumber(float value);

// The value with at most `digits` decimals (0 counts as 2; 2 to 5 allowed, any other
// count gives ""), trailing zeros and a bare point dropped; a plain text without a
// point comes back as it is.
QString FormatQuantity(float value, qint16 digits);

// Rounded at two decimals, at most two shown: "#0.##" (12.125 -> "12.12").
QString twoDecimalsTrimmed(float value);
// "0.00" of a stored text that reads as a number ("1,234.5" -> "1234.50"); any other
// text as it is.
QString fixedTwoDecimals(const QString& stored);

} // namespace tarvex::quoteReport
