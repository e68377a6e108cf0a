// Control base class, handler slots and control arrays.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/types.hpp"

namespace forms {

class Form;
class Runtime;
class TabControl;
class Control;

enum class Kind {
  Label,
  Frame,
  TextBox,
  CommandButton,
  OptionButton,
  CheckBox,
  ComboBox,
  HScrollBar,
  VScrollBar,
  PictureBox,
  FlexGrid,
  ZebGrid,
  TabControl,
  Menu,
  Toolbar,
  StatusBar,
};
const char* KindName(Kind kind);

// Event handlers of one control array; every element calls them with its index
// (-1 for a control that is not an array element).
struct Handlers {
  std::function<void(int index)> Click;
  std::function<void(int index)> DblClick;
  std::function<void(int index)> Change;
  std::function<void(int index)> GotFocus;
  std::function<void(int index)> LostFocus;
  std::function<void(int index)> RowColChange;
  std::function<void(int index)> Paint;
  // The character code is passed by reference: 0 swallows the key.
  std::function<void(int index, int& keyAscii)> KeyPress;
  std::function<void(int index, int button, int shift, double x, double y)> MouseDown;
  std::function<void(int index, int button, int shift, double x, double y)> MouseMove;
  std::function<void(int index, int button, int shift, double x, double y)> MouseUp;
  // Tab control: the page that was shown before.
  std::function<void(int index, int previousTab)> TabClick;
  // Tab (backwards: Shift+Tab) on a control whose cells take it: set
  // `within` true when the control moved to its next cell itself, so that
  // the focus stays; left false, Tab goes on to the next control.
  std::function<void(int index, bool backwards, bool& within)> TabKey;
  // Toolbar: the 1-based index of the pressed button.
  std::function<void(int index, int button)> ButtonClick;
  // Editable grid: an edit of cell (row, col) is being committed with
  // `text`; `cancel` comes in true when the grid's own rules refuse the
  // text, and set true the edit is dropped and the cell keeps its text.
  std::function<void(int index, int row, int col, const std::string& text, bool& cancel)> ValidateEdit;
};

// Where a control sits: on the form, in a frame or picture, or on one page of a tab control.
struct Place {
  Control* container = nullptr;
  int page = -1;
  Place() = default;
  Place(Control& c) : container(&c) {}  // NOLINT: implicit by design
  Place(Control* c) : container(c) {}   // NOLINT
  Place(Control* c, int p) : container(c), page(p) {}
};

class Control {
 public:
  Control(Form& form, Kind kind, std::string name, int index, Handlers* handlers, Place place);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Kind kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  Form& form() const { return form_; }
  Runtime& runtime() const;
  Control* Container() const { return container_; }
  int ContainerPage() const { return page_; }
  // "Name" or "Name(3)".
  std::string Label() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  // The state that counts for the user: the control and its container chain.
  bool EffectiveEnabled() const;
  bool EffectiveVisible() const;

  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void SetLeft(double v) { Move(v, top_, width_, height_); }
  void SetTop(double v) { Move(left_, v, width_, height_); }
  void SetWidth(double v) { Move(left_, top_, v, height_); }
  void SetHeight(double v) { Move(left_, top_, width_, v); }
  void Move(double left, double top, double width, double height);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color c);
  Color ForeColor() const { return foreColor_; }
  void SetForeColor(Color c);
  const std::string& FontName() const { return fontName_; }
  void SetFontName(const std::string& v);
  double FontSize() const { return fontSize_; }
  void SetFontSize(double v);
  bool FontBold() const { return fontBold_; }
  void SetFontBold(bool v);
  const std::string& ToolTipText() const { return toolTip_; }
  void SetToolTipText(const std::string& v);
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int v);
  std::string Tag;

  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int v);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v) { tabStop_ = v; }

  // Can this kind of control hold the focus at all?
  virtual bool Focusable() const { return false; }
  bool CanFocus() const;
  // Moves the focus here; nothing happens for a disabled or hidden control.
  void SetFocus();
  bool HasFocus() const;

  Handlers& handlers() const { return *handlers_; }
  // Raises an event of this control through the runtime (logged, nested).
  void Raise(const char* event, const std::function<void(Handlers&)>& call, const std::string& detail = {});
  // Tells the view that a property changed.
  void Changed();
  std::uint64_t Revision() const { return revision_; }

  // Opaque slot for the view.
  void* viewData = nullptr;

 protected:
  virtual void OnResized() {}

 private:
  friend class Form;
  Form& form_;
  Kind kind_;
  std::string name_;
  int index_;
  Handlers* handlers_;
  Control* container_;
  int page_;
  bool enabled_ = true;
  bool visible_ = true;
  double left_ = 0, top_ = 0, width_ = 1200, height_ = 360;
  std::string caption_;
  Color backColor_ = kButtonFace;
  Color foreColor_ = kWindowText;
  std::string fontName_ = "ＭＳ Ｐゴシック";
  double fontSize_ = 9;
  bool fontBold_ = false;
  std::string toolTip_;
  int borderStyle_ = 1;
  int tabIndex_ = 0;
  bool tabStop_ = true;
  std::uint64_t revision_ = 0;
};

