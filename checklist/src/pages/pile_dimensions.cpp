// 【杭寸法】: the dimension table of every pile (《杭寸法》) and the corrosion zones
// of the study line (《腐食》).

#include "checklist/check_list_file.hpp"
#include "checklist/job.hpp"

namespace checklist {

void CCheckListJob::PrintPileDimensions(CheckListFile&) const {}

}  // namespace checklist
