// Wall time, CPU time, peak memory and bytes written of Velmik's whole run
// (every result and check file, ks_data.csv included) on the example piers
// and on generated pile bents from small to the input limits. Each run is a
// child process of its own, so that its peak memory and CPU time are its own.
//
// Every file a run writes is digested and compared with the digests recorded
// in bench/velmik_digests.txt: a speed-up must leave every byte as it was.
// The figures are set beside the last ones recorded in bench/README.md.
//
//   velmik_bench                 the table, digests compared
//   velmik_bench --record        the same, and the digests written anew
//   velmik_bench --only NAME     one size (its name's first word)
//   velmik_bench --keep DIR      the files of each run left in DIR/<size>
//   velmik_bench --solver [MB]   the frame solve alone, sparse against the
//                                full-matrix reference while it fits in MB
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "builder/build_job.hpp"
#include "common/heap.hpp"
#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "frame/analysis.hpp"
#include "support/frame_input_gen.hpp"
#include "program_folder.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path kDigestFile = fs::path(VEK_SOURCE_DIR) / "bench" / "velmik_digests.txt";
const fs::path kReadme = fs::path(VEK_SOURCE_DIR) / "bench" / "README.md";

// The fields after `example` matter only when it is null: WriteInput then builds the bent from
// them. With `example` set they stay at their defaults and go unread.
struct Size {
    std::string name;
    const char* example = nullptr;  // an example pier, else a generated bent
    int lines = 0;
    bool paired = false;
    int layers = 0;
    double overhang = 0.0;
};

// The first word of each name is the size's identity: it names the run's folder, the rows of the
// digest file and the row looked up in README.md. It must therefore be unique in this list, and
// changing it cuts the size off from its recorded figures.
std::vector<Size> Sizes() {
    return {
        {"rc_pier (example)", "rc_pier"},
        {"pc_pier (example)", "pc_pier"},
        {"rc_pier_limit_state (example)", "rc_pier_limit_state"},
        {"rc_pier_soft_clay (example)", "rc_pier_soft_clay"},
        {"small: 4 lines, 4 layers", nullptr, 4, false, 4, 2.0},
        {"medium: 10 lines paired, 10 layers", nullptr, 10, true, 10, 4.0},
        {"large: 16 lines paired, 14 layers", nullptr, 16, true, 14, 5.0},
        {"limits: 40 lines paired, 20 layers", nullptr, 40, true, 20, 10.0},
    };
}

// Cuts at the first space or colon, so "limits: 40 lines paired, 20 layers" gives "limits" and
// "rc_pier (example)" gives "rc_pier". A name with neither comes back whole.
std::string Key(const std::string& name) { return name.substr(0, name.find_first_of(" :")); }

// WIN_VEK2.CAL of a size into `dir`: an example goes through Brannet first.
bool WriteInput(const Size& s, const fs::path& dir) {
    fs::create_directories(dir);
    if (!s.example) {
        frame_gen::BentParams p;
        p.pileLines = s.lines;
        p.paired = s.paired;
        p.soilLayers = s.layers;
        // Thickness, spacing and deck spans are the same for every generated bent, so these sizes
        // differ only in the values taken from `s`. A change to any of them changes the input, and
        // the recorded digests no longer apply.
        p.layerThickness = 2.0;
        p.overhang = s.overhang;
        p.spacing = 5.0;
        p.deckSpansBetween = 5;
        std::ofstream(dir / "WIN_VEK2.CAL", std::ios::binary) << frame_gen::GenerateBent(p);
        return true;
    }
    // The build folder stands beside `dir`, not in it: main digests what it finds in `dir` after
    // the run, and Brannet's own files must not be counted among Velmik's.
    const fs::path work = dir.parent_path() / (dir.filename().string() + ".build");
    fs::create_directories(work);
    vek::testing::CopyProgramFolder(VEK_PROGRAM_DIR, work, vek::testing::Programs::Left);
    fs::copy_file(fs::path(VEK_PROGRAM_DIR) / "examples" / (std::string(s.example) + ".vek"),
                  work / "VEK_WIN.CAL");
    // CAL_DATA takes the example's name and then the work folder with a closing slash. The time
    // written after it is a constant, not the clock, so the stamps in Brannet's files do not vary
    // from one bench run to the next.
    common::TextWriter data(work / "CAL_DATA");
    data.WriteLine(s.example);
    data.WriteLine(work.string() + "/");
    // Brannet stamps its files with the run's time, as Harlune hands it on.
    if (!data.Close() || !exchange::WriteTimeDate(work, {26, 3, 15, 9, 5, 30}) ||
        !builder::CBuildJob(work).RunBuild())
        return false;
    fs::copy_file(work / "WIN_VEK2.CAL", dir / "WIN_VEK2.CAL");
    fs::remove_all(work);
    return true;
}

