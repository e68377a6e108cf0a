// The partial-factor files: their layout, a round trip of every entry, and
// files that are short, oversized or unwritable leaving table and file alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/text_file.hpp"
#include "harlune/partial_factors.hpp"
#include "filled_partial_factors.hpp"
#include "sample_projects.hpp"

using namespace harlune;
using namespace harlune::test;
namespace fs = std::filesystem;

namespace {

using Table = Partial_Factor_Table;

std::vector<std::string> Lines(const fs::path& path) {
    std::vector<std::string> lines;
    EXPECT_TRUE(common::ReadTextLines(path, lines));
    return lines;
}

void Write_Lines(const fs::path& path, const std::vector<std::string>& lines) {
    ASSERT_TRUE(common::WriteTextLines(path, lines));
}

}  // namespace

// A never-filled table: 3 x (1 + 2 x (1 + 3 x 13)) + 3 x (1 + 3 x 13) + 2 = 365
// lines; counts right-aligned in ten characters, factors "      0.00".
TEST(PartialFactorFile, AnEmptyTableWritesTheFullLayoutOfZeros) {
    const fs::path file = Temp_Folder("bks_empty") / "zero.bks";
    ASSERT_TRUE(Write_Bks(file, Table{}));
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 365u);
    const std::string zero = "      0.00", two = "         2", three = "         3";
    EXPECT_EQ(lines[0], two);
    EXPECT_EQ(lines[1], three);
    EXPECT_EQ(lines[2], zero);                            // block line 1: slot 0
    EXPECT_EQ(lines[4], zero + zero + zero + zero);       // block line 3: slots 2, 7, 10, 13
    EXPECT_EQ(lines[12], zero + zero);                    // block line 11: slots 19, 20
    EXPECT_EQ(lines[2 + 3 * 13], three);                  // the second grade of situation 0
    EXPECT_EQ(lines[81], two);                            // situation 1
    EXPECT_EQ(lines[243], three);                         // the mixed part, situation 0
    EXPECT_EQ(lines[363], zero + zero + zero);            // section-force factors, SKK400
    EXPECT_EQ(lines[364], zero + zero + zero);
    EXPECT_EQ(File_Bytes(file).substr(0, 12), two + "\r\n");
}

TEST(PartialFactorFile, FactorsAreRoundedToTwoDecimalsInTenCharacters) {
    Table t;
    t.grade[0][0][0][0] = 12.5;     // five blanks and 12.50
    t.grade[0][0][2][0] = 123.456;  // four blanks and 123.46
    t.grade[0][0][7][0] = -0.004;   // rounds to zero and loses its sign
    const fs::path file = Temp_Folder("bks_round") / "round.bks";
    ASSERT_TRUE(Write_Bks(file, t));
    const auto lines = Lines(file);
    EXPECT_EQ(lines[2], "     12.50");
    EXPECT_EQ(lines[4].substr(0, 20), "    123.46      0.00");
}

TEST(PartialFactorFile, AnExportReadBackRestoresEveryEntryOfAllThreeParts) {
    const fs::path file = Temp_Folder("bks_round_trip") / "all.bks";
    const Table t = Filled_Partial_Factors();
    ASSERT_TRUE(Write_Bks(file, t));
    Table back;
    ASSERT_TRUE(Read_Bks(file, back));
    EXPECT_TRUE(back == t);
    // Slot 13 of grade 1, situation 2, kind 1 is the fourth field of block line 3.
    const auto lines = Lines(file);
    const int block = 2 * 81 + 1 + 1 + 3 * 13 + 1 + 13 * 1;
    EXPECT_EQ(lines[block + 2].substr(30, 10), "   2153.25");
}

// A first count of 1 carries one grade group for situation 0: grade 1 keeps
// its values and the next line is situation 1's count.
TEST(PartialFactorFile, CountsComeFromTheFile) {
    const fs::path folder = Temp_Folder("bks_counts");
    const Table full = Filled_Partial_Factors();
    ASSERT_TRUE(Write_Bks(folder / "full.bks", full));
    auto lines = Lines(folder / "full.bks");
    lines[0] = "         1";
    lines.erase(lines.begin() + 41, lines.begin() + 81);  // situation 0's second group
    Write_Lines(folder / "one.bks", lines);
    Table read;
    read.grade[0][1][2][0] = 9.99;
    ASSERT_TRUE(Read_Bks(folder / "one.bks", read));
    Table expected = full;
    expected.grade[0][1] = Table{}.grade[0][1];
    expected.grade[0][1][2][0] = 9.99;
    EXPECT_TRUE(read == expected);
}

