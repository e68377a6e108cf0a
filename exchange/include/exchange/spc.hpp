#pragma once
// spc.dat: the response spectrum Sepmira hands back to the seismic window.
//
// Line 1 the number of points n in columns 1-11 ("%11d"); then one line per
// point, the period (s) in columns 1-11 and the acceleration (gal) in
// columns 12-22 ("%11.5f%11.3f"), periods ascending. CP932, CRLF.

#include <filesystem>
#include <string>
#include <vector>

namespace exchange {

inline constexpr char kSpcName[] = "spc.dat";

// A point of the spectrum.
struct SpectrumPoint {
    double period = 0.0;        // s
    double acceleration = 0.0;  // gal
};

// The window's arrays hold this many points.
inline constexpr int kMaxSpcPoints = 513;

// Writes spc.dat in `folder` through a temporary file renamed over it.
// An acceleration too small for three decimals is written as 0.001, the
// least the field shows, so that every value stays positive for the
// window's logarithmic graph. Throws common::Refusal for a value too large for its
// field (or not finite) and when the file cannot be written; spc.dat is then
// not touched.
void WriteSpcDat(const std::filesystem::path& folder, const std::vector<SpectrumPoint>& spectrum);

// spc.dat as the seismic window reads it, the points' values under their
// names, each field the number its columns hold whole (common::ColumnNumber):
// - line 1: n, a whole number from 0 to 513 in columns 1-11;
// - lines 2 to n + 1: the period in columns 1-11 and the acceleration in
//   columns 12-22;
// nothing after a line's last field. Refused with a message naming the
// file: missing or unreadable, empty, fewer lines than n announces, and,
// naming its line and item, a field that is no finite number in full (a
// blank one, 1e400, a count of 2.5, a number cut by its columns): "spc.dat
// の 3 行目: 周期 の値「0,5」は数値ではありません（小数点は「.」です）".
struct SpcRead {
    bool ok = false;
    std::string message;
    std::vector<double> period;
    std::vector<double> acceleration;
};
SpcRead ReadSpcDat(const std::filesystem::path& folder);

}  // namespace exchange
