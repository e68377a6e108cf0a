// The report's figures: the drawing layer against hand-worked values, the
// figures of small hand-made models, and the figures of both example piers
// through the chain, each read back with the report viewer's figure parser.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <numbers>

#include "common/text_file.hpp"
#include "fixture.hpp"
#include "reportfile/parse_figure.hpp"
#include "report/chapters.hpp"
#include "report/file_formats.hpp"
#include "report/figures.hpp"
#include "report/job.hpp"
#include "common/refusal.hpp"

#include "../src/figures/polyline_thinning.hpp"

namespace report::test {
namespace {

using reportfile::FigureArc;
using reportfile::FigureLine;
using reportfile::FigureText;

reportfile::Figure ReadFigure(const fs::path& path) {
    std::vector<std::string> lines;
    EXPECT_TRUE(common::ReadTextLines(path, lines)) << path;
    reportfile::Figure figure = reportfile::ParseFigure(path.filename().string(), lines);
    for (const reportfile::Diagnostic& d : figure.problems) ADD_FAILURE() << reportfile::Describe(d);
    return figure;
}

template <typename R>
std::vector<R> RecordsOf(const reportfile::Figure& figure) {
    std::vector<R> out;
    for (const auto& r : figure.records)
        if (const R* x = std::get_if<R>(&r)) out.push_back(*x);
    return out;
}

const FigureText* FindText(const std::vector<FigureText>& texts, const std::string& text) {
    for (const FigureText& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

bool HasLine(const std::vector<FigureLine>& lines, int x1, int y1, int x2, int y2, int slack = 0) {
    return std::any_of(lines.begin(), lines.end(), [&](const FigureLine& l) {
        return std::abs(l.x1 - x1) <= slack && std::abs(l.y1 - y1) <= slack && std::abs(l.x2 - x2) <= slack &&
               std::abs(l.y2 - y2) <= slack;
    });
}

// Every text of the figure, upright or turned to read upwards, at least
// `gap` from every line (a line meeting its ink grown by less than `gap`).
void ExpectTextsClearOfLines(const reportfile::Figure& figure, const std::string& name, double gap) {
    const auto lines = RecordsOf<FigureLine>(figure);
    for (const FigureText& t : RecordsOf<FigureText>(figure)) {
        const double length = reportfile::InkedColumns(t.text) * t.cw / 2.0;
        double x0 = t.x, x1 = t.x + length, y0 = t.y - t.ch, y1 = t.y;
        if (t.angle == 90) x0 = t.x - t.ch, x1 = t.x, y0 = t.y - length;
        x0 -= gap, x1 += gap, y0 -= gap, y1 += gap;
        for (const FigureLine& l : lines) {
            // The segment clipped to the grown ink (Liang-Barsky).
            double from = 0.0, to = 1.0;
            const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
            const double p[4] = {-dx, dx, -dy, dy}, q[4] = {l.x1 - x0, x1 - l.x1, l.y1 - y0, y1 - l.y1};
            bool outside = false;
            for (int k = 0; k < 4 && !outside; ++k) {
                if (p[k] == 0.0) {
                    outside = q[k] <= 0.0;
                } else if (p[k] < 0.0) {
                    from = std::max(from, q[k] / p[k]);
                } else {
                    to = std::min(to, q[k] / p[k]);
                }
            }
            EXPECT_TRUE(outside || from >= to) << name << ": \"" << t.text << "\" at " << t.x << " " << t.y << " by L "
                                               << l.x1 << " " << l.y1 << " " << l.x2 << " " << l.y2;
        }
    }
}

// Every point of every record inside the standard frame.
void ExpectInsideFrame(const reportfile::Figure& figure, const std::string& name) {
    auto inside = [](int x, int y) { return x >= 100 && x <= 4000 && y >= 300 && y <= 6200; };
    for (const FigureLine& l : RecordsOf<FigureLine>(figure))
        EXPECT_TRUE(inside(l.x1, l.y1) && inside(l.x2, l.y2))
            << name << ": L " << l.x1 << " " << l.y1 << " " << l.x2 << " " << l.y2;
    for (const FigureText& t : RecordsOf<FigureText>(figure))
        EXPECT_TRUE(inside(t.x, t.y)) << name << ": K " << t.x << " " << t.y << " " << t.text;
}

TEST(FigureLayer, DrawingUnitsTruncateTowardZero) {
    EXPECT_EQ(Units(-3.7), -3);
    EXPECT_EQ(Units(3.7), 3);
    EXPECT_EQ(Units(-0.2), 0);
    // Far beyond any page, the value is held there instead of overflowing.
    EXPECT_GT(Units(1e300), 100000);
    EXPECT_LT(Units(-1e300), -100000);
}

TEST(FigureLayer, StandardFrameRecordsExactly) {
    const fs::path dir = TempFolder("figure_frame");
    FigureFile file(dir, "ZM_X.PZK", "zm_x.pzk    検討条件図", "46  64");
    file.StandardFrame("《 解 析 モ デ ル 図 》");
    file.Close();
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(dir / "ZM_X.PZK", lines));
    const std::vector<std::string> expected{"zm_x.pzk    検討条件図",     "46  64",
                                            "L  100  300 4000  300 0 3", "L 4000  300 4000 6200 0 3",
                                            "L 4000 6200  100 6200 0 3", "L  100 6200  100  300 0 3",
                                            "L  100  500 4000  500 0 3", "K  300  460  120  120    0 2",
                                            "《 解 析 モ デ ル 図 》"};
    EXPECT_EQ(lines, expected);
    EXPECT_NE(ReadBytes(dir / "ZM_X.PZK").find("\r\n"), std::string::npos);
}

// A label takes the first of its spots that nothing spoils; where every
// spot is spoilt, the one a reader misreads least: a line through the text
// before a line through its minus sign, and either before another text.
TEST(FigureLayer, LabelsTakeTheFirstSpotThatReadsClearly) {
    const fs::path dir = TempFolder("figure_labels");
    // "-1.5" at 70: 4 columns of 35, x .. x + 140, y - 70 .. y; its minus x .. x + 35.
    const std::vector<LabelSpot> spots = {{1000, 1000}, {1000, 2000}, {1000, 3000}};
    struct Case {
        const char* name;
        std::vector<std::array<int, 4>> lines;
        bool textAt2000;  // a text already where the second spot puts the label
        int y;            // where the label lands
    } cases[] = {
        {"the first spot when it is free", {}, false, 1000},
        {"a line through it moves it on", {{1100, 900, 1100, 1100}}, false, 2000},
        {"its room of 8 counts", {{1147, 900, 1147, 1100}}, false, 2000},
        {"a line at its room's edge does not", {{1148, 900, 1148, 1100}}, false, 1000},
        {"a line through the digits rather than through the minus",
         {{1017, 900, 1017, 1100}, {1100, 1900, 1100, 2100}, {1017, 2900, 1017, 3100}}, false, 2000},
        {"a line through the minus rather than over another text",
         {{1017, 900, 1017, 1100}, {1017, 2900, 1017, 3100}}, true, 1000},
    };
    for (const Case& c : cases) {
        FigureFile file(dir, "T.PZK", "t", "46  64");
        for (const auto& l : c.lines) file.Line(l[0], l[1], l[2], l[3], 0, 2);
        if (c.textAt2000) file.Text(1000, 2000, 70, 70, 0, "12");
        file.Label(spots, 70, 70, 0, {"-1.5"});
        file.Close();
        const auto texts = RecordsOf<FigureText>(ReadFigure(dir / "T.PZK"));
        const FigureText* t = FindText(texts, "-1.5");
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(t->x, 1000) << c.name;
        EXPECT_EQ(t->y, c.y) << c.name;
    }
}

// A line spoils a spot wherever it lies, on the page or far off it, in
// whatever order the figure draws its lines, and however long it is.
TEST(FigureLayer, ALineSpoilsASpotWhereverAndWheneverItIsDrawn) {
    const fs::path dir = TempFolder("figure_label_far");
    const std::vector<std::vector<int>> orders = {
        {100, 20000, -30000, 900000, 5000}, {5000, 900000, -30000, 20000, 100}, {900000, 100, 5000, -30000, 20000}};
    for (const auto& order : orders) {
        FigureFile file(dir, "T.PZK", "t", "46  64");
        // Through the first spot of a label at x: "-1.5" spans x .. x + 140, y 930 .. 1000.
        for (int x : order) file.Line(x + 70, 900, x + 70, 1100, 0, 2);
        // Over more cells than the index files: under every label's first spot.
        file.Line(-400000, 1450, 400000, 1450, 0, 2);
        for (int x : order) {
            file.Label({{x, 1000}, {x, 2000}}, 70, 70, 0, {"-1.5"});
            file.Label({{x, 1480}, {x, 3000}}, 70, 70, 0, {"+2.5"});
        }
        file.Close();
        const auto texts = RecordsOf<FigureText>(ReadFigure(dir / "T.PZK"));
        for (int x : order) {
            int first = 0, second = 0;
            for (const FigureText& t : texts)
                if (t.x == x) (t.text == "-1.5" ? first : second) = t.y;
            EXPECT_EQ(first, 2000) << "at x " << x << ", first drawn " << order.front();
            EXPECT_EQ(second, x > -400000 && x < 400000 ? 3000 : 1480) << "at x " << x << ", first drawn " << order.front();
        }
    }
}

// Another text spoils a spot within the label's room of 8 (worst) or within
// 35 (less), whether it stands upright or turned: the edges exactly.
TEST(FigureLayer, AnotherTextSpoilsASpotWithinTheLabelsRoom) {
    const fs::path dir = TempFolder("figure_label_room");
    // "-1.5" at (1000, 1000): x 1000 .. 1140, y 930 .. 1000; room 8: x to 1148,
    // room 35: x to 1175. "12": 70 wide; turned by 90 it stands in x - 70 .. x.
    struct Case {
        const char* name;
        int x, angle;       // the other text, at y 1000
        bool nearAt2000;  // a text within 35 of the second spot
        int y;            // where the label lands
    } cases[] = {
        {"upright, 1 into the room of 8", 1147, 0, true, 2000},
        {"upright, at the room's edge: only near", 1148, 0, true, 1000},
        {"upright, 1 into the room of 35", 1174, 0, false, 2000},
        {"upright, at that room's edge: clear", 1175, 0, false, 1000},
        {"turned, 1 into the room of 8", 1217, 90, true, 2000},
        {"turned, at the room's edge: only near", 1218, 90, true, 1000},
        {"turned, 1 into the room of 35", 1244, 90, false, 2000},
        {"turned, at that room's edge: clear", 1245, 90, false, 1000},
    };
    for (const Case& c : cases) {
        FigureFile file(dir, "T.PZK", "t", "46  64");
        file.Text(c.x, 1000, 70, 70, c.angle, "12");
        if (c.nearAt2000) file.Text(1160, 2000, 70, 70, 0, "34");
        file.Label({{1000, 1000}, {1000, 2000}}, 70, 70, 0, {"-1.5"});
        file.Close();
        const auto texts = RecordsOf<FigureText>(ReadFigure(dir / "T.PZK"));
        const FigureText* t = FindText(texts, "-1.5");
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(t->y, c.y) << c.name;
    }
}

TEST(FigureLayer, FitFillsTheRoomAndRoundsTheDrawingColumnUp) {
    // 31.6 m wide at 100 units per m: exactly 3160 units, the whole room.
    FigureGeometry g;
    g.ModelMinX = 0.0;
    g.ModelMaxX = 31.6;
    g.ModelMinY = 0.0;
    g.ModelMaxY = 1.0;
    g.FitFigure(1);
    EXPECT_NEAR(g.FigureScale, 100.0, 1e-9);
    EXPECT_EQ(g.ColumnWidth[0], 400);
    EXPECT_EQ(g.ColumnWidth[1], 140);
    EXPECT_EQ(g.ColumnWidth[2], 3170);
    // (3700 − 3710) / 2 + 200, the division truncating toward zero.
    EXPECT_EQ(g.ColumnLeft[0], 195);
    EXPECT_EQ(g.ColumnLeft[1], 595);
    EXPECT_EQ(g.ColumnLeft[2], 735);
    EXPECT_DOUBLE_EQ(g.ModelMinY, 0.0);
    // Centred: 100 units of 4700 high, 2300 below and above it.
    g.FitFigure(0);
    EXPECT_NEAR(g.ModelMinY, -23.0, 1e-9);
    EXPECT_EQ(g.ToY(1.0), 6000 - 2400);
}

TEST(FigureLayer, LevelMarkCloserThan112IsPushedDownWithAKink) {
    const fs::path dir = TempFolder("figure_levels");
    FigureGeometry g;
    g.FigureScale = 16.0;  // exact in binary: level 10 at 5840, 4 at 5936, 3 at 5952
    g.CharSize = 70;
    g.ColumnLeft[1] = 1000;
    for (const auto& [lower, kinked] : {std::pair{4.0, true}, std::pair{3.0, false}}) {
        FigureFile file(dir, "L.PZK", "l", "46  64");
        g.DrawLevelMarks(file, {10.0, lower});
        file.Close();
        const reportfile::Figure figure = ReadFigure(dir / "L.PZK");
        const auto lines = RecordsOf<FigureLine>(figure);
        const auto texts = RecordsOf<FigureText>(figure);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_TRUE(HasLine(lines, 1000, 5840, 1000 - 35 - 35 - 350, 5840));
        const int y = 5840 + 112;
        if (kinked) {
            // 96 units below: three pieces, the label 112 below the first.
            ASSERT_EQ(lines.size(), 4u);
            EXPECT_TRUE(HasLine(lines, 1000, 5936, 965, 5936));
            EXPECT_TRUE(HasLine(lines, 965, 5936, 930, y));
            EXPECT_TRUE(HasLine(lines, 930, y, 580, y));
        } else {
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_TRUE(HasLine(lines, 1000, 5952, 580, 5952));
        }
        EXPECT_EQ(texts[1].y, y - 14);
        EXPECT_EQ(texts[1].text, kinked ? "+4.000" : "+3.000");
    }
}

TEST(FigureLayer, OffsetPointIsPerpendicularOnTheLeftForPositiveDistances) {
    struct Case {
        double x1, y1, x2, y2, d;
        int code;
        double x, y;
    };
    const Case cases[] = {
        {0, 0, 1, 0, 1.0, 0, 1, 1},     // along +x: left is +y
        {0, 0, 1, 0, -2.0, 0, 1, -2},   // right
        {0, 0, 0, 2, 1.0, 0, -1, 2},    // up: left is −x
        {0, 0, 3, 4, 5.0, 0, -1, 7},    // 3-4-5: (3, 4) + 5 × (−4, 3) / 5
        {1, 1, 1, 1, 1.0, -1, 9, 9},    // coincident: output untouched
    };
    for (const Case& c : cases) {
        double x = 9.0, y = 9.0;
        EXPECT_EQ(OffsetPoint(c.x1, c.y1, c.x2, c.y2, c.d, x, y), c.code);
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
}

TEST(FigureLayer, IntersectLinesCodesAndPoints) {
    struct Case {
        FigurePoint p1, p2, p3, p4;
        int code;
        FigurePoint at;
    };
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, 0, {1, 1}},          // crossing inside both
        {{0, 0}, {1, 1}, {0, 4}, {4, 0}, 1, {2, 2}},          // beyond P1P2
        {{0, 0}, {4, 4}, {0, 2}, {1, 1.5}, 2, {4.0 / 3.0, 4.0 / 3.0}},
        {{0, 0}, {1, 0}, {3, 1}, {3, 2}, 3, {3, 0}},          // off both
        {{0, 0}, {2, 0}, {2, 0}, {2, 5}, 0, {2, 0}},          // at the end points: on both
        {{-100, -5}, {100, -5}, {1, 0}, {1, -10}, 0, {1, -5}}, // a level across a vertical pile
        {{0, 0}, {1, 1}, {0, 1}, {1, 2}, -1, {7, 7}},         // parallel
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, -1, {7, 7}},         // on one line
    };
    for (const Case& c : cases) {
        FigurePoint at{7, 7};
        EXPECT_EQ(IntersectLines(c.p1, c.p2, c.p3, c.p4, at), c.code) << c.p3.x << " " << c.p3.y;
        EXPECT_NEAR(at.x, c.at.x, 1e-12);
        EXPECT_NEAR(at.y, c.at.y, 1e-12);
    }
}

TEST(FigureLayer, TickSearchAndSymmetricAxis) {
    struct Case {
        double largest, smallest, step, max;
        int count;
    };
    const Case cases[] = {
        {7.3, -2.1, 2.0, 8.0, 4},
        {0.26, 0.0, 0.1, 0.3, 3},
        {-2.1, -7.3, 2.0, 8.0, 4},
        {49.0, -10.0, 10.0, 50.0, 5},
        // Equal negative values: the axis still encloses them.
        {-5.0, -5.0, 2.0, 6.0, 3},
        {0.0, 0.0, 0.1, 0.3, 3},
    };
    for (const Case& c : cases) {
        const double half = AxisHalfRange(c.largest, c.smallest);
        EXPECT_GE(half, std::max(std::fabs(c.largest), std::fabs(c.smallest)));
        const AxisTicks t = SearchTicks(half);
        EXPECT_NEAR(t.Step, c.step, 1e-12) << c.largest;
        EXPECT_EQ(t.Count, c.count) << c.largest;
        EXPECT_NEAR(t.Max, c.max, 1e-12) << c.largest;
        EXPECT_EQ(Format("%1.2f", t.Max), Format("%1.2f", c.max));
    }
}

// The curve through a table's points runs through every point and, between
// two, never past either value: not beside two points 1 mm apart (a raked
// pile's 17.999 and 18.000 m, where a cubic through four points swings to
// +0.40 and −0.36 mm between 0.018 and 0.016), not at a turn, a
// step or a flat run. A line stays a line; past the ends the end value.
TEST(FigureLayer, InterpolationStaysBetweenTheValuesItJoins) {
    struct Case {
        const char* name;
        std::vector<double> positions, values;
    };
    const Case cases[] = {
        {"two points 1 mm apart", {16.0, 17.0, 17.999, 18.0, 19.0, 19.597}, {0.134, 0.067, 0.018, 0.016, -0.016, -0.027}},
        {"a turn", {0.0, 1.0, 2.0, 3.0, 4.0}, {0.0, 8.0, 9.0, 2.0, 1.0}},
        {"a step", {0.0, 1.0, 1.001, 2.0, 3.0}, {5.0, 5.0, -3.0, -3.5, -3.0}},
        {"a flat run", {0.0, 1.0, 2.0, 3.0, 4.0}, {1.0, 2.0, 2.0, 2.0, 7.0}},
        {"one position twice", {0.0, 1.0, 2.0, 2.0, 3.0}, {0.0, 1.0, 4.0, -4.0, 0.0}},
    };
    for (const Case& c : cases) {
        int segment = 0;
        for (std::size_t k = 0; k < c.positions.size(); ++k) {
            if (k > 0 && c.positions[k] == c.positions[k - 1]) continue;  // a repeated position: the first segment's
            EXPECT_DOUBLE_EQ(InterpolateAlong(c.positions, c.values, c.positions[k], segment), c.values[k])
                << c.name << " at " << c.positions[k];
        }
        for (std::size_t k = 0; k + 1 < c.positions.size(); ++k) {
            const double lo = std::min(c.values[k], c.values[k + 1]), hi = std::max(c.values[k], c.values[k + 1]);
            for (int j = 1; j < 100; ++j) {
                const double at = c.positions[k] + (c.positions[k + 1] - c.positions[k]) * j / 100.0;
                segment = static_cast<int>(k);
                const double v = InterpolateInSegment(c.positions, c.values, at, segment);
                EXPECT_GE(v, lo - 1e-12) << c.name << " at " << at;
                EXPECT_LE(v, hi + 1e-12) << c.name << " at " << at;
            }
        }
    }
    const std::vector<double> line{0.0, 0.5, 2.0, 2.25, 5.0};
    std::vector<double> lineValues;
    for (double x : line) lineValues.push_back(3.0 - 2.0 * x);
    int segment = 0;
    for (double at = 0.0; at <= 5.0; at += 0.05)
        EXPECT_NEAR(InterpolateAlong(line, lineValues, at, segment), 3.0 - 2.0 * at, 1e-12) << at;
    const std::vector<double> two{1.0, 3.0}, twoValues{10.0, 20.0};
    for (const auto& [at, expected] : {std::pair{0.5, 10.0}, {1.0, 10.0}, {2.2, 16.0}, {3.0, 20.0}, {3.4, 20.0}}) {
        segment = 0;
        EXPECT_NEAR(InterpolateAlong(two, twoValues, at, segment), expected, 1e-12) << at;
    }
}

// The samples of a curve give InterpolateAlong's values to the bit, with
// its searches from the first point each time: on a pile's points with a
// repeated position (a section change), before the first and past the last
// point, with a sample that steps back, and on points out of order, where
// the search from the start finds another segment than the one carried on.
TEST(FigureLayer, SamplesAlongACurveAreInterpolateAlongsValues) {
    struct Case {
        const char* name;
        std::vector<double> positions;
        std::vector<double> ats;
    };
    const Case cases[] = {
        {"ascending, one position twice", {0.0, 1.0, 2.0, 2.0, 3.5, 5.0, 7.0},
         {-0.5, 0.0, 0.05, 1.0, 1.97, 2.0, 2.0, 2.01, 3.5, 6.99, 7.0, 7.2, 9.0}},
        {"a sample stepping back", {0.0, 1.0, 2.0, 3.0, 4.0}, {0.5, 3.5, 1.5, 2.5, 2.5, 0.0, 4.0}},
        {"points out of order", {0.0, 2.0, 1.0, 3.0, 4.0}, {0.5, 1.5, 1.8, 2.5, 3.5, 4.0}},
        {"two points", {1.0, 3.0}, {0.0, 1.0, 2.0, 3.0, 4.0}},
    };
    for (const Case& c : cases) {
        std::vector<double> values;
        for (double x : c.positions) values.push_back(std::sin(x) * 10.0 + x);
        SamplesAlong along(c.positions, values);
        int segment = 0;
        // Bit for bit, the repeated position included.
        for (double at : c.ats)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(along.At(at)),
                      std::bit_cast<std::uint64_t>(InterpolateAlong(c.positions, values, at, segment)))
                << c.name << " at " << at;
    }
}

