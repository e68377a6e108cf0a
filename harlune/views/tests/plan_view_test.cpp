// The pile-layout plan on the display list of a box of the plan's size.
// Every coordinate below is worked by hand from the origin (3000, 3000):
// s = 3500 / max(W + S, L), xL = 3000 - s (W + S) / 2, yT = 3000 - s L / 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "figure_box.hpp"
#include "forms/testing.hpp"
#include "harlune/views/plan_view.hpp"
#include "plan_labels.hpp"
#include "project/pile_lines.hpp"

namespace harlune::views::testing {
namespace {

using V = std::vector<std::string>;

// Block L x W with slab S; positions of each direction from 0 to the far edge.
Plan_Inputs Inputs(double L, double W, double S, std::vector<double> p0, std::vector<double> p1) {
    Plan_Inputs in;
    in.layout.Layout_Len = L, in.layout.Layout_Wid = W, in.layout.Edit_Slab_Wid = S;
    in.layout.Pile_Cnt = {static_cast<int>(p0.size()) - 2, static_cast<int>(p1.size()) - 2};
    in.layout.Line_Pos = {std::move(p0), std::move(p1)};
    in.Plan_Org_X = 3000, in.Plan_Org_Y = 3000;
    return in;
}

V Matching(const V& ops, const std::string& part) {
    V out;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(out),
                 [&](const std::string& s) { return s.find(part) != std::string::npos; });
    return out;
}

class Plan : public ::testing::Test {
protected:
    void SetUp() override { form.Load(); }
    forms::PictureBox& box() { return form.Pic(); }
    V Ops(std::size_t from = 0) { return Describe(box().DisplayList(), from); }
    std::size_t Size() { return box().DisplayList().size(); }

