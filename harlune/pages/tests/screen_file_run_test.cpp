// What the screen shows, what is stored, what Save writes and what the run
// reads agree: each case is a mistake an engineer makes on the pages of an
// example, driven as he drives them (menus and toolbars clicked, keys typed,
// boxes left), then the screen, the project data, the saved file and the
// analysis copy compared.
#include "common/text_file.hpp"
#include "harlune/pages/kuisun_editor.hpp"
#include "harlune/shell/input_check.hpp"
#include "pages_fixture.hpp"
#include "project/project_file.hpp"
#include "sample_projects.hpp"

namespace harlune::pages::testing {
namespace {

using forms::vbOK;

class ScreenFileRun : public PagesTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    static fs::path Example(const std::string& name) { return fs::path(VEK_PROGRAM_DIR) / "examples" / name; }

    // A copy of the example in the data folder, opened by the menu.
    fs::path Open_Copy(const std::string& name, const std::string& as = {}) {
        const fs::path file = folder / "DATA" / (as.empty() ? name : as);
        fs::copy_file(Example(name), file, fs::copy_options::overwrite_existing);
        sim.fileDialogs.ExpectPath(file.string());
        EXPECT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
        EXPECT_EQ(session.identity.full_path, file.string());
        return file;
    }
    // A page shown by its toolbar button, and one of its sub-tabs.
    void Show(int page, int tab) {
        if (main.Cur_Page != page) {
            ASSERT_TRUE(sim.ClickButton(main.Toolbar2(), page));
        }
        ASSERT_EQ(main.Cur_Page, page);
        ASSERT_TRUE(sim.ClickTab(main.Tab_gm(page - 1), tab));
    }
    // The box's text typed over (emptied for "") and left with Tab; each
    // message expected is answered.
    void Type(forms::TextBox& box, const std::string& text, std::vector<std::string> messages = {}) {
        for (const auto& m : messages) sim.AnswerNextMessageBox(vbOK, m);
        ASSERT_TRUE(sim.Focus(box)) << box.Label();
        ASSERT_TRUE(sim.Select(box, 0, box.Length()));
        ASSERT_TRUE(text.empty() ? sim.Delete(box) : sim.Type(box, text));
        ASSERT_TRUE(sim.Tab());
        EXPECT_TRUE(sim.messageBoxes.AllAnswered()) << box.Label() << " \"" << text << "\"";
    }
    // Typed on a grid's cell, which opens its editor, then Enter.
    void Type_In_Cell(forms::FlexGrid& grid, int row, int col, const std::string& text,
                      std::vector<std::string> messages = {}) {
        for (const auto& m : messages) sim.AnswerNextMessageBox(vbOK, m);
        ASSERT_TRUE(sim.ClickCell(grid, row, col));
        ASSERT_TRUE(sim.Type(grid, text));
        ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
        EXPECT_TRUE(sim.messageBoxes.AllAnswered()) << text;
    }
    // A box on a page's sub-tab, a text typed into it and the refusal it gives.
    struct Box_Entry {
        int page, tab;
        const char* box;
        int index;
        const char* typed;
        const char* message;
    };
    // The entry typed and left: refused with its message, the box showing
    // again what it held.
    void Refused(const Box_Entry& k) {
        SCOPED_TRACE(std::string(k.box) + "(" + std::to_string(k.index) + ") \"" + k.typed + "\"");
        Show(k.page, k.tab);
        auto& box = dynamic_cast<forms::TextBox&>(Control(k.box, k.index));
        const std::string held = box.Text();
        Type(box, k.typed, {k.message});
        EXPECT_EQ(sim.messageBoxes.Log().back().text, k.message);
        EXPECT_EQ(box.Text(), held);
    }
    void Save() { ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save")); }
    // The analysis copy a calculation run writes now, as the batch programs read it.
    Project_Data Run_Copy() {
        const fs::path copy = folder / "VEK_WIN.CAL";
        EXPECT_TRUE(session.Write_Project_File(copy, 1));
        std::vector<std::string> lines;
        EXPECT_TRUE(common::ReadTextLines(copy, lines));
        Project_Data read;
        Analysis_Values values;
        const auto r = Parse_Analysis_Copy(lines, "VEK_WIN.CAL", read, values);
        EXPECT_TRUE(r.ok) << r.message;
        return read;
    }
    bool Same_Bytes(const fs::path& a, const fs::path& b) {
        return harlune::test::File_Bytes(a) == harlune::test::File_Bytes(b);
    }
    bool Clean() const { return session.Changed_Flg == std::array<std::int16_t, 2>{0, 0}; }
    PageControls& c() { return pages.controls(); }
};

// --- 1. A refused spacing ---------------------------------------------------------------

// The third spacing along of the soft-clay example is 6.000 m between
// lines at 9 and 21 m: 20 is refused. The refusal drops the entry; the next
// project opened (rc_pier, third line at 12.5 m), or a new one, gets nothing
// of it.
TEST_F(ScreenFileRun, ARefusedSpacingLeaksIntoNoOtherProject) {
    const char* range = "の範囲で";
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "then Open" : "then New");
        Open_Copy("rc_pier_soft_clay.vek");
        Show(1, 1);
        auto& grid = c().GridofPile(0);
        Type_In_Cell(grid, 3, 1, "20", {range});
        EXPECT_FALSE(c().Txt_gm021(0).Visible());
        EXPECT_EQ(grid.TextMatrix(3, 1), "6.000");
        if (open) {
            const fs::path file = Open_Copy("rc_pier.vek");
            EXPECT_EQ(session.data.geometry.pile_positions[0],
                      (std::vector<double>{0, 2.5, 7.5, 12.5, 17.5, 22.5, 27.5, 30}));
            Show(1, 1);
            EXPECT_EQ(c().GridofPile(0).TextMatrix(3, 1), "5.000");
            EXPECT_TRUE(Clean());
            Save();
            EXPECT_TRUE(Same_Bytes(file, Example("rc_pier.vek")));
        } else {
            ASSERT_TRUE(sim.ClickMenu(main.Menu_FileNew()));
            EXPECT_EQ(session.data.geometry.Pile_Line_Cnt, (std::array<std::int16_t, 2>{0, 0}));
            EXPECT_TRUE(Clean());
        }
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    }
}

