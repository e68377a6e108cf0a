// The force grid GridofGPow of page 6: one row per load (x, V and, in the
// crane cases, the crane mark, its state, H and M), edited through the
// floating text box Txt_gm600 and the floating list Cmb_gm600.
#include <algorithm>
#include <vector>

#include "common/format.hpp"
#include "force_page.hpp"
#include "grid_limits.hpp"
#include "harlune/shell/text_rules.hpp"
#include "page3_grids.hpp"

namespace harlune::pages {

namespace {

using forms::ComboBox;
using forms::FlexGrid;
using forms::TextBox;

constexpr int kMaxRows = 21;  // title row and 20 loads
constexpr double kColWidth = 850;
// The row numbers take two digits, the moment column its whole title
// "M (kN･m)": the grid keeps its width.
constexpr double kNumberWidth = 240;
constexpr double kMomentWidth = 960;
constexpr const char* kTitles[] = {"", "x (m)", "V (kN)", "クレーン", "状態", "H (kN)", "M (kN･m)"};
constexpr const char* kCrane = "クレーン";
constexpr const char* kWorking = "作業時";
constexpr const char* kResting = "休止時";

FlexGrid& Grid(Pages& p) { return p.controls().GridofGPow(); }
std::string Fmt(double v) { return common::FormatPattern(v, "#0.000"); }

double Columns_Width(const FlexGrid& g) {
    double w = 100;
    for (int c = 0; c < g.Cols(); ++c) w += g.ColWidth(c);
    return w;
}

void Number_Row(FlexGrid& g, int r) {
    const bool filled = !g.TextMatrix(r, 1).empty() && !g.TextMatrix(r, 2).empty();
    g.SetTextMatrix(r, 0, filled ? std::to_string(r) : "");
}

void Colour_Row(Pages& p, int r) {
    FlexGrid& g = Grid(p);
    const auto colour = Is_Crane_Case(Shown_Case(p)) ? forms::kWhite : g.BackColorFixed();
    for (int c = 3; c <= 6; ++c) g.SetCellBackColorAt(r, c, colour);
}

}  // namespace

Input Column_Input(int col) {
    switch (col) {
    case 1: return Input::Load_X;
    case 2: return Input::Load_V;
    case 5: return Input::Load_H;
    default: return Input::Load_M;
    }
}

namespace {

// The columns in the grid's words: a load's row is a row with its position.
constexpr Grid_Column kColumns[] = {{""},           {"作用位置 x"}, {"鉛直荷重"},  {kCrane, true},
                                    {"状態", true}, {"水平荷重"},   {"モーメント"}};
constexpr const char* kPositionKept =
    "鉛直荷重のある行の作用位置 x は消せません。\r行を消すときは先に鉛直荷重 V を消して下さい";

// A row is stored only with its position: a value entered without one
// would be shown and never stored, and a position emptied under a load
// would drop the row without a word. The refusal of such an entry, or none.
std::optional<std::string> Position_Missing(Pages& p, int row, int col, const std::string& text) {
    const FlexGrid& g = Grid(p);
    if (row < 1 || row >= g.Rows()) return std::nullopt;
    if (col >= 2 && col <= 6 && !text.empty() && g.TextMatrix(row, 1).empty())
        return Keyless_Row_Refusal(kColumns[1], kColumns[col]);
    const std::string& v = g.TextMatrix(row, 2);
    if (col == 1 && text.empty() && !v.empty() && shell::TextValue(v) != 0) return kPositionKept;
    return std::nullopt;
}

// A row the pack takes out: no position, no load or a load of 0.
bool Blank_Row(const FlexGrid& g, int r) {
    const std::string& v = g.TextMatrix(r, 2);
    return g.TextMatrix(r, 1).empty() && (v.empty() || shell::TextValue(v) == 0);
}

// Writes an editor's text into a cell; H and M stay with their row.
void Store_Cell(Pages& p, int row, int col, const std::string& text) {
    FlexGrid& g = Grid(p);
    const std::string shown = text.empty() ? "" : Fmt(shell::TextValue(text));
    g.SetTextMatrix(row, col, shown);
    // The cell's range took the position: it is on the block now.
    if (col == 1) shell::MarkOutOfRange(g, row, col, false, forms::kWhite);
    auto& kept = p.state().GPow_Crane[static_cast<std::size_t>(row)];
    // A row that becomes a load in a crane case shows at once what it
    // stores: no crane, as the case shows a load stored without one, and
    // H and M of 0 for the crane it may be given.
    if (col == 1 && !shown.empty() && Is_Crane_Case(Shown_Case(p)) && g.TextMatrix(row, 3).empty()) {
        for (int c = 3; c <= 6; ++c) g.SetTextMatrix(row, c, kNoCrane);
        kept = {0, Fmt(0), Fmt(0)};
    }
    if (col == 5) kept.H = shown;
    if (col == 6) kept.M = shown;
}

void Grid_Click(Pages& p) {
    auto& s = p.state().GPow;
    const FlexGrid& g = Grid(p);
    s.Row = s.EditRow = static_cast<std::int16_t>(g.Row());
    s.Col = s.EditCol = static_cast<std::int16_t>(g.Col());
}

void Open_List(Pages& p, int kind) {
    FlexGrid& g = Grid(p);
    ComboBox& list = p.controls().Cmb_gm600();
    Set_GPow_CellList(p, kind);
    const auto& items = list.Items();
    const auto it = std::find(items.begin(), items.end(), g.Text());
    list.SetListIndex(it == items.end() ? 0 : static_cast<int>(it - items.begin()));
    list.Move(g.Left() + g.CellLeft(), g.Top() + g.CellTop(), g.CellWidth(), list.Height());
    list.SetVisible(true);
    list.SetEnabled(true);
    list.SetFocus();
}

// Why a cell of a load's row takes no typing, or none: the crane columns
// outside the crane cases, a row without its position, the state of a
// row without a crane, H and M of a crane not working.
std::optional<std::string> Closed_Cell(Pages& p, int row, int col) {
    const FlexGrid& g = Grid(p);
    if (row < 1 || row >= g.Rows() || col < 3) return std::nullopt;
    if (!Is_Crane_Case(Shown_Case(p)))
        return "クレーン・状態・H・M は、クレーン設置時と\rクレーン設置時＋地震時のケースで入力します";
    if (g.TextMatrix(row, 1).empty()) return Keyless_Row_Refusal(kColumns[1], kColumns[col]);
    // The crane column offers "no crane" among its own entries.
    if (col == 3 || g.TextMatrix(row, col) != kNoCrane) return std::nullopt;
    return col == 4 ? Keyless_Row_Refusal(kColumns[3], kColumns[4]) : "H・M は状態が作業時のクレーンの行で入力します";
}

// Opens the cell's editor or list; a cell that takes nothing says why, as a
// key there does.
void Grid_DblClick(Pages& p) {
    Grid_Click(p);
    FlexGrid& g = Grid(p);
    const int row = g.Row(), col = g.Col();
    if (const auto closed = Closed_Cell(p, row, col)) {
        p.controls().main.runtime().MsgBox(*closed, forms::vbOKOnly);
        return;
    }
    if (col == 1 || col == 2 || col == 5 || col == 6) {
        TextBox& editor = p.controls().Txt_gm600();
        editor.SetText(g.Text());
        p.state().Grid_Entry_Mode = 10;
        Place_Editor(g, editor);
    } else {
        Open_List(p, col == 3 ? 0 : 1);
    }
}

// A row counts while it holds a position or a load; the rows below the
// last such row are empty.
bool Filled_Row(const FlexGrid& g, int r) { return !g.TextMatrix(r, 1).empty() || !g.TextMatrix(r, 2).empty(); }

int Last_Filled(const FlexGrid& g) {
    for (int r = g.Rows() - 1; r >= 1; --r)
        if (Filled_Row(g, r)) return r;
    return 0;
}

// A row the pack takes out with rows below it, which move up.
bool Packed_Away(const FlexGrid& g, int r) { return Blank_Row(g, r) && r < Last_Filled(g); }

// The empty row below the loads, where the next load is typed: the grid
// gains it when the loads reach its last row, up to 20 loads. Enter goes
// down a column as far as this row.
int Foot_Row(Pages& p) {
    FlexGrid& g = Grid(p);
    const int foot = Last_Filled(g) + 1;
    if (foot >= g.Rows() && g.Rows() < kMaxRows) {
        g.SetWidth(Columns_Width(g) + 240);
        g.SetRows(foot + 1);
        Colour_Row(p, foot);
        p.state().GPow_Crane[static_cast<std::size_t>(foot)] = {};
    }
    return std::min(foot, g.Rows() - 1);
}

// Enter's step from the cell (row, col): down the column to the foot row,
// then to the top of the next column the case enters; Tab's across the
// columns the case enters to the foot row's last. A row just emptied has
// gone, the rows below moved up: the cell stays, now showing the next.
// False when Tab leaves the grid.
bool Step_On(Pages& p, int row, int col, bool rowGone, Grid_Move move) {
    auto& s = p.state().GPow;
    const int last = Is_Crane_Case(Shown_Case(p)) ? 6 : 2;
    const auto next = rowGone ? Grid_Cell{row, col} : Next_Cell(move, row, col, Foot_Row(p), 1, last);
    if (!next) return false;
    s.Row = static_cast<std::int16_t>(next->row);
    s.Col = static_cast<std::int16_t>(next->col);
    Grid(p).SetCurrent(next->row, next->col);
    return true;
}

void Grid_KeyPress(Pages& p, int& key) {
    // Esc on the grid has no entry to drop: it opens nothing.
    if (key == forms::vbKeyEscape) return;
    if (key == forms::vbKeyReturn) {
        Step_On(p, Grid(p).Row(), Grid(p).Col(), false, Grid_Move::Down);
        return;
    }
    auto& rt = p.controls().main.runtime();
    if (const auto closed = Closed_Cell(p, Grid(p).Row(), Grid(p).Col())) {
        rt.MsgBox(*closed, forms::vbOKOnly);
        return;
    }
    const int col = Grid(p).Col();
    if (col == 3 || col == 4) {
        // A list takes a choice, no key: it says so and opens for the
        // choice, which the arrow keys make.
        Set_GPow_CellList(p, col == 3 ? 0 : 1);
        rt.MsgBox(List_Refusal(kColumns[col].name, p.controls().Cmb_gm600().Items()), forms::vbOKOnly);
    }
    Grid_DblClick(p);
    if (col != 1 && col != 2 && col != 5 && col != 6) return;
    TextBox& editor = p.controls().Txt_gm600();
    if (!editor.Visible()) return;
    editor.SetText(Opening_Text(key));
    editor.SetSelStart(editor.Length());
    p.state().Grid_Entry_Mode = 20;
}

// The refusal of an entry of the cell (row, col), or none, taken by Enter
// or by leaving the editor alike. A position lies on the block (its range
// is the block's), one load to a position of the case.
std::optional<std::string> Entry_Refusal(Pages& p, int row, int col, const std::string& text) {
    const Input_Place place{.k = row, .c = Shown_Case(p)};
    if (!text.empty()) {
        const auto reading = shell::ReadInput(text, p.controls().main.session().data, Column_Input(col), place, false);
        if (!reading.value) return reading.refusal;
    }
    if (auto missing = Position_Missing(p, row, col, text)) return missing;
    if (col != 1 || text.empty()) return std::nullopt;
    // Compared as it would be stored: three decimals.
    const FlexGrid& g = Grid(p);
    const double v = shell::TextValue(Fmt(shell::TextValue(text)));
    for (int r = 1; r < g.Rows(); ++r) {
        const std::string& x = g.TextMatrix(r, 1);
        if (r == row || x.empty() || shell::TextValue(x) != v) continue;
        const Other other{shell::TextValue(x), std::to_string(r) + " 行目の作用位置（x）"};
        if (auto f = Judge_Relation(Input::Load_X, place, v, Relation_Of(Input::Load_X, Order::Distinct), other)) return f->text;
    }
    return std::nullopt;
}

// The editor's entry taken by Enter or Tab (see the block grids').
bool Enter_Entry(Pages& p, Grid_Move move) {
    auto& s = p.state();
    FlexGrid& g = Grid(p);
    TextBox& editor = p.controls().Txt_gm600();
    const std::string text = editor.Text();
    const int row = s.GPow.Row, col = s.GPow.Col;
    if (const auto refusal = Entry_Refusal(p, row, col, text)) {
        Refuse_Entry(p, g, *refusal);
        return true;
    }
    if (text.empty()) {
        Store_Cell(p, s.GPow.EditRow, s.GPow.EditCol, text);
    } else {
        Store_Cell(p, row, col, text);
    }
    const bool rowGone = Packed_Away(g, row);
    Pack_GridofGPow(p);
    const bool moved = Step_On(p, row, col, rowGone, move);
    g.SetFocus();
    s.Enter_Close_Flg = 10;
    return moved;
}

void Editor_KeyPress(Pages& p, int& key) {
    if (Escape_Entry(p, Grid(p), key)) return;
    if (key != forms::vbKeyReturn) return;
    key = 0;
    Enter_Entry(p, Grid_Move::Down);
}

void Editor_LostFocus(Pages& p) {
    auto& s = p.state();
    FlexGrid& g = Grid(p);
    TextBox& editor = p.controls().Txt_gm600();
    if (s.GPow.EditRow >= 1 && s.GPow.EditRow < g.Rows()) Number_Row(g, s.GPow.EditRow);
    Make_Crane_List(p);
    if (s.Enter_Close_Flg != 10) {
        const std::string text = editor.Text();
        if (const auto refusal = Entry_Refusal(p, s.GPow.EditRow, s.GPow.EditCol, text))
            return Refuse_On_Leave(p, editor, *refusal);
        Store_Cell(p, s.GPow.EditRow, s.GPow.EditCol, text);
        Pack_GridofGPow(p);
        Foot_Row(p);
    }
    s.Enter_Close_Flg = 0;
    Close_Editor(editor);
}

// The list's entry written into the cursor cell, and what follows from it
// in the row: no crane clears the state, H and M; a working crane shows the
// row's own H and M.
void List_Commit(Pages& p) {
    auto& s = p.state();
    FlexGrid& g = Grid(p);
    const std::string chosen = p.controls().Cmb_gm600().Text();
    const int row = s.GPow.Row, col = s.GPow.Col;
    if (row < 1 || row >= g.Rows() || chosen == g.TextMatrix(row, col)) return;
    g.SetTextMatrix(row, col, chosen);
    auto& kept = s.GPow_Crane[static_cast<std::size_t>(row)];
    auto show = [&](bool working) {
        kept.working = working ? 1 : 0;
        g.SetTextMatrix(row, 4, working ? kWorking : kResting);
        g.SetTextMatrix(row, 5, working ? kept.H : kNoCrane);
        g.SetTextMatrix(row, 6, working ? kept.M : kNoCrane);
    };
    if (col == 3) {
        if (chosen == kNoCrane) {
            for (int c = 4; c <= 6; ++c) g.SetTextMatrix(row, c, kNoCrane);
        } else {
            show(kept.working != 0);
        }
    } else if (col == 4) {
        show(chosen == kWorking);
    }
}

// The list's choice taken by Enter or Tab.
bool Enter_Choice(Pages& p, Grid_Move move) {
    auto& s = p.state();
    List_Commit(p);
    const bool moved = Step_On(p, s.GPow.Row, s.GPow.Col, false, move);
    Grid(p).SetFocus();
    s.Enter_Close_Flg = 10;
    return moved;
}

void List_KeyPress(Pages& p, int& key) {
    if (Escape_Entry(p, Grid(p), key)) return;
    if (key != forms::vbKeyReturn) return;
    key = 0;
    Enter_Choice(p, Grid_Move::Down);
}

void List_LostFocus(Pages& p) {
    auto& s = p.state();
    if (s.Enter_Close_Flg != 10) List_Commit(p);
    s.Enter_Close_Flg = 0;
    ComboBox& list = p.controls().Cmb_gm600();
    list.SetVisible(false);
    list.SetEnabled(false);
}

}  // namespace

bool Is_Crane_Case(int k) { return k == 2 || k == 3 || (k >= 8 && k <= 11); }

void Init_GridofGPow(Pages& p, int k) {
    auto& c = p.controls();
    FlexGrid& g = c.GridofGPow();
    if (g.Rows() < 2) g.SetRows(9);
    g.SetCols(7);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetColWidth(0, kNumberWidth);
    const bool crane = Is_Crane_Case(k);
    for (int col = 0; col < 7; ++col) {
        // Outside the crane cases the covers below show the crane columns'
        // titles greyed: the grid's own would peek out above them.
        g.SetTextMatrix(0, col, crane || col < 3 ? kTitles[col] : "");
        if (col > 0) g.SetColWidth(col, col == 6 ? kMomentWidth : kColWidth);
        g.SetFixedAlignment(col, 4);
    }
    g.SetColAlignment(0, 4);
    for (int i = 0; i < 4; ++i) {
        TextBox& cover = c.Txt_gm6D(i);
        cover.SetText(kTitles[i + 3]);
        cover.SetAlignment(forms::kAlignCenter);
        cover.SetBackColor(g.BackColorFixed());
        // As tall as the title row: a lower box's margins cut the title's lower half.
        cover.Move(g.Left() + g.ColWidth(0) + g.ColWidth(1) + g.ColWidth(2) + i * g.ColWidth(1) + 50, g.Top() + 40,
                   g.ColWidth(i + 3) - 20, g.RowHeight(0));
        cover.SetVisible(!crane);
        cover.SetEnabled(false);
    }
    g.SetHeight(9 * g.RowHeight(0) + 100);
}

void Pack_GridofGPow(Pages& p) {
    FlexGrid& g = Grid(p);
    auto& kept = p.state().GPow_Crane;
    const int last = Last_Filled(g);
    std::vector<int> blanks;
    for (int r = 1; r <= last; ++r)
        if (Blank_Row(g, r)) blanks.push_back(r);
    for (auto it = blanks.rbegin(); it != blanks.rend(); ++it) {
        for (int l = *it; l <= last; ++l) {
            const bool end = l + 1 >= g.Rows();
            for (int col = 1; col <= 6; ++col) g.SetTextMatrix(l, col, end ? std::string() : g.TextMatrix(l + 1, col));
            // A value's mark moves with its row.
            for (const int col : kMarkedColumns)
                shell::MarkOutOfRange(g, l, col, !end && shell::MarkedOutOfRange(g, l + 1, col),
                                      col <= 2 || Is_Crane_Case(Shown_Case(p)) ? forms::kWhite : g.BackColorFixed());
            const auto at = static_cast<std::size_t>(l);
            kept[at] = end ? Page_State::Crane_Values{} : kept[at + 1];
        }
    }
    for (int r = 1; r < g.Rows(); ++r) Number_Row(g, r);
}

void Set_GPow_CellList(Pages& p, int kind) {
    ComboBox& list = p.controls().Cmb_gm600();
    list.Clear();
    if (kind == 0) {
        list.AddItem(kNoCrane);
        list.AddItem(kCrane);
    } else {
        list.AddItem(kResting);
        list.AddItem(kWorking);
    }
    list.SetListIndex(0);
}

void Make_Crane_List(Pages& p) {
    ComboBox& list = p.controls().Cmb_gm61();
    const FlexGrid& g = Grid(p);
    list.Clear();
    for (int r = 1; r < g.Rows() && !g.TextMatrix(r, 0).empty(); ++r) list.AddItem(g.TextMatrix(r, 0));
    if (g.Rows() < 2 || g.TextMatrix(1, 0).empty()) return;
    const auto& items = list.Items();
    const auto it = std::find(items.begin(), items.end(), p.state().Crane_Pos);
    list.SetListIndex(it == items.end() ? 0 : static_cast<int>(it - items.begin()));
}

void Wire_Force_Grid(Pages& p) {
    auto& c = p.controls();
    c.GridofGPow.handlers.Click = [&p](int) { Grid_Click(p); };
    c.GridofGPow.handlers.DblClick = [&p](int) { Grid_DblClick(p); };
    c.GridofGPow.handlers.KeyPress = [&p](int, int& key) { Grid_KeyPress(p, key); };
    c.Txt_gm600.handlers.GotFocus = [&p](int) { Editor_GotFocus(p, p.controls().Txt_gm600()); };
    c.Txt_gm600.handlers.KeyPress = [&p](int, int& key) { Editor_KeyPress(p, key); };
    c.Txt_gm600.handlers.LostFocus = [&p](int) { Editor_LostFocus(p); };
    c.GridofGPow.handlers.TabKey = [&p](int, bool back, bool& within) {
        within = Step_On(p, Grid(p).ChosenRow(), Grid(p).ChosenCol(), false, Tab_Move(back));
    };
    c.Txt_gm600.handlers.TabKey = [&p](int, bool back, bool& within) { within = Enter_Entry(p, Tab_Move(back)); };
    c.Cmb_gm600.handlers.KeyPress = [&p](int, int& key) { List_KeyPress(p, key); };
    c.Cmb_gm600.handlers.TabKey = [&p](int, bool back, bool& within) { within = Enter_Choice(p, Tab_Move(back)); };
    c.Cmb_gm600.handlers.LostFocus = [&p](int) { List_LostFocus(p); };
    c.Cmb_gm61.handlers.Click = [&p](int) {
        auto& list = p.controls().Cmb_gm61();
        if (list.ListCount() > 0) p.state().Crane_Pos = list.Text();
        if (auto& bar = p.controls().main.StatusBar1; bar.Exists())
            bar->SetPanelText(1, "クレーン荷重の作用位置を指定します");
    };
}

}  // namespace harlune::pages
