#pragma once
// The pile grids of pages 2 and 8 and the corrosion grid of page 2: their
// layout, load and store, the colouring of the pile grids, the pile lists
// that choose what they show, and the stepping buttons of every list.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forms/forms.hpp"
#include "harlune/shell/text_rules.hpp"
#include "project/project_data.hpp"

namespace harlune::pages {

class Pages;
class PageControls;

// The record of pile j in pile row i; nullptr when the array holds none.
Pile_Record* Pile_At(Project_Data& d, int i, int j);
// The pile lines the per-pile grids show: the accepted count, never more
// than the records hold.
int Grid_Columns(Pages& pages);
// Whether the page is the one shown: only then does a list's Click store
// the page's grid before loading another row.
bool Page_In_Front(Pages& pages, int page);

// GridofKuiSun(index): 0 the pile dimensions (page 2), 1 the pile heads
// (page 8), both for the pile row Sel_Line(index + 1).
// A steel grade as a grid cell and the editor's list show it: the name the
// grades' table (common/steel_grades.hpp) gives its code, and a code the
// table does not hold (a file mended by hand, which the run refuses by pile)
// as its number, as the check list prints it. And back: a grade's name is
// its code, a whole number that code; any other text leaves `held`.
std::string Grade_Text(int code);
int Grade_Code(const std::string& text, int held);

void Init_GridofKuiSun(Pages& pages, int index);
void Set_GridofKuiSun_Data(Pages& pages, int index);
// Stores only the columns the grid held before this call laid it out: a
// column added for new pile lines holds nothing to store.
void Get_GridofKuiSun_Data(Pages& pages, int index);
// Column `col` of GridofKuiSun(index) into a pile's dimensions, each row by
// its rule (Grade_Code for a grade).
void Store_KuiSun_Column(Pages& pages, int index, int col, Pile_Dimension& into);
// The same from texts by grid row (the pile editor's boxes); an empty text
// keeps the field.
void Store_KuiSun_Texts(int index, const std::vector<std::string>& cells, int calcDir, Pile_Dimension& into);
// A text for row `row` of GridofKuiSun(index) as the grid shows the row: a
// number in the row's pattern ("1000.0" of a catalogue list as "1000.000"),
// any other text as it is.
std::string Shown_KuiSun_Cell(int index, int row, const std::string& text);
// The input of row `row` of GridofKuiSun(index), the edge distances those of
// the calculation direction `calcDir`; None for a row of a list.
Input Pile_Row_Input(int index, int row, int calcDir);
// Every data cell back to normal, the pile-head cells the chosen checks do
// not use grey, and with `highlight` the clicked column KuiSun_Col(index).
void Colour_GridofKuiSun(Pages& pages, int index, bool highlight);
// Whether row `row` of the pile-head grid is greyed for the design method
// and the pile-head checks Chk_gm02(0..3) as they stand.
bool Head_Row_Greyed(Pages& pages, int row);
// Why a key on a pile's cell of GridofKuiSun(index) row `row` takes nothing:
// the grid is entered in the pile editor, a grey row by the checks that use it.
std::string Pile_Cell_Refusal(Pages& pages, int index, int row);

// GridofFsk: the corrosion ranges of pile line Sel_Pile(0).
void Init_GridofFsk(Pages& pages);
void Set_GridofFsk_Data(Pages& pages);
void Get_GridofFsk_Data(Pages& pages);
// The first range Save and the run take whose kind is chosen and whose
// level (where the kind takes one) or rate is not yet entered (kept blank,
// never 0), named as page 2 names it.
std::optional<std::string> Half_Filled_Corrosion(const Project_Data& data);

// The Click of a pile list: stores the grid into the pile row it shows
// (only while the grid's page is in front), then loads the row chosen.
void Cmb_gm30_Click(Pages& pages, int index);
void Cmb_gm1_Click(Pages& pages);

// The stepping of every pile and bent list: kind 0 "<<", 1 "<", 2 ">",
// 3 ">>". The new position is kept, then its entry is shown, which runs the
// list's Click as a choice by hand; at either end the entry shown is shown
// again, which changes nothing.
int Stepped_Position(int position, int kind, int count);
template <class Int>
void Step_List(forms::ComboBox& list, Int& position, int kind) {
    const int count = list.ListCount();
    if (count == 0) return;
    position = static_cast<Int>(Stepped_Position(position, kind, count));
    list.SetText(list.List(position));
}

// The row number of a pile-list entry: characters `from` to `from` + 3
// (from 1), blanks ignored; 0 when they hold none.
int Entry_Number(const std::string& entry, int from);

void Wire_Pile_Grids(PageControls& c, Pages& pages);

}  // namespace harlune::pages
