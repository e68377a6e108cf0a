// The result summary KEKKA.DAT that Harlune's result window reads.

#include "report/chapters.hpp"
#include "report/job.hpp"

namespace report {

void WriteResultSummaryFile(CReportJob&) {}

}  // namespace report
