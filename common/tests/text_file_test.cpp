#include <gtest/gtest.h>
#include <iconv.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/text_file.hpp"
#include "test_folder.hpp"

using namespace common;
namespace fs = std::filesystem;

namespace {

using TempDir = common::test::TestFolder;
using common::test::BytesOf;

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
    EXPECT_EQ(BytesOf(dir / "a.txt"), expected);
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

TEST_F(TempDir, ReaderLineEndsAndLineCounts) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"empty file", "", {}},
        {"one line without its end", "a", {"a"}},
        {"one line with CR LF", "a\r\n", {"a"}},
        {"a CR alone ends the last line", "a\r", {"a"}},
        {"a CR alone inside a line stays", "a\rb\r\n", {"a\rb"}},
        {"only the last CR before LF goes", "a\r\r\n", {"a\r"}},
        {"empty lines", "\r\n\n\r\n", {"", "", ""}},
        {"CP932 text", "\x8e\x56\r\nx", {"桟", "x"}},
    };
    for (const Case& c : cases) {
        {
            std::ofstream out(dir / "f.txt", std::ios::binary | std::ios::trunc);
            out << c.bytes;
        }
        LineReader reader(dir / "f.txt");
        ASSERT_TRUE(reader.IsOpen()) << c.name;
        EXPECT_EQ(reader.LineCount(), c.lines.size()) << c.name;
        std::vector<std::string> lines;
        for (std::string line; reader.ReadLine(line);) lines.push_back(line);
        EXPECT_FALSE(reader.failed()) << c.name;
        EXPECT_TRUE(reader.AtEnd()) << c.name;
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_EQ(reader.LineNumber(), c.lines.size()) << c.name;
    }

    // A file whose size says nothing of its contents is read to its end.
    std::vector<std::string> status;
    ASSERT_TRUE(ReadTextLines("/proc/self/status", status));
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.front().rfind("Name:", 0), 0u) << status.front();

    // A file of many lines is read whole.
    std::string big;
    for (int k = 0; k < 100000; ++k) big += std::to_string(k) + "\r\n";
    {
        std::ofstream out(dir / "big.txt", std::ios::binary);
        out << big << "last";
    }
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(dir / "big.txt", lines));
    ASSERT_EQ(lines.size(), 100001u);
    EXPECT_EQ(lines[99999], "99999");
    EXPECT_EQ(lines.back(), "last");

    // A file larger than the reader's window of a megabyte: a line longer
    // than the window, then lines of seven bytes, so that the window's edges
    // fall at every place of a line (inside its character, between CR and
    // LF); the count asked after two lines counts those two as well.
    std::vector<std::string> expected = {std::string(1500000, 'x')};
    std::string windows = expected[0] + "\r\n";
    while (windows.size() < (3u << 20)) {
        windows += "abc\x8e\x56\r\n";
        expected.push_back("abc桟");
    }
    windows += "end";
    expected.push_back("end");
    {
        std::ofstream out(dir / "windows.txt", std::ios::binary);
        out << windows;
    }
    LineReader reader(dir / "windows.txt");
    std::vector<std::string> read;
    for (std::string line; reader.ReadLine(line);) read.push_back(line);
    EXPECT_FALSE(reader.failed());
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.LineNumber(), expected.size());
    EXPECT_TRUE(read == expected);
    LineReader counted(dir / "windows.txt");
    std::string line;
    ASSERT_TRUE(counted.ReadLine(line) && counted.ReadLine(line));
    EXPECT_EQ(counted.LineCount(), expected.size());
    EXPECT_TRUE(counted.ReadLine(line));
    EXPECT_EQ(line, "abc桟");

    LineReader missing(dir / "missing.txt");
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(missing.error(), (dir / "missing.txt").string() + " を開けません: ファイルまたはフォルダがありません");
    EXPECT_TRUE(missing.NotThere());
    EXPECT_FALSE(missing.ReadLine(line));
    EXPECT_EQ(missing.LineCount(), 0u);
}

// The converter itself, one call for the whole text: what Cp932ToUtf8 and
// Utf8ToCp932 must give for every character, whatever way they take.
bool ConvertWhole(const char* to, const char* from, const std::string& in, std::string& out) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    out.assign(in.size() * 4 + 16, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    out.resize(out.size() - dstLeft);
    return r == 0 && srcLeft == 0;
}

bool ConvertWhole(const std::string& cp932, std::string& utf8) { return ConvertWhole("UTF-8", "CP932", cp932, utf8); }

std::string Utf8Of(unsigned point) {
    std::string s;
    if (point < 0x80) {
        s += char(point);
    } else if (point < 0x800) {
        s += char(0xC0 | (point >> 6));
        s += char(0x80 | (point & 0x3F));
    } else {
        s += char(0xE0 | (point >> 12));
        s += char(0x80 | ((point >> 6) & 0x3F));
        s += char(0x80 | (point & 0x3F));
    }
    return s;
}