// --- 2. An emptied X ---------------------------------------------------------------------

TEST_F(ScreenFileRun, AnEmptiedXIsRefusedAndTheRunReadsTheXTheScreenShows) {
    const fs::path file = Open_Copy("rc_pier.vek");
    Show(8, 0);
    auto& x = main.Txt_gm2(17);
    ASSERT_EQ(x.Text(), "3.00");
    for (const char* typed : {"", "0", "abc"}) Type(x, typed, {"分子Xの値は 0.01～100 の範囲で入力して下さい"});
    EXPECT_EQ(x.Text(), "3.00");
    Save();
    EXPECT_TRUE(Same_Bytes(file, Example("rc_pier.vek")));
    EXPECT_EQ(Run_Copy().pile_conditions.embedment_X, 3.0);
}

// --- 3. A negative pile modulus ------------------------------------------------------------

TEST_F(ScreenFileRun, APileModulusBelowZeroIsRefusedInThePileEditor) {
    const fs::path file = Open_Copy("rc_pier.vek");
    Show(2, 0);
    const double modulus = session.data.pile(1, 1).dims.youngs_modulus;
    sim.OnNextModal([&](forms::Form& f) {
        auto& e = dynamic_cast<frmKuiSun&>(f);
        auto& box = e.Txt_gm2(16);
        const std::string held = box.Text();
        Type(box, "-200", {"杭のヤング係数は 0～1000 kN/mm2 の範囲で入力して下さい"});
        EXPECT_EQ(box.Text(), held);
        ASSERT_TRUE(sim.Click(e.CB_Exit()));
    });
    ASSERT_TRUE(sim.DblClickCell(dynamic_cast<forms::FlexGrid&>(Control("GridofKuiSun", 0)), 2, 1));
    EXPECT_TRUE(sim.host.AllRun());
    EXPECT_EQ(session.data.pile(1, 1).dims.youngs_modulus, modulus);
    Save();
    EXPECT_TRUE(Same_Bytes(file, Example("rc_pier.vek")));
}

