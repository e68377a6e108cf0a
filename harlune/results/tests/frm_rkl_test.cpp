// The check-result window headless through the forms runtime's simulator:
// grid, navigation, the four detail frames and the window's lifetime.
#include <memory>

#include <gtest/gtest.h>

#include "forms/testing.hpp"
#include "harlune/results/frm_rkl.hpp"
#include "kekka_file.hpp"

namespace harlune::results::testing {
namespace {

using namespace forms;

// A summary as the reader leaves it, with every check made and every code 0.
Result_Summary Summary_Of(int perRow, int lastRow = 0, int cases = 1, int conditions = 1, int method = 0) {
    // Derive_Summaries is not run on this summary, so a test that wants a mark in the grid writes
    // slot 0 of the check itself.
    Result_Summary s;
    s.Pile_Per_Row = static_cast<std::int16_t>(perRow);
    s.Last_Row = static_cast<std::int16_t>(lastRow);
    s.Design_Method = static_cast<std::int16_t>(method);
    s.Case_Page_Cnt = static_cast<std::int16_t>(cases);
    s.Cond_Page_Cnt = static_cast<std::int16_t>(conditions);
    // Page k is simply case k here. The reader would skip inactive cases, so page and case numbers
    // agree only in summaries built this way.
    for (int k = 1; k <= cases; ++k) s.Case_Page_Name.push_back(kCasePageNames[k]);
    for (int k = 1; k <= conditions; ++k) s.Cond_Page_Name.push_back(kConditionNames[k]);
    for (int k = 1; k <= 9; ++k) s.Case_Name[k] = kCaseNames[k];
    // The second limit follows the design method as in the reader: 4 cases and 3 conditions give
    // {4, 3} for method 1 and {4, 4} for method 0.
    s.Page_Limit = {static_cast<std::int16_t>(cases), static_cast<std::int16_t>(method ? conditions : cases)};
    s.Nf_Check_Flg = 1;
    s.Bearing_Check_Flg = 1;
    s.Head_Check_Flg = {1, 1, 1, 1};
    s.Pile_Check.assign(s.Pile_Total() + 1, {});
    s.Pile_Result.assign(s.Pile_Total() + 1, {});
    // With no cases the vectors still get slot 0, so a summary without pages is well formed.
    for (auto& r : s.Pile_Result)
        for (auto* v : {&r.Comp_Ratio, &r.Tens_Stress, &r.Tens_Allow, &r.Disp, &r.Bear_Ra, &r.Axial_Force, &r.Bear_R})
            v->assign(cases + 1, 0.0);
    s.Result_Err_Flg = 0;
    return s;
}

// A test fills s, calls Open and then drives the window through sim. Changes to the summary are
// followed by another Open, so that a new window shows them.
class ResultWindow : public ::testing::Test {
protected:
    // Turns a failure the simulator reports into a failure of the running test, even where the
    // test ignores a call's return value.
    ResultWindow() { sim.SetFailureHook([](const std::string& what) { ADD_FAILURE() << what; }); }
    ~ResultWindow() override {
        // Tests may have closed the window themselves, hence the check. Unloading here happens
        // while the runtime, the simulator and the main form still exist.
        if (w && w->Loaded()) w->Unload();
    }
    // Replaces the previous window, so a reference from an earlier Open dangles after this call.
    // Showing it modeless lets the test carry on while the window is up.
    frmRKL& Open() {
        if (w && w->Loaded()) w->Unload();
        w = std::make_unique<frmRKL>(rt, main, s);
        w->Show(vbModeless, &main);
        return *w;
    }
    // Caption, mark and colour of a judged label.
    static std::string Colour(const Label& l) {
        // "other" stands for a label that carries no verdict colour, which the skin-friction test
        // relies on for Ra.
        return l.ForeColor() == frmRKL::kPass ? "blue" : l.ForeColor() == frmRKL::kFail ? "red" : "other";
    }

