#pragma once
// The check-list job: everything one run of Tismol reads, the readers of the
// analysis copy and the exchange files, the group printers that write the
// check list, and the paging that turns it into the report's forms and the
// document script VEK_00CHCK.PDT.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checklist/records.hpp"
#include "common/pile_check_texts.hpp"
#include "exchange/design_cases.hpp"
#include "project/catalogs.hpp"
#include "project/project_data.hpp"
#include "reportfile/formats.hpp"

namespace harlune {
struct Analysis_Values;
}

namespace checklist {

class CheckListFile;

// Tismol's run in the calculation chain: the folder locked for it, the
// check list written (CCheckListJob::RunCheckList), and its run record
// RUN_TISMOL last, vouching for the check list's report files. Throws
// common::Refusal as RunCheckList does, and when the folder is in use.
void RunCheckListInChain(const std::filesystem::path& folder);

class CCheckListJob {
public:
    // The job reads and writes in `folder` (the program folder).
    explicit CCheckListJob(std::filesystem::path folder);

    // The whole run: the inputs, then the check list, its pages and the
    // document script; `inputsRead` is called once every input is read.
    // Throws common::Refusal when an input is missing or unreadable or a
    // file cannot be written; no check-list file of the run is then left
    // behind.
    void RunCheckList(const std::function<void()>& inputsRead = {});

    // The readers, in the order RunCheckList calls them.
    void ReadCalData();
    // VEK_WIN.CAL with the catalogues its derived values need (PC_HORO and
    // the girder catalogue it chooses, the pile catalogue), then KJ_Name,
    // then FindPileClashes. Each value the copy held otherwise than its
    // inputs give is a warning.
    void ReadCheckInput();
    void ReadCatalogues(const harlune::Project_Data& project, harlune::Catalogs& catalogs);
    // The piles of VEK_WIN.CAL, as ReadCheckInput parsed it, that run through each other.
    void FindPileClashes(const harlune::Project_Data& project);
    void ReadTimeDate();

    // The check list into CHKLIST.TMP, group by group, then its pages.
    void WriteCheckList();
    void CountPageLines();
    void WritePagesAndIndex();

    // The group printers, in the order WriteCheckList calls them; each lives
    // in its own file under src/pages/. Only the first writes to the job (it
    // fills caseNames, which the last prints).
    void PrintBasicConditions(CheckListFile& out);
    void PrintPileDimensions(CheckListFile& out) const;
    void PrintSuperstructure(CheckListFile& out) const;
    void PrintDrivingConditions(CheckListFile& out) const;
    void PrintSoilConditions(CheckListFile& out) const;
    void PrintOtherLoads(CheckListFile& out) const;
    void PrintCalculationConditions(CheckListFile& out) const;

    // Index of the pile at (row, column) in `piles`.
    int PileIndex(int row, int column) const { return row * geometry.Pile_Line_Cnt[1] + column; }
    const CCheckPile& Pile(int row, int column) const { return piles.at(PileIndex(row, column)); }
    // The report files of this run (date and job title of the script).
    reportfile::ReportFiles Files() const;
    const std::filesystem::path& Folder() const { return folder_; }

    // From CAL_DATA and TIMEDATE.
    std::string jobTitle;  // the project file's name
    int hour = 0, minute = 0, second = 0;
    int year = 0, month = 0, day = 0;  // two-digit year as written

    // From VEK_WIN.CAL, in reading order; records.hpp has the records.
    std::string projectTitle;
    // The project's own records where the list prints them as they stand:
    // pier type (0 PC deck, 1 RC deck), design method, direction (0
    // normal-perpendicular, 1 normal-parallel), rounding; the plan, levels,
    // pile lines (Pile_Line_Cnt [0] along the face line, [1] across it;
    // pile_positions entry 0 is 0.0, r + 1 line r, the last the far edge),
    // study-position modes, corrosion years, the connecting slab's joints (0
    // fixed, 1 pin, 2 horizontal roller, 3 rigid, 4 vertical roller).
    harlune::Basic_Conditions basic;
    harlune::Pier_Geometry geometry;
    // The superstructure: the connecting slab, the RC deck's slab (pavement,
    // deck_slope in %), frame_model as entered (wholeSuperstructure says
    // whether it applies).
    harlune::Superstructure_Data superstructure;
    // The settings as the calculation takes them (project/applied_settings.hpp),
    // each asked for, applied, and why not: the study line's pile counts, the
    // entered deck-section width (geometry.loading_width), 上部工全体で検討,
    // the connecting slab and the hollow girders' moduli.
    harlune::Setting_Use pileCounts, sectionWidth, wholeSuperstructure, connectingSlab, girderModuli;
    // The design factors; the list prints load factors 0-7 (self weight,
    // live load normal and seismic, seismic force, crane normal and seismic,
    // traction, uplift) and a member factor where head_checks is 1.
    harlune::Design_Factors factors;
    // Study pattern k (normal, seismic, crane, crane + seismic, traction,
    // berthing): k when studied, else -1; parCaseIndex: 6 + k or -1 (k 0-3).
    std::array<int, exchange::kStudyGroups> caseIndex{};
    std::array<int, 4> parCaseIndex{};
    std::vector<CCheckPile> piles;  // at PileIndex(row, column)
    std::string parStudyText;   // text of the normal-parallel study position
    int studyColumn = 0;        // its column, from 0
    std::string perpStudyText;  // text of the normal-perpendicular study position
    int studyRow = 0;           // its first row, from 0
    int studyRowSpan = 0;       // further rows (1: a front and a back row)
    // The seismic conditions (seismic_method 0: the coefficient is given;
    // else the product of the regional, ground and importance factors) and
    // the design seismic coefficient they give.
    harlune::Seismic_Conditions seismic;
    double seismicCoefficient = 0.0;
    bool seismicByFactors = false;
    // RC deck: slab self-weight points per direction ([0] normal-perpendicular).
    std::array<std::vector<harlune::Slab_Weight_Point>, 2> slabWeightPoints;
    std::optional<CGirderDeckData> girderDeck;  // PC deck only
    // The pile conditions (pile_length_setting 0: embedment length
    // considered) and the driving conditions, as the project has them.
    harlune::Pile_Conditions pile_conditions;
    harlune::Driving_Conditions driving;
    harlune::Soil_Conditions soil;  // alpha: N -> Kh, E0 -> Kh
    // External forces as the project has them, but the traction force and
    // its block force (block_force[0]) held as pulls, negative whatever sign
    // they were entered with. [0] traction, [1] berthing: treatment 0
    // normal, else abnormal; calc_method 0 force per pile line, else per
    // block. Load cases 0-5 normal-perpendicular (normal, normal + seismic,
    // crane, crane + seismic, traction, berthing), 6-9 normal-parallel (the
    // first four), rows 1 to row_count. Only uplift_formula 2 takes the
    // uplift coefficients per span as entered; the others take 1.
    harlune::External_Forces external;
    // Piles whose surfaces come closer than zero below the deck, as Brannet
    // warns of them.
    std::vector<common::pile_check::PileClash> pileClashes;

    // The girder's name in the catalogue PC_HORO selects (PC deck).
    std::string girderName;

    // From KJ_Name: the rename flag (0 without the file) and the report's
    // six case names (the seventh stays empty).
    harlune::Report_Case_Names report_names;

    // The six study-pattern names, filled by PrintBasicConditions.
    std::array<std::string, exchange::kStudyGroups> caseNames;

private:
    std::filesystem::path folder_;
};

}  // namespace checklist
