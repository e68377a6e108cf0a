#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/fields.hpp"

using namespace common;

TEST(Fields, NextFieldSplitsOnBlanksOnly) {
    std::string line = "   12.5   3";
    std::string field;
    EXPECT_EQ(NextField(line, field), 1);
    EXPECT_EQ(field, "12.5");
    EXPECT_EQ(line, "   3");
    EXPECT_EQ(NextField(line, field), 1);
    EXPECT_EQ(field, "3");
    EXPECT_EQ(line, "");
    EXPECT_EQ(NextField(line, field), 1);
    EXPECT_EQ(field, "");

    line = "1\t2 3";  // a tab does not separate
    NextField(line, field);
    EXPECT_EQ(field, "1\t2");
}

TEST(Fields, DashIsAnEmptyFieldThatStays) {
    std::string line = "- 7 8";
    std::string field;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(NextField(line, field), 0);
        EXPECT_EQ(field, "-");
        EXPECT_EQ(line, "- 7 8");
    }
    line = "-5 6";
    EXPECT_EQ(NextField(line, field), 1);
    EXPECT_EQ(field, "-5");
    EXPECT_EQ(ToInt(field), -5);
    EXPECT_EQ(ToDouble("-"), 0.0);
}

TEST(Fields, QuotedFields) {
    std::string line = "'A B' 9";
    std::string field;
    EXPECT_EQ(NextField(line, field), 1);
    EXPECT_EQ(field, "'A B'");
    EXPECT_EQ(line, " 9");

    line = "'A B 9";
    NextField(line, field);
    EXPECT_EQ(field, "'A B 9");
}

// Blanks and commas part the fields; a "-" stays where it is; a quote runs
// to its closing quote or to a comma.
TEST(Fields, NextCsvFieldAtTakesEachFieldInTurn) {
    struct Case {
        const char* line;
        const char* fields[6];
    } cases[] = {
        {"12, 3.5 -,7", {"12", "3.5", "-", "-", "-", "-"}},
        {"'ab,cd' 'e f',", {"'ab", "cd'", "'e f'", "", "", ""}},
        {" ,, 1,,2 , ", {"1", "2", "", "", "", ""}},
        {"", {"", "", "", "", "", ""}},
        {"-5,-", {"-5", "-", "-", "-", "-", "-"}},
        {"'open 4", {"'open 4", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        std::size_t pos = 0;
        for (int k = 0; k < 6; ++k) EXPECT_EQ(NextCsvFieldAt(c.line, pos), c.fields[k]) << c.line << " field " << k;
    }
}

TEST(Fields, ConversionsFollowTheCLibrary) {
    EXPECT_DOUBLE_EQ(ToDouble("  3.25xyz"), 3.25);
    EXPECT_DOUBLE_EQ(ToDouble("1e3"), 1000.0);
    EXPECT_DOUBLE_EQ(ToDouble("+.5"), 0.5);
    EXPECT_DOUBLE_EQ(ToDouble("abc"), 0.0);
    EXPECT_DOUBLE_EQ(ToDouble(""), 0.0);
    EXPECT_EQ(ToInt(" 42.9"), 42);
    EXPECT_EQ(ToInt("x"), 0);
    EXPECT_EQ(ToInt("99999999999"), INT_MAX);
}

TEST(Fields, SkipCommentLinesReadsLongLinesWhole) {
    const auto path = std::filesystem::temp_directory_path() / "vek_fields_skip.txt";
    std::string long_line(300, 'x');
    {
        std::ofstream out(path, std::ios::binary);
        out << "$one\r\n$two\r\nthird\r\n" << long_line << "\r\n";
    }
    LineReader reader(path);
    std::string line = "before";
    ASSERT_TRUE(SkipCommentLines(line, reader));
    EXPECT_EQ(line, "third");
    ASSERT_TRUE(SkipCommentLines(line, reader));
    EXPECT_EQ(line, long_line);
    EXPECT_FALSE(SkipCommentLines(line, reader));
    EXPECT_EQ(line, long_line);  // kept at the end of the file
    std::filesystem::remove(path);
}

// A field of fixed columns is its columns: a number moved out of them, or
// text written on after it, runs over an edge and is no number of the
// field; text that fills its columns whole may touch the field beside it,
// as a writer of right-aligned fields puts it down.
TEST(Fields, AFieldOfFixedColumnsIsItsColumns) {
    const struct {
        const char* line;
        int first, width;
        const char* over;  // RunOver
        double number;     // ColumnNumber, NaN for none
    } cases[] = {
        {"      0.150     $note", 1, 11, "", 0.15},
        {"        0.150     $note", 1, 11, "0.150", NAN},   // two columns right: not 0.1
        {"         0.150     $note", 1, 11, "0.150", NAN},  // three: not 0
        {"      0.150abc", 1, 11, "0.150abc", NAN},
        {"      0.150$note", 1, 11, "", 0.15},  // the comment may follow at once
        {"          10000006.500", 12, 11, "", 6.5},  // fills its columns, touching field 1
        {"          10000006.500", 1, 11, "", 1.0},
        {"         1000006.500 ", 1, 11, "1000006.500", NAN},  // the next field does not fill its columns
        {"  1.5 ", 4, 3, "1.5", NAN},  // a number moved left into the field before
        {"地盤     1.0", 3, 8, "", 1.0},     // columns are characters, not bytes
        {"", 1, 11, "", NAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " @" + std::to_string(c.first));
        EXPECT_EQ(RunOver(c.line, c.first, c.width), c.over);
        const auto v = ColumnNumber(c.line, c.first, c.width);
        EXPECT_EQ(v.has_value(), !std::isnan(c.number));
        if (v && !std::isnan(c.number)) {
            EXPECT_EQ(*v, c.number);
        }
    }
    EXPECT_EQ(ColumnRefusal("地域別震度", "        0.150", 1, 11),
              "地域別震度 の値「0.150」が欄（1～11 桁目）をはみ出しています");
    EXPECT_EQ(ColumnRefusal("地域別震度", "      0,150", 1, 11),
              "地域別震度 の値「0,150」は数値ではありません（小数点は「.」です）");
    EXPECT_EQ(ColumnRefusal("地域別震度", "     1E400", 1, 11), "地域別震度 の値「1E400」は有限の数ではありません");

    EXPECT_EQ(TextAfterFields("      0.150     $地域別震度", 12), "");
    EXPECT_EQ(TextAfterFields("      0.150 abc $地域別震度", 12), "abc");
    EXPECT_EQ(TextAfterFields("      0.150", 12), "");
    EXPECT_EQ(TextAfterFields("      0.150          2", 12), "2");
}
