// A small form with one control of each kind for the runtime's tests.
#pragma once

#include <string>
#include <vector>

#include "forms/forms.hpp"
#include "forms/testing.hpp"

namespace forms_test {

using namespace forms;

// Puts together a form that the runtime's tests can show, draw on and click through. The members
// tie each control or control array to the form under a name, and Design then creates the actual
// controls with parent, position and starting content. Parents are created before their children,
// since frames, a tab page and a menu are passed on as containers. Events turns the runtime's
// event log into short strings, so that a test can compare a whole sequence at once.
class TestForm : public Form {
 public:
  explicit TestForm(Runtime& rt, std::string name = "frmTest") : Form(rt, std::move(name)) {}

  ControlArray<Frame> Frm{this, "Frm"};
  ControlArray<TextBox> Txt{this, "Txt"};
  ControlArray<OptionButton> Op{this, "Op"};
  ControlArray<CheckBox> Chk{this, "Chk"};
  ControlArray<ComboBox> Cmb{this, "Cmb"};
  ControlArray<CommandButton> Bt{this, "Bt"};
  ControlArray<Label> Lbl{this, "Lbl"};
  Single<ScrollBar> Hsb{this, "Hsb"};
  Single<FlexGrid> Grid{this, "Grid"};
  Single<ZebGrid> Zeb{this, "Zeb"};
  Single<TabControl> Tab{this, "Tab"};
  Single<TextBox> TxtOnTab{this, "TxtOnTab"};
  Single<PictureBox> Pic{this, "Pic"};
  Single<StatusBar> Bar{this, "Bar"};
  Single<Toolbar> Tool{this, "Tool"};
  ControlArray<Menu> Mnu{this, "Mnu"};

  // Counts the runs of Form_Load, so that a test can see a second load or a missing one.
  int loads = 0;

 protected:
  void Design() override {
    Move(0, 0, 9000, 7000);
    Txt.Create(0, {}, 120, 120, 1200, 300);
    Txt.Create(1, {}, 120, 480, 1200, 300);
    Frm.Create(0, {}, 1500, 120, 2000, 1200).SetCaption("A");
    Frm.Create(1, {}, 3600, 120, 2000, 1200).SetCaption("B");
    for (int i = 0; i < 3; ++i) Op.Create(i, Frm(0), 120, 240 + 300 * i, 1500, 255).SetCaption("a" + std::to_string(i));
    // The index runs on from the first frame while the rows start again: i = 3 is placed at 240
    // and i = 4 at 540. Both groups share one array but have different parents.
    for (int i = 3; i < 5; ++i) Op.Create(i, Frm(1), 120, 240 + 300 * (i - 3), 1500, 255).SetCaption("b" + std::to_string(i));
    Chk.Create(0, {}, 120, 900, 1200, 255).SetCaption("check");
    auto& list = Cmb.Create(0, {}, 120, 1300, 1800, 300);
    for (const char* s : {"一", "二", "三"}) list.AddItem(s);
    Bt.Create(0, {}, 120, 1700, 1000, 360).SetCaption("OK");
    Bt.Create(1, {}, 1200, 1700, 1000, 360).SetCaption("Cancel");
    Lbl.Create(0, {}, 120, 2100, 1000, 255).SetCaption("label");
    auto& bar = Hsb.Create({}, 120, 2400, 2000, 255);
    // The range lies on both sides of zero, so negative values can be tested too.
    bar.SetMin(-100);
    bar.SetMax(100);
    auto& g = Grid.Create({}, 120, 2800, 3000, 1500);
    g.SetRows(4);
    g.SetCols(3);
    Zeb.Create({}, 3300, 2800, 3000, 1500);
    auto& tab = Tab.Create({}, 5700, 120, 3000, 2000, 2);
    // The parent is the page, not the tab control itself.
    TxtOnTab.Create(tab.Page(1), 120, 600, 1200, 300);
    // The picture tests calculate with this size, so a change here changes their expected numbers.
    Pic.Create({}, 3300, 4400, 3015, 1515);  // 197 x 97 pixels inside the border
    Bar.Create({}, 0, 6500, 9000, 300, 2);
    auto& tool = Tool.Create({}, 6000, 6000, 3000, 400);
    tool.AddButton("new", "新規");
    tool.AddSeparator();
    tool.AddButton("save", "保存");
    auto& file = Mnu.Create(0, {}, 0, 0, 0, 0);
    file.SetCaption("ファイル(&F)");
    // Entries 1 and 2 take entry 0 as their parent, though all three belong to the same array.
    Mnu.Create(1, file, 0, 0, 0, 0).SetCaption("開く(&O)");
    Mnu.Create(2, file, 0, 0, 0, 0).SetCaption("-");
  }
  void Form_Load() override { ++loads; }
};

// The event log as "depth:Name(i).Event" strings.
inline std::vector<std::string> Events(const Runtime& rt) {
  std::vector<std::string> out;
  for (const auto& e : rt.EventLog()) {
    std::string s = std::to_string(e.depth) + ":" + e.control;
    // A negative index adds no brackets: depth 0, "Pic" and "Paint" give "0:Pic.Paint", while "Op"
    // with index 2 and "Click" at depth 1 gives "1:Op(2).Click".
    if (e.index >= 0) s += "(" + std::to_string(e.index) + ")";
    out.push_back(s + "." + e.event);
  }
  return out;
}

}  // namespace forms_test
