// Wall time, CPU time, peak memory and bytes written of each program of the
// whole chain (tismol, brannet, velmik, qantor, lintove --pdf) on the
// example piers, as Harlune runs them one after the other in the program
// folder. Each example runs in a fresh copy of the program folder, each
// program in a child process of its own, so its peak memory and CPU time are
// its own. The machine is often shared: every chain runs several times and
// the least and the middle figure of each are shown.
//
//   chain_bench                  every example, three runs
//   chain_bench --runs N         N runs of each chain
//   chain_bench --only NAME      one example
//   chain_bench --with DIR       the programs found in DIR instead of the
//                                build's (another build, to set beside)
//   chain_bench --keep DIR       the folder of each example's last run left in DIR
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/text_file.hpp"
#include "program_folder.hpp"

namespace fs = std::filesystem;

namespace {

const char* const kExamples[] = {"rc_pier", "pc_pier", "rc_pier_limit_state", "rc_pier_soft_clay"};

struct Step {
    const char* program;
    std::vector<std::string> args;
};

const std::vector<Step>& Chain() {
    static const std::vector<Step> chain = {
        {"tismol", {}}, {"brannet", {}}, {"velmik", {}}, {"qantor", {}}, {"lintove", {"--pdf", "report.pdf"}},
    };
    return chain;
}

struct Measure {
    double wall = 0.0, cpu = 0.0, peakMB = 0.0, writtenMB = 0.0;
    int status = -1;
};

// Size and modification time of every file of a folder.
using Snapshot = std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>>;

Snapshot Take(const fs::path& dir) {
    Snapshot s;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) s[e.path().filename().string()] = {e.file_size(), e.last_write_time()};
    return s;
}

// Bytes of the files a program made or wrote anew.
double WrittenMB(const Snapshot& before, const Snapshot& after) {
    std::uintmax_t bytes = 0;
    for (const auto& [name, v] : after) {
        const auto was = before.find(name);
        if (was == before.end() || was->second != v) bytes += v.first;
    }
    return bytes / 1e6;
}

Measure Run(const fs::path& program, const std::vector<std::string>& args, const fs::path& dir) {
    const Snapshot before = Take(dir);
    std::fflush(stdout);  // nothing buffered is written twice
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("stderr.txt", "a", stderr)) _exit(127);
        std::vector<char*> argv;
        std::string path = program.string();
        argv.push_back(path.data());
        std::vector<std::string> copies = args;
        for (auto& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    Measure m;
    if (pid < 0) return m;
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    m.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    m.cpu = ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec + ru.ru_stime.tv_usec / 1e6;
    m.peakMB = ru.ru_maxrss / 1024.0;
    m.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m.writtenMB = WrittenMB(before, Take(dir));
    return m;
}

// The program folder with the exchange files Harlune writes before it
// starts the chain.
bool Prepare(const fs::path& dir, const std::string& example) {
    fs::remove_all(dir);
    vek::testing::CopyProgramFolder(VEK_PROGRAM_DIR, dir, vek::testing::Programs::Left);
    fs::copy_file(fs::path(VEK_PROGRAM_DIR) / "examples" / (example + ".vek"), dir / "VEK_WIN.CAL",
                  fs::copy_options::overwrite_existing);
    common::TextWriter data(dir / "CAL_DATA");
    data.WriteLine(example);
    data.WriteLine(dir.string() + "/");
    common::TextWriter date(dir / "TIMEDATE");
    date.WriteLine("26/12/01");
    date.WriteLine("09:05:33");
    common::TextWriter names(dir / "KJ_Name");
    for (const char* line : {"          0", "常時", "地震時", "クレーン設置時", "クレーン設置＋地震時", "牽引時", "接岸時", ""})
        names.WriteLine(line);
    return data.Close() && date.Close() && names.Close();
}

fs::path ProgramPath(const fs::path& with, const std::string& name) {
    if (!with.empty() && fs::is_regular_file(with / name)) return with / name;
    return fs::path(VEK_PROGRAM_DIR) / name;
}

double Least(std::vector<double> v) { return *std::min_element(v.begin(), v.end()); }
double Middle(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string Pair(const std::vector<double>& v, const char* format) {
    char a[32], b[32];
    std::snprintf(a, sizeof a, format, Least(v));
    std::snprintf(b, sizeof b, format, Middle(v));
    return std::string(a) + " / " + b;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 3;
    std::string only;
    fs::path with, keep;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        if (a == "--runs" && k + 1 < argc) runs = std::max(1, std::atoi(argv[++k]));
        else if (a == "--only" && k + 1 < argc) only = argv[++k];
        else if (a == "--with" && k + 1 < argc) with = argv[++k];
        else if (a == "--keep" && k + 1 < argc) keep = argv[++k];
        else {
            std::fprintf(stderr, "usage: chain_bench [--runs N] [--only NAME] [--with DIR] [--keep DIR]\n");
            return 2;
        }
    }
    const fs::path root = fs::temp_directory_path() / ("chain_bench_" + std::to_string(getpid()));
    std::printf("The whole chain, %d run%s of each example. wall: elapsed time; cpu: user + system time;\n"
                "peak: the process's maximum resident set; written: bytes of the files the program\n"
                "made or wrote anew. Least / middle of the runs.\n\n",
                runs, runs == 1 ? "" : "s");
    std::printf("%-22s %-8s | %-15s | %-15s | %-15s | %s\n", "example", "program", "wall s", "cpu s", "peak MB",
                "written MB");
    int failed = 0;
    for (const char* example : kExamples) {
        if (!only.empty() && only != example) continue;
        const fs::path dir = root / example;
        // per program, then the whole chain last
        std::vector<std::vector<Measure>> measures(Chain().size() + 1);
        for (int r = 0; r < runs; ++r) {
            if (!Prepare(dir, example)) {
                std::printf("%-22s the program folder could not be prepared\n", example);
                return 1;
            }
            Measure whole;
            whole.status = 0;
            for (std::size_t s = 0; s < Chain().size(); ++s) {
                const Measure m = Run(ProgramPath(with, Chain()[s].program), Chain()[s].args, dir);
                measures[s].push_back(m);
                whole.wall += m.wall;
                whole.cpu += m.cpu;
                whole.peakMB = std::max(whole.peakMB, m.peakMB);
                whole.writtenMB += m.writtenMB;
                if (m.status != 0) whole.status = m.status;
            }
            measures.back().push_back(whole);
        }
        for (std::size_t s = 0; s <= Chain().size(); ++s) {
            std::vector<double> wall, cpu, peak, written;
            bool ok = true;
            for (const Measure& m : measures[s]) {
                wall.push_back(m.wall);
                cpu.push_back(m.cpu);
                peak.push_back(m.peakMB);
                written.push_back(m.writtenMB);
                ok = ok && m.status == 0;
            }
            if (!ok) ++failed;
            const char* name = s < Chain().size() ? Chain()[s].program : "chain";
            std::printf("%-22s %-8s | %-15s | %-15s | %-15s | %.1f%s\n", s == 0 ? example : "", name,
                        Pair(wall, "%.3f").c_str(), Pair(cpu, "%.3f").c_str(), Pair(peak, "%.1f").c_str(),
                        Middle(written), ok ? "" : "  (failed: see stderr.txt)");
        }
        std::fflush(stdout);
        if (!keep.empty()) {
            fs::create_directories(keep);
            fs::remove_all(keep / example);
            fs::rename(dir, keep / example);
        }
    }
    fs::remove_all(root);
    return failed == 0 ? 0 : 1;
}
