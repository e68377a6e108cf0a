#pragma once
// The pile-count dialog frmKSel "杭の考慮": per pile row (or pile line) of
// the study direction the number of piles the frame calculation takes.

#include "forms/forms.hpp"

namespace harlune::shell {
class frmMain;
}

namespace harlune::pages {

class Pages;

class frmKSel : public forms::Form {
public:
    frmKSel(forms::Runtime& rt, shell::frmMain& main, Pages& pages);
    forms::ControlArray<forms::Label> Lbl_k{this, "Lbl_k"};
    forms::Single<forms::ZebGrid> GridofKSel{this, "GridofKSel"};
    forms::Single<forms::CommandButton> CB_Exit{this, "CB_Exit"}, CB_Cancel{this, "CB_Cancel"};

    // 0 法線平行方向 when page 1 studies that direction, else 1 法線直角方向.
    int Direction() const;
    void Init_KSelGrid();
    void Set_KSel_Data();
    // False (after the message) when a cell is no 16-bit whole number; then
    // nothing is stored.
    bool Get_KSel_Data();

protected:
    void Design() override;
    void Form_Load() override;

private:
    // The accepted pile count of the direction, bounded by the pile array.
    int Count(int d) const;
    shell::frmMain& main_;
    Pages& pages_;
};

// Bt_KSel of page 8 opens the dialog modally.
void Show_KSel(Pages& pages);
void Wire_KSel(Pages& pages);

}  // namespace harlune::pages
