// Chapter 2 of the example projects through the whole chain: every term of
// the force summary is a value another form or page of the chapter prints,
// each sum adds its terms, the surcharge intensity and the point loads are
// the project's, and the report viewer lays the chapter out without a
// marker.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <variant>

#include "common/fields.hpp"
#include "fixture.hpp"
#include "grid_job.hpp"
#include "lintove/layout.hpp"
#include "report/file_formats.hpp"
#include "report/job.hpp"

namespace report::test {
namespace {

std::vector<std::string> FormBody(const fs::path& form) {
    std::vector<std::string> lines = ReadLinesOf(form);
    if (lines.size() >= 2) lines.erase(lines.begin(), lines.begin() + 2);
    return lines;
}

// The number in front of " (kN)" on a line.
double ValueBeforeKn(const std::string& line) {
    const std::size_t end = line.rfind(" (kN)");
    EXPECT_NE(end, std::string::npos) << line;
    const std::size_t begin = line.rfind(' ', end - 1);
    return common::ToDouble(line.substr(begin + 1, end - begin - 1));
}

// "= X (kN)" closing a form, the last one in it.
double FormResult(const fs::path& form) {
    const std::vector<std::string> lines = FormBody(form);
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->find("= ") != std::string::npos && it->ends_with(" (kN)")) return ValueBeforeKn(*it);
    ADD_FAILURE() << form << " has no result";
    return 0.0;
}

// The signed terms after "<name> = ".
std::vector<double> Terms(const std::string& line) {
    std::istringstream in(line.substr(line.find("= ") + 2));
    std::vector<double> terms;
    std::string word;
    double sign = 1.0;
    while (in >> word) {
        if (word == "+" || word == "-") {
            sign = word == "+" ? 1.0 : -1.0;
        } else {
            terms.push_back(sign * common::ToDouble(word));
        }
    }
    return terms;
}

std::size_t Find(const std::vector<std::string>& lines, const std::string& start, std::size_t from = 0) {
    for (std::size_t k = from; k < lines.size(); ++k)
        if (lines[k].starts_with(start)) return k;
    ADD_FAILURE() << "no line " << start;
    return lines.size() - 1;
}

void ExpectChapter2(const std::string& example) {
    const ChainRun run = RunChain(example, example + "_ch2");
    std::string err;
    ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
    EXPECT_EQ(MissingPlacements(run.folder), std::vector<std::string>{});
    CReportJob job(run.folder);
    job.ReadPcHoro();
    job.ReadDesignConditions();
    job.FillItemLabels();
    job.FillCaseNames();
    const CDesignConditions& d = job.Conditions;
    const bool rc = d.PierType == 1;
    const double weight = FormResult(run.folder / (rc ? "VEK_GYK00.PFM" : "VEK_GYK08.PFM"));
    const bool seismicForm = fs::exists(run.folder / (rc ? "VEK_GYK01.PFM" : "VEK_GYK09.PFM"));

    const std::vector<std::string> sums = FormBody(run.folder / "VEK_GYK60.PFM");
    const std::vector<std::string> table = ReadLinesOf(run.folder / "VEK_GYK61.PFM");
    int page = 0, studied = 0;
    for (std::size_t g = 0; g < kStudyGroups; ++g) {
        if (d.GroupCase[g] < 0) continue;
        SCOPED_TRACE(job.ShortCaseNames[g]);
        ++studied;
        const std::vector<std::string> loads = FormBody(run.folder / Format("VEK_GYK%d.PFM", 30 + page++));
        // Surcharge intensity and point loads as the project gives them.
        // The project's cases: 0-5 across the face line, 6-9 along it.
        const bool inProject = d.Direction == 0 || g < 4;
        const std::size_t c = g + (d.Direction == 0 ? 0 : 6);
        const harlune::External_Forces& ext = run.data.external;
        if (inProject) {
            EXPECT_TRUE(loads.at(Find(loads, "       a.上載荷重")).ends_with(Format(" %.3f (kN/m$U2$Z)", ext.surcharge.at(c))));
        }
        const std::size_t points = Find(loads, "       b.集中荷重");
        const double pointTotal = loads[points].ends_with(" (kN)") ? ValueBeforeKn(loads[points])
                                                                   : ValueBeforeKn(loads.at(Find(loads, "                  = ", points)));
        // The project's load rows start at 1.
        if (inProject) {
            double v = 0.0;
            for (int r = 1; r <= ext.row_count.at(c); ++r) v += ext.cases.at(c).V.at(static_cast<std::size_t>(r));
            EXPECT_NEAR(pointTotal, v, 0.0005);
        }
        const double surcharge = ValueBeforeKn(loads.at(Find(loads, "         = ")));

        // The sums number the studied groups in turn, as the load lists do.
        const std::string heading = Format("     %s.%-18s", job.ItemLabels[static_cast<std::size_t>(studied - 1)], job.ShortCaseNames[g]);
        Find(loads, heading);
        const std::size_t head = Find(sums, heading);
        const std::size_t vline = Find(sums, "              鉛直力 = ", head);
        const std::vector<double> vterms = Terms(sums[vline]);
        ASSERT_GE(vterms.size(), 3u);
        EXPECT_DOUBLE_EQ(vterms[0], weight);
        EXPECT_DOUBLE_EQ(vterms[1], pointTotal);
        EXPECT_DOUBLE_EQ(vterms[2], surcharge);
        double vertical = 0.0;
        for (double t : vterms) vertical += t;
        const double printedVertical = ValueBeforeKn(sums.at(vline + 1));
        EXPECT_NEAR(printedVertical, vertical, 0.0005);

        double printedHorizontal = 0.0;
        if (g == 1 || g == 3) {
            ASSERT_TRUE(seismicForm);
            const std::size_t hline = Find(sums, "              水平力 = ", vline);
            const std::vector<double> hterms = Terms(sums[hline]);
            ASSERT_GE(hterms.size(), 2u);
            EXPECT_DOUBLE_EQ(hterms[0], FormResult(run.folder / (rc ? "VEK_GYK01.PFM" : "VEK_GYK09.PFM")));
            const std::size_t seismic = Find(loads, Format("       %s.地震力", job.ItemLabels[g == 1 ? 8 : 9]));
            EXPECT_DOUBLE_EQ(hterms[1], ValueBeforeKn(loads.at(seismic + 1)));
            double horizontal = 0.0;
            for (double t : hterms) horizontal += t;
            printedHorizontal = ValueBeforeKn(sums.at(hline + 1));
            EXPECT_NEAR(printedHorizontal, horizontal, 0.0005);
        } else if (g != 0) {
            printedHorizontal = ValueBeforeKn(sums.at(Find(sums, "              水平力 = ", vline)));
        }
        EXPECT_NE(std::find(table.begin(), table.end(),
                            Format("  %s,%9.3f ,%9.3f ", job.ShortCaseNames[g], printedVertical, printedHorizontal)),
                  table.end());
    }
    EXPECT_GE(studied, 2);
    EXPECT_EQ(table.at(1), Format("%d,3,5", studied + 1));

    const lintove::Report r = lintove::LayoutReport(run.folder);
    EXPECT_NE(std::find(r.scripts.begin(), r.scripts.end(), "VEK_02GRYK.PDT"), r.scripts.end());
    for (const lintove::Diagnostic& diag : r.diagnostics) ADD_FAILURE() << lintove::Describe(diag);
    for (const lintove::Page& p : r.pages)
        for (const lintove::Item& item : p.items) EXPECT_FALSE(std::holds_alternative<lintove::MarkerItem>(item));
}

TEST(Chapter2Examples, RcPier) { ExpectChapter2("rc_pier"); }
TEST(Chapter2Examples, PcPier) { ExpectChapter2("pc_pier"); }

// The spring tables print the operands KH is computed from, as Brannet took
// them: KH = 12EI/(h + 1/β)³ with β and h + 1/β each rounded to 3 decimals
// and I to its 4 significant digits (E of steel, 2.0 × 10⁸ kN/m²: the
// examples' piles give no modulus of their own). By hand, the first row of
// each table:
//   rc_pier_soft_clay (seismic share): h = 11.300, β = 0.225, h + 1/β =
//   11.300 + 4.444 = 15.744, I = 0.007047: 12 × 2.0e8 × 0.007047 / 15.744³ =
//   16 912 800 / 3902.564 = 4333.814 (before, 4333.8 with β printed 0.225000,
//   which the unrounded h + 1/β = 15.7444 gives 4333.45);
//   rc_pier (berthing): h = 15.300, β = 0.239, 1/β = 4.184, h + 1/β = 19.484,
//   I = 0.007047: 16 912 800 / 7396.626 = 2286.6.
// Every other row is worked the same way from its printed values, and each
// line's total adds its printed KH.
TEST(Chapter2Examples, SpringTablesPrintTheOperandsOfKh) {
    struct Case {
        const char* example;
        const char* script;
        const char* rowForm;
        const char* totalForm;
        std::map<int, std::string> firstRow;
        int decimals;       // of KH
        const char* title;  // of the page kept as a picture
    } cases[] = {
        {"rc_pier_soft_clay", "VEK_02GRYK.PDT", "VEK_HKJU01.PFM", "VEK_HKJU02.PFM",
         {{0, "杭 1列目"}, {1, "  11.300"}, {2, "0.225"}, {3, "  15.744"}, {4, "0.007047"}, {5, "  4333.814"}}, 3,
         "地震力における鉛直荷重の分担幅"},
        {"rc_pier", "VEK_02BHSN.PDT", "VEK_HNSN11.PFM", "VEK_HNSN12.PFM",
         {{0, "杭 1列目"}, {1, "  15.300"}, {2, "0.239"}, {3, "  19.484"}, {4, "0.007047"}, {5, "    2286.6"},
          {6, "  -28581.9"}, {7, "  357273.8"}},
         1, "接岸力の算定"},
        {"rc_pier_limit_state", "VEK_02GRYK.PDT", "VEK_HKJU01.PFM", "VEK_HKJU02.PFM", {}, 3, nullptr},
    };
    constexpr double kSteel = 2.0e8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        const ChainRun run = RunChain(c.example, std::string("springs_") + c.example);
        for (int row = 1; row <= run.data.geometry.Pile_Line_Cnt[0]; ++row) {
            for (int column = 1; column <= run.data.geometry.Pile_Line_Cnt[1]; ++column) {
                ASSERT_EQ(run.data.pile(row, column).dims.youngs_modulus, 0.0);
            }
        }
        std::string err;
        ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
        const Script s = ReadScript(run.folder / c.script);
        const auto rows = s.Of(c.rowForm);
        const auto totals = s.Of(c.totalForm);
        ASSERT_FALSE(rows.empty());
        if (!c.firstRow.empty()) {
            EXPECT_EQ(rows[0]->values, c.firstRow);
        }
        const double unit = std::pow(10.0, -c.decimals);
        double line = 0.0;
        int inLine = 0;
        std::size_t total = 0, row = 0;
        for (const Placement& p : s.placements) {
            if (p.form == c.totalForm) {
                // The line's total adds its printed rows, to their rounding.
                EXPECT_NEAR(common::ToDouble(p.values.at(5)), line, unit * inLine / 2 + 1e-9) << total;
                ++total;
                line = 0.0;
                inLine = 0;
                continue;
            }
            if (p.form != c.rowForm) continue;
            const auto& v = p.values;
            const double h = common::ToDouble(v.at(1)), beta = common::ToDouble(v.at(2));
            const double length = common::ToDouble(v.at(3)), inertia = common::ToDouble(v.at(4));
            EXPECT_NEAR(length, std::round((h + 1.0 / beta) * 1000.0) / 1000.0, 1e-9) << row;
            const double kh = common::ToDouble(v.at(5));
            EXPECT_NEAR(kh, 12.0 * kSteel * inertia / (length * length * length), unit / 2 + 1e-9) << row;
            line += kh;
            ++inLine;
            ++row;
        }
        EXPECT_EQ(total, totals.size());
        if (c.title) {
            // Looked at: the operands beside KH and the legend's rounding.
            WriteReportPdf(run.folder);
            SavePageWith(run.folder, c.title, c.title, std::string("qantor_spring_table_") + c.example);
        }
    }
}

