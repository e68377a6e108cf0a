#pragma once
// The two bodies of chapter 7, one per design method: the checks, whose
// codes go to each pile's pile-head record (HeadChecks) for this chapter,
// chapter 8 and KEKKA.DAT; the forms; and the script body that prints them.

#include <array>
#include <functional>
#include <vector>

#include "report/file_formats.hpp"

namespace report {

class CReportJob;
struct CPileData;

void JudgeHeadAllowable(CReportJob& job);
void WriteHeadAllowableForms(const ReportFiles& files);
void WriteHeadAllowableScript(const CReportJob& job, ChapterScript& script);

// Under the joint dimensions: how a raked pile's L comes from its embedment
// along the axis, one line per raked pile. `lengthMm` gives the L the checks
// used.
void WriteRakedEmbedment(const CReportJob& job, ChapterScript& script,
                         const std::function<double(const CPileData&)>& lengthMm);

// Under the joint dimensions: what the two h' columns hold, the edge
// distance entered for a positive and for a negative horizontal force, from
// the pile's face to the deck's edge and at most 2.5 m; and, for a PC pier
// studied along its receiving beam, each punching width D + 2h' a check
// uses that is wider than the beam, which the check does not limit to it.
// `usedMm` gives the h' the pile's checks use, each once, in the order the
// checks first use them.
void WriteSideDepthNote(const CReportJob& job, ChapterScript& script,
                        const std::function<std::vector<double>(const CPileData&)>& usedMm);

void JudgeHeadLimitState(CReportJob& job);
void WriteHeadLimitStateForms(const ReportFiles& files);
void WriteHeadLimitStateScript(const CReportJob& job, ChapterScript& script);

}  // namespace report
