// Page 3's editable grids through the user's hands: the block-load ranges,
// the receiving-beam depths and the girder lengths, with their checks,
// messages, the figures they redraw and what the commit stores.
#include <algorithm>

#include "common/format.hpp"
#include "project/project_file.hpp"
#include "page3_grids.hpp"
#include "pages_fixture.hpp"
#include "sample_projects.hpp"

namespace harlune::pages::testing {
namespace {

using forms::FlexGrid;
using forms::TextBox;

constexpr const char* kFillFromTop = "上から詰めて入力して下さい";

class Page3Grids : public StartedPagesTest {
protected:
    void Open(Project_Data data) {
        const fs::path path = folder / "DATA" / "page3.vek";
        ASSERT_TRUE(Write_Project_File(path, data, session.catalogs, harlune::test::Test_Version));
        sim.fileDialogs.ExpectPath(path.string());
        main.Menu_FileOpen_Click();
        ASSERT_EQ(main.Cur_Page, 1);
    }
    // Page 3 shown on sub-tab `tab`.
    void Show_Page3(int tab) {
        main.Toolbar2_ButtonClick(3);
        ASSERT_EQ(main.Cur_Page, 3);
        ASSERT_TRUE(sim.ClickTab(main.Tab_gm(2), tab));
    }
    // Page 1 and back: page 3 committed and loaded again.
    void Revisit_Page3(int tab) {
        main.Toolbar2_ButtonClick(1);
        Show_Page3(tab);
    }
    std::vector<std::string> Column(const FlexGrid& g, int col) {
        std::vector<std::string> out;
        for (int r = 1; r < g.Rows(); ++r) out.push_back(g.TextMatrix(r, col));
        return out;
    }
    // Types into a cell: the first key opens the editor, Enter closes it.
    void Enter_Cell(FlexGrid& g, int row, int col, const std::string& text) {
        ASSERT_TRUE(sim.ClickCell(g, row, col));
        if (text.empty()) {
            ASSERT_TRUE(sim.Key(g, forms::vbKeyBack));
        } else {
            ASSERT_TRUE(sim.Type(g, text));
        }
        ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    }
    void Expect_Message(const std::string& text) { sim.AnswerNextMessageBox(forms::vbOK, text); }
    std::vector<std::string> Messages() { return sim.messageBoxes.Texts(); }
    std::vector<std::string> Figure_Calls(const char* prefix) {
        std::vector<std::string> out;
        for (const auto& c : figures.calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }

    PageControls& c() { return pages.controls(); }
};

// Enter's step, the same in every grid: rows 1 to 3 of columns 4 to 6.
TEST(NextCellDown, DownTheColumnThenToTheTopOfTheNextAndFromTheLastCellToTheFirst) {
    struct Case {
        int row, col, lastRow;
        int nextRow, nextCol;
    };
    const Case cases[] = {
        {1, 4, 3, 2, 4}, {3, 4, 3, 1, 5}, {3, 6, 3, 1, 4},
        // Below the foot, or left of the entered columns: on to the next column.
        {5, 5, 3, 1, 6}, {2, 1, 3, 3, 1}, {3, 1, 3, 1, 4},
        // No entered rows: the cell stays.
        {0, 4, 0, 0, 4},
    };
    for (const auto& k : cases) {
        const Grid_Cell next = Next_Cell_Down(k.row, k.col, k.lastRow, 4, 6);
        EXPECT_EQ(next.row, k.nextRow) << k.row << "," << k.col;
        EXPECT_EQ(next.col, k.nextCol) << k.row << "," << k.col;
    }
}

// --- Block self weight and loading width ------------------------------------

// RC pier studied 法線直角方向 (block width 20): self-weight rows 0/10, 5/12.
Project_Data Block_Project(std::vector<std::pair<double, double>> rows = {{0, 10}, {5, 12}}) {
    Project_Data d = harlune::test::Small_Rc_Project();
    d.basic.calc_direction = 0;
    auto& t = d.superstructure.slab.self_weight[1];
    t = {};
    t.count = static_cast<std::int16_t>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        t.X[i + 1] = rows[i].first;
        t.W[i + 1] = rows[i].second;
    }
    return d;
}

TEST_F(Page3Grids, BlockPositionsAscendStayInsideTheBlockAndFillFromTheTop) {
    Open(Block_Project());
    Show_Page3(0);
    FlexGrid& g = c().GridofJijyu();
    TextBox& editor = c().Txt_gm100();
    ASSERT_EQ(pages.state().Study_Dir, 1);
    EXPECT_EQ(Column(g, 1)[0], "0.000");
    EXPECT_EQ(Column(g, 2)[1], "12.000");

    // Below the row above, or at its position (one row a position):
    // refused, the entry dropped, the cell as it was.
    for (const char* typed : {"3", "5"}) {
        Expect_Message(std::string("範囲上限の位置（RC床版自重（法線直角方向）の 3 行目） ") + typed +
                       ".000 m は 2 行目の範囲上限の位置 5.000 m より大きい値にして下さい");
        Enter_Cell(g, 3, 1, typed);
        EXPECT_FALSE(editor.Visible());
        EXPECT_EQ(g.TextMatrix(3, 1), "");
    }
    // Past the row above is accepted; Enter moves down to the empty row
    // below the table.
    Enter_Cell(g, 3, 1, "5.5");
    EXPECT_EQ(g.TextMatrix(3, 1), "5.500");
    EXPECT_FALSE(editor.Visible());
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.Col(), 1);

