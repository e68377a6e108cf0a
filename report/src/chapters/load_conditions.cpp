// Chapter 2, load conditions: VEK_02GRYK.PDT, its load lists and forms.

#include "report/chapters.hpp"
#include "report/job.hpp"

namespace report {

void WriteLoadConditionsChapter(CReportJob&) {}

}  // namespace report
