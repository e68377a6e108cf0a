/*
 * Tells which entered settings the calculation takes up and which are entered but left without
 * effect. The yes-or-no functions combine codes and sizes from the project data. The functions
 * returning Setting_Use keep what was asked for apart from what is applied, and give a reason just
 * where something is asked for and not applied. Everything here reads the data without changing
 * it, so the calls may come in any order.
 */
#include "project/applied_settings.hpp"

#include "project/study_positions.hpp"

namespace harlune {

double Applied_Deck_Slope(int pier_type, const Superstructure_Data& superstructure) {
    return Deck_Slope_Applies(pier_type) ? superstructure.slab.deck_slope : 0.0;
}

bool Connecting_Slab_Applies(const Project_Data& data) {
    // Written as a negated "greater than" so that a width that is not a number also counts as no
    // slab.
    if (!(data.geometry.slab_width > 0)) return false;
    if (data.basic.calc_direction == 0) return true;
    // List 0 holds the study positions along the face line, from the sea.
    const auto lists = Make_StudyPosition_Lists(data.geometry);
    // The chosen index counts from 0, so with four positions only index 3, the landward end,
    // passes.
    return data.geometry.study_position[0] + 1 == static_cast<int>(lists.lists[0].size());
}

bool Connecting_Slab_Pavement_Applies(const Project_Data& data) {
    return Connecting_Slab_Applies(data) && data.superstructure.connecting_slab.pavement_thickness > 0;
}

bool Corrosion_Applies(const Project_Data& data) {
    if (data.piles.empty()) return false;
    // Row 0 carries values per line, not piles, and its lines start at 1.
    for (std::size_t j = 1; j < data.piles.front().size(); ++j) {
        const auto& c = data.piles.front()[j].corrosion;
        // Rates stand at 1 to Fsk_Count; the second bound guards against a count larger than the
        // list.
        for (int k = 1; k <= c.Fsk_Count && static_cast<std::size_t>(k) < c.Fsk_Rate.size(); ++k)
            if (c.Fsk_Rate[static_cast<std::size_t>(k)] > 0) return true;
    }
    return false;
}

bool Curb_Pavement_Applies(const Project_Data& data) { return data.superstructure.curbs.pavement_thickness > 0; }

bool Head_Embedment_Applies(const Project_Data& data) { return data.basic.design_method == 0; }

bool Head_Reinforcement_Applies(const Project_Data& data) {
    return data.basic.design_method == 1 && data.factors.head_checks[0] != 0;
}

bool Head_Edge_Applies(const Project_Data& data, int direction) {
    // Folds every nonzero code into direction 1, so a stored -1 still matches it.
    if ((data.basic.calc_direction != 0 ? 1 : 0) != direction) return false;
    return data.basic.design_method == 0 || data.factors.head_checks[3] != 0;
}

Setting_Use Pile_Counts_Use(const Project_Data& data) {
    const auto& g = data.geometry;
    const bool across = data.basic.calc_direction != 0;
    const int lines = across ? g.Pile_Line_Cnt[0] : g.Pile_Line_Cnt[1];
    Setting_Use use;
    for (int k = 1; k <= lines; ++k) {
        // The values per line sit in column 0 or row 0 of the grid, which must therefore reach the
        // line count: no index is checked here.
        const Pile_Record& holder = across ? data.piles[k][0] : data.piles[0][k];
        use.asked = use.asked || holder.pile_count > 1;
    }
    // Follows the switch alone, so applied can be true with nothing asked for; read the two
    // together.
    use.applied = Pile_Counts_Apply(data.superstructure.position_pile_change);
    if (use.asked && !use.applied) use.reason = "検討位置での杭諸元の変更をしないため使用しない";
    return use;
}

Setting_Use Connecting_Slab_Use(const Project_Data& data) {
    Setting_Use use;
    use.asked = data.geometry.slab_width > 0;
    use.applied = Connecting_Slab_Applies(data);
    if (use.asked && !use.applied) use.reason = "検討位置が陸側の端の杭列でないため使用しない";
    return use;
}

Setting_Use Girder_Moduli_Use(const Project_Data& data) {
    Setting_Use use;
    use.asked = data.basic.pier_type == 0;
    use.applied = Girder_Moduli_Apply(data.basic.pier_type, data.basic.calc_direction, data.geometry.beam_direction);
    if (use.asked && !use.applied) use.reason = "受梁に沿って計算するため使用しない";
    return use;
}

Setting_Use Section_Width_Use(const Project_Data& data) {
    Setting_Use use;
    use.asked = data.geometry.loading_width_input != 0;
    // Joined with asked, or a pier type that allows the width would report it applied when none
    // was entered.
    use.applied = use.asked && Section_Width_Applies(data.basic.pier_type);
    if (use.asked && !use.applied) use.reason = "ＰＣ横桟橋のため使用しない";
    return use;
}

Setting_Use Whole_Superstructure_Use(const Project_Data& data) {
    const auto& b = data.basic;
    Setting_Use use;
    use.asked = data.superstructure.frame_model != 0;
    use.applied = use.asked && Whole_Superstructure_Possible(b.pier_type, b.calc_direction, data.geometry.beam_direction);
    if (use.asked && !use.applied)
        use.reason = b.pier_type != 0 ? "法線平行方向に計算するため使用しない" : "受梁に沿って計算するため使用しない";
    return use;
}

}  // namespace harlune
