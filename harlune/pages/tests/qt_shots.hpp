// Offscreen pictures of the Qt view, kept as test artefacts.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "forms_qt/view.hpp"
#include "pages_fixture.hpp"

namespace harlune::pages::testing {

// The folder screenshots are kept in.
inline fs::path Artifacts() {
    const fs::path artifacts = fs::path(VEK_PROGRAM_DIR).parent_path() / "test-artifacts";
    fs::create_directories(artifacts);
    return artifacts;
}

inline void Save_Image(const QImage& image, const std::string& file) {
    EXPECT_TRUE(image.save(QString::fromStdString((Artifacts() / file).string()))) << file;
}

inline void Save_Window(forms_qt::View& view, forms::Form& form, const std::string& file) {
    view.Flush();
    QWidget* w = view.WindowOf(form);
    ASSERT_NE(w, nullptr) << file;
    Save_Image(w->grab().toImage(), file);
}

// The form's picture with a combo box's list open over it. The open list is
// a window of its own: it is taken before anything else runs and painted
// over the form's picture where it stands.
inline QImage Grab_With_Open_List(forms_qt::View& view, forms::Form& form, QComboBox& box) {
    box.showPopup();
    QWidget* popup = box.view()->window();
    EXPECT_TRUE(popup->isVisible());
    const QImage list = popup->grab().toImage();
    QWidget* window = view.WindowOf(form);
    const QPoint at = popup->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0));
    box.hidePopup();
    QImage shot = window->grab().toImage();
    QPainter painter(&shot);
    painter.drawImage(at, list);
    return shot;
}

// Photographs the next modal dialog once it shows (after the call that opens
// it returns to the event loop), after `before` ran on it, then cancels it.
// The returned check says whether the picture was taken.
inline std::function<bool()> Photograph_Modal(forms::Runtime& rt, forms_qt::View& view, const std::string& file,
                                              std::function<void(forms::Form&)> before = {}) {
    auto shot = std::make_shared<bool>(false);
    QTimer::singleShot(0, [&rt, &view, file, before, shot] {
        forms::Form* top = rt.TopModal();
        ASSERT_NE(top, nullptr) << file;
        if (before) before(*top);
        Save_Window(view, *top, file);
        *shot = true;
        dynamic_cast<forms::CommandButton&>(*top->Find("CB_Cancel")).Press();
    });
    return [shot] { return *shot; };
}

// A message the pages raised, shown as Qt shows it, photographed and closed
// with its last button.
inline void Photograph_Message(const forms::MessageBoxRequest& request, const std::string& file) {
    bool shot = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << file;
        Save_Image(box->grab().toImage(), file);
        shot = true;
        box->buttons().back()->click();
    });
    forms_qt::QtMessageBoxes boxes;
    boxes.Show(request);
    EXPECT_TRUE(shot) << file;
}

// The last one.
inline void Photograph_Last_Message(const forms::testing::Simulator& sim, const std::string& file) {
    ASSERT_FALSE(sim.messageBoxes.Log().empty());
    Photograph_Message(sim.messageBoxes.Log().back(), file);
}

}  // namespace harlune::pages::testing
