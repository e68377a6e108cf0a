#include "harlune/pages/pages.hpp"

#include <stdexcept>

#include "basic_options.hpp"
#include "designs.hpp"
#include "page_bindings.hpp"
#include "pile_grids.hpp"
#include "pile_counts.hpp"

namespace harlune::pages {

Pages::Pages(views::Figures& figures) : figures_(figures) {
    tables_[1] = &Page1_Binding();
    tables_[2] = &Page2_Binding();
    tables_[3] = &Page3_Binding();
    tables_[4] = &Page4_Binding();
    tables_[5] = &Page5_Binding();
    tables_[6] = &Page6_Binding();
    tables_[8] = &Page8_Binding();
}

Pages::~Pages() = default;

PageControls& Pages::controls() const {
    if (!controls_) throw std::logic_error("the pages have no controls before the main window is designed");
    return *controls_;
}

void Pages::Design(shell::frmMain& main) {
    // The arrays live as long as their window; a new window gets new arrays.
    if (!controls_ || !controls_->Attached() || &controls_->main != &main)
        controls_ = std::make_unique<PageControls>(main);
    refused_.clear();
    auto& c = *controls_;
    Design_Page1(c);
    Design_Page2(c);
    Design_Page3(c);
    Design_Page4(c);
    Design_Page5(c);
    Design_Page6(c);
    Design_Page7(c);
    Design_Page8(c);
    Wire_Basic_Options(*this);
    Wire_Pile_Counts(*this);
    Wire_Page7(c, *this);
    Wire_Pile_Grids(c, *this);
}


const Page_Table* Pages::Table(int page) const {
    return page >= 1 && page <= 8 ? tables_[static_cast<std::size_t>(page)] : nullptr;
}

void Pages::Set_Table(int page, const Page_Table* table) {
    if (page < 1 || page > 8) throw std::out_of_range("no page " + std::to_string(page));
    tables_[static_cast<std::size_t>(page)] = table;
}

void Pages::Box_Refused(shell::frmMain&, forms::TextBox& box) { refused_[&box] = box.Text(); }

bool Pages::Refused(const forms::TextBox& box) const {
    // Typing after the refusal gives the box a new text, which its checks judge afresh.
    const auto it = refused_.find(&box);
    return it != refused_.end() && it->second == box.Text();
}

void Pages::Forget_Refusal(const forms::TextBox& box) { refused_.erase(&box); }

}  // namespace harlune::pages
