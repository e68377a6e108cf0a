// The layout of every sub-tab at the main window's 800 x 600 pixels: each
// visible control lies inside its container, and no two visible controls of
// one container overlap but the stacks the pages make on purpose.
#include <algorithm>
#include <set>
#include <string>

#include "pages_fixture.hpp"

namespace harlune::pages::testing {
namespace {

using forms::Kind;

// Controls stacked at one place on purpose: only one of a stack is shown at
// a time, or it is laid over a grid while a cell is edited.
bool InStack(const forms::Control& a, const forms::Control& b) {
    static const std::vector<std::set<std::string>> stacks = {
        {"GridofJijyu", "GridofSaika", "Txt_gm100", "Txt_gm101"},
        {"GridofKuiSeko"},
        {"Pic_bm1(0)", "Pic_bm1(1)", "Pic_bm1(3)"},
        {"Pic_bm2(0)", "Pic_bm2(1)"},
        {"Pic_bm6"},
        {"GridofPile", "Txt_gm021"},
        {"GridofHoroLen", "Txt_gm200"},
        {"GridofGLength", "Txt_gm300"},
        {"GridofGPow", "Txt_gm600", "Cmb_gm600", "Txt_gm6D"},
        {"Frm_gm6(11)", "Frm_gm6(13)"},  // berthing and traction, one case each
    };
    auto member = [](const std::set<std::string>& s, const forms::Control& c) {
        return s.count(c.Name()) || s.count(c.Label());
    };
    // The fifteen joint illustrations, one shown at a time.
    auto joint = [](const forms::Control& c) { return c.Name() == "Pic_bm1" && c.Index() >= 4 && c.Index() <= 18; };
    if (joint(a) && joint(b)) return true;
    return std::any_of(stacks.begin(), stacks.end(),
                       [&](const std::set<std::string>& s) { return member(s, a) && member(s, b); });
}

// Placed below the visible part of their frame on purpose: the user cannot
// reach them.
bool OutOfReach(const forms::Control& c) {
    return c.Name() == "Txt_gm11" && (c.Index() == 13 || c.Index() == 14);
}

// The controls inside the pages' sub-tab frames, the frames' own too.
std::vector<const forms::Control*> ControlsOfThePages(const shell::frmMain& main) {
    std::vector<const forms::Control*> out;
    for (const auto* c : main.Controls()) {
        const auto* in = c->Container();
        if (in && (in->kind() == Kind::Frame || in->kind() == Kind::PictureBox)) out.push_back(c);
    }
    return out;
}

TEST_F(PagesTest, EveryVisibleControlLiesInsideItsContainer) {
    ASSERT_TRUE(Start());
    int checked = 0;
    for (const auto* c : ControlsOfThePages(main)) {
        if (!c->Visible() || OutOfReach(*c)) continue;
        const auto* in = c->Container();
        ++checked;
        EXPECT_TRUE(c->Left() >= 0 && c->Top() >= 0 && c->Left() + c->Width() <= in->Width() &&
                    c->Top() + c->Height() <= in->Height())
            << c->Label() << " (" << c->Left() << ", " << c->Top() << ", " << c->Width() << " x " << c->Height()
            << ") leaves " << in->Label() << " (" << in->Width() << " x " << in->Height() << ")";
    }
    EXPECT_GT(checked, 500);
}

TEST_F(PagesTest, NoTwoVisibleControlsOfOneContainerOverlap) {
    ASSERT_TRUE(Start());
    const auto controls = ControlsOfThePages(main);
    auto overlap = [](const forms::Control& a, const forms::Control& b) {
        return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() && a.Top() < b.Top() + b.Height() &&
               b.Top() < a.Top() + a.Height();
    };
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const auto& a = *controls[i];
            const auto& b = *controls[j];
            if (a.Container() != b.Container() || !a.Visible() || !b.Visible()) continue;
            // Texts may touch texts (a raised unit figure stands in its label's gap).
            if (a.kind() == Kind::Label && b.kind() == Kind::Label) continue;
            if (InStack(a, b)) continue;
            EXPECT_FALSE(overlap(a, b)) << a.Label() << " overlaps " << b.Label() << " in " << a.Container()->Label();
        }
}

}  // namespace
}  // namespace harlune::pages::testing
