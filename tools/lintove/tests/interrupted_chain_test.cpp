// Programs of the chain ended part way (SIGTERM, as Harlune's cancel and a
// shutdown end them; SIGKILL, as the memory killer does), then run again in
// the folder; and a folder shared by two users. What a run leaves is the
// whole report of a run, a refusal, or nothing: never a hidden temporary
// that no run clears.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "common/error_exit.hpp"
#include "common/file_lock.hpp"
#include "common/run_record.hpp"
#include "fixture.hpp"
#include "pdf_tools.hpp"
#include "program_folder.hpp"
#include "report_folder.hpp"
#include "reportfile/whole_report.hpp"
#include "shared_chain.hpp"
#include "wait_for.hpp"

namespace {

namespace fs = std::filesystem;
using reportfile::test::TempFolder;

const fs::path kPrograms = VEK_PROGRAM_DIR;

int RunProgramIn(const fs::path& folder, const std::string& program, std::string* err = nullptr) {
    const std::string args = program == "lintove" ? " --pdf report.pdf" : "";
    return lintove::test::RunIn(folder, lintove::test::Quoted(kPrograms / program) + args, err);
}

// Hidden entries of the folder (the temporaries of results being written)
// with `containing` in their names, but for `other`.
std::vector<std::string> Hidden(const fs::path& folder, const std::string& containing = "",
                                const fs::path& other = {}) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name[0] == '.' && name.find(containing) != std::string::npos && name != other.filename().string())
            names.push_back(name);
    }
    return names;
}

struct Ended {
    int status = 0;
    std::string err;
    bool caught = false;  // stopped while a temporary of its own was there
};

// Runs `program` in `folder` and sends it `signal` while a temporary it
// made (a hidden entry containing `mark`, not `other`) is there: the
// program stops itself where it opens a hidden entry holding the mark
// (swap_open.cpp, preloaded), and is signalled there and let go on. No
// timing decides where: the program runs at the test's priority, and a
// busy machine makes it slower, never ended elsewhere.
Ended RunAndSignalOnce(const fs::path& folder, const std::string& program, const std::string& mark, int signal,
                       const fs::path& other) {
    Ended e;
    const fs::path errFile = folder.parent_path() / (folder.filename().string() + ".err");
    // The child's environment, made before the fork: the shim preloaded
    // (before the sanitizers' runtime, which must then be told to allow it).
    std::vector<std::string> env;
    for (char** v = environ; *v; ++v) {
        const std::string entry = *v;
        if (!entry.starts_with("LD_PRELOAD=") && !entry.starts_with("VEK_STOP_MARK=") &&
            !entry.starts_with("ASAN_OPTIONS="))
            env.push_back(entry);
    }
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.push_back(std::string("ASAN_OPTIONS=") + (asan && *asan ? std::string(asan) + ":" : "") +
                  "verify_asan_link_order=0");
    env.push_back("LD_PRELOAD=" + std::string(VEK_SWAP_OPEN_LIBRARY));
    env.push_back("VEK_STOP_MARK=" + mark);
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    const std::string exe = (kPrograms / program).string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(err, 2);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        if (::chdir(folder.c_str()) == 0) {
            if (program == "lintove") {
                char* const argv[] = {const_cast<char*>("lintove"), const_cast<char*>("--pdf"),
                                      const_cast<char*>("report.pdf"), nullptr};
                ::execve(exe.c_str(), argv, envp.data());
            } else {
                char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
                ::execve(exe.c_str(), argv, envp.data());
            }
        }
        ::_exit(127);
    }
    const auto until = std::chrono::steady_clock::now() + vek::testing::kEventDeadline;
    bool ended = false;
    while (!e.caught && !ended && std::chrono::steady_clock::now() < until) {
        int status = 0;
        const pid_t got = ::waitpid(pid, &status, WUNTRACED | WNOHANG);
        if (got == 0) {
            ::usleep(1000);
            continue;
        }
        if (got != pid || !WIFSTOPPED(status)) {
            e.status = status;
            ended = true;
            break;
        }
        if (!Hidden(folder, mark, other).empty()) {
            e.caught = true;
            ::kill(pid, signal);
        }
        ::kill(pid, SIGCONT);
    }
    // Once signalled, it stops again at any hidden entry it opens with the
    // mark (its removal of its temporaries, a thread still writing): let go.
    while (!ended) {
        if (::waitpid(pid, &e.status, WUNTRACED) != pid) {
            e.status = -1;
            break;
        }
        if (WIFSTOPPED(e.status)) ::kill(pid, SIGCONT);
        else ended = true;
    }
    e.err = reportfile::test::ReadBytes(errFile);
    fs::remove(errFile);
    return e;
}

// The same until the signal is sent: a run that ended before (all its
// files written at once) leaves the folder as a whole run does, and is run
// again.
Ended RunAndSignal(const fs::path& folder, const std::string& program, const std::string& mark, int signal,
                   const fs::path& other) {
    Ended e;
    for (int tries = 0; tries < 20 && !e.caught; ++tries) e = RunAndSignalOnce(folder, program, mark, signal, other);
    return e;
}

const std::vector<std::string> kChain = {"tismol", "brannet", "velmik", "qantor", "lintove"};

// The mark of a program's temporaries: ".<result>.<mark>-XXXXXX".
std::string MarkOf(const std::string& program) { return program == "lintove" ? ".runs-" : "." + program + "-"; }

