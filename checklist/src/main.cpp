// Tismol, the input check list: writes the check list of the project in the
// analysis copy into the current folder (the program folder) as report
// pages and the document script VEK_00CHCK.PDT. Exit 0 when the check list
// is written; 1, with the message on standard error, when the folder is in
// use, an input is missing or unreadable or a check-list file cannot be
// written.

#include <malloc.h>

#include <exception>
#include <filesystem>
#include <string>

#include "checklist/job.hpp"
#include "common/error_exit.hpp"
#include "common/file_access.hpp"
#include "common/refusal.hpp"

int main() {
    // The buffers of the analysis copy and of the list read back (tens of
    // megabytes on the input-limit pier) stay in the heap for the next one,
    // not handed back to the system and faulted in again page by page.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    common::MarkTemporaries("tismol");
    common::RemoveTemporariesOnSignals();
    try {
        checklist::RunCheckListInChain(std::filesystem::current_path());
    } catch (const common::Refusal& e) {
        common::ShowErrorAndExit(e.what());
    } catch (const std::exception& e) {
        common::ShowErrorAndExit("入力データチェックリストを作成できません: " + common::ExceptionCause(e));
    }
    return 0;
}
