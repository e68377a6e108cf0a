#include "harlune/shell/input_check.hpp"

#include <functional>

#include <gtest/gtest.h>

namespace harlune::shell {
namespace {

// A PC pier that passes every check: 2 x 3 piles on a 20 x 12 block.
InputCheckData Passing() {
    InputCheckData d;
    d.boxBlockLength = d.blockLength = 20;
    d.boxBlockWidth = d.blockWidth = 12;
    d.boxDeckTop = 3.5;
    d.boxDeckBottom = d.deckBottom = 2.0;
    d.boxPileCount = {2, 3};
    d.pileCount = {2, 3};
    d.pierType = 0;
    d.calcDirection = 0;
    d.beamDirection = 0;
    d.pilePositions = {std::vector<double>{0, 20}, std::vector<double>{0, 6, 12}};
    d.studyFurtherLines = {0, 0};
    d.crossBeam = {1, 1, 1, 1, 1, 1};
    d.corrosion = {{1, 0, 1.0}, {1, 1, 9.0}, {0, 0, 9.0}};
    d.soilLayers = {{3, 3, 3}, {3, 3, 3}};
    const PileHead head{1.0, {0.5, 0.4}, {0.01, 0.01}, {1.2, 1.2}};
    d.pileHeads.assign(2, std::vector<PileHead>(3, head));
    return d;
}

struct Case {
    const char* what;
    std::function<void(InputCheckData&)> change;
    std::optional<std::string> message;
};

TEST(InputCheck, FirstFailingCheckGivesItsMessage) {
    const Case cases[] = {
        {"all pass", [](InputCheckData&) {}, std::nullopt},
        {"block length 0 and levels inverted: only the first",
         [](InputCheckData& d) { d.boxBlockLength = 0; d.boxDeckBottom = 9; },
         "横桟橋の上部工の寸法が入力されていません"},
        {"equal levels", [](InputCheckData& d) { d.boxDeckTop = 3; d.boxDeckBottom = 3; },
         "横桟橋の上部工天端高・上部工下端高の入力が正しくありません"},
        {"pile count 0", [](InputCheckData& d) { d.boxPileCount[1] = 0; }, "杭の本数が入力されていません"},
        // The layout an emptied block length can leave (Velmik stops on a
        // member of no stiffness): a line before the one ahead of it.
        {"a line before the one ahead of it",
         [](InputCheckData& d) { d.pierType = 1; d.pilePositions[0] = {0.5, 0, -0.2, -0.4, -0.6, -0.8}; },
         "杭の列の位置が正しくありません\r　　法線平行方向2列目"},
        {"a line before the block's edge",
         [](InputCheckData& d) { d.pilePositions[1] = {-0.5, 6, 12}; }, "杭の列の位置が正しくありません\r　　法線直角方向1列目"},
        {"a line beyond the block", [](InputCheckData& d) { d.pilePositions[1] = {0, 6, 12.001}; },
         "杭の列の位置が正しくありません\r　　法線直角方向3列目"},
        {"two lines at one coordinate pass", [](InputCheckData& d) { d.pilePositions[1] = {0, 6, 6}; }, std::nullopt},
        {"corrosion level above the deck",
         [](InputCheckData& d) { d.corrosion[2] = {2, 0, 2.5}; },
         "腐食上限位置が上部工下端高よりも高い位置で入力されている箇所があります\r　　杭  3列目"},
        {"corrosion level equal to the deck bottom passes",
         [](InputCheckData& d) { d.corrosion[0] = {1, 0, 2.0}; }, std::nullopt},
        {"virtual ground above the deck passes",
         [](InputCheckData& d) { d.corrosion[0] = {1, 1, 9.0}; }, std::nullopt},
        {"PC, beams perpendicular: last parallel line inside the block",
         [](InputCheckData& d) { d.pilePositions[0][1] = 19.999; }, "PC桟橋での杭設置位置が正しくありません"},
        {"PC, beams parallel: first perpendicular line not at 0",
         [](InputCheckData& d) { d.beamDirection = 1; d.pilePositions[1][0] = 0.5; },
         "PC桟橋での杭設置位置が正しくありません"},
        {"RC pier: positions not checked",
         [](InputCheckData& d) { d.pierType = 1; d.pilePositions[0][1] = 5; }, std::nullopt},
        {"parallel direction, three coinciding lines",
         [](InputCheckData& d) { d.calcDirection = 1; d.studyPosition = 1; d.studyFurtherLines = {0, 2}; },
         "３本以上重複した杭列での検討は出来ません"},
        {"parallel direction, two coinciding lines pass",
         [](InputCheckData& d) { d.calcDirection = 1; d.studyPosition = 1; d.studyFurtherLines = {0, 1}; },
         std::nullopt},
        {"perpendicular direction ignores coinciding lines",
         [](InputCheckData& d) { d.studyPosition = 1; d.studyFurtherLines = {0, 2}; }, std::nullopt},
        {"connecting slab without weight",
         [](InputCheckData& d) { d.slabWidth = 3; d.slabThickness = 0.3; },
         "連接版を作用させる連接版厚さと連接版自重が設定されていません"},
        {"connecting slab in the parallel direction passes",
         [](InputCheckData& d) { d.slabWidth = 3; d.calcDirection = 1; }, std::nullopt},
        {"pile without soil layers",
         [](InputCheckData& d) { d.soilLayers[1][2] = 0; d.soilLayers[1][1] = 0; },
         "土質条件が設定されていない箇所があります\r　　法線平行方向2列目\r　　法線直角方向2列目"},
        {"soil before receiving beams",
         [](InputCheckData& d) { d.soilLayers[0][0] = 0; d.crossBeam[5] = 0; },
         "土質条件が設定されていない箇所があります\r　　法線平行方向1列目\r　　法線直角方向1列目"},
        {"PC pier with a receiving-beam value 0",
         [](InputCheckData& d) { d.crossBeam[5] = 0; }, "PC桟橋での受梁諸元が入力されていません"},
        {"RC pier with receiving-beam values 0",
         [](InputCheckData& d) { d.pierType = 1; d.crossBeam = {}; }, std::nullopt},
        // The pile-head values named by page 8's sub-tab, grid row and pile lines.
        {"allowable stress, embedment 0 (the template's piles)",
         [](InputCheckData& d) { d.pileHeads[1][2].embedment = 0; },
         "杭頭部の諸元が入力されていない箇所があります\r　　計算条件の「杭頭部の検討２」：埋め込み長(m)"
         "\r　　法線平行方向2列目\r　　法線直角方向3列目"},
        {"allowable stress, edge distance of the minus side",
         [](InputCheckData& d) { d.pileHeads[0][1].edge[1] = 0; },
         "杭頭部の諸元が入力されていない箇所があります\r　　計算条件の「杭頭部の検討２」：有効縁端距離　水平力-(m)"
         "\r　　法線平行方向1列目\r　　法線直角方向2列目"},
        {"allowable stress does not use the reinforcement ratio",
         [](InputCheckData& d) { d.pileHeads[0][0].reinforcement = {}; }, std::nullopt},
        {"limit state, pull-out effective thickness",
         [](InputCheckData& d) { d.designMethod = 1; d.pileHeads[0][0].effective[1] = 0; },
         "杭頭部の諸元が入力されていない箇所があります\r　　計算条件の「杭頭部の検討２」：引抜き有効厚(m)"
         "\r　　法線平行方向1列目\r　　法線直角方向1列目"},
        {"limit state with the punching check needs the reinforcement ratio",
         [](InputCheckData& d) { d.designMethod = 1; d.punchingCheck = true; d.pileHeads[0][2].reinforcement[0] = 0; },
         "杭頭部の諸元が入力されていない箇所があります\r　　計算条件の「杭頭部の検討２」：押込み鉄筋比"
         "\r　　法線平行方向1列目\r　　法線直角方向3列目"},
        {"limit state without the punching check, no ratio, no embedment",
         [](InputCheckData& d) { d.designMethod = 1; d.pileHeads[0][2].reinforcement = {}; d.pileHeads[0][2].embedment = 0; },
         std::nullopt},
        {"soil before pile heads",
         [](InputCheckData& d) { d.soilLayers[1][0] = 0; d.pileHeads[0][0].embedment = 0; },
         "土質条件が設定されていない箇所があります\r　　法線平行方向2列目\r　　法線直角方向1列目"},
        // A value out of range is named as Open lists it, by its page rather
        // than by its line in the file; the first of them, before the pile heads.
        {"a value out of range by its page",
         [](InputCheckData& d) {
             d.outOfRange = {"構造物係数 0.000 が範囲 0 を超え 10 以下 を外れています（120 行目）",
                             "耐用年数 1200.000 年 が範囲 0～1000 年 を外れています（12 行目）"};
             d.pileHeads[0][0].embedment = 0;
         },
         "入力できる範囲を外れた値があります\r　　構造物係数 0.000 が範囲 0 を超え 10 以下 を外れています"
         "\r　　「計算条件」のページで入力できる範囲の値に直して下さい"},
        {"an edge distance is page 8's, not a load's",
         [](InputCheckData& d) {
             d.outOfRange = {"法線平行方向有効縁端距離（杭 平 1 直 1） -1.000 m が範囲 0～100 m を外れています（130 行目）"};
         },
         "入力できる範囲を外れた値があります\r　　法線平行方向有効縁端距離（杭 平 1 直 1） -1.000 m が範囲 0～100 m "
         "を外れています\r　　「計算条件」のページで入力できる範囲の値に直して下さい"},
        {"a load's value is page 6's",
         [](InputCheckData& d) {
             d.outOfRange = {"法線直角方向 常時の集中荷重: 位置 2.000 m に荷重が 2 つあります（1600 行目）"};
         },
         "入力できる範囲を外れた値があります\r　　法線直角方向 常時の集中荷重: 位置 2.000 m に荷重が 2 つあります"
         "\r　　「他外力」のページで入力できる範囲の値に直して下さい"},
        {"a soil layer's value is page 5's",
         [](InputCheckData& d) {
             d.outOfRange = {"Ｎ値（杭 平 1 直 1） 1層目 -10.000 回 が範囲 0～1000 回 を外れています（700 行目）"};
         },
         "入力できる範囲を外れた値があります\r　　Ｎ値（杭 平 1 直 1） 1層目 -10.000 回 が範囲 0～1000 回 を外れています"
         "\r　　「土質条件」のページで入力できる範囲の値に直して下さい"},
    };
    for (const auto& c : cases) {
        InputCheckData d = Passing();
        c.change(d);
        EXPECT_EQ(Check_Input_Before_Run(d), c.message) << c.what;
    }
}

}  // namespace
}  // namespace harlune::shell
