// Piles that run through each other: the clear distance of two straight
// piles worked by hand, and a bent whose piles clash, as Brannet reports it.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "builder/build_job.hpp"
#include "builder/pile_clearance.hpp"
#include "common/text_file.hpp"
#include "fixture.hpp"
#include "project/project_file.hpp"

namespace {

using builder::PileAxis;

const double kTan10 = std::tan(10.0 * std::acos(-1.0) / 180.0);

// The distance of two segments by hand: crossing, parallel, end to end and
// skew axes.
TEST(PileClearance, SegmentDistanceByHand) {
    struct Case {
        const char* name;
        builder::Point3 p0, p1, q0, q1;
        double distance;
    };
    const Case cases[] = {
        {"crossing at their middles", {0, 0, 0}, {2, 0, 0}, {1, -1, 0}, {1, 1, 0}, 0.0},
        {"parallel, 2.5 m apart, overlapping in height", {0, 0, 0}, {0, 0, -30}, {2.5, 0, -5}, {2.5, 0, -40}, 2.5},
        {"end to end along one line", {0, 0, 0}, {0, 0, -1}, {0, 0, -3}, {0, 0, -4}, 2.0},
        {"skew, one above the other, 5 m apart in y", {-1, 0, 0}, {1, 0, 0}, {0, 5, -1}, {0, 5, 1}, 5.0},
        // A raked axis whose tip stands 2.0 m beside a vertical axis, at the
        // level of the vertical tip.
        {"raked tip beside a vertical", {4.0 + 37.0 * kTan10, 0, 3}, {4.0, 0, -34}, {2.0, 0, 3}, {2.0, 0, -34}, 2.0},
        {"a point and a segment", {1, 1, -2}, {1, 1, -2}, {0, 0, 0}, {0, 0, -10}, std::sqrt(2.0)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(builder::ClosestPoints(c.p0, c.p1, c.q0, c.q1).distance, c.distance, 1e-12) << c.name;
}

// Two inclined cylinders by hand. Axes P(s) = P0 + s u and Q(t) = Q0 + t v;
// where the points of least distance lie inside both piles, the distance is
// that of the two lines,
//   d = |(Q0 - P0) · (u × v)| / |u × v|,
// found at s = (b e - c d') / (a c - b²), t = (b s + e) / c with a = u·u,
// b = u·v, c = v·v, d' = u·w, e = v·w, w = P0 - Q0; the clear distance is
// d less both radii.
TEST(PileClearance, TwoInclinedCylindersByHand) {
    struct Case {
        const char* name;
        PileAxis a, b;
        double clear, level;
    };
    const Case cases[] = {
        // Raked 1 in 10 in x and in y, φ800: u = (3, 0, -30), v = (0, 3, -30),
        // u × v = (90, 90, 9), |u × v| = √16281 = 127.597; Q0 - P0 = (1.5,
        // -1.2, 0): d = |135 - 108| / 127.597 = 0.21160 m, clear 0.21160 - 0.8
        // = -0.58840 m. a = c = 909, b = 900, d' = -4.5, e = 3.6: s = 7330.5 /
        // 16281 = 0.45025, t = 0.44975: levels -13.5075 and -13.4925, -13.500.
        {"skew, raked across each other",
         {{0, 0, 0}, {3, 0, -30}, 0.8, -0.5},
         {{1.5, -1.2, 0}, {1.5, 1.8, -30}, 0.8, -0.5},
         27.0 / std::sqrt(16281.0) - 0.8,
         -13.5},
        // The old rc_pier bent: a pile raked 10° to the sea from a head at
        // 8.0 m meets the axis of the vertical pile at 2.0 m where
        // (3.3 - z) tan 10° = 6.0, z = 3.3 - 34.028 = -30.728: the axes
        // meet, clear 0 - 0.5 - 0.5 = -1.000 m.
        {"raked through a vertical",
         {{2.0, 12.5, 3.3}, {2.0, 12.5, -34.0}, 1.0, 2.2},
         {{8.0, 12.5, 3.3}, {8.0 - 37.3 * kTan10, 12.5, -34.0}, 1.0, 2.2},
         -1.0,
         3.3 - 6.0 / kTan10},
        // Parallel vertical piles 0.6 m apart in y, φ1000: -0.400 m along
        // their whole length; the first point found is the top, the deck's
        // underside.
        {"parallel, too close",
         {{2.0, 5.0, 3.3}, {2.0, 5.0, -30.0}, 1.0, 2.2},
         {{2.0, 5.6, 3.3}, {2.0, 5.6, -30.0}, 1.0, 2.2},
         -0.4,
         2.2},
        // One head, raked 10° each way, φ1000: the parts below a level are
        // nearest at that level, 2 h tan 10° apart h below the head; the
        // surfaces part at 2 h tan 10° = 1.0, h = 2.836 m, level 3.3 - 2.836
        // = 0.464: no clash.
        {"raked pair at one head",
         {{10.0, 0, 3.3}, {10.0 - 37.3 * kTan10, 0, -34.0}, 1.0, 2.2},
         {{10.0, 0, 3.3}, {10.0 + 37.3 * kTan10, 0, -34.0}, 1.0, 2.2},
         0.0,
         3.3 - 0.5 / kTan10},
        // One head and one direction: they never part, -1.000 from the
        // deck's underside down.
        {"two piles in one",
         {{10.0, 0, 3.3}, {10.0, 0, -34.0}, 1.0, 2.2},
         {{10.0, 0, 3.3}, {10.0, 0, -30.0}, 1.0, 2.2},
         -1.0,
         2.2},
    };
    for (const Case& c : cases) {
        const builder::PileClearance r = builder::LeastClearance(c.a, c.b);
        EXPECT_NEAR(r.clear, c.clear, 1e-5) << c.name;
        EXPECT_NEAR(r.level, c.level, 1e-5) << c.name;
    }
    // Piles that stand wholly in the deck have no clearance below it.
    const PileAxis stub{{0, 0, 3.3}, {0, 0, 2.5}, 1.0, 2.2};
    EXPECT_TRUE(std::isinf(builder::LeastClearance(stub, cases[0].a).clear));
}

// The old rc_pier bent, twice (bents at 5.0 and 15.0 m): vertical piles at
// 2.0 and 15.0 m, between them a pair raked 10° from one head at 8.0 m;
// φ1000, heads at the deck's middle, +2.5, all tips at -34.8 (vertical 30 +
// 7.3 m; raked 37.875 m along the axis, 37.300 m deep).
//   Pile 2 to the sea: x = 8.0 - (2.5 - z) tan 10°, at x = 2.0 where
//   2.5 - z = 6.0 / tan 10° = 34.028, z = -31.528; the axes meet: -1.000 m.
//   Pile 3 to the land: its tip at x = 8.0 + 37.3 tan 10° = 14.577, -34.800,
//   0.423 m from pile 4's axis at the level of both tips: 0.423 - 1.000 =
//   -0.577 m.
// The pair itself meets at its head by design and is no clash. The run goes
// on: CHK_DATA holds the four clashes after its zero codes, and the frame
// input is written.
TEST(PileClearance, ClashingBentIsWarnedAndTheRunGoesOn) {
    fixture::Project p;
    p.planWidth = 20.0;
    p.columns = {2.0, 8.0, 8.0, 15.0, 20.0};
    for (int r = 0; r < 2; ++r)
        for (double batter : {0.0, -10.0, 10.0, 0.0}) {
            fixture::Pile pile;
            pile.diameter = 1000.0;
            pile.tAbove = pile.tBelow = 16.0;
            pile.batter = batter;
            pile.length = batter == 0.0 ? 37.3 : 37.875;
            p.piles.push_back(pile);
        }
    const auto dir = fixture::TempFolder("clashing_bent");
    fixture::Write(dir, p);
    fixture::WriteSideFiles(dir);
    builder::CBuildJob job(dir);
    EXPECT_TRUE(job.RunBuild());
    EXPECT_TRUE(std::filesystem::exists(dir / "WIN_VEK2.CAL"));

    const double crossing = 2.5 - 6.0 / kTan10;
    const std::vector<common::pile_check::PileClash> expected = {
        {101, 102, crossing, -1.0}, {103, 104, -34.8, -0.577}, {201, 202, crossing, -1.0}, {203, 204, -34.8, -0.577}};
    ASSERT_EQ(job.Checks.Clashes.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const auto& got = job.Checks.Clashes[k];
        EXPECT_EQ(got.pileA, expected[k].pileA) << k;
        EXPECT_EQ(got.pileB, expected[k].pileB) << k;
        EXPECT_NEAR(got.level, expected[k].level, 0.002) << k;
        EXPECT_NEAR(got.clear, expected[k].clear, 0.0005) << k;
    }
    std::vector<std::string> chk;
    ASSERT_TRUE(common::ReadTextLines(dir / "CHK_DATA", chk));
    EXPECT_EQ(chk, (std::vector<std::string>{
                       "          0          0", "          0          0", "          0          0", "          4",
                       "        101        102    -31.528     -1.000", "        103        104    -34.800     -0.577",
                       "        201        202    -31.528     -1.000", "        203        204    -34.800     -0.577"}));
    // Standard error names both piles the way the input pages do.
    ASSERT_FALSE(job.Warnings.empty());
    EXPECT_NE(job.Warnings.front().find("法線平行方向 杭1 列目　法線直角方向 杭1 列目 と 法線平行方向 杭1 列目　"
                                        "法線直角方向 杭2 列目、標高 -31.528 m で純間隔 -1.000 m"),
              std::string::npos)
        << job.Warnings.front();

    // The check list, which runs first, finds the same from the same copy
    // as the project library parsed it.
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(dir / "VEK_WIN.CAL", lines));
    harlune::Project_Data project;
    harlune::Analysis_Values values;
    ASSERT_TRUE(harlune::Parse_Analysis_Copy(lines, "VEK_WIN.CAL", project, values));
    const auto again = builder::PileClashesOf(dir, project, values);
    ASSERT_EQ(again.size(), expected.size());
    for (std::size_t k = 0; k < again.size(); ++k) {
        EXPECT_EQ(again[k].pileA, job.Checks.Clashes[k].pileA);
        EXPECT_EQ(again[k].pileB, job.Checks.Clashes[k].pileB);
        EXPECT_EQ(again[k].level, job.Checks.Clashes[k].level);
        EXPECT_EQ(again[k].clear, job.Checks.Clashes[k].clear);
    }
}

}  // namespace
