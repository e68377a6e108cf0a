// Page 2: the pile grids with their lists and stepping buttons, the
// colouring of the pile grids, the corrosion grid and the page's binding.
#include <functional>

#include "project/project_file.hpp"
#include "page_bindings.hpp"
#include "pile_fixture.hpp"

namespace harlune::pages::testing {
namespace {

// --- The pile grids ---------------------------------------------------------------------

TEST_F(PilePage, BothGridsAreLaidOutForThePileLinesWithTitlesAndEightVisibleColumns) {
    Make(2, 11);
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        Init_GridofKuiSun(pages, index);
        auto& g = Grid(index);
        EXPECT_EQ(g.Rows(), index == 0 ? 13 : 8);
        EXPECT_EQ(g.Cols(), 12);
        EXPECT_EQ(g.FixedRows(), 1);
        EXPECT_EQ(g.FixedCols(), 1);
        EXPECT_EQ(g.Height(), index == 0 ? 3590 : 2340);
        // The title column of 2400 and eight pile columns of 960 (1020 for
        // the pile heads' seven decimals), plus 100.
        EXPECT_EQ(g.Width(), 100 + 2400 + 8 * (index == 0 ? 960 : 1020));
        EXPECT_EQ(g.ColAlignment(0), 7);
        EXPECT_EQ(g.TextMatrix(0, 0), "法線直角方向　");
        EXPECT_EQ(g.TextMatrix(0, 1), "1列目");
        EXPECT_EQ(g.TextMatrix(0, 11), "11列目");
        EXPECT_EQ(g.TextMatrix(1, 0), index == 0 ? "杭種　" : "埋め込み長(m)　");
        EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 0), index == 0 ? "カタログ値　" : "有効縁端距離　水平力-(m)　");
    }
    // Page 1's box may hold a count not yet accepted: the accepted count and
    // the records decide.
    dynamic_cast<forms::TextBox&>(Control("Txt_gm02", 1)).SetText("30");
    pages.state().Pile_Cnt[1] = 14;
    Init_GridofKuiSun(pages, 0);
    EXPECT_EQ(Grid(0).Cols(), 12);
}

TEST_F(PilePage, EveryPileRowIsShownAndStoredByItsRule) {
    Make(1, 3);
    pages.state().Sel_Line[1] = 1;
    auto& p = session.data.pile(1, 2).dims;
    p = {};
    p.kinds = {1, 0};
    p.length = 25.1234;
    p.batter_angle = 10;
    p.diameter = 1000.0404;
    p.thickness = {14, 12.5};
    p.section_change_length = 8.5;
    p.joint_reduction = 100;
    p.projecting_length = 123.5;
    p.youngs_modulus = 205;
    p.catalogue_flag = 2;
    Set_GridofKuiSun_Data(pages, 0);
    // Each in the decimals the file keeps of it.
    const char* shown[] = {"",        "SKK490",  "25.123", "10.0",    "1000.040", "14.000", "8.500",
                           "12.500",  "SKK400",  "100.000", "123.500", "205.000", "使用"};
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(Grid(0).TextMatrix(r, 2), shown[r]) << "row " << r;
    // Stored, the values come back as rounded as the cells show them.
    Get_GridofKuiSun_Data(pages, 0);
    EXPECT_EQ(p.diameter, 1000.04);
    EXPECT_EQ(p.length, 25.123);
    // Numbers read back as their leading number; the catalogue cell by its
    // one text that means 0; a grade cell by the grades' table: a grade's
    // name is its code, a whole number that code (a code the table lacks is
    // shown so), any other text leaves the code as it was.
    struct Case {
        int row;
        const char* text;
        double stored;
    };
    const Case cases[] = {
        {1, "SKK400", 0}, {1, "SKK490", 1},    {1, "skk400", 1}, {8, "", 0},    {8, "7", 7},  {8, "2.5", 7},
        {12, "────", 0},  {12, "使用", 1},      {12, "", 1},      {2, "12.5m", 12.5}, {4, "", 0}, {11, "abc", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.text);
        Set_GridofKuiSun_Data(pages, 0);
        Grid(0).SetTextMatrix(c.row, 2, c.text);
        Get_GridofKuiSun_Data(pages, 0);
        const auto& d = session.data.pile(1, 2).dims;
        const double got[] = {0,          static_cast<double>(d.kinds[0]), d.length, d.batter_angle, d.diameter,
                              d.thickness[0], d.section_change_length, d.thickness[1],
                              static_cast<double>(d.kinds[1]), d.joint_reduction, d.projecting_length,
                              d.youngs_modulus, static_cast<double>(d.catalogue_flag)};
        EXPECT_EQ(got[c.row], c.stored);
    }
    // A code the table lacks (a file mended by hand) shows as its number, as
    // the check list prints it, never as a grade it is not.
    Set_GridofKuiSun_Data(pages, 0);
    EXPECT_EQ(Grid(0).TextMatrix(8, 2), "7");
}

