// The simple controls: labels, frames, text boxes, buttons, options, check boxes,
// drop-down lists, scroll bars, tab controls, menus, toolbars and status bars.
#pragma once

#include <string>
#include <vector>

#include "forms/control.hpp"

namespace forms {

class Label : public Control {
 public:
  Label(Form& f, std::string name, int index, Handlers* h, Place p);
  int Alignment() const { return alignment_; }
  void SetAlignment(int v);
  // 0 transparent, 1 opaque.
  int BackStyle() const { return backStyle_; }
  void SetBackStyle(int v);

 private:
  int alignment_ = kAlignLeft;
  int backStyle_ = 1;
};

class Frame : public Control {
 public:
  Frame(Form& f, std::string name, int index, Handlers* h, Place p);
};

class CommandButton : public Control {
 public:
  CommandButton(Form& f, std::string name, int index, Handlers* h, Place p);
  bool Focusable() const override { return true; }
  // Same as setting the button's value in code: raises Click.
  void Press();
  // Enter presses the form's default button, Esc its cancel button, wherever
  // the focus is; at most one of each per form (setting one clears the other).
  bool Default() const { return default_; }
  void SetDefault(bool v);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool v);

 private:
  // Sets a flag that at most one button of the form may hold.
  void SetOnlyOne(bool CommandButton::* flag, bool v);
  bool default_ = false;
  bool cancel_ = false;
};

class TextBox : public Control {
 public:
  TextBox(Form& f, std::string name, int index, Handlers* h, Place p);
  bool Focusable() const override { return true; }

  const std::string& Text() const { return text_; }
  // Raises Change when the text differs; the caret goes to the start.
  void SetText(const std::string& v);
  // The text the program last gave the box (SetText): what it loaded or
  // accepted. Typing and pasting do not change it, so a refused entry can
  // give the box back what it held.
  const std::string& ProgramText() const { return programText_; }
  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  void SetSelStart(int v);
  void SetSelLength(int v);
  std::string SelText() const;
  // Replaces the selection (as typing or pasting does), raises Change when the text differs.
  void SetSelText(const std::string& v);
  int Length() const;
  int Alignment() const { return alignment_; }
  void SetAlignment(int v);
  bool Locked() const { return locked_; }
  void SetLocked(bool v);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int v) { maxLength_ = v; }

 private:
  friend class UserInput;
  void SetTextRaw(const std::string& v, int caret);
  std::string text_;
  std::string programText_;
  int selStart_ = 0;
  int selLength_ = 0;
  int alignment_ = kAlignLeft;
  bool locked_ = false;
  int maxLength_ = 0;
};

// Option button: the group is its container; setting one clears its siblings.
class OptionButton : public Control {
 public:
  OptionButton(Form& f, std::string name, int index, Handlers* h, Place p);
  bool Focusable() const override { return true; }
  bool Value() const { return value_; }
  // Raises Click only on the option that becomes set; cleared siblings raise nothing.
  void SetValue(bool v);
  std::vector<OptionButton*> Group() const;
  // The option Tab stops at in its group: the set one, or the first when none is set.
  bool GroupTabStop() const;

 private:
  bool value_ = false;
};

class CheckBox : public Control {
 public:
  CheckBox(Form& f, std::string name, int index, Handlers* h, Place p);
  bool Focusable() const override { return true; }
  // 0 unchecked, 1 checked, 2 greyed.
  int Value() const { return value_; }
  // Raises Click when the value changes.
  void SetValue(int v);

 private:
  int value_ = 0;
};

class ComboBox : public Control {
 public:
  // 0 drop-down combo (typing allowed), 2 drop-down list.
  ComboBox(Form& f, std::string name, int index, Handlers* h, Place p, int style = 2);
  bool Focusable() const override { return true; }
  int Style() const { return style_; }

  void Clear();  // raises nothing
  void AddItem(const std::string& item, int at = -1);  // raises nothing
  void RemoveItem(int at);
  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int i) const;
  void SetList(int i, const std::string& v);
  const std::vector<std::string>& Items() const { return items_; }
  long ItemData(int i) const;
  void SetItemData(int i, long v);

  int ListIndex() const { return listIndex_; }
  // Raises Click when the selected entry changes.
  void SetListIndex(int i);
  const std::string& Text() const { return text_; }
  // A text equal to an item selects the first such item (Click when the entry changes);
  // any other text leaves no entry selected.
  void SetText(const std::string& v);

 private:
  friend class UserInput;
  int style_;
  std::vector<std::string> items_;
  std::vector<long> itemData_;
  int listIndex_ = -1;
  std::string text_;
};

