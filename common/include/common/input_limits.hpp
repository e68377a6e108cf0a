#pragma once
// The input limits of the system: the largest tables a project can hold and
// the physical range of each kind of length, level and size. Harlune's
// project-file reader, Brannet and Velmik all refuse what lies outside them,
// so a damaged file can neither size a table without end nor send a walk
// along a pile past any level it could reach.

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

// A closed range of a physical quantity in the unit the files carry it in.
// Beyond these a designer would never go; a value outside is a damaged file.
struct Bound {
    double low;
    double high;
    const char* unit;
};

inline constexpr Bound kLevel{-200.0, 200.0, "m"};            // levels, depths, layer tops
inline constexpr Bound kPlanDimension{0.0, 1000.0, "m"};      // block, slab and loading widths
inline constexpr Bound kPlanPosition{-1000.0, 1000.0, "m"};   // pile lines, load rows, slope ends
inline constexpr Bound kPileLength{0.0, 150.0, "m"};          // pile, embedment and section lengths
inline constexpr Bound kPileDiameter{0.0, 5000.0, "mm"};
inline constexpr Bound kWallThickness{0.0, 200.0, "mm"};
inline constexpr Bound kBatterAngle{-45.0, 45.0, "°"};
// A node of the frame model: the plan, the connecting slab beyond it and the
// reach of the longest raked pile below the lowest level.
inline constexpr Bound kModelCoordinate{-2500.0, 2500.0, "m"};

// False for NaN as well.
constexpr bool Within(double value, const Bound& b) { return value >= b.low && value <= b.high; }

}  // namespace common::limits
