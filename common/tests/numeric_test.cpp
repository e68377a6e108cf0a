/*
 * Checks the numeric helpers for powers, truncation, rounding, torsion, decimal exponents and pile
 * numbering. The rounding tables share one row type whose mode selects the rule. Exact comparison
 * is used where the result must match to the last bit, and a wider tolerance for the torsion
 * factor.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "common/numeric.hpp"

using namespace common;

// Negative powers must equal one division by the positive power; multiplying 0.1 by 0.1 gives
// 0.010000000000000002 and would fail.
TEST(Numeric, PowerOfTen) {
    EXPECT_EQ(PowerOfTen(10.0, -2), 1.0 / 100.0);
    EXPECT_EQ(PowerOfTen(10.0, 0), 1.0);
    EXPECT_EQ(PowerOfTen(10.0, 15), 1e15);
    EXPECT_EQ(PowerOfTen(10.0, -15), 1.0 / 1e15);
    EXPECT_EQ(PowerOfTen(2.0, 10), 1024.0);
}

// The fraction is dropped toward zero; NaN and values beyond int give INT_MIN.
TEST(Numeric, TruncateValue) {
    EXPECT_EQ(TruncateValue(2.9), 2);
    EXPECT_EQ(TruncateValue(-2.9), -2);
    EXPECT_EQ(TruncateValue(1e12), INT_MIN);
    EXPECT_EQ(TruncateValue(std::nan("")), INT_MIN);
}

// Mode 0 is rule B and mode 1 rule A. In RoundDecimal n counts decimals, and a negative n rounds
// left of the point: -1 takes 1234.5 to 1230.
struct RoundCase {
    double x;
    int n;
    int mode;
    double expected;
};

TEST(Numeric, RoundDecimalBothRules) {
    const RoundCase cases[] = {
        // rule B with its 0.501 tolerance
        {2.5, 0, 0, 3},
        {2.4995, 0, 0, 3},
        {2.4499, 1, 0, 2.5},
        {-0.125, 2, 0, -0.13},
        {2.4, 0, 0, 2},
        {1234.5, -1, 0, 1230},
        {0.0, 3, 0, 0.0},
        // rule A: half to even inside the window, half up outside
        {2.5, 0, 1, 2},
        {3.5, 0, 1, 4},
        {0.125, 2, 1, 0.12},
        {12.345, 2, 1, 12.34},
        {2.4499, 1, 1, 2.4},
        {-0.125, 2, 1, -0.12},
        {2.6, 0, 1, 3},
        {2.49, 0, 1, 2},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(RoundDecimal(c.x, c.n, c.mode), c.expected) << c.x << " n=" << c.n << " mode=" << c.mode;
        // The Frame variant must agree with the default on every row.
        EXPECT_DOUBLE_EQ(RoundDecimal(c.x, c.n, c.mode, RoundSum::Frame), c.expected) << c.x;
    }
}

TEST(Numeric, RoundDecimalLeavesNonFiniteAlone) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(RoundDecimal(inf, 2, 0), inf);
    EXPECT_EQ(RoundDecimal(-inf, 2, 1), -inf);
    EXPECT_TRUE(std::isnan(RoundDecimal(std::nan(""), 2, 1)));
}

// Here n counts the digits kept after the leading one: 123.456 has exponent 2, so n = 3 leaves 3 -
// 2 = 1 decimal, 123.5. A nonzero third argument sets the decimals directly.
TEST(Numeric, RoundSignificant) {
    const RoundCase magnitude[] = {
        {123.456, 3, 0, 123.5}, {5.0, 3, 0, 5.0},     {10.0, 3, 0, 10.0}, {0.5, 3, 0, 0.5},
        {-123.456, 3, 0, -123.5}, {0.012345, 3, 0, 0.01235}, {0.012345, 3, 1, 0.01234}, {0.0, 3, 0, 0.0},
        {123.456, 3, 1, 123.5},
    };
    for (const auto& c : magnitude)
        EXPECT_DOUBLE_EQ(RoundSignificantMagnitude(c.x, c.n, 0, c.mode), c.expected) << c.x << " mode " << c.mode;
    EXPECT_DOUBLE_EQ(RoundSignificantMagnitude(123.456, 3, 2, 0), 123.46);  // override wins

    EXPECT_DOUBLE_EQ(RoundSignificantSmall(123.456, 3, 0, 0), 123.456);
    EXPECT_DOUBLE_EQ(RoundSignificantSmall(0.012345, 3, 0, 0), 0.01235);
    // The negative value comes back unrounded, unlike its positive twin above.
    EXPECT_DOUBLE_EQ(RoundSignificantSmall(-0.012345, 3, 0, 0), -0.012345);
    EXPECT_EQ(RoundSignificantSmall(0.0, 3, 0, 0), 0.0);
}

TEST(Numeric, RectangleTorsionFactor) {
    // Square: the classical 0.1406 (Timoshenko); long thin strip tends to 1/3.
    EXPECT_NEAR(RectangleTorsionFactor(1.0, 1.0), 0.1406, 2e-4);
    EXPECT_NEAR(RectangleTorsionFactor(2.0, 1.0), 0.229, 1e-3);
    EXPECT_NEAR(RectangleTorsionFactor(100.0, 1.0), 1.0 / 3.0 - 0.21 / 100.0, 1e-3);
}

// The exponent is rounded down, so 0.5 gives -1, and is held within -20 to 20. Zero and negatives,
// which have no logarithm, give -20.
TEST(Numeric, DecimalExponent) {
    const std::pair<double, int> cases[] = {{1.0, 0},     {9.99, 0},   {10, 1}, {12345, 4},
                                            {0.5, -1},    {0.001, -3}, {0, -20}, {1e25, 20},
                                            {-3.0, -20}};
    for (auto [x, n] : cases) EXPECT_EQ(DecimalExponent(x), n) << x;
}

TEST(Numeric, PileIndex) {
    EXPECT_EQ(PileIndex(0, 0, 5), 0);
    // Zero-based numbering, with the third argument as the stride: 2 * 5 + 3 = 13.
    EXPECT_EQ(PileIndex(2, 3, 5), 13);
}
