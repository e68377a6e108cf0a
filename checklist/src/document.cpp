// The check list into CHKLIST.TMP: the groups in their fixed order, each
// beginning with its marker line. The basic conditions come first because
// they fill the case names the last group prints.

#include "checklist/check_list_file.hpp"
#include "checklist/job.hpp"
#include "paging.hpp"

namespace checklist {

void CCheckListJob::WriteCheckList() {
    CheckListFile out(Files().OpenPageList(kCheckListName));
    PrintBasicConditions(out);
    PrintPileDimensions(out);
    PrintSuperstructure(out);
    PrintDrivingConditions(out);
    PrintSoilConditions(out);
    PrintOtherLoads(out);
    PrintCalculationConditions(out);
    out.Close();
}

}  // namespace checklist
