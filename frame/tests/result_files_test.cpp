// The pile-check result files walked line by line against their layouts:
// those of the example piers after a run of Brannet and Velmik, and
// those of a bent of calculation direction 1 against the same bent analysed
// in direction 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/refusal.hpp"
#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "exchange/pile_diagrams.hpp"
#include "support/pile_results.hpp"
#include "program_folder.hpp"

namespace fs = std::filesystem;
using namespace frame_test;

namespace {

// The program folder's side files, the example as the analysis copy (the one
// Harlune writes is the project file itself), CAL_DATA and TIMEDATE; then Brannet's
// run, the program in the folder, and Velmik's in this process: the program
// is this library behind a thin main, and a child Velmik would run at idle
// priority.
void RunExample(const TempDir& dir, const std::string& name, std::vector<std::string>& warnings) {
    vek::testing::CopyProgramFolder(VEK_PROGRAM_DIR, dir.path, vek::testing::Programs::Left);
    fs::copy_file(fs::path(VEK_PROGRAM_DIR) / "examples" / (name + ".vek"), dir.path / "VEK_WIN.CAL");
    ASSERT_TRUE(exchange::WriteCalData(dir.path, {name, dir.path.string() + "/"}));
    ASSERT_TRUE(exchange::WriteTimeDate(dir.path, {26, 12, 1, 9, 5, 33}));
    const std::string brannet = "cd '" + dir.path.string() + "' && '" + (fs::path(VEK_PROGRAM_DIR) / "brannet").string() +
                                "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(brannet.c_str()), 0);
    ASSERT_TRUE(fs::exists(dir.path / "WIN_VEK2.CAL"));
    for (const auto& line : dir.Lines("CHK_DATA"))
        for (double v : Values(line)) ASSERT_EQ(v, 0.0) << line;
    frame::RunOptions options;
    options.writeCheckFiles = false;
    options.warning = [&warnings](const std::string& text) { warnings.push_back(text); };
    frame::FrameAnalysis analysis(dir.path, options);
    analysis.ReadAnalysisInput();
    ASSERT_EQ(analysis.Run(), frame::RunStatus::Completed);
}

class ExampleResults : public ::testing::TestWithParam<const char*> {};

TEST_P(ExampleResults, PileCheckFilesFollowTheirLayouts) {
    TempDir dir;
    std::vector<std::string> warnings;
    RunExample(dir, GetParam(), warnings);
    if (HasFatalFailure()) return;
    const ModelFacts m = ReadModelFacts(dir.path / "WIN_VEK2.CAL");
    ASSERT_GT(m.soilPiles, 0);
    // Each reader refuses a file that leaves its layout; test_siji.csv's
    // fails the test at the first such line.
    const exchange::SupportReactions siji = ReadSupportReactions(dir.path, m);
    const auto testSiji = ReadTestSiji(dir.path, m);
    const exchange::BearingResults bearing =
        exchange::ReadBearingResults(dir.path, static_cast<std::size_t>(m.soilPiles));
    const exchange::PileHeadResults top =
        exchange::ReadPileHeadResults(dir.path, static_cast<std::size_t>(m.soilPiles), m.designMethod);
    const exchange::EmbedmentResults embedment =
        exchange::ReadEmbedmentResults(dir.path, static_cast<std::size_t>(m.soilPiles));
    // No result written as "no value" (-1).
    EXPECT_TRUE(warnings.empty()) << warnings.front();

    for (int p = 0; p < m.soilPiles; ++p) {
        SCOPED_TRACE("pile in soil " + std::to_string(p));
        const exchange::PileCheck& s = siji.Piles.at(p);
        // The head forces of all 34 cases: components 0, 1 and 5 of
        // test_siji.csv are siji.csv's head values of each analysis case
        // (Heads); the soil maximum of the design cases stands in both files.
        for (int k = 0; k < 34; ++k) {
            const auto& t = testSiji[k].at(p);
            EXPECT_EQ((std::array<double, 3>{t[0], t[1], t[5]}),
                      s.Heads[k].ActingForces)
                << "case " << k;
            EXPECT_EQ(t[6], k < 9 ? s.Cases[k].SoilMax.Moment : 0.0) << "case " << k;
        }
        // Check ranges follow each other from the head down.
        for (std::size_t i = 1; i < s.Ranges.size(); ++i) EXPECT_EQ(s.Ranges[i].TopLevel, s.Ranges[i - 1].BottomLevel);
        EXPECT_LE(s.Ranges.size(), 7u);
        // The example passes its stress checks.
        for (int k = 0; k < 9; ++k) {
            for (const exchange::CheckPoint& c : s.Cases[k].Points) EXPECT_LE(c.Stress.CompressionRatio, 1.0) << "case " << k;
            if (s.JointElement >= 0) {
                EXPECT_LE(s.Cases[k].JointStress.CompressionRatio, 1.0) << "case " << k;
            }
        }
        // The soil runs of the bearing and the embedment files are the same
        // (the layered method counts a part of each at most) and together
        // make the embedded length.
        const exchange::PileBearing& b = bearing.Piles.at(p);
        const exchange::PileEmbedment& e = embedment.Piles.at(p);
        ASSERT_EQ(b.Layers.size(), e.EmbedLayers.size());
        double soil = 0.0;
        for (std::size_t i = 0; i < b.Layers.size(); ++i) {
            for (int v = 0; v < 2; ++v) {
                if (embedment.EmbedmentMode == 0) EXPECT_EQ(e.EmbedLayers[i].Length[v], b.Layers[i].Thickness);
                else EXPECT_LE(e.EmbedLayers[i].Length[v], b.Layers[i].Thickness + 0.001);
            }
            soil += b.Layers[i].Thickness;
        }
        EXPECT_NEAR(soil, e.EmbedmentLength, 1e-6);
        if (embedment.EmbedmentMode == 0)
            for (int v = 0; v < 2; ++v) {
                EXPECT_GT(e.MeanSubgrade[v], 0.0);
                EXPECT_GT(e.MeanBeta[v], 0.0);
            }
        for (const exchange::BearingCase& c : b.Cases) EXPECT_GT(c.AllowableBearing, 0.0);
    }
    EXPECT_EQ(m.designMethod == 0 ? top.Allowable.size() : top.LimitState.size(), static_cast<std::size_t>(m.soilPiles));

    // No two points of one pile or deck line closer than the least spacing.
    auto spaced = [](const std::vector<exchange::DiagramPoint>& points) {
        for (std::size_t k = 1; k < points.size(); ++k)
            if (points[k].Position - points[k - 1].Position < frame::kMinPointSpacing) return false;
        return true;
    };
    const exchange::PileSectionResults kui =
        exchange::ReadPileSectionResults(dir.path, static_cast<std::size_t>(m.soilPiles));
    for (std::size_t p = 0; p < kui.Piles.size(); ++p)
        for (std::size_t k = 0; k < kui.Piles[p].Cases.size(); ++k)
            EXPECT_TRUE(spaced(kui.Piles[p].Cases[k])) << "kuidata.csv, pile " << p << ", case " << k;
    const exchange::PileForceDiagrams dmn = exchange::ReadPileForceDiagrams(dir.path);
    for (std::size_t k = 0; k < dmn.Cases.size(); ++k)
        for (std::size_t g = 0; g < dmn.Cases[k].size(); ++g)
            EXPECT_TRUE(spaced(dmn.Cases[k][g])) << "dmndata.csv, group " << g << ", case " << k;
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleResults,
                         ::testing::Values("rc_pier", "pc_pier", "rc_pier_limit_state", "rc_pier_soft_clay",
                                           "rc_pier_soft_clay_across"));

// The study bent or row of each example carries, in the dead-load case
// (analysis case 9), the deck's weight over its loading width and the
// connecting slab's reaction where it rests; the seismic case alone (case
// 20) the seismic coefficient times that weight and the surcharge, scaled by
// W'/B where the loads are shared by the rows' springs (the connecting slab,
// whole on the land-side row, by W' over the plan width). The sums of the
// pile heads against the hand computation of installation/README.md:
//   rc_pier, bent at 27.5 m: 32.38 x 5.0 x 24 + the slab's (0.40 x 24 + 0.10
//     x 22.6) x 5.0 x 6.0 / 2 = 3885.6 + 177.9; 0.18 x (that + 10 x 5.0 x 24)
//   rc_pier_limit_state, row at 22.0 m: 32.38 x 6.375 x 30 + the slab's
//     11.86 x 6.0 / 2 x 30 = 1067.4; 0.18 x 7.848 / 6.375 x (the deck's +
//     10 x 6.375 x 30) + 0.18 x 7.848 / 24 x 1067.4
//   rc_pier_soft_clay, middle row: 29.93 x 8.0 x 30, no slab; 0.12 x 6.580 /
//     8.0 x (that + 10 x 8.0 x 30)
//   rc_pier_soft_clay_across, bent at 15.0 m: 29.93 x 6.0 x 20 + the slab's
//     11.86 x 6.0 x 6.0 / 2 = 3591.6 + 213.5; 0.12 x (that + 10 x 6.0 x 20)
//   pc_pier, beam at 13.0 m: the beam 2.1 x 24 x 27.91, the girders 219.904
//     x 11.80, the concrete over the piles 345.6, the pavement 587.6, the
//     curbs 2 x 107.389, the slab's 11.86 x 3.0 x 13; 0.15 x (that + 7.5 x
//     13 x 20)
TEST(ExampleResultsByHand, DeadLoadAndSeismicForceOfTheStudyBent) {
    constexpr double kSlab = 0.40 * 24.0 + 0.10 * 22.6;  // kN/m2
    const double rc = 32.38 * 5.0 * 24.0 + kSlab * 5.0 * 6.0 / 2.0;
    const double limitStateSlab = kSlab * 6.0 / 2.0 * 30.0;
    const double limitState = 32.38 * 6.375 * 30.0 + limitStateSlab;
    const double softClay = 29.93 * 8.0 * 30.0;
    const double softClayAcross = 29.93 * 6.0 * 20.0 + kSlab * 6.0 * 6.0 / 2.0;
    const double pc = 2.1 * 24.0 * 27.91 + 219.904 * 11.80 + 345.6 + 587.6 + 2.0 * 107.389 + kSlab * 3.0 * 13.0;
    struct Row {
        const char* example;
        double dead, seismic;
    };
    for (const Row& r : {Row{"rc_pier", rc, 0.18 * (rc + 10.0 * 5.0 * 24.0)},
                         Row{"rc_pier_limit_state", limitState,
                             0.18 * 7.848 / 6.375 * (limitState - limitStateSlab + 10.0 * 6.375 * 30.0) +
                                 0.18 * 7.848 / 24.0 * limitStateSlab},
                         Row{"rc_pier_soft_clay", softClay, 0.12 * 6.580 / 8.0 * (softClay + 10.0 * 8.0 * 30.0)},
                         Row{"rc_pier_soft_clay_across", softClayAcross, 0.12 * (softClayAcross + 10.0 * 6.0 * 20.0)},
                         Row{"pc_pier", pc, 0.15 * (pc + 7.5 * 13.0 * 20.0)}}) {
        SCOPED_TRACE(r.example);
        TempDir dir;
        std::vector<std::string> warnings;
        RunExample(dir, r.example, warnings);
        if (HasFatalFailure()) return;
        const ModelFacts m = ReadModelFacts(dir.path / "WIN_VEK2.CAL");
        const auto heads = ReadTestSiji(dir.path, m);
        double dead = 0.0, seismic = 0.0;
        for (int p = 0; p < m.soilPiles; ++p) {
            dead += heads[9].at(p)[1];
            seismic += heads[20].at(p)[0];
        }
        // Each head force is printed to the N; the deck's loads per member
        // to the N per m.
        EXPECT_NEAR(dead, r.dead, 0.05);
        EXPECT_NEAR(seismic, r.seismic, 0.05);
    }
}

// A vertical pile, 10 m free and 30 m in sand, a field joint 3 m below the
// head, loaded at the head by H = 100 kN along the bent, V = 1000 kN and M =
// 50 kN m in every case.
frame_gen::PileInput JointedPile() {
    frame_gen::PileInput in;
    in.nodes = {{0.0, -30.0}, {0.0, -20.0}, {0.0, -10.0}, {0.0, 0.0}, {0.0, 4.0}, {0.0, 7.0}, {0.0, 10.0}};
    in.sections = {frame_gen::GivenPipe(0.016, 0.04946, 0.00598, 0.0119, 0.348),
                   frame_gen::GivenPipe(0.012, 0.03725, 0.00454, 0.00909, 0.349)};
    in.members = {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {1, 0, 0.0, 1}, {0, 0}};
    in.loadSets.push_back({100.0, 1000.0, 0, 0, 0, 50.0});
    in.headLoadSet.fill(1);
    return in;
}

TEST(ResultFiles, DirectionOneAgainstTheMirroredBent) {
    // Brannet writes a bent of direction 1 in the plane of y and z: its
    // positions along the bent become z, a horizontal force c0 the force -c0
    // along z and the in-plane moment c5 the moment -c5 about x. After the
    // exchange of components the pile checks of that run must read as those
    // of the bent analysed in direction 0, the joint included, and so must
    // the head's displacement and rotation: one sign convention for both
    // directions (positive along -z, as the forces).
    frame_gen::PileInput in = JointedPile();
    const auto d0 = RunPile(in);
    in.alongZ = true;
    in.conditions.Direction = 1;
    const auto d1 = RunPile(in);
    ASSERT_EQ(d1->model.direction, 1);

    const exchange::PileCheck& a = d0->siji.Piles.at(0);
    const exchange::PileCheck& b = d1->siji.Piles.at(0);
    EXPECT_EQ(b.JointElement, a.JointElement);
    EXPECT_EQ(b.BucklingLength, a.BucklingLength);
    EXPECT_EQ(b.InverseBeta, a.InverseBeta);
    for (int k = 0; k < 34; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(b.Heads[k].SectionForces, a.Heads[k].SectionForces);
        EXPECT_EQ(b.Heads[k].Displacements, a.Heads[k].Displacements);
        EXPECT_EQ(b.Heads[k].ActingForces, a.Heads[k].ActingForces);
    }
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        const exchange::PileCheckCase& p = a.Cases[k];
        const exchange::PileCheckCase& q = b.Cases[k];
        EXPECT_EQ((std::array<double, 6>{q.Upper.Moment, q.Upper.Depth, q.SoilMax.Moment, q.SoilMax.Depth,
                                         q.HalfMoment, q.HalfMomentDepth}),
                  (std::array<double, 6>{p.Upper.Moment, p.Upper.Depth, p.SoilMax.Moment, p.SoilMax.Depth,
                                         p.HalfMoment, p.HalfMomentDepth}));
        ASSERT_EQ(q.Points.size(), 1u);
        EXPECT_EQ(q.Points[0].Moment, p.Points[0].Moment);
        EXPECT_EQ(q.Points[0].Axial, p.Points[0].Axial);
        EXPECT_EQ(q.Points[0].Stress.CompressionRatio, p.Points[0].Stress.CompressionRatio);
        // The joint 3 m below the head: |M| = 3 H + M = 350 kN m.
        ASSERT_GE(b.JointElement, 0);
        EXPECT_NEAR(std::fabs(p.JointMoment), 350.0, 1e-6);
        EXPECT_EQ(q.JointMoment, p.JointMoment);
        EXPECT_EQ(q.JointStress.BendingStress, p.JointStress.BendingStress);
        EXPECT_EQ(q.JointStress.CompressionRatio, p.JointStress.CompressionRatio);
    }
    // The other files: the same text.
    for (const char* f : {"test_siji.csv", "kui_siji.csv", "kui_top.csv", "kui_nire.csv"})
        EXPECT_EQ(d1->dir.Read(f), d0->dir.Read(f)) << f;
}

