// Chapter 4's pile part on piles filled by hand: the stress tables with
// their verdicts and the codes they leave for chapter 8 and KEKKA.DAT, the
// moment rows along a pile, the used load states, and the forms.

#include <gtest/gtest.h>

#include "grid_job.hpp"
#include "report/chapters.hpp"
#include "report/figure_work.hpp"

namespace report::test {
namespace {

// A pile that passes everywhere: one point per case, the head checked in
// compression only.
void PassingPile(CPileData& p) {
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        p.Diagrams[c] = {{.Position = 0.0, .Displacement = 1.0, .Shear = 3.0, .Moment = 2.0, .Flag = 1}};
        p.Checks[c].HalfMomentDepth = -1.0;
        for (std::size_t s = 0; s < kCheckSlots; ++s) {
            p.CompressionRatio[c][s] = 0.5;
            p.TensionStress[c][s] = -1.0;
            p.AllowableBending[c][s] = 140.0;
        }
    }
}

CReportJob StressJob(const fs::path& dir, int rows, int perRow) {
    CReportJob job = GridJob(dir, rows, perRow);
    for (CPileData& p : job.Piles) PassingPile(p);
    return job;
}

std::vector<std::string> FormsOf(const Script& s, const std::string& prefix) {
    std::vector<std::string> forms;
    for (const Placement& p : s.placements)
        if (p.form.starts_with(prefix)) forms.push_back(p.form);
    return forms;
}

TEST(PileStressTables, GroupsOfFourAndJointTables) {
    FigureWork work;
    const fs::path dir = TempFolder("stress_groups");
    CReportJob job = StressJob(dir, 1, 9);
    job.Piles[2].JointElement = 4;
    job.Piles[3].JointElement = 5;
    job.Piles[3].Checks[0].JointAxial = 123.4;
    job.Piles[3].JointReductionRate = 0.9;
    JudgePileStresses(job);
    WritePileReactionChapters(job, work);
    const Script s = ReadScript(dir / "VEK_04KHN1.PDT");
    EXPECT_EQ(FormsOf(s, "VEK_KHN2"), (std::vector<std::string>{"VEK_KHN24.PFM", "VEK_KHN24.PFM", "VEK_KHN21.PFM"}));
    EXPECT_EQ(FormsOf(s, "VEK_KHN3"), std::vector<std::string>{"VEK_KHN32.PFM"});
    EXPECT_EQ(s.Of("VEK_KHN19.PFM").size(), 1u);
    const Placement& joint = *s.Of("VEK_KHN32.PFM")[0];
    EXPECT_EQ(joint.values.at(10), "杭 3列目");
    EXPECT_EQ(joint.values.at(11), "杭 4列目");
    EXPECT_EQ(joint.values.at(16), "   123.400 ");
    EXPECT_EQ(joint.values.at(6), "    90.000 ");
    EXPECT_EQ(joint.values.count(12), 0u);
    // The last group holds the ninth pile alone.
    EXPECT_EQ(s.Of("VEK_KHN21.PFM")[0]->values.at(10), "杭 9列目");

    // With the 1/β row the forms are 29, 29, 26; without any joint no joint heading.
    const fs::path dir2 = TempFolder("stress_groups_beta");
    CReportJob beta = StressJob(dir2, 1, 9);
    beta.Conditions.BucklingMethod = 1;
    beta.Piles[8].InverseBeta = {2.5, 3.5};
    JudgePileStresses(beta);
    WritePileReactionChapters(beta, work);
    const Script b = ReadScript(dir2 / "VEK_04KHN3.PDT");
    EXPECT_EQ(FormsOf(b, "VEK_KHN2"), (std::vector<std::string>{"VEK_KHN29.PFM", "VEK_KHN29.PFM", "VEK_KHN26.PFM"}));
    // Case 3 (index 2) takes the second buckling state.
    EXPECT_EQ(b.Of("VEK_KHN26.PFM")[0]->values.at(5), "     3.500 ");
    EXPECT_TRUE(b.Of("VEK_KHN19.PFM").empty());
}

// The compression ratio against 1.0 and the tension against σba: the sign,
// and the codes the chapter leaves (−1 only where no check was made).
TEST(PileStressTables, VerdictsAndCodes) {
    FigureWork work;
    struct Case {
        const char* what;
        double ratio, tension, allowable;
        const char* ratioSign;
        const char* tensionSign;
        std::array<int, 2> codes;
    };
    const Case cases[] = {
        {"ratio exactly 1", 1.0, -1.0, 140.0, " = ", nullptr, {0, 0}},
        {"ratio above 1 though printed 1.000", 1.0004, -1.0, 140.0, " > ", nullptr, {1, 0}},
        {"ratio below 1", 0.9999, -1.0, 140.0, " < ", nullptr, {0, 0}},
        {"tension at σba", -1.0, 140.0, 140.0, nullptr, " = ", {0, 0}},
        {"tension above σba", -1.0, 140.5, 140.0, nullptr, " > ", {1, 0}},
        {"no check made", -1.0, -1.0, 140.0, nullptr, nullptr, {-1, -1}},
        // The seismic 185 x 1.5: printed as the check used it, not as 278.
        {"tension below the seismic σba", -1.0, 277.0, 277.5, nullptr, " < ", {0, 0}},
    };
    for (const Case& k : cases) {
        const fs::path dir = TempFolder("stress_verdicts");
        CReportJob job = StressJob(dir, 1, 1);
        CPileData& p = job.Piles[0];
        p.CompressionRatio[0][0] = k.ratio;
        p.TensionStress[0][0] = k.tension;
        p.AllowableBending[0][0] = k.allowable;
        JudgePileStresses(job);
        WritePileReactionChapters(job, work);
        const Script script = ReadScript(dir / "VEK_04KHN1.PDT");
        const Placement& t = *script.Of("VEK_KHN21.PFM")[0];
        if (k.ratioSign) {
            EXPECT_EQ(t.values.at(75), k.ratioSign) << k.what;
            EXPECT_EQ(t.values.at(80), "1.000 ") << k.what;
        } else {
            EXPECT_EQ(t.values.count(70) + t.values.count(75) + t.values.count(80), 0u) << k.what;
        }
        if (k.tensionSign) {
            EXPECT_EQ(t.values.at(90), k.tensionSign) << k.what;
            EXPECT_EQ(t.values.at(95), k.allowable == 140.0 ? "       140 " : "     277.5 ") << k.what;
            EXPECT_EQ(t.values.at(40), k.allowable == 140.0 ? "       140 " : "     277.5 ") << k.what;
        } else {
            EXPECT_EQ(t.values.count(85) + t.values.count(90) + t.values.count(95), 0u) << k.what;
        }
        EXPECT_EQ(p.StressCheck[0], k.codes) << k.what;
        // Other cases pass.
        EXPECT_EQ(p.StressCheck[1], (std::array<int, 2>{0, 0})) << k.what;
    }
}

// The head fails on its ratio, the joint raises the tension maximum with a
// passing value: the head's values decide the verdict, so it governs.
TEST(PileStressTables, GoverningPointIsTheLargerUtilisation) {
    FigureWork work;
    const fs::path dir = TempFolder("stress_governing");
    CReportJob job = StressJob(dir, 1, 1);
    CPileData& p = job.Piles[0];
    p.JointElement = 3;
    p.CompressionRatio[0][0] = 1.2;
    p.TensionStress[0][0] = -1.0;
    p.CompressionRatio[0][1] = -1.0;
    p.TensionStress[0][1] = 100.0;
    p.AllowableBending[0][1] = 140.0;
    JudgePileStresses(job);
    WritePileReactionChapters(job, work);
    EXPECT_EQ(p.GoverningSlot[0], 0);
    EXPECT_DOUBLE_EQ(p.GoverningCompressionRatio[0], 1.2);
    EXPECT_DOUBLE_EQ(p.GoverningTensionStress[0], 100.0);
    EXPECT_EQ(p.StressCheck[0], (std::array<int, 2>{1, 0}));
    // A joint nearer its limit than the head governs.
    p.TensionStress[0][1] = 170.0;
    p.AllowableBending[0][1] = 140.0;
    p.CompressionRatio[0][0] = 1.1;
    JudgePileStresses(job);
    WritePileReactionChapters(job, work);
    EXPECT_EQ(p.GoverningSlot[0], 1);
    EXPECT_EQ(p.StressCheck[0], (std::array<int, 2>{1, 1}));
}

// Section mode: piles of 3, 1 and 2 check ranges.
TEST(PileStressTables, SectionModeListsThePilesThatHaveTheSection) {
    FigureWork work;
    const fs::path dir = TempFolder("stress_sections");
    CReportJob job = StressJob(dir, 1, 3);
    job.Conditions.StressCheckPoint = 1;
    const int counts[3] = {3, 1, 2};
    for (std::size_t k = 0; k < 3; ++k) {
        CPileData& p = job.Piles[k];
        const auto n = static_cast<std::size_t>(counts[k]);
        p.Ranges.assign(n, {0.0, 0.0, {0.01, 0.01, 0.01}});
        for (std::size_t t = 0; t < n; ++t)
            p.Ranges[t].BottomLevel = 10.0 * static_cast<double>(t + 1) + static_cast<double>(k);
        for (auto& check : p.Checks) check.Points.assign(n, {});
    }
    job.Piles[2].CompressionRatio[0][1] = 1.5;
    JudgePileStresses(job);
    WritePileReactionChapters(job, work);
    const Script s = ReadScript(dir / "VEK_04KHN1.PDT");
    EXPECT_EQ(FormsOf(s, "VEK_KHN2"), (std::vector<std::string>{"VEK_KHN23.PFM", "VEK_KHN22.PFM", "VEK_KHN21.PFM"}));
    std::vector<std::string> labels;
    for (const Placement* p : s.Of("VEK_KHN18.PFM")) labels.push_back(p->values.at(0) + " " + p->values.at(2));
    EXPECT_EQ(labels, (std::vector<std::string>{"杭 1列目  10.000", "杭 2列目  11.000", "杭 3列目  12.000",
                                                "杭 1列目  20.000", "杭 3列目  22.000", "杭 1列目  30.000"}));
    const Placement& second = *s.Of("VEK_KHN22.PFM")[0];
    EXPECT_EQ(second.values.at(10), "杭 1列目");
    EXPECT_EQ(second.values.at(11), "杭 3列目");
    EXPECT_EQ(second.values.at(76), " > ");
    EXPECT_EQ(job.Piles[2].StressCheck[0], (std::array<int, 2>{1, 0}));
    EXPECT_EQ(job.Piles[2].GoverningSlot[0], 1);
    EXPECT_EQ(job.Piles[0].StressCheck[0], (std::array<int, 2>{0, 0}));
}

TEST(PileMomentSections, WholeMetresLastPointAndMaxima) {
    FigureWork work;
    const fs::path dir = TempFolder("moment_rows");
    CReportJob job = StressJob(dir, 1, 1);
    CPileData& p = job.Piles[0];
    p.Diagrams[0] = {{0.0, 9.5}, {0.5, 8.0}, {1.0, 7.0}, {1.7, 6.0}, {2.0, 5.0}, {2.4, 4.0}};
    p.Checks[0].Upper.Moment = 11.0;
    p.Checks[0].Upper.Depth = 1.3;
    p.Checks[0].Upper.Flag = 1;
    p.Checks[0].SoilMax.Moment = 22.0;
    p.Checks[0].SoilMax.Depth = 2.0;  // on an inner point: a row before and after it
    p.Checks[0].HalfMomentDepth = -1.0;
    JudgePileStresses(job);
    WritePileReactionChapters(job, work);
    const Script s = ReadScript(dir / "VEK_04KHN1.PDT");
    std::vector<std::string> rows;
    bool inTable = false;
    for (const Placement& pl : s.placements) {
        if (pl.form == "VEK_KHN12.PFM") inTable = true;
        if (pl.form == "VEK_KHN16.PFM" && inTable) break;
        if (!inTable) continue;
        if (pl.form == "VEK_KHN13.PFM") rows.push_back(pl.values.at(1));
        if (pl.form == "VEK_KHN14.PFM") rows.push_back("max " + pl.values.at(1) + " " + pl.values.at(3));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"  0.000", "  1.000", "max   1.300    11.000", "max   2.000    22.000", "  2.000",
                                              "max   2.000    22.000", "  2.400"}));
    const Placement& summary = *s.Of("VEK_KHN16.PFM")[0];
    EXPECT_EQ(summary.values.at(1), "    9.500");
    EXPECT_EQ(summary.values.at(4), "なし");
    EXPECT_EQ(summary.values.count(5), 0u);
    EXPECT_EQ(s.lines[0], "杭反力  " + Format("%-20s", job.CaseNames[0]));
    // The summary's maximum is the one in the ground, and says so.
    EXPECT_EQ(summary.values.at(2), "   22.000");
    const auto form = ReadLinesOf(dir / "VEK_KHN16.PFM");
    EXPECT_EQ(form.at(5), "          地中部最大曲げモーメント         $02^^^^^^ (kN・m)");
}

