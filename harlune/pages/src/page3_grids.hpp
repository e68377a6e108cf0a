#pragma once
// Page 3's editable grids: the block self weight and loading width by range
// (GridofJijyu, GridofSaika), the receiving-beam depths (GridofGLength) and
// the girder lengths (GridofHoroLen), each edited through a floating text
// box laid over a cell.

#include "girder_length_grid.hpp"
#include "harlune/pages/pages.hpp"

namespace harlune::pages {

// --- Shared by the floating editors
// The editor takes the grid's current cell's place, shown, enabled and
// focused (its GotFocus follows when the running handler returns).
void Place_Editor(forms::FlexGrid& grid, forms::TextBox& editor);
// The editor hidden and disabled.
void Close_Editor(forms::TextBox& editor);
void Select_All(forms::TextBox& box);
// Opened by a double-click the whole text is selected, by a key the caret
// follows the text.
void Editor_GotFocus(const Pages& pages, forms::TextBox& editor);
// Esc in a floating editor: the entry is dropped and the grid gets the
// focus; the editor's LostFocus then only closes it (Enter_Close_Flg 10).
// True when the key was Esc.
bool Escape_Entry(Pages& pages, forms::FlexGrid& grid, int& key);
// A text that stands for a number as a whole.
bool Is_Number(const std::string& text);
// The text a key typed on a grid opens its editor with: the character
// itself, whatever it is (a minus sign, a letter), so that what was typed is
// what the entry's check sees. Enter opens no editor: it moves on.
std::string Opening_Text(int key);
// An entry refused by Enter: the message, and the entry dropped as Esc drops
// it (the grid takes the focus, the editor's LostFocus only closes it). The
// cell keeps what it showed.
void Refuse_Entry(Pages& pages, forms::FlexGrid& grid, const std::string& message);
// An entry refused by leaving the editor: the message, the editor closed.
// The cell keeps what it showed.
void Refuse_On_Leave(Pages& pages, forms::TextBox& editor, const std::string& message);

// Where Enter goes from the cell (row, col) of a grid whose entered cells
// are rows 1 to `lastRow` of columns `firstCol` to `lastCol`: the next cell
// down, from the foot of a column the top of the next, from the last cell
// the first; the rule of every grid, the runtime's own included. A grid
// without entered rows keeps its cell.
struct Grid_Cell {
    int row, col;
};
inline Grid_Cell Next_Cell_Down(int row, int col, int lastRow, int firstCol, int lastCol) {
    if (lastRow < 1) return {row, col};
    if (row < lastRow) return {row + 1, col};
    return {1, col >= firstCol && col < lastCol ? col + 1 : firstCol};
}

// Where Tab goes in such a grid: the next entered cell to the right
// (`back`: to the left), from the end of a row the start of the next; none
// past the last cell (backwards the first), where Tab leaves the grid. A
// fixed cell chosen stands before its row's entered cells (after them when
// it lies to their right), a title cell before the first row.
std::optional<Grid_Cell> Next_Cell_Across(int row, int col, int lastRow, int firstCol, int lastCol, bool back);

// How an entry moves on: Enter down, Tab right, Shift+Tab left.
enum class Grid_Move { Down, Right, Left };
inline Grid_Move Tab_Move(bool backwards) { return backwards ? Grid_Move::Left : Grid_Move::Right; }
// The next cell by the move; none when Tab goes past the grid's end.
std::optional<Grid_Cell> Next_Cell(Grid_Move move, int row, int col, int lastRow, int firstCol, int lastCol);

// --- Block self weight (kind 0) and loading width (kind 1)
void Init_GridofBlock(forms::FlexGrid& grid, int kind);
void Set_GridofBlock_Data(Pages& pages, forms::FlexGrid& grid, Range_Record& table, int kind);
// `blockSize`: the closing point, the block size along the study direction.
void Get_GridofBlock_Data(const forms::FlexGrid& grid, Range_Record& table, double blockSize);
// The first range of either block table whose value is blank, named as
// page 3 names it; nullopt when none.
std::optional<std::string> Half_Filled_Range(const Project_Data& data);
void Pack_GridofBlock(forms::FlexGrid& grid);
void Chk_gm0200_Click(Pages& pages);
void Wire_Block_Grids(Pages& pages);
// The block size along the study direction, as committed from page 1.
double Block_Size(const Pages& pages, const Project_Data& data);

// --- Girder lengths
void Init_GridofHoroLen(forms::FlexGrid& grid);
// d: 0 beams 法線直角方向, 1 法線平行方向.
void Layout_GridofHoroLen(Pages& pages, shell::frmMain& main, int d);
void Get_GridofHoroLen_Data(Pages& pages, shell::frmMain& main);
void Set_HoroLen_Tab(Pages& pages, shell::frmMain& main);
void Wire_GridofHoroLen(Pages& pages);
// Pic_bm2(5) cleared, then span `row` drawn with grid column `column` singled out.
void Redraw_Horo_Length(Pages& pages, int row, int column);
// 0 when the beam-direction option 法線直角方向 is set, else 1.
int Beam_Option_Dir(const PageControls& c);
bool Pc_Option(const shell::frmMain& main);

// --- Girder choice, key figures, curbs
void Init_GridofHoro(Pages& pages);
// The girder list from the catalogue read at start-up, entry 0 shown.
void Set_Horo_List(Pages& pages);
void Show_Horo_Section(Pages& pages, int k);
// 0 block, 1 connecting slab, 2 beam length, 4 curb (highlight 0, 1 pick the side).
void Draw_Page3_Figure(Pages& pages, int figure, int highlight);
void Wire_Page3_Figures(Pages& pages);

// Start-up layout of the four grids, the hidden editors; the handlers.
void Setup_Page3_Grids(Pages& pages);
void Wire_Page3_Grids(Pages& pages);

}  // namespace harlune::pages