    // The order of these members matters: they are destroyed in reverse, so the window goes first,
    // then the summary and main form it was built with, and the runtime last.
    Runtime rt;
    forms::testing::Simulator sim{rt};
    Form main{rt, "frmMain"};
    Result_Summary s = Summary_Of(3);
    std::unique_ptr<frmRKL> w;
};

// Enter closes the window as its OK does, and Esc too; a focused page
// button takes Enter itself.
TEST_F(ResultWindow, EnterAndEscCloseTheWindowAFocusedButtonTakesEnter) {
    // Three case pages give the ">" button somewhere to go.
    s = Summary_Of(3, 0, 3);
    // Each key closes the window, so each needs a newly opened one.
    for (const int key : {vbKeyReturn, vbKeyEscape}) {
        frmRKL& r = Open();
        ASSERT_TRUE(sim.Key(key));
        EXPECT_FALSE(r.Loaded()) << key;
    }
    frmRKL& r = Open();
    CommandButton& next = r.Cmd_P(2);
    // Without the focus on the button, Enter would close the window as in the loop above.
    ASSERT_TRUE(sim.Focus(next));
    ASSERT_TRUE(sim.Key(vbKeyReturn));
    EXPECT_TRUE(r.Loaded());
}

TEST_F(ResultWindow, GridSizeFollowsThePileCount) {
    // The height is 100 plus a 600 heading plus 240 per pile for up to ten piles. From eleven on,
    // nine rows show and the grid is 250 wider, so ten piles give 3100 and eleven only 2860.
    struct Row {
        int perRow, lastRow;
        double width, height;
        int label;
        // The column number is padded to two places. With a second row of piles the text also
        // names the row: of 2 x 6 piles, number 7 is column 1 of the back row.
        std::string text;
    } rows[] = {
        {3, 0, 7940, 100 + 600 + 3 * 240, 3, "杭  3 列目"},
        {6, 1, 8190, 100 + 600 + 9 * 240, 7, "後列\u3000杭  1 列目"},
        {6, 1, 8190, 100 + 600 + 9 * 240, 6, "前列\u3000杭  6 列目"},
        {10, 0, 7940, 100 + 600 + 10 * 240, 1, "杭  1 列目"},
        {11, 0, 8190, 100 + 600 + 9 * 240, 11, "杭 11 列目"},
        {12, 0, 8190, 100 + 600 + 9 * 240, 12, "杭 12 列目"},
    };
    for (const auto& row : rows) {
        s = Summary_Of(row.perRow, row.lastRow);
        auto& f = Open();
        // lastRow counts from 0, so 6 per row with lastRow 1 makes 12 piles.
        const int piles = row.perRow * (row.lastRow + 1);
        const auto& g = f.GridofRKL();
        EXPECT_EQ(g.Rows(), piles + 1) << row.text;
        EXPECT_EQ(g.Cols(), 9);
        EXPECT_EQ(g.Left(), 150);
        EXPECT_EQ(g.Width(), row.width) << row.text;
        EXPECT_EQ(g.Height(), row.height) << row.text;
        // Everything below the grid moves with its height. Three piles give a grid of 1420, a form
        // of 6190 and the tab at 1705.
        EXPECT_EQ(f.Height(), row.height + 4770);
        EXPECT_EQ(f.KTab->Top(), row.height + 285);
        EXPECT_EQ(g.TextMatrix(row.label, 0), row.text);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(f.CmbKuiList(k).ListCount(), piles);
            // Grid row 0 is the heading while the list starts with pile 1 at index 0, so the same
            // pile sits one lower in the list.
            EXPECT_EQ(f.CmbKuiList(k).List(row.label - 1), row.text);
        }
    }
    // The loop's reference is out of scope, so these look at the window left open by the last row
    // of the table.
    EXPECT_EQ(w->Caption(), "検討結果一覧");
    EXPECT_EQ(w->Width(), 8625);
}

TEST_F(ResultWindow, HeadingsAndWidthsFollowTheDesignMethod) {
    // Leading spaces belong to the headings. From column 4 on the two methods put different checks
    // in the same column, so a column number means nothing without the method.
    const std::vector<std::string> allowable = {"", " 応力の 検討", "支持力の検討", "負の周面摩擦", "垂直支圧応力度",
                                                "押し抜きせん断", "引き抜きせん断", "水平支圧応力度", "水平力の押し抜きせん断"};
    const std::vector<std::string> limit = {"", " 応力の 検討", "支持力の検討", "負の周面摩擦", "押し抜きせん断",
                                            "引き抜きせん断", "押し込み力", "\u3000曲げ\u3000モーメント",
                                            "水平力の押し抜きせん断"};
    for (int method : {0, 1}) {
        s = Summary_Of(3, 0, 1, 1, method);
        auto& g = Open().GridofRKL();
        double sum = 0;
        for (int c = 0; c < 9; ++c) {
            EXPECT_EQ(g.TextMatrix(0, c), (method ? limit : allowable)[c]);
            // The widths must add up to 7840 under both methods, 100 less than the narrower grid
            // width of 7940.
            sum += g.ColWidth(c);
        }
        EXPECT_EQ(sum, 7840);
        // Column 4 loses 45 and column 6 gains 20 under method 1, so the other columns together
        // must gain 25 to keep the sum.
        EXPECT_EQ(g.ColWidth(4), method ? 775 : 820);
        EXPECT_EQ(g.ColWidth(6), method ? 770 : 750);
        EXPECT_EQ(g.RowHeight(0), 600);
        // The two pile-head frames share a tab, and exactly one of them is visible for a given
        // method.
        EXPECT_EQ(w->Frm_gmR(1).Visible(), method != 0);
        EXPECT_EQ(w->Frm_gmR(0).Visible(), method == 0);
    }
}

TEST_F(ResultWindow, MarksOfEveryPileAndCheck) {
    s = Summary_Of(4);
    auto& c = s.Pile_Check;
    // Only slot 0 is set, which shows that the grid draws the summary and not the page codes.
    c[1].Stress_Chk[0] = 1;
    c[1].Bearing_Chk[0] = -1;
    // The skip flag wins over the failing code beside it: the expected mark is a dash, not a
    // cross.
    c[2].Nf_Skip = 1, c[2].Nf_Chk = 1;
    c[3].Nf_Chk = 1;
    c[3].Head_Chk[0] = {0, -1, 2, -5, 1};  // a code of 2 fails like 1
    auto& f = Open();
    const auto& g = f.GridofRKL();
    EXPECT_EQ(g.TextMatrix(1, 1), "×");
    EXPECT_EQ(g.TextMatrix(1, 2), "───");
    EXPECT_EQ(g.TextMatrix(2, 1), "○");
    // Pile 2 is skipped and pile 3 is not, though both carry the failing code 1.
    EXPECT_EQ(g.TextMatrix(2, 3), "───");
    EXPECT_EQ(g.TextMatrix(3, 3), "×");
    // Head check k appears in column k + 4. Both -1 and -5 give the dash, so any negative code has
    // to read as "not checked".
    EXPECT_EQ(g.TextMatrix(3, 4), "○");
    EXPECT_EQ(g.TextMatrix(3, 5), "───");
    EXPECT_EQ(g.TextMatrix(3, 6), "×");
    EXPECT_EQ(g.TextMatrix(3, 7), "───");
    EXPECT_EQ(g.TextMatrix(3, 8), "×");
    EXPECT_EQ(g.ColAlignment(5), 4);
    EXPECT_TRUE(g.Enabled());
    EXPECT_TRUE(f.KTab->TabEnabled(2));
    // The two lines are alternatives: this one appears only when the bearing check is off, as the
    // next test shows.
    EXPECT_FALSE(f.Line6(1).Visible());
    EXPECT_TRUE(f.Line6(0).Visible());
    // The window is modeless here, yet the main form is disabled for as long as it is open.
    EXPECT_FALSE(main.Enabled());
}

TEST_F(ResultWindow, WithoutBearingCheckTheBearingColumnAndRowAreEmpty) {
    s = Summary_Of(2);
    s.Bearing_Check_Flg = 0;
    // A failing code is planted to show that the run's flag overrides it and the column still gets
    // a dash.
    s.Pile_Check[1].Bearing_Chk[0] = 1;
    auto& f = Open();
    EXPECT_EQ(f.GridofRKL().TextMatrix(1, 2), "───");
    EXPECT_FALSE(f.KTab->TabEnabled(2));  // though the skin-friction check was made
    EXPECT_TRUE(f.Line6(1).Visible());
    EXPECT_FALSE(f.Line6(0).Visible());
    EXPECT_FALSE(f.Lbl_P_M(1).Visible());
    // Ra, the mark and R disappear together with their unit, while the rest of the frame stays.
    for (int i : {4, 5, 6}) EXPECT_FALSE(f.Lbl_Re_S(i).Visible());
    EXPECT_FALSE(f.Lbl_Re_Tn(3).Visible());
    EXPECT_TRUE(f.Lbl_Re_M(2).Visible());
    // A double-click on the skin-friction column does not bring the disabled tab forward.
    sim.DblClickCell(f.GridofRKL(), 2, 3);
    // The double-click must respect the disabled tab, otherwise the user would land on a frame
    // that cannot be reached by its tab.
    EXPECT_EQ(f.KTab->Tab(), 0);
}

TEST_F(ResultWindow, PageButtonsStayWithinTheirFramesPages) {
    // Different counts, 4 cases and 3 conditions, reveal a button that uses the wrong frame's
    // limit. Method 1 puts frame 2 in use for the pile head.
    s = Summary_Of(6, 0, 4, 3, 1);
    auto& f = Open();
    // At either end a button must neither run past the limit nor wrap: ">" on page 4 of 4 stays on
    // 4, and "<" on page 1 stays on 1.
    struct Row {
        int frame, from, button;  // button 0 "<<", 1 "<", 2 ">", 3 ">>"
        int to;
    } rows[] = {
        {0, 4, 2, 4}, {0, 1, 1, 1}, {0, 1, 3, 4}, {0, 3, 1, 2}, {0, 4, 0, 1}, {0, 2, 2, 3},
        {2, 1, 3, 3}, {2, 3, 2, 3}, {2, 2, 1, 1},
    };
    for (const auto& row : rows) {
        f.KTab->SetTab(row.frame == 0 ? 0 : 1);
        // The start page is set without redrawing; the click that follows has to work from this
        // value.
        f.Cur_Page[row.frame] = static_cast<std::int16_t>(row.from);
        // Buttons are numbered four to a frame, so ">" of frame 2 is 4 * 2 + 2 = 10. Later tests
        // use such numbers directly.
        ASSERT_TRUE(sim.Click(f.Cmd_P(4 * row.frame + row.button)));
        EXPECT_EQ(f.Cur_Page[row.frame], row.to) << row.frame << " " << row.from << " " << row.button;
        const int count = row.frame == 0 ? 4 : 3;
        EXPECT_EQ(f.Text1(row.frame).Text(), std::to_string(row.to) + "/" + std::to_string(count));
    }
    // The last row of the table left frame 2 on page 1, the first condition.
    EXPECT_EQ(f.Lbl_Re_M2(5).Caption(), "常時");
}

TEST_F(ResultWindow, PileButtonsStayWithinTheList) {
    s = Summary_Of(6, 0, 3);
    auto& f = Open();
    // Positions are list indices from 0 to 5, and the buttons have the same meaning as the page
    // buttons.
    struct Row {
        int from, button, to;
    } rows[] = {{5, 2, 5}, {0, 1, 0}, {0, 3, 5}, {3, 0, 0}, {2, 2, 3}, {4, 1, 3}, {1, 1, 0}};
    sim.Click(f.Cmd_P(2));  // page 2 of frame 0; piles move, the page stays
    for (const auto& row : rows) {
        // Choosing from the list sets the start as a user would, so the window's own index is
        // updated too.
        ASSERT_TRUE(sim.Choose(f.CmbKuiList(0), row.from));
        ASSERT_TRUE(sim.Click(f.Cmd_Q(row.button)));
        // The index counts from 0 and the pile from 1, and the two must move together: "<<" from
        // index 3 gives index 0 and pile 1.
        EXPECT_EQ(f.Cur_List_Index[0], row.to) << row.from << " " << row.button;
        EXPECT_EQ(f.Cur_Pile[0], row.to + 1);
        EXPECT_EQ(f.CmbKuiList(0).ListIndex(), row.to);
        EXPECT_EQ(f.Cur_Page[0], 2);
    }
    // Each frame keeps its own pile and page.
    EXPECT_EQ(f.Cur_Pile[1], 1);
    EXPECT_EQ(f.Cur_Page[1], 1);
}

TEST_F(ResultWindow, DoubleClickBringsTheMatchingTabWithTheRowsPile) {
    for (int method : {0, 1}) {
        s = Summary_Of(4, 1, 2, 2, method);
        auto& f = Open();
        // Row 8 with four piles per row is column 4 of the back row, and column 5 is a pile-head
        // check, which belongs to tab 1.
        ASSERT_TRUE(sim.DblClickCell(f.GridofRKL(), 8, 5));
        EXPECT_EQ(f.KTab->Tab(), 1);
        // Four frames share three tabs: tab 1 holds frame 1 for method 0 and frame 2 for method 1.
        // 3 - frame is the hidden one, whose pile must not move.
        const int frame = method ? 2 : 1;
        EXPECT_EQ(f.Cur_Pile[frame], 8);
        EXPECT_EQ(f.CmbKuiList(frame).Text(), "後列\u3000杭  4 列目");
        EXPECT_EQ(f.Cur_Pile[3 - frame], 1);
        EXPECT_EQ(f.Cur_Pile[0], 1);

        // Column 2 shares tab 0 with the stress check, and column 3 leads to tab 2 and its frame
        // 3.
        ASSERT_TRUE(sim.DblClickCell(f.GridofRKL(), 3, 2));
        EXPECT_EQ(f.KTab->Tab(), 0);
        EXPECT_EQ(f.Cur_Pile[0], 3);
        ASSERT_TRUE(sim.DblClickCell(f.GridofRKL(), 5, 3));
        EXPECT_EQ(f.KTab->Tab(), 2);
        EXPECT_EQ(f.Cur_Pile[3], 5);
    }
    // No skin-friction check, or the label column: nothing changes.
    s.Nf_Check_Flg = 0;
    // The summary is still the method 1 one from the loop; only the skin-friction flag differs.
    auto& f = Open();
    ASSERT_TRUE(sim.DblClickCell(f.GridofRKL(), 4, 3));
    ASSERT_TRUE(sim.DblClickCell(f.GridofRKL(), 6, 0));
    EXPECT_EQ(f.KTab->Tab(), 0);
    // Only the first four slots belong to frames; the fifth stays 0.
    EXPECT_EQ(f.Cur_Pile, (std::array<std::int16_t, 5>{1, 1, 1, 1, 0}));
    EXPECT_FALSE(f.KTab->TabEnabled(2));
}

TEST_F(ResultWindow, StressDisplacementAndBearingFrame) {
    // One pile per row of the table, all on page 1.
    struct Row {
        // A ratio of exactly -1.0 switches to the tension display, while -0.5 is still shown as
        // compression. An axial force above 0 reads as pushing in, and 0 or less as pulling out.
        double ratio, tension, allow, ra, axial, force;
        // R appears without its sign, so -812.5 reads 812.500. Verdicts use the unrounded values:
        // 140.4 is shown as 140 but still fails against 140.
        std::vector<std::string> shown;  // sub-label, value, mark, limit, colour, Ra, mark, R, colour, axial
    } rows[] = {
        {1.0, 0, 0, 900, 700, 812.5, {"圧   縮", "σ/σa = 1.000", "≦", "1.000", "blue", "Ra = 900.000", "≧", "R = 812.500", "blue", "押し込み"}},
        {1.001, 0, 0, 800, -812.5, -812.5, {"圧   縮", "σ/σa = 1.001", "＞", "1.000", "red", "Ra = 800.000", "＜", "R = 812.500", "red", "引き抜き"}},
        {-1.0, 140.4, 140, 900, 0, -812.5, {"引   張", "σt = 140", "＞", "σta = 140", "red", "Ra = 900.000", "≧", "R = 812.500", "blue", "引き抜き"}},
        {-1.0, 0, 0, 0, 0.001, 0, {"引   張", "σt = 0", "≦", "σta = 0", "blue", "Ra = 0.000", "≧", "R = 0.000", "blue", "押し込み"}},
        // The seismic 185 x 1.5 as the check used it, not 278.
        {-1.0, 270, 277.5, 900, 0, -812.5, {"引   張", "σt = 270", "≦", "σta = 277.5", "blue", "Ra = 900.000", "≧", "R = 812.500", "blue", "引き抜き"}},
        {-0.5, 10, 5, 1, 1, 0, {"圧   縮", "σ/σa = -0.500", "≦", "1.000", "blue", "Ra = 1.000", "≧", "R = 0.000", "blue", "押し込み"}},
    };
    const int n = static_cast<int>(std::size(rows));
    s = Summary_Of(n);
    for (int i = 0; i < n; ++i) {
        // Record 0 is unused, so table row i becomes pile i + 1 and is later chosen at list index
        // i.
        auto& r = s.Pile_Result[i + 1];
        r.Comp_Ratio[1] = rows[i].ratio, r.Tens_Stress[1] = rows[i].tension, r.Tens_Allow[1] = rows[i].allow;
        r.Bear_Ra[1] = rows[i].ra, r.Axial_Force[1] = rows[i].axial, r.Bear_R[1] = rows[i].force;
        // Has more decimals than the frame shows, so the expected 12.346 also checks the rounding.
        r.Disp[1] = 12.3456;
    }
    auto& f = Open();
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(sim.Choose(f.CmbKuiList(0), i));
        const std::vector<std::string> shown = {
            f.Lbl_P_M(0).Caption(), f.Lbl_Re_S(0).Caption(), f.Lbl_Re_S(2).Caption(), f.Lbl_Re_S(1).Caption(),
            Colour(f.Lbl_Re_S(0)),  f.Lbl_Re_S(4).Caption(), f.Lbl_Re_S(5).Caption(), f.Lbl_Re_S(6).Caption(),
            Colour(f.Lbl_Re_S(6)),  f.Lbl_P_M(1).Caption()};
        EXPECT_EQ(shown, rows[i].shown) << "pile " << i + 1;
        // A ratio has no unit; a stress has N/mm².
        const bool ratio = rows[i].ratio != -1.0;
        // The units must be switched on again as well as off, since piles with and without a ratio
        // follow each other in the table.
        for (int u : {0, 1, 4}) EXPECT_EQ(f.Lbl_Re_Tn(u).Visible(), !ratio) << "pile " << i + 1;
        EXPECT_EQ(f.Lbl_Re_S(3).Caption(), "12.346");
        EXPECT_EQ(f.Lbl_Re_M(3).Caption(), "常時");
        EXPECT_EQ(f.Text1(0).Text(), "1/1");
    }
}

