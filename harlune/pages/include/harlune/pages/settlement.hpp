#pragma once
// The settlement shift: the dialog frmChinka asks for the settlement, and
// the pages lower every level of the project by it.

#include "forms/forms.hpp"

namespace harlune::shell {
class frmMain;
}

namespace harlune::pages {

class Pages;

class frmChinka : public forms::Form {
public:
    frmChinka(forms::Runtime& rt, shell::frmMain& main, Pages& pages);
    forms::ControlArray<forms::Label> Lbl_gm3{this, "Lbl_gm3"};
    forms::ControlArray<forms::TextBox> Txt_gm{this, "Txt_gm"};
    forms::Single<forms::CommandButton> CB_Exit{this, "CB_Exit"}, CB_Cancel{this, "CB_Cancel"};

protected:
    void Design() override;
    void Form_Load() override;

private:
    shell::frmMain& main_;
    Pages& pages_;
};

}  // namespace harlune::pages
