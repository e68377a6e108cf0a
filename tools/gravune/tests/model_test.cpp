// The bent Gravune analyses is the calculation run's: the frame-input lines
// built in memory equal the WIN_VEK2.CAL Brannet writes, and building them
// leaves the folder as it was.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bents.hpp"
#include "builder/model_in_memory.hpp"
#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "gravune/bent.hpp"
#include "gravune/deck_weights.hpp"
#include "program_folder.hpp"
#include "project/catalogs.hpp"
#include "project/project_file.hpp"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Contents(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) out[e.path().filename().string()] = Bytes(e.path());
    return out;
}

// The installation files of the program folder, without the programs.
void CopyInstallation(const fs::path& dir) {
    vek::testing::CopyProgramFolder(VEK_PROGRAM_DIR, dir, vek::testing::Programs::Left);
}

// WIN_VEK2.CAL as Brannet would write it.
std::string InMemory(const fs::path& dir) {
    builder::CBuildJob job(dir);
    exchange::FrameInput model;
    EXPECT_TRUE(builder::BuildModelInMemory(job, model))
        << job.InputError << (job.ModelErrors.empty() ? "" : job.ModelErrors.front().second);
    return exchange::FrameInputText(model);
}

// Brannet's run, dated as Harlune dates every run.
int RunBrannet(const fs::path& dir) {
    EXPECT_TRUE(exchange::WriteTimeDate(dir, {26, 12, 1, 9, 5, 33}));
    const std::string command = "cd '" + dir.string() + "' && '" VEK_PROGRAM_DIR "/brannet' 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GravuneModel, InMemoryLinesAreBrannetsFrameInput) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> set_up;
    } cases[] = {
        {"rc_example", [](const fs::path& d) { fs::copy_file(d / "examples_rc_pier.vek", d / "VEK_WIN.CAL"); }},
        {"pc_example", [](const fs::path& d) { fs::copy_file(d / "examples_pc_pier.vek", d / "VEK_WIN.CAL"); }},
        {"limit_state_example",
         [](const fs::path& d) { fs::copy_file(d / "examples_rc_pier_limit_state.vek", d / "VEK_WIN.CAL"); }},
        {"soft_clay_example",
         [](const fs::path& d) { fs::copy_file(d / "examples_rc_pier_soft_clay.vek", d / "VEK_WIN.CAL"); }},
        {"soft_clay_across_example",
         [](const fs::path& d) { fs::copy_file(d / "examples_rc_pier_soft_clay_across.vek", d / "VEK_WIN.CAL"); }},
        {"small_rc", [](const fs::path& d) { fixture::Write(d, bents::SmallRc()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = fixture::TempFolder(std::string("model_") + c.name);
        CopyInstallation(dir);
        for (const char* ex : {"rc_pier.vek", "pc_pier.vek", "rc_pier_limit_state.vek", "rc_pier_soft_clay.vek",
                               "rc_pier_soft_clay_across.vek"})
            fs::copy_file(fs::path(VEK_PROGRAM_DIR) / "examples" / ex, dir / (std::string("examples_") + ex));
        c.set_up(dir);
        const std::string text = InMemory(dir);
        ASSERT_EQ(RunBrannet(dir), 0);
        EXPECT_EQ(text, Bytes(dir / "WIN_VEK2.CAL"));
    }
}

// The dead load lumped at the superstructure nodes is the dead load the
// frame analysis applies to the superstructure (its vertical check sum of
// that case, nodal loads and members' fixed-end forces), for both examples
// in both directions: RC deck with the connecting slab's reaction, PC
// receiving beam with curbs, PC girders on receiving beams. The deck end is
// freed (joint 3): the check sum leaves out loads on supported components.
TEST(GravuneModel, LumpedSelfWeightIsTheFramesDeadLoad) {
    for (const char* example : {"rc_pier.vek", "pc_pier.vek"})
        for (const char* direction : {"0", "1"}) {
            SCOPED_TRACE(std::string(example) + " direction " + direction);
            const fs::path dir = fixture::TempFolder(std::string("dead_") + example + direction);
            CopyInstallation(dir);
            // The direction decides which lines the file holds (the pile
            // counts of the one or the other direction): written anew.
            harlune::Project_Data data;
            harlune::Read_Info info;
            ASSERT_TRUE(harlune::Read_Project_File(fs::path(VEK_PROGRAM_DIR) / "examples" / example, data, 32767, &info));
            data.basic.calc_direction = static_cast<std::int16_t>(direction[0] - '0');
            data.geometry.joints[0] = 3;
            harlune::Catalogs catalogs;
            ASSERT_TRUE(harlune::Load_Catalogs(dir, catalogs));
            const auto written = harlune::Write_Project_File(dir / "VEK_WIN.CAL", data, catalogs, info.version);
            ASSERT_TRUE(written) << written.message;
            const gravune::Bent bent(dir);
            double lumped = 0.0;
            for (const gravune::DeckNode& n : gravune::DeckNodes(bent.Job())) lumped += n.weight;
            constexpr int kDeadLoadCase = 9;
            EXPECT_NEAR(lumped, bent.Frame().F[1][kDeadLoadCase], 0.01);
            EXPECT_GT(lumped, 1000.0);
        }
}

// Building and solving the bent writes no file, even where Brannet would
// write the eccentricity (traction and berthing shared by the pile group)
// and the horizontal-sharing files.
TEST(GravuneModel, BuildingTheBentWritesNothing) {
    fixture::Project across = bents::SmallRc();
    across.tractionDistribution = across.berthingDistribution = 1;
    across.tractionTotal = 300.0;
    across.berthingTotal = 200.0;
    fixture::Project along = bents::SmallRc();
    along.direction = 1;
    for (const fixture::Project* p : {&across, &along}) {
        const fs::path dir = fixture::TempFolder(p->direction == 0 ? "quiet_across" : "quiet_along");
        fixture::Write(dir, *p);
        fixture::WriteSideFiles(dir);
        std::ofstream(dir / "CAL_RC_HH", std::ios::binary) << "1 0\r\n";
        const auto before = Contents(dir);
        const gravune::Bent bent(dir);
        EXPECT_EQ(Contents(dir), before);
        builder::CBuildJob brannet(dir);
        ASSERT_TRUE(brannet.RunBuild());
        EXPECT_TRUE(fs::exists(dir / (p->direction == 0 ? "hensin.csv" : "h_kaju.csv")))
            << "the case does not reach the step that writes the file";
    }
}

}  // namespace
