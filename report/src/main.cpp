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
    // (on the input-limit pier that would be a fifth of the run). They share
    // a second arena beside the main heap, which lies in large pages: in one
    // arena they waited on its lock, in an arena each they kept 20 MB more
    // idle at the peak (bench/README.md).
    common::PrepareHeapForLargeRuns(common::HeapArenas::kTwo);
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
