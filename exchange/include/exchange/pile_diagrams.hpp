#pragma once
// Velmik's values along the piles for the report's diagrams. kuidata.csv:
// per pile in the soil its point count, then per design case its points
// from the head down (depth, δ, S, M, X, Y, Z and a flag). dmndata.csv: the
// member-group count, per group its point count and kind, then per analysis
// case the points of every group (position, X, Y, Z, δ, S, M). Values "%f",
// counts and flags "%d".

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/design_cases.hpp"

namespace exchange {

inline constexpr char kPileSectionResultsName[] = "kuidata.csv";
inline constexpr char kPileForceDiagramsName[] = "dmndata.csv";

// A point along a pile or deck line: its distance from the group's start
// (kuidata.csv: the depth below the head), displacement (mm), shear,
// moment, its model coordinates and (kuidata.csv) 1 where a section changes.
struct DiagramPoint {
    double Position = 0.0, Displacement = 0.0, Shear = 0.0, Moment = 0.0;
    double X = 0.0, Y = 0.0, Z = 0.0;
    int Flag = 0;
};

// One pile of kuidata.csv. PointCount is written as the count; a pile
// without elements writes its count and no points.
struct PileSectionDiagram {
    int PointCount = 0;
    std::array<std::vector<DiagramPoint>, kDesignCases> Cases;
};

struct PileSectionResults {
    std::vector<PileSectionDiagram> Piles;  // one per pile in the soil
};

// One member group of dmndata.csv: its point count and kind (1 a pile in
// the soil, 0 a deck line).
struct DiagramGroup {
    int PointCount = 0;
    int Kind = 0;
};

struct PileForceDiagrams {
    std::vector<DiagramGroup> Groups;
    // Per analysis case, per group its points.
    std::array<std::vector<std::vector<DiagramPoint>>, kAnalysisCases> Cases;
};

// The lines of kuidata.csv.
std::vector<std::string> PileSectionResultLines(const PileSectionResults& file);
// Writes kuidata.csv in `folder` through a temporary file renamed over it.
bool WritePileSectionResults(const std::filesystem::path& folder, const PileSectionResults& file,
                             std::string* error = nullptr);
// Reads kuidata.csv of `folder`: `piles` blocks. Refuses with a
// common::Refusal naming the file and the line a missing file, a line with
// too few values, a point count of 0 or beyond the model's members, a depth
// or coordinate outside the model, a file that ends early or goes on.
PileSectionResults ReadPileSectionResults(const std::filesystem::path& folder, std::size_t piles);

// The lines of dmndata.csv.
std::vector<std::string> PileForceDiagramLines(const PileForceDiagrams& file);
// Writes dmndata.csv in `folder` through a temporary file renamed over it.
bool WritePileForceDiagrams(const std::filesystem::path& folder, const PileForceDiagrams& file,
                            std::string* error = nullptr);
// Reads dmndata.csv of `folder`. Refuses as ReadPileSectionResults does, and
// a case whose groups together are longer than the largest bent's piles and
// two deck lines of the model.
PileForceDiagrams ReadPileForceDiagrams(const std::filesystem::path& folder);

}  // namespace exchange
