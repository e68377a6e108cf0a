// Page 1's deck boxes, connecting slab and joints: the copies the plan and
// the pile layout read, the refusals, the slab rules and the joint pictures.
#include "page1_fixture.hpp"

namespace harlune::pages::testing {
namespace {

class DeckShape : public Page1Test {
protected:
    forms::TextBox& Deck(int i) { return main.Txt_gm01(i); }
    // Sub-tab 条件その１ shown, `text` typed over box i; left when `leave`.
    void Type_Deck(int i, const std::string& text, bool leave = true, std::vector<std::string> messages = {}) {
        for (const auto& m : messages) sim.AnswerNextMessageBox(forms::vbOK, m);
        if (main.Tab_gm(0).Tab() != 0) sim.ClickTab(main.Tab_gm(0), 0);
        sim.Focus(Deck(i));
        if (text.empty())
            sim.Key(Deck(i), 8);
        else
            sim.Type(Deck(i), text);
        if (leave) sim.Focus(main.Bt_Help(0));
        EXPECT_TRUE(sim.messageBoxes.AllAnswered()) << i << " " << text;
    }
    int Shown_Picture() {
        int shown = -1;
        for (int p = 4; p <= 18; ++p)
            if (pages.controls().Pic_bm1(p).Visible()) {
                EXPECT_EQ(shown, -1) << "two pictures shown";
                shown = p;
            }
        return shown;
    }
};

TEST_F(DeckShape, TheBlockLengthIsCopiedAsItIsTypedAndFormattedWhenLeft) {
    sim.ClickTab(main.Tab_gm(0), 0);
    sim.Focus(Deck(0));
    EXPECT_EQ(Deck(0).SelLength(), Deck(0).Length());
    figures.calls.clear();
    const std::pair<char, double> keys[] = {{'1', 1}, {'2', 12}, {'.', 12}, {'5', 12.5}};
    for (const auto& [key, copy] : keys) {
        sim.Key(Deck(0), key);
        EXPECT_EQ(St().Edit_Len, copy) << key;
    }
    EXPECT_TRUE(figures.calls.empty());
    sim.Focus(main.Bt_Help(0));
    EXPECT_EQ(Deck(0).Text(), "12.500");
    EXPECT_EQ(figures.calls, std::vector<std::string>{"Draw_Pile_Plan()"});
}

// A text that is no number, or a number outside what a project file may
// hold, is refused with the range the box takes (the ranges Open holds the
// file's values to), and the box shows again what it held.
TEST_F(DeckShape, LeavingABoxRefusesWhatItCannotHold) {
    struct Case {
        int box;
        const char* typed;
        const char* message;  // nullptr: accepted
        const char* shown;    // nullptr: what the box held
    };
    const Case cases[] = {
        {1, "-3", "上部工形状の幅は 0 m を超え 1000 m 以下の範囲で入力して下さい", nullptr},
        {2, "-3", nullptr, "-3.000"},
        {0, "", "上部工形状の延長は 0 m を超え 1000 m 以下の範囲で入力して下さい", nullptr},
        {5, "abc", "設計水深　前面は -200～200 m の範囲で入力して下さい", nullptr},
        {8, "-1", "法勾配終点位置は 0～1000 m の範囲で入力して下さい", nullptr},
        {7, "-1", nullptr, "-1.000"},
        {4, "-0.5", "連接版幅は 0～1000 m の範囲で入力して下さい", nullptr},
        // The deck's underside below its top, in the words of Open and the run.
        {3, "1.5", "上部工下端高 1.500 m は 上部工天端高 -3.000 m より低い値にして下さい", nullptr},
        {3, "-4", nullptr, "-4.000"},
        {2, "-4.5", "上部工天端高 -4.500 m は 上部工下端高 -4.000 m より高い値にして下さい", "-3.000"},
        {0, "1000", nullptr, "1000.000"},
        {0, "1000.5", "上部工形状の延長は 0 m を超え 1000 m 以下の範囲で入力して下さい", "1000.000"},
        {2, "-200.001", "上部工天端高は -200～200 m の範囲で入力して下さい", "-3.000"},
        {6, "250", "設計水深　背面は -200～200 m の範囲で入力して下さい", nullptr},
        {7, "-1200", "法勾配開始位置は -1000～1000 m の範囲で入力して下さい", "-1.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " " + c.typed);
        const std::string held = Deck(c.box).Text();
        Type_Deck(c.box, c.typed, true, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(Deck(c.box).Text(), c.shown ? c.shown : held);
        // The focus goes where the user put it.
        EXPECT_EQ(main.ActiveControl(), &main.Bt_Help(0));
    }
}

TEST_F(DeckShape, ARefusedBlockLengthIsNotStored) {
    const fs::path path = fs::path(VEK_PROGRAM_DIR) / "examples" / "pc_pier.vek";
    sim.fileDialogs.ExpectPath(path.string());
    main.Menu_FileOpen_Click();
    ASSERT_EQ(Deck(0).Text(), "39.000");
    Type_Deck(0, "", true, {"上部工形状の延長は 0 m を超え 1000 m 以下の範囲で入力して下さい"});
    EXPECT_EQ(Deck(0).Text(), "39.000");
    main.Switch_Page("cal_pil");
    EXPECT_EQ(session.data.geometry.block_length, 39.0);
    main.Switch_Page("kihon");
    EXPECT_EQ(Deck(0).Text(), "39.000");
}

TEST_F(DeckShape, TheSlabWidthAndTreatmentDecideWhatIsOfferedAndWhichJointIsDrawn) {
    auto& c = pages.controls();
    struct Case {
        const char* slab;
        int treatment;  // Op_gm01: 0 member, 1 load
        int joint0, joint1;
        bool frame, slab_joint, surcharge;
        int picture;
    };
    const Case cases[] = {
        {"0", 0, 2, 3, false, false, false, 6},   {"0", 1, 4, 0, false, false, false, 8},
        {"6", 0, 1, 3, true, true, false, 17},    {"6", 1, 1, 3, true, false, true, 10},
        {"2.5", 0, 0, 0, true, true, false, 14},  {"2.5", 1, 2, 0, true, false, true, 11},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.slab) + " treatment " + std::to_string(k.treatment));
        c.Op_gm01(k.treatment).SetValue(true);
        c.Cmb_gm001(0).SetListIndex(k.joint0);
        c.Cmb_gm001(1).SetListIndex(k.joint1);
        Type_Deck(4, k.slab);
        EXPECT_EQ(main.Frm_gm1(22).Enabled(), k.frame);
        EXPECT_EQ(c.Op_gm01(0).Enabled(), k.frame);
        EXPECT_EQ(c.Op_gm01(1).Enabled(), k.frame);
        EXPECT_EQ(c.Cmb_gm001(1).Enabled(), k.slab_joint);
        EXPECT_EQ(c.Lbl_gm1(112).Enabled(), k.slab_joint);
        EXPECT_EQ(c.Op_gm01(2).Enabled(), k.surcharge);
        EXPECT_EQ(c.Op_gm01(3).Enabled(), k.surcharge);
        EXPECT_EQ(Shown_Picture(), k.picture);
    }
    // With a slab, the treatment alone switches the slab's joint and the surcharge.
    c.Op_gm01(0).SetValue(true);
    EXPECT_TRUE(c.Cmb_gm001(1).Enabled());
    EXPECT_FALSE(c.Op_gm01(2).Enabled());
    // Choosing the deck's joint shows its picture with a slab.
    c.Cmb_gm001(0).SetListIndex(3);
    EXPECT_EQ(Shown_Picture(), 12);
    // Every picture is drawn, none is left blank.
    for (int p = 4; p <= 18; ++p) EXPECT_GT(c.Pic_bm1(p).DisplayList().size(), 20u) << p;
}

TEST_F(DeckShape, TheLayoutFollowsTheBlockOnlyOnceBothCountsAreSet) {
    EXPECT_FALSE(main.Tab_gm(0).TabEnabled(1));
    Type_Deck(0, "30");
    EXPECT_FALSE(main.Tab_gm(0).TabEnabled(1));
    Type_Deck(1, "20");
    EXPECT_TRUE(main.Tab_gm(0).TabEnabled(1));
    sim.ClickTab(main.Tab_gm(0), 1);
    Type_Count(1, "3");
    figures.calls.clear();
    Type_Deck(0, "40");
    EXPECT_EQ(Count_Calls("Draw_Pile_Marks()"), 0);
    sim.ClickTab(main.Tab_gm(0), 1);
    Type_Count(0, "4");
    figures.calls.clear();
    Type_Deck(0, "33");
    EXPECT_EQ(Count_Calls("Draw_Pile_Marks()"), 2);
    // The lines of direction 0 are spread over the new length.
    // (33 - 1) / 3 = 10.667 apart: the last line at the mirror of the first, 33 - 0.5.
    EXPECT_NEAR(Pos(0)[4], 32.5, 1e-9);
    EXPECT_EQ(Pos(0)[5], 33.0);
    // A cleared width shows the width again and leaves the sub-tab open.
    Type_Deck(1, "", true, {"上部工形状の幅は 0 m を超え 1000 m 以下の範囲で入力して下さい"});
    EXPECT_EQ(Deck(1).Text(), "20.000");
    EXPECT_TRUE(main.Tab_gm(0).TabEnabled(1));
}

}  // namespace
}  // namespace harlune::pages::testing
