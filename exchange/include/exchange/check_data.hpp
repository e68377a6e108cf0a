#pragma once
// CHK_DATA: the pile-data checks of a run, as Brannet leaves them for
// Harlune before the analysis.
//
// Three check lines, each a code and the pile it names ("%11d%11d"): the
// corroded wall thickness, the soil layers, the pile section (0 passed).
// Then the number of pile clashes ("%11d", 0 when there are none) and a
// line for each of the first kListedClashes: both piles, the level and the
// clear distance ("%11d%11d%11.3f%11.3f"). A pile is named by (row + 1) ×
// 100 + column + 1. The texts of the codes are in common/pile_check_texts.hpp.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/pile_check_texts.hpp"

namespace exchange {

inline constexpr char kCheckDataName[] = "CHK_DATA";

struct CheckData {
    int CorrosionCode = 0;
    int CorrosionPile = 0;
    int SoilCode = 0;
    int SoilPile = 0;
    int SectionCode = 0;
    int SectionPile = 0;
    // Piles that run through each other: warnings, which stop nothing. The
    // file lists the first kListedClashes; ClashCount is the number of all
    // as read (the writer writes the size of Clashes).
    std::vector<common::pile_check::PileClash> Clashes;
    std::size_t ClashCount = 0;

    // 0 when every check passed.
    int Sum() const { return CorrosionCode + SoilCode + SectionCode; }
};

// Writes CHK_DATA in `folder` through a temporary file renamed over it. False
// with the reason when it cannot be written.
bool WriteCheckData(const std::filesystem::path& folder, const CheckData& data, std::string* error = nullptr);

// Reads CHK_DATA: each code the status value of its first 11 characters, the
// pile of the next 11 (blank: 0). A file of the three check lines alone has
// no clashes. Nothing, with the reason, when the file is missing or
// unreadable, has fewer than three lines, a code or pile that is no 16-bit
// value, or a clash count or clash line that does not hold; `notThere` set
// when nothing was there (the open's own answer).
std::optional<CheckData> ReadCheckData(const std::filesystem::path& folder, std::string* error = nullptr,
                                       bool* notThere = nullptr);

}  // namespace exchange
