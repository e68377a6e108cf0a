// The display list of the pile-bent section: the chosen bent, the outlines
// of the superstructure and the piles, each against points worked by hand
// from the pier's dimensions, and every bent of the example projects.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "project/catalogs.hpp"
#include "project/project_file.hpp"
#include "project/version.hpp"
#include "harlune/views/section_list.hpp"
#include "point_near.hpp"

using namespace harlune;
using namespace harlune::views;

namespace {

constexpr int Perp = Section_Perpendicular;  // 法線直角方向
constexpr int Par = Section_Parallel;        // 法線平行方向

// An RC pier with deck top 3.0 and bottom 1.0 (Top_Level, Bottom_Level), a
// block 30 m long and 20 m wide, and pile lines at the given positions:
// `along` those of direction 0 (Pile_Coord_Par), `across` of direction 1
// (Pile_Coord_Perp). Piles are vertical, 800 mm, 30 m long.
Project_Data Rc_Pier(const std::vector<double>& along, const std::vector<double>& across) {
    Project_Data d;
    d.basic.pier_type = 1;
    auto& g = d.geometry;
    g.deck_top = 3.0;
    g.deck_bottom = 1.0;
    g.block_length = 30.0;
    g.block_width = 20.0;
    g.design_depth_front = -10.0;
    Set_Pile_Line_Counts(d, static_cast<int>(along.size()), static_cast<int>(across.size()));
    for (std::size_t k = 0; k < along.size(); ++k) g.pile_positions[0][k + 1] = along[k];
    for (std::size_t k = 0; k < across.size(); ++k) g.pile_positions[1][k + 1] = across[k];
    for (auto& row : d.piles)
        for (auto& p : row) {
            p.dims.diameter = 800;
            p.dims.length = 30.0;
        }
    return d;
}

// A PC pier: top 4.0, bottom 2.0, pavement 0.1 (Curb_Data.Pave_Thick),
// receiving beams a..g = 0.3, 1.5, 0.5, 2.0, 1.2, 1.8, 0.4, beams across the
// face line (Beam_Dir 0).
Project_Data Pc_Pier(const std::vector<double>& along, const std::vector<double>& across) {
    Project_Data d = Rc_Pier(along, across);
    d.basic.pier_type = 0;
    d.geometry.deck_top = 4.0;
    d.geometry.deck_bottom = 2.0;
    d.geometry.beam_direction = 0;
    d.superstructure.curbs.pavement_thickness = 0.1;
    d.superstructure.beams.dims = {0.3, 1.5, 0.5, 2.0, 1.2, 1.8, 0.4, 0, 0};
    return d;
}

Horo_Catalog No_Girders() { return {}; }

Point2D At(const Dan_List& list, int i) { return list.points.at(i); }

// A pile's twelve or fifteen points, from its first.
std::vector<Point2D> Pile_Points(const Dan_List& list, int first, int count) {
    return {list.points.begin() + first, list.points.begin() + first + count};
}

}  // namespace

TEST(SectionList, ChosenBent) {
    const auto d = Rc_Pier({5, 15, 25}, {2, 10, 18});
    // the third entry of the list shows the third line of its direction
    EXPECT_EQ(Make_Dan_List(d, No_Girders(), Perp, 2).bent_line, 3);
    EXPECT_EQ(Make_Dan_List(d, No_Girders(), Par, 2).bent_line, 3);
    // a text matching no entry gives the entry count: nothing is read past
    // the row map and nothing is drawn
    for (int pos : {3, -1}) {
        const auto list = Make_Dan_List(d, No_Girders(), Perp, pos);
        EXPECT_EQ(list.bent_line, 0) << pos;
        EXPECT_TRUE(list.points.empty()) << pos;
        EXPECT_TRUE(list.segments.empty()) << pos;
    }
}