TEST_F(ResultWindow, AllowableStressPileHeadFrameCrossesOutThePullOutCell) {
    s = Summary_Of(1, 0, 3);
    auto& r = s.Pile_Result[1];
    // The first entry in each list is the unused slot 0, so 3.50, 3.504 and 3.496 belong to pages
    // 1, 2 and 3.
    r.Sigma_Ca = {0, 3.50, 3.504, 3.496};
    r.Sigma_Cv = {0, 3.50, 3.496, 3.504};
    r.Tau_A = {0, 0.9, 0.9, 0.9};
    r.Tau_V = {0, 0.95, 0.4, 0.4};
    r.Sigma_Ch = {0, 2.0, 2.0, 2.0};
    r.Tau_H = {0, 0.3, 0.3, 0.3};
    // Only page 2 is a pull-out case; page 3 returns to push-in to check that nothing of page 2
    // lingers.
    r.Pull_Flg = {0, 0, 1, 0};
    auto& f = Open();
    ASSERT_TRUE(sim.ClickTab(f.KTab(), 1));
    // The labels of a cell are stored as upper, lower, mark but read as upper, mark, lower, hence
    // calls such as 0, 2, 1. The verdict colour is taken from the lower value.
    auto cell = [&](int upper, int mark, int lower) {
        return f.Lbl_Re_S1(upper).Caption() + " " + f.Lbl_Re_S1(mark).Caption() + " " + f.Lbl_Re_S1(lower).Caption() +
               " " + Colour(f.Lbl_Re_S1(lower));
    };
    // Page 1: equal values pass; τv above τa fails.
    EXPECT_EQ(f.Lbl_Re_M1(0).Caption(), "押し込み力に対する照査");
    // Each cell's heading names the check below it.
    EXPECT_EQ(f.Lbl_P_M1(0).Caption(), "上部工コンクリートの垂直支圧応力度");
    EXPECT_EQ(f.Lbl_P_M1(1).Caption(), "上部工コンクリートの押し抜きせん断応力度");
    EXPECT_EQ(f.Lbl_P_M1(2).Caption(), "上部工コンクリートの水平支圧応力度");
    EXPECT_EQ(f.Lbl_P_M1(3).Caption(), "上部工コンクリートの水平押し抜きせん断応力度");
    EXPECT_EQ(cell(0, 2, 1), "σca = 3.500 ≧ σcv = 3.500 blue");
    EXPECT_EQ(cell(3, 5, 4), "τa = 0.900 ＜ τv = 0.950 red");
    // σca serves both the vertical and the horizontal bearing cell, just as τa serves both shear
    // cells.
    EXPECT_EQ(cell(6, 8, 7), "σca = 3.500 ≧ σch = 2.000 blue");
    EXPECT_EQ(cell(9, 11, 10), "τa = 0.900 ≧ τh = 0.300 blue");
    EXPECT_FALSE(f.B_Line1->Visible());
    // Page 2, pull-out: the σcv cell is crossed out, the others are judged.
    ASSERT_TRUE(sim.Click(f.Cmd_P(6)));
    // Button 6 is ">" of frame 1, 4 * 1 + 2.
    EXPECT_EQ(f.Text1(1).Text(), "2/3");
    EXPECT_EQ(f.Lbl_Re_M1(0).Caption(), "引き抜き力に対する照査");
    EXPECT_EQ(f.Lbl_P_M1(1).Caption(), "上部工コンクリートの引き抜きせん断応力度");
    EXPECT_TRUE(f.B_Line1->Visible());
    // A crossed-out cell loses its units and its text, otherwise values of the previous page would
    // show through the cross.
    for (int u : {15, 16, 17}) EXPECT_FALSE(f.Lbl_Re_Tn(u).Visible());
    for (int i : {0, 1, 2}) EXPECT_EQ(f.Lbl_Re_S1(i).Caption(), "");
    EXPECT_EQ(cell(3, 5, 4), "τat = 0.900 ≧ τvt = 0.400 blue");  // named as chapter 7 names them
    // Page 3, push-in again: the cell comes back; 3.504 against 3.496 fails, each
    // shown to the 0.001 it is rounded to (to 0.01 both read 3.50).
    ASSERT_TRUE(sim.Click(f.Cmd_P(6)));
    EXPECT_FALSE(f.B_Line1->Visible());
    // Leaving the pull-out page must undo each thing it hid.
    for (int u : {15, 16, 17}) EXPECT_TRUE(f.Lbl_Re_Tn(u).Visible());
    EXPECT_EQ(cell(0, 2, 1), "σca = 3.496 ＜ σcv = 3.504 red");
    EXPECT_EQ(f.Lbl_Re_M1(2).Caption(), kCasePageNames[3]);
}

