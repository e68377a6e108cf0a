// The event rules the pages rely on, as small scenarios checked on the event log.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "test_form.hpp"

namespace {

using namespace forms_test;
using forms::testing::Simulator;
using V = std::vector<std::string>;

class Events_ : public ::testing::Test {
 protected:
  void SetUp() override {
    sim.SetFailureHook([](const std::string& what) { ADD_FAILURE() << what; });
    form.Show();
    rt.ClearEventLog();
  }
  V Log() const { return Events(rt); }
  Runtime rt;
  Simulator sim{rt};
  TestForm form{rt};
};

struct Scenario {
  const char* name;
  std::function<void(TestForm&, Simulator&)> act;
  V expected;
};

TEST_F(Events_, ValueChangesRaiseTheUsersEventsOnlyWhenTheValueChanges) {
  const Scenario scenarios[] = {
      {"text set in code", [](TestForm& f, Simulator&) { f.Txt(0).SetText("1.5"); }, {"1:Txt(0).Change"}},
      {"same text again", [](TestForm& f, Simulator&) { f.Txt(0).SetText("1.5"); }, {}},
      {"typed text: KeyPress before each insert",
       [](TestForm& f, Simulator& s) { s.Type(f.Txt(1), "12"); },
       {"1:Txt(0).LostFocus", "1:Txt(1).GotFocus", "1:Txt(1).KeyPress", "1:Txt(1).Change", "1:Txt(1).KeyPress",
        "1:Txt(1).Change"}},
      {"option set in code: Click on the one set, not on the sibling cleared",
       [](TestForm& f, Simulator&) {
         f.Op(0).SetValue(true);
         f.Op(1).SetValue(true);
       },
       {"1:Op(0).Click", "1:Op(1).Click"}},
      {"option cleared in code: nothing", [](TestForm& f, Simulator&) { f.Op(1).SetValue(false); }, {}},
      {"check box", [](TestForm& f, Simulator&) { f.Chk(0).SetValue(1), f.Chk(0).SetValue(1); }, {"1:Chk(0).Click"}},
      {"list: Clear and AddItem raise nothing",
       [](TestForm& f, Simulator&) {
         f.Cmb(0).Clear();
         for (const char* s : {"A", "B", "C"}) f.Cmb(0).AddItem(s);
       },
       {}},
      {"list: index and text set to an item",
       [](TestForm& f, Simulator&) {
         f.Cmb(0).SetListIndex(1);
         f.Cmb(0).SetText("C");
         f.Cmb(0).SetText("C");
       },
       {"1:Cmb(0).Click", "1:Cmb(0).Click"}},
      {"list: text that is no item selects nothing", [](TestForm& f, Simulator&) { f.Cmb(0).SetText("X"); }, {}},
      {"list: the user choosing the entry shown still clicks",
       [](TestForm& f, Simulator& s) {
         f.Cmb(0).SetListIndex(0);
         s.Choose(f.Cmb(0), 0);
       },
       {"1:Cmb(0).Click", "1:Txt(1).LostFocus", "1:Cmb(0).GotFocus", "1:Cmb(0).Click"}},
      {"scroll bar", [](TestForm& f, Simulator&) { f.Hsb->SetValue(5), f.Hsb->SetValue(5), f.Hsb->SetValue(500); },
       {"1:Hsb.Change", "1:Hsb.Change"}},
  };
  for (const auto& s : scenarios) {
    rt.ClearEventLog();
    s.act(form, sim);
    EXPECT_EQ(Log(), s.expected) << s.name;
  }
  EXPECT_EQ(form.Txt(1).Text(), "12");
  EXPECT_FALSE(form.Op(0).Value());
  EXPECT_FALSE(form.Op(1).Value());
  EXPECT_EQ(form.Cmb(0).ListIndex(), 0);
  EXPECT_EQ(form.Cmb(0).Text(), "A");
  EXPECT_EQ(form.Hsb->Value(), 100);
}

TEST_F(Events_, OptionGroupIsTheContainerNotTheArray) {
  form.Op(3).SetValue(true);
  form.Op(0).SetValue(true);
  form.Op(2).SetValue(true);
  EXPECT_TRUE(form.Op(3).Value());  // other frame, untouched
  EXPECT_FALSE(form.Op(0).Value());
  EXPECT_TRUE(form.Op(2).Value());
  // The user clicking the set option changes nothing and raises no Click.
  rt.ClearEventLog();
  sim.Click(form.Op(2));
  EXPECT_EQ(Log(), (V{"1:Txt(0).LostFocus", "1:Op(2).GotFocus"}));
}

TEST_F(Events_, KeyPressGetsTheCodeByReference) {
  form.Txt.handlers.KeyPress = [](int, int& key) {
    if (key == 'a') key = 0;       // swallowed
    if (key == 'b') key = 'B';     // replaced
  };
  sim.Type(form.Txt(0), "1a2b");
  EXPECT_EQ(form.Txt(0).Text(), "12B");
  EXPECT_EQ(form.Txt(0).SelStart(), 3);
  // Backspace deletes before the caret; a selection is replaced by typing.
  sim.Key(vbKeyBack);
  EXPECT_EQ(form.Txt(0).Text(), "12");
  sim.Select(form.Txt(0), 0, 2);
  sim.Type(form.Txt(0), "９");
  EXPECT_EQ(form.Txt(0).Text(), "９");
  // Enter raises KeyPress and inserts nothing.
  int enterSeen = 0;
  form.Txt.handlers.KeyPress = [&](int, int& key) { enterSeen += key == vbKeyReturn; };
  sim.Enter(form.Txt(0));
  EXPECT_EQ(enterSeen, 1);
  EXPECT_EQ(form.Txt(0).Text(), "９");
}

// Keys of controls whose code takes none: Enter in a box moves on as Tab does
// (its LostFocus applies it); typing into an editable grid cell opens its
// edit with what was typed, Enter commits it, Esc cancels it.
TEST_F(Events_, EnterMovesOnAndTypingEditsAGridCell) {
  int left = 0;
  form.Txt.handlers.LostFocus = [&](int i) { left += i == 0; };
  sim.Type(form.Txt(0), "12");
  sim.Enter(form.Txt(0));
  EXPECT_EQ(left, 1);
  EXPECT_EQ(form.ActiveControl(), &form.Txt(1));
  EXPECT_EQ(form.Txt(0).Text(), "12");

  auto& g = form.Zeb();
  g.SetRows(3);
  g.SetCols(3);
  g.SetColFormat(1, "#0.00");
  ASSERT_TRUE(sim.ClickCell(g, 1, 1));
  sim.Key(g, '5');
  sim.Key(g, '.');
  sim.Key(g, '2');
  EXPECT_TRUE(g.Editing());
  EXPECT_EQ(g.EditText(), "5.2");
  sim.Key(g, vbKeyReturn);
  EXPECT_FALSE(g.Editing());
  EXPECT_EQ(g.CellText(1, 1), "5.20");
  sim.Key(g, '9');
  sim.Key(g, vbKeyEscape);
  EXPECT_FALSE(g.Editing());
  EXPECT_EQ(g.CellText(1, 1), "5.20");
}

// Enter in a grid commits the cell and moves down; from the foot of a column
// to the top of the next, from the last cell to the first. Enter with no
// entry open moves on alike; a refused entry keeps its cell.
TEST_F(Events_, EnterInAGridMovesDownThenAcross) {
  auto& g = form.Zeb();
  g.SetRows(3);
  g.SetCols(3);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  for (int c : {1, 2}) g.SetColFormat(c, "#0.0");
  ASSERT_TRUE(sim.ClickCell(g, 1, 1));
  struct Step {
    const char* typed;  // then Enter
    int row, col;       // the current cell after it
  };
  const Step steps[] = {{"1", 2, 1}, {"2", 1, 2}, {"", 2, 2}, {"x", 2, 2}, {"4", 1, 1}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.typed);
    for (const char* p = s.typed; *p; ++p) sim.Key(g, *p);
    sim.Key(g, vbKeyReturn);
    EXPECT_FALSE(g.Editing());
    EXPECT_EQ(g.Row(), s.row);
    EXPECT_EQ(g.Col(), s.col);
  }
  EXPECT_EQ(g.CellText(1, 1), "1.0");
  EXPECT_EQ(g.CellText(2, 1), "2.0");
  EXPECT_EQ(g.CellText(1, 2), "");
  EXPECT_EQ(g.CellText(2, 2), "4.0");
}