// rc_pier's crane-and-earthquake case (kh = 0.15 x 1.2 = 0.18) with the crane
// on the rail at 3 m working, bringing its own seismic load of 50 kN, and a
// load of 100 kN at 10 m given with its own horizontal force of 20 kN; the
// crane on the rail at 19 m (550 kN) stays at rest. By hand, the forces the
// analysis puts on the deck's nodes:
//   Hc = (20 + 0.18 x 100) + 0.18 x 550 = 38 + 99 = 137 kN, the working
//   crane's 50 kN listed as the crane's load, and the connecting slab's
//   reaction at the deck end, 0.18 x 177.9 = 32.022 kN (its own item):
//   219.022 kN over the nodes.
// Chapter 2 prints Hc with those terms, and the model list (what Velmik
// analysed) carries the same forces.
TEST(Chapter2Examples, SeismicForceOfLoadsWithTheirOwnHorizontalForce) {
    const ChainRun run = RunChain("rc_pier", "ch2_own_horizontal", [](harlune::Project_Data& p) {
        harlune::External_Forces& e = p.external;
        harlune::Load_Case& c = e.cases[3];
        c.H[1] = 50.0;
        c.crane_state[1] = 1;
        const int r = ++e.row_count[3];
        c.x[r] = 10.0;
        c.V[r] = 100.0;
        c.H[r] = 20.0;
        c.crane_flag[r] = 0;
        c.crane_state[r] = 1;
    });
    std::string err;
    ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
    CReportJob job(run.folder);
    job.ReadDesignConditions();
    job.ReadModelList();
    const CDesignConditions& d = job.Conditions;
    ASSERT_DOUBLE_EQ(d.SeismicCoefficient, 0.18);
    EXPECT_DOUBLE_EQ(d.Groups[3].SeismicSum, 137.0);
    EXPECT_DOUBLE_EQ(d.CraneSeismicHorizontal, 50.0);
    double nodes = 0.0;
    for (const CReportNode& n : job.Model.Nodes) nodes += n.HorizontalLoad[5];
    EXPECT_DOUBLE_EQ(d.Slab.Weight, 177.9);
    EXPECT_NEAR(nodes, 137.0 + 50.0 + 32.022, 0.0005);

    // The group's page: the crane's load, then the seismic line and Hc's terms.
    std::vector<std::string> page;
    for (int k = 0; k < 4 && page.empty(); ++k) {
        const std::vector<std::string> lines = FormBody(run.folder / Format("VEK_GYK%d.PFM", 30 + k));
        if (std::find(lines.begin(), lines.end(), "         Hc = (20.000 + 0.180 x 100.000) + 0.180 x 550.000") != lines.end())
            page = lines;
    }
    ASSERT_FALSE(page.empty());
    const std::size_t hc = Find(page, "         Hc = ");
    EXPECT_EQ(page.at(hc + 1), "            = 137.000 (kN)");
    EXPECT_TRUE(page.at(hc - 1).starts_with("         Hc + Ws x kh = 137.000 + ")) << page.at(hc - 1);
    EXPECT_NE(Find(page, "       c.クレーン水平荷重         50.000 (kN)"), page.size() - 1);
}

}  // namespace
}  // namespace report::test
