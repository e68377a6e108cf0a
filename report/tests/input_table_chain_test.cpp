// The input table against the programs: every value the table takes runs
// through Tismol, Brannet, Velmik and Qantor whole, whatever a program
// refuses the table refused first, and what the programs built is a pier
// (installation/testing/pier_invariants.hpp). The walks start from each
// example and each example turned to the other calculation direction. For
// each row the values at its limits (its range at the place, an extent
// included) and just inside each of its relations are stored and run; each
// code through each of its choices; the pile lines' counts, the study
// positions and the study-position lines as a file may hold them; every
// value the project does not use, at its limits and 0, leaves the analysis
// files as they were; then a seeded walk changes several rows and codes at
// once, to values anywhere in their ranges.
//
// Tismol and Brannet judge every value (every VEK_TABLE_CHAIN_STRIDE-th
// under the sanitizers); Velmik and Qantor run on every
// VEK_TABLE_CHAIN_SHARE-th (every one under the label "long"); a row's
// places are its first, its last and one drawn between (every one with
// VEK_TABLE_CHAIN_EVERY_PLACE, under "long"); the walk's steps are
// VEK_TABLE_WALK_STEPS, seeded by VEK_TABLE_WALK_SEED.
// VEK_TABLE_CHAIN_ONLY runs only the values whose trace holds its text and
// keeps their folders.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>

#include "builder/build_job.hpp"
#include "checklist/job.hpp"
#include "common/format.hpp"
#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "fixture.hpp"
#include "input_values.hpp"
#include "pier_invariants.hpp"
#include "project/applied_settings.hpp"
#include "project/catalogs.hpp"
#include "project/input_fields.hpp"
#include "project/pile_lines.hpp"
#include "project/study_positions.hpp"
#include "project/input_table.hpp"
#include "project/project_file.hpp"
#include "project/version.hpp"

namespace report::test {
namespace {

using harlune::Input;
using harlune::Input_Place;
using harlune::Input_Rule;
using harlune::Order;
using harlune::Project_Data;

int Env_Int(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// The programs' folder side files and catalogues, loaded once, and the
// projects the walks start from: each example, and each example turned to
// the other calculation direction, so that every row that counts in a
// direction is walked in it on either deck.
struct Installation {
    harlune::Catalogs catalogs;
    std::map<std::string, Project_Data> examples;
    std::map<std::string, Project_Data> projects;
    Installation() {
        const fs::path program(VEK_PROGRAM_DIR);
        EXPECT_TRUE(harlune::Get_SysVer(program));
        harlune::Get_VerNum();
        EXPECT_TRUE(harlune::Load_Catalogs(program, catalogs).ok);
        for (const std::string& name : harlune::test::Example_Names()) {
            Project_Data d;
            EXPECT_TRUE(harlune::Read_Project_File(program / "examples" / name, d, harlune::Current_Version()).ok) << name;
            examples[name] = d;
            projects[name] = d;
            d.basic.calc_direction = d.basic.calc_direction == 0 ? 1 : 0;
            projects[name + "（" + (d.basic.calc_direction == 0 ? "法線直角方向" : "法線平行方向") + "に）"] = d;
        }
    }
};
const Installation& Installed() {
    static const Installation installation;
    return installation;
}

// A value the table takes, stored in an example: what a run of it gives.
struct Chain_Result {
    std::string program;  // the first program that refused, "" when all ran
    std::string message;
    std::vector<std::string> faults = {};  // what the pier built breaks of what a pier is
    // The analysis files by name (every .csv, WIN_VEK2.CAL, kekka.dat and
    // Brannet's CHK_DATA), where asked for.
    std::map<std::string, std::string> analysis = {};
};

std::map<std::string, std::string> Analysis_Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".csv") || name == "WIN_VEK2.CAL" || name == "kekka.dat" || name == "CHK_DATA")
            files[name] = ReadBytes(entry.path());
    }
    return files;
}

// What the programs built in `folder`, judged as a pier.
std::vector<std::string> Built_Faults(const fs::path& folder) {
    try {
        return vek::testing::Pier_Faults(vek::testing::Read_Built_Pier(folder));
    } catch (const std::exception& e) {
        return {std::string("読めない: ") + e.what()};
    }
}

// The project written as Harlune writes its analysis copy: the lines, and the
// findings the table makes of them (what Open would list, what the run and
// the batch programs' reader refuse).
struct Written {
    std::vector<std::string> lines;
    Project_Data read;
    std::vector<harlune::Input_Finding> findings;
    std::string refusal;  // the analysis copy's reader's
};

// The lines as a file may hold them otherwise than the writer writes them
// (a field a text editor changed).
using Lines_Edit = std::function<void(std::vector<std::string>&)>;

Written Write(Project_Data d, const Lines_Edit& edit = {}) {
    Written w;
    d.basic.run_mode = 0;
    if (!harlune::Format_Project_File(d, Installed().catalogs, harlune::Current_Version(), w.lines)) {
        w.refusal = "the writer refused";
        return w;
    }
    if (edit) edit(w.lines);
    harlune::Read_Info info;
    if (!harlune::Parse_Project_File(w.lines, "VEK_WIN.CAL", w.read, harlune::Current_Version(), &info).ok) {
        w.refusal = info.refusal;
        return w;
    }
    w.findings = info.findings;
    harlune::Analysis_Values values;
    Project_Data copy;
    harlune::Read_Info copied;
    if (!harlune::Parse_Analysis_Copy(w.lines, "VEK_WIN.CAL", copy, values, &copied).ok) w.refusal = copied.refusal;
    return w;
}

