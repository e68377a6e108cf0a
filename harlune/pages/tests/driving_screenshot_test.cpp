// Page 4, the bearing sub-tab of page 8 with a support grid, and the support
// editor in each of its three layouts, over the example, through the Qt
// view offscreen; kept as test artefacts.
#include "kuiseko_editor.hpp"
#include "pile_fixture.hpp"
#include "qt_shots.hpp"
#include "support_grids.hpp"

namespace harlune::pages::testing {
namespace {

TEST_F(PagesTest, PageFourTheSupportGridsAndTheSupportEditorArePhotographed) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    Open_Program_Example("rc_pier.vek");
    auto& c = pages.controls();
    auto& d = session.data.driving;

    // Page 4 with inner-excavation piles: every choice enabled.
    d.driving_method = 1, d.construction_method = 1;
    main.Toolbar2_ButtonClick(4);
    ASSERT_EQ(main.Cur_Page, 4);
    EXPECT_TRUE(c.Op_gm4(8).Value());
    EXPECT_TRUE(main.Frm_gm4(7).Enabled());
    Save_Window(view, main, "harlune_page4_inner.png");
    ASSERT_TRUE(sim.Click(c.Op_gm4(0)));
    EXPECT_FALSE(main.Frm_gm4(7).Enabled());
    Save_Window(view, main, "harlune_page4_driven.png");

    // The bearing sub-tab with the driven piles' grid, pile line 2 clicked.
    main.Toolbar2_ButtonClick(8);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(7), 1));
    Show_GridofKuiSeko(pages);
    Make_KuiSeko_PileList(pages);
    ASSERT_TRUE(c.GridofKuiSeko(0).Visible());
    ASSERT_TRUE(sim.ClickCell(c.GridofKuiSeko(0), 2, 2));
    Save_Window(view, main, "harlune_page8_support_grid.png");

    // The editor in each layout; the dialog shows after the double click returns.
    struct Layout {
        std::int16_t method;
        int grid;
        const char* file;
    };
    const Layout layouts[] = {{0, 0, "harlune_frmKuiSeko_driven.png"},
                              {2, 5, "harlune_frmKuiSeko_embedded.png"},
                              {1, 2, "harlune_frmKuiSeko_inner.png"}};
    for (const auto& l : layouts) {
        d.driving_method = l.method;
        Show_GridofKuiSeko(pages);
        auto shot = Photograph_Modal(rt, view, l.file, [&l](forms::Form& f) {
            dynamic_cast<frmKuiSeko&>(f).Txt_gm3(l.method == 1 ? 7 : l.method == 2 ? 3 : 0).SetFocus();
        });
        ASSERT_TRUE(sim.DblClickCell(c.GridofKuiSeko(l.grid), 1, 2)) << l.file;
        EXPECT_TRUE(shot()) << l.file;
    }
    rt.SetHost(&sim.host);
}

}  // namespace
}  // namespace harlune::pages::testing

