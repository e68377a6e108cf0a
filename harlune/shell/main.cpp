// Harlune: the interactive program. Its folder is the program folder.
#include <filesystem>

#include <QApplication>

#include "forms/forms.hpp"
#include "forms_qt/help_window.hpp"
#include "forms_qt/view.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/shell/frm_main.hpp"
#include "harlune/views/page_figures.hpp"
#include "project/file_result.hpp"
#include "qtcommon/runtime_folder.hpp"
#include "qtcommon/translations.hpp"

namespace {

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : self.parent_path();
}

// Ends the event loop when the main window is gone.
class QuitWithMain : public forms::ViewObserver {
public:
    explicit QuitWithMain(const forms::Form& main) : main_(main) {}
    void FormUnloaded(forms::Form& f) override {
        if (&f == &main_) QCoreApplication::quit();
    }

private:
    const forms::Form& main_;
};

}  // namespace

int main(int argc, char** argv) {
    // Started from a terminal without a session's runtime folder, Qt would
    // say so there in English: it gets a private one of its own first.
    qtcommon::UsePrivateRuntimeFolder();
    QApplication app(argc, argv);
    // Qt's dialogs and buttons speak Japanese whatever the desktop's language.
    qtcommon::LoadJapaneseTranslations();
    const auto folder = ProgramFolder();

    forms::Runtime rt;
    rt.appTitle = harlune::Application_Title;
    forms_qt::View view(rt);
    rt.SetHost(&view);
    forms_qt::QtMessageBoxes boxes;
    forms_qt::QtFileDialogs dialogs;
    forms::IniSettingsStore settings;
    forms::PosixProcessService processes([&view] { view.ProcessEvents(); });
    forms::XdgDesktopService desktop(folder);
    forms_qt::QtHelpWindow help(boxes);
    rt.services.messageBox = &boxes;
    rt.services.fileDialog = &dialogs;
    rt.services.settings = &settings;
    rt.services.processes = &processes;
    rt.services.desktop = &desktop;
    rt.services.help = &help;

    harlune::views::Page_Figures figures;
    harlune::pages::Pages pages(figures);
    harlune::shell::frmMain main(rt, harlune::Current_Session(), folder, &pages);
    figures.Attach(main);
    QuitWithMain quit(main);
    rt.AddObserver(&quit);
    forms::InstanceLock lock;
    const auto start = harlune::shell::Main_Start(main, lock, forms::InstanceLock::DefaultPath("harlune"));
    int code = start.exitCode;
    if (start.proceed && main.Loaded()) code = app.exec();
    rt.RemoveObserver(&quit);
    return code;
}
