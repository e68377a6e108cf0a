// Page 4 "杭打設" and its binding, the support grids of page 8's bearing
// sub-tab with their row list, and the support editor frmKuiSeko.
#include <functional>

#include "project/project_file.hpp"
#include "kuiseko_editor.hpp"
#include "page_bindings.hpp"
#include "pile_fixture.hpp"
#include "support_grids.hpp"

namespace harlune::pages::testing {
namespace {

// The casts are to references, so a name and index that lead to a control of another type throw
// std::bad_cast and end the test. Tests here write session.data directly, visit a page and compare
// what the visit put back, so the snapshot has to be taken again after each direct write, or the
// write itself would count as a change.
class DrivingPage : public PilePage {
protected:
    forms::OptionButton& Op(int index) { return dynamic_cast<forms::OptionButton&>(Control("Op_gm4", index)); }
    forms::FlexGrid& Seko(int index) { return dynamic_cast<forms::FlexGrid&>(Control("GridofKuiSeko", index)); }
    forms::ComboBox& Seko_Rows() { return dynamic_cast<forms::ComboBox&>(Control("Cmb_gm40", 0)); }
    forms::CommandButton& Seko_Step(int k) { return dynamic_cast<forms::CommandButton&>(Control("Bt_gm41", k)); }
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after a
    // failed Show4 still run.
    void Show4() {
        main.Toolbar2_ButtonClick(4);
        ASSERT_EQ(main.Cur_Page, 4);
    }
    // Whether the inner-excavation choices can be changed.
    bool Inner_Enabled() {
        // Both claims start from the two frames, and each control below strikes out the one it
        // contradicts. With enabled frames and option 9 disabled, "all" falls while "none" is
        // already false, so the mixed state is reported instead of being returned as an answer.
        bool all = main.Frm_gm4(7).Enabled() && main.Frm_gm4(8).Enabled();
        bool none = !main.Frm_gm4(7).Enabled() && !main.Frm_gm4(8).Enabled();
        // The conditional picks the variable that is set to false: an enabled option disproves
        // "none", a disabled one disproves "all".
        for (int k = 7; k <= 14; ++k) (Op(k).Enabled() ? none : all) = false;
        for (int k = 13; k <= 18; ++k) (dynamic_cast<forms::Label&>(Control("Lbl_gm3", k)).Enabled() ? none : all) = false;
        EXPECT_TRUE(all || none) << "the inner-excavation controls disagree";
        return all;
    }
    // Every pile's support values told apart by pile and field.
    void Support_Values_Of_Their_Own() {
        // Indices are 1-based, first the row, then the pile within it. Pile (2, 3) gets driven 23,
        // 23.3 and 23.6, inner 203 to 205 in steps of 0.5, and embedded 2003 and 2003.5, so a
        // value read from a wrong pile or field shows in its number.
        auto& d = session.data;
        for (int i = 1; i <= d.geometry.Pile_Line_Cnt[0]; ++i)
            for (int j = 1; j <= d.geometry.Pile_Line_Cnt[1]; ++j) {
                auto& s = d.pile(i, j).support;
                for (int k = 0; k < 3; ++k) s.driven[k] = 10 * i + j + 0.3 * k;
                for (int k = 0; k < 5; ++k) s.inner[k] = 100 * i + j + 0.5 * k;
                for (int k = 0; k < 2; ++k) s.embedded[k] = 1000 * i + j + 0.5 * k;
            }
        // Taken last, so that these made-up values are the unchanged state for the next compare.
        session.Take_Data_Snapshot();
    }
    // The bearing sub-tab as page 8's load will show it.
    void Show_Bearing() {
        if (main.Cur_Page != 8) Leave();
        ASSERT_TRUE(sim.ClickTab(main.Tab_gm(7), 1));
        // The grid to show is chosen first. Building the list then loads the grids with the row
        // the list selects, so tests may read cell texts right after this helper.
        Show_GridofKuiSeko(pages);
        Make_KuiSeko_PileList(pages);
    }
};

// --- Page 4 and its binding ------------------------------------------------------------------

TEST_F(DrivingPage, TheLoadedDrivingMethodEnablesTheInnerExcavationChoices) {
    Make(2, 2);
    struct Case {
        std::int16_t driving;
        int option;  // the driving option set after the load
        bool inner;
    };
    // Codes 0 to 2 set the option of the same index, while 3 and codes outside the range set
    // option 15. The first case comes again at the end to show that code 1 enables the choices
    // once more after other codes disabled them.
    const Case cases[] = {{1, 1, true}, {0, 0, false}, {2, 2, false}, {3, 15, false}, {7, 15, false}, {-1, 15, false},
                          {1, 1, true}};
    for (const auto& c : cases) {
        session.data.driving.driving_method = c.driving;
        // With the snapshot equal to the code just set, a flag after the visit can come only from
        // what the page wrote back.
        session.Take_Data_Snapshot();
        Show4();
        EXPECT_TRUE(Op(c.option).Value()) << c.driving;
        EXPECT_EQ(Inner_Enabled(), c.inner) << c.driving;
        Leave();
        // Code 3 and the codes no option stands for go back as 3 and count as a change unless 3.
        const std::int16_t stored = c.driving >= 0 && c.driving <= 3 ? c.driving : 3;
        EXPECT_EQ(session.data.driving.driving_method, stored);
        // Code 7 is written back as 3, and 3 differs from 7, so the visit is flagged. Code 3 is
        // written back as 3 and stays unflagged.
        EXPECT_EQ(Flagged(), stored != c.driving) << c.driving;
        // The flags outlast a visit, so one raised by code 7 would otherwise be found again in the
        // next case.
        session.Changed_Flg = {0, 0};
    }
}

TEST_F(DrivingPage, OnlyTheDrivingAndTipOptionsChangeTheEnabling) {
    Make(2, 2);
    session.data.driving = {};
    // Code 2 is tip option 9 and rule 1 is option 14. The clicks below move the tip to option 8
    // and the skin friction to 13 and back.
    session.data.driving.construction_method = 2;
    session.data.driving.skin_friction_rule = 1;
    Show4();
    EXPECT_FALSE(Inner_Enabled());
    ASSERT_TRUE(sim.Click(Op(1)));
    EXPECT_TRUE(Inner_Enabled());
    // Option 14 is clicked after 13 and option 8 last, which leaves tip 8 and skin friction 14
    // selected for the checks after driving option 0.
    for (int k : {13, 14, 8}) {
        ASSERT_TRUE(sim.Click(Op(k))) << k;
        EXPECT_TRUE(Inner_Enabled()) << k;
    }
    ASSERT_TRUE(sim.Click(Op(0)));
    EXPECT_FALSE(Inner_Enabled());
    // Disabled choices keep their selections and are stored as they stand.
    EXPECT_TRUE(Op(8).Value());
    EXPECT_TRUE(Op(14).Value());
    Leave();
    // The tip code is the option index less 7, so option 8 is stored as 1. The skin-friction rule
    // is the index less 13, so option 14 is stored as 1.
    EXPECT_EQ(session.data.driving.construction_method, 1);
    EXPECT_EQ(session.data.driving.skin_friction_rule, 1);
    EXPECT_TRUE(Flagged());
}

// A code no option stands for shows no option, and leaving the page keeps
// it: the options the project before left set must not stand in for it.
TEST_F(DrivingPage, CodesNoOptionStandsForShowNoOptionAndAreKept) {
    Make(2, 2);
    auto& dc = session.data.driving;
    struct Case {
        std::int16_t construction, skin;
        int construction_option, skin_option;  // Op_gm4 set after the load; -1 none
    };
    // Before each load the options hold construction 4 and skin friction 0.
    const Case cases[] = {{2, 1, 9, 14}, {9, 0, -1, 13}, {-1, 7, -1, -1}};
    for (const auto& c : cases) {
        // This first visit leaves options 11 and 13 set in the controls. Without it the cases
        // could not tell a load that clears the old selection from one that merely finds none.
        dc.driving_method = 1, dc.construction_method = 4, dc.skin_friction_rule = 0;
        session.Take_Data_Snapshot();
        Show4();
        Leave();
        dc.construction_method = c.construction, dc.skin_friction_rule = c.skin;
        session.Take_Data_Snapshot();
        session.Changed_Flg = {0, 0};
        Show4();
        // One loop covers both groups. An expected option of -1 equals no k, so every button of
        // that group has to be off.
        for (int k = 7; k <= 14; ++k)
            EXPECT_EQ(Op(k).Value(), k == c.construction_option || k == c.skin_option) << c.construction << " " << k;
        Leave();
        EXPECT_EQ(dc.construction_method, c.construction);
        EXPECT_EQ(dc.skin_friction_rule, c.skin);
        // The kept codes equal the snapshot taken just before the visit, so an unknown code alone
        // must not mark the project as changed.
        EXPECT_FALSE(Flagged()) << c.construction;
    }
}

TEST_F(DrivingPage, WithNoOptionSetTheCodesStay) {
    Make(2, 2);
    auto& dc = session.data.driving;
    // The page as a fresh window shows it: no tip and no skin-friction option set.
    for (int k = 7; k <= 14; ++k) Op(k).SetValue(false);
    // Code 8 has no tip option, while rule 1 does have its skin-friction option. The visit thus
    // mixes a group with nothing selected and one with a selection, and both codes must come back
    // as they were.
    dc.driving_method = 0, dc.construction_method = 8, dc.skin_friction_rule = 1;
    session.Take_Data_Snapshot();
    Show4();
    Leave();
    EXPECT_EQ(dc.construction_method, 8);
    EXPECT_EQ(dc.skin_friction_rule, 1);
    EXPECT_FALSE(Flagged());
    // The first visit selected the option for rule 1, so the options are cleared again before rule
    // 5, which has none, is tried.
    for (int k = 7; k <= 14; ++k) Op(k).SetValue(false);
    dc.skin_friction_rule = 5;
    session.Take_Data_Snapshot();
    Show4();
    Leave();
    EXPECT_EQ(dc.skin_friction_rule, 5);
    EXPECT_FALSE(Flagged());
}

TEST_F(DrivingPage, TheAxialSpringSettingLivesInMemoryAcrossProjects) {
    Make(2, 2);
    Show4();
    // Option 16 stands for setting 0 and option 17 for setting 1.
    EXPECT_TRUE(Op(16).Value());
    // Its frame is not offered at start-up; the binding still carries it.
    EXPECT_FALSE(main.Frm_gm4(9).Visible());
    // Set through its value and not by a click, because the frame that holds it is hidden.
    Op(17).SetValue(true);
    Leave();
    EXPECT_EQ(session.data.driving.axial_spring_option, 1);
    EXPECT_TRUE(Flagged());
    // The answer has to be queued before the menu call, since the message box is answered while
    // the call runs.
    sim.AnswerNextMessageBox(forms::vbNo);
    main.Menu_FileNew_Click();
    EXPECT_EQ(session.data.driving.axial_spring_option, 1);
    // Opening a file is tried as well as starting a new project, and in both cases the 1 set by
    // hand has to outlast the change of project.
    Open_Example("rc_pier.vek");
    EXPECT_EQ(session.data.driving.axial_spring_option, 1);
    Show4();
    EXPECT_TRUE(Op(17).Value());
    Leave();
    // The setting carried over must not count as an edit of the project just opened.
    EXPECT_FALSE(Flagged());
}

TEST_F(DrivingPage, FocusOnAnOptionShowsItsHint) {
    Make(2, 2);
    // Method 1 enables options 9 and 14, and a disabled control cannot take the focus.
    session.data.driving.driving_method = 1;
    Show4();
    ASSERT_TRUE(sim.Focus(Op(9)));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "中堀鋼管杭の先端処理方式を指定します（杭先端の極限支持力度の算定方法が切り替わる）");
    ASSERT_TRUE(sim.Focus(Op(14)));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "杭の最大周面摩擦力度を推定します（道路橋示方書H14改定）");
}

