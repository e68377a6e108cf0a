// The receiving-beam depth grid (GridofGLength, editor Txt_gm300): one row
// per beam line of the beam direction; leaving it re-lays the girder lengths.
#include "girder_length_grid.hpp"

#include <algorithm>

#include "common/format.hpp"
#include "harlune/shell/text_rules.hpp"
#include "project/study_positions.hpp"
#include "page3_grids.hpp"

namespace harlune::pages {

namespace {

using forms::FlexGrid;
using forms::TextBox;

double Diameter(const Project_Data& data, int i, int j) {
    if (i < 0 || j < 0 || i >= static_cast<int>(data.piles.size())) return 0;
    const auto& line = data.piles[static_cast<std::size_t>(i)];
    return j < static_cast<int>(line.size()) ? line[static_cast<std::size_t>(j)].dims.diameter : 0;
}

double Box_Value(PageControls& c, int index) {
    return c.main.Txt_gm11.Exists(index) ? shell::TextValue(c.main.Txt_gm11(index).Text()) : 0;
}

void Click(Pages& pages) {
    const FlexGrid& g = pages.controls().GridofGLength();
    auto& s = pages.state();
    s.GLength.Row = static_cast<std::int16_t>(g.Row());
    s.GLength.Col = static_cast<std::int16_t>(g.Col());
}

void DblClick(Pages& pages) {
    Click(pages);
    auto& c = pages.controls();
    auto& s = pages.state();
    s.GLength.EditRow = s.GLength.Row;
    s.GLength.EditCol = s.GLength.Col;
    c.Txt_gm300().SetText(c.GridofGLength().Text());
    Place_Editor(c.GridofGLength(), c.Txt_gm300());
    s.Grid_Entry_Mode = 10;
}

// Enter's step: down the beams, from the last to the first; Tab's down to
// the last beam, false after it (Tab leaves the grid).
bool Step_On(Pages& pages, int row, Grid_Move move) {
    auto& s = pages.state();
    FlexGrid& g = pages.controls().GridofGLength();
    const auto next = Next_Cell(move, row, move == Grid_Move::Down ? 1 : g.ChosenCol(), g.Rows() - 1, 1, 1);
    if (!next) return false;
    s.GLength.Row = static_cast<std::int16_t>(next->row);
    s.GLength.Col = static_cast<std::int16_t>(next->col);
    g.SetCurrent(next->row, next->col);
    return true;
}
void Step_Down(Pages& pages) { Step_On(pages, pages.state().GLength.Row, Grid_Move::Down); }

void KeyPress(Pages& pages, int key) {
    // Esc on the grid has no entry to drop: it opens nothing.
    if (key == forms::vbKeyEscape) return;
    if (key == forms::vbKeyReturn) {
        Click(pages);
        return Step_Down(pages);
    }
    DblClick(pages);
    TextBox& editor = pages.controls().Txt_gm300();
    // The typed character starts the editor's text only: the cell changes
    // when the editor's entry is accepted.
    editor.SetText(Opening_Text(key));
    editor.SetSelStart(editor.Length());
    pages.state().Grid_Entry_Mode = 20;
}

void Grid_LostFocus(Pages& pages) {
    auto& c = pages.controls();
    if (!(Box_Value(c, 11) > 0 && Box_Value(c, 12) > 0)) return;
    if (Pc_Option(c.main)) Layout_GridofHoroLen(pages, c.main, Beam_Option_Dir(c));
    Redraw_Horo_Length(pages, 1, 0);
}


// A cell opened and left as it shows holds what is stored: a beam not yet
// entered keeps its 0 without a word.
bool Unchanged(Pages& pages, const TextBox& editor) {
    const auto& s = pages.state();
    return editor.Text() == pages.controls().GridofGLength().TextMatrix(s.GLength.EditRow, s.GLength.EditCol);
}

// The project with the beams' h as the grid shows them: a beam's h is
// judged with the other beam of each span it borders.
Project_Data Shown_Beams(Pages& pages) {
    Project_Data data = pages.controls().main.session().data;
    auto& lines = data.superstructure.beams.lines;
    const FlexGrid& g = pages.controls().GridofGLength();
    for (int i = 1; i < g.Rows() && static_cast<std::size_t>(i) < lines.size(); ++i)
        lines[static_cast<std::size_t>(i)][0] = shell::TextValue(g.TextMatrix(i, 1));
    return data;
}

// The editor's entry taken by Enter or Tab (see the block grids').
bool Enter_Entry(Pages& pages, Grid_Move move) {
    auto& c = pages.controls();
    auto& s = pages.state();
    FlexGrid& g = c.GridofGLength();
    const auto reading = shell::ReadInput(c.Txt_gm300().Text(), Shown_Beams(pages), Input::Beam_Depth,
                                          Input_Place{.k = s.GLength.EditRow}, true);
    if (!reading.value && !Unchanged(pages, c.Txt_gm300())) {
        Refuse_Entry(pages, g, reading.refusal);
        return true;
    }
    if (reading.value) {
        g.SetTextMatrix(s.GLength.Row, s.GLength.Col, common::FormatPattern(*reading.value, "#0.000"));
        shell::MarkOutOfRange(g, s.GLength.Row, s.GLength.Col, false, forms::kWhite);
    } else {
        Close_Editor(c.Txt_gm300());
    }
    const bool moved = Step_On(pages, s.GLength.Row, move);
    g.SetFocus();
    return moved;
}

void Editor_KeyPress(Pages& pages, int& key) {
    if (Escape_Entry(pages, pages.controls().GridofGLength(), key)) return;
    if (key != forms::vbKeyReturn) return;
    key = 0;
    Enter_Entry(pages, Grid_Move::Down);
}

void Editor_LostFocus(Pages& pages) {
    auto& c = pages.controls();
    auto& s = pages.state();
    TextBox& editor = c.Txt_gm300();
    if (s.Enter_Close_Flg == 10) {
        s.Enter_Close_Flg = 0;
        return Close_Editor(editor);
    }
    const auto reading = shell::ReadNumber(editor.Text(), shell::RangeOf(Input::Beam_Depth));
    if (!reading.value && Unchanged(pages, editor)) return Close_Editor(editor);
    if (!reading.value) return Refuse_On_Leave(pages, editor, reading.refusal);
    shell::MarkOutOfRange(c.GridofGLength(), s.GLength.EditRow, s.GLength.EditCol, false, forms::kWhite);
    c.GridofGLength().SetTextMatrix(s.GLength.EditRow, s.GLength.EditCol,
                                    common::FormatPattern(*reading.value, "#0.000"));
    Close_Editor(editor);
    if (Pc_Option(c.main)) Set_HoroLen_Tab(pages, c.main);
}

}  // namespace

void Init_GridofGLength(FlexGrid& g) {
    g.SetRows(5);
    g.SetCols(2);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetColAlignment(0, 4);
    g.SetFixedAlignment(0, 4);
    g.SetFixedAlignment(1, 4);
    g.SetTextMatrix(0, 0, "杭列");
    g.SetTextMatrix(0, 1, "h(m)");
    g.SetWidth(2 * g.ColWidth(1) + 120);
    g.SetHeight(5 * g.RowHeight(1) + 170);
}

void Set_GridofGLength_Data(Pages& pages) {
    auto& data = pages.controls().main.session().data;
    const auto& geo = data.geometry;
    auto& beams = data.superstructure.beams;
    const int d = geo.beam_direction == 0 ? 0 : 1;
    // The beam lines of direction d are the study positions its pile lines form.
    const auto groups = Make_StudyPosition_Lists(geo).lists[1 - d];
    const int n = std::min<int>(static_cast<int>(groups.size()), Max_Beam_Lines);
    beams.lines.resize(static_cast<std::size_t>(n) + 1, std::array<double, 2>{});
    const int across = d == 0 ? geo.Pile_Line_Cnt[1] : geo.Pile_Line_Cnt[0];
    for (int i = 1; i <= n; ++i) {
        const auto& group = groups[static_cast<std::size_t>(i - 1)];
        const int s = group.first_line, e = group.further_lines;
        double largest = 0;
        for (int k = 1; k <= across; ++k) {
            for (int line : {s, s + e}) {
                const double dia = d == 0 ? Diameter(data, line, k) : Diameter(data, k, line);
                largest = std::max(largest, dia);
            }
        }
        beams.lines[static_cast<std::size_t>(i)][1] = largest / 1000;
    }
    beams.beam_count = static_cast<std::int16_t>(n);

    FlexGrid& g = pages.controls().GridofGLength();
    g.SetWidth(2 * g.ColWidth(1) + (n + 1 < 6 ? 120 : 380));
    g.SetRows(n + 1);
    for (int i = 1; i <= n; ++i) {
        const double depth = beams.lines[static_cast<std::size_t>(i)][0];
        g.SetTextMatrix(i, 0, std::to_string(i) + "列目");
        g.SetTextMatrix(i, 1, common::FormatPattern(depth, "0.000"));
        // A depth a file holds out of its range is marked until it is mended.
        shell::MarkOutOfRange(g, i, 1, Judge(data, Input::Beam_Depth, Input_Place{.k = i}, depth).has_value(), forms::kWhite);
    }
}

void Get_GridofGLength_Data(Pages& pages, shell::frmMain& main) {
    auto& beams = main.session().data.superstructure.beams;
    const FlexGrid& g = pages.controls().GridofGLength();
    const int n = std::min<int>(beams.beam_count, static_cast<int>(beams.lines.size()) - 1);
    for (int i = 1; i <= n && i < g.Rows(); ++i)
        beams.lines[static_cast<std::size_t>(i)][0] = shell::TextValue(g.TextMatrix(i, 1));
}

void Wire_GridofGLength(Pages& pages) {
    auto& c = pages.controls();
    c.GridofGLength.handlers.Click = [&pages](int) { Click(pages); };
    c.GridofGLength.handlers.DblClick = [&pages](int) { DblClick(pages); };
    c.GridofGLength.handlers.KeyPress = [&pages](int, int& key) { KeyPress(pages, key); };
    c.GridofGLength.handlers.LostFocus = [&pages](int) { Grid_LostFocus(pages); };
    c.Txt_gm300.handlers.GotFocus = [&pages](int) { Editor_GotFocus(pages, pages.controls().Txt_gm300()); };
    c.GridofGLength.handlers.TabKey = [&pages](int, bool back, bool& within) {
        within = Step_On(pages, pages.controls().GridofGLength().ChosenRow(), Tab_Move(back));
    };
    c.Txt_gm300.handlers.KeyPress = [&pages](int, int& key) { Editor_KeyPress(pages, key); };
    c.Txt_gm300.handlers.TabKey = [&pages](int, bool back, bool& within) { within = Enter_Entry(pages, Tab_Move(back)); };
    c.Txt_gm300.handlers.LostFocus = [&pages](int) { Editor_LostFocus(pages); };
}

}  // namespace harlune::pages
