// Damaged analysis copies of the kinds a fuzzer makes: each is refused with a message
// naming the line, and the run stops through CHK_DATA (section code 1, with
// the pile where a pile's value was refused) instead of looping, crashing or
// building a model.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "builder/build_job.hpp"
#include "common/text_file.hpp"
#include "fixture.hpp"
#include "refusal_text.hpp"

using builder::CBuildJob;

namespace {

// The line `offset` after the `nth` (from 0) holding `text`: a value the
// writer would never write is put there by hand.
std::string& LineOf(std::vector<std::string>& lines, const std::string& text, int nth, std::size_t offset) {
    for (std::size_t k = 0; k + offset < lines.size(); ++k)
        if (lines[k].find(text) != std::string::npos && nth-- == 0) return lines[k + offset];
    ADD_FAILURE() << "no line " << text;
    return lines.front();
}

TEST(HostileInput, RefusedWithLineAndPile) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        void (*change)(fixture::Project&);
        void (*damage)(Lines&);  // the written file's lines, where the writer refuses the value
        const char* message;
        const char* sectionLine;  // line 3 of CHK_DATA
    };
    auto none = [](fixture::Project&) {};
    const Case cases[] = {
        // sends an unchecked walk down the pile into an endless loop with growing memory
        {"zone_level", [](fixture::Project& p) { p.zones = {{{100000.0}}, {}, {}}; }, nullptr,
         "範囲上限（杭 1 列目の 1 行目） 100000.000 m が範囲 -200～200 m を外れています", "          1          0"},
        {"zone_nan", none,
         [](Lines& l) { LineOf(l, "$杭の腐食設定数", 0, 1) = "        nan      0.030          0          0"; },
         "範囲上限（杭 1 列目の 1 行目） の値「nan」は数値ではありません", "          1          0"},
        // a number is the whole field: not 0 for "0,150", nor 2 for "2<NUL>8.000"
        {"decimal_comma", none, [](Lines& l) { LineOf(l, "$上部工天端高", 0, 0).replace(0, 11, "      4,500"); },
         "上部工天端高 の値「4,500」は数値ではありません（小数点は「.」です）", "          1          0"},
        {"nul_inside", none,
         [](Lines& l) {
             LineOf(l, "$上部工コンクリートのヤング係数", 0, 0).replace(0, 11, std::string("    2\0", 6) + "8.000");
         },
         "上部工コンクリートのヤング係数 の値「2<00>8.000」は数値ではありません（制御文字があります）", "          1          0"},
        // overflows an unguarded study-position check, then a segmentation fault
        {"study_row", none,
         [](Lines& l) { LineOf(l, "$法線直角方向の検討位置", 0, 0) = "          0 2147483647          0          2"; },
         "検討位置の杭列 の値 2147483647 が範囲 -32768～32767 を外れています", "          1          0"},
        // signed overflow on taking the method's offset: pile (2, 2), the fifth
        {"kh_method", none, [](Lines& l) { LineOf(l, "$支持地盤の有無", 4, 1) = "-2147483648"; },
         "Kh値の計算方法（法線平行方向 杭2 列目　法線直角方向 杭2 列目　1層目） -2147483648 は選べる値（1：Kｈ値直接入力、",
         "          1        202"},
        // the chain case: a pile length in millimetres where metres belong
        {"pile_length",
         [](fixture::Project& p) {
             p.piles.assign(9, fixture::Pile{});
             p.piles[0].length = 37825.0;
         },
         nullptr,
         "杭長（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 37825.000 m が範囲 0 m を超え 150 m 以下 を外れています", "          1        101"},
    };
    for (const Case& c : cases) {
        fixture::Project p;
        c.change(p);
        Lines lines = fixture::Lines(p);
        if (c.damage) c.damage(lines);
        auto dir = fixture::TempFolder(std::string("hostile_") + c.name);
        fixture::WriteLines(dir, lines);
        fixture::WriteSideFiles(dir);
        CBuildJob job(dir);
        EXPECT_FALSE(job.RunBuild()) << c.name;
        // Ends the chain with exit 1 and the reason, never as a pile check.
        EXPECT_TRUE(job.Refused) << c.name;
        EXPECT_NE(job.InputError.find(c.message), std::string::npos) << c.name << ": " << job.InputError;
        EXPECT_NE(job.InputError.find("行目）"), std::string::npos) << c.name;
        EXPECT_TRUE(vek::testing::InOwnWordsToTheEnd(job.InputError, dir.string())) << c.name << ": " << job.InputError;
        std::vector<std::string> chk;
        ASSERT_TRUE(common::ReadTextLines(dir / "CHK_DATA", chk)) << c.name;
        ASSERT_EQ(chk.size(), 4u);
        EXPECT_EQ(chk[2], c.sectionLine) << c.name;
        EXPECT_FALSE(std::filesystem::exists(dir / "WIN_VEK2.CAL")) << c.name;
    }
}

// A link planted at a result's name, or at WIN_VEK2.CAL.tmp, a name a writer
// might write the model through, is replaced: its target stays as it was.
TEST(HostileInput, LinksAtResultNamesAreReplacedNotFollowed) {
    namespace fs = std::filesystem;
    auto dir = fixture::TempFolder("links");
    fixture::Write(dir, fixture::Project{});
    fixture::WriteSideFiles(dir);
    std::ofstream(dir / "victim", std::ios::binary) << "keep me";
    const char* results[] = {"WIN_VEK2.CAL.tmp", "WIN_VEK2.CAL", "shgn.csv", "CHK_DATA"};
    for (const char* r : results) fs::create_symlink(dir / "victim", dir / r);
    CBuildJob job(dir);
    ASSERT_TRUE(job.RunBuild()) << job.InputError;
    std::ifstream victim(dir / "victim", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "keep me");
    for (const char* r : {"WIN_VEK2.CAL", "shgn.csv", "CHK_DATA"}) {
        EXPECT_FALSE(fs::is_symlink(dir / r)) << r;
        EXPECT_TRUE(fs::is_regular_file(dir / r)) << r;
    }
}

}  // namespace
