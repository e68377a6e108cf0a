// CHK_DATA, Brannet's pile-data checks, read by its one reader beside
// Brannet's writer for the piles that run through each other: the report
// names them, as the check list and Harlune do.

#include <filesystem>
#include <string>

#include "common/refusal.hpp"
#include "common/text_file.hpp"
#include "common/value_cursor.hpp"
#include "exchange/check_data.hpp"
#include "report/job.hpp"

namespace report {

void CReportJob::ReadPileClashes() {
    std::string error;
    bool notThere = false;
    std::optional<exchange::CheckData> checks = exchange::ReadCheckData(folder_, &error, &notThere);
    if (notThere) common::RefuseMissing(exchange::kCheckDataName);
    if (!checks) throw common::Refusal(common::ReportInput(exchange::kCheckDataName).Unreadable(error));
    PileClashes = std::move(checks->Clashes);
    PileClashCount = checks->ClashCount;
}

}  // namespace report