// A moment curve drawn with the shear as its slope is the element's own
// curve between two points, by hand. Along a pile under a load growing with
// depth (q = c·x) the cubic M0 + S0·x − c·x³/6, with the printed shears at
// both ends. Along the deck under a uniform load q the parabola M = M0 +
// S0·d − q·d²/2; with a point load P at a node the shear printed there is
// the element's before it, and the element after it starts with its end's
// shear plus its load, S1 + q·h.
TEST(FigureLayer, MomentCurvesTakeTheShearAsTheirSlope) {
    struct Case {
        const char* name;
        double (*moment)(double);
        double (*shear)(double);  // the shear at a point: the element's before it
        double (*load)(double);
        std::vector<double> positions;
        double sign;
        bool deck;
    };
    // Deck: q = 40 from 0 to 6, a point load of 100 at 2.5 (the shear steps
    // from 60 − 40·2.5 = −40 before it to −140 after).
    const Case cases[] = {
        {"deck, a uniform load and a node load",
         [](double x) { return x <= 2.5 ? 60.0 * x - 20.0 * x * x : 60.0 * x - 20.0 * x * x - 100.0 * (x - 2.5); },
         [](double x) { return x <= 2.5 + 1e-12 ? 60.0 - 40.0 * x : -40.0 - 40.0 * x; },
         [](double) { return 40.0; },
         {0.0, 0.5, 1.5, 2.5, 4.0, 6.0},
         1.0,
         true},
        {"pile, a load growing with depth",
         [](double x) { return 30.0 - 12.0 * x + 0.5 * x * x * x / 6.0; },
         [](double x) { return 12.0 - 0.5 * x * x / 2.0; },
         [](double) { return 0.0; },
         {0.0, 1.0, 2.5, 4.0, 5.0},
         -1.0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> moments, shears;
        exchange::DeckMemberForces member;
        for (std::size_t k = 0; k < c.positions.size(); ++k) {
            const double x = c.positions[k];
            moments.push_back(c.moment(x));
            shears.push_back(c.shear(x));
            const double from = k > 0 ? c.load(c.positions[k - 1]) : 0.0, to = k > 0 ? c.load(x) : 0.0;
            member.Points.push_back({x, 0.0, shears.back(), moments.back(), from, to});
        }
        const std::vector<SegmentSlopes> slopes =
            c.deck ? DeckMomentSlopes(member) : MomentSlopes(c.positions, moments, shears, c.sign);
        ASSERT_EQ(slopes.size(), c.positions.size() - 1);
        SamplesAlong along(c.positions, moments, &slopes);
        for (double at = c.positions.front(); at <= c.positions.back() + 1e-9; at += 0.01) {
            // At the node load the curve is continuous, its slope steps.
            EXPECT_NEAR(along.At(at), c.moment(at), 1e-9) << at;
        }
    }
}

// The turns of a deck member's moment between its points, each worked by
// hand from the rows about it, as the table prints them and the figure
// draws them.
TEST(FigureLayer, DeckMomentTurnsByHand) {
    // Under q = 40 kN/m, M = 60x − 20x² at 0, 1, 2 m (0, 40, 40; S 60, 20,
    // −20): 40 + 20²/(2 × 40) = 45 at 1 + 20/40 = 1.5 m, above both points,
    // where the monotone cubic stayed flat at 40.
    exchange::DeckMemberForces member;
    member.Points = {{0.0, 0.0, 60.0, 0.0}, {1.0, 0.0, 20.0, 40.0, 40.0, 40.0}, {2.0, 0.0, -20.0, 40.0, 40.0, 40.0}};
    member.MaxMoment = 40.0;
    member.MaxMomentAt = 1.0;
    const std::vector<double> positions = {0.0, 1.0, 2.0}, moments = {0.0, 40.0, 40.0};
    const std::vector<SegmentSlopes> slopes = DeckMomentSlopes(member);
    int segment = 0;
    EXPECT_NEAR(InterpolateAlong(positions, moments, 1.5, segment, &slopes), 45.0, 1e-12);
    EXPECT_NEAR(InterpolateAlong(positions, moments, 1.5, segment), 40.0, 1e-12);
    std::vector<MomentTurn> turns = MomentTurns(member);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0].After, 1u);
    EXPECT_NEAR(turns[0].Distance, 1.5, 1e-12);
    EXPECT_NEAR(turns[0].Moment, 45.0, 1e-12);
    EXPECT_TRUE(turns[0].Maximum);
    // It is the member's largest: the mark goes to it.
    const LargestMoment largest = MemberLargestMoment(member, turns);
    EXPECT_EQ(largest.Turn, 0);
    EXPECT_NEAR(largest.Moment, 45.0, 1e-12);

    // A node load of 100 at 1 m: the shear after it is 20 − 100 = −80 (the
    // end's −120 plus the load 40 × 1), no change of sign inside the element
    // after it, no turn, though the printed shears change sign.
    member.Points[2] = {2.0, 0.0, -120.0, -60.0, 40.0, 40.0};
    EXPECT_TRUE(MomentTurns(member).empty());
    // A node load of 10 there: M = 60x − 20x² − 10(x − 1) beyond 1 m, the
    // shear 20 before the node and 50 − 40x after it, −30 at 2 m. Its own
    // start, −30 + 40 × 1 = 10, is not the printed 20: the turn at 1 +
    // 10/40 = 1.25 m, 40 + 10²/(2 × 40) = 41.25, from it.
    member.Points[2] = {2.0, 0.0, -30.0, 30.0, 40.0, 40.0};
    turns = MomentTurns(member);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_NEAR(turns[0].Distance, 1.25, 1e-12);
    EXPECT_NEAR(turns[0].Moment, 41.25, 1e-12);

    // A load varying along the element: a simply supported span L = 6 m
    // under a load rising from 0 to w = 30 kN/m, w(x) = 5x. The supports
    // carry wL/6 = 30 and wL/3 = 60 kN; S(x) = 30 − w·x²/(2L) = 30 − 2.5x²,
    // M(x) = 30x − w·x³/(6L) = 30x − 5x³/6. The shear passes zero at x =
    // L/√3 = √12 = 3.464 m, where M = wL²/(9√3) = 69.282 kN·m: between the
    // rows 3 and 4 m (M 67.500, 66.667; S 7.500, −10.000), where a uniform
    // load, q = 17.5 from the shears, puts 67.500 + 7.5²/35 = 69.107 at
    // 3.429 m. The rows as Velmik prints them, to 0.001, each with the load
    // of its element's ends.
    auto M = [](double x) { return 30.0 * x - 5.0 * x * x * x / 6.0; };
    auto S = [](double x) { return 30.0 - 2.5 * x * x; };
    exchange::DeckMemberForces span;
    for (int k = 0; k <= 6; ++k) {
        const double x = k, r3 = 1000.0;
        span.Points.push_back({x, 0.0, std::round(S(x) * r3) / r3, std::round(M(x) * r3) / r3,
                               k > 0 ? 5.0 * (k - 1) : 0.0, k > 0 ? 5.0 * k : 0.0});
    }
    span.MaxMoment = span.Points[3].Moment;
    span.MaxMomentAt = 3.0;
    turns = MomentTurns(span);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0].After, 3u);
    EXPECT_TRUE(turns[0].Maximum);
    EXPECT_EQ(Format("%7.3f %9.3f", turns[0].Distance, turns[0].Moment),
              Format("%7.3f %9.3f", std::sqrt(12.0), 30.0 * 36.0 / (9.0 * std::sqrt(3.0))));
    EXPECT_EQ(Format("%7.3f %9.3f", turns[0].Distance, turns[0].Moment), "  3.464    69.282");
    EXPECT_EQ(MemberLargestMoment(span, turns).Turn, 0);
    // The figure draws that cubic between every two rows: its largest value
    // is the turn's.
    const std::vector<double> at = Column(span.Points, &exchange::DeckForcePoint::Distance),
                              values = Column(span.Points, &exchange::DeckForcePoint::Moment);
    const std::vector<SegmentSlopes> spanSlopes = DeckMomentSlopes(span);
    SamplesAlong along(at, values, &spanSlopes);
    double drawn = 0.0;
    for (double x = 0.0; x <= 6.0 + 1e-9; x += 0.001) {
        EXPECT_NEAR(along.At(x), M(x), 0.002) << x;
        drawn = std::max(drawn, along.At(x));
    }
    EXPECT_NEAR(drawn, turns[0].Moment, 1e-5);
}

