// The pile editor frmKuiSun on both pile grids, the settlement shift, and
// the example's page 2 entered by hand.
#include <functional>

#include "harlune/pages/kuisun_editor.hpp"
#include "harlune/pages/settlement.hpp"
#include "harlune/shell/text_rules.hpp"
#include "pile_fixture.hpp"

namespace harlune::pages::testing {
namespace {

using Script = std::function<void(frmKuiSun&)>;

// Gives the tests a way into the modal editor. Data goes from the session to a page grid, from the
// clicked grid column into the editor's boxes, and back the same way on OK. Index 0 stands for
// page 2's grid with the pile dimensions, index 1 for page 8's grid with the pile head. An ASSERT
// that fails in a helper or script returns from that function alone, so the test body carries on
// after it.
class EditorTest : public PilePage {
protected:
    // Opens the editor by a double click on a cell of the column, runs the
    // script in it (which must end it with OK or Cancel).
    void Edit(int index, int col, const Script& script) {
        // The page is opened only when it is not already in front, so cells a test wrote into the
        // grid by hand are still there when the editor reads them.
        if (index == 0) {
            if (main.Cur_Page != 2) Show();
        } else {
            if (main.Cur_Page != 8) Leave();
            // With no check ticked page 8's load disables the sub-tab; the editor is asked here.
            main.Tab_gm(7).SetTabEnabled(3, true);
            ASSERT_TRUE(sim.ClickTab(main.Tab_gm(7), 3));
            // Runs on each opening for index 1, also when page 8 was already in front, because the
            // tests change the session between openings.
            Set_GridofKuiSun_Data(pages, 1);
        }
        // The script has to be queued before the double click, since the modal form runs inside
        // that call. The cast is to a reference, so a form of another type throws instead of
        // passing a null to the script.
        sim.OnNextModal([&](forms::Form& f) { script(dynamic_cast<frmKuiSun&>(f)); });
        ASSERT_TRUE(sim.DblClickCell(Grid(index), 2, col));
        // Without this check an editor that never opened would pass unnoticed, as the expectations
        // inside the script would simply not run.
        EXPECT_TRUE(sim.host.AllRun());
    }
    void Ok(frmKuiSun& e) { ASSERT_TRUE(sim.Click(e.CB_Exit())); }
    void Cancel(frmKuiSun& e) { ASSERT_TRUE(sim.Click(e.CB_Cancel())); }
    // Types into a box as the user does and leaves it.
    void Type(frmKuiSun& e, int box, const std::string& text) {
        auto& t = e.Txt_gm2(box);
        ASSERT_TRUE(sim.Focus(t));
        ASSERT_TRUE(sim.Select(t, 0, t.Length()));
        // An empty text has no keys to type, so the selected content is deleted instead.
        ASSERT_TRUE(text.empty() ? sim.Delete(t) : sim.Type(t, text));
        // Moving the focus to the OK button, without clicking it, makes the box lose the focus.
        // That triggers its range check and formatting while the editor stays open.
        ASSERT_TRUE(sim.Focus(e.CB_Exit()));
    }
    // Returns the cells from row 1 down, leaving out heading row 0, so element k of the result is
    // grid row k + 1: element 3 is the diameter in row 4.
    std::vector<std::string> Column(int index, int col) {
        std::vector<std::string> out;
        for (int r = 1; r < Grid(index).Rows(); ++r) out.push_back(Grid(index).TextMatrix(r, col));
        return out;
    }
    // A catalogue of two diameters with thicknesses of their own.
    void Small_Catalogue() {
        auto& k = session.catalogs.kui;
        k = {};
        // Holds the last valid index, not a count: 1 means entries 0 and 1.
        k.Kui_LastIndex = 1;
        // The rows field says how many thicknesses count; the 0 after them is no thickness and
        // must not turn up in the lists.
        k.entries[0].diameter = 600, k.entries[0].rows = 2, k.entries[0].thickness = {9, 12, 0};
        k.entries[1].diameter = 800.5, k.entries[1].rows = 3, k.entries[1].thickness = {12, 14, 16, 0};
    }
};

TEST_F(EditorTest, TheEditorOpensOnTheClickedColumnOfEitherGrid) {
    Make(2, 4);
    session.data.pile_conditions.pile_length_setting = 1;
    Fill_Lists();
    Edit(0, 3, [&](frmKuiSun& e) {
        EXPECT_EQ(e.Caption(), "杭寸法 - 法線直角方向3列目");
        EXPECT_EQ(e.Width(), 8370);
        EXPECT_EQ(e.Height(), 8775);
        EXPECT_FALSE(e.ControlBox());
        EXPECT_TRUE(e.Frm_gm3(15).Visible());
        EXPECT_FALSE(e.Frm_gm3(1).Visible());
        EXPECT_TRUE(e.Chk_gm03->Visible());
        EXPECT_TRUE(e.Lbl_gm2(27).Visible());
        EXPECT_EQ(e.Shown_Figure(), 3);
        // The fixture's lengths grow by 0.25 m a column (21.25 in column 1, 22.00 in column 4), so
        // 21.750 can only have come from column 3.
        EXPECT_EQ(e.Txt_gm2(0).Text(), "21.750");
        Cancel(e);
    });
    // Set before the second opening, because the caption expected for label 14 below is the one
    // for this direction.
    session.data.basic.calc_direction = 1;
    Edit(1, 3, [&](frmKuiSun& e) {
        EXPECT_EQ(e.Caption(), "杭頭部諸元 - 法線直角方向3列目");
        EXPECT_FALSE(e.Frm_gm3(15).Visible());
        EXPECT_TRUE(e.Frm_gm3(1).Visible());
        EXPECT_FALSE(e.Chk_gm03->Visible());
        EXPECT_FALSE(e.Lbl_gm2(27).Visible());
        EXPECT_EQ(e.Frm_gm3(1).Left(), 150);
        EXPECT_EQ(e.Frm_gm3(1).Top(), 360);
        EXPECT_EQ(e.Lbl_gm2(14).Caption(), "法線平行方向有効縁端距離 (m)");
        EXPECT_EQ(e.Txt_gm2(1).Text(), "0.300");
        Cancel(e);
    });
}

TEST_F(EditorTest, PileHeadFieldsTheChecksDoNotUseAreGreyedButKeepTheirValues) {
    Make(1, 2);
    Fill_Lists();
    // A value other than zero, so that a greyed box that lost it on loading or on OK would show.
    session.data.pile(1, 1).dims.push_reinforcement = 0.006;
    struct Case {
        int method;
        std::array<int, 4> checks;
        const char* enabled;  // Txt_gm2 1, 7, 8, 10, 11, 12, 13
    };
    // Each character of the string stands for the box at the same position in the list below. With
    // method 0 and no check, "1110011" enables 1, 7, 8, 12 and 13 and greys 10 and 11. With method
    // 1 the checks decide: the first alone gives "0111100", that is 7, 8, 10 and 11, while the
    // last two give 1, 12 and 13.
    const Case cases[] = {
        {0, {0, 0, 0, 0}, "1110011"}, {1, {0, 0, 0, 0}, "0000000"}, {1, {1, 1, 1, 1}, "1111111"},
        {1, {1, 0, 0, 0}, "0111100"}, {1, {0, 0, 1, 1}, "1000011"},
    };
    const int boxes[] = {1, 7, 8, 10, 11, 12, 13};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enabled);
        session.data.basic.design_method = static_cast<std::int16_t>(c.method);
        // The checks are set through the page's own controls, whereas the design method goes
        // straight into the session; both must be in place before the editor opens.
        for (int k = 0; k < 4; ++k) Head_Check(k).SetValue(c.checks[k]);
        Edit(1, 1, [&](frmKuiSun& e) {
            for (int k = 0; k < 7; ++k) EXPECT_EQ(e.Txt_gm2(boxes[k]).Enabled(), c.enabled[k] == '1') << boxes[k];
            // Expected in all five cases, including those where box 10 is greyed: disabling a box
            // must not blank it.
            EXPECT_EQ(e.Txt_gm2(10).Text(), "0.0060000");
            Ok(e);
        });
        // The value is not set again between the cases, so it has to survive five rounds of
        // loading, formatting to seven decimals and writing back.
        EXPECT_EQ(session.data.pile(1, 1).dims.push_reinforcement, 0.006);
    }
}

