// Control base, forms and the runtime's event dispatch.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "forms/controls.hpp"
#include "forms/form.hpp"
#include "forms/picture.hpp"
#include "forms/runtime.hpp"

namespace forms {

// The switch has no default, so a compiler that warns about missing enumerators points here when a
// kind is added. A value outside the enumeration gives "?".
const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Label: return "Label";
    case Kind::Frame: return "Frame";
    case Kind::TextBox: return "TextBox";
    case Kind::CommandButton: return "CommandButton";
    case Kind::OptionButton: return "OptionButton";
    case Kind::CheckBox: return "CheckBox";
    case Kind::ComboBox: return "ComboBox";
    case Kind::HScrollBar: return "HScrollBar";
    case Kind::VScrollBar: return "VScrollBar";
    case Kind::PictureBox: return "PictureBox";
    case Kind::FlexGrid: return "FlexGrid";
    case Kind::ZebGrid: return "ZebGrid";
    case Kind::TabControl: return "TabControl";
    case Kind::Menu: return "Menu";
    case Kind::Toolbar: return "Toolbar";
    case Kind::StatusBar: return "StatusBar";
  }
  return "?";
}

// --- Control ----------------------------------------------------------------

Control::Control(Form& form, Kind kind, std::string name, int index, Handlers* handlers, Place place)
    : form_(form),
      kind_(kind),
      name_(std::move(name)),
      index_(index),
      handlers_(handlers),
      container_(place.container),
      page_(place.page) {
  // Checked before the runtime learns of the control. A constructor that throws is not followed by
  // the destructor, so a control registered earlier would stay in the runtime's list for good.
  if (container_ && &container_->form() != &form_) throw std::logic_error("container on another form: " + Label());
  form_.runtime().ControlBorn(this);
}

Control::~Control() { form_.runtime().ControlDied(this); }

Runtime& Control::runtime() const { return form_.runtime(); }

// An index below 0 marks a control outside an array and leaves the bare name; element 1 of Txt
// becomes "Txt(1)".
std::string Control::Label() const { return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")"; }

// Observers are called at once, inside the setter, in the order they were added. The revision goes
// up first, so they already read the new number.
void Control::Changed() {
  ++revision_;
  for (auto* o : runtime().Observers()) o->ControlChanged(*this);
}

void Control::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  Changed();
  // Disabling a container can take the focus from a control deep inside it, so the form checks its
  // active control and not just this one. The flag must be set by then, as the check reads it.
  form_.RevalidateFocus();
}

void Control::SetVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  Changed();
  form_.RevalidateFocus();
}

// A control is enabled only if its containers are, all the way up; its own flag is kept, so it
// comes back when the container does.
bool Control::EffectiveEnabled() const {
  if (!enabled_) return false;
  return container_ == nullptr || container_->EffectiveEnabled();
}

bool Control::EffectiveVisible() const {
  if (!visible_) return false;
  if (container_ == nullptr) return true;
  if (!container_->EffectiveVisible()) return false;
  // A page number counts only inside a tab control: a control on page 1 is hidden while page 0 is
  // in front, though no visible flag has changed.
  if (page_ >= 0 && container_->kind() == Kind::TabControl)
    return static_cast<const TabControl*>(container_)->Tab() == page_;
  return true;
}

void Control::Move(double left, double top, double width, double height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  bool resized = width != width_ || height != height_;
  left_ = left, top_ = top, width_ = width, height_ = height;
  // The control adapts to its new size before observers hear of it. A plain move leaves the size
  // alone and skips this step.
  if (resized) OnResized();
  Changed();
}