// A negative time or peak means not measured; SolverTable relies on this to tell a dense solve
// that was skipped from one that ran.
struct Measure {
    double wall = -1.0, cpu = -1.0, solve = -1.0, peakMB = -1.0;
    int n = 0;
    bool ok = false;
};

// Run does the whole analysis with the sparse solver and writes the check files. The two others
// stop after the frame solve, write no check files and differ only in the solver.
enum class Job { Run, SparseSolve, DenseSolve };

// Forks a child that does the job in `dir` and sends its solve time, N and success flag back as
// one line of text through a pipe. Elapsed time, CPU time and peak memory are taken by the parent
// from outside.
Measure RunChild(const fs::path& dir, Job job) {
    int fd[2];
    if (pipe(fd) != 0) return {};
    // Started before the fork, so the wall time also covers process start, reading the input and
    // the exit; `solve` is the analysis's own figure and is reported apart.
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fd[0]);
        // As velmik's main does.
        common::PrepareHeapForLargeRuns(common::HeapArenas::kOne);
        frame::RunOptions o;
        o.solver = job == Job::DenseSolve ? frame::SolverKind::Dense : frame::SolverKind::Sparse;
        o.writeCheckFiles = job == Job::Run;
        int n = 0;
        bool ok = false;
        double solve = 0.0;
        // An exception must not leave this block, or the child would carry on into the parent's
        // code. After one, `ok` is still false and the line is sent all the same, with N and the
        // solve time at 0 if they were not reached.
        try {
            frame::FrameAnalysis a(dir, o);
            a.ReadAnalysisInput();
            if (job == Job::Run) ok = a.Run() == frame::RunStatus::Completed;
            else ok = a.SolveFrame();
            n = a.N;
            solve = a.solveSeconds;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "error: %s\n", e.what());
        }
        char buf[96];
        const int len = std::snprintf(buf, sizeof buf, "%.6f %d %d", solve, n, ok ? 1 : 0);
        if (write(fd[1], buf, len) != len) _exit(2);
        // _exit, not exit: the child holds a copy of whatever the parent had buffered for stdout,
        // and a normal exit would print it a second time.
        _exit(0);
    }
    // The parent must give up its own write end before reading. Otherwise a child that died
    // without sending its line would leave the pipe open, and the read would wait forever.
    close(fd[1]);
    char buf[96] = {};
    const ssize_t got = read(fd[0], buf, sizeof buf - 1);
    close(fd[0]);
    int status = 0;
    rusage ru{};
    // Waiting for this one pid yields the usage of this child alone, not a sum over all the
    // children so far. The clock is read after it, once the child has ended.
    wait4(pid, &status, 0, &ru);
    Measure m;
    m.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    m.cpu = ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec + ru.ru_stime.tv_usec / 1e6;
    int okFlag = 0;
    // `ok` becomes true only if all three values arrive and the flag is 1. A child that crashed
    // sends nothing, which leaves `solve` at -1 and `ok` false.
    if (got > 0 && std::sscanf(buf, "%lf %d %d", &m.solve, &m.n, &okFlag) == 3) m.ok = okFlag == 1;
    // Linux gives ru_maxrss in kilobytes: 204800 becomes 200.0 MB.
    m.peakMB = ru.ru_maxrss / 1024.0;
    return m;
}

