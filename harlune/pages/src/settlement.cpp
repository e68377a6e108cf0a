// The settlement shift and its dialog.
#include "harlune/pages/settlement.hpp"

#include "harlune/pages/binding.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/shell/text_rules.hpp"

namespace harlune::pages {

using namespace forms;

namespace {

// A shift of every level, either way, within the levels' range.
shell::NumberRange Shift_Range() { return {&Rule(Input::Deck_Top).bound, "沈下量"}; }

}  // namespace

// The handlers only read the box and close the window; the shift itself is made by
// Pages::Set_Cal_Chinka.
frmChinka::frmChinka(Runtime& rt, shell::frmMain& main, Pages& pages)
    : Form(rt, "frmChinka"), main_(main), pages_(pages) {
    Txt_gm.handlers.LostFocus = [this](int i) { shell::LeaveNumberBox(runtime(), Txt_gm(i), {"#0.000", Shift_Range()}); };
    // OK by Enter takes the box as typed: a text the box would refuse shifts nothing.
    CB_Exit.handlers.Click = [this](int) {
        const auto shift = shell::ReadNumber(Txt_gm(0).Text(), Shift_Range());
        // A refused text gives way to the last text set by program, and returning before Unload
        // keeps the dialog open for another try.
        if (!shift.value) {
            Txt_gm(0).SetText(Txt_gm(0).ProgramText());
            runtime().MsgBox(shift.refusal, vbOKOnly);
            return;
        }
        pages_.Set_Cal_Chinka(main_, *shift.value);
        Unload();
    };
    CB_Cancel.handlers.Click = [this](int) { Unload(); };
}

void frmChinka::Design() {
    SetCaption("沈下によるﾃﾞｰﾀ移動");
    SetBorderStyle(3);
    SetControlBox(false);
    Move(0, 0, 4515, 1035);
    auto& label = Lbl_gm3.Create(0, {}, 120, 135, 1000, 240);
    label.SetCaption("沈下量(m)");
    auto& box = Txt_gm.Create(0, {}, 1140, 90, 1000, 300);
    box.SetAlignment(kAlignRight);
    auto& ok = CB_Exit.Create({}, 2310, 90, 975, 315);
    ok.SetCaption("OK");
    ok.SetDefault(true);
    auto& cancel = CB_Cancel.Create({}, 3390, 90, 975, 315);
    cancel.SetCaption("キャンセル");
    cancel.SetCancel(true);
}

// OK on this starting value shifts by 0, which leaves Changed_Flg as it was.
void frmChinka::Form_Load() { Txt_gm(0).SetText("0.000"); }

// The dialog is a local object: the modal Show returns only once it is closed, so its handlers
// never outlive it.
void Pages::Show_Chinka(shell::frmMain& main) {
    frmChinka dialog(main.runtime(), main, *this);
    dialog.Show(vbModal, &main);
}

void Pages::Set_Cal_Chinka(shell::frmMain& main, double ckr) {
    // What the open page shows is stored before the shift, so that values just typed are shifted
    // with the rest and not lost when the page is refilled below.
    Commit_Tab(main);
    auto& d = main.session().data;
    auto& g = d.geometry;
    for (double* level : {&g.deck_top, &g.deck_bottom, &g.design_depth_front, &g.design_depth_back}) *level -= ckr;
    const int rows = state_.Pile_Cnt[0], lines = state_.Pile_Cnt[1];
    // Gives null for a place without a record, since the counts come from the page state and the
    // rows of piles may differ in length.
    auto pile = [&](int i, int j) -> Pile_Record* {
        if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= d.piles.size()) return nullptr;
        auto& row = d.piles[static_cast<std::size_t>(i)];
        return static_cast<std::size_t>(j) < row.size() ? &row[static_cast<std::size_t>(j)] : nullptr;
    };
    // Every pile arrangement moves with the deck: one pile line or row too.
    for (int j = 1; j <= lines; ++j)
        if (Pile_Record* p = pile(0, j)) {
            // Corrosion ranges are read from row 0, one record per pile line, so each is shifted
            // once however many rows there are.
            auto& c = p->corrosion;
            // Only a range whose mode is 0 holds a level to shift; other modes keep their value.
            for (int k = 1; k <= c.Fsk_Count && k <= Max_Fsk_Ranges; ++k)
                if (c.Fsk_LevelMode[static_cast<std::size_t>(k)] == 0) c.Fsk_Level[static_cast<std::size_t>(k)] -= ckr;
        }
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= lines; ++j)
            if (Pile_Record* p = pile(i, j)) {
                auto& s = p->soil;
                // Layers count from 1, so the last usable index is size() - 1 even if layer_count
                // is larger.
                for (int k = 1; k <= s.layer_count && k < static_cast<int>(s.top_level.size()); ++k)
                    s.top_level[static_cast<std::size_t>(k)] -= ckr;
            }
    // Refills the open page from the shifted data; its old texts would otherwise be stored back
    // over the new levels at the next commit.
    Set_Tab_Data(main, main.Cur_Page);
    if (ckr != 0) main.session().Changed_Flg = {-1, -1};
}

}  // namespace harlune::pages
