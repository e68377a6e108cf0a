// Page 8 "計算条件": one binding over its five sub-tabs. The load runs the
// page's enabling handlers in a fixed order (some explicitly, whether or not
// a value changed); the compare stores the support grids and the pile-head
// grid itself and walks every pile against the snapshot of the last file
// read or write. The virtual fixed point, the inclination correction and
// load-factor pair 8 live in memory only; the seismic boxes are all stored,
// the file carries those of the chosen method.
#include "forms/grid.hpp"
#include "page8_handlers.hpp"
#include "page_bindings.hpp"
#include "harlune/pages/pages.hpp"
#include "pile_grids.hpp"
#include "support_grids.hpp"

namespace harlune::pages {

namespace {

using R = Page_Run;

// A handler the load calls itself: raised like the user's Click, so that it
// shows in the event log where it ran.
void Call_Click(forms::Control& ctl) {
    // The index is read first and handed on, so a handler shared by a control array knows which
    // member it runs for. A control without a Click handler is passed over.
    const int index = ctl.Index();
    ctl.Raise("Click", [index](forms::Handlers& h) {
        if (h.Click) h.Click(index);
    });
}

// This runs right after the "width_used" and "width" steps of the load, so the handler sees the
// stored check and width and not those of the project shown before.
void Chk_gm10_Rule(R& r) { Call_Click(r.pages.controls().Chk_gm10()); }
// Follows the "pile_counts" step for the same reason: the handler has to see the loaded state of
// its check box.
void Chk_gm07_Rule(R& r) { Call_Click(r.pages.controls().Chk_gm07()); }
// Unlike its neighbours this calls the handler's function directly and raises no Click.
void Chk_gm04_Rule(R& r) { Chk_gm04_Click(r.pages); }
// Only member 0 of the group is raised. The step comes after the four checks and the pile-head
// grid are loaded, so the handler starts from the finished state of them all.
void Chk_gm02_Rule(R& r) { Call_Click(r.pages.controls().Chk_gm02(0)); }
// The seismic window serves the direct input; a stored method that sets
// neither option still leaves the button in a defined state.
void Bt_Shindo_Rule(R& r) {
    auto& c = r.pages.controls();
    // Reads the option and not the stored code, so it has to come after the "seismic" step. A
    // stored method of 2, for instance, sets neither option and the button ends up disabled.
    c.Bt_Shindo().SetEnabled(c.Op_gm1(0).Value());
}
// The load runs this after the tip condition is in place and before the support grids are filled.
void Show_Support_Grid(R& r) { Show_GridofKuiSeko(r.pages); }

// All six support grids, the hidden ones too.
void Fill_Support(R& r) {
    // The grid functions are named from the grid's side: Set_ writes project values into the grid,
    // Get_ brings the grid's values back into the project. Indexes 0 to 5 must match the grids
    // that Store_Support reads.
    for (int k = 0; k < 6; ++k) Set_GridofKuiSeko_Data(r.pages, k);
}
void Store_Support(R& r) {
    // The loop covers the same six grids as Fill_Support. A grid handled in only one of the two
    // would either lose its edits or write back cells that were never loaded.
    for (int k = 0; k < 6; ++k) Get_GridofKuiSeko_Data(r.pages, k);
}
// The 1 is the index of the grid in the "heads" binding, {"GridofKuiSun", 1}; it has to be the
// same there, here and in Store_Heads.
void Fill_Heads(R& r) { Set_GridofKuiSun_Data(r.pages, 1); }
void Store_Heads(R& r) { Get_GridofKuiSun_Data(r.pages, 1); }

// N1, N2, α, η, tip-resistance N, a, final-blow N, the two cement-milk N, qu.
constexpr Pile_Value kSupportValues[] = {
    [](const Pile_Record& p) { return p.support.driven[0]; },
    [](const Pile_Record& p) { return p.support.driven[1]; },
    [](const Pile_Record& p) { return p.support.driven[2]; },
    [](const Pile_Record& p) { return p.support.embedded[0]; },
    [](const Pile_Record& p) { return p.support.embedded[1]; },
    [](const Pile_Record& p) { return p.support.inner[0]; },
    [](const Pile_Record& p) { return p.support.inner[1]; },
    [](const Pile_Record& p) { return p.support.inner[2]; },
    [](const Pile_Record& p) { return p.support.inner[3]; },
    [](const Pile_Record& p) { return p.support.inner[4]; },
};

// Gives a null pointer instead of reading past a row or the array. A negative index is covered
// too, since the cast to size_t turns it into a huge number that fails the size test. The result
// points into the array itself, so it must not be kept across a resize.
const Pile_Record* Record_Of(const Pile_Array& piles, int i, int j) {
    if (static_cast<std::size_t>(i) >= piles.size()) return nullptr;
    const auto& row = piles[static_cast<std::size_t>(i)];
    return static_cast<std::size_t>(j) < row.size() ? &row[static_cast<std::size_t>(j)] : nullptr;
}

// The pile-head values the grid stores: the edge distances of the
// calculation direction only, the pair its rows 6 and 7 show.
bool Heads_Differ(const Pile_Dimension& a, const Pile_Dimension& b, int calcDir) {
    // A direction of 1 takes the parallel distances and any other value the perpendicular ones.
    // Both sides must use the same choice, or one pile's two pairs would be compared with each
    // other. This dependence on the direction is why the heads have a walk of their own, while the
    // support values get by with a plain list of getters that see nothing but the pile.
    const auto& edge_a = calcDir == 1 ? a.edge_parallel : a.edge_perpendicular;
    const auto& edge_b = calcDir == 1 ? b.edge_parallel : b.edge_perpendicular;
    // One differing field is enough, and the comparison is exact, without a tolerance.
    return a.embedment != b.embedment || a.push_effective_thickness != b.push_effective_thickness ||
           a.pull_effective_thickness != b.pull_effective_thickness ||
           a.push_reinforcement != b.push_reinforcement || a.pull_reinforcement != b.pull_reinforcement ||
           edge_a != edge_b;
}

// Every pile of every pile row, while both counts equal the snapshot's.
bool Heads_Walk(R& r) {
    const auto& count = r.data.geometry.Pile_Line_Cnt;
    const auto& snap = r.session.snapshot;
    // With other counts the piles can't be matched one to one, so the walk reports no difference
    // in the heads. This result says nothing about the counts themselves.
    if (count[0] != snap.pile_counts[0] || count[1] != snap.pile_counts[1]) return false;
    // Piles are numbered from 1, so the arrays need one more entry than the count in both
    // dimensions. Counts of 2 and 3 visit rows 1 to 2 and piles 1 to 3, six records in all.
    for (int i = 1; i <= count[0]; ++i)
        for (int j = 1; j <= count[1]; ++j) {
            const Pile_Record* live = Record_Of(r.data.piles, i, j);
            const Pile_Record* kept = Record_Of(snap.piles, i, j);
            // A record missing on either side counts as a difference, and the test also guards the
            // dereference below.
            if (!live || !kept) return true;
            if (Heads_Differ(live->dims, kept->dims, r.data.basic.calc_direction)) return true;
        }
    // Also the result when either count is zero and matches the snapshot, as the loops then visit
    // no pile.
    return false;
}

// Option groups. A code no member stands for: "水平ローラー" for the pile
// tip; the seismic method, the pile weights and the rounding rule set
// neither option and the store keeps the code.
constexpr Option_Member kTip[] = {{0, 0}, {1, 1}, {16, 2}};
// Each member pairs an option's index in its control array with the code that is stored: Op_gm3(8)
// stands for 0 and Op_gm3(9) for 1. Many groups share the array Op_gm3, so an index may belong to
// one group only.
constexpr Option_Member kSelfWeight[] = {{8, 0}, {9, 1}};
constexpr Option_Member kFixedPoint[] = {{17, 0}, {18, 1}};
constexpr Option_Member kIncline[] = {{19, 0}, {20, 1}};
constexpr Option_Member kFrameModel[] = {{21, 0}, {22, 1}};
constexpr Option_Member kStress[] = {{10, 0}, {11, 1}};
// The indexes run backwards here: option 5 stores 0 and option 4 stores 1. Sorting the members by
// index would not change the codes, but it would change m[1], the option that Pair falls back to.
constexpr Option_Member kBuckling[] = {{5, 0}, {4, 1}};
constexpr Option_Member kRange[] = {{23, 0}, {24, 1}};
constexpr Option_Member kEmbed[] = {{14, 0}, {15, 1}};
// The same numbers as kRename, but on another control array and with another codec: an unknown
// seismic code sets no option, while an unknown rename code sets the second.
constexpr Option_Member kSeismic[] = {{0, 0}, {1, 1}};
// Push and pull share the array Op_gm4, push with options 3 and 4 and pull with 5 and 6; each has
// its own stored code.
constexpr Option_Member kPushWeight[] = {{3, 0}, {4, 1}};
constexpr Option_Member kPullWeight[] = {{5, 0}, {6, 1}};
// Reversed like kBuckling: option 3 stores 0 and option 2 stores 1.
constexpr Option_Member kHeadCut[] = {{3, 0}, {2, 1}};
constexpr Option_Member kRename[] = {{0, 0}, {1, 1}};
constexpr Option_Member kRounding[] = {{7, 0}, {8, 1}};

// A pair whose second option loads every other code; with neither set the
// store gives `none` (nullopt: keeps the code) and the compare expects 1.
constexpr Option_Codec Pair(std::span<const Option_Member> m, std::optional<int> none) {
    // The fields are the members, the option to set for an unknown code, the code to store when no
    // option is set, and the code the compare then expects. With kFrameModel, a stored 5 sets
    // Op_gm3(22), and saving with that option set writes 1. The span needs at least two members
    // because m[1] is read.
    return {m, m[1].index, none, 1};
}
// A pair that loads no option for a code it has none for.
constexpr Option_Codec Strict_Pair(std::span<const Option_Member> m) { return {m, std::nullopt, std::nullopt, 1}; }

// Returns a reference into the project, as do the accessors built on it. Their "-> auto&" is
// needed: with a plain auto the lambda would return a copy, and the store could not write through
// it.
Pile_Conditions& Pc(R& r) { return r.data.pile_conditions; }
Design_Factors& Df(R& r) { return r.data.factors; }

// Maps a running number to a load-factor pair and side: I / 2 is the pair and I % 2 the side, 0
// for left and 1 for right. The table uses the text box index less 16, so Txt_gm03(25) takes I =
// 9, which is pair 4, right. Valid numbers are 0 to 17 for the nine pairs.
template <int I>
double& Load_Factor(R& r) {
    return r.data.factors.load_factors[I / 2][I % 2];
}

// Each entry ties a name to a control, to the project value behind it and to the way the two are
// converted. The three step lists below find an entry by that name, so the order here doesn't set
// the order of loading or storing, and a renamed entry has to be renamed in all three. Txt_gm03 is
// one array for unrelated values: 8 to 11 are structure factors, 12 to 15 member factors, 16 to 33
// load factors, and the rest single values. The box index alone decides where a typed number goes.
constexpr Binding kBindings[] = {
    // 計算条件
    Option("tip", "Op_gm3", {kTip, 16, 2, 2}, [](R& r) -> auto& { return Pc(r).tip_condition; }),
    Option("self_weight", "Op_gm3", Pair(kSelfWeight, std::nullopt),
           [](R& r) -> auto& { return Pc(r).self_weight_considered; }),
    Option("fixed_point", "Op_gm3", Pair(kFixedPoint, 1), [](R& r) -> auto& { return Pc(r).virtual_fixed_point; }),
    Option("incline", "Op_gm3", Pair(kIncline, 1), [](R& r) -> auto& { return Pc(r).batter_correction; }),
    Option("frame_model", "Op_gm3", Pair(kFrameModel, 1),
           [](R& r) -> auto& { return r.data.superstructure.frame_model; }),
    Check("width_used", {"Chk_gm10"}, [](R& r) -> auto& { return r.data.geometry.loading_width_input; }),
    Limited(Number("width", {"Txt_gm03", 35}, [](R& r) -> auto& { return r.data.geometry.loading_width; }, "#0.000"),
            Input::Loading_Width)
        .Hinted(shell::kConditionBoxes),
    Check("pile_counts", {"Chk_gm07"}, [](R& r) -> auto& { return r.data.superstructure.position_pile_change; }),
    Option("stress", "Op_gm3", Pair(kStress, std::nullopt), [](R& r) -> auto& { return Pc(r).stress_check_method; }),
    Option("buckling", "Op_gm3", Pair(kBuckling, std::nullopt), [](R& r) -> auto& { return Pc(r).buckling_method; }),
    Check("worst_corrosion", {"Chk_gm04"}, [](R& r) -> auto& { return Pc(r).worst_corrosion_check; }),
    Option("embed", "Op_gm3", Pair(kEmbed, 1), [](R& r) -> auto& { return Pc(r).embedment_check; }),
    Limited(Number("embed_x", {"Txt_gm2", 17}, [](R& r) -> auto& { return Pc(r).embedment_X; }, "#0.00"),
            Input::Embedment_X)
        .Hinted(shell::kPileBoxes),
    Option("seismic", "Op_gm1", Strict_Pair(kSeismic), [](R& r) -> auto& { return r.data.seismic.seismic_method; }),
    Limited(Number("design_coef", {"Txt_gm03", 2},
                   [](R& r) -> auto& { return r.data.seismic.coefficients[0]; }, "#0.000"),
            Input::Design_Seismic)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("region_coef", {"Txt_gm03", 5},
                   [](R& r) -> auto& { return r.data.seismic.coefficients[1]; }, "#0.000"),
            Input::Regional_Seismic)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("ground_coef", {"Txt_gm03", 36},
                   [](R& r) -> auto& { return r.data.seismic.coefficients[2]; }, "#0.000"),
            Input::Ground_Factor)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("importance", {"Txt_gm03", 37},
                   [](R& r) -> auto& { return r.data.seismic.coefficients[3]; }, "#0.000"),
            Input::Importance_Factor)
        .Hinted(shell::kConditionBoxes),
    Option("range", "Op_gm3", Pair(kRange, 1), [](R& r) -> auto& { return Pc(r).per_section_range; }),
    // 支持力
    Option("push_weight", "Op_gm4", Strict_Pair(kPushWeight),
           [](R& r) -> auto& { return r.data.driving.pile_weight[0]; }),
    Option("pull_weight", "Op_gm4", Strict_Pair(kPullWeight),
           [](R& r) -> auto& { return r.data.driving.pile_weight[1]; }),
    Snapshot("support", {"GridofKuiSeko", 0}, {"Set_GridofKuiSeko_Data", Fill_Support},
             {"Get_GridofKuiSeko_Data", Store_Support}, Pile_Walk{Pile_Scope::Piles, kSupportValues}),
    // 杭頭部の検討１
    Limited(Number("gamma_i0", {"Txt_gm03", 8}, [](R& r) -> auto& { return Df(r).structure_factors[0]; }, "0.00"),
            Input::Structure_Factor_Normal)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_i1", {"Txt_gm03", 9}, [](R& r) -> auto& { return Df(r).structure_factors[1]; }, "0.00"),
            Input::Structure_Factor_Seismic)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_i2", {"Txt_gm03", 10}, [](R& r) -> auto& { return Df(r).structure_factors[2]; }, "0.00"),
            Input::Structure_Factor_Traction)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_i3", {"Txt_gm03", 11}, [](R& r) -> auto& { return Df(r).structure_factors[3]; }, "0.00"),
            Input::Structure_Factor_Berthing)
        .Hinted(shell::kConditionBoxes),
    // Load-factor pairs 0 to 8, first value left, second right.
    Limited(Number("gamma_f16", {"Txt_gm03", 16}, Load_Factor<0>, "0.00"), Input::Dead_Load_Factor_Left)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_f17", {"Txt_gm03", 17}, Load_Factor<1>, "0.00"), Input::Dead_Load_Factor_Right)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_f18", {"Txt_gm03", 18}, Load_Factor<2>, "0.00"), Input::Surcharge_Factor_Left)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_f19", {"Txt_gm03", 19}, Load_Factor<3>, "0.00"), Input::Surcharge_Factor_Right)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_f20", {"Txt_gm03", 20}, Load_Factor<4>, "0.00"),
            Input::Seismic_Surcharge_Factor_Left)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_f21", {"Txt_gm03", 21}, Load_Factor<5>, "0.00"),
            Input::Seismic_Surcharge_Factor_Right)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_f22", {"Txt_gm03", 22}, Load_Factor<6>, "0.00"), Input::Seismic_Force_Factor_Left)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_f23", {"Txt_gm03", 23}, Load_Factor<7>, "0.00"), Input::Seismic_Force_Factor_Right)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_f24", {"Txt_gm03", 24}, Load_Factor<8>, "0.00"),
            Input::Crane_Factor_Left)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_f25", {"Txt_gm03", 25}, Load_Factor<9>, "0.00"),
            Input::Crane_Factor_Right)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_f26", {"Txt_gm03", 26}, Load_Factor<10>, "0.00"),
            Input::Seismic_Crane_Factor_Left)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_f27", {"Txt_gm03", 27}, Load_Factor<11>, "0.00"),
            Input::Seismic_Crane_Factor_Right)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_f28", {"Txt_gm03", 28}, Load_Factor<12>, "0.00"),
            Input::Berthing_Factor_Left)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_f29", {"Txt_gm03", 29}, Load_Factor<13>, "0.00"),
            Input::Berthing_Factor_Right)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_f30", {"Txt_gm03", 30}, Load_Factor<14>, "0.00"), Input::Uplift_Load_Factor_Left)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_f31", {"Txt_gm03", 31}, Load_Factor<15>, "0.00"), Input::Uplift_Load_Factor_Right)
        .Hinted(shell::kConditionBoxes),
    Typed_On_Leave(Limited(Number("gamma_f32", {"Txt_gm03", 32}, Load_Factor<16>, "0.00"),
                           Input::Storm_Factor_Left))
        .Hinted(shell::kConditionBoxes),
    Typed_On_Leave(Limited(Number("gamma_f33", {"Txt_gm03", 33}, Load_Factor<17>, "0.00"),
                           Input::Storm_Factor_Right))
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_m", {"Txt_gm03", 3}, [](R& r) -> auto& { return Df(r).material_factor; }, "0.00"),
            Input::Material_Factor)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_b0", {"Txt_gm03", 12}, [](R& r) -> auto& { return Df(r).member_factors[0]; }, "0.00"),
            Input::Member_Factor_Punching)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_b1", {"Txt_gm03", 13}, [](R& r) -> auto& { return Df(r).member_factors[1]; }, "0.00"),
            Input::Member_Factor_Axial)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_b2", {"Txt_gm03", 14}, [](R& r) -> auto& { return Df(r).member_factors[2]; }, "0.00"),
            Input::Member_Factor_Moment)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("gamma_b3", {"Txt_gm03", 15}, [](R& r) -> auto& { return Df(r).member_factors[3]; }, "0.00"),
            Input::Member_Factor_Horizontal)
        .Hinted(shell::kConditionBoxes),
    Check("check0", {"Chk_gm02", 0}, [](R& r) -> auto& { return Df(r).head_checks[0]; }),
    Check("check1", {"Chk_gm02", 1}, [](R& r) -> auto& { return Df(r).head_checks[1]; }),
    Check("check2", {"Chk_gm02", 2}, [](R& r) -> auto& { return Df(r).head_checks[2]; }),
    Check("check3", {"Chk_gm02", 3}, [](R& r) -> auto& { return Df(r).head_checks[3]; }),
    Check("one_direction", {"Chk_gm06"}, [](R& r) -> auto& { return Df(r).one_direction_study; }),
    // A stored direction other than 0 and 1 shows no entry and is kept.
    List("direction", {"Cmb_gm02"}, [](R& r) -> auto& { return Df(r).studied_direction; }),
    // 杭頭部の検討２
    Option("head_cut", "Op_gm3", Pair(kHeadCut, std::nullopt), [](R& r) -> auto& { return Pc(r).head_cut; }),
    Snapshot("heads", {"GridofKuiSun", 1}, {"Set_GridofKuiSun_Data", Fill_Heads},
             {"Get_GridofKuiSun_Data", Store_Heads}, Heads_Walk),
    // その他
    Option("rename", "Op_gm001", Pair(kRename, 1), [](R& r) -> auto& { return r.data.report_names.rename; }),
    Text("name0", {"Txt_gm001", 0}, [](R& r) -> auto& { return r.data.report_names.names[0]; },
         "「常時」の帳票での名称"),
    Text("name1", {"Txt_gm001", 1}, [](R& r) -> auto& { return r.data.report_names.names[1]; },
         "「レベル1地震動」の帳票での名称"),
    Text("name2", {"Txt_gm001", 2}, [](R& r) -> auto& { return r.data.report_names.names[2]; },
         "「クレーン設置時」の帳票での名称"),
    Text("name3", {"Txt_gm001", 3}, [](R& r) -> auto& { return r.data.report_names.names[3]; },
         "「クレーン設置時（レベル1地震動）」の帳票での名称"),
    Text("name4", {"Txt_gm001", 4}, [](R& r) -> auto& { return r.data.report_names.names[4]; },
         "「牽引時」の帳票での名称"),
    Text("name5", {"Txt_gm001", 5}, [](R& r) -> auto& { return r.data.report_names.names[5]; },
         "「接岸時」の帳票での名称"),
    Text("name6", {"Txt_gm001", 6}, [](R& r) -> auto& { return r.data.report_names.names[6]; },
         "「暴風時」の帳票での名称"),
    Option("rounding", "Op_gm0", Strict_Pair(kRounding), [](R& r) -> auto& { return r.data.basic.rounding_method; }),
};

