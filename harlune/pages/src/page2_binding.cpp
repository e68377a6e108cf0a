// Page 2 "杭寸法": the pile grid of the chosen pile row, the pile
// settings, the corrosion grid of the chosen pile line and the pier-wide
// corrosion protection. The grids are compared against the snapshot, every
// pile of every row; a PC pier's receiving beams take their pile diameters
// from the piles just stored.
#include <algorithm>

#include "project/study_positions.hpp"
#include "page_bindings.hpp"
#include "pile_grids.hpp"

namespace harlune::pages {

namespace {

using R = Page_Run;

constexpr Option_Member kIncline[] = {{6, 0}, {7, 1}};
constexpr Option_Member kLengthBase[] = {{12, 0}, {13, 1}};

// Every pile-body value a project file carries, the three no control shows
// included, in the order the compare takes them.
constexpr Pile_Value kDimValues[] = {
    [](const Pile_Record& p) -> double { return p.dims.kinds[0]; },
    [](const Pile_Record& p) { return p.dims.thickness[0]; },
    [](const Pile_Record& p) -> double { return p.dims.kinds[1]; },
    [](const Pile_Record& p) { return p.dims.thickness[1]; },
    [](const Pile_Record& p) { return p.dims.length; },
    [](const Pile_Record& p) { return p.dims.batter_angle; },
    [](const Pile_Record& p) -> double { return p.dims.catalogue_flag; },
    [](const Pile_Record& p) { return p.dims.diameter; },
    [](const Pile_Record& p) { return p.dims.joint_reduction; },
    [](const Pile_Record& p) -> double { return p.dims.self_weight_method; },
    [](const Pile_Record& p) { return p.dims.self_weight_value; },
    [](const Pile_Record& p) { return p.dims.projecting_length; },
    [](const Pile_Record& p) { return p.dims.section_change_length; },
    [](const Pile_Record& p) { return p.dims.youngs_modulus; },
    [](const Pile_Record& p) -> double { return p.dims.self_weight_code2; },
};

// The ranges of a pile line; the text of a range's kind is not compared.
constexpr Pile_Entry_Value kRangeValues[] = {
    [](const Pile_Record& p, int k) -> double { return p.corrosion.Fsk_Protect[static_cast<std::size_t>(k)]; },
    [](const Pile_Record& p, int k) { return p.corrosion.Fsk_Level[static_cast<std::size_t>(k)]; },
    [](const Pile_Record& p, int k) { return p.corrosion.Fsk_Rate[static_cast<std::size_t>(k)]; },
    [](const Pile_Record& p, int k) -> double { return p.corrosion.Fsk_LevelMode[static_cast<std::size_t>(k)]; },
};

void Fill_Dims(R& r) { Set_GridofKuiSun_Data(r.pages, 0); }
void Store_Dims(R& r) { Get_GridofKuiSun_Data(r.pages, 0); }
void Fill_Ranges(R& r) { Set_GridofFsk_Data(r.pages); }
void Store_Ranges(R& r) { Get_GridofFsk_Data(r.pages); }

// A project that never set the piles' default modulus gets the steel's.
void Repair_Modulus(R& r) {
    if (r.data.factors.pile_modulus == 0) r.data.factors.pile_modulus = 200.0;
}

double Diameter(const Project_Data& d, int i, int j) {
    if (i < 0 || static_cast<std::size_t>(i) >= d.piles.size()) return 0;
    const auto& row = d.piles[static_cast<std::size_t>(i)];
    return j >= 0 && static_cast<std::size_t>(j) < row.size() ? row[static_cast<std::size_t>(j)].dims.diameter : 0;
}

// A PC pier's receiving beam carries the largest pile of the one or two
// pile lines of its study position.
void Beam_Pile_Diameters(R& r) {
    auto& d = r.data;
    if (d.basic.pier_type != 0) return;
    const int dir = d.geometry.beam_direction == 0 ? 0 : 1;
    const auto lists = Make_StudyPosition_Lists(d.geometry);
    const auto& positions = lists.lists[dir == 0 ? 1 : 0];
    const int count = static_cast<int>(positions.size());
    auto& beams = d.superstructure.beams;
    // Never fewer entries than the beams the file writes.
    beams.lines.resize(static_cast<std::size_t>(std::max<int>(count, beams.beam_count)) + 1);
    const int across = dir == 0 ? d.geometry.Pile_Line_Cnt[1] : d.geometry.Pile_Line_Cnt[0];
    for (int p = 1; p <= count; ++p) {
        const auto& pos = positions[static_cast<std::size_t>(p) - 1];
        double largest = 0;
        for (const int line : {pos.first_line, pos.first_line + pos.further_lines})
            for (int k = 1; k <= across; ++k)
                largest = std::max(largest, dir == 0 ? Diameter(d, line, k) : Diameter(d, k, line));
        beams.lines[static_cast<std::size_t>(p)][1] = largest / 1000;
    }
}

constexpr Binding kBindings[] = {
    Snapshot("dims", {"GridofKuiSun", 0}, {"Set_GridofKuiSun_Data", Fill_Dims},
             {"Get_GridofKuiSun_Data", Store_Dims}, Pile_Walk{Pile_Scope::Piles, kDimValues}),
    Option("incline", "Op_gm3", {kIncline, 7, std::nullopt, 1},
           [](R& r) -> auto& { return r.data.pile_conditions.inclination_direction; }),
    Option("length_base", "Op_gm3", {kLengthBase, 13, 1, 1},
           [](R& r) -> auto& { return r.data.pile_conditions.pile_length_setting; }),
    Limited(Typed_On_Leave(Number("filler", {"Txt_gm2", 0},
                                  [](R& r) -> auto& { return r.data.pile_conditions.filler_unit_weight; }, "#0.0")),
            Input::Filler_Unit_Weight)
        .Hinted(shell::kPileBoxes),
    // The file carries it: a change of it alone asks to save.
    Limited(Typed_On_Leave(Number("modulus", {"Txt_gm2", 16},
                                  [](R& r) -> auto& { return r.data.factors.pile_modulus; }, "##0.000")),
            Input::Pile_Modulus)
        .Hinted(shell::kPileBoxes),
    Limited(Number("cp_efficiency", {"Txt_gm03", 34},
                   [](R& r) -> auto& { return r.data.geometry.protection_efficiency; }, "#0.00"),
            Input::Protection_Efficiency)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("cp_years", {"Txt_gm03", 0}, [](R& r) -> auto& { return r.data.geometry.protection_years; }, "#0"),
            Input::Protection_Years)
        .Hinted(shell::kConditionBoxes),
    Limited(Number("design_life", {"Txt_gm03", 1}, [](R& r) -> auto& { return r.data.geometry.design_life; }, "#0"),
            Input::Design_Life)
        .Hinted(shell::kConditionBoxes),
    Snapshot("corrosion", {"GridofFsk"}, {"Set_GridofFsk_Data", Fill_Ranges}, {"Get_GridofFsk_Data", Store_Ranges},
             Pile_Walk{Pile_Scope::Positions, {}, [](const Pile_Record& p) -> int { return p.corrosion.Fsk_Count; },
                       Max_Fsk_Ranges, kRangeValues}),
};

constexpr Step kLoad[] = {
    Bound("dims"),        Bound("incline"),  Bound("length_base"), Custom({"Repair_Modulus", Repair_Modulus}),
    Bound("modulus"),     Bound("filler"),   Bound("cp_efficiency"), Bound("cp_years"),
    Bound("design_life"), Bound("corrosion"),
};
constexpr Step kCompare[] = {
    Bound("incline"),       Bound("length_base"), Bound("filler"),      Bound("modulus"), Bound("dims"),
    Bound("cp_efficiency"), Bound("cp_years"),    Bound("design_life"), Bound("corrosion"),
};
constexpr Step kStore[] = {
    Bound("incline"),  Bound("length_base"), Bound("dims"), Custom({"Beam_Pile_Diameters", Beam_Pile_Diameters}),
    Bound("modulus"),  Bound("filler"),      Bound("cp_efficiency"), Bound("cp_years"),
    Bound("design_life"), Bound("corrosion"),
};

}  // namespace

const Page_Table& Page2_Binding() {
    static const Page_Table table{kBindings, kLoad, kCompare, kStore};
    return table;
}

}  // namespace harlune::pages
