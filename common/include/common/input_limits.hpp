#pragma once
// The input limits of the system: the largest tables a project can hold and
// the physical range of each kind of length, level and size. Harlune's
// project-file reader, Brannet and Velmik all refuse what lies outside them,
// so a damaged file can neither size a table without end nor send a walk
// along a pile past any level it could reach.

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

// A closed range of a physical quantity in the unit the files carry it in.
// Beyond these a designer would never go; a value outside is a damaged file.
// They are physical bounds, not design limits: the design checks judge a
// value inside them. Every number a project file holds lies in one of them
// (the values it only carries along excepted), and every box and grid cell
// that enters such a number refuses what lies outside.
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

// Lengths and positions.
inline constexpr Bound kLevel{-200.0, 200.0, "m"};            // levels, depths, layer tops
inline constexpr Bound kPlanDimension{0.0, 1000.0, "m"};      // block, slab and loading widths, girder lengths
inline constexpr Bound kPlanPosition{-1000.0, 1000.0, "m"};   // pile lines, slope ends
inline constexpr Bound kBlockSize{0.0, 1000.0, "m", true, true}; // the block's length and width
inline constexpr Bound kDeckPosition{0.0, 1000.0, "m"};       // a load on the deck, from its edge
inline constexpr Bound kPileLength{0.0, 150.0, "m"};          // embedment, projecting and section lengths
// A pile's own size: a new pile holds 0 until it is entered.
inline constexpr Bound kPileTotalLength{0.0, 150.0, "m", true, true};
inline constexpr Bound kPileDiameter{0.0, 5000.0, "mm", true, true};
inline constexpr Bound kWallThickness{0.0, 200.0, "mm", true, true};
inline constexpr Bound kBatterAngle{-45.0, 45.0, "°"};
inline constexpr Bound kMemberSize{0.0, 100.0, "m"};          // curbs, thicknesses, edge distances, wave height
// A cross beam's section (a to f and each line's h): a PC pier's beams hold 0
// until they are entered.
inline constexpr Bound kSectionSize{0.0, 100.0, "m", true, true};
inline constexpr Bound kSlope{-100.0, 100.0, "%"};            // deck and slab gradients
// A node of the frame model, or a span between two: the plan, the
// connecting slab beyond it and the reach of the longest raked pile below
// the lowest level.
inline constexpr Bound kModelCoordinate{-2500.0, 2500.0, "m"};

// Materials.
inline constexpr Bound kConcreteStrength{0.0, 200.0, "N/mm2", true, true};
inline constexpr Bound kModulus{0.0, 1000.0, "kN/mm2"};       // Young's moduli; 0 where it stands for the default
// A member's own modulus (the deck's, the girders', the infill's): 0 would
// leave the frame without stiffness.
inline constexpr Bound kMemberModulus{0.0, 1000.0, "kN/mm2", true, true};
inline constexpr Bound kUnitWeight{0.0, 100.0, "kN/m3"};      // concrete, pavement, sea water, soil, filler
// A PC deck's girders, infill and cross beams: a weight of 0 would carry no dead load.
inline constexpr Bound kMemberUnitWeight{0.0, 100.0, "kN/m3", true, true};
inline constexpr Bound kCorrosionRate{0.0, 10.0, "mm/年"};
inline constexpr Bound kYears{0.0, 1000.0, "年"};             // design life, effective years of protection
inline constexpr Bound kPieces{0.0, 100.0, "本"};             // fenders, bollards
// The hollow girders side by side in one span: a span needs one at least.
inline constexpr Bound kGirdersPerSpan{1.0, 100.0, "本", false, true};
inline constexpr Bound kPileCount{1.0, 100.0, "本"};          // piles a pile line stands for; 0, a line never set, is one

// Loads.
inline constexpr Bound kForce{-50000.0, 50000.0, "kN"};       // point loads, traction, berthing
inline constexpr Bound kMoment{-50000.0, 50000.0, "kN･m"};
inline constexpr Bound kAreaLoad{0.0, 1000.0, "kN/m2"};       // surcharge, slab self weight by range

// Factors and ratios, without a unit.
inline constexpr Bound kFactor{0.0, 10.0, ""};                // load factors, seismic factors of region, ground, importance
// The structure, material and member factors γi, γm, γb: they multiply or
// divide a resistance, so 0 would pass every check or divide by nothing.
inline constexpr Bound kResistanceFactor{0.0, 10.0, "", true, true};
inline constexpr Bound kSeismicCoefficient{0.0, 2.0, ""};     // design and regional seismic coefficients
inline constexpr Bound kCoefficient{0.0, 1000.0, ""};         // soil coefficients, uplift coefficients, embedment ratio
// The α that turns an N value or E0 into Kh: 0 would leave the pile without soil.
inline constexpr Bound kKhFactor{0.0, 1000.0, "", true, true};
// The X of qu = N / X for clay.
inline constexpr Bound kClayDivisor{0.0, 1000.0, "", true, true};
inline constexpr Bound kRatio{0.0, 1.0, ""};                  // closure ratios, reinforcement ratios, protection rate
inline constexpr Bound kReductionRate{1.0, 100.0, "%"};       // a joint's allowable stress kept; 0 in old files reads 100
// The X of the embedment check (X / β); 0 in old files reads 3.
inline constexpr Bound kEmbedmentX{0.01, 100.0, ""};

// Soil.
inline constexpr Bound kNValue{0.0, 1000.0, "回"};
inline constexpr Bound kSoilStrength{0.0, 100000.0, "kN/m2"};       // cohesion, unconfined compressive strength
inline constexpr Bound kCohesionGradient{-1000.0, 1000.0, "kN/m3"};
inline constexpr Bound kFrictionAngle{-90.0, 90.0, "°"};
inline constexpr Bound kSubgradeReaction{0.0, 10000000.0, "kN/m3"};  // Kh
inline constexpr Bound kSoilModulus{0.0, 100000000.0, "kN/m2"};      // E0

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
