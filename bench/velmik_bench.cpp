// Wall time and peak memory of the frame analysis on generated pile bents,
// from small to the input limits (40 pile lines, paired, 20 soil layers, a
// long deck): the frame solve and the whole run with the sparse solver, and
// the frame solve with the full-matrix reference where it fits.
// Each measurement runs in its own child process so that its peak memory is
// its own.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "frame/analysis.hpp"
#include "support/frame_input_gen.hpp"

namespace fs = std::filesystem;

namespace {

struct Size {
    const char* name;
    int lines;
    bool paired;
    int layers;
    double overhang;
};

struct Measure {
    double seconds = -1.0;
    double solve = -1.0;
    double peakMB = -1.0;
    int n = 0;
    bool ok = false;
};

enum class Job { SparseSolve, SparseRun, DenseSolve };

Measure RunChild(const fs::path& dir, Job job) {
    int fd[2];
    if (pipe(fd) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fd[0]);
        frame::RunOptions o;
        o.solver = job == Job::DenseSolve ? frame::SolverKind::Dense : frame::SolverKind::Sparse;
        o.writeCheckFiles = job == Job::SparseRun;
        const auto t0 = std::chrono::steady_clock::now();
        int n = 0;
        bool ok = false;
        double solve = 0.0;
        try {
            frame::FrameAnalysis a(dir, o);
            a.ReadAnalysisInput();
            if (job == Job::SparseRun) ok = a.Run() == frame::RunStatus::Completed;
            else ok = a.SolveFrame();
            n = a.N;
            solve = a.solveSeconds;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "error: %s\n", e.what());
        }
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        char buf[96];
        const int len = std::snprintf(buf, sizeof buf, "%.6f %.6f %d %d", s, solve, n, ok ? 1 : 0);
        if (write(fd[1], buf, len) != len) _exit(2);
        _exit(0);
    }
    close(fd[1]);
    char buf[96] = {};
    const ssize_t got = read(fd[0], buf, sizeof buf - 1);
    close(fd[0]);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    Measure m;
    int okFlag = 0;
    if (got > 0 && std::sscanf(buf, "%lf %lf %d %d", &m.seconds, &m.solve, &m.n, &okFlag) == 4) m.ok = okFlag == 1;
    m.peakMB = ru.ru_maxrss / 1024.0;
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    // The dense reference is run while its four matrices stay below this size.
    const double denseLimitMB = argc > 1 ? std::atof(argv[1]) : 1500.0;
    const Size sizes[] = {
        {"small: 4 lines, 4 layers", 4, false, 4, 2.0},
        {"medium: 10 lines paired, 10 layers", 10, true, 10, 4.0},
        {"large: 16 lines paired, 14 layers", 16, true, 14, 5.0},
        {"limits: 40 lines paired, 20 layers", 40, true, 20, 10.0},
    };
    const fs::path root = fs::temp_directory_path() / ("velmik_bench_" + std::to_string(getpid()));
    std::printf("frame solve = assembly, factorisation and substitution of the four matrices;\n"
                "whole run = the program's run with every result and check file (ks_data.csv included).\n"
                "Peak memory is the process's maximum resident set.\n\n");
    std::printf("%-36s %6s | %-21s | %-20s | %-21s | %s\n", "example", "N", "sparse: solve / peak",
                "whole run / peak", "dense: solve / peak", "solve speed-up");
    for (const Size& s : sizes) {
        frame_gen::BentParams p;
        p.pileLines = s.lines;
        p.paired = s.paired;
        p.soilLayers = s.layers;
        p.layerThickness = 2.0;
        p.overhang = s.overhang;
        p.spacing = 5.0;
        p.deckSpansBetween = 5;
        const fs::path dir = root / s.name;
        fs::create_directories(dir);
        std::ofstream(dir / "WIN_VEK2.CAL", std::ios::binary) << frame_gen::GenerateBent(p);
        const Measure solve = RunChild(dir, Job::SparseSolve);
        const Measure run = RunChild(dir, Job::SparseRun);
        Measure dense;
        const double denseMB = 4.0 * solve.n * static_cast<double>(solve.n) * 8.0 / 1e6;
        if (denseMB <= denseLimitMB) dense = RunChild(dir, Job::DenseSolve);
        char d[64] = "not run (too large)";
        char sp[32] = "-";
        if (dense.solve >= 0.0) {
            std::snprintf(d, sizeof d, "%7.3f s %7.1f MB", dense.solve, dense.peakMB);
            std::snprintf(sp, sizeof sp, "%.0fx", dense.solve / solve.solve);
        }
        std::printf("%-36s %6d | %7.3f s %8.1f MB | %6.3f s %8.1f MB | %-21s | %s%s\n", s.name,
                    solve.n, solve.solve, solve.peakMB, run.seconds, run.peakMB, d, sp,
                    solve.ok && run.ok ? "" : "  (failed)");
        std::fflush(stdout);
        fs::remove_all(dir);
    }
    fs::remove_all(root);
    return 0;
}
