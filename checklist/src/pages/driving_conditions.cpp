// 【打設条件】: the driving method and the inner-excavation formulas.

#include "checklist/check_list_file.hpp"
#include "checklist/job.hpp"

namespace checklist {

void CCheckListJob::PrintDrivingConditions(CheckListFile&) const {}

}  // namespace checklist
