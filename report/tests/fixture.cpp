#include "fixture.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "common/fields.hpp"
#include "common/text_file.hpp"
#include "harlune/catalogs.hpp"
#include "harlune/project_file.hpp"
#include "harlune/version.hpp"

namespace report::test {

namespace {

struct FolderSweeper {
    std::vector<fs::path> folders;
    ~FolderSweeper() {
        std::error_code ec;
        for (const auto& f : folders) fs::remove_all(f, ec);
    }
} sweeper;

const char* const kSideFiles[] = {"PC_HORO", "CAL_RC_HH", "PileNum_Flg", "ZPr_Hoko", "SYSVER.DAT",
                                  "Kt_s_jpn.kui", "HoroData.hro", "HoroData.hro2", "HoroData.hro3"};

}  // namespace

fs::path TempFolder(const std::string& name) {
    // Per process, so that test runs of several work trees do not meet.
    const fs::path dir = fs::temp_directory_path() / ("qantor_test_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    sweeper.folders.push_back(dir);
    return dir;
}

fs::path FolderWithSideFiles(const std::string& name) {
    const fs::path dir = TempFolder(name);
    for (const char* f : kSideFiles)
        if (fs::exists(fs::path(VEK_PROGRAM_DIR) / f)) fs::copy_file(fs::path(VEK_PROGRAM_DIR) / f, dir / f);
    return dir;
}

int RunProgram(const fs::path& folder, const std::string& program, std::string* stderrText) {
    const fs::path exe = fs::path(VEK_PROGRAM_DIR) / program;
    const std::string cmd = "cd '" + folder.string() + "' && '" + exe.string() + "' >/dev/null 2>stderr.txt";
    const int status = std::system(cmd.c_str());
    if (stderrText) *stderrText = ReadBytes(folder / "stderr.txt");
    fs::remove(folder / "stderr.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void WriteLines(const fs::path& path, const std::vector<std::string>& lines) {
    std::string error;
    ASSERT_TRUE(common::WriteTextLines(path, lines, &error)) << error;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ChainRun RunChain(const std::string& example, const std::string& name,
                  const std::function<void(harlune::Project_Data&)>& change, const FileLines& files) {
    ChainRun run;
    run.folder = FolderWithSideFiles(name);
    const fs::path program(VEK_PROGRAM_DIR);
    EXPECT_TRUE(harlune::Get_SysVer(program));
    harlune::Get_VerNum();
    harlune::Catalogs catalogs;
    auto result = harlune::Load_Catalogs(program, catalogs);
    EXPECT_TRUE(result.ok) << result.message;
    result = harlune::Read_Project_File(program / "examples" / (example + ".vek"), run.data, harlune::Current_Version());
    EXPECT_TRUE(result.ok) << result.message;
    if (change) change(run.data);
    run.data.basic.run_mode = 0;
    result = harlune::Write_Project_File(run.folder / "VEK_WIN.CAL", run.data, catalogs, harlune::Current_Version());
    EXPECT_TRUE(result.ok) << result.message;
    WriteLines(run.folder / "CAL_DATA", {example, run.folder.string() + "/"});
    WriteLines(run.folder / "TIMEDATE", {"26/03/15", "09:05:30"});
    for (const auto& [file, lines] : files) WriteLines(run.folder / file, lines);

    std::string err;
    EXPECT_EQ(RunProgram(run.folder, "brannet", &err), 0) << err;
    std::vector<std::string> lines;
    EXPECT_TRUE(common::ReadTextLines(run.folder / "CHK_DATA", lines));
    for (const auto& line : lines) EXPECT_EQ(line.find_first_not_of(" 0"), std::string::npos) << "CHK_DATA: " << line;
    EXPECT_EQ(RunProgram(run.folder, "velmik", &err), 0) << err;
    EXPECT_TRUE(common::ReadTextLines(run.folder / "CAL_FLG", lines));
    EXPECT_EQ(lines, std::vector<std::string>{"0"});
    return run;
}

std::vector<std::string> MissingPlacements(const fs::path& folder) {
    std::vector<std::string> missing;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".PDT")) continue;
        std::vector<std::string> lines;
        EXPECT_TRUE(common::ReadTextLines(entry.path(), lines)) << name;
        for (const std::string& line : lines) {
            if (!(line.starts_with("$0") || line.starts_with("$1") || line.starts_with("$H"))) continue;
            std::istringstream words(line.substr(2));
            std::string placed;
            while (words >> placed) {
                std::vector<std::string> first;
                if (!fs::exists(folder / placed)) {
                    missing.push_back(name + ": " + placed);
                } else if (placed.ends_with(".PFM") &&
                           (!common::ReadTextLines(folder / placed, first) || first.empty() || first[0] != placed)) {
                    missing.push_back(name + ": " + placed + " does not name itself");
                }
            }
        }
    }
    return missing;
}

// The count on the header line of a block of WIN_VEK2.CAL ("<code>,<count>").
int BlockCount(const fs::path& file, const std::string& code) {
    std::vector<std::string> lines;
    EXPECT_TRUE(common::ReadTextLines(file, lines));
    for (const std::string& line : lines)
        if (line.rfind(code + ",", 0) == 0 && line.find(',', code.size() + 1) == std::string::npos)
            return common::ToInt(line.substr(code.size() + 1));
    ADD_FAILURE() << "no block " << code;
    return -1;
}

}  // namespace report::test
