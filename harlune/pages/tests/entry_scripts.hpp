#pragma once
// What an engineer types and clicks to enter a project's values on the
// input pages, page by page, shared by the pages' own entry tests and the
// whole-pier entry. Each script takes the values from `file`, the project
// being entered; the caller has the page's state ready.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/format.hpp"
#include "forms/testing.hpp"
#include "harlune/pages/kuisun_editor.hpp"
#include "harlune/pages/binding.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/shell/frm_main.hpp"
#include "harlune/shell/text_rules.hpp"
#include "ksel_dialog.hpp"
#include "kuiseko_editor.hpp"
#include "soil_page.hpp"

namespace harlune::pages::testing {

struct Entry {
    forms::testing::Simulator& sim;
    shell::frmMain& main;
    Pages& pages;
};

// A box focused and its text replaced; the next control focused leaves it.
inline void Type_In(forms::testing::Simulator& sim, forms::TextBox& box, const std::string& text) {
    ASSERT_TRUE(sim.Focus(box)) << box.Label();
    ASSERT_TRUE(sim.Select(box, 0, box.Length()));
    ASSERT_TRUE(sim.Type(box, text));
}

// The same, left with Tab.
inline void Type_Over(forms::testing::Simulator& sim, forms::TextBox& box, const std::string& text) {
    Type_In(sim, box, text);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(sim.Tab());
}

// Page 1 shown: the title, pier type, design method, study conditions and
// deck boxes.
inline void Enter_Page1_Conditions(Entry e, const Project_Data& file) {
    auto& sim = e.sim;
    auto& main = e.main;
    auto& c = e.pages.controls();
    auto& tab = main.Tab_gm(0);
    const auto& f = file.geometry;
    ASSERT_TRUE(sim.ClickTab(tab, 0));
    Type_Over(sim, c.Txt_gm00(), file.basic.title);
    ASSERT_TRUE(sim.Click(main.Op_gm0(file.basic.pier_type == 0 ? 0 : 1)));
    ASSERT_TRUE(sim.Click(main.Op_gm0(file.basic.design_method == 0 ? 10 : 9)));
    // The study conditions first: traction and berthing are not offered
    // along the face line.
    const int checks[] = {0, 4, 1, 5, 2, 3};
    for (int k = 0; k < 6; ++k) {
        if (c.Chk_gm00(checks[k]).Value() != file.study.flags[k]) {
            ASSERT_TRUE(sim.Click(c.Chk_gm00(checks[k])));
        }
    }
    const double deck[] = {f.block_length, f.block_width, f.deck_top, f.deck_bottom, f.slab_width,
                           f.design_depth_front, f.design_depth_back, f.slope_start, f.slope_end};
    for (int i = 0; i < 9; ++i) Type_Over(sim, main.Txt_gm01(i), common::FormatPlain(deck[i]));
}

// Page 1's study positions, each offered in its own study direction, then
// the calculation direction, the joints while both are offered, the slab's
// treatment and the concrete.
inline void Enter_Page1_Study_And_Slab(Entry e, const Project_Data& file) {
    auto& sim = e.sim;
    auto& main = e.main;
    auto& c = e.pages.controls();
    auto& tab = main.Tab_gm(0);
    const auto& f = file.geometry;
    ASSERT_TRUE(sim.ClickTab(tab, 1));
    for (int direction : {12, 11}) {
        ASSERT_TRUE(sim.ClickTab(tab, 0));
        ASSERT_TRUE(sim.Click(main.Op_gm0(direction)));
        ASSERT_TRUE(sim.ClickTab(tab, 1));
        const int d = direction == 12 ? 1 : 0;
        ASSERT_TRUE(sim.Choose(c.Cmb_gm010(d), f.study_position[d]));
    }
    ASSERT_TRUE(sim.ClickTab(tab, 0));
    ASSERT_TRUE(sim.Click(main.Op_gm0(file.basic.calc_direction == 0 ? 12 : 11)));
    ASSERT_TRUE(sim.ClickTab(tab, 2));
    for (int j : {0, 1}) ASSERT_TRUE(sim.Choose(c.Cmb_gm001(j), f.joints[j]));
    ASSERT_TRUE(sim.Click(c.Op_gm01(f.slab_treatment == 0 ? 0 : 1)));
    Type_Over(sim, main.Txt_gm03(7), common::FormatPlain(file.factors.concrete_strength));
    Type_Over(sim, main.Txt_gm03(4), common::FormatPlain(file.factors.concrete_modulus));
}

// Page 1's pile lines from nothing: each count typed and left, then every
// spacing that differs from the layout typed into its grid's editor. The
// sub-tab is shown once more before the spacings: a pier type chosen before
// the counts existed lays the lines out afresh when it is next shown.
inline void Enter_Pile_Lines(Entry e, const Project_Data& file) {
    auto& sim = e.sim;
    auto& main = e.main;
    auto& c = e.pages.controls();
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 1));
    for (int d : {1, 0}) {
        ASSERT_TRUE(sim.Focus(main.Txt_gm02(d)));
        ASSERT_TRUE(sim.Type(main.Txt_gm02(d), std::to_string(file.geometry.Pile_Line_Cnt[d])));
        ASSERT_TRUE(sim.Focus(main.Bt_Help(1)));
    }
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 0));
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 1));
    for (int d : {0, 1}) {
        const auto& pos = file.geometry.pile_positions[d];
        auto& grid = c.GridofPile(d);
        auto& editor = c.Txt_gm021(d);
        for (int row = 1; row <= file.geometry.Pile_Line_Cnt[d]; ++row) {
            const double spacing = pos[row] - pos[row - 1];
            if (shell::TextValue(grid.TextMatrix(row, 1)) == spacing) continue;
            ASSERT_TRUE(sim.DblClickCell(grid, row, 1)) << d << "," << row;
            ASSERT_TRUE(sim.Select(editor, 0, editor.Length()));
            ASSERT_TRUE(sim.Type(editor, common::FormatPlain(spacing)));
            ASSERT_TRUE(sim.Enter(editor));
        }
    }
}

