#pragma once
// The report as the whole of one run: its files in the program folder, and
// the run records that tell that none is missing, changed or left over from
// another run. Tismol's record (RUN_TISMOL) vouches for the check list,
// Qantor's (RUN_QANTOR, written last) for the whole report.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/run_record.hpp"

namespace reportfile {

// A report file's name: *.PDT, *.PFM or *.PZK in any case.
bool IsReportFileName(std::string_view name);

// The entries of `folder` with a report file's name, whatever they are (a
// folder or a device of such a name included), sorted.
std::vector<std::string> ListReportFiles(const std::filesystem::path& folder);

// Removes every report file of `folder` that `keep` does not list (all of
// them without one). The message of the first that cannot be removed.
std::optional<std::string> RemoveReportFiles(const std::filesystem::path& folder,
                                             const common::RunRecord* keep = nullptr);

// Whether `folder` holds the whole report of one run: the record of its
// last writer (Qantor's; without it Tismol's, the check list alone) lists
// every chapter script there, and every file it lists is there as written.
// Nothing when whole; else the message, naming the file.
std::optional<std::string> CheckWholeReport(const std::filesystem::path& folder);

// The digests of the report's files as they were written (ReportFile
// writes through common::TextWriter), for the run's record.
using WrittenDigests = common::WrittenDigests;

}  // namespace reportfile
