// The check-result window: set-up, the grid of marks, pile and page
// navigation, and its lifetime beside the main window.
#include "harlune/results/frm_rkl.hpp"

#include <algorithm>

#include "common/format.hpp"

namespace harlune::results {

using namespace forms;

// One static array serves the whole program and starts at zero. Callers get a reference, so
// writing through it changes what Chk_Dialog reads next.
std::array<std::int16_t, 2>& RsltWnd_Flg() {
    static std::array<std::int16_t, 2> flags{};
    return flags;
}

// Nothing watches the flags, so this must be called after each change to them. The main window is
// enabled again only when both slots are 0.
void Chk_Dialog(Form& main) {
    const auto& f = RsltWnd_Flg();
    main.SetEnabled(!(f[1] != 0 || f[0] != 0));
}

namespace {

constexpr int kCols = 9;
constexpr double kHeadingHeight = 600;
constexpr double kRowsInView = 10;  // the heading row and nine piles

struct Column {
    double allowableWidth;
    const char* allowableHeading;
    double limitWidth;
    const char* limitHeading;
};
// The column order is also relied on by Fill_RKLGrid and Grid_DblClick: 0 the pile, 1 stress, 2
// bearing, 3 skin friction, 4 to 8 the five pile-head kinds. Reordering entries here means
// changing both.
const Column kColumns[kCols] = {
    {1410, "", 1410, ""},
    {800, " 応力の 検討", 800, " 応力の 検討"},
    {835, "支持力の検討", 835, "支持力の検討"},
    {835, "負の周面摩擦", 835, "負の周面摩擦"},
    {820, "垂直支圧応力度", 775, "押し抜きせん断"},
    {750, "押し抜きせん断", 775, "引き抜きせん断"},
    {750, "引き抜きせん断", 770, "押し込み力"},
    {835, "水平支圧応力度", 835, "\u3000曲げ\u3000モーメント"},
    {805, "水平力の押し抜きせん断", 805, "水平力の押し抜きせん断"},
};

const char* Mark(int code) {
    if (code > 0) return "×";
    if (code == 0) return "○";
    return "───";
}

// "<<", "<", ">", ">>" from `at`, held within first..last.
std::int16_t Step(int at, int action, int first, int last) {
    // The result stays within first..last only if last is not below first. For an empty list
    // (first 0, last -1), ">" from 0 gives -1, so callers must check the result before using it as
    // an index.
    switch (action) {
        case 0: at = first; break;
        case 1: at = at - 1 <= first ? first : at - 1; break;
        case 2: at = at + 1 >= last ? last : at + 1; break;
        default: at = last; break;
    }
    return static_cast<std::int16_t>(at);
}

// List_Click finds a pile by this text, so labels within a list must differ. With a single row the
// front/back prefix is dropped.
std::string Pile_Label(const Result_Summary& s, int row, int column) {
    const char* prefix = s.Last_Row == 0 ? "杭" : row == 1 ? "前列\u3000杭" : "後列\u3000杭";
    return prefix + common::Fmt_Right(column, "0", 3).value_or(std::to_string(column)) + " 列目";
}

}  // namespace

// The window keeps references to main and summary, not copies, so both must outlive it.
frmRKL::frmRKL(Runtime& rt, Form& main, const Result_Summary& summary)
    : Form(rt, "frmRKL"), main_(main), s_(summary) {
    Wire();
}

void frmRKL::Wire() {
    // Both events show the pile named by the list's text, but only Click moves the entry from
    // which the pile buttons step.
    CmbKuiList.handlers.Click = [this](int k) { List_Click(k, true); };
    CmbKuiList.handlers.Change = [this](int k) { List_Click(k, false); };
    Cmd_Q.handlers.Click = [this](int i) { Pile_Button(i); };
    Cmd_P.handlers.Click = [this](int i) { Page_Button(i); };
    GridofRKL.handlers.DblClick = [this](int) { Grid_DblClick(); };
    C_Exit.handlers.Click = [this](int) { Unload(); };
}

void frmRKL::Form_Load() {
    RsltWnd_Flg() = {1, 0};
    Chk_Dialog(main_);
    GridofRKL->SetEnabled(s_.Result_Err_Flg == 0);
    Fill_RKLGrid();
    // The grid must be filled first, because its height places the tabs. The grid's top is at 150,
    // so 285 leaves a gap of 135 below it.
    KTab->Move(0, GridofRKL->Height() + 285, KTab->Width(), KTab->Height());
    if (s_.Nf_Check_Flg == 0) KTab->SetTabEnabled(2, false);
    Init_RKL();
    if (s_.Bearing_Check_Flg != 0) {
        Line6(1).SetVisible(false);
    } else {
        // Without a bearing check the bearing row keeps its caption and the diagonal.
        KTab->SetTabEnabled(2, false);
        Line6(0).SetVisible(false);
        Lbl_P_M(1).SetVisible(false);
        for (int i : {4, 5, 6}) Lbl_Re_S(i).SetVisible(false);
        Lbl_Re_Tn(3).SetVisible(false);
    }
}

// Esc, and Enter as the OK of a page does, close the window; a focused
// button takes Enter itself.
void frmRKL::Form_KeyPress(int& keyAscii) {
    if (keyAscii == vbKeyReturn) {
        const Control* focused = ActiveControl();
        if (focused && focused->kind() == Kind::CommandButton) return;
    } else if (keyAscii != vbKeyEscape) {
        return;
    }
    keyAscii = 0;
    Unload();
}

void frmRKL::Form_QueryUnload(int& cancel, int unloadMode) {
    (void)cancel, (void)unloadMode;
    // The main window is released here, before the unload itself, and again in Form_Unload.
    // Repeating it does no harm, and cancel is left alone, so closing is never refused.
    RsltWnd_Flg()[0] = 0;
    Chk_Dialog(main_);
}

void frmRKL::Form_Unload(int& cancel) {
    (void)cancel;
    RsltWnd_Flg()[0] = 0;
    Chk_Dialog(main_);
}

void frmRKL::Fill_RKLGrid() {
    auto& g = GridofRKL();
    const int piles = s_.Pile_Total();
    const bool limitState = s_.Design_Method != 0;
    g.SetCols(kCols);
    g.SetRows(piles + 1);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    for (int c = 0; c < kCols; ++c) g.SetFixedAlignment(c, 4);
    g.SetColAlignment(0, 4);
    double width = 0;
    for (int c = 0; c < kCols; ++c) {
        const auto& col = kColumns[c];
        g.SetColWidth(c, limitState ? col.limitWidth : col.allowableWidth);
        g.SetTextMatrix(0, c, limitState ? col.limitHeading : col.allowableHeading);
        width += g.ColWidth(c);
    }
    g.SetRowHeight(0, kHeadingHeight);
    // Ten piles fit; more scroll, with room for the scroll bar.
    const int inView = piles <= 10 ? piles + 1 : static_cast<int>(kRowsInView);
    // With 10 piles all 11 rows are in view; with 11 piles only 10 rows are, and the wider margin
    // below applies.
    double height = 100;
    for (int r = 0; r < inView; ++r) height += g.RowHeight(r);
    g.Move(150, 150, width + (piles <= 10 ? 100 : 350), height);
    Move(Left(), Top(), Width(), height + 4770);

    // Piles are numbered row by row: with 5 per row, column 2 of the back row is grid row 7.
    // Init_RKL fills the lists in the same order, so grid row n matches list entry n - 1.
    for (int r = 1; r <= s_.Last_Row + 1; ++r)
        for (int c = 1; c <= s_.Pile_Per_Row; ++c)
            g.SetTextMatrix((r - 1) * s_.Pile_Per_Row + c, 0, Pile_Label(s_, r, c));
    for (int c = 1; c < kCols; ++c) g.SetColAlignment(c, 4);
    for (int n = 1; n <= piles; ++n) {
        const auto& chk = s_.Pile_Check[n];
        g.SetTextMatrix(n, 1, Mark(chk.Stress_Chk[0]));
        g.SetTextMatrix(n, 2, s_.Bearing_Check_Flg == 0 ? Mark(-1) : Mark(chk.Bearing_Chk[0]));
        g.SetTextMatrix(n, 3, chk.Nf_Skip != 0 ? Mark(-1) : Mark(chk.Nf_Chk));
        for (int c = 4; c < kCols; ++c) g.SetTextMatrix(n, c, Mark(chk.Head_Chk[0][c - 4]));
    }
}

void frmRKL::Init_RKL() {
    for (int f = 0; f < 4; ++f) Frm_gmR(f).SetBorderStyle(0);
    // The labels blend into their frame's panel.
    auto blend = [this](ControlArray<Label>& labels, int k) {
        for (int i : labels.Indexes()) labels(i).SetBackColor(Shape1(k).BackColor());
    };
    // Lbl_Re_Tn holds the units of all four frames yet takes its colour from panel 0, which works
    // because Design gives every panel the same colour.
    for (auto* a : {&Lbl_P_M, &Lbl_Re_M, &Lbl_Re_S, &Lbl_Re_Tn}) blend(*a, 0);
    for (auto* a : {&Lbl_Re_M1, &Lbl_P_M1, &Lbl_Re_S1}) blend(*a, 1);
    for (auto* a : {&Lbl_Re_M2, &Lbl_P_M2, &Lbl_Re_S2}) blend(*a, 2);
    for (auto* a : {&Lbl_Re_M3, &Lbl_P_M3, &Lbl_Re_S3}) blend(*a, 3);
    // These are control indexes, not detail frame numbers: control 1 is detail frame 2 (limit
    // state) and control 0 is detail frame 1. Both lie on the same tab page, so exactly one may be
    // visible.
    Frm_gmR(1).SetVisible(s_.Design_Method != 0);
    Frm_gmR(0).SetVisible(s_.Design_Method == 0);

    for (std::int16_t k = 0; k < 4; ++k) {
        // Set before the list gets its text, since List_Click passes this page on to Show_RKL.
        Cur_Page[k] = 1;
        if (s_.Case_Page_Cnt < 1) {
            Show_RKL(0, 0, k);
            continue;
        }
        auto& list = CmbKuiList(k);
        list.Clear();
        for (int r = 1; r <= s_.Last_Row + 1; ++r)
            for (int c = 1; c <= s_.Pile_Per_Row; ++c) list.AddItem(Pile_Label(s_, r, c));
        list.SetText(list.List(0));
    }
}

void frmRKL::List_Click(int k, bool storeIndex) {
    auto& list = CmbKuiList(k);
    const auto& items = list.Items();
    // A text not in the list gives the item count, hence a pile number one past the last, which
    // Show_RKL ignores.
    const int e = static_cast<int>(std::find(items.begin(), items.end(), list.Text()) - items.begin());
    Cur_Pile[k] = static_cast<std::int16_t>(e + 1);
    if (storeIndex) Cur_List_Index[k] = static_cast<std::int16_t>(e);
    Show_RKL(Cur_Pile[k], Cur_Page[k], static_cast<std::int16_t>(k));
}

void frmRKL::Pile_Button(int i) {
    // Button 9, for example, is frame 2, action 1 ("<"). The new pile is shown through the list's
    // event, not by a call here.
    const int k = i / 4;
    auto& list = CmbKuiList(k);
    Cur_List_Index[k] = Step(Cur_List_Index[k], i % 4, 0, list.ListCount() - 1);
    if (Cur_List_Index[k] >= 0 && Cur_List_Index[k] < list.ListCount()) list.SetText(list.List(Cur_List_Index[k]));
}

void frmRKL::Page_Button(int i) {
    const int k = i / 4;
    // Without condition pages, ">" on frame 2 gives page 0; as the pile is not 0, Show_RKL then
    // crosses out the cells instead of taking the empty state.
    Cur_Page[k] = Step(Cur_Page[k], i % 4, 1, k == 2 ? s_.Cond_Page_Cnt : s_.Case_Page_Cnt);
    Show_RKL(Cur_Pile[k], Cur_Page[k], static_cast<std::int16_t>(k));
}

void frmRKL::Grid_DblClick() {
    const int c = GridofRKL->Col();
    // A heading row gives -1: the tab still comes forward, but the list keeps its pile.
    const int e = GridofRKL->Row() - 1;
    int tab = -1, list = -1;
    if (c == 1 || c == 2) {
        tab = 0, list = 0;
    } else if (c == 3) {
        // A tab that is disabled (no skin-friction or no bearing check) does not come forward.
        if (s_.Nf_Check_Flg == 0 || !KTab->TabEnabled(2)) return;
        tab = 2, list = 3;
    } else if (c >= 4 && c <= 8) {
        tab = 1, list = s_.Design_Method == 0 ? 1 : 2;
    } else {
        return;
    }
    KTab->SetTab(tab);
    auto& l = CmbKuiList(list);
    if (e >= 0 && e < l.ListCount()) l.SetText(l.List(e));
}

void Menu_RunDisp(Form& main, const std::filesystem::path& folder, const std::string& runLabel) {
    // Declared before the window so that it is destroyed after it.
    Result_Summary summary;
    if (Load_Result_Summary(main.runtime(), folder, summary) != -1) return;
    frmRKL window(main.runtime(), main, summary);
    // Loading first builds the caption, so the run label can be appended before the modal Show
    // blocks.
    window.Load();
    if (!runLabel.empty()) window.SetCaption(window.Caption() + " - " + runLabel);
    window.Show(vbModal, &main);
    if (window.Loaded()) window.Unload();
}

}  // namespace harlune::results
