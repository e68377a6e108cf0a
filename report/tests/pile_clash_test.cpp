// Piles that run through each other: the report names them where chapter 1
// lays out the piles and at the head of the summary, each pair with the
// level and the clear distance, as Brannet warned of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "common/pile_name.hpp"
#include "common/refusal.hpp"
#include "fixture.hpp"
#include "grid_job.hpp"

namespace report::test {
namespace {

// rc_pier laid out with the raked pair at one head at 8.0 m between the
// vertical piles at 2.0 and 15.0 m, in every one of the six bents. By hand,
// with tan 10° = 0.176327 and the heads at +3.3:
// - pile 2 (raked to the sea) meets pile 1's axis where (3.3 − z) tan 10° =
//   8.0 − 2.0, z = 3.3 − 6.0 / 0.176327 = −30.728; the axes cross there, so
//   the clear distance is 0 − 2 × 0.5 = −1.000 m;
// - pile 3 (raked to the land) ends at 8.0 + 37.3 × 0.176327 = 14.577 at
//   −34.0, the level of pile 4's tip: 15.0 − 14.577 − 1.0 = −0.577 m.
// Piles 2 and 3 share their head and part below it: no clash. Two pairs a
// bent, 12 in all, in the bents' order.
TEST(PileClashes, OldRcPierLayoutIsNamedInChapter1AndTheSummary) {
    const ChainRun run = RunChain("rc_pier", "rc_pier_clash", [](harlune::Project_Data& p) {
        // On a block 22 m wide: the deck overhangs the last line by its longest bay, 7 m.
        p.geometry.block_width = 22.0;
        p.geometry.pile_positions[1] = {0.0, 2.0, 8.0, 8.0, 15.0, 22.0};
    });
    std::string err;
    ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
    EXPECT_EQ(MissingPlacements(run.folder), std::vector<std::string>{});

    const double tan10 = std::tan(10.0 * std::numbers::pi / 180.0);
    const double crossing = 3.3 - 6.0 / tan10, pastTip = 15.0 - (8.0 + 37.3 * tan10) - 1.0;
    EXPECT_EQ(Format("%8.3f", crossing), " -30.728");
    EXPECT_EQ(Format("%7.3f", pastTip), " -0.577");

    struct Chapter {
        const char* script;
        const char* intro;
        const char* pair;
        const char* heading;
    };
    for (const Chapter& c :
         {Chapter{"VEK_01SKJN.PDT", "VEK_SKJ17.PFM", "VEK_SKJ18.PFM", "$M1 杭の交差（警告）"},
          Chapter{"VEK_08KEKA.PDT", "VEK_KEKA93.PFM", "VEK_KEKA94.PFM", "$M1 計算結果一覧－杭の交差（警告）"}}) {
        SCOPED_TRACE(c.script);
        const Script s = ReadScript(run.folder / c.script);
        EXPECT_EQ(s.LinesStartingWith(c.heading).size(), 1u);
        const auto intro = s.Of(c.intro);
        ASSERT_EQ(intro.size(), 1u);
        EXPECT_EQ(intro[0]->values.at(0), "12 組");
        const auto pairs = s.Of(c.pair);
        ASSERT_EQ(pairs.size(), 12u);
        for (int bent = 0; bent < 6; ++bent) {
            const auto& crossed = pairs[static_cast<std::size_t>(2 * bent)]->values;
            EXPECT_EQ(crossed.at(0), common::PileName(common::PileId(bent, 0)) + "　と");
            EXPECT_EQ(crossed.at(1), common::PileName(common::PileId(bent, 1)));
            EXPECT_EQ(crossed.at(2), Format("%8.3f", crossing));
            EXPECT_EQ(crossed.at(3), Format("%7.3f", -1.0));
            const auto& passed = pairs[static_cast<std::size_t>(2 * bent + 1)]->values;
            EXPECT_EQ(passed.at(0), common::PileName(common::PileId(bent, 2)) + "　と");
            EXPECT_EQ(passed.at(1), common::PileName(common::PileId(bent, 3)));
            EXPECT_EQ(passed.at(2), Format("%8.3f", -34.0));
            EXPECT_EQ(passed.at(3), Format("%7.3f", pastTip));
        }
    }
    // Chapter 1 names them under the pile table, which lays the piles out;
    // the summary before its first table.
    const Script ch1 = ReadScript(run.folder / "VEK_01SKJN.PDT");
    const auto& lines = ch1.lines;
    const auto table = std::find(lines.begin(), lines.end(), "$M1 杭諸元");
    const auto clash = std::find(lines.begin(), lines.end(), "$M1 杭の交差（警告）");
    const auto soil = std::find(lines.begin(), lines.end(), "$M1 土層諸元");
    EXPECT_TRUE(table < clash && clash < soil);
    const Script summary = ReadScript(run.folder / "VEK_08KEKA.PDT");
    const auto first = std::find(summary.lines.begin(), summary.lines.end(), "$M1 計算結果一覧－杭の交差（警告）");
    const auto grid = std::find(summary.lines.begin(), summary.lines.end(), "$M1 計算結果一覧－杭応力・杭支持力");
    EXPECT_TRUE(first < grid);

    // Both pages as a reader sees them.
    WriteReportPdf(run.folder);
    SavePageWith(run.folder, "杭諸元", "杭の交差（警告）", "qantor_pile_clashes_chapter1");
    SavePageWith(run.folder, "計算結果一覧", "計算結果一覧－杭の交差（警告）", "qantor_pile_clashes_summary");

    // The clashes fill the summary's first page nearly to its foot: the pile
    // grid under them goes whole onto the next page, its head with its four
    // rows.
    const std::string all = ReadBytes(run.folder / "report.txt");
    const auto gridAt = all.find("計算結果一覧－杭応力・杭支持力");
    ASSERT_NE(gridAt, std::string::npos);
    const std::string page = all.substr(gridAt, all.find('\f', gridAt) - gridAt);
    EXPECT_NE(page.find("応力の"), std::string::npos);
    for (const char* row : {"杭   1   列目", "杭   2   列目", "杭   3   列目", "杭   4   列目"})
        EXPECT_NE(page.find(row), std::string::npos) << row;
    SavePageWith(run.folder, "計算結果一覧－杭の交差（警告）", "計算結果一覧－杭応力・杭支持力",
                 "qantor_summary_pile_grid");
}

// CHK_DATA is Brannet's: the report is not written without it, nor from one
// whose clash lines do not hold; one without clashes names none.
TEST(PileClashes, CheckDataIsRequiredAndRead) {
    const fs::path dir = FolderWithSideFiles("chk_data");
    CReportJob job(dir);
    auto refusal = [&] {
        try {
            job.ReadPileClashes();
        } catch (const common::Refusal& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(refusal(), "報告書作成用ファイル(CHK_DATA)が見つかりません");
    const std::string zero = Format("%11d%11d", 0, 0);
    WriteLines(dir / "CHK_DATA",
               {zero, zero, zero, Format("%11d", 2), Format("%11d%11d%11.3f%11.3f", 101, 102, -30.728, -1.0)});
    EXPECT_NE(refusal().find("報告書作成用ファイル(CHK_DATA)"), std::string::npos);
    WriteLines(dir / "CHK_DATA", {zero, zero, zero, Format("%11d", 0)});
    EXPECT_EQ(refusal(), "");
    EXPECT_TRUE(job.PileClashes.empty());
    EXPECT_EQ(job.PileClashCount, 0u);
}

}  // namespace
}  // namespace report::test
