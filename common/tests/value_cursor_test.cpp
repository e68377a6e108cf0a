#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/text_file.hpp"
#include "common/value_cursor.hpp"

namespace {

// Ranges a reader holds what it reads to, as a file's own reader gives them.
constexpr common::limits::Bound kLevel{-200.0, 200.0, "m"};
constexpr common::limits::Bound kPileLength{0.0, 150.0, "m"};
constexpr common::limits::Bound kPlanDimension{0.0, 1000.0, "m"};


using common::ValueCursor;

std::string RefusalOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const common::Refusal& e) {
        return e.what();
    }
    return "(accepted)";
}

}  // namespace

// Each way a value is refused names the file and the line it stands on.
TEST(ValueCursor, RefusalsNameFileAndLine) {
    const std::vector<std::string> lines = {"$ comment", "3, 40000", "2, 12.5, 250", "$", "5", "a", "nan,1"};
    struct Case {
        const char* name;
        std::function<void(ValueCursor&)> read;
        std::string message;
    };
    const Case cases[] = {
        {"integer beyond 16 bits",
         [](ValueCursor& in) {
             in.Line("件数");
             in.Int();
             in.Int();
         },
         "報告書作成用ファイル(t.csv) 2行目: 整数 40000 が範囲 -32768～32767 を外れています"},
        {"level beyond its range",
         [](ValueCursor& in) {
             in.Line("件数");
             in.Line("層");
             in.Real();
             in.Real(kLevel, "層の上端");
             in.Real(kLevel, "層の上端");
         },
         "報告書作成用ファイル(t.csv) 3行目: 層の上端 250 m が範囲 -200～200 m を外れています"},
        {"count above its limit",
         [](ValueCursor& in) {
             in.Line("件数");
             in.Count("層の数", 2);
         },
         "報告書作成用ファイル(t.csv) 2行目: 層の数 3 が上限 2 を超えています"},
        {"count beyond the lines left",
         [](ValueCursor& in) {
             for (int k = 0; k < 3; ++k) in.Line("件数");
             in.Count("杭の数", 10);
         },
         "報告書作成用ファイル(t.csv)が途中で終わっています（5行目の杭の数 5 個分の行がありません）"},
        {"missing line",
         [](ValueCursor& in) {
             for (int k = 0; k < 6; ++k) in.Line("杭");
         },
         "報告書作成用ファイル(t.csv)が途中で終わっています（杭の行がありません）"},
        {"not a number",
         [](ValueCursor& in) {
             for (int k = 0; k < 5; ++k) in.Line("杭");
             in.Real(kPileLength, "杭長");
         },
         "報告書作成用ファイル(t.csv) 7行目: 杭長 の値「nan」は数値ではありません"},
        {"a letter in a count",
         [](ValueCursor& in) {
             for (int k = 0; k < 4; ++k) in.Line("件数");
             in.Count("杭の数", 10);
         },
         "報告書作成用ファイル(t.csv) 6行目: 杭の数 の値「a」は数値ではありません"},
    };
    for (const Case& c : cases) {
        ValueCursor in;
        in.Read(lines, common::ReportInput("t.csv"));
        EXPECT_EQ(RefusalOf([&] { c.read(in); }), c.message) << c.name;
    }
}

// Fields are taken from an offset into the line, each new line from its
// first field, each field read whole: a "-", a quoted text, a field beyond
// the line, digits with letters after them or a fraction for an integer is
// refused naming its place, where the leading-number rule read 0 or the
// digits it begins with (a hand-off file's "2x00000000.00000" read as 2).
TEST(ValueCursor, FieldsWalkEachLineFromItsStartAndAreReadWhole) {
    const std::vector<std::string> lines = {"1, 2.5, 3, 4, 5", "$ 9, 9", "7,-,8", "'x y', 6", "70000",
                                            "2x00000000.00000", "1,5", "1.5"};
    ValueCursor in;
    in.Read(lines, common::ReportInput("w.csv"));
    in.Line("A");
    EXPECT_EQ(in.Int(), 1);
    EXPECT_EQ(in.Real(), 2.5);
    EXPECT_EQ(in.FieldsLeft(), 3);
    in.Line("B");
    EXPECT_EQ(in.FieldsLeft(), 3);
    EXPECT_EQ(in.Int(), 7);
    EXPECT_EQ(RefusalOf([&] { in.Int(); }), "報告書作成用ファイル(w.csv) 3行目: 2 番目の欄 の値「-」は数値ではありません");
    in.Line("C");
    EXPECT_EQ(RefusalOf([&] { in.Int(); }), "報告書作成用ファイル(w.csv) 4行目: 1 番目の欄 の値「'x y'」は数値ではありません");
    EXPECT_EQ(in.Int(), 6);
    EXPECT_EQ(RefusalOf([&] { in.Real(); }), "報告書作成用ファイル(w.csv) 4行目: 3 番目の欄 の欄に数値がありません");
    EXPECT_EQ(in.Current(), "'x y', 6");
    const struct {
        const char* group;
        std::function<void()> read;
        const char* message;
    } refused[] = {
        {"D", [&] { in.Int(); }, "報告書作成用ファイル(w.csv) 5行目: 整数 70000 が範囲 -32768～32767 を外れています"},
        {"E", [&] { in.Real(); }, "報告書作成用ファイル(w.csv) 6行目: 1 番目の欄 の値「2x00000000.00000」は数値ではありません"},
        {"F", [&] { in.Int(); in.Int(); }, "(accepted)"},  // "1,5" is two fields
        {"G", [&] { in.Int(); }, "報告書作成用ファイル(w.csv) 8行目: 1 番目の欄 の値 1.5 は整数ではありません"},
    };
    for (const auto& r : refused) {
        in.Line(r.group);
        EXPECT_EQ(RefusalOf(r.read), r.message) << r.group;
    }
}

