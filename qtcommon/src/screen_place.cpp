#include "qtcommon/screen_place.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace qtcommon {

namespace {

// A window manager's title bar and borders, until the real ones are known.
constexpr QMargins kFrameGuess(4, 32, 4, 8);

// A window's own rectangle given with its frame: the position a window
// moves to is that of its frame, which a window manager keeps where it is
// asked (a window's own position it moves down by the title bar).
void Place(QWidget& window, const QRect& own, const QMargins& frame) {
    window.resize(own.size());
    window.move(own.topLeft() - QPoint(frame.left(), frame.top()));
}

// Watches a window shown placed until the window manager has framed it,
// then places it again with that frame, so that the whole window (its
// bottom edge too) lies on the screen, and goes.
class FramePlacer : public QObject {
public:
    FramePlacer(QWidget& window, QSize wanted, std::optional<QPoint> centre, QRect area)
        : QObject(&window), window_(window), wanted_(wanted), centre_(centre), area_(area) {
        setObjectName(QStringLiteral("qtcommon-frame-placer"));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() == QEvent::DeferredDelete) return false;
        const QRect outer = window_.frameGeometry(), inner = window_.geometry();
        if (outer == inner) return false;
        window_.removeEventFilter(this);
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                             outer.bottom() - inner.bottom());
        if (frame != kFrameGuess || !area_.contains(outer))
            Place(window_, PlaceOnScreen(wanted_, centre_, area_, frame), frame);
        deleteLater();
        return false;
    }

private:
    QWidget& window_;
    const QSize wanted_;
    const std::optional<QPoint> centre_;
    const QRect area_;
};

}  // namespace

QRect PlaceOnScreen(QSize wanted, std::optional<QPoint> centre, const QRect& area, const QMargins& frame) {
    const QSize framed = (wanted.grownBy(frame)).boundedTo(area.size());
    const QPoint middle = centre.value_or(QPoint(area.left() + area.width() / 2, area.top() + area.height() / 2));
    const int left = std::clamp(middle.x() - framed.width() / 2, area.left(),
                                area.left() + area.width() - framed.width());
    const int top = std::clamp(middle.y() - framed.height() / 2, area.top(),
                               area.top() + area.height() - framed.height());
    return QRect(QPoint(left, top), framed).marginsRemoved(frame);
}

void ShowPlaced(QWidget& window, QSize wanted, std::optional<QPoint> centre) {
    QScreen* screen = centre ? QGuiApplication::screenAt(*centre) : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // A placing of an earlier showing still waiting gives way.
    for (auto* earlier :
         window.findChildren<QObject*>(QStringLiteral("qtcommon-frame-placer"), Qt::FindDirectChildrenOnly)) {
        window.removeEventFilter(earlier);
        earlier->deleteLater();
    }
    Place(window, PlaceOnScreen(wanted, centre, area, kFrameGuess), kFrameGuess);
    new FramePlacer(window, wanted, centre, area);
    window.show();
}

}  // namespace qtcommon
