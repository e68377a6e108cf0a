/*
 * Holds the pages' control arrays and binding tables, and passes the main window's requests on to
 * the page functions. Design must come first: it makes the arrays for a window, designs the pages,
 * then attaches the handlers; until then controls() throws. SetUp afterwards gives grids, lists
 * and pictures their starting content. Text checks, leave rules and hints are found by searching
 * the tables for the box in question.
 */
#include "harlune/pages/pages.hpp"

#include <stdexcept>

#include "basic_options.hpp"
#include "designs.hpp"
#include "page3_grids.hpp"
#include "page_bindings.hpp"
#include "partial_factors.hpp"
#include "deck_shape.hpp"
#include "force_page.hpp"
#include "ksel_dialog.hpp"
#include "page8_handlers.hpp"
#include "pile_grids.hpp"
#include "pile_counts.hpp"
#include "pile_grid_editor.hpp"
#include "pile_lists.hpp"
#include "shindo_button.hpp"
#include "soil_page.hpp"
#include "support_grids.hpp"

namespace harlune::pages {

// The slot number is the page number. Slots 0 and 7 get no table here, which is why the loops over
// tables_ test for null.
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
    Wire_StudyPosition_Lists(*this);
    Wire_Page3_Grids(*this);
    Wire_Pile_Grids(*this);
    Wire_Deck_Shape(*this);
    Wire_Page7(c, *this);
    Wire_Page5(*this);
    Wire_Pile_Grids(c, *this);
    Wire_Support_Grids(*this);
    Wire_Bulk_Copies(*this);
    Wire_Force_Page(*this);
    Wire_Partial_Factors(*this);
    Wire_KSel(*this);
    Wire_Page8(*this);
    Wire_Shindo(*this);
    // Looks the boxes up in the window and passes over those it cannot find, so it has to follow
    // the Design calls.
    Wire_Text_Boxes();
}

// Every box of free text the project file carries refuses, as it is typed,
// a character the file cannot hold.
void Pages::Wire_Text_Boxes() {
    auto& main = controls().main;
    for (const Page_Table* table : tables_) {
        if (!table) continue;
        for (const Binding& b : table->bindings) {
            if (b.kind != Kind::Text) continue;
            auto* box = dynamic_cast<forms::TextBox*>(main.Find(b.control.name, b.control.index));
            if (!box) continue;
            // The index comes with the event, so the handler is not tied to one member of a
            // control array. Box and binding are looked up afresh on each change, so a table put
            // in later by Set_Table counts at once.
            box->handlers().Change = [this, name = b.control.name](int index) {
                auto& m = controls().main;
                auto* typed = dynamic_cast<forms::TextBox*>(m.Find(name, index));
                const Binding* bound = nullptr;
                for (const Page_Table* t : tables_)
                    if (!bound && t && typed) bound = Binding_Of(*t, *typed);
                if (!bound || !bound->title) return;
                // A false answer ends the check, so the length is judged only on text that passed;
                // a max_bytes of 0 sets no limit.
                if (!shell::KeepWritableText(m.runtime(), *typed, bound->title)) return;
                if (bound->max_bytes > 0) shell::KeepTextWithin(m.runtime(), *typed, bound->title, bound->max_bytes);
            };
        }
    }
}

void Pages::SetUp(shell::frmMain& main) {
    // A window other than the one last designed is left alone.
    if (&controls().main != &main) return;
    Init_GridofDoso(main, controls().GridofDoso());
    Init_GridofPile(*this);
    Init_GridofFsk(*this);
    Set_Joint_Lists(*this);
    Draw_Pier_Pictures(*this);
    Setup_Page3_Grids(*this);
    Setup_Force_Page(*this);
    Set_PartialFactor_Lists(*this);
    Set_Direction_List(*this);
}

// The qualified name reaches the free function; unqualified, lookup would stop at this member.
void Pages::Set_HoroLen_Tab(shell::frmMain& main) { pages::Set_HoroLen_Tab(*this, main); }

void Pages::Set_Horo_List(shell::frmMain&) { pages::Set_Horo_List(*this); }

void Pages::Draw_Figure(shell::frmMain&, int figure, int highlight) { Draw_Page3_Figure(*this, figure, highlight); }

const Page_Table* Pages::Table(int page) const {
    return page >= 1 && page <= 8 ? tables_[static_cast<std::size_t>(page)] : nullptr;
}

// A number out of range throws here, where Table answers null. A null table is accepted and takes
// the page out of the searches.
void Pages::Set_Table(int page, const Page_Table* table) {
    if (page < 1 || page > 8) throw std::out_of_range("no page " + std::to_string(page));
    tables_[static_cast<std::size_t>(page)] = table;
}

shell::LeaveRule Pages::Leave_Rule(shell::frmMain&, const forms::TextBox& box) { return Leave_Rule_Of(box); }

shell::LeaveRule Pages::Leave_Rule_Of(const forms::TextBox& box) const {
    // The first table that binds the box decides, in page order; a box bound nowhere gets an empty
    // rule.
    for (const Page_Table* table : tables_)
        if (const Binding* b = table ? Binding_Of(*table, box) : nullptr)
            return pages::Leave_Rule_Of(*table, *b, controls().main);
    return {};
}

std::optional<shell::HintKey> Pages::Hint_Key(shell::frmMain&, const forms::TextBox& box) {
    for (const Page_Table* table : tables_)
        if (const Binding* b = table ? Binding_Of(*table, box) : nullptr) return b->hint;
    return std::nullopt;
}

}  // namespace harlune::pages
