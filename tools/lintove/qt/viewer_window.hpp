#pragma once
// The viewer's window: the report page by page, read-only, with page
// navigation, zoom, Print through the system print dialog and Save as PDF.

#include <QMainWindow>
#include <QPoint>

#include <optional>

#include "lintove/layout.hpp"

class QAction;
class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;

namespace lintove {

class PageView;

class ViewerWindow : public QMainWindow {
public:
    explicit ViewerWindow(Report report, QWidget* parent = nullptr);

    int PageCount() const { return static_cast<int>(report_.pages.size()); }
    int CurrentPage() const { return current_; }
    void ShowPage(int index);

    // Zoom as a factor of the printed size; FitWidth and FitPage follow the window.
    enum class Fit { None, Width, Page };
    void SetZoom(double factor);
    void SetFit(Fit fit);
    double Zoom() const { return zoom_; }

    // Where Save as PDF proposes to write: the project's data folder and name.
    QString DefaultPdfPath() const;

    // Shows the window whole on the free area of the screen under `centre`
    // (the calling window's middle; else the primary screen), centred on it
    // (qtcommon::ShowPlaced).
    void ShowPlaced(std::optional<QPoint> centre);

protected:
    // The fit follows the room the page has, whenever it changes: at the
    // first showing as after a resize.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildActions();
    void ShowZoom();
    void ApplyFit();
    void Print();
    void SaveAsPdf();
    void Sync();

    Report report_;
    int current_ = 0;
    double zoom_ = 1.0;
    Fit fit_ = Fit::Width;
    PageView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QSpinBox* pageBox_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QAction* first_ = nullptr;
    QAction* previous_ = nullptr;
    QAction* next_ = nullptr;
    QAction* last_ = nullptr;
};

}  // namespace lintove
