#pragma once
// The pile-spacing grids GridofPile(0)/(1) of page 1 with their floating
// editors Txt_gm021(0)/(1): a typed spacing moves one pile line, the plan
// follows each accepted edit.

#include <string>

namespace harlune::pages {

class Pages;

// A number in its shortest decimal form with at most 15 significant digits.
std::string General_Number(double value);

void Wire_Pile_Grids(Pages& pages);

}  // namespace harlune::pages
