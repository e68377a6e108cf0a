// Chapter 8, the results summary: marks from the codes the earlier chapters
// left, the per-case tables with R and Fs worked by hand, and the pile-head
// tables of both methods.

#include <gtest/gtest.h>

#include <algorithm>

#include "grid_job.hpp"
#include "report/chapters.hpp"

namespace report::test {
namespace {

// Two rows of three piles, groups 0 and 1 studied (cases 0, 1, 2), both
// directions of the seismic group shown side by side. Every pile pushes
// 800 kN in case 0 with a weight of 20 kN; the piles below differ:
//   pile 0: fails only at its joint in case 1; ratio exactly 1.000;
//   pile 1: a bearing failure in the absent case 5; ratio 1.0004;
//   pile 2: pulled out in case 0 by 10 kN, less than its weight: no Fs;
//           tension 185 against 185 N/mm²;
//   pile 3: pulled out by 100 kN in case 0: Fs = 240 / (100 − 20) = 3.000;
//   pile 4: R = 20 + 800 = 820 equal to Ra: "≧";
//   pile 5: an embedded pile (Ra net of the weight): R = 800 against
//           Ra = 799.999: "< ", and no safety factor.
struct SummaryFixture {
    fs::path dir = TempFolder("keka");
    CReportJob job = GridJob(dir, 2, 3);

    SummaryFixture() {
        StudyGroups(job, {true, true, false, false, false, false});
        for (CPileData& pile : job.Piles) {
            pile.HeadAllowable.emplace();
            pile.Bearing.WeightBeforeCorrosion = 20.0;
            pile.Bearing.WeightAfterCorrosion = 15.0;
            // Judged and passed unless set below.
            pile.StressCheck = EveryCase(std::array<int, 2>{0, 0});
            pile.Bearing.BearingCheck = EveryCase(0);
            for (std::size_t c = 0; c < 3; ++c) {
                pile.Heads[c].SectionForces[0] = 800.0;
                pile.Bearing.Cases[c].AllowableBearing = 1000.0;
                pile.Bearing.Cases[c].UltimateBearing = 2460.0;
                pile.Bearing.Cases[c].SafetyFactor = 2.5;
                pile.CompressionRatio[c][0] = 0.5;
                pile.HeadAllowable->HeadChecks[c] = {0, 0, -1, 0, 0};
            }
        }
        job.Piles[0].StressCheck[1] = {0, 1};
        job.Piles[0].CompressionRatio[0][0] = 1.0;
        job.Piles[1].Bearing.BearingCheck[5] = 1;
        job.Piles[1].CompressionRatio[0][0] = 1.0004;
        CPileData& p2 = job.Piles[2];
        p2.Bearing.Cases[0].PullOutCase = 1;
        p2.Heads[0].SectionForces[0] = -10.0;
        p2.Bearing.Cases[0].UltimateBearing = 240.0;
        p2.CompressionRatio[0][0] = -1.0;
        p2.TensionStress[0][0] = 185.0;
        p2.AllowableBending[0][0] = 185.0;
        // The pair of cases 1 and 2: pulled by 10 and by 100 kN.
        p2.Bearing.Cases[1].PullOutCase = p2.Bearing.Cases[2].PullOutCase = 1;
        p2.Heads[1].SectionForces[0] = -10.0;
        p2.Heads[2].SectionForces[0] = -100.0;
        p2.Bearing.Cases[1].UltimateBearing = p2.Bearing.Cases[2].UltimateBearing = 240.0;
        CPileData& p3 = job.Piles[3];
        p3.Bearing.Cases[0].PullOutCase = 1;
        p3.Heads[0].SectionForces[0] = -100.0;
        p3.Bearing.Cases[0].UltimateBearing = 240.0;
        p3.Bearing.Cases[0].SafetyFactor = 3.0;
        job.Piles[4].Bearing.Cases[0].AllowableBearing = 820.0;
        job.Piles[5].Bearing.FormulaCodes[0] = 2;
        job.Piles[5].Bearing.Cases[0].AllowableBearing = 799.999;
    }

