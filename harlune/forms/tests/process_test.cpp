// Starting a program of the program folder: exit codes, signals, progress lines,
// standard error, working folder and arguments; nothing hangs or spins.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "forms/services.hpp"

namespace {

namespace fs = std::filesystem;
using forms::PosixProcessService;
using forms::ProcessCallbacks;
using forms::ProcessRequest;
using forms::ProcessResult;
using Outcome = ProcessResult::Outcome;

// Runs a small child program through the process service and checks how its end, its output and
// its failures are reported. SetUp copies the child under the name "velmik" into a folder of its
// own, and Run starts it there with the arguments that choose its behaviour. While a run waits,
// the service calls the pump given to its constructor, which counts the calls and on the third
// makes the file that one child mode waits for. Output lines come back through the callbacks, the
// rest in the result.
class Processes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder.
    folder = fs::temp_directory_path() / ("forms_process_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::copy_file(FORMS_TEST_CHILD, folder / "velmik", fs::copy_options::overwrite_existing);
    // The child prints its working folder with links resolved, so a temporary folder reached
    // through a link would not compare equal without this.
    folder = fs::canonical(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  ProcessResult Run(std::vector<std::string> args, ProcessCallbacks callbacks = {}) {
    return service.Run(ProcessRequest{folder, "velmik", std::move(args)}, callbacks);
  }
  fs::path folder;
  int pumps = 0;
  // The third pump lets the stand-in of "until pumped" end.
  PosixProcessService service{[this] {
    if (++pumps == 3) std::ofstream(folder / "pumped");
  }};
};

TEST_F(Processes, ExitCodesAndSignalsAreReported) {
  // The field code holds an exit code or a signal number, depending on outcome.
  struct Case {
    std::vector<std::string> args;
    Outcome outcome;
    int code;
    bool succeeded;
  } cases[] = {
      {{"exit", "0"}, Outcome::Exited, 0, true},
      {{"exit", "1"}, Outcome::Exited, 1, false},
      {{"exit", "3"}, Outcome::Exited, 3, false},
      {{"exit", "200"}, Outcome::Exited, 200, false},
      {{"signal", std::to_string(SIGKILL)}, Outcome::Signalled, SIGKILL, false},
      {{"signal", std::to_string(SIGTERM)}, Outcome::Signalled, SIGTERM, false},
      {{"quiet", "100"}, Outcome::Exited, 4, false},
  };
  // The "quiet" child closes both output streams and lives on for 100 ms before it returns 4, so
  // the end of its output must not be taken for the end of the program.
  for (const auto& c : cases) {
    ProcessResult r = Run(c.args);
    EXPECT_EQ(r.outcome, c.outcome) << c.args[0] << " " << c.args[1];
    EXPECT_EQ(r.outcome == Outcome::Exited ? r.exitCode : r.signal, c.code) << c.args[0] << " " << c.args[1];
    EXPECT_EQ(r.Succeeded(), c.succeeded);
  }
  EXPECT_EQ(Run({"exit", "3"}).Describe(), "ended with exit code 3");
  EXPECT_NE(Run({"signal", "9"}).Describe().find("signal 9"), std::string::npos);
}

TEST_F(Processes, ProgressLinesArriveOneByOneAndStandardErrorIsKept) {
  std::vector<std::string> lines;
  ProcessResult r = Run({"lines", "5"}, {nullptr, [&](const std::string& l) { lines.push_back(l); }});
  // Five progress lines and the unfinished one, which is delivered although no newline follows it.
  ASSERT_EQ(lines.size(), 6u);
  // The child ends these lines with "\r\n"; neither character is part of what arrives.
  EXPECT_EQ(lines[0], "progress 1");
  EXPECT_EQ(lines[4], "progress 5");
  EXPECT_EQ(lines[5], "last without newline");
  EXPECT_TRUE(r.Succeeded());

  r = Run({"stderr", "\xE5\x85\xA5\xE5\x8A\x9B file missing"});
  EXPECT_EQ(r.exitCode, 1);
  // Unlike the lines above, this text keeps its newline.
  EXPECT_EQ(r.stderrText, "error: \xE5\x85\xA5\xE5\x8A\x9B file missing\n");
}

TEST_F(Processes, WorksInTheProgramFolderWithLiteralArguments) {
  std::vector<std::string> lines;
  Run({"where", "/NotEdit", "a b", "$(touch x); echo *"}, {nullptr, [&](const std::string& l) { lines.push_back(l); }});
  // One line for the folder and one for each of the three arguments; the child does not print
  // "where" itself.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], folder.string());
  EXPECT_EQ(lines[1], "[/NotEdit]");
  EXPECT_EQ(lines[2], "[a b]");
  EXPECT_EQ(lines[3], "[$(touch x); echo *]");
  // A shell would have run the touch and left x in the working folder.
  EXPECT_FALSE(fs::exists(folder / "x"));
}

TEST_F(Processes, ProgramsThatCannotStartAreReportedNotRun) {
  // In turn: a name with no file, a path leading out of the folder, an empty name and a folder
  // that is not absolute.
  for (auto [dir, name] : {std::pair{folder, std::string("tismol")}, std::pair{folder, std::string("../velmik")},
                           std::pair{folder, std::string("")}, std::pair{fs::path("relative"), std::string("velmik")}}) {
    ProcessResult r = service.Run({dir, name, {}});
    EXPECT_EQ(r.outcome, Outcome::StartFailed) << name;
    EXPECT_FALSE(r.error.empty());
  }
}

TEST_F(Processes, TheWaitSleepsAndKeepsTheWindowResponsive) {
  auto start = std::chrono::steady_clock::now();
  // The child looks for "pumped" by its bare name, so it must run in folder to find it, and it
  // returns 0 only if the file turned up.
  ProcessResult r = Run({"until", "pumped"});
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_TRUE(r.Succeeded());                // events were processed while waiting
  EXPECT_LE(pumps, ms / service.pollIntervalMs + 5);  // at most one pump per interval: no spinning
}

TEST_F(Processes, CancelStopsTheProgram) {
  // Set by the start callback and used by the line callback, so the start has to be announced
  // before the first line.
  forms::ProcessControl* control = nullptr;
  ProcessResult r = Run({"forever"}, {[&](forms::ProcessControl& c) { control = &c; },
                                      [&](const std::string& line) {
                                        // Called from inside Run, once the child has said it is
                                        // up. The child never ends by itself, so without this Run
                                        // would not return.
                                        if (line == "started") control->Terminate();
                                      }});
  EXPECT_EQ(r.outcome, Outcome::Signalled);
  EXPECT_EQ(r.signal, SIGTERM);
}

}  // namespace
