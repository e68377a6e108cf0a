// The hollow-girder section figure on the display list of a box of
// Pic_bm2(3)'s size. Positions are worked by hand as offsets from the box's
// centre (cx, cy); the figure's lines, circles and texts are numbered as
// they are drawn (L0.., C0.., T0..).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>

#include "figure_box.hpp"
#include "forms/testing.hpp"
#include "project/catalogs.hpp"
#include "harlune/views/horo_figure.hpp"

namespace harlune::views::testing {
namespace {

using Geom = std::array<double, 32>;

struct Segment {
    double x1, y1, x2, y2;
};
struct Dot {
    double x, y;
};

class HoroFigure : public ::testing::Test {
protected:
    void SetUp() override { form.Load(); }
    forms::PictureBox& box() { return form.Pic(); }
    double cx() { return box().ScaleWidth() / 2; }
    double cy() { return box().ScaleHeight() / 2; }

    // At the catalogue's scale, where the hand-worked positions stand.
    void Draw(const Geom& g, Horo_Type type = Horo_Type::Sixteen) {
        box().Cls();
        Draw_Horo_Figure(box(), type, g, {}, Horo_Fit::As_Scaled);
    }
    std::vector<const forms::DrawOp*> Ops(forms::DrawKind kind) {
        std::vector<const forms::DrawOp*> out;
        for (const auto& op : box().DisplayList())
            if (op.kind == kind) out.push_back(&op);
        return out;
    }
    // Lines relative to the centre.
    std::vector<Segment> Lines() {
        std::vector<Segment> out;
        for (const auto* op : Ops(forms::DrawKind::Line))
            out.push_back({op->x1 - cx(), op->y1 - cy(), op->x2 - cx(), op->y2 - cy()});
        return out;
    }
    std::vector<Dot> Circles() {
        std::vector<Dot> out;
        for (const auto* op : Ops(forms::DrawKind::Circle)) out.push_back({op->x1 - cx(), op->y1 - cy()});
        return out;
    }

