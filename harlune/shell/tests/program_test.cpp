// Harlune started as a process, as a person starts it: the program of a copy
// of the program folder, on Qt's offscreen screen, with settings and lock of
// its own. A driver loaded into it (program_driver.cpp) works its menus: it
// comes up, opens an example through File > Open and ends through File > End.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/services.hpp"
#include "program_folder.hpp"
#include "sample_projects.hpp"
#include "wait_for.hpp"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Lines(const fs::path& path) {
    std::istringstream in(Bytes(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Started from a desktop session, whose runtime folder Qt takes, and from
// a terminal without one, where Harlune names a private folder of its own
// for Qt: either way its standard error holds no English note about it.
TEST(HarluneProgram, StartsOpensAnExampleThroughTheFileMenuAndEnds) {
    for (const bool session : {true, false}) {
        SCOPED_TRACE(session ? "a session's runtime folder" : "no runtime folder");
        const fs::path root = harlune::test::Temp_Folder("program");
        const fs::path program = root / "program", config = root / "config", run = root / "run", tmp = root / "tmp";
        vek::testing::CopyProgramFolder(VEK_PROGRAM_DIR, program);
        fs::create_directories(config);
        fs::create_directories(run);
        fs::create_directories(tmp);
        ::chmod(run.c_str(), 0700);  // as a session's runtime folder is
        const fs::path example = program / "examples" / "pc_pier.vek";
        const std::string before = Bytes(example);
        ASSERT_FALSE(before.empty());

        const std::string runtime = session ? "XDG_RUNTIME_DIR='" + run.string() + "'" : "-u XDG_RUNTIME_DIR";
        const std::string command =
            "cd '" + program.string() + "' && env " + runtime + " QT_QPA_PLATFORM=offscreen TMPDIR='" + tmp.string() +
            "' XDG_CONFIG_HOME='" + config.string() +
            "' QT_PLUGIN_PATH='" HARLUNE_TEST_PLUGINS "' QT_QPA_GENERIC_PLUGINS='harlunedriver:" + example.string() +
            "' timeout " + std::to_string(2 * vek::testing::kEventDeadline.count()) + " ./harlune >'" + (root / "out.txt").string() + "' 2>'" + (root / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        const std::string err = Bytes(root / "err.txt");
        ASSERT_TRUE(WIFEXITED(status)) << err;
        EXPECT_EQ(WEXITSTATUS(status), 0) << err;

        // Nothing but the steps: a message box on the way would stand among them.
        // The file dialog's own title is Qt's, in Japanese as the program loads it.
        EXPECT_EQ(Lines(root / "out.txt"), (std::vector<std::string>{
                                               "started: 横桟橋 - 無題",
                                               "dialog: 開く",
                                               "opened: 横桟橋 - pc_pier",
                                           }))
            << err;
        // Standard error holds only the notes of the offscreen screen, which
        // a person's desktop does not use.
        for (const auto& line : Lines(root / "err.txt"))
            EXPECT_EQ(line, "This plugin does not support propagateSizeHints()");
        // Without a session, Qt's runtime folder is the user's own, private.
        const fs::path own = tmp / ("vek-runtime-" + std::to_string(::geteuid()));
        struct stat st {};
        EXPECT_EQ(::lstat(own.c_str(), &st) == 0, !session);
        if (!session) {
            EXPECT_TRUE(S_ISDIR(st.st_mode));
            EXPECT_EQ(st.st_mode & 0777, 0700u);
        }
        // Opening changed nothing on disk; the end saved the settings as it does.
        EXPECT_EQ(Bytes(example), before);
        forms::IniSettingsStore settings(config / "vek");
        EXPECT_EQ(settings.Get("VEK_SI", "Recent Files", "RecentFile1"), example.string());
        EXPECT_EQ(settings.Get("VEK_SI", "Settings", "VerCheckFlag"), "False");
        std::error_code ec;
        fs::remove_all(root, ec);
    }
}

}  // namespace
