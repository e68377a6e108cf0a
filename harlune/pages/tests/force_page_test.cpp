// Page 6 "他外力" through the user's hands: the case list and its switch,
// the force grid with its editors, checks and messages, the per-case
// enabling, the binding, the copy to all cases and frmPYat.
#include <fstream>
#include <iterator>

#include "common/format.hpp"
#include "entry_scripts.hpp"
#include "exchange/design_cases.hpp"
#include "force_page.hpp"
#include "project/project_file.hpp"
#include "pages_fixture.hpp"
#include "sample_projects.hpp"
#include "uplift_dialog.hpp"

namespace harlune::pages::testing {
namespace {

using forms::FlexGrid;
using forms::TextBox;

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An RC pier with a block 20 m wide and 30 m long, studied 法線直角方向,
// with the study conditions `ticked` (Chk_gm00 order) and no loads.
Project_Data Force_Project(std::array<int, 6> ticked = {1, 1, 1, 1, 1, 1}, int direction = 0) {
    Project_Data d = harlune::test::Small_Rc_Project();
    // Page 1 offers the load direction of its study direction only.
    d.basic.calc_direction = static_cast<std::int16_t>(direction);
    d.geometry.block_width = 20;
    d.geometry.block_length = 30;
    // Data order: persistent, seismic, crane, crane+seismic, traction, berthing.
    d.study.flags = {static_cast<std::int16_t>(ticked[0]), static_cast<std::int16_t>(ticked[4]),
                     static_cast<std::int16_t>(ticked[1]), static_cast<std::int16_t>(ticked[5]),
                     static_cast<std::int16_t>(ticked[2]), static_cast<std::int16_t>(ticked[3]), 0};
    d.load_direction = static_cast<std::int16_t>(direction == 0 ? 0 : -1);
    d.external.row_count = {};
    return d;
}

// The run's refusal of loads off the block names every one the question
// before a narrowing listed, nine and more as eight and a count, and the
// range of each direction they lie off (20 m wide, 30 m long).
TEST(LoadsOffTheBlock, TheRefusalNamesEveryLoadAndTheRangeOfItsDirection) {
    const std::string across = "\r　　作用位置 x を 0～20.000 m（ブロック幅）の範囲に直すか、行を消して下さい";
    struct Case {
        std::vector<double> perpendicular, parallel;  // 常時: positions of its loads each way
        std::string listed, ranges;
    };
    auto row = [](const char* way, int i, const char* x) {
        return std::string("\r　　他外力の常時（") + way + "）の集中荷重の" + std::to_string(i) + "行目（作用位置 x " + x +
               " m）";
    };
    const Case cases[] = {
        {{5, 22, 25}, {}, row("法線直角方向", 2, "22.000") + row("法線直角方向", 3, "25.000"), across},
        {{-1}, {31}, row("法線直角方向", 1, "-1.000") + row("法線平行方向", 1, "31.000"),
         "\r　　作用位置 x を 法線直角方向は 0～20.000 m（ブロック幅）、法線平行方向は 0～30.000 m（ブロック長）"
         "の範囲に直すか、行を消して下さい"},
        {{21, 22, 23, 24, 25, 26, 27, 28, 29, 30}, {},
         row("法線直角方向", 1, "21.000") + row("法線直角方向", 2, "22.000") + row("法線直角方向", 3, "23.000") +
             row("法線直角方向", 4, "24.000") + row("法線直角方向", 5, "25.000") + row("法線直角方向", 6, "26.000") +
             row("法線直角方向", 7, "27.000") + row("法線直角方向", 8, "28.000") + "\r　　ほか 2 件",
         across},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.listed);
        Project_Data d = Force_Project();
        for (const auto& [slot, xs] : {std::pair{0, k.perpendicular}, std::pair{6, k.parallel}}) {
            auto& lc = d.external.cases[static_cast<std::size_t>(slot)];
            d.external.row_count[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(xs.size());
            for (std::size_t i = 0; i < xs.size(); ++i) lc.x[i + 1] = xs[i], lc.V[i + 1] = 10;
        }
        EXPECT_EQ(Load_Outside_Block(d), "集中荷重の作用位置がブロックの範囲外にあります" + k.listed + k.ranges);
    }
    EXPECT_FALSE(Load_Outside_Block(Force_Project()).has_value());
}

class ForcePage : public PagesTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    fs::path Open(Project_Data data, const char* name = "page6.vek") {
        const fs::path path = folder / "DATA" / name;
        EXPECT_TRUE(Write_Project_File(path, data, session.catalogs, harlune::test::Test_Version));
        sim.fileDialogs.ExpectPath(path.string());
        main.Menu_FileOpen_Click();
        EXPECT_EQ(main.Cur_Page, 1);
        return path;
    }
    fs::path Open_Example(const char* name) {
        const fs::path file = folder / "DATA" / name;
        fs::copy_file(fs::path(VEK_PROGRAM_DIR) / "examples" / name, file, fs::copy_options::overwrite_existing);
        sim.fileDialogs.ExpectPath(file.string());
        main.Menu_FileOpen_Click();
        return file;
    }
    void Show_Page6() {
        main.Toolbar2_ButtonClick(6);
        ASSERT_EQ(main.Cur_Page, 6);
    }
    void Leave_Page6() { main.Toolbar2_ButtonClick(1); }
    std::vector<std::string> Cases() { return c().Cmb_gm60().Items(); }
    void Choose(const std::string& name) { ASSERT_TRUE(sim.Choose(c().Cmb_gm60(), name)); }
    // Types into a cell: the first key opens the editor, Enter closes it.
    void Enter_Cell(int row, int col, const std::string& text) {
        FlexGrid& g = c().GridofGPow();
        ASSERT_TRUE(sim.ClickCell(g, row, col));
        if (text.empty()) {
            ASSERT_TRUE(sim.Key(g, forms::vbKeyBack));
        } else {
            ASSERT_TRUE(sim.Type(g, text));
        }
        ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    }
    // Keys as the keyboard sends them to whatever holds the focus; "\n" is Enter.
    void Keys(const std::string& keys) {
        for (char ch : keys) ASSERT_TRUE(sim.Key(ch == '\n' ? forms::vbKeyReturn : ch)) << keys;
    }
    // Opens the list editor on a cell and commits `entry` with Enter.
    void Choose_Cell(int row, int col, const std::string& entry) {
        FlexGrid& g = c().GridofGPow();
        ASSERT_TRUE(sim.DblClickCell(g, row, col));
        auto& list = c().Cmb_gm600();
        ASSERT_TRUE(list.Visible());
        list.SetText(entry);
        ASSERT_TRUE(sim.Key(list, forms::vbKeyReturn));
    }
    std::vector<std::string> Row(int r) {
        std::vector<std::string> out;
        for (int col = 0; col <= 6; ++col) out.push_back(c().GridofGPow().TextMatrix(r, col));
        return out;
    }
    void Expect_Message(const char* text) { sim.AnswerNextMessageBox(forms::vbOK, text); }
    External_Forces& Ext() { return session.data.external; }
    PageControls& c() { return pages.controls(); }
};

// --- The case list ------------------------------------------------------------

TEST_F(ForcePage, TheCaseListFollowsTheTickedConditionsAndTheLoadDirection) {
    struct Case {
        std::array<int, 6> ticked;  // Chk_gm00(0) to (5)
        int direction;
        std::vector<std::string> listed;
        int shown;
    };
    const Case cases[] = {
        {{1, 1, 1, 1, 1, 1}, 0, {"常時", "地震時", "クレーン設置時", "クレーン設置時＋地震時", "牽引時", "接岸時"}, 0},
        {{1, 1, 1, 1, 1, 1}, 1, {"常時", "地震時", "クレーン設置時", "クレーン設置時＋地震時"}, 6},
        {{0, 1, 1, 0, 0, 1}, 0, {"クレーン設置時", "クレーン設置時＋地震時", "牽引時"}, 2},
        {{0, 1, 1, 0, 0, 1}, 1, {"クレーン設置時", "クレーン設置時＋地震時"}, 8},
        {{0, 0, 0, 1, 0, 0}, 0, {"接岸時"}, 5},
        // Nothing listed: the case shown last (牽引時, listed for the
        // direction shown before the stored one was set) stays.
        {{0, 0, 1, 1, 0, 0}, 1, {}, 4},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << "direction " << k.direction << " first listed " << k.shown);
        const Project_Data d = Force_Project(k.ticked, k.direction);
        Open(d);
        Show_Page6();
        EXPECT_EQ(Cases(), k.listed);
        EXPECT_EQ(main.Cur_Case, k.shown);
        if (!k.listed.empty()) {
            EXPECT_EQ(c().Cmb_gm60().Text(), k.listed.front());
        }
        Leave_Page6();
    }
}

