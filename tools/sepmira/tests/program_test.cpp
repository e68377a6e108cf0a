// Sepmira run as the seismic window runs it: in a temporary folder with a
// wave.dat written as the window writes it, its spc.dat read back with the
// window's reader.
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/format.hpp"
#include "common/text_file.hpp"
#include "exchange/spc.hpp"
#include "common/refusal.hpp"
#include "sepmira/spectrum.hpp"
#include "exchange/wave.hpp"

namespace fs = std::filesystem;

namespace {


class Folder {
public:
    Folder() {
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("sepmira_test_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool Exists(const std::string& name) const { return fs::exists(path_ / name); }

    // Starts the program here; its exit code, or -1 when it did not exit.
    int RunSepmira() const {
        const std::string command = "cd '" + path_.string() + "' && '" VEK_PROGRAM_DIR "/sepmira' 2>stderr.txt";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    fs::path path_;
};

// The header as the window writes it: "#0.00000" right-aligned in 11 characters.
std::string Header(double timeStep, double damping, double factor) {
    std::string line;
    for (double v : {timeStep, damping, factor}) line += common::Fmt_Right(v, "#0.00000", 11).value();
    return line;
}

// A record written `perLine` values a line with blanks and commas between them.
std::vector<std::string> RecordLines(const std::vector<double>& samples, int perLine, int decimals = 6) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < samples.size(); i += perLine) {
        std::string line;
        for (std::size_t j = i; j < samples.size() && j < i + perLine; ++j) {
            if (j > i) line += (j % 2 ? "," : " ");
            common::AppendFixed(line, samples[j], 12, decimals);
        }
        lines.push_back(line);
    }
    return lines;
}

void WriteWave(const Folder& folder, double timeStep, double damping, double factor,
               const std::vector<std::string>& lines) {
    std::vector<std::string> all{Header(timeStep, damping, factor)};
    all.insert(all.end(), lines.begin(), lines.end());
    ASSERT_TRUE(common::WriteTextLines(folder.path() / "wave.dat", all));
}

std::vector<double> Sampled(double timeStep, int count, const std::function<double(double)>& f) {
    std::vector<double> samples;
    for (int i = 0; i < count; ++i) samples.push_back(std::round(f(i * timeStep) * 1e6) / 1e6);
    return samples;
}

double PeakOf(const std::vector<double>& samples) {
    double peak = 0.0;
    for (double a : samples) peak = std::max(peak, std::fabs(a));
    return peak;
}

// Runs the program on a record and reads back its spectrum.
exchange::SpcRead SpectrumOf(const std::vector<double>& samples, double timeStep, double damping = 0.05,
                            double factor = 1.0, int perLine = 1) {
    Folder folder;
    WriteWave(folder, timeStep, damping, factor, RecordLines(samples, perLine));
    EXPECT_EQ(folder.RunSepmira(), 0) << folder.Read("stderr.txt");
    exchange::SpcRead read = exchange::ReadSpcDat(folder.path());
    EXPECT_TRUE(read.ok) << read.message;
    EXPECT_EQ(read.acceleration.size(), 513u);
    return read;
}

// A broad-band test record: a few sines of 0.3 to 8 Hz under a rising and
// decaying envelope.
std::vector<double> TestRecord(double timeStep, int count) {
    return Sampled(timeStep, count, [](double t) {
        const double envelope = t * std::exp(1.0 - t / 2.0) / 2.0;
        return envelope * (150.0 * std::sin(2 * std::numbers::pi * 0.3 * t) + 220.0 * std::sin(2 * std::numbers::pi * 1.7 * t + 0.4) +
                           90.0 * std::sin(2 * std::numbers::pi * 4.1 * t + 1.1) + 60.0 * std::sin(2 * std::numbers::pi * 8.0 * t + 2.0));
    });
}

TEST(SepmiraOutput, HasTheGridOfPeriodsAndPositiveAccelerationsInElevenCharacterFields) {
    Folder folder;
    WriteWave(folder, 0.01, 0.05, 1.0, RecordLines(TestRecord(0.01, 2000), 8));
    ASSERT_EQ(folder.RunSepmira(), 0) << folder.Read("stderr.txt");
    const std::string bytes = folder.Read("spc.dat");
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", from);
        ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
        lines.push_back(bytes.substr(from, end - from));
        from = end + 2;
    }
    ASSERT_EQ(lines.size(), 514u);
    EXPECT_EQ(lines[0], "        513");
    const std::vector<double> grid = sepmira::PeriodGrid();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].size(), 22u) << lines[i];
        ASSERT_EQ(lines[i].find('\n'), std::string::npos);
        EXPECT_EQ(lines[i].substr(0, 11), common::FormatFixed(grid[i - 1], 11, 5));
    }
    EXPECT_EQ(lines[1].substr(0, 11), "    0.02000");
    EXPECT_EQ(lines[513].substr(0, 11), "   10.00000");

    const exchange::SpcRead read = exchange::ReadSpcDat(folder.path());
    ASSERT_TRUE(read.ok) << read.message;
    ASSERT_EQ(read.period.size(), 513u);
    for (std::size_t k = 0; k < read.period.size(); ++k) {
        if (k > 0) {
            EXPECT_GT(read.period[k], read.period[k - 1]);
        }
        EXPECT_GT(read.acceleration[k], 0.0);
        // Periods follow 0.02 * 500^(k/512) to their five decimals.
        EXPECT_NEAR(read.period[k], 0.02 * std::pow(500.0, k / 512.0), 0.5e-5 + 1e-12);
    }
    EXPECT_FALSE(folder.Exists("wave.dat.tmp"));
}

