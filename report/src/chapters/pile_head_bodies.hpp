#pragma once
// The two bodies of chapter 7, one per design method: the forms, and the
// script body that prints the joint checks and leaves their codes in each
// pile's pile-head record (HeadChecks), where chapter 8 and KEKKA.DAT read
// them.

#include "report/file_formats.hpp"

namespace report {

class CReportJob;

void WriteHeadAllowableForms(const ReportFiles& files);
void WriteHeadAllowableScript(CReportJob& job, ChapterScript& script);

void WriteHeadLimitStateForms(const ReportFiles& files);
void WriteHeadLimitStateScript(CReportJob& job, ChapterScript& script);

}  // namespace report
