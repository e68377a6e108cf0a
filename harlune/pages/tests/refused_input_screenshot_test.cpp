// The messages of refused input as the engineer sees them, offscreen: each
// is raised by driving the pages, then shown through the Qt message box with
// the text, buttons and title the pages asked for, and kept as an artefact.
// The input check's message on the pile lines is shown in the error window.
#include "common/text_file.hpp"
#include "harlune/pages/kuisun_editor.hpp"
#include "harlune/shell/input_check.hpp"
#include "harlune/shell/text_rules.hpp"
#include "project/project_file.hpp"
#include "qt_shots.hpp"
#include "qtcommon/translations.hpp"
#include "sample_projects.hpp"

namespace harlune::pages::testing {
namespace {

using forms::vbOK;

class RefusedInputShots : public PagesTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        ASSERT_TRUE(qtcommon::LoadJapaneseTranslations());
    }
    void Type(forms::TextBox& box, const std::string& text) {
        ASSERT_TRUE(sim.Focus(box));
        ASSERT_TRUE(sim.Select(box, 0, box.Length()));
        ASSERT_TRUE(sim.Type(box, text));
        ASSERT_TRUE(sim.Tab());
    }
    void Photograph_Last_Message(const std::string& file) { harlune::pages::testing::Photograph_Last_Message(sim, file); }
};

