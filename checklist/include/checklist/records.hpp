#pragma once
// The records the check list prints: piles with their corrosion zones,
// dimensions and soil layers, the PC deck and the other loads, as read from
// the analysis copy (the RC deck's self-weight points are the analysis
// view's, project/analysis_view.hpp). Every table grows to what the file
// carries, so every project Harlune can write is listed whole. Lengths in m
// unless said.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "project/analysis_view.hpp"
#include "project/project_data.hpp"

namespace checklist {

// One pile position (row, column). Zone 0 and layer 0 hold the defaults and
// are never printed: the printed zones and layers run from 1 to count - 1.
struct CCheckPile {
    int layerCount = 0;  // layers, layer 0 included
    std::array<double, 3> drivingValues{};  // by the driving method
    int pile_count = 0;                     // the project's, on the study line (RC deck)
    // The corrosion ranges of the pile's column as the project has them
    // (range 0 blank), shared by every pile of the column; none: no corrosion.
    std::shared_ptr<const harlune::Corrosion_Ranges> corrosion;
    // The pile's dimensions as the project has them, but youngs_modulus the
    // pile's own or else that of all piles, and catalogue_flag 2 for any
    // catalogue values (0: dimensions).
    harlune::Pile_Dimension dimension;
    std::vector<harlune::Pile_Soil_Layer> layers;  // kh_method from 0
};

// The PC deck's girder section as the analysis copy carries it; the beams,
// girders and curbs are the project's (the job's superstructure).
struct CGirderDeckData {
    // As harlune::Analysis_Values names it: [0] the gross section, [1] the one
    // transformed for the PC steel, each A, yu, yl, ep, I, wu, wl, wp.
    std::array<std::array<double, 8>, 2> girder_section{};
};

}  // namespace checklist