TEST_F(ForcePage, TheStepButtonsStopAtTheEndsAndTheStormCaseFollowsTheDirection) {
    Open(Force_Project({1, 1, 0, 0, 0, 0}));
    Show_Page6();
    auto step = [&](int i) { ASSERT_TRUE(sim.Click(c().Bt_gm61(i))); };
    step(1);  // "<" on the first entry
    EXPECT_EQ(c().Cmb_gm60().Text(), "常時");
    step(2);
    EXPECT_EQ(main.Cur_Case, 2);
    step(2);  // ">" on the last entry
    EXPECT_EQ(c().Cmb_gm60().Text(), "クレーン設置時");
    EXPECT_EQ(pages.state().Case_List_Pos, 1);
    step(0);
    EXPECT_EQ(main.Cur_Case, 0);
    step(3);
    EXPECT_EQ(main.Cur_Case, 2);

    // The direction option stores the shown case and lists the other
    // direction's cases (page 1 offers only its study direction's option).
    Enter_Cell(1, 1, "6");
    Enter_Cell(1, 2, "60");
    c().Op_gm6(1).SetValue(true);
    EXPECT_EQ(Ext().cases[2].x[1], 6);
    EXPECT_EQ(main.Cur_Case, 6);
    EXPECT_EQ(Cases(), (std::vector<std::string>{"常時", "クレーン設置時"}));
    c().Op_gm6(0).SetValue(true);

    // The storm condition is hidden on page 1 but lists its case when ticked.
    c().Chk_gm00(6).SetValue(1);
    ASSERT_TRUE(sim.Click(c().Op_gm6(0)));
    Make_LoadCase_List(pages);
    EXPECT_EQ(Cases().back(), "暴風時");
    Choose("暴風時");
    EXPECT_EQ(main.Cur_Case, 10);
    c().Op_gm6(1).SetEnabled(true);
    ASSERT_TRUE(sim.Click(c().Op_gm6(1)));
    Choose("暴風時");
    EXPECT_EQ(main.Cur_Case, 11);
}

