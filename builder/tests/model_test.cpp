#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "builder/build_job.hpp"
#include "common/refusal.hpp"
#include "common/text_file.hpp"
#include "fixture.hpp"

using builder::CBuildJob;

namespace {

// Positions as the job holds them: [0] = 0, the lines, then the far edge.
std::vector<double> Positions(std::vector<double> lines) {
    lines.insert(lines.begin(), 0.0);
    return lines;
}

double Width(const std::vector<double>& lines, int index) {
    bool found = false;
    auto pos = Positions(lines);
    double w = builder::TributaryWidth(pos, static_cast<int>(lines.size()) - 1, index, found);
    EXPECT_TRUE(found);
    return w;
}

CBuildJob Prepare(const fixture::Project& p, const std::string& name) {
    auto dir = fixture::TempFolder(name);
    fixture::Write(dir, p);
    fixture::WriteSideFiles(dir);
    CBuildJob job(dir);
    std::string error;
    EXPECT_TRUE(job.ReadInputFile(error)) << error;
    job.SetTributaryWidths();
    job.GeneratePileNodes();
    return job;
}

}  // namespace

TEST(Tributary, WidthsOfTheExamples) {
    struct Row {
        std::vector<double> lines;
        int index;
        double width;
    } rows[] = {
        {{1.0, 4.0, 7.0, 8.0}, 1, 3.0},        {{1.0, 4.0, 7.0, 8.0}, 0, 2.5},
        {{1.0, 4.0, 7.0, 8.0}, 2, 2.5},        {{1.0, 4.0, 4.0, 7.0, 8.0}, 1, 3.0},
        {{1.0, 4.0, 4.0, 7.0, 8.0}, 2, 2.5},   {{1.0, 1.0, 4.0, 8.0}, 0, 2.5},
        {{1.0, 4.0, 7.0, 7.0, 8.0}, 2, 2.5},   {{3.0, 3.0, 8.0}, 0, 5.5},
        {{1.0, 4.0, 8.0, 8.0}, 2, 2.0},  // a last line at the far edge is no pair
    };
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(Width(r.lines, r.index), r.width) << r.index;
}

TEST(Tributary, WidthsOfAllPositionsAddUpToThePlanDimension) {
    const std::vector<std::vector<double>> layouts = {
        {1.0, 4.0, 7.0, 8.0}, {1.0, 4.0, 4.0, 7.0, 8.0}, {2.0, 2.0, 6.5, 9.0, 9.0, 12.0},
        {0.5, 3.0, 5.5, 8.0, 11.0, 13.5, 16.0, 20.0}};  // a single line takes the whole plan dimension
    for (const auto& lines : layouts) {
        int n = static_cast<int>(lines.size()) - 1;
        auto pos = Positions(lines);
        double sum = 0.0;
        for (int index = 0;; ++index) {
            bool found = false;
            double w = builder::TributaryWidth(pos, n, index, found);
            if (!found) break;
            sum += w;
        }
        EXPECT_NEAR(sum, lines.back(), 1e-12);
    }
}

TEST(Tributary, HeadsOfPairsAreSharedAndStudyWidthsSet) {
    fixture::Project p;
    p.columns = {1.0, 4.0, 4.0, 7.0, 8.0};
    p.planWidth = 8.0;
    p.studyColumn[0] = 1;
    p.studyColumn[1] = 1;
    p.studyColumn[2] = 1;
    CBuildJob job = Prepare(p, "pairs");
    EXPECT_DOUBLE_EQ(job.SharingWidthAcross, 3.0);
    EXPECT_DOUBLE_EQ(job.SharingWidthAlong, 10.0);  // rows 5, 15, edge 20, study row 0
    for (int r = 0; r < job.geometry.Pile_Line_Cnt[0]; ++r) EXPECT_EQ(job.Pile(r, 1).HeadNode, job.Pile(r, 2).HeadNode);
    EXPECT_NE(job.Pile(0, 0).HeadNode, job.Pile(0, 1).HeadNode);
    EXPECT_EQ(job.StudyRowHeads.size(), 3u);
    EXPECT_DOUBLE_EQ(job.Pile(0, 0).HeadNode->Z, 2.5);
}