// A 64-bit digest of a file's bytes (two multiply-rotate lanes, 8 bytes a step).
std::string Digest(const fs::path& path, std::uintmax_t& bytes) {
    std::ifstream in(path, std::ios::binary);
    // The size is a multiple of 8, so a full buffer leaves no odd bytes and the bytewise loop
    // below runs only at the end of the file. With another size the digest would depend on where
    // the buffers end.
    std::vector<char> buf(1 << 20);
    std::uint64_t a = 0x243F6A8885A308D3ull, b = 0x13198A2E03707344ull;
    bytes = 0;
    // Valid for r from 1 to 63; at 0 the right shift would be by 64, which is undefined.
    auto rot = [](std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); };
    while (in) {
        in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        std::size_t k = 0;
        for (; k + 8 <= got; k += 8) {
            std::uint64_t w;
            // memcpy reads the word without needing alignment. The word has the machine's byte
            // order, so digests compare only between machines of the same order.
            std::memcpy(&w, buf.data() + k, 8);
            a = rot((a ^ w) * 0x9E3779B97F4A7C15ull, 31);
            b = rot((b + w) * 0xC2B2AE3D27D4EB4Full, 29);
        }
        // The last 1 to 7 bytes go in singly: a file of 20 bytes takes two steps of 8 and then
        // four of 1. The cast to unsigned keeps bytes from 0x80 up from being sign-extended.
        for (; k < got; ++k) {
            a = rot((a ^ static_cast<unsigned char>(buf[k])) * 0x9E3779B97F4A7C15ull, 31);
            b = rot((b + static_cast<unsigned char>(buf[k])) * 0xC2B2AE3D27D4EB4Full, 29);
        }
        bytes += got;
    }
    char text[40];
    std::snprintf(text, sizeof text, "%016llx",
                  static_cast<unsigned long long>(a ^ rot(b, 17) ^ bytes));
    return text;
}

// size key -> file -> "bytes digest"
using Digests = std::map<std::string, std::map<std::string, std::string>>;

// A file that cannot be opened gives an empty map, and each size is then shown as having no
// digests. Fields are split at white space, and the size and digest are rejoined with one space,
// the same form main builds for comparison.
Digests ReadDigests() {
    Digests d;
    std::ifstream in(kDigestFile);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream s(line);
        std::string size, file, bytes, digest;
        if (s >> size >> file >> bytes >> digest) d[size][file] = bytes + " " + digest;
    }
    return d;
}

// Replaces the whole file, so `d` must also hold the sizes that were not run. The maps keep sizes
// and files sorted, so the order of the lines is stable.
void WriteDigests(const Digests& d) {
    std::ofstream out(kDigestFile, std::ios::binary);
    out << "# size file bytes digest: every file of a whole run (velmik_bench --record)\n";
    for (const auto& [size, files] : d)
        for (const auto& [file, v] : files) out << size << ' ' << file << ' ' << v << '\n';
}

