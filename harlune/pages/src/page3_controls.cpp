// Page 3 "上部工": sub-tabs ブロック (Frm_gm02(0)), 受梁 (1), ホロー桁(断面) (2),
// ホロー桁(桁長) (3) and 橋面工 (4). A unit carries its exponent in its own
// caption, "(kN/m³)": a small figure placed apart lands on the text once the
// font is wider or narrower than the design's, so the raised labels and the
// closing brackets after them stay hidden.
#include "control_table.hpp"
#include "designs.hpp"

namespace harlune::pages {

namespace {

// The first letter of each row picks the control kind. Then come the array name and index, the
// parent, the caption, and left, top, width and height measured inside that parent. A row with an
// empty parent sits directly on the sub-tab's frame. In each table a frame stands ahead of the
// rows that name it as parent; keep that when adding rows. Txt_gm11 and Frm_gm2 are single arrays
// spread over several tables, with each index used once, so a new box needs an index that none of
// the five tables has.
constexpr auto F = Control_Kind::Frame, L = Control_Kind::Label, T = Control_Kind::Text, B = Control_Kind::Button, O = Control_Kind::Option,
               C = Control_Kind::Check, D = Control_Kind::List, P = Control_Kind::Picture, G = Control_Kind::Flex;

// ブロック: the RC slab's self weight and loading width by range (two grids at
// one place), the deck slope and pavement, and the connecting slab.
constexpr Row kBlock[] = {
    {F, "Frm_gm2", 0, {}, "ブロック諸元", 60, 60, 5280, 5100},
    {L, "Lbl_gm1", 6, {"Frm_gm2", 0}, "RC床板自重", 120, 300, 1200, kLabelH},
    {C, "Chk_gm0200", kOne, {"Frm_gm2", 0}, "入力の切替", 1380, 270, 1560, kOptionH},
    {C, "Chk_gm0201", kOne, {"Frm_gm2", 0}, "載荷幅の任意入力", 3000, 270, 2160, kOptionH},
    {G, "GridofJijyu", kOne, {"Frm_gm2", 0}, "", 120, 600, 2566, 4416},
    {G, "GridofSaika", kOne, {"Frm_gm2", 0}, "", 120, 600, 2566, 4416},
    {T, "Txt_gm100", kOne, {"Frm_gm2", 0}, "", 520, 840, 960, kLabelH, kHidden | kNumber},
    {T, "Txt_gm101", kOne, {"Frm_gm2", 0}, "", 520, 840, 960, kLabelH, kHidden | kNumber},
    {L, "Lbl_gm1", 51, {"Frm_gm2", 0}, "上部工勾配", 2820, 660, 1080, kLabelH},
    {T, "Txt_gm11", 0, {"Frm_gm2", 0}, "", 3960, 630, 720, kTextH, kNumber},
    {L, "Lbl_gm1", 11, {"Frm_gm2", 0}, "(％)", 4740, 660, 420, kLabelH},
    {L, "Lbl_gm1", 108, {"Frm_gm2", 0}, "舗装厚", 2820, 1020, 1080, kLabelH},
    {T, "Txt_gm11", 24, {"Frm_gm2", 0}, "", 3960, 990, 720, kTextH, kNumber},
    {L, "Lbl_gm1", 109, {"Frm_gm2", 0}, "(m)", 4740, 1020, 420, kLabelH},
    // The block figure and the connecting-slab figure, one shown at a time.
    {P, "Pic_bm2", 0, {}, "", 5460, 60, 5000, 3015},
    {P, "Pic_bm2", 1, {}, "", 5460, 60, 5000, 3015},
    {F, "Frm_gm2", 1, {}, "連接版諸元", 5460, 3135, 5940, 2100},
    {L, "Lbl_gm1", 19, {"Frm_gm2", 1}, "連接版厚さ", 120, 300, 1440, kLabelH},
    {T, "Txt_gm11", 1, {"Frm_gm2", 1}, "", 1620, 270, 900, kTextH, kNumber},
    {L, "Lbl_gm1", 21, {"Frm_gm2", 1}, "(m)", 2580, 300, 450, kLabelH},
    {L, "Lbl_gm1", 22, {"Frm_gm2", 1}, "連接版自重", 120, 660, 1440, kLabelH},
    {T, "Txt_gm11", 2, {"Frm_gm2", 1}, "", 1620, 630, 900, kTextH, kNumber},
    {L, "Lbl_gm1", 23, {"Frm_gm2", 1}, "(kN/m³)", 2580, 660, 720, kLabelH},
    {L, "Lbl_gm1", 24, {"Frm_gm2", 1}, "", 3120, 600, 150, 180, kRaised | kHidden},
    {L, "Lbl_gm1", 26, {"Frm_gm2", 1}, "", 3270, 660, 120, kLabelH, kHidden},
    {L, "Lbl_gm1", 27, {"Frm_gm2", 1}, "連接版舗装厚", 120, 1020, 1440, kLabelH},
    {T, "Txt_gm11", 3, {"Frm_gm2", 1}, "", 1620, 990, 900, kTextH, kNumber},
    {L, "Lbl_gm1", 28, {"Frm_gm2", 1}, "(m)", 2580, 1020, 450, kLabelH},
    {L, "Lbl_gm1", 29, {"Frm_gm2", 1}, "舗装自重", 120, 1380, 1440, kLabelH},
    {T, "Txt_gm11", 4, {"Frm_gm2", 1}, "", 1620, 1350, 900, kTextH, kNumber},
    {L, "Lbl_gm1", 30, {"Frm_gm2", 1}, "(kN/m³)", 2580, 1380, 720, kLabelH},
    {L, "Lbl_gm1", 31, {"Frm_gm2", 1}, "", 3120, 1320, 150, 180, kRaised | kHidden},
    {L, "Lbl_gm1", 32, {"Frm_gm2", 1}, "", 3270, 1380, 120, kLabelH, kHidden},
    {L, "Lbl_gm1", 33, {"Frm_gm2", 1}, "連接版勾配", 120, 1740, 1440, kLabelH},
    {T, "Txt_gm11", 5, {"Frm_gm2", 1}, "", 1620, 1710, 900, kTextH, kNumber},
    {L, "Lbl_gm1", 52, {"Frm_gm2", 1}, "(％)", 2580, 1740, 450, kLabelH},
};

// 受梁: the beam's length dimensions a-e, its section f, g and the depth h of
// every beam, its unit weight, the section taken for the horizontal part and
// the joint with the girders. Boxes 13 and 14 lie below the visible part of
// their frame: held, but out of the user's reach.
constexpr Row kBeam[] = {
    {F, "Frm_gm2", 2, {}, "受梁－桁長諸元", 60, 60, 1980, 2100},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 2}, "a", 120, 300, 300, kLabelH},
    {T, "Txt_gm11", 6, {"Frm_gm2", 2}, "", 480, 270, 840, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 2}, "(m)", 1380, 300, 420, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 2}, "b", 120, 660, 300, kLabelH},
    {T, "Txt_gm11", 7, {"Frm_gm2", 2}, "", 480, 630, 840, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 2}, "(m)", 1380, 660, 420, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 2}, "c", 120, 1020, 300, kLabelH},
    {T, "Txt_gm11", 8, {"Frm_gm2", 2}, "", 480, 990, 840, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 2}, "(m)", 1380, 1020, 420, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 2}, "d", 120, 1380, 300, kLabelH},
    {T, "Txt_gm11", 9, {"Frm_gm2", 2}, "", 480, 1350, 840, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 2}, "(m)", 1380, 1380, 420, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 2}, "e", 120, 1740, 300, kLabelH},
    {T, "Txt_gm11", 10, {"Frm_gm2", 2}, "", 480, 1710, 840, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 2}, "(m)", 1380, 1740, 420, kLabelH},
    {F, "Frm_gm2", 3, {}, "受梁－断面諸元", 2100, 60, 3420, 3300},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 3}, "f", 120, 300, 300, kLabelH},
    {T, "Txt_gm11", 11, {"Frm_gm2", 3}, "", 480, 270, 840, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 3}, "(m)", 1380, 300, 420, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 3}, "g", 120, 660, 300, kLabelH},
    {T, "Txt_gm11", 12, {"Frm_gm2", 3}, "", 480, 630, 840, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 3}, "(m)", 1380, 660, 420, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 3}, "h の寸法", 120, 1020, 1200, kLabelH},
    {G, "GridofGLength", kOne, {"Frm_gm2", 3}, "", 120, 1290, 2040, 1370},
    {T, "Txt_gm300", kOne, {"Frm_gm2", 3}, "", 1080, 1530, 960, kLabelH, kHidden | kNumber},
    {T, "Txt_gm11", 13, {"Frm_gm2", 3}, "", 480, 3420, 840, kTextH, kNumber},
    {T, "Txt_gm11", 14, {"Frm_gm2", 3}, "", 480, 3780, 840, kTextH, kNumber},
    {F, "Frm_gm2", 4, {}, "単位体積重量", 60, 2220, 1980, 660},
    {T, "Txt_gm11", 15, {"Frm_gm2", 4}, "", 120, 270, 840, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 4}, "(kN/m³)", 1020, 300, 720, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 4}, "", 1560, 240, 150, 180, kRaised | kHidden},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 4}, "", 1710, 300, 120, kLabelH, kHidden},
    {F, "Frm_gm2", 10, {}, "受梁(水平部)の断面のとり方", 60, 3420, 5460, 1200},
    {O, "Op_gm21", 0, {"Frm_gm2", 10}, "連接部 + 杭頭部の長さを使用", 150, 270, 5100, kOptionH},
    {O, "Op_gm21", 1, {"Frm_gm2", 10}, "連接部 + 一般部の長さを使用", 150, 570, 5100, kOptionH},
    {O, "Op_gm21", 2, {"Frm_gm2", 10}, "連接部の長さを使用", 150, 870, 5100, kOptionH},
    {F, "Frm_gm2", 14, {}, "ホロー桁との結合条件", 60, 4680, 3000, 600},
    {O, "Op_gm21", 3, {"Frm_gm2", 14}, "剛結", 150, 270, 1200, kOptionH},
    {O, "Op_gm21", 4, {"Frm_gm2", 14}, "ピン", 1500, 270, 1200, kOptionH},
    {P, "Pic_bm2", 2, {}, "", 5640, 360, 5000, 4000},
};