// A cell opened and left as it was is no entry: neither ValidateEdit nor
// Change is raised, even for a value its list does not offer. Typed, the
// cell is checked and changed.
TEST_F(Events_, ACellOpenedAndLeftAsItWasRaisesNothing) {
  auto& g = form.Zeb();
  g.SetRows(3);
  g.SetCols(3);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetColKind(1, 1);
  g.SetColList(1, "1|2|3");
  g.SetColFormat(2, "#0.0");
  g.SetCellText(1, 1, "6");
  g.SetCellText(1, 2, "2.0");
  int checks = 0, changes = 0;
  g.handlers().ValidateEdit = [&](int, int, int, const std::string&, bool&) { ++checks; };
  g.handlers().Change = [&](int) { ++changes; };
  for (int col : {1, 2}) {
    ASSERT_TRUE(sim.BeginCellEdit(g, 1, col));
    ASSERT_TRUE(sim.ClickCell(g, 2, col));
  }
  EXPECT_EQ(checks, 0);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(g.CellText(1, 1), "6");
  ASSERT_TRUE(sim.EditCell(g, 1, 2, "3"));
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(g.CellText(1, 2), "3.0");
}

TEST_F(Events_, HandlersNestAndTheLogShowsTheDepth) {
  form.Txt.handlers.Change = [&](int i) {
    if (i == 0) form.Txt(1).SetText(form.Txt(0).Text() + "!");
  };
  form.Txt.handlers.GotFocus = [&](int i) { form.Txt(i).SetSelLength(form.Txt(i).Length()); };
  form.Txt(0).SetText("x");
  EXPECT_EQ(Log(), (V{"1:Txt(0).Change", "2:Txt(1).Change"}));
  EXPECT_EQ(form.Txt(1).Text(), "x!");
  // The same text again: no Change, and the selection the handler made stays.
  form.Txt(1).SetSelStart(0);
  form.Txt(1).SetSelLength(2);
  rt.ClearEventLog();
  form.Txt(1).SetText("x!");
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(form.Txt(1).SelLength(), 2);
}

