#pragma once
// The design-condition records of the report, read from shgn.csv and
// h_kaju.csv (the load sharing as Brannet applied it: Qantor reads neither
// CAL_RC_HH nor the cross-direction file): the design conditions, the RC
// and PC deck data.
// A table a file gives is read by rows through Entry, so no count indexes
// past it. report/README.md lists the other names the chapters know them by.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "exchange/design_cases.hpp"
#include "exchange/design_conditions.hpp"

namespace report {

using exchange::kAnalysisCases;
using exchange::kDesignCases;
using exchange::kStudyGroups;

template <typename T>
using PerGroup = std::array<T, kStudyGroups>;
template <typename T>
using PerDesignCase = std::array<T, kDesignCases>;
// A per-case table with every case set to v.
template <typename T>
constexpr PerDesignCase<T> EveryCase(const T& v) {
    PerDesignCase<T> a{};
    a.fill(v);
    return a;
}
template <typename T>
using PerAnalysisCase = std::array<T, kAnalysisCases>;

struct CDesignConditions {
    int PierType = 0;  // 0 PC deck, 1 RC deck
    int PierShape = 0;
    int CalcMethod = 0;
    int DesignMethod = 0;  // 0 allowable stress, otherwise limit state
    int Direction = 0;     // 0 across the face line (sea/land), 1 along it (left/right)
    int StudyPositionCountPar = 0, StudyPositionCountPerp = 0;
    int DesignLife = 0;      // whole years, as the report prints them
    int ProtectedYears = 0;  // whole years
    double ProtectionRate = 0.0;
    double ConcreteStrength = 0.0;  // σck (N/mm2)
    double SteelModulus = 0.0;  // ×10^6 kN/m2
    int PileTipKind = 0;        // line 1 field 9: the push-in Ru includes the skin friction
    double MaterialFactor = 0.0;                          // γm of the deck concrete
    std::array<std::array<double, 2>, 8> LoadFactors{};  // [factor][line]: the two load-factor lines
    std::array<double, 4> MemberFactors{};  // γb of the four limit-state joint checks
    PerGroup<int> GroupCase{};                // load case of the group, negative when not studied
    double SeismicCoefficient = 0.0;
    double RegionalCoefficient = 0.0, GroundCoefficient = 0.0, ImportanceFactor = 0.0;
    double SeismicProduct = 0.0;
    bool SeismicByFactors = false;  // else the coefficient was given
    double PlanLength = 0.0, PlanWidth = 0.0;
    double DeckTop = 0.0;
    double DeckBottom = 0.0;
    double SlabWidth = 0.0;  // connecting slab; > 0: shgn.csv carries its line
    int SlabTreatment = 0;
    exchange::ConnectingSlab Slab;  // shgn.csv's connecting-slab line
    double DepthFront = 0.0, DepthBack = 0.0;
    double SlopeStart = 0.0, SlopeEnd = 0.0;
    int RowCount = 0;     // piles per pile line (along the face line)
    int ColumnCount = 0;  // pile lines across the face line
    double LoadingWidth = 0.0;
    int HeadCut = 0;
    int BucklingMethod = 0;
    int StressCheckPoint = 0;  // 0 at the head and the joint, else per check range
    int PileLengthSetting = 0;
    int NegativeFriction = 0;
    int WholeSuperstructure = 0;
    // The study column and row: [0] index, [1] first pile line, [2] extra lines.
    std::array<int, 3> StudyColumn{}, StudyRow{};
    int LastRow = 0;
    double CraneHorizontal = 0.0;
    double CraneSeismicHorizontal = 0.0;
    double CraneSeismicVertical = 0.0;
    double TractionForce = 0.0, BerthingForce = 0.0;
    double SeaWaterWeight = 0.0, WaveHeight = 0.0;
    // shgn.csv's loads of the studied groups, Case as written (GroupCase
    // counts from the direction's first); a group not studied keeps none
    // (Uplift -1).
    PerGroup<exchange::StudyGroup> Groups;
    PerGroup<double> GroupSurchargeForce{};  // computed by ComputeLoadSums
    double UpliftPressure = 0.0;
    double UpliftForce = 0.0;  // computed by ComputeLoadSums: the pressure over its area
    int UpliftMethod = 0;
    double SuperstructureWeight = 0.0;                              // computed by ComputeLoadSums
    double SuperstructureSeismicForce = 0.0;                        // computed by ComputeLoadSums
    PerGroup<double> GroupVerticalForce{}, GroupHorizontalForce{};  // computed by ComputeLoadSums
    std::array<int, 4> HeadCheckFlags{};
    double HeadBearingStress = 0.0, HeadShearStress = 0.0;  // from kui_top.csv
    PerDesignCase<std::array<int, 3>> CaseCheckFailed{};
    int BearingPileCount = 0;  // datalist.csv; 0 leaves out chapters 5, 6 and 8
    int UpliftSpanCount = 0;
    std::vector<double> UpliftCoefficient, UpliftSpanLength;
    int OneDirectionOnly = 0;   // not 0: of the paired cases one direction is reported
    int OneDirectionSense = 0;  // the direction kept
    int EmbedmentMode = 0;  // kui_nire.csv line 1
    double EmbedmentValue = 0.0;
    // The load sharing Brannet applied (shgn.csv): the seismic share by the
    // piles' springs (h_kaju.csv), where the width across came from, and
    // the vertical share taken from the cross-direction result.
    int ShareFromHkaju = 0;
    exchange::SharingWidthSource WidthSource = exchange::SharingWidthSource::OwnBent;
    double SharingRatio = 0.0;
    // ΣKH of the study piles over ΣKH of all piles; SeismicSharingWidth is
    // it times PlanWidth.
    double SeismicSharingRatio = 0.0;
    double SeismicSharingWidth = 0.0;
};

// The RC deck: shgn.csv's records of the deck (ApronSlope, PavementThickness,
// Slab) and of its weights, with the powers of ten the slab's line prints.
struct CRcDeckData : exchange::RcDeck {
    int SlabInertiaExponent = 0, SlabModulusExponent = 0;
    exchange::RcDeckWeights Weights;
};

// The PC deck: shgn.csv's PcDeck record with the weights of the frame's
// direction beside it: BeamWeights when the frame runs along a receiving
// beam (layout A, CReportJob::PcAlongBeam), GirderWeights when it runs along
// the girders (layout B); the other stays empty. The chapters read the
// tables by rows through Entry, so a table shorter than they expect prints
// zeros.
struct CPcDeckData : exchange::PcDeck {
    exchange::BeamDeckWeights BeamWeights;
    exchange::GirderDeckWeights GirderWeights;
    // Layout A's weighed beam parts: their count per section (0, 1, other),
    // and 1 when the first and the fifth are equally long.
    std::array<int, 3> PartKindCount{};
    int PartEndsEqual = 0;

    // The inter-girder concrete under the names of the form's figure: its
    // top width is the joint's b_j, the record's bottom width.
    double GapTopWidth() const { return JointWidthBottomRaw; }
    double GapBottomWidth() const { return JointWidthTopRaw; }
    double GapWidthPerGirder() const { return JointWidthBottom; }
    double GapDepth() const { return JointLowerHeight; }
    double GapArea() const { return InfillAreaRaw; }
    double GapLoad() const { return InfillWeight; }
    double GapUnitWeight() const { return InfillUnitWeight; }
};

// Row i of a table read from a file; a row the file did not give (or a
// negative i) reads as zeros.
template <typename T>
T Entry(const std::vector<T>& v, std::ptrdiff_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : T{};
}

}  // namespace report