void Control::SetCaption(const std::string& v) {
  if (caption_ == v) return;
  caption_ = v;
  Changed();
}
void Control::SetBackColor(Color c) {
  if (backColor_ == c) return;
  backColor_ = c;
  Changed();
}
void Control::SetForeColor(Color c) {
  if (foreColor_ == c) return;
  foreColor_ = c;
  Changed();
}
void Control::SetFontName(const std::string& v) {
  if (fontName_ == v) return;
  fontName_ = v;
  Changed();
}
void Control::SetFontSize(double v) {
  // The request is replaced by the size the metrics grant, and the comparison uses that, so a
  // request granted as the current size is no change. The grant depends on the font name, so the
  // name should be set before the size.
  v = runtime().metrics().GrantedSize(fontName_, v);
  if (fontSize_ == v) return;
  fontSize_ = v;
  Changed();
}
void Control::SetFontBold(bool v) {
  if (fontBold_ == v) return;
  fontBold_ = v;
  Changed();
}
void Control::SetToolTipText(const std::string& v) {
  if (toolTip_ == v) return;
  toolTip_ = v;
  Changed();
}
void Control::SetBorderStyle(int v) {
  if (borderStyle_ == v) return;
  borderStyle_ = v;
  // A border takes room from the inside, so a new border style counts as a new size.
  OnResized();
  Changed();
}
// Observers aren't told; TabOrder reads the index afresh whenever it is asked.
void Control::SetTabIndex(int v) { tabIndex_ = v; }

bool Control::CanFocus() const { return Focusable() && form_.Loaded() && EffectiveEnabled() && EffectiveVisible(); }

// A request for a control that can't take the focus is ignored without an error, and the focus
// stays where it is.
void Control::SetFocus() {
  if (!CanFocus()) return;
  runtime().MoveFocus(form_, this);
}

bool Control::HasFocus() const { return form_.ActiveControl() == this; }

void Control::Raise(const char* event, const std::function<void(Handlers&)>& call, const std::string& detail) {
  // Copied first, so that the call doesn't reach back through the control to find its handlers.
  Handlers* h = handlers_;
  runtime().Raise(name_, index_, event, [&] { call(*h); }, detail);
}

ControlArrayBase::ControlArrayBase(Form* form, std::string name, bool single)
    : form_(form), name_(std::move(name)), single_(single) {
  // Array and form hold pointers to each other. Whichever dies first tells the other: the array by
  // Unregister, the form by setting form_ to null.
  form_->Register(this);
}

ControlArrayBase::~ControlArrayBase() {
  if (form_) form_->Unregister(this);
}

void Form::Unregister(ControlArrayBase* a) { arrays_.erase(std::remove(arrays_.begin(), arrays_.end(), a), arrays_.end()); }

// --- Form -------------------------------------------------------------------

Form::Form(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)), caption_(name_) {
  runtime_.AddForm(this);
}

// The controls go first, while observers and runtime can still be told of them, and the runtime
// forgets the form last. No Unload event is raised on this way out, and no handler can cancel it.
Form::~Form() {
  DestroyControls();
  for (auto* a : arrays_) a->form_ = nullptr;
  runtime_.RemoveForm(this);
}

void Form::Adopt(std::unique_ptr<Control> c) {
  Control* raw = c.get();
  // Tab order starts out as creation order. The form takes ownership and lists the control before
  // observers are called, so they can already find it.
  raw->tabIndex_ = nextTabIndex_++;
  owned_.push_back(std::move(c));
  order_.push_back(raw);
  for (auto* o : runtime_.Observers()) o->ControlCreated(*raw);
}

// Observers hear of the controls in reverse order of creation while all of them still exist. After
// that the arrays and the focus let go of their pointers, and only then are the controls deleted.
// They are popped one by one because clearing a vector promises no order. The focus ends without a
// LostFocus event.
void Form::DestroyControls() {
  if (owned_.empty()) return;
  for (auto it = order_.rbegin(); it != order_.rend(); ++it)
    for (auto* o : runtime_.Observers()) o->ControlDestroyed(**it);
  for (auto* a : arrays_) a->Forget();
  active_ = nullptr;
  // Children before their containers.
  while (!owned_.empty()) owned_.pop_back();
  order_.clear();
  nextTabIndex_ = 0;
}

void Form::Load() {
  if (loaded_) return;
  // Set before Design and the Load handler run, so that a Show or Load called from there returns
  // here instead of building the controls twice.
  loaded_ = true;
  Design();
  runtime_.Raise(name_, -1, "Load", [&] { Form_Load(); });
}

