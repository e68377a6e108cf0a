// The spacing grids of page 1 and their floating editors: opening, the
// checks with their messages, the store into the positions and the plan.
#include "page1_fixture.hpp"
#include "pile_grid_editor.hpp"

namespace harlune::pages::testing {
namespace {

constexpr const char* kSame = "同じ位置に配置することはできません";

class PileGrid : public Page1Test {
protected:
    // RC block 30 x 20 with `along` and `across` lines, then the positions given.
    void Layout(int along, int across) {
        Block("30", "20");
        Type_Count(1, std::to_string(across));
        Type_Count(0, std::to_string(along));
    }
    void Set_Positions(int d, const std::vector<double>& lines) {
        auto& pos = session.data.geometry.pile_positions[d];
        for (std::size_t k = 0; k < lines.size(); ++k) pos[k + 1] = lines[k];
        for (int k = 1; k < Grid(d).Rows(); ++k)
            Grid(d).SetTextMatrix(k, 1, common::FormatPattern(pos[k] - pos[k - 1], "#0.000"));
    }
    forms::TextBox& Editor(int d) { return pages.controls().Txt_gm021(d); }
    // Double-clicks the spacing of `row`, types `text` over it and commits it
    // by Enter (or by clicking the help button); each message is answered.
    void Edit(int d, int row, const std::string& text, bool enter, std::vector<std::string> messages = {}) {
        for (const auto& m : messages) sim.AnswerNextMessageBox(forms::vbOK, m);
        sim.DblClickCell(Grid(d), row, 1);
        Replace(d, text);
        Commit(d, enter);
    }
    void Replace(int d, const std::string& text) {
        sim.Select(Editor(d), 0, Editor(d).Length());
        if (text.empty())
            sim.Key(Editor(d), 8);
        else
            sim.Type(Editor(d), text);
    }
    void Commit(int d, bool enter) {
        if (enter)
            sim.Enter(Editor(d));
        else
            sim.Focus(main.Bt_Help(1));
    }
    forms::Control* Focused() { return main.ActiveControl(); }
};

TEST_F(PileGrid, TypingADigitOpensTheEditorWithItAndEnterMovesTheLine) {
    Layout(4, 3);
    sim.ClickCell(Grid(0), 2, 1);
    EXPECT_EQ(St().Pile_Grid_Row[0], 2);
    sim.Key(Grid(0), '5');
    auto& e = Editor(0);
    EXPECT_TRUE(e.Visible() && e.Enabled());
    EXPECT_EQ(Focused(), &e);
    EXPECT_EQ(e.Text(), "5");
    EXPECT_EQ(e.SelStart(), 1);
    EXPECT_EQ(e.SelLength(), 0);
    // Placed over the spacing cell of row 2.
    EXPECT_EQ(e.Left(), Grid(0).Left() + Grid(0).CellLeft());
    EXPECT_EQ(e.Top(), Grid(0).Top() + Grid(0).CellTop());
    sim.Enter(e);
    EXPECT_NEAR(Pos(0)[2], 5.5, 1e-9);
    EXPECT_EQ(Cells(0, 1), (std::vector<std::string>{"0.500", "5.000", "14.333", "9.667"}));
    EXPECT_EQ(St().Pile_Grid_Row[0], 3);
    EXPECT_EQ(Grid(0).Row(), 3);
    EXPECT_EQ(Focused(), &Grid(0));
    EXPECT_FALSE(e.Visible() || e.Enabled());
    EXPECT_EQ(St().Enter_Flg, 0);
}

// A spacing moves its line alone: the next spacing takes up the change, and
// the status bar names it, by Enter or by leaving the editor alike.
TEST_F(PileGrid, ASpacingThatChangesTheNextOneSaysSoInTheStatusBar) {
    Layout(4, 3);
    auto& bar = main.StatusBar1();
    // 3 lines across 20 m: 0.5, 9.5, 9.5; 9.9 in row 2 leaves 9.1 to row 3.
    Edit(1, 2, "9.9", true);
    EXPECT_EQ(Cells(1, 1), (std::vector<std::string>{"0.500", "9.900", "9.100"}));
    EXPECT_EQ(bar.PanelText(1), "3列目の列間隔が 9.500 m から 9.100 m に変わりました（3列目から先の杭列の位置は変わりません）");
    Edit(0, 1, "1", false);
    EXPECT_EQ(Cells(0, 1), (std::vector<std::string>{"1.000", "9.167", "9.666", "9.667"}));
    EXPECT_EQ(bar.PanelText(1), "2列目の列間隔が 9.667 m から 9.167 m に変わりました（2列目から先の杭列の位置は変わりません）");
    // The last line has no next spacing; the same value changes nothing: no note.
    bar.SetPanelText(1, "");
    Edit(0, 4, "9.5", true);
    Edit(0, 2, "9.167", true);
    EXPECT_EQ(bar.PanelText(1), "");
    // A new layout takes the note with the spacings it was about.
    Edit(1, 2, "9.8", true);
    EXPECT_NE(bar.PanelText(1), "");
    sim.AnswerNextMessageBox(forms::vbYes, "入力した杭の列間隔は均等な配置に置き換わります。");
    Type_Count(1, "4");
    EXPECT_EQ(bar.PanelText(1), "");
}

TEST_F(PileGrid, ADoubleClickSelectsTheSpacingAndEnterOnTheLastRowGoesBackToTheFirst) {
    Layout(4, 3);
    sim.DblClickCell(Grid(0), 4, 1);
    EXPECT_EQ(Editor(0).Text(), "9.667");
    EXPECT_EQ(Editor(0).SelStart(), 0);
    EXPECT_EQ(Editor(0).SelLength(), 5);
    sim.Enter(Editor(0));
    EXPECT_EQ(Grid(0).Row(), 1);
    EXPECT_EQ(St().Pile_Grid_Row[0], 1);
    EXPECT_NEAR(Pos(0)[4], 29.5, 1e-9);
}

TEST_F(PileGrid, AValueMustKeepTheLineBetweenItsNeighbours) {
    Layout(3, 3);
    // Across, neighbours at 2.5 and 8.0: the spacing of line 2 may be 0 to 5.5.
    Set_Positions(1, {2.5, 5.0, 8.0});
    const std::string range = "法線直角方向の2列目の列間隔は 0～5.5 m の範囲で入力して下さい";
    struct Case {
        const char* typed;
        bool enter;
        std::vector<std::string> messages;
        double position;  // of line 2 afterwards
    };
    // A refusal drops the entry: the editor closes, the line stays.
    const Case cases[] = {
        {"5.6", true, {range}, 5.0},  {"-1", true, {range}, 5.0},   {"5.6", false, {range}, 5.0},
        {"", true, {range}, 5.0},     {"x", false, {range}, 5.0},   {"1e3", true, {range}, 5.0},
        {"5.4", true, {}, 7.9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.enter ? " Enter" : " leaving"));
        Set_Positions(1, {2.5, 5.0, 8.0});
        St().Shared_Pos_Flg = {0, 0};
        Edit(1, 2, c.typed, c.enter, c.messages);
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
        EXPECT_NEAR(Pos(1)[2], c.position, 1e-9);
        EXPECT_FALSE(Editor(1).Visible());
        if (c.enter) {
            EXPECT_EQ(Focused(), &Grid(1));
        }
        if (!c.messages.empty()) {
            EXPECT_EQ(Grid(1).TextMatrix(2, 1), "2.500");
        }
    }
    Set_Positions(0, {0.5, 10.0, 20.0});
    Edit(0, 2, "25", true, {"法線平行方向の2列目の列間隔は 0 m を超え 19.5 m 未満の範囲で入力して下さい"});
    EXPECT_FALSE(Editor(0).Visible());
    EXPECT_EQ(Grid(0).TextMatrix(2, 1), "9.500");
    EXPECT_NEAR(Pos(0)[2], 10.0, 1e-9);
}

TEST_F(PileGrid, GridZeroRefusesALineOnItsNeighbourAndKeepsTheSpacing) {
    Layout(4, 3);
    Set_Positions(0, {0.5, 10.0, 20.0, 29.0});
    St().Shared_Pos_Flg = {1, 0};
    // Line 2 onto line 1 (spacing 0), then onto line 3: the range the
    // spacing takes leaves out both places, and says so.
    for (const char* typed : {"0", "19.5"}) {
        SCOPED_TRACE(typed);
        Edit(0, 2, typed, true, {"法線平行方向の2列目の列間隔は 0 m を超え 19.5 m 未満の範囲で入力して下さい"});
        EXPECT_FALSE(Editor(0).Visible());
        EXPECT_EQ(Grid(0).TextMatrix(2, 1), "9.500");
        EXPECT_NEAR(Pos(0)[2], 10.0, 1e-9);
        EXPECT_EQ(St().Shared_Pos_Flg[0], 0);
    }
    // A raised flag refuses only a value that lands on a neighbour.
    St().Shared_Pos_Flg = {1, 0};
    Edit(0, 2, "4", true);
    EXPECT_NEAR(Pos(0)[2], 4.5, 1e-9);
    // The first line may stand on the near edge, the last on the far edge.
    Edit(0, 1, "0", true);
    EXPECT_NEAR(Pos(0)[1], 0.0, 1e-9);
    Edit(0, 4, "10", true);
    EXPECT_NEAR(Pos(0)[4], 30.0, 1e-9);
}

TEST_F(PileGrid, GridOneMayGainSharedPositionsWhileGridZeroHasNone) {
    Layout(3, 3);
    struct Case {
        std::array<std::int16_t, 2> flags;
        const char* typed;  // spacing of line 2 (line 1 at 2.5, line 3 at 8.0)
        bool refused;
        std::array<std::int16_t, 2> after;
    };
    const Case cases[] = {
        {{0, 0}, "0", false, {0, 1}}, {{0, 0}, "1", false, {0, 0}}, {{0, 1}, "0", false, {0, 1}},
        {{1, 0}, "0", true, {1, 0}},  {{1, 0}, "1", false, {1, 0}}, {{1, 1}, "0", false, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.flags[0]) + std::to_string(c.flags[1]) + " " + c.typed);
        Set_Positions(1, {2.5, 5.0, 8.0});
        // The store re-derives no flag; the lists are rebuilt from the positions.
        St().Shared_Pos_Flg = c.flags;
        Edit(1, 2, c.typed, false, c.refused ? std::vector<std::string>{kSame} : std::vector<std::string>{});
        EXPECT_NEAR(Pos(1)[2], c.refused ? 5.0 : 2.5 + std::stod(c.typed), 1e-9);
        EXPECT_EQ(St().Shared_Pos_Flg, c.after);
        EXPECT_FALSE(Editor(1).Visible());
        EXPECT_NE(Focused(), &Editor(1));
    }
}

