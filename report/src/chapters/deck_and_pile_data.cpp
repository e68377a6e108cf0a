// Chapter 3, deck and pile data, model and load lists:
// VEK_03SHGN.PDT.

#include "report/chapters.hpp"
#include "report/job.hpp"

namespace report {

void WriteDeckAndPileDataChapter(CReportJob&) {}

}  // namespace report