    forms::Runtime rt;
    forms::testing::Simulator sim{rt};
    FigureForm form{rt, 5000, 4000};  // Pic_bm2(3)
};

void ExpectSegments(const std::vector<Segment>& got, std::size_t from, const std::vector<Segment>& want) {
    ASSERT_GE(got.size(), from + want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const auto& g = got[from + i];
        const auto& w = want[i];
        EXPECT_NEAR(g.x1, w.x1, 1e-3) << "L" << from + i;
        EXPECT_NEAR(g.y1, w.y1, 1e-3) << "L" << from + i;
        EXPECT_NEAR(g.x2, w.x2, 1e-3) << "L" << from + i;
        EXPECT_NEAR(g.y2, w.y2, 1e-3) << "L" << from + i;
    }
}

// H 1000 (s = 3), top 1000, bottom 800; sides 200 / 100 / 700 high; a
// hollow 200 above the bottom, rising 100, 150 in from the top corners,
// chamfers 50, roof 100 below the top. No strands.
Geom Made_Up() {
    Geom g{};
    g[0] = 1000, g[3] = 200, g[4] = 100, g[5] = 700, g[7] = 1000, g[10] = 800;
    g[11] = 200, g[12] = 100, g[13] = 150, g[15] = 50, g[16] = 100;
    return g;
}

TEST_F(HoroFigure, ScaleFollowsTheHeightForTheSixteenTypeOnly) {
    EXPECT_EQ(Horo_Scale(Horo_Type::Sixteen, 600), 5);
    EXPECT_EQ(Horo_Scale(Horo_Type::Sixteen, 601), 3000 / 601.0);
    EXPECT_EQ(Horo_Scale(Horo_Type::Sixteen, 1000), 3);
    EXPECT_EQ(Horo_Scale(Horo_Type::Sixteen, 0), 5);
    EXPECT_EQ(Horo_Scale(Horo_Type::TwentyEight, 1000), 4.5);
    EXPECT_EQ(Horo_Scale(Horo_Type::TwentyEight, 300), 4.5);
    // On the list: a girder above 600 mm stands 3000 twips high.
    Geom g = Made_Up();
    g[7] = 601;
    Draw(g);
    EXPECT_NEAR(Lines()[0].y1, 1500, 1e-9);
    Draw(g, Horo_Type::TwentyEight);
    EXPECT_NEAR(Lines()[0].y1, 4.5 * 601 / 2, 1e-9);
}

TEST_F(HoroFigure, TitleFirstThenLabelsInCyanAtTheSizeTheBoxGrants) {
    Draw(Made_Up());
    const auto texts = Ops(forms::DrawKind::Text);
    ASSERT_EQ(texts.size(), 17u);  // the title, T1, T13, T17-T20, T27-T36
    EXPECT_EQ(Describe(*texts[0]), "text 'ホロー桁' 50,50 white 14");
    EXPECT_EQ(box().DisplayList().front().kind, forms::DrawKind::Text);
    // "800" (Len 3) on (cx, yBot + 600): 1500 + 600 - 8 * 20 below the centre.
    EXPECT_NEAR(texts[1]->x1 - cx(), -1.5 * 8 * 10, 1e-9);
    EXPECT_NEAR(texts[1]->y1 - cy(), 2100 - 160, 1e-9);
    EXPECT_EQ(texts[1]->text, "800");
    EXPECT_EQ(texts[1]->color, kFigureCyan);
    EXPECT_EQ(texts[1]->fontSize, 8);

    // A box font that takes 7.5 when 8 is asked for: the label follows 7.5.
    struct Coarse : forms::TextMetrics {
        double GrantedSize(const std::string&, double size) const override { return size == 8 ? 7.5 : size; }
    };
    rt.SetMetrics(std::make_unique<Coarse>());
    Draw(Made_Up());
    const auto after = Ops(forms::DrawKind::Text);
    ASSERT_EQ(after.size(), 17u);
    EXPECT_EQ(after[1]->fontSize, 7.5);
    EXPECT_NEAR(after[1]->x1 - cx(), -1.5 * 7.5 * 10, 1e-9);
    EXPECT_NEAR(after[1]->y1 - cy(), 2100 - 150, 1e-9);
}

TEST_F(HoroFigure, OutlineAndHollowPoints) {
    Draw(Made_Up());
    const auto lines = Lines();
    // s = 3: yTop -1500, yBot 1500, xL/xR -+1200, xTL/xTR -+1500; ySide
    // 1500 - 2100, shoulders -1500 + 600 (left) and 1500 - 2400 (right).
    ExpectSegments(lines, 0,
                   {{-1200, 1500, 1200, 1500},
                    {1200, 1500, 1200, -600},
                    {1200, -600, 1500, -900},
                    {1500, -900, 1500, -1500},
                    {1500, -1500, -1500, -1500},
                    {-1500, -1500, -1500, -900},
                    {-1500, -900, -1200, -600},
                    {-1200, -600, -1200, 1500}});
    // Hollow: sides at -+(1500 - 450); apex 1500 - 600, corners 1500 - 900,
    // haunches -1500 + 450, roof -1500 + 300, chamfers 150 wide.
    ExpectSegments(lines, 8,
                   {{0, 900, -1050, 600},
                    {-1050, 600, -1050, -1050},
                    {-1050, -1050, -900, -1200},
                    {-900, -1200, 900, -1200},
                    {900, -1200, 1050, -1050},
                    {1050, -1050, 1050, 600},
                    {1050, 600, 0, 900}});
    // The chain runs from the current point.
    const auto ops = Ops(forms::DrawKind::Line);
    EXPECT_EQ(ops[1]->x1, ops[0]->x2);
    EXPECT_EQ(ops[9]->y1, ops[8]->y2);

    for (const int off : {11, 12}) {
        Geom g = Made_Up();
        g[off] = 0;
        Draw(g);
        const auto without = Lines();
        // outline, L15, L16, L22-L26, L71, L72, L78-L82, L93-L114; no hollow dimensions
        ASSERT_EQ(without.size(), 8u + 7u + 7u + 22u) << "Geom[" << off << "] = 0";
        EXPECT_NEAR(without[8].y1, 1600, 1e-9);                       // L15 follows the outline
    }
}

TEST_F(HoroFigure, BottomWidthDimension) {
    Geom g = Made_Up();
    g[6] = 50, g[8] = 100, g[9] = 200;
    Draw(g);
    const auto lines = Lines();
    // and the chain without a centre strand, the top and side dimensions, the hollow's
    ASSERT_EQ(lines.size(), 27u + 20u + 7u + 22u + 43u);
    ExpectSegments(lines, 15,
                   {{-1200, 1600, -1200, 2200},
                    {1200, 1600, 1200, 2200},
                    {-1200, 1800, 1200, 1800},
                    {-1200, 1800, -1120, 1830},
                    {-1200, 1800, -1120, 1770},
                    {1200, 1800, 1120, 1830},
                    {1200, 1800, 1120, 1770},
                    {-1200, 2100, 1200, 2100},
                    {-1200, 2100, -1120, 2130},
                    {-1200, 2100, -1120, 2070},
                    {1200, 2100, 1120, 2130},
                    {1200, 2100, 1120, 2070}});
    // The label comes before its extension lines.
    const auto& list = box().DisplayList();
    const auto label = std::find_if(list.begin(), list.end(), [](const auto& op) { return op.text == "800"; });
    ASSERT_NE(label, list.end());
    EXPECT_EQ(label[1].kind, forms::DrawKind::Line);
    EXPECT_NEAR(label[1].y1 - cy(), 1600, 1e-9);

    // Any of the band values not positive: no inner line, the rest stays.
    for (const int off : {6, 8, 9}) {
        Geom h = g;
        h[off] = 0;
        Draw(h);
        const auto fewer = Lines();
        ASSERT_EQ(fewer.size(), 22u + 7u + 22u + 43u) << off;  // no strand chain either
        EXPECT_NEAR(fewer[17].y1, 2100, 1e-9) << off;
    }
}

// H 400, bottom 1000 wide, bottom row 50 mm up, outer strands 50 mm in.
// 16-type, s = 5: xL = -2500, yBot = 1000, the row at 750, outer strands at
// -+2250. 28-type, s = 4.5: xL = -2250, yBot = 900, the row at 675, outer
// strands at -+2025.
Geom Strand_Girder() {
    Geom g{};
    g[7] = 400, g[0] = 1000, g[10] = 1000, g[6] = 50, g[20] = 50;
    return g;
}

TEST_F(HoroFigure, SixteenTypeStrandsOnTheFiftyMillimetreGrid) {
    struct Case {
        const char* what;
        int index;
        double value;
        std::vector<Dot> want;
    };
    const Case cases[] = {
        {"Geom[8] 100: three a side", 8, 100, {{-2250, 750}, {2250, 750}, {-2000, 750}, {2000, 750}, {-1750, 750}, {1750, 750}}},
        {"Geom[8] 125 (2.5 to 2): three a side", 8, 125,
         {{-2250, 750}, {2250, 750}, {-2000, 750}, {2000, 750}, {-1750, 750}, {1750, 750}}},
        {"Geom[8] 20 (0.4 to 0): one a side", 8, 20, {{-2250, 750}, {2250, 750}}},
        {"Geom[21] 100: two above each outer", 21, 100, {{-2250, 500}, {2250, 500}, {-2250, 250}, {2250, 250}}},
        {"Geom[21] -50: none", 21, -50, {}},
        {"Geom[22] 1: a pair in and up", 22, 1, {{-2000, 500}, {2000, 500}}},
        {"Geom[22] 1.0000001: none", 22, 1.0000001, {}},
    };
    for (const auto& c : cases) {
        Geom g = Strand_Girder();
        g[c.index] = c.value;
        Draw(g);
        const auto got = Circles();
        ASSERT_EQ(got.size(), c.want.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.want[i].x, 1e-9) << c.what << " C" << i;
            EXPECT_NEAR(got[i].y, c.want[i].y, 1e-9) << c.what << " C" << i;
        }
    }
    // 3.5 rounds to 4: five a side, the last 200 mm in, beyond the band.
    Geom g = Strand_Girder();
    g[8] = 175;
    Draw(g);
    ASSERT_EQ(Circles().size(), 10u);
    EXPECT_NEAR(Circles()[8].x, -2250 + 1000, 1e-9);
    // Filled white, radius 30.
    EXPECT_EQ(Describe(*Ops(forms::DrawKind::Circle)[0]).substr(0, 6), "circle");
    EXPECT_NE(Describe(*Ops(forms::DrawKind::Circle)[0]).find("r30 white solid white"), std::string::npos);
}

TEST_F(HoroFigure, TopPairAndTheCentreStrand) {
    Geom g = Strand_Girder();
    g[1] = 400, g[18] = 100;  // xS = -+1000, 100 mm below the top (-1000)
    g[28] = 1;
    Draw(g);
    auto got = Circles();
    ASSERT_EQ(got.size(), 2u);  // no second pair: the 16-type copy stops at Geom[22]
    EXPECT_NEAR(got[0].x, -1000, 1e-9);
    EXPECT_NEAR(got[0].y, -500, 1e-9);
    EXPECT_NEAR(got[1].x, 1000, 1e-9);

    g = Strand_Girder();
    g[8] = 400, g[9] = 50;  // 2 * (400 + 50 + 50) = 1000 exactly
    Draw(g);
    got = Circles();
    ASSERT_EQ(got.size(), 19u);
    EXPECT_NEAR(got[18].x, 0, 1e-9);
    g[10] = 1001;
    Draw(g);
    EXPECT_EQ(Circles().size(), 18u);
}

TEST_F(HoroFigure, TwentyEightTypeSpacingsAndBands) {
    struct Case {
        double g23;
        double p1, p2;
    } cases[] = {{0, 61.25, 122.5}, {1, 122.5, 245}, {2, 61.25, 245}, {3, 61.25, 122.5}};
    for (const auto& c : cases) {
        Geom g = Strand_Girder();
        g[23] = c.g23;
        g[8] = 2 * c.p1;  // three a side
        g[9] = 2 * c.p2;  // three in the middle band, left to right
        Draw(g, Horo_Type::TwentyEight);
        const auto got = Circles();
        ASSERT_EQ(got.size(), 9u) << c.g23;
        const double y = 900 - 225;
        EXPECT_NEAR(got[2].x, -2025 + 4.5 * c.p1, 1e-9) << c.g23;
        EXPECT_NEAR(got[3].x, 2025 - 4.5 * c.p1, 1e-9) << c.g23;
        EXPECT_NEAR(got[6].x, -2025 + 4.5 * g[8], 1e-9) << c.g23;
        EXPECT_NEAR(got[7].x, got[6].x + 4.5 * c.p2, 1e-9) << c.g23;
        EXPECT_NEAR(got[8].x, got[6].x + 9 * c.p2, 1e-9) << c.g23;
        for (const auto& d : got) EXPECT_NEAR(d.y, y, 1e-9);
    }
}

TEST_F(HoroFigure, TwentyEightTypeColumnUpperRowsAndSecondRows) {
    // Column of pitch 40 at 62 - 12 + 50 = 100 mm in, two above the row.
    Geom g = Strand_Girder();
    g[21] = 80, g[24] = 40, g[2] = 12;
    Draw(g, Horo_Type::TwentyEight);
    auto got = Circles();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_NEAR(got[0].x, -2250 + 450, 1e-9);
    EXPECT_NEAR(got[0].y, 675 - 180, 1e-9);
    EXPECT_NEAR(got[1].x, 2250 - 450, 1e-9);
    EXPECT_NEAR(got[2].y, 675 - 360, 1e-9);

    // Three a side per row, two rows, the second offset: k = 1, 2, 3 then 2, 4.
    g = Strand_Girder();
    g[22] = 3, g[25] = 1, g[26] = 2, g[24] = 40;
    Draw(g, Horo_Type::TwentyEight);
    got = Circles();
    ASSERT_EQ(got.size(), 10u);
    const double ks[] = {1, 2, 3, 2, 4};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(got[2 * i].x, -2025 + 4.5 * 61.25 * ks[i], 1e-9) << i;
        EXPECT_NEAR(got[2 * i + 1].x, 2025 - 4.5 * 61.25 * ks[i], 1e-9) << i;
        EXPECT_NEAR(got[2 * i].y, 675 - 180 * (i < 3 ? 1 : 2), 1e-9) << i;
    }
    // Every row offset: k = 2 and 4 in each.
    g[26] = 1;
    Draw(g, Horo_Type::TwentyEight);
    EXPECT_EQ(Circles().size(), 8u);

