#pragma once
// Chapter 4's forms and one studied case's script, which the run's chapter
// tasks write beside the other chapters.

#include <cstddef>

#include "report/job.hpp"

namespace report {

// The forms the case scripts place: there before any script is written.
void WritePileReactionForms(const ReportFiles& files);

// One studied case's script (VEK_04KHN<c+1>.PDT); the first one opens the
// chapter with its tables of allowable stresses.
ChapterScript WritePileReactionCase(const CReportJob& job, const ReportFiles& files, std::size_t c, bool first);

}  // namespace report
