#pragma once
// h_kaju.csv: the horizontal springs of every pile, from which Brannet takes
// the share of the seismic force of the study piles and the bent's sharing
// width; the report's load-sharing page prints them.

#include <filesystem>
#include <string>
#include <vector>

namespace exchange {

inline constexpr char kHorizontalSharingName[] = "h_kaju.csv";

// A pile's horizontal spring: "%f" each.
struct SharingPile {
    double FreeLength = 0.0;           // h (m)
    double EquivalentBeta = 0.0;       // β (1/m)
    double TopInertia = 0.0;           // I (m4)
    double HorizontalStiffness = 0.0;  // KH = 12EI/(h+1/β)³ (kN/m)
};

// A pile line across the face line: its piles and their ΣKH.
struct SharingColumn {
    std::vector<SharingPile> Piles;
    double Column = 0.0;
};

struct HorizontalSharing {
    int Direction = 0;
    double All = 0.0;    // ΣKH of every pile
    double Study = 0.0;  // ΣKH of the study column's piles
    double HorizontalSharingRatio = 0.0, HorizontalSharingWidth = 0.0;
    std::vector<SharingColumn> Columns;
};

// The lines of h_kaju.csv, in memory.
std::vector<std::string> HorizontalSharingLines(const HorizontalSharing& file);

// Writes h_kaju.csv in `folder` through a temporary file renamed over it.
bool WriteHorizontalSharing(const std::filesystem::path& folder, const HorizontalSharing& file,
                            std::string* error = nullptr);

// Reads h_kaju.csv of `folder` for a pier of `columns` pile lines across the
// face line of `perColumn` piles each. Refuses with a common::Refusal naming
// the file and the line a missing file ("…(h_kaju.csv)が見つかりません") or a
// file cut short.
HorizontalSharing ReadHorizontalSharing(const std::filesystem::path& folder, int columns, int perColumn);

}  // namespace exchange
