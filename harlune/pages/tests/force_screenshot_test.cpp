// Page 6 through the Qt view, offscreen: an example's crane case with the
// grid's list editor open, an uplift case, and the dialog frmPYat; kept as
// test artefacts.
#include <QComboBox>

#include "force_page.hpp"
#include "qt_shots.hpp"

namespace harlune::pages::testing {
namespace {

TEST_F(PagesTest, PageSixShowsACraneCaseWithItsListOpenAnUpliftCaseAndTheCoefficientDialog) {
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    Open_Program_Example("rc_pier.vek");
    auto& c = pages.controls();
    main.Switch_Page("gai");
    ASSERT_EQ(main.Cur_Page, 6);
    // The uplift case 常時 with "する" and "任意指定".
    ASSERT_TRUE(sim.Choose(c.Cmb_gm60(), "常時"));
    ASSERT_TRUE(sim.Click(c.Op_gm6(5)));
    ASSERT_TRUE(sim.Click(c.Op_gm61(2)));
    Save_Window(view, main, "harlune_page6_uplift.png");
    // A key on a crane column outside the crane cases says why it takes none.
    sim.AnswerNextMessageBox(forms::vbOK, "クレーン設置時＋地震時のケースで入力します");
    ASSERT_TRUE(sim.ClickCell(c.GridofGPow(), 1, 5));
    ASSERT_TRUE(sim.Key(c.GridofGPow(), '5'));
    Save_Window(view, main, "harlune_page6_crane_cell_chosen.png");
    Photograph_Last_Message(sim, "harlune_page6_crane_cell_message.png");

    // The crane case with the crane list open over row 1.
    ASSERT_TRUE(sim.Choose(c.Cmb_gm60(), "クレーン設置時"));
    ASSERT_EQ(main.Cur_Case, 2);
    auto& g = c.GridofGPow();
    if (g.TextMatrix(1, 1).empty()) {
        ASSERT_TRUE(sim.ClickCell(g, 1, 1));
        ASSERT_TRUE(sim.Type(g, "5"));
        ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
        ASSERT_TRUE(sim.Type(g, "100"));
        ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    }
    ASSERT_TRUE(sim.DblClickCell(g, 1, 3));
    ASSERT_TRUE(c.Cmb_gm600().Visible());
    view.Flush();
    auto* box = qobject_cast<QComboBox*>(view.WidgetOf(c.Cmb_gm600()));
    ASSERT_NE(box, nullptr);
    Save_Image(Grab_With_Open_List(view, main, *box), "harlune_page6_crane_list.png");
    ASSERT_TRUE(sim.ClickCell(g, 4, 1));

    // The dialog, photographed once it shows.
    auto shot = Photograph_Modal(rt, view, "harlune_frmPYat.png");
    Show_PYat(pages);
    EXPECT_TRUE(shot());
    rt.SetHost(&sim.host);
}

}  // namespace
}  // namespace harlune::pages::testing
