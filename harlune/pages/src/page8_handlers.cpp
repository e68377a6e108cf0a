// Page 8's enabling rules, the pile-head checks and the hints of its controls.
#include "page8_handlers.hpp"

#include "basic_options.hpp"
#include "harlune/pages/pages.hpp"
#include "pile_grids.hpp"

namespace harlune::pages {

namespace {

constexpr int kPileHeadTab = 3;

// The report-name labels: the study conditions, the arrows and the note.
constexpr int kRenameLabels[] = {49, 50, 70, 101, 116, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151};

}  // namespace

// Either member of a pair runs the same branch, and the state is read from (11) or (18) itself,
// not from the index clicked. So choosing (10) disables what choosing (11) enabled, and a repeated
// click changes nothing.
void Op_gm3_Click(Pages& pages, int index) {
    auto& c = pages.controls();
    auto& main = c.main;
    if (index == 10 || index == 11) {
        const bool sections = c.Op_gm3(11).Value();
        main.Frm_gm3(18).SetEnabled(sections);
        c.Op_gm3(23).SetEnabled(sections);
        c.Op_gm3(24).SetEnabled(sections);
    } else if (index == 17 || index == 18) {
        const bool fixed = c.Op_gm3(18).Value();
        main.Frm_gm3(13).SetEnabled(fixed);
        c.Op_gm3(19).SetEnabled(fixed);
        c.Op_gm3(20).SetEnabled(fixed);
    }
}

void Chk_gm04_Click(Pages& pages) {
    auto& c = pages.controls();
    const bool free = c.Chk_gm04().Value() == 0;
    c.Op_gm3(10).SetEnabled(free);
    c.Op_gm3(11).SetEnabled(free);
}

void Chk_gm07_Click(Pages& pages) {
    auto& c = pages.controls();
    c.Bt_KSel().SetEnabled(c.Chk_gm07().Value() == 1);
}

void Chk_gm10_Click(Pages& pages) {
    auto& c = pages.controls();
    // The box takes the width where the deck shown takes it, ticked.
    const bool entered = c.Chk_gm10().Value() == 1 && Shown_Section_Width_Applies(c);
    // The condition is worked out when this handler runs, so code that changes the deck shown has
    // to run it again to bring the box and its unit into line.
    c.main.Txt_gm03(35).SetEnabled(entered);
    c.Lbl_gm1(115).SetEnabled(entered);
}

void Op_gm001_Click(Pages& pages, int) {
    auto& c = pages.controls();
    // Member (1) decides whichever of the options was clicked, so the index goes unused.
    const bool renamed = c.Op_gm001(1).Value();
    for (int k = 0; k <= 6; ++k) c.Txt_gm001(k).SetEnabled(renamed);
    for (int l : kRenameLabels) c.Lbl_gm1(l).SetEnabled(renamed);
}

void Chk_gm02_Click(Pages& pages, int) {
    auto& c = pages.controls();
    int ticked = 0;
    // A cleared box adds 0, so the sum is zero exactly when all four are cleared; only that test
    // matters, not the count.
    for (int k = 0; k <= 3; ++k) ticked += c.Chk_gm02(k).Value();
    forms::TabControl& tab = c.main.Tab_gm(7);
    if (ticked == 0) {
        tab.SetTabEnabled(kPileHeadTab, false);
        return;
    }
    tab.SetTabEnabled(kPileHeadTab, true);
    Colour_GridofKuiSun(pages, 1, false);
}

void Set_Direction_List(Pages& pages) {
    forms::ComboBox& list = pages.controls().Cmb_gm02();
    // Emptied first, so a second Pages::SetUp on the same window leaves two entries, not four.
    list.Clear();
    list.AddItem(" → ");
    list.AddItem(" ← ");
    list.SetListIndex(0);
}

void Wire_Page8(Pages& pages) {
    auto& c = pages.controls();
    auto& main = c.main;
    // The handlers outlive this call. They capture references to the Pages and the window
    // themselves, not to locals, so both objects must live as long as handlers can fire.
    c.Op_gm3.handlers.Click = [&pages](int i) { Op_gm3_Click(pages, i); };
    c.Chk_gm04.handlers.Click = [&pages](int) { Chk_gm04_Click(pages); };
    c.Chk_gm07.handlers.Click = [&pages](int) { Chk_gm07_Click(pages); };
    c.Chk_gm10.handlers.Click = [&pages](int) { Chk_gm10_Click(pages); };
    c.Chk_gm10.handlers.MouseMove = [&main](int, int, int, double, double) { main.Hint_General(0, 9, 0); };
    c.Op_gm001.handlers.Click = [&pages](int i) { Op_gm001_Click(pages, i); };
    c.Chk_gm02.handlers.Click = [&pages](int i) { Chk_gm02_Click(pages, i); };
    c.Chk_gm02.handlers.GotFocus = [&main](int) { main.Hint_General(0, 5, 0); };
    c.Chk_gm06.handlers.MouseMove = [&main](int, int, int, double, double) { main.Hint_General(1, 5, 0); };
}

}  // namespace harlune::pages
