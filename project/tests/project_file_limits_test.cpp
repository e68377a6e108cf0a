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
#include "project/catalogs.hpp"
#include "project/derived_values.hpp"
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

// The catalogues the examples were written with.
const Catalogs& Installed_Catalogs() {
    static const Catalogs catalogs = [] {
        Catalogs c;
        EXPECT_TRUE(Load_Catalogs(fs::path(VEK_SOURCE_DIR) / "installation/files", c).ok);
        return c;
    }();
    return catalogs;
}

// The lines read as Open reads them: the values that follow from others
// taken, each the file held otherwise kept for Save.
File_Result Opened(const std::vector<std::string>& lines, Project_Data& data, Read_Info& info) {
    auto r = Parse_Project_File(lines, "rc_pier.vek", data, Test_Version, &info);
    if (r) Take_Derived_Values(data, Installed_Catalogs(), info.derived);
    return r;
}

// "" when the two files are alike, else their first line that differs.
std::string First_Difference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (std::size_t k = 0; k < std::max(a.size(), b.size()); ++k)
        if (k >= a.size() || k >= b.size() || a[k] != b[k])
            return std::to_string(k + 1) + " 行目: \"" + (k < a.size() ? a[k] : "") + "\" / \"" + (k < b.size() ? b[k] : "") + "\"";
    return "";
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
         "杭長（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 37825.000 m が範囲 0 m を超え 150 m 以下 を外れています",
         nullptr},
        {"$平面形状　延長", "   1500.000     $平面形状　延長",
         "上部工形状の延長 1500.000 m が範囲 0 m を超え 1000 m 以下 を外れています", nullptr},
        // A catalogue pile: its section stays as the file held it.
        {"$杭径＆杭自重の計算方法",
         "  90000.000          0      0.000      0.000          0     $杭径＆杭自重の計算方法",
         "杭径（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 90000.000 mm が範囲 0 mm を超え 4000 mm 以下"
         "（杭の中心から上部工の近い縁までの距離の 2 倍） を外れています",
         nullptr},
        {"$傾斜角", "      -60.0        $傾斜角",
         "傾斜角（法線平行方向 杭1 列目　法線直角方向 杭1 列目） -60.000° が範囲 -30～30° を外れています", nullptr},
        // Every quantity, not lengths and levels alone.
        {"$杭径＆杭自重の計算方法", "   1000.000          0      0.000   -200.000          0     $杭径＆杭自重の計算方法",
         "杭のヤング係数（法線平行方向 杭1 列目　法線直角方向 杭1 列目） -200.000 kN/mm2 が範囲 0～1000 kN/mm2 を外れています", nullptr},
        {"$耐用年数", "        -50     $耐用年数", "耐用年数 -50 年 が範囲 0 年 を超え 1000 年 以下 を外れています", nullptr},
        {"$上載荷重(kN)", "      1E99          0      0.000     $上載荷重(kN)",
         "上載荷重（法線直角方向 常時） 1e+99 kN/m2 が範囲 0～1000 kN/m2 を外れています", "上載荷重"},
        {"$材料係数", "      -1.30          0        0.0                $材料係数",
         "材料係数（γm） -1.300 が範囲 0～10 を外れています", nullptr},
        {"$Ｎ値", "     -10.00     $Ｎ値",
         "N値（法線平行方向 杭1 列目　法線直角方向 杭1 列目　1層目） -10.000 回 が範囲 0 回 を超え 1000 回 以下 "
         "を外れています",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto lines = example;
        const std::size_t at = First(lines, c.label);
        lines[at] = c.replacement;
        const std::string listed = std::string(c.message) + "（" + std::to_string(at + 1) + " 行目）";

        Project_Data data;
        Read_Info info;
        const auto r = Opened(lines, data, info);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(Listed(info), std::vector<std::string>{listed});

        Project_Data copy;
        Analysis_Values values;
        Read_Info refused;
        EXPECT_FALSE(Parse_Analysis_Copy(lines, "VEK_WIN.CAL", copy, values, &refused).ok);
        EXPECT_EQ(refused.refusal, listed);

        // Written back, the file is as it was, and listed again.
        std::vector<std::string> again;
        const auto w = Format_Project_File(data, Installed_Catalogs(), Test_Version, again);
        if (c.unwritable) {
            EXPECT_FALSE(w.ok);
            EXPECT_NE(w.message.find(c.unwritable), std::string::npos) << w.message;
            continue;
        }
        ASSERT_TRUE(w.ok) << w.message;
        EXPECT_EQ(First_Difference(again, lines), "");
        Project_Data reread;
        Read_Info reread_info;
        ASSERT_TRUE(Opened(again, reread, reread_info).ok);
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

// A field is its columns and a number in full, or it is refused: the file's
// number, not the digits it begins with (a decimal comma read as 0,
// "2<NUL>8.000" as 2), nor the part of it left in its columns (0.150 moved
// two columns right read as 0.1, three as 0), nor a 0 for a field that holds
// none; and what follows a line's last field is its comment or nothing.
// Open and the batch programs' reader both refuse it, naming the field as
// its page does and its line; the project open before stays.
TEST(ProjectFileLimits, AFieldIsANumberInFullOrTheFileIsRefused) {
    const auto example = Example_Lines();
    const struct {
        const char* label;  // the first line carrying it
        int column;         // the field's first column
        std::string text;   // what the field holds instead
        std::string message;
    } refused[] = {
        {"$地域別震度", 1, "      0,150", "地域別震度 の値「0,150」は数値ではありません（小数点は「.」です）"},
        {"$上部工コンクリートのヤング係数", 1, std::string("    2\0", 6) + "8.000",
         "上部工コンクリートのヤング係数 の値「2<00>8.000」は数値ではありません（制御文字があります）"},
        {"$上部工天端高", 1, "        abc", "上部工天端高 の値「abc」は数値ではありません"},
        {"$上部工天端高", 1, "        nan", "上部工天端高 の値「nan」は数値ではありません"},
        {"$上部工天端高", 1, "       -inf", "上部工天端高 の値「-inf」は数値ではありません"},
        {"$上部工天端高", 1, "      1E400", "上部工天端高 の値「1E400」は有限の数ではありません"},
        {"$上部工天端高", 1, "           ", "上部工天端高 の欄に数値がありません"},
        {"$上部工天端高", 1, "     4.4 00", "上部工天端高 の値「4.4 00」は数値ではありません"},
        {"$上部工天端高", 1, "    - 4.400", "上部工天端高 の値「- 4.400」は数値ではありません"},
        {"$上部工天端高", 1, "      4.4.0", "上部工天端高 の値「4.4.0」は数値ではありません"},
        {"$上部工天端高", 1, "      4.4E+", "上部工天端高 の値「4.4E+」は数値ではありません"},
        {"$上部工天端高", 1, "\t     4.400", "上部工天端高 の値「<09>     4.400」は数値ではありません（制御文字があります）"},
        {"$Ｎ値", 1, "      10,00", "N値（法線平行方向 杭1 列目　法線直角方向 杭1 列目　1層目） の値「10,00」は数値ではありません（小数点は「.」です）"},
        {"$地盤反力係数", 1, "           1x5",
         "地盤反力係数（Kh）（法線平行方向 杭1 列目　法線直角方向 杭1 列目　1層目） の値「1x5」は数値ではありません"},
        // A code is one of its choices: 2.5 or 40000 no more than 2; a count
        // a whole number its 16-bit item holds.
        {"$桟橋の種類", 1, "        2.5",
         "桟橋種類 2.5 は選べる値（0：ＰＣ桟橋、1：ＲＣ桟橋）にありません（「基本条件」のページの「条件その１」）"},
        {"$計算方法", 1, "      40000",
         "計算方法 40000 は選べる値（0：伝達マトリックス+フレーム計算、1：フレーム計算）にありません（プロジェクトファイルだけの値）"},
        {"$設計方法", 1, "        abc", "設計法 の値「abc」は数値ではありません"},
        {"$土層数", 1, "        2.5", "土層の数 の値 2.5 は整数ではありません"},
        // A value no page enters, named as the file does, with its place.
        {"$床板厚", 1, "      2,100", "床板厚 の値「2,100」は数値ではありません（小数点は「.」です）"},
        {"$杭諸元 - カタログ値", 12, "       8,44",
         "カタログ値（法線平行方向 杭1 列目　法線直角方向 杭1 列目） の値「8,44」は数値ではありません（小数点は「.」です）"},
        // Out of its columns, or text after the line's last field.
        {"$地域別震度", 1, "        0.150", "地域別震度 の値「0.150」が欄（1～11 桁目）をはみ出しています"},
        {"$地域別震度", 1, "         0.150", "地域別震度 の値「0.150」が欄（1～11 桁目）をはみ出しています"},
        {"$地域別震度", 1, "      0.1507", "地域別震度 の値「0.1507」が欄（1～11 桁目）をはみ出しています"},
        {"$地域別震度", 1, "      0.150abc", "地域別震度 の値「0.150abc」が欄（1～11 桁目）をはみ出しています"},
        {"$傾斜角", 1, "      -10.0°",
         "傾斜角（法線平行方向 杭1 列目　法線直角方向 杭1 列目） の値「-10.0°」が欄（1～11 桁目）をはみ出しています"},
        {"$地域別震度", 1, "      0.150 abc",
         "地域別震度 の欄の後の「abc」は読めません（値の後は空白か「$」で始まる注記です）"},
        {"$地盤反力係数", 1, "            2200.0",
         "地盤反力係数（Kh）（法線平行方向 杭1 列目　法線直角方向 杭1 列目　1層目） の値「2200.0」が欄（1～15 桁目）をはみ出しています"},
        {"$杭先端位置でのＮ値", 1, "     50.000 x",
         "杭先端位置でのN値（N1）（法線平行方向 杭1 列目　法線直角方向 杭1 列目） の欄の後の「x」は読めません（値の後は空白か「$」で始まる注記です）"},
        // The study position's derived fields, in Open as in the batch programs.
        {"$法線平行方向の検討位置", 12, "        2.5", "検討位置の杭列 の値 2.5 は整数ではありません"},
        {"$法線平行方向の検討位置", 23, "        abc", "検討位置の杭列数 の値「abc」は数値ではありません"},
        {"$法線平行方向の検討位置", 34, "        1,0", "検討位置の数 の値「1,0」は数値ではありません（小数点は「.」です）"},
        {"$法線直角方向の検討位置", 12, "      40000", "検討位置の杭列 の値 40000 が範囲 -32768～32767 を外れています"},
        {"$法線直角方向の検討位置", 34, "           ", "検討位置の数 の欄に数値がありません"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.message);
        auto lines = example;
        const std::string label = c.label;
        std::size_t at = First(lines, label);
        if (label == "$杭諸元 - カタログ値") ++at;
        // Kh, in its 15 columns, on the line that ends with its label.
        if (label == "$地盤反力係数")
            while (!lines[at].ends_with(label)) at = First(std::vector(lines.begin() + at + 1, lines.end()), label) + at + 1;
        const auto width = static_cast<std::size_t>(label == "$地盤反力係数" ? 15 : 11);
        lines[at].replace(static_cast<std::size_t>(c.column - 1), width, c.text);
        const std::string named = c.message + "（" + std::to_string(at + 1) + " 行目）";

        Project_Data data = Small_Pc_Project();
        const Project_Data before = data;
        Read_Info info;
        const auto r = Parse_Project_File(lines, "rc_pier.vek", data, Test_Version, &info);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, "rc_pier.vek\n" + named);
        EXPECT_TRUE(data == before);

        Project_Data copy;
        Analysis_Values values;
        Read_Info batch;
        EXPECT_FALSE(Parse_Analysis_Copy(lines, "VEK_WIN.CAL", copy, values, &batch).ok);
        EXPECT_EQ(batch.refusal, named);
    }

    // What every writer of the file writes, and the other ways of writing
    // one number whole, are read as that number.
    const struct {
        const char* text;
        double value;
    } taken[] = {{"      0.150", 0.15}, {"     +0.150", 0.15}, {"0.150      ", 0.15}, {"   1.5E-001", 0.15},
                 {"     1.5d-1", 0.15}, {"       .150", 0.15}, {"0000000.150", 0.15}, {"        15.", 15.0},
                 {"          0", 0.0},  {"     -0.000", 0.0}};
    for (const auto& c : taken) {
        SCOPED_TRACE(c.text);
        auto lines = example;
        lines[First(lines, "$地域別震度")].replace(0, 11, c.text);
        Project_Data data;
        Read_Info info;
        ASSERT_TRUE(Parse_Project_File(lines, "rc_pier.vek", data, Test_Version, &info).ok);
        EXPECT_EQ(data.seismic.coefficients[1], c.value);
    }
}