// The width across from the cross-direction result: 300 of 500 kN on the
// study line gives 0.600 of the 15 m block, 9 m; the bent's own width is 5 m.
// Whatever keeps the result from being taken is said, and the source handed
// on tells the report which width was applied.
TEST(Tributary, CrossDirectionFileSetsTheWidthAcross) {
    using exchange::SharingWidthSource;
    fixture::Project p;
    p.direction = 1;
    auto dir = fixture::TempFolder("pht");
    fixture::Write(dir, p);
    fixture::WriteSideFiles(dir);
    struct Case {
        const char* switches;
        std::vector<std::string> lines;  // empty: no sample.pHT
        double width;
        SharingWidthSource source;
        const char* warning;  // part of the one warning; nullptr: none
    } cases[] = {
        {"1 1", {"3 0 1", "100 300 100", "0 0 500"}, 9.0, SharingWidthSource::CrossResult, nullptr},
        {"1,1", {"3 0 1", "100 300 100", "0 0 500"}, 9.0, SharingWidthSource::CrossResult, nullptr},
        {"1 0", {"3 0 1", "100 300 100", "0 0 500"}, 5.0, SharingWidthSource::OwnBent, nullptr},
        {"1 1", {}, 5.0, SharingWidthSource::CrossResultAbsent, "sample.pHT がありません"},
        {"1 1",
         {"3 1 1", "100 300 100", "0 0 500"},
         5.0,
         SharingWidthSource::CrossResultAbsent,
         "計算方向・桟橋の種類がこの計算のものではありません"},
        {"1 1",
         {"3 0 1", "100 300", "0 0 500"},
         5.0,
         SharingWidthSource::CrossResultAbsent,
         "値の数が杭の列の数と合いません"},
        {"1 1",
         {"3 0 1", "100 300 100", "200 0 200"},
         5.0,
         SharingWidthSource::CrossResultAbsent,
         "荷重の合計が 0 です"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.switches) + " " + (c.lines.empty() ? "(none)" : c.lines[0]));
        common::WriteTextLines(dir / "CAL_RC_HH", {"$ flags", c.switches});
        std::filesystem::remove(dir / "sample.pHT");
        if (!c.lines.empty()) common::WriteTextLines(dir / "sample.pHT", c.lines);
        CBuildJob job(dir);
        std::string error;
        ASSERT_TRUE(job.ReadCalData(error));
        ASSERT_TRUE(job.ReadInputFile(error)) << error;
        job.SetTributaryWidths();
        job.ReadCrossDirectionResult();
        EXPECT_DOUBLE_EQ(job.SharingWidthAcross, c.width);
        EXPECT_EQ(job.WidthSource, c.source);
        EXPECT_DOUBLE_EQ(job.SharingRatio, c.source == SharingWidthSource::CrossResult ? 0.6 : 0.0);
        EXPECT_EQ(job.HorizontalSharingFlag, 1);
        std::vector<std::string> warnings;
        for (const std::string& w : job.Warnings)
            if (w.find("pHT") != std::string::npos) warnings.push_back(w);
        if (!c.warning) {
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        } else {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
            EXPECT_NE(warnings[0].find("杭の配置から算定します"), std::string::npos) << warnings[0];
        }
    }
    // A switch that is no whole number stops the run by name.
    common::WriteTextLines(dir / "CAL_RC_HH", {"1 0.5"});
    CBuildJob job(dir);
    std::string error;
    ASSERT_TRUE(job.ReadCalData(error));
    ASSERT_TRUE(job.ReadInputFile(error)) << error;
    job.SetTributaryWidths();
    try {
        job.ReadCrossDirectionResult();
        ADD_FAILURE() << "CAL_RC_HH 1 0.5 taken";
    } catch (const common::Refusal& refusal) {
        EXPECT_STREQ(refusal.what(), "CAL_RC_HH の 1 行目: 2 番目の切替「0.5」は整数（-32768～32767）ではありません");
    }

    // What the file says in any form; a file there that says less is read
    // as 0 for what it lacks, with its warning on standard error (the shipped
    // file asks for the springs' share); a link loop stops the run by name.
    struct Form {
        const char* bytes;
        int horizontal, cross;
        const char* warning;  // nullptr: none
    } forms[] = {
        {"$ flags\r1 1\r", 1, 1, nullptr},
        {"\"1\",\"0\"", 1, 0, nullptr},
        {"", 0, 0,
         "CAL_RC_HH に切替が 2 個ありません（0 個）: ない切替を 0 とし、h_kaju.csv "
         "による地震時の荷重分担も法線直角方向の計算結果も使いません"},
        {"$ flags\r\n1\r\n", 1, 0,
         "CAL_RC_HH に切替が 2 個ありません（1 個）: ない切替を 0 とし、法線直角方向の計算結果は使いません"},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.bytes);
        std::ofstream(dir / "CAL_RC_HH", std::ios::binary | std::ios::trunc) << f.bytes;
        CBuildJob formed(dir);
        ASSERT_TRUE(formed.ReadCalData(error));
        ASSERT_TRUE(formed.ReadInputFile(error)) << error;
        formed.SetTributaryWidths();
        ::testing::internal::CaptureStderr();
        formed.ReadCrossDirectionResult();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), f.warning ? "warning: " + std::string(f.warning) + "\n" : "");
        EXPECT_EQ(formed.HorizontalSharingFlag, f.horizontal);
        EXPECT_EQ(formed.WidthSource != SharingWidthSource::OwnBent, f.cross == 1);
    }
    std::filesystem::remove(dir / "CAL_RC_HH");
    std::filesystem::create_symlink("CAL_RC_HH", dir / "CAL_RC_HH");
    CBuildJob looped(dir);
    ASSERT_TRUE(looped.ReadInputFile(error)) << error;
    try {
        looped.SetTributaryWidths();
        looped.ReadCrossDirectionResult();
        ADD_FAILURE() << "a link loop at CAL_RC_HH taken as no file";
    } catch (const common::Refusal& refusal) {
        EXPECT_NE(std::string(refusal.what()).find("CAL_RC_HH)を読み込めません: "), std::string::npos)
            << refusal.what();
        EXPECT_NE(std::string(refusal.what()).find("ファイルの場所にリンクがあります"), std::string::npos);
    }
    std::filesystem::remove(dir / "CAL_RC_HH");
}

