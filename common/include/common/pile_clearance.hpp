#pragma once
// How close two straight piles come: the clear distance between their
// surfaces below the deck, where two piles' axes come closest, and the
// pairs of a pier's piles that run through each other. Brannet warns of
// them in its pile-data check, and the check list, which runs before it,
// lists the same pairs of the same axes.

#include <array>
#include <vector>

#include "common/pile_check_texts.hpp"

namespace common {

// x across the face line, y along it, z the level; m.
using Point3 = std::array<double, 3>;

// The least distance between the segments p0-p1 and q0-q1 and the points of
// each where it is found.
struct SegmentGap {
    double distance = 0.0;
    Point3 onP{}, onQ{};
};
SegmentGap ClosestPoints(const Point3& p0, const Point3& p1, const Point3& q0, const Point3& q1);

// A straight pile: its axis from the head to the tip, its diameter, and the
// level of the deck's underside at the pile, above which the pile is
// embedded in the deck.
struct PileAxis {
    Point3 head{}, tip{};
    double diameter = 0.0;
    double deckUnderside = 0.0;
};

// Where two piles come closest below the deck: the clear distance between
// their surfaces (the least distance of the axes less both radii; negative:
// they overlap) and the level there. Two piles with one head, a raked pair,
// overlap by design until their surfaces part: the part above counts for
// nothing, and the clearance is 0 at the level where they part, unless
// they never part above the higher tip. Infinite when either pile has no
// part below the deck.
struct PileClearance {
    double clear = 0.0;
    double level = 0.0;
};
PileClearance LeastClearance(const PileAxis& a, const PileAxis& b);

// The pairs of `piles` (with their identifiers) whose surfaces come closer
// than zero below the deck, in pile order; a pile without a diameter is
// left to the section check.
std::vector<pile_check::PileClash> FindPileClashes(const std::vector<PileAxis>& piles, const std::vector<int>& ids);

}  // namespace common