    // A second middle row: Geom[9] / p2 = 3, two a side one pitch up.
    g = Strand_Girder();
    g[8] = 100, g[9] = 367.5, g[27] = 1, g[24] = 40;
    g[6] = 0;  // only the second row is left besides the bottom bands
    Draw(g, Horo_Type::TwentyEight);
    got = Circles();
    ASSERT_GE(got.size(), 4u);
    const auto row = std::vector<Dot>(got.end() - 4, got.end());
    EXPECT_NEAR(row[0].x, -2250 + 4.5 * (100 + 122.5), 1e-9);
    EXPECT_NEAR(row[1].x, 2250 - 4.5 * (100 + 122.5), 1e-9);
    EXPECT_NEAR(row[2].x, -2250 + 4.5 * (100 + 245), 1e-9);
    EXPECT_NEAR(row[0].y, 675 - 180, 1e-9);

    // A second top pair 122.5 mm inside the first.
    g = Strand_Girder();
    g[1] = 400, g[18] = 100, g[28] = 1;
    Draw(g, Horo_Type::TwentyEight);
    got = Circles();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_NEAR(got[2].x, -900 + 4.5 * 122.5, 1e-9);
    EXPECT_NEAR(got[3].x, 900 - 4.5 * 122.5, 1e-9);
}

