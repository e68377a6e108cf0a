#pragma once
// datalist.csv: Velmik's list of the frame model for the report: the nodes,
// the members with their sections and soil, the node and member loads of
// the design cases in the analysis direction, and the number of bearing
// piles.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/design_cases.hpp"

namespace exchange {

inline constexpr char kModelListName[] = "datalist.csv";

struct ModelListNode {
    int Index = 0;
    double X = 0.0, Y = 0.0, Z = 0.0;  // "%.3f"
    int TranslationType = 0;           // 0 fixed, 1 pin, 2 roller, 3 free
    int FreeDirection = 0;             // of a roller
    int RotationType = 0;              // codes as TranslationType
    // Per design case the vertical load, the horizontal load and the moment.
    std::array<std::array<double, 3>, kDesignCases> Loads{};
};

struct ModelListMember {
    int NodeI = 0, NodeJ = 0;  // the end nodes' Index
    double E = 0.0;            // "%.3f"
    double Area = 0.0, Iy = 0.0;  // "%.12f"
    double N = 0.0, Kh1 = 0.0;    // > 0: a pile member in soil
    std::array<double, 2> Kf{}, Beta{};  // of the analysis direction
    double Weight = 0.0;  // the own weight per length when the run applies it, else 0
    double E0 = 0.0;      // of the member's soil, "%.3f"
    int KhMethod = 0, Kind = 0;
    int PileIndex = -1;
    // Per design case: the loads across the axis at ends i and j, along it
    // at ends i and j, the seismic ratio applied and the loads' lever arm.
    std::array<std::array<double, 6>, kDesignCases> Loads{};
};

struct ModelList {
    std::vector<ModelListNode> Nodes;
    std::vector<ModelListMember> Members;
    int BearingPileCount = 0;
};

// The lines of datalist.csv, in memory.
std::vector<std::string> ModelListLines(const ModelList& file);

// Writes datalist.csv in `folder` through a temporary file renamed over it.
bool WriteModelList(const std::filesystem::path& folder, const ModelList& file, std::string* error = nullptr);

// Reads datalist.csv of `folder`. Refuses with a common::Refusal naming the
// file and the line a missing file ("…(datalist.csv)が見つかりません"), a
// node or member count beyond the input limits or the lines left, a node
// coordinate outside the model's extent, or a file cut short.
ModelList ReadModelList(const std::filesystem::path& folder);

}  // namespace exchange
