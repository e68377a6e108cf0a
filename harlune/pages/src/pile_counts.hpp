#pragma once
// Page 1's pile-line counts: accepting a count sizes the pile arrays, lays
// the lines out over the block, fills the spacing grids and every pile list,
// redraws the plan and opens pages 2-8. Also the fender and bollard boxes.

namespace harlune::pages {

class Pages;

// The LostFocus of Txt_gm02(index): 0 and 1 the pile-count handling of
// that direction, which the load and compare of page 1, the deck boxes and
// Refresh_Pile_Plan also call; 2-5 the fenders and bollards.
void Txt_gm02_LostFocus(Pages& pages, int index);
// Re-runs the handling for both directions when the pier type or the beam
// direction no longer matches the layout.
void Refresh_Pile_Plan(Pages& pages);
// The two spacing grids: title row, width and height, disabled.
void Init_GridofPile(Pages& pages);
// Both spacing grids back to their title row.
void Reset_Pile_Grids(Pages& pages);
void Wire_Pile_Counts(Pages& pages);

}  // namespace harlune::pages