// The parameter is the file name of an example project, so each file runs and is reported as a
// test of its own.
class ExampleDriving : public DrivingPage, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExampleDriving, AVisitOfPage4ChangesNothingAndSavesTheSameBytes) {
    const fs::path file = Open_Example(GetParam());
    const std::string bytes = harlune::test::File_Bytes(file);
    // A full copy made before the visit. The flags alone would miss a value that was altered
    // without being flagged, so the records are compared as well.
    const Project_Data read = session.data;
    Show4();
    Leave();
    EXPECT_FALSE(session.Changed_Flg[0] || session.Changed_Flg[1]);
    EXPECT_EQ(harlune::test::Differences(read, session.data), "");
    // The save writes over the opened file, which is why its bytes were read at the start.
    main.Menu_FileSave_Click();
    // Compared inside EXPECT_TRUE so that a mismatch does not print both files in full.
    EXPECT_TRUE(harlune::test::File_Bytes(file) == bytes);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleDriving,
                         ::testing::Values("rc_pier.vek", "pc_pier.vek", "rc_pier_limit_state.vek",
                                           "rc_pier_soft_clay.vek", "rc_pier_soft_clay_across.vek"));

// --- The support grids ------------------------------------------------------------------------

TEST_F(DrivingPage, TheDrivingAndTipMethodsChooseTheGridShown) {
    Make(2, 2);
    struct Case {
        std::int16_t driving, tip;
        int grid;  // -1: none
        bool frame;
    };
    // Driving codes 0 and 3 show grid 0 and code 2 shows grid 5, whatever the tip. Code 1 goes by
    // the tip: 0, 1, 2 and 5 show grids 1, 2, 3 and 4, while 3 and 4 hide the frame too. An
    // unknown code shows no grid but keeps the frame, except that tip 3 still hides it under
    // driving code 5.
    const Case cases[] = {
        {0, 3, 0, true},  {3, 4, 0, true},   {2, 0, 5, true},   {1, 0, 1, true},  {1, 1, 2, true},
        {1, 2, 3, true},  {1, 3, -1, false}, {1, 4, -1, false}, {1, 5, 4, true},  {1, 9, -1, true},
        {5, 0, -1, true}, {5, 3, -1, false}, {-2, 1, -1, true},
    };
    for (const auto& c : cases) {
        session.data.driving.driving_method = c.driving;
        session.data.driving.construction_method = c.tip;
        Show_GridofKuiSeko(pages);
        // All six grids are checked in each case, so a grid left visible by the case before is
        // caught.
        for (int g = 0; g < 6; ++g) {
            EXPECT_EQ(Seko(g).Visible(), g == c.grid) << c.driving << "," << c.tip << " grid " << g;
            EXPECT_EQ(Seko(g).Enabled(), g == c.grid) << c.driving << "," << c.tip << " grid " << g;
        }
        EXPECT_EQ(main.Frm_gm4(4).Visible(), c.frame) << c.driving << "," << c.tip;
        EXPECT_EQ(main.Frm_gm4(4).Enabled(), c.frame) << c.driving << "," << c.tip;
        EXPECT_EQ(Control("Lbl_gm3", 6).Visible(), c.frame) << c.driving << "," << c.tip;
    }
}

