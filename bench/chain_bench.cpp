// Wall time, CPU time, peak memory and bytes written of each program of the
// whole chain (tismol, brannet, velmik, qantor, lintove --pdf) on the
// example piers and, with --large, on two piers generated at the input
// limits, as Harlune runs them one after the other in the program folder. Each example runs in a fresh copy of the program folder, each
// program in a child process of its own, so its peak memory and CPU time are
// its own. The machine is often shared: every chain runs several times, all
// piers in turn, and the least and the middle figure of each are shown.
//
//   chain_bench                  every example, three runs
//   chain_bench --runs N         N runs of each chain
//   chain_bench --only NAME      one example or generated pier
//   chain_bench --large          also the input-limit pier and the largest
//                                model (a minute or more each run)
//   chain_bench --lines N[,N...] the piers of N pile lines each way, generated
//                                as the input-limit pier is (40 is that
//                                pier), and the growth of each program with N
//   chain_bench --with DIR       the programs found in DIR instead of the
//                                build's (another build, to set beside)
//   chain_bench --keep DIR       the folder of each example's last run left in DIR
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "install/projects.hpp"
#include "program_folder.hpp"
#include "project/catalogs.hpp"
#include "project/input_table.hpp"
#include "project/project_file.hpp"
#include "project/version.hpp"

namespace fs = std::filesystem;

