#pragma once
// The study-position tables of the basic page, built from the pile-line
// positions alone so that the writer needs no window.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "harlune/project_data.hpp"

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
};

Study_Position_Lists Make_StudyPosition_Lists(const Pier_Geometry& geometry);

}  // namespace harlune
