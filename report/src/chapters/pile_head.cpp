// Chapter 7, pile-head joints: VEK_07KUIT.PDT.

#include "report/chapters.hpp"
#include "report/job.hpp"

namespace report {

void WritePileHeadChapter(CReportJob&) {}

}  // namespace report