TEST_F(ForcePage, TheCaseSwitchStoresTheShownCaseExceptRightAfterARead) {
    Open(Force_Project());
    Show_Page6();
    Enter_Cell(1, 1, "2");
    Enter_Cell(1, 2, "100");
    Choose("地震時");
    EXPECT_EQ(main.Cur_Case, 1);
    EXPECT_EQ(Row(1)[1], "");
    Enter_Cell(1, 1, "4");
    Enter_Cell(1, 2, "7");
    Choose("常時");
    EXPECT_EQ(Row(1), (std::vector<std::string>{"1", "2.000", "100.000", "", "", "", ""}));
    Choose("地震時");
    EXPECT_EQ(Row(1)[1], "4.000");
    EXPECT_EQ(Ext().row_count[0], 1);
    EXPECT_EQ(Ext().cases[0].V[1], 100);

    // A read while page 1 is shown: the switch of page 6's list rebuild
    // leaves the case just read alone, the next switch stores.
    Project_Data d = Force_Project();
    d.external.row_count[1] = 1;
    d.external.cases[1].x[1] = 9;
    d.external.cases[1].V[1] = 90;
    Leave_Page6();
    session.Changed_Flg = {0, 0};
    Open(d, "other.vek");
    ASSERT_EQ(session.Case_Loaded_Flg, -1);
    Show_Page6();  // the grid still showed 地震時 of the project before
    EXPECT_EQ(Ext().cases[1].x[1], 9);
    EXPECT_EQ(session.Case_Loaded_Flg, 0);
    EXPECT_EQ(main.Cur_Case, 0);
    Enter_Cell(1, 1, "3");
    Enter_Cell(1, 2, "30");
    Choose("地震時");
    EXPECT_EQ(Ext().cases[0].x[1], 3);
    EXPECT_EQ(Row(1)[1], "9.000");
}

TEST_F(ForcePage, ADirectionSwitchAfterReadingAProjectWithNothingTickedKeepsTheCasesRead) {
    Project_Data loaded = Force_Project();
    loaded.external.row_count[0] = 1;
    loaded.external.cases[0].x[1] = 5;
    loaded.external.cases[0].V[1] = 50;
    Open(loaded);
    Show_Page6();
    EXPECT_EQ(Row(1)[1], "5.000");
    Leave_Page6();

    // Studied 法線平行方向 with nothing ticked: the load sets the direction
    // while no case switch has run since the read.
    Project_Data empty = Force_Project({0, 0, 0, 0, 0, 0}, 1);
    empty.external.row_count[0] = 2;
    empty.external.cases[0].x = {0, 1, 2};
    empty.external.cases[0].V = {0, 10, 20};
    Open(empty, "empty.vek");
    const External_Forces read = Ext();
    Show_Page6();
    EXPECT_TRUE(c().Op_gm6(1).Value());
    EXPECT_TRUE(Cases().empty());
    EXPECT_TRUE(Ext() == read);
    EXPECT_EQ(Row(2)[1], "2.000");
}

// --- The force grid and its editors -------------------------------------------

