#pragma once
// The weights that move with the deck in the single-mass model: the dead
// load the frame model lays on the superstructure, lumped at its nodes, and
// the weight W of each seismic case.

#include <array>
#include <vector>

#include "builder/build_job.hpp"

#include "exchange/gravune_work.hpp"

namespace gravune {

// A node of the superstructure (deck members and receiving beams) with the
// dead load it carries.
struct DeckNode {
    int node = 0;         // position in the frame model's node list
    double weight = 0.0;  // kN
};

// Every superstructure node once, with its share of the dead load of the
// model (the analysis case of the deck's self weight): each member's
// distributed load shared between its two ends as a simply supported member
// carries it, plus the node's own dead load (curbs, receiving-beam heads,
// the connecting slab's reaction). Their sum is the self weight of the
// superstructure.
std::vector<DeckNode> DeckNodes(const builder::CBuildJob& job);

using exchange::kSeismicCases;

// W of each case (kN): the self weight of the superstructure plus the
// surcharge the model lays on the deck members in that case. Uplift and the
// case's point loads are left out. A case the model does not study has W 0.
std::array<double, kSeismicCases> CaseWeights(const builder::CBuildJob& job);

}  // namespace gravune
