// The traction and berthing annexes from small hensin.csv files: the
// spring tables of vertical piles and of raked pairs, the sums, and the
// shared force worked out again from the printed values.

#include <gtest/gtest.h>

#include <algorithm>

#include "common/fields.hpp"
#include "grid_job.hpp"
#include "lintove/layout.hpp"
#include "report/chapters.hpp"
#include "common/refusal.hpp"

namespace report::test {
namespace {

// Two pile lines along the face line (x = −5 and +5 m from the block's
// axis), the second studied.
CReportJob AnnexJob(const fs::path& dir, int perLine) {
    CReportJob job = GridJob(dir, 1, perLine);
    job.Conditions.RowCount = 2;
    job.Conditions.StudyRow[1] = 1;
    return job;
}

double Number(const std::string& text) { return common::ToDouble(text); }

// Vertical piles of KH 1000, 2000 and 3000 kN/m in each line:
//   ΣKHij = 12000, ΣKHij·x² = 2 × 6000 × 25 = 300000,
//   ΣKHi = 6000, ΣKHi·xi = 30000 on the studied line;
//   H = 100 kN at e = 2 m: H' = 6000/12000 × 100 + 30000/300000 × 2 × 100 = 70.000 kN.
exchange::Eccentricity VerticalPileFile(double e) {
    exchange::Eccentricity f;
    f.BerthingEccentricity = e;
    f.BerthingTotal = 100.0;
    f.BerthingDistribution = 1;
    f.K = 12000.0;
    f.E2K = 300000.0;
    f.KStudy = 6000.0;
    f.EKStudy = 30000.0;
    f.ShareB = 0.5;
    f.BerthingForce = 70.0;
    for (double x : {-5.0, 5.0})
        for (double kh : {1000.0, 2000.0, 3000.0}) f.Piles.push_back({4.5, 0.25, 0.004, x, kh, kh * x, kh * x * x});
    // A small section: its I as the springs keep it, 4 significant digits.
    f.Piles[0].TopInertia = 0.00005710;
    return f;
}

void Write(const fs::path& dir, const exchange::Eccentricity& f) { ASSERT_TRUE(exchange::WriteEccentricity(dir, f)); }

TEST(MooringBerthingAnnex, EccentricBerthingOnVerticalPiles) {
    const fs::path dir = TempFolder("hnsn");
    CReportJob job = AnnexJob(dir, 3);
    job.Conditions.BerthingForce = 70.0;  // as Brannet put it on the studied line
    Write(dir, VerticalPileFile(2.0));
    job.ReadForceSharing();
    WriteMooringBerthingChapters(job);

    EXPECT_FALSE(fs::exists(dir / "VEK_02AHSN.PDT")) << "traction is not shared";
    const Script s = ReadScript(dir / "VEK_02BHSN.PDT");
    EXPECT_EQ(s.lines[0], "接岸力の算定");
    EXPECT_EQ(s.Of("VEK_HNSN08.PFM").size(), 1u);
    EXPECT_EQ(s.LinesStartingWith("$R  "), (std::vector<std::string>{"$R  9", "$R  9", "$R  17"}));
    const auto headings = s.Of("VEK_HNSN10.PFM");
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[1]->values, (std::map<int, std::string>{{0, "法線平行方向 2列目"}, {1, "x =  5.000 (m) "}}));
    const auto piles = s.Of("VEK_HNSN11.PFM");
    ASSERT_EQ(piles.size(), 6u);
    // h, β, h + 1/β = 4.5 + 1/0.25 = 8.500 and I as KH was worked from them.
    EXPECT_EQ(piles[2]->values, (std::map<int, std::string>{{0, "杭 3列目"}, {1, "   4.500"}, {2, "0.250"}, {3, "   8.500"},
                                                            {4, "0.004000"}, {5, "    3000.0"}, {6, "  -15000.0"},
                                                            {7, "   75000.0"}}));
    EXPECT_EQ(piles[0]->values.at(4), "0.00005710");
    const auto totals = s.Of("VEK_HNSN12.PFM");
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0]->values, (std::map<int, std::string>{{5, "    6000.0"}, {6, "  -30000.0"}, {7, "  150000.0"}}));
    EXPECT_EQ(s.Of("VEK_HNSN03.PFM")[0]->values.at(99), "法線平行方向 2列目");
    EXPECT_EQ(s.Of("VEK_HNSN04.PFM")[0]->values.at(0), "  300000.0");

    // The formula's printed values give the printed shared force again.
    const auto formula = s.Of("VEK_HNSN06.PFM");
    ASSERT_EQ(formula.size(), 1u);
    const auto& v = formula[0]->values;
    EXPECT_EQ(v.at(6), "  70.000");
    const double shared = Number(v.at(0)) / Number(v.at(1)) * Number(v.at(4)) +
                          Number(v.at(2)) / Number(v.at(3)) * Number(v.at(5)) * Number(v.at(4));
    EXPECT_NEAR(shared, Number(v.at(6)), 0.0005);

    const lintove::Report r = lintove::LayoutReport(dir);
    for (const lintove::Diagnostic& d : r.diagnostics) ADD_FAILURE() << lintove::Describe(d);
}