// Steady state at resonance: the relative displacement has amplitude
// A / (2h w^2) and the absolute acceleration -(2hw x' + w^2 x) amplitude
// A sqrt(1 + 4h^2) / (2h) = 1004.99 gal for A = 100 gal, h = 0.05. After 100
// cycles the transient has decayed by e^(-2 pi h 100) = e^-31.
TEST(SepmiraPhysics, ResonanceReachesTheSteadyStateAmplitude) {
    const int k = 256;
    const double period = sepmira::PeriodGrid()[k];
    const double dt = 0.01, h = 0.05, a = 100.0;
    const auto samples = Sampled(dt, static_cast<int>(std::round(100 * period / dt)) + 1,
                                 [&](double t) { return a * std::sin(2 * std::numbers::pi * t / period); });
    const exchange::SpcRead read = SpectrumOf(samples, dt, h);
    ASSERT_EQ(read.acceleration.size(), 513u);
    const double expected = a * std::sqrt(1 + 4 * h * h) / (2 * h);
    EXPECT_NEAR(read.acceleration[k], expected, 0.02 * expected);
    // Away from resonance the response is far smaller.
    EXPECT_LT(read.acceleration[k - 60], 0.5 * expected);
    EXPECT_LT(read.acceleration[k + 60], 0.5 * expected);
}

// A 0.02 s oscillator (50 Hz) under content below 2 Hz moves with the
// ground: its absolute acceleration is the ground's, amplified by at most
// 1 / (1 - (2/50)^2) = 1.0016.
TEST(SepmiraPhysics, StiffOscillatorFollowsThePeakGroundAcceleration) {
    const double dt = 0.01;
    const auto samples = Sampled(dt, 2001, [](double t) {
        return 120.0 * std::sin(2 * std::numbers::pi * 0.5 * t) + 80.0 * std::sin(2 * std::numbers::pi * 1.3 * t + 0.7) +
               50.0 * std::sin(2 * std::numbers::pi * 1.9 * t + 1.9);
    });
    const exchange::SpcRead read = SpectrumOf(samples, dt);
    ASSERT_EQ(read.acceleration.size(), 513u);
    EXPECT_NEAR(read.acceleration[0], PeakOf(samples), 0.01 * PeakOf(samples));
}