TEST_F(PilePage, ThePileHeadEdgeDistancesFollowTheCalculationDirection) {
    Make(1, 2);
    pages.state().Sel_Line[2] = 1;
    auto& p = session.data.pile(1, 1).dims;
    p.push_reinforcement = 0.0123456;
    p.edge_perpendicular = {0.5, 0.6};
    p.edge_parallel = {0.7, 0.8};
    session.data.basic.calc_direction = 1;
    Set_GridofKuiSun_Data(pages, 1);
    EXPECT_EQ(Grid(1).TextMatrix(4, 1), "0.0123456");
    EXPECT_EQ(Grid(1).TextMatrix(6, 1), "0.700");
    EXPECT_EQ(Grid(1).TextMatrix(7, 1), "0.800");
    Grid(1).SetTextMatrix(6, 1, "1.5");
    Get_GridofKuiSun_Data(pages, 1);
    EXPECT_EQ(p.edge_parallel, (std::array<double, 2>{1.5, 0.8}));
    EXPECT_EQ(p.edge_perpendicular, (std::array<double, 2>{0.5, 0.6}));
    session.data.basic.calc_direction = 0;
    Set_GridofKuiSun_Data(pages, 1);
    EXPECT_EQ(Grid(1).TextMatrix(6, 1), "0.500");
    Grid(1).SetTextMatrix(7, 1, "0.9");
    Get_GridofKuiSun_Data(pages, 1);
    EXPECT_EQ(p.edge_perpendicular, (std::array<double, 2>{0.5, 0.9}));
    EXPECT_EQ(p.edge_parallel, (std::array<double, 2>{1.5, 0.8}));
}

