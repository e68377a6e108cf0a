#include "harlune/pages/pages.hpp"

#include <stdexcept>

#include "designs.hpp"

namespace harlune::pages {

Pages::Pages(views::Figures& figures) : figures_(figures) {}

Pages::~Pages() = default;

PageControls& Pages::controls() const {
    if (!controls_) throw std::logic_error("the pages have no controls before the main window is designed");
    return *controls_;
}

void Pages::Design(shell::frmMain& main) {
    // The arrays live as long as their window; a new window gets new arrays.
    if (!controls_ || !controls_->Attached() || &controls_->main != &main)
        controls_ = std::make_unique<PageControls>(main);
    auto& c = *controls_;
    Design_Page1(c);
    Design_Page2(c);
    Design_Page3(c);
    Design_Page4(c);
    Design_Page5(c);
    Design_Page6(c);
    Design_Page7(c);
    Design_Page8(c);
    Wire_Page7(c, *this);
}

}  // namespace harlune::pages