TEST_F(ResultWindow, LimitStatePileHeadFrameCrossesOutWhatDoesNotApply) {
    // Two cases but three conditions, so the "2/3" further down proves that this frame is paged by
    // condition.
    s = Summary_Of(1, 0, 2, 3, 1);
    auto& r = s.Pile_Result[1];
    r.Embed_Len = 1.0;
    // Each page holds the ratios of rows 0 and 1. A value of -1.0 crosses its row out, while 0.0
    // is a real result and passes.
    r.Shear_Ratio[1] = {-1.0, 0.42};
    r.Shear_Ratio[2] = {0.0, 1.004};
    r.Req_Len_Axial = {0, 0.95, 1.0};
    r.Req_Len_Moment = {0, 1.3, 0.5};
    r.Fpcd_Gb = {0, 100, 100};
    // The same -1 convention applies to the shear values: page 2 has no τh+ and crosses out row 4,
    // but still judges row 5.
    r.Tau_H_Plus = {0, 120, -1};
    r.Tau_H_Minus = {0, 80, 100};
    auto& f = Open();
    ASSERT_TRUE(sim.ClickTab(f.KTab(), 1));
    // Label triples are stored as value, limit, mark, and here the value carries the colour. A
    // crossed-out row must come out as "X" and three spaces, which proves its labels empty. The
    // lambda refers to f, so it cannot be used after the next Open.
    auto cell = [&](int i) {
        const int v = 3 * i;
        return (f.B_Line2(i).Visible() ? std::string("X ") : std::string()) +
               (f.Lbl_P_M2(i).Visible() ? f.Lbl_P_M2(i).Caption() : std::string()) + f.Lbl_Re_S2(v).Caption() + " " +
               f.Lbl_Re_S2(v + 2).Caption() + " " + f.Lbl_Re_S2(v + 1).Caption() +
               (f.B_Line2(i).Visible() ? std::string() : " " + Colour(f.Lbl_Re_S2(v)));
    };
    EXPECT_EQ(cell(0), "X   ");
    EXPECT_EQ(cell(1), "γi・Vd／Vpcd = 0.42 ≦ 1.00 blue");
    // The embedded length of 1.0 is the limit for rows 2 and 3: 0.95 passes and 1.3 fails.
    EXPECT_EQ(cell(2), "L = 0.950 ≦ 1.000 blue");
    EXPECT_EQ(cell(3), "L = 1.300 ＞ 1.000 red");
    EXPECT_EQ(cell(4), "γi・τh+ = 120.00 ＞ fpcd/γb = 100.0 red");
    EXPECT_EQ(cell(5), "γi・τh- = 80.00 ≦ fpcd/γb = 100.0 blue");
    for (int u : {5, 6, 7, 8, 9, 10, 11, 12}) EXPECT_TRUE(f.Lbl_Re_Tn(u).Visible()) << u;

    // Button 10 is ">" of frame 2.
    ASSERT_TRUE(sim.Click(f.Cmd_P(10)));
    EXPECT_EQ(f.Lbl_Re_M2(5).Caption(), "地震時");
    EXPECT_EQ(f.Text1(2).Text(), "2/3");
    EXPECT_EQ(cell(0), "γi・Vd／Vpcd = 0.00 ≦ 1.00 blue");
    EXPECT_EQ(cell(1), "γi・Vd／Vpcd = 1.00 ＞ 1.00 red");  // judged unrounded
    EXPECT_EQ(cell(2), "L = 1.000 ≦ 1.000 blue");
    EXPECT_EQ(cell(4), "X   ");
    // These units go with the crossed-out row 4; on page 1 they were visible.
    for (int u : {5, 6, 7}) EXPECT_FALSE(f.Lbl_Re_Tn(u).Visible()) << u;
    EXPECT_EQ(cell(5), "γi・τh- = 100.00 ≦ fpcd/γb = 100.0 blue");

    // Checks the run did not make: their rows are crossed out whatever the values hold.
    s.Head_Check_Flg = {0, 1, 0, 0};
    auto& g = Open();
    ASSERT_TRUE(sim.ClickTab(g.KTab(), 1));
    for (int i : {0, 1, 3, 4, 5}) EXPECT_TRUE(g.B_Line2(i).Visible()) << i;
    EXPECT_FALSE(g.B_Line2(2).Visible());
    for (int u : {5, 6, 7, 8, 9, 10, 11}) EXPECT_FALSE(g.Lbl_Re_Tn(u).Visible()) << u;
    // Row 2 is the one row left open, and its unit must survive the hiding of the others.
    EXPECT_TRUE(g.Lbl_Re_Tn(12).Visible());
}

