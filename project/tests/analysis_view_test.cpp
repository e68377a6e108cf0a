// The values the check list and the frame model both take from the project,
// against hand values.
#include <gtest/gtest.h>

#include "project/analysis_view.hpp"

using namespace harlune;

namespace {

Project_Data Grid(int rows, int columns) {
    Project_Data d;
    Set_Pile_Line_Counts(d, rows, columns);
    return d;
}

}  // namespace

TEST(AnalysisView, SeismicCoefficientRoundedByTheProjectsRule) {
    struct Case {
        int method;
        std::array<double, 4> k;  // design, regional, ground type, importance
        int rounding;
        double kh;
    } cases[] = {
        {1, {0.0, 0.2, 1.0, 0.75}, 0, 0.15},
        // 0.25 × 1.0 × 1.3 = 0.325: rule B rounds the half up, rule A to the even 0.32
        {1, {0.0, 0.25, 1.0, 1.3}, 0, 0.33},
        {1, {0.0, 0.25, 1.0, 1.3}, 1, 0.32},
        // given directly: taken as typed, not rounded
        {0, {0.123, 0.25, 1.0, 1.3}, 0, 0.123},
    };
    for (const Case& c : cases) {
        Project_Data d = Grid(1, 1);
        d.seismic.seismic_method = static_cast<std::int16_t>(c.method);
        d.seismic.coefficients = c.k;
        d.basic.rounding_method = static_cast<std::int16_t>(c.rounding);
        EXPECT_DOUBLE_EQ(Make_Analysis_View(d, {}).seismic_coefficient, c.kh) << c.k[3] << " rule " << c.rounding;
    }
}

TEST(AnalysisView, CaseIndexesOfTheStudiedCases) {
    Project_Data d = Grid(1, 1);
    d.study.flags = {1, 0, 2, -1, 1, 0, 1};
    const Analysis_View v = Make_Analysis_View(d, {});
    EXPECT_EQ(v.perpendicular_cases, (std::array<int, 6>{0, -1, 2, -1, 4, -1}));
    EXPECT_EQ(v.parallel_cases, (std::array<int, 4>{6, -1, 8, -1}));
}

TEST(AnalysisView, TractionAndBlockForcePullWhateverTheEnteredSign) {
    for (double entered : {150.0, -150.0}) {
        Project_Data d = Grid(1, 1);
        d.external.traction_force = entered;
        d.external.block_force = {entered / 2, 30.0};
        const Analysis_View v = Make_Analysis_View(d, {});
        EXPECT_EQ(v.traction_force, -150.0) << entered;
        EXPECT_EQ(v.block_force, -75.0) << entered;
    }
}

TEST(AnalysisView, SoilLayersOfAPileCountTheMethodFromZero) {
    Soil_Layers soil;
    soil.layer_count = 2;
    soil.top_level[1] = -12.5;
    soil.cohesion[1] = 20.0;
    soil.skin_friction_code[1] = 3;
    soil.kh_method[1] = 1;  // given
    soil.kh[1] = 15000.0;
    soil.top_level[2] = -20.0;
    soil.cohesion_gradient[2] = 4.5;
    soil.cohesion_ref_level[2] = -17.5;
    soil.kh_method[2] = 5;  // E0
    soil.n_value[2] = 30.0;
    soil.e0[2] = 28000.0;
    soil.top_level[3] = -99.0;  // beyond the count

    const auto layers = Pile_Soil_Layers(soil);
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0].top_level, 0.0);
    EXPECT_EQ(layers[0].kh_method, 0);
    EXPECT_EQ(layers[1].top_level, -12.5);
    EXPECT_EQ(layers[1].cohesion, 20.0);
    EXPECT_EQ(layers[1].skin_friction_code, 3);
    EXPECT_EQ(layers[1].kh_method, 0);
    EXPECT_EQ(layers[1].kh, 15000.0);
    EXPECT_EQ(layers[2].top_level, -20.0);
    EXPECT_EQ(layers[2].cohesion_gradient, 4.5);
    EXPECT_EQ(layers[2].cohesion_ref_level, -17.5);
    EXPECT_EQ(layers[2].kh_method, 4);
    EXPECT_EQ(layers[2].n_value, 30.0);
    EXPECT_EQ(layers[2].e0, 28000.0);
    EXPECT_TRUE(Pile_Soil_Layers(Soil_Layers{}).size() == 1u);
}

