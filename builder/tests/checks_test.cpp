/*
 * Runs the build job on small projects written to temporary folders and checks how faulty piles
 * are reported. Faults in the input table are expected to stop RunBuild as a refusal with a
 * message. The wall checks are reached by reading the input, building the pile nodes and then
 * editing the model directly. The last test compares CHK_DATA for a sound project and for a folder
 * without input, and a frame input left from before must not survive a stopped run.
 */
#include <gtest/gtest.h>

#include "builder/build_job.hpp"
#include "common/text_file.hpp"
#include "fixture.hpp"

using builder::CBuildJob;

namespace {

// Runs the whole build on p and returns the lines of CHK_DATA. The result of RunBuild is not
// looked at, only Refused and the files.
std::vector<std::string> RunAndReadChk(const fixture::Project& p, const std::string& name) {
    auto dir = fixture::TempFolder(name);
    fixture::Write(dir, p);
    fixture::WriteSideFiles(dir);
    // Planted so that the check below means something: without an old file, its absence would
    // prove nothing about a stopped run.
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

// Two right-aligned fields of 11 characters, code then pile, so the comparison with CHK_DATA
// covers the spacing too.
std::string Line(int code, int pile) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%11d%11d", code, pile);
    return buf;
}

}  // namespace

// The soil layers, the batter, the section of a pile and a corrosion that
// eats through its wall are the input table's, refused with the analysis
// copy before any model is built, their lines of CHK_DATA 0.
TEST(Checks, TheInputFaultsOfAPileAreRefusedWithTheCopy) {
    struct Row {
        const char* name;
        // A plain function pointer, so the edits below cannot capture anything and each works on
        // the project passed in.
        void (*edit)(fixture::Project&);
        const char* refusal;
    };
    // Piles are numbered across the row first, three to a row: piles[3] is row 2, column 1 and
    // piles[5] is row 2, column 3, as the expected messages name them.
    const Row rows[] = {
        {"corroded", [](fixture::Project& p) { p.zones = {{}, {}, {fixture::Zone{-1.0, 0.3}}}; },
         "腐食速度（杭 3 列目の 1 行目） 0.300 mm/年 が範囲 0 mm/年 以上 0.24 mm/年 未満（杭厚さ 12.000 mm が耐用年数の間に腐食しきる速度） を外れています"},
        // The lowest layer reaches 1 cm above the tip at least: the model's shortest member.
        {"tip_in_layer", [](fixture::Project& p) { p.piles[4].layers[0].top = -27.495; },
         "層上限の標高（法線平行方向 杭2 列目　法線直角方向 杭2 列目　1層目） -27.495 m は 杭先端の標高 -27.500 m から 0.010 m 上の標高 -27.490 m 以上の値にして下さい"},
        {"no_n_no_c", [](fixture::Project& p) { p.piles[1].layers[0].n = 0.0; },
         "N値（法線平行方向 杭1 列目　法線直角方向 杭2 列目　1層目） が入力されていません"},
        {"kh_direct", [](fixture::Project& p) { p.piles[3].layers[0].khMethod = 1; },
         "地盤反力係数（Kh）（法線平行方向 杭2 列目　法線直角方向 杭1 列目　1層目） が入力されていません"},
        {"e0_zero", [](fixture::Project& p) { p.piles[5].layers[0].khMethod = 5; },
         "変形係数（E0）（法線平行方向 杭2 列目　法線直角方向 杭3 列目　1層目） が入力されていません"},
        {"no_layer", [](fixture::Project& p) { p.piles[2].layers.clear(); },
         "層上限の標高（法線平行方向 杭1 列目　法線直角方向 杭3 列目　1層目） が入力されていません"},
        {"batter", [](fixture::Project& p) { p.piles[2].batter = 30.5; },
         "傾斜角（法線平行方向 杭1 列目　法線直角方向 杭3 列目） 30.500° が範囲 -30～30° を外れています"},
        {"diameter", [](fixture::Project& p) { p.piles[3].diameter = 0.0; },
         "杭径（法線平行方向 杭2 列目　法線直角方向 杭1 列目） が入力されていません"},
        {"thickness",
         [](fixture::Project& p) {
             p.piles[5].tBelow = 0.0;
             p.piles[5].changeLevel = 20.0;
         },
         "杭厚さ２（法線平行方向 杭2 列目　法線直角方向 杭3 列目） が入力されていません"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        fixture::Project p;
        p.piles.resize(6);
        r.edit(p);
        auto dir = fixture::TempFolder(std::string("check_") + r.name);
        fixture::Write(dir, p);
        fixture::WriteSideFiles(dir);
        CBuildJob job(dir);
        EXPECT_FALSE(job.RunBuild());
        EXPECT_TRUE(job.Refused);
        // Looks for the refusal inside InputError, which may hold more text around it; the full
        // message is printed on failure.
        EXPECT_NE(job.InputError.find(r.refusal), std::string::npos) << job.InputError;
    }
}

// A wall corroded through is still the model's guard, named by its pile in
// CHK_DATA: on a large grid the pile of row 1, column 6 is 106.
TEST(Checks, PileIdentifiersOfLargeGrids) {
    fixture::Project p;
    p.rows.clear();
    p.columns.clear();
    // Eleven entries for ten rows, and thirteen for twelve columns below: the last one is the far
    // edge and gives the plan size. That makes the 120 piles.
    for (int k = 0; k <= 10; ++k) p.rows.push_back(2.0 * k + 1.0);
    for (int k = 0; k <= 12; ++k) p.columns.push_back(2.0 * k + 1.0);
    p.planLength = p.rows.back();
    p.planWidth = p.columns.back();
    p.piles.resize(120);
    p.zones.resize(12);
    p.zones[5] = {fixture::Zone{-1.0, 0.1}};  // column 6, every row
    auto dir = fixture::TempFolder("grid");
    fixture::Write(dir, p);
    fixture::WriteSideFiles(dir);
    CBuildJob job(dir);
    std::string error;
    ASSERT_TRUE(job.ReadInputFile(error)) << error;
    // These steps are called by hand, in this order, because the check needs a model and RunBuild
    // would give no chance to edit it.
    job.SetTributaryWidths();
    job.GeneratePileNodes();
    // The 0 before the edit shows that the 106 afterwards comes from the changed amount alone.
    EXPECT_EQ(job.CheckCorrodedThickness(0), 0);
    (*job.Pile(0, 5).Zones)[1].Amount = 0.012;
    EXPECT_EQ(job.CheckCorrodedThickness(0), 106);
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
    // Wall and corrosion get the same literal, so they are exactly equal and the test catches a
    // comparison that would let equality pass. The pile is row 1, column 1, hence 101.
    job.Pile(0, 0).Dimension->ThicknessM[0] = 0.009;
    (*job.Pile(0, 0).Zones)[1].Amount = 0.009;
    EXPECT_EQ(job.CheckCorrodedThickness(0), 101);
}

TEST(Run, SoundPilesGiveThreeZeroLinesAndUnreadableInputStops) {
    fixture::Project p;
    auto lines = RunAndReadChk(p, "sound");
    // Three lines of code and pile, all 0, then a fourth line with a single 0 in one field of 11.
    EXPECT_EQ(lines, (std::vector<std::string>{Line(0, 0), Line(0, 0), Line(0, 0), "          0"}));

    auto dir = fixture::TempFolder("unreadable");
    common::WriteTextLines(dir / "WIN_VEK2.CAL", {"stale"});
    common::WriteTextLines(dir / "TIMEDATE", {"26/12/01", "09:05:33"});
    CBuildJob job(dir);  // no VEK_WIN.CAL at all
    EXPECT_FALSE(job.RunBuild());
    EXPECT_TRUE(job.Refused);
    std::vector<std::string> chk;
    ASSERT_TRUE(common::ReadTextLines(dir / "CHK_DATA", chk));
    // Unreadable input is reported on the third line as code 1 with pile 0, since no pile is to
    // blame.
    EXPECT_EQ(chk[2], Line(1, 0));
    EXPECT_FALSE(std::filesystem::exists(dir / "WIN_VEK2.CAL"));
}
