#pragma once
// Starting a program of the program folder and waiting for it.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace harlune::shell {

struct ProcessOutcome {
    enum class End { Exited, Signalled, NotStarted };
    End end = End::NotStarted;
    int code = 0;            // exit code, or the signal number
    std::string stderrText;  // everything the program wrote to standard error
    std::string startError;  // why it could not be started
};

// Runs one program at a time. The wait hands every complete line of the
// program's standard output to `onLine` and calls `idle` between reads so the
// caller can keep its window alive; it never spins.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    virtual ProcessOutcome RunAndWait(const std::filesystem::path& program,
                                      const std::vector<std::string>& args,
                                      const std::filesystem::path& workFolder,
                                      const std::function<void(std::string_view)>& onLine) = 0;
    // Asks the running program to stop (SIGTERM); nothing when none runs.
    virtual void Terminate() = 0;
};

// fork/exec with pipes for both output streams; no shell.
class PosixProcessRunner : public ProcessRunner {
public:
    explicit PosixProcessRunner(std::function<void()> idle = {}, int idleMillis = 50)
        : idle_(std::move(idle)), idle_millis_(idleMillis) {}
    ProcessOutcome RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
                              const std::filesystem::path& workFolder,
                              const std::function<void(std::string_view)>& onLine) override;
    void Terminate() override;

private:
    std::function<void()> idle_;
    int idle_millis_;
    int pid_ = -1;
};

}  // namespace harlune::shell
