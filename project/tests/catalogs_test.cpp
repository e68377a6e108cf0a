// The hollow-girder and steel-pipe-pile catalogue readers.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/format.hpp"
#include "common/text_file.hpp"
#include "project/catalogs.hpp"
#include "sample_projects.hpp"

using namespace harlune;
using namespace harlune::test;
namespace fs = std::filesystem;

namespace {

// A catalogue of `count` entries; entry i has section values 1000 i + q and
// geometry values 10 i + k in 8-column fields.
std::vector<std::string> Horo_Lines(int count, int geometry_lines) {
    // Each entry takes one name line, two section lines and `geometry_lines` geometry lines, so 6
    // lines with 3 and 7 with 4. The tests below find their lines by this arithmetic, so a change
    // here moves them all.
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        // Entry 0 starts with two blanks and full-width characters, so that EntryLayout can check
        // that the name is neither trimmed nor garbled.
        lines.push_back(i == 0 ? "  ＡＢ桁 type 0" : "type " + std::to_string(i));
        for (int s = 0; s < 2; ++s) {
            std::string line;
            // The half tells the two section lines apart: entry 3, q = 7 gives 3007.00 on the
            // first line and 3007.50 on the second, read back as section[7][0] and section[7][1].
            for (int q = 0; q < 8; ++q) line += *common::Fmt_Right(1000.0 * i + q + 0.5 * s, "0.00", 11);
            lines.push_back(line);
        }
        for (int g = 0; g < geometry_lines; ++g) {
            std::string line;
            // Eight values to a line, numbered on across the lines: entry 1 with g = 3, k = 0
            // gives 10 + 24 = 34, which lands in geometry[24].
            for (int k = 0; k < 8; ++k) line += *common::Fmt_Right(10 * i + 8 * g + k, "0", 8);
            lines.push_back(line);
        }
    }
    return lines;
}

void Write(const fs::path& path, const std::vector<std::string>& lines) {
    // A failed ASSERT returns from this helper only; the calling test runs on with the failure
    // recorded.
    ASSERT_TRUE(common::WriteTextLines(path, lines));
}

}  // namespace

TEST(HoroCatalog, PcHoroChoosesTheCatalogue) {
    const auto folder = Temp_Folder("pc_horo");
    Write(folder / "HoroData.hro", Horo_Lines(16, 3));
    Write(folder / "HoroData.hro2", Horo_Lines(28, 4));
    // PC_HORO is read as the batch programs read it: a "$" line is a comment;
    // a file without its switch is 0, and says so.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"0"}, 16}, {{"1"}, 28}, {{"2"}, 28}, {{"-1"}, 28}, {{"$ 28-type", "1"}, 28}, {{"$ none"}, 16}};
    for (const auto& [lines, count] : cases) {
        // The last line identifies the case: it is the switch itself, or "$ none" where the file
        // holds only a comment.
        const std::string text = lines.back();
        Write(folder / "PC_HORO", lines);
        Horo_Catalog c;
        auto r = Load_Horo_Catalog(folder, c);
        ASSERT_TRUE(r.ok) << text << ": " << r.message;
        // Only the file without a switch warns. A 0 that is written out chooses the same 16 types
        // silently, and so do the other numbers with their 28.
        EXPECT_EQ(r.warnings, text == "$ none" ? std::vector<std::string>{"PC_HORO に切替が 1 個ありません（0 個）: "
                                                                          "ない切替を 0 とし、16 種類のホロー桁のカタログ "
                                                                          "HoroData.hro を使います"}
                                               : std::vector<std::string>{})
            << text;
        EXPECT_EQ(c.Horo_Count, count) << text;
        EXPECT_EQ(c.Loaded_Count, count) << text;
        EXPECT_EQ(c.entries[count - 1].name, "type " + std::to_string(count - 1)) << text;
        // The slot after the last entry must exist and stay unnamed, so the array has to be longer
        // than the larger catalogue's 28 entries.
        EXPECT_EQ(c.entries[count].name, "") << text;
        // the 28-type file fills geometry 24-31, the 16-type file leaves them 0
        EXPECT_EQ(c.entries[1].geometry[24], count == 28 ? 34.0 : 0.0) << text;
    }
    // A fraction or a word selects no catalogue: refused by name and line.
    for (const char* text : {"0.6", "abc"}) {
        Write(folder / "PC_HORO", {text});
        Horo_Catalog c;
        auto r = Load_Horo_Catalog(folder, c);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_EQ(r.message,
                  std::string("PC_HORO の 1 行目: 1 番目の切替「") + text + "」は整数（-32768～32767）ではありません");
    }
    fs::remove_all(folder);
}