TEST_F(ForcePage, EnterMovesDownAddsRowsAndPacksEmptiedRows) {
    Open(Force_Project());
    Show_Page6();
    FlexGrid& g = c().GridofGPow();
    // Case 0, with Enter alone: the positions down x, Enter on the empty row
    // below them to the top of V, the loads down V, Enter below them back
    // to the first cell. The position in row 8, the grid's last, adds row 9
    // and room for the scroll bar.
    ASSERT_TRUE(sim.ClickCell(g, 1, 1));
    Keys("1\n2\n3\n4\n5\n6\n7\n8\n");
    EXPECT_EQ(g.Rows(), 10);
    EXPECT_EQ(g.Width(), 100 + 240 + 5 * 850 + 960 + 240);
    EXPECT_EQ(g.CellBackColorAt(9, 3), g.BackColorFixed());
    EXPECT_EQ(g.Row(), 9);
    EXPECT_EQ(g.Col(), 1);
    Keys("\n");
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 2);
    Keys("10\n20\n30\n40\n50\n60\n70\n80\n");
    EXPECT_EQ(g.Row(), 9);
    EXPECT_EQ(g.Col(), 2);
    Keys("\n");
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(Row(8), (std::vector<std::string>{"8", "8.000", "80.000", "", "", "", ""}));
    EXPECT_TRUE(sim.messageBoxes.Texts().empty());

    // Row 4 emptied (x empty, V 0): the rows below move up, and Enter stays
    // on row 4, now the load that was row 5.
    Enter_Cell(4, 2, "0");
    Enter_Cell(4, 1, "");
    EXPECT_EQ(Row(4), (std::vector<std::string>{"4", "5.000", "50.000", "", "", "", ""}));
    EXPECT_EQ(Row(8)[1], "");
    EXPECT_EQ(g.Row(), 4);

    // A V in a row without a position is refused; so is a text that is no
    // number. Each refusal drops the entry: the cell keeps what it showed.
    Expect_Message("作用位置 x のない行には鉛直荷重を入力できません。\r先に作用位置 x を入力して下さい");
    Enter_Cell(8, 2, "5");
    EXPECT_EQ(g.TextMatrix(8, 2), "");
    EXPECT_FALSE(c().Txt_gm600().Visible());
    Expect_Message("鉛直荷重（V）は -50000～50000 kN の範囲で入力して下さい");
    Enter_Cell(7, 2, "x");
    EXPECT_FALSE(c().Txt_gm600().Visible());
    EXPECT_EQ(g.TextMatrix(7, 2), "80.000");
    EXPECT_EQ(sim.messageBoxes.Texts().size(), 2u);

    // Case 2: below the loads, Enter goes on to the crane column, and down
    // the cells a crane row does not take (────) as well.
    Choose("クレーン設置時");
    ASSERT_TRUE(sim.ClickCell(g, 1, 1));
    Keys("1\n\n10\n\n");
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 3);
    Choose_Cell(1, 3, "────");
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 3);
    ASSERT_TRUE(sim.ClickCell(g, 1, 5));
    Keys("\n");
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 5);
    EXPECT_FALSE(c().Txt_gm600().Visible());
}

TEST_F(ForcePage, ThePositionChecksRefuseOnEnterAndOnLeaving) {
    Open(Force_Project());
    Show_Page6();
    FlexGrid& g = c().GridofGPow();
    TextBox& editor = c().Txt_gm600();
    Enter_Cell(1, 1, "20");  // the block width itself
    EXPECT_EQ(g.TextMatrix(1, 1), "20.000");
    // A refusal drops the entry: the editor closes, the cell as it was.
    // Outside the block on either side: the message names the block's range.
    for (const char* outside : {"20.001", "-1"}) {
        Expect_Message("作用位置（x）は 0～20 m（ブロック幅）の範囲で入力して下さい");
        Enter_Cell(2, 1, outside);
        EXPECT_FALSE(editor.Visible());
        EXPECT_EQ(g.TextMatrix(2, 1), "");
    }

    // The same position as row 1: refused on Enter and on leaving alike (a
    // file with two loads at one position does not open).
    Expect_Message("荷重作用位置は重複させないで下さい");
    Enter_Cell(2, 1, "20");
    EXPECT_EQ(g.TextMatrix(2, 1), "");
    Expect_Message("荷重作用位置は重複させないで下さい");
    ASSERT_TRUE(sim.ClickCell(g, 2, 1));
    ASSERT_TRUE(sim.Type(g, "20"));
    ASSERT_TRUE(sim.ClickCell(g, 5, 2));
    EXPECT_FALSE(editor.Visible());
    EXPECT_EQ(g.TextMatrix(2, 1), "");
    EXPECT_EQ(sim.messageBoxes.Texts().size(), 4u);
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());

    // 法線平行方向 compares with the block length.
    Leave_Page6();
    session.Changed_Flg = {0, 0};
    Open(Force_Project({1, 1, 1, 1, 1, 1}, 1), "parallel.vek");
    Show_Page6();
    ASSERT_EQ(main.Cur_Case, 6);
    Enter_Cell(1, 1, "30");
    EXPECT_EQ(g.TextMatrix(1, 1), "30.000");
    Expect_Message("作用位置（x）は 0～30 m（ブロック長）の範囲で入力して下さい");
    Enter_Cell(2, 1, "30.5");
}

TEST_F(ForcePage, KeysOpenTheEditorsOnlyOnEditableCells) {
    Open(Force_Project());
    Show_Page6();
    FlexGrid& g = c().GridofGPow();
    TextBox& editor = c().Txt_gm600();
    Enter_Cell(1, 1, "1.5");
    // Any key opens the editor with itself; Enter opens none, it moves down.
    ASSERT_TRUE(sim.ClickCell(g, 1, 1));
    ASSERT_TRUE(sim.Key(g, 'a'));
    EXPECT_TRUE(editor.Visible());
    EXPECT_EQ(editor.Text(), "a");
    ASSERT_TRUE(sim.Key(forms::vbKeyBack));
    ASSERT_TRUE(sim.Type(editor, "2"));
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    ASSERT_TRUE(sim.ClickCell(g, 1, 1));
    ASSERT_TRUE(sim.Key(g, forms::vbKeyReturn));
    EXPECT_FALSE(editor.Visible());
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.TextMatrix(1, 1), "2.000");
    ASSERT_TRUE(sim.ClickCell(g, 2, 2));
    // The crane columns of case 0 carry the fixed colour: nothing opens,
    // and a double-click or a key says why.
    sim.AnswerNextMessageBox(forms::vbOK, "クレーン設置時＋地震時のケースで入力します");
    ASSERT_TRUE(sim.DblClickCell(g, 1, 3));
    sim.AnswerNextMessageBox(forms::vbOK, "クレーン設置時＋地震時のケースで入力します");
    ASSERT_TRUE(sim.Key(g, '5'));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_FALSE(editor.Visible());
    EXPECT_FALSE(c().Cmb_gm600().Visible());
    EXPECT_EQ(g.TextMatrix(1, 3), "");
    // The greyed titles cover their cells as tall as the title row: a lower
    // box's margins cut the titles' lower half.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(c().Txt_gm6D(i).Visible());
        EXPECT_EQ(c().Txt_gm6D(i).Height(), g.RowHeight(0)) << i;
    }
}

