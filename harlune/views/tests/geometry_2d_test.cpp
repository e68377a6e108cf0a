// The plane-geometry helpers on their edge cases, worked by hand.

#include <gtest/gtest.h>

#include "harlune/views/geometry_2d.hpp"

#include "point_near.hpp"

using namespace harlune::views;

namespace {

constexpr Point2D Untouched{7, 7};

}  // namespace

TEST(Geometry2D, EdgeCases) {
    EXPECT_EQ(Calc_Cross_2D({0, 0}, {1, 0}, {0, 0}, {0, 1}), 1.0);
    EXPECT_EQ(Calc_Cross_2D({0, 0}, {0, 1}, {0, 0}, {1, 0}), -1.0);

    struct Cross_Case {
        const char* name;
        Point2D p1, p2, p3, p4;
        int result;
        Point2D point;
    };
    const Cross_Case crossings[] = {
        {"shared end point", {0, 0}, {1, 1}, {1, 1}, {2, 0}, 0, {1, 1}},
        {"beyond the first segment", {0, 0}, {1, 0}, {2, -1}, {2, 1}, 1, {2, 0}},
        {"beyond the second segment", {2, -1}, {2, 1}, {0, 0}, {1, 0}, 2, {2, 0}},
        {"beyond both, point still written", {0, 0}, {1, 0}, {3, 1}, {3, 2}, 3, {3, 0}},
        {"parallel keeps the output", {0, 0}, {1, 0}, {0, 1}, {1, 1}, -1, Untouched},
        // cross product 1e5 * 1e-16 = 1e-11: parallel, however long and
        // although the two share an end
        {"below the tolerance", {0, 0}, {1e5, 0}, {0, 0}, {1e5, 1e-16}, -1, Untouched},
    };
    for (const auto& c : crossings) {
        Point2D got = Untouched;
        EXPECT_EQ(Calc_Seg_Cross(c.p1, c.p2, c.p3, c.p4, got), c.result) << c.name;
        EXPECT_TRUE(Near(got, c.point)) << c.name;
    }

    struct Offset_Case {
        double distance;
        Point2D p1, p2;
        int result;
        Point2D point;
    };
    const Offset_Case offsets[] = {
        {1, {0, 0}, {0, 1}, 0, {-1, 1}},  // left of upwards
        {-1, {0, 0}, {0, 1}, 0, {1, 1}},
        {2, {3, 4}, {3, 4}, -1, Untouched},
    };
    for (const auto& c : offsets) {
        Point2D got = Untouched;
        EXPECT_EQ(Calc_Offset_Point(c.p1, c.p2, c.distance, got), c.result) << c.distance;
        EXPECT_TRUE(Near(got, c.point)) << c.distance;
    }

    // Against the rectangle (0, 0)-(10, 10).
    struct Clip_Case {
        const char* name;
        Point2D p1, p2;
        int result;
        Point2D q1, q2;
    };
    const Clip_Case clips[] = {
        {"inside", {2, 2}, {8, 8}, 0, {2, 2}, {8, 8}},
        {"through, left to right", {-5, 5}, {15, 5}, 0, {0, 5}, {10, 5}},
        {"through, right to left: left edge first", {15, 5}, {-5, 5}, 0, {0, 5}, {10, 5}},
        {"leaves on the right", {5, 5}, {15, 5}, 0, {5, 5}, {10, 5}},
        {"misses", {-5, -5}, {-1, 20}, 1, {-5, -5}, {-1, 20}},
        {"first end on the border", {10, 5}, {12, 5}, 0, {10, 5}, {10, 5}},
        {"through two corners: left whole", {-5, -5}, {15, 15}, 0, {-5, -5}, {15, 15}},
        // The corner lies on two edges and is found twice; counted as two
        // crossings, both ends would become the corner.
        {"enters through a corner", {-5, -5}, {5, 5}, 0, {0, 0}, {5, 5}},
        {"leaves through a corner", {5, 5}, {-5, -5}, 0, {5, 5}, {0, 0}},
        // The inside end on the border is itself one of the two crossings.
        {"inside end on the border", {0, 5}, {15, 5}, 0, {0, 5}, {10, 5}},
        {"outside end first, inside end on the border", {-5, 5}, {10, 5}, 0, {0, 5}, {10, 5}},
    };
    for (const auto& c : clips) {
        Point2D a = c.p1, b = c.p2;
        EXPECT_EQ(Clip_Seg_Rect(a, b, {0, 0}, {10, 10}), c.result) << c.name;
        EXPECT_TRUE(Near(a, c.q1)) << c.name;
        EXPECT_TRUE(Near(b, c.q2)) << c.name;
    }
}
