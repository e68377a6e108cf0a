#pragma once
// jbkdata.csv: Velmik's section forces along the deck members (the member
// groups above the ground) for the report's deck figure and table: the
// member count, each member's point count, then per design case and member
// its largest moment with its position and its points from the member's
// start, each with the load on the element that ends there. Numbers "%f".

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/design_cases.hpp"

namespace exchange {

inline constexpr char kDeckForcesName[] = "jbkdata.csv";

// A point of a deck member: its distance from the member's start (m), the
// displacement (mm), shear and moment there, and the load across the member
// that the element ending at the point carries, as the analysis applied it,
// at the element's start and at its end (kN/m, linear between them; positive
// where the shear falls along the member). The member's first point ends no
// element: its loads are 0.
struct DeckForcePoint {
    double Distance = 0.0, Disp = 0.0, Shear = 0.0, Moment = 0.0;
    double LoadStart = 0.0, LoadEnd = 0.0;
};

struct DeckMemberForces {
    double MaxMoment = 0.0, MaxMomentAt = 0.0;
    std::vector<DeckForcePoint> Points;
};

// Per design case, the deck members in the analysis's order; every case
// holds the same members with the same number of points.
struct DeckForces {
    std::array<std::vector<DeckMemberForces>, kDesignCases> Cases;
};

// The lines of jbkdata.csv, in memory.
std::vector<std::string> DeckForceLines(const DeckForces& file);

// Writes jbkdata.csv in `folder` through a temporary file renamed over it.
bool WriteDeckForces(const std::filesystem::path& folder, const DeckForces& file, std::string* error = nullptr);

// Reads jbkdata.csv of `folder`. Refuses with a common::Refusal naming the
// file and the line a missing file, a line of too few values, a count
// beyond the input limits, a position outside the plan, the members of a
// case longer together than two deck lines of the model's extent (the
// figure samples along them), a file cut short or going on after the last
// case.
DeckForces ReadDeckForces(const std::filesystem::path& folder);

}  // namespace exchange
