// 【土質条件】: the soil layers under every pile and the subgrade-reaction settings.

#include "checklist/check_list_file.hpp"
#include "checklist/job.hpp"

namespace checklist {

void CCheckListJob::PrintSoilConditions(CheckListFile&) const {}

}  // namespace checklist
