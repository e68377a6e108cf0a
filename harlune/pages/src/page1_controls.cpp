// Page 1 "基本条件": sub-tabs 条件その１ (Frm_gm01(0)), 条件その２ (1),
// 条件その３ (2) and 部分係数 (3).
#include <vector>

#include "common/steel_grades.hpp"
#include "control_table.hpp"
#include "designs.hpp"

namespace harlune::pages {

namespace {

// Describes the controls of four sub-tabs as rows and has them built, a row giving one control's
// kind, name, index, parent, caption, place and size, with flags where needed. Three tabs come
// from constant tables alone. The last joins a constant table for its head with rows computed at
// run time, since its columns repeat one pattern of frames. Design_Page1 passes the tables to
// Create_Controls, tab by tab. A parent is referred to by name and index, and its own row stands
// before the rows placed in it. The tabs draw on one series of Frm_gm1 indices, and no index
// appears twice.
constexpr auto F = Control_Kind::Frame, L = Control_Kind::Label, T = Control_Kind::Text, B = Control_Kind::Button, O = Control_Kind::Option,
               C = Control_Kind::Check, D = Control_Kind::List, P = Control_Kind::Picture, G = Control_Kind::Flex;

// 条件その１: job title, the options that shape every page, the study
// conditions, the deck shape and the ground surface.
constexpr Row kConditions1[] = {
    {F, "Frm_gm1", 12, {}, "業務名称  （半角６０文字まで）", 60, 60, 8100, 660},
    {T, "Txt_gm00", kOne, {"Frm_gm1", 12}, "", 120, 270, 7860, kTextH},
    {F, "Frm_gm1", 0, {}, "桟橋種類", 60, 780, 1740, 900},
    {O, "Op_gm0", 0, {"Frm_gm1", 0}, "ＰＣ桟橋", 150, 270, 1500, kOptionH},
    {O, "Op_gm0", 1, {"Frm_gm1", 0}, "ＲＣ桟橋", 150, 570, 1500, kOptionH},
    {F, "Frm_gm1", 15, {}, "設計法", 1860, 780, 2040, 900},
    {O, "Op_gm0", 10, {"Frm_gm1", 15}, "許容応力度法", 150, 270, 1800, kOptionH},
    {O, "Op_gm0", 9, {"Frm_gm1", 15}, "限界状態設計法", 150, 570, 1800, kOptionH},
    {F, "Frm_gm1", 21, {}, "検討方向", 3960, 780, 2040, 900},
    {O, "Op_gm0", 12, {"Frm_gm1", 21}, "法線直角方向", 150, 270, 1800, kOptionH},
    {O, "Op_gm0", 11, {"Frm_gm1", 21}, "法線平行方向", 150, 570, 1800, kOptionH},
    {F, "Frm_gm1", 11, {}, "受梁の設置方向", 6060, 780, 2100, 900},
    {O, "Op_gm1", 2, {"Frm_gm1", 11}, "法線直角方向", 150, 270, 1800, kOptionH},
    {O, "Op_gm1", 3, {"Frm_gm1", 11}, "法線平行方向", 150, 570, 1800, kOptionH},
    {F, "Frm_gm1", 10, {}, "検討条件", 60, 1740, 3360, 2460},
    {C, "Chk_gm00", 0, {"Frm_gm1", 10}, "常時", 150, 270, 3060, kOptionH},
    {C, "Chk_gm00", 4, {"Frm_gm1", 10}, "レベル1地震動", 150, 570, 3060, kOptionH},
    {C, "Chk_gm00", 1, {"Frm_gm1", 10}, "クレーン設置時", 150, 870, 3060, kOptionH},
    {C, "Chk_gm00", 5, {"Frm_gm1", 10}, "クレーン設置時（レベル1地震動）", 150, 1170, 3060, kOptionH},
    {C, "Chk_gm00", 2, {"Frm_gm1", 10}, "牽引時", 150, 1470, 3060, kOptionH},
    {C, "Chk_gm00", 3, {"Frm_gm1", 10}, "接岸時", 150, 1770, 3060, kOptionH},
    {C, "Chk_gm00", 6, {"Frm_gm1", 10}, "暴風時", 150, 2070, 3060, kOptionH},
    {F, "Frm_gm1", 3, {}, "上部工形状", 3480, 1740, 2640, 2100},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 3}, "延長", 120, 300, 1140, kLabelH},
    {T, "Txt_gm01", 0, {"Frm_gm1", 3}, "", 1320, 270, 780, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 3}, "(m)", 2160, 300, 420, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 3}, "幅", 120, 660, 1140, kLabelH},
    {T, "Txt_gm01", 1, {"Frm_gm1", 3}, "", 1320, 630, 780, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 3}, "(m)", 2160, 660, 420, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 3}, "上部工天端高", 120, 1020, 1140, kLabelH},
    {T, "Txt_gm01", 2, {"Frm_gm1", 3}, "", 1320, 990, 780, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 3}, "(m)", 2160, 1020, 420, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 3}, "上部工下端高", 120, 1380, 1140, kLabelH},
    {T, "Txt_gm01", 3, {"Frm_gm1", 3}, "", 1320, 1350, 780, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 3}, "(m)", 2160, 1380, 420, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 3}, "連接版幅", 120, 1740, 1140, kLabelH},
    {T, "Txt_gm01", 4, {"Frm_gm1", 3}, "", 1320, 1710, 780, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 3}, "(m)", 2160, 1740, 420, kLabelH},
    {F, "Frm_gm1", 6, {}, "地表面の設定", 6180, 1740, 2760, 2100},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 6}, "設計水深　前面", 120, 300, 1260, kLabelH},
    {T, "Txt_gm01", 5, {"Frm_gm1", 6}, "", 1440, 270, 780, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 6}, "(m)", 2280, 300, 420, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 6}, "設計水深　背面", 120, 660, 1260, kLabelH},
    {T, "Txt_gm01", 6, {"Frm_gm1", 6}, "", 1440, 630, 780, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 6}, "(m)", 2280, 660, 420, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 6}, "法勾配開始位置", 120, 1020, 1260, kLabelH},
    {T, "Txt_gm01", 7, {"Frm_gm1", 6}, "", 1440, 990, 780, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 6}, "(m)", 2280, 1020, 420, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 6}, "法勾配終点位置", 120, 1380, 1260, kLabelH},
    {T, "Txt_gm01", 8, {"Frm_gm1", 6}, "", 1440, 1350, 780, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 6}, "(m)", 2280, 1380, 420, kLabelH},
    // The sea level is not offered: start-up hides its box, its texts go with it.
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 6}, "海面高度", 120, 1740, 1260, kLabelH, kHidden},
    {T, "Txt_gm01", 9, {"Frm_gm1", 6}, "", 1440, 1710, 780, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 6}, "(m)", 2280, 1740, 420, kLabelH, kHidden},
    // The pier sketches: RC, PC with beams 法線直角方向, PC with beams 法線平行方向.
    {P, "Pic_bm1", 0, {}, "", 9000, 60, 2415, 3000},
    {P, "Pic_bm1", 1, {}, "", 9000, 60, 2415, 3000},
    {P, "Pic_bm1", 3, {}, "", 9000, 60, 2415, 3000},
};

