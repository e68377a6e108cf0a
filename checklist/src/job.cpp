#include "checklist/job.hpp"

#include "common/numeric.hpp"

namespace checklist {

CCheckListJob::CCheckListJob(std::filesystem::path folder) : folder_(std::move(folder)) {}

double CCheckListJob::RoundDecimal(double x, int digits) const { return common::RoundDecimal(x, digits, basic.rounding_method); }

reportfile::ReportFiles CCheckListJob::Files() const {
    return reportfile::ReportFiles(folder_, reportfile::RunStamp{year, month, day, hour, minute, second, jobTitle});
}

}  // namespace checklist