// 3 rows × 4 columns; study column 2, study row 1 (with the row after it).
TEST(AnalysisView, StudyLinesAndThePileCountsAlongThem) {
    Project_Data d = Grid(3, 4);
    d.geometry.study_position = {3, 1};
    Analysis_Values values;
    values.study_lines = {{{2, 0, 4}, {1, 1, 2}}};
    for (int r = 1; r <= 3; ++r) d.pile(r, 0).pile_count = static_cast<std::int16_t>(10 + r);
    for (int c = 1; c <= 4; ++c) d.pile(0, c).pile_count = static_cast<std::int16_t>(20 + c);

    d.basic.calc_direction = 1;  // along the study column, row by row
    Analysis_View v = Make_Analysis_View(d, values);
    EXPECT_EQ(v.study[0], (std::array<int, 3>{3, 2, 0}));
    EXPECT_EQ(v.study[1], (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(v.study_entries, (std::array<int, 2>{4, 2}));
    EXPECT_EQ(v.study_line_piles,
              (std::vector<Study_Line_Pile>{{0, 2, 11}, {1, 2, 12}, {2, 2, 13}}));

    d.basic.calc_direction = 0;  // along the study row, column by column
    v = Make_Analysis_View(d, values);
    EXPECT_EQ(v.study_line_piles,
              (std::vector<Study_Line_Pile>{{1, 0, 21}, {1, 1, 22}, {1, 2, 23}, {1, 3, 24}}));
}

// Whether each setting applies, by deck, direction and beam direction, with
// the reason a setting asked for and not taken is printed with.
TEST(AnalysisView, WhichSettingsApplyToThisDeckAndDirection) {
    struct Case {
        const char* what;
        int pier, direction, beams;
        bool whole;                // 上部工全体で検討 taken
        const char* wholeReason;   // why not, where asked
        bool width;                // the entered section width taken
        bool cross, springs;       // CAL_RC_HH's shares possible
        bool moduli;               // the girders' moduli make their section in the frame
    } cases[] = {
        {"RC across the face line", 1, 0, 0, true, "", true, false, false, false},
        {"RC along the face line", 1, 1, 0, false, "法線平行方向に計算するため使用しない", true, true, true, false},
        {"PC along its beams", 0, 0, 0, false, "受梁に沿って計算するため使用しない", false, false, false, false},
        {"PC along its girders", 0, 1, 0, true, "", false, false, false, true},
        {"PC along its girders, across", 0, 0, 1, true, "", false, false, false, true},
        {"PC along its beams, along the face line", 0, 1, 1, false, "受梁に沿って計算するため使用しない", false, true,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project_Data d = Grid(2, 2);
        d.basic.pier_type = static_cast<std::int16_t>(c.pier);
        d.basic.calc_direction = static_cast<std::int16_t>(c.direction);
        d.geometry.beam_direction = static_cast<std::int16_t>(c.beams);
        d.superstructure.frame_model = 1;
        d.geometry.loading_width_input = 1;
        d.geometry.loading_width = 3.0;
        Analysis_View v = Make_Analysis_View(d, {});
        EXPECT_TRUE(v.whole_superstructure.asked);
        EXPECT_EQ(v.whole_superstructure.applied, c.whole);
        EXPECT_STREQ(v.whole_superstructure.reason, c.wholeReason);
        EXPECT_EQ(v.section_width.applied, c.width);
        EXPECT_STREQ(v.section_width.reason, c.width ? "" : "ＰＣ横桟橋のため使用しない");
        EXPECT_EQ(v.section_width_value, c.width ? 3.0 : 0.0);
        // A deck modelled whole takes no share of itself.
        EXPECT_EQ(v.cross_share_possible, c.cross);
        EXPECT_EQ(v.spring_share_possible, c.springs);
        // Along a receiving beam the girders are its loads: their moduli
        // give no number (and the input table does not ask for them there).
        EXPECT_EQ(v.girder_moduli.asked, c.pier == 0);
        EXPECT_EQ(v.girder_moduli.applied, c.moduli);
        EXPECT_STREQ(v.girder_moduli.reason, c.pier == 0 && !c.moduli ? "受梁に沿って計算するため使用しない" : "");

        d.superstructure.frame_model = 0;
        d.geometry.loading_width_input = 0;
        v = Make_Analysis_View(d, {});
        EXPECT_FALSE(v.whole_superstructure.asked || v.whole_superstructure.applied);
        EXPECT_FALSE(v.section_width.asked || v.section_width.applied);
        EXPECT_EQ(v.cross_share_possible, c.direction == 1);
        EXPECT_EQ(v.spring_share_possible, c.direction == 1 && c.pier == 1);
    }
}

// The connecting slab, at the deck's landward edge, bears on a bent studied
// across the face line, and along it on the study position at that edge
// alone: elsewhere the check list says it is not used, and why.
TEST(AnalysisView, TheConnectingSlabBearsOnTheBentAtTheLandwardEdge) {
    Project_Data d = Grid(2, 3);
    d.geometry.pile_positions[1] = {0.0, 2.0, 10.0, 18.0, 20.0};
    d.geometry.slab_width = 6.0;
    const char* const inner = "検討位置が陸側の端の杭列でないため使用しない";
    const struct {
        int direction, position;
        bool applied;
        const char* reason;
    } cases[] = {{0, 0, true, ""}, {1, 2, true, ""}, {1, 1, false, inner}, {1, 0, false, inner}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.direction) + " " + std::to_string(c.position));
        d.basic.calc_direction = static_cast<std::int16_t>(c.direction);
        d.geometry.study_position[0] = static_cast<std::int16_t>(c.position);
        const Analysis_View v = Make_Analysis_View(d, {});
        EXPECT_TRUE(v.connecting_slab.asked);
        EXPECT_EQ(v.connecting_slab.applied, c.applied);
        EXPECT_STREQ(v.connecting_slab.reason, c.reason);
    }
    d.geometry.slab_width = 0.0;
    EXPECT_FALSE(Make_Analysis_View(d, {}).connecting_slab.asked);
}

// The pile counts are asked for by a count above 1 on the lines of the
// calculation direction and taken with 検討位置での杭諸元の変更 alone; the
// uplift is taken on the cases it belongs to.
TEST(AnalysisView, PileCountsAndUpliftAsTaken) {
    Project_Data d = Grid(3, 2);
    d.basic.calc_direction = 1;
    d.pile(0, 1).pile_count = 3;  // a column's: not along the study column
    EXPECT_FALSE(Make_Analysis_View(d, {}).pile_counts.asked);
    d.pile(2, 0).pile_count = 2;
    Analysis_View v = Make_Analysis_View(d, {});
    EXPECT_TRUE(v.pile_counts.asked);
    EXPECT_FALSE(v.pile_counts.applied);
    EXPECT_STREQ(v.pile_counts.reason, "検討位置での杭諸元の変更をしないため使用しない");
    d.superstructure.position_pile_change = 1;
    v = Make_Analysis_View(d, {});
    EXPECT_TRUE(v.pile_counts.applied);
    EXPECT_STREQ(v.pile_counts.reason, "");

    for (int c = 0; c < Load_Case_Count; ++c) d.external.uplift_switch[static_cast<std::size_t>(c)] = 1.0;
    v = Make_Analysis_View(d, {});
    for (int c = 0; c < Load_Case_Count; ++c) EXPECT_EQ(v.uplift[static_cast<std::size_t>(c)], c == 0 || c == 2 || c == 6 || c == 8) << c;
}

// The RC deck's self-weight tables stand on the study lines: the table across
// the face line on the study row's line, the one along it on the study
// column's; each range from its own position on.
TEST(AnalysisView, SlabWeightTablesStandOnTheStudyLines) {
    Project_Data d = Grid(3, 2);
    d.geometry.pile_positions[0] = {0.0, 2.5, 7.5, 12.5, 15.0};
    d.geometry.pile_positions[1] = {0.0, 2.0, 10.0, 12.0};
    auto& across = d.superstructure.slab.self_weight[1];
    across.count = 2;
    across.X = {0.0, 0.0, 6.0};
    across.W = {0.0, 32.4, 20.0};
    auto& along = d.superstructure.slab.self_weight[2];
    along.count = 1;
    along.X = {0.0, 0.0};
    along.W = {0.0, 18.5};
    Analysis_Values values;
    values.study_lines = {{{1, 0, 2}, {2, 0, 3}}};  // the second column, the third row
    const Analysis_View v = Make_Analysis_View(d, values);
    EXPECT_EQ(v.study_line_at, (std::array<double, 2>{12.5, 10.0}));
    EXPECT_EQ(v.slab_weight[0], (std::vector<Slab_Weight_Point>{{0.0, 12.5, 32.4}, {6.0, 12.5, 20.0}}));
    EXPECT_EQ(v.slab_weight[1], (std::vector<Slab_Weight_Point>{{10.0, 0.0, 18.5}}));
}