TEST(SectionList, RcDeckOutline) {
    auto d = Rc_Pier({5, 25}, {2, 10, 18});
    d.superstructure.slab.deck_slope = 2.0;  // Apron_Slope, %
    d.geometry.slab_width = 5.0;
    d.superstructure.connecting_slab.slope = 1.0;  // Link_Slope, %
    d.superstructure.connecting_slab.thickness = 0.3;

    // Across the face line (W = 20): the top rises 20 x 2 % = 0.4, the deck
    // keeps its 2.0 m depth, and the slab hangs off the land-side edge.
    auto list = Make_Dan_List(d, No_Girders(), Perp, 0);
    const std::vector<Point2D> across = {{0, 3.0},  {20, 3.4},   {20, 1.4},  {0, 1.0},
                                         {25, 3.45}, {25, 3.15}, {20, 3.1}};
    ASSERT_GE(list.points.size(), across.size());
    for (std::size_t i = 0; i < across.size(); ++i) EXPECT_TRUE(Near(At(list, i), across[i])) << i;
    const std::vector<std::pair<int, int>> joins = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {1, 4}, {4, 5}, {5, 6}, {6, 1}};
    for (std::size_t s = 0; s < joins.size(); ++s) {
        EXPECT_EQ(list.segments[s], (Dan_Segment{joins[s].first, joins[s].second})) << s;
    }
    EXPECT_EQ(list.segments[8].kind, Dan_Kind::Pile);  // the piles follow

    // Along the face line at the line 10 m across: every corner 10 x 2 % =
    // 0.2 higher, the same depth at both ends, and no slab.
    list = Make_Dan_List(d, No_Girders(), Par, 1);
    const std::vector<Point2D> along = {{0, 3.2}, {30, 3.2}, {30, 1.2}, {0, 1.2}};
    for (std::size_t i = 0; i < along.size(); ++i) EXPECT_TRUE(Near(At(list, i), along[i])) << i;
    EXPECT_EQ(list.segments[4].kind, Dan_Kind::Pile);
    // the piles start from the raised underside
    EXPECT_TRUE(Near(At(list, 4), {5, 1.2}));
}

TEST(SectionList, PcBeamElevation) {
    // Beam top ys = 4.0 - 0.4 - 0.1 = 3.5, bottom yb = 3.5 - 1.8 = 1.7;
    // drawn from its right end: a pile-head part b = 1.5, then per raised
    // part a haunch c = 0.5 up by a = 0.3, d = 2.0 level, a haunch down, and
    // an inner pile-head part e = 1.2 between raised parts.
    struct Case {
        const char* name;
        std::vector<double> heads;  // lines across: the pile heads under the beam
        double W;
        std::vector<Point2D> outline;
    };
    const Case cases[] = {
        {"two heads: one raised part", {1.5, 4.5}, 6.0,
         {{0, 3.5}, {6, 3.5}, {6, 1.7}, {4.5, 1.7}, {4.0, 2.0}, {2.0, 2.0}, {1.5, 1.7}, {0, 1.7}}},
        {"one head reads as two", {3.0}, 6.0,
         {{0, 3.5}, {6, 3.5}, {6, 1.7}, {4.5, 1.7}, {4.0, 2.0}, {2.0, 2.0}, {1.5, 1.7}, {0, 1.7}}},
        {"three heads: an inner head part e", {1.5, 5.1, 8.7}, 10.2,
         {{0, 3.5}, {10.2, 3.5}, {10.2, 1.7}, {8.7, 1.7}, {8.2, 2.0}, {6.2, 2.0}, {5.7, 1.7}, {4.5, 1.7},
          {4.0, 2.0}, {2.0, 2.0}, {1.5, 1.7}, {0, 1.7}}},
    };
    for (const auto& c : cases) {
        auto d = Pc_Pier({0, 13}, c.heads);
        d.geometry.block_width = c.W;
        const auto list = Make_Dan_List(d, No_Girders(), Perp, 0);
        const int n = static_cast<int>(c.outline.size());
        ASSERT_GE(static_cast<int>(list.points.size()), n + 4) << c.name;
        for (int i = 0; i < n; ++i) EXPECT_TRUE(Near(At(list, i), c.outline[i])) << c.name << " point " << i;
        // top and pavement lines: (0, 4.0)-(W, 4.0) joined to the beam top, (0, 3.9)-(W, 3.9)
        EXPECT_TRUE(Near(At(list, n), {0, 4.0})) << c.name;
        EXPECT_TRUE(Near(At(list, n + 1), {c.W, 4.0})) << c.name;
        EXPECT_TRUE(Near(At(list, n + 2), {0, 3.9})) << c.name;
        EXPECT_TRUE(Near(At(list, n + 3), {c.W, 3.9})) << c.name;
        for (int s = 0; s < n; ++s) EXPECT_EQ(list.segments[s], (Dan_Segment{s, (s + 1) % n})) << c.name << s;
        EXPECT_EQ(list.segments[n], (Dan_Segment{0, n})) << c.name;
        EXPECT_EQ(list.segments[n + 1], (Dan_Segment{n, n + 1})) << c.name;
        EXPECT_EQ(list.segments[n + 2], (Dan_Segment{n + 1, 1})) << c.name;
        EXPECT_EQ(list.segments[n + 3], (Dan_Segment{n + 2, n + 3})) << c.name;
        EXPECT_EQ(list.segments[n + 4].kind, Dan_Kind::Pile) << c.name;
    }
}

