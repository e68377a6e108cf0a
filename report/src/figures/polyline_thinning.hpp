#pragma once
// Thinning of a drawn polyline to what the page can show: the pile diagrams
// are sampled every 0.05 m, and on a long pile most of those points lie on
// the line between their neighbours to within a printer's dot.

#include <vector>

namespace report {

// The viewer lays a figure's units 1:1 onto the body of an A4 page, 4 500
// units over 190 mm: 0.042 mm a unit, the dot of a 600-dpi print and the
// finest step a page shows. A point within that of the line through its
// neighbours draws no differently; the coordinates are whole units,
// truncated, so a finer tolerance would only keep their staircase.
inline constexpr double kFigureUnitMm = 190.0 / 4500.0;
inline constexpr double kFinestDotMm = 25.4 / 600.0;
inline constexpr double kDiagramTolerance = kFinestDotMm / kFigureUnitMm;  // 1.003 units

struct DrawnPoint {
    int x = 0, y = 0;
};

// Leaves in `keep` (one flag per point) the points to draw. The first and
// the last point and every point already flagged stay; of the points between
// two of them, the farthest from the segment joining them stays while it
// lies more than `tolerance` from it, and the rest are left out. So every
// point left out lies within `tolerance` of the thinned polyline, and so does
// every segment of the full one (the points within a distance of a segment
// form a convex set).
void ThinPolyline(const std::vector<DrawnPoint>& points, std::vector<char>& keep, double tolerance);

}  // namespace report
