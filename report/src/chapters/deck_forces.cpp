// Chapter 4, section forces of the superstructure: VEK_04PJB<n>.PDT.

#include "report/chapters.hpp"
#include "report/job.hpp"

namespace report {

void WriteDeckForceChapters(CReportJob&) {}

}  // namespace report