// Page 2 shown: the options where the page offers them (the template's
// codes are the examples'), the protection values and, stepping with ">",
// the corrosion ranges of every pile position; with `copy`, where every
// position has the ranges of the first, those typed once and copied to all.
inline void Enter_Page2_Corrosion(Entry e, const Project_Data& file, bool copy = false) {
    auto& sim = e.sim;
    auto& main = e.main;
    auto option = [&](int k) -> forms::OptionButton& { return dynamic_cast<forms::OptionButton&>(*main.Find("Op_gm3", k)); };
    auto box = [&](int k) -> forms::TextBox& { return dynamic_cast<forms::TextBox&>(*main.Find("Txt_gm03", k)); };
    for (int k : {6, 12})
        if (sim.Accepts(option(k))) {
            ASSERT_TRUE(sim.Click(option(k)));
        }
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(1), 1));
    const auto& g = file.geometry;
    Type_Over(sim, box(34), common::FormatPlain(g.protection_efficiency));
    Type_Over(sim, box(0), common::FormatPlain(g.design_life));
    Type_Over(sim, box(1), common::FormatPlain(g.protection_years));
    auto& grid = dynamic_cast<forms::ZebGrid&>(*main.Find("GridofFsk"));
    const int lines = g.Pile_Line_Cnt[1];
    for (int j = 1; j <= lines; ++j) {
        ASSERT_EQ(e.pages.state().Sel_Pile[0], j);
        const Corrosion_Ranges& c = file.pile(0, j).corrosion;
        for (int r = 1; r <= c.Fsk_Count; ++r) {
            const auto k = static_cast<std::size_t>(r);
            const bool ground = c.Fsk_LevelMode[k] == 1;
            ASSERT_TRUE(sim.EditCell(grid, r, 1, ground ? "仮想地表面" : "直接入力")) << j << "," << r;
            if (!ground) {
                ASSERT_TRUE(sim.EditCell(grid, r, 2, common::FormatPlain(c.Fsk_Level[k]))) << j << "," << r;
            }
            ASSERT_TRUE(sim.EditCell(grid, r, 3, common::FormatPlain(c.Fsk_Rate[k]))) << j << "," << r;
            const char* protection = c.Fsk_Protect[k] == 0 ? "防食なし" : c.Fsk_Protect[k] == 2 ? "塗覆装防食" : "電気防食";
            ASSERT_TRUE(sim.EditCell(grid, r, 4, protection)) << j << "," << r;
        }
        bool repeated = copy;
        for (int k = 2; k <= lines; ++k) repeated = repeated && file.pile(0, k).corrosion == c;
        if (repeated) {
            sim.AnswerNextMessageBox(forms::vbYes, "全部の杭の腐食データを現在表示している腐食データでコピーします。");
            ASSERT_TRUE(sim.Click(dynamic_cast<forms::CommandButton&>(*main.Find("Bt_gm1"))));
            return;
        }
        if (j < lines) {
            ASSERT_TRUE(sim.Click(dynamic_cast<forms::CommandButton&>(*main.Find("Bt_gm11", 2))));
        }
    }
}

// Opens the pile editor on pile `col` of the pile line shown in the pile
// grid `grid` (0 page 2's, 1 page 8's pile heads) and runs the script,
// which ends it with OK.
inline void Edit_Pile(Entry e, int col, const std::function<void(frmKuiSun&)>& script, int grid = 0) {
    e.sim.OnNextModal([&](forms::Form& f) { script(dynamic_cast<frmKuiSun&>(f)); });
    ASSERT_TRUE(e.sim.DblClickCell(e.pages.controls().GridofKuiSun(grid), 2, col));
    EXPECT_TRUE(e.sim.host.AllRun());
}

