// DrtKH.dat as Tolvark writes it and the seismic window reads it.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/text_file.hpp"
#include "exchange/drtkh.hpp"
#include "exchange_folder.hpp"

namespace exchange {
namespace {

// Adds nothing to its base but the suite's name; each test gets its own empty folder.
class DrtKHFile : public test::ExchangeFolder {};

TEST_F(DrtKHFile, WrittenInItsColumnsAndReadBack) {
    DrtKH d;
    d.level1Flag = 1;
    d.craneFlag = -1;
    // The last three values are the spring constant, the weight and the period, given with more
    // digits than the file keeps: 1.286391 becomes 1.28639 and, in the next case, 1.301128 rounds
    // up to 1.30113. The cases 2 and 3 stay at 0 and are written all the same.
    d.cases[0] = {0.0, 0.0, 8256.4211, 3393.9, 1.286391};
    d.cases[1] = {0.0, 0.0, 8070.3984, 3393.9, 1.301128};
    std::string error;
    ASSERT_TRUE(WriteDrtKH(dir, d, error)) << error;
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(dir / "DrtKH.dat", lines));
    // One line of flags in columns of 11, then two lines for each of the four cases in columns of
    // 15, nine lines in all. The period has five decimals, the other values three.
    const std::vector<std::string> expected = {
        "          1         -1",
        "          0.000          0.000",
        "       8256.421       3393.900        1.28639",
        "          0.000          0.000",
        "       8070.398       3393.900        1.30113",
        "          0.000          0.000",
        "          0.000          0.000        0.00000",
        "          0.000          0.000",
        "          0.000          0.000        0.00000",
    };
    EXPECT_EQ(lines, expected);

    const DrtKHRead read = ReadDrtKH(dir);
    ASSERT_TRUE(read.ok) << read.message;
    EXPECT_EQ(read.data.level1Flag, 1);
    EXPECT_EQ(read.data.craneFlag, -1);
    // Reading gives the printed value, 8070.398, not the 8070.3984 handed to the writer. Exact
    // comparison holds because the same decimal text converts to the same double.
    EXPECT_EQ(read.data.cases[1].springK, 8070.398);
    EXPECT_EQ(read.data.cases[1].weightW, 3393.9);
    EXPECT_EQ(read.data.cases[1].periodT, 1.30113);
    EXPECT_EQ(read.data.cases[2].periodT, 0.0);

    // A value too wide for its 15 columns is refused and the file stays.
    d.cases[0].springK = 1.0e12;
    // With its three decimals 1.0e12 takes 13 + 4 = 17 characters. The refusal names the item, and
    // reading again still gives the value of the first write.
    EXPECT_FALSE(WriteDrtKH(dir, d, error));
    EXPECT_NE(error.find("バネ定数"), std::string::npos) << error;
    EXPECT_EQ(ReadDrtKH(dir).data.cases[0].springK, 8256.421);
}

TEST_F(DrtKHFile, ACutFileIsRefused) {
    // Three of the nine lines, two of them blank. The message expected is the one for a file that
    // ends early, not the one for a field without a number.
    common::WriteTextLines(dir / "DrtKH.dat", {"          1          1", "", ""});
    const DrtKHRead cut = ReadDrtKH(dir);
    EXPECT_FALSE(cut.ok);
    EXPECT_EQ(cut.message, "DrtKH.dat が途中で終わっています");
    std::filesystem::remove(dir / "DrtKH.dat");
    const DrtKHRead missing = ReadDrtKH(dir);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.message.find("DrtKH.dat"), std::string::npos);
}

