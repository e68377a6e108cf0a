#pragma once
// Page 5 "土質条件": the soil grid that shows one pile's layers, the two pile
// lists and arrows that choose the pile, the hints, the bulk copies and the
// ground-surface calculation (src/soil_page.cpp, src/soil_ground.cpp).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "forms/grid.hpp"
#include "project/project_data.hpp"

namespace harlune::shell {
class frmMain;
}

namespace harlune::pages {

class Pages;

// --- The soil grid -------------------------------------------------------------

// The cell text of a bearing code 0-4 in column 5; any other code shows its number.
std::string Soil_Code_Text(int code);
// The code a column-5 text stands for; nullopt for a text that is none of the five.
std::optional<std::int16_t> Soil_Code_Of(const std::string& text);

// Lays the grid out afresh: 21 x 10 cells, titles, formats, drop-down
// columns 5 and 6, hints to panel 1 of the status bar, the lock rules of
// Kh and E0 on the method of column 6.
void Init_GridofDoso(shell::frmMain& main, forms::ZebGrid& grid);
// Shows the layers of pile (Sel_Line(0), Sel_Pile(3)); a pile that is no
// longer in the records shows empty rows.
void Set_GridofDoso_Data(Pages& pages, forms::ZebGrid& grid);
// Stores the grid into the layers of pile (Sel_Line(0), Sel_Pile(3)): rows
// up to the first empty column-1 cell. A pile that is no longer in the
// records (or beyond the accepted counts) gets nothing.
void Get_GridofDoso_Data(Pages& pages, forms::ZebGrid& grid);
// Whether (line, pile) names a record the soil grid may show and store:
// within the accepted counts and the record array (0 names a holder record).
bool Soil_Pile_Valid(const Pages& pages, int line, int pile);

// Characters 9 to 12 of a soil-list item, blanks trimmed: its line number.
std::string Soil_Item_Field(const std::string& item);
int Soil_Item_Number(const std::string& item);

// --- The page's handlers --------------------------------------------------------

void Cmb_gm50_Click(Pages& pages, int index);
void Bt_gm51_Click(Pages& pages, int index);
void Bt_gm5_Click(Pages& pages, int index);
// Wires the handlers of page 5's controls.
void Wire_Page5(Pages& pages);

// --- Ground surface ------------------------------------------------------------

// What the ground-surface calculation reads: deck top T and bottom B, design
// depths D1 (front) and D2 (back), slope start S1 and end S2, apron slope A (%).
struct Ground_Inputs {
    double T = 0, B = 0, D1 = 0, D2 = 0, S1 = 0, S2 = 0, A = 0;
};
// The marker of a value not entered.
inline constexpr double kNotEntered = -99999.0;

// The committed project values of the calculation (A only for an RC pier).
Ground_Inputs Ground_Inputs_Of(const Project_Data& data);
// The names of the inputs still at kNotEntered, in the message's order.
std::vector<std::string> Missing_Ground_Inputs(const Ground_Inputs& in);

struct Crossing {
    double x = 0, y = 0;  // y on the first line
};
// Where y = a1·x + b1 meets y = a2·x + b2 within [lo, hi], by halving the
// bracket; nullopt when the two lines' difference has one sign at both ends.
std::optional<Crossing> Find_Crossing(double a1, double b1, double a2, double b2, double lo, double hi);

struct Ground_Point {
    double x = 0;     // the pile's position across the face line
    double head = 0;  // the pile's head level
    std::optional<double> ground_x;  // where an inclined pile meets the surface
    // The ground level; nullopt when an inclined pile's search found no point.
    std::optional<double> level;
};
// The point where the axis of a pile at x, inclined theta degrees (positive:
// the lower end toward the back), meets the virtual ground surface.
Ground_Point Calc_Pile_GroundLevel(const Ground_Inputs& in, double x, double theta);

}  // namespace harlune::pages