// ---------------------------------------------------------------------------
// Small hand-made models.

// An RC job of one pile row, direction 0, deck from +3 to +1 m, seabed −10.
CReportJob RcRowJob(const fs::path& dir, const std::vector<double>& positions) {
    CReportJob job(dir);
    CDesignConditions& d = job.Conditions;
    d.PierType = 1;
    d.Direction = 0;
    d.ColumnCount = static_cast<int>(positions.size());
    d.RowCount = 1;
    d.LastRow = 0;
    d.PlanWidth = positions.back() + 2.0;
    d.PlanLength = 10.0;
    d.DeckTop = 3.0;
    d.DeckBottom = 1.0;
    d.DepthFront = d.DepthBack = -10.0;
    d.SlopeStart = 0.0;
    d.SlopeEnd = d.PlanWidth;
    job.RcDeck.emplace();
    for (double x : positions) {
        CPileData pile;
        pile.Dimension.Diameter = 800.0;
        pile.Dimension.TotalLength = 32.0;  // head reference (+2) to tip (−30)
        pile.Dimension.HeadPosition = x;
        pile.Dimension.VirtualGroundLevel = -10.0;
        pile.Soil = {{.Top = -10.0}};
        job.Piles.push_back(pile);
    }
    return job;
}

void SetLayers(CPileData& pile, const std::vector<std::pair<double, double>>& layers) {
    pile.Layers.clear();
    for (const auto& [level, n] : layers) pile.Layers.push_back({.Top = level, .NValue = n});
}

// The soil-boundary lines (type 2) between the two piles, in model units.
struct Boundary {
    double x1, y1, x2, y2;
};
std::vector<Boundary> BoundariesBetween(const FigureWork& work, const reportfile::Figure& figure, double left,
                                        double right) {
    const FigureGeometry& g = work.Drawing;
    std::vector<Boundary> out;
    for (const FigureLine& l : RecordsOf<FigureLine>(figure)) {
        if (l.type != 2) continue;
        const double x1 = (l.x1 - g.ColumnLeft[2]) / g.FigureScale + g.ModelMinX;
        const double x2 = (l.x2 - g.ColumnLeft[2]) / g.FigureScale + g.ModelMinX;
        if (std::fabs(x1 - left) > 0.05 || std::fabs(x2 - right) > 0.05) continue;
        out.push_back({x1, (6000 - l.y1) / g.FigureScale + g.ModelMinY, x2, (6000 - l.y2) / g.FigureScale + g.ModelMinY});
    }
    return out;
}

TEST(ConditionFigure, SoilBoundariesJoinTheSameLayerFromPileToPile) {
    FigureWork work;
    const fs::path dir = TempFolder("condition_layers");
    const double tol = 0.05;  // a drawing unit at this scale is about 0.01 m
    {
        // Equal layers: each boundary runs level from pile to pile.
        CReportJob job = RcRowJob(dir, {2.0, 8.0});
        SetLayers(job.Piles[0], {{-10.0, 1.0}, {-14.0, 2.0}, {-20.0, 3.0}});
        SetLayers(job.Piles[1], {{-10.0, 1.0}, {-14.0, 2.0}, {-20.0, 3.0}});
        WriteConditionFigures(job, work);
        const auto b = BoundariesBetween(work, ReadFigure(dir / "ZM_KNT0.PZK"), 2.0, 8.0);
        ASSERT_EQ(b.size(), 2u);
        EXPECT_NEAR(b[0].y1, -14.0, tol);
        EXPECT_NEAR(b[0].y2, -14.0, tol);
        EXPECT_NEAR(b[1].y1, -20.0, tol);
        EXPECT_NEAR(b[1].y2, -20.0, tol);
    }
    {
        // Layer 2 pinches out before the right pile: the top of layer 2 on
        // the left meets the top of layer 3 on the right, and the left's
        // 2/3 boundary runs out below the right pile's tip (−30 − 2 m).
        CReportJob job = RcRowJob(dir, {2.0, 8.0});
        SetLayers(job.Piles[0], {{-10.0, 1.0}, {-14.0, 2.0}, {-20.0, 3.0}});
        SetLayers(job.Piles[1], {{-10.0, 1.0}, {-17.0, 3.0}});
        WriteConditionFigures(job, work);
        const reportfile::Figure figure = ReadFigure(dir / "ZM_KNT0.PZK");
        const auto b = BoundariesBetween(work, figure, 2.0, 8.0);
        ASSERT_EQ(b.size(), 2u);
        EXPECT_NEAR(b[0].y1, -14.0, tol);
        EXPECT_NEAR(b[0].y2, -17.0, tol);
        EXPECT_NEAR(b[1].y1, -20.0, tol);
        // The tip is drawn at the pile's axis end; below it the open slot.
        EXPECT_NEAR(b[1].y2, -32.0, tol);
    }
}

TEST(ConditionFigure, ManyLayersGrowTheLayerTable) {
    FigureWork work;
    const fs::path dir = TempFolder("condition_many_layers");
    CReportJob job = RcRowJob(dir, {2.0, 8.0, 14.0});
    // 40 layers on the first pile, 35 on the next (one pinched out each
    // time), 1 on the last: beyond 30 slots, so the table must grow.
    std::vector<std::pair<double, double>> left, middle;
    for (int k = 0; k < 40; ++k) left.emplace_back(-10.0 - 0.5 * k, k);
    for (int k = 0; k < 40; ++k)
        if (k % 8 != 3) middle.emplace_back(-10.0 - 0.5 * k, k);
    SetLayers(job.Piles[0], left);
    SetLayers(job.Piles[1], middle);
    SetLayers(job.Piles[2], {{-10.0, 0.0}});
    WriteConditionFigures(job, work);
    const auto b = BoundariesBetween(work, ReadFigure(dir / "ZM_KNT0.PZK"), 2.0, 8.0);
    EXPECT_GE(b.size(), 39u);
}

// The line record is set by hand, not by printf: it must read as
// "L %4d %4d %4d %4d %1d %1d" would write it, short, long and negative
// numbers alike.
TEST(FigureFiles, LineRecordsReadAsPrintfWritesThem) {
    const int cases[][6] = {
        {0, 0, 0, 0, 0, 2},           {7, -7, 42, -42, 1, 6},           {100, 300, 4000, 6200, 3, 8},
        {-999, 9999, -1000, 10000, 0, 2}, {1000000, -1000000, 12345, -12345, 10, -1},
        {2147483647, -2147483647 - 1, 5, 55, 0, 9},
    };
    const fs::path dir = TempFolder("figure_line_records");
    {
        FigureFile file(dir, "LINES.PZK", "LINES", "46  65");
        for (const auto& c : cases) file.Line(c[0], c[1], c[2], c[3], c[4], c[5]);
        file.Close();
    }
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(dir / "LINES.PZK", lines));
    ASSERT_EQ(lines.size(), 2 + std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const int* c = cases[k];
        char want[96];
        std::snprintf(want, sizeof want, "L %4d %4d %4d %4d %1d %1d", c[0], c[1], c[2], c[3], c[4], c[5]);
        EXPECT_EQ(lines[2 + k], want);
    }
}

