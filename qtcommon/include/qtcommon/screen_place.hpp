#pragma once
// A window of its own placed whole on the screen, the window manager's
// title bar and borders included: the report viewer and Harlune's help
// window open so.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace qtcommon {

// The window's own geometry (without the window manager's frame) for a
// wanted size on a screen's free area, given the frame's margins: the
// framed window no larger than the area, centred on `centre` (the calling
// window's middle) or on the area, and kept inside it.
QRect PlaceOnScreen(QSize wanted, std::optional<QPoint> centre, const QRect& area, const QMargins& frame = {});

// Places `window` so on the free area of the screen under `centre` (else
// the primary screen) and shows it: with a frame guessed until the window
// manager has framed it, then once more with the frame it has.
void ShowPlaced(QWidget& window, QSize wanted, std::optional<QPoint> centre);

}  // namespace qtcommon
