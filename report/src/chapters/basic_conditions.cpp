// Chapter 1, basic conditions: VEK_01SKJN.PDT and its forms.

#include "report/chapters.hpp"
#include "report/job.hpp"

namespace report {

void WriteBasicConditionsChapter(CReportJob&) {}

}  // namespace report
