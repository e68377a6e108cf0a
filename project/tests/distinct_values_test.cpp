// A project with a distinct value in every field, for each pier type and
// branch of the layout (seismic method, driving method, direction): written
// and read back, by Open and as the batch programs read the analysis copy,
// it comes back to the same file. A line missing, extra or out of order shifts every
// later value.

#include <gtest/gtest.h>

#include "exchange/design_cases.hpp"
#include "project/input_table.hpp"
#include "project/project_file.hpp"
#include "sample_projects.hpp"

using namespace harlune;
using namespace harlune::test;

namespace {

// Distinct values, each exact in the pattern it is written with.
struct Sequence {
    int n = 0;
    std::int16_t Int() { return static_cast<std::int16_t>(++n); }
    double Whole() { return ++n; }
    double Half() { return ++n + 0.5; }
    double Quarter() { return ++n + 0.25; }
    double Eighth() { return ++n + 0.125; }
    // For the ranges below 1: steps of `unit`.
    double Step(double unit) { return ++n * unit; }
    // A code takes the choices of its list in turn.
    std::int16_t Pick(Code id) {
        const auto& choices = Rule(id).choices;
        for (;;)
            if (const Choice& c = choices[static_cast<std::size_t>(++n) % choices.size()]; !c.alias)
                return static_cast<std::int16_t>(c.code);
    }
};

struct Config {
    const char* name;
    std::int16_t pier_type;
    std::int16_t calc_direction;
    std::int16_t seismic_method;
    std::int16_t driving_method;
};

Project_Data Distinct_Project(const Config& c) {
    Sequence s;
    // Lengths, levels, angles, sizes up to 100, factors up to 10 and ratios
    // up to 1 of their own, so that they stay within the physical ranges the
    // readers hold them to; distinct from the others by their eighths, their
    // sign or their steps.
    Sequence bounded, angle, mid, factor, ratio, counts, lengths, tops, heads;
    Project_Data d;
    auto& b = d.basic;
    b.title = "契約試験 " + std::string(c.name);
    b.pier_type = c.pier_type;
    b.pier_shape = s.Pick(Code::Pier_Shape);
    b.run_mode = s.Pick(Code::Run_Mode);
    b.design_method = s.Pick(Code::Design_Method);
    b.calc_direction = c.calc_direction;
    b.rounding_method = s.Pick(Code::Rounding);

    auto& f = d.factors;
    f.concrete_strength = 18.0 + s.Half();  // the pile-head joint's range
    f.one_direction_study = s.Pick(Code::One_Direction);
    f.studied_direction = s.Pick(Code::Studied_Direction);
    f.concrete_modulus = s.Quarter();
    for (int k = 0; k < 3; ++k) f.carried_values[k] = s.Quarter();
    f.material_factor = factor.Step(0.25);
    f.carried_int = s.Int();
    f.carried_values[3] = s.Half();
    for (int k = 0; k < 8; ++k) f.load_factors[k] = {factor.Step(0.25), factor.Step(0.25)};
    for (auto& x : f.structure_factors) x = factor.Step(0.25);
    for (int k = 0; k < 4; ++k) {
        f.head_checks[k] = s.Pick(static_cast<Code>(static_cast<int>(Code::Check_Punching) + k));
        f.member_factors[k] = factor.Step(0.25);
    }
    for (int k = 0; k < 6; ++k) d.study.flags[k] = s.Pick(static_cast<Code>(static_cast<int>(Code::Study_Normal) + k));

    const bool rc = c.pier_type != 0;
    Set_Pile_Line_Counts(d, rc ? 2 : 3, rc ? 3 : 2);
    auto& g = d.geometry;
    // A block that holds every line.
    g.block_length = 150.0 + s.Quarter();
    g.block_width = 150.0 + s.Quarter();
    // A deck deep enough for every pile head, the corrosion ranges and the
    // ground under it.
    g.deck_top = 100.0 + s.Quarter();
    g.deck_bottom = s.Quarter();
    g.slab_width = s.Quarter();
    g.slab_treatment = s.Pick(Code::Slab_Treatment);
    g.joints = {s.Pick(Code::Deck_Joint), s.Pick(Code::Slab_Joint)};
    g.design_depth_front = -s.Quarter();
    g.design_depth_back = -s.Quarter();
    g.slope_start = s.Quarter();
    g.slope_end = s.Quarter();
    g.sea_level = s.Quarter();
    g.carried_int = s.Int();
    g.carried_values = {s.Quarter(), s.Quarter()};
    // rising positions, the last line as far from the block's far edge as
    // the first from its near edge, within a bay; the second and third line
    // across share one
    for (int dir = 0; dir < 2; ++dir) {
        auto& pos = g.pile_positions[dir];
        for (std::size_t k = 1; k < pos.size(); ++k) pos[k] = s.Quarter();
        // the entry after the last line is the block's far edge
        pos.back() = dir == 0 ? g.block_length : g.block_width;
        pos[pos.size() - 2] = pos.back() - s.Quarter();
    }
    if (rc) g.pile_positions[1][2] = g.pile_positions[1][3];
    g.beam_direction = s.Pick(Code::Beam_Direction);
    // A PC pier's beams stand at the block's edges.
    if (!rc) {
        auto& beams = g.pile_positions[1];
        beams[1] = 0.0;
        beams[2] = beams[3] = g.block_width;
    }
    g.loading_width_input = s.Pick(Code::Width_Input);
    g.loading_width = s.Quarter();
    g.study_position = {1, 1};
    g.protection_efficiency = ratio.Step(0.25);
    g.design_life = 500.0 + s.Whole();  // outlasts its protection
    g.protection_years = s.Whole();

    for (int j = 1; j <= g.Pile_Line_Cnt[1]; ++j) {
        auto& r = d.pile(0, j).corrosion;
        r.Fsk_Count = static_cast<std::int16_t>(j);
        for (int k = 1; k <= r.Fsk_Count; ++k) {
            // each range below the one above: the first above every pile's
            // ground, the second at it, the third below it
            r.Fsk_Level[k] = k == 1 ? bounded.Eighth() : -50.0 - bounded.Eighth();
            r.Fsk_Rate[k] = mid.Step(0.125);
            r.Fsk_Protect[k] = 2;  // coated: its rate leaves every wall whole
            r.Fsk_LevelMode[k] = k == 2 ? 1 : 0;  // the builder takes one more field then
        }
    }
    d.seismic.clay_denominator = mid.Quarter();
    d.seismic.seismic_method = c.seismic_method;
    for (auto& x : d.seismic.coefficients) x = ratio.Step(0.125);
    if (c.seismic_method != 0)
        d.seismic.coefficients[0] = 0.0;
    else
        d.seismic.coefficients[1] = d.seismic.coefficients[2] = d.seismic.coefficients[3] = 0.0;

    auto& sup = d.superstructure;
    if (rc) {
        auto& slab = sup.slab;
        for (int dir = 1; dir <= 2; ++dir) {
            for (Range_Record* r : {&slab.self_weight[dir], &slab.load_width[dir]}) {
                r->count = static_cast<std::int16_t>(dir + (r == &slab.load_width[dir] ? 1 : 0));
                // From the block's edge up, on the block.
                for (int k = 1; k <= r->count; ++k) {
                    r->X[k] = k == 1 ? 0.0 : ratio.Step(1.0 / 64) + k;
                    r->W[k] = s.Quarter();
                }
            }
        }
        slab.deck_slope = mid.Quarter();
        slab.pavement_thickness = 0.25;
        slab.free_load_width = s.Pick(Code::Free_Load_Width);
    } else {
        auto& bm = sup.beams;
        for (int k = 0; k < 7; ++k) bm.dims[k] = mid.Quarter();
        // a beam deep enough for every pile head
        bm.dims[5] += 20.0;
        bm.dims[6] += 20.0;
        bm.beam_count = 3;
        bm.section_method = s.Pick(Code::Beam_Section);
        bm.girder_joint = s.Pick(Code::Girder_Joint);
        bm.lines.assign(4, {0.0, 0.0});
        for (int i = 1; i <= 3; ++i) bm.lines[i] = {mid.Quarter(), mid.Quarter()};
        bm.unit_weight = mid.Quarter();
        sup.girder_type = 3;
        sup.girder_unit_weight = mid.Quarter();
        sup.joint_extra_thickness = mid.Quarter();
        sup.girder_length_basis = s.Pick(Code::Girder_Length_Basis);
        sup.girder_modulus = s.Quarter();
        sup.girders_per_span = static_cast<std::int16_t>(counts.Int() + 1);
        sup.girder_count = 2;
        sup.girders.assign(3, Girder_Record{});
        // The spans follow from the beam lines, the lengths along them lie on them.
        Sequence along;
        for (int i = 1; i <= 2; ++i) {
            auto& r = sup.girders[i];
            for (double* x : {&r.L1, &r.L2, &r.P1, &r.P2, &r.Q1, &r.Q2}) *x = along.Quarter();
        }
        sup.girder_concrete_unit_weight = mid.Quarter();
        sup.girder_concrete_modulus = s.Quarter();
        auto& cb = sup.curbs;
        cb.curb_code = s.Int();
        cb.sides[0] = {mid.Quarter(), s.Pick(Code::Sea_Curb_Shape)};
        cb.sides[1] = {mid.Quarter(), s.Pick(Code::Land_Curb_Shape)};
        cb.pavement_thickness = mid.Quarter();
        cb.concrete_unit_weight = mid.Quarter();
        cb.pavement_unit_weight = mid.Quarter();
        // Its d fills the beam along the block: 2b + 2 (2c + d) + e over the
        // three lines along it.
        bm.dims[3] = (g.block_length - 2 * bm.dims[1] - bm.dims[4]) / 2 - 2 * bm.dims[2];
    }
    sup.frame_model = s.Pick(Code::Frame_Model);
    sup.position_pile_change = s.Pick(Code::Pile_Counts_Used);
    auto& cs = sup.connecting_slab;
    for (double* x : {&cs.thickness, &cs.self_weight, &cs.pavement_thickness, &cs.pavement_self_weight})
        *x = mid.Quarter();
    cs.slope = mid.Half();

    auto& pc = d.pile_conditions;
    pc.tip_condition = s.Pick(Code::Tip_Condition);
    pc.pile_length_setting = s.Pick(Code::Length_Setting);
    pc.carried_reals = {s.Half(), s.Half()};
    pc.head_cut = s.Pick(Code::Head_Cut);
    pc.worst_corrosion_check = s.Pick(Code::Worst_Corrosion);
    pc.embedment_check = s.Pick(Code::Embedment_Check);
    pc.embedment_X = mid.Quarter();
    pc.buckling_method = s.Pick(Code::Buckling);
    pc.stress_check_method = s.Pick(Code::Stress_Check);
    pc.per_section_range = s.Pick(Code::Section_Range);
    pc.inclination_direction = s.Pick(Code::Inclination);
    f.pile_modulus = s.Whole();
    pc.self_weight_considered = s.Pick(Code::Self_Weight);
    pc.rigid_zone = s.Pick(Code::Rigid_Zone);

    auto& dc = d.driving;
    dc.pile_weight = {s.Pick(Code::Push_Weight), s.Pick(Code::Pull_Weight)};
    dc.driving_method = c.driving_method;
    dc.skin_friction_rule = s.Pick(Code::Skin_Friction_Rule);
    dc.construction_method = s.Pick(Code::Construction_Method);

    auto& sc = d.soil;
    sc.negative_friction = s.Pick(Code::Negative_Friction);
    sc.kh_correction = mid.Quarter();
    sc.further_switches = {s.Int(), s.Int()};
    sc.skin_adhesion = s.Pick(Code::Skin_Adhesion);
    sc.alpha = {mid.Half(), mid.Half()};
    sc.upper_limit_correction = {mid.Quarter(), mid.Quarter()};

    const int n0 = g.Pile_Line_Cnt[0], n1 = g.Pile_Line_Cnt[1];
    for (int i = 1; i <= n0; ++i) {
        for (int j = 1; j <= n1; ++j) {
            auto& p = d.pile(i, j);
            auto& m = p.dims;
            m.kinds = {s.Pick(Code::Grade_Upper), s.Pick(Code::Grade_Lower)};
            // Longer than its section above the change, reaching below its layers.
            m.length = 120.0 + lengths.Eighth();
            // A pile head within its deck and short of its edges.
            m.embedment = heads.Eighth() / 2;
            m.projecting_length = bounded.Eighth();
            m.batter_angle = -angle.Half();
            // every other pile from the catalogue, the others entered freely
            m.catalogue_flag = static_cast<std::int16_t>((i + j) % 2);
            if (m.catalogue_flag) {
                m.diameter = j == 1 ? 800.0 : 1000.0;
                m.thickness = {14.0, 9.0};
            } else {
                m.diameter = s.Quarter() + 500.0;
                m.thickness = {bounded.Eighth(), bounded.Eighth()};
            }
            m.self_weight_method = s.Int();
            m.self_weight_value = s.Quarter();
            m.youngs_modulus = s.Quarter();
            m.self_weight_code2 = s.Int();
            m.push_effective_thickness = heads.Eighth() / 2;
            m.pull_effective_thickness = heads.Eighth() / 2;
            m.section_change_length = bounded.Eighth();
            m.joint_reduction = mid.Quarter();
            m.push_reinforcement = ratio.Step(1.0 / 64);
            m.pull_reinforcement = ratio.Step(1.0 / 64);
            m.edge_parallel = {heads.Eighth() / 4, heads.Eighth() / 4};
            m.edge_perpendicular = {heads.Eighth() / 4, heads.Eighth() / 4};
            p.support.driven = {s.Quarter(), s.Quarter(), ratio.Step(1.0 / 64)};
            p.support.inner = {mid.Quarter(), s.Quarter(), s.Quarter(), s.Quarter(), s.Quarter()};
            p.support.embedded = {ratio.Step(1.0 / 64), s.Quarter()};

            auto& so = p.soil;
            so.layer_count = static_cast<std::int16_t>(1 + (i + j) % 3);  // 1, 2 or 3 layers
            so.skin_friction_study = s.Pick(Code::Skin_Friction_Study);
            for (int k = 1; k <= so.layer_count; ++k) {
                so.top_level[k] = -tops.Eighth();
                so.cohesion[k] = s.Quarter();
                so.unit_weight[k] = mid.Quarter();
                so.cohesion_gradient[k] = s.Quarter();
                so.friction_angle[k] = angle.Half();
                // above the datum: Co＋K×(|z|＋基準高) stays above 0 at every level
                so.cohesion_ref_level[k] = bounded.Eighth();
                so.wall_friction_angle[k] = angle.Half();
                so.skin_friction_code[k] = s.Pick(Code::Bearing_Layer);
                so.kh_method[k] = s.Pick(Code::Kh_Method);
                so.n_value[k] = s.Quarter();
                so.kh[k] = s.Half() + 10000.0;
                so.e0[k] = s.Half() + 20000.0;
            }
        }
    }

    auto& e = d.external;
    d.load_direction = s.Pick(Code::Load_Direction);
    e.sea_water_weight = mid.Quarter();
    e.wave_height = mid.Quarter();
    e.uplift_formula = s.Pick(Code::Uplift_Formula);
    e.uplift_treatment = s.Pick(Code::Uplift_Treatment);
    e.traction_force = s.Quarter();
    e.berthing_force = s.Quarter();
    for (int k = 0; k < 2; ++k) {
        e.treatment[k] = s.Pick(k == 0 ? Code::Traction_Treatment : Code::Berthing_Treatment);
        e.calc_method[k] = s.Pick(k == 0 ? Code::Traction_Method : Code::Berthing_Method);
        e.block_force[k] = s.Quarter();
        e.eccentricity[k] = heads.Eighth();  // on the block
        e.crane_state[k] = s.Int();
        e.crane_row[k] = s.Int();
        e.crane_position[k] = s.Quarter();
        e.crane_horizontal[k] = s.Quarter();
        e.crane_moment[k] = s.Quarter();
        e.crane_seismic_state[k] = s.Int();
        e.crane_seismic_row[k] = s.Int();
        e.crane_seismic_position[k] = s.Quarter();
        e.crane_seismic_horizontal[k] = s.Quarter();
        e.crane_seismic_moment[k] = s.Quarter();
    }
    for (int cs2 = 0; cs2 < File_Load_Cases; ++cs2) {
        e.surcharge[cs2] = s.Quarter();
        e.moment_switch[cs2] = s.Pick(Code::Moment_Switch);
        e.action_height[cs2] = bounded.Eighth();
        // Set only where uplift belongs: elsewhere the file is listed and the analysis copy refused.
        e.uplift_switch[cs2] = exchange::IsUpliftLoadCase(cs2) ? s.Pick(Code::Uplift_Switch) : 0;
        e.row_count[cs2] = static_cast<std::int16_t>(cs2 % 3);
        auto& lc = e.cases[cs2];
        for (int r = 1; r <= e.row_count[cs2]; ++r) {
            lc.x[r] = r + ratio.Step(1.0 / 64);  // on the block
            lc.V[r] = s.Quarter();
            lc.H[r] = s.Quarter();
            lc.M[r] = -s.Quarter();
            lc.crane_flag[r] = s.Pick(Code::Crane_Load);
            lc.crane_state[r] = s.Pick(Code::Crane_State);
        }
    }
    for (int i = 1; i <= n0; ++i) d.pile(i, 0).pile_count = counts.Int();
    for (int j = 1; j <= n1; ++j) d.pile(0, j).pile_count = counts.Int();
    for (int dir = 0; dir < 2; ++dir) {
        e.Span_Cnt[dir] = static_cast<std::int16_t>(dir + 2);
        e.Uplift_K[dir].assign(e.Span_Cnt[dir] + 1, 0.0);
        for (int k = 1; k <= e.Span_Cnt[dir]; ++k) e.Uplift_K[dir][k] = mid.Half();
    }
    d.report_names.rename = s.Pick(Code::Rename);
    for (int k = 0; k < 7; ++k) d.report_names.names[k] = "名称" + std::to_string(s.Int());
    return d;
}

class DistinctValues : public ::testing::TestWithParam<Config> {};

TEST_P(DistinctValues, EveryValueComesBackWhole) {
    const Config c = GetParam();
    Project_Data d = Distinct_Project(c);
    const Catalogs cat = Test_Catalogs();
    std::vector<std::string> first;
    ASSERT_TRUE(Format_Project_File(d, cat, Test_Version, first).ok);

    Project_Data opened;
    ASSERT_TRUE(Parse_Project_File(first, "distinct.vek", opened, Test_Version).ok);
    std::vector<std::string> second;
    ASSERT_TRUE(Format_Project_File(opened, cat, Test_Version, second).ok);
    EXPECT_EQ(first, second);

    // No value of this project is one Open converts: the batch programs'
    // reading gives the same project.
    Project_Data copy;
    Analysis_Values values;
    Read_Info info;
    ASSERT_TRUE(Parse_Analysis_Copy(first, "VEK_WIN.CAL", copy, values, &info).ok) << info.refusal;
    EXPECT_EQ(Differences(copy, opened), "");
    EXPECT_TRUE(copy == opened);
}

INSTANTIATE_TEST_SUITE_P(PierTypesAndBranches, DistinctValues,
                         ::testing::Values(Config{"rc_driven", 1, 0, 1, 0}, Config{"rc_embedded", 1, 1, 0, 2},
                                           Config{"pc_inner", 0, 1, 0, 1}, Config{"pc_driven", 0, 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
