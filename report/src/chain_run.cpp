// Qantor's run in the calculation chain: what makes its report the whole
// of one run, around the report itself (run.cpp).

#include <algorithm>
#include <future>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "common/file_lock.hpp"
#include "common/refusal.hpp"
#include "common/run_record.hpp"
#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "exchange/hand_off.hpp"
#include "report/chapters.hpp"
#include "report/job.hpp"
#include "reportfile/whole_report.hpp"

namespace report {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Refuse(const std::string& why) { throw common::Refusal(why); }

// After a run cut short: no chapter of it is left to pass for a report. The
// check list (`checkList`, Tismol's record) stays whole beside its record.
void RemoveOwnFiles(const fs::path& folder, const std::optional<common::RunRecord>& checkList) {
    reportfile::RemoveReportFiles(folder, checkList ? &*checkList : nullptr);
    std::error_code ec;
    fs::remove(common::FindNoCase(folder, "KEKKA.DAT"), ec);
}

}  // namespace

void RunReportInChain(const fs::path& folder) {
    common::FileLock lock;
    if (const auto refusal = common::LockProgramFolder(lock, folder)) Refuse(*refusal);
    std::string error;
    if (!common::RemoveRunRecord(folder, "qantor", &error)) Refuse(error);
    // What the report was computed of, as parsed: checked against the
    // records once the chapters are written, as the files are read only once.
    const common::ReadDigests read(folder);
    CReportJob job(folder);
    // Gone whatever happens next: no result of an earlier run may pass for this run's.
    RemoveResultSummaryFile(job);
    // Whether the inputs are this run's is told by their digests (60 MB on
    // the input-limit pier): worked out while the job reads them, its
    // refusals still before any of the readers'. The job's phases are
    // CReportJob::RunReport's, around the clearing of the old report.
    std::string run;
    // Tismol's record, whatever it vouches for: the files it lists stay
    // beside it. The check list not whole or of another run is refused once
    // the inputs are read, the readers' refusals first: Qantor reads nothing of it.
    std::optional<common::RunRecord> checkList;
    std::optional<std::string> checkListProblem;
    std::future<void> checked = std::async(std::launch::async | std::launch::deferred, [&] {
        run = common::RunIdentityOf(folder);
        // A TIMEDATE empty or garbled is named itself, not as files of
        // another run: it dates this run's identity.
        {
            exchange::TimeDate time;
            std::string why;
            if (exchange::ReadTimeDate(folder, time, &why) == exchange::ControlRead::Invalid) Refuse(why);
        }
        // Files of another run, or this run's identity read from other bytes
        // than the folder holds: the identity's file is named then.
        const auto asRead = [&](std::string problem) {
            if (auto changed = common::CheckRunIdentity(folder, run)) return *changed;
            return problem;
        };
        // Of Brannet's files, those the report reads.
        if (const auto problem = common::CheckHandedOn(folder, "brannet",
                                                       {exchange::kCheckDataName, exchange::kDesignConditionsName,
                                                        exchange::kEccentricityName, exchange::kHorizontalSharingName},
                                                       run))
            Refuse(asRead(*problem));
        if (const auto problem = common::CheckHandedOn(folder, "velmik", exchange::kVelmikHandsOn, run))
            Refuse(asRead(*problem));
        // The report is whole only with the check list of its run.
        checkListProblem = reportfile::CheckCheckList(folder, run, checkList);
        if (checkListProblem) checkListProblem = asRead(*checkListProblem);
    });
    const auto clearOldReport = [&] {
        checked.get();
        if (const auto failure = reportfile::RemoveReportFiles(folder, checkList ? &*checkList : nullptr))
            Refuse(*failure);
    };
    try {
        job.ReadInputs();
        job.ComputeChecks();
    } catch (...) {
        clearOldReport();
        RemoveOwnFiles(folder, checkList);
        throw;
    }
    clearOldReport();
    if (checkListProblem) Refuse(*checkListProblem);
    const reportfile::WrittenDigests digests(folder);
    common::RunRecord record;
    bool recorded = false;
    try {
        job.WriteChapters();
        // Each file as parsed is as the record of its writer, or of a
        // program that read it, says; one of no record as the folder holds it.
        {
            // Both were there at the start (CheckHandedOn): either not read
            // now, unreadable or not found, was so for a moment.
            const auto readAgain = [&](const char* producer) {
                std::string why;
                std::optional<common::RunRecord> record = common::ReadRunRecord(folder, producer, &why);
                if (!why.empty()) Refuse(why);
                if (!record) Refuse(common::CheckRecordNotThere(folder, producer)
                                        .value_or(common::RunRecordName(producer) + " がありません。計算をやり直してください"));
                return record;
            };
            const std::optional<common::RunRecord> brannet = readAgain("brannet");
            const std::optional<common::RunRecord> velmik = readAgain("velmik");
            const std::vector<common::ReadDigests::Producer> producers = {
                {"brannet", brannet ? &*brannet : nullptr},
                {"velmik", velmik ? &*velmik : nullptr},
                {"tismol", checkList ? &*checkList : nullptr}};
            if (const auto changed = read.CheckParsed(producers, true, digests.Files())) Refuse(*changed);
            if (const auto changed = read.CheckIdentity(run)) Refuse(*changed);
        }
        // The inputs digested again while the record is made.
        std::future<std::string> runAfter =
            std::async(std::launch::async | std::launch::deferred, [&] { return common::RunIdentityOf(folder); });
        std::vector<std::string> written = reportfile::ListReportFiles(folder);
        written.push_back(common::FindNoCase(folder, "KEKKA.DAT").filename().string());
        // The check list's files as Tismol's record gives them (checked
        // above), the report's as they were written.
        std::vector<common::RunRecord::File> digested = checkList->files;
        for (common::RunRecord::File& f : digests.Files()) digested.push_back(std::move(f));
        // What the report was computed of, in an order of its own: the
        // readers work side by side.
        std::vector<common::RunRecord::File> parsed = read.Files();
        std::sort(parsed.begin(), parsed.end(),
                  [](const common::RunRecord::File& a, const common::RunRecord::File& b) { return a.name < b.name; });
        recorded = common::MakeRunRecord(folder, run, written, record, &error, digested, parsed);
        if (runAfter.get() != run)
            Refuse("VEK_WIN.CAL か TIMEDATE が計算中に書き換えられました。計算をやり直してください");
    } catch (...) {
        RemoveOwnFiles(folder, checkList);
        throw;
    }
    if (!recorded || !common::WriteRunRecord(folder, "qantor", record, &error)) Refuse(error);
}

}  // namespace report
