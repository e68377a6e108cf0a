// The pier's geometry the input table judges levels and positions against,
// worked by hand.

#include "project/pier_model.hpp"

#include <gtest/gtest.h>

#include "project/project_data.hpp"

using namespace harlune;

namespace {

// An RC deck from +4.4 to +2.2 under 0.1 of pavement, sloping -2 %, on two
// rows (y = 2.5, 7.5) of two lines across (x = 10, 20) of φ1000 piles on a
// block 10 long and 24 wide.
Project_Data Sloping_Rc_Deck() {
    Project_Data d;
    d.basic.pier_type = 1;
    Set_Pile_Line_Counts(d, 2, 2);
    auto& g = d.geometry;
    g.block_length = 10.0;
    g.block_width = 24.0;
    g.deck_top = 4.4;
    g.deck_bottom = 2.2;
    g.pile_positions[0] = {0.0, 2.5, 7.5, 10.0};
    g.pile_positions[1] = {0.0, 10.0, 20.0, 24.0};
    d.superstructure.slab.pavement_thickness = 0.1;
    d.superstructure.slab.deck_slope = -2.0;
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) {
            d.pile(i, j).dims.diameter = 1000.0;
            d.pile(i, j).soil.layer_count = 1;
        }
    // The ground of line 1 at -12 and -9.1, of line 2 at -8 and -8.5.
    d.pile(1, 1).soil.top_level[1] = -12.0;
    d.pile(2, 1).soil.top_level[1] = -9.1;
    d.pile(1, 2).soil.top_level[1] = -8.0;
    d.pile(2, 2).soil.top_level[1] = -8.5;
    // Each line: coated from +2.2, in the sea from -1.0, in the ground from the ground.
    for (int j = 1; j <= 2; ++j) {
        auto& c = d.pile(0, j).corrosion;
        c.Fsk_Count = 3;
        c.Fsk_Level = {0, 2.2, -1.0, 0};
        c.Fsk_LevelMode = {0, 0, 0, 1};
    }
    return d;
}

// Under the sloping deck the underside and the heads fall 0.02 a metre
// from the face line: at x = 10 the underside 2.2 - 0.2 = 2.0 and the
// heads (3.3 in the deck's middle) 3.1; at x = 20, 1.8 and 2.9. The
// concrete over the heads is the slab under its pavement: 2.2 - 0.1 = 2.1.
TEST(Pier_Model, The_Vertical_Section_Under_A_Sloping_Rc_Deck) {
    const Project_Data d = Sloping_Rc_Deck();
    EXPECT_DOUBLE_EQ(*Underside_At(d, 10.0), 2.0);
    EXPECT_DOUBLE_EQ(*Underside_At(d, 20.0), 1.8);
    EXPECT_DOUBLE_EQ(*Head_At(d, 10.0), 3.1);
    EXPECT_DOUBLE_EQ(*Head_At(d, 20.0), 2.9);
    const auto concrete = Head_Concrete_Of(d);
    ASSERT_TRUE(concrete);
    EXPECT_DOUBLE_EQ(concrete->depth, 2.1);
    EXPECT_FALSE(concrete->beam);

    const auto line1 = Line_Ground(d, 1), line2 = Line_Ground(d, 2);
    ASSERT_TRUE(line1 && line2);
    EXPECT_DOUBLE_EQ(line1->low, -12.0);
    EXPECT_DOUBLE_EQ(line1->high, -9.1);
    EXPECT_DOUBLE_EQ(line2->low, -8.5);
    EXPECT_DOUBLE_EQ(line2->high, -8.0);
    EXPECT_FALSE(Ground_At(d, 0, 1));  // a holder entry is no pile

    // A deck whose top is not above its underside holds nothing yet.
    Project_Data upside_down = d;
    upside_down.geometry.deck_top = 1.0;
    EXPECT_FALSE(Underside_At(upside_down, 10.0));
    EXPECT_FALSE(Head_At(upside_down, 10.0));
    EXPECT_FALSE(Head_Concrete_Of(upside_down));
    EXPECT_FALSE(Least_Deck_Slope(upside_down));
}

// The slope may lower the heads of each line no further than its highest
// corrosion limit (+2.2): 3.3 + x s / 100 >= 2.2 gives s >= -11 % at
// x = 10 and s >= -5.5 % at x = 20; the underside stays above the ground
// by a millimetre: 2.2 + x s / 100 >= -8.0 + 0.001 at x = 20 gives
// s >= -50.995 %. The least slope is -5.5 %. A PC deck lies level.
TEST(Pier_Model, The_Least_Slope_Keeps_Every_Line_Cut_Below_Its_Heads) {
    Project_Data d = Sloping_Rc_Deck();
    EXPECT_DOUBLE_EQ(*Least_Deck_Slope(d), -5.5);
    // Without corrosion ranges, the ground bounds it.
    for (int j = 1; j <= 2; ++j) d.pile(0, j).corrosion.Fsk_Count = 0;
    EXPECT_DOUBLE_EQ(*Least_Deck_Slope(d), -50.995);
    d.basic.pier_type = 0;
    EXPECT_FALSE(Least_Deck_Slope(d));
}