TEST_F(EditorTest, TheFigureFollowsTheFocusAndTheHelpTextTheControl) {
    Make(1, 2);
    Fill_Lists();
    struct Case {
        int option;  // 12 or 13 on page 2
        int box;
        int figure;
    };
    // The option changes the figure for some boxes: box 0 gives 5 under option 12 but 3 under 13,
    // and box 6 gives 6 or 4.
    const Case cases[] = {
        {12, 0, 5}, {13, 0, 3}, {12, 2, 5}, {13, 6, 4}, {12, 6, 6}, {12, 3, 7}, {12, 5, 7}, {12, 16, 8},
        // No figure of its own: the one shown stays.
        {12, 9, 5}, {13, 23, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.option) + " box " + std::to_string(c.box));
        Option(c.option).SetValue(true);
        Edit(0, 1, [&](frmKuiSun& e) {
            // Starting from box 0 puts a known figure up first. The last two cases rely on it: box
            // 9 must leave figure 5 standing, and box 23 figure 3.
            ASSERT_TRUE(sim.Focus(e.Txt_gm2(0)));
            ASSERT_TRUE(sim.Focus(e.Txt_gm2(c.box)));
            EXPECT_EQ(e.Shown_Figure(), c.figure);
            Cancel(e);
        });
    }
    // The last case left option 13 set, and the help text expected below is the one for a length
    // measured from the pile head.
    Option(12).SetValue(true);
    Edit(0, 1, [&](frmKuiSun& e) {
        ASSERT_TRUE(sim.Focus(e.Txt_gm2(0)));
        EXPECT_EQ(e.StatusBar1->PanelText(1), "杭頭位置を基準にした杭長を入力します");
        // A button shows its help when the mouse is over it, while a box shows its own when it
        // gets the focus.
        ASSERT_TRUE(sim.Hover(e.Bt_gm3(1)));
        EXPECT_EQ(e.StatusBar1->PanelText(1), "編集画面内の杭の各項目の値を、表示している杭列のすべての杭の各項目にコピーします");
        Cancel(e);
    });
    // In the pile-head view the figure depends on the page's option alone, 1 for option 2 and 0
    // for option 3, so moving the focus must not change it.
    for (const bool cut : {false, true}) {
        Option(cut ? 2 : 3).SetValue(true);
        Edit(1, 1, [&](frmKuiSun& e) {
            EXPECT_EQ(e.Shown_Figure(), cut ? 1 : 0);
            ASSERT_TRUE(sim.Focus(e.Txt_gm2(12)));
            EXPECT_EQ(e.Shown_Figure(), cut ? 1 : 0);
            Cancel(e);
        });
    }
}

