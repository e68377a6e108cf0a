// wave.dat as the window writes it, checked against texts written out by
// hand, and the display of time step and damping.
#include <filesystem>

#include <gtest/gtest.h>

#include "common/text_file.hpp"
#include "exchange/wave.hpp"
#include "harlune/seismic/exchange_files.hpp"
#include "sample_projects.hpp"

namespace harlune::seismic {
namespace {

namespace fs = std::filesystem;

// Pins the header's layout: five decimals, right-aligned in eleven characters, with no separator
// between the fields.
TEST(WaveDat, HeaderIsThreeFieldsOfElevenCharacters) {
    struct Row {
        double step, damping, factor;
        const char* header;
    };
    // 12345.6 with five decimals takes exactly eleven characters, the widest step that still fits.
    const Row rows[] = {
        {0.01, 0.05, Flip_Factor, "    0.01000    0.05000  100.00000"},
        {0.01, 0.05, Wave_Ans_Factor, "    0.01000    0.05000    1.00000"},
        // A 0.005 s record keeps its step, not 0.01.
        {0.005, 0.02, Flip_Factor, "    0.00500    0.02000  100.00000"},
        {12345.6, 0.05, 1.0, "12345.60000    0.05000    1.00000"},
    };
    for (const Row& r : rows) {
        const auto header = exchange::WaveDatHeader(r.step, r.damping, r.factor);
        ASSERT_TRUE(header) << r.header;
        EXPECT_EQ(*header, r.header);
        EXPECT_EQ(header->size(), 33u);
    }
    // 123456.00000 needs twelve characters. The header is refused rather than letting the field
    // push the later columns out of place.
    EXPECT_FALSE(exchange::WaveDatHeader(123456.0, 0.05, 1.0));
}

// The text is rounded to five decimals, then trailing zeros go until two decimals are left:
// 0.0051234 gives 0.00512, and 0.000004 rounds to zero and gives 0.00.
TEST(WaveDat, StepTextKeepsTwoToFiveDecimals) {
    EXPECT_EQ(Step_Text(0), "0.00");
    EXPECT_EQ(Step_Text(0.01), "0.01");
    EXPECT_EQ(Step_Text(0.05), "0.05");
    EXPECT_EQ(Step_Text(0.005), "0.005");
    EXPECT_EQ(Step_Text(0.0051234), "0.00512");
    EXPECT_EQ(Step_Text(0.000004), "0.00");
    EXPECT_EQ(Step_Text(2.5), "2.50");
}

// Gives each test a folder for wave.dat and a state with damping 0.05 and step 0.01, which is why
// the expected headers begin with those two numbers.
class WaveFiles : public ::testing::Test {
protected:
    // The error code overload keeps a failed removal from throwing out of the destructor.
    ~WaveFiles() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // Inputs go into a subfolder, so an input can't be mistaken for the wave.dat written beside
    // it.
    fs::path File(const std::string& name, const std::vector<std::string>& lines) {
        fs::create_directories(folder / "in");
        EXPECT_TRUE(common::WriteTextLines(folder / "in" / name, lines));
        return folder / "in" / name;
    }
    std::vector<std::string> Wave() {
        std::vector<std::string> lines;
        EXPECT_TRUE(common::ReadTextLines(folder / "wave.dat", lines));
        return lines;
    }
    fs::path folder = harlune::test::Temp_Folder("wave_dat");
    WaveFiles() {
        data.Damping = 0.05;
        data.Time_Step = 0.01;
    }
    Shindo_Data data;
    std::string message;
};

// The source's first line gives way to the header and the rest is copied character for character,
// the empty last line included. The factor becomes 1.
TEST_F(WaveFiles, WaveAnsIsCopiedFromItsSecondLine) {
    const fs::path in = File("WAVE_ANS", {"title line", "  1.5  -2.0  3.25", "4,5", ""});
    ASSERT_TRUE(Is_Wave_Ans(in));
    ASSERT_TRUE(Write_WaveDat(data, in, 0, folder, message)) << message;
    EXPECT_EQ(Wave(), (std::vector<std::string>{"    0.01000    0.05000    1.00000", "  1.5  -2.0  3.25", "4,5", ""}));
    EXPECT_EQ(data.Wave_Factor, 1.0);
}

// The whole file name must match, with its case; the folder before it does not matter.
TEST_F(WaveFiles, OnlyTheExactNameIsWaveAns) {
    for (const char* name : {"WAVE_ANS.txt", "XWAVE_ANS", "wave_ans"}) EXPECT_FALSE(Is_Wave_Ans(fs::path("/d") / name));
    EXPECT_TRUE(Is_Wave_Ans("/d/x/WAVE_ANS"));
}

TEST_F(WaveFiles, FlipTakesTheAnnouncedCountFromColumns13To24) {
    // Columns 1-12 a time, 13-24 the value, then anything.
    const std::vector<std::string> body{"skipped", "      0.00       0.12345  tail", "      0.01      -0.50000",
                                        "      0.02       1.00000", "      0.03       9.99999"};
    // The count may stand alone or be followed by a comma and more. The name XWAVE_ANS also shows
    // that a file merely resembling WAVE_ANS is read as FLIP data when kind 1 is passed.
    for (const char* first : {"3,0.01,FLIP", "3"}) {
        std::vector<std::string> lines{first};
        lines.insert(lines.end(), body.begin(), body.end());
        ASSERT_TRUE(Write_WaveDat(data, File("XWAVE_ANS", lines), 1, folder, message)) << message;
        // The line after the count is skipped, and the fourth sample, 9.99999, is left out because
        // three were announced. Text behind column 24 does not reach the output.
        EXPECT_EQ(Wave(), (std::vector<std::string>{"    0.01000    0.05000  100.00000", "     0.12345",
                                                    "    -0.50000", "     1.00000"}))
            << first;
        EXPECT_EQ(data.Wave_Factor, 100.0);
    }
}

// The announced count is the whole text before the first comma: anything
// but a whole number of at least 1 is refused by name and line, where its
// leading digits once gave the count (2abc, 1O with a letter O, 2.5 and
// 2<NUL>4 as 2 or 1 samples, 2 4 as 24), and wave.dat is not written.
TEST_F(WaveFiles, FlipCountIsAWholeNumberInFull) {
    using namespace std::string_literals;
    // A known text in wave.dat shows later that a refused file leaves the old one untouched.
    ASSERT_TRUE(common::WriteTextLines(folder / "wave.dat", {"before"}));
    // The literal with the NUL is split in two because \04 would be read as one octal character,
    // and it needs the s suffix because a plain literal would end at the NUL.
    const struct {
        std::string first;
        std::string says;
    } cases[] = {
        {"2abc,0.01", "データ数 の値「2abc」は数値ではありません"},
        {"1O", "データ数 の値「1O」は数値ではありません"},
        {"2.5,0.01", "データ数 の値 2.5 は 1 以上の整数ではありません"},
        {"2\0" "4"s, "データ数 の値「2<00>4」は数値ではありません（制御文字があります）"},
        {"2 4", "データ数 の値「2 4」は数値ではありません"},
        {"0", "データ数 の値 0 は 1 以上の整数ではありません"},
        {",0.01", "データ数 の欄に数値がありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        EXPECT_FALSE(Write_WaveDat(
            data, File("count.csv", {c.first, "header", "      0.00       1.00000", "      0.01       2.00000"}), 1,
            folder, message));
        // Searching backwards from position 0 can match at the start alone, so this checks that
        // the message begins with the file, the line and the reason.
        EXPECT_EQ(message.rfind("波形ファイル count.csv の 1 行目: " + c.says + "。", 0), 0u) << message;
        EXPECT_EQ(Wave(), (std::vector<std::string>{"before"}));
    }
}

// Four samples are announced but two follow. The factor is set to 1 beforehand, so that an early
// switch to the FLIP factor of 100 would show.
TEST_F(WaveFiles, ShortFlipFileChangesNothing) {
    data.Wave_Factor = 1.0;
    ASSERT_TRUE(common::WriteTextLines(folder / "wave.dat", {"before"}));
    EXPECT_FALSE(Write_WaveDat(data, File("short.csv", {"4", "x", "            1.0", "            2.0"}), 1, folder,
                               message));
    EXPECT_NE(message.find("short.csv"), std::string::npos);
    EXPECT_EQ(Wave(), (std::vector<std::string>{"before"}));
    EXPECT_EQ(data.Wave_Factor, 1.0);
}

}  // namespace
}  // namespace harlune::seismic
