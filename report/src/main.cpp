// Qantor, the report program: writes the calculation report into the current
// folder (the program folder). Exit 0 when the report is written; 1, with the
// message on standard error, when the folder is in use, an input is missing,
// unreadable or of another run, or a report file cannot be written.

#include <exception>
#include <filesystem>

#include "common/error_exit.hpp"
#include "report/job.hpp"
#include "common/refusal.hpp"

int main() {
    try {
        report::RunReportInChain(std::filesystem::current_path());
    } catch (const common::Refusal& e) {
        common::ShowErrorAndExit(e.what());
    } catch (const std::exception& e) {
        common::ShowErrorAndExit(std::string("帳票を作成できません: ") + e.what());
    }
    return 0;
}
