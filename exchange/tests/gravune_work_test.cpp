// gravune.tmp: the spring constants and weights Gravune writes Tolvark reads
// back, each under its name.

#include "exchange/gravune_work.hpp"

#include "exchange_folder.hpp"

namespace exchange {
namespace {

// Round-trips the work file through WriteWorkFile and ReadWorkFile, then gives the reader
// hand-made bytes it must refuse. Bytes and Put reach the raw file directly, so the layout is
// checked apart from the reader and bad input needs no writer.
class GravuneWorkFile : public test::ExchangeFolder {};

TEST_F(GravuneWorkFile, EveryValueComesBack) {
    // Each value fits in six decimals, so its text parses back to the same double and the exact
    // comparisons below hold; 12.000001 uses the last decimal.
    const WorkFile written{8256.421125, 8070.5, {3393.9, 0.0, 12.000001, 4.25}};
    WriteWorkFile(dir, written);
    EXPECT_EQ(Bytes(kWorkFileName), "K+ 8256.421125\r\nK- 8070.500000\r\nW0 3393.900000\r\nW1 0.000000\r\n"
                                    "W2 12.000001\r\nW3 4.250000\r\n");
    const WorkFileRead read = ReadWorkFile(dir);
    ASSERT_TRUE(read.ok) << read.message;
    EXPECT_EQ(read.values.springPositive, written.springPositive);
    EXPECT_EQ(read.values.springNegative, written.springNegative);
    EXPECT_EQ(read.values.weight, written.weight);
}

TEST_F(GravuneWorkFile, DamagedFilesNameTheLine) {
    // Must run before the loop's first Put, while no file exists.
    EXPECT_NE(ReadWorkFile(dir).message.find("gravune.tmp"), std::string::npos);  // missing
    struct Case {
        const char* bytes;
        const char* message;
    } cases[] = {
        {"K+ 1\r\nW0 1\r\n", "2 行目に K-"},                                 // out of order
        {"K+ 1\r\nK- 1\r\nW0 1\r\nW1 1\r\nW2 1\r\n", "6 行目に W3"},        // cut short
        {"K+ 0\r\nK- 1\r\nW0 1\r\nW1 1\r\nW2 1\r\nW3 1\r\n", "正ではありません"},  // no spring
        {"K+ 1\r\nK- 1\r\nW0 -1\r\nW1 1\r\nW2 1\r\nW3 1\r\n", "重量が負です"},
    };
    for (const Case& c : cases) {
        Put(kWorkFileName, c.bytes);
        const WorkFileRead read = ReadWorkFile(dir);
        EXPECT_FALSE(read.ok) << c.bytes;
        EXPECT_NE(read.message.find(c.message), std::string::npos) << read.message;
    }
}

}  // namespace
}  // namespace exchange
