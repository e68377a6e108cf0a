#pragma once
// The build job: everything Brannet reads and builds in one run.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "builder/hollow_girder.hpp"
#include "builder/records.hpp"
#include "exchange/check_data.hpp"
#include "exchange/design_conditions.hpp"
#include "project/project_data.hpp"
#include "exchange/frame_input.hpp"

namespace harlune {
struct Analysis_Values;
}

namespace builder {

// The tributary width of study position `index` (a raked pair counting as
// one) over the pile-line positions p[1..n] and the far edge p[n + 1];
// `found` false when there is no such position.
double TributaryWidth(const std::vector<double>& positions, int n, int index, bool& found);

class CBuildJob {
public:
    explicit CBuildJob(std::filesystem::path folder = ".");

    // The whole run: true when the model files were written, false when the
    // checks (or unreadable input) stopped it, their verdict in CHK_DATA.
    // Input the model cannot be read or built from also sets Refused: its
    // reason is in the error lines, not in a pile check.
    // Throws common::Refusal, naming every file, when an output file could
    // not be written (also in WriteErrors); CHK_DATA is attempted in every case.
    bool RunBuild();
    bool Refused = false;
    [[noreturn]] void RefuseWriteErrors() const;

    // Where the steps of a run up to the loads of the frame model stopped:
    // nowhere, at the analysis copy, the pile checks, the springs, or the
    // frame model. The reason is in InputError, Checks or ModelErrors.
    enum class ModelStop { None, Input, PileData, Springs, Frame };
    // Those steps in the run's order, files written as the run writes them
    // (none with WriteNothing).
    ModelStop BuildModel();

    // Steps, public for the tests.
    // CAL_DATA: false with the warning when it is not there (the run goes
    // without the cross-direction result); one there that cannot be read (a
    // folder) is refused by name (a common::Refusal).
    bool ReadCalData(std::string& error);
    // Refuses a TIMEDATE that is not there, cannot be read, or is empty or
    // garbled (a common::Refusal): RunBuild's, before any step.
    void CheckTimeDate() const;
    bool ReadInputFile(std::string& error);
    // The part of ReadInputFile after the reading: the analysis copy as the
    // project library parsed it into the job's records, and ZPr_Hoko.
    bool TakeInput(const harlune::Project_Data& project, const harlune::Analysis_Values& values, std::string& error);
    void SetTributaryWidths();
    // CAL_RC_HH and, where it asks and the deck takes it, the cross-direction
    // result: 0 when the width across was taken from that result, else 1.
    int ReadCrossDirectionResult();
    int TakeCrossDirectionResult();
    void GeneratePileNodes();
    void SetupLoadCases();
    // The horizontal force the seismic analysis applies for load row r of
    // seismic case c, in the positive sense: the row's own force H x state
    // and its inertia force kh x V (rounded), as the frame's node loads take
    // them. A working crane of the crane-and-seismic case brings its own
    // seismic load, counted with the crane's and not here.
    struct RowSeismicForce {
        double own = 0.0, inertia = 0.0;
    };
    RowSeismicForce RowSeismic(const CLoadRow& r, int c) const;
    int CheckPileData();  // computes the codes; WriteCheckData writes them
    bool WriteCheckData(std::string& error) const;

    int CheckCorrodedThickness(int direction);
    void CheckPileClearance();  // pile_clearance.cpp

    // Pile springs and characteristic values; false when the pile's values
    // cannot be found (reported through the soil check).
    bool ComputePileBeta(CBuildPile& pile, double clayFactor);
    void ComputePileSprings(CBuildPile& pile, double clayFactor);
    bool ComputeEquivalentBeta(CBuildPile& pile);
    void ComputePileStiffness(CBuildPile& pile, int direction);
    bool ComputePileValues(CBuildPile& pile, int direction);
    int WriteHorizontalSharingIfSet();
    bool WriteHorizontalSharing();
    int DistributeEccentricLoad();
    std::vector<int> BatterPairColumns();
    bool WriteGroupEccentricity();
    bool WriteBlockEccentricity();
    void ComputeAxialLength(CBuildPile& pile);
    static void ComputePairStiffness(CBuildPile& p, double areaQ, double modulusQ, double leqQ, double thetaQ);
    void ReportPileFailure(const CBuildPile& pile, int soilCode, const std::string& why);
    bool WriteLines(const char* name, const std::vector<std::string>& lines);