// A field read by its leading digits, or a blank one read as 0, would pass
// a damaged file off as values: every field is the number its columns hold,
// whole, the flags whole numbers; anything else is refused by its line and
// item, and nothing is taken from the file.
TEST_F(DrtKHFile, AFieldNotANumberInFullIsRefusedByItsLine) {
    using namespace std::string_literals;
    // Sound pieces from which each case's file is put together, with the line ends written out
    // because Put stores the bytes as they are.
    const std::string flags = "          1          1\r\n", blanks = "          0.000          0.000\r\n";
    const std::string values = "       8256.421       3393.900        1.28639\r\n";
    // Each row has one fault, in the flags or in the first case's values, and the whole message
    // expected for it. The row with zero bytes needs the s suffix, as a plain literal would end at
    // the first of them. In the row with the shifted number it ends in column 17, and the message
    // shows it whole, not cut at column 15.
    const struct {
        std::string flags, values, message;
    } cases[] = {
        {"          1         x1\r\n", values,
         "DrtKH.dat の 1 行目: クレーン設置時（レベル1地震動）の検討フラグ の値「x1」は数値ではありません"},
        {"        0.5          1\r\n", values, "DrtKH.dat の 1 行目: レベル1地震動の検討フラグ の値 0.5 は整数ではありません"},
        {"          1\r\n", values, "DrtKH.dat の 1 行目: クレーン設置時（レベル1地震動）の検討フラグ の欄に数値がありません"},
        {flags, "       8256,421       3393.900        1.28639\r\n",
         "DrtKH.dat の 3 行目: バネ定数 の値「8256,421」は数値ではありません（小数点は「.」です）"},
        {flags, "       8256.421       3393.900        1.2abc9\r\n", "DrtKH.dat の 3 行目: 固有周期 の値「1.2abc9」は数値ではありません"},
        {flags, "       8256.421       33\0\0.900        1.28639\r\n"s,
         "DrtKH.dat の 3 行目: 重量 の値「33<00><00>.900」は数値ではありません（制御文字があります）"},
        {flags, "       8256.421                      1.28639\r\n", "DrtKH.dat の 3 行目: 重量 の欄に数値がありません"},
        {flags, "       8256.421       3393.900\r\n", "DrtKH.dat の 3 行目: 固有周期 の欄に数値がありません"},
        {flags, "          1e400       3393.900        1.28639\r\n", "DrtKH.dat の 3 行目: バネ定数 の値「1e400」は有限の数ではありません"},
        {flags, "         8256.421     3393.900        1.28639\r\n",
         "DrtKH.dat の 3 行目: バネ定数 の値「8256.421」が欄（1～15 桁目）をはみ出しています"},
        {flags, "       8256.421       3393.900        1.28639 s\r\n",
         "DrtKH.dat の 3 行目: 固有周期 の欄の後の「s」は読めません（値の後は空白か「$」で始まる注記です）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::string file = c.flags + blanks + c.values;
        // Three more sound cases bring the file to its nine lines, so it is not refused for ending
        // early before the fault is reached.
        for (int k = 0; k < 3; ++k) file += blanks + values;
        Put(kDrtKHName, file);
        const DrtKHRead read = ReadDrtKH(dir);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.message, c.message);
        // The spring constant stays at its default even in the rows where it is sound and only the
        // weight or the period is at fault.
        EXPECT_EQ(read.data.cases[0].springK, 0.0);
    }
}

TEST_F(DrtKHFile, EveryFieldComesBack) {
    DrtKH d;
    // The opposite signs of the first test, so a reader exchanging the two flags is noticed.
    d.level1Flag = -1;
    d.craneFlag = 1;
    double v = 0.0;
    // Twenty different values, 1.5 to 30.0, taken in order since a braced list is evaluated from
    // left to right. The period is divided by 1000, so the first case has 1.5, 3.0, 4.5, 6.0 and
    // 0.0075, all within the decimals the file keeps.
    for (SeismicCase& c : d.cases) c = {v += 1.5, v += 1.5, v += 1.5, v += 1.5, (v += 1.5) / 1000.0};
    std::string error;
    ASSERT_TRUE(WriteDrtKH(dir, d, error)) << error;
    const std::string written = Bytes(kDrtKHName);
    const DrtKHRead read = ReadDrtKH(dir);
    ASSERT_TRUE(read.ok) << read.message;
    // Writing what was read must give the same bytes, which covers every column at once, the
    // unused ones included.
    ASSERT_TRUE(WriteDrtKH(dir, read.data, error)) << error;
    EXPECT_EQ(Bytes(kDrtKHName), written);
    EXPECT_EQ(read.data.cases[3].unused2, d.cases[3].unused2);
}

TEST(DrtKH, FlagsChooseTheCaseCodes) {
    struct Row {
        int level1, crane;
        // No value stands for flags that name no case: a 0 in either flag, or -1 in both.
        // Otherwise the first flag brings the codes 0 and 1 and the second 2 and 3.
        std::optional<std::vector<int>> codes;
    } rows[] = {
        {1, 1, std::vector<int>{0, 1, 2, 3}}, {1, -1, std::vector<int>{0, 1}}, {-1, 1, std::vector<int>{2, 3}},
        {0, 1, std::nullopt},                 {1, 0, std::nullopt},           {-1, -1, std::nullopt},
    };
    for (const Row& r : rows) EXPECT_EQ(CaseCodes(r.level1, r.crane), r.codes) << r.level1 << " " << r.crane;
}

}  // namespace
}  // namespace exchange
