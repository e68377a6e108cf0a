// Chapter 2 annexes, traction and berthing forces from hensin.csv:
// VEK_02AHSN.PDT and VEK_02BHSN.PDT; nothing without hensin.csv.

#include "report/chapters.hpp"
#include "report/job.hpp"

namespace report {

void WriteMooringBerthingChapters(CReportJob&) {}

}  // namespace report
