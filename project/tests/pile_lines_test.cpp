// The pile lines of one direction: even layout, spacings, order.

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

#include "project/pile_lines.hpp"

using namespace harlune;

namespace {

std::vector<double> Laid_Out(double size, int count, bool at_edges) {
    std::vector<double> pos(1, 0.0);
    Make_Even_Layout(size, count, at_edges).Lay_Out(pos);
    return pos;
}

}  // namespace

TEST(PileLines, EvenLayoutByHand) {
    // 30 m, six lines 0.5 m inside the edges: 29 m / 5 = 5.8 m apart.
    EXPECT_EQ(Laid_Out(30.0, 6, false), (std::vector<double>{0.0, 0.5, 6.3, 12.1, 17.9, 23.7, 29.5, 30.0}));
    // Receiving-beam lines at the edges: 20 / 3 = 6.667 and 40 / 3 = 13.333
    // kept to three decimals, the last at the far edge itself.
    const auto beams = Laid_Out(20.0, 4, true);
    ASSERT_EQ(beams.size(), 6u);
    EXPECT_DOUBLE_EQ(beams[2], 6.667);
    EXPECT_DOUBLE_EQ(beams[3], 13.333);
    EXPECT_EQ(beams[4], 20.0);
    EXPECT_EQ(beams[5], 20.0);
    // 0.8 m holds no inset of 0.5 m on each side: six lines 0.16 m apart
    // from edge to edge, never backwards.
    const auto narrow = Laid_Out(0.8, 6, false);
    EXPECT_EQ(narrow[1], 0.0);
    EXPECT_DOUBLE_EQ(narrow[2], 0.16);
    EXPECT_DOUBLE_EQ(narrow[6], 0.8);
    EXPECT_TRUE(std::is_sorted(narrow.begin() + 1, narrow.end()));
    // Nothing to spread over: every line at the near edge.
    EXPECT_EQ(Laid_Out(0.0, 3, false), (std::vector<double>{0.0, 0.0, 0.0, 0.0, 0.0}));
    // One line stands in the middle.
    EXPECT_EQ(Laid_Out(7.0, 1, false), (std::vector<double>{0.0, 3.5, 7.0}));
    // Each line from one division: 29 m over five spacings is 5.8 m.
    const auto even = Make_Even_Layout(30.0, 6, false);
    EXPECT_EQ(even.Position(2), 6.3);
    EXPECT_EQ(even.Position(6), 29.5);
    EXPECT_EQ(even.Position(6), Laid_Out(30.0, 6, false)[6]);
    // 20 m with four lines: 19 m / 3 = 6.3333 m, rounded line by line, not
    // summed (which gave 0.500 / 6.833 / 13.166 / 19.499), the last at 19.5.
    EXPECT_EQ(Laid_Out(20.0, 4, false), (std::vector<double>{0.0, 0.5, 6.833, 13.167, 19.5, 20.0}));
    EXPECT_EQ(Mirror_Span(30.0, 0.5), 29.0);
}

TEST(PileLines, SpacingsAndDepartures) {
    const std::vector<double> pos{0.0, 0.5, 6.3, 12.1, 17.9, 23.7, 29.5, 30.0};
    const Pile_Lines lines(6, pos);
    EXPECT_EQ(lines.Spacing(1), 0.5);
    EXPECT_DOUBLE_EQ(lines.Spacing(3), 5.8);
    EXPECT_EQ(lines.Far_Edge(), 30.0);
    EXPECT_EQ(lines.Position(9), 0.0);  // an entry not held
    const auto even = Make_Even_Layout(30.0, 6, false);
    EXPECT_FALSE(lines.Departs_From(even));
    // Within half the last decimal the file keeps: the same layout.
    auto near = pos;
    near[4] += 0.0004;
    EXPECT_FALSE(Pile_Lines(6, near).Departs_From(even));
    near[4] += 0.0002;
    EXPECT_TRUE(Pile_Lines(6, near).Departs_From(even));

    // 24 m, four lines: 23 m / 3 = 7.6667. Each line rounded alone gives
    // 0.500 / 8.167 / 15.833 / 23.500; the spacing 7.667 rounded once and
    // summed, as projects were laid out before, 0.500 / 8.167 / 15.834 /
    // 23.501. Both are even; a line elsewhere is not.
    const auto four = Make_Even_Layout(24.0, 4, false);
    const std::vector<double> alone{0.0, 0.5, 8.167, 15.833, 23.5, 24.0};
    const std::vector<double> summed{0.0, 0.5, 8.167, 15.834, 23.501, 24.0};
    EXPECT_EQ(Laid_Out(24.0, 4, false), alone);
    EXPECT_FALSE(Pile_Lines(4, alone).Departs_From(four));
    EXPECT_FALSE(Pile_Lines(4, summed).Departs_From(four));
    const std::vector<double> mixed{0.0, 0.5, 8.167, 15.833, 23.501, 24.0};
    EXPECT_TRUE(Pile_Lines(4, mixed).Departs_From(four));
    // The earlier rule stopped a sum at the far edge: 20 m between the edges,
    // 6.667 apart, the last at 20, not 20.001.
    const std::vector<double> beams{0.0, 0.0, 6.667, 13.334, 20.0, 20.0};
    EXPECT_FALSE(Pile_Lines(4, beams).Departs_From(Make_Even_Layout(20.0, 4, true)));
}