TEST(HoroCatalog, EntryLayout) {
    const auto folder = Temp_Folder("horo_layout");
    auto lines = Horo_Lines(16, 3);
    lines[4] = "     1     2";  // geometry line of entry 0 with two fields only
    Write(folder / "HoroData.hro", lines);
    Horo_Catalog c;
    // The reader is called directly here, without PC_HORO to choose a catalogue, so the test sets
    // the count itself.
    c.Horo_Count = 16;
    ASSERT_TRUE(Read_HoroData16(folder / "HoroData.hro", c).ok);
    const auto& e = c.entries[0];
    EXPECT_EQ(e.name, "  ＡＢ桁 type 0");  // leading blanks kept
    EXPECT_EQ(c.entries[3].section[4][0], 3004.0);
    EXPECT_EQ(c.entries[3].section[7][1], 3007.5);
    EXPECT_EQ(c.entries[3].geometry[23], 53.0);
    EXPECT_EQ(e.geometry[8], 1.0);
    EXPECT_EQ(e.geometry[9], 2.0);
    // A field the short line does not reach reads 0; it is not filled from the next line.
    EXPECT_EQ(e.geometry[10], 0.0);
    EXPECT_EQ(c.Find(15), &c.entries[15]);
    // An index outside 0 to 15 gives a null pointer, so callers have to test the result before
    // using it.
    EXPECT_EQ(c.Find(16), nullptr);
    EXPECT_EQ(c.Find(-1), nullptr);
    fs::remove_all(folder);
}

TEST(HoroCatalog, ShortFileIsReportedAndKeepsWhatWasRead) {
    const auto folder = Temp_Folder("horo_short");
    auto lines = Horo_Lines(28, 4);
    // Ten whole entries of 7 lines, then the name and both section lines of entry 10 without its
    // geometry: 73 lines.
    lines.resize(7 * 10 + 3);
    Write(folder / "HoroData.hro2", lines);
    Write(folder / "PC_HORO", {"1"});
    Horo_Catalog c;
    auto r = Load_Horo_Catalog(folder, c);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("HoroData.hro2"), std::string::npos) << r.message;
    // The cut entry is not counted, and Find refuses its index although part of it stood in the
    // file.
    EXPECT_EQ(c.Loaded_Count, 10);
    EXPECT_NE(c.Find(9), nullptr);
    EXPECT_EQ(c.Find(10), nullptr);

    // A missing PC_HORO is an error, unlike one that is there but holds no switch, which falls
    // back to 0 with a warning.
    fs::remove(folder / "PC_HORO");
    r = Load_Horo_Catalog(folder, c);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("PC_HORO"), std::string::npos) << r.message;
    fs::remove_all(folder);
}

// A girder's section or geometry value with a decimal comma or a letter
// refuses the catalogue by its line; the entries before it are kept.
TEST(HoroCatalog, AFieldNotANumberInFullIsRefusedByItsLine) {
    const auto folder = Temp_Folder("horo_garbled");
    Write(folder / "PC_HORO", {"1"});
    for (const auto& [line, field] : {std::pair{7 * 3 + 2, 2}, std::pair{7 * 3 + 5, 5}}) {
        auto lines = Horo_Lines(28, 4);
        std::string& changed = lines[line - 1];
        // The third character from the end is the decimal point of 3007.00, giving "3007,00", or
        // the blank before 45, giving "x45".
        changed[changed.size() - 3] = field == 2 ? ',' : 'x';
        Write(folder / "HoroData.hro2", lines);
        Horo_Catalog c;
        const auto r = Load_Horo_Catalog(folder, c);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find("HoroData.hro2\n" + std::to_string(line) + " 行目: カタログ の値「"), std::string::npos)
            << r.message;
        // Entries 0 to 2 were complete before the bad line in entry 3.
        EXPECT_EQ(c.Loaded_Count, 3);
    }
    fs::remove_all(folder);
}

