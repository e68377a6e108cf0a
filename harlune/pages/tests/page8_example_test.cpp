// Both examples with page 8's values set back to the template's, entered
// again through page 8 by hand: options, boxes, report names, the pile-head
// values through the pile editor and the pile counts through frmKSel. The
// saved file is the example's, byte for byte.
#include "entry_scripts.hpp"
#include "project/project_file.hpp"
#include "page8_fixture.hpp"
#include "sample_projects.hpp"

namespace harlune::pages::testing {
namespace {

// Page 8's values of `from` in `to`; per pile the pile-head values, per pile
// line the pile counts.
void Copy_Page8(const Project_Data& from, Project_Data& to) {
    auto& pc = to.pile_conditions;
    const auto& fc = from.pile_conditions;
    pc.tip_condition = fc.tip_condition, pc.self_weight_considered = fc.self_weight_considered;
    pc.stress_check_method = fc.stress_check_method, pc.buckling_method = fc.buckling_method;
    pc.per_section_range = fc.per_section_range, pc.worst_corrosion_check = fc.worst_corrosion_check;
    pc.embedment_check = fc.embedment_check, pc.embedment_X = fc.embedment_X, pc.head_cut = fc.head_cut;
    to.superstructure.frame_model = from.superstructure.frame_model;
    to.superstructure.position_pile_change = from.superstructure.position_pile_change;
    to.geometry.loading_width_input = from.geometry.loading_width_input;
    to.geometry.loading_width = from.geometry.loading_width;
    to.seismic.seismic_method = from.seismic.seismic_method;
    to.seismic.coefficients = from.seismic.coefficients;
    to.driving.pile_weight = from.driving.pile_weight;
    auto& f = to.factors;
    const auto& ff = from.factors;
    f.head_checks = ff.head_checks, f.member_factors = ff.member_factors;
    f.one_direction_study = ff.one_direction_study, f.studied_direction = ff.studied_direction;
    f.load_factors = ff.load_factors, f.structure_factors = ff.structure_factors;
    f.material_factor = ff.material_factor;
    to.basic.rounding_method = from.basic.rounding_method;
    to.report_names = from.report_names;
}

class Page8Example : public Page8Test {
protected:
    Entry On_Screen() { return {sim, main, pages}; }

    void Enter_Example(const char* name) {
        const fs::path example = fs::path(VEK_PROGRAM_DIR) / "examples" / name;
        Project_Data file, blank;
        ASSERT_TRUE(Read_Project_File(example, file, session.Version()));
        ASSERT_TRUE(Read_Project_File(folder / "NEWFILE.VEK", blank, session.Version()));
        // Page 8's values back to the template's, the pile-head values and
        // the pile counts to a new pile's.
        Project_Data start = file;
        Copy_Page8(blank, start);
        const int lines = file.geometry.Pile_Line_Cnt[1];
        for (auto& row : start.piles)
            for (auto& pile : row) {
                const Pile_Dimension fresh;
                auto& m = pile.dims;
                m.embedment = fresh.embedment;
                m.push_effective_thickness = fresh.push_effective_thickness;
                m.pull_effective_thickness = fresh.pull_effective_thickness;
                m.push_reinforcement = fresh.push_reinforcement;
                m.pull_reinforcement = fresh.pull_reinforcement;
                m.edge_parallel = fresh.edge_parallel;
                m.edge_perpendicular = fresh.edge_perpendicular;
                pile.pile_count = 0;
            }
        // Both examples count one pile per pile line across (read in the
        // files by hand).
        ASSERT_EQ(file.basic.calc_direction, 0);
        for (int j = 1; j <= lines; ++j) ASSERT_EQ(file.pile(0, j).pile_count, 1) << j;

        const fs::path path = folder / "DATA" / name;
        ASSERT_TRUE(Write_Project_File(path, start, session.catalogs, session.Version()));
        sim.fileDialogs.ExpectPath(path.string());
        main.Menu_FileOpen_Click();
        // What the engineer has to enter: the template holds the examples'
        // other page-8 values already; the RC example enters its deck's
        // width as well.
        const bool width = file.geometry.loading_width_input != 0;
        // The pile lines' counts are still 0, lines never set (one pile).
        Project_Data counts_unset = file;
        for (int j = 1; j <= lines; ++j) counts_unset.pile(0, j).pile_count = 0;
        ASSERT_EQ(harlune::test::Differences(counts_unset, session.data),
                  width ? "geometry, seismic, pile (1, 1): dims" : "seismic, pile (1, 1): dims");
        Leave();

        Enter_Page8(On_Screen(), file);
        ASSERT_FALSE(HasFatalFailure());

        main.Toolbar2_ButtonClick(1);
        EXPECT_TRUE(Flagged());
        main.Menu_FileSave_Click();
        EXPECT_TRUE(harlune::test::File_Bytes(path) == harlune::test::File_Bytes(example));
    }
};

TEST_F(Page8Example, TheRcExampleEnteredOnPageEightSavesTheExample) { Enter_Example("rc_pier.vek"); }

TEST_F(Page8Example, ThePcExampleEnteredOnPageEightSavesTheExample) { Enter_Example("pc_pier.vek"); }

}  // namespace
}  // namespace harlune::pages::testing
