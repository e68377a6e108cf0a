// Chapter 8, results summary: VEK_08KEKA.PDT.

#include "report/chapters.hpp"
#include "report/job.hpp"

namespace report {

void WriteSummaryChapter(CReportJob&) {}

}  // namespace report
