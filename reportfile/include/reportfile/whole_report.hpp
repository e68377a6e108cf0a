#pragma once
// The report as the whole of one run: its files in the program folder, and
// the run records that tell that none is missing, changed or left over from
// another run. Tismol's record (RUN_TISMOL) vouches for the check list,
// Qantor's (RUN_QANTOR, written last) for the whole report.

#include <filesystem>
#include <mutex>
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

// While one stands, every report file closed in its folder leaves here the
// digest of its bytes as they were written (ReportFile), so that the run's
// record (common::RecordRun's `written`) need not read the report back. One
// at a time in a process; the figure workers close files too.
class WrittenDigests {
public:
    explicit WrittenDigests(const std::filesystem::path& folder);
    ~WrittenDigests();
    WrittenDigests(const WrittenDigests&) = delete;
    WrittenDigests& operator=(const WrittenDigests&) = delete;

    // Every file noted, in the order closed.
    std::vector<common::RunRecord::File> Files() const;

    // For the writer: the ledger standing for the folder of `path`, or null.
    static WrittenDigests* For(const std::filesystem::path& path);
    void Note(std::string name, const common::Digester& digest);

private:
    std::filesystem::path folder_;
    mutable std::mutex mutex_;
    std::vector<common::RunRecord::File> files_;
};

}  // namespace reportfile