TEST_F(DrivingPage, EachGridIsLaidOutFilledAndStoredByItsRows) {
    // Twelve piles in a row give thirteen columns, as column 0 holds the row titles. Column j
    // therefore belongs to pile j of the row.
    Make(2, 12);
    Support_Values_Of_Their_Own();
    // Row 2 is the row whose piles the fills and stores below work on.
    pages.state().Sel_Pile[2] = 2;
    for (int g = 0; g < 6; ++g) {
        Set_GridofKuiSeko_Data(pages, g);
        auto& grid = Seko(g);
        EXPECT_EQ(grid.Cols(), 13);
        // One heading row plus one row per field: three fields in grid 0, two in grids 1 and 5,
        // one in grids 2 to 4.
        EXPECT_EQ(grid.Rows(), g == 0 ? 4 : g == 1 || g == 5 ? 3 : 2);
        EXPECT_EQ(grid.Width(), 9696);
        EXPECT_EQ(grid.Height(), g == 0 ? 1420 : 1150);
        EXPECT_EQ(grid.Left(), 120);
        EXPECT_EQ(grid.Top(), 540);
        EXPECT_EQ(grid.ColWidth(0), 3500);
        EXPECT_EQ(grid.ColWidth(12), 762);
        EXPECT_EQ(grid.RowHeight(1), 270);
        EXPECT_EQ(grid.TextMatrix(0, 0), "法線直角方向");
        EXPECT_EQ(grid.TextMatrix(0, 12), "12列目");
    }
    // Each field in its row and pattern, pile (2, 3).
    struct Cell {
        int grid, row;
        const char* title;
        const char* text;
    };
    // The five inner values are spread over four grids: inner[0] and inner[1] in grid 1, then
    // inner[2], inner[3] and inner[4] in grids 2, 3 and 4. For pile (2, 3) inner[4] is 200 + 3 + 2
    // = 205, shown as "205.000".
    const Cell cells[] = {
        {0, 1, "杭先端位置でのN値：N1", "23.000"},        {0, 2, "杭先端から4×杭径の範囲内の平均N値：N2", "23.300"},
        {0, 3, "杭の閉塞率：α", "23.600"},                 {1, 1, "支持層への換算根入れ／杭径：a", "203.000"},
        {1, 2, "先端地盤平均N値：N", "203.500"},            {2, 1, "先端地盤平均N値：N", "204.000"},
        {3, 1, "先端地盤平均N値：N", "204.500"},            {4, 1, "一軸圧縮強度：qu", "205.000"},
        {5, 1, "開端杭の閉塞効力：η", "2003.000"},         {5, 2, "先端抵抗N値：N", "2003.500"},
    };
    for (const auto& c : cells) {
        EXPECT_EQ(Seko(c.grid).TextMatrix(c.row, 0), c.title);
        EXPECT_EQ(Seko(c.grid).TextMatrix(c.row, 3), c.text) << c.grid << "," << c.row;
    }
    // A store touches only the rows of the grid named; a non-number is 0.
    const Pile_Array before = session.data.piles;
    Seko(0).SetTextMatrix(3, 3, "abc");
    Seko(0).SetTextMatrix(1, 3, "7.77");
    // This edit is still pending while grid 0 is stored, and the compare of the whole array shows
    // that it did not get through.
    Seko(4).SetTextMatrix(1, 3, "x");
    Get_GridofKuiSeko_Data(pages, 0);
    Pile_Array expected = before;
    expected[2][3].support.driven[2] = 0;
    expected[2][3].support.driven[0] = 7.77;
    EXPECT_TRUE(session.data.piles == expected);
    Set_GridofKuiSeko_Data(pages, 0);
    EXPECT_EQ(Seko(0).TextMatrix(3, 3), "0.000");
    Get_GridofKuiSeko_Data(pages, 4);
    Set_GridofKuiSeko_Data(pages, 4);
    EXPECT_EQ(Seko(4).TextMatrix(1, 3), "0.000");
    // inner[3] belongs to grid 3, so storing grid 4 must leave it alone although both fields sit
    // in the same array.
    EXPECT_EQ(session.data.pile(2, 3).support.inner[3], before[2][3].support.inner[3]);
}

