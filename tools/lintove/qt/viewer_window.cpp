/*
 * Shows a report one page at a time in a window, with a toolbar to turn pages, zoom, print and
 * save as PDF. The page index current_, the factor zoom_ and the mode fit_ are the shared state:
 * the page and zoom commands set them first and then call Sync, which carries them to the sheet
 * widget, the page box and the navigation buttons. While a fit is in force, zoom_ is worked out
 * again whenever the scroll area's viewport is resized. Printing and saving draw from the stored
 * report, not from the sheet widget, and propose the same path.
 */
#include "viewer_window.hpp"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>
#include <cmath>

#include "exchange/control_files.hpp"
#include "paint.hpp"
#include "qtcommon/file_dialog.hpp"
#include "qtcommon/screen_place.hpp"

namespace lintove {

namespace {

constexpr double kZoomSteps[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0};
// Positions in the zoom box, right after the six entries of kZoomSteps (0 to 5). Adding or
// removing a step shifts both, and BuildActions must add the two fit items in this order.
constexpr int kFitWidthItem = 6;
constexpr int kFitPageItem = 7;
constexpr int kSheetMargin = 12;  // pixels of grey around the sheet
constexpr QSize kWantedSize(900, 1000);

}  // namespace

// Shows one sheet at the window's zoom.
class PageView : public QWidget {
public:
    explicit PageView(QWidget* parent) : QWidget(parent) {}