// A modal Show returns only after the host's loop for the form has ended; a modeless one returns
// at once. Both load the form first, then place it, activate it, announce it, choose a focus and
// raise Activate, in that order.
void Form::Show(int mode, Form* owner) {
  Load();
  if (!loaded_) return;  // unloaded by its own Load
  if (mode == vbModal) {
    if (visible_ && modal_) return;
    // The active form has to be read before this form is pushed or activated, otherwise the form
    // would find itself as its owner.
    owner_ = owner ? owner : runtime_.ActiveForm();
    if (owner_ == this) owner_ = nullptr;
    // Every modal form opens over its owner (or where its start position says).
    if (!visible_) PlaceOnShow(startUp_ == 2 ? 2 : 1);
    modal_ = true;
    visible_ = true;
    runtime_.PushModal(this);
    runtime_.Activate(*this);
    for (auto* o : runtime_.Observers()) o->FormShown(*this);
    // A focus chosen already, for example by the Load handler, is left as it is.
    if (!active_) FocusFirst();
    runtime_.Raise(name_, -1, "Activate", [&] { Form_Activate(); });
    // Leaves the modal state also when the loop throws; otherwise the form would stay on the modal
    // stack and AcceptsInput would refuse all others.
    struct PopGuard {
      Runtime& rt;
      Form* f;
      ~PopGuard() {
        rt.PopModal(f);
        f->modal_ = false;
      }
    } guard{runtime_, this};
    // The Activate handler may have hidden or unloaded the form already. Then there is nothing to
    // wait for and no host is needed.
    if (visible_) {
      if (!runtime_.host()) throw std::logic_error("modal form without a host: " + name_);
      // This Show was probably called from a handler. The scope makes events inside the loop count
      // as outermost ones, so their focus events don't wait for that handler to return.
      Runtime::LoopScope loop(runtime_);
      runtime_.host()->RunModal(*this);
    }
    if (owner_ && owner_->Visible()) runtime_.Activate(*owner_);
    return;
  }
  owner_ = owner;
  // Showing a visible form again only brings it to the front and sets its owner anew: it isn't
  // placed again and raises no second Activate.
  bool wasVisible = visible_;
  if (!wasVisible) PlaceOnShow(startUp_);
  visible_ = true;
  runtime_.Activate(*this);
  if (!wasVisible) {
    for (auto* o : runtime_.Observers()) o->FormShown(*this);
    if (!active_) FocusFirst();
    runtime_.Raise(name_, -1, "Activate", [&] { Form_Activate(); });
  }
}

void Form::Hide() {
  if (!visible_) return;
  // Controls and their values stay, and the form counts as loaded; a later Show brings it back
  // without Load.
  visible_ = false;
  for (auto* o : runtime_.Observers()) o->FormHidden(*this);
}

void Form::Refresh() {
  if (visible_ && runtime_.host()) runtime_.host()->Repaint(*this);
}

// Returns false if a handler refused. QueryUnload and Unload may each refuse, and both run while
// the controls still exist, so they can read values. The form object itself remains: a later Load
// runs Design again and builds new controls. A form that isn't loaded counts as unloaded and
// raises nothing.
bool Form::Unload(int unloadMode) {
  if (!loaded_) return true;
  int cancel = 0;
  runtime_.Raise(name_, -1, "QueryUnload", [&] { Form_QueryUnload(cancel, unloadMode); });
  if (cancel) return false;
  runtime_.Raise(name_, -1, "Unload", [&] { Form_Unload(cancel); });
  if (cancel) return false;
  Hide();
  DestroyControls();
  loaded_ = false;
  for (auto* o : runtime_.Observers()) o->FormUnloaded(*this);
  return true;
}

void Form::SetCaption(const std::string& v) {
  if (caption_ == v) return;
  caption_ = v;
  for (auto* o : runtime_.Observers()) o->FormChanged(*this);
}

