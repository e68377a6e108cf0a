// The RC example's page 2 entered by hand: the corrosion ranges line by
// line through the corrosion grid, the pile dimensions through the pile
// editor, typed into one pile and copied where the example repeats them.
#include "harlune/pages/kuisun_editor.hpp"
#include "harlune/project_file.hpp"
#include "pile_fixture.hpp"

namespace harlune::pages::testing {
namespace {

class Page2Example : public PilePage {
protected:
    // Opens the editor on column `col` of the pile line shown, runs the
    // script, which ends it with OK.
    void Edit(int col, const std::function<void(frmKuiSun&)>& script) {
        sim.OnNextModal([&](forms::Form& f) { script(dynamic_cast<frmKuiSun&>(f)); });
        ASSERT_TRUE(sim.DblClickCell(Grid(0), 2, col));
        EXPECT_TRUE(sim.host.AllRun());
    }
    // Typed into a box over its text, as the engineer does.
    void Type_Main(forms::TextBox& t, const std::string& text) {
        ASSERT_TRUE(sim.Focus(t));
        ASSERT_TRUE(sim.Select(t, 0, t.Length()));
        ASSERT_TRUE(sim.Type(t, text));
    }
    // The same in the editor, leaving the box for OK.
    void Type(frmKuiSun& e, int box, const std::string& text) {
        Type_Main(e.Txt_gm2(box), text);
        ASSERT_TRUE(sim.Focus(e.CB_Exit()));
    }
};

// The example as its generator describes it: per pile line, vertical piles
// at positions 1, 4 and 5 (SKK400, 37.100 m, t 19/12 mm) and a raked pair
// at 2 and 3 (SKK490, 37.672 m = 37.1 m / cos 10 degrees, t 16/12 mm, -10
// and +10 degrees), all of catalogue diameter 1000 mm, section change at
// 18 m, joint reduction 100 %; every pile position corroding 0.1 mm/year
// down to -1.0 m, 0.2 mm/year under cathodic protection below it and 0.03
// mm/year below the virtual ground surface.
TEST_F(Page2Example, TheRcExampleEnteredOnPageTwoSavesTheExample) {
    const fs::path example = fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek";
    Project_Data file, blank;
    ASSERT_TRUE(Read_Project_File(example, file, session.Version()));
    ASSERT_TRUE(Read_Project_File(folder / "NEWFILE.VEK", blank, session.Version()));

    // Everything page 2 edits back to the template's, or to a new pile's.
    // The pile-head values (page 8) and the three values no page edits
    // (the pile self-weight method and its two companions) stay.
    Project_Data start = file;
    start.pile_conditions.inclination_direction = blank.pile_conditions.inclination_direction;
    start.pile_conditions.pile_length_setting = blank.pile_conditions.pile_length_setting;
    start.factors.pile_modulus = blank.factors.pile_modulus;
    start.geometry.protection_efficiency = blank.geometry.protection_efficiency;
    start.geometry.protection_years = blank.geometry.protection_years;
    start.geometry.design_life = blank.geometry.design_life;
    const int rows = file.geometry.Pile_Line_Cnt[0], lines = file.geometry.Pile_Line_Cnt[1];
    ASSERT_EQ(rows, 6);
    ASSERT_EQ(lines, 5);
    for (int j = 1; j <= lines; ++j) start.pile(0, j).corrosion = {};
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= lines; ++j) {
            auto& m = start.pile(i, j).dims;
            const Pile_Dimension fresh;
            m.kinds = fresh.kinds;
            m.length = fresh.length;
            m.batter_angle = fresh.batter_angle;
            m.diameter = fresh.diameter;
            m.thickness = fresh.thickness;
            m.section_change_length = fresh.section_change_length;
            m.joint_reduction = fresh.joint_reduction;
            m.projecting_length = fresh.projecting_length;
            m.youngs_modulus = fresh.youngs_modulus;
            m.catalogue_flag = fresh.catalogue_flag;
        }
    const fs::path path = folder / "DATA" / "rc_pier.vek";
    ASSERT_TRUE(Write_Project_File(path, start, session.catalogs, session.Version()));
    sim.fileDialogs.ExpectPath(path.string());
    main.Menu_FileOpen_Click();
    Show();

    // The options where the page offers them (the template's codes are the
    // example's), and the protection values.
    ASSERT_EQ(start.pile_conditions.inclination_direction, file.pile_conditions.inclination_direction);
    ASSERT_EQ(start.pile_conditions.pile_length_setting, file.pile_conditions.pile_length_setting);
    for (int k : {6, 12})
        if (sim.Accepts(Option(k))) {
            ASSERT_TRUE(sim.Click(Option(k)));
        }
    Show_Corrosion();
    Type_Main(Box("Txt_gm03", 34), "0.9");
    Type_Main(Box("Txt_gm03", 0), "50");
    Type_Main(Box("Txt_gm03", 1), "50");

    // The corrosion ranges of each pile position, stepping with ">".
    struct Range {
        const char *kind, *level, *rate, *protection;
    };
    const Range ranges[] = {{"直接入力", "2.2", "0.1", "防食なし"},
                            {"直接入力", "-1", "0.2", "電気防食"},
                            {"仮想地表面", nullptr, "0.03", "防食なし"}};
    for (int j = 1; j <= lines; ++j) {
        ASSERT_EQ(pages.state().Sel_Pile[0], j);
        for (int r = 1; r <= 3; ++r) {
            const Range& k = ranges[r - 1];
            ASSERT_TRUE(sim.EditCell(Fsk(), r, 1, k.kind)) << j << "," << r;
            if (k.level) {
                ASSERT_TRUE(sim.EditCell(Fsk(), r, 2, k.level)) << j << "," << r;
            }
            ASSERT_TRUE(sim.EditCell(Fsk(), r, 3, k.rate)) << j << "," << r;
            ASSERT_TRUE(sim.EditCell(Fsk(), r, 4, k.protection)) << j << "," << r;
        }
        if (j < lines) {
            ASSERT_TRUE(sim.Click(Fsk_Step(2)));
        }
    }