TEST_F(RefusedInputShots, TheMessagesOfRefusedInput) {
    Open_Copy("rc_pier.vek");
    auto& c = pages.controls();

    // A block length beyond what a project file holds.
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 0));
    sim.AnswerNextMessageBox(vbOK, "延長は 0 m を超え 1000 m 以下");
    Type(main.Txt_gm01(0), "1200");
    Photograph_Last_Message("harlune_refused_block_length.png");

    // Spacings entered, then a width they no longer fit.
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 1));
    auto& spacings = c.GridofPile(1);
    ASSERT_TRUE(sim.ClickCell(spacings, 1, 1));
    ASSERT_TRUE(sim.Type(spacings, "1"));
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 0));
    // The crane loads at 22 m: named before the width is taken.
    sim.AnswerNextMessageBox(forms::vbNo, "次の集中荷重がブロックの範囲外になります");
    Type(main.Txt_gm01(1), "20");
    Photograph_Last_Message("harlune_loads_outside_question.png");
    sim.AnswerNextMessageBox(forms::vbYes, "次の集中荷重がブロックの範囲外になります");
    sim.AnswerNextMessageBox(forms::vbNo, "入力した杭の列間隔は新しい幅に合いません");
    Type(main.Txt_gm01(1), "20");
    Photograph_Last_Message("harlune_spacings_question.png");
    // A new count over them.
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 1));
    sim.AnswerNextMessageBox(forms::vbNo, "入力した杭の列間隔は均等な配置に置き換わります。");
    Type(main.Txt_gm02(1), "5");
    EXPECT_EQ(main.Txt_gm02(1).Text(), "4");
    Photograph_Last_Message("harlune_spacings_count_question.png");
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 0));

    // An emptied slope end: the box shows its end again.
    sim.AnswerNextMessageBox(vbOK, "法勾配終点位置は 0～1000 m の範囲で入力して下さい");
    ASSERT_TRUE(sim.Focus(main.Txt_gm01(8)));
    ASSERT_TRUE(sim.Select(main.Txt_gm01(8), 0, main.Txt_gm01(8).Length()));
    ASSERT_TRUE(sim.Delete(main.Txt_gm01(8)));
    ASSERT_TRUE(sim.Tab());
    EXPECT_EQ(main.Txt_gm01(8).Text(), "16.000");
    Photograph_Last_Message("harlune_refused_emptied_box.png");

    // The pile editor refusing a nearly flat pile.
    main.Toolbar2_ButtonClick(2);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(1), 0));
    sim.OnNextModal([&](forms::Form& f) {
        auto& e = dynamic_cast<frmKuiSun&>(f);
        sim.AnswerNextMessageBox(vbOK, "傾斜角は -30～30");
        ASSERT_TRUE(sim.Focus(e.Txt_gm2(2)));
        ASSERT_TRUE(sim.Select(e.Txt_gm2(2), 0, e.Txt_gm2(2).Length()));
        ASSERT_TRUE(sim.Type(e.Txt_gm2(2), "89.9999"));
        ASSERT_TRUE(sim.Focus(e.CB_Exit()));
        ASSERT_TRUE(sim.Click(e.CB_Cancel()));
    });
    ASSERT_TRUE(sim.DblClickCell(dynamic_cast<forms::FlexGrid&>(Control("GridofKuiSun", 0)), 2, 1));
    Photograph_Last_Message("harlune_refused_batter_angle.png");

    // A load position emptied under its load, and a load without a position.
    main.Toolbar2_ButtonClick(6);
    ASSERT_TRUE(sim.Choose(c.Cmb_gm60(), std::string("クレーン設置時")));
    auto& loads = c.GridofGPow();
    sim.AnswerNextMessageBox(vbOK, "鉛直荷重のある行の作用位置 x は消せません");
    ASSERT_TRUE(sim.ClickCell(loads, 2, 1));
    ASSERT_TRUE(sim.Key(loads, forms::vbKeyBack));
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    Photograph_Last_Message("harlune_load_position_kept.png");
    ASSERT_TRUE(sim.Key(forms::vbKeyEscape));
    sim.AnswerNextMessageBox(vbOK, "作用位置 x のない行には鉛直荷重を入力できません");
    ASSERT_TRUE(sim.ClickCell(loads, 3, 2));
    ASSERT_TRUE(sim.Type(loads, "100"));
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    Photograph_Last_Message("harlune_load_without_position.png");
    ASSERT_TRUE(sim.Key(forms::vbKeyEscape));
    main.Toolbar2_ButtonClick(1);

    // A file with more pile lines than the installation handles.
    Project_Data wide;
    ASSERT_TRUE(Read_Project_File(fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek", wide, session.Version()));
    Set_Pile_Line_Counts(wide, 25, wide.geometry.Pile_Line_Cnt[1]);
    wide.geometry.pile_positions[0].assign(27, 0.0);
    for (int k = 1; k <= 26; ++k) wide.geometry.pile_positions[0][k] = k;
    wide.geometry.block_length = 26;
    const fs::path wide_file = folder / "DATA" / "wide.vek";
    ASSERT_TRUE(Write_Project_File(wide_file, wide, session.catalogs, session.Version()));
    sim.AnswerNextMessageBox(forms::vbNo);  // the save question of the changes above
    sim.fileDialogs.ExpectPath(wide_file.string());
    sim.AnswerNextMessageBox(vbOK, "杭の最大本数 20 本を超えています");
    main.Menu_FileOpen_Click();
    Photograph_Last_Message("harlune_too_many_pile_lines.png");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

// A file holding values the boxes would not take, opened: the list of them,
// and page 1 with the design depth's box marked.
TEST_F(RefusedInputShots, AFileWithValuesOutOfRangeIsListedAndItsBoxMarked) {
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek", lines));
    for (auto& line : lines) {
        if (line.ends_with("$設計水深　前面")) line.replace(0, 11, "   -250.000");
        if (line.ends_with("$耐用年数")) line.replace(0, 11, "       1200");
    }
    // The first pile's upper wall beyond its range, its first layer's N値
    // below 0 and its second layer's top above the first's.
    for (const auto& [label, now] : {std::pair{"$肉厚（接合より上）", "    600.000"}, std::pair{"$Ｎ値", "     -10.00"},
                                     std::pair{"    -16.000     $層上限の標高", "     -5.000"}}) {
        const std::string tail = label;
        const auto at = std::ranges::find_if(lines, [&](const std::string& l) { return l.ends_with(tail) || l == tail; });
        ASSERT_NE(at, lines.end()) << label;
        at->replace(0, 11, now);
    }
    // The crane case's first load off the block, at x = -1 m.
    for (std::size_t k = 0; k + 5 < lines.size(); ++k)
        if (lines[k] == "$クレーン作業時" && lines[k + 4] == "          2") lines[k + 5].replace(0, 11, "     -1.000");
    const fs::path file = folder / "DATA" / "out_of_range.vek";
    ASSERT_TRUE(common::WriteTextLines(file, lines));
    sim.fileDialogs.ExpectPath(file.string());
    sim.AnswerNextMessageBox(vbOK, "入力できる範囲を外れた値があります");
    main.Menu_FileOpen_Click();
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    Photograph_Last_Message("harlune_out_of_range_list.png");

    forms_qt::View view(rt);
    rt.SetHost(&view);
    main.Tab_gm(0).SetTab(0);
    EXPECT_TRUE(shell::MarkedOutOfRange(main.Txt_gm01(5)));
    Save_Window(view, main, "harlune_out_of_range_marked.png");
    // The load's cell on page 6, marked as the box is.
    main.Toolbar2_ButtonClick(6);
    ASSERT_TRUE(sim.Choose(pages.controls().Cmb_gm60(), "クレーン設置時"));
    EXPECT_TRUE(shell::MarkedOutOfRange(pages.controls().GridofGPow(), 1, 1));
    Save_Window(view, main, "harlune_load_off_block_marked.png");
    // The pile's wall on page 2 and the layers' cells on page 5.
    main.Toolbar2_ButtonClick(2);
    EXPECT_TRUE(shell::MarkedOutOfRange(pages.controls().GridofKuiSun(0), 5, 1));
    Save_Window(view, main, "harlune_pile_wall_marked.png");
    main.Toolbar2_ButtonClick(5);
    EXPECT_TRUE(shell::MarkedOutOfRange(pages.controls().GridofDoso(), 2, 1));
    EXPECT_TRUE(shell::MarkedOutOfRange(pages.controls().GridofDoso(), 1, 7));
    Save_Window(view, main, "harlune_soil_layers_marked.png");
    rt.SetHost(&sim.host);
}

// Years are whole: a design life written 50.5 by hand is listed and shown in
// full in its marked box, and 12.5 years typed are refused.
// A file holding values that follow from others otherwise than their inputs
// give (pc_pier's first beam with 3 m piles, its second girder's KS 5 m) and
// a study position past its list: Open lists the position as a value the
// page does not take, marking its list empty, and then the values calculated
// as their inputs give them.
TEST_F(RefusedInputShots, AFileHoldingDerivedValuesOtherwiseIsListed) {
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(fs::path(VEK_PROGRAM_DIR) / "examples" / "pc_pier.vek", lines));
    for (const auto& c : harlune::test::Stale_Derived_Cases())
        if (std::string(c.name) == "beam_pile" || std::string(c.name) == "girder_ks") lines = c.Apply(lines);
    ASSERT_TRUE(harlune::test::Edit_Field(lines, "$法線直角方向の検討位置", "          7"));
    const fs::path file = folder / "DATA" / "derived.vek";
    ASSERT_TRUE(common::WriteTextLines(file, lines));
    sim.fileDialogs.ExpectPath(file.string());
    sim.AnswerNextMessageBox(vbOK, "検討位置の番号（法線直角方向） 7 が範囲 0～3（一覧の最後の検討位置） を外れています");
    sim.AnswerNextMessageBox(vbOK, "受梁の杭径（1列目） 3.000 m はファイルの値です");
    main.Menu_FileOpen_Click();
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    const auto& log = sim.messageBoxes.Log();
    ASSERT_GE(log.size(), 2u);
    Photograph_Message(log[log.size() - 2], "harlune_study_position_listed.png");
    Photograph_Last_Message("harlune_derived_values_listed.png");

    forms_qt::View view(rt);
    rt.SetHost(&view);
    main.Tab_gm(0).SetTab(1);
    EXPECT_TRUE(shell::MarkedOutOfRange(pages.controls().Cmb_gm010(1)));
    EXPECT_EQ(pages.controls().Cmb_gm010(1).ListIndex(), -1);
    Save_Window(view, main, "harlune_study_position_marked.png");
    rt.SetHost(&sim.host);
}

TEST_F(RefusedInputShots, AFractionOfAYear) {
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek", lines));
    ASSERT_TRUE(harlune::test::Edit_Field(lines, "$耐用年数", "       50.5"));
    const fs::path file = folder / "DATA" / "years.vek";
    ASSERT_TRUE(common::WriteTextLines(file, lines));
    sim.fileDialogs.ExpectPath(file.string());
    sim.AnswerNextMessageBox(vbOK, "耐用年数 50.500 年 は整数ではありません");
    main.Menu_FileOpen_Click();
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    Photograph_Last_Message("harlune_fraction_of_year_list.png");

    forms_qt::View view(rt);
    rt.SetHost(&view);
    main.Toolbar2_ButtonClick(2);
    main.Tab_gm(1).SetTab(1);
    EXPECT_EQ(main.Txt_gm03(1).Text(), "50.5");
    EXPECT_TRUE(shell::MarkedOutOfRange(main.Txt_gm03(1)));
    Save_Window(view, main, "harlune_fraction_of_year_marked.png");
    rt.SetHost(&sim.host);
    sim.AnswerNextMessageBox(vbOK, "電気防食有効年数は 0～50 年（耐用年数）の範囲の整数で入力して下さい");
    Type(main.Txt_gm03(0), "12.5");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    Photograph_Last_Message("harlune_fraction_of_year_refused.png");
}

// What is said instead of taking a value in silence: a character the file
// cannot hold, a key on a grey cell and on a list cell, a number typed on a
// catalogue list, the question before a run with kh = 0, the pile editor
// with its terms.
TEST_F(RefusedInputShots, WhatIsSaidInsteadOfTakingAValueInSilence) {
    Open_Copy("rc_pier.vek");
    auto& c = pages.controls();
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 0));
    auto& title = dynamic_cast<forms::TextBox&>(Control("Txt_gm00"));
    sim.AnswerNextMessageBox(vbOK, "業務名称に「鷗」は使えません");
    ASSERT_TRUE(sim.Focus(title));
    ASSERT_TRUE(sim.Type(title, "鷗"));
    Photograph_Last_Message("harlune_unwritable_character.png");

    main.Toolbar2_ButtonClick(5);
    auto& soil = c.GridofDoso();
    sim.AnswerNextMessageBox(vbOK, "変形係数（E0）は");
    ASSERT_TRUE(sim.ClickCell(soil, 1, 9));
    ASSERT_TRUE(sim.Type(soil, "2"));
    Photograph_Last_Message("harlune_grey_cell_typed.png");
    sim.AnswerNextMessageBox(vbOK, "Kh値の計算方法は一覧");
    ASSERT_TRUE(sim.ClickCell(soil, 1, 6));
    ASSERT_TRUE(sim.Type(soil, "7"));
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    Photograph_Last_Message("harlune_list_cell_typed.png");

    main.Toolbar2_ButtonClick(2);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(1), 0));
    forms_qt::View view(rt);
    rt.SetHost(&view);
    auto body = Photograph_Modal(rt, view, "harlune_pile_editor_catalogue.png", [&](forms::Form& f) {
        auto& e = dynamic_cast<frmKuiSun&>(f);
        if (e.Chk_gm03().Value() == 0) {
            ASSERT_TRUE(sim.Click(e.Chk_gm03()));
        }
        sim.AnswerNextMessageBox(vbOK, "杭径はカタログの一覧から選んで下さい");
        ASSERT_TRUE(sim.Type(e.Cmb_gm32(0), "-500"));
    });
    ASSERT_TRUE(sim.DblClickCell(dynamic_cast<forms::FlexGrid&>(Control("GridofKuiSun", 0)), 2, 1));
    EXPECT_TRUE(body());
    Photograph_Last_Message("harlune_catalogue_typed.png");
    main.Toolbar2_ButtonClick(8);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(7), 3));
    auto head = Photograph_Modal(rt, view, "harlune_pile_head_editor.png");
    ASSERT_TRUE(sim.DblClickCell(dynamic_cast<forms::FlexGrid&>(Control("GridofKuiSun", 1)), 2, 1));
    EXPECT_TRUE(head());
    rt.SetHost(&sim.host);

    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(7), 0));
    session.data.seismic.seismic_method = 0;
    session.data.seismic.coefficients[0] = 0;
    main.Txt_gm03(2).SetText("0.000");
    ASSERT_TRUE(sim.Click(dynamic_cast<forms::OptionButton&>(Control("Op_gm1", 0))));
    main.Txt_gm03(2).SetText("0.000");
    session.data.piles[0][3].corrosion.Fsk_Count = 0;
    sim.AnswerNextMessageBox(forms::vbNo, "設計震度が 0.000 です");
    ASSERT_TRUE(sim.ClickMenu(main.Menu_RunCal()));
    Photograph_Last_Message("harlune_run_question.png");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

