// Velmik as a program in a folder: links planted at its result names, and a
// cancel that finds it blocked. Fixtures in a temporary folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/frame_input_gen.hpp"
#include "wait_for.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path kVelmik = fs::path(VEK_PROGRAM_DIR) / "velmik";

fs::path Folder(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("velmik_program_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string BytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string SmallBent() {
    frame_gen::BentParams p;
    p.pileLines = 4;
    p.soilLayers = 3;
    return frame_gen::GenerateBent(p);
}

// A link planted at a result's name, or at a fixed temporary name a writer
// might use (<result>.tmp~), is replaced: its target stays as it was.
TEST(VelmikProgram, LinksAtResultNamesAreReplacedNotFollowed) {
    const fs::path dir = Folder("links");
    std::ofstream(dir / "WIN_VEK2.CAL", std::ios::binary) << SmallBent();
    std::ofstream(dir / "victim", std::ios::binary) << "keep me";
    const char* results[] = {"siji.csv", "kuidata.csv", "datalist.csv", "ks_data.csv", "CAL_FLG", "t_gryk.csv"};
    for (const char* r : results) {
        fs::create_symlink(dir / "victim", dir / r);
        fs::create_symlink(dir / "victim", dir / (std::string(r) + ".tmp~"));
    }
    const std::string run = "cd '" + dir.string() + "' && '" + kVelmik.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(run.c_str()), 0);
    EXPECT_EQ(BytesOf(dir / "victim"), "keep me");
    for (const char* r : results) EXPECT_FALSE(fs::is_symlink(dir / r)) << r;
    fs::remove_all(dir);
}

// A cancel that finds the run blocked (here in writing its progress to a
// pipe nobody reads) ends it by the signal after the grace time: the run
// itself never reaches the cancel flag, and would wait on without end.
TEST(VelmikProgram, ASignalEndsARunThatCannotReachItsNextStep) {
    const fs::path dir = Folder("blocked");
    std::ofstream(dir / "WIN_VEK2.CAL", std::ios::binary) << SmallBent();
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    ::fcntl(out[1], F_SETPIPE_SZ, 4096);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        if (::chdir(dir.c_str()) == 0) ::execl(kVelmik.c_str(), "velmik", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    // Blocked in a write once the pipe is full.
    int status = 0;
    bool ended = false;
    vek::testing::WaitFor([&] {
        return (ended = ::waitpid(pid, &status, WNOHANG) == pid) || vek::testing::BlockedIn("pipe_write", pid);
    });
    if (!ended) {
        EXPECT_EQ(::kill(pid, SIGTERM), 0);
        ended = vek::testing::WaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; });
    } else {
        ADD_FAILURE() << "the run ended before it blocked";
    }
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        ADD_FAILURE() << "still running long after the signal";
    }
    ::close(out[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    // No result of the cancelled run is vouched for.
    EXPECT_FALSE(fs::exists(dir / "RUN_VELMIK"));
    fs::remove_all(dir);
}

// The status and the record of the folder's earlier run go when a run
// starts: a run refused before it writes its own status, or one killed, is
// never taken for the earlier one finished ("0").
TEST(VelmikProgram, AnEarlierRunsStatusIsGoneAtTheStart) {
    const fs::path dir = Folder("status");
    std::ofstream(dir / "WIN_VEK2.CAL", std::ios::binary) << SmallBent();
    const std::string run = "cd '" + dir.string() + "' && '" + kVelmik.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(run.c_str()), 0);
    ASSERT_EQ(BytesOf(dir / "CAL_FLG"), "0\r\n");
    ASSERT_TRUE(fs::exists(dir / "RUN_VELMIK"));

    // Killed once it is at work.
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        if (::chdir(dir.c_str()) == 0) ::execl(kVelmik.c_str(), "velmik", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string said;
    char c = 0;
    while (said.find("progress") == std::string::npos && ::read(out[0], &c, 1) == 1) said += c;
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(out[0]);
    ASSERT_NE(said.find("progress"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(dir / "CAL_FLG"));
    EXPECT_FALSE(fs::exists(dir / "RUN_VELMIK"));

    // Refused for want of its model, which ends without a status of its own.
    ASSERT_EQ(std::system(run.c_str()), 0);
    fs::remove(dir / "WIN_VEK2.CAL");
    EXPECT_NE(std::system(run.c_str()), 0);
    EXPECT_FALSE(fs::exists(dir / "CAL_FLG"));
    EXPECT_FALSE(fs::exists(dir / "RUN_VELMIK"));
    fs::remove_all(dir);
}

}  // namespace
