// Damaged analysis copies found by fuzzing: each is refused with a message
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

using builder::CBuildJob;

namespace {

TEST(HostileInput, RefusedWithLineAndPile) {
    struct Case {
        const char* name;
        void (*change)(fixture::Project&);
        const char* message;
        const char* sectionLine;  // line 3 of CHK_DATA
    };
    const Case cases[] = {
        // sent the walk down the pile into an endless loop with growing memory
        {"zone_level", [](fixture::Project& p) { p.zones = {{{100000.0}}, {}, {}}; },
         "腐食範囲の上限位置（杭 1 列目） 100000.000 m が範囲 -200～200 m を外れています", "          1          0"},
        {"zone_nan", [](fixture::Project& p) { p.zones = {{{std::nan("")}}, {}, {}}; },
         "が有限の数ではありません", "          1          0"},
        // overflowed the study-position check, then a segmentation fault
        {"study_row", [](fixture::Project& p) { p.studyRow[1] = 2147483647; },
         "整数 2147483647 が範囲 -32768～32767 を外れています", "          1          0"},
        // signed overflow on taking the method's offset
        {"kh_method",
         [](fixture::Project& p) {
             p.piles.assign(9, fixture::Pile{});
             p.piles[4].layers[0].khMethod = std::numeric_limits<int>::min();
         },
         "整数 -2147483648 が範囲 -32768～32767 を外れています", "          1        202"},
        // the chain case: a pile length in millimetres where metres belong
        {"pile_length",
         [](fixture::Project& p) {
             p.piles.assign(9, fixture::Pile{});
             p.piles[0].length = 37825.0;
         },
         "杭全長（杭 平 1 直 1） 37825.000 m が範囲 0～150 m を外れています", "          1        101"},
    };
    for (const Case& c : cases) {
        fixture::Project p;
        c.change(p);
        auto dir = fixture::TempFolder(std::string("hostile_") + c.name);
        fixture::Write(dir, p);
        fixture::WriteSideFiles(dir);
        CBuildJob job(dir);
        EXPECT_FALSE(job.RunBuild()) << c.name;
        EXPECT_NE(job.InputError.find(c.message), std::string::npos) << c.name << ": " << job.InputError;
        EXPECT_NE(job.InputError.find("行目）"), std::string::npos) << c.name;
        std::vector<std::string> chk;
        ASSERT_TRUE(common::ReadTextLines(dir / "CHK_DATA", chk)) << c.name;
        ASSERT_EQ(chk.size(), 4u);
        EXPECT_EQ(chk[2], c.sectionLine) << c.name;
        EXPECT_FALSE(std::filesystem::exists(dir / "WIN_VEK2.CAL")) << c.name;
    }
}

// A link planted at a result's name, or at WIN_VEK2.CAL.tmp, the name the
// model was once written through, is replaced: its target stays as it was.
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
