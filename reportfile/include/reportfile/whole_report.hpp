#pragma once
// The report as the whole of one run: its files in the program folder, and
// the run records that tell that none is missing, changed or left over from
// another run. Tismol's record (RUN_TISMOL) vouches for the check list;
// Qantor writes its record (RUN_QANTOR) last, only over the check list of
// its own run, and so vouches for the whole report, the check list included.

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

// The check list's chapter script, which every whole report holds.
inline constexpr const char* kCheckListScript = "VEK_00CHCK.PDT";

// Whether `folder` holds the whole report of one run: Qantor's record lists
// the check list and every chapter script there, by its exact name, and
// every file it lists is there as written. Nothing when whole; else the
// message, naming the file.
std::optional<std::string> CheckWholeReport(const std::filesystem::path& folder);

// The chapter scripts of the whole report, as Qantor's record names them,
// in reading order (ChapterOrderLess); none without the record. No other
// file of the folder is laid out. `error`: why there are none, naming the
// record (none there, or it cannot be read); empty with scripts.
std::vector<std::string> ReportScripts(const std::filesystem::path& folder, std::string* error = nullptr);

// For Qantor: whether the check list is whole and of the run `run` (Tismol's
// record names the run and the check list, every file it lists is there as
// written, every file Tismol read is as it read it). `record`: Tismol's
// record when there is one that can be read, whole or not. Nothing when it
// is; else the message, naming the file.
std::optional<std::string> CheckCheckList(const std::filesystem::path& folder, const std::string& run,
                                          std::optional<common::RunRecord>& record);

// The digests of the report's files as they were written (ReportFile
// writes through common::TextWriter), for the run's record.
using WrittenDigests = common::WrittenDigests;

// Whether every report file `read` noted was read as Qantor's record lists
// it, none it lists failed to be read, and the chapter scripts laid out
// (`laidOut`, as ReportScripts gave them) are those the record lists: the
// pages laid out from them are of the report CheckWholeReport vouched for.
// Nothing when so; else the message, naming the file.
std::optional<std::string> CheckReportAsRead(const std::filesystem::path& folder, const common::ReadDigests& read,
                                             const std::vector<std::string>& laidOut);

// The viewer's check once its pages are laid out: CheckWholeReport, then
// CheckReportAsRead, of the record as read once, each report file read
// only by the layout: a file `read` noted with the digest the record gives
// it is known by it (its size is still looked at), not read again. The
// first message of the two.
std::optional<std::string> CheckReportLaidOut(const std::filesystem::path& folder, const common::ReadDigests& read,
                                              const std::vector<std::string>& laidOut);

}  // namespace reportfile
