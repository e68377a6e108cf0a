// Where each row of the input table lives in the project.
#include "project/input_fields.hpp"

#include <cmath>
#include <stdexcept>

namespace harlune {

namespace {

// Looks up an element by the container's checked at(), so an index taken from an Input_Place or
// worked out from an enum value throws when it is out of range instead of reaching a neighbouring
// element. The result is a reference into the container itself, which is what lets callers take
// its address and hand it out as the place to read or write.
template <class A>
auto& At(A& a, int k) {
    // A negative k turns into a very large size_t here, so the one upper bound check in at()
    // rejects it as well.
    return a.at(static_cast<std::size_t>(k));
}

}  // namespace

namespace {

// A value of the whole project: a row that names no place.
double* Project_Value(Project_Data& d, Input id) {
    using I = Input;
    // These are references, not copies: the addresses returned below must point into d, so that a
    // write through them changes the project.
    auto& g = d.geometry;
    auto& f = d.factors;
    auto& s = d.superstructure;
    auto& e = d.external;
    auto& c = s.connecting_slab;
    // The index is the distance from Beam_A, so Beam_A gives 0 and the entry two further on gives
    // 2. This needs Beam_A to Beam_G to stay consecutive in the enum and in the order of dims; an
    // entry inserted between them would shift all that follow.
    if (id >= I::Beam_A && id <= I::Beam_G) return &At(s.beams.dims, static_cast<int>(id) - static_cast<int>(I::Beam_A));
    // Each load's left and right factor, in pairs from the dead load's.
    if (id >= I::Dead_Load_Factor_Left && id <= I::Storm_Factor_Right) {
        // Halving the offset picks the load and the remainder picks the side, 0 for left and 1 for
        // right. An offset of 5 gives load_factors[2][1], the right factor of the third load. The
        // enum must therefore keep left before right for each load, with no other entry in the
        // run.
        const int factor = static_cast<int>(id) - static_cast<int>(I::Dead_Load_Factor_Left);
        return &At(At(f.load_factors, factor / 2), factor % 2);
    }
    // Ids reach this switch only when they lie outside the two runs above, so the beam dimensions
    // and load factors need no case here.
    switch (id) {
    // 基本条件
    case I::Block_Length: return &g.block_length;
    case I::Block_Width: return &g.block_width;
    case I::Deck_Top: return &g.deck_top;
    case I::Deck_Bottom: return &g.deck_bottom;
    case I::Slab_Width: return &g.slab_width;
    case I::Depth_Front: return &g.design_depth_front;
    case I::Depth_Back: return &g.design_depth_back;
    case I::Slope_Start: return &g.slope_start;
    case I::Slope_End: return &g.slope_end;
    case I::Sea_Level: return &g.sea_level;
    case I::Concrete_Strength: return &f.concrete_strength;
    case I::Concrete_Modulus: return &f.concrete_modulus;
    // 杭寸法
    case I::Pile_Modulus: return &f.pile_modulus;
    case I::Protection_Years: return &g.protection_years;
    case I::Design_Life: return &g.design_life;
    case I::Protection_Efficiency: return &g.protection_efficiency;
    // 上部工
    case I::Deck_Slope: return &s.slab.deck_slope;
    // The pavement thickness is held in three separate records: here for the slab, below for the
    // connecting slab and again for the curbs. Setting one does not change the others.
    case I::Pavement_Thickness: return &s.slab.pavement_thickness;
    case I::Slab_Thickness: return &c.thickness;
    case I::Slab_Unit_Weight: return &c.self_weight;
    case I::Slab_Pavement: return &c.pavement_thickness;
    case I::Slab_Pavement_Weight: return &c.pavement_self_weight;
    case I::Slab_Slope: return &c.slope;
    case I::Girder_Modulus: return &s.girder_modulus;
    case I::Girder_Concrete_Modulus: return &s.girder_concrete_modulus;
    case I::Beam_Unit_Weight: return &s.beams.unit_weight;
    case I::Girder_Unit_Weight: return &s.girder_unit_weight;
    case I::Girder_Concrete_Unit_Weight: return &s.girder_concrete_unit_weight;
    case I::Joint_Extra_Thickness: return &s.joint_extra_thickness;
    case I::Curb_Concrete_Weight: return &s.curbs.concrete_unit_weight;
    case I::Curb_Pavement_Weight: return &s.curbs.pavement_unit_weight;
    case I::Curb_Pavement: return &s.curbs.pavement_thickness;
    // Element 0 of sides is the sea side and element 1 the land side; the curb shapes in the Code
    // overload use the same order.
    case I::Sea_Curb_Width: return &s.curbs.sides[0].width;
    case I::Land_Curb_Width: return &s.curbs.sides[1].width;
    // 土質条件
    case I::Alpha_N: return &d.soil.alpha[0];
    case I::Alpha_E0: return &d.soil.alpha[1];
    // This divisor lives in the seismic record although it is listed with the soil values.
    case I::Clay_Divisor: return &d.seismic.clay_denominator;
    case I::Kh_Correction: return &d.soil.kh_correction;
    case I::Sand_Limit_Correction: return &d.soil.upper_limit_correction[0];
    case I::Clay_Limit_Correction: return &d.soil.upper_limit_correction[1];
    // 他外力
    case I::Berthing_Force: return &e.berthing_force;
    case I::Traction_Force: return &e.traction_force;
    case I::Sea_Water_Weight: return &e.sea_water_weight;
    case I::Wave_Height: return &e.wave_height;
    // In the external record, element 1 belongs to berthing and element 0 to traction. The
    // structure factors further down keep the two in other slots, 2 for traction and 3 for
    // berthing, so an index can't be carried from one array to the other.
    case I::Berthing_Block: return &e.block_force[1];
    case I::Berthing_Eccentricity: return &e.eccentricity[1];
    case I::Traction_Block: return &e.block_force[0];
    case I::Traction_Eccentricity: return &e.eccentricity[0];
    case I::Crane_Position: return &e.crane_position[0];
    case I::Crane_Horizontal: return &e.crane_horizontal[0];
    case I::Crane_Moment: return &e.crane_moment[0];
    // 計算条件
    case I::Loading_Width: return &g.loading_width;
    case I::Embedment_X: return &d.pile_conditions.embedment_X;
    case I::Design_Seismic: return &d.seismic.coefficients[0];
    case I::Regional_Seismic: return &d.seismic.coefficients[1];
    case I::Ground_Factor: return &d.seismic.coefficients[2];
    case I::Importance_Factor: return &d.seismic.coefficients[3];
    // The slots run normal, seismic, traction, berthing.
    case I::Structure_Factor_Normal: return &f.structure_factors[0];
    case I::Structure_Factor_Seismic: return &f.structure_factors[1];
    case I::Structure_Factor_Traction: return &f.structure_factors[2];
    case I::Structure_Factor_Berthing: return &f.structure_factors[3];
    case I::Material_Factor: return &f.material_factor;
    case I::Member_Factor_Punching: return &f.member_factors[0];
    case I::Member_Factor_Axial: return &f.member_factors[1];
    case I::Member_Factor_Moment: return &f.member_factors[2];
    case I::Member_Factor_Horizontal: return &f.member_factors[3];
    // A null pointer says that the id is not a whole-project value. Field_Of wraps it in an
    // Input_Field without a target, and Value_At and Set_Value_At turn that into a logic_error.
    default: return nullptr;
    }
}

// A pile's own value: its dimensions, its head's and what its tip stands on.
double* Pile_Value(Pile_Record& pile, Input id) {
    using I = Input;
    // The caller has already chosen the pile, so nothing here depends on the place; the id alone
    // decides which member is returned.
    auto& p = pile.dims;
    auto& s = pile.support;
    switch (id) {
    case I::Pile_Length: return &p.length;
    case I::Batter_Angle: return &p.batter_angle;
    case I::Pile_Diameter: return &p.diameter;
    // Element 0 is the wall above the joint and element 1 the wall below it, the same numbering as
    // t in Catalogue_Section_Derivable and as kinds for the upper and lower grade.
    case I::Wall_Upper: return &p.thickness[0];
    case I::Section_Change: return &p.section_change_length;
    case I::Wall_Lower: return &p.thickness[1];
    case I::Joint_Reduction: return &p.joint_reduction;
    case I::Projecting_Length: return &p.projecting_length;
    case I::Pile_Own_Modulus: return &p.youngs_modulus;
    case I::Embedment: return &p.embedment;
    case I::Push_Effective: return &p.push_effective_thickness;
    case I::Pull_Effective: return &p.pull_effective_thickness;
    case I::Push_Reinforcement: return &p.push_reinforcement;
    case I::Pull_Reinforcement: return &p.pull_reinforcement;
    // For both edge distances the plus side is element 0 and the minus side element 1.
    case I::Edge_Perpendicular_Plus: return &p.edge_perpendicular[0];
    case I::Edge_Perpendicular_Minus: return &p.edge_perpendicular[1];
    case I::Edge_Parallel_Plus: return &p.edge_parallel[0];
    case I::Edge_Parallel_Minus: return &p.edge_parallel[1];
    // Three arrays of the support record hold the tip values, and the position in each is fixed by
    // these cases: driven takes three, inner five and embedded two. Code that reads the arrays by
    // number relies on this order.
    case I::Driven_N1: return &s.driven[0];
    case I::Driven_N2: return &s.driven[1];
    case I::Plugging_Ratio: return &s.driven[2];
    case I::Embedment_Ratio: return &s.inner[0];
    case I::Final_Blow_N: return &s.inner[1];
    case I::Sand_Tip_N: return &s.inner[2];
    case I::Gravel_Tip_N: return &s.inner[3];
    case I::Clay_Tip_Qu: return &s.inner[4];
    case I::Plugging_Effect: return &s.embedded[0];
    case I::Embedded_Tip_N: return &s.embedded[1];
    default: return nullptr;
    }
}

// Layer k's value.
double* Layer_Value(Soil_Layers& s, Input id, int k) {
    using I = Input;
    // The layer's properties sit in parallel arrays, so the same k must be used in each of them to
    // stay on one layer.
    switch (id) {
    case I::Layer_Top: return &At(s.top_level, k);
    case I::Cohesion: return &At(s.cohesion, k);
    case I::Cohesion_Gradient: return &At(s.cohesion_gradient, k);
    case I::Cohesion_Level: return &At(s.cohesion_ref_level, k);
    case I::N_Value: return &At(s.n_value, k);
    case I::Kh: return &At(s.kh, k);
    case I::E0: return &At(s.e0, k);
    case I::Soil_Unit_Weight: return &At(s.unit_weight, k);
    case I::Friction_Angle: return &At(s.friction_angle, k);
    case I::Wall_Friction_Angle: return &At(s.wall_friction_angle, k);
    default: return nullptr;
    }
}

// A row of a table, a case or a span, which the place names.
double* Row_Value(Project_Data& d, Input id, const Input_Place& p) {
    using I = Input;
    auto& s = d.superstructure;
    auto& e = d.external;
    // These lookups are lambdas so that each runs only in a case that needs it. Done up front,
    // they would index with members of the place that the row in hand doesn't use, and At could
    // throw for a perfectly good row.
    auto table = [&](bool widths) -> Range_Record& { return At(widths ? s.slab.load_width : s.slab.self_weight, p.d); };
    auto girder = [&]() -> Girder_Record& { return At(s.girders, p.k); };
    auto load = [&]() -> Load_Case& { return At(e.cases, p.c); };
    // The pile index i is fixed at 0, so p.i has no effect: corrosion ranges are read and written
    // on the first pile for each j.
    auto corrosion = [&]() -> Corrosion_Ranges& { return d.pile(0, p.j).corrosion; };
    switch (id) {
    case I::Pile_Position: return &At(At(d.geometry.pile_positions, p.d), p.k);
    case I::Corrosion_Level: return &At(corrosion().Fsk_Level, p.k);
    case I::Corrosion_Rate: return &At(corrosion().Fsk_Rate, p.k);
    // X and W of one range record pair up by k: the position in X belongs to the value in W at the
    // same index.
    case I::Slab_Weight_Position: return &At(table(false).X, p.k);
    case I::Slab_Weight: return &At(table(false).W, p.k);
    case I::Load_Width_Position: return &At(table(true).X, p.k);
    case I::Load_Width: return &At(table(true).W, p.k);
    // Only element 0 of the beam line's entry is reached through this row.
    case I::Beam_Depth: return &At(s.beams.lines, p.k)[0];
    case I::Girder_L1: return &girder().L1;
    case I::Girder_L2: return &girder().L2;
    case I::Girder_P1: return &girder().P1;
    case I::Girder_P2: return &girder().P2;
    case I::Girder_Q1: return &girder().Q1;
    case I::Girder_Q2: return &girder().Q2;
    case I::Girder_P3: return &girder().P3;
    case I::Surcharge: return &At(e.surcharge, p.c);
    case I::Action_Height: return &At(e.action_height, p.c);
    case I::Load_X: return &At(load().x, p.k);
    case I::Load_V: return &At(load().V, p.k);
    case I::Load_H: return &At(load().H, p.k);
    case I::Load_M: return &At(load().M, p.k);
    // The factors are nested, first by d and then by k.
    case I::Uplift_Factor: return &At(At(e.Uplift_K, p.d), p.k);
    default: return nullptr;
    }
}

}  // namespace

// By the record the row's place names: the project, a pile, a layer of a
// pile, or a row of a table, a case or a span. The 16-bit values apart.
Input_Field Field_Of(Project_Data& d, Input id, const Input_Place& p) {
    // These three are 16-bit members, so they fill the second pointer of Input_Field and leave the
    // first null. They have to be caught before the dispatch below, whose helpers return only
    // double pointers.
    if (id == Input::Girders_Per_Span) return {nullptr, &d.superstructure.girders_per_span};
    // Here k runs along one of two edges of the pile grid, chosen by d. With k = 3, d = 0 reads
    // the count from pile(3, 0), and any other d reads it from pile(0, 3).
    if (id == Input::Pile_Count) return {nullptr, p.d == 0 ? &d.pile(p.k, 0).pile_count : &d.pile(0, p.k).pile_count};
    if (id == Input::Study_Position) return {nullptr, &At(d.geometry.study_position, p.d)};
    // The rule table tells which record the place names, and with it which members of the place
    // are meaningful. A row whose rule disagrees with the helper holding its case ends as an empty
    // field.
    switch (Rule(id).where) {
    case Where::None: return {Project_Value(d, id)};
    case Where::Pile: return {Pile_Value(d.pile(p.i, p.j), id)};
    case Where::Pile_Layer: return {Layer_Value(d.pile(p.i, p.j).soil, id, p.k)};
    default: return {Row_Value(d, id, p)};
    }
}

// The counterpart for coded choices. Nearly all of them are 16-bit members, so one switch covers
// whole-project, pile, layer and row values together, and each case takes from the place only what
// it needs.
Input_Field Field_Of(Project_Data& d, Code id, const Input_Place& p) {
    using C = Code;
    auto& b = d.basic;
    auto& f = d.factors;
    auto& g = d.geometry;
    auto& s = d.superstructure;
    auto& pc = d.pile_conditions;
    auto& e = d.external;
    // Taking the member by reference matters: a parameter by value would give the address of a
    // local that is gone once the lambda returns.
    auto whole = [](std::int16_t& v) { return Input_Field{nullptr, &v}; };
    // As in Row_Value, the lookups that depend on the place wait until a case calls them.
    auto pile = [&]() -> Pile_Dimension& { return d.pile(p.i, p.j).dims; };
    auto soil = [&]() -> Soil_Layers& { return d.pile(p.i, p.j).soil; };
    auto corrosion = [&]() -> Corrosion_Ranges& { return d.pile(0, p.j).corrosion; };
    auto load = [&]() -> Load_Case& { return At(e.cases, p.c); };
    // Both offsets are worked out for each id but mean something only inside their own group of
    // cases; elsewhere they may be negative and are not used. Each group must stay consecutive in
    // the enum, in the order of its array, so that Check_Axial gives 1.
    const int check = static_cast<int>(id) - static_cast<int>(C::Check_Punching);
    const int study = static_cast<int>(id) - static_cast<int>(C::Study_Normal);
    switch (id) {
    case C::Pier_Type: return whole(b.pier_type);
    case C::Pier_Shape: return whole(b.pier_shape);
    case C::Run_Mode: return whole(b.run_mode);
    case C::Design_Method: return whole(b.design_method);
    case C::Calc_Direction: return whole(b.calc_direction);
    case C::One_Direction: return whole(f.one_direction_study);
    case C::Studied_Direction: return whole(f.studied_direction);
    case C::Check_Punching:
    case C::Check_Axial:
    case C::Check_Moment:
    case C::Check_Horizontal: return whole(At(f.head_checks, check));
    case C::Study_Normal:
    case C::Study_Seismic:
    case C::Study_Crane:
    case C::Study_Crane_Seismic:
    case C::Study_Traction:
    case C::Study_Berthing: return whole(At(d.study.flags, study));
    case C::Slab_Treatment: return whole(g.slab_treatment);
    case C::Deck_Joint: return whole(g.joints[0]);
    case C::Slab_Joint: return whole(g.joints[1]);
    case C::Beam_Direction: return whole(g.beam_direction);
    case C::Rounding: return whole(b.rounding_method);
    case C::Width_Input: return whole(g.loading_width_input);
    // The level kind and the protection flag use the same j and k as Corrosion_Level and
    // Corrosion_Rate, so all four describe one range.
    case C::Level_Kind: return whole(At(corrosion().Fsk_LevelMode, p.k));
    case C::Protection: return whole(At(corrosion().Fsk_Protect, p.k));
    case C::Seismic_Method: return whole(d.seismic.seismic_method);
    case C::Frame_Model: return whole(s.frame_model);
    case C::Pile_Counts_Used: return whole(s.position_pile_change);
    case C::Free_Load_Width: return whole(s.slab.free_load_width);
    case C::Beam_Section: return whole(s.beams.section_method);
    case C::Girder_Joint: return whole(s.beams.girder_joint);
    case C::Girder_Length_Basis: return whole(s.girder_length_basis);
    case C::Sea_Curb_Shape: return whole(s.curbs.sides[0].pattern);
    case C::Land_Curb_Shape: return whole(s.curbs.sides[1].pattern);
    case C::Grade_Upper: return whole(pile().kinds[0]);
    case C::Grade_Lower: return whole(pile().kinds[1]);
    case C::Catalogue_Used: return whole(pile().catalogue_flag);
    case C::Tip_Condition: return whole(pc.tip_condition);
    case C::Length_Setting: return whole(pc.pile_length_setting);
    case C::Head_Cut: return whole(pc.head_cut);
    case C::Worst_Corrosion: return whole(pc.worst_corrosion_check);
    case C::Embedment_Check: return whole(pc.embedment_check);
    case C::Buckling: return whole(pc.buckling_method);
    case C::Stress_Check: return whole(pc.stress_check_method);
    case C::Section_Range: return whole(pc.per_section_range);
    case C::Inclination: return whole(pc.inclination_direction);
    case C::Self_Weight: return whole(pc.self_weight_considered);
    case C::Rigid_Zone: return whole(pc.rigid_zone);
    case C::Push_Weight: return whole(d.driving.pile_weight[0]);
    case C::Pull_Weight: return whole(d.driving.pile_weight[1]);
    case C::Driving_Method: return whole(d.driving.driving_method);
    case C::Skin_Friction_Rule: return whole(d.driving.skin_friction_rule);
    case C::Construction_Method: return whole(d.driving.construction_method);
    case C::Negative_Friction: return whole(d.soil.negative_friction);
    case C::Skin_Adhesion: return whole(d.soil.skin_adhesion);
    case C::Skin_Friction_Study: return whole(soil().skin_friction_study);
    // The bearing layer and the kh method are held per layer and use k, while the skin friction
    // study just above is one value for the whole pile.
    case C::Bearing_Layer: return whole(At(soil().skin_friction_code, p.k));
    case C::Kh_Method: return whole(At(soil().kh_method, p.k));
    case C::Load_Direction: return whole(d.load_direction);
    case C::Uplift_Formula: return whole(e.uplift_formula);
    case C::Uplift_Treatment: return whole(e.uplift_treatment);
    // Traction is element 0 and berthing element 1, matching the block forces and eccentricities
    // of the external record.
    case C::Traction_Treatment: return whole(e.treatment[0]);
    case C::Traction_Method: return whole(e.calc_method[0]);
    case C::Berthing_Treatment: return whole(e.treatment[1]);
    case C::Berthing_Method: return whole(e.calc_method[1]);
    // Two stored states serve all the load cases: cases 0 to 5 share element 0, and cases from 6
    // on share element 1. Setting the state for case 2 therefore changes it for cases 0 to 5
    // together.
    case C::Crane_State_Old: return whole(e.crane_state[p.c < 6 ? 0 : 1]);
    case C::Crane_Seismic_State_Old: return whole(e.crane_seismic_state[p.c < 6 ? 0 : 1]);
    case C::Moment_Switch: return whole(At(e.moment_switch, p.c));
    // The one code kept as a real number, so it fills the first pointer and does not go through
    // whole.
    case C::Uplift_Switch: return {&At(e.uplift_switch, p.c)};
    case C::Crane_Load: return whole(At(load().crane_flag, p.k));
    case C::Crane_State: return whole(At(load().crane_state, p.k));
    case C::Rename: return whole(d.report_names.rename);
    case C::None: break;
    }
    // Reached for Code::None and for a value without a case; neither pointer is set.
    return {};
}

// Gives any input as a double, whichever type it is stored in. The place must suit the row, since
// an index out of range throws from At before the check below is reached.
double Value_At(const Project_Data& data, Input id, const Input_Place& place) {
    // Field_Of takes a changeable project because Set_Value_At shares it. The cast lets a const
    // project use the same lookup, and the pointers are only read here.
    const Input_Field f = Field_Of(const_cast<Project_Data&>(data), id, place);
    if (!f) throw std::logic_error(std::string("no project value for ") + Rule(id).name);
    // A 16-bit value is widened to double by the conditional, which loses nothing.
    return f.real ? *f.real : *f.whole;
}

// Stores the value as given, without asking Judge; a caller that wants refused values kept out has
// to test them first. Values derived from this input are not updated here either.
void Set_Value_At(Project_Data& data, Input id, const Input_Place& place, double value) {
    const Input_Field f = Field_Of(data, id, place);
    if (!f) throw std::logic_error(std::string("no project value for ") + Rule(id).name);
    // The real pointer decides. For a 16-bit field the cast drops the fraction, so 2.9 is stored
    // as 2, and the value must already lie within the 16-bit range because the conversion is
    // undefined outside it.
    if (f.real)
        *f.real = value;
    else
        *f.whole = static_cast<std::int16_t>(value);
}

}  // namespace harlune
