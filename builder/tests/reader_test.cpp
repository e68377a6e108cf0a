/*
 * Tests of how a job takes in its input files: a project is written into a temporary folder, a job
 * on that folder reads it, and the job's fields are compared with values worked out by hand.
 * Nothing is built or calculated beyond the reading itself. The later tests spoil or leave out a
 * file and check that the reader stops with an error that names it. Two paths of failure are told
 * apart: ReadInputFile returns false and fills its error string, while CheckTimeDate throws a
 * Refusal.
 */
#include <gtest/gtest.h>

#include "builder/build_job.hpp"
#include "common/refusal.hpp"
#include "common/text_file.hpp"
#include "fixture.hpp"

using builder::CBuildJob;

namespace {

// A result other than expectOk is recorded without stopping the test, so the caller still gets the
// job and its own checks run on whatever was read.
CBuildJob Read(const fixture::Project& p, const std::string& name, bool expectOk = true) {
    auto dir = fixture::TempFolder(name);
    fixture::Write(dir, p);
    fixture::WriteSideFiles(dir);
    CBuildJob job(dir);
    std::string error;
    bool ok = job.ReadInputFile(error);
    EXPECT_EQ(ok, expectOk) << error;
    return job;
}

}  // namespace

TEST(Reader, StudyFlagsGiveCaseIndices) {
    fixture::Project p;
    int flags[6] = {1, 0, 1, 0, 0, 1};
    std::copy(flags, flags + 6, p.studyFlags);
    CBuildJob job = Read(p, "flags");
    // A studied pattern k is held as its own case number, in the parallel list as 6 + k, and one
    // not studied as -1: flag 2 gives 2 and 8. Pattern 5 is studied too, yet has no parallel case
    // and stays -1 there.
    int perp[exchange::kStudyGroups] = {0, -1, 2, -1, -1, 5};
    int par[exchange::kStudyGroups] = {6, -1, 8, -1, -1, -1};
    for (int k = 0; k < exchange::kStudyGroups; ++k) {
        EXPECT_EQ(job.CaseIndexPerp[k], perp[k]) << k;
        EXPECT_EQ(job.CaseIndexPar[k], par[k]) << k;
    }
}

TEST(Reader, CorrosionSeismicAndUpliftValues) {
    fixture::Project p;
    // In the ground from the ground (-10), protected from -12 below it.
    p.zones = {{fixture::Zone{-2.0, 0.03, 0, 1}, fixture::Zone{-12.0, 0.1, 1, 0}}};
    p.seismicMethod = 1;
    p.uplift[0] = {1.3, 1.5};
    p.uplift[1] = {1.2};
    CBuildJob job = Read(p, "zones");
    const auto& zones = *job.Pile(1, 0).Zones;
    // Two ranges were written and three come back: the table has an entry ahead of the typed ones,
    // so typed range k is found at index k + 1.
    ASSERT_EQ(zones.size(), 3u);
    // The first range starts at the pile's own ground, not at the level typed.
    EXPECT_EQ(zones[1].Fsk_LevelMode, 1);
    // Stops here if there is no layer 1, since the next line indexes it.
    ASSERT_GT(job.Pile(1, 0).LayerCount(), 1);
    EXPECT_EQ(job.Pile(1, 0).ZoneLevel(1), job.Pile(1, 0).Layers[1].top_level);
    EXPECT_NE(job.Pile(1, 0).ZoneLevel(1), -2.0);
    // Typed in millimetres a year, held in metres: 0.03 / 1000 = 0.00003.
    EXPECT_DOUBLE_EQ(zones[1].RateMetresPerYear, 0.00003);
    EXPECT_EQ(zones[2].Fsk_Protect, 1);
    EXPECT_EQ(job.Pile(1, 0).ZoneLevel(2), -12.0);
    EXPECT_EQ(job.Pile(1, 0).Zones, job.Pile(0, 0).Zones);  // the column shares one table
    EXPECT_DOUBLE_EQ(job.SeismicCoefficient, 0.18);
    EXPECT_DOUBLE_EQ(job.UpliftPressure, 20.2);
    // The typed 1.3, 1.5 and 1.2 are replaced by 1.0, but the number of coefficients per span is
    // kept. Method 2, at the end of this test, takes them as typed.
    EXPECT_EQ(job.Loads->UpliftK[0], (std::vector<double>{1.0, 1.0}));
    EXPECT_EQ(job.Loads->UpliftK[1], (std::vector<double>{1.0}));

    p.upliftMethod = 1;
    EXPECT_DOUBLE_EQ(Read(p, "uplift1").UpliftPressure, 40.4);
    p.upliftMethod = 2;
    CBuildJob kept = Read(p, "uplift2");
    EXPECT_DOUBLE_EQ(kept.UpliftPressure, 10.1);
    EXPECT_EQ(kept.Loads->UpliftK[0], (std::vector<double>{1.3, 1.5}));
}

