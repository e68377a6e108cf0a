#pragma once
// Small analysis copies for the natural-period tests, with what a hand
// calculation says of them.

#include "fixture.hpp"

namespace bents {

// One vertical pile of 800 x 12 mm, 40 m long, under a 10 m deck: two pile
// rows at 5 and 15 m in a 20 m block and one pile line across at 5 m, so the
// bent of the first row holds this one pile and carries the deck from 0 to
// 10 m along the face line (width 10 m) and from 0 to 10 m across it. Deck
// axis at (3 + 2) / 2 = 2.5 m, self weight 24 kN/m2. One soil layer from
// -10 m with kh given (30000 kN/m3), no corrosion (one pipe section from tip
// to head), the deck end free (joint 3). Surcharge 5 kN/m2 in the level-1
// earthquake case, 2.5 kN/m2 in the crane with level-1 earthquake case.
fixture::Project SinglePile();

// The spring constant of that pile at deck level (kN/m), from the
// closed form of a long free-head pile.
double SinglePileSpring();

// Its weights by hand (kN): 24 x 10 x 10 plus the surcharge over 10 x 10.
inline constexpr double kSinglePileWeightLevel1 = 2400.0 + 5.0 * 100.0;
inline constexpr double kSinglePileWeightCrane = 2400.0 + 2.5 * 100.0;

// An RC bent of three vertical piles at 2.5, 7.5 and 12.5 m under a 15 m
// deck, first of two pile rows at 5 and 15 m in a 20 m block: the bent
// carries the deck 10 m wide. Self weight 24 kN/m2. A connecting slab 4 m
// wide as a reaction on the deck end. The level-1 earthquake case has a
// surcharge of 10 kN/m2, uplift and a point load; the crane with level-1
// earthquake case a surcharge of 4 kN/m2 and a crane.
fixture::Project SmallRc();

}  // namespace bents