    void Show(const Page* page, double pixelsPerMm) {
        page_ = page;
        resize(static_cast<int>(kPaperWidthMm * pixelsPerMm + 0.5), static_cast<int>(kPaperHeightMm * pixelsPerMm + 0.5));
        // A page turn at an unchanged zoom keeps the same size, and resize alone would then cause
        // no repaint.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (page_) PaintPage(painter, *page_, QRectF(rect()));
    }

private:
    // Borrowed from the window's report_.pages, which must stay unchanged while the view can
    // paint. It stays null for a report without pages, and paintEvent then draws nothing.
    const Page* page_ = nullptr;
};

// The argument is moved from at once, so the body reads report_ alone. BuildActions has to run
// before ShowPage, because Sync uses the page box and the actions without a null check.
ViewerWindow::ViewerWindow(Report report, QWidget* parent) : QMainWindow(parent), report_(std::move(report)) {
    setWindowTitle(QStringLiteral("計算書 - %1").arg(QString::fromStdString(report_.project)));
    scroll_ = new QScrollArea(this);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    view_ = new PageView(scroll_);
    scroll_->setWidget(view_);
    scroll_->viewport()->installEventFilter(this);
    setCentralWidget(scroll_);
    BuildActions();
    if (!report_.diagnostics.empty())
        statusBar()->showMessage(
            QStringLiteral("読めなかった箇所が %1 件あります（赤枠）").arg(report_.diagnostics.size()));
    resize(kWantedSize);
    ShowPage(0);
}

void ViewerWindow::BuildActions() {
    QToolBar* bar = addToolBar(QStringLiteral("ページ"));
    bar->setMovable(false);
    first_ = bar->addAction(QStringLiteral("先頭"), this, [this] { ShowPage(0); });
    first_->setShortcut(QKeySequence::MoveToStartOfDocument);
    previous_ = bar->addAction(QStringLiteral("前へ"), this, [this] { ShowPage(current_ - 1); });
    previous_->setShortcut(QKeySequence::MoveToPreviousPage);
    pageBox_ = new QSpinBox(bar);
    // An empty report still gets the valid range 1 to 1.
    pageBox_->setRange(1, std::max(1, PageCount()));
    // Typing 12 goes to page 12 once the entry is finished, without first showing page 1.
    pageBox_->setKeyboardTracking(false);
    bar->addWidget(pageBox_);
    connect(pageBox_, &QSpinBox::valueChanged, this, [this](int v) { ShowPage(v - 1); });
    countLabel_ = new QLabel(QStringLiteral(" / %1 ").arg(PageCount()), bar);
    bar->addWidget(countLabel_);
    next_ = bar->addAction(QStringLiteral("次へ"), this, [this] { ShowPage(current_ + 1); });
    next_->setShortcut(QKeySequence::MoveToNextPage);
    last_ = bar->addAction(QStringLiteral("最後"), this, [this] { ShowPage(PageCount() - 1); });
    last_->setShortcut(QKeySequence::MoveToEndOfDocument);
    bar->addSeparator();

    zoomBox_ = new QComboBox(bar);
    for (double z : kZoomSteps) zoomBox_->addItem(QStringLiteral("%1%").arg(static_cast<int>(z * 100)));
    zoomBox_->addItem(QStringLiteral("幅に合わせる"));
    zoomBox_->addItem(QStringLiteral("ページ全体"));
    zoomBox_->setCurrentIndex(kFitWidthItem);
    // A zoom off the list is shown as the box's placeholder: in the ink of
    // its items, not greyed as a hint would be.
    QPalette ink = zoomBox_->palette();
    ink.setColor(QPalette::PlaceholderText, ink.color(QPalette::ButtonText));
    zoomBox_->setPalette(ink);
    bar->addWidget(zoomBox_);
    // activated fires for the user's choice only, so the index ShowZoom sets from code does not
    // come back here as a new zoom command.
    connect(zoomBox_, &QComboBox::activated, this, [this](int index) {
        if (index == kFitWidthItem) SetFit(Fit::Width);
        else if (index == kFitPageItem) SetFit(Fit::Page);
        else SetZoom(kZoomSteps[index]);
    });
    // Under a fit, zoom_ holds the fitted factor, so enlarging goes on from the size on screen and
    // SetZoom then ends the fit.
    QAction* in = bar->addAction(QStringLiteral("拡大"), this, [this] { SetZoom(zoom_ * 1.25); });
    in->setShortcut(QKeySequence::ZoomIn);
    QAction* out = bar->addAction(QStringLiteral("縮小"), this, [this] { SetZoom(zoom_ / 1.25); });
    out->setShortcut(QKeySequence::ZoomOut);
    bar->addSeparator();

    QAction* print = bar->addAction(QStringLiteral("印刷..."), this, [this] { Print(); });
    print->setShortcut(QKeySequence::Print);
    QAction* pdf = bar->addAction(QStringLiteral("PDFとして保存..."), this, [this] { SaveAsPdf(); });
    pdf->setShortcut(QKeySequence::Save);
    QAction* close = bar->addAction(QStringLiteral("閉じる"), this, [this] { this->close(); });
    close->setShortcut(QKeySequence::Close);
}

void ViewerWindow::ShowPage(int index) {
    if (PageCount() == 0) return;
    // Callers pass neighbours unchecked: "previous" on the first page asks for -1 and stays at 0.
    current_ = std::clamp(index, 0, PageCount() - 1);
    Sync();
    scroll_->verticalScrollBar()->setValue(0);
}

void ViewerWindow::SetZoom(double factor) {
    // Cleared before ShowZoom, which would otherwise still name the fit, and so that the next
    // resize leaves the chosen factor alone.
    fit_ = Fit::None;
    zoom_ = std::clamp(factor, 0.1, 8.0);
    ShowZoom();
    Sync();
}

void ViewerWindow::SetFit(Fit fit) {
    fit_ = fit;
    ShowZoom();
    ApplyFit();
    Sync();
}

// The box names the zoom in force: a fit, a step of its list, or any other
// factor (拡大 and 縮小 go by a quarter) as its percentage.
void ViewerWindow::ShowZoom() {
    if (fit_ != Fit::None) {
        zoomBox_->setCurrentIndex(fit_ == Fit::Page ? kFitPageItem : kFitWidthItem);
        return;
    }
    // Compared exactly, which holds for factors taken from the list. From 1.0, one enlargement
    // gives 1.25, item 3; a second gives 1.5625, which is not found and is shown as 156%.
    const int item = static_cast<int>(std::find(std::begin(kZoomSteps), std::end(kZoomSteps), zoom_) -
                                      std::begin(kZoomSteps));
    if (item < static_cast<int>(std::size(kZoomSteps))) {
        zoomBox_->setCurrentIndex(item);
        return;
    }
    zoomBox_->setPlaceholderText(QStringLiteral("%1%").arg(std::lround(zoom_ * 100)));
    // With no item selected the box displays its placeholder text.
    zoomBox_->setCurrentIndex(-1);
}

void ViewerWindow::ApplyFit() {
    if (fit_ == Fit::None) return;
    const double pxPerMm = logicalDpiX() / 25.4;
    // The margin counts on both sides: a viewport 900 pixels wide leaves 876 for the sheet.
    const QSize room = scroll_->viewport()->size() - QSize(2 * kSheetMargin, 2 * kSheetMargin);
    const double byWidth = room.width() / (kPaperWidthMm * pxPerMm);
    const double byHeight = room.height() / (kPaperHeightMm * pxPerMm);
    // Fitting the width may leave the sheet taller than the viewport, to be scrolled; fitting the
    // page takes the smaller factor so that both sides fit. The floor keeps the zoom positive when
    // the viewport is smaller than the margins.
    zoom_ = std::max(0.1, fit_ == Fit::Width ? byWidth : std::min(byWidth, byHeight));
}

bool ViewerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize && fit_ != Fit::None) {
        ApplyFit();
        Sync();
    }
    return QMainWindow::eventFilter(watched, event);
}

