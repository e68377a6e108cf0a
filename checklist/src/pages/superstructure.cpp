// 【上部工】: the RC block or the PC deck (receiving beams, hollow girders,
// girder lengths, bridge surface) and the connecting slab.

#include "checklist/check_list_file.hpp"
#include "checklist/job.hpp"

namespace checklist {

void CCheckListJob::PrintSuperstructure(CheckListFile&) const {}

}  // namespace checklist
