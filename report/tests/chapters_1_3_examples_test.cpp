// Chapters 1 and 3 of the example projects through the whole chain: the
// printed values against the project file and against the analysis files
// (WIN_VEK2.CAL, datalist.csv) read here on their own, every form's declared
// size against its lines, and the report viewer's layout of both chapters.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "exchange/model_list.hpp"
#include "common/fields.hpp"
#include "common/text_file.hpp"
#include "fixture.hpp"
#include "grid_job.hpp"
#include "lintove/layout.hpp"
#include "report/file_formats.hpp"
#include "report/job.hpp"

namespace report::test {
namespace {

std::vector<std::string> CsvFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t pos = 0;
    // The walk goes on giving empty fields at the end of a line; a "-" stays and ends it.
    while (line.find_first_not_of(" ,", pos) != std::string::npos) {
        const std::string_view field = common::NextCsvFieldAt(line, pos);
        if (field == "-") break;
        fields.emplace_back(field);
    }
    return fields;
}

// Chapter 1 against the project Harlune wrote.
void ExpectChapter1(const fs::path& folder, const harlune::Project_Data& p, const CReportJob& job) {
    const Script s = ReadScript(folder / "VEK_01SKJN.PDT");
    const std::vector<std::string> calData = ReadLinesOf(folder / "CAL_DATA");
    ASSERT_FALSE(calData.empty());
    EXPECT_TRUE(s.lines.at(1).ends_with(calData[0])) << s.lines.at(1);

    const auto shape = s.Of("VEK_SKJ00.PFM");
    ASSERT_EQ(shape.size(), 1u);
    EXPECT_EQ(shape[0]->values.at(0), p.basic.pier_type == 0 ? "PC横桟橋" : "RC横桟橋");
    EXPECT_EQ(shape[0]->values.at(1), Format("%+7.3f", p.geometry.deck_top));
    EXPECT_EQ(shape[0]->values.at(2), Format("%+7.3f", p.geometry.design_depth_front));
    EXPECT_EQ(shape[0]->values.at(6), Format("%7.3f", p.geometry.block_length));
    EXPECT_EQ(shape[0]->values.at(7), Format("%7.3f", p.geometry.block_width));

    const auto& k = p.seismic.coefficients;
    if (p.seismic.seismic_method == 0) {
        ASSERT_EQ(s.Of("VEK_SKJ01.PFM").size(), 1u);
        EXPECT_EQ(s.Of("VEK_SKJ01.PFM")[0]->values.at(0), Format("%5.2f", k[0]));
    } else {
        ASSERT_EQ(s.Of("VEK_SKJ02.PFM").size(), 1u);
        EXPECT_EQ(s.Of("VEK_SKJ02.PFM")[0]->values.at(0), Format("%5.2f", k[1]));
        EXPECT_EQ(s.Of("VEK_SKJ02.PFM")[0]->values.at(3), Format("%6.3f", k[1] * k[2] * k[3]));
    }

    // One heading per pile line across; below it, a zone row per range
    // boundary with the project's rate.
    const int lines = p.geometry.Pile_Line_Cnt[1];
    EXPECT_EQ(static_cast<int>(s.Of("VEK_SKJ03.PFM").size()), 2 * lines);  // placed and repeated
    const auto zones = s.Of("VEK_SKJ04.PFM");
    std::size_t row = 0;
    for (int c = 1; c <= lines; ++c) {
        const harlune::Corrosion_Ranges& r = p.pile(0, c).corrosion;
        if (r.Fsk_Count == 0) continue;
        ASSERT_LT(row + static_cast<std::size_t>(r.Fsk_Count), zones.size() + 0);
        // The examples' first zone starts at the soffit: the pile above it
        // lies in the deck's concrete.
        EXPECT_EQ(zones[row]->values.at(2), "0.000");
        EXPECT_EQ(zones[row]->values.at(3), "上部工内");
        const char* names[] = {"防食なし", "電気防食", "塗覆装防食"};
        for (int z = 1; z <= r.Fsk_Count; ++z) {
            const auto k = static_cast<std::size_t>(z);
            EXPECT_EQ(zones[row + k]->values.at(2), Format("%5.3f", r.Fsk_Rate[k])) << "line " << c << " zone " << z;
            ASSERT_LE(r.Fsk_Protect[k], 2);
            EXPECT_EQ(zones[row + k]->values.at(3), names[r.Fsk_Protect[k]]);
        }
        row += static_cast<std::size_t>(r.Fsk_Count) + 1;
    }
    EXPECT_EQ(row, zones.size());

    // The first row of piles, one table row each; the soil block of the
    // first pile from its first layer.
    const CDesignConditions& d = job.Conditions;
    std::vector<const Placement*> piles;
    for (const Placement& pl : s.placements)
        if (pl.form == "VEK_SKJ09.PFM" || pl.form == "VEK_SKJ13.PFM") piles.push_back(&pl);
    ASSERT_EQ(piles.size(), job.Piles.size());
    for (int c = 0; c < job.PilesPerRow(); ++c) {
        const harlune::Pile_Dimension& dims = p.pile(d.StudyRow[1] + 1, c + 1).dims;
        const auto& v = piles[static_cast<std::size_t>(c)]->values;
        EXPECT_EQ(v.at(6), Format("%7.1f", dims.diameter)) << "pile " << c;
        EXPECT_EQ(v.at(2), dims.kinds[0] == 0 ? "SKK400" : "SKK490") << "pile " << c;
        EXPECT_TRUE(v.at(4).ends_with(Format("  %4.1f", dims.thickness[0]))) << v.at(4);
    }
    const harlune::Soil_Layers& soil = p.pile(d.StudyRow[1] + 1, 1).soil;
    const auto layers = s.Of("VEK_SKJ11.PFM");
    ASSERT_FALSE(layers.empty());
    EXPECT_EQ(layers[0]->values.at(2), Format("%4.1f", soil.n_value[1]));
    EXPECT_EQ(layers[0]->values.at(3), Format("%7.3f", soil.cohesion[1]));
    EXPECT_EQ(layers[0]->values.at(4), Format("%7.3f", soil.cohesion_gradient[1]));
}

// The node, member and spring lists of chapter 3 against WIN_VEK2.CAL and
// datalist.csv as its one reader gives it.
void ExpectChapter3Lists(const fs::path& folder) {
    const Script s = ReadScript(folder / "VEK_03SHGN.PDT");
    const exchange::ModelList list = exchange::ReadModelList(folder);
    const int nodes = static_cast<int>(list.Nodes.size()), members = static_cast<int>(list.Members.size());
    const exchange::FrameInput model = ReadFrameModel(folder / "WIN_VEK2.CAL");
    EXPECT_EQ(list.Nodes.size(), model.Nodes.size());
    EXPECT_EQ(list.Members.size(), model.Members.size());

    const auto nodeRows = s.Of("VEK_SGN07.PFM");
    ASSERT_EQ(static_cast<int>(nodeRows.size()), (nodes + 1) / 2);
    int supported = 0;
    for (int n = 0; n < nodes; ++n) {
        const exchange::ModelListNode& node = list.Nodes[static_cast<std::size_t>(n)];
        const auto& v = nodeRows[static_cast<std::size_t>(n / 2)]->values;
        const int base = (n % 2) * 4;
        EXPECT_EQ(v.at(base), Format("%3d", n + 1));
        const double xyz[3] = {node.X, node.Y, node.Z};
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_EQ(v.at(base + 1 + axis), Format("%8.3f", xyz[axis])) << "node " << n + 1 << " axis " << axis;
        supported += node.TranslationType != 3;
    }
    EXPECT_EQ(static_cast<int>(s.Of("VEK_SGN09.PFM").size()), supported);
    EXPECT_GT(supported, 0);

    const auto memberRows = s.Of("VEK_SGN11.PFM");
    ASSERT_EQ(static_cast<int>(memberRows.size()), members);
    std::vector<std::string> khs;
    for (int m = 0; m < members; ++m) {
        const exchange::ModelListMember& member = list.Members[static_cast<std::size_t>(m)];
        const auto& v = memberRows[static_cast<std::size_t>(m)]->values;
        EXPECT_EQ(v.at(2), Format("%3d", member.NodeI + 1)) << "member " << m + 1;
        EXPECT_EQ(v.at(3), Format("%3d", member.NodeJ + 1)) << "member " << m + 1;
        const double kh = member.Kh1;
        if (kh > 0.0) {
            const int e = static_cast<int>(std::floor(std::log10(kh)));
            khs.push_back(Format("%5.3f×10$U%d$Z", kh / std::pow(10.0, e), e));
        }
    }
    const auto springs = s.Of("VEK_SGN13.PFM");
    ASSERT_EQ(springs.size(), khs.size());
    EXPECT_FALSE(khs.empty());
    for (std::size_t k = 0; k < khs.size(); ++k) EXPECT_EQ(springs[k]->values.at(3), khs[k]) << "spring " << k;
    EXPECT_EQ(s.Of("VEK_SGN15.PFM").size(), khs.size());
}

// Every text form declares the lines that follow; every table form holds
// its rows as align, text and rule lines (with one rule repeated at most).
void ExpectFormSizes(const fs::path& folder) {
    int forms = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".PFM")) continue;
        const std::vector<std::string> lines = ReadLinesOf(entry.path());
        ASSERT_GE(lines.size(), 2u) << name;
        ++forms;
        if (lines[1].find(',') == std::string::npos) {
            EXPECT_EQ(common::ToInt(lines[1]), static_cast<int>(lines.size()) - 2) << name;
        } else {
            const int rows = common::ToInt(CsvFields(lines[1]).at(0));
            const int body = static_cast<int>(lines.size()) - 3;
            EXPECT_TRUE(body == 3 * rows || body == 3 * rows + 1) << name << ": " << rows << " rows in " << body << " lines";
        }
    }
    EXPECT_GT(forms, 30);
}