// ホロー桁(断面): the girder type with its section values, girder count and
// added thickness, the section figure, unit weights and Young's moduli.
constexpr Row kGirderSection[] = {
    {F, "Frm_gm2", 11, {}, "断面性能", 60, 60, 5700, 3960},
    // The girder list shows a whole catalogue name ("L=13.0m H=600 (φ15.2 下11 上2)").
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 11}, "名称", 120, 300, 420, kLabelH},
    {D, "Cmb_gm21", kOne, {"Frm_gm2", 11}, "", 540, 270, 3420, kTextH},
    {B, "Bt_gm21", 0, {"Frm_gm2", 11}, "<<", 4020, 270, 360, kTextH},
    {B, "Bt_gm21", 1, {"Frm_gm2", 11}, "<", 4410, 270, 360, kTextH},
    {B, "Bt_gm21", 2, {"Frm_gm2", 11}, ">", 4800, 270, 360, kTextH},
    {B, "Bt_gm21", 3, {"Frm_gm2", 11}, ">>", 5190, 270, 360, kTextH},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 11}, "コンクリート総断面", 120, 690, 2520, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 11}, "ＰＣ鋼材換算断面", 2880, 690, 2520, kLabelH},
    {G, "GridofHoro", 0, {"Frm_gm2", 11}, "", 120, 960, 2640, 2010},
    {G, "GridofHoro", 1, {"Frm_gm2", 11}, "", 2880, 960, 2640, 2010},
    {F, "Frm_gm2", 15, {"Frm_gm2", 11}, "", 120, 3060, 5460, 780},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 15}, "桁本数", 120, 330, 720, kLabelH},
    {T, "Txt_gm11", 16, {"Frm_gm2", 15}, "", 900, 300, 600, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 15}, "(本)", 1560, 330, 420, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 15}, "連結部の割増厚", 2160, 330, 1320, kLabelH},
    {T, "Txt_gm11", 27, {"Frm_gm2", 15}, "", 3540, 300, 900, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 15}, "(m)", 4500, 330, 420, kLabelH},
    {P, "Pic_bm2", 3, {}, "", 5880, 60, 5000, 4000},
    {F, "Frm_gm2", 5, {}, "単位体積重量", 60, 4080, 3600, 1020},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 5}, "ホロー桁", 120, 300, 1500, kLabelH},
    {T, "Txt_gm11", 17, {"Frm_gm2", 5}, "", 1680, 270, 840, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 5}, "(kN/m³)", 2580, 300, 720, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 5}, "", 3120, 240, 150, 180, kRaised | kHidden},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 5}, "", 3270, 300, 120, kLabelH, kHidden},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 5}, "桁間コンクリート", 120, 660, 1500, kLabelH},
    {T, "Txt_gm11", 18, {"Frm_gm2", 5}, "", 1680, 630, 840, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 5}, "(kN/m³)", 2580, 660, 720, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 5}, "", 3120, 600, 150, 180, kRaised | kHidden},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 5}, "", 3270, 660, 120, kLabelH, kHidden},
    {F, "Frm_gm2", 12, {}, "ヤング係数", 3720, 4080, 3600, 1020},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 12}, "ホロー桁", 120, 300, 1500, kLabelH},
    {T, "Txt_gm11", 23, {"Frm_gm2", 12}, "", 1680, 270, 840, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 12}, "(kN/mm2)", 2580, 300, 960, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 12}, "桁間コンクリート", 120, 660, 1500, kLabelH},
    {T, "Txt_gm11", 25, {"Frm_gm2", 12}, "", 1680, 630, 840, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 12}, "(kN/mm2)", 2580, 660, 960, kLabelH},
};

