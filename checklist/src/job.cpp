/*
 * Keeps the job's folder and builds its report files, stamped with the run's date, time and title.
 */
#include "checklist/job.hpp"

namespace checklist {

CCheckListJob::CCheckListJob(std::filesystem::path folder) : folder_(std::move(folder)) {}

reportfile::ReportFiles CCheckListJob::Files() const {
    return reportfile::ReportFiles(folder_, reportfile::RunStamp{year, month, day, hour, minute, second, jobTitle});
}

}  // namespace checklist
