// Page 1 "基本条件": its binding table. Bound so far: the title, the four
// option groups that shape every page, the study conditions, the deck and
// ground-surface boxes, the slab treatment and the concrete values; the
// count boxes show the counts. The counts, positions, study positions, joints
// and memory-only values come with the pile-count handling and the rest
// of the page.
#include "harlune/shell/frm_main.hpp"
#include "page_bindings.hpp"

namespace harlune::pages {

namespace {

using R = Page_Run;

constexpr Option_Member kPierType[] = {{0, 0}, {1, 1}};
constexpr Option_Member kDesignMethod[] = {{10, 0}, {9, 1}};
constexpr Option_Member kCalcDirection[] = {{12, 0}, {11, 1}};
constexpr Option_Member kBeamDirection[] = {{2, 0}, {3, 1}};
constexpr Option_Member kSlabTreatment[] = {{0, 0}, {1, 1}};

// The count boxes show the counts of the data.
void Show_Pile_Counts(R& r) {
    for (int d = 0; d < 2; ++d)
        r.Get<forms::TextBox>({"Txt_gm02", d}).SetText(Shown_Number(r.data.geometry.Pile_Line_Cnt[d], "#0"));
}

// Until the pile-count handling runs in this load, the counts just read are
// accepted as they stand and the pages that need them are opened.
void Accept_Read_Counts(R& r) {
    if (r.session.Pile_Reload_Flg == -1) {
        r.state.Pile_Cnt = r.session.Stored_Pile_Cnt;
        r.session.Pile_Reload_Flg = 0;
    }
    if (r.state.Pile_Cnt[0] > 0 && r.state.Pile_Cnt[1] > 0) r.main.Enable_Pages(true);
}

constexpr Binding kBindings[] = {
    Text("title", {"Txt_gm00"}, [](R& r) -> auto& { return r.data.basic.title; }),
    Option("pier_type", "Op_gm0", {kPierType, std::nullopt, std::nullopt, 1},
           [](R& r) -> auto& { return r.data.basic.pier_type; }),
    Option("design_method", "Op_gm0", {kDesignMethod, std::nullopt, std::nullopt, 1},
           [](R& r) -> auto& { return r.data.basic.design_method; }),
    Option("calc_direction", "Op_gm0", {kCalcDirection, 11, std::nullopt, 1},
           [](R& r) -> auto& { return r.data.basic.calc_direction; }),
    Option("beam_direction", "Op_gm1", {kBeamDirection, 3, std::nullopt, 1},
           [](R& r) -> auto& { return r.data.geometry.beam_direction; }),
    // Study-condition slots 1 to 7 in the order of their boxes.
    Check("persistent", {"Chk_gm00", 0}, [](R& r) -> auto& { return r.data.study.flags[0]; }),
    Check("seismic", {"Chk_gm00", 4}, [](R& r) -> auto& { return r.data.study.flags[1]; }),
    Check("crane", {"Chk_gm00", 1}, [](R& r) -> auto& { return r.data.study.flags[2]; }),
    Check("crane_seismic", {"Chk_gm00", 5}, [](R& r) -> auto& { return r.data.study.flags[3]; }),
    Check("traction", {"Chk_gm00", 2}, [](R& r) -> auto& { return r.data.study.flags[4]; }),
    Check("berthing", {"Chk_gm00", 3}, [](R& r) -> auto& { return r.data.study.flags[5]; }),
    Check("storm", {"Chk_gm00", 6}, [](R& r) -> auto& { return r.data.study.flags[6]; }),
    Number("block_length", {"Txt_gm01", 0}, [](R& r) -> auto& { return r.data.geometry.block_length; }, "#0.000"),
    Number("block_width", {"Txt_gm01", 1}, [](R& r) -> auto& { return r.data.geometry.block_width; }, "#0.000"),
    Number("deck_top", {"Txt_gm01", 2}, [](R& r) -> auto& { return r.data.geometry.deck_top; }, "#0.000"),
    Number("deck_bottom", {"Txt_gm01", 3}, [](R& r) -> auto& { return r.data.geometry.deck_bottom; }, "#0.000"),
    Number("slab_width", {"Txt_gm01", 4}, [](R& r) -> auto& { return r.data.geometry.slab_width; }, "#0.000"),
    Number("depth_front", {"Txt_gm01", 5}, [](R& r) -> auto& { return r.data.geometry.design_depth_front; },
           "#0.000"),
    Number("depth_back", {"Txt_gm01", 6}, [](R& r) -> auto& { return r.data.geometry.design_depth_back; }, "#0.000"),
    Number("slope_start", {"Txt_gm01", 7}, [](R& r) -> auto& { return r.data.geometry.slope_start; }, "#0.000"),
    Number("slope_end", {"Txt_gm01", 8}, [](R& r) -> auto& { return r.data.geometry.slope_end; }, "#0.000"),
    // The file carries the sea level: changing only it asks to save.
    Number("sea_level", {"Txt_gm01", 9}, [](R& r) -> auto& { return r.data.geometry.sea_level; }, "#0.000"),
    Option("slab_treatment", "Op_gm01", {kSlabTreatment, 1, 1, 1},
           [](R& r) -> auto& { return r.data.geometry.slab_treatment; }),
    Number("concrete_strength", {"Txt_gm03", 7}, [](R& r) -> auto& { return r.data.factors.concrete_strength; },
           "#0.0"),
    Number("concrete_modulus", {"Txt_gm03", 4}, [](R& r) -> auto& { return r.data.factors.concrete_modulus; },
           "0.000"),
};

constexpr Step kLoad[] = {
    Bound("title"),       Bound("pier_type"),   Bound("design_method"), Bound("calc_direction"),
    Bound("persistent"),  Bound("seismic"),     Bound("crane"),         Bound("crane_seismic"),
    Bound("traction"),    Bound("berthing"),    Bound("storm"),         Bound("block_length"),
    Bound("block_width"), Bound("deck_top"),    Bound("deck_bottom"),   Bound("slab_width"),
    Bound("depth_front"), Bound("depth_back"),  Bound("slope_start"),   Bound("slope_end"),
    Bound("sea_level"),   Custom({"Show_Pile_Counts", Show_Pile_Counts}), Bound("beam_direction"),
    Custom({"Accept_Read_Counts", Accept_Read_Counts}),
    Bound("slab_treatment"), Bound("concrete_strength"), Bound("concrete_modulus"),
};

}  // namespace

const Page_Table& Page1_Binding() {
    // The compare and the store run in table order.
    static const Page_Table table{kBindings, kLoad, {}, {}};
    return table;
}

}  // namespace harlune::pages
