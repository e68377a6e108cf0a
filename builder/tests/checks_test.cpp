#include <gtest/gtest.h>

#include "builder/build_job.hpp"
#include "common/text_file.hpp"
#include "fixture.hpp"

using builder::CBuildJob;

namespace {

std::vector<std::string> RunAndReadChk(const fixture::Project& p, const std::string& name) {
    auto dir = fixture::TempFolder(name);
    fixture::Write(dir, p);
    fixture::WriteSideFiles(dir);
    common::WriteTextLines(dir / "WIN_VEK2.CAL", {"stale"});
    CBuildJob job(dir);
    job.RunBuild();
    // A pile-data fault is a verdict for CHK_DATA, not a refused input.
    EXPECT_FALSE(job.Refused) << name;
    std::vector<std::string> lines;
    EXPECT_TRUE(common::ReadTextLines(dir / "CHK_DATA", lines));
    if (job.Checks.Sum() != 0) {
        EXPECT_FALSE(std::filesystem::exists(dir / "WIN_VEK2.CAL")) << "a stopped run left a frame input";
    }
    return lines;
}

std::string Line(int code, int pile) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%11d%11d", code, pile);
    return buf;
}

}  // namespace

TEST(Checks, EachCodeWithThePileConcerned) {
    struct Row {
        const char* name;
        void (*edit)(fixture::Project&);
        int line;  // 0 corrosion, 1 soil, 2 section
        int code;
        int pile;
    };
    const Row rows[] = {
        {"corroded", [](fixture::Project& p) { p.zones = {{}, {}, {fixture::Zone{-1.0, 0.3}}}; }, 0, 1, 103},
        {"tip_at_layer", [](fixture::Project& p) { p.piles[4].layers[0].top = -28.0; }, 1, 1, 202},
        {"no_n_no_c", [](fixture::Project& p) { p.piles[1].layers[0].n = 0.0; }, 1, 2, 102},
        {"kh_direct", [](fixture::Project& p) { p.piles[3].layers[0].khMethod = 1; }, 1, 3, 201},
        {"e0_zero", [](fixture::Project& p) { p.piles[5].layers[0].khMethod = 5; }, 1, 4, 203},
        {"no_layer", [](fixture::Project& p) { p.piles[2].layers.clear(); }, 1, 5, 103},
        // Raked toward the land edge, away from the other piles: raked the
        // other way it would run through two of them.
        {"batter", [](fixture::Project& p) { p.piles[2].batter = 30.5; }, 1, 2, 103},
        {"diameter", [](fixture::Project& p) { p.piles[3].diameter = 0.0; }, 2, 1, 201},
        {"thickness", [](fixture::Project& p) {
             p.piles[5].tBelow = 0.0;
             p.piles[5].changeLevel = 20.0;
         }, 2, 2, 203},
    };
    for (const Row& r : rows) {
        fixture::Project p;
        p.piles.resize(6);
        r.edit(p);
        auto lines = RunAndReadChk(p, std::string("check_") + r.name);
        ASSERT_EQ(lines.size(), 4u) << r.name;
        for (int k = 0; k < 3; ++k) {
            std::string expect = k == r.line ? Line(r.code, r.pile) : Line(0, 0);
            // No wall left is also a wall that corrosion eats.
            if (std::string(r.name) == "thickness" && k == 0) expect = Line(1, 203);
            EXPECT_EQ(lines[k], expect) << r.name << " line " << k;
        }
    }
}

TEST(Checks, PileIdentifiersOfLargeGrids) {
    fixture::Project p;
    p.rows.clear();
    p.columns.clear();
    for (int k = 0; k <= 10; ++k) p.rows.push_back(2.0 * k + 1.0);
    for (int k = 0; k <= 12; ++k) p.columns.push_back(2.0 * k + 1.0);
    p.piles.resize(120);
    p.piles[11].layers[0].n = 0.0;                       // row 0, column 11
    p.piles[9 * 12].diameter = 0.0;                      // row 9, column 0
    p.zones.resize(12);
    p.zones[5] = {fixture::Zone{-1.0, 0.5}};             // column 5, every row
    auto lines = RunAndReadChk(p, "grid");
    EXPECT_EQ(lines[0], Line(1, 106));
    EXPECT_EQ(lines[1], Line(2, 112));
    EXPECT_EQ(lines[2], Line(1, 1001));
}

TEST(Checks, CorrosionEqualToTheWallFails) {
    fixture::Project p;
    auto dir = fixture::TempFolder("equal_wall");
    fixture::Write(dir, p);
    fixture::WriteSideFiles(dir);
    CBuildJob job(dir);
    std::string error;
    ASSERT_TRUE(job.ReadInputFile(error));
    job.SetTributaryWidths();
    job.GeneratePileNodes();
    EXPECT_EQ(job.CheckPileData(), 0);
    job.Pile(0, 0).Dimension->ThicknessM[0] = 0.009;
    (*job.Pile(0, 0).Zones)[1].Amount = 0.009;
    EXPECT_EQ(job.CheckCorrodedThickness(0), 101);
}

TEST(Run, SoundPilesGiveThreeZeroLinesAndUnreadableInputStops) {
    fixture::Project p;
    auto lines = RunAndReadChk(p, "sound");
    EXPECT_EQ(lines, (std::vector<std::string>{Line(0, 0), Line(0, 0), Line(0, 0), "          0"}));

    auto dir = fixture::TempFolder("unreadable");
    common::WriteTextLines(dir / "WIN_VEK2.CAL", {"stale"});
    common::WriteTextLines(dir / "TIMEDATE", {"26/12/01", "09:05:33"});
    CBuildJob job(dir);  // no VEK_WIN.CAL at all
    EXPECT_FALSE(job.RunBuild());
    EXPECT_TRUE(job.Refused);
    std::vector<std::string> chk;
    ASSERT_TRUE(common::ReadTextLines(dir / "CHK_DATA", chk));
    EXPECT_EQ(chk[2], Line(1, 0));
    EXPECT_FALSE(std::filesystem::exists(dir / "WIN_VEK2.CAL"));
}
