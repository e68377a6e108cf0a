#pragma once
// The horizontal spring constant K of the bent at deck level.

#include <vector>

#include "frame/analysis.hpp"
#include "gravune/deck_weights.hpp"

namespace gravune {

// The two senses of the calculation direction: the positive one (→) of the
// level-1 earthquake case that pushes the deck towards +x (along the face
// line: +y of the bent), and the negative one (←).
enum class Sense { Positive, Negative };

// K = H / δ in kN/m: horizontal forces in the calculation direction and
// sense at the superstructure nodes, each node's force its dead weight (a
// seismic coefficient of 1, total H), on the stiffness the frame analysis
// uses for the level-1 earthquake case of that sense; δ is the horizontal
// displacement of those nodes averaged with the same weights. A node held
// horizontally by a support takes no force and moves nothing, so it is left
// out of both. Throws common::Refusal when no weight can be applied or δ is not
// positive.
double SpringConstant(const frame::FrameAnalysis& frame, const std::vector<DeckNode>& deck, int direction,
                      Sense sense);

}  // namespace gravune