// What the share of whole chains, of the values at the limits and the walk
// cost: under the sanitizers a program runs many times as long.
#if defined(VEK_TEST_SANITIZED)
constexpr int kShare = 40;
constexpr int kLimitStride = 5;
constexpr int kWalkSteps = 40;
constexpr int kUnappliedShare = 0;
#else
constexpr int kShare = 60;
constexpr int kLimitStride = 1;
constexpr int kWalkSteps = 400;
// Brannet's files the same are the whole chain's the same: a few whole
// chains show that the programs after it agree.
constexpr int kUnappliedShare = 60;
#endif

// The seed of the places drawn between a row's first and last.
constexpr unsigned kPlaceSeed = 2027;

// Seconds each program took over the test, printed at its end.
std::map<std::string, double>& Clock() {
    static std::map<std::string, double> clock;
    return clock;
}
template <class Run>
auto Timed(const std::string& program, Run run) {
    const auto t0 = std::chrono::steady_clock::now();
    auto result = run();
    Clock()[program] += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return result;
}

// What the lines of CHK_DATA say when not 0.
const char* const kCheckLines[] = {"腐食で杭厚さがなくなる", "土質", "杭断面"};

// The verdicts of CHK_DATA: "" when every line is 0.
std::string Chk_Data_Fault(const fs::path& folder) {
    std::vector<std::string> lines;
    if (!common::ReadTextLines(folder / "CHK_DATA", lines)) return "CHK_DATA がありません";
    for (std::size_t k = 0; k < 3 && k < lines.size(); ++k)
        if (lines[k].find_first_not_of(" 0") != std::string::npos)
            return std::string("CHK_DATA の") + kCheckLines[k] + "検査: " + lines[k];
    return "";
}

// The run's folder: the side files laid once, the analysis copy and the
// control files written for each run, what a run leaves judged removed.
fs::path Chain_Folder(const std::string& name) {
    static std::map<std::string, fs::path> folders;
    if (!folders.contains(name)) folders[name] = FolderWithSideFiles(name);
    return folders[name];
}
void Lay_Run(const fs::path& folder, const Written& w) {
    WriteLines(folder / "VEK_WIN.CAL", w.lines);
    EXPECT_TRUE(exchange::WriteCalData(folder, {"table", folder.string() + "/"}));
    EXPECT_TRUE(exchange::WriteTimeDate(folder, {26, 3, 15, 9, 5, 30}));
    fs::remove(folder / "CHK_DATA");
    fs::remove(folder / "CAL_FLG");
}

