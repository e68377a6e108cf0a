// Page 4, the bearing sub-tab of page 8 with a support grid, and the support
// editor in each of its three layouts, over the example, through the Qt
// view offscreen; kept as test artefacts.
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "forms_qt/view.hpp"
#include "kuiseko_editor.hpp"
#include "pile_fixture.hpp"
#include "support_grids.hpp"

namespace harlune::pages::testing {
namespace {

TEST_F(PagesTest, PageFourTheSupportGridsAndTheSupportEditorArePhotographed) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    const fs::path example = fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek";
    sim.fileDialogs.ExpectPath(example.string());
    main.Menu_FileOpen_Click();
    const fs::path artifacts = fs::path(VEK_PROGRAM_DIR).parent_path() / "test-artifacts";
    fs::create_directories(artifacts);
    auto save = [&](forms::Form& form, const std::string& file) {
        view.Flush();
        QWidget* w = view.WindowOf(form);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->grab().toImage().save(QString::fromStdString((artifacts / file).string()))) << file;
    };
    auto& c = pages.controls();
    auto& d = session.data.driving;

    // Page 4 with inner-excavation piles: every choice enabled.
    d.driving_method = 1, d.construction_method = 1;
    main.Toolbar2_ButtonClick(4);
    ASSERT_EQ(main.Cur_Page, 4);
    EXPECT_TRUE(c.Op_gm4(8).Value());
    EXPECT_TRUE(main.Frm_gm4(7).Enabled());
    save(main, "harlune_page4_inner.png");
    ASSERT_TRUE(sim.Click(c.Op_gm4(0)));
    EXPECT_FALSE(main.Frm_gm4(7).Enabled());
    save(main, "harlune_page4_driven.png");

    // The bearing sub-tab with the driven piles' grid, pile line 2 clicked.
    main.Toolbar2_ButtonClick(8);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(7), 1));
    Show_GridofKuiSeko(pages);
    Make_KuiSeko_PileList(pages);
    ASSERT_TRUE(c.GridofKuiSeko(0).Visible());
    ASSERT_TRUE(sim.ClickCell(c.GridofKuiSeko(0), 2, 2));
    save(main, "harlune_page8_support_grid.png");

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
        auto shot = std::make_shared<bool>(false);
        QTimer::singleShot(0, [this, &save, &l, shot] {
            forms::Form* top = rt.TopModal();
            ASSERT_NE(top, nullptr);
            auto& e = dynamic_cast<frmKuiSeko&>(*top);
            e.Txt_gm3(l.method == 1 ? 7 : l.method == 2 ? 3 : 0).SetFocus();
            save(e, l.file);
            *shot = true;
            e.CB_Cancel->Press();
        });
        ASSERT_TRUE(sim.DblClickCell(c.GridofKuiSeko(l.grid), 1, 2)) << l.file;
        EXPECT_TRUE(*shot) << l.file;
    }
    rt.SetHost(&sim.host);
}

}  // namespace
}  // namespace harlune::pages::testing

