// The runtime folder each windowed program names for Qt before it starts:
// the session's when Qt takes it, else one of the user's own that no one
// else may enter, never a link or a folder someone else could have filled.
#include "qtcommon/runtime_folder.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// An environment variable set for the test and put back after it.
class Scoped_Env {
public:
    Scoped_Env(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* was = std::getenv(name)) was_ = was;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~Scoped_Env() {
        if (was_) {
            ::setenv(name_, was_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> was_;
};

// Mode bits of what is at `path` itself (a link is not followed); -1 when nothing is.
int Mode(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return -1;
    return static_cast<int>(st.st_mode & 0777) | (S_ISDIR(st.st_mode) ? 01000 : 0) | (S_ISLNK(st.st_mode) ? 02000 : 0);
}
constexpr int kFolder = 01000, kLink = 02000;

TEST(RuntimeFolder, IsTheSessionsOrAPrivateFolderOfTheUsersOwn) {
    char pattern[] = "/tmp/qtcommon-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path base = pattern;
    const fs::path own = base / ("vek-runtime-" + std::to_string(::geteuid()));
    const fs::path session = base / "session";
    auto folder = [](const fs::path& p, int mode) {
        fs::create_directory(p);
        ::chmod(p.c_str(), static_cast<mode_t>(mode));
    };
    struct Case {
        const char* what;
        std::function<void()> make;        // what stands there before
        std::optional<std::string> given;  // XDG_RUNTIME_DIR
        const char* taken;                 // "session", "own" or "fresh"
        int left;                          // the mode of what stood at the own name, when not taken; 0 a file
    };
    const Case cases[] = {
        {"no session, nothing there", [] {}, std::nullopt, "own", 0},
        {"an empty session name", [] {}, std::string(), "own", 0},
        {"a folder of the user's own", [&] { folder(own, 0700); }, std::nullopt, "own", 0},
        {"a folder of the user's own made under a strict umask", [&] { folder(own, 0500); }, std::nullopt, "own", 0},
        {"a folder others may enter", [&] { folder(own, 0755); }, std::nullopt, "fresh", kFolder | 0755},
        {"a folder others may write to", [&] { folder(own, 0733); }, std::nullopt, "fresh", kFolder | 0733},
        {"a link to a private folder",
         [&] {
             folder(base / "elsewhere", 0700);
             fs::create_directory_symlink(base / "elsewhere", own);
         },
         std::nullopt, "fresh", kLink | 0777},
        {"a file", [&] { std::ofstream(own) << "x"; }, std::nullopt, "fresh", 0},
        {"the session's folder", [&] { folder(session, 0700); }, session.string(), "session", 0},
        {"a session folder that is not there", [] {}, session.string(), "own", 0},
        {"a session folder others may enter", [&] { folder(session, 0755); }, session.string(), "own", 0},
        {"a session folder short of its own bits", [&] { folder(session, 0500); }, session.string(), "own", 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        for (const auto& entry : fs::directory_iterator(base)) {
            ::chmod(entry.path().c_str(), 0700);
            fs::remove_all(entry.path());
        }
        k.make();
        const Scoped_Env tmpdir("TMPDIR", base.string());
        const Scoped_Env given("XDG_RUNTIME_DIR", k.given);
        const std::string used = qtcommon::UsePrivateRuntimeFolder();
        const char* now = std::getenv("XDG_RUNTIME_DIR");
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(used, now);
        // What Qt takes: a folder, not a link, of this user, mode 0700.
        EXPECT_EQ(Mode(used), kFolder | 0700) << used;
        struct stat st {};
        ASSERT_EQ(::lstat(used.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, ::geteuid());
        const std::string taken = k.taken;
        if (taken == "session") {
            EXPECT_EQ(fs::path(used), session);
        } else if (taken == "own") {
            EXPECT_EQ(fs::path(used), own);
        } else {
            EXPECT_EQ(fs::path(used).parent_path(), base);
            EXPECT_TRUE(fs::path(used).filename().string().starts_with("vek-runtime-"));
            EXPECT_NE(fs::path(used), own);
            // What stood there is left as it was.
            if (k.left == 0) {
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(own)));
            } else {
                EXPECT_EQ(Mode(own), k.left);
            }
        }
    }
    for (const auto& entry : fs::directory_iterator(base)) ::chmod(entry.path().c_str(), 0700);
    fs::remove_all(base);
}

}  // namespace
