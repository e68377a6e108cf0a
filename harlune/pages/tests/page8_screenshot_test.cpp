// The five sub-tabs of page 8 as the RC example loads them, through the Qt
// view offscreen; kept as test artefacts.
#include "qt_shots.hpp"

namespace harlune::pages::testing {
namespace {

TEST_F(PagesTest, TheFiveSubTabsOfPageEightArePhotographed) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    Open_Program_Example("rc_pier.vek");
    main.Toolbar2_ButtonClick(8);
    ASSERT_EQ(main.Cur_Page, 8);
    auto& c = pages.controls();
    // What the example's load shows: the seismic coefficient from factors,
    // the driven piles' support grid, the pile-head sub-tab offered.
    EXPECT_TRUE(c.Op_gm1(1).Value());
    EXPECT_FALSE(c.Bt_Shindo().Enabled());
    EXPECT_TRUE(c.GridofKuiSeko(0).Visible());
    EXPECT_TRUE(main.Tab_gm(7).TabEnabled(3));
    for (int tab = 0; tab <= 4; ++tab) {
        ASSERT_TRUE(sim.ClickTab(main.Tab_gm(7), tab)) << tab;
        Save_Window(view, main, "harlune_page8_subtab" + std::to_string(tab) + ".png");
    }
    // The pile-head sub-tab's bulk copy names what it copies in the status bar.
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(7), 3));
    ASSERT_TRUE(sim.Hover(c.Bt_gm3(1)));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "各杭の杭頭部諸元データを現在表示している杭頭部諸元データでコピーします");
    Save_Window(view, main, "harlune_page8_pile_head_copy_hint.png");
    rt.SetHost(&sim.host);
}

}  // namespace
}  // namespace harlune::pages::testing