    Script Write() {
        WriteSummaryChapter(job);
        return ReadScript(dir / "VEK_08KEKA.PDT");
    }
};

TEST(SummaryChapter, PileGridMarksComeFromTheStoredCodes) {
    SummaryFixture f;
    const Script s = f.Write();
    EXPECT_EQ(s.lines[0], "計算結果一覧");
    // The grid's head, placed once and repeated over a continued page's rows.
    ASSERT_EQ(s.Of("VEK_KEKA21.PFM").size(), 2u);
    EXPECT_EQ(s.LinesStartingWith("$H  VEK_KEKA21.PFM").size(), 1u);
    const auto rows = s.Of("VEK_KEKA24.PFM");
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0]->values.at(10), "前列  杭 1 列目");
    EXPECT_EQ(rows[3]->values.at(10), "後列  杭 1 列目");
    // A failure at the joint alone fails the pile.
    EXPECT_EQ(rows[0]->values.at(1), "×");
    EXPECT_EQ(rows[1]->values.at(1), "○");
    // The bearing failure stands in a case that is not studied.
    EXPECT_EQ(rows[1]->values.at(2), "○");
    // Without the NSF check the third mark is still written, as a dash.
    EXPECT_EQ(rows[1]->values.at(3), "────");

    f.job.Conditions.NegativeFriction = 1;
    f.job.Piles[4].SkinFrictionResult = 1;
    f.job.Piles[4].Bearing.BearingCheck[2] = 1;
    f.job.Piles[0].SkinFrictionResult = 0;
    const Script nsf = f.Write();
    ASSERT_EQ(nsf.Of("VEK_KEKA20.PFM").size(), 2u);  // placed and repeated
    const auto marked = nsf.Of("VEK_KEKA23.PFM");
    ASSERT_EQ(marked.size(), 6u);
    EXPECT_EQ(marked[4]->values.at(2), "×");
    EXPECT_EQ(marked[4]->values.at(3), "×");
    EXPECT_EQ(marked[0]->values.at(3), "○");
    // A friction pile keeps -1: never checked, so no "○".
    EXPECT_EQ(marked[3]->values.at(3), "────");

    // Without a studied case nothing was checked.
    StudyGroups(f.job, {false, false, false, false, false, false});
    const Script none = f.Write();
    EXPECT_EQ(none.Of("VEK_KEKA23.PFM").at(0)->values.at(1), "────");
    EXPECT_EQ(none.Of("VEK_KEKA23.PFM").at(0)->values.at(2), "────");
    EXPECT_EQ(MissingPlacements(f.dir), std::vector<std::string>{});
}