// A box of the pile editor typed over and left for OK.
inline void Type_Pile_Box(forms::testing::Simulator& sim, frmKuiSun& k, int box, const std::string& text) {
    Type_In(sim, k.Txt_gm2(box), text);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(sim.Focus(k.CB_Exit()));
}

// The pile line shown copied to every pile line.
inline void Copy_Pile_Line(Entry e) {
    e.sim.AnswerNextMessageBox(
        forms::vbYes, "表示している各杭の形状寸法データを、法線平行方向のすべての杭列の同じ位置の杭にコピーします。");
    ASSERT_TRUE(e.sim.Click(dynamic_cast<forms::CommandButton&>(*e.main.Find("Bt_gm3", 0))));
}

// One pile's dimensions of catalogue steel pipe, as the editor takes them.
struct Pipe_Pile {
    const char* grade;
    const char* length;
    const char* angle;
    const char* diameter;
    const char* thickness[2];
    const char* change;
};

inline void Fill_Pipe_Pile(forms::testing::Simulator& sim, frmKuiSun& k, const Pipe_Pile& p) {
    ASSERT_TRUE(sim.Choose(k.Cmb_gm31(0), p.grade));
    ASSERT_TRUE(sim.Choose(k.Cmb_gm31(1), p.grade));
    Type_Pile_Box(sim, k, 0, p.length);
    Type_Pile_Box(sim, k, 2, p.angle);
    ASSERT_TRUE(sim.Click(k.Chk_gm03()));
    ASSERT_TRUE(sim.Choose(k.Cmb_gm32(0), p.diameter));
    ASSERT_TRUE(sim.Choose(k.Cmb_gm32(1), p.thickness[0]));
    ASSERT_TRUE(sim.Choose(k.Cmb_gm32(2), p.thickness[1]));
    Type_Pile_Box(sim, k, 6, p.change);
    Type_Pile_Box(sim, k, 9, "100");
    Type_Pile_Box(sim, k, 23, "0");
    Type_Pile_Box(sim, k, 16, "0");
}

// The pile dimensions of rc_pier.vek, one pile line after the other: per
// line vertical piles at positions 1 and 4 (37.300 m, t 19/12 mm) and a
// raked pair at 2 and 3 (37.875 m = 37.3 m / cos 10 degrees, t 16/12 mm,
// -10 and +10 degrees), all SKK490 of catalogue diameter 1000 mm, section
// change at 18 m, joint reduction 100 %. With `copy` line 1 is entered and
// copied to every pile line.
inline void Enter_Rc_Pile_Dimensions(Entry e, int rows, bool copy = false) {
    auto& sim = e.sim;
    ASSERT_TRUE(sim.ClickTab(e.main.Tab_gm(1), 0));
    for (int i = 1; i <= (copy ? 1 : rows); ++i) {
        SCOPED_TRACE("pile line " + std::to_string(i));
        ASSERT_TRUE(sim.Choose(e.pages.controls().Cmb_gm30(0), i - 1));
        ASSERT_EQ(e.pages.state().Sel_Line[1], i);
        // A vertical pile, copied to every position.
        Edit_Pile(e, 1, [&](frmKuiSun& k) {
            Fill_Pipe_Pile(sim, k, {"SKK490", "37.3", "0", "1000.0", {"19.0", "12.0"}, "18"});
            sim.AnswerNextMessageBox(forms::vbYes, "列目）の形状寸法データにコピーします。");
            ASSERT_TRUE(sim.Click(k.Bt_gm3(1)));
            ASSERT_TRUE(sim.Click(k.CB_Exit()));
        });
        // The raked pair: position 2, copied to 3, which then leans the
        // other way.
        Edit_Pile(e, 2, [&](frmKuiSun& k) {
            Type_Pile_Box(sim, k, 0, "37.875");
            Type_Pile_Box(sim, k, 2, "-10");
            ASSERT_TRUE(sim.Choose(k.Cmb_gm32(1), "16.0"));
            ASSERT_EQ(k.Cmb_gm30(0).List(1), "法線直角方向　杭  3列目");
            ASSERT_TRUE(sim.Choose(k.Cmb_gm30(0), 1));
            sim.AnswerNextMessageBox(forms::vbYes, "コピー先で設定している杭の形状寸法データにコピーします。");
            ASSERT_TRUE(sim.Click(k.Bt_gm3(0)));
            ASSERT_TRUE(sim.Click(k.CB_Exit()));
        });
        Edit_Pile(e, 3, [&](frmKuiSun& k) {
            Type_Pile_Box(sim, k, 2, "10");
            ASSERT_TRUE(sim.Click(k.CB_Exit()));
        });
    }
    if (copy) Copy_Pile_Line(e);
}

