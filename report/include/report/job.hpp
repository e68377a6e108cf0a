#pragma once
// The report job: everything one run of the report reads or computes, the
// readers of the exchange and analysis files, and the driver that calls the
// chapters in their fixed order. Chapters are free functions on the job
// (report/chapters.hpp); report/README.md lists the other names of members.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "report/figure_work.hpp"
#include "report/formats.hpp"
#include "report/pile_records.hpp"
#include "report/records.hpp"

namespace report {

class CReportJob {
public:
    // The job reads and writes in `folder` (the program folder).
    explicit CReportJob(std::filesystem::path folder);

    // The whole run: control files, design conditions, name tables, then
    // every chapter in order. Throws common::Refusal when an input is missing or
    // unreadable or a report file cannot be written.
    void RunReport();

    // The readers, in the order RunReport calls them.
    void ReadPcHoro();
    void ReadCalData();
    void ReadTimeDate();
    void ReadKekFlag();
    void ReadDesignConditions();
    int ReadLoadSharingInput();
    int ReadCrossDirectionForces();
    void ReadModelList();
    // kui_top.csv: one pile-head record per pile, of the design method's kind.
    void ReadPileHeadResults();
    // Chapter 4: siji.csv, kuidata.csv, dmndata.csv, jbkdata.csv, kui_nire.csv.
    void ReadSupportReactions();
    void ReadPileSectionResults();
    void ReadPileForceDiagrams();
    void ReadDeckForces();
    void ReadEmbedmentResults();
    // CaseFlags and CaseUplift from the load groups, after shgn.csv.
    void DeriveCaseFlags();
    // kui_siji.csv: the bearing results of every pile (chapter 5).
    void ReadBearingResults();
    // The governing design case of each pile's negative-skin-friction check
    // (chapter 6), after ReadBearingResults.
    void FindSkinFrictionCase();

    // Name tables; FillCaseNames needs Direction and the custom names.
    void FillSteelAndItemNames();
    void FillCaseNames();
    void FillRowNames();
    // The name line of hollow-girder type `type` in the installed catalogue
    // that PC_HORO selects (HoroData.hro for 0, HoroData.hro2 otherwise).
    std::string ReadGirderName(int type) const;

    // Piles per row of the calculation direction.
    int PilesPerRow() const;
    // RoundDecimal with the run's rounding mode.
    double RoundDecimal(double x, int decimals) const;
    // The report files of this run (date and title of the chapter scripts).
    ReportFiles Files() const;
    const std::filesystem::path& Folder() const { return folder_; }

    // Run time and date from TIMEDATE (two-digit year as written).
    int Hour = 0, Minute = 0, Second = 0;
    int Year = 0, Month = 0, Day = 0;
    int SectionNumber = 0;
    int CaseOrdinal = -1;
    int RoundingMode = 0;
    PerDesignCase<int> CaseFlags{};   // +1 studied, −1 not
    PerDesignCase<int> CaseUplift{};  // UpliftFlag of the case's load group
    // kui_siji.csv line 1: push-in and pull-out pile weight (0 before, 1
    // after corrosion), traction and berthing short-term switches.
    std::array<int, 4> BearingFileFlags{};
    int BearingFormulaVariant = 0;  // pile installation type of the last pile
    int BearingVariantC = 0;        // inner-excavation skin-friction rule
    int JointTablePending = 0;
    int ListPageCount1 = 0, ListPageCount2 = 0;
    std::array<std::string, 12> ItemLabels;      // "1".."6", "a".."f"
    PerGroup<std::string> ShortCaseNames;        // at most 17 bytes
    PerGroup<std::string> GroupTitles;           // at most 63 bytes
    PerAnalysisCase<std::string> CaseNames;      // at most 63 bytes
    std::array<std::string, 3> RowLabels;        // "    ", "前列", "後列"
    std::string ProjectTitle;
    std::string ProjectName;
    std::string DataFolder;
    std::array<std::string, 2> SteelNames;
    std::string DeckFigureName;
    CDesignConditions Conditions;
    std::optional<CPcDeckData> PcDeck;  // PC piers only
    std::optional<CRcDeckData> RcDeck;  // RC piers only
    std::vector<CPileSegments> Segments;  // one per pile line across
    std::vector<CPileData> Piles;         // row × PilesPerRow + column
    std::vector<CSupportResult> Supports;
    PerDesignCase<std::vector<CForceDiagram>> DeckDiagrams;
    PerAnalysisCase<std::vector<CForceDiagram>> PileDiagrams;
    CReportModel Model;
    int PcHoroFlag = 0;
    PerDesignCase<int> NodeLoadCount{};
    PerDesignCase<int> MemberLoadCount{};
    // hensin.csv, for the mooring and berthing annex (index 0 traction, 1 berthing).
    int SpringMode = 0;  // 0 vertical piles, 1 raked pairs
    std::array<double, 2> ForceOffset{}, BlockForce{};
    std::array<int, 2> ForceConsidered{};
    double SpringSum = 0.0, SpringMoment2Sum = 0.0;
    double LineSpringSum = 0.0, LineSpringMomentSum = 0.0;
    std::vector<int> PairColumns;
    std::vector<LoadSharingRow> SpringRecords;
    double SumKhAll = 0.0, SumKhRow = 0.0;  // h_kaju.csv
    int CustomCaseNamesFlag = 0;
    PerGroup<std::string> CustomCaseNames;
    int SummaryFormVariant = 0;  // KEK_FLG; 0 without the file
    std::vector<LoadSharingRow> SharingRows;  // pile line across, then pile
    int RcPanelLoads = 0;
    // The figure being drawn and the frame model of the figures.
    FigureWork Figure;

private:
    std::filesystem::path folder_;
};

}  // namespace report