// The last figures recorded in README.md: the rows of the table under
// "## Last recorded figures", by the size's first word.
struct Recorded {
    // Zero stands for no recorded figure; the table then shows the new figure without brackets.
    double wall = 0.0, cpu = 0.0, peak = 0.0;
};
std::map<std::string, Recorded> ReadRecorded() {
    std::map<std::string, Recorded> r;
    std::ifstream in(kReadme);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        // Any other second-level heading ends the section, so tables further down are not read.
        if (line.rfind("## ", 0) == 0) inSection = line == "## Last recorded figures";
        if (!inSection || line.rfind("| ", 0) != 0) continue;
        std::vector<std::string> cells;
        // Dropping the leading bar makes cell 0 the size's name; wall, CPU and peak are cells 2, 3
        // and 4.
        std::stringstream s(line.substr(1));
        std::string c;
        while (std::getline(s, c, '|')) cells.push_back(c);
        if (cells.size() < 6) continue;
        Recorded v;
        // This also skips the heading row and the row of dashes, whose third cell does not begin
        // with a number. Text after the number in a cell is ignored.
        if (std::sscanf(cells[2].c_str(), "%lf", &v.wall) != 1) continue;
        std::sscanf(cells[3].c_str(), "%lf", &v.cpu);
        std::sscanf(cells[4].c_str(), "%lf", &v.peak);
        // The blank after the bar has to go first, since Key cuts at the first space and would
        // return an empty key.
        const auto first = cells[0].find_first_not_of(' ');
        r[Key(cells[0].substr(first))] = v;
    }
    return r;
}