TEST_F(ResultWindow, SkinFrictionFrame) {
    s = Summary_Of(3);
    // Three piles for three states of the frame: skipped, both comparisons passed, and one of two
    // failed.
    s.Pile_Check[1].Nf_Skip = 1;
    s.Pile_Check[2].Nf_Case = 0;
    // Ra comes first, followed by the two values it must not exceed. Equality passes, so 850.0
    // against 850.0 is blue.
    s.Pile_Result[2].Nf_Val = {850.0, 850.0, 1200.0};
    // The governing case counts from 0, so 6 is the seventh name. It is found although this
    // summary has just one case page.
    s.Pile_Check[3].Nf_Case = 6;
    s.Pile_Result[3].Nf_Val = {850.1, 850.0, 850.1};
    auto& f = Open();
    ASSERT_TRUE(sim.ClickTab(f.KTab(), 2));
    // The reason takes the place of the case name, and the rest of the frame is emptied.
    EXPECT_EQ(f.Lbl_Re_M3(0).Caption(), "摩擦杭なので検討しない");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.Lbl_Re_S3(i).Caption(), "");
    EXPECT_FALSE(f.Line7->Visible());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(f.Lbl_P_M3(i).Visible());
    EXPECT_FALSE(f.Lbl_Re_Tn(13).Visible());

    // Button 14 is ">" of frame 3, 4 * 3 + 2; button 15 further down is ">>" and goes to the last
    // pile.
    ASSERT_TRUE(sim.Click(f.Cmd_Q(14)));
    EXPECT_EQ(f.Lbl_Re_M3(0).Caption(), "常時");
    // Moving on from a skipped pile has to bring back what was hidden for it.
    EXPECT_TRUE(f.Line7->Visible());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(f.Lbl_P_M3(i).Visible());
    EXPECT_TRUE(f.Lbl_Re_Tn(14).Visible());
    EXPECT_EQ(f.Lbl_Re_S3(0).Caption(), "Ra = 850.000");
    EXPECT_EQ(f.Lbl_Re_S3(1).Caption(), "≦");
    EXPECT_EQ(f.Lbl_Re_S3(2).Caption(), "850.0");
    EXPECT_EQ(Colour(f.Lbl_Re_S3(2)), "blue");
    EXPECT_EQ(f.Lbl_Re_S3(5).Caption(), "1200.0");

    ASSERT_TRUE(sim.Click(f.Cmd_Q(15)));
    EXPECT_EQ(f.Lbl_Re_M3(0).Caption(), kCaseNames[7]);
    EXPECT_EQ(f.Lbl_Re_S3(1).Caption(), "＞");
    EXPECT_EQ(Colour(f.Lbl_Re_S3(2)), "red");
    EXPECT_EQ(Colour(f.Lbl_Re_S3(0)), "other");  // Ra itself is not coloured
    EXPECT_EQ(f.Lbl_Re_S3(4).Caption(), "≦");
    EXPECT_EQ(Colour(f.Lbl_Re_S3(5)), "blue");

    // A governing case outside the nine has no name.
    s.Pile_Check[1] = {};
    s.Pile_Check[1].Nf_Case = 12;
    Open();
    EXPECT_EQ(w->Lbl_Re_M3(0).Caption(), "");
    // A run without the check keeps the frame's design captions.
    s.Nf_Check_Flg = 0;
    // From here on the test goes through w, because each Open destroys the window f referred to.
    Open();
    EXPECT_EQ(w->Lbl_Re_M3(0).Caption(), "クレーン＋地震時 ( 海 → 陸 )");
    // Text set at design time is still there, which shows that the frame was never filled.
    EXPECT_EQ(w->Lbl_Re_S3(0).Caption(), "Ra = 0000.00");
}