TEST_F(DrivingPage, ARowChangeStoresAllSixGridsThenLoadsTheRowChosen) {
    Make(3, 2);
    Support_Values_Of_Their_Own();
    Show_Bearing();
    EXPECT_EQ(pages.state().Sel_Pile[2], 1);
    EXPECT_EQ(Seko(0).TextMatrix(1, 2), "12.000");
    Seko(0).SetTextMatrix(1, 2, "50.0");
    // Grid 5 is not the one shown for this project, yet its edit has to be stored with the others
    // when the row changes.
    Seko(5).SetTextMatrix(2, 1, "60.0");
    ASSERT_TRUE(sim.Click(Seko_Step(2)));
    EXPECT_EQ(pages.state().Sel_Pile[2], 2);
    // The list position counts from 0 and the remembered row from 1, so row 2 is position 1.
    EXPECT_EQ(pages.state().KuiSeko_List_Pos, 1);
    EXPECT_EQ(session.data.pile(1, 2).support.driven[0], 50.0);
    EXPECT_EQ(session.data.pile(1, 1).support.embedded[1], 60.0);
    // Pile (2, 2) holds 10 * 2 + 2 = 22, and in grid 5 pile (2, 1) holds 2000 + 1 + 0.5. Both show
    // that the new row was loaded after the old one was stored.
    EXPECT_EQ(Seko(0).TextMatrix(1, 2), "22.000");
    EXPECT_EQ(Seko(5).TextMatrix(2, 1), "2001.500");
    // The row shown chosen again does nothing: no store, no fill.
    Seko(0).SetTextMatrix(1, 2, "70.0");
    ASSERT_TRUE(sim.Choose(Seko_Rows(), 1));
    // A fill would have put "22.000" here, so the text left exactly as typed proves that none took
    // place.
    EXPECT_EQ(Seko(0).TextMatrix(1, 2), "70.0");
    EXPECT_EQ(session.data.pile(2, 2).support.driven[0], 22.0);
    ASSERT_TRUE(sim.Click(Seko_Step(3)));
    EXPECT_EQ(session.data.pile(2, 2).support.driven[0], 70.0);
    EXPECT_EQ(pages.state().Sel_Pile[2], 3);
}

TEST_F(DrivingPage, ARowGoneSinceItWasShownIsNotStoredAndRowOneShows) {
    Make(3, 2);
    Support_Values_Of_Their_Own();
    Show_Bearing();
    // List position 2 is row 3, the row that the smaller count below takes away.
    ASSERT_TRUE(sim.Choose(Seko_Rows(), 2));
    Seko(0).SetTextMatrix(1, 1, "99.0");
    // The page state and the project data each hold a row count, and both have to shrink before
    // the list is rebuilt.
    pages.state().Pile_Cnt[0] = 2;
    Set_Pile_Line_Counts(session.data, 2, 2);
    // Copied after the shrink, so the final compare sees only what rebuilding the list does to the
    // records.
    const Pile_Array before = session.data.piles;
    Make_KuiSeko_PileList(pages);
    EXPECT_EQ(pages.state().Sel_Pile[2], 1);
    EXPECT_EQ(Seko(0).TextMatrix(1, 1), "11.000");
    EXPECT_TRUE(session.data.piles == before);
}

TEST_F(DrivingPage, AListRebuiltWhilePage8IsBehindOnlyReloads) {
    Make(2, 2);
    Support_Values_Of_Their_Own();
    Show_Bearing();
    ASSERT_TRUE(sim.Choose(Seko_Rows(), 1));
    // Leaving page 8 commits its grids; what the grid holds after is no edit of the page.
    Show4();
    Seko(0).SetTextMatrix(1, 1, "44.0");
    Make_KuiSeko_PileList(pages);
    // The grid was showing row 2, whose first pile holds 21. Storing before the reload would have
    // put 44 there.
    EXPECT_EQ(session.data.pile(2, 1).support.driven[0], 21.0);
    EXPECT_EQ(Seko(0).TextMatrix(1, 1), "11.000");
}

TEST_F(DrivingPage, AClickHighlightsItsColumnAndLeavingTheGridClearsIt) {
    Make(2, 3);
    Support_Values_Of_Their_Own();
    // Closure ratios a file may hold, so that no cell wears the mark of one it may not.
    for (auto& line : session.data.piles)
        for (auto& pile : line) pile.support.driven[2] = 0.5;
    Show_Bearing();
    auto& g = Seko(0);
    ASSERT_TRUE(sim.ClickCell(g, 2, 2));
    EXPECT_EQ(pages.state().KuiSeko_Index, 0);
    EXPECT_EQ(pages.state().KuiSeko_Row, 2);
    EXPECT_EQ(pages.state().KuiSeko_Col, 2);
    // The whole column is coloured, not just the cell clicked: column 2 is cyan in all three rows
    // and the columns beside it keep the window colour.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(g.CellBackColorAt(r, c), c == 2 ? kCyan : kWindow) << r << "," << c;
    ASSERT_TRUE(sim.ClickCell(g, 1, 3));
    EXPECT_EQ(g.CellBackColorAt(3, 2), kWindow);
    EXPECT_EQ(g.CellBackColorAt(3, 3), kCyan);
    // The cell clicked must still be the current one once the columns have been recoloured.
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 3);
    ASSERT_TRUE(sim.Focus(Seko_Rows()));
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(g.CellBackColorAt(r, c), kWindow);
}