TEST(FigureFiles, AFigureThatCannotBeWrittenOrDrawnIsRefusedByName) {
    FigureWork work;
    const fs::path dir = TempFolder("figure_refused");
    CReportJob job(dir / "missing");
    try {
        WriteDeckForceFigure(job, 0);
        ADD_FAILURE() << "no error";
    } catch (const common::Refusal& e) {
        EXPECT_NE(std::string(e.what()).find("ZM_JB0.PZK"), std::string::npos) << e.what();
    }
    EXPECT_THROW(WriteDeckForceFigure(job, 9), common::Refusal);
    EXPECT_THROW(WritePileMomentFigure(job, 0, 0, 0), common::Refusal);  // no such pile
    // A girder without a width has no scale.
    CReportJob pc(dir);
    pc.PcDeck.emplace();
    pc.Conditions.PlanWidth = 10.0;
    EXPECT_THROW(WritePcSectionFigures(pc, work), common::Refusal);
    EXPECT_FALSE(fs::exists(dir / "ZM_PCH.PZK"));
}

// A frame of 8 deck members along y = 0 and two legs: the ninth member (a
// leg, 3 characters "(9)") and the tenth ("(10)", 4 characters).
CReportJob FrameJob(const fs::path& dir) {
    CReportJob job(dir);
    job.Conditions.Direction = 0;
    auto node = [&](double x, double y, int support) {
        CReportNode n;
        n.X = x;
        n.Y = y;
        n.SupportKind = support;
        n.NodeNumber = static_cast<int>(job.Model.Nodes.size());
        job.Model.Nodes.push_back(n);
    };
    for (int k = 0; k <= 8; ++k) node(k * 2.0, 0.0, 3);
    node(16.0, -8.0, 0);
    node(0.0, -8.0, 1);
    auto member = [&](int i, int j) {
        CReportMember m;
        m.NodeI = i;
        m.NodeJ = j;
        job.Model.Members.push_back(m);
    };
    for (int k = 0; k < 8; ++k) member(k, k + 1);
    member(8, 9);
    member(0, 10);
    for (std::string& name : job.CaseNames) name = "常時";
    return job;
}

// A node's drawing point, from the frame model the figures draw.
std::pair<int, int> NodePoint(const FigureWork& work, int node) {
    const FrameFigureGeometry& f = *work.Frame;
    const FigurePoint& p = f.Geometry.Nodes[static_cast<std::size_t>(node)];
    return {f.Geometry.ToX(p.x, f.OriginX), f.Geometry.ToY(p.y)};
}

TEST(FrameFigures, FrameModelNumbersSupportsAndMemberLabels) {
    FigureWork work;
    const fs::path dir = TempFolder("frame_model");
    CReportJob job = FrameJob(dir);
    EXPECT_EQ(WriteFrameFigure(job, work), "ZM_FRM.PZK");
    const reportfile::Figure figure = ReadFigure(dir / "ZM_FRM.PZK");
    ExpectInsideFrame(figure, "ZM_FRM.PZK");
    const auto texts = RecordsOf<FigureText>(figure);
    auto at = [&](int node) { return NodePoint(work, node); };
    // The frame is centred on x = 1900 and fills the height: 8 m of 4700.
    EXPECT_NEAR((at(0).first + at(8).first) / 2.0, 1900.0, 1.0);
    EXPECT_NEAR(at(10).second - at(0).second, std::min(4700.0, 3160.0 / 16.0 * 8.0), 1.0);
    // Each node number up and to the right of its node, 20 units clear, where
    // nothing else stands: the deck's nodes and the right leg's head (at the
    // leg's foot the support's hatching takes that place).
    for (int node : {1, 5, 8}) {
        const FigureText* t = FindText(texts, std::to_string(node + 1));
        ASSERT_NE(t, nullptr) << node;
        EXPECT_EQ(t->x, at(node).first + 20) << node;
        EXPECT_EQ(t->y, at(node).second - 20) << node;
    }
    int labels = 0;
    for (const FigureText& t : texts) labels += t.text.starts_with("(");
    EXPECT_EQ(labels, 10);
    // Deck member (1): centred below its middle; legs (9) and (10): left of
    // theirs, centred on it in height.
    const FigureText* one = FindText(texts, "(1)");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->x, (at(0).first + at(1).first) / 2 - 105 / 2);
    EXPECT_EQ(one->y, (at(0).second + at(1).second) / 2 + 20 + 70);
    const FigureText* nine = FindText(texts, "(9)");
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->x, (at(8).first + at(9).first) / 2 - 20 - 35 * 3);
    EXPECT_EQ(nine->y, (at(8).second + at(9).second) / 2 + 35);
    const FigureText* ten = FindText(texts, "(10)");
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->x, (at(0).first + at(10).first) / 2 - 20 - 35 * 4);
    // Each member end gets its node's symbol: the nine free nodes circles.
    std::vector<std::pair<int, int>> circles;
    for (const auto& c : RecordsOf<reportfile::FigureCircle>(figure)) circles.emplace_back(c.x, c.y);
    std::sort(circles.begin(), circles.end());
    circles.erase(std::unique(circles.begin(), circles.end()), circles.end());
    EXPECT_EQ(circles.size(), 9u);
}

// FrameJob with a twelfth node 0.05 m beside node 2 on the deck and a
// member joining the two.
CReportJob CrowdedFrameJob(const fs::path& dir) {
    CReportJob job = FrameJob(dir);
    CReportNode n = job.Model.Nodes[1];
    n.X += 0.05;
    n.NodeNumber = static_cast<int>(job.Model.Nodes.size());
    job.Model.Nodes.push_back(n);
    CReportMember m;
    m.NodeI = 1;
    m.NodeJ = n.NodeNumber;
    job.Model.Members.push_back(m);
    return job;
}

// Numbers crowded at one place step aside: a third member and its nodes
// squeezed next to node 1 get their numbers clear of each other.
TEST(FrameFigures, CrowdedNumbersStandApart) {
    FigureWork work;
    const fs::path dir = TempFolder("frame_crowded");
    CReportJob job = CrowdedFrameJob(dir);
    WriteFrameFigure(job, work);
    const auto texts = RecordsOf<FigureText>(ReadFigure(dir / "ZM_FRM.PZK"));
    // Boxes of the numbers: x .. x + 35 per character, y - 70 .. y.
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const FigureText &a = texts[i], &b = texts[j];
            if (a.cw != 70 || b.cw != 70) continue;
            const int aw = static_cast<int>(a.text.size()) * 35, bw = static_cast<int>(b.text.size()) * 35;
            const bool apart = a.x + aw <= b.x || b.x + bw <= a.x || a.y <= b.y - 70 || b.y <= a.y - 70;
            EXPECT_TRUE(apart) << a.text << " and " << b.text;
        }
}

// A deck whose nodes stand closer than their numbers are wide (node 12 at
// 2.05 m beside node 2 at 2.0 m): the model figure numbers every deck node
// in one row above the deck, in the nodes' order, each number on a leader
// from its node, so that a number names its node at sight; the legs' nodes
// keep their numbers beside them.
TEST(FrameFigures, CrowdedDeckNodesAreNumberedInARowOnLeaders) {
    FigureWork work;
    const fs::path dir = TempFolder("frame_deck_row");
    CReportJob job = CrowdedFrameJob(dir);
    WriteFrameFigure(job, work);
    const reportfile::Figure figure = ReadFigure(dir / "ZM_FRM.PZK");
    const auto texts = RecordsOf<FigureText>(figure);
    const auto lines = RecordsOf<FigureLine>(figure);
    // The deck's nodes from left to right: 1, 2, 12 (at 2.05 m), 3 ... 9.
    std::vector<int> order = {0, 1, 11};
    for (int k = 2; k <= 8; ++k) order.push_back(k);
    int base = 0, previous = -1;
    for (int node : order) {
        const FigureText* t = FindText(texts, std::to_string(node + 1));
        ASSERT_NE(t, nullptr) << node;
        if (base == 0) base = t->y;
        EXPECT_EQ(t->y, base) << node;
        EXPECT_GT(t->x, previous) << node;
        previous = t->x + static_cast<int>(std::to_string(node + 1).size()) * 35;
        const auto [x, y] = NodePoint(work, node);
        EXPECT_LT(base, y - 70) << node;  // above the deck
        const int centre = t->x + static_cast<int>(std::to_string(node + 1).size()) * 35 / 2;
        EXPECT_TRUE(HasLine(lines, x, y - 20, centre, base + 8)) << node;
    }
    // A leg's foot keeps its number beside it.
    const FigureText* foot = FindText(texts, "10");
    ASSERT_NE(foot, nullptr);
    EXPECT_GT(foot->y, base + 1000);
}

TEST(FrameFigures, OneArrowPerNodeLoadAndOneArcPerNodeMoment) {
    FigureWork work;
    const fs::path dir = TempFolder("frame_loads");
    CReportJob job = FrameJob(dir);
    job.Model.Nodes[4].VerticalLoad[0] = 100.0;  // the largest load
    job.Model.Nodes[6].HorizontalLoad[0] = -30.0;
    job.Model.Nodes[2].MomentLoad[0] = 50.0;  // a node loaded by a moment only
    EXPECT_EQ(WriteLoadFigures(job, work, 0), "ZM_FLD1.PZK");
    const reportfile::Figure figure = ReadFigure(dir / "ZM_FLD1.PZK");
    ExpectInsideFrame(figure, "ZM_FLD1.PZK");
    const auto texts = RecordsOf<FigureText>(figure);
    EXPECT_NE(FindText(texts, "《 荷 重 図 》  常時"), nullptr);
    std::vector<FigureLine> heavy;
    for (const FigureLine& l : RecordsOf<FigureLine>(figure))
        if (l.width == 8) heavy.push_back(l);
    // Two arrows of three strokes, and the moment's two head strokes.
    EXPECT_EQ(heavy.size(), 3u + 3u + 2u);
    const auto arcs = RecordsOf<FigureArc>(figure);
    ASSERT_EQ(arcs.size(), 1u);
    const auto [x5, y5] = NodePoint(work, 4);
    const auto [x3, y3] = NodePoint(work, 2);
    // The largest load's arrow reaches from 15 above the frame's top to
    // 600 − 15 = 585.
    EXPECT_TRUE(HasLine(heavy, x5, y5 - 15, x5, 585));
    EXPECT_EQ(arcs[0].x2, x3);
    EXPECT_EQ(arcs[0].y2, y3);
    // The numbers stand clear of the arrows: no stroke runs through "5".
    const FigureText* n5 = FindText(texts, "5");
    ASSERT_NE(n5, nullptr);
    for (const FigureLine& l : heavy)
        EXPECT_FALSE(std::max(l.x1, l.x2) > n5->x && std::min(l.x1, l.x2) < n5->x + 35 && std::max(l.y1, l.y2) > n5->y - 70 &&
                     std::min(l.y1, l.y2) < n5->y)
            << l.x1 << " " << l.y1 << " " << l.x2 << " " << l.y2;
    const int r = (y5 - 600) * 50 / 100;
    EXPECT_NEAR(arcs[0].x1 - arcs[0].x2, r, 1);
    // The unloaded cases have no load records at all.
    WriteLoadFigures(job, work, 1);
    EXPECT_TRUE(RecordsOf<FigureArc>(ReadFigure(dir / "ZM_FLD2.PZK")).empty());
}