TEST_F(EditorTest, EveryCellIsLoadedAndWrittenBackAndLeftBoxesTakeTheirFormat) {
    Make(1, 3);
    Fill_Lists();
    // The page has to be in front before the cells are written, otherwise Edit would open it
    // afterwards and the typed texts could be replaced.
    Show();
    // Grade 7, which the grades' table lacks, as the grid shows a code mended by hand.
    const std::vector<std::string> typed = {"SKK490", "12.5", "-10", "812.34", "12", "8", "9.25",
                                            "7",      "90",   "1.5", "205",    "────"};
    // Written to the grid only, not to the session, which shows that the editor loads from the
    // cells. Element r goes to row r + 1.
    for (std::size_t r = 0; r < typed.size(); ++r) Grid(0).SetTextMatrix(static_cast<int>(r) + 1, 2, typed[r]);
    Edit(0, 2, [&](frmKuiSun& e) {
        // Taken as they stand; only a box left is formatted.
        EXPECT_EQ(e.Txt_gm2(3).Text(), "812.34");
        // The grade is chosen in the list by the text in the cell.
        EXPECT_EQ(e.Cmb_gm31(0).Text(), "SKK490");
        // The grades' list offers the table; a code it lacks is no choice,
        // and OK keeps it rather than make it a grade it is not.
        ASSERT_EQ(e.Cmb_gm31(1).ListCount(), 2);
        EXPECT_EQ(e.Cmb_gm31(1).List(0), "SKK400");
        EXPECT_EQ(e.Cmb_gm31(1).ListIndex(), -1);
        EXPECT_EQ(e.Chk_gm03->Value(), 0);
        // A text that is no number, or a number Open would refuse, is
        // refused with a message and the box shows what it held.
        struct Leave {
            int box;
            const char* text;
            const char* message;  // nullptr: accepted
            const char* left;
        };
        // The entries build on each other, so their order matters. Once 406 is accepted, the
        // refused 6000 falls back to 406.000 and not to the 812.34 loaded at first. The limit for
        // box 6 is the pile length held in box 0, still 12.5 because the three entries before were
        // refused. A refused box gets back its text as it was, "12.5" and not "12.500".
        const Leave leaves[] = {
            {0, "12abc", "杭長は 0 m を超え 150 m 以下の範囲で入力して下さい", "12.5"},
            {0, "abc", "杭長は 0 m を超え 150 m 以下の範囲で入力して下さい", "12.5"},
            {0, "-33", "杭長は 0 m を超え 150 m 以下の範囲で入力して下さい", "12.5"},
            {2, "89.9999", "傾斜角は -30～30° の範囲で入力して下さい", "-10"},
            {3, "406", nullptr, "406.000"},
            {3, "6000", "杭径は 0 mm を超え 5000 mm 以下の範囲で入力して下さい", "406.000"},
            {4, "250", "杭厚さ１は 0 mm を超え 200 mm 以下の範囲で入力して下さい", "12"},
            {6, "151", "断面変化長さは 0 m 以上 12.5 m 未満（杭長）の範囲で入力して下さい", "8"},
            {16, "", "杭のヤング係数は 0～1000 kN/mm2 の範囲で入力して下さい", "205"},
            {16, "-25", "杭のヤング係数は 0～1000 kN/mm2 の範囲で入力して下さい", "205"},
            {16, "2OO", "杭のヤング係数は 0～1000 kN/mm2 の範囲で入力して下さい", "205"},
            {9, "99.9604", nullptr, "99.960"},
        };
        for (const auto& l : leaves) {
            // The answer is queued first, because the message appears while Type is still moving
            // the focus away.
            if (l.message) sim.AnswerNextMessageBox(forms::vbOK, l.message);
            Type(e, l.box, l.text);
            EXPECT_EQ(e.Txt_gm2(l.box).Text(), l.left) << l.text;
            // Fails when a refusal expected for this entry raised no message.
            EXPECT_TRUE(sim.messageBoxes.AllAnswered()) << l.text;
        }
        Ok(e);
    });
    // Every number in its row's pattern, as the grid shows its other columns.
    EXPECT_EQ(Column(0, 2), (std::vector<std::string>{"SKK490", "12.500", "-10.0", "406.000", "12.000", "8.000",
                                                      "9.250", "7", "99.960", "1.500", "205.000", "────"}));
    EXPECT_EQ(session.data.pile(1, 2).dims.diameter, 406);
    // SKK490 is stored as code 1, and the unlisted 7 comes through OK unchanged.
    EXPECT_EQ(session.data.pile(1, 2).dims.kinds, (std::array<std::int16_t, 2>{1, 7}));

    // The pile-head view: seven cells, the rebar ratios with the file's seven decimals.
    session.data.basic.design_method = 1;
    // With method 1 and all four checks set, all seven boxes are enabled, so boxes 10 and 13 can
    // be typed into.
    for (int k = 0; k < 4; ++k) Head_Check(k).SetValue(1);
    Edit(1, 2, [&](frmKuiSun& e) {
        Type(e, 10, "0.5");
        EXPECT_EQ(e.Txt_gm2(10).Text(), "0.5000000");
        Type(e, 13, "1.25");
        Ok(e);
    });
    EXPECT_EQ(Column(1, 2), (std::vector<std::string>{"0.200", "0.000", "0.000", "0.5000000", "0.0000000", "0.000",
                                                      "1.250"}));
    // Box 10 is row 4 of this grid and box 13 is row 7; these two lines confirm that each reaches
    // its own field.
    EXPECT_EQ(session.data.pile(1, 2).dims.push_reinforcement, 0.5);
    EXPECT_EQ(session.data.pile(1, 2).dims.edge_perpendicular[1], 1.25);
}

