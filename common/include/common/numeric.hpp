#pragma once
// Numeric helpers shared by the batch programs: truncation, powers of ten,
// decimal rounding by the project's rounding rule, significant digits.

namespace common {

// Truncates toward zero into a 32-bit integer. Values outside the range and
// NaN give INT_MIN, as the hardware conversion does.
int TruncateValue(double x);

// base^exponent by repeated squaring, in a fixed order of products so that
// every program gets the same bits.
double PowerOfTen(double base, int exponent);

// Order of the sum in rule A's half-up branch: the builder sums
// (f + eps) + 0.5, the frame analysis (f + 0.5) + eps.
enum class RoundSum { Builder, Frame };

// Rounds x to n decimals (n may be 0 or negative).
// mode 0: rule B, floor(f + 0.501); any other mode: rule A, half to even
// inside the window 0.4999 < d < 0.5001. Infinite and NaN values come back unchanged.
double RoundDecimal(double x, int n, int mode, RoundSum order = RoundSum::Builder);

// Rounds to `digits` + 1 significant digits (the builder's member sections);
// `decimalsOverride` != 0 rounds to that many decimals instead.
double RoundSignificantMagnitude(double x, int digits, int decimalsOverride, int mode,
                                 RoundSum order = RoundSum::Builder);

// Values of 1 or more keep `digits` decimals; smaller positive values keep
// `digits` + 1 significant digits; zero and negative values are left as they are.
double RoundSignificantSmall(double x, int digits, int decimalsOverride, int mode,
                             RoundSum order = RoundSum::Builder);
// The decimals RoundSignificantSmall keeps of x (without an override).
int SignificantSmallDecimals(double x, int digits);

// Torsion coefficient of a solid rectangle, b the shorter side:
// J = factor * a * b^3.
double RectangleTorsionFactor(double a, double b);

// Power of ten n with 1 <= x / 10^n < 10, saturating at -20 and +20
// (0 and negative values give -20).
int DecimalExponent(double x);

// x rounded half away from zero, as std::lround gives it, for |x| < 2^63:
// inline, for the report's label spots are rounded by the million. The
// fraction x - trunc(x) is exact, so the result is lround's to the bit.
inline long long RoundHalfAway(double x) {
    const long long whole = static_cast<long long>(x);
    const double fraction = x - static_cast<double>(whole);
    return fraction >= 0.5 ? whole + 1 : fraction <= -0.5 ? whole - 1 : whole;
}

// Index of a pile in a grid numbered row by row.
inline int PileIndex(int row, int column, int columnCount) { return row * columnCount + column; }

}  // namespace common
