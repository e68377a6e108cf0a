// Page 8's own handlers through the user's hands: the enabling rules of the
// options and check boxes, the pile-head checks that enable sub-tab 3 and
// grey the pile-head grid, the one-direction list and the hints.
#include "page8_fixture.hpp"

namespace harlune::pages::testing {
namespace {

class Page8Handlers : public Page8Test {
protected:
    void SetUp() override {
        Page8Test::SetUp();
        Make(2, 3);
        Fill_Lists();
    }
};

TEST_F(Page8Handlers, EachRuleEnablesItsControlsExactlyWhileItsChoiceHolds) {
    Sub(0);
    // The template checks at the most corroded point, which fixes the stress-check method.
    ASSERT_EQ(c().Chk_gm04().Value(), 1);
    EXPECT_FALSE(Option(10).Enabled());
    ASSERT_TRUE(sim.Click(c().Chk_gm04()));
    // 各断面諸元で照査 opens the stress-check range.
    for (int k : {10, 11, 10, 11}) {
        ASSERT_TRUE(sim.Click(Option(k)));
        EXPECT_EQ(main.Frm_gm3(18).Enabled(), k == 11) << k;
        EXPECT_EQ(Option(23).Enabled(), k == 11) << k;
        EXPECT_EQ(Option(24).Enabled(), k == 11) << k;
    }
    // The virtual fixed point is not offered; its options still follow the rule,
    // and the correction keeps its choice while it cannot be changed.
    Option(20).SetValue(true);
    for (int k : {17, 18, 17}) {
        Option(k).SetValue(true);
        EXPECT_EQ(main.Frm_gm3(13).Enabled(), k == 18) << k;
        EXPECT_EQ(Option(19).Enabled(), k == 18) << k;
        EXPECT_EQ(Option(20).Enabled(), k == 18) << k;
        EXPECT_TRUE(Option(20).Value());
    }
    // The worst corrosion point fixes the stress-check method; the range keeps its state.
    for (int ticked : {1, 0}) {
        ASSERT_TRUE(sim.Click(c().Chk_gm04()));
        EXPECT_EQ(Option(10).Enabled(), ticked == 0);
        EXPECT_EQ(Option(11).Enabled(), ticked == 0);
        EXPECT_TRUE(Option(11).Value());
        EXPECT_TRUE(main.Frm_gm3(18).Enabled());
    }
    for (int ticked : {1, 0}) {
        ASSERT_TRUE(sim.Click(c().Chk_gm07()));
        EXPECT_EQ(c().Bt_KSel().Enabled(), ticked == 1);
    }
    // The template is an RC pier: the width frame is offered.
    for (int ticked : {1, 0}) {
        ASSERT_TRUE(sim.Click(c().Chk_gm10()));
        EXPECT_EQ(main.Txt_gm03(35).Enabled(), ticked == 1);
        EXPECT_EQ(Label(115).Enabled(), ticked == 1);
    }
    // Any other member changes no enabling.
    for (int k : {1, 16, 0, 9, 8, 22, 21, 4, 5, 15, 14}) {
        ASSERT_TRUE(sim.Click(Option(k))) << k;
        EXPECT_TRUE(main.Frm_gm3(18).Enabled()) << k;
        EXPECT_FALSE(main.Frm_gm3(13).Enabled()) << k;
        EXPECT_TRUE(Option(10).Enabled()) << k;
    }

    Sub(4);
    const int labels[] = {49, 50, 70, 101, 116, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151};
    for (int k : {1, 0}) {
        ASSERT_TRUE(sim.Click(Op("Op_gm001", k)));
        for (int n = 0; n <= 6; ++n) EXPECT_EQ(c().Txt_gm001(n).Enabled(), k == 1) << n;
        for (int l : labels) EXPECT_EQ(Label(l).Enabled(), k == 1) << l;
    }
    // The width box follows its check box on an RC pier, whichever of its
    // two rules runs last (a rounding option's Click runs the basic page's);
    // a PC deck takes no entered width (harlune::Section_Width_Applies), so
    // its box stays disabled ticked.
    ASSERT_FALSE(main.Txt_gm03(35).Enabled());
    ASSERT_TRUE(sim.Click(main.Op_gm0(8)));
    EXPECT_FALSE(main.Txt_gm03(35).Enabled());
    EXPECT_EQ(c().Chk_gm10().Value(), 0);
    Sub(0);
    ASSERT_TRUE(sim.Click(c().Chk_gm10()));
    EXPECT_TRUE(main.Txt_gm03(35).Enabled());
    main.Op_gm0(0).SetValue(true);  // a PC deck, as page 1 sets it
    EXPECT_FALSE(c().Chk_gm10().Enabled());
    EXPECT_FALSE(main.Txt_gm03(35).Enabled());
    c().Chk_gm10().SetValue(0);
    c().Chk_gm10().SetValue(1);
    EXPECT_FALSE(main.Txt_gm03(35).Enabled());
}

TEST_F(Page8Handlers, ThePileHeadChecksEnableTheirSubTabAndGreyWhatNoneUses) {
    Reload([](Project_Data& d) {
        d.basic.design_method = 1;
        d.factors.head_checks = {1, 1, 1, 1};
    });
    main.Op_gm0(9).SetValue(true);
    EXPECT_TRUE(Sub_Enabled(3));
    EXPECT_EQ(Greyed_Rows(), "0000000");
    Sub(2);
    // Cleared one by one: rows 2-5 need the shear check, row 1 the axial or
    // the moment check, rows 6 and 7 the horizontal punching check.
    const char* after[] = {"0111100", "0111100", "1111100"};
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(sim.Click(Head_Check(k)));
        EXPECT_TRUE(Sub_Enabled(3)) << k;
        EXPECT_EQ(Greyed_Rows(), after[k]) << k;
    }
    // The fourth disables the sub-tab and leaves the colours.
    ASSERT_TRUE(sim.Click(Head_Check(3)));
    EXPECT_FALSE(Sub_Enabled(3));
    EXPECT_EQ(Greyed_Rows(), "1111100");
    EXPECT_FALSE(sim.ClickTab(main.Tab_gm(7), 3));
    // The moment check alone greys rows 2 to 7.
    ASSERT_TRUE(sim.Click(Head_Check(2)));
    EXPECT_TRUE(Sub_Enabled(3));
    EXPECT_EQ(Greyed_Rows(), "0111111");