// The report viewer reads chapters 1 and 3 without a complaint.
void ExpectLaidOut(const fs::path& folder) {
    const lintove::Report r = lintove::LayoutReport(folder);
    for (const char* script : {"VEK_01SKJN.PDT", "VEK_03SHGN.PDT"})
        EXPECT_NE(std::find(r.scripts.begin(), r.scripts.end(), script), r.scripts.end()) << script;
    for (const lintove::Diagnostic& d : r.diagnostics) ADD_FAILURE() << lintove::Describe(d);
    EXPECT_FALSE(r.pages.empty());
}

void ExpectChapters(const std::string& example) {
    const ChainRun run = RunChain(example, example + "_ch13");
    std::string err;
    ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
    EXPECT_EQ(MissingPlacements(run.folder), std::vector<std::string>{});
    CReportJob job(run.folder);
    job.ReadDesignConditions();
    ExpectChapter1(run.folder, run.data, job);
    ExpectChapter3Lists(run.folder);
    ExpectFormSizes(run.folder);
    ExpectLaidOut(run.folder);
}

// The berthing force of the whole block shared over the piles with an
// offset: Brannet writes hensin.csv, the annex shows the sharing, and the
// values it prints give the force on the studied line again, which is the
// one the design conditions carry.
void ExpectEccentricBerthingAnnex(const std::string& example) {
    const ChainRun run = RunChain(example, example + "_hsn", [](harlune::Project_Data& p) {
        p.external.calc_method[1] = 1;
        p.external.block_force[1] = 800.0;
        p.external.eccentricity[1] = 3.0;
    });
    std::string err;
    ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
    EXPECT_EQ(MissingPlacements(run.folder), std::vector<std::string>{});
    CReportJob job(run.folder);
    job.ReadDesignConditions();

    const Script s = ReadScript(run.folder / "VEK_02BHSN.PDT");
    const std::string family = s.Of("VEK_HSNS09.PFM").empty() ? "VEK_HNSN" : "VEK_HSNS";
    const auto formula = s.Of(family + "06.PFM");
    ASSERT_EQ(formula.size(), 1u) << family;
    const auto& v = formula[0]->values;
    auto number = [&](int field) { return common::ToDouble(v.at(field)); };
    EXPECT_EQ(v.at(4), Format("%9.3f", 800.0));
    EXPECT_EQ(v.at(5), Format("%6.3f", 3.0));
    EXPECT_EQ(v.at(6), Format("%8.3f", job.Conditions.BerthingForce));
    // Each sum is printed to 0.1: the force agrees to its relative error.
    const double shared = number(0) / number(1) * number(4) + number(2) / number(3) * number(5) * number(4);
    EXPECT_NEAR(shared, number(6), 0.001 * std::fabs(number(6)) + 0.001) << family;
    // The studied line's table totals are the sums the formula uses.
    const auto totals = s.Of(family + "12.PFM");
    const std::size_t studied = static_cast<std::size_t>(job.Conditions.StudyRow[1]);
    ASSERT_LT(studied, totals.size());
    // The vertical piles' table prints h + 1/β before KH; the raked pairs' has no such column.
    const int spring = family == "VEK_HNSN" ? 5 : 4;
    EXPECT_NEAR(common::ToDouble(totals[studied]->values.at(spring)), number(0), 0.1);
    EXPECT_NEAR(common::ToDouble(totals[studied]->values.at(spring + 1)), number(2), 0.1);
    EXPECT_FALSE(fs::exists(run.folder / "VEK_02AHSN.PDT")) << "traction is given per line";
    ExpectFormSizes(run.folder);
    ExpectLaidOut(run.folder);
}

