#pragma once
// siji.csv: Velmik's pile checks and support reactions for the report. Per
// pile in the soil its check data (joint, buckling lengths, sections and, by
// ranges, the check ranges); per design case and pile the head values, the
// largest moments and the stress checks; the support count and per design
// case the supports; the piles' head values and the supports of analysis
// cases 10-34. Values "%f", flags and counts "%d".

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/design_cases.hpp"

namespace exchange {

inline constexpr char kSupportReactionsName[] = "siji.csv";

// The check points of a design case: the ranges, and the last for the joint.
inline constexpr int kPileCheckSlots = 8;

// A steel section as the checks use it, written A, Z, r.
struct CheckSection {
    double Area = 0.0, Modulus = 0.0, Radius = 0.0;
};

// A check range of the pile, from its top level down.
struct CheckRange {
    double TopLevel = 0.0, BottomLevel = 0.0;
    CheckSection Section;
};

// The stresses of one check: σba, σca, σN, σM, then the ratio and the tension.
struct StressCheck {
    double AllowableBending = 0.0, AllowableCompression = 0.0, AxialStress = 0.0, BendingStress = 0.0;
    double CompressionRatio = 0.0, TensionStress = 0.0;
};

// One check point. With StressCheckPoint 0 the one at the largest moment,
// written with its section (M, Z, N, A, r, λ); by ranges M, N, λ.
struct CheckPoint {
    double Moment = 0.0, Axial = 0.0, Slenderness = 0.0;
    CheckSection Section;  // StressCheckPoint 0 only
    StressCheck Stress;
};

// The head of a pile in one case: the end forces of its top member (N, S,
// M), the node's displacements (mm) and rotation, the acting forces H, V, M.
struct HeadValues {
    std::array<double, 3> SectionForces{}, Displacements{}, ActingForces{};
};

struct PartMaximum {
    double Moment = 0.0, Depth = 0.0;
    int Flag = 0;
};

struct PileCheckCase {
    PartMaximum Upper, SoilMax;
    double HalfMoment = 0.0, HalfMomentDepth = 0.0;
    double JointReductionRate = 0.0;  // the joint's reduction rate, the same in every case
    std::vector<CheckPoint> Points;  // StressCheckPoint 0: exactly one
    // The joint's axial force and moment and its check, when the pile has one.
    double JointAxial = 0.0, JointMoment = 0.0;
    StressCheck JointStress;
};

struct PileCheck {
    int JointElement = -1;  // the joint's member from the toe, -1: none
    // BucklingLength length and 1/β of the two states.
    std::array<double, 2> BucklingLength{}, InverseBeta{};
    CheckSection HeadSection, JointSection;  // JointSection with a joint only
    std::vector<CheckRange> Ranges;          // StressCheckPoint not 0 only
    std::array<PileCheckCase, kDesignCases> Cases{};
    std::array<HeadValues, kAnalysisCases> Heads{};
};

// A support of a member group in every analysis case: its node, the end
// forces, the acting forces and the displacements (mm) there.
struct SupportReaction {
    int NodeNumber = 0;
    std::array<std::array<double, 3>, kAnalysisCases> SectionForces{}, ActingForces{}, Displacements{};
};

struct SupportReactions {
    int StressCheckPoint = 0;     // 0: at the largest moment, else by ranges
    std::vector<PileCheck> Piles;  // one per pile in the soil
    std::vector<SupportReaction> Supports;
};

// The lines of siji.csv.
std::vector<std::string> SupportReactionLines(const SupportReactions& file);

// Writes siji.csv in `folder` through a temporary file renamed over it.
bool WriteSupportReactions(const std::filesystem::path& folder, const SupportReactions& file,
                           std::string* error = nullptr);

// Reads siji.csv of `folder`: `piles` blocks in the layout of
// `stressCheckPoint`. Refuses with a common::Refusal naming the file and the
// line a missing file, a line with too few values, more ranges than check
// points, a design case of another range count than its pile, more supports
// than nodes or lines left, a file that ends early or goes on after the last
// block.
SupportReactions ReadSupportReactions(const std::filesystem::path& folder, std::size_t piles, int stressCheckPoint);

}  // namespace exchange
