// Chapter 4's deck section forces (jbkdata.csv) and embedment check
// (kui_nire.csv, written through Velmik's writer), from files of values
// worked by hand.

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <cmath>

#include "exchange/embedment_results.hpp"
#include "exchange/deck_forces.hpp"
#include "grid_job.hpp"
#include "report/chapters.hpp"
#include "common/refusal.hpp"

namespace report::test {
namespace {

// A member of `points` evenly spaced points over `length`, its largest
// moment at `peak` (between points unless it falls on one).
exchange::DeckMemberForces DeckMember(int points, double length, double moment, double peak) {
    exchange::DeckMemberForces m{moment, peak, {}};
    for (int k = 0; k < points; ++k) {
        const double x = length * k / (points - 1);
        m.Points.push_back({x, 0.1 * k, -1.0 * k, 2.0 * k});
    }
    return m;
}

TEST(DeckForceChapter, RunningOffsetsAndKeepTogetherCounts) {
    const fs::path dir = TempFolder("deck_chapter");
    CReportJob job = GridJob(dir, 1, 1);
    StudyGroups(job, {true, false, false, true, false, false});  // cases 1 and 4, 5
    exchange::DeckForces file;
    for (auto& members : file.Cases) {
        members.push_back(DeckMember(11, 6.0, 30.0, 3.0));   // on a point
        members.push_back(DeckMember(11, 8.5, -45.0, 4.0));  // between 3.4 and 4.25
    }
    ASSERT_TRUE(exchange::WriteDeckForces(dir, file));
    job.ReadDeckForces();
    WriteDeckForceChapters(job);
    EXPECT_FALSE(fs::exists(dir / "VEK_04PJB2.PDT"));
    const Script s = ReadScript(dir / "VEK_04PJB1.PDT");
    // Kept together: each member's eleven points (the second's peak between
    // two a row more), its range with a blank line over and under it, and
    // the header's three lines.
    EXPECT_EQ(s.LinesStartingWith("$R  "), (std::vector<std::string>{"$R  17", "$R  18"}));
    const auto ranges = s.Of("VEK_JBK06.PFM");
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0]->values.at(0) + ranges[0]->values.at(1), "  0.000  6.000");
    EXPECT_EQ(ranges[1]->values.at(0) + ranges[1]->values.at(1), "  6.000 14.500");
    // Each member's largest moment is marked, not the largest member's
    // alone: on the point at 3.0 m that row, between 3.4 and 4.25 m a row
    // of its own after the point at 3.4 m.
    const auto onPoint = s.Of("VEK_JBK15.PFM");
    ASSERT_EQ(onPoint.size(), 1u);
    EXPECT_EQ(onPoint[0]->values.at(1), "  3.000");
    const auto peaks = s.Of("VEK_JBK14.PFM");
    ASSERT_EQ(peaks.size(), 1u);
    EXPECT_EQ(peaks[0]->values.at(1), "  4.000");
    EXPECT_EQ(peaks[0]->values.at(3), "  -45.000");
    const auto rows = s.Of("VEK_JBK13.PFM");
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows[10 + 4]->values.at(1), "  3.400");
    EXPECT_EQ(s.LinesStartingWith("$M0 "), std::vector<std::string>{"$M0 上部工  断面力"});
    EXPECT_EQ(s.lines.back(), "$1                  ZM_JB0.PZK");
    // A later case has no chapter heading; its number is its case's.
    int later = 1;
    while (job.CaseFlags[static_cast<std::size_t>(later)] < 0) ++later;
    EXPECT_TRUE(ReadScript(dir / Format("VEK_04PJB%d.PDT", later + 1)).LinesStartingWith("$M0 ").empty());
    EXPECT_TRUE(fs::exists(dir / Format("ZM_JB%d.PZK", later)));

    // A file cut inside a case block is refused by name.
    file.Cases.back().back().Points.pop_back();
    ASSERT_TRUE(exchange::WriteDeckForces(dir, file));
    EXPECT_THROW(job.ReadDeckForces(), common::Refusal);
}

// A pile of the average-β method in kui_nire.csv: D 1 m, E 2e8 kN/m2, the
// mean kH, β and depth of both states, and its layers (l, kh of both states).
exchange::PileEmbedment MeanPile(double I, double L, double kh, double beta, double depth,
                                 const std::vector<std::array<double, 2>>& layers) {
    exchange::PileEmbedment p;
    p.EmbedDiameter = 1.0;
    p.EmbedInertia = I;
    p.EmbedmentLength = L;
    p.EmbedModulus = 200000000.0;
    p.MeanSubgrade = {kh, kh};
    p.MeanBeta = {beta, beta};
    p.MeanDepth = {depth, depth};
    for (const auto& [l, k] : layers) p.EmbedLayers.push_back({{l, l}, 0.0, {k, k}, {}, {}});
    return p;
}

