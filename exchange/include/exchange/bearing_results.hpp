#pragma once
// kui_siji.csv: Velmik's bearing results for the report. A line of four
// switches, then per pile in the soil its section runs and weights, its soil
// runs, the sums, the formula codes and tip values, the tip's area and
// perimeter, the negative skin friction and per design case the bearing.
// Values "%f", codes and counts "%d".

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/design_cases.hpp"

namespace exchange {

inline constexpr char kBearingResultsName[] = "kui_siji.csv";

// One soil run of the pile from the ground down.
struct BearingLayer {
    double Thickness = 0.0, AverageN = 0.0;
    double TwoNiLi = 0.0;  // the sandy skin friction term 2·N·l
    double Adhesion = 0.0;
    double AdhesionLi = 0.0;  // the clay skin friction term ca·l
    // The sandy term of the negative skin friction (kN/m; > 0 marks a sandy
    // run), qu (kN/m2), the clay term (kN/m), the mean cohesion (kN/m2).
    double FrictionSandTerm = 0.0, LayerQu = 0.0, FrictionClayTerm = 0.0, LayerCohesion = 0.0;
    int LayerKind = 0;  // not 0: the bearing stratum
};

// The bearing of one design case.
struct BearingCase {
    int PullOutCase = 0;  // 1: the pile is pulled out
    double SafetyFactor = 0.0, UltimateBearing = 0.0, AllowableBearing = 0.0;
};

struct PileBearing {
    int FrictionPile = 0;
    // The runs of one steel section from the toe up: length, A, weight per metre.
    std::vector<std::array<double, 3>> ElementRows;
    double WeightBeforeCorrosion = 0.0, WeightAfterCorrosion = 0.0;
    std::vector<BearingLayer> Layers;
    // Sand and clay friction, tip resistance, the other sand and clay and the
    // bearing sand and clay of the negative skin friction.
    std::array<double, 7> Totals{};
    std::array<int, 3> FormulaCodes{};  // installation, method, inner-excavation rule
    double TipN1 = 0.0, TipN2 = 0.0, TipClosure = 0.0;
    double TipArea = 0.0, Perimeter = 0.0, TipDiameter = 0.0;
    double EffectiveArea = 0.0, NegativeFriction = 0.0, TipCapacity = 0.0;
    std::array<BearingCase, kDesignCases> Cases{};
};

struct BearingResults {
    // The pile weight corroded in push-in and pull-out, traction and
    // berthing as short-term loads.
    std::array<int, 4> BearingFileFlags{};
    std::vector<PileBearing> Piles;  // one per pile in the soil
};

// The lines of kui_siji.csv.
std::vector<std::string> BearingResultLines(const BearingResults& file);

// Writes kui_siji.csv in `folder` through a temporary file renamed over it.
bool WriteBearingResults(const std::filesystem::path& folder, const BearingResults& file, std::string* error = nullptr);

// Reads kui_siji.csv of `folder`: `piles` blocks. Refuses with a
// common::Refusal naming the file and the line a missing file, a line with
// too few values, a count beyond the model's members or the lines left, a
// file that ends early or goes on after the last block.
BearingResults ReadBearingResults(const std::filesystem::path& folder, std::size_t piles);

}  // namespace exchange