TEST(KuiCatalog, LayoutAndLookups) {
    const auto folder = Temp_Folder("kui");
    const auto path = folder / "Kt_s_jpn.kui";
    // N = 2: three diameters; the second has a blank row count; 600 appears twice
    Write(path, {"          2",
                 "    600.000          2",
                 "      9.000      167.1    74900.0     2497.0       21.2",
                 "     12.000      221.7",
                 "    700.000",
                 "    600.000          1",
                 "      9.000        1.0        2.0        3.0        4.0",
                 "trailing lines are not read"});
    Kui_Catalog c;
    ASSERT_TRUE(Read_KuiCatalog(path, c).ok);
    // This is the last index, not a count: 2 means entries 0, 1 and 2, and loops over the entries
    // run up to and including it.
    EXPECT_EQ(c.Kui_LastIndex, 2);
    EXPECT_EQ(c.entries[1].rows, 0);
    EXPECT_EQ(c.entries[1].diameter, 700.0);
    std::array<double, 4> v{};
    ASSERT_TRUE(c.Find(600.0, 9.0, v));
    EXPECT_EQ(v, (std::array<double, 4>{167.1, 74900.0, 2497.0, 21.2}));  // the first entry of 600 wins
    ASSERT_TRUE(c.Find(600.0, 12.0, v));
    EXPECT_EQ(v, (std::array<double, 4>{221.7, 0.0, 0.0, 0.0}));  // missing fields read 0
    // Find matches the wall thickness against the rows and does not interpolate or take the
    // nearest: 600 has 9 and 12 only. The diameter 700 has no rows at all, and 800 is not in the
    // file.
    EXPECT_FALSE(c.Find(600.0, 14.0, v));
    EXPECT_FALSE(c.Find(700.0, 9.0, v));
    EXPECT_FALSE(c.Find(800.0, 9.0, v));

    // The same catalogue object is read into again, so each read has to replace what the one
    // before left.
    Write(path, {"0", "    800.000          1", "     14.000        1.0        2.0        3.0        4.0", "   1000.000  1"});
    ASSERT_TRUE(Read_KuiCatalog(path, c).ok);
    EXPECT_EQ(c.Kui_LastIndex, 0);  // exactly one entry

    Write(path, {"-1"});
    ASSERT_TRUE(Read_KuiCatalog(path, c).ok);
    // The previous file held 800 with thickness 14; after a last index of -1 the catalogue is
    // empty and it must not be found any more.
    EXPECT_FALSE(c.Find(800.0, 14.0, v));
    fs::remove_all(folder);
}

TEST(KuiCatalog, FailuresNameTheFile) {
    const auto folder = Temp_Folder("kui_bad");
    const auto path = folder / "Kt_s_jpn.kui";
    std::vector<std::string> lines{"50"};
    // Indices 0 to 50 make 51 diameters, 300 to 350, each with a row count of 0, so no thickness
    // lines follow.
    for (int i = 0; i <= 50; ++i) lines.push_back(*common::Fmt_Right(300 + i, "0.000", 11) + "          0");
    Write(path, lines);
    Kui_Catalog c;
    EXPECT_TRUE(Read_KuiCatalog(path, c).ok);  // 51 entries fit
    EXPECT_EQ(c.Kui_LastIndex, 50);

    // Each `said` is a part of the message that belongs to its own cause, so a refusal for another
    // reason does not pass.
    const struct {
        std::vector<std::string> lines;
        std::string said;
    } bad[] = {
        {{"51"}, "範囲を外れています"},                             // more entries than the catalogue holds
        {{"2", "    600.000          1", "      9.000"}, "途中で終わっています"},  // ends early
        {{"0", "    600.000         -2"}, "2 行目: 肉厚の数"},                   // negative row count
        // A number is read whole, never by its leading digits.
        {{"1x"}, "1 行目: カタログ の値「1x」は数値ではありません"},
        {{"0", "    600,000          1"}, "2 行目: カタログ の値「600,000」は数値ではありません（小数点は「.」です）"},
        {{"0", "    600.000          1", "      9.000      167.1    7490a.0"}, "3 行目: カタログ の値「7490a.0」"},
    };
    for (const auto& b : bad) {
        Write(path, b.lines);
        auto r = Read_KuiCatalog(path, c);
        EXPECT_FALSE(r.ok) << b.said;
        EXPECT_NE(r.message.find("Kt_s_jpn.kui"), std::string::npos) << r.message;
        EXPECT_NE(r.message.find(b.said), std::string::npos) << r.message;
    }
    fs::remove_all(folder);
}

// The catalogues shipped in the program folder read completely.
TEST(ShippedCatalogues, ReadCompletely) {
    const fs::path program(VEK_PROGRAM_DIR);
    // Only the pile catalogue decides whether to skip; if it is there and a girder file is not,
    // the test fails.
    if (!fs::exists(common::FindNoCase(program, "Kt_s_jpn.kui"))) GTEST_SKIP() << "no catalogues in the program folder";
    Catalogs c;
    auto r = Load_Catalogs(program, c);
    ASSERT_TRUE(r.ok) << r.message;
    // Compared with the count PC_HORO selected, so the check holds whichever girder catalogue the
    // folder is set to.
    EXPECT_EQ(c.horo.Loaded_Count, c.horo.Horo_Count);
    EXPECT_GT(c.kui.Kui_LastIndex, 0);
    // Every shipped diameter needs at least one thickness row, since Find fails for a diameter
    // without any.
    for (int i = 0; i <= c.kui.Kui_LastIndex; ++i) EXPECT_GT(c.kui.entries[i].rows, 0) << c.kui.entries[i].diameter;

    // The load above follows PC_HORO to one girder file; reading both directly also covers the one
    // it did not choose. The count is set to suit each file before its read.
    Horo_Catalog other;
    other.Horo_Count = 28;
    EXPECT_TRUE(Read_HoroData(common::FindNoCase(program, "HoroData.hro2"), other).ok);
    other.Horo_Count = 16;
    EXPECT_TRUE(Read_HoroData16(common::FindNoCase(program, "HoroData.hro"), other).ok);
}