TEST_F(PilePage, AStoreAfterThePileLinesGrewKeepsTheNewPilesDefaults) {
    Make(2, 3);
    pages.state().Sel_Line[1] = 2;
    Set_GridofKuiSun_Data(pages, 0);
    Set_Pile_Line_Counts(session.data, 2, 5);
    pages.state().Pile_Cnt = {2, 5};
    const Pile_Dimension fresh = session.data.pile(2, 5).dims;
    ASSERT_EQ(fresh.joint_reduction, 100);
    Get_GridofKuiSun_Data(pages, 0);
    EXPECT_EQ(session.data.pile(2, 4).dims, fresh);
    EXPECT_EQ(session.data.pile(2, 5).dims, fresh);
    EXPECT_EQ(session.data.pile(2, 3).dims.length, 22.75);

    // The same through the pages: the lists refilled on page 1 leave row 2
    // alone; page 2 then shows the new piles with their defaults.
    Fill_Lists();
    Show();
    EXPECT_EQ(Grid(0).Cols(), 6);
    EXPECT_EQ(Grid(0).TextMatrix(9, 5), "100.000");
    EXPECT_EQ(Grid(0).TextMatrix(1, 5), "SKK400");
    Leave();
    EXPECT_EQ(session.data.pile(1, 5).dims.joint_reduction, 100);
    EXPECT_EQ(session.data.pile(1, 5).dims.kinds, (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_EQ(session.data.pile(2, 5).dims, fresh);
}

// --- Colouring ----------------------------------------------------------------------------

TEST_F(PilePage, AClickHighlightsItsColumnAndThePileHeadGridGreysWhatNoCheckUses) {
    Make(1, 3);
    pages.state().Sel_Line[2] = 1;
    struct Case {
        int method;
        std::array<int, 4> checks;
        const char* grey;  // the greyed rows of the pile-head grid, 1 to 7
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0}, "0001100"}, {0, {1, 1, 1, 1}, "0001100"},
        {1, {0, 0, 0, 0}, "1111111"}, {1, {1, 1, 1, 1}, "0000000"},
        {1, {0, 0, 0, 1}, "1111100"}, {1, {1, 0, 0, 0}, "1000011"},
        {1, {0, 1, 0, 0}, "0111111"}, {1, {0, 0, 1, 0}, "0111111"},
        {1, {1, 1, 0, 0}, "0000011"},
    };
    Fill_Lists();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + " " + std::to_string(c.checks[0]) + std::to_string(c.checks[1]) +
                     std::to_string(c.checks[2]) + std::to_string(c.checks[3]));
        session.data.basic.design_method = static_cast<std::int16_t>(c.method);
        for (int k = 0; k < 4; ++k) Head_Check(k).SetValue(c.checks[k]);
        for (int index : {0, 1}) {
            if (index == 0) {
                Show();
            } else {
                Leave();
                // With no check ticked page 8's load disables the sub-tab; its greying is asked here.
                main.Tab_gm(7).SetTabEnabled(3, true);
                ASSERT_TRUE(sim.ClickTab(main.Tab_gm(7), 3));
                Set_GridofKuiSun_Data(pages, 1);
            }
            auto& g = Grid(index);
            ASSERT_TRUE(sim.ClickCell(g, 3, 2));
            EXPECT_EQ(pages.state().KuiSun_Index, index);
            EXPECT_EQ(pages.state().KuiSun_Col[index], 2);
            for (int r = 1; r < g.Rows(); ++r)
                for (int j = 1; j <= 3; ++j) {
                    const bool grey = index == 1 && c.grey[r - 1] == '1';
                    EXPECT_EQ(g.CellBackColorAt(r, j), j == 2 ? kCyan : grey ? kGrey : kWindow)
                        << index << " " << r << "," << j;
                }
            EXPECT_EQ(g.Row(), 3);
            EXPECT_EQ(g.Col(), 2);
            EXPECT_TRUE(g.Redraw());
        }
        // Leaving the grid takes the highlight away and keeps the grey.
        ASSERT_TRUE(sim.Focus(Rows(1)));
        for (int r = 1; r < Grid(1).Rows(); ++r)
            EXPECT_EQ(Grid(1).CellBackColorAt(r, 2), c.grey[r - 1] == '1' ? kGrey : kWindow) << r;
        EXPECT_EQ(pages.state().KuiSun_Col[1], 2);
    }
}

// A key on a pile-head row the checks leave grey names what uses it: the
// design method, or the check to choose; a row in use says where it is
// entered.
TEST_F(PilePage, AKeyOnAGreyPileHeadRowNamesWhatUsesIt) {
    Make(1, 3);
    pages.state().Sel_Line[2] = 1;
    Fill_Lists();
    struct Case {
        int method;
        std::array<int, 4> checks;
        int row;
        const char* said;
    };
    const Case cases[] = {
        {0, {1, 1, 1, 1}, 4, "押込み鉄筋比は限界状態設計法で入力します"},
        {1,
         {0, 0, 0, 0},
         1,
         "埋め込み長は「杭頭部の検討１」で「軸方向力に対する検討」か\r「杭頭モーメントに対する検討」を選んだときに入力"
         "します"},
        {1,
         {0, 1, 0, 0},
         3,
         "引抜き有効厚は「杭頭部の検討１」で\r「押込み／引抜きせん断の検討」を選んだときに入力します"},
        {1,
         {1, 1, 1, 0},
         6,
         "有効縁端距離　水平力+は「杭頭部の検討１」で\r「水平方向の押抜きせん断の検討」を選んだときに入力します"},
        {1, {1, 1, 1, 1}, 5, "杭頭部諸元は、セルをダブルクリックして開く画面で入力します"},
    };
    Leave();
    main.Tab_gm(7).SetTabEnabled(3, true);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(7), 3));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        session.data.basic.design_method = static_cast<std::int16_t>(c.method);
        for (int k = 0; k < 4; ++k) Head_Check(k).SetValue(c.checks[k]);
        ASSERT_TRUE(sim.ClickCell(Grid(1), c.row, 2));
        sim.AnswerNextMessageBox(forms::vbOK, c.said);
        ASSERT_TRUE(sim.Key(Grid(1), '5'));
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    }
}

