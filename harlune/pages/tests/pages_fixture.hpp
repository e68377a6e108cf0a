#pragma once
// The main window with the real pages on the headless forms runtime, in a
// program folder of its own.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "forms/testing.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/views/figures.hpp"
#include "main_window_fixture.hpp"

namespace harlune::pages::testing {

namespace fs = std::filesystem;

class PagesTest : public ::testing::Test {
protected:
    PagesTest() {
        shell::testing::Install_Program_Folder(folder);
        sim.SetFailureHook([](const std::string& what) { ADD_FAILURE() << what; });
    }
    ~PagesTest() override {
        // Closing commits the page shown: a test's edits raise no save question.
        main.Cur_Page = -1;
        shell::testing::Close_Program(main, session, folder);
    }

    bool Start() { return shell::testing::Start_Program(main, folder); }

    // Opens an example of the program folder where it stands.
    void Open_Program_Example(const std::string& name) {
        sim.fileDialogs.ExpectPath((fs::path(VEK_PROGRAM_DIR) / "examples" / name).string());
        main.Menu_FileOpen_Click();
    }

    forms::Control& Control(const std::string& name, int index = -1) {
        forms::Control* c = main.Find(name, index);
        if (!c) throw std::out_of_range("no control " + name + "(" + std::to_string(index) + ")");
        return *c;
    }

    fs::path folder = harlune::test::Temp_Folder("pages");
    forms::Runtime rt;
    forms::testing::Simulator sim{rt};
    Project_Session session;
    views::RecordingFigures figures;
    Pages pages{figures};
    shell::frmMain main{rt, session, folder, &pages};
};

}  // namespace harlune::pages::testing
