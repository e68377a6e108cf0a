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

class ScreenFileRun : public StartedPagesTest {
protected:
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
    template <class Grid>
    void Type_In_Cell(Grid& grid, int row, int col, const std::string& text, std::vector<std::string> messages = {}) {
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
        auto& box = dynamic_cast<forms::TextBox&>(Control(k.box, k.index));
        // A tab of -1: the sub-tab on which the box stands.
        for (int t = 0; k.tab < 0 && t < main.Tab_gm(k.page - 1).Tabs() && !box.CanFocus(); ++t) Show(k.page, t);
        if (k.tab >= 0) Show(k.page, k.tab);
        ASSERT_TRUE(box.CanFocus());
        const std::string held = box.Text();
        Type(box, k.typed, {k.message});
        EXPECT_EQ(sim.messageBoxes.Log().back().text, k.message);
        EXPECT_EQ(box.Text(), held);
    }
    void Save() { ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save")); }
    // The analysis copy a calculation run writes now, as the batch programs read it.
    Project_Data Run_Copy() {
        Project_Data read;
        const auto r = Read_Analysis_Copy(read);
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
    const std::string range = "法線平行方向の2列目の列間隔は 0 m を超え 10 m 未満の範囲で入力して下さい";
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
        {1, 2, "Txt_gm03", 4, "1e99",
         "上部工コンクリートのヤング係数は 0 kN/mm2 を超え 1000 kN/mm2 以下の範囲で入力して下さい"},
        {1, 2, "Txt_gm03", 7, "-1e12",
         "上部工コンクリートの設計基準強度は 18～40 N/mm2 の範囲で入力して下さい"},
        {3, 0, "Txt_gm11", 2, "1e99", "連接版自重は 0 kN/m3 を超え 100 kN/m3 以下の範囲で入力して下さい"},
        {3, 0, "Txt_gm11", 4, "-1e12", "連接版の舗装自重は 0 kN/m3 を超え 100 kN/m3 以下の範囲で入力して下さい"},
        {5, 0, "Txt_gm4", 0, "1e99",
         "地盤反力係数の推定に用いる係数α（N値→Kh値）は 0 を超え 1000 以下の範囲で入力して下さい"},
        {6, 0, "Txt_gm5", 2, "1e99", "上載荷重は 0～1000 kN/m2 の範囲で入力して下さい"},
        {6, 0, "Txt_gm5", 2, "-1e12", "上載荷重は 0～1000 kN/m2 の範囲で入力して下さい"},
        {8, 0, "Txt_gm03", 36, "1e99", "地盤種別係数は 0 を超え 10 以下の範囲で入力して下さい"},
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
    constexpr const char* kLength = "上部工形状の延長は 0 m を超え 1000 m 以下の範囲で入力して下さい";
    constexpr const char* kStrength = "上部工コンクリートの設計基準強度は 18～40 N/mm2 の範囲で入力して下さい";
    constexpr const char* kAlpha = "地盤反力係数の推定に用いる係数α（N値→Kh値）は 0 を超え 1000 以下の範囲で入力して下さい";
    const Box_Entry cases[] = {
        {1, 0, "Txt_gm01", 0, "0", kLength},
        {1, 0, "Txt_gm01", 0, "1e-400", kLength},
        {1, 0, "Txt_gm01", 0, "0.0004", kLength},
        {1, 0, "Txt_gm01", 1, "0", "上部工形状の幅は 0 m を超え 1000 m 以下の範囲で入力して下さい"},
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
    Type_In_Cell(c().GridofGPow(), 1, 1, "-1", {"作用位置（x）は 0～24 m（ブロック幅）の範囲で入力して下さい"});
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
        {0, "30.000", "上部工形状の延長は 0 m を超え 1000 m 以下の範囲で入力して下さい"},
        {1, "24.000", "上部工形状の幅は 0 m を超え 1000 m 以下の範囲で入力して下さい"},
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
    Type(main.Txt_gm03(1), "-50", {"耐用年数は 0 年 を超え 1000 年 以下の範囲の整数で入力して下さい"});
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
        {1, 0, "Txt_gm01", 0, "abc", "上部工形状の延長は 0 m を超え 1000 m 以下の範囲で入力して下さい"},
        {1, 0, "Txt_gm01", 2, "", "上部工天端高は -200～200 m の範囲で入力して下さい"},
        {2, 1, "Txt_gm03", 1, "-50", "耐用年数は 0 年 を超え 1000 年 以下の範囲の整数で入力して下さい"},
        {3, 0, "Txt_gm11", 24, "-1", "舗装厚は 0 m 以上 2.2 m 未満（上部工の厚さ（上部工天端高－上部工下端高））の範囲で入力して下さい"},
        {1, 2, "Txt_gm03", 4, "-25",
         "上部工コンクリートのヤング係数は 0 kN/mm2 を超え 1000 kN/mm2 以下の範囲で入力して下さい"},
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

// --- 9. The seismic coefficient in use stays in use --------------------------------------

// rc_pier gives its seismic cases kh = 0.150 x 1.200 x 1.000 = 0.18 from the
// three factors. Choosing 直接入力 keeps that coefficient in the box, and
// Save writes it; a coefficient of 0 is not run without a question naming
// the seismic cases, and No runs nothing.
TEST_F(ScreenFileRun, DirectInputKeepsTheSeismicCoefficientAndAZeroIsAskedAbout) {
    const fs::path file = Open_Copy("rc_pier.vek");
    Show(8, 0);
    auto& box = main.Txt_gm03(2);
    EXPECT_EQ(box.Text(), "0.000");
    ASSERT_TRUE(sim.Click(dynamic_cast<forms::OptionButton&>(Control("Op_gm1", 0))));
    EXPECT_TRUE(box.Enabled());
    EXPECT_EQ(box.Text(), "0.180");
    Save();
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(file, lines));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "          0     $地震における係数の算定方法"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "      0.180     $設計震度"), lines.end());
    EXPECT_EQ(Run_Copy().seismic.coefficients[0], 0.18);

    Type(box, "0");
    EXPECT_EQ(box.Text(), "0.000");
    fs::remove(folder / "VEK_WIN.CAL");
    sim.AnswerNextMessageBox(forms::vbNo, "設計震度が 0.000 です。次の検討条件は地震力なしで計算されます\r"
                                          "　　レベル1地震動\r　　クレーン設置時（レベル1地震動）");
    ASSERT_TRUE(sim.ClickMenu(main.Menu_RunCal()));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_TRUE(sim.processes.Log().empty());
    EXPECT_FALSE(fs::exists(folder / "VEK_WIN.CAL"));
}

// An empty corrosion table is a pile line calculated without corrosion: the
// run asks first, naming the line.
TEST_F(ScreenFileRun, APileLineWithoutCorrosionRangesIsAskedAboutBeforeTheRun) {
    Open_Copy("rc_pier.vek");
    session.data.piles[0][2].corrosion.Fsk_Count = 0;
    sim.AnswerNextMessageBox(forms::vbNo, "腐食の範囲が入力されていません。次の杭列は腐食なしで計算されます\r"
                                          "　　杭  2列目\r\rこのまま計算を実行しますか？");
    ASSERT_TRUE(sim.ClickMenu(main.Menu_RunCal()));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(sim.messageBoxes.Texts().size(), 1u);
    EXPECT_TRUE(sim.processes.Log().empty());
}

// --- 10. Characters the file cannot hold ---------------------------------------------------

// é and 鷗 have no place in CP932: each is taken out as it is typed or
// pasted, with a message naming the box and the character; the rest of the
// entry stays and Save writes it.
TEST_F(ScreenFileRun, CharactersTheFileCannotHoldAreRefusedAsTheyAreTyped) {
    const fs::path file = Open_Copy("rc_pier.vek");
    Show(1, 0);
    auto& title = dynamic_cast<forms::TextBox&>(Control("Txt_gm00"));
    ASSERT_TRUE(sim.Focus(title));
    ASSERT_TRUE(sim.Select(title, 0, title.Length()));
    sim.AnswerNextMessageBox(vbOK, "業務名称に「é」は使えません。ファイルに書けない文字です。別の文字で入力して下さい");
    sim.AnswerNextMessageBox(vbOK, "業務名称に「鷗」は使えません。");
    ASSERT_TRUE(sim.Type(title, "Caféの鷗外"));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(title.Text(), "Cafの外");
    // Pasted together: one message names both.
    sim.AnswerNextMessageBox(vbOK, "業務名称に「é」「鷗」は使えません。");
    ASSERT_TRUE(sim.Paste(title, "é鷗"));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(title.Text(), "Cafの外");
    ASSERT_TRUE(sim.Tab());
    // A report name of page 8 the same way.
    Show(8, 4);
    ASSERT_TRUE(sim.Click(dynamic_cast<forms::OptionButton&>(Control("Op_gm001", 1))));
    auto& name = dynamic_cast<forms::TextBox&>(Control("Txt_gm001", 1));
    sim.AnswerNextMessageBox(vbOK, "「レベル1地震動」の帳票での名称に「é」は使えません。");
    ASSERT_TRUE(sim.Focus(name));
    ASSERT_TRUE(sim.Select(name, 0, name.Length()));
    ASSERT_TRUE(sim.Type(name, "é地震"));
    EXPECT_EQ(name.Text(), "地震");
    Save();
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(session.data.basic.title, "Cafの外");
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(file, lines));
    EXPECT_EQ(lines.at(1), "Cafの外");
}