TEST_F(PilePage, FocusOnAPileGridShowsItsHint) {
    Make(1, 2);
    Fill_Lists();
    Show();
    ASSERT_TRUE(sim.Focus(Grid(0)));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "杭寸法に関する諸元を入力します（ダブルクリックで編集画面が表示されます）");
    // Each length option tells how the length it stands for is measured.
    ASSERT_TRUE(sim.Focus(Option(12)));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "上部工厚の1/2の高さ～杭先端までの杭長を入力します");
    ASSERT_TRUE(sim.Focus(Option(13)));
    EXPECT_EQ(main.StatusBar1->PanelText(1).rfind("上部工下端～杭先端までの杭長を入力します", 0), 0u);
}

// --- Lists and stepping ------------------------------------------------------------------------

TEST_F(PilePage, ARowChangeStoresTheShownRowThenLoadsTheChosenOne) {
    Make(3, 2);
    Fill_Lists();
    Show();
    EXPECT_EQ(pages.state().Sel_Line[1], 1);
    Grid(0).SetTextMatrix(2, 1, "30.000");
    ASSERT_TRUE(sim.Click(Step(2)));
    EXPECT_EQ(Rows(0).Text(), Row_Entry(2));
    EXPECT_EQ(pages.state().Sel_Line[1], 2);
    EXPECT_EQ(pages.state().KuiSun_List_Pos[0], 1);
    EXPECT_EQ(session.data.pile(1, 1).dims.length, 30.0);
    EXPECT_EQ(Grid(0).TextMatrix(2, 1), "22.250");

    // ">>" then ">" at the end, "<<" then "<" at the start: the ends change
    // nothing, and the entry shown chosen again does nothing either.
    ASSERT_TRUE(sim.Click(Step(3)));
    EXPECT_EQ(pages.state().Sel_Line[1], 3);
    Grid(0).SetTextMatrix(2, 1, "99.000");
    for (int k : {2, 3}) {
        ASSERT_TRUE(sim.Click(Step(k)));
        EXPECT_EQ(Grid(0).TextMatrix(2, 1), "99.000");
        EXPECT_EQ(session.data.pile(3, 1).dims.length, 23.25);
    }
    ASSERT_TRUE(sim.Choose(Rows(0), 2));
    EXPECT_EQ(Grid(0).TextMatrix(2, 1), "99.000");
    ASSERT_TRUE(sim.Click(Step(0)));
    EXPECT_EQ(session.data.pile(3, 1).dims.length, 99.0);
    EXPECT_EQ(pages.state().Sel_Line[1], 1);
    Grid(0).SetTextMatrix(2, 1, "31.000");
    for (int k : {1, 0}) {
        ASSERT_TRUE(sim.Click(Step(k)));
        EXPECT_EQ(Grid(0).TextMatrix(2, 1), "31.000");
    }
    EXPECT_EQ(pages.state().KuiSun_List_Pos[0], 0);
    // "<" from the second entry goes to the first.
    ASSERT_TRUE(sim.Choose(Rows(0), 1));
    ASSERT_TRUE(sim.Click(Step(1)));
    EXPECT_EQ(pages.state().Sel_Line[1], 1);
    EXPECT_EQ(session.data.pile(1, 1).dims.length, 31.0);
}

TEST_F(PilePage, ARowGoneSinceItWasShownIsNotStored) {
    Make(3, 2);
    Fill_Lists();
    Show();
    ASSERT_TRUE(sim.Choose(Rows(0), 2));
    Grid(0).SetTextMatrix(2, 1, "55.000");
    pages.state().Pile_Cnt[0] = 2;
    Set_Pile_Line_Counts(session.data, 2, 2);
    const Pile_Array before = session.data.piles;
    Rows(0).RemoveItem(2);
    ASSERT_TRUE(sim.Choose(Rows(0), 1));
    EXPECT_EQ(pages.state().Sel_Line[1], 1);
    EXPECT_EQ(Grid(0).TextMatrix(2, 1), "21.250");
    EXPECT_EQ(session.data.piles, before);
}