TEST_F(EditorTest, TheCatalogueListsKeepTheChoiceAcrossClearingAndSettingAgain) {
    Make(1, 2);
    Small_Catalogue();
    Fill_Lists();
    // The column starts with a diameter of 910, which the small catalogue does not have, so the
    // first entry is offered instead of a match.
    Edit(0, 1, [&](frmKuiSun& e) {
        // "────": setting the box offers the first diameter and its thicknesses.
        ASSERT_TRUE(sim.Click(e.Chk_gm03()));
        EXPECT_FALSE(e.Txt_gm2(3).Visible());
        EXPECT_TRUE(e.Cmb_gm32(0).Visible());
        EXPECT_EQ(e.Cmb_gm32(0).Items(), (std::vector<std::string>{"600.0", "800.5"}));
        EXPECT_EQ(e.Cmb_gm32(1).Text(), "9.0");
        EXPECT_EQ(e.Cmb_gm32(2).Text(), "9.0");
        // A diameter refills both thickness lists at their first items.
        ASSERT_TRUE(sim.Choose(e.Cmb_gm32(0), 1));
        EXPECT_EQ(e.Cmb_gm32(2).Items(), (std::vector<std::string>{"12.0", "14.0", "16.0"}));
        ASSERT_TRUE(sim.Choose(e.Cmb_gm32(1), 2));
        ASSERT_TRUE(sim.Choose(e.Cmb_gm32(2), 1));
        // Cleared: the boxes show what they held; set again: the choice is back.
        ASSERT_TRUE(sim.Click(e.Chk_gm03()));
        EXPECT_TRUE(e.Txt_gm2(3).Visible());
        // The choices made in the lists have not touched the box, which still holds the column's
        // own diameter.
        EXPECT_EQ(e.Txt_gm2(3).Text(), "910.000");
        ASSERT_TRUE(sim.Click(e.Chk_gm03()));
        EXPECT_EQ(e.Cmb_gm32(0).Text(), "800.5");
        EXPECT_EQ(e.Cmb_gm32(1).Text(), "16.0");
        EXPECT_EQ(e.Cmb_gm32(2).Text(), "14.0");
        // With the catalogue in use OK writes its texts over the boxes'.
        Ok(e);
    });
    // In the grid's own pattern, as the other columns show them.
    EXPECT_EQ(Column(0, 1)[3], "800.500");
    EXPECT_EQ(Column(0, 1)[4], "16.000");
    EXPECT_EQ(Column(0, 1)[6], "14.000");
    EXPECT_EQ(Column(0, 1)[11], "使用");
    EXPECT_EQ(session.data.pile(1, 1).dims.catalogue_flag, 1);
    // Cleared, OK writes the boxes and "────".
    Edit(0, 1, [&](frmKuiSun& e) {
        // The cell now reads "800.500" and the list item "800.5", so the entry is found by its
        // value and not by comparing texts.
        EXPECT_EQ(e.Cmb_gm32(0).Text(), "800.5");
        ASSERT_TRUE(sim.Click(e.Chk_gm03()));
        Type(e, 3, "700");
        Ok(e);
    });
    EXPECT_EQ(Column(0, 1)[3], "700.000");
    EXPECT_EQ(Column(0, 1)[11], "────");
}

