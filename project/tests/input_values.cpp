#include "input_values.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "project/project_file.hpp"

namespace harlune::test {

namespace {

// Where a row's value lives: a real or a 16-bit whole number.
struct Ref {
    double* real = nullptr;
    std::int16_t* whole = nullptr;
};

template <class A>
auto& At(A& a, int k) {
    return a.at(static_cast<std::size_t>(k));
}

Ref Field(Project_Data& d, Input id, const Input_Place& p) {
    using I = Input;
    auto& g = d.geometry;
    auto& f = d.factors;
    auto& s = d.superstructure;
    auto& e = d.external;
    auto pile = [&]() -> Pile_Dimension& { return d.pile(p.i, p.j).dims; };
    auto support = [&]() -> Support_Values& { return d.pile(p.i, p.j).support; };
    auto soil = [&]() -> Soil_Layers& { return d.pile(p.i, p.j).soil; };
    auto corrosion = [&]() -> Corrosion_Ranges& { return d.pile(0, p.j).corrosion; };
    auto table = [&](bool widths) -> Range_Record& {
        return At(widths ? s.slab.load_width : s.slab.self_weight, p.d);
    };
    auto girder = [&]() -> Girder_Record& { return s.girders.at(static_cast<std::size_t>(p.k)); };
    auto load = [&]() -> Load_Case& { return At(e.cases, p.c); };
    const int beam = static_cast<int>(id) - static_cast<int>(I::Beam_A);
    const int factor = static_cast<int>(id) - static_cast<int>(I::Dead_Load_Factor_Left);
    switch (id) {
    case I::Block_Length: return {&g.block_length};
    case I::Block_Width: return {&g.block_width};
    case I::Deck_Top: return {&g.deck_top};
    case I::Deck_Bottom: return {&g.deck_bottom};
    case I::Slab_Width: return {&g.slab_width};
    case I::Depth_Front: return {&g.design_depth_front};
    case I::Depth_Back: return {&g.design_depth_back};
    case I::Slope_Start: return {&g.slope_start};
    case I::Slope_End: return {&g.slope_end};
    case I::Sea_Level: return {&g.sea_level};
    case I::Pile_Position: return {&At(At(g.pile_positions, p.d), p.k)};
    case I::Concrete_Strength: return {&f.concrete_strength};
    case I::Concrete_Modulus: return {&f.concrete_modulus};
    case I::Pile_Length: return {&pile().length};
    case I::Batter_Angle: return {&pile().batter_angle};
    case I::Pile_Diameter: return {&pile().diameter};
    case I::Wall_Upper: return {&pile().thickness[0]};
    case I::Section_Change: return {&pile().section_change_length};
    case I::Wall_Lower: return {&pile().thickness[1]};
    case I::Joint_Reduction: return {&pile().joint_reduction};
    case I::Projecting_Length: return {&pile().projecting_length};
    case I::Pile_Own_Modulus: return {&pile().youngs_modulus};
    case I::Pile_Modulus: return {&f.pile_modulus};
    case I::Corrosion_Level: return {&At(corrosion().Fsk_Level, p.k)};
    case I::Corrosion_Rate: return {&At(corrosion().Fsk_Rate, p.k)};
    case I::Protection_Years: return {&g.protection_years};
    case I::Design_Life: return {&g.design_life};
    case I::Protection_Efficiency: return {&g.protection_efficiency};
    case I::Slab_Weight_Position: return {&At(table(false).X, p.k)};
    case I::Slab_Weight: return {&At(table(false).W, p.k)};
    case I::Load_Width_Position: return {&At(table(true).X, p.k)};
    case I::Load_Width: return {&At(table(true).W, p.k)};
    case I::Deck_Slope: return {&s.slab.deck_slope};
    case I::Pavement_Thickness: return {&s.slab.pavement_thickness};
    case I::Slab_Thickness: return {&s.connecting_slab.thickness};
    case I::Slab_Unit_Weight: return {&s.connecting_slab.self_weight};
    case I::Slab_Pavement: return {&s.connecting_slab.pavement_thickness};
    case I::Slab_Pavement_Weight: return {&s.connecting_slab.pavement_self_weight};
    case I::Slab_Slope: return {&s.connecting_slab.slope};
    case I::Girder_Modulus: return {&s.girder_modulus};
    case I::Girder_Concrete_Modulus: return {&s.girder_concrete_modulus};
    case I::Beam_A:
    case I::Beam_B:
    case I::Beam_C:
    case I::Beam_D:
    case I::Beam_E:
    case I::Beam_F:
    case I::Beam_G: return {&At(s.beams.dims, beam)};
    case I::Beam_Unit_Weight: return {&s.beams.unit_weight};
    case I::Beam_Depth: return {&s.beams.lines.at(static_cast<std::size_t>(p.k))[0]};
    case I::Girders_Per_Span: return {nullptr, &s.girders_per_span};
    case I::Girder_Unit_Weight: return {&s.girder_unit_weight};
    case I::Girder_Concrete_Unit_Weight: return {&s.girder_concrete_unit_weight};
    case I::Joint_Extra_Thickness: return {&s.joint_extra_thickness};
    case I::Girder_L1: return {&girder().L1};
    case I::Girder_L2: return {&girder().L2};
    case I::Girder_P1: return {&girder().P1};
    case I::Girder_P2: return {&girder().P2};
    case I::Girder_Q1: return {&girder().Q1};
    case I::Girder_Q2: return {&girder().Q2};
    case I::Girder_P3: return {&girder().P3};
    case I::Curb_Concrete_Weight: return {&s.curbs.concrete_unit_weight};
    case I::Curb_Pavement_Weight: return {&s.curbs.pavement_unit_weight};
    case I::Curb_Pavement: return {&s.curbs.pavement_thickness};
    case I::Sea_Curb_Width: return {&s.curbs.sides[0].width};
    case I::Land_Curb_Width: return {&s.curbs.sides[1].width};
    case I::Alpha_N: return {&d.soil.alpha[0]};
    case I::Alpha_E0: return {&d.soil.alpha[1]};
    case I::Clay_Divisor: return {&d.seismic.clay_denominator};
    case I::Layer_Top: return {&At(soil().top_level, p.k)};
    case I::Cohesion: return {&At(soil().cohesion, p.k)};
    case I::Cohesion_Gradient: return {&At(soil().cohesion_gradient, p.k)};
    case I::Cohesion_Level: return {&At(soil().cohesion_ref_level, p.k)};
    case I::N_Value: return {&At(soil().n_value, p.k)};
    case I::Kh: return {&At(soil().kh, p.k)};
    case I::E0: return {&At(soil().e0, p.k)};
    case I::Soil_Unit_Weight: return {&At(soil().unit_weight, p.k)};
    case I::Friction_Angle: return {&At(soil().friction_angle, p.k)};
    case I::Wall_Friction_Angle: return {&At(soil().wall_friction_angle, p.k)};
    case I::Kh_Correction: return {&d.soil.kh_correction};
    case I::Sand_Limit_Correction: return {&d.soil.upper_limit_correction[0]};
    case I::Clay_Limit_Correction: return {&d.soil.upper_limit_correction[1]};
    case I::Surcharge: return {&At(e.surcharge, p.c)};
    case I::Action_Height: return {&At(e.action_height, p.c)};
    case I::Berthing_Force: return {&e.berthing_force};
    case I::Traction_Force: return {&e.traction_force};
    case I::Sea_Water_Weight: return {&e.sea_water_weight};
    case I::Wave_Height: return {&e.wave_height};
    case I::Berthing_Block: return {&e.block_force[1]};
    case I::Berthing_Eccentricity: return {&e.eccentricity[1]};
    case I::Traction_Block: return {&e.block_force[0]};
    case I::Traction_Eccentricity: return {&e.eccentricity[0]};
    case I::Load_X: return {&At(load().x, p.k)};
    case I::Load_V: return {&At(load().V, p.k)};
    case I::Load_H: return {&At(load().H, p.k)};
    case I::Load_M: return {&At(load().M, p.k)};
    case I::Uplift_Factor: return {&At(At(e.Uplift_K, p.d), p.k)};
    case I::Crane_Position: return {&e.crane_position[0]};
    case I::Crane_Horizontal: return {&e.crane_horizontal[0]};
    case I::Crane_Moment: return {&e.crane_moment[0]};
    case I::Loading_Width: return {&g.loading_width};
    case I::Embedment_X: return {&d.pile_conditions.embedment_X};
    case I::Design_Seismic: return {&d.seismic.coefficients[0]};
    case I::Regional_Seismic: return {&d.seismic.coefficients[1]};
    case I::Ground_Factor: return {&d.seismic.coefficients[2]};
    case I::Importance_Factor: return {&d.seismic.coefficients[3]};
    case I::Driven_N1: return {&support().driven[0]};
    case I::Driven_N2: return {&support().driven[1]};
    case I::Plugging_Ratio: return {&support().driven[2]};
    case I::Embedment_Ratio: return {&support().inner[0]};
    case I::Final_Blow_N: return {&support().inner[1]};
    case I::Sand_Tip_N: return {&support().inner[2]};
    case I::Gravel_Tip_N: return {&support().inner[3]};
    case I::Clay_Tip_Qu: return {&support().inner[4]};
    case I::Plugging_Effect: return {&support().embedded[0]};
    case I::Embedded_Tip_N: return {&support().embedded[1]};
    case I::Structure_Factor_Normal: return {&f.structure_factors[0]};
    case I::Structure_Factor_Seismic: return {&f.structure_factors[1]};
    case I::Structure_Factor_Traction: return {&f.structure_factors[2]};
    case I::Structure_Factor_Berthing: return {&f.structure_factors[3]};
    case I::Dead_Load_Factor_Left:
    case I::Dead_Load_Factor_Right:
    case I::Surcharge_Factor_Left:
    case I::Surcharge_Factor_Right:
    case I::Seismic_Surcharge_Factor_Left:
    case I::Seismic_Surcharge_Factor_Right:
    case I::Seismic_Force_Factor_Left:
    case I::Seismic_Force_Factor_Right:
    case I::Crane_Factor_Left:
    case I::Crane_Factor_Right:
    case I::Seismic_Crane_Factor_Left:
    case I::Seismic_Crane_Factor_Right:
    case I::Berthing_Factor_Left:
    case I::Berthing_Factor_Right:
    case I::Uplift_Load_Factor_Left:
    case I::Uplift_Load_Factor_Right:
    case I::Storm_Factor_Left:
    case I::Storm_Factor_Right: return {&At(At(f.load_factors, factor / 2), factor % 2)};
    case I::Material_Factor: return {&f.material_factor};
    case I::Member_Factor_Punching: return {&f.member_factors[0]};
    case I::Member_Factor_Axial: return {&f.member_factors[1]};
    case I::Member_Factor_Moment: return {&f.member_factors[2]};
    case I::Member_Factor_Horizontal: return {&f.member_factors[3]};
    case I::Embedment: return {&pile().embedment};
    case I::Push_Effective: return {&pile().push_effective_thickness};
    case I::Pull_Effective: return {&pile().pull_effective_thickness};
    case I::Push_Reinforcement: return {&pile().push_reinforcement};
    case I::Pull_Reinforcement: return {&pile().pull_reinforcement};
    case I::Edge_Perpendicular_Plus: return {&pile().edge_perpendicular[0]};
    case I::Edge_Perpendicular_Minus: return {&pile().edge_perpendicular[1]};
    case I::Edge_Parallel_Plus: return {&pile().edge_parallel[0]};
    case I::Edge_Parallel_Minus: return {&pile().edge_parallel[1]};
    case I::Pile_Count:
        return {nullptr, p.d == 0 ? &d.pile(p.k, 0).pile_count : &d.pile(0, p.k).pile_count};
    default: break;
    }
    throw std::logic_error(std::string("no project value for ") + Rule(id).name);
}

bool Support_Row(Input id, int method) {
    const int k = static_cast<int>(id);
    if (k >= static_cast<int>(Input::Driven_N1) && k <= static_cast<int>(Input::Plugging_Ratio)) return method == 0;
    if (k >= static_cast<int>(Input::Embedment_Ratio) && k <= static_cast<int>(Input::Clay_Tip_Qu)) return method == 1;
    if (k >= static_cast<int>(Input::Plugging_Effect) && k <= static_cast<int>(Input::Embedded_Tip_N)) return method == 2;
    return true;
}

bool Pc_Only(Input id) {
    const int k = static_cast<int>(id);
    return (k >= static_cast<int>(Input::Girder_Modulus) && k <= static_cast<int>(Input::Land_Curb_Width));
}

bool Rc_Only(Input id) {
    const int k = static_cast<int>(id);
    return k >= static_cast<int>(Input::Slab_Weight_Position) && k <= static_cast<int>(Input::Pavement_Thickness);
}

// A value just past an end of the row's range: what the writer derives from
// it (a pipe's catalogue values from its diameter) still fits its column.
double Past(double end, double direction) { return end + direction; }

}  // namespace

std::vector<Input_Place> Places(const Project_Data& d, Input id) {
    const Input_Rule& r = Rule(id);
    std::vector<Input_Place> out;
    if (r.page_only || id == Input::Girder_P3) return out;
    if (!Support_Row(id, d.driving.driving_method)) return out;
    if (Pc_Only(id) && d.basic.pier_type != 0) return out;
    if (Rc_Only(id) && d.basic.pier_type == 0) return out;
    if (id == Input::Design_Seismic && d.seismic.seismic_method != 0) return out;
    if ((id == Input::Regional_Seismic || id == Input::Ground_Factor || id == Input::Importance_Factor) &&
        d.seismic.seismic_method == 0)
        return out;
    const int n0 = d.geometry.Pile_Line_Cnt[0], n1 = d.geometry.Pile_Line_Cnt[1];
    switch (r.where) {
    case Where::None: out.push_back({}); break;
    case Where::Pile:
        for (int i = 1; i <= n0; ++i)
            for (int j = 1; j <= n1; ++j) out.push_back({.i = i, .j = j});
        break;
    case Where::Pile_Layer:
        for (int i = 1; i <= n0; ++i)
            for (int j = 1; j <= n1; ++j)
                for (int k = 1; k <= d.pile(i, j).soil.layer_count; ++k) out.push_back({.i = i, .j = j, .k = k});
        break;
    case Where::Line_Range:
        for (int j = 1; j <= n1; ++j) {
            const auto& c = d.pile(0, j).corrosion;
            // A range up to the virtual ground surface holds no level of its own.
            for (int k = 1; k <= c.Fsk_Count; ++k)
                if (id != Input::Corrosion_Level || At(c.Fsk_LevelMode, k) == 0) out.push_back({.j = j, .k = k});
        }
        break;
    case Where::Line:
        if (id == Input::Pile_Position) {
            for (int dir = 0; dir < 2; ++dir)
                for (int k = 1; k <= At(d.geometry.Pile_Line_Cnt, dir) + 1; ++k) out.push_back({.k = k, .d = dir});
        } else if (d.basic.calc_direction != 0) {
            for (int i = 1; i <= n0; ++i) out.push_back({.k = i, .d = 0});
        } else {
            for (int j = 1; j <= n1; ++j) out.push_back({.k = j, .d = 1});
        }
        break;
    case Where::Slab_Range:
    case Where::Width_Range:
        for (int dir = 1; dir <= 2; ++dir) {
            const auto& t = At(r.where == Where::Slab_Range ? d.superstructure.slab.self_weight
                                                            : d.superstructure.slab.load_width,
                               dir);
            for (int k = 1; k <= t.count; ++k) out.push_back({.k = k, .d = dir});
        }
        break;
    case Where::Beam_Line:
        for (int k = 1; k <= d.superstructure.beams.beam_count; ++k) out.push_back({.k = k});
        break;
    case Where::Girder:
        for (int k = 1; k <= d.superstructure.girder_count; ++k) out.push_back({.k = k});
        break;
    case Where::Case:
        for (int c = 0; c < Load_Case_Count; ++c) out.push_back({.c = c});
        break;
    case Where::Case_Row:
        for (int c = 0; c < Load_Case_Count; ++c)
            for (int k = 1; k <= At(d.external.row_count, c); ++k) out.push_back({.k = k, .c = c});
        break;
    case Where::Span:
        // The direction studied first, as the dialog shows its spans.
        for (int dir : {d.basic.calc_direction == 0 ? 1 : 0, d.basic.calc_direction == 0 ? 0 : 1})
            for (int k = 1; k <= At(d.external.Span_Cnt, dir); ++k) out.push_back({.k = k, .d = dir});
        break;
    }
    return out;
}

double Value_Of(const Project_Data& data, Input id, const Input_Place& place) {
    const Ref f = Field(const_cast<Project_Data&>(data), id, place);
    return f.real ? *f.real : *f.whole;
}

void Set_Value(Project_Data& data, Input id, const Input_Place& place, double value) {
    // The pile lines of a direction close at the block's far edge, as every
    // file Harlune writes holds them.
    if (id == Input::Block_Length || id == Input::Block_Width) {
        auto& pos = data.geometry.pile_positions[id == Input::Block_Length ? 0 : 1];
        if (pos.size() >= 2) pos.back() = value;
    }
    const Ref f = Field(data, id, place);
    if (f.real)
        *f.real = value;
    else
        *f.whole = static_cast<std::int16_t>(value);
    // A girder's calculation span lies between the faces of its beams.
    if (id == Input::Beam_Depth) {
        auto& s = data.superstructure;
        const auto& lines = s.beams.lines;
        for (std::size_t i = 1; i + 1 < lines.size() && i < s.girders.size(); ++i)
            s.girders[i].KS = s.girders[i].GL - (lines[i][0] + lines[i + 1][0]) / 2;
    }
}

std::vector<Refused_Value> Refused_Values(const Project_Data& data, Input id) {
    const Input_Rule& r = Rule(id);
    std::vector<Refused_Value> out;
    const auto places = Places(data, id);
    if (places.empty()) return out;
    const Input_Place first = places.front();
    // The value set at the place: what the reader finds in it, if anything.
    auto judged = [&](const Input_Place& p, double v) {
        Project_Data changed = data;
        Set_Value(changed, id, p, v);
        return Judge(changed, id, p, v);
    };
    auto add = [&](const std::string& what, const Input_Place& p, double v) {
        if (auto f = judged(p, v)) out.push_back({what, p, v, *f, {f->text}});
    };
    if (r.zero == Zero::Refused) add("0", first, 0.0);
    if (r.zero == Zero::Unset && Applies(data, id, first))
        out.push_back({"0", first, 0.0, Not_Entered(id, first), {Not_Entered(id, first).text}});
    add("負の値", first, r.bound.low >= 0 ? -1.0 : Past(r.bound.low, -1));
    add("範囲の上", first, Past(r.bound.high, 1));
    for (int k = 0; k < 3; ++k) {
        const Relation& rel = r.relations.at(static_cast<std::size_t>(k));
        if (rel.order == Order::None) continue;
        for (const Input_Place& p : places) {
            double v = 0;
            if (rel.order == Order::Distinct) {
                if (p.k < 2) continue;
                v = Value_Of(data, id, Input_Place{p.i, p.j, 1, p.c, p.d});
            } else {
                const auto other = rel.other ? rel.other(data, p, 0.0) : std::nullopt;
                if (!other) continue;
                const double room = std::min(1.0, (r.bound.high - other->value) / 2);
                switch (rel.order) {
                case Order::Upper: v = other->value + room; break;
                case Order::Upper_Strict:
                case Order::Below: v = other->value; break;
                case Order::Not_Above:
                case Order::Equal: v = other->value + room; break;
                case Order::Not_Below: v = other->value - std::min(1.0, (other->value - r.bound.low) / 2); break;
                case Order::Above: v = other->value; break;
                // A part grown past the whole passes it; grown at all, it is no longer the whole.
                case Order::Partition: v = std::round((Value_Of(data, id, p) + other->value + 1) * 1000) / 1000; break;
                case Order::Partition_Exact: v = Value_Of(data, id, p) + 1; break;
                default: continue;
                }
            }
            if (!common::limits::Within(v, r.bound)) continue;
            const auto f = judged(p, v);
            if (!f) continue;
            const bool extent = rel.order == Order::Upper || rel.order == Order::Upper_Strict;
            if (extent ? f->kind != Finding::Out_Of_Range : f->relation != k) continue;
            Refused_Value refused{"関係 " + std::to_string(k + 1), p, v, *f, {f->text}};
            // The other parts of the whole at the place pass it too.
            if (rel.order == Order::Partition || rel.order == Order::Partition_Exact) {
                Project_Data changed = data;
                Set_Value(changed, id, p, v);
                for (const Input_Rule& part : Input_Rules())
                    for (int q = 0; q < 3; ++q) {
                        const Relation& theirs = part.relations.at(static_cast<std::size_t>(q));
                        if (part.id == id || theirs.order != rel.order || part.where != r.where) continue;
                        const double held = Value_Of(changed, part.id, p);
                        const auto whole = theirs.other(changed, p, held);
                        if (!whole || whole->parts != rel.other(changed, p, v)->parts) continue;
                        if (auto g = Judge_Relation(changed, part.id, p, held, q)) refused.refusals.push_back(g->text);
                    }
            }
            out.push_back(refused);
            break;
        }
    }
    return out;
}

std::vector<std::string> Example_Names() {
    return {"rc_pier.vek", "pc_pier.vek", "rc_pier_limit_state.vek", "rc_pier_soft_clay.vek",
            "rc_pier_soft_clay_across.vek"};
}

Project_Data Staged_Project(const std::string& examples, Input id, std::string* example) {
    const Input_Rule& r = Rule(id);
    std::optional<std::pair<Project_Data, std::string>> held;
    for (const std::string& name : Example_Names()) {
        // Each example read once.
        static std::map<std::string, Project_Data> read;
        const std::string path = (std::filesystem::path(examples) / name).string();
        if (!read.contains(path) && !Read_Project_File(path, read[path], 32767))
            throw std::runtime_error("cannot read the example " + name);
        Project_Data d = read.at(path);
        auto& g = d.geometry;
        auto& slab = d.superstructure.connecting_slab;
        // The connecting slab's values count with a slab, in the direction across the face line.
        if (id >= Input::Slab_Thickness && id <= Input::Slab_Slope) {
            if (d.basic.calc_direction != 0) continue;
            if (g.slab_width == 0) g.slab_width = 5;
            if (slab.thickness == 0) slab.thickness = 0.4;
            if (slab.self_weight == 0) slab.self_weight = 24;
            if (slab.pavement_thickness == 0) slab.pavement_thickness = 0.1;
            if (slab.pavement_self_weight == 0) slab.pavement_self_weight = 22.6;
        }
        // The spans' coefficients are the page's where they are entered
        // (任意指定, the persistent case with uplift); the pile counts where
        // the check box offers them.
        if (id == Input::Uplift_Factor) {
            d.external.uplift_formula = 2;
            d.external.uplift_switch[0] = 1;
        }
        if (id == Input::Pile_Count) d.superstructure.position_pile_change = 1;
        // A layer's Kh or E0 counts where its method takes it.
        if (id == Input::Kh || id == Input::E0) d.pile(1, 1).soil.kh_method[1] = id == Input::Kh ? 1 : 5;
        // A wall meets the radius of a thin pipe only.
        if (id == Input::Wall_Upper || id == Input::Wall_Lower) d.pile(1, 1).dims.diameter = 300;
        // The block tables of three rows: the first at the block's edge, each
        // further one after the one above it.
        if (id >= Input::Slab_Weight_Position && id <= Input::Load_Width) {
            if (d.basic.pier_type == 0) continue;
            auto& tables = id <= Input::Slab_Weight ? d.superstructure.slab.self_weight : d.superstructure.slab.load_width;
            for (int dir = 1; dir <= 2; ++dir) {
                Range_Record& t = At(tables, dir);
                if (t.count >= 3) continue;
                const double size = dir == 1 ? g.block_width : g.block_length;
                const double w = t.count > 0 ? t.W[1] : 10;
                t.count = 3;
                for (int k = 1; k <= 3; ++k) {
                    At(t.X, k) = (k - 1) * size / 3;
                    At(t.W, k) = w;
                }
            }
        }
        if (id == Input::Loading_Width) {
            g.loading_width_input = 1;
            if (g.loading_width == 0) g.loading_width = 10;
        }
        if (id == Input::Plugging_Effect || id == Input::Embedded_Tip_N) {
            if (d.driving.driving_method != 0) continue;
            d.driving.driving_method = 2;
            for (auto& row : d.piles)
                for (auto& p : row) p.support.embedded = {0.5, 30};
        }
        // An inner-excavation pile's tip values of its construction method.
        if (id >= Input::Embedment_Ratio && id <= Input::Clay_Tip_Qu && d.driving.driving_method == 1)
            d.driving.construction_method = id <= Input::Final_Blow_N ? 0
                                            : id == Input::Sand_Tip_N ? 1
                                            : id == Input::Gravel_Tip_N ? 2
                                                                          : 5;
        if (id == Input::Regional_Seismic || id == Input::Ground_Factor || id == Input::Importance_Factor) {
            d.seismic.seismic_method = 1;
            d.seismic.coefficients = {0, 0.15, 1.0, 1.0};
        }
        // The partial factors and the rebar ratios are entered for the
        // limit-state design, the edge distances in their calculation direction.
        if (((id >= Input::Structure_Factor_Normal && id <= Input::Member_Factor_Horizontal) ||
             id == Input::Push_Reinforcement || id == Input::Pull_Reinforcement) &&
            d.basic.design_method != 1)
            continue;
        if ((id == Input::Edge_Parallel_Plus || id == Input::Edge_Parallel_Minus) != (d.basic.calc_direction == 1) &&
            id >= Input::Edge_Perpendicular_Plus && id <= Input::Edge_Parallel_Minus)
            continue;
        // A value not entered is refused where it applies.
        if (r.applies) {
            const auto places = Places(d, id);
            if (places.empty() || !Applies(d, id, places.front())) continue;
        }
        // A value a page keeps for itself: any example's page shows it.
        if (r.page_only) {
            if ((Pc_Only(id) && d.basic.pier_type != 0) || (Rc_Only(id) && d.basic.pier_type == 0)) continue;
            if (example) *example = name;
            return d;
        }
        if (Places(d, id).empty()) continue;
        if (!held) held.emplace(d, name);
        // Every relation given its other side somewhere.
        int relations = 0;
        for (const Relation& rel : r.relations) relations += rel.order != Order::None;
        int broken = 0;
        for (const auto& v : Refused_Values(d, id)) broken += v.what.starts_with("関係");
        if (broken == relations) {
            if (example) *example = name;
            return d;
        }
    }
    if (!held) throw std::runtime_error(std::string("no example holds ") + r.name);
    if (example) *example = held->second;
    return held->first;
}

int For_Each_Refused_Project(const std::string& examples,
                             const std::function<void(const Project_Data& changed, const Refused_Value& v)>& each) {
    int walked = 0;
    for (const Input_Rule& r : Input_Rules()) {
        // No file carries the value: a page keeps it, or an old file's alone.
        if (r.page_only || r.id == Input::Girder_P3) continue;
        SCOPED_TRACE(r.name);
        const Project_Data base = Staged_Project(examples, r.id);
        for (const Refused_Value& v : Refused_Values(base, r.id)) {
            SCOPED_TRACE(v.what);
            Project_Data changed = base;
            Set_Value(changed, r.id, v.place, v.value);
            each(changed, v);
            ++walked;
        }
    }
    return walked;
}

}  // namespace harlune::test