// A 10 s oscillator hardly moves during one sine cycle of 0.5 s and 300 gal:
// its relative displacement and velocity are minus the ground's,
// d(t) = (A/W)(t - sin(Wt)/W) and v(t) = (A/W)(1 - cos(Wt)) with W = 2 pi / 0.5,
// so Sa is close to the largest w^2 d + 2hw v during the pulse, 6.05 gal
// near t = 0.32 s (the mass's own small motion takes a little off). Longer
// periods answer less.
TEST(SepmiraPhysics, LongPeriodsAnswerAShortPulseFarBelowItsPeak) {
    const double dt = 0.01, pulse = 0.5, a = 300.0, h = 0.05;
    const auto samples = Sampled(dt, 2001, [&](double t) { return t < pulse ? a * std::sin(2 * std::numbers::pi * t / pulse) : 0.0; });
    const exchange::SpcRead read = SpectrumOf(samples, dt, h);
    ASSERT_EQ(read.acceleration.size(), 513u);

    const double big = 2 * std::numbers::pi / pulse, w = 2 * std::numbers::pi / 10.0;
    double quasiStatic = 0.0;
    for (double t = 0.0; t <= pulse; t += pulse / 5000) {
        const double d = a / big * (t - std::sin(big * t) / big), v = a / big * (1 - std::cos(big * t));
        quasiStatic = std::max(quasiStatic, w * w * d + 2 * h * w * v);
    }
    EXPECT_NEAR(read.acceleration[512], quasiStatic, 0.05 * quasiStatic);
    EXPECT_LT(read.acceleration[512], 0.03 * a);
    for (std::size_t k = 0; k + 8 < read.period.size(); ++k) {
        if (read.period[k] >= 2 * pulse) {
            EXPECT_LT(read.acceleration[k + 8], read.acceleration[k]) << "T " << read.period[k];
        }
    }
}

TEST(SepmiraPhysics, DoublingTheRecordDoublesEverySpectralValue) {
    const double dt = 0.01;
    const std::vector<double> record = TestRecord(dt, 1500);
    // The arithmetic is linear and doubling is exact in binary, so the
    // doubled record gives exactly twice each value.
    std::vector<double> doubled;
    for (double a : record) doubled.push_back(2 * a);
    const auto grid = sepmira::PeriodGrid();
    const auto single = sepmira::ResponseSpectrum(record, dt, 0.05, grid);
    const auto twice = sepmira::ResponseSpectrum(doubled, dt, 0.05, grid);
    for (std::size_t k = 0; k < grid.size(); ++k) EXPECT_EQ(twice[k].acceleration, 2 * single[k].acceleration);

    // Through the files the factor 2 does the same, up to the three
    // decimals of spc.dat (half a unit on each side, doubled on one).
    const exchange::SpcRead one = SpectrumOf(record, dt, 0.05, 1.0);
    const exchange::SpcRead two = SpectrumOf(record, dt, 0.05, 2.0);
    ASSERT_EQ(one.acceleration.size(), two.acceleration.size());
    for (std::size_t k = 0; k < one.acceleration.size(); ++k)
        EXPECT_NEAR(two.acceleration[k], 2 * one.acceleration[k], 0.0015 + 1e-9);
}

// FLIP data reach wave.dat one value a line with the factor 100 (m/s^2 to
// gal); WAVE_ANS lines carry several values with the factor 1.
TEST(SepmiraForms, OneValueALineAndSeveralALineGiveTheSameSpectrum) {
    const double dt = 0.02;
    const std::vector<double> record = TestRecord(dt, 1000);
    Folder flip, ans;
    WriteWave(flip, dt, 0.05, 1.0, RecordLines(record, 1));
    WriteWave(ans, dt, 0.05, 1.0, RecordLines(record, 10));
    ASSERT_EQ(flip.RunSepmira(), 0);
    ASSERT_EQ(ans.RunSepmira(), 0);
    EXPECT_EQ(flip.Read("spc.dat"), ans.Read("spc.dat"));

    const exchange::SpcRead gal = SpectrumOf(record, dt, 0.05, 1.0, 10);
    const exchange::SpcRead scaled = SpectrumOf(record, dt, 0.05, 100.0, 1);
    ASSERT_EQ(gal.acceleration.size(), scaled.acceleration.size());
    for (std::size_t k = 0; k < gal.acceleration.size(); ++k)
        EXPECT_NEAR(scaled.acceleration[k], 100 * gal.acceleration[k], 100 * 0.0005 + 0.0005 + 1e-9);
}