TEST_F(ResultWindow, NoLoadCasePageLeavesEveryFrameEmpty) {
    s = Summary_Of(2, 0, 0, 0);
    // The grid needs just the summary slot, so the mark appears even though there is no page
    // behind it.
    s.Pile_Check[2].Stress_Chk[0] = 1;
    auto& f = Open();
    EXPECT_EQ(f.GridofRKL().TextMatrix(2, 1), "×");
    // The grid still lists both piles, but without pages there is nothing to select, so the lists
    // stay empty and the buttons disabled.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(f.CmbKuiList(k).ListCount(), 0);
        EXPECT_FALSE(f.CmbKuiList(k).Enabled());
        for (int i = 4 * k; i < 4 * k + 4; ++i) EXPECT_FALSE(f.Cmd_Q(i).Enabled());
        // Frame 3 has neither page buttons nor a page counter.
        if (k < 3) {
            EXPECT_EQ(f.Text1(k).Text(), "0/0");
            for (int i = 4 * k; i < 4 * k + 4; ++i) EXPECT_FALSE(f.Cmd_P(i).Enabled());
        }
    }
    EXPECT_EQ(f.Lbl_Re_M(3).Caption(), "クレーン＋地震時 ( 海 → 陸 )");
    EXPECT_EQ(f.Lbl_Re_S(0).Caption(), "0.000");
    // The window must still be closable when all else in it is disabled.
    EXPECT_TRUE(f.C_Exit(0).Enabled());
}