TEST(PileNodes, VerticalPileExample) {
    fixture::Project p;
    p.deckTop = 2.5;
    p.deckBottom = 1.5;  // head at 2.0
    p.zones = {{fixture::Zone{-5.0}}, {fixture::Zone{-5.0}}, {fixture::Zone{-5.0}}};
    CBuildJob job = Prepare(p, "vertical");
    auto& pile = job.Pile(0, 0);
    std::vector<double> levels;
    for (auto* n : pile.PileNodes) levels.push_back(n->Z);
    EXPECT_EQ(levels, (std::vector<double>{-28.0, -10.0, -5.0, 2.0}));
    ASSERT_EQ(pile.MemberCount(), 3);
    int expect[3][2] = {{1, 1}, {0, 1}, {0, 0}};  // soil, zone
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(pile.PileMembers[m]->LayerIndex, expect[m][0]) << m;
        EXPECT_EQ(pile.PileMembers[m]->ZoneIndex, expect[m][1]) << m;
    }
    job.ComputeProjectingLength(pile);
    EXPECT_DOUBLE_EQ(pile.Dimension->ProjectingLength, 12.0);
}

TEST(PileNodes, CoincidentLevelsRakedPilesAndGroundZones) {
    fixture::Project p;
    p.zones = {{fixture::Zone{-10.0}}, {fixture::Zone{0.0, 0.03, 0, 1}}, {fixture::Zone{-1.0}}};
    p.piles.resize(6);
    p.piles[2].batter = 10.0;
    p.piles[1].layers[0].top = -8.0;  // row 0, column 1: its own ground
    p.piles[4].layers[0].top = -12.0; // row 1, column 1
    CBuildJob job = Prepare(p, "coincident");
    EXPECT_EQ(job.Pile(0, 0).PileNodes.size(), 3u);  // zone end on the soil top: one node
    EXPECT_EQ(job.Pile(0, 1).PileNodes[1]->Z, -8.0);
    EXPECT_EQ(job.Pile(1, 1).PileNodes[1]->Z, -12.0);
    EXPECT_EQ(job.Pile(1, 1).PileNodes.size(), 3u);
    const auto& raked = job.Pile(0, 2);
    const auto* head = raked.HeadNode;
    for (auto* n : raked.PileNodes)
        EXPECT_NEAR(n->X - head->X, (head->Z - n->Z) * std::tan(10.0 * std::acos(-1.0) / 180.0), 1e-3);
}