// 業務名称 has 60 half-width characters in the file: typing the 61st (or a
// full-width character past the 59th byte) is refused at once with the
// width; what was typed up to it stays and Save writes it whole.
TEST_F(ScreenFileRun, TheTitleIsRefusedBeyondItsSixtyHalfWidthCharacters) {
    const fs::path file = Open_Copy("rc_pier.vek");
    Show(1, 0);
    auto& title = dynamic_cast<forms::TextBox&>(Control("Txt_gm00"));
    ASSERT_TRUE(sim.Focus(title));
    ASSERT_TRUE(sim.Select(title, 0, title.Length()));
    const std::string sixty = std::string(59, 'A') + "B";
    ASSERT_TRUE(sim.Type(title, sixty));
    EXPECT_TRUE(sim.messageBoxes.Log().empty());
    const std::string refused = "業務名称は半角60文字（全角30文字）までです。超えた分は入力できません";
    sim.AnswerNextMessageBox(vbOK, refused);
    ASSERT_TRUE(sim.Type(title, "C"));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(title.Text(), sixty);
    // A full-width character needs two: after 59 bytes it does not fit.
    ASSERT_TRUE(sim.Select(title, 0, title.Length()));
    sim.AnswerNextMessageBox(vbOK, refused);
    ASSERT_TRUE(sim.Type(title, std::string(59, 'A') + "桟"));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(title.Text(), std::string(59, 'A'));
    ASSERT_TRUE(sim.Tab());
    Save();
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(file, lines));
    EXPECT_EQ(lines.at(1), std::string(59, 'A'));
}

