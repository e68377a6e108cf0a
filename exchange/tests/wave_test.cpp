// wave.dat: the header and samples the seismic window writes Sepmira reads
// back, the factor applied to every sample.

#include "exchange/wave.hpp"

#include "common/refusal.hpp"
#include "exchange_folder.hpp"

namespace exchange {
namespace {

class WaveFile : public test::ExchangeFolder {};

TEST_F(WaveFile, EveryValueComesBack) {
    // Sample lines as the two waveform files give them: FLIP fields with their
    // blanks, WAVE_ANS values apart by blanks, tabs or commas, a blank line.
    const WaveDat written{0.01, 0.05, 100.0, {"   0.5000E+00", "1.25 -2.0", "", "0.0,3.0\t-1D-1"}};
    ASSERT_TRUE(WriteWaveDat(dir, written));
    const std::string bytes = Bytes(kWaveName);
    EXPECT_EQ(bytes, "    0.01000    0.05000  100.00000\r\n   0.5000E+00\r\n1.25 -2.0\r\n\r\n0.0,3.0\t-1D-1\r\n");
    const WaveDat read = ReadWaveDat(dir);
    EXPECT_EQ(read.timeStep, written.timeStep);
    EXPECT_EQ(read.damping, written.damping);
    EXPECT_EQ(read.factor, written.factor);
    EXPECT_EQ(read.samples, written.samples);
    ASSERT_TRUE(WriteWaveDat(dir, read));
    EXPECT_EQ(Bytes(kWaveName), bytes);
    // Each sample times the factor 100, in gal.
    EXPECT_EQ(WaveAcceleration(read), (std::vector<double>{50.0, 125.0, -200.0, 0.0, 300.0, -10.0}));
}

TEST_F(WaveFile, HeaderTooWideOrSamplesMissing) {
    std::string error;
    EXPECT_FALSE(WriteWaveDat(dir, {123456.0, 0.05, 1.0, {"1", "2"}}, &error));
    EXPECT_NE(error.find("wave.dat"), std::string::npos) << error;
    EXPECT_THROW(ReadWaveDat(dir), common::Refusal);  // nothing written
    ASSERT_TRUE(WriteWaveDat(dir, {0.01, 0.05, 1.0, {"0", "0"}}));
    EXPECT_THROW(ReadWaveDat(dir), common::Refusal);  // all samples 0
}

}  // namespace
}  // namespace exchange
