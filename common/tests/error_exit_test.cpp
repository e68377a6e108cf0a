#include <gtest/gtest.h>

#include "common/error_exit.hpp"

TEST(ErrorExit, WritesTheMessageAndEndsWithCodeOne) {
    EXPECT_EXIT(common::ShowErrorAndExit("WIN_VEK2.CAL が見つかりません"), ::testing::ExitedWithCode(1),
                "error: WIN_VEK2.CAL が見つかりません");
}
