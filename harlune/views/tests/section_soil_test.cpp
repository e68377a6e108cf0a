// The soil-layer boundaries of the section view as lines, for the pairs of
// layer sequences worked by hand in the view's description. Piles stand
// vertical at x = 0, 10, 20 ... from level 0 to the tip at -30; layer k's top
// is at -5 (k - 1) unless a case says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "harlune/views/section_view.hpp"

namespace harlune::views {
namespace {

using P = Dan_Soil_Pass;

struct Bent {
    Project_Data data;
    Dan_List list;

    // One string of layer letters per pile; equal letters are equal layers.
    explicit Bent(const std::vector<std::string>& piles, double step = 5, double first_top = 0) {
        const int n = static_cast<int>(piles.size());
        Set_Pile_Line_Counts(data, 1, n);
        list.bent_line = 1;
        list.tip_points.assign(1, 0);
        for (int j = 1; j <= n; ++j) {
            const double x = 10.0 * (j - 1);
            list.points.push_back({x, 0});
            list.points.push_back({x, -30});
            list.tip_points.push_back(static_cast<int>(list.points.size()) - 1);
            auto& soil = data.pile(1, j).soil;
            const std::string& layers = piles[static_cast<std::size_t>(j - 1)];
            soil.layer_count = static_cast<std::int16_t>(layers.size());
            for (std::size_t k = 1; k <= layers.size(); ++k) {
                soil.top_level[k] = first_top - step * static_cast<double>(k - 1);
                soil.n_value[k] = layers[k - 1];
                soil.cohesion[k] = 10;
            }
        }
    }
    std::vector<Dan_Soil_Line> Lines() const { return Make_Dan_Soil(list, data, Section_Perpendicular); }
};

Dan_Soil_Line J(Point2D a, Point2D b, P pass) { return {a, b, pass}; }
Dan_Soil_Line E(Point2D a, P pass) { return {a, a, pass}; }

TEST(SectionSoil, TheHandWorkedPairsGiveTheirLines) {
    struct Case {
        const char* what;
        std::vector<std::string> piles;
        std::vector<Dan_Soil_Line> lines;
    };
    const Case cases[] = {
        {"single pile: each boundary to both edges, also at x = 0",
         {"abc"},
         {E({0, -5}, P::Right_Edge), E({0, -10}, P::Right_Edge), E({0, -5}, P::Left_Edge),
          E({0, -10}, P::Left_Edge)}},
        {"same layers: joined, nothing in the second pass",
         {"abc", "abc"},
         {J({0, -5}, {10, -5}, P::First), J({0, -10}, {10, -10}, P::First), E({10, -5}, P::Right_Edge),
          E({10, -10}, P::Right_Edge), E({0, -5}, P::Left_Edge), E({0, -10}, P::Left_Edge)}},
        {"abc / axbc: x thins out to a point at A",
         {"abc", "axbc"},
         {J({0, -5}, {10, -5}, P::First), J({0, -10}, {10, -15}, P::First), J({0, -5}, {10, -10}, P::Second),
          E({10, -5}, P::Right_Edge), E({10, -10}, P::Right_Edge), E({10, -15}, P::Right_Edge),
          E({0, -5}, P::Left_Edge), E({0, -10}, P::Left_Edge)}},
        {"abc / ac: b/c runs to B's point below the tip",
         {"abc", "ac"},
         {J({0, -5}, {10, -5}, P::First), J({0, -10}, {10, -32}, P::First), E({10, -5}, P::Right_Edge),
          E({10, -32}, P::Right_Edge), E({0, -5}, P::Left_Edge), E({0, -10}, P::Left_Edge)}},
        {"abc / axc: the shared end makes x/c start below A's tip",
         {"abc", "axc"},
         {J({0, -5}, {10, -5}, P::First), J({0, -10}, {10, -5}, P::First), J({0, -32}, {10, -10}, P::Second),
          E({10, -5}, P::Right_Edge), E({10, -10}, P::Right_Edge), E({0, -5}, P::Left_Edge),
          E({0, -10}, P::Left_Edge)}},
        {"A with one layer: no joining line, nothing to compare with; b thins out to A's top",
         {"a", "ab"},
         {J({0, 0}, {10, -5}, P::Second), E({10, -5}, P::Right_Edge)}},
        {"a bent without piles", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Bent(c.piles).Lines(), c.lines);
    }
}

TEST(SectionSoil, TwentyLayersAndAShortEndPileDrawNothingAtLevelZero) {
    // Layers from -2 m down in 1.2 m steps; the tips at -30, so below-tip -32.
    const std::string twenty = "abcdefghijklmnopqrst";
    const Bent bent({twenty, twenty, "abc"}, 1.2, -2);
    const auto lines = bent.Lines();
    int right = 0, to_below_tip = 0;
    for (const auto& l : lines) {
        EXPECT_NE(l.from.y, 0.0);
        EXPECT_NE(l.to.y, 0.0);
        if (l.pass == P::Right_Edge) ++right;
        // The crossing with the axis is worked out, so x is near, not at, 10.
        if (l.pass == P::First && std::fabs(l.from.x - 10) < 1e-9) {
            EXPECT_NEAR(l.to.x, 20, 1e-9);
            if (l.to.y == -32) ++to_below_tip;
        }
    }
    // The short pile's boundaries 2 and 3 and its point below the tip.
    EXPECT_EQ(right, 3);
    EXPECT_EQ(to_below_tip, 17);  // the layers d to t that it lacks
    EXPECT_EQ(lines.back().from.y, -2 - 1.2 * 19);  // the left end pile's last boundary
}

TEST(SectionSoil, AFlatPileIsLeftOutOfTheChain) {
    Bent bent({"abc", "abc", "abc"});
    bent.list.tip_points[2] = -1;
    const auto lines = bent.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], J({0, -5}, {20, -5}, P::First));
}

}  // namespace
}  // namespace harlune::views
