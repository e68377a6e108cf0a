// Velmik: the frame analysis of the calculation chain. It works in the
// current folder (the program folder), which it holds locked for its run.
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/error_exit.hpp"
#include "common/file_access.hpp"
#include "common/file_lock.hpp"
#include "common/heap.hpp"
#include "common/refusal.hpp"
#include "common/run_record.hpp"
#include "exchange/cal_flag.hpp"
#include "exchange/control_files.hpp"
#include "exchange/hand_off.hpp"
#include "frame/analysis.hpp"
#include "project/pile_axes.hpp"

namespace {
// A cancelled run ends at its next step; one that does not get there in
// this time (blocked in a write, or in a step that cannot be cancelled)
// ends by the signal it was sent.
constexpr unsigned kCancelGraceSeconds = 5;

std::atomic<bool> g_cancel{false};
volatile std::sig_atomic_t g_signal = 0;

extern "C" void OnSignal(int signal) {
    g_cancel.store(true);
    if (g_signal == 0) {
        g_signal = signal;
        alarm(kCancelGraceSeconds);
    }
}

// Ends by the signal, the temporaries of the files being written removed.
extern "C" void OnGraceOver(int) { common::EndBySignal(g_signal); }

// The analysis gives way to the user's other work: it runs at idle
// priority. The tests keep the priority they start it with
// (VEK_TEST_KEEP_PRIORITY=1, which ctest sets for every test), so that their
// chains do not wait on the rest of a busy machine.
void GiveWayToOtherWork() {
    const char* keep = std::getenv("VEK_TEST_KEEP_PRIORITY");
    if (keep && std::string_view(keep) == "1") return;
    setpriority(PRIO_PROCESS, 0, 19);
}

void WriteFlagQuietly(const frame::FrameAnalysis& a) {
    try {
        a.WriteCalFlag(1);
    } catch (...) {
    }
}

// The run of the model: Brannet's when its record vouches for WIN_VEK2.CAL,
// none for a model made by hand (whose results Qantor then refuses).
std::optional<common::RunRecord> RecordOfModel(const std::filesystem::path& folder) {
    std::string error;
    auto brannet = common::ReadRunRecord(folder, "brannet", &error);
    if (!error.empty()) throw frame::FatalInputError(error);
    if (!brannet) return {};
    if (const auto problem = common::CheckHandedOn(folder, "brannet", {exchange::kFrameInputName}, brannet->run))
        throw frame::FatalInputError(*problem);
    return brannet;
}

// A TIMEDATE there dates the run as every program reads it: one that
// cannot be read, or is empty or garbled, is refused by name. A model made
// by hand runs without one.
void RefuseGarbledTimeDate(const std::filesystem::path& folder) {
    exchange::TimeDate time;
    std::string why;
    const exchange::ControlRead read = exchange::ReadTimeDate(folder, time, &why);
    if (read == exchange::ControlRead::Unreadable)
        throw frame::FatalInputError(common::IdentityFileProblem(exchange::kTimeDateName, false, why));
    if (read == exchange::ControlRead::Invalid) throw frame::FatalInputError(why);
}

// The input pages' names of the model's piles, from the analysis copy the
// model was built of: none for a model of no run, or when the copy there
// is of another run. The names only help a message, so a copy that cannot
// be read leaves the piles numbered as the model lists them.
std::vector<int> PileIdsOfRun(const std::filesystem::path& folder, const std::string& run) {
    if (run.empty() || common::RunIdentityOf(folder) != run) return {};
    try {
        return harlune::Bent_Pile_Ids_Of(folder);
    } catch (const std::exception&) {
        return {};
    }
}
}  // namespace

