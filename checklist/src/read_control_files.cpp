// The small inputs of the run: CAL_DATA and TIMEDATE, which Harlune writes.

#include <string>

#include "checklist/job.hpp"
#include "common/fields.hpp"
#include "exchange/control_files.hpp"
#include "input_files.hpp"

namespace checklist {

namespace {

// Name slots of the check list, in CP932 bytes (the reading buffers less
// their terminator): longer texts are cut between characters.
constexpr std::size_t kJobTitleBytes = 511;

}  // namespace

void CCheckListJob::ReadCalData() {
    exchange::CalData data;
    std::string error;
    exchange::RefuseUnlessRead(exchange::ReadCalData(folder_, data, &error), exchange::kCalDataName, error);
    jobTitle = common::CutToCp932Width(data.projectName, kJobTitleBytes);
}

void CCheckListJob::ReadTimeDate() {
    exchange::TimeDate time;
    std::string error;
    exchange::RefuseUnlessRead(exchange::ReadTimeDate(folder_, time, &error), exchange::kTimeDateName, error);
    year = time.year;
    month = time.month;
    day = time.day;
    hour = time.hour;
    minute = time.minute;
    second = time.second;
}

}  // namespace checklist
