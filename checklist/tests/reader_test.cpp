// The check list's reader against Harlune's: every project file Harlune
// writes is read by both, and what the check list holds must be what the
// project holds, section by section. A line missing, extra or out of order in
// the positional reading would shift every later value and show here.

#include <gtest/gtest.h>

#include <cmath>

#include "checklist/job.hpp"
#include "common/numeric.hpp"
#include "fixture.hpp"
#include "project/study_positions.hpp"
#include "sample_projects.hpp"

namespace checklist {
namespace {

namespace fs = std::filesystem;
using harlune::Project_Data;

// Compares exactly, since these values pass through the reader without arithmetic. The two case
// tables are the exception: they are rebuilt here from the study flags.
void ExpectHead(const CCheckListJob& job, const Project_Data& d) {
    EXPECT_EQ(job.projectTitle, d.basic.title);
    EXPECT_EQ(job.basic.pier_type, d.basic.pier_type);
    EXPECT_EQ(job.basic.design_method, d.basic.design_method);
    EXPECT_EQ(job.basic.calc_direction, d.basic.calc_direction);
    EXPECT_TRUE(job.factors == d.factors);
    // A case that is switched on holds its own index and one that is off holds -1, so flags 1, 0,
    // 1 give 0, -1, 2.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(job.caseIndex[k], d.study.flags[k] >= 1 ? k : -1) << k;
    // The second table uses the first four flags again, with its indices starting after the six
    // above: flag 2 switched on gives 8 here and 2 in the table before.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(job.parCaseIndex[k], d.study.flags[k] >= 1 ? 6 + k : -1) << k;
}

// The sizes are asserted before anything is indexed by them. A failed assertion leaves only this
// function, so the caller has to look for it before it goes on to the later sections.
void ExpectGeometry(const CCheckListJob& job, const Project_Data& d) {
    const auto& g = d.geometry;
    EXPECT_EQ(job.geometry.block_length, g.block_length);
    EXPECT_EQ(job.geometry.block_width, g.block_width);
    EXPECT_EQ(job.geometry.deck_top, g.deck_top);
    EXPECT_EQ(job.geometry.deck_bottom, g.deck_bottom);
    EXPECT_EQ(job.geometry.slab_width, g.slab_width);
    EXPECT_EQ(job.geometry.slab_treatment, g.slab_treatment);
    EXPECT_EQ(job.geometry.joints[0], g.joints[0]);
    EXPECT_EQ(job.geometry.joints[1], g.joints[1]);
    EXPECT_EQ(job.geometry.design_depth_front, g.design_depth_front);
    EXPECT_EQ(job.geometry.design_depth_back, g.design_depth_back);
    EXPECT_EQ(job.geometry.slope_start, g.slope_start);
    EXPECT_EQ(job.geometry.slope_end, g.slope_end);
    ASSERT_EQ(job.geometry.Pile_Line_Cnt[0], g.Pile_Line_Cnt[0]);
    ASSERT_EQ(job.geometry.Pile_Line_Cnt[1], g.Pile_Line_Cnt[1]);
    ASSERT_EQ(job.piles.size(), static_cast<std::size_t>(job.geometry.Pile_Line_Cnt[0] * job.geometry.Pile_Line_Cnt[1]));
    // Positions are counted from 1 and run one past the last pile line, with slot 0 in front: 3
    // lines need 5 entries, 0 to 4.
    ASSERT_EQ(job.geometry.pile_positions[0].size(), static_cast<std::size_t>(job.geometry.Pile_Line_Cnt[0] + 2));
    EXPECT_EQ(job.geometry.pile_positions[0][0], 0.0);
    for (int k = 1; k <= job.geometry.Pile_Line_Cnt[0] + 1; ++k) EXPECT_EQ(job.geometry.pile_positions[0][k], g.pile_positions[0][k]) << k;
    ASSERT_EQ(job.geometry.pile_positions[1].size(), static_cast<std::size_t>(job.geometry.Pile_Line_Cnt[1] + 2));
    for (int k = 1; k <= job.geometry.Pile_Line_Cnt[1] + 1; ++k) EXPECT_EQ(job.geometry.pile_positions[1][k], g.pile_positions[1][k]) << k;
    EXPECT_EQ(job.geometry.beam_direction, g.beam_direction);
    EXPECT_EQ(job.basic.rounding_method, d.basic.rounding_method);
    EXPECT_EQ(job.geometry.loading_width_input, g.loading_width_input);
    EXPECT_EQ(job.geometry.loading_width, g.loading_width);
    // The project holds only an index for each study position. Harlune's own list function turns
    // it into lines and text, and at() throws if the index lies outside the list.
    const auto lists = harlune::Make_StudyPosition_Lists(g);
    const auto& column = lists.lists[0].at(g.study_position[0]);
    const auto& row = lists.lists[1].at(g.study_position[1]);
    EXPECT_EQ(job.studyColumn, column.first_line - 1);
    EXPECT_EQ(job.parStudyText, column.text);
    EXPECT_EQ(job.studyRow, row.first_line - 1);
    EXPECT_EQ(job.studyRowSpan, row.further_lines);
    EXPECT_EQ(job.perpStudyText, row.text);
    EXPECT_EQ(job.geometry.protection_efficiency, g.protection_efficiency);
    EXPECT_EQ(job.geometry.design_life, g.design_life);
    EXPECT_EQ(job.geometry.protection_years, g.protection_years);
}

// Relies on the line counts already checked with the geometry, because they bound the loops and
// the pile lookups.
void ExpectCorrosionAndSeismic(const CCheckListJob& job, const Project_Data& d) {
    for (int r = 0; r < job.geometry.Pile_Line_Cnt[0]; ++r) {
        for (int c = 0; c < job.geometry.Pile_Line_Cnt[1]; ++c) {
            // The project keeps corrosion once per pile column, in row 0 with columns from 1. Each
            // pile of job column c is therefore compared with entry (0, c + 1).
            const auto& expected = d.pile(0, c + 1).corrosion;
            const CCheckPile& pile = job.Pile(r, c);
            ASSERT_TRUE(pile.corrosion) << "pile " << r << "," << c;
            // Compares addresses, not contents: equal copies held by each pile would fail here.
            ASSERT_EQ(pile.corrosion.get(), job.Pile(0, c).corrosion.get()) << "the column's ranges are shared";
            EXPECT_TRUE(*pile.corrosion == expected) << "pile " << r << "," << c;
        }
    }
    const auto& s = d.seismic;
    EXPECT_TRUE(job.seismic == s);
    // With a method other than 0 the coefficient is the rounded product of three factors; with
    // method 0 it is the entered value, unrounded. Factors 1.1, 1.2 and 0.15 give 0.198, which
    // becomes 0.2.
    if (s.seismic_method != 0) {
        const double product = s.coefficients[3] * s.coefficients[2] * s.coefficients[1];
        EXPECT_EQ(job.seismicCoefficient, common::RoundDecimal(product, 2, d.basic.rounding_method));
    } else {
        EXPECT_EQ(job.seismicCoefficient, s.coefficients[0]);
    }
}

// The superstructure is compared whole, then what the reader derives from it: weight points for a
// pier type other than 0, a girder deck for type 0.
void ExpectDeck(const CCheckListJob& job, const Project_Data& d) {
    const auto& s = d.superstructure;
    EXPECT_TRUE(job.superstructure == s);
    if (d.basic.pier_type != 0) {
        EXPECT_FALSE(job.girderDeck);
        for (int dir = 0; dir < 2; ++dir) {
            // Self-weight ranges start at index 1 both for the direction and for the point, while
            // the job's points start at 0. Point 1 of direction 0 is thus ranges.X[1] against
            // slabWeightPoints[0][0].
            const auto& ranges = s.slab.self_weight[dir + 1];
            ASSERT_EQ(job.slabWeightPoints[dir].size(), static_cast<std::size_t>(ranges.count)) << dir;
            for (int i = 1; i <= ranges.count; ++i) {
                const harlune::Slab_Weight_Point& p = job.slabWeightPoints[dir][static_cast<std::size_t>(i) - 1];
                EXPECT_EQ(dir == 0 ? p.x : p.y, ranges.X[i]) << dir << " point " << i;
                // The other coordinate is the same for the whole list: points of direction 0 sit
                // at the study row's position, those of direction 1 at the study column's. The + 1
                // turns the job's 0-based line into the 1-based position index.
                EXPECT_EQ(dir == 0 ? p.y : p.x, dir == 0 ? job.geometry.pile_positions[0][job.studyRow + 1]
                                                          : job.geometry.pile_positions[1][job.studyColumn + 1]);
                EXPECT_EQ(p.weight, ranges.W[i]) << dir << " point " << i;
            }
        }
    } else {
        // The beams, girders and curbs are the superstructure's, compared whole above.
        ASSERT_TRUE(job.girderDeck);
    }
}

// Project piles are counted from 1 and job piles from 0. Dimensions and driving values are first
// brought to the form the check list holds; the soil layers are compared field by field, since the
// two sides store them differently.
void ExpectPiles(const CCheckListJob& job, const Project_Data& d) {
    const auto& pc = d.pile_conditions;
    EXPECT_EQ(job.pile_conditions, pc);
    EXPECT_EQ(job.driving, d.driving);
    EXPECT_TRUE(job.soil == d.soil);
    for (int r = 0; r < job.geometry.Pile_Line_Cnt[0]; ++r) {
        for (int c = 0; c < job.geometry.Pile_Line_Cnt[1]; ++c) {
            SCOPED_TRACE("pile " + std::to_string(r + 1) + "," + std::to_string(c + 1));
            const auto& p = d.pile(r + 1, c + 1);
            const CCheckPile& pile = job.Pile(r, c);
            harlune::Pile_Dimension dims = p.dims;
            // A modulus of 0 stands for the project-wide pile modulus, which the job holds already
            // filled in.
            if (dims.youngs_modulus == 0.0) dims.youngs_modulus = d.factors.pile_modulus;
            // Any catalogue flag from 1 upwards is held as 2, so 1 and 2 cannot be told apart in
            // the job.
            if (dims.catalogue_flag >= 1) dims.catalogue_flag = 2;
            EXPECT_TRUE(pile.dimension == dims);

            const auto& s = p.support;
            // Only the values of the chosen driving method are expected, filled up with zeros to
            // three. Method 1 with construction 5 gives {inner[4], 0, 0}; construction 3 matches
            // no branch and gives three zeros.
            const std::array<double, 3> driving =
                d.driving.driving_method == 0 ? s.driven
                : d.driving.driving_method == 2 ? std::array<double, 3>{s.embedded[0], s.embedded[1], 0.0}
                : d.driving.construction_method == 0 ? std::array<double, 3>{s.inner[0], s.inner[1], 0.0}
                : d.driving.construction_method == 1 ? std::array<double, 3>{s.inner[2], 0.0, 0.0}
                : d.driving.construction_method == 2 ? std::array<double, 3>{s.inner[3], 0.0, 0.0}
                : d.driving.construction_method == 5 ? std::array<double, 3>{s.inner[4], 0.0, 0.0}
                                                     : std::array<double, 3>{};
            EXPECT_EQ(pile.drivingValues, driving);

            const auto& soil = p.soil;
            // Slot 0 is counted as well, so a pile with 3 soil layers has a layerCount of 4 and
            // the loop below runs from 1 to 3.
            ASSERT_EQ(pile.layerCount, soil.layer_count + 1);
            ASSERT_EQ(pile.layers.size(), static_cast<std::size_t>(pile.layerCount));
            for (int k = 1; k < pile.layerCount; ++k) {
                const harlune::Pile_Soil_Layer& layer = pile.layers[k];
                EXPECT_EQ(layer.top_level, soil.top_level[k]) << "layer " << k;
                EXPECT_EQ(layer.cohesion, soil.cohesion[k]) << "layer " << k;
                EXPECT_EQ(layer.cohesion_gradient, soil.cohesion_gradient[k]) << "layer " << k;
                EXPECT_EQ(layer.cohesion_ref_level, soil.cohesion_ref_level[k]) << "layer " << k;
                EXPECT_EQ(layer.skin_friction_code, soil.skin_friction_code[k]) << "layer " << k;
                // The job holds this method one lower than the project does: 1 in the project is 0
                // here.
                EXPECT_EQ(layer.kh_method, soil.kh_method[k] - 1) << "layer " << k;
                EXPECT_EQ(layer.n_value, soil.n_value[k]) << "layer " << k;
                EXPECT_EQ(layer.kh, soil.kh[k]) << "layer " << k;
                EXPECT_EQ(layer.e0, soil.e0[k]) << "layer " << k;
            }
        }
    }
}

void ExpectLoads(const CCheckListJob& job, const Project_Data& d) {
    const auto& e = d.external;
    // As read, but the traction held as a pull.
    harlune::External_Forces pulled = e;
    // The absolute value comes first, so 120 and -120 are both expected as -120. Of the block
    // forces only the first is treated this way; the second keeps its sign.
    pulled.traction_force = -std::fabs(e.traction_force);
    pulled.block_force[0] = -std::fabs(e.block_force[0]);
    EXPECT_TRUE(job.external == pulled);
    // The pile numbers of the study line (for either deck); the uplift
    // coefficients that follow them in the file are compared with the rest.
    int expectedFlag = 0;
    for (int r = 0; r < job.geometry.Pile_Line_Cnt[0]; ++r) {
        for (int c = 0; c < job.geometry.Pile_Line_Cnt[1]; ++c) {
            // With a direction other than 0 the study line is a column and its counts come from
            // column 0 of the project, one per row. With direction 0 it is a row, with counts from
            // row 0. Piles off the line are expected to hold 0.
            const bool onLine = job.basic.calc_direction != 0 ? c == job.studyColumn : r == job.studyRow;
            const int count = job.basic.calc_direction != 0 ? d.pile(r + 1, 0).pile_count : d.pile(0, c + 1).pile_count;
            const int expected = onLine ? count : 0;
            // Harlune's reader takes a count of 0 for 1; the check list lists the file's 0.
            const int held = job.Pile(r, c).pile_count;
            // A held 0 passes as 1 only on the study line and only where 1 is expected; a 0 in
            // place of 3 still fails.
            EXPECT_EQ(held == 0 && onLine && expected == 1 ? 1 : held, expected) << r << "," << c;
            // One count above 1 is enough to set the flag; a line of ones leaves it unset.
            if (expected > 1) expectedFlag = 1;
        }
    }
    EXPECT_EQ(job.pileCounts.asked, expectedFlag != 0);
    EXPECT_EQ(job.pileCounts.applied, d.superstructure.position_pile_change != 0);
}

// Geometry runs before the sections that loop over its line counts. Each trace scope ends with its
// block, so a failure names only its own section.
void ExpectSameAsProject(const CCheckListJob& job, const Project_Data& d) {
    {
        SCOPED_TRACE("head");
        ExpectHead(job, d);
    }
    {
        SCOPED_TRACE("geometry");
        ExpectGeometry(job, d);
    }
    // Later sections index piles by the job's own counts, which could run outside the tables if
    // the geometry assertions had failed.
    if (testing::Test::HasFatalFailure()) return;
    {
        SCOPED_TRACE("corrosion and seismic");
        ExpectCorrosionAndSeismic(job, d);
    }
    {
        SCOPED_TRACE("deck");
        ExpectDeck(job, d);
    }
    {
        SCOPED_TRACE("piles");
        ExpectPiles(job, d);
    }
    {
        SCOPED_TRACE("loads");
        ExpectLoads(job, d);
    }
}

// The examples Harlune ships and the project-file fixtures: the run files
// are written as Harlune writes them, the project is read by Harlune's reader.
TEST(CheckInputReader, ProjectFilesReadAsHarluneReadsThem) {
    const std::vector<fs::path> projects = {
        test::InstallationFile("examples/rc_pier.vek"),
        test::InstallationFile("examples/rc_pier_limit_state.vek"),
        test::InstallationFile("examples/pc_pier.vek"),
        fs::path(VEK_SOURCE_DIR) / "project/tests/fixtures/small_rc.vek",
        fs::path(VEK_SOURCE_DIR) / "project/tests/fixtures/small_pc.vek",
    };
    for (const fs::path& project : projects) {
        SCOPED_TRACE(project.filename().string());
        const fs::path folder = test::TempFolder("reader_" + project.stem().string());
        test::WriteRunFiles(folder, project);
        // Both readers start from the same project file: the check list through the run files made
        // from it, Harlune's reader directly.
        ExpectSameAsProject(test::ReadInputs(folder), test::ReadProject(project));
    }
}

// The small projects of Harlune's own tests in the other direction and with
// the other seismic and driving methods than they are written with.
TEST(CheckInputReader, SmallProjectsInEveryBranchOfTheLayout) {
    struct Case {
        const char* name;
        bool rc;
        int direction, seismicMethod, drivingMethod, construction;
    };
    // The construction method matters only where the driving method is 1, so the inner cases vary
    // it there: 0 and 1 have their own values, 5 takes the last one, and 3 falls through to zeros.
    const Case cases[] = {
        {"rc_dir0", true, 0, 0, 0, 0}, {"rc_dir1", true, 1, 1, 1, 0}, {"rc_inner1", true, 0, 1, 1, 1},
        {"rc_inner5", true, 1, 0, 1, 5}, {"rc_inner3", true, 0, 0, 1, 3}, {"pc_dir0", false, 0, 1, 2, 0},
        {"pc_dir1", false, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project_Data data = c.rc ? harlune::test::Small_Rc_Project() : harlune::test::Small_Pc_Project();
        data.basic.calc_direction = static_cast<std::int16_t>(c.direction);
        data.seismic.seismic_method = static_cast<std::int16_t>(c.seismicMethod);
        // The entered value 0.25 differs from the rounded product 0.2, so taking the wrong seismic
        // branch cannot pass unnoticed.
        data.seismic.coefficients = {0.25, 0.15, 1.2, 1.1};
        data.driving.driving_method = static_cast<std::int16_t>(c.drivingMethod);
        data.driving.construction_method = static_cast<std::int16_t>(c.construction);
        const std::vector<std::string> lines = test::AnalysisCopy(data);
        const fs::path folder = test::TempFolder(std::string("branches_") + c.name);
        test::WriteRunFiles(folder, lines);
        // The same lines serve as run file and as project file. The comparison is with the project
        // read back, not with data, so both sides have gone through the same written digits.
        test::WriteLines(folder / "project.vek", lines);
        ExpectSameAsProject(test::ReadInputs(folder), test::ReadProject(folder / "project.vek"));
    }
}

}  // namespace
}  // namespace checklist