    // Pile helpers.
    int PileIndex(int row, int column) const { return row * geometry.Pile_Line_Cnt[1] + column; }
    CBuildPile& Pile(int row, int column) { return *Piles[PileIndex(row, column)]; }
    const CBuildPile& Pile(int row, int column) const { return *Piles[PileIndex(row, column)]; }
    void SetCorrosionAmounts(CBuildPile& pile) const;
    void AddSectionChangeNode(CBuildPile& pile);
    CModelNode* NewPileTip(const CBuildPile& pile);
    static int ClassifyLowest(double zone, double section, double soil);
    void ComputeProjectingLength(CBuildPile& pile) const;
    static void ComputePipeSection(CBuildPile& pile);

    CModelNode* NewNode();
    CModelMember* NewMember();
    double Round(double x, int n) const;

    std::filesystem::path Folder;
    std::vector<std::string> Warnings;     // notes for standard error
    std::vector<std::string> WriteErrors;  // output files that could not be written
    exchange::CheckData Checks;  // the codes of CHK_DATA
    std::string InputError;  // set when VEK_WIN.CAL could not be read
    // Called once the run is done reading VEK_WIN.CAL, read or not: the
    // run's identity may be taken again from then on.
    std::function<void()> InputRead;
    int InputErrorPile = 0;  // the pile whose value was refused, 0 when none
    // Set when the model is built in memory (BuildModelInMemory): the steps
    // write no file.
    bool WriteNothing = false;

    // The project's own records where Brannet takes them as they stand
    // (pile positions: [0] = 0, [1..count] the lines, [count + 1] the far edge).
    harlune::Basic_Conditions basic;
    harlune::Pier_Geometry geometry;
    harlune::Pile_Conditions pile_conditions;
    harlune::Driving_Conditions driving;
    harlune::Study_Conditions study;
    harlune::Design_Factors factors;

    // The concrete's Young's modulus in the model's kN/m2.
    double ConcreteModulus() const { return factors.concrete_modulus * 1.0e6; }
    double SteelModulus = 2.0e8;
    // Study pattern k: k when studied, else -1; the parallel cases 6 + k.
    int CaseIndexPerp[exchange::kStudyGroups] = {-1, -1, -1, -1, -1, -1};
    int CaseIndexPar[exchange::kStudyGroups] = {-1, -1, -1, -1, -1, -1};

    // The superstructure as Brannet settles it: a PC deck has no RC slab
    // (slab all 0); frame_model is 1 where the whole superstructure is
    // studied and position_pile_change 1 where the pile counts are taken,
    // each as the project applies it (0 where it does not apply: a PC deck
    // along the beam, an RC deck parallel).
    harlune::Superstructure_Data superstructure;
    // The width of the RC slab's section as entered, where it applies; else
    // the bent's own.
    std::optional<double> EnteredSectionWidth;

    // Pier geometry.
    // The report's case names, each cut to the report's 63 bytes; the
    // seventh is never passed on.
    harlune::Report_Case_Names report_names;
    std::vector<CModelNode*> StudyColumnHeads;
    std::vector<CModelNode*> StudyRowHeads;
    int StudyPositionCountPar = 0;
    int StudyPositionCountPerp = 0;
    int StudyColumn[3] = {};
    int StudyRow[3] = {};
    double SharingWidthAcross = 0.0;
    double SharingWidthAlong = 0.0;
    // The width of the study bent the deck's loads are taken over, as the
    // frame applies it and shgn.csv hands it on: an RC deck's share (the
    // plan's when the whole superstructure is modelled, times the
    // cross-direction ratio when that was taken); a PC deck modelled whole
    // along its girders takes the plan's.
    double BentLoadingWidth() const;
    // The seismic conditions (clay_denominator: X of the clay's qu = N / X)
    // and the design seismic coefficient they give.
    harlune::Seismic_Conditions seismic;
    double SeismicCoefficient = 0.0;
    bool SeismicByFactors = false;
    std::unique_ptr<CHollowGirderDeck> Deck;

    // RC slab self-weight points and loading-width tables, per direction.
    std::vector<CModelNode*> DeckNodes[2];
    int DeckCount[2] = {};
    std::vector<double> WidthPointPositions[2];
    std::vector<double> WidthPointWidths[2];
    int WidthPointCount[2] = {};

    CModelMember* ConnectingSlabMember = nullptr;
    // The slab bears on the study bent (harlune::Connecting_Slab_Applies).
    bool ConnectingSlabApplies = false;
    double ConnectingSlabWeight = 0.0;

    // Pile conditions: the stress check's point and range as Brannet settles
    // them (none per section with the worst corrosion or without ZPr_Hoko).
    int StressCheckPoint = 0;
    int StressCheckRange = 0;
    // The piles' weight in the bearing capacity: buoyant below WaterLevel
    // (m) when Buoyancy is not 0.
    int Buoyancy = 0;
    double WaterLevel = 0.0;
    double CohesionCap = 0.0;
    harlune::Soil_Conditions soil;  // alpha: N -> Kh, E0 -> Kh