// rc_pier's whole chain and PDF, then a second run of it in which each
// program in turn is ended part way and run again, the others running
// whole. A program's run again clears its own temporaries that an ended one
// left; SIGTERM leaves none at all. A cancelled Velmik says so and exits
// with the code of a cancel. Another program's temporary, and one a live
// process holds, stay. The second run ends with its whole report.
TEST(InterruptedChain, EachProgramClearsWhatItsKilledRunLeft) {
    const fs::path whole = lintove::test::WholeChain("rc_pier");
    ASSERT_FALSE(whole.empty());
    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGKILL");
        TempFolder f("interrupted");
        vek::testing::CopyRun(whole, f.path());
        // A temporary of another program, and one of Velmik's that a live
        // process holds: neither is any program's to clear.
        const fs::path foreign = f.path() / ".GRAVUNE.OUT.gravune-Ab12Cd";
        const fs::path held = f.path() / ".kuidata.csv.velmik-Zz99Yy";
        std::FILE* made = std::fopen(foreign.c_str(), "w");
        ASSERT_TRUE(made);
        std::fclose(made);
        const int holder = ::open(held.c_str(), O_RDWR | O_CREAT, 0644);
        ASSERT_EQ(::flock(holder, LOCK_EX), 0);

        lintove::test::WriteRunFiles(f.path(), "rc_pier", "10:00:00");
        const std::string run = common::RunIdentityOf(f.path());
        for (const std::string& program : kChain) {
            SCOPED_TRACE(program);
            const std::string mark = MarkOf(program);
            const Ended e = RunAndSignal(f.path(), program, mark, signal, held);
            ASSERT_TRUE(e.caught) << "ended before a temporary of its own was seen: " << e.status << " " << e.err;
            if (signal == SIGKILL) {
                EXPECT_TRUE(WIFSIGNALED(e.status) && WTERMSIG(e.status) == SIGKILL) << e.status;
            } else if (program == "velmik") {
                // A cancel: CAL_FLG says 1, the exit code says so to a script too.
                EXPECT_TRUE(WIFEXITED(e.status) && WEXITSTATUS(e.status) == common::CancelledExitCode(SIGTERM))
                    << e.status;
                EXPECT_NE(e.err.find("解析を中断しました"), std::string::npos) << e.err;
                EXPECT_EQ(reportfile::test::ReadBytes(f.path() / "CAL_FLG").substr(0, 1), "1");
                EXPECT_FALSE(fs::exists(f.path() / "RUN_VELMIK"));
            } else {
                EXPECT_TRUE(WIFSIGNALED(e.status) && WTERMSIG(e.status) == SIGTERM) << e.status << " " << e.err;
            }
            if (signal == SIGTERM) EXPECT_EQ(Hidden(f.path(), mark, held), std::vector<std::string>{});
            else EXPECT_NE(Hidden(f.path(), mark, held), std::vector<std::string>{});
            std::string err;
            ASSERT_EQ(RunProgramIn(f.path(), program, &err), 0) << err;
            EXPECT_EQ(Hidden(f.path(), mark, held), std::vector<std::string>{});
        }
        // Held by a live process: still there.
        EXPECT_TRUE(fs::exists(held));
        EXPECT_TRUE(fs::exists(foreign));
        ::close(holder);
        fs::remove(foreign);
        fs::remove(held);
        // The second run's report, whole, and nothing hidden or half-written left.
        EXPECT_EQ(Hidden(f.path()), std::vector<std::string>{});
        for (const auto& e : fs::directory_iterator(f.path()))
            EXPECT_EQ(e.path().filename().string().rfind("report.pdf.", 0), std::string::npos) << e.path();
        EXPECT_EQ(reportfile::CheckWholeReport(f.path()), std::nullopt);
        for (const char* program : {"tismol", "brannet", "velmik", "qantor"}) {
            const auto record = common::ReadRunRecord(f.path(), program);
            ASSERT_TRUE(record) << program;
            EXPECT_EQ(record->run, run) << program;
        }
    }
}

// A program folder shared by a group: the lock file the first user's run
// made does not lock the next user out, whether the group may write it
// (as this build makes it) or only read it (as one made under a strict umask, or
// by another version, may be).
TEST(SharedFolder, AnotherUserRunsInTheFolderAfterTheFirst) {
    if (::geteuid() != 0) GTEST_SKIP() << "switching to a second user needs root";
    TempFolder f("shared");
    vek::testing::CopyProgramFolder(kPrograms, f.path(), vek::testing::Programs::Left);
    lintove::test::WriteRunFiles(f.path(), "rc_pier", "09:05:33");
    const mode_t old = ::umask(022);
    std::string err;
    const int first = RunProgramIn(f.path(), "tismol", &err);
    ::umask(old);
    ASSERT_EQ(first, 0) << err;
    struct stat st {};
    ASSERT_EQ(::stat((f.path() / common::kFolderLockName).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    // Everyone may write the folder; the files are the first user's.
    fs::permissions(f.path(), fs::perms::all);

    // The second user: "nobody", in no group of the first.
    const uid_t uid = 65534;
    const gid_t gid = 65534;
    for (const mode_t mode : {0664, 0644}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod((f.path() / common::kFolderLockName).c_str(), mode), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(126);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            if (::chdir(f.path().c_str()) == 0)
                ::execl((kPrograms / "brannet").c_str(), "brannet", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        const auto record = common::ReadRunRecord(f.path(), "brannet");
        ASSERT_TRUE(record);
        EXPECT_EQ(record->run, common::RunIdentityOf(f.path()));
        ASSERT_EQ(::stat((f.path() / "RUN_BRANNET").c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, uid);
        fs::remove(f.path() / "RUN_BRANNET");
    }
    // The lock still keeps a second calculation out, whoever holds it.
    common::FileLock held;
    ASSERT_EQ(common::LockProgramFolder(held, f.path()), std::nullopt);
    EXPECT_EQ(RunProgramIn(f.path(), "brannet", &err), 1);
    EXPECT_EQ(err, "error: " + common::FolderInUseText(f.path()) + "\n");
}

}  // namespace
