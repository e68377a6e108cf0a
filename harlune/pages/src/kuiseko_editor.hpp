#pragma once
// frmKuiSeko: the editor of one pile line's support values, a column of the
// support grid clicked last. It works on the grid cells: OK writes them
// back and has the clicked grid stored, Cancel reloads every grid it wrote.

#include <vector>

#include "forms/forms.hpp"

namespace harlune::shell {
class frmMain;
}

namespace harlune::pages {

class Pages;

class frmKuiSeko : public forms::Form {
public:
    frmKuiSeko(forms::Runtime& rt, shell::frmMain& main, Pages& pages);

    forms::ControlArray<forms::Frame> Frm_gm4{this, "Frm_gm4"};
    forms::ControlArray<forms::Label> Lbl_gm3{this, "Lbl_gm3"};
    forms::ControlArray<forms::TextBox> Txt_gm3{this, "Txt_gm3"};
    forms::ControlArray<forms::OptionButton> Op_gm4{this, "Op_gm4"};
    forms::ControlArray<forms::ComboBox> Cmb_gm40{this, "Cmb_gm40"};
    forms::ControlArray<forms::CommandButton> Bt_gm41{this, "Bt_gm41"}, Bt_gm4{this, "Bt_gm4"};
    forms::Single<forms::CommandButton> CB_Exit{this, "CB_Exit"}, CB_Cancel{this, "CB_Cancel"};
    forms::Single<forms::StatusBar> StatusBar1{this, "StatusBar1"};

    // The boxes of the clicked grid's group from the edited column, and back.
    void Set_KuiSeko_Data();
    void Get_KuiSeko_Data();

    int Index() const { return index_; }
    int Col() const { return col_; }
    std::vector<int> Copy_Target_Map;
    int Copy_Target_Idx = 0;

protected:
    void Design() override;
    void Form_Load() override;

private:
    void Set_KuiSeko_Options();
    void Show_KuiSeko_Help(const forms::Control& control);
    void Write_Column(int col) const;
    void Copy(int button);
    int Lines() const;

    shell::frmMain& main_;
    Pages& pages_;
    int index_ = 0;
    int col_ = 1;
};

}  // namespace harlune::pages
