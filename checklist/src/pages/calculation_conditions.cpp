// 【計算条件】: frame and pile-check settings, bearing inputs, pile-head factors
// and dimensions, case names and rounding.

#include "checklist/check_list_file.hpp"
#include "checklist/job.hpp"

namespace checklist {

void CCheckListJob::PrintCalculationConditions(CheckListFile&) const {}

}  // namespace checklist
