// Gravune and Tolvark run as the seismic window runs them: in a program
// folder holding the analysis copy, one after the other, DrtKH.dat read
// back with the window's reader.
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "bents.hpp"
#include "common/text_file.hpp"
#include "exchange/drtkh.hpp"
#include "program_folder.hpp"

namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kG = 9.80665;

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A program folder of its own: the installation files without the programs,
// which run from the build's program folder with this one as their current
// folder.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::string& name) : dir_(fixture::TempFolder("periods_" + name)) {
        vek::testing::CopyProgramFolder(VEK_PROGRAM_DIR, dir_, vek::testing::Programs::Left);
    }
    const fs::path& path() const { return dir_; }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    void Project(const fixture::Project& p) const { fixture::Write(dir_, p); }
    void Example(const std::string& name) const {
        fs::copy_file(fs::path(VEK_PROGRAM_DIR) / "examples" / name, dir_ / "VEK_WIN.CAL",
                      fs::copy_options::overwrite_existing);
    }
    bool Exists(const std::string& name) const { return fs::exists(dir_ / name); }
    std::string Read(const std::string& name) const { return Bytes(dir_ / name); }

    // Runs a program here; its exit code (-1 when it did not exit) and its
    // standard error in `error`.
    int Run(const std::string& program) {
        const std::string command =
            "cd '" + dir_.string() + "' && '" VEK_PROGRAM_DIR "/" + program + "' 2>stderr.txt >/dev/null";
        const int status = std::system(command.c_str());
        error = Read("stderr.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Both programs as the natural-period command runs them.
    bool RunBoth() { return Run("gravune") == 0 && Run("tolvark") == 0; }

    // Every file but those the two programs write, with its bytes.
    std::map<std::string, std::string> Others() const {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) {
            const std::string name = e.path().filename().string();
            if (e.is_regular_file() && name != "gravune.tmp" && name != "DrtKH.dat" && name != "CAL_FLG" &&
                name != "stderr.txt")
                out[name] = Bytes(e.path());
        }
        return out;
    }

    std::string error;

private:
    fs::path dir_;
};

exchange::DrtKH ReadBack(const ProgramFolder& folder) {
    const exchange::DrtKHRead read = exchange::ReadDrtKH(folder.path());
    EXPECT_TRUE(read.ok) << read.message;
    return read.data;
}

TEST(Periods, SinglePileGivesTheClosedFormPeriod) {
    ProgramFolder folder("single_pile");
    folder.Project(bents::SinglePile());
    ASSERT_TRUE(folder.RunBoth()) << folder.error;
    EXPECT_EQ(folder.Read("CAL_FLG"), "0\r\n");
    const exchange::DrtKH d = ReadBack(folder);
    EXPECT_EQ(d.level1Flag, 1);
    EXPECT_EQ(d.craneFlag, 1);
    const double k = bents::SinglePileSpring();
    const double w[4] = {bents::kSinglePileWeightLevel1, bents::kSinglePileWeightLevel1,
                         bents::kSinglePileWeightCrane, bents::kSinglePileWeightCrane};
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        const exchange::SeismicCase& s = d.cases[static_cast<std::size_t>(c)];
        EXPECT_NEAR(s.springK / k, 1.0, 0.005);
        EXPECT_NEAR(s.weightW, w[c], 0.0005);
        // 2π √(2900 / (9.80665 x 373.6)) ≈ 5.59 s
        EXPECT_NEAR(s.periodT / (2.0 * kPi * std::sqrt(w[c] / (kG * k))), 1.0, 0.0025);
        EXPECT_EQ(s.unused1, 0.0);
        EXPECT_EQ(s.unused2, 0.0);
    }

    // Doubling the surcharge leaves K and raises T by √(W₂ / W₁).
    fixture::Project heavier = bents::SinglePile();
    heavier.cases[1].surcharge = 10.0;
    folder.Project(heavier);
    ASSERT_TRUE(folder.RunBoth()) << folder.error;
    const exchange::DrtKH h = ReadBack(folder);
    const double w2 = 2400.0 + 10.0 * 100.0;
    EXPECT_NEAR(h.cases[0].weightW, w2, 0.0005);
    EXPECT_EQ(h.cases[0].springK, d.cases[0].springK);
    EXPECT_NEAR(h.cases[0].periodT / d.cases[0].periodT, std::sqrt(w2 / w[0]), 1e-5);
    EXPECT_EQ(h.cases[2].periodT, d.cases[2].periodT);
}