TEST_F(Events_, FocusEventsComeAfterTheHandlerThatMovedTheFocus) {
  bool gotFocusInsideClick = false;
  form.Txt.handlers.GotFocus = [&](int) { gotFocusInsideClick = true; };
  form.Bt.handlers.Click = [&](int) {
    form.Txt(1).SetFocus();
    EXPECT_FALSE(gotFocusInsideClick);  // not yet
    EXPECT_EQ(form.ActiveControl(), &form.Txt(1));
  };
  sim.Click(form.Bt(0));
  EXPECT_TRUE(gotFocusInsideClick);
  EXPECT_EQ(Log(), (V{"1:Txt(0).LostFocus", "1:Bt(0).GotFocus", "1:Bt(0).Click", "1:Bt(0).LostFocus",
                      "1:Txt(1).GotFocus"}));
}

TEST_F(Events_, SetFocusOnADisabledOrHiddenControlDoesNothing) {
  form.Txt(1).SetEnabled(false);
  form.Txt(1).SetFocus();
  form.Frm(0).SetEnabled(false);  // disables its options too
  form.Op(0).SetFocus();
  form.TxtOnTab->SetFocus();  // on tab page 1 while page 0 is shown
  form.Chk(0).SetVisible(false);
  form.Chk(0).SetFocus();
  EXPECT_EQ(form.ActiveControl(), &form.Txt(0));
  EXPECT_TRUE(Log().empty());
  EXPECT_FALSE(sim.Click(form.Op(0)));
  EXPECT_FALSE(sim.Type(form.Txt(1), "1"));
  EXPECT_EQ(form.Txt(1).Text(), "");
  // The property keeps its own value while the container decides the effect.
  EXPECT_TRUE(form.Op(0).Enabled());
  EXPECT_FALSE(form.Op(0).EffectiveEnabled());
  form.Tab->SetTab(1);
  EXPECT_TRUE(form.TxtOnTab->EffectiveVisible());
  form.TxtOnTab->SetFocus();
  EXPECT_EQ(form.ActiveControl(), &form.TxtOnTab());
}

