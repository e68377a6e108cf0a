/*
 * Turns user actions such as clicks, keys, typed text, tabbing and cell edits into changes of the
 * controls and calls of their handlers. An action first asks whether the form takes input and the
 * control is enabled and visible, then moves the focus or activates the form where that applies,
 * changes the control and raises its event. Keys pass through Key, where the form, its default and
 * cancel buttons and the control's own handler come before the built-in editing. Handlers can
 * destroy controls, so several paths ask the runtime again whether a control is alive. A true
 * result means that the input was taken, even if it changed nothing.
 */
#include "forms/input.hpp"

#include <algorithm>

#include "forms/form.hpp"
#include "forms/runtime.hpp"

namespace forms {

namespace {
// Calls the handler that slot points to, if one is set, with the control's index. The index is
// read before the event starts, so the lambda doesn't go back to the control for it.
void RaiseIndexed(Control& c, const char* name, std::function<void(int)> Handlers::* slot) {
  int index = c.Index();
  c.Raise(name, [&](Handlers& h) {
    if (h.*slot) (h.*slot)(index);
  });
}

// The counterpart of RaiseIndexed for the mouse handlers, which also take the button, the shift
// state and a position. The button is handed to Raise a second time, as text.
void RaiseMouse(Control& c, const char* name,
                std::function<void(int, int, int, double, double)> Handlers::* slot, int button, int shift,
                double x, double y) {
  int index = c.Index();
  c.Raise(
      name,
      [&](Handlers& h) {
        if (h.*slot) (h.*slot)(index, button, shift, x, y);
      },
      std::to_string(button));
}

// The button that Enter or Esc presses wherever the focus is: Enter the
// default button (a focused button takes Enter itself), Esc the cancel
// button, or the default button when it is the form's only button.
CommandButton* ButtonForKey(const Form& form, const Control* focused, int code) {
  // A grid cell being edited takes Enter and Esc itself.
  if (focused && focused->kind() == Kind::ZebGrid && static_cast<const ZebGrid*>(focused)->Editing()) return nullptr;
  if (code == vbKeyReturn) {
    // With no button returned, Key carries on to the focused button itself, which gets its
    // KeyPress first and then its Click.
    if (focused && focused->kind() == Kind::CommandButton) return nullptr;
    return form.DefaultButton();
  }
  if (code != vbKeyEscape) return nullptr;
  if (CommandButton* cancel = form.CancelButton()) return cancel;
  CommandButton* only = nullptr;
  for (Control* c : form.Controls()) {
    // Hidden buttons don't count, but disabled ones do: a visible, disabled second button is
    // enough to stop Esc from pressing the default one.
    if (c->kind() != Kind::CommandButton || !c->EffectiveVisible()) continue;
    if (only) return nullptr;
    only = static_cast<CommandButton*>(c);
  }
  return only && only->Default() ? only : nullptr;
}
}  // namespace

// The gate before most actions here. It says nothing about the focus: a control may accept a click
// and still be unable to take the focus, which Focus tests on its own.
bool UserInput::Accepts(const Control& c) const {
  return rt_.AcceptsInput(c.form()) && c.EffectiveEnabled() && c.EffectiveVisible();
}

bool UserInput::Focus(Control& c) {
  if (!Accepts(c) || !c.CanFocus()) return false;
  // Leaving a grid commits its open cell, as leaving a box applies it.
  if (Control* was = c.form().ActiveControl(); was && was != &c && was->kind() == Kind::ZebGrid)
    static_cast<ZebGrid*>(was)->FinishEdit();
  // Committing the cell can change what the form or the target accepts, so the test is made again
  // before the focus moves.
  if (!Accepts(c) || !c.CanFocus()) return false;
  rt_.Activate(c.form());
  c.SetFocus();
  return true;
}

// Menus go their own way because they take no focus here. For the rest, the form is activated and
// the focus moved before the value changes or Click is raised, so a handler finds the clicked
// control already active.
bool UserInput::Click(Control& c) {
  if (c.kind() == Kind::Menu) return ClickMenu(static_cast<Menu&>(c));
  if (!Accepts(c)) return false;
  rt_.Activate(c.form());
  if (c.Focusable()) c.SetFocus();
  switch (c.kind()) {
    case Kind::OptionButton:
      static_cast<OptionButton&>(c).SetValue(true);
      break;
    case Kind::CheckBox: {
      auto& box = static_cast<CheckBox&>(c);
      // A box at 1 goes to 0 and one at another value goes to 1, so a third state is left by
      // checking the box.
      box.SetValue(box.Value() == 1 ? 0 : 1);
      break;
    }
    // For these kinds a click on the control as a whole just moves the focus. What the user picks
    // inside them arrives through Choose, EditComboText, ClickTab, ClickButton or Scroll.
    case Kind::ComboBox:
    case Kind::TabControl:
    case Kind::Toolbar:
    case Kind::StatusBar:
    case Kind::HScrollBar:
    case Kind::VScrollBar:
      break;
    default:
      RaiseIndexed(c, "Click", &Handlers::Click);
      break;
  }
  return true;
}

bool UserInput::DblClick(Control& c) {
  if (!Click(c)) return false;
  RaiseIndexed(c, "DblClick", &Handlers::DblClick);
  return true;
}

// Raises DblClick without a Click before it, whereas DblClick performs the whole click first. Use
// it when the first click has been delivered already, or Click would run twice.
bool UserInput::SecondClick(Control& c) {
  if (!Accepts(c)) return false;
  // A fixed cell swallows the second click: it counts as taken, but the handler doesn't hear of
  // it, as in DblClickCell.
  if (c.kind() == Kind::FlexGrid && static_cast<FlexGrid&>(c).ChoseFixedCell()) return true;
  RaiseIndexed(c, "DblClick", &Handlers::DblClick);
  return true;
}

// Delivers one key to the active form. The order matters: the form's preview, then the default or
// cancel button, then the control's handler, then the built-in action. A stage that uses up the
// key ends the walk.
bool UserInput::Key(int code) {
  Form* form = rt_.ActiveForm();
  if (!form || !rt_.AcceptsInput(*form)) return false;
  if (form->KeyPreview()) {
    // The form's handler works on this same code variable. A new value goes on to the later
    // stages, and 0 swallows the key.
    rt_.Raise(form->Name(), -1, "KeyPress", [&] { form->Form_KeyPress(code); }, std::to_string(code));
    if (code == 0) return true;
  }
  Control* c = form->ActiveControl();
  if (CommandButton* b = ButtonForKey(*form, c && rt_.IsAlive(c) ? c : nullptr, code)) {
    // The key is used up even when the button can't accept input, so Enter on a form with a
    // disabled default button doesn't fall through to the text box.
    if (Accepts(*b)) RaiseIndexed(*b, "Click", &Handlers::Click);
    return true;
  }
  if (!c || !rt_.IsAlive(c)) return true;
  // A key on a fixed cell chosen in a flex grid reaches no cell: the page
  // hears of it as an entry refused there, never as a key for the current cell.
  if (c->kind() == Kind::FlexGrid && static_cast<FlexGrid*>(c)->ChoseFixedCell()) {
    if (code >= 32 && code != 127) static_cast<FlexGrid*>(c)->RefuseEntry(Utf8FromCode(code));
    return true;
  }
  int index = c->Index();
  // A control whose code takes no keys of its own gets the ordinary ones.
  const bool ownKeys = static_cast<bool>(c->handlers().KeyPress);
  // The index and ownKeys are taken before this call because the handler may destroy the control.
  // As with the form's preview, the handler can replace the code or set it to 0.
  c->Raise(
      "KeyPress",
      [&](Handlers& h) {
        if (h.KeyPress) h.KeyPress(index, code);
      },
      std::to_string(code));
  if (code == 0 || !rt_.IsAlive(c)) return true;
  switch (c->kind()) {
    case Kind::TextBox:
      // Enter leaves the box as Tab does, so that what was typed is applied.
      if (code == vbKeyReturn && !ownKeys) return Tab();
      return TextKey(static_cast<TextBox&>(*c), code);
    case Kind::ZebGrid:
      if (!ownKeys) GridKey(static_cast<ZebGrid&>(*c), code);
      return true;
    case Kind::FlexGrid:
      // A flex grid whose code takes no keys edits none of its cells: what
      // is typed there is refused on the cell, for the page to say why.
      if (!ownKeys && code >= 32 && code != 127) static_cast<FlexGrid*>(c)->RefuseEntry(Utf8FromCode(code));
      return true;
    case Kind::CommandButton:
      // Enter gets this far for a focused button because ButtonForKey leaves it alone. Space comes
      // the same way.
      if (code == vbKeyReturn || code == ' ') RaiseIndexed(*c, "Click", &Handlers::Click);
      return true;
    case Kind::CheckBox:
      if (code == ' ') {
        auto& box = static_cast<CheckBox&>(*c);
        box.SetValue(box.Value() == 1 ? 0 : 1);
      }
      return true;
    default:
      return true;
  }
}

// Help goes to the active form as a whole, whichever control has the focus.
bool UserInput::HelpKey() {
  Form* form = rt_.ActiveForm();
  if (!form || !rt_.AcceptsInput(*form)) return false;
  rt_.Raise(form->Name(), -1, "Help", [&] { form->Form_Help(); });
  return true;
}

// Focus is left out when c already has it on the active form. Otherwise a refused focus stops the
// key, so it can't land in another control.
bool UserInput::Key(Control& c, int code) {
  if (!c.HasFocus() || rt_.ActiveForm() != &c.form())
    if (!Focus(c)) return false;
  return Key(code);
}

// Replaces the selection, or inserts at the caret if nothing is selected. Positions count
// characters, not bytes. With "abcd", start 1 and length 2, typing x gives before "a" and after
// "d", so the text becomes "axd" with the caret at 2.
bool UserInput::TextKey(TextBox& t, int code) {
  if (t.Locked()) return true;
  std::string text = t.Text();
  int start = t.SelStart(), len = t.SelLength();
  std::string before = Utf8Substr(text, 0, static_cast<std::size_t>(start));
  std::string after = Utf8Substr(text, static_cast<std::size_t>(start + len));
  if (code == vbKeyBack) {
    // Backspace removes the selection if there is one, simply by joining before and after. Without
    // one it takes the last character off before, and at position 0 there is nothing to take.
    if (len == 0) {
      if (start == 0) return true;
      before = Utf8Substr(before, 0, static_cast<std::size_t>(start - 1));
    }
    t.SetTextRaw(before + after, static_cast<int>(Utf8Length(before)));
    return true;
  }
  if (code < 32 || code == 127) return true;
  std::string ch = Utf8FromCode(code);
  // The selected text is already gone from this sum. With a limit of 4, "abcd" with two characters
  // selected gives 2 + 1 = 3 and takes the key; with none selected it gives 5 and the key is
  // dropped. A limit of 0 means no limit.
  if (t.MaxLength() > 0 && static_cast<int>(Utf8Length(before) + 1 + Utf8Length(after)) > t.MaxLength()) return true;
  t.SetTextRaw(before + ch + after, start + 1);
  return true;
}

// Edits the current cell through the grid's edit text, which reaches the cell when FinishEdit
// commits it. Key calls this just for grids without a KeyPress handler of their own.
void UserInput::GridKey(ZebGrid& g, int code) {
  if (code == vbKeyReturn) {
    // Enter commits the cell and moves down, so that the next value typed
    // goes into the next cell; a refused entry keeps the cell, which shows
    // what it holds, to be typed again.
    if (g.Editing() && !g.FinishEdit()) return;
    // The commit can run code that destroys the grid, hence the test before the move.
    if (rt_.IsAlive(&g)) g.MoveDown();
    return;
  }
  if (code == vbKeyEscape) {
    if (g.Editing()) g.CancelEdit();
    return;
  }
  if (code == vbKeyBack) {
    // Drops the last character. An empty text subtracts 0, because 0 - 1 would wrap round to a
    // huge unsigned length.
    if (g.Editing()) g.SetEditText(Utf8Substr(g.EditText(), 0, Utf8Length(g.EditText()) - (g.EditText().empty() ? 0 : 1)));
    return;
  }
  if (code < 32 || code == 127) return;
  // Typing into a cell starts its edit with what was typed, as a spreadsheet does.
  if (!g.Editing()) {
    if (!g.BeginEdit(g.Row(), g.Col())) {
      g.RefuseLockedEntry(g.Row(), g.Col(), Utf8FromCode(code));
      return;
    }
    // Emptying the edit text makes the first key replace the cell's old content instead of being
    // added to it.
    g.SetEditText("");
    // A list cell takes a choice: the key is one made at once, an entry of
    // the list or refused by the grid's rules (and ValidateEdit says why).
    if (g.ColKind(g.Col()) == 1) {
      g.SetEditText(Utf8FromCode(code));
      g.FinishEdit();
      return;
    }
  }
  g.SetEditText(g.EditText() + Utf8FromCode(code));
}

// Feeds the text to Key one character at a time. The focus is settled once at the start, so if a
// handler moves it, the remaining characters go to the control that is active then.
bool UserInput::Type(Control& c, std::string_view utf8) {
  if (!c.HasFocus() || rt_.ActiveForm() != &c.form())
    if (!Focus(c)) return false;
  while (!utf8.empty()) {
    int code = FirstCode(utf8);
    std::size_t len = Utf8FromCode(code).size();
    // The step is the encoded length of the decoded character: 1 byte for "a", 2 for "é". The min
    // keeps the step within the text if the re-encoded character is longer than the bytes left.
    utf8.remove_prefix(std::min(len, utf8.size()));
    if (!Key(code)) return false;
  }
  return true;
}

// Lets a control keep Tab for itself; true means that the focus must not move on. A TabKey handler
// decides by setting within, which starts as false. Without one, a grid that leaves its keys to
// the built-in editing moves between its cells, and the result of MoveAcross decides.
bool UserInput::TabWithin(Control& c, bool backwards) {
  if (c.handlers().TabKey) {
    bool within = false;
    const int index = c.Index();
    c.Raise(
        "TabKey",
        [&](Handlers& h) {
          if (h.TabKey) h.TabKey(index, backwards, within);
        },
        backwards ? "back" : "");
    return within;
  }
  if (c.kind() != Kind::ZebGrid || c.handlers().KeyPress) return false;
  auto& g = static_cast<ZebGrid&>(c);
  // A refused entry keeps the cell, to be typed again, as Enter does.
  if (g.Editing() && !g.FinishEdit()) return true;
  return rt_.IsAlive(&g) && g.MoveAcross(backwards);
}

bool UserInput::Tab(bool backwards) {
  Form* form = rt_.ActiveForm();
  if (!form || !rt_.AcceptsInput(*form)) return false;
  if (Control* c = form->ActiveControl(); c && rt_.IsAlive(c) && TabWithin(*c, backwards)) return true;
  // The control may have handed the focus on (a cell editor to its grid).
  form = rt_.ActiveForm();
  // The form is looked up and tested again because the control's own Tab handling may have run
  // code that changed it.
  if (!form || !rt_.AcceptsInput(*form)) return false;
  std::vector<Control*> stops;
  for (auto* c : form->TabOrder()) {
    if (!c->TabStop() || !c->CanFocus()) continue;
    // A group of option buttons doesn't make a stop of each button: GroupTabStop picks. The active
    // button stays in the list regardless, so that its position can be found below.
    if (c->kind() == Kind::OptionButton && c != form->ActiveControl() && !static_cast<OptionButton&>(*c).GroupTabStop())
      continue;
    stops.push_back(c);
  }
  if (stops.empty()) return false;
  auto it = std::find(stops.begin(), stops.end(), form->ActiveControl());
  Control* next;
  // If the active control isn't a stop, Tab starts at the first stop and a backward Tab at the
  // last.
  if (it == stops.end()) {
    next = backwards ? stops.back() : stops.front();
  } else {
    auto pos = static_cast<std::size_t>(it - stops.begin());
    std::size_t n = stops.size();
    // Wraps round at both ends. With three stops, backwards from 0 gives (0 + 3 - 1) % 3 = 2, and
    // forwards from 2 gives 0. Adding n first keeps the unsigned sum from going below zero.
    next = stops[backwards ? (pos + n - 1) % n : (pos + 1) % n];
  }
  return Focus(*next);
}

bool UserInput::Select(TextBox& t, int start, int length) {
  if (!Accepts(t)) return false;
  t.SetSelStart(start);
  t.SetSelLength(length);
  return true;
}

// Removes the selection, or the one character after the caret if there is none: "abcd" with the
// caret at 1 becomes "acd", and the caret stays. At the end of the text the key is taken without
// effect.
bool UserInput::Delete(TextBox& t) {
  if (!Accepts(t) || t.Locked()) return false;
  std::string text = t.Text();
  int start = t.SelStart(), len = t.SelLength() > 0 ? t.SelLength() : 1;
  if (start >= t.Length()) return true;
  t.SetTextRaw(Utf8Substr(text, 0, static_cast<std::size_t>(start)) + Utf8Substr(text, static_cast<std::size_t>(start + len)),
               start);
  return true;
}

bool UserInput::Paste(TextBox& t, std::string_view utf8) {
  if (!Focus(t) || t.Locked()) return false;
  t.SetSelText(std::string(utf8));
  return true;
}

bool UserInput::Choose(ComboBox& c, int item) {
  if (item < 0 || item >= c.ListCount()) return false;
  if (!Focus(c)) return false;
  if (c.ListIndex() != item) {
    c.SetListIndex(item);
  } else {
    // Picking the current item again changes no index, so Click is raised here for it.
    RaiseIndexed(c, "Click", &Handlers::Click);
  }
  return true;
}

// Picks by text; of equal entries the first one is chosen.
bool UserInput::Choose(ComboBox& c, const std::string& item) {
  const auto& items = c.Items();
  auto it = std::find(items.begin(), items.end(), item);
  if (it == items.end()) return false;
  return Choose(c, static_cast<int>(it - items.begin()));
}

// Sets the text as typed, for styles other than 2. It writes the fields directly and raises Change
// itself, once. The list index follows the text: the first equal entry, or -1 if the list has
// none. Unchanged text raises nothing.
bool UserInput::EditComboText(ComboBox& c, const std::string& text) {
  if (c.Style() == 2 || !Focus(c)) return false;
  if (c.text_ == text) return true;
  c.text_ = text;
  const auto& items = c.Items();
  auto it = std::find(items.begin(), items.end(), text);
  c.listIndex_ = it == items.end() ? -1 : static_cast<int>(it - items.begin());
  c.Changed();
  RaiseIndexed(c, "Change", &Handlers::Change);
  return true;
}

bool UserInput::Scroll(ScrollBar& s, int value) {
  if (!Accepts(s)) return false;
  // The focus is a side effect here: a bar that can't take it still scrolls.
  if (s.CanFocus()) Focus(s);
  s.SetValue(value);
  return true;
}

bool UserInput::ScrollStep(ScrollBar& s, int steps) { return Scroll(s, s.Value() + steps * s.SmallChange()); }

// The bounds are tested before the focus moves, so a cell outside the grid changes nothing.
bool UserInput::ClickCell(FlexGrid& g, int row, int col) {
  if (row < 0 || col < 0 || row >= g.Rows() || col >= g.Cols()) return false;
  if (!Focus(g)) return false;
  g.Choose(row, col);
  RaiseIndexed(g, "Click", &Handlers::Click);
  return true;
}

bool UserInput::DblClickCell(FlexGrid& g, int row, int col) {
  if (!ClickCell(g, row, col)) return false;
  // A double-click on a fixed cell would open the current cell, elsewhere.
  if (rt_.IsAlive(&g) && !g.ChoseFixedCell()) RaiseIndexed(g, "DblClick", &Handlers::DblClick);
  return true;
}

// Moves the current cell without taking the focus or raising Click here, unlike ClickCell.
bool UserInput::MoveToCell(FlexGrid& g, int row, int col) {
  if (row < 0 || col < 0 || row >= g.Rows() || col >= g.Cols() || !Accepts(g)) return false;
  g.Choose(row, col);
  return true;
}

bool UserInput::MoveToCell(ZebGrid& g, int row, int col) {
  // An open edit is committed by the view's editor as it closes.
  if (row < 0 || col < 0 || row >= g.Rows() || col >= g.Cols() || !Accepts(g) || g.Editing()) return false;
  g.SetCurrent(row, col);
  return true;
}

bool UserInput::ClickCell(ZebGrid& g, int row, int col) {
  if (row < 0 || col < 0 || row >= g.Rows() || col >= g.Cols()) return false;
  if (!Focus(g)) return false;
  // Focus commits the open cell of another grid, but not of this one, so a click on a second cell
  // of the same grid needs its own commit before the current cell moves.
  g.FinishEdit();
  g.SetCurrent(row, col);
  RaiseIndexed(g, "Click", &Handlers::Click);
  return true;
}

bool UserInput::BeginCellEdit(ZebGrid& g, int row, int col) {
  if (!Focus(g)) return false;
  return g.BeginEdit(row, col);
}

bool UserInput::CellEditText(ZebGrid& g, const std::string& text) {
  if (!g.Editing() || !Accepts(g)) return false;
  g.SetEditText(text);
  return true;
}

// False stands for two cases: no edit was open, or the grid refused the entry.
bool UserInput::CommitCellEdit(ZebGrid& g) {
  if (!g.Editing()) return false;
  return g.FinishEdit();
}

// Runs a whole edit in one call: focus and open, set the text, commit. The result is that of the
// commit, so a refused entry gives false.
bool UserInput::EditCell(ZebGrid& g, int row, int col, const std::string& text) {
  if (!BeginCellEdit(g, row, col)) return false;
  CellEditText(g, text);
  return CommitCellEdit(g);
}

bool UserInput::ClickTab(TabControl& t, int tab) {
  if (!Accepts(t) || tab < 0 || tab >= t.Tabs()) return false;
  if (!t.TabEnabled(tab) || !t.TabVisible(tab)) return false;
  rt_.Activate(t.form());
  t.SetTab(tab);
  return true;
}

bool UserInput::ClickMenu(Menu& m) {
  if (!Accepts(m) || m.IsSeparator()) return false;
  rt_.Activate(m.form());
  RaiseIndexed(m, "Click", &Handlers::Click);
  return true;
}

// Buttons are numbered from 1. A separator, or a disabled or hidden button, refuses the click
// before the form is activated.
bool UserInput::ClickButton(Toolbar& t, int button) {
  if (!Accepts(t) || button < 1 || button > t.ButtonCount()) return false;
  const auto& b = t.ButtonAt(button);
  if (b.separator || !b.enabled || !b.visible) return false;
  rt_.Activate(t.form());
  t.Press(button);
  return true;
}

bool UserInput::ClickButton(Toolbar& t, const std::string& key) {
  int i = t.ButtonIndex(key);
  return i > 0 && ClickButton(t, i);
}

// The position comes in pixels and is turned into the box's own scale, so handlers see the
// coordinates that they draw with. Only this one of the three mouse methods for picture boxes
// moves the focus.
bool UserInput::MouseDown(PictureBox& p, int button, int shift, double px, double py) {
  if (!Accepts(p)) return false;
  if (p.CanFocus()) Focus(p);
  RaiseMouse(p, "MouseDown", &Handlers::MouseDown, button, shift, p.FromPixelX(px), p.FromPixelY(py));
  return true;
}

bool UserInput::MouseMove(PictureBox& p, int button, int shift, double px, double py) {
  if (!Accepts(p)) return false;
  RaiseMouse(p, "MouseMove", &Handlers::MouseMove, button, shift, p.FromPixelX(px), p.FromPixelY(py));
  return true;
}

bool UserInput::MouseUp(PictureBox& p, int button, int shift, double px, double py) {
  if (!Accepts(p)) return false;
  RaiseMouse(p, "MouseUp", &Handlers::MouseUp, button, shift, p.FromPixelX(px), p.FromPixelY(py));
  return true;
}

// Passes x and y on unconverted, with no button and no shift state.
bool UserInput::Hover(Control& c, double x, double y) {
  if (!Accepts(c)) return false;
  RaiseMouse(c, "MouseMove", &Handlers::MouseMove, 0, 0, x, y);
  return true;
}

// Closing by the user needs a loaded form that takes input and has a control box. Unload is told
// that the request came from the control menu, and its answer is returned.
bool UserInput::Close(Form& f) {
  if (!f.Loaded() || !rt_.AcceptsInput(f) || !f.ControlBox()) return false;
  return f.Unload(vbFormControlMenu);
}

}  // namespace forms
