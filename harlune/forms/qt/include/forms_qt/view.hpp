// The Qt 6 Widgets view of the forms model: one widget per control at its twip
// geometry, kept in step with the model without raising model events; user input
// goes to the model through forms::UserInput.
#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "forms/forms.hpp"

class QWidget;
class QKeyEvent;
class QEventLoop;

namespace forms_qt {

class FormWindow;

// "ＭＳ ゴシック" and its relatives map to the IPA fonts.
QString MapFontFamily(const std::string& name);
// Pixel size of a point size at 96 dpi.
int PixelSizeOf(double points);
// A form colour as Qt's.
QColor ToQt(forms::Color c);

// Pixels between a grid cell's edge and its text, each side. Qt's item view
// keeps three, which cuts a "No" or a "0.0000000" in a column the design
// sized for the grid's own margin of one pixel and the grid line.
inline constexpr int kCellTextMargin = 1;

// Draws display-list operations onto an image (the persistent picture).
void RenderOps(QImage& image, const std::vector<forms::DrawOp>& ops, std::size_t from);

class View : public QObject, public forms::ViewObserver, public forms::Host {

 public:
  explicit View(forms::Runtime& rt);
  ~View() override;

  forms::UserInput& input() { return input_; }
  forms::Runtime& runtime() { return rt_; }

  // Applies every pending model change to the widgets.
  void Flush();
  QWidget* WindowOf(const forms::Form& form);
  QWidget* WidgetOf(const forms::Control& control) const;
  // The picture's persistent image.
  QImage ImageOf(const forms::PictureBox& picture);

  // Host.
  void RunModal(forms::Form& form) override;
  void ProcessEvents() override;
  forms::ScreenArea Screen() const override;
  void Repaint(forms::Form& form) override;

  // Observer.
  void FormShown(forms::Form&) override;
  void FormHidden(forms::Form&) override;
  void FormChanged(forms::Form&) override;
  void FormUnloaded(forms::Form&) override;
  void FormDestroyed(forms::Form&) override;
  void ControlCreated(forms::Control&) override;
  void ControlDestroyed(forms::Control&) override;
  void ControlChanged(forms::Control&) override;
  void FocusChanged(forms::Form&, forms::Control*) override;

  // Called by the widgets' input handlers (after the model has handled the input).
  void AfterInput();
  bool syncing() const { return syncing_ > 0; }
  forms::Control* ControlOf(QWidget* w) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry;
  void Schedule();
  FormWindow* Window(forms::Form& form);
  QWidget* Create(forms::Control& c);
  void Sync(forms::Control& c);
  void SyncToolbar(forms::Control& c, QWidget* w);
  void SyncForm(forms::Form& f);
  static Qt::WindowFlags FlagsOf(const forms::Form& f);
  void SyncFocus(forms::Form& f);
  static bool IsContainer(const forms::Control& c);
  static std::tuple<bool, bool, int> StateOf(const forms::Control& c);
  void RebuildMenus(forms::Form& f);
  void Connect(forms::Control& c, QWidget* w);
  bool KeyToModel(forms::Control& c, QKeyEvent* e);
  // Rings the control whose widget (or a part of it) holds the focus.
  void RingFocus(QWidget* now);

  forms::Runtime& rt_;
  forms::UserInput input_;
  std::map<const forms::Form*, FormWindow*> windows_;
  std::map<const forms::Control*, QWidget*> widgets_;
  std::map<QWidget*, forms::Control*> controls_;
  // The open lists of drop-down lists, by the list they belong to.
  std::map<QObject*, forms::Control*> comboPopups_;
  std::set<const forms::Form*> dirtyForms_;
  std::set<const forms::Form*> dirtyMenus_;
  std::set<forms::Control*> dirtyControls_;
  std::set<const forms::Form*> focusForms_;
  std::map<const forms::Control*, std::tuple<bool, bool, int>> containerState_;
  std::map<const forms::Form*, QEventLoop*> loops_;
  bool scheduled_ = false;
  int syncing_ = 0;
  QPointer<QWidget> ring_;
};

// The file dialog's filters of a "description|patterns|..." filter text.
QStringList NameFiltersOf(const std::string& filter);

// Message boxes and file dialogs as Qt dialogs.
class QtMessageBoxes : public forms::MessageBoxService {
 public:
  int Show(const forms::MessageBoxRequest& request) override;
};

class QtFileDialogs : public forms::FileDialogService {
 public:
  forms::FileDialogResult Show(const forms::FileDialogRequest& request) override;
};

}  // namespace forms_qt
