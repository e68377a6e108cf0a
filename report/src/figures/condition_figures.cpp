// The examination-condition figures ZM_KNT<row>.PZK of chapter 1.

#include "report/chapters.hpp"
#include "report/job.hpp"

namespace report {

void WriteConditionFigures(CReportJob&) {}

}  // namespace report
