/*
 * Tests of the pile and load calculations between reading the input and writing the frame.
 * PrepareJob takes a job through the steps that must come first, up to the checked pile nodes, and
 * each test then calls the one calculation it is about. Results are held against hand-worked
 * numbers, against a second derivation written out in the test, or against a rule such as shares
 * adding up to one. Sharing and eccentricity results are also read back from the files the job
 * wrote. The last test runs the whole build instead, to see it refuse.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "builder/build_job.hpp"
#include "common/numeric.hpp"
#include "common/pile_soil.hpp"
#include "common/text_file.hpp"
#include "exchange/eccentricity.hpp"
#include "exchange/load_sharing.hpp"
#include "fixture.hpp"

using builder::CBuildJob;

namespace {

// The folder stays with the job because tests read back the files the job writes there.
struct Prepared {
    std::filesystem::path dir;
    std::unique_ptr<CBuildJob> job;
};

// Runs the steps in the order the later ones rely on: input, widths, the other direction's result,
// then nodes and their check. With hh set, CAL_RC_HH is written before the job reads anything,
// which turns horizontal sharing on. Failures are EXPECTs because gtest's ASSERT macros cannot be
// used in a function that returns a value.
Prepared PrepareJob(const fixture::Project& p, const std::string& name, bool hh = false) {
    Prepared out;
    out.dir = fixture::TempFolder(name);
    fixture::Write(out.dir, p);
    fixture::WriteSideFiles(out.dir);
    if (hh) common::WriteTextLines(out.dir / "CAL_RC_HH", {"1 0"});
    out.job = std::make_unique<CBuildJob>(out.dir);
    std::string error;
    EXPECT_TRUE(out.job->ReadCalData(error));
    EXPECT_TRUE(out.job->ReadInputFile(error)) << error;
    out.job->SetTributaryWidths();
    out.job->ReadCrossDirectionResult();
    out.job->GeneratePileNodes();
    EXPECT_EQ(out.job->CheckPileData(), 0);
    return out;
}

}  // namespace

TEST(Springs, OneLayerOfNTenGivesKh15000AndEqualBetas) {
    fixture::Project p;
    p.piles.assign(6, fixture::Pile{});
    // kh is 1500 times N, so an N of 10 gives the 15000 expected below.
    for (auto& pile : p.piles) pile.layers[0].khMethod = 2;  // 1500 N
    auto prep = PrepareJob(p, "kh15000");
    auto& pile = prep.job->Pile(0, 0);
    ASSERT_TRUE(prep.job->ComputePileValues(pile, 0));
    int soil = 0;
    for (auto* m : pile.PileMembers) {
        // Layer index 0 marks a member outside the soil layers, which has no kh to compare.
        if (m->LayerIndex == 0) continue;
        ++soil;
        EXPECT_EQ(m->SubgradeKh, 15000.0);
        EXPECT_EQ(m->Beta1, m->Beta2);
    }
    // Without this the test would pass on a pile with no member in soil.
    EXPECT_GT(soil, 0);
    EXPECT_EQ(pile.EquivalentBeta[0], pile.EquivalentBeta[1]);
}

TEST(Springs, ConvergedBetaIsItsOwnFixedPoint) {
    for (int method : {3, 4}) {  // N through the chart, N through E0
        fixture::Project p;
        p.piles.assign(6, fixture::Pile{});
        for (auto& pile : p.piles) {
            pile.layers = {fixture::Layer{-10.0, 0, 0, 0, 0, method, 8.0}, fixture::Layer{-18.0, 0, 0, 0, 1, method, 25.0}};
        }
        auto prep = PrepareJob(p, "fixedpoint" + std::to_string(method));
        auto& job = *prep.job;
        auto& pile = job.Pile(1, 1);
        ASSERT_TRUE(job.ComputePileBeta(pile, job.seismic.clay_denominator));
        // Re-derive kh over the depth 1/beta from the soil and the same beta.
        double depth = 1.0 / pile.Beta, above = 0.0, integral = 0.0, inertia = 0.0;
        // Goes from the last member to the first, adding up the depth passed in soil, until 1/beta
        // is reached.
        for (int k = pile.MemberCount() - 1; k >= 0; --k) {
            auto* m = pile.PileMembers[k];
            if (m->LayerIndex == 0) continue;
            double a = 2800.0 * pile.Layers[m->LayerIndex].n_value;
            // The member that crosses the depth counts just down to it: with a depth of 3 m and
            // members of 2 m, the parts are 2 m and 1 m.
            double part = std::min(m->Length, depth - above);
            integral += a * part;
            double d = pile.Dimension->DiameterM, ac = pile.ZoneAmount(m->ZoneIndex), t = pile.MemberThickness(*m);
            // Overwritten on every pass, so the value left is that of the last member reached.
            // Corrosion comes off the outer diameter, while the bore follows from the full wall
            // thickness.
            inertia = common::RoundSignificantSmall(
                std::acos(-1.0) / 64.0 * (std::pow(d - 2 * ac, 4) - std::pow(d - 2 * t, 4)), 3, 0, 0);
            above += m->Length;
            if (above >= depth) break;
        }
        double d = pile.Dimension->DiameterM;
        // integral times beta is the mean over the depth 1/beta. The loaded width is sqrt(d /
        // beta): for d = 0.8 m and beta = 0.2 per metre it is 2 m, over a depth of 5 m.
        double kh = std::pow(std::sqrt(d / pile.Beta) / 0.3, -0.75) * integral * pile.Beta / 0.3;
        // If beta has converged, putting it through kh and back must return the same value.
        double beta = std::pow(kh * d / (4.0 * pile.PileModulus * inertia), 0.25);
        EXPECT_NEAR(beta, pile.Beta, 5e-6);  // the iteration's own tolerance
    }
}

TEST(Springs, BatterFactorsOfTheFrameAnalysis) {
    struct Row {
        double angle;
        double factor;
    } rows[] = {{0.0, 1.0}, {-29.9, 2.2349}, {29.9, 0.3317}, {-30.0, 2.24}, {30.0, 0.33}, {15.0, 0.62}, {-5.0, 1.17}};
    // Negative angles stiffen the spring and positive ones soften it. Values just short of 30
    // degrees stand beside those at 30, so a jump at the end of the range would show: 2.2349
    // against 2.24.
    for (const Row& r : rows) {
        fixture::Project p;
        p.piles.assign(6, fixture::Pile{});
        p.piles[0].batter = r.angle;
        auto prep = PrepareJob(p, "batter");
        auto& pile = prep.job->Pile(0, 0);
        prep.job->ComputePileBeta(pile, 50.0);
        prep.job->ComputePileSprings(pile, 50.0);
        auto* m = pile.PileMembers.front();
        // The ratio leaves out the soil and pile values, so the batter factor stands alone.
        EXPECT_NEAR(m->KhCorrected / m->KhUncorrected, r.factor, 1e-12) << r.angle;
    }
}

TEST(Springs, SharingRatiosOfAllColumnsAddUpToOne) {
    double studySum = 0.0, all = 0.0;
    // Makes each of the three columns the study column in turn. Their shares come from separate
    // runs and must together give the total.
    for (int column = 0; column < 3; ++column) {
        fixture::Project p;
        p.direction = 1;
        p.studyColumn[0] = column;
        p.studyColumn[1] = column;
        p.piles.assign(6, fixture::Pile{});
        // Index 4 is row 1, column 1.
        p.piles[4].diameter = 1000.0;  // one stiffer pile so the shares differ
        auto prep = PrepareJob(p, "sharing" + std::to_string(column), true);
        ASSERT_EQ(prep.job->HorizontalSharingFlag, 1);
        ASSERT_EQ(prep.job->WriteHorizontalSharingIfSet(), 0);
        // The line counts go in with entry 1 first, the reverse of the ReadEccentricity calls
        // below.
        const exchange::HorizontalSharing f =
            exchange::ReadHorizontalSharing(prep.dir, prep.job->geometry.Pile_Line_Cnt[1], prep.job->geometry.Pile_Line_Cnt[0]);
        all = f.All;
        studySum += f.Study;
        EXPECT_DOUBLE_EQ(prep.job->HorizontalSharingWidth,
                         common::RoundDecimal(prep.job->HorizontalSharingRatio * 15.0, 3, 0));
    }
    EXPECT_NEAR(studySum, all, 1e-5);
}

TEST(Eccentricity, ShareExampleAndCentricGroup) {
    fixture::Project p;
    p.rows = {5.0, 15.0, 25.0, 35.0, 40.0};
    p.planLength = 40.0;
    p.columns = {7.5, 15.0};
    p.studyColumn[0] = p.studyColumn[1] = 0;
    p.piles.assign(4, fixture::Pile{});
    p.tractionDistribution = 1;
    p.tractionTotal = 100.0;
    p.berthingTotal = 60.0;
    struct Row {
        double ecc;
        double share;
    } rows[] = {{0.0, 0.25}, {10.0, -0.05}};
    // The four lines lie 15, 5, 5 and 15 m from the deck's middle at 20 m, so their squared levers
    // sum to 500. An eccentricity of 10 changes the plain 1/4 of the line at 5 m by 10 x 15 / 500
    // = 0.3, which gives 0.25 - 0.3 = -0.05.
    for (const Row& r : rows) {
        p.tractionEcc = r.ecc;
        auto prep = PrepareJob(p, "share");
        EXPECT_EQ(prep.job->DistributeEccentricLoad(), 0);
        const auto f = exchange::ReadEccentricity(prep.dir, prep.job->geometry.Pile_Line_Cnt[0], prep.job->geometry.Pile_Line_Cnt[1]);
        ASSERT_TRUE(f.has_value());
        EXPECT_NEAR(f->ShareT, r.share, 1e-6);
        // Traction is held as a negative pull, so the negative share turns it positive: 5.0.
        EXPECT_NEAR(prep.job->external.traction_force, -100.0 * r.share, 1e-9);
        EXPECT_EQ(prep.job->external.berthing_force, 30.0);  // its switch is off
    }

    // Every pile on the deck's middle: the share is the plain one, not NaN.
    p.rows = {20.0, 40.0};
    p.piles.assign(2, fixture::Pile{});
    // The one line at 20 m has no lever, so the sum of squared levers is zero and the eccentric
    // term would be 0 / 0. That line carries the whole load.
    p.tractionEcc = 5.0;
    auto prep = PrepareJob(p, "centric");
    prep.job->DistributeEccentricLoad();
    const auto f = exchange::ReadEccentricity(prep.dir, prep.job->geometry.Pile_Line_Cnt[0], prep.job->geometry.Pile_Line_Cnt[1]);
    ASSERT_TRUE(f.has_value());
    EXPECT_DOUBLE_EQ(f->ShareT, 1.0);
}

TEST(Eccentricity, RakedPairsSelectTheBlockForm) {
    fixture::Project p;
    p.columns = {2.0, 2.0, 6.0, 9.0, 9.0, 12.0};
    p.planWidth = 12.0;
    p.zones.assign(5, {fixture::Zone{-1.0}});
    p.piles.assign(10, fixture::Pile{});
    for (int r = 0; r < 2; ++r) {
        p.piles[r * 5 + 0].batter = -10.0;
        p.piles[r * 5 + 1].batter = 10.0;
        p.piles[r * 5 + 3].batter = -10.0;
        p.piles[r * 5 + 4].batter = 10.0;
    }
    p.berthingDistribution = 1;
    auto prep = PrepareJob(p, "block");
    EXPECT_EQ(prep.job->DistributeEccentricLoad(), 0);
    const auto block = exchange::ReadEccentricity(prep.dir, prep.job->geometry.Pile_Line_Cnt[0], prep.job->geometry.Pile_Line_Cnt[1]);
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(block->Kind, 1);
    // A pair is named by the first of its two columns.
    EXPECT_EQ(block->PairColumns, (std::vector<int>{0, 3}));
    // Two pairs in each of the two rows.
    EXPECT_EQ(block->Pairs.size(), 2u * 2u);
    EXPECT_GT(prep.job->Pile(0, 0).HorizontalStiffness, 0.0);

    // Vertical piles sharing a head are no block.
    for (auto& pile : p.piles) pile.batter = 0.0;
    auto plain = PrepareJob(p, "block_vertical");
    plain.job->DistributeEccentricLoad();
    const auto vertical = exchange::ReadEccentricity(plain.dir, plain.job->geometry.Pile_Line_Cnt[0], plain.job->geometry.Pile_Line_Cnt[1]);
    ASSERT_TRUE(vertical.has_value());
    EXPECT_EQ(vertical->Kind, 0);
}

// A pile whose tip does not reach its layer is refused with the copy, before
// any spring of it or its group is carried.
TEST(Springs, ShortEmbedmentIsReportedNotCarried) {
    fixture::Project p;
    p.piles.assign(6, fixture::Pile{});
    // Index 4 is row 1, column 1, which the message counts from one as 2 and 2. The layer's top
    // equals the tip level of -27.500 m, where at least 0.010 m above it is required.
    p.piles[4].layers[0] = fixture::Layer{-27.5, 0, 0, 0, 1, 2, 1.0};  // at the tip
    // Distribution is switched on so that the missing hensin.csv at the end shows that the run
    // stopped before that step.
    p.tractionDistribution = 1;
    auto dir = fixture::TempFolder("short");
    fixture::Write(dir, p);
    fixture::WriteSideFiles(dir);
    CBuildJob job(dir);
    EXPECT_FALSE(job.RunBuild());
    EXPECT_TRUE(job.Refused);
    EXPECT_NE(job.InputError.find("層上限の標高（法線平行方向 杭2 列目　法線直角方向 杭2 列目　1層目） -27.500 m は 杭先端の標高 "
                                  "-27.500 m から 0.010 m 上の標高 -27.490 m 以上の値にして下さい"),
              std::string::npos)
        << job.InputError;
    EXPECT_FALSE(std::filesystem::exists(dir / "hensin.csv"));
}