// The pile dimensions of pc_pier.vek: every pile vertical, SKK490, 34.500
// m, catalogue diameter 1200 mm, t 19/16 mm, section change at 16 m; one
// pile typed, copied to every position of its line, the line copied to
// every pile line.
inline void Enter_Pc_Pile_Dimensions(Entry e) {
    auto& sim = e.sim;
    ASSERT_TRUE(sim.ClickTab(e.main.Tab_gm(1), 0));
    Edit_Pile(e, 1, [&](frmKuiSun& k) {
        Fill_Pipe_Pile(sim, k, {"SKK490", "34.5", "0", "1200.0", {"19.0", "16.0"}, "16"});
        sim.AnswerNextMessageBox(forms::vbYes, "列目）の形状寸法データにコピーします。");
        ASSERT_TRUE(sim.Click(k.Bt_gm3(1)));
        ASSERT_TRUE(sim.Click(k.CB_Exit()));
    });
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    Copy_Pile_Line(e);
}

// Page 3 of pc_pier.vek, shown: the connecting slab, the beams, the girder
// type and its values, the girder lengths and the curbs.
inline void Enter_Pc_Page3(Entry e) {
    auto& sim = e.sim;
    auto& main = e.main;
    auto& c = e.pages.controls();
    auto box = [&](int i) -> forms::TextBox& { return main.Txt_gm11(i); };
    auto& tab = main.Tab_gm(2);

    // The connecting slab.
    ASSERT_TRUE(sim.ClickTab(tab, 0));
    Type_In(sim, box(1), "0.4");
    Type_In(sim, box(2), "24");
    Type_In(sim, box(3), "0.1");
    Type_In(sim, box(4), "22.6");
    Type_In(sim, box(5), "0");
    // The beams: a to g, the unit weight, h of each beam, the joint.
    ASSERT_TRUE(sim.ClickTab(tab, 1));
    const char* dims[] = {"0.7", "3.2", "0.7", "2.2", "1.4", "1.7", "0.6"};
    for (int i = 0; i < 7; ++i) Type_In(sim, box(6 + i), dims[i]);
    Type_In(sim, box(15), "24");
    auto& depths = c.GridofGLength();
    ASSERT_EQ(depths.Rows(), 5);
    for (int row = 1; row <= 4; ++row) {
        ASSERT_TRUE(sim.DblClickCell(depths, row, 1));
        ASSERT_TRUE(sim.Type(c.Txt_gm300(), "0.45"));
        ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    }
    ASSERT_TRUE(sim.Click(c.Op_gm21(3)));
    // The girder type, its count, weights, moduli and joint thickness.
    ASSERT_TRUE(sim.ClickTab(tab, 2));
    ASSERT_TRUE(sim.Choose(c.Cmb_gm21(), 8));
    Type_In(sim, box(16), "26");
    Type_In(sim, box(27), "0");
    Type_In(sim, box(17), "24.5");
    Type_In(sim, box(18), "24");
    Type_In(sim, box(23), "33");
    Type_In(sim, box(25), "25");
    // The girder lengths and the length the loads are based on.
    ASSERT_TRUE(sim.ClickTab(tab, 3));
    auto& lengths = c.GridofHoroLen();
    ASSERT_EQ(lengths.Rows(), 4);
    for (int row = 1; row <= 3; ++row) {
        // SL 13.00 less the 1.2 m piles, less the 0.45 m beam depths.
        EXPECT_EQ(lengths.TextMatrix(row, 2), "11.80");
        EXPECT_EQ(lengths.TextMatrix(row, 3), "11.35");
    }
    // Every span the same, typed with Enter down each column: four boxes in
    // GL, 2 x 0.50 + 2 x 2.45 + 2 x 2.50 + 3 x 0.30 = 11.80.
    ASSERT_TRUE(sim.ClickCell(lengths, 1, 4));
    for (const char* v : {"2.45", "2.5", "0.3", "0.5", "0", "0"})
        for (int row = 1; row <= 3; ++row) {
            ASSERT_TRUE(sim.Type(lengths, v));
            ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
        }
    ASSERT_TRUE(sim.Click(c.Op_gm21(5)));
    // The curbs.
    ASSERT_TRUE(sim.ClickTab(tab, 4));
    Type_In(sim, box(19), "24");
    Type_In(sim, box(26), "22.6");
    Type_In(sim, box(22), "0.1");
    Type_In(sim, box(20), "0.6");
    ASSERT_TRUE(sim.Click(main.Op_gm2(0)));
    Type_In(sim, box(21), "0.6");
    ASSERT_TRUE(sim.Click(main.Op_gm2(2)));
}

