#pragma once
// kui_nire.csv: Velmik's embedment data for the report. The method and the
// constant C, then per pile in the soil its D, I, embedded length and E, for
// the average-β method the mean kH, β and the depth of the mean of both
// subgrade states, and its layer rows under their count. Values "%f", the
// method and the counts "%d".

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace exchange {

inline constexpr char kEmbedmentResultsName[] = "kui_nire.csv";

// One soil run of the pile, per subgrade state [0] normal, [1] seismic. The
// average-β method writes one length and the two kH only.
struct EmbedmentLayer {
    std::array<double, 2> Length{};
    double Inertia = 0.0;  // the uncorroded section's
    std::array<double, 2> Subgrade{}, Beta{}, BetaLength{};
};

struct PileEmbedment {
    double EmbedDiameter = 0.0, EmbedInertia = 0.0;  // the section at the ground, uncorroded
    double EmbedmentLength = 0.0;
    double EmbedModulus = 0.0;  // E (kN/m2)
    // Average-β method: the mean kH down to 1/β, β, and that depth (-1: no value).
    std::array<double, 2> MeanSubgrade{}, MeanBeta{}, MeanDepth{};
    std::vector<EmbedmentLayer> EmbedLayers;
};

struct EmbedmentResults {
    int EmbedmentMode = 0;  // 0 the average-β method, else the layered one
    double EmbedmentValue = 0.0;  // the constant C (the limit of Σβl)
    std::vector<PileEmbedment> Piles;
};

// The lines of kui_nire.csv.
std::vector<std::string> EmbedmentResultLines(const EmbedmentResults& file);

// Writes kui_nire.csv in `folder` through a temporary file renamed over it.
bool WriteEmbedmentResults(const std::filesystem::path& folder, const EmbedmentResults& file,
                           std::string* error = nullptr);

// Reads kui_nire.csv of `folder`: `piles` blocks. Refuses with a
// common::Refusal naming the file and the line a missing file, a line with
// too few values, a layer count beyond the model's members or the lines
// left, a file that ends early or goes on after the last block.
EmbedmentResults ReadEmbedmentResults(const std::filesystem::path& folder, std::size_t piles);

}  // namespace exchange
