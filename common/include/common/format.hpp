#pragma once
// Number formatting and the leading-number rule.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// Text of `value` by a number pattern of "0" and "#" placeholders with at most
// one decimal point ("#0.000", "0", ...): rounded to the pattern's decimals,
// halves away from zero, at least one integer digit. A comma before the
// point ("#,##0.0", "###,##0") groups the integer digits by three. A negative
// value that rounds to zero loses its sign.
std::string FormatPattern(double value, std::string_view pattern);

// The decimals that show `value` as held: `decimals`, or more where those
// would show another number (a Kh of 0.001 in a field of one decimal), the
// fewest that show it to 15 significant digits, at most `most`.
int KeptDecimals(double value, int decimals, int most = 9);

// FormatPattern with the pattern's decimals, or as many more as
// KeptDecimals keeps: a value the pattern would round to another (a Kh of
// 0.001 under "#0.0") shows as held.
std::string FormatKept(double value, std::string_view pattern);

// The plain number text: the shortest decimal form of at most 15 significant
// digits, no trailing zeros, no grouping (122.5 -> "122.5", 300 -> "300").
std::string FormatPlain(double value);

// FormatPattern padded on the left with blanks to `width` characters;
// nullopt when the text is wider than the field.
std::optional<std::string> Fmt_Right(double value, std::string_view pattern, int width);

// The leading-number rule: blanks, tabs and line feeds are skipped wherever
// they stand ("1 2" reads 12); the longest leading number with optional sign,
// decimal point and exponent E or D is taken; no number gives 0.
double Val(std::string_view text);
// The whole text reads as one number (blanks around it allowed; sign, point,
// exponent E or D).
bool IsNumeric(std::string_view text);

// Rounds half to even into a 16-bit integer; false (out untouched) outside
// -32768..32767 or for NaN.
bool ToInt16(double value, std::int16_t& out);

// printf-style fixed-width fields in the C locale, fast:
// FormatFixed = "%*.*f", FormatInt = "%*d". Byte for byte as printf,
// "-0.000" included: the files
// between the programs are written so. A printed document drops that sign
// (reportfile::Format).
std::string FormatFixed(double value, int width, int decimals);
std::string FormatInt(long long value, int width);

// Appending forms for writers that build long lines.
void AppendFixed(std::string& out, double value, int width, int decimals);
void AppendInt(std::string& out, long long value, int width);

// printf to a string, in the C locale whatever locale the process uses;
// widths count bytes.
std::string FormatPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace common
