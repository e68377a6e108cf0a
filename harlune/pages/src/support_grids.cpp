// Page 4's enabling, the support grids of page 8 and their row list.
#include "support_grids.hpp"

#include "forms/grid.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/pages/binding.hpp"
#include "harlune/shell/text_rules.hpp"
#include "pile_grids.hpp"

namespace harlune::pages {

namespace {

using forms::FlexGrid;

// Fills, stores, marks and colours six grids of pile support values, where the rows are kinds of
// value and the columns are the piles of one pile row. Small row tables tie each title to a field
// and an input, so loading, storing and range checks share one description. The pile row shown
// lives in the page state as Sel_Pile[2]; the list handler stores the grids under the old number
// before it changes that number and loads the new one. Typing is refused in the cells, and a
// double click opens the entry dialog instead.
constexpr forms::Color kNormal = forms::kWhite;
constexpr forms::Color kHighlight = forms::Rgb(128, 255, 255);
constexpr int kGrids = 6;
constexpr double kTitleW = 3500, kPileW = 762, kRowH = 270;

// Each accessor returns a reference, so the same table entry reads the field when a grid is filled
// and writes it when the grid is stored.
constexpr Support_Row kDriven[] = {
    {"杭先端位置でのN値：N1", "#0.000", [](Support_Values& s) -> double& { return s.driven[0]; }, Input::Driven_N1},
    {"杭先端から4×杭径の範囲内の平均N値：N2", "#0.000", [](Support_Values& s) -> double& { return s.driven[1]; }, Input::Driven_N2},
    {"杭の閉塞率：α", "#0.000", [](Support_Values& s) -> double& { return s.driven[2]; }, Input::Plugging_Ratio},
};
// Grids 1 to 4 share the array inner but use separate slots: 0 and 1 here, then 2, 3 and 4.
// Storing all six grids in turn therefore never writes one grid's value over another's.
constexpr Support_Row kFinalBlow[] = {
    {"支持層への換算根入れ／杭径：a", "#0.000", [](Support_Values& s) -> double& { return s.inner[0]; }, Input::Embedment_Ratio},
    {"先端地盤平均N値：N", "#0.000", [](Support_Values& s) -> double& { return s.inner[1]; }, Input::Final_Blow_N},
};
constexpr Support_Row kSandTip[] = {
    {"先端地盤平均N値：N", "#0.000", [](Support_Values& s) -> double& { return s.inner[2]; }, Input::Sand_Tip_N},
};
constexpr Support_Row kGravelTip[] = {
    {"先端地盤平均N値：N", "#0.000", [](Support_Values& s) -> double& { return s.inner[3]; }, Input::Gravel_Tip_N},
};
constexpr Support_Row kHardClay[] = {
    {"一軸圧縮強度：qu", "#0.000", [](Support_Values& s) -> double& { return s.inner[4]; }, Input::Clay_Tip_Qu},
};
constexpr Support_Row kEmbedded[] = {
    {"開端杭の閉塞効力：η", "#0.000", [](Support_Values& s) -> double& { return s.embedded[0]; }, Input::Plugging_Effect},
    {"先端抵抗N値：N", "#0.000", [](Support_Values& s) -> double& { return s.embedded[1]; }, Input::Embedded_Tip_N},
};

FlexGrid& Grid(Pages& pages, int index) { return pages.controls().GridofKuiSeko(index); }
Project_Data& Data(Pages& pages) { return pages.controls().main.session().data; }

}  // namespace

// The spans point at constant tables that live as long as the program, so callers may keep them.
// An index outside 0 to 4 falls to the rows of grid 5.
std::span<const Support_Row> Support_Rows(int index) {
    switch (index) {
    case 0: return kDriven;
    case 1: return kFinalBlow;
    case 2: return kSandTip;
    case 3: return kGravelTip;
    case 4: return kHardClay;
    default: return kEmbedded;
    }
}

// The tip method counts only for driving method 1: (1, 5) gives grid 4 and (1, 3) gives -1, while
// (0, 3) still gives grid 0.
int Support_Grid_Of(int driving, int tip) {
    if (driving == 0 || driving == 3) return 0;
    if (driving == 2) return 5;
    if (driving != 1) return -1;
    switch (tip) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    case 5: return 4;
    default: return -1;
    }
}

// Hides all six grids before showing one, so a change of method leaves no earlier grid visible on
// top of the new one.
void Show_GridofKuiSeko(Pages& pages) {
    auto& c = pages.controls();
    for (int k = 0; k < kGrids; ++k) {
        Grid(pages, k).SetVisible(false);
        Grid(pages, k).SetEnabled(false);
    }
    const auto& d = Data(pages).driving;
    const int shown = Support_Grid_Of(d.driving_method, d.construction_method);
    if (shown >= 0) {
        Grid(pages, shown).SetVisible(true);
        Grid(pages, shown).SetEnabled(true);
    }
    // Tip methods 3 and 4 take a fixed tip resistance: nothing per pile.
    const bool fixed_tip = d.construction_method == 3 || d.construction_method == 4;
    // The driving method is tested as well because a tip method of 3 or 4 may still be set while
    // driving method 0, 2 or 3 is chosen; the frame then stays.
    const bool frame = d.driving_method == 0 || d.driving_method == 2 || d.driving_method == 3 || !fixed_tip;
    forms::Control& list_frame = c.main.Frm_gm4(4);
    forms::Control& note = c.Lbl_gm3(6);
    for (forms::Control* ctl : {&list_frame, &note}) {
        ctl->SetVisible(frame);
        ctl->SetEnabled(frame);
    }
}

