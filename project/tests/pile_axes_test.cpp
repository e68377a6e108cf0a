// The piles of a pier as the frame model lays them out, worked by hand.

#include "project/pile_axes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "project/project_data.hpp"

using namespace harlune;

namespace {

void Expect_Point(const common::Point3& got, const common::Point3& want, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << what << " [" << i << "]";
}

// A pile raked 10° (its tip towards +x) of 10 m from (1, 2, 3): the tip at
// head + 10 (sin 10°, 0, -cos 10°) = (2.736, 2, -6.848); raked the other
// way, x = 1 - 1.736 = -0.736; vertical, straight down. Rounded to the
// millimetre.
TEST(Pile_Axes, A_Tip_Lies_Along_The_Rake) {
    Expect_Point(Pile_Tip({1.0, 2.0, 3.0}, 10.0, 10.0, 0), {2.736, 2.0, -6.848}, "+10°");
    Expect_Point(Pile_Tip({1.0, 2.0, 3.0}, 10.0, -10.0, 0), {-0.736, 2.0, -6.848}, "-10°");
    Expect_Point(Pile_Tip({1.0, 2.0, 3.0}, 10.0, 0.0, 0), {1.0, 2.0, -7.0}, "vertical");
}

// One row at y = 5.0 of two piles: a vertical φ800 of 25 m at x = 2.0 and
// a φ1000 of 30 m raked 10° at x = 8.0, under an RC deck from +4.0 to +2.6
// sloping 1 %: the heads at the deck's middle, 3.3 + 0.01 x (3.32 and
// 3.38), the underside 2.6 + 0.01 x (2.62 and 2.68).
//   Lengths from the head: the raked tip at 8.0 + 30 sin 10° = 13.209,
//   3.38 - 30 cos 10° = -26.164; the vertical at 3.32 - 25 = -21.68.
//   Lengths from the underside: the part within the deck is added, 0.700
//   for the vertical (-22.38), 0.7 / cos 10° = 0.711 for the raked:
//   8.0 + 30.711 sin 10° = 13.333, 3.38 - 30.711 cos 10° = -26.864.
// Under a PC deck (+4.7, pavement 0.1, beam a = 0.4, f = 2.1, g = 0.3) the
// heads stand on the receiving beam's axis, 4.7 - 0.1 - (1.7 / 2 + 0.3) =
// 3.45, and its underside lies level whatever slope the RC page holds:
// the raked tip at 3.45 - 29.544 = -26.094.
TEST(Pile_Axes, Heads_Tips_And_Underside_By_Hand) {
    Project_Data d;
    d.basic.pier_type = 1;
    Set_Pile_Line_Counts(d, 1, 2);
    d.geometry.deck_top = 4.0;
    d.geometry.deck_bottom = 2.6;
    d.geometry.pile_positions[0] = {0.0, 5.0, 10.0};
    d.geometry.pile_positions[1] = {0.0, 2.0, 8.0, 12.0};
    d.superstructure.slab.deck_slope = 1.0;
    d.pile(1, 1).dims.length = 25.0;
    d.pile(1, 1).dims.diameter = 800.0;
    d.pile(1, 2).dims.length = 30.0;
    d.pile(1, 2).dims.batter_angle = 10.0;
    d.pile(1, 2).dims.diameter = 1000.0;

    Pier_Pile_Axes pier = Pile_Axes(d);
    ASSERT_EQ(pier.axes.size(), 2u);
    EXPECT_EQ(pier.ids, (std::vector<int>{101, 102}));
    Expect_Point(pier.axes[0].head, {2.0, 5.0, 3.32}, "vertical head");
    Expect_Point(pier.axes[0].tip, {2.0, 5.0, -21.68}, "vertical tip");
    Expect_Point(pier.axes[1].head, {8.0, 5.0, 3.38}, "raked head");
    Expect_Point(pier.axes[1].tip, {13.209, 5.0, -26.164}, "raked tip");
    EXPECT_DOUBLE_EQ(pier.axes[0].diameter, 0.8);
    EXPECT_DOUBLE_EQ(pier.axes[1].diameter, 1.0);
    EXPECT_NEAR(pier.axes[0].deckUnderside, 2.62, 1e-12);
    EXPECT_NEAR(pier.axes[1].deckUnderside, 2.68, 1e-12);

    d.pile_conditions.pile_length_setting = 1;
    pier = Pile_Axes(d);
    Expect_Point(pier.axes[0].tip, {2.0, 5.0, -22.38}, "vertical tip from the underside");
    Expect_Point(pier.axes[1].tip, {13.333, 5.0, -26.864}, "raked tip from the underside");

    d.basic.pier_type = 0;
    d.pile_conditions.pile_length_setting = 0;
    d.geometry.deck_top = 4.7;
    d.superstructure.curbs.pavement_thickness = 0.1;
    d.superstructure.beams.dims[0] = 0.4;
    d.superstructure.beams.dims[5] = 2.1;
    d.superstructure.beams.dims[6] = 0.3;
    pier = Pile_Axes(d);
    Expect_Point(pier.axes[1].head, {8.0, 5.0, 3.45}, "PC head");
    Expect_Point(pier.axes[1].tip, {13.209, 5.0, -26.094}, "PC raked tip");
    EXPECT_EQ(pier.axes[0].deckUnderside, 2.6);
    EXPECT_EQ(pier.axes[1].deckUnderside, 2.6);

    // A direction without pile lines has no piles.
    Set_Pile_Line_Counts(d, 0, 2);
    EXPECT_TRUE(Pile_Axes(d).axes.empty());
}

}  // namespace
