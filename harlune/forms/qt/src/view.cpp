/*
 * Shows a forms model in Qt widgets and carries the user's input back to it. Notices from the
 * runtime mark forms, controls, menus or focus as dirty, and a flush, queued or called right after
 * input, copies the model's state onto the widgets. Widget signals and filtered events go the
 * other way, through the input object. While a flush runs, the syncing counter keeps signals from
 * changed widgets from coming back as input. Widgets hold raw pointers to model objects, so they
 * must be told to forget them, and queued work asks IsAlive first.
 */
#include "forms_qt/view.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <optional>

#include "qtcommon/file_dialog.hpp"

namespace forms_qt {

using namespace forms;

namespace {

// Positions and sizes are rounded one by one to the nearest pixel, halves away from zero.
int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

Qt::Alignment TextAlign(int a) {
  switch (a) {
    case kAlignRight: return Qt::AlignRight | Qt::AlignVCenter;
    case kAlignCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// Flex-grid alignment codes: 0-2 left, 3-5 centre, 6-8 right, 9 general.
Qt::Alignment GridAlign(int code, const std::string& text) {
  // Code 9 looks at the content: numeric text goes right and other text left, so one column can
  // hold both.
  if (code == 9) return (IsNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  Qt::Alignment h = code <= 2 ? Qt::AlignLeft : code <= 5 ? Qt::AlignHCenter : Qt::AlignRight;
  return h | Qt::AlignVCenter;
}

void ApplyFont(QWidget* w, const Control& c) {
  QFont f(MapFontFamily(c.FontName()));
  f.setPixelSize(PixelSizeOf(c.FontSize()));
  f.setBold(c.FontBold());
  // A sync runs after each input, and setting a font makes the widget lay itself out again, so an
  // equal font is left alone.
  if (w->font() != f) w->setFont(f);
}

}  // namespace

// --- widgets ------------------------------------------------------------------

class FormWindow : public QWidget {
 public:
  // The window starts without a visible menu bar; RebuildMenus shows it once the form has a
  // visible top menu. SyncForm fixes the size of the client area, and the layout makes the window
  // follow.
  FormWindow(View& view, Form& form) : view_(view), form_(&form) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window is exactly the menu bar and the client area.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    menu = new QMenuBar(this);
    menu->hide();
    layout->addWidget(menu);
    client = new QWidget(this);
    client->setAutoFillBackground(true);
    // The forms' own face colour, which their labels and pictures take too.
    QPalette face = client->palette();
    face.setColor(QPalette::Window, ToQt(kButtonFace));
    // Disabled captions stay readable on it.
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      face.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    client->setPalette(face);
    layout->addWidget(client);
  }
  Form* form() const { return form_; }
  // Called before the form goes. The window can outlive it until the event loop deletes it, and
  // with a null form its close and move handlers do nothing towards the model.
  void Forget() { form_ = nullptr; }
  QMenuBar* menu;
  QWidget* client;
  // What the view last gave the window system, so that a sync changes only
  // what the model changed: re-applying flags hides and re-maps a window,
  // and re-applying a position moves a window the user has moved.
  std::optional<Qt::WindowFlags> appliedFlags;
  std::optional<QPoint> appliedPos;

 protected:
  // Qt itself closes nothing here. The request goes to the model, and the window disappears when
  // the model reports the form hidden, unloaded or destroyed.
  void closeEvent(QCloseEvent* e) override {
    e->ignore();  // the model decides: QueryUnload may cancel
    if (form_) {
      view_.input().Close(*form_);
      view_.AfterInput();
    }
  }
  // Moves made while a flush runs are the model's own and are not reported back. Moves of a window
  // not yet visible are skipped as well.
  void moveEvent(QMoveEvent* e) override {
    QWidget::moveEvent(e);
    // Moved by the user or the window manager: the model follows.
    if (!form_ || !isVisible() || view_.syncing()) return;
    const QPoint at = pos();  // the frame's corner, as the model counts
    // Noted before the model hears of the move, so the next SyncForm finds the model's place equal
    // to the applied one and does not pull the window back.
    appliedPos = at;
    form_->TrackPosition(at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel);
  }

 private:
  View& view_;
  Form* form_;
};

class PictureWidget : public QFrame {
 public:
  // Mouse tracking makes moves arrive with no button held too; those reach the model with button
  // code 0.
  PictureWidget(View& view, PictureBox& pic, QWidget* parent) : QFrame(parent), view_(view), pic_(&pic) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
  }
  void Forget() { pic_ = nullptr; }
  // Brings the image up to date by painting just the operations added since last time. With 40
  // painted and 45 in the list, RenderOps starts at index 40.
  void SyncImage() {
    if (!pic_) return;
    // At least one pixel each way, since a QImage with an empty size is null and cannot be painted
    // on.
    QSize size(std::max(1, pic_->InnerPixelWidth()), std::max(1, pic_->InnerPixelHeight()));
    const auto& ops = pic_->DisplayList();
    // What is already painted counts only for the same size, generation and back colour, and while
    // the list has not become shorter than the count. Otherwise the image starts again from a
    // plain background and the whole list is replayed.
    if (image_.size() != size || generation_ != pic_->Generation() || back_ != pic_->BackColor() ||
        painted_ > ops.size()) {
      image_ = QImage(size, QImage::Format_RGB32);
      image_.fill(ToQt(pic_->BackColor()));
      generation_ = pic_->Generation();
      back_ = pic_->BackColor();
      painted_ = 0;
    }
    if (painted_ < ops.size()) {
      RenderOps(image_, ops, painted_);
      painted_ = ops.size();
    }
    update();
  }
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    QPainter p(this);
    // The frame takes the outer pixels, so the image begins at the corner of the contents; Mouse
    // subtracts the same corner.
    p.drawImage(contentsRect().topLeft(), image_);
  }
  void mousePressEvent(QMouseEvent* e) override { Mouse(e, 0); }
  void mouseMoveEvent(QMouseEvent* e) override { Mouse(e, 1); }
  void mouseReleaseEvent(QMouseEvent* e) override { Mouse(e, 2); }
  // Qt delivers the second press of a double click here instead of to mousePressEvent, so the
  // model gets a SecondClick for it and no MouseDown. The release that follows still goes through
  // Mouse.
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (!pic_ || e->button() != Qt::LeftButton) return;
    view_.input().SecondClick(*pic_);
    view_.AfterInput();
  }

 private:
  // The codes are bits and add up. A press or release passes the one button that changed, a move
  // passes the set being held.
  static int ButtonCode(Qt::MouseButtons b) {
    int code = 0;
    if (b & Qt::LeftButton) code |= vbLeftButton;
    if (b & Qt::RightButton) code |= vbRightButton;
    if (b & Qt::MiddleButton) code |= vbMiddleButton;
    return code;
  }
  // Press, move and release share one path: `what` is 0, 1 or 2 in that order. After the model has
  // had the event, AfterInput shows what its handlers changed.
  void Mouse(QMouseEvent* e, int what) {
    if (!pic_) return;
    int shift = (e->modifiers() & Qt::ShiftModifier ? vbShiftMask : 0) |
                (e->modifiers() & Qt::ControlModifier ? vbCtrlMask : 0) |
                (e->modifiers() & Qt::AltModifier ? vbAltMask : 0);
    // Measured from the inside of the frame, so that (0,0) is the first pixel of the image.
    QPointF pos = e->position() - contentsRect().topLeft();
    // A handler may destroy the picture, and Forget then clears pic_. The reference keeps the
    // address, which IsAlive can still be asked about.
    PictureBox& pic = *pic_;
    if (what == 0)
      view_.input().MouseDown(pic, ButtonCode(e->button()), shift, pos.x(), pos.y());
    else if (what == 1)
      view_.input().MouseMove(pic, ButtonCode(e->buttons()), shift, pos.x(), pos.y());
    else {
      view_.input().MouseUp(pic, ButtonCode(e->button()), shift, pos.x(), pos.y());
      // A click needs the left button released inside the widget, after MouseUp, and a picture
      // that MouseUp's handler has not destroyed.
      if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && view_.runtime().IsAlive(&pic))
        view_.input().Click(pic);
    }
    view_.AfterInput();
  }
  View& view_;
  PictureBox* pic_;
  QImage image_;
  // These four fields say what image_ shows: the generation, the background and how many
  // operations of the list it contains. They must change together with the image.
  std::uint64_t generation_ = 0;
  Color back_ = 0;
  std::size_t painted_ = 0;
};

class TabWidget : public QWidget {
 public:
  // The bar covers the top of the widget, and the controls on the tab pages are children of the
  // widget itself, placed by their own geometry.
  explicit TabWidget(QWidget* parent) : QWidget(parent) {
    bar = new QTabBar(this);
    bar->setDrawBase(true);
    bar->setExpanding(false);
    setAutoFillBackground(true);
  }
  QTabBar* bar;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    // The outline of the page area starts on the bar's last pixel row, so bar and page share one
    // edge.
    p.drawRect(rect().adjusted(0, bar->height() - 1, -1, -1));
  }
};

