// Chapter 7, pile-head joints: kui_top.csv read into the pile-head records
// in both layouts, the checks of both methods with their verdicts and codes,
// and the forms and figures as their design lists them.

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <tuple>
#include <type_traits>

#include "common/fields.hpp"
#include "common/refusal.hpp"
#include "common/text_file.hpp"
#include "exchange/pile_head_results.hpp"
#include "grid_job.hpp"
#include "report/chapters.hpp"

namespace report::test {
namespace {

// kui_top.csv as Velmik's writer writes it, every value its own, so that a
// value taken into another's place shows.
struct Values {
    double n = 0.0;
    double operator()() { return n += 0.5; }
    template <typename T>
    void Fill(T& v) {
        if constexpr (std::is_same_v<T, double>)
            v = (*this)();
        else
            for (auto& x : v) Fill(x);
    }
};

exchange::PileHeadResults AllowableFile(std::size_t piles) {
    Values x;
    exchange::PileHeadResults f;
    f.HeadBearingStress = 7.2;
    f.HeadShearStress = 0.9;
    for (std::size_t p = 0; p < piles; ++p) {
        exchange::PileHeadAllowable& h = f.Allowable.emplace_back();
        h.PunchDepth = x();
        h.PullDepth = x();
        x.Fill(h.SideDepth);
        int c = 0;
        for (exchange::PileHeadAllowableCase& k : h.Cases)
            k = {x(), x(), x(), x(), x(), c++ == 8 ? 1 : 0, x(), x(), x(), x(), x(), x(), x(), x()};
    }
    return f;
}

exchange::PileHeadResults LimitStateFile(std::size_t piles) {
    Values x;
    exchange::PileHeadResults f;
    f.DesignMethod = 1;
    for (std::size_t p = 0; p < piles; ++p) {
        exchange::PileHeadLimitState& h = f.LimitState.emplace_back();
        x.Fill(h.DesignTermsA);
        x.Fill(h.DesignTermsB);
        x.Fill(h.DesignRowTotals);
        h.EmbedLength = x();
        x.Fill(h.EdgeDistance);
        int g = 0;
        for (exchange::PileHeadLimitGroup& k : h.Groups) {
            k.CheckSwitches = g++ % 2 ? std::array<int, 5>{1, 0, 1, 0, 0} : std::array<int, 5>{0, 1, 0, 1, 0};
            for (double* v : {&k.DesignCompressiveStrength, &k.PunchingStrength, &k.BondStrength, &k.BearingStrength,
                              &k.StructureFactor, &k.EmbedForceA, &k.EmbedForceB, &k.Perimeter, &k.Width,
                              &k.RequiredLengthAxial, &k.RequiredLengthMoment, &k.HorizontalShearStrength})
                *v = x();
            x.Fill(k.ShearHorizontalForce);
            x.Fill(k.ShearVerticalForce);
            x.Fill(k.PunchingTerms);
            x.Fill(k.PunchingCapacity);
            x.Fill(k.PunchingRatio);
            x.Fill(k.HorizontalShear);
        }
    }
    return f;
}

void Write(const fs::path& dir, const exchange::PileHeadResults& file) {
    ASSERT_TRUE(exchange::WritePileHeadResults(dir, file));
}

std::string Refusal(CReportJob& job) {
    try {
        job.ReadPileHeadResults();
    } catch (const common::Refusal& e) {
        return e.what();
    }
    return "";
}

TEST(PileHeadReader, AllowableStressLayout) {
    const fs::path dir = TempFolder("kui_top_allowable");
    CReportJob job = GridJob(dir, 2, 3);
    const exchange::PileHeadResults file = AllowableFile(6);
    Write(dir, file);
    job.ReadPileHeadResults();
    EXPECT_DOUBLE_EQ(job.Conditions.HeadBearingStress, 7.2);
    EXPECT_DOUBLE_EQ(job.Conditions.HeadShearStress, 0.9);
    for (const CPileData& pile : job.Piles) {
        EXPECT_TRUE(pile.HeadAllowable.has_value());
        EXPECT_FALSE(pile.HeadLimitState.has_value());
    }
    // The third pile of row 1 is the sixth block.
    const CPileHeadAllowable& h = *job.Piles[5].HeadAllowable;
    const exchange::PileHeadAllowable& w = file.Allowable[5];
    EXPECT_EQ(h.PunchDepth, w.PunchDepth);
    EXPECT_EQ(h.PullDepth, w.PullDepth);
    EXPECT_EQ(h.SideDepth, w.SideDepth);
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        const exchange::PileHeadAllowableCase& k = w.Cases[c];
        EXPECT_EQ(
            (std::array{h.Cases[c].AllowableBearingStress, h.Cases[c].AllowableShearStress, h.Cases[c].AxialForce,
                        h.Cases[c].HorizontalForce, h.Cases[c].Moment, h.Cases[c].HeadDiameter, h.Cases[c].EmbedLength,
                        h.Cases[c].CaseDepth, h.Cases[c].CaseSideDepth, h.Cases[c].VerticalBearingStress,
                        h.Cases[c].VerticalShearStress, h.Cases[c].HorizontalBearingStress,
                        h.Cases[c].HorizontalShearStress}),
            (std::array{k.AllowableBearingStress, k.AllowableShearStress, k.AxialForce, k.HorizontalForce, k.Moment,
                        k.HeadDiameter, k.EmbedLength, k.CaseDepth, k.CaseSideDepth, k.VerticalBearingStress,
                        k.VerticalShearStress, k.HorizontalBearingStress, k.HorizontalShearStress}))
            << "case " << c;
    }
    EXPECT_EQ(h.Cases[7].PullOutCase, 0);
    EXPECT_EQ(h.Cases[8].PullOutCase, 1);
    EXPECT_EQ(h.HeadChecks[4], (std::array<int, 5>{-1, -1, -1, -1, -1}));
}

TEST(PileHeadReader, LimitStateLayout) {
    const fs::path dir = TempFolder("kui_top_limit");
    CReportJob job = GridJob(dir, 2, 3);
    job.Conditions.DesignMethod = 1;
    const exchange::PileHeadResults file = LimitStateFile(6);
    Write(dir, file);
    job.ReadPileHeadResults();
    for (const CPileData& pile : job.Piles) EXPECT_FALSE(pile.HeadAllowable.has_value());
    const CPileHeadLimitState& h = *job.Piles[5].HeadLimitState;
    const exchange::PileHeadLimitState& w = file.LimitState[5];
    EXPECT_EQ(h.DesignTermsA, w.DesignTermsA);
    EXPECT_EQ(h.DesignTermsB, w.DesignTermsB);
    EXPECT_EQ(h.DesignRowTotals, w.DesignRowTotals);
    EXPECT_EQ(h.EmbedLength, w.EmbedLength);
    EXPECT_EQ(h.EdgeDistance, w.EdgeDistance);
    for (std::size_t g = 0; g < kStudyGroups; ++g) {
        const exchange::PileHeadLimitGroup& k = w.Groups[g];
        EXPECT_EQ(h.Groups[g].CheckSwitches, k.CheckSwitches);
        EXPECT_EQ((std::array{h.Groups[g].DesignCompressiveStrength, h.Groups[g].PunchingStrength,
                              h.Groups[g].BondStrength, h.Groups[g].BearingStrength, h.Groups[g].StructureFactor,
                              h.Groups[g].EmbedForceA, h.Groups[g].EmbedForceB, h.Groups[g].Perimeter,
                              h.Groups[g].Width, h.Groups[g].RequiredLengthAxial, h.Groups[g].RequiredLengthMoment,
                              h.Groups[g].HorizontalShearStrength}),
                  (std::array{k.DesignCompressiveStrength, k.PunchingStrength, k.BondStrength, k.BearingStrength,
                              k.StructureFactor, k.EmbedForceA, k.EmbedForceB, k.Perimeter, k.Width,
                              k.RequiredLengthAxial, k.RequiredLengthMoment, k.HorizontalShearStrength}))
            << "group " << g;
        EXPECT_EQ(h.Groups[g].ShearHorizontalForce, k.ShearHorizontalForce);
        EXPECT_EQ(h.Groups[g].ShearVerticalForce, k.ShearVerticalForce);
        EXPECT_EQ(h.Groups[g].PunchingTerms, k.PunchingTerms);
        EXPECT_EQ(h.Groups[g].PunchingCapacity, k.PunchingCapacity);
        EXPECT_EQ(h.Groups[g].PunchingRatio, k.PunchingRatio);
        EXPECT_EQ(h.Groups[g].HorizontalShear, k.HorizontalShear);
    }
    EXPECT_EQ(h.Groups[5].CheckSwitches, (std::array<int, 5>{1, 0, 1, 0, 0}));
    EXPECT_EQ(h.HeadChecks[5], (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
}

// A file that does not fit the grid or the method is refused, never read as
// zeros or as another pile's values.
TEST(PileHeadReader, FilesThatDoNotFitAreRefused) {
    const fs::path dir = TempFolder("kui_top_refused");
    CReportJob job = GridJob(dir, 2, 3);
    EXPECT_EQ(Refusal(job), "報告書作成用ファイル(kui_top.csv)が見つかりません");

    std::vector<std::string> file = exchange::PileHeadResultLines(AllowableFile(6));
    file.pop_back();
    WriteLines(dir / "kui_top.csv", file);
    EXPECT_NE(Refusal(job).find("kui_top.csv)が途中で終わっています（杭6のケース9の応力度の行がありません）"),
              std::string::npos);

    Write(dir, AllowableFile(7));
    EXPECT_NE(Refusal(job).find("杭 6 本分の後に余分な行があります"), std::string::npos) << Refusal(job);

    file = exchange::PileHeadResultLines(AllowableFile(6));
    file[9] = "1.0,2.0,3.0";
    WriteLines(dir / "kui_top.csv", file);
    EXPECT_NE(Refusal(job).find("の値が 4 個に足りません"), std::string::npos) << Refusal(job);

    // A limit-state file read as allowable stress, and the other way round.
    Write(dir, LimitStateFile(6));
    EXPECT_NE(Refusal(job), "");
    job.Conditions.DesignMethod = 1;
    Write(dir, AllowableFile(6));
    EXPECT_NE(Refusal(job), "");
}

// Every text form declares the number of lines it holds, and a second run
// writes the same bytes.
void ExpectFormsStable(const fs::path& dir, const std::function<void()>& write) {
    std::map<std::string, std::string> first;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".PFM" || e.path().extension() == ".PZK")
            first[e.path().filename().string()] = ReadBytes(e.path());
    ASSERT_FALSE(first.empty());
    for (const auto& [name, bytes] : first) {
        if (!name.ends_with(".PFM")) continue;
        const std::vector<std::string> lines = ReadLinesOf(dir / name);
        ASSERT_GE(lines.size(), 2u) << name;
        EXPECT_EQ(lines[0], name);
        if (lines[1].find(',') == std::string::npos) {
            EXPECT_EQ(std::stoul(lines[1]), lines.size() - 2) << name;
        }
    }
    write();
    for (const auto& [name, bytes] : first) EXPECT_EQ(ReadBytes(dir / name), bytes) << name;
}

// Two rows of three piles by the allowable-stress method. Pile 1 (front row,
// column 1), case 0 pushes in; its stresses worked by hand from
// P = 850 kN, H = 60 kN, M = 45 kN·m, D = 600 mm, L = 600 mm, h = 300 mm,
// h' = 400 mm:
//   σcv = P / (π·D²/4)             = 850000 / 282743.3   = 3.006 N/mm²
//   τv  = P / (π·(D + h)·h)        = 850000 / 848230.0   = 1.002
//   σch = H/(D·L) + 6·M/(D·L²)     = 0.1667 + 1.2500     = 1.417
//   τh  = H / (h'·(2·L + D + 2·h')) = 60000 / 1040000    = 0.0577 → 0.058
// each to the 0.001 N/mm² Velmik rounds it to, which the page prints as it
// is. σca equals σcv exactly (passes); τa = 1.0 lies below τv (fails: to
// 0.01 both read 1.00). In case 1 the pile is pulled out with Pt = 420 kN,
// ht = 250 mm: τvt = 420000 / (π·850·250) = 0.629.
struct AllowableFixture {
    fs::path dir = TempFolder("kuit_allowable");
    CReportJob job = GridJob(dir, 2, 3);

    AllowableFixture() {
        job.Conditions.ConcreteStrength = 24.0;
        job.Conditions.HeadBearingStress = 7.2;
        job.Conditions.HeadShearStress = 0.9;
        for (CPileData& pile : job.Piles) {
            CPileHeadAllowable& h = pile.HeadAllowable.emplace();
            h.PunchDepth = 300.0;
            h.PullDepth = 250.0;
            h.SideDepth = {400.0, 350.0};
            for (std::size_t c = 0; c < kDesignCases; ++c) {
                h.Cases[c].HeadDiameter = 600.0;
                h.Cases[c].EmbedLength = 600.0;
                h.Cases[c].CaseDepth = 300.0;
                h.Cases[c].CaseSideDepth = 400.0;
                h.Cases[c].AxialForce = 850.0;
                h.Cases[c].HorizontalForce = -60.0;
                h.Cases[c].Moment = -45.0;
                h.Cases[c].VerticalBearingStress = 3.006;
                h.Cases[c].VerticalShearStress = 1.002;
                h.Cases[c].HorizontalBearingStress = 1.417;
                h.Cases[c].HorizontalShearStress = 0.058;
                h.Cases[c].AllowableBearingStress = h.Cases[c].VerticalBearingStress;
                h.Cases[c].AllowableShearStress = 1.0;
            }
            h.Cases[1].PullOutCase = 1;
            h.Cases[1].AxialForce = -420.0;
            h.Cases[1].CaseDepth = 250.0;
            h.Cases[1].VerticalShearStress = 0.629;
        }
    }
};

TEST(PileHeadChapter, AllowableStressChecksByHand) {
    AllowableFixture f;
    JudgePileHeads(f.job);
    WritePileHeadChapter(f.job);
    const Script s = ReadScript(f.dir / "VEK_07KUIT.PDT");
    ASSERT_GE(s.lines.size(), 2u);
    EXPECT_EQ(s.lines[0], "杭頭部の検討");
    EXPECT_EQ(s.lines[1], "  26   3  15   0   0   0        TEST PIER");

    // The force table prints the signed forces; the checks their sizes.
    const auto forces = s.Of("VEK_KUTO02.PFM");
    ASSERT_EQ(forces.size(), 9u * 6u);
    EXPECT_EQ(forces[0]->values.at(1), "前列  杭 1列目");
    EXPECT_EQ(forces[5]->values.at(1), "後列  杭 3列目");
    EXPECT_EQ(forces[0]->values.at(3), "  -60.000");

    const auto pushIn = s.Of("VEK_KUTO08.PFM");
    ASSERT_EQ(pushIn.size(), 8u * 6u);  // every case but the pull-out case 1
    const auto& v = pushIn[0]->values;
    EXPECT_EQ(v.at(0), " 850.000");
    EXPECT_EQ(v.at(1), " 600.0");
    EXPECT_EQ(v.at(2), " 3.006");
    EXPECT_EQ(v.at(3), "≦ ");  // equal to its allowable value: passes
    EXPECT_EQ(v.at(4), " 3.006");
    EXPECT_EQ(v.at(5), "O.K.");
    EXPECT_EQ(v.at(10), " 1.002");
    EXPECT_EQ(v.at(11), " > ");
    EXPECT_EQ(v.at(12), " 1.000");
    EXPECT_EQ(v.at(13), "N.G.");

    const auto pullOut = s.Of("VEK_KUTO09.PFM");
    ASSERT_EQ(pullOut.size(), 6u);
    EXPECT_EQ(pullOut[0]->values.at(0), " 420.000");
    EXPECT_EQ(pullOut[0]->values.at(2), " 250.0");
    EXPECT_EQ(pullOut[0]->values.at(4), " 0.629");
    EXPECT_EQ(pullOut[0]->values.at(7), "O.K.");

    const auto horizontal = s.Of("VEK_KUTO10.PFM");
    ASSERT_EQ(horizontal.size(), 9u * 6u);
    EXPECT_EQ(horizontal[0]->values.at(0), "  60.000");
    EXPECT_EQ(horizontal[0]->values.at(1), "  45.000");
    EXPECT_EQ(horizontal[0]->values.at(6), " 1.417");
    EXPECT_EQ(horizontal[0]->values.at(15), " 0.058");
    EXPECT_EQ(horizontal[0]->values.at(11), " 400.0");

    const CPileHeadAllowable& h = *f.job.Piles[0].HeadAllowable;
    EXPECT_EQ(h.HeadChecks[0], (std::array<int, 5>{0, 1, -1, 0, 0}));
    EXPECT_EQ(h.HeadChecks[1], (std::array<int, 5>{-1, -1, 0, 0, 0}));

    // The first pile of every case stays on the case's page; every other
    // pile opens a page of its own.
    const auto headings = s.Of("VEK_KUTO06.PFM");
    ASSERT_EQ(headings.size(), 9u * 6u);
    EXPECT_EQ(headings[0]->directive, "$0");
    EXPECT_EQ(headings[0]->values.at(0), "前列  杭 1列目");
    EXPECT_EQ(headings[1]->directive, "$1");
    EXPECT_EQ(headings[6]->directive, "$0");
    EXPECT_EQ(headings[7]->directive, "$1");
    EXPECT_EQ(s.LinesStartingWith("$M2 ")[0], Format("$M2 %-30s", "常時"));

    // The material table: σck and the deck concrete's allowable stresses.
    const auto& material = s.Of("VEK_KUTO05.PFM").at(0)->values;
    EXPECT_EQ(material.at(1), "σ$Sck$Z =  24.00 N/mm$U2$Z");
    EXPECT_EQ(material.at(4), "τ$Sat$Z =   0.90 N/mm$U2$Z");
    ExpectFormsStable(f.dir, [&] { WritePileHeadChapter(f.job); });
}

TEST(PileHeadChapter, DimensionsOfAnAbsentCaseAreNotShown) {
    AllowableFixture f;
    StudyGroups(f.job, {false, true, false, false, false, false});
    JudgePileHeads(f.job);
    WritePileHeadChapter(f.job);
    const Script s = ReadScript(f.dir / "VEK_07KUIT.PDT");
    const auto& row = s.Of("VEK_KUTO04.PFM").at(0)->values;
    EXPECT_EQ(row.at(2), "－");
    EXPECT_EQ(row.at(3), "－");
    EXPECT_EQ(row.at(4), "   300.0");
    EXPECT_EQ(row.at(7), "   350.0");
    // Without any studied case: the headings, the two tables and one spacer.
    StudyGroups(f.job, {false, false, false, false, false, false});
    JudgePileHeads(f.job);
    WritePileHeadChapter(f.job);
    const Script none = ReadScript(f.dir / "VEK_07KUIT.PDT");
    EXPECT_TRUE(none.Of("VEK_KUTO02.PFM").empty());
    EXPECT_TRUE(none.Of("VEK_KUTO06.PFM").empty());
    EXPECT_EQ(none.lines.back(), "$1  VEK_KUTO99.PFM");
}

// Beside the values that are not the obvious ones, the rule that gives them.
// Pile 2 of the front row raked 10°, its embedment entered along the axis,
// 0.610 m: the checks take its depth, 610 x cos 10° = 600.7 mm (to the mm:
// 601.0), or with the head cut level 610 x cos 10° - sin 10° x 600 = 600.7 -
// 104.2 = 496.5 (497.0); the plumb piles print no such line. In case 1 σca
// = 7.20 is raised by 1.5 to 10.80, τa is not; case 0 keeps 7.20 and says
// nothing.
TEST(PileHeadChapter, RakedEmbedmentAndRaisedBearingStressSayWhy) {
    AllowableFixture f;
    CPileData& raked = f.job.Piles[1];
    raked.Dimension.BatterAngle = 10.0;
    raked.Dimension.Embedment = 0.610;
    raked.Dimension.Diameter = 600.0;
    for (CPileData& pile : f.job.Piles) {
        pile.HeadAllowable->Cases[0].AllowableBearingStress = 7.2;
        pile.HeadAllowable->Cases[1].AllowableBearingStress = 7.2 * 1.5;
    }
    struct Case {
        int cut;
        double length;
        const char* rule;
        const char* line;
    };
    const Case cases[] = {
        {0, 601.0, "斜杭の L : 杭軸方向の埋め込み長 L0 の鉛直方向の深さ L = L0・cosθ",
         "   前列  杭 2列目  L = 610.0 x cos(10.0°) = 601.0 (mm)"},
        {1, 497.0, "斜杭の L : 杭軸方向の埋め込み長 L0 から L = L0・cosθ - |sinθ|・D",
         "   前列  杭 2列目  L = 610.0 x cos(10.0°) - sin(10.0°) x 600.0 = 497.0 (mm)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        f.job.Conditions.HeadCut = c.cut;
        for (exchange::PileHeadAllowableCase& k : raked.HeadAllowable->Cases) k.EmbedLength = c.length;
        const double theta = 10.0 * std::numbers::pi / 180.0;
        EXPECT_EQ(std::round(610.0 * std::cos(theta) - c.cut * std::sin(theta) * 600.0), c.length);
        JudgePileHeads(f.job);
        WritePileHeadChapter(f.job);
        const Script s = ReadScript(f.dir / "VEK_07KUIT.PDT");
        const auto notes = s.Of("VEK_KUTO18.PFM");
        ASSERT_EQ(notes.size(), 4u);  // what h' is, then the rule and the one raked pile
        EXPECT_EQ(notes[2]->values.at(0), c.rule);
        EXPECT_EQ(notes[3]->values.at(0), c.line);
        // One line over the checks of each pile in the raised case alone.
        const auto raised = s.Of("VEK_KUTO19.PFM");
        ASSERT_EQ(raised.size(), 6u);
        EXPECT_EQ(raised[0]->values.at(0),
                  "σ$Sca$Z = 7.20 x 1.50 = 10.80 N/mm$U2$Z : このケースの割増し（τ$Sa$Z、τ$Sat$Z は割り増さない）");
    }
}

// The two h' columns say which force each is for, and the page says what
// h' is: the edge distance entered, at most 2.5 m. pc_pier, studied along
// its receiving beams 0.45 + 1.2 + 0.45 = 2.1 m wide (chapter 2's section
// table, 受梁(杭頭部) 2.100 m): its piles' h' are 2.5 m (capped) toward the
// land and 2.5 - 0.6 = 1.9 m toward the sea at the end lines. Each check
// takes the h' of its force's sense: pile 1 (h' 2500 toward the land, 1900
// toward the sea) 2500 where H > 0 (常時, 19.951 kN) and 1900 where H < 0
// (地震時 陸 → 海, -181.495 kN); pile 4 (1900 and 2500) 2500 in 常時
// (-36.352 kN) and 1900 in 地震時 海 → 陸 (303.670 kN). So D + 2h' = 1200 +
// 2 x 2500 = 6200 mm or 1200 + 2 x 1900 = 5000 mm, each wider than the
// beam, which the check does not limit to it: the page says so for each
// width a check uses, pile by pile and sense by sense, each line naming the
// h' column it takes (piles 2 and 3 take 2500 both ways). rc_pier along the
// face line (its limit-state example) names the senses 左 → 右 and 右 → 左,
// and gives every length of its table in m, as the formulas beside it take
// them: each horizontal punching check's h', L and D are its table's.
TEST(PileHeadChapter, SideDepthColumnsSayWhatTheyAre) {
    struct Example {
        const char* name;
        const char* senses;
        std::vector<std::string> width;
    };
    const std::string wide = "  D + 2h' = 1200.0 + 2 x 2500.0 = 6200.0 (mm) > b";
    const std::string narrow = "  D + 2h' = 1200.0 + 2 x 1900.0 = 5000.0 (mm) > b";
    const std::string plus = "  水平力+", minus = "  水平力-";
    const Example examples[] = {
        {"pc_pier",
         "     水平力+ は 海 → 陸、水平力- は 陸 → 海 の水平力に用いる",
         {"押し抜きせん断面の幅 D + 2h' が受梁の幅 b = 2100.0 (mm) を超えても",
          "     b で制限せず、式のとおり D + 2h' とする", "   杭 1列目" + plus + wide, "   杭 1列目" + minus + narrow,
          "   杭 2列目" + plus + wide, "   杭 2列目" + minus + wide, "   杭 3列目" + plus + wide,
          "   杭 3列目" + minus + wide, "   杭 4列目" + plus + narrow, "   杭 4列目" + minus + wide}},
        {"rc_pier_limit_state", "     水平力+ は 左 → 右、水平力- は 右 → 左 の水平力に用いる", {}},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        const ChainRun run = RunChain(e.name, std::string("side_depth_") + e.name);
        std::string err;
        ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
        const Script s = ReadScript(run.folder / "VEK_07KUIT.PDT");
        std::vector<std::string> notes;
        for (const Placement* p : s.Of("VEK_KUTO18.PFM")) notes.push_back(p->values.at(0));
        ASSERT_GE(notes.size(), 2u + e.width.size());
        EXPECT_EQ(notes[0], "h' : 杭の外面から水平力の向きの上部工の縁までの距離（入力値、上限 2.5 m）");
        EXPECT_EQ(notes[1], e.senses);
        EXPECT_EQ(std::vector<std::string>(notes.begin() + 2, notes.begin() + 2 + static_cast<long>(e.width.size())),
                  e.width);
        // The header's second row names the two h' columns.
        const std::string form = e.name == std::string("pc_pier") ? "VEK_KUTO03.PFM" : "VEK_KUTO09.PFM";
        const std::vector<std::string> header = ReadLinesOf(run.folder / form);
        EXPECT_TRUE(std::any_of(header.begin(), header.end(), [](const std::string& l) {
            return l.ends_with(",水平力+,水平力-");
        })) << form;
        if (form == "VEK_KUTO03.PFM") {
            // pc_pier's pile 1: 2500.0 toward the land, 1900.0 toward the sea.
            const auto rows = s.Of("VEK_KUTO04.PFM");
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(rows[0]->values.at(6), "  2500.0");
            EXPECT_EQ(rows[0]->values.at(7), "  1900.0");
            // Every h' a check prints has its width above.
            for (const Placement* check : s.Of("VEK_KUTO10.PFM")) {
                const std::string h = check->values.at(11);
                EXPECT_TRUE(std::any_of(e.width.begin(), e.width.end(), [&](const std::string& w) {
                    return w.find("2 x " + h + " =") != std::string::npos;
                })) << h;
            }
            // Each width line's h' is its pile's h' of the column it names.
            for (std::size_t k = 2; k < e.width.size(); ++k) {
                const std::string& w = e.width[k];
                const std::size_t pile = static_cast<std::size_t>(w[w.find("列目") - 1] - '1');
                ASSERT_LT(pile, rows.size());
                const int column = w.find("水平力+") != std::string::npos ? 6 : 7;
                const std::string h = rows[pile]->values.at(column).substr(2);
                EXPECT_NE(w.find("2 x " + h + " ="), std::string::npos) << w;
            }
            WriteReportPdf(run.folder);
            SavePageWith(run.folder, "杭頭部の結合計算", "2 x 1900.0", "qantor_pile_head_punching_widths");
        } else {
            // The limit-state table in m: each horizontal punching check
            // takes its pile's h' of the sense it is for, L and D as the
            // table gives them.
            std::map<std::string, const Placement*> table;
            for (const Placement* row : s.Of("VEK_KUTO10.PFM")) table[row->values.at(1)] = row;
            ASSERT_FALSE(table.empty());
            EXPECT_EQ(table.begin()->second->values.at(8), " 2.500");
            std::string pile;
            int checks = 0;
            for (const Placement& p : s.placements) {
                if (p.form == "VEK_KUTO16.PFM") pile = p.values.at(0);
                if (p.form != "VEK_KUTO15.PFM") continue;
                ASSERT_EQ(table.count(pile), 1u) << pile;
                const Placement& row = *table.at(pile);
                const int column = p.values.at(0) == "$Sh+$Z" ? 8 : 9;
                EXPECT_EQ(common::ToDouble(p.values.at(2)), common::ToDouble(row.values.at(column))) << pile;
                EXPECT_EQ(common::ToDouble(p.values.at(5)), common::ToDouble(row.values.at(column))) << pile;
                EXPECT_EQ(common::ToDouble(p.values.at(3)), common::ToDouble(row.values.at(3))) << pile;
                EXPECT_EQ(common::ToDouble(p.values.at(4)), common::ToDouble(row.values.at(2))) << pile;
                ++checks;
            }
            EXPECT_GT(checks, 0);
            // Vpcd as the ratio takes it, to the 0.001 kN it is rounded to.
            for (const Placement* p : s.Of("VEK_KUTO11.PFM"))
                EXPECT_EQ(common::ToDouble(p->values.at(26)), common::ToDouble(p->values.at(29)));
            WriteReportPdf(run.folder);
            SavePageWith(run.folder, "設計用値のまとめ", "h' (m)", "qantor_limit_state_joint_lengths_in_m");
            SavePageWith(run.folder, "各検討ケース毎の杭頭部の検討", "押し抜きせん断に対する照査", "qantor_limit_state_vpcd");
            const std::vector<std::string> head = ReadLinesOf(run.folder / form);
            EXPECT_TRUE(std::any_of(head.begin(), head.end(), [](const std::string& l) {
                return l.find("D (m),L (m),d (m)") != std::string::npos && l.find("h' (m)") != std::string::npos;
            }));
        }
    }
}

// Every pile-head stress line of the four allowable-stress examples, worked
// again from the operands printed in it (P, H, M in kN and kN·m to 0.001;
// D, L, h, h' in mm), rounded once to 0.001 N/mm² by the project's rule:
//   σcv = P·10³/(π·D²/4)   τv = P·10³/(π·(D + h)·h)   (ht, Pt pulled out)
//   σch = H·10³/(D·L) + 6·M·10⁶/(D·L²)   τh = H·10³/(h'·(2·L + D + 2·h'))
// and its verdict from the printed stress and allowable value. Rounded by
// Velmik to 0.001 and again to 0.01 by the page, 9 lines printed 0.01 high
// (rc_pier_soft_clay: σcv 3.11 where 4 x 2438.384e3/(π x 1000²) = 3.1046).
TEST(PileHeadChapter, StressLinesFromTheirPrintedOperands) {
    const double pi = std::numbers::pi;
    int lines = 0;
    for (const char* example : {"pc_pier", "rc_pier", "rc_pier_soft_clay", "rc_pier_soft_clay_across"}) {
        SCOPED_TRACE(example);
        const ChainRun run = RunChain(example, std::string("head_stresses_") + example);
        std::string err;
        ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
        CReportJob job(run.folder);
        job.ReadDesignConditions();
        ASSERT_EQ(job.Conditions.DesignMethod, 0);
        const Script s = ReadScript(run.folder / "VEK_07KUIT.PDT");
        auto value = [](const Placement* p, int field) { return common::ToDouble(p->values.at(field)); };
        // The stress of `field` against its hand value, and its verdict.
        auto expect = [&](const Placement* p, int field, double byHand) {
            ++lines;
            EXPECT_EQ(p->values.at(field), Format("%6.3f", job.RoundDecimal(byHand, 3))) << p->form << " $" << field;
            const bool fails = value(p, field) > value(p, field + 2);
            EXPECT_EQ(p->values.at(field + 3), fails ? "N.G." : "O.K.") << p->form << " $" << field;
        };
        for (const Placement* p : s.Of("VEK_KUTO08.PFM")) {
            const double P = value(p, 0), D = value(p, 1), h = value(p, 8);
            expect(p, 2, P * 1000.0 / (pi * D * D / 4.0));
            expect(p, 10, P * 1000.0 / (pi * (D + h) * h));
        }
        for (const Placement* p : s.Of("VEK_KUTO09.PFM")) {
            const double P = value(p, 0), D = value(p, 1), h = value(p, 2);
            expect(p, 4, P * 1000.0 / (pi * (D + h) * h));
        }
        for (const Placement* p : s.Of("VEK_KUTO10.PFM")) {
            const double H = value(p, 0), M = value(p, 1), D = value(p, 2), L = value(p, 3), h = value(p, 11);
            expect(p, 6, H * 1000.0 / (D * L) + 6.0 * M * 1e6 / (D * L * L));
            expect(p, 15, H * 1000.0 / (h * (2.0 * L + D + 2.0 * h)));
        }
        if (std::string(example) == "rc_pier_soft_clay") {
            // The page of the example, and chapters 5 and 6 beside it, whose
            // Ru and Ra are printed to the 0.001 kN they are rounded to.
            WriteReportPdf(run.folder);
            SavePageWith(run.folder, "2438.384", "3.105 (N", "qantor_pile_head_stresses_rounded_once");
            SavePageWith(run.folder, "計算結果一覧－杭頭部の設計", "3.105 N/mm", "qantor_summary_pile_head_stresses");
            SavePageWith(run.folder, "579.2 )", "3750.400 ≦", "qantor_negative_friction_ra");
            SavePageWith(run.folder, "検討ケース毎の支持力の検討", "Ru =", "qantor_bearing_ru");
        }
    }
    EXPECT_GE(lines, 300);
}

// One row of two piles by the limit-state method, the checks switched on per
// group as the cases below need them.
struct LimitStateFixture {
    fs::path dir = TempFolder("kuit_limit");
    CReportJob job = GridJob(dir, 1, 2);

    LimitStateFixture() {
        job.Conditions.DesignMethod = 1;
        job.Conditions.ConcreteStrength = 24.0;
        job.Conditions.MaterialFactor = 1.3;
        job.Conditions.MemberFactors = {1.3, 1.15, 1.1, 1.3};
        for (CPileData& pile : job.Piles) {
            pile.Dimension.Diameter = 1000.0;
            CPileHeadLimitState& h = pile.HeadLimitState.emplace();
            h.EmbedLength = 1.0;
            h.EdgeDistance = {2.5, 2.0};
            for (std::size_t c = 0; c < kDesignCases; ++c)
                for (std::size_t k = 0; k < 5; ++k) h.DesignTermsA[c][0][k] = 10.0 * static_cast<double>(k + 1);
            for (std::size_t g = 0; g < kStudyGroups; ++g) {
                h.Groups[g].CheckSwitches = {1, 1, 1, 1, 0};
                h.Groups[g].Width = 1.0;
                h.Groups[g].Perimeter = std::numbers::pi;
                h.Groups[g].PunchingRatio = {1.0, 0.4};
                h.Groups[g].RequiredLengthAxial = 1.0;  // equal to L: passes
                h.Groups[g].StructureFactor = 1.1;
                h.Groups[g].RequiredLengthMoment = 0.5;
                h.Groups[g].HorizontalShearStrength = 600.0;
                h.Groups[g].HorizontalShear = {700.0, 650.0};
            }
            // Group 0: no axial force, only the negative horizontal force.
            h.Groups[0].ShearVerticalForce = {0.0, -5.0};
            h.Groups[0].ShearHorizontalForce = {0.0, 80.0};
            // Group 1: push-in only; both horizontal directions fail.
            h.Groups[1].ShearVerticalForce = {1800.0, 0.0};
            h.Groups[1].ShearHorizontalForce = {90.0, 85.0};
        }
    }
};

TEST(PileHeadChapter, LimitStateChecksAndCodes) {
    LimitStateFixture f;
    f.job.Conditions.HeadCheckFlags = {0, 1, 0, 1};
    StudyGroups(f.job, {true, true, false, false, false, false});
    JudgePileHeads(f.job);
    WritePileHeadChapter(f.job);
    const Script s = ReadScript(f.dir / "VEK_07KUIT.PDT");

    // Switches 1 and 3: bond is formula 1, horizontal punching formula 2.
    ASSERT_GE(s.placements.size(), 3u);
    EXPECT_EQ(s.placements[1].form, "VEK_KUTO01.PFM");
    EXPECT_EQ(s.placements[1].values.at(0), " 1.");
    EXPECT_EQ(s.placements[2].form, "VEK_KUTO03.PFM");
    EXPECT_EQ(s.placements[2].values.at(0), " 2.");
    EXPECT_TRUE(s.Of("VEK_KUTO00.PFM").empty());

    // The third load kind: the uplift in case 0, the seismic force in cases 1 and 2.
    const auto factors = s.Of("VEK_KUTO06.PFM");
    ASSERT_EQ(factors.size(), 3u * 2u);
    EXPECT_EQ(factors[0]->values.at(12), "   50.000");  // kind 4
    EXPECT_EQ(factors[2]->values.at(12), "   30.000");  // kind 2
    EXPECT_EQ(factors[0]->values.at(11), "杭 1列目");
    EXPECT_EQ(factors[0]->values.at(1), "    ");
    const auto kinds = s.Of("VEK_KUTO05.PFM");
    EXPECT_EQ(kinds[0]->values.at(1), "揚 圧 力");
    EXPECT_EQ(kinds[2]->values.at(1), "地 震 力");

    // Punching only where the axial force acts: group 1, push-in, per pile.
    const auto punching = s.Of("VEK_KUTO11.PFM");
    ASSERT_EQ(punching.size(), 2u);
    EXPECT_EQ(punching[0]->values.at(1), "押し抜き");
    EXPECT_EQ(punching[0]->values.at(30), "1.00");
    EXPECT_EQ(punching[0]->values.at(31), " ≦");  // a ratio of exactly 1.0 passes
    EXPECT_EQ(punching[0]->values.at(32), "O.K.");
    EXPECT_EQ(punching[0]->values.at(0), " 1)");
    const auto bond = s.Of("VEK_KUTO12.PFM");
    ASSERT_EQ(bond.size(), 4u);
    EXPECT_EQ(bond[0]->values.at(0), " 1)");  // item numbers restart at every pile
    EXPECT_EQ(bond[0]->values.at(13), "O.K.");
    EXPECT_EQ(bond[0]->values.at(14), "1.10");  // γi beside γb
    EXPECT_EQ(bond[2]->values.at(0), " 2)");

    // Horizontal punching: one direction in group 0, both in group 1.
    const auto sides = s.Of("VEK_KUTO15.PFM");
    ASSERT_EQ(sides.size(), 2u + 4u);
    EXPECT_EQ(sides[0]->values.at(0), "$Sh-$Z");
    EXPECT_EQ(sides[0]->values.at(7), " > ");
    EXPECT_EQ(sides[2]->values.at(0), "$Sh+$Z");

    const CPileHeadLimitState& h = *f.job.Piles[1].HeadLimitState;
    // Group 0: no punching; τh- fails and is copied into the merged code.
    EXPECT_EQ(h.HeadChecks[0], (std::array<int, 6>{-1, -1, 0, 0, 1, 1}));
    // Group 1: both directions fail, so the merged code is 2.
    EXPECT_EQ(h.HeadChecks[1], (std::array<int, 6>{0, -1, 0, 0, 2, 1}));
    EXPECT_EQ(h.HeadChecks[2], (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));

    // The d, p, d', p' columns of the normal group, which is studied; the
    // lengths in m, as the formulas take them.
    EXPECT_EQ(s.Of("VEK_KUTO10.PFM").at(0)->values.at(5), "0.000000");
    EXPECT_EQ(s.Of("VEK_KUTO10.PFM").at(0)->values.at(3), " 1.000");

    // The edge distance is h' in the formulas as in the table's head.
    for (const char* form : {"VEK_KUTO03.PFM", "VEK_KUTO09.PFM", "VEK_KUTO15.PFM"}) {
        SCOPED_TRACE(form);
        bool named = false;
        for (const std::string& line : ReadLinesOf(f.dir / form)) {
            named = named || line.find("h'") != std::string::npos;
            EXPECT_EQ(line.find("B・"), std::string::npos) << line;
            EXPECT_EQ(line.find("B    :"), std::string::npos) << line;
        }
        EXPECT_TRUE(named);
    }
}

// The horizontal punching shear takes the structure factor as every other
// limit-state check does: γi·τh ≦ f'pcd/γb. With γi = 1.10, τh+ = 560.00
// passes alone but γi·τh+ = 1.10 x 560.00 = 616.00 > 600.0 fails; τh- =
// 500.00 gives 550.00 and passes.
TEST(PileHeadChapter, HorizontalPunchingTakesTheStructureFactor) {
    LimitStateFixture f;
    f.job.Conditions.HeadCheckFlags = {0, 0, 0, 1};
    StudyGroups(f.job, {true, false, false, false, false, false});
    for (CPileData& pile : f.job.Piles) {
        CPileHeadLimitState& h = *pile.HeadLimitState;
        h.Groups[0].ShearHorizontalForce = {50.0, 40.0};
        h.Groups[0].HorizontalShear = {560.0, 500.0};
    }
    JudgePileHeads(f.job);
    WritePileHeadChapter(f.job);
    const CPileHeadLimitState& h = *f.job.Piles[0].HeadLimitState;
    EXPECT_EQ(h.HorizontalShearDesign[0], (std::array<double, 2>{616.0, 550.0}));
    EXPECT_EQ(h.HeadChecks[0][4], 1);  // one direction fails
    EXPECT_EQ(h.HeadChecks[0][5], 0);
    const Script s = ReadScript(f.dir / "VEK_07KUIT.PDT");
    const auto sides = s.Of("VEK_KUTO15.PFM");
    ASSERT_EQ(sides.size(), 4u);
    const auto& plus = sides[0]->values;
    EXPECT_EQ(plus.at(6), "560.00");
    EXPECT_EQ(plus.at(11), "1.10");
    EXPECT_EQ(plus.at(12), "560.00");
    EXPECT_EQ(plus.at(13), "616.00");
    EXPECT_EQ(plus.at(7), " > ");
    EXPECT_EQ(plus.at(8), " 600.0");  // to the 0.1 kN/m2 it is rounded to
    EXPECT_EQ(plus.at(9), "N.G.");
    EXPECT_EQ(sides[1]->values.at(13), "550.00");
    EXPECT_EQ(sides[1]->values.at(9), "O.K.");
}

// fpcd as the checks took it, to the whole kN/m2: 0.20 x √23.077 x 10³ =
// 960.8 is 961; where 0.20√f'cd passes 1.2 N/mm2 (f'ck 50, γm 1.3: f'cd =
// 38.462, 0.20 x √38.462 x 10³ = 1240.3) the check takes 1200, and the line
// says so beside it.
TEST(PileHeadChapter, PunchingStrengthAsTheChecksTookIt) {
    struct Case {
        double fcd, fpcd;
        const char* printed;
        const char* note;  // nullptr: none
    } cases[] = {{23.077, 961.0, "   961", nullptr}, {38.462, 1200.0, "  1200", " （上限 1200）"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fcd);
        LimitStateFixture f;
        f.job.Conditions.HeadCheckFlags = {1, 0, 0, 1};
        StudyGroups(f.job, {false, true, false, false, false, false});
        for (CPileData& pile : f.job.Piles) {
            for (auto& g : pile.HeadLimitState->Groups) {
                g.DesignCompressiveStrength = c.fcd;
                g.PunchingStrength = c.fpcd;
            }
        }
        JudgePileHeads(f.job);
        WritePileHeadChapter(f.job);
        const Script s = ReadScript(f.dir / "VEK_07KUIT.PDT");
        for (const auto& [form, field, note] : {std::tuple{"VEK_KUTO11.PFM", 15, 33}, {"VEK_KUTO14.PFM", 5, 9}}) {
            const auto placed = s.Of(form);
            ASSERT_FALSE(placed.empty()) << form;
            for (const Placement* p : placed) {
                EXPECT_EQ(p->values.at(field), c.printed) << form;
                if (c.note)
                    EXPECT_EQ(p->values.at(note), c.note) << form;
                else
                    EXPECT_EQ(p->values.count(note), 0u) << form;
            }
        }
        EXPECT_EQ(s.Of("VEK_KUTO11.PFM")[0]->values.at(22), c.printed);
    }
}

// A stress or ratio that is not a number fails its check: compared as
// "allowable < stress" it passed as O.K.
TEST(PileHeadChapter, AValueThatIsNotANumberFails) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    AllowableFixture a;
    CPileHeadAllowable& h = *a.job.Piles[0].HeadAllowable;
    h.Cases[0].VerticalBearingStress = nan;
    h.Cases[0].HorizontalShearStress = nan;
    JudgePileHeads(a.job);
    EXPECT_EQ(h.HeadChecks[0], (std::array<int, 5>{1, 1, -1, 0, 1}));
    WritePileHeadChapter(a.job);
    const Script script = ReadScript(a.dir / "VEK_07KUIT.PDT");
    const auto pushIn = script.Of("VEK_KUTO08.PFM");
    ASSERT_FALSE(pushIn.empty());
    EXPECT_EQ(pushIn[0]->values.at(3), " > ");
    EXPECT_EQ(pushIn[0]->values.at(5), "N.G.");

    LimitStateFixture l;
    l.job.Conditions.HeadCheckFlags = {0, 1, 0, 1};
    StudyGroups(l.job, {true, true, false, false, false, false});
    l.job.Piles[1].HeadLimitState->Groups[1].PunchingRatio = {nan, 0.4};
    JudgePileHeads(l.job);
    EXPECT_EQ(l.job.Piles[1].HeadLimitState->HeadChecks[1][0], 1);
}

TEST(PileHeadChapter, LimitStateFormsAndFigures) {
    LimitStateFixture f;
    f.job.Conditions.HeadCheckFlags = {1, 1, 1, 1};
    JudgePileHeads(f.job);
    WritePileHeadChapter(f.job);
    const Script s = ReadScript(f.dir / "VEK_07KUIT.PDT");
    EXPECT_EQ(s.LinesStartingWith("$0  VEK_KUTO02.PFM"),
              std::vector<std::string>{"$0  VEK_KUTO02.PFM    VEK_KUTO0.PZK"});
    EXPECT_EQ(s.LinesStartingWith("$0  VEK_KUTO13.PFM").at(0), "$0  VEK_KUTO13.PFM    VEK_KUTO1.PZK");
    // The figures end in "^Z" with no line break; every other line has one.
    const std::string zero = ReadBytes(f.dir / "VEK_KUTO0.PZK");
    EXPECT_TRUE(zero.starts_with("VEK_KUTO0.PZK\r\n46 10\r\n"));
    EXPECT_TRUE(zero.ends_with("L  650 280 1050  280 0 3\r\n^Z")) << zero;
    EXPECT_TRUE(ReadBytes(f.dir / "VEK_KUTO1.PZK").ends_with("L 1900  480 2800  480 0 3\r\n^Z"));
    EXPECT_EQ(MissingPlacements(f.dir), std::vector<std::string>{});
    // Every case studied: the uplift stands third in cases 0, 3 and 4 only.
    const auto factors = s.Of("VEK_KUTO06.PFM");
    ASSERT_EQ(factors.size(), 9u * 2u);
    for (std::size_t c = 0; c < kDesignCases; ++c)
        EXPECT_EQ(factors[2 * c]->values.at(12), c == 0 || c == 3 || c == 4 ? "   50.000" : "   30.000") << c;
    ExpectFormsStable(f.dir, [&] { WritePileHeadChapter(f.job); });
}

// A raked pile's H and V rows hold the larger design value of the deck's
// force and the pile's own (Velmik chooses); the page says so once, under the
// heading of the load-factor tables, as the allowable-stress page does under
// its formulas.
TEST(PileHeadChapter, LimitStateLegendOfRakedPiles) {
    LimitStateFixture f;
    JudgePileHeads(f.job);
    WritePileHeadChapter(f.job);
    const Script s = ReadScript(f.dir / "VEK_07KUIT.PDT");
    ASSERT_EQ(s.Of("VEK_KUTO17.PFM").size(), 1u);
    const auto heading = std::find(s.lines.begin(), s.lines.end(), "$M1 検討パターンと荷重係数の組み合わせ");
    ASSERT_NE(heading, s.lines.end());
    EXPECT_TRUE(std::any_of(heading, heading + 4,
                            [](const std::string& l) { return l.find("VEK_KUTO17.PFM") != std::string::npos; }));
    const std::vector<std::string> text = ReadLinesOf(f.dir / "VEK_KUTO17.PFM");
    EXPECT_NE(
        std::find(text.begin(), text.end(), "    斜杭の H には水平力と杭軸直角方向力の、V には鉛直力と杭軸方向力の"),
        text.end());
}

}  // namespace
}  // namespace report::test
