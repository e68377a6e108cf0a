// Page 6 "他外力" (Frm_gm06): the loads of one load case and the page-wide
// uplift, berthing and traction settings.
#include "control_table.hpp"
#include "designs.hpp"

namespace harlune::pages {

namespace {

// The page is laid out by data: each row gives a control's kind, its name and array index, the
// frame it sits in, its caption, then left, top, width and height, with optional flags last. The
// one-letter aliases stand for the control kinds and keep a row on one line. An empty parent puts
// the control straight on the page frame that Design_Page6 hands over; a parent such as
// {"Frm_gm6", 8} makes the position count from that frame's corner. The force grid, for example,
// ends at 120 + 5550 = 5670 inside Frm_gm6(0), which is 5820 wide.
constexpr auto F = Control_Kind::Frame, L = Control_Kind::Label, T = Control_Kind::Text, B = Control_Kind::Button, O = Control_Kind::Option,
               C = Control_Kind::Check, D = Control_Kind::List, P = Control_Kind::Picture, G = Control_Kind::Flex;

// Every frame stands above the rows that name it as parent, including the nested ones: 11 before 7
// and 12, 13 before 14 and 3. Keep that order when moving rows. Op_gm6 is one control array spread
// over several frames, with its indexes 0 to 13 each used once, and they don't follow the screen
// order: under berthing, 常時 is index 7 and 異常時 is index 6, while under traction they are 12 and
// 13. Txt_gm5 likewise runs from 0 to 11 across the frames. Code that handles these arrays must go
// by index, never by position.
constexpr Row kLoads[] = {
    // The case list, the force grid with its editors and the covers of the
    // crane columns' titles, and the case's own values.
    {F, "Frm_gm6", 0, {}, "外力の設定", 60, 60, 5820, 4140},
    {D, "Cmb_gm60", kOne, {"Frm_gm6", 0}, "", 120, 270, 2640, kTextH},
    {B, "Bt_gm61", 0, {"Frm_gm6", 0}, "<<", 2820, 270, 390, kTextH},
    {B, "Bt_gm61", 1, {"Frm_gm6", 0}, "<", 3240, 270, 390, kTextH},
    {B, "Bt_gm61", 2, {"Frm_gm6", 0}, ">", 3660, 270, 390, kTextH},
    {B, "Bt_gm61", 3, {"Frm_gm6", 0}, ">>", 4080, 270, 390, kTextH},
    {B, "Bt_gm6", kOne, {"Frm_gm6", 0}, "一括コピー", 4560, 270, 1140, kButtonH},
    {G, "GridofGPow", kOne, {"Frm_gm6", 0}, "", 120, 660, 5550, 2260},
    {T, "Txt_gm6D", 0, {"Frm_gm6", 0}, "クレーン", 2170, 720, 830, 200, kHidden | kDisabled | kCentre},
    {T, "Txt_gm6D", 1, {"Frm_gm6", 0}, "状態", 3020, 720, 830, 200, kHidden | kDisabled | kCentre},
    {T, "Txt_gm6D", 2, {"Frm_gm6", 0}, "H (kN)", 3870, 720, 830, 200, kHidden | kDisabled | kCentre},
    {T, "Txt_gm6D", 3, {"Frm_gm6", 0}, "M (kN･m)", 4720, 720, 830, 200, kHidden | kDisabled | kCentre},
    {T, "Txt_gm600", kOne, {"Frm_gm6", 0}, "", 420, 900, 850, kLabelH, kHidden | kNumber},
    {D, "Cmb_gm600", kOne, {"Frm_gm6", 0}, "", 2120, 900, 850, kTextH, kHidden},
    {L, "Lbl_gm6", kNext, {"Frm_gm6", 0}, "上載荷重 (kN/m²)", 120, 3030, 1620, kLabelH},
    {L, "Lbl_gm6", 8, {"Frm_gm6", 0}, "", 1440, 2970, 150, 180, kRaised | kHidden},
    {T, "Txt_gm5", 2, {"Frm_gm6", 0}, "", 1800, 3000, 900, kTextH, kNumber},
    {C, "Chk_gm60", kOne, {"Frm_gm6", 0}, "地震時にモーメントを作用", 120, 3390, 3000, kOptionH},
    {L, "Lbl_gm6", 10, {"Frm_gm6", 0}, "作用高さ(m)", 120, 3780, 1620, kLabelH},
    {T, "Txt_gm5", 7, {"Frm_gm6", 0}, "", 1800, 3750, 900, kTextH, kNumber},
    // The crane frame: never offered.
    {F, "Frm_gm6", 4, {}, "クレーンの状態", 60, 4260, 5820, 1500},
    {L, "Lbl_gm6", kNext, {"Frm_gm6", 4}, "クレーン位置", 120, 300, 1200, kLabelH},
    {D, "Cmb_gm61", kOne, {"Frm_gm6", 4}, "", 1380, 270, 1800, kTextH},
    {O, "Op_gm6", 2, {"Frm_gm6", 4}, "休止時", 150, 690, 1200, kOptionH},
    {O, "Op_gm6", 3, {"Frm_gm6", 4}, "作業時", 1500, 690, 1200, kOptionH},
    {T, "Txt_gm5", 3, {"Frm_gm6", 4}, "", 120, 1050, 900, kTextH, kNumber},
    {T, "Txt_gm5", 6, {"Frm_gm6", 4}, "", 1200, 1050, 900, kTextH, kNumber},
    // The load direction with its key pictures, one shown at a time.
    {F, "Frm_gm6", kFirstFreeIndex, {}, "荷重方向", 5940, 60, 2700, 900},
    {O, "Op_gm6", 0, {"Frm_gm6", kFirstFreeIndex}, "法線直角方向", 150, 270, 2000, kOptionH},
    {O, "Op_gm6", 1, {"Frm_gm6", kFirstFreeIndex}, "法線平行方向", 150, 570, 2000, kOptionH},
    {P, "Pic_bm6", 0, {}, "", 8700, 60, 2700, 900},
    {P, "Pic_bm6", 1, {}, "", 8700, 60, 2700, 900},
    // Uplift.
    {F, "Frm_gm6", 6, {}, "揚圧力の考慮", 5940, 1020, 2700, 600},
    {O, "Op_gm6", 4, {"Frm_gm6", 6}, "しない", 150, 270, 1000, kOptionH},
    {O, "Op_gm6", 5, {"Frm_gm6", 6}, "する", 1350, 270, 1000, kOptionH},
    {F, "Frm_gm6", 5, {}, "揚圧力の考え方", 8700, 1020, 2700, 600},
    {O, "Op_gm60", 0, {"Frm_gm6", 5}, "常時", 150, 270, 1000, kOptionH},
    {O, "Op_gm60", 1, {"Frm_gm6", 5}, "異常時", 1350, 270, 1100, kOptionH},
    {F, "Frm_gm6", 8, {}, "揚圧力の計算式", 5940, 1680, 5460, 1080},
    {O, "Op_gm61", 0, {"Frm_gm6", 8}, "P = 2･γw･H", 150, 270, 1500, kOptionH},
    {O, "Op_gm61", 1, {"Frm_gm6", 8}, "P = 4･γw･H", 1710, 270, 1500, kOptionH},
    {O, "Op_gm61", 2, {"Frm_gm6", 8}, "任意指定", 3270, 270, 1200, kOptionH},
    {B, "Bt_PYat", kOne, {"Frm_gm6", 8}, "設定", 4560, 240, 780, kButtonH},
    {L, "Lbl_gm6", 5, {"Frm_gm6", 8}, "γw (kN/m³)", 150, 720, 1200, kLabelH},
    {L, "Lbl_gm6", 7, {"Frm_gm6", 8}, "", 1020, 660, 150, 180, kRaised | kHidden},
    {T, "Txt_gm5", 4, {"Frm_gm6", 8}, "", 1380, 690, 900, kTextH, kNumber},
    {L, "Lbl_gm6", 6, {"Frm_gm6", 8}, "入射波高H (m)", 2520, 720, 1380, kLabelH},
    {T, "Txt_gm5", 5, {"Frm_gm6", 8}, "", 3960, 690, 900, kTextH, kNumber},
    // Berthing (shown in case 5) and traction (case 4), never both, at one
    // place: each frame is wide enough for a force of four figures and its
    // decimals ("1500.000") beside its label.
    {F, "Frm_gm6", 11, {}, "", 5940, 2820, 3075, 2640},
    {F, "Frm_gm6", 7, {"Frm_gm6", 11}, "接岸時の考え方", 120, 270, 2475, 570},
    {O, "Op_gm6", 7, {"Frm_gm6", 7}, "常時", 150, 240, 900, kOptionH},
    {O, "Op_gm6", 6, {"Frm_gm6", 7}, "異常時", 1200, 240, 1100, kOptionH},
    {F, "Frm_gm6", 12, {"Frm_gm6", 11}, "接岸力の計算", 120, 900, 2475, 570},
    {O, "Op_gm6", 8, {"Frm_gm6", 12}, "直接入力", 150, 240, 1100, kOptionH},
    {O, "Op_gm6", 9, {"Frm_gm6", 12}, "自動計算", 1290, 240, 1100, kOptionH},
    {L, "Lbl_gm6", 0, {"Frm_gm6", 11}, "接岸力 (kN)", 120, 1560, 1740, kLabelH},
    {T, "Txt_gm5", 0, {"Frm_gm6", 11}, "", 1890, 1530, 1020, kTextH, kNumber},
    {L, "Lbl_gm6", 11, {"Frm_gm6", 11}, "接岸力 (kN/ブロック)", 120, 1920, 1740, kLabelH},
    {T, "Txt_gm5", 8, {"Frm_gm6", 11}, "", 1890, 1890, 1020, kTextH, kNumber},
    {L, "Lbl_gm6", 12, {"Frm_gm6", 11}, "偏心量(m)", 120, 2280, 1740, kLabelH},
    {T, "Txt_gm5", 9, {"Frm_gm6", 11}, "", 1890, 2250, 1020, kTextH, kNumber},
    {F, "Frm_gm6", 13, {}, "", 5940, 2820, 3075, 2640},
    {F, "Frm_gm6", 14, {"Frm_gm6", 13}, "牽引時の考え方", 120, 270, 2475, 570},
    {O, "Op_gm6", 12, {"Frm_gm6", 14}, "常時", 150, 240, 900, kOptionH},
    {O, "Op_gm6", 13, {"Frm_gm6", 14}, "異常時", 1200, 240, 1100, kOptionH},
    {F, "Frm_gm6", 3, {"Frm_gm6", 13}, "牽引力の計算", 120, 900, 2475, 570},
    {O, "Op_gm6", 10, {"Frm_gm6", 3}, "直接入力", 150, 240, 1100, kOptionH},
    {O, "Op_gm6", 11, {"Frm_gm6", 3}, "自動計算", 1290, 240, 1100, kOptionH},
    {L, "Lbl_gm6", 1, {"Frm_gm6", 13}, "牽引力 (kN/列)", 120, 1560, 1740, kLabelH},
    {T, "Txt_gm5", 1, {"Frm_gm6", 13}, "", 1890, 1530, 1020, kTextH, kNumber},
    {L, "Lbl_gm6", 13, {"Frm_gm6", 13}, "牽引力 (kN/ブロック)", 120, 1920, 1740, kLabelH},
    {T, "Txt_gm5", 10, {"Frm_gm6", 13}, "", 1890, 1890, 1020, kTextH, kNumber},
    {L, "Lbl_gm6", 14, {"Frm_gm6", 13}, "偏心量(m)", 120, 2280, 1740, kLabelH},
    {T, "Txt_gm5", 11, {"Frm_gm6", 13}, "", 1890, 2250, 1020, kTextH, kNumber},
};

}  // namespace

// One call builds the whole page, with the page frame as the root for the rows without a parent.
// Two pairs of controls are created on top of each other: Pic_bm6(0) and (1) at 8700, 60, and
// frames 11 and 13 at 5940, 2820. Neither pair carries kHidden, so which one is seen depends on
// the visibility set after this call. In both overlaid frames a label ends at 120 + 1740 = 1860
// and its box runs from 1890 to 2910, within the width of 3075; widening a box by more than 165
// would cut it off.
void Design_Page6(PageControls& c) { Create_Controls(c, c.main.Frm_gm06(), kLoads); }

}  // namespace harlune::pages
