#pragma once
// Page 1's deck boxes Txt_gm01(0)-(9), the connecting-slab options Op_gm01,
// the joint lists Cmb_gm001 and their fifteen illustrations Pic_bm1(4)-(18).

namespace harlune::pages {

class Pages;

// Txt_gm01 Change: the copies of block length, width and slab width; the
// slab rules after a slab-width change.
void Txt_gm01_Change(Pages& pages, int index);
// The slab treatment: the slab's joint list and the surcharge options.
void Op_gm01_Click(Pages& pages, int index);
void Cmb_gm001_Click(Pages& pages, int index);
// Both joint lists with their five joints, the first chosen.
void Set_Joint_Lists(Pages& pages);
void Wire_Deck_Shape(Pages& pages);

}  // namespace harlune::pages
