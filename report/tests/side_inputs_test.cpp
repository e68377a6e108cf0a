// The control files, the load-sharing inputs, the cross-direction ratio and
// the name tables of the run.

#include <gtest/gtest.h>

#include <cmath>

#include "common/text_file.hpp"
#include "fixture.hpp"
#include "report/job.hpp"
#include "common/refusal.hpp"

namespace report::test {
namespace {

std::string Refusal(const std::function<void()>& step) {
    try {
        step();
    } catch (const common::Refusal& e) {
        return e.what();
    }
    return "";
}

TEST(ControlFiles, DateTitleAndSwitches) {
    const fs::path dir = FolderWithSideFiles("control");
    CReportJob job(dir);
    EXPECT_EQ(Refusal([&] { job.ReadCalData(); }), "報告書作成用ファイル(CAL_DATA)が見つかりません");
    EXPECT_EQ(Refusal([&] { job.ReadTimeDate(); }), "報告書作成用ファイル(TIMEDATE)が見つかりません");

    WriteLines(dir / "CAL_DATA", {"桟橋 A", "/data/piers/"});
    WriteLines(dir / "TIMEDATE", {"07/03/15", "09:05:30"});
    job.ReadCalData();
    job.ReadTimeDate();
    EXPECT_EQ(job.ProjectTitle, "桟橋 A");
    EXPECT_EQ(job.ProjectName, "桟橋 A");
    EXPECT_EQ(job.DataFolder, "/data/piers/");
    EXPECT_EQ((std::array<int, 6>{job.Year, job.Month, job.Day, job.Hour, job.Minute, job.Second}),
              (std::array<int, 6>{7, 3, 15, 9, 5, 30}));

    // Short or missing lines of CAL_DATA give empty texts; a TIMEDATE not as
    // written dates no report.
    WriteLines(dir / "CAL_DATA", {});
    WriteLines(dir / "TIMEDATE", {"26/1"});
    job.ReadCalData();
    EXPECT_EQ(Refusal([&] { job.ReadTimeDate(); }), "TIMEDATE の 1 行目「26/1」は日付（yy/mm/dd）ではありません");
    EXPECT_EQ(job.ProjectTitle, "");

    // KEK_FLG: missing means 0 without a word; empty, 0 with the warning.
    job.ReadKekFlag();
    EXPECT_EQ(job.SummaryFormVariant, 0);
    WriteLines(dir / "KEK_FLG", {"1"});
    job.ReadKekFlag();
    WriteLines(dir / "KEK_FLG", {});
    ::testing::internal::CaptureStderr();
    job.ReadKekFlag();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "warning: KEK_FLG に切替が 1 個ありません（0 個）: ない切替を 0 とし、"
              "杭ごとの照査結果の表は安全率の行のある様式です\n");
    EXPECT_EQ(job.SummaryFormVariant, 0);
    WriteLines(dir / "KEK_FLG", {"$ forms", "1"});
    job.ReadKekFlag();
    EXPECT_EQ(job.SummaryFormVariant, 1);
    // A switch that is no whole number selects no forms: the run is refused.
    WriteLines(dir / "KEK_FLG", {"0.6"});
    EXPECT_EQ(Refusal([&] { job.ReadKekFlag(); }),
              "KEK_FLG の 1 行目: 1 番目の切替「0.6」は整数（-32768～32767）ではありません");
    fs::remove(dir / "KEK_FLG");

