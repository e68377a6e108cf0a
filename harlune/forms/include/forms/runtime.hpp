// The runtime: raises events (logged, nested), delivers focus events after the
// handler that moved the focus has returned, keeps the forms and the services.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "forms/control.hpp"
#include "forms/services.hpp"

namespace forms {

class Form;
class TextMetrics;

struct EventRecord {
  std::string control;  // control or form name
  int index = -1;
  std::string event;
  int depth = 0;  // 1 for an event raised by the user, 2 for one raised inside its handler, ...
  std::string detail;
};

// The screen's work area in twips: where windows may be placed.
struct ScreenArea {
  double left = 0, top = 0;
  double width = 1024.0 * kTwipsPerPixel, height = 768.0 * kTwipsPerPixel;
};

// What the runtime needs of the window system (headless or the Qt view).
class Host {
 public:
  virtual ~Host() = default;
  virtual ScreenArea Screen() const { return {}; }
  // Blocks until the form is no longer visible.
  virtual void RunModal(Form& form) = 0;
  // Lets pending window events run.
  virtual void ProcessEvents() {}
  // Paints a shown form now, before the program goes on.
  virtual void Repaint(Form&) {}
};

// Told about every change so that a view can follow the model.
class ViewObserver {
 public:
  virtual ~ViewObserver() = default;
  virtual void FormShown(Form&) {}
  virtual void FormHidden(Form&) {}
  virtual void FormChanged(Form&) {}
  virtual void FormUnloaded(Form&) {}
  virtual void FormDestroyed(Form&) {}
  virtual void ControlCreated(Control&) {}
  virtual void ControlDestroyed(Control&) {}
  virtual void ControlChanged(Control&) {}
  virtual void FocusChanged(Form&, Control*) {}
};

struct Services {
  MessageBoxService* messageBox = nullptr;
  FileDialogService* fileDialog = nullptr;
  SettingsStore* settings = nullptr;
  ProcessService* processes = nullptr;
  DesktopService* desktop = nullptr;
  HelpService* help = nullptr;
};

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Raises one event: logged with its nesting depth; pending focus events are
  // delivered when the outermost event has returned.
  void Raise(const std::string& name, int index, const char* event, const std::function<void()>& call,
             const std::string& detail = {});
  int Depth() const { return depth_; }
  const std::vector<EventRecord>& EventLog() const { return log_; }
  void ClearEventLog() { log_.clear(); }
  // One line per event: "  Name(i).Event" indented by depth.
  std::string FormatEventLog() const;
  bool logging = true;

  // Focus. Per form; events go through the queue.
  void MoveFocus(Form& form, Control* to);
  void FlushFocusEvents();
  // The LostFocus that ends the focus the control has now is not raised
  // (nothing when it has none): a file command drops the entry being typed,
  // whose leave handling must not run on the project read since.
  void DropLostFocus(const Control& c);
  Form* ActiveForm() const;
  void Activate(Form& form);

  // Forms and modality.
  const std::vector<Form*>& Forms() const { return forms_; }
  Form* FindForm(const std::string& name) const;
  // False while a modal form above this one is shown, or the form is disabled.
  bool AcceptsInput(const Form& form) const;
  Form* TopModal() const { return modal_.empty() ? nullptr : modal_.back(); }

  // A nested message loop (a modal form, DoEvents): events raised inside it start
  // again at depth 1, and focus events pending from the handlers around it are delivered.
  class LoopScope {
   public:
    explicit LoopScope(Runtime& rt);
    ~LoopScope();
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;

   private:
    Runtime& rt_;
    int depth_;
    bool flushing_;
  };

  void SetHost(Host* host) { host_ = host; }
  Host* host() const { return host_; }
  ScreenArea Screen() const { return host_ ? host_->Screen() : ScreenArea{}; }
  void DoEvents();

  void AddObserver(ViewObserver* o);
  void RemoveObserver(ViewObserver* o);
  const std::vector<ViewObserver*>& Observers() const { return observers_; }

  Services services;
  // Title of message boxes that name none.
  std::string appTitle = "Harlune";
  // Message box of the page code: text with CR line breaks, style, title.
  int MsgBox(const std::string& text, int style = vbOKOnly, const std::string& title = {});

  const TextMetrics& metrics() const { return *metrics_; }
  void SetMetrics(std::unique_ptr<TextMetrics> m);

  bool IsAlive(const Control* c) const { return alive_.count(c) != 0; }

 private:
  friend class Form;
  friend class Control;
  void AddForm(Form* f);
  void RemoveForm(Form* f);
  void PushModal(Form* f) { modal_.push_back(f); }
  void PopModal(Form* f);
  void ControlBorn(Control* c) { alive_.insert(c); }
  void ControlDied(Control* c);

  struct PendingFocus {
    Control* control;
    bool got;
  };
  int depth_ = 0;
  bool flushing_ = false;
  std::vector<EventRecord> log_;
  std::deque<PendingFocus> pending_;
  std::vector<Form*> forms_;
  std::vector<Form*> modal_;
  Form* active_ = nullptr;
  Host* host_ = nullptr;
  std::vector<ViewObserver*> observers_;
  std::set<const Control*> alive_;
  std::set<const Control*> dropped_;
  std::unique_ptr<TextMetrics> metrics_;
};

}  // namespace forms
