// Chapter 6, negative skin friction: VEK_06SHMN.PDT.

#include "report/chapters.hpp"
#include "report/job.hpp"

namespace report {

void WriteSkinFrictionChapter(CReportJob&) {}

}  // namespace report
