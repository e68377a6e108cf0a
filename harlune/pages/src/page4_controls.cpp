// Page 4 "杭打設": sub-tab 打設条件 (Frm_gm04(0)). Its second sub-tab is never
// shown; the support values of the piles are on page 8's bearing sub-tab.
#include "control_table.hpp"
#include "designs.hpp"

namespace harlune::pages {

namespace {

constexpr auto F = Control_Kind::Frame, L = Control_Kind::Label, O = Control_Kind::Option;

// The installation method, the axial spring coefficient a, and for
// inner-excavation piles the tip treatment (each with its tip-resistance
// formula) and the estimate of the maximum skin friction.
constexpr Row kDriving[] = {
    {F, "Frm_gm4", 0, {}, "鋼管杭打設工法", 60, 60, 5400, 1500},
    {O, "Op_gm4", 0, {"Frm_gm4", 0}, "打込鋼管", 150, 270, 4200, kOptionH},
    {O, "Op_gm4", 1, {"Frm_gm4", 0}, "中堀鋼管（道路橋示方書）", 150, 570, 4200, kOptionH},
    {O, "Op_gm4", 2, {"Frm_gm4", 0}, "埋込み杭（漁港構造物の設計ガイド）", 150, 870, 4200, kOptionH},
    {O, "Op_gm4", 15, {"Frm_gm4", 0}, "打込鋼管（バイブロハンマ工法）", 150, 1170, 4200, kOptionH},
    {F, "Frm_gm4", 9, {}, "杭の軸方向バネ定数の係数aの設定", 5520, 60, 5400, 900},
    {O, "Op_gm4", 16, {"Frm_gm4", 9}, "a = 1.0として算定", 150, 270, 3600, kOptionH},
    {O, "Op_gm4", 17, {"Frm_gm4", 9}, "鋼管杭打設工法による算定", 150, 570, 3600, kOptionH},
    {F, "Frm_gm4", 7, {}, "中堀鋼管（道路橋示方書）", 60, 1680, 6600, 2130},
    {O, "Op_gm4", 7, {"Frm_gm4", 7}, "最終打撃方式", 150, 270, 4200, kOptionH},
    {L, "Lbl_gm3", 13, {"Frm_gm4", 7}, "[qd=300/5･N･a]", 4500, 270, 1920, kLabelH},
    {O, "Op_gm4", 8, {"Frm_gm4", 7}, "ｾﾒﾝﾄﾐﾙｸ噴出攪拌方式（先端砂層）", 150, 570, 4200, kOptionH},
    {L, "Lbl_gm3", 14, {"Frm_gm4", 7}, "[qd=150･N]", 4500, 570, 1920, kLabelH},
    {O, "Op_gm4", 9, {"Frm_gm4", 7}, "ｾﾒﾝﾄﾐﾙｸ噴出攪拌方式（先端砂礫層）", 150, 870, 4200, kOptionH},
    {L, "Lbl_gm3", 15, {"Frm_gm4", 7}, "[qd=200･N]", 4500, 870, 1920, kLabelH},
    {O, "Op_gm4", 10, {"Frm_gm4", 7}, "ｺﾝｸﾘｰﾄ打設方式（砂礫層及び砂層）", 150, 1170, 4200, kOptionH},
    {L, "Lbl_gm3", 16, {"Frm_gm4", 7}, "[qd=3000]", 4500, 1170, 1920, kLabelH},
    {O, "Op_gm4", 11, {"Frm_gm4", 7}, "ｺﾝｸﾘｰﾄ打設方式（良質な砂礫層）", 150, 1470, 4200, kOptionH},
    {L, "Lbl_gm3", 17, {"Frm_gm4", 7}, "[qd=5000]", 4500, 1470, 1920, kLabelH},
    {O, "Op_gm4", 12, {"Frm_gm4", 7}, "ｺﾝｸﾘｰﾄ打設方式（硬質粘性土層）", 150, 1770, 4200, kOptionH},
    {L, "Lbl_gm3", 18, {"Frm_gm4", 7}, "[qd=3･qu]", 4500, 1770, 1920, kLabelH},
    {F, "Frm_gm4", 8, {}, "杭周面に働く最大周面摩擦力度の推定", 60, 3930, 6600, 900},
    {O, "Op_gm4", 13, {"Frm_gm4", 8}, "砂質土　N≦50，粘性土　0.5c（≦100）", 150, 270, 6300, kOptionH},
    {O, "Op_gm4", 14, {"Frm_gm4", 8}, "砂質土　2N（≦100），粘性土　0.8c（≦100）", 150, 570, 6300, kOptionH},
};

}  // namespace

void Design_Page4(PageControls& c) { Create_Controls(c, c.main.Frm_gm04(0), kDriving); }

}  // namespace harlune::pages
