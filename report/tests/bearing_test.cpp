// Chapters 5 and 6: kui_siji.csv read into the bearing records, the bearing
// checks of the three installation types worked by hand, the governing case
// of the negative-skin-friction check and its two bounds.

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "exchange/bearing_results.hpp"
#include "grid_job.hpp"
#include "lintove/layout.hpp"
#include "report/chapters.hpp"
#include "common/refusal.hpp"
#include "common/run_record.hpp"
#include "reportfile/whole_report.hpp"

namespace report::test {
namespace {

// One soil row of kui_siji.csv: Li, Ni, 2・Ni・Li, Cai, Cai・Li, the three
// negative-friction values, the cohesion and the kind.
struct Layer {
    double li, n, sand, ca, clay, negSand, qu, negClay, cohesion;
    int kind;
};

// A pile block of values worked by hand.
struct PileBlock {
    int friction = 0;
    double wBefore = 0, wAfter = 0;
    std::vector<Layer> layers;
    std::array<double, 7> totals{};
    std::array<int, 3> codes{};
    double n1 = 0, n2 = 0, alpha = 0;
    double ap = 0, u = 0, b = 0;
    double ae = 0, rnf = 0, rp = 0;
    PerDesignCase<int> pull{};
    PerDesignCase<double> fs{}, ru{}, ra{};
};

// The lines of kui_siji.csv from Velmik's writer; each pile has one section
// run of 12.5 m.
std::vector<std::string> KuiSiji(const std::array<int, 4>& flags, const std::vector<PileBlock>& piles) {
    exchange::BearingResults file;
    file.BearingFileFlags = flags;
    for (const PileBlock& p : piles) {
        exchange::PileBearing& b = file.Piles.emplace_back();
        b.FrictionPile = p.friction;
        b.ElementRows = {{12.5, 0.02, 3.1}};
        b.WeightBeforeCorrosion = p.wBefore;
        b.WeightAfterCorrosion = p.wAfter;
        for (const Layer& y : p.layers)
            b.Layers.push_back({y.li, y.n, y.sand, y.ca, y.clay, y.negSand, y.qu, y.negClay, y.cohesion, y.kind});
        b.Totals = p.totals;
        b.FormulaCodes = p.codes;
        b.TipN1 = p.n1;
        b.TipN2 = p.n2;
        b.TipClosure = p.alpha;
        b.TipArea = p.ap;
        b.Perimeter = p.u;
        b.TipDiameter = p.b;
        b.EffectiveArea = p.ae;
        b.NegativeFriction = p.rnf;
        b.TipCapacity = p.rp;
        for (std::size_t c = 0; c < kDesignCases; ++c) b.Cases[c] = {p.pull[c], p.fs[c], p.ru[c], p.ra[c]};
    }
    return exchange::BearingResultLines(file);
}

const double kPi = std::numbers::pi;

// Every studied case without the uplift load state, as shgn.csv says it.
void NoUplift(CReportJob& job) {
    for (exchange::StudyGroup& g : job.Conditions.Groups) g.Uplift = 0;
    job.DeriveCaseFlags();
}

// A driven pile of B = 0.8 m in three layers, worked by hand:
//   1 sand  Li = 5.0, N = 10:  2・Ni・Li = 100.0
//   2 clay  Li = 4.0, Ca = 50: Cai・Li = 200.0
//   3 sand  Li = 2.0, N = 30:  2・Ni・Li = 120.0 (the bearing stratum)
// U = π・0.8 = 2.513, Ap = π・0.8²/4 = 0.503, N = (40 + 30)/2 = 35, α = 1.0
// Ru = 300・35・0.503・1.0 + (220.0 + 200.0)・2.513 = 5277.9 + 1055.6 = 6333.5,
// the file's 6333.451 (Ap and U to more decimals than printed), printed so;
// Ra = 6333.451/2.5 = 2533.380 (normal case 0), 6333.451/1.5 = 4222.301
// (seismic case 1). Weight 33.380 kN before, 30.000 after corrosion.
PileBlock DrivenPile() {
    PileBlock p;
    p.wBefore = 33.38;
    p.wAfter = 30.0;
    p.layers = {{5.0, 10.0, 100.0, 0.0, 0.0, 100.0, 0.0, 0.0, 0.0, 0},
                {4.0, 0.0, 0.0, 50.0, 200.0, 0.0, 60.0, 120.0, 0.0, 0},
                {2.0, 30.0, 120.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1}};
    p.totals = {220.0, 200.0, 0.0, 100.0, 120.0, 120.0, 0.0};
    p.n1 = 40.0;
    p.n2 = 30.0;
    p.alpha = 1.0;
    p.b = 0.8;
    p.u = kPi * 0.8;
    p.ap = kPi * 0.8 * 0.8 / 4.0;
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        const bool normal = c == 0;
        p.fs[c] = normal ? 2.5 : 1.5;
        p.ru[c] = 6333.451;
        p.ra[c] = normal ? 2533.380 : 4222.301;
    }
    return p;
}

struct Chapter5 {
    fs::path dir;
    CReportJob job;
    Chapter5(const std::string& name, int rows, int perRow) : dir(TempFolder(name)), job(GridJob(dir, rows, perRow)) {
        job.Conditions.PileTipKind = 1;
    }
    Script Write(const std::array<int, 4>& flags, const std::vector<PileBlock>& piles) {
        WriteLines(dir / "kui_siji.csv", KuiSiji(flags, piles));
        job.ReadBearingResults();
        JudgeBearingCapacity(job);
        WriteBearingCapacityChapter(job);
        return ReadScript(dir / "VEK_05SIJI.PDT");
    }
};

TEST(BearingReader, FillsTheRecordsAndTheTipValue) {
    const fs::path dir = TempFolder("siji_read");
    CReportJob job = GridJob(dir, 1, 3);
    PileBlock sandy = DrivenPile();
    PileBlock clay = DrivenPile();
    clay.layers[2] = {2.0, 0.0, 0.0, 55.0, 110.0, 0.0, 0.0, 0.0, 110.0, 1};
    PileBlock empty;  // no layer rows: sandy, tip value 0
    empty.n1 = 40.0;
    empty.n2 = 20.0;
    empty.codes = {2, 0, 1};
    WriteLines(dir / "kui_siji.csv", KuiSiji({1, 0, 1, 0}, {sandy, clay, empty}));
    job.ReadBearingResults();
    EXPECT_EQ(job.BearingFileFlags, (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_DOUBLE_EQ(job.Piles[0].Bearing.TipValue, 35.0);   // (40 + 30) / 2
    EXPECT_DOUBLE_EQ(job.Piles[1].Bearing.TipValue, 110.0);  // the cohesion of a clay stratum
    EXPECT_DOUBLE_EQ(job.Piles[2].Bearing.TipValue, 0.0);
    EXPECT_TRUE(job.Piles[2].Bearing.Layers.empty());
    // The job's variant comes from the last pile, whatever the others say.
    EXPECT_EQ(job.BearingFormulaVariant, 2);
    EXPECT_EQ(job.BearingVariantC, 1);
    const CPileBearing& b = job.Piles[0].Bearing;
    EXPECT_EQ(b.Layers.size(), 3u);
    EXPECT_DOUBLE_EQ(b.Layers[1].AdhesionLi, 200.0);
    EXPECT_DOUBLE_EQ(b.Layers[1].LayerQu, 60.0);
    EXPECT_EQ(b.Layers[2].LayerKind, 1);
    EXPECT_DOUBLE_EQ(b.Totals[4], 120.0);
    EXPECT_DOUBLE_EQ(b.Cases[0].AllowableBearing, 2533.38);
    EXPECT_DOUBLE_EQ(b.Cases[1].SafetyFactor, 1.5);
    EXPECT_NEAR(b.TipArea, 0.502655, 1e-6);
    // The file is closed after reading: it can be removed at once.
    EXPECT_TRUE(fs::remove(dir / "kui_siji.csv"));
}

TEST(BearingReader, RefusesAMissingShortOrForeignFile) {
    const fs::path dir = TempFolder("siji_bad");
    CReportJob job = GridJob(dir, 1, 2);
    EXPECT_THROW(job.ReadBearingResults(), common::Refusal) << "missing";
    const std::vector<std::string> whole = KuiSiji({0, 0, 0, 0}, {DrivenPile(), DrivenPile()});
    std::vector<std::string> cut(whole.begin(), whole.end() - 1);
    WriteLines(dir / "kui_siji.csv", cut);
    EXPECT_THROW(job.ReadBearingResults(), common::Refusal) << "ends early";
    std::vector<std::string> shortLine = whole;
    shortLine.back() = "0,2.5,100.0";
    WriteLines(dir / "kui_siji.csv", shortLine);
    EXPECT_THROW(job.ReadBearingResults(), common::Refusal) << "short line";
    WriteLines(dir / "kui_siji.csv", KuiSiji({0, 0, 0, 0}, {DrivenPile(), DrivenPile(), DrivenPile()}));
    EXPECT_THROW(job.ReadBearingResults(), common::Refusal) << "a block too many";
}

// Two piles of one row: pile 1 pushed in, pile 2 pulled out.
//   case 0: pile 1 W + P = 33.380 + 2500.000 = 2533.380 = Ra: O.K.;
//           pile 2 |P| = Ra = 2533.380: O.K.
//   case 1: pile 2 |P| = 4300 > Ra = 4222.301: N.G.
// Then with the push-in weight after corrosion (30.000): pile 1 in case 1
// W + P = 30.000 + 4192.302 = 4222.302 > 4222.301: N.G.
TEST(BearingChapter, DrivenPileByHand) {
    Chapter5 f("siji_driven", 1, 2);
    StudyGroups(f.job, {true, true, false, false, false, false});  // cases 0, 1, 2
    PileBlock pushed = DrivenPile();
    PileBlock pulled = DrivenPile();
    pulled.pull = EveryCase(1);
    CPileData& p1 = f.job.Piles[0];
    CPileData& p2 = f.job.Piles[1];
    p1.Heads[0].SectionForces[0] = 2500.0;
    p2.Heads[0].SectionForces[0] = -2533.38;
    p1.Heads[1].SectionForces[0] = 4192.302;
    p2.Heads[1].SectionForces[0] = -4300.0;
    const Script s = f.Write({0, 0, 0, 0}, {pushed, pulled});
    const auto ok = s.Of("VEK_KSIJ27.PFM");
    ASSERT_FALSE(ok.empty());
    EXPECT_EQ(ok[0]->values.at(0), "2533.380");
    EXPECT_EQ(ok[0]->values.at(1), "2500.000");
    EXPECT_EQ(ok[0]->values.at(2), "33.380");
    EXPECT_EQ(ok[0]->values.at(3), "2533.380");
    const auto derivation = s.Of("VEK_KSIJ22.PFM");
    ASSERT_FALSE(derivation.empty());
    EXPECT_EQ(derivation[0]->values, (std::map<int, std::string>{
        {0, "35.00"}, {1, " 0.503"}, {2, "1.00"}, {3, " 220.0"}, {4, " 200.0"}, {5, " 2.513"}, {6, "  6333.451"}}));
    const auto allowable = s.Of("VEK_KSIJ26.PFM");
    EXPECT_EQ(allowable[0]->values.at(2), "2533.380");
    EXPECT_EQ(allowable[0]->values.at(3), "腐食前");
    EXPECT_EQ(s.Of("VEK_KSIJ20.PFM")[0]->values.at(2), "35.00");
    const auto table = s.Of("VEK_KSIJ15.PFM");
    ASSERT_GE(table.size(), 3u);
    EXPECT_EQ(table[0]->values.at(4), "  100.0");
    EXPECT_EQ(table[1]->values.at(3), "────");
    EXPECT_EQ(table[1]->values.at(6), "  200.0");
    const auto pullOk = s.Of("VEK_KSIJ30.PFM");
    ASSERT_FALSE(pullOk.empty());
    EXPECT_EQ(pullOk[0]->values.at(1), "2533.380");
    EXPECT_EQ(f.job.Piles[0].Bearing.BearingCheck[0], 0);
    EXPECT_EQ(f.job.Piles[1].Bearing.BearingCheck[0], 0);
    EXPECT_EQ(f.job.Piles[1].Bearing.BearingCheck[1], 1);
    EXPECT_EQ(f.job.Piles[1].Bearing.BearingCheck[5], -1) << "an absent case stays not checked";

    Chapter5 g("siji_driven_corroded", 1, 2);
    StudyGroups(g.job, {true, true, false, false, false, false});
    g.job.Piles[0].Heads[1].SectionForces[0] = 4192.302;
    g.job.Piles[1].Heads[1].SectionForces[0] = -10.0;
    g.job.Piles[1].Heads[0].SectionForces[0] = 50.0;  // pushed, yet a pull-out case: the pull-out form
    const Script t = g.Write({1, 0, 0, 0}, {pushed, pulled});
    EXPECT_EQ(t.Of("VEK_KSIJ30.PFM")[0]->values.at(1), " 50.000");
    const auto ng = t.Of("VEK_KSIJ28.PFM");
    ASSERT_EQ(ng.size(), 1u);
    EXPECT_EQ(ng[0]->values.at(2), "30.000");
    EXPECT_EQ(ng[0]->values.at(3), "4222.302");
    EXPECT_EQ(g.job.Piles[0].Bearing.BearingCheck[1], 1);
    EXPECT_EQ(g.job.Piles[0].Bearing.BearingCheck[0], 0);
}

// Headings: the first existing case is case 3; one row names no row, two
// rows name "前列" and "後列"; the first pile of a case shares the page.
TEST(BearingChapter, HeadingsAndPlacements) {
    Chapter5 f("siji_heads", 2, 1);
    StudyGroups(f.job, {false, false, true, false, false, false});  // cases 3, 4
    const Script s = f.Write({0, 0, 0, 0}, {DrivenPile(), DrivenPile()});
    const auto& l = s.lines;
    const std::vector<std::string> frame = {"$M0 支持力の検討", "$0  VEK_KSIJ99.PFM", "$M1 軸方向押し込み支持力",
                                            "$0  VEK_KSIJ00.PFM", "$M1 軸方向引き抜き支持力", "$0  VEK_KSIJ01.PFM",
                                            "$M1 検討ケース毎の支持力の検討", "$1  VEK_KSIJ99.PFM"};
    ASSERT_GE(l.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(l.begin() + 2, l.begin() + 10), frame);
    EXPECT_EQ(l[10], "$M2 " + f.job.CaseNames[3]);
    EXPECT_EQ(l[11], "$0  VEK_KSIJ99.PFM");
    const auto m2 = s.LinesStartingWith("$M2 ");
    ASSERT_EQ(m2.size(), 2u);
    const auto later = std::find(l.begin(), l.end(), m2[1]);
    EXPECT_EQ(*(later + 1), "$1  VEK_KSIJ99.PFM");
    const auto heads = s.Of("VEK_KSIJ11.PFM");
    ASSERT_EQ(heads.size(), 4u);
    EXPECT_EQ(heads[0]->directive, "$0");
    EXPECT_EQ(heads[1]->directive, "$1");
    EXPECT_EQ(heads[2]->directive, "$0");
    EXPECT_EQ(heads[0]->values.at(3), "前列");
    EXPECT_EQ(heads[1]->values.at(3), "後列");
    EXPECT_EQ(heads[0]->values.at(2), "支持層 : 砂質土");

    Chapter5 none("siji_none", 1, 1);
    StudyGroups(none.job, {false, false, false, false, false, false});
    const Script empty = none.Write({0, 0, 0, 0}, {DrivenPile()});
    EXPECT_EQ(empty.lines.size(), 8u) << "title, date and the six frame lines";
}

// An inner-excavation pile, cement milk in sand (method 1), 1996 rule:
//   qd = 150・N = 150・40 = 6000.0 kN/m²
//   ΣNi・Li = 10・5.0 + 30・2.0 = 110.0, Σ0.5・Cai・Li = 0.5・50・4.0 = 100.0
//   Ru = 6000.0・0.503 + (110.0 + 100.0)・2.513 = 3015.9 + 527.8 = 3543.7,
//   printed as Velmik rounds it, 3543.717 (Ap and U to more decimals than
//   printed), and Ra = 3543.717 / 2.5 = 1417.487 from it;
//   W + P = 33.380 + 1300 = 1333.380: O.K.
TEST(BearingChapter, InnerExcavationPileByHand) {
    Chapter5 f("siji_inner", 1, 1);
    StudyGroups(f.job, {true, false, false, false, false, false});
    PileBlock p = DrivenPile();
    p.codes = {1, 1, 0};
    p.n1 = 40.0;
    p.layers[0].sand = 50.0;
    p.layers[1].clay = 100.0;
    p.layers[2].sand = 60.0;
    p.totals = {110.0, 100.0, 6000.0, 0, 0, 0, 0};
    p.ru[0] = 3543.717;
    p.ra[0] = 1417.487;
    f.job.Piles[0].Heads[0].SectionForces[0] = 1300.0;
    const Script s = f.Write({0, 0, 0, 0}, {p});
    EXPECT_TRUE(s.Of("VEK_KSIJ19.PFM")[0]->values.at(0).starts_with("セメントミルク噴出攪拌方式(砂層)    "));
    EXPECT_EQ(s.Of("VEK_KSIJ21.PFM")[0]->values.at(2), "6000.0");
    EXPECT_EQ(s.Of("VEK_KSIJ26.PFM")[0]->values.at(5), "  3543.717");
    EXPECT_EQ(s.Of("VEK_KSIJ28.PFM")[0]->values.at(2), "1417.487");
    ASSERT_EQ(s.Of("VEK_KSIJ29.PFM").size(), 1u);
    EXPECT_EQ(s.Of("VEK_KSIJ29.PFM")[0]->values.at(3), "1333.380");
    // The column titles of the pile's rule, after the table and its repeat.
    const auto head = s.Of("VEK_KSIJ14.PFM");
    ASSERT_EQ(head.size(), 2u);
    for (const Placement* h : head) EXPECT_EQ(h->values, (std::map<int, std::string>{{1, "Ni・Li"}, {2, "0.5・Cai・Li"}}));
    EXPECT_EQ(f.job.Piles[0].Bearing.BearingCheck[0], 0);
    const auto form = ReadLinesOf(f.dir / "VEK_KSIJ00.PFM");
    EXPECT_EQ(form[1], "38");
    EXPECT_EQ(form[3], "      Ru = qd・Ap + ( ΣNi・Li + Σ0.5・Cai・Li )・U");
}

// An embedded pile, B = 0.6 m, η = 1.0, N = 40, sand Ls = 6.0 (Ns = 10),
// clay Lc = 5.0 (Nc = 3), F = 3.0, W = 30.0:
//   Ap = π・0.6²/4 = 0.283, ψ = π・0.6 = 1.885
//   Ra = (200・1.0・40・0.283 + (120.0 + 150.0)・1.885) / 3.0 − 30.0
//      = (2261.9 + 508.9) / 3.0 − 30.0 = 893.628
// Ra is net of the weight: P = 880 passes (P + W = 910 would not), and
// P = 893.7 fails.
TEST(BearingChapter, EmbeddedPileByHandCountsTheWeightOnce) {
    Chapter5 f("siji_embedded", 1, 2);
    StudyGroups(f.job, {true, false, false, false, false, false});
    PileBlock p;
    p.codes = {2, 0, 0};
    p.wBefore = p.wAfter = 30.0;
    p.layers = {{6.0, 10.0, 120.0, 0.0, 0.0, 0, 0, 0, 0, 0}, {5.0, 3.0, 0.0, 0.0, 150.0, 0, 0, 0, 0, 1}};
    p.totals = {120.0, 150.0, 0, 0, 0, 0, 0};
    p.n1 = 1.0;
    p.n2 = 40.0;
    p.b = 0.6;
    p.u = kPi * 0.6;
    p.ap = kPi * 0.36 / 4.0;
    p.fs[0] = 3.0;
    p.ra[0] = (200.0 * 40.0 * p.ap + 270.0 * p.u) / 3.0 - 30.0;
    EXPECT_NEAR(p.ra[0], 893.628, 0.001);
    f.job.Piles[0].Heads[0].SectionForces[0] = 880.0;
    f.job.Piles[1].Heads[0].SectionForces[0] = 893.7;
    const Script s = f.Write({0, 0, 0, 0}, {p, p});
    const auto ok = s.Of("VEK_KSIJ18.PFM");
    const auto ng = s.Of("VEK_KSIJ19.PFM");
    ASSERT_EQ(ok.size(), 1u);
    ASSERT_EQ(ng.size(), 1u);
    EXPECT_EQ(ok[0]->values, (std::map<int, std::string>{{0, " 893.628"}, {1, " 880.000"}}));
    EXPECT_EQ(ng[0]->values.at(1), " 893.700");
    EXPECT_EQ(s.Of("VEK_KSIJ17.PFM")[0]->values.at(16), " 893.628");
    // The clay column shows Nc, and each term, to the 0.001 Velmik rounds
    // them to by this rule.
    EXPECT_EQ(s.Of("VEK_KSIJ15.PFM")[1]->values.at(5), "3.000");
    EXPECT_EQ(s.Of("VEK_KSIJ15.PFM")[1]->values.at(6), "  150.000");
    EXPECT_EQ(s.Of("VEK_KSIJ15.PFM")[0]->values.at(4), "  120.000");
    EXPECT_EQ(s.Of("VEK_KSIJ16.PFM")[0]->values, (std::map<int, std::string>{{1, "  120.000"}, {2, "  150.000"}}));
    EXPECT_EQ(f.job.Piles[0].Bearing.BearingCheck[0], 0);
    EXPECT_EQ(f.job.Piles[1].Bearing.BearingCheck[0], 1);
    const auto form = ReadLinesOf(f.dir / "VEK_KSIJ18.PFM");
    EXPECT_EQ(form[2].find("$02"), std::string::npos) << "no weight in the judgement of a net Ra";
    // The legend says the same: Ra is net of W and applies to P alone.
    const auto legend = ReadLinesOf(f.dir / "VEK_KSIJ00.PFM");
    EXPECT_NE(std::find(legend.begin(), legend.end(),
                        "          (杭自重 W を差し引いた値。上部構造からの荷重 P に対して適用)"),
              legend.end());
}

// The qd form and the method name of an inner-excavation pile follow its
// construction method; an unknown method gets neither.
TEST(BearingChapter, InnerExcavationMethods) {
    const std::vector<std::pair<int, const char*>> methods = {
        {0, "VEK_KSIJ20.PFM"}, {1, "VEK_KSIJ21.PFM"}, {2, "VEK_KSIJ22.PFM"}, {3, "VEK_KSIJ23.PFM"},
        {4, "VEK_KSIJ23.PFM"}, {5, "VEK_KSIJ24.PFM"}, {9, ""}};
    for (const auto& [method, form] : methods) {
        Chapter5 f("siji_method" + std::to_string(method), 1, 1);
        StudyGroups(f.job, {true, false, false, false, false, false});
        PileBlock p = DrivenPile();
        p.codes = {1, method, 1};
        const Script s = f.Write({0, 0, 0, 0}, {p});
        for (const char* q : {"VEK_KSIJ20.PFM", "VEK_KSIJ21.PFM", "VEK_KSIJ22.PFM", "VEK_KSIJ23.PFM", "VEK_KSIJ24.PFM"})
            EXPECT_EQ(s.Of(q).size(), std::string(q) == form ? 1u : 0u) << method << " " << q;
        const std::string name = s.Of("VEK_KSIJ19.PFM")[0]->values.at(0);
        EXPECT_EQ(name.find_first_not_of(' ') == std::string::npos, method == 9) << method;
        EXPECT_EQ(s.Of("VEK_KSIJ25.PFM").size(), 1u) << "the tip area follows every method";
        EXPECT_EQ(s.Of("VEK_KSIJ18.PFM").size(), 1u) << "the 2002 rule";
    }
}

// The form set follows the installation type: 0 driven, 1 inner excavation,
// every other value embedded.
TEST(BearingChapter, FormSetByInstallationType) {
    struct Case {
        int type;
        const char* lines;  // line 2 of VEK_KSIJ00.PFM
        bool has35;         // VEK_KSIJ35.PFM is only the inner-excavation set's
    };
    for (const Case& c : {Case{0, "50", false}, Case{1, "38", true}, Case{2, "23", false}, Case{7, "23", false},
                          Case{-1, "23", false}}) {
        Chapter5 f("siji_set" + std::to_string(c.type + 1), 1, 1);
        PileBlock p = DrivenPile();
        p.codes[0] = c.type;
        f.Write({0, 0, 0, 0}, {p});
        EXPECT_EQ(ReadLinesOf(f.dir / "VEK_KSIJ00.PFM")[1], c.lines) << c.type;
        EXPECT_EQ(fs::exists(f.dir / "VEK_KSIJ35.PFM"), c.has35) << c.type;
        EXPECT_EQ(MissingPlacements(f.dir), std::vector<std::string>{}) << c.type;
        if (c.type == 2) {
            // The embedded set: 00, 01, 99, 10 to 22, and the no-soil note 98.
            std::vector<std::string> written;
            for (const auto& e : fs::directory_iterator(f.dir))
                if (e.path().filename().string().starts_with("VEK_KSIJ")) written.push_back(e.path().filename().string());
            std::sort(written.begin(), written.end());
            std::vector<std::string> expected = {"VEK_KSIJ00.PFM", "VEK_KSIJ01.PFM"};
            for (int k = 10; k <= 22; ++k) expected.push_back(Format("VEK_KSIJ%02d.PFM", k));
            expected.push_back("VEK_KSIJ98.PFM");
            expected.push_back("VEK_KSIJ99.PFM");
            EXPECT_EQ(written, expected);
        }
    }
}

// ---- chapter 6

struct Chapter6 {
    fs::path dir;
    CReportJob job;
    Chapter6(const std::string& name, int rows, int perRow) : dir(TempFolder(name)), job(GridJob(dir, rows, perRow)) {
        job.Conditions.PileTipKind = 1;
        job.Conditions.NegativeFriction = 1;
        NoUplift(job);
        for (CPileData& p : job.Piles) {
            p.SectionCount = 1;
            p.Members = {{.Thickness = 12.0}};
        }
    }
    Script Write(const std::vector<PileBlock>& piles, const std::array<int, 4>& flags = {}) {
        WriteLines(dir / "kui_siji.csv", KuiSiji(flags, piles));
        job.ReadBearingResults();
        job.FindSkinFrictionCase();
        JudgeSkinFriction(job);
        WriteSkinFrictionChapter(job);
        return ReadScript(dir / "VEK_06SHMN.PDT");
    }
};

// The worked case: grade 0, σf = 140・1.5・1000 = 210000 kN/m², Ae = π/4 ・
// (0.800² − 0.776²) = 0.02971 m² (printed with the five decimals it is used
// with; to three it would read 0.030, 1 % too much), Rnf,max = 1313.6 kN,
// Rp = 7162.2 kN:
//   T = 7162.2 / 1.2 − 1313.6 = 5968.5 − 1313.6 = 4654.9
//   S = 210000・0.02971 − 1313.6 = 6239.1 − 1313.6 = 4925.5
// Ra = 2533.380 ≦ both: O.K., printed to its 0.001 kN as chapter 5 prints it.
TEST(SkinFrictionChapter, WorkedCase) {
    Chapter6 f("shmn_worked", 1, 1);
    StudyGroups(f.job, {true, false, false, false, false, false});
    PileBlock p = DrivenPile();
    p.ae = 0.02971;
    EXPECT_NEAR(std::numbers::pi / 4.0 * (0.8 * 0.8 - 0.776 * 0.776), p.ae, 5e-6);
    p.rnf = 1313.6;
    p.rp = 7162.2;
    const Script s = f.Write({p});
    const CPileData& pile = f.job.Piles[0];
    EXPECT_EQ(pile.Bearing.SkinFrictionCase, 0);
    EXPECT_DOUBLE_EQ(pile.Bearing.TipMargin, 4654.9);
    EXPECT_DOUBLE_EQ(pile.Bearing.MaterialMargin, 4925.5);
    EXPECT_EQ(pile.SkinFrictionResult, 0);
    const auto check = s.Of("VEK_KSMN17.PFM");
    ASSERT_EQ(check.size(), 1u);
    const auto& v = check[0]->values;
    EXPECT_EQ(v.at(0), "2533.380");
    EXPECT_EQ(v.at(1), "≦ ");
    EXPECT_EQ(v.at(4), "  4654.9");
    EXPECT_EQ(v.at(5), "O.K.");
    EXPECT_EQ(v.at(6), "140");
    EXPECT_EQ(v.at(7), "210.0");
    EXPECT_EQ(v.at(8), "210000");
    EXPECT_EQ(v.at(10), "0.776") << "0.8 − 2・12/1000";
    EXPECT_EQ(v.at(11), "0.02971");
    EXPECT_EQ(v.at(15), "0.02971");
    EXPECT_EQ(v.at(17), "  4925.5");
    EXPECT_EQ(v.at(18), "O.K.");
    // The layer tables: kinds 0 in the negative-friction table, kind 1 in the
    // bearing-stratum table.
    EXPECT_EQ(s.Of("VEK_KSMN04.PFM").size(), 3u);
    EXPECT_EQ(s.Of("VEK_KSMN04.PFM")[1]->values.at(5), " 60.0") << "qui of the clay layer";
    // The negative-friction terms (2·N·L, qu·L/2) to the 0.001 Velmik rounds
    // them to, the bearing stratum's to its 0.1.
    EXPECT_EQ(s.Of("VEK_KSMN04.PFM")[0]->values.at(4), "  100.000");
    EXPECT_EQ(s.Of("VEK_KSMN04.PFM")[1]->values.at(6), "  120.000");
    EXPECT_EQ(s.Of("VEK_KSMN04.PFM")[2]->values.at(4), "  120.0");
    const auto totals = s.Of("VEK_KSMN05.PFM");
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0]->values, (std::map<int, std::string>{{1, "  100.000"}, {2, "  120.000"}}));
    EXPECT_EQ(totals[1]->values, (std::map<int, std::string>{{1, "  120.0"}, {2, "    0.0"}}));
    EXPECT_EQ(s.Of("VEK_KSMN06.PFM").size(), 2u) << "the head and its repeat";
    EXPECT_EQ(s.Of("VEK_KSMN13.PFM")[0]->values.at(3), " 120.0");
    EXPECT_EQ(s.Of("VEK_KSMN07.PFM")[0]->values.at(5), "  1313.6");

    // A bound that is not a number fails; compared as "bound < Ra" it passed.
    f.job.Piles[0].Bearing.NegativeFriction = std::numeric_limits<double>::quiet_NaN();
    JudgeSkinFriction(f.job);
    EXPECT_NE(f.job.Piles[0].SkinFrictionResult, 0);
}

// Boundaries and the two grades: Ra = T passes; grade 1 shows 185 / 277.5 /
// 277500; a friction pile gets its note and keeps −1; a pile whose tip does
// not carry the negative friction fails.
TEST(SkinFrictionChapter, BoundariesGradesAndFrictionPiles) {
    Chapter6 f("shmn_bounds", 2, 2);
    StudyGroups(f.job, {true, false, false, false, false, false});
    PileBlock equal = DrivenPile();
    equal.ae = 0.05;
    equal.rnf = 1000.0;
    equal.rp = 6000.0;
    equal.ra[0] = 4000.0;  // 6000 / 1.2 − 1000, exact in binary
    PileBlock grade1 = equal;
    PileBlock friction = equal;
    friction.friction = 1;
    PileBlock weak = equal;
    weak.rp = 1000.0;  // Rp/1.2 < Rnf,max
    f.job.Piles[1].Dimension.Kind[0] = 1;
    const Script s = f.Write({equal, grade1, friction, weak});
    const auto checks = s.Of("VEK_KSMN17.PFM");
    ASSERT_EQ(checks.size(), 3u);
    EXPECT_EQ(checks[0]->values.at(5), "O.K.");
    EXPECT_EQ(f.job.Piles[0].SkinFrictionResult, 0);
    EXPECT_EQ(checks[1]->values.at(6), "185");
    EXPECT_EQ(checks[1]->values.at(7), "277.5");
    EXPECT_EQ(checks[1]->values.at(8), "277500");
    EXPECT_EQ(f.job.Piles[2].SkinFrictionResult, -1);
    EXPECT_EQ(s.Of("VEK_KSMN90.PFM").size(), 1u);
    EXPECT_EQ(checks[2]->values.at(5), "N.G.");
    EXPECT_EQ(checks[2]->values.at(1), " > ");
    EXPECT_EQ(f.job.Piles[3].SkinFrictionResult, 1);
    // Two rows: every heading names its row, the first on the same page.
    const auto heads = s.Of("VEK_KSMN01.PFM");
    ASSERT_EQ(heads.size(), 4u);
    EXPECT_EQ(heads[0]->directive, "$0");
    EXPECT_EQ(heads[3]->directive, "$1");
    EXPECT_EQ(heads[0]->values.at(2), "前列");
    EXPECT_EQ(heads[3]->values.at(2), "後列");
    EXPECT_EQ(heads[1]->values.at(0), "杭 2列目");
}

// The governing case: the largest Ra / bound among cases 0, 3, 4 and the
// long-term 7 and 8, not uplifted; on a tie the earlier case.
TEST(SkinFrictionCase, SelectsTheGoverningCase) {
    const fs::path dir = TempFolder("shmn_case");
    CReportJob job = GridJob(dir, 1, 1);
    NoUplift(job);
    CPileData& pile = job.Piles[0];
    CPileBearing& b = pile.Bearing;
    b.EffectiveArea = 0.05;
    b.NegativeFriction = 1000.0;
    b.TipCapacity = 6000.0;
    auto governing = [&](const std::array<double, 9>& ra) {
        for (std::size_t c = 0; c < kDesignCases; ++c) b.Cases[c].AllowableBearing = ra[c];
        job.FindSkinFrictionCase();
        return b.SkinFrictionCase;
    };
    EXPECT_EQ(governing({100, 900, 900, 300, 300, 900, 900, 200, 200}), 3) << "a tie: the earlier case";
    EXPECT_EQ(governing({100, 0, 0, 300, 300, 0, 0, 500, 400}), 7);
    job.BearingFileFlags[2] = 1;  // traction short-term
    EXPECT_EQ(governing({100, 0, 0, 300, 300, 0, 0, 500, 400}), 8);
    job.CaseUplift[8] = 1;
    EXPECT_EQ(governing({100, 0, 0, 300, 300, 0, 0, 500, 400}), 3);
    job.CaseFlags[3] = -1;
    EXPECT_EQ(governing({100, 0, 0, 300, 300, 0, 0, 500, 400}), 4);
    EXPECT_EQ(governing({0, 0, 0, 0, 0, 0, 0, 0, 0}), 0) << "no ratio above 0";
    // A tip that does not carry the negative friction: the largest Ra
    // governs, never an infinite or ignored ratio.
    b.TipCapacity = 1200.0;
    EXPECT_EQ(governing({100, 0, 0, 300, 250, 0, 0, 500, 400}), 4);
}

// Chapters 5 and 6 of each installation type lay out in the report viewer
// without a marker or a diagnostic, a pile without soil rows included.
TEST(SkinFrictionChapter, ViewerLaysOutEveryInstallationType) {
    for (int type : {0, 1, 2}) {
        Chapter6 f("shmn_view" + std::to_string(type), 2, 2);
        PileBlock p = DrivenPile();
        p.codes = {type, 1, 1};
        p.ae = 0.03;
        p.rnf = 500.0;
        p.rp = 6000.0;
        PileBlock noSoil;
        noSoil.codes = p.codes;
        PileBlock friction = p;
        friction.friction = 1;
        WriteLines(f.dir / "kui_siji.csv", KuiSiji({0, 0, 0, 0}, {p, noSoil, friction, p}));
        f.job.ReadBearingResults();
        f.job.FindSkinFrictionCase();
        JudgeBearingCapacity(f.job);
        JudgeSkinFriction(f.job);
        WriteBearingCapacityChapter(f.job);
        WriteSkinFrictionChapter(f.job);
        EXPECT_EQ(MissingPlacements(f.dir), std::vector<std::string>{}) << type;
        // The viewer lays out the chapters Qantor's record names.
        ASSERT_TRUE(common::RecordRun(f.dir, "qantor", "run", reportfile::ListReportFiles(f.dir)));
        const lintove::Report r = lintove::LayoutReport(f.dir);
        for (const auto& d : r.diagnostics) ADD_FAILURE() << type << ": " << lintove::Describe(d);
        for (const lintove::Page& page : r.pages)
            for (const lintove::Item& item : page.items)
                EXPECT_FALSE(std::holds_alternative<lintove::MarkerItem>(item)) << type;
        EXPECT_EQ(r.scripts, (std::vector<std::string>{"VEK_05SIJI.PDT", "VEK_06SHMN.PDT"}));
        EXPECT_EQ(f.job.Piles[1].Bearing.SkinFrictionCase, 0);
        EXPECT_EQ(ReadScript(f.dir / "VEK_06SHMN.PDT").Of("VEK_KSMN98.PFM").size(), 1u) << "no soil data";
    }
}

// ---- the examples through the chain, with the negative-skin-friction check on

double Number(const Placement& p, int field) { return std::stod(p.values.at(field)); }

// The report files of chapters 5 and 6 alone, copied into a folder of their
// own for the viewer.
fs::path ChaptersFiveAndSix(const fs::path& from, const std::string& name) {
    const fs::path to = TempFolder(name);
    for (const auto& e : fs::directory_iterator(from)) {
        const std::string f = e.path().filename().string();
        if (f.starts_with("VEK_05") || f.starts_with("VEK_06") || f.starts_with("VEK_KSIJ") || f.starts_with("VEK_KSMN"))
            fs::copy_file(e.path(), to / f);
    }
    // The viewer lays out the chapters Qantor's record names.
    std::string error;
    EXPECT_TRUE(common::RecordRun(to, "qantor", "run", reportfile::ListReportFiles(to), &error)) << error;
    return to;
}

// Every driven pile's derivation adds up as a reviewer would add it from the
// printed values: the layer rows to their totals, 300・N・Ap・α (or
// 8・Cp・Ap・α) + (Σ + Σ)・U to Ru, Ru / F to Ra, and the verdict to W + P
// against Ra. The printed values carry 3 decimals, hence the tolerances; Ru
// is printed to the 0.001 it is rounded to, so Ru / F gives Ra to Ra's own
// rounding (0.06 off while Ru was printed to 0.1).
void ExpectDrivenDerivationsAddUp(const Script& s) {
    int checked = 0;
    const Placement* table = nullptr;
    std::vector<const Placement*> rows;
    const Placement* tip = nullptr;
    for (const Placement& p : s.placements) {
        if (p.form == "VEK_KSIJ14.PFM" && p.directive == "$0") rows.clear();
        if (p.form == "VEK_KSIJ15.PFM") rows.push_back(&p);
        if (p.form == "VEK_KSIJ16.PFM") {
            table = &p;
            double sand = 0, clay = 0;
            for (const Placement* r : rows) {
                if (r->values.at(4) != "──────") sand += Number(*r, 4);
                if (r->values.at(6) != "──────") clay += Number(*r, 6);
            }
            EXPECT_NEAR(sand, Number(p, 1), 0.05 * static_cast<double>(rows.size()) + 0.05);
            EXPECT_NEAR(clay, Number(p, 2), 0.05 * static_cast<double>(rows.size()) + 0.05);
        }
        if (p.form == "VEK_KSIJ22.PFM" || p.form == "VEK_KSIJ23.PFM") tip = &p;
        if (p.form == "VEK_KSIJ26.PFM" && tip && table) {
            const double factor = tip->form == "VEK_KSIJ22.PFM" ? 300.0 : 8.0;
            const double ru = factor * Number(*tip, 0) * Number(*tip, 1) * Number(*tip, 2) +
                              (Number(*tip, 3) + Number(*tip, 4)) * Number(*tip, 5);
            EXPECT_NEAR(ru, Number(*tip, 6), 0.005 * Number(*tip, 6) + 0.1);
            EXPECT_NEAR(Number(*tip, 3), Number(*table, 1), 0.05);
            EXPECT_NEAR(Number(p, 0) / Number(p, 1), Number(p, 2), 0.00051);
            ++checked;
        }
        if (p.form == "VEK_KSIJ27.PFM" || p.form == "VEK_KSIJ28.PFM") {
            const double sum = Number(p, 1) + Number(p, 2);
            EXPECT_NEAR(sum, Number(p, 3), 0.0015);
            EXPECT_EQ(p.form == "VEK_KSIJ27.PFM", Number(p, 3) <= Number(p, 0) + 0.0005) << p.values.at(3);
        }
        if (p.form == "VEK_KSIJ30.PFM" || p.form == "VEK_KSIJ31.PFM") {
            EXPECT_EQ(p.form == "VEK_KSIJ30.PFM", Number(p, 1) <= Number(p, 0) + 0.0005) << p.values.at(1);
        }
    }
    EXPECT_GT(checked, 0);
}

void ExpectExampleChapters(const std::string& example) {
    const ChainRun run = RunChain(example, "bearing_" + example, [](harlune::Project_Data& d) {
        d.soil.negative_friction = 1;
    });
    std::string err;
    ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
    EXPECT_EQ(MissingPlacements(run.folder), std::vector<std::string>{});
    const Script five = ReadScript(run.folder / "VEK_05SIJI.PDT");
    if (run.data.driving.driving_method == 0) ExpectDrivenDerivationsAddUp(five);
    const Script six = ReadScript(run.folder / "VEK_06SHMN.PDT");
    EXPECT_FALSE(six.Of("VEK_KSMN17.PFM").empty() && six.Of("VEK_KSMN23.PFM").empty() &&
                 six.Of("VEK_KSMN14.PFM").empty());
    const lintove::Report r = lintove::LayoutReport(ChaptersFiveAndSix(run.folder, "view_" + example));
    for (const auto& d : r.diagnostics) ADD_FAILURE() << example << ": " << lintove::Describe(d);
    for (const lintove::Page& page : r.pages)
        for (const lintove::Item& item : page.items)
            EXPECT_FALSE(std::holds_alternative<lintove::MarkerItem>(item)) << example;
    EXPECT_EQ(r.scripts, (std::vector<std::string>{"VEK_05SIJI.PDT", "VEK_06SHMN.PDT"}));
}

TEST(BearingExamples, RcPier) { ExpectExampleChapters("rc_pier"); }
TEST(BearingExamples, PcPier) { ExpectExampleChapters("pc_pier"); }

}  // namespace
}  // namespace report::test
