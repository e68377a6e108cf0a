// Qantor's run, in three phases: read every input, compute every check and
// verdict into the records, then write the chapters in their fixed order,
// KEKKA.DAT last. An input is read only where the report uses it (as the
// chapters decide from the pier type and the model list), so a project
// that has no use for such a file is reported without it.

#include <future>

#include "report/chapters.hpp"
#include "report/figure_work.hpp"
#include "report/job.hpp"

namespace report {

void CReportJob::RunReport() {
    RemoveResultSummaryFile(*this);
    ReadInputs();
    ComputeChecks();
    WriteChapters();
}

void CReportJob::ReadInputs() {
    ReadPcHoro();
    ReadCalData();
    ReadTimeDate();
    ReadKekFlag();
    FillItemLabels();
    ReadDesignConditions();
    ReadPileClashes();
    ReadLoadSharingInput();
    FillCaseNames();
    FillRowNames();
    ReadForceSharing();
    // The load chapter of a PC pier names its hollow girder.
    if (Conditions.PierType != 1) GirderName = ReadGirderName(PcDeck ? PcDeck->GirderType : 0);
    ReadModelList();
    ReadSupportReactions();
    ReadPileSectionResults();
    ReadDeckForces();
    if (Conditions.BearingPileCount != 0) ReadBearingResults();
    ReadPileHeadResults();
    ReadEmbedmentResults();
}

void CReportJob::ReadForceSharing() {
    ForceSharing = exchange::ReadEccentricity(folder_, Conditions.RowCount, Conditions.ColumnCount);
}

void CReportJob::ComputeChecks() {
    const CDesignConditions& d = Conditions;
    ComputeLoadSums(*this);
    JudgePileStresses(*this);
    if (d.BearingPileCount != 0) JudgeBearingCapacity(*this);
    if (d.NegativeFriction != 0 && d.BearingPileCount != 0) {
        FindSkinFrictionCase();
        JudgeSkinFriction(*this);
    }
    JudgePileHeads(*this);
}

void CReportJob::WriteChapters() const {
    const CDesignConditions& d = Conditions;
    // Chapter 3's load figures, chapter 4 and the chapters after it print
    // the records alone: they are started first and written beside chapters
    // 1 to 3, a refusal still coming in the chapters' order.
    ChapterTasks tasks(*this);
    std::future<void> later = std::async(std::launch::async | std::launch::deferred, [this, &d] {
        WriteDeckForceChapters(*this);
        if (d.BearingPileCount != 0) WriteBearingCapacityChapter(*this);
        if (d.NegativeFriction != 0 && d.BearingPileCount != 0) WriteSkinFrictionChapter(*this);
        WritePileHeadChapter(*this);
        if (d.BearingPileCount != 0) WriteSummaryChapter(*this);
        WriteEmbedmentChapter(*this);
    });
    try {
        FigureFinisher finisher;
        FigureWork figures;
        figures.Finisher = &finisher;
        figures.Tasks = &tasks;
        WriteConditionFigures(*this, figures);
        WriteBasicConditionsChapter(*this);
        WriteMooringBerthingChapters(*this);
        if (d.PierType == 0) WritePcSectionFigures(*this, figures);
        WriteLoadConditionsChapter(*this);
        WriteDeckAndPileDataChapter(*this, figures);
        tasks.FinishPileReactions(figures);
    } catch (...) {
        later.wait();
        throw;
    }
    later.get();
    WriteResultSummaryFile(*this);
}

}  // namespace report