// --- Bulk copies --------------------------------------------------------------------------------

TEST_F(DrivingPage, TheSupportCopyRefreshesItsRowThenCopiesEveryGridToEveryRow) {
    // The copy works on the row on display, together with edits not yet stored, and on hidden
    // grids as well as the visible one.
    Make(3, 2);
    Support_Values_Of_Their_Own();
    Show_Bearing();
    ASSERT_TRUE(sim.Choose(Seko_Rows(), 1));
    Seko(0).SetTextMatrix(1, 2, "44.0");
    Seko(4).SetTextMatrix(1, 1, "55.00");  // hidden: the project drives its piles
    const Pile_Array before = session.data.piles;
    // The remembered row follows the list text, even on No.
    pages.state().Sel_Pile[2] = 3;
    sim.AnswerNextMessageBox(forms::vbNo,
                             "表示している各杭の打設条件データを、法線平行方向のすべての杭列の同じ位置の杭にコピーしま"
                             "す。\rよろしいですか？");
    ASSERT_TRUE(sim.Click(Control("Bt_gm4", 0)));
    EXPECT_EQ(pages.state().Sel_Pile[2], 2);
    // No must leave the records alone, including the two edits that are still only in the grids.
    EXPECT_TRUE(session.data.piles == before);
    ASSERT_TRUE(sim.Hover(Control("Bt_gm4", 0)));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "全部の杭の打設データを現在表示してある打設データでコピーします");
    sim.AnswerNextMessageBox(forms::vbYes, "データ");
    ASSERT_TRUE(sim.Click(Control("Bt_gm4", 0)));
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j) {
            // Each row receives row 2's record for the same position. Position 2 carries the typed
            // 44 and position 1 the 55 from the hidden grid, and neither edit may spread to the
            // other position.
            auto expected = before[2][static_cast<std::size_t>(j)].support;
            if (j == 2) expected.driven[0] = 44;
            if (j == 1) expected.inner[4] = 55;
            EXPECT_TRUE(session.data.pile(i, j).support == expected) << i << "," << j;
            // Only the support values are copied, so each pile keeps its own dimensions.
            EXPECT_TRUE(session.data.pile(i, j).dims == before[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].dims);
        }
    // No flag: the next commit's compare finds the records against the snapshot.
    EXPECT_FALSE(Flagged());
    EXPECT_FALSE(session.data.piles == session.snapshot.piles);
}

TEST_F(DrivingPage, TheCorrosionCopyStoresTheShownLineAndKeepsRangesBeyondItsCount) {
    Make(2, 3);
    auto& d = session.data;
    d.pile(0, 3).corrosion.Fsk_Count = 3;
    d.pile(0, 3).corrosion.Fsk_Level[3] = -9;
    Fill_Lists();
    Show();
    Show_Corrosion();
    Fsk().SetCellText(1, 3, "0.250");
    sim.AnswerNextMessageBox(forms::vbYes, "全部の杭の腐食データを現在表示している腐食データでコピーします。\rよろしいですか？");
    ASSERT_TRUE(sim.Click(Control("Bt_gm1")));
    for (int j = 1; j <= 3; ++j) {
        const auto& c = d.pile(0, j).corrosion;
        EXPECT_EQ(c.Fsk_Count, 2) << j;
        EXPECT_EQ(c.Fsk_Rate[1], 0.25) << j;
        EXPECT_EQ(c.Fsk_Protect[1], 1) << j;
        EXPECT_EQ(c.Fsk_Level[2], -2.0) << j;  // line 1's second range
    }
    EXPECT_EQ(d.pile(0, 3).corrosion.Fsk_Level[3], -9);
    EXPECT_FALSE(Flagged());
}

TEST_F(DrivingPage, WithOnePileLineTheCorrosionCopyOnlyStores) {
    Make(2, 1);
    Fill_Lists();
    Show();
    Show_Corrosion();
    Fsk().SetCellText(1, 3, "0.400");
    sim.AnswerNextMessageBox(forms::vbYes);
    ASSERT_TRUE(sim.Click(Control("Bt_gm1")));
    EXPECT_EQ(session.data.pile(0, 1).corrosion.Fsk_Rate[1], 0.4);
}

// As in the soil grid, a new range shows its number and its protection's
// first entry once its kind is chosen.
TEST_F(DrivingPage, ANewCorrosionRangeShowsItsNumberAtOnce) {
    Make(2, 1);
    Fill_Lists();
    Show();
    Show_Corrosion();
    // The first empty row follows the last range in use. The check that it lies within the grid
    // comes before any of its cells is read.
    const int row = session.data.pile(0, 1).corrosion.Fsk_Count + 1;
    ASSERT_LT(row, Fsk().Rows());
    EXPECT_EQ(Fsk().CellText(row, 0), "");
    ASSERT_TRUE(sim.EditCell(Fsk(), row, 1, "直接入力"));
    EXPECT_EQ(Fsk().CellText(row, 0), std::to_string(row));
    EXPECT_EQ(Fsk().CellText(row, 4), "防食なし");
    // Only the row just begun gets a number, and the next one stays blank.
    EXPECT_EQ(Fsk().CellText(row + 1, 0), "");
}

