// The section frame of the chosen bent and the superstructure outline: the
// RC deck with its connecting slab, the PC receiving beam in elevation, or
// the PC receiving beams cut across with the hollow girders between them.

#include <algorithm>

#include "project/study_positions.hpp"
#include "section_build.hpp"
#include "project/applied_settings.hpp"

namespace harlune::views {

using section::Add_Point;
using section::Add_Segment;
using section::Close_Run;
using section::Frame;

namespace {

bool Is_Pc(const Project_Data& data) { return data.basic.pier_type == 0; }

// Receiving-beam dimensions a to g.
double Dim(const Project_Data& data, char name) { return data.superstructure.beams.dims[name - 'a']; }

double Pave_Thick(const Project_Data& data) { return data.superstructure.curbs.pavement_thickness; }

void Append_Rc_Deck(Dan_List& list, const Project_Data& data, const Frame& f) {
    const auto& g = data.geometry;
    const double top = g.deck_top, bottom = g.deck_bottom;
    const double y1 = top + f.z + f.s;
    Add_Point(list, {0, top + f.z});
    Add_Point(list, {f.W, y1});
    Add_Point(list, {f.W, y1 - (top - bottom)});
    Add_Point(list, {0, bottom + f.z});
    Close_Run(list, 0, 3);

    // The connecting slab joins the deck's land-side edge and is cut only
    // by a section across the face line.
    if (g.slab_width > 0 && f.d == Section_Perpendicular) {
        const auto& slab = data.superstructure.connecting_slab;
        const Point2D p4{f.W + g.slab_width, y1 + slab.slope * g.slab_width / 100};
        Add_Point(list, p4);
        Add_Point(list, {p4.x, p4.y - slab.thickness});
        Add_Point(list, {f.W, y1 - slab.thickness});
        Add_Segment(list, 1, 4);
        Add_Segment(list, 4, 5);
        Add_Segment(list, 5, 6);
        Add_Segment(list, 6, 1);
    }
}

// The beam drawn from its right end to the left: full depth over the pile
// heads, raised by a between them with haunches of length c.
void Append_Beam_Elevation(Dan_List& list, const Project_Data& data, const Frame& f) {
    const double a = Dim(data, 'a'), b = Dim(data, 'b'), c = Dim(data, 'c'), d = Dim(data, 'd');
    const double e = Dim(data, 'e'), beam_f = Dim(data, 'f'), g = Dim(data, 'g');
    const double top = data.geometry.deck_top, pave = Pave_Thick(data);
    const double ys = top - g - pave;
    const double yb = ys - beam_f;

    Add_Point(list, {0, ys});
    Add_Point(list, {f.W, ys});
    Add_Point(list, {f.W, yb});
    Point2D p = {f.W - b, yb};
    Add_Point(list, p);
    const int groups = std::max(f.m - 2, 0) + 1;
    for (int k = 0; k < groups; ++k) {
        const double head = k + 1 < groups ? e : b;
        for (const Point2D step : {Point2D{-c, a}, Point2D{-d, 0}, Point2D{-c, -a}, Point2D{-head, 0}}) {
            p = {p.x + step.x, p.y + step.y};
            Add_Point(list, p);
        }
    }
    const int n = static_cast<int>(list.points.size());
    Close_Run(list, 0, n - 1);

    Add_Point(list, {0, top});
    Add_Point(list, {f.W, top});
    Add_Segment(list, 0, n);
    Add_Segment(list, n, n + 1);
    Add_Segment(list, n + 1, 1);
    Add_Point(list, {0, top - pave});
    Add_Point(list, {f.W, top - pave});
    Add_Segment(list, n + 2, n + 3);
}

// Entries from 1; a count that outruns its table reads as zeros rather
// than past the end.
template <class T>
T Entry(const std::vector<T>& table, int i) {
    return i >= 0 && i < static_cast<int>(table.size()) ? table[i] : T{};
}

void Append_Beams_And_Girders(Dan_List& list, const Project_Data& data, const Horo_Catalog& horo) {
    const auto& s = data.superstructure;
    const double f = Dim(data, 'f'), g = Dim(data, 'g');
    const double top = data.geometry.deck_top;
    const double yt = top - Pave_Thick(data);
    const int girders = std::max<int>(s.girder_count, 0);

    double centre = 0;
    for (int i = 0; i <= girders; ++i) {
        if (i > 0) centre += Entry(s.girders, i).SL;
        const auto beam = Entry(s.beams.lines, i + 1);
        const double h = beam[0], half = beam[1] / 2;
        const int first = Add_Point(list, {centre - half, yt});
        Add_Point(list, {centre - half, yt - g});
        Add_Point(list, {centre - half - h, yt - g});
        Add_Point(list, {centre - half - h, yt - g - f});
        Add_Point(list, {centre + half + h, yt - g - f});
        Add_Point(list, {centre + half + h, yt - g});
        Add_Point(list, {centre + half, yt - g});
        Add_Point(list, {centre + half, yt});
        Close_Run(list, first, first + 7);
    }

    const int b = 8 * (girders + 1);
    Add_Point(list, {list.points[0].x, top});
    Add_Point(list, {list.points[b - 1].x, top});
    Add_Segment(list, 0, b);
    Add_Segment(list, b, b + 1);
    Add_Segment(list, b + 1, b - 1);

    // Each girder hangs from the tops of its two beams: deeper by the extra
    // thickness over its thickened ends, tapering to the plain depth.
    const Horo_Entry* entry = horo.Find(s.girder_type);
    const double depth = entry ? entry->geometry[7] / 1000 : 0.0;
    const double extra = s.joint_extra_thickness;
    for (int i = 0; i < girders; ++i) {
        const auto& G = Entry(s.girders, i + 1);
        const Point2D P = list.points[8 * i + 7], Q = list.points[8 * i + 8];
        Point2D p = {P.x, P.y - depth - extra};
        Add_Point(list, p);
        for (const Point2D step : {Point2D{G.Q1, 0}, Point2D{G.Q2, extra}}) {
            p = {p.x + step.x, p.y + step.y};
            Add_Point(list, p);
        }
        p = {Q.x - G.Q1 - G.Q2, p.y};
        Add_Point(list, p);
        for (const Point2D step : {Point2D{G.Q2, -extra}, Point2D{G.Q1, 0}}) {
            p = {p.x + step.x, p.y + step.y};
            Add_Point(list, p);
        }
    }
    for (int i = 0; i < girders; ++i) {
        Add_Segment(list, 8 * i + 7, 8 * i + 8);
        const int first = b + 2 + 6 * i;
        for (int k = 0; k < 5; ++k) Add_Segment(list, first + k, first + k + 1);
    }
}

}  // namespace

Dan_List Make_Dan_List(const Project_Data& data, const Horo_Catalog& horo, int direction, int bent_pos) {
    const auto& g = data.geometry;
    Frame f;
    f.d = direction == Section_Perpendicular ? Section_Perpendicular : Section_Parallel;

    // The bent list holds the lines of direction 0 in the 法線直角方向
    // section and those of direction 1 in the other.
    const int lines = f.d == Section_Perpendicular ? 0 : 1;
    const auto row_map = Make_Row_Map(g, lines);
    const int k = bent_pos + 1;
    Dan_List list;
    if (k < 1 || k >= static_cast<int>(row_map.size())) return list;
    f.bent_line = row_map[k];

    const auto positions = Make_StudyPosition_Lists(g);
    const double slope = Applied_Deck_Slope(data.basic.pier_type, data.superstructure);
    if (f.d == Section_Perpendicular) {
        f.W = g.block_width;
        f.N = g.Pile_Line_Cnt[1];
        f.m = positions.Position_Cnt(1);
        f.s = slope * f.W / 100;
    } else {
        f.W = g.block_length;
        f.N = g.Pile_Line_Cnt[0];
        f.m = positions.Position_Cnt(0);
        f.z = Pile_Coord(g, 1, f.bent_line) * slope / 100;
    }
    list.bent_line = f.bent_line;
    list.tip_points.assign(static_cast<std::size_t>(std::max(f.N, 0)) + 1, 0);

    if (!Is_Pc(data))
        Append_Rc_Deck(list, data, f);
    else if (f.d == g.beam_direction)
        Append_Beam_Elevation(list, data, f);
    else
        Append_Beams_And_Girders(list, data, horo);
    section::Append_Piles(list, data, f);
    return list;
}

}  // namespace harlune::views