struct NirePile {
    double I, L, beta;
    std::vector<double> layers;
};

// The average-β file of the constant C: kH 3000, the depth 1/β, layers of kh 1000.
exchange::EmbedmentResults AverageBetaFile(double C, const std::vector<NirePile>& piles) {
    exchange::EmbedmentResults f{0, C, {}};
    for (const NirePile& p : piles) {
        std::vector<std::array<double, 2>> layers;
        for (double l : p.layers) layers.push_back({l, 1000.0});
        f.Piles.push_back(MeanPile(p.I, p.L, 3000.0, p.beta, p.beta > 0.0 ? 1.0 / p.beta : 0.0, layers));
    }
    return f;
}

// kui_nire.csv through Velmik's writer.
void WriteNire(const fs::path& dir, const exchange::EmbedmentResults& file) {
    ASSERT_TRUE(exchange::WriteEmbedmentResults(dir, file));
}

// The block of each pile: from its "$R" line to the next.
std::vector<std::vector<std::string>> PileBlocks(const Script& s) {
    std::vector<std::vector<std::string>> blocks;
    for (const std::string& line : s.lines) {
        if (line.starts_with("$R")) blocks.emplace_back();
        if (!blocks.empty()) blocks.back().push_back(line);
    }
    return blocks;
}

TEST(EmbedmentChapter, AverageBetaWalkAndJudgement) {
    const fs::path dir = TempFolder("embedment_beta");
    CReportJob job = GridJob(dir, 1, 4);
    // kui_siji.csv's layer counts do not matter: each block carries its own.
    for (CPileData& p : job.Piles) p.Bearing.Layers.resize(7);
    WriteNire(dir, AverageBetaFile(1.0, {
        {0.05, 10.0, 0.5, {5.0, 3.0}},        // 1/β = 2 inside the first layer
        {0.02, 3.0, 0.25, {1.5, 2.5, 3.0}},   // boundary at 1/β = 4; L < C/β
        {0.02, 4.0, 0.25, {6.0}},             // L = C/β
        {0.02, 4.0, 0.0, {2.0, 2.0}},         // β = 0
    }));
    job.ReadEmbedmentResults();
    WriteEmbedmentChapter(job);
    const Script s = ReadScript(dir / "VEK_04NEIR.PDT");
    EXPECT_EQ(s.lines[0], "根入れ長の検討");
    EXPECT_TRUE(Has(s.lines, "$0  VEK_NIR01.PFM   VEK_NIR00.PZK"));
    const auto blocks = PileBlocks(s);
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(blocks[0][0], "$R  20");
    EXPECT_TRUE(Has(blocks[0], "01  D = 1000.0 (mm) , I = 5.000×10$U-2$Z (m$U4$Z)"));
    EXPECT_TRUE(Has(blocks[0], "01     2.000"));
    EXPECT_FALSE(Has(blocks[0], "$0  VEK_NIR05.PFM"));
    EXPECT_TRUE(Has(blocks[0], "07     2.000"));
    EXPECT_TRUE(Has(blocks[0], "08  O.K."));
    EXPECT_EQ(s.Of("VEK_NIR04.PFM").size(), 1u + 2u + 1u + 2u);

    EXPECT_EQ(blocks[1][0], "$R  22");
    EXPECT_TRUE(Has(blocks[1], "01     2.500"));
    EXPECT_TRUE(Has(blocks[1], "00     4.000"));  // Σl of the totals row
    EXPECT_TRUE(Has(blocks[1], "05   < "));
    EXPECT_TRUE(Has(blocks[1], "08  N.G."));

    EXPECT_TRUE(Has(blocks[2], "05  ≧ "));
    EXPECT_TRUE(Has(blocks[2], "08  O.K."));

    // β = 0: no 1/β, no C/β, every layer listed, N.G. and a message.
    EXPECT_EQ(blocks[3][0], "$R  23");
    EXPECT_TRUE(Has(blocks[3], "03  －"));
    EXPECT_TRUE(Has(blocks[3], "07  －"));
    EXPECT_TRUE(Has(blocks[3], "08  N.G."));
    EXPECT_TRUE(Has(blocks[3], "00  β が 0 のため C/β を求められません（N.G.）"));
    for (const std::string& line : s.lines) EXPECT_EQ(line.find("inf"), std::string::npos) << line;
}

