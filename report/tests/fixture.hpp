#pragma once
// Test folders for the report: fresh folders with the installation's side
// files, and the chain run of an example project (Harlune's analysis copy,
// then the real Tismol, Brannet and Velmik) that the report reads.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "exchange/frame_input.hpp"
#include "project/project_data.hpp"

namespace report::test {

namespace fs = std::filesystem;

// An empty folder of this process, removed when the tests end.
fs::path TempFolder(const std::string& name);

// A folder with the side files of the program folder (PC_HORO, CAL_RC_HH, ...).
fs::path FolderWithSideFiles(const std::string& name);

// Runs `program` of the program folder in `folder`; its standard error goes
// to `stderrText` when given. Returns the exit code.
int RunProgram(const fs::path& folder, const std::string& program, std::string* stderrText = nullptr);

void WriteLines(const fs::path& path, const std::vector<std::string>& lines);
// Rewrites `producer`'s run record (RUN_BRANNET, RUN_VELMIK) to vouch for
// its files as they are now: a file damaged so reaches the readers, as one
// the program itself wrote wrongly would.
void Vouch(const fs::path& folder, const std::string& producer);
bool Has(const std::vector<std::string>& lines, const std::string& line);

// The report of `folder` as the viewer writes it (report.pdf) and its text
// (report.txt).
void WriteReportPdf(const fs::path& folder);
// The page of report.pdf that first shows `text` after `after`, as a picture
// kept beside the other tests' pictures (test-artifacts/<name>.png).
void SavePageWith(const fs::path& folder, const std::string& after, const std::string& text, const std::string& name);
std::string ReadBytes(const fs::path& path);

// An example project run through Brannet and Velmik.
struct ChainRun {
    fs::path folder;
    harlune::Project_Data data;
    std::string brannetErr;  // what Brannet wrote to stderr (a changed run only)
};

// Files a test puts into the folder before the programs run.
using FileLines = std::vector<std::pair<std::string, std::vector<std::string>>>;

// examples/<example>.vek, changed by `change` (when given), written as the
// analysis copy with CAL_DATA and TIMEDATE, then Tismol, Brannet and Velmik
// run in a folder named `name`. The programs' exit codes and status files are checked.
ChainRun RunChain(const std::string& example, const std::string& name,
                  const std::function<void(harlune::Project_Data&)>& change = {}, const FileLines& files = {});

// Every form and figure that a chapter script of `folder` places and that is
// not there (or, for a form, does not name itself on its first line).
std::vector<std::string> MissingPlacements(const fs::path& folder);

// The frame model of a WIN_VEK2.CAL, through its one reader.
exchange::FrameInput ReadFrameModel(const fs::path& file);

}  // namespace report::test