// Each bad file gives one message naming the file; the table keeps every value.
TEST(PartialFactorFile, ABadFileIsRefusedAndTheTableStaysAsItWas) {
    const fs::path folder = Temp_Folder("bks_bad");
    ASSERT_TRUE(Write_Bks(folder / "good.bks", Filled_Partial_Factors()));
    const auto good = Lines(folder / "good.bks");
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::string message;
    };
    auto with = [&](int line, std::string text) {
        auto l = good;
        l[static_cast<std::size_t>(line)] = std::move(text);
        return l;
    };
    const Case cases[] = {
        {"short", {good.begin(), good.begin() + 200}, "ファイルが途中で終わっています（200 行しかありません）"},
        {"third_grade", with(0, "         3"), "鋼材の種類 の数 3 が範囲 0～2 を外れています（1 行目）"},
        {"absurd_kinds", with(243, "     99999"), "桟橋種類 の数 99999 が範囲 0～3 を外れています（244 行目）"},
        {"fourth_kind", with(1, "         4"), "桟橋種類 の数 4 が範囲 0～3 を外れています（2 行目）"},
        {"negative", with(1, "        -1"), "桟橋種類 の数 -1 が範囲 0～3 を外れています（2 行目）"},
        {"no_count", with(1, "       abc"), "桟橋種類の数 の値「abc」は数値ではありません（2 行目）"},
        {"half_count", with(1, "       2.5"), "桟橋種類 の数 2.5 は整数ではありません（2 行目）"},
        // A factor is the number its field holds, whole, or the file is refused.
        {"infinite", with(2, "    1e9999"), "部分係数 の値「1e9999」は有限の数ではありません（3 行目）"},
        {"decimal_comma", with(2, "      1,10"), "部分係数 の値「1,10」は数値ではありません（小数点は「.」です）（3 行目）"},
        {"nan", with(2, "       nan"), "部分係数 の値「nan」は数値ではありません（3 行目）"},
        {"blank", with(2, "          "), "部分係数 の欄に数値がありません（3 行目）"},
        // A field is its ten columns, and nothing follows a line's last one.
        {"moved_right", with(2, "        1.10"), "部分係数 の値「1.10」が欄（1～10 桁目）をはみ出しています（3 行目）"},
        {"text_after", with(2, good[2] + " x"), "部分係数 の欄の後の「x」は読めません（値の後は空白か「$」で始まる注記です）（3 行目）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder / (std::string(c.name) + ".bks");
        Write_Lines(file, c.lines);
        Table t;
        t.mixed[2][6][1] = 1.5;
        const Table before = t;
        const auto r = Read_Bks(file, t);
        EXPECT_FALSE(r);
        EXPECT_NE(r.message.find(file.string()), std::string::npos) << r.message;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        EXPECT_TRUE(t == before);
    }
    Table t = Filled_Partial_Factors();
    const auto r = Read_Bks(folder / "missing.bks", t);
    EXPECT_FALSE(r);
    EXPECT_NE(r.message.find("missing.bks\nファイルを開けません"), std::string::npos) << r.message;
    EXPECT_TRUE(t == Filled_Partial_Factors());
}

// A factor too wide for its field, or a target the folder cannot take,
// writes nothing: the old file keeps its bytes.
TEST(PartialFactorFile, AFailedExportLeavesTheOldFileAsItWas) {
    const fs::path folder = Temp_Folder("bks_write_fail");
    const fs::path file = folder / "old.bks";
    ASSERT_TRUE(Write_Bks(file, Filled_Partial_Factors()));
    const std::string old = File_Bytes(file);
    Table wide;
    wide.section_force[1][2] = 1e7;  // "10000000.00" takes eleven characters
    auto r = Write_Bks(file, wide);
    EXPECT_FALSE(r);
    EXPECT_NE(r.message.find("old.bks\nに書き込めません。\n部分係数 10000000.00 が 10 桁に収まりません"),
              std::string::npos)
        << r.message;
    EXPECT_EQ(File_Bytes(file), old);

    fs::create_directory(folder / "taken.bks");
    r = Write_Bks(folder / "taken.bks", Table{});
    EXPECT_FALSE(r);
    EXPECT_NE(r.message.find("taken.bks\nに書き込めません。"), std::string::npos) << r.message;
    EXPECT_TRUE(fs::is_directory(folder / "taken.bks"));
    r = Write_Bks(folder / "no such folder" / "x.bks", Table{});
    EXPECT_FALSE(r);
}
