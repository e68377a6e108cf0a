#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "install/install_files.hpp"
#include "test_util.hpp"

namespace {

// No hand edits: every generated file in the tree is what the generator
// writes now, and the build copied the installation files unchanged.
TEST(InstallationFiles, TreeHoldsWhatTheGeneratorWrites) {
    for (const auto& f : install::GeneratedFiles(VEK_SOURCE_DIR)) {
        const auto path = install_test::SourcePath(f.path);
        ASSERT_TRUE(std::filesystem::exists(path)) << f.path << " is missing; run vek_install_gen";
        EXPECT_TRUE(install_test::ReadBytes(path) == f.bytes) << f.path << " differs from the generator's output";
        const std::string prefix = "installation/files/";
        if (f.path.starts_with(prefix)) {
            const auto copied = std::filesystem::path(VEK_PROGRAM_DIR) / f.path.substr(prefix.size());
            EXPECT_TRUE(install_test::ReadBytes(copied) == f.bytes) << copied << " is not the installation file";
        }
    }
}

TEST(InstallationFiles, CataloguesAreCp932WithCrlf) {
    const auto bytes = install_test::ReadBytes(install_test::SourcePath("installation/files/HoroData.hro"));
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(bytes.find("\n"), bytes.find("\r\n") + 1);
    // "φ" and "下" of the type names in CP932.
    EXPECT_NE(bytes.find("\x83\xD3"), std::string::npos);
    EXPECT_NE(bytes.find("\x89\xBA"), std::string::npos);
}

// The switch files as their readers take them.
TEST(InstallationFiles, SideFilesHoldTheShippedSwitches) {
    auto lines = install_test::ReadLines("installation/files/PC_HORO");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(common::Val(lines[0]), 0.0);

    lines = install_test::ReadLines("installation/files/ZPr_Hoko");
    ASSERT_EQ(lines.size(), 4u);
    const double expected[] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(lines[i].front(), '$');
        EXPECT_EQ(lines[i].find(','), std::string::npos);
        EXPECT_EQ(common::Val(lines[i]), expected[i]);
    }

    lines = install_test::ReadLines("installation/files/PileNum_Flg");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].find(','), std::string::npos);  // one item on the first line
    EXPECT_EQ(common::Val(lines[1]), 0.0);

    lines = install_test::ReadLines("installation/files/CAL_RC_HH");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].front(), '$');
    // Horizontal sharing on (runs along the face line share their horizontal
    // loads by pile stiffness), no ratio from the other direction's run.
    EXPECT_EQ(lines[1], "1 0");
}

}  // namespace