// The order matters around the custom steps: each rule runs after the fields it depends on.
// Chk_gm10_Rule follows the width and its check, Bt_Shindo_Rule follows the seismic method, and
// Chk_gm02_Rule waits until the four checks and the pile-head grid are in. Moving a rule ahead of
// its fields would set the controls by the values of the project shown before. The rules run on
// each load, so a control gets its state even when the loaded value equals the one already on
// screen.
constexpr Step kLoad[] = {
    Bound("tip"), Bound("self_weight"), Bound("fixed_point"), Bound("incline"),
    Bound("width_used"), Bound("width"), Custom({"Chk_gm10_Click", Chk_gm10_Rule}),
    Bound("frame_model"),
    Bound("pile_counts"), Custom({"Chk_gm07_Click", Chk_gm07_Rule}),
    Bound("stress"), Bound("buckling"),
    Bound("worst_corrosion"), Custom({"Chk_gm04 rule", Chk_gm04_Rule}),
    Bound("embed"), Bound("embed_x"),
    Bound("seismic"), Bound("design_coef"), Bound("region_coef"), Bound("ground_coef"), Bound("importance"),
    Custom({"Bt_Shindo rule", Bt_Shindo_Rule}),
    Bound("range"),
    Custom({"Show_GridofKuiSeko", Show_Support_Grid}),
    Bound("push_weight"), Bound("pull_weight"),
    Bound("support"),
    Bound("gamma_i0"), Bound("gamma_i1"), Bound("gamma_i2"), Bound("gamma_i3"), Bound("gamma_f16"),
    Bound("gamma_f17"), Bound("gamma_f18"), Bound("gamma_f19"), Bound("gamma_f20"), Bound("gamma_f21"),
    Bound("gamma_f22"), Bound("gamma_f23"), Bound("gamma_f24"), Bound("gamma_f25"), Bound("gamma_f26"),
    Bound("gamma_f27"), Bound("gamma_f28"), Bound("gamma_f29"), Bound("gamma_f30"), Bound("gamma_f31"),
    Bound("gamma_f32"), Bound("gamma_f33"), Bound("gamma_m"), Bound("gamma_b0"), Bound("gamma_b1"), Bound("gamma_b2"),
    Bound("gamma_b3"),
    Bound("check0"), Bound("check1"), Bound("check2"), Bound("check3"), Bound("one_direction"), Bound("direction"),
    Bound("head_cut"),
    Bound("heads"),
    Custom({"Chk_gm02_Click", Chk_gm02_Rule}),
    Bound("rename"), Bound("name0"), Bound("name1"), Bound("name2"), Bound("name3"), Bound("name4"), Bound("name5"),
    Bound("name6"),
    Bound("rounding"),
};

