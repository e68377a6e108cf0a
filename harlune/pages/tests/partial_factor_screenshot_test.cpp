// Sub-tab 部分係数 of page 1 through the Qt view, offscreen, with a set of
// the level-1 earthquake chosen: kept as a test artefact.
#include "qt_shots.hpp"

namespace harlune::pages::testing {
namespace {

TEST_F(PagesTest, ThePartialFactorSubTabShowsTheChosenSet) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    auto& c = pages.controls();
    auto& t = session.partial_factors;
    for (int g = 0; g < 2; ++g)
        for (int f : {2, 3, 4, 5, 6, 16, 19, 21, 23}) t.grade[1][g][f][1] = 1.0 + 0.05 * f + 0.1 * g;
    for (int f = 2; f <= 6; ++f) t.mixed[1][f][1] = 1.1 + 0.05 * f;
    t.section_force = {{{1.0, 1.1, 1.2}, {1.05, 1.15, 1.25}}};
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 3));
    ASSERT_TRUE(sim.Choose(c.Cmb_gm011(0), 1));
    ASSERT_TRUE(sim.Choose(c.Cmb_gm011(1), 1));
    ASSERT_EQ(c.Txt_gm04(0).Text(), "1.10");
    ASSERT_TRUE(c.Txt_gm04(22).Visible());
    Save_Window(view, main, "harlune_page1_partial_factors.png");
    rt.SetHost(&sim.host);
}

}  // namespace
}  // namespace harlune::pages::testing