int main() {
    common::PrepareHeapForLargeRuns(common::HeapArenas::kOne);
    common::MarkTemporaries("velmik");
    common::PrepareEndBySignal();
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGALRM, OnGraceOver);
    GiveWayToOtherWork();

    const std::filesystem::path folder = std::filesystem::current_path();
    common::FileLock lock;
    if (const auto refusal = common::LockProgramFolder(lock, folder)) common::ShowErrorAndExit(*refusal);

    const bool tty = isatty(STDOUT_FILENO) != 0;
    frame::RunOptions options;
    options.cancel = &g_cancel;
    options.progress = [tty](long long pos, long long max) {
        if (tty) std::printf("\r計算中 %5.1f%%", max > 0 ? 100.0 * pos / max : 100.0);
        else std::printf("progress %lld %lld\n", pos, max);
        std::fflush(stdout);
    };
    options.memoryText = [](const std::string& text) {
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
    };
    options.warning = [](const std::string& text) { common::ShowWarning(text); };
    frame::FrameAnalysis analysis(folder, options);
    try {
        std::string error;
        // The earlier run's record and status go first: a run that ends
        // before writing its own (killed, refused) leaves neither behind.
        if (!common::RemoveRunRecord(folder, "velmik", &error)) throw frame::FatalInputError(error);
        if (!exchange::RemoveCalFlag(folder, &error)) throw frame::FatalInputError(error);
        const std::optional<common::RunRecord> brannet = RecordOfModel(folder);
        const std::string run = brannet ? brannet->run : std::string();
        RefuseGarbledTimeDate(folder);
        // The record vouches for the files as written (20 MB on a large pier), not read back.
        const common::WrittenDigests digests(folder, exchange::kVelmikHandsOn);
        // The model as read: a model Brannet writes again later is not these results'.
        const common::ReadDigests read(folder);
        // The pile names only help a message: the project is read for them
        // (a third of a large run's time) when the first message needs them.
        struct PileIds {
            std::mutex m;
            std::optional<std::vector<int>> ids;
        };
        analysis.NamePilesLater([folder, run, known = std::make_shared<PileIds>()] {
            const std::lock_guard<std::mutex> lock(known->m);
            if (!known->ids) known->ids = PileIdsOfRun(folder, run);
            return *known->ids;
        });
        analysis.ReadAnalysisInput();
        // The model as parsed is the one Brannet's record vouches for.
        const std::vector<common::ReadDigests::Producer> producers = {{"brannet", brannet ? &*brannet : nullptr}};
        if (const auto changed = read.CheckParsed(producers)) throw frame::FatalInputError(*changed);
        const frame::RunStatus status = analysis.Run();
        if (tty) std::printf("\n");
        if (status == frame::RunStatus::Cancelled) {
            // CAL_FLG says 1; a script that reads only the exit code stops too.
            std::fflush(stdout);
            std::fprintf(stderr, "解析を中断しました（シグナル %d）。解析結果はありません\n", static_cast<int>(g_signal));
            return common::CancelledExitCode(g_signal != 0 ? g_signal : SIGTERM);
        }
        // What else it read, as the folder holds it; a model of no run only
        // while Brannet's record stays away (one there again was gone for a
        // moment: the model is of a run after all).
        if (status == frame::RunStatus::Completed) {
            if (const auto changed = read.CheckParsed(producers, true, digests.Files()))
                throw frame::FatalInputError(*changed);
            if (const auto back = brannet ? std::nullopt : common::CheckRecordNotThere(folder, "brannet"))
                throw frame::FatalInputError(*back);
        }
        if (status == frame::RunStatus::Completed &&
            !common::RecordRun(folder, "velmik", run, exchange::kVelmikHandsOn, &error, digests.Files(), read.Files()))
            throw frame::FatalInputError(error);
        return 0;
    } catch (const frame::FileMissing& e) {
        common::ShowErrorAndExit(e.what());
    } catch (const frame::ConcreteStrengthError& e) {
        common::ShowErrorAndExit(e.what());
    } catch (const std::exception& e) {
        WriteFlagQuietly(analysis);
        common::ShowErrorAndExit(common::ExceptionCause(e));
    }
}