TEST(Reader, CraneAtRestLosesHorizontalLoadInBothDirections) {
    fixture::Project p;
    // The last two fields of a row are flags. With 1, 0 the row keeps V and loses H and M; with 1,
    // 1 it keeps H. Case 8 is the parallel counterpart of case 2 (6 + 2), so both directions are
    // covered.
    p.cases[2].rows = {{1.0, 100.0, 10.0, 5.0, 1, 0}, {2.0, 50.0, 7.0, 3.0, 1, 1}};
    p.cases[8].rows = {{1.0, 100.0, 10.0, 5.0, 1, 0}};
    CBuildJob job = Read(p, "crane");
    const auto& rows = job.Loads->Cases[2].Rows;
    EXPECT_EQ(rows[0].V, 100.0);
    EXPECT_EQ(rows[0].H, 0.0);
    EXPECT_EQ(rows[0].M, 0.0);
    EXPECT_EQ(rows[1].H, 7.0);
    EXPECT_EQ(job.Loads->Cases[8].Rows[0].H, 0.0);
    EXPECT_EQ(job.Loads->Cases[8].Rows[0].V, 100.0);
}

TEST(Reader, PileValuesAndCounts) {
    fixture::Project p;
    p.direction = 1;
    p.pilesConsidered = {2, 3};
    p.drivingMethod = 1;
    p.innerConstruction = 4;
    // Two rows of three columns, stored row by row: index 1 is row 0, column 1.
    p.piles.resize(6);
    p.piles[1].modulus = 205.0;
    // Without 本数設定 each line is its one pile, whatever the file holds.
    const CBuildJob one = Read(p, "piles_one");
    EXPECT_EQ(one.Pile(0, 1).pile_count, 1);
    EXPECT_EQ(one.Pile(1, 1).pile_count, 1);
    p.pileCountsApplied = 1;
    CBuildJob job = Read(p, "piles");
    EXPECT_EQ(job.Pile(0, 1).pile_count, 2);  // study column 1, every row
    EXPECT_EQ(job.Pile(1, 1).pile_count, 3);
    // Once the counts apply, a column off the study line counts as no pile at all, not as one.
    EXPECT_EQ(job.Pile(0, 0).pile_count, 0);
    EXPECT_EQ(job.Pile(0, 0).TipN1, 0.0);  // construction 4 stores nothing
    // No modulus was set for this pile, so it gets the default; the typed 205.0 of its neighbour
    // is scaled by a million.
    EXPECT_EQ(job.Pile(0, 0).PileModulus, 2.0e8);
    EXPECT_EQ(job.Pile(0, 1).PileModulus, 205.0e6);
    EXPECT_DOUBLE_EQ(job.Pile(0, 0).Dimension->DiameterM, 0.8);
    EXPECT_EQ(job.Pile(1, 2).Layers.size(), 2u);
    EXPECT_EQ(job.Pile(1, 2).Layers[1].kh_method, 1);
    EXPECT_EQ(job.report_names.names[5], "接岸");
    EXPECT_EQ(job.StressCheckRange, 1);
}

