// A signal to the running program: it ends within half a second of CPU time
// (on a busy machine the wall time says little) with the exit code of a
// cancel and a word on standard error, leaves CAL_FLG = 1 and none of the
// files of its last step (nor a half-written check file), and its progress
// lines only ever go forward. Run as a user runs it, it is at idle priority
// while it works; with the tests' switch VEK_TEST_KEEP_PRIORITY=1 at the
// priority it was started with.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/frame_input_gen.hpp"

namespace fs = std::filesystem;

namespace {

// CPU seconds (user + system, all threads) a process has used so far.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::stringstream s(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0.0;
    for (int k = 3; k <= 15 && s >> field; ++k)
        if (k >= 14) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Outcome {
    double secondsToExit = -1.0;
    bool exited = false;
    int code = -1;
    std::string err;
    std::vector<long long> positions;
    long long maximum = 0;
    int nice = -100;  // while it ran
};

// The nice value of a running process (the 19th field of its stat line).
int NiceOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::stringstream s(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int k = 3; k <= 19 && s >> field; ++k)
        if (k == 19) return std::stoi(field);
    return -100;
}

// Runs velmik in `dir` and sends SIGTERM once a progress line reaches
// `fraction` of the maximum; secondsToExit is the CPU time used after it.
// `asTests`: with the tests' switch, else as a user starts it.
Outcome RunAndSignal(const fs::path& dir, double fraction, bool asTests) {
    Outcome o;
    int fd[2];
    if (pipe(fd) != 0) return o;
    const fs::path errFile = dir.parent_path() / (dir.filename().string() + ".err");
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fd[1], STDOUT_FILENO);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(err, STDERR_FILENO);
        close(fd[0]);
        close(fd[1]);
        if (chdir(dir.c_str()) != 0) _exit(127);
        if (asTests)
            setenv("VEK_TEST_KEEP_PRIORITY", "1", 1);
        else
            unsetenv("VEK_TEST_KEEP_PRIORITY");
        const std::string exe = (fs::path(VEK_PROGRAM_DIR) / "velmik").string();
        execl(exe.c_str(), "velmik", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fd[1]);
    FILE* in = fdopen(fd[0], "r");
    char line[256];
    bool sent = false;
    double at = 0.0;
    while (std::fgets(line, sizeof line, in)) {
        long long pos = 0, max = 0;
        if (std::sscanf(line, "progress %lld %lld", &pos, &max) != 2) continue;
        o.positions.push_back(pos);
        o.maximum = max;
        if (!sent && pos >= fraction * max) {
            o.nice = NiceOf(pid);
            at = CpuSeconds(pid);
            kill(pid, SIGTERM);
            sent = true;
        }
    }
    std::fclose(in);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    const double total = ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec + ru.ru_stime.tv_usec / 1e6;
    if (sent) o.secondsToExit = total - at;
    o.exited = WIFEXITED(status);
    if (o.exited) o.code = WEXITSTATUS(status);
    std::ifstream err(errFile);
    std::getline(err, o.err);
    fs::remove(errFile);
    return o;
}

TEST(Cancel, SignalEndsTheRunPromptly) {
    frame_gen::BentParams p;
    p.pileLines = 8;
    p.paired = true;
    p.soilLayers = 10;
    p.layerThickness = 2.0;
    p.overhang = 4.0;
    p.deckSpansBetween = 5;
    const std::string input = frame_gen::GenerateBent(p);
    struct Case {
        const char* when;
        double fraction;
    };
    // Early in the factorisation (ks_data.csv still being written) and in the
    // substitutions; a cancel in the pile analyses has its own test in
    // frame_analysis_test.cpp (their steps are too few to catch from here).
    const Case cases[] = {{"factorisation", 0.02}, {"substitution", 0.6}};
    errno = 0;
    const int own = getpriority(PRIO_PROCESS, 0);
    ASSERT_EQ(errno, 0);
    const auto folder = [&](const std::string& name) {
        const fs::path dir = fs::temp_directory_path() / ("velmik_cancel_" + std::to_string(getpid()) + "_" + name);
        fs::create_directories(dir);
        std::ofstream(dir / "WIN_VEK2.CAL", std::ios::binary) << input;
        return dir;
    };
    // As a user starts it, at idle priority. A busy machine may then give it
    // no processor within the grace time, after which the signal ends it:
    // what it does on a cancel is seen at the tests' priority below.
    {
        const fs::path dir = folder("user");
        EXPECT_EQ(RunAndSignal(dir, cases[0].fraction, false).nice, 19);
        fs::remove_all(dir);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        const fs::path dir = folder(c.when);
        const Outcome o = RunAndSignal(dir, c.fraction, true);
        ASSERT_GE(o.secondsToExit, 0.0) << "no signal sent: the run ended first";
        EXPECT_EQ(o.nice, own);
        EXPECT_TRUE(o.exited);
        // A script that goes by the exit code stops as Harlune does.
        EXPECT_EQ(o.code, 128 + SIGTERM);
        EXPECT_EQ(o.err, "解析を中断しました（シグナル 15）。解析結果はありません");
        EXPECT_FALSE(fs::exists(dir / "RUN_VELMIK"));
        EXPECT_LT(o.secondsToExit, 0.5);
        for (std::size_t k = 1; k < o.positions.size(); ++k)
            ASSERT_GT(o.positions[k], o.positions[k - 1]) << "progress line " << k;
        std::ifstream flag(dir / "CAL_FLG");
        std::string first;
        std::getline(flag, first);
        EXPECT_EQ(first, "1\r");
        for (const char* f : {"kuidata.csv", "siji.csv", "kui_siji.csv", "kui_top.csv", "kui_nire.csv",
                              "dmndata.csv", "jbkdata.csv", "test_siji.csv", "Ketsugo.csv"})
            EXPECT_FALSE(fs::exists(dir / f)) << f;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            // No temporary file of a result left behind.
            EXPECT_NE(name[0], '.') << name;
            // A check file is there whole or not at all.
            if (name == "ks_data.csv") {
                auto rows = [](const fs::path& f) {
                    std::ifstream in(f, std::ios::binary);
                    long long n = 0;
                    std::string row;
                    while (std::getline(in, row)) ++n;
                    return n;
                };
                EXPECT_EQ(rows(e.path()), rows(dir / "t_gryk.csv"));
            }
        }
        fs::remove_all(dir);
    }
}

}  // namespace
