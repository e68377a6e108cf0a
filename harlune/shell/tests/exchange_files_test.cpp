#include "harlune/shell/exchange_files.hpp"

#include <algorithm>

#include "common/file_lock.hpp"
#include "common/text_file.hpp"

#include "test_folder.hpp"

namespace harlune::shell {
namespace {

using testing::TempFolder;

TEST(WorkFiles, PatternsMatchWithoutRegardToCase) {
    struct { const char* name; const char* pattern; bool match; } cases[] = {
        {"kekka.dat", "KEKKA.DAT", true},     {"VEK_01SKJN.PDT", "*.pdt", true},
        {"ZM_KNT1.PZK", "Z*.pzk", true},      {"zm_frm.pzk", "Z*.pzk", true},
        {"AM_FRM.PZK", "Z*.pzk", false},      {"shgn.csv", "*.csv", true},
        {"shgn.csv.bak", "*.csv", false},     {"CHK_DATA", "CHK_DATA", true},
        {"CHK_DATA2", "CHK_DATA", false},     {"a.b", "?.b", true},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

TEST(WorkFiles, RunDeletesResultsAndStatusFilesButKeepsTheRest) {
    TempFolder dir;
    for (const char* f : {"ZM_KNT1.PZK", "kekka.dat", "VEK_01SKJN.PDT", "shgn.csv", "x.TMP", "a.qqq", "VEK_SKJ00.PFM",
                          "chk_data", "CAL_FLG", "win_vek2.cal", "AM.pzk", "NEWFILE.VEK", "VEK_WIN.CAL", "CAL_DATA",
                          "RUN_BRANNET", "RUN_QANTOR", "VEK_RUN.LCK"})
        dir.Write(f, "x");
    ASSERT_TRUE(Delete_Work_Files(dir.path(), RunWorkFilePatterns()));
    std::vector<std::string> left;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    // The folder's lock file stays: a lock on a file made anew keeps no one out.
    EXPECT_EQ(left, (std::vector<std::string>{"AM.pzk", "CAL_DATA", "NEWFILE.VEK", "VEK_RUN.LCK", "VEK_WIN.CAL"}));
    // Start-up removes every figure file, but not while a calculation holds the folder.
    {
        common::FileLock other;
        ASSERT_EQ(common::LockProgramFolder(other, dir.path()), std::nullopt);
        ASSERT_TRUE(Delete_Startup_Work_Files(dir.path()));
        EXPECT_TRUE(dir.Exists("AM.pzk"));
    }
    ASSERT_TRUE(Delete_Startup_Work_Files(dir.path()));
    EXPECT_FALSE(dir.Exists("AM.pzk"));
}

TEST(ExchangeFiles, CalDataTimeDateAndKjName) {
    TempFolder dir;
    ASSERT_TRUE(Write_Cal_Data(dir.path(), "pier1.vek", "/home/u/work/"));
    EXPECT_EQ(dir.Read("CAL_DATA"), "pier1\r\n/home/u/work/\r\n");
    // The data folder always ends with a separator.
    ASSERT_TRUE(Write_Cal_Data(dir.path(), "UNTITLED.CDT", "/opt/vek/DATA"));
    EXPECT_EQ(dir.Read("CAL_DATA"), "UNTITLED\r\n/opt/vek/DATA/\r\n");

    std::tm t{};
    t.tm_year = 2007 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 4;
    t.tm_hour = 15;
    t.tm_min = 6;
    t.tm_sec = 7;
    ASSERT_TRUE(Write_TimeDate(dir.path(), t));
    EXPECT_EQ(dir.Read("TIMEDATE"), "07/03/04\r\n15:06:07\r\n");

    // Each name in quotes, as the switch files' rule reads an empty one back.
    // No names and no renaming: ten blanks and 0, then seven empty lines.
    ASSERT_TRUE(Write_KJ_Name(dir.path(), 0, {}));
    EXPECT_EQ(dir.Read("KJ_Name"), "          0\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    ASSERT_TRUE(Write_KJ_Name(dir.path(), 1, {"常時", "地震時", "", "", "牽引", "接岸", "暴風"}));
    std::string expected = "          1\r\n";
    std::string cp932;
    for (const char* n : {"常時", "地震時", "", "", "牽引", "接岸", "暴風"}) {
        ASSERT_TRUE(common::Utf8ToCp932(n, cp932));
        expected += cp932 + "\r\n";
    }
    EXPECT_EQ(dir.Read("KJ_Name"), expected);
    // A name with a line break would move the later names: it stops the run by name.
    std::string error;
    EXPECT_FALSE(Write_KJ_Name(dir.path(), 1, {"常時\n地震時"}, &error));
    EXPECT_NE(error.find("常時\n地震時"), std::string::npos) << error;
}

TEST(StatusFiles, ChkDataMessagesInTheirOrder) {
    const std::string p1 = "\r　　法線平行方向1列目\r　　法線直角方向1列目";
    struct Case {
        int corrosion;
        int corrosionPile;
        int soil;
        int soilPile;
        int section;
        int sectionPile;
        std::vector<std::string> messages;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, {}},
        // A wrong diameter is shown alone.
        {0, 0, 5, 203, 1, 101, {"杭径が正しく設定されていません" + p1}},
        {1, 102, 3, 305, 2, 101,
         {"杭の肉厚が正しく設定されていません" + p1,
          "腐食後の杭の厚みが０以下になる箇所があります\r　　法線平行方向1列目\r　　法線直角方向2列目",
          "Kh値が正しく設定されていない箇所があります\r　　法線平行方向3列目\r　　法線直角方向5列目"}},
        {0, 0, 1, 110, 0, 0,
         {"杭長が土層の最下層まで貫入していません\r　　法線平行方向1列目\r　　法線直角方向10列目"}},
        {0, 0, 2, 1203, 0, 0,
         {"土層の諸元が正しく設定されていない箇所があります\r　　法線平行方向12列目\r　　法線直角方向3列目"}},
        {0, 0, 4, 101, 0, 0, {"E0値が正しく設定されていない箇所があります" + p1}},
        {0, 0, 5, 101, 0, 0, {"杭に対する土層が設定されていません" + p1}},
        // Codes without a message.
        {2, 101, 6, 101, 3, 101, {}},
    };
    for (const auto& c : cases) {
        exchange::CheckData data;
        data.CorrosionCode = c.corrosion;
        data.CorrosionPile = c.corrosionPile;
        data.SoilCode = c.soil;
        data.SoilPile = c.soilPile;
        data.SectionCode = c.section;
        data.SectionPile = c.sectionPile;
        EXPECT_EQ(Chk_Messages(data), c.messages) << c.corrosion << c.soil << c.section;
    }
}

// Piles that run through each other stop nothing. The warning names both
// piles as the pages do, the level and the clear distance, the first five of
// them, and says that the run goes on.
TEST(StatusFiles, ChkDataClashesGiveOneWarning) {
    exchange::CheckData data;
    data.Clashes = {{101, 102, -31.528, -1.0}, {203, 204, -34.8, -0.577}};
    data.ClashCount = 2;
    EXPECT_TRUE(Chk_Messages(data).empty()) << "a clash stops nothing";
    EXPECT_EQ(Chk_Clash_Warning(data),
              "杭どうしが交わっています\r上部工下端より下で、杭の表面間の純間隔が 0 未満です。"
              "\r　・法線平行方向 杭1 列目　法線直角方向 杭1 列目 と\r　　法線平行方向 杭1 列目　法線直角方向 杭2 列目"
              "\r　　標高 -31.528 m で純間隔 -1.000 m"
              "\r　・法線平行方向 杭2 列目　法線直角方向 杭3 列目 と\r　　法線平行方向 杭2 列目　法線直角方向 杭4 列目"
              "\r　　標高 -34.800 m で純間隔 -0.577 m"
              "\r計算は続けます。\r杭の配置（杭位置・傾斜角・杭長）を見直して下さい。");

    // Twelve clashes: five named, the rest counted.
    data.Clashes.assign(12, {101, 102, -31.528, -1.0});
    data.ClashCount = 12;
    const std::string warning = Chk_Clash_Warning(data);
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\r'), 1 + 3 * 5 + 3);  // lines after the first
    EXPECT_NE(warning.find("\rほか 7 組（入力データチェックリストの《杭寸法》に記載）\r"), std::string::npos);

    // None.
    EXPECT_EQ(Chk_Clash_Warning(exchange::CheckData{}), "");
}

TEST(StatusFiles, PileIdentifierSplit) {
    EXPECT_EQ(SplitPileId(101), std::make_pair(1, 1));
    EXPECT_EQ(SplitPileId(112), std::make_pair(1, 12));
    EXPECT_EQ(SplitPileId(1012), std::make_pair(10, 12));
    EXPECT_EQ(SplitPileId(4040), std::make_pair(40, 40));
}

}  // namespace
}  // namespace harlune::shell
