#pragma once
// The pile-spacing grids GridofPile(0)/(1) of page 1 with their floating
// editors Txt_gm021(0)/(1): a typed spacing moves one pile line, the plan
// follows each accepted edit.

namespace harlune::pages {

class Pages;

void Wire_Pile_Grids(Pages& pages);

}  // namespace harlune::pages