// The stress table checks N and M at the larger of the two maxima, and says
// where that is along the pile: the maximum in the ground where it is the
// larger (pile 1: 22 at 2.0 m), else the one above it (pile 2: 30 at 1.3 m).
TEST(PileStressTables, TheLevelOfNAndMIsPrinted) {
    FigureWork work;
    const fs::path dir = TempFolder("stress_level");
    CReportJob job = StressJob(dir, 1, 2);
    for (CPileData& p : job.Piles) {
        p.Checks[0].Upper.Depth = 1.3;
        p.Checks[0].SoilMax.Depth = 2.0;
        p.Checks[0].SoilMax.Moment = -22.0;
    }
    job.Piles[0].Checks[0].Upper.Moment = 11.0;
    job.Piles[1].Checks[0].Upper.Moment = 30.0;
    JudgePileStresses(job);
    WritePileReactionChapters(job, work);
    const Script s = ReadScript(dir / "VEK_04KHN1.PDT");
    const auto levels = s.Of("VEK_KHN17.PFM");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->values.at(0), "杭 1列目");
    EXPECT_EQ(levels[0]->values.at(1), "  2.000");
    EXPECT_EQ(levels[1]->values.at(1), "  1.300");
}

TEST(PileReactionChapter, UsedStatesAndHeadTablesWithTwoRowsAndSupports) {
    FigureWork work;
    const fs::path dir = TempFolder("used_states");
    CReportJob job = StressJob(dir, 2, 6);
    job.Supports.resize(2);
    job.Supports[1].NodeNumber = 14;
    job.Supports[1].Displacements[11] = {1.0, 2.0, 3.5};
    job.CaseUplift[0] = 1;
    job.CaseUplift[4] = 1;
    job.Piles[6].Heads[0].SectionForces[0] = -55.5;
    JudgePileStresses(job);
    WritePileReactionChapters(job, work);
    const Script s = ReadScript(dir / "VEK_04KHN1.PDT");
    // Case 1 with uplift: states 9, 11 and 30, three tables each, each kept
    // with its title, a blank line and the header's two lines: 12 piles,
    // 2 nodes and 4 lines.
    EXPECT_EQ(s.LinesStartingWith("$R  18").size(), 9u);
    std::vector<std::string> states;
    for (const Placement* p : s.Of("VEK_KHN00.PFM"))
        if (p->values.count(0)) states.push_back(p->values.at(0));
    ASSERT_EQ(states.size(), 9u);
    EXPECT_EQ(states[2], job.CaseNames[30]);
    const auto rows = s.Of("VEK_KHN05.PFM");
    // Three head tables and nine state tables of 12 piles and 2 nodes.
    ASSERT_EQ(rows.size(), 12u * 14u);
    EXPECT_EQ(rows[0]->values.at(1), "前列 杭 1列目");
    EXPECT_EQ(rows[6]->values.at(1), "後列 杭 1列目");
    EXPECT_EQ(rows[6]->values.at(2), "   -55.500");
    EXPECT_EQ(rows[13]->values.at(1), "節点番号 15");
    // The displacement table of state 11 (the second state of the second table).
    const Placement& node = *rows[(3 + 3 + 1) * 14 + 13];
    EXPECT_EQ(node.values.at(4), "     3.500");
    // Case 5 (index 4) with uplift lists state 31.
    const Script s5 = ReadScript(dir / "VEK_04KHN5.PDT");
    bool has31 = false;
    for (const Placement* p : s5.Of("VEK_KHN00.PFM")) has31 |= p->values.count(0) && p->values.at(0) == job.CaseNames[31];
    EXPECT_TRUE(has31);
    // The allowable-stress page only in the first script.
    EXPECT_EQ(s.Of("VEK_KHN56.PFM").size(), 1u);
    EXPECT_TRUE(s5.Of("VEK_KHN56.PFM").empty());
}

