#pragma once
// The chapters and figure steps of the report, one function each, in the
// order RunReport calls them. Each lives in its own file under src/chapters
// or src/figures and writes its forms before its script.

namespace report {

class CReportJob;

void WriteConditionFigures(CReportJob& job);
void WriteBasicConditionsChapter(CReportJob& job);
void WriteMooringBerthingChapters(CReportJob& job);  // decides itself from hensin.csv
void WritePcSectionFigures(CReportJob& job);         // PC piers only
void WriteLoadConditionsChapter(CReportJob& job);
void WriteDeckAndPileDataChapter(CReportJob& job);
void WritePileReactionChapters(CReportJob& job);
// Chapter 4's pile part from the pile records as they stand (siji.csv,
// kuidata.csv and dmndata.csv read).
void WritePileReactionScripts(CReportJob& job);
void WriteDeckForceChapters(CReportJob& job);
void WriteBearingCapacityChapter(CReportJob& job);  // only with bearing piles
void WriteSkinFrictionChapter(CReportJob& job);     // only with bearing piles and the check on
void WritePileHeadChapter(CReportJob& job);
// Chapter 7 from the pile-head records as they stand (kui_top.csv read).
void WritePileHeadFormsAndScript(CReportJob& job);
void WriteSummaryChapter(CReportJob& job);    // only with bearing piles
void WriteEmbedmentChapter(CReportJob& job);
void WriteResultSummaryFile(CReportJob& job);  // KEKKA.DAT, last
// Removes KEKKA.DAT of an earlier run (in any case of its name) before a run
// begins, so a run that stops on the way leaves no stale result behind.
void RemoveResultSummaryFile(const CReportJob& job);

}  // namespace report
