// CAL_DATA, TIMEDATE, KJ_Name and the switch files: what the writer writes
// the reader gives back, what a hand-edited or damaged file gives, and the
// catalogue each PC_HORO switch selects.

#include <sys/stat.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/girder_catalog.hpp"
#include "common/refusal.hpp"
#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "exchange_folder.hpp"
#include "switch_file_cases.hpp"

namespace exchange {
namespace {

class ControlFiles : public test::ExchangeFolder {};

std::string Cp932(const std::string& text) {
    std::string bytes;
    EXPECT_TRUE(common::Utf8ToCp932(text, bytes));
    return bytes;
}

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
}

// A run is dated as the writer writes TIMEDATE, or refused naming the file
// and the line: the leading digits of a garbled line, or 0 for an empty
// one, dated a run no program could tell from an undated one.
TEST_F(ControlFiles, TimeDateIsReadAsWrittenOrRefused) {
    struct {
        const char* content;
        const char* refusal;
    } cases[] = {
        {"", "TIMEDATE の 1 行目に日付（yy/mm/dd）がありません"},
        {"\r\n\r\n", "TIMEDATE の 1 行目に日付（yy/mm/dd）がありません"},
        {"26/03/15\r\n", "TIMEDATE の 2 行目に時刻（hh:mm:ss）がありません"},
        {"26/3/15\r\n9:05:30\r\n", "TIMEDATE の 1 行目「26/3/15」は日付（yy/mm/dd）ではありません"},
        {"2026/03/15\r\n09:05:30\r\n", "TIMEDATE の 1 行目「2026/03/15」は日付（yy/mm/dd）ではありません"},
        {"26/13/15\r\n09:05:30\r\n", "TIMEDATE の 1 行目「26/13/15」は日付（yy/mm/dd）ではありません"},
        {"26/03/15\r\n09:05:3\r\n", "TIMEDATE の 2 行目「09:05:3」は時刻（hh:mm:ss）ではありません"},
        {"26/03/15\r\n24:00:00\r\n", "TIMEDATE の 2 行目「24:00:00」は時刻（hh:mm:ss）ではありません"},
        {"26/03/15 \r\n09:05:30\r\n", "TIMEDATE の 1 行目「26/03/15 」は日付（yy/mm/dd）ではありません"},
        {"26/03/15\r\n09:05:30\r\n", ""},
        {"00/01/01\r\n00:00:60\r\n", ""},  // a leap second, as the clock gives it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        Put("TIMEDATE", c.content);
        TimeDate t;
        std::string error;
        EXPECT_EQ(ReadTimeDate(dir, t, &error), *c.refusal ? ControlRead::Invalid : ControlRead::Read);
        EXPECT_EQ(error, c.refusal);
    }
}

// Each switch file: what its writer writes its reader gives back; a "$"
// line, a blank line and commas as a hand-edited file holds them.
TEST_F(ControlFiles, SwitchFilesRoundTrip) {
    int flag = 9;
    EXPECT_EQ(ReadPcHoro(dir, flag), ControlRead::Missing);
    ASSERT_TRUE(WritePcHoro(dir, 2));
    EXPECT_EQ(Bytes("PC_HORO"), "2\r\n");
    ASSERT_EQ(ReadPcHoro(dir, flag), ControlRead::Read);
    EXPECT_EQ(flag, 2);
    Put("PC_HORO", "$ catalogue\r\n\r\n  -1 28-type\r\n");
    ASSERT_EQ(ReadPcHoro(dir, flag), ControlRead::Read);
    EXPECT_EQ(flag, -1);

    ZPrHoko hoko;
    EXPECT_EQ(ReadZPrHoko(dir, hoko), ControlRead::Missing);
    ASSERT_TRUE(WriteZPrHoko(dir, {{1, 0}, 32767, -32768}));
    EXPECT_EQ(Bytes("ZPr_Hoko"), "1\r\n0\r\n32767\r\n-32768\r\n");
    ASSERT_EQ(ReadZPrHoko(dir, hoko), ControlRead::Read);
    EXPECT_EQ(ZPrHokoLines(hoko), (std::vector<std::string>{"1", "0", "32767", "-32768"}));
    Put("ZPr_Hoko", "$ plan view\r\n0,1\r\n\r\n 1 ,\t0\r\n");
    ASSERT_EQ(ReadZPrHoko(dir, hoko), ControlRead::Read);
    EXPECT_EQ(ZPrHokoLines(hoko), (std::vector<std::string>{"0", "1", "1", "0"}));
    Put("ZPr_Hoko", "0\r\n0\r\n1\r\n000001\r\n");
    ASSERT_EQ(ReadZPrHoko(dir, hoko), ControlRead::Read);
    EXPECT_EQ(hoko.SecCheck_Sw, 1);

    int pileNum = -1;
    EXPECT_EQ(ReadPileNumFlag(dir, pileNum), ControlRead::Missing);
    ASSERT_TRUE(WritePileNumFlag(dir, 1));
    ASSERT_EQ(ReadPileNumFlag(dir, pileNum), ControlRead::Read);
    EXPECT_EQ(pileNum, 1);
    // The note is the first item whatever it holds.
    Put("PileNum_Flg", "0.5 a note\r\n$ switch\r\n7\r\n");
    ASSERT_EQ(ReadPileNumFlag(dir, pileNum), ControlRead::Read);
    EXPECT_EQ(pileNum, 7);

    CalRcHh sharing{9, 9};
    EXPECT_EQ(ReadCalRcHh(dir, sharing), ControlRead::Missing);
    ASSERT_TRUE(WriteCalRcHh(dir, {0, 1}));
    ASSERT_EQ(ReadCalRcHh(dir, sharing), ControlRead::Read);
    EXPECT_EQ(CalRcHhLines(sharing), CalRcHhLines({0, 1}));
    EXPECT_EQ(CalRcHhLines(sharing)[0].substr(0, 1), "$");
    // Blanks and commas part the switches alike.
    for (const char* content : {"0,1\r\n", "0 1\r\n", "$ x\r\n0\r\n1\r\n"}) {
        Put("CAL_RC_HH", content);
        ASSERT_EQ(ReadCalRcHh(dir, sharing), ControlRead::Read) << content;
        EXPECT_EQ(sharing.HorizontalSharing, 0) << content;
        EXPECT_EQ(sharing.CrossDirection, 1) << content;
    }

    int kek = -1;
    EXPECT_EQ(ReadKekFlag(dir, kek), ControlRead::Missing);
    ASSERT_TRUE(WriteKekFlag(dir, 1));
    ASSERT_EQ(ReadKekFlag(dir, kek), ControlRead::Read);
    EXPECT_EQ(kek, 1);
    Put("KEK_FLG", "$ forms without the safety factor\r\n\r\n-2\r\n");
    ASSERT_EQ(ReadKekFlag(dir, kek), ControlRead::Read);
    EXPECT_EQ(kek, -2);
}

// A switch that is no whole number of 16 bits is refused naming the file,
// the line and the switch, in every switch file: no reader takes a part of it.
TEST_F(ControlFiles, SwitchFilesRefuseWhatIsNoWholeNumber) {
    struct Case {
        const char* name;
        std::string content;
        std::string error;
    } cases[] = {
        {"PC_HORO", "$ catalogue\r\n0.6\r\n",
         "PC_HORO の 2 行目: 1 番目の切替「0.6」は整数（-32768～32767）ではありません"},
        {"PC_HORO", "x\r\n", "PC_HORO の 1 行目: 1 番目の切替「x」は整数（-32768～32767）ではありません"},
        {"ZPr_Hoko", "0\r\n0\r\n1\r\n0.6\r\n",
         "ZPr_Hoko の 4 行目: 4 番目の切替「0.6」は整数（-32768～32767）ではありません"},
        {"ZPr_Hoko", "0\r\n0\r\n1\r\n000001x\r\n",
         "ZPr_Hoko の 4 行目: 4 番目の切替「000001x」は整数（-32768～32767）ではありません"},
        {"ZPr_Hoko", "0\r\n0\r\n1\r\n12345678\r\n",
         "ZPr_Hoko の 4 行目: 4 番目の切替「12345678」は整数（-32768～32767）ではありません"},
        {"ZPr_Hoko", "0,0\r\n", "ZPr_Hoko: 切替が 4 個必要ですが 2 個しかありません"},
        {"PileNum_Flg", "note\r\n-0.7\r\n",
         "PileNum_Flg の 2 行目: 1 番目の切替「-0.7」は整数（-32768～32767）ではありません"},
        {"CAL_RC_HH", "$ switches\r\n1 0.5\r\n",
         "CAL_RC_HH の 2 行目: 2 番目の切替「0.5」は整数（-32768～32767）ではありません"},
        {"KEK_FLG", "32768\r\n", "KEK_FLG の 1 行目: 1 番目の切替「32768」は整数（-32768～32767）ではありません"},
        {"KEK_FLG", "$ forms\r\n0.25\r\n", "KEK_FLG の 2 行目: 1 番目の切替「0.25」は整数（-32768～32767）ではありません"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Put(c.name, c.content);
        std::string error;
        int flag = 0;
        ZPrHoko hoko;
        CalRcHh sharing;
        int value = 0;
        const std::string name = c.name;
        const ControlRead read = name == "PC_HORO"       ? ReadPcHoro(dir, flag, &error)
                                 : name == "ZPr_Hoko"    ? ReadZPrHoko(dir, hoko, &error)
                                 : name == "PileNum_Flg" ? ReadPileNumFlag(dir, value, &error)
                                 : name == "CAL_RC_HH"   ? ReadCalRcHh(dir, sharing, &error)
                                                         : ReadKekFlag(dir, value, &error);
        EXPECT_EQ(read, ControlRead::Invalid) << c.content;
        EXPECT_EQ(error, c.error);
        try {
            RefuseUnlessRead(read, c.name, error);
            ADD_FAILURE() << "not refused: " << c.content;
        } catch (const common::Refusal& refusal) {
            EXPECT_EQ(std::string(refusal.what()), c.error);
        }
    }
}

// Each switch file in every form a hand or another editor leaves it: line
// ends of CR LF, LF or CR alone, items on one line or quoted, a note before
// a comma. The switches are what the text says, whatever the form.
TEST_F(ControlFiles, EveryFormOfASwitchFileReadsAsWhatItSays) {
    struct Case {
        const char* name;
        std::string content;
        std::vector<int> switches;  // as read, in the file's order
    } cases[] = {
        {"CAL_RC_HH", "$ h_kaju.csv, cross direction\r\n1 0\r\n", {1, 0}},
        {"CAL_RC_HH", "$ h_kaju.csv, cross direction\r1 0\r", {1, 0}},
        {"CAL_RC_HH", "$ h_kaju.csv, cross direction\n1 0\n", {1, 0}},
        {"CAL_RC_HH", "$ mixed\r1\r\n0", {1, 0}},
        {"CAL_RC_HH", "1,0", {1, 0}},
        {"CAL_RC_HH", "\"1\",\"0\"\r\n", {1, 0}},
        {"CAL_RC_HH", " \" 1 \" , 0\r\n", {1, 0}},
        {"ZPr_Hoko", "0\r0\r1\r1\r", {0, 0, 1, 1}},
        {"ZPr_Hoko", "\"0\",\"0\",\"1\",\"1\"\r\n", {0, 0, 1, 1}},
        {"ZPr_Hoko", "1,0,0,1", {1, 0, 0, 1}},
        {"ZPr_Hoko", "1,0 \r\n0,\t1\r\n", {1, 0, 0, 1}},
        {"PileNum_Flg", "note,1", {1}},
        {"PileNum_Flg", "note\r1\r", {1}},
        {"PileNum_Flg", "\"a note, with a comma\",1\r\n", {1}},
        {"PileNum_Flg", "$ not a note\r\nnote 2\r\n$ x\r\n1\r\n", {1}},
        {"PileNum_Flg", "\"a \"quoted\" note\"\r\n1\r\n", {1}},
        {"PC_HORO", "1\r", {1}},
        {"PC_HORO", "\"2\"", {2}},
        {"KEK_FLG", "$ forms\r1\r", {1}},
    };
    for (const Case& c : cases) {
        Put(c.name, c.content);
        const std::string name = c.name;
        std::string error;
        std::vector<int> got;
        ControlRead read = ControlRead::Missing;
        if (name == "CAL_RC_HH") {
            CalRcHh s{9, 9};
            read = ReadCalRcHh(dir, s, &error);
            got = {s.HorizontalSharing, s.CrossDirection};
        } else if (name == "ZPr_Hoko") {
            ZPrHoko s;
            read = ReadZPrHoko(dir, s, &error);
            got = {s.Plan_Orient[0], s.Plan_Orient[1], s.LoadWidth_Sw, s.SecCheck_Sw};
        } else {
            int value = 9;
            read = name == "PC_HORO" ? ReadPcHoro(dir, value, &error)
                   : name == "KEK_FLG" ? ReadKekFlag(dir, value, &error)
                                       : ReadPileNumFlag(dir, value, &error);
            got = {value};
        }
        EXPECT_EQ(read, ControlRead::Read) << c.name << ": " << c.content << ": " << error;
        EXPECT_EQ(got, c.switches) << c.name << ": " << c.content;
        std::filesystem::remove(dir / c.name);
    }
}

// What is no switch in any form is refused naming the file, the line and
// the switch: an empty item between commas, an open or a trailing quote.
TEST_F(ControlFiles, AnItemOfNoNumberInAnyFormIsRefused) {
    struct Case {
        const char* name;
        std::string content;
        std::string error;
    } cases[] = {
        {"ZPr_Hoko", "0,,1,1\r\n", "ZPr_Hoko の 1 行目: 2 番目の切替「」は整数（-32768～32767）ではありません"},
        {"ZPr_Hoko", ",0,1,1\r\n", "ZPr_Hoko の 1 行目: 1 番目の切替「」は整数（-32768～32767）ではありません"},
        {"ZPr_Hoko", "0\r0,\r\n$ x\r\n1\r1\r",
         "ZPr_Hoko の 2 行目: 3 番目の切替「」は整数（-32768～32767）ではありません"},
        {"PileNum_Flg", "note,\r\n1\r\n", "PileNum_Flg の 1 行目: 1 番目の切替「」は整数（-32768～32767）ではありません"},
        {"ZPr_Hoko", "\"0\",\"0\",\"1\",\"1\r\n",
         "ZPr_Hoko の 1 行目: 4 番目の切替「\"1」は整数（-32768～32767）ではありません"},
        {"ZPr_Hoko", "0\r0\r\"1\"x\r1\r",
         "ZPr_Hoko の 3 行目: 3 番目の切替「\"1\"x」は整数（-32768～32767）ではありません"},
        {"ZPr_Hoko", "0,0,\"1,1\"\r\n",
         "ZPr_Hoko の 1 行目: 3 番目の切替「1,1」は整数（-32768～32767）ではありません"},
        {"CAL_RC_HH", "$ x\r1\r0.5\r", "CAL_RC_HH の 3 行目: 2 番目の切替「0.5」は整数（-32768～32767）ではありません"},
        {"PileNum_Flg", "note,one\r\n", "PileNum_Flg の 1 行目: 1 番目の切替「one」は整数（-32768～32767）ではありません"},
    };
    for (const Case& c : cases) {
        Put(c.name, c.content);
        const std::string name = c.name;
        std::string error;
        ZPrHoko hoko;
        CalRcHh sharing;
        int value = 0;
        const ControlRead read = name == "ZPr_Hoko"    ? ReadZPrHoko(dir, hoko, &error)
                                 : name == "CAL_RC_HH" ? ReadCalRcHh(dir, sharing, &error)
                                                       : ReadPileNumFlag(dir, value, &error);
        EXPECT_EQ(read, ControlRead::Invalid) << c.content;
        EXPECT_EQ(error, c.error) << c.content;
        std::filesystem::remove(dir / c.name);
    }
}

// A file holding fewer items than it defines reads what it lacks as 0 (a
// name as empty) with the one warning, ZPr_Hoko's refused; an item that is
// no switch in any form is refused with the one message. Every program that
// reads the file answers so (their own tests walk the same table); a batch
// program's warning goes to standard error as its warnings do.
TEST_F(ControlFiles, TheSameBytesGetOneAnswer) {
    for (const vek::testing::SwitchFileCase& c : vek::testing::SwitchFileCases()) {
        SCOPED_TRACE(c.file + ": " + c.text);
        Put(c.file.c_str(), Cp932(c.text));
        std::string error;
        int value = 9;
        ZPrHoko hoko;
        CalRcHh sharing{9, 9};
        KjName names{9, {"x", "x", "x", "x", "x", "x", "x"}};
        const std::string& n = c.file;
        const ControlRead read = n == kPcHoroName       ? ReadPcHoro(dir, value, &error)
                                 : n == kZPrHokoName     ? ReadZPrHoko(dir, hoko, &error)
                                 : n == kPileNumFlagName ? ReadPileNumFlag(dir, value, &error)
                                 : n == kCalRcHhName     ? ReadCalRcHh(dir, sharing, &error)
                                 : n == kKekFlagName     ? ReadKekFlag(dir, value, &error)
                                                         : ReadKjName(dir, names, &error);
        std::filesystem::remove(dir / c.file);
        if (!c.refusal.empty()) {
            EXPECT_EQ(read, ControlRead::Invalid);
            EXPECT_EQ(error, c.refusal);
            continue;
        }
        EXPECT_EQ(read, ControlRead::Short);
        EXPECT_EQ(error, c.warning);
        const std::vector<int> got = n == kCalRcHhName   ? std::vector<int>{sharing.HorizontalSharing, sharing.CrossDirection}
                                     : n == kKjNameName ? std::vector<int>{names.Rename}
                                                        : std::vector<int>{value};
        EXPECT_EQ(got, c.switches);
        ::testing::internal::CaptureStderr();
        EXPECT_NO_THROW(RefuseUnlessRead(read, n, error));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "warning: " + c.warning + "\n");
    }
    // The names a short KJ_Name lacks are empty, those it holds as they stand.
    Put(kKjNameName, Cp932("1\r\n\"常時\"\r\n地震時\r\n"));
    KjName names{9, {"x", "x", "x", "x", "x", "x", "x"}};
    ASSERT_EQ(ReadKjName(dir, names), ControlRead::Short);
    EXPECT_EQ(names.Names, (std::array<std::string, 7>{"\"常時\"", "地震時", "", "", "", "", ""}));
}

// KJ_Name as Harlune writes it reads back name for name, each name a line
// as it stands: an empty one, one with a comma, blanks at its ends, quotes,
// a leading "$". A name with a line break is not written.
TEST_F(ControlFiles, KjNameRoundTrip) {
    KjName names;
    EXPECT_EQ(ReadKjName(dir, names), ControlRead::Missing);
    const KjName written{1, {"常時", "", "  クレーン設置時 ", "地震, クレーン", "\"牽引\" 時", "$接岸", "暴風\""}};
    ASSERT_TRUE(WriteKjName(dir, written));
    EXPECT_EQ(Bytes("KJ_Name"), Cp932("          1\r\n常時\r\n\r\n  クレーン設置時 \r\n地震, クレーン\r\n\"牽引\" 時\r\n"
                                      "$接岸\r\n暴風\"\r\n"));
    ASSERT_EQ(ReadKjName(dir, names), ControlRead::Read);
    EXPECT_EQ(names.Rename, 1);
    EXPECT_EQ(names.Names, written.Names);

    std::string error;
    EXPECT_FALSE(WriteKjName(dir, {0, {"常時\r\n地震時"}}, &error));
    EXPECT_EQ(error, "検討ケースの名称「常時\r\n地震時」は KJ_Name に書けません（改行があります）");
}

// KJ_Name by position, as its layout gives it: the switch, then a name a
// line, an empty name an empty line, where the switch files' rule passed
// over the empty line and moved every later name up a case (the crane's
// name on the seismic case, the storm's on berthing). CR line ends read
// alike; lines after the eighth are not read.
TEST_F(ControlFiles, KjNameIsReadByPosition) {
    const std::array<std::string, 7> seven = {"常時", "", "", "", "牽引", "接岸", "暴風"};
    struct Case {
        std::string bytes;
        int rename;
        std::array<std::string, 7> names;
    } cases[] = {
        {"          1\r\n常時\r\n\r\n\r\n\r\n牽引\r\n接岸\r\n暴風\r\n", 1, seven},
        {"          1\r常時\r\r\r\r牽引\r接岸\r暴風\r", 1, seven},
        {"1\n常時\n\n\n\n牽引\n接岸\n暴風\n余り\n", 1, seven},
        {"0\r\n$ 名称\r\n 常 時 \r\n\"\"\r\n,\r\n牽引\r\n接岸\r\n暴風\r\n", 0,
         {"$ 名称", " 常 時 ", "\"\"", ",", "牽引", "接岸", "暴風"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        Put("KJ_Name", Cp932(c.bytes));
        KjName names;
        std::string error;
        ASSERT_EQ(ReadKjName(dir, names, &error), ControlRead::Read) << error;
        EXPECT_EQ(names.Rename, c.rename);
        EXPECT_EQ(names.Names, c.names);
    }
}

// A folder or a FIFO where a file belongs is there but unreadable, never
// taken as missing (which a switch file's reader may answer with defaults).
TEST_F(ControlFiles, AFolderOrFifoInPlaceOfTheFileIsUnreadable) {
    std::filesystem::create_directory(dir / "CAL_DATA");
    CalData data;
    std::string error;
    EXPECT_EQ(ReadCalData(dir, data, &error), ControlRead::Unreadable);
    EXPECT_FALSE(error.empty());

    std::filesystem::create_directory(dir / "ZPr_Hoko");
    ZPrHoko hoko;
    error.clear();
    EXPECT_EQ(ReadZPrHoko(dir, hoko, &error), ControlRead::Unreadable);
    EXPECT_NE(error.find("ZPr_Hoko"), std::string::npos) << error;
    ASSERT_EQ(::mkfifo((dir / "CAL_RC_HH").c_str(), 0600), 0);
    CalRcHh sharing;
    error.clear();
    EXPECT_EQ(ReadCalRcHh(dir, sharing, &error), ControlRead::Unreadable);
    EXPECT_NE(error.find("CAL_RC_HH"), std::string::npos) << error;
}

// A link loop is told by the open's own answer: there and unreadable, for
// every control file, never "missing" (a default would stand in for it).
TEST_F(ControlFiles, ALinkLoopIsThereAndUnreadable) {
    for (const char* name : {kCalDataName, kTimeDateName, kPcHoroName, kZPrHokoName, kPileNumFlagName, kCalRcHhName,
                             kKekFlagName, kKjNameName}) {
        const auto read = [&, n = std::string(name)](std::string* error) {
            CalData data;
            TimeDate time;
            ZPrHoko hoko;
            CalRcHh sharing;
            KjName names;
            int value = 0;
            return n == kCalDataName       ? ReadCalData(dir, data, error)
                   : n == kTimeDateName    ? ReadTimeDate(dir, time, error)
                   : n == kPcHoroName      ? ReadPcHoro(dir, value, error)
                   : n == kZPrHokoName     ? ReadZPrHoko(dir, hoko, error)
                   : n == kPileNumFlagName ? ReadPileNumFlag(dir, value, error)
                   : n == kCalRcHhName     ? ReadCalRcHh(dir, sharing, error)
                   : n == kKekFlagName     ? ReadKekFlag(dir, value, error)
                                           : ReadKjName(dir, names, error);
        };
        std::filesystem::create_symlink(name, dir / name);
        std::string error;
        EXPECT_EQ(read(&error), ControlRead::Unreadable) << name;
        EXPECT_EQ(error, (dir / name).string() + " を開けません: ファイルの場所にリンクがあります") << name;
        // A link to nothing is no file there.
        std::filesystem::remove(dir / name);
        std::filesystem::create_symlink("nothing", dir / name);
        EXPECT_EQ(read(nullptr), ControlRead::Missing) << name;
        std::filesystem::remove(dir / name);
    }
}

// Every program tells 0 from not 0: the check list names the girder from
// the catalogue the others take it from.
TEST(GirderCatalog, EachSwitchSelectsOneCatalogue) {
    struct { int flag; const char* name; int lines; } cases[] = {
        {0, "HoroData.hro", 6}, {1, "HoroData.hro2", 7}, {2, "HoroData.hro2", 7}, {-1, "HoroData.hro2", 7}, {3, "HoroData.hro2", 7},
    };
    for (const auto& c : cases) {
        const common::GirderCatalogFile file = common::GirderCatalogOf(c.flag);
        EXPECT_EQ(file.name, c.name) << c.flag;
        EXPECT_EQ(file.linesPerEntry, c.lines) << c.flag;
    }
    EXPECT_EQ(common::GirderCatalogOf(0).types, 16);
    EXPECT_EQ(common::GirderCatalogOf(1).types, 28);
}

}  // namespace
}  // namespace exchange
