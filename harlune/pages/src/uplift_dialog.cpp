// The uplift-coefficient dialog: the grid shows Uplift_K of the study
// direction, OK stores it and tells the commit that the project changed.
#include "uplift_dialog.hpp"

#include <algorithm>

#include "common/format.hpp"
#include "force_page.hpp"
#include "grid_limits.hpp"
#include "harlune/shell/text_rules.hpp"

namespace harlune::pages {

using namespace forms;

namespace {

// Edits one uplift coefficient per span for the direction being studied, in a modal dialog over
// the project data. Loading lays out the grid and fills it from the coefficient vector; OK reads
// the cells back and raises the change flags if a value differs, while Cancel just closes. Spans
// count from 1, so the vector needs spans + 1 entries and entry 0 is not shown; it is lengthened
// with zeros when too short and never shortened, so 3 spans need 4 entries.
std::vector<double>& Coefficients(Project_Data& data, int d, int spans) {
    auto& k = data.external.Uplift_K[static_cast<std::size_t>(d)];
    if (static_cast<int>(k.size()) < spans + 1) k.resize(static_cast<std::size_t>(spans) + 1, 0.0);
    return k;
}

// A negative span count is taken as 0, which leaves the grid with its title row only.
int Spans(const Project_Data& data, int d) { return std::max<int>(data.external.Span_Cnt[static_cast<std::size_t>(d)], 0); }

}  // namespace

frmPYat::frmPYat(Runtime& rt, shell::frmMain& main) : Form(rt, "frmPYat"), main_(main) {
    GridofPYat.handlers.ValidateEdit = [this](int, int, int col, const std::string& text, bool& cancel) {
        static constexpr Column_Limit kFactors[] = {{1, Input::Uplift_Factor}};
        Validate_Cell(runtime(), kFactors, col, text, cancel);
    };
    // The values must be read before Unload, while the grid still belongs to a loaded form.
    CB_Exit.handlers.Click = [this](int) {
        Get_PYat_Data();
        Unload();
    };
    CB_Cancel.handlers.Click = [this](int) { Unload(); };
}

void frmPYat::Design() {
    SetCaption("揚圧力係数kの設定");
    SetBorderStyle(3);
    SetControlBox(false);
    SetStartUpPosition(1);
    // The sizes are of the inner area: the frame and caption come on top.
    Move(0, 0, 2835 + 8 * kTwipsPerPixel, 5625 + 31 * kTwipsPerPixel);
    Lbl_k.Create(0, {}, 360, 60, 1125, 195);
    GridofPYat.Create({}, 450, 330, 1905, 4815);
    auto& ok = CB_Exit.Create({}, 120, 5220, 1335, 315);
    ok.SetCaption("OK");
    auto& cancel = CB_Cancel.Create({}, 1440, 5220, 1335, 315);
    cancel.SetCaption("キャンセル");
    cancel.SetCancel(true);  // Esc
}

void frmPYat::Form_Load() { Set_PYat_Data(); }

// Without option 11 on page 1, or with it not set, the answer is 1. The result also selects the
// span count and the coefficient vector.
int frmPYat::Direction() const {
    auto& study = main_.Op_gm0;
    return study.Exists(11) && study(11).Value() ? 0 : 1;
}

void frmPYat::Init_PYatGrid() {
    auto& g = GridofPYat();
    const int spans = Spans(main_.session().data, Direction());
    g.SetRedraw(false);
    g.Reset();
    g.SetRows(spans + 1);
    g.SetCols(2);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetColFormat(1, "#0.0");
    for (int i = 1; i <= spans; ++i) g.SetCellText(i, 0, " スパン" + common::Fmt_Right(i, "#0", 2).value_or(std::to_string(i)));
    g.SetColTitle(1, "係数 k");
    g.SetColFormat(1, "#0.0");
    for (int c = 0; c < 2; ++c) g.SetColAlign(c, 4);
    g.SetWidth(100 + 2 * g.ColWidth(0));
    // Room for the title row and 20 spans, whatever the count; with 21 spans or more, 240 is
    // added.
    g.SetHeight(100 + 21 * g.RowHeight(0) + (g.Rows() > 21 ? 240 : 0));
    g.SetRedraw(true);
}

void frmPYat::Set_PYat_Data() {
    auto& g = GridofPYat();
    g.SetRedraw(false);
    Init_PYatGrid();
    const int d = Direction();
    Lbl_k(0).SetCaption(d == 0 ? "法線平行方向" : "法線直角方向");
    auto& data = main_.session().data;
    const int spans = Spans(data, d);
    auto& k = Coefficients(data, d, spans);
    for (int i = 1; i <= spans; ++i) {
        auto& v = k[static_cast<std::size_t>(i)];
        // Zero, which lengthening the vector also gives, counts as not set. The reference puts 1.0
        // into the project data itself, so OK later compares with the value shown.
        if (v == 0) v = 1.0;
        // The text replaces the whole row, cells parted by tabs, so the span title has to be
        // passed along again.
        g.SetRowText(i, g.CellText(i, 0) + "\t" + common::FormatPattern(v, "#0.0"));
        // A coefficient a file holds out of its range is marked until it is mended.
        shell::MarkOutOfRange(g, i, 1, Judge(data, Input::Uplift_Factor, Input_Place{.k = i, .d = d}, v).has_value());
    }
    g.SetRedraw(true);
}

void frmPYat::Get_PYat_Data() {
    auto& g = GridofPYat();
    // An edit still open is ended first, so that the loop reads what was typed last.
    if (g.Editing()) g.FinishEdit();
    auto& session = main_.session();
    const int d = Direction();
    // Limited to the rows the grid really has, so no cell beyond its end is read.
    const int spans = std::min(Spans(session.data, d), g.Rows() - 1);
    auto& k = Coefficients(session.data, d, spans);
    bool changed = false;
    for (int i = 1; i <= spans; ++i) {
        const double v = shell::TextValue(g.CellText(i, 1));
        auto& stored = k[static_cast<std::size_t>(i)];
        if (v != stored) changed = true;
        stored = v;
    }
    // The page's compare does not look at the coefficients.
    if (changed) session.Changed_Flg = {-1, -1};
}

// The dialog is a local object: the modal Show returns only once it is closed, so it outlives its
// own use.
void Show_PYat(Pages& pages) {
    auto& main = pages.controls().main;
    frmPYat dialog(main.runtime(), main);
    dialog.Show(vbModal, &main);
}

}  // namespace harlune::pages