TEST_F(DrivingPage, TheDimensionCopiesWriteEveryRowByTheGridsRules) {
    Make(3, 2);
    auto& d = session.data;
    Fill_Lists();
    Show();
    Grid(0).SetTextMatrix(1, 1, "SKK490");  // grade: its code by the grades' table
    Grid(0).SetTextMatrix(2, 2, "33.000");  // length
    // No copies nothing, yet both pile lists' remembered rows follow their texts.
    const Pile_Array before = d.piles;
    // Both remembered rows are set to 3 while the lists still show row 1, so the checks after No
    // prove that they were taken from the lists again.
    pages.state().Sel_Line = {0, 3, 3};
    sim.AnswerNextMessageBox(forms::vbNo);
    ASSERT_TRUE(sim.Click(Control("Bt_gm3", 0)));
    EXPECT_EQ(pages.state().Sel_Line[1], 1);
    EXPECT_EQ(pages.state().Sel_Line[2], 1);
    EXPECT_TRUE(d.piles == before);
    ASSERT_TRUE(sim.Hover(Control("Bt_gm3", 0)));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "各杭の寸法データを現在表示している寸法データでコピーします");
    sim.AnswerNextMessageBox(
        forms::vbYes, "表示している各杭の形状寸法データを、法線平行方向のすべての杭列の同じ位置の杭にコピーします。");
    ASSERT_TRUE(sim.Click(Control("Bt_gm3", 0)));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(d.pile(i, 1).dims.kinds[0], 1) << i;
        EXPECT_EQ(d.pile(i, 2).dims.length, 33.0) << i;
        // The length was typed into column 2 only, so column 1 keeps row 1's 21.25 and copies that
        // to every row.
        EXPECT_EQ(d.pile(i, 1).dims.length, 21.25) << i;  // row 1's column
    }
    // The pile-head copy writes the edge pair of the calculation direction only.
    for (const int dir : {0, 1}) {
        d.basic.calc_direction = static_cast<std::int16_t>(dir);
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 2; ++j) d.pile(i, j).dims.edge_perpendicular = {7, 8}, d.pile(i, j).dims.edge_parallel = {7, 8};
        Leave();
        ASSERT_TRUE(sim.ClickTab(main.Tab_gm(7), 3));
        // The direction and the records were changed behind the page, so the grid is filled again
        // before rows 6 and 7, the edge pair, are typed.
        Set_GridofKuiSun_Data(pages, 1);
        Grid(1).SetTextMatrix(6, 1, "1.500");
        Grid(1).SetTextMatrix(7, 1, "2.500");
        // The status bar names what this button copies: the pile heads.
        ASSERT_TRUE(sim.Hover(Control("Bt_gm3", 1)));
        EXPECT_EQ(main.StatusBar1->PanelText(1), "各杭の杭頭部諸元データを現在表示している杭頭部諸元データでコピーします");
        sim.AnswerNextMessageBox(
            forms::vbYes,
            "表示している各杭の杭頭部諸元データを、法線平行方向のすべての杭列の同じ位置の杭にコピーします。");
        ASSERT_TRUE(sim.Click(Control("Bt_gm3", 1)));
        for (int i = 1; i <= 3; ++i) {
            const auto& p = d.pile(i, 1).dims;
            // The arrays stand in parentheses because the macro would otherwise split its
            // arguments at the comma inside the braces.
            EXPECT_EQ(dir == 0 ? p.edge_perpendicular : p.edge_parallel, (std::array<double, 2>{1.5, 2.5})) << dir;
            EXPECT_EQ(dir == 0 ? p.edge_parallel : p.edge_perpendicular, (std::array<double, 2>{7, 8})) << dir;
        }
    }
}

// --- frmKuiSeko --------------------------------------------------------------------------------

using Script = std::function<void(frmKuiSeko&)>;

class SekoEditor : public DrivingPage {
protected:
    // The records are set first and page 4 is then visited, so that its controls match them. The
    // flags are cleared last, which lets a test that checks them see only its own changes.
    void Method(std::int16_t driving, std::int16_t tip) {
        session.data.driving.driving_method = driving;
        session.data.driving.construction_method = tip;
        session.Take_Data_Snapshot();
        // Page 4 shows the tip option the dialog mirrors.
        Show4();
        Leave();
        session.Changed_Flg = {0, 0};
    }
    // The dialog is modal, so the script is queued first and runs inside the double-click. The
    // click returns only when the form has closed, and each script therefore has to end with
    // CB_Exit or CB_Cancel.
    void Edit(int grid, int col, const Script& script) {
        Show_Bearing();
        sim.OnNextModal([&](forms::Form& f) { script(dynamic_cast<frmKuiSeko&>(f)); });
        ASSERT_TRUE(sim.DblClickCell(Seko(grid), 1, col));
        // If the double-click opened no dialog, the script and all its checks would be skipped
        // without a word. This catches that.
        EXPECT_TRUE(sim.host.AllRun());
    }
    // The old text is selected so that typing replaces it. Moving the focus to the exit button
    // without clicking it makes the box check and format its entry, so "0.8" becomes "0.800", or a
    // message box appears that must already have its answer queued.
    void Type(frmKuiSeko& e, int box, const std::string& text) {
        auto& t = e.Txt_gm3(box);
        ASSERT_TRUE(sim.Focus(t));
        ASSERT_TRUE(sim.Select(t, 0, t.Length()));
        ASSERT_TRUE(sim.Type(t, text));
        ASSERT_TRUE(sim.Focus(e.CB_Exit()));
    }
    std::vector<std::string> Items(forms::ComboBox& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
        return out;
    }
};

