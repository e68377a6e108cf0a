#include "harlune/views/geometry_2d.hpp"

#include <cmath>

namespace harlune::views {

double Calc_Cross_2D(Point2D p1, Point2D p2, Point2D p3, Point2D p4) {
    return (p2.x - p1.x) * (p4.y - p3.y) - (p2.y - p1.y) * (p4.x - p3.x);
}

int Calc_Seg_Cross(Point2D p1, Point2D p2, Point2D p3, Point2D p4, Point2D& cross) {
    const double d = Calc_Cross_2D(p1, p2, p3, p4);
    if (std::fabs(d) < Geometry_Tolerance) return -1;
    const double t = Calc_Cross_2D(p1, p3, p3, p4) / d;
    const double u = Calc_Cross_2D(p3, p1, p1, p2) / Calc_Cross_2D(p3, p4, p1, p2);
    // The point comes from the parameter of smaller magnitude: the segment
    // it lies nearer to, where the interpolation loses least.
    if (std::fabs(u) < std::fabs(t))
        cross = {(1 - u) * p3.x + u * p4.x, (1 - u) * p3.y + u * p4.y};
    else
        cross = {(1 - t) * p1.x + t * p2.x, (1 - t) * p1.y + t * p2.y};
    int result = 0;
    if (t < 0 || t > 1) result += 1;
    if (u < 0 || u > 1) result += 2;
    return result;
}

int Calc_Offset_Point(Point2D p1, Point2D p2, double distance, Point2D& offset) {
    const double length = std::sqrt((p1.y - p2.y) * (p1.y - p2.y) + (p1.x - p2.x) * (p1.x - p2.x));
    if (std::fabs(length) < Geometry_Tolerance) return -1;
    const double r = distance / length;
    offset = {p2.x - r * (p2.y - p1.y), p2.y + r * (p2.x - p1.x)};
    return 0;
}

namespace {

bool Outside(Point2D p, Point2D lo, Point2D hi) {
    return p.x > hi.x || p.x < lo.x || p.y > hi.y || p.y < lo.y;
}

double Distance2(Point2D a, Point2D b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

}  // namespace

int Clip_Seg_Rect(Point2D& p1, Point2D& p2, Point2D lo, Point2D hi) {
    const bool out1 = Outside(p1, lo, hi);
    const bool out2 = Outside(p2, lo, hi);
    if (!out1 && !out2) return 0;

    // Edges in a fixed order and sense, so that a segment crossing two of
    // them comes back with the same ends whichever way it was given.
    const Point2D edges[4][2] = {{{lo.x, lo.y}, {lo.x, hi.y}},
                                 {{lo.x, hi.y}, {hi.x, hi.y}},
                                 {{hi.x, hi.y}, {hi.x, lo.y}},
                                 {{hi.x, lo.y}, {lo.x, lo.y}}};
    Point2D found[4];
    int n = 0;
    for (const auto& edge : edges) {
        if (Calc_Seg_Cross(p1, p2, edge[0], edge[1], found[n]) == 0) ++n;
    }

    if (n == 0) return 1;
    if (n == 1) {
        (out1 ? p1 : p2) = found[0];
    } else if (n == 2) {
        if (out1 && out2) {
            p1 = found[0];
            p2 = found[1];
        } else {
            // One end inside: either it lies on the border and is one of the
            // crossings, or the segment enters through a corner found on both
            // its edges. The outside end goes to the crossing farther from
            // the inside end, which keeps the inside part whole.
            Point2D& outside = out1 ? p1 : p2;
            const Point2D inside = out1 ? p2 : p1;
            outside = Distance2(found[0], inside) >= Distance2(found[1], inside) ? found[0] : found[1];
        }
    }
    // Three or four crossings: the segment runs through a corner; it is
    // left whole.
    return 0;
}

}  // namespace harlune::views