// The pile lines' refusals and questions: a block length of 0, a count
// beyond the installation's limit, and a file whose lines run backwards.
TEST_F(RefusedInputShots, ThePileLinesRefusalsAndQuestions) {
    Open_Copy("rc_pier.vek");
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 0));
    sim.AnswerNextMessageBox(vbOK, "上部工形状の延長は 0 m を超え 1000 m 以下の範囲で入力して下さい");
    Type(main.Txt_gm01(0), "0");
    Photograph_Last_Message("harlune_refused_zero_length.png");

    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 1));
    sim.AnswerNextMessageBox(forms::vbNo, "杭の最大本数は２０本までです。");
    Type(main.Txt_gm02(0), "66");
    EXPECT_EQ(main.Txt_gm02(0).Text(), "6");
    Photograph_Last_Message("harlune_pile_count_question.png");

    Project_Data backwards;
    const fs::path example = fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek";
    ASSERT_TRUE(Read_Project_File(example, backwards, session.Version()));
    auto& pos = backwards.geometry.pile_positions[0];
    pos[3] = pos[2] - 1.0;
    const fs::path file = folder / "DATA" / "backwards.vek";
    ASSERT_TRUE(Write_Project_File(file, backwards, session.catalogs, session.Version()));
    session.Changed_Flg = {0, 0};
    sim.fileDialogs.ExpectPath(file.string());
    sim.AnswerNextMessageBox(vbOK, "杭の列の位置（法線平行方向 3列目） ");
    main.Menu_FileOpen_Click();
    Photograph_Last_Message("harlune_pile_lines_out_of_order.png");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

