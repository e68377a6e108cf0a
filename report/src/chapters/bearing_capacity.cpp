// Chapter 5, bearing capacity: VEK_05SIJI.PDT.

#include "report/chapters.hpp"
#include "report/job.hpp"

namespace report {

void WriteBearingCapacityChapter(CReportJob&) {}

}  // namespace report
