#pragma once
// The eight input pages of the main window: their controls, created inside
// the sub-tab frames of the shell, and the figures they draw. Each page's
// controls are a table in src/pageN_controls.cpp; the behaviour of a page is
// added beside them, a source file per behaviour.

#include <memory>

#include "harlune/pages/page_controls.hpp"
#include "harlune/shell/frm_main.hpp"
#include "harlune/views/figures.hpp"

namespace harlune::pages {

class Pages : public shell::PageHooks {
public:
    explicit Pages(views::Figures& figures);
    ~Pages() override;

    // Creates every control of the eight pages (on every load of the window).
    void Design(shell::frmMain& main) override;

    // The controls of the window last designed; throws before the first design.
    PageControls& controls() const;
    views::Figures& figures() const { return figures_; }

private:
    views::Figures& figures_;
    std::unique_ptr<PageControls> controls_;
};

}  // namespace harlune::pages