TEST_F(PilePage, AListFilledWhileItsPageIsBehindStoresNothing) {
    Make(2, 2);
    Fill_Lists();
    Show();
    Grid(0).SetTextMatrix(2, 1, "40.000");
    Fsk().SetCellText(1, 3, "0.500");
    main.Toolbar2_ButtonClick(1);
    Rows(0).SetListIndex(1);
    Fsk().SetCellText(1, 3, "0.700");
    Grid(0).SetTextMatrix(2, 1, "41.000");
    Fill_Lists();
    // Stored when page 2 was left, and not again from the grids since.
    EXPECT_EQ(session.data.pile(1, 1).dims.length, 40.0);
    EXPECT_EQ(session.data.pile(0, 1).corrosion.Fsk_Rate[1], 0.5);
    EXPECT_EQ(Grid(0).TextMatrix(2, 1), "40.000");
}

// --- Corrosion ---------------------------------------------------------------------------------

TEST_F(PilePage, TheCorrosionGridIsLaidOutOnceAtStart) {
    auto& g = Fsk();
    EXPECT_EQ(g.Rows(), 6);
    EXPECT_EQ(g.Cols(), 5);
    EXPECT_EQ(g.ColTitle(1), "範囲上限の 指定方法 ");
    EXPECT_EQ(g.ColTitle(2), " 範囲上限  (m)");
    EXPECT_EQ(g.ColList(1), (std::vector<std::string>{"直接入力", "仮想地表面"}));
    EXPECT_EQ(g.ColList(4), (std::vector<std::string>{"防食なし", "電気防食", "塗覆装防食"}));
    EXPECT_EQ(g.ColFormat(3), "#0.000");
    EXPECT_EQ(g.Width(), 4290);  // room for "塗覆装防食"
    EXPECT_EQ(g.Height(), 5 * g.RowHeight(1) + 600 + 110);
    EXPECT_TRUE(g.HintsOn());
}

