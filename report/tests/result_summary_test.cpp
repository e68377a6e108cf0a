// KEKKA.DAT read back by a reader of its own that follows the layout field
// by field: every field 11 characters wide (the acting force of line 3b with
// six decimals and no width), the blocks in their order, the piles in grid
// order, and nothing after block 6. The values are set in the pile records
// by hand, so every expected number below is known without the writer.

#include <gtest/gtest.h>

#include "grid_job.hpp"
#include "kekka_reader.hpp"
#include "report/chapters.hpp"
#include "common/refusal.hpp"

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

TEST(ResultSummaryFile, AllowableStressLayoutLineByLine) {
    const fs::path dir = TempFolder("kekka_allowable");
    CReportJob job = AllowableJob(dir);
    WriteResultSummaryFile(job);
    KekkaReader r(dir / "kekka.dat");

    for (int c = 0; c < kDesignCases; ++c) EXPECT_EQ(r.Ints(1), Ints{c < 3 ? 1 : -1}) << c;
    EXPECT_EQ(r.Ints(4), (Ints{3, 1, 0, 0}));
    // Block 3: cases 0, 1, 2; per case the six piles, two lines each.
    for (int c = 0; c < 3; ++c) {
        for (int pile = 0; pile < 6; ++pile) {
            const Reals stress = r.Reals(3, 3);
            const Reals bearing = r.Line("fff", 3, true);
            if (pile != 4 && pile != 5) continue;
            if (pile == 5) {
                if (c == 0) {
                    EXPECT_DOUBLE_EQ(bearing[3], 800.0);
                }
                continue;
            }
            if (c == 0) {
                EXPECT_EQ(stress, (Reals{0.512, -1.0, 185.0}));
                EXPECT_EQ(bearing, (Reals{12.345, 1500.0, 800.0, 835.5}));
            } else if (c == 1) {
                EXPECT_EQ(bearing, (Reals{0.0, 900.0, -250.0, 250.0}));
            }
        }
    }
    // Block 4.
    for (int g = 0; g < kLoadGroups; ++g) EXPECT_EQ(r.Ints(1), Ints{g < 2 ? g : -1});
    EXPECT_EQ(r.Ints(3), (Ints{0, 1, 6}));
    EXPECT_EQ(r.Ints(4), (Ints{0, 1, 0, 1}));
    // Block 5: per pile three case lines, 5b, 5c and three pile-head lines.
    for (int pile = 0; pile < 6; ++pile) {
        std::vector<Ints> cases;
        for (int c = 0; c < 3; ++c) cases.push_back(r.Ints(3));
        const Ints nsf = r.Ints(3);
        const Reals margins = r.Reals(3, 1);
        std::vector<Ints> head;
        for (int c = 0; c < 3; ++c) head.push_back(r.Ints(5));
        if (pile == 1) {
            EXPECT_EQ(nsf, (Ints{-1, -1, 1}));
        }
        if (pile == 0) {
            // No governing NSF case: Ra is 0, never Ra of case -1.
            EXPECT_EQ(margins, (Reals{0.0, 0.0, 0.0}));
            EXPECT_EQ(head[0], (Ints{-1, -1, -1, -1, -1}));
        }
        if (pile != 4) continue;
        EXPECT_EQ(cases, (std::vector<Ints>{{0, 1, 0}, {0, 0, 0}, {0, 0, 1}}));
        EXPECT_EQ(nsf, (Ints{2, 0, 0}));
        EXPECT_EQ(margins, (Reals{1234.6, 98.8, -5.0}));
        EXPECT_EQ(head[0], (Ints{0, 1, -1, 0, 0}));
        EXPECT_EQ(head[1], (Ints{-1, -1, 0, 0, 1}));
    }
    // Block 6: per pile and case 6a and 6b.
    for (int pile = 0; pile < 6; ++pile) {
        for (int c = 0; c < 3; ++c) {
            const Reals allowable = r.Reals(2);
            const Reals stresses = r.Line("dffff");
            if (pile == 4 && c == 1) {
                EXPECT_EQ(allowable, (Reals{7.2, 0.9}));
                EXPECT_EQ(stresses, (Reals{1, 0.0, 0.629, 1.417, 0.058}));
            }
        }
    }
    EXPECT_TRUE(r.AtEnd());
}


