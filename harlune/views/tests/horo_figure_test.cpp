// The hollow-girder section figure on the display list of a box of
// Pic_bm2(3)'s size. Positions are worked by hand as offsets from the box's
// centre (cx, cy); the figure's lines, circles and texts are numbered as
// they are drawn (L0.., C0.., T0..).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "figure_box.hpp"
#include "forms/testing.hpp"
#include "harlune/catalogs.hpp"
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

    void Draw(const Geom& g, Horo_Type type = Horo_Type::Sixteen) {
        box().Cls();
        Draw_Horo_Figure(box(), type, g);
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
    ASSERT_EQ(texts.size(), 2u);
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
    ASSERT_EQ(after.size(), 2u);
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
        ASSERT_EQ(without.size(), 8u + 7u) << "Geom[" << off << "] = 0";  // outline, L15, L16, L22-L26
        EXPECT_NEAR(without[8].y1, 1600, 1e-9);                       // L15 follows the outline
    }
}

TEST_F(HoroFigure, BottomWidthDimension) {
    Geom g = Made_Up();
    g[6] = 50, g[8] = 100, g[9] = 200;
    Draw(g);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 27u);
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
        ASSERT_EQ(fewer.size(), 22u) << off;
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
        EXPECT_EQ(Lines().size(), 22u) << c.what;
        EXPECT_EQ(Ops(forms::DrawKind::Text).size(), 2u) << c.what;
    }
}


// The whole display list of each installed catalogue's first girder. Both
// files were checked by hand against the entries (s 5 and 4.5, cx 2467.5,
// cy 1972.5; every outline, hollow and strand point and the label). Set
// VEK_REGENERATE_GOLDEN=1 to rewrite them, and check the change by hand.
TEST_F(HoroFigure, GoldenListOfEachCataloguesFirstGirder) {
    for (const bool twentyEight : {false, true}) {
        Horo_Catalog catalog;
        catalog.Horo_Count = twentyEight ? 28 : 16;
        const std::filesystem::path file =
            std::filesystem::path(VEK_PROGRAM_DIR) / (twentyEight ? "HoroData.hro2" : "HoroData.hro");
        ASSERT_TRUE(static_cast<bool>(twentyEight ? Read_HoroData(file, catalog) : Read_HoroData16(file, catalog)));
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
