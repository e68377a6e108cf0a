// Damaged analysis copies found by fuzzing: each is refused with a message
// naming the line, and the run stops through CHK_DATA (section code 1, with
// the pile where a pile's value was refused) instead of looping, crashing or
// building a model.
#include <gtest/gtest.h>

#include <cmath>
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
        EXPECT_EQ(job.RunBuild(), 1) << c.name;
        EXPECT_NE(job.InputError.find(c.message), std::string::npos) << c.name << ": " << job.InputError;
        EXPECT_NE(job.InputError.find("行目）"), std::string::npos) << c.name;
        std::vector<std::string> chk;
        ASSERT_TRUE(common::ReadTextLines(dir / "CHK_DATA", chk)) << c.name;
        ASSERT_EQ(chk.size(), 4u);
        EXPECT_EQ(chk[2], c.sectionLine) << c.name;
        EXPECT_FALSE(std::filesystem::exists(dir / "WIN_VEK2.CAL")) << c.name;
    }
}

}  // namespace