// ホロー桁(桁長): the girder lengths per span, the length the loads are based
// on, and the girder-length figure.
constexpr Row kGirderLength[] = {
    {F, "Frm_gm2", 13, {}, "桁長諸元", 60, 60, 8160, 1740},
    {G, "GridofHoroLen", kOne, {"Frm_gm2", 13}, "", 120, 300, 7860, 1310},
    {T, "Txt_gm200", kOne, {"Frm_gm2", 13}, "", 3120, 540, 750, kLabelH, kHidden | kNumber},
    {F, "Frm_gm2", 18, {}, "荷重の考え方", 8280, 60, 3120, 900},
    {O, "Op_gm21", 5, {"Frm_gm2", 18}, "KSの長さから算定", 150, 270, 2700, kOptionH},
    {O, "Op_gm21", 6, {"Frm_gm2", 18}, "GLの長さから算定", 150, 570, 2700, kOptionH},
    {P, "Pic_bm2", 5, {}, "", 60, 1920, 10515, 2715, kGothic},
};

// 橋面工: curb and pavement unit weights, pavement thickness, and the two
// curbs with their width and shape; the curb figure.
constexpr Row kCurbs[] = {
    {F, "Frm_gm2", 6, {}, "地覆", 60, 60, 5700, 5220},
    {F, "Frm_gm2", 9, {"Frm_gm2", 6}, "単位体積重量", 120, 270, 5460, 1020},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 9}, "地覆", 120, 300, 1200, kLabelH},
    {T, "Txt_gm11", 19, {"Frm_gm2", 9}, "", 1380, 270, 840, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 9}, "(kN/m³)", 2280, 300, 720, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 9}, "", 2820, 240, 150, 180, kRaised | kHidden},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 9}, "", 2970, 300, 120, kLabelH, kHidden},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 9}, "舗装", 120, 660, 1200, kLabelH},
    {T, "Txt_gm11", 26, {"Frm_gm2", 9}, "", 1380, 630, 840, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 9}, "(kN/m³)", 2280, 660, 720, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 9}, "", 2820, 600, 150, 180, kRaised | kHidden},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 9}, "", 2970, 660, 120, kLabelH, kHidden},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 6}, "舗装厚", 240, 1440, 900, kLabelH},
    {T, "Txt_gm11", 22, {"Frm_gm2", 6}, "", 1200, 1410, 840, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 6}, "(m)", 2100, 1440, 420, kLabelH},
    {F, "Frm_gm2", 16, {"Frm_gm2", 6}, "海側地覆", 120, 1860, 5460, 1560},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 16}, "幅 (m)", 120, 300, 900, kLabelH},
    {T, "Txt_gm11", 20, {"Frm_gm2", 16}, "", 1080, 270, 840, kTextH, kNumber},
    {F, "Frm_gm2", 7, {"Frm_gm2", 16}, "形状", 120, 660, 5220, 780},
    {O, "Op_gm2", 0, {"Frm_gm2", 7}, "パターンＡ", 150, 330, 1800, kOptionH},
    {O, "Op_gm2", 1, {"Frm_gm2", 7}, "パターンＢ", 2100, 330, 1800, kOptionH},
    {F, "Frm_gm2", 17, {"Frm_gm2", 6}, "陸側地覆", 120, 3480, 5460, 1560},
    {L, "Lbl_gm1", kNext, {"Frm_gm2", 17}, "幅 (m)", 120, 300, 900, kLabelH},
    {T, "Txt_gm11", 21, {"Frm_gm2", 17}, "", 1080, 270, 840, kTextH, kNumber},
    {F, "Frm_gm2", 8, {"Frm_gm2", 17}, "形状", 120, 660, 5220, 780},
    {O, "Op_gm2", 2, {"Frm_gm2", 8}, "パターンA", 150, 330, 1800, kOptionH},
    {O, "Op_gm2", 3, {"Frm_gm2", 8}, "パターンB", 2100, 330, 1800, kOptionH},
    {P, "Pic_bm2", 4, {}, "", 5880, 60, 5500, 5000, kGothic},
};

}  // namespace

