#pragma once
// Page 8 "計算条件": the enabling rules of its options and check boxes, the
// pile-head checks that enable sub-tab 杭頭部の検討２ and grey the pile-head
// grid, the one-direction list and the hints of these controls.

namespace harlune::pages {

class Pages;

// (10)/(11) enable the stress-check range exactly while "各断面諸元で照査"
// is set, (17)/(18) the inclination correction while "設定する" is; the
// other members change nothing.
void Op_gm3_Click(Pages& pages, int index);
// Op_gm3(10) and (11) can be chosen exactly while Chk_gm04 is cleared; the
// range frame keeps its state.
void Chk_gm04_Click(Pages& pages);
// Bt_KSel exactly while the per-position pile counts are ticked.
void Chk_gm07_Click(Pages& pages);
// The width box and its unit exactly while the entered width is used.
void Chk_gm10_Click(Pages& pages);
// The report names with their labels exactly while "する" is set.
void Op_gm001_Click(Pages& pages, int index);
// Sub-tab 3 enabled while any pile-head check is ticked; then the pile-head
// grid is coloured afresh. With none ticked the colours stay.
void Chk_gm02_Click(Pages& pages, int index);
// Cmb_gm02's two entries, the first shown.
void Set_Direction_List(Pages& pages);

void Wire_Page8(Pages& pages);

}  // namespace harlune::pages