// One bad entry must not end the program: the strand group it breaks is
// left out and the rest of the figure is drawn.
TEST_F(HoroFigure, ACountThatCannotBeHeldLeavesItsStrandGroupOut) {
    struct Case {
        const char* what;
        Horo_Type type;
        int index;
        double value;
    } cases[] = {
        {"column pitch 0", Horo_Type::TwentyEight, 21, 100},
        {"bottom band of 40000 strands", Horo_Type::Sixteen, 8, 40000 * 50.0},
        {"column of 40000 strands", Horo_Type::Sixteen, 21, 40000 * 50.0},
        {"28-type band of 40000 strands", Horo_Type::TwentyEight, 8, 40000 * 61.25},
        {"40000 upper rows", Horo_Type::TwentyEight, 25, 40000},
    };
    for (const auto& c : cases) {
        Geom g = Made_Up();
        g[1] = 400, g[18] = 100;
        if (c.index == 25) g[22] = 2;
        g[c.index] = c.value;
        Draw(g, c.type);
        EXPECT_EQ(Circles().size(), 2u) << c.what;  // the top pair only
        EXPECT_EQ(Lines().size(), 22u + 7u + 22u + 43u) << c.what;
        EXPECT_EQ(Ops(forms::DrawKind::Text).size(), 2u + 1u + 4u + 10u) << c.what;
    }
}


// Every group drawn: the bottom chain with its centre strand (2 * (367.5 +
// 62.25 + 245.25) = 1350 exactly), the top chain, the strand heights in four
// segments, the hollow. H 750, so s = 4 on the 16-type figure.
Geom Dimensioned() {
    Geom g{};
    g[0] = 990, g[1] = 700, g[2] = 145;
    g[3] = 200, g[4] = 50, g[5] = 500, g[7] = 750;
    g[6] = 62.25, g[8] = 367.5, g[9] = 245.25, g[10] = 1350;
    g[11] = 150, g[12] = 30, g[13] = 255, g[14] = 300, g[15] = 35, g[16] = 90, g[17] = 480;
    g[18] = 45, g[19] = 255, g[20] = 50, g[21] = 100;
    return g;
}

// Lines and texts by group, as the element tables list them: outline 8,
// hollow 7, bottom width 12 (5 of them the inner line) and T1; bottom chain
// with a centre strand 25 and 6 labels, without 20 and 5; top width 12 and
// 4 labels (5 lines and 3 labels the inner chain); top strand marks 10;
// side heights 22 and 4 labels; strand heights 22 and 4 labels, or 17 and 3
// when the segments add up; hollow dimensions 43 and 10 labels.
TEST_F(HoroFigure, EachGuardSuppressesItsGroupAndNothingElse) {
    struct Case {
        const char* what;
        std::function<void(Geom&)> change;
        std::size_t lines, texts;
    };
    const std::size_t all = 27 + 25 + 12 + 10 + 22 + 22 + 43;  // 161
    const std::size_t labels = 2 + 6 + 4 + 4 + 4 + 10;        // 30 with the title
    const Case cases[] = {
        {"every group", [](Geom&) {}, all, labels},
        {"no centre strand: the chain without it", [](Geom& g) { g[10] = 1350.5; }, all - 5, labels - 1},
        {"centre strand, middle gap 0: chain without the inner line",
         [](Geom& g) { g[9] = 0, g[10] = 2 * (367.5 + 62.25); }, all - 5, labels},
        {"centre strand, edge distance negative: drawn all the same",
         [](Geom& g) { g[6] = -10, g[10] = 2 * (367.5 - 10 + 245.25); }, all - 5, labels},
        {"no centre strand, middle gap 0: no chain, no inner line",
         [](Geom& g) { g[9] = 0, g[10] = 1350; }, all - 5 - 25, labels - 6},
        {"no centre strand, band 0", [](Geom& g) { g[8] = 0; }, all - 5 - 25, labels - 6},
        {"top strands 0 apart: no inner top chain, no marks", [](Geom& g) { g[1] = 0; }, all - 5 - 10, labels - 3},
        {"top edge distance 0", [](Geom& g) { g[2] = 0; }, all - 5 - 10, labels - 3},
        {"strand heights add up: three segments", [](Geom& g) { g[7] = 350; }, all - 5, labels - 1},
        {"no top strand level", [](Geom& g) { g[18] = 0; }, all - 22, labels - 4},
        {"no middle segment", [](Geom& g) { g[19] = -1; }, all - 22, labels - 4},
        {"no bottom strand level", [](Geom& g) { g[20] = 0; }, all - 22, labels - 4},
        {"no hollow floor rise: no hollow, no hollow dimensions", [](Geom& g) { g[12] = 0; }, all - 7 - 43, labels - 10},
        {"no bottom slab", [](Geom& g) { g[11] = -5; }, all - 7 - 43, labels - 10},
    };
    for (const auto& c : cases) {
        for (const auto type : {Horo_Type::Sixteen, Horo_Type::TwentyEight}) {
            Geom g = Dimensioned();
            c.change(g);
            Draw(g, type);
            EXPECT_EQ(Lines().size(), c.lines) << c.what;
            EXPECT_EQ(Ops(forms::DrawKind::Text).size(), c.texts) << c.what;
        }
    }
}

