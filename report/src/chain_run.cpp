// Qantor's run in the calculation chain: what makes its report the whole
// of one run, around the report itself (run.cpp).

#include <optional>
#include <system_error>
#include <string>
#include <vector>

#include "common/file_lock.hpp"
#include "common/refusal.hpp"
#include "common/run_record.hpp"
#include "common/text_file.hpp"
#include "report/chapters.hpp"
#include "report/job.hpp"
#include "reportfile/whole_report.hpp"

namespace report {

namespace {

namespace fs = std::filesystem;

// Tismol's record when the check list beside the report is this run's and
// whole: its files stay; any other check list goes with the old report.
std::optional<common::RunRecord> ThisRunsCheckList(const fs::path& folder, const std::string& run) {
    std::string error;
    std::optional<common::RunRecord> record = common::ReadRunRecord(folder, "tismol", &error);
    if (!record || record->run != run || common::CheckListed(folder, "tismol", *record)) return std::nullopt;
    return record;
}

[[noreturn]] void Refuse(const std::string& why) { throw common::Refusal(why); }

}  // namespace

void RunReportInChain(const fs::path& folder) {
    common::FileLock lock;
    if (const auto refusal = common::LockProgramFolder(lock, folder)) Refuse(*refusal);
    std::string error;
    if (!common::RemoveRunRecord(folder, "qantor", &error)) Refuse(error);
    CReportJob job(folder);
    // Gone whatever happens next: no result of an earlier run may pass for this run's.
    RemoveResultSummaryFile(job);
    const std::string run = common::RunIdentityOf(folder);
    // Of Brannet's files, those the report reads.
    if (const auto problem = common::CheckHandedOn(folder, "brannet", {"shgn.csv", "hensin.csv", "h_kaju.csv"}, run))
        Refuse(*problem);
    if (const auto problem = common::CheckHandedOn(folder, "velmik", common::kVelmikHandsOn, run)) Refuse(*problem);

    const std::optional<common::RunRecord> checkList = ThisRunsCheckList(folder, run);
    const common::RunRecord* keep = checkList ? &*checkList : nullptr;
    if (const auto failure = reportfile::RemoveReportFiles(folder, keep)) Refuse(*failure);
    const reportfile::WrittenDigests digests(folder);
    try {
        job.RunReport();
        if (common::RunIdentityOf(folder) != run)
            Refuse("VEK_WIN.CAL か TIMEDATE が計算中に書き換えられました。計算をやり直してください");
    } catch (...) {
        // Chapters without the rest, or the check list without the
        // chapters, would pass for this run's report.
        reportfile::RemoveReportFiles(folder);
        std::error_code ec;
        fs::remove(common::FindNoCase(folder, "KEKKA.DAT"), ec);
        throw;
    }
    std::vector<std::string> written = reportfile::ListReportFiles(folder);
    written.push_back(common::FindNoCase(folder, "KEKKA.DAT").filename().string());
    if (!common::RecordRun(folder, "qantor", run, written, &error, digests.Files())) Refuse(error);
}

}  // namespace report