TEST(Cp932, EveryCharacterDecodesAsTheConverterDecodesIt) {
    int differences = 0;
    for (int lead = 0; lead < 256; ++lead)
        for (int trail = 0; trail < 256; ++trail) {
            // Between ASCII text, so that a byte taken alone is followed by more.
            const std::string cp932 = std::string("a") + char(lead) + char(trail) + "z";
            std::string expected, got, error;
            const bool expectedOk = ConvertWhole(cp932, expected);
            const bool ok = Cp932ToUtf8(cp932, got, &error);
            if (ok != expectedOk || (ok && got != expected)) {
                if (++differences <= 5) ADD_FAILURE() << "bytes " << lead << " " << trail << ": " << error;
            } else if (!ok) {
                EXPECT_EQ(error.rfind("CP932 の文字にならないバイト 0x", 0), 0u) << error;
            }
        }
    EXPECT_EQ(differences, 0);

    struct Case {
        std::string cp932;
        const char* error;
    };
    const Case refused[] = {
        {"ab\x81", "CP932 の文字にならないバイト 0x81 があります（3 バイト目）"},  // a lead byte at the end of the line
        {"\x82\xa0\x81\x0a", "CP932 の文字にならないバイト 0x81 があります（3 バイト目）"},
        {"\xa0", "CP932 の文字にならないバイト 0xA0 があります（1 バイト目）"},
    };
    for (const Case& c : refused) {
        std::string out, error;
        std::string expected;
        EXPECT_FALSE(ConvertWhole(c.cp932, expected));
        EXPECT_FALSE(Cp932ToUtf8(c.cp932, out, &error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(Cp932, EveryCharacterEncodesAsTheConverterEncodesIt) {
    int differences = 0;
    for (unsigned point = 0; point < 0x10000; ++point) {
        if (point >= 0xD800 && point <= 0xDFFF) continue;
        // Between a Japanese character and ASCII, so that no text is plain ASCII.
        const std::string utf8 = "桟" + Utf8Of(point) + "z";
        std::string expected, got, error;
        const bool expectedOk = ConvertWhole("CP932", "UTF-8", utf8, expected);
        const bool ok = Utf8ToCp932(utf8, got, &error);
        if ((ok != expectedOk || (ok && got != expected)) && ++differences <= 5)
            ADD_FAILURE() << "U+" << std::hex << point << ": " << error;
    }
    EXPECT_EQ(differences, 0);

    struct Case {
        std::string utf8;
        std::string error;
    };
    const Case refused[] = {
        {"a😀", "CP932 で表せない文字があります: \"😀\""},  // beyond the plane
        {"桟€", "CP932 で表せない文字があります: \"€\""},
        {"x\xC0\x80y", "CP932 で表せない文字があります: \"\xC0\x80\""},        // overlong
        {"\xED\xA0\x80", "CP932 で表せない文字があります: \"\xED\xA0\x80\""},  // surrogate
        {"ab\xE3\x81", "途中で切れた文字があります: \"\xE3\x81\""},
        {"ab\x80", "CP932 で表せない文字があります: \"\x80\""},
    };
    for (const Case& c : refused) {
        std::string out, error;
        EXPECT_FALSE(Utf8ToCp932(c.utf8, out, &error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

// Runs of ASCII are copied eight bytes at a time: runs of every length
// around that width, before, between and after Japanese text, and a bad
// byte after a long run, give what the converter gives.
TEST(Cp932, AsciiRunsOfAnyLengthBesideJapaneseAsTheConverter) {
    const std::string ascii = "0123456789 ~\\.-+ABCDEFGHIJ";
    for (std::size_t n = 0; n <= 18; ++n)
        for (std::size_t m = 0; m <= 18; ++m) {
            const std::string utf8 = ascii.substr(0, n) + "桟橋の" + ascii.substr(ascii.size() - m) + "種類" +
                                     ascii.substr(0, (n + m) % 19);
            std::string expected, cp932, error;
            ASSERT_TRUE(ConvertWhole("CP932", "UTF-8", utf8, expected));
            ASSERT_TRUE(Utf8ToCp932(utf8, cp932, &error)) << n << " " << m << ": " << error;
            EXPECT_EQ(cp932, expected) << n << " " << m;
            std::string back;
            ASSERT_TRUE(Cp932ToUtf8(cp932, back, &error)) << n << " " << m << ": " << error;
            EXPECT_EQ(back, utf8) << n << " " << m;

            // A lead byte without its trail after the run is named at its offset.
            const std::string cut = cp932.substr(0, n) + "\x82\xa0" + ascii.substr(0, m) + "\x81";
            EXPECT_FALSE(Cp932ToUtf8(cut, back, &error));
            EXPECT_EQ(error,
                      "CP932 の文字にならないバイト 0x81 があります（" + std::to_string(n + 2 + m + 1) + " バイト目）")
                << n << " " << m;
        }
}

TEST_F(TempDir, InvalidBytesAndUnencodableCharactersAreReported) {
    {
        std::ofstream out(dir / "bad.txt", std::ios::binary);
        out << "ok\r\n\x81\r\n";
    }
    std::vector<std::string> lines;
    std::string error;
    EXPECT_FALSE(ReadTextLines(dir / "bad.txt", lines, &error));
    EXPECT_EQ(error, (dir / "bad.txt").string() + " 2行目: CP932 の文字にならないバイト 0x81 があります（1 バイト目）");

    std::string out;
    EXPECT_FALSE(Utf8ToCp932("😀", out, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(TempDir, FailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(WriteTextLines(dir / "c.txt", {"old"}));
    std::string error;
    EXPECT_FALSE(WriteTextLines(dir / "c.txt", {"new", "bad 😀"}, &error));
    EXPECT_EQ(BytesOf(dir / "c.txt"), "old\r\n");
    // no temporary file is left behind
    int count = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++count;
    EXPECT_EQ(count, 1);

    TextWriter writer;
    EXPECT_FALSE(writer.Open(dir / "missing" / "d.txt"));
    EXPECT_FALSE(writer.WriteLine("x"));
    EXPECT_FALSE(writer.Close());
}

// The characters a file cannot hold, each once in the order met; none in a
// text CP932 holds whole (half-width kana and the NEC row included).
TEST(Cp932, CharactersNotHeldAreNamedOnceInOrder) {
    EXPECT_TRUE(CharsNotInCp932("杭ﾊ①abc").empty());
    EXPECT_EQ(CharsNotInCp932("Caféの鷗外é😀"), (std::vector<std::string>{"é", "鷗", "😀"}));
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