// --- 11. Typing on list cells and locked cells ---------------------------------------------

// A digit typed on a list cell is taken when the list offers it and refused
// with the list's entries when it does not; typed on a grey cell it is
// refused with the reason the cell is grey. Nothing of it is stored.
TEST_F(ScreenFileRun, TypingOnListAndLockedCellsIsTakenOrRefusedWithItsReason) {
    const fs::path file = Open_Copy("rc_pier.vek");
    Show(5, 0);
    auto& soil = c().GridofDoso();
    const int method_col = 6, kh_col = 8, e0_col = 9;
    const std::string method = soil.CellText(1, method_col);
    ASSERT_NE(method, "5");
    auto typed = [&](forms::ZebGrid& g, int row, int col, const std::string& text, const std::string& message) {
        SCOPED_TRACE(text + " in " + std::to_string(row) + "," + std::to_string(col));
        if (!message.empty()) sim.AnswerNextMessageBox(vbOK, message);
        ASSERT_TRUE(sim.ClickCell(g, row, col));
        ASSERT_TRUE(sim.Type(g, text));
        ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    };
    typed(soil, 1, method_col, "7", "Kh値の計算方法は一覧（1、2、3、4、5、6）から選んで下さい");
    EXPECT_EQ(soil.CellText(1, method_col), method);
    ASSERT_TRUE(soil.IsLocked(1, e0_col));
    typed(soil, 1, e0_col, "2", "変形係数（E0）は Kh値の計算方法が 5（E0値→Kh値）の層で入力します");
    EXPECT_EQ(soil.CellText(1, e0_col), "0.0");
    // Method 3 greys Kh, which then says why as E0 does.
    typed(soil, 1, method_col, "3", "");
    EXPECT_EQ(soil.CellText(1, method_col), "3");
    ASSERT_TRUE(soil.IsLocked(1, kh_col));
    typed(soil, 1, kh_col, "5", "地盤反力係数（Kh）は Kh値の計算方法が 1（Kh値直接入力）の層で入力します");
    typed(soil, 1, method_col, method, "");

    // The corrosion range whose upper limit is the virtual ground surface.
    Show(2, 1);
    auto& fsk = c().GridofFsk();
    int ground = 0;
    for (int r = 1; r < fsk.Rows() && !ground; ++r)
        if (fsk.CellText(r, 1) == "仮想地表面") ground = r;
    ASSERT_GT(ground, 0);
    typed(fsk, ground, 2, "1", "範囲上限は、範囲上限の指定方法が「直接入力」の範囲で入力します");
    EXPECT_EQ(fsk.CellText(ground, 2), "0.000");
    Save();
    EXPECT_TRUE(Same_Bytes(file, Example("rc_pier.vek")));
}

