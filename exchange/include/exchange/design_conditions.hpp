#pragma once
// shgn.csv: the design conditions Brannet writes for the report. The file
// has no keys: its line groups follow in a fixed order, and earlier values
// give the number of lines of the later groups. Values are comma-separated,
// in the units the report prints (lengths m unless said, pile sections mm,
// cm2 and cm4, forces kN).

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/design_cases.hpp"

namespace exchange {

inline constexpr char kDesignConditionsName[] = "shgn.csv";

// Where the bent's loading width across the face line came from.
enum class SharingWidthSource {
    OwnBent = 0,            // the study bent's pile lines
    CrossResult = 1,        // the vertical share of the cross-direction result (<project>.pHT)
    CrossResultAbsent = 2,  // that result asked for but not there or not usable: the bent's own
};

// A deck section: "%.6f,%.6f,%.3f,%.3f,%.3f".
struct DeckSection {
    double Width = 0.0;    // m
    double Height = 0.0;   // m
    double Area = 0.0;     // cm2
    double Inertia = 0.0;  // cm4
    double Modulus = 0.0;  // kN/m2
};

// Lines 1-13: the pier and its method, the factors, the plan, the pile grid.
struct GeneralConditions {
    int PierType = 0;  // 0 PC deck, 1 RC deck
    int PierShape = 0;
    int CalcMethod = 0;
    int DesignMethod = 0;  // 0 allowable stress, otherwise limit state
    int Direction = 0;     // 0 across the face line, 1 along it
    double ConcreteStrength = 0.0;  // σck (N/mm2)
    double ConcreteModulus = 0.0;   // ×10^6 kN/m2
    double SteelModulus = 0.0;      // ×10^6 kN/m2
    int PileTipKind = 0;            // not 0: the push-in Ru includes the skin friction
    // Read as whole years (the digits before the point).
    double DesignLife = 0.0;
    double ProtectedYears = 0.0;
    double ProtectionRate = 0.0;
    int StudyPositionCountPar = 0, StudyPositionCountPerp = 0;
    int RoundingMode = 0;
    std::array<int, 4> HeadCheckFlags{};  // the limit-state pile-head checks made
    // The study column and row: [0] index, [1] first pile line, [2] extra lines.
    std::array<int, 3> StudyColumn{}, StudyRow{};
    double MaterialFactor = 0.0;                // γm of the deck concrete
    // γi: the line's layout holds them; Qantor takes nothing from them.
    std::array<double, 4> StructureFactors{};
    std::array<double, 4> MemberFactors{};     // γb of the four pile-head checks
    std::array<std::array<double, 2>, 8> LoadFactors{};  // [factor][line]: lines 7 and 8
    double SeismicCoefficient = 0.0;
    // The three factors, written only when the coefficient is their product.
    double RegionalCoefficient = 0.0, GroundCoefficient = 0.0, ImportanceFactor = 0.0;
    // The coefficient is the product of the three factors (else it was given):
    // the method the calculation took, whatever the factors are.
    bool SeismicByFactors = false;
    double PlanLength = 0.0, PlanWidth = 0.0;
    double DeckTop = 0.0, DeckBottom = 0.0;
    double SlabWidth = 0.0;  // the connecting slab; > 0: its line follows the deck
    int SlabTreatment = 0;   // not 0: the slab is taken as a load
    int SlabJointSea = 0, SlabJointLand = 0;
    double DepthFront = 0.0, DepthBack = 0.0;
    double SlopeStart = 0.0, SlopeEnd = 0.0;
    int NegativeFriction = 0;  // not 0: the negative skin friction is checked
    int RowCount = 0;          // pile lines along the face line
    int ColumnCount = 0;       // pile lines across it
    int WholeSuperstructure = 0;
    // The bent's width the deck's loads were taken over: with the width across
    // from the cross-direction result, the plan's width times SharingRatio.
    double LoadingWidth = 0.0;
    // The load sharing Brannet applied (RC pier along the face line, as
    // CAL_RC_HH asks): 1 the seismic share by the piles' springs
    // (h_kaju.csv); where the width across came from; the vertical share
    // taken from the cross-direction result (0 unless that is the source).
    int HorizontalSharingFlag = 0;
    SharingWidthSource WidthSource = SharingWidthSource::OwnBent;
    double SharingRatio = 0.0;
};

// The design seismic coefficient from its three factors: their product
// (SeismicFactorProduct, the operand the report prints) rounded to 2
// decimals by the project's rounding rule. The one rule for Harlune,
// Brannet and Tismol (through the project) and the coefficient shgn.csv
// carries for Qantor.
double SeismicFactorProduct(double regional, double ground, double importance);
double SeismicCoefficientOfFactors(double regional, double ground, double importance, int roundingMode);

// The RC deck.
struct RcDeck {
    double ApronSlope = 0.0;
    double PavementThickness = 0.0;  // m
    DeckSection Slab;
};

// One span of hollow girders: the girder-length table's GL, SL, KS, P1, P2,
// Q1, Q2 and the span's loads.
struct GirderSpan {
    double GL = 0.0, SL = 0.0, KS = 0.0, P1 = 0.0, P2 = 0.0, Q1 = 0.0, Q2 = 0.0;
    double GirderLoad = 0.0;        // one girder alone
    double GirderLoadShared = 0.0;  // one girder with its joint share
    double DeckLoad = 0.0;          // the whole deck width
};

// Of the girder section's pieces: area, lever, own second moment, first
// moment, second moment.
using SectionPiece = std::array<double, 5>;

// The PC deck: receiving beams, hollow girders, their section and infill,
// curbs, and the model's deck sections.
struct PcDeck {
    int BeamPosition = 0;  // the receiving beams' direction
    std::array<double, 7> BeamDims{};
    std::vector<std::array<double, 2>> Beams;  // per receiving beam: h and pile-zone width v
    std::vector<GirderSpan> Spans;            // SL, P1, P2, Q1 and Q2 of each span
    double BeamUnitWeight = 0.0;
    int GirderType = 0;
    std::array<double, 10> GirderDims{};  // mm
    int GirdersPerUnit = 0;
    double GirderUnitWeight = 0.0, GirderModulus = 0.0, ExtraThickness = 0.0;
    int GirderLengthMethod = 0;
    double ModularRatio = 0.0, GirderWeight = 0.0;
    std::array<std::array<double, 7>, 2> GirderSection{};
    double VoidArea = 0.0, LoadedLength = 0.0, ExtraArea = 0.0;
    std::array<SectionPiece, 9> PiecesH{};  // [0] the totals (its lever is not written)
    double CentroidHeight = 0.0;  // cm
    double SectionArea = 0.0;     // cm2
    double InertiaH = 0.0;        // cm4
    double GirderZoneWidth = 0.0, InfillAreaRaw = 0.0, InfillWeight = 0.0;
    double JointWidthBottomRaw = 0.0, JointWidthTopRaw = 0.0, JointWidthBottom = 0.0, JointWidthTop = 0.0;
    double JointLowerHeight = 0.0, InfillArea = 0.0, InfillMoment = 0.0, InfillCentroid = 0.0;
    double InfillUnitWeight = 0.0, InfillModulus = 0.0;
    std::array<double, 2> CurbWidth{};  // sea side, land side
    std::array<int, 2> CurbPattern{};
    double PavementThickness = 0.0, CurbUnitWeight = 0.0, PavementUnitWeight = 0.0;
    std::vector<DeckSection> Sections;  // the model's deck sections
};

// The connecting slab, written when GeneralConditions::SlabWidth > 0.
struct ConnectingSlab {
    double Thickness = 0.0, UnitWeight = 0.0;
    double PavementThickness = 0.0, PavementUnitWeight = 0.0;
    double Slope = 0.0;
    double Weight = 0.0;  // kN
};

// One corrosion zone of a pile line.
struct CorrosionZone {
    double Level = 0.0;
    double Rate = 0.0;  // mm/year
    int Kind = 0;       // protection: 0 none, 1 cathodic, 2 coating
    double Amount = 0.0;  // mm
};

// The corrosion zones of one pile line across the face line, at the study
// row: the pile's head and the bottom of its first member, then the zones
// below the first (which does not corrode).
struct CorrosionZones {
    double TopLevel = 0.0;
    double BottomLevel = 0.0;
    std::vector<CorrosionZone> Zones;
};

// The pile options of the run.
struct PileSettings {
    int TipCondition = 0, DrivingMethod = 0, InnerCodeEdition = 0, InnerConstruction = 0;
    int HeadCut = 0;
    int BucklingMethod = 0;    // not 0: the stress tables carry the 1/β row
    int StressCheckPoint = 0;  // 0 at the head and the joint, else per check range
    int PileLengthSetting = 0;
    int StressCheckRange = 0;
};

// A pile's dimensions and its one or two steel sections (upper, lower).
struct PileDimension {
    double Diameter = 0.0;  // mm
    double TotalLength = 0.0;
    double ProjectingLength = 0.0;  // from the head to the ground along the pile
    double Embedment = 0.0;         // the head's embedment in the deck
    double BatterAngle = 0.0;       // degrees
    double HeadPosition = 0.0;      // along the bent
    double VirtualGroundLevel = 0.0;
    double DeckEmbedLength = 0.0;
    double SectionChangeLevel = 0.0;
    std::array<double, 2> Thickness{};  // mm
    std::array<double, 2> Area{};       // cm2
    std::array<double, 2> Inertia{};    // cm4
    std::array<int, 2> Kind{};          // the steel grade
};

// A soil row: its top level and the layer's values.
struct SoilRow {
    double Top = 0.0;
    double NValue = 0.0, Cohesion = 0.0, CohesionGradient = 0.0, CohesionRefLevel = 0.0, Kh = 0.0;
};

// A pile member of the frame model, from the tip up.
struct PileMemberRow {
    double Top = 0.0, Bottom = 0.0, Length = 0.0;
    double Diameter = 0.0, Thickness = 0.0;  // mm, the corrosion taken off
    double Area = 0.0, Inertia = 0.0;        // cm2, cm4
};

// One pile of the study position.
struct StudyPile {
    int SectionCount = 0;  // 1 or 2
    PileDimension Dimension;
    // The model's members in the ground, from the deepest one whose layer
    // has soil values up to the ground: the member's top and its layer.
    std::vector<SoilRow> Soil;
    std::vector<SoilRow> Layers;  // the pile's soil layers from the top
    std::vector<PileMemberRow> Members;
};

// A weighed deck member: its dead load at both ends (kN/m), the length
// weighed and its weights; RC only: the second weight and the loading width;
// PC along a receiving beam only: its section.
struct DeckWeightRecord {
    double DeadLoadI = 0.0, DeadLoadJ = 0.0, WeighedLength = 0.0, Weight1 = 0.0;
    double Weight2 = 0.0, LoadingWidth = 0.0;
    int SectionNo = 0;
};

// The RC deck's weights.
struct RcDeckWeights {
    int FreeLoadingWidth = 0;  // not 0: the surcharge is taken per deck part
    std::vector<DeckWeightRecord> DeckWeightRecords;
    double DeckWeightTotal = 0.0, DeckSeismicForce = 0.0, DeckWeightTotalShared = 0.0;
};

// The PC deck's weights, the run along a receiving beam.
struct BeamDeckWeights {
    double Total = 0.0, SeismicForce = 0.0;
    double BeamLoad = 0.0, ConnectionLoad = 0.0, PavementLineLoad = 0.0;
    double BeamWeightTotal = 0.0, GirderLoadTotal = 0.0, ConnectionLoadTotal = 0.0, PavementLoad = 0.0;
    double BeamHeight = 0.0;
    int DeckStudyIndex = 0;
    int GirderCount = 0;
    // The studied span and, where the studied beam stands between two, the
    // one before it.
    std::vector<GirderSpan> StudySpans;
    std::vector<DeckWeightRecord> DeckWeightRecords;
    std::array<double, 2> CurbArea{}, CurbMoment{}, CurbCentroid{}, CurbLoad{};
};

// A receiving beam of the run along the girders.
struct ReceivingBeamWeight {
    double Width = 0.0, Height = 0.0, Load = 0.0, Weight = 0.0, HeadLoad = 0.0;
};

// The PC deck's weights, the run along the girders.
struct GirderDeckWeights {
    double Total = 0.0, SeismicForce = 0.0;
    double BeamLoad = 0.0;
    std::vector<ReceivingBeamWeight> Beams;
    double BeamWeightTotal = 0.0, GirderLoadTotal = 0.0, ConnectionLoadTotal = 0.0, PavementLoad = 0.0;
    int DeckStudyIndex = 0;
    double EffectiveGirderCount = 0.0;
    std::vector<GirderSpan> Spans;  // GirderLoad, GirderLoadShared, DeckLoad, KS and GL of each
    std::array<double, 2> CurbLoad{};
    double LoadedLength = 0.0;
    std::vector<DeckWeightRecord> DeckWeightRecords;
};

// A study condition's load case and its loads.
struct StudyGroup {
    // The analysis load case, numbered from 6 in direction 1; a group whose
    // case falls below the direction's first is not studied and has no
    // further lines.
    int Case = -1;
    double VerticalSum = 0.0, SeismicSum = 0.0, Surcharge = 0.0;
    int PointCount = 0;  // the concentrated loads announced: those of PointLoads
    int Uplift = -1;  // 1: the uplift acts, 0 not; -1 for a group not studied
    std::vector<double> PointLoads;  // V of each concentrated load
    // Seismic groups only, per concentrated load: its own horizontal force
    // and kh x V, the two parts of SeismicSum (empty when not written).
    std::vector<double> OwnForces, InertiaForces;
};

// One uplift span across the bent.
struct UpliftSpan {
    double Coefficient = 0.0;
    double Length = 0.0;
};

// Cranes, traction, uplift, the study conditions and the report's names.
struct LoadConditions {
    double CraneHorizontal = 0.0, CraneSeismicHorizontal = 0.0, CraneSeismicVertical = 0.0;
    double CraneMoment = 0.0, CraneSeismicMoment = 0.0;
    double TractionForce = 0.0, BerthingForce = 0.0;
    double SeaWaterWeight = 0.0, WaveHeight = 0.0, UpliftPressure = 0.0;
    int UpliftMethod = 0;
    std::array<StudyGroup, kStudyGroups> Groups;
    double AlphaN = 0.0, AlphaE0 = 0.0;
    std::vector<UpliftSpan> UpliftSpans;
    int TractionMethod = 0, BerthingMethod = 0;
    double TipOption1 = 0.0, TipOption2 = 0.0;
    int OneDirectionOnly = 0;
    int OneDirectionSense = 0;  // the direction kept
    int RenameFlag = 0;
    std::array<std::string, kStudyGroups> CaseNames;  // whole lines
};

// The whole file. Which deck blocks it holds follows from the general
// conditions: the RC blocks for PierType 1, else the PC ones, their weights
// along a receiving beam when BeamPosition and Direction agree (both 0 or
// both not), else along the girders.
struct DesignConditions {
    GeneralConditions General;
    RcDeck Rc;
    PcDeck Pc;
    ConnectingSlab Slab;
    std::vector<CorrosionZones> PileLines;  // ColumnCount of them
    PileSettings Settings;
    // The study position's pile lines less one; (LastRow + 1) × the piles of
    // a line, line by line.
    int LastRow = 0;
    std::vector<StudyPile> Piles;
    RcDeckWeights RcWeights;
    BeamDeckWeights BeamWeights;
    GirderDeckWeights GirderWeights;
    LoadConditions Loads;