// A minus sign or a letter typed on the grid opens the editor with it: what
// was typed is what the check refuses, never a part of it.
TEST_F(PileGrid, EveryKeyTypedOnTheGridIsPartOfTheEntry) {
    Layout(3, 3);
    const std::string range = "法線平行方向の2列目の列間隔は 0 m を超え 19.5 m 未満の範囲で入力して下さい";
    for (const char* typed : {"-3", "abc", "+x"}) {
        SCOPED_TRACE(typed);
        Set_Positions(0, {0.5, 10.0, 20.0});
        ASSERT_TRUE(sim.ClickCell(Grid(0), 2, 1));
        ASSERT_TRUE(sim.Type(Grid(0), typed));
        EXPECT_EQ(Editor(0).Text(), typed);
        sim.AnswerNextMessageBox(forms::vbOK, range);
        ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
        EXPECT_NEAR(Pos(0)[2], 10.0, 1e-9);
        EXPECT_EQ(Grid(0).TextMatrix(2, 1), "9.500");
    }
}

TEST_F(PileGrid, NoEditorOpensWithoutACountOrOnATitleRowAlone) {
    Layout(2, 3);
    Box(1).SetText("");
    sim.DblClickCell(Grid(1), 1, 1);
    EXPECT_FALSE(Editor(1).Visible());
    // A grid cut back to its title row (as a file command leaves it).
    Grid(0).SetRows(1);
    sim.Focus(Grid(0));
    sim.Key(Grid(0), '5');
    EXPECT_FALSE(Editor(0).Visible());
}