// The pile-count block holds a line for each pile line of the calculation's
// direction (rc_pier: 6 along the face line, 4 across it, studied across).
// A direction changed in the file alone is named as the cause, in Open and
// in the batch programs, where the block was once read a line short or over
// and a later line named as no number.
TEST(ProjectFileLimits, APileCountBlockOutOfStepWithTheDirectionNamesTheDirection) {
    const auto example = Example_Lines();
    const std::size_t direction = First(example, "$計算方向");
    const std::size_t block = First(example, "$杭本数の設定");
    ASSERT_EQ(direction, 6u);
    const struct {
        const char* name;
        const char* direction;
        int added;          // count lines added to the block's 4
        std::size_t named;  // the line named, from the block's label
        const char* message;
    } cases[] = {
        {"along, four lines", "          1", 0, 5,
         "杭本数の設定の行数（4 行）が計算方向（7 行目: 法線平行方向）の杭の列数 6 と合いません: "
         "杭本数の設定は計算方向の杭の列ごとに 1 行です"},
        {"across, six lines", "          0", 2, 5,
         "杭本数の設定の行数（5 行以上）が計算方向（7 行目: 法線直角方向）の杭の列数 4 と合いません: "
         "杭本数の設定は計算方向の杭の列ごとに 1 行です"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto lines = example;
        lines[direction].replace(0, 11, c.direction);
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(block) + 1, static_cast<std::size_t>(c.added),
                     "          2");
        const std::string named = std::string(c.message) + "（" + std::to_string(block + c.named + 1) + " 行目）";
        Project_Data data;
        const auto r = Parse_Project_File(lines, "rc_pier.vek", data, Test_Version);
        EXPECT_EQ(r.message, "rc_pier.vek\n" + named);
        Analysis_Values values;
        Read_Info batch;
        EXPECT_FALSE(Parse_Analysis_Copy(lines, "VEK_WIN.CAL", data, values, &batch).ok);
        EXPECT_EQ(batch.refusal, named);
    }
    // Six lines along the face line are the block of that direction.
    auto lines = example;
    lines[direction].replace(0, 11, "          1");
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(block) + 1, 2, "          2");
    Project_Data data;
    ASSERT_TRUE(Parse_Project_File(lines, "rc_pier.vek", data, Test_Version).ok);
    EXPECT_EQ(data.pile(1, 0).pile_count, 2);
    EXPECT_EQ(data.pile(6, 0).pile_count, 1);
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

