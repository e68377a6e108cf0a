// spc.dat: every point Sepmira writes the seismic window reads back, in its
// columns.

#include "exchange/spc.hpp"

#include "common/refusal.hpp"
#include "exchange_folder.hpp"

namespace exchange {
namespace {

class SpcFile : public test::ExchangeFolder {};

TEST_F(SpcFile, EveryPointComesBack) {
    // Values the fields hold exactly: five decimals of period, three of acceleration.
    const std::vector<SpectrumPoint> written = {{0.02, 981.125}, {0.5, 1234.5}, {10.0, 12.25}};
    WriteSpcDat(dir, written);
    EXPECT_EQ(Bytes(kSpcName), "          3\r\n    0.02000    981.125\r\n    0.50000   1234.500\r\n"
                               "   10.00000     12.250\r\n");
    const SpcRead read = ReadSpcDat(dir);
    ASSERT_TRUE(read.ok) << read.message;
    ASSERT_EQ(read.period.size(), written.size());
    for (std::size_t k = 0; k < written.size(); ++k) {
        EXPECT_EQ(read.period[k], written[k].period);
        EXPECT_EQ(read.acceleration[k], written[k].acceleration);
    }
}

TEST_F(SpcFile, TooWideOrTooFewRefused) {
    // An acceleration beyond its 11 columns leaves no file.
    EXPECT_THROW(WriteSpcDat(dir, {{0.1, 1.0e9}}), common::Refusal);
    EXPECT_FALSE(ReadSpcDat(dir).ok);
    Put(kSpcName, "          2\r\n    0.10000     10.000\r\n");  // one point short
    const SpcRead cut = ReadSpcDat(dir);
    EXPECT_FALSE(cut.ok);
    EXPECT_NE(cut.message.find("spc.dat"), std::string::npos) << cut.message;
}

// Every field is the number its columns hold, whole: a decimal comma, a
// letter or a NUL inside a number, a blank, an infinity, a count that is no
// whole number or a number cut by its columns is refused by its line and
// item, never read as 0, as infinity or by its leading digits.
TEST_F(SpcFile, AFieldNotANumberInFullIsRefusedByItsLine) {
    using namespace std::string_literals;
    const std::string two = "    0.10000     10.000\r\n    0.20000     20.000\r\n";
    const struct {
        std::string bytes, message;
    } cases[] = {
        {"         2x\r\n" + two, "spc.dat の 1 行目: 点の数 の値「2x」は数値ではありません"},
        {"        2.5\r\n" + two, "spc.dat の 1 行目: 点の数 の値 2.5 は整数ではありません"},
        {"           \r\n" + two, "spc.dat の 1 行目: 点の数 の欄に数値がありません"},
        {"\r\n" + two, "spc.dat の 1 行目: 点の数 の欄に数値がありません"},
        {"        600\r\n" + two, "spc.dat の 1 行目: 点の数 600 が範囲 0～513 を外れています"},
        {"          2\r\n    0.10000     10.000\r\n    0,20000     20.000\r\n",
         "spc.dat の 3 行目: 周期 の値「0,20000」は数値ではありません（小数点は「.」です）"},
        {"          2\r\n    0.10000     1e.000\r\n    0.20000     20.000\r\n",
         "spc.dat の 2 行目: 応答加速度 の値「1e.000」は数値ではありません"},
        {"          1\r\n    0.1\0" "000     10.000\r\n"s,
         "spc.dat の 2 行目: 周期 の値「0.1<00>000」は数値ではありません（制御文字があります）"},
        {"          1\r\n    0.10000           \r\n", "spc.dat の 2 行目: 応答加速度 の欄に数値がありません"},
        {"          1\r\n    0.10000\r\n", "spc.dat の 2 行目: 応答加速度 の欄に数値がありません"},
        {"          1\r\n    0.10000      1e400\r\n", "spc.dat の 2 行目: 応答加速度 の値「1e400」は有限の数ではありません"},
        {"          1\r\n      0.10000     10.000\r\n", "spc.dat の 2 行目: 周期 の値「0.10000」が欄（1～11 桁目）をはみ出しています"},
        {"          1\r\n    0.10000     10.000 x\r\n",
         "spc.dat の 2 行目: 応答加速度 の欄の後の「x」は読めません（値の後は空白か「$」で始まる注記です）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Put(kSpcName, c.bytes);
        const SpcRead read = ReadSpcDat(dir);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.message, c.message);
        EXPECT_TRUE(read.period.empty());
    }
}

}  // namespace
}  // namespace exchange