// The pile editor's 一括コピー names the piles it reaches: the row shown.
TEST_F(RefusedInputShots, TheBulkCopyNamesItsReach) {
    Open_Copy("rc_pier.vek");
    main.Toolbar2_ButtonClick(2);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(1), 0));
    sim.OnNextModal([&](forms::Form& f) {
        auto& e = dynamic_cast<frmKuiSun&>(f);
        sim.AnswerNextMessageBox(forms::vbNo, "表示している杭列のすべての杭（法線直角方向 1～4列目）の形状寸法データにコピーします。");
        ASSERT_TRUE(sim.Click(e.Bt_gm3(1)));
        ASSERT_TRUE(sim.Click(e.CB_Cancel()));
    });
    ASSERT_TRUE(sim.DblClickCell(dynamic_cast<forms::FlexGrid&>(Control("GridofKuiSun", 0)), 2, 1));
    Photograph_Last_Message("harlune_bulk_copy_question.png");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

// A member's size of 0 refused with the range that leaves out its 0: the
// pile editor's diameter and the cross beam's h.
TEST_F(RefusedInputShots, AMemberSizeOfZeroIsRefused) {
    const fs::path file = folder / "DATA" / "pc_pier.vek";
    Project_Data d;
    ASSERT_TRUE(Read_Project_File(fs::path(VEK_PROGRAM_DIR) / "examples" / "pc_pier.vek", d, session.Version()));
    for (auto& line : d.piles)
        for (auto& pile : line) pile.dims.catalogue_flag = 0;
    ASSERT_TRUE(Write_Project_File(file, d, session.catalogs, session.Version()));
    sim.fileDialogs.ExpectPath(file.string());
    main.Menu_FileOpen_Click();

    main.Toolbar2_ButtonClick(2);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(1), 0));
    sim.OnNextModal([&](forms::Form& f) {
        auto& e = dynamic_cast<frmKuiSun&>(f);
        sim.AnswerNextMessageBox(vbOK, "杭径は 0 mm を超え 5000 mm 以下の範囲で入力して下さい");
        Type(e.Txt_gm2(3), "0");
        ASSERT_TRUE(sim.Click(e.CB_Cancel()));
    });
    ASSERT_TRUE(sim.DblClickCell(dynamic_cast<forms::FlexGrid&>(Control("GridofKuiSun", 0)), 2, 1));
    Photograph_Last_Message("harlune_refused_zero_diameter.png");

    main.Toolbar2_ButtonClick(3);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(2), 1));
    auto& depths = pages.controls().GridofGLength();
    sim.AnswerNextMessageBox(vbOK, "受梁の h の寸法は 0 m を超え 3.35 m 以下（区間1の 3×P1＋2×P2 の 2 倍から隣の受梁の h を除いた長さ）"
                   "の範囲で入力して下さい");
    ASSERT_TRUE(sim.ClickCell(depths, 1, 1));
    ASSERT_TRUE(sim.Type(depths, "0"));
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    Photograph_Last_Message("harlune_refused_zero_beam_depth.png");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

// A spacing typed moves its line alone; the status bar names the next
// spacing, which took up the change.
TEST_F(PagesTest, TheStatusBarNamesTheSpacingThatTookUpTheChange) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    Open_Program_Example("rc_pier.vek");
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 1));
    auto& grid = pages.controls().GridofPile(0);
    ASSERT_TRUE(sim.ClickCell(grid, 2, 1));
    ASSERT_TRUE(sim.Type(grid, "9.9"));
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    EXPECT_NE(main.StatusBar1->PanelText(1).find("3列目の列間隔が 5.000 m から 0.100 m に変わりました"), std::string::npos)
        << main.StatusBar1->PanelText(1);
    Save_Window(view, main, "harlune_spacing_note.png");
    rt.SetHost(&sim.host);
}

// The input check's message on a pile line out of order, in the error window.
TEST_F(RefusedInputShots, TheErrorWindowNamesThePileLineOutOfOrder) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    main.Input_Error = "杭の列の位置が正しくありません\r　　法線平行方向2列目";
    main.errorWindow().Show(forms::vbModeless, &main);
    Save_Window(view, main.errorWindow(), "harlune_error_pile_line_order.png");
    main.errorWindow().Unload();
    rt.SetHost(&sim.host);
}

