#pragma once
// The study-position tables of the basic page, built from the pile-line
// positions alone so that the writer needs no window.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "project/project_data.hpp"

namespace harlune {

struct Study_Position {
    int first_line = 0;     // 1-based pile line
    int further_lines = 0;  // further lines at the same coordinate
    std::string text;       // the list entry
    bool operator==(const Study_Position&) const = default;
};

// List 0 ("法線平行方向の検討位置") is built from the pile lines of direction 1,
// grouping every line at one coordinate; list 1 ("法線直角方向の検討位置")
// from the lines of direction 0, pairing neighbours at one coordinate.
struct Study_Position_Lists {
    std::array<std::vector<Study_Position>, 2> lists;

    // Position_Cnt(d): the study positions that the pile lines of direction d
    // form. The lines of direction 1 back list 0, those of direction 0 list 1.
    int Position_Cnt(int direction) const {
        return static_cast<int>(lists[direction == 0 ? 1 : 0].size());
    }
};

Study_Position_Lists Make_StudyPosition_Lists(const Pier_Geometry& geometry);
// The same from pile lines given apart from a geometry: the basic page builds
// its lists from the counts it accepted and the positions it is editing.
// positions[d] holds entries 0 .. counts[d] + 1 (missing entries read 0).
Study_Position_Lists Make_StudyPosition_Lists(const std::array<int, 2>& counts,
                                              const std::array<std::vector<double>, 2>& positions);

// Neighbouring pile lines k, k + 1 (k = 1 .. count - 1) standing at exactly
// one coordinate: the pairs that share a position.
int Shared_Pairs(int count, const std::vector<double>& positions);

// The girder spans of a PC pier: girder k (1 .. girder_count, as far as the
// records and the positions reach) takes as its first value the distance
// between the first lines of study positions k and k + 1 of `list`, the
// positions of the receiving-beam lines.
void Set_Girder_Spans(Superstructure_Data& superstructure, const std::vector<Study_Position>& list,
                      const std::vector<double>& positions);

// The bent list of the section view: one entry per pile line of direction
// `direction` (1 .. count), "法線直角方向　杭" (direction 1) or
// "法線平行方向　杭" (direction 0), the line number in 8 characters, "  列目".
std::vector<std::string> Make_Bent_List(int direction, int count);

// Coordinate in m of pile line `line` (from 1) of direction d: Pile_Coord_Par
// for d = 0 (along the face line), Pile_Coord_Perp for d = 1; 0 for a line
// the position array does not hold.
double Pile_Coord(const Pier_Geometry& geometry, int direction, int line);

// Row_Map_Par (d = 0) or Row_Map_Perp (d = 1): the pile line of direction d
// shown at each position (from 1) of the bent list of the section view, which
// lists every line of that direction in order; element 0 is unused.
std::vector<int> Make_Row_Map(const Pier_Geometry& geometry, int direction);

}  // namespace harlune
