// CAL_FLG and CHK_DATA: what the writer writes the reader gives back, and
// what a damaged file gives.

#include <optional>

#include "exchange/cal_flag.hpp"
#include "exchange/check_data.hpp"
#include "exchange_folder.hpp"

namespace exchange {
namespace {

class StatusFiles : public test::ExchangeFolder {};

TEST_F(StatusFiles, CalFlagRoundTrip) {
    // With no flag file written yet the reader gives no value, so a run that left no flag cannot
    // be taken for flag 0.
    EXPECT_FALSE(ReadCalFlag(dir).has_value());
    for (int value : {0, 1}) {
        ASSERT_TRUE(WriteCalFlag(dir, value));
        // The writer puts the bare digit and CRLF without padding, though the reader also takes a
        // padded number, as the cases of CalFlagAsFound show.
        EXPECT_EQ(Bytes("CAL_FLG"), std::to_string(value) + "\r\n");
        // An optional without a value is unequal to any int, so a failed read fails here too.
        EXPECT_EQ(ReadCalFlag(dir), value);
    }
}

TEST_F(StatusFiles, CalFlagAsFound) {
    // A readable number comes back as 0 or 1 only: 2 and 32767 both give 1, 0.4 gives 0. Content
    // without a usable number gives nullopt.
    struct { const char* content; std::optional<int> flag; } cases[] = {
        {"0\r\n", 0}, {"1\r\n", 1}, {"          0\r\n", 0}, {"2\r\n", 1}, {"0.4\r\n", 0}, {"", std::nullopt},
        {"\r\n", std::nullopt},
        // beyond the 16-bit item: refused, not converted (found by fuzzing)
        {"1e10\r\n", std::nullopt}, {"-32769\r\n", std::nullopt}, {"32767\r\n", 1},
        // read whole, never as the digits it begins with or 0 ("normal end")
        {"abc\r\n", std::nullopt}, {"0x1\r\n", std::nullopt}, {".\r\n", std::nullopt}, {"0 1\r\n", std::nullopt},
    };
    for (const auto& c : cases) {
        // The name is in lower case here while the writer's file is CAL_FLG, so the reader has to
        // find the file under this spelling too.
        Put("cal_flg", c.content);
        EXPECT_EQ(ReadCalFlag(dir), c.flag) << c.content;
    }
}

TEST_F(StatusFiles, CheckDataRoundTrip) {
    CheckData data;
    data.CorrosionCode = 1;
    data.CorrosionPile = 102;
    data.SoilCode = 3;
    data.SoilPile = 1203;
    data.SectionCode = 2;
    data.SectionPile = 4040;
    // Levels and clearances have at most three decimals, the number the file keeps, so they
    // survive the round trip.
    data.Clashes = {{101, 102, -31.528, -1.0}, {203, 204, -34.8, -0.577}};
    ASSERT_TRUE(WriteCheckData(dir, data));
    // Fields are right-aligned in 11 columns: code and pile for corrosion, soil and section in
    // that order, then the number of clashes, then one line per clash.
    EXPECT_EQ(Bytes("CHK_DATA"),
              "          1        102\r\n          3       1203\r\n          2       4040\r\n          2\r\n"
              "        101        102    -31.528     -1.000\r\n        203        204    -34.800     -0.577\r\n");
    const auto read = ReadCheckData(dir);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->CorrosionCode, 1);
    EXPECT_EQ(read->CorrosionPile, 102);
    EXPECT_EQ(read->SoilCode, 3);
    EXPECT_EQ(read->SoilPile, 1203);
    EXPECT_EQ(read->SectionCode, 2);
    EXPECT_EQ(read->SectionPile, 4040);
    EXPECT_EQ(read->Sum(), 6);
    // The test never sets ClashCount in data, so the 2 in the file comes from the length of the
    // list.
    EXPECT_EQ(read->ClashCount, 2u);
    ASSERT_EQ(read->Clashes.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(read->Clashes[k].pileA, data.Clashes[k].pileA);
        EXPECT_EQ(read->Clashes[k].pileB, data.Clashes[k].pileB);
        EXPECT_DOUBLE_EQ(read->Clashes[k].level, data.Clashes[k].level);
        EXPECT_DOUBLE_EQ(read->Clashes[k].clear, data.Clashes[k].clear);
    }

