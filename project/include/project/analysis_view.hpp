#pragma once
// What the project means to the batch programs: the values the check list
// and the frame model both derive from the analysis copy, derived here once
// so that the two programs cannot come to differ.

#include <array>
#include <vector>

#include "project/applied_settings.hpp"
#include "project/project_data.hpp"
#include "project/project_file.hpp"

namespace harlune {

// One soil layer of a pile as the programs calculate with it, named as
// Soil_Layers names its values. kh_method counts from 0 here (the file's
// less one), as the frame model writes it.
struct Pile_Soil_Layer {
    double top_level = 0.0;
    double cohesion = 0.0;
    double cohesion_gradient = 0.0;
    double cohesion_ref_level = 0.0;
    int skin_friction_code = 0;  // 0 to 4
    int kh_method = 0;           // 0 given, 1 1500·N, 2 chart, 3 N by the road-bridge rule, 4 E0, 5 clay qu
    double n_value = 0.0;
    double kh = 0.0;
    double e0 = 0.0;
};

// The layers of one pile at their numbers 1 to layer_count; layer 0 is a
// blank default that nothing reads.
std::vector<Pile_Soil_Layer> Pile_Soil_Layers(const Soil_Layers& soil);

// A pile of the study line and the pile count its pile line sets: rows
// along the study column when the calculation runs in direction 1, else
// columns along the study row. The counts hold for either deck: the frame
// model of an RC and of a PC deck takes them alike, and the check list
// shows them for both, where 検討位置での杭諸元の変更 applies them.
struct Study_Line_Pile {
    int row = 0;     // from 0
    int column = 0;  // from 0
    int pile_count = 0;
    bool operator==(const Study_Line_Pile&) const = default;
};

// A point of an RC deck's self-weight table (RC床版自重) on the study line
// of its direction: where a range of the table begins along the line, the
// line's place across it, and the weight from there on (kN/m2).
struct Slab_Weight_Point {
    double x = 0.0;  // along the normal-perpendicular direction
    double y = 0.0;  // along the normal-parallel direction
    double weight = 0.0;
    bool operator==(const Slab_Weight_Point&) const = default;
};

struct Analysis_View {
    // The design seismic coefficient (Design_Seismic_Coefficient with the
    // project's rounding).
    double seismic_coefficient = 0.0;
    // Whether it is the product of the three factors (Seismic_By_Factors).
    bool seismic_by_factors = false;
    // Load case k (0 persistent … 5 berthing) where it is studied, else -1.
    std::array<int, 6> perpendicular_cases{};
    // 6 + k where perpendicular case k (0 to 3) is studied, else -1.
    std::array<int, 4> parallel_cases{};
    // A traction force pulls, whatever sign it was entered with.
    double traction_force = 0.0;  // -|entered|
    double block_force = 0.0;     // the block's first force, -|entered|
    // Per study list (0 normal-parallel: a pile column; 1 normal-perpendicular:
    // a pile row): the chosen entry, its first pile line (from 0), the further
    // lines at its coordinate; and the entries of the list.
    std::array<std::array<int, 3>, 2> study{};
    std::array<int, 2> study_entries{};
    std::vector<Study_Line_Pile> study_line_piles;
    // Per direction (0 normal-perpendicular: x along the study row; 1
    // normal-parallel: y along the study column), the study line's place
    // across it and an RC deck's self-weight table placed on it.
    std::array<double, 2> study_line_at{};
    std::array<std::vector<Slab_Weight_Point>, 2> slab_weight;

    // The settings as the calculation takes them (project/applied_settings.hpp):
    // each asked for, applied, and why not.
    Setting_Use pile_counts;           // the study line's counts
    Setting_Use section_width;         // the entered deck-section width
    double section_width_value = 0.0;  // that width where applied
    Setting_Use whole_superstructure;  // 上部工全体で検討
    Setting_Use connecting_slab;       // the connecting slab bears on the study bent
    Setting_Use girder_moduli;         // the girders' moduli make their section
    // Where CAL_RC_HH's load sharing can apply, if it asks (Brannet reads it).
    bool cross_share_possible = false;
    bool spring_share_possible = false;
    // Per load case: the waves' uplift acts. A switch set on a case uplift
    // does not belong to is refused by the analysis copy's reader.
    std::array<bool, Load_Case_Count> uplift{};

    int Study_Column() const { return study[0][1]; }
    int Study_Row() const { return study[1][1]; }
};

Analysis_View Make_Analysis_View(const Project_Data& data, const Analysis_Values& values);

}  // namespace harlune
