// Nothing the windows show is cut: over every sub-tab of the eight pages with
// each example open, and over the dialogs the pages open, no label's text is
// wider (or, wrapped, taller) than its box, and no grid shows a scroll bar
// while its rows and columns fit the size the design gives it.
#include "../../forms/qt/tests/fit_check.hpp"
#include "harlune/pages/kuisun_editor.hpp"
#include "harlune/views/page_figures.hpp"
#include "pile_fixture.hpp"
#include "qt_shots.hpp"

namespace harlune::pages::testing {
namespace {

using forms_qt::testing::Cut_Contents;

void Expect_Nothing_Cut(forms_qt::View& view, forms::Form& form, const std::string& where) {
    for (const auto& line : Cut_Contents(view, form)) ADD_FAILURE() << where << ": " << line;
    // Buttons speak as Qt's own dialogs do, in full-width kana (キャンセル).
    for (const forms::Control* c : form.Controls()) {
        if (c->kind() != forms::Kind::CommandButton) continue;
        for (char32_t u : QString::fromStdString(c->Caption()).toUcs4()) {
            EXPECT_FALSE(u >= 0xFF61 && u <= 0xFF9F) << where << ": " << c->Label() << " 「" << c->Caption() << "」";
        }
    }
}

TEST_F(PagesTest, NoPageOfAnExampleCutsATextOrScrollsAGridThatFits) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    const char* keys[] = {"kihon", "kui_sun", "jobuko", "seko", "doso", "gai", "moshiki", "cal_pil"};
    for (const std::string example : {"rc_pier.vek", "pc_pier.vek", "rc_pier_soft_clay.vek"}) {
        Open_Program_Example(example);
        Fill_Pile_Lists(pages);
        for (int p = 0; p < 8; ++p) {
            main.Switch_Page(keys[p]);
            auto& tab = main.Tab_gm(p);
            for (int t = 0; t < tab.Tabs(); ++t) {
                if (!tab.TabVisible(t) || !tab.TabEnabled(t)) continue;
                tab.SetTab(t);
                Expect_Nothing_Cut(view, main, example + " page " + std::to_string(p + 1) + "." + std::to_string(t));
            }
            // Page 6 shows each load case with boxes of its own.
            if (p == 5) {
                auto& cases = pages.controls().Cmb_gm60();
                for (int k = 0; k < cases.ListCount(); ++k) {
                    ASSERT_TRUE(sim.Choose(cases, k));
                    Expect_Nothing_Cut(view, main, example + " page 6 「" + cases.List(k) + "」");
                }
            }
        }
        main.Switch_Page("kihon");
    }
    rt.SetHost(&sim.host);
}

TEST_F(PagesTest, NoDialogOfThePagesCutsATextOrScrollsAGridThatFits) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    Open_Program_Example("rc_pier.vek");
    Fill_Pile_Lists(pages);
    auto& c = pages.controls();
    // Each dialog is looked at once it shows, then cancelled.
    auto look = [&](const std::string& what) {
        return Photograph_Modal(rt, view, "harlune_fit_" + what + ".png",
                                [&view, what](forms::Form& f) { Expect_Nothing_Cut(view, f, what); });
    };
    main.Switch_Page("kui_sun");
    auto body = look("frmKuiSun_body");
    ASSERT_TRUE(sim.DblClickCell(c.GridofKuiSun(0), 6, 2));
    EXPECT_TRUE(body());
    main.Switch_Page("cal_pil");
    main.Tab_gm(7).SetTab(3);
    Set_GridofKuiSun_Data(pages, 1);
    auto head = look("frmKuiSun_head");
    ASSERT_TRUE(sim.DblClickCell(c.GridofKuiSun(1), 1, 3));
    EXPECT_TRUE(head());
    main.Tab_gm(7).SetTab(1);
    auto support = look("frmKuiSeko");
    int shown = 0;  // the grid of the example's installation method
    while (shown < 5 && !c.GridofKuiSeko(shown).EffectiveVisible()) ++shown;
    ASSERT_TRUE(sim.DblClickCell(c.GridofKuiSeko(shown), 1, 1));
    EXPECT_TRUE(support());
    auto settlement = look("frmChinka");
    ASSERT_TRUE(sim.ClickMenu(main.mnu_Chinka()));
    EXPECT_TRUE(settlement());
    rt.SetHost(&sim.host);
}

}  // namespace
}  // namespace harlune::pages::testing
