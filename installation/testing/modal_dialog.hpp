#pragma once
// The modal dialog a command opens, met by a test once it shows: looked for
// from the event loop (the dialog's own included) every few milliseconds,
// however long the command takes to open it on a busy machine, never after
// a fixed time that a slow machine may not yet have reached.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include "wait_for.hpp"

namespace vek::testing {

// Made before the command that opens the dialog and kept until it returns:
// `meet` is called once with the first modal dialog of type T that shows
// (one already up when this was made does not count). A dialog that never
// shows fails the test at the deadline.
template <class T = QWidget>
class WhenModal {
public:
    WhenModal(std::function<void(T*)> meet, std::string what = "a dialog")
        : before_(QApplication::activeModalWidget()), meet_(std::move(meet)), what_(std::move(what)) {
        timer_.callOnTimeout([this] { Look(); });
        timer_.start(5);
    }
    WhenModal(const WhenModal&) = delete;
    WhenModal& operator=(const WhenModal&) = delete;

    bool Met() const { return met_; }

private:
    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (T* dialog = qobject_cast<T*>(modal); dialog && modal != before_) {
            timer_.stop();
            met_ = true;
            // After what the dialog asked of the event loop as it showed (its placing).
            QTimer::singleShot(0, dialog, [this, dialog] { meet_(dialog); });
            return;
        }
        if (std::chrono::steady_clock::now() > until_) {
            timer_.stop();
            ADD_FAILURE() << what_ << " did not show";
        }
    }

    QPointer<QWidget> before_;
    std::function<void(T*)> meet_;
    std::string what_;
    std::chrono::steady_clock::time_point until_ = std::chrono::steady_clock::now() + kEventDeadline;
    QTimer timer_;
    bool met_ = false;
};

}  // namespace vek::testing
