#pragma once
// The options of the basic page that shape every page: pier type, design
// method, study direction (Op_gm0) and the receiving-beam direction and
// seismic-coefficient method (Op_gm1).

#include "harlune/pages/pages.hpp"

namespace harlune::pages {

void Wire_Basic_Options(Pages& pages);

// Applies the enabling rules of every page from the option states.
void Op_gm0_Click(Pages& pages, int index);
void Op_gm1_Click(Pages& pages, int index);
void Op_gm1_GotFocus(Pages& pages, int index);
// Whether the deck shown takes page 8's entered section width
// (harlune::Section_Width_Applies of the pier type the options show).
bool Shown_Section_Width_Applies(const PageControls& controls);

// Draws the sketches of the three kinds of pier the page shows one of.
void Draw_Pier_Pictures(Pages& pages);

}  // namespace harlune::pages