// 条件その２: the plan view, the pile-line counts with their spacing grids
// and the study positions.
constexpr Row kConditions2[] = {
    {P, "Pic_bm1", 2, {}, "", 60, 60, 5400, 5800},
    {L, "Lbl_gm01", kOne, {"Pic_bm1", 2}, "", 0, 0, 1200, kLabelH},
    {F, "Frm_gm1", 5, {}, "杭配置位置", 5520, 60, 5895, 3000},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 5}, "法線平行方向の杭の本数（本）", 120, 300, 1500, 2 * kLabelH},
    {T, "Txt_gm02", 0, {"Frm_gm1", 5}, "", 1680, 390, 600, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 5}, "法線直角方向の杭の本数（本）", 3000, 300, 1500, 2 * kLabelH},
    {T, "Txt_gm02", 1, {"Frm_gm1", 5}, "", 4560, 390, 600, kTextH, kNumber},
    {G, "GridofPile", 0, {"Frm_gm1", 5}, "", 120, 900, 2040, 1872},
    {G, "GridofPile", 1, {"Frm_gm1", 5}, "", 3000, 900, 2040, 1872},
    {T, "Txt_gm021", 0, {"Frm_gm1", 5}, "", 120, 1140, 960, kLabelH, kHidden | kNumber},
    {T, "Txt_gm021", 1, {"Frm_gm1", 5}, "", 3000, 1140, 960, kLabelH, kHidden | kNumber},
    {F, "Frm_gm1", 14, {}, "計算検討箇所", 5520, 3120, 5895, 1530},
    {L, "Lbl_gm1", 110, {"Frm_gm1", 14}, "法線平行方向の検討位置", 120, 300, 3000, kLabelH},
    {D, "Cmb_gm010", 0, {"Frm_gm1", 14}, "", 120, 540, 5640, kTextH},
    {L, "Lbl_gm1", 111, {"Frm_gm1", 14}, "法線直角方向の検討位置", 120, 930, 3000, kLabelH},
    {D, "Cmb_gm010", 1, {"Frm_gm1", 14}, "", 120, 1170, 5640, kTextH},
};

