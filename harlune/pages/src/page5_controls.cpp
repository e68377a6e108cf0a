// Page 5 "土質条件" (Frm_gm05(0)): the soil layers of one pile, with the
// pier-wide soil settings and the legends of the grid's codes. The inner
// frames are Frm_gm05(1) to (6).
#include "control_table.hpp"
#include "designs.hpp"

namespace harlune::pages {

namespace {

constexpr auto F = Control_Kind::Frame, L = Control_Kind::Label, T = Control_Kind::Text, B = Control_Kind::Button, O = Control_Kind::Option,
               D = Control_Kind::List, Z = Control_Kind::Zeb;

// The soil grid fills the page's height (21 rows); what belongs to the whole
// pier stands to its right and, for the clay denominator and one copy, below it.
constexpr Row kSoil[] = {
    // Each pile list is as wide as its entries ("法線直角方向 杭   1 列目").
    {D, "Cmb_gm50", 0, {}, "", 60, 60, 2460, kTextH},
    {B, "Bt_gm51", 0, {}, "<<", 2550, 60, 330, kTextH},
    {B, "Bt_gm51", 1, {}, "<", 2910, 60, 330, kTextH},
    {B, "Bt_gm51", 2, {}, ">", 3270, 60, 330, kTextH},
    {B, "Bt_gm51", 3, {}, ">>", 3630, 60, 330, kTextH},
    {D, "Cmb_gm50", 1, {}, "", 4020, 60, 2460, kTextH},
    {B, "Bt_gm51", 4, {}, "<<", 6510, 60, 330, kTextH},
    {B, "Bt_gm51", 5, {}, "<", 6870, 60, 330, kTextH},
    {B, "Bt_gm51", 6, {}, ">", 7230, 60, 330, kTextH},
    {B, "Bt_gm51", 7, {}, ">>", 7590, 60, 330, kTextH},
    {Z, "GridofDoso", kOne, {}, "", 60, 420, 8610, 5505},
    {B, "Bt_gm5", 0, {}, "法線直角方向一括コピー", 7950, 60, 2100, kButtonH},
    {B, "Bt_gm5", 1, {}, "法線平行方向一括コピー", 6900, 5940, 2100, kButtonH},
    {B, "Bt_gm5", 2, {}, "地表面計算", 10080, 60, 1320, kButtonH},
    {F, "Frm_gm05", 1, {}, "地盤反力係数の", 8730, 420, 2685, 1410},
    {L, "Lbl_gm5", kNext, {"Frm_gm05", 1}, "推定に用いる係数α（道路橋示方書）", 90, 240, 2505, 2 * kLabelH},
    {L, "Lbl_gm5", kNext, {"Frm_gm05", 1}, "N値→Kh値", 90, 780, 1260, kLabelH},
    {T, "Txt_gm4", 0, {"Frm_gm05", 1}, "", 1380, 750, 900, kTextH, kNumber},
    {L, "Lbl_gm5", kNext, {"Frm_gm05", 1}, "E0値→Kh値", 90, 1110, 1260, kLabelH},
    {T, "Txt_gm4", 1, {"Frm_gm05", 1}, "", 1380, 1080, 900, kTextH, kNumber},
    {F, "Frm_gm05", 2, {}, "", 60, 5955, 6780, 300, kBorderless},
    {L, "Lbl_gm5", kNext, {"Frm_gm05", 2}, "粘性土C→N値計算時に使用する式[ qu(N/mm²)=N/X ]の分母の値（X）", 0, 60,
     5700, kLabelH},
    {L, "Lbl_gm5", kNext, {"Frm_gm05", 2}, "", 3600, 0, 150, 180, kRaised | kHidden},
    {T, "Txt_gm03", 6, {"Frm_gm05", 2}, "", 5820, 0, 900, kTextH, kNumber},
    {F, "Frm_gm05", 3, {}, "負の周面摩擦の検討", 8730, 1860, 2685, 510},
    {O, "Op_gm5", 0, {"Frm_gm05", 3}, "する", 150, 225, 1000, kOptionH},
    {O, "Op_gm5", 1, {"Frm_gm05", 3}, "しない", 1290, 225, 1200, kOptionH},
    // Not offered: hidden at start-up, so it may share the place above.
    {F, "Frm_gm05", 4, {}, "周面付着力の考慮", 8730, 1860, 2685, 510},
    {O, "Op_gm5", 2, {"Frm_gm05", 4}, "考慮する", 150, 225, 1100, kOptionH},
    {O, "Op_gm5", 3, {"Frm_gm05", 4}, "考慮しない", 1290, 225, 1300, kOptionH},
    // Legends: the codes of column 5 and the Kh methods of column 6; a Kh
    // method's blanks put its code book on a line of its own.
    {F, "Frm_gm05", 6, {}, "", 8730, 2400, 2685, 1260},
    {L, "Lbl_gm5", 8, {"Frm_gm05", 6}, "支：支持力の検討", 90, 90, 2505, kLabelH},
    {L, "Lbl_gm5", 9, {"Frm_gm05", 6}, "負：負の周面摩擦の検討", 90, 315, 2505, kLabelH},
    {L, "Lbl_gm5", 10, {"Frm_gm05", 6}, "○：考慮する", 90, 540, 2505, kLabelH},
    {L, "Lbl_gm5", 12, {"Frm_gm05", 6}, "×：考慮しない", 90, 765, 2505, kLabelH},
    {L, "Lbl_gm5", 13, {"Frm_gm05", 6}, "支持地盤：支持地盤", 90, 990, 2505, kLabelH},
    // Six methods in the height left beside the grid above the help button:
    // lines 225 apart, as in the legend above.
    {F, "Frm_gm05", 5, {}, "", 8730, 3690, 2685, 2100},
    {L, "Lbl_gm5", 1, {"Frm_gm05", 5}, "1：Kｈ値直接入力", 90, 60, 1560, kLabelH},
    {L, "Lbl_gm5", 2, {"Frm_gm05", 5}, "2：Kｈ = 1500･N", 90, 285, 1560, kLabelH},
    {L, "Lbl_gm5", 3, {"Frm_gm05", 5}, "3： N値→Kｈ値       (横山の図)", 90, 510, 1560, 2 * kLabelH},
    {L, "Lbl_gm5", 4, {"Frm_gm05", 5}, "4： N値→Kｈ値           (道路橋示方書)", 90, 960, 1560, 2 * kLabelH},
    {L, "Lbl_gm5", 5, {"Frm_gm05", 5}, "5：E0値→Kｈ値          (道路橋示方書)", 90, 1410, 1560, 2 * kLabelH},
    {L, "Lbl_gm5", 6, {"Frm_gm05", 5}, "6：粘性土qu→N値→Kｈ値", 90, 1845, 2505, kLabelH},
};

}  // namespace

void Design_Page5(PageControls& c) { Create_Controls(c, c.main.Frm_gm05(0), kSoil); }

}  // namespace harlune::pages