// Limit state, one row of two piles, groups 0 and 2 studied (cases 0, 3, 4):
// the pile-head lines go per group, and a value whose force does not act is
// -1.000 while the other of its line stands.
TEST(ResultSummaryFile, LimitStateLinesGoPerGroup) {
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
    WriteResultSummaryFile(job);
    KekkaReader r(dir / "kekka.dat");

    for (int c = 0; c < kDesignCases; ++c) EXPECT_EQ(r.Ints(1), Ints{c == 0 || c == 3 || c == 4 ? 1 : -1}) << c;
    EXPECT_EQ(r.Ints(4), (Ints{2, 0, 0, 0}));
    for (int k = 0; k < 3 * 2 * 2; ++k) r.Line("fff", 3, k % 2 == 1);
    for (int g = 0; g < kLoadGroups; ++g) EXPECT_EQ(r.Ints(1), Ints{g == 0 || g == 2 ? g : -1});
    EXPECT_EQ(r.Ints(3), (Ints{1, 0, 2}));
    r.Ints(4);
    for (int pile = 0; pile < 2; ++pile) {
        for (int c = 0; c < 3; ++c) r.Ints(3);
        r.Ints(3);
        r.Reals(3, 1);
        const Ints group0 = r.Ints(5), group2 = r.Ints(5);
        EXPECT_EQ(group0, (Ints{-1, -1, -1, -1, -1}));
        if (pile == 1) {
            EXPECT_EQ(group2, (Ints{0, -1, 0, 1, 2}));
        }
    }
    for (int pile = 0; pile < 2; ++pile) {
        const Reals embed = r.Reals(1);
        std::vector<Reals> groups;
        for (int g = 0; g < 2; ++g) groups.push_back(r.Reals(2)), groups.push_back(r.Reals(2)), groups.push_back(r.Reals(3));
        // Pile 0 carries no force: every acting value is -1.000.
        if (pile == 0) {
            EXPECT_EQ(groups[0], (Reals{-1.0, -1.0}));
            EXPECT_EQ(groups[2], (Reals{0.0, -1.0, -1.0}));
            continue;
        }
        EXPECT_EQ(embed, Reals{1.2});
        EXPECT_EQ(groups[3], (Reals{0.512, -1.0}));
        EXPECT_EQ(groups[4], (Reals{0.75, 1.25}));
        EXPECT_EQ(groups[5], (Reals{600.0, -1.0, 650.0}));
    }
    EXPECT_TRUE(r.AtEnd());
}

// No studied case, no bearing piles, no NSF check: block 3 is empty and the
// bearing fields hold defined zeros.
TEST(ResultSummaryFile, WithoutCasesOrBearingPilesTheFieldsAreDefined) {
    const fs::path dir = TempFolder("kekka_empty");
    CReportJob job = GridJob(dir, 1, 2);
    job.Conditions.BearingPileCount = 0;
    StudyGroups(job, {false, false, false, false, false, false});
    for (CPileData& pile : job.Piles) pile.HeadAllowable.emplace();
    WriteResultSummaryFile(job);
    KekkaReader r(dir / "kekka.dat");
    for (int c = 0; c < kDesignCases; ++c) EXPECT_EQ(r.Ints(1), Ints{-1});
    EXPECT_EQ(r.Ints(4), (Ints{2, 0, 0, 0}));
    for (int g = 0; g < kLoadGroups; ++g) EXPECT_EQ(r.Ints(1), Ints{-1});
    EXPECT_EQ(r.Ints(3), (Ints{0, 0, 0}));
    r.Ints(4);
    for (int pile = 0; pile < 2; ++pile) {
        EXPECT_EQ(r.Ints(3), (Ints{-1, -1, 0}));
        EXPECT_EQ(r.Reals(3, 1), (Reals{0.0, 0.0, 0.0}));
    }
    EXPECT_TRUE(r.AtEnd());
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
