// The girder-length grid (GridofHoroLen, editor Txt_gm200): one row per span
// between neighbouring receiving beams. SL comes from the beam-line spacing,
// GL and KS are derived here, L1 to Q2 are entered.
#include <algorithm>
#include <memory>

#include "common/format.hpp"
#include "harlune/shell/text_rules.hpp"
#include "project/study_positions.hpp"
#include "page3_grids.hpp"

namespace harlune::pages {

namespace {

using forms::FlexGrid;
using forms::TextBox;

constexpr int kCols = 10;
constexpr int kFirstEntered = 4;

// The girder fields of grid columns 1 to 9 (field 7, P3, is not shown).
double& Girder_Field(Girder_Record& g, int col) {
    switch (col) {
    case 1: return g.SL;
    case 2: return g.GL;
    case 3: return g.KS;
    case 4: return g.L1;
    case 5: return g.L2;
    case 6: return g.P1;
    case 7: return g.P2;
    case 8: return g.Q1;
    default: return g.Q2;
    }
}

void Take_Cell(Pages& pages) {
    const FlexGrid& g = pages.controls().GridofHoroLen();
    auto& s = pages.state().HoroLen;
    s.Row = s.EditRow = static_cast<std::int16_t>(g.Row());
    s.Col = s.EditCol = static_cast<std::int16_t>(g.Col());
}

// The span and column clicked singled out, a worked-out one (SL, GL, KS) too.
void Click(Pages& pages) {
    Take_Cell(pages);
    const FlexGrid& g = pages.controls().GridofHoroLen();
    Redraw_Horo_Length(pages, g.ChosenRow(), g.ChosenCol());
}

bool Entered_Column(const FlexGrid& g) { return g.Col() >= kFirstEntered && g.Col() < kCols; }

void DblClick(Pages& pages) {
    auto& c = pages.controls();
    FlexGrid& g = c.GridofHoroLen();
    if (!Entered_Column(g)) return;
    Take_Cell(pages);
    c.Txt_gm200().SetText(g.Text());
    Place_Editor(g, c.Txt_gm200());
    pages.state().Grid_Entry_Mode = 10;
    Redraw_Horo_Length(pages, pages.state().HoroLen.Row, pages.state().HoroLen.Col);
}

// Enter's step: down the spans, from the last span to the first of the
// next entered column; Tab's across the entered columns of each span,
// false after the last span's last (Tab leaves the grid).
bool Step_On(Pages& pages, int row, int col, Grid_Move move) {
    auto& s = pages.state().HoroLen;
    FlexGrid& g = pages.controls().GridofHoroLen();
    const auto next = Next_Cell(move, row, col, g.Rows() - 1, kFirstEntered, kCols - 1);
    if (!next) return false;
    s.Row = static_cast<std::int16_t>(next->row);
    s.Col = static_cast<std::int16_t>(next->col);
    g.SetCurrent(next->row, next->col);
    return true;
}
void Step_Down(Pages& pages) { Step_On(pages, pages.state().HoroLen.Row, pages.state().HoroLen.Col, Grid_Move::Down); }

void KeyPress(Pages& pages, int key) {
    // Esc on the grid has no entry to drop: it opens nothing.
    if (key == forms::vbKeyEscape) return;
    if (key == forms::vbKeyReturn) {
        Take_Cell(pages);
        return Step_Down(pages);
    }
    DblClick(pages);
    auto& c = pages.controls();
    FlexGrid& g = c.GridofHoroLen();
    if (!Entered_Column(g)) return;
    TextBox& editor = c.Txt_gm200();
    editor.SetText(Opening_Text(key));
    editor.SetSelStart(editor.Length());
    pages.state().Grid_Entry_Mode = 20;
}

// What the column of grid column `col` holds.
shell::NumberRange Column_Range(int col) {
    static const char* const names[] = {"横行間隔長L1", "横行間隔長L2", "P1", "P2", "Q1", "Q2"};
    return {&common::limits::kPlanDimension, names[std::clamp(col - kFirstEntered, 0, 5)]};
}

// The editor's entry taken by Enter or Tab (see the block grids').
bool Enter_Entry(Pages& pages, Grid_Move move) {
    auto& c = pages.controls();
    auto& s = pages.state().HoroLen;
    FlexGrid& g = c.GridofHoroLen();
    const auto reading = shell::ReadNumber(c.Txt_gm200().Text(), Column_Range(s.Col));
    if (!reading.value) {
        Refuse_Entry(pages, g, reading.refusal);
        return true;
    }
    g.SetTextMatrix(s.Row, s.Col, common::FormatPattern(*reading.value, "#0.00"));
    const bool moved = Step_On(pages, s.Row, s.Col, move);
    g.SetFocus();
    return moved;
}

void Editor_KeyPress(Pages& pages, int& key) {
    if (Escape_Entry(pages, pages.controls().GridofHoroLen(), key)) return;
    if (key != forms::vbKeyReturn) return;
    key = 0;
    Enter_Entry(pages, Grid_Move::Down);
}

// SL, GL and KS are worked out here from the pile lines and the beams: a
// key typed on them says so, once until a cell is clicked again (not for
// every digit of "13.50"), and changes no cell. A title takes nothing.
void Refuse_Worked_Out(Pages& pages, bool& told, int row, int col) {
    if (row < 1 || col < 1 || col >= kFirstEntered || told) return;
    told = true;
    pages.controls().main.runtime().MsgBox(
        "SL、GL、KS は杭列の間隔、杭径と受梁の h から求める値で、ここでは入力できません。\r"
        "桁長は L1～Q2 に入力して下さい",
        forms::vbOKOnly);
}

void Editor_LostFocus(Pages& pages) {
    auto& c = pages.controls();
    auto& s = pages.state().HoroLen;
    TextBox& editor = c.Txt_gm200();
    if (pages.state().Enter_Close_Flg == 10) {
        pages.state().Enter_Close_Flg = 0;
        return Close_Editor(editor);
    }
    const auto reading = shell::ReadNumber(editor.Text(), Column_Range(s.EditCol));
    if (!reading.value) return Refuse_On_Leave(pages, editor, reading.refusal);
    c.GridofHoroLen().SetTextMatrix(s.EditRow, s.EditCol, common::FormatPattern(*reading.value, "#0.00"));
    Close_Editor(editor);
}

}  // namespace

void Redraw_Horo_Length(Pages& pages, int row, int column) {
    pages.controls().Pic_bm2(5).Cls();
    pages.figures().Draw_Horo_Length(row, column);
}

int Beam_Option_Dir(const PageControls& c) { return c.Op_gm1.Exists(2) && c.Op_gm1(2).Value() ? 0 : 1; }

bool Pc_Option(const shell::frmMain& main) { return main.Op_gm0.Exists(0) && main.Op_gm0(0).Value(); }

void Init_GridofHoroLen(FlexGrid& g) {
    g.SetCols(kCols);
    g.SetFixedCols(4);
    g.SetColAlignment(0, 4);
    static const char* const titles[] = {"SL", "GL", "KS", "L1", "L2", "P1", "P2", "Q1", "Q2"};
    for (int col = 1; col < kCols; ++col) g.SetTextMatrix(0, col, titles[col - 1]);
    for (int col = 0; col < kCols; ++col) {
        g.SetFixedAlignment(col, 4);
        g.SetColWidth(col, 750);
    }
}

void Layout_GridofHoroLen(Pages& pages, shell::frmMain& main, int d) {
    auto& data = main.session().data;
    auto& c = pages.controls();
    FlexGrid& g = c.GridofHoroLen();
    const FlexGrid& depths = c.GridofGLength();
    g.SetHeight(5 * g.RowHeight(0) + 110);
    const int n = static_cast<int>(Make_StudyPosition_Lists(data.geometry).lists[1 - d].size());
    // The title row stays when there is no beam line.
    g.SetRows(std::max(n, 1));
    if (d == 0)
        g.SetWidth(10 * g.ColWidth(0) + (n >= 6 ? 360 : 110));
    else
        g.SetWidth(9 * g.ColWidth(1) + (pages.state().Pile_Cnt[1] >= 6 ? 483 : 243));

    auto& s = data.superstructure;
    if (static_cast<int>(s.girders.size()) < n) s.girders.resize(static_cast<std::size_t>(n));
    const auto& lines = s.beams.lines;
    auto pile = [&](int i) { return i < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i)][1] : 0.0; };
    auto depth = [&](int i) { return i < depths.Rows() ? shell::TextValue(depths.TextMatrix(i, 1)) : 0.0; };
    for (int i = 1; i < n; ++i) {
        Girder_Record& r = s.girders[static_cast<std::size_t>(i)];
        r.GL = r.SL - (pile(i) + pile(i + 1)) / 2;
        r.KS = r.GL - (depth(i) + depth(i + 1)) / 2;
        g.SetTextMatrix(i, 0, "区間" + std::to_string(i));
        for (int col = 1; col < kCols; ++col) g.SetTextMatrix(i, col, common::FormatPattern(Girder_Field(r, col), "##0.00"));
    }
    // The cursor starts on the first length entered, not on SL.
    if (n > 1 && g.IsFixed(g.Row(), g.Col())) g.SetCurrent(1, kFirstEntered);
    pages.state().HoroLen_Laid = true;
}

