// Pellumi: the updater. This build has no update service to ask, so it
// reports that the installed version is the latest and ends with 0 (3 would
// tell Harlune to end for an update).
//   pellumi          start-up check: says so on standard output
//   pellumi /update  check from the menu: says so in a message box

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "qtcommon/runtime_folder.hpp"

namespace {

constexpr const char* kLatest = "お使いのバージョンは最新です。";

bool HasDisplay() {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(v);
        if (value && *value) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    bool update = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "/update") == 0) {
            update = true;
        } else {
            std::fprintf(stderr, "error: 不明な引数 %s\n", argv[i]);
            return 1;
        }
    }
    std::printf("%s\n", kLatest);
    std::fflush(stdout);
    if (!update || !HasDisplay()) return 0;

    // A runtime folder for the toolkit, as Harlune names one.
    qtcommon::UsePrivateRuntimeFolder();
    QApplication app(argc, argv);
    QMessageBox box(QMessageBox::Information, "Pellumi", QString::fromUtf8(kLatest), QMessageBox::Ok);
    // Nobody can answer a box on the offscreen platform.
    if (QGuiApplication::platformName() == "offscreen") QTimer::singleShot(0, &box, &QMessageBox::accept);
    box.exec();
    return 0;
}