    // Beyond the listed clashes only their number is passed on.
    data.Clashes.assign(common::pile_check::kListedClashes + 5, {101, 102, -30.0, -0.5});
    // ClashCount can exceed Clashes.size() after a read, so it must not serve as the bound for
    // indexing the list.
    ASSERT_TRUE(WriteCheckData(dir, data));
    const auto many = ReadCheckData(dir);
    ASSERT_TRUE(many.has_value());
    EXPECT_EQ(many->ClashCount, common::pile_check::kListedClashes + 5);
    EXPECT_EQ(many->Clashes.size(), common::pile_check::kListedClashes);
}

// The pile is passed as text so that a case can put in a damaged or blank one: "" gives 11 blanks,
// "1e10" seven blanks and the four characters.
std::string CheckLine(int code, const char* pile) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%11d%11s\r\n", code, pile);
    return buf;
}

TEST_F(StatusFiles, CheckDataDamaged) {
    // Three sound check lines, so that a case can damage the fourth line or a later one.
    const std::string zeros = CheckLine(0, "0") + CheckLine(0, "0") + CheckLine(0, "0");
    const std::string clash = "        101        102    -31.528     -1.000\r\n";
    struct {
        std::string content;
        const char* error;  // "" for any reason
    } cases[] = {
        {CheckLine(0, "0") + CheckLine(0, "0"), "CHK_DATA の行が 3 行に足りません"},
        {CheckLine(0, "0") + "\r\n" + CheckLine(0, "0"), "CHK_DATA の 2 行目にチェックの番号がありません"},
        // a code beyond its 16-bit item (found by fuzzing)
        {CheckLine(0, "0") + "       1e10          0\r\n" + CheckLine(0, "0"),
         "CHK_DATA の 2 行目がチェックの番号ではありません: \"1e10\""},
        {CheckLine(0, "0") + CheckLine(3, "1e10") + CheckLine(0, "0"),
         "CHK_DATA の 2 行目が杭の番号ではありません: \"1e10\""},
        {zeros + "        two\r\n", "CHK_DATA の 4 行目が杭の交差の数ではありません: \"two\""},
        // each field read whole within its columns, nothing after the last
        {CheckLine(0, "0") + "        abc          0\r\n" + CheckLine(0, "0"),
         "CHK_DATA の 2 行目がチェックの番号ではありません: \"abc\""},
        {CheckLine(0, "0") + "        1,5          0\r\n" + CheckLine(0, "0"),
         "CHK_DATA の 2 行目がチェックの番号ではありません: \"1,5\""},
        {CheckLine(0, "0") + "          1x         0\r\n" + CheckLine(0, "0"),
         "CHK_DATA の 2 行目がチェックの番号ではありません: \"1x\""},
        {CheckLine(0, "0") + "          1          0 2\r\n" + CheckLine(0, "0"),
         "CHK_DATA の 2 行目の杭の番号の後の「2」は読めません"},
        {zeros + "          2\r\n" + clash, "CHK_DATA の 6 行目が杭の交差の行ではありません"},
    };
    std::string error;
    // No CHK_DATA exists yet: the read must fail and give a reason, whose wording is left open.
    EXPECT_FALSE(ReadCheckData(dir, &error).has_value());
    EXPECT_FALSE(error.empty());
    for (const auto& c : cases) {
        Put("CHK_DATA", c.content);
        EXPECT_FALSE(ReadCheckData(dir, &error).has_value()) << c.content;
        // The same string serves every case and each expected message differs from the one before,
        // so a message left over from the previous case would fail.
        EXPECT_EQ(error, c.error) << c.content;
    }
    // The three check lines alone, and a blank pile: no clashes, pile 0.
    Put("CHK_DATA", CheckLine(0, "") + CheckLine(0, "0") + CheckLine(0, "0"));
    const auto three = ReadCheckData(dir);
    ASSERT_TRUE(three.has_value());
    // A blank pile reads as 0, whereas a line with no check code is refused, as the second case
    // above shows.
    EXPECT_EQ(three->CorrosionPile, 0);
    EXPECT_EQ(three->ClashCount, 0u);
}

}  // namespace
}  // namespace exchange
