// Values beyond the physical ranges of the input limits: the reader refuses
// the file naming the item, the pile and the line, and keeps the project it
// had (found by fuzzing; the chain case is the RC example's pile length
// given in millimetres).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "common/text_file.hpp"
#include "project/project_file.hpp"
#include "sample_projects.hpp"

using namespace harlune;
using namespace harlune::test;
namespace fs = std::filesystem;

namespace {

TEST(ProjectFileLimits, OutOfRangeValuesAreRefused) {
    std::vector<std::string> example;
    ASSERT_TRUE(common::ReadTextLines(fs::path(VEK_SOURCE_DIR) / "installation/files/examples/rc_pier.vek", example));
    auto first = [&](const std::string& label) {
        for (std::size_t k = 0; k < example.size(); ++k)
            if (example[k].find(label) != std::string::npos) return k;
        ADD_FAILURE() << label;
        return std::size_t{0};
    };
    struct Case {
        const char* label;        // the first line carrying it is changed
        const char* replacement;
        std::string message;
    };
    const std::size_t length = first("$杭全長");
    const Case cases[] = {
        {"$杭全長", "  37825.000     $杭全長",
         "杭全長（杭 平 1 直 1） 37825.000 m が範囲 0～150 m を外れています（" + std::to_string(length + 1) +
             " 行目）"},
        {"$上部工天端高", "      1E400     $上部工天端高", "数値 \"      1E400\" が有限の数ではありません"},
        {"$平面形状　延長", "   1500.000     $平面形状　延長", "平面形状の延長 1500.000 m が範囲 0 m を超え 1000 m 以下 を外れています"},
        {"$杭径＆杭自重の計算方法", "  90000.000          0      0.000      0.000          0",
         "杭径（杭 平 1 直 1） 90000.000 mm が範囲 0～5000 mm を外れています"},
        {"$傾斜角", "      -60.0        $傾斜角", "傾斜角（杭 平 1 直 1） -60.000 ° が範囲 -45～45 ° を外れています"},
        // Every quantity, not lengths and levels alone.
        {"$杭径＆杭自重の計算方法", "    800.000          0      0.000   -200.000          0",
         "杭のヤング係数（杭 平 1 直 1） -200.000 kN/mm2 が範囲 0～1000 kN/mm2 を外れています"},
        {"$耐用年数", "        -50     $耐用年数", "耐用年数 -50.000 年 が範囲 0～1000 年 を外れています"},
        {"$上載荷重(kN)", "      1E99          0      0.000     $上載荷重(kN)",
         "上載荷重 1e+99 kN/m2 が範囲 0～1000 kN/m2 を外れています"},
        {"$材料係数", "      -1.30          0        0.0                $材料係数",
         "材料係数 -1.300 が範囲 0～10 を外れています"},
        {"$Ｎ値", "    -10.00     $Ｎ値", "Ｎ値（杭 平 1 直 1） -10.000 回 が範囲 0～1000 回 を外れています"},
    };
    for (const Case& c : cases) {
        auto lines = example;
        lines[first(c.label)] = c.replacement;
        Project_Data data = Small_Rc_Project();
        const Project_Data before = data;
        const auto r = Parse_Project_File(lines, "rc_pier.vek", data, Test_Version);
        EXPECT_FALSE(r.ok) << c.label;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << c.label << "\n" << r.message;
        EXPECT_TRUE(data == before) << c.label;
    }
    Project_Data data;
    EXPECT_TRUE(Parse_Project_File(example, "rc_pier.vek", data, Test_Version).ok);
}

// The load page takes one load per position of a case; a file edited by
// hand with two kept only the second in the builder.
TEST(ProjectFileLimits, TwoLoadsAtOnePositionAreRefusedNamingTheCase) {
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(fs::path(VEK_SOURCE_DIR) / "installation/files/examples/rc_pier.vek", lines));
    // The crane case across the face line: loads at 2 m and 22 m.
    std::size_t row = 0;
    for (std::size_t k = 0; k + 2 < lines.size() && row == 0; ++k)
        if (lines[k] == "$クレーン作業時" && lines[k + 4] == "          2") row = k + 6;
    ASSERT_NE(row, 0u);
    ASSERT_EQ(lines[row].substr(0, 11), "     22.000");
    lines[row].replace(0, 11, "      2.000");
    Project_Data data;
    const auto r = Parse_Project_File(lines, "rc_pier.vek", data, Test_Version);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("法線直角方向 クレーン設置時の集中荷重: 位置 2.000 m に荷重が 2 つあります"
                             "（荷重作用位置は重複させないで下さい）（" + std::to_string(row + 1) + " 行目）"),
              std::string::npos)
        << r.message;
}

// Open refuses a folder, a link to a device and a FIFO by name and by what
// each is, before reading: the FIFO kept it waiting, the device filled the
// memory, the folder ended it by an exception.
TEST(ProjectFileLimits, NoRegularFileIsOpened) {
    const fs::path dir = fs::temp_directory_path() / ("vek_open_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "folder.vek");
    fs::create_symlink("/dev/zero", dir / "zero.vek");
    ASSERT_EQ(::mkfifo((dir / "fifo.vek").c_str(), 0600), 0);
    const std::pair<const char*, const char*> cases[] = {
        {"folder.vek", "フォルダ"}, {"zero.vek", "デバイス"}, {"fifo.vek", "名前付きパイプ"}};
    for (const auto& [name, what] : cases) {
        Project_Data data;
        const auto r = Read_Project_File(dir / name, data, Test_Version);
        EXPECT_FALSE(r.ok) << name;
        EXPECT_EQ(r.message, (dir / name).string() + " は通常のファイルではありません（" + what + "）") << name;
        EXPECT_EQ(r.title, "ファイルエラー") << name;
    }
    fs::remove_all(dir);
}

}  // namespace