    // PC_HORO: the first field after the comments.
    WriteLines(dir / "PC_HORO", {"$ girder catalogue", "1,0"});
    job.ReadPcHoro();
    EXPECT_EQ(job.PcHoroFlag, 1);
    // The girder's name is its entry's name line in the catalogue PC_HORO
    // selects: 7 lines an entry in HoroData.hro2, 6 in HoroData.hro.
    fs::remove(dir / "HoroData.hro2");
    EXPECT_EQ(Refusal([&] { job.ReadGirderName(0); }), "報告書作成用ファイル(HoroData.hro2)が見つかりません");
    WriteLines(dir / "HoroData.hro2", {"L=5.0m H=350", "1", "2", "3", "4", "5", "6", "$ next", "L=6.0m H=400", "1"});
    EXPECT_EQ(job.ReadGirderName(1), "L=6.0m H=400");
    EXPECT_EQ(Refusal([&] { job.ReadGirderName(2); }),
              "ホロー桁の型式の番号 2 がカタログ(HoroData.hro2)にありません（設計条件ファイル shgn.csv）");
    job.PcHoroFlag = 0;
    WriteLines(dir / "HoroData.hro", {"L=5.0m H=350", "1", "2", "3", "4", "5", "L=6.0m H=400"});
    EXPECT_EQ(job.ReadGirderName(1), "L=6.0m H=400");
    EXPECT_EQ(Refusal([&] { job.ReadGirderName(-1); }),
              "ホロー桁の型式の番号 -1 がカタログ(HoroData.hro)にありません（設計条件ファイル shgn.csv）");
    fs::remove(dir / "PC_HORO");
    EXPECT_EQ(Refusal([&] { job.ReadPcHoro(); }), "報告書作成用ファイル(PC_HORO)が見つかりません");
}

TEST(NameTables, DirectionSuffixesAndCustomNames) {
    CReportJob job(TempFolder("names"));
    job.Conditions.Direction = 1;
    job.FillCaseNames();
    // The permanent load names the springs it was analysed with, not a direction of its own.
    EXPECT_EQ(job.CaseNames[9], "永久荷重　(常時の地盤ばね　左 → 右)");
    EXPECT_EQ(job.CaseNames[33], "永久荷重　(地震時の地盤ばね　右 → 左)");
    EXPECT_EQ(job.CaseNames[17], "上載荷重　クレーン + 地震時　(右 → 左)");
    EXPECT_EQ(job.CaseNames[28], "外力　牽引時");

    job.Conditions.Direction = 0;
    job.CustomCaseNamesFlag = 1;
    job.CustomCaseNames[1] = "レベル1地震";
    job.FillCaseNames();
    EXPECT_EQ(job.CaseNames[1], "レベル1地震　(海 → 陸)");
    EXPECT_EQ(job.CaseNames[2], "レベル1地震　(陸 → 海)");
    EXPECT_EQ(job.CaseNames[12], "上載荷重  レベル1地震");
    EXPECT_EQ(job.CaseNames[20], "地震力　(海 → 陸)");
    EXPECT_EQ(job.ShortCaseNames[1], "レベル1地震");
    EXPECT_EQ(job.GroupTitles[3], "ク レ ー ン + 地震時");

    // A name of 63 bytes: cut between characters to the slots, the prefix
    // and the direction kept.
    job.CustomCaseNames = {};
    job.CustomCaseNames[3] = "a";
    for (int k = 0; k < 31; ++k) job.CustomCaseNames[3] += "震";
    job.FillCaseNames();
    EXPECT_EQ(common::Cp932Width(job.ShortCaseNames[3]), 17u);
    EXPECT_EQ(common::Cp932Width(job.GroupTitles[3]), 63u);
    for (int c : {5, 6, 16, 22, 26}) {
        SCOPED_TRACE(c);
        EXPECT_LE(common::Cp932Width(job.CaseNames[static_cast<std::size_t>(c)]), 63u);
        EXPECT_GE(common::Cp932Width(job.CaseNames[static_cast<std::size_t>(c)]), 62u);
    }
    EXPECT_TRUE(job.CaseNames[5].ends_with("　(海 → 陸)"));
    EXPECT_TRUE(job.CaseNames[22].starts_with("地震力  a震"));
    EXPECT_TRUE(job.CaseNames[26].starts_with("外力  a震"));
}

// The RC example along the face line (the shared run of rc_pier_soft_clay)
// shares its seismic load by the piles' springs, as the shipped CAL_RC_HH
// asks: h_kaju.csv holds one row per pile, line by line, whose total is their sum.
TEST(LoadSharing, TheRcExampleAlongTheFaceLineSharesBySprings) {
    const ChainRun run = RunChain("rc_pier_soft_clay", "spring_share");
    CReportJob job(run.folder);
    job.ReadCalData();
    job.ReadDesignConditions();
    EXPECT_EQ(job.ReadLoadSharingInput(), 0);
    const CDesignConditions& d = job.Conditions;
    ASSERT_EQ(d.Direction, 1);
    ASSERT_EQ(d.ShareFromHkaju, 1);
    ASSERT_EQ(job.Sharing.Columns.size(), static_cast<std::size_t>(d.ColumnCount));
    double sum = 0.0;
    for (const exchange::SharingColumn& line : job.Sharing.Columns) {
        ASSERT_EQ(line.Piles.size(), static_cast<std::size_t>(d.RowCount));
        for (const exchange::SharingPile& pile : line.Piles) {
            EXPECT_GT(pile.EquivalentBeta, 0.0);
            EXPECT_GT(pile.TopInertia, 0.0);
            sum += pile.HorizontalStiffness;
        }
    }
    EXPECT_NEAR(sum, job.Sharing.All, 1e-6 * static_cast<double>(d.RowCount * d.ColumnCount));
    EXPECT_NEAR(d.SeismicSharingWidth, d.SeismicSharingRatio * d.PlanWidth, 0.001);
}

// The report reads h_kaju.csv as Brannet says it shared the seismic load
// (shgn.csv), whatever CAL_RC_HH holds now.
TEST(LoadSharing, HkajuReadAsBrannetShared) {
    const fs::path dir = FolderWithSideFiles("switches");
    WriteLines(dir / "CAL_RC_HH", {"1,1"});
    CReportJob job(dir);
    job.Conditions.Direction = 1;
    EXPECT_EQ(job.ReadLoadSharingInput(), 1);
    job.Conditions.ShareFromHkaju = 1;
    EXPECT_EQ(Refusal([&] { job.ReadLoadSharingInput(); }), "報告書作成用ファイル(h_kaju.csv)が見つかりません");
}

}  // namespace
}  // namespace report::test