// A deck divided every 0.5 m (about 99 units on the page), a load on every
// node: the arrows stand closer than a member's number is wide. No number
// is crossed by a line; a deck member's number that finds no room unturned
// reads turned a quarter between the arrows of its own ends.
TEST(FrameFigures, NumbersOfAFinelyDividedDeckStandClearOfTheLoadArrows) {
    FigureWork work;
    const fs::path dir = TempFolder("frame_fine_deck");
    CReportJob job(dir);
    job.Conditions.Direction = 0;
    auto node = [&](double x, double y, int support) {
        CReportNode n;
        n.X = x;
        n.Y = y;
        n.SupportKind = support;
        n.NodeNumber = static_cast<int>(job.Model.Nodes.size());
        if (y == 0.0) n.VerticalLoad[0] = 100.0;
        job.Model.Nodes.push_back(n);
    };
    for (int k = 0; k <= 32; ++k) node(k * 0.5, 0.0, 3);
    node(0.0, -8.0, 1);
    node(16.0, -8.0, 1);
    auto member = [&](int i, int j) {
        CReportMember m;
        m.NodeI = i;
        m.NodeJ = j;
        job.Model.Members.push_back(m);
    };
    for (int k = 0; k < 32; ++k) member(k, k + 1);
    member(0, 33);
    member(32, 34);
    for (std::string& name : job.CaseNames) name = "常時";
    WriteLoadFigures(job, work, 0);
    const reportfile::Figure figure = ReadFigure(dir / "ZM_FLD1.PZK");
    const auto texts = RecordsOf<FigureText>(figure);
    // No line through a text's ink (taken a unit in from its edges).
    ExpectTextsClearOfLines(figure, "ZM_FLD1.PZK", -1.0);
    int turned = 0;
    for (const FigureText& t : texts) {
        if (t.angle != 90) continue;
        ++turned;
        ASSERT_TRUE(t.text.starts_with("(")) << t.text;
        const int m = std::stoi(t.text.substr(1)) - 1;
        ASSERT_LT(m, 32) << t.text;
        const int left = NodePoint(work, m).first, right = NodePoint(work, m + 1).first;
        EXPECT_GT(t.x - 70, left) << t.text;
        EXPECT_LT(t.x, right) << t.text;
    }
    EXPECT_GT(turned, 0);
}

// A pile whose moment peaks at +49 kN·m, 7 m below the head.
CReportJob MomentJob(const fs::path& dir, double depth) {
    CReportJob job = RcRowJob(dir, {2.0});
    CPileData& pile = job.Piles[0];
    for (double at = 0.0; at <= depth + 1e-9; at += depth / 20.0) {
        exchange::DiagramPoint& point = pile.Diagrams[0].emplace_back();
        point.Position = at;
        point.Moment = 49.0 - (at - 7.0) * (at - 7.0) / 4.0;
        point.Displacement = 10.0 - at;
    }
    pile.Checks[0].SoilMax.Moment = 49.0;
    pile.Checks[0].SoilMax.Depth = 7.0;
    pile.Dimension.ProjectingLength = 12.0;
    job.CaseNames[0] = "常時";
    return job;
}

TEST(PileMomentFigure, DepthRangesAndTheMaximumWhereVelmikPutsIt) {
    const fs::path dir = TempFolder("pile_moment");
    for (const auto& [depth, range] : {std::pair{23.4, 30.0}, std::pair{30.0, 40.0}, std::pair{20.0, 30.0}}) {
        const CReportJob job = MomentJob(dir, depth);
        EXPECT_DOUBLE_EQ(ComputePileFigureScale(job, 0).LengthRange, range) << depth;
    }
    CReportJob job = MomentJob(dir, 20.0);
    const ForceFigureScale s = ComputePileFigureScale(job, 0);
    // |M| up to 49 → ±50 in steps of 10; 30 m of depth over 4700 units.
    EXPECT_DOUBLE_EQ(s.AxisMax[1], 50.0);
    EXPECT_EQ(WritePileMomentFigure(job, 0, 0, 0), "ZM_MT100.PZK");
    const reportfile::Figure figure = ReadFigure(dir / "ZM_MT100.PZK");
    ExpectInsideFrame(figure, "ZM_MT100.PZK");
    // x = 250 + (49 + 50) × 3600 / 100 = 3814, y = 1250 + trunc(7 × 4700 / 30) = 2346.
    // Named as the tables name it; 36 units short of the frame's right edge
    // the label has no room outside the curve, so its leader runs inside,
    // to the left edge, and the label stands on it left of the point.
    const auto lines = RecordsOf<FigureLine>(figure);
    EXPECT_TRUE(HasLine(lines, 3814, 2346, 250, 2346));
    const auto texts = RecordsOf<FigureText>(figure);
    const FigureText* name = FindText(texts, "地中部最大曲げモーメント");
    const FigureText* value = FindText(texts, "+49.000 (kN・m)");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->x, name->x);
    EXPECT_EQ(value->y, name->y + 70);  // the value under the name
    EXPECT_LT(name->x + 24 * 35, 3814);
    EXPECT_TRUE(value->y < 2346 || name->y - 70 > 2346);  // over or under its leader
    // The moment curve itself passes through that point.
    bool through = false;
    for (const FigureLine& l : lines)
        through |= l.width == 6 && std::abs(l.x2 - 3814) <= 1 && std::abs(l.y2 - 2346) <= 1;
    EXPECT_TRUE(through);
    // The ground line at 12 m.
    EXPECT_TRUE(HasLine(lines, 250, 1250 + 1880, 3850, 1250 + 1880));
}

// A pile table of rc_pier's raked pile 2 in its persistent case, with two
// points 1 mm apart (17.999 and 18.000 m: a joint placed by adding rounded
// member lengths, and the grid's point): depth, displacement (mm), moment
// (kN·m). Drawn through a cubic of four points the displacement swings to
// +0.40 and −0.36 mm between them, where the table
// holds 0.018 and 0.016. No drawn point of either curve may leave the range
// of the table values about its depth (within a drawing unit, depth and
// value alike).
TEST(PileMomentFigure, CurvesStayWithinTheTableValuesTheyJoin) {
    struct Row {
        double depth, displacement, moment;
    };
    const std::vector<Row> table = {
        {0.000, 1.520, -7.897},  {1.000, 1.498, -10.475}, {1.117, 1.495, -10.733}, {2.000, 1.467, -12.543},
        {3.000, 1.426, -13.969}, {4.000, 1.373, -14.735}, {4.366, 1.351, -14.849}, {5.000, 1.309, -14.743},
        {6.000, 1.231, -14.068}, {7.000, 1.140, -12.774}, {8.000, 1.038, -10.861}, {9.000, 0.927, -8.328},
        {10.000, 0.808, -5.176}, {11.000, 0.684, -1.405}, {12.000, 0.559, 2.987},  {13.000, 0.437, 7.997},
        {14.000, 0.322, 13.627}, {14.459, 0.273, 16.419}, {15.000, 0.220, 19.015}, {16.000, 0.134, 20.405},
        {17.000, 0.067, 18.882}, {17.999, 0.018, 15.886}, {18.000, 0.016, 15.882}, {19.000, -0.016, 11.941},
        {19.597, -0.028, 9.709}, {20.000, -0.032, 8.447}, {21.000, -0.039, 5.630}, {22.000, -0.038, 3.338},
        {23.000, -0.033, 1.587}, {24.000, -0.026, 0.329}, {25.000, -0.019, -0.522}, {26.000, -0.012, -1.069},
        {26.705, -0.008, -1.329}, {27.000, -0.006, -1.374}, {28.000, -0.002, -1.256}, {29.000, -0.000, -0.935},
        {30.000, 0.001, -0.593}, {31.000, 0.001, -0.321}, {32.000, 0.001, -0.143}, {32.798, 0.001, -0.065},
        {33.000, 0.001, -0.033}, {34.000, 0.001, 0.063},  {35.000, 0.000, 0.085},  {36.000, 0.000, 0.068},
        {37.000, 0.000, 0.034},  {37.875, 0.000, -0.000}};
    const fs::path dir = TempFolder("pile_moment_close_points");
    CReportJob job = RcRowJob(dir, {2.0});
    CPileData& pile = job.Piles[0];
    for (const Row& r : table) {
        exchange::DiagramPoint& point = pile.Diagrams[0].emplace_back();
        point.Position = r.depth;
        point.Displacement = r.displacement;
        point.Moment = r.moment;
    }
    pile.Checks[0].SoilMax.Moment = 20.424;
    pile.Checks[0].SoilMax.Depth = 15.887;
    pile.Dimension.ProjectingLength = 4.366;
    job.CaseNames[0] = "常時";
    const ForceFigureScale s = ComputePileFigureScale(job, 0);
    const reportfile::Figure figure = ReadFigure(dir / WritePileMomentFigure(job, 0, 0, 0));

    // The curves' strokes step down the depth: the displacement's thin and
    // every 10 units, the moment's heavy.
    struct Curve {
        std::size_t quantity;
        double Row::*value;
        int width, minStep, maxStep;
    };
    for (const Curve& c : {Curve{0, &Row::displacement, 2, 9, 11}, Curve{1, &Row::moment, 6, 1, 10}}) {
        SCOPED_TRACE(c.quantity == 0 ? "displacement" : "moment");
        auto X = [&](double v) { return 250 + Units((v - s.AxisMin[c.quantity]) * s.ValueScale[c.quantity]); };
        int drawn = 0;
        for (const FigureLine& l : RecordsOf<FigureLine>(figure)) {
            if (l.type != 0 || l.width != c.width || l.y2 - l.y1 < c.minStep || l.y2 - l.y1 > c.maxStep) continue;
            for (const auto& [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
                ++drawn;
                // The depths the drawn unit stands for, and the table rows about them.
                const double top = (y - 1250 - 1) / s.LengthScale, bottom = (y - 1250 + 1) / s.LengthScale;
                double lo = std::numeric_limits<double>::infinity(), hi = -lo;
                for (std::size_t k = 0; k < table.size(); ++k) {
                    const bool before = k + 1 < table.size() && table[k + 1].depth <= top;
                    const bool after = k > 0 && table[k - 1].depth >= bottom;
                    if (before || after) continue;
                    lo = std::min(lo, table[k].*c.value);
                    hi = std::max(hi, table[k].*c.value);
                }
                EXPECT_GE(x, X(lo) - 1) << "depth " << (y - 1250) / s.LengthScale;
                EXPECT_LE(x, X(hi) + 1) << "depth " << (y - 1250) / s.LengthScale;
            }
        }
        EXPECT_GT(drawn, 100);
    }
}

// Two deck members of 8 and 12.5 m: 20.5 m of deck on an axis of 21.
TEST(DeckForceFigure, CurvesThroughTheMemberEndValues) {
    const fs::path dir = TempFolder("deck_forces");
    CReportJob job(dir);
    job.CaseNames[2] = "地震時";
    // Three points; the largest moment at the middle one or at the start.
    auto member = [](std::vector<double> at, std::vector<double> shear, std::vector<double> moment) {
        exchange::DeckMemberForces d;
        for (std::size_t k = 0; k < at.size(); ++k) d.Points.push_back({at[k], 0.0, shear[k], moment[k]});
        d.MaxMoment = *std::max_element(moment.begin(), moment.end(),
                                        [](double a, double b) { return std::fabs(a) < std::fabs(b); });
        d.MaxMomentAt = moment[1] == d.MaxMoment ? at[1] : 0.0;
        return d;
    };
    job.DeckDiagrams[2] = {member({0.0, 4.0, 8.0}, {15.0, 0.0, -15.0}, {0.0, 40.0, -20.0}),
                           member({0.0, 6.25, 12.5}, {12.0, 0.0, -12.0}, {-20.0, 10.0, 30.0})};
    EXPECT_EQ(WriteDeckForceFigure(job, 2), "ZM_JB2.PZK");
    const reportfile::Figure figure = ReadFigure(dir / "ZM_JB2.PZK");
    ExpectInsideFrame(figure, "ZM_JB2.PZK");
    const auto lines = RecordsOf<FigureLine>(figure);
    // Moments on ±50 over 3400 units: x(M) = 500 + (M + 50) × 34; length
    // y(s) = 5050 − trunc(s × 4700 / 21).
    auto x = [](double m) { return 500 + static_cast<int>((m + 50.0) * 34.0); };
    auto y = [](double at) { return 5050 - static_cast<int>(at * 4700.0 / 21.0); };
    auto endsAt = [&](int px, int py) {
        return std::any_of(lines.begin(), lines.end(), [&](const FigureLine& l) {
            return l.width == 6 && std::abs(l.x2 - px) <= 1 && std::abs(l.y2 - py) <= 1;
        });
    };
    EXPECT_TRUE(endsAt(x(40.0), y(4.0)));
    EXPECT_TRUE(endsAt(x(-20.0), y(8.0)));
    EXPECT_TRUE(endsAt(x(10.0), y(8.0 + 6.25)));
    EXPECT_TRUE(endsAt(x(30.0), y(20.5)));
    // The largest moment (+40 at 4 m) is marked, its leader outside the curve
    // to the frame's right edge, the label turned along it beyond the point.
    EXPECT_TRUE(HasLine(lines, x(40.0), y(4.0), 3900, y(4.0)));
    const auto texts = RecordsOf<FigureText>(figure);
    const FigureText* mark = FindText(texts, "Max= +40.000(kN・m)");
    ASSERT_NE(mark, nullptr);
    EXPECT_GT(mark->x - 70, x(40.0));
}

// The deck figures of the five examples: every text a gap clear of every
// line. The legend boxes' captions, turned to read upwards, filled their
// boxes' width and touched both rules (27 figures); they now stand on one
// line 20 units inside.
TEST(DeckForceFigure, TextsStandClearOfTheRules) {
    int figures = 0;
    for (const char* example :
         {"rc_pier", "pc_pier", "rc_pier_limit_state", "rc_pier_soft_clay", "rc_pier_soft_clay_across"}) {
        SCOPED_TRACE(example);
        const ChainRun run = RunChain(example, std::string("deck_texts_") + example);
        std::string err;
        ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
        for (const auto& entry : fs::directory_iterator(run.folder)) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with("ZM_JB")) continue;
            ExpectTextsClearOfLines(ReadFigure(entry.path()), name, kLabelGap);
            ++figures;
        }
        if (std::string(example) == "rc_pier") {
            // Looked at: the legend of the first case's figure.
            WriteReportPdf(run.folder);
            SavePageWith(run.folder, "〔上部工〕", "モーメント M", "qantor_deck_figure_legend");
        }
    }
    EXPECT_EQ(figures, 27);
}

