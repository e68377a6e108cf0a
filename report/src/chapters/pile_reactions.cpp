// Chapter 4, pile reactions, section forces and stress checks per
// studied case: VEK_04KHN<n>.PDT.

#include "report/chapters.hpp"
#include "report/job.hpp"

namespace report {

void WritePileReactionChapters(CReportJob&) {}

}  // namespace report