    // Allowable stresses: the checks cannot be changed, their stored values
    // still decide, and only the rebar ratios are greyed.
    Reload([](Project_Data& d) {
        d.basic.design_method = 0;
        d.factors.head_checks = {0, 0, 1, 0};
    });
    main.Op_gm0(10).SetValue(true);
    EXPECT_FALSE(Head_Check(2).Enabled());
    EXPECT_TRUE(Sub_Enabled(3));
    EXPECT_EQ(Greyed_Rows(), "0001100");
    Reload([](Project_Data& d) { d.factors.head_checks = {0, 0, 0, 0}; });
    EXPECT_FALSE(Sub_Enabled(3));
}

TEST_F(Page8Handlers, TheHintsAndTheDirectionList) {
    EXPECT_EQ(c().Cmb_gm02().Items(), (std::vector<std::string>{" → ", " ← "}));
    main.Op_gm0(9).SetValue(true);
    Sub(2);
    ASSERT_TRUE(sim.Focus(Head_Check(1)));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "杭頭部の結合計算を行う検討項目をチェックします");
    ASSERT_TRUE(sim.Hover(c().Chk_gm06()));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "杭頭部の結合計算で一方向のみで検討をする場合にチェックします");
    Sub(0);
    ASSERT_TRUE(sim.Hover(c().Chk_gm10()));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "上部工の断面諸元を算定する際に用いる幅を入力値にします");
    // Focus on an option of this page asks for a hint; only the pile page's have one.
    main.StatusBar1->SetPanelText(1, "kept");
    ASSERT_TRUE(sim.Focus(Option(14)));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "kept");
    Sub(4);
    ASSERT_TRUE(sim.Hover(main.Frm_gm1(33)));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "検討条件の名称の変更します");
}

}  // namespace
}  // namespace harlune::pages::testing