TEST(Reader, BrokenFilesAreRefused) {
    fixture::Project p;
    auto lines = fixture::Lines(p);
    struct Case {
        const char* name;
        std::vector<std::string> lines;
    };
    // Half of the lines, so the reader runs out of file while values are still due.
    std::vector<std::string> cut(lines.begin(), lines.begin() + static_cast<long>(lines.size() / 2));
    // A study position past its list (its lines follow the pile lines, whatever the copy holds).
    std::vector<std::string> badStudy = lines;
    for (auto& l : badStudy)
        if (l.find("法線平行方向の検討位置") != std::string::npos) l = "          7          0          0          3";
    // Lines to spoil are found by their label, not by position. If a label changed, the copy would
    // stay whole and this case would no longer test a bad count.
    std::vector<std::string> badCount = lines;
    for (auto& l : badCount)
        if (l.find("法線直角方向の杭の列数") != std::string::npos) l = "         -3";
    for (const Case& c : {Case{"cut", cut}, Case{"study", badStudy}, Case{"count", badCount}}) {
        auto dir = fixture::TempFolder(std::string("broken_") + c.name);
        common::WriteTextLines(dir / "VEK_WIN.CAL", c.lines);
        CBuildJob job(dir);
        std::string error;
        EXPECT_FALSE(job.ReadInputFile(error)) << c.name;
        EXPECT_FALSE(error.empty());
    }
}

// TIMEDATE dates the run: one not there or there and unreadable stops it by
// name (its files would otherwise pass for another run's at the programs
// after, which would name them, not TIMEDATE).
TEST(Reader, ATimeDateMissingOrUnreadableStopsTheRun) {
    auto dir = fixture::TempFolder("timedate");
    // One job serves every step below, which works because TIMEDATE is read at each call and not
    // when the job is made.
    CBuildJob job(dir);
    common::WriteTextLines(dir / "TIMEDATE", {"26/12/01", "09:05:33"});
    // The good file first, so that the refusals below are known to come from the file's state.
    EXPECT_NO_THROW(job.CheckTimeDate());
    std::filesystem::remove(dir / "TIMEDATE");
    // "none" leaves the name free, "loop" is a link to itself, and "folder" is a directory under
    // the file's name.
    for (const char* kind : {"none", "loop", "folder"}) {
        SCOPED_TRACE(kind);
        if (std::string(kind) == "loop")
            std::filesystem::create_symlink("TIMEDATE", dir / "TIMEDATE");
        else if (std::string(kind) == "folder")
            std::filesystem::create_directory(dir / "TIMEDATE");
        try {
            job.CheckTimeDate();
            ADD_FAILURE() << "went on";
        } catch (const common::Refusal& e) {
            // The message for a missing file is compared whole; for an unreadable one just its
            // start, up to the path, because the reason after it differs between a link and a
            // folder.
            if (std::string(kind) == "none")
                EXPECT_STREQ(e.what(), "TIMEDATE がありません。計算をやり直してください");
            else
                EXPECT_EQ(std::string(e.what()).rfind("TIMEDATE を読み込めません: " + (dir / "TIMEDATE").string(), 0), 0u)
                    << e.what();
        }
        // Frees the name for the next kind, as creating a link over an existing entry would throw.
        // Removing what is not there does no harm.
        std::filesystem::remove(dir / "TIMEDATE");
    }
}

// Only an analysis copy that is not there is told so; one there that cannot
// be opened is refused with why.
TEST(Reader, AMissingCopyIsToldFromOneThatCannotBeOpened) {
    auto dir = fixture::TempFolder("unopened");
    CBuildJob job(dir);
    std::string error;
    EXPECT_FALSE(job.ReadInputFile(error));
    EXPECT_EQ(error, "VEK_WIN.CAL を開けません。入力データから計算をやり直してください");
    // The relative target is resolved from the link's own folder, so the link points at itself and
    // can never be opened.
    std::filesystem::create_symlink("VEK_WIN.CAL", dir / "VEK_WIN.CAL");
    EXPECT_FALSE(job.ReadInputFile(error));
    EXPECT_EQ(error, "VEK_WIN.CAL を読み込めません: " + (dir / "VEK_WIN.CAL").string() +
                         " を開けません: ファイルの場所にリンクがあります。入力データから計算をやり直してください");
}
