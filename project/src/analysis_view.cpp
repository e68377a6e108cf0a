/*
 * Turns the project records, together with the derived values read from the analysis copy, into
 * the forms a calculation uses. Soil layers are copied one pile at a time, while the view is built
 * in one pass over the whole project. Later steps of that pass use earlier ones: the study row and
 * column place the piles and slab weights, and the whole-superstructure result feeds both share
 * checks.
 */
#include "project/analysis_view.hpp"

#include <cmath>

#include "exchange/design_cases.hpp"

namespace harlune {

std::vector<Pile_Soil_Layer> Pile_Soil_Layers(const Soil_Layers& soil) {
    // Element 0 stays at its defaults so that layer k keeps its number from the file.
    std::vector<Pile_Soil_Layer> layers(soil.layer_count + 1);
    for (int k = 1; k <= soil.layer_count; ++k) {
        Pile_Soil_Layer& s = layers[k];
        s.top_level = soil.top_level[k];
        s.cohesion = soil.cohesion[k];
        s.cohesion_gradient = soil.cohesion_gradient[k];
        s.cohesion_ref_level = soil.cohesion_ref_level[k];
        s.skin_friction_code = soil.skin_friction_code[k];
        // The stored code is shifted down by one: 1 becomes 0.
        s.kh_method = soil.kh_method[k] - 1;
        s.n_value = soil.n_value[k];
        s.kh = soil.kh[k];
        s.e0 = soil.e0[k];
    }
    return layers;
}

Analysis_View Make_Analysis_View(const Project_Data& data, const Analysis_Values& values) {
    Analysis_View view;
    view.seismic_coefficient = Design_Seismic_Coefficient(data.seismic, data.basic.rounding_method);
    view.seismic_by_factors = Seismic_By_Factors(data.seismic);
    for (int k = 0; k < 6; ++k) view.perpendicular_cases[k] = data.study.flags[k] >= 1 ? k : -1;
    // The parallel cases have no flags of their own: with flag 2 set, entry 2 is case 8, otherwise
    // -1.
    for (int k = 0; k < 4; ++k) view.parallel_cases[k] = view.perpendicular_cases[k] < 0 ? -1 : 6 + k;

    const auto& e = data.external;
    // The sign entered does not matter: 50 and -50 both give -50.
    view.traction_force = -std::fabs(e.traction_force);
    view.block_force = -std::fabs(e.block_force[0]);

    for (int s = 0; s < 2; ++s) {
        view.study[s] = {data.geometry.study_position[s], values.study_lines[s][0], values.study_lines[s][1]};
        view.study_entries[s] = values.study_lines[s][2];
    }

    const auto& g = data.geometry;
    if (data.basic.calc_direction != 0) {
        // Counts come from the holder entries (r + 1, 0), while the stored row counts from 0.
        for (int r = 0; r < g.Pile_Line_Cnt[0]; ++r)
            view.study_line_piles.push_back({r, view.Study_Column(), data.piles[r + 1][0].pile_count});
    } else {
        for (int c = 0; c < g.Pile_Line_Cnt[1]; ++c)
            view.study_line_piles.push_back({view.Study_Row(), c, data.piles[0][c + 1].pile_count});
    }

    // A line outside the position array reads as 0 instead of failing.
    const auto at = [](const std::vector<double>& positions, int line) {
        return line >= 0 && static_cast<std::size_t>(line) < positions.size() ? positions[static_cast<std::size_t>(line)] : 0.0;
    };
    view.study_line_at = {at(g.pile_positions[0], view.Study_Row() + 1), at(g.pile_positions[1], view.Study_Column() + 1)};
    for (int dir = 0; dir < 2; ++dir) {
        const auto& table = data.superstructure.slab.self_weight[static_cast<std::size_t>(dir) + 1];
        for (int i = 1; i <= table.count; ++i) {
            const double along = table.X[static_cast<std::size_t>(i)], across = view.study_line_at[static_cast<std::size_t>(dir)];
            // Each point is stored as direction 1 coordinate, direction 0 coordinate, weight, so
            // the two tables fill the pair in opposite order.
            view.slab_weight[static_cast<std::size_t>(dir)].push_back(
                {dir == 0 ? along : across, dir == 0 ? across : along, table.W[static_cast<std::size_t>(i)]});
        }
    }

    view.pile_counts = Pile_Counts_Use(data);
    view.section_width = Section_Width_Use(data);
    if (view.section_width.applied) view.section_width_value = g.loading_width;
    view.whole_superstructure = Whole_Superstructure_Use(data);
    view.connecting_slab = Connecting_Slab_Use(data);
    view.girder_moduli = Girder_Moduli_Use(data);
    const auto& b = data.basic;
    view.cross_share_possible = Cross_Share_Possible(b.calc_direction, view.whole_superstructure.applied);
    view.spring_share_possible = Spring_Share_Possible(b.pier_type, b.calc_direction, view.whole_superstructure.applied);
    for (int c = 0; c < Load_Case_Count; ++c)
        view.uplift[static_cast<std::size_t>(c)] = exchange::IsUpliftLoadCase(c) && e.uplift_switch[static_cast<std::size_t>(c)] != 0;
    return view;
}

}  // namespace harlune
