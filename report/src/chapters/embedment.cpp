// Chapter 4, embedment length: VEK_04NEIR.PDT.

#include "report/chapters.hpp"
#include "report/job.hpp"

namespace report {

void WriteEmbedmentChapter(CReportJob&) {}

}  // namespace report