// Part of the chain's worked examples: 100, 300, 200 on a bottom 1000 wide
// (2 * 600 is not 1000: no centre strand), and 100, 300, 100 (with one).
TEST_F(HoroFigure, BottomStrandChainWithAndWithoutTheCentreStrand) {
    Geom g = Made_Up();  // s = 3, xL -1200, yBot 1500: the chain's line at 1800
    g[10] = 1000, g[6] = 100, g[8] = 300, g[9] = 200;
    Draw(g);
    auto lines = Lines();
    // After the outline, hollow and bottom width (27 lines): marks at xL +
    // 100s, xL + 400s, xR - 100s, xR - 400s, five lines each.
    const double marks[] = {-1500 + 300, -1500 + 1200, 1500 - 300, 1500 - 1200};
    for (int m = 0; m < 4; ++m)
        ExpectSegments(lines, 27 + 5 * m,
                       {{marks[m], 1600, marks[m], 1900},
                        {marks[m], 1800, marks[m] + 80, 1830},
                        {marks[m], 1800, marks[m] + 80, 1770},
                        {marks[m], 1800, marks[m] - 80, 1830},
                        {marks[m], 1800, marks[m] - 80, 1770}});
    // The texts after T1: 100 on xL + 50s, 100, 300 on xL + 250s, 300, 200
    // on cx; three characters at size 8 stand 120 left of their middle.
    auto texts = Ops(forms::DrawKind::Text);
    ASSERT_GE(texts.size(), 7u);
    const struct {
        const char* text;
        double middle;
    } want[] = {{"100", -1350}, {"100", 1350}, {"300", -750}, {"300", 750}, {"200", 0}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(texts[2 + i]->text, want[i].text) << "T" << 2 + i;
        EXPECT_NEAR(texts[2 + i]->x1 - cx(), want[i].middle - 120, 1e-9) << "T" << 2 + i;
        EXPECT_NEAR(texts[2 + i]->y1 - cy(), 1800 - 160, 1e-9) << "T" << 2 + i;
    }
    // The middle gap's label comes before the mark at xR - 400s.
    const auto& list = box().DisplayList();
    const auto t6 = std::find_if(list.begin(), list.end(), [](const auto& op) { return op.text == "200"; });
    ASSERT_NE(t6, list.end());
    EXPECT_NEAR(t6[1].x1 - cx(), 300, 1e-9);

    // 2 * (300 + 100 + 100) = 1000: the centre mark, 100 on cx -+ 50s.
    g[9] = 100;
    Draw(g);
    lines = Lines();
    const double centred[] = {-1200, -300, 0, 1200, 300};
    for (int m = 0; m < 5; ++m) EXPECT_NEAR(lines[27 + 5 * m].x1, centred[m], 1e-9) << m;
    texts = Ops(forms::DrawKind::Text);
    ASSERT_GE(texts.size(), 8u);
    EXPECT_EQ(texts[6]->text, "100");
    EXPECT_NEAR(texts[6]->x1 - cx(), -150 - 120, 1e-9);
    EXPECT_NEAR(texts[7]->x1 - cx(), 150 - 120, 1e-9);
}

// 62.25, 367.5, 245.25 on 1350: the doubled sum is 1350 exactly. The edge
// distances print whole, the band and the gap as they are.
TEST_F(HoroFigure, ChainLabelsWholeOrPlain) {
    Geom g = Made_Up();
    g[6] = 62.25, g[8] = 367.5, g[9] = 245.25, g[10] = 1350;
    Draw(g);
    std::vector<std::string> got;
    for (const auto* t : Ops(forms::DrawKind::Text)) got.push_back(t->text);
    ASSERT_GE(got.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(got.begin() + 1, got.begin() + 8),
              (std::vector<std::string>{"1350", "62", "62", "367.5", "367.5", "245.25", "245.25"}));
    // s = 3: "367.5" (5 characters) on xL + 3 * (62.25 + 183.75), 200 to its left.
    const auto texts = Ops(forms::DrawKind::Text);
    EXPECT_NEAR(texts[4]->x1 - cx(), -2025 + 3 * 246 - 200, 1e-9);

    // Without the centre strand, a band of 183.75 and the gap print plain too.
    g[8] = 183.75, g[10] = 1000;
    Draw(g);
    got.clear();
    for (const auto* t : Ops(forms::DrawKind::Text)) got.push_back(t->text);
    EXPECT_EQ(std::vector<std::string>(got.begin() + 2, got.begin() + 7),
              (std::vector<std::string>{"62", "62", "183.75", "183.75", "245.25"}));
}