// Page 3 of an RC pier, shown: the slab's self weight from the block grid's
// first row, the pavement and the connecting slab's values. The grid
// belongs to the study direction shown on page 1.
inline void Enter_Rc_Page3(Entry e, const Project_Data& file, int direction) {
    auto& sim = e.sim;
    auto& main = e.main;
    auto& c = e.pages.controls();
    const auto& slab = file.superstructure.slab;
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(2), 0));
    const Range_Record& weight = slab.self_weight[static_cast<std::size_t>(direction)];
    auto& grid = c.GridofJijyu();
    for (int row = 1; row <= weight.count; ++row)
        for (int col : {1, 2}) {
            const double v = col == 1 ? weight.X[static_cast<std::size_t>(row)] : weight.W[static_cast<std::size_t>(row)];
            ASSERT_TRUE(sim.ClickCell(grid, row, col));
            ASSERT_TRUE(sim.Type(grid, common::FormatPlain(v)));
            ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
        }
    Type_In(sim, main.Txt_gm11(24), common::FormatPlain(slab.pavement_thickness));
    const Slab_Data& s = file.superstructure.connecting_slab;
    const double values[] = {s.thickness, s.self_weight, s.pavement_thickness, s.pavement_self_weight, s.slope};
    for (int i = 0; i < 5; ++i) Type_Over(sim, main.Txt_gm11(1 + i), common::FormatPlain(values[i]));
}

// Page 5 shown: the layers of pile (1, 1) typed into the soil grid, copied
// across and along the face line, the ground surface calculated. A method
// the grid does not offer is typed as `stand_in`.
inline void Enter_Soil(Entry e, const Soil_Layers& s, int stand_in) {
    auto& sim = e.sim;
    auto& c = e.pages.controls();
    auto& g = c.GridofDoso();
    for (int r = 1; r <= s.layer_count; ++r) {
        const auto k = static_cast<std::size_t>(r);
        auto type = [&](int col, const std::string& text) { EXPECT_TRUE(sim.EditCell(g, r, col, text)) << r << "," << col; };
        const int method = s.kh_method[k] == 6 ? stand_in : s.kh_method[k];
        type(1, Shown_Number(s.top_level[k], "#0.000"));
        type(2, Shown_Number(s.cohesion[k], "#0.000"));
        type(3, Shown_Number(s.cohesion_gradient[k], "#0.000"));
        type(4, Shown_Number(s.cohesion_ref_level[k], "#0.000"));
        type(5, Soil_Code_Text(s.skin_friction_code[k]));
        type(6, std::to_string(method));
        type(7, Shown_Number(s.n_value[k], "#0.0"));
        if (method == 1) type(8, Shown_Number(s.kh[k], "#0.0"));
        if (method == 5) type(9, Shown_Number(s.e0[k], "#0.0"));
    }
    sim.AnswerNextMessageBox(forms::vbYes, "法線直角方向");
    ASSERT_TRUE(sim.Click(c.Bt_gm5(0)));
    sim.AnswerNextMessageBox(forms::vbYes, "法線平行方向");
    ASSERT_TRUE(sim.Click(c.Bt_gm5(1)));
    ASSERT_TRUE(sim.Click(c.Bt_gm5(2)));
}

// Page 6's load grid and boxes as the engineer works them.
struct Load_Page {
    Entry e;
    PageControls& c = e.pages.controls();

    void Choose(const std::string& name) { ASSERT_TRUE(e.sim.Choose(c.Cmb_gm60(), name)); }
    // Types into a cell: the first key opens the editor, Enter closes it.
    void Enter_Cell(int row, int col, const std::string& text) {
        forms::FlexGrid& g = c.GridofGPow();
        ASSERT_TRUE(e.sim.ClickCell(g, row, col));
        if (text.empty()) {
            ASSERT_TRUE(e.sim.Key(g, forms::vbKeyBack));
        } else {
            ASSERT_TRUE(e.sim.Type(g, text));
        }
        ASSERT_TRUE(e.sim.Key(forms::vbKeyReturn));
    }
    // Opens the list editor on a cell and commits `entry` with Enter.
    void Choose_Cell(int row, int col, const std::string& entry) {
        forms::FlexGrid& g = c.GridofGPow();
        ASSERT_TRUE(e.sim.DblClickCell(g, row, col));
        auto& list = c.Cmb_gm600();
        ASSERT_TRUE(list.Visible());
        list.SetText(entry);
        ASSERT_TRUE(e.sim.Key(list, forms::vbKeyReturn));
    }
    // A box typed, then left for the grid.
    void Type(int index, const std::string& text) {
        ASSERT_TRUE(e.sim.Click(e.main.Txt_gm5(index)));
        ASSERT_TRUE(e.sim.Type(e.main.Txt_gm5(index), text));
        ASSERT_TRUE(e.sim.ClickCell(c.GridofGPow(), 8, 1));
    }
    // The two rows the copy to all cases put into a case, taken out again.
    void Drop_Rows() {
        for (int i = 0; i < 2; ++i) {
            Enter_Cell(1, 2, "0");
            Enter_Cell(1, 1, "");
        }
    }
    // The persistent case's surcharge, and the wave height, offered while
    // the uplift is considered.
    void Persistent(const std::string& surcharge, const std::string& wave) {
        Choose("常時");
        Type(2, surcharge);
        ASSERT_TRUE(e.sim.Click(c.Op_gm6(5)));
        Type(5, wave);
        ASSERT_TRUE(e.sim.Click(c.Op_gm6(4)));
    }
    // Two crane rows at x1 and x2 (600 kN, 60 kN working) with a surcharge
    // of 10, copied to every case; the crane case under earthquake resting
    // (550 kN) with a surcharge of 5.
    void Cranes(const char* x1, const char* x2) {
        Choose("クレーン設置時");
        for (int r : {1, 2}) {
            Enter_Cell(r, 1, r == 1 ? x1 : x2);
            Enter_Cell(r, 2, "600");
            Choose_Cell(r, 3, "クレーン");
            Choose_Cell(r, 4, "作業時");
            Enter_Cell(r, 5, "60");
            Enter_Cell(r, 6, "0");
        }
        Type(2, "10");
        e.sim.AnswerNextMessageBox(forms::vbYes, "よろしいですか？");
        ASSERT_TRUE(e.sim.Click(c.Bt_gm6()));
        Choose("クレーン設置時＋地震時");
        for (int r : {1, 2}) {
            Enter_Cell(r, 2, "550");
            Choose_Cell(r, 4, "休止時");
        }
        Type(2, "5");
    }
};