// A field its writer always fills is read whole between commas: an empty
// field counts (its neighbours keep their places), and anything but one
// number there is refused by name, where the leading-number rule read 0.
TEST(ValueCursor, WholeFieldsAreOneNumberEach) {
    struct Case {
        const char* line;
        std::string message;  // empty: read as 6.375, 1, 0, 0.25
    } cases[] = {
        {"6.375,1,0,0.25", ""},
        {" 6.375 , +1,0, 2.5e-1", ""},
        {",1,0,0.25", "w.csv 1行目: 幅「」が数値ではありません"},
        {"６.375,1,0,0.25", "w.csv 1行目: 幅「６.375」が数値ではありません"},
        {"6.375m,1,0,0.25", "w.csv 1行目: 幅「6.375m」が数値ではありません"},
        {"6.375,1.0,0,0.25", "w.csv 1行目: 切替「1.0」が整数ではありません"},
        {"6.375,,0,0.25", "w.csv 1行目: 切替「」が整数ではありません"},
        {"6.375,40000,0,0.25", "w.csv 1行目: 整数 40000 が範囲 -32768～32767 を外れています"},
        {"6.375,1,0", "w.csv 1行目: 率「」が数値ではありません"},
        {"6.375 1,0,0.25", "w.csv 1行目: 幅「6.375 1」が数値ではありません"},
        {"1001,1,0,0.25", "w.csv 1行目: 幅 1001 m が範囲 0～1000 m を外れています"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = {c.line};
        ValueCursor in;
        in.Read(lines, {"w.csv"});
        const std::string refusal = RefusalOf([&] {
            in.Line("幅");
            EXPECT_EQ(in.WholeReal(kPlanDimension, "幅"), 6.375);
            EXPECT_EQ(in.WholeInt("切替"), 1);
            EXPECT_EQ(in.WholeInt("元"), 0);
            EXPECT_EQ(in.WholeReal("率"), 0.25);
        });
        EXPECT_EQ(refusal, c.message.empty() ? "(accepted)" : c.message) << c.line;
    }
}

// Lines of numbers by position, as the frame input holds them, each value
// read whole: an empty one, one with letters after its digits or a
// fraction taken as an integer is refused by its place and line.
TEST(ValueCursor, NumberLinesByPosition) {
    const std::vector<std::string> lines = {"1, 2.5,0,-7.9", "3000000000", "1,1e999", "2x00000000.00000,1", "1,,2", "4"};
    ValueCursor in;
    in.Read(lines, {"M.CAL", true});
    common::NumberLine line;
    in.Numbers(line, "A");
    EXPECT_EQ(line.Count(), 4);
    EXPECT_EQ(line(2), 2.5);
    EXPECT_EQ(line(3), 0.0);
    EXPECT_EQ(line(5), 0.0);
    EXPECT_EQ(line.Int(1), 1);
    EXPECT_EQ(RefusalOf([&] { line.Int(4); }), "M.CAL の 1 行目: 4 番目の値 -7.9 は整数ではありません");
    in.Numbers(line, "B");
    EXPECT_EQ(RefusalOf([&] { line.Int(1); }), "M.CAL の 2 行目: 1 番目の値が整数の範囲を外れています");
    EXPECT_EQ(RefusalOf([&] { in.Numbers(line, "C"); }), "M.CAL の 3 行目: 2 番目の欄 の値「1e999」は有限の数ではありません");
    EXPECT_EQ(RefusalOf([&] { in.Numbers(line, "D"); }),
              "M.CAL の 4 行目: 1 番目の欄 の値「2x00000000.00000」は数値ではありません");
    EXPECT_EQ(RefusalOf([&] { in.Numbers(line, "E"); }), "M.CAL の 5 行目: 2 番目の欄 の欄に数値がありません");
    in.Numbers(line, "F");
    EXPECT_EQ(RefusalOf([&] { in.Numbers(line, "G"); }), "M.CAL が途中で終わっています (G)");
}

// A file read from disk counts its lines for the count check, the last one
// without its line end included, and is found whatever the case of its name.
TEST(ValueCursor, FileOnDisk) {
    const auto folder = std::filesystem::temp_directory_path() / ("vek_cursor_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(common::WriteTextLines(folder / "LIST.CSV", {"2", "a", "b"}));
    ValueCursor in;
    EXPECT_FALSE(in.Open(folder, "other.csv", common::ReportInput("other.csv")));
    ASSERT_TRUE(in.Open(folder, "list.csv", common::ReportInput("list.csv")));
    in.Line("件数");
    EXPECT_EQ(in.Count("行の数", 10), 2);
    ASSERT_TRUE(in.Open(folder, "list.csv", common::ReportInput("list.csv")));
    in.Line("件数");
    EXPECT_EQ(RefusalOf([&] { in.Count("行の数", 10, 2); }),
              "報告書作成用ファイル(list.csv)が途中で終わっています（1行目の行の数 2 個分の行がありません）");
    EXPECT_EQ(RefusalOf([] { common::RefuseMissing("x.csv"); }), "報告書作成用ファイル(x.csv)が見つかりません");
    std::filesystem::remove_all(folder);
}