// Top width 990 split 145, 700, 145 (s = 3): the inner line 300 above the
// top edge, the outer 600.
TEST_F(HoroFigure, TopWidthAndTopStrandMarks) {
    Geom g = Made_Up();
    g[0] = 990, g[1] = 700, g[2] = 145;
    Draw(g);
    const auto lines = Lines();
    // Outline 8, hollow 7, bottom width 7 (no band values): the group at 22.
    ExpectSegments(lines, 22,
                   {{-1485, -1600, -1485, -2200},
                    {1485, -1600, 1485, -2200},
                    {-1485, -1800, 1485, -1800},
                    {-1485, -1800, -1405, -1770},
                    {-1485, -1800, -1405, -1830},
                    {1485, -1800, 1405, -1770},
                    {1485, -1800, 1405, -1830},
                    {-1485, -2100, 1485, -2100},
                    {-1485, -2100, -1405, -2070},
                    {-1485, -2100, -1405, -2130},
                    {1485, -2100, 1405, -2070},
                    {1485, -2100, 1405, -2130},
                    // marks at the top strands, -+1050
                    {-1050, -1600, -1050, -1900},
                    {-1050, -1800, -970, -1770},
                    {-1050, -1800, -970, -1830},
                    {-1050, -1800, -1130, -1770},
                    {-1050, -1800, -1130, -1830},
                    {1050, -1600, 1050, -1900}});
    const auto texts = Ops(forms::DrawKind::Text);
    ASSERT_GE(texts.size(), 6u);
    // 990 on the outer line, then 700 on cx and 145 centred 72.5 mm inside each corner.
    const struct {
        const char* text;
        double middle, line;
    } want[] = {{"990", 0, -2100}, {"700", 0, -1800}, {"145", -1485 + 217.5, -1800}, {"145", 1485 - 217.5, -1800}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[2 + i]->text, want[i].text);
        EXPECT_NEAR(texts[2 + i]->x1 - cx(), want[i].middle - 120, 1e-9) << i;
        EXPECT_NEAR(texts[2 + i]->y1 - cy(), want[i].line - 160, 1e-9) << i;
    }
}

// H 750, B 1000, top 900, sides 200 / 50 / 500 high: s = 4 (16-type), xL =
// cx - 2000, yTop = cy - 1500, shoulder cy - 700, side cy - 500.
TEST_F(HoroFigure, SideHeightsOfBothCatalogues) {
    Geom g{};
    g[7] = 750, g[10] = 1000, g[0] = 900, g[3] = 200, g[4] = 50, g[5] = 500;
    Draw(g);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 8u + 7u + 7u + 22u);
    const std::size_t at = 8 + 7 + 7;  // L93
    ExpectSegments(lines, at,
                   {{-2100, 1500, -2700, 1500},
                    {-1900, -1500, -2700, -1500},
                    {-2300, -1500, -2300, 1500},
                    {-2300, -1500, -2270, -1420},
                    {-2300, -1500, -2330, -1420},
                    {-2300, 1500, -2270, 1420},
                    {-2300, 1500, -2330, 1420},
                    {-2600, -1500, -2600, 1500}});
    ExpectSegments(lines, at + 12,
                   {{-2100, -500, -2400, -500},
                    {-2300, -500, -2270, -420},
                    {-2300, -500, -2330, -420},
                    {-2300, -500, -2270, -580},
                    {-2300, -500, -2330, -580},
                    {-1900, -700, -2400, -700}});
    auto texts = Ops(forms::DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u + 1u + 4u);  // title, T1, T13, T17-T20
    const struct {
        const char* text;
        double x, y;
    } want[] = {{"750", -2860, -80}, {"200", -2280, -1180}, {"50", -2280, -680}, {"500", -2280, 420}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[3 + i]->text, want[i].text);
        EXPECT_NEAR(texts[3 + i]->x1 - cx(), want[i].x, 1e-9) << want[i].text;
        EXPECT_NEAR(texts[3 + i]->y1 - cy(), want[i].y, 1e-9) << want[i].text;
    }
    // 28-type, s = 4.5: xL = cx - 2250, the outer line at cx - 2850.
    Draw(g, Horo_Type::TwentyEight);
    lines = Lines();
    EXPECT_NEAR(lines[at + 7].x1, -2850, 1e-9);
    texts = Ops(forms::DrawKind::Text);
    EXPECT_NEAR(texts[3]->x1 - cx(), -3110, 1e-9);
    EXPECT_NEAR(texts[3]->y1 - cy(), -80, 1e-9);
}

// s = 4.5, H 500: 100 + 300 + 100 adds up (17 lines, 3 labels); 100 + 250
// + 100 does not (22 lines, the fourth segment's label "0" too).
TEST_F(HoroFigure, StrandHeightsInThreeOrFourSegments) {
    Geom g{};
    g[7] = 500, g[10] = 1000, g[0] = 800, g[18] = 100, g[19] = 300, g[20] = 100;
    Draw(g, Horo_Type::TwentyEight);
    // yTop -1125, yBot 1125, xR 2250, xTR 1800: the line at xR + 600.
    auto lines = Lines();
    const std::size_t at = 8 + 7 + 7 + 22;  // L115
    ASSERT_EQ(lines.size(), at + 17);
    ExpectSegments(lines, at,
                   {{2350, 1125, 2950, 1125},
                    {1900, -1125, 2950, -1125},
                    {2850, -1125, 2850, 1125},
                    {2850, -1125, 2880, -1045},
                    {2850, -1125, 2820, -1045},
                    {2850, 1125, 2880, 1045},
                    {2850, 1125, 2820, 1045},
                    {1900, -675, 2950, -675},
                    {2850, -675, 2880, -595},
                    {2850, -675, 2820, -595},
                    {2850, -675, 2880, -755},
                    {2850, -675, 2820, -755},
                    {2350, 675, 2950, 675}});
    auto texts = Ops(forms::DrawKind::Text);
    ASSERT_EQ(texts.size(), 3u + 4u + 3u);
    const struct {
        const char* text;
        double y;
    } want[] = {{"100", -1125 + 225 - 80}, {"300", -1125 + 1125 - 80}, {"100", 1125 - 225 - 80}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[7 + i]->text, want[i].text);
        EXPECT_NEAR(texts[7 + i]->x1 - cx(), 2880, 1e-9);
        EXPECT_NEAR(texts[7 + i]->y1 - cy(), want[i].y, 1e-9);
    }

    g[19] = 250;
    Draw(g, Horo_Type::TwentyEight);
    lines = Lines();
    ASSERT_EQ(lines.size(), at + 22);
    // The split level 350 mm below the top: -1125 + 1575, from xTR + 100.
    ExpectSegments(lines, at + 17, {{1900, 450, 2950, 450}, {2850, 450, 2880, 530}});
    texts = Ops(forms::DrawKind::Text);
    ASSERT_EQ(texts.size(), 3u + 4u + 4u);
    EXPECT_EQ(texts.back()->text, "0");
    EXPECT_NEAR(texts.back()->y1 - cy(), 675 - 80, 1e-9);  // centred on the bottom strand level
}

