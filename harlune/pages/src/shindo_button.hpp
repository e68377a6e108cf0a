#pragma once
// Bt_Shindo of page 8: the design seismic coefficient window.

namespace harlune::pages {

class Pages;

// Shows frmShindo modally; its OK writes the coefficient into Txt_gm03(2).
void Show_Shindo(Pages& pages);
void Wire_Shindo(Pages& pages);

}  // namespace harlune::pages
