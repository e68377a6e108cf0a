/*
 * Rounds numbers to decimals or significant digits. The two significant-digit functions only work
 * out a count of decimals and leave the rounding to RoundDecimal, which scales by a power of ten,
 * floors and scales back. It takes the sign off first, so that negative values round as mirror
 * images of positive ones.
 */
#include "common/numeric.hpp"

#include <climits>
#include <cmath>

namespace common {

int TruncateValue(double x) {
    // Negated so that NaN fails as well: converting a value outside the range of int is undefined.
    if (!(x > static_cast<double>(INT_MIN) - 1.0 && x < static_cast<double>(INT_MAX) + 1.0)) return INT_MIN;
    return static_cast<int>(x);
}

double PowerOfTen(double base, int exponent) {
    double result = 1.0;
    double b = base;
    // Widened before the sign is turned, for INT_MIN has no positive counterpart in int.
    long long n = exponent < 0 ? -static_cast<long long>(exponent) : exponent;
    while (n != 0) {
        if (n % 2 == 1) result = result * b;
        n = n / 2;
        if (n != 0) b = b * b;
    }
    return exponent < 0 ? 1.0 / result : result;
}

double RoundDecimal(double x, int n, int mode, RoundSum order) {
    if (!std::isfinite(x)) return x;
    const bool negative = x < 0;
    const double a = negative ? -x : x;
    if (a == 0) return 0.0;
    const double e = PowerOfTen(10.0, n);
    const double f = e * a;
    if (!std::isfinite(f) || e == 0.0) return x;
    double g;
    if (mode == 0) {
        // Fractions from about 0.499 already go up: 2.4995 with n = 0 gives floor(3.0005) = 3.
        g = std::floor(f + 0.501);
    } else {
        const int k = TruncateValue(std::log10(f));
        const double eps = 1.0 / PowerOfTen(10.0, 15 - k);
        g = std::floor(f + eps);
        const double d = f - g;
        // A half, within 0.0001, goes to the even neighbour: 2.5 gives 2, 3.5 gives 4.
        if (d > 0.4999 && d < 0.5001) {
            if (TruncateValue(g) % 2 != 0) g = g + 1.0;
        } else {
            g = order == RoundSum::Builder ? std::floor((f + eps) + 0.5) : std::floor((f + 0.5) + eps);
        }
    }
    const double r = g / e;
    return negative ? -r : r;
}

// `digits` counts the digits after the leading one: 250 with 3 digits comes down to 2.5 in two
// steps, which leaves 3 - 2 = 1 decimal. An override of 0 means none.
double RoundSignificantMagnitude(double x, int digits, int decimalsOverride, int mode, RoundSum order) {
    int decimals;
    double v = x;
    if (std::fabs(x) >= 1) {
        int c = 0;
        bool found = false;
        for (int i = 0; i < 100; ++i) {
            if (std::fabs(v) >= 1 && std::fabs(v) < 10) {
                found = true;
                break;
            }
            v = v * 0.1;
            c = c - 1;
        }
        decimals = found ? c + digits : c;
    } else {
        decimals = digits;
        for (int i = 0; i < 100 && std::fabs(v) < 1; ++i) {
            v = v * 10;
            decimals = decimals + 1;
        }
    }
    return RoundDecimal(x, decimalsOverride != 0 ? decimalsOverride : decimals, mode, order);
}

int SignificantSmallDecimals(double x, int digits) {
    int decimals = digits;
    double v = x;
    for (int i = 0; i < 100 && v < 1; ++i) {
        v = v * 10;
        decimals = decimals + 1;
    }
    return decimals;
}

double RoundSignificantSmall(double x, int digits, int decimalsOverride, int mode, RoundSum order) {
    return RoundDecimal(x, decimalsOverride != 0 ? decimalsOverride : SignificantSmallDecimals(x, digits), mode, order);
}

// The first three odd terms of the series for a rectangle's torsion constant: a = b gives about
// 0.141, and b much smaller than a nears 1/3.
double RectangleTorsionFactor(double a, double b) {
    const double pi = std::acos(-1.0);
    const double r = pi * a / (2 * b);
    return 1.0 / 3.0 - (64 / std::pow(pi, 5)) * (b / a) *
                           (std::tanh(r) + std::tanh(3 * r) / std::pow(3.0, 5) + std::tanh(5 * r) / std::pow(5.0, 5));
}

// 250 gives 2 and 0.05 gives -2; a value that 19 steps do not bring into [1, 10), such as 0, gives
// 20 or -20.
int DecimalExponent(double x) {
    if (x >= 1 && x < 10) return 0;
    const bool up = x <= 1;
    int i = 1;
    for (; i <= 19; ++i) {
        x = up ? x * 10 : x / 10;
        if (x >= 1 && x < 10) break;
    }
    return up ? -i : i;
}

}  // namespace common
