// The clear distance of two straight piles, worked by hand.

#include "common/pile_clearance.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using common::PileAxis;

const double kTan10 = std::tan(10.0 * std::acos(-1.0) / 180.0);

// The distance of two segments by hand: crossing, parallel, end to end and
// skew axes.
TEST(PileClearance, SegmentDistanceByHand) {
    struct Case {
        const char* name;
        common::Point3 p0, p1, q0, q1;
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
        EXPECT_NEAR(common::ClosestPoints(c.p0, c.p1, c.q0, c.q1).distance, c.distance, 1e-12) << c.name;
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
        const common::PileClearance r = common::LeastClearance(c.a, c.b);
        EXPECT_NEAR(r.clear, c.clear, 1e-5) << c.name;
        EXPECT_NEAR(r.level, c.level, 1e-5) << c.name;
    }
    // Piles that stand wholly in the deck have no clearance below it.
    const PileAxis stub{{0, 0, 3.3}, {0, 0, 2.5}, 1.0, 2.2};
    EXPECT_TRUE(std::isinf(common::LeastClearance(stub, cases[0].a).clear));
}

}  // namespace