class GridTable : public QTableWidget {
 public:
  explicit GridTable(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Rows and columns as high and wide as the design sizes them: the
    // headers' own minimum (the style's font plus margins) would draw 16 px
    // rows taller and push the last rows behind a scroll bar.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  }
  // A key never moves the cursor to a cell whose text begins with it: the
  // next key would land in a cell the user did not choose.
  void keyboardSearch(const QString&) override {}
  // Ends an edit that the model has already finished. RevertModelCache closes the editor without a
  // commit, so the typed text is not sent a second time.
  void CloseOpenEditor() {
    if (state() == QAbstractItemView::EditingState) {
      if (QWidget* ed = indexWidget(currentIndex()))
        closeEditor(ed, QAbstractItemDelegate::RevertModelCache);
      else
        setCurrentIndex(currentIndex());
    }
  }
  // Set by the delegate when it creates an editor and cleared when the edit ends. SyncZebGrid
  // compares it with the model to notice an editor that has outlived its edit.
  QWidget* openEditor = nullptr;
};

// A cell's text within kCellTextMargin of its edges, whole or cut at the
// edge, never shortened to "…".
class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Draws in two passes: the style paints the cell with its text emptied, which gives background
  // and selection, then the text goes on top with this class's own margin and wrapping.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget* w = opt.widget;
    QStyle* style = w ? w->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
    p->save();
    // Wrapped or long text may be larger than the cell; the clip keeps it out of the neighbours,
    // and the save and restore around it keep it out of later cells' painting.
    p->setClipRect(opt.rect);
    p->setFont(opt.font);
    const auto group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    p->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    p->drawText(opt.rect.adjusted(kCellTextMargin, 0, -kCellTextMargin, 0),
                static_cast<int>(opt.displayAlignment) | Qt::TextWordWrap, text);
    p->restore();
  }
};

// Edits of the maker's grid go through the model: begin, text, commit.
class ZebDelegate : public CellDelegate {
 public:
  ZebDelegate(View& view, ZebGrid& grid, GridTable* table)
      : CellDelegate(table), view_(view), grid_(&grid), table_(table) {
    // Esc in the cell's editor: the edit is cancelled, not left open to be
    // committed by the next click.
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
      table_->openEditor = nullptr;
      // RevertModelCache is the hint Qt's delegate sends for Esc. Other hints cancel nothing, as
      // setModelData has the commit in hand. An edit the model has already ended is not cancelled
      // again.
      if (hint == QAbstractItemDelegate::RevertModelCache && grid_ && view_.runtime().IsAlive(grid_) &&
          grid_->Editing())
        grid_->CancelEdit();
    });
  }
  // After this the delegate opens no editor and sends nothing more, though the table may live
  // until the event loop deletes it.
  void Forget() { grid_ = nullptr; }
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The model is asked first. When it refuses the cell, the null return tells Qt to open no
    // editor at all.
    if (!grid_ || !view_.input().BeginCellEdit(*grid_, index.row(), index.column())) return nullptr;
    // The lambdas below outlast this call and hold a plain pointer, so each asks IsAlive before it
    // touches the grid.
    ZebGrid* grid = grid_;
    View* view = &view_;
    QWidget* editor;
    // Kind 1 is a column with a list of entries and gets a combo box; other kinds get a text line.
    if (grid->ColKind(index.column()) == 1) {
      auto* box = new QComboBox(parent);
      for (const auto& item : grid->ColList(index.column())) box->addItem(Q(item));
      // Only a choice is an entry: a list opened and left keeps the cell's
      // text, even one it does not offer (the box then shows none, so that
      // its first item is a choice to make, never one it seems to hold).
      QObject::connect(box, &QComboBox::currentTextChanged, box, [view, grid, box](const QString& t) {
        // This mark separates a real choice from a list that was merely opened. The commit paths
        // read it before they send the box's text.
        box->setProperty("vekChosen", true);
        if (view->runtime().IsAlive(grid)) view->input().CellEditText(*grid, t.toStdString());
      });
      // The dropped list is a widget of its own and receives the keys while open. The property
      // leads from it back to its box, and the filter lets eventFilter see those keys.
      box->view()->setProperty("vekListOf", QVariant::fromValue<QObject*>(box));
      box->view()->installEventFilter(const_cast<ZebDelegate*>(this));
      editor = box;
    } else {
      auto* line = new QLineEdit(parent);
      // textEdited fires for the user's typing but not for setText, so filling the line when it
      // opens is not reported as an edit.
      QObject::connect(line, &QLineEdit::textEdited, line, [view, grid](const QString& t) {
        if (view->runtime().IsAlive(grid)) view->input().CellEditText(*grid, t.toStdString());
      });
      editor = line;
    }
    (void)option;
    // Remembered so that SyncZebGrid can close this editor if the model ends the edit by itself.
    table_->openEditor = editor;
    return editor;
  }
  // A list opens over its cell at least as wide as its longest item and
  // the arrow, so that its choice reads whole in a narrow column.
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override {
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      QRect r = editor->geometry();
      // The editor never gets narrower than its cell: a 40 pixel column with a size hint of 90
      // gives 90, a 120 pixel column stays at 120.
      r.setWidth(std::max(r.width(), box->sizeHint().width()));
      editor->setGeometry(r);
    }
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    // Filled once, when it opens: a later sync of the cell's colour would
    // otherwise put the old text back over what is being typed.
    if (editor->property("vekFilled").toBool()) return;
    editor->setProperty("vekFilled", true);
    QString text = index.data().toString();
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      // Without the blocker, setting the first index would fire currentTextChanged and mark the
      // entry as chosen by the user.
      QSignalBlocker block(box);
      // findText gives -1 for a text the list does not offer, and index -1 leaves the box empty.
      box->setCurrentIndex(box->findText(text));
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      line->setText(text);
      // With everything selected, the first key typed replaces the old text.
      line->selectAll();
    }
  }
  // Enter and Tab in a cell's editor go to the model, as on the other
  // controls: Enter commits the cell and moves down, Tab goes on to the
  // next box. The model acts after this event: a refusal brings a message,
  // and closing the editor deletes it.
  bool eventFilter(QObject* editor, QEvent* event) override {
    // A dropped list's own view is watched for its keys alone: it is no
    // editor of the table, which the delegate would commit and close when
    // it hides (Qt then says so on standard error).
    if (editor->property("vekListOf").isValid() && event->type() != QEvent::KeyPress) return false;
    // Keys are handled here just while the grid lives; otherwise they drop through to Qt's own
    // delegate.
    if (event->type() == QEvent::KeyPress && grid_ && view_.runtime().IsAlive(grid_)) {
      auto* ke = static_cast<QKeyEvent*>(event);
      // A key typed on an open list, closed or dropped down, is a choice
      // made at once, as on the list's cell: an entry of the list, or
      // refused by the grid's rules with the list's entries named.
      auto* dropped = qobject_cast<QComboBox*>(editor->property("vekListOf").value<QObject*>());
      QComboBox* list = dropped ? dropped : qobject_cast<QComboBox*>(editor);
      const QString typed = ke->text();
      // Ctrl and Alt combinations are commands rather than text, even when they carry a character.
      const bool printable = !typed.isEmpty() && typed.at(0).isPrint() &&
                             !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
      // Enter, Esc and the arrows are the dropped list's own.
      if (dropped && !printable) return false;
      if (list && printable) {
        list->hidePopup();
        // Queued with the text copied, because the commit may delete the editor this event belongs
        // to. The view as context drops the call if the view is gone by then.
        QTimer::singleShot(0, &view_, [view = &view_, grid = grid_, text = typed.toStdString()] {
          // Between the key and this call the grid may have died or the edit may have ended; there
          // is then nothing to commit.
          if (!view->runtime().IsAlive(grid) || !grid->Editing()) return;
          view->input().CellEditText(*grid, text);
          view->input().CommitCellEdit(*grid);
          view->AfterInput();
        });
        return true;
      }
      const int key = ke->key();
      const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
      if (enter || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // The chosen entry is handed over now, while the editor surely exists, and so reaches the
        // model before the queued key that commits it. An untouched list sends nothing.
        if (auto* box = qobject_cast<QComboBox*>(editor); box && box->property("vekChosen").toBool())
          view_.input().CellEditText(*grid_, box->currentText().toStdString());
        // Enter is passed to this grid as a key, while Tab and Shift+Tab go to the model as a move
        // between controls. Both run after the current event.
        QTimer::singleShot(0, &view_, [view = &view_, grid = grid_, enter, back = key == Qt::Key_Backtab] {
          if (!view->runtime().IsAlive(grid)) return;
          if (enter)
            view->input().Key(*grid, vbKeyReturn);
          else
            view->input().Tab(back);
          view->AfterInput();
        });
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
  }
  // Qt calls this to commit an editor. The item model gets nothing: the text goes to the forms
  // model, and the next fill of the table brings back whatever the model kept.
  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const override {
    table_->openEditor = nullptr;
    // The edit may already have been committed or cancelled by a key. Without this check it would
    // be committed twice.
    if (!grid_ || !view_.runtime().IsAlive(grid_) || !grid_->Editing()) return;
    if (auto* box = qobject_cast<QComboBox*>(editor); box && box->property("vekChosen").toBool())
      view_.input().CellEditText(*grid_, box->currentText().toStdString());
    view_.input().CommitCellEdit(*grid_);
    // Qt is still busy with the editor here, and a flush could close it underneath, so the flush
    // waits for the event loop.
    QTimer::singleShot(0, &view_, [v = &view_] { v->AfterInput(); });
  }

 private:
  View& view_;
  ZebGrid* grid_;
  GridTable* table_;
};

// A ring round the control that holds the keyboard focus: the style's own
// mark (a faint line in a box, none on a list or a grid) is missed at a
// glance. It stands beside the control, over the margin around it.
class FocusRing : public QWidget {
 public:
  // The ring lies over the margins of neighbouring controls, so it must let clicks through and
  // must not take the focus it marks.
  explicit FocusRing(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }
  // One ring serves all windows and moves to the new target, taking its event filter along. A null
  // target leaves the filter removed and lets Place hide the ring.
  void Follow(QWidget* target) {
    if (target_ != target) {
      if (target_) target_->removeEventFilter(this);
      target_ = target;
      if (target) {
        // The ring must be a sibling of its target, since Place uses the target's geometry, which
        // is in the parent's coordinates.
        if (parentWidget() != target->parentWidget()) setParent(target->parentWidget());
        target->installEventFilter(this);
      }
    }
    Place();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Highlight));
  }
  // Watches the target alone and never consumes its events. The ring moves, resizes and hides
  // along with it.
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide: Place(); break;
      default: break;
    }
    return false;
  }

 private:
  static constexpr int kWidth = 2;
  void Place() {
    // Hides for a missing or hidden target, and also for one that has changed its parent, where
    // the coordinates would no longer fit.
    if (!target_ || !target_->isVisibleTo(target_->window()) || target_->parentWidget() != parentWidget()) {
      hide();
      return;
    }
    // Two pixels more on each side: a control at (10,10) of 100 by 20 gets a ring at (8,8) of 104
    // by 24.
    setGeometry(target_->geometry().adjusted(-kWidth, -kWidth, kWidth, kWidth));
    // The mask cuts the middle out, which leaves a band of kWidth pixels and keeps the control
    // itself visible under the raised ring.
    setMask(QRegion(rect()) - QRegion(rect().adjusted(kWidth, kWidth, -kWidth, -kWidth)));
    raise();
    show();
  }
  // The pointer becomes null when Qt deletes the target, so a later Follow or Place does not touch
  // a dead widget.
  QPointer<QWidget> target_;
};