// Layers out of order and values without meaning: a layer's top typed
// above the layer over it, a file holding such a layer (its Open list and
// the run's refusal in the error window), a factor of 0, a pile wall as
// thick as the radius.
TEST_F(RefusedInputShots, LayersOutOfOrderAndValuesWithoutMeaning) {
    Open_Copy("rc_pier.vek");
    main.Toolbar2_ButtonClick(5);
    auto& soil = pages.controls().GridofDoso();
    sim.AnswerNextMessageBox(vbOK, "2層目） -5.000 m は 1層目の層上限の標高 -12.000 m より低い値にして下さい");
    ASSERT_TRUE(sim.ClickCell(soil, 2, 1));
    ASSERT_TRUE(sim.Type(soil, "-5"));
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    Photograph_Last_Message("harlune_refused_layer_order.png");

    main.Toolbar2_ButtonClick(2);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(1), 0));
    sim.OnNextModal([&](forms::Form& f) {
        auto& e = dynamic_cast<frmKuiSun&>(f);
        if (e.Chk_gm03().Value() != 0) {
            ASSERT_TRUE(sim.Click(e.Chk_gm03()));
        }
        Type(e.Txt_gm2(3), "300");
        sim.AnswerNextMessageBox(vbOK, "杭厚さ１は 0 mm を超え 150 mm 未満（杭径の半径）の範囲で入力して下さい");
        Type(e.Txt_gm2(4), "150");
        ASSERT_TRUE(sim.Click(e.CB_Cancel()));
    });
    ASSERT_TRUE(sim.DblClickCell(dynamic_cast<forms::FlexGrid&>(Control("GridofKuiSun", 0)), 2, 1));
    Photograph_Last_Message("harlune_refused_wall_radius.png");

    Open_Copy("rc_pier_limit_state.vek");
    main.Toolbar2_ButtonClick(8);
    for (int t = 0; t < main.Tab_gm(7).Tabs() && !main.Txt_gm03(8).CanFocus(); ++t)
        ASSERT_TRUE(sim.ClickTab(main.Tab_gm(7), t));
    sim.AnswerNextMessageBox(vbOK, "構造物係数 γi（常時）は 0 を超え 10 以下");
    Type(main.Txt_gm03(8), "0");
    Photograph_Last_Message("harlune_refused_zero_factor.png");

    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek", lines));
    for (auto& line : lines)
        if (line.starts_with("    -16.000     $層上限の標高")) line.replace(0, 11, "     -5.000");
    const fs::path file = folder / "DATA" / "layers.vek";
    ASSERT_TRUE(common::WriteTextLines(file, lines));
    sim.fileDialogs.ExpectPath(file.string());
    sim.AnswerNextMessageBox(vbOK, "2層目） -5.000 m は 1層目の層上限の標高 -12.000 m より低い値にして下さい");
    main.Menu_FileOpen_Click();
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    Photograph_Last_Message("harlune_layer_order_list.png");

    const auto refusal = shell::Check_Input_Before_Run(main.Gather_Input_Check());
    ASSERT_TRUE(refusal);
    forms_qt::View view(rt);
    rt.SetHost(&view);
    main.Input_Error = *refusal;
    main.errorWindow().Show(forms::vbModeless, &main);
    Save_Window(view, main.errorWindow(), "harlune_error_layer_order.png");
    main.errorWindow().Unload();
    rt.SetHost(&sim.host);
}

// The run's refusal of a value out of range, by its page, in the error window.
TEST_F(RefusedInputShots, TheErrorWindowNamesTheValueOutOfRangeByItsPage) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    main.Input_Error = "入力できる範囲を外れた値があります\r"
                       "　　杭厚さ１（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 600.000 mm が範囲 0 mm を超え 200 mm 以下 "
                       "を外れています\r　　「杭寸法」のページの「杭寸法」で入力できる値に直して下さい";
    main.errorWindow().Show(forms::vbModeless, &main);
    Save_Window(view, main.errorWindow(), "harlune_error_value_out_of_range.png");
    main.errorWindow().Unload();
    rt.SetHost(&sim.host);
}

// The error window after its help is shown: the ring is back on OK, which
// Enter presses, not the help once more.
TEST_F(RefusedInputShots, AfterTheHelpEnterAnswersTheErrorWindow) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    main.Input_Error = "横桟橋の上部工天端高・上部工下端高の入力が正しくありません";
    auto& error = main.errorWindow();
    error.Show(forms::vbModeless, &main);
    view.Flush();
    ASSERT_TRUE(sim.Click(error.CB_Help()));
    ASSERT_EQ(sim.help.log.size(), 1u);
    view.Flush();
    EXPECT_TRUE(error.CB_Exit->HasFocus());
    Save_Window(view, error, "harlune_error_after_help.png");
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    EXPECT_EQ(sim.help.log.size(), 1u);
    EXPECT_FALSE(error.Loaded());
    rt.SetHost(&sim.host);
}

// The run's refusal of the loads off a block narrowed to 20 m, in the error
// window: both crane loads at 22 m, as the question before the narrowing
// named them.
TEST_F(RefusedInputShots, TheErrorWindowNamesTheLoadsOffTheBlock) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    Open_Program_Example("rc_pier.vek");
    session.data.geometry.block_width = 20;
    ASSERT_TRUE(pages.Load_Outside_Block(main).has_value());
    main.Input_Error = *pages.Load_Outside_Block(main);
    EXPECT_NE(main.Input_Error.find("クレーン設置時＋地震時"), std::string::npos) << main.Input_Error;
    main.errorWindow().Show(forms::vbModeless, &main);
    Save_Window(view, main.errorWindow(), "harlune_error_load_off_block.png");
    main.errorWindow().Unload();
    rt.SetHost(&sim.host);
}

