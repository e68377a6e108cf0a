#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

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

TEST(Pellumi, InformationFileNamesTheRevisionHistoryOnLineSeven) {
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(std::string(VEK_PROGRAM_DIR) + "/Pellumi.inf", lines));
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[6], "help/更新履歴.htm");
}

}  // namespace