class StatusWidget : public QFrame {
 public:
  explicit StatusWidget(QWidget* parent) : QFrame(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
  }
  // Position i - 1 holds the label of panel i; the model counts panels from 1.
  std::vector<QLabel*> labels;
};

class ToolWidget : public QWidget {
 public:
  explicit ToolWidget(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    // The stretch stays last and takes up the spare width, so that the items put in before it keep
    // to the left.
    layout->addStretch(1);
  }
  std::vector<QWidget*> items;
};

// --- View ---------------------------------------------------------------------

View::View(Runtime& rt) : rt_(rt), input_(rt) {
  rt_.AddObserver(this);
  rt_.SetHost(this);
  // With a plain QGuiApplication or none at all the cast gives null, and the view works without a
  // focus ring.
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
    connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { RingFocus(now); });
  // Forms created before the view was attached sent their notices to nobody. They are marked here,
  // and the next flush builds their windows.
  for (Form* f : rt_.Forms()) {
    dirtyForms_.insert(f);
    dirtyMenus_.insert(f);
  }
}

View::~View() {
  // Leaving the observer list comes first, so that no notice reaches a view that is being taken
  // down.
  rt_.RemoveObserver(this);
  // Another host may have been set in the meantime; it is left in place.
  if (rt_.host() == this) rt_.SetHost(nullptr);
  for (auto& [form, w] : windows_) {
    // Cleared before the deletion, so that events sent on the way out find no form.
    w->Forget();
    delete w;
  }
}

// Many changes in one handler cost one flush: the first queues it, the others find the flag set.
void View::Schedule() {
  if (scheduled_) return;
  scheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    // Lowered before the flush, so that a change reported while it runs can queue the next one.
    scheduled_ = false;
    Flush();
  });
}

// Creates a form's window on first request, still hidden. Marking the form and its menus dirty
// leaves the filling to a flush.
FormWindow* View::Window(Form& form) {
  auto it = windows_.find(&form);
  if (it != windows_.end()) return it->second;
  auto* w = new FormWindow(*this, form);
  // The view sees the window's own key events this way, which matter when no control has the
  // focus.
  w->installEventFilter(this);
  // F1 asks the window for its help wherever its focus is, a cell's editor
  // or a list's text included.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), w);
  help->setContext(Qt::WindowShortcut);
  connect(help, &QShortcut::activated, this, [this] {
    // A key that arrives while widgets are being written must not start the model's handlers in
    // the middle of it.
    if (syncing()) return;
    input_.HelpKey();
    AfterInput();
  });
  windows_[&form] = w;
  dirtyForms_.insert(&form);
  dirtyMenus_.insert(&form);
  return w;
}

QWidget* View::WindowOf(const Form& form) {
  // Flushing first lets a form created a moment ago have its window; null means the form has none.
  Flush();
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second;
}

QWidget* View::WidgetOf(const Control& c) const {
  auto it = widgets_.find(&c);
  return it == widgets_.end() ? nullptr : it->second;
}

// Looks up exactly the given widget. An editable combo box is entered twice, as the box and as its
// text line; inner parts of other controls give null.
Control* View::ControlOf(QWidget* w) const {
  auto it = controls_.find(w);
  return it == controls_.end() ? nullptr : it->second;
}

void View::RingFocus(QWidget* now) {
  // The focus may be in a part of a control (a cell's editor, a list's text).
  QWidget* target = now;
  while (target && !ControlOf(target) && !target->isWindow()) target = target->parentWidget();
  // The climb ends at a control, at the window or at no parent; in the last two cases the ring has
  // nothing to surround.
  if (target && !ControlOf(target)) target = nullptr;
  // Made when a control first takes the focus, since it needs a parent to stand in.
  if (!ring_ && target) ring_ = new FocusRing(target->parentWidget());
  if (ring_) static_cast<FocusRing*>(ring_.data())->Follow(target);
}

QImage View::ImageOf(const PictureBox& picture) {
  // Pending drawing is painted first, so the picture returned holds what the model has drawn so
  // far. A picture without a widget gives a null image.
  Flush();
  auto* w = dynamic_cast<PictureWidget*>(WidgetOf(picture));
  return w ? w->image() : QImage();
}

// Flushes at once rather than queueing, so the user's own action shows its result within the same
// event.
void View::AfterInput() { Flush(); }

// Writes what is dirty onto the widgets: whole forms first, then single controls, then focus, then
// menus. A nested call returns at once, and what it would have written stays marked for the next
// flush.
void View::Flush() {
  if (syncing_) return;
  ++syncing_;
  // The counter goes down however the function is left, an exception included; stuck above zero it
  // would stop all input and all later flushes.
  struct Done {
    int& s;
    ~Done() { --s; }
  } done{syncing_};
  // Compares addresses without following them, so it can be asked about a form that no longer
  // exists.
  auto exists = [this](const Form* f) {
    return std::find(rt_.Forms().begin(), rt_.Forms().end(), f) != rt_.Forms().end();
  };
  // The sets are emptied into locals because syncing can mark new entries. Those collect in the
  // members for the next flush instead of changing a set that is being walked through.
  auto forms = std::move(dirtyForms_);
  dirtyForms_.clear();
  auto controls = std::move(dirtyControls_);
  dirtyControls_.clear();
  auto focus = std::move(focusForms_);
  focusForms_.clear();
  for (const Form* f : forms)
    if (exists(f)) SyncForm(const_cast<Form&>(*f));
  for (Control* c : controls) {
    // IsAlive must come first, since the next test already follows the pointer. Controls of a form
    // synced above are up to date, and menus have no widget here.
    if (!rt_.IsAlive(c) || forms.count(&c->form()) || c->kind() == Kind::Menu) continue;
    // A change can be reported for a control before its first sync, so the widget is made when it
    // is missing.
    if (!WidgetOf(*c)) Create(*c);
    Sync(*c);
  }
  // SyncForm ends with the focus, so forms that went through it are left out.
  for (const Form* f : focus)
    if (exists(f) && !forms.count(f)) SyncFocus(const_cast<Form&>(*f));
  // Taken last on purpose: a window created earlier in this flush marked its menus, and they are
  // built in the same pass.
  auto menus = std::move(dirtyMenus_);
  dirtyMenus_.clear();
  for (const Form* f : menus)
    if (exists(f)) RebuildMenus(const_cast<Form&>(*f));
}

// Brings visibility and keyboard focus into line with the model. It needs the controls' widgets to
// exist already, so SyncForm calls it at the end.
void View::SyncFocus(Form& f) {
  FormWindow* w = Window(f);
  if (f.Visible() && !w->isVisible()) {
    // A window with an owner stays above it and out of the task bar.
    if (Form* owner = f.Owner()) {
      auto it = windows_.find(owner);
      if (it != windows_.end() && it->second->isVisible()) {
        // winId makes Qt create the native window, without which windowHandle would be null. The
        // tie to the owner is set before show, so the window system knows it when the window
        // appears.
        w->winId();
        it->second->winId();
        if (w->windowHandle()) w->windowHandle()->setTransientParent(it->second->windowHandle());
      }
    }
    w->show();
  }
  if (!f.Visible() && w->isVisible()) w->hide();
  if (Control* active = f.ActiveControl()) {
    QWidget* target = WidgetOf(*active);
    // A hidden widget cannot take the focus now, and one that has it is left alone, so that no
    // needless focus events run.
    if (target && target->isVisible() && !target->hasFocus()) target->setFocus(Qt::OtherFocusReason);
  }
}

