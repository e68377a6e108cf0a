// Page 5 "土質条件": its binding table. The soil grid shows one pile; its
// compare walks every pile's layers against the snapshot of the last file
// write or read.
#include "page_bindings.hpp"
#include "harlune/pages/pages.hpp"
#include "soil_page.hpp"

namespace harlune::pages {

namespace {

using R = Page_Run;

// The two option pairs read "yes" first; any other code shows "no".
constexpr Option_Member kNegativeFriction[] = {{0, 1}, {1, 0}};
// Each pair is an Op_gm5 index and the code it stands for: code 1 sets option 2, code 0 option 3.
// Their frame Frm_gm05(4) is hidden at start-up, yet the steps below still load, compare and store
// the pair.
constexpr Option_Member kSkinAdhesion[] = {{2, 1}, {3, 0}};

// The grid procedures take the pages and the grid, not the run; these two wrappers give them the
// signature the binding's load and store need.
void Fill_Soil(R& r) { Set_GridofDoso_Data(r.pages, r.pages.controls().GridofDoso()); }
void Store_Soil(R& r) { Get_GridofDoso_Data(r.pages, r.pages.controls().GridofDoso()); }

// Layers in use differ from pile to pile, so the walk asks each pile for its own count.
int Layer_Count(const Pile_Record& p) { return p.soil.layer_count; }
// The nine values the grid shows, in the compare's order.
constexpr Pile_Entry_Value kLayerValues[] = {
    [](const Pile_Record& p, int k) { return p.soil.top_level[static_cast<std::size_t>(k)]; },
    [](const Pile_Record& p, int k) { return p.soil.cohesion[static_cast<std::size_t>(k)]; },
    [](const Pile_Record& p, int k) { return p.soil.cohesion_ref_level[static_cast<std::size_t>(k)]; },
    [](const Pile_Record& p, int k) { return p.soil.cohesion_gradient[static_cast<std::size_t>(k)]; },
    [](const Pile_Record& p, int k) { return static_cast<double>(p.soil.skin_friction_code[static_cast<std::size_t>(k)]); },
    [](const Pile_Record& p, int k) { return static_cast<double>(p.soil.kh_method[static_cast<std::size_t>(k)]); },
    [](const Pile_Record& p, int k) { return p.soil.n_value[static_cast<std::size_t>(k)]; },
    [](const Pile_Record& p, int k) { return p.soil.kh[static_cast<std::size_t>(k)]; },
    [](const Pile_Record& p, int k) { return p.soil.e0[static_cast<std::size_t>(k)]; },
};

// The steps below find these rows by key, so a key renamed here must be renamed there too. The
// clay denominator is shown on this page but kept in the seismic data.
constexpr Binding kBindings[] = {
    Limited(Number("alpha_n", {"Txt_gm4", 0}, [](R& r) -> auto& { return r.data.soil.alpha[0]; }, "0.0"),
            Input::Alpha_N)
        .Hinted(shell::kSoilBoxes),
    Limited(Number("alpha_e0", {"Txt_gm4", 1}, [](R& r) -> auto& { return r.data.soil.alpha[1]; }, "0.0"),
            Input::Alpha_E0)
        .Hinted(shell::kSoilBoxes),
    Limited(Number("clay_denominator", {"Txt_gm03", 6},
                   [](R& r) -> auto& { return r.data.seismic.clay_denominator; }, "#0.00"),
            Input::Clay_Divisor)
        .Hinted(shell::kConditionBoxes),
    Option("negative_friction", "Op_gm5", {kNegativeFriction, 1, 0, 0},
           [](R& r) -> auto& { return r.data.soil.negative_friction; }),
    Option("skin_adhesion", "Op_gm5", {kSkinAdhesion, 3, 0, 0}, [](R& r) -> auto& { return r.data.soil.skin_adhesion; }),
    Snapshot("layers", {"GridofDoso"}, {"Set_GridofDoso_Data", Fill_Soil}, {"Get_GridofDoso_Data", Store_Soil},
             Pile_Walk{Pile_Scope::Piles, {}, Layer_Count, Max_Soil_Layers, kLayerValues}),
};

// The grid is filled before the boxes and options are set, so during Set_GridofDoso_Data these
// still show their earlier state.
constexpr Step kLoad[] = {Bound("layers"),           Bound("alpha_n"),           Bound("alpha_e0"),
                          Bound("clay_denominator"), Bound("negative_friction"), Bound("skin_adhesion")};
// The walk reads pile records, not cells: a typed layer value counts only once Get_GridofDoso_Data
// has stored it.
constexpr Step kCompare[] = {Bound("alpha_n"),           Bound("alpha_e0"),      Bound("clay_denominator"),
                             Bound("negative_friction"), Bound("skin_adhesion"), Bound("layers")};
// While the grid is stored, the alphas and the clay denominator in the data are still those from
// before this store.
constexpr Step kStore[] = {Bound("layers"),            Bound("alpha_n"),       Bound("alpha_e0"),
                           Bound("negative_friction"), Bound("skin_adhesion"), Bound("clay_denominator")};

}  // namespace

const Page_Table& Page5_Binding() {
    // The step lists go in by position as load, compare, store; all are arrays of Step, so their
    // type does not reveal a swap.
    static const Page_Table table{kBindings, kLoad, kCompare, kStore};
    return table;
}

}  // namespace harlune::pages