// Made_Up (s = 3) with the hollow 700 wide and its straight sides 450 high:
// yApex 900, yCorner 600, yHaunch -1050, yRoof -1200; xWL -1050; the side's
// straight lower part ends at -600.
TEST_F(HoroFigure, DimensionsOfTheHollow) {
    Geom g = Made_Up();
    g[14] = 450, g[17] = 700;
    Draw(g);
    const auto lines = Lines();
    const std::size_t at = 8 + 7 + 7 + 7 + 22;  // L147
    ASSERT_EQ(lines.size(), at + 43);
    ExpectSegments(lines, at,
                   {{-1750, 500, 1750, 500},
                    {-1200, 500, -1280, 530},
                    {-1200, 500, -1280, 470},
                    {1200, 500, 1280, 530},
                    {1200, 500, 1280, 470},
                    {-1200, -700, -1200, 400},
                    {1200, -700, 1200, 400},
                    {-1500, 500, -1420, 530},
                    {-1500, 500, -1420, 470},
                    {1500, 500, 1420, 530},
                    {1500, 500, 1420, 470},
                    {-1050, 500, -970, 530},
                    {-1050, 500, -970, 470},
                    {-1050, 500, -1130, 530},
                    {-1050, 500, -1130, 470}});
    ExpectSegments(lines, at + 19,
                   {{-400, -1500, -400, 1500},
                    {-100, 900, -500, 900},
                    {-950, 600, -300, 600},
                    {-950, -1050, -300, -1050},
                    {-400, -1500, -370, -1420},
                    {-400, -1500, -430, -1420},
                    {-400, 1500, -370, 1420},
                    {-400, 1500, -430, 1420},
                    {-400, -1200, -370, -1120}});
    ExpectSegments(lines, at + 42, {{-400, -1050, -430, -1130}});
    const auto texts = Ops(forms::DrawKind::Text);
    ASSERT_EQ(texts.size(), 3u + 4u + 10u);
    const struct {
        const char* text;
        double x, y;
    } want[] = {
        // Labels 160 high and 80 wide a figure stand on the line y = 500
        // (top 340); on the screen they take up to 1.35 times that width and
        // 1.05 times that height (168), and keep 15 apart. The side height
        // "700" beside the outline takes x -1480 to -1156, y 370 to 538.
        // The left "150" (x -1395 to -1071) meets it on the line and under
        // it (top 520): it stands a line higher, top 500 - 168 - 160 = 172.
        // The left "100" (x -1170 to -846) meets the "700" on the line and
        // under it, and the "150" a line higher: it hangs two lines under,
        // top 500 + 20 + 168 = 688. The right "100" (930 to 1254) would run
        // into the right "150" (1155 on): it hangs under the line, top 520.
        {"700", -120, 340},          {"150", -1275 - 120, 172},  {"150", 1275 - 120, 340},
        {"100", -1050 - 120, 688},   {"100", 1050 - 120, 520},   {"200", -660, 1200 - 80},
        {"100", -660, 750 - 80},     {"450", -660, -375 - 80},   {"50", -580, -1125 - 80},
        {"100", -660, -1350 - 80},
    };
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(texts[7 + i]->text, want[i].text) << "T" << 27 + i;
        EXPECT_NEAR(texts[7 + i]->x1 - cx(), want[i].x, 1e-9) << "T" << 27 + i;
        EXPECT_NEAR(texts[7 + i]->y1 - cy(), want[i].y, 1e-9) << "T" << 27 + i;
    }
}


// The installed 16-type or 28-type catalogue.
bool Installed(bool twentyEight, Horo_Catalog& catalog) {
    catalog.Horo_Count = twentyEight ? 28 : 16;
    const auto file = std::filesystem::path(VEK_PROGRAM_DIR) / (twentyEight ? "HoroData.hro2" : "HoroData.hro");
    return static_cast<bool>(twentyEight ? Read_HoroData(file, catalog) : Read_HoroData16(file, catalog));
}

