// Damaged frame inputs found by fuzzing: each is refused with a message that
// names the line where it can, and no model is built from it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/analysis.hpp"
#include "refusal_text.hpp"
#include "support/frame_input_gen.hpp"

namespace fs = std::filesystem;
using namespace frame;

namespace {

using Lines = std::vector<std::string>;

// Index of the header line of a block.
std::size_t Header(const Lines& l, const std::string& code) {
    for (std::size_t k = 0; k < l.size(); ++k)
        if (l[k].rfind(code + ",", 0) == 0 && std::count(l[k].begin(), l[k].end(), ',') == 1) return k;
    ADD_FAILURE() << "no block " << code;
    return 0;
}

// Replaces field `f` (1-based) of line `k`.
void SetField(Lines& l, std::size_t k, int f, const std::string& value) {
    std::size_t start = 0;
    for (int i = 1; i < f; ++i) start = l[k].find(',', start) + 1;
    const std::size_t end = l[k].find(',', start);
    l[k].replace(start, end == std::string::npos ? std::string::npos : end - start, value);
}

std::string ReadError(const Lines& lines) {
    FrameAnalysis a(fs::temp_directory_path());
    try {
        a.ReadAnalysisInputText(lines);
    } catch (const common::Refusal& e) {
        return e.what();
    }
    return "(accepted)";
}

TEST(HostileInput, RefusedWithTheLine) {
    frame_gen::BentParams p;
    p.pileLines = 2;
    p.soilLayers = 2;
    const Lines good = exchange::FrameInputLines(frame_gen::BentModel(p));
    ASSERT_EQ(ReadError(good), "(accepted)");
    const std::size_t members = Header(good, "1111"), nodes = Header(good, "1011"), piles = Header(good, "1101");

    struct Case {
        std::string name;
        Lines lines;
        std::string message;
    };
    std::vector<Case> cases;
    {
        // a member of the first pile starting at a node of the second pile:
        // heap overflow in the per-pile analysis
        Lines l = good;
        SetField(l, members + 1 + 2 * 1, 1, "5");
        cases.push_back({"other pile's node", l, "杭の部材 1 が前の部材の終点から始まっていません"});
    }
    {
        // float-to-int conversion of a value no int holds
        Lines l = good;
        SetField(l, members + 1, 3, "3.33333e+28");
        cases.push_back({"huge int", l, "3 番目の値が整数の範囲を外れています"});
    }
    {
        // cut before the pile block: taken for whole, it ends with CAL_FLG 0
        Lines l(good.begin(), good.begin() + static_cast<long>(piles));
        cases.push_back({"cut before the piles", l, "最後の行 9999,0 がありません"});
    }
    {
        // one coordinate makes an unchecked subdivision allocate more than 2 GB
        Lines l = good;
        SetField(l, nodes + 1, 1, "8200000");
        cases.push_back({"far node", l, "節点の座標 8200000 m が範囲 -2500～2500 m を外れています"});
    }
    {
        // 150 000 empty piles, unbounded, take 2.1 GB and 96 s
        Lines l(good.begin(), good.begin() + static_cast<long>(piles));
        l.push_back("1101,150000");
        for (int k = 0; k < 3; ++k) {
            l.push_back("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,0");
            l.push_back("");
        }
        l.push_back("9999,0");
        cases.push_back({"empty piles", l, "件数 150000 が範囲 0～1000 を外れています"});
    }
    {
        // a section's type, grade or multiplicity converted to int unchecked
        const std::size_t sections = Header(good, "1000");
        for (int field : {1, 12, 15}) {
            Lines l = good;
            SetField(l, sections + 1, field, field == 12 ? "-3e9" : "3e9");
            cases.push_back({"section int", l, std::to_string(field) + " 番目の値が整数の範囲を外れています"});
        }
    }
    // A value is its field whole: Velmik run alone took "2x00000000.00000"
    // for 2 and wrote its results.
    for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
             {"nan", "1 番目の欄 の値「nan」は数値ではありません"},
             {"2x00000000.00000", "1 番目の欄 の値「2x00000000.00000」は数値ではありません"},
             {"1.5e", "1 番目の欄 の値「1.5e」は数値ではありません"},
             {"", "1 番目の欄 の欄に数値がありません"}}) {
        Lines l = good;
        SetField(l, Header(good, "100") + 2, 1, text);
        cases.push_back({"number " + text, l, message});
    }
    {
        // a fraction where the model takes an int: a section's kind
        Lines l = good;
        SetField(l, Header(good, "1000") + 1, 1, "1.5");
        cases.push_back({"fraction for an int", l, "1 番目の値 1.5 は整数ではありません"});
    }
    {
        // a tiny element length: millions of elements
        Lines l = good;
        SetField(l, Header(good, "1110") + 1, 2, "0.0001");
        cases.push_back({"element length", l, "モデルが大きすぎます: 要素数"});
    }
    {
        Lines l = good;
        SetField(l, piles + 4, 1, "0");  // the second pile starts with the first pile's member
        cases.push_back({"member in two piles", l, "部材 0 が二つの杭に含まれています"});
    }
    for (const Case& c : cases) {
        const std::string error = ReadError(c.lines);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(vek::testing::InOwnWordsToTheEnd(error)) << c.name << ": " << error;
    }
}

// Through the program: the refusal ends with CAL_FLG 1 and exit code 1.
TEST(HostileInput, ProgramWritesFailureFlag) {
    frame_gen::BentParams p;
    p.pileLines = 2;
    const Lines good = exchange::FrameInputLines(frame_gen::BentModel(p));
    const fs::path dir = fs::temp_directory_path() / ("velmik_hostile_" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        std::ofstream out(dir / "WIN_VEK2.CAL", std::ios::binary);
        for (std::size_t k = 0; k < Header(good, "1101"); ++k) out << good[k] << "\r\n";
    }
    const fs::path exe = fs::path(VEK_PROGRAM_DIR) / "velmik";
    const std::string cmd = "cd '" + dir.string() + "' && '" + exe.string() + "' >/dev/null 2>err.txt";
    EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 1);
    std::ifstream flag(dir / "CAL_FLG");
    std::string first;
    std::getline(flag, first);
    EXPECT_EQ(first, "1\r");
    std::ifstream err(dir / "err.txt");
    std::stringstream text;
    text << err.rdbuf();
    EXPECT_NE(text.str().find("WIN_VEK2.CAL が途中で終わっています"), std::string::npos) << text.str();
    EXPECT_TRUE(vek::testing::InOwnWordsToTheEnd(text.str(), dir.string())) << text.str();
    fs::remove_all(dir);
}

}  // namespace