void Get_GridofHoroLen_Data(Pages& pages, shell::frmMain& main) {
    // A grid not laid out for this project in this visit holds nothing of it.
    if (!pages.state().HoroLen_Laid) return;
    auto& s = main.session().data.superstructure;
    const FlexGrid& g = pages.controls().GridofHoroLen();
    const int spans = std::min({g.Rows() - 1, static_cast<int>(s.girder_count), static_cast<int>(s.girders.size()) - 1});
    for (int i = 1; i <= spans; ++i)
        for (int col = 1; col < kCols; ++col)
            Girder_Field(s.girders[static_cast<std::size_t>(i)], col) = shell::TextValue(g.TextMatrix(i, col));
}

void Set_HoroLen_Tab(Pages& pages, shell::frmMain& main) {
    auto& c = pages.controls();
    const auto& data = main.session().data;
    const FlexGrid& depths = c.GridofGLength();
    bool blocked = false;
    for (int r = 1; r < depths.Rows(); ++r)
        if (shell::TextValue(depths.TextMatrix(r, 1)) == 0) blocked = true;
    const auto& counts = data.geometry.Pile_Line_Cnt;
    for (int i = 1; i <= counts[0]; ++i)
        for (int j = 1; j <= counts[1]; ++j) {
            const bool held = i < static_cast<int>(data.piles.size()) &&
                              j < static_cast<int>(data.piles[static_cast<std::size_t>(i)].size());
            if (!held || data.pile(i, j).dims.diameter == 0) blocked = true;
        }
    if (blocked) {
        main.Tab_gm(2).SetTabEnabled(3, false);
        return;
    }
    main.Tab_gm(2).SetTabEnabled(3, Pc_Option(main));
    Layout_GridofHoroLen(pages, main, Beam_Option_Dir(c));
    Redraw_Horo_Length(pages, 1, 0);
}

