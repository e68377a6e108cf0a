#pragma once
// Page 4's enabling and the six stacked support grids of page 8's bearing
// sub-tab: one per kind of support data, one pile row at a time, the row
// chosen in Cmb_gm40(0); a double click edits a pile line in frmKuiSeko.

#include <cstdint>
#include <span>

#include "project/input_table.hpp"
#include "project/project_data.hpp"

namespace harlune::pages {

class Pages;

// A data row of a support grid: its title, the pattern its cell shows the
// field in, the field and the input it is.
struct Support_Row {
    const char* title;
    const char* pattern;
    double& (*field)(Support_Values&);
    Input input;
};
// The rows of GridofKuiSeko(index), 0 to 5.
std::span<const Support_Row> Support_Rows(int index);
// The grid a driving method and tip method use; -1 for none.
int Support_Grid_Of(int driving_method, int tip_method);

// Shows the grid of the project's driving method (none for tip methods 3
// and 4 of inner-excavation piles) and hides the others.
void Show_GridofKuiSeko(Pages& pages);
// Layout and titles for the accepted pile lines.
void Init_GridofKuiSeko(Pages& pages, int index);
// Lays the grid out, then fills it from, or stores it into, pile row
// Sel_Pile(2). Only the rows of that grid are touched.
void Set_GridofKuiSeko_Data(Pages& pages, int index);
void Get_GridofKuiSeko_Data(Pages& pages, int index);
// Marks each value its input does not take, as a file may hold it (Open
// lists it); a mended one loses its mark.
void Mark_GridofKuiSeko(Pages& pages, int index);

// Enables page 4's inner-excavation choices exactly when Op_gm4(1) is set;
// only the driving and tip options ask.
void Op_gm4_Click(Pages& pages, int index);
// The row list: stores the six grids into the row shown (only while page 8
// is in front), then loads the row chosen.
void Cmb_gm40_Click(Pages& pages);
// Every data cell back to the window colour and, with `highlight`, the
// column KuiSeko_Col in the highlight colour.
void Colour_GridofKuiSeko(Pages& pages, int index, bool highlight);

void Wire_Support_Grids(Pages& pages);
// The three bulk copies of pile data (src/bulk_copies.cpp).
void Wire_Bulk_Copies(Pages& pages);

}  // namespace harlune::pages
