#include <gtest/gtest.h>

#include <cmath>

#include "common/pile_soil.hpp"

using namespace common;

TEST(PileSoil, SubgradeReactionMethods) {
    // Method 3, alpha parameter 0, N = 10, D = 1, beta = 0.3.
    SubgradeResult r = SubgradeReaction(3, 0, 0, 10, 0, 1.0, 0.3, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(r.e0, 28000.0);
    EXPECT_NEAR(r.kh1, 24087.858, 1e-3);
    EXPECT_NEAR(r.kh2, 48175.717, 1e-3);
    // Chart relation at its two anchors; the member's N does not matter.
    EXPECT_NEAR(SubgradeReaction(2, 0, 50, 7, 0, 1, 1, 0, 0).kh1, 100000.0, 1e-6);
    EXPECT_NEAR(SubgradeReaction(2, 0, 1, 7, 0, 1, 1, 0, 0).kh1, 2000.0, 1e-9);
    // Given kh and 1500 N.
    r = SubgradeReaction(0, 1234, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(r.kh1, 1234);
    EXPECT_EQ(r.kh2, 1234);
    EXPECT_DOUBLE_EQ(SubgradeReaction(5, 0, 0, 10, 0, 1, 1, 0, 0).kh1, 15000.0);
    // Method 4 with a set alpha: kh2 = kh1.
    r = SubgradeReaction(4, 0, 0, 0, 5000, 1.0, 0.3, 0, 2.0);
    EXPECT_DOUBLE_EQ(r.kh1, r.kh2);
    EXPECT_FALSE(SubgradeReaction(9, 5, 5, 5, 5, 1, 1, 0, 0).changed);
}

TEST(PileSoil, BatterFactorTable) {
    EXPECT_NEAR(*BatterFactor(30.0), 0.33, 1e-12);
    EXPECT_NEAR(*BatterFactor(-30.0), 2.24, 1e-12);
    EXPECT_NEAR(*BatterFactor(-29.9), 0.71 + 0.051 * 29.9, 1e-12);
    EXPECT_NEAR(*BatterFactor(29.9), 0.3317, 1e-12);
    EXPECT_EQ(*BatterFactor(0.0), 1.0);
    EXPECT_NEAR(*BatterFactor(10.0), 0.98 - 0.24, 1e-12);
    EXPECT_NEAR(*BatterFactor(-10.0), 0.95 + 0.39, 1e-12);
    EXPECT_FALSE(BatterFactor(30.0001).has_value());
    EXPECT_FALSE(BatterFactor(-35.0).has_value());
}

TEST(PileSoil, BetaFixedPointUniformSoil) {
    // Uniform soil: beta^(29/8) = alpha E0 D^(5/8) / (4 EI 0.3^(1/4)) ... with the
    // 1/0.3 factors of kh: kh = (sqrt(D/b)/0.3)^-0.75 * E0/0.3.
    const double D = 1.0, E = 2.0e8, I = 0.01, E0 = 28000.0;
    std::vector<SoilSlice> slices(40, SoilSlice{1.0, E0, I});
    const BetaIteration it = IteratePileBeta(slices, D, E, true, 300);
    ASSERT_TRUE(it.converged);
    // Closed form of the fixed point.
    const double rhs = E0 / 0.3 * std::pow(0.3, 0.75) * std::pow(D, -0.375) * D / (4.0 * E * I);
    const double closed = std::pow(rhs, 1.0 / (4.0 - 0.375));
    EXPECT_NEAR(it.beta, closed, 1e-5);
    // The same value from the slice-by-slice kh.
    EXPECT_NEAR(BetaFromKh(KhFromModulus(E0, D, it.beta), D, E, I), it.beta, 1e-5);
}

// Uniform soil over a change of section: the closed form above gives β1 =
// 0.22833 (1/β1 = 4.380 m) with the upper wall's I = 0.01 m4 and β2 =
// 0.27644 (3.617 m) with the lower one's 0.005 m4, 2^(8/29) = 1.211 times
// it. With the change at 3.962 m, between the two, each wall's own β lies
// on the other wall's side: taking the I where 1/β ends, the iteration
// swings between the two for ever. There 1/β settles on the change of
// section (halving to 5e-6), in 30 rounds as Brannet's or in 300; with the
// change below 1/β1 the fixed point stands.
TEST(PileSoil, BetaSettlesOnAChangeOfSectionItWouldSwingAcross) {
    const double D = 1.0, E = 2.0e8, E0 = 28000.0;
    const double rhs = E0 / 0.3 * std::pow(0.3, 0.75) * std::pow(D, -0.375) * D / (4.0 * E);
    auto closed = [&](double I) { return std::pow(rhs / I, 1.0 / (4.0 - 0.375)); };
    const double b1 = closed(0.01), b2 = closed(0.005);
    EXPECT_NEAR(b2 / b1, std::pow(2.0, 8.0 / 29.0), 1e-9);
    const double change = 2.0 / (b1 + b2);  // 1/β2 < change < 1/β1
    std::vector<SoilSlice> slices{SoilSlice{change, E0, 0.01}};
    slices.resize(41, SoilSlice{1.0, E0, 0.005});
    for (int rounds : {30, 300}) {
        const BetaIteration it = IteratePileBeta(slices, D, E, false, rounds);
        EXPECT_TRUE(it.converged) << rounds;
        EXPECT_NEAR(1.0 / it.beta, change, 1e-4) << rounds;
    }
    // The change deeper than 1/β1: the upper wall's β, the fixed point.
    slices.front().length = 1.5 / b1;
    const BetaIteration deep = IteratePileBeta(slices, D, E, false, 30);
    EXPECT_TRUE(deep.converged);
    EXPECT_NEAR(deep.beta, b1, 1e-5);
}

// A pile whose upper wall has corroded less than its lower one below a
// change of section 3.54 m down (a raked pile of the six-line RC example
// with 75 years of corrosion unprotected): the iteration swings through
// three values of β (0.2606, 0.2809, 0.2829), of which no two in a row
// bracket the crossing. The least and the largest of them do: 1/β settles
// on the change of section, where the image steps over β.
TEST(PileSoil, BetaSettlesWhereItSwingsThroughThreeValues) {
    const std::vector<SoilSlice> slices{{3.54, 22400, 0.00511},
                                        {1.598, 22400, 0.003668},
                                        {7.108, 21056, 0.003668},
                                        {6.093, 84000, 0.003668},
                                        {5.077, 140000, 0.003668}};
    for (int rounds : {30, 300}) {
        const BetaIteration it = IteratePileBeta(slices, 1.0, 2.0e8, false, rounds);
        EXPECT_TRUE(it.converged) << rounds;
        EXPECT_NEAR(1.0 / it.beta, 3.54, 1e-4) << rounds;
    }
}

TEST(PileSoil, CharacteristicDepth) {
    auto r = FindCharacteristicDepth({{0.5, 1.0}, {0.5, 1.0}, {0.5, 1.0}});
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->reached);
    EXPECT_NEAR(r->depth, 2.0 + 0.0000001 / 0.5, 1e-12);
    // Too short: extrapolated with the last beta.
    r = FindCharacteristicDepth({{0.2, 1.0}, {0.4, 1.0}});
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->reached);
    EXPECT_NEAR(r->depth, 2.0 + (1.0000001 - 0.6) / 0.4, 1e-12);
    EXPECT_FALSE(FindCharacteristicDepth({}).has_value());
}