// e exactly 0 takes the plain forms; a negative e is eccentric too.
TEST(MooringBerthingAnnex, PlainVariantOnlyWithoutOffset) {
    for (const double e : {0.0, -1.5}) {
        const fs::path dir = TempFolder("hnsn_e");
        CReportJob job = AnnexJob(dir, 3);
        Write(dir, VerticalPileFile(e));
        job.ReadForceSharing();
        WriteMooringBerthingChapters(job);
        const Script s = ReadScript(dir / "VEK_02BHSN.PDT");
        const bool eccentric = e != 0.0;
        EXPECT_EQ(s.Of("VEK_HNSN07.PFM").size(), eccentric ? 0u : 1u) << e;
        EXPECT_EQ(s.Of("VEK_HNSN01.PFM").size(), eccentric ? 0u : 6u) << e;
        EXPECT_EQ(s.Of("VEK_HNSN05.PFM").size(), eccentric ? 0u : 1u) << e;
        EXPECT_EQ(s.Of("VEK_HNSN04.PFM").size(), eccentric ? 1u : 0u) << e;
        EXPECT_EQ(s.LinesStartingWith("$R  ").back(), eccentric ? "$R  17" : "$R  14") << e;
    }
}

// Two raked pairs per line (columns 1-2 and 3-4): line 1 of support piles
// only, line 2 with a friction pile in sand and one in clay. C of each pair
// 5000 kN/m; traction of 200 kN without offset: H' = 10000/20000 × 200 = 100.000 kN.
TEST(MooringBerthingAnnex, RakedPairsWithEffectiveLengths) {
    const fs::path dir = TempFolder("hsns");
    CReportJob job = AnnexJob(dir, 4);
    job.Conditions.TractionForce = 100.0;
    exchange::Eccentricity f;
    f.Kind = 1;
    f.TractionTotal = 200.0;
    f.TractionDistribution = 1;
    f.K = 20000.0;
    f.E2K = 500000.0;
    f.KStudy = 10000.0;
    f.EKStudy = 50000.0;
    f.ShareT = 0.5;
    f.TractionForce = 100.0;
    f.PairColumns = {0, 2};
    for (double x : {-5.0, 5.0})
        for (int pair = 0; pair < 2; ++pair) {
            const bool friction = x > 0.0 && pair == 0;
            f.Pairs.push_back({x,
                               {exchange::AxialPile{friction ? 1 : 0, 0.024, 2.0e8, 30.0, 12.0, friction ? 24.0 : 30.0, 15.0},
                                exchange::AxialPile{friction ? 2 : 0, 0.024, 2.0e8, 30.0, 10.0, friction ? 20.0 : 30.0, 15.0}},
                               5000.0, 5000.0 * x, 5000.0 * x * x});
        }
    Write(dir, f);
    job.ReadForceSharing();
    WriteMooringBerthingChapters(job);

    EXPECT_FALSE(fs::exists(dir / "VEK_02BHSN.PDT"));
    const Script s = ReadScript(dir / "VEK_02AHSN.PDT");
    EXPECT_EQ(s.lines[0], "牽引力の算定");
    EXPECT_EQ(s.Of("VEK_HSNS07.PFM").size(), 1u);
    EXPECT_EQ(s.Of("VEK_HSNS09.PFM").size(), 1u);
    // Only the second line has an effective-length table.
    const auto lengths = s.Of("VEK_HSNS20.PFM");
    ASSERT_EQ(lengths.size(), 1u);
    EXPECT_EQ(lengths[0]->values.at(0), "法線平行方向 2列目");
    EXPECT_EQ(s.LinesStartingWith("$R  "), (std::vector<std::string>{"$R  7", "$R  9", "$R  9", "$R  14"}));
    const auto friction = s.Of("VEK_HSNS21.PFM");
    ASSERT_EQ(friction.size(), 2u);
    EXPECT_EQ(friction[0]->values, (std::map<int, std::string>{{0, "杭 1列目"}, {1, "摩擦杭"}, {4, "砂質土"}, {2, "  30.000"},
                                                               {3, "  12.000"}, {5, "  24.000"}}));
    EXPECT_EQ(friction[1]->values.at(4), "粘性土");
    const auto support = s.Of("VEK_HSNS22.PFM");
    ASSERT_EQ(support.size(), 2u);
    EXPECT_EQ(support[0]->values, (std::map<int, std::string>{{0, "杭 3列目"}, {1, "支持杭"}, {2, "──────────────"}, {5, "  30.000"}}));

    // Pair rows: both piles' angle, length and area in fields the viewer
    // reads (01-03 and 11-13).
    const auto pairs = s.Of("VEK_HSNS01.PFM");
    ASSERT_EQ(pairs.size(), 4u);
    EXPECT_EQ(pairs[2]->values, (std::map<int, std::string>{{0, "杭 1列目"}, {10, "杭 2列目"}, {1, "    15.0"}, {2, "  24.000"},
                                                            {3, "0.024000"}, {11, "    15.0"}, {12, "  20.000"}, {13, "0.024000"},
                                                            {4, "    5000.0"}, {5, "   25000.0"}, {6, "  125000.0"}}));
    const auto& v = s.Of("VEK_HSNS05.PFM").at(0)->values;
    EXPECT_EQ(v.at(6), " 100.000");
    EXPECT_NEAR(Number(v.at(0)) / Number(v.at(1)) * Number(v.at(4)), Number(v.at(6)), 0.0005);

    const lintove::Report r = lintove::LayoutReport(dir);
    for (const lintove::Diagnostic& d : r.diagnostics) ADD_FAILURE() << lintove::Describe(d);
}

