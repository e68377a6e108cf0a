#pragma once
// The main window with the real pages on the headless forms runtime, in a
// program folder of its own.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "forms/testing.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/views/figures.hpp"
#include "main_window_fixture.hpp"
#include "project/project_file.hpp"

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

    static fs::path Example(const std::string& name) { return fs::path(VEK_PROGRAM_DIR) / "examples" / name; }

    // Opens an example of the program folder where it stands.
    void Open_Program_Example(const std::string& name) {
        sim.fileDialogs.ExpectPath(Example(name).string());
        main.Menu_FileOpen_Click();
    }

    // A copy of the example in the data folder (named `as` if given), opened by the menu.
    fs::path Open_Copy(const std::string& name, const std::string& as = {}) {
        const fs::path file = folder / "DATA" / (as.empty() ? name : as);
        fs::copy_file(Example(name), file, fs::copy_options::overwrite_existing);
        sim.fileDialogs.ExpectPath(file.string());
        EXPECT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
        EXPECT_EQ(session.identity.full_path, file.string());
        return file;
    }

    // A page shown by its toolbar button, and one of its sub-tabs.
    void Show(int page, int tab) {
        if (main.Cur_Page != page) {
            ASSERT_TRUE(sim.ClickButton(main.Toolbar2(), page));
        }
        ASSERT_EQ(main.Cur_Page, page);
        ASSERT_TRUE(sim.ClickTab(main.Tab_gm(page - 1), tab));
    }

    // The analysis copy a calculation run writes now, read as the batch programs read it.
    File_Result Read_Analysis_Copy(Project_Data& read, Read_Info* info = nullptr) {
        const fs::path copy = folder / "VEK_WIN.CAL";
        EXPECT_TRUE(session.Write_Project_File(copy, 1));
        std::vector<std::string> lines;
        EXPECT_TRUE(common::ReadTextLines(copy, lines));
        Analysis_Values values;
        return Parse_Analysis_Copy(lines, "VEK_WIN.CAL", read, values, info);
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

// The same, the program started before each test.
class StartedPagesTest : public PagesTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
};

// Started in an installation that offers the loading widths by range, each
// message answered OK and each question No (the save question before Open).
class WidthsByRangePagesTest : public PagesTest {
protected:
    void SetUp() override {
        exchange::ZPrHoko hoko;
        ASSERT_EQ(exchange::ReadZPrHoko(folder, hoko), exchange::ControlRead::Read);
        hoko.LoadWidth_Sw = 1;
        ASSERT_TRUE(exchange::WriteZPrHoko(folder, hoko));
        ASSERT_TRUE(Start());
        sim.messageBoxes.answer = [](const forms::MessageBoxRequest& m) {
            const int buttons = m.style & 7;
            return buttons == forms::vbYesNoCancel || buttons == forms::vbYesNo ? forms::vbNo : forms::vbOK;
        };
    }
};

}  // namespace harlune::pages::testing