// The ranges are the rows with a kind, from the top: a range whose level or
// rate is not entered yet is stored with it blank (no number, never 0),
// shown blank again, and named to Save and the run.
TEST_F(PilePage, CorrosionRangesAreTheRowsWithAKind) {
    Make(1, 2);
    Fill_Lists();
    Show();
    auto& g = Fsk();
    auto& ranges = session.data.pile(0, 1).corrosion;
    struct Row {
        const char* kind;
        const char* level;
        const char* rate;
        const char* protection;
    };
    struct Case {
        const char* what;
        std::vector<Row> rows;
        int count;
        const char* half;  // what Save and the run name; nullptr: nothing
    };
    const Case cases[] = {
        {"row 2 without its level",
         {{"直接入力", "2.000", "0.100", "防食なし"},
          {"直接入力", "", "0.100", "防食なし"},
          {"直接入力", "1.000", "0.100", "防食なし"}},
         3,
         "値の入力されていない行があります\r　　杭寸法の腐食（杭 1 列目）の2行目（直接入力）\r"
         "　　範囲上限を入力するか、行を消して下さい"},
        {"a range of the virtual ground without its rate",
         {{"仮想地表面", "", "", "電気防食"}},
         1,
         "値の入力されていない行があります\r　　杭寸法の腐食（杭 1 列目）の1行目（仮想地表面）\r"
         "　　腐食速度を入力するか、行を消して下さい"},
        {"an empty grid", {}, 0, nullptr},
        {"five complete rows", std::vector<Row>(5, Row{"直接入力", "1.000", "0.100", "電気防食"}), 5, nullptr},
        {"column 0 is not looked at", {{"直接入力", "1.000", "0.100", "電気防食"}}, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pages.Set_Tab_Data(main, 2);
        for (int r = 1; r <= 5; ++r)
            for (int col = 0; col < 5; ++col) g.SetCellText(r, col, "");
        for (std::size_t k = 0; k < c.rows.size(); ++k) {
            const int r = static_cast<int>(k) + 1;
            g.SetCellText(r, 1, c.rows[k].kind);
            g.SetCellText(r, 2, c.rows[k].level);
            g.SetCellText(r, 3, c.rows[k].rate);
            g.SetCellText(r, 4, c.rows[k].protection);
        }
        Get_GridofFsk_Data(pages);
        EXPECT_EQ(ranges.Fsk_Count, c.count);
        EXPECT_EQ(Half_Filled_Corrosion(session.data), c.half ? std::optional<std::string>(c.half) : std::nullopt);
        // The next load shows the ranges as stored, a level or rate not
        // entered blank, and empties every row after them, column 0 too.
        Set_GridofFsk_Data(pages);
        for (std::size_t k = 0; k < c.rows.size(); ++k) {
            const int r = static_cast<int>(k) + 1;
            EXPECT_EQ(g.CellText(r, 3), c.rows[k].rate) << r;
            if (std::string_view(c.rows[k].kind) == "直接入力") {
                EXPECT_EQ(g.CellText(r, 2), c.rows[k].level) << r;
            }
        }
        for (int r = c.count + 1; r <= 5; ++r)
            for (int col = 0; col < 5; ++col) EXPECT_EQ(g.CellText(r, col), "") << r << "," << col;
        if (c.count > 0) {
            EXPECT_EQ(g.CellText(1, 0), "1");
        }
    }
}

TEST_F(PilePage, EachLevelKindShowsItselfAndKeepsItsLevel) {
    Make(1, 1);
    auto& c = session.data.pile(0, 1).corrosion;
    c.Fsk_Count = 3;
    c.Fsk_LevelMode = {0, 0, 1, 2};
    c.Fsk_Level = {0, 2.2, -3.5, 1.25};
    c.Fsk_Protect = {0, 0, 1, 1};
    session.Take_Data_Snapshot();
    Fill_Lists();
    Show();
    auto& g = Fsk();
    const char* kinds[] = {"", "直接入力", "仮想地表面", "上部工下端"};
    const char* levels[] = {"", "2.200", "-3.500", "1.250"};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(g.CellText(k, 1), kinds[k]);
        EXPECT_EQ(g.CellText(k, 2), levels[k]);
        EXPECT_EQ(g.IsLocked(k, 2), k != 1) << k;
    }
    // The level typed beside the virtual ground surface is not taken.
    g.SetCellText(2, 2, "9.000");
    Leave();
    EXPECT_FALSE(Flagged());
    EXPECT_EQ(c.Fsk_LevelMode, (std::array<std::int16_t, 9>{0, 0, 1, 2}));
    EXPECT_EQ(c.Fsk_Level[2], -3.5);
    // Each protection shows by its name and is stored by its code; a code
    // the list does not name shows as cathodic protection.
    const struct {
        int code;
        const char* shown;
    } protections[] = {{0, "防食なし"}, {1, "電気防食"}, {2, "塗覆装防食"}, {3, "電気防食"}};
    for (const auto& p : protections) {
        c.Fsk_Protect[1] = static_cast<std::int16_t>(p.code);
        Set_GridofFsk_Data(pages);
        EXPECT_EQ(g.CellText(1, 4), p.shown) << p.code;
    }
    for (int code : {2, 0, 1}) {
        g.SetCellText(1, 4, protections[code].shown);
        Get_GridofFsk_Data(pages);
        EXPECT_EQ(c.Fsk_Protect[1], code);
    }
}

TEST_F(PilePage, ALineWithEightRangesSurvivesAVisit) {
    Make(1, 2);
    auto& c = session.data.pile(0, 2).corrosion;
    c.Fsk_Count = 8;
    for (int k = 1; k <= 8; ++k) c.Fsk_Level[k] = 3 - k, c.Fsk_Rate[k] = 0.01 * k;
    session.Take_Data_Snapshot();
    const Corrosion_Ranges before = c;
    Fill_Lists();
    Show();
    Show_Corrosion();
    ASSERT_TRUE(sim.Click(Fsk_Step(3)));
    EXPECT_EQ(Fsk().Rows(), 9);
    EXPECT_EQ(Fsk().CellText(8, 3), "0.080");
    ASSERT_TRUE(sim.Click(Fsk_Step(0)));
    EXPECT_EQ(Fsk().Rows(), 6);
    ASSERT_TRUE(sim.Click(Fsk_Step(2)));
    Leave();
    EXPECT_EQ(c, before);
    EXPECT_FALSE(Flagged());
}

