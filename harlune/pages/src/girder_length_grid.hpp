#pragma once
// The cross-beam depth grid of the superstructure page (GridofGLength).

namespace harlune::pages {

class Pages;

// Sizes the cross beams to the study positions of the beam direction and
// fills GridofGLength from them. Called by Make_StudyPosition_Lists for a
// PC pier whose beams run 法線平行方向.
void Set_GridofGLength_Data(Pages& pages);

}  // namespace harlune::pages
