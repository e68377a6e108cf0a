// KEKKA.DAT as Qantor fills it: the record read back through the window's
// one reader (exchange/result_summary.hpp, whose own test holds the layout
// of every line), the blocks sized by the studied cases and groups, the
// piles in grid order. The values are set in the pile records by hand, so
// every expected number below is known without the writer.

#include <gtest/gtest.h>

#include "common/refusal.hpp"
#include "exchange/result_summary.hpp"
#include "grid_job.hpp"
#include "report/chapters.hpp"

namespace report::test {
namespace {

// Two rows of three piles, groups 0 and 1 studied (cases 0, 1, 2). Pile 4
// (back row, column 2) is the one worked by hand: case 0 pushes 800 kN with
// a pile weight of 35.5 kN, so F = 835.5; case 1 pulls 250 kN, so F = 250
// (the weight is part of Ra). Pile 5 is an embedded pile, whose Ra is net of
// the weight: F = N = 800.
CReportJob AllowableJob(const fs::path& dir) {
    CReportJob job = GridJob(dir, 2, 3);
    StudyGroups(job, {true, true, false, false, false, false});
    job.Conditions.HeadCheckFlags = {0, 1, 0, 1};
    job.Conditions.NegativeFriction = 1;
    for (CPileData& pile : job.Piles) {
        pile.HeadAllowable.emplace();
        pile.Bearing.WeightBeforeCorrosion = 35.5;
        pile.Bearing.WeightAfterCorrosion = 30.25;
        pile.Heads[0].SectionForces[0] = 800.0;
        // Judged and passed unless set below.
        pile.StressCheck = EveryCase(std::array<int, 2>{0, 0});
        pile.Bearing.BearingCheck = EveryCase(0);
    }
    CPileData& p = job.Piles[4];
    p.GoverningSlot[0] = 2;
    p.CompressionRatio[0][2] = 0.512;
    p.TensionStress[0][2] = -1.0;
    p.AllowableBending[0][2] = 185.0;
    p.Heads[0].Displacements[0] = 12.345;
    p.Bearing.Cases[0].AllowableBearing = 1500.0;
    p.Bearing.Cases[1].AllowableBearing = 900.0;
    p.Bearing.Cases[2].AllowableBearing = 1234.56;
    p.Heads[1].SectionForces[0] = -250.0;
    p.Bearing.Cases[1].PullOutCase = 1;
    p.StressCheck[0] = {0, 1};
    p.Bearing.BearingCheck[2] = 1;
    p.Bearing.SkinFrictionCase = 2;
    p.SkinFrictionResult = 0;
    p.Bearing.TipMargin = 98.76;
    p.Bearing.MaterialMargin = -5.04;
    CPileHeadAllowable& h = *p.HeadAllowable;
    h.HeadChecks[0] = {0, 1, -1, 0, 0};
    h.HeadChecks[1] = {-1, -1, 0, 0, 1};
    h.Cases[1].AllowableBearingStress = 7.2;
    h.Cases[1].AllowableShearStress = 0.9;
    h.Cases[1].PullOutCase = 1;
    h.Cases[1].VerticalShearStress = 0.629;
    h.Cases[1].HorizontalBearingStress = 1.417;
    h.Cases[1].HorizontalShearStress = 0.058;
    job.Piles[5].Bearing.FormulaCodes[0] = 2;
    job.Piles[1].Bearing.FrictionPile = 1;
    return job;
}

exchange::ResultSummary Written(const CReportJob& job) {
    WriteResultSummaryFile(job);
    std::string error;
    auto read = exchange::ReadResultSummary(job.Folder(), &error);
    EXPECT_TRUE(read.has_value()) << error;
    return read.value_or(exchange::ResultSummary{});
}

using Codes3 = std::array<int, 3>;
using Codes5 = std::array<int, 5>;

TEST(ResultSummaryFile, AllowableStressValuesPileByPile) {
    const fs::path dir = TempFolder("kekka_allowable");
    const exchange::ResultSummary k = Written(AllowableJob(dir));

    for (int c = 0; c < kDesignCases; ++c) EXPECT_EQ(k.CaseFlags[c], c < 3 ? 1 : -1) << c;
    EXPECT_EQ(k.PilesPerRow, 3);
    EXPECT_EQ(k.LastRow, 1);
    EXPECT_EQ(k.SingleDirection, 0);
    EXPECT_EQ(k.KeptDirection, 0);
    ASSERT_EQ(k.Piles.size(), 6u);
    for (const auto& p : k.Piles) ASSERT_EQ(p.Cases.size(), 3u);
    // Stress, displacement and bearing of piles 4 and 5.
    const auto& c0 = k.Piles[4].Cases[0];
    EXPECT_EQ((std::array{c0.CompressionRatio, c0.TensionStress, c0.AllowableTension}),
              (std::array{0.512, -1.0, 185.0}));
    EXPECT_EQ((std::array{c0.HeadDispX, c0.AllowableBearing, c0.HeadAxial, c0.BearingActingForce}),
              (std::array{12.345, 1500.0, 800.0, 835.5}));
    const auto& c1 = k.Piles[4].Cases[1];
    EXPECT_EQ((std::array{c1.HeadDispX, c1.AllowableBearing, c1.HeadAxial, c1.BearingActingForce}),
              (std::array{0.0, 900.0, -250.0, 250.0}));
    EXPECT_DOUBLE_EQ(k.Piles[5].Cases[0].BearingActingForce, 800.0);
    // The study conditions and the checks made.
    for (int g = 0; g < kStudyGroups; ++g) EXPECT_EQ(k.GroupCase[g], g < 2 ? g : -1) << g;
    EXPECT_EQ((std::array{k.DesignMethod, k.SkinFrictionCheck, k.BearingPileCount}), (Codes3{0, 1, 6}));
    EXPECT_EQ(k.PileHeadChecks, (std::array<int, 4>{0, 1, 0, 1}));
    // Per pile the case codes, the skin friction and the pile-head codes.
    const auto& p1 = k.Piles[1];
    EXPECT_EQ((Codes3{p1.SkinFrictionCase, p1.SkinFrictionResult, p1.FrictionPile}), (Codes3{-1, -1, 1}));
    const auto& p0 = k.Piles[0];
    // No governing NSF case: Ra is 0, never Ra of case -1.
    EXPECT_EQ((std::array{p0.SkinFrictionRa, p0.TipMargin, p0.MaterialMargin}), (std::array{0.0, 0.0, 0.0}));
    EXPECT_EQ(p0.HeadChecks[0], (Codes5{-1, -1, -1, -1, -1}));
    const auto& p4 = k.Piles[4];
    EXPECT_EQ(p4.CaseChecks, (std::vector<Codes3>{{0, 1, 0}, {0, 0, 0}, {0, 0, 1}}));
    EXPECT_EQ((Codes3{p4.SkinFrictionCase, p4.SkinFrictionResult, p4.FrictionPile}), (Codes3{2, 0, 0}));
    EXPECT_EQ((std::array{p4.SkinFrictionRa, p4.TipMargin, p4.MaterialMargin}), (std::array{1234.56, 98.8, -5.0}));
    ASSERT_EQ(p4.HeadChecks.size(), 3u);
    EXPECT_EQ(p4.HeadChecks[0], (Codes5{0, 1, -1, 0, 0}));
    EXPECT_EQ(p4.HeadChecks[1], (Codes5{-1, -1, 0, 0, 1}));
    // The pile-head values of case 1.
    ASSERT_EQ(p4.AllowableHead.size(), 3u);
    const auto& h = p4.AllowableHead[1];
    EXPECT_EQ((std::array{h.AllowableBearingStress, h.AllowableShearStress}), (std::array{7.2, 0.9}));
    EXPECT_EQ(h.PullOutCase, 1);
    EXPECT_EQ((std::array{h.VerticalBearingStress, h.VerticalShearStress, h.HorizontalBearingStress,
                          h.HorizontalShearStress}),
              (std::array{0.0, 0.629, 1.417, 0.058}));
}

// Limit state, one row of two piles, groups 0 and 2 studied (cases 0, 3, 4):
// the pile-head values go per group, and a value whose force does not act is
// -1.000 while the other of its line stands.
TEST(ResultSummaryFile, LimitStateValuesGoPerGroup) {
    const fs::path dir = TempFolder("kekka_limit");
    CReportJob job = GridJob(dir, 1, 2);
    job.Conditions.DesignMethod = 1;
    StudyGroups(job, {true, false, true, false, false, false});
    for (CPileData& pile : job.Piles) pile.HeadLimitState.emplace();
    CPileHeadLimitState& h = *job.Piles[1].HeadLimitState;
    h.EmbedLength = 1.2;
    h.Groups[2].ShearVerticalForce = {1800.0, 0.0};
    h.Groups[2].PunchingRatio = {0.512, 0.3};
    h.Groups[2].RequiredLengthAxial = 0.75;
    h.Groups[2].RequiredLengthMoment = 1.25;
    h.Groups[2].HorizontalShearStrength = 600.0;
    h.Groups[2].ShearHorizontalForce = {0.0, 40.0};
    h.HorizontalShearDesign[2] = {700.0, 650.0};  // γi·τh, as judged
    // Both horizontal directions fail: 2, a failure; the sixth code stays out.
    h.HeadChecks[2] = {0, -1, 0, 1, 2, 1};
    const exchange::ResultSummary k = Written(job);

    for (int c = 0; c < kDesignCases; ++c) EXPECT_EQ(k.CaseFlags[c], c == 0 || c == 3 || c == 4 ? 1 : -1) << c;
    EXPECT_EQ(k.PilesPerRow, 2);
    EXPECT_EQ(k.LastRow, 0);
    for (int g = 0; g < kStudyGroups; ++g) EXPECT_EQ(k.GroupCase[g], g == 0 || g == 2 ? g : -1) << g;
    EXPECT_EQ((std::array{k.DesignMethod, k.SkinFrictionCheck, k.BearingPileCount}), (Codes3{1, 0, 2}));
    ASSERT_EQ(k.Piles.size(), 2u);
    for (int pile = 0; pile < 2; ++pile) {
        const auto& p = k.Piles[pile];
        ASSERT_EQ(p.HeadChecks.size(), 2u);
        ASSERT_EQ(p.LimitStateHead.size(), 2u);
        EXPECT_EQ(p.HeadChecks[0], (Codes5{-1, -1, -1, -1, -1}));
        const auto& g0 = p.LimitStateHead[0];
        const auto& g2 = p.LimitStateHead[1];
        // Pile 0 carries no force: every acting value is -1.000.
        if (pile == 0) {
            EXPECT_EQ(g0.PunchingRatio, (std::array{-1.0, -1.0}));
            EXPECT_EQ((std::array{g0.HorizontalShearStrength, g0.HorizontalShearDesign[0], g0.HorizontalShearDesign[1]}),
                      (std::array{0.0, -1.0, -1.0}));
            continue;
        }
        EXPECT_EQ(p.HeadChecks[1], (Codes5{0, -1, 0, 1, 2}));
        EXPECT_EQ(p.EmbedLength, 1.2);
        EXPECT_EQ(g2.PunchingRatio, (std::array{0.512, -1.0}));
        EXPECT_EQ((std::array{g2.RequiredLengthAxial, g2.RequiredLengthMoment}), (std::array{0.75, 1.25}));
        EXPECT_EQ((std::array{g2.HorizontalShearStrength, g2.HorizontalShearDesign[0], g2.HorizontalShearDesign[1]}),
                  (std::array{600.0, -1.0, 650.0}));
    }
}

// No studied case, no bearing piles, no NSF check: no case block, and the
// bearing fields hold defined zeros.
TEST(ResultSummaryFile, WithoutCasesOrBearingPilesTheFieldsAreDefined) {
    const fs::path dir = TempFolder("kekka_empty");
    CReportJob job = GridJob(dir, 1, 2);
    job.Conditions.BearingPileCount = 0;
    StudyGroups(job, {false, false, false, false, false, false});
    for (CPileData& pile : job.Piles) pile.HeadAllowable.emplace();
    const exchange::ResultSummary k = Written(job);
    for (int c = 0; c < kDesignCases; ++c) EXPECT_EQ(k.CaseFlags[c], -1) << c;
    EXPECT_EQ(k.PilesPerRow, 2);
    for (int g = 0; g < kStudyGroups; ++g) EXPECT_EQ(k.GroupCase[g], -1) << g;
    EXPECT_EQ((std::array{k.DesignMethod, k.SkinFrictionCheck, k.BearingPileCount}), (Codes3{0, 0, 0}));
    ASSERT_EQ(k.Piles.size(), 2u);
    for (const auto& p : k.Piles) {
        EXPECT_TRUE(p.Cases.empty());
        EXPECT_TRUE(p.HeadChecks.empty());
        EXPECT_EQ((Codes3{p.SkinFrictionCase, p.SkinFrictionResult, p.FrictionPile}), (Codes3{-1, -1, 0}));
        EXPECT_EQ((std::array{p.SkinFrictionRa, p.TipMargin, p.MaterialMargin}), (std::array{0.0, 0.0, 0.0}));
    }
}

// The file appears whole or not at all, and an earlier run's file of any
// name case is gone before a run begins.
TEST(ResultSummaryFile, WrittenWholeAndNeverStale) {
    const fs::path dir = TempFolder("kekka_stale");
    CReportJob job = AllowableJob(dir);
    WriteLines(dir / "KEKKA.DAT", {"         -1"});
    WriteLines(dir / "Kekka.dat", {"         -1"});
    RemoveResultSummaryFile(job);
    EXPECT_FALSE(fs::exists(dir / "KEKKA.DAT"));
    EXPECT_FALSE(fs::exists(dir / "Kekka.dat"));

    // A folder in the file's place: the write fails with a message and
    // leaves no temporary file behind.
    fs::create_directory(dir / "kekka.dat");
    try {
        WriteResultSummaryFile(job);
        ADD_FAILURE() << "no error";
    } catch (const common::Refusal& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("結果ファイル(kekka.dat)を作成できません")) << e.what();
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace report::test
