#include "checklist/job.hpp"

#include "common/numeric.hpp"

namespace checklist {

CCheckListJob::CCheckListJob(std::filesystem::path folder) : folder_(std::move(folder)) {}

double CCheckListJob::RoundDecimal(double x, int digits) const { return common::RoundDecimal(x, digits, roundingMode); }

report::ReportFiles CCheckListJob::Files() const {
    return report::ReportFiles(folder_, report::RunStamp{year, month, day, hour, minute, second, jobTitle});
}

}  // namespace checklist