// An embedment length that is not a number fails against C/β, as one too short does.
TEST(EmbedmentChapter, ALengthThatIsNotANumberFails) {
    const fs::path dir = TempFolder("embedment_nan");
    CReportJob job = GridJob(dir, 1, 1);
    job.Piles[0].Bearing.Layers.resize(7);
    WriteNire(dir, AverageBetaFile(1.0, {{0.02, 4.0, 0.25, {6.0}}}));
    job.ReadEmbedmentResults();
    job.Piles[0].EmbedmentLength = std::numeric_limits<double>::quiet_NaN();
    WriteEmbedmentChapter(job);
    const auto blocks = PileBlocks(ReadScript(dir / "VEK_04NEIR.PDT"));
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_TRUE(Has(blocks[0], "05   < "));
    EXPECT_TRUE(Has(blocks[0], "08  N.G."));
}

// The average-β page: the mean over the depth Velmik took (1/β to the mm),
// with the I of the pile at the top of the ground it printed beside D. Worked
// by hand, E = 2.0e8 kN/m2, β = (kH D / 4 E I)^(1/4), C = 3:
//  1. 4.000 m of kh 16000, then 0.358 m of kh 11280 down to 4.358 (D 1.0,
//     I 7.040e-3): kH = (64000 + 4038.24) / 4.358 = 68038.24 / 4.358 =
//     15612.3, β = (15612.26 / 5.632e6)^(1/4) = 0.229457, C/β = 13.074.
//  2. A layer that ends at the depth (4.417 against 4.417002 written): one
//     row, no row of 0.000 below it.
//  3. No value (β -1): no C/β, N.G. and why, never a pass.
TEST(EmbedmentChapter, TheTableDownToTheDepthGivesKhAndBetaByHand) {
    const fs::path dir = TempFolder("embedment_depth");
    CReportJob job = GridJob(dir, 1, 3);
    WriteNire(dir, {0, 3.0, {
        MeanPile(0.00704, 22.0, 15612.262506, 0.229457, 4.358, {{4.0, 16000.0}, {7.0, 11280.0}}),
        MeanPile(0.00598, 22.695, 11840.0, 0.226398, 4.417002, {{4.417, 11840.0}, {7.108, 8347.2}}),
        MeanPile(0.00598, 22.695, -1.0, -1.0, 0.0, {{4.417, 11840.0}}),
    }});
    job.ReadEmbedmentResults();
    WriteEmbedmentChapter(job);
    const Script s = ReadScript(dir / "VEK_04NEIR.PDT");
    const auto blocks = PileBlocks(s);
    ASSERT_EQ(blocks.size(), 3u);

    EXPECT_NEAR((4.0 * 16000.0 + 0.358 * 11280.0) / 4.358, 15612.26, 0.005);
    EXPECT_NEAR(std::pow(15612.26 * 1.0 / (4.0 * 2.0e8 * 0.00704), 0.25), 0.229457, 5e-7);
    EXPECT_TRUE(Has(blocks[0], "01  D = 1000.0 (mm) , I = 7.040×10$U-3$Z (m$U4$Z)"));
    EXPECT_TRUE(Has(blocks[0], "01     0.358"));
    EXPECT_TRUE(Has(blocks[0], "03      4038.240"));
    EXPECT_TRUE(Has(blocks[0], "01     68038.240"));
    EXPECT_TRUE(Has(blocks[0], "00   15612.3"));
    EXPECT_TRUE(Has(blocks[0], "03  0.229457"));
    EXPECT_TRUE(Has(blocks[0], "07    13.074"));

    EXPECT_EQ(std::count(blocks[1].begin(), blocks[1].end(), "$0  VEK_NIR04.PFM"), 1);
    EXPECT_TRUE(Has(blocks[1], "01     4.417"));
    EXPECT_FALSE(Has(blocks[1], "02     8347.2"));

    EXPECT_TRUE(Has(blocks[2], "03  －"));
    EXPECT_TRUE(Has(blocks[2], "08  N.G."));
    EXPECT_TRUE(Has(blocks[2], "00  1/β が定まらないため C/β を求められません（N.G.）"));
}