// Builds the page from the five tables, one for each sub-tab frame. The frame index is also the
// tab number that the binding code enables: 0 is the block, 1 the beam, 2 the girder section, 3
// the girder lengths and 4 the curbs. Moving a table to another frame would therefore tie it to
// another enabling rule. The bindings find these controls by array name and index, so an index
// changed in a table has to be changed in page3_binding.cpp as well, while captions and positions
// can change freely.
void Design_Page3(PageControls& c) {
    // GridofJijyu and GridofSaika share the rectangle at 120, 600, so only one can be of use at a
    // time; the Chk_gm0200 handler, which the load also runs, governs that choice. Txt_gm100 and
    // Txt_gm101 are their floating editors, created hidden and moved over a cell when needed, so
    // their own positions matter little. The labels of the 連接版諸元 frame have fixed numbers instead
    // of kNext because Enable_Slab_Frame addresses them by number. The frame starts at 3135, just
    // under the figures, which end at 60 + 3015 = 3075.
    Create_Controls(c, c.main.Frm_gm02(0), kBlock);
    // Boxes 13 and 14 are placed at 3420 and 3780 in a frame only 3300 high, which is what keeps
    // them out of view; making that frame taller would bring them into sight. They must still
    // exist, because beam_7 and beam_8 are bound to them. Buttons 0 to 2 and 3 to 4 of Op_gm21 sit
    // in separate frames, since the section method and the joint are independent choices on one
    // array. Txt_gm300 is the hidden editor for the depth grid and shares its frame, so that both
    // are placed by the same origin.
    Create_Controls(c, c.main.Frm_gm02(1), kBeam);
    // Boxes 23 and 25, the two moduli, stand on this sub-tab although they are bound for both pier
    // types. They are loaded, compared and stored even when the sub-tab is disabled for an RC
    // pier, whereas the other boxes here are handled for PC only. The two GridofHoro grids lie
    // side by side, the first ending at 120 + 2640 = 2760 and the second starting at 2880. The
    // four Bt_gm21 buttons follow the list at steps of 390, the last ending at 5190 + 360 = 5550
    // within the frame's 5700.
    Create_Controls(c, c.main.Frm_gm02(2), kGirderSection);
    // This sub-tab is opened by Lay_Out_Girder_Lengths, once f and g are both above 0, and not
    // together with the other PC sub-tabs. Its two option buttons carry on the Op_gm21 array at 5
    // and 6 after the beam's 0 to 4, and kLengthBasis turns them into 0 and 1. Renumbering them
    // without that table would break the choice. Txt_gm200 is the hidden editor of GridofHoroLen
    // and must stay in the same frame as the grid, because its place is worked out from the grid's
    // own Left and Top.
    Create_Controls(c, c.main.Frm_gm02(3), kGirderLength);
    // Frames are nested up to three deep here, and the positions add up. Button 0 of Op_gm2 lies
    // in frame 7, in frame 16, in frame 6, so its left edge on the sub-tab is 60 + 120 + 120 + 150
    // = 450. Box 22, the pavement thickness, belongs to the outer frame because it serves both
    // curbs, while widths 20 and 21 sit in the frame of their own side. The sea frame ends at 1860
    // + 1560 = 3420 and the land frame starts at 3480, so making one taller means moving the
    // other.
    Create_Controls(c, c.main.Frm_gm02(4), kCurbs);
}

}  // namespace harlune::pages
