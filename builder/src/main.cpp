// Brannet: builds the frame model of the study bent from VEK_WIN.CAL.
// It works in the current folder (the program folder), which it holds locked
// for its run. Pile-data faults go to CHK_DATA and end with 0; input the
// model cannot be read or built from, a folder in use or an output file that
// cannot be written (a common::Refusal) and any other error end with 1 and
// the message.

#include <malloc.h>

#include <exception>
#include <filesystem>
#include <string>

#include "builder/build_job.hpp"
#include "common/error_exit.hpp"
#include "common/file_access.hpp"
#include "common/file_lock.hpp"
#include "common/refusal.hpp"
#include "common/run_record.hpp"
#include "exchange/hand_off.hpp"

int main() {
    // The analysis copy's buffer (19 MB on the input-limit pier) is freed
    // into the heap and reused for the model, not faulted in afresh.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    common::MarkTemporaries("brannet");
    common::RemoveTemporariesOnSignals();
    const std::filesystem::path folder = ".";
    common::FileLock lock;
    if (const auto refusal = common::LockProgramFolder(lock, folder)) common::ShowErrorAndExit(*refusal);
    try {
        std::string error;
        if (!common::RemoveRunRecord(folder, "brannet", &error)) common::ShowErrorAndExit(error);
        // The side files (ZPr_Hoko, CAL_RC_HH, ...) shape the model as the
        // analysis copy does; the copy as parsed is the run's identity.
        const common::ReadDigests read(folder);
        common::RunIdentityWatch identity(folder);
        const common::WrittenDigests digests(folder, exchange::kBrannetHandsOn);
        builder::CBuildJob job(folder);
        job.InputRead = [&identity] { identity.InputsRead(); };
        // A fault in the pile data ends well: its verdict is in CHK_DATA for
        // Harlune. Refused input stops the chain with its own words.
        if (!job.RunBuild()) return job.Refused ? 1 : 0;
        // The model is of the analysis copy read at the start, or of none.
        if (!identity.Unchanged())
            common::ShowErrorAndExit("VEK_WIN.CAL か TIMEDATE が計算中に書き換えられました。計算をやり直してください");
        if (const auto changed = read.CheckIdentity(identity.AtStart())) common::ShowErrorAndExit(*changed);
        if (const auto changed = read.CheckParsed({}, true, digests.Files())) common::ShowErrorAndExit(*changed);
        if (!common::RecordRun(folder, "brannet", identity.AtStart(), exchange::kBrannetHandsOn, &error,
                               digests.Files(), read.Files()))
            common::ShowErrorAndExit(error);
        return 0;
    } catch (const common::Refusal& refusal) {
        common::ShowErrorAndExit(refusal.what());
    } catch (const std::exception& e) {
        common::ShowErrorAndExit("計算モデルを作成できません: " + common::ExceptionCause(e));
    }
}