// The input table's marks and messages: a corrosion level above the deck's
// underside and an average N value of -50 listed at Open and marked in the
// corrosion grid and the support grid, and the refusals typed: a load's
// position of 1e99, a section change beyond the pile, a spacing putting a
// line on its neighbour's place; the run's refusal of a factor not entered.
TEST_F(RefusedInputShots, TheInputTablesMarksAndMessages) {
    Project_Data d;
    ASSERT_TRUE(Read_Project_File(fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek", d, session.Version()));
    auto& ranges = d.pile(0, 1).corrosion;
    ASSERT_EQ(ranges.Fsk_LevelMode[1], 0);
    ranges.Fsk_Level[1] = d.geometry.deck_bottom + 1;
    d.pile(1, 1).support.driven[1] = -50;
    const fs::path file = folder / "DATA" / "table.vek";
    ASSERT_TRUE(Write_Project_File(file, d, session.catalogs, session.Version()));
    sim.fileDialogs.ExpectPath(file.string());
    sim.AnswerNextMessageBox(vbOK, "杭先端から4×杭径の範囲内の平均N値（N2）（法線平行方向 杭1 列目　法線直角方向 杭1 列目） -50.000 回 が範囲 0～1000 回 を外れています");
    main.Menu_FileOpen_Click();
    ASSERT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_NE(sim.messageBoxes.Log().back().text.find("範囲上限（杭 1 列目の 1 行目） 3.200 m は 上部工下端高 2.200 m 以下の値にして下さい"),
              std::string::npos)
        << sim.messageBoxes.Log().back().text;
    Photograph_Last_Message("harlune_input_table_list.png");
    {
        forms_qt::View view(rt);
        rt.SetHost(&view);
        main.Toolbar2_ButtonClick(2);
        main.Tab_gm(1).SetTab(1);
        EXPECT_TRUE(shell::MarkedOutOfRange(pages.controls().GridofFsk(), 1, 2));
        Save_Window(view, main, "harlune_corrosion_level_marked.png");
        main.Toolbar2_ButtonClick(8);
        main.Tab_gm(7).SetTab(1);
        EXPECT_TRUE(shell::MarkedOutOfRange(pages.controls().GridofKuiSeko(0), 2, 1));
        Save_Window(view, main, "harlune_support_value_marked.png");
        rt.SetHost(&sim.host);
    }

    Open_Copy("rc_pier.vek");
    main.Toolbar2_ButtonClick(6);
    ASSERT_TRUE(sim.Choose(pages.controls().Cmb_gm60(), "クレーン設置時"));
    sim.AnswerNextMessageBox(vbOK, "作用位置（x）は 0～24 m（ブロック幅）の範囲で入力して下さい");
    ASSERT_TRUE(sim.ClickCell(pages.controls().GridofGPow(), 1, 1));
    ASSERT_TRUE(sim.Type(pages.controls().GridofGPow(), "1e99"));
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    Photograph_Last_Message("harlune_refused_load_position.png");

    main.Toolbar2_ButtonClick(2);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(1), 0));
    sim.OnNextModal([&](forms::Form& f) {
        auto& e = dynamic_cast<frmKuiSun&>(f);
        sim.AnswerNextMessageBox(vbOK, "断面変化長さは 0 m 以上 37.3 m 未満（杭長）の範囲で入力して下さい");
        Type(e.Txt_gm2(6), "40");
        ASSERT_TRUE(sim.Click(e.CB_Cancel()));
    });
    ASSERT_TRUE(sim.DblClickCell(dynamic_cast<forms::FlexGrid&>(Control("GridofKuiSun", 0)), 2, 1));
    Photograph_Last_Message("harlune_refused_section_change.png");

    // A line across the face line onto its neighbour's place, where one
    // pair of lines already shares one.
    main.Toolbar2_ButtonClick(1);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 1));
    pages.state().Shared_Pos_Flg = {1, 0};
    auto& editor = pages.controls().Txt_gm021(1);
    ASSERT_TRUE(sim.DblClickCell(pages.controls().GridofPile(1), 2, 1));
    ASSERT_TRUE(sim.Select(editor, 0, editor.Length()));
    ASSERT_TRUE(sim.Type(editor, "0"));
    sim.AnswerNextMessageBox(vbOK, "（同じ位置に配置することはできません）");
    ASSERT_TRUE(sim.Enter(editor));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    Photograph_Last_Message("harlune_refused_same_place.png");

    // A factor the limit-state file holds as 0, which no new project holds:
    // Open lists it and marks its box, the run names it and its tab.
    Project_Data ls;
    ASSERT_TRUE(Read_Project_File(fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier_limit_state.vek", ls, session.Version()));
    ls.factors.structure_factors[0] = 0;
    const fs::path unset = folder / "DATA" / "unset.vek";
    ASSERT_TRUE(Write_Project_File(unset, ls, session.catalogs, session.Version()));
    session.Changed_Flg = {0, 0};
    sim.fileDialogs.ExpectPath(unset.string());
    sim.AnswerNextMessageBox(vbOK, "構造物係数 γi（常時） が入力されていません（19 行目）");
    main.Menu_FileOpen_Click();
    ASSERT_TRUE(sim.messageBoxes.AllAnswered());
    Photograph_Last_Message("harlune_not_entered_list.png");
    const auto refusal = shell::Check_Input_Before_Run(main.Gather_Input_Check());
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal, "入力されていない値があります\r　　構造物係数 γi（常時） が入力されていません\r"
                        "　　「計算条件」のページの「杭頭部の検討１」で入力して下さい");
    forms_qt::View view(rt);
    rt.SetHost(&view);
    main.Toolbar2_ButtonClick(8);
    main.Tab_gm(7).SetTab(2);
    EXPECT_TRUE(shell::MarkedOutOfRange(main.Txt_gm03(8)));
    Save_Window(view, main, "harlune_not_entered_marked.png");
    main.Input_Error = *refusal;
    main.errorWindow().Show(forms::vbModeless, &main);
    Save_Window(view, main.errorWindow(), "harlune_error_not_entered.png");
    main.errorWindow().Unload();
    rt.SetHost(&sim.host);
}

