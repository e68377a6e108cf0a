// A calculation started from the main window with its real pages: the run
// commits the page shown, checks the boxes of page 1 and runs the real
// batch programs in a copy of the program folder.
#include <gtest/gtest.h>

#include "forms/testing.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/project_file.hpp"
#include "harlune/shell/frm_main.hpp"
#include "harlune/shell/input_check.hpp"
#include "harlune/views/figures.hpp"
#include "main_window_fixture.hpp"
#include "program_folder.hpp"

namespace harlune::pages::testing {
namespace {

namespace fs = std::filesystem;

class PagesChain : public ::testing::TestWithParam<const char*> {};

TEST_P(PagesChain, AnOpenedExampleRunsFromTheWindowThroughTheFrameAnalysis) {
    const fs::path folder = harlune::test::Temp_Folder(std::string("pages_chain_") + GetParam());
    vek::testing::CopyProgramFolder(VEK_PROGRAM_DIR, folder);
    const fs::path example = folder / "examples" / (std::string(GetParam()) + ".vek");
    forms::Runtime rt;
    forms::testing::Simulator sim(rt);
    forms::PosixProcessService processes;
    rt.services.processes = &processes;
    // The chain's own messages (no report is written yet) are not this test's subject.
    sim.SetFailureHook([](const std::string&) {});
    Project_Session session;
    views::Figures figures;
    Pages pages(figures);
    {
        shell::frmMain main(rt, session, folder, &pages);
        forms::InstanceLock lock;
        ASSERT_TRUE(shell::Main_Start(main, lock, folder / "harlune.lock").proceed);
        Project_Data file;
        ASSERT_TRUE(Read_Project_File(example, file, session.Version()));
        sim.fileDialogs.ExpectPath(example.string());
        main.Menu_FileOpen_Click();
        // The user looks at the calculation conditions and back at page 1.
        main.Toolbar2_ButtonClick(8);
        main.Toolbar2_ButtonClick(1);
        // Page 1 went through two commits: the project is the file's, but for
        // the load direction, which page 1's study direction sets (-1 for
        // 法線平行方向, which the file may carry as 1).
        Project_Data expected = file;
        expected.load_direction = file.basic.calc_direction == 1 ? -1 : 0;
        EXPECT_EQ(harlune::test::Differences(expected, session.data), "");
        EXPECT_EQ(session.Changed_Flg[1], 0);
        // The run's input check reads page 1's boxes, which show the project.
        EXPECT_EQ(shell::Check_Input_Before_Run(main.Gather_Input_Check()), std::nullopt);
        main.Menu_RunCal_Click();
        EXPECT_TRUE(main.Enabled());
        // The pile checks pass and the frame analysis finishes.
        shell::testing::Expect_Frame_Analysis_Finished(folder);
        shell::testing::Close_Program(main, session, folder);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, PagesChain, ::testing::Values("rc_pier", "rc_pier_limit_state", "pc_pier"));

}  // namespace
}  // namespace harlune::pages::testing