// Names each binding once, like the other two lists, but has no custom steps, since enabling
// controls has no part in a comparison. The sequence is its own: frame_model comes before the
// loading width, worst_corrosion before buckling, and the member factors before the load factors.
// A field left out here could be edited without the page counting as changed.
constexpr Step kCompare[] = {
    Bound("tip"), Bound("self_weight"), Bound("fixed_point"), Bound("incline"), Bound("frame_model"),
    Bound("width_used"), Bound("width"), Bound("pile_counts"), Bound("stress"), Bound("worst_corrosion"),
    Bound("buckling"), Bound("range"), Bound("embed"), Bound("embed_x"), Bound("seismic"), Bound("design_coef"),
    Bound("region_coef"), Bound("ground_coef"), Bound("importance"),
    Bound("push_weight"), Bound("pull_weight"),
    Bound("support"),
    Bound("gamma_i0"), Bound("gamma_i1"), Bound("gamma_i2"), Bound("gamma_i3"), Bound("gamma_b0"), Bound("gamma_b1"),
    Bound("gamma_b2"), Bound("gamma_b3"), Bound("gamma_f16"), Bound("gamma_f17"), Bound("gamma_f18"),
    Bound("gamma_f19"), Bound("gamma_f20"), Bound("gamma_f21"), Bound("gamma_f22"), Bound("gamma_f23"),
    Bound("gamma_f24"), Bound("gamma_f25"), Bound("gamma_f26"), Bound("gamma_f27"), Bound("gamma_f28"),
    Bound("gamma_f29"), Bound("gamma_f30"), Bound("gamma_f31"), Bound("gamma_f32"), Bound("gamma_f33"),
    Bound("gamma_m"),
    Bound("check0"), Bound("check1"), Bound("check2"), Bound("check3"), Bound("one_direction"), Bound("direction"),
    Bound("head_cut"),
    Bound("heads"),
    Bound("rename"), Bound("name0"), Bound("name1"), Bound("name2"), Bound("name3"), Bound("name4"), Bound("name5"),
    Bound("name6"), Bound("rounding"),
};

