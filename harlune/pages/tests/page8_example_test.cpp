// Both examples with page 8's values set back to the template's, entered
// again through page 8 by hand: options, boxes, report names, the pile-head
// values through the pile editor and the pile counts through frmKSel. The
// saved file is the example's, byte for byte.
#include "harlune/pages/kuisun_editor.hpp"
#include "harlune/project_file.hpp"
#include "ksel_dialog.hpp"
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
    // Types over a box's text, as the engineer does, and leaves it.
    void Type(forms::TextBox& t, const std::string& text) {
        ASSERT_TRUE(sim.Focus(t));
        ASSERT_TRUE(sim.Select(t, 0, t.Length()));
        ASSERT_TRUE(sim.Type(t, text));
        ASSERT_TRUE(sim.Tab());
    }
    void Choose(forms::OptionButton& o) {
        if (!o.Value()) {
            ASSERT_TRUE(sim.Click(o)) << o.Name() << o.Index();
        }
    }
    void Tick(forms::CheckBox& b, int value) {
        if (b.Value() != value) {
            ASSERT_TRUE(sim.Click(b)) << b.Name() << b.Index();
        }
    }
    void Page1_Options(std::initializer_list<int> options) {
        main.Toolbar2_ButtonClick(1);
        ASSERT_EQ(main.Cur_Page, 1);
        for (int k : options) Choose(main.Op_gm0(k));
        main.Toolbar2_ButtonClick(8);
        ASSERT_EQ(main.Cur_Page, 8);
    }
    // The pile editor on column `col` of the pile-head grid; the script ends it.
    void Edit(int col, const std::function<void(frmKuiSun&)>& script) {
        sim.OnNextModal([&](forms::Form& f) { script(dynamic_cast<frmKuiSun&>(f)); });
        ASSERT_TRUE(sim.DblClickCell(Grid(1), 2, col));
        EXPECT_TRUE(sim.host.AllRun());
    }
    void Type(frmKuiSun& e, int box, double value, const char* pattern) {
        auto& t = e.Txt_gm2(box);
        ASSERT_TRUE(sim.Focus(t));
        ASSERT_TRUE(sim.Select(t, 0, t.Length()));
        ASSERT_TRUE(sim.Type(t, Shown_Number(value, pattern)));
        ASSERT_TRUE(sim.Focus(e.CB_Exit()));
    }
    // The pile-head values of pile row 1 in the calculation direction shown
    // (the rebar ratios are offered under the limit-state design only),
    // typed into the first line and copied to every line, the lines that
    // differ typed again, then row 1 copied to every row.
    void Enter_Pile_Heads(const Project_Data& file) {
        const int lines = file.geometry.Pile_Line_Cnt[1];
        const int dir = session.data.basic.calc_direction;
        auto edge = [&](int j) {
            const auto& m = file.pile(1, j).dims;
            return dir == 0 ? m.edge_perpendicular : m.edge_parallel;
        };
        Sub(3);
        ASSERT_EQ(pages.state().Sel_Line[2], 1);
        const auto& m = file.pile(1, 1).dims;
        Edit(1, [&](frmKuiSun& e) {
            Type(e, 1, m.embedment, "#0.000");
            Type(e, 7, m.push_effective_thickness, "#0.000");
            Type(e, 8, m.pull_effective_thickness, "#0.000");
            Type(e, 10, m.push_reinforcement, "#0.000000");
            Type(e, 11, m.pull_reinforcement, "#0.000000");
            Type(e, 12, edge(1)[0], "#0.000");
            Type(e, 13, edge(1)[1], "#0.000");
            sim.AnswerNextMessageBox(forms::vbYes, "各杭列の形状寸法データへコピーします。");
            ASSERT_TRUE(sim.Click(e.Bt_gm3(1)));
            ASSERT_TRUE(sim.Click(e.CB_Exit()));
        });
        for (int j = 2; j <= lines; ++j)
            if (edge(j) != edge(1))
                Edit(j, [&](frmKuiSun& e) {
                    Type(e, 12, edge(j)[0], "#0.000");
                    Type(e, 13, edge(j)[1], "#0.000");
                    ASSERT_TRUE(sim.Click(e.CB_Exit()));
                });
        sim.AnswerNextMessageBox(forms::vbYes, "各法線平行にある");
        ASSERT_TRUE(sim.Click(c().Bt_gm3(1)));
    }

    void Enter_Example(const char* name) {
        const fs::path example = fs::path(VEK_PROGRAM_DIR) / "examples" / name;
        Project_Data file, blank;
        ASSERT_TRUE(Read_Project_File(example, file, session.Version()));
        ASSERT_TRUE(Read_Project_File(folder / "NEWFILE.VEK", blank, session.Version()));
        // Page 8's values back to the template's, the pile-head values and
        // the pile counts to a new pile's.
        Project_Data start = file;
        Copy_Page8(blank, start);
        const int rows = file.geometry.Pile_Line_Cnt[0], lines = file.geometry.Pile_Line_Cnt[1];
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
        // Every pile row repeats row 1's pile heads, and both examples
        // count one pile per pile line across (read in the files by hand).
        for (int i = 2; i <= rows; ++i)
            for (int j = 1; j <= lines; ++j) {
                const auto& a = file.pile(1, j).dims;
                const auto& b = file.pile(i, j).dims;
                const bool same = a.embedment == b.embedment &&
                                  a.push_effective_thickness == b.push_effective_thickness &&
                                  a.pull_effective_thickness == b.pull_effective_thickness &&
                                  a.push_reinforcement == b.push_reinforcement &&
                                  a.pull_reinforcement == b.pull_reinforcement && a.edge_parallel == b.edge_parallel &&
                                  a.edge_perpendicular == b.edge_perpendicular;
                ASSERT_TRUE(same) << i << "," << j;
            }
        ASSERT_EQ(file.basic.calc_direction, 0);
        for (int j = 1; j <= lines; ++j) ASSERT_EQ(file.pile(0, j).pile_count, 1) << j;

        const fs::path path = folder / "DATA" / name;
        ASSERT_TRUE(Write_Project_File(path, start, session.catalogs, session.Version()));
        sim.fileDialogs.ExpectPath(path.string());
        main.Menu_FileOpen_Click();
        // What the engineer has to enter: the template holds the examples'
        // other page-8 values already.
        ASSERT_EQ(harlune::test::Differences(file, session.data), "seismic, pile (1, 1): dims");
        Leave();

        // The seismic coefficient of the example's method.
        Sub(0);
        const auto& k = file.seismic.coefficients;
        if (file.seismic.seismic_method == 0) {
            Choose(c().Op_gm1(0));
            Type(main.Txt_gm03(2), Shown_Number(k[0], "#0.000"));
        } else {
            ASSERT_EQ(file.seismic.seismic_method, 1);
            Choose(c().Op_gm1(1));
            Type(main.Txt_gm03(5), Shown_Number(k[1], "#0.000"));
            Type(main.Txt_gm03(36), Shown_Number(k[2], "#0.000"));
            Type(main.Txt_gm03(37), Shown_Number(k[3], "#0.000"));
        }

        // The pile counts: the dialog is offered while its check box is ticked.
        Tick(c().Chk_gm07(), 1);
        sim.OnNextModal([&](forms::Form& f) {
            auto& d = dynamic_cast<frmKSel&>(f);
            for (int j = 1; j <= lines; ++j)
                ASSERT_TRUE(sim.EditCell(d.GridofKSel(), j, 1, std::to_string(file.pile(0, j).pile_count))) << j;
            ASSERT_TRUE(sim.Click(d.CB_Exit()));
        });
        ASSERT_TRUE(sim.Click(c().Bt_KSel()));
        EXPECT_TRUE(sim.host.AllRun());
        Tick(c().Chk_gm07(), 0);

        // The pile heads: the rebar ratios are offered under the limit-state
        // design, the pair of edge distances parallel to the face line in
        // that calculation direction.
        Page1_Options({9});
        Enter_Pile_Heads(file);
        Page1_Options({11});
        Enter_Pile_Heads(file);
        Page1_Options({12, 10});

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