int SolverTable(double denseLimitMB, const fs::path& root, const std::string& only) {
    std::printf("frame solve = assembly, factorisation and substitution of the four matrices.\n\n");
    std::printf("%-36s %6s | %-21s | %-21s | %s\n", "example", "N", "sparse: solve / peak",
                "dense: solve / peak", "solve speed-up");
    for (const Size& s : Sizes()) {
        if (!only.empty() && Key(s.name) != only) continue;
        const fs::path dir = root / Key(s.name);
        if (!WriteInput(s, dir)) return 1;
        // The sparse solve comes first because it supplies N, from which the memory of the dense
        // one is estimated.
        const Measure solve = RunChild(dir, Job::SparseSolve);
        Measure dense;
        // Four full N × N matrices of 8-byte numbers: N = 3000 gives 288 MB. At the default limit
        // of 1500 MB the dense solve runs up to N = 6846. The leading 4.0 makes the product
        // floating-point, so a large N cannot overflow an int.
        const double denseMB = 4.0 * solve.n * static_cast<double>(solve.n) * 8.0 / 1e6;
        if (denseMB <= denseLimitMB) dense = RunChild(dir, Job::DenseSolve);
        char d[64] = "not run (too large)";
        char sp[32] = "-";
        if (dense.solve >= 0.0) {
            std::snprintf(d, sizeof d, "%7.3f s %7.1f MB", dense.solve, dense.peakMB);
            std::snprintf(sp, sizeof sp, "%.0fx", dense.solve / solve.solve);
        }
        std::printf("%-36s %6d | %7.3f s %8.1f MB | %-21s | %s%s\n", s.name.c_str(), solve.n,
                    solve.solve, solve.peakMB, d, sp, solve.ok ? "" : "  (failed)");
        std::fflush(stdout);
        fs::remove_all(dir);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool record = false, solver = false;
    double denseLimitMB = 1500.0;
    std::string only;
    fs::path keep;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        if (a == "--record") record = true;
        else if (a == "--only" && k + 1 < argc) only = argv[++k];
        else if (a == "--keep" && k + 1 < argc) keep = argv[++k];
        else if (a == "--solver") {
            solver = true;
            // The limit is optional. atof gives 0 for a word such as "--only", which is then left
            // for the next turn of the loop; "--solver 800" takes both words.
            if (k + 1 < argc && std::atof(argv[k + 1]) > 0.0) denseLimitMB = std::atof(argv[++k]);
        } else {
            std::fprintf(stderr, "usage: velmik_bench [--record] [--only NAME] [--keep DIR] [--solver [MB]]\n");
            return 2;
        }
    }
    // The process id keeps two benches running at once out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("velmik_bench_" + std::to_string(getpid()));
    if (solver) {
        const int rc = SolverTable(denseLimitMB, root, only);
        fs::remove_all(root);
        return rc;
    }
    // Read even with --record: the sizes run replace their own entries and the others stay, so
    // --record --only renews a single size.
    Digests recordedDigests = ReadDigests();
    const auto recorded = ReadRecorded();
    std::printf("Whole run with every result and check file. wall: elapsed time; cpu: user + system\n"
                "time; peak: the process's maximum resident set; written: bytes of all files;\n"
                "files: digests against bench/velmik_digests.txt. In brackets: the figures last\n"
                "recorded in bench/README.md.\n\n");
    std::printf("%-36s %6s | %-17s | %-17s | %-19s | %9s | %s\n", "example", "N", "wall s", "cpu s",
                "peak MB", "written MB", "files");
    // Counts sizes, not files, and decides the exit code. A size without recorded digests is not
    // counted as differing.
    int differing = 0;
    for (const Size& s : Sizes()) {
        const std::string key = Key(s.name);
        if (!only.empty() && key != only) continue;
        const fs::path dir = root / key;
        if (!WriteInput(s, dir)) {
            std::printf("%-36s the input could not be built\n", s.name.c_str());
            return 1;
        }
        const Measure run = RunChild(dir, Job::Run);
        std::map<std::string, std::string> files;
        std::uintmax_t written = 0;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            // The input was there before the run, so it is neither digested nor counted as
            // written.
            if (name == "WIN_VEK2.CAL") continue;
            std::uintmax_t bytes = 0;
            const std::string digest = Digest(e.path(), bytes);
            files[name] = std::to_string(bytes) + " " + digest;
            written += bytes;
        }
        std::string verdict;
        const auto want = recordedDigests.find(key);
        if (record) {
            verdict = "recorded";
            recordedDigests[key] = files;
        } else if (want == recordedDigests.end()) {
            verdict = "no digests recorded";
        } else {
            std::string bad;
            // Two passes are needed: this one finds recorded files that are missing or changed,
            // the next one finds files the record does not know.
            for (const auto& [name, v] : want->second) {
                const auto got = files.find(name);
                if (got == files.end()) bad += " " + name + " (missing)";
                else if (got->second != v) bad += " " + name;
            }
            for (const auto& [name, v] : files)
                if (!want->second.count(name)) bad += " " + name + " (new)";
            verdict = bad.empty() ? std::to_string(files.size()) + " identical" : "DIFFER:" + bad;
            if (!bad.empty()) ++differing;
        }
        // With a recorded figure the cell shows both, so 1.25 now against 1.5 recorded gives
        // "1.250 (1.500)" under "%.3f".
        auto cell = [&](double now, double then, const char* f) {
            char b[48];
            if (then > 0.0) {
                char t[24];
                std::snprintf(t, sizeof t, f, then);
                std::snprintf(b, sizeof b, f, now);
                std::string s = std::string(b) + " (" + t + ")";
                return s;
            }
            std::snprintf(b, sizeof b, f, now);
            return std::string(b);
        };
        const auto then = recorded.count(key) ? recorded.at(key) : Recorded{};
        std::printf("%-36s %6d | %-17s | %-17s | %-19s | %9.1f | %s%s\n", s.name.c_str(), run.n,
                    cell(run.wall, then.wall, "%.3f").c_str(), cell(run.cpu, then.cpu, "%.3f").c_str(),
                    cell(run.peakMB, then.peak, "%.1f").c_str(), written / 1e6, verdict.c_str(),
                    run.ok ? "" : "  (failed)");
        std::fflush(stdout);
        if (!keep.empty()) {
            fs::create_directories(keep);
            // A folder cannot be renamed onto one that has files in it, so what an earlier bench
            // left there goes first. After the rename, the removal of `dir` below finds nothing to
            // do.
            fs::remove_all(keep / key);
            fs::rename(dir, keep / key);
        }
        fs::remove_all(dir);
    }
    fs::remove_all(root);
    // Written only after every chosen size has run; if an input could not be built, main has
    // already returned and the old digests stand.
    if (record) WriteDigests(recordedDigests);
    return differing == 0 ? 0 : 1;
}