// The pile editor's catalogue lists choose from the catalogue: −500 typed
// on 杭径 is no choice of it, the list keeps its entry and says why.
TEST_F(ScreenFileRun, ANumberTypedOnACatalogueListChangesNoChoice) {
    Open_Copy("rc_pier.vek");
    Show(2, 0);
    sim.OnNextModal([&](forms::Form& f) {
        auto& e = dynamic_cast<frmKuiSun&>(f);
        if (e.Chk_gm03().Value() == 0) {
            ASSERT_TRUE(sim.Click(e.Chk_gm03()));
        }
        auto& list = e.Cmb_gm32(0);
        ASSERT_TRUE(list.Visible());
        const int chosen = list.ListIndex();
        const std::string shown = list.Text();
        sim.AnswerNextMessageBox(vbOK, "杭径はカタログの一覧から選んで下さい。\r一覧にない値は「カタログ値を用いる」を外して入力します");
        ASSERT_TRUE(sim.Type(list, "-500"));
        EXPECT_EQ(sim.messageBoxes.Texts().size(), 1u);
        EXPECT_EQ(list.ListIndex(), chosen);
        EXPECT_EQ(list.Text(), shown);
        ASSERT_TRUE(sim.Click(e.CB_Cancel()));
    });
    ASSERT_TRUE(sim.DblClickCell(dynamic_cast<forms::FlexGrid&>(Control("GridofKuiSun", 0)), 2, 1));
    EXPECT_TRUE(sim.host.AllRun());
}

// --- 12. What stays of a project or a sub-tab left -----------------------------------------

// The plan's label of the pile line last picked names a line of the
// project left: Open and New take it away. A hint speaks of a box of the
// sub-tab left: another sub-tab clears it.
TEST_F(ScreenFileRun, NoLabelOrHintOutlivesItsProjectOrSubTab) {
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "Open" : "New");
        Open_Copy("rc_pier.vek");
        Show(1, 1);
        ASSERT_TRUE(sim.ClickCell(c().GridofPile(0), 3, 1));
        auto& label = c().Lbl_gm01();
        EXPECT_TRUE(label.Visible());
        EXPECT_EQ(label.Caption(), "3列目");
        if (open) {
            Open_Copy("rc_pier_soft_clay.vek");
        } else {
            ASSERT_TRUE(sim.ClickMenu(main.Menu_FileNew()));
        }
        EXPECT_FALSE(label.Visible());
    }
    Open_Copy("rc_pier.vek");
    Show(1, 0);
    ASSERT_TRUE(sim.Focus(main.Txt_gm01(0)));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "上部工の長さを入力します");
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 2));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "");
}

// A cell left blank is stored as 0: after a copy across the face line the
// pile copied from shows 0.000 there, as the piles copied to do.
TEST_F(ScreenFileRun, AfterASoilCopyThePileCopiedFromShowsWhatWasCopied) {
    Open_Copy("rc_pier.vek");
    Show(5, 0);
    auto& soil = c().GridofDoso();
    int row = 1;
    while (row + 1 < soil.Rows() && !soil.CellText(row, 1).empty()) ++row;
    // Below the last layer, above the pile's tip at -34 m.
    ASSERT_TRUE(sim.EditCell(soil, row, 1, "-32"));
    EXPECT_EQ(soil.CellText(row, 2), "");
    sim.AnswerNextMessageBox(forms::vbYes, "法線直角方向の杭の土層データを現在表示している土層データでコピーします。");
    ASSERT_TRUE(sim.Click(dynamic_cast<forms::CommandButton&>(Control("Bt_gm5", 0))));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(soil.CellText(row, 2), "0.000");
    EXPECT_EQ(session.data.pile(1, 2).soil.cohesion[static_cast<std::size_t>(row)], 0.0);
    EXPECT_EQ(soil.CellText(row, 1), "-32.000");
}