namespace {

const char* const kExamples[] = {"rc_pier", "pc_pier", "rc_pier_limit_state", "rc_pier_soft_clay"};

// A pier built from the RC example: `lines` pile lines each way, those
// along the face line in pairs at one position, so that the studied bent
// across the block holds 2 × `lines` piles; every pile vertical, in 20 soil
// layers from its ground level to its tip.
struct Generated {
    std::string name;
    std::string description;
    int lines;
    double blockWidth;  // m across the face line, the bent's deck
    double pileLength;  // m from the head to the tip
};

const Generated kGenerated[] = {
    {"limits", "input-limit pier: 40 lines paired, 80 piles, 20 layers", common::limits::kPileLines, 199.0, 36.0},
    {"largest", "largest model: 80 piles of 150 m, 1000 m deck", common::limits::kPileLines, 1000.0, 150.0},
};

// The input-limit pier with `lines` pile lines: the same spacing of 5 m
// across the face line, so the deck grows with the lines (40 is `limits`).
Generated PierOfLines(int lines) {
    const std::string count = std::to_string(lines);
    return {"lines" + count, count + " lines paired, " + std::to_string(2 * lines) + " piles, 20 layers", lines,
            4.0 + 5.0 * (lines - 1), 36.0};
}

harlune::Project_Data GeneratedPier(const Generated& size) {
    harlune::Project_Data d = install::RcExampleProject();
    d.basic.title = std::string("生成した横桟橋 ") + size.name;
    d.basic.pier_shape = 0;
    auto& g = d.geometry;
    // A level seabed, as the recorded figures assume: on the example's slope
    // some piles' characteristic value need not settle in these layers.
    g.design_depth_back = g.design_depth_front;
    const harlune::Pile_Record pile = d.pile(1, 1);  // a vertical pile
    const harlune::Corrosion_Ranges corrosion = d.pile(0, 1).corrosion;
    const int lines = size.lines;
    harlune::Set_Pile_Line_Counts(d, lines, lines);
    // Along the face line: pairs 5 m apart; across: edges of 2 m.
    g.pile_positions[0].assign(lines + 2, 0.0);
    for (int i = 1; i <= lines; ++i) g.pile_positions[0][i] = 2.5 + 5.0 * ((i - 1) / 2);
    g.block_length = g.pile_positions[0][lines] + 2.5;
    g.pile_positions[0][lines + 1] = g.block_length;
    g.block_width = size.blockWidth;
    g.pile_positions[1].assign(lines + 2, 0.0);
    const double spacing = std::floor((size.blockWidth - 4.0) / (lines - 1) * 10.0) / 10.0;
    for (int j = 1; j <= lines; ++j) g.pile_positions[1][j] = 2.0 + spacing * (j - 1);
    g.pile_positions[1][lines + 1] = g.block_width;
    g.study_position = {0, static_cast<std::int16_t>(lines / 2 - 1)};  // the pair at the block end

    const double head = (g.deck_top + g.deck_bottom) / 2.0;
    const double tip = head - size.pileLength;
    auto edge = [](double distance) { return std::min(std::round(distance * 1000.0) / 1000.0, 2.5); };
    for (int j = 1; j <= lines; ++j) {
        d.pile(0, j).corrosion = corrosion;
        d.pile(0, j).pile_count = 1;
    }
    for (int i = 1; i <= lines; ++i) {
        d.pile(i, 0).pile_count = 1;
        for (int j = 1; j <= lines; ++j) {
            harlune::Pile_Record& p = d.pile(i, j);
            p = pile;
            p.dims.length = size.pileLength;
            const double along = g.pile_positions[0][i], across = g.pile_positions[1][j];
            p.dims.edge_parallel = {edge(g.block_length - along), edge(along)};
            p.dims.edge_perpendicular = {edge(g.block_width - across), edge(across)};
            // Sand growing denser with depth, the bearing gravel last.
            auto& s = p.soil;
            const double ground = install::VirtualGroundLevel(d, across, 0.0);
            const double thickness = std::floor((ground - tip) / 20.0 * 10.0) / 10.0;
            s.layer_count = 20;
            // The section changes at the top of the fourth layer: a change
            // within a layer would cut one more element in the soil than
            // Qantor reads (21 for 20 layers).
            p.dims.section_change_length = std::round((head - ground + 3.0 * thickness) * 1000.0) / 1000.0;
            for (int k = 1; k <= 20; ++k) {
                s.top_level[k] = k == 1 ? ground : ground - thickness * (k - 1);
                s.cohesion[k] = s.cohesion_gradient[k] = s.cohesion_ref_level[k] = 0.0;
                s.skin_friction_code[k] = k == 20 ? 1 : 0;
                s.kh_method[k] = 3;
                s.n_value[k] = k == 20 ? 50.0 : 8.0 + 2.0 * k;
                s.unit_weight[k] = k == 20 ? 11.0 : 10.0;
                s.friction_angle[k] = k == 20 ? 40.0 : 30.0 + k / 4.0;
                s.wall_friction_angle[k] = k == 20 ? 20.0 : 15.0;
            }
        }
    }
    // The example's point loads as the input table takes them on this
    // block: a load it refuses there (a crane at 20 m on a block of 15 m) is
    // dropped from its case, the others kept in their order.
    auto& e = d.external;
    for (int c = 0; c < harlune::Load_Case_Count; ++c) {
        harlune::Load_Case& loads = e.cases[static_cast<std::size_t>(c)];
        int kept = 0;
        for (int r = 1; r <= e.row_count[static_cast<std::size_t>(c)]; ++r) {
            const auto row = static_cast<std::size_t>(r);
            if (harlune::Judge(d, harlune::Input::Load_X, {.k = r, .c = c}, loads.x[row])) continue;
            const auto to = static_cast<std::size_t>(++kept);
            loads.x[to] = loads.x[row], loads.V[to] = loads.V[row], loads.H[to] = loads.H[row],
            loads.M[to] = loads.M[row];
            loads.crane_flag[to] = loads.crane_flag[row], loads.crane_state[to] = loads.crane_state[row];
        }
        for (std::size_t r = static_cast<std::size_t>(kept) + 1; r < loads.x.size(); ++r)
            loads.x[r] = loads.V[r] = loads.H[r] = loads.M[r] = 0.0, loads.crane_flag[r] = loads.crane_state[r] = 0;
        e.row_count[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(kept);
    }
    // One span between neighbouring distinct positions and one to each
    // block edge, each with the uplift coefficient 1.0.
    for (int dir = 0; dir < 2; ++dir) {
        const auto& pos = g.pile_positions[dir];
        int spans = static_cast<int>(std::set<double>(pos.begin() + 1, pos.begin() + 1 + lines).size()) - 1;
        spans += (pos[0] != pos[1]) + (pos[lines] != pos[lines + 1]);
        e.Span_Cnt[dir] = static_cast<std::int16_t>(spans);
        e.Uplift_K[dir].assign(spans + 1, 1.0);
        e.Uplift_K[dir][0] = 0.0;
    }
    return d;
}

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

// What became of writing a generated pier's project file.
enum class Written { kTaken, kRefused, kFailed };

// The generated pier's project file, written as Harlune writes a project,
// then read back: a pier the input table does not take (a value Open would
// list, a 0 not entered) is not run, and `why` names the first value.
// Written in a child process: a child started later reports as its peak
// at least what this process held when it forked, and the catalogs and the
// project would be tens of MB of it.
Written WriteGenerated(const Generated& size, const fs::path& path, std::string& why) {
    std::fflush(nullptr);
    int pipe[2];
    if (::pipe(pipe) != 0) return Written::kFailed;
    const pid_t pid = fork();
    if (pid < 0) return Written::kFailed;
    if (pid > 0) {
        close(pipe[1]);
        char buffer[512];
        for (ssize_t n; (n = read(pipe[0], buffer, sizeof buffer)) > 0;)
            why.append(buffer, static_cast<std::size_t>(n));
        close(pipe[0]);
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return Written::kFailed;
        return WEXITSTATUS(status) == 0   ? Written::kTaken
               : WEXITSTATUS(status) == 2 ? Written::kRefused
                                          : Written::kFailed;
    }
    close(pipe[0]);
    const fs::path program(VEK_PROGRAM_DIR);
    harlune::Catalogs catalogs;
    if (!harlune::Get_SysVer(program) || !harlune::Load_Catalogs(program, catalogs)) _exit(1);
    harlune::Get_VerNum();
    harlune::Project_Data data = GeneratedPier(size);
    const harlune::File_Result r = harlune::Write_Project_File(path, data, catalogs, harlune::Current_Version());
    if (!r) {
        std::fprintf(stderr, "%s: %s\n", size.name.c_str(), r.message.c_str());
        std::fflush(stderr);
        _exit(1);
    }
    harlune::Project_Data read;
    harlune::Read_Info info;
    if (!harlune::Read_Project_File(path, read, harlune::Current_Version(), &info)) _exit(1);
    if (info.findings.empty()) _exit(0);
    const std::string first = info.findings.front().Listed();
    if (::write(pipe[1], first.data(), first.size()) < 0) _exit(1);
    _exit(2);
}

// The program folder with the project as its analysis copy and the exchange
// files Harlune writes before it starts the chain.
bool Prepare(const fs::path& dir, const std::string& example, const fs::path& project) {
    fs::remove_all(dir);
    vek::testing::CopyProgramFolder(VEK_PROGRAM_DIR, dir, vek::testing::Programs::Left);
    fs::copy_file(project, dir / "VEK_WIN.CAL", fs::copy_options::overwrite_existing);
    return exchange::WriteCalData(dir, {example, dir.string() + "/"}) &&
           exchange::WriteTimeDate(dir, {26, 12, 1, 9, 5, 33}) &&
           exchange::WriteKjName(dir, {0, {"常時", "地震時", "クレーン設置時", "クレーン設置＋地震時", "牽引時", "接岸時", ""}});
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

// The exponent b of the least-squares line log y = a + b log n: how a
// figure grows with the pile lines.
double GrowthExponent(const std::vector<double>& n, const std::vector<double>& y) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double count = static_cast<double>(n.size());
    for (std::size_t k = 0; k < n.size(); ++k) {
        const double x = std::log(n[k]), v = std::log(std::max(y[k], 1e-6));
        sx += x, sy += v, sxx += x * x, sxy += x * v;
    }
    return (count * sxy - sx * sy) / (count * sxx - sx * sx);
}

// The fewest pile lines of a generated pier: the example's loads stand up
// to 22 m across the face line, and 6 lines make a deck of 29 m.
constexpr int kFewestLines = 6;

// "6,10,40": pile-line counts from kFewestLines to the input limit.
bool ReadLineCounts(const std::string& text, std::vector<int>& counts) {
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const std::string item = text.substr(at, comma - at);
        char* end = nullptr;
        const long n = std::strtol(item.c_str(), &end, 10);
        if (item.empty() || *end != '\0' || n < kFewestLines || n > common::limits::kPileLines) return false;
        counts.push_back(static_cast<int>(n));
        at = comma + 1;
    }
    return !counts.empty();
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 3;
    std::string only;
    bool large = false;
    std::vector<int> lineCounts;
    fs::path with, keep;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        if (a == "--runs" && k + 1 < argc) runs = std::max(1, std::atoi(argv[++k]));
        else if (a == "--only" && k + 1 < argc) only = argv[++k];
        else if (a == "--with" && k + 1 < argc) with = argv[++k];
        else if (a == "--keep" && k + 1 < argc) keep = argv[++k];
        else if (a == "--large") large = true;
        else if (a == "--lines" && k + 1 < argc && ReadLineCounts(argv[k + 1], lineCounts)) ++k;
        else {
            std::fprintf(stderr, "usage: chain_bench [--runs N] [--only NAME] [--large] [--lines N[,N...]] "
                                 "[--with DIR] [--keep DIR]\n"
                                 "  --lines: pile lines from %d to %d\n",
                         kFewestLines, common::limits::kPileLines);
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
    // Name and project file of each pier to run, and its pile lines when it
    // is one of a series.
    struct Pier {
        std::string name;
        fs::path project;
        int lines = 0;
    };
    std::vector<Pier> piers;
    if (lineCounts.empty() || !only.empty())
        for (const char* example : kExamples)
            if (only.empty() || only == example)
                piers.push_back({example, fs::path(VEK_PROGRAM_DIR) / "examples" / (std::string(example) + ".vek")});
    fs::create_directories(root);
    std::vector<std::pair<Generated, int>> generated;
    for (const Generated& size : kGenerated)
        if (only.empty() ? large : only == size.name) generated.push_back({size, 0});
    for (int n : lineCounts) generated.push_back({PierOfLines(n), n});
    // The piers of the series the input table does not take, with why.
    std::vector<std::string> notTaken;
    for (const auto& [size, lines] : generated) {
        const fs::path project = root / (size.name + ".vek");
        std::string why;
        const Written written = WriteGenerated(size, project, why);
        if (written == Written::kFailed) {
            std::printf("%-22s the project could not be written\n", size.name.c_str());
            return 1;
        }
        if (written == Written::kRefused) {
            std::printf("%s: %s: not run, the input table does not take it: %s\n", size.name.c_str(),
                        size.description.c_str(), why.c_str());
            notTaken.push_back(size.name + " (not taken by the input table)");
            continue;
        }
        std::printf("%s: %s\n", size.name.c_str(), size.description.c_str());
        piers.push_back({size.name, project, lines});
    }
    std::fflush(stdout);
    int failed = 0;
    // Per program and the whole chain, the least wall and CPU time of each
    // pier of the series.
    std::vector<double> seriesLines;
    std::vector<std::vector<double>> seriesWall(Chain().size() + 1), seriesCpu(Chain().size() + 1);
    // Per pier, per program and then the whole chain, each run's figures.
    std::vector<std::vector<std::vector<Measure>>> measures(piers.size(),
                                                            std::vector<std::vector<Measure>>(Chain().size() + 1));
    // Round after round, every pier in each: a change in the machine's
    // speed falls on all piers alike, and the growth with the lines stays
    // the program's own.
    for (int r = 0; r < runs; ++r)
        for (std::size_t p = 0; p < piers.size(); ++p) {
            const char* example = piers[p].name.c_str();
            const fs::path dir = root / example;
            if (!Prepare(dir, example, piers[p].project)) {
                std::printf("%-22s the program folder could not be prepared\n", example);
                return 1;
            }
            Measure whole;
            whole.status = 0;
            for (std::size_t s = 0; s < Chain().size(); ++s) {
                const Measure m = Run(ProgramPath(with, Chain()[s].program), Chain()[s].args, dir);
                measures[p][s].push_back(m);
                // A large pier runs for minutes: each program as it ends.
                std::fprintf(stderr, "%s run %d: %s %.3f s wall, %.3f s cpu, %.1f MB, %.1f MB written, exit %d\n",
                             example, r + 1, Chain()[s].program, m.wall, m.cpu, m.peakMB, m.writtenMB, m.status);
                whole.wall += m.wall;
                whole.cpu += m.cpu;
                whole.peakMB = std::max(whole.peakMB, m.peakMB);
                whole.writtenMB += m.writtenMB;
                if (m.status != 0) whole.status = m.status;
            }
            measures[p].back().push_back(whole);
        }
    for (std::size_t p = 0; p < piers.size(); ++p) {
        const char* example = piers[p].name.c_str();
        // A pier of the series whose chain failed in any run is left out of
        // the growth fit: its times are of a run cut short.
        bool whole = true;
        for (const Measure& m : measures[p].back()) whole = whole && m.status == 0;
        if (piers[p].lines > 0 && !whole) notTaken.push_back(piers[p].name + " (a program failed)");
        for (std::size_t s = 0; s <= Chain().size(); ++s) {
            std::vector<double> wall, cpu, peak, written;
            bool ok = true;
            for (const Measure& m : measures[p][s]) {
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
            if (piers[p].lines > 0 && whole) {
                seriesWall[s].push_back(Least(wall));
                seriesCpu[s].push_back(Least(cpu));
            }
        }
        if (piers[p].lines > 0 && whole) seriesLines.push_back(piers[p].lines);
        if (!keep.empty()) {
            fs::create_directories(keep);
            fs::remove_all(keep / example);
            fs::rename(root / example, keep / example);
        }
    }
    std::fflush(stdout);
    fs::remove_all(root);
    if (!lineCounts.empty()) {
        std::string left;
        for (const std::string& name : notTaken) left += (left.empty() ? "" : ", ") + name;
        if (std::set<double>(seriesLines.begin(), seriesLines.end()).size() >= 2) {
            std::printf(
                "\nGrowth with the pile lines (%g to %g): the exponent b of time ~ lines^b,\n"
                "fitted to the least time of each pier that ran whole.\n",
                *std::min_element(seriesLines.begin(), seriesLines.end()),
                *std::max_element(seriesLines.begin(), seriesLines.end()));
            if (!left.empty()) std::printf("Left out of the fit: %s.\n", left.c_str());
            std::printf("\n%-8s | %-8s | %s\n", "program", "cpu b", "wall b");
            for (std::size_t s = 0; s <= Chain().size(); ++s)
                std::printf("%-8s | %-8.2f | %.2f\n", s < Chain().size() ? Chain()[s].program : "chain",
                            GrowthExponent(seriesLines, seriesCpu[s]), GrowthExponent(seriesLines, seriesWall[s]));
        } else {
            std::printf("\nNo growth fitted: fewer than two piers of the series ran whole%s%s.\n",
                        left.empty() ? "" : "; left out: ", left.c_str());
        }
    }
    return failed == 0 && notTaken.empty() ? 0 : 1;
}