TEST(SepmiraForms, ARecordTooWeakForThreeDecimalsStillGivesPositiveValues) {
    const double dt = 0.01;
    std::vector<double> weak = TestRecord(dt, 1000);
    for (double& a : weak) a *= 1e-5;
    const exchange::SpcRead read = SpectrumOf(weak, dt, 0.05, 1.0, 5);
    for (double a : read.acceleration) EXPECT_GE(a, 0.001);
}

TEST(SepmiraFailures, RefusesBadInputWithAMessageAndLeavesNoSpcDat) {
    const std::string ok = "1.5\r\n-2.0\r\n";
    struct Row {
        const char* what;
        std::string wave;  // empty: no wave.dat at all
        const char* message;
    };
    const Row rows[] = {
        {"missing file", "", "wave.dat がありません"},
        {"empty file", "\r\n", "1 行目"},
        {"time step 0", Header(0.0, 0.05, 1.0) + "\r\n" + ok, "時間刻み 0.00000 が 0 以下"},
        {"time step -0.01", Header(-0.01, 0.05, 1.0) + "\r\n" + ok, "時間刻み -0.01000 が 0 以下"},
        // looped for hours over its sub-steps, and overflowed their count
        {"time step 2e6 s", "    2.0E+06    0.05000    1.00000\r\n" + ok, "wave.dat 1 行目: 時間刻み 2.0E+06 秒が地震波形の範囲 0.001～1 秒を外れています"},
        {"time step 1e8 s", "    1.0E+08    0.05000    1.00000\r\n" + ok, "時間刻み 1.0E+08 秒が地震波形の範囲"},
        {"damping 0", Header(0.01, 0.0, 1.0) + "\r\n" + ok, "減衰定数 0.00000"},
        {"damping 1", Header(0.01, 1.0, 1.0) + "\r\n" + ok, "減衰定数 1.00000"},
        {"two header numbers", "    0.01000    0.05000\r\n" + ok, "3 つの数値"},
        {"header in free form", "0.01 0.05 1.0\r\n" + ok, "3 つの数値"},
        {"header with more", Header(0.01, 0.05, 1.0) + "    1.00000\r\n" + ok, "余分な文字"},
        {"no samples", Header(0.01, 0.05, 1.0) + "\r\n\r\n", "データがありません"},
        {"one sample", Header(0.01, 0.05, 1.0) + "\r\n 3.0\r\n", "1 つだけ"},
        {"a letter among the samples", Header(0.01, 0.05, 1.0) + "\r\n1.0 2.0\r\n3.0 x 4.0\r\n",
         "wave.dat 3 行目: 「x」は数値ではありません"},
        {"a number run into text", Header(0.01, 0.05, 1.0) + "\r\n1.0 2.0abc\r\n", "「2.0abc」"},
        {"all zeros", Header(0.01, 0.05, 1.0) + "\r\n0.0 0\r\n-0.000\r\n", "すべて 0"},
        {"factor 0", Header(0.01, 0.05, 0.0) + "\r\n" + ok, "すべて 0"},
        {"a value too large for spc.dat", Header(0.01, 0.05, 1.0) + "\r\n0\r\n5e8\r\n0\r\n", "収まりません"},
        {"a byte that is not CP932", Header(0.01, 0.05, 1.0) + "\r\n1.0\r\n\x81\r\n", "読めません"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Folder folder;
        if (!row.wave.empty()) folder.Write("wave.dat", row.wave);
        folder.Write("spc.dat", "          1\r\n    1.00000    100.000\r\n");  // an earlier run's
        EXPECT_EQ(folder.RunSepmira(), 1);
        const std::string error = folder.Read("stderr.txt");
        EXPECT_EQ(error.rfind("error: ", 0), 0u) << error;
        EXPECT_NE(error.find(row.message), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), error.size() - 1) << "one line: " << error;
        EXPECT_FALSE(folder.Exists("spc.dat"));
    }
}