TEST(SummaryChapter, CaseTablesByHand) {
    SummaryFixture f;
    // Pile 2 in case 1: tension 270 against the seismic 185 x 1.5 = 277.5,
    // shown as the check used it, and a head displacement of -0.0002 mm.
    CPileData& p2 = f.job.Piles[2];
    p2.CompressionRatio[1][0] = -1.0;
    p2.TensionStress[1][0] = 270.0;
    p2.AllowableBending[1][0] = 277.5;
    p2.Heads[1].Displacements[0] = -0.0002;
    const Script s = f.Write();
    // Groups 0 and 1 head the case tables, then cases 0 to 2 the pile-head
    // tables; in each block the first stays on its page, the next open one.
    std::vector<std::string> after;
    for (std::size_t k = 0; k + 1 < s.lines.size(); ++k)
        if (s.lines[k].starts_with("$M2 ")) after.push_back(s.lines[k + 1]);
    EXPECT_EQ(after, (std::vector<std::string>{"$0  VEK_KEKA99.PFM", "$1  VEK_KEKA99.PFM", "$0  VEK_KEKA99.PFM",
                                               "$1  VEK_KEKA99.PFM", "$1  VEK_KEKA99.PFM"}));
    EXPECT_EQ(s.LinesStartingWith("$M2 ")[1], Format("$M2 %-22s", f.job.GroupTitles[1]));
    const auto single = s.Of("VEK_KEKA01.PFM");
    ASSERT_EQ(single.size(), 6u);  // case 0 only; cases 1 and 2 share the pair tables
    const auto v = [&](int pile, int field) { return single[static_cast<std::size_t>(pile)]->values.at(field); };
    EXPECT_EQ(v(0, 0), "前列  杭 1列目");
    EXPECT_EQ(v(0, 1), "圧  縮");
    EXPECT_EQ(v(0, 2), "1.000 = 1.000");
    EXPECT_EQ(v(1, 2), "1.000 > 1.000");  // 1.0004 prints as 1.000 and still fails
    EXPECT_EQ(v(2, 1), "引  張");
    EXPECT_EQ(v(2, 2), "185 =   185 N/mm$U2$Z");
    // Pulled out by less than its weight: R = |N|, no safety factor.
    EXPECT_EQ(v(2, 4), "引き抜き");
    EXPECT_EQ(v(2, 6), "≧ R =   10.000");
    EXPECT_EQ(v(2, 7), "－");
    EXPECT_EQ(v(3, 7), "   3.000 = 3.000");
    // Push-in: R = W + N = 820 against Ra = 820 passes.
    EXPECT_EQ(v(4, 4), "押し込み");
    EXPECT_EQ(v(4, 5), "Ra = 820.000");
    EXPECT_EQ(v(4, 6), "≧ R =  820.000");
    EXPECT_EQ(v(4, 7), "   3.000 > 2.500");  // 2460 / 820
    EXPECT_EQ(v(5, 6), "<  R =  800.000");
    EXPECT_EQ(v(5, 7), "────────");

    const auto pairs = s.Of("VEK_KEKA02.PFM");
    ASSERT_EQ(pairs.size(), 6u);
    const auto& pair2 = pairs[2]->values;
    EXPECT_EQ(pair2.at(1), "( 海 → 陸 )");
    EXPECT_EQ(pair2.at(2), "( 陸 → 海 )");
    // |N| − W = −10 in case 1 is taken by its size: 240 / 10; case 2: 240 / 80.
    EXPECT_EQ(pair2.at(15), "  24.000 > 2.500");
    EXPECT_EQ(pair2.at(16), "   3.000 > 2.500");
    EXPECT_EQ(pair2.at(13), "≧ R =   10.000");
    EXPECT_EQ(pair2.at(14), "≧ R =  100.000");
    EXPECT_EQ(pair2.at(4), "270 < 277.5 N/mm$U2$Z");
    EXPECT_EQ(pair2.at(7), "   0.000");  // never "-0.000"
    // The units stand beside the rows' names.
    const auto form = ReadLinesOf(f.dir / "VEK_KEKA02.PFM");
    EXPECT_NE(std::find(form.begin(), form.end(), "変位量 (mm),$07,@,$08,@"), form.end());
    EXPECT_NE(std::find(form.begin(), form.end(), "支持力 (kN),,$13,,$14"), form.end());

    // KEK_FLG 1: the forms without the safety factor, the same values.
    f.job.SummaryFormVariant = 1;
    const Script other = f.Write();
    EXPECT_TRUE(other.Of("VEK_KEKA01.PFM").empty());
    ASSERT_EQ(other.Of("VEK_KEKA11.PFM").size(), 6u);
    EXPECT_EQ(other.Of("VEK_KEKA11.PFM")[4]->values, single[4]->values);
    EXPECT_EQ(other.Of("VEK_KEKA12.PFM").size(), 6u);
}