// Tismol and Brannet through their libraries: whatever either refuses, and
// Brannet's verdicts.
Chain_Result Run_Cheap(const Written& w, bool analysis = false) {
    const fs::path folder = Chain_Folder("table_chain");
    Lay_Run(folder, w);
    // The check list makes no analysis file: where those are compared, the
    // table's other walks have judged Tismol.
    const std::string tismol = analysis ? "" : Timed("tismol", [&]() -> std::string {
        // Its readers and the list's text; its pages in the whole chains.
        try {
            checklist::CCheckListJob job(folder);
            job.ReadCalData();
            job.ReadCheckInput();
            job.ReadTimeDate();
            job.WriteCheckList();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    });
    if (!tismol.empty()) return {"tismol", tismol};
    const std::string brannet = Timed("brannet", [&]() -> std::string {
        try {
            builder::CBuildJob job(folder);
            if (!job.RunBuild() && job.Refused) {
                std::string why = job.InputError;
                for (const auto& [pile, error] : job.ModelErrors) why += (why.empty() ? "" : "; ") + error;
                return why.empty() ? std::string("計算モデルを作らない") : why;
            }
        } catch (const std::exception& e) {
            return e.what();
        }
        return Chk_Data_Fault(folder);
    });
    if (!brannet.empty()) return {"brannet", brannet};
    return {"", "", Built_Faults(folder), analysis ? Analysis_Files(folder) : std::map<std::string, std::string>{}};
}

// The four programs one after another, as the run starts them.
Chain_Result Run_Whole(const Written& w, bool keep, bool analysis = false) {
    const fs::path folder = FolderWithSideFiles("table_chain_whole");
    Lay_Run(folder, w);
    Chain_Result r;
    std::string err;
    auto run = [&](const char* program) { return Timed(program, [&] { return RunProgram(folder, program, &err); }); };
    if (run("tismol") != 0) r = {"tismol", err};
    else if (run("brannet") != 0) r = {"brannet", err};
    else if (const std::string fault = Chk_Data_Fault(folder); !fault.empty()) r = {"brannet", fault};
    else if (run("velmik") != 0) r = {"velmik", err};
    else if (std::vector<std::string> flag;
             !common::ReadTextLines(folder / "CAL_FLG", flag) || flag != std::vector<std::string>{"0"})
        r = {"velmik", "CAL_FLG"};
    else if (run("qantor") != 0) r = {"qantor", err};
    if (r.program.empty()) r.faults = Built_Faults(folder);
    if (r.program.empty() && analysis) r.analysis = Analysis_Files(folder);
    // A kept folder outlives the test's own clean-up.
    if (keep) {
        const fs::path kept = fs::temp_directory_path() / "vek_table_chain_kept";
        fs::remove_all(kept);
        fs::copy(folder, kept, fs::copy_options::recursive);
        std::printf("kept in %s\n", kept.c_str());
    }
    fs::remove_all(folder);
    return r;
}

// The step a value is moved by to lie just inside a limit: the last decimal
// the file keeps of most values of the unit.
double Step(const Input_Rule& r) {
    const std::string_view unit = r.bound.unit ? r.bound.unit : "";
    if (r.whole) return 1;
    if (unit == "mm") return 0.1;
    return 0.001;
}

// What the table finds in the project, each with its row and place: the
// 0s not entered where they apply, the values out of their ranges or their
// relations.
std::vector<harlune::Input_Finding> Findings(const Project_Data& d) {
    std::vector<harlune::Input_Finding> out;
    for (const Input_Rule& r : harlune::Input_Rules())
        for (const Input_Place& p : harlune::test::Places(d, r.id)) {
            const double v = harlune::test::Value_Of(d, r.id, p);
            if (v == 0 && r.bound.zero_unset) {
                if (harlune::Applies(d, r.id, p)) out.push_back(harlune::Not_Entered(r.id, p));
            } else if (auto f = harlune::Judge(d, r.id, p, v)) {
                out.push_back(*f);
            }
        }
    return out;
}

// The value a finding asks of its row: a value not entered given one well
// inside its range, one outside its range moved inside, one breaking a
// relation moved just inside it (a part of a whole by what the whole is
// short or over, over the times the part counts in it). nullopt when there
// is none to the step the file keeps.
std::optional<double> Repaired(const Project_Data& d, const harlune::Input_Finding& f) {
    const Input_Rule& r = harlune::Rule(f.input);
    const auto& b = harlune::Range_At(d, f.input, f.place).bound;
    const double step = Step(r);
    const double low = b.above_low ? b.low + step : b.low, high = b.below_high ? b.high - step : b.high;
    const double v = harlune::test::Value_Of(d, f.input, f.place);
    // A size well inside the range: between its step and its top.
    if (f.kind == harlune::Finding::Not_Entered)
        return std::round(std::sqrt(std::max(step, low) * std::max(step, high)) / step) * step;
    if (f.kind == harlune::Finding::Out_Of_Range) return std::clamp(v, low, high);
    if (f.relation < 0) return std::nullopt;
    const harlune::Relation& rel = r.relations[static_cast<std::size_t>(f.relation)];
    const auto other = rel.other ? rel.other(d, f.place, v) : std::nullopt;
    if (!other) return std::nullopt;
    switch (rel.order) {
    case Order::Below: return other->value - step;
    case Order::Above: return other->value + step;
    case Order::Upper:
    case Order::Not_Above:
    case Order::Not_Below:
    case Order::Equal: return other->value;
    case Order::Upper_Strict: return other->value - step;
    case Order::Partition:
    case Order::Partition_Exact: {
        const auto moved = rel.other(d, f.place, v + step);
        const double times = moved ? std::round((moved->total - other->total) / step) : 0;
        if (times < 1) return std::nullopt;
        const double steps = (other->total - other->value) / step / times;
        if (rel.order == Order::Partition_Exact && std::fabs(steps - std::round(steps)) > 1e-6) return std::nullopt;
        return v - std::ceil(steps - 1e-6) * step;
    }
    default: return std::nullopt;
    }
}

// The project changed as little as the table asks of it, so that a code's
// choice, or a row held at a value, is walked with the values it makes
// needed: each finding on another row than `held` at `at` repaired
// (Repaired), each repair added to `changes`; false when the table still
// refuses.
bool Repair(Project_Data& d, std::string& changes, Input held = Input::None, const Input_Place& at = {}) {
    for (int round = 0; round < 8; ++round) {
        const std::vector<harlune::Input_Finding> found = Findings(d);
        if (found.empty()) return true;
        bool repaired = false;
        for (const harlune::Input_Finding& f : found) {
            if (f.input == held && f.place == at) continue;
            const std::optional<double> v = Repaired(d, f);
            if (!v) continue;
            harlune::test::Set_Value(d, f.input, f.place, *v);
            changes += "、" + harlune::Item_Name(f.input, f.place) + " = " + common::FormatPattern(*v, "#0.000") + "（直した）";
            repaired = true;
            break;
        }
        if (!repaired) return false;
    }
    return Findings(d).empty();
}

struct Value_Case {
    std::string what;
    double value = 0;
};

// The values of a row at a place that lie on its limits and just inside its
// relations: an extent is its range's high end, the sum of a partition made
// its whole.
std::vector<Value_Case> Limit_Values(const Project_Data& d, Input id, const Input_Place& p) {
    const Input_Rule& r = harlune::Rule(id);
    const double step = Step(r);
    std::vector<Value_Case> out;
    const harlune::Value_Range range = harlune::Range_At(d, id, p);
    const auto& b = range.bound;
    out.push_back({"下限", b.above_low ? b.low + step : b.low});
    out.push_back({"上限" + range.extent, b.below_high ? b.high - step : b.high});
    const double now = harlune::test::Value_Of(d, id, p);
    for (int k = 0; k < 3; ++k) {
        const harlune::Relation& rel = r.relations[static_cast<std::size_t>(k)];
        if (!rel.other) continue;
        const auto other = rel.other(d, p, now);
        if (!other) continue;
        double v = other->value;
        switch (rel.order) {
        case Order::Below: v -= step; break;
        case Order::Above: v += step; break;
        case Order::Not_Above:
        case Order::Not_Below:
        case Order::Equal: break;
        case Order::Partition: v = now + (other->value - other->total); break;
        default: continue;  // a range's end, an earlier row, the exact sum the examples hold
        }
        out.push_back({"関係 " + std::to_string(k + 1) + "（" + other->name + "）", v});
    }
    return out;
}

std::string Trace(const std::string& example, Input id, const Input_Place& p, double value, const std::string& what) {
    return example + ": " + harlune::Item_Name(id, p) + " = " + common::FormatPattern(value, "#0.000") + "（" +
           what + "）";
}

// Findings of the walk that wait for their mend where they belong (a
// relation the input table lacks, a program that builds what it should
// not): each the row a trace changes, a piece of what the walk found, and
// whose mend it is. A failure one names is printed, not failed, so that the
// walk keeps every other judgement while the mends land; each entry is taken
// out when its mend lands, and the list is to be empty.
struct Known_Finding {
    const char* row;    // a piece of the trace: the row changed
    const char* found;  // a piece of what was found
    const char* owner;
};
const Known_Finding kKnownFindings[] = {
    // Pile lines at one position: the line between carries no width of the
    // deck, and Brannet refuses them along a PC deck's girders.
    {"上部工形状の延長", "載荷幅", "i118geo"},
    {"上部工形状の延長", "杭列が床版の範囲外", "i118geo"},
    // A pile wider than its PC receiving beam's lower part: the beam is 2h + v
    // wide whatever the pile, the edge distances beyond it.
    {"杭径", "有効縁端距離", "i118geo"},
    // A PC joint's extra thickness that makes the deck weigh less than nothing.
    {"連結部の割増厚", "上部工の自重", "i118codes"},
    // A PC deck's girder spans against its beam lines, which Brannet refuses.
    {"の杭の列数", "brannet: ", "i118derived"},
    // The limit-state embedment: said not to apply, used by two checks.
    {"埋め込み長", "適用されない値で変わった", "i118codes"},
    {"埋め込み長", "埋め込み長 L 0.000", "i118codes"},
    // A cohesive layer's N value: said not to apply (its 0 stands for the N
    // of its cohesion), a value other than 0 taken.
    {"N値", "適用されない値で変わった", "i118codes"},
};

struct Walk_Failure {
    std::string trace;
    std::string found;
    std::string Text() const { return trace + " → " + found; }
};

const Known_Finding* Known(const Walk_Failure& f) {
    for (const Known_Finding& k : kKnownFindings)
        if (f.trace.find(k.row) != std::string::npos && f.found.find(k.found) != std::string::npos) return &k;
    return nullptr;
}

// A run of projects through the chain: a whole chain every `share`-th taken
// one, the failures each traced by what changed.
struct Chain_Walk {
    int share = Env_Int("VEK_TABLE_CHAIN_SHARE", kShare);
    const char* only = std::getenv("VEK_TABLE_CHAIN_ONLY");
    int taken = 0, refused = 0, chains = 0;
    std::vector<Walk_Failure> failures;

    bool Selected(const std::string& trace) const { return !only || trace.find(only) != std::string::npos; }
    // The project written and, when the table takes it, run: true when the
    // table takes it. One `only` names is run whole and its folder kept.
    // What the walk reached: the values taken of each row, code or count in
    // each project, by `reach` key.
    std::map<std::string, int> reached;
    bool Run(const Project_Data& d, const std::string& trace, const Lines_Edit& edit = {}, const std::string& reach = "") {
        const bool named = only && Selected(trace);
        const Written w = Write(d, edit);
        if (!reach.empty()) reached[reach];
        if (!w.refusal.empty() || !w.findings.empty()) {
            ++refused;
            if (named)
                std::printf("%s: 表が受け付けない: %s\n", trace.c_str(),
                            w.refusal.empty() ? w.findings.front().text.c_str() : w.refusal.c_str());
            return false;
        }
        ++taken;
        if (!reach.empty()) ++reached[reach];
        const bool whole = named || (share > 0 && taken % share == 0);
        chains += whole;
        const Chain_Result run = whole ? Run_Whole(w, named) : Run_Cheap(w);
        if (!run.program.empty()) failures.push_back({trace, run.program + ": " + run.message});
        for (const std::string& fault : run.faults) failures.push_back({trace, "構造: " + fault});
        return true;
    }
    // The files a project's analysis leaves, Brannet's alone and the whole
    // chain's, by the project's name.
    struct Analysis {
        std::map<std::string, std::string> cheap, whole;
    };
    std::map<std::string, Analysis> unchanged;
    // The project with a value changed that does not apply in it: when the
    // table takes it, its analysis files are the unchanged project's, byte
    // for byte. Brannet's are compared every time: the programs after it
    // read nothing of the project but the piles' names, so that its files
    // the same are theirs the same; a share runs the whole chain.
    void Run_Unapplied(const std::string& name, const Project_Data& base, const Project_Data& d, const std::string& trace) {
        const bool named = only && Selected(trace);
        const bool whole = named || (share > 0 && (taken + 1) % share == 0);
        // The unchanged project's files, its whole chain's when one is run.
        Analysis& before = unchanged[name];
        const auto files_of = [&](bool chain) {
            const Written w = Write(base);
            const Chain_Result run = chain ? Run_Whole(w, false, true) : Run_Cheap(w, true);
            EXPECT_TRUE(run.program.empty()) << name << ": " << run.message;
            return run.analysis;
        };
        if (before.cheap.empty()) before.cheap = files_of(false);
        if (whole && before.whole.empty()) before.whole = files_of(true);
        const Written w = Write(d);
        if (!w.refusal.empty() || !w.findings.empty()) {
            ++refused;
            if (named)
                std::printf("%s: 表が受け付けない: %s\n", trace.c_str(),
                            w.refusal.empty() ? w.findings.front().text.c_str() : w.refusal.c_str());
            return;
        }
        ++taken;
        chains += whole;
        const Chain_Result run = whole ? Run_Whole(w, named, true) : Run_Cheap(w, true);
        if (!run.program.empty()) failures.push_back({trace, run.program + ": " + run.message});
        for (const std::string& fault : run.faults) failures.push_back({trace, "構造: " + fault});
        if (!run.program.empty()) return;
        const auto& files = whole ? before.whole : before.cheap;
        std::string changed;
        for (const auto& [file, bytes] : run.analysis)
            if (!files.contains(file) || files.at(file) != bytes) changed += " " + file;
        for (const auto& [file, bytes] : files)
            if (!run.analysis.contains(file)) changed += " " + file + "（なし）";
        if (!changed.empty()) failures.push_back({trace, "適用されない値で変わった:" + changed});
    }
    void Report(const char* what) const {
        std::map<std::string, int> known;
        for (const auto& f : failures) {
            if (const Known_Finding* k = Known(f)) {
                if (known[k->found + std::string(" / ") + k->row + "（" + k->owner + "）"]++ == 0 || only)
                    std::printf("既知（%s）: %s\n", k->owner, f.Text().c_str());
                continue;
            }
            ADD_FAILURE() << f.Text();
        }
        std::printf("%s: taken %d, refused %d, whole chains %d, failures %zu;", what, taken, refused, chains,
                    failures.size());
        for (const auto& [program, seconds] : Clock()) std::printf(" %s %.1f s", program.c_str(), seconds);
        std::printf("\n");
        for (const auto& [finding, count] : known) std::printf("  既知の所見 %s: %d 件\n", finding.c_str(), count);
        // A row, code or count the walk tried in a project and never had
        // taken there is one it did not reach.
        if (!only)
            for (const auto& [what, count] : reached)
                if (count == 0) ADD_FAILURE() << what << ": 表が受け付ける値がない（歩けなかった）";
    }
};

// The projects a row is walked in: each example, and the example staged so
// that the row counts (a connecting slab's values with a slab, ...).
std::vector<std::pair<std::string, Project_Data>> Projects_Of(Input id) {
    std::vector<std::pair<std::string, Project_Data>> out(Installed().projects.begin(), Installed().projects.end());
    std::string name;
    Project_Data staged;
    try {
        staged = harlune::test::Staged_Project(std::string(VEK_SOURCE_DIR) + "/installation/files/examples", id, &name);
    } catch (const std::exception&) {
        return out;
    }
    if (!(staged == Installed().examples.at(name))) out.emplace_back(name + "（" + harlune::Rule(id).name + "を用いる）", staged);
    return out;
}

bool Walked(const Input_Rule& r) { return !r.page_only && r.id != Input::Girder_P3; }

// The places of a row a walk visits in a project, as indexes into its
// places: every one where there are few, else the first, the last and (in
// an example; its turned copy has the same places) one drawn between them
// by `random`; every one under VEK_TABLE_CHAIN_EVERY_PLACE.
std::vector<std::size_t> Visited(std::size_t places, const std::string& project, std::mt19937& random) {
    constexpr std::size_t kFew = 4;
    static const bool every = Env_Int("VEK_TABLE_CHAIN_EVERY_PLACE", 0) != 0;
    std::vector<std::size_t> out;
    if (every || places <= kFew) {
        for (std::size_t k = 0; k < places; ++k) out.push_back(k);
        return out;
    }
    if (!Installed().examples.contains(project)) return {0, places - 1};
    const std::size_t between = std::uniform_int_distribution<std::size_t>(1, places - 2)(random);
    return {0, between, places - 1};
}

// Every project a walk starts from is taken by the table and runs whole as
// it is: a walk from one that does not would judge nothing.
TEST(InputTableChain, TheProjectsWalkedFromRunWhole) {
    Chain_Walk walk;
    walk.share = 1;
    for (const auto& [name, data] : Installed().projects) {
        const Written w = Write(data);
        EXPECT_TRUE(w.refusal.empty() && w.findings.empty())
            << name << ": " << (w.refusal.empty() ? w.findings.front().text : w.refusal);
        walk.Run(data, name);
    }
    walk.Report("projects");
}

TEST(InputTableChain, EveryValueTheTableTakesRunsWhole) {
    Chain_Walk walk;
    const int stride = Env_Int("VEK_TABLE_CHAIN_STRIDE", kLimitStride);
    std::mt19937 random(kPlaceSeed);
    int values = 0;
    for (const Input_Rule& r : harlune::Input_Rules()) {
        if (!Walked(r)) continue;
        for (const auto& [example, data] : Projects_Of(r.id)) {
            const auto places = harlune::test::Places(data, r.id);
            for (const std::size_t k : Visited(places.size(), example, random)) {
                const Input_Place& p = places[k];
                for (const Value_Case& v : Limit_Values(data, r.id, p)) {
                    const std::string trace = Trace(example, r.id, p, v.value, v.what);
                    if (!walk.Selected(trace) || values++ % stride != 0) continue;
                    Project_Data changed = data;
                    harlune::test::Set_Value(changed, r.id, p, v.value);
                    walk.Run(changed, trace, {}, example + ": " + r.name);
                }
            }
            // A row whose limits the project takes at none of its places
            // (a part of a whole, held by its relations) is walked toward
            // each limit as far as the rows it must agree with follow it:
            // at the limit, else a few steps from its own value.
            const std::string reach = example + ": " + r.name;
            if (walk.reached.contains(reach) && walk.reached.at(reach) == 0)
                for (const std::size_t k : Visited(places.size(), example, random)) {
                    const Input_Place& p = places[k];
                    const double now = harlune::test::Value_Of(data, r.id, p);
                    const std::vector<Value_Case> limits = Limit_Values(data, r.id, p);
                    for (const int side : {-1, 1}) {
                        std::vector<Value_Case> tries{limits[side < 0 ? 0 : 1]};
                        for (int m = 1; m <= 6; ++m) tries.push_back({"今の値から " + std::to_string(m) + " 刻み", now + side * m * Step(r)});
                        for (const Value_Case& v : tries) {
                            std::string trace = Trace(example, r.id, p, v.value, v.what);
                            if (!walk.Selected(trace)) continue;
                            Project_Data changed = data;
                            harlune::test::Set_Value(changed, r.id, p, v.value);
                            if (walk.Run(changed, trace, {}, reach)) break;
                            if (Repair(changed, trace, r.id, p) && walk.Run(changed, trace, {}, reach)) break;
                        }
                    }
                }
        }
    }
    walk.Report("limits");
}

// A code's number at a place, and the same set.
int Code_At(Project_Data d, harlune::Code id, const Input_Place& p) {
    const harlune::Input_Field f = harlune::Field_Of(d, id, p);
    return f.real ? static_cast<int>(*f.real) : *f.whole;
}
void Set_Code(Project_Data& d, harlune::Code id, const Input_Place& p, int code) {
    const harlune::Input_Field f = harlune::Field_Of(d, id, p);
    if (f.real)
        *f.real = code;
    else
        *f.whole = static_cast<std::int16_t>(code);
}
std::string Code_Trace(const std::string& project, harlune::Code id, const Input_Place& p, const harlune::Choice& c) {
    return project + ": " + harlune::Item_Name(id, p) + " = " + std::to_string(c.code) + "（" + c.name + "）";
}

// Every code through each of its choices, in every project that holds it,
// at the places Visited gives: what the table takes of it runs whole.
TEST(InputTableChain, EveryCodeThroughEachChoiceRunsWhole) {
    Chain_Walk walk;
    const int stride = Env_Int("VEK_TABLE_CHAIN_STRIDE", kLimitStride);
    std::mt19937 random(kPlaceSeed);
    int values = 0;
    // A choice is reached where a project the table takes holds it, or takes
    // it changed: every choice of every code somewhere.
    for (const harlune::Code_Rule& r : harlune::Code_Rules()) {
        // A code no project holds (the older files' single crane) is no
        // file's the walk can write.
        bool somewhere = false;
        for (const auto& [project, data] : Installed().projects) somewhere = somewhere || !harlune::test::Places(data, r.id).empty();
        // Every choice is owed a visit only when every change is tried: a
        // strided walk (the sanitizers') owes only the ones it tried.
        for (const harlune::Choice& c : r.choices)
            if (!c.alias && somewhere && stride == 1) walk.reached[r.name + std::string(" = ") + c.name];
        for (const auto& [project, data] : Installed().projects) {
            const auto places = harlune::test::Places(data, r.id);
            for (const Input_Place& p : places)
                if (const harlune::Choice* c = harlune::Choice_Of(r.id, Code_At(data, r.id, p)); c && !c->alias)
                    ++walk.reached[r.name + std::string(" = ") + c->name];
            for (const std::size_t k : Visited(places.size(), project, random))
                for (const harlune::Choice& c : r.choices) {
                    if (c.alias || c.code == Code_At(data, r.id, places[k])) continue;
                    std::string trace = Code_Trace(project, r.id, places[k], c);
                    if (!walk.Selected(trace) || values++ % stride != 0) continue;
                    Project_Data changed = data;
                    Set_Code(changed, r.id, places[k], c.code);
                    const std::string reach = r.name + std::string(" = ") + c.name;
                    if (walk.Run(changed, trace, {}, reach)) continue;
                    // Refused: walked again with the values the choice makes
                    // needed, a block table it needs and the project holds no
                    // rows of (the loading widths) given three.
                    std::string repairs;
                    const std::vector<harlune::Input_Finding> found = Write(changed).findings;
                    if (!found.empty() && found.front().input >= Input::Slab_Weight_Position &&
                        found.front().input <= Input::Load_Width) {
                        harlune::test::Give_Block_Tables(changed, found.front().input);
                        repairs = "、" + std::string(harlune::Rule(found.front().input).name) + "の表に 3 行";
                    }
                    if (Repair(changed, repairs)) walk.Run(changed, trace + repairs, {}, reach);
                }
        }
    }
    walk.Report("codes");
}

// The project with `count` pile lines in direction `dir`, laid evenly over
// the block as the basic page lays them (at its edges where the first line
// stands there), each new line a copy of the last one (its piles, their
// count, its corrosion ranges).
Project_Data With_Lines(const Project_Data& d, int dir, int count) {
    Project_Data out = d;
    const int n0 = d.geometry.Pile_Line_Cnt[0], n1 = d.geometry.Pile_Line_Cnt[1];
    harlune::Set_Pile_Line_Counts(out, dir == 0 ? count : n0, dir == 1 ? count : n1);
    for (int i = 0; i <= out.geometry.Pile_Line_Cnt[0]; ++i)
        for (int j = 0; j <= out.geometry.Pile_Line_Cnt[1]; ++j)
            if (i > n0 || j > n1) out.pile(i, j) = d.pile(std::min(i, n0), std::min(j, n1));
    auto& positions = out.geometry.pile_positions[static_cast<std::size_t>(dir)];
    const double size = dir == 0 ? d.geometry.block_length : d.geometry.block_width;
    const bool at_edges = d.geometry.pile_positions[static_cast<std::size_t>(dir)].size() > 1 &&
                          d.geometry.pile_positions[static_cast<std::size_t>(dir)][1] == 0;
    positions.assign(static_cast<std::size_t>(count) + 2, 0.0);
    harlune::Make_Even_Layout(size, count, at_edges).Lay_Out(positions);
    return out;
}

// The four fields of a study-position line as a file holds them (the
// entry, its first pile line, the further lines at it, the entries of the
// list), one of them set to `value` as a text editor would.
Lines_Edit Study_Field(int list, int field, int value) {
    return [=](std::vector<std::string>& lines) {
        const std::string label = list == 0 ? "$法線平行方向の検討位置" : "$法線直角方向の検討位置";
        for (std::string& line : lines)
            if (line.find(label) != std::string::npos && line.size() >= 44) {
                char text[16];
                std::snprintf(text, sizeof text, "%11d", value);
                line.replace(static_cast<std::size_t>(field) * 11, 11, text);
                return;
            }
        ADD_FAILURE() << "no line " << label;
    };
}

// The pile lines' counts and the study positions, as the pages set them and
// as a file may hold them: each direction's count at 1, one fewer and one
// more than the project's and the installation's largest; each study
// position of each list; and each field of the study-position lines (the
// writer derives them from the pile lines) one off, at 0 and past the list.
TEST(InputTableChain, CountsAndStudyPositionsRunWhole) {
    Chain_Walk walk;
    const int stride = Env_Int("VEK_TABLE_CHAIN_STRIDE", kLimitStride);
    int values = 0;
    const auto selected = [&](const std::string& trace) { return walk.Selected(trace) && values++ % stride == 0; };
    const std::vector<int> largest = Env_Int("VEK_TABLE_CHAIN_EVERY_PLACE", 0) != 0 ? std::vector<int>{20, 40}
                                                                                       : std::vector<int>{20};
    for (const auto& [project, data] : Installed().projects) {
        for (int dir = 0; dir < 2; ++dir) {
            const int n = data.geometry.Pile_Line_Cnt[static_cast<std::size_t>(dir)];
            std::vector<int> counts{1, n - 1, n + 1};
            counts.insert(counts.end(), largest.begin(), largest.end());
            for (int count : counts) {
                if (count < 1 || count == n) continue;
                const std::string trace = project + ": " + (dir == 0 ? "法線平行方向" : "法線直角方向") + "の杭の列数 = " +
                                          std::to_string(count);
                if (selected(trace)) walk.Run(With_Lines(data, dir, count), trace);
            }
        }
        const harlune::Study_Position_Lists lists = harlune::Make_StudyPosition_Lists(data.geometry);
        for (int list = 0; list < 2; ++list) {
            const char* name = list == 0 ? "法線平行方向の検討位置" : "法線直角方向の検討位置";
            const int entries = static_cast<int>(lists.lists[static_cast<std::size_t>(list)].size());
            for (int e = 0; e < entries; ++e) {
                if (e == data.geometry.study_position[static_cast<std::size_t>(list)]) continue;
                Project_Data changed = data;
                changed.geometry.study_position[static_cast<std::size_t>(list)] = static_cast<std::int16_t>(e);
                const std::string trace = project + ": " + name + " = " + std::to_string(e + 1) + " 番目";
                if (selected(trace)) walk.Run(changed, trace);
            }
            // The fields as a file may hold them. The first pile line and
            // the further ones of the entry held.
            const auto& held = lists.lists[static_cast<std::size_t>(list)]
                                          [static_cast<std::size_t>(data.geometry.study_position[static_cast<std::size_t>(list)])];
            const int written[4] = {data.geometry.study_position[static_cast<std::size_t>(list)], held.first_line - 1,
                                    held.further_lines, entries};
            const char* fields[4] = {"検討位置", "検討位置の杭列", "検討位置の杭列数", "検討位置の数"};
            for (int field = 0; field < 4; ++field)
                for (int value : {written[field] - 1, written[field] + 1, 0, entries}) {
                    if (value == written[field] || value < -1) continue;
                    const std::string trace = project + ": " + name + "の行の" + fields[field] + "（" +
                                              std::to_string(written[field]) + "）を " + std::to_string(value) + " に";
                    if (selected(trace)) walk.Run(data, trace, Study_Field(list, field, value));
                }
        }
    }
    walk.Report("counts");
}

// The places of a row where the project does not use its value: where the
// row's applies hook says so, and everywhere in a project the row does not
// count in (another deck's, another driving method's, the seismic
// coefficient given the other way); the pile counts without 本数設定.
struct Unapplied {
    Input_Place place;
    const char* why;
};
std::vector<Unapplied> Not_Applying(const Project_Data& d, Input id) {
    const Input_Rule& r = harlune::Rule(id);
    std::vector<Unapplied> out;
    if (!harlune::test::Counts_Here(d, id)) {
        for (const Input_Place& p : harlune::test::Held_Places(d, id)) out.push_back({p, "この桟橋では使わない"});
        return out;
    }
    for (const Input_Place& p : harlune::test::Places(d, id)) {
        if (r.applies && !r.applies(d, p))
            out.push_back({p, "適用されない"});
        else if (id == Input::Pile_Count && !harlune::Pile_Counts_Apply(d.superstructure.position_pile_change))
            out.push_back({p, "本数設定なし"});
    }
    return out;
}

// Whatever a value the project does not use is set to, at its limits and 0,
// the analysis is the same, at the places of the row Visited gives.
TEST(InputTableChain, WhatDoesNotApplyChangesNothing) {
    Chain_Walk walk;
    walk.share = Env_Int("VEK_TABLE_CHAIN_SHARE", kUnappliedShare);
    const int stride = Env_Int("VEK_TABLE_CHAIN_STRIDE", kLimitStride);
    int count = 0;
    std::mt19937 random(kPlaceSeed);
    for (const auto& [example, data] : Installed().projects) {
        for (const Input_Rule& r : harlune::Input_Rules()) {
            if (!Walked(r)) continue;
            const std::vector<Unapplied> places = Not_Applying(data, r.id);
            for (const std::size_t k : Visited(places.size(), example, random)) {
                const Unapplied& u = places[k];
                const auto& b = harlune::Range_At(data, r.id, u.place).bound;
                const double step = Step(r);
                const double now = harlune::test::Value_Of(data, r.id, u.place);
                std::vector<double> values;
                for (double v : {b.above_low ? b.low + step : b.low, b.below_high ? b.high - step : b.high, 0.0})
                    if (v != now && std::ranges::find(values, v) == values.end()) values.push_back(v);
                for (double v : values) {
                    const std::string trace = Trace(example, r.id, u.place, v, u.why);
                    if (!walk.Selected(trace) || count++ % stride != 0) continue;
                    Project_Data changed = data;
                    harlune::test::Set_Value(changed, r.id, u.place, v);
                    walk.Run_Unapplied(example, data, changed, trace);
                }
            }
        }
    }
    walk.Report("unapplied");
}

// A value anywhere in a range, to the step the file keeps: evenly over the
// range or, as often, of a size drawn evenly over its decades, so that a
// row of 0 to 10⁷ is walked near 1 and near 10⁷ alike.
double Anywhere(const common::limits::Bound& b, double step, std::mt19937& random) {
    double v = 0;
    const double largest = std::max(std::fabs(b.low), std::fabs(b.high));
    if (std::uniform_int_distribution<int>(0, 1)(random) == 0 || largest <= step) {
        v = std::uniform_real_distribution<double>(b.low, b.high)(random);
    } else {
        v = std::pow(10.0, std::uniform_real_distribution<double>(std::log10(step), std::log10(largest))(random));
        // The sign the range allows, either where it allows both.
        if (b.high <= 0 || (b.low < 0 && std::uniform_int_distribution<int>(0, 1)(random) == 0)) v = -v;
        v = std::clamp(v, b.low, b.high);
    }
    v = std::round(v / step) * step;
    if (b.above_low && v <= b.low) v = b.low + step;
    if (b.below_high && v >= b.high) v = b.high - step;
    return v;
}

// Several rows changed at once, each to a value at a limit or anywhere in
// its range where it stands then: a project the table takes is the next
// step's start, one it refuses is left.
TEST(InputTableChain, SeveralRowsChangedAtOnceRunWhole) {
    const unsigned seed = static_cast<unsigned>(Env_Int("VEK_TABLE_WALK_SEED", 2027));
    const int steps = Env_Int("VEK_TABLE_WALK_STEPS", kWalkSteps);
    std::mt19937 random(seed);
    std::vector<Input> rows;
    for (const Input_Rule& r : harlune::Input_Rules())
        if (Walked(r)) rows.push_back(r.id);
    Chain_Walk walk;
    // Each example's walk: the project it has come to and the changes that
    // brought it there, started afresh every kWalkLength steps the table
    // takes (and after a failure), so that a failure's trace is whole.
    constexpr int kWalkLength = 4;
    struct Walk_State {
        std::string example;
        Project_Data data;
        std::string changes;
        int length = 0;
    };
    std::vector<Walk_State> walks;
    for (const auto& [example, data] : Installed().projects) walks.push_back({example, data, "", 0});
    for (int step = 0; step < steps; ++step) {
        Walk_State& at = walks[static_cast<std::size_t>(step) % walks.size()];
        if (at.length == kWalkLength) at = {at.example, Installed().projects.at(at.example), "", 0};
        Project_Data changed = at.data;
        std::string changes = at.changes;
        const int count = std::uniform_int_distribution<int>(2, 5)(random);
        for (int c = 0; c < count; ++c) {
            // One change in four a code's choice.
            if (std::uniform_int_distribution<int>(0, 3)(random) == 0) {
                const auto codes = harlune::Code_Rules();
                const harlune::Code_Rule& r = codes[std::uniform_int_distribution<std::size_t>(0, codes.size() - 1)(random)];
                const auto places = harlune::test::Places(changed, r.id);
                if (places.empty()) {
                    --c;
                    continue;
                }
                const Input_Place p = places[std::uniform_int_distribution<std::size_t>(0, places.size() - 1)(random)];
                const harlune::Choice& choice = r.choices[std::uniform_int_distribution<std::size_t>(0, r.choices.size() - 1)(random)];
                if (choice.alias) {
                    --c;
                    continue;
                }
                Set_Code(changed, r.id, p, choice.code);
                changes += "、" + harlune::Item_Name(r.id, p) + " = " + std::to_string(choice.code) + "（" + choice.name + "）";
                continue;
            }
            const Input id = rows[std::uniform_int_distribution<std::size_t>(0, rows.size() - 1)(random)];
            const auto places = harlune::test::Places(changed, id);
            if (places.empty()) {
                --c;
                continue;
            }
            const Input_Place p = places[std::uniform_int_distribution<std::size_t>(0, places.size() - 1)(random)];
            std::vector<Value_Case> values = Limit_Values(changed, id, p);
            values.push_back({"範囲内", Anywhere(harlune::Range_At(changed, id, p).bound, Step(harlune::Rule(id)), random)});
            const Value_Case& v = values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random)];
            harlune::test::Set_Value(changed, id, p, v.value);
            changes += "、" + harlune::Item_Name(id, p) + " = " + common::FormatPattern(v.value, "#0.000") + "（" + v.what + "）";
        }
        const std::string trace = "seed " + std::to_string(seed) + " step " + std::to_string(step) + " " + at.example + changes;
        const std::size_t failed = walk.failures.size();
        if (walk.Run(changed, trace)) {
            at.data = changed;
            at.changes = changes;
            ++at.length;
        }
        if (walk.failures.size() > failed) at.length = kWalkLength;
        // A walk to the step `only` names runs the steps before it too.
        if (walk.only && walk.Selected(trace)) break;
    }
    walk.Report("walk");
}

}  // namespace
}  // namespace report::test
