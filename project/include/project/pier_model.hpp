#pragma once
// The pier as one structure, the model the input table judges every level
// and position against: each pile's vertical section from the deck's top
// down (the deck's underside at the pile, the pile head, the concrete the
// head is set into, the ground, the corrosion ranges, the levels the pile
// is cut at), and the plan (the block, its pile lines and their bays, how
// far the deck overhangs its outer lines, the room from a pile head to the
// deck's edge, the deck across the girders, the loads along the block).
//
// Piles and lines are numbered as the pages number them, from 1; a line of
// direction 0 runs along the face line (法線平行方向) and stands at y, a
// line of direction 1 across it (法線直角方向) at x. Levels and lengths are
// given at the millimetre the file keeps. None where what it follows from
// is not entered yet or not sound (a deck of no depth or whose top is not
// above its underside, a pile without a layer).

#include <optional>
#include <vector>

#include "project/project_data.hpp"

namespace harlune {

// --- A pile's vertical section

// The position of pile line k of direction d; none outside the lines held.
std::optional<double> Line_Position(const Project_Data& data, int d, int k);

// The deck's underside at x across the face line: an RC deck slopes with its
// 上部工勾配, a PC deck lies level. None while the deck is not entered.
std::optional<double> Underside_At(const Project_Data& data, double x);

// The level of the pile heads of the line across the face line at x: the
// middle of an RC deck, sloping with it; the axis of a PC deck's receiving
// beam. None while the deck is not entered.
std::optional<double> Head_At(const Project_Data& data, double x);

// The concrete a pile head is set into: an RC deck's slab under its
// pavement (上部工天端高－上部工下端高－舗装厚), a PC deck's receiving beam
// (g＋f). The head's embedment and the thickness over it that resists its
// punching lie within it together. None while it is not entered.
struct Head_Concrete {
    double depth = 0;
    bool beam = false;  // a PC deck's receiving beam
};
std::optional<Head_Concrete> Head_Concrete_Of(const Project_Data& data);

// The ground at pile (i, j): the top of its first soil layer, where the
// corrosion ranges given as the virtual ground surface start. None without
// a layer.
std::optional<double> Ground_At(const Project_Data& data, int i, int j);

// The lowest and the highest ground of the piles of line j across the face
// line, which share its corrosion ranges; a ground not below the deck's
// underside is left out (its own layer is refused, and it bounds nothing).
struct Level_Span {
    double low = 0;
    double high = 0;
};
std::optional<Level_Span> Line_Ground(const Project_Data& data, int j);

// The least 上部工勾配 (per cent, to the thousandth) that keeps every pile
// line's cut levels below its deck: each corrosion range's upper limit at or
// below the pile heads, each ground below the deck's underside at the pile
// (the nodes of a pile stay between its head and its tip). A slope lowers
// the heads and the underside of the lines away from the face line. None for
// a deck that does not slope (PC) or nothing that bounds it.
std::optional<double> Least_Deck_Slope(const Project_Data& data);

// --- The plan

// The block's extent along direction d: its length along the face line
// (direction 0), its width across it (direction 1).
double Block_Extent(const Project_Data& data, int d);

// How far the deck overhangs the outer pile lines of direction d: by at most
// the largest bay between two adjacent lines, as a cantilever no longer than
// the deck's longest span. The first line stands no further from the
// block's near end, the block's far end no further beyond the last line.
// None with a single line or every line at one place: no bay measures it.
std::optional<double> Overhang_Limit(const Project_Data& data, int d);
// The same of lines 1 .. count at `positions` (a line where it is typed).
std::optional<double> Overhang_Limit(const std::vector<double>& positions, int count);

// Whether the deck's edges bound the piles of direction d's lines: every
// line of an RC deck, and a PC deck's lines across its receiving beams. A
// PC deck's beam lines stand at the block's edges (the beam reaches past
// them): their piles lie within the beam.
bool Deck_Edges_Bound(const Project_Data& data, int d);

// The largest radius (m) of the piles of line k of direction d, the half
// of its widest pile; none while no pile of the line has a diameter.
std::optional<double> Line_Radius(const Project_Data& data, int d, int k);

// The room a pile's centre has to the deck's nearer edge, in each
// direction the edges bound (Deck_Edges_Bound): the pile's radius lies
// within it. None where no edge bounds the pile or it is not placed.
std::optional<double> Centre_Room(const Project_Data& data, int i, int j);

// The room a pile head has towards one side (`side` +1 or -1) in direction
// `dir` (0 法線平行方向, 1 法線直角方向): from the pile's face to the deck's
// edge, or across a PC deck's receiving beam to the face of the beam's lower
// part (h＋(b－D)/2, b at least the pile's D), within which an effective
// edge distance lies. None
// where the pile or the beam is not entered.
std::optional<double> Edge_Room(const Project_Data& data, int i, int j, int dir, int side);

// The deck's extent across a PC deck's girders, which lie side by side
// between its curbs.
double Deck_Across_Girders(const Project_Data& data);

}  // namespace harlune
