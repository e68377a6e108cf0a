// The whole chain from the main window with the real batch programs, in a
// copy of the program folder: whatever the chain reaches, the window ends
// enabled and no stale status is read.
#include <gtest/gtest.h>

#include "common/format.hpp"
#include "common/text_file.hpp"
#include "forms/testing.hpp"
#include "harlune/shell/frm_main.hpp"
#include "harlune/shell/input_check.hpp"
#include "main_window_fixture.hpp"
#include "program_folder.hpp"
#include "sample_projects.hpp"

namespace harlune::shell::testing {
namespace {

namespace fs = std::filesystem;
using namespace forms;

class Chain : public ::testing::TestWithParam<const char*> {};

TEST_P(Chain, ExampleProjectRunsThroughTheRealPrograms) {
    const fs::path folder = harlune::test::Temp_Folder(std::string("shell_chain_") + GetParam());
    vek::testing::CopyProgramFolder(VEK_PROGRAM_DIR, folder);
    Runtime rt;
    forms::testing::Simulator sim(rt);
    PosixProcessService processes;
    rt.services.processes = &processes;
    std::vector<std::string> boxes;
    sim.SetFailureHook([](const std::string&) {});
    Project_Session session;
    {
        frmMain main(rt, session, folder);
        InstanceLock lock;
        ASSERT_TRUE(Main_Start(main, lock, folder / "harlune.lock").proceed);
        ASSERT_EQ(main.Open_Project(1, (folder / "examples" / (std::string(GetParam()) + ".vek")).string()), 0);
        EXPECT_EQ(Check_Input_Before_Run(main.Gather_Input_Check()), std::nullopt);
        sim.OnNextModal([&](Form& f) {  // an input error, should the example have one
            f.Unload();
        });
        main.Menu_RunCal_Click();
        for (const auto& r : sim.messageBoxes.Log()) std::printf("box [%s] %s\n", r.title.c_str(), r.text.c_str());
        EXPECT_TRUE(main.Enabled());
        EXPECT_TRUE(fs::exists(folder / "VEK_WIN.CAL"));
        // The check list, written first, stands beside the report's chapters.
        EXPECT_TRUE(fs::exists(folder / "VEK_00CHCK.PDT"));
        EXPECT_TRUE(fs::exists(folder / "CHKLIST1.PFM"));
        std::printf("report ready: %d, CHK_DATA %d, CAL_FLG %d\n", main.run().ReportReady(),
                    static_cast<int>(fs::exists(folder / "CHK_DATA")), static_cast<int>(fs::exists(folder / "CAL_FLG")));
        Expect_Frame_Analysis_Finished(folder);
        Close_Program(main, session, folder);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, Chain,
                         ::testing::Values("rc_pier", "rc_pier_limit_state", "rc_pier_soft_clay", "rc_pier_soft_clay_across",
                                           "pc_pier"));

// A pile not yet entered (its diameter or wall thickness 0 while it is
// being entered, or a catalogue pile whose diameter is not in the
// catalogue) must not cost the user the ability to save; the run's input
// check refuses it by name, before any batch program.
TEST(ChainChecks, APileNotYetEnteredSavesAndStopsAtThePileCheck) {
    struct Case {
        const char* name;
        void (*unset)(Pile_Dimension&);
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"catalogue", [](Pile_Dimension& d) { d.catalogue_flag = 1, d.diameter = 0; }, {"杭径が正しく設定されていません"}},
        {"diameter", [](Pile_Dimension& d) { d.catalogue_flag = 0, d.diameter = 0; }, {"杭径が正しく設定されていません"}},
        {"thickness", [](Pile_Dimension& d) { d.catalogue_flag = 0, d.thickness = {0, 0}; },
         {"杭の肉厚が正しく設定されていません"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = harlune::test::Temp_Folder(std::string("shell_chain_") + c.name);
        vek::testing::CopyProgramFolder(VEK_PROGRAM_DIR, folder);
        Runtime rt;
        forms::testing::Simulator sim(rt);
        PosixProcessService processes;
        rt.services.processes = &processes;
        sim.SetFailureHook([](const std::string& what) { ADD_FAILURE() << what; });
        Project_Session session;
        {
            frmMain main(rt, session, folder);
            InstanceLock lock;
            ASSERT_TRUE(Main_Start(main, lock, folder / "harlune.lock").proceed);
            ASSERT_EQ(main.Open_Project(1, (folder / "examples" / "rc_pier.vek").string()), 0);
            for (auto& line : session.data.piles)
                for (auto& pile : line) c.unset(pile.dims);
            session.Changed_Flg = {-1, -1};

            const fs::path saved = folder / "DATA" / "not_entered.vek";
            fs::create_directories(saved.parent_path());
            sim.fileDialogs.ExpectPath(saved.string());
            main.Menu_FileSaveAs_Click();
            EXPECT_TRUE(sim.messageBoxes.Log().empty());
            EXPECT_TRUE(fs::exists(saved));
            EXPECT_EQ(session.Changed_Flg[1], 0);

            // Every error window the run shows, in order.
            std::vector<std::string> shown;
            sim.host.unscripted = [&](Form& f) {
                auto& error = main.errorWindow();
                EXPECT_EQ(&f, &error);
                EXPECT_EQ(error.Caption(), "入力値エラー");
                shown.push_back(error.Help_Topic);
                sim.Enter(error.CB_Exit());
            };
            main.Menu_RunCal_Click();
            sim.host.unscripted = nullptr;
            EXPECT_EQ(shown, c.shown);
            EXPECT_TRUE(sim.messageBoxes.Log().empty());
            EXPECT_TRUE(main.Enabled());
            EXPECT_FALSE(main.run().ReportReady());
            session.Changed_Flg = {0, 0};
            main.Unload();
        }
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
        fs::remove_all(folder, ec);
    }
}

}  // namespace
}  // namespace harlune::shell::testing
