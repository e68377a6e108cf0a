#pragma once
// The limits of the system that are no input's bound: the largest tables a
// project can hold, the largest frame model and its coordinates, the file
// sizes, and the range type every bound is written in. The physical range
// of each input, and the relations between inputs, are the input table's
// (project/input_table.hpp); the readers of the files the programs hand
// each other hold what they read to the model's own limits here, so that
// a damaged file can neither size a table without end nor send a walk
// along a pile past any level the model could reach.

#include <string>

namespace common::limits {

// Table sizes.
inline constexpr int kPileLines = 40;       // pile lines per direction
inline constexpr int kCorrosionZones = 8;   // corrosion ranges per cross position
inline constexpr int kSlabRanges = 50;      // RC slab load ranges per direction
inline constexpr int kSoilLayers = 20;      // per pile
inline constexpr int kLoadRows = 20;        // per load case
inline constexpr int kBuilderLoadRows = 32; // what the builder's load-case table holds
inline constexpr int kBeamLines = kPileLines;
inline constexpr int kGirders = kPileLines - 1;
inline constexpr int kSpans = kPileLines + 1;
// A study position holds at most two pile lines at one coordinate, so the
// studied bent has at most this many piles.
inline constexpr int kBentPiles = 2 * kPileLines;

// The largest frame model of a studied bent: kBentPiles piles of the longest
// pile in their own 1-m elements (with the members between their levels),
// and a deck in two lines along the whole plan; a quarter more for margin.
inline constexpr int kFrameMembers = 30000;   // members and the elements cut from them
inline constexpr int kFrameNodes = 25000;
inline constexpr int kFramePiles = 1000;      // the bent's piles and the deck's member groups
inline constexpr int kFrameUnknowns = 36000;  // degrees of freedom of the frame

// File sizes: a project file of 40 x 40 piles with 20 layers each holds
// about 15 MB, the frame input of the largest model well under 1 MB. Files
// far beyond are refused before they are read whole.
inline constexpr unsigned long long kProjectFileBytes = 64ull << 20;
inline constexpr unsigned long long kFrameFileBytes = 4ull << 20;

// Every integer of a project file is a 16-bit item.
inline constexpr int kIntLow = -32768;
inline constexpr int kIntHigh = 32767;

// A range of a quantity in the unit the files carry it in, closed unless
// said otherwise.
struct Bound {
    double low;
    double high;
    const char* unit;
    // The low end itself lies outside: a length, or a value something is
    // divided or multiplied by to give a stiffness or a strength.
    bool above_low = false;
    // 0 stands for a value not yet entered (a new project's): a project file
    // may hold it, no box takes it, and the batch programs refuse it by name.
    bool zero_unset = false;
    // The high end itself lies outside: a range that ends where another
    // value begins (a wall below the pipe's radius).
    bool below_high = false;
};

// The model's own coordinates and lengths: a node of the frame model, the
// plan, the connecting slab beyond it and the reach of the longest raked
// pile below the lowest level; a length between two such coordinates; an
// angle of a member from the vertical (a pile hangs below its head); a
// section's size in mm within the model.
inline constexpr Bound kModelCoordinate{-2500.0, 2500.0, "m"};
inline constexpr Bound kModelLength{0.0, kModelCoordinate.high - kModelCoordinate.low, "m"};
inline constexpr Bound kModelAngle{-90.0, 90.0, "°"};
inline constexpr Bound kModelSectionMm{0.0, 1000.0 * kModelLength.high, "mm"};
// The shortest member a pile is cut into at its levels (layer tops,
// corrosion ranges, the section change): a shorter one stiffens its nodes
// past what the solver tells from a mechanism, so a level closer than this
// above the node below it starts at that node. The pile's lowest layer is
// the tip's: its top lies at least this far above the tip.
inline constexpr double kShortestPileMember = 0.01;  // m

// False for NaN as well.
constexpr bool Within(double value, const Bound& b) {
    return (b.above_low ? value > b.low : value >= b.low) && (b.below_high ? value < b.high : value <= b.high);
}
// What a project file may hold: the range, or 0 for a value not yet entered.
constexpr bool Readable(double value, const Bound& b) { return Within(value, b) || (b.zero_unset && value == 0); }

// The range as the messages write it: "0～150 m", "-45～45°", "0.01～100",
// "0 m を超え 1000 m 以下", "0 mm を超え 400 mm 未満", "0 m 以上 24 m 未満".
std::string RangeText(const Bound& b);

}  // namespace common::limits