    forms::Runtime rt;
    forms::testing::Simulator sim{rt};
    FigureForm form{rt, 5400, 5800};  // Pic_bm1(2)
    Plan_View plan;
};

TEST_F(Plan, TheLongerExtentIsThirtyFiveHundredTwipsAndTheBlockIsCentred) {
    struct Case {
        double W, S, L;
        double s, xL, yT, xB, yB, xR;
    } cases[] = {
        // 3500 / 20; a block of 1750 x 3500 and a slab 350 wide.
        {10, 2, 20, 175, 1950, 1250, 3700, 4750, 4050},
        // W + S = L takes the first rule: 3500 / 12.
        {12, 0, 12, 3500.0 / 12, 1250, 1250, 4750, 4750, 4750},
        // The width with its slab is the longer: 3500 / 30.
        {24, 6, 20, 3500.0 / 30, 1250, 3000 - 3500.0 / 3, 1250 + 2800, 3000 + 3500.0 / 3, 4750},
    };
    for (const auto& c : cases) {
        plan.Draw_Pile_Plan(box(), Inputs(c.L, c.W, c.S, {0, 0}, {0, 0}));
        const auto& p = plan.state();
        EXPECT_DOUBLE_EQ(p.Plan_Scale, c.s) << c.W;
        EXPECT_DOUBLE_EQ(p.Plan_Left, c.xL);
        EXPECT_DOUBLE_EQ(p.Plan_Top, c.yT);
        EXPECT_DOUBLE_EQ(p.Plan_Block_Right, c.xB);
        EXPECT_DOUBLE_EQ(p.Plan_Bottom, c.yB);
        EXPECT_DOUBLE_EQ(p.Plan_Right, c.xR);
    }
    plan.Draw_Pile_Plan(box(), Inputs(20, 10, 2, {0, 0}, {0, 0}));
    EXPECT_EQ(Ops(0).at(0), "box 1950,1250 3700,4750 white");
    EXPECT_EQ(Ops(0).at(1), "box 1950,1250 4050,4750 white");

    // Without a block size the box is cleared and the last plan's state stays.
    box().Line(0, 0, 100, 100, kFigureWhite);
    plan.Draw_Pile_Plan(box(), Inputs(20, 0, 2, {0, 0}, {0, 0}));
    EXPECT_TRUE(box().DisplayList().empty());
    EXPECT_DOUBLE_EQ(plan.state().Plan_Scale, 175);
    EXPECT_DOUBLE_EQ(plan.state().Plan_Left, 1950);
}

TEST_F(Plan, NotesNameTheSizesAndTheSlab) {
    plan.Draw_Pile_Plan(box(), Inputs(20, 10, 2, {0, 0}, {0, 0}));
    const V ops = Ops();
    // Font size 10: a value of c characters centred on x starts at x - 50 c.
    for (const char* text : {
             "text '法線直角方向' 2400,280 white 10",  // centred on 3000, standing on yT - 770
             "text '12.000' 2700,500 pink 10",         // W + S, standing on yT - 550
             "text '法' 4140,2600 white 10",           // xR + 290 - 200, from oy - 400
             "text '向' 4140,3200 white 10",
             "text '20.000' 700,920 pink 10",   // centred on xL - 950, standing on yT - 130
             "line 3700,800 3700,1150 white",   // the joint's extension line
             "text '10.000' 2525,720 pink 10",  // W and S standing on yT - 330
             "text '2.000' 3625,720 pink 10",
             "text '連' 3775,2680 white 10",  // the slab's middle less 100, oy - 300 - 20
             "text '接' 3775,2900 white 10",  // oy - 100
             "text '版' 3775,3125 white 10",  // oy + 100 + 25
         })
        EXPECT_EQ(std::count(ops.begin(), ops.end(), text), 1) << text;
    // The split dimension's heads on yT - 330: left at xL, right and left at xB.
    EXPECT_EQ(Matching(ops, "line 1950,920 2030").size(), 2u);
    EXPECT_EQ(Matching(ops, "line 3700,920 3620").size(), 2u);
    EXPECT_EQ(Matching(ops, "line 3700,920 3780").size(), 2u);

    // No slab: one outline twice, no split dimension, joint line or caption.
    plan.Draw_Pile_Plan(box(), Inputs(12, 12, 0, {0, 0}, {0, 0}));
    const V bare = Ops();
    EXPECT_EQ(bare.at(0), bare.at(1));
    EXPECT_EQ(Matching(Matching(bare, "line "), ",920 ").size(), 0u);  // yT - 330
    EXPECT_EQ(Matching(bare, "line 4750,800").size(), 0u);
    EXPECT_EQ(Matching(bare, "text '連'").size(), 0u);
    EXPECT_EQ(Matching(bare, "text '12.000'").size(), 2u);  // W + S is W; L is 12 too
    EXPECT_EQ(Matching(bare, "text '").size(), 13u);

    // A slab narrower than one character (87.5 twips): the caption right of it.
    plan.Draw_Pile_Plan(box(), Inputs(20, 10, 0.5, {0, 0}, {0, 0}));
    EXPECT_EQ(Matching(Ops(), "text '連'"), V{"text '連' 3938.75,2680 white 10"});
}

TEST_F(Plan, CornerMarksFollowTheOrientationSwitches) {
    // Box 5340 x 5745 inside; font size 12 (f = 12).
    struct Case {
        int sea, side;
        V marks;
    } cases[] = {
        {0, 0,
         {"text '海←' 290,50 white 12", "text '→陸' 4810,50 white 12", "text '左' 50,340 white 12",
          "text '↑' 50,600 white 12", "text '↓' 50,5195 white 12", "text '右' 50,5455 white 12"}},
        {1, 1,
         {"text '陸←' 290,50 white 12", "text '→海' 4810,50 white 12", "text '右' 50,340 white 12",
          "text '↑' 50,600 white 12", "text '↓' 50,5195 white 12", "text '左' 50,5455 white 12"}},
    };
    for (const auto& c : cases) {
        auto in = Inputs(20, 10, 2, {0, 0}, {0, 0});
        in.Hoko_Flg = {c.sea, c.side};
        plan.Draw_Pile_Plan(box(), in);
        const V ops = Ops();
        EXPECT_EQ(V(ops.begin() + 2, ops.begin() + 8), c.marks) << c.sea;
    }
}

TEST_F(Plan, ReceivingBeamsOfAPcPierSpanTheBlockAlone) {
    auto in = Inputs(20, 10, 2, {0, 2.5, 10, 17.5, 20}, {0, 1, 5, 9, 10});
    plan.Draw_Pile_Plan(box(), in);
    EXPECT_TRUE(Matching(Ops(), "yellow").empty());  // an RC pier has none

    in.PC_Pier = true;
    in.Beams_Across = true;
    plan.Draw_Pile_Plan(box(), in);
    // 240 high from xL to xB, centred on Y = 1250 + 175 y.
    EXPECT_EQ(Matching(Ops(), "yellow"), (V{"box 1950,1567.5 3700,1807.5 yellow", "box 1950,2880 3700,3120 yellow",
                                            "box 1950,4192.5 3700,4432.5 yellow"}));
    in.Beams_Across = false;
    plan.Draw_Pile_Plan(box(), in);
    EXPECT_EQ(Matching(Ops(), "yellow"), (V{"box 2005,1250 2245,4750 yellow", "box 2705,1250 2945,4750 yellow",
                                            "box 3405,1250 3645,4750 yellow"}));
}

// W 10, S 2, L 20 (s = 175): lines 2 and 3 of direction 1 both at 6 m.
Plan_Inputs Shared_Lines() { return Inputs(20, 10, 2, {0, 4, 16, 20}, {0, 2, 6, 6, 10}); }

TEST_F(Plan, PilesSharingAPositionCarryADiscAndNoHeadPointsIntoTheirSpan) {
    const auto in = Shared_Lines();
    plan.Draw_Pile_Plan(box(), in);
    const std::size_t before = Size();
    plan.Draw_Pile_Marks(box(), in);
    const V ops = Ops(before);
    EXPECT_EQ(Matching(ops, " r60 white").size(), 6u + 2u);
    // The piles of line 3 at X = 1950 + 175 x 6, Y = 1250 + 175 x 4 and + 175 x 16.
    EXPECT_EQ(Matching(ops, " r30 "),
              (V{"circle 3000,1950 r30 white solid white", "circle 3000,4050 r30 white solid white"}));
    EXPECT_EQ(box().FillStyle(), forms::vbFSTransparent);

    // The width chain on yB + 700 = 5450: at the shared place the end of
    // span 2 and the start of span 4, nothing for the empty span 3.
    EXPECT_EQ(Matching(ops, "line 3000,5450 "), (V{"line 3000,5450 2920,5480 white", "line 3000,5450 2920,5420 white",
                                                   "line 3000,5450 3080,5420 white", "line 3000,5450 3080,5480 white"}));
    // Values 5 c f apart from their span's middle (+ 10 in the loop), on the line at 5450 - 200.
    EXPECT_EQ(Matching(ops, "text '"), (V{"text '2.000' 1885,5250 pink 10", "text '4.000' 2410,5250 pink 10",
                                          "text '' 3010,5250 pink 10", "text '4.000' 3100,5250 pink 10",
                                          // Length chain: left edge 40 right of its line at xL - 750,
                                          // centred on each span's middle.
                                          "text '4.000' 1240,1500 pink 10", "text '12.000' 1240,2900 pink 10",
                                          "text '4.000' 1240,4300 pink 10"}));
}

TEST_F(Plan, SelectingALineRepaintsEveryPileWhiteAndTheLineCyan) {
    const auto in = Shared_Lines();
    plan.Draw_Pile_Plan(box(), in);
    plan.Draw_Pile_Marks(box(), in);
    struct Case {
        int grid, row;
        std::size_t cyanCircles, cyanDiscs;
    } cases[] = {
        {1, 3, 4, 2},  // line 3 stands on line 2: a cyan circle and a cyan disc
        {1, 2, 2, 0},  // line 2: cyan circles around the white discs of line 3
        {0, 1, 3, 0},  // a row of direction 0: the shared pile keeps its white disc
        {0, 3, 0, 0},  // no such line: everything white
    };
    for (const auto& c : cases) {
        const std::size_t before = Size();
        plan.Mark_Pile_Line(box(), in, c.grid, c.row);
        const V ops = Ops(before);
        EXPECT_EQ(Matching(ops, " r60 white").size(), 8u) << c.grid << c.row;
        EXPECT_EQ(Matching(ops, " r30 white").size(), 2u) << c.grid << c.row;
        EXPECT_EQ(Matching(ops, " r60 cyan").size(), c.cyanCircles) << c.grid << c.row;
        EXPECT_EQ(Matching(ops, " r30 cyan solid cyan").size(), c.cyanDiscs) << c.grid << c.row;
    }
    // Line 3 of direction 1: the piles at X = 3000, white first, cyan last.
    const std::size_t before = Size();
    plan.Mark_Pile_Line(box(), in, 1, 3);
    EXPECT_EQ(Ops().back(), "line 3000,3990 3000,4110 cyan");
    EXPECT_EQ(Ops(before).front(), "circle 2300,1950 r60 white");
}

TEST_F(Plan, SpacingValuesOfTheSelectedRowsAreCyanAndCloseValuesStepDown) {
    // One line in the middle of a 10 m block: 5.000 on both sides (s = 350).
    plan.Draw_Pile_Plan(box(), Inputs(10, 10, 0, {0, 5, 10}, {0, 5, 10}));
    std::size_t before = Size();
    plan.Draw_Plan_Spacing(box(), Inputs(10, 10, 0, {0, 5, 10}, {0, 5, 10}), 0, 0);
    EXPECT_EQ(Matching(Ops(before), "text '").size(), 4u);
    EXPECT_EQ(Matching(Ops(before), ",5250 pink"), (V{"text '5.000' 1885,5250 pink 10", "text '5.000' 3625,5250 pink 10"}));

    // Rows 1 to 4 of direction 1 (the last span never turns cyan).
    const auto in = Inputs(20, 10, 2, {0, 4, 16, 20}, {0, 1, 5, 9, 10});
    plan.Draw_Pile_Plan(box(), in);
    before = Size();
    plan.Draw_Plan_Spacing(box(), in, 0, 3);
    EXPECT_EQ(Matching(Ops(before), "cyan"), V{"text '4.000' 2935,5250 cyan 10"});
    EXPECT_EQ(box().ForeColor(), kFigurePink);
    before = Size();
    plan.Draw_Plan_Spacing(box(), in, 3, 0);  // N0 + 1
    EXPECT_TRUE(Matching(Ops(before), "cyan").empty());
    before = Size();
    plan.Draw_Plan_Spacing(box(), in, 2, 0);
    EXPECT_EQ(Matching(Ops(before), "cyan"), V{"text '12.000' 1240,2900 cyan 10"});

    // Three narrow spans (52.5 twips each; s = 175, xL = 2125): the first on
    // the line, the next two below it (top yB + 730), the last clear of them.
    const auto narrow = Inputs(20, 10, 0, {0, 4, 16, 20}, {0, 0.3, 0.6, 0.9, 10});
    plan.Draw_Pile_Plan(box(), narrow);
    before = Size();
    plan.Draw_Plan_Spacing(box(), narrow, 0, 0);
    EXPECT_EQ(
        Matching(Ops(before), " pink 10"),
        (V{"text '0.300' 1911.25,5250 pink 10", "text '0.300' 1963.75,5480 pink 10",
           "text '0.300' 2016.25,5480 pink 10", "text '9.100' 2828.75,5250 pink 10", "text '4.000' 1415,1500 pink 10",
           "text '12.000' 1415,2900 pink 10", "text '4.000' 1415,4300 pink 10"}));
}

TEST_F(Plan, ADirectionWithoutPileLinesGetsNeitherMarksNorChain) {
    auto in = Inputs(20, 10, 2, {0, 4, 16, 20}, {});
    in.layout.Pile_Cnt[1] = 0;
    plan.Draw_Pile_Plan(box(), in);
    std::size_t before = Size();
    plan.Draw_Pile_Marks(box(), in);
    EXPECT_EQ(Size(), before);
    plan.Redraw_Pile_Line(box(), in);
    const V ops = Ops(before);
    EXPECT_TRUE(Matching(ops, "circle").empty());
    EXPECT_TRUE(Matching(ops, ",5450 ").empty());           // no width chain
    EXPECT_EQ(Matching(ops, "line 1200,1250 1200,4750").size(), 1u);  // the length chain at xL - 750
    before = Size();
    plan.Mark_Pile_Line(box(), in, 1, 1);
    EXPECT_EQ(Size(), before);

    // A count the positions were not laid out for reads none of them either.
    in = Inputs(20, 10, 2, {0, 4, 16, 20}, {0, 5, 10});
    in.layout.Pile_Cnt[1] = 4;
    before = Size();
    plan.Draw_Pile_Marks(box(), in);
    EXPECT_EQ(Size(), before);
}

// No label of the plan (its notes, the two spacing chains, the slab's
// caption) lies on a pile's mark, whatever the layout: the even layouts,
// lines on the block's edges and sharing a place, spacings of a few
// centimetres and of over 100 m, a slab or none, and a line singled out.
TEST_F(Plan, NoLabelLiesOnAPileMark) {
    std::mt19937 rng(112);
    auto pick = [&](std::initializer_list<double> values) {
        return *(values.begin() + std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(rng));
    };
    // Positions of `count` lines over `size`, entries 0 to count + 1.
    auto positions = [&](double size, int count, int kind) {
        std::vector<double> p(static_cast<std::size_t>(count) + 2, 0.0);
        p.back() = size;
        if (kind < 2) {
            Make_Even_Layout(size, count, kind == 1).Lay_Out(p);
            return p;
        }
        std::uniform_real_distribution<double> at(0, size);
        for (int k = 1; k <= count; ++k) p[static_cast<std::size_t>(k)] = std::round(at(rng) * 1000) / 1000;
        std::sort(p.begin() + 1, p.end() - 1);
        if (kind == 3) p[1] = 0, p[static_cast<std::size_t>(count)] = size;  // on both edges
        if (kind == 4 && count > 1) p[2] = p[1];                             // two lines at one place
        return p;
    };
    int layouts = 0;
    for (int n = 0; n < 400; ++n) {
        const double L = pick({0.8, 5, 12, 20, 30, 39, 60, 150, 400}), W = pick({0.8, 6, 10, 20, 24, 45, 300});
        const double S = pick({0, 0, 0.3, 2, 6});
        const int n0 = std::uniform_int_distribution<int>(1, 12)(rng),
                  n1 = std::uniform_int_distribution<int>(1, 12)(rng);
        auto in = Inputs(L, W, S, positions(L, n0, n % 5), positions(W, n1, (n / 5) % 5));
        in.PC_Pier = n % 7 == 0;
        in.Beams_Across = n % 2 == 0;
        in.Beam_Frame_On = in.PC_Pier;
        SCOPED_TRACE(::testing::Message() << "L " << L << " W " << W << " S " << S << " lines " << n0 << " x " << n1
                                          << " kinds " << n % 5 << "," << (n / 5) % 5);
        plan.Draw_Pile_Plan(box(), in);
        plan.Draw_Pile_Marks(box(), in);
        plan.Draw_Plan_Spacing(box(), in, 1 + n % n0, 1 + n % n1);
        plan.Mark_Pile_Line(box(), in, n % 2, 1 + n % (n % 2 ? n1 : n0));
        EXPECT_EQ(Labels_On_Piles(box().DisplayList()), V{});
        ++layouts;
    }
    EXPECT_EQ(layouts, 400);
}

}  // namespace
}  // namespace harlune::views::testing