// 条件その３: fenders and bollards, the connecting slab and its joints, the
// superstructure concrete. The fenders and the slab surcharge are not
// offered (start-up hides them), so they stand aside.
constexpr Row kConditions3[] = {
    {F, "Frm_gm1", 7, {}, "防舷材及び係船柱の配置", 6840, 60, 3600, 2310},
    {C, "Chk_gm01", 0, {"Frm_gm1", 7}, "", 3240, 270, 255, kOptionH},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 7}, "防舷材　設置数　(本)", 120, 300, 2040, kLabelH},
    {T, "Txt_gm02", 2, {"Frm_gm1", 7}, "", 2220, 270, 900, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 7}, "係船柱　設置数　(本)", 120, 660, 2040, kLabelH},
    {T, "Txt_gm02", 3, {"Frm_gm1", 7}, "", 2220, 630, 900, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 7}, "防舷材位置　Bp　(m)", 120, 1020, 2040, kLabelH},
    {T, "Txt_gm02", 4, {"Frm_gm1", 7}, "", 2220, 990, 900, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 7}, "（桟橋ブロックの対称軸より）", 240, 1320, 3240, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 7}, "係船柱位置　Kp　(m)", 120, 1680, 2040, kLabelH},
    {T, "Txt_gm02", 5, {"Frm_gm1", 7}, "", 2220, 1650, 900, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 7}, "（桟橋ブロックの対称軸より）", 240, 1980, 3240, kLabelH},
    {F, "Frm_gm1", 22, {}, "連接版の考え方", 60, 60, 3600, 900},
    {O, "Op_gm01", 0, {"Frm_gm1", 22}, "部材として計算", 150, 270, 2100, kOptionH},
    {O, "Op_gm01", 1, {"Frm_gm1", 22}, "荷重として計算", 150, 570, 2100, kOptionH},
    {F, "Frm_gm1", 35, {}, "連接版－上載荷重の作用", 60, 2160, 3600, 900},
    {O, "Op_gm01", 3, {"Frm_gm1", 35}, "作用しない", 150, 270, 2100, kOptionH},
    {O, "Op_gm01", 2, {"Frm_gm1", 35}, "作用する", 150, 570, 2100, kOptionH},
    {F, "Frm_gm1", 4, {}, "結合条件", 3720, 60, 3000, 1530},
    {L, "Lbl_gm1", 114, {"Frm_gm1", 4}, "上部工の結合条件", 120, 270, 2760, kLabelH},
    {D, "Cmb_gm001", 0, {"Frm_gm1", 4}, "", 120, 510, 2760, kTextH},
    {L, "Lbl_gm1", 112, {"Frm_gm1", 4}, "連接版の結合条件", 120, 900, 2760, kLabelH},
    {D, "Cmb_gm001", 1, {"Frm_gm1", 4}, "", 120, 1140, 2760, kTextH},
    // The joint illustrations, one shown at a time: (4)-(8) without a slab,
    // (9)-(13) with a slab, (14)-(18) the slab's own joint.
    {P, "Pic_bm1", 4, {}, "", 3720, 1650, 3000, 2400},
    {P, "Pic_bm1", 5, {}, "", 3720, 1650, 3000, 2400},
    {P, "Pic_bm1", 6, {}, "", 3720, 1650, 3000, 2400},
    {P, "Pic_bm1", 7, {}, "", 3720, 1650, 3000, 2400},
    {P, "Pic_bm1", 8, {}, "", 3720, 1650, 3000, 2400},
    {P, "Pic_bm1", 9, {}, "", 3720, 1650, 3000, 2400},
    {P, "Pic_bm1", 10, {}, "", 3720, 1650, 3000, 2400},
    {P, "Pic_bm1", 11, {}, "", 3720, 1650, 3000, 2400},
    {P, "Pic_bm1", 12, {}, "", 3720, 1650, 3000, 2400},
    {P, "Pic_bm1", 13, {}, "", 3720, 1650, 3000, 2400},
    {P, "Pic_bm1", 14, {}, "", 3720, 1650, 3000, 2400},
    {P, "Pic_bm1", 15, {}, "", 3720, 1650, 3000, 2400},
    {P, "Pic_bm1", 16, {}, "", 3720, 1650, 3000, 2400},
    {P, "Pic_bm1", 17, {}, "", 3720, 1650, 3000, 2400},
    {P, "Pic_bm1", 18, {}, "", 3720, 1650, 3000, 2400},
    {F, "Frm_gm1", 16, {}, "上部工コンクリート諸元", 60, 1020, 3600, 1020},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 16}, "設計基準強度", 120, 300, 1260, kLabelH},
    {T, "Txt_gm03", 7, {"Frm_gm1", 16}, "", 1440, 270, 900, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 16}, "(N/mm2)", 2400, 300, 1080, kLabelH},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 16}, "ヤング係数", 120, 660, 1260, kLabelH},
    {T, "Txt_gm03", 4, {"Frm_gm1", 16}, "", 1440, 630, 900, kTextH, kNumber},
    {L, "Lbl_gm1", kNext, {"Frm_gm1", 16}, "(kN/mm2)", 2400, 660, 1080, kLabelH},
    // The template's 固定 holds the deck at the land: said where it is chosen.
    {L, "Lbl_gm1", kNext, {}, "※上部工の結合条件が固定・ピン・鉛直ローラーのときは上部工の陸側の端が水平に動かないため、"
                              "法線直角方向の地震時などの水平力はほとんどを陸地部が受け持ち、杭にはほとんど作用しません。",
     3720, 4140, 6600, 660},
};

