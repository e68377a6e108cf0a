// Page 6 "他外力": its binding table. Everything but the load direction is
// shown and stored by the page's own procedures for the case shown; the
// compare stores the page first and then walks every case against the
// snapshot of the last file write or read.
#include "force_page.hpp"
#include "page_bindings.hpp"

namespace harlune::pages {

namespace {

using R = Page_Run;

void Build_List(R& r) { Make_LoadCase_List(r.pages); }

// Setting the option runs its Click, which stores the shown case and lists
// the cases of the stored direction.
void Load_Direction(R& r) { r.pages.controls().Op_gm6(r.data.load_direction != 0 ? 1 : 0).SetValue(true); }

void Compare_Direction(R& r) {
    const int dir = Load_Option(r.pages.controls());
    const int stored = r.data.load_direction;
    if (dir == 0 ? stored != 0 : (stored != 1 && stored != -1)) r.Mark();
}

// A stored -1 shows as 法線平行方向 and compares equal to it: a visit keeps it.
void Store_Direction(R& r) {
    const int dir = Load_Option(r.pages.controls());
    if (dir == 1 && r.data.load_direction == -1) return;
    if (dir >= 0) r.data.load_direction = static_cast<std::int16_t>(dir);
}

void Fill_Forces(R& r) { Set_GPow_Data(r.pages); }
void Store_Forces(R& r) { Get_GPow_Data(r.pages); }

// The stored external forces against the snapshot: the page-wide values
// (approaches included), then every case's rows and own values. The
// coefficients of frmPYat raise the flags from its OK.
bool Forces_Differ(R& r) {
    const auto& a = r.data.external;
    const auto& b = r.session.snapshot.external;
    bool differs = a.sea_water_weight != b.sea_water_weight || a.wave_height != b.wave_height ||
                   a.uplift_formula != b.uplift_formula || a.traction_force != b.traction_force ||
                   a.berthing_force != b.berthing_force || a.calc_method != b.calc_method ||
                   a.block_force != b.block_force || a.eccentricity != b.eccentricity ||
                   a.treatment != b.treatment || a.uplift_treatment != b.uplift_treatment;
    for (int k = 0; k < Load_Case_Count; ++k) {
        const int n = a.row_count[k];
        if (n != b.row_count[k]) {
            differs = true;
        } else {
            const auto& x = a.cases[k];
            const auto& y = b.cases[k];
            for (int i = 1; i <= std::min(n, Max_Load_Rows); ++i)
                if (x.x[i] != y.x[i] || x.V[i] != y.V[i] || x.crane_flag[i] != y.crane_flag[i] ||
                    x.crane_state[i] != y.crane_state[i] || x.H[i] != y.H[i] || x.M[i] != y.M[i])
                    differs = true;
        }
        if (a.surcharge[k] != b.surcharge[k] || a.moment_switch[k] != b.moment_switch[k] ||
            a.action_height[k] != b.action_height[k] || a.uplift_switch[k] != b.uplift_switch[k])
            differs = true;
    }
    return differs;
}

auto& Ext(R& r) { return r.data.external; }
int Shown(R& r) { return Shown_Case(r.pages); }

constexpr Binding By_The_Grid(Binding b, Box_Limit limit) {
    return Left_Out(Limited(b, limit), {Op::Load, Op::Compare, Op::Store});
}

constexpr Binding kBindings[] = {
    Snapshot("forces", {"GridofGPow"}, {"Set_GPow_Data", Fill_Forces}, {"Get_GPow_Data", Store_Forces},
             Forces_Differ),
    // The boxes go with the grid: Set_GPow_Data and Get_GPow_Data show and
    // store them for the shown case, and its walk compares them, so no step
    // names them (By_The_Grid).
    By_The_Grid(Number("surcharge", {"Txt_gm5", 2}, [](R& r) -> auto& { return Ext(r).surcharge[Shown(r)]; }, "#0.000"),
            Input::Surcharge)
        .Hinted(shell::kLoadBoxes),
    By_The_Grid(Number("action_height", {"Txt_gm5", 7}, [](R& r) -> auto& { return Ext(r).action_height[Shown(r)]; },
                   "#0.000"),
            Input::Action_Height)
        .Hinted(shell::kLoadBoxes),
    By_The_Grid(Number("berthing", {"Txt_gm5", 0}, [](R& r) -> auto& { return Ext(r).berthing_force; }, "##0.000"),
            Input::Berthing_Force)
        .Hinted(shell::kLoadBoxes),
    By_The_Grid(Number("traction", {"Txt_gm5", 1}, [](R& r) -> auto& { return Ext(r).traction_force; }, "##0.000"),
            Input::Traction_Force)
        .Hinted(shell::kLoadBoxes),
    By_The_Grid(Number("sea_water", {"Txt_gm5", 4}, [](R& r) -> auto& { return Ext(r).sea_water_weight; }, "#0.00"),
            Input::Sea_Water_Weight)
        .Hinted(shell::kLoadBoxes),
    By_The_Grid(Number("wave", {"Txt_gm5", 5}, [](R& r) -> auto& { return Ext(r).wave_height; }, "#0.000"),
            Input::Wave_Height)
        .Hinted(shell::kLoadBoxes),
    By_The_Grid(Number("block_parallel", {"Txt_gm5", 8}, [](R& r) -> auto& { return Ext(r).block_force[1]; }, "##0.000"),
            Input::Berthing_Block)
        .Hinted(shell::kLoadBoxes),
    By_The_Grid(Number("eccentricity_parallel", {"Txt_gm5", 9}, [](R& r) -> auto& { return Ext(r).eccentricity[1]; },
                   "##0.000"),
            Input::Berthing_Eccentricity)
        .Hinted(shell::kLoadBoxes),
    By_The_Grid(Number("block_perpendicular", {"Txt_gm5", 10}, [](R& r) -> auto& { return Ext(r).block_force[0]; },
                   "##0.000"),
            Input::Traction_Block)
        .Hinted(shell::kLoadBoxes),
    By_The_Grid(Number("eccentricity_perpendicular", {"Txt_gm5", 11},
                   [](R& r) -> auto& { return Ext(r).eccentricity[0]; }, "##0.000"),
            Input::Traction_Eccentricity)
        .Hinted(shell::kLoadBoxes),
};

constexpr Step kLoad[] = {Custom({"Make_LoadCase_List", Build_List}), Custom({"load_direction", Load_Direction}),
                          Bound("forces")};
constexpr Step kCompare[] = {Custom({"load_direction", Compare_Direction}), Bound("forces")};
constexpr Step kStore[] = {Custom({"load_direction", Store_Direction}), Bound("forces")};

}  // namespace

const Page_Table& Page6_Binding() {
    static const Page_Table table{kBindings, kLoad, kCompare, kStore};
    return table;
}

}  // namespace harlune::pages