// rc_pier with its raked pair at one head at 12.0 m, as the pages enter a
// pair: two pile lines at one position. Brannet takes the pair for no clash
// (the chain's CHK_DATA stays all zeros) and chapter 1 counts three lines
// across with four piles on them.
TEST(Chapters1To3Examples, RakedPairAtOneHead) {
    const ChainRun run = RunChain("rc_pier", "rc_pier_pair", [](harlune::Project_Data& p) {
        p.geometry.pile_positions[1] = {0.0, 2.0, 12.0, 12.0, 22.0, 24.0};
    });
    std::string err;
    ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
    const Script s = ReadScript(run.folder / "VEK_01SKJN.PDT");
    const auto shape = s.Of("VEK_SKJ00.PFM");
    ASSERT_EQ(shape.size(), 1u);
    const auto& v = shape[0]->values;
    EXPECT_EQ(v.at(8), "  3");
    EXPECT_EQ(v.at(9), "  6");
    EXPECT_EQ(v.at(10), "  4");
    EXPECT_EQ(v.at(11), "  6");
    EXPECT_EQ(v.at(12), "(組杭は 1 列に 2 本)");
    const std::vector<std::string> checks = ReadLinesOf(run.folder / "CHK_DATA");
    ASSERT_GE(checks.size(), 4u);
    EXPECT_EQ(checks[3], Format("%11d", 0));
    EXPECT_TRUE(s.Of("VEK_SKJ17.PFM").empty());
    ExpectLaidOut(run.folder);
}

TEST(Chapters1To3Examples, RcPier) { ExpectChapters("rc_pier"); }
TEST(Chapters1To3Examples, EccentricBerthingAnnex) {
    ExpectEccentricBerthingAnnex("rc_pier");
    ExpectEccentricBerthingAnnex("pc_pier");
}
TEST(Chapters1To3Examples, PcPier) { ExpectChapters("pc_pier"); }

}  // namespace
}  // namespace report::test
