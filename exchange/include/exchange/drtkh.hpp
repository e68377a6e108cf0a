#pragma once
// DrtKH.dat: the natural periods Tolvark hands to the seismic window.
//
// Nine lines, CP932 with CRLF. Line 1: the level-1 earthquake flag in
// columns 1-11 and the crane with level-1 earthquake flag in columns 12-22
// (1 studied, -1 not). Then per seismic case code 0 to 3 two lines: two
// further values in columns 1-15 and 16-30 (written 0; nothing uses them),
// then the spring constant K (kN/m), the weight W (kN) and the natural
// period T (s) in columns 1-15, 16-30 and 31-45.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace exchange {

inline constexpr char kDrtKHName[] = "DrtKH.dat";

struct SeismicCase {
    double unused1 = 0.0;
    double unused2 = 0.0;
    double springK = 0.0;  // kN/m
    double weightW = 0.0;  // kN
    double periodT = 0.0;  // s
};

struct DrtKH {
    int level1Flag = 0;
    int craneFlag = 0;
    std::array<SeismicCase, 4> cases;  // by case code
};

// Writes DrtKH.dat in `folder` through a temporary file renamed over it:
// flags "%11d", the extra values and K and W "%15.3f", T "%15.5f". False
// with the reason when a value is not finite or too wide for its field, or
// the file cannot be written; DrtKH.dat is then not touched.
bool WriteDrtKH(const std::filesystem::path& folder, const DrtKH& data, std::string& error);

// DrtKH.dat as the seismic window reads it, kept here so that the window
// can take it: each field the number its columns hold whole
// (common::ColumnNumber), the flags whole 16-bit numbers, nothing after a
// line's last field. Refused with a message naming the file: missing,
// unreadable, fewer than nine lines, and, naming its line and item as
// spc.dat's, a field that is no finite number in full (a blank one, 1e400,
// a number cut by its columns) or a flag that is no whole 16-bit number.
struct DrtKHRead {
    bool ok = false;
    std::string message;
    DrtKH data;
};
DrtKHRead ReadDrtKH(const std::filesystem::path& folder);

// The case codes the window's case list offers for the two flags: 0 to 3
// when both are above 0, 0 and 1 for the level-1 flag alone, 2 and 3 for
// the crane flag alone; nothing (the list stays as it was) for any other
// combination.
std::optional<std::vector<int>> CaseCodes(int level1Flag, int craneFlag);

}  // namespace exchange