TEST_F(PilePage, CorrosionLinesStepAndStoreTheLineShown) {
    Make(1, 3);
    Fill_Lists();
    Show();
    Show_Corrosion();
    Fsk().SetCellText(1, 3, "0.400");
    ASSERT_TRUE(sim.Click(Fsk_Step(2)));
    EXPECT_EQ(pages.state().Sel_Pile[0], 2);
    EXPECT_EQ(pages.state().Fsk_List_Pos, 1);
    EXPECT_EQ(session.data.pile(0, 1).corrosion.Fsk_Rate[1], 0.4);
    EXPECT_EQ(Fsk().CellText(2, 2), "-3.000");
    Fsk().SetCellText(1, 3, "0.600");
    ASSERT_TRUE(sim.Click(Fsk_Step(3)));
    ASSERT_TRUE(sim.Click(Fsk_Step(2)));
    EXPECT_EQ(session.data.pile(0, 2).corrosion.Fsk_Rate[1], 0.6);
    EXPECT_EQ(Fsk().CellText(2, 2), "-4.000");
}

// --- The binding -----------------------------------------------------------------------------

TEST_F(PilePage, TheTableCanRunAndLoadsEveryValue) {
    EXPECT_EQ(Table_Problems(*pages.Table(2), main), std::vector<std::string>{});
    Make(2, 2);
    auto& d = session.data;
    d.pile_conditions.inclination_direction = 1;
    d.pile_conditions.pile_length_setting = 1;
    d.pile_conditions.filler_unit_weight = 9.8;
    d.factors.pile_modulus = 0;
    d.geometry.protection_efficiency = 0.9;
    d.geometry.protection_years = 20;
    d.geometry.design_life = 50;
    session.Take_Data_Snapshot();
    Fill_Lists();
    Show();
    EXPECT_TRUE(Option(7).Value());
    EXPECT_TRUE(Option(13).Value());
    EXPECT_EQ(Box("Txt_gm2", 0).Text(), "9.8");
    // A project without the modulus gets 200, which is no change.
    EXPECT_EQ(Box("Txt_gm2", 16).Text(), "200.000");
    EXPECT_EQ(d.factors.pile_modulus, 200);
    EXPECT_EQ(Box("Txt_gm03", 34).Text(), "0.90");
    EXPECT_EQ(Box("Txt_gm03", 0).Text(), "20");
    EXPECT_EQ(Box("Txt_gm03", 1).Text(), "50");
    Leave();
    EXPECT_FALSE(Flagged());
    EXPECT_EQ(d.pile_conditions.pile_length_setting, 1);
}

TEST_F(PilePage, TheCompareFindsWhatChangedAndWhatIsRounded) {
    struct Case {
        const char* what;
        std::function<void()> edit;
        bool flagged;
    };
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"a pile of another row", [this] { session.data.pile(2, 2).dims.thickness[1] = 10; }, true},
        {"a value no control shows", [this] { session.data.pile(2, 1).dims.self_weight_value = 3; }, true},
        {"only the default modulus", [this] { Box("Txt_gm2", 16).SetText("205"); }, true},
        {"the inclination direction", [this] { Option(7).SetValue(true); }, true},
        {"a range of another line", [this] { session.data.pile(0, 2).corrosion.Fsk_Protect[2] = 1; }, true},
        {"a range beyond the count", [this] { session.data.pile(0, 2).corrosion.Fsk_Rate[3] = 1; }, false},
        {"the pile rows since the save",
         [this] {
             Set_Pile_Line_Counts(session.data, 3, 2);
             session.data.pile(2, 2).dims.length = 1;
         },
         false},
        {"the pile rows, and a range",
         [this] {
             Set_Pile_Line_Counts(session.data, 3, 2);
             session.data.pile(0, 2).corrosion.Fsk_Rate[1] = 0.2;
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Make(2, 2);
        session.data.pile_conditions.filler_unit_weight = 9.8;
        session.Take_Data_Snapshot();
        Fill_Lists();
        Show();
        session.Changed_Flg = {0, 0};
        c.edit();
        Leave();
        EXPECT_EQ(Flagged(), c.flagged);
        EXPECT_EQ(pages.state().Stored_Flg, 0);
    }
    EXPECT_EQ(session.data.pile_conditions.filler_unit_weight, 9.8);
    // The filler shown as 9.9 is stored rounded.
    Make(2, 2);
    session.data.pile_conditions.filler_unit_weight = 9.86;
    Fill_Lists();
    Show();
    Leave();
    EXPECT_EQ(session.data.pile_conditions.filler_unit_weight, 9.9);
    EXPECT_TRUE(Flagged());
}