    // The block width itself is refused, just below it accepted.
    Expect_Message("範囲上限の位置は 0 m 以上 20 m 未満（ブロック幅）の範囲で入力して下さい");
    Enter_Cell(g, 4, 1, "20");
    EXPECT_EQ(g.TextMatrix(4, 1), "");
    Enter_Cell(g, 4, 1, "19.999");
    EXPECT_EQ(g.TextMatrix(4, 1), "19.999");

    // Below an empty row: refused once, and the editor closes.
    Expect_Message(kFillFromTop);
    Enter_Cell(g, 6, 1, "7");
    EXPECT_FALSE(editor.Visible());
    EXPECT_EQ(g.TextMatrix(6, 1), "");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());

    // A negative value, or a text that is no number, is refused with the
    // column's range.
    for (const char* typed : {"-1", "abc", "1e9"}) {
        Expect_Message("RC床版自重は 0 kN/m2 を超え 1000 kN/m2 以下の範囲で入力して下さい");
        Enter_Cell(g, 4, 2, typed);
        EXPECT_EQ(g.TextMatrix(4, 2), "");
    }
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

TEST_F(Page3Grids, RowOneIsTheBlockEdgeAndRefusesAnyOtherPosition) {
    Open(Block_Project());
    Show_Page3(0);
    FlexGrid& g = c().GridofJijyu();
    // The store starts the first range at 0 whatever the cell shows: any
    // other position is refused, the cell keeps its text.
    Expect_Message("範囲上限の位置（RC床版自重（法線直角方向）の 1 行目） 2.500 m は ブロックの端（0.000 m）にして下さい");
    Enter_Cell(g, 1, 1, "2.5");
    EXPECT_EQ(g.TextMatrix(1, 1), "0.000");
    EXPECT_FALSE(c().Txt_gm100().Visible());
    Enter_Cell(g, 1, 1, "0");
    EXPECT_EQ(g.TextMatrix(1, 1), "0.000");
    Revisit_Page3(0);
    EXPECT_EQ(c().GridofJijyu().TextMatrix(1, 1), "0.000");
    const auto& t = session.data.superstructure.slab.self_weight[1];
    EXPECT_EQ(t.count, 2);
    EXPECT_EQ(t.X[3], 20);
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

TEST_F(Page3Grids, AValueNeedsThePositionOfItsRow) {
    Open(Block_Project());
    Show_Page3(0);
    FlexGrid& g = c().GridofJijyu();
    // Row 3 has no position: a value there would be shown and never stored.
    Expect_Message("範囲上限の位置のない行にはRC床版自重を入力できません。\r先に範囲上限の位置を入力して下さい");
    Enter_Cell(g, 3, 2, "15");
    EXPECT_EQ(g.TextMatrix(3, 2), "");
    Enter_Cell(g, 3, 1, "8");
    Enter_Cell(g, 3, 2, "15");
    EXPECT_EQ(g.TextMatrix(3, 2), "15.000");
    Revisit_Page3(0);
    EXPECT_EQ(session.data.superstructure.slab.self_weight[1].count, 3);
    EXPECT_EQ(session.data.superstructure.slab.self_weight[1].W[3], 15);
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

TEST_F(Page3Grids, EmptyingARowMovesTheRowsBelowUpAnEmptyPositionAloneIsRefused) {
    Open(Block_Project({{0, 10}, {2, 11}, {4, 12}, {6, 13}}));
    Show_Page3(0);
    FlexGrid& g = c().GridofJijyu();
    TextBox& editor = c().Txt_gm100();

    // The position of row 2 alone: the table would end there. Refused, the
    // cell keeps its text.
    Expect_Message("RC床版自重のある行の範囲上限の位置は消せません。\r行を消すときは先にRC床版自重を消して下さい");
    Enter_Cell(g, 2, 1, "");
    EXPECT_EQ(g.TextMatrix(2, 1), "2.000");
    EXPECT_FALSE(editor.Visible());
    Revisit_Page3(0);
    EXPECT_EQ(session.data.superstructure.slab.self_weight[1].count, 4);

    // Both cells of row 2 emptied, value first: rows 3 and 4 move up, and
    // Enter stays on row 2, now showing what was row 3.
    Enter_Cell(c().GridofJijyu(), 2, 2, "");
    Enter_Cell(c().GridofJijyu(), 2, 1, "");
    EXPECT_EQ(c().GridofJijyu().Row(), 2);
    EXPECT_EQ(c().GridofJijyu().Col(), 1);
    const auto positions = Column(c().GridofJijyu(), 1);
    const auto values = Column(c().GridofJijyu(), 2);
    EXPECT_EQ((std::vector<std::string>(positions.begin(), positions.begin() + 4)),
              (std::vector<std::string>{"0.000", "4.000", "6.000", ""}));
    EXPECT_EQ((std::vector<std::string>(values.begin(), values.begin() + 4)),
              (std::vector<std::string>{"10.000", "12.000", "13.000", ""}));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

TEST_F(Page3Grids, TheStoreClosesTheTableAtTheBlockSize) {
    Open(Block_Project({}));
    Show_Page3(0);
    FlexGrid& g = c().GridofJijyu();
    // An empty table: 15 empty rows, its first value set to 0.
    EXPECT_EQ(g.Rows(), 16);
    EXPECT_EQ(g.Width(), 2306);
    EXPECT_EQ(Column(g, 1), std::vector<std::string>(15, ""));
    Revisit_Page3(0);
    const auto& t = session.data.superstructure.slab.self_weight[1];
    EXPECT_EQ(t.count, 0);
    EXPECT_EQ(t.X[1], 20);
    EXPECT_EQ(t.W[1], 0);

    // Rows 2/10 and 6/12, set without the editor as a file may hold them:
    // positions 2, 6, 20 (the first kept, for Open and the run to name),
    // values 10, 12, 12.
    FlexGrid& shown = c().GridofJijyu();
    shown.SetTextMatrix(1, 1, "2.000");
    shown.SetTextMatrix(1, 2, "10.000");
    shown.SetTextMatrix(2, 1, "6.000");
    shown.SetTextMatrix(2, 2, "12.000");
    Revisit_Page3(0);
    EXPECT_EQ(t.count, 2);
    EXPECT_EQ((std::array<double, 3>{t.X[1], t.X[2], t.X[3]}), (std::array<double, 3>{2, 6, 20}));
    EXPECT_EQ((std::array<double, 3>{t.W[1], t.W[2], t.W[3]}), (std::array<double, 3>{10, 12, 12}));
    EXPECT_TRUE(session.Changed_Flg[0] == -1);
}

TEST_F(Page3Grids, ALongTableLoadsWiderAndTheGridStopsAtTheTablesLimit) {
    std::vector<std::pair<double, double>> rows;
    for (int i = 0; i < 20; ++i) rows.push_back({i * 0.5, 10});
    Open(Block_Project(rows));
    Show_Page3(0);
    FlexGrid& g = c().GridofJijyu();
    // The 20 ranges and the empty row below them.
    EXPECT_EQ(g.Rows(), 22);
    EXPECT_EQ(g.Width(), 2566);
    EXPECT_EQ(g.TextMatrix(21, 1), "");

    // A position entered in that row grows the grid by the next empty row,
    // 2546 wide, and Enter goes down to it.
    Enter_Cell(g, 21, 1, "11");
    EXPECT_EQ(g.Rows(), 23);
    EXPECT_EQ(g.Width(), 2546);
    EXPECT_EQ(g.Row(), 22);
    EXPECT_EQ(g.Col(), 1);

    // Filled up to the ranges the table holds, Enter adds no row more: from
    // the last cell it goes to the first.
    g.SetRows(Max_Slab_Ranges + 1);
    for (int r = 1; r <= Max_Slab_Ranges; ++r) {
        g.SetTextMatrix(r, 1, common::FormatPattern(r * 0.25, "#0.000"));
        g.SetTextMatrix(r, 2, "10.000");
    }
    Enter_Cell(g, Max_Slab_Ranges, 2, "14");
    EXPECT_EQ(g.Rows(), Max_Slab_Ranges + 1);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.TextMatrix(Max_Slab_Ranges, 2), "14.000");
    Revisit_Page3(0);
    const auto& t = session.data.superstructure.slab.self_weight[1];
    EXPECT_EQ(t.count, Max_Slab_Ranges);
    EXPECT_EQ(t.X[Max_Slab_Ranges + 1], 20);
    EXPECT_EQ(t.W[Max_Slab_Ranges + 1], 14);
}

// A table typed with Enter alone: the positions down the first column (the
// grid growing past its 15 shown rows), Enter on the empty row below them
// to the top of the values, the values down, Enter below them back to the
// first cell. Seventeen ranges are stored, saved and read back as typed,
// and the empty row below them is no range of the file.
TEST_F(Page3Grids, AWholeTableTypedWithEnterAloneIsStoredSavedAndReopened) {
    Open(Block_Project({}));
    Show_Page3(0);
    FlexGrid& g = c().GridofJijyu();
    constexpr int kRanges = 17;
    std::string keys;
    for (int r = 0; r < kRanges; ++r) keys += common::FormatPlain(r * 1.125) + "\n";
    keys += "\n";
    for (int r = 0; r < kRanges; ++r) keys += common::FormatPlain(10 + r * 0.5) + "\n";
    keys += "\n";
    ASSERT_TRUE(sim.ClickCell(g, 1, 1));
    for (char ch : keys) ASSERT_TRUE(sim.Key(ch == '\n' ? forms::vbKeyReturn : ch));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.Rows(), kRanges + 2);
    EXPECT_EQ(g.TextMatrix(kRanges + 1, 1), "");

    // By hand: position r is 1.125 (r - 1), value r is 10 + 0.5 (r - 1).
    auto expect_table = [&](const FlexGrid& shown) {
        for (int r = 1; r <= kRanges; ++r) {
            EXPECT_EQ(shown.TextMatrix(r, 1), common::FormatPattern((r - 1) * 1.125, "#0.000")) << r;
            EXPECT_EQ(shown.TextMatrix(r, 2), common::FormatPattern(10 + (r - 1) * 0.5, "#0.000")) << r;
        }
    };
    expect_table(g);
    main.Menu_FileSave_Click();
    const fs::path file = folder / "DATA" / "page3.vek";
    Project_Data read;
    ASSERT_TRUE(Read_Project_File(file, read, session.Version()));
    const auto& t = read.superstructure.slab.self_weight[1];
    EXPECT_EQ(t.count, kRanges);
    EXPECT_EQ(t.X[2], 1.125);
    EXPECT_EQ(t.X[kRanges], 18);
    EXPECT_EQ(t.W[kRanges], 18);

    sim.fileDialogs.ExpectPath(file.string());
    main.Menu_FileOpen_Click();
    Show_Page3(0);
    EXPECT_EQ(c().GridofJijyu().Rows(), kRanges + 2);
    expect_table(c().GridofJijyu());
}

TEST_F(Page3Grids, TheSwitchShowsOneGridAndTheFiguresFollow) {
    Open(Block_Project());
    figures.calls.clear();
    Show_Page3(0);
    FlexGrid& jijyu = c().GridofJijyu();
    FlexGrid& saika = c().GridofSaika();
    EXPECT_TRUE(jijyu.Visible());
    EXPECT_FALSE(saika.Visible());
    const auto load = Figure_Calls("Draw_Block");
    ASSERT_GE(load.size(), 2u);
    EXPECT_EQ(load.back(), "Draw_Block_Loads(GridofJijyu, 0)");

    figures.calls.clear();
    ASSERT_TRUE(sim.Click(c().Chk_gm0200()));
    EXPECT_FALSE(jijyu.Visible());
    EXPECT_FALSE(jijyu.Enabled());
    EXPECT_TRUE(saika.Visible());
    EXPECT_EQ(Figure_Calls("Draw_Block"),
              (std::vector<std::string>{"Draw_Block(-1)", "Draw_Block(-1)", "Draw_Block_Loads(GridofSaika, 1)"}));
    // The switch is no project data: it survives the next load.
    Revisit_Page3(0);
    EXPECT_TRUE(c().GridofSaika().Visible());
    ASSERT_TRUE(sim.Click(c().Chk_gm0200()));
}

// --- Receiving-beam depths and girder lengths --------------------------------

// PC pier, beams 法線直角方向 on the pile lines of direction 0: line 1 at the
// block's edge, lines 2 and 3 together at its other edge 10 m on, so two
// beams and one span of SL 10. Piles of line 1 are 800 mm, the others 1000
// mm. Each beam spans the block's 20 m width over its two pile lines (2 x 1.2
// + 2 x 0.3 + 17), in a deck 3.5 m deep.
Project_Data Beam_Project(double f = 1.6) {
    Project_Data d = harlune::test::Small_Pc_Project();
    auto& g = d.geometry;
    g.beam_direction = 0;
    g.block_length = 10.0;
    g.deck_bottom = 1.0;
    g.pile_positions[0] = {0.0, 0.0, 10.0, 10.0, 10.0};
    // The beams run across the block: the heads stand within their length.
    g.pile_positions[1] = {0.0, 2.0, 18.0, 20.0};
    auto& s = d.superstructure;
    s.beams.dims[3] = 17.0;
    s.beams.dims[5] = f;
    s.beams.beam_count = 2;
    s.beams.lines = {{0, 0}, {1.2, 0}, {1.4, 0}};
    s.girder_count = 1;
    s.girders.resize(2);
    s.girders[1] = Girder_Record{10.0, 0, 0, 0.35, 0.4, 0.5, 0.55, 0.0, 0.25, 0.3};
    return d;
}

class BeamGrids : public Page3Grids {
protected:
    // The beam section boxes f and g, read by the girder-length layout.
    void Section_Boxes(const char* f, const char* g) {
        main.Txt_gm11(11).SetText(f);
        main.Txt_gm11(12).SetText(g);
    }
};

TEST_F(BeamGrids, DepthsShowTheBeamsAndTheirLargestPilesAndLayOutTheGirderLengths) {
    Open(Beam_Project());
    Section_Boxes("1.600", "1.400");
    figures.calls.clear();
    Show_Page3(1);
    const auto& beams = session.data.superstructure.beams;
    ASSERT_EQ(beams.beam_count, 2);
    // Beam 2 stands on lines 2 and 3: the largest of both lines' piles.
    EXPECT_EQ(beams.lines[1][1], 0.8);
    EXPECT_EQ(beams.lines[2][1], 1.0);
    FlexGrid& g = c().GridofGLength();
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 0), "1列目");
    EXPECT_EQ(Column(g, 1), (std::vector<std::string>{"1.200", "1.400"}));
    EXPECT_EQ(g.Width(), 2 * g.ColWidth(1) + 120);

