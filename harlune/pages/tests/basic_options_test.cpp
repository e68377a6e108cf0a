// The options of the basic page: what pier type, design method, study
// direction and beam direction leave enabled and shown on every page, the
// guard against receiving beams on a single pile line, the curb captions
// and the seismic-coefficient method.
#include "pages_fixture.hpp"

namespace harlune::pages::testing {
namespace {

struct Combo {
    bool pc, ls, par, beamPerp;
};

// What the options leave, control by control, as the design states it.
struct Expected {
    const char* name;
    int first, last;  // a run of indexes; -1 for a control that is no array element
    enum { Enabled, Visible, Both } what;
    bool (*holds)(const Combo&);
};

bool Perp(const Combo& c) { return !c.par; }
bool Par(const Combo& c) { return c.par; }
bool Rc(const Combo& c) { return !c.pc; }
bool Pc(const Combo& c) { return c.pc; }
bool Ls(const Combo& c) { return c.ls; }
bool PcBeamPerp(const Combo& c) { return c.pc && c.beamPerp; }
bool PcBeamPar(const Combo& c) { return c.pc && !c.beamPerp; }
bool StudyAcrossBeams(const Combo& c) { return !c.par != c.beamPerp; }
// 上部工全体で検討 is offered where the frame takes it: an RC deck across the
// face line, a PC deck along its girders (across the receiving beams).
bool WholeSuperstructure(const Combo& c) { return c.pc ? StudyAcrossBeams(c) : !c.par; }

const Expected kExpected[] = {
    // Page 1: the traction and berthing conditions, the study positions, the pier sketches.
    {"Chk_gm00", 2, 3, Expected::Enabled, Perp},
    {"Cmb_gm010", 1, 1, Expected::Enabled, Perp},
    {"Lbl_gm1", 111, 111, Expected::Enabled, Perp},
    {"Cmb_gm010", 0, 0, Expected::Enabled, Par},
    {"Lbl_gm1", 110, 110, Expected::Enabled, Par},
    {"Pic_bm1", 0, 0, Expected::Both, Rc},
    {"Pic_bm1", 1, 1, Expected::Both, PcBeamPerp},
    {"Pic_bm1", 3, 3, Expected::Both, PcBeamPar},
    {"Frm_gm1", 11, 11, Expected::Enabled, Pc},
    {"Op_gm1", 2, 3, Expected::Enabled, Pc},
    // Page 3: the block for an RC pier, the beam section where study and beams cross.
    {"Frm_gm2", 0, 0, Expected::Enabled, Rc},
    {"Lbl_gm1", 6, 6, Expected::Enabled, Rc},
    {"Lbl_gm1", 11, 11, Expected::Enabled, Rc},
    {"Lbl_gm1", 51, 51, Expected::Enabled, Rc},
    {"Lbl_gm1", 108, 109, Expected::Enabled, Rc},
    {"Txt_gm11", 0, 0, Expected::Enabled, Rc},
    {"Txt_gm11", 24, 24, Expected::Enabled, Rc},
    {"GridofJijyu", -1, -1, Expected::Visible, Rc},
    {"Pic_bm2", 0, 0, Expected::Visible, Rc},
    {"Pic_bm2", 1, 1, Expected::Visible, Pc},
    {"Frm_gm2", 10, 10, Expected::Enabled, StudyAcrossBeams},
    {"Op_gm21", 0, 2, Expected::Enabled, StudyAcrossBeams},
    // Page 6: the load direction follows the study direction.
    {"Op_gm6", 0, 0, Expected::Enabled, Perp},
    {"Op_gm6", 1, 1, Expected::Enabled, Par},
    // Page 8: the entered width for an RC pier (its box ticked), the whole
    // superstructure where the frame takes it, the partial factors for the
    // limit state.
    {"Frm_gm1", 24, 24, Expected::Enabled, Rc},
    {"Chk_gm10", -1, -1, Expected::Enabled, Rc},
    {"Txt_gm03", 35, 35, Expected::Enabled, Rc},
    {"Lbl_gm1", 115, 115, Expected::Enabled, Rc},
    {"Op_gm3", 21, 21, Expected::Enabled, [](const Combo&) { return true; }},
    {"Op_gm3", 22, 22, Expected::Enabled, WholeSuperstructure},
    {"Frm_gm3", 0, 0, Expected::Enabled, Ls},
    {"Frm_gm1", 17, 20, Expected::Enabled, Ls},
    {"Lbl_gm1", 121, 121, Expected::Enabled, Ls},
    {"Lbl_gm1", 123, 135, Expected::Enabled, Ls},
    {"Txt_gm03", 3, 3, Expected::Enabled, Ls},
    {"Txt_gm03", 8, 31, Expected::Enabled, Ls},
    {"Chk_gm02", 0, 3, Expected::Enabled, Ls},
    {"Chk_gm06", -1, -1, Expected::Enabled, Ls},
    {"Cmb_gm02", -1, -1, Expected::Enabled, Ls},
};

class BasicOptions : public PagesTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    forms::OptionButton& Op0(int i) { return main.Op_gm0(i); }
    forms::OptionButton& Op1(int i) { return pages.controls().Op_gm1(i); }
    forms::TextBox& Count(int i) { return main.Txt_gm02(i); }
    void Choose(const Combo& c) {
        Op0(c.pc ? 0 : 1).SetValue(true);
        Op0(c.ls ? 9 : 10).SetValue(true);
        Op0(c.par ? 11 : 12).SetValue(true);
        Op1(c.beamPerp ? 2 : 3).SetValue(true);
    }
    std::string Curbs() { return main.Frm_gm2(16).Caption() + "/" + main.Frm_gm2(17).Caption(); }
};

TEST_F(BasicOptions, EveryCombinationEnablesWhatItsRulesSay) {
    // The entered width ticked: its box then follows the deck.
    Op0(1).SetValue(true);
    pages.controls().Chk_gm10().SetValue(1);
    for (int bits = 0; bits < 16; ++bits) {
        // Walked in Gray-code order, so one option changes at a time, as a user changes them.
        const int g = bits ^ (bits >> 1);
        const Combo c{(g & 1) != 0, (g & 2) != 0, (g & 4) != 0, (g & 8) != 0};
        SCOPED_TRACE(std::string(c.pc ? "PC" : "RC") + (c.ls ? " limit state" : " allowable") +
                     (c.par ? " parallel" : " perpendicular") + (c.beamPerp ? " beams perp" : " beams par"));
        // A change of the beams alone re-applies only their rules; the rest
        // holds from the last change of the other options.
        Choose(c);
        for (const auto& e : kExpected) {
            const bool on = e.holds(c);
            for (int i = e.first; i <= e.last; ++i) {
                const auto& ctl = Control(e.name, i);
                if (e.what != Expected::Visible) {
                    EXPECT_EQ(ctl.Enabled(), on) << ctl.Label() << " enabled";
                }
                if (e.what != Expected::Enabled) {
                    EXPECT_EQ(ctl.Visible(), on) << ctl.Label() << " visible";
                }
            }
        }
        for (int tab : {1, 2, 4}) EXPECT_EQ(main.Tab_gm(2).TabEnabled(tab), c.pc) << "sub-tab " << tab;
        EXPECT_EQ(pages.state().Study_Dir, c.par ? 2 : 1);
        EXPECT_EQ(session.data.load_direction, c.par ? -1 : 0);
        EXPECT_EQ(Curbs(), c.beamPerp ? "海側地覆/陸側地覆" : "左側地覆/右側地覆");
        // The storm factors stay as the start-up left them.
        for (const auto& [name, index] : {std::pair{"Txt_gm03", 32}, {"Txt_gm03", 33}, {"Lbl_gm1", 48}})
            EXPECT_FALSE(Control(name, index).Visible() || Control(name, index).Enabled()) << name << index;
    }
}

TEST_F(BasicOptions, TheRoundingOptionsReapplyTheRulesAndResetTheLoadDirection) {
    Choose({false, false, true, true});
    session.data.load_direction = 1;
    Op0(8).SetValue(true);
    EXPECT_EQ(session.data.load_direction, -1);
    Op0(12).SetValue(true);
    EXPECT_EQ(session.data.load_direction, 0);
    EXPECT_TRUE(Control("Chk_gm00", 2).Enabled());
}

TEST_F(BasicOptions, ReceivingBeamsNeedTwoPileLinesAcrossTheirDirection) {
    Choose({true, false, false, true});
    struct Case {
        const char* counts[2];  // what the two count boxes show
        int clicked;            // the beam option chosen
        int set;                // the beam option set afterwards
        const char* curbs;
    };
    const Case cases[] = {
        {{"3", "1"}, 3, 2, "海側地覆/陸側地覆"},  // beams 法線平行方向 over one line across: refused
        {{"3", "0"}, 3, 3, "左側地覆/右側地覆"},  // no count yet: accepted
        {{"1", "3"}, 2, 3, "左側地覆/右側地覆"},  // beams 法線直角方向 over one line along: refused
        {{"1", "1"}, 3, 2, "海側地覆/陸側地覆"},  // neither passes: one message, and it ends
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.counts[0]) + "," + c.counts[1] + " -> " + std::to_string(c.clicked));
        Count(0).SetText("0");
        Count(1).SetText("0");
        Op1(c.clicked == 2 ? 3 : 2).SetValue(true);
        Count(0).SetText(c.counts[0]);
        Count(1).SetText(c.counts[1]);
        const bool refused = c.set != c.clicked;
        if (refused) sim.AnswerNextMessageBox(forms::vbOK, "受梁設置数は２本以上設定して下さい");
        rt.ClearEventLog();
        Op1(c.clicked).SetValue(true);
        EXPECT_TRUE(Op1(c.set).Value());
        EXPECT_EQ(Curbs(), c.curbs);
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
        // The fallback is a Click of its own, inside the refused one.
        const std::string clicked = "Op_gm1(" + std::to_string(c.clicked) + ").Click\n";
        EXPECT_EQ(rt.FormatEventLog(), refused ? clicked + "  MsgBox.Show 受梁設置数は２本以上設定して下さい\n  Op_gm1(" +
                                                     std::to_string(c.set) + ").Click\n"
                                               : clicked);
    }
    EXPECT_EQ(sim.messageBoxes.Log().size(), 3u);
    // An RC pier has no receiving beams to guard.
    Op0(1).SetValue(true);
    Op1(3).SetValue(true);
    EXPECT_TRUE(Op1(3).Value());
    EXPECT_EQ(sim.messageBoxes.Log().size(), 3u);
}

TEST_F(BasicOptions, TheSeismicMethodEnablesItsBoxesAndTheSeismicWindowForDirectInput) {
    main.Toolbar2_ButtonClick(8);
    for (int method : {0, 1, 0}) {
        Op1(method).SetValue(true);
        const bool direct = method == 0;
        EXPECT_EQ(pages.controls().Bt_Shindo().Enabled(), direct);
        EXPECT_EQ(main.Txt_gm03(2).Enabled(), direct);
        for (int i : {5, 36, 37}) EXPECT_EQ(main.Txt_gm03(i).Enabled(), !direct) << i;
    }
    // Its hint, and none for the beam options.
    ASSERT_TRUE(sim.Focus(Op1(1)));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "設計震度の設定方法を指定します");
    main.StatusBar1->SetPanelText(1, "kept");
    pages.controls().Op_gm1.handlers.GotFocus(2);
    EXPECT_EQ(main.StatusBar1->PanelText(1), "kept");
}

}  // namespace
}  // namespace harlune::pages::testing