TEST_F(SekoEditor, EachMethodHasItsLayout) {
    Make(2, 4);
    Support_Values_Of_Their_Own();
    struct Case {
        std::int16_t driving, tip;
        int grid, frame;
        double buttons, copy_top, outer_h, form_h;
    };
    // Driving codes 0 and 3 share one layout, and code 2 differs from it only in the frame shown.
    // Code 1 needs the taller form. In both sizes the form is 840 higher than the outer frame:
    // 3525 gives 4365 and 6285 gives 7125.
    const Case cases[] = {
        {0, 0, 0, 5, 3000, 1440, 3525, 4365},
        {3, 0, 0, 5, 3000, 1440, 3525, 4365},
        {2, 0, 5, 6, 3000, 1440, 3525, 4365},
        {1, 1, 2, 7, 5790, 4260, 6285, 7125},
    };
    for (const auto& c : cases) {
        Method(c.driving, c.tip);
        Edit(c.grid, 2, [&](frmKuiSeko& e) {
            EXPECT_EQ(e.Caption(), "鋼管杭打設条件 - 法線直角方向2列目");
            EXPECT_FALSE(e.ControlBox());
            EXPECT_EQ(e.Width(), 6615);
            EXPECT_EQ(e.Height(), c.form_h);
            EXPECT_EQ(e.Frm_gm4(0).Width(), 6465);
            EXPECT_EQ(e.Frm_gm4(0).Height(), c.outer_h);
            for (int f : {5, 6, 7}) EXPECT_EQ(e.Frm_gm4(f).Visible(), f == c.frame) << f;
            EXPECT_EQ(e.Frm_gm4(c.frame).Left(), 810);
            EXPECT_EQ(e.Frm_gm4(c.frame).Top(), 240);
            EXPECT_EQ(e.Frm_gm4(1).Left(), 810);
            EXPECT_EQ(e.Frm_gm4(1).Top(), c.copy_top);
            EXPECT_TRUE(e.Frm_gm4(1).Visible());
            EXPECT_EQ(e.CB_Exit->Left(), 3540);
            EXPECT_EQ(e.CB_Exit->Top(), c.buttons);
            EXPECT_EQ(e.CB_Cancel->Left(), 4860);
            EXPECT_EQ(e.CB_Cancel->Top(), c.buttons);
            EXPECT_EQ(e.Txt_gm3(0).Width(), 945);
            EXPECT_EQ(e.Txt_gm3(0).Height(), 270);
            // The edited line is no copy target.
            EXPECT_EQ(Items(e.Cmb_gm40(0)), (std::vector<std::string>{"法線直角方向　杭  1列目", "法線直角方向　杭  3列目",
                                                                   "法線直角方向　杭  4列目"}));
            ASSERT_TRUE(sim.Click(e.CB_Cancel()));
        });
    }
}

TEST_F(SekoEditor, TheTipMethodIsMirroredAndOnlyItsBoxesCanBeEdited) {
    Make(2, 2);
    Support_Values_Of_Their_Own();
    Method(1, 1);
    Edit(2, 1, [&](frmKuiSeko& e) {
        for (int k = 7; k <= 12; ++k) {
            // Tip code 1 is option 7 + 1 = 8. The other options are disabled, so the tip method
            // cannot be changed from this dialog.
            EXPECT_EQ(e.Op_gm4(k).Value(), k == 8) << k;
            EXPECT_EQ(e.Op_gm4(k).Enabled(), k == 8) << k;
        }
        // Boxes 5 and 6 belong to grid 1, and boxes 7, 8 and 9 to grids 2, 3 and 4. Tip code 1
        // uses grid 2, which leaves box 7 as the only one open.
        for (int b = 5; b <= 9; ++b) EXPECT_EQ(e.Txt_gm3(b).Enabled(), b == 7) << b;
        for (int l : {6, 7, 9, 10, 11, 12, 13, 15, 16, 17, 18}) EXPECT_FALSE(e.Lbl_gm3(l).Enabled()) << l;
        for (int l : {8, 14}) EXPECT_TRUE(e.Lbl_gm3(l).Enabled()) << l;
        // All five boxes of the group are filled from their grids.
        EXPECT_EQ(e.Txt_gm3(5).Text(), "101.000");
        EXPECT_EQ(e.Txt_gm3(7).Text(), "102.000");
        EXPECT_EQ(e.Txt_gm3(9).Text(), "103.000");
        ASSERT_TRUE(sim.Focus(e.Txt_gm3(7)));
        EXPECT_EQ(e.StatusBar1->PanelText(1), "杭先端地盤の平均N値を入力します");
        ASSERT_TRUE(sim.Hover(e.Bt_gm4(1)));
        EXPECT_EQ(e.StatusBar1->PanelText(1), "編集画面内の杭の各項目の値を、表示している杭列のすべての杭の各項目にコピーします");
        ASSERT_TRUE(sim.Click(e.CB_Cancel()));
    });
}

TEST_F(SekoEditor, OkStoresTheEditedLineAndLeftBoxesShowTheirPatterns) {
    Make(2, 3);
    Support_Values_Of_Their_Own();
    Method(0, 0);
    Edit(0, 3, [&](frmKuiSeko& e) {
        EXPECT_EQ(e.Txt_gm3(0).Text(), "13.000");
        // Queued before the typing, because the message appears as soon as the focus leaves the
        // box.
        sim.AnswerNextMessageBox(forms::vbOK, "杭先端位置でのN値（N1）は 0～1000 回 の範囲で入力して下さい");
        Type(e, 0, "abc");
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
        // The rejected entry is replaced by the value the box held before, so CB_Exit later stores
        // 13 and not 0.
        EXPECT_EQ(e.Txt_gm3(0).Text(), "13.000");
        Type(e, 2, "0.8");
        EXPECT_EQ(e.Txt_gm3(2).Text(), "0.800");
        ASSERT_TRUE(sim.Click(e.CB_Exit()));
    });
    EXPECT_EQ(session.data.pile(1, 3).support.driven[0], 13.0);
    EXPECT_EQ(session.data.pile(1, 3).support.driven[2], 0.8);
    // The third driven value is row 3 of grid 0, and the pile edited is column 3.
    EXPECT_EQ(Seko(0).TextMatrix(3, 3), "0.800");
}