// Page 6 shown, 法線直角方向 studied: the loads of rc_pier.vek's cases 0 to
// 5, using the copy to all cases where the cases repeat loads.
inline void Enter_Rc_Loads_Across(Entry e) {
    Load_Page p{e};
    ASSERT_EQ(p.c.Cmb_gm60().Items().size(), 6u);
    p.Cranes("2", "22");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    p.Choose("常時");
    p.Drop_Rows();
    p.Persistent("20", "1");
    p.Choose("地震時");
    p.Drop_Rows();
    p.Choose("牽引時");
    p.Drop_Rows();
    p.Type(2, "20");
    p.Type(1, "120");
    p.Choose("接岸時");
    p.Drop_Rows();
    p.Type(2, "20");
    p.Type(0, "250");
    ASSERT_TRUE(e.sim.Click(p.c.Op_gm6(9)));
    p.Type(8, "1500");
    p.Type(9, "7.5");
}

// The same along the face line (cases 6 to 9): the cranes at 10 and 20 m.
inline void Enter_Rc_Loads_Along(Entry e) {
    Load_Page p{e};
    ASSERT_EQ(p.c.Cmb_gm60().Items().size(), 4u);
    p.Cranes("10", "20");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    p.Choose("常時");
    p.Drop_Rows();
    p.Type(2, "20");
    p.Choose("地震時");
    p.Drop_Rows();
}

// pc_pier.vek's loads, no crane: surcharges of 15 (7.5 under earthquake),
// across the face line also the wave height, traction 80 kN and berthing
// 150 kN.
inline void Enter_Pc_Loads(Entry e, bool across) {
    Load_Page p{e};
    ASSERT_EQ(p.c.Cmb_gm60().Items().size(), across ? 4u : 2u);
    if (across) {
        p.Persistent("15", "1");
    } else {
        p.Choose("常時");
        p.Type(2, "15");
    }
    p.Choose("地震時");
    p.Type(2, "7.5");
    if (!across) return;
    p.Choose("牽引時");
    p.Type(2, "15");
    p.Type(1, "80");
    p.Choose("接岸時");
    p.Type(2, "15");
    p.Type(0, "150");
}

// An option chosen unless it already is; a check box set to `value`.
inline void Choose_Option(forms::testing::Simulator& sim, forms::OptionButton& o) {
    if (!o.Value()) {
        ASSERT_TRUE(sim.Click(o)) << o.Name() << o.Index();
    }
}

inline void Set_Check(forms::testing::Simulator& sim, forms::CheckBox& b, int value) {
    if (b.Value() != value) {
        ASSERT_TRUE(sim.Click(b)) << b.Name() << b.Index();
    }
}

// Page 8 shown: the seismic coefficient of the file's method.
inline void Enter_Seismic(Entry e, const Project_Data& file) {
    auto& sim = e.sim;
    auto& c = e.pages.controls();
    ASSERT_TRUE(sim.ClickTab(e.main.Tab_gm(7), 0));
    const auto& k = file.seismic.coefficients;
    if (file.seismic.seismic_method == 0) {
        Choose_Option(sim, c.Op_gm1(0));
        Type_Over(sim, e.main.Txt_gm03(2), Shown_Number(k[0], "#0.000"));
        return;
    }
    ASSERT_EQ(file.seismic.seismic_method, 1);
    Choose_Option(sim, c.Op_gm1(1));
    Type_Over(sim, e.main.Txt_gm03(5), Shown_Number(k[1], "#0.000"));
    Type_Over(sim, e.main.Txt_gm03(36), Shown_Number(k[2], "#0.000"));
    Type_Over(sim, e.main.Txt_gm03(37), Shown_Number(k[3], "#0.000"));
}