TEST_F(Events_, HidingTheFocusedControlMovesTheFocusOn) {
  form.Txt(0).SetVisible(false);
  EXPECT_EQ(form.ActiveControl(), &form.Txt(1));
  EXPECT_EQ(Log(), (V{"1:Txt(0).LostFocus", "1:Txt(1).GotFocus"}));
}

TEST_F(Events_, TabMovesAlongTheTabOrder) {
  form.Op(1).SetValue(true);
  rt.ClearEventLog();
  std::vector<std::string> visited;
  for (int i = 0; i < 5; ++i) {
    sim.Tab();
    visited.push_back(form.ActiveControl()->Label());
  }
  // The option group is one stop: its set option.
  EXPECT_EQ(visited, (V{"Txt(1)", "Op(1)", "Op(3)", "Chk(0)", "Cmb(0)"}));
  sim.Tab(true);
  EXPECT_EQ(form.ActiveControl()->Label(), "Chk(0)");
}

TEST_F(Events_, GridClickComesBeforeDblClick) {
  sim.DblClickCell(form.Grid(), 2, 1);
  EXPECT_EQ(Log(), (V{"1:Txt(0).LostFocus", "1:Grid.GotFocus", "1:Grid.RowColChange", "1:Grid.Click",
                      "1:Grid.DblClick"}));
  EXPECT_EQ(form.Grid->Row(), 2);
  rt.ClearEventLog();
  sim.DblClickCell(form.Grid(), 2, 1);  // same cell: no RowColChange
  EXPECT_EQ(Log(), (V{"1:Grid.Click", "1:Grid.DblClick"}));
}

