// Page 1's pile-line counts (Txt_gm02(0), (1)), the fender and bollard boxes
// (Txt_gm02(2)-(5)), the spacing grids' layout and the re-layout after a
// change of pier type or beam direction.
#include "pile_counts.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/format.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/shell/text_rules.hpp"
#include "project/pier_model.hpp"
#include "project/pile_lines.hpp"
#include "project/study_positions.hpp"
#include "pile_grids.hpp"
#include "pile_lists.hpp"
#include "soil_page.hpp"

namespace harlune::pages {

namespace {

using shell::IsNumericText;
using shell::TextValue;

struct Ctx {
    Pages& pages;
    PageControls& c;
    shell::frmMain& main;
    Page_State& st;
    Project_Session& session;
    Project_Data& data;

    explicit Ctx(Pages& p)
        : pages(p), c(p.controls()), main(c.main), st(p.state()), session(main.session()), data(session.data) {}

    bool Reading() const { return session.Pile_Reload_Flg == -1; }
    bool Pc() const { return main.Op_gm0(0).Value(); }
    // The direction whose pile lines carry the receiving beams of a PC pier.
    int Beam_Line_Direction() const { return c.Op_gm1(2).Value() ? 0 : 1; }
    void Message(const std::string& text) const { main.runtime().MsgBox(text, forms::vbOKOnly); }
};

std::string Count_Text(int count) { return count > 0 ? common::FormatPattern(count, "#0") : std::string(); }

bool Positive_Count(const forms::TextBox& box) {
    return IsNumericText(box.Text()) && TextValue(box.Text()) > 0;
}

void Open_Pages(Ctx& x) {
    if (Positive_Count(x.main.Txt_gm02(0)) && Positive_Count(x.main.Txt_gm02(1))) x.main.Enable_Pages(true);
}

void Set_Cell(forms::FlexGrid& grid, int row, int col, const std::string& text) { grid.SetTextMatrix(row, col, text); }

// The lines of a PC pier that carry the receiving beams, which end at the block edges.
bool Beam_Lines(const Ctx& x, int d) { return x.Pc() && d == x.Beam_Line_Direction(); }

Even_Layout Even_Layout_Of(const Ctx& x, int d, double size) {
    return Make_Even_Layout(size, x.st.Pile_Cnt[d], Beam_Lines(x, d));
}

// The pier the lines are judged on: the project's, with the pier type, the
// beam direction and the block the page shows, which its commit stores (its
// piles too, whose faces lie within the deck).
Project_Data Shown_Pier(const Ctx& x) {
    Project_Data shown = x.data;
    shown.basic.pier_type = static_cast<std::int16_t>(x.Pc() ? 0 : 1);
    shown.geometry.beam_direction = static_cast<std::int16_t>(x.Beam_Line_Direction());
    if (x.st.Layout_Len > 0) shown.geometry.block_length = x.st.Layout_Len;
    if (x.st.Layout_Wid > 0) shown.geometry.block_width = x.st.Layout_Wid;
    return shown;
}

// The spacing grid of direction d: a row per line, its spacing from the line
// before. A note on a spacing the grid showed before goes with it.
void Show_Spacings(Ctx& x, int d) {
    x.main.ClearHint();
    const int n = x.st.Pile_Cnt[d];
    const Pile_Lines lines(n, x.data.geometry.pile_positions[d]);
    const Project_Data shown = Shown_Pier(x);
    auto& grid = x.c.GridofPile(d);
    if (n > 1) grid.SetWidth(2 * grid.CellWidth() + 120 + (n >= 7 ? 260 : 0));
    grid.SetRows(n + 1);
    const auto& pos = x.data.geometry.pile_positions[d];
    for (int k = 1; k <= n; ++k) {
        Set_Cell(grid, k, 0, std::to_string(k) + "列目");
        Set_Cell(grid, k, 1, common::FormatPattern(lines.Spacing(k), "#0.000"));
        // A line a file holds where no line can stand is marked at its spacing.
        const double at = static_cast<std::size_t>(k) < pos.size() ? pos[static_cast<std::size_t>(k)] : 0.0;
        shell::MarkOutOfRange(grid, k, 1,
                              Judge(shown, Input::Pile_Position, Input_Place{.k = k, .d = d}, at).has_value(),
                              grid.BackColor());
    }
}

// Lays the lines of direction d out over the block: positions, grid rows,
// and outside a file read the committed count and the pile records. Lines
// kept `as_entered` stay exactly where they stand.
void Layout(Ctx& x, int d, bool changed, bool as_entered = false) {
    const bool reading = x.Reading();
    auto& g = x.data.geometry;
    const int n = x.st.Pile_Cnt[d];
    double& layout = d == 0 ? x.st.Layout_Len : x.st.Layout_Wid;
    const double edit = d == 0 ? x.st.Edit_Len : x.st.Edit_Wid;
    if (!reading) g.Pile_Line_Cnt[d] = static_cast<std::int16_t>(n);
    if (reading) layout = d == 0 ? g.block_length : g.block_width;
    if (edit != layout) layout = edit;
    const double L = layout;

    auto& pos = g.pile_positions[d];
    pos.resize(static_cast<std::size_t>(n) + 2, 0.0);
    // A read keeps the positions the file holds; a change lays the lines out
    // evenly; otherwise they stay, none beyond the far edge (and the first
    // receiving-beam line at the near one).
    if (!reading && (changed || n == 1)) {
        Even_Layout_Of(x, d, L).Lay_Out(pos);
    } else if (!reading && !as_entered) {
        if (Beam_Lines(x, d)) pos[1] = 0.0;
        for (int k = 2; k <= n; ++k) pos[k] = std::min(pos[k], L);
    }
    pos[n + 1] = L;
    Show_Spacings(x, d);
    // After a read the reader has sized and filled the records. Records a
    // growing count adds get the page's defaults; existing ones keep theirs.
    if (!reading) Set_Pile_Line_Counts(x.data, x.st.Pile_Cnt[0], x.st.Pile_Cnt[1]);
}

// Whether the lines of direction d stand elsewhere than the even layout over
// the size they were laid out for would put them: spacings the engineer
// entered (or a file brought). After a change of pier type or beam
// direction, the even layout of either kind of line is no entry.
bool Entered_Spacings(const Ctx& x, int d, bool either_kind = false) {
    const int n = x.st.Pile_Cnt[d];
    const double L = d == 0 ? x.st.Layout_Len : x.st.Layout_Wid;
    if (n < 1) return false;
    const Pile_Lines lines(n, x.data.geometry.pile_positions[d]);
    if (either_kind && !lines.Departs_From(Make_Even_Layout(L, n, !Beam_Lines(x, d)))) return false;
    return lines.Departs_From(Even_Layout_Of(x, d, L));
}

enum class Spacings { Even, Kept, As_Entered, Size_Undone };

// The pier type or the beam direction changed under entered spacings: they
// stay where the lines still stand as the new kind of line must (inside the
// block; the lines that carry a PC pier's receiving beams from edge to
// edge); otherwise the engineer chooses between the even layout and the
// lines as entered, which the page marks and the run refuses until mended.
Spacings Spacings_For_New_Kind(Ctx& x, int d) {
    const int n = x.st.Pile_Cnt[d];
    const double size = d == 0 ? x.st.Edit_Len : x.st.Edit_Wid;
    const Pile_Lines lines(n, x.data.geometry.pile_positions[d]);
    const bool inside = lines.Position(n) <= size;
    if (inside && (!Beam_Lines(x, d) || (lines.Position(1) == 0 && lines.Position(n) == size))) return Spacings::Kept;
    const std::string question = std::string("入力した杭の列間隔（") + (d == 0 ? "法線平行方向" : "法線直角方向") +
                                 "）は" +
                                 (inside ? "ＰＣ桟橋の受梁の杭列に合いません（受梁の杭列はブロックの端から端まで）。"
                                         : "ブロックに収まりません。") +
                                 "\r杭の列を均等に配置し直しますか？\r（いいえ：入力した列間隔のままにします）";
    if (x.main.runtime().MsgBox(question, forms::vbYesNo + forms::vbQuestion, "確認") == forms::vbYes)
        return Spacings::Even;
    return Spacings::As_Entered;
}

// The block size of direction d changed under entered spacings: they stay
// where every line still stands inside the block, the far end no further
// beyond the last line than the largest bay (and, for the lines that
// carry the receiving beams of a PC pier, never, as those end at the block
// edges); otherwise the engineer chooses between the even layout and the
// size it had.
Spacings Spacings_For_New_Size(Ctx& x, int d) {
    const int n = x.st.Pile_Cnt[d];
    const double size = d == 0 ? x.st.Edit_Len : x.st.Edit_Wid;
    const Pile_Lines lines(n, x.data.geometry.pile_positions[d]);
    // They stay where the deck overhangs the last line by at most the largest bay.
    const auto bay = Overhang_Limit(x.data.geometry.pile_positions[d], n);
    if (!Beam_Lines(x, d) && lines.Position(n) <= size && (!bay || size - lines.Position(n) <= *bay + 0.0005))
        return Spacings::Kept;
    const char* what = d == 0 ? "延長" : "幅";
    const std::string question = std::string("入力した杭の列間隔は新しい") + what + "に合いません。\r" +
                                 "杭の列を均等に配置し直しますか？\r（いいえ：" + what + "を元の値に戻します）";
    if (x.main.runtime().MsgBox(question, forms::vbYesNo + forms::vbQuestion, "確認") == forms::vbYes)
        return Spacings::Even;
    const double laid_out = d == 0 ? x.st.Layout_Len : x.st.Layout_Wid;
    // The box's Change takes the size back into its copy.
    x.main.Txt_gm01(d).SetText(common::FormatPattern(laid_out, "#0.000"));
    return Spacings::Size_Undone;
}

// What follows from both counts: shared positions, the girder records of a
// PC pier and every pile list.
void Derive(Ctx& x) {
    const auto& pos = x.data.geometry.pile_positions;
    std::array<int, 2> pairs{};
    x.st.Shared_Pos_Flg = {0, 0};
    for (int e = 0; e < 2; ++e) {
        pairs[e] = Shared_Pairs(x.st.Pile_Cnt[e], pos[e]);
        if (pairs[e] > 0) x.st.Shared_Pos_Flg[e] = 1;
    }
    if (x.Pc()) {
        x.main.Frm_gm1(11).SetEnabled(true);
        x.c.Op_gm1(2).SetEnabled(true);
        x.c.Op_gm1(3).SetEnabled(true);
        const int b = x.Beam_Line_Direction();
        const int nb = x.st.Pile_Cnt[b];
        auto& s = x.data.superstructure;
        s.girders.resize(static_cast<std::size_t>(nb));
        s.girder_count = static_cast<std::int16_t>(nb - 1 - pairs[b]);
    }
    Make_Fsk_PileList(x.pages);
    Make_KuiSun_PileLists(x.pages);
    Make_KuiSeko_PileList(x.pages);
    Make_Doso_PileLists(x.pages);
    Make_StudyPosition_Lists(x.pages);
}

void Pile_Count_Handling(Ctx& x, int d) {
    auto& box = x.main.Txt_gm02(d);
    auto& g = x.data.geometry;
    const bool reading = x.Reading();
    const int limit = x.main.Pile_Line_Limit();
    // A refused text never stays: the box shows the accepted count again.
    auto refuse = [&] {
        const common::limits::Bound counts{1.0, static_cast<double>(limit), "本"};
        x.Message(shell::RangeMessage(d == 0 ? "法線平行方向の杭の本数" : "法線直角方向の杭の本数", counts));
        box.SetText(Count_Text(x.st.Pile_Cnt[d]));
    };
    // A project without lines in this direction has nothing to lay out.
    if (reading && g.Pile_Line_Cnt[d] <= 0) return;
    const std::string t = box.Text();
    if (!IsNumericText(t) || TextValue(t) < 0) return refuse();
    double v = TextValue(t);
    // A count beyond the limit or a fraction is taken as the count offered.
    std::string why;
    if (!reading && (v > limit || v != std::floor(v))) {
        const double offered = v > limit ? limit : TextValue(common::FormatPattern(v, "#0"));
        if (offered > 0 && offered != x.st.Pile_Cnt[d])
            why = v > limit ? (limit == 20 ? "杭の最大本数は２０本までです。" : "杭の最大本数は４０本までです。")
                            : "杭の本数は整数で入力して下さい。";
        v = offered;
    }
    if (v == 0) return refuse();
    if (x.Pc() && d == x.Beam_Line_Direction() && v == 1) {
        x.Message("受梁設置数は２本以上設定して下さい");
        if (x.st.Pile_Cnt[d] <= 0) {
            box.SetText("");
            return;
        }
        v = x.st.Pile_Cnt[d];
    }
    const int before = x.st.Pile_Cnt[d];
    const bool rebuild = x.st.Pile_Rebuild_Flg != 0;
    // A new count lays the lines out anew: a count offered for the one typed,
    // or spacings the engineer entered replaced, only when he agrees.
    // Otherwise the box shows the count it held, and the lines stay.
    const bool replaces = !reading && !rebuild && v != before && Entered_Spacings(x, d);
    if (!why.empty() || replaces) {
        std::string question = why.empty() ? "" : why + "\r";
        if (replaces) question += "入力した杭の列間隔は均等な配置に置き換わります。\r";
        question += common::FormatPattern(v, "#0") +
                    " 本として杭の列を均等に配置し直しますか？\r（いいえ：元の本数に戻します）";
        if (x.main.runtime().MsgBox(question, forms::vbYesNo + forms::vbQuestion, "確認") != forms::vbYes) {
            box.SetText(Count_Text(before));
            return;
        }
    }
    box.SetText(common::FormatPattern(v, "#0"));

    const bool changed = v != before || rebuild || x.st.Edit_Len != x.st.Layout_Len ||
                         x.st.Edit_Wid != x.st.Layout_Wid;
    x.st.Pile_Cnt[d] = static_cast<std::int16_t>(reading ? g.Pile_Line_Cnt[d] : static_cast<int>(v));
    if (x.st.Pile_Rebuild_Flg == -1) g.Pile_Line_Cnt[d] = 0;
    x.st.Pile_Rebuild_Flg = 0;
    if (!x.main.Txt_gm02(0).Text().empty() && !x.main.Txt_gm02(1).Text().empty())
        for (int k = 0; k < 2; ++k) x.c.GridofPile(k).SetEnabled(true);
    const bool block_changed = d == 0 ? x.st.Edit_Len != x.st.Layout_Len : x.st.Edit_Wid != x.st.Layout_Wid;
    if (g.Pile_Line_Cnt[d] != x.st.Pile_Cnt[d] || reading || block_changed) {
        // Only the block size changed: spacings the engineer entered are kept
        // where they fit, and replaced only when he agrees.
        const bool size_only = !reading && !rebuild && v == before && g.Pile_Line_Cnt[d] == x.st.Pile_Cnt[d];
        // A new pier type or beam direction keeps them alike where they fit.
        const bool new_kind = !reading && rebuild && v == before;
        Spacings how = Spacings::Even;
        if (size_only && Entered_Spacings(x, d)) how = Spacings_For_New_Size(x, d);
        if (new_kind && Entered_Spacings(x, d, true)) how = Spacings_For_New_Kind(x, d);
        switch (how) {
        case Spacings::Even: Layout(x, d, changed); break;
        case Spacings::Kept: Layout(x, d, false); break;
        case Spacings::As_Entered: Layout(x, d, false, true); break;
        case Spacings::Size_Undone: break;
        }
    }
    if (x.st.Pile_Cnt[0] > 0 && x.st.Pile_Cnt[1] > 0) Derive(x);
    x.pages.figures().Draw_Pile_Plan();
    // Right after a read direction 1 follows at once and draws the marks.
    if (!(d == 0 && reading)) x.pages.figures().Draw_Pile_Marks();
    Open_Pages(x);
}

void Fitting_LostFocus(Ctx& x, int k) {
    auto& box = x.main.Txt_gm02(k);
    if (!shell::LeaveNumberBox(x.main.runtime(), box, x.pages.Leave_Rule_Of(box))) return;
    if (k <= 3) {
        const int f = k - 2;
        const int count = static_cast<int>(TextValue(box.Text()));
        if (count != x.st.Fitting_Cnt[f]) {
            x.st.Fitting_Cnt[f] = static_cast<std::int16_t>(count);
            // The spacing `count` fittings would have from the first pile line
            // of direction 0 to its mirror image; one fitting (or none) stands
            // on the axis. Not rounded: no file keeps a fitting's place.
            double p = 0;
            if (count > 1) {
                const double first = Pile_Lines(x.st.Pile_Cnt[0], x.data.geometry.pile_positions[0]).Position(1);
                const double s = Mirror_Span(x.st.Layout_Len, first) / (count - 1);
                p = count % 2 == 1 ? s : s / 2;
            }
            x.st.Fitting_Pos[f] = p;
            x.main.Txt_gm02(k + 2).SetText(common::FormatPattern(p, "#0.000"));
            x.pages.figures().Draw_Pile_Plan();
        }
    } else {
        const int f = k - 4;
        x.st.Fitting_Pos[f] = TextValue(box.Text());
        x.pages.figures().Draw_Pile_Plan();
    }
    Open_Pages(x);
}

// A count box left with the count it holds brings no entry (its sub-tab
// gives it the focus unasked): none to refuse while no count is set,
// nothing to lay out while the lines are laid out for the block.
bool Count_Left_Unchanged(Ctx& x, int d) {
    const int count = x.st.Pile_Cnt[d];
    const bool laid_out = x.st.Edit_Len == x.st.Layout_Len && x.st.Edit_Wid == x.st.Layout_Wid &&
                          x.st.Pile_Rebuild_Flg == 0 && x.data.geometry.Pile_Line_Cnt[d] == count;
    return x.main.Txt_gm02(d).Text() == Count_Text(count) && (count <= 0 || laid_out);
}

}  // namespace

void Select_All(forms::TextBox& box) {
    box.SetSelStart(0);
    box.SetSelLength(box.Length());
}

void Txt_gm02_LostFocus(Pages& pages, int index) {
    Ctx x(pages);
    if (index == 0 || index == 1)
        Pile_Count_Handling(x, index);
    else if (index >= 2 && index <= 5)
        Fitting_LostFocus(x, index);
}

void Refresh_Pile_Plan(Pages& pages) {
    Ctx x(pages);
    auto& st = x.st;
    const bool counts = !x.main.Txt_gm02(0).Text().empty() && !x.main.Txt_gm02(1).Text().empty();
    const std::int16_t rebuild = x.Reading() ? 0 : -1;
    auto relay = [&] {
        st.Pile_Rebuild_Flg = rebuild;
        Pile_Count_Handling(x, 0);
        st.Pile_Rebuild_Flg = rebuild;
        Pile_Count_Handling(x, 1);
    };
    const bool pc = x.main.Op_gm0(0).Value(), rc = x.main.Op_gm0(1).Value();
    if (((rc && st.RCPC_Flg != 1) || (pc && st.RCPC_Flg != 0)) && counts) {
        x.pages.figures().Draw_Pile_Plan();
        x.pages.figures().Draw_Pile_Marks();
        relay();
        st.RCPC_Flg = pc ? 0 : 1;
    }
    const bool across = x.c.Op_gm1(2).Value(), along = x.c.Op_gm1(3).Value();
    if (((along && st.UKeP_Flg != 1) || (across && st.UKeP_Flg != 0)) && counts) {
        if (x.Pc()) relay();
        st.UKeP_Flg = across ? 0 : 1;
    }
}

void Init_GridofPile(Pages& pages) {
    for (int d = 0; d < 2; ++d) {
        auto& grid = pages.controls().GridofPile(d);
        grid.SetCols(2);
        grid.SetRows(1);
        grid.SetWidth(2 * grid.CellWidth() + 120);
        grid.SetHeight(7 * grid.CellHeight() + 192);
        grid.SetTextMatrix(0, 0, "杭列");
        grid.SetTextMatrix(0, 1, "列間隔");
        grid.SetEnabled(false);
    }
}

void Reset_Pile_Grids(Pages& pages) {
    for (int d = 0; d < 2; ++d) pages.controls().GridofPile(d).SetRows(1);
}

void Wire_Pile_Counts(Pages& pages) {
    auto& main = pages.controls().main;
    main.Txt_gm02.handlers.DblClick = [&main](int i) { Select_All(main.Txt_gm02(i)); };
    main.Txt_gm02.handlers.GotFocus = [&main](int i) { Select_All(main.Txt_gm02(i)); };
    main.Txt_gm02.handlers.LostFocus = [&pages](int i) {
        Ctx x(pages);
        if ((i == 0 || i == 1) && Count_Left_Unchanged(x, i)) return;
        Txt_gm02_LostFocus(pages, i);
    };
}

void Pages::Reset_Pile_Grids(shell::frmMain& main) {
    if (&controls().main != &main) return;
    pages::Reset_Pile_Grids(*this);
}

void Pages::Refresh_Pile_Plan(shell::frmMain& main) {
    if (&controls().main != &main) return;
    pages::Refresh_Pile_Plan(*this);
}

}  // namespace harlune::pages