    // External forces as the project has them, but the traction force and
    // its block force (block_force[0]) held as pulls, negative whatever sign
    // they were entered with; a force given per block becomes the study
    // bent's share of it (DistributeEccentricLoad).
    harlune::External_Forces external;
    double UpliftPressure = 0.0;
    int DesignCaseUpliftFlags[exchange::kDesignCases] = {};
    double CraneHorizontal[2] = {};  // summed from the node loads
    double CraneSeismicHorizontal[2] = {};  // summed from the node loads
    std::unique_ptr<CExternalLoads> Loads;

    std::string ProjectName;
    std::string DataFolder;
    // The vertical share taken from the cross-direction result, and where
    // the width across came from: shgn.csv hands both on to the report.
    double SharingRatio = 0.0;
    exchange::SharingWidthSource WidthSource = exchange::SharingWidthSource::OwnBent;
    double HorizontalSharingRatio = 0.0;
    double HorizontalSharingWidth = 0.0;
    // The seismic share by the piles' springs as applied: CAL_RC_HH asks for
    // it where it is possible (h_kaju.csv is written, the seismic loads scaled).
    int HorizontalSharingFlag = 0;
    // Where CAL_RC_HH's shares can apply to this deck and direction, as the
    // project decides it (project/applied_settings.hpp).
    bool CrossSharePossible = false;
    bool SpringSharePossible = false;

    // Piles of the grid, row by row.
    std::vector<std::unique_ptr<CBuildPile>> Piles;

    // Frame model.
    std::vector<CModelNode*> Nodes;
    std::vector<CModelMember*> Members;
    std::vector<std::unique_ptr<CMemberSection>> Sections;
    std::vector<harlune::Pile_Soil_Layer> SoilSets;
    std::vector<CNodeLoad> NodeLoads;
    std::vector<CMemberLoad> MemberLoads;
    std::vector<CModelMember*> DeckMembers;  // in order along the frame
    std::vector<CBuildPile*> DeckMemberGroups;
    std::vector<CBuildPile*> PcDeckMemberGroups;
    std::vector<CModelNode*> PcDeckNodes;
    int PcDeckCount = 0;

    // Frame model of the study bent.
    struct WidthRange {
        double Start, End, WidthStart, WidthEnd;
    };
    std::vector<WidthRange> WidthRanges;
    std::vector<CModelMember*> DeckWeightRecords;
    int DeckWeightCount = 0;
    double DeckWeightTotal = 0.0;
    double DeckWeightTotalShared = 0.0;
    double DeckSeismicForce = 0.0;
    int DeckSectionCount = 0;
    // Input that cannot be modelled: the reason, and the pile concerned (0: none).
    std::vector<std::pair<int, std::string>> ModelErrors;
    void ReportModelError(int pileId, const std::string& why) { ModelErrors.emplace_back(pileId, why); }

    double Pos(const CModelNode& n) const { return basic.calc_direction == 0 ? n.X : n.Y; }
    CModelMember* SplitDeckMember(int k, double p, CModelNode* node);
    void ComputeRcDeckWeights();
    void ComputePcDeckWeights(bool alongBeam);
    bool ComputeHollowGirderDeck();
    void BuildPcFrameAlongGirders();
    void BuildPcFrameAlongBeam();
    double DeckLineLength() const;  // the deck's length along the bent
    CModelNode* NewDeckNode(double pos, double z);
    CModelMember* CutBeamMember(int k, double p, CModelNode* node);
    bool LayReceivingBeam(double zb);
    bool JoinPileHeadsToBeam(const std::vector<CBuildPile*>& bent);
    bool ComputeBeamLineLoads(double W, double& Wp);
    bool SpreadBeamLineLoads(double zb);
    bool PlaceCurbLoads(CModelNode* const (&curbs)[2]);
    CBuildPile* NewGroup();
    // Whether member m starts at head i of the list.
    using HeadTest = std::function<bool(CModelMember*, const std::vector<CModelNode*>&, std::size_t)>;
    CModelMember* NewGirderMember(CModelNode* i, CModelNode* j, int section);
    bool AddGirderLineSections(double W, double ng);
    // A rectangular concrete deck section of the deck's modulus E and shear modulus G.
    std::unique_ptr<CMemberSection> ConcreteRectangle(double width, double height, double shearModulus) const;
    std::vector<double> GirderSpanDeadLoads(double W, double ng);
    bool CutGirderLineAtPileLines(const std::vector<CBuildPile*>& bent, const std::vector<double>& spanLoads, double zd);
    bool AddReceivingBeamMembers(const std::vector<CBuildPile*>& lines, double W);
    void AddBeamZones(const std::vector<CBuildPile*>& lines, double zd);
    void SetPcCaseSlots(double W, const int* maps);
    void GroupDeckMembers(const std::vector<CModelNode*>& heads, const HeadTest& atHead);
    HeadTest HeadAtSamePosition() const;
    static bool HeadIsNode(CModelMember* m, const std::vector<CModelNode*>& heads, std::size_t i);