    // By hand: GL = 10 - (0.8 + 1.0) / 2 = 9.10, KS = 9.10 - (1.2 + 1.4) / 2 = 7.80.
    FlexGrid& h = c().GridofHoroLen();
    EXPECT_EQ(h.Rows(), 2);
    EXPECT_EQ(h.TextMatrix(1, 0), "区間1");
    EXPECT_EQ(h.TextMatrix(1, 2), "9.10");
    EXPECT_EQ(h.TextMatrix(1, 3), "7.80");
    EXPECT_EQ(h.TextMatrix(1, 9), "0.30");
    EXPECT_NEAR(session.data.superstructure.girders[1].KS, 7.8, 1e-12);
    EXPECT_TRUE(main.Tab_gm(2).TabEnabled(3));
    EXPECT_EQ(Figure_Calls("Draw_Horo_Length").back(), "Draw_Horo_Length(1, 0)");
}

TEST_F(BeamGrids, DepthEntriesWrapAroundAndRefusalsLeaveTheCell) {
    Open(Beam_Project());
    Section_Boxes("1.600", "1.400");
    Show_Page3(1);
    FlexGrid& g = c().GridofGLength();
    TextBox& editor = c().Txt_gm300();

    // Enter in the last row moves the editor's target back to row 1.
    ASSERT_TRUE(sim.DblClickCell(g, 2, 1));
    EXPECT_EQ(editor.Text(), "1.400");
    EXPECT_EQ(editor.SelLength(), 5);
    ASSERT_TRUE(sim.Type(editor, "1.5"));
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    EXPECT_EQ(g.TextMatrix(2, 1), "1.500");
    EXPECT_FALSE(editor.Visible());
    EXPECT_EQ(pages.state().GLength.Row, 1);
    EXPECT_EQ(g.Row(), 1);

    // Enter with nothing typed opens no editor: it moves down, from the
    // last beam to the first, and the depths stay.
    ASSERT_TRUE(sim.Key(g, forms::vbKeyReturn));
    EXPECT_FALSE(editor.Visible());
    EXPECT_EQ(g.Row(), 2);
    ASSERT_TRUE(sim.Key(g, forms::vbKeyReturn));
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(Column(g, 1), (std::vector<std::string>{"1.200", "1.500"}));
    const char* range = "受梁の h の寸法は 0 m を超え 100 m 以下の範囲で入力して下さい";

    // Leaving an emptied editor is refused as well, and it closes.
    Expect_Message(range);
    ASSERT_TRUE(sim.DblClickCell(g, 1, 1));
    ASSERT_TRUE(sim.Delete(editor));
    ASSERT_TRUE(sim.Focus(g));
    EXPECT_FALSE(editor.Visible());
    // A "-" typed on the grid starts the editor only: the cell keeps its
    // text while the entry is refused, and the commit stores the old h.
    Expect_Message(range);
    ASSERT_TRUE(sim.Key(g, '-'));
    EXPECT_EQ(editor.Text(), "-");
    EXPECT_EQ(g.TextMatrix(1, 1), "1.200");
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    EXPECT_EQ(g.TextMatrix(1, 1), "1.200");
    ASSERT_TRUE(sim.DblClickCell(g, 1, 1));
    ASSERT_TRUE(sim.Type(editor, "1.25"));
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    Revisit_Page3(1);
    EXPECT_EQ(session.data.superstructure.beams.lines[1][0], 1.25);
    EXPECT_EQ(session.data.superstructure.beams.lines[2][0], 1.5);
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

TEST_F(BeamGrids, TheGirderSubTabWaitsForEveryDepthAndLeavingTheGridNeedsTheSection) {
    Project_Data d = Beam_Project();
    d.superstructure.beams.lines[2][0] = 0;
    Open(d);
    Section_Boxes("1.600", "1.400");
    Show_Page3(1);
    FlexGrid& g = c().GridofGLength();
    // A beam without h blocks the girder lengths.
    pages.Set_HoroLen_Tab(main);
    EXPECT_FALSE(main.Tab_gm(2).TabEnabled(3));

    // The last missing h entered: available, span 1 drawn.
    figures.calls.clear();
    ASSERT_TRUE(sim.DblClickCell(g, 2, 1));
    ASSERT_TRUE(sim.Type(c().Txt_gm300(), "1.4"));
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    EXPECT_TRUE(main.Tab_gm(2).TabEnabled(3));
    EXPECT_EQ(Figure_Calls("Draw_Horo_Length").back(), "Draw_Horo_Length(1, 0)");
    EXPECT_EQ(c().GridofHoroLen().TextMatrix(1, 3), "7.80");

    // Leaving the grid while f is 0 neither lays out nor draws.
    Section_Boxes("0", "1.400");
    ASSERT_TRUE(sim.Focus(g));
    c().GridofHoroLen().SetTextMatrix(1, 3, "stale");
    figures.calls.clear();
    ASSERT_TRUE(sim.Focus(main.Txt_gm11(11)));
    EXPECT_EQ(Figure_Calls("Draw_Horo_Length"), std::vector<std::string>{});
    EXPECT_EQ(c().GridofHoroLen().TextMatrix(1, 3), "stale");
    Section_Boxes("1.600", "1.400");
    ASSERT_TRUE(sim.Focus(g));
    ASSERT_TRUE(sim.Focus(main.Txt_gm11(11)));
    EXPECT_EQ(c().GridofHoroLen().TextMatrix(1, 3), "7.80");

    // A pile without diameter blocks them as well.
    session.data.pile(1, 1).dims.diameter = 0;
    pages.Set_HoroLen_Tab(main);
    EXPECT_FALSE(main.Tab_gm(2).TabEnabled(3));
}

TEST_F(BeamGrids, GirderLengthEntriesStepThroughTheEnteredColumnsAndRedrawTheirSpan) {
    Project_Data d = Beam_Project();
    // Three beam lines: lines 1, 2 + 3 and one more at 18 m on a fourth line.
    Set_Pile_Line_Counts(d, 4, 2);
    d.geometry.block_length = 18.0;
    d.geometry.pile_positions[0] = {0.0, 0.0, 10.0, 10.0, 18.0, 18.0};
    for (int j = 1; j <= 2; ++j) d.pile(4, j) = d.pile(3, j);
    d.superstructure.beams.beam_count = 3;
    d.superstructure.beams.lines.push_back({1.0, 0});
    d.superstructure.girder_count = 2;
    d.superstructure.girders.resize(3);
    // Its three boxes and the gaps within its 7 m (8 less the beams' halves).
    d.superstructure.girders[2] = Girder_Record{8.0, 0, 0, 1, 1.5, 0.5, 0.25, 0, 0.2, 1};
    Open(d);
    Section_Boxes("1.600", "1.400");
    Show_Page3(3);
    FlexGrid& h = c().GridofHoroLen();
    TextBox& editor = c().Txt_gm200();
    ASSERT_EQ(h.Rows(), 3);

    // Clicking a cell draws its span with that column singled out.
    figures.calls.clear();
    ASSERT_TRUE(sim.ClickCell(h, 2, 5));
    EXPECT_EQ(Figure_Calls("Draw_Horo_Length").back(), "Draw_Horo_Length(2, 5)");
    // The derived columns open no editor; a key opens it with itself.
    h.SetCurrent(2, 3);
    ASSERT_TRUE(sim.DblClickCell(h, 2, 3));
    EXPECT_FALSE(editor.Visible());
    ASSERT_TRUE(sim.ClickCell(h, 2, 9));
    ASSERT_TRUE(sim.Key(h, '6'));
    EXPECT_TRUE(editor.Visible());
    EXPECT_EQ(editor.Text(), "6");
    // Enter in column 9 of the last row goes on at column 4 of row 1.
    ASSERT_TRUE(sim.Type(editor, ".5"));
    figures.calls.clear();
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    EXPECT_EQ(h.TextMatrix(2, 9), "6.50");
    EXPECT_EQ(h.Row(), 1);
    EXPECT_EQ(h.Col(), 4);
    EXPECT_FALSE(editor.Visible());
    EXPECT_EQ(Figure_Calls("Draw_Horo_Length"), (std::vector<std::string>{"Draw_Horo_Length(1, 4)"}));
    // Enter with nothing typed goes down the column, from the last span to
    // the top of the next column.
    ASSERT_TRUE(sim.Key(h, forms::vbKeyReturn));
    EXPECT_EQ(h.Row(), 2);
    EXPECT_EQ(h.Col(), 4);
    ASSERT_TRUE(sim.Key(h, forms::vbKeyReturn));
    EXPECT_EQ(h.Row(), 1);
    EXPECT_EQ(h.Col(), 5);
    EXPECT_FALSE(editor.Visible());

    // Leaving the editor with a bad text, or a negative length, drops the
    // entry with the column's range.
    for (const char* typed : {"x", "-1"}) {
        ASSERT_TRUE(sim.DblClickCell(h, 1, 6));
        ASSERT_TRUE(sim.Select(editor, 0, editor.Length()));
        ASSERT_TRUE(sim.Type(editor, typed));
        // A length along the girder lies on it: by hand GL = 9.10 (above).
        Expect_Message("P1は 0～9.1 m（区間1の GL）の範囲で入力して下さい");
        ASSERT_TRUE(sim.Click(c().Op_gm21(5)));
        EXPECT_FALSE(editor.Visible());
        EXPECT_EQ(h.TextMatrix(1, 6), "0.50");
    }
    ASSERT_TRUE(sim.DblClickCell(h, 1, 6));
    ASSERT_TRUE(sim.Select(editor, 0, editor.Length()));
    ASSERT_TRUE(sim.Type(editor, "0.75"));
    figures.calls.clear();
    ASSERT_TRUE(sim.Click(c().Op_gm21(5)));
    EXPECT_FALSE(editor.Visible());
    EXPECT_EQ(h.TextMatrix(1, 6), "0.75");

    // Leaving the grid draws the span without a highlight.
    ASSERT_TRUE(sim.ClickCell(h, 2, 7));
    figures.calls.clear();
    ASSERT_TRUE(sim.Click(c().Op_gm21(6)));
    EXPECT_EQ(Figure_Calls("Draw_Horo_Length"), (std::vector<std::string>{"Draw_Horo_Length(2, 0)"}));

    Revisit_Page3(3);
    const auto& g = session.data.superstructure.girders;
    EXPECT_EQ(g[1].P1, 0.75);
    EXPECT_EQ(g[2].Q2, 6.5);
    EXPECT_EQ(g[2].L1, 1);
}

TEST_F(BeamGrids, TheGirderStoreReadsOnlyTheSpansTheGridWasLaidOutFor) {
    // Shared positions: three lines of direction 0 make two beams, one span,
    // while the records are sized to the pile lines less one.
    Open(Beam_Project());
    auto& g = session.data.superstructure.girders;
    g.resize(3);
    g[2] = Girder_Record{5, 4, 3, 2, 1, 2, 3, 9, 4, 5};
    session.data.superstructure.girder_count = 2;
    Section_Boxes("1.600", "1.400");
    Show_Page3(3);
    c().GridofHoroLen().SetTextMatrix(1, 4, "2.25");
    Revisit_Page3(3);
    EXPECT_EQ(g[1].L1, 2.25);
    EXPECT_EQ(g[2], (Girder_Record{5, 4, 3, 2, 1, 2, 3, 9, 4, 5}));

    // With f = 0 the grid is not laid out: the girder records stay as read.
    sim.AnswerNextMessageBox(forms::vbNo, "保存しますか");
    Open(Beam_Project(0));
    Project_Data read = session.data;
    Section_Boxes("0", "1.400");
    Show_Page3(1);
    Revisit_Page3(1);
    EXPECT_EQ(session.data.superstructure.girders, read.superstructure.girders);
    EXPECT_EQ(session.data.superstructure.girder_count, read.superstructure.girder_count);
}

TEST_F(BeamGrids, FiveBeamsMakeTheWiderDepthGrid) {
    Project_Data d = Beam_Project();
    Set_Pile_Line_Counts(d, 5, 2);
    d.geometry.block_length = 20.0;
    d.geometry.pile_positions[0] = {0.0, 0.0, 6.0, 10.0, 14.0, 20.0, 20.0};
    d.superstructure.beams.beam_count = 5;
    d.superstructure.beams.lines.resize(6, {1.0, 0});
    d.superstructure.girder_count = 4;
    d.superstructure.girders.resize(5);
    Open(d);
    Show_Page3(1);
    FlexGrid& g = c().GridofGLength();
    EXPECT_EQ(g.Rows(), 6);
    EXPECT_EQ(g.Width(), 2 * g.ColWidth(1) + 380);
}

}  // namespace
}  // namespace harlune::pages::testing