TEST_F(EditorTest, ADiameterTheCatalogueLacksIsKeptUntilOneIsChosen) {
    Make(1, 2);
    Small_Catalogue();
    // A reference into the session, so the expectations further down read what OK stored. It holds
    // only as long as the pile records are not rebuilt, so Make must not be called again in this
    // test.
    auto& p = session.data.pile(1, 1).dims;
    p.catalogue_flag = 1;
    p.diameter = 1234.5;
    p.thickness = {13, 11};
    Fill_Lists();
    // The column is read once the page has been shown, so that it can be compared cell by cell
    // after OK.
    const auto before = [&] {
        Show();
        return Column(0, 1);
    }();
    Edit(0, 1, [&](frmKuiSun& e) {
        EXPECT_EQ(e.Cmb_gm32(0).ListIndex(), -1);
        // With no diameter chosen there is no entry to take thicknesses from, so the lists stay
        // empty and OK must not write their blank texts over 13 and 11.
        EXPECT_EQ(e.Cmb_gm32(1).ListCount(), 0);
        Ok(e);
    });
    EXPECT_EQ(Column(0, 1), before);
    EXPECT_EQ(p.diameter, 1234.5);
    Edit(0, 1, [&](frmKuiSun& e) {
        ASSERT_TRUE(sim.Choose(e.Cmb_gm32(0), 0));
        Ok(e);
    });
    EXPECT_EQ(p.diameter, 600);
    // Choosing 600 puts both thickness lists at their first item, 9, without either being touched.
    EXPECT_EQ(p.thickness, (std::array<double, 2>{9, 9}));

    // An empty catalogue leaves all three lists empty; OK keeps the cells.
    session.catalogs.kui = {};
    // The flag is still set from before, so the editor opens in catalogue mode with nothing to
    // offer.
    Edit(0, 1, [&](frmKuiSun& e) {
        for (int k = 0; k < 3; ++k) EXPECT_EQ(e.Cmb_gm32(k).ListCount(), 0) << k;
        Ok(e);
    });
    EXPECT_EQ(p.diameter, 600);
}

