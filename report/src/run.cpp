// Qantor's run: the control files and the design conditions, the name
// tables, then every chapter in its fixed order, KEKKA.DAT last. The order
// matters: the load chapter computes values later chapters print, the model
// list decides which chapters are written, and the pile reactions feed the
// bearing, pile-head and summary chapters and KEKKA.DAT.

#include "report/chapters.hpp"
#include "report/job.hpp"

namespace report {

void CReportJob::RunReport() {
    RemoveResultSummaryFile(*this);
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

    const CDesignConditions& d = Conditions;
    WriteConditionFigures(*this);
    WriteBasicConditionsChapter(*this);
    WriteMooringBerthingChapters(*this);
    if (d.PierType == 0) WritePcSectionFigures(*this);
    WriteLoadConditionsChapter(*this);
    ReadModelList();
    WriteDeckAndPileDataChapter(*this);
    WritePileReactionChapters(*this);
    SectionNumber = 5;
    WriteDeckForceChapters(*this);
    if (d.BearingPileCount != 0) WriteBearingCapacityChapter(*this);
    if (d.SkinFrictionCheck != 0 && d.BearingPileCount != 0) WriteSkinFrictionChapter(*this);
    WritePileHeadChapter(*this);
    if (d.BearingPileCount != 0) WriteSummaryChapter(*this);
    WriteEmbedmentChapter(*this);
    WriteResultSummaryFile(*this);
}

}  // namespace report
