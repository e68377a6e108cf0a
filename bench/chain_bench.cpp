// Wall time, CPU time, peak memory and bytes written of each program of the
// whole chain (tismol, brannet, velmik, qantor, lintove --pdf) on the
// example piers and, with --large, on two piers generated at the input
// limits, as Harlune runs them one after the other in the program folder. Each example runs in a fresh copy of the program folder, each
// program in a child process of its own, so its peak memory and CPU time are
// its own. The machine is often shared: every chain runs several times and
// the least and the middle figure of each are shown.
//
//   chain_bench                  every example, three runs
//   chain_bench --runs N         N runs of each chain
//   chain_bench --only NAME      one example or generated pier
//   chain_bench --large          also the input-limit pier and the largest
//                                model (a minute or more each run)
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
#include "install/projects.hpp"
#include "program_folder.hpp"
#include "project/catalogs.hpp"
#include "project/project_file.hpp"
#include "project/version.hpp"

namespace fs = std::filesystem;

namespace {

const char* const kExamples[] = {"rc_pier", "pc_pier", "rc_pier_limit_state", "rc_pier_soft_clay"};

// A pier as large as a project can make it, built from the RC example: 40
// pile lines each way, those along the face line in pairs at one position,
// so that the studied bent across the block holds 80 piles; every pile
// vertical, in 20 soil layers from its ground level to its tip.
struct Generated {
    const char* name;
    const char* description;
    double blockWidth;  // m across the face line, the bent's deck
    double pileLength;  // m from the head to the tip
};

const Generated kGenerated[] = {
    {"limits", "input-limit pier: 40 lines paired, 80 piles, 20 layers", 199.0, 36.0},
    {"largest", "largest model: 80 piles of 150 m, 1000 m deck", 1000.0, 150.0},
};

harlune::Project_Data GeneratedPier(const Generated& size) {
    harlune::Project_Data d = install::RcExampleProject();
    d.basic.title = std::string("生成した横桟橋 ") + size.name;
    d.basic.pier_shape = 0;
    auto& g = d.geometry;
    // A level seabed, as the figures were first recorded (on the example's
    // slope some piles' characteristic value once did not settle in these
    // layers).
    g.design_depth_back = g.design_depth_front;
    const harlune::Pile_Record pile = d.pile(1, 1);  // a vertical pile
    const harlune::Corrosion_Ranges corrosion = d.pile(0, 1).corrosion;
    constexpr int kLines = common::limits::kPileLines;
    harlune::Set_Pile_Line_Counts(d, kLines, kLines);
    // Along the face line: pairs 5 m apart; across: edges of 2 m.
    g.block_length = 2.5 + 5.0 * (kLines / 2 - 1) + 2.5;
    g.pile_positions[0].assign(kLines + 2, 0.0);
    for (int i = 1; i <= kLines; ++i) g.pile_positions[0][i] = 2.5 + 5.0 * ((i - 1) / 2);
    g.pile_positions[0][kLines + 1] = g.block_length;
    g.block_width = size.blockWidth;
    g.pile_positions[1].assign(kLines + 2, 0.0);
    const double spacing = std::floor((size.blockWidth - 4.0) / (kLines - 1) * 10.0) / 10.0;
    for (int j = 1; j <= kLines; ++j) g.pile_positions[1][j] = 2.0 + spacing * (j - 1);
    g.pile_positions[1][kLines + 1] = g.block_width;
    g.study_position = {0, kLines / 2 - 1};  // the pair at the block end

    const double head = (g.deck_top + g.deck_bottom) / 2.0;
    const double tip = head - size.pileLength;
    auto edge = [](double distance) { return std::min(std::round(distance * 1000.0) / 1000.0, 2.5); };
    for (int j = 1; j <= kLines; ++j) {
        d.pile(0, j).corrosion = corrosion;
        d.pile(0, j).pile_count = 1;
    }
    for (int i = 1; i <= kLines; ++i) {
        d.pile(i, 0).pile_count = 1;
        for (int j = 1; j <= kLines; ++j) {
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
    // One span between neighbouring distinct positions and one to each
    // block edge, each with the uplift coefficient 1.0.
    auto& e = d.external;
    for (int dir = 0; dir < 2; ++dir) {
        const auto& pos = g.pile_positions[dir];
        int spans = static_cast<int>(std::set<double>(pos.begin() + 1, pos.begin() + 1 + kLines).size()) - 1;
        spans += (pos[0] != pos[1]) + (pos[kLines] != pos[kLines + 1]);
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

// The generated pier's project file, written as Harlune writes a project.
bool WriteGenerated(const Generated& size, const fs::path& path) {
    const fs::path program(VEK_PROGRAM_DIR);
    harlune::Catalogs catalogs;
    if (!harlune::Get_SysVer(program) || !harlune::Load_Catalogs(program, catalogs)) return false;
    harlune::Get_VerNum();
    harlune::Project_Data data = GeneratedPier(size);
    const harlune::File_Result r = harlune::Write_Project_File(path, data, catalogs, harlune::Current_Version());
    if (!r) std::fprintf(stderr, "%s: %s\n", size.name, r.message.c_str());
    return r.ok;
}

// The program folder with the project as its analysis copy and the exchange
// files Harlune writes before it starts the chain.
bool Prepare(const fs::path& dir, const std::string& example, const fs::path& project) {
    fs::remove_all(dir);
    vek::testing::CopyProgramFolder(VEK_PROGRAM_DIR, dir, vek::testing::Programs::Left);
    fs::copy_file(project, dir / "VEK_WIN.CAL", fs::copy_options::overwrite_existing);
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
    bool large = false;
    fs::path with, keep;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        if (a == "--runs" && k + 1 < argc) runs = std::max(1, std::atoi(argv[++k]));
        else if (a == "--only" && k + 1 < argc) only = argv[++k];
        else if (a == "--with" && k + 1 < argc) with = argv[++k];
        else if (a == "--keep" && k + 1 < argc) keep = argv[++k];
        else if (a == "--large") large = true;
        else {
            std::fprintf(stderr, "usage: chain_bench [--runs N] [--only NAME] [--large] [--with DIR] [--keep DIR]\n");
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
    // Name and project file of each pier to run.
    std::vector<std::pair<std::string, fs::path>> piers;
    for (const char* example : kExamples)
        if (only.empty() || only == example)
            piers.push_back({example, fs::path(VEK_PROGRAM_DIR) / "examples" / (std::string(example) + ".vek")});
    fs::create_directories(root);
    for (const Generated& size : kGenerated) {
        if (!(only.empty() ? large : only == size.name)) continue;
        const fs::path project = root / (std::string(size.name) + ".vek");
        if (!WriteGenerated(size, project)) {
            std::printf("%-22s the project could not be written\n", size.name);
            return 1;
        }
        std::printf("%s: %s\n", size.name, size.description);
        piers.push_back({size.name, project});
    }
    std::fflush(stdout);
    int failed = 0;
    for (const auto& [name, project] : piers) {
        const char* example = name.c_str();
        const fs::path dir = root / example;
        // per program, then the whole chain last
        std::vector<std::vector<Measure>> measures(Chain().size() + 1);
        for (int r = 0; r < runs; ++r) {
            if (!Prepare(dir, example, project)) {
                std::printf("%-22s the program folder could not be prepared\n", example);
                return 1;
            }
            Measure whole;
            whole.status = 0;
            for (std::size_t s = 0; s < Chain().size(); ++s) {
                const Measure m = Run(ProgramPath(with, Chain()[s].program), Chain()[s].args, dir);
                measures[s].push_back(m);
                // A large pier runs for minutes: each program as it ends.
                std::fprintf(stderr, "%s run %d: %s %.3f s wall, %.3f s cpu, %.1f MB, %.1f MB written, exit %d\n",
                             example, r + 1, Chain()[s].program, m.wall, m.cpu, m.peakMB, m.writtenMB, m.status);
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