// Every girder of both installed catalogues, counted against the element
// tables: which groups each entry's values let through, and how many lines
// and labels each group has.
TEST_F(HoroFigure, EveryInstalledGirderIsDrawnWithTheGroupsItsValuesAllow) {
    for (const bool twentyEight : {false, true}) {
        Horo_Catalog catalog;
        ASSERT_TRUE(Installed(twentyEight, catalog));
        ASSERT_FALSE(catalog.entries.empty());
        for (const auto& entry : catalog.entries) {
            const auto& g = entry.geometry;
            const bool hollow = g[11] > 0 && g[12] > 0;
            const bool band = g[6] > 0 && g[8] > 0 && g[9] > 0;
            const bool centred = 2 * ((g[8] + g[6]) + g[9]) == g[10];
            const bool top = g[1] > 0 && g[2] > 0;
            const bool heights = g[18] > 0 && g[19] > 0 && g[20] > 0;
            const bool three = (g[18] + g[19]) + g[20] == g[7];
            const std::size_t lines = 8 + (hollow ? 7 : 0) + 7 + (band ? 5 : 0) + (centred ? 25 : band ? 20 : 0) + 7 +
                                      (top ? 5 + 10 : 0) + 22 + (heights ? (three ? 17 : 22) : 0) + (hollow ? 43 : 0);
            const std::size_t texts = 2 + (centred ? 6 : band ? 5 : 0) + 1 + (top ? 3 : 0) + 4 +
                                      (heights ? (three ? 3 : 4) : 0) + (hollow ? 10 : 0);
            Draw(g, twentyEight ? Horo_Type::TwentyEight : Horo_Type::Sixteen);
            EXPECT_EQ(Lines().size(), lines) << entry.name;
            EXPECT_EQ(Ops(forms::DrawKind::Text).size(), texts) << entry.name;
        }
    }
}

// Every girder of both catalogues stands whole inside its 5000 x 4000 box:
// each line, circle and label box (from the box's own text metrics), the
// labels below the title too.
TEST_F(HoroFigure, EveryInstalledGirderFitsItsBox) {
    for (const bool twentyEight : {false, true}) {
        Horo_Catalog catalog;
        ASSERT_TRUE(Installed(twentyEight, catalog));
        for (const auto& entry : catalog.entries) {
            box().Cls();
            Draw_Horo_Figure(box(), twentyEight ? Horo_Type::TwentyEight : Horo_Type::Sixteen, entry.geometry);
            const auto& ops = box().DisplayList();
            for (std::size_t i = 1; i < ops.size(); ++i) {
                const auto& op = ops[i];
                double x1 = op.x1, x2 = op.x2, y1 = op.y1, y2 = op.y2;
                if (op.kind == forms::DrawKind::Text) {
                    box().SetFontSize(op.fontSize);
                    x2 = x1 + box().TextWidth(op.text);
                    y2 = y1 + box().TextHeight(op.text);
                } else if (op.kind == forms::DrawKind::Circle) {
                    x1 = op.x1 - op.radius, x2 = op.x1 + op.radius, y1 = op.y1 - op.radius, y2 = op.y1 + op.radius;
                }
                EXPECT_GE(std::min(x1, x2), 0) << entry.name << " op " << i << " " << op.text;
                EXPECT_LE(std::max(x1, x2), box().ScaleWidth()) << entry.name << " op " << i << " " << op.text;
                EXPECT_GE(std::min(y1, y2), 0) << entry.name << " op " << i << " " << op.text;
                EXPECT_LE(std::max(y1, y2), box().ScaleHeight()) << entry.name << " op " << i << " " << op.text;
            }
        }
    }
}

// The whole display list of each installed catalogue's first girder. Both
// files were checked by hand against the entries (s 5 and 4.5, cx 2467.5,
// cy 1972.5; every outline, hollow and strand point and the label). The
// dimension chains that follow T1 were checked against the same entries by
// a separate calculation from the element tables (both girders take the
// chain without a centre strand, 2 * (G8 + G6 + G9) being 1040 and 1190 on
// a bottom of 700, and the strand heights in three segments, 45 + 255 + 50
// = 350 in both), and by hand on a few
// points: the height label "350" of the 16-type at xL - 600 - 20 - 240 =
// -142.5, cy - 80; its hollow chain 400 left of cx at 2067.5. Labels that
// would run into each other on the screen (1.35 times their nominal width,
// 1.05 times their height, 15 apart) stand clear, checked by hand: in the
// 28-type the two "61.25" of the bottom chain (x from 1027.19) meet the "44"
// beside them (910.94 to 1126.94, both on the line at 3060) and hang under
// it, top 3060 + 20 = 3080; in both the left "40" of the hollow chain (x
// 737.5, 902.5) meets the side height "210" (x 437.5 to 761.5, 612.5 to
// 936.5, down to 1710.5, 1745.5) and hangs under its line, top 1847.5 + 20
// = 1867.5 and 1850 + 20 = 1870. Set
// VEK_REGENERATE_GOLDEN=1 to rewrite them, and check the change by hand.
TEST_F(HoroFigure, GoldenListOfEachCataloguesFirstGirder) {
    for (const bool twentyEight : {false, true}) {
        Horo_Catalog catalog;
        ASSERT_TRUE(Installed(twentyEight, catalog));
        Draw(catalog.entries[0].geometry, twentyEight ? Horo_Type::TwentyEight : Horo_Type::Sixteen);
        std::string got;
        for (const auto& line : Describe(box().DisplayList())) got += line + "\n";

        const auto golden = std::filesystem::path(VIEWS_GOLDEN_DIR) / (twentyEight ? "horo_28.txt" : "horo_16.txt");
        if (const char* again = std::getenv("VEK_REGENERATE_GOLDEN"); again && std::string(again) == "1") {
            std::ofstream(golden, std::ios::binary) << got;
            continue;
        }
        std::ifstream in(golden, std::ios::binary);
        ASSERT_TRUE(in) << golden;
        const std::string want((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(got, want) << golden;
    }
}

}  // namespace
}  // namespace harlune::views::testing