TEST_F(ForcePage, CraneCellsCascadeAndEachRowKeepsItsOwnHAndM) {
    Project_Data d = Force_Project();
    auto& lc = d.external.cases[2];
    d.external.row_count[2] = 3;
    lc.x = {0, 1, 2, 3};
    lc.V = {0, 10, 20, 30};
    lc.crane_flag = {0, 1, 1, 0};
    lc.crane_state = {0, 1, 1, 0};
    lc.H = {0, 11, 22, 0};
    lc.M = {0, 1.5, 2.5, 0};
    Open(d);
    Show_Page6();
    Choose("クレーン設置時");
    EXPECT_EQ(Row(1), (std::vector<std::string>{"1", "1.000", "10.000", "クレーン", "作業時", "11.000", "1.500"}));
    EXPECT_EQ(Row(3), (std::vector<std::string>{"3", "3.000", "30.000", "────", "────", "────", "────"}));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(c().Txt_gm6D(i).Visible());

    // No crane by Enter, and by leaving the list: state, H and M follow.
    Choose_Cell(2, 3, "────");
    EXPECT_EQ(Row(2), (std::vector<std::string>{"2", "2.000", "20.000", "────", "────", "────", "────"}));
    EXPECT_EQ(c().GridofGPow().Row(), 3);
    EXPECT_EQ(c().GridofGPow().Col(), 3);
    ASSERT_TRUE(sim.DblClickCell(c().GridofGPow(), 1, 3));
    c().Cmb_gm600().SetText("────");
    ASSERT_TRUE(sim.ClickCell(c().GridofGPow(), 5, 1));
    EXPECT_FALSE(c().Cmb_gm600().Visible());
    EXPECT_EQ(Row(1)[6], "────");

    // Row 1 packed away: row 2 moves up with its H and M, which come back
    // when it works again.
    Enter_Cell(1, 2, "0");
    Enter_Cell(1, 1, "");
    EXPECT_EQ(Row(1)[1], "2.000");
    Choose_Cell(1, 3, "クレーン");
    EXPECT_EQ(Row(1)[4], "作業時");
    EXPECT_EQ(Row(1)[5], "22.000");
    Choose_Cell(1, 4, "休止時");
    EXPECT_EQ(Row(1)[5], "────");
    Choose_Cell(1, 4, "作業時");
    EXPECT_EQ(Row(1)[6], "2.500");
    // A new row shows no crane once it has its position; set to a working
    // crane it shows H and M of 0, what it stores until they are entered.
    Enter_Cell(3, 1, "4");
    EXPECT_EQ(Row(3)[3], "────");
    Enter_Cell(3, 2, "40");
    Choose_Cell(3, 3, "クレーン");
    EXPECT_EQ(Row(3)[4], "休止時");
    Choose_Cell(3, 4, "作業時");
    EXPECT_EQ(Row(3)[5], "0.000");
    EXPECT_EQ(Row(3)[6], "0.000");
    Enter_Cell(3, 5, "7");
    Enter_Cell(3, 6, "8");
    Choose("常時");
    const auto& stored = Ext().cases[2];
    EXPECT_EQ(Ext().row_count[2], 3);
    EXPECT_EQ(stored.H[1], 22);
    EXPECT_EQ(stored.crane_flag[2], 0);
    EXPECT_EQ(stored.H[3], 7);
    EXPECT_EQ(stored.M[3], 8);
    EXPECT_EQ(stored.crane_state[3], 1);
}

// A row is stored only with its position: the position of a row with a
// load is not emptied (the row would be dropped at the store); emptying its
// V first and then its position takes the row out.
TEST_F(ForcePage, APositionUnderALoadIsKeptAndARowGoesOnlyWithItsLoad) {
    Open(Force_Project());
    Show_Page6();
    for (int r = 1; r <= 3; ++r) {
        Enter_Cell(r, 1, std::to_string(r));
        Enter_Cell(r, 2, "5");
    }
    Expect_Message("鉛直荷重のある行の作用位置 x は消せません。\r行を消すときは先に鉛直荷重 V を消して下さい");
    Enter_Cell(2, 1, "");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_FALSE(c().Txt_gm600().Visible());
    EXPECT_EQ(Row(2), (std::vector<std::string>{"2", "2.000", "5.000", "", "", "", ""}));
    Choose("地震時");
    Choose("常時");
    EXPECT_EQ(Ext().row_count[0], 3);
    Enter_Cell(2, 2, "");
    Enter_Cell(2, 1, "");
    Choose("地震時");
    EXPECT_EQ(Ext().row_count[0], 2);
    EXPECT_EQ(Ext().cases[0].x[1], 1);
    EXPECT_EQ(Ext().cases[0].x[2], 3);
}

