#pragma once
// Page 8 "計算条件" with a project of piles: its sub-tabs, its controls by
// name, and a reload of the page after the data were changed behind it.
#include <functional>
#include <string>

#include "pile_fixture.hpp"

namespace harlune::pages::testing {

class Page8Test : public PilePage {
protected:
    PageControls& c() { return pages.controls(); }
    void Sub(int tab) { ASSERT_TRUE(sim.ClickTab(main.Tab_gm(7), tab)); }
    forms::OptionButton& Op(const char* name, int index) {
        return dynamic_cast<forms::OptionButton&>(Control(name, index));
    }
    forms::CheckBox& Chk(const char* name, int index = -1) {
        return dynamic_cast<forms::CheckBox&>(Control(name, index));
    }
    forms::Label& Label(int index) { return dynamic_cast<forms::Label&>(Control("Lbl_gm1", index)); }
    bool Sub_Enabled(int tab) { return main.Tab_gm(7).TabEnabled(tab); }
    // The pile lists the pile-count handling fills, the support grids' too.
    void Fill_Lists() {
        PilePage::Fill_Lists();
        Make_KuiSeko_PileList(pages);
    }

    // The data changed while page 2 is in front, then page 8 shown again:
    // its load shows the change, its commit on leaving stored the page first.
    void Reload(const std::function<void(Project_Data&)>& change) {
        Show();
        change(session.data);
        Leave();
    }

    // Row r (from 1) of the pile-head grid greyed, as '1', column 1 read.
    std::string Greyed_Rows() {
        std::string out;
        for (int r = 1; r < Grid(1).Rows(); ++r) out += Grid(1).CellBackColorAt(r, 1) == kGrey ? '1' : '0';
        return out;
    }
};

}  // namespace harlune::pages::testing
