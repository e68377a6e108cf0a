// The RC example's page 2 entered by hand: the corrosion ranges line by
// line through the corrosion grid, the pile dimensions through the pile
// editor, typed into one pile and copied where the example repeats them.
#include <cmath>

#include "entry_scripts.hpp"
#include "harlune/pages/kuisun_editor.hpp"
#include "project/project_file.hpp"
#include "pile_fixture.hpp"

namespace harlune::pages::testing {
namespace {

class Page2Example : public PilePage {};

// The example as its generator describes it: per pile line, vertical piles
// at positions 1 and 4 (37.300 m, t 19/12 mm) and a raked pair at 2 and 3
// (37.875 m = 37.3 m / cos 10 degrees, t 16/12 mm, -10 and +10 degrees),
// all SKK490 of catalogue diameter 1000 mm, section change at 18 m, joint
// reduction 100 %; every pile position without corrosion down to -1.0 m
// (0.0 mm/year under the coating), 0.2 mm/year under cathodic protection
// below it and 0.03 mm/year below the virtual ground surface.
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
    ASSERT_EQ(lines, 4);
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

    // The template's option codes are the example's.
    ASSERT_EQ(start.pile_conditions.inclination_direction, file.pile_conditions.inclination_direction);
    ASSERT_EQ(start.pile_conditions.pile_length_setting, file.pile_conditions.pile_length_setting);
    Enter_Page2_Corrosion({sim, main, pages}, file);
    ASSERT_FALSE(HasFatalFailure());
    Enter_Rc_Pile_Dimensions({sim, main, pages}, rows);
    ASSERT_FALSE(HasFatalFailure());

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
    // A directly entered level still has to be there: the range keeps it
    // blank, and Save and the run name the range until it is entered.
    ASSERT_TRUE(sim.EditCell(Fsk(), 4, 1, "直接入力"));
    ASSERT_TRUE(sim.EditCell(Fsk(), 4, 3, "0.03"));
    ASSERT_TRUE(sim.EditCell(Fsk(), 4, 4, "防食なし"));
    Leave();
    EXPECT_EQ(c.Fsk_Count, 4);
    EXPECT_TRUE(std::isnan(c.Fsk_Level[4]));
    EXPECT_EQ(main.Half_Filled_Row(), "値の入力されていない行があります\r　　杭寸法の腐食（杭 1 列目）の4行目（直接入力）\r"
                                      "　　範囲上限を入力するか、行を消して下さい");
    Show();
    EXPECT_EQ(Fsk().CellText(4, 2), "");
}

}  // namespace
}  // namespace harlune::pages::testing