// Equal moments of −5 kN·m along an unloaded member (the shear 0).
TEST(DeckForceFigure, EqualNegativeValuesStayInsideTheAxis) {
    const fs::path dir = TempFolder("deck_negative");
    CReportJob job(dir);
    exchange::DeckMemberForces d;
    d.Points = {{0.0, 0.0, 0.0, -5.0}, {5.0, 0.0, 0.0, -5.0}};
    d.MaxMoment = -5.0;
    job.DeckDiagrams[0] = {d};
    WriteDeckForceFigure(job, 0);
    const reportfile::Figure figure = ReadFigure(dir / "ZM_JB0.PZK");
    ExpectInsideFrame(figure, "ZM_JB0.PZK");
    // The moment curve's lines, not the legend's sample of it (x = 375, in
    // its box left of the value axes).
    for (const FigureLine& l : RecordsOf<FigureLine>(figure))
        if (l.width == 6 && l.y1 < 5050 && !(l.x1 == 375 && l.x2 == 375)) {
            EXPECT_TRUE(l.x1 >= 500 && l.x1 <= 3900 && l.x2 >= 500 && l.x2 <= 3900);
        }
}

// An unloaded deck group: every value and its largest moment -0, here put
// at the group's far end (Velmik gives its start). The figure marks a zero,
// signed as the figures sign every value, never "-0.000".
TEST(DeckForceFigure, AnUnloadedGroupsLargestMomentIsZero) {
    const fs::path dir = TempFolder("deck_unloaded");
    CReportJob job(dir);
    exchange::DeckMemberForces d;
    d.Points = {{0.0, 0.0, -0.0, -0.0}, {2.5, 0.0, -0.0, -0.0}, {5.0, 0.0, -0.0, -0.0}};
    d.MaxMoment = -0.0;
    d.MaxMomentAt = 5.0;
    job.DeckDiagrams[0] = {d};
    WriteDeckForceFigure(job, 0);
    const auto texts = RecordsOf<FigureText>(ReadFigure(dir / "ZM_JB0.PZK"));
    EXPECT_NE(FindText(texts, "Max=  +0.000(kN・m)"), nullptr);
    for (const FigureText& t : texts) EXPECT_EQ(t.text.find("-0.0"), std::string::npos) << t.text;
}

// A pile series on FrameJob's leg from (16, 0) down to (16, −8), a point a
// metre: displacement, shear and moment at point k. The moment's slope down
// the pile is the shear, as Velmik writes them.
template <typename Moment, typename Shear, typename Displacement>
std::vector<exchange::DiagramPoint> LegDiagram(Moment moment, Shear shear, Displacement displacement) {
    std::vector<exchange::DiagramPoint> d;
    for (int k = 0; k <= 8; ++k)
        d.push_back({double(k), displacement(k), shear(k), moment(k), 16.0, -double(k), 0.0, 0});
    return d;
}

// The leg as the job's one pile in the soil.
void SetLegSeries(CReportJob& job, std::size_t c, const std::vector<exchange::DiagramPoint>& d) {
    job.Piles.resize(1);
    job.Piles[0].PointCount = static_cast<int>(d.size());
    job.Piles[0].Diagrams[c] = d;
}

TEST(PileDiagramFigures, CurveAcrossThePileAndValuesAtTheNodes) {
    FigureWork work;
    const fs::path dir = TempFolder("pile_diagrams");
    CReportJob job = FrameJob(dir);
    // The leg from node 9 (16, 0) down to node 10 (16, −8) is the pile.
    std::vector<exchange::DiagramPoint> d = LegDiagram([](int k) { return 80.0 - 10.0 * k; }, [](int) { return -10.0; },
                                                       [](int) { return 1.0; });
    SetLegSeries(job, 0, d);
    // Case 1: the same pile with a tenth of the moments.
    for (exchange::DiagramPoint& p : d) {
        p.Moment /= 10.0;
        p.Shear /= 10.0;
    }
    SetLegSeries(job, 1, d);
    EXPECT_EQ(WritePileDiagramFigures(job, work, 0, 2), "ZM_FMD0.PZK");
    EXPECT_EQ(WritePileDiagramFigures(job, work, 1, 2), "ZM_FMD1.PZK");
    const reportfile::Figure figure = ReadFigure(dir / "ZM_FMD0.PZK");
    ExpectInsideFrame(figure, "ZM_FMD0.PZK");
    const auto texts = RecordsOf<FigureText>(figure);
    // The pile's head and its tip are frame nodes: both carry their values.
    EXPECT_NE(FindText(texts, "+80.000"), nullptr);
    EXPECT_NE(FindText(texts, "+0.000"), nullptr);
    // A straight line from 80 at the head to 0 at the tip: of its 161
    // samples the ends stay, and the last before the tip, where the value
    // comes down to zero.
    int curve = 0;
    for (const FigureLine& l : RecordsOf<FigureLine>(figure)) curve += l.width == 6;
    EXPECT_EQ(curve, 2);
    // Each case drawn to its own largest value: the head's 80 and 8 both
    // reach as far from the pile (the model's right leg, a vertical line).
    auto reach = [&](const fs::path& file) {
        const auto lines = RecordsOf<FigureLine>(ReadFigure(file));
        int leg = 0;
        for (const FigureLine& l : lines)
            if (l.width == 2 && l.x1 == l.x2 && l.y1 != l.y2) leg = std::max(leg, l.x1);
        int widest = 0;
        for (const FigureLine& l : lines)
            if (l.width == 6) widest = std::max({widest, std::abs(l.x1 - leg), std::abs(l.x2 - leg)});
        return widest;
    };
    EXPECT_GT(reach(dir / "ZM_FMD0.PZK"), 100);
    EXPECT_EQ(reach(dir / "ZM_FMD1.PZK"), reach(dir / "ZM_FMD0.PZK"));
    EXPECT_NE(FindText(RecordsOf<FigureText>(ReadFigure(dir / "ZM_FMD1.PZK")), "+8.000"), nullptr);
}

// Squared distance of (x, y) from the polyline through `points`.
double Distance2ToPolyline(double x, double y, const std::vector<DrawnPoint>& points) {
    double best = 1e300;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const double ax = points[k].x, ay = points[k].y;
        const double dx = points[k + 1].x - ax, dy = points[k + 1].y - ay;
        const double l2 = dx * dx + dy * dy;
        const double t = l2 > 0.0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / l2, 0.0, 1.0) : 0.0;
        const double ex = x - ax - t * dx, ey = y - ay - t * dy;
        best = std::min(best, ex * ex + ey * ey);
    }
    return best;
}

std::vector<DrawnPoint> Kept(const std::vector<DrawnPoint>& points, const std::vector<char>& keep) {
    std::vector<DrawnPoint> out;
    for (std::size_t k = 0; k < points.size(); ++k)
        if (keep[k]) out.push_back(points[k]);
    return out;
}

// The drawing resolution: a figure unit on the A4 page is 190 / 4500 mm,
// a 600-dpi dot 25.4 / 600 mm, so the tolerance is one unit, just over.
TEST(PolylineThinning, ToleranceIsAPrintersDot) {
    EXPECT_NEAR(kDiagramTolerance, 1.0026, 1e-4);
}

// A straight run of whole-unit points, truncated as the figures truncate,
// goes to its two ends; a flagged point stays however straight the run.
TEST(PolylineThinning, StraightRunCollapsesToItsEndsAndFlaggedPointsStay) {
    std::vector<DrawnPoint> points;
    for (int i = 0; i <= 3000; ++i) points.push_back({1000 + i / 7, 500 + static_cast<int>(i * 1.37)});
    std::vector<char> keep(points.size(), 0);
    ThinPolyline(points, keep, kDiagramTolerance);
    EXPECT_EQ(std::count(keep.begin(), keep.end(), 1), 2);
    EXPECT_TRUE(keep.front() && keep.back());

    std::fill(keep.begin(), keep.end(), 0);
    keep[1234] = 1;
    ThinPolyline(points, keep, kDiagramTolerance);
    EXPECT_EQ(std::count(keep.begin(), keep.end(), 1), 3);
    EXPECT_TRUE(keep[1234]);
}

// Curves as the diagrams draw them, at every 0.05 m of piles from 5 to 150
// m: every point of the full polyline (its vertices and points along each
// segment) lies within the tolerance of the thinned one, and a curve keeps
// its bends: a parabola its vertex, a decaying wave each of its turns.
TEST(PolylineThinning, ThinnedCurveStaysWithinTheToleranceOfTheFullOne) {
    struct Case {
        const char* name;
        double (*value)(double);  // -1 .. 1 along the pile, s from 0 to 1
        std::size_t turns;        // interior samples where the value turns
    };
    const Case cases[] = {
        {"parabola", [](double s) { return 1.0 - 4.0 * (s - 0.5) * (s - 0.5); }, 1},
        {"decaying wave", [](double s) { return std::exp(-4.0 * s) * std::cos(12.0 * s); }, 3},
        {"line", [](double s) { return 1.0 - s; }, 0},
    };
    for (const Case& c : cases)
        for (const double length : {5.0, 40.0, 150.0}) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << length << " m");
            // A raked pile 5000 units long on the page, values up to 1500 units across.
            const int samples = static_cast<int>(length / 0.05);
            std::vector<DrawnPoint> points;
            std::vector<int> turns;
            for (int j = 0; j <= samples; ++j) {
                const double s = static_cast<double>(j) / samples;
                const double across = 1500.0 * c.value(s);
                points.push_back({static_cast<int>(700.0 + 1000.0 * s + across * 0.98),
                                  static_cast<int>(600.0 + 5000.0 * s - across * 0.2)});
                if (j > 0 && j < samples) {
                    const double before = c.value((j - 1.0) / samples), after = c.value((j + 1.0) / samples);
                    const double v = c.value(s);
                    if ((v > before) != (after > v)) turns.push_back(j);
                }
            }
            ASSERT_EQ(turns.size(), c.turns);
            std::vector<char> keep(points.size(), 0);
            for (int j : turns) keep[static_cast<std::size_t>(j)] = 1;
            ThinPolyline(points, keep, kDiagramTolerance);
            for (int j : turns) EXPECT_TRUE(keep[static_cast<std::size_t>(j)]) << j;
            const std::vector<DrawnPoint> thinned = Kept(points, keep);
            // 150 m at 0.05 m: 3000 samples a unit and a half apart.
            if (length == 150.0) {
                EXPECT_LT(thinned.size() * 10, points.size()) << thinned.size();
            }
            const double limit2 = kDiagramTolerance * kDiagramTolerance + 1e-9;
            double worst = 0.0;
            for (std::size_t k = 0; k + 1 < points.size(); ++k)
                for (double t = 0.0; t <= 1.0; t += 0.125) {
                    const double x = points[k].x + t * (points[k + 1].x - points[k].x);
                    const double y = points[k].y + t * (points[k + 1].y - points[k].y);
                    worst = std::max(worst, Distance2ToPolyline(x, y, thinned));
                }
            EXPECT_LE(worst, limit2) << std::sqrt(worst);
        }
}

