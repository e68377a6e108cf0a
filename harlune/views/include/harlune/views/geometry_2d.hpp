#pragma once
// Plane geometry shared by the drawings of Harlune (the pile-bent section
// view and the response-spectrum graph): cross product, crossing of two
// lines, a point offset at right angles to a segment, and clipping to a
// rectangle. No state, no drawing; degenerate input answers through the
// result alone and writes nothing.

namespace harlune::views {

// A point in the caller's world units (metres, or base-10 logarithms in the
// spectrum graph); y points up.
struct Point2D {
    double x = 0;
    double y = 0;
    bool operator==(const Point2D&) const = default;
};

// One absolute tolerance for degenerate input, not scaled by lengths.
inline constexpr double Geometry_Tolerance = 1e-10;

// (p2 - p1) x (p4 - p3).
double Calc_Cross_2D(Point2D p1, Point2D p2, Point2D p3, Point2D p4);

// Crossing of the line through p1-p2 with the line through p3-p4.
// -1: the lines are parallel (|cross product| below the tolerance) and
// `cross` keeps its value. Otherwise the crossing is written, also when it
// lies beyond the segments (callers cross with whole lines this way), and the
// result is 0, plus 1 when it lies outside p1-p2, plus 2 when outside p3-p4;
// end points count as on their segment.
int Calc_Seg_Cross(Point2D p1, Point2D p2, Point2D p3, Point2D p4, Point2D& cross);

// p2 moved by `distance` at right angles to p1-p2: to the left of the
// direction p1 -> p2 for a positive distance, to the right for a negative
// one. -1 (nothing written) when the end points coincide, else 0.
int Calc_Offset_Point(Point2D p1, Point2D p2, double distance, Point2D& offset);

// Clips the segment p1-p2 in place to the rectangle lo-hi (the border is
// inside). 0: the end points now bound the part to draw; 1: nothing of the
// segment is inside and it is left unchanged. A segment that runs through a
// corner and meets the edges three or four times is left whole.
int Clip_Seg_Rect(Point2D& p1, Point2D& p2, Point2D lo, Point2D hi);

}  // namespace harlune::views
