// The piles of the bent in the section view: per pile its axis, its outline
// down to the tip and down to the design depth, the part inside the
// superstructure with the optional horizontal head cut, and a mark where the
// pile's section changes.

#include <cmath>

#include "project/study_positions.hpp"
#include "section_build.hpp"
#include "project/applied_settings.hpp"

namespace harlune::views::section {

namespace {

// The view converts degrees with π cut to 15 digits, so a pile at ±90° has
// a cosine of about 1e-15, not 0: the flat-pile test needs a tolerance.
constexpr double Pi = 3.14159265358979;

Point2D Along(Point2D p, double length, double angle) {
    return {p.x + length * std::cos(angle), p.y + length * std::sin(angle)};
}

// Where the line through a and b meets level y, even beyond a and b. A level
// line leaves the target as it was.
void Cross_Level(Point2D a, Point2D b, double y, Point2D& target) {
    Calc_Seg_Cross({-100, y}, {100, y}, a, b, target);
}

// The offset of a-b at b; coinciding ends leave the target as it was.
void Offset(Point2D a, Point2D b, double e, Point2D& target) { Calc_Offset_Point(a, b, e, target); }

void Append_Pile(Dan_List& list, const Project_Data& data, const Frame& f, int o) {
    const auto& g = data.geometry;
    const bool pc = data.basic.pier_type == 0;
    const bool across = f.d == Section_Perpendicular;
    const auto& dims = (across ? Record(data, f.bent_line, o) : Record(data, o, f.bent_line)).dims;
    const auto& beams = data.superstructure.beams.dims;
    const double pave = data.superstructure.curbs.pavement_thickness;
    const bool from_bottom = data.pile_conditions.pile_length_setting != 0;

    const double X = Pile_Coord(g, across ? 1 : 0, o);
    const double Zh = pc ? g.deck_top - pave - ((beams[5] - beams[0]) / 2 + beams[6]) : (g.deck_top + g.deck_bottom) / 2;
    const double v = Zh - g.deck_bottom;
    const double alpha = dims.batter_angle;
    const double c = std::cos(alpha * Pi / 180);
    // An RC deck slopes across the pier; its piles start from the sloping
    // underside.
    const double rise = pc ? 0.0 : across ? Applied_Deck_Slope(data.basic.pier_type, data.superstructure) * X / 100 : f.z;

    // A pile laid flat has no length down to any level: only its head.
    if (std::fabs(c) < Geometry_Tolerance) {
        Add_Point(list, {X, Zh + rise});
        list.tip_points[o] = -1;
        return;
    }

    double h = v / c;
    double L = from_bottom ? dims.length : dims.length - h;
    double J = !from_bottom ? dims.section_change_length
                            : dims.section_change_length != 0 ? dims.section_change_length + h : 0.0;
    const double r = dims.diameter / 1000 / 2;
    double theta = (alpha + 270) * Pi / 180;
    // Along the face line every pile is drawn vertical with the vertical
    // extents of its raked self.
    if (!across) {
        J *= c;
        L *= c;
        h *= c;
        theta = 270 * Pi / 180;
    }
    // The lower corner of the head: P3 for a pile leaning to larger x.
    const bool cut_at_p3 = across ? alpha >= 0 : alpha < 0;

    const double Du = pc ? g.deck_top - beams[5] - beams[6] - pave : g.deck_bottom;
    const double Dd = g.design_depth_front;

    Point2D P[15];
    P[0] = {X - h * std::cos(theta - Pi), g.deck_bottom + rise};
    P[1] = Along(P[0], L, theta);
    P[2] = Along(P[0], h, theta - Pi);
    // A target that a degenerate pile leaves unwritten starts at the point it
    // derives from, so such a pile collapses onto its axis.
    P[3] = P[4] = P[2];
    P[5] = P[6] = P[1];
    Offset(P[1], P[2], r, P[3]);
    Offset(P[1], P[2], -r, P[4]);
    Offset(P[2], P[1], -r, P[5]);
    Offset(P[2], P[1], r, P[6]);
    P[7] = P[3];
    P[8] = P[4];
    Cross_Level(P[3], P[5], Du, P[7]);
    Cross_Level(P[4], P[6], Du, P[8]);
    P[9] = P[1];
    P[10] = P[5];
    P[11] = P[6];
    Cross_Level(P[0], P[1], Dd, P[9]);
    Cross_Level(P[7], P[5], Dd, P[10]);
    Cross_Level(P[8], P[6], Dd, P[11]);

    // A cut head is level at its lower corner; the axis starts on the cut.
    if (data.pile_conditions.head_cut == 1) {
        if (cut_at_p3) {
            const double y = P[3].y;
            Cross_Level(P[0], P[2], y, P[2]);
            Cross_Level(P[4], P[8], y, P[4]);
        } else {
            const double y = P[4].y;
            Cross_Level(P[0], P[2], y, P[2]);
            Cross_Level(P[3], P[7], y, P[3]);
        }
    }

    const bool mark = J > 0;
    if (mark) {
        P[12] = Along(P[0], J - h, theta);
        P[13] = P[14] = P[12];
        Offset(P[0], P[12], -r, P[13]);
        Offset(P[0], P[12], r, P[14]);
    }

    const int n = static_cast<int>(list.points.size());
    for (int k = 0; k < (mark ? 15 : 12); ++k) Add_Point(list, P[k]);
    auto join = [&](int a, int b, Dan_Style style, Dan_Kind kind) { Add_Segment(list, n + a, n + b, style, kind); };
    join(2, 1, Dan_Style::Dash_Dot, Dan_Kind::Pile);
    list.tip_points[o] = n + 1;
    join(7, 3, Dan_Style::Dotted, Dan_Kind::Structure);
    join(3, 4, Dan_Style::Dotted, Dan_Kind::Structure);
    join(4, 8, Dan_Style::Dotted, Dan_Kind::Structure);
    join(7, 5, Dan_Style::Solid, Dan_Kind::Pile);
    join(5, 6, Dan_Style::Solid, Dan_Kind::Pile);
    join(6, 8, Dan_Style::Solid, Dan_Kind::Pile);
    join(2, 9, Dan_Style::Dash_Dot, Dan_Kind::Design_Depth);
    join(7, 10, Dan_Style::Solid, Dan_Kind::Design_Depth);
    join(8, 11, Dan_Style::Solid, Dan_Kind::Design_Depth);
    if (mark) join(13, 14, Dan_Style::Solid, Dan_Kind::Section_Change);
}

}  // namespace

void Append_Piles(Dan_List& list, const Project_Data& data, const Frame& frame) {
    for (int o = 1; o <= frame.N; ++o) Append_Pile(list, data, frame, o);
}

}  // namespace harlune::views::section