void Form::Move(double left, double top, double width, double height) {
  left_ = left, top_ = top, width_ = width, height_ = height;
  for (auto* o : runtime_.Observers()) o->FormChanged(*this);
}

double Form::ScaleWidth() const {
  // A border takes 8 pixels off the width, 120 twips: a form 4800 wide has 4680 inside. A form
  // smaller than its border gives 0, not a negative width.
  double border = borderStyle_ == 0 ? 0 : 8 * kTwipsPerPixel;
  return std::max(0.0, width_ - border);
}

double Form::ScaleHeight() const {
  // Border and title bar take 31 pixels or 465 twips, a menu bar 20 pixels or 300. A form 3600
  // high with both has 2835 left.
  double frame = borderStyle_ == 0 ? 0 : (8 + 23) * kTwipsPerPixel;
  double menu = HasMenu() ? 20 * kTwipsPerPixel : 0;
  return std::max(0.0, height_ - frame - menu);
}

bool Form::HasMenu() const {
  return std::any_of(order_.begin(), order_.end(),
                     [](const Control* c) { return c->kind() == Kind::Menu && c->Container() == nullptr; });
}

void Form::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  for (auto* o : runtime_.Observers()) o->FormChanged(*this);
}

void Form::SetControlBox(bool v) {
  controlBox_ = v;
  for (auto* o : runtime_.Observers()) o->FormChanged(*this);
}

void Form::SetBorderStyle(int v) {
  borderStyle_ = v;
  for (auto* o : runtime_.Observers()) o->FormChanged(*this);
}