// Maps the border style to window flags: 0 has no frame, 1 and 3 are fixed, others are ordinary
// windows. Without a control box the title bar stays but has no system menu or close button.
Qt::WindowFlags View::FlagsOf(const Form& f) {
  switch (f.BorderStyle()) {
    case 0: return Qt::Window | Qt::FramelessWindowHint;
    case 1:
    case 3: {
      // A fixed border: no minimise or maximise box, no resizing.
      Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::MSWindowsFixedSizeDialogHint;
      if (f.ControlBox()) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      return flags;
    }
    default:
      if (!f.ControlBox()) return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
      return Qt::Window;
  }
}

// Copies a whole form: title, size, state, flags and place first, then each control, and
// visibility and focus last, so that a new window appears complete.
void View::SyncForm(Form& f) {
  FormWindow* w = Window(f);
  if (w->windowTitle() != Q(f.Caption())) w->setWindowTitle(Q(f.Caption()));
  QSize client(Px(f.ScaleWidth()), Px(f.ScaleHeight()));
  // Only the client area is sized. The window's layout adds the menu bar's height when there is
  // one.
  if (w->client->size() != client) w->client->setFixedSize(client);
  if (w->isEnabled() != f.Enabled()) w->setEnabled(f.Enabled());
  const Qt::WindowFlags flags = FlagsOf(f);
  if (w->appliedFlags != flags) {
    // Changing the flags hides the window and may lose its place, so both are saved here and put
    // back afterwards.
    const bool shown = w->isVisible();
    const QPoint at = w->pos();
    w->setWindowFlags(flags);  // hides the window
    w->appliedFlags = flags;
    if (shown) {
      w->move(at);
      w->show();
    }
  }
  // The model's place reaches a window that is not shown yet, or one that
  // the program itself moved; never one the user has moved since.
  const QPoint place(Px(f.Left()), Px(f.Top()));
  // appliedPos is empty at first and then differs from any place. After a user's drag it equals
  // the model's tracked place, so a visible window stays where the user put it.
  if (!w->isVisible() || w->appliedPos != place) {
    if (w->pos() != place) w->move(place);
    w->appliedPos = place;
  }
  for (Control* c : f.Controls()) {
    if (c->kind() == Kind::Menu) continue;
    if (!WidgetOf(*c)) Create(*c);
    Sync(*c);
    // Recorded as now shown; ControlChanged compares with it to tell whether the children are
    // affected.
    if (IsContainer(*c)) containerState_[c] = StateOf(*c);
  }
  SyncFocus(f);
}

// Throws the whole menu away and builds it again from the model, so no single entry has to be
// matched with an old one.
void View::RebuildMenus(Form& f) {
  FormWindow* w = Window(f);
  w->menu->clear();
  bool any = false;
  // A std::function rather than plain auto, because the lambda calls itself for submenus, to
  // whatever depth they go.
  std::function<void(Menu&, QMenu*)> fill = [&](Menu& m, QMenu* into) {
    for (Menu* item : m.Items()) {
      if (!item->Visible()) continue;
      if (item->IsSeparator()) {
        into->addSeparator();
        continue;
      }
      // An item with children becomes a submenu and gets no action of its own, so choosing it
      // sends no click.
      if (!item->Items().empty()) {
        QMenu* sub = into->addMenu(Q(item->Caption()));
        sub->setEnabled(item->Enabled());
        fill(*item, sub);
        continue;
      }
      QAction* a = into->addAction(Q(item->Caption()));
      a->setEnabled(item->Enabled());
      // An unchecked item is not even checkable, so a click cannot tick it by itself; the tick
      // follows the model.
      a->setCheckable(item->Checked());
      a->setChecked(item->Checked());
      connect(a, &QAction::triggered, this, [this, item] {
        // The action holds a plain pointer, and the menu may be rebuilt later than the item dies.
        if (!rt_.IsAlive(item)) return;
        input_.ClickMenu(*item);
        AfterInput();
      });
    }
  };
  for (Control* c : f.Controls()) {
    // Menus inside another menu have a container and are reached through its items; here they
    // would show up a second time in the bar.
    if (c->kind() != Kind::Menu || c->Container() != nullptr || !c->Visible()) continue;
    auto& top = static_cast<Menu&>(*c);
    any = true;
    QMenu* m = w->menu->addMenu(Q(top.Caption()));
    m->setEnabled(top.Enabled());
    fill(top, m);
  }
  // A hidden bar takes no height, so a form without menus is just its client area.
  w->menu->setVisible(any);
}

// Makes the widget for a control, records it in both directions and connects it. The content comes
// later, from Sync.
QWidget* View::Create(Control& c) {
  FormWindow* win = Window(c.form());
  QWidget* parent = win->client;
  // A control stands in its container's widget, so its coordinates count from there. If the
  // container has no widget yet, the form's client area is the parent.
  if (Control* container = c.Container())
    if (QWidget* pw = WidgetOf(*container)) parent = pw;
  QWidget* w = nullptr;
  switch (c.kind()) {
    case Kind::Label: w = new QLabel(parent); break;
    case Kind::Frame: w = new QGroupBox(parent); break;
    case Kind::TextBox: w = new QLineEdit(parent); break;
    case Kind::CommandButton: w = new QPushButton(parent); break;
    case Kind::OptionButton: {
      auto* r = new QRadioButton(parent);
      // Qt would otherwise clear the other buttons of the same parent by itself; which option is
      // set is the model's decision.
      r->setAutoExclusive(false);
      w = r;
      break;
    }
    case Kind::CheckBox: w = new QCheckBox(parent); break;
    case Kind::ComboBox: {
      auto* box = new QComboBox(parent);
      // Style 2 is a list to choose from without a text field; the other styles let the user type.
      box->setEditable(static_cast<ComboBox&>(c).Style() != 2);
      w = box;
      break;
    }
    case Kind::HScrollBar: w = new QScrollBar(Qt::Horizontal, parent); break;
    case Kind::VScrollBar: w = new QScrollBar(Qt::Vertical, parent); break;
    case Kind::PictureBox: w = new PictureWidget(*this, static_cast<PictureBox&>(c), parent); break;
    case Kind::FlexGrid: {
      auto* t = new GridTable(parent);
      // The table opens no editor for this kind, so its cells change through the model alone.
      t->setEditTriggers(QAbstractItemView::NoEditTriggers);
      t->setItemDelegate(new CellDelegate(t));
      w = t;
      break;
    }
    case Kind::ZebGrid: {
      auto* t = new GridTable(parent);
      // A double click, the edit key or typing opens an editor, and the delegate asks the model
      // before it really does.
      t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
      t->setItemDelegate(new ZebDelegate(*this, static_cast<ZebGrid&>(c), t));
      w = t;
      break;
    }
    case Kind::TabControl: w = new TabWidget(parent); break;
    case Kind::Toolbar: w = new ToolWidget(parent); break;
    case Kind::StatusBar: w = new StatusWidget(parent); break;
    case Kind::Menu: return nullptr;
  }
  // ControlDestroyed takes all these entries out again; one left behind would lead from a widget
  // to a dead control.
  widgets_[&c] = w;
  controls_[w] = &c;
  c.viewData = w;
  w->installEventFilter(this);
  if (auto* box = qobject_cast<QComboBox*>(w); box && box->lineEdit()) {
    box->lineEdit()->installEventFilter(this);
    // In an editable box the text line receives keys and focus, so it has to lead to the same
    // control.
    controls_[box->lineEdit()] = &c;
  }
  if (auto* box = qobject_cast<QComboBox*>(w)) {
    // A key typed while the list is open goes to the model as on the closed
    // list, not to the list's own search, which would pick an entry that
    // merely begins with it.
    box->view()->installEventFilter(this);
    comboPopups_[box->view()] = &c;
  }
  // Decided once, when the widget is made: without tracking, Qt reports moves only while a button
  // is held.
  if (c.handlers().MouseMove) w->setMouseTracking(true);
  Connect(c, w);
  return w;
}

