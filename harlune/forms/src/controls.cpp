/*
 * Keeps the state of a form's standard controls and turns changes of it into handler calls. A
 * setter typically stores the new value, then calls Changed to tell the observers, and raises its
 * event last, so a handler finds the control already updated. Many setters return early when
 * nothing would change, which stops a view and its model from answering each other endlessly.
 * Option groups, default buttons and menu entries find their siblings by walking the form's
 * controls. Lists, tabs, buttons and panels check their positions and throw std::out_of_range
 * where a wrong one can't be ignored.
 */
#include "forms/controls.hpp"

#include <algorithm>
#include <stdexcept>

#include "forms/form.hpp"

namespace forms {

namespace {
int ClampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
// The slot is a pointer to a member of Handlers, so one function serves Click and Change alike.
// The test for an empty handler is inside the call, which means that the runtime logs the event
// even when nobody listens.
void RaiseSimple(Control& c, const char* name, std::function<void(int)> Handlers::* slot) {
  int index = c.Index();
  c.Raise(name, [&](Handlers& h) {
    if (h.*slot) (h.*slot)(index);
  });
}
}  // namespace

Label::Label(Form& f, std::string name, int index, Handlers* h, Place p)
    : Control(f, Kind::Label, std::move(name), index, h, p) {
  // Without a tab stop a label is passed over when the form looks for a control to focus.
  SetTabStop(false);
  SetBorderStyle(0);
}
void Label::SetAlignment(int v) {
  if (alignment_ == v) return;
  alignment_ = v;
  Changed();
}
void Label::SetBackStyle(int v) {
  if (backStyle_ == v) return;
  backStyle_ = v;
  Changed();
}

Frame::Frame(Form& f, std::string name, int index, Handlers* h, Place p)
    : Control(f, Kind::Frame, std::move(name), index, h, p) {
  SetTabStop(false);
}

CommandButton::CommandButton(Form& f, std::string name, int index, Handlers* h, Place p)
    : Control(f, Kind::CommandButton, std::move(name), index, h, p) {}

void CommandButton::Press() { RaiseSimple(*this, "Click", &Handlers::Click); }

void CommandButton::SetDefault(bool v) { SetOnlyOne(&CommandButton::default_, v); }
void CommandButton::SetCancel(bool v) { SetOnlyOne(&CommandButton::cancel_, v); }

// Setting the flag first clears it on the other buttons of the form, so at most one button carries
// it. The inner calls pass false and therefore don't walk the list again. The member pointer
// selects the flag: making a button the default leaves the cancel button as it is.
void CommandButton::SetOnlyOne(bool CommandButton::* flag, bool v) {
  if (v)
    for (Control* c : form().Controls())
      if (c != this && c->kind() == Kind::CommandButton) static_cast<CommandButton*>(c)->SetOnlyOne(flag, false);
  if (this->*flag == v) return;
  this->*flag = v;
  Changed();
}

// --- TextBox ----------------------------------------------------------------

TextBox::TextBox(Form& f, std::string name, int index, Handlers* h, Place p)
    : Control(f, Kind::TextBox, std::move(name), index, h, p) {
  SetBackColor(kWhite);
}

// Counts characters, not bytes: a kanji takes three bytes in UTF-8 but counts as 1. Caret and
// selection use the same unit.
int TextBox::Length() const { return static_cast<int>(Utf8Length(text_)); }

void TextBox::SetText(const std::string& v) {
  // Remembered even when the text is already the same, so it is the last text set through SetText,
  // whatever SetTextRaw has put in since.
  programText_ = v;
  if (v == text_) return;  // no Change, the selection stays
  SetTextRaw(v, 0);
}

// Changes the text and places the caret in one step, counted in characters. Observers are told
// even if the text is the same, since caret and selection may have moved; Change is raised only
// for a different text. The comparison has to come before the assignment, and the clamp after it,
// because Length reads the new text.
void TextBox::SetTextRaw(const std::string& v, int caret) {
  bool differs = v != text_;
  text_ = v;
  selStart_ = ClampInt(caret, 0, Length());
  selLength_ = 0;
  Changed();
  if (differs) RaiseSimple(*this, "Change", &Handlers::Change);
}

void TextBox::SetSelStart(int v) {
  selStart_ = ClampInt(v, 0, Length());
  // Moving the start drops the selection, so a caller sets the start first and the length after
  // it.
  selLength_ = 0;
  Changed();
}

void TextBox::SetSelLength(int v) {
  // The selection can't reach past the end: with 6 characters and a start of 4, asking for 5 gives
  // 2.
  selLength_ = ClampInt(v, 0, Length() - selStart_);
  Changed();
}

std::string TextBox::SelText() const {
  return Utf8Substr(text_, static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
}

// Replaces the selection, or inserts at the caret when nothing is selected, and leaves the caret
// behind the new text. In "12.5 m" with start 0 and length 4, setting "7" gives "7 m" with the
// caret at 1.
void TextBox::SetSelText(const std::string& v) {
  std::string before = Utf8Substr(text_, 0, static_cast<std::size_t>(selStart_));
  std::string after = Utf8Substr(text_, static_cast<std::size_t>(selStart_ + selLength_));
  SetTextRaw(before + v + after, selStart_ + static_cast<int>(Utf8Length(v)));
}

void TextBox::SetAlignment(int v) {
  if (alignment_ == v) return;
  alignment_ = v;
  Changed();
}

void TextBox::SetLocked(bool v) {
  if (locked_ == v) return;
  locked_ = v;
  Changed();
}

// --- OptionButton / CheckBox ---------------------------------------------------

OptionButton::OptionButton(Form& f, std::string name, int index, Handlers* h, Place p)
    : Control(f, Kind::OptionButton, std::move(name), index, h, p) {}

// Options belong together when they share both container and tab page. Those placed directly on
// the form have a null container and so make up a group of their own.
std::vector<OptionButton*> OptionButton::Group() const {
  std::vector<OptionButton*> out;
  for (auto* c : form().Controls())
    if (c->kind() == Kind::OptionButton && c->Container() == Container() && c->ContainerPage() == ContainerPage())
      out.push_back(static_cast<OptionButton*>(c));
  return out;
}

// Tab stops once per group: at the chosen option, or at the first one created while none is
// chosen.
bool OptionButton::GroupTabStop() const {
  auto group = Group();
  bool anySet = std::any_of(group.begin(), group.end(), [](const OptionButton* g) { return g->Value(); });
  return anySet ? value_ : (!group.empty() && group.front() == this);
}

// The other options are switched off before this one is switched on, so observers never see two
// chosen. They change without a Click, as does an option set to false; only the one being chosen
// raises it.
void OptionButton::SetValue(bool v) {
  if (v == value_) return;
  if (v) {
    for (auto* o : Group())
      if (o != this && o->value_) {
        o->value_ = false;
        o->Changed();
      }
  }
  value_ = v;
  Changed();
  if (v) RaiseSimple(*this, "Click", &Handlers::Click);
}

CheckBox::CheckBox(Form& f, std::string name, int index, Handlers* h, Place p)
    : Control(f, Kind::CheckBox, std::move(name), index, h, p) {}

// Values are limited to 0 to 2, so 5 becomes 2. A change made by the program raises Click just as
// a user's does.
void CheckBox::SetValue(int v) {
  v = ClampInt(v, 0, 2);
  if (v == value_) return;
  value_ = v;
  Changed();
  RaiseSimple(*this, "Click", &Handlers::Click);
}

// --- ComboBox -----------------------------------------------------------------

ComboBox::ComboBox(Form& f, std::string name, int index, Handlers* h, Place p, int style)
    : Control(f, Kind::ComboBox, std::move(name), index, h, p), style_(style) {
  SetBackColor(kWhite);
}

// Empties text and selection without raising Change or Click.
void ComboBox::Clear() {
  items_.clear();
  itemData_.clear();
  listIndex_ = -1;
  text_.clear();
  Changed();
}

void ComboBox::AddItem(const std::string& item, int at) {
  // A position outside the list means append; a position equal to the count does so too.
  if (at < 0 || at > ListCount()) at = ListCount();
  items_.insert(items_.begin() + at, item);
  itemData_.insert(itemData_.begin() + at, 0);
  // The selection follows its entry: with entry 1 selected, inserting at 0 makes it entry 2. No
  // event is raised, as the chosen entry is the same.
  if (listIndex_ >= at) ++listIndex_;
  Changed();
}

void ComboBox::RemoveItem(int at) {
  if (at < 0 || at >= ListCount()) throw std::out_of_range("RemoveItem: no entry " + std::to_string(at) + " in " + Label());
  items_.erase(items_.begin() + at);
  itemData_.erase(itemData_.begin() + at);
  // Removing the selected entry leaves nothing selected. With style 2 the text goes too, because
  // it can only come from the list; other styles keep it as if it had been typed. Removing an
  // earlier entry moves the selection down by one.
  if (at == listIndex_) {
    listIndex_ = -1;
    if (style_ == 2) text_.clear();
  } else if (at < listIndex_) {
    --listIndex_;
  }
  Changed();
}

const std::string& ComboBox::List(int i) const {
  // The method returns a reference, so the answer for a missing entry needs a string that outlives
  // the call. Reading outside the list is allowed, while SetList throws.
  static const std::string empty;
  return i >= 0 && i < ListCount() ? items_[static_cast<std::size_t>(i)] : empty;
}

void ComboBox::SetList(int i, const std::string& v) {
  if (i < 0 || i >= ListCount()) throw std::out_of_range("List: no entry " + std::to_string(i) + " in " + Label());
  items_[static_cast<std::size_t>(i)] = v;
  // The text shown is a copy of the selected entry and has to be renewed with it; no event is
  // raised.
  if (i == listIndex_) text_ = v;
  Changed();
}

long ComboBox::ItemData(int i) const {
  return i >= 0 && i < ListCount() ? itemData_[static_cast<std::size_t>(i)] : 0;
}

void ComboBox::SetItemData(int i, long v) {
  if (i < 0 || i >= ListCount()) throw std::out_of_range("ItemData: no entry " + std::to_string(i) + " in " + Label());
  // Observers aren't told about item data, as there is no Changed here.
  itemData_[static_cast<std::size_t>(i)] = v;
}

// -1 takes the selection away and raises no Click. Choosing the current entry again does nothing.
// Otherwise Change comes before Click, and Change only where the style isn't 2 and the text really
// differs, as with two equal entries it doesn't.
void ComboBox::SetListIndex(int i) {
  if (i < -1 || i >= ListCount())
    throw std::out_of_range("ListIndex " + std::to_string(i) + " outside the list of " + Label());
  if (i == listIndex_) return;
  std::string old = text_;
  listIndex_ = i;
  text_ = i >= 0 ? items_[static_cast<std::size_t>(i)] : std::string();
  Changed();
  if (style_ != 2 && text_ != old) RaiseSimple(*this, "Change", &Handlers::Change);
  if (i >= 0) RaiseSimple(*this, "Click", &Handlers::Click);
}

void ComboBox::SetText(const std::string& v) {
  // A text found in the list selects that entry, with the events of SetListIndex. Among equal
  // entries the first one is taken.
  auto it = std::find(items_.begin(), items_.end(), v);
  if (it != items_.end()) {
    SetListIndex(static_cast<int>(it - items_.begin()));
    return;
  }
  // Any other text stands on its own with no entry selected. Both conditions are needed: an entry
  // may be selected whose text differs, or the same text may already be free.
  if (text_ == v && listIndex_ == -1) return;
  bool differs = text_ != v;
  listIndex_ = -1;
  text_ = v;
  Changed();
  if (style_ != 2 && differs) RaiseSimple(*this, "Change", &Handlers::Change);
}

// --- ScrollBar ----------------------------------------------------------------

ScrollBar::ScrollBar(Form& f, std::string name, int index, Handlers* h, Place p, bool vertical)
    : Control(f, vertical ? Kind::VScrollBar : Kind::HScrollBar, std::move(name), index, h, p) {}

int ScrollBar::Clamp(int v) const {
  // The limits may be given the wrong way round: a minimum of 100 and a maximum of 0 allow 0 to
  // 100.
  int lo = std::min(min_, max_), hi = std::max(min_, max_);
  return ClampInt(v, lo, hi);
}

void ScrollBar::SetMin(int v) {
  min_ = v;
  Changed();
  // Setting the present value again brings it inside the new limits. A value of 80 with the
  // maximum lowered to 50 becomes 50 and raises Change; one that still fits raises nothing.
  SetValue(value_);
}

void ScrollBar::SetMax(int v) {
  max_ = v;
  Changed();
  SetValue(value_);
}

void ScrollBar::SetValue(int v) {
  v = Clamp(v);
  if (v == value_) return;
  value_ = v;
  Changed();
  RaiseSimple(*this, "Change", &Handlers::Change);
}

// --- TabControl ---------------------------------------------------------------

TabControl::TabControl(Form& f, std::string name, int index, Handlers* h, Place p, int tabs)
    : Control(f, Kind::TabControl, std::move(name), index, h, p) {
  SetTabs(tabs);
}

// Keeps at least one page. Existing pages survive with their captions, and new ones are named by
// their number from 0. If the current page is cut off, the last one left becomes current, without
// a Click.
void TabControl::SetTabs(int n) {
  if (n < 1) n = 1;
  pages_.resize(static_cast<std::size_t>(n));
  for (int t = 0; t < n; ++t)
    if (pages_[static_cast<std::size_t>(t)].caption.empty()) pages_[static_cast<std::size_t>(t)].caption = "Tab " + std::to_string(t);
  if (tab_ >= n) tab_ = n - 1;
  Changed();
}

TabControl::PageInfo& TabControl::At(int t) {
  if (t < 0 || t >= Tabs()) throw std::out_of_range("no tab " + std::to_string(t) + " in " + Label());
  return pages_[static_cast<std::size_t>(t)];
}
const TabControl::PageInfo& TabControl::At(int t) const {
  if (t < 0 || t >= Tabs()) throw std::out_of_range("no tab " + std::to_string(t) + " in " + Label());
  return pages_[static_cast<std::size_t>(t)];
}

void TabControl::SetTab(int t) {
  // Called only for its range check, which throws before anything has changed.
  At(t);
  if (t == tab_) return;
  int previous = tab_;
  tab_ = t;
  Changed();
  // Focus must leave a control on the page just hidden before the handler runs. The event is
  // logged as Click, while its handler is TabClick, which also gets the previous page; the log
  // detail reads like "0->1".
  form().RevalidateFocus();
  int index = Index();
  Raise(
      "Click",
      [&](Handlers& h) {
        if (h.TabClick) h.TabClick(index, previous);
      },
      std::to_string(previous) + "->" + std::to_string(t));
}

const std::string& TabControl::TabCaption(int t) const { return At(t).caption; }
void TabControl::SetTabCaption(int t, const std::string& v) {
  At(t).caption = v;
  Changed();
}
bool TabControl::TabEnabled(int t) const { return At(t).enabled; }
void TabControl::SetTabEnabled(int t, bool v) {
  At(t).enabled = v;
  Changed();
}
bool TabControl::TabVisible(int t) const { return At(t).visible; }
void TabControl::SetTabVisible(int t, bool v) {
  At(t).visible = v;
  Changed();
}
void TabControl::SetTabHeight(double v) {
  tabHeight_ = v;
  Changed();
}

// --- Menu -------------------------------------------------------------------

Menu::Menu(Form& f, std::string name, int index, Handlers* h, Place p)
    : Control(f, Kind::Menu, std::move(name), index, h, p) {
  SetTabStop(false);
}

void Menu::SetChecked(bool v) {
  if (checked_ == v) return;
  checked_ = v;
  Changed();
}

// Null for an entry of the menu bar, which has no menu as its container.
Menu* Menu::ParentMenu() const {
  return Container() && Container()->kind() == Kind::Menu ? static_cast<Menu*>(Container()) : nullptr;
}

std::vector<Menu*> Menu::Items() const {
  std::vector<Menu*> out;
  for (auto* c : form().Controls())
    if (c->kind() == Kind::Menu && c->Container() == this) out.push_back(static_cast<Menu*>(c));
  return out;
}

// --- Toolbar ----------------------------------------------------------------

Toolbar::Toolbar(Form& f, std::string name, int index, Handlers* h, Place p)
    : Control(f, Kind::Toolbar, std::move(name), index, h, p) {
  SetTabStop(false);
}

int Toolbar::AddButton(const std::string& key, const std::string& caption, const std::string& toolTip) {
  Button b;
  b.key = key, b.caption = caption, b.toolTip = toolTip;
  buttons_.push_back(b);
  Changed();
  // Buttons are numbered from 1, so the new count is also the new button's number. Separators take
  // up numbers as well.
  return ButtonCount();
}

int Toolbar::AddSeparator() {
  Button b;
  b.separator = true;
  buttons_.push_back(b);
  Changed();
  return ButtonCount();
}

const Toolbar::Button& Toolbar::ButtonAt(int i) const {
  if (i < 1 || i > ButtonCount()) throw std::out_of_range("no button " + std::to_string(i) + " on " + Label());
  return buttons_[static_cast<std::size_t>(i - 1)];
}

// Reuses the range check of ButtonAt. The cast is sound because the method isn't const, and so
// neither is the list.
Toolbar::Button& Toolbar::Mutable(int i) { return const_cast<Button&>(ButtonAt(i)); }

// Returns 0 when no button has the key, which is never a valid number. Separators are passed over,
// as their key is empty.
int Toolbar::ButtonIndex(const std::string& key) const {
  for (int i = 1; i <= ButtonCount(); ++i)
    if (!buttons_[static_cast<std::size_t>(i - 1)].separator && buttons_[static_cast<std::size_t>(i - 1)].key == key) return i;
  return 0;
}

void Toolbar::SetButtonEnabled(int i, bool v) {
  Mutable(i).enabled = v;
  Changed();
}
void Toolbar::SetButtonPressed(int i, bool v) {
  Mutable(i).pressed = v;
  Changed();
}
void Toolbar::SetButtonVisible(int i, bool v) {
  Mutable(i).visible = v;
  Changed();
}

// The log detail is the key, or the number for a button without one. It is built before the
// handler runs, so the handler may change the button list.
void Toolbar::Press(int i) {
  const Button& b = ButtonAt(i);
  int index = Index();
  Raise(
      "ButtonClick",
      [&](Handlers& h) {
        if (h.ButtonClick) h.ButtonClick(index, i);
      },
      b.key.empty() ? std::to_string(i) : b.key);
}

// --- StatusBar --------------------------------------------------------------

StatusBar::StatusBar(Form& f, std::string name, int index, Handlers* h, Place p, int panels)
    : Control(f, Kind::StatusBar, std::move(name), index, h, p) {
  SetTabStop(false);
  SetPanelCount(panels);
}

void StatusBar::SetPanelCount(int n) {
  // A bar keeps one panel at least, even for 0 or a negative count.
  panels_.resize(static_cast<std::size_t>(std::max(1, n)));
  Changed();
}

StatusBar::Panel& StatusBar::At(int i) {
  if (i < 1 || i > PanelCount()) throw std::out_of_range("no panel " + std::to_string(i) + " on " + Label());
  return panels_[static_cast<std::size_t>(i - 1)];
}
const StatusBar::Panel& StatusBar::At(int i) const {
  if (i < 1 || i > PanelCount()) throw std::out_of_range("no panel " + std::to_string(i) + " on " + Label());
  return panels_[static_cast<std::size_t>(i - 1)];
}

const std::string& StatusBar::PanelText(int i) const { return At(i).text; }
void StatusBar::SetPanelText(int i, const std::string& v) {
  // Writing the same text again costs no notification, which matters for a status shown over and
  // over.
  if (At(i).text == v) return;
  At(i).text = v;
  Changed();
}
double StatusBar::PanelWidth(int i) const { return At(i).width; }
void StatusBar::SetPanelWidth(int i, double twips) {
  At(i).width = twips;
  Changed();
}

}  // namespace forms
