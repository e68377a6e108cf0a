/*
 * Prepares throwaway folders, runs the real programs in them through the shell and reads back what
 * they leave. RunChain joins the parts: an unchanged example is copied from a run shared between
 * tests, while a changed project or extra files mean a run in a folder of its own. WriteRunFiles
 * supplies the project and control files on both paths; these and the side files must be in place
 * before RunChainToAnalysis starts the programs. The report helpers work on such a folder
 * afterwards, WriteReportPdf before SavePageWith. Failures are recorded through gtest.
 */
#include "fixture.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "common/run_record.hpp"
#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "exchange/frame_input.hpp"
#include "project/catalogs.hpp"
#include "project/project_file.hpp"
#include "project/version.hpp"
#include "page_picture.hpp"
#include "pier_invariants.hpp"
#include "shared_chain.hpp"

namespace report::test {

namespace {

// Its destructor runs at normal process exit, after main has returned. Removal goes through an
// error_code, since an exception leaving a destructor would end the process.
struct FolderSweeper {
    std::vector<fs::path> folders;
    ~FolderSweeper() {
        std::error_code ec;
        for (const auto& f : folders) fs::remove_all(f, ec);
    }
} sweeper;

const char* const kSideFiles[] = {"PC_HORO", "CAL_RC_HH", "PileNum_Flg", "ZPr_Hoko", "SYSVER.DAT",
                                  "Kt_s_jpn.kui", "HoroData.hro", "HoroData.hro2"};

}  // namespace

fs::path TempFolder(const std::string& name) {
    // Per process, so that test runs of several work trees do not meet.
    const fs::path dir = fs::temp_directory_path() / ("qantor_test_" + std::to_string(::getpid()) + "_" + name);
    // The same name asked for twice in one process gives the same path, so what the earlier call
    // left is cleared here. The path then stands twice in the sweeper, which does no harm:
    // removing a path that is gone is no error.
    fs::remove_all(dir);
    fs::create_directories(dir);
    sweeper.folders.push_back(dir);
    return dir;
}

fs::path FolderWithSideFiles(const std::string& name) {
    const fs::path dir = TempFolder(name);
    // A side file that the program folder lacks is skipped without a test failure.
    for (const char* f : kSideFiles)
        if (fs::exists(fs::path(VEK_PROGRAM_DIR) / f)) fs::copy_file(fs::path(VEK_PROGRAM_DIR) / f, dir / f);
    return dir;
}

int RunProgram(const fs::path& folder, const std::string& program, std::string* stderrText) {
    const fs::path exe = fs::path(VEK_PROGRAM_DIR) / program;
    // The cd takes effect in the shell alone, so the test keeps its own working directory while
    // stderr.txt lands in the folder. The quotes hold a path with blanks together.
    const std::string cmd = "cd '" + folder.string() + "' && '" + exe.string() + "' >/dev/null 2>stderr.txt";
    const int status = std::system(cmd.c_str());
    if (stderrText) *stderrText = ReadBytes(folder / "stderr.txt");
    fs::remove(folder / "stderr.txt");
    // std::system gives a wait status, not an exit code, so it has to be unpacked. A program
    // killed by a signal normally shows as a shell code above 128; -1 means that the shell itself
    // did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void WriteLines(const fs::path& path, const std::vector<std::string>& lines) {
    std::string error;
    // ASSERT_TRUE leaves just this function, so the caller goes on after a failed write.
    ASSERT_TRUE(common::WriteTextLines(path, lines, &error)) << error;
}

void Vouch(const fs::path& folder, const std::string& producer) {
    std::string error;
    const auto record = common::ReadRunRecord(folder, producer, &error);
    ASSERT_TRUE(record) << producer << ": " << error;
    std::vector<std::string> names;
    // Of the old entries only the names are taken; run and read are handed on unchanged. Call this
    // after the last change to the files.
    for (const auto& f : record->files) names.push_back(f.name);
    ASSERT_TRUE(common::RecordRun(folder, producer, record->run, names, &error, {}, record->read)) << error;
}

void WriteReportPdf(const fs::path& folder) {
    const std::string in = "cd '" + folder.string() + "' && ";
    // pdftotext starts only when lintove ended with 0, and a failure of either makes the whole
    // command non-zero.
    ASSERT_EQ(std::system((in + "'" + (fs::path(VEK_PROGRAM_DIR) / "lintove").string() +
                           "' --pdf report.pdf >/dev/null 2>&1 && pdftotext -layout -enc UTF-8 report.pdf report.txt")
                              .c_str()),
              0);
}

void SavePageWith(const fs::path& folder, const std::string& after, const std::string& text, const std::string& name) {
    const std::string all = ReadBytes(folder / "report.txt");
    const auto from = all.find(after);
    ASSERT_NE(from, std::string::npos) << after;
    const auto at = all.find(text, from);
    ASSERT_NE(at, std::string::npos) << text;
    // pdftotext closes a page with a form feed, so those before the match give its page: two of
    // them mean page 3.
    const long page = std::count(all.begin(), all.begin() + static_cast<long>(at), '\f') + 1;
    // This folder lies beside the program folder and is not handed to the sweeper, so the pictures
    // outlast the test process.
    const fs::path artifacts = fs::path(VEK_PROGRAM_DIR).parent_path() / "test-artifacts";
    fs::create_directories(artifacts);
    EXPECT_TRUE(vek::testing::SavePagePicture(folder / "report.pdf", static_cast<int>(page), artifacts / (name + ".png")))
        << name;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string ReadBytes(const fs::path& path) {
    // A file that cannot be opened gives an empty string, not a test failure.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {

// The analysis copy of an example, changed by `change`, and the files
// Harlune writes beside it before a run.
// `dataFolder`: CAL_DATA's data folder, by default `folder` itself.
harlune::Project_Data WriteRunFiles(const fs::path& folder, const std::string& example,
                                    const std::function<void(harlune::Project_Data&)>& change, const FileLines& files,
                                    const std::optional<std::string>& dataFolder = std::nullopt) {
    const fs::path program(VEK_PROGRAM_DIR);
    // EXPECT and not ASSERT, because gtest's fatal assertions need a function that returns void.
    // The later steps therefore run even after a failure here.
    EXPECT_TRUE(harlune::Get_SysVer(program));
    harlune::Get_VerNum();
    harlune::Catalogs catalogs;
    auto result = harlune::Load_Catalogs(program, catalogs);
    EXPECT_TRUE(result.ok) << result.message;
    harlune::Project_Data data;
    result = harlune::Read_Project_File(program / "examples" / (example + ".vek"), data, harlune::Current_Version());
    EXPECT_TRUE(result.ok) << result.message;
    if (change) change(data);
    // Set after `change`, so a test cannot choose another run mode through it.
    data.basic.run_mode = 0;
    result = harlune::Write_Project_File(folder / "VEK_WIN.CAL", data, catalogs, harlune::Current_Version());
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(exchange::WriteCalData(folder, {example, dataFolder.value_or(folder.string() + "/")}));
    EXPECT_TRUE(exchange::WriteTimeDate(folder, {26, 3, 15, 9, 5, 30}));
    // Written last, so a test's file replaces one of the same name written above.
    for (const auto& [file, lines] : files) WriteLines(folder / file, lines);
    return data;
}

// Tismol (the check list every whole report holds), Brannet and Velmik in
// `folder`, their exit codes and status files checked: every pile check
// passed, and no two piles run through each other unless the test changed
// the project (its own test says which do).
std::string RunChainToAnalysis(const fs::path& folder, bool changed) {
    std::string err, brannetErr;
    EXPECT_EQ(RunProgram(folder, "tismol", &err), 0) << err;
    EXPECT_EQ(RunProgram(folder, "brannet", &brannetErr), 0) << brannetErr;
    std::vector<std::string> lines;
    EXPECT_TRUE(common::ReadTextLines(folder / "CHK_DATA", lines));
    // For a changed project just the first three lines have to be zero; the rest is left to the
    // test.
    if (changed && lines.size() > 3) lines.resize(3);
    // Zeros and blanks pass: "0 0" is accepted, "0 1" fails.
    for (const auto& line : lines) EXPECT_EQ(line.find_first_not_of(" 0"), std::string::npos) << "CHK_DATA: " << line;
    EXPECT_EQ(RunProgram(folder, "velmik", &err), 0) << err;
    EXPECT_TRUE(common::ReadTextLines(folder / "CAL_FLG", lines));
    EXPECT_EQ(lines, std::vector<std::string>{"0"});
    // Whatever the test changed, what was built must be a pier.
    if (lines == std::vector<std::string>{"0"})
        for (const std::string& fault : vek::testing::Pier_Faults(vek::testing::Read_Built_Pier(folder)))
            ADD_FAILURE() << fault;
    return brannetErr;
}

// An unchanged example's run is the same in every test of a build: it runs
// once (shared_chain.hpp) and each test copies it. The data folder is the
// program folder itself, wherever the run is copied: CAL_DATA, which the
// programs read, stays as they read it.
fs::path SharedChainFolder(const std::string& example) {
    return vek::testing::SharedRun(
        VEK_PROGRAM_DIR, example, {"tismol", "brannet", "velmik"},
        [&](const fs::path& stage) {
            for (const char* f : kSideFiles)
                if (fs::exists(fs::path(VEK_PROGRAM_DIR) / f)) fs::copy_file(fs::path(VEK_PROGRAM_DIR) / f, stage / f);
            WriteRunFiles(stage, example, {}, {}, "");
        },
        [](const fs::path& stage) { RunChainToAnalysis(stage, false); });
}

}  // namespace

ChainRun RunChain(const std::string& example, const std::string& name,
                  const std::function<void(harlune::Project_Data&)>& change, const FileLines& files) {
    ChainRun run;
    if (!change && files.empty()) {
        run.folder = TempFolder(name);
        vek::testing::CopyRun(SharedChainFolder(example), run.folder);
        // CopyRun brings the files but returns no Project_Data, so they are written again with the
        // arguments SharedChainFolder used. brannetErr stays empty on this path.
        run.data = WriteRunFiles(run.folder, example, {}, {}, "");
        return run;
    }
    run.folder = FolderWithSideFiles(name);
    run.data = WriteRunFiles(run.folder, example, change, files);
    // Extra files alone count as a change too, so the shorter CHK_DATA check applies to them as
    // well.
    run.brannetErr = RunChainToAnalysis(run.folder, true);
    return run;
}

std::vector<std::string> MissingPlacements(const fs::path& folder) {
    std::vector<std::string> missing;
    // The iterator does not enter subfolders and has no fixed order, so the order of findings from
    // several scripts may vary.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".PDT")) continue;
        std::vector<std::string> lines;
        EXPECT_TRUE(common::ReadTextLines(entry.path(), lines)) << name;
        for (const std::string& line : lines) {
            if (!(line.starts_with("$0") || line.starts_with("$1") || line.starts_with("$H"))) continue;
            // One directive can place several files: "$0  A.PFM B" checks A.PFM, then B.
            std::istringstream words(line.substr(2));
            std::string placed;
            while (words >> placed) {
                std::vector<std::string> first;
                // A figure only has to exist. A .PFM is also opened, and an unreadable or empty
                // one is reported in the same words as one whose first line differs.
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

exchange::FrameInput ReadFrameModel(const fs::path& file) {
    std::vector<std::string> lines;
    EXPECT_TRUE(common::ReadTextLines(file, lines));
    return exchange::ReadFrameInput(lines);
}

}  // namespace report::test