TEST(SummaryChapter, AbsentCaseOfAPairShowsDashes) {
    SummaryFixture f;
    // Only the first direction of the seismic group is studied.
    f.job.CaseFlags[2] = -1;
    const Script s = f.Write();
    const auto pairs = s.Of("VEK_KEKA02.PFM");
    ASSERT_EQ(pairs.size(), 6u);
    const auto& p = pairs[2]->values;
    for (int field : {5, 6, 8, 11, 12, 14, 16}) EXPECT_EQ(p.at(field), "－") << field;
    EXPECT_EQ(p.at(13), "≧ R =   10.000");

    // One direction only: single tables for every studied case.
    f.job.CaseFlags[2] = 1;
    f.job.Conditions.OneDirectionOnly = 1;
    const Script one = f.Write();
    EXPECT_TRUE(one.Of("VEK_KEKA02.PFM").empty());
    EXPECT_EQ(one.Of("VEK_KEKA01.PFM").size(), 3u * 6u);
}

TEST(SummaryChapter, AllowableStressPileHeadGridAndTables) {
    SummaryFixture f;
    // Pile 1 fails τh in case 2 only; pile 2 is pulled out in case 1.
    f.job.Piles[1].HeadAllowable->HeadChecks[2][4] = 1;
    CPileHeadAllowable& h = *f.job.Piles[2].HeadAllowable;
    h.HeadChecks[1] = {-1, -1, 0, 0, 0};
    h.Cases[1].PullOutCase = 1;
    h.Cases[1].AllowableBearingStress = 7.2;
    h.Cases[1].AllowableShearStress = 0.9;
    h.Cases[1].VerticalShearStress = 0.9;
    h.Cases[1].HorizontalBearingStress = 7.3;
    const Script s = f.Write();
    const auto grid = s.Of("VEK_KEKA26.PFM");
    ASSERT_EQ(grid.size(), 6u);
    // The grid's head, placed once and repeated over a continued page's rows.
    EXPECT_EQ(s.Of("VEK_KEKA25.PFM").size(), 2u);
    EXPECT_EQ(s.LinesStartingWith("$H  VEK_KEKA25.PFM").size(), 1u);
    EXPECT_EQ(grid[0]->values.at(1), "○");
    EXPECT_EQ(grid[0]->values.at(3), "────");  // never pulled out
    EXPECT_EQ(grid[1]->values.at(5), "×");
    EXPECT_EQ(grid[2]->values.at(3), "○");

    // One table per studied case and pile; the pull-out case takes KEKA04.
    EXPECT_EQ(s.Of("VEK_KEKA03.PFM").size(), 3u * 6u - 1u);
    const auto pulled = s.Of("VEK_KEKA04.PFM");
    ASSERT_EQ(pulled.size(), 1u);
    const auto& t = pulled[0]->values;
    EXPECT_EQ(t.count(2), 0u);
    EXPECT_EQ(t.count(4), 0u);
    // Named τat and τvt, as chapter 7 names the pull-out shear.
    EXPECT_EQ(t.at(1), "τ$Sat$Z =  0.900 N/mm$U2$Z");
    EXPECT_EQ(t.at(3), "= τ$Svt$Z =  0.900 N/mm$U2$Z");  // equal to its allowable: O.K. in chapter 7
    EXPECT_EQ(t.at(7), "< σ$Sch$Z =  7.300 N/mm$U2$Z");
    // The case headings of the pile-head tables: the first after the grid's
    // page, each on a new page.
    const auto headings = s.LinesStartingWith("$M2 ");
    ASSERT_EQ(headings.size(), 2u + 3u);
    EXPECT_EQ(headings[2], Format("$M2 %-22s", f.job.CaseNames[0]));
}

