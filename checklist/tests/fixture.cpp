/*
 * Prepares inputs for the check-list tests and brings back what was printed as lines to compare.
 * For tests with files, a project's text is written into a run folder with its catalogs and side
 * files, and the folder is then either read into a job in this process or handed to the tismol
 * program as a child process. For page tests, a job is built in memory and one print method is
 * sent through a real list file, which is closed and read back. Temporary folders are noted in one
 * shared list and removed when the test program ends.
 */
#include "fixture.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "project/project_file.hpp"
#include "input_values.hpp"
#include "sample_projects.hpp"

namespace checklist::test {

namespace fs = std::filesystem;

namespace {

// The one static instance is destroyed at normal program exit, so a folder stays usable after the
// test that asked for it. Errors go into ec and are dropped, because an exception must not leave a
// destructor.
struct FolderSweeper {
    std::vector<fs::path> folders;
    ~FolderSweeper() {
        std::error_code ec;
        for (const auto& f : folders) fs::remove_all(f, ec);
    }
} sweeper;

}  // namespace

fs::path TempFolder(const std::string& name) {
    fs::path folder = harlune::test::Temp_Folder("tismol_" + name);
    sweeper.folders.push_back(folder);
    return folder;
}

fs::path InstallationFile(const std::string& name) { return fs::path(VEK_SOURCE_DIR) / "installation" / "files" / name; }

// ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the test
// is marked failed but its caller goes on. ReadLines returns a value and therefore uses
// EXPECT_TRUE.
void WriteLines(const fs::path& path, const std::vector<std::string>& lines) {
    std::string error;
    ASSERT_TRUE(common::WriteTextLines(path, lines, &error)) << error;
}

std::vector<std::string> ReadLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::string error;
    EXPECT_TRUE(common::ReadTextLines(path, lines, &error)) << error;
    return lines;
}

// Takes the project by value, so nothing done to it while formatting reaches the caller's copy.
std::vector<std::string> AnalysisCopy(harlune::Project_Data data) {
    std::vector<std::string> lines;
    const auto result =
        harlune::Format_Project_File(data, harlune::test::Test_Catalogs(), harlune::test::Test_Version, lines);
    EXPECT_TRUE(result.ok) << result.message;
    return lines;
}

namespace {

void WriteSideFiles(const fs::path& folder) {
    ASSERT_TRUE(exchange::WriteCalData(folder, {"rc_pier", folder.string() + "/"}));
    ASSERT_TRUE(exchange::WriteTimeDate(folder, {26, 12, 1, 9, 5, 33}));
    ASSERT_TRUE(exchange::WriteKjName(folder, {0, {"常時", "地震時", "クレーン設置時", "クレーン設置＋地震時", "牽引時", "接岸時", ""}}));
}

}  // namespace

void WriteRunFiles(const fs::path& folder, const std::vector<std::string>& analysisCopy) {
    WriteLines(folder / "VEK_WIN.CAL", analysisCopy);
    harlune::test::Write_Catalogs(folder, harlune::test::Test_Catalogs());
    WriteSideFiles(folder);
}

// Only the name of the folder directly above the project decides. The test catalogs are built
// once, on the first call, and the returned reference to them stays valid until exit.
const harlune::Catalogs& CatalogsOf(const fs::path& project) {
    static const harlune::Catalogs test = harlune::test::Test_Catalogs();
    return project.parent_path().filename() == "examples" ? harlune::test::Example_Catalogs() : test;
}

// Uses the same folder-name test as CatalogsOf; the two must agree, or the run would work with
// other catalogs than ReadProject. Existing catalog files are overwritten, and a missing
// installation file makes copy_file throw.
void WriteRunFiles(const fs::path& folder, const fs::path& project) {
    WriteLines(folder / "VEK_WIN.CAL", ReadLines(project));
    if (project.parent_path().filename() == "examples") {
        for (const char* name : {"PC_HORO", "HoroData.hro", "HoroData.hro2", "Kt_s_jpn.kui"})
            fs::copy_file(InstallationFile(name), folder / name, fs::copy_options::overwrite_existing);
    } else {
        harlune::test::Write_Catalogs(folder, harlune::test::Test_Catalogs());
    }
    WriteSideFiles(folder);
}

harlune::Project_Data ReadProject(const fs::path& path) {
    return harlune::test::Opened(path, CatalogsOf(path));
}

// Calls the readers in the order RunCheckList does, but removes and writes no check-list files.
CCheckListJob ReadInputs(const fs::path& folder) {
    CCheckListJob job(folder);
    job.ReadCalData();
    job.ReadCheckInput();
    job.ReadTimeDate();
    return job;
}

// Returns the exit code, or -1 if the shell did not exit normally. Error output goes beside the
// run folder, not into it: for /tmp/a it is /tmp/tismol_stderr_a, deleted once read. A null err
// skips the copy.
int RunTismol(const fs::path& folder, std::string* err) {
    const fs::path exe = fs::path(VEK_PROGRAM_DIR) / "tismol";
    const std::string cmd = "cd '" + folder.string() + "' && '" + exe.string() + "' >/dev/null 2>../tismol_stderr_" +
                            folder.filename().string();
    const int status = std::system(cmd.c_str());
    const fs::path errFile = folder.parent_path() / ("tismol_stderr_" + folder.filename().string());
    std::ifstream in(errFile, std::ios::binary);
    if (err) *err = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    in.close();
    fs::remove(errFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

CCheckListJob PiledJob(int rows, int columns) {
    CCheckListJob job("");
    job.geometry.Pile_Line_Cnt[0] = rows;
    job.geometry.Pile_Line_Cnt[1] = columns;
    job.piles.resize(static_cast<std::size_t>(rows * columns));
    // Diameters count up from 1000 by pile index, so with 2 rows of 3 the last pile has 1005 and a
    // mixed-up pile can be told by its number. Zero rows or columns leave the list empty.
    for (std::size_t i = 0; i < job.piles.size(); ++i) {
        job.piles[i].dimension.diameter = 1000.0 + static_cast<double>(i);
        job.piles[i].layerCount = 1;
        job.piles[i].layers.resize(1);
    }
    return job;
}

std::vector<std::string> Printed(const std::string& name, const std::function<void(CheckListFile&)>& print) {
    const fs::path folder = TempFolder(name);
    CheckListFile out(reportfile::ReportFiles(folder, {}).OpenPageList("CHKLIST.TMP"));
    print(out);
    // Closed before reading, so that all printed lines are in the file.
    out.Close();
    return ReadLines(folder / "CHKLIST.TMP");
}

std::vector<std::string> LinesFrom(const std::vector<std::string>& lines, const std::string& from, std::size_t count) {
    auto it = std::find(lines.begin(), lines.end(), from);
    // A missing start line comes back as a text naming it, so the failed comparison shows what was
    // looked for.
    if (it == lines.end()) return {"no line " + from};
    return std::vector<std::string>(it, it + std::min<std::ptrdiff_t>(count, lines.end() - it));
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace checklist::test