// A count a file holds with a fraction, refused at Open as held, the
// project open before kept; a pile head's effective thickness of 0 typed,
// refused as the run would refuse it.
TEST_F(RefusedInputShots, AFractionOfACountAndAPileHeadOfZero) {
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(fs::path(VEK_PROGRAM_DIR) / "examples" / "pc_pier.vek", lines));
    int changed = 0;
    for (std::string& line : lines)
        if (line.ends_with("$ホロー桁　一桁当たりの桁数")) line.replace(0, 11, "        2.5"), ++changed;
    ASSERT_EQ(changed, 1);
    const fs::path file = folder / "DATA" / "fraction.vek";
    ASSERT_TRUE(common::WriteTextLines(file, lines));
    sim.fileDialogs.ExpectPath(file.string());
    const std::string before = session.identity.full_path;
    sim.AnswerNextMessageBox(vbOK, "桁本数 2.500 本 は整数ではありません（範囲 2～100 本の整数）（113 行目）");
    main.Menu_FileOpen_Click();
    ASSERT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(session.identity.full_path, before);
    Photograph_Last_Message("harlune_fraction_of_a_count_refused.png");

    Open_Copy("rc_pier.vek");
    main.Toolbar2_ButtonClick(8);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(7), 3));
    sim.OnNextModal([&](forms::Form& f) {
        auto& e = dynamic_cast<frmKuiSun&>(f);
        sim.AnswerNextMessageBox(vbOK, "押込み有効厚は 0 m を超え 100 m 以下の範囲で入力して下さい");
        Type(e.Txt_gm2(7), "0");
        ASSERT_TRUE(sim.Click(e.CB_Cancel()));
    });
    ASSERT_TRUE(sim.DblClickCell(dynamic_cast<forms::FlexGrid&>(Control("GridofKuiSun", 1)), 2, 1));
    ASSERT_TRUE(sim.messageBoxes.AllAnswered());
    Photograph_Last_Message("harlune_refused_zero_effective_thickness.png");
}

// rc_pier with the deck's top typed below its underside: the list names
// both levels with both lines, and both boxes are marked. The same file with
// a decimal comma in 地域別震度: Open refuses it naming the field and line.
TEST_F(RefusedInputShots, ADeckTopBelowItsUndersideAndAFieldThatIsNoNumber) {
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek", lines));
    const auto top = std::ranges::find_if(lines, [](const std::string& l) { return l.ends_with("$上部工天端高"); });
    ASSERT_NE(top, lines.end());
    top->replace(0, 11, "      1.000");
    const fs::path file = folder / "DATA" / "deck.vek";
    ASSERT_TRUE(common::WriteTextLines(file, lines));
    sim.fileDialogs.ExpectPath(file.string());
    sim.AnswerNextMessageBox(vbOK, "上部工下端高 2.200 m が 上部工天端高 1.000 m より低くありません（どちらかを直して下さい）（34・35 行目）");
    main.Menu_FileOpen_Click();
    ASSERT_TRUE(sim.messageBoxes.AllAnswered());
    Photograph_Last_Message("harlune_deck_levels_list.png");
    {
        forms_qt::View view(rt);
        rt.SetHost(&view);
        main.Tab_gm(0).SetTab(0);
        EXPECT_TRUE(shell::MarkedOutOfRange(main.Txt_gm01(2)));
        EXPECT_TRUE(shell::MarkedOutOfRange(main.Txt_gm01(3)));
        Save_Window(view, main, "harlune_deck_levels_marked.png");
        rt.SetHost(&sim.host);
    }

    top->replace(0, 11, "      4.400");
    const auto seismic = std::ranges::find_if(lines, [](const std::string& l) { return l.ends_with("$地域別震度"); });
    ASSERT_NE(seismic, lines.end());
    seismic->replace(0, 11, "      0,150");
    const fs::path comma = folder / "DATA" / "comma.vek";
    ASSERT_TRUE(common::WriteTextLines(comma, lines));
    sim.fileDialogs.ExpectPath(comma.string());
    sim.AnswerNextMessageBox(vbOK, "地域別震度 の値「0,150」は数値ではありません（小数点は「.」です）（93 行目）");
    main.Menu_FileOpen_Click();
    ASSERT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(session.identity.full_path, file.string());
    Photograph_Last_Message("harlune_no_number_refused.png");

    // The value moved two columns right, out of its field: once opened as 0.1.
    seismic->replace(0, 11, "        0.150");
    const fs::path moved = folder / "DATA" / "moved.vek";
    ASSERT_TRUE(common::WriteTextLines(moved, lines));
    sim.fileDialogs.ExpectPath(moved.string());
    sim.AnswerNextMessageBox(vbOK, "地域別震度 の値「0.150」が欄（1～11 桁目）をはみ出しています（93 行目）");
    main.Menu_FileOpen_Click();
    ASSERT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(session.identity.full_path, file.string());
    Photograph_Last_Message("harlune_field_out_of_its_columns_refused.png");
}

}  // namespace
}  // namespace harlune::pages::testing

