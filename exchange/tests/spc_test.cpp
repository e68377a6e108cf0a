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

// A decimal comma, a letter or a NUL inside a number is refused by its
// line, never read by its leading digits; a blank field reads 0.
TEST_F(SpcFile, AFieldNotANumberInFullIsRefusedByItsLine) {
    using namespace std::string_literals;
    const struct {
        std::string bytes, line;
    } cases[] = {
        {"         2x\r\n    0.10000     10.000\r\n    0.20000     20.000\r\n", "1 行目の値「         2x」"},
        {"          2\r\n    0.10000     10.000\r\n    0,20000     20.000\r\n", "3 行目の値「    0,20000」"},
        {"          2\r\n    0.10000     1e.000\r\n    0.20000     20.000\r\n", "2 行目の値「     1e.000」"},
        {"          1\r\n    0.1\0" "000     10.000\r\n"s, "2 行目の値"},
    };
    for (const auto& c : cases) {
        Put(kSpcName, c.bytes);
        const SpcRead read = ReadSpcDat(dir);
        EXPECT_FALSE(read.ok) << c.line;
        EXPECT_NE(read.message.find("spc.dat の " + c.line), std::string::npos) << read.message;
        EXPECT_TRUE(read.period.empty()) << c.line;
    }
    Put(kSpcName, "          1\r\n    0.10000           \r\n");
    const SpcRead blank = ReadSpcDat(dir);
    ASSERT_TRUE(blank.ok) << blank.message;
    EXPECT_EQ(blank.acceleration, std::vector<double>{0.0});
}

}  // namespace
}  // namespace exchange
