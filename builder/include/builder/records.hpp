#pragma once
// Records of the analysis-data builder: the pile grid and the frame model.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "exchange/design_cases.hpp"
#include "project/analysis_view.hpp"

namespace builder {

constexpr int kCaseSlots = 16;  // external-load slots of a node
using exchange::kFrameCaseSets;
// The analysis-case slots of the loads (exchange/design_cases.hpp).
using exchange::kDeadLoadCase;
using exchange::kDeadLoadCases;
using exchange::kFirstCraneOrMooringCase;
using exchange::kFirstDesignLessDeadCase;
using exchange::kUpliftCase;
using exchange::kUpliftVariantCase;
using exchange::SeismicLoadCaseOf;
using exchange::IsSeismicDesignCase;
using exchange::HasCraneOrMooringLoads;
// The concrete's shear modulus over its Young's modulus: G = E / 2.4 (Poisson's ratio 0.2).
constexpr double kShearModulusRatio = 0.4166666666666667;

// Loads of a record by component and case. Only the deck's nodes and
// members carry loads; the piles' tens of thousands carry none, so the
// table is made on its first write and an unwritten table reads as zeros.
template <int Components, int Cases>
class LoadTable {
public:
    using Row = std::array<double, Cases>;
    using Rows = std::array<Row, Components>;

    LoadTable() = default;
    // Records are handed out by pointer and never copied.
    LoadTable(const LoadTable&) = delete;
    LoadTable& operator=(const LoadTable&) = delete;
    LoadTable(LoadTable&&) noexcept = default;
    LoadTable& operator=(LoadTable&&) noexcept = default;

    Row& operator[](int component) { return Made()[static_cast<std::size_t>(component)]; }
    const Row& operator[](int component) const { return Read()[static_cast<std::size_t>(component)]; }
    Row* begin() { return Made().data(); }
    Row* end() { return begin() + Components; }
    const Row* begin() const { return Read().data(); }
    const Row* end() const { return begin() + Components; }

private:
    Rows& Made() {
        if (!rows_) rows_ = std::make_unique<Rows>();
        return *rows_;
    }
    const Rows& Read() const {
        static const Rows zeros{};
        return rows_ ? *rows_ : zeros;
    }
    std::unique_ptr<Rows> rows_;
};

// A node of the frame; also a plain point record for the RC self-weight table.
struct CModelNode {
    double X = 0.0;  // across the face line
    double Z = 0.0;  // level
    double Y = 0.0;  // along the face line
    int TranslationType = 3;
    int FreeDirection = 0;
    int RotationType = 3;
    LoadTable<6, kCaseSlots> CaseLoads;
    int LoadKind[kCaseSlots] = {};
    int LoadState[kCaseSlots] = {};
    int CraneMark[kCaseSlots] = {};
    int LoadSetNo[kFrameCaseSets] = {};
    LoadTable<6, kFrameCaseSets> AnalysisLoads;
    int Number = -1;
    int SplitFlag = 0;
};

// A member of the frame (pile, deck, connecting slab); also a deck weight record.
struct CModelMember {
    CModelNode* NodeI = nullptr;
    CModelNode* NodeJ = nullptr;
    double Length = 0.0;
    int NodeINo = -1;
    int NodeJNo = -1;
    int Number = -1;
    int SectionNo = 0;
    int SoilSetNo = 0;
    int ZoneIndex = 0;
    int PileSectionIndex = 0;
    int LayerIndex = 0;
    int SectionChangeFlag = 0;
    int Kind = 0;  // 0 pile, 1 deck, 2 receiving beam
    double BatterAngle = 0.0;
    double ExtraValue = 0.0;
    int EndHingeI = 0;
    int EndHingeJ = 0;
    int LoadSetNo[kFrameCaseSets] = {};
    double WeighedLength = 0.0;
    double Weight1 = 0.0;
    double Weight2 = 0.0;
    LoadTable<7, kFrameCaseSets> CaseLoads;
    double SpanUpliftK = 0.0;
    double LoadingWidth = 0.0;
    // The connecting slab's weight spread along the deck in a run along the
    // face line, per m² of loading width (kN/m²): in every case's vertical load.
    double SlabIntensity = 0.0;
    // Soil members: spring values.
    double Inertia = 0.0;
    double NValue = 0.0;
    double SubgradeKh = 0.0;
    double KhCorrected = 0.0;
    double KhUncorrected = 0.0;
    double Beta1 = 0.0;
    double Beta2 = 0.0;

    void EstimateNValue(double factor, const harlune::Pile_Soil_Layer& layer);
};

struct CMemberSection {
    int Kind = 0;  // 0 pipe with corrosion, 1 rectangle, 2 given values
    double Dim1 = 0.0;
    double Dim2 = 0.0;
    double GivenArea = 0.0;
    double GivenInertia1 = 0.0;
    // Handed on to the frame input as they are (WIN_VEK2.CAL's section row).
    double SectionModulus = 0.0, GyrationRadius = 0.0;  // Z, r
    double UnitWeight = 0.0;                            // kN/m3
    double YoungsModulus = 0.0, ShearModulus = 0.0;     // E, G
    double GivenInertia2 = 0.0;
    double GivenTorsion = 0.0;
    double Corrosion = 0.0;
    int SteelGrade = -1;
    double Area = 0.0;
    double Inertia1 = 0.0;
    double Inertia2 = 0.0;
    double Torsion = 0.0;
    int PilesFactor = 0;