TEST(SectionList, PcBeamsAndOneGirder) {
    // Along the face line the beams (across it) are cut: beam 1 at 0 with
    // h 0.5 and pile diameter 0.8, beam 2 one span SL = 12 further with h 0.6
    // and diameter 1.0. Beam top yt = 4.0 - 0.1 = 3.9, haunch level
    // 3.9 - g = 3.5, bottom 3.5 - f = 1.7.
    auto d = Pc_Pier({0, 12}, {5});
    auto& s = d.superstructure;
    s.beams.beam_count = 2;
    s.beams.lines = {{0, 0}, {0.5, 0.8}, {0.6, 1.0}};
    s.girder_count = 1;
    s.girders.resize(2);
    s.girders[1].SL = 12.0;
    s.girders[1].Q1 = 1.0;
    s.girders[1].Q2 = 0.5;
    s.joint_extra_thickness = 0.1;
    s.girder_type = 3;
    Horo_Catalog horo;
    horo.Horo_Count = horo.Loaded_Count = 16;
    horo.entries[3].geometry[7] = 700;  // girder depth, mm

    const auto list = Make_Dan_List(d, horo, Par, 0);
    const std::vector<Point2D> expected = {
        {-0.4, 3.9}, {-0.4, 3.5}, {-0.9, 3.5}, {-0.9, 1.7}, {0.9, 1.7}, {0.9, 3.5}, {0.4, 3.5}, {0.4, 3.9},
        {11.5, 3.9}, {11.5, 3.5}, {10.9, 3.5}, {10.9, 1.7}, {13.1, 1.7}, {13.1, 3.5}, {12.5, 3.5}, {12.5, 3.9},
        {-0.4, 4.0}, {12.5, 4.0},
        // the girder: 0.7 + 0.1 under the beam tops at its ends, over Q1 = 1.0,
        // tapering up by 0.1 over Q2 = 0.5, mirrored at the far beam
        {0.4, 3.1}, {1.4, 3.1}, {1.9, 3.2}, {10.0, 3.2}, {10.5, 3.1}, {11.5, 3.1}};
    ASSERT_GE(list.points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(Near(At(list, i), expected[i])) << i;

    std::vector<Dan_Segment> joins;
    for (int beam = 0; beam < 2; ++beam)
        for (int k = 0; k < 8; ++k) joins.push_back({8 * beam + k, 8 * beam + (k + 1) % 8});
    for (auto [a, b] : {std::pair{0, 16}, {16, 17}, {17, 15}, {7, 8}, {18, 19}, {19, 20}, {20, 21}, {21, 22}, {22, 23}})
        joins.push_back({a, b});
    ASSERT_EQ(joins.size(), 25u);
    for (std::size_t i = 0; i < joins.size(); ++i) EXPECT_EQ(list.segments[i], joins[i]) << i;
    // 24 points and 25 segments, then the two piles of the line
    EXPECT_EQ(list.points.size(), 24u + 2 * 12u);
    EXPECT_EQ(list.segments.size(), 25u + 2 * 10u);
}

TEST(SectionPiles, VerticalPile) {
    // Head level (3 + 1) / 2 = 2.0, h = 1.0 to the deck bottom, L = 30 - 1 =
    // 29 below it; radius 0.4; design depth -10.
    const auto d = Rc_Pier({5}, {5});
    const auto list = Make_Dan_List(d, No_Girders(), Perp, 0);
    const int n = 4;  // after the deck outline
    ASSERT_EQ(list.points.size(), n + 12u);
    const std::vector<Point2D> expected = {{5.0, 1.0},   {5.0, -28.0}, {5.0, 2.0},   {4.6, 2.0},
                                           {5.4, 2.0},   {4.6, -28.0}, {5.4, -28.0}, {4.6, 1.0},
                                           {5.4, 1.0},   {5.0, -10.0}, {4.6, -10.0}, {5.4, -10.0}};
    for (int k = 0; k < 12; ++k) EXPECT_TRUE(Near(At(list, n + k), expected[k])) << "P" << k;
    EXPECT_EQ(list.tip_points, (std::vector<int>{0, n + 1}));

    using S = Dan_Style;
    using K = Dan_Kind;
    const std::vector<Dan_Segment> pile = {
        {2, 1, S::Dash_Dot, K::Pile},          {7, 3, S::Dotted, K::Structure}, {3, 4, S::Dotted, K::Structure},
        {4, 8, S::Dotted, K::Structure},       {7, 5, S::Solid, K::Pile},       {5, 6, S::Solid, K::Pile},
        {6, 8, S::Solid, K::Pile},             {2, 9, S::Dash_Dot, K::Design_Depth},
        {7, 10, S::Solid, K::Design_Depth},    {8, 11, S::Solid, K::Design_Depth}};
    ASSERT_EQ(list.segments.size(), 4u + pile.size());
    for (std::size_t s = 0; s < pile.size(); ++s) {
        auto want = pile[s];
        want.start += n;
        want.end += n;
        EXPECT_EQ(list.segments[4 + s], want) << s;
    }
}

TEST(SectionPiles, LengthBaseSectionChangeAndDesignDepth) {
    // The pile of VerticalPile with one value changed. Length_Base 1 counts
    // the 30 m from the deck bottom (1.0); a section change 10 m from the
    // head (2.0), or from the deck bottom with Length_Base 1.
    struct Case {
        const char* name;
        int length_base;
        double section_change;
        double design_depth;
        Point2D tip;
        double mark_level;  // NAN: no mark
        Point2D depth_point;
    };
    const Case cases[] = {
        {"length from the head", 0, 0, -10, {5, -28}, NAN, {5, -10}},
        {"length from the deck bottom", 1, 0, -10, {5, -29}, NAN, {5, -10}},
        {"section change from the head", 0, 10, -10, {5, -28}, -8, {5, -10}},
        {"section change from the deck bottom", 1, 10, -10, {5, -29}, -9, {5, -10}},
        {"design depth below the tip", 0, 0, -40, {5, -28}, NAN, {5, -40}},
    };
    for (const auto& c : cases) {
        auto d = Rc_Pier({5}, {5});
        d.pile_conditions.pile_length_setting = static_cast<std::int16_t>(c.length_base);
        d.pile(1, 1).dims.section_change_length = c.section_change;
        d.geometry.design_depth_front = c.design_depth;
        const auto list = Make_Dan_List(d, No_Girders(), Perp, 0);
        const auto P = Pile_Points(list, 4, static_cast<int>(list.points.size()) - 4);
        EXPECT_TRUE(Near(P[1], c.tip)) << c.name;
        // the kind-2 lines run on to the design depth, past the tip if need be
        EXPECT_TRUE(Near(P[9], c.depth_point)) << c.name;
        EXPECT_TRUE(Near(P[10], {4.6, c.design_depth})) << c.name;
        EXPECT_TRUE(Near(P[11], {5.4, c.design_depth})) << c.name;
        if (std::isnan(c.mark_level)) {
            EXPECT_EQ(P.size(), 12u) << c.name;
            EXPECT_EQ(list.segments.size(), 14u) << c.name;
            continue;
        }
        ASSERT_EQ(P.size(), 15u) << c.name;
        EXPECT_TRUE(Near(P[13], {4.6, c.mark_level})) << c.name;
        EXPECT_TRUE(Near(P[14], {5.4, c.mark_level})) << c.name;
        ASSERT_EQ(list.segments.size(), 15u) << c.name;
        EXPECT_EQ(list.segments.back(), (Dan_Segment{4 + 13, 4 + 14, Dan_Style::Solid, Dan_Kind::Section_Change}));
    }
}

TEST(SectionPiles, RakedPile) {
    // A pile raked 10° with its head at (5, 2.0), 30 m long from the head,
    // radius 0.4. Going down its axis runs along (sin 10°, -cos 10°); the
    // head line runs at right angles, so its corners lie at
    // head ± 0.4 (cos 10°, sin 10°).
    const double sn = std::sin(10 * M_PI / 180), cs = std::cos(10 * M_PI / 180), tn = sn / cs;
    const Point2D head{5, 2}, tip{5 + 30 * sn, 2 - 30 * cs};
    const Point2D low_corner{5 - 0.4 * cs, 2 - 0.4 * sn}, high_corner{5 + 0.4 * cs, 2 + 0.4 * sn};

    auto d = Rc_Pier({7}, {5});
    d.pile(1, 1).dims.batter_angle = 10;
    auto list = Make_Dan_List(d, No_Girders(), Perp, 0);
    auto P = Pile_Points(list, 4, 12);
    EXPECT_TRUE(Near(P[2], head));
    EXPECT_TRUE(Near(P[1], tip));  // leans to larger x
    EXPECT_TRUE(Near(P[0], {5 + 1.0 * tn, 1.0}));  // the axis at the deck bottom
    EXPECT_TRUE(Near(P[3], low_corner));
    EXPECT_TRUE(Near(P[4], high_corner));
    // the outline leaves the deck bottom 1.0 below the corners along the axis
    EXPECT_TRUE(Near(P[7], {low_corner.x + (low_corner.y - 1.0) * tn, 1.0}));
    EXPECT_TRUE(Near(P[8], {high_corner.x + (high_corner.y - 1.0) * tn, 1.0}));

    // Cut: the head line is level with the lower corner, the high corner
    // slides down its outline and the axis starts on the cut.
    d.pile_conditions.head_cut = 1;
    list = Make_Dan_List(d, No_Girders(), Perp, 0);
    P = Pile_Points(list, 4, 12);
    EXPECT_TRUE(Near(P[3], low_corner));
    EXPECT_TRUE(Near(P[4], {high_corner.x + (high_corner.y - low_corner.y) * tn, low_corner.y}));
    EXPECT_TRUE(Near(P[2], {5 + (2 - low_corner.y) * tn, low_corner.y}));
    EXPECT_EQ(list.segments[4], (Dan_Segment{4 + 2, 4 + 1, Dan_Style::Dash_Dot, Dan_Kind::Pile}));
    EXPECT_TRUE(Near(P[7], {low_corner.x + (low_corner.y - 1.0) * tn, 1.0}));  // unchanged by the cut

    // A pile raked leftwards: the lower corner is P4, and the cut levels P3.
    d.pile(1, 1).dims.batter_angle = -10;
    list = Make_Dan_List(d, No_Girders(), Perp, 0);
    P = Pile_Points(list, 4, 12);
    EXPECT_TRUE(Near(P[4], {5 + 0.4 * cs, 2 - 0.4 * sn}));
    EXPECT_TRUE(Near(P[3], {5 - 0.4 * cs - 0.8 * sn * tn, 2 - 0.4 * sn}));

    // Along the face line the same pile stands vertical at its row (7.0)
    // with its vertical extents: head 2.0, tip at the raked tip's level,
    // whether cut or not.
    d.pile(1, 1).dims.batter_angle = 10;
    d.pile(1, 1).dims.section_change_length = 10;
    for (int cut : {0, 1}) {
        d.pile_conditions.head_cut = static_cast<std::int16_t>(cut);
        list = Make_Dan_List(d, No_Girders(), Par, 0);
        P = Pile_Points(list, 4, 15);
        EXPECT_TRUE(Near(P[0], {7, 1.0})) << cut;
        EXPECT_TRUE(Near(P[2], {7, 2.0})) << cut;
        EXPECT_TRUE(Near(P[1], {7, tip.y})) << cut;
        EXPECT_TRUE(Near(P[3], {6.6, 2.0})) << cut;
        EXPECT_TRUE(Near(P[4], {7.4, 2.0})) << cut;
        // the section change 10 m down the axis, 10 cos 10° below the head
        EXPECT_TRUE(Near(P[13], {6.6, 2 - 10 * cs})) << cut;
    }
}

TEST(SectionPiles, PcPileLeavesTheBeamBottom) {
    // Head level 4.0 - 0.1 - ((1.8 - 0.3) / 2 + 0.4) = 2.75; the outline
    // leaves the beam bottom 4.0 - 1.8 - 0.4 - 0.1 = 1.7, the axis point P0
    // stays at the deck bottom 2.0.
    const auto d = Pc_Pier({0, 13}, {1.5, 4.5});
    auto list = Make_Dan_List(d, No_Girders(), Perp, 0);
    const int n = 12;  // beam elevation with two heads
    const auto P = Pile_Points(list, n, 12);
    EXPECT_TRUE(Near(P[0], {1.5, 2.0}));
    EXPECT_TRUE(Near(P[2], {1.5, 2.75}));
    EXPECT_TRUE(Near(P[1], {1.5, 2.75 - 30}));
    EXPECT_TRUE(Near(P[7], {1.1, 1.7}));
    EXPECT_TRUE(Near(P[8], {1.9, 1.7}));
}

TEST(SectionPiles, FlatPileHasOnlyItsHead) {
    auto d = Rc_Pier({5}, {5, 10});
    d.pile(1, 1).dims.batter_angle = 90;
    for (int dir : {Perp, Par}) {
        const auto list = Make_Dan_List(d, No_Girders(), dir, 0);
        ASSERT_GE(list.points.size(), 5u) << dir;
        EXPECT_EQ(list.tip_points[1], -1) << dir;
        EXPECT_TRUE(Near(At(list, 4), {5, 2.0})) << dir;
        for (const auto& p : list.points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << dir;
    }
    // the other pile of the row is drawn whole after the flat one's head
    const auto list = Make_Dan_List(d, No_Girders(), Perp, 0);
    EXPECT_EQ(list.points.size(), 4u + 1 + 12);
    EXPECT_EQ(list.segments.size(), 4u + 10);
    EXPECT_EQ(list.tip_points[2], 4 + 1 + 1);
}

// Input that no page should produce still gives a list whose segments name
// its points, with finite coordinates.
TEST(SectionList, OddInputStillBuilds) {
    struct Case {
        const char* name;
        void (*change)(Project_Data&);
    };
    const Case cases[] = {
        {"pile of no length under a deck of no depth",
         [](Project_Data& d) {
             d.geometry.deck_bottom = d.geometry.deck_top;
             d.pile(1, 1).dims.length = 0;
         }},
        {"pile of no diameter", [](Project_Data& d) { d.pile(1, 1).dims.diameter = 0; }},
        {"pile raked past the horizontal", [](Project_Data& d) { d.pile(1, 1).dims.batter_angle = 120; }},
        {"more girders than beams, girder type not loaded",
         [](Project_Data& d) {
             d.basic.pier_type = 0;
             d.superstructure.girder_count = 3;
             d.superstructure.girder_type = 99;
         }},
        {"counts beyond the pile array", [](Project_Data& d) { d.geometry.Pile_Line_Cnt = {4, 5}; }},
        {"negative count across", [](Project_Data& d) { d.geometry.Pile_Line_Cnt[1] = -3; }},
    };
    for (const auto& c : cases) {
        auto d = Rc_Pier({5, 15}, {5, 10});
        c.change(d);
        for (int dir : {Perp, Par}) {
            const auto list = Make_Dan_List(d, No_Girders(), dir, 0);
            const int count = static_cast<int>(list.points.size());
            for (const auto& p : list.points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.name;
            for (const auto& s : list.segments)
                EXPECT_TRUE(s.start >= 0 && s.start < count && s.end >= 0 && s.end < count) << c.name;
        }
    }
}

// The first bent of pc_pier.vek across the face line, worked by hand from
// the file: deck top 4.3, bottom 2.3, pavement 0.1, block width 20, pile
// lines across at 2.5, 7.5, 12.5, 17.5 (four pile-head positions), beam
// dimensions a..g = 0.3, 3.2, 0.5, 2.6, 1.4, 1.3, 0.6; pile 1: 1200 mm,
// 34.3 m counted from the head, vertical, section change 16.0 m; design
// depth -10. The pile-head parts of the beam must hold the four piles.
TEST(SectionList, PcExampleBeamElevationByHand) {
    const std::filesystem::path files = std::filesystem::path(VEK_SOURCE_DIR) / "installation/files";
    ASSERT_TRUE(Get_SysVer(files));
    Get_VerNum();
    Project_Data d;
    const auto read = Read_Project_File(files / "examples" / "pc_pier.vek", d, Current_Version());
    ASSERT_TRUE(read.ok) << read.message;
    const auto list = Make_Dan_List(d, No_Girders(), Perp, 0);

    // Beam top 4.7 - 0.6 - 0.1 = 4.0, bottom 4.0 - 1.7 = 2.3, raised by a =
    // 0.7 to 3.0 between the heads. From the right end: b 3.2, then per
    // raised part c 0.7, d 2.2, c 0.7, and e 1.4 between raised parts: 2 x
    // 3.2 + 3 x 3.6 + 2 x 1.4 = 20. The head parts are 16.8-20, 11.8-13.2,
    // 6.8-8.2 and 0-3.2.
    const std::vector<Point2D> beam = {
        {0, 4.0},     {20, 4.0},    {20, 2.3},    {16.8, 2.3}, {16.1, 3.0}, {13.9, 3.0}, {13.2, 2.3}, {11.8, 2.3},
        {11.1, 3.0},  {8.9, 3.0},   {8.2, 2.3},   {6.8, 2.3},  {6.1, 3.0},  {3.9, 3.0},  {3.2, 2.3},  {0, 2.3},
        {0, 4.7},     {20, 4.7},    {0, 4.6},     {20, 4.6}};
    ASSERT_GE(list.points.size(), beam.size() + 15);
    for (std::size_t i = 0; i < beam.size(); ++i) EXPECT_TRUE(Near(At(list, i), beam[i])) << i;

    // Head level 4.7 - 0.1 - ((1.7 - 0.7) / 2 + 0.6) = 3.5, h = 3.5 - 2.3 =
    // 1.2, the embedment; L = 34.5 - 1.2 = 33.3 below the deck bottom, the
    // tip at -31.0; the outline leaves the beam bottom 4.7 - 1.7 - 0.6 - 0.1
    // = 2.3; the section change lies 16 m below the head, at -12.5.
    const auto P = Pile_Points(list, 20, 15);
    const std::vector<Point2D> pile = {{2.5, 2.3},  {2.5, -31.0}, {2.5, 3.5},   {1.9, 3.5},   {3.1, 3.5},
                                       {1.9, -31.0}, {3.1, -31.0}, {1.9, 2.3},  {3.1, 2.3},   {2.5, -10},
                                       {1.9, -10},   {3.1, -10},   {2.5, -12.5}, {1.9, -12.5}, {3.1, -12.5}};
    for (std::size_t k = 0; k < pile.size(); ++k) EXPECT_TRUE(Near(P[k], pile[k])) << "P" << k;
    EXPECT_EQ(list.tip_points.at(1), 21);

    // Every pile head lies in a pile-head part of the beam.
    const double heads[][2] = {{0, 3.2}, {6.8, 8.2}, {11.8, 13.2}, {16.8, 20}};
    ASSERT_EQ(list.tip_points.size(), 5u);
    for (int o = 1; o <= 4; ++o) {
        const double x = list.points[list.tip_points[o] + 1].x;
        EXPECT_TRUE(x > heads[o - 1][0] && x < heads[o - 1][1]) << "pile " << o << " at " << x;
    }
}

// Every bent of every example, in both sections: every segment names points
// of the list, every pile has its tip point, below its head.
TEST(SectionList, EveryBentOfTheExamples) {
    const std::filesystem::path files = std::filesystem::path(VEK_SOURCE_DIR) / "installation/files";
    Catalogs catalogs;
    ASSERT_TRUE(Load_Catalogs(files, catalogs).ok);
    ASSERT_TRUE(Get_SysVer(files));
    Get_VerNum();
    for (const char* name : {"rc_pier.vek", "rc_pier_limit_state.vek", "rc_pier_soft_clay.vek", "rc_pier_soft_clay_across.vek",
                             "pc_pier.vek"}) {
        Project_Data d;
        const auto read = Read_Project_File(files / "examples" / name, d, Current_Version());
        ASSERT_TRUE(read.ok) << name << ": " << read.message;
        for (int dir : {Perp, Par}) {
            const int bents = d.geometry.Pile_Line_Cnt[dir == Perp ? 0 : 1];
            const int piles = d.geometry.Pile_Line_Cnt[dir == Perp ? 1 : 0];
            ASSERT_GT(bents, 0);
            for (int pos = 0; pos < bents; ++pos) {
                const std::string where = std::string(name) + " direction " + std::to_string(dir) + " bent " +
                                          std::to_string(pos + 1);
                const auto list = Make_Dan_List(d, catalogs.horo, dir, pos);
                EXPECT_EQ(list.bent_line, pos + 1) << where;
                const int count = static_cast<int>(list.points.size());
                for (const auto& p : list.points)
                    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << where;
                for (const auto& s : list.segments) {
                    EXPECT_TRUE(s.start >= 0 && s.start < count && s.end >= 0 && s.end < count) << where;
                }
                ASSERT_EQ(list.tip_points.size(), static_cast<std::size_t>(piles) + 1) << where;
                for (int o = 1; o <= piles; ++o) {
                    const int tip = list.tip_points[o];
                    ASSERT_TRUE(tip >= 1 && tip + 1 < count) << where << " pile " << o;
                    // the tip P1 follows the deck-bottom point P0; the head P2 follows the tip
                    EXPECT_LT(list.points[tip].y, list.points[tip + 1].y) << where << " pile " << o;
                    EXPECT_LT(list.points[tip].y, list.points[tip - 1].y) << where << " pile " << o;
                }
            }
        }
    }
}
