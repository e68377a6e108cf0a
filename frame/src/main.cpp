// Velmik: the frame analysis of the calculation chain.
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/error_exit.hpp"
#include "frame/analysis.hpp"
#include "frame/heap.hpp"

namespace {
std::atomic<bool> g_cancel{false};
extern "C" void OnSignal(int) { g_cancel.store(true); }

void WriteFlagQuietly(const frame::FrameAnalysis& a) {
    try {
        a.WriteCalFlag(1);
    } catch (...) {
    }
}
}  // namespace

int main() {
    frame::PrepareHeapForLargeRuns();
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    setpriority(PRIO_PROCESS, 0, 19);

    const bool tty = isatty(STDOUT_FILENO) != 0;
    frame::RunOptions options;
    options.cancel = &g_cancel;
    options.progress = [tty](long long pos, long long max) {
        if (tty) std::printf("\r計算中 %5.1f%%", max > 0 ? 100.0 * pos / max : 100.0);
        else std::printf("progress %lld %lld\n", pos, max);
        std::fflush(stdout);
    };
    options.memoryText = [](const std::string& text) {
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
    };
    options.warning = [](const std::string& text) { std::fprintf(stderr, "warning: %s\n", text.c_str()); };
    frame::FrameAnalysis analysis(std::filesystem::current_path(), options);
    try {
        analysis.ReadAnalysisInput();
        analysis.Run();
        if (tty) std::printf("\n");
        return 0;
    } catch (const frame::FileMissing& e) {
        common::ShowErrorAndExit(e.what());
    } catch (const frame::ConcreteStrengthError& e) {
        common::ShowErrorAndExit(e.what());
    } catch (const std::exception& e) {
        WriteFlagQuietly(analysis);
        common::ShowErrorAndExit(e.what());
    }
}
