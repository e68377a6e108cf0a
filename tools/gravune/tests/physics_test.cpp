// Gravune's spring constants and weights against a closed form, hand
// calculations and physics.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "bents.hpp"
#include "gravune/bent.hpp"
#include "gravune/deck_weights.hpp"
#include "gravune/spring.hpp"

namespace {

using gravune::Sense;

struct Result {
    double kPositive = 0.0;
    double kNegative = 0.0;
    std::array<double, gravune::kSeismicCases> weight{};
};

Result Analyse(const fixture::Project& p, const std::string& name) {
    const auto dir = fixture::TempFolder("gravune_" + name);
    fixture::Write(dir, p);
    fixture::WriteSideFiles(dir);
    const gravune::Bent bent(dir);
    const auto deck = gravune::DeckNodes(bent.Job());
    Result r;
    r.kPositive = gravune::SpringConstant(bent.Frame(), deck, p.direction, Sense::Positive);
    r.kNegative = gravune::SpringConstant(bent.Frame(), deck, p.direction, Sense::Negative);
    r.weight = gravune::CaseWeights(bent.Job());
    return r;
}

TEST(Gravune, SinglePileMatchesTheLongPileClosedForm) {
    const Result r = Analyse(bents::SinglePile(), "single_pile");
    const double k = bents::SinglePileSpring();
    EXPECT_NEAR(r.kPositive / k, 1.0, 0.005) << r.kPositive << " against " << k;
    EXPECT_NEAR(r.kNegative / k, 1.0, 0.005) << r.kNegative << " against " << k;
    EXPECT_NEAR(r.weight[0], bents::kSinglePileWeightLevel1, 1e-6);
    EXPECT_NEAR(r.weight[3], bents::kSinglePileWeightCrane, 1e-6);
}

TEST(Gravune, WeightsAreSelfWeightAndSurchargeOverTheBentsArea) {
    const Result r = Analyse(bents::SmallRc(), "small_rc");
    // Deck 24 kN/m2 over 10 x 15 m; the connecting slab, 0.3 m x 24.5 kN/m3
    // + 0.05 m x 22.5 kN/m3 = 8.475 kN/m2 over 10 x 4 m, half of it on the
    // deck end: 169.5 kN. Uplift, the point load and the crane stay out.
    const double self = 24.0 * 10.0 * 15.0 + 8.475 * 10.0 * 4.0 / 2.0;
    EXPECT_NEAR(r.weight[0], self + 10.0 * 10.0 * 15.0, 1e-6);
    EXPECT_NEAR(r.weight[1], self + 10.0 * 10.0 * 15.0, 1e-6);
    EXPECT_NEAR(r.weight[2], self + 4.0 * 10.0 * 15.0, 1e-6);
    EXPECT_NEAR(r.weight[3], self + 4.0 * 10.0 * 15.0, 1e-6);

    fixture::Project noCrane = bents::SmallRc();
    noCrane.studyFlags[3] = 0;
    const Result n = Analyse(noCrane, "no_crane");
    EXPECT_NEAR(n.weight[0], r.weight[0], 1e-9);
    EXPECT_EQ(n.weight[2], 0.0);
    EXPECT_EQ(n.weight[3], 0.0);
}

TEST(Gravune, SpringConstantFollowsThePhysics) {
    const Result vertical = Analyse(bents::SmallRc(), "vertical");
    // A symmetric bent of vertical piles is the same in both senses.
    EXPECT_NEAR(vertical.kPositive / vertical.kNegative, 1.0, 1e-9);

    // Raking the front pile by 15 degrees adds its axial stiffness (much of it
    // lost again to the bent's overturning on the piles' axial springs), and
    // the batter correction of the subgrade reaction differs with the sense.
    fixture::Project raked = bents::SmallRc();
    raked.piles.assign(6, fixture::Pile{});
    raked.piles[0].batter = 15.0;
    const Result r = Analyse(raked, "raked");
    EXPECT_GT(r.kPositive, 1.05 * vertical.kPositive);
    EXPECT_GT(r.kNegative, 1.05 * vertical.kPositive);
    EXPECT_GT(std::fabs(r.kPositive / r.kNegative - 1.0), 1e-3) << r.kPositive << " " << r.kNegative;

    // Stiffer piles make a stiffer bent.
    fixture::Project stiff = bents::SmallRc();
    stiff.piles.assign(6, fixture::Pile{});
    for (auto& pile : stiff.piles) pile.modulus = 400.0;  // kN/mm2, twice steel's
    const Result s = Analyse(stiff, "stiff");
    EXPECT_GT(s.kPositive, 1.3 * vertical.kPositive);

    // Doubling the surcharge adds its load to W and leaves K alone, so T
    // grows by the square root of the weight ratio.
    fixture::Project heavier = bents::SmallRc();
    heavier.cases[1].surcharge = 20.0;
    const Result h = Analyse(heavier, "heavier");
    EXPECT_NEAR(h.weight[0] - vertical.weight[0], 10.0 * 10.0 * 15.0, 1e-6);
    EXPECT_NEAR(h.kPositive / vertical.kPositive, 1.0, 1e-12);
}

}  // namespace
