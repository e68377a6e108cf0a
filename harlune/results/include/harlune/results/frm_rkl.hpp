#pragma once
// The check-result window: the pass/fail grid of every pile and check, and
// four detail frames (stress and bearing, pile head by either design method,
// negative skin friction) that show the values behind each verdict.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "forms/forms.hpp"
#include "harlune/results/result_summary.hpp"

namespace harlune::results {

// Open flags of the two result-window slots; (0) is frmRKL.
std::array<std::int16_t, 2>& RsltWnd_Flg();

// The main window takes no input while a result window is open.
void Chk_Dialog(forms::Form& main);

class frmRKL : public forms::Form {
public:
    frmRKL(forms::Runtime& rt, forms::Form& main, const Result_Summary& summary);

    forms::Single<forms::FlexGrid> GridofRKL{this, "GridofRKL"};
    forms::Single<forms::TabControl> KTab{this, "KTab"};
    // Detail frame k lies in Frm_gmR(kFrameOf[k]).
    forms::ControlArray<forms::Frame> Frm_gmR{this, "Frm_gmR"};
    // The panel behind each frame's table, with the table's rules drawn on it.
    forms::ControlArray<forms::PictureBox> Shape1{this, "Shape1"};
    forms::ControlArray<forms::ComboBox> CmbKuiList{this, "CmbKuiList"};
    // Buttons i of a group of four: frame i / 4, action i % 4 ("<<" "<" ">" ">>").
    forms::ControlArray<forms::CommandButton> Cmd_Q{this, "Cmd_Q"}, Cmd_P{this, "Cmd_P"};
    forms::ControlArray<forms::CommandButton> C_Exit{this, "C_Exit"};
    forms::ControlArray<forms::TextBox> Text1{this, "Text1"};
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    // Unit labels of all frames.
    forms::ControlArray<forms::Label> Lbl_Re_Tn{this, "Lbl_Re_Tn"};
    // Frame 0: stress, displacement, bearing.
    forms::ControlArray<forms::Label> Lbl_Re_M{this, "Lbl_Re_M"}, Lbl_P_M{this, "Lbl_P_M"}, Lbl_Re_S{this, "Lbl_Re_S"};
    // (0) the divider inside the bearing row, (1) the diagonal across it.
    forms::ControlArray<forms::PictureBox> Line6{this, "Line6"};
    // Frame 1: pile head, allowable-stress method.
    forms::ControlArray<forms::Label> Lbl_Re_M1{this, "Lbl_Re_M1"}, Lbl_P_M1{this, "Lbl_P_M1"},
        Lbl_Re_S1{this, "Lbl_Re_S1"};
    forms::Single<forms::PictureBox> B_Line1{this, "B_Line1"};
    // Frame 2: pile head, limit-state method; B_Line2(i) crosses out cell i.
    forms::ControlArray<forms::Label> Lbl_Re_M2{this, "Lbl_Re_M2"}, Lbl_P_M2{this, "Lbl_P_M2"},
        Lbl_Re_S2{this, "Lbl_Re_S2"};
    forms::ControlArray<forms::PictureBox> B_Line2{this, "B_Line2"};
    // Frame 3: negative skin friction; Line7 is the fraction bar.
    forms::ControlArray<forms::Label> Lbl_Re_M3{this, "Lbl_Re_M3"}, Lbl_P_M3{this, "Lbl_P_M3"},
        Lbl_Re_S3{this, "Lbl_Re_S3"};
    forms::Single<forms::PictureBox> Line7{this, "Line7"};

    // Navigation per detail frame k (element 4 unused): 1-based pile and page,
    // and the 0-based list entry the pile buttons step from.
    std::array<std::int16_t, 5> Cur_Pile{}, Cur_Page{}, Cur_List_Index{};

    void Fill_RKLGrid();
    void Init_RKL();
    // Fills detail frame `frame` with one pile and page; (0, 0) is the empty state.
    void Show_RKL(std::int16_t pile, std::int16_t page, std::int16_t frame);

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    // Esc closes the window, as its OK does.
    void Form_KeyPress(int& keyAscii) override;

    // The frame control of detail frame k.
    static constexpr std::array<int, 4> kFrameOf = {2, 0, 1, 3};
    static constexpr forms::Color kPass = forms::Rgb(0, 0, 255);
    static constexpr forms::Color kFail = forms::Rgb(255, 0, 0);

protected:
    void Design() override;

private:
    void Wire();
    void List_Click(int k, bool storeIndex);
    void Pile_Button(int i);
    void Page_Button(int i);
    void Grid_DblClick();
    void Show_Empty(int k);
    void Show_Stress(int pile, int page);
    void Show_Head_Allowable(int pile, int page);
    void Show_Head_Limit_State(int pile, int page);
    void Show_Skin_Friction(int pile);
    // Limit-state cells 0..5: shown with their values and judged, or crossed out.
    void Show_Cell(int cell, const std::string& value, const std::string& limit, double judged, double against);
    void Cross_Out_Cell(int cell);

    forms::Form& main_;
    const Result_Summary& s_;
};

// The result-display command: reads KEKKA.DAT from `folder` and, when it could
// be read, shows the window modally over `main` until it is closed. `runLabel`
// (the project and time of the run) goes into the window's caption.
void Menu_RunDisp(forms::Form& main, const std::filesystem::path& folder, const std::string& runLabel = {});

}  // namespace harlune::results