class ScrollBar : public Control {
 public:
  ScrollBar(Form& f, std::string name, int index, Handlers* h, Place p, bool vertical = false);
  bool Focusable() const override { return true; }
  bool Vertical() const { return kind() == Kind::VScrollBar; }
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetMin(int v);
  void SetMax(int v);
  int SmallChange() const { return small_; }
  int LargeChange() const { return large_; }
  void SetSmallChange(int v) { small_ = v; }
  void SetLargeChange(int v) { large_ = v; }
  int Value() const { return value_; }
  // Clamped to the range; raises Change when the value changes.
  void SetValue(int v);

 private:
  int Clamp(int v) const;
  int min_ = 0, max_ = 32767, small_ = 1, large_ = 1, value_ = 0;
};

// Tabbed control with sub-tabs; its pages hold containers (Place{tab, page}).
class TabControl : public Control {
 public:
  TabControl(Form& f, std::string name, int index, Handlers* h, Place p, int tabs = 3);
  int Tabs() const { return static_cast<int>(pages_.size()); }
  void SetTabs(int n);
  int Tab() const { return tab_; }
  // Raises the tab Click (with the previous tab) when the shown page changes.
  void SetTab(int t);
  const std::string& TabCaption(int t) const;
  void SetTabCaption(int t, const std::string& v);
  bool TabEnabled(int t) const;
  void SetTabEnabled(int t, bool v);
  bool TabVisible(int t) const;
  void SetTabVisible(int t, bool v);
  Place Page(int t) { return Place(this, t); }
  // Height of the tab row in twips.
  double TabHeight() const { return tabHeight_; }
  void SetTabHeight(double v);

 private:
  struct PageInfo {
    std::string caption;
    bool enabled = true;
    bool visible = true;
  };
  PageInfo& At(int t);
  const PageInfo& At(int t) const;
  std::vector<PageInfo> pages_;
  int tab_ = 0;
  double tabHeight_ = 300;
};

// One menu item; items are arrays like the other controls. Parent = the menu it drops from.
class Menu : public Control {
 public:
  Menu(Form& f, std::string name, int index, Handlers* h, Place p);
  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  Menu* ParentMenu() const;
  bool IsSeparator() const { return Caption() == "-"; }
  std::vector<Menu*> Items() const;

 private:
  bool checked_ = false;
};

class Toolbar : public Control {
 public:
  struct Button {
    std::string key;
    std::string caption;
    std::string toolTip;
    bool enabled = true;
    bool visible = true;
    bool pressed = false;
    bool separator = false;
  };
  Toolbar(Form& f, std::string name, int index, Handlers* h, Place p);
  // Buttons are 1-based, as the window's button handlers number them.
  int AddButton(const std::string& key, const std::string& caption = {}, const std::string& toolTip = {});
  int AddSeparator();
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  const Button& ButtonAt(int i) const;
  int ButtonIndex(const std::string& key) const;  // 0 when no button has the key
  void SetButtonEnabled(int i, bool v);
  void SetButtonPressed(int i, bool v);
  void SetButtonVisible(int i, bool v);
  // What pressing a button does: raises ButtonClick.
  void Press(int i);

 private:
  Button& Mutable(int i);
  std::vector<Button> buttons_;
};

class StatusBar : public Control {
 public:
  StatusBar(Form& f, std::string name, int index, Handlers* h, Place p, int panels = 1);
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  void SetPanelCount(int n);
  // Panels are 1-based.
  const std::string& PanelText(int i) const;
  void SetPanelText(int i, const std::string& v);
  double PanelWidth(int i) const;
  void SetPanelWidth(int i, double twips);

 private:
  struct Panel {
    std::string text;
    double width = 1500;
  };
  Panel& At(int i);
  const Panel& At(int i) const;
  std::vector<Panel> panels_;
};

}  // namespace forms
