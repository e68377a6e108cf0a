/*
 * Keeps the pile arrays in step with the line counts, picks the design values that apply under the
 * chosen methods, and clears load data between projects. The functions keep no state of their own
 * and work on the records passed in. The file reader calls the reset on a copy of the previous
 * project before it parses, so a value neither cleared nor read carries over.
 */
#include "project/project_data.hpp"

#include <algorithm>

#include "exchange/design_conditions.hpp"

namespace harlune {

double Design_Seismic_Coefficient(const Seismic_Conditions& seismic, int rounding_method) {
    const auto& k = seismic.coefficients;
    if (!Seismic_By_Factors(seismic)) return k[0];
    return exchange::SeismicCoefficientOfFactors(k[1], k[2], k[3], rounding_method);
}

void Set_Pile_Line_Counts(Project_Data& data, int along, int across) {
    along = std::clamp(along, 0, Max_Pile_Lines);
    across = std::clamp(across, 0, Max_Pile_Lines);
    auto& g = data.geometry;
    g.Pile_Line_Cnt = {static_cast<std::int16_t>(along), static_cast<std::int16_t>(across)};
    // Index 0 stands before the first line and the last index holds the far edge, hence two more
    // entries than lines. Existing positions are kept as they are, not laid out again.
    g.pile_positions[0].resize(along + 2, 0.0);
    g.pile_positions[1].resize(across + 2, 0.0);

    const auto old_rows = data.piles.size();
    data.piles.resize(along + 1);
    for (std::size_t i = 0; i < data.piles.size(); ++i) {
        auto& row = data.piles[i];
        const auto old_cols = i < old_rows ? row.size() : 0;
        row.resize(across + 1);
        // Only added piles get the 100 default, so entered values survive: growing from 2 by 2 to
        // 3 by 3 sets five piles. Row 0 and column 0 hold per-line values and are passed over.
        for (std::size_t j = old_cols; j < row.size(); ++j) {
            if (i > 0 && j > 0) row[j].dims.joint_reduction = 100.0;
        }
    }
}

std::array<double, 3> Used_Support_Values(const Support_Values& values, int driving_method, int construction_method) {
    std::array<double, 3> used{};
    if (driving_method == 0) return values.driven;
    if (driving_method == 2) return {values.embedded[0], values.embedded[1], 0.0};
    if (driving_method != 1) return used;
    const auto& inner = values.inner;
    // Method 0 uses two values, the others one tip value: method 2 gives {inner[3], 0, 0}. A
    // method without a case, such as 3, gives zeros.
    switch (construction_method) {
    case 0: used = {inner[0], inner[1], 0.0}; break;
    case 1: used[0] = inner[2]; break;
    case 2: used[0] = inner[3]; break;
    case 5: used[0] = inner[4]; break;
    default: break;
    }
    return used;
}

void Reset_Load_Data(Project_Data& data) {
    auto& s = data.superstructure;

    auto& b = s.beams;
    for (int k = 0; k <= 6; ++k) b.dims[k] = 0.0;  // 7 and 8 belong to the page
    b.beam_count = 0;
    b.section_method = 0;
    b.girder_joint = 0;
    b.unit_weight = 0;
    // One element stays because entries are numbered from 1.
    b.lines.resize(1);

    s.girder_type = 0;
    s.girder_width = s.girder_key = 0;
    s.girder_unit_weight = 0;
    s.girders_per_span = 0;
    s.girder_count = 0;
    s.girder_concrete_unit_weight = 0;
    s.girders.resize(1);
    s.girder_modulus = 0;
    s.girder_concrete_modulus = 0;

    auto& c = s.curbs;
    for (auto& side : c.sides) side = Curb_Side{};
    c.pavement_thickness = 0;
    c.concrete_unit_weight = 0;
    c.pavement_unit_weight = 0;

    // Both RC tables are cleared: a file without load-width tables (PC pier,
    // or version 12300 and below) must not inherit the previous project's.
    auto& slab = s.slab;
    for (int d = 1; d <= 2; ++d) {
        slab.self_weight[d] = Range_Record{};
        slab.load_width[d] = Range_Record{};
    }
    slab.deck_slope = 0;
    slab.slab_thickness = 0;
    slab.pavement_thickness = 0;
    s.frame_model = 0;
    s.position_pile_change = 0;

    auto& e = data.external;
    for (int c2 = 0; c2 < File_Load_Cases; ++c2) {
        e.row_count[c2] = 0;
        e.cases[c2] = Load_Case{};
        e.surcharge[c2] = 0;
        e.uplift_switch[c2] = 0;
        e.moment_switch[c2] = 0;
        e.action_height[c2] = 0;
    }
    e.sea_water_weight = 0;
    e.wave_height = 0;
    e.uplift_formula = 0;
    e.traction_force = 0;
    e.berthing_force = 0;
    e.treatment = {0, 0};
}

// A coefficient of 0 counts as not set and gives 1.0, as does a span outside the table. A
// direction outside the table throws instead.
double Uplift_Coefficient(const External_Forces& forces, int dir, int span) {
    const auto& k = forces.Uplift_K.at(static_cast<std::size_t>(dir));
    const double v = span >= 0 && static_cast<std::size_t>(span) < k.size() ? k[static_cast<std::size_t>(span)] : 0.0;
    return v == 0 ? 1.0 : v;
}

}  // namespace harlune
