// The PC superstructure section figures (PC piers only).

#include "report/chapters.hpp"
#include "report/job.hpp"

namespace report {

void WritePcSectionFigures(CReportJob&) {}

}  // namespace report