// A control array registers with its form. Arrays may also be held outside
// the form (by code that adds controls to it); when the form goes first, the
// array is detached and can create nothing more.
class ControlArrayBase {
 public:
  ControlArrayBase(Form* form, std::string name, bool single);
  virtual ~ControlArrayBase();
  ControlArrayBase(const ControlArrayBase&) = delete;
  ControlArrayBase& operator=(const ControlArrayBase&) = delete;
  const std::string& Name() const { return name_; }
  bool IsSingle() const { return single_; }
  Handlers handlers;
  virtual void Forget() = 0;  // the form destroyed the elements
  virtual Control* Find(int index) const = 0;
  // The form the array belongs to; nullptr once that form is destroyed.
  Form* form() const { return form_; }

 protected:
  friend class Form;
  Form* form_;
  std::string name_;
  bool single_;
};

// A control array of the page code: elements by index, one handler set for all.
// Declared as a member of its form; the form's Design() creates the elements.
template <class T>
class ControlArray : public ControlArrayBase {
 public:
  ControlArray(Form* form, std::string name) : ControlArrayBase(form, std::move(name), false) {}

  T& operator()(int index) const {
    auto it = items_.find(index);
    if (it == items_.end())
      throw std::out_of_range("control array element does not exist: " + name_ + "(" + std::to_string(index) + ")");
    return *it->second;
  }
  bool Exists(int index) const { return items_.count(index) != 0; }
  int Count() const { return static_cast<int>(items_.size()); }
  int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
  std::vector<int> Indexes() const {
    std::vector<int> out;
    for (const auto& kv : items_) out.push_back(kv.first);
    return out;
  }

  template <class... Args>
  T& Create(int index, Place place, double left, double top, double width, double height, Args&&... args);

  Control* Find(int index) const override {
    auto it = items_.find(index);
    return it == items_.end() ? nullptr : it->second;
  }
  void Forget() override { items_.clear(); }

 protected:
  ControlArray(Form* form, std::string name, bool single) : ControlArrayBase(form, std::move(name), single) {}
  std::map<int, T*> items_;
};

// A control that is not an array element.
template <class T>
class Single : public ControlArray<T> {
 public:
  Single(Form* form, std::string name) : ControlArray<T>(form, std::move(name), true) {}
  T& operator()() const { return ControlArray<T>::operator()(-1); }
  T* operator->() const { return &ControlArray<T>::operator()(-1); }
  bool Exists() const { return ControlArray<T>::Exists(-1); }
  template <class... Args>
  T& Create(Place place, double left, double top, double width, double height, Args&&... args) {
    return ControlArray<T>::Create(-1, place, left, top, width, height, std::forward<Args>(args)...);
  }
};

}  // namespace forms
