/*
 * Compares two points coordinate by coordinate for EXPECT_TRUE, and gives GoogleTest a readable
 * form of Point2D.
 */
#pragma once
// Point comparison for the view tests, printing both points on failure.

#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "harlune/views/geometry_2d.hpp"

namespace harlune::views {

inline void PrintTo(const Point2D& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

inline testing::AssertionResult Near(Point2D got, Point2D want, double tolerance = 1e-9) {
    // The limit holds per axis, so a diagonal miss can reach about 1.41 times the tolerance; a NaN
    // coordinate compares false and fails.
    if (std::fabs(got.x - want.x) <= tolerance && std::fabs(got.y - want.y) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got (" << got.x << ", " << got.y << "), want (" << want.x << ", "
                                       << want.y << ")";
}

}  // namespace harlune::views
