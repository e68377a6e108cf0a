// Page 3's grids: what their floating editors share, the start-up layout
// and the wiring of their handlers.
#include "page3_grids.hpp"

#include "harlune/shell/text_rules.hpp"

namespace harlune::pages {

// CellLeft and CellTop are measured within the grid, so the grid's own position is added; this
// holds only while grid and editor share a parent. Focus comes last, as a hidden or disabled box
// cannot take it.
void Place_Editor(forms::FlexGrid& grid, forms::TextBox& editor) {
    editor.Move(grid.Left() + grid.CellLeft(), grid.Top() + grid.CellTop(), grid.CellWidth(), grid.CellHeight());
    editor.SetVisible(true);
    editor.SetEnabled(true);
    editor.SetFocus();
}

void Close_Editor(forms::TextBox& editor) {
    editor.SetVisible(false);
    editor.SetEnabled(false);
}

// Mode 10 selects the text, so typing replaces it; mode 20 puts the caret at the end, so typing
// adds to it. Other modes leave the selection alone.
void Editor_GotFocus(const Pages& pages, forms::TextBox& editor) {
    const int mode = pages.state().Grid_Entry_Mode;
    if (mode == 10) {
        Select_All(editor);
    } else if (mode == 20) {
        editor.SetSelStart(editor.Length());
        editor.SetSelLength(0);
    }
}

bool Escape_Entry(Pages& pages, forms::FlexGrid& grid, int& key) {
    if (key != forms::vbKeyEscape) return false;
    // The key is passed by reference, and clearing it keeps Escape from being handled again.
    key = 0;
    pages.state().Enter_Close_Flg = 10;
    grid.SetFocus();
    return true;
}

bool Is_Number(const std::string& text) { return shell::IsNumericText(text); }

std::string Opening_Text(int key) {
    // Control codes and Delete give an empty string, so they put no character in the editor.
    if (key < 32 || key == 127) return {};
    return forms::Utf8FromCode(key);
}

void Refuse_Entry(Pages& pages, forms::FlexGrid& grid, const std::string& message) {
    pages.controls().main.runtime().MsgBox(message, forms::vbOKOnly);
    pages.state().Enter_Close_Flg = 10;
    grid.SetFocus();
}

// Unlike Refuse_Entry, this clears the flag and leaves the focus alone, since the user is already
// leaving the editor.
void Refuse_On_Leave(Pages& pages, forms::TextBox& editor, const std::string& message) {
    pages.state().Enter_Close_Flg = 0;
    Close_Editor(editor);
    pages.controls().main.runtime().MsgBox(message, forms::vbOKOnly);
}

std::optional<Grid_Cell> Next_Cell_Across(int row, int col, int lastRow, int firstCol, int lastCol, bool back) {
    const int width = lastCol - firstCol + 1;
    if (lastRow < 1 || width < 1) return std::nullopt;
    // Cells numbered in reading order at even places; a fixed cell chosen
    // takes the odd place beside its row's entered cells.
    int at;
    // With columns 1 to 2, cell (1, 2) is place 2 and the next is 4, so k = 2 gives (2, 1). Fixed
    // column 0 of row 2 is place 3: forward goes to 4, cell (2, 1), and back to 2, cell (1, 2).
    if (row < 1)
        at = -1;
    else if (col < firstCol)
        at = 2 * (row - 1) * width - 1;
    else if (col > lastCol)
        at = 2 * (row * width - 1) + 1;
    else
        at = 2 * ((row - 1) * width + col - firstCol);
    const int next = back ? (at % 2 == 0 ? at - 2 : at - 1) : (at % 2 == 0 ? at + 2 : at + 1);
    const int k = next / 2;
    if (next < 0 || k >= lastRow * width) return std::nullopt;
    return Grid_Cell{1 + k / width, firstCol + k % width};
}

std::optional<Grid_Cell> Next_Cell(Grid_Move move, int row, int col, int lastRow, int firstCol, int lastCol) {
    if (move == Grid_Move::Down) return Next_Cell_Down(row, col, lastRow, firstCol, lastCol);
    return Next_Cell_Across(row, col, lastRow, firstCol, lastCol, move == Grid_Move::Left);
}

void Setup_Page3_Grids(Pages& pages) {
    auto& c = pages.controls();
    Init_GridofBlock(c.GridofJijyu(), 0);
    Init_GridofBlock(c.GridofSaika(), 1);
    Init_GridofGLength(c.GridofGLength());
    Init_GridofHoroLen(c.GridofHoroLen());
    Init_GridofHoro(pages);
    // The editors start closed and appear only through Place_Editor.
    for (forms::TextBox* editor : {&c.Txt_gm100(), &c.Txt_gm101(), &c.Txt_gm200(), &c.Txt_gm300()})
        Close_Editor(*editor);
}

void Wire_Page3_Grids(Pages& pages) {
    Wire_Block_Grids(pages);
    Wire_GridofGLength(pages);
    Wire_GridofHoroLen(pages);
    Wire_Page3_Figures(pages);
}

}  // namespace harlune::pages
