#pragma once
// The two bodies of chapter 7, one per design method: the checks, whose
// codes go to each pile's pile-head record (HeadChecks) for this chapter,
// chapter 8 and KEKKA.DAT; the forms; and the script body that prints them.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "report/file_formats.hpp"

namespace report {

class CReportJob;
struct CPileData;

void JudgeHeadAllowable(CReportJob& job);
void WriteHeadAllowableForms(const ReportFiles& files);
void WriteHeadAllowableScript(const CReportJob& job, ChapterScript& script);

// A length of the joint as the chapter prints it, in the unit its checks'
// formulas take: mm by the allowable-stress method (forces in N), m by the
// limit-state method (kN), so that a value in a table or a note is the one
// its formula takes.
struct HeadLength {
    bool metres = false;
    std::string Of(double mm) const;  // "%.1f" in mm, "%.3f" in m
    const char* Unit() const { return metres ? "m" : "mm"; }
};

// Under the joint dimensions: how a raked pile's L comes from its embedment
// along the axis, one line per raked pile. `lengthMm` gives the L the checks
// used.
void WriteRakedEmbedment(const CReportJob& job, ChapterScript& script, HeadLength unit,
                         const std::function<double(const CPileData&)>& lengthMm);

// Under the joint dimensions: what the two h' columns hold, the edge
// distance entered for a positive and for a negative horizontal force, from
// the pile's face to the deck's edge and at most 2.5 m; and, for a PC pier
// studied along its receiving beam, each punching width D + 2h' a check
// uses that is wider than the beam, which the check does not limit to it,
// with the sense of the force it is for (the h' column it takes).
// `usedMm` gives per sense (水平力+, 水平力-) the h' the pile's checks of
// that sense take, none where no check takes one.
using SideDepthsUsed = std::array<std::optional<double>, 2>;
void WriteSideDepthNote(const CReportJob& job, ChapterScript& script, HeadLength unit,
                        const std::function<SideDepthsUsed(const CPileData&)>& usedMm);

void JudgeHeadLimitState(CReportJob& job);
void WriteHeadLimitStateForms(const ReportFiles& files);
void WriteHeadLimitStateScript(const CReportJob& job, ChapterScript& script);

}  // namespace report
