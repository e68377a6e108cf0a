#pragma once
// The receiving-beam depth grid of page 3 (GridofGLength): one row per beam
// with its depth h; behind each row the largest pile diameter under the beam.

#include "forms/forms.hpp"
#include "harlune/shell/frm_main.hpp"

namespace harlune::pages {

class Pages;

void Init_GridofGLength(forms::FlexGrid& grid);
// Sizes the beam records to the beam lines of the beam direction, derives
// each beam's pile diameter and fills the grid; the h of remaining beams
// stay. Also called by Make_StudyPosition_Lists for a PC pier.
void Set_GridofGLength_Data(Pages& pages);
void Get_GridofGLength_Data(Pages& pages, shell::frmMain& main);
void Wire_GridofGLength(Pages& pages);

}  // namespace harlune::pages