// --- 4. Signs and letters in grid cells ---------------------------------------------------

// The second spacing along of rc_pier is 5.000 m between lines at 2.5 and
// 12.5 m. A minus sign or a letter typed on the grid is part of the entry,
// which is refused with the spacing's range; so is a letter in a soil cell.
TEST_F(ScreenFileRun, SignsAndLettersTypedIntoGridCellsAreRefusedNotDropped) {
    const fs::path file = Open_Copy("rc_pier.vek");
    Show(1, 1);
    auto& grid = c().GridofPile(0);
    const std::string range = "法線平行方向の2列目の列間隔は 0～10 m の範囲で入力して下さい";
    for (const char* typed : {"-3", "abc", "-"}) {
        SCOPED_TRACE(typed);
        Type_In_Cell(grid, 2, 1, typed, {range});
        EXPECT_EQ(grid.TextMatrix(2, 1), "5.000");
        EXPECT_EQ(session.data.geometry.pile_positions[0][2], 7.5);
    }
    Show(5, 0);
    auto& soil = c().GridofDoso();
    const std::string cohesion = soil.CellText(1, 2);
    sim.AnswerNextMessageBox(vbOK, "粘着力（Co）は 0～100000 kN/m2 の範囲で入力して下さい");
    ASSERT_TRUE(sim.ClickCell(soil, 1, 2));
    ASSERT_TRUE(sim.Type(soil, "abc"));
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(soil.CellText(1, 2), cohesion);
    Save();
    EXPECT_TRUE(Same_Bytes(file, Example("rc_pier.vek")));
}

// --- 5. Loads, weights, moduli, the surcharge ---------------------------------------------

TEST_F(ScreenFileRun, LoadsWeightsModuliAndTheSurchargeAreHeldToTheirRanges) {
    const fs::path file = Open_Copy("rc_pier.vek");
    const Box_Entry cases[] = {
        {1, 2, "Txt_gm03", 4, "1e99", "上部工コンクリートのヤング係数は 0～1000 kN/mm2 の範囲で入力して下さい"},
        {1, 2, "Txt_gm03", 7, "-1e12", "上部工コンクリートの設計基準強度は 0 N/mm2 を超え 200 N/mm2 以下の範囲で入力して下さい"},
        {3, 0, "Txt_gm11", 2, "1e99", "連接版自重は 0～100 kN/m3 の範囲で入力して下さい"},
        {3, 0, "Txt_gm11", 4, "-1e12", "連接版の舗装自重は 0～100 kN/m3 の範囲で入力して下さい"},
        {5, 0, "Txt_gm4", 0, "1e99", "地盤反力係数の推定に用いる係数α（N値→Kh値）は 0 を超え 1000 以下の範囲で入力して下さい"},
        {6, 0, "Txt_gm5", 2, "1e99", "上載荷重は 0～1000 kN/m2 の範囲で入力して下さい"},
        {6, 0, "Txt_gm5", 2, "-1e12", "上載荷重は 0～1000 kN/m2 の範囲で入力して下さい"},
        {8, 0, "Txt_gm03", 36, "1e99", "地盤種別係数は 0～10 の範囲で入力して下さい"},
    };
    for (const auto& k : cases) Refused(k);
    // A load typed into the load grid, beyond its range.
    Show(6, 0);
    ASSERT_TRUE(sim.Choose(c().Cmb_gm60(), std::string("クレーン設置時")));
    Type_In_Cell(c().GridofGPow(), 1, 2, "1e99", {"鉛直荷重（V）は -50000～50000 kN の範囲で入力して下さい"});
    EXPECT_EQ(c().GridofGPow().TextMatrix(1, 2), "600.000");
    EXPECT_TRUE(Clean());
    Save();
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_TRUE(Same_Bytes(file, Example("rc_pier.vek")));
}

