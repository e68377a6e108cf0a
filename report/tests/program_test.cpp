// qantor as Harlune runs it: after Brannet and Velmik on both examples, and
// without its exchange files.

#include <gtest/gtest.h>

#include <sstream>

#include "common/text_file.hpp"
#include "fixture.hpp"
#include "report/formats.hpp"

namespace report::test {
namespace {

// Every form and figure a chapter script of `folder` places, missing ones
// reported. A form must name itself on its first line.
std::vector<std::string> MissingPlacements(const fs::path& folder, int* scripts = nullptr) {
    std::vector<std::string> missing;
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".PDT")) continue;
        ++count;
        std::vector<std::string> lines;
        EXPECT_TRUE(common::ReadTextLines(entry.path(), lines)) << name;
        for (const std::string& line : lines) {
            if (!(line.starts_with("$0") || line.starts_with("$1") || line.starts_with("$H"))) continue;
            std::istringstream words(line.substr(2));
            std::string placed;
            while (words >> placed) {
                std::vector<std::string> first;
                if (!fs::exists(folder / placed)) {
                    missing.push_back(name + ": " + placed);
                } else if (placed.ends_with(".PFM") &&
                           (!common::ReadTextLines(folder / placed, first) || first.empty() || first[0] != placed)) {
                    missing.push_back(name + ": " + placed + " does not name itself");
                }
            }
        }
    }
    if (scripts) *scripts = count;
    return missing;
}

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

TEST(Program, RunsAfterTheAnalysisOnBothExamples) {
    for (const char* example : {"rc_pier", "pc_pier"}) {
        SCOPED_TRACE(example);
        const fs::path folder = ExampleRun(example).folder;
        std::string err;
        EXPECT_EQ(RunProgram(folder, "qantor", &err), 0) << err;
        EXPECT_EQ(err, "");
        // Every script names only forms and figures that were written.
        int scripts = 0;
        EXPECT_EQ(MissingPlacements(folder, &scripts), std::vector<std::string>{});
        std::printf("%s: %d chapter scripts\n", example, scripts);
    }
}

TEST(Program, MissingExchangeFileEndsWithItsMessage) {
    const fs::path folder = FolderWithSideFiles("no_cal_data");
    fs::copy_file(ExampleRun("rc_pier").folder / "shgn.csv", folder / "shgn.csv");
    WriteLines(folder / "TIMEDATE", {"26/03/15", "09:05:30"});
    std::string err;
    EXPECT_EQ(RunProgram(folder, "qantor", &err), 1);
    EXPECT_EQ(err, "error: 報告書作成用ファイル(CAL_DATA)が見つかりません\n");
    WriteLines(folder / "CAL_DATA", {"rc_pier", folder.string() + "/"});
    fs::remove(folder / "TIMEDATE");
    EXPECT_EQ(RunProgram(folder, "qantor", &err), 1);
    EXPECT_EQ(err, "error: 報告書作成用ファイル(TIMEDATE)が見つかりません\n");
    WriteLines(folder / "TIMEDATE", {"26/03/15", "09:05:30"});
    fs::remove(folder / "shgn.csv");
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
