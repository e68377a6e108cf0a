#pragma once
// The two bodies of chapter 7, one per design method: the checks, whose
// codes go to each pile's pile-head record (HeadChecks) for this chapter,
// chapter 8 and KEKKA.DAT; the forms; and the script body that prints them.

#include "report/file_formats.hpp"

namespace report {

class CReportJob;

void JudgeHeadAllowable(CReportJob& job);
void WriteHeadAllowableForms(const ReportFiles& files);
void WriteHeadAllowableScript(const CReportJob& job, ChapterScript& script);

void JudgeHeadLimitState(CReportJob& job);
void WriteHeadLimitStateForms(const ReportFiles& files);
void WriteHeadLimitStateScript(const CReportJob& job, ChapterScript& script);

}  // namespace report
