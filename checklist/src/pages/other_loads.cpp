// 【他外力】: surcharge, uplift, seismic moment, concentrated loads, traction and
// berthing per study pattern.

#include "checklist/check_list_file.hpp"
#include "checklist/job.hpp"

namespace checklist {

void CCheckListJob::PrintOtherLoads(CheckListFile&) const {}

}  // namespace checklist
