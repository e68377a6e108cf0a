// The page commit: compare, store and uplift spans before every page
// switch, file command, run and close; the load when a page is shown.
#include <algorithm>

#include "harlune/pages/pages.hpp"
#include "project/study_positions.hpp"
#include "force_page.hpp"
#include "page3_grids.hpp"
#include "pile_grids.hpp"
#include "partial_factors.hpp"

namespace harlune::pages {

void Pages::Set_Tab_Data(shell::frmMain& main, int page) {
    // An installation without the loading-width option does not use it.
    if (main.Side.LoadWidth_Sw == 0) main.session().data.superstructure.slab.free_load_width = 0;
    if (const Page_Table* table = Table(page)) {
        Page_Run run(*this, main, page, Op::Load);
        Run_Page(run, *table);
    }
}

void Pages::Check_Tab_Changed(shell::frmMain& main, int page) {
    const Page_Table* table = Table(page);
    if (!table) return;
    Page_Run run(*this, main, page, Op::Compare);
    Run_Page(run, *table);
    if (run.Marked()) main.session().Changed_Flg = {-1, -1};
}

void Pages::Get_Tab_Data(shell::frmMain& main, int page) {
    const Page_Table* table = Table(page);
    if (!table) return;
    Page_Run run(*this, main, page, Op::Store);
    Run_Page(run, *table);
}

void Pages::Commit_Tab(shell::frmMain& main) {
    const int page = main.Cur_Page;
    Check_Tab_Changed(main, page);
    Get_Tab_Data(main, page);
    Set_Uplift_Spans(main.session().data);
    // A grid the compare stored is the store's to consume; none is left over.
    state_.Stored_Flg = 0;
}

std::array<int, 2> Pages::Pile_Cnt(shell::frmMain&) { return {state_.Pile_Cnt[0], state_.Pile_Cnt[1]}; }

namespace {

struct Floating_Editor {
    forms::Control& editor;
    forms::Control& grid;
};

// Every floating cell editor of the pages and the grid it stands over.
std::array<Floating_Editor, 8> Floating_Editors(PageControls& c) {
    return {{{c.Txt_gm021(0), c.GridofPile(0)},
             {c.Txt_gm021(1), c.GridofPile(1)},
             {c.Txt_gm100(), c.GridofJijyu()},
             {c.Txt_gm101(), c.GridofSaika()},
             {c.Txt_gm300(), c.GridofGLength()},
             {c.Txt_gm200(), c.GridofHoroLen()},
             {c.Txt_gm600(), c.GridofGPow()},
             {c.Cmb_gm600(), c.GridofGPow()}}};
}

}  // namespace

forms::Control* Pages::Editor_Grid(shell::frmMain& main, const forms::Control& control) {
    if (!controls_ || !controls_->Attached() || &controls_->main != &main) return nullptr;
    for (const auto& e : Floating_Editors(*controls_))
        if (&e.editor == &control) return &e.grid;
    return nullptr;
}

std::optional<std::string> Pages::Half_Filled_Row(shell::frmMain& main) {
    if (auto range = Half_Filled_Corrosion(main.session().data)) return range;
    if (auto range = Half_Filled_Range(main.session().data)) return range;
    return Half_Filled_Load(main.session().data);
}

std::optional<std::string> Pages::Load_Outside_Block(shell::frmMain& main) {
    return pages::Load_Outside_Block(main.session().data);
}

void Pages::Drop_Entries(shell::frmMain& main) {
    if (!controls_ || !controls_->Attached() || &controls_->main != &main) return;
    if (forms::Control* typing = main.ActiveControl()) main.runtime().DropLostFocus(*typing);
    auto& c = *controls_;
    for (const auto& e : Floating_Editors(c)) {
        e.editor.SetVisible(false);
        e.editor.SetEnabled(false);
    }
    c.GridofDoso().CancelEdit();
    c.GridofFsk().CancelEdit();
    state_.Enter_Flg = state_.Enter_Close_Flg = 0;
    state_.Edit_Open_Mode = state_.Grid_Entry_Mode = 0;
}

void Pages::Reset_Selections(shell::frmMain& main, bool partialFactors) {
    Drop_Entries(main);
    if (controls_ && controls_->Attached() && &controls_->main == &main) {
        for (int s = 0; s < 2; ++s) controls_->Cmb_gm010(s).Clear();
        // The plan's label of the pile line last picked names a line of the project left.
        controls_->Lbl_gm01().SetVisible(false);
    }
    state_.Pile_Cnt = {0, 0};
    state_.Sel_Line = {};
    state_.Sel_Pile = {};
    // The natural periods were those of the project left behind.
    shindo_.data.Period_Flg = 0;
    if (partialFactors) {
        state_.PF_Sel = {-1, -1};
        if (controls_ && controls_->Attached()) Enable_Factor_Boxes(*this);
        state_.Layout_Len = state_.Layout_Wid = 0;
        state_.Pile_Grid_Row = {1, 1};
    }
}

void Set_Uplift_Spans(Project_Data& data) {
    const auto& g = data.geometry;
    // Taken from the committed positions, not from page 1's lists: right
    // after a read those lists still show the previous project.
    const auto lists = Make_StudyPosition_Lists(g);
    auto& ext = data.external;
    for (int d = 0; d < 2; ++d) {
        const int n = std::max<int>(g.Pile_Line_Cnt[d], 0);
        const auto& pos = g.pile_positions[d];
        auto at = [&](int k) { return k < static_cast<int>(pos.size()) ? pos[k] : 0.0; };
        // Direction 0's lines make list 1, direction 1's list 0.
        int spans = static_cast<int>(lists.lists[1 - d].size()) - 1;
        if (at(0) != at(1)) ++spans;
        if (at(n) != at(n + 1)) ++spans;
        spans = std::max(spans, 0);
        ext.Span_Cnt[d] = static_cast<std::int16_t>(spans);
        auto& k = ext.Uplift_K[d];
        k.resize(static_cast<std::size_t>(spans) + 1, 0.0);
        for (int s = 1; s <= spans; ++s)
            if (k[s] == 0) k[s] = 1.0;
    }
}

}  // namespace harlune::pages