std::vector<Control*> Form::TabOrder() const {
  std::vector<Control*> out = order_;
  // Setting one tab index doesn't renumber the others, so equal ones can occur. The stable sort
  // then keeps them in creation order.
  std::stable_sort(out.begin(), out.end(), [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
  return out;
}

Control* Form::Find(const std::string& name, int index) const {
  // Name and index must both match; a control outside an array is found with its negative index.
  for (auto* c : order_)
    if (c->Name() == name && c->Index() == index) return c;
  return nullptr;
}

CommandButton* Form::DefaultButton() const {
  for (auto* c : order_)
    if (c->kind() == Kind::CommandButton && static_cast<CommandButton*>(c)->Default())
      return static_cast<CommandButton*>(c);
  return nullptr;
}

CommandButton* Form::CancelButton() const {
  for (auto* c : order_)
    if (c->kind() == Kind::CommandButton && static_cast<CommandButton*>(c)->Cancel())
      return static_cast<CommandButton*>(c);
  return nullptr;
}

void Form::Form_Help() {
  // The request climbs from owner to owner until a form overrides this method, and ends quietly at
  // a form without an owner.
  if (owner_ && owner_ != this) owner_->Form_Help();
}

// 2 centres the form on the screen, 1 on its visible owner or else on the screen, and other values
// leave the position alone. Over an owner at 3000 that is 6000 wide, a form 2000 wide starts at
// 3000 + (6000 - 2000) / 2 = 5000.
void Form::PlaceOnShow(int startUp) {
  if (startUp != 1 && startUp != 2) return;
  const ScreenArea screen = runtime_.Screen();
  const Form* around = startUp == 1 && owner_ && owner_->Visible() ? owner_ : nullptr;
  double left = around ? around->left_ + (around->width_ - width_) / 2 : screen.left + (screen.width - width_) / 2;
  double top = around ? around->top_ + (around->height_ - height_) / 2 : screen.top + (screen.height - height_) / 2;
  // Inside the screen; a window larger than the screen keeps its title bar
  // and left edge on it.
  left = std::max(screen.left, std::min(left, screen.left + screen.width - width_));
  // The outer max decides when the form doesn't fit. For 12000 on a screen 9000 high starting at
  // 0, the min gives -3000 and the max brings it back to 0.
  top = std::max(screen.top, std::min(top, screen.top + screen.height - height_));
  // Whole pixels, so that the view places the window where the model says.
  left = std::round(left / kTwipsPerPixel) * kTwipsPerPixel;
  // 1007 twips are 67.13 pixels and become 67 * 15 = 1005.
  top = std::round(top / kTwipsPerPixel) * kTwipsPerPixel;
  Move(left, top, width_, height_);
}

namespace {
// Where a control stands on its form, in twips from the form's inner corner.
std::pair<double, double> FormPlace(const Control& c) {
  double left = 0, top = 0;
  // A control's position is relative to its container, so the offsets of all containers are added
  // up, starting with the control's own.
  for (const Control* up = &c; up; up = up->Container()) left += up->Left(), top += up->Top();
  return {left, top};
}

bool Inside(const Control& c, const Control& container) {
  // The search starts at the parent, so a container doesn't count as inside itself.
  for (const Control* up = c.Container(); up; up = up->Container())
    if (up == &container) return true;
  return false;
}

// How soon a control takes the focus when its window, page or sub-tab is
// shown (lower first): a box the user types into, then another input, then
// a button, a picture or scroll bar last; -1 never (an option that is not
// its group's stop).
int FocusRank(const Control& c) {
  switch (c.kind()) {
    case Kind::TextBox: return static_cast<const TextBox&>(c).Locked() ? 1 : 0;
    case Kind::ZebGrid: return 0;
    // A flex grid that takes keys opens its cell editor on typing.
    case Kind::FlexGrid: return c.handlers().KeyPress ? 0 : 1;
    case Kind::ComboBox: return static_cast<const ComboBox&>(c).Style() == 0 ? 0 : 1;
    // Leaves one candidate per group, so that opening a window can't land on an option that isn't
    // the chosen one.
    case Kind::OptionButton: return static_cast<const OptionButton&>(c).GroupTabStop() ? 1 : -1;
    case Kind::CheckBox: return 1;
    case Kind::CommandButton: return 2;
    default: return 3;
  }
}

// The first control in the order a user reads the window: the top line,
// then from the left. Controls whose tops lie less than half a row apart
// stand on one line.
Control* FirstToRead(const std::vector<Control*>& controls) {
  // 150 twips are 10 pixels. With one control at top 600, left 2000 and another at top 700, left
  // 100, the second is read first, although it stands slightly lower.
  constexpr double kLine = 150;
  Control* first = nullptr;
  double firstLeft = 0, firstTop = 0;
  for (Control* c : controls) {
    auto [left, top] = FormPlace(*c);
    const bool sameLine = first && std::abs(top - firstTop) < kLine;
    if (!first || (sameLine ? left < firstLeft : top < firstTop)) first = c, firstLeft = left, firstTop = top;
  }
  return first;
}
}  // namespace

// Rank decides before position: a text box at the bottom wins over a button at the top. Null
// container means the whole form, and the result is null if nothing can take the focus. Controls
// at the same place keep their tab order, as FirstToRead replaces its choice only for a strictly
// better one.
Control* Form::FirstBox(const Control* container) const {
  std::vector<Control*> best;
  int bestRank = 0;
  for (auto* c : TabOrder()) {
    if (!c->TabStop() || !c->CanFocus() || (container && !Inside(*c, *container))) continue;
    const int rank = FocusRank(*c);
    if (rank < 0 || (!best.empty() && rank > bestRank)) continue;
    // A better rank makes the candidates collected so far worthless, so the list starts again.
    if (best.empty() || rank < bestRank) best.clear(), bestRank = rank;
    best.push_back(c);
  }
  return FirstToRead(best);
}

void Form::FocusFirst() {
  // A form of buttons only (a message, a progress) gives the focus to its
  // default button, so that Enter and Space answer it at once.
  if (CommandButton* d = DefaultButton(); d && d->CanFocus()) {
    // A picture doesn't count as input here, so a message with an icon still focuses its button.
    bool input = std::any_of(order_.begin(), order_.end(), [](const Control* c) {
      return c->kind() != Kind::CommandButton && c->kind() != Kind::PictureBox && c->TabStop() && c->CanFocus();
    });
    if (!input) {
      runtime_.MoveFocus(*this, d);
      return;
    }
  }
  if (Control* c = FirstBox()) runtime_.MoveFocus(*this, c);
}

// Returns false, with the focus unmoved, when the container holds nothing to focus. True also
// covers the case where the right control already has it.
bool Form::FocusFirstIn(const Control& container) {
  Control* c = FirstBox(&container);
  if (!c) return false;
  if (c != active_) runtime_.MoveFocus(*this, c);
  return true;
}

// Moves the focus on when its control has been hidden or disabled. The search goes round the tab
// order from the next control: with five controls and the focus at 3, it tries 4, 0, 1, 2 and last
// 3 itself, which is refused. If none will do, the form is left without a focus.
void Form::RevalidateFocus() {
  if (!active_ || active_->CanFocus()) return;
  auto order = TabOrder();
  auto it = std::find(order.begin(), order.end(), active_);
  std::size_t start = it == order.end() ? 0 : static_cast<std::size_t>(it - order.begin());
  Control* next = nullptr;
  for (std::size_t k = 1; k <= order.size(); ++k) {
    Control* c = order[(start + k) % order.size()];
    if (c != active_ && c->TabStop() && c->CanFocus()) {
      next = c;
      break;
    }
  }
  runtime_.MoveFocus(*this, next);
}

// --- Runtime ----------------------------------------------------------------

Runtime::Runtime() : metrics_(std::make_unique<TextMetrics>()) {}
Runtime::~Runtime() = default;

// Runs a handler one level deeper. The log entry is written before the call, so events raised
// inside the handler follow it with a higher depth.
void Runtime::Raise(const std::string& name, int index, const char* event, const std::function<void()>& call,
                    const std::string& detail) {
  ++depth_;
  if (logging) log_.push_back({name, index, event, depth_, detail});
  struct Guard {
    Runtime& rt;
    ~Guard() {
      --rt.depth_;
      // Focus events held back during handlers are delivered when the outermost one returns. While
      // an exception is passing no further handlers are run; the queue is kept for a later flush.
      if (rt.depth_ == 0 && !rt.flushing_ && !rt.pending_.empty() && std::uncaught_exceptions() == 0)
        rt.FlushFocusEvents();
    }
  } guard{*this};
  call();
}

std::string Runtime::FormatEventLog() const {
  std::ostringstream out;
  for (const auto& e : log_) {
    // Two spaces for each level below the first, so depth 3 is indented by four.
    out << std::string(static_cast<std::size_t>(2 * (e.depth - 1)), ' ') << e.control;
    if (e.index >= 0) out << "(" << e.index << ")";
    out << "." << e.event;
    if (!e.detail.empty()) out << " " << e.detail;
    out << "\n";
  }
  return out.str();
}

// The active control changes at once, but its events may come later. A Click handler that calls
// SetFocus sees the new ActiveControl immediately, while LostFocus and GotFocus follow after it
// has returned. Outside handlers they are delivered before this method ends.
void Runtime::MoveFocus(Form& form, Control* to) {
  Control* old = form.active_;
  if (old == to) return;
  form.active_ = to;
  for (auto* o : observers_) o->FocusChanged(form, to);
  if (old) pending_.push_back({old, false});
  if (to) pending_.push_back({to, true});
  if (depth_ == 0) FlushFocusEvents();
}

void Runtime::FlushFocusEvents() {
  if (flushing_) return;
  // A handler run from this loop ends in Raise's guard, which would start a second flush; the flag
  // prevents that. Moves made by the handlers join the end of the queue and are handled by the
  // same loop. The reset also works when a handler throws.
  flushing_ = true;
  struct Reset {
    bool& f;
    ~Reset() { f = false; }
  } reset{flushing_};
  while (!pending_.empty()) {
    // Copied and taken off the queue before its handler runs, because the handler may add entries
    // or delete controls and so alter the queue.
    PendingFocus p = pending_.front();
    pending_.pop_front();
    if (!IsAlive(p.control)) continue;
    Control* c = p.control;
    // A drop mark cancels one LostFocus and is used up by it; GotFocus events leave it in place.
    if (!p.got && dropped_.erase(c)) continue;
    if (p.got)
      c->Raise("GotFocus", [c](Handlers& h) {
        if (h.GotFocus) h.GotFocus(c->Index());
      });
    else
      c->Raise("LostFocus", [c](Handlers& h) {
        if (h.LostFocus) h.LostFocus(c->Index());
      });
  }
}

void Runtime::DropLostFocus(const Control& c) {
  // Marked only while the control has the focus. Otherwise no LostFocus would be due, and the mark
  // would swallow a later one.
  if (c.HasFocus()) dropped_.insert(&c);
}

// The topmost modal form comes first, then the activated form if visible, then the visible form
// created last. With none visible the result is the form last activated, which is hidden, or null.
Form* Runtime::ActiveForm() const {
  if (!modal_.empty()) return modal_.back();
  if (active_ && active_->Visible()) return active_;
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
    if ((*it)->Visible()) return *it;
  return active_;
}

void Runtime::Activate(Form& form) { active_ = &form; }

Form* Runtime::FindForm(const std::string& name) const {
  for (auto* f : forms_)
    if (f->Name() == name) return f;
  return nullptr;
}

bool Runtime::AcceptsInput(const Form& form) const {
  if (!form.Loaded() || !form.Enabled()) return false;
  // While modal forms are open only the topmost takes input, not even the one beneath it.
  return modal_.empty() || modal_.back() == &form;
}

void Runtime::DoEvents() {
  LoopScope loop(*this);
  if (host_) host_->ProcessEvents();
}

// Makes a nested event loop behave like the outermost level. The focus events held back by the
// handler that is still running are delivered now, since it won't return until the loop ends. The
// old depth and flag come back with the destructor.
Runtime::LoopScope::LoopScope(Runtime& rt) : rt_(rt), depth_(rt.depth_), flushing_(rt.flushing_) {
  rt_.depth_ = 0;
  rt_.flushing_ = false;
  rt_.FlushFocusEvents();
}

Runtime::LoopScope::~LoopScope() {
  rt_.depth_ = depth_;
  rt_.flushing_ = flushing_;
}

void Runtime::AddObserver(ViewObserver* o) { observers_.push_back(o); }
void Runtime::RemoveObserver(ViewObserver* o) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

int Runtime::MsgBox(const std::string& text, int style, const std::string& title) {
  if (!services.messageBox) throw std::logic_error("no message box service");
  MessageBoxRequest request{text, style, title.empty() ? appTitle : title};
  // Logged one level below the current handler, before the box opens, so what happens while it is
  // open comes after it in the log.
  if (logging) log_.push_back({"MsgBox", -1, "Show", depth_ + 1, text});
  return services.messageBox->Show(request);
}

void Runtime::SetMetrics(std::unique_ptr<TextMetrics> m) {
  // Null is ignored, so there are metrics at all times, from the default ones made in the
  // constructor onwards.
  if (m) metrics_ = std::move(m);
}

void Runtime::AddForm(Form* f) { forms_.push_back(f); }

void Runtime::RemoveForm(Form* f) {
  // Observers are told while the form is still listed. After that it leaves the list, the modal
  // stack and the active pointer, so none of them keeps a dead form.
  for (auto* o : observers_) o->FormDestroyed(*f);
  forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
  modal_.erase(std::remove(modal_.begin(), modal_.end(), f), modal_.end());
  if (active_ == f) active_ = nullptr;
}

void Runtime::PopModal(Form* f) {
  // Searched for, not just popped, because a form below the top may end first, and one already
  // removed is no error.
  auto it = std::find(modal_.begin(), modal_.end(), f);
  if (it != modal_.end()) modal_.erase(it);
}

// Removes the address from all three lists. A control created later may get the same address and
// would otherwise inherit a waiting focus event or a drop mark.
void Runtime::ControlDied(Control* c) {
  alive_.erase(c);
  dropped_.erase(c);
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [c](const PendingFocus& p) { return p.control == c; }),
                 pending_.end());
}

}  // namespace forms
