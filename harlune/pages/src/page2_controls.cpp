// Page 2 "杭寸法": sub-tabs 杭寸法 (Frm_gm03(0)) and 腐食 (Frm_gm03(1)).
#include "control_table.hpp"
#include "designs.hpp"

namespace harlune::pages {

namespace {

constexpr auto F = Control_Kind::Frame, L = Control_Kind::Label, T = Control_Kind::Text, B = Control_Kind::Button, O = Control_Kind::Option,
               D = Control_Kind::List, G = Control_Kind::Flex, Z = Control_Kind::Zeb;

// 杭寸法: the pile grid of one pile line with its list, and the page-wide
// pile settings. The inclination direction, the filler and the default
// Young's modulus are not offered (start-up hides them): they stand aside.
constexpr Row kDimensions[] = {
    {F, "Frm_gm3", 1, {}, "", 60, 60, 11340, 4440, kBorderless},
    {D, "Cmb_gm30", 0, {"Frm_gm3", 1}, "", 60, 60, 2700, kTextH},
    {B, "Bt_gm31", 0, {"Frm_gm3", 1}, "<<", 2820, 60, 450, kTextH},
    {B, "Bt_gm31", 1, {"Frm_gm3", 1}, "<", 3330, 60, 450, kTextH},
    {B, "Bt_gm31", 2, {"Frm_gm3", 1}, ">", 3840, 60, 450, kTextH},
    {B, "Bt_gm31", 3, {"Frm_gm3", 1}, ">>", 4350, 60, 450, kTextH},
    {B, "Bt_gm3", 0, {"Frm_gm3", 1}, "法線平行方向一括コピー", 8760, 60, 2520, kButtonH},
    {G, "GridofKuiSun", 0, {"Frm_gm3", 1}, "", 60, 480, 10200, 3590},
    {L, "Lbl_gm2", 2, {"Frm_gm3", 1}, "※杭諸元をダブルクリックする事で編集が可能です", 60, 4140, 4500, kLabelH},
    {F, "Frm_gm3", 5, {}, "傾斜方向", 4320, 4560, 2160, 900},
    {O, "Op_gm3", 7, {"Frm_gm3", 5}, "法線方向", 150, 270, 1800, kOptionH},
    {O, "Op_gm3", 6, {"Frm_gm3", 5}, "法線直角方向", 150, 570, 1800, kOptionH},
    {F, "Frm_gm3", 9, {}, "杭長の設定方法", 60, 4560, 4200, 900},
    {O, "Op_gm3", 12, {"Frm_gm3", 9}, "上部工厚の1/2の高さ～杭先端までの長さ", 150, 270, 3900, kOptionH},
    {O, "Op_gm3", 13, {"Frm_gm3", 9}, "上部工下端～杭先端までの長さ", 150, 570, 3900, kOptionH},
    {F, "Frm_gm3", 17, {}, "充填材", 6540, 4560, 3120, 660},
    {L, "Lbl_gm2", kNext, {"Frm_gm3", 17}, "単位体積重量 (kN/m³)", 120, 300, 1980, kLabelH},
    {L, "Lbl_gm2", kNext, {"Frm_gm3", 17}, "", 1740, 240, 150, 180, kRaised | kHidden},
    {T, "Txt_gm2", 0, {"Frm_gm3", 17}, "", 2160, 270, 840, kTextH, kNumber},
    {L, "Lbl_gm2", 18, {}, "杭のヤング係数 (kN/mm²)", 6540, 5340, 2100, kLabelH},
    {L, "Lbl_gm2", 19, {}, "", 8430, 5280, 150, 180, kRaised | kHidden},
    {T, "Txt_gm2", 16, {}, "", 8700, 5310, 900, kTextH, kNumber},
    // Shows the Young's modulus box; never offered.
    {B, "Bt_sw", kOne, {}, "", 9660, 5340, 255, 255},
};

// 腐食: the corrosion ranges of one pile position with its list, and the
// pier-wide corrosion protection.
constexpr Row kCorrosion[] = {
    {D, "Cmb_gm1", kOne, {}, "", 60, 60, 2400, kTextH},
    {B, "Bt_gm11", 0, {}, "<<", 2520, 60, 450, kTextH},
    {B, "Bt_gm11", 1, {}, "<", 3030, 60, 450, kTextH},
    {B, "Bt_gm11", 2, {}, ">", 3540, 60, 450, kTextH},
    {B, "Bt_gm11", 3, {}, ">>", 4050, 60, 450, kTextH},
    {B, "Bt_gm1", kOne, {}, "一括コピー", 4620, 60, 1500, kButtonH},
    {Z, "GridofFsk", kOne, {}, "", 60, 480, 4110, 2010},
    {L, "Lbl_gm2", kNext, {}, "電気防食有効年数　（年）", 4500, 510, 2220, kLabelH},
    {T, "Txt_gm03", 0, {}, "", 6780, 480, 900, kTextH, kNumber},
    {L, "Lbl_gm2", kNext, {}, "耐用年数　（年）", 4500, 870, 2220, kLabelH},
    {T, "Txt_gm03", 1, {}, "", 6780, 840, 900, kTextH, kNumber},
    {L, "Lbl_gm2", kNext, {}, "電気防食効率", 4500, 1230, 2220, kLabelH},
    {T, "Txt_gm03", 34, {}, "", 6780, 1200, 900, kTextH, kNumber},
};

}  // namespace

void Design_Page2(PageControls& c) {
    Create_Controls(c, c.main.Frm_gm03(0), kDimensions);
    Create_Controls(c, c.main.Frm_gm03(1), kCorrosion);
}

}  // namespace harlune::pages
