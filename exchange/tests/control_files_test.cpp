// CAL_DATA, TIMEDATE and PC_HORO: what the writer writes the reader gives
// back, what a hand-edited or damaged file gives, and the catalogue each
// PC_HORO switch selects.

#include <optional>
#include <string>
#include <vector>

#include "common/girder_catalog.hpp"
#include "exchange/control_files.hpp"
#include "exchange_folder.hpp"

namespace exchange {
namespace {

class ControlFiles : public test::ExchangeFolder {};

TEST_F(ControlFiles, CalDataRoundTrip) {
    CalData data;
    EXPECT_EQ(ReadCalData(dir, data), ControlRead::Missing);
    ASSERT_TRUE(WriteCalData(dir, {"桟橋１", "/home/u/データ/"}));
    EXPECT_EQ(Bytes("CAL_DATA"), "\x8e\x56\x8b\xb4\x82\x50\r\n/home/u/\x83\x66\x81\x5b\x83\x5e/\r\n");
    ASSERT_EQ(ReadCalData(dir, data), ControlRead::Read);
    EXPECT_EQ(data.projectName, "桟橋１");
    EXPECT_EQ(data.dataFolder, "/home/u/データ/");

    // Lines the file lacks read as empty, over what the record held.
    Put("CAL_DATA", "pier\r\n");
    ASSERT_EQ(ReadCalData(dir, data), ControlRead::Read);
    EXPECT_EQ(data.projectName, "pier");
    EXPECT_EQ(data.dataFolder, "");
}

TEST_F(ControlFiles, TimeDateRoundTrip) {
    ASSERT_TRUE(WriteTimeDate(dir, {2026, 12, 1, 9, 5, 33}));
    EXPECT_EQ(Bytes("TIMEDATE"), "26/12/01\r\n09:05:33\r\n");
    TimeDate t;
    ASSERT_EQ(ReadTimeDate(dir, t), ControlRead::Read);
    EXPECT_EQ(t.year, 26);
    EXPECT_EQ(t.month, 12);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.hour, 9);
    EXPECT_EQ(t.minute, 5);
    EXPECT_EQ(t.second, 33);
    EXPECT_TRUE(t.asWritten);
}

TEST_F(ControlFiles, TimeDateAsFound) {
    // Each number from its two-byte field; the last runs to the line's end.
    struct { const char* content; TimeDate time; } cases[] = {
        {"26/03/15\r\n09:05:30\r\n", {26, 3, 15, 9, 5, 30, true}},
        {"26/3/15\r\n9:05:30\r\n", {26, 3, 5, 9, 5, 0, false}},
        {"2026/03/15\r\n09:05:30\r\n", {20, 6, 3, 9, 5, 30, false}},
        {"26/03/150\r\n09:05:3\r\n", {26, 3, 150, 9, 5, 3, false}},
        {"26/03/15\r\n", {26, 3, 15, 0, 0, 0, false}},
        {"", {0, 0, 0, 0, 0, 0, false}},
    };
    for (const auto& c : cases) {
        Put("TIMEDATE", c.content);
        TimeDate t;
        ASSERT_EQ(ReadTimeDate(dir, t), ControlRead::Read) << c.content;
        EXPECT_EQ(t.year, c.time.year) << c.content;
        EXPECT_EQ(t.month, c.time.month) << c.content;
        EXPECT_EQ(t.day, c.time.day) << c.content;
        EXPECT_EQ(t.hour, c.time.hour) << c.content;
        EXPECT_EQ(t.minute, c.time.minute) << c.content;
        EXPECT_EQ(t.second, c.time.second) << c.content;
        EXPECT_EQ(t.asWritten, c.time.asWritten) << c.content;
    }
}

TEST_F(ControlFiles, PcHoroRoundTripAndAsFound) {
    std::optional<int> flag;
    EXPECT_EQ(ReadPcHoro(dir, flag), ControlRead::Missing);
    for (int value : {0, 1, 2}) {
        ASSERT_TRUE(WritePcHoro(dir, value));
        EXPECT_EQ(Bytes("PC_HORO"), std::to_string(value) + "\r\n");
        ASSERT_EQ(ReadPcHoro(dir, flag), ControlRead::Read);
        EXPECT_EQ(flag, value);
    }
    struct { const char* content; std::optional<int> flag; } cases[] = {
        {"$ catalogue\r\n1\r\n", 1}, {"  2 28-type\r\n", 2}, {"-1\r\n", -1}, {"x\r\n", 0},
        {"$ only a comment\r\n", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        Put("PC_HORO", c.content);
        ASSERT_EQ(ReadPcHoro(dir, flag), ControlRead::Read) << c.content;
        EXPECT_EQ(flag, c.flag) << c.content;
    }
}

TEST_F(ControlFiles, ZPrHokoRoundTripAndAsFound) {
    ZPrHoko hoko;
    EXPECT_EQ(ReadZPrHoko(dir, hoko), ControlRead::Missing);
    ASSERT_TRUE(WriteZPrHoko(dir, {{"0", "1", "abc", "12345678"}}));
    EXPECT_EQ(Bytes("ZPr_Hoko"), "0\r\n1\r\nabc\r\n12345678\r\n");
    ASSERT_EQ(ReadZPrHoko(dir, hoko), ControlRead::Read);
    EXPECT_EQ(hoko.items, (std::vector<std::string>{"0", "1", "abc", "12345678"}));

    // Commas part items as line ends do; quotes keep a comma and the blanks.
    struct { const char* content; std::vector<std::string> items; } cases[] = {
        {"0,0\r\n1\r\n1\r\n", {"0", "0", "1", "1"}},
        {" 1 , 0\r\n\" 0,1\" , 2\r\n", {"1", "0", " 0,1", "2"}},
        {"0\r\n0\r\n", {"0", "0"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        Put("ZPr_Hoko", c.content);
        ASSERT_EQ(ReadZPrHoko(dir, hoko), ControlRead::Read) << c.content;
        EXPECT_EQ(hoko.items, c.items) << c.content;
    }
}

TEST_F(ControlFiles, AFolderInPlaceOfTheFileIsUnreadable) {
    std::filesystem::create_directory(dir / "CAL_DATA");
    CalData data;
    std::string error;
    EXPECT_EQ(ReadCalData(dir, data, &error), ControlRead::Unreadable);
    EXPECT_FALSE(error.empty());
}

// Harlune and the report tell 0 from not 0; the input check list alone reads
// a third catalogue for 2 and none for another value.
TEST(GirderCatalog, EachSwitchSelectsOneCatalogue) {
    using common::GirderCatalogSet;
    struct { int flag; GirderCatalogSet set; const char* name; int lines; } cases[] = {
        {0, GirderCatalogSet::Two, "HoroData.hro", 6},    {1, GirderCatalogSet::Two, "HoroData.hro2", 7},
        {2, GirderCatalogSet::Two, "HoroData.hro2", 7},   {-1, GirderCatalogSet::Two, "HoroData.hro2", 7},
        {0, GirderCatalogSet::Three, "HoroData.hro", 6},  {1, GirderCatalogSet::Three, "HoroData.hro2", 7},
        {2, GirderCatalogSet::Three, "HoroData.hro3", 7}, {3, GirderCatalogSet::Three, nullptr, 0},
        {-1, GirderCatalogSet::Three, nullptr, 0},
    };
    for (const auto& c : cases) {
        const auto file = common::GirderCatalogOf(c.flag, c.set);
        ASSERT_EQ(file.has_value(), c.name != nullptr) << c.flag;
        if (!file) continue;
        EXPECT_EQ(file->name, c.name) << c.flag;
        EXPECT_EQ(file->linesPerEntry, c.lines) << c.flag;
    }
    EXPECT_EQ(common::GirderCatalogOf(0, GirderCatalogSet::Two)->types, 16);
    EXPECT_EQ(common::GirderCatalogOf(1, GirderCatalogSet::Two)->types, 28);
}

}  // namespace
}  // namespace exchange
