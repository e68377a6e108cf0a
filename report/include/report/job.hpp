#pragma once
// The report job: everything one run of the report reads or computes, the
// readers of the exchange and analysis files, and the driver that reads every
// input, computes the checks, then writes the chapters in their fixed order.
// Checks and chapters are free functions on the job (report/chapters.hpp);
// report/README.md lists the other names of members.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/pile_check_texts.hpp"
#include "exchange/deck_forces.hpp"
#include "exchange/eccentricity.hpp"
#include "exchange/load_sharing.hpp"
#include "report/file_formats.hpp"
#include "report/pile_records.hpp"
#include "report/records.hpp"

namespace report {

// Qantor's run in the calculation chain (report/src/chain_run.cpp): the
// folder locked for it, Brannet's and Velmik's files checked to be of this
// run, the report files of earlier runs removed (this run's check list
// kept), the report written (CReportJob::RunReport), and its run record
// RUN_QANTOR last, the mark of a whole report. Throws common::Refusal as
// RunReport does, and when the folder is in use or an input is of another
// run; a report cut short leaves no report file behind, the check list's
// included.
void RunReportInChain(const std::filesystem::path& folder);

class CReportJob {
public:
    // The job reads and writes in `folder` (the program folder).
    explicit CReportJob(std::filesystem::path folder);

    // The whole run: ReadInputs, ComputeChecks, WriteChapters. Throws
    // common::Refusal when an input is missing or unreadable or a report file
    // cannot be written.
    void RunReport();
    // Every input the report uses, in the order below; a file a chapter of
    // this project does not print is not read.
    void ReadInputs();
    // The sums of chapter 2 and the checks and verdicts that chapters 4-8
    // and KEKKA.DAT print (report/chapters.hpp).
    void ComputeChecks();
    // The chapters in their fixed order from the records, KEKKA.DAT last.
    void WriteChapters() const;

    // The readers, in the order ReadInputs calls them.
    void ReadPcHoro();
    void ReadCalData();
    void ReadTimeDate();
    void ReadKekFlag();
    void ReadDesignConditions();
    // CHK_DATA: the piles Brannet found running through each other.
    void ReadPileClashes();
    // h_kaju.csv when Brannet shared the seismic load by the piles' springs.
    int ReadLoadSharingInput();
    // hensin.csv when it is there (ForceSharing).
    void ReadForceSharing();
    // The name line of hollow-girder type `type` in the installed catalogue
    // that PC_HORO selects (HoroData.hro for 0, HoroData.hro2 otherwise).
    std::string ReadGirderName(int type) const;
    void ReadModelList();
    // siji.csv, kuidata.csv, jbkdata.csv (chapter 4).
    void ReadSupportReactions();
    void ReadPileSectionResults();
    void ReadDeckForces();
    // kui_siji.csv: the bearing results of every pile (chapter 5).
    void ReadBearingResults();
    // kui_top.csv: one pile-head record per pile, of the design method's kind.
    void ReadPileHeadResults();
    // kui_nire.csv (chapter 4's embedment check).
    void ReadEmbedmentResults();
    // CaseFlags and CaseUplift from the load groups, after shgn.csv.
    void DeriveCaseFlags();
    // The governing design case of each pile's negative-skin-friction check
    // (chapter 6), after ReadBearingResults; the first step of its check.
    void FindSkinFrictionCase();

    // Name tables; FillCaseNames needs Direction and the custom names.
    void FillItemLabels();
    void FillCaseNames();
    void FillRowNames();

    // Piles per row of the calculation direction.
    int PilesPerRow() const;
    // A PC pier whose frame runs along a receiving beam (layout A): the
    // beam's direction and the calculation's agree, and shgn.csv holds the
    // deck's BeamWeights; otherwise its GirderWeights (layout B).
    bool PcAlongBeam() const;
    // RoundDecimal with the run's rounding mode.
    double RoundDecimal(double x, int decimals) const;
    // The report files of this run (date and title of the chapter scripts).
    ReportFiles Files() const;
    const std::filesystem::path& Folder() const { return folder_; }

    // Run time and date from TIMEDATE (two-digit year as written).
    int Hour = 0, Minute = 0, Second = 0;
    int Year = 0, Month = 0, Day = 0;
    int RoundingMode = 0;
    PerDesignCase<int> CaseFlags{};   // +1 studied, −1 not
    PerDesignCase<int> CaseUplift{};  // Uplift of the case's load group
    // kui_siji.csv line 1: push-in and pull-out pile weight (0 before, 1
    // after corrosion), traction and berthing short-term switches.
    std::array<int, 4> BearingFileFlags{};
    int BearingFormulaVariant = 0;  // pile installation type of the last pile
    int BearingVariantC = 0;        // inner-excavation skin-friction rule
    std::array<std::string, 12> ItemLabels;      // "1".."6", "a".."f"
    PerGroup<std::string> ShortCaseNames;        // at most 17 bytes
    PerGroup<std::string> GroupTitles;           // at most 63 bytes
    PerAnalysisCase<std::string> CaseNames;      // at most 63 bytes
    std::array<std::string, 3> RowLabels;        // "    ", "前列", "後列"
    std::string ProjectTitle;
    std::string ProjectName;
    std::string DataFolder;
    std::string GirderName;  // PC piers: the hollow girder's catalogue line
    CDesignConditions Conditions;
    std::optional<CPcDeckData> PcDeck;  // PC piers only
    std::optional<CRcDeckData> RcDeck;  // RC piers only
    std::vector<exchange::CorrosionZones> Segments;  // shgn.csv, one per pile line across
    std::vector<CPileData> Piles;         // row × PilesPerRow + column
    std::vector<exchange::SupportReaction> Supports;  // siji.csv
    PerDesignCase<std::vector<exchange::DeckMemberForces>> DeckDiagrams;  // jbkdata.csv
    CReportModel Model;
    int PcHoroFlag = 0;
    PerDesignCase<int> NodeLoadCount{};
    PerDesignCase<int> MemberLoadCount{};
    // hensin.csv, for the mooring and berthing annex; none without the file.
    std::optional<exchange::Eccentricity> ForceSharing;
    // h_kaju.csv, for the load-sharing page: per pile line across the face
    // line, its piles.
    exchange::HorizontalSharing Sharing;
    int CustomCaseNamesFlag = 0;
    PerGroup<std::string> CustomCaseNames;
    int SummaryFormVariant = 0;  // KEK_FLG; 0 without the file
    // CHK_DATA: the pairs of piles whose surfaces come closer than zero below
    // the deck (the first kListedClashes), and how many there are in all.
    // A warning: chapter 1 and the summary name them, no verdict changes.
    std::vector<common::pile_check::PileClash> PileClashes;
    std::size_t PileClashCount = 0;
    int FreeLoadingWidth = 0;    // shgn.csv, RC piers; 0 for a PC pier

private:
    std::filesystem::path folder_;
};

}  // namespace report