// A PC deck's heads are set into its receiving beam, g + f deep
// (0.6 + 1.7 = 2.3), and its underside lies level whatever slope the RC
// page holds.
TEST(Pier_Model, A_Pc_Deck_Sets_Its_Heads_Into_The_Receiving_Beam) {
    Project_Data d = Sloping_Rc_Deck();
    d.basic.pier_type = 0;
    d.superstructure.beams.dims[5] = 1.7;
    d.superstructure.beams.dims[6] = 0.6;
    const auto concrete = Head_Concrete_Of(d);
    ASSERT_TRUE(concrete);
    EXPECT_DOUBLE_EQ(concrete->depth, 2.3);
    EXPECT_TRUE(concrete->beam);
    EXPECT_DOUBLE_EQ(*Underside_At(d, 20.0), 2.2);
    d.superstructure.beams.dims[5] = 0;  // the beam not entered
    EXPECT_FALSE(Head_Concrete_Of(d));
}

// The deck overhangs its outer lines by at most the largest bay: lines at
// 2, 10.75, 13.25 and 22 have bays 8.75, 2.5 and 8.75; a single line, or
// lines at one place, have none.
TEST(Pier_Model, The_Overhang_Is_Bounded_By_The_Largest_Bay) {
    EXPECT_DOUBLE_EQ(*Overhang_Limit(std::vector<double>{0, 2.0, 10.75, 13.25, 22.0, 24.0}, 4), 8.75);
    EXPECT_FALSE(Overhang_Limit(std::vector<double>{0, 12.0, 24.0}, 1));
    EXPECT_FALSE(Overhang_Limit(std::vector<double>{0, 12.0, 12.0, 24.0}, 2));
    EXPECT_DOUBLE_EQ(*Overhang_Limit(Sloping_Rc_Deck(), 0), 5.0);
    EXPECT_DOUBLE_EQ(*Overhang_Limit(Sloping_Rc_Deck(), 1), 10.0);
}

// A φ1000 pile head at x = 10, y = 2.5 on the 24 by 10 block has 10 - 0.5 =
// 9.5 to the sea edge, 24 - 10 - 0.5 = 13.5 to the land edge, 2.0 and 7.0
// along the face line. Across a PC deck's receiving beam (beams on the
// lines along the face line, h 0.45, b 1.2) it has 0.45 + (1.2 - 1.0) / 2 =
// 0.55 to the face of the beam's lower part; along the beam, the deck's
// edges as before.
TEST(Pier_Model, The_Room_From_A_Pile_Head_To_The_Deck_Edge) {
    Project_Data d = Sloping_Rc_Deck();
    EXPECT_DOUBLE_EQ(*Edge_Room(d, 1, 1, 1, -1), 9.5);
    EXPECT_DOUBLE_EQ(*Edge_Room(d, 1, 1, 1, 1), 13.5);
    EXPECT_DOUBLE_EQ(*Edge_Room(d, 1, 1, 0, -1), 2.0);
    EXPECT_DOUBLE_EQ(*Edge_Room(d, 1, 1, 0, 1), 7.0);
    d.basic.pier_type = 0;
    d.geometry.beam_direction = 0;
    d.superstructure.beams.beam_count = 2;
    d.superstructure.beams.lines = {{0, 0}, {0.45, 1.2}, {0.45, 1.2}};
    EXPECT_DOUBLE_EQ(*Edge_Room(d, 1, 1, 0, -1), 0.55);
    EXPECT_DOUBLE_EQ(*Edge_Room(d, 2, 1, 0, 1), 0.55);
    EXPECT_DOUBLE_EQ(*Edge_Room(d, 1, 1, 1, 1), 13.5);
    EXPECT_DOUBLE_EQ(Deck_Across_Girders(d), 24.0);
    d.geometry.beam_direction = 1;
    EXPECT_DOUBLE_EQ(Deck_Across_Girders(d), 10.0);
}

// A pile's face lies within the deck's edges. Pile (2, 2) widened to φ1200
// makes the radius of row 2 and of line 2 across 0.6. Pile (1, 1) at
// y = 2.5 of 10 and x = 10 of 24 has 2.5 to the nearer edge, pile (1, 2)
// at x = 20 has min(2.5, 4) = 2.5. On a PC deck with its beams on the rows
// along the face line those rows stand at the block's edges: only x is
// bounded, 10 and min(20, 4) = 4.
TEST(Pier_Model, A_Piles_Face_Lies_Within_The_Deck) {
    Project_Data d = Sloping_Rc_Deck();
    d.pile(2, 2).dims.diameter = 1200.0;
    EXPECT_DOUBLE_EQ(*Line_Radius(d, 0, 1), 0.5);
    EXPECT_DOUBLE_EQ(*Line_Radius(d, 0, 2), 0.6);
    EXPECT_DOUBLE_EQ(*Line_Radius(d, 1, 2), 0.6);
    EXPECT_FALSE(Line_Radius(d, 1, 3));  // no such line
    EXPECT_TRUE(Deck_Edges_Bound(d, 0) && Deck_Edges_Bound(d, 1));
    EXPECT_DOUBLE_EQ(*Centre_Room(d, 1, 1), 2.5);
    EXPECT_DOUBLE_EQ(*Centre_Room(d, 1, 2), 2.5);
    d.basic.pier_type = 0;
    d.geometry.beam_direction = 0;
    EXPECT_FALSE(Deck_Edges_Bound(d, 0));
    EXPECT_TRUE(Deck_Edges_Bound(d, 1));
    EXPECT_DOUBLE_EQ(*Centre_Room(d, 1, 1), 10.0);
    EXPECT_DOUBLE_EQ(*Centre_Room(d, 1, 2), 4.0);
}

}  // namespace