void ViewerWindow::ShowPlaced(std::optional<QPoint> centre) { qtcommon::ShowPlaced(*this, kWantedSize, centre); }

// Leaves the scroll position to ShowPage, so a zoom or resize does not send the reader back to the
// top.
void ViewerWindow::Sync() {
    if (PageCount() == 0) return;
    view_->Show(&report_.pages[static_cast<std::size_t>(current_)], zoom_ * logicalDpiX() / 25.4);
    // Without the block, setValue would call ShowPage again through valueChanged, in the middle of
    // this update.
    const QSignalBlocker block(pageBox_);
    pageBox_->setValue(current_ + 1);
    first_->setEnabled(current_ > 0);
    previous_->setEnabled(current_ > 0);
    next_->setEnabled(current_ + 1 < PageCount());
    last_->setEnabled(current_ + 1 < PageCount());
}

// Reads the control file in the working directory at each call. Name and folder fall back
// separately: a project name without an existing data folder gives that name in the home folder.
QString ViewerWindow::DefaultPdfPath() const {
    // CAL_DATA of the last run: the project's name and its data folder.
    exchange::CalData data;
    QString name = QStringLiteral("report");
    QDir folder = QDir::home();
    if (exchange::ReadCalData(".", data) == exchange::ControlRead::Read) {
        if (!data.projectName.empty()) name = QString::fromStdString(data.projectName);
        if (!data.dataFolder.empty() && QDir(QString::fromStdString(data.dataFolder)).exists())
            folder = QDir(QString::fromStdString(data.dataFolder));
    }
    return folder.filePath(name + QStringLiteral(".pdf"));
}

void ViewerWindow::Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // Puts the painter's origin at the paper's corner instead of the printable area's.
    printer.setFullPage(true);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("印刷"));
    // Printed to a file, the report goes where PDFとして保存 puts it, not to
    // the home folder Qt's dialog proposes.
    if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) file->setText(DefaultPdfPath());
    dialog.setMinMax(1, PageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, true);
    if (dialog.exec() != QDialog::Accepted) return;
    int first = 0, last = PageCount() - 1;
    // The dialog counts pages from 1 and PaintPages gets indices from 0, both ends included: pages
    // 2 to 3 become 1 and 2. Any other choice keeps the whole report.
    if (printer.printRange() == QPrinter::PageRange) {
        first = printer.fromPage() - 1;
        last = printer.toPage() - 1;
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        first = last = current_;
    }
    QString error;
    if (!PaintPages(printer, report_.pages, first, last, &error))
        QMessageBox::warning(this, QStringLiteral("印刷"), QStringLiteral("印刷できません。\n%1").arg(error));
}

void ViewerWindow::SaveAsPdf() {
    // Harlune's own file dialog: the folder's files named, sized and dated in Japanese.
    const QFileInfo proposed(DefaultPdfPath());
    QFileDialog dialog(this, QStringLiteral("PDFとして保存"), proposed.absolutePath(), QStringLiteral("PDF (*.pdf)"));
    qtcommon::ShowFileDialogInJapanese(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QString path = dialog.selectedFiles().front();
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    QString error;
    if (!WritePdf(report_, path, &error))
        QMessageBox::warning(this, QStringLiteral("PDFとして保存"),
                             QStringLiteral("PDF を書き込めません。\n%1\n%2").arg(path, error));
    else
        statusBar()->showMessage(QStringLiteral("%1 に保存しました").arg(path), 5000);
}

}  // namespace lintove
