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
