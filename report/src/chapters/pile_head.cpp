// Chapter 7, pile-head joints: VEK_07KUIT.PDT, by the allowable-stress or the
// limit-state method.

#include "pile_head_bodies.hpp"
#include "report/chapters.hpp"
#include "report/job.hpp"

namespace report {

void JudgePileHeads(CReportJob& job) {
    if (job.Conditions.DesignMethod == 0)
        JudgeHeadAllowable(job);
    else
        JudgeHeadLimitState(job);
}

void WritePileHeadChapter(const CReportJob& job) {
    const bool allowable = job.Conditions.DesignMethod == 0;
    const ReportFiles files = job.Files();
    if (allowable)
        WriteHeadAllowableForms(files);
    else
        WriteHeadLimitStateForms(files);
    ChapterScript script = files.OpenScript("VEK_07KUIT.PDT", "杭頭部の検討");
    if (allowable)
        WriteHeadAllowableScript(job, script);
    else
        WriteHeadLimitStateScript(job, script);
    script.Close();
}

}  // namespace report
