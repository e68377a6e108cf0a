#include "harlune/pages/page_controls.hpp"

namespace harlune::pages {

PageControls::PageControls(shell::frmMain& m) : main(m) {
    // The main window's own arrays that the pages fill.
    for (forms::ControlArrayBase* a : std::initializer_list<forms::ControlArrayBase*>{
             &main.Txt_gm01, &main.Txt_gm02, &main.Op_gm0, &main.Op_gm2, &main.Frm_gm1, &main.Frm_gm2, &main.Frm_gm3,
             &main.Frm_gm4, &main.Frm_gm6, &main.Frm_gm05, &main.Txt_gm03, &main.Txt_gm11, &main.Txt_gm2, &main.Txt_gm4,
             &main.Txt_gm5})
        registry.Add(*a);
}

}  // namespace harlune::pages