TEST_F(ResultWindow, ClosingEnablesTheMainWindowAndReopeningStartsAfresh) {
    s = Summary_Of(3, 0, 3);
    auto& f = Open();
    // The first flag is 1 while the window is loaded and goes back to 0 on closing.
    EXPECT_EQ(RsltWnd_Flg(), (std::array<std::int16_t, 2>{1, 0}));
    EXPECT_FALSE(main.Enabled());
    // Tab, page and pile are all moved off their defaults, so that the reopened window can show
    // they were reset.
    sim.ClickTab(f.KTab(), 1);
    sim.Click(f.Cmd_P(6));
    sim.Choose(f.CmbKuiList(1), 2);
    ASSERT_TRUE(sim.Close(f));
    EXPECT_FALSE(f.Loaded());
    EXPECT_TRUE(main.Enabled());
    EXPECT_EQ(RsltWnd_Flg()[0], 0);

    // Closing unloads the form but w still owns the object, so the same f can be shown again.
    f.Show(vbModeless, &main);
    EXPECT_FALSE(main.Enabled());
    EXPECT_EQ(f.KTab->Tab(), 0);
    EXPECT_EQ(f.Cur_Pile, (std::array<std::int16_t, 5>{1, 1, 1, 1, 0}));
    EXPECT_EQ(f.Cur_Page, (std::array<std::int16_t, 5>{1, 1, 1, 1, 0}));
    EXPECT_EQ(f.Text1(1).Text(), "1/3");
    // The first close went through the simulator's Close; this one uses the window's own button,
    // and both must enable the main form.
    ASSERT_TRUE(sim.Click(f.C_Exit(0)));
    EXPECT_TRUE(main.Enabled());
}

