/*
 * Checks how version text becomes a number, how a line's first item is cut out, and what the
 * program folder's version gives.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/text_file.hpp"
#include "project/version.hpp"

using namespace harlune;

TEST(Version, NumberFromVersionText) {
    // "2.3.1" gives 10000 + 2000 + 300 + 1 = 12301; text without digits gives 10000.
    const std::pair<const char*, float> cases[] = {
        {"2.0.1", 12001}, {"2.0", 12000}, {"1.10.2", 11100}, {"2.3.1", 12301}, {"", 10000}, {"x.y.z", 10000},
    };
    for (auto [text, number] : cases) EXPECT_EQ(VersionNumberOf(text), number) << text;
}

TEST(Version, FirstItemOfALine) {
    EXPECT_EQ(FirstItem("  2.3.1"), "2.3.1");
    EXPECT_EQ(FirstItem("2.3.1,extra"), "2.3.1");
    // Within quotes, commas and spaces belong to the item.
    EXPECT_EQ(FirstItem("\"2.3.1, beta\" x"), "2.3.1, beta");
}

TEST(Version, ShippedVersionFileReadsAbove12300) {
    ASSERT_TRUE(Get_SysVer(VEK_PROGRAM_DIR));
    // Takes no folder, so Get_SysVer must come first.
    Get_VerNum();
    EXPECT_GT(Ver_Num, 12300.0f);
    std::string error;
    EXPECT_FALSE(Get_SysVer(std::filesystem::path(VEK_PROGRAM_DIR) / "no-such-folder", &error));
    EXPECT_FALSE(error.empty());
}