TEST_F(EditorTest, CopiesGoToOneColumnOrAllAndLastUntilOkOrCancel) {
    Make(1, 1);
    Fill_Lists();
    Edit(0, 1, [&](frmKuiSun& e) {
        // A single pile has no other column to copy to, so the copy frame is hidden and its list
        // is empty.
        EXPECT_FALSE(e.Frm_gm3(2).Visible());
        EXPECT_EQ(e.Cmb_gm30(0).ListCount(), 0);
        Cancel(e);
    });

    Make(1, 4);
    Fill_Lists();
    Show();
    const auto column3 = Column(0, 3);
    Edit(0, 2, [&](frmKuiSun& e) {
        EXPECT_TRUE(e.Frm_gm3(2).Visible());
        // The column being edited, 2, is left out, so a position in the list is not a column
        // number: entry 1 is column 3.
        EXPECT_EQ(e.Cmb_gm30(0).Items(), (std::vector<std::string>{"法線直角方向　杭  1列目", "法線直角方向　杭  3列目",
                                                                   "法線直角方向　杭  4列目"}));
        // Button 1 leaves entry 0 selected, 3 followed by 2 ends on entry 2, and button 1 again
        // steps back to entry 1, the target of the copies below.
        ASSERT_TRUE(sim.Click(e.Bt_gm31(1)));
        EXPECT_EQ(e.Cmb_gm30(0).ListIndex(), 0);
        ASSERT_TRUE(sim.Click(e.Bt_gm31(3)));
        ASSERT_TRUE(sim.Click(e.Bt_gm31(2)));
        EXPECT_EQ(e.Cmb_gm30(0).ListIndex(), 2);
        ASSERT_TRUE(sim.Click(e.Bt_gm31(1)));
        EXPECT_EQ(e.Copy_Target_Idx, 1);
        // The new length is only in the editor's box so far; the copy must take it from there and
        // not from the grid's column 2.
        Type(e, 0, "30");
        sim.AnswerNextMessageBox(forms::vbNo, "コピー先で設定している杭の形状寸法データにコピーします。");
        ASSERT_TRUE(sim.Click(e.Bt_gm3(0)));
        // Answering No must leave the target column as it was, in every cell.
        EXPECT_EQ(Column(0, 3), column3);
        sim.AnswerNextMessageBox(forms::vbYes, "入力画面に表示されている杭の形状寸法データを");
        ASSERT_TRUE(sim.Click(e.Bt_gm3(0)));
        // The copy is in the grid while the editor is still open, and column 4, which was not the
        // target, keeps its 22.000.
        EXPECT_EQ(Grid(0).TextMatrix(2, 3), "30.000");
        EXPECT_EQ(Grid(0).TextMatrix(2, 4), "22.000");
        Ok(e);
    });
    const auto& log = sim.messageBoxes.Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().title, "データのコピー");
    EXPECT_EQ(session.data.pile(1, 3).dims.length, 30);
    EXPECT_EQ(session.data.pile(1, 4).dims.length, 22);

    // 一括コピー writes every column; Cancel takes all of it back.
    Edit(0, 2, [&](frmKuiSun& e) {
        Type(e, 0, "40");
        sim.AnswerNextMessageBox(forms::vbYes, "表示している杭列のすべての杭（法線直角方向 1～4列目）の形状寸法データにコピーします。");
        ASSERT_TRUE(sim.Click(e.Bt_gm3(1)));
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(Grid(0).TextMatrix(2, c), "40.000") << c;
        Cancel(e);
    });
    // The copies had already reached the grid, so Cancel has to restore all four columns and not
    // just the one being edited.
    for (int c = 1; c <= 4; ++c) EXPECT_NE(Grid(0).TextMatrix(2, c), "40.000") << c;
    EXPECT_EQ(session.data.pile(1, 1).dims.length, 21.25);
    Edit(0, 2, [&](frmKuiSun& e) {
        Type(e, 0, "40");
        sim.AnswerNextMessageBox(forms::vbYes, "表示している杭列のすべての杭（法線直角方向 1～4列目）の形状寸法データにコピーします。");
        ASSERT_TRUE(sim.Click(e.Bt_gm3(1)));
        Ok(e);
    });
    // The same copy ended with OK is stored in the session for all four columns.
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(session.data.pile(1, c).dims.length, 40) << c;
    // As its question says, the row shown and no other.
    for (std::size_t i = 2; i < session.data.piles.size(); ++i)
        for (int c = 1; c <= 4; ++c)
            EXPECT_NE(session.data.pile(static_cast<int>(i), c).dims.length, 40) << i << "," << c;
}

