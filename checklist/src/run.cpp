// Tismol's run: the inputs, then the check list, its pages and the document
// script. Every input is read before the first file is written, so a missing
// or broken input leaves no check list of this run behind.

#include <cctype>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <system_error>

#include "checklist/job.hpp"
#include "common/file_lock.hpp"
#include "common/processors.hpp"
#include "common/refusal.hpp"
#include "common/run_record.hpp"
#include "reportfile/whole_report.hpp"

namespace checklist {

namespace {

namespace fs = std::filesystem;

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The files a run of the check list writes, in any case: the list and its
// counts, the page forms CHKLIST<n>.PFM, BLANK00.PFM and the script.
bool IsCheckListFile(const std::string& name) {
    const std::string n = Upper(name);
    if (n == "VEK_00CHCK.PDT" || n == "BLANK00.PFM" || n == "CHKLIST.TMP" || n == "CHKCNT.TMP") return true;
    const std::string head = "CHKLIST", tail = ".PFM";
    if (n.size() <= head.size() + tail.size() || n.compare(0, head.size(), head) != 0 ||
        n.compare(n.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    for (std::size_t k = head.size(); k < n.size() - tail.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(n[k]))) return false;
    return true;
}

// Removes every check-list file of `folder`; the first failure, if any.
std::optional<std::string> RemoveCheckListFiles(const fs::path& folder) {
    std::optional<std::string> failure;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code removed;
        if (IsCheckListFile(name) && !fs::remove(it->path(), removed) && removed && !failure)
            failure = "帳票ファイル(" + name + ")を削除できません: " + common::SystemCause(removed);
    }
    if (ec && !failure) failure = "フォルダ(" + folder.string() + ")を読めません: " + common::SystemCause(ec);
    return failure;
}

}  // namespace

void RunCheckListInChain(const fs::path& folder) {
    common::FileLock lock;
    if (const auto refusal = common::LockProgramFolder(lock, folder)) throw common::Refusal(*refusal);
    std::string error;
    if (!common::RemoveRunRecord(folder, "tismol", &error)) throw common::Refusal(error);
    // The report vouched for by Qantor's record holds the check list about to be replaced.
    if (!common::RemoveRunRecord(folder, "qantor", &error)) throw common::Refusal(error);
    // The record vouches for the files as written, not read back (2 500
    // page forms on a large pier), and for the side files as read; the
    // identity's files as parsed are the identity's.
    const common::ReadDigests read(folder);
    common::RunIdentityWatch identity(folder);
    const common::WrittenDigests digests(folder);
    CCheckListJob(folder).RunCheckList([&identity] { identity.InputsRead(); });
    if (!identity.Unchanged()) {
        RemoveCheckListFiles(folder);
        throw common::Refusal("VEK_WIN.CAL か TIMEDATE が計算中に書き換えられました。計算をやり直してください");
    }
    if (auto changed = read.CheckIdentity(identity.AtStart());
        changed || (changed = read.CheckParsed({}, true, digests.Files()))) {
        RemoveCheckListFiles(folder);
        throw common::Refusal(*changed);
    }
    std::vector<std::string> written;
    for (const std::string& name : reportfile::ListReportFiles(folder))
        if (IsCheckListFile(name)) written.push_back(name);
    if (!common::RecordRun(folder, "tismol", identity.AtStart(), written, &error, digests.Files(), read.Files()))
        throw common::Refusal(error);
}

void CCheckListJob::RunCheckList(const std::function<void()>& inputsRead) {
    // No check list of an earlier run may pass for this run's. Its files
    // (thousands on a large pier) go beside the reading; their refusal comes
    // before any of the readers'.
    std::future<std::optional<std::string>> removed =
        std::async(common::UsableProcessors() > 1 ? std::launch::async : std::launch::deferred,
                   [this] { return RemoveCheckListFiles(folder_); });
    const auto refuseIfNotRemoved = [&removed] {
        if (auto failure = removed.get()) throw common::Refusal(*failure);
    };
    try {
        ReadCalData();
        ReadCheckInput();
        ReadTimeDate();
    } catch (...) {
        refuseIfNotRemoved();
        throw;
    }
    if (inputsRead) inputsRead();
    refuseIfNotRemoved();

    try {
        WriteCheckList();
        CountPageLines();
        WritePagesAndIndex();
    } catch (...) {
        // Pages without their script, or a script short of its pages, would
        // pass for the check list; the message names what failed.
        RemoveCheckListFiles(folder_);
        throw;
    }
}

}  // namespace checklist
