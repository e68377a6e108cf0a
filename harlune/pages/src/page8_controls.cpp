// Page 8 "計算条件": sub-tabs 計算条件 (Frm_gm08(0)), 支持力 (1), 杭頭部の検討１ (2),
// 杭頭部の検討２ (3) and その他 (4).
#include "control_table.hpp"
#include "designs.hpp"

namespace harlune::pages {

namespace {

// Builds the controls of one settings page from constant tables, one table for each sub-tab. A row
// gives the control's kind, name and index, the name and index of the frame it stands in, its
// caption, position and size, and in some rows a closing style such as kNumber. Design_Page8
// passes each table to Create_Controls with the container that receives it. Positions count from
// the parent frame, and the row of a parent frame stands above the rows that name it. Several
// control names run across the tables, so their indices form one number space for the page, not
// one per sub-tab.
constexpr auto F = Control_Kind::Frame, L = Control_Kind::Label, T = Control_Kind::Text, B = Control_Kind::Button, O = Control_Kind::Option,
               C = Control_Kind::Check, D = Control_Kind::List, G = Control_Kind::Flex;

// 計算条件: the frame model, the pile checks and the seismic coefficient. The
// virtual fixed point is not offered (start-up hides it): it stands aside.
constexpr Row kConditions[] = {
    {F, "Frm_gm3", 14, {}, "フレーム計算", 60, 60, 5700, 4050},
    {F, "Frm_gm3", 16, {"Frm_gm3", 14}, "フレームモデルの考え方", 120, 270, 5460, 2070},
    {O, "Op_gm3", 21, {"Frm_gm3", 16}, "上部工を杭列毎に分担して検討（標準）", 150, 270, 3900, kOptionH},
    {O, "Op_gm3", 22, {"Frm_gm3", 16}, "上部工全体で検討", 150, 570, 3900, kOptionH},
    {F, "Frm_gm1", 24, {"Frm_gm3", 16}, "上部工－断面諸元　幅", 120, 870, 5220, 600},
    {C, "Chk_gm10", kOne, {"Frm_gm1", 24}, "入力値を用いる", 150, 270, 1800, kOptionH},
    {T, "Txt_gm03", 35, {"Frm_gm1", 24}, "", 2040, 240, 900, kTextH, kNumber},
    {L, "Lbl_gm1", 115, {"Frm_gm1", 24}, "(m)", 3000, 270, 450, kLabelH},
    {F, "Frm_gm3", 15, {"Frm_gm3", 16}, "", 120, 1530, 5220, 450, kBorderless},
    {C, "Chk_gm07", kOne, {"Frm_gm3", 15}, "検討位置での杭諸元の変更（本数設定）", 30, 90, 3600, kOptionH},
    {B, "Bt_KSel", kOne, {"Frm_gm3", 15}, "杭の本数設定", 3660, 60, 1500, kButtonH},
    {F, "Frm_gm3", 12, {"Frm_gm3", 14}, "仮想固定点", 2880, 2400, 2700, 1290},
    {O, "Op_gm3", 17, {"Frm_gm3", 12}, "設定しない", 150, 270, 1200, kOptionH},
    {O, "Op_gm3", 18, {"Frm_gm3", 12}, "設定する", 1380, 270, 1200, kOptionH},
    {F, "Frm_gm3", 13, {"Frm_gm3", 12}, "傾斜角の補正の考慮", 120, 600, 2460, 600},
    {O, "Op_gm3", 19, {"Frm_gm3", 13}, "考慮しない", 150, 270, 1200, kOptionH},
    {O, "Op_gm3", 20, {"Frm_gm3", 13}, "考慮する", 1380, 270, 1000, kOptionH},
    {F, "Frm_gm3", 2, {"Frm_gm3", 14}, "杭先端支持条件", 120, 2400, 2700, 900},
    {O, "Op_gm3", 0, {"Frm_gm3", 2}, "固定", 150, 270, 1000, kOptionH},
    {O, "Op_gm3", 1, {"Frm_gm3", 2}, "ピン", 1290, 270, 1000, kOptionH},
    {O, "Op_gm3", 16, {"Frm_gm3", 2}, "水平ローラー", 150, 570, 1600, kOptionH},
    {F, "Frm_gm3", 7, {"Frm_gm3", 14}, "杭自重の考慮", 120, 3360, 2700, 600},
    {O, "Op_gm3", 8, {"Frm_gm3", 7}, "考慮しない", 150, 270, 1200, kOptionH},
    {O, "Op_gm3", 9, {"Frm_gm3", 7}, "考慮する", 1440, 270, 1200, kOptionH},
    {F, "Frm_gm3", 8, {}, "杭の応力照査", 5820, 60, 5580, 1290},
    {O, "Op_gm3", 10, {"Frm_gm3", 8}, "最大ﾓｰﾒﾝﾄで照査", 150, 270, 2400, kOptionH},
    {O, "Op_gm3", 11, {"Frm_gm3", 8}, "各断面諸元で照査", 2640, 270, 2400, kOptionH},
    {F, "Frm_gm3", 4, {"Frm_gm3", 8}, "座屈長計算方法", 120, 600, 5340, 600},
    {O, "Op_gm3", 5, {"Frm_gm3", 4}, "突出長のみ", 150, 270, 1800, kOptionH},
    {O, "Op_gm3", 4, {"Frm_gm3", 4}, "突出長 + 1/β", 2040, 270, 2000, kOptionH},
    {F, "Frm_gm3", 18, {}, "応力照査－各断面諸元で照査", 5820, 1410, 5580, 600},
    {O, "Op_gm3", 23, {"Frm_gm3", 18}, "継手位置まで照査", 150, 270, 2400, kOptionH},
    {O, "Op_gm3", 24, {"Frm_gm3", 18}, "全断面区間で照査", 2640, 270, 2400, kOptionH},
    {C, "Chk_gm04", kOne, {}, "腐食の一番厳しい箇所で応力照査を行う", 5880, 2070, 5400, kOptionH},
    {F, "Frm_gm3", 6, {}, "根入れ長の検討", 5820, 2400, 5580, 900},
    {O, "Op_gm3", 14, {"Frm_gm3", 6}, "L        ≧X/βで検討", 150, 270, 2400, kOptionH},
    {O, "Op_gm3", 15, {"Frm_gm3", 6}, "∑βiLi ≧X    で検討", 150, 570, 2400, kOptionH},
    {F, "Frm_gm3", 10, {"Frm_gm3", 6}, "分子Xの値", 2760, 180, 2640, 600},
    {T, "Txt_gm2", 17, {"Frm_gm3", 10}, "", 120, 240, 900, kTextH, kNumber},
    {F, "Frm_gm1", 9, {}, "設計震度", 5820, 3360, 5580, 2100},
    {O, "Op_gm1", 0, {"Frm_gm1", 9}, "直接入力", 150, 270, 1500, kOptionH},
    {T, "Txt_gm03", 2, {"Frm_gm1", 9}, "", 1740, 240, 900, kTextH, kNumber},
    {O, "Op_gm1", 1, {"Frm_gm1", 9}, "係数より計算", 150, 630, 2000, kOptionH},
    {B, "Bt_Shindo", kOne, {"Frm_gm1", 9}, "設計震度の算定", 3000, 240, 2400, kButtonH},
    {L, "Lbl_gm1", 154, {"Frm_gm1", 9}, "地域別震度", 450, 1020, 1500, kLabelH},
    {T, "Txt_gm03", 5, {"Frm_gm1", 9}, "", 2040, 990, 900, kTextH, kNumber},
    {L, "Lbl_gm1", 153, {"Frm_gm1", 9}, "地盤種別係数", 450, 1380, 1500, kLabelH},
    {T, "Txt_gm03", 36, {"Frm_gm1", 9}, "", 2040, 1350, 900, kTextH, kNumber},
    {L, "Lbl_gm1", 152, {"Frm_gm1", 9}, "重要度係数", 450, 1740, 1500, kLabelH},
    {T, "Txt_gm03", 37, {"Frm_gm1", 9}, "", 2040, 1710, 900, kTextH, kNumber},
};

// 支持力: the pile weight used for the bearing capacity, and the support
// values of one pile row in six grids at one place (the installation method
// shows one). The boxes in frames (5), (6) and (11) are never offered.
constexpr Row kBearing[] = {
    {F, "Frm_gm4", 1, {}, "支持力計算で使用する杭重量", 60, 60, 6900, 960},
    {F, "Frm_gm4", 2, {"Frm_gm4", 1}, "押込み杭", 120, 270, 3300, 600},
    {O, "Op_gm4", 3, {"Frm_gm4", 2}, "腐食前を使用", 150, 270, 1500, kOptionH},
    {O, "Op_gm4", 4, {"Frm_gm4", 2}, "腐食後を使用", 1680, 270, 1500, kOptionH},
    {F, "Frm_gm4", 3, {"Frm_gm4", 1}, "引抜き杭", 3480, 270, 3300, 600},
    {O, "Op_gm4", 5, {"Frm_gm4", 3}, "腐食前を使用", 150, 270, 1500, kOptionH},
    {O, "Op_gm4", 6, {"Frm_gm4", 3}, "腐食後を使用", 1680, 270, 1500, kOptionH},
    {B, "Bt_gm4", 0, {}, "法線平行方向一括コピー", 8880, 420, 2460, kButtonH},
    {F, "Frm_gm4", 4, {}, "", 60, 1140, 11340, 2340, kBorderless},
    {D, "Cmb_gm40", 0, {"Frm_gm4", 4}, "", 120, 120, 2700, kTextH},
    {B, "Bt_gm41", 0, {"Frm_gm4", 4}, "<<", 2880, 120, 390, kTextH},
    {B, "Bt_gm41", 1, {"Frm_gm4", 4}, "<", 3330, 120, 390, kTextH},
    {B, "Bt_gm41", 2, {"Frm_gm4", 4}, ">", 3780, 120, 390, kTextH},
    {B, "Bt_gm41", 3, {"Frm_gm4", 4}, ">>", 4230, 120, 390, kTextH},
    {G, "GridofKuiSeko", 0, {"Frm_gm4", 4}, "", 120, 540, 9696, 1420},
    {G, "GridofKuiSeko", 1, {"Frm_gm4", 4}, "", 120, 540, 9696, 1150},
    {G, "GridofKuiSeko", 2, {"Frm_gm4", 4}, "", 120, 540, 9696, 1150},
    {G, "GridofKuiSeko", 3, {"Frm_gm4", 4}, "", 120, 540, 9696, 1150},
    {G, "GridofKuiSeko", 4, {"Frm_gm4", 4}, "", 120, 540, 9696, 1150},
    {G, "GridofKuiSeko", 5, {"Frm_gm4", 4}, "", 120, 540, 9696, 1150},
    {L, "Lbl_gm3", 6, {"Frm_gm4", 4}, "※杭－支持条件をダブルクリックする事で編集が可能です", 120, 2040, 5400, kLabelH},
    {F, "Frm_gm4", 5, {}, "打込鋼管", 60, 3600, 3720, 1380},
    {L, "Lbl_gm3", kNext, {"Frm_gm4", 5}, "N1：杭先端位置でのN値", 120, 300, 2400, kLabelH},
    {T, "Txt_gm3", 0, {"Frm_gm4", 5}, "", 2640, 270, 945, 270, kNumber},
    {L, "Lbl_gm3", kNext, {"Frm_gm4", 5}, "N2：杭先端から上方へ杭径の", 120, 630, 2400, kLabelH},
    {L, "Lbl_gm3", kNext, {"Frm_gm4", 5}, "４倍の範囲内の平均N値", 120, 870, 2400, kLabelH},
    {T, "Txt_gm3", 1, {"Frm_gm4", 5}, "", 2640, 720, 945, 270, kNumber},
    {L, "Lbl_gm3", kNext, {"Frm_gm4", 5}, "α：杭の閉塞率（閉端杭ではα=1）", 120, 1110, 2400, kLabelH},
    {T, "Txt_gm3", 2, {"Frm_gm4", 5}, "", 2640, 1080, 945, 270, kNumber},
    {F, "Frm_gm4", 6, {}, "埋込み杭（漁港構造物の設計ガイド）", 3840, 3600, 3720, 1020},
    {L, "Lbl_gm3", kNext, {"Frm_gm4", 6}, "η：開端杭の閉塞効力（閉端杭ではη=1）", 120, 300, 2400, kLabelH},
    {T, "Txt_gm3", 3, {"Frm_gm4", 6}, "", 2640, 270, 945, 270, kNumber},
    {L, "Lbl_gm3", kNext, {"Frm_gm4", 6}, "N：先端抵抗N値", 120, 660, 2400, kLabelH},
    {T, "Txt_gm3", 4, {"Frm_gm4", 6}, "", 2640, 630, 945, 270, kNumber},
    {F, "Frm_gm4", 11, {}, "最大周面摩擦力度の上限値", 7620, 3600, 3720, 660},
    {T, "Txt_gm3", 10, {"Frm_gm4", 11}, "", 120, 270, 945, 270, kNumber},
};

// 杭頭部の検討１: the pile-head checks with their member factors and the
// partial factors of the pile-head design.
constexpr Row kPileHead1[] = {
    {F, "Frm_gm1", 19, {}, "杭頭部の設計", 60, 60, 5400, 2370},
    {L, "Lbl_gm1", 121, {"Frm_gm1", 19}, "部材係数 γb", 3780, 270, 1500, kLabelH},
    {C, "Chk_gm02", 0, {"Frm_gm1", 19}, "押込み／引抜きせん断の検討", 150, 570, 3300, kOptionH},
    {T, "Txt_gm03", 12, {"Frm_gm1", 19}, "", 3840, 540, 900, kTextH, kNumber},
    {C, "Chk_gm02", 1, {"Frm_gm1", 19}, "軸方向力に対する検討", 150, 930, 3300, kOptionH},
    {T, "Txt_gm03", 13, {"Frm_gm1", 19}, "", 3840, 900, 900, kTextH, kNumber},
    {C, "Chk_gm02", 2, {"Frm_gm1", 19}, "杭頭モーメントに対する検討", 150, 1290, 3300, kOptionH},
    {T, "Txt_gm03", 14, {"Frm_gm1", 19}, "", 3840, 1260, 900, kTextH, kNumber},
    {C, "Chk_gm02", 3, {"Frm_gm1", 19}, "水平方向の押抜きせん断の検討", 150, 1650, 3300, kOptionH},
    {T, "Txt_gm03", 15, {"Frm_gm1", 19}, "", 3840, 1620, 900, kTextH, kNumber},
    {C, "Chk_gm06", kOne, {"Frm_gm1", 19}, "一方向のみ検討", 150, 2010, 1800, kOptionH},
    {D, "Cmb_gm02", kOne, {"Frm_gm1", 19}, "", 2040, 1980, 1200, kTextH},
    {F, "Frm_gm3", 0, {}, "部分係数－杭頭部の設計", 5520, 60, 5880, 5400},
    {F, "Frm_gm1", 20, {"Frm_gm3", 0}, "荷重係数 γf", 120, 270, 5640, 3300},
    {L, "Lbl_gm1", 131, {"Frm_gm1", 20}, "自重", 120, 300, 2520, kLabelH},
    {T, "Txt_gm03", 16, {"Frm_gm1", 20}, "", 2760, 270, 900, kTextH, kNumber},
    {T, "Txt_gm03", 17, {"Frm_gm1", 20}, "", 3780, 270, 900, kTextH, kNumber},
    {L, "Lbl_gm1", 130, {"Frm_gm1", 20}, "常時       積載", 120, 630, 2520, kLabelH},
    {T, "Txt_gm03", 18, {"Frm_gm1", 20}, "", 2760, 600, 900, kTextH, kNumber},
    {T, "Txt_gm03", 19, {"Frm_gm1", 20}, "", 3780, 600, 900, kTextH, kNumber},
    {L, "Lbl_gm1", 129, {"Frm_gm1", 20}, "地震時　　積載", 120, 960, 2520, kLabelH},
    {T, "Txt_gm03", 20, {"Frm_gm1", 20}, "", 2760, 930, 900, kTextH, kNumber},
    {T, "Txt_gm03", 21, {"Frm_gm1", 20}, "", 3780, 930, 900, kTextH, kNumber},
    {L, "Lbl_gm1", 128, {"Frm_gm1", 20}, "地震力", 120, 1290, 2520, kLabelH},
    {T, "Txt_gm03", 22, {"Frm_gm1", 20}, "", 2760, 1260, 900, kTextH, kNumber},
    {T, "Txt_gm03", 23, {"Frm_gm1", 20}, "", 3780, 1260, 900, kTextH, kNumber},
    {L, "Lbl_gm1", 132, {"Frm_gm1", 20}, "常時  　   クレーン", 120, 1620, 2520, kLabelH},
    {T, "Txt_gm03", 24, {"Frm_gm1", 20}, "", 2760, 1590, 900, kTextH, kNumber},
    {T, "Txt_gm03", 25, {"Frm_gm1", 20}, "", 3780, 1590, 900, kTextH, kNumber},
    {L, "Lbl_gm1", 133, {"Frm_gm1", 20}, "地震時　　クレーン", 120, 1950, 2520, kLabelH},
    {T, "Txt_gm03", 26, {"Frm_gm1", 20}, "", 2760, 1920, 900, kTextH, kNumber},
    {T, "Txt_gm03", 27, {"Frm_gm1", 20}, "", 3780, 1920, 900, kTextH, kNumber},
    {L, "Lbl_gm1", 134, {"Frm_gm1", 20}, "接岸力・牽引力", 120, 2280, 2520, kLabelH},
    {T, "Txt_gm03", 28, {"Frm_gm1", 20}, "", 2760, 2250, 900, kTextH, kNumber},
    {T, "Txt_gm03", 29, {"Frm_gm1", 20}, "", 3780, 2250, 900, kTextH, kNumber},
    {L, "Lbl_gm1", 135, {"Frm_gm1", 20}, "揚圧力", 120, 2610, 2520, kLabelH},
    {T, "Txt_gm03", 30, {"Frm_gm1", 20}, "", 2760, 2580, 900, kTextH, kNumber},
    {T, "Txt_gm03", 31, {"Frm_gm1", 20}, "", 3780, 2580, 900, kTextH, kNumber},
    {L, "Lbl_gm1", 48, {"Frm_gm1", 20}, "暴風時作用力", 120, 2940, 2520, kLabelH},
    {T, "Txt_gm03", 32, {"Frm_gm1", 20}, "", 2760, 2910, 900, kTextH, kNumber},
    {T, "Txt_gm03", 33, {"Frm_gm1", 20}, "", 3780, 2910, 900, kTextH, kNumber},
    {F, "Frm_gm1", 18, {"Frm_gm3", 0}, "構造物係数 γi", 120, 3660, 2760, 1620},
    {L, "Lbl_gm1", 125, {"Frm_gm1", 18}, "常時", 120, 300, 1200, kLabelH},
    {T, "Txt_gm03", 8, {"Frm_gm1", 18}, "", 1440, 270, 900, kTextH, kNumber},
    {L, "Lbl_gm1", 126, {"Frm_gm1", 18}, "地震時", 120, 630, 1200, kLabelH},
    {T, "Txt_gm03", 9, {"Frm_gm1", 18}, "", 1440, 600, 900, kTextH, kNumber},
    {L, "Lbl_gm1", 123, {"Frm_gm1", 18}, "牽引時", 120, 960, 1200, kLabelH},
    {T, "Txt_gm03", 10, {"Frm_gm1", 18}, "", 1440, 930, 900, kTextH, kNumber},
    {L, "Lbl_gm1", 127, {"Frm_gm1", 18}, "接岸時", 120, 1290, 1200, kLabelH},
    {T, "Txt_gm03", 11, {"Frm_gm1", 18}, "", 1440, 1260, 900, kTextH, kNumber},
    {F, "Frm_gm1", 17, {"Frm_gm3", 0}, "材料係数 γm", 2940, 3660, 2760, 660},
    {L, "Lbl_gm1", 124, {"Frm_gm1", 17}, "コンクリート", 120, 300, 1200, kLabelH},
    {T, "Txt_gm03", 3, {"Frm_gm1", 17}, "", 1440, 270, 900, kTextH, kNumber},
};

// 杭頭部の検討２: the pile-head values of one pile row, and the horizontal cut.
constexpr Row kPileHead2[] = {
    {F, "Frm_gm3", 11, {}, "", 60, 60, 11340, 3240, kBorderless},
    {D, "Cmb_gm30", 1, {"Frm_gm3", 11}, "", 60, 60, 2700, kTextH},
    {B, "Bt_gm31", 4, {"Frm_gm3", 11}, "<<", 2820, 60, 450, kTextH},
    {B, "Bt_gm31", 5, {"Frm_gm3", 11}, "<", 3330, 60, 450, kTextH},
    {B, "Bt_gm31", 6, {"Frm_gm3", 11}, ">", 3840, 60, 450, kTextH},
    {B, "Bt_gm31", 7, {"Frm_gm3", 11}, ">>", 4350, 60, 450, kTextH},
    {B, "Bt_gm3", 1, {"Frm_gm3", 11}, "法線平行方向一括コピー", 8760, 60, 2520, kButtonH},
    {G, "GridofKuiSun", 1, {"Frm_gm3", 11}, "", 60, 480, 10200, 2340},
    {L, "Lbl_gm2", 3, {"Frm_gm3", 11}, "※杭頭部諸元をダブルクリックする事で編集が可能です", 60, 2880, 4680, kLabelH},
    {F, "Frm_gm3", 3, {}, "杭頭部水平カット", 60, 3360, 3600, 600},
    {O, "Op_gm3", 3, {"Frm_gm3", 3}, "カットしない", 150, 270, 1500, kOptionH},
    {O, "Op_gm3", 2, {"Frm_gm3", 3}, "カットする", 1800, 270, 1500, kOptionH},
};

// その他: the rounding rule and the report names of the study conditions,
// each after its condition and an arrow.
constexpr Row kOther[] = {
    {F, "Frm_gm1", 13, {}, "丸め方法", 60, 60, 5400, 900},
    {O, "Op_gm0", 7, {"Frm_gm1", 13}, "四捨五入（JIS Z8401 規則B）", 150, 270, 4500, kOptionH},
    {O, "Op_gm0", 8, {"Frm_gm1", 13}, "五捨五入（JIS Z8401 規則A）", 150, 570, 4500, kOptionH},
    {F, "Frm_gm1", 33, {}, "検討条件名称の変更－帳票印刷", 60, 1020, 8400, 3600},
    {F, "Frm_gm1", 34, {"Frm_gm1", 33}, "", 120, 270, 3000, 390, kBorderless},
    {O, "Op_gm001", 0, {"Frm_gm1", 34}, "しない", 30, 60, 1000, kOptionH},
    {O, "Op_gm001", 1, {"Frm_gm1", 34}, "する", 1200, 60, 1000, kOptionH},
    {L, "Lbl_gm1", 70, {"Frm_gm1", 33}, "常時", 240, 750, 3240, kLabelH},
    {L, "Lbl_gm1", 146, {"Frm_gm1", 33}, "→", 3540, 750, 300, kLabelH},
    {T, "Txt_gm001", 0, {"Frm_gm1", 33}, "", 3900, 720, 4320, kTextH},
    {L, "Lbl_gm1", 101, {"Frm_gm1", 33}, "レベル1地震動", 240, 1110, 3240, kLabelH},
    {L, "Lbl_gm1", 147, {"Frm_gm1", 33}, "→", 3540, 1110, 300, kLabelH},
    {T, "Txt_gm001", 1, {"Frm_gm1", 33}, "", 3900, 1080, 4320, kTextH},
    {L, "Lbl_gm1", 116, {"Frm_gm1", 33}, "クレーン設置時", 240, 1470, 3240, kLabelH},
    {L, "Lbl_gm1", 148, {"Frm_gm1", 33}, "→", 3540, 1470, 300, kLabelH},
    {T, "Txt_gm001", 2, {"Frm_gm1", 33}, "", 3900, 1440, 4320, kTextH},
    {L, "Lbl_gm1", 142, {"Frm_gm1", 33}, "クレーン設置時　（レベル1地震動）", 240, 1830, 3240, kLabelH},
    {L, "Lbl_gm1", 149, {"Frm_gm1", 33}, "→", 3540, 1830, 300, kLabelH},
    {T, "Txt_gm001", 3, {"Frm_gm1", 33}, "", 3900, 1800, 4320, kTextH},
    {L, "Lbl_gm1", 143, {"Frm_gm1", 33}, "牽引時", 240, 2190, 3240, kLabelH},
    {L, "Lbl_gm1", 150, {"Frm_gm1", 33}, "→", 3540, 2190, 300, kLabelH},
    {T, "Txt_gm001", 4, {"Frm_gm1", 33}, "", 3900, 2160, 4320, kTextH},
    {L, "Lbl_gm1", 144, {"Frm_gm1", 33}, "接岸時", 240, 2550, 3240, kLabelH},
    {L, "Lbl_gm1", 50, {"Frm_gm1", 33}, "→", 3540, 2550, 300, kLabelH},
    {T, "Txt_gm001", 5, {"Frm_gm1", 33}, "", 3900, 2520, 4320, kTextH},
    // The storm condition is not offered.
    {L, "Lbl_gm1", 49, {"Frm_gm1", 33}, "暴風時", 240, 2910, 3240, kLabelH},
    {L, "Lbl_gm1", 145, {"Frm_gm1", 33}, "→", 3540, 2910, 300, kLabelH},
    {T, "Txt_gm001", 6, {"Frm_gm1", 33}, "", 3900, 2880, 4320, kTextH},
    {L, "Lbl_gm1", 151, {"Frm_gm1", 33}, "※帳票での各検討条件の名称が変更されます", 240, 3270, 5000, kLabelH},
};

}  // namespace

// Rows with a numeric index use each name and index pair once over all five tables, so check every
// table before giving a new row a number. Txt_gm03, for example, has 2, 5, 35, 36 and 37 in
// kConditions but 3 and 8 to 33 in kPileHead1, and Op_gm3 is split between kConditions and
// kPileHead2. Parents are named only within the same table, so no call relies on a frame made by
// another. The Frm_gm08 containers are not in the tables and must already exist when this runs.
void Design_Page8(PageControls& c) {
    // Offsets add up through the nesting. Frm_gm1(24) lies at 120, 870 in Frm_gm3(16), which lies
    // at 120, 270 in Frm_gm3(14) at 60, 60, so its corner on the sub-tab is 300, 1200. Moving an
    // outer frame therefore moves all it holds. The frame, not the index, shows which options form
    // one choice: Op_gm3(0), (1) and (16) share Frm_gm3(2). Nor does the index follow the screen
    // order, as Op_gm3(5) stands left of Op_gm3(4). Frm_gm3(18) refines the choice Op_gm3(11) by
    // its caption, yet is a sibling of Frm_gm3(8), not its child.
    Create_Controls(c, c.main.Frm_gm08(0), kConditions);
    // The six GridofKuiSeko grids share the corner 120, 540, so they cover each other unless only
    // one is visible. Index 0 is the tallest and sets the space needed: 540 + 1420 = 1960, just
    // above the hint label at 2040. Growing a grid by more than 80 there would run into the hint.
    // Rows with kNext give no fixed index, so code that must reach a certain label needs a
    // numbered one such as Lbl_gm3(6). The N2 caption is split over two labels at 630 and 870,
    // with its one box, Txt_gm3(1), set between them at 720.
    Create_Controls(c, c.main.Frm_gm08(1), kBearing);
    // Index patterns tie the boxes to their rows. Chk_gm02(n) stands beside Txt_gm03(12 + n), so
    // check 2 goes with box 14. In the load factor frame, row r counted from 0 holds Txt_gm03(16 +
    // 2r) and Txt_gm03(17 + 2r) at top 270 + 330r: the storm row, r = 8, has boxes 32 and 33 at
    // 2910. The structure factors use boxes 8 to 11 in the order normal, earthquake, towing,
    // berthing. Label numbers follow no such pattern, for instance 128 is followed by 132 and 135
    // by 48, so take them from the table.
    Create_Controls(c, c.main.Frm_gm08(2), kPileHead1);
    // The four step buttons run from << to >> as on the bearing sub-tab, but here they are
    // Bt_gm31(4) to (7) where that one has Bt_gm41(0) to (3). A handler shared by both would have
    // to take off 4 first. The list, the copy button and the grid likewise carry index 1. In the
    // cut choice the option on the left, which means no cut, is Op_gm3(3) and the one that cuts is
    // Op_gm3(2), so reading the pair from left to right as 2, 3 would reverse the setting.
    Create_Controls(c, c.main.Frm_gm08(3), kPileHead2);
    // Report name n has its box Txt_gm001(n) at top 720 + 360n, with the condition label and the
    // arrow 30 lower. For n = 3, the crane case under the level 1 earthquake, that gives 1800 and
    // 1830. The arrows are Lbl_gm1(146) to (150) for n = 0 to 4, but (50) for n = 5 and (145) for
    // n = 6, so a loop over 146 + n would miss the last two. The storm row is n = 6, the end of
    // the list, which leaves boxes 0 to 5 unbroken without it. These boxes lack kNumber because
    // they hold names.
    Create_Controls(c, c.main.Frm_gm08(4), kOther);
}

}  // namespace harlune::pages
