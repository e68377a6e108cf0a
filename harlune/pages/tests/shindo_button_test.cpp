// Bt_Shindo of page 8: the seismic window opens modally, its OK writes the
// coefficient into Txt_gm03(2), and the natural periods do not survive a
// change of project while the spectrum does.
#include <functional>

#include "project/project_file.hpp"
#include "harlune/seismic/frm_shindo.hpp"
#include "pages_fixture.hpp"
#include "sample_projects.hpp"

namespace harlune::pages::testing {
namespace {

class ShindoButton : public PagesTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        session.catalogs = harlune::test::Test_Catalogs();
        session.version = harlune::test::Test_Version;
        // Periods 0.1, 1 and 2 s at 100, 1000 and 500 gal; the case at
        // 0.5 s reads 500 gal, 500 / 981 = 0.50968 -> 0.510.
        auto& s = pages.shindo();
        s.data.Spectrum_Flg = 1;
        s.data.Saved_T = {0.1, 1, 2};
        s.data.Saved_Acc = {100, 1000, 500};
        s.data.Period_Flg = 1;
        s.data.Level1_Flg = 1;
        s.data.Crane_Flg = -1;
        s.data.Period_T = {0.5, 0.2, 0, 0};
    }
    // Clicks Bt_Shindo and runs `script` on the window while it is open.
    void Click_Shindo(const std::function<void(seismic::frmShindo&)>& script) {
        bool shown = false;
        sim.OnNextModal([&](forms::Form& f) {
            shown = true;
            script(dynamic_cast<seismic::frmShindo&>(f));
        });
        pages.controls().Bt_Shindo().Press();
        EXPECT_TRUE(shown);
        EXPECT_FALSE(main.runtime().FindForm("frmShindo"));
    }
};

TEST_F(ShindoButton, OkHandsTheCoefficientToTheCalculationConditions) {
    auto& box = main.Txt_gm03(2);
    box.SetText("0.150");
    Click_Shindo([&](seismic::frmShindo& w) {
        EXPECT_EQ(w.Cmb_gm().ListCount(), 2);
        EXPECT_EQ(w.Txt_gm(5).Text(), "0.510");
        sim.Click(w.Bt_Cancel());
    });
    EXPECT_EQ(box.Text(), "0.150");
    Click_Shindo([&](seismic::frmShindo& w) { sim.Click(w.Bt_OK()); });
    EXPECT_EQ(box.Text(), "0.510");
}

TEST_F(ShindoButton, ANewProjectDropsThePeriodsAndKeepsTheSpectrum) {
    session.Changed_Flg = {0, 0};
    main.Menu_FileNew_Click();
    EXPECT_EQ(pages.shindo().data.Period_Flg, 0);
    auto& box = main.Txt_gm03(2);
    box.SetText("0.150");
    Click_Shindo([&](seismic::frmShindo& w) {
        EXPECT_EQ(w.Cmb_gm().ListCount(), 0);
        EXPECT_FALSE(w.Cmb_gm().Enabled());
        EXPECT_TRUE(w.Bt_Cal(1).Enabled());
        EXPECT_EQ(pages.shindo().spectrum.Spc_Acc, (std::vector<double>{100, 1000, 500}));
        // No period, no coefficient: OK says so and the window stays; Cancel closes it.
        sim.AnswerNextMessageBox(forms::vbOK, "設計震度が読み取れていないため");
        sim.Click(w.Bt_OK());
        EXPECT_TRUE(w.Visible());
        sim.Click(w.Bt_Cancel());
    });
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(box.Text(), "0.150");
}

}  // namespace
}  // namespace harlune::pages::testing