// The record's physical range at its edges: a step of 1 ms to 1 s, and at
// most an hour of motion (3601 samples a second apart).
TEST(SepmiraFailures, TimeStepAndDurationWithinAnEarthquakesRange) {
    struct Row {
        double step;
        int samples;
        const char* refusal;  // empty: read
    };
    const Row rows[] = {
        {0.001, 2, ""},
        {0.0009, 2, "時間刻み 0.00090 秒が地震波形の範囲"},
        {1.0, 3601, ""},
        {1.0, 3602, "wave.dat 3603 行目: 波形が 3600 秒を超えています (時間刻み 1.00000 秒で 3601 個まで)"},
        {1.00001, 2, "時間刻み 1.00001 秒が地震波形の範囲"},
        {0.01, 360001, ""},
        {0.01, 360002, "wave.dat 360003 行目: 波形が 3600 秒を超えています"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.step) + " s, " + std::to_string(row.samples));
        Folder folder;
        std::string wave = Header(row.step, 0.05, 1.0) + "\r\n";
        for (int k = 0; k < row.samples; ++k) wave += k % 2 ? "1.0\r\n" : "-1.0\r\n";
        folder.Write("wave.dat", wave);
        std::string refusal;
        try {
            EXPECT_EQ(exchange::WaveAcceleration(exchange::ReadWaveDat(folder.path())).size(),
                      static_cast<std::size_t>(row.samples));
        } catch (const common::Refusal& e) {
            refusal = e.what();
        }
        if (*row.refusal == '\0') EXPECT_EQ(refusal, "");
        else EXPECT_NE(refusal.find(row.refusal), std::string::npos) << refusal;
    }
}

// The window's reader: the count a whole number from 0 to 513, a short
// file and a short line refused (spc_test.cpp has each malformed field).
TEST(SpcReader, ReadsAsTheWindowDoes) {
    struct Row {
        const char* what;
        std::string bytes;  // empty: no spc.dat
        bool ok;
        std::vector<double> period, acceleration;
    };
    const std::string point = "    0.50000    123.456\r\n";
    std::string full = "        514\r\n";
    for (int i = 0; i < 514; ++i) full += point;
    const Row rows[] = {
        {"one point", "          1\r\n" + point, true, {0.5}, {123.456}},
        {"count 2.5, once read as 2", "        2.5\r\n" + point + point, false, {}, {}},
        {"a short line, once read as 0", "          2\r\n" + point + "    0.70000\r\n", false, {}, {}},
        {"count 0", "          0\r\n", true, {}, {}},
        {"count negative", "         -3\r\n" + point, false, {}, {}},
        {"514 points", full, false, {}, {}},
        {"fewer lines than announced", "          3\r\n" + point + point, false, {}, {}},
        {"empty", "", false, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Folder folder;
        if (!row.bytes.empty() || std::string(row.what) == "empty") folder.Write("spc.dat", row.bytes);
        const exchange::SpcRead read = exchange::ReadSpcDat(folder.path());
        EXPECT_EQ(read.ok, row.ok) << read.message;
        if (!row.ok) {
            EXPECT_NE(read.message.find("spc.dat"), std::string::npos);
        }
        EXPECT_EQ(read.period, row.period);
        EXPECT_EQ(read.acceleration, row.acceleration);
    }
    Folder none;
    const exchange::SpcRead missing = exchange::ReadSpcDat(none.path());
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.message.find("spc.dat がありません"), std::string::npos);
}

}  // namespace