// A click on a fixed cell of a flex grid chooses that cell alone: the
// current cell, which the page's code reads, stays, and what is typed or
// double-clicked there reaches no cell; a key is told to the page as an
// entry refused on the cell chosen. The caret keys and a click on a cell
// that takes typing make the current cell the cell chosen again.
TEST_F(Events_, AKeyOnAFixedCellOfAFlexGridReachesNoCell) {
  auto& g = form.Grid();
  std::vector<std::string> heard;
  form.Grid.handlers.KeyPress = [&](int, int& key) {
    heard.push_back("key " + std::string(1, static_cast<char>(key)) + " at " + std::to_string(g.Row()) + "," +
                    std::to_string(g.Col()));
  };
  form.Grid.handlers.DblClick = [&](int) { heard.push_back("open " + std::to_string(g.Row()) + "," + std::to_string(g.Col())); };
  form.Grid.handlers.ValidateEdit = [&](int, int r, int c, const std::string& text, bool& cancel) {
    heard.push_back("refused " + text + " at " + std::to_string(r) + "," + std::to_string(c) + (cancel ? "" : " not cancelled"));
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> heard;
    int chosenRow, chosenCol;
  };
  const Step steps[] = {
      {"a body cell", [&] { sim.ClickCell(g, 2, 2); sim.Key(g, '5'); }, {"key 5 at 2,2"}, 2, 2},
      {"a row title", [&] { sim.ClickCell(g, 3, 0); sim.Key(g, '7'); sim.Key(g, vbKeyReturn); }, {"refused 7 at 3,0"}, 3, 0},
      {"a column title", [&] { sim.DblClickCell(g, 0, 1); sim.Key(g, '8'); }, {"refused 8 at 0,1"}, 0, 1},
      {"the caret keys", [&] { sim.MoveToCell(g, 1, 1); sim.Key(g, '9'); }, {"key 9 at 1,1"}, 1, 1},
      {"a body cell again", [&] { sim.ClickCell(g, 3, 0); sim.DblClickCell(g, 3, 2); }, {"open 3,2"}, 3, 2},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    heard.clear();
    s.act();
    EXPECT_EQ(heard, s.heard);
    EXPECT_EQ(g.ChosenRow(), s.chosenRow);
    EXPECT_EQ(g.ChosenCol(), s.chosenCol);
    EXPECT_FALSE(g.IsFixed(g.Row(), g.Col()));
  }
  // A current cell a fixed column has been widened over is a fixed cell too.
  g.SetFixedCols(3);
  heard.clear();
  sim.Key(g, '1');
  EXPECT_EQ(heard, (V{"refused 1 at 3,2"}));
  // A grid whose code takes no keys (its cells are entered in a window of
  // their own) refuses a key on any cell; Enter is no entry.
  g.SetFixedCols(1);
  form.Grid.handlers.KeyPress = nullptr;
  sim.ClickCell(g, 2, 2);
  heard.clear();
  sim.Key(g, '4');
  sim.Key(g, vbKeyReturn);
  EXPECT_EQ(heard, (V{"refused 4 at 2,2"}));
}

// Tab in an editable grid commits the cell and moves right, from the end of
// a row to the start of the next, over the rows that hold anything and the
// empty row below them, past the cells that take no typing; from the last
// such cell it leaves the grid, and Shift+Tab from the first. A refused
// entry keeps its cell. A control of the page's own cells (TabKey) moves
// itself.
TEST_F(Events_, TabInAGridMovesAcrossItsCellsThenLeaves) {
  auto& g = form.Zeb();
  g.SetRows(5);
  g.SetCols(4);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  for (int c : {1, 2, 3}) g.SetColFormat(c, "#0.0");
  g.SetColKind(2, 1);
  g.SetColList(2, "直接|仮想");
  g.AddLockRule("仮想", 2, 3);
  g.SetRowText(1, "1\t1.0\t仮想\t");
  ASSERT_TRUE(sim.ClickCell(g, 1, 1));
  struct Step {
    const char* typed;
    bool back;
    int row, col;  // then; 0, 0: the grid left
  };
  const Step steps[] = {
      {"", false, 1, 2},   {"", false, 2, 1},  // row 1's value is locked
      {"x", false, 2, 1},                       // refused: the cell stays
      {"4", false, 2, 2},  {"", false, 2, 3},  {"", false, 3, 1},  // the row below the rows entered
      {"", true, 2, 3},    {"", false, 3, 1},  {"", false, 3, 2},  {"", false, 3, 3},
      {"", false, 0, 0},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(::testing::Message() << s.row << "," << s.col);
    for (const char* p = s.typed; *p; ++p) sim.Key(g, *p);
    EXPECT_TRUE(sim.Tab(s.back));
    if (s.row == 0) {
      EXPECT_NE(form.ActiveControl(), &g);
      continue;
    }
    EXPECT_EQ(form.ActiveControl(), &g);
    EXPECT_EQ(g.Row(), s.row);
    EXPECT_EQ(g.Col(), s.col);
  }
  EXPECT_EQ(g.CellText(2, 1), "4.0");
  ASSERT_TRUE(sim.ClickCell(g, 1, 1));
  sim.Tab(true);
  EXPECT_NE(form.ActiveControl(), &g);

  int moves = 0;
  form.Grid.handlers.TabKey = [&](int, bool back, bool& within) { within = !back && ++moves < 2; };
  ASSERT_TRUE(sim.Focus(form.Grid()));
  sim.Tab();
  EXPECT_EQ(form.ActiveControl(), &form.Grid());
  sim.Tab();
  EXPECT_NE(form.ActiveControl(), &form.Grid());
}

