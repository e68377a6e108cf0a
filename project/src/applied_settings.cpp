#include "project/applied_settings.hpp"

namespace harlune {

Setting_Use Pile_Counts_Use(const Project_Data& data) {
    const auto& g = data.geometry;
    const bool across = data.basic.calc_direction != 0;
    const int lines = across ? g.Pile_Line_Cnt[0] : g.Pile_Line_Cnt[1];
    Setting_Use use;
    for (int k = 1; k <= lines; ++k) {
        const Pile_Record& holder = across ? data.piles[k][0] : data.piles[0][k];
        use.asked = use.asked || holder.pile_count > 1;
    }
    use.applied = Pile_Counts_Apply(data.superstructure.position_pile_change);
    if (use.asked && !use.applied) use.reason = "検討位置での杭諸元の変更をしないため使用しない";
    return use;
}

Setting_Use Section_Width_Use(const Project_Data& data) {
    Setting_Use use;
    use.asked = data.geometry.loading_width_input != 0;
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
