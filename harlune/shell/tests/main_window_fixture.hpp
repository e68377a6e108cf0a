#pragma once
// A program folder in a temporary place and a main window on the headless
// forms runtime with scripted services.

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "common/format.hpp"
#include "common/text_file.hpp"
#include "forms/testing.hpp"
#include "project/project_file.hpp"
#include "harlune/shell/frm_main.hpp"
#include "project/version.hpp"
#include "sample_projects.hpp"

namespace harlune::shell::testing {

namespace fs = std::filesystem;

// Counts what the window asks of the pages.
class RecordingPages : public PageHooks {
public:
    int commits = 0;
    std::vector<int> loads;
    std::vector<std::string> figures;
    int gridResets = 0;
    int selectionResets = 0;
    std::function<void(frmMain&)> design;
    // The leave rules the pages' binding rows would give, by box name and index.
    std::map<std::pair<std::string, int>, LeaveRule> leaveRules;
    LeaveRule Leave_Rule(frmMain&, const forms::TextBox& box) override {
        const auto it = leaveRules.find({box.Name(), box.Index()});
        return it == leaveRules.end() ? LeaveRule{} : it->second;
    }
    void Design(frmMain& m) override {
        if (design) design(m);
    }
    void Commit_Tab(frmMain& m) override {
        ++commits;
        PageHooks::Commit_Tab(m);
    }
    void Set_Tab_Data(frmMain& m, int page) override {
        loads.push_back(page);
        PageHooks::Set_Tab_Data(m, page);
    }
    void Reset_Selections(frmMain&, bool) override { ++selectionResets; }
    void Reset_Pile_Grids(frmMain&) override { ++gridResets; }
    void Draw_Figure(frmMain&, int figure, int highlight) override {
        figures.push_back(std::to_string(figure) + ":" + std::to_string(highlight));
    }
};

// A program folder as the installation leaves it, with an empty DATA folder.
inline void Install_Program_Folder(const fs::path& folder) {
    const fs::path installed = VEK_PROGRAM_DIR;
    for (const char* f : {"SYSVER.DAT", "ZPr_Hoko", "PC_HORO", "HoroData.hro", "HoroData.hro2",
                          "Kt_s_jpn.kui", "PileNum_Flg", "Pellumi.inf"})
        fs::copy_file(installed / f, folder / f);
    fs::copy(installed / "help", folder / "help");
    fs::create_directories(folder / "DATA");
    if (fs::exists(installed / "NEWFILE.VEK")) {
        fs::copy_file(installed / "NEWFILE.VEK", folder / "NEWFILE.VEK");
    } else {
        Project_Data blank;
        EXPECT_TRUE(
            Write_Project_File(folder / "NEWFILE.VEK", blank, harlune::test::Test_Catalogs(), harlune::test::Test_Version));
    }
}

// The end of a test's main window: closed without the save question, its
// program folder removed.
inline void Close_Program(frmMain& main, Project_Session& session, const fs::path& folder) {
    if (main.Loaded()) {
        session.Changed_Flg = {0, 0};
        main.Unload();
    }
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(folder, ec);
}

// A run from the window got through the pile checks (every CHK_DATA line
// 0) and the frame analysis finished (CAL_FLG 0).
inline void Expect_Frame_Analysis_Finished(const fs::path& folder) {
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(folder / "CHK_DATA", lines));
    for (const auto& line : lines) EXPECT_EQ(common::Val(line), 0.0) << line;
    ASSERT_TRUE(common::ReadTextLines(folder / "CAL_FLG", lines));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(common::Val(lines[0]), 0.0);
}

// The sample, made a project the run takes without a question: it leaves
// one pile without soil, which the input check refuses, and its pile lines
// without corrosion ranges, which the run asks about.
inline Project_Data Runnable_Project() {
    Project_Data d = harlune::test::Small_Rc_Project();
    d.piles[2][3].soil = d.piles[1][1].soil;
    for (int j = 1; j <= d.geometry.Pile_Line_Cnt[1]; ++j) {
        auto& ranges = d.piles[0][static_cast<std::size_t>(j)].corrosion;
        if (ranges.Fsk_Count > 0) continue;
        ranges.Fsk_Count = 1;
        ranges.Fsk_LevelMode[1] = 1;  // up to the virtual ground surface
        ranges.Fsk_Rate[1] = 0.1;
    }
    return d;
}

// Starts the program in its folder: true when the main window is shown.
inline bool Start_Program(frmMain& main, const fs::path& folder) {
    forms::InstanceLock lock;
    return Main_Start(main, lock, folder / "harlune.lock").proceed;
}

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() {
        Install_Program_Folder(folder);
        sim.SetFailureHook([](const std::string& what) { ADD_FAILURE() << what; });
    }
    ~MainWindowTest() override { Close_Program(main, session, folder); }

    // Starts the program: true when the main window is shown.
    bool Start() {
        const bool shown = Start_Program(main, folder);
        // The test's catalogues can write the sample projects.
        session.catalogs = harlune::test::Test_Catalogs();
        session.version = harlune::test::Test_Version;
        return shown;
    }

    // A project file written from a sample project.
    fs::path Project(const std::string& name, Project_Data data = harlune::test::Small_Rc_Project()) {
        const fs::path path = folder / "DATA" / name;
        EXPECT_TRUE(Write_Project_File(path, data, harlune::test::Test_Catalogs(), harlune::test::Test_Version));
        return path;
    }
    std::string Recent(int n) { return sim.settings.Get(kSettingsApp, "Recent Files", "RecentFile" + std::to_string(n)); }
    void SetRecent(const std::vector<std::string>& paths) {
        for (std::size_t i = 0; i < paths.size(); ++i)
            sim.settings.Save(kSettingsApp, "Recent Files", "RecentFile" + std::to_string(i + 1), paths[i]);
    }
    std::vector<std::string> Boxes() const { return sim.messageBoxes.Texts(); }

    fs::path folder = harlune::test::Temp_Folder("shell_main");
    forms::Runtime rt;
    forms::testing::Simulator sim{rt};
    Project_Session session;
    RecordingPages pages;
    frmMain main{rt, session, folder, &pages};
};

}  // namespace harlune::shell::testing