// Connects the signals that mean user input. Kinds without a case here report through the event
// filter or through their own widget class.
void View::Connect(Control& c, QWidget* w) {
  Control* cp = &c;
  // Asked in each handler: the control may have died while its widget waits for deletion, and a
  // signal fired during a flush is no user input.
  auto alive = [this, cp] { return rt_.IsAlive(cp) && !syncing(); };
  switch (c.kind()) {
    case Kind::CommandButton:
    case Kind::OptionButton:
    case Kind::CheckBox:
      connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this, [this, cp, alive] {
        if (!alive()) return;
        input_.Click(*cp);
        AfterInput();
        // Qt has already switched the button by itself. Marking the control writes the model's
        // value back, even if the model changed nothing and sent no notice.
        dirtyControls_.insert(cp);
        Flush();
      });
      break;
    case Kind::ComboBox: {
      auto* box = static_cast<QComboBox*>(w);
      // activated fires when the user picks an entry, not when a sync sets the index.
      connect(box, &QComboBox::activated, this, [this, cp, alive](int i) {
        if (!alive()) return;
        input_.Choose(static_cast<ComboBox&>(*cp), i);
        dirtyControls_.insert(cp);
        AfterInput();
      });
      if (box->lineEdit())
        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, cp, alive](const QString& t) {
          if (!alive()) return;
          input_.EditComboText(static_cast<ComboBox&>(*cp), t.toStdString());
          AfterInput();
        });
      break;
    }
    case Kind::HScrollBar:
    case Kind::VScrollBar:
      connect(static_cast<QScrollBar*>(w), &QScrollBar::valueChanged, this, [this, cp, alive](int v) {
        if (!alive()) return;
        input_.Scroll(static_cast<ScrollBar&>(*cp), v);
        // The bar already stands at the new value; should the model settle on another, this sync
        // puts the bar there.
        dirtyControls_.insert(cp);
        AfterInput();
      });
      break;
    case Kind::TextBox: {
      auto* line = static_cast<QLineEdit*>(w);
      // Reports the caret as a selection of length 0. In "hello" with "ell" marked, start is 1 and
      // length 3; with nothing marked, start is the cursor position.
      auto selection = [this, cp, line, alive] {
        if (!alive()) return;
        int start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        int length = line->hasSelectedText() ? static_cast<int>(line->selectedText().size()) : 0;
        auto& t = static_cast<TextBox&>(*cp);
        // Qt can send both signals for one change; the comparison passes it on once.
        if (t.SelStart() != start || t.SelLength() != length) input_.Select(t, start, length);
      };
      connect(line, &QLineEdit::cursorPositionChanged, this, selection);
      connect(line, &QLineEdit::selectionChanged, this, selection);
      break;
    }
    case Kind::FlexGrid: {
      auto* t = static_cast<GridTable*>(w);
      // The caret keys choose a cell as a click does: a fixed one alone.
      connect(t, &QTableWidget::currentCellChanged, this, [this, cp, alive](int r, int col, int, int) {
        // When MoveToCell gives false, there is nothing to show and no flush is needed.
        if (!alive() || !input_.MoveToCell(static_cast<FlexGrid&>(*cp), r, col)) return;
        AfterInput();
      });
      connect(t, &QTableWidget::cellClicked, this, [this, cp, alive](int r, int col) {
        if (!alive()) return;
        input_.ClickCell(static_cast<FlexGrid&>(*cp), r, col);
        // The click has moved the table's own cursor. Marking the grid lets the sync set it back
        // to the cell the model holds as chosen.
        dirtyControls_.insert(cp);
        AfterInput();
      });
      connect(t, &QTableWidget::cellDoubleClicked, this, [this, cp, alive](int, int) {
        if (!alive()) return;
        input_.SecondClick(*cp);
        AfterInput();
      });
      break;
    }
    case Kind::ZebGrid: {
      auto* t = static_cast<GridTable*>(w);
      // The model's cursor follows the caret keys, so that what is typed
      // next is checked by the rules of the cell it goes to.
      connect(t, &QTableWidget::currentCellChanged, this, [this, cp, alive](int r, int col, int, int) {
        if (!alive() || !input_.MoveToCell(static_cast<ZebGrid&>(*cp), r, col)) return;
        AfterInput();
      });
      connect(t, &QTableWidget::cellClicked, this, [this, cp, alive](int r, int col) {
        if (!alive()) return;
        input_.ClickCell(static_cast<ZebGrid&>(*cp), r, col);
        AfterInput();
      });
      break;
    }
    case Kind::TabControl: {
      auto* tab = static_cast<TabWidget*>(w);
      connect(tab->bar, &QTabBar::currentChanged, this, [this, cp, alive](int i) {
        if (!alive()) return;
        input_.ClickTab(static_cast<TabControl&>(*cp), i);
        // The bar has switched already, so a model that stays on its old page needs this sync to
        // turn it back.
        dirtyControls_.insert(cp);
        AfterInput();
      });
      break;
    }
    default: break;
  }
}

