// Values beyond the physical ranges of the input limits (found by fuzzing;
// the chain case is the RC example's pile length given in millimetres). A
// project file holding them is read as it is, each value listed with its
// item, pile, range and line, so that Open shows it where it is mended; the
// analysis copy, which the batch programs calculate with, is refused naming
// it. Only what cannot be read at all (a number that is not finite) refuses
// the project file, and the project it had stays.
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

std::vector<std::string> Example_Lines() {
    std::vector<std::string> lines;
    EXPECT_TRUE(common::ReadTextLines(fs::path(VEK_SOURCE_DIR) / "installation/files/examples/rc_pier.vek", lines));
    return lines;
}

std::size_t First(const std::vector<std::string>& lines, const std::string& label) {
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k].find(label) != std::string::npos) return k;
    ADD_FAILURE() << label;
    return 0;
}

TEST(ProjectFileLimits, OutOfRangeValuesAreReadListedAndRefusedByTheAnalysisCopy) {
    const auto example = Example_Lines();
    struct Case {
        const char* label;  // the first line carrying it is changed
        const char* replacement;
        const char* message;
        // What Save cannot write back in its field (it names the value
        // and writes nothing); none: the value is written as it was read.
        const char* unwritable;
    };
    const Case cases[] = {
        {"$杭全長", "  37825.000     $杭全長",
         "杭長（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 37825.000 m が範囲 0 m を超え 150 m 以下 を外れています", nullptr},
        {"$平面形状　延長", "   1500.000     $平面形状　延長",
         "上部工形状の延長 1500.000 m が範囲 0 m を超え 1000 m 以下 を外れています", nullptr},
        {"$杭径＆杭自重の計算方法", "  90000.000          0      0.000      0.000          0",
         "杭径（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 90000.000 mm が範囲 0 mm を超え 5000 mm 以下 を外れています", "杭(平1, 直1) カタログ値"},
        {"$傾斜角", "      -60.0        $傾斜角", "傾斜角（法線平行方向 杭1 列目　法線直角方向 杭1 列目） -60.000° が範囲 -30～30° を外れています",
         nullptr},
        // Every quantity, not lengths and levels alone.
        {"$杭径＆杭自重の計算方法", "    800.000          0      0.000   -200.000          0",
         "杭のヤング係数（法線平行方向 杭1 列目　法線直角方向 杭1 列目） -200.000 kN/mm2 が範囲 0～1000 kN/mm2 を外れています", nullptr},
        {"$耐用年数", "        -50     $耐用年数", "耐用年数 -50.000 年 が範囲 0 年 を超え 1000 年 以下 を外れています", nullptr},
        {"$上載荷重(kN)", "      1E99          0      0.000     $上載荷重(kN)",
         "上載荷重（法線直角方向 常時） 1e+99 kN/m2 が範囲 0～1000 kN/m2 を外れています", "上載荷重"},
        {"$材料係数", "      -1.30          0        0.0                $材料係数",
         "材料係数（γm） -1.300 が範囲 0～10 を外れています", nullptr},
        {"$Ｎ値", "    -10.00     $Ｎ値", "N値（法線平行方向 杭1 列目　法線直角方向 杭1 列目　1層目） -10.000 回 が範囲 0 回 を超え 1000 回 以下 を外れています", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto lines = example;
        const std::size_t at = First(lines, c.label);
        lines[at] = c.replacement;
        const std::string listed = std::string(c.message) + "（" + std::to_string(at + 1) + " 行目）";

        Project_Data data;
        Read_Info info;
        const auto r = Parse_Project_File(lines, "rc_pier.vek", data, Test_Version, &info);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(Listed(info), std::vector<std::string>{listed});

        Project_Data copy;
        Analysis_Values values;
        Read_Info refused;
        EXPECT_FALSE(Parse_Analysis_Copy(lines, "VEK_WIN.CAL", copy, values, &refused).ok);
        EXPECT_EQ(refused.refusal, listed);

        // Written back, the value is read again as it was, and listed again.
        std::vector<std::string> again;
        const auto w = Format_Project_File(data, Test_Catalogs(), Test_Version, again);
        if (c.unwritable) {
            EXPECT_FALSE(w.ok);
            EXPECT_NE(w.message.find(c.unwritable), std::string::npos) << w.message;
            continue;
        }
        ASSERT_TRUE(w.ok) << w.message;
        Project_Data reread;
        Read_Info reread_info;
        ASSERT_TRUE(Parse_Project_File(again, "rc_pier.vek", reread, Test_Version, &reread_info).ok);
        EXPECT_TRUE(reread == data);
        EXPECT_EQ(Listed(reread_info), Listed(info));
    }
    Project_Data data;
    Read_Info info;
    EXPECT_TRUE(Parse_Project_File(example, "rc_pier.vek", data, Test_Version, &info).ok);
    EXPECT_TRUE(info.findings.empty());
    Analysis_Values values;
    EXPECT_TRUE(Parse_Analysis_Copy(example, "VEK_WIN.CAL", data, values).ok);
}

// rc_pier's first pile, typed as 300 mm across, with a wall of 150 mm above
// the joint: no bore is left. Its layers at -12 and -16 m, the first typed
// at -16 m: the second starts at its top. Each is read and listed with its
// pile and line, and the analysis copy refuses it.
TEST(ProjectFileLimits, AWallAtTheRadiusAndLayersOutOfOrderAreListed) {
    const auto example = Example_Lines();
    const std::size_t diameter = First(example, "$杭径＆杭自重の計算方法");
    const std::size_t wall = First(example, "$肉厚（接合より上）");
    const std::size_t top = First(example, "$層上限の標高");
    ASSERT_EQ(example[top + 9].substr(0, 11), "    -16.000");
    const struct {
        std::vector<std::pair<std::size_t, const char*>> replaced;
        std::size_t listed_at;  // the line the message names
        const char* message;
    } cases[] = {
        {{{diameter, "    300.000          0      0.000      0.000          0"},
          {wall, "    150.000     $肉厚（接合より上）"}},
         wall,
         "杭厚さ１（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 150.000 mm が範囲 0 mm を超え 150 mm 未満（杭径の半径） を外れています"},
        {{{top, "    -16.000     $層上限の標高"}},
         top + 9,
         "層上限の標高（法線平行方向 杭1 列目　法線直角方向 杭1 列目　2層目） -16.000 m は 1層目の層上限の標高 -16.000 m より低い値にして下さい"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        auto lines = example;
        for (const auto& [at, text] : c.replaced) lines[at] = text;
        const std::string listed = std::string(c.message) + "（" + std::to_string(c.listed_at + 1) + " 行目）";
        Project_Data data;
        Read_Info info;
        ASSERT_TRUE(Parse_Project_File(lines, "rc_pier.vek", data, Test_Version, &info).ok);
        EXPECT_EQ(Listed(info), std::vector<std::string>{listed});
        Project_Data copy;
        Analysis_Values values;
        Read_Info refused;
        EXPECT_FALSE(Parse_Analysis_Copy(lines, "VEK_WIN.CAL", copy, values, &refused).ok);
        EXPECT_EQ(refused.refusal, listed);
    }
}

TEST(ProjectFileLimits, ANumberThatIsNotFiniteRefusesTheFile) {
    auto lines = Example_Lines();
    lines[First(lines, "$上部工天端高")] = "      1E400     $上部工天端高";
    Project_Data data = Small_Rc_Project();
    const Project_Data before = data;
    const auto r = Parse_Project_File(lines, "rc_pier.vek", data, Test_Version);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("数値 \"      1E400\" が有限の数ではありません"), std::string::npos) << r.message;
    EXPECT_TRUE(data == before);
}

// The load page takes one load per position of a case; a file edited by
// hand with two kept only the second in the builder. The project file is
// read with both, the second named; the analysis copy is refused.
TEST(ProjectFileLimits, TwoLoadsAtOnePositionAreListedNamingTheCase) {
    auto lines = Example_Lines();
    // The crane case across the face line: loads at 2 m and 22 m.
    std::size_t row = 0;
    for (std::size_t k = 0; k + 2 < lines.size() && row == 0; ++k)
        if (lines[k] == "$クレーン作業時" && lines[k + 4] == "          2") row = k + 6;
    ASSERT_NE(row, 0u);
    ASSERT_EQ(lines[row].substr(0, 11), "     22.000");
    lines[row].replace(0, 11, "      2.000");
    const std::string listed = "作用位置（x）（法線直角方向 クレーン設置時の集中荷重 2 行目） 2.000 m は 1 行目の作用位置（x）と同じ位置です"
                               "（荷重作用位置は重複させないで下さい）（" +
                               std::to_string(row + 1) + " 行目）";
    Project_Data data;
    Read_Info info;
    ASSERT_TRUE(Parse_Project_File(lines, "rc_pier.vek", data, Test_Version, &info).ok);
    EXPECT_EQ(Listed(info), std::vector<std::string>{listed});
    EXPECT_EQ(data.external.row_count[2], 2);
    EXPECT_EQ(data.external.cases[2].x[1], 2.0);
    EXPECT_EQ(data.external.cases[2].x[2], 2.0);
    Analysis_Values values;
    Read_Info refused;
    EXPECT_FALSE(Parse_Analysis_Copy(lines, "VEK_WIN.CAL", data, values, &refused).ok);
    EXPECT_EQ(refused.refusal, listed);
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
