#pragma once
// A pile as the input pages name it: the one name every program's messages
// give a pile (Brannet's warnings, the check list, Velmik's messages,
// Harlune's).

#include <string>

namespace common {

// The identifier of the pile at pile lines `row` (along the face line) and
// `column` (across it), both counted from 0: (row + 1) × 100 + column + 1.
inline int PileId(int row, int column) { return (row + 1) * 100 + column + 1; }

// "法線平行方向 杭1 列目　法線直角方向 杭2 列目" for the identifier 102.
inline std::string PileName(int pile) {
    return "法線平行方向 杭" + std::to_string(pile / 100) + " 列目　法線直角方向 杭" + std::to_string(pile % 100) +
           " 列目";
}

}  // namespace common