// A length or strength of 0 and a factor of 0 mean nothing; a load before
// the deck's edge stands on no deck. Each is refused where it is typed, and
// a value its box would show as 0 (0.04 as "0.0") is refused as 0 is.
TEST_F(ScreenFileRun, ZeroLengthsStrengthsAndFactorsAndLoadsBeforeTheDeckAreRefused) {
    const fs::path file = Open_Copy("rc_pier.vek");
    constexpr const char* kLength = "延長は 0 m を超え 1000 m 以下の範囲で入力して下さい";
    constexpr const char* kStrength = "上部工コンクリートの設計基準強度は 0 N/mm2 を超え 200 N/mm2 以下の範囲で入力して下さい";
    constexpr const char* kAlpha = "地盤反力係数の推定に用いる係数α（N値→Kh値）は 0 を超え 1000 以下の範囲で入力して下さい";
    const Box_Entry cases[] = {
        {1, 0, "Txt_gm01", 0, "0", kLength},
        {1, 0, "Txt_gm01", 0, "1e-400", kLength},
        {1, 0, "Txt_gm01", 0, "0.0004", kLength},
        {1, 0, "Txt_gm01", 1, "0", "幅は 0 m を超え 1000 m 以下の範囲で入力して下さい"},
        {1, 2, "Txt_gm03", 7, "0", kStrength},
        {1, 2, "Txt_gm03", 7, "0.04", kStrength},
        {5, 0, "Txt_gm4", 0, "0", kAlpha},
        {5, 0, "Txt_gm4", 0, "0.04", kAlpha},
    };
    for (const auto& k : cases) Refused(k);
    // A point load 1 m before the deck's edge on 他外力.
    Show(6, 0);
    ASSERT_TRUE(sim.Choose(c().Cmb_gm60(), std::string("クレーン設置時")));
    const std::string x = c().GridofGPow().TextMatrix(1, 1);
    Type_In_Cell(c().GridofGPow(), 1, 1, "-1", {"作用位置（x）は 0～1000 m の範囲で入力して下さい"});
    EXPECT_EQ(c().GridofGPow().TextMatrix(1, 1), x);
    EXPECT_TRUE(Clean());
    Save();
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_TRUE(Same_Bytes(file, Example("rc_pier.vek")));
}

// --- 6. Emptied boxes ----------------------------------------------------------------------

// An emptied box shows its value again: the screen, the file and the run's
// input check read the same block.
TEST_F(ScreenFileRun, AnEmptiedBoxShowsItsValueAgainAndSaveAndTheRunReadIt) {
    const fs::path file = Open_Copy("rc_pier.vek");
    Show(1, 0);
    const struct {
        int index;
        const char* shown;
        const char* message;
    } boxes[] = {
        {0, "30.000", "延長は 0 m を超え 1000 m 以下の範囲で入力して下さい"},
        {1, "24.000", "幅は 0 m を超え 1000 m 以下の範囲で入力して下さい"},
        {2, "4.400", "上部工天端高は -200～200 m の範囲で入力して下さい"},
        {5, "-12.000", "設計水深　前面は -200～200 m の範囲で入力して下さい"},
        {4, "6.000", "連接版幅は 0～1000 m の範囲で入力して下さい"},
    };
    for (const auto& b : boxes) {
        Type(main.Txt_gm01(b.index), "", {b.message});
        EXPECT_EQ(main.Txt_gm01(b.index).Text(), b.shown);
    }
    EXPECT_EQ(shell::Check_Input_Before_Run(main.Gather_Input_Check()), std::nullopt);
    // The design life below zero: the box shows the life the file keeps.
    Show(2, 1);
    Type(main.Txt_gm03(1), "-50", {"耐用年数は 0～1000 年 の範囲で入力して下さい"});
    EXPECT_EQ(main.Txt_gm03(1).Text(), "50");
    Save();
    EXPECT_TRUE(Same_Bytes(file, Example("rc_pier.vek")));
    EXPECT_EQ(Run_Copy().geometry.design_life, 50);
}

