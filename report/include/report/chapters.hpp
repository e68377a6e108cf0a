#pragma once
// The checks and the chapters of the report, one function each. Each lives
// in its own file under src/chapters or src/figures; a chapter writes its
// forms before its script.

#include <memory>
#include <vector>

namespace report {

class CReportJob;
struct FigureWork;
struct LoadFigureOutcome;

// The checks, in the order ComputeChecks calls them, after every input is
// read. Each records its values and verdicts in the records, where its
// chapter, chapter 8 and KEKKA.DAT print them; no chapter sets one.
// Chapter 2's sums: the superstructure's weight and seismic force, the uplift
// force, each studied group's surcharge force and vertical and horizontal force.
void ComputeLoadSums(CReportJob& job);
void JudgePileStresses(CReportJob& job);     // StressCheck and the governing point
void JudgeBearingCapacity(CReportJob& job);  // BearingCheck; only with bearing piles
// TipMargin, MaterialMargin and SkinFrictionResult, after FindSkinFrictionCase;
// only with bearing piles and the check on.
void JudgeSkinFriction(CReportJob& job);
void JudgePileHeads(CReportJob& job);  // HeadChecks of the design method

// The chapters and figure steps, in the order WriteChapters calls them, from
// const data. Those that draw figures share the run's drawing work space: the
// geometry of the figure being drawn and the frame model the load and pile
// diagram figures draw over.
void WriteConditionFigures(const CReportJob& job, FigureWork& work);
void WriteBasicConditionsChapter(const CReportJob& job);
void WriteMooringBerthingChapters(const CReportJob& job);  // only when hensin.csv was read
void WritePcSectionFigures(const CReportJob& job, FigureWork& work);  // PC piers only
void WriteLoadConditionsChapter(const CReportJob& job);
void WriteDeckAndPileDataChapter(const CReportJob& job, FigureWork& work);
void WritePileReactionChapters(const CReportJob& job, FigureWork& work);
// Chapter 3's load figures and chapter 4, written beside chapters 1 to 3:
// started first (chapter 4's forms, then the figures and scripts on threads
// of their own, the load figures first), chapter 4 finished after chapter 3
// on the calling thread too, its first refusal then thrown; `work` is the
// run's, whose figures it waits for. Destroyed unfinished, it drops the
// tasks not begun and waits for the rest.
class ChapterTasks {
public:
    // Without the load figures, chapter 4 alone (WritePileReactionChapters).
    explicit ChapterTasks(const CReportJob& job, bool withLoadFigures = true);
    ~ChapterTasks();
    ChapterTasks(const ChapterTasks&) = delete;
    ChapterTasks& operator=(const ChapterTasks&) = delete;
    // The load figures of the studied cases in order, once all are written
    // (those not yet taken drawn by the caller).
    const std::vector<LoadFigureOutcome>& LoadFigures();
    void FinishPileReactions(FigureWork& work);

private:
    struct Writing;
    std::unique_ptr<Writing> w_;
};
void WriteDeckForceChapters(const CReportJob& job);
void WriteBearingCapacityChapter(const CReportJob& job);  // only with bearing piles
void WriteSkinFrictionChapter(const CReportJob& job);     // only with bearing piles and the check on
void WritePileHeadChapter(const CReportJob& job);
void WriteSummaryChapter(const CReportJob& job);  // only with bearing piles
void WriteEmbedmentChapter(const CReportJob& job);
void WriteResultSummaryFile(const CReportJob& job);  // KEKKA.DAT, last
// Removes KEKKA.DAT of an earlier run (in any case of its name) before a run
// begins, so a run that stops on the way leaves no stale result behind.
void RemoveResultSummaryFile(const CReportJob& job);

}  // namespace report