// --- Showing and storing a case --------------------------------------------------

TEST_F(ForcePage, EachCaseEnablesItsOwnInputs) {
    Project_Data d = Force_Project();
    d.external.uplift_formula = 2;
    // Set wherever it belongs: a file that sets it elsewhere opens listed
    // (UpliftPage.ASwitchWhereUpliftHasNoPlace...).
    for (int k = 0; k < Load_Case_Count; ++k) d.external.uplift_switch[k] = exchange::IsUpliftLoadCase(k) ? 1.0 : 0.0;
    Open(d);
    Show_Page6();
    auto& m = main;
    for (int k = 0; k < Load_Case_Count; ++k) {
        SCOPED_TRACE(k);
        m.Cur_Case = static_cast<std::int16_t>(k);
        Set_GPow_Data(pages);
        const bool uplift = k == 0 || k == 2 || k == 6 || k == 8;
        const bool seismic = k == 1 || k == 3 || k == 7 || k == 9;
        const bool crane = k == 2 || k == 3 || k >= 8;
        EXPECT_EQ(m.Frm_gm6(6).Enabled(), uplift);
        EXPECT_EQ(c().Op_gm6(5).Value(), uplift);
        EXPECT_EQ(m.Frm_gm6(8).Enabled(), uplift);
        EXPECT_EQ(c().Bt_PYat().Enabled(), uplift);
        EXPECT_EQ(c().Chk_gm60().Enabled(), seismic);
        EXPECT_EQ(m.Txt_gm5(7).Enabled(), seismic);
        EXPECT_EQ(m.Frm_gm6(13).Visible(), k == 4);
        EXPECT_EQ(m.Frm_gm6(11).Visible(), k == 5);
        EXPECT_EQ(c().GridofGPow().CellBackColorAt(1, 5) == forms::kWhite, crane);
        EXPECT_EQ(c().Txt_gm6D(0).Visible(), !crane);
        // The crane columns' titles: the grid's own in the crane cases, else
        // only the covers' (the grid's would peek out above them).
        EXPECT_EQ(c().GridofGPow().TextMatrix(0, 6), crane ? "M (kN･m)" : "");
        EXPECT_EQ(c().Txt_gm6D(3).Text(), "M (kN･m)");
    }
    // "しない" in case 0: the formula and Bt_PYat go off.
    m.Cur_Case = 0;
    Set_GPow_Data(pages);
    ASSERT_TRUE(sim.Click(c().Op_gm6(4)));
    EXPECT_FALSE(m.Frm_gm6(8).Enabled());
    EXPECT_FALSE(c().Bt_PYat().Enabled());
    ASSERT_TRUE(sim.Click(c().Op_gm6(5)));
    ASSERT_TRUE(sim.Click(c().Op_gm61(0)));
    EXPECT_TRUE(m.Txt_gm5(4).Enabled());
    EXPECT_FALSE(c().Bt_PYat().Enabled());
}

TEST_F(ForcePage, EveryCaseOfBothExamplesShowsAndStoresAsItWas) {
    for (const char* name : {"rc_pier.vek", "pc_pier.vek"}) {
        SCOPED_TRACE(name);
        Open_Example(name);
        Show_Page6();
        for (int k = 0; k < Load_Case_Count; ++k) {
            const External_Forces before = Ext();
            main.Cur_Case = static_cast<std::int16_t>(k);
            Set_GPow_Data(pages);
            Get_GPow_Data(pages);
            // Only an uplift case shows its uplift switch.
            External_Forces expected = before;
            if (!exchange::IsUpliftLoadCase(k)) expected.uplift_switch[k] = 0;
            EXPECT_TRUE(Ext() == expected) << "case " << k;
        }
        Leave_Page6();
    }
}

// --- The binding ---------------------------------------------------------------------

TEST_F(ForcePage, AnExampleVisitedUnchangedRaisesNoFlagAndSavesAsItWas) {
    for (const char* name : {"rc_pier.vek", "pc_pier.vek"}) {
        SCOPED_TRACE(name);
        const fs::path file = Open_Example(name);
        session.Changed_Flg = {0, 0};
        Show_Page6();
        for (std::size_t i = 0; i < Cases().size(); ++i) Choose(Cases()[i]);
        Leave_Page6();
        EXPECT_EQ(session.Changed_Flg, (std::array<std::int16_t, 2>{0, 0}));
        main.Menu_FileSave_Click();
        EXPECT_TRUE(Bytes(file) == Bytes(fs::path(VEK_PROGRAM_DIR) / "examples" / name));
    }
}

