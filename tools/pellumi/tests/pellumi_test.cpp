#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/text_file.hpp"

namespace {

int ExitCodeOf(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Pellumi, ReportsNoUpdateAndEndsWithZero) {
    const std::string program = std::string(VEK_PROGRAM_DIR) + "/pellumi";
    EXPECT_EQ(ExitCodeOf(program + " >/dev/null"), 0);
    EXPECT_EQ(ExitCodeOf("QT_QPA_PLATFORM=offscreen " + program + " /update >/dev/null"), 0);
    EXPECT_EQ(ExitCodeOf(program + " /bogus 2>/dev/null"), 1);
}

// Started from the menu without a session's runtime folder, its box shows
// with no English note of Qt's about one on standard error: only the
// offscreen screen's own, which a person's desktop does not use.
TEST(Pellumi, SaysNothingOfAMissingRuntimeFolder) {
    const std::string program = std::string(VEK_PROGRAM_DIR) + "/pellumi";
    const std::string tmp = ::testing::TempDir() + "pellumi_" + std::to_string(::getpid());
    const std::string err = tmp + ".err";
    std::filesystem::create_directories(tmp);
    EXPECT_EQ(ExitCodeOf("env -u XDG_RUNTIME_DIR TMPDIR='" + tmp + "' QT_QPA_PLATFORM=offscreen " + program +
                         " /update >/dev/null 2>'" + err + "'"),
              0);
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(err, lines));
    for (const std::string& line : lines) EXPECT_EQ(line, "This plugin does not support propagateSizeHints()");
    std::filesystem::remove_all(tmp);
    std::filesystem::remove(err);
}

TEST(Pellumi, InformationFileNamesTheRevisionHistoryOnLineSeven) {
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(std::string(VEK_PROGRAM_DIR) + "/Pellumi.inf", lines));
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[6], "help/更新履歴.htm");
}

}  // namespace
