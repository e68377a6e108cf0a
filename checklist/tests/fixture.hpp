#pragma once
// A program folder of its own for each test: the analysis copy of a project
// and the exchange files Harlune writes before it starts Tismol.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "checklist/check_list_file.hpp"
#include "checklist/job.hpp"
#include "project/project_data.hpp"

namespace checklist::test {

// A fresh folder named after the test.
std::filesystem::path TempFolder(const std::string& name);

// A file of the installation (examples/rc_pier.vek, PC_HORO, HoroData.hro, ...).
std::filesystem::path InstallationFile(const std::string& name);

// CP932 + CRLF text files, as every program of the system writes them.
void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines);
std::vector<std::string> ReadLines(const std::filesystem::path& path);

// The analysis copy as Harlune's writer writes `data` (with the test catalogues).
std::vector<std::string> AnalysisCopy(harlune::Project_Data data);

// The run's files: VEK_WIN.CAL, the catalogues it was written with (PC_HORO,
// the girder catalogue it chooses, Kt_s_jpn.kui: the test catalogues, or
// the installation's for an example of it), CAL_DATA ("rc_pier"), TIMEDATE
// (26/12/01 09:05:33) and KJ_Name with the flag 0.
void WriteRunFiles(const std::filesystem::path& folder, const std::vector<std::string>& analysisCopy);
void WriteRunFiles(const std::filesystem::path& folder, const std::filesystem::path& project);

// The catalogues a project file was written with: the installation's for
// its examples, else the test catalogues.
const harlune::Catalogs& CatalogsOf(const std::filesystem::path& project);

// The project as Harlune opens `path`, its derived values taken.
harlune::Project_Data ReadProject(const std::filesystem::path& path);

// A job that has read the inputs of `folder`, as the run reads them before
// it writes anything.
CCheckListJob ReadInputs(const std::filesystem::path& folder);

// Runs the program `tismol` of the build in `folder`; its exit code and
// standard error.
int RunTismol(const std::filesystem::path& folder, std::string* err = nullptr);

// A job as the reader leaves it with `rows` x `columns` piles and nothing
// else: pile i (PileIndex) has the diameter 1000 + i mm, no corrosion zone
// and no soil layer.
CCheckListJob PiledJob(int rows, int columns);

// The lines `print` writes into a check list of its own (in a folder named
// after `name`).
std::vector<std::string> Printed(const std::string& name, const std::function<void(CheckListFile&)>& print);

// The `count` lines from the first equal to `from` (fewer at the end), or
// {"no line <from>"}.
std::vector<std::string> LinesFrom(const std::vector<std::string>& lines, const std::string& from, std::size_t count);

// Whether `lines` hold `line`.
bool Has(const std::vector<std::string>& lines, const std::string& line);

}  // namespace checklist::test