// The bound steps stand in the same sequence as in kLoad, without the rules. A new field needs an
// entry in kBindings and a step in all three lists; without one here, its edits would show on the
// page but never reach the project.
constexpr Step kStore[] = {
    Bound("tip"), Bound("self_weight"), Bound("fixed_point"), Bound("incline"), Bound("width_used"),
    Bound("width"), Bound("frame_model"), Bound("pile_counts"), Bound("stress"), Bound("buckling"),
    Bound("worst_corrosion"), Bound("embed"), Bound("embed_x"), Bound("seismic"), Bound("design_coef"),
    Bound("region_coef"), Bound("ground_coef"), Bound("importance"), Bound("range"),
    Bound("push_weight"), Bound("pull_weight"),
    Bound("support"),
    Bound("gamma_i0"), Bound("gamma_i1"), Bound("gamma_i2"), Bound("gamma_i3"), Bound("gamma_f16"),
    Bound("gamma_f17"), Bound("gamma_f18"), Bound("gamma_f19"), Bound("gamma_f20"), Bound("gamma_f21"),
    Bound("gamma_f22"), Bound("gamma_f23"), Bound("gamma_f24"), Bound("gamma_f25"), Bound("gamma_f26"),
    Bound("gamma_f27"), Bound("gamma_f28"), Bound("gamma_f29"), Bound("gamma_f30"), Bound("gamma_f31"),
    Bound("gamma_f32"), Bound("gamma_f33"), Bound("gamma_m"), Bound("gamma_b0"), Bound("gamma_b1"), Bound("gamma_b2"),
    Bound("gamma_b3"),
    Bound("check0"), Bound("check1"), Bound("check2"), Bound("check3"), Bound("one_direction"), Bound("direction"),
    Bound("head_cut"),
    Bound("heads"),
    Bound("rename"), Bound("name0"), Bound("name1"), Bound("name2"), Bound("name3"), Bound("name4"), Bound("name5"),
    Bound("name6"), Bound("rounding"),
};

}  // namespace

const Page_Table& Page8_Binding() {
    // The table is made on the first call and lives until the program ends, so callers may keep
    // the reference. The three step lists have the same element type, so swapping two of them
    // would still compile; the order is load, compare, store.
    static const Page_Table table{kBindings, kLoad, kCompare, kStore};
    return table;
}

}  // namespace harlune::pages
