#pragma once
// The eight input pages of the main window: their controls, created inside
// the sub-tab frames of the shell, the binding that moves each page between
// its controls and the project data, and the figures they draw. Each page's
// controls are a table in src/pageN_controls.cpp, its binding a table in
// src/pageN_binding.cpp; the behaviour of a page is added beside them, a
// source file per behaviour.

#include <array>
#include <map>
#include <memory>
#include <string>

#include "harlune/pages/binding.hpp"
#include "harlune/pages/page_controls.hpp"
#include "harlune/pages/page_state.hpp"
#include "harlune/seismic/shindo_state.hpp"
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

    // Creates every control of the eight pages (on every load of the window)
    // and wires the handlers of the pages.
    void Design(shell::frmMain& main) override;
    // The load step's layout of the pages' grids (the spacing grids, the
    // corrosion grid) and the partial-factor lists.
    void SetUp(shell::frmMain& main) override;
    void Reset_Pile_Grids(shell::frmMain& main) override;
    // Sub-tab "条件その２" shown: re-lays the pile lines when the pier type
    // or the beam direction changed since they were laid out.
    void Refresh_Pile_Plan(shell::frmMain& main) override;
    // Page 7 shown: rebuilds the section view of the chosen bent and repaints.
    void Make_Dan_View(shell::frmMain& main) override;

    // The controls of the window last designed; throws before the first design.
    PageControls& controls() const;
    views::Figures& figures() const { return figures_; }
    Page_State& state() { return state_; }
    const Page_State& state() const { return state_; }

    // --- Commit and load of the page shown
    // Compares the page Cur_Page with the project data, stores it, then
    // sizes the uplift spans.
    void Commit_Tab(shell::frmMain& main) override;
    // Loads page 1-8 from the project data.
    void Set_Tab_Data(shell::frmMain& main, int page) override;
    // Raises both changed flags when the page differs from the project data.
    void Check_Tab_Changed(shell::frmMain& main, int page);
    // Stores the page's controls into the project data.
    void Get_Tab_Data(shell::frmMain& main, int page);

    std::array<int, 2> Pile_Cnt(shell::frmMain& main) override;
    void Set_HoroLen_Tab(shell::frmMain& main) override;
    void Set_Horo_List(shell::frmMain& main) override;
    void Draw_Figure(shell::frmMain& main, int figure, int highlight) override;
    // Also drops every pending entry (Drop_Entries) and empties the study
    // positions' lists, which the load fills for the project read.
    void Reset_Selections(shell::frmMain& main, bool partialFactors) override;
    // Nothing typed for the project before New, Open or Import reaches the
    // next: the floating cell editors close without storing, a grid's open
    // edit is cancelled, the box being typed into is not left by its leave
    // handling, and the entry flags start afresh.
    void Drop_Entries(shell::frmMain& main);
    forms::Control* Editor_Grid(shell::frmMain& main, const forms::Control& control) override;
    // A slab range (page 3) or a load (page 6) whose value is blank.
    std::optional<std::string> Half_Filled_Row(shell::frmMain& main) override;
    std::optional<std::string> Load_Outside_Block(shell::frmMain& main) override;

    shell::LeaveRule Leave_Rule(shell::frmMain& main, const forms::TextBox& box) override;
    // The leave rule of the box's binding row; a box no table binds keeps its text and has no check.
    shell::LeaveRule Leave_Rule_Of(const forms::TextBox& box) const;
    std::optional<shell::HintKey> Hint_Key(shell::frmMain& main, const forms::TextBox& box) override;

    // The binding table of page 1-8; nullptr for a page without one (7).
    const Page_Table* Table(int page) const;
    // The settlement dialog, and what its OK does: the page in front is
    // committed, every level of the project lowered by ckr (m), the page
    // loaded again and, for a shift other than 0, both changed flags raised.
    void Show_Chinka(shell::frmMain& main) override;
    void Set_Cal_Chinka(shell::frmMain& main, double ckr);
    // The pile editor on the column of the pile grid clicked last.
    void Show_KuiSun(shell::frmMain& main);
    // The support editor on the column of the support grid clicked last.
    void Show_KuiSeko(shell::frmMain& main);

    // Puts another table in a page's place (tests bind a synthetic page).
    void Set_Table(int page, const Page_Table* table);
    Section_Page& section() { return section_; }
    // What the design seismic coefficient window keeps between openings.
    seismic::Seismic_State& shindo() { return shindo_; }

private:
    void Wire_Text_Boxes();

    views::Figures& figures_;
    std::unique_ptr<PageControls> controls_;
    Page_State state_;
    std::array<const Page_Table*, 9> tables_{};
    Section_Page section_;
    seismic::Seismic_State shindo_;
};

// Sizes the uplift coefficients to the spans of the committed pile
// positions: per direction, the study positions less one, plus one at each
// block edge no pile line stands on. New spans and spans of 0 get 1.0.
void Set_Uplift_Spans(Project_Data& data);

}  // namespace harlune::pages