// --- 13. A list looked at, layers in order, values that mean something ------------------

// rc_pier's first pile has its layers' tops at -12, -16, -23 and -29 m, the
// second layer clay with Kh method 6. Its list opened and left for another
// cell is no entry: no check runs, the 6 stays on the screen, in the project
// and in the file. The list and its legend hold all six methods, and 6
// chosen on another layer is taken and locks Kh and E0 as 2 to 4 do.
TEST_F(ScreenFileRun, AKhMethodListOpenedAndLeftKeepsItsMethod) {
    const fs::path file = Open_Copy("rc_pier.vek");
    Show(5, 0);
    auto& soil = c().GridofDoso();
    ASSERT_EQ(soil.CellText(2, 6), "6");
    EXPECT_EQ(soil.ColList(6), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(dynamic_cast<forms::Label&>(Control("Lbl_gm5", 6)).Caption(), "6：粘性土qu→N値→Kｈ値");
    int checks = 0;
    auto validate = soil.handlers().ValidateEdit;
    soil.handlers().ValidateEdit = [&](int i, int r, int col, const std::string& t, bool& cancel) {
        ++checks;
        validate(i, r, col, t, cancel);
    };
    ASSERT_TRUE(sim.BeginCellEdit(soil, 2, 6));
    ASSERT_TRUE(sim.ClickCell(soil, 3, 1));
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(soil.CellText(2, 6), "6");
    Show(1, 0);
    EXPECT_EQ(session.data.pile(1, 1).soil.kh_method[2], 6);
    EXPECT_TRUE(Clean());

    Show(5, 0);
    ASSERT_TRUE(sim.EditCell(soil, 1, 6, "6"));
    EXPECT_EQ(soil.CellText(1, 6), "6");
    EXPECT_TRUE(soil.IsLocked(1, 8));
    EXPECT_TRUE(soil.IsLocked(1, 9));
    ASSERT_TRUE(sim.EditCell(soil, 1, 6, "3"));
    Save();
    EXPECT_TRUE(Same_Bytes(file, Example("rc_pier.vek")));
}

// A layer's top lies below the one above it and above the one below it:
// typed out of order, or equal to either, it is refused naming the pile, the
// layer and the one it must lie below or above, in the words Open and the
// run use; the layer keeps its top.
TEST_F(ScreenFileRun, LayerTopsTypedOutOfOrderAreRefused) {
    const fs::path file = Open_Copy("rc_pier.vek");
    Show(5, 0);
    auto& soil = c().GridofDoso();
    const auto top = [](int layer, const char* level) {
        return "層上限の標高（法線平行方向 杭1 列目　法線直角方向 杭1 列目　" + std::to_string(layer) + "層目） " + level +
               " m は ";
    };
    const struct {
        int row;
        const char* typed;
        std::string message;
    } cases[] = {
        {2, "-5", top(2, "-5.000") + "1層目の層上限の標高 -12.000 m より低い値にして下さい"},
        {2, "-12", top(2, "-12.000") + "1層目の層上限の標高 -12.000 m より低い値にして下さい"},
        {2, "-23", top(2, "-23.000") + "3層目の層上限の標高 -23.000 m より高い値にして下さい"},
        {2, "-30", top(2, "-30.000") + "3層目の層上限の標高 -23.000 m より高い値にして下さい"},
        {1, "-16", top(1, "-16.000") + "2層目の層上限の標高 -16.000 m より高い値にして下さい"},
        {4, "-23.0001", top(4, "-23.000") + "3層目の層上限の標高 -23.000 m より低い値にして下さい"},
        {5, "-20", top(5, "-20.000") + "4層目の層上限の標高 -29.000 m より低い値にして下さい"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.typed) + " on layer " + std::to_string(k.row));
        const std::string held = soil.CellText(k.row, 1);
        Type_In_Cell(soil, k.row, 1, k.typed, {k.message});
        EXPECT_EQ(sim.messageBoxes.Log().back().text, k.message);
        EXPECT_EQ(soil.CellText(k.row, 1), held);
    }
    // Between its neighbours a top is taken.
    Type_In_Cell(soil, 2, 1, "-20");
    EXPECT_EQ(soil.CellText(2, 1), "-20.000");
    Type_In_Cell(soil, 2, 1, "-16");
    Show(1, 0);
    EXPECT_EQ(session.data.pile(1, 1).soil.top_level[2], -16.0);
    Save();
    EXPECT_TRUE(Same_Bytes(file, Example("rc_pier.vek")));
}