TEST_F(PileGrid, AnEnterCommitAndALeaveCommitRunInTheirOrder) {
    Layout(3, 3);
    figures.plan = {100, 500, 300};
    figures.calls.clear();
    sim.DblClickCell(Grid(1), 2, 1);
    // The label names line 2 below the last row of piles, centred on its column.
    auto& label = pages.controls().Lbl_gm01();
    EXPECT_EQ(label.Caption(), "2列目");
    const double s = label.FontSize(), w = 3 * 20 * s;
    EXPECT_DOUBLE_EQ(label.Left(), 500 + 100 * Pos(1)[2] - w / 2);
    EXPECT_DOUBLE_EQ(label.Top(), 300 + 100 * Pos(0)[3] + 20 * s + 100);
    EXPECT_TRUE(label.Visible());
    EXPECT_EQ(label.ForeColor(), forms::Rgb(0, 255, 255));
    Replace(1, "8");
    figures.calls.clear();
    sim.Enter(Editor(1));
    // Store, next row highlighted, then the leave's tail: lists, plan.
    EXPECT_EQ(figures.calls, (std::vector<std::string>{"Draw_Plan_Spacing(0, 3)", "Mark_Pile_Line(1, 3)",
                                                       "Draw_Pile_Plan()", "Redraw_Pile_Line(1)"}));
    EXPECT_EQ(label.Caption(), "3列目");
    EXPECT_TRUE(label.Visible());
    // Leaving: the grid takes the focus back and the label goes.
    sim.DblClickCell(Grid(0), 2, 1);
    EXPECT_EQ(label.Caption(), "2列目");
    EXPECT_DOUBLE_EQ(label.Left(), 500 + 100 * Pos(1)[1] - w - 50);
    EXPECT_DOUBLE_EQ(label.Top(), 300 + 100 * Pos(0)[2] + 10 * s);
    Replace(0, "9");
    figures.calls.clear();
    Commit(0, false);
    EXPECT_EQ(figures.calls, (std::vector<std::string>{"Draw_Pile_Plan()", "Redraw_Pile_Line(0)"}));
    EXPECT_FALSE(label.Visible());
    EXPECT_EQ(Focused(), &Grid(0));
    // The study positions follow the new place.
    EXPECT_EQ(pages.controls().Cmb_gm010(0).ListCount(), 3);
}

}  // namespace
}  // namespace harlune::pages::testing
