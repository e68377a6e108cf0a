// The controls of frmShindo, placed in twips within their containers.
#include "harlune/seismic/frm_shindo.hpp"

#include <cmath>

namespace harlune::seismic {

using namespace forms;

namespace {

// Sizes in twips. Label_H serves the captions of both frames; Box_W is for the input boxes alone,
// since the result boxes take the wider Result_Box_W. Box_H is common to both kinds of box.
constexpr double Label_H = 225, Box_W = 1035, Box_H = 270;
// The right-hand column. It is wider than the boxes of the inputs need: a
// stiff bent's spring constant (35207346.123 kN/m) must show whole.
constexpr double Column_Left = 8010, Column_W = 3435, Result_Box_W = 1485;

}  // namespace

// Sets the form's own properties first and creates the controls last, because Design_Controls
// measures the form while placing them.
void frmShindo::Design() {
    SetCaption("設計震度の算定");
    SetBorderStyle(3);
    SetControlBox(false);
    SetStartUpPosition(1);
    // The size must be set before Design_Controls runs: the toolbar takes its width from
    // ScaleWidth() at the moment it is created.
    Move(0, 0, 800 * kTwipsPerPixel, 600 * kTwipsPerPixel);
    Design_Controls();
}

// Builds from the outside in, since a Create call needs its container to exist: tab, then page,
// then picture and frames, then the boxes, labels and buttons within the frames. Coordinates count
// from the container's corner, so moving a frame moves what it holds.
void frmShindo::Design_Controls() {
    // Returns the new item so that it can serve as the parent of further items. A null parent
    // gives a top-level menu. Menus have no place on the form, hence the four zeros.
    auto menu = [](Single<Menu>& m, Control* parent, const char* caption) -> Menu& {
        auto& item = m.Create(Place(parent), 0, 0, 0, 0);
        item.SetCaption(caption);
        return item;
    };
    auto& indi = menu(Menu_Indi, nullptr, "表示(&V)");
    menu(Menu_All, &indi, "全体表示(&A)");
    menu(Menu_Big, &indi, "拡大(&B)");
    menu(Menu_Small, &indi, "縮小(&S)");
    auto& cal = menu(Menu_Cal, nullptr, "計算(&C)");
    menu(Menu_Cal_Spc, &cal, "応答スペクトル(&S)");
    menu(Menu_Cal_Ccl, &cal, "固有周期(&T)");

    auto& tools = Toolbar1.Create({}, 0, 0, ScaleWidth(), 420);
    tools.AddButton("all", "全体表示", "全体表示");
    tools.AddButton("big", "拡大表示", "拡大表示");
    tools.AddButton("small", "縮小", "縮小");
    // The separator takes a position of its own. Counted from 1 the buttons are all 1, big 2,
    // small 3, spc 5 and ccl 6; show_modes below and the tests address them by these numbers, so a
    // button inserted earlier shifts them.
    tools.AddSeparator();
    tools.AddButton("spc", "応答スペクトルの計算", "応答スペクトルの計算");
    tools.AddButton("ccl", "固有周期の計算", "固有周期の計算");

    auto& tab = Tab_gm.Create({}, 60, 450, 11715, 7485, 1);
    tab.SetTabCaption(0, "応答スペクトル");
    auto& page = frm_gm0.Create(tab.Page(0), 120, 360, 11505, 7035);
    page.SetBorderStyle(0);

    // The picture ends where the scroll bars begin: 240 + 7455 = 7695, which is Column_Left - 315,
    // and 360 + 6375 = 6735. The vertical bar then ends at 7950, 60 twips short of the right-hand
    // column. A change of one number needs the others to follow.
    auto& pic = Pic_bm.Create(page, 240, 360, Column_Left - 555, 6375);
    pic.SetBackColor(kBlack);
    // The view works on this picture and on the form's own state_, so a zoom or a computed result
    // made by the view is seen by the form as well.
    view_ = std::make_unique<SGraph_View>(state_, pic);
    view_->form_font_size = 9;
    // The view asks for the case list at each redraw instead of keeping a copy. Cmb_gm is created
    // further down, so nothing may redraw the graph until Design_Controls has finished.
    view_->cases = [this] { return Case_Selection{Cmb_gm().ListCount(), Cmb_gm().ListIndex()}; };
    view_->show_results = [this](const Period_Results& r) { Show_Results(r); };
    view_->show_modes = [this](bool big, bool small) {
        Menu_Big().SetChecked(big);
        Menu_Small().SetChecked(small);
        Toolbar1().SetButtonPressed(2, big);
        Toolbar1().SetButtonPressed(3, small);
    };
    for (auto* bar : {&Hsb_gm, &Vsb_gm}) {
        const bool vertical = bar == &Vsb_gm;
        auto& b = vertical ? bar->Create(page, Column_Left - 315, 360, 255, 6375, true)
                           : bar->Create(page, 240, 6735, Column_Left - 555, 255, false);
        // The range reaches to both sides of 0 because the view's handlers look at the sign alone:
        // above 0 pans right or down, below 0 left or up, and 0 does nothing.
        b.SetMin(-100);
        b.SetMax(100);
    }

    // The spectrum's inputs; the wave factor's box stays hidden.
    auto& inputs = frm_gm.Create(0, page, Column_Left, 240, Column_W, 945);
    // Label and box carry separate indices because they do not match: label 1 captions box 0, and
    // label 0 captions box 1.
    struct Input_Row {
        int label, box;
        double top;
        const char* caption;
    };
    // The third row starts at 1110, below the frame's height of 945, so it takes no room among the
    // two visible inputs.
    const Input_Row inputs_rows[] = {{1, 0, 210, "減衰定数"}, {0, 1, 510, "時間間隔(s)"}, {2, 2, 1110, "最大加速度(gal)"}};
    for (const Input_Row& r : inputs_rows) {
        Lbl_gm.Create(r.label, inputs, 240, r.top + 30, 1305, Label_H).SetCaption(r.caption);
        Txt_gm.Create(r.box, inputs, 1620, r.top, Box_W, Box_H).SetAlignment(kAlignRight);
    }
    // Index 0 computes the spectrum and index 1 the periods. 1380 + 435 = 1815, so the two buttons
    // overlap by 15 twips and their borders meet.
    Bt_Cal.Create(0, page, Column_Left, 1380, Column_W, 435).SetCaption("応答スペクトルの算定");
    Bt_Cal.Create(1, page, Column_Left, 1800, Column_W, 435).SetCaption("固有周期の算定");

    // The case list and the results of the selected case.
    auto& cases = frm_gm.Create(1, page, Column_Left, 2250, Column_W, 2475);
    Cmb_gm.Create(cases, 60, 210, Column_W - 120, 300, 2);
    // Each arrow takes half the list's width: (3435 - 120) / 2 = 1657.5, so both together end at
    // 3375, flush with the list above them.
    const double half = (Column_W - 120) / 2;
    Bt_gm.Create(0, cases, 60, 510, half, 300).SetCaption("<");
    Bt_gm.Create(1, cases, 60 + half, 510, half, 300).SetCaption(">");
    // Labels as wide as their texts, with room for a screen font wider than
    // the nominal one; transparent and below the boxes, which they may touch.
    auto label = [&](int index, double left, double top, const char* caption) {
        // A quarter is added to the measured width and the result rounded up to whole twips: a
        // text of 1001 twips gets a label of 1252.
        const double width = std::ceil(1.25 * runtime().metrics().WidthTwips(caption, "ＭＳ Ｐゴシック", 9, false));
        auto& l = Lbl_gm.Create(index, cases, left, top, width, Label_H);
        l.SetCaption(caption);
        l.SetBackStyle(0);
    };
    // One index serves both the caption label and the result box of a row, unlike the input rows
    // above.
    struct Result_Row {
        int index;
        double top;
        const char* caption;
    };
    const Result_Row rows[] = {{6, 930, "自重及び載荷重"}, {7, 1230, "バネ定数"}, {3, 1530, "固有周期"},
                               {4, 1830, "応答加速度"},     {5, 2130, "震度の特性値"}};
    for (const Result_Row& r : rows) label(r.index, 150, r.top + 30, r.caption);
    // Units stand 90 twips below their row's top, the captions 30. The last row has none, because
    // the coefficient is an acceleration divided by gravity.
    label(8, 1440, 1020, "(kN)");
    label(9, 1230, 1320, "(kN/m)");
    label(10, 1560, 1620, "(s)");
    label(11, 1440, 1920, "(gal)");
    for (const Result_Row& r : rows) {
        auto& box = Txt_gm.Create(r.index, cases, 1830, r.top, Result_Box_W, Box_H);
        // Locked, since the values come from the calculation; a typed number would no longer agree
        // with the one held in the state.
        box.SetLocked(true);
        box.SetAlignment(kAlignRight);
        box.SetBackColor(kButtonFace);
    }

    // The factor options are kept but neither shown nor used.
    // Why the selected case has no acceleration and coefficient, when so.
    auto& note = Lbl_gm.Create(12, page, Column_Left, 4800, Column_W, 1710);
    note.SetBackStyle(0);
    note.SetForeColor(Rgb(192, 0, 0));

    // This frame shares its place with the case frame, which spans 2250 to 4725, so it has to stay
    // hidden for the list and results to be seen.
    auto& options = frm_gm.Create(2, page, Column_Left, 2340, Column_W, 1185);
    options.SetCaption("バネ定数の計算");
    const char* const option_captions[] = {"部分係数を用いない", "部分係数（常時）を用いる",
                                           "部分係数（変動状態）を用いる"};
    for (int i = 0; i < 3; ++i) Op_gm.Create(i, options, 120, 240 + 300 * i, 2745, 255).SetCaption(option_captions[i]);

    Bt_OK.Create(page, 8790, 6600, 1305, 315).SetCaption("OK");
    Bt_Cancel.Create(page, 10080, 6600, 1305, 315).SetCaption("キャンセル");
    Bt_Cancel().SetCancel(true);  // Esc
}

}  // namespace harlune::seismic
