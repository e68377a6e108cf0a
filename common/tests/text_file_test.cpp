#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/text_file.hpp"

using namespace common;
namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vek_text_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

}  // namespace

TEST_F(TempDir, Cp932RoundTripIsByteExact) {
    const std::vector<std::string> lines = {"$桟橋諸元", "ﾊﾞｰｼﾞｮﾝ", "\u3000", "～", "①", ""};
    std::string error;
    ASSERT_TRUE(WriteTextLines(dir / "a.txt", lines, &error)) << error;
    const std::string expected =
        "$\x8e\x56\x8b\xb4\x8f\x94\x8c\xb3\r\n"
        "\xca\xde\xb0\xbc\xde\xae\xdd\r\n"
        "\x81\x40\r\n"
        "\x81\x60\r\n"
        "\x87\x40\r\n"
        "\r\n";
    EXPECT_EQ(ReadBytes(dir / "a.txt"), expected);
    std::vector<std::string> back;
    ASSERT_TRUE(ReadTextLines(dir / "a.txt", back, &error)) << error;
    EXPECT_EQ(back, lines);
}

TEST_F(TempDir, ReaderAcceptsLfAndLastLineWithoutEnd) {
    {
        std::ofstream out(dir / "b.txt", std::ios::binary);
        out << "one\ntwo\r\n\r\n" << std::string(300, 'z');
    }
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(dir / "b.txt", lines));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "one");
    EXPECT_EQ(lines[1], "two");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3].size(), 300u);
}

TEST_F(TempDir, InvalidBytesAndUnencodableCharactersAreReported) {
    {
        std::ofstream out(dir / "bad.txt", std::ios::binary);
        out << "ok\r\n\x81\r\n";
    }
    std::vector<std::string> lines;
    std::string error;
    EXPECT_FALSE(ReadTextLines(dir / "bad.txt", lines, &error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;

    std::string out;
    EXPECT_FALSE(Utf8ToCp932("😀", out, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(TempDir, FailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(WriteTextLines(dir / "c.txt", {"old"}));
    std::string error;
    EXPECT_FALSE(WriteTextLines(dir / "c.txt", {"new", "bad 😀"}, &error));
    EXPECT_EQ(ReadBytes(dir / "c.txt"), "old\r\n");
    // no temporary file is left behind
    int count = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++count;
    EXPECT_EQ(count, 1);

    TextWriter writer;
    EXPECT_FALSE(writer.Open(dir / "missing" / "d.txt"));
    EXPECT_FALSE(writer.WriteLine("x"));
    EXPECT_FALSE(writer.Close());
}

TEST_F(TempDir, WidthsAndCaseInsensitiveNames) {
    EXPECT_EQ(Cp932Width("abc"), 3u);
    EXPECT_EQ(Cp932Width("杭ﾊ1"), 4u);
    EXPECT_EQ(Cp932Width("😀a"), 3u);
    // Cut between characters, never through a double-byte one.
    EXPECT_EQ(CutToCp932Width("ab杭c", 3), "ab");
    EXPECT_EQ(CutToCp932Width("ab杭c", 4), "ab杭");
    EXPECT_EQ(CutToCp932Width("ﾊﾊ杭", 3), "ﾊﾊ");
    EXPECT_EQ(CutToCp932Width("short", 63), "short");
    ASSERT_TRUE(WriteTextLines(dir / "KJ_Name", {"x"}));
    EXPECT_EQ(FindNoCase(dir, "KJ_NAME").filename(), "KJ_Name");
    EXPECT_EQ(FindNoCase(dir, "none.dat"), dir / "none.dat");
}