namespace {

// One function per control kind: the model's state onto its widget.

void SyncLabel(Control& c, QWidget* w) {
  auto& l = static_cast<Label&>(c);
  auto* q = static_cast<QLabel*>(w);
  // Comparing before setting, here and in the functions below, avoids needless layout and
  // repainting, since a sync runs for any change of the control.
  if (q->text() != Q(l.Caption())) q->setText(Q(l.Caption()));
  q->setAlignment(TextAlign(l.Alignment()) | Qt::AlignTop);
  QPalette pal = q->palette();
  pal.setColor(QPalette::Window, ToQt(l.BackColor()));
  // A disabled caption keeps the form's grey, as the rules that disable it mean to show.
  for (auto group : {QPalette::Active, QPalette::Inactive})
    pal.setColor(group, QPalette::WindowText, ToQt(l.ForeColor()));
  q->setPalette(pal);
  // Back style 1 paints the label's own background; otherwise what lies behind it shows through.
  q->setAutoFillBackground(l.BackStyle() == 1);
  q->setWordWrap(true);
}

void SyncFrame(Control& c, QWidget* w) {
  auto* g = static_cast<QGroupBox*>(w);
  if (g->title() != Q(c.Caption())) g->setTitle(Q(c.Caption()));
  const bool borderless = c.BorderStyle() == 0;
  g->setFlat(borderless);
  // A style sheet reaches every widget inside its own: the selector names
  // the property only this frame carries, so frames inside keep theirs.
  if (g->property("borderless").toBool() != borderless) {
    // The property must be set before the style sheet, whose selector tests it when the sheet is
    // applied.
    g->setProperty("borderless", borderless);
    g->setStyleSheet(borderless ? QStringLiteral("QGroupBox[borderless=\"true\"]{border:0px;}") : QString());
  }
}

void SyncTextBox(Control& c, QWidget* w) {
  auto& t = static_cast<TextBox&>(c);
  auto* q = static_cast<QLineEdit*>(w);
  // Setting even the same text would move the caret and drop the undo steps, so it is done for a
  // real difference alone. The selection is restored after it for the same reason.
  if (q->text() != Q(t.Text())) q->setText(Q(t.Text()));
  if (t.SelLength() > 0)
    q->setSelection(t.SelStart(), t.SelLength());
  else if (q->cursorPosition() != t.SelStart() || q->hasSelectedText())
    q->setCursorPosition(t.SelStart());
  q->setAlignment(TextAlign(t.Alignment()));
  q->setReadOnly(t.Locked());
  q->setFrame(t.BorderStyle() != 0);
  QPalette pal = q->palette();
  pal.setColor(QPalette::Base, ToQt(t.BackColor()));
  for (auto group : {QPalette::Active, QPalette::Inactive}) pal.setColor(group, QPalette::Text, ToQt(t.ForeColor()));
  q->setPalette(pal);
}

void SyncCommandButton(Control& c, QWidget* w) {
  auto* b = static_cast<QPushButton*>(w);
  if (b->text() != Q(c.Caption())) b->setText(Q(c.Caption()));
  b->setAutoDefault(false);
  b->setDefault(static_cast<CommandButton&>(c).Default());
}

void SyncOptionButton(Control& c, QWidget* w) {
  auto* b = static_cast<QRadioButton*>(w);
  if (b->text() != Q(c.Caption())) b->setText(Q(c.Caption()));
  b->setChecked(static_cast<OptionButton&>(c).Value());
}

void SyncCheckBox(Control& c, QWidget* w) {
  auto* b = static_cast<QCheckBox*>(w);
  if (b->text() != Q(c.Caption())) b->setText(Q(c.Caption()));
  int v = static_cast<CheckBox&>(c).Value();
  // Values 1 and 2 are ticked and half ticked; any other value shows as clear.
  b->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void SyncComboBox(Control& c, QWidget* w) {
  auto& m = static_cast<ComboBox&>(c);
  auto* b = static_cast<QComboBox*>(w);
  // The entries are compared one by one, and the list is rebuilt only on a difference, as clearing
  // it also loses the current entry.
  bool same = b->count() == m.ListCount();
  for (int i = 0; same && i < m.ListCount(); ++i) same = b->itemText(i) == Q(m.List(i));
  if (!same) {
    b->clear();
    for (const auto& item : m.Items()) b->addItem(Q(item));
  }
  // Comes after the entries, because Qt makes the first entry added to an empty box current by
  // itself. Index -1 selects none.
  if (b->currentIndex() != m.ListIndex()) b->setCurrentIndex(m.ListIndex());
  // Follows the index, since setting an index overwrites the text field.
  if (b->isEditable() && b->currentText() != Q(m.Text())) b->setEditText(Q(m.Text()));
  // A list given a colour of its own (a mark) wears it; else the style's.
  const bool own = m.BackColor() != kButtonFace;
  if (own || b->property("vekOwnColour").toBool()) {
    // Starting from the parent's palette removes a colour set earlier. The property remembers that
    // one was set, so boxes that never had one are left alone.
    QPalette pal = b->parentWidget() ? b->parentWidget()->palette() : QPalette();
    if (own)
      for (auto role : {QPalette::Button, QPalette::Base}) pal.setColor(role, ToQt(m.BackColor()));
    b->setPalette(pal);
    b->setProperty("vekOwnColour", own);
  }
}

void SyncScrollBar(Control& c, QWidget* w) {
  auto& s = static_cast<ScrollBar&>(c);
  auto* b = static_cast<QScrollBar*>(w);
  // The model may have Min above Max, which Qt's range does not take: Min 100 and Max 0 become 0
  // to 100.
  b->setRange(std::min(s.Min(), s.Max()), std::max(s.Min(), s.Max()));
  b->setSingleStep(s.SmallChange());
  b->setPageStep(s.LargeChange());
  if (b->value() != s.Value()) b->setValue(s.Value());
}

void SyncPictureBox(Control& c, QWidget* w) {
  auto* p = static_cast<PictureWidget*>(w);
  p->setFrameStyle(c.BorderStyle() ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
  p->setLineWidth(c.BorderStyle() ? 2 : 0);
  p->SyncImage();
}

// Both grid kinds fill their table alike: its size, the column widths and
// row heights, each cell through `cell`, then the cursor at (cursorRow,
// cursorCol), the cell the user chose (when `moveCurrent`), and the redraw
// switch.
template <class Grid, class Cell>
void FillGrid(GridTable* t, const Grid& g, int cursorRow, int cursorCol, bool moveCurrent, Cell cell) {
  // Painting is off while the cells are filled, which gives one repaint instead of one for each
  // cell.
  t->setUpdatesEnabled(false);
  if (t->rowCount() != g.Rows()) t->setRowCount(g.Rows());
  if (t->columnCount() != g.Cols()) t->setColumnCount(g.Cols());
  for (int col = 0; col < g.Cols(); ++col) t->setColumnWidth(col, Px(g.ColWidth(col)));
  for (int r = 0; r < g.Rows(); ++r) t->setRowHeight(r, Px(g.RowHeight(r)));
  for (int r = 0; r < g.Rows(); ++r)
    for (int col = 0; col < g.Cols(); ++col) {
      QTableWidgetItem* item = t->item(r, col);
      // Cells get their item on first use, and the table owns it from then on.
      if (!item) t->setItem(r, col, item = new QTableWidgetItem);
      cell(*item, r, col);
    }
  // An empty grid has no cell to go to. While a cell is being edited the caller passes false, as
  // moving the current cell would end the edit.
  if (g.Rows() > 0 && g.Cols() > 0 && moveCurrent && (t->currentRow() != cursorRow || t->currentColumn() != cursorCol))
    t->setCurrentCell(cursorRow, cursorCol);
  // Ends with the model's own switch instead of plain true: a grid whose redraw is off stays
  // unpainted until the model turns it on.
  t->setUpdatesEnabled(g.Redraw());
}

void SyncFlexGrid(Control& c, QWidget* w) {
  auto& g = static_cast<FlexGrid&>(c);
  FillGrid(static_cast<GridTable*>(w), g, g.ChosenRow(), g.ChosenCol(), true, [&g](QTableWidgetItem& item, int r, int col) {
    const std::string& text = g.TextMatrix(r, col);
    if (item.text() != Q(text)) item.setText(Q(text));
    bool fixed = r < g.FixedRows() || col < g.FixedCols();
    // FixedAlignment is the fixed rows'; below them a column keeps its
    // own, the row titles of a fixed column too.
    item.setTextAlignment(GridAlign(r < g.FixedRows() ? g.FixedAlignment(col) : g.ColAlignment(col), text));
    item.setBackground(ToQt(g.CellBackColorAt(r, col)));
    // Fixed cells can be clicked but not selected.
    item.setFlags(fixed ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
  });
}

void SyncZebGrid(Control& c, QWidget* w) {
  auto& g = static_cast<ZebGrid&>(c);
  auto* t = static_cast<GridTable*>(w);
  // The model has ended the edit while the editor is still open, so the table is told to close it.
  // openEditor is cleared first, as closing may call back into the delegate.
  if (!g.Editing() && t->openEditor) {
    t->openEditor = nullptr;
    t->CloseOpenEditor();
  }
  FillGrid(t, g, g.Row(), g.Col(), !g.Editing(), [&g](QTableWidgetItem& item, int r, int col) {
    const std::string& text = g.CellText(r, col);
    if (item.text() != Q(text)) item.setText(Q(text));
    bool fixed = r < g.FixedRows() || col < g.FixedCols();
    bool editable = g.IsEditable(r, col);
    // The colour is chosen in this order: the fixed grey, the cell's own colour, white for a cell
    // that can be edited, a light grey for a locked one.
    const auto own = fixed ? std::nullopt : g.CellBackColorAt(r, col);
    item.setBackground(fixed      ? QColor(212, 208, 200)
                       : own      ? ToQt(*own)
                       : editable ? QColor(Qt::white)
                                  : QColor(230, 230, 230));
    // Titles are centred. A column with a format uses code 7, which aligns right, and one without
    // uses 0, which aligns left.
    item.setTextAlignment(fixed ? (Qt::AlignHCenter | Qt::AlignVCenter)
                                : GridAlign(g.ColFormat(col).empty() ? 0 : 7, text));
    // The editable flag lets Qt try to open an editor; the final word is BeginCellEdit's in the
    // delegate.
    item.setFlags(editable ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable) : Qt::ItemIsEnabled);
  });
}

void SyncTabControl(Control& c, QWidget* w) {
  auto& m = static_cast<TabControl&>(c);
  auto* t = static_cast<TabWidget*>(w);
  // Sync blocks the outer widget's signals, not those of the bar inside it, and adding the first
  // tab already fires currentChanged.
  QSignalBlocker blockBar(t->bar);
  while (t->bar->count() < m.Tabs()) t->bar->addTab(QString());
  while (t->bar->count() > m.Tabs()) t->bar->removeTab(t->bar->count() - 1);
  for (int i = 0; i < m.Tabs(); ++i) {
    if (t->bar->tabText(i) != Q(m.TabCaption(i))) t->bar->setTabText(i, Q(m.TabCaption(i)));
    t->bar->setTabEnabled(i, m.TabEnabled(i));
    t->bar->setTabVisible(i, m.TabVisible(i));
  }
  // Set after the tabs exist and after captions and visibility, since hiding the current tab makes
  // Qt move to another.
  if (t->bar->currentIndex() != m.Tab()) t->bar->setCurrentIndex(m.Tab());
  t->bar->setGeometry(0, 0, w->width(), Px(m.TabHeight()));
}

void SyncStatusBar(Control& c, QWidget* w) {
  auto& m = static_cast<StatusBar&>(c);
  auto* s = static_cast<StatusWidget*>(w);
  while (static_cast<int>(s->labels.size()) < m.PanelCount()) {
    auto* l = new QLabel(s);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    s->layout()->addWidget(l);
    s->labels.push_back(l);
  }
  while (static_cast<int>(s->labels.size()) > m.PanelCount()) {
    // Deleting the label also takes it out of the layout; the pointer has to leave the list with
    // it.
    delete s->labels.back();
    s->labels.pop_back();
  }
  for (int i = 1; i <= m.PanelCount(); ++i) {
    QLabel* l = s->labels[static_cast<std::size_t>(i - 1)];
    if (l->text() != Q(m.PanelText(i))) l->setText(Q(m.PanelText(i)));
    // The last panel gets no fixed width and can take up the space the others leave.
    if (i < m.PanelCount()) l->setFixedWidth(Px(m.PanelWidth(i)));
  }
}

}  // namespace

// A member, unlike the other sync functions, because the buttons it makes report clicks to the
// view.
void View::SyncToolbar(Control& c, QWidget* w) {
  auto& m = static_cast<Toolbar&>(c);
  auto* t = static_cast<ToolWidget*>(w);
  auto* layout = static_cast<QHBoxLayout*>(t->layout());
  // The items are made anew when their number has changed; otherwise the existing ones are just
  // refreshed below.
  if (static_cast<int>(t->items.size()) != m.ButtonCount()) {
    for (QWidget* item : t->items) delete item;
    t->items.clear();
    for (int i = 1; i <= m.ButtonCount(); ++i) {
      QWidget* item;
      if (m.ButtonAt(i).separator) {
        auto* sep = new QFrame(t);
        sep->setFrameShape(QFrame::VLine);
        item = sep;
      } else {
        auto* b = new QToolButton(t);
        Control* cp = &c;
        // Each button keeps its position i, which counts from 1 as the model does.
        connect(b, &QToolButton::clicked, this, [this, cp, i] {
          if (!rt_.IsAlive(cp) || syncing()) return;
          input_.ClickButton(static_cast<Toolbar&>(*cp), i);
          AfterInput();
        });
        item = b;
      }
      // The number of items so far is the next position, which lies before the stretch at the end.
      layout->insertWidget(static_cast<int>(t->items.size()), item);
      t->items.push_back(item);
    }
  }
  for (int i = 1; i <= m.ButtonCount(); ++i) {
    const auto& b = m.ButtonAt(i);
    QWidget* item = t->items[static_cast<std::size_t>(i - 1)];
    item->setVisible(b.visible);
    // A separator is a plain frame and fails this cast, so it gets visibility and nothing else.
    if (auto* tb = qobject_cast<QToolButton*>(item)) {
      tb->setText(Q(b.caption.empty() ? b.key : b.caption));
      tb->setToolTip(Q(b.toolTip));
      tb->setEnabled(b.enabled);
      tb->setCheckable(b.pressed);
      tb->setChecked(b.pressed);
    }
  }
}

// Writes the properties all controls share, then those of the kind, and the visibility last, so
// that a widget appears already filled.
void View::Sync(Control& c) {
  QWidget* w = WidgetOf(c);
  if (!w) return;
  // Keeps the widget's own signals silent while it is written. Signals from its inner parts are
  // stopped by the syncing check in the handlers.
  QSignalBlocker block(w);
  QRect geometry(Px(c.Left()), Px(c.Top()), Px(c.Width()), Px(c.Height()));
  if (w->geometry() != geometry) w->setGeometry(geometry);
  ApplyFont(w, c);
  if (w->toolTip() != Q(c.ToolTipText())) w->setToolTip(Q(c.ToolTipText()));
  w->setEnabled(c.Enabled());
  switch (c.kind()) {
    case Kind::Label: SyncLabel(c, w); break;
    case Kind::Frame: SyncFrame(c, w); break;
    case Kind::TextBox: SyncTextBox(c, w); break;
    case Kind::CommandButton: SyncCommandButton(c, w); break;
    case Kind::OptionButton: SyncOptionButton(c, w); break;
    case Kind::CheckBox: SyncCheckBox(c, w); break;
    case Kind::ComboBox: SyncComboBox(c, w); break;
    case Kind::HScrollBar:
    case Kind::VScrollBar: SyncScrollBar(c, w); break;
    case Kind::PictureBox: SyncPictureBox(c, w); break;
    case Kind::FlexGrid: SyncFlexGrid(c, w); break;
    case Kind::ZebGrid: SyncZebGrid(c, w); break;
    case Kind::TabControl: SyncTabControl(c, w); break;
    case Kind::Toolbar: SyncToolbar(c, w); break;
    case Kind::StatusBar: SyncStatusBar(c, w); break;
    case Kind::Menu: break;
  }
  bool visible = c.EffectiveVisible();
  // isVisibleTo asks whether the widget would show if its parent did. Plain isVisible is false for
  // everything on a hidden form and would give a wrong difference.
  if (w->isVisibleTo(w->parentWidget()) != visible) w->setVisible(visible);
}

// Returns true when the model has taken the key, and the widget then never sees it; false leaves
// the key to the widget.
bool View::KeyToModel(Control& c, QKeyEvent* e) {
  int key = e->key();
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    input_.Tab(key == Qt::Key_Backtab);
    return true;
  }
  if (c.kind() == Kind::TextBox) {
    auto& t = static_cast<TextBox&>(c);
    // The clipboard's text is handed to the model instead of the line, so the line shows what the
    // model makes of it.
    if (e->matches(QKeySequence::Paste)) {
      input_.Paste(t, QApplication::clipboard()->text().toStdString());
      return true;
    }
    if (key == Qt::Key_Delete) {
      input_.Delete(t);
      return true;
    }
  }
  // An editable grid whose code takes no keys: the table opens the cell's
  // editor on typing (which then edits through the model) and Enter, Esc
  // and the caret keys are its own.
  if (c.kind() == Kind::ZebGrid && !c.handlers().KeyPress) {
    auto& g = static_cast<ZebGrid&>(c);
    // A cell that takes no typing (a title, a locked cell) opens no editor,
    // and a list's editor would drop a key that begins no entry: what is
    // typed there goes to the model, which takes it or says why.
    const QString typed = e->text();
    // True for a locked cell or a list column, the two cases where the table's own editor would
    // not take the typing.
    const bool ownRules = !g.IsEditable(g.Row(), g.Col()) || g.ColKind(g.Col()) == 1;
    if (!g.Editing() && ownRules && !typed.isEmpty() && typed.at(0).isPrint() &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      input_.Key(c, static_cast<int>(typed.toUcs4().value(0)));
      return true;
    }
    // All other keys go back to the table, which opens the editor or moves the cell.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    input_.Key(c, vbKeyReturn);  // the model's move down
    return true;
  }
  int code = 0;
  if (key == Qt::Key_Backspace)
    code = vbKeyBack;
  else if (key == Qt::Key_Return || key == Qt::Key_Enter)
    code = vbKeyReturn;
  else if (key == Qt::Key_Escape)
    code = vbKeyEscape;
  QString text = e->text();
  bool printable = !text.isEmpty() && text.at(0).isPrint() &&
                   !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (code == 0 && !printable) return false;  // caret keys and shortcuts: the widget's own
  // Backspace means something in a text box; for other kinds it stays with the widget.
  if (code == vbKeyBack && c.kind() != Kind::TextBox) return false;
  if (code != 0) {
    input_.Key(c, code);
  } else {
    // One key event can carry several characters, and each goes to the model as its own key by its
    // Unicode code point.
    for (char32_t u : text.toUcs4()) input_.Key(c, static_cast<int>(u));
  }
  return true;
}

bool View::eventFilter(QObject* watched, QEvent* event) {
  // Keys that reach a window with no focused control (a splash, a message):
  // the form's KeyPress, its default and cancel buttons.
  if (auto* win = dynamic_cast<FormWindow*>(watched); win && event->type() == QEvent::KeyPress && !syncing()) {
    Form* f = win->form();
    auto* ke = static_cast<QKeyEvent*>(event);
    const bool buttonKey = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter || ke->key() == Qt::Key_Escape;
    // Enter and Esc are always of interest here, other keys only when the form previews them. With
    // an active control the key belongs to that control instead.
    if (f && (f->KeyPreview() || buttonKey) && !f->ActiveControl()) {
      int code = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter ? vbKeyReturn
                 : ke->key() == Qt::Key_Escape                             ? vbKeyEscape
                 : ke->text().isEmpty()                                    ? 0
                                        : static_cast<int>(ke->text().toUcs4().value(0));
      if (code) {
        input_.Key(code);
        AfterInput();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
  if (auto popup = comboPopups_.find(watched); popup != comboPopups_.end()) {
    // The open list is no control in controls_, so its keys are led to the control through this
    // map; other events are the list's own.
    if (event->type() != QEvent::KeyPress || syncing() || !rt_.IsAlive(popup->second)) return false;
    auto* ke = static_cast<QKeyEvent*>(event);
    const QString text = ke->text();
    if (text.isEmpty() || !text.at(0).isPrint() || (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
      return false;  // Enter, Esc and the arrows are the open list's own
    input_.Key(*popup->second, static_cast<int>(text.toUcs4().value(0)));
    AfterInput();
    return true;
  }
  auto* w = qobject_cast<QWidget*>(watched);
  Control* c = w ? ControlOf(w) : nullptr;
  // Events of unknown or dead widgets, and those caused by a flush, pass on without reaching the
  // model.
  if (!c || !rt_.IsAlive(c) || syncing()) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      bool handled = KeyToModel(*c, static_cast<QKeyEvent*>(event));
      if (handled) AfterInput();
      return handled;
    }
    // Text composed with an input method, as Japanese is, arrives here and not as key presses.
    // While it is still being composed the commit string is empty and the widget shows it by
    // itself.
    case QEvent::InputMethod: {
      auto* im = static_cast<QInputMethodEvent*>(event);
      if (im->commitString().isEmpty()) return false;
      for (char32_t u : im->commitString().toUcs4()) input_.Key(*c, static_cast<int>(u));
      AfterInput();
      return true;
    }
    case QEvent::FocusIn: {
      if (!c->HasFocus()) {
        // Qt has already moved the focus. If the model refuses, marking the form lets the flush
        // put the focus back on the model's active control.
        if (!input_.Focus(*c)) focusForms_.insert(&c->form());
        AfterInput();
      }
      break;
    }
    case QEvent::MouseButtonRelease: {
      // Controls whose widget has no click signal of its own.
      auto* me = static_cast<QMouseEvent*>(event);
      // Buttons, grids and the like report clicks by signal, and a click taken here as well would
      // count twice.
      bool plain = c->kind() == Kind::TextBox || c->kind() == Kind::Label || c->kind() == Kind::Frame;
      if (plain && me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint())) {
        input_.Click(*c);
        AfterInput();
      }
      break;
    }
    case QEvent::MouseButtonDblClick: {
      bool plain = c->kind() == Kind::TextBox || c->kind() == Kind::Label || c->kind() == Kind::Frame;
      if (plain && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        input_.SecondClick(*c);
        AfterInput();
        return true;  // the handler decides the selection, not the widget's word selection
      }
      break;
    }
    case QEvent::MouseMove:
      // A picture's widget reports its own moves, so it is left out here.
      if (c->handlers().MouseMove && c->kind() != Kind::PictureBox) {
        auto* me = static_cast<QMouseEvent*>(event);
        input_.Hover(*c, me->position().x() * kTwipsPerPixel, me->position().y() * kTwipsPerPixel);
        AfterInput();
      }
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

// --- observer -----------------------------------------------------------------

void View::FormShown(Form& f) {
  Window(f);
  dirtyForms_.insert(&f);
  // Not queued, so the window is up before the program's next statement, unless a flush is already
  // running.
  Flush();
}

void View::FormHidden(Form& f) {
  auto it = windows_.find(&f);
  if (it != windows_.end()) it->second->hide();
  // A modal form's RunModal waits in this loop; hiding the form is what lets it return.
  if (auto loop = loops_.find(&f); loop != loops_.end()) loop->second->quit();
}

void View::FormChanged(Form& f) {
  dirtyForms_.insert(&f);
  Schedule();
}

void View::FormUnloaded(Form& f) { FormHidden(f); }

void View::FormDestroyed(Form& f) {
  // Must run while the window is still listed, so that it is hidden and a modal loop waiting on
  // the form ends.
  FormHidden(f);
  dirtyForms_.erase(&f);
  dirtyMenus_.erase(&f);
  auto it = windows_.find(&f);
  if (it == windows_.end()) return;
  it->second->Forget();
  it->second->hide();
  // The notice can come from a handler started by this very window, so the deletion waits until
  // the event has finished.
  it->second->deleteLater();
  windows_.erase(it);
}

void View::ControlCreated(Control& c) {
  if (c.kind() == Kind::Menu) dirtyMenus_.insert(&c.form());
  // The whole form is marked rather than the control, which also covers its place in a container.
  dirtyForms_.insert(&c.form());
  Schedule();
}

void View::ControlDestroyed(Control& c) {
  if (c.kind() == Kind::Menu) dirtyMenus_.insert(&c.form());
  dirtyControls_.erase(&c);
  containerState_.erase(&c);
  auto it = widgets_.find(&c);
  if (it == widgets_.end()) return;
  QWidget* w = it->second;
  widgets_.erase(it);
  // Searches by control, because a combo box has two entries, its own and its text line's.
  for (auto i = controls_.begin(); i != controls_.end();) i = i->second == &c ? controls_.erase(i) : std::next(i);
  for (auto i = comboPopups_.begin(); i != comboPopups_.end();) {
    if (i->second != &c) {
      ++i;
      continue;
    }
    // The list's view can still send events until the widget is deleted, and these must no longer
    // reach the filter.
    i->first->removeEventFilter(this);
    i = comboPopups_.erase(i);
  }
  // The widget lives on until deleteLater takes effect, so classes that keep a pointer to the
  // model object drop it now.
  if (auto* p = dynamic_cast<PictureWidget*>(w)) p->Forget();
  if (auto* t = dynamic_cast<GridTable*>(w))
    if (auto* d = dynamic_cast<ZebDelegate*>(t->itemDelegate())) d->Forget();
  w->removeEventFilter(this);
  w->hide();
  w->deleteLater();
  c.viewData = nullptr;
}

// Only marks and schedules; no widget is touched until the flush.
void View::ControlChanged(Control& c) {
  if (c.kind() == Kind::Menu) {
    dirtyMenus_.insert(&c.form());
  } else if (IsContainer(c)) {
    // A container's visibility, enabling or shown page reaches its children.
    auto state = StateOf(c);
    auto it = containerState_.find(&c);
    // A caption change leaves this state alone and costs one control. A change of visibility,
    // enabling or page re-syncs the form, since the children's own notices do not come with it.
    if (it == containerState_.end() || it->second != state) {
      containerState_[&c] = state;
      dirtyForms_.insert(&c.form());
    }
    dirtyControls_.insert(&c);
  } else {
    dirtyControls_.insert(&c);
  }
  Schedule();
}

void View::FocusChanged(Form& f, Control*) {
  focusForms_.insert(&f);
  Schedule();
}

bool View::IsContainer(const Control& c) {
  return c.kind() == Kind::Frame || c.kind() == Kind::TabControl || c.kind() == Kind::PictureBox;
}

std::tuple<bool, bool, int> View::StateOf(const Control& c) {
  // Kinds without pages use a fixed -1, so their state changes through the two flags alone.
  int tab = c.kind() == Kind::TabControl ? static_cast<const TabControl&>(c).Tab() : -1;
  return {c.Visible(), c.Enabled(), tab};
}

// --- host -----------------------------------------------------------------------

ScreenArea View::Screen() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  // The available area leaves out task bars and docks. Without a screen the result is an
  // empty-initialised area.
  const QRect r = screen->availableGeometry();
  return {static_cast<double>(r.left()) * kTwipsPerPixel, static_cast<double>(r.top()) * kTwipsPerPixel,
          static_cast<double>(r.width()) * kTwipsPerPixel, static_cast<double>(r.height()) * kTwipsPerPixel};
}

void View::Repaint(Form& form) {
  Flush();
  auto it = windows_.find(&form);
  if (it == windows_.end() || !it->second->isVisible()) return;
  // A window just shown is painted once the window system has mapped it.
  QWidget* w = it->second;
  QElapsedTimer waited;
  waited.start();
  // Waits at most half a second for the window to be exposed. User input is held back, so no click
  // can start a handler in the middle of the program's running code.
  while (!(w->windowHandle() && w->windowHandle()->isExposed()) && waited.elapsed() < 500)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  // repaint draws at once, where update would wait for an event loop the program may not return to
  // soon.
  w->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void View::RunModal(Form& form) {
  FormWindow* w = Window(form);
  // Set before the window is shown, because Qt takes up a change of modality when it shows the
  // window.
  w->setWindowModality(Qt::ApplicationModal);
  dirtyForms_.insert(&form);
  Flush();
  // The form may be hidden again by now. Nothing would then end the loop, so it is not started.
  if (!form.Visible()) return;
  w->show();
  QEventLoop loop;
  // Registered so that FormHidden can end it. The loop lives on this stack frame, so the entry
  // must go as soon as exec returns.
  loops_[&form] = &loop;
  loop.exec();
  loops_.erase(&form);
}

void View::ProcessEvents() {
  Flush();
  // Bounded to about 20 ms, so a steady stream of events cannot keep the program from going on.
  QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// --- dialogs ----------------------------------------------------------------------

// A message about a small window (the analysis progress) would stand
// centred on it and hide what it asks about: it opens below that window, or
// above it where the screen ends. Over a large window it stays centred.
static void KeepInView(QWidget& box, QWidget* over) {
  // A box up to half the window's height stays centred: 150 over 600 stays, while 150 over 200
  // moves, as 300 is more than 200.
  if (!over || over == &box || !over->isVisible() || 2 * box.height() <= over->height()) return;
  const QRect owner = over->frameGeometry();
  const QRect screen = over->screen() ? over->screen()->availableGeometry() : QRect();
  const int gap = 8, height = box.frameGeometry().height();
  int y = owner.bottom() + gap;
  // With the window's bottom at 980 and a screen ending at 1040, a box 150 high would reach 980 +
  // 8 + 150 = 1138, so it goes above.
  if (!screen.isEmpty() && y + height > screen.bottom()) y = owner.top() - gap - height;
  int x = owner.center().x() - box.frameGeometry().width() / 2;
  // The upper bound is raised to the left edge for a box wider than the screen, as std::clamp
  // needs its bounds in order.
  if (!screen.isEmpty()) x = std::clamp(x, screen.left(), std::max(screen.left(), screen.right() - box.width()));
  box.move(x, y);
}

int QtMessageBoxes::Show(const MessageBoxRequest& request) {
  QString text = Q(request.text);
  // The pair goes first; otherwise each line end would turn into two.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar('\r'), QChar('\n'));
  QMessageBox box;
  box.setWindowTitle(Q(request.title));
  box.setText(text);
  switch (IconOf(request.style)) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  // Each Qt button is paired with the answer the model expects, and the order also gives the
  // number of the default button.
  std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;
  switch (ButtonsOf(request.style)) {
    case vbOKCancel: buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
      buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
      break;
    case vbYesNoCancel:
      buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
      break;
    case vbYesNo: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: buttons = {{QMessageBox::Ok, vbOK}}; break;
  }
  QMessageBox::StandardButtons set;
  for (auto& b : buttons) set |= b.first;
  box.setStandardButtons(set);
  std::size_t def = static_cast<std::size_t>(DefaultButtonOf(request.style));
  // A default number beyond the buttons offered is ignored, and Qt picks one itself.
  if (def < buttons.size()) box.setDefaultButton(buttons[def].first);
  // Taken before the box opens and becomes the active window itself. The guarded pointer turns
  // null if that window is deleted meanwhile.
  QPointer<QWidget> over = QApplication::activeWindow();
  // Queued so that it runs inside exec, when the box has been laid out and its height is known.
  QTimer::singleShot(0, &box, [&box, over] { KeepInView(box, over); });
  int clicked = box.exec();
  for (auto& b : buttons)
    if (clicked == b.first) return b.second;
  // Closed without a button: the answer that changes nothing.
  for (auto& b : buttons)
    if (b.second == vbCancel) return vbCancel;
  // With no Cancel to fall back on, a Yes and No pair answers No.
  return buttons.size() == 2 && buttons[1].second == vbNo ? vbNo : vbOK;
}

QStringList NameFiltersOf(const std::string& filter) {
  QStringList filters;
  for (const auto& [desc, patterns] : ParseFilter(filter)) {
    // The dialog shows the patterns after the description: a description
    // that already ends in them ("横桟橋(*.vek)") drops its own copy.
    QString text = Q(desc).trimmed();
    const QString own = "(" + Q(patterns) + ")";
    // For "横桟橋(*.vek)" with patterns "*.vek", own is "(*.vek)"; cutting it leaves "横桟橋", and the
    // entry becomes "横桟橋 (*.vek)". The comparison comes before the semicolons are replaced.
    if (text.endsWith(own)) text = text.chopped(own.size()).trimmed();
    QString p = Q(patterns);
    // Qt separates patterns with spaces: "*.a;*.b" becomes "*.a *.b".
    p.replace(QChar(';'), QChar(' '));
    filters << text + " (" + p + ")";
  }
  return filters;
}

FileDialogResult QtFileDialogs::Show(const FileDialogRequest& request) {
  const QStringList filters = NameFiltersOf(request.filter);
  QFileDialog dialog(nullptr, Q(request.title), Q(request.initDir));
  qtcommon::ShowFileDialogInJapanese(dialog);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // The request counts filters from 1. An index outside the list leaves the dialog's own first
    // choice.
    int index = request.filterIndex - 1;
    if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters[index]);
  }
  if (!request.defaultExt.empty()) dialog.setDefaultSuffix(Q(request.defaultExt));
  if (!request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!request.fileName.empty()) dialog.selectFile(Q(request.fileName));
  FileDialogResult result;
  // Cancelling returns the result as it was constructed, with no file name filled in.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return result;
  result.cancelled = false;
  result.fileName = dialog.selectedFiles().front().toStdString();
  result.fileTitle = std::filesystem::path(result.fileName).filename().string();
  // Back to counting from 1; a filter not found gives -1 + 1 = 0.
  result.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return result;
}

}  // namespace forms_qt