TEST_F(ResultWindow, ResultDisplayCommandOpensTheWindowOnlyAfterAGoodRead) {
    const auto folder = Temp_Folder("display");
    // The answer has to be queued before the command runs, because the message box appears inside
    // the call.
    sim.AnswerNextMessageBox(vbOK, "計算結果ファイルが見つかりません");
    Menu_RunDisp(main, folder);
    // After a failed read no window may have been shown and the main form must not be left
    // disabled.
    EXPECT_TRUE(sim.host.shown.empty());
    EXPECT_TRUE(main.Enabled());

    auto file = New_Summary();
    file.PilesPerRow = 2;
    Default_Piles(file);
    // Only the second stress code fails. The cross expected for pile 2 therefore proves that the
    // reader folds both codes into the summary.
    file.Piles[1].CaseChecks[0] = {0, 1, 0};
    exchange::WriteResultSummary(folder, file);
    // Registered in advance, since the command shows the window modally and returns only after it
    // closes. The callback makes its checks and then closes the window itself.
    sim.OnNextModal([&](Form& form) {
        auto& f = dynamic_cast<frmRKL&>(form);
        EXPECT_FALSE(main.Enabled());
        EXPECT_EQ(f.GridofRKL().TextMatrix(2, 1), "×");
        EXPECT_EQ(f.GridofRKL().TextMatrix(1, 1), "○");
        EXPECT_TRUE(sim.Click(f.C_Exit(0)));
    });
    Menu_RunDisp(main, folder);
    // One entry for the two commands: the first failed before showing anything.
    EXPECT_EQ(sim.host.shown, (std::vector<std::string>{"frmRKL"}));
    EXPECT_TRUE(main.Enabled());
    // Confirms that the error message really came up and used the queued answer.
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace harlune::results::testing
