// A bent whose piles run through each other, as Brannet reports it and as
// the check list finds it of the same copy.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "builder/build_job.hpp"
#include "common/text_file.hpp"
#include "fixture.hpp"
#include "project/pile_axes.hpp"
#include "project/project_file.hpp"

namespace {

const double kTan10 = std::tan(10.0 * std::acos(-1.0) / 180.0);

// The old rc_pier bent, twice (bents at 5.0 and 15.0 m): vertical piles at
// 2.0 and 15.0 m, between them a pair raked 10° from one head at 8.0 m;
// φ1000, heads at the deck's middle, +2.5, all tips at -34.8 (vertical 30 +
// 7.3 m; raked 37.875 m along the axis, 37.300 m deep).
//   Pile 2 to the sea: x = 8.0 - (2.5 - z) tan 10°, at x = 2.0 where
//   2.5 - z = 6.0 / tan 10° = 34.028, z = -31.528; the axes meet: -1.000 m.
//   Pile 3 to the land: its tip at x = 8.0 + 37.3 tan 10° = 14.577, -34.800,
//   0.423 m from pile 4's axis at the level of both tips: 0.423 - 1.000 =
//   -0.577 m.
// The pair itself meets at its head by design and is no clash. The run goes
// on: CHK_DATA holds the four clashes after its zero codes, and the frame
// input is written.
TEST(PileClearance, ClashingBentIsWarnedAndTheRunGoesOn) {
    fixture::Project p;
    p.planWidth = 20.0;
    p.columns = {2.0, 8.0, 8.0, 15.0, 20.0};
    for (int r = 0; r < 2; ++r)
        for (double batter : {0.0, -10.0, 10.0, 0.0}) {
            fixture::Pile pile;
            pile.diameter = 1000.0;
            pile.tAbove = pile.tBelow = 16.0;
            pile.batter = batter;
            pile.length = batter == 0.0 ? 37.3 : 37.875;
            p.piles.push_back(pile);
        }
    const auto dir = fixture::TempFolder("clashing_bent");
    fixture::Write(dir, p);
    fixture::WriteSideFiles(dir);
    builder::CBuildJob job(dir);
    EXPECT_TRUE(job.RunBuild());
    EXPECT_TRUE(std::filesystem::exists(dir / "WIN_VEK2.CAL"));

    const double crossing = 2.5 - 6.0 / kTan10;
    const std::vector<common::pile_check::PileClash> expected = {
        {101, 102, crossing, -1.0}, {103, 104, -34.8, -0.577}, {201, 202, crossing, -1.0}, {203, 204, -34.8, -0.577}};
    ASSERT_EQ(job.Checks.Clashes.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const auto& got = job.Checks.Clashes[k];
        EXPECT_EQ(got.pileA, expected[k].pileA) << k;
        EXPECT_EQ(got.pileB, expected[k].pileB) << k;
        EXPECT_NEAR(got.level, expected[k].level, 0.002) << k;
        EXPECT_NEAR(got.clear, expected[k].clear, 0.0005) << k;
    }
    std::vector<std::string> chk;
    ASSERT_TRUE(common::ReadTextLines(dir / "CHK_DATA", chk));
    EXPECT_EQ(chk, (std::vector<std::string>{
                       "          0          0", "          0          0", "          0          0", "          4",
                       "        101        102    -31.528     -1.000", "        103        104    -34.800     -0.577",
                       "        201        202    -31.528     -1.000", "        203        204    -34.800     -0.577"}));
    // Standard error names both piles the way the input pages do.
    ASSERT_FALSE(job.Warnings.empty());
    EXPECT_NE(job.Warnings.front().find("法線平行方向 杭1 列目　法線直角方向 杭1 列目 と 法線平行方向 杭1 列目　"
                                        "法線直角方向 杭2 列目、標高 -31.528 m で純間隔 -1.000 m"),
              std::string::npos)
        << job.Warnings.front();

    // The check list, which runs first, finds the same of the same copy as
    // the project library parsed it, without a model.
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(dir / "VEK_WIN.CAL", lines));
    harlune::Project_Data project;
    harlune::Analysis_Values values;
    ASSERT_TRUE(harlune::Parse_Analysis_Copy(lines, "VEK_WIN.CAL", project, values));
    const auto again = harlune::Pile_Clashes(project);
    ASSERT_EQ(again.size(), expected.size());
    for (std::size_t k = 0; k < again.size(); ++k) {
        EXPECT_EQ(again[k].pileA, job.Checks.Clashes[k].pileA);
        EXPECT_EQ(again[k].pileB, job.Checks.Clashes[k].pileB);
        EXPECT_EQ(again[k].level, job.Checks.Clashes[k].level);
        EXPECT_EQ(again[k].clear, job.Checks.Clashes[k].clear);
    }
}

}  // namespace
