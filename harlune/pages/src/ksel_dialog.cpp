// The pile-count dialog: the grid shows Pile_Use_Cnt of the study direction
// (a 0 shown as 1), OK stores the counts and tells the commit that the
// project changed; Cancel leaves the records as they were.
#include "ksel_dialog.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/format.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/shell/text_rules.hpp"
#include "grid_limits.hpp"

namespace harlune::pages {

using namespace forms;

namespace {

// Row k of the direction: pile row k on 法線平行方向, pile line k across.
Pile_Record& Record(Project_Data& data, int d, int k) { return d == 0 ? data.pile(k, 0) : data.pile(0, k); }

constexpr Column_Limit kCounts[] = {{1, Input::Pile_Count}};

// A typed count: a number in its range, rounded half to even.
std::optional<std::int16_t> Count_Of(const std::string& text) {
    const auto v = shell::ReadNumber(text, shell::RangeOf(kCounts[0].limit)).value;
    if (!v) return std::nullopt;
    return static_cast<std::int16_t>(std::rint(*v));
}

}  // namespace

frmKSel::frmKSel(Runtime& rt, shell::frmMain& main, Pages& pages) : Form(rt, "frmKSel"), main_(main), pages_(pages) {
    GridofKSel.handlers.ValidateEdit = [this](int, int, int col, const std::string& text, bool& cancel) {
        Validate_Cell(runtime(), kCounts, col, text, cancel);
    };
    CB_Exit.handlers.Click = [this](int) {
        if (Get_KSel_Data()) Unload();
    };
    CB_Cancel.handlers.Click = [this](int) { Unload(); };
}

void frmKSel::Design() {
    SetCaption("杭の考慮");
    SetBorderStyle(3);
    SetControlBox(false);
    SetStartUpPosition(1);
    // The sizes are of the inner area: the frame and caption come on top.
    Move(0, 0, 2835 + 8 * kTwipsPerPixel, 5910 + 31 * kTwipsPerPixel);
    // Twenty rows fill the grid; the note and the buttons sit below them.
    Lbl_k.Create(0, {}, 360, 45, 1125, 195).SetCaption("法線直角方向");
    GridofKSel.Create({}, 450, 270, 1905, 4815);
    auto& note = Lbl_k.Create(1, {}, 120, 5325, 2595, 345);
    note.SetCaption("※設定した杭本数分の諸元で　 計算を行います");
    note.SetForeColor(Rgb(255, 0, 0));
    auto& ok = CB_Exit.Create({}, 120, 5655, 1335, 255);
    ok.SetCaption("OK");
    auto& cancel = CB_Cancel.Create({}, 1440, 5655, 1335, 255);
    cancel.SetCaption("キャンセル");
    cancel.SetCancel(true);  // Esc
}

void frmKSel::Form_Load() { Set_KSel_Data(); }

int frmKSel::Direction() const {
    auto& study = main_.Op_gm0;
    return study.Exists(11) && study(11).Value() ? 0 : 1;
}

int frmKSel::Count(int d) const {
    const auto& piles = main_.session().data.piles;
    const int held = d == 0 ? static_cast<int>(piles.size()) - 1 : static_cast<int>(piles.at(0).size()) - 1;
    return std::clamp<int>(pages_.state().Pile_Cnt[static_cast<std::size_t>(d)], 0, std::max(held, 0));
}

void frmKSel::Init_KSelGrid() {
    auto& g = GridofKSel();
    g.SetRedraw(false);
    g.Reset();
    g.SetRows(Count(Direction()) + 1);
    g.SetCols(2);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetCellText(0, 1, "杭本数");
    for (int c = 0; c < 2; ++c) {
        g.SetColFormat(c, "");
        g.SetColAlign(c, 4);
    }
    g.SetWidth(100 + 2 * g.ColWidth(0));
    g.SetHeight(100 + 21 * g.RowHeight(0) + (g.Rows() > 21 ? 240 : 0));
    g.SetRedraw(true);
}

void frmKSel::Set_KSel_Data() {
    auto& g = GridofKSel();
    g.SetRedraw(false);
    Init_KSelGrid();
    const int d = Direction();
    Lbl_k(0).SetCaption(d == 0 ? "法線平行方向" : "法線直角方向");
    auto& data = main_.session().data;
    for (int k = 1; k <= Count(d); ++k) {
        // A 0 reads as one pile; the record keeps its 0 until OK.
        const int stored = Record(data, d, k).pile_count;
        const int shown = stored == 0 ? 1 : stored;
        g.SetRowText(k, std::to_string(k) + "列目\t" + common::FormatPattern(shown, "#0"));
        // A count a file holds out of its range is marked until it is mended.
        shell::MarkOutOfRange(g, k, 1, Judge(data, Input::Pile_Count, Input_Place{.k = k, .d = d}, stored).has_value());
    }
    g.SetRedraw(true);
}

bool frmKSel::Get_KSel_Data() {
    auto& g = GridofKSel();
    if (g.Editing()) g.FinishEdit();
    auto& session = main_.session();
    const int d = Direction();
    const int n = std::min(Count(d), g.Rows() - 1);
    std::vector<std::int16_t> counts;
    for (int k = 1; k <= n; ++k) {
        const auto v = Count_Of(g.CellText(k, 1));
        if (!v) {
            runtime().MsgBox(shell::ReadNumber("", shell::RangeOf(kCounts[0].limit)).refusal, vbOKOnly);
            return false;
        }
        counts.push_back(*v);
    }
    bool changed = false;
    for (int k = 1; k <= n; ++k) {
        auto& stored = Record(session.data, d, k).pile_count;
        if (stored != counts[static_cast<std::size_t>(k - 1)]) changed = true;
        stored = counts[static_cast<std::size_t>(k - 1)];
    }
    // The page's compare does not look at the counts.
    if (changed) session.Changed_Flg = {-1, -1};
    return true;
}

void Show_KSel(Pages& pages) {
    auto& main = pages.controls().main;
    frmKSel dialog(main.runtime(), main, pages);
    dialog.Show(vbModal, &main);
}

void Wire_KSel(Pages& pages) {
    pages.controls().Bt_KSel.handlers.Click = [&pages](int) { Show_KSel(pages); };
}

}  // namespace harlune::pages