TEST_F(Events_, TabControlClickHasThePreviousTab) {
  int previous = -1;
  form.Tab.handlers.TabClick = [&](int, int prev) { previous = prev; };
  form.Tab->SetTabEnabled(1, false);
  EXPECT_FALSE(sim.ClickTab(form.Tab(), 1));
  form.Tab->SetTabEnabled(1, true);
  EXPECT_TRUE(sim.ClickTab(form.Tab(), 1));
  EXPECT_EQ(previous, 0);
  EXPECT_EQ(Log(), (V{"1:Tab.Click"}));
}

TEST_F(Events_, MenusAndToolbarButtons) {
  int button = 0;
  form.Tool.handlers.ButtonClick = [&](int, int b) { button = b; };
  EXPECT_TRUE(sim.ClickButton(form.Tool(), "save"));
  EXPECT_EQ(button, 3);
  EXPECT_FALSE(sim.ClickButton(form.Tool(), 2));  // separator
  form.Tool->SetButtonEnabled(1, false);
  EXPECT_FALSE(sim.ClickButton(form.Tool(), 1));
  int menu = -1;
  form.Mnu.handlers.Click = [&](int i) { menu = i; };
  form.Mnu(0).SetEnabled(false);
  EXPECT_FALSE(sim.ClickMenu(form.Mnu(1)));  // its parent is disabled
  form.Mnu(0).SetEnabled(true);
  EXPECT_TRUE(sim.ClickMenu(form.Mnu(1)));
  EXPECT_EQ(menu, 1);
  EXPECT_EQ(form.Mnu(0).Items().size(), 2u);
}

class Dialog : public Form {
 public:
  explicit Dialog(Runtime& rt) : Form(rt, "frmDialog") {}
  ControlArray<TextBox> Txt{this, "Txt"};
  Single<CommandButton> CB_Exit{this, "CB_Exit"};
  int loads = 0;
  std::string result;
  // A public method other forms call.
  void Set_Value(const std::string& v) { Txt(0).SetText(v); }

 protected:
  void Design() override {
    Txt.Create(0, {}, 100, 100, 1000, 300);
    CB_Exit.Create({}, 100, 500, 1000, 300).SetCaption("OK");
    CB_Exit.handlers.Click = [this](int) {
      result = Txt(0).Text();
      Unload();
    };
  }
  void Form_Load() override {
    ++loads;
    Txt(0).SetText("start");
  }
};