    // The piles of a study line: ColumnCount across the face line, RowCount along it.
    int PilesPerLine() const { return General.Direction == 0 ? General.ColumnCount : General.RowCount; }
    // The load case of group g counted from the direction's first; negative: not studied.
    int GroupCase(std::size_t g) const { return Loads.Groups[g].Case - (General.Direction != 0 ? 6 : 0); }
    bool AlongBeam() const { return (Pc.BeamPosition != 0) == (General.Direction != 0); }
};

// The lines of shgn.csv, in memory (UTF-8).
std::vector<std::string> DesignConditionLines(const DesignConditions& file);

// Writes shgn.csv in `folder` through a temporary file renamed over it.
// False with the reason when it cannot be written (a case name CP932 cannot
// hold, a file that cannot be made).
bool WriteDesignConditions(const std::filesystem::path& folder, const DesignConditions& file,
                           std::string* error = nullptr);

// Reads shgn.csv of `folder`. Refuses with a common::Refusal naming the file
// and the line ("報告書作成用ファイル(shgn.csv)"): a missing file
// ("…(SHGN.CSV)が見つかりません"), a file that ends before a group or goes
// on after the six case names, a pier type other than 0 and 1, a count
// beyond the input limits or the lines left, a position, level or length
// outside its physical range, an uplift switch other than 0 and 1, a group
// with fewer concentrated loads than its count.
DesignConditions ReadDesignConditions(const std::filesystem::path& folder);

}  // namespace exchange
