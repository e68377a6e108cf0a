// Qantor, the report program: writes the calculation report into the current
// folder (the program folder). Exit 0 when the report is written; 1, with the
// message on standard error, when the folder is in use, an input is missing,
// unreadable or of another run, or a report file cannot be written.

#include <exception>
#include <filesystem>

#include "common/error_exit.hpp"
#include "common/file_access.hpp"
#include "common/heap.hpp"
#include "report/job.hpp"
#include "common/refusal.hpp"

int main() {
    // Memory freed is kept for reuse, not handed back and faulted in again:
    // the figure threads each take and free megabytes figure after figure
    // (on the input-limit pier that would be a fifth of the run), each in an
    // arena of its own, not waiting on another's lock; the main heap lies in
    // large pages.
    common::PrepareHeapForLargeRuns(common::HeapArenas::kPerThread);
    common::MarkTemporaries("qantor");
    common::RemoveTemporariesOnSignals();
    try {
        report::RunReportInChain(std::filesystem::current_path());
    } catch (const common::Refusal& e) {
        common::ShowErrorAndExit(e.what());
    } catch (const std::exception& e) {
        common::ShowErrorAndExit("帳票を作成できません: " + common::ExceptionCause(e));
    }
    return 0;
}
