// Drives the real Harlune process as a person would, from inside it: Qt loads
// this as a generic plugin when the program test names it in
// QT_QPA_GENERIC_PLUGINS ("harlunedriver:FILE"). Once the main window is up
// it opens FILE through File > Open and the file dialog, then ends the
// program through File > End. Each thing it sees is a line on standard
// output for the test to read; a window that never comes (long after any
// machine shows it) ends the process with exit code 2.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "wait_for.hpp"

namespace {

void Say(const char* what, const QString& text) {
    std::printf("%s: %s\n", what, text.toUtf8().constData());
    std::fflush(stdout);
}

class ProgramDriver : public QObject {
public:
    explicit ProgramDriver(QString file) : file_(std::move(file)) {
        timer_.callOnTimeout([this] { Step(); });
        timer_.start(50);
    }

private:
    enum class Stage { WaitForWindow, WaitForDialog, WaitForProject, Ended };

    // The visible window whose menus hold a command beginning with `caption`.
    static QAction* Command(QWidget** window, const QString& caption) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            for (QMenu* menu : w->findChildren<QMenu*>())
                for (QAction* a : menu->actions())
                    if (a->text().startsWith(caption) && a->isEnabled()) {
                        if (window) *window = w;
                        return a;
                    }
        }
        return nullptr;
    }

    // A command runs from the event loop, not inside this timer's call, so
    // that the modal loops it opens keep this timer running.
    static void Choose(QAction* action) { QTimer::singleShot(0, action, &QAction::trigger); }

    void Step() {
        if (std::chrono::steady_clock::now() > until_) {
            Say("stuck", QString::number(static_cast<int>(stage_)));
            std::_Exit(2);
        }
        // A message the steps did not ask for is told, for the test to see,
        // and answered with the button that changes nothing.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            Say("message", box->text());
            if (QAbstractButton* b = box->escapeButton() ? box->escapeButton() : box->defaultButton()) b->click();
            return;
        }
        switch (stage_) {
        case Stage::WaitForWindow:
            if (QAction* open = Command(&main_, QStringLiteral("開く"))) {
                Say("started", main_->windowTitle());
                Choose(open);
                stage_ = Stage::WaitForDialog;
            }
            break;
        case Stage::WaitForDialog:
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                Say("dialog", dialog->windowTitle());
                // The file's whole path typed into the name box, then Open.
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                auto* buttons = dialog->findChild<QDialogButtonBox*>();
                QPushButton* open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
                if (!name || !open) {
                    Say("no name box or Open button in", dialog->windowTitle());
                    std::_Exit(2);
                }
                name->setText(file_);
                open->click();
                stage_ = Stage::WaitForProject;
            }
            break;
        case Stage::WaitForProject:
            if (!QApplication::activeModalWidget()) {
                Say("opened", main_->windowTitle());
                if (QAction* end = Command(nullptr, QStringLiteral("終了"))) Choose(end);
                stage_ = Stage::Ended;
            }
            break;
        case Stage::Ended:
            break;
        }
    }

    QString file_;
    QTimer timer_;
    Stage stage_ = Stage::WaitForWindow;
    QWidget* main_ = nullptr;
    const std::chrono::steady_clock::time_point until_ =
        std::chrono::steady_clock::now() + vek::testing::kEventDeadline;
};

}  // namespace

class ProgramDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "program_driver.json")

public:
    QObject* create(const QString&, const QString& file) override { return new ProgramDriver(file); }
};

#include "program_driver.moc"