void Wire_GridofHoroLen(Pages& pages) {
    auto& c = pages.controls();
    auto& h = c.GridofHoroLen.handlers;
    auto told = std::make_shared<bool>(false);
    h.Click = [&pages, told](int) {
        *told = false;
        Click(pages);
    };
    h.DblClick = [&pages](int) { DblClick(pages); };
    h.KeyPress = [&pages](int, int& key) { KeyPress(pages, key); };
    h.ValidateEdit = [&pages, told](int, int row, int col, const std::string&, bool&) {
        Refuse_Worked_Out(pages, *told, row, col);
    };
    h.TabKey = [&pages](int, bool back, bool& within) {
        const FlexGrid& g = pages.controls().GridofHoroLen();
        within = Step_On(pages, g.ChosenRow(), g.ChosenCol(), Tab_Move(back));
    };
    h.LostFocus = [&pages](int) { Redraw_Horo_Length(pages, pages.state().HoroLen.Row, 0); };
    h.RowColChange = [&pages](int) {
        const FlexGrid& g = pages.controls().GridofHoroLen();
        Redraw_Horo_Length(pages, g.Row(), g.Col());
    };
    c.Txt_gm200.handlers.GotFocus = [&pages](int) { Editor_GotFocus(pages, pages.controls().Txt_gm200()); };
    c.Txt_gm200.handlers.KeyPress = [&pages](int, int& key) { Editor_KeyPress(pages, key); };
    c.Txt_gm200.handlers.TabKey = [&pages](int, bool back, bool& within) { within = Enter_Entry(pages, Tab_Move(back)); };
    c.Txt_gm200.handlers.LostFocus = [&pages](int) { Editor_LostFocus(pages); };
}

}  // namespace harlune::pages
