// Forms: one window of controls, loaded and unloaded, shown modal or modeless.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "forms/control.hpp"

namespace forms {

class Runtime;
class CommandButton;

class Form {
 public:
  Form(Runtime& runtime, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  Runtime& runtime() const { return runtime_; }

  // Loads the form when it is not loaded: Design() builds the controls, then Load runs.
  void Load();
  // Shows the form; vbModal blocks here until the form is hidden or unloaded.
  void Show(int mode = vbModeless, Form* owner = nullptr);
  void Hide();
  // Paints the shown form at once, though the program does not return to
  // the event loop yet (a splash during start-up).
  void Refresh();
  // QueryUnload and Unload may cancel; false when cancelled. The controls are destroyed.
  bool Unload(int unloadMode = vbFormCode);
  bool Loaded() const { return loaded_; }
  bool Visible() const { return visible_; }
  bool IsModal() const { return modal_; }
  Form* Owner() const { return owner_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void Move(double left, double top, double width, double height);
  // The window was moved by the user or the window manager: the model
  // follows without telling the view, which must not move it back.
  void TrackPosition(double left, double top) { left_ = left, top_ = top; }
  // Inner area below the menu bar, in twips.
  double ScaleWidth() const;
  double ScaleHeight() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool ControlBox() const { return controlBox_; }
  void SetControlBox(bool v);
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool v) { keyPreview_ = v; }
  // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog.
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int v);
  // Start position: 0 manual, 1 centre of owner, 2 centre of screen. Applied
  // whenever the form is shown, and kept inside the screen; a modal form
  // with a manual position opens centred on its owner all the same.
  int StartUpPosition() const { return startUp_; }
  void SetStartUpPosition(int v) { startUp_ = v; }
  // The command buttons that Enter and Esc press (nullptr when none).
  CommandButton* DefaultButton() const;
  CommandButton* CancelButton() const;

  // The control that holds this form's focus.
  Control* ActiveControl() const { return active_; }
  // Controls in creation order; the tab order is by TabIndex.
  const std::vector<Control*>& Controls() const { return order_; }
  std::vector<Control*> TabOrder() const;
  Control* Find(const std::string& name, int index = -1) const;
  bool HasMenu() const;
  // The focused control can no longer hold the focus (hidden, disabled): move it on.
  void RevalidateFocus();
  // The control a window (or the page `container`) gives the focus to when
  // it is shown: the first box a user types into (text box, editable grid,
  // drop-down combo) in reading order, the top line first and then from the
  // left; without one the first other input, then the first button.
  Control* FirstBox(const Control* container = nullptr) const;
  // Gives the focus to the first box inside `container` (a page shown
  // anew); false when it holds none that can take it.
  bool FocusFirstIn(const Control& container);

  // Window events (ordinary functions that other code may call too).
  virtual void Form_Load() {}
  virtual void Form_QueryUnload(int& cancel, int unloadMode) { (void)cancel, (void)unloadMode; }
  virtual void Form_Unload(int& cancel) { (void)cancel; }
  virtual void Form_Activate() {}
  virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }
  // F1 pressed in the window: it shows the help of what it holds. A window
  // without help of its own passes it to the window it belongs to.
  virtual void Form_Help();

 protected:
  // Builds the controls: called on every load, after the previous load's controls are gone.
  virtual void Design() {}

 private:
  friend class Control;
  friend class ControlArrayBase;
  friend class Runtime;
  template <class T>
  friend class ControlArray;
  void Adopt(std::unique_ptr<Control> c);
  void Register(ControlArrayBase* a) { arrays_.push_back(a); }
  void Unregister(ControlArrayBase* a);
  void DestroyControls();
  void FocusFirst();
  void PlaceOnShow(int startUp);

  Runtime& runtime_;
  std::string name_;
  bool loaded_ = false;
  bool visible_ = false;
  bool modal_ = false;
  bool enabled_ = true;
  bool controlBox_ = true;
  bool keyPreview_ = false;
  int borderStyle_ = 2;
  int startUp_ = 0;
  Form* owner_ = nullptr;
  std::string caption_;
  double left_ = 0, top_ = 0, width_ = 6000, height_ = 4500;
  std::vector<std::unique_ptr<Control>> owned_;
  std::vector<Control*> order_;
  std::vector<ControlArrayBase*> arrays_;
  Control* active_ = nullptr;
  int nextTabIndex_ = 0;
};

template <class T>
template <class... Args>
T& ControlArray<T>::Create(int index, Place place, double left, double top, double width, double height,
                           Args&&... args) {
  if (!form_) throw std::logic_error("control array of a destroyed form: " + name_);
  if (items_.count(index))
    throw std::logic_error("control array element exists already: " + name_ + "(" + std::to_string(index) + ")");
  auto owned = std::make_unique<T>(*form_, name_, single_ ? -1 : index, &handlers, place, std::forward<Args>(args)...);
  T* raw = owned.get();
  owned->Move(left, top, width, height);
  items_[index] = raw;
  form_->Adopt(std::move(owned));
  return *raw;
}

}  // namespace forms