// 部分係数: the pier kind and design situation, and the import and export.
constexpr Row kPartialFactorChoice[] = {
    {F, "Frm_gm1", 8, {}, "", 60, 60, 9600, 900, kBorderless},
    {L, "Lbl_gm04", kNext, {"Frm_gm1", 8}, "桟橋種類", 60, 90, 900, kLabelH},
    {D, "Cmb_gm011", 0, {"Frm_gm1", 8}, "", 1020, 60, 4200, kTextH},
    {B, "Bt_gm12", 0, {"Frm_gm1", 8}, "<", 5280, 60, 390, kTextH},
    {B, "Bt_gm12", 1, {"Frm_gm1", 8}, ">", 5730, 60, 390, kTextH},
    {L, "Lbl_gm04", kNext, {"Frm_gm1", 8}, "※桟橋の施設の種類を選択します", 6240, 90, 3300, kLabelH},
    {L, "Lbl_gm04", kNext, {"Frm_gm1", 8}, "検討条件", 60, 510, 900, kLabelH},
    {D, "Cmb_gm011", 1, {"Frm_gm1", 8}, "", 1020, 480, 4200, kTextH},
    {B, "Bt_gm12", 2, {"Frm_gm1", 8}, "<", 5280, 480, 390, kTextH},
    {B, "Bt_gm12", 3, {"Frm_gm1", 8}, ">", 5730, 480, 390, kTextH},
    {L, "Lbl_gm04", kNext, {"Frm_gm1", 8}, "※各条件で用いる部分係数を表示します", 6240, 510, 3300, kLabelH},
    {B, "Bt_gm13", 0, {}, "インポート", 9840, 60, 1500, kButtonH},
    {B, "Bt_gm13", 1, {}, "エクスポート", 9840, 480, 1500, kButtonH},
};

