// qantor without its exchange files, and the check of the scripts' placements
// (the examples' runs are in examples_test.cpp).

#include <gtest/gtest.h>

#include "common/text_file.hpp"
#include "fixture.hpp"
#include "report/file_formats.hpp"

namespace report::test {
namespace {

TEST(Program, WalkerFindsAFormThatIsNotThere) {
    const fs::path dir = TempFolder("walker");
    ReportFiles files(dir, {});
    files.WriteTextForm("VEK_SKJ00.PFM", {""});
    ChapterScript s = files.OpenScript("VEK_01SKJN.PDT", "基本条件");
    s.Place("VEK_SKJ00.PFM");
    s.PlaceWithFigure("VEK_SKJ00.PFM", "ZM_KNT0.PZK");
    s.RepeatHeader("VEK_SKJ01.PFM");
    s.Close();
    EXPECT_EQ(MissingPlacements(dir), (std::vector<std::string>{"VEK_01SKJN.PDT: ZM_KNT0.PZK", "VEK_01SKJN.PDT: VEK_SKJ01.PFM"}));
}

TEST(Program, MissingExchangeFileEndsWithItsMessage) {
    const fs::path folder = FolderWithSideFiles("no_cal_data");
    WriteLines(folder / "TIMEDATE", {"26/03/15", "09:05:30"});
    std::string err;
    EXPECT_EQ(RunProgram(folder, "qantor", &err), 1);
    EXPECT_EQ(err, "error: 報告書作成用ファイル(CAL_DATA)が見つかりません\n");
    WriteLines(folder / "CAL_DATA", {"rc_pier", folder.string() + "/"});
    fs::remove(folder / "TIMEDATE");
    EXPECT_EQ(RunProgram(folder, "qantor", &err), 1);
    EXPECT_EQ(err, "error: 報告書作成用ファイル(TIMEDATE)が見つかりません\n");
    WriteLines(folder / "TIMEDATE", {"26/03/15", "09:05:30"});
    EXPECT_EQ(RunProgram(folder, "qantor", &err), 1);
    EXPECT_EQ(err, "error: 報告書作成用ファイル(SHGN.CSV)が見つかりません\n");
    // No report file was begun.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().extension().string();
        EXPECT_TRUE(name != ".PDT" && name != ".PFM" && name != ".TMP") << entry.path();
    }
}

}  // namespace
}  // namespace report::test
