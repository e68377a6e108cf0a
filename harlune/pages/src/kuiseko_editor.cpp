// frmKuiSeko: the support editor, its three layouts, copies and help texts.
#include "kuiseko_editor.hpp"

#include <algorithm>

#include "forms/grid.hpp"
#include "harlune/pages/binding.hpp"
#include "harlune/pages/kuisun_editor.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/shell/text_rules.hpp"
#include "pile_grids.hpp"
#include "support_grids.hpp"

namespace harlune::pages {

using namespace forms;

namespace {

// A value box: its labels, the grid cell it stands for, its group (the
// grid double-clicked: 0 driven, 5 embedded, 1 for grids 1 to 4), the
// pattern a left box is written in and what it takes.
struct Value_Box {
    int box;
    // The cell's column is not kept here: it is col_ when the boxes are filled and the target
    // column when they are written.
    int grid, row;
    int group;
    const char* pattern;
    const char* help;
    Input input;
};

// Set_KuiSeko_Data and Write_Column both walk this table, so a box's grid cell is stated once for
// both ways. Boxes 5 to 9 share group 1 although their cells lie in four grids. A new box needs
// its row here and its control in Design.
constexpr Value_Box kBoxes[] = {
    {0, 0, 1, 0, "#0.000", "杭先端位置でのN値を入力します", Input::Driven_N1},
    {1, 0, 2, 0, "#0.000", "杭先端から上方へ杭径の４倍の範囲内の平均N値を入力します", Input::Driven_N2},
    {2, 0, 3, 0, "#0.000", "杭の閉塞率を入力します", Input::Plugging_Ratio},
    {3, 5, 1, 5, "#0.000", "開端杭の閉塞効力を入力します", Input::Plugging_Effect},
    {4, 5, 2, 5, "#0.000", "先端抵抗N値（杭先端より下へ1.0d～上へ4.0dの間の実測N値の平均）を入力します",
     Input::Embedded_Tip_N},
    {5, 1, 1, 1, "#0.000", "支持層への換算根入れ／杭径を入力します", Input::Embedment_Ratio},
    {6, 1, 2, 1, "#0.000", "杭先端地盤の平均N値を入力します", Input::Final_Blow_N},
    {7, 2, 1, 1, "#0.000", "杭先端地盤の平均N値を入力します", Input::Sand_Tip_N},
    {8, 3, 1, 1, "#0.000", "杭先端地盤の平均N値を入力します", Input::Gravel_Tip_N},
    {9, 4, 1, 1, "#0.000", "一軸圧縮強度を入力します", Input::Clay_Tip_Qu},
};

// Grids 1 to 4 are edited together and fold into group 1; 0 and 5 stand for themselves. A click on
// grid 3 thus selects boxes 5 to 9.
int Group_Of(int grid) { return grid >= 1 && grid <= 4 ? 1 : grid; }

const Value_Box* Box_Of(int box) {
    for (const auto& b : kBoxes)
        if (b.box == box) return &b;
    // Null means that the index has no row in the table; the callers test for it before they use
    // the result.
    return nullptr;
}

// Each tip method's option enables these labels and boxes.
struct Tip_Controls {
    int option;
    std::vector<int> labels, boxes;
};
// Options 10 and 11 list no box because their formulas are fixed values. No label or box stands in
// two rows: Set_KuiSeko_Options goes through the rows in turn, so a later row would overwrite the
// state an earlier one gave.
const Tip_Controls kTipControls[] = {
    {7, {6, 7, 13}, {5, 6}}, {8, {8, 14}, {7}}, {9, {9, 15}, {8}},
    {10, {16}, {}},          {11, {17}, {}},    {12, {10, 11, 12, 18}, {9}},
};

// The order is that of construction_method: caption k goes to option 7 + k, which is chosen when
// the method equals k. kFormulas runs in the same order.
constexpr const char* kTipCaptions[] = {
    "最終打撃方式",
    "ｾﾒﾝﾄﾐﾙｸ噴出攪拌方式（先端砂層）",
    "ｾﾒﾝﾄﾐﾙｸ噴出攪拌方式（先端砂礫層）",
    "ｺﾝｸﾘｰﾄ打設方式（砂礫層及び砂層）",
    "ｺﾝｸﾘｰﾄ打設方式（良質な砂礫層）",
    "ｺﾝｸﾘｰﾄ打設方式（硬質粘性土層）",
};
constexpr const char* kFormulas[] = {"[qd=300/5･N･a]", "[qd=150･N]", "[qd=200･N]",
                                     "[qd=3000]",      "[qd=5000]",  "[qd=3･qu]"};

constexpr double kFrameLeft = 810, kFrameTop = 240, kFrameW = 5400;
constexpr double kLabelLeft = 120, kBoxLeft = 4320, kBoxW = 945, kBoxH = 270, kPitch = 330;

}  // namespace

// The handlers are set on the control arrays, and the index they are passed says which control
// fired. No control is created here; that is left to Design.
frmKuiSeko::frmKuiSeko(Runtime& rt, shell::frmMain& main, Pages& pages)
    : Form(rt, "frmKuiSeko"), main_(main), pages_(pages) {
    Txt_gm3.handlers.GotFocus = [this](int i) {
        TextBox& box = Txt_gm3(i);
        box.SetSelStart(0);
        box.SetSelLength(box.Length());
        Show_KuiSeko_Help(box);
    };
    Txt_gm3.handlers.DblClick = [this](int i) {
        Txt_gm3(i).SetSelStart(0);
        Txt_gm3(i).SetSelLength(Txt_gm3(i).Length());
    };
    Txt_gm3.handlers.LostFocus = [this](int i) {
        if (const Value_Box* b = Box_Of(i)) shell::LeaveNumberBox(runtime(), Txt_gm3(i), {b->pattern, shell::RangeOf(b->input)});
    };
    Cmb_gm40.handlers.Click = [this](int) { Copy_Target_Idx = Cmb_gm40(0).ListIndex(); };
    // Copied from Click, so this has to come after Click is assigned.
    Cmb_gm40.handlers.Change = Cmb_gm40.handlers.Click;
    Bt_gm41.handlers.Click = [this](int k) {
        ComboBox& list = Cmb_gm40(0);
        if (list.ListCount() == 0) return;
        // k is the button's index, 0 to 3 from far left to far right, in the order Design creates
        // them. The result goes back to the list as its index.
        Copy_Target_Idx = Stepped_Position(Copy_Target_Idx, k, list.ListCount());
        list.SetListIndex(Copy_Target_Idx);
    };
    Bt_gm4.handlers.Click = [this](int k) { Copy(k); };
    Bt_gm4.handlers.MouseMove = [this](int k, int, int, double, double) { Show_KuiSeko_Help(Bt_gm4(k)); };
    // The values travel in two stages, boxes to grid cells and then grid cells to records. In the
    // other order the records would take the cells as they were before the edit.
    CB_Exit.handlers.Click = [this](int) {
        Get_KuiSeko_Data();
        Get_GridofKuiSeko_Data(pages_, index_);
        Unload();
    };
    // Every grid the dialog may have written goes back to the records: in
    // the inner-excavation group a copy writes four grids.
    CB_Cancel.handlers.Click = [this](int) {
        // With index_ 3 the loop reloads grids 1, 2, 3 and 4; with 0 or 5 it reloads that one
        // grid.
        for (int g = 0; g < 6; ++g)
            if (Group_Of(g) == Group_Of(index_)) Set_GridofKuiSeko_Data(pages_, g);
        Unload();
    };
}

// Builds the three method layouts on top of each other in the short form size. Form_Load, which
// reads the project's method, shows one of them and stretches the form where the layout needs it.
void frmKuiSeko::Design() {
    SetBorderStyle(3);
    SetControlBox(false);
    SetStartUpPosition(1);
    SetCaption("鋼管杭打設工法");
    Move(0, 0, 6615, 4365);
    auto& outer = Frm_gm4.Create(0, {}, 0, 0, 6465, 3525);

    auto label = [&](int index, Control& in, double left, double top, double width, const char* caption) -> Label& {
        auto& l = Lbl_gm3.Create(index, in, left, top + 30, width, 240);
        l.SetCaption(caption);
        return l;
    };
    auto box = [&](int index, Control& in, double top) {
        Txt_gm3.Create(index, in, kBoxLeft, top, kBoxW, kBoxH).SetAlignment(kAlignRight);
    };

    auto& driven = Frm_gm4.Create(5, outer, kFrameLeft, kFrameTop, kFrameW, 1190);
    driven.SetCaption("打込鋼管");
    label(0, driven, kLabelLeft, 180, 4100, "N1：杭先端位置でのN値");
    box(0, driven, 180);
    label(1, driven, kLabelLeft, 440, 4100, "N2：杭先端から上方へ杭径の");
    label(2, driven, kLabelLeft + 360, 650, 3740, "４倍の範囲内の平均N値");
    box(1, driven, 540);
    label(3, driven, kLabelLeft, 880, 4100, "α：杭の閉塞率（閉端杭ではα=1）");
    box(2, driven, 880);

    auto& embedded = Frm_gm4.Create(6, outer, kFrameLeft, kFrameTop, kFrameW, 900);
    embedded.SetCaption("埋込み杭（漁港構造物の設計ガイド）");
    label(19, embedded, kLabelLeft, 240, 4100, "η：開端杭の閉塞効力（閉端杭ではη=1）");
    box(3, embedded, 240);
    label(5, embedded, kLabelLeft, 240 + kPitch, 4100, "N：先端抵抗N値");
    box(4, embedded, 240 + kPitch);

    auto& inner = Frm_gm4.Create(7, outer, kFrameLeft, kFrameTop, kFrameW, 3900);
    inner.SetCaption("中堀鋼管（道路橋示方書）");
    for (int k = 0; k < 6; ++k) {
        const double top = 240 + 285 * k;
        Op_gm4.Create(7 + k, inner, kLabelLeft, top, 3600, 255).SetCaption(kTipCaptions[k]);
        label(13 + k, inner, 3840, top - 30, 1440, kFormulas[k]);
    }
    // 240 + 285 * 6 + 120 = 2070: the value rows start 120 below the space of the six options.
    const double first = 240 + 285 * 6 + 120;
    const char* captions[] = {"a：支持層への換算根入れ／杭径", "N：先端地盤平均N値", "N：先端地盤平均N値",
                              "N：先端地盤平均N値"};
    for (int k = 0; k < 4; ++k) {
        label(6 + k, inner, kLabelLeft, first + kPitch * k, 4100, captions[k]);
        box(5 + k, inner, first + kPitch * k);
    }
    const double qu = first + kPitch * 4;
    // The exponent is in the caption: the design's raised "2" and ")" stay hidden.
    label(10, inner, kLabelLeft, qu, 2720, "qu：一軸圧縮強度(kN/m²)");
    // Labels 11 and 12 must exist even though they are hidden, because kTipControls names them and
    // Set_KuiSeko_Options reaches them by index.
    label(11, inner, kLabelLeft + 2400, qu - 90, 120, "").SetVisible(false);
    label(12, inner, kLabelLeft + 2520, qu, 200, "").SetVisible(false);
    box(9, inner, qu);

    auto& copy = Frm_gm4.Create(1, outer, kFrameLeft, 1440, kFrameW, 1140);
    label(4, copy, 60, 60, 900, "コピー先");
    Cmb_gm40.Create(0, copy, 1000, 60, 4035, 300);
    const char* steps[] = {"<<", "<", ">", ">>"};
    for (int k = 0; k < 4; ++k) Bt_gm41.Create(k, copy, 1000 + 525 * k, 420, 525, 300).SetCaption(steps[k]);
    Bt_gm4.Create(0, copy, 1000 + 525 * 4 + 40, 420, 1995, 300).SetCaption("コピー");
    Bt_gm4.Create(1, copy, 1000, 780, 4035, 300).SetCaption("一括コピー");

    CB_Exit.Create({}, 3540, 3000, 1335, 315).SetCaption("OK");
    CB_Cancel.Create({}, 4860, 3000, 1335, 315).SetCaption("キャンセル");
    CB_Cancel->SetCancel(true);  // Esc
    StatusBar1.Create({}, 0, ScaleHeight() - 330, ScaleWidth(), 330, 1);
}

// Column 0 is no pile line, so a grid of 10 columns has room for 9. A project of 12 lines then
// gives 9, one of 6 lines gives 6.
int frmKuiSeko::Lines() const {
    return std::min<int>(main_.session().data.geometry.Pile_Line_Cnt[1],
                         pages_.controls().GridofKuiSeko(index_).Cols() - 1);
}

void frmKuiSeko::Form_Load() {
    const auto& s = pages_.state();
    // Set before anything below calls Lines or Group_Of, which depend on it. col_ is taken as it
    // comes; Set_KuiSeko_Data and Write_Column check it against the grid.
    index_ = std::clamp<int>(s.KuiSeko_Index, 0, 5);
    col_ = s.KuiSeko_Col;
    Frm_gm4(0).SetBorderStyle(0);
    Frm_gm4(1).SetBorderStyle(0);
    SetCaption("鋼管杭打設条件 - 法線直角方向" + std::to_string(col_) + "列目");
    const int method = main_.session().data.driving.driving_method;
    // The visible frame follows the project's driving_method, but the boxes that get filled follow
    // the clicked grid's group. The two have to agree: method 1 with grids 1 to 4, method 2 with
    // grid 5, the rest with grid 0.
    const int shown = method == 1 ? 7 : method == 2 ? 6 : 5;
    for (int f : {5, 6, 7}) {
        Frm_gm4(f).SetVisible(f == shown);
        Frm_gm4(f).SetEnabled(f == shown);
    }
    Frm_gm4(shown).Move(kFrameLeft, kFrameTop, Frm_gm4(shown).Width(), Frm_gm4(shown).Height());
    const bool tall = shown == 7;
    const double buttons = tall ? 5790 : 3000;
    CB_Exit->Move(3540, buttons, CB_Exit->Width(), CB_Exit->Height());
    CB_Cancel->Move(4860, buttons, CB_Cancel->Width(), CB_Cancel->Height());
    Frm_gm4(1).Move(kFrameLeft, tall ? 4260 : 1440, Frm_gm4(1).Width(), Frm_gm4(1).Height());
    Frm_gm4(0).Move(0, 0, 6465, tall ? 6285 : 3525);
    Move(Left(), Top(), 6615, tall ? 7125 : 4365);
    // Has to follow the form's own Move, because ScaleHeight is read from the new size.
    StatusBar1->Move(0, ScaleHeight() - 330, ScaleWidth(), 330);

    // A result of 0 means there is another line to copy to. With a single pile line the whole copy
    // frame is hidden and disabled.
    const bool copies = Make_Copy_Target_List(Cmb_gm40(0), Lines(), col_, Copy_Target_Map) == 0;
    if (copies) Copy_Target_Idx = 0;
    Frm_gm4(1).SetVisible(copies);
    Frm_gm4(1).SetEnabled(copies);
    Set_KuiSeko_Options();
    Set_KuiSeko_Data();
}

// The tip method is the project's, whether or not page 4 has been shown
// since the project was read: its options may still show another project.
void frmKuiSeko::Set_KuiSeko_Options() {
    const int method = main_.session().data.driving.construction_method;
    for (int i = 7; i <= 12; ++i) {
        const bool chosen = i - 7 == method;
        Op_gm4(i).SetValue(chosen);
        // The chosen option stays enabled and the other five do not, so the dialog shows the tip
        // method without letting it be changed.
        Op_gm4(i).SetEnabled(chosen);
    }
    for (const auto& t : kTipControls) {
        // Reads the values the loop above has just set. A method outside 0 to 5 chooses no option
        // and leaves all the listed boxes disabled.
        const bool on = Op_gm4(t.option).Value();
        for (int l : t.labels) Lbl_gm3(l).SetEnabled(on);
        for (int b : t.boxes) Txt_gm3(b).SetEnabled(on);
    }
}

void frmKuiSeko::Set_KuiSeko_Data() {
    for (const auto& b : kBoxes) {
        if (b.group != Group_Of(index_)) continue;
        const FlexGrid& g = pages_.controls().GridofKuiSeko(b.grid);
        Txt_gm3(b.box).SetText(b.row < g.Rows() && col_ >= 1 && col_ < g.Cols() ? g.TextMatrix(b.row, col_) : "");
    }
}

void frmKuiSeko::Write_Column(int col) const {
    for (const auto& b : kBoxes) {
        if (b.group != Group_Of(index_)) continue;
        FlexGrid& g = pages_.controls().GridofKuiSeko(b.grid);
        // Writes the box texts as they stand, disabled boxes included. Cells outside the grid and
        // column 0 are passed over.
        if (b.row < g.Rows() && col >= 1 && col < g.Cols()) g.SetTextMatrix(b.row, col, Txt_gm3(b.box).Text());
    }
}

void frmKuiSeko::Get_KuiSeko_Data() { Write_Column(col_); }

void frmKuiSeko::Copy(int button) {
    const std::string text = std::string("入力画面に表示されている杭の打設条件データを\r") +
                             (button == 0 ? "コピー先で設定している杭の打設条件データにコピーします。"
                                          : Bulk_Copy_Reach(Lines()) + "の打設条件データにコピーします。") +
                             "\rよろしいですか？";
    if (runtime().MsgBox(text, vbYesNo + vbQuestion, "データのコピー") != vbYes) return;
    Copy_Target_Idx = Cmb_gm40(0).ListIndex();
    if (button == 0) {
        if (Copy_Target_Idx < 0 || static_cast<std::size_t>(Copy_Target_Idx) >= Copy_Target_Map.size()) return;
        // The map holds line numbers from 0 and the grid's pile columns start at 1, hence the + 1.
        Write_Column(Copy_Target_Map[static_cast<std::size_t>(Copy_Target_Idx)] + 1);
        return;
    }
    // The edited column is among those written, so its cells take the box texts before OK is
    // pressed. The records stay as they are until then, and Cancel reloads the cells from them.
    for (int c = 1; c <= Lines(); ++c) Write_Column(c);
}

void frmKuiSeko::Show_KuiSeko_Help(const Control& c) {
    std::string text;
    if (c.Name() == "Txt_gm3") {
        if (const Value_Box* b = Box_Of(c.Index())) text = b->help;
    } else if (c.Name() == "Bt_gm4") {
        text = c.Index() == 0 ? "編集画面内の杭の各項目の値をコピー先で設定した杭の各項目にコピーします"
                              : "編集画面内の杭の各項目の値を、表示している杭列のすべての杭の各項目にコピーします";
    }
    // A control without a help text leaves the previous one standing in the status bar.
    if (!text.empty()) StatusBar1->SetPanelText(1, text);
}

void Pages::Show_KuiSeko(shell::frmMain& main) {
    frmKuiSeko editor(main.runtime(), main, *this);
    editor.Show(vbModal, &main);
}

}  // namespace harlune::pages
