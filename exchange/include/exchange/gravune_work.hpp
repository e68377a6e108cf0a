#pragma once
// gravune.tmp: Gravune's results, which Tolvark turns into natural periods.
//
// Six lines, CP932 with CRLF, each a name, a blank and a number:
//   "K+" and "K-": the spring constant of the positive and the negative
//   sense (kN/m); "W0" to "W3": the weight of seismic case code 0 to 3 (kN),
//   0 for a case the model does not study.

#include <array>
#include <filesystem>
#include <string>

namespace exchange {

// The seismic cases in the window's code order: level-1 earthquake positive
// and negative sense, crane with level-1 earthquake positive and negative.
inline constexpr int kSeismicCases = 4;

inline constexpr char kWorkFileName[] = "gravune.tmp";

struct WorkFile {
    double springPositive = 0.0;  // kN/m
    double springNegative = 0.0;  // kN/m
    std::array<double, kSeismicCases> weight{};  // kN, by case code
};

// Writes gravune.tmp in `folder` through a temporary file renamed over it.
// Throws common::Refusal when it cannot be written.
void WriteWorkFile(const std::filesystem::path& folder, const WorkFile& values);

// Reads gravune.tmp. Refused with a message naming the file: missing or
// unreadable, a line missing, out of order or not a finite number, a spring
// constant not above 0 or a weight below 0.
struct WorkFileRead {
    bool ok = false;
    std::string message;
    WorkFile values;
};
WorkFileRead ReadWorkFile(const std::filesystem::path& folder);

}  // namespace exchange
