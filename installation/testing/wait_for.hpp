#pragma once
// Waiting for an event in a test: a file written, a line printed, a program
// blocked or ended. A test waits for the event itself, never a fixed time,
// and gives up only after a deadline far above what the event needs on a
// machine shared by several builds: the deadline ends a test that would
// otherwise hang, it is no bound on how long the work may take (a bound on
// cost is one on CPU time or work).

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace vek::testing {

inline constexpr std::chrono::seconds kEventDeadline{300};
// The same in milliseconds, for the toolkit's waits.
inline constexpr int kEventDeadlineMs = static_cast<int>(std::chrono::milliseconds(kEventDeadline).count());

// Looks every few milliseconds until `happened()` holds; false when the
// deadline passed first.
template <class Event>
bool WaitFor(Event happened, std::chrono::seconds deadline = kEventDeadline) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (!happened()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Whether a thread of process `pid` (0: this process; `tid` 0: any of its
// threads) waits in the kernel at a point whose name holds `where`
// ("wait_for_partner": opening a FIFO no one writes; "pipe_read",
// "pipe_write").
inline bool BlockedIn(const std::string& where, long pid = 0, long tid = 0) {
    namespace fs = std::filesystem;
    const fs::path tasks = fs::path("/proc") / (pid ? std::to_string(pid) : std::string("self")) / "task";
    std::error_code ec;
    for (const fs::directory_entry& task : fs::directory_iterator(tasks, ec)) {
        if (tid && task.path().filename() != std::to_string(tid)) continue;
        std::ifstream in(task.path() / "wchan");
        std::string at;
        if (std::getline(in, at) && at.find(where) != std::string::npos) return true;
    }
    return false;
}

}  // namespace vek::testing