// A file whose first pile has its second layer at -5 m, above the first at
// -12 m (a text editor's work): Open lists it with its pile and layers, Save
// writes it back as it is, and the run refuses it before any program starts;
// mended on the page, the run's check passes.
TEST_F(ScreenFileRun, AStoredLayerOutOfOrderIsListedSavedAsItIsAndNotRun) {
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(Example("rc_pier.vek"), lines));
    const auto top = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.starts_with("    -16.000     $層上限の標高"); });
    ASSERT_NE(top, lines.end());
    top->replace(0, 11, "     -5.000");
    const fs::path file = folder / "DATA" / "layers.vek";
    ASSERT_TRUE(common::WriteTextLines(file, lines));
    const std::string bytes = harlune::test::File_Bytes(file);
    // One wording of the rule at Open, on the page, in the run and in the batch programs.
    const std::string rule = "層上限の標高（法線平行方向 杭1 列目　法線直角方向 杭1 列目　2層目） -5.000 m は "
                             "1層目の層上限の標高 -12.000 m より低い値にして下さい";
    sim.AnswerNextMessageBox(vbOK, rule);
    sim.fileDialogs.ExpectPath(file.string());
    ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(session.data.pile(1, 1).soil.top_level[2], -5.0);
    for (int page : {5, 1}) ASSERT_TRUE(sim.ClickButton(main.Toolbar2(), page));
    Save();
    EXPECT_EQ(harlune::test::File_Bytes(file), bytes);

    const std::string refusal =
        "入力できる範囲を外れた値があります\r　　" + rule + "\r　　「土質条件」のページで入力できる値に直して下さい";
    sim.OnNextModal([&](forms::Form&) { sim.Click(main.errorWindow().CB_Exit()); });
    ASSERT_TRUE(sim.ClickMenu(main.Menu_RunCal()));
    EXPECT_TRUE(sim.host.AllRun());
    EXPECT_EQ(main.Input_Error, refusal);
    EXPECT_TRUE(sim.processes.Log().empty());
    EXPECT_FALSE(fs::exists(folder / "VEK_WIN.CAL"));
    // The batch programs' reader refuses the same copy by itself.
    Project_Data read;
    Read_Info info;
    Read_Analysis_Copy(read, &info);
    EXPECT_TRUE(info.refusal.starts_with(rule + "（")) << info.refusal;

    Show(5, 0);
    Type_In_Cell(c().GridofDoso(), 2, 1, "-16");
    Show(1, 0);
    EXPECT_EQ(shell::Check_Input_Before_Run(main.Gather_Input_Check()), std::nullopt);
}

