// The whole chain from the main window with the real batch programs, in a
// copy of the program folder: whatever the chain reaches, the window ends
// enabled and no stale status is read.
#include <gtest/gtest.h>

#include "common/format.hpp"
#include "common/text_file.hpp"
#include "forms/testing.hpp"
#include "harlune/shell/frm_main.hpp"
#include "harlune/shell/input_check.hpp"
#include "sample_projects.hpp"

namespace harlune::shell::testing {
namespace {

namespace fs = std::filesystem;
using namespace forms;

class Chain : public ::testing::TestWithParam<const char*> {};

TEST_P(Chain, ExampleProjectRunsThroughTheRealPrograms) {
    const fs::path folder = harlune::test::Temp_Folder(std::string("shell_chain_") + GetParam());
    fs::copy(VEK_PROGRAM_DIR, folder, fs::copy_options::recursive);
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
        std::printf("report ready: %d, CHK_DATA %d, CAL_FLG %d\n", main.run().ReportReady(),
                    static_cast<int>(fs::exists(folder / "CHK_DATA")), static_cast<int>(fs::exists(folder / "CAL_FLG")));
        // The pile checks pass and the frame analysis finishes.
        std::vector<std::string> lines;
        ASSERT_TRUE(common::ReadTextLines(folder / "CHK_DATA", lines));
        for (const auto& line : lines) EXPECT_EQ(common::Val(line), 0.0) << line;
        ASSERT_TRUE(common::ReadTextLines(folder / "CAL_FLG", lines));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(common::Val(lines[0]), 0.0);
        session.Changed_Flg = {0, 0};
        main.Unload();
    }
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(folder, ec);
}

INSTANTIATE_TEST_SUITE_P(Examples, Chain, ::testing::Values("rc_pier", "rc_pier_limit_state", "pc_pier"));

}  // namespace
}  // namespace harlune::shell::testing
