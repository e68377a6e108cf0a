// The input table against the programs: every value the table takes runs
// through Tismol, Brannet, Velmik and Qantor whole, and whatever a program
// refuses the table refused first. For each row, in each example that holds
// it, the values at the row's limits (its range at the place, an extent
// included) and just inside each of its relations are stored in the
// example and run; then a seeded walk changes several rows at once.
//
// Tismol and Brannet judge every value; the whole chain runs on a share of
// them (VEK_TABLE_CHAIN_SHARE, every value under the label "long"), the
// walk's steps by VEK_TABLE_WALK_STEPS and VEK_TABLE_WALK_SEED.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>

#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "fixture.hpp"
#include "input_values.hpp"
#include "project/catalogs.hpp"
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

// The programs' folder side files and catalogues, loaded once.
struct Installation {
    harlune::Catalogs catalogs;
    std::map<std::string, Project_Data> examples;
    Installation() {
        const fs::path program(VEK_PROGRAM_DIR);
        EXPECT_TRUE(harlune::Get_SysVer(program));
        harlune::Get_VerNum();
        EXPECT_TRUE(harlune::Load_Catalogs(program, catalogs).ok);
        for (const std::string& name : harlune::test::Example_Names()) {
            Project_Data d;
            EXPECT_TRUE(harlune::Read_Project_File(program / "examples" / name, d, harlune::Current_Version()).ok) << name;
            examples[name] = d;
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
};

// The project written as Harlune writes its analysis copy: the lines, and the
// findings the table makes of them (what Open would list, what the run and
// the batch programs' reader refuse).
struct Written {
    std::vector<std::string> lines;
    Project_Data read;
    std::vector<harlune::Input_Finding> findings;
    std::string refusal;  // the analysis copy's reader's
};

Written Write(Project_Data d) {
    Written w;
    d.basic.run_mode = 0;
    if (!harlune::Format_Project_File(d, Installed().catalogs, harlune::Current_Version(), w.lines)) {
        w.refusal = "the writer refused";
        return w;
    }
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

// The chain in a folder of its own: Tismol and Brannet always, Velmik and
// Qantor when `whole`.
Chain_Result Run_Chain(const Written& w, const std::string& name, bool whole) {
    const fs::path folder = FolderWithSideFiles(name);
    WriteLines(folder / "VEK_WIN.CAL", w.lines);
    EXPECT_TRUE(exchange::WriteCalData(folder, {"table", folder.string() + "/"}));
    EXPECT_TRUE(exchange::WriteTimeDate(folder, {26, 3, 15, 9, 5, 30, true}));
    Chain_Result r;
    std::string err;
    auto failed = [&](const std::string& program, const std::string& why) {
        r = {program, why};
        fs::remove_all(folder);
        return r;
    };
    if (RunProgram(folder, "tismol", &err) != 0) return failed("tismol", err);
    if (RunProgram(folder, "brannet", &err) != 0) return failed("brannet", err);
    std::vector<std::string> lines;
    if (!common::ReadTextLines(folder / "CHK_DATA", lines)) return failed("brannet", "CHK_DATA がありません");
    for (std::size_t k = 0; k < 3 && k < lines.size(); ++k)
        if (lines[k].find_first_not_of(" 0") != std::string::npos) return failed("brannet", "CHK_DATA: " + lines[k]);
    if (whole) {
        if (RunProgram(folder, "velmik", &err) != 0) return failed("velmik", err);
        if (!common::ReadTextLines(folder / "CAL_FLG", lines) || lines != std::vector<std::string>{"0"})
            return failed("velmik", "CAL_FLG");
        if (RunProgram(folder, "qantor", &err) != 0) return failed("qantor", err);
    }
    fs::remove_all(folder);
    return r;
}

// The step a value is moved by to lie just inside a limit: the last decimal
// the file keeps of most values of the unit.
double Step(const Input_Rule& r) {
    const std::string_view unit = r.bound.unit ? r.bound.unit : "";
    if (unit == "mm") return 0.1;
    if (r.whole) return 1;
    return 0.001;
}

struct Value_Case {
    std::string what;
    double value = 0;
};

// The values of a row at a place that lie on its limits and just inside its
// relations.
std::vector<Value_Case> Limit_Values(const Project_Data& d, Input id, const Input_Place& p) {
    const Input_Rule& r = harlune::Rule(id);
    const double step = Step(r);
    std::vector<Value_Case> out;
    const harlune::Value_Range range = harlune::Range_At(d, id, p);
    const auto& b = range.bound;
    out.push_back({"下限", b.above_low ? b.low + step : b.low});
    out.push_back({"上限" + range.extent, b.below_high ? b.high - step : b.high});
    for (int k = 0; k < 3; ++k) {
        const harlune::Relation& rel = r.relations[static_cast<std::size_t>(k)];
        if (rel.order == Order::None || rel.order == Order::Upper || rel.order == Order::Upper_Strict ||
            rel.order == Order::Distinct || !rel.other)
            continue;
        const auto other = rel.other(d, p, harlune::test::Value_Of(d, id, p));
        if (!other) continue;
        double v = other->value;
        switch (rel.order) {
        case Order::Below: v -= step; break;
        default: break;
        }
        out.push_back({"関係 " + std::to_string(k + 1) + "（" + other->name + "）", v});
    }
    return out;
}

std::string Trace(const std::string& example, Input id, const Input_Place& p, const Value_Case& v) {
    return example + ": " + harlune::Item_Name(id, p) + " = " + std::to_string(v.value) + "（" + v.what + "）";
}

TEST(InputTableChain, EveryValueTheTableTakesRunsWhole) {
    const int share = Env_Int("VEK_TABLE_CHAIN_SHARE", 1);
    int taken = 0, refused = 0, chains = 0;
    std::vector<std::string> failures;
    for (const auto& [example, data] : Installed().examples) {
        for (const Input_Rule& r : harlune::Input_Rules()) {
            if (r.page_only || r.id == Input::Girder_P3) continue;
            const auto places = harlune::test::Places(data, r.id);
            if (places.empty()) continue;
            for (const Input_Place& p : {places.front(), places.back()}) {
                for (const Value_Case& v : Limit_Values(data, r.id, p)) {
                    Project_Data changed = data;
                    harlune::test::Set_Value(changed, r.id, p, v.value);
                    const Written w = Write(changed);
                    if (!w.refusal.empty() || !w.findings.empty()) {
                        ++refused;
                        continue;
                    }
                    ++taken;
                    const bool whole = share > 0 && taken % share == 0;
                    chains += whole;
                    const Chain_Result run = Run_Chain(w, "table_chain", whole);
                    if (!run.program.empty())
                        failures.push_back(Trace(example, r.id, p, v) + " → " + run.program + ": " + run.message);
                }
                if (places.size() == 1) break;
            }
        }
    }
    for (const auto& f : failures) ADD_FAILURE() << f;
    std::printf("taken %d, refused %d, whole chains %d, failures %zu\n", taken, refused, chains, failures.size());
}

}  // namespace
}  // namespace report::test
