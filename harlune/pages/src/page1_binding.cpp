// Page 1 "基本条件": its binding table. The partial factors are not bound:
// their sub-tab writes the session's table directly.
#include <algorithm>
#include <string>

#include "harlune/pages/pages.hpp"
#include "harlune/shell/frm_main.hpp"
#include "harlune/shell/text_rules.hpp"
#include "project/pile_lines.hpp"
#include "deck_shape.hpp"
#include "page_bindings.hpp"
#include "pile_counts.hpp"
#include "pile_lists.hpp"

namespace harlune::pages {

namespace {

using R = Page_Run;

constexpr Option_Member kPierType[] = {{0, 0}, {1, 1}};
constexpr Option_Member kDesignMethod[] = {{10, 0}, {9, 1}};
constexpr Option_Member kCalcDirection[] = {{12, 0}, {11, 1}};
constexpr Option_Member kBeamDirection[] = {{2, 0}, {3, 1}};
constexpr Option_Member kSlabTreatment[] = {{0, 0}, {1, 1}};
constexpr Option_Member kSurcharge[] = {{3, 0}, {2, 1}};

// The pier type the layout is built for follows the loaded type.
void Remember_Pier_Type(R& r) {
    const auto type = r.data.basic.pier_type;
    if (type == 0 || type == 1) r.state.RCPC_Flg = type;
}

// The count boxes show the committed counts; no pile lines show nothing.
void Show_Pile_Counts(R& r) {
    for (int d = 0; d < 2; ++d) {
        const int n = r.data.geometry.Pile_Line_Cnt[d];
        r.Get<forms::TextBox>({"Txt_gm02", d}).SetText(n > 0 ? Shown_Number(n, "#0") : "");
    }
}

void Remember_Beam_Direction(R& r) { r.state.UKeP_Flg = r.data.geometry.beam_direction == 0 ? 0 : 1; }

// After a file read the pile-count handling takes the counts and positions
// just read, once for each direction. Lines out of order open as they are,
// listed by Open, to be mended here: the calculation refuses them.
void Apply_Read_Counts(R& r) {
    if (r.session.Pile_Reload_Flg != -1) return;
    r.state.Pile_Rebuild_Flg = 0;
    Txt_gm02_LostFocus(r.pages, 0);
    Txt_gm02_LostFocus(r.pages, 1);
    r.session.Pile_Reload_Flg = 0;
}

// The page-8 frame of the per-section stress check is offered by the side file.
void Show_Section_Check(R& r) { r.main.Frm_gm3(18).SetVisible(r.main.Side.SecCheck_Sw != 0); }

// A count typed but not yet applied is applied now and counts as a change;
// otherwise the positions of lines 1 to n are compared with the last read
// or write (the far edge not).
// A count the handling already accepted is not handled again: that would
// rebuild the study-position lists and lose the positions chosen since.
void Compare_Pile_Lines(R& r) {
    auto& g = r.data.geometry;
    for (int d = 0; d < 2; ++d) {
        const double typed = shell::TextValue(r.main.Txt_gm02(d).Text());
        const int ref = r.session.Stored_Pile_Cnt[d];
        if (typed != ref) {
            if (typed != r.state.Pile_Cnt[d]) Txt_gm02_LostFocus(r.pages, d);
            r.Mark();
        } else if (g.Pile_Line_Cnt[d] == ref) {
            const Pile_Lines lines(ref, g.pile_positions[d]), before(ref, r.session.snapshot.pile_positions[d]);
            for (int k = 1; k <= ref; ++k) {
                if (lines.Position(k) != before.Position(k)) {
                    r.Mark();
                    break;
                }
            }
        }
    }
}

// The slab and joint controls follow the loaded treatment and joints.
void Apply_Slab_Rules(R& r) { Op_gm01_Click(r.pages, 0); }

void Rebuild_Study_Positions(R& r) {
    const auto& n = r.data.geometry.Pile_Line_Cnt;
    if (n[0] > 0 && n[1] > 0) Make_StudyPosition_Lists(r.pages);
}

// The counts the handling accepted, never a refused or untried box text;
// the handling keeps the positions in the data, sized here for the counts.
void Store_Pile_Lines(R& r) {
    auto& g = r.data.geometry;
    for (int d = 0; d < 2; ++d) {
        const int n = r.state.Pile_Cnt[d];
        g.Pile_Line_Cnt[d] = static_cast<std::int16_t>(n);
        r.session.Stored_Pile_Cnt[d] = static_cast<std::int16_t>(n);
        g.pile_positions[d].resize(static_cast<std::size_t>(n) + 2, 0.0);
    }
}

constexpr Binding kBindings[] = {
    Within_Bytes(Text("title", {"Txt_gm00"}, [](R& r) -> auto& { return r.data.basic.title; }, "業務名称"), 60),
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
    Limited(Number("block_length", {"Txt_gm01", 0}, [](R& r) -> auto& { return r.data.geometry.block_length; },
                   "#0.000"),
            Input::Block_Length)
        .Hinted(shell::kDeckBoxes),
    Limited(Number("block_width", {"Txt_gm01", 1}, [](R& r) -> auto& { return r.data.geometry.block_width; },
                   "#0.000"),
            Input::Block_Width)
        .Hinted(shell::kDeckBoxes),
    Limited(Number("deck_top", {"Txt_gm01", 2}, [](R& r) -> auto& { return r.data.geometry.deck_top; }, "#0.000"),
            Input::Deck_Top)
        .Hinted(shell::kDeckBoxes),
    Limited(Number("deck_bottom", {"Txt_gm01", 3}, [](R& r) -> auto& { return r.data.geometry.deck_bottom; },
                   "#0.000"),
            Input::Deck_Bottom)
        .Hinted(shell::kDeckBoxes),
    Limited(Number("slab_width", {"Txt_gm01", 4}, [](R& r) -> auto& { return r.data.geometry.slab_width; },
                   "#0.000"),
            Input::Slab_Width)
        .Hinted(shell::kDeckBoxes),
    Limited(Number("depth_front", {"Txt_gm01", 5},
                   [](R& r) -> auto& { return r.data.geometry.design_depth_front; }, "#0.000"),
            Input::Depth_Front)
        .Hinted(shell::kDeckBoxes),
    Limited(Number("depth_back", {"Txt_gm01", 6}, [](R& r) -> auto& { return r.data.geometry.design_depth_back; },
                   "#0.000"),
            Input::Depth_Back)
        .Hinted(shell::kDeckBoxes),
    Limited(Number("slope_start", {"Txt_gm01", 7}, [](R& r) -> auto& { return r.data.geometry.slope_start; },
                   "#0.000"),
            Input::Slope_Start)
        .Hinted(shell::kDeckBoxes),
    // The slope's end, unlike its start, lies on the block's side of the face line.
    Limited(Number("slope_end", {"Txt_gm01", 8}, [](R& r) -> auto& { return r.data.geometry.slope_end; }, "#0.000"),
            Input::Slope_End)
        .Hinted(shell::kDeckBoxes),
    // The file carries the sea level: changing only it asks to save.
    Limited(Number("sea_level", {"Txt_gm01", 9}, [](R& r) -> auto& { return r.data.geometry.sea_level; }, "#0.000"),
            Input::Sea_Level)
        .Hinted(shell::kDeckBoxes),
    // The study-position lists are filled and shown by Make_StudyPosition_Lists.
    Left_Out(List("study_along", {"Cmb_gm010", 0}, [](R& r) -> auto& { return r.data.geometry.study_position[0]; },
                  [](R& r) -> auto& { return r.data.geometry.study_position_text[0]; }),
             {Op::Load}),
    Left_Out(List("study_across", {"Cmb_gm010", 1}, [](R& r) -> auto& { return r.data.geometry.study_position[1]; },
                  [](R& r) -> auto& { return r.data.geometry.study_position_text[1]; }),
             {Op::Load}),
    Check("memory_flag", {"Chk_gm01", 0}, [](R& r) -> auto& { return r.state.Page1_Memory.flag; }, Compared::No),
    Limited(Whole("fenders", {"Txt_gm02", 2}, [](R& r) -> auto& { return r.state.Page1_Memory.fitting_count[0]; },
                  "#0", Compared::No),
            Input::Fender_Count),
    Limited(Whole("bollards", {"Txt_gm02", 3}, [](R& r) -> auto& { return r.state.Page1_Memory.fitting_count[1]; },
                  "#0", Compared::No),
            Input::Bollard_Count),
    Limited(Number("fender_position", {"Txt_gm02", 4},
                   [](R& r) -> auto& { return r.state.Page1_Memory.fitting_position[0]; }, "#0.000", Compared::No),
            Input::Fender_Position),
    Limited(Number("bollard_position", {"Txt_gm02", 5},
                   [](R& r) -> auto& { return r.state.Page1_Memory.fitting_position[1]; }, "#0.000", Compared::No),
            Input::Bollard_Position),
    Option("slab_treatment", "Op_gm01", {kSlabTreatment, 1, 1, 1},
           [](R& r) -> auto& { return r.data.geometry.slab_treatment; }),
    Option("surcharge", "Op_gm01", {kSurcharge, 2, 1, 1},
           [](R& r) -> auto& { return r.state.Page1_Memory.slab_surcharge; }),
    List("joint_sea", {"Cmb_gm001", 0}, [](R& r) -> auto& { return r.data.geometry.joints[0]; }),
    List("joint_land", {"Cmb_gm001", 1}, [](R& r) -> auto& { return r.data.geometry.joints[1]; }),
    Limited(Number("concrete_strength", {"Txt_gm03", 7},
                   [](R& r) -> auto& { return r.data.factors.concrete_strength; }, "#0.0"),
            Input::Concrete_Strength)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("concrete_modulus", {"Txt_gm03", 4},
                   [](R& r) -> auto& { return r.data.factors.concrete_modulus; }, "0.000"),
            Input::Concrete_Modulus)
        .Hinted(shell::kConditionBoxes),
};

constexpr Step kLoad[] = {
    Bound("title"),        Bound("pier_type"),   Custom({"Remember_Pier_Type", Remember_Pier_Type}),
    Bound("design_method"), Bound("calc_direction"),
    Bound("persistent"),   Bound("seismic"),     Bound("crane"),         Bound("crane_seismic"),
    Bound("traction"),     Bound("berthing"),    Bound("storm"),         Bound("block_length"),
    Bound("block_width"),  Bound("deck_top"),    Bound("deck_bottom"),   Bound("slab_width"),
    Bound("depth_front"),  Bound("depth_back"),  Bound("slope_start"),   Bound("slope_end"),
    Bound("sea_level"),    Custom({"Show_Section_Check", Show_Section_Check}),
    Custom({"Show_Pile_Counts", Show_Pile_Counts}), Bound("beam_direction"),
    Custom({"Remember_Beam_Direction", Remember_Beam_Direction}),
    Custom({"Apply_Read_Counts", Apply_Read_Counts}),
    Custom({"Make_StudyPosition_Lists", Rebuild_Study_Positions}),
    Bound("slab_treatment"), Bound("joint_sea"), Bound("joint_land"),
    Custom({"Op_gm01_Click", Apply_Slab_Rules}),
    Bound("concrete_strength"), Bound("concrete_modulus"), Bound("surcharge"), Bound("memory_flag"),
    Bound("fenders"),      Bound("bollards"),    Bound("fender_position"), Bound("bollard_position"),
};

// The layout follows a changed pier type or beam direction before anything
// after them is compared.
void Refresh_Layout(R& r) { Refresh_Pile_Plan(r.pages); }

constexpr Step kCompare[] = {
    Bound("title"),         Bound("pier_type"),     Bound("design_method"),   Bound("calc_direction"),
    Bound("beam_direction"), Custom({"Refresh_Pile_Plan", Refresh_Layout}),
    Bound("persistent"),    Bound("seismic"),       Bound("crane"),           Bound("crane_seismic"),
    Bound("traction"),      Bound("berthing"),      Bound("storm"),           Bound("block_length"),
    Bound("block_width"),   Bound("deck_top"),      Bound("deck_bottom"),     Bound("slab_width"),
    Bound("depth_front"),   Bound("depth_back"),    Bound("slope_start"),     Bound("slope_end"),
    Bound("sea_level"),     Custom({"Compare_Pile_Lines", Compare_Pile_Lines}),
    Bound("study_along"),   Bound("study_across"),  Bound("slab_treatment"),  Bound("surcharge"),
    Bound("joint_sea"),     Bound("joint_land"),    Bound("concrete_strength"), Bound("concrete_modulus"),
};

constexpr Step kStore[] = {
    Bound("title"),         Bound("pier_type"),     Bound("design_method"),   Bound("calc_direction"),
    Bound("beam_direction"), Bound("persistent"),   Bound("seismic"),         Bound("crane"),
    Bound("crane_seismic"), Bound("traction"),      Bound("berthing"),        Bound("storm"),
    Bound("block_length"),  Bound("block_width"),   Bound("deck_top"),        Bound("deck_bottom"),
    Bound("slab_width"),    Bound("depth_front"),   Bound("depth_back"),      Bound("slope_start"),
    Bound("slope_end"),     Bound("sea_level"),     Custom({"Store_Pile_Lines", Store_Pile_Lines}),
    Bound("study_along"),   Bound("study_across"),  Bound("memory_flag"),     Bound("fenders"),
    Bound("bollards"),      Bound("fender_position"), Bound("bollard_position"), Bound("slab_treatment"),
    Bound("surcharge"),     Bound("joint_sea"),     Bound("joint_land"),      Bound("concrete_strength"),
    Bound("concrete_modulus"),
};

}  // namespace

const Page_Table& Page1_Binding() {
    static const Page_Table table{kBindings, kLoad, kCompare, kStore};
    return table;
}

}  // namespace harlune::pages
