/*
 * Runs small shell scripts from a temporary folder through PosixProcessRunner and checks what
 * comes back. RunAndWait returns one outcome holding the kind of end, its code and the standard
 * error text, while lines of standard output go to the caller's callback. Tests about waiting also
 * bound the elapsed time, since a late return would otherwise look like a correct one.
 */
#include "harlune/shell/process.hpp"

#include <chrono>
#include <csignal>
#include <unistd.h>

#include "test_folder.hpp"

namespace harlune::shell {
namespace {

using testing::TempFolder;
using End = ProcessOutcome::End;

// The meaning of code depends on end: the exit code for Exited, the signal number for Signalled.
struct Case {
    const char* body;
    End end;
    int code;
    const char* stderrText;
};

TEST(ProcessRunner, ReportsEveryWayAProgramEnds) {
    // In the kill rows $$ is the shell's own process id, so the script dies of the signal itself.
    // 259 is 256 + 3, which leaves 3.
    const Case cases[] = {
        {"exit 0", End::Exited, 0, ""},
        {"echo 'error: ファイルが見つかりません' >&2; exit 1", End::Exited, 1, "error: ファイルが見つかりません\n"},
        {"exit 3", End::Exited, 3, ""},
        {"exit 259", End::Exited, 3, ""},  // only 8 bits of a code survive
        {"kill -SEGV $$", End::Signalled, SIGSEGV, ""},
        {"kill -TERM $$", End::Signalled, SIGTERM, ""},
    };
    TempFolder dir;
    PosixProcessRunner runner;
    for (const auto& c : cases) {
        dir.Script("prog", c.body);
        const auto outcome = runner.RunAndWait(dir.path() / "prog", {}, dir.path(), {});
        EXPECT_EQ(outcome.end, c.end) << c.body;
        EXPECT_EQ(outcome.code, c.code) << c.body;
        EXPECT_EQ(outcome.stderrText, c.stderrText) << c.body;
    }
}

TEST(ProcessRunner, MissingProgramIsNotStarted) {
    TempFolder dir;
    PosixProcessRunner runner;
    const auto outcome = runner.RunAndWait(dir.path() / "absent", {}, dir.path(), {});
    EXPECT_EQ(outcome.end, End::NotStarted);
    EXPECT_FALSE(outcome.startError.empty());
    dir.Write("plain", "not a program");
    EXPECT_EQ(runner.RunAndWait(dir.path() / "plain", {}, dir.path(), {}).end, End::NotStarted);
}

TEST(ProcessRunner, HandsOverOutputLinesAndArgumentsInTheWorkFolder) {
    TempFolder dir;
    // The third line ends in CR LF and the last has no line end at all; both must arrive as bare
    // text.
    dir.Script("prog", "echo \"$1|$2\"; pwd; printf 'progress 1 5\\r\\nlast'");
    PosixProcessRunner runner;
    std::vector<std::string> lines;
    const auto outcome = runner.RunAndWait(dir.path() / "prog", {"/NotEdit", "a b"}, dir.path(),
                                           [&](std::string_view l) { lines.emplace_back(l); });
    EXPECT_EQ(outcome.end, End::Exited);
    // Stops the test here on a wrong count, as the indexing below would read past the end.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "/NotEdit|a b");
    EXPECT_EQ(std::filesystem::canonical(lines[1]), std::filesystem::canonical(dir.path()));
    EXPECT_EQ(lines[2], "progress 1 5");
    EXPECT_EQ(lines[3], "last");
}

TEST(ProcessRunner, TerminateStopsTheProgramAndTheWaitDoesNotSpin) {
    TempFolder dir;
    // With exec, sleep takes over the shell's process, so the signal hits sleep itself and no
    // child is left holding the output open.
    dir.Script("prog", "echo started; exec sleep 30");
    int idles = 0;
    PosixProcessRunner runner([&] { ++idles; }, 50);
    const auto start = std::chrono::steady_clock::now();
    const auto outcome = runner.RunAndWait(dir.path() / "prog", {}, dir.path(), [&](std::string_view l) {
        if (l == "started") runner.Terminate();
    });
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(outcome.end, End::Signalled);
    EXPECT_EQ(outcome.code, SIGTERM);
    // Far below the 30 seconds of the sleep, so only an early stop passes.
    EXPECT_LT(seconds, 10.0);
    EXPECT_LT(idles, 200);
}

TEST(ProcessRunner, ProgramThatLeavesItsOutputOpenStillEnds) {
    TempFolder dir;
    // A background child keeps the pipes open after the program itself ended.
    dir.Script("prog", "sleep 3 & exit 0");
    PosixProcessRunner runner;
    const auto start = std::chrono::steady_clock::now();
    const auto outcome = runner.RunAndWait(dir.path() / "prog", {}, dir.path(), {});
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(outcome.end, End::Exited);
    // Waiting for the pipes to close would take the child's full 3 seconds and fail this.
    EXPECT_LT(seconds, 2.5);
}

}  // namespace
}  // namespace harlune::shell
