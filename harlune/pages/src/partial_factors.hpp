#pragma once
// Sub-tab 部分係数 of page 1: the partial factors of one pier kind and one
// design situation in 29 boxes, read from and written to the session's
// table, with their import and export.

namespace harlune::pages {

class Pages;

void Wire_Partial_Factors(Pages& pages);

// Fills the pier-kind and situation lists and shows their first items.
void Set_PartialFactor_Lists(Pages& pages);
// Table to boxes, and boxes to table, for the set PF_Sel names.
void Set_PartialFactor_Data(Pages& pages);
void Get_PartialFactor_Data(Pages& pages);

void Cmb_gm011_Click(Pages& pages, int index);
void Bt_gm12_Click(Pages& pages, int index);
void Bt_gm13_Click(Pages& pages, int index);

// The boxes take typing only while both lists name a set.
void Enable_Factor_Boxes(Pages& pages);

}  // namespace harlune::pages
