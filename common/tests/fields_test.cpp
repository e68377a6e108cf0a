#include <gtest/gtest.h>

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