// --- The settlement shift --------------------------------------------------------------

class SettlementTest : public EditorTest {
protected:
    // Levels of every kind the shift moves, and some it must not.
    void Levels(int rows, int lines) {
        Make(rows, lines);
        auto& g = session.data.geometry;
        g.deck_top = 4.3, g.deck_bottom = 2.3, g.design_depth_front = -10, g.design_depth_back = -4;
        g.sea_level = 1.5;
        // The corrosion levels are kept under row 0, one record for each line, and the arrays are
        // used from index 1. Levels 2.2 and -1 have mode 0 and move; level 5 has mode 1 and must
        // stay.
        for (int j = 1; j <= lines; ++j) {
            auto& c = session.data.pile(0, j).corrosion;
            c.Fsk_Count = 3;
            c.Fsk_Level = {0, 2.2, -1, 5};
            c.Fsk_LevelMode = {0, 0, 0, 1};
        }
        for (int i = 1; i <= rows; ++i)
            for (int j = 1; j <= lines; ++j) {
                auto& s = session.data.pile(i, j).soil;
                s.layer_count = 2;
                s.top_level = {0, -9, -16.0 - j};
                s.cohesion_ref_level = {0, -9, -16};
            }
        Fill_Lists();
        // The copy is taken once the setup is complete and the change flags are then cleared, so
        // any difference or flag found later comes from the dialog.
        before = session.data;
        session.Changed_Flg = {0, 0};
    }
    // The dialog with a settlement typed, answered with OK or Cancel.
    void Shift(const std::string& typed, bool ok = true) {
        // Queued before the menu click, which does not return until the dialog has closed.
        sim.OnNextModal([&](forms::Form& f) {
            auto& d = dynamic_cast<frmChinka&>(f);
            EXPECT_EQ(d.Caption(), "沈下によるﾃﾞｰﾀ移動");
            EXPECT_EQ(d.Txt_gm(0).Text(), "0.000");
            ASSERT_TRUE(sim.Focus(d.Txt_gm(0)));
            ASSERT_TRUE(sim.Select(d.Txt_gm(0), 0, d.Txt_gm(0).Length()));
            ASSERT_TRUE(sim.Type(d.Txt_gm(0), typed));
            // Either button takes the focus from the box, so the typed text is checked before the
            // dialog closes.
            ASSERT_TRUE(sim.Click(ok ? d.CB_Exit() : d.CB_Cancel()));
        });
        ASSERT_TRUE(sim.ClickMenu(main.mnu_Chinka()));
    }
    Project_Data before;
};

