#pragma once
// The uplift-coefficient dialog frmPYat "揚圧力係数kの設定": one coefficient
// k per span of the study direction chosen on page 1.

#include "forms/forms.hpp"

namespace harlune::shell {
class frmMain;
}

namespace harlune::pages {

class frmPYat : public forms::Form {
public:
    frmPYat(forms::Runtime& rt, shell::frmMain& main);
    forms::ControlArray<forms::Label> Lbl_k{this, "Lbl_k"};
    forms::Single<forms::ZebGrid> GridofPYat{this, "GridofPYat"};
    forms::Single<forms::CommandButton> CB_Exit{this, "CB_Exit"}, CB_Cancel{this, "CB_Cancel"};

    // 0 法線平行方向 when page 1 studies that direction, else 1 法線直角方向.
    int Direction() const;
    void Init_PYatGrid();
    void Set_PYat_Data();
    void Get_PYat_Data();

protected:
    void Design() override;
    void Form_Load() override;

private:
    shell::frmMain& main_;
};

}  // namespace harlune::pages
