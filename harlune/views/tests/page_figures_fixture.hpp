#pragma once
// The main window with the real pages drawing through Page_Figures, on the
// headless forms runtime, in a program folder of its own.

#include <filesystem>

#include <gtest/gtest.h>

#include "forms/testing.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/views/page_figures.hpp"
#include "main_window_fixture.hpp"

namespace harlune::views::testing {

class PageFiguresTest : public ::testing::Test {
protected:
    PageFiguresTest() {
        shell::testing::Install_Program_Folder(folder);
        sim.SetFailureHook([](const std::string& what) { ADD_FAILURE() << what; });
        figures.Attach(main);
    }
    ~PageFiguresTest() override {
        // Closing commits the page shown: a test's edits raise no save question.
        main.Cur_Page = -1;
        shell::testing::Close_Program(main, session, folder);
    }

    // Starts the program and opens one of the installed examples through the
    // File menu: page 1 is loaded and accepts the counts read, as for a user.
    void Open(const char* example) {
        ASSERT_TRUE(shell::testing::Start_Program(main, folder));
        const auto path = std::filesystem::path(VEK_PROGRAM_DIR) / "examples" / example;
        sim.fileDialogs.ExpectPath(path.string());
        main.Menu_FileOpen_Click();
        ASSERT_EQ(session.identity.full_path, path.string()) << example;
    }
    forms::PictureBox& plan() { return *dynamic_cast<forms::PictureBox*>(main.Find("Pic_bm1", 2)); }
    forms::OptionButton& Option(const char* name, int index) {
        return *dynamic_cast<forms::OptionButton*>(main.Find(name, index));
    }

    std::filesystem::path folder = harlune::test::Temp_Folder("views");
    forms::Runtime rt;
    forms::testing::Simulator sim{rt};
    Project_Session session;
    Page_Figures figures;
    pages::Pages pages{figures};
    shell::frmMain main{rt, session, folder, &pages};
};

}  // namespace harlune::views::testing