// The 法線直角方向 loads of rc_pier.vek set back to the template's and
// entered again through the page (the copy where the cases repeat loads):
// the saved file is the example's, byte for byte.
TEST_F(ForcePage, TheExamplesLoadsEnteredThroughThePageSaveAsTheExample) {
    const fs::path file = Open_Example("rc_pier.vek");
    auto& e = Ext();
    for (int k = 0; k <= 5; ++k) {
        e.row_count[k] = 0;
        e.surcharge[k] = 0;
    }
    e.wave_height = 0;
    e.traction_force = e.berthing_force = 0;
    e.calc_method = {0, 0};
    e.block_force = {0, 0};
    e.eccentricity = {0, 0};
    Show_Page6();
    Enter_Rc_Loads_Across({sim, main, pages});
    ASSERT_FALSE(HasFatalFailure());
    Leave_Page6();
    main.Menu_FileSave_Click();
    EXPECT_TRUE(Bytes(file) == Bytes(fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek"));
}

TEST_F(ForcePage, TheLoadShowsTheStoredDirectionAndTheCompareFindsEveryChange) {
    Project_Data d = Force_Project();
    d.load_direction = -1;
    d.external.row_count[9] = 1;
    d.external.cases[9].x[1] = 2;
    d.external.cases[9].V[1] = 3;
    Open(d);
    Show_Page6();
    EXPECT_TRUE(c().Op_gm6(1).Value());
    EXPECT_TRUE(c().Pic_bm6(1).Visible());
    EXPECT_FALSE(c().Pic_bm6(0).Visible());
    EXPECT_EQ(main.Cur_Case, 6);
    int uplift = -1;
    struct Edit {
        const char* what;
        std::function<void()> change;
    };
    const Edit edits[] = {
        {"a row of case 9", [&] {
             Choose("クレーン設置時＋地震時");
             Enter_Cell(1, 2, "4");
         }},
        {"a row more", [&] { Enter_Cell(2, 1, "5"); }},
        {"the storm case", [&] {
             Ext().surcharge[11] = 1;
         }},
        {"the traction approach", [&] { Ext().treatment[0] = static_cast<std::int16_t>(1 - Ext().treatment[0]); }},
        {"the uplift approach", [&] {
             Choose("常時");
             ASSERT_TRUE(sim.Click(c().Op_gm6(5)));
             uplift = c().Op_gm60(1).Value() ? 0 : 1;
             ASSERT_TRUE(sim.Click(c().Op_gm60(uplift)));
         }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        session.Take_Data_Snapshot();
        session.Changed_Flg = {0, 0};
        e.change();
        pages.Commit_Tab(main);
        EXPECT_EQ(session.Changed_Flg, (std::array<std::int16_t, 2>{-1, -1}));
    }
    pages.Commit_Tab(main);
    // -1 shows as 法線平行方向 and compares equal to it: the store keeps it.
    EXPECT_EQ(session.data.load_direction, -1);
    EXPECT_EQ(Ext().cases[9].V[1], 4);
    EXPECT_EQ(Ext().row_count[9], 2);
    EXPECT_EQ(Ext().uplift_treatment, uplift);
}

TEST_F(ForcePage, TheCopyTakesTheRowsTheStoreKeepsAndCraneDataOnlyBetweenCraneCases) {
    Project_Data d = Force_Project();
    d.external.row_count[2] = 2;
    auto& c2 = d.external.cases[2];
    c2.x = {0, 8, 9};
    c2.V = {0, 80, 90};
    c2.crane_flag = {0, 1, 1};
    c2.crane_state = {0, 1, 1};
    c2.H = {0, 5, 6};
    c2.M = {0, 7, 8};
    d.external.row_count[6] = 1;
    d.external.cases[6].x[1] = 4;
    Open(d);
    Show_Page6();
    Enter_Cell(1, 1, "1");
    Enter_Cell(1, 2, "10");
    Enter_Cell(2, 1, "2");
    Enter_Cell(2, 2, "20");
    Enter_Cell(3, 1, "3");
    Enter_Cell(3, 2, "30");
    Enter_Cell(3, 2, "");  // the load and then its position emptied: the row goes
    Enter_Cell(3, 1, "");
    c().main.Txt_gm5(2).SetText("3.5");

    sim.AnswerNextMessageBox(forms::vbNo, "よろしいですか？");
    ASSERT_TRUE(sim.Click(c().Bt_gm6()));
    EXPECT_EQ(Ext().row_count[2], 2);
    EXPECT_EQ(Ext().cases[2].x[1], 8);

    sim.AnswerNextMessageBox(forms::vbYes, "全部の外力データを現在表示している外力データでコピーします");
    ASSERT_TRUE(sim.Click(c().Bt_gm6()));
    for (int k : {0, 1, 2, 3, 4, 5, 10}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Ext().row_count[k], 2);
        EXPECT_EQ(Ext().cases[k].V[2], 20);
        EXPECT_EQ(Ext().surcharge[k], 3.5);
        EXPECT_EQ(Ext().cases[k].crane_flag[1], 0);
        EXPECT_EQ(Ext().cases[k].H[1], 0);
    }
    EXPECT_EQ(Ext().row_count[6], 1);
    EXPECT_EQ(Ext().cases[6].x[1], 4);

    // From crane case 2 into crane case 3 the crane data follow.
    Choose("クレーン設置時");
    Choose_Cell(1, 3, "クレーン");
    Choose_Cell(1, 4, "作業時");
    Enter_Cell(1, 5, "6");
    sim.AnswerNextMessageBox(forms::vbYes);
    ASSERT_TRUE(sim.Click(c().Bt_gm6()));
    EXPECT_EQ(Ext().cases[3].crane_flag[1], 1);
    EXPECT_EQ(Ext().cases[3].crane_state[1], 1);
    EXPECT_EQ(Ext().cases[3].H[1], 6);
    EXPECT_EQ(Ext().cases[0].crane_flag[1], 0);
}

// --- frmPYat -------------------------------------------------------------------------------

TEST_F(ForcePage, TheUpliftDialogShowsEverySpanAndStoresOnlyOnOk) {
    Project_Data d = Force_Project();
    Open(d);
    Show_Page6();
    auto& ext = Ext();
    // "任意指定" counts the spans of the committed pile positions.
    Project_Data counted = session.data;
    Set_Uplift_Spans(counted);
    ext.Span_Cnt = {0, 0};
    ASSERT_TRUE(sim.Click(c().Op_gm6(5)));
    ASSERT_TRUE(sim.Click(c().Op_gm61(0)));
    ASSERT_TRUE(sim.Click(c().Op_gm61(2)));
    EXPECT_EQ(ext.Span_Cnt, counted.external.Span_Cnt);
    EXPECT_TRUE(c().Bt_PYat().Enabled());
    const int d1 = c().main.Op_gm0(11).Value() ? 0 : 1;
    ext.Span_Cnt[d1] = 10;
    ext.Uplift_K[d1] = {0, 0, 1.5, 2, 1, 1, 1, 1, 1, 1, 1};
    sim.OnNextModal([&](forms::Form& f) {
        auto& dialog = dynamic_cast<frmPYat&>(f);
        auto& g = dialog.GridofPYat();
        EXPECT_EQ(dialog.Lbl_k(0).Caption(), d1 == 0 ? "法線平行方向" : "法線直角方向");
        EXPECT_EQ(g.CellText(1, 0), " スパン 1");
        EXPECT_EQ(g.CellText(10, 0), " スパン10");
        EXPECT_EQ(g.CellText(1, 1), "1.0");
        EXPECT_EQ(g.CellText(3, 1), "2.0");
        sim.AnswerNextMessageBox(forms::vbOK, "揚圧力係数（k）は 0 を超え 1000 以下の範囲で入力して下さい");
        EXPECT_FALSE(sim.EditCell(g, 2, 1, "abc"));
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
        EXPECT_EQ(g.CellText(2, 1), "1.5");
        ASSERT_TRUE(sim.Click(dialog.CB_Cancel()));
    });
    session.Changed_Flg = {0, 0};
    Show_PYat(pages);
    EXPECT_EQ(ext.Uplift_K[d1][1], 1.0);
    EXPECT_EQ(ext.Uplift_K[d1][2], 1.5);
    EXPECT_EQ(session.Changed_Flg, (std::array<std::int16_t, 2>{0, 0}));

    ext.Span_Cnt[d1] = 22;
    ext.Uplift_K[d1].assign(23, 1.0);
    sim.OnNextModal([&](forms::Form& f) {
        auto& dialog = dynamic_cast<frmPYat&>(f);
        auto& g = dialog.GridofPYat();
        EXPECT_EQ(g.Rows(), 23);
        EXPECT_EQ(g.Height(), 100 + 21 * g.RowHeight(0) + 240);
        ASSERT_TRUE(sim.EditCell(g, 22, 1, "2.25"));
        ASSERT_TRUE(sim.EditCell(g, 1, 1, ""));
        ASSERT_TRUE(sim.Click(dialog.CB_Exit()));
    });
    ASSERT_TRUE(sim.Click(c().Bt_PYat()));
    EXPECT_EQ(ext.Uplift_K[d1][22], common::Val(common::FormatPattern(2.25, "#0.0")));
    EXPECT_EQ(ext.Uplift_K[d1][1], 0);
    EXPECT_EQ(session.Changed_Flg, (std::array<std::int16_t, 2>{-1, -1}));

    // The other study direction: the dialog edits its coefficients.
    Leave_Page6();
    const int d2 = 1 - d1;
    ASSERT_TRUE(sim.Click(c().main.Op_gm0(d2 == 0 ? 11 : 12)));
    ext.Span_Cnt[d2] = 1;
    ext.Uplift_K[d2] = {0, 1.2};
    sim.OnNextModal([&](forms::Form& f) {
        auto& dialog = dynamic_cast<frmPYat&>(f);
        EXPECT_EQ(dialog.Lbl_k(0).Caption(), d2 == 0 ? "法線平行方向" : "法線直角方向");
        ASSERT_TRUE(sim.EditCell(dialog.GridofPYat(), 1, 1, "3"));
        ASSERT_TRUE(sim.Click(dialog.CB_Exit()));
    });
    Show_PYat(pages);
    EXPECT_EQ(ext.Uplift_K[d2][1], 3);
    EXPECT_EQ(ext.Uplift_K[d1][22], common::Val(common::FormatPattern(2.25, "#0.0")));
}

}  // namespace
}  // namespace harlune::pages::testing