// The examples: every studied case gets a positive spring constant,
// weight and period; the last calculation's files stay as they were.
TEST(Periods, ExamplesLeaveEveryOtherFileAlone) {
    struct Example {
        const char* file;
        int craneFlag;  // the crane piers study the crane with earthquake, the others do not
    } examples[] = {{"rc_pier.vek", 1},
                    {"rc_pier_limit_state.vek", 1},
                    {"rc_pier_soft_clay.vek", -1},
                    {"rc_pier_soft_clay_across.vek", -1},
                    {"pc_pier.vek", -1}};
    for (const Example& ex : examples) {
        SCOPED_TRACE(ex.file);
        ProgramFolder folder(ex.file);
        folder.Example(ex.file);
        for (const char* name : {"CHK_DATA", "WIN_VEK2.CAL", "shgn.csv", "hensin.csv", "h_kaju.csv", "siji.csv",
                                 "kui_top.csv", "CAL_DATA"})
            folder.Write(name, std::string("last calculation's ") + name + "\r\n");
        const auto before = folder.Others();
        ASSERT_TRUE(folder.RunBoth()) << folder.error;
        EXPECT_EQ(folder.Others(), before);
        EXPECT_EQ(folder.Read("CAL_FLG"), "0\r\n");
        const exchange::DrtKH d = ReadBack(folder);
        EXPECT_EQ(d.level1Flag, 1);
        EXPECT_EQ(d.craneFlag, ex.craneFlag);
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE(c);
            const exchange::SeismicCase& s = d.cases[static_cast<std::size_t>(c)];
            if (c >= 2 && ex.craneFlag < 0) {
                EXPECT_EQ(s.springK + s.weightW + s.periodT, 0.0);
                continue;
            }
            EXPECT_GT(s.springK, 0.0);
            EXPECT_GT(s.weightW, 0.0);
            EXPECT_GT(s.periodT, 0.0);
            EXPECT_TRUE(std::isfinite(s.periodT));
        }
    }
}

// Every failure: exit 1, one line saying why, no DrtKH.dat (nor an earlier
// one), CAL_FLG 1 where Tolvark ran.
TEST(Periods, FailuresStopWithAMessage) {
    fixture::Project corroded = bents::SmallRc();
    corroded.zones = {{fixture::Zone{-1.0, 1.0}}, {fixture::Zone{-1.0, 1.0}}, {fixture::Zone{-1.0, 1.0}}};
    fixture::Project unstudied = bents::SmallRc();
    unstudied.studyFlags[1] = unstudied.studyFlags[3] = 0;
    struct Case {
        const char* name;
        std::function<void(ProgramFolder&)> setUp;
        const char* failing;  // the program that fails
        const char* message;
    } cases[] = {
        {"no analysis copy", [](ProgramFolder&) {}, "gravune", "VEK_WIN.CAL"},
        // A wall corroded through is the input table's.
        {"corroded wall", [&](ProgramFolder& f) { f.Project(corroded); }, "gravune",
         "腐食速度（杭 1 列目の 1 行目） 1.000 mm/年 が範囲 0 mm/年 以上 0.24 mm/年 未満"},
        {"no seismic case", [&](ProgramFolder& f) { f.Project(unstudied); }, "gravune", "検討条件に"},
        {"seismic case dropped after gravune",
         [&](ProgramFolder& f) {
             f.Project(bents::SmallRc());
             ASSERT_EQ(f.Run("gravune"), 0) << f.error;
             f.Project(unstudied);
         },
         "tolvark", "検討条件に"},
        {"gravune.tmp missing", [&](ProgramFolder& f) { f.Project(bents::SmallRc()); }, "tolvark", "gravune.tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder(c.name);
        c.setUp(folder);
        if (std::string(c.failing) == "gravune") folder.Write("gravune.tmp", "K+ 1\r\n");
        folder.Write("DrtKH.dat", "an earlier run's\r\n");
        EXPECT_EQ(folder.Run(c.failing), 1);
        EXPECT_NE(folder.error.find(c.message), std::string::npos) << folder.error;
        EXPECT_EQ(folder.error.rfind("error: ", 0), 0u) << folder.error;
        EXPECT_EQ(folder.error.find('\n'), folder.error.size() - 1) << folder.error;
        EXPECT_FALSE(folder.Exists("DrtKH.dat"));
        if (std::string(c.failing) == "gravune") {
            EXPECT_FALSE(folder.Exists("gravune.tmp"));
            EXPECT_FALSE(folder.Exists("CAL_FLG"));
        } else {
            EXPECT_EQ(folder.Read("CAL_FLG"), "1\r\n");
        }
    }
}

// The earlier run's CAL_FLG goes first, as Velmik's does: one Tolvark
// cannot remove (a folder holding a file in its place) stops it before it
// computes anything, so that no run ends beside another run's status.
TEST(Periods, TheEarlierStatusGoesFirst) {
    ProgramFolder folder("earlier status");
    folder.Project(bents::SmallRc());
    ASSERT_EQ(folder.Run("gravune"), 0) << folder.error;
    std::filesystem::create_directories(folder.path() / "CAL_FLG" / "kept");
    EXPECT_EQ(folder.Run("tolvark"), 1);
    EXPECT_EQ(folder.error.rfind("error: CAL_FLG を削除できません: ", 0), 0u) << folder.error;
    EXPECT_FALSE(folder.Exists("DrtKH.dat"));
    std::filesystem::remove_all(folder.path() / "CAL_FLG");
    ASSERT_EQ(folder.Run("gravune"), 0) << folder.error;
    folder.Write("CAL_FLG", "1\r\n");
    EXPECT_EQ(folder.Run("tolvark"), 0) << folder.error;
    EXPECT_EQ(folder.Read("CAL_FLG"), "0\r\n");
}

}  // namespace