// The factors: SKK400, SKK490 and the mixed pier, each a column of labels and
// boxes. The two grades show the same factors, 11 boxes and labels apart.
constexpr const char* kStress[] = {"鋼材降伏強度", "地盤反力係数", "水平力", "載荷重", "構造解析係数"};
// The order here fixes the control numbers: caption k gets label and box c + 5 + k. "N値" is k = 2,
// so it has number 7 in the first grade's column and 18 in the second's. The six entries run up to
// 10, just below the 11 where the second column starts, so one more caption would make the two
// columns share a number.
constexpr const char* kBearing[] = {"杭の発生軸力",           "粘着力", "N値", "構造解析係数（引抜杭）",
                                    "構造解析係数  （押込－支持杭）", "構造解析係数  （押込－摩擦杭）"};
// These names serve twice: as the captions of the two grade columns, picked by g, and as the two
// labels in the lower frame of the mixed pier. Their order therefore has to agree with the column
// order, or the boxes 0 to 10 would stand under the wrong grade.
constexpr const char* kSectionForce[] = {common::kSteelGrades[0].name, common::kSteelGrades[1].name};
// The line of each bearing factor: the cohesion box lies on the pile-axial-
// force box, which is not offered.
constexpr int kStressLines[] = {0, 1, 2, 3, 4};
// Needs one entry for each caption in kBearing, with the largest line last. Six captions take five
// lines, so this frame comes out as high as the stress frame, 1980.
constexpr int kBearingLines[] = {0, 0, 1, 2, 3, 4};
// Two lines give a frame height of 330 * 2 + 330 = 990, half that of the five-line frames.
constexpr int kSectionForceLines[] = {0, 1};

// An inner frame of factors: label `label + k` and box `box + k` on line `lines[k]`.
void AddFactorFrame(std::vector<Row>& rows, int outer, int frame, const char* caption, double top, int label, int box,
                    std::span<const char* const> captions, std::span<const int> lines) {
    // The height is taken from the last entry of lines and not from the number of captions,
    // because two captions may share a line. So lines must not be empty and must end with its
    // largest value. For five lines this is 330 * 5 + 330 = 1980, the extra 330 leaving room for
    // the frame's caption and lower edge.
    const double height = 330 * (lines.back() + 1) + 330;
    // The frame goes in ahead of its labels and boxes, which name it as their parent. Its width of
    // 3520 from x = 120 ends at 3640, inside the 3760 of the outer frames.
    rows.push_back({F, "Frm_gm1", frame, {"Frm_gm1", outer}, caption, 120, top, 3520, height});
    // The captions alone bound the loop, while lines is read with the same k. A lines array
    // shorter than captions would be read past its end, which is undefined behaviour.
    for (std::size_t k = 0; k < captions.size(); ++k) {
        // The int copy keeps label + i and box + i in int; adding k itself would turn the sums
        // into std::size_t.
        const int i = static_cast<int>(k);
        const double y = 270 + 330 * lines[k];
        // Set 30 lower than its box, the same offset as between labels and boxes in the constant
        // tables. It ends at x = 2850, just short of the box at 2880.
        rows.push_back({L, "Lbl_gm04", label + i, {"Frm_gm1", frame}, captions[k], 90, y + 30, 2760, kLabelH});
        // Boxes count from their own base, so a label and its box need not have the same number;
        // in the mixed pier they differ by two.
        rows.push_back({T, "Txt_gm04", box + i, {"Frm_gm1", frame}, "", 2880, y, 580, kTextH, kNumber});
    }
}