// A factor, a modulus, a count or a unit weight of 0 means nothing, and a
// pile wall as thick as its radius leaves no pipe: each is refused where it
// is typed, with its range, and the file stays as it was.
TEST_F(ScreenFileRun, ZeroFactorsModuliCountsAndWeightsAreRefusedWithTheirRanges) {
    const fs::path limit_state = Open_Copy("rc_pier_limit_state.vek");
    const Box_Entry limit_state_cases[] = {
        {8, -1, "Txt_gm03", 8, "0", "構造物係数 γi（常時）は 0 を超え 10 以下の範囲で入力して下さい"},
        {8, -1, "Txt_gm03", 11, "0.001", "構造物係数 γi（接岸時）は 0 を超え 10 以下の範囲で入力して下さい"},
        {8, -1, "Txt_gm03", 3, "0", "材料係数（γm）は 0 を超え 10 以下の範囲で入力して下さい"},
        {8, -1, "Txt_gm03", 12, "0",
         "部材係数 γb（押込み／引抜きせん断の検討）は 0 を超え 10 以下の範囲で入力して下さい"},
        {8, -1, "Txt_gm03", 15, "0",
         "部材係数 γb（水平方向の押抜きせん断の検討）は 0 を超え 10 以下の範囲で入力して下さい"},
        {1, -1, "Txt_gm03", 4, "0",
         "上部工コンクリートのヤング係数は 0 kN/mm2 を超え 1000 kN/mm2 以下の範囲で入力して下さい"},
    };
    for (const auto& k : limit_state_cases) Refused(k);
    EXPECT_TRUE(Clean());
    Save();
    EXPECT_TRUE(Same_Bytes(limit_state, Example("rc_pier_limit_state.vek")));

    const fs::path pc = Open_Copy("pc_pier.vek");
    const Box_Entry pc_cases[] = {
        {3, -1, "Txt_gm11", 16, "0", "桁本数は 2～30 本（床版の幅に収まる本数）の範囲の整数で入力して下さい"},
        {3, -1, "Txt_gm11", 16, "2.5", "桁本数は 2～30 本（床版の幅に収まる本数）の範囲の整数で入力して下さい"},
        {3, -1, "Txt_gm11", 17, "0", "ホロー桁の単位体積重量は 0 kN/m3 を超え 100 kN/m3 以下の範囲で入力して下さい"},
        {3, -1, "Txt_gm11", 18, "0",
         "桁間コンクリートの単位体積重量は 0 kN/m3 を超え 100 kN/m3 以下の範囲で入力して下さい"},
        {3, -1, "Txt_gm11", 15, "0", "受梁の単位体積重量は 0 kN/m3 を超え 100 kN/m3 以下の範囲で入力して下さい"},
    };
    for (const auto& k : pc_cases) Refused(k);

    // pc_pier's piles have walls of 19 and 16 mm; the diameter typed as 300 mm.
    Show(2, 0);
    sim.OnNextModal([&](forms::Form& f) {
        auto& e = dynamic_cast<frmKuiSun&>(f);
        if (e.Chk_gm03().Value() != 0) {
            ASSERT_TRUE(sim.Click(e.Chk_gm03()));
        }
        Type(e.Txt_gm2(3), "300");
        ASSERT_EQ(e.Txt_gm2(4).Text(), "19.000");
        const struct {
            int box;
            const char* typed;
            const char* message;
        } walls[] = {
            {4, "150", "杭厚さ１は 0 mm を超え 150 mm 未満（杭径の半径）の範囲で入力して下さい"},
            {5, "160", "杭厚さ２は 0 mm を超え 150 mm 未満（杭径の半径）の範囲で入力して下さい"},
            {3, "38",
             "杭径を 38.000 mm にすると、杭厚さ１（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 19.000 mm が範囲 0 mm "
             "を超え 19 mm 未満（杭径の半径） を外れています。杭径を直して下さい"},
            {3, "0.0004", "杭径は 0 mm を超え 5000 mm 以下の範囲で入力して下さい"},
        };
        for (const auto& w : walls) {
            SCOPED_TRACE(w.typed);
            auto& box = e.Txt_gm2(w.box);
            const std::string held = box.Text();
            Type(box, w.typed, {w.message});
            EXPECT_EQ(sim.messageBoxes.Log().back().text, w.message);
            EXPECT_EQ(box.Text(), held);
        }
        // Within the radius the wall is taken.
        Type(e.Txt_gm2(4), "149");
        EXPECT_EQ(e.Txt_gm2(4).Text(), "149.000");
        ASSERT_TRUE(sim.Click(e.CB_Cancel()));
    });
    ASSERT_TRUE(sim.DblClickCell(dynamic_cast<forms::FlexGrid&>(Control("GridofKuiSun", 0)), 2, 1));
    EXPECT_TRUE(sim.host.AllRun());
    EXPECT_TRUE(Clean());
    Save();
    EXPECT_TRUE(Same_Bytes(pc, Example("pc_pier.vek")));
}