// The moment figure of one vertical pile with a frame node partway down,
// 3 m below the head, where a value is printed: the curve keeps the point of
// the largest value, both sides of every zero crossing and the labelled
// point, and a diagram of constant shear is one line along the pile.
TEST(PileDiagramFigures, ThinnedCurveKeepsItsExtremesCrossingsAndLabelledPoints) {
    FigureWork work;
    const fs::path dir = TempFolder("pile_diagram_thinning");
    CReportJob job = FrameJob(dir);
    // Node 11 at (16, −3) on the leg from (16, 0) down to (16, −8).
    CReportNode mid;
    mid.X = 16.0;
    mid.Y = -3.0;
    mid.NodeNumber = static_cast<int>(job.Model.Nodes.size());
    job.Model.Nodes.push_back(mid);
    CReportMember lower;
    lower.NodeI = mid.NodeNumber;
    lower.NodeJ = job.Model.Members[8].NodeJ;
    job.Model.Members[8].NodeJ = mid.NodeNumber;
    job.Model.Members.push_back(lower);
    // Moments a parabola, 0 at both ends and 16 at 4 m; displacements from +2
    // through 0 at 4 m to −2.
    SetLegSeries(job, 0,
                 LegDiagram([](int k) { return 16.0 - (k - 4.0) * (k - 4.0); }, [](int) { return -10.0; },
                            [](int k) { return 2.0 - 0.5 * k; }));
    WritePileDiagramFigures(job, work, 0, 0);
    WritePileDiagramFigures(job, work, 0, 1);
    // The moment's with the shear that is its slope, −2(k − 4).
    SetLegSeries(job, 0,
                 LegDiagram([](int k) { return 16.0 - (k - 4.0) * (k - 4.0); }, [](int k) { return -2.0 * (k - 4.0); },
                            [](int k) { return 2.0 - 0.5 * k; }));
    WritePileDiagramFigures(job, work, 0, 2);
    // The diagrams centre the model on x = 2000.
    const FigureGeometry& g = work.Frame->Geometry;
    const int leg = g.ToX(16.0, 2000 - Units((g.ModelMaxX - g.ModelMinX) / 2.0 * g.FigureScale));
    const int head = g.ToY(0.0);
    auto curveOf = [&](const char* name) {
        std::vector<FigureLine> curve;
        for (const FigureLine& l : RecordsOf<FigureLine>(ReadFigure(dir / name)))
            if (l.width == 6) curve.push_back(l);
        return curve;
    };
    auto vertexAt = [](const std::vector<FigureLine>& curve, int x, int y, int slack) {
        return std::any_of(curve.begin(), curve.end(), [&](const FigureLine& l) {
            return std::abs(l.x2 - x) <= slack && std::abs(l.y2 - y) <= slack;
        });
    };

    // Constant shear, −10 everywhere, the figure's largest value: one line at
    // the full free width to the right of the pile, from the head to the
    // labelled point at 3 m and on to the tip.
    const auto shear = curveOf("ZM_FSD0.PZK");
    ASSERT_EQ(shear.size(), 2u);
    const int margin = shear.front().x1 - leg;
    EXPECT_GT(margin, 300);
    EXPECT_EQ(shear.front().y1, head);
    EXPECT_EQ(shear.back().x2, leg + margin);
    EXPECT_LE(std::abs(shear.front().y2 - g.ToY(-3.0)), 1);

    // The moment's vertex: 16 at 4 m, the largest value, at the full free
    // width to the left (the pile runs down).
    const auto momentFigure = ReadFigure(dir / "ZM_FMD0.PZK");
    const auto moment = curveOf("ZM_FMD0.PZK");
    EXPECT_TRUE(vertexAt(moment, leg - margin, g.ToY(-4.0), 1));
    // The labelled point, 15 at 3 m: its leader ends on a vertex of the curve.
    EXPECT_NE(FindText(RecordsOf<FigureText>(momentFigure), "+15.000"), nullptr);
    const int labelX = leg - static_cast<int>(margin * 15.0 / 16.0);
    EXPECT_TRUE(HasLine(RecordsOf<FigureLine>(momentFigure), leg, g.ToY(-3.0), labelX, g.ToY(-3.0)));
    EXPECT_TRUE(vertexAt(moment, labelX, g.ToY(-3.0), 1));
    EXPECT_LT(moment.size(), 60u);  // of 160

    // The displacement falls straight through zero at 4 m: the samples on
    // both sides of it stay, at 3.95 and 4.05 m (4 m itself reads as zero).
    const auto displacement = curveOf("ZM_FXD0.PZK");
    EXPECT_TRUE(vertexAt(displacement, leg, g.ToY(-4.0), 1));
    EXPECT_TRUE(vertexAt(displacement, leg - static_cast<int>(margin * 0.0125), g.ToY(-3.95), 1));
    EXPECT_TRUE(vertexAt(displacement, leg + static_cast<int>(margin * 0.0125), g.ToY(-4.05), 1));
    // A sloping straight line: the ends, the labelled point, the crossing,
    // and a few steps of the truncation's staircase (whole units in both
    // coordinates lie up to 1.4 units off the line).
    EXPECT_LE(displacement.size(), 20u);  // of 160

    // Case 1: a moment of 10 with a bump to 10.01 at 4 m, less than a unit
    // across on the page, level at its top (the shear 0): no tolerance would
    // keep it, the turn does.
    SetLegSeries(
        job, 1,
        LegDiagram([](int k) { return k == 4 ? 10.01 : 10.0; }, [](int) { return 0.0; }, [](int) { return 1.0; }));
    WritePileDiagramFigures(job, work, 1, 2);
    const auto bump = curveOf("ZM_FMD1.PZK");
    EXPECT_TRUE(std::any_of(bump.begin(), bump.end(), [&](const FigureLine& l) { return l.y2 == g.ToY(-4.0); }));
}

// ---------------------------------------------------------------------------
// The PC section figures.

CReportJob PcSectionJob(const fs::path& dir, int lines, double flat) {
    CReportJob job(dir);
    job.Conditions.PierType = 0;
    job.Conditions.StudyPositionCountPar = lines;
    CPcDeckData pc;
    pc.BeamPosition = 0;
    pc.BeamDims = {0.3, 1.0, 0.5, 2.0, flat, 1.5, 0.4};
    // Two end parts, and per recess its slopes and its width, and the flats.
    const int recesses = std::max(lines - 1, 1);
    job.Conditions.PlanWidth = 2.0 * 1.0 + recesses * 3.0 + (recesses - 1) * flat;
    pc.GirderDims = {700.0, 100.0, 200.0, 600.0, 80.0, 150.0, 20.0, 400.0, 170.0, 80.0};
    job.PcDeck = pc;
    return job;
}

int CountLinesBeforeFirstText(const reportfile::Figure& figure) {
    int n = 0;
    for (const auto& r : figure.records) {
        if (std::holds_alternative<FigureText>(r)) break;
        n += std::holds_alternative<FigureLine>(r);
    }
    return n;
}

TEST(PcSectionFigures, BeamRecessesFollowThePileLines) {
    FigureWork work;
    const fs::path dir = TempFolder("pc_beam");
    // 1 and 2 lines: one recess; 4 lines: two full groups and the last.
    // Elevation nodes 3 + 4 per group + 1, cross-section 8, then the five
    // lines of the recess-depth dimension before its label.
    for (const auto& [lines, segments] : {std::pair{1, 16}, std::pair{2, 16}, std::pair{4, 24}}) {
        CReportJob job = PcSectionJob(dir, lines, 3.0);
        WritePcSectionFigures(job, work);
        const reportfile::Figure figure = ReadFigure(dir / "ZM_PCU.PZK");
        EXPECT_EQ(figure.nameLine, "zm_pcu.pzk    受梁図");
        EXPECT_EQ(CountLinesBeforeFirstText(figure), segments + 5) << lines;
        // The elevation closes at the deck's far end.
        const auto texts = RecordsOf<FigureText>(figure);
        EXPECT_NE(FindText(texts, "0.300"), nullptr);
        EXPECT_NE(FindText(texts, "1.500"), nullptr);
        EXPECT_EQ(FindText(texts, "3.000") != nullptr, true) << "flat between recesses";
    }
    CReportJob job = PcSectionJob(dir, 4, 0.0);
    WritePcSectionFigures(job, work);
    EXPECT_EQ(FindText(RecordsOf<FigureText>(ReadFigure(dir / "ZM_PCU.PZK")), "0.000"), nullptr);
}

TEST(PcSectionFigures, InterGirderConcreteAndGirderDimensions) {
    FigureWork work;
    const fs::path dir = TempFolder("pc_girder");
    auto figures = [&](std::array<double, 10> g) {
        CReportJob job = PcSectionJob(dir, 2, 3.0);
        job.PcDeck->GirderDims = g;
        WritePcSectionFigures(job, work);
        return std::pair{ReadFigure(dir / "ZM_PCK.PZK"), ReadFigure(dir / "ZM_PCH.PZK")};
    };
    const std::array<double, 10> base{700.0, 100.0, 200.0, 600.0, 80.0, 150.0, 20.0, 400.0, 170.0, 80.0};
    const auto [pck, pch] = figures(base);
    // Chamfer 100 mm → 0.100; height (600 − 200 − 100) mm → 0.300.
    const auto gap = RecordsOf<FigureText>(pck);
    EXPECT_EQ(std::count_if(gap.begin(), gap.end(), [](const FigureText& t) { return t.text == "0.100"; }), 2);
    EXPECT_NE(FindText(gap, "0.300"), nullptr);
    // The girder is 800 units wide at x 3000: its bottom corners.
    const auto outline = RecordsOf<FigureLine>(pch);
    ASSERT_GE(outline.size(), 15u);
    EXPECT_EQ(outline[0].x1, 3000);
    EXPECT_EQ(outline[0].x2, 3800);
    EXPECT_EQ(outline[0].y1, 1500 - static_cast<int>(600.0 * 800.0 / 700.0));
    EXPECT_NE(FindText(RecordsOf<FigureText>(pch), "900"), nullptr);  // 700 + 2 × 100

    auto counts = [](const reportfile::Figure& f) {
        return std::pair{RecordsOf<FigureLine>(f).size(), RecordsOf<FigureText>(f).size()};
    };
    const auto [lines, texts] = counts(pch);
    // A chamfer drawn 57 units long (50 mm) loses its two arrowheads.
    std::array<double, 10> g = base;
    g[1] = 50.0;
    EXPECT_EQ(counts(figures(g).second), std::pair(lines - 4, texts));
    // No void height: the void chain goes (26 lines and 5 labels).
    g = base;
    g[4] = 0.0;
    const auto noVoid = counts(figures(g).second);
    EXPECT_EQ(noVoid, std::pair(lines - 26, texts - 5));
    // No void chamfer as well: the bottom chain keeps its lines but loses
    // its three middle labels.
    g[6] = 0.0;
    EXPECT_EQ(counts(figures(g).second), std::pair(noVoid.first, noVoid.second - 3));
}

// ---------------------------------------------------------------------------
// The example piers.