TEST(PileReactionForms, FamilyBuiltFromTheFourPileTable) {
    FigureWork work;
    const fs::path dir = TempFolder("khn_forms");
    CReportJob job = StressJob(dir, 1, 1);
    JudgePileStresses(job);
    WritePileReactionChapters(job, work);
    const auto f21 = ReadLinesOf(dir / "VEK_KHN21.PFM");
    ASSERT_EQ(f21.size(), 3u + 18u * 3u);
    EXPECT_EQ(f21[1], "18,2,4,0");
    EXPECT_EQ(f21[2], "22,12");
    EXPECT_EQ(f21[6], "3,1");
    EXPECT_EQ(f21[7], "N               (kN),$15");
    EXPECT_EQ(f21[8], "1111,1111");
    const auto f33 = ReadLinesOf(dir / "VEK_KHN33.PFM");
    EXPECT_EQ(f33[1], "19,4,4,0");
    EXPECT_EQ(f33[6], "3,1,1,1");
    EXPECT_EQ(f33[7], "許容応力度低減率 (%),$05,$06,$07");
    EXPECT_EQ(ReadLinesOf(dir / "VEK_KHN29.PFM")[1], "19,5,4");
    EXPECT_EQ(ReadLinesOf(dir / "VEK_KHN34.PFM")[1], "19,5,4,0");
    const auto f28 = ReadLinesOf(dir / "VEK_KHN28.PFM");
    EXPECT_EQ(f28[3 + 3 * 3 + 1], "1/β             (m),$05,$06,$07");
    const auto f24 = ReadLinesOf(dir / "VEK_KHN24.PFM");
    EXPECT_EQ(f24[3 + 12 * 3 + 0], "3,2,2,2,2");
    EXPECT_EQ(f24[3 + 13 * 3 + 1], "σ/σ$Sca$Z + σ$Sbc$Z/σ$Sba$Z,$75,$76,$77,$78");
    EXPECT_EQ(ReadLinesOf(dir / "VEK_KHN99.PFM"), (std::vector<std::string>{"VEK_KHN99.PFM", "1", ""}));
    EXPECT_EQ(ReadLinesOf(dir / "VEK_KHN19.PFM"), (std::vector<std::string>{"VEK_KHN19.PFM", "2", "  継手位置", ""}));
    const auto f13 = ReadLinesOf(dir / "VEK_KHN13.PFM");
    EXPECT_EQ(f13.back(), "1110,1110,1110,1110,1110,0000");
    EXPECT_EQ(f13.size(), 7u);
    EXPECT_EQ(ReadLinesOf(dir / "VEK_KHN56.PFM").size(), 3u + 26u * 3u);
}

}  // namespace
}  // namespace report::test
