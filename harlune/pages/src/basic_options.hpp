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

// Draws the sketches of the three kinds of pier the page shows one of.
void Draw_Pier_Pictures(Pages& pages);

}  // namespace harlune::pages
