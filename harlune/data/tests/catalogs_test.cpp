// The hollow-girder and steel-pipe-pile catalogue readers.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/format.hpp"
#include "common/text_file.hpp"
#include "harlune/catalogs.hpp"
#include "sample_projects.hpp"

using namespace harlune;
using namespace harlune::test;
namespace fs = std::filesystem;

namespace {

// A catalogue of `count` entries; entry i has section values 1000 i + q and
// geometry values 10 i + k in 8-column fields.
std::vector<std::string> Horo_Lines(int count, int geometry_lines) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back(i == 0 ? "  ＡＢ桁 type 0" : "type " + std::to_string(i));
        // The half added on the second line tells the two lines apart when read back: entry 3 has
        // 3004.00 in field 4 of the first and 3007.50 in field 7 of the second, read as
        // section[4][0] and section[7][1].
        for (int s = 0; s < 2; ++s) {
            std::string line;
            for (int q = 0; q < 8; ++q) line += *common::Fmt_Right(1000.0 * i + q + 0.5 * s, "0.00", 11);
            lines.push_back(line);
        }
        // Numbering runs on across the lines, so field k of line g becomes geometry[8 g + k];
        // entry 3 ends its third line with 30 + 16 + 7 = 53.
        for (int g = 0; g < geometry_lines; ++g) {
            std::string line;
            for (int k = 0; k < 8; ++k) line += *common::Fmt_Right(10 * i + 8 * g + k, "0", 8);
            lines.push_back(line);
        }
    }
    return lines;
}

// ASSERT_TRUE returns from the enclosing function, which must therefore be void; a failed write
// marks the test failed, but the caller runs on.
void Write(const fs::path& path, const std::vector<std::string>& lines) {
    ASSERT_TRUE(common::WriteTextLines(path, lines));
}

}  // namespace

TEST(HoroCatalog, PcHoroChoosesTheCatalogue) {
    const auto folder = Temp_Folder("pc_horo");
    Write(folder / "HoroData.hro", Horo_Lines(16, 3));
    Write(folder / "HoroData.hro2", Horo_Lines(28, 4));
    // The text is judged as a number: 0, a blank and 0.4, and the non-numeric abc select the
    // 16-type file, while 1, 2 and -1 select the 28-type one.
    const std::pair<const char*, int> cases[] = {{"0", 16}, {"1", 28}, {"2", 28}, {"-1", 28}, {"abc", 16}, {" 0.4", 16}};
    for (auto [text, count] : cases) {
        Write(folder / "PC_HORO", {text});
        Horo_Catalog c;
        auto r = Load_Horo_Catalog(folder, c);
        ASSERT_TRUE(r.ok) << text << ": " << r.message;
        EXPECT_EQ(c.Horo_Count, count) << text;
        EXPECT_EQ(c.Loaded_Count, count) << text;
        EXPECT_EQ(c.entries[count - 1].name, "type " + std::to_string(count - 1)) << text;
        EXPECT_EQ(c.entries[count].name, "") << text;
        // the 28-type file fills geometry 24-31, the 16-type file leaves them 0
        EXPECT_EQ(c.entries[1].geometry[24], count == 28 ? 34.0 : 0.0) << text;
    }
    fs::remove_all(folder);
}

TEST(HoroCatalog, EntryLayout) {
    const auto folder = Temp_Folder("horo_layout");
    auto lines = Horo_Lines(16, 3);
    lines[4] = "     1     2";  // geometry line of entry 0 with two fields only
    Write(folder / "HoroData.hro", lines);
    Horo_Catalog c;
    c.Horo_Count = 16;
    ASSERT_TRUE(Read_HoroData16(folder / "HoroData.hro", c).ok);
    const auto& e = c.entries[0];
    EXPECT_EQ(e.name, "  ＡＢ桁 type 0");  // leading blanks kept
    EXPECT_EQ(c.entries[3].section[4][0], 3004.0);
    EXPECT_EQ(c.entries[3].section[7][1], 3007.5);
    EXPECT_EQ(c.entries[3].geometry[23], 53.0);
    EXPECT_EQ(e.geometry[8], 1.0);
    EXPECT_EQ(e.geometry[9], 2.0);
    EXPECT_EQ(e.geometry[10], 0.0);
    EXPECT_EQ(c.Find(15), &c.entries[15]);
    EXPECT_EQ(c.Find(16), nullptr);
    EXPECT_EQ(c.Find(-1), nullptr);
    fs::remove_all(folder);
}

TEST(HoroCatalog, ShortFileIsReportedAndKeepsWhatWasRead) {
    const auto folder = Temp_Folder("horo_short");
    auto lines = Horo_Lines(28, 4);
    // An entry takes 1 + 2 + 4 = 7 lines, so 73 lines hold ten whole entries plus the name and
    // section lines of entry 10, which must not count as loaded.
    lines.resize(7 * 10 + 3);
    Write(folder / "HoroData.hro2", lines);
    Write(folder / "PC_HORO", {"1"});
    Horo_Catalog c;
    auto r = Load_Horo_Catalog(folder, c);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("HoroData.hro2"), std::string::npos) << r.message;
    EXPECT_EQ(c.Loaded_Count, 10);
    EXPECT_NE(c.Find(9), nullptr);
    EXPECT_EQ(c.Find(10), nullptr);

    // Without PC_HORO the load must fail and name it, not fall back on a default catalogue.
    fs::remove(folder / "PC_HORO");
    r = Load_Horo_Catalog(folder, c);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("PC_HORO"), std::string::npos) << r.message;
    fs::remove_all(folder);
}
