// Chapter 3, deck and pile specifications, model and load lists:
// VEK_03SHGN.PDT.

#include "report/chapters.hpp"
#include "report/job.hpp"

namespace report {

void WriteSpecificationsChapter(CReportJob&) {}

}  // namespace report
