#include "harlune/shell/input_check.hpp"

#include <functional>

#include <gtest/gtest.h>

namespace harlune::shell {
namespace {

// A pier that passes every check: 2 x 3 pile lines.
InputCheckData Passing() {
    InputCheckData d;
    d.boxPileCount = {2, 3};
    d.pileCount = {2, 3};
    d.calcDirection = 0;
    d.studyFurtherLines = {0, 0};
    d.corrosion = {{1}, {1}, {0}};
    return d;
}

// The finding of a value its row does not take, as a read would give it.
Input_Finding Found(Input id, const Input_Place& place, double value) {
    Project_Data limit_state;
    limit_state.basic.design_method = 1;
    auto f = Judge(limit_state, id, place, value);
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
        {"parallel direction, three coinciding lines",
         [](InputCheckData& d) { d.calcDirection = 1; d.studyPosition = 1; d.studyFurtherLines = {0, 2}; },
         "３本以上重複した杭列での検討は出来ません"},
        {"parallel direction, two coinciding lines pass",
         [](InputCheckData& d) { d.calcDirection = 1; d.studyPosition = 1; d.studyFurtherLines = {0, 1}; },
         std::nullopt},
        {"perpendicular direction ignores coinciding lines",
         [](InputCheckData& d) { d.studyPosition = 1; d.studyFurtherLines = {0, 2}; }, std::nullopt},
        // The lines on the block and in order, a PC pier's beams at its
        // edges, a pile's layers and its head are the input table's: they
        // come as its findings.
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