TEST_F(PilePage, APcPierTakesItsBeamsPileDiametersFromThePilesAnRcPierDoesNot) {
    Make(3, 2);
    auto& d = session.data;
    d.geometry.pile_positions[0] = {0, 1, 5, 5, 10};
    d.geometry.pile_positions[1] = {0, 2, 8, 10};
    d.pile(3, 2).dims.diameter = 1200;
    d.superstructure.beams.beam_count = 2;
    d.superstructure.beams.lines = {{0, 0}, {1.5, 0.1}, {1.6, 0.2}};
    for (int type : {1, 0}) {
        SCOPED_TRACE(type);
        d.basic.pier_type = static_cast<std::int16_t>(type);
        d.geometry.beam_direction = 0;
        Fill_Lists();
        Show();
        Leave();
        if (type == 1) {
            EXPECT_EQ(d.superstructure.beams.lines[1][1], 0.1);
            continue;
        }
        // Beams across the face line stand on pile rows: row 1 alone, rows
        // 2 and 3 at one coordinate. The heights stay.
        ASSERT_EQ(d.superstructure.beams.lines.size(), 3u);
        EXPECT_EQ(d.superstructure.beams.lines[1], (std::array<double, 2>{1.5, 0.92}));
        EXPECT_EQ(d.superstructure.beams.lines[2], (std::array<double, 2>{1.6, 1.2}));
        // Along the face line: pile lines 1 and 2, every pile row.
        d.geometry.beam_direction = 1;
        Show();
        Leave();
        EXPECT_EQ(d.superstructure.beams.lines[1], (std::array<double, 2>{1.5, 1.11}));
        EXPECT_EQ(d.superstructure.beams.lines[2], (std::array<double, 2>{1.6, 1.2}));
    }
}

class ExamplePage : public PilePage, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExamplePage, AVisitOfEveryRowAndLineChangesNothingAndSavesTheSameBytes) {
    const fs::path file = Open_Example(GetParam());
    const std::string bytes = harlune::test::File_Bytes(file);
    const Project_Data read = session.data;
    Fill_Lists();
    Show();
    for (int k = 0; k < pages.state().Pile_Cnt[0]; ++k) ASSERT_TRUE(sim.Click(Step(2)));
    Show_Corrosion();
    for (int k = 0; k < pages.state().Pile_Cnt[1]; ++k) ASSERT_TRUE(sim.Click(Fsk_Step(2)));
    Leave();
    EXPECT_FALSE(session.Changed_Flg[0] || session.Changed_Flg[1]);
    main.Menu_FileSave_Click();
    std::string expected = bytes;
    if (std::string(GetParam()) == "pc_pier.vek") {
        // Its receiving beams carry 0.800 m, yet every one of its piles is
        // 1200 mm: leaving page 2 derives 1.200 for all four beams.
        Project_Data derived = read;
        for (int b = 1; b <= 4; ++b) derived.superstructure.beams.lines[b][1] = 1.2;
        EXPECT_EQ(harlune::test::Differences(derived, session.data), "");
        for (std::size_t at; (at = expected.find("      0.450      0.800\r\n")) != std::string::npos;)
            expected.replace(at, 24, "      0.450      1.200\r\n");
    } else {
        EXPECT_EQ(harlune::test::Differences(read, session.data), "");
    }
    EXPECT_TRUE(harlune::test::File_Bytes(file) == expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExamplePage,
                         ::testing::Values("rc_pier.vek", "pc_pier.vek", "rc_pier_limit_state.vek",
                                           "rc_pier_soft_clay.vek", "rc_pier_soft_clay_across.vek"));

}  // namespace
}  // namespace harlune::pages::testing
