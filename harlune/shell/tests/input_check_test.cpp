#include "harlune/shell/input_check.hpp"

#include <functional>

#include <gtest/gtest.h>

namespace harlune::shell {
namespace {

// A PC pier that passes every check: 2 x 3 piles on a 20 x 12 block.
InputCheckData Passing() {
    InputCheckData d;
    d.blockLength = 20;
    d.blockWidth = 12;
    d.boxPileCount = {2, 3};
    d.pileCount = {2, 3};
    d.pierType = 0;
    d.calcDirection = 0;
    d.beamDirection = 0;
    d.pilePositions = {std::vector<double>{0, 20}, std::vector<double>{0, 6, 12}};
    d.studyFurtherLines = {0, 0};
    d.corrosion = {{1}, {1}, {0}};
    d.soilLayers = {{3, 3, 3}, {3, 3, 3}};
    const PileHead head{1.0, {0.5, 0.4}, {0.01, 0.01}, {1.2, 1.2}};
    d.pileHeads.assign(2, std::vector<PileHead>(3, head));
    return d;
}

// The finding of a value its row does not take, as a read would give it.
Input_Finding Found(Input id, const Input_Place& place, double value) {
    auto f = Judge(Project_Data{}, id, place, value);
    EXPECT_TRUE(f.has_value());
    return f.value_or(Input_Finding{});
}

struct Case {
    const char* what;
    std::function<void(InputCheckData&)> change;
    std::optional<std::string> message;
};

TEST(InputCheck, FirstFailingCheckGivesItsMessage) {
    const Case cases[] = {
        {"all pass", [](InputCheckData&) {}, std::nullopt},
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
        {"pile without soil layers",
         [](InputCheckData& d) { d.soilLayers[1][2] = 0; d.soilLayers[1][1] = 0; },
         "土質条件が設定されていない箇所があります\r　　法線平行方向2列目\r　　法線直角方向2列目"},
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
        // What the input table finds comes first, in the words Open lists
        // it, with the page and sub-tab it is entered on rather than its
        // line in the file the run writes; a 0 not yet entered is asked for.
        {"a value out of range by its page and sub-tab, before the pile count",
         [](InputCheckData& d) {
             d.findings = {Found(Input::Structure_Factor_Normal, {}, 12), Found(Input::Design_Life, {}, 1200)};
             d.boxPileCount[1] = 0;
         },
         "入力できる範囲を外れた値があります\r　　構造物係数 γi（常時） 12.000 が範囲 0 を超え 10 以下 を外れています"
         "\r　　「計算条件」のページの「杭頭部の検討１」で入力できる値に直して下さい"},
        {"平均N値 names its pile and the bearing sub-tab it is on",
         [](InputCheckData& d) { d.findings = {Found(Input::Driven_N2, {.i = 1, .j = 2}, -50)}; },
         "入力できる範囲を外れた値があります\r　　杭先端から4×杭径の範囲内の平均N値（N2）（法線平行方向 杭1 列目　法線直角方向 杭2 列目） -50.000 回 "
         "が範囲 0～1000 回 を外れています\r　　「計算条件」のページの「支持力」で入力できる値に直して下さい"},
        {"連接版幅 is on the basic page",
         [](InputCheckData& d) { d.findings = {Found(Input::Slab_Width, {}, -3)}; },
         "入力できる範囲を外れた値があります\r　　連接版幅 -3.000 m が範囲 0～1000 m を外れています"
         "\r　　「基本条件」のページの「条件その１」で入力できる値に直して下さい"},
        {"a 0 not entered, by its own help page",
         [](InputCheckData& d) { d.findings = {Not_Entered(Input::Beam_C, {})}; },
         "PC桟橋での受梁諸元が入力されていません\r　　受梁の寸法 c が入力されていません"
         "\r　　「上部工」のページの「受梁」で入力して下さい"},
        {"γi not entered",
         [](InputCheckData& d) { d.findings = {Not_Entered(Input::Structure_Factor_Seismic, {})}; },
         "入力されていない値があります\r　　構造物係数 γi（地震時） が入力されていません"
         "\r　　「計算条件」のページの「杭頭部の検討１」で入力して下さい"},
        {"a soil layer's value is page 5's, which has no sub-tab",
         [](InputCheckData& d) { d.findings = {Found(Input::N_Value, {.i = 1, .j = 1, .k = 1}, -10)}; },
         "入力できる範囲を外れた値があります\r　　N値（法線平行方向 杭1 列目　法線直角方向 杭1 列目　1層目） -10.000 回 "
         "が範囲 0～1000 回 を外れています\r　　「土質条件」のページで入力できる値に直して下さい"},
    };
    for (const auto& c : cases) {
        InputCheckData d = Passing();
        c.change(d);
        EXPECT_EQ(Check_Input_Before_Run(d), c.message) << c.what;
    }
}

}  // namespace
}  // namespace harlune::shell