TEST(ResultFiles, SupportReactionsReaderRefusesWhatLeavesTheLayout) {
    // Velmik's own siji.csv of a jointed pile, read in another layout or
    // spoilt: a value short, a line after the last block, a file cut short.
    const auto r = RunPile(JointedPile());
    const std::string good = r->dir.Read("siji.csv");
    const std::size_t first = good.find("\r\n") + 2, second = good.find(",", first);
    ASSERT_EQ(good.substr(first, second - first), "10.000000");  // the first buckling length
    ModelFacts byRanges = r->model;
    byRanges.stressCheckPoint = 1;
    EXPECT_THROW(ReadSupportReactions(r->dir.path, byRanges), common::Refusal);
    ModelFacts twoPiles = r->model;
    twoPiles.soilPiles = 2;
    EXPECT_THROW(ReadSupportReactions(r->dir.path, twoPiles), common::Refusal);
    const std::string bad[] = {
        good.substr(0, first) + good.substr(second + 1),  // the buckling line one value short
        good + "0\r\n",
        good.substr(0, good.rfind("\r\n", good.size() - 3) + 2),
    };
    for (const std::string& text : bad) {
        r->dir.Write("siji.csv", text);
        EXPECT_THROW(ReadSupportReactions(r->dir.path, r->model), common::Refusal);
    }
    r->dir.Write("siji.csv", good);
    EXPECT_EQ(ReadSupportReactions(r->dir.path, r->model).Piles.size(), 1u);
}

}  // namespace