    // The pile dimensions, one pile line after the other.
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(1), 0));
    for (int i = 1; i <= rows; ++i) {
        SCOPED_TRACE("pile line " + std::to_string(i));
        ASSERT_TRUE(sim.Choose(Rows(0), i - 1));
        ASSERT_EQ(pages.state().Sel_Line[1], i);
        // A vertical pile, copied to every position.
        Edit(1, [&](frmKuiSun& e) {
            ASSERT_TRUE(sim.Choose(e.Cmb_gm31(0), "SKK400"));
            ASSERT_TRUE(sim.Choose(e.Cmb_gm31(1), "SKK400"));
            Type(e, 0, "37.1");
            Type(e, 2, "0");
            ASSERT_TRUE(sim.Click(e.Chk_gm03()));
            ASSERT_TRUE(sim.Choose(e.Cmb_gm32(0), "1000.0"));
            ASSERT_TRUE(sim.Choose(e.Cmb_gm32(1), "19.0"));
            ASSERT_TRUE(sim.Choose(e.Cmb_gm32(2), "12.0"));
            Type(e, 6, "18");
            Type(e, 9, "100");
            Type(e, 23, "0");
            Type(e, 16, "0");
            sim.AnswerNextMessageBox(forms::vbYes, "各杭列の形状寸法データへコピーします。");
            ASSERT_TRUE(sim.Click(e.Bt_gm3(1)));
            ASSERT_TRUE(sim.Click(e.CB_Exit()));
        });
        // The raked pair: position 2, copied to 3, which then leans the
        // other way.
        Edit(2, [&](frmKuiSun& e) {
            ASSERT_TRUE(sim.Choose(e.Cmb_gm31(0), "SKK490"));
            ASSERT_TRUE(sim.Choose(e.Cmb_gm31(1), "SKK490"));
            Type(e, 0, "37.672");
            Type(e, 2, "-10");
            ASSERT_TRUE(sim.Choose(e.Cmb_gm32(1), "16.0"));
            ASSERT_EQ(e.Cmb_gm30(0).List(1), "法線直角方向　杭  3列目");
            ASSERT_TRUE(sim.Choose(e.Cmb_gm30(0), 1));
            sim.AnswerNextMessageBox(forms::vbYes, "コピー先で設定している杭の形状寸法データにコピーします。");
            ASSERT_TRUE(sim.Click(e.Bt_gm3(0)));
            ASSERT_TRUE(sim.Click(e.CB_Exit()));
        });
        Edit(3, [&](frmKuiSun& e) {
            Type(e, 2, "10");
            ASSERT_TRUE(sim.Click(e.CB_Exit()));
        });
    }

    main.Toolbar2_ButtonClick(1);
    EXPECT_TRUE(Flagged());
    main.Menu_FileSave_Click();
    EXPECT_TRUE(harlune::test::File_Bytes(path) == harlune::test::File_Bytes(example));
    Project_Data saved;
    ASSERT_TRUE(Read_Project_File(path, saved, session.Version()));
    EXPECT_EQ(harlune::test::Differences(file, saved), "");
}

// The level of a range set to the virtual ground surface is locked and not
// read, so a new row holds none; the range is stored all the same and keeps
// the level its record had.
TEST_F(Page2Example, AVirtualGroundRangeEnteredInANewRowIsStored) {
    Make(1, 2);
    Fill_Lists();
    Show();
    Show_Corrosion();
    auto& c = session.data.pile(0, 1).corrosion;
    c.Fsk_Level[3] = 4.5;
    ASSERT_TRUE(sim.EditCell(Fsk(), 3, 1, "仮想地表面"));
    EXPECT_TRUE(Fsk().IsLocked(3, 2));
    EXPECT_EQ(Fsk().CellText(3, 2), "");
    ASSERT_TRUE(sim.EditCell(Fsk(), 3, 3, "0.03"));
    ASSERT_TRUE(sim.EditCell(Fsk(), 3, 4, "電気防食"));
    Leave();
    EXPECT_TRUE(Flagged());
    EXPECT_EQ(c.Fsk_Count, 3);
    EXPECT_EQ(c.Fsk_LevelMode[3], 1);
    EXPECT_EQ(c.Fsk_Level[3], 4.5);
    EXPECT_EQ(c.Fsk_Rate[3], 0.03);
    EXPECT_EQ(c.Fsk_Protect[3], 1);
    Show();
    EXPECT_EQ(Fsk().CellText(3, 2), "4.500");
    // A directly entered level still has to be there.
    ASSERT_TRUE(sim.EditCell(Fsk(), 4, 1, "直接入力"));
    ASSERT_TRUE(sim.EditCell(Fsk(), 4, 3, "0.03"));
    ASSERT_TRUE(sim.EditCell(Fsk(), 4, 4, "防食なし"));
    Leave();
    EXPECT_EQ(c.Fsk_Count, 3);
}

}  // namespace
}  // namespace harlune::pages::testing
