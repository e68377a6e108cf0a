// Page 3 "上部工": its binding table. The block-load grids are bound for both
// pier types, the rest for a PC pier only. Bound so far: the four grids.
#include "harlune/shell/text_rules.hpp"
#include "page3_grids.hpp"
#include "page_bindings.hpp"

namespace harlune::pages {

namespace {

using R = Page_Run;

Range_Record& Self_Weight(R& r) { return r.data.superstructure.slab.self_weight[r.state.Study_Dir == 1 ? 1 : 2]; }
Range_Record& Load_Width(R& r) { return r.data.superstructure.slab.load_width[r.state.Study_Dir == 1 ? 1 : 2]; }

Range_Record& Block_Table(R& r, int kind) { return kind == 0 ? Self_Weight(r) : Load_Width(r); }
forms::FlexGrid& Block_Grid(R& r, int kind) {
    return kind == 0 ? r.pages.controls().GridofJijyu() : r.pages.controls().GridofSaika();
}

template <int Kind>
void Fill_Block(R& r) {
    Set_GridofBlock_Data(r.pages, Block_Grid(r, Kind), Block_Table(r, Kind), Kind);
}
template <int Kind>
void Store_Block(R& r) {
    Get_GridofBlock_Data(Block_Grid(r, Kind), Block_Table(r, Kind), Block_Size(r.pages, r.data));
}
template <int Kind>
int Block_Count(R& r) {
    return Block_Table(r, Kind).count;
}
template <int Kind>
double Block_Value(R& r, int row, int col) {
    const auto& t = Block_Table(r, Kind);
    if (row < 0 || row >= static_cast<int>(t.X.size())) return 0;
    return col == 1 ? t.X[static_cast<std::size_t>(row)] : t.W[static_cast<std::size_t>(row)];
}
constexpr int kBlockColumns[] = {1, 2};

void Fill_Depths(R& r) { Set_GridofGLength_Data(r.pages, r.main); }
void Store_Depths(R& r) { Get_GridofGLength_Data(r.pages, r.main); }
int Beam_Count(R& r) { return r.data.superstructure.beams.beam_count; }
double Beam_Depth(R& r, int row, int) {
    const auto& lines = r.data.superstructure.beams.lines;
    return row < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(row)][0] : 0;
}
constexpr int kDepthColumns[] = {1};

void Show_Block_Grid(R& r) { Chk_gm0200_Click(r.pages); }

// Whatever the grid shows now belongs to an earlier visit.
void Forget_Girder_Layout(R& r) { r.state.HoroLen_Laid = false; }

// The girder lengths are laid out only when the beam section f, g is known.
void Lay_Out_Girder_Lengths(R& r) {
    auto& boxes = r.main.Txt_gm11;
    auto value = [&](int i) { return boxes.Exists(i) ? shell::TextValue(boxes(i).Text()) : 0.0; };
    if (!(value(11) > 0 && value(12) > 0)) return;
    r.main.Tab_gm(2).SetTabEnabled(3, Pc_Option(r.main));
    Layout_GridofHoroLen(r.pages, r.main, Beam_Option_Dir(r.pages.controls()));
    Redraw_Horo_Length(r.pages, 1, 0);
}

void Store_Girder_Lengths(R& r) { Get_GridofHoroLen_Data(r.pages, r.main); }

bool Pc_Shown(R& r) { return Pc_Option(r.main); }
bool Pc_Stored(R& r) { return r.data.basic.pier_type == 0; }

constexpr Binding kBindings[] = {
    Grid("self_weight", {"GridofJijyu"}, {Block_Count<0>, Block_Value<0>, kBlockColumns, Grid_Rows::Filled},
         {"Set_GridofBlock_Data", Fill_Block<0>}, {"Get_GridofBlock_Data", Store_Block<0>}),
    Grid("load_width", {"GridofSaika"}, {Block_Count<1>, Block_Value<1>, kBlockColumns, Grid_Rows::Filled},
         {"Set_GridofBlock_Data", Fill_Block<1>}, {"Get_GridofBlock_Data", Store_Block<1>}),
    Grid("beam_depths", {"GridofGLength"}, {Beam_Count, Beam_Depth, kDepthColumns, Grid_Rows::All},
         {"Set_GridofGLength_Data", Fill_Depths}, {"Get_GridofGLength_Data", Store_Depths}),
};

constexpr Step kLoad[] = {
    Custom({"Forget_Girder_Layout", Forget_Girder_Layout}),
    Bound("self_weight"),
    Bound("load_width"),
    Custom({"Chk_gm0200_Click", Show_Block_Grid}),
    End_Unless("PC pier", Pc_Shown),
    Bound("beam_depths"),
    Custom({"Layout_GridofHoroLen", Lay_Out_Girder_Lengths}),
};
constexpr Step kCompare[] = {
    Bound("self_weight"),
    Bound("load_width"),
    End_Unless("PC pier stored", Pc_Stored),
    Bound("beam_depths"),
};
constexpr Step kStore[] = {
    Bound("self_weight"),
    Bound("load_width"),
    End_Unless("PC pier", Pc_Shown),
    Bound("beam_depths"),
    Custom({"Get_GridofHoroLen_Data", Store_Girder_Lengths}),
};

}  // namespace

const Page_Table& Page3_Binding() {
    static const Page_Table table{kBindings, kLoad, kCompare, kStore};
    return table;
}

}  // namespace harlune::pages
