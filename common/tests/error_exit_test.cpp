#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <new>
#include <system_error>

#include "common/error_exit.hpp"
#include "common/refusal.hpp"

TEST(ErrorExit, WritesTheMessageAndEndsWithCodeOne) {
    EXPECT_EXIT(common::ShowErrorAndExit("WIN_VEK2.CAL が見つかりません"), ::testing::ExitedWithCode(1),
                "error: WIN_VEK2.CAL が見つかりません");
}

// What a program's last catch shows: the system's failures in the messages'
// words, naming the file; any other text as it is.
TEST(ErrorExit, AnUncaughtFailureOfTheSystemIsSaidInJapanese) {
    namespace fs = std::filesystem;
    const std::error_code full(ENOSPC, std::generic_category());
    EXPECT_EQ(common::ExceptionCause(std::bad_alloc()), "メモリが足りません");
    EXPECT_EQ(common::ExceptionCause(fs::filesystem_error("copy", fs::path("/f/VEK.PDT"), full)),
              "/f/VEK.PDT: ディスクの空きがありません");
    EXPECT_EQ(common::ExceptionCause(fs::filesystem_error("cwd", full)), "ディスクの空きがありません");
    EXPECT_EQ(common::ExceptionCause(std::system_error(EACCES, std::generic_category())), "権限がありません");
    EXPECT_EQ(common::ExceptionCause(common::Refusal("CHK_DATA がありません")), "CHK_DATA がありません");
}
