#pragma once
// The partial factors of the limit-state design and their files (*.bks):
// a program-wide table that no project file carries, exchanged only through
// its own export and import.

#include <array>
#include <filesystem>

#include "project/file_result.hpp"

namespace harlune {

// Indices: design situation s 0 to 2 ("船舶の作用による変動状態及びクレーン作業時",
// "レベル1地震動による変動状態", "暴風時の作用による偶発状態"), steel grade g 0 SKK400,
// 1 SKK490, factor slot f 0 to 24, pier kind k 0 to 2 ("耐震強化桟橋（特定）",
// "耐震強化桟橋（標準）", "耐震、準耐震以外の桟橋").
struct Partial_Factor_Table {
    static constexpr int Situations = 3, Grades = 2, Slots = 25, Kinds = 3;
    // [f][k]: the 25 factors of one block for each pier kind.
    using Block_Set = std::array<std::array<double, Kinds>, Slots>;

    std::array<std::array<Block_Set, Grades>, Situations> grade{};  // [s][g][f][k]
    std::array<Block_Set, Situations> mixed{};                      // [s][f][k], piers mixing the grades
    std::array<std::array<double, Kinds>, Grades> section_force{};  // [g][k]

    bool operator==(const Partial_Factor_Table&) const = default;
};

// Writes the whole table: 365 lines of 10-character fields, factors "#0.00".
// The file is written beside the target and renamed over it, so a failure
// (a value too wide for its field, a folder that refuses the file) leaves any
// old file as it was and gives a message naming the file.
File_Result Write_Bks(const std::filesystem::path& path, const Partial_Factor_Table& table);

// Reads a file of that layout, its counts taken from the file. The table is
// replaced only when the whole file was read: a missing or short file, a
// count that does not fit the table or a factor that is no finite number is
// refused with a message naming the file and line, and the table stays.
File_Result Read_Bks(const std::filesystem::path& path, Partial_Factor_Table& table);

}  // namespace harlune