TEST(MooringBerthingAnnex, WithoutTheFileNothingAndWithoutForcesFormsOnly) {
    const fs::path dir = TempFolder("hsn_none");
    CReportJob job = AnnexJob(dir, 3);
    job.ReadForceSharing();
    WriteMooringBerthingChapters(job);
    EXPECT_TRUE(fs::is_empty(dir));

    exchange::Eccentricity file = VerticalPileFile(0.0);
    file.BerthingTotal = 0.0;
    file.BerthingDistribution = 0;
    Write(dir, file);
    job.ReadForceSharing();
    WriteMooringBerthingChapters(job);
    EXPECT_TRUE(fs::exists(dir / "VEK_HSNS09.PFM"));
    EXPECT_TRUE(fs::exists(dir / "VEK_HNSN00.PFM"));
    EXPECT_FALSE(fs::exists(dir / "VEK_02AHSN.PDT"));
    EXPECT_FALSE(fs::exists(dir / "VEK_02BHSN.PDT"));
    // The text forms hold the lines of their layouts.
    const std::vector<std::pair<std::string, int>> sizes = {
        {"VEK_HNSN03.PFM", 5}, {"VEK_HNSN04.PFM", 2}, {"VEK_HNSN05.PFM", 9}, {"VEK_HNSN06.PFM", 9},
        {"VEK_HNSN07.PFM", 14}, {"VEK_HNSN08.PFM", 16}, {"VEK_HSNS03.PFM", 5}, {"VEK_HSNS04.PFM", 2},
        {"VEK_HSNS05.PFM", 9}, {"VEK_HSNS06.PFM", 9}, {"VEK_HSNS07.PFM", 8}, {"VEK_HSNS08.PFM", 10},
        {"VEK_HSNS09.PFM", 22}};
    for (const auto& [form, count] : sizes) {
        const std::vector<std::string> text = ReadLinesOf(dir / form);
        ASSERT_EQ(text.size(), static_cast<std::size_t>(count) + 2) << form;
        EXPECT_EQ(text[1], std::to_string(count)) << form;
    }
    EXPECT_EQ(ReadLinesOf(dir / "VEK_HNSN08.PFM")[15], "     e   : 桟橋ブロックの対称軸と接岸力の作用点までの距離   (m)");
    // β says which rule gives it: the members' β averaged down to 1/β.
    EXPECT_EQ(ReadLinesOf(dir / "VEK_HNSN08.PFM")[12],
              "     β  : 地表面から Σβ$Si$Z・l$Si$Z = 1 となる深さ 1/β までの    (m$U-1$Z)");
    EXPECT_EQ(ReadLinesOf(dir / "VEK_HSNS06.PFM")[3], "        H'     = ───・H + ─────・e・H");

    // A file cut in the pile rows, or a pair beyond the line, is refused.
    file.Piles.pop_back();
    Write(dir, file);
    EXPECT_THROW(job.ReadForceSharing(), common::Refusal);
    file = exchange::Eccentricity{};
    file.Kind = 1;
    file.PairColumns = {2};
    Write(dir, file);
    EXPECT_THROW(job.ReadForceSharing(), common::Refusal);
}

}  // namespace
}  // namespace report::test