    void ComputeSectionProperties();
};

// One corrosion range of a pile column: the project's values under the
// project's names (an entry of harlune::Corrosion_Ranges) and what Brannet
// derives from them in the model's units.
struct CCorrosionZone {
    double Fsk_Level = 0.0;           // m; not used when Fsk_LevelMode is not 0
    std::int16_t Fsk_Protect = 0;     // 0 none, 1 cathodic protection, else coated (no loss)
    std::int16_t Fsk_LevelMode = 0;   // not 0: the range starts at the pile's ground surface
    double RateMetresPerYear = 0.0;   // Fsk_Rate (mm per year) / 1000
    double Amount = 0.0;              // m lost over the design life
};

// A pile's dimensions: the project's values under the project's names
// (harlune::Pile_Dimension), in the model's units, and what Brannet derives.
struct CPileDimension {
    int kinds[2] = {};  // steel grade above, below the joint
    double length = 0.0;
    double embedment = 0.0;
    double projecting_length = 0.0;  // as entered; 0 lets Brannet find it
    double batter_angle = 0.0;
    // Brannet's own units; the project gives mm and %.
    double DiameterM = 0.0;
    double ThicknessM[2] = {};  // above and below the joint
    double push_effective_thickness = 0.0;
    double pull_effective_thickness = 0.0;
    double push_reinforcement = 0.0;
    double pull_reinforcement = 0.0;
    double edge_parallel[2] = {};
    double edge_perpendicular[2] = {};
    double section_change_length = 0.0;
    double JointReductionRatio = 0.0;
    int catalogue_flag = 0;        // 0 dimensions, 2 catalogue sections
    double ProjectingLength = 0.0;  // the one the model uses
    double Area[2] = {};
    double Inertia[2] = {};
    double Modulus[2] = {};
    double Radius[2] = {};
    CModelNode* SectionChangeNode = nullptr;
};

using ZoneTable = std::vector<CCorrosionZone>;

// One pile of the grid, or a group record listing a run of deck members.
struct CBuildPile {
    int SectionCount = 1;
    int SkinFrictionCheck = 0;
    double TipN1 = 0.0;
    double TipN2 = 0.0;
    double TipClosure = 0.0;
    std::vector<CModelNode*> PileNodes;      // tip first, head last
    std::vector<CModelMember*> PileMembers;  // tip to head
    CModelNode* HeadNode = nullptr;
    // Zones of the pile's column, entry 0 blank; shared by every pile of the column.
    std::shared_ptr<ZoneTable> Zones;
    std::unique_ptr<CPileDimension> Dimension;
    std::vector<harlune::Pile_Soil_Layer> Layers;  // entry 0 blank
    int FromGrid = 0;
    int pile_count = 0;  // the project's pile count of the pile line, on the study line only
    double DeckEmbedLength = 0.0;
    double PileModulus = 0.0;
    int Row = 0;
    int Column = 0;
    // Characteristic values and stiffness.
    double Beta = 0.0;
    double FreeLength = 0.0;
    double EquivalentBeta[2] = {};
    double EquivalentLength[2] = {};
    double TopInertia = 0.0;
    double HorizontalStiffness = 0.0;
    // Eccentricity values (hensin.csv).
    double Eccentricity = 0.0;
    double EccK = 0.0;
    double Ecc2K = 0.0;
    // Axial values of a raked pair (block form).
    int AxialKind = 0;
    double AxialArea = 0.0;
    double AxialLf = 0.0;
    double AxialLprime = 0.0;
    double AxialLeq = 0.0;

    int ZoneCount() const { return Zones ? static_cast<int>(Zones->size()) : 0; }
    int LayerCount() const { return static_cast<int>(Layers.size()); }
    int MemberCount() const { return static_cast<int>(PileMembers.size()); }
    // Upper level of zone k at this pile: the ground marker becomes the pile's own ground level.
    double ZoneLevel(int k) const;
    // Wall thickness of a member by its pile section.
    double MemberThickness(const CModelMember& m) const;
    double ZoneAmount(int k) const;
};

// A load row, its values named as the project's Load_Case names them; a
// crane at rest carries no H or M, and traction and berthing add a row of
// their own (RowKind).
struct CLoadRow {
    double x = 0.0;
    double V = 0.0;
    double H = 0.0;
    double M = 0.0;
    int RowKind = 0;
    int crane_flag = 0;
    int crane_state = 0;
};

// A load case: the project's values of the case (External_Forces) and the
// sums Brannet finds.
struct CLoadCaseData {
    std::vector<CLoadRow> Rows;
    double surcharge = 0.0;
    int moment_switch = 0;
    double action_height = 0.0;
    int uplift_switch = 0;  // held to an integer
    double VerticalSum = 0.0;
    double SeismicSum = 0.0;
    int LoadRowCount() const { return static_cast<int>(Rows.size()); }
};

struct CExternalLoads {
    std::array<CLoadCaseData, 10> Cases;
    double CraneSeismicVertical[2] = {};
    // Table 0: spans between pile rows (direction 1); table 1: between pile columns (direction 0).
    std::vector<double> UpliftK[2];
    std::vector<double> SpanDeckLengths[2];
};

struct CNodeLoad {
    double Values[6] = {};
};

struct CMemberLoad {
    double Values[7] = {};
};

}  // namespace builder