// --- 7. The study bent of a new project -----------------------------------------------------

// A new block of 30 x 20 m with 4 lines along and 3 across; the second
// study position chosen, then the width changed twice: the choice stays.
TEST_F(ScreenFileRun, ChangingTheWidthKeepsTheChosenStudyPosition) {
    ASSERT_TRUE(sim.ClickMenu(main.Menu_FileNew()));
    Show(1, 0);
    Type(main.Txt_gm01(0), "30");
    Type(main.Txt_gm01(1), "20");
    Show(1, 1);
    Type(main.Txt_gm02(1), "3");
    Type(main.Txt_gm02(0), "4");
    // The list of the study direction is the one offered.
    const int s = sim.Accepts(c().Cmb_gm010(0)) ? 0 : 1;
    auto& list = c().Cmb_gm010(s);
    ASSERT_GE(list.ListCount(), 2);
    ASSERT_TRUE(sim.Choose(list, 1));
    const std::string chosen = list.Text();
    for (const char* width : {"22", "24"}) {
        SCOPED_TRACE(width);
        Show(1, 0);
        Type(main.Txt_gm01(1), width);
        Show(1, 1);
        EXPECT_EQ(list.ListIndex(), 1);
        EXPECT_EQ(list.Text(), chosen);
    }
    ASSERT_TRUE(sim.ClickButton(main.Toolbar2(), 8));
    EXPECT_EQ(session.data.geometry.study_position[s], 1);
    EXPECT_EQ(session.data.geometry.study_position_text[s], chosen);
}

// --- 8. Every refusal names the field and its range ----------------------------------------

TEST_F(ScreenFileRun, EveryRefusalNamesTheFieldAndTheRangeItTakes) {
    Open_Copy("rc_pier.vek");
    const Box_Entry cases[] = {
        {1, 0, "Txt_gm01", 0, "abc", "延長は 0 m を超え 1000 m 以下の範囲で入力して下さい"},
        {1, 0, "Txt_gm01", 2, "", "上部工天端高は -200～200 m の範囲で入力して下さい"},
        {2, 1, "Txt_gm03", 1, "-50", "耐用年数は 0～1000 年 の範囲で入力して下さい"},
        {3, 0, "Txt_gm11", 24, "-1", "舗装厚は 0～100 m の範囲で入力して下さい"},
        {1, 2, "Txt_gm03", 4, "-25", "上部工コンクリートのヤング係数は 0～1000 kN/mm2 の範囲で入力して下さい"},
        {8, 0, "Txt_gm03", 5, "x", "地域別震度は 0～2 の範囲で入力して下さい"},
    };
    for (const auto& k : cases) Refused(k);
    // The pile editor's "2OO", with letters O.
    Show(2, 0);
    sim.OnNextModal([&](forms::Form& f) {
        auto& e = dynamic_cast<frmKuiSun&>(f);
        Type(e.Txt_gm2(16), "2OO", {"杭のヤング係数は 0～1000 kN/mm2 の範囲で入力して下さい"});
        EXPECT_EQ(sim.messageBoxes.Log().back().text, "杭のヤング係数は 0～1000 kN/mm2 の範囲で入力して下さい");
        ASSERT_TRUE(sim.Click(e.CB_Cancel()));
    });
    ASSERT_TRUE(sim.DblClickCell(dynamic_cast<forms::FlexGrid&>(Control("GridofKuiSun", 0)), 2, 1));
    for (const auto& text : sim.messageBoxes.Texts()) EXPECT_NE(text, "適切な値を入力して下さい");
}

}  // namespace
}  // namespace harlune::pages::testing