// Page 8 shown: the width of the deck's section in the frame, where the file
// enters one.
inline void Enter_Deck_Width(Entry e, const Project_Data& file) {
    auto& sim = e.sim;
    ASSERT_TRUE(sim.ClickTab(e.main.Tab_gm(7), 0));
    Set_Check(sim, e.pages.controls().Chk_gm10(), file.geometry.loading_width_input);
    if (file.geometry.loading_width_input != 0)
        Type_Over(sim, e.main.Txt_gm03(35), Shown_Number(file.geometry.loading_width, "#0.000"));
}

// Page 8 shown: the pile count of each pile line across the face line in
// frmKSel, which is offered while its check box is ticked.
inline void Enter_Pile_Counts(Entry e, const Project_Data& file) {
    auto& sim = e.sim;
    auto& c = e.pages.controls();
    Set_Check(sim, c.Chk_gm07(), 1);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    sim.OnNextModal([&](forms::Form& f) {
        auto& d = dynamic_cast<frmKSel&>(f);
        for (int j = 1; j <= file.geometry.Pile_Line_Cnt[1]; ++j)
            ASSERT_TRUE(sim.EditCell(d.GridofKSel(), j, 1, std::to_string(file.pile(0, j).pile_count))) << j;
        ASSERT_TRUE(sim.Click(d.CB_Exit()));
    });
    ASSERT_TRUE(sim.Click(c.Bt_KSel()));
    EXPECT_TRUE(sim.host.AllRun());
    Set_Check(sim, c.Chk_gm07(), 0);
}

// Page 1's options chosen, then page 8 shown again.
inline void Page1_Options(Entry e, std::initializer_list<int> options) {
    e.main.Toolbar2_ButtonClick(1);
    ASSERT_EQ(e.main.Cur_Page, 1);
    ASSERT_TRUE(e.sim.ClickTab(e.main.Tab_gm(0), 0));
    for (int k : options) Choose_Option(e.sim, e.main.Op_gm0(k));
    e.main.Toolbar2_ButtonClick(8);
    ASSERT_EQ(e.main.Cur_Page, 8);
}

// Page 8 shown: the pile-head values of pile row 1 in the calculation
// direction page 1 studies, typed into the first line and copied to every
// line, the lines whose embedment or edge distances differ typed again,
// then row 1 copied to every row and the rows that differ typed again.
inline void Enter_Pile_Heads_Shown(Entry e, const Project_Data& file) {
    auto& sim = e.sim;
    const int lines = file.geometry.Pile_Line_Cnt[1];
    const int rows = file.geometry.Pile_Line_Cnt[0];
    const int dir = e.main.session().data.basic.calc_direction;
    auto edge = [&](int i, int j) {
        const auto& m = file.pile(i, j).dims;
        return dir == 0 ? m.edge_perpendicular : m.edge_parallel;
    };
    auto embedment = [&](int i, int j) { return file.pile(i, j).dims.embedment; };
    ASSERT_TRUE(sim.ClickTab(e.main.Tab_gm(7), 3));
    ASSERT_EQ(e.pages.state().Sel_Line[2], 1);
    const auto& m = file.pile(1, 1).dims;
    auto type = [&](frmKuiSun& k, int box, double value, const char* pattern) {
        Type_Pile_Box(sim, k, box, Shown_Number(value, pattern));
    };
    Edit_Pile(
        e, 1,
        [&](frmKuiSun& k) {
            type(k, 1, m.embedment, "#0.000");
            type(k, 7, m.push_effective_thickness, "#0.000");
            type(k, 8, m.pull_effective_thickness, "#0.000");
            type(k, 10, m.push_reinforcement, "#0.000000");
            type(k, 11, m.pull_reinforcement, "#0.000000");
            type(k, 12, edge(1, 1)[0], "#0.000");
            type(k, 13, edge(1, 1)[1], "#0.000");
            sim.AnswerNextMessageBox(forms::vbYes, "列目）の形状寸法データにコピーします。");
            ASSERT_TRUE(sim.Click(k.Bt_gm3(1)));
            ASSERT_TRUE(sim.Click(k.CB_Exit()));
        },
        1);
    // Pile (i, j) typed where it differs from what the copies gave it.
    auto retype = [&](int i, int j, double embed, const std::array<double, 2>& edges) {
        if (embedment(i, j) == embed && edge(i, j) == edges) return;
        Edit_Pile(
            e, j,
            [&](frmKuiSun& k) {
                if (embedment(i, j) != embed) type(k, 1, embedment(i, j), "#0.000");
                type(k, 12, edge(i, j)[0], "#0.000");
                type(k, 13, edge(i, j)[1], "#0.000");
                ASSERT_TRUE(sim.Click(k.CB_Exit()));
            },
            1);
    };
    for (int j = 2; j <= lines; ++j) retype(1, j, embedment(1, 1), edge(1, 1));
    sim.AnswerNextMessageBox(
        forms::vbYes, "表示している各杭の杭頭部諸元データを、法線平行方向のすべての杭列の同じ位置の杭にコピーします。");
    ASSERT_TRUE(sim.Click(e.pages.controls().Bt_gm3(1)));
    for (int i = 2; i <= rows; ++i) {
        bool differs = false;
        for (int j = 1; j <= lines; ++j) differs = differs || edge(i, j) != edge(1, j);
        if (!differs) continue;
        ASSERT_TRUE(sim.Choose(e.pages.controls().Cmb_gm30(1), i - 1));
        ASSERT_EQ(e.pages.state().Sel_Line[2], i);
        for (int j = 1; j <= lines; ++j) retype(i, j, embedment(1, j), edge(1, j));
    }
    ASSERT_TRUE(sim.Choose(e.pages.controls().Cmb_gm30(1), 0));
}

