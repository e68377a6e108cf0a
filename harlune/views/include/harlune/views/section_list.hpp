#pragma once
// The display list of the pile-bent section view (page 7): one bent of the
// pier cut in a chosen direction, the superstructure outline and every pile
// of the bent, as points and segments in metres. Plain data; the painter,
// the zoom and the soil boundaries read it and draw nothing into it.

#include <cstdint>
#include <vector>

#include "project/catalogs.hpp"
#include "project/project_data.hpp"
#include "harlune/views/geometry_2d.hpp"

namespace harlune::views {

// The section directions of the view (the options Op_gm71).
inline constexpr int Section_Perpendicular = 0;  // 法線直角方向: a pile row, its lines across
inline constexpr int Section_Parallel = 1;       // 法線平行方向: a pile line, its rows along

// Line style as the picture's draw-style value.
enum class Dan_Style : std::int16_t { Solid = 0, Dotted = 2, Dash_Dot = 3 };

// Which drawing a segment belongs to. Pile and Design_Depth are two
// alternative drawings of the same piles (whole pile, or down to the design
// depth); the painter shows one of them. The extent leaves Section_Change out.
enum class Dan_Kind : std::int16_t {
    Structure = 0,       // deck, slab, beams, girders, pile heads inside the superstructure
    Pile = 1,            // pile axis and outline down to the tip
    Design_Depth = 2,    // the same down to the design-depth level
    Section_Change = 3,  // mark across a pile where its section changes
};

// A segment names its points by index, so a point moved after the segment was
// appended moves the segment too.
struct Dan_Segment {
    int start = 0;
    int end = 0;
    Dan_Style style = Dan_Style::Solid;
    Dan_Kind kind = Dan_Kind::Structure;
    bool operator==(const Dan_Segment&) const = default;
};

struct Dan_List {
    std::vector<Point2D> points;  // x along the section, y the level, m
    std::vector<Dan_Segment> segments;
    // Dan_Tip_Pnt: per pile of the bent, from 1 (element 0 unused), the index
    // of its tip point. The point before the tip is the pile's axis point at
    // the superstructure bottom, so tip - 1 .. tip is the axis below the
    // superstructure. -1 for a pile laid flat (cosine of its batter 0): it
    // has only its head point and no outline.
    std::vector<int> tip_points{0};
    // Bent_Line: the pile line shown, the outer pile index in the 法線直角方向
    // section and the inner one in the 法線平行方向 section; 0 when the
    // chosen bent is no entry of the list (the list is then empty).
    int bent_line = 0;
    bool operator==(const Dan_List&) const = default;
};

// Builds the list of one bent from the project data. `direction` is
// Section_Perpendicular while Op_gm71(0) is set, else Section_Parallel;
// `bent_pos` is the 0-based position in the bent list Cmb_gm70, its entry
// count when the shown text matches no entry. `horo` gives the depth of the
// hollow girders of a PC pier (0 when the type is not in it). Never fails:
// odd input gives odd but finite drawings.
Dan_List Make_Dan_List(const Project_Data& data, const Horo_Catalog& horo, int direction, int bent_pos);

}  // namespace harlune::views
