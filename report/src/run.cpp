// Qantor's run, in three phases: read every input, compute every check and
// verdict into the records, then write the chapters in their fixed order,
// KEKKA.DAT last. An input is read only where the report uses it (as the
// chapters decide from the pier type and the model list), so a project
// without such a file is reported as before.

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
    FillSteelAndItemNames();
    ReadDesignConditions();
    ReadLoadSharingInput();
    ReadCrossDirectionForces();
    FillCaseNames();
    FillRowNames();
    ReadForceSharing();
    // The load chapter of a PC pier names its hollow girder.
    if (Conditions.PierType != 1) GirderName = ReadGirderName(PcDeck ? PcDeck->GirderType : 0);
    ReadModelList();
    ReadSupportReactions();
    ReadPileSectionResults();
    ReadPileForceDiagrams();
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
    FigureFinisher finisher;
    FigureWork figures;
    figures.Finisher = &finisher;
    WriteConditionFigures(*this, figures);
    WriteBasicConditionsChapter(*this);
    WriteMooringBerthingChapters(*this);
    if (d.PierType == 0) WritePcSectionFigures(*this, figures);
    WriteLoadConditionsChapter(*this);
    WriteDeckAndPileDataChapter(*this, figures);
    WritePileReactionChapters(*this, figures);
    WriteDeckForceChapters(*this);
    if (d.BearingPileCount != 0) WriteBearingCapacityChapter(*this);
    if (d.NegativeFriction != 0 && d.BearingPileCount != 0) WriteSkinFrictionChapter(*this);
    WritePileHeadChapter(*this);
    if (d.BearingPileCount != 0) WriteSummaryChapter(*this);
    WriteEmbedmentChapter(*this);
    WriteResultSummaryFile(*this);
}

}  // namespace report
