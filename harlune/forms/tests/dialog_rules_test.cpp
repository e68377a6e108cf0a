// Where a form opens, and what Enter and Esc do in it.
#include <gtest/gtest.h>

#include <functional>

#include "test_form.hpp"

namespace {

using namespace forms_test;
using forms::testing::Simulator;
using V = std::vector<std::string>;

constexpr double P = kTwipsPerPixel;

// A small dialog: an optional text box, a picture and up to two buttons.
class RulesDialog : public Form {
 public:
  RulesDialog(Runtime& rt, std::function<void(RulesDialog&)> design) : Form(rt, "frmDialog"), design_(std::move(design)) {}
  Single<TextBox> Txt{this, "Txt"};
  Single<PictureBox> Pic{this, "Pic"};
  ControlArray<CommandButton> Bt{this, "Bt"};

 protected:
  void Design() override {
    SetBorderStyle(3);
    SetStartUpPosition(1);
    Move(0, 0, 300 * P, 200 * P);
    Pic.Create({}, 0, 0, 825, 825).SetTabStop(false);  // a decoration
    design_(*this);
  }

 private:
  std::function<void(RulesDialog&)> design_;
};

class DialogRules : public ::testing::Test {
 protected:
  void SetUp() override {
    sim.SetFailureHook([](const std::string& what) { ADD_FAILURE() << what; });
    sim.host.screen = {0, 0, 1024 * P, 768 * P};
    owner.Show();
  }
  Runtime rt;
  Simulator sim{rt};
  TestForm owner{rt, "frmOwner"};  // 600 x 466 pixels
};

// Centred on the owner's frame, kept inside the screen, in whole pixels.
TEST_F(DialogRules, ModalFormsAreCentredOnTheirOwnerInsideTheScreen) {
  struct Case {
    const char* name;
    double ownerLeft, ownerTop;  // pixels
    int startUp;
    double left, top;  // expected, pixels
  };
  const Case cases[] = {
      {"owner at the origin", 0, 0, 1, 150, 133},
      {"owner moved by the user", 200, 100, 1, 350, 233},
      {"owner near the bottom-left corner", -400, 500, 1, 0, 568},
      {"owner near the top-right corner", 700, -200, 1, 724, 0},
      {"centre of the screen", 700, 300, 2, 362, 284},
      {"manual: a modal form is centred all the same", 200, 100, 0, 350, 233},
  };
  for (const auto& c : cases) {
    owner.TrackPosition(c.ownerLeft * P, c.ownerTop * P);
    RulesDialog dialog(rt, [&](RulesDialog& d) {
      d.SetStartUpPosition(c.startUp);
      d.Bt.Create(0, {}, 0, 0, 1200, 360).SetCaption("OK");
    });
    double left = -1, top = -1;
    sim.OnNextModal([&](Form& f) {
      left = f.Left() / P, top = f.Top() / P;
      f.Unload();
    });
    dialog.Show(vbModal, &owner);
    EXPECT_EQ(left, c.left) << c.name;
    EXPECT_EQ(top, c.top) << c.name;
  }
  // A modeless form with a manual position stays where it was put.
  RulesDialog manual(rt, [](RulesDialog& d) {
    d.SetStartUpPosition(0);
    d.Move(45, 60, 300 * P, 200 * P);
  });
  manual.Show(vbModeless, &owner);
  EXPECT_EQ(manual.Left(), 45);
  EXPECT_EQ(manual.Top(), 60);
  manual.Unload();
  // A form larger than the screen keeps its title bar and left edge on it.
  RulesDialog huge(rt, [](RulesDialog& d) { d.Move(0, 0, 2000 * P, 1000 * P); });
  sim.OnNextModal([](Form& f) { f.Unload(); });
  huge.Show(vbModal, &owner);
  EXPECT_EQ(huge.Left(), 0);
  EXPECT_EQ(huge.Top(), 0);
}

TEST_F(DialogRules, EnterAndEscPressTheDefaultAndCancelButtons) {
  struct Case {
    const char* name;
    bool textBox;          // the dialog has an input control
    bool twoButtons;       // OK and Help, or OK alone
    bool okCancels;        // OK is also the cancel button
    int key;
    bool focusHelpFirst;   // the user tabbed to Help before the key
    const char* focused;   // what holds the focus when the dialog opens
    V expected;
  };
  const Case cases[] = {
      {"buttons only: the default button takes the focus", false, true, true, vbKeyReturn, false, "Bt(0)",
       {"1:Bt(0).KeyPress", "1:Bt(0).Click"}},
      {"Esc presses the cancel button", false, true, true, vbKeyEscape, false, "Bt(0)", {"1:Bt(0).Click"}},
      {"a focused button takes Enter itself", false, true, true, vbKeyReturn, true, "Bt(0)",
       {"1:Bt(1).KeyPress", "1:Bt(1).Click"}},
      {"Esc still cancels from another button", false, true, true, vbKeyEscape, true, "Bt(0)", {"1:Bt(0).Click"}},
      {"a single OK closes on Esc", false, false, false, vbKeyEscape, false, "Bt(0)", {"1:Bt(0).Click"}},
      {"two buttons without a cancel button: Esc does nothing", false, true, false, vbKeyEscape, false, "Bt(0)",
       {"1:Bt(0).KeyPress"}},
      {"an input control keeps the first focus; Enter presses the default button without a KeyPress", true, true,
       true, vbKeyReturn, false, "Txt", {"1:Bt(0).Click"}},
  };
  for (const auto& c : cases) {
    RulesDialog dialog(rt, [&](RulesDialog& d) {
      if (c.textBox) d.Txt.Create({}, 1000, 100, 1500, 300);
      auto& ok = d.Bt.Create(0, {}, 1000, 1000, 1200, 360);
      ok.SetCaption("OK");
      ok.SetDefault(true);
      ok.SetCancel(c.okCancels);
      if (c.twoButtons) d.Bt.Create(1, {}, 2300, 1000, 1200, 360).SetCaption("ヘルプ");
    });
    V log;
    sim.OnNextModal([&](Form& f) {
      auto& d = static_cast<RulesDialog&>(f);
      EXPECT_EQ(d.ActiveControl() ? d.ActiveControl()->Label() : "", c.focused) << c.name;
      if (c.focusHelpFirst) sim.Focus(d.Bt(1));
      rt.ClearEventLog();
      sim.Key(c.key);
      for (const auto& e : Events(rt))
        if (e.find("Focus") == std::string::npos) log.push_back(e);
      f.Unload();
    });
    dialog.Show(vbModal, &owner);
    EXPECT_EQ(log, c.expected) << c.name;
  }
}

TEST_F(DialogRules, OneDefaultAndOneCancelButtonPerForm) {
  RulesDialog dialog(rt, [](RulesDialog& d) {
    d.Bt.Create(0, {}, 0, 0, 1200, 360).SetDefault(true);
    d.Bt.Create(1, {}, 0, 400, 1200, 360).SetCancel(true);
    d.Bt(1).SetDefault(true);
    d.Bt(0).SetCancel(true);
  });
  dialog.Load();
  EXPECT_EQ(dialog.DefaultButton(), &dialog.Bt(1));
  EXPECT_EQ(dialog.CancelButton(), &dialog.Bt(0));
  EXPECT_FALSE(dialog.Bt(0).Default());
  EXPECT_FALSE(dialog.Bt(1).Cancel());
  dialog.Unload();
}

}  // namespace
