// Response acceleration and design seismic coefficient against values
// worked by hand, and the case marks on the display list.
#include <gtest/gtest.h>

#include <cmath>

#include "forms/testing.hpp"
#include "graph_form.hpp"

namespace harlune::seismic::testing {
namespace {

TEST(Rounding, ToThreeDecimalsHalvesToEven) {
    // 1.0625 and 1.1875 are exact in binary: true halves at the third decimal.
    const struct { double in, out; } cases[] = {
        {1.0625, 1.062}, {1.1875, 1.188}, {-1.0625, -1.062}, {0.0004, 0.0}, {500.0004, 500.0}, {2.00051, 2.001},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Round_Even_3(c.in), c.out) << c.in;
}

class Coefficient : public ::testing::Test {
protected:
    // Show comes before the first use of form.view, because that pointer stays null until Design
    // has run. Selection {2, 0} means two entries with the first chosen; with fewer than two, a
    // redraw gives no result.
    void SetUp() override {
        Hold_Spectrum(state, Hand_Spectrum());
        state.data.Case_Codes = {0, 1};
        form.Show();
        form.view->Make_SGraph_View();
        form.selection = {2, 0};
    }
    // The selected case at period t: (Resp_Acc, Design_K), or nothing.
    void Run(double t) {
        // Entry 0 is the selected one, so only its period is replaced; the second case keeps
        // whatever period it had.
        state.data.Period_T[0] = t;
        // Emptied so that a size of 1 afterwards proves that this redraw reported exactly once.
        form.shown.clear();
        form.view->Redraw();
    }
    // Declaration order matters: the form keeps a reference to state and is built on rt, so both
    // must be constructed before it and destroyed after it.
    forms::Runtime rt;
    forms::testing::Simulator sim{rt};
    Seismic_State state;
    GraphForm form{rt, state};
};

TEST_F(Coefficient, HandWorkedPeriods) {
    // acc = 1000 T (T <= 1 s), 1000 / T (1 to 2 s); K = acc / 981 to 3 decimals.
    const struct { double t, acc, k; const char* acc_text; const char* k_text; } cases[] = {
        {0.1, 100.0, 0.102, "100.000", "0.102"},      // the first point itself: 100 / 981 = 0.10194
        {0.5, 500.0, 0.510, "500.000", "0.510"},      // 500 / 981 = 0.50968
        {1.0, 1000.0, 1.019, "1000.000", "1.019"},    // a spectrum period: that point's acceleration
        {1.5, 666.667, 0.680, "666.667", "0.680"},    // 666.667 / 981 = 0.67958
        {2.0, 500.0, 0.510, "500.000", "0.510"},      // the last point
        {0.25, 250.0, 0.255, "250.000", "0.255"},     // 250 / 981 = 0.25484
    };
    for (const auto& c : cases) {
        Run(c.t);
        EXPECT_TRUE(state.data.Design_K_Valid) << c.t;
        // The tight tolerance also proves that the stored value is rounded: at 1.5 s the unrounded
        // 666.6667 would miss 666.667 by about 0.0003.
        EXPECT_NEAR(state.data.Resp_Acc, c.acc, 1e-9) << c.t;
        EXPECT_DOUBLE_EQ(state.data.Design_K, c.k) << c.t;
        ASSERT_EQ(form.shown.size(), 1u);
        EXPECT_EQ(form.shown[0].acceleration, c.acc_text) << c.t;
        EXPECT_EQ(form.shown[0].coefficient, c.k_text) << c.t;
        EXPECT_EQ(form.shown[0].note, "") << c.t;
    }
}

TEST_F(Coefficient, FromTheRoundedAcceleration) {
    // 10^Y of 490.4996 and 490.5004 both show 490.500 gal, so both give
    // 490.500 / 981 = 0.5 exactly.
    for (double acc : {490.4996, 490.5004}) {
        Shindo_Spectrum s;
        // With the same acceleration at both ends, the line is flat, so reading it at 1.0 s gives
        // acc itself and only the rounding is under test.
        s.Spc_T = {0.5, 2.0};
        s.Spc_Acc = {acc, acc};
        Hold_Spectrum(state, s);
        Run(1.0);
        EXPECT_DOUBLE_EQ(state.data.Resp_Acc, 490.5) << acc;
        EXPECT_DOUBLE_EQ(state.data.Design_K, 0.5) << acc;
    }
}

TEST_F(Coefficient, NoResultOutsideTheSpectrum) {
    // Once a result stands, each of these must clear it and show no mark;
    // the note says why, and what to do, in the engineer's terms.
    const std::string cannot = "ため、応答加速度と震度の特性値を読み取れません。";
    const std::string by_hand = "設計震度を計算条件のページで直接入力してください。";
    // The notes quote the period and the spectrum's first and last periods to three decimals. The
    // four period rows end by sending the engineer to direct input; the row without a spectrum
    // asks for the spectrum to be calculated instead.
    const struct { const char* what; double t; bool empty_spectrum; std::string note; } cases[] = {
        {"below the shortest period", 0.05, false,
         "固有周期 0.050 s は応答スペクトルの周期の範囲（0.100～2.000 s）より短い" + cannot +
             "上部工の結合条件（固定など）や杭の入力を確かめるか、" + by_hand},
        {"above the longest period", 3.0, false,
         "固有周期 3.000 s は応答スペクトルの周期の範囲（0.100～2.000 s）より長い" + cannot +
             "杭や土質の入力を確かめるか、" + by_hand},
        {"zero period", 0.0, false,
         "固有周期が 0 以下の" + cannot + "入力を確かめて「固有周期の算定」をやり直すか、" + by_hand},
        {"negative period", -1.0, false,
         "固有周期が 0 以下の" + cannot + "入力を確かめて「固有周期の算定」をやり直すか、" + by_hand},
        {"no spectrum", 0.5, true, "応答スペクトルがない" + cannot + "「応答スペクトルの算定」で求めてください。"},
    };
    for (const auto& c : cases) {
        // Restored on every pass, since a row may have emptied the spectrum. The run at 0.5 s then
        // sets a valid result and a cyan mark, so the checks below show them being removed rather
        // than never set.
        Hold_Spectrum(state, Hand_Spectrum());
        Run(0.5);
        ASSERT_TRUE(state.data.Design_K_Valid);
        if (c.empty_spectrum) Hold_Spectrum(state, Shindo_Spectrum{});
        Run(c.t);
        EXPECT_FALSE(state.data.Design_K_Valid) << c.what;
        EXPECT_EQ(state.data.Resp_Acc, 0) << c.what;
        EXPECT_EQ(state.data.Design_K, 0) << c.what;
        ASSERT_EQ(form.shown.size(), 1u) << c.what;
        EXPECT_EQ(form.shown[0].acceleration, "") << c.what;
        EXPECT_EQ(form.shown[0].coefficient, "") << c.what;
        EXPECT_EQ(form.shown[0].note, c.note) << c.what;
        // Every drawing operation is checked, whatever its kind, so a leftover of the earlier mark
        // would be found too.
        for (const auto& op : form.Pic_bm().DisplayList())
            EXPECT_NE(op.color, Mark_Selected) << c.what;
    }
}

// Two unusable points go in: a zero period at index 1 and a negative acceleration at the end. Of
// the five points, three remain.
TEST_F(Coefficient, SpectrumPointsWithoutLogarithmAreSkipped) {
    Shindo_Spectrum s = Hand_Spectrum();
    s.Spc_T.insert(s.Spc_T.begin() + 1, 0.0);
    s.Spc_Acc.insert(s.Spc_Acc.begin() + 1, 300.0);
    s.Spc_T.push_back(3.0);
    s.Spc_Acc.push_back(-5.0);
    const SGraph_List list = Make_SGraph_List(s);
    ASSERT_EQ(list.points.size(), 3u);
    ASSERT_EQ(list.segments.size(), 2u);
    // Segment ends index the kept points, not the spectrum's arrays: the stretch from 1 to 2 s is
    // 1 to 2 here, though those points sit at 2 and 3 in s.
    EXPECT_EQ(list.segments[1].start, 1);
    EXPECT_EQ(list.segments[1].end, 2);
    Hold_Spectrum(state, s);
    Run(0.5);
    EXPECT_NEAR(state.data.Resp_Acc, 500.0, 1e-9);
}

// Returns pointers into the picture's display list in drawing order, so collect them again after a
// redraw instead of keeping old ones.
std::vector<const forms::DrawOp*> Marks(const forms::PictureBox& pic, forms::Color c) {
    std::vector<const forms::DrawOp*> out;
    for (const auto& op : pic.DisplayList())
        if (op.kind == forms::DrawKind::Line && op.color == c) out.push_back(&op);
    return out;
}

TEST_F(Coefficient, FourCasesGiveThreeGreyMarksAndOneCyan) {
    state.data.Case_Codes = {0, 1, 2, 3};
    state.data.Period_T = {0.2, 0.5, 1.5, 1.8};
    state.data.Weight_W = {1000, 1000, 1200.5, 1200.5};
    state.data.Spring_K = {5000, 5000, 6000, 6000};
    form.selection = {4, 2};
    form.view->Redraw();
    const auto& pic = form.Pic_bm();
    const SGraph_Window& w = state.window;
    // A grey mark is a single line, while the selected case has two, a vertical and a horizontal.
    EXPECT_EQ(Marks(pic, Mark_Other).size(), 3u);
    const auto cyan = Marks(pic, Mark_Selected);
    ASSERT_EQ(cyan.size(), 2u);
    // The vertical from 1 gal up to the spectrum at 1.5 s (666.667 gal), then
    // the horizontal from 0.1 s across to it; drawn after the grey marks.
    const double x = std::log10(1.5), y = std::log10(1000 / 1.5);
    EXPECT_EQ(cyan[0]->x1, std::floor((x - w.X_Min) * w.X_Scale));
    EXPECT_EQ(cyan[0]->y1, std::floor((w.Y_Max - 0) * w.Y_Scale));
    // One unit of slack, because a tiny difference in the computed logarithm can carry the value
    // across a whole number before floor is taken.
    EXPECT_NEAR(cyan[0]->y2, std::floor((w.Y_Max - y) * w.Y_Scale), 1);
    EXPECT_EQ(cyan[1]->x1, 0);
    EXPECT_EQ(cyan[1]->y1, cyan[0]->y2);
    // Both pointers lead into the same list, so the higher address is the later operation.
    EXPECT_GT(cyan[0], Marks(pic, Mark_Other).back());
    EXPECT_EQ(state.data.Sel_Code, 2);
    EXPECT_EQ(state.data.Sel_Pos, 2);
    ASSERT_EQ(form.shown.size(), 1u);
    const Period_Results& r = form.shown[0];
    EXPECT_EQ(r.period, "1.500");
    EXPECT_EQ(r.acceleration, "666.667");
    EXPECT_EQ(r.coefficient, "0.680");
    EXPECT_EQ(r.weight, "1200.500");
    EXPECT_EQ(r.spring, "6000.000");

    // Another entry moves the cyan mark.
    form.selection = {4, 0};
    form.view->Redraw();
    EXPECT_EQ(Marks(pic, Mark_Selected)[0]->x1, std::floor((std::log10(0.2) - w.X_Min) * w.X_Scale));
    EXPECT_EQ(state.data.Sel_Code, 0);
    EXPECT_DOUBLE_EQ(state.data.Design_K, 0.204);  // 200 / 981 = 0.20387
}

TEST_F(Coefficient, FewerThanTwoEntriesLeaveTheBoxesAlone) {
    // 123 is a marker value: finding it unchanged shows that the redraw neither recalculated nor
    // cleared the result.
    state.data.Resp_Acc = 123;
    for (int count : {0, 1}) {
        form.selection = {count, 0};
        form.view->Redraw();
        EXPECT_TRUE(form.shown.empty());
        EXPECT_TRUE(Marks(form.Pic_bm(), Mark_Other).empty());
        EXPECT_TRUE(Marks(form.Pic_bm(), Mark_Selected).empty());
        EXPECT_EQ(state.data.Resp_Acc, 123);
    }
}

TEST(CaseTexts, ByCode) {
    EXPECT_EQ(Case_List_Text(0), "レベル1地震動( → )");
    EXPECT_EQ(Case_List_Text(1), "レベル1地震動( ← )");
    EXPECT_EQ(Case_List_Text(2), "クレーン＋レベル1地震動( → )");
    EXPECT_EQ(Case_List_Text(3), "クレーン＋レベル1地震動( ← )");
}

}  // namespace
}  // namespace harlune::seismic::testing