// Each kind of value Open lists, put into an example as a text editor would
// put it: the file is read with it, listed, and written back as it was, the
// values the writer derives (the RC slab's thickness from the deck's levels
// and pavement, a catalogue pile's section from its size) included.
TEST(ProjectFileLimits, EveryKindOfListedFileSavesBackAsItWas) {
    const struct {
        const char* example;
        const char* label;  // the first line ending with it is changed
        int nth;            // of the lines ending with it, from 1
        const char* text;   // its first 11 columns
        const char* listed; // what Open lists first
    } cases[] = {
        {"rc_pier.vek", "$設計水深　前面", 1, "   -250.000", "設計水深　前面 -250.000 m が範囲 -200～200 m を外れています"},
        // The slab's thickness follows the levels: the file's 2.100 stays.
        {"rc_pier.vek", "$上部工天端高", 1, "      1.000",
         "上部工下端高 2.200 m が 上部工天端高 1.000 m より低くありません（どちらかを直して下さい）"},
        {"rc_pier.vek", "$舗装厚", 1, "    150.000", "舗装厚 150.000 m が範囲 0 m 以上 2.2 m 未満（上部工の厚さ（上部工天端高－上部工下端高）） を外れています"},
        // A catalogue pile's section follows its size: the file's stays.
        {"rc_pier.vek", "$杭径＆杭自重の計算方法", 1, "  90000.000",
         "杭径（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 90000.000 mm が範囲 0 mm を超え 4000 mm 以下（杭の中心から上部工の近い縁までの距離の 2 倍） を外れています"},
        {"rc_pier.vek", "$肉厚（接合より下）", 2, "    600.000",
         "杭厚さ２（法線平行方向 杭1 列目　法線直角方向 杭2 列目） 600.000 mm が範囲 0 mm を超え 200 mm 以下 を外れています"},
        // A 0 no box takes: a value no new project leaves at 0, taken away.
        {"rc_pier.vek", "$上部工コンクリートの設計基準強度（N/mm2）", 1, "        0.0",
         "上部工コンクリートの設計基準強度 が入力されていません"},
        {"rc_pier_limit_state.vek", "$材料係数", 1, "       0.00", "材料係数（γm） が入力されていません"},
        {"rc_pier.vek", "$層上限の標高", 2, "    -11.000",
         "層上限の標高（法線平行方向 杭1 列目　法線直角方向 杭1 列目　2層目） -11.000 m は 1層目の層上限の標高 -12.000 m より低い値にして下さい"},
        {"rc_pier.vek", "$揚圧力の考慮    0:しない        1:する", 2, "          1",
         "法線直角方向 地震時の揚圧力の考慮が「する」です"},
        // A fraction of a year: written back as held, never rounded.
        {"rc_pier.vek", "$耐用年数", 1, "       50.5", "耐用年数 50.500 年 は整数ではありません（範囲 0 年 を超え 1000 年 以下の整数）"},
        {"pc_pier.vek", "$横行間隔長L1", 1, "      20.00",
         "横行間隔長L1（区間1） 20.000 m が範囲 0～11.8 m（区間1の GL） を外れています"},
        // A study position past its list (rc_pier's line 65): held, never
        // reset to the first, with the lines of the entry the file named.
        {"rc_pier.vek", "$法線直角方向の検討位置", 1, "          7",
         "検討位置の番号（法線直角方向） 7 が範囲 0～5（一覧の最後の検討位置） を外れています（65 行目）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed);
        std::vector<std::string> lines;
        ASSERT_TRUE(common::ReadTextLines(fs::path(VEK_SOURCE_DIR) / "installation/files/examples" / c.example, lines));
        ASSERT_TRUE(Edit_Field(lines, c.label, c.text, c.nth));

        Project_Data data;
        Read_Info info;
        ASSERT_TRUE(Opened(lines, data, info).ok);
        const auto listed = Listed(info);
        ASSERT_FALSE(listed.empty());
        EXPECT_TRUE(listed.front().starts_with(c.listed)) << listed.front();

        std::vector<std::string> again;
        ASSERT_TRUE(Format_Project_File(data, Installed_Catalogs(), Test_Version, again).ok);
        EXPECT_EQ(First_Difference(again, lines), "");
    }
}

// The deck's top typed below its underside: either level may be the one to
// mend, so Open, the run and the batch programs name both, with both lines.
// The slab's thickness stays as the file held it until the levels are
// mended, and then follows them again.
TEST(ProjectFileLimits, ADeckTopBelowItsUndersideNamesBothLevels) {
    auto lines = Example_Lines();
    const std::size_t top = First(lines, "$上部工天端高");
    ASSERT_EQ(lines[top + 1].substr(0, 11), "      2.200");
    lines[top].replace(0, 11, "      1.000");
    const std::string named = "上部工下端高 2.200 m が 上部工天端高 1.000 m より低くありません（どちらかを直して下さい）（" +
                              std::to_string(top + 1) + "・" + std::to_string(top + 2) + " 行目）";
    Project_Data data;
    Read_Info info;
    ASSERT_TRUE(Parse_Project_File(lines, "rc_pier.vek", data, Test_Version, &info).ok);
    EXPECT_EQ(Listed(info), std::vector<std::string>{named});
    EXPECT_TRUE(Judge(data, Input::Deck_Bottom, {}, data.geometry.deck_bottom).has_value());
    Project_Data copy;
    Analysis_Values values;
    Read_Info batch;
    EXPECT_FALSE(Parse_Analysis_Copy(lines, "VEK_WIN.CAL", copy, values, &batch).ok);
    EXPECT_EQ(batch.refusal, named);

    const std::size_t slab = First(lines, "$床板厚");
    for (const auto& [deck_top, thickness] : {std::pair{1.0, "      2.100"}, std::pair{5.0, "      2.700"}}) {
        data.geometry.deck_top = deck_top;
        std::vector<std::string> again;
        ASSERT_TRUE(Format_Project_File(data, Installed_Catalogs(), Test_Version, again).ok);
        EXPECT_EQ(again[slab].substr(0, 11), thickness) << deck_top;
    }
}