// Page 8 shown: the pile-head values of every pile. The rebar ratios are
// offered under the limit-state design only, the edge distances parallel
// to the face line in that calculation direction only, so page 1 is
// switched for them and back to the file's choices. The script copies
// row 1 to every row, then types the rows whose edge distances differ: it
// takes files whose other pile-head values repeat row 1's.
inline void Enter_Pile_Heads(Entry e, const Project_Data& file) {
    for (int i = 2; i <= file.geometry.Pile_Line_Cnt[0]; ++i)
        for (int j = 1; j <= file.geometry.Pile_Line_Cnt[1]; ++j) {
            const auto& a = file.pile(1, j).dims;
            const auto& b = file.pile(i, j).dims;
            const bool same = a.embedment == b.embedment && a.push_effective_thickness == b.push_effective_thickness &&
                              a.pull_effective_thickness == b.pull_effective_thickness &&
                              a.push_reinforcement == b.push_reinforcement &&
                              a.pull_reinforcement == b.pull_reinforcement;
            ASSERT_TRUE(same) << i << "," << j;
        }
    for (int option : {12, 11}) {
        Page1_Options(e, {option, 9});
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        Enter_Pile_Heads_Shown(e, file);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    Page1_Options(e, {file.basic.calc_direction == 0 ? 12 : 11, file.basic.design_method == 0 ? 10 : 9});
}

// Page 8 shown: the seismic coefficients, the deck's width, the pile counts
// and the pile heads, the values page 8 holds that the examples do not share
// with the template besides the support values.
inline void Enter_Page8(Entry e, const Project_Data& file) {
    Enter_Seismic(e, file);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    Enter_Deck_Width(e, file);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    Enter_Pile_Counts(e, file);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    Enter_Pile_Heads(e, file);
}

// Page 8 shown, the piles driven: N1, N2 and α of pile (1, 1) typed in
// frmKuiSeko, copied to every pile line, then the row copied to every row.
// The script takes files whose piles all hold pile (1, 1)'s support values.
inline void Enter_Driven_Support(Entry e, const Project_Data& file) {
    auto& sim = e.sim;
    auto& c = e.pages.controls();
    const Support_Values& s = file.pile(1, 1).support;
    for (int i = 1; i <= file.geometry.Pile_Line_Cnt[0]; ++i)
        for (int j = 1; j <= file.geometry.Pile_Line_Cnt[1]; ++j) ASSERT_TRUE(file.pile(i, j).support == s) << i << "," << j;
    ASSERT_EQ(file.driving.driving_method, 0);
    ASSERT_TRUE(sim.ClickTab(e.main.Tab_gm(7), 1));
    ASSERT_TRUE(c.GridofKuiSeko(0).Visible());
    sim.OnNextModal([&](forms::Form& f) {
        auto& k = dynamic_cast<frmKuiSeko&>(f);
        for (int box = 0; box < 3; ++box) {
            Type_In(sim, k.Txt_gm3(box), common::FormatPlain(s.driven[static_cast<std::size_t>(box)]));
            ASSERT_TRUE(sim.Focus(k.CB_Exit()));
        }
        sim.AnswerNextMessageBox(forms::vbYes, "列目）の打設条件データにコピーします。");
        ASSERT_TRUE(sim.Click(k.Bt_gm4(1)));
        ASSERT_TRUE(sim.Click(k.CB_Exit()));
    });
    ASSERT_TRUE(sim.DblClickCell(c.GridofKuiSeko(0), 1, 1));
    EXPECT_TRUE(sim.host.AllRun());
    sim.AnswerNextMessageBox(
        forms::vbYes, "表示している各杭の打設条件データを、法線平行方向のすべての杭列の同じ位置の杭にコピーします。");
    ASSERT_TRUE(sim.Click(c.Bt_gm4(0)));
}

}  // namespace harlune::pages::testing