TEST_F(Events_, ModalFormLoadsOnEveryShowAndBlocksItsOwner) {
  Dialog dialog(rt);
  int dialogFocus = 0;
  dialog.Txt.handlers.GotFocus = [&](int) { ++dialogFocus; };
  form.Bt.handlers.Click = [&](int) {
    form.Txt(1).SetFocus();
    dialog.Show(vbModal, &form);
  };
  for (int round = 0; round < 2; ++round) {
    sim.OnNextModal([&](Form&) {
      // A modal form is a message loop of its own: focus events are delivered in it.
      EXPECT_EQ(form.ActiveControl(), &form.Txt(1));
      EXPECT_EQ(dialogFocus, round + 1);
      EXPECT_FALSE(sim.Click(form.Bt(0)));  // the owner is blocked
      EXPECT_EQ(dialog.Txt(0).Text(), "start");
      sim.Focus(dialog.Txt(0));
      sim.Select(dialog.Txt(0), 5, 0);
      sim.Type(dialog.Txt(0), "7");
      sim.Click(dialog.CB_Exit());
    });
    rt.ClearEventLog();
    sim.Click(form.Bt(round));
    std::string bt = "Bt(" + std::to_string(round) + ")";
    // Load runs inside Show; the loop then delivers the pending focus events at depth 1.
    V log = Log();
    V head(log.begin(), log.begin() + std::min<std::ptrdiff_t>(10, static_cast<std::ptrdiff_t>(log.size())));
    std::string before = round == 0 ? "Txt(0)" : "Txt(1)";
    EXPECT_EQ(head, (V{"1:" + before + ".LostFocus", "1:" + bt + ".GotFocus", "1:" + bt + ".Click", "2:frmDialog.Load", "3:Txt(0).Change",
                       "2:frmDialog.Activate", "1:" + bt + ".LostFocus", "1:Txt(1).GotFocus", "1:Txt(0).GotFocus",
                       "1:Txt(0).KeyPress"}))
        << rt.FormatEventLog();
    EXPECT_EQ(dialog.loads, round + 1);
    EXPECT_FALSE(dialog.Loaded());
    EXPECT_EQ(dialog.result, "start7");
  }
  form.Bt.handlers.Click = nullptr;
  EXPECT_TRUE(sim.Click(form.Bt(0)));
  dialog.Load();
  dialog.Set_Value("x");
  EXPECT_EQ(dialog.Txt(0).Text(), "x");
}

TEST_F(Events_, ClosingAWindowAsksQueryUnload) {
  struct Closing : TestForm {
    using TestForm::TestForm;
    int answer = 0;
    void Form_QueryUnload(int& cancel, int mode) override {
      EXPECT_EQ(mode, vbFormControlMenu);
      cancel = answer;
    }
  } f(rt, "frmClosing");
  f.Show();
  f.answer = 1;
  EXPECT_FALSE(sim.Close(f));
  EXPECT_TRUE(f.Loaded());
  f.answer = 0;
  EXPECT_TRUE(sim.Close(f));
  EXPECT_FALSE(f.Loaded());
  // Its controls are gone; the arrays know it.
  EXPECT_FALSE(f.Txt.Exists(0));
  EXPECT_THROW(f.Txt(0), std::out_of_range);
}

TEST_F(Events_, AnArrayHeldOutsideItsFormOutlivesTheForm) {
  // Code that adds controls to a form may hold arrays of its own, created
  // before the form and destroyed after it.
  std::unique_ptr<ControlArray<Label>> labels;
  {
    TestForm f(rt, "frmShortLived");
    labels = std::make_unique<ControlArray<Label>>(&f, "Lbl_extra");
    f.Show();
    labels->Create(3, {}, 0, 0, 600, 240).SetCaption("x");
    EXPECT_EQ(f.Find("Lbl_extra", 3), &(*labels)(3));
  }
  EXPECT_EQ(labels->form(), nullptr);
  EXPECT_FALSE(labels->Exists(3));
  EXPECT_THROW(labels->Create(4, {}, 0, 0, 600, 240), std::logic_error);
  labels.reset();  // no use of the destroyed form
}

TEST_F(Events_, MessageBoxesAreScriptedAndLogged) {
  sim.AnswerNextMessageBox(vbNo, "保存しますか");
  EXPECT_EQ(rt.MsgBox("データは更新されています。\r保存しますか？", vbYesNoCancel + vbQuestion, "保存確認"), vbNo);
  EXPECT_EQ(sim.messageBoxes.Log().at(0).title, "保存確認");
  // No title: the application's.
  sim.AnswerNextMessageBox(vbOK);
  rt.MsgBox("適切な値を入力して下さい");
  EXPECT_EQ(sim.messageBoxes.Log().at(1).title, rt.appTitle);
  // An unexpected box fails the test through the hook.
  std::string failure;
  sim.SetFailureHook([&](const std::string& what) { failure = what; });
  EXPECT_EQ(rt.MsgBox("?", vbYesNoCancel), vbCancel);
  EXPECT_NE(failure.find("unexpected message box"), std::string::npos);
}

}  // namespace