TEST_F(SettlementTest, EveryLevelMovesInEveryPileArrangement) {
    struct Case {
        int rows, lines;
        const char* typed;
        double ckr;
    };
    // The grid of piles is tried in full, as a single line and as a single row. A settlement is
    // subtracted: 0.3 takes the deck top from 4.3 to 4.0, and -0.25 raises it to 4.55.
    const Case cases[] = {{3, 4, "0.3", 0.3}, {3, 4, "-0.25", -0.25}, {3, 1, "0.3", 0.3}, {1, 3, "0.3", 0.3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.lines) + " " + c.typed);
        Levels(c.rows, c.lines);
        Shift(c.typed);
        const auto& g = session.data.geometry;
        // Compared exactly, without a tolerance: the expected value comes from the same single
        // subtraction on the same doubles.
        EXPECT_EQ(g.deck_top, before.geometry.deck_top - c.ckr);
        EXPECT_EQ(g.deck_bottom, before.geometry.deck_bottom - c.ckr);
        EXPECT_EQ(g.design_depth_front, before.geometry.design_depth_front - c.ckr);
        EXPECT_EQ(g.design_depth_back, before.geometry.design_depth_back - c.ckr);
        // The sea level does not settle with the structure, and neither does the reference level
        // of the cohesion checked further down.
        EXPECT_EQ(g.sea_level, 1.5);
        for (int j = 1; j <= c.lines; ++j) {
            const auto& r = session.data.pile(0, j).corrosion;
            EXPECT_EQ(r.Fsk_Level[1], 2.2 - c.ckr);
            EXPECT_EQ(r.Fsk_Level[2], -1 - c.ckr);
            // The virtual ground surface keeps its level.
            EXPECT_EQ(r.Fsk_Level[3], 5);
            for (int i = 1; i <= c.rows; ++i) {
                const auto& s = session.data.pile(i, j).soil;
                EXPECT_EQ(s.top_level[1], -9 - c.ckr);
                EXPECT_EQ(s.top_level[2], -16 - j - c.ckr);
                EXPECT_EQ(s.cohesion_ref_level[2], -16);
            }
        }
        EXPECT_TRUE(Flagged());
    }
}

TEST_F(SettlementTest, ThePageInFrontIsStoredFirstAndShowsTheShiftedValues) {
    Levels(2, 2);
    Show();
    Show_Corrosion();
    // Typed into the sheet but not yet stored; the session still holds 2.2 at this point.
    Fsk().SetCellText(1, 2, "3.000");
    Shift("0.5");
    // 3.0 - 0.5 = 2.5 shows that the sheet was stored before the shift. Shifting the old 2.2 would
    // have given 1.7.
    EXPECT_EQ(session.data.pile(0, 1).corrosion.Fsk_Level[1], 2.5);
    EXPECT_EQ(Fsk().CellText(1, 2), "2.500");
    EXPECT_EQ(Fsk().CellText(2, 2), "-1.500");
}

TEST_F(SettlementTest, CancelAndZeroRaiseNothing) {
    Levels(2, 2);
    // A valid settlement is typed here, so only the Cancel button keeps it from being applied.
    Shift("0.3", false);
    EXPECT_EQ(harlune::test::Differences(before, session.data), "");
    EXPECT_FALSE(session.Changed_Flg[0] || session.Changed_Flg[1]);
    // Refused when the box is left for OK: the box shows 0.000 again.
    sim.AnswerNextMessageBox(forms::vbOK, "沈下量は -200～200 m の範囲で入力して下さい");
    // The refused text falls back to 0.000, and OK then applies a shift of zero, which must change
    // no value and set no change flag.
    Shift("abc");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(harlune::test::Differences(before, session.data), "");
    EXPECT_FALSE(session.Changed_Flg[0] || session.Changed_Flg[1]);
}

}  // namespace
}  // namespace harlune::pages::testing