namespace harlune::pages::testing {
namespace {

// The pier's section and plan as the engineer meets them: rc_pier with an
// effective edge distance of 100 m on a pile 2 m from the deck's edge, its
// first layer above the deck's underside and the berthing force 1000 m off
// the block's middle opens listed, the edge distance's cell marked; the run
// names the first in its error window. Typed on page 3, a slope that would
// sink the heads below the corrosion limits is refused.
TEST_F(RefusedInputShots, ThePiersSectionAndPlan) {
    Project_Data d;
    ASSERT_TRUE(Read_Project_File(fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek", d, session.Version()));
    d.pile(1, 1).dims.edge_perpendicular[1] = 100.0;
    d.pile(6, 1).soil.top_level[1] = 3.0;
    d.external.eccentricity[1] = -1000.0;
    const fs::path file = folder / "DATA" / "pier.vek";
    ASSERT_TRUE(Write_Project_File(file, d, session.catalogs, session.Version()));
    sim.fileDialogs.ExpectPath(file.string());
    sim.AnswerNextMessageBox(vbOK, "有効縁端距離");
    main.Menu_FileOpen_Click();
    ASSERT_TRUE(sim.messageBoxes.AllAnswered());
    const std::string listed = sim.messageBoxes.Log().back().text;
    for (const char* named : {"1.5 m 以下（杭の表面から上部工の縁までの距離（水平力-の側））",
                              "3.000 m は 上部工下端高 2.200 m より低い値にして下さい",
                              "-15～15 m（ブロックの中央から両端まで（ブロック長の半分））"})
        EXPECT_NE(listed.find(named), std::string::npos) << named;
    Photograph_Last_Message("harlune_pier_section_and_plan_listed.png");

    forms_qt::View view(rt);
    rt.SetHost(&view);
    main.Toolbar2_ButtonClick(8);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(7), 3));
    EXPECT_TRUE(shell::MarkedOutOfRange(pages.controls().GridofKuiSun(1), 7, 1));
    Save_Window(view, main, "harlune_edge_distance_marked.png");
    rt.SetHost(&sim.host);
    sim.OnNextModal([&](forms::Form&) { sim.Click(main.errorWindow().CB_Exit()); });
    ASSERT_TRUE(sim.ClickMenu(main.Menu_RunCal()));
    EXPECT_NE(main.Input_Error.find("有効縁端距離　水平力-（法線直角方向）"), std::string::npos) << main.Input_Error;
    rt.SetHost(&view);
    main.errorWindow().Show(forms::vbModeless, &main);
    Save_Window(view, main.errorWindow(), "harlune_error_edge_distance.png");
    main.errorWindow().Unload();
    rt.SetHost(&sim.host);

    Open_Copy("rc_pier_soft_clay_across.vek");
    main.Toolbar2_ButtonClick(3);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(2), 0));
    sim.AnswerNextMessageBox(vbOK, "上部工勾配 -40.000 % は 杭頭と上部工下端高が各杭の列の腐食の範囲上限と地盤より下がらない勾配 -6.111 % 以上");
    Type(main.Txt_gm11(0), "-40");
    ASSERT_TRUE(sim.messageBoxes.AllAnswered());
    Photograph_Last_Message("harlune_refused_deck_slope.png");
}

// A pile's face within the deck: rc_pier with its first line across at the
// block's edge (φ1000, half outside) opens listed and the line's spacing
// marked; typed into the pile editor, a diameter of 4500 mm on the pile 2 m
// from the edge is refused with its room, 2 x 2 = 4 m.
TEST_F(RefusedInputShots, APilesFaceWithinTheDeck) {
    Project_Data d;
    ASSERT_TRUE(Read_Project_File(fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek", d, session.Version()));
    d.geometry.pile_positions[1][1] = 0.0;
    const fs::path file = folder / "DATA" / "edge_line.vek";
    ASSERT_TRUE(Write_Project_File(file, d, session.catalogs, session.Version()));
    sim.fileDialogs.ExpectPath(file.string());
    sim.AnswerNextMessageBox(vbOK, "杭の列の位置（法線直角方向 1列目） 0.000 m は 杭の半径（杭の表面が上部工の縁の内側） 0.500 m 以上");
    main.Menu_FileOpen_Click();
    ASSERT_TRUE(sim.messageBoxes.AllAnswered());
    Photograph_Last_Message("harlune_pile_face_listed.png");
    forms_qt::View view(rt);
    rt.SetHost(&view);
    main.Toolbar2_ButtonClick(1);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 1));
    EXPECT_TRUE(shell::MarkedOutOfRange(pages.controls().GridofPile(1), 1, 1));
    Save_Window(view, main, "harlune_pile_face_line_marked.png");
    rt.SetHost(&sim.host);

    // Its piles' sizes typed rather than taken from the catalogue.
    for (auto& line : d.piles)
        for (auto& pile : line) pile.dims.catalogue_flag = 0;
    d.geometry.pile_positions[1][1] = 2.0;
    const fs::path typed = folder / "DATA" / "typed_piles.vek";
    ASSERT_TRUE(Write_Project_File(typed, d, session.catalogs, session.Version()));
    sim.fileDialogs.ExpectPath(typed.string());
    main.Menu_FileOpen_Click();
    main.Toolbar2_ButtonClick(2);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(1), 0));
    sim.OnNextModal([&](forms::Form& f) {
        auto& e = dynamic_cast<frmKuiSun&>(f);
        sim.AnswerNextMessageBox(vbOK, "杭径は 0 mm を超え 4000 mm 以下（杭の中心から上部工の近い縁までの距離の 2 倍）の範囲で入力して下さい");
        Type(e.Txt_gm2(3), "4500");
        ASSERT_TRUE(sim.Click(e.CB_Cancel()));
    });
    ASSERT_TRUE(sim.DblClickCell(pages.controls().GridofKuiSun(0), 2, 1));
    Photograph_Last_Message("harlune_refused_wide_pile.png");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

}  // namespace
}  // namespace harlune::pages::testing
