#pragma once
// kui_top.csv: Velmik's pile-head joint results for the report. By the
// allowable-stress method a line of the deck concrete's allowable stresses,
// then per pile in the soil its effective depths and per design case three
// lines; by the limit-state method per pile the design values of every
// design case and load row, its embedment and edge distances, and per load
// group the checks. Values "%f", switches and counts "%d".

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/design_cases.hpp"

namespace exchange {

inline constexpr char kPileHeadResultsName[] = "kui_top.csv";


// One design case by the allowable-stress method.
struct PileHeadAllowableCase {
    double AllowableBearingStress = 0.0, AllowableShearStress = 0.0;  // σca, τa
    double AxialForce = 0.0, HorizontalForce = 0.0, Moment = 0.0;     // V, H, M at the head
    int PullOutCase = 0;  // 1: V pulls the head out
    double HeadDiameter = 0.0, EmbedLength = 0.0;       // D, L
    double CaseDepth = 0.0, CaseSideDepth = 0.0;         // h, h' of the case
    double VerticalBearingStress = 0.0, VerticalShearStress = 0.0;      // σc, τp
    double HorizontalBearingStress = 0.0, HorizontalShearStress = 0.0;  // σh, τh
};

struct PileHeadAllowable {
    // The effective depths (mm): punching, pull-out, the two sides.
    double PunchDepth = 0.0, PullDepth = 0.0;
    std::array<double, 2> SideDepth{};
    std::array<PileHeadAllowableCase, kDesignCases> Cases{};
};

// One load group by the limit-state method; per side [0] push-in, [1] pull-out.
struct PileHeadLimitGroup {
    std::array<int, 5> CheckSwitches{};
    // f'cd, f'pcd, f'bod, f'ad and the structure factor γi.
    double DesignCompressiveStrength = 0.0, PunchingStrength = 0.0, BondStrength = 0.0, BearingStrength = 0.0;
    double StructureFactor = 0.0;
    std::array<double, 2> ShearHorizontalForce{}, ShearVerticalForce{};
    double EmbedForceA = 0.0, EmbedForceB = 0.0;  // the axial force and the moment of the embedment checks
    double Perimeter = 0.0, Width = 0.0;
    // d, p, βd, βp, βr, up per side.
    std::array<std::array<double, 2>, 6> PunchingTerms{};
    std::array<double, 2> PunchingCapacity{}, PunchingRatio{}, HorizontalShear{};
    double RequiredLengthAxial = 0.0, RequiredLengthMoment = 0.0;
    double HorizontalShearStrength = 0.0;  // f'pcd/γb
};

struct PileHeadLimitState {
    // Per design case and load row (0 horizontal, 1 vertical, 5 moment) the
    // five load kinds' values and factors, and the row's design value.
    std::array<std::array<std::array<double, 5>, 6>, kDesignCases> DesignTermsA{}, DesignTermsB{};
    std::array<std::array<double, 6>, kDesignCases> DesignRowTotals{};
    double EmbedLength = 0.0;
    std::array<double, 2> EdgeDistance{};
    std::array<PileHeadLimitGroup, kStudyGroups> Groups{};
};

// The whole file: Allowable for DesignMethod 0, else LimitState, one entry
// per pile in the soil in pile order.
struct PileHeadResults {
    int DesignMethod = 0;
    double HeadBearingStress = 0.0, HeadShearStress = 0.0;  // the deck concrete's, allowable stress only
    std::vector<PileHeadAllowable> Allowable;
    std::vector<PileHeadLimitState> LimitState;
};

// The lines of kui_top.csv.
std::vector<std::string> PileHeadResultLines(const PileHeadResults& file);

// Writes kui_top.csv in `folder` through a temporary file renamed over it.
// False with the reason when it cannot be written.
bool WritePileHeadResults(const std::filesystem::path& folder, const PileHeadResults& file,
                          std::string* error = nullptr);

// Reads kui_top.csv of `folder`: `piles` blocks by `designMethod`. Refuses
// with a common::Refusal naming the file and the line a missing file, a line
// with too few values, a file that ends early or goes on after the last block.
PileHeadResults ReadPileHeadResults(const std::filesystem::path& folder, std::size_t piles, int designMethod);

}  // namespace exchange