// Sizes the grid from the current number of pile columns, so it must run again whenever that
// number may have changed; both loading and storing call it first.
void Init_GridofKuiSeko(Pages& pages, int index) {
    FlexGrid& g = Grid(pages, index);
    const auto rows = Support_Rows(index);
    const int n = Grid_Columns(pages);
    g.SetCols(n + 1);
    g.SetRows(static_cast<int>(rows.size()) + 1);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetColWidth(0, kTitleW);
    g.SetColAlignment(0, 7);
    for (int j = 1; j <= n; ++j) g.SetColWidth(j, kPileW);
    for (int r = 0; r < g.Rows(); ++r) g.SetRowHeight(r, kRowH);
    // The title column and eight pile columns show; further columns scroll.
    g.SetWidth(100 + kTitleW + 8 * kPileW);
    // Grid 0 has a title row and three data rows, hence four row heights: 340 + 4 × 270 = 1420.
    // The others have at most two data rows and get 1150.
    g.SetHeight(340 + (index == 0 ? 4 : 3) * kRowH);
    g.SetTextMatrix(0, 0, "法線直角方向");
    for (int j = 1; j <= n; ++j) g.SetTextMatrix(0, j, std::to_string(j) + "列目");
    for (std::size_t r = 0; r < rows.size(); ++r) g.SetTextMatrix(static_cast<int>(r) + 1, 0, rows[r].title);
}

// Pile columns without a record are passed over. Marking comes last because it judges the text in
// the cells, not the stored numbers.
void Set_GridofKuiSeko_Data(Pages& pages, int index) {
    Init_GridofKuiSeko(pages, index);
    FlexGrid& g = Grid(pages, index);
    const auto rows = Support_Rows(index);
    const int shown = pages.state().Sel_Pile[2];
    for (int j = 1; j < g.Cols(); ++j) {
        Pile_Record* pile = Pile_At(Data(pages), shown, j);
        if (!pile) continue;
        for (std::size_t r = 0; r < rows.size(); ++r)
            g.SetTextMatrix(static_cast<int>(r) + 1, j, Shown_Number(rows[r].field(pile->support), rows[r].pattern));
    }
    Mark_GridofKuiSeko(pages, index);
}

// Judges the cell text against the limits of the row's input at pile (shown, j). An empty cell is
// never outside.
void Mark_GridofKuiSeko(Pages& pages, int index) {
    FlexGrid& g = Grid(pages, index);
    const auto rows = Support_Rows(index);
    const Project_Data& data = Data(pages);
    const int shown = pages.state().Sel_Pile[2];
    for (int j = 1; j < g.Cols(); ++j)
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int row = static_cast<int>(r) + 1;
            const std::string& text = g.TextMatrix(row, j);
            const bool outside = !text.empty() && Judge(data, rows[r].input, Input_Place{.i = shown, .j = j},
                                                       shell::TextValue(text)).has_value();
            // A cell that is in range and carries no mark is left alone, so its present background
            // survives; only a new, standing or mended mark touches it.
            if (outside || shell::MarkedOutOfRange(g, row, j)) shell::MarkOutOfRange(g, row, j, outside, kNormal);
        }
}

// Writes the cells back to the pile row in Sel_Pile[2], so a caller that changes the row must call
// this before it sets the new number.
void Get_GridofKuiSeko_Data(Pages& pages, int index) {
    FlexGrid& g = Grid(pages, index);
    // A column the layout adds for new pile lines holds nothing to store.
    const int held = g.Cols() - 1;
    // The old column count has to be read before this call. If the grid held 5 piles and the
    // layout now makes 7, the loop stops at 5 and the records of piles 6 and 7 keep their values.
    Init_GridofKuiSeko(pages, index);
    const auto rows = Support_Rows(index);
    const int shown = pages.state().Sel_Pile[2];
    for (int j = 1; j < g.Cols() && j <= held; ++j) {
        Pile_Record* pile = Pile_At(Data(pages), shown, j);
        if (!pile) continue;
        for (std::size_t r = 0; r < rows.size(); ++r)
            rows[r].field(pile->support) = shell::TextValue(g.TextMatrix(static_cast<int>(r) + 1, j));
    }
}