// A level closer than the shortest member (1 cm) above the node below it
// starts at that node: a corrosion range ending 5 mm above the tip leaves
// the tip's member to the range above, a layer 5 mm thick leaves the ground
// at the top of the layer below it (the projecting length 2.0 + 10.005).
TEST(PileNodes, LevelsCloserThanTheShortestMemberStartAtTheNodeBelow) {
    fixture::Project p;
    p.deckTop = 2.5;
    p.deckBottom = 1.5;  // head at 2.0, tip at -28.0
    p.zones = {{fixture::Zone{-5.0}, fixture::Zone{-27.995}}};
    p.piles.assign(6, fixture::Pile{});
    for (auto& pile : p.piles) pile.layers = {fixture::Layer{-10.0}, fixture::Layer{-10.005}, fixture::Layer{-20.0}};
    CBuildJob job = Prepare(p, "shortest");
    auto& pile = job.Pile(0, 0);
    std::vector<double> levels;
    for (auto* n : pile.PileNodes) levels.push_back(n->Z);
    EXPECT_EQ(levels, (std::vector<double>{-28.0, -20.0, -10.005, -5.0, 2.0}));
    ASSERT_EQ(pile.MemberCount(), 4);
    const int expect[4][2] = {{3, 1}, {2, 1}, {0, 1}, {0, 0}};  // soil, zone
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(pile.PileMembers[m]->LayerIndex, expect[m][0]) << m;
        EXPECT_EQ(pile.PileMembers[m]->ZoneIndex, expect[m][1]) << m;
    }
    job.ComputeProjectingLength(pile);
    EXPECT_NEAR(pile.Dimension->ProjectingLength, 12.005, 1e-9);
}

TEST(PileNodes, ProtectionAmounts) {
    fixture::Project p;
    p.zones = {{fixture::Zone{-1.0, 0.2, 1}, fixture::Zone{-3.0, 0.2, 0}, fixture::Zone{-4.0, 0.2, 2}}};
    CBuildJob job = Prepare(p, "protection");
    const auto& zones = *job.Pile(0, 0).Zones;
    EXPECT_NEAR(zones[1].Amount, 0.0046, 1e-15);
    EXPECT_NEAR(zones[2].Amount, 0.01, 1e-15);
    EXPECT_EQ(zones[3].Amount, 0.0);
}

TEST(LoadCases, TractionBerthingSortAndSums) {
    fixture::Project p;
    p.traction = 50.0;
    p.berthing = 30.0;
    p.cases[4].rows = {{2.0, 10.0, 5.0, 1.0, 1, 0}, {4.0, 20.0, 0.0, 0.0, 0, 0}};
    p.cases[5].rows = {{3.0, 10.0, 0.0, 0.0, 0, 0}, {0.0, 7.0, 0.0, 0.0, 0, 0}};
    p.cases[1].rows = {{1.0, 100.0, 0.0, 0.0, 0, 0}, {2.0, 40.0, 5.0, 0.0, 0, 0}};
    p.cases[7].rows = {{1.0, 100.0, 0.0, 0.0, 0, 0}};
    CBuildJob job = Prepare(p, "loadcases");
    job.SetupLoadCases();
    const auto& traction = job.Loads->Cases[4].Rows;
    ASSERT_EQ(traction.size(), 3u);
    EXPECT_EQ(traction[0].x, 0.0);
    EXPECT_EQ(traction[0].H, -50.0);
    EXPECT_EQ(traction[0].RowKind, 4);
    EXPECT_EQ(traction[0].crane_state, 1);
    EXPECT_EQ(traction[1].H, 0.0);  // the crane row at rest lost its H when read
    EXPECT_EQ(traction[1].crane_flag, 1);
    const auto& berthing = job.Loads->Cases[5].Rows;
    ASSERT_EQ(berthing.size(), 2u);
    EXPECT_EQ(berthing[0].H, 30.0);
    EXPECT_EQ(berthing[0].V, 7.0);
    EXPECT_EQ(berthing[1].x, 3.0);
    EXPECT_DOUBLE_EQ(job.Loads->Cases[1].VerticalSum, 140.0);
    // 0.15 x 100 + 0.15 x 40: the second row's H with state 0 is not applied,
    // so the analysis takes kh x V for it.
    EXPECT_DOUBLE_EQ(job.Loads->Cases[1].SeismicSum, 21.0);
    EXPECT_EQ(job.Loads->Cases[7].VerticalSum, 0.0);  // direction 0 leaves the parallel cases
}

TEST(LoadCases, FullCaseGrows) {
    fixture::Project p;
    // As many loads as a project file holds; the traction force is added.
    for (int k = 0; k < 20; ++k) p.cases[4].rows.push_back({0.5 + 0.5 * k, 1.0, 0.0, 0.0, 0, 0});  // on the block
    CBuildJob job = Prepare(p, "fullcase");
    job.SetupLoadCases();
    EXPECT_EQ(job.Loads->Cases[4].LoadRowCount(), 21);
    EXPECT_EQ(job.Loads->Cases[4].Rows[0].H, -50.0);
}
