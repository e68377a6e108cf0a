#pragma once
// The eight input pages of the main window: their controls, created inside
// the sub-tab frames of the shell, and the figures they draw. Each page's
// controls are a table in src/pageN_controls.cpp; the behaviour of a page is
// added beside them, a source file per behaviour.

#include <memory>

#include "harlune/pages/page_controls.hpp"
#include "harlune/shell/frm_main.hpp"
#include "harlune/views/figures.hpp"
#include "harlune/views/section_view.hpp"

namespace harlune::pages {

// The state of the section view of page 7 besides the main window's
// Disp_mode and Mouse_sw: the list shown, its window, the bent chosen and
// the rubber band's corners (picture units; the first also in metres, kept
// across a pan).
struct Section_Page {
    views::Dan_List list;
    views::Dan_Window window;
    int Bent_Pos = 0;
    int Mouse_xa = 0, Mouse_ya = 0, Mouse_xb = 0, Mouse_yb = 0;
    double Mouse_kx = 0, Mouse_ky = 0;
    // Whether the band's box stands on the picture: only a box drawn is
    // XOR'ed away, so the corner of a fresh band leaves no stray dot.
    bool band_shown = false;
};

class Pages : public shell::PageHooks {
public:
    explicit Pages(views::Figures& figures);
    ~Pages() override;

    // Creates every control of the eight pages (on every load of the window).
    void Design(shell::frmMain& main) override;
    // Page 7 shown: rebuilds the section view of the chosen bent and repaints.
    void Make_Dan_View(shell::frmMain& main) override;

    // The controls of the window last designed; throws before the first design.
    PageControls& controls() const;
    views::Figures& figures() const { return figures_; }
    Section_Page& section() { return section_; }

private:
    views::Figures& figures_;
    std::unique_ptr<PageControls> controls_;
    Section_Page section_;
};

}  // namespace harlune::pages