// Reads the state of option 1 instead of the clicked index, so a click on a tip option gives the
// same result as one on a driving option. Options 13 and 14 are switched here too, but their own
// clicks return at the top.
void Op_gm4_Click(Pages& pages, int index) {
    const bool driving = index == 0 || index == 1 || index == 2 || index == 15;
    if (!driving && !(index >= 7 && index <= 12)) return;
    auto& c = pages.controls();
    const bool inner = c.Op_gm4(1).Value();
    c.main.Frm_gm4(7).SetEnabled(inner);
    c.main.Frm_gm4(8).SetEnabled(inner);
    for (int k = 7; k <= 14; ++k) c.Op_gm4(k).SetEnabled(inner);
    for (int k = 13; k <= 18; ++k) c.Lbl_gm3(k).SetEnabled(inner);
}

// Going from row 2 to row 3 stores the grids into row 2, sets the number to 3, then fills them
// from row 3.
void Cmb_gm40_Click(Pages& pages) {
    auto& s = pages.state();
    forms::ComboBox& list = pages.controls().Cmb_gm40(0);
    s.KuiSeko_List_Pos = static_cast<std::int16_t>(List_Position(list).value_or(list.ListCount()));
    const std::string t = list.Text();
    std::int16_t& shown = s.Sel_Pile[2];
    // Choosing the same entry again does nothing, except while the number is 0, when no row has
    // been loaded yet.
    if (shown != 0 && t == s.KuiSeko_List_Text) return;
    if (s.Pile_Cnt[0] < shown) {
        // The row shown is gone: nothing of it is stored.
        shown = 1;
    } else {
        if (Page_In_Front(pages, 8))
            for (int k = 0; k < kGrids; ++k) Get_GridofKuiSeko_Data(pages, k);
        shown = static_cast<std::int16_t>(Entry_Number(t, 9));
    }
    // An entry that yields no positive number loads nothing.
    if (shown > 0)
        for (int k = 0; k < kGrids; ++k) Set_GridofKuiSeko_Data(pages, k);
    s.KuiSeko_List_Text = list.Text();
}

// The order matters: the reset clears old highlights, the marks go on next, and the highlight is
// painted last over the chosen column.
void Colour_GridofKuiSeko(Pages& pages, int index, bool highlight) {
    FlexGrid& g = Grid(pages, index);
    const auto& s = pages.state();
    g.SetRedraw(false);
    for (int r = 1; r < g.Rows(); ++r)
        for (int j = 1; j < g.Cols(); ++j) g.SetCellBackColorAt(r, j, kNormal);
    Mark_GridofKuiSeko(pages, index);
    if (highlight) {
        const int col = s.KuiSeko_Col;
        // The remembered row and column are checked against the present size, as the grid may have
        // been laid out smaller since the click.
        if (col >= 1 && col < g.Cols())
            for (int r = 1; r < g.Rows(); ++r) g.SetCellBackColorAt(r, col, kHighlight);
        if (s.KuiSeko_Row >= 0 && s.KuiSeko_Row < g.Rows() && col >= 0 && col < g.Cols())
            g.SetCurrent(s.KuiSeko_Row, col);
    }
    g.SetRedraw(true);
}

void Wire_Support_Grids(Pages& pages) {
    auto& c = pages.controls();
    c.Op_gm4.handlers.Click = [&pages](int index) { Op_gm4_Click(pages, index); };
    c.Op_gm4.handlers.GotFocus = [&c](int index) { c.main.Hint_PileDriving(index, 2, 0); };
    c.Cmb_gm40.handlers.Click = [&pages](int) { Cmb_gm40_Click(pages); };
    c.Bt_gm41.handlers.Click = [&pages](int k) {
        // The buttons work in groups of four with the same step in each group: button 5 acts as
        // button 1.
        Step_List(pages.controls().Cmb_gm40(0), pages.state().KuiSeko_List_Pos, k % 4);
    };
    c.GridofKuiSeko.handlers.Click = [&pages](int index) {
        auto& s = pages.state();
        const FlexGrid& g = Grid(pages, index);
        // The position is stored first because the colouring reads the column to highlight from
        // the page state.
        s.KuiSeko_Index = static_cast<std::int16_t>(index);
        s.KuiSeko_Row = static_cast<std::int16_t>(g.Row());
        s.KuiSeko_Col = static_cast<std::int16_t>(g.Col());
        Colour_GridofKuiSeko(pages, index, true);
    };
    // A double click comes after the Click that chose the pile line.
    c.GridofKuiSeko.handlers.DblClick = [&pages](int) { pages.Show_KuiSeko(pages.controls().main); };
    c.GridofKuiSeko.handlers.LostFocus = [&pages](int index) { Colour_GridofKuiSeko(pages, index, false); };
    // The grid takes no typing: a key on a pile's cell says where it is entered.
    c.GridofKuiSeko.handlers.ValidateEdit = [&pages](int index, int row, int col, const std::string&, bool& cancel) {
        // The entry is refused before the test for title cells, so those refuse it silently and
        // only a pile's cell brings the message.
        cancel = true;
        if (Grid(pages, index).IsFixed(row, col)) return;
        pages.controls().main.runtime().MsgBox("杭－支持条件は、セルをダブルクリックして開く画面で入力します",
                                               forms::vbOKOnly);
    };
}

}  // namespace harlune::pages
