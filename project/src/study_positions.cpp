/*
 * Groups pile lines that stand at one coordinate into labelled study positions, and derives girder
 * spans from such a list. Pile lines are numbered from 1, while list entries count from 0. The two
 * directions cross over: list 0 is built from the coordinates of direction 1, and list 1 from
 * those of direction 0. Coordinates are compared for exact equality, and a line without a stored
 * coordinate reads as 0.0.
 */
#include "project/study_positions.hpp"

#include <algorithm>

#include "common/format.hpp"

namespace harlune {

namespace {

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

double Coord(const std::vector<double>& pos, int line) {
    return line >= 0 && line < static_cast<int>(pos.size()) ? pos[line] : 0.0;
}

}  // namespace

double Pile_Coord(const Pier_Geometry& g, int direction, int line) { return Coord(g.pile_positions[direction], line); }

std::vector<int> Make_Row_Map(const Pier_Geometry& g, int direction) {
    // Clamping a negative count keeps slot 0 in place, so the map is never empty; a count of 3
    // gives {0, 1, 2, 3}.
    std::vector<int> map(static_cast<std::size_t>(std::max<int>(g.Pile_Line_Cnt[direction], 0)) + 1, 0);
    for (std::size_t k = 1; k < map.size(); ++k) map[k] = static_cast<int>(k);
    return map;
}

Study_Position_Lists Make_StudyPosition_Lists(const Pier_Geometry& g) {
    return Make_StudyPosition_Lists({g.Pile_Line_Cnt[0], g.Pile_Line_Cnt[1]}, g.pile_positions);
}

Study_Position_Lists Make_StudyPosition_Lists(const std::array<int, 2>& counts,
                                              const std::array<std::vector<double>, 2>& positions) {
    Study_Position_Lists out;

    // Lines across the block: every line at one coordinate joins one position.
    const auto& p1 = positions[1];
    const int n1 = std::max(counts[1], 0);
    std::vector<bool> used(n1 + 1, false);
    for (int i = 1; i <= n1; ++i) {
        if (used[i]) continue;
        std::vector<int> members;
        for (int j = i; j <= n1; ++j) {
            if (!used[j] && Coord(p1, j) == Coord(p1, i)) {
                members.push_back(j);
                used[j] = true;
            }
        }
        out.lists[0].push_back({members[0], static_cast<int>(members.size()) - 1,
                                Entry_Text("法線直角方向　杭", members)});
    }

    // Lines along the face line: only neighbouring pairs share a position.
    const auto& p0 = positions[0];
    const int n0 = std::max(counts[0], 0);
    // A pair uses up both lines, so three lines at one coordinate give a pair and then a single
    // entry.
    for (int k = 1; k <= n0;) {
        if (k < n0 && Coord(p0, k) == Coord(p0, k + 1)) {
            out.lists[1].push_back({k, 1, Entry_Text("法線平行方向　杭", {k, k + 1})});
            k += 2;
        } else {
            out.lists[1].push_back({k, 0, Entry_Text("法線平行方向　杭", {k})});
            k += 1;
        }
    }
    return out;
}

// Pairs may overlap here, unlike in the list: three lines at one coordinate count as 2.
int Shared_Pairs(int count, const std::vector<double>& positions) {
    int pairs = 0;
    for (int k = 1; k < count; ++k)
        if (Coord(positions, k) == Coord(positions, k + 1)) ++pairs;
    return pairs;
}

void Set_Girder_Spans(Superstructure_Data& s, const std::vector<Study_Position>& list,
                      const std::vector<double>& positions) {
    const int count = std::max<int>(s.girder_count, 0);
    for (int k = 1; k <= count; ++k) {
        // Position k + 1 is list entry k; a girder without both beam lines keeps its value.
        if (k >= static_cast<int>(list.size()) || k >= static_cast<int>(s.girders.size())) break;
        // The span runs between the first lines of neighbouring entries: 2.0 and 10.0 give 8.0.
        s.girders[k].SL = Coord(positions, list[k].first_line) - Coord(positions, list[k - 1].first_line);
    }
}

std::vector<std::string> Make_Bent_List(int direction, int count) {
    const char* prefix = direction == 1 ? "法線直角方向　杭" : "法線平行方向　杭";
    std::vector<std::string> items;
    // A number that Fmt_Right returns no value for is listed unpadded.
    for (int k = 1; k <= count; ++k)
        items.push_back(prefix + common::Fmt_Right(k, "#0", 8).value_or(std::to_string(k)) + "  列目");
    return items;
}

}  // namespace harlune
