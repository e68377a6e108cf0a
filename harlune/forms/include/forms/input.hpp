// User input: what a person does, turned into model changes and events. The Qt view
// and the test simulator both go through here. Each call returns false when the
// input is refused (control disabled or hidden, or its form blocked by a modal form).
#pragma once

#include <string>
#include <string_view>

#include "forms/controls.hpp"
#include "forms/grid.hpp"
#include "forms/picture.hpp"

namespace forms {

class Form;
class Runtime;

class UserInput {
 public:
  explicit UserInput(Runtime& rt) : rt_(rt) {}

  // Focus moved by the user (mouse or keyboard), no Click.
  bool Focus(Control& c);
  // Click: a focusable control takes the focus first; options become set, check
  // boxes toggle, buttons and others raise Click.
  bool Click(Control& c);
  // Click then DblClick.
  bool DblClick(Control& c);
  // The second press of a double-click whose first press already clicked: DblClick only.
  bool SecondClick(Control& c);
  // One character to the focused control of the active form (KeyPress first;
  // a text box then inserts it, 8 deletes backwards, and Enter moves on as
  // Tab does unless the box's code takes keys itself; in an editable grid
  // typing opens the current cell's edit, Enter commits it and moves to the
  // next cell down, Esc cancels it).
  bool Key(int code);
  bool Key(Control& c, int code);
  // F1 in the active form: its Form_Help.
  bool HelpKey();
  // Types a text character by character into the control (focusing it first).
  bool Type(Control& c, std::string_view utf8);
  // Enter and Escape.
  bool Enter(Control& c) { return Key(c, vbKeyReturn); }
  // Tab along the tab order of the active form. In a grid whose cells take
  // typing Tab first moves across its cells, as Enter moves down them
  // (the grid's TabKey, or the editable grid's own move), and goes on to
  // the next control from its last cell.
  bool Tab(bool backwards = false);
  // Caret moved by the user: no events.
  bool Select(TextBox& t, int start, int length);
  // Deletes the character after the caret (the Delete key: no KeyPress).
  bool Delete(TextBox& t);
  // Pastes a text over the selection: Change, no KeyPress.
  bool Paste(TextBox& t, std::string_view utf8);

  // Choosing a list entry: Click even when it is the entry already shown.
  bool Choose(ComboBox& c, int item);
  bool Choose(ComboBox& c, const std::string& item);
  // Typing into a drop-down combo's text (style 0): Change.
  bool EditComboText(ComboBox& c, const std::string& text);

  bool Scroll(ScrollBar& s, int value);
  bool ScrollStep(ScrollBar& s, int steps);  // arrow clicks (negative: up/left)

  // A click on a fixed cell of a flex grid chooses it alone (the current
  // cell stays): a key there reaches no cell, and a double-click opens nothing.
  bool ClickCell(FlexGrid& g, int row, int col);
  bool DblClickCell(FlexGrid& g, int row, int col);
  bool ClickCell(ZebGrid& g, int row, int col);
  // The caret keys moved the cursor to a cell (the view's own keys): no Click.
  bool MoveToCell(FlexGrid& g, int row, int col);
  bool MoveToCell(ZebGrid& g, int row, int col);
  // Opens an edit on the cell, types the text and commits it (Enter).
  bool EditCell(ZebGrid& g, int row, int col, const std::string& text);
  bool BeginCellEdit(ZebGrid& g, int row, int col);
  bool CellEditText(ZebGrid& g, const std::string& text);
  bool CommitCellEdit(ZebGrid& g);

  bool ClickTab(TabControl& t, int tab);
  bool ClickMenu(Menu& m);
  bool ClickButton(Toolbar& t, int button);
  bool ClickButton(Toolbar& t, const std::string& key);

  // Mouse on a picture, in pixels of its inner area.
  bool MouseDown(PictureBox& p, int button, int shift, double px, double py);
  bool MouseMove(PictureBox& p, int button, int shift, double px, double py);
  bool MouseUp(PictureBox& p, int button, int shift, double px, double py);
  // Mouse passing over any control (hints).
  bool Hover(Control& c, double x = 0, double y = 0);

  // Close box of a window: QueryUnload with vbFormControlMenu.
  bool Close(Form& f);

  bool Accepts(const Control& c) const;

 private:
  bool TextKey(TextBox& t, int code);
  void GridKey(ZebGrid& g, int code);
  // Tab within the control that has the focus; true when it stays there.
  bool TabWithin(Control& c, bool backwards);
  Runtime& rt_;
};

}  // namespace forms