TEST_F(SekoEditor, CopiesWriteTheTargetsAndOkKeepsThem) {
    Make(2, 4);
    Support_Values_Of_Their_Own();
    Method(2, 0);
    Edit(5, 2, [&](frmKuiSeko& e) {
        Type(e, 3, "0.75");
        sim.AnswerNextMessageBox(forms::vbNo, "コピー先で設定している杭の打設条件データにコピーします。");
        ASSERT_TRUE(sim.Click(e.Bt_gm4(0)));
        // The first copy target is pile 1, and after No its cell still holds 1000 + 1.
        EXPECT_EQ(Seko(5).TextMatrix(1, 1), "1001.000");
        ASSERT_TRUE(sim.Click(e.Bt_gm41(3)));
        // Pile 2 is being edited, so the targets are piles 1, 3 and 4. Position 2, counted from 0,
        // is therefore pile 4.
        EXPECT_EQ(e.Copy_Target_Idx, 2);
        sim.AnswerNextMessageBox(forms::vbYes, "入力画面に表示されている杭の打設条件データを\r");
        ASSERT_TRUE(sim.Click(e.Bt_gm4(0)));
        // The copy is written to the page's grid at once, while the dialog is still open. The
        // records are checked only after CB_Exit.
        EXPECT_EQ(Seko(5).TextMatrix(1, 4), "0.750");
        EXPECT_EQ(Seko(5).TextMatrix(1, 1), "1001.000");
        ASSERT_TRUE(sim.Click(e.CB_Exit()));
    });
    EXPECT_EQ(session.data.pile(1, 4).support.embedded[0], 0.75);
    EXPECT_EQ(session.data.pile(1, 2).support.embedded[0], 0.75);
    EXPECT_EQ(session.data.pile(1, 1).support.embedded[0], 1001.0);
    EXPECT_EQ(session.data.pile(1, 3).support.embedded[0], 1003.0);
}

TEST_F(SekoEditor, CancelAfterAnInnerExcavationCopyRestoresEveryGridItWrote) {
    Make(2, 3);
    Support_Values_Of_Their_Own();
    Method(1, 0);
    const Pile_Array before = session.data.piles;
    Edit(1, 1, [&](frmKuiSeko& e) {
        Type(e, 5, "9.5");
        sim.AnswerNextMessageBox(forms::vbYes, "表示している杭列のすべての杭（法線直角方向 1～3列目）の打設条件データにコピーします。");
        // All five boxes of the group are copied, not just the one for the chosen tip method, so
        // this button writes to grids 1 to 4.
        ASSERT_TRUE(sim.Click(e.Bt_gm4(1)));
        // The edited line's own column too, and the grids of the other tip methods.
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(Seko(1).TextMatrix(1, c), "9.500") << c;
        // Box 9 still holds pile (1, 1)'s 103, which replaces pile (1, 3)'s own 105 here. Cancel
        // has to bring the 105 back.
        EXPECT_EQ(Seko(4).TextMatrix(1, 3), "103.000");
        ASSERT_TRUE(sim.Click(e.CB_Cancel()));
    });
    // Each cell is read back as a number and compared with its record, which the dialog has not
    // altered. Only the first row of each grid is looked at here.
    for (int g = 1; g <= 4; ++g)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(shell::TextValue(Seko(g).TextMatrix(1, c)), Support_Rows(g)[0].field(session.data.pile(1, c).support))
                << g << "," << c;
    EXPECT_EQ(Seko(4).TextMatrix(1, 3), "105.000");
    // The page's next store finds nothing changed.
    for (int g = 0; g < 6; ++g) Get_GridofKuiSeko_Data(pages, g);
    EXPECT_TRUE(session.data.piles == before);
    EXPECT_FALSE(Flagged());
}

TEST_F(SekoEditor, OnePileLineHidesTheCopies) {
    Make(2, 1);
    Support_Values_Of_Their_Own();
    Method(0, 0);
    // With a single pile in the row there is nothing to copy to, so the copy frame is hidden and
    // its list stays empty.
    Edit(0, 1, [&](frmKuiSeko& e) {
        EXPECT_FALSE(e.Frm_gm4(1).Visible());
        EXPECT_EQ(e.Cmb_gm40(0).ListCount(), 0);
        ASSERT_TRUE(sim.Click(e.CB_Cancel()));
    });
}

// The example's installation and support values, cleared, entered again by
// hand: the file saved is the example's, byte for byte. The example drives
// its piles (code 0, construction 0, skin friction 1) and every one of its
// 30 piles holds N1 = 50, N2 = 50 and α = 1 (read in the file by hand).
TEST_F(SekoEditor, TheExamplesSupportDataEnteredByHandSavesTheSameBytes) {
    const fs::path file = Open_Example("rc_pier.vek");
    const std::string bytes = harlune::test::File_Bytes(file);
    auto& d = session.data;
    // All three codes differ from the example's 0, 0 and 1, so each has to be entered by hand
    // before the bytes can match.
    d.driving.driving_method = 2, d.driving.construction_method = 5, d.driving.skin_friction_rule = 0;
    for (auto& row : d.piles)
        for (auto& pile : row) pile.support = {};
    session.Take_Data_Snapshot();

    Show4();
    // The order matters. Option 1 comes first because it enables 7 and 14, which cannot be clicked
    // while disabled. Option 0 comes last and disables them again, but their selections stay and
    // are stored as construction 0 and skin friction 1.
    for (int k : {1, 7, 14, 0}) ASSERT_TRUE(sim.Click(Op(k))) << k;
    Show_Bearing();
    ASSERT_TRUE(Seko(0).Visible());
    Edit(0, 1, [&](frmKuiSeko& e) {
        Type(e, 0, "50");
        Type(e, 1, "50");
        Type(e, 2, "1");
        sim.AnswerNextMessageBox(forms::vbYes, "表示している杭列のすべての杭（法線直角方向 1～4列目）の打設条件データにコピーします。");
        // This fills the other piles of the row on display from the boxes. CB_Exit then keeps the
        // values, and the page's own button below carries the row to the remaining rows.
        ASSERT_TRUE(sim.Click(e.Bt_gm4(1)));
        ASSERT_TRUE(sim.Click(e.CB_Exit()));
    });
    sim.AnswerNextMessageBox(
        forms::vbYes, "表示している各杭の打設条件データを、法線平行方向のすべての杭列の同じ位置の杭にコピーします。");
    ASSERT_TRUE(sim.Click(Control("Bt_gm4", 0)));
    main.Menu_FileSave_Click();
    EXPECT_TRUE(harlune::test::File_Bytes(file) == bytes);
}

}  // namespace
}  // namespace harlune::pages::testing