// Zeros a file holds where they mean nothing are saved as they are, and the
// run refuses each by its name and the page it is entered on, before any
// batch program (whose reader refuses the copy by the same name). A 0 where
// a new project gives a value (a factor, a modulus) is listed at Open; one
// a new PC deck holds until it is entered opens without a word.
TEST_F(ScreenFileRun, StoredZerosAreRefusedByTheRunByName) {
    const struct {
        const char* example;
        const char* label;
        int field;  // 1-based field of the line
        const char* named;
        const char* page;
        bool listed = false;
    } cases[] = {
        {"rc_pier_limit_state.vek", "$構造物係数", 1, "構造物係数 γi（常時） が入力されていません",
         "「計算条件」のページの「杭頭部の検討１」で入力して下さい", true},
        {"rc_pier_limit_state.vek", "$材料係数", 1, "材料係数（γm） が入力されていません",
         "「計算条件」のページの「杭頭部の検討１」で入力して下さい", true},
        {"rc_pier_limit_state.vek", "$上部工コンクリートのヤング係数", 1,
         "上部工コンクリートのヤング係数 が入力されていません", "「基本条件」のページの「条件その３」で入力して下さい",
         true},
        {"pc_pier.vek", "$ホロー桁　一桁当たりの桁数", 1, "桁本数 が入力されていません",
         "「上部工」のページの「ホロー桁(断面)」で入力して下さい"},
        {"pc_pier.vek", "$桁間コンクリートの単位体積重量", 1, "桁間コンクリートの単位体積重量 が入力されていません",
         "「上部工」のページの「ホロー桁(断面)」で入力して下さい"},
        {"pc_pier.vek", "$受梁の単位体積重量", 1, "受梁の単位体積重量 が入力されていません",
         "「上部工」のページの「受梁」で入力して下さい"},
        {"pc_pier.vek", "$ホロー桁の単位体積重量", 1, "ホロー桁の単位体積重量 が入力されていません",
         "「上部工」のページの「ホロー桁(断面)」で入力して下さい"},
        {"pc_pier.vek", "$地覆コンクリートの単位体積重量", 1, "地覆の単位体積重量 が入力されていません",
         "「上部工」のページの「橋面工」で入力して下さい"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.label);
        std::vector<std::string> lines;
        ASSERT_TRUE(common::ReadTextLines(Example(k.example), lines));
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [&](const std::string& l) { return l.find(k.label) != std::string::npos; });
        ASSERT_NE(line, lines.end());
        const std::size_t at = static_cast<std::size_t>(k.field - 1) * 11;
        // 0 in the field's own pattern, so that Save writes the line back as it was.
        const std::string field = line->substr(at, 11);
        const auto point = field.find('.');
        const std::string zero = point == std::string::npos ? "0" : "0." + std::string(field.size() - point - 1, '0');
        line->replace(at, 11, std::string(11 - zero.size(), ' ') + zero);
        const fs::path file = folder / "DATA" / "zero.vek";
        ASSERT_TRUE(common::WriteTextLines(file, lines));
        const std::string bytes = harlune::test::File_Bytes(file);
        sim.fileDialogs.ExpectPath(file.string());
        const std::size_t line_number = static_cast<std::size_t>(line - lines.begin()) + 1;
        if (k.listed) sim.AnswerNextMessageBox(vbOK, std::string(k.named) + "（" + std::to_string(line_number) + " 行目）");
        ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
        if (!k.listed) {
            EXPECT_TRUE(sim.messageBoxes.Log().empty() || sim.messageBoxes.Log().back().title != "範囲を外れた値");
        }
        for (int page : {1, 3, 8, 1}) ASSERT_TRUE(sim.ClickButton(main.Toolbar2(), page));
        Save();
        EXPECT_EQ(harlune::test::File_Bytes(file), bytes);
        Project_Data read;
        Read_Info info;
        Read_Analysis_Copy(read, &info);
        EXPECT_TRUE(info.refusal.starts_with(k.named)) << info.refusal;
        sim.OnNextModal([&](forms::Form&) { sim.Click(main.errorWindow().CB_Exit()); });
        ASSERT_TRUE(sim.ClickMenu(main.Menu_RunCal()));
        EXPECT_NE(main.Input_Error.find(std::string("\r　　") + k.named + "\r　　" + k.page), std::string::npos)
            << main.Input_Error;
        EXPECT_TRUE(sim.processes.Log().empty());
        sim.messageBoxes.Clear();
    }
}

}  // namespace
}  // namespace harlune::pages::testing