TEST(EmbedmentChapter, LayeredSumAgainstC) {
    const fs::path dir = TempFolder("embedment_layers");
    CReportJob job = GridJob(dir, 2, 1);
    // Pile 1 never reaches C = 2. Pile 2's state 0 never reaches it either
    // (1.9999) but rounds to 2.000, which passes; it governs over state 1's 2.1.
    auto pile = [](std::vector<exchange::EmbedmentLayer> layers) {
        return exchange::PileEmbedment{0.8, 0.01, 12.0, 200000000.0, {}, {}, {}, std::move(layers)};
    };
    WriteNire(dir, {1, 2.0, {
        pile({{{4.0, 4.0}, 0.01, {5000.0, 5000.0}, {0.2, 0.2}, {0.8, 0.8}},
              {{3.0, 3.0}, 1.5, {5000.0, 5000.0}, {0.2, 0.2}, {0.6, 0.6}}}),
        pile({{{4.0, 4.0}, 0.01, {5000.0, 5000.0}, {0.25, 0.3}, {1.0, 1.2}},
              {{3.0, 3.0}, 0.01, {5000.0, 5000.0}, {0.3333, 0.3}, {0.9999, 0.9}}}),
    }});
    job.ReadEmbedmentResults();
    WriteEmbedmentChapter(job);
    const Script s = ReadScript(dir / "VEK_04NEIR.PDT");
    const auto blocks = PileBlocks(s);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0][0], "$R  15");
    EXPECT_TRUE(Has(blocks[0], "00  前列  杭 1列目   D =  800.0 (mm)"));
    EXPECT_TRUE(Has(blocks[0], "03  1.500"));  // I of 1.5 has exponent 0
    EXPECT_TRUE(Has(blocks[0], "03  1.000×10$U-2$Z"));
    EXPECT_TRUE(Has(blocks[0], "03  N.G."));
    EXPECT_TRUE(Has(blocks[0], "06  >  "));  // L 12 against Σl 7
    EXPECT_EQ(blocks[1][0], "$R  15");
    EXPECT_TRUE(Has(blocks[1], "00  後列  杭 1列目   D =  800.0 (mm)"));
    EXPECT_TRUE(Has(blocks[1], "01  2.000000"));
    EXPECT_TRUE(Has(blocks[1], "01  ≧ "));
    EXPECT_TRUE(Has(blocks[1], "03  O.K."));
}

TEST(EmbedmentReader, BlocksFollowTheirOwnCountsAndTheFileEnds) {
    const fs::path dir = TempFolder("embedment_reader");
    CReportJob job = GridJob(dir, 1, 2);
    job.Piles[0].Bearing.Layers.resize(5);
    const auto file =
        exchange::EmbedmentResultLines(AverageBetaFile(1.5, {{0.02, 25.0, 0.3, {1.0, 2.0}}, {0.02, 20.0, 0.3, {}}}));
    WriteLines(dir / "kui_nire.csv", file);
    job.ReadEmbedmentResults();
    EXPECT_EQ(job.Conditions.EmbedmentMode, 0);
    EXPECT_DOUBLE_EQ(job.Conditions.EmbedmentValue, 1.5);
    const CPileBearing& b = job.Piles[0].Bearing;
    ASSERT_EQ(b.EmbedLayers.size(), 2u);
    EXPECT_DOUBLE_EQ(b.EmbedLayers[1].Length[0], 2.0);
    EXPECT_DOUBLE_EQ(b.EmbedLayers[1].Length[1], 2.0);
    EXPECT_DOUBLE_EQ(b.EmbedModulus, 200.0);
    EXPECT_DOUBLE_EQ(job.Piles[0].EmbedmentLength, 25.0);
    EXPECT_TRUE(job.Piles[1].Bearing.EmbedLayers.empty());
    // A pile without layer rows writes its block without rows.
    WriteEmbedmentChapter(job);
    EXPECT_EQ(PileBlocks(ReadScript(dir / "VEK_04NEIR.PDT"))[1][0], "$R  20");

    auto refused = [&](std::vector<std::string> lines, const std::string& message) {
        WriteLines(dir / "kui_nire.csv", lines);
        try {
            job.ReadEmbedmentResults();
            ADD_FAILURE() << message;
        } catch (const common::Refusal& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    };
    auto extra = file;
    extra.push_back("1.0,2.0,3.0");
    refused(extra, "余分な行があります");
    auto shortFile = file;
    shortFile.pop_back();
    shortFile.pop_back();
    shortFile.pop_back();
    refused(shortFile, "途中で終わっています");
    fs::remove(dir / "kui_nire.csv");
    try {
        job.ReadEmbedmentResults();
        ADD_FAILURE() << "read without kui_nire.csv";
    } catch (const common::Refusal& e) {
        EXPECT_NE(std::string(e.what()).find("kui_nire.csv)が見つかりません"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace report::test