// One row of two piles by the limit-state method, groups 0 and 2.
TEST(SummaryChapter, LimitStatePileHeadGridAndTables) {
    const fs::path dir = TempFolder("keka_limit");
    CReportJob job = GridJob(dir, 1, 2);
    job.Conditions.DesignMethod = 1;
    job.Conditions.HeadCheckFlags = {1, 0, 1, 1};
    StudyGroups(job, {true, false, true, false, false, false});
    for (CPileData& pile : job.Piles) {
        CPileHeadLimitState& h = pile.HeadLimitState.emplace();
        h.EmbedLength = 1.0;
        for (std::size_t g : {0u, 2u}) {
            h.Groups[g].CheckSwitches = {1, 0, 1, 1, 0};
            h.HeadChecks[g] = {0, -1, -1, 0, -1, -1};
            h.Groups[g].ShearVerticalForce = {500.0, 0.0};
            h.Groups[g].PunchingRatio = {1.0, 0.0};
            h.Groups[g].RequiredLengthMoment = 1.0;
            h.Groups[g].HorizontalShearStrength = 600.0;
        }
    }
    // Pile 1, group 2: both horizontal directions act, γi·τh- fails (the
    // design values as the pile-head check sets them); the bond check is
    // switched off, whatever its stored code says.
    CPileHeadLimitState& h = *job.Piles[1].HeadLimitState;
    h.Groups[2].ShearHorizontalForce = {40.0, 30.0};
    h.HorizontalShearDesign[2] = {600.0, 650.5};
    h.HeadChecks[2] = {0, -1, 1, 0, 1, 1};
    // Group 0 of pile 1 without the horizontal check: one long dash line.
    h.Groups[0].CheckSwitches[3] = 0;
    WriteSummaryChapter(job);
    const Script s = ReadScript(dir / "VEK_08KEKA.PDT");

    // The grid's head, placed once and repeated over a continued page's rows.
    EXPECT_EQ(s.Of("VEK_KEKA22.PFM").size(), 2u);
    EXPECT_EQ(s.LinesStartingWith("$H  VEK_KEKA22.PFM").size(), 1u);
    const auto grid = s.Of("VEK_KEKA26.PFM");
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_EQ(grid[0]->values.at(10), "杭 1 列目");
    EXPECT_EQ(grid[0]->values.at(1), "○");
    EXPECT_EQ(grid[0]->values.at(2), "────");  // never pulled out
    EXPECT_EQ(grid[1]->values.at(3), "────");  // bond switched off
    // No horizontal force anywhere: not checked, never "○".
    EXPECT_EQ(grid[0]->values.at(5), "────");
    EXPECT_EQ(grid[1]->values.at(5), "×");

    const auto full = s.Of("VEK_KEKA05.PFM");
    ASSERT_EQ(full.size(), 3u);  // group 0 of pile 0, group 2 of both
    EXPECT_EQ(full[0]->values.at(1), "γ$Si$Z・S$Sd$Z / V$Spcd$Z =  1.00 =  1.0");
    EXPECT_EQ(full[0]->values.at(2), "────────────────");
    EXPECT_EQ(full[0]->values.at(3), "────────────────");
    EXPECT_EQ(full[0]->values.at(4), "L =  1.000 =  1.000 m");
    EXPECT_EQ(full[0]->values.at(5), "────────────────");
    const auto& both = full[2]->values;
    // fpcd/γb to the 0.1 kN/m² Velmik rounds it to.
    EXPECT_EQ(both.at(5), "γ$Si$Zτ$Sh+$Z =  600.00 = f$Spcd$Z/γ$Sb$Z =   600.0");
    EXPECT_EQ(both.at(6), "γ$Si$Zτ$Sh-$Z =  650.50 > f$Spcd$Z/γ$Sb$Z =   600.0");
    const auto without = s.Of("VEK_KEKA06.PFM");
    ASSERT_EQ(without.size(), 1u);
    EXPECT_EQ(without[0]->values.at(5), "───────────────────────────────────");
    EXPECT_EQ(without[0]->values.count(6), 0u);
}

// Stress and bearing checks no chapter judged are shown as not made, never
// as passed.
TEST(SummaryChapter, UnjudgedChecksAreNotShownAsPassed) {
    SummaryFixture f;
    CPileData& p = f.job.Piles[1];
    p.StressCheck = CPileData{}.StressCheck;
    p.Bearing.BearingCheck = decltype(p.Bearing){}.BearingCheck;
    const Script s = f.Write();
    const auto rows = s.Of("VEK_KEKA24.PFM");
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1]->values.at(1), "────");
    EXPECT_EQ(rows[1]->values.at(2), "────");
    EXPECT_EQ(rows[2]->values.at(1), "○");
}

}  // namespace
}  // namespace report::test
