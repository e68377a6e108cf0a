#pragma once
// hensin.csv: how Brannet shares the traction and berthing forces over the
// pile group in direction 0, for the report's mooring and berthing annex.
// Kind 0 gives every pile its horizontal spring; kind 1 (raked pairs on one
// head) gives the pairs' columns and each pair's axial springs and C.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace exchange {

inline constexpr char kEccentricityName[] = "hensin.csv";

// A pile's horizontal spring: "%f" each.
struct PileSpring {
    double FreeLength = 0.0;      // h (m)
    double EquivalentBeta = 0.0;  // β (1/m)
    double TopInertia = 0.0;      // I (m4)
    double Eccentricity = 0.0;    // x from the block's axis (m)
    double HorizontalStiffness = 0.0;  // KH (kN/m)
    double EccK = 0.0, Ecc2K = 0.0;    // x·KH, x²·KH
};

// One pile of a raked pair, for its axial spring.
struct AxialPile {
    int AxialKind = 0;  // 0 support pile, 1 friction pile in sand, 2 in clay
    double AxialArea = 0.0, PileModulus = 0.0;
    double AxialLf = 0.0, AxialLprime = 0.0, AxialLeq = 0.0;
    double BatterAngle = 0.0;  // degrees, its size
};

// A raked pair: its position, both piles and the pair's C.
struct PairSpring {
    double Eccentricity = 0.0;
    std::array<AxialPile, 2> Piles{};
    double HorizontalStiffness = 0.0, EccK = 0.0, Ecc2K = 0.0;
};

struct Eccentricity {
    int Kind = 0;  // 0 the piles each, 1 raked pairs
    double TractionEccentricity = 0.0, TractionTotal = 0.0;
    int TractionDistribution = 0;  // not 0: the traction is shared
    double BerthingEccentricity = 0.0, BerthingTotal = 0.0;
    int BerthingDistribution = 0;
    double K = 0.0, E2K = 0.0;          // ΣKH and Σx²·KH of every pile or pair
    double KStudy = 0.0, EKStudy = 0.0;  // ΣKH and Σx·KH of the study line
    double ShareT = 0.0, TractionForce = 0.0, ShareB = 0.0, BerthingForce = 0.0;
    std::vector<PileSpring> Piles;  // kind 0: every pile, line by line
    std::vector<int> PairColumns;   // kind 1: the first column of each pair
    std::vector<PairSpring> Pairs;  // kind 1: line by line, pair by pair
};

// The lines of hensin.csv, in memory.
std::vector<std::string> EccentricityLines(const Eccentricity& file);

// Writes hensin.csv in `folder` through a temporary file renamed over it.
bool WriteEccentricity(const std::filesystem::path& folder, const Eccentricity& file, std::string* error = nullptr);

// Reads hensin.csv of `folder`, whose pier has `lines` pile lines along the
// face line of `perLine` piles each; nothing when there is no such file (the
// forces not shared, or direction 1). Refuses with a common::Refusal naming
// the file and the line a file cut short, a pair count beyond the input
// limits or the lines left, or a pair outside the pile line.
std::optional<Eccentricity> ReadEccentricity(const std::filesystem::path& folder, int lines, int perLine);

}  // namespace exchange
