// The pile-spacing grids and their floating editors. The focus events of the
// forms runtime come after the handler that moved the focus has returned:
// an opening handler sets the row and mode before the editor's GotFocus reads
// them, an Enter commit sets Enter_Flg before the editor's LostFocus does.
#include "pile_grid_editor.hpp"

#include "common/format.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/shell/text_rules.hpp"
#include "project/input_table.hpp"
#include "project/pile_lines.hpp"
#include "page3_grids.hpp"
#include "pile_counts.hpp"
#include "pile_lists.hpp"

namespace harlune::pages {

namespace {

constexpr forms::Color kCyan = forms::Rgb(0, 255, 255);
constexpr const char* kSamePlace = "同じ位置に配置することはできません";
constexpr int kOpenByDblClick = 10, kOpenByTyping = 20, kEnterCommit = 10;

struct Grid_Ctx {
    Pages& pages;
    PageControls& c;
    shell::frmMain& main;
    Page_State& st;
    std::vector<double>& pos;
    const int d;

    Grid_Ctx(Pages& p, int dir)
        : pages(p),
          c(p.controls()),
          main(c.main),
          st(p.state()),
          pos(main.session().data.geometry.pile_positions[dir]),
          d(dir) {}

    forms::FlexGrid& Grid() const { return c.GridofPile(d); }
    forms::TextBox& Editor() const { return c.Txt_gm021(d); }
    int Count() const { return st.Pile_Cnt[d]; }
    int Row() const { return st.Pile_Grid_Row[d]; }
    double At(int k) const { return k >= 0 && k < static_cast<int>(pos.size()) ? pos[k] : 0.0; }
    void Message(const std::string& text) const { main.runtime().MsgBox(text, forms::vbOKOnly); }
};

int Char_Count(const std::string& utf8) {
    int n = 0;
    for (unsigned char ch : utf8)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

// Steps of the line highlight up to the spacing value: the label names the
// line beside it in the plan, the line's spacing turns cyan.
void Highlight_Label(Grid_Ctx& x, int r) {
    if (r < 1 || r >= x.Grid().Rows()) return;
    auto& label = x.c.Lbl_gm01();
    label.SetCaption(x.Grid().TextMatrix(r, 0));
    const double s = label.FontSize();
    const double w = Char_Count(label.Caption()) * 20 * s;
    const auto plan = x.pages.figures().Plan_Place();
    const auto& pos = x.main.session().data.geometry.pile_positions;
    auto at = [&](int d, int k) { return k >= 0 && k < static_cast<int>(pos[d].size()) ? pos[d][k] : 0.0; };
    if (x.d == 1) {
        label.SetLeft(plan.left + plan.scale * at(1, r) - w / 2);
        label.SetTop(plan.top + plan.scale * at(0, x.st.Pile_Cnt[0]) + 20 * s + 100);
    } else {
        label.SetLeft(plan.left + plan.scale * at(1, 1) - w - 50);
        label.SetTop(plan.top + plan.scale * at(0, r) + 10 * s);
    }
    label.SetForeColor(kCyan);
    label.SetVisible(true);
    if (x.d == 1)
        x.pages.figures().Draw_Plan_Spacing(0, r);
    else
        x.pages.figures().Draw_Plan_Spacing(r, 0);
}

void Highlight(Grid_Ctx& x, int r) {
    if (r < 1 || r >= x.Grid().Rows()) return;
    Highlight_Label(x, r);
    x.pages.figures().Mark_Pile_Line(x.d, r);
}

// Opens the editor over the current spacing cell (DblClick, and the first
// step of typing on the grid). Nothing opens without a count or a pile row.
void Open_Editor(Grid_Ctx& x) {
    auto& grid = x.Grid();
    if (x.main.Txt_gm02(x.d).Text().empty() || grid.Rows() <= 1 || grid.Row() < 1) return;
    if (grid.Col() != 1) grid.SetCol(1);
    auto& editor = x.Editor();
    editor.SetText(grid.TextMatrix(grid.Row(), 1));
    editor.Move(grid.Left() + grid.CellLeft(), grid.Top() + grid.CellTop(), grid.CellWidth(), grid.CellHeight());
    editor.SetVisible(true);
    editor.SetEnabled(true);
    editor.SetFocus();
    x.st.Pile_Grid_Row[x.d] = static_cast<std::int16_t>(grid.Row());
    x.st.Edit_Open_Mode = kOpenByDblClick;
}

// The line moved to `at`: the deck overhangs its outer lines by at most the
// largest bay, as Open and the run judge a file's lines; the message that
// refuses it, in the words of a typed entry.
std::optional<std::string> Overhang_Refusal(Grid_Ctx& x, double at) {
    Project_Data moved = x.main.session().data;
    auto& pos = moved.geometry.pile_positions[static_cast<std::size_t>(x.d)];
    if (x.Row() < 1 || static_cast<std::size_t>(x.Row()) >= pos.size()) return std::nullopt;
    pos[static_cast<std::size_t>(x.Row())] = at;
    for (const int k : {1, x.Count()}) {
        if (k < 1 || static_cast<std::size_t>(k) >= pos.size()) continue;
        if (auto refusal = Entry_Refusal(moved, Input::Pile_Position, {.k = k, .d = x.d}, pos[static_cast<std::size_t>(k)]))
            return refusal;
    }
    return std::nullopt;
}

// The spacing the editor's text denotes, or the message that refuses it:
// a number from 0 to the room between the neighbouring lines, and not onto
// a neighbour's place. Along the face line no two lines share a place: the
// range leaves out the neighbours' places (the first line may stand on the
// near edge, the last on the far one). Across it a line may join its
// neighbour once (a pair of raked piles): a coinciding value of grid 1 may
// raise Shared_Pos_Flg(1), a refused one of grid 0 lowers Shared_Pos_Flg(0).
shell::Reading Check(Grid_Ctx& x) {
    const int r = x.Row(), n = x.Count();
    const double a = x.At(r - 1), b = x.At(r + 1);
    common::limits::Bound room{0.0, b - a, "m"};
    if (x.d == 0) {
        room.above_low = r != 1;
        room.below_high = r != n || n == 1;
    }
    const std::string item = std::string(x.d == 0 ? "法線平行方向" : "法線直角方向") + "の" +
                             (r >= 1 && r < x.Grid().Rows() ? x.Grid().TextMatrix(r, 0) : std::to_string(r) + "列目") +
                             "の列間隔";
    const shell::Reading reading = shell::ReadNumber(x.Editor().Text(), item, room);
    auto& flags = x.st.Shared_Pos_Flg;
    if (!reading.value) {
        // A line refused on its neighbour's place shares none.
        if (x.d == 0 && shell::IsNumericText(x.Editor().Text())) {
            const double pos = a + shell::TextValue(x.Editor().Text());
            if (((r != n || n == 1) && pos == x.At(r + 1)) || (r != 1 && pos == x.At(r - 1))) flags[0] = 0;
        }
        return reading;
    }
    if (auto why = Overhang_Refusal(x, a + *reading.value)) return {std::nullopt, *why};
    if (x.d == 0) return reading;
    const double pos = a + *reading.value;
    const bool same = pos == x.At(r - 1) || pos == x.At(r + 1);
    if (flags[0] == 0 && flags[1] == 0) {
        if (same) flags[1] = 1;
    } else if (flags[0] == 1 && flags[1] == 0 && same) {
        room.above_low = room.below_high = true;
        return {std::nullopt, shell::RangeMessage(item, room) + "（" + kSamePlace + "）"};
    }
    return reading;
}

// A spacing moves its line alone: the lines after it stay, so the next
// spacing takes up the change, and the status bar says so.
void Store(Grid_Ctx& x, double v) {
    const int r = x.Row();
    auto& grid = x.Grid();
    const Pile_Lines lines(x.Count(), x.pos);
    const std::string next_before = common::FormatPattern(lines.Spacing(r + 1), "#0.000");
    grid.SetTextMatrix(r, 1, common::FormatPattern(v, "#0.000"));
    x.pos[r] = x.At(r - 1) + v;
    if (r >= x.Count()) return;
    const std::string next = common::FormatPattern(lines.Spacing(r + 1), "#0.000");
    grid.SetTextMatrix(r + 1, 1, next);
    if (next != next_before && x.main.StatusBar1.Exists()) {
        const std::string line = grid.TextMatrix(r + 1, 0);
        x.main.StatusBar1->SetPanelText(1, line + "の列間隔が " + next_before + " m から " + next + " m に変わりました（" +
                                               line + "から先の杭列の位置は変わりません）");
    }
}

void Editor_Tail(Grid_Ctx& x) {
    if (x.st.Pile_Cnt[0] > 0 && x.st.Pile_Cnt[1] > 0) {
        Make_StudyPosition_Lists(x.pages);
        if (x.st.Enter_Flg != kEnterCommit) x.c.Lbl_gm01().SetVisible(false);
        x.pages.figures().Draw_Pile_Plan();
        x.pages.figures().Redraw_Pile_Line(x.d);
    }
    x.st.Enter_Flg = 0;
    x.Editor().SetVisible(false);
    x.Editor().SetEnabled(false);
}

// Esc, or Enter on an entry refused: the entry is dropped, the grid gets
// the focus and the spacing stays.
void Drop_Entry(Grid_Ctx& x) {
    x.st.Enter_Flg = kEnterCommit;
    x.Grid().SetFocus();
}

// Enter's step, after an entry and with nothing typed alike: the next line
// down, from the last the first.
void Step_Down(Grid_Ctx& x, int from) {
    const int next = from < x.Count() ? from + 1 : 1;
    x.st.Pile_Grid_Row[x.d] = static_cast<std::int16_t>(next);
    x.Grid().SetRow(next);
}

// Tab's step from the cell (row, col) (a line's name or the title chosen
// stands before its spacing): the next line's spacing down, false after
// the last (Tab leaves the grid); Shift+Tab the line above.
bool Step_Across(Grid_Ctx& x, int row, int col, bool back) {
    const auto next = Next_Cell_Across(row, col, x.Count(), 1, 1, back);
    if (!next) return false;
    x.st.Pile_Grid_Row[x.d] = static_cast<std::int16_t>(next->row);
    x.Grid().SetCurrent(next->row, 1);
    return true;
}

// The editor's spacing taken by Enter (down, from the last line to the
// first) or Tab: refused, it is dropped and the line stays. False when Tab
// goes past the last line: the grid has the focus for Tab to leave it.
bool Enter_Entry(Grid_Ctx& x, std::optional<bool> tabBack) {
    auto& editor = x.Editor();
    const shell::Reading c = Check(x);
    if (!c.value) {
        x.Message(c.refusal);
        Drop_Entry(x);
        return true;
    }
    Store(x, *c.value);
    bool moved = true;
    if (tabBack)
        moved = Step_Across(x, x.Row(), 1, *tabBack);
    else
        Step_Down(x, x.Row());
    x.Grid().SetFocus();
    x.st.Enter_Flg = kEnterCommit;
    editor.SetVisible(false);
    editor.SetEnabled(false);
    return moved;
}

void Editor_KeyPress(Grid_Ctx& x, int& key) {
    if (key == forms::vbKeyEscape) {
        key = 0;
        return Drop_Entry(x);
    }
    if (key != forms::vbKeyReturn) return;
    key = 0;
    Enter_Entry(x, std::nullopt);
}

void Editor_LostFocus(Grid_Ctx& x) {
    auto& editor = x.Editor();
    // An Enter commit has stored the value and moved on to the next row; Esc
    // or a refusal dropped the entry.
    if (x.st.Enter_Flg == kEnterCommit) return Editor_Tail(x);
    const shell::Reading c = Check(x);
    if (!c.value) {
        editor.SetVisible(false);
        editor.SetEnabled(false);
        x.Message(c.refusal);
        return Editor_Tail(x);
    }
    Store(x, *c.value);
    if (x.Grid().Enabled()) x.Grid().SetFocus();
    Editor_Tail(x);
}

void Editor_GotFocus(Grid_Ctx& x) {
    const int r = x.Row();
    x.c.Lbl_gm01().SetVisible(false);
    Highlight_Label(x, r);
    auto& editor = x.Editor();
    if (x.st.Edit_Open_Mode == kOpenByDblClick) {
        Select_All(editor);
    } else if (x.st.Edit_Open_Mode == kOpenByTyping) {
        editor.SetSelStart(editor.Length());
        editor.SetSelLength(0);
    }
    x.pages.figures().Mark_Pile_Line(x.d, r);
}

void Grid_KeyPress(Grid_Ctx& x, int key) {
    // Esc on the grid has no entry to drop: it opens nothing.
    if (key == forms::vbKeyEscape) return;
    if (key == forms::vbKeyReturn) {
        if (x.Grid().Rows() > 1 && x.Grid().Row() >= 1) Step_Down(x, x.Grid().Row());
        return;
    }
    Open_Editor(x);
    x.Editor().SetText(Opening_Text(key));
    x.st.Edit_Open_Mode = kOpenByTyping;
}

}  // namespace

void Wire_Pile_Grids(Pages& pages) {
    auto& c = pages.controls();
    c.GridofPile.handlers.Click = [&pages](int d) {
        Grid_Ctx x(pages, d);
        pages.state().Pile_Grid_Row[d] = static_cast<std::int16_t>(x.Grid().Row());
        Highlight(x, x.Grid().Row());
    };
    c.GridofPile.handlers.RowColChange = [&pages](int d) {
        Grid_Ctx x(pages, d);
        Highlight(x, x.Grid().Row());
    };
    c.GridofPile.handlers.DblClick = [&pages](int d) {
        Grid_Ctx x(pages, d);
        Open_Editor(x);
    };
    c.GridofPile.handlers.KeyPress = [&pages](int d, int& key) {
        Grid_Ctx x(pages, d);
        Grid_KeyPress(x, key);
    };
    c.GridofPile.handlers.TabKey = [&pages](int d, bool back, bool& within) {
        Grid_Ctx x(pages, d);
        within = Step_Across(x, x.Grid().ChosenRow(), x.Grid().ChosenCol(), back);
    };
    c.Txt_gm021.handlers.TabKey = [&pages](int d, bool back, bool& within) {
        Grid_Ctx x(pages, d);
        within = Enter_Entry(x, back);
    };
    c.GridofPile.handlers.LostFocus = [&pages](int d) {
        pages.controls().Lbl_gm01().SetVisible(false);
        pages.figures().Draw_Pile_Plan();
        pages.figures().Redraw_Pile_Line(d);
    };
    c.Txt_gm021.handlers.GotFocus = [&pages](int d) {
        Grid_Ctx x(pages, d);
        Editor_GotFocus(x);
    };
    c.Txt_gm021.handlers.KeyPress = [&pages](int d, int& key) {
        Grid_Ctx x(pages, d);
        Editor_KeyPress(x, key);
    };
    c.Txt_gm021.handlers.LostFocus = [&pages](int d) {
        Grid_Ctx x(pages, d);
        Editor_LostFocus(x);
    };
}

}  // namespace harlune::pages