// Builds the three columns as 67 rows: 25 for each grade and 17 for the mixed pier. The numbers of
// the frames, labels and boxes are worked out here and must stay distinct over the columns, as the
// same control names serve in each of them.
std::vector<Row> PartialFactors() {
    std::vector<Row> rows;
    for (int g = 0; g < 2; ++g) {
        // The outer frames are 1 and 2. The offset c is 11 because a column holds five stress and
        // six bearing factors; it has to change with the length of kStress or kBearing.
        const int outer = 1 + g, c = 11 * g;
        // The columns are 3800 apart and 3760 wide, so they start at 60 and 3860 with a gap of 40.
        // Writing 3800.0 makes the sum a double; a run-time int would be a narrowing conversion
        // inside the braces.
        rows.push_back({F, "Frm_gm1", outer, {}, kSectionForce[g], 60 + 3800.0 * g, 1020, 3760, 4440});
        // The inner frames alternate between the kinds: stress takes 27 and 29, bearing 28 and 30.
        // The frame spans 270 to 2250, which leaves 90 before the next one at 2340.
        AddFactorFrame(rows, outer, 27 + 2 * g, "応力", 270, c, c, kStress, kStressLines);
        // The 5 steps over the stress factors just added, giving numbers 5 to 10 for the first
        // grade and 16 to 21 for the second. The frame ends at 2340 + 1980 = 4320, inside the
        // outer height of 4440.
        AddFactorFrame(rows, outer, 28 + 2 * g, "支持力", 2340, c + 5, c + 5, kBearing, kBearingLines);
    }
    // Continues the spacing of the grade columns, 60 + 2 * 3800 = 7660. It is lower than they are
    // because its second frame has only two lines and ends at 2340 + 990 = 3330.
    rows.push_back({F, "Frm_gm1", 31, {}, "混在型", 7660, 1020, 3760, 3420});
    // The boxes go on from the grade columns at 22 to 26, but the labels start at 24, so numbers
    // 22 and 23 are not given to labels here. From this point a label's number is its box's number
    // plus two.
    AddFactorFrame(rows, 31, 26, "応力", 270, 24, 22, kStress, kStressLines);
    // Labels 29 and 30 belong to boxes 27 and 28, one for each steel grade in the order of
    // kSectionForce.
    AddFactorFrame(rows, 31, 32, "断面力に関する部分係数", 2340, 29, 27, kSectionForce, kSectionForceLines);
    return rows;
}

}  // namespace

// The index given to Frm_gm01 picks the sub-tab that receives the table, so the tables must be
// paired with the tab order.
void Design_Page1(PageControls& c) {
    Create_Controls(c, c.main.Frm_gm01(0), kConditions1);
    Create_Controls(c, c.main.Frm_gm01(1), kConditions2);
    Create_Controls(c, c.main.Frm_gm01(2), kConditions3);
    // The last tab is filled by two calls. This one covers the head, whose frame ends at 60 + 900
    // = 960, above the columns that start at 1020. Its Lbl_gm04 labels are numbered by kNext,
    // while the columns give fixed numbers under the same name.
    Create_Controls(c, c.main.Frm_gm01(3), kPartialFactorChoice);
    // These rows name only frames that they create themselves, none from the head. The vector is a
    // temporary that lives until the end of this statement.
    Create_Controls(c, c.main.Frm_gm01(3), PartialFactors());
}

}  // namespace harlune::pages