    // Steps every deck builder shares (deck_line.cpp).
    // What each frame builder starts from: the calculation's direction d,
    // the study bent (its place in the list across, the pile line it stands
    // on and that line's position), the direction's span table and case map.
    struct StudyBentHead {
        int d;
        int index;
        int line;
        double position;
        int table;
        const int* maps;
    };
    StudyBentHead StudyBent() const;
    // Both PC builders' steps from the plan position on (frame_pc.cpp).
    void FinishPcDeck(double W, const StudyBentHead& study, const HeadTest& atHead);
    // A deck member's self-weight record, listed: its ends' coordinates and
    // its dead load at each end.
    CModelMember* NewDeckWeightRecord(const CModelMember& m);
    // Each deck member's length, its dead load in every slot and its uplift
    // slots: over the bent's width, which the PC deck's dead load already
    // holds, or (nullopt) over each member's loading width, by which the RC
    // deck's dead load per width is multiplied.
    void SetLengthsAndDeadLoadSlots(std::optional<double> bentWidth);
    std::vector<CModelNode*> DeckLineNodes() const;
    void SetDeckLinePlanPosition(double p);
    // Whether every pile head of the bent became a deck node; where: what the message says of a head that did not.
    bool EveryHeadJoined(const std::vector<CBuildPile*>& bent, const char* where);
    // Each span (from one pile head to the next) takes its uplift coefficient; its deck length is summed.
    void AssignSpans(const std::vector<CModelNode*>& heads, const HeadTest& atHead, int table);
    // How a point load meets the deck line. The receiving beam is laid out from dimensions given to the
    // millimetre, so its positions are compared rounded to it. The PC builders add a load to the node it
    // falls on and start a deck group there; the RC builder sets the node's load and starts no group.
    struct PointLoadRule {
        bool toMillimetre;
        bool addsAtNode;
        const char* line;  // what the load lies off, for the message
    };
    // Cuts deck member k at position p; returns the new member after the cut.
    using DeckCut = std::function<CModelMember*(int k, double p)>;
    bool PlacePointLoads(const int* maps, const PointLoadRule& rule, const DeckCut& cut);
    double ConnectingSlabLoad() const;  // slab and pavement weight per area
    // The design cases the uplift acts in: the load cases the maps name, as either deck takes them.
    void SetUpliftFlags(const int* maps);
    double ConnectingSlabFall() const;  // slope length per plan length
    void ApplyConnectingSlabReaction();
    // loadWidth: the width the deck loads are per (1 where they already hold the bent's width).
    void SpreadConnectingSlabAlongDeck(double loadWidth);
    void AttachConnectingSlab(double width, double y, const int* maps);
    int BuildFrameModel();
    void BuildRcFrame();
    bool LaySlabLine();
    void CollectWidthRanges();
    bool JoinPileHeadsToSlab();
    void SetRcCaseSlots(const int* maps);
    void LoadingWidthPass();
    std::vector<CBuildPile*> BentPiles();
    int BuildMemberSections();
    bool ValidateModel();
    // The frame model as WIN_VEK2.CAL holds it.
    exchange::FrameInput FrameInputRecord();
    bool WriteFrameInput();
    bool WriteDesignConditions();
    void FillGeneralConditions(exchange::GeneralConditions& g) const;
    void FillRcDeck(exchange::RcDeck& rc) const;
    void FillPcDeck(exchange::PcDeck& pc) const;
    void FillConnectingSlabAndPiles(exchange::DesignConditions& f) const;
    void FillStudyPiles(exchange::DesignConditions& f);  // completes each pile's projecting length
    void FillRcDeckWeights(exchange::RcDeckWeights& w) const;
    void FillBeamDeckWeights(exchange::BeamDeckWeights& w) const;
    void FillGirderDeckWeights(exchange::GirderDeckWeights& w) const;
    void FillLoadConditions(exchange::LoadConditions& l) const;

    // Analysis-case loads and load sets.
    void BuildNodeAnalysisLoads(int deckMember, int end);
    void BuildMemberAnalysisLoads(int deckMember);
    int CollectNodeLoads();
    void CollectMemberLoads();

private:
    std::vector<std::unique_ptr<CModelNode>> ownedNodes_;
    std::vector<std::unique_ptr<CModelMember>> ownedMembers_;
    std::vector<std::unique_ptr<CBuildPile>> ownedGroups_;
};

}  // namespace builder
