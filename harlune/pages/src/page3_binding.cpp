// Page 3 "上部工": its binding table. The block sub-tab and the two moduli
// are bound for both pier types, the rest for a PC pier only. The page's
// compare reads its controls against the live data; the girder-length grid
// is compared by its entered columns.
#include <algorithm>

#include "harlune/shell/text_rules.hpp"
#include "project/catalogs.hpp"
#include "page3_grids.hpp"
#include "page_bindings.hpp"

namespace harlune::pages {

namespace {

using R = Page_Run;

// Study_Dir picks the record on each call: 1 takes element 1, any other value takes element 2. The
// bindings hold functions, not references, so one table entry follows the direction of the current
// run. Load_Width uses the same rule.
Range_Record& Self_Weight(R& r) { return r.data.superstructure.slab.self_weight[r.state.Study_Dir == 1 ? 1 : 2]; }
Range_Record& Load_Width(R& r) { return r.data.superstructure.slab.load_width[r.state.Study_Dir == 1 ? 1 : 2]; }

// Kind 0 is the self-weight pair and any other kind the loading-width pair. Block_Grid must split
// the kinds the same way, or one table would be shown in the other's grid.
Range_Record& Block_Table(R& r, int kind) { return kind == 0 ? Self_Weight(r) : Load_Width(r); }
forms::FlexGrid& Block_Grid(R& r, int kind) {
    return kind == 0 ? r.pages.controls().GridofJijyu() : r.pages.controls().GridofSaika();
}

// Kind is a template argument so that each grid gets a plain function taking only the run, which
// is the form a constexpr binding entry can hold.
template <int Kind>
void Fill_Block(R& r) {
    Set_GridofBlock_Data(r.pages, Block_Grid(r, Kind), Block_Table(r, Kind), Kind);
}
template <int Kind>
void Store_Block(R& r) {
    // The size comes from Block_Size and not from the table's own count, which still describes the
    // block as it was before this store.
    Get_GridofBlock_Data(Block_Grid(r, Kind), Block_Table(r, Kind), Block_Size(r.pages, r.data));
}
template <int Kind>
int Block_Count(R& r) {
    return Block_Table(r, Kind).count;
}
// Rows count from 0 here. Column 1 reads X and any other column W, in step with kBlockColumns,
// which asks for 1 and 2 only.
template <int Kind>
double Block_Value(R& r, int row, int col) {
    const auto& t = Block_Table(r, Kind);
    // The row limit given to the binding is the table's count, which is kept apart from the
    // vector. With a count of 5 and three X values, rows 3 and 4 read as 0 instead of running past
    // the end.
    if (row < 0 || row >= static_cast<int>(t.X.size())) return 0;
    return col == 1 ? t.X[static_cast<std::size_t>(row)] : t.W[static_cast<std::size_t>(row)];
}
constexpr int kBlockColumns[] = {1, 2};

void Fill_Depths(R& r) { Set_GridofGLength_Data(r.pages); }
void Store_Depths(R& r) { Get_GridofGLength_Data(r.pages, r.main); }
int Beam_Count(R& r) { return r.data.superstructure.beams.beam_count; }
// The column argument has no name because the grid has a single entered column; the depth is
// element 0 of the beam's line. A beam counted in beam_count but without a line yet reads as 0.
double Beam_Depth(R& r, int row, int) {
    const auto& lines = r.data.superstructure.beams.lines;
    return row < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(row)][0] : 0;
}
constexpr int kDepthColumns[] = {1};

// Runs the handler of the switch box itself, so loading the page and clicking the box follow the
// same path.
void Show_Block_Grid(R& r) { Chk_gm0200_Click(r.pages); }

// Whatever the grid shows now belongs to an earlier visit.
void Forget_Girder_Layout(R& r) { r.state.HoroLen_Laid = false; }

// The girder lengths are laid out only when the beam section f, g is known.
void Lay_Out_Girder_Lengths(R& r) {
    // Reads the boxes and not the data, so beam_f and beam_g must already have been filled; kLoad
    // binds both ahead of this step.
    auto& boxes = r.main.Txt_gm11;
    auto value = [&](int i) { return boxes.Exists(i) ? shell::TextValue(boxes(i).Text()) : 0.0; };
    // Both values must be above 0: f = 0.8 with g = 0 returns here. Sub-tab 3 is then left as it
    // was and no layout is made during this load.
    if (!(value(11) > 0 && value(12) > 0)) return;
    // Sub-tab 3 is switched here and not in Enable_Sub_Tabs, because it depends on f and g as well
    // as on the pier type.
    r.main.Tab_gm(2).SetTabEnabled(3, Pc_Option(r.main));
    Layout_GridofHoroLen(r.pages, r.main, Beam_Option_Dir(r.pages.controls()));
    Redraw_Horo_Length(r.pages, 1, 0);
}

void Store_Girder_Lengths(R& r) { Get_GridofHoroLen_Data(r.pages, r.main); }
// The chosen girder's width, by which the table judges the girders per span.
void Store_Girder_Section(R& r) { Take_Girder_Section(r.data.superstructure, r.main.session().catalogs.horo); }

// Asks the option on the screen. Loading and storing both stop by this test, so the girder and
// curb fields are handled only while PC is the pier type shown.
bool Pc_Shown(R& r) { return Pc_Option(r.main); }
// Asks the pier type in the data, where 0 is PC. The compare stops by this test, since for another
// stored type the records behind the later bindings are not the ones in use.
bool Pc_Stored(R& r) { return r.data.basic.pier_type == 0; }

// Sub-tabs 1, 2 and 4 for a PC pier; the block sub-tab for an RC pier or
// with a connecting slab.
void Enable_Sub_Tabs(R& r) {
    const bool pc = Pc_Option(r.main);
    auto& tab = r.main.Tab_gm(2);
    for (int t : {1, 2, 4}) tab.SetTabEnabled(t, pc);
    // The pier type comes from the screen but the slab width from the data. A PC pier with slab
    // width 0 loses the block sub-tab; with 0.5 it keeps it.
    tab.SetTabEnabled(0, !pc || r.data.geometry.slab_width != 0);
}

// The connecting-slab frame, its labels and boxes are offered only with a slab.
void Enable_Slab_Frame(R& r) {
    const bool slab = r.data.geometry.slab_width != 0;
    auto& c = r.pages.controls();
    r.main.Frm_gm2(1).SetEnabled(slab);
    // These numbers are the labels that kBlock places in the 連接版諸元 frame, hidden ones included. A
    // label added to that frame has to be added here too, or it will stay enabled without a slab.
    for (int i : {19, 21, 22, 23, 24, 26, 27, 28, 29, 30, 31, 32, 33, 52})
        if (c.Lbl_gm1.Exists(i)) c.Lbl_gm1(i).SetEnabled(slab);
    // Boxes 1 to 5 are the five slab values bound as slab_thickness to slab_slope. They are
    // indexed without an Exists test, so the controls must have been created before this step
    // runs.
    for (int i = 1; i <= 5; ++i) r.main.Txt_gm11(i).SetEnabled(slab);
}

// The pavement thickness decides the curb shapes and the girder sub-tab.
void Leave_Curb_Pavement(R& r) { r.main.Txt_gm11_Apply(22); }

// The entered girder lengths against the records, while the grid shows them.
void Compare_Girder_Lengths(R& r) {
    // Without a layout in this visit the grid may hold nothing or an earlier visit's figures, and
    // comparing those would mark a change the user never made.
    if (!r.state.HoroLen_Laid) return;
    const auto& s = r.data.superstructure;
    const auto& g = r.pages.controls().GridofHoroLen();
    // Grid row 0 is the heading and record 0 is skipped, hence the two subtractions. With 6 grid
    // rows, a girder_count of 4 and 4 records the limit is min(5, 4, 3) = 3. An empty record
    // vector gives -1 and the loop does not run.
    const int spans = std::min({g.Rows() - 1, static_cast<int>(s.girder_count), static_cast<int>(s.girders.size()) - 1});
    for (int i = 1; i <= spans; ++i) {
        const auto& rec = s.girders[static_cast<std::size_t>(i)];
        // The order must follow grid columns 4 to 9: column 4 meets L1 at index 0, column 7 meets
        // P2 at index 3 and column 9 meets Q2 at index 5.
        const double stored[] = {rec.L1, rec.L2, rec.P1, rec.P2, rec.Q1, rec.Q2};
        for (int col = 4; col <= 9; ++col)
            if (shell::TextValue(g.TextMatrix(i, col)) != stored[col - 4]) r.Mark();
    }
}

// This and the next four accessors return auto& so that a binding reaches the live record. With
// plain auto the caller would get a copy, and a stored value would be lost with it.
auto& Slab(R& r) { return r.data.superstructure.slab; }
auto& Deck(R& r) { return r.data.superstructure.connecting_slab; }
auto& Beams(R& r) { return r.data.superstructure.beams; }
auto& Super(R& r) { return r.data.superstructure; }
auto& Curbs(R& r) { return r.data.superstructure.curbs; }

// The index is a template argument so that each box has a function of its own for the table: 0 to
// 6 are a to g, 7 and 8 the two boxes beyond them.
template <int I>
double& Beam_Dim(R& r) {
    return Beams(r).dims[I];
}

// Each pair joins an option button's index to the value kept in the data. Here the two agree, but
// the later groups on the same Op_gm21 array start at a higher index: in kJoint button 4 stands
// for 1, and in kLengthBasis button 6 does.
constexpr Option_Member kSectionMethod[] = {{0, 0}, {1, 1}, {2, 2}};
constexpr Option_Member kJoint[] = {{3, 0}, {4, 1}};
constexpr Option_Member kLengthBasis[] = {{5, 0}, {6, 1}};
constexpr Option_Member kSeaCurb[] = {{0, 0}, {1, 1}};
// The land curb uses buttons 2 and 3 of the array whose 0 and 1 serve the sea curb, yet both store
// 0 or 1, so the two sides' patterns can be read alike.
constexpr Option_Member kLandCurb[] = {{2, 0}, {3, 1}};

// Each entry joins a name, a control and a field; the name is what the Bound steps below refer to.
// The order here follows the sub-tabs and does not set the order of work, which the three step
// lists do. Every entry is named in all three lists, so a new one has to be added to each, on the
// proper side of the pier-type stop.
constexpr Binding kBindings[] = {
    // ブロック
    Grid("self_weight", {"GridofJijyu"}, {Block_Count<0>, Block_Value<0>, kBlockColumns, Grid_Rows::Filled},
         {"Set_GridofBlock_Data", Fill_Block<0>}, {"Get_GridofBlock_Data", Store_Block<0>}),
    Grid("load_width", {"GridofSaika"}, {Block_Count<1>, Block_Value<1>, kBlockColumns, Grid_Rows::Filled},
         {"Set_GridofBlock_Data", Fill_Block<1>}, {"Get_GridofBlock_Data", Store_Block<1>}),
    Check("free_load_width", {"Chk_gm0201"}, [](R& r) -> auto& { return Slab(r).free_load_width; }),
    Limited(Number("pavement", {"Txt_gm11", 24}, [](R& r) -> auto& { return Slab(r).pavement_thickness; }, "#0.000"),
            Input::Pavement_Thickness),
    Limited(Number("deck_slope", {"Txt_gm11", 0}, [](R& r) -> auto& { return Slab(r).deck_slope; }, "#0.000"),
            Input::Deck_Slope),
    Limited(Number("slab_thickness", {"Txt_gm11", 1}, [](R& r) -> auto& { return Deck(r).thickness; }, "#0.000"),
            Input::Slab_Thickness),
    Limited(Number("slab_weight", {"Txt_gm11", 2}, [](R& r) -> auto& { return Deck(r).self_weight; }, "#0.000"),
            Input::Slab_Unit_Weight),
    Limited(Number("slab_pavement", {"Txt_gm11", 3},
                   [](R& r) -> auto& { return Deck(r).pavement_thickness; }, "#0.000"),
            Input::Slab_Pavement),
    Limited(Number("slab_pavement_weight", {"Txt_gm11", 4},
                   [](R& r) -> auto& { return Deck(r).pavement_self_weight; }, "#0.000"),
            Input::Slab_Pavement_Weight),
    Limited(Number("slab_slope", {"Txt_gm11", 5}, [](R& r) -> auto& { return Deck(r).slope; }, "#0.0"),
            Input::Slab_Slope),
    Limited(Number("girder_modulus", {"Txt_gm11", 23}, [](R& r) -> auto& { return Super(r).girder_modulus; }, "#0.000"),
            Input::Girder_Modulus),
    Limited(Number("concrete_modulus", {"Txt_gm11", 25},
                   [](R& r) -> auto& { return Super(r).girder_concrete_modulus; }, "#0.000"),
            Input::Girder_Concrete_Modulus),
    // 受梁: a to g, and 7 and 8 that no file carries.
    Limited(Number("beam_a", {"Txt_gm11", 6}, Beam_Dim<0>, "#0.000"), Input::Beam_A),
    Limited(Number("beam_b", {"Txt_gm11", 7}, Beam_Dim<1>, "#0.000"), Input::Beam_B),
    Limited(Number("beam_c", {"Txt_gm11", 8}, Beam_Dim<2>, "#0.000"), Input::Beam_C),
    Limited(Number("beam_d", {"Txt_gm11", 9}, Beam_Dim<3>, "#0.000"), Input::Beam_D),
    Limited(Number("beam_e", {"Txt_gm11", 10}, Beam_Dim<4>, "#0.000"), Input::Beam_E),
    Limited(Number("beam_f", {"Txt_gm11", 11}, Beam_Dim<5>, "#0.000"), Input::Beam_F),
    Limited(Number("beam_g", {"Txt_gm11", 12}, Beam_Dim<6>, "#0.000"), Input::Beam_G),
    Limited(Typed_On_Leave(Number("beam_7", {"Txt_gm11", 13}, Beam_Dim<7>, "#0.000")),
            Input::Beam_7),
    Limited(Typed_On_Leave(Number("beam_8", {"Txt_gm11", 14}, Beam_Dim<8>, "#0.000")),
            Input::Beam_8),
    Limited(Number("beam_weight", {"Txt_gm11", 15}, [](R& r) -> auto& { return Beams(r).unit_weight; }, "#0.000"),
            Input::Beam_Unit_Weight),
    Grid("beam_depths", {"GridofGLength"}, {Beam_Count, Beam_Depth, kDepthColumns, Grid_Rows::All},
         {"Set_GridofGLength_Data", Fill_Depths}, {"Get_GridofGLength_Data", Store_Depths}),
    Option("section_method", "Op_gm21", {kSectionMethod, 2, 2, 2},
           [](R& r) -> auto& { return Beams(r).section_method; }),
    Option("joint", "Op_gm21", {kJoint, 4, 1, 1}, [](R& r) -> auto& { return Beams(r).girder_joint; }),
    // ホロー桁(断面)
    List("girder_type", {"Cmb_gm21"}, [](R& r) -> auto& { return Super(r).girder_type; }),
    Limited(Whole("girders_per_span", {"Txt_gm11", 16}, [](R& r) -> auto& { return Super(r).girders_per_span; }, "#0"),
            Input::Girders_Per_Span),
    Limited(Number("girder_weight", {"Txt_gm11", 17},
                   [](R& r) -> auto& { return Super(r).girder_unit_weight; }, "#0.000"),
            Input::Girder_Unit_Weight),
    Limited(Number("concrete_weight", {"Txt_gm11", 18},
                   [](R& r) -> auto& { return Super(r).girder_concrete_unit_weight; }, "#0.000"),
            Input::Girder_Concrete_Unit_Weight),
    Limited(Number("joint_thickness", {"Txt_gm11", 27},
                   [](R& r) -> auto& { return Super(r).joint_extra_thickness; }, "#0.000"),
            Input::Joint_Extra_Thickness),
    // ホロー桁(桁長)
    Option("length_basis", "Op_gm21", {kLengthBasis, 6, 1, 1},
           [](R& r) -> auto& { return Super(r).girder_length_basis; }),
    // 橋面工
    Limited(Number("curb_weight", {"Txt_gm11", 19},
                   [](R& r) -> auto& { return Curbs(r).concrete_unit_weight; }, "#0.000"),
            Input::Curb_Concrete_Weight),
    Limited(Number("curb_pavement_weight", {"Txt_gm11", 26},
                   [](R& r) -> auto& { return Curbs(r).pavement_unit_weight; }, "#0.000"),
            Input::Curb_Pavement_Weight),
    Limited(Number("curb_pavement", {"Txt_gm11", 22},
                   [](R& r) -> auto& { return Curbs(r).pavement_thickness; }, "#0.000"),
            Input::Curb_Pavement),
    Limited(Number("sea_width", {"Txt_gm11", 20}, [](R& r) -> auto& { return Curbs(r).sides[0].width; }, "#0.000"),
            Input::Sea_Curb_Width),
    Option("sea_pattern", "Op_gm2", {kSeaCurb, 1, 1, 1}, [](R& r) -> auto& { return Curbs(r).sides[0].pattern; }),
    Limited(Number("land_width", {"Txt_gm11", 21}, [](R& r) -> auto& { return Curbs(r).sides[1].width; }, "#0.000"),
            Input::Land_Curb_Width),
    Option("land_pattern", "Op_gm2", {kLandCurb, 3, 1, 1}, [](R& r) -> auto& { return Curbs(r).sides[1].pattern; }),
};

// The order matters. The layout flag is cleared first, and both block grids are filled before the
// switch handler runs. beam_f, beam_g and length_basis come before the girder-length layout, and
// curb_pavement before its Apply call, because those steps read what the bindings put on the
// screen. For a pier not shown as PC, the list ends after slab_slope and the later boxes keep what
// they held.
constexpr Step kLoad[] = {
    Custom({"Forget_Girder_Layout", Forget_Girder_Layout}),
    Custom({"Enable_Sub_Tabs", Enable_Sub_Tabs}),
    Bound("self_weight"),
    Bound("load_width"),
    Custom({"Chk_gm0200_Click", Show_Block_Grid}),
    Bound("free_load_width"),
    Bound("girder_modulus"),
    Bound("concrete_modulus"),
    Bound("pavement"),
    Bound("deck_slope"),
    Custom({"Enable_Slab_Frame", Enable_Slab_Frame}),
    Bound("slab_thickness"),
    Bound("slab_weight"),
    Bound("slab_pavement"),
    Bound("slab_pavement_weight"),
    Bound("slab_slope"),
    End_Unless("PC pier", Pc_Shown),
    Bound("beam_a"),
    Bound("beam_b"),
    Bound("beam_c"),
    Bound("beam_d"),
    Bound("beam_e"),
    Bound("beam_f"),
    Bound("beam_g"),
    Bound("beam_7"),
    Bound("beam_8"),
    Bound("beam_weight"),
    Bound("beam_depths"),
    Bound("girder_type"),
    Bound("section_method"),
    Bound("joint"),
    Bound("girders_per_span"),
    Bound("girder_weight"),
    Bound("concrete_weight"),
    Bound("joint_thickness"),
    Bound("length_basis"),
    Custom({"Layout_GridofHoroLen", Lay_Out_Girder_Lengths}),
    Bound("curb_weight"),
    Bound("curb_pavement_weight"),
    Bound("curb_pavement"),
    Custom({"Txt_gm11_Apply", Leave_Curb_Pavement}),
    Bound("sea_width"),
    Bound("sea_pattern"),
    Bound("land_width"),
    Bound("land_pattern"),
};
// Carries no steps that change the page. The girder-length grid has no binding of its own, so its
// custom comparison closes the list, behind the PC stop.
constexpr Step kCompare[] = {
    Bound("self_weight"),
    Bound("load_width"),
    Bound("free_load_width"),
    Bound("girder_modulus"),
    Bound("concrete_modulus"),
    Bound("pavement"),
    Bound("deck_slope"),
    Bound("slab_thickness"),
    Bound("slab_weight"),
    Bound("slab_pavement"),
    Bound("slab_pavement_weight"),
    Bound("slab_slope"),
    End_Unless("PC pier stored", Pc_Stored),
    Bound("beam_a"),
    Bound("beam_b"),
    Bound("beam_c"),
    Bound("beam_d"),
    Bound("beam_e"),
    Bound("beam_f"),
    Bound("beam_g"),
    Bound("beam_7"),
    Bound("beam_8"),
    Bound("beam_weight"),
    Bound("beam_depths"),
    Bound("section_method"),
    Bound("joint"),
    Bound("girder_type"),
    Bound("girders_per_span"),
    Bound("girder_weight"),
    Bound("concrete_weight"),
    Bound("curb_weight"),
    Bound("curb_pavement_weight"),
    Bound("curb_pavement"),
    Bound("joint_thickness"),
    Bound("length_basis"),
    Bound("sea_width"),
    Bound("sea_pattern"),
    Bound("land_width"),
    Bound("land_pattern"),
    Custom({"Compare_Girder_Lengths", Compare_Girder_Lengths}),
};
// girder_type is stored before Take_Girder_Section, which takes the width of the girder just
// chosen, and that width has to be in place when girders_per_span is judged. With an RC pier
// shown, the list ends after slab_slope and the PC records stay as they were.
constexpr Step kStore[] = {
    Bound("self_weight"),
    Bound("load_width"),
    Bound("girder_modulus"),
    Bound("concrete_modulus"),
    Bound("pavement"),
    Bound("deck_slope"),
    Bound("free_load_width"),
    Bound("slab_thickness"),
    Bound("slab_weight"),
    Bound("slab_pavement"),
    Bound("slab_pavement_weight"),
    Bound("slab_slope"),
    End_Unless("PC pier", Pc_Shown),
    Bound("beam_a"),
    Bound("beam_b"),
    Bound("beam_c"),
    Bound("beam_d"),
    Bound("beam_e"),
    Bound("beam_f"),
    Bound("beam_g"),
    Bound("beam_7"),
    Bound("beam_8"),
    Bound("beam_weight"),
    Bound("section_method"),
    Bound("joint"),
    Bound("beam_depths"),
    Bound("girder_type"),
    Custom({"Take_Girder_Section", Store_Girder_Section}),
    Bound("girders_per_span"),
    Bound("girder_weight"),
    Bound("concrete_weight"),
    Bound("joint_thickness"),
    Custom({"Get_GridofHoroLen_Data", Store_Girder_Lengths}),
    Bound("length_basis"),
    Bound("curb_weight"),
    Bound("curb_pavement_weight"),
    Bound("curb_pavement"),
    Bound("sea_width"),
    Bound("sea_pattern"),
    Bound("land_width"),
    Bound("land_pattern"),
};

}  // namespace

// The table is a local static, built on the first call and shared by later ones, so the reference
// stays valid for the rest of the run.
const Page_Table& Page3_Binding() {
    static const Page_Table table{kBindings, kLoad, kCompare, kStore};
    return table;
}

}  // namespace harlune::pages
