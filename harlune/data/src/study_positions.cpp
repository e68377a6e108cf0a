/*
 * Groups pile lines that share a coordinate into study positions and builds the text of each list
 * entry. The two lists follow different rules: list 0 gathers equal coordinates wherever they
 * occur, list 1 joins at most two adjacent lines. Coordinates are compared for exact equality,
 * with no tolerance.
 */
#include "harlune/study_positions.hpp"

#include <algorithm>

#include "common/format.hpp"

namespace harlune {

namespace {

// Right-aligns the line numbers in 20 characters between prefix and suffix: members 1 and 4 become
// "1,4" after 17 spaces.
std::string Entry_Text(const char* prefix, const std::vector<int>& members) {
    std::string field;
    if (members.size() == 1) {
        field = common::FormatPattern(members[0], "#0");
    } else {
        for (std::size_t k = 0; k < members.size(); ++k) {
            if (k) field += ",";
            field += common::FormatPattern(members[k], "#0");
        }
    }
    // A joined list longer than the field is kept whole rather than cut.
    if (field.size() < 20) field.insert(0, 20 - field.size(), ' ');
    return std::string(prefix) + field + "  列目";
}

}  // namespace

// A line outside the position array reads as 0.0, so a count larger than the array does no harm to
// the access.
double Pile_Coord(const Pier_Geometry& g, int direction, int line) {
    const auto& pos = g.pile_positions[direction];
    return line >= 0 && line < static_cast<int>(pos.size()) ? pos[line] : 0.0;
}

// Maps each line to itself, with an unused 0 in front: 3 lines give 0, 1, 2, 3, and a negative
// count gives just the 0.
std::vector<int> Make_Row_Map(const Pier_Geometry& g, int direction) {
    std::vector<int> map(static_cast<std::size_t>(std::max<int>(g.Pile_Line_Cnt[direction], 0)) + 1, 0);
    for (std::size_t k = 1; k < map.size(); ++k) map[k] = static_cast<int>(k);
    return map;
}

Study_Position_Lists Make_StudyPosition_Lists(const Pier_Geometry& g) {
    Study_Position_Lists out;

    // Lines across the block: every line at one coordinate joins one position.
    const int n1 = std::max<int>(g.Pile_Line_Cnt[1], 0);
    std::vector<bool> used(n1 + 1, false);
    for (int i = 1; i <= n1; ++i) {
        if (used[i]) continue;
        std::vector<int> members;
        for (int j = i; j <= n1; ++j) {
            if (!used[j] && Pile_Coord(g, 1, j) == Pile_Coord(g, 1, i)) {
                members.push_back(j);
                used[j] = true;
            }
        }
        out.lists[0].push_back({members[0], static_cast<int>(members.size()) - 1,
                                Entry_Text("法線直角方向　杭", members)});
    }

    // Lines along the face line: only neighbouring pairs share a position.
    const int n0 = std::max<int>(g.Pile_Line_Cnt[0], 0);
    for (int k = 1; k <= n0;) {
        if (k < n0 && Pile_Coord(g, 0, k) == Pile_Coord(g, 0, k + 1)) {
            out.lists[1].push_back({k, 1, Entry_Text("法線平行方向　杭", {k, k + 1})});
            k += 2;
        } else {
            out.lists[1].push_back({k, 0, Entry_Text("法線平行方向　杭", {k})});
            k += 1;
        }
    }
    return out;
}

}  // namespace harlune
