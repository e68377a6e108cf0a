// The RC slab's self weight (GridofJijyu, editor Txt_gm100) and loading
// width (GridofSaika, editor Txt_gm101) by range along the block, in the
// study direction. Both grids behave alike; the kind (0 self weight,
// 1 loading width) names the figure and the second column's title.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "common/format.hpp"
#include "harlune/shell/text_rules.hpp"
#include "grid_limits.hpp"
#include "page3_grids.hpp"

namespace harlune::pages {

namespace {

using forms::FlexGrid;
using forms::TextBox;

constexpr int kShownRows = 16;  // 15 input rows
// The table holds change points 1 to Max_Slab_Ranges and its closing point
// after them: the grid never offers more rows.
constexpr int kMaxGridRows = Max_Slab_Ranges + 1;
// Widths with the vertical scroll bar: as loaded, and as grown by an entry.
constexpr double kLoadedScrollWidth = 2566;
constexpr double kGrownScrollWidth = 2546;

// What a cell of column `col` enters; an emptied cell ends the table there.
Input Block_Input(int kind, int col) {
    if (col == 1) return kind == 0 ? Input::Slab_Weight_Position : Input::Load_Width_Position;
    return kind == 0 ? Input::Slab_Weight : Input::Load_Width;
}

FlexGrid& Block_Grid(PageControls& c, int kind) { return kind == 0 ? c.GridofJijyu() : c.GridofSaika(); }
TextBox& Block_Editor(PageControls& c, int kind) { return kind == 0 ? c.Txt_gm100() : c.Txt_gm101(); }

double Cell_Number(const FlexGrid& g, int r, int c) { return shell::TextValue(g.TextMatrix(r, c)); }

void Redraw_Block(Pages& pages, int kind) {
    auto& c = pages.controls();
    c.Pic_bm2(0).Cls();
    pages.figures().Draw_Block(-1);
    pages.figures().Draw_Block_Loads(Block_Grid(c, kind), kind);
}

// A row is stored only with its position: a value entered without one, or
// a position emptied beside a value, would end the stored table at that row
// without a word.
constexpr Grid_Column kPosition{"範囲上限の位置"};
constexpr Grid_Column kValue[] = {{"RC床版自重"}, {"載荷幅"}};
constexpr const char* kPositionKept[] = {
    "RC床版自重のある行の範囲上限の位置は消せません。\r行を消すときは先にRC床版自重を消して下さい",
    "載荷幅のある行の範囲上限の位置は消せません。\r行を消すときは先に載荷幅を消して下さい",
};

// Marks each cell whose value its input's row does not take, as a file may
// hold it (a position off the block or before the one above it, a weight of
// 0), judged as the grid shows its neighbours; a mended cell loses its mark.
void Mark_Block_Grid(Pages& pages, FlexGrid& g, int kind) {
    const auto& data = pages.controls().main.session().data;
    const int dir = pages.state().Study_Dir == 1 ? 1 : 2;
    for (int r = 1; r < g.Rows(); ++r)
        for (const int col : {1, 2}) {
            bool outside = false;
            if (!g.TextMatrix(r, col).empty()) {
                const Input id = Block_Input(kind, col);
                const Input_Place place{.k = r, .d = dir};
                const double v = Cell_Number(g, r, col);
                outside = Judge_Range(data, id, place, v).has_value();
                if (col == 1 && !outside) {
                    outside = Judge_Relation(data, id, place, v, Relation_Of(id, Order::Equal)).has_value();
                    if (r > 1 && !g.TextMatrix(r - 1, 1).empty())
                        outside = outside || Judge_Relation(id, place, v, Relation_Of(id, Order::Above),
                                                            {Cell_Number(g, r - 1, 1), ""})
                                                 .has_value();
                }
            }
            shell::MarkOutOfRange(g, r, col, outside, forms::kWhite);
        }
}

// The table's own rules of an entry in row `row`: the message refused, or
// none.
std::optional<std::string> Position_Refusal(int kind, const FlexGrid& g, int row, int col, const std::string& text) {
    if (col == 2 && !text.empty() && g.TextMatrix(row, 1).empty()) return Keyless_Row_Refusal(kPosition, kValue[kind]);
    if (col == 1 && text.empty() && !g.TextMatrix(row, 2).empty()) return kPositionKept[kind];
    // Nothing entered below the table is no entry out of place.
    if (row > 1 && !text.empty() && g.TextMatrix(row - 1, 1).empty()) return kFillFromTop;
    return std::nullopt;
}

// The refusal of an entry of the cell (row, col), or none: the input's range
// (a position within the block), its relations to the positions above and
// below it as the grid shows them, then the table's own rules.
std::optional<std::string> Entry_Refusal(Pages& pages, int kind, const FlexGrid& g, int row, int col,
                                         const std::string& text) {
    const Input id = Block_Input(kind, col);
    const Input_Place place{.k = row, .d = pages.state().Study_Dir == 1 ? 1 : 2};
    const auto& data = pages.controls().main.session().data;
    if (!text.empty()) {
        const auto reading = shell::ReadInput(text, data, id, place, false);
        if (!reading.value) return reading.refusal;
        if (col == 1) {
            const double v = *reading.value;
            if (auto f = Judge_Relation(data, id, place, v, Relation_Of(id, Order::Equal))) return f->text;
            if (row > 1 && !g.TextMatrix(row - 1, 1).empty()) {
                const Other above{Cell_Number(g, row - 1, 1), std::to_string(row - 1) + " 行目の範囲上限の位置"};
                if (auto f = Judge_Relation(id, place, v, Relation_Of(id, Order::Above), above)) return f->text;
            }
            if (row + 1 < g.Rows() && !g.TextMatrix(row + 1, 1).empty())
                if (auto refusal = Judge_From_Other(id, Relation_Of(id, Order::Above),
                                                    {v, std::to_string(row) + " 行目の範囲上限の位置"},
                                                    std::to_string(row + 1) + " 行目の範囲上限の位置",
                                                    Cell_Number(g, row + 1, 1)))
                    return refusal;
        }
    }
    return Position_Refusal(kind, g, row, col, text);
}

bool Blank_Row(const FlexGrid& g, int r) { return g.TextMatrix(r, 1).empty() && g.TextMatrix(r, 2).empty(); }

// The last row holding anything; 0 for an empty table.
int Last_Filled(const FlexGrid& g) {
    for (int r = g.Rows() - 1; r >= 1; --r)
        if (!Blank_Row(g, r)) return r;
    return 0;
}

// The empty row below the table, where the next range is typed: the grid
// gains it when the table reaches its last row, up to the ranges the table
// holds. Enter goes down a column as far as this row.
int Foot_Row(FlexGrid& g) {
    const int foot = Last_Filled(g) + 1;
    if (foot >= g.Rows() && g.Rows() < kMaxGridRows) {
        g.SetRows(foot + 1);
        g.SetWidth(kGrownScrollWidth);
    }
    return std::min(foot, g.Rows() - 1);
}

// Enter's step from the cell (row, col): down the column to the foot row,
// then to the top of the other column; Tab's across the rows to the foot
// row's last cell. A row just emptied has gone, the rows below moved up:
// the cell stays, now showing the next row. False when Tab leaves the grid.
bool Step_On(Pages& pages, int kind, int row, int col, bool rowGone, Grid_Move move) {
    auto& s = pages.state();
    FlexGrid& g = Block_Grid(pages.controls(), kind);
    const auto next = rowGone ? Grid_Cell{row, col} : Next_Cell(move, row, col, Foot_Row(g), 1, 2);
    if (!next) return false;
    s.Block.Row = static_cast<std::int16_t>(next->row);
    s.Block.Col = static_cast<std::int16_t>(next->col);
    g.SetCurrent(next->row, next->col);
    return true;
}

void Grid_DblClick(Pages& pages, int kind) {
    auto& c = pages.controls();
    auto& s = pages.state();
    FlexGrid& g = Block_Grid(c, kind);
    s.Block.Row = s.Block.EditRow = static_cast<std::int16_t>(g.Row());
    s.Block.Col = s.Block.EditCol = static_cast<std::int16_t>(g.Col());
    TextBox& editor = Block_Editor(c, kind);
    editor.SetText(g.Text());
    Place_Editor(g, editor);
    s.Grid_Entry_Mode = 10;
}

void Grid_KeyPress(Pages& pages, int kind, int& key) {
    // Esc on the grid has no entry to drop: it opens nothing.
    if (key == forms::vbKeyEscape) return;
    if (key == forms::vbKeyReturn) {
        const FlexGrid& g = Block_Grid(pages.controls(), kind);
        Step_On(pages, kind, g.Row(), g.Col(), false, Grid_Move::Down);
        return;
    }
    Grid_DblClick(pages, kind);
    auto& c = pages.controls();
    TextBox& editor = Block_Editor(c, kind);
    editor.SetText(Opening_Text(key));
    editor.SetSelStart(editor.Length());
    pages.state().Grid_Entry_Mode = 20;
}

// The editor's entry taken by Enter or Tab: refused, it is dropped and the
// cell stays; stored, the grid moves on. False when Tab goes past the
// grid's last cell: the grid has the focus for Tab to leave it.
bool Enter_Entry(Pages& pages, int kind, Grid_Move move) {
    auto& c = pages.controls();
    auto& s = pages.state();
    FlexGrid& g = Block_Grid(c, kind);
    const std::string text = Block_Editor(c, kind).Text();
    const int row = s.Block.Row, col = s.Block.Col;
    if (const auto refusal = Entry_Refusal(pages, kind, g, row, col, text)) {
        Refuse_Entry(pages, g, *refusal);
        return true;
    }
    const double v = shell::TextValue(text);
    g.SetTextMatrix(row, col, text.empty() ? "" : common::FormatPattern(v, "0.000"));
    const bool rowGone = Blank_Row(g, row) && row < Last_Filled(g);
    Pack_GridofBlock(g);
    Mark_Block_Grid(pages, g, kind);
    const bool moved = Step_On(pages, kind, row, col, rowGone, move);
    s.Enter_Close_Flg = 10;
    g.SetFocus();
    return moved;
}

void Editor_KeyPress(Pages& pages, int kind, int& key) {
    if (Escape_Entry(pages, Block_Grid(pages.controls(), kind), key)) return;
    if (key != forms::vbKeyReturn) return;
    key = 0;
    Enter_Entry(pages, kind, Grid_Move::Down);
}

void Editor_LostFocus(Pages& pages, int kind) {
    auto& c = pages.controls();
    auto& s = pages.state();
    FlexGrid& g = Block_Grid(c, kind);
    TextBox& editor = Block_Editor(c, kind);
    if (s.Enter_Close_Flg != 10) {
        const std::string text = editor.Text();
        if (const auto refusal = Entry_Refusal(pages, kind, g, s.Block.EditRow, s.Block.EditCol, text))
            return Refuse_On_Leave(pages, editor, *refusal);
        g.SetTextMatrix(s.Block.EditRow, s.Block.EditCol,
                        text.empty() ? "" : common::FormatPattern(shell::TextValue(text), "#0.000"));
        Pack_GridofBlock(g);
        Foot_Row(g);
        Mark_Block_Grid(pages, g, kind);
    }
    s.Enter_Close_Flg = 0;
    Close_Editor(editor);
    Redraw_Block(pages, kind);
}

}  // namespace

double Block_Size(const Pages& pages, const Project_Data& data) {
    return pages.state().Study_Dir == 1 ? data.geometry.block_width : data.geometry.block_length;
}

void Init_GridofBlock(FlexGrid& g, int kind) {
    g.SetRows(kShownRows);
    g.SetCols(3);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    for (int col = 0; col < 3; ++col) g.SetFixedAlignment(col, 4);
    // Each column by its name and unit, on two lines.
    g.SetTextMatrix(0, 1, "範囲上限\n(m)");
    g.SetTextMatrix(0, 2, kind == 0 ? "床版自重\n(kN/m2)" : "載荷幅\n(m)");
    g.SetRowHeight(0, 2 * g.RowHeight(1));
    const double w = g.ColWidth(1);
    g.SetColWidth(0, 400);
    g.SetWidth(2 * w + 490);
    g.SetHeight((kShownRows + 1) * g.RowHeight(1) + 336);
}

void Set_GridofBlock_Data(Pages& pages, FlexGrid& g, Range_Record& table, int kind) {
    Init_GridofBlock(g, kind);
    // A count the record cannot hold is shown only as far as it holds.
    const int n = std::clamp<int>(table.count, 0, Max_Slab_Ranges);
    // The ranges and the empty row below them where the next is typed.
    if (n + 2 > kShownRows) {
        g.SetRows(std::min(n + 2, kMaxGridRows));
        g.SetWidth(kLoadedScrollWidth);
    } else {
        g.SetRows(kShownRows);
        g.SetWidth(2306);
    }
    for (int i = 1; i <= n; ++i) {
        g.SetTextMatrix(i, 1, common::FormatPattern(table.X[i], "#0.000"));
        g.SetTextMatrix(i, 2, std::isnan(table.W[i]) ? "" : common::FormatPattern(table.W[i], "#0.000"));
    }
    for (int i = n + 1; i < g.Rows(); ++i) {
        g.SetTextMatrix(i, 1, "");
        g.SetTextMatrix(i, 2, "");
    }
    if (n == 0) table.W[1] = 0;
    Mark_Block_Grid(pages, g, kind);
    pages.controls().Pic_bm2(0).Cls();
    pages.figures().Draw_Block(-1);
}

void Get_GridofBlock_Data(const FlexGrid& g, Range_Record& table, double blockSize) {
    int n = 0;
    while (n + 1 < g.Rows() && n < Max_Slab_Ranges && !g.TextMatrix(n + 1, 1).empty()) ++n;
    table.count = static_cast<std::int16_t>(n);
    // A range whose value is not typed yet (positions are entered first,
    // then the values) keeps it blank: no number, never 0, which Save and
    // the run refuse by the row.
    for (int j = 1; j <= n; ++j) {
        table.X[j] = Cell_Number(g, j, 1);
        table.W[j] = g.TextMatrix(j, 2).empty() ? std::numeric_limits<double>::quiet_NaN() : Cell_Number(g, j, 2);
    }
    // The first row keeps the position it shows: a file's other than the
    // block's edge stays listed and marked until it is mended.
    table.X[n + 1] = blockSize;
    table.W[n + 1] = table.W[n];
}

std::optional<std::string> Half_Filled_Range(const Project_Data& data) {
    const auto& slab = data.superstructure.slab;
    for (int dir = 1; dir <= 2; ++dir) {
        for (const int kind : {0, 1}) {
            const Range_Record& table = kind == 0 ? slab.self_weight[dir] : slab.load_width[dir];
            const char* value = kind == 0 ? "RC床版自重" : "載荷幅";
            for (int k = 1; k <= std::min<int>(table.count, Max_Slab_Ranges); ++k) {
                if (!std::isnan(table.W[k])) continue;
                return std::string("値の入力されていない行があります\r　　上部工の") + value + "（" +
                       (dir == 1 ? "法線直角方向" : "法線平行方向") + "）の" + std::to_string(k) +
                       "行目（範囲上限の位置 " + common::FormatPattern(table.X[k], "#0.000") + " m）\r　　" + value +
                       "を入力するか、行を消して下さい";
            }
        }
    }
    return std::nullopt;
}

void Pack_GridofBlock(FlexGrid& g) {
    const int last = Last_Filled(g);
    std::vector<int> blanks;
    for (int r = 1; r <= last; ++r)
        if (Blank_Row(g, r)) blanks.push_back(r);
    for (auto it = blanks.rbegin(); it != blanks.rend(); ++it) {
        for (int k = *it; k <= last; ++k) {
            for (int col : {1, 2})
                g.SetTextMatrix(k, col, k + 1 == g.Rows() ? std::string() : g.TextMatrix(k + 1, col));
        }
    }
}

void Chk_gm0200_Click(Pages& pages) {
    auto& c = pages.controls();
    auto& figures = pages.figures();
    figures.Draw_Block(-1);
    const bool loadingWidth = c.Chk_gm0200().Value() == 1;
    FlexGrid& shown = loadingWidth ? c.GridofSaika() : c.GridofJijyu();
    FlexGrid& hidden = loadingWidth ? c.GridofJijyu() : c.GridofSaika();
    hidden.SetVisible(false);
    hidden.SetEnabled(false);
    shown.SetVisible(true);
    shown.SetEnabled(true);
    figures.Draw_Block(-1);
    figures.Draw_Block_Loads(shown, loadingWidth ? 1 : 0);
}

void Wire_Block_Grids(Pages& pages) {
    auto& c = pages.controls();
    c.Chk_gm0200.handlers.Click = [&pages](int) { Chk_gm0200_Click(pages); };
    for (int kind : {0, 1}) {
        auto& grid = kind == 0 ? c.GridofJijyu : c.GridofSaika;
        auto& editor = kind == 0 ? c.Txt_gm100 : c.Txt_gm101;
        grid.handlers.DblClick = [&pages, kind](int) { Grid_DblClick(pages, kind); };
        grid.handlers.KeyPress = [&pages, kind](int, int& key) { Grid_KeyPress(pages, kind, key); };
        grid.handlers.GotFocus = [&pages, kind](int) {
            pages.figures().Draw_Block(-1);
            pages.figures().Draw_Block_Loads(Block_Grid(pages.controls(), kind), kind);
        };
        grid.handlers.TabKey = [&pages, kind](int, bool back, bool& within) {
            const FlexGrid& g = Block_Grid(pages.controls(), kind);
            within = Step_On(pages, kind, g.ChosenRow(), g.ChosenCol(), false, Tab_Move(back));
        };
        editor.handlers.KeyPress = [&pages, kind](int, int& key) { Editor_KeyPress(pages, kind, key); };
        editor.handlers.TabKey = [&pages, kind](int, bool back, bool& within) {
            within = Enter_Entry(pages, kind, Tab_Move(back));
        };
        editor.handlers.LostFocus = [&pages, kind](int) { Editor_LostFocus(pages, kind); };
    }
}

}  // namespace harlune::pages