// The end points of the axis of every pile of row 0, from the project's own
// values through the figure's scale.
void ExpectPileAxes(const CReportJob& job, const FigureWork& work, const harlune::Project_Data& p,
                    const reportfile::Figure& figure) {
    const CDesignConditions& d = job.Conditions;
    const FigureGeometry& g = work.Drawing;
    std::vector<FigureLine> axes;
    for (const FigureLine& l : RecordsOf<FigureLine>(figure))
        if (l.type == 3) axes.push_back(l);
    const int perRow = job.PilesPerRow();
    ASSERT_EQ(axes.size(), static_cast<std::size_t>(perRow));
    ASSERT_EQ(d.Direction, 0);
    const double slope = p.basic.pier_type == 1 ? p.superstructure.slab.deck_slope : 0.0;
    for (int c = 0; c < perRow; ++c) {
        const harlune::Pile_Record& rec = p.pile(d.StudyRow[1] + 1, c + 1);
        const double theta = rec.dims.batter_angle * std::numbers::pi / 180.0;
        const double x = job.Piles[static_cast<std::size_t>(c)].Dimension.HeadPosition;
        double headY = 0.0;
        if (p.basic.pier_type == 1) {
            // Mid-deck, the deck rising with its slope.
            headY = (p.geometry.deck_top + p.geometry.deck_bottom) / 2.0 + x * slope / 100.0;
        } else {
            // The receiving beam's centre under the paving.
            const CPcDeckData& pc = *job.PcDeck;
            headY = p.geometry.deck_top - pc.PavementThickness - (pc.BeamDims[5] - pc.BeamDims[0]) / 2.0 -
                    pc.BeamDims[6];
        }
        // The length runs from the head reference (flag 0) or from the soffit.
        const double along = rec.dims.length +
                             (d.PileLengthSetting == 0 ? 0.0 : (headY - p.geometry.deck_bottom - x * slope / 100.0) / std::cos(theta));
        const double tipX = x + along * std::sin(theta), tipY = headY - along * std::cos(theta);
        auto X = [&](double v) { return g.ColumnLeft[2] + (v - g.ModelMinX) * g.FigureScale; };
        auto Y = [&](double v) { return 6000 - (v - g.ModelMinY) * g.FigureScale; };
        const FigureLine& a = axes[static_cast<std::size_t>(c)];
        EXPECT_NEAR(a.x2, X(tipX), 1.01) << "pile " << c;
        EXPECT_NEAR(a.y2, Y(tipY), 1.01) << "pile " << c;
        if (d.HeadCut == 0) {
            EXPECT_NEAR(a.x1, X(x), 1.01) << "pile " << c;
            EXPECT_NEAR(a.y1, Y(headY), 1.01) << "pile " << c;
        }
        // The drawn axis is at the pile's batter.
        EXPECT_NEAR(std::atan2(a.x2 - a.x1, a.y2 - a.y1), theta, 0.01) << "pile " << c;
    }
}

void ExpectExampleFigures(const std::string& example) {
    FigureWork work;
    const ChainRun run = RunChain(example, "figures_" + example);
    CReportJob job(run.folder);
    job.ReadPcHoro();
    job.ReadDesignConditions();
    job.FillCaseNames();
    job.FillRowNames();
    std::vector<std::string> names;

    // Row 0 alone first, for its geometry; then every row.
    const int lastRow = job.Conditions.LastRow;
    job.Conditions.LastRow = 0;
    WriteConditionFigures(job, work);
    ExpectPileAxes(job, work, run.data, ReadFigure(run.folder / "ZM_KNT0.PZK"));
    job.Conditions.LastRow = lastRow;
    WriteConditionFigures(job, work);
    for (int row = 0; row <= lastRow; ++row) names.push_back("ZM_KNT" + std::to_string(row) + ".PZK");

    job.ReadModelList();
    names.push_back(WriteFrameFigure(job, work));
    // One numbered member per member of the analysis input.
    int members = 0;
    for (const FigureText& t : RecordsOf<FigureText>(ReadFigure(run.folder / "ZM_FRM.PZK")))
        members += t.text.starts_with("(");
    EXPECT_EQ(static_cast<std::size_t>(members), ReadFrameModel(run.folder / "WIN_VEK2.CAL").Members.size());
    for (int c = 0; c < kDesignCases; ++c)
        if (job.NodeLoadCount[static_cast<std::size_t>(c)] + job.MemberLoadCount[static_cast<std::size_t>(c)] > 0)
            names.push_back(WriteLoadFigures(job, work, c));
    for (const std::string& name : names) ExpectInsideFrame(ReadFigure(run.folder / name), name);
    if (job.PcDeck) {
        WritePcSectionFigures(job, work);
        for (const char* name : {"ZM_PCU.PZK", "ZM_PCK.PZK", "ZM_PCH.PZK"}) ReadFigure(run.folder / name);
    }
}

TEST(ExampleFigures, RcPier) { ExpectExampleFigures("rc_pier"); }

// Along the face line every pile is seen vertical, from the deck down.
TEST(ExampleFigures, RcPierAlongTheFaceLine) {
    FigureWork work;
    const ChainRun run = RunChain("rc_pier", "figures_rc_along", [](harlune::Project_Data& p) { p.basic.calc_direction = 1; });
    CReportJob job(run.folder);
    job.ReadDesignConditions();
    ASSERT_EQ(job.Conditions.Direction, 1);
    WriteConditionFigures(job, work);
    for (int row = 0; row <= job.Conditions.LastRow; ++row) {
        const std::string name = "ZM_KNT" + std::to_string(row) + ".PZK";
        const reportfile::Figure figure = ReadFigure(run.folder / name);
        ExpectInsideFrame(figure, name);
        int axes = 0;
        for (const FigureLine& l : RecordsOf<FigureLine>(figure))
            if (l.type == 3) {
                ++axes;
                EXPECT_EQ(l.x1, l.x2) << name;
                EXPECT_LT(l.y1, l.y2) << name;
            }
        EXPECT_EQ(axes, job.PilesPerRow()) << name;
    }
    job.ReadModelList();
    ExpectInsideFrame(ReadFigure(run.folder / WriteFrameFigure(job, work)), "ZM_FRM.PZK");
}
TEST(ExampleFigures, PcPier) { ExpectExampleFigures("pc_pier"); }

// Every node and member number of the five examples' load figures names
// its node or member at sight. A node's: its ink within a character (70
// units) of its node, and its middle nearer that node than any other by a
// quarter of a character (17.5); or, where the loads leave no such room, on
// a leader, a thin line from 20 units off its node (outside the node's
// circle of 15) to half a gap (4 units) short of its ink. A member's: its
// middle beside the member between its ends, its ink within two
// characters (140) of the member; or on a leader from 4 units off a point
// of the member's middle half. Before, pc_pier's "40", "41", "45" and "49"
// stood about 90 units (ink) and 136 units (middle) from their nodes,
// mid-bay, and its seismic figures left out 19 numbers each; then every
// number stood but two in the land-to-sea seismic figure, the members of
// the pile heads of the middle piles ((16), (24)), whose middles stand
// where the loads' lines meet: every leader from there crossed four lines.
// Now those two stand on leaders from higher up their members, and no
// figure leaves a number out.
TEST(ExampleFigures, LoadFigureNumbersStandAtTheirNodesAndMembers) {
    for (const char* example :
         {"rc_pier", "pc_pier", "rc_pier_limit_state", "rc_pier_soft_clay", "rc_pier_soft_clay_across"}) {
        SCOPED_TRACE(example);
        FigureWork work;
        const ChainRun run = RunChain(example, std::string("node_numbers_") + example);
        CReportJob job(run.folder);
        job.ReadPcHoro();
        job.ReadDesignConditions();
        job.FillCaseNames();
        job.FillRowNames();
        job.ReadModelList();
        int numbers = 0, members = 0, leaders = 0;
        for (int c = 0; c < kDesignCases; ++c) {
            if (job.NodeLoadCount[static_cast<std::size_t>(c)] + job.MemberLoadCount[static_cast<std::size_t>(c)] == 0)
                continue;
            const std::string name = WriteLoadFigures(job, work, c);
            const FigureGeometry& g = work.Frame->Geometry;
            std::vector<std::pair<int, int>> drawn;
            for (const FigureSegment& s : g.Segments)
                for (int node : {s.Start, s.End}) drawn.push_back(NodePoint(work, node));
            const reportfile::Figure figure = ReadFigure(run.folder / name);
            std::vector<FigureLine> thin;
            for (const FigureLine& l : RecordsOf<FigureLine>(figure))
                if (l.width == 1) thin.push_back(l);
            for (const FigureText& t : RecordsOf<FigureText>(figure)) {
                EXPECT_FALSE(t.text.starts_with("※ ")) << name << " " << t.text;
                const bool member = t.text.size() > 2 && t.text.front() == '(' && t.text.back() == ')';
                const std::string digits = member ? t.text.substr(1, t.text.size() - 2) : t.text;
                if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
                const int number = std::stoi(digits) - 1;
                // The ink, upright or turned to read upwards.
                const double length = static_cast<double>(t.text.size()) * t.cw / 2.0;
                double x0 = t.x, x1 = t.x + length, y0 = t.y - t.ch, y1 = t.y;
                if (t.angle == 90) x0 = t.x - t.ch, x1 = t.x, y0 = t.y - length;
                const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
                auto fromInk = [&](double x, double y) {
                    return std::hypot(std::max({x0 - x, 0.0, x - x1}), std::max({y0 - y, 0.0, y - y1}));
                };
                // A leader: a thin line from `off` about (px, py) to half a gap short of the ink.
                auto onLeader = [&](double px, double py, double off) {
                    return std::any_of(thin.begin(), thin.end(), [&](const FigureLine& l) {
                        return std::fabs(std::hypot(l.x1 - px, l.y1 - py) - off) <= 1.5 &&
                               std::fabs(fromInk(l.x2, l.y2) - kLabelGap / 2.0) <= 1.5;
                    });
                };
                if (member) {
                    ASSERT_LT(number, static_cast<int>(g.Segments.size())) << name << " " << t.text;
                    const FigureSegment& s = g.Segments[static_cast<std::size_t>(number)];
                    const auto [ax, ay] = NodePoint(work, s.Start);
                    const auto [bx, by] = NodePoint(work, s.End);
                    ++members;
                    // From 4 off a point of the middle half: its start at most that far off the half.
                    const double sx = ax, sy = ay, ex = bx - ax, ey = by - ay;
                    const auto fromHalf = [&](double x, double y) {
                        const double t = std::clamp(((x - sx) * ex + (y - sy) * ey) / (ex * ex + ey * ey), 0.25, 0.75);
                        return std::hypot(x - (sx + t * ex), y - (sy + t * ey));
                    };
                    const bool leader = std::any_of(thin.begin(), thin.end(), [&](const FigureLine& l) {
                        return fromHalf(l.x1, l.y1) <= 4.0 + 1.5 &&
                               std::fabs(fromInk(l.x2, l.y2) - kLabelGap / 2.0) <= 1.5;
                    });
                    if (leader) {
                        ++leaders;
                        continue;
                    }
                    const double dx = bx - ax, dy = by - ay, l = std::hypot(dx, dy);
                    const double along = ((cx - ax) * dx + (cy - ay) * dy) / (l * l);
                    EXPECT_GT(along, 0.0) << name << " " << t.text;
                    EXPECT_LT(along, 1.0) << name << " " << t.text;
                    // The corner nearest the member's line.
                    double nearest = 1e9;
                    for (const double x : {x0, x1})
                        for (const double y : {y0, y1}) nearest = std::min(nearest, std::fabs((x - ax) * dy - (y - ay) * dx) / l);
                    EXPECT_LE(nearest, 140.0) << name << " " << t.text;
                    continue;
                }
                ASSERT_LT(number, static_cast<int>(g.Nodes.size())) << name << " " << t.text;
                const std::pair<int, int> own = NodePoint(work, number);
                ++numbers;
                if (onLeader(own.first, own.second, 20.0)) {
                    ++leaders;
                    continue;
                }
                EXPECT_LE(fromInk(own.first, own.second), 70.0) << name << " " << t.text;
                const auto middle = [&](std::pair<int, int> p) { return std::hypot(cx - p.first, cy - p.second); };
                for (const auto& p : drawn) {
                    if (p == own) continue;
                    EXPECT_GE(middle(p), middle(own) + 17.5) << name << " " << t.text << " by (" << p.first << ", " << p.second << ")";
                }
            }
        }
        EXPECT_GT(members, 50);
        EXPECT_GT(numbers, 50);
        if (std::string(example) == "pc_pier") {
            EXPECT_GT(leaders, 10);
        }
        if (std::string(example) == "pc_pier" || std::string(example) == "rc_pier") {
            // Looked at: each number by its node or member, or on its leader.
            std::string err;
            ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
            WriteReportPdf(run.folder);
            SavePageWith(run.folder, "《 荷 重 図 》 常時", "《 荷 重 図 》 常時",
                         std::string("qantor_load_figure_numbers_") + example);
            SavePageWith(run.folder, "《 荷 重 図 》 地震時", "《 荷 重 図 》 地震時",
                         std::string("qantor_load_figure_numbers_seismic_") + example);
            SavePageWith(run.folder, "(陸 → 海)", "《 荷 重 図 》 地震時",
                         std::string("qantor_load_figure_numbers_seismic_land_to_sea_") + example);
            SavePageWith(run.folder, "《 解 析 モ デ ル 図 》", "《 解 析 モ デ ル 図 》",
                         std::string("qantor_model_figure_numbers_") + example);
        }
    }
}

}  // namespace
}  // namespace report::test
