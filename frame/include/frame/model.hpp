#pragma once
// Model records of the frame analysis.
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/refusal.hpp"
#include "exchange/design_cases.hpp"
#include "exchange/frame_input.hpp"
#include "frame/element_matrix.hpp"

namespace frame {

using exchange::kAnalysisCases;
using exchange::kDesignCases;
// The least distance between two points along a pile or a deck line: a point
// of the 1 m grid that falls closer than this to a joint of the model is left
// out, the joint standing for it.
inline constexpr double kMinPointSpacing = 0.05;

// Input errors end the run: CAL_FLG = 1, message, exit code 1.
struct FatalInputError : common::Refusal {
    using common::Refusal::Refusal;
};
// The frame cannot be solved (singular); CAL_FLG = 1.
struct SolveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct GlobalParams {
    bool present = false;
    double elementLength = 1.0;
    int roundingMode = 0;
    double clayNFactor = 0.0;
    int pushWeightCorroded = 0, pullWeightCorroded = 0;
    int headCut = 0, bucklingMethod = 0;
    int designMethod = 0;
    int direction = 0;
    double alphaN = 0.0, alphaE0 = 0.0;
    double selfWeight = 0.0;
    int stressCheckPoint = 0, worstCorrosionCheck = 0;
    int skinFrictionFactor = 0, stressCheckRange = 0;
    std::array<double, kDesignCases> designCaseUpliftFlags{};
    int tractionMethod = 0, berthingMethod = 0;
    int pileCountSetting = 0;
    int upliftCasesIncreased = 0;
    double concreteStrength = 0.0;
    double materialFactor = 0.0;
    std::array<double, 4> structureFactors{};
    std::array<int, 5> headCheckFlags{};
    int oneDirectionOnly = 0, oneDirectionSense = 0;
    int embedmentCheck = 0;
    double embedmentX = 0.0;
    int buoyancy = 0;  // not 0: the piles' weight is buoyant below waterLevel
    double waterLevel = 0.0, seaWaterWeight = 0.0, cohesionCap = 0.0;
    std::array<double, 5> memberFactors{};  // γb of the pile-head checks
    std::array<std::array<double, 2>, 8> loadFactors{};
};

// Rounding helpers with the run's rounding mode.
double RD(double x, int n, int mode);
double RS(double x, int digits, int decimalsOverride, int mode);

// Per-case values of a member, allocated at the first write and read as
// zeros before it: most pile elements need none of them until the piles are
// analysed, after the frame's factors are gone, and temporary ones never.
template <class T>
class CaseArray {
    using Store = std::array<T, kAnalysisCases>;

public:
    CaseArray() = default;
    CaseArray(const CaseArray& o) : p_(o.p_ ? std::make_unique<Store>(*o.p_) : nullptr) {}
    CaseArray& operator=(const CaseArray& o) {
        if (this != &o) p_ = o.p_ ? std::make_unique<Store>(*o.p_) : nullptr;
        return *this;
    }
    CaseArray(CaseArray&&) noexcept = default;
    CaseArray& operator=(CaseArray&&) noexcept = default;

    T& operator[](int c) { return Data()[static_cast<std::size_t>(c)]; }
    // Writes case c, leaving the array unallocated while every value is +0.
    void Set(int c, const T& v) {
        static const T zero{};
        if (p_ || std::memcmp(&v, &zero, sizeof(T)) != 0) (*this)[c] = v;
    }
    const T& operator[](int c) const { return View()[static_cast<std::size_t>(c)]; }
    T* begin() { return Data().data(); }
    T* end() { return Data().data() + kAnalysisCases; }
    const T* begin() const { return View().data(); }
    const T* end() const { return View().data() + kAnalysisCases; }
    // Lets the values go: every case reads zero again.
    void Reset() { p_.reset(); }

private:
    Store& Data() {
        if (!p_) p_ = std::make_unique<Store>();
        return *p_;
    }
    const Store& View() const {
        static const Store zeros{};
        return p_ ? *p_ : zeros;
    }
    std::unique_ptr<Store> p_;
};

struct FrameLoad {
    std::array<double, 7> v{};
};

struct FrameSection {
    int type = 0;
    int grade = 0;
    double weight = 0.0;  // unit weight as read, then weight per length
    double E = 0.0;
    double D = 0.0;
    double t = 0.0;
    double perimeter = 0.0;
    double A = 0.0;
    double G = 0.0;
    double J = 0.0;
    double Iy = 0.0;
    double Iz = 0.0;
    double c = 0.0;
    double GJ = 0.0;
    double Z = 0.0;
    double r = 0.0;
    double uncorrodedI = 0.0;
    std::array<double, 2> areaState{}, iyState{}, izState{}, jState{}, weightState{}, gjState{};
    int multiplicity = 0;

    // A section of the frame input, its derived values worked out.
    static FrameSection FromRow(const exchange::FrameSectionRow& row, int roundingMode);
};

struct StandardPipe {
    double D, t;       // m
    double areaCm2;
    double inertiaCm4;
    double modulusCm3;
    double radiusM;
};
// The standard steel-pipe table; nullptr when no row matches D and t (m).
const StandardPipe* LookUpStandardPipe(double D, double t);
const std::vector<StandardPipe>& StandardPipeTable();

struct FrameSoilLayer {
    double NValue = 0.0, E0 = 0.0, Kh = 0.0;
    int KhMethod = 0;
    double Cohesion = 0.0, CohesionGradient = 0.0, CohesionRefLevel = 0.0;
    int Bearing = 0;
    double kh1 = 0.0, kh2 = 0.0;
    void ComputeSubgradeReaction(double D, double N, double beta, const GlobalParams& gp);
    bool HasSoil() const { return NValue > 0.0 || Cohesion > 0.0 || CohesionGradient > 0.0; }
};

struct FrameNode {
    double x = 0.0, y = 0.0, z = 0.0;
    // value[component][case]: marker, DOF number, load cell, displacement.
    std::array<std::array<double, kAnalysisCases>, 6> value{};
    CaseArray<std::array<double, 6>> loads;
    int index = 0;
    int TranslationType = 0, FreeDirection = 0, RotationType = 0;
    int exchangeCount = 0;

    FrameNode() = default;
    FrameNode(double x_, double y_, double z_, int tt, int fd, int rt);
    void ResetSupports();
    int FreeCount() const { return TranslationType + RotationType; }
};

class FrameMember {
public:
    FrameNode* ni = nullptr;
    FrameNode* nj = nullptr;
    FrameSection* section = nullptr;
    FrameSoilLayer* soil = nullptr;
    const GlobalParams* gp = nullptr;

    double L = 0.0, roundedL = 0.0, lxy = 0.0, lyz = 0.0;
    double planAngle = 0.0, springAngle = 0.0, elevAngle = 0.0;
    double c1 = 0.0, s1 = 0.0, s2 = 0.0, c2 = 0.0;
    double batterSin = 0.0, batterNegCos = 0.0;
    double axialFactor = 1.0;
    std::array<int, 12> dof{};

    double E = 0.0, area = 0.0, Iy = 0.0, Iz = 0.0, weight = 0.0, GJ = 0.0;

    double kh = 0.0;  // design seismic coefficient (BUZAI value 5)
    int kind = 0, pileFlag = 0;
    double batter = 0.0;
    int hingeI = 0, hingeJ = 0;

    double N = -1.0, c0 = 0.0, k = 0.0, meanCohesion = 0.0, meanCohesionCopy = 0.0, qu = 0.0;
    double pileBeta = 0.0;
    int soilBearing = 0;
    int pileIndex = -1;
    int number = 0;  // position in the file (new elements: after the last)
    double kh1 = 0.0;
    std::array<double, 4> kf1{}, kf2{};
    // Bearing-capacity and embedment values of a pile member.
    double adhesion = 0.0, sandFriction = 0.0, clayFriction = 0.0;
    double negSand = 0.0, negClay = 0.0;
    double runLength = 0.0, sectionRunLength = 0.0;
    std::array<double, 2> takenLength{}, takenBetaLength{};
    std::array<double, 4> beta1{-1, -1, -1, -1}, beta2{-1, -1, -1, -1};

    std::array<double, kAnalysisCases> seismic{};
    CaseArray<std::array<double, 7>> load;
    CaseArray<std::array<double, 6>> seismicIntensity;
    CaseArray<double> eccentric;
    CaseArray<std::array<double, 3>> seismicSelf;
    CaseArray<Vec12> fefLocal;
    CaseArray<Vec12> finalForces, localDisp;
    // Section forces of the last ComputeSectionForces or ComputePileStateAt.
    Vec12 forces{};

    ElementMatrix stiff, endForce;

    FrameMember(FrameNode* i, FrameNode* j, FrameSection* sec, FrameSoilLayer* soilSet,
                const GlobalParams* params, double khValue, int kindValue, int pileFlagValue,
                double batterAngle, int hi, int hj);

    void SetCaseLoad(int c, const FrameLoad& set);
    void ComputeMeanCohesion(double clayFactor);
    void ComputeSoilSprings(int corroded);
    void SetupElement();
    void CopyEndDofNumbers();
    void ComputeLoadVectors();
    // The fixed-end forces of case c in global axes (after ComputeLoadVectors).
    Vec12 GlobalLoadVector(int c) const;
    void RotateCaseLoads(int c);
    // replace: store the local end displacements instead of adding to them.
    void ComputeSectionForces(double a, int c, bool replaceDisp = false);
    // The end forces of all cases (section forces at 0 and at the length)
    // into finalForces, each section-force matrix formed once.
    void ComputeEndForces(bool replaceDisp);
    void ComputePileStateAt(double a, int c);
    bool InSoil() const { return N > 0.0 || c0 > 0.0 || k > 0.0; }
    // ComputeSectionForces with the section-force matrix q of (a, case c).
    void SectionForcesWith(const Mat12& q, double a, int c, bool replaceDisp);
    // The load across the member in its x-y plane (the one of forces[1] and
    // forces[5]) at its two ends in case c, as SectionForcesWith applies it:
    // the member load, the own weight and the seismic loads, linear between
    // the ends (kN/m; the shear falls by it along the member). Before
    // ReleaseLoadTerms.
    std::array<double, 2> TransverseLoad(int c) const;
    bool SoilHasValues() const { return soil->HasSoil(); }
    // Validation of the geometry and stiffness decided for every member.
    void Validate(int number) const;
    // Lets the loads, the fixed-end forces and the element matrices go once
    // the end forces are in and no section force is sought inside the
    // member any more; the end forces and displacements stay.
    void ReleaseLoadTerms();
};

// A stretch of a pile below the ground, listed from the ground down, over
// which the subgrade value stays the same.
struct EmbedmentStretch {
    double length = 0.0, kh = 0.0;
};

// The average-β method's characteristic value: the mean subgrade value kh
// over the depth 1/β and β = (kh D / 4 E I)^(1/4). The depth is rounded to
// the mm and kh and β are those of the rounded depth, so that the report's
// table of layers down to it gives them by hand.
struct EmbedmentMean {
    double kh = 0.0, beta = 0.0, depth = 0.0;
    // False when the mean subgrade value is not positive: no β at all.
    bool settled = true;
};

struct PartMaximum {
    double moment = 0.0;
    double depth = 0.0;
    int flag = 0;
};

struct PileHeadCase {
    double sca = 0.0, ta = 0.0, sc = 0.0, tp = 0.0, sh = 0.0, th = 0.0;
    double h = 0.0, hEdge = 0.0, D = 0.0, L = 0.0;
    double V = 0.0, H = 0.0, M = 0.0;
    int side = 0;
};

// One limit-state joint check record (load combination): 47 slots, of which
// slots 19 to 21 are taken by the five check flags.
struct PileHeadCheck {
    std::array<double, 47> v{};
    std::array<int, 5> flags{};
};

// sba, the allowable bending stress σba, is also the allowable of a pile in
// tension: for steel σta = σba.
struct StressSlot {
    double lambda = 0.0, sba = 0.0, sca = 0.0, sN = 0.0, sM = 0.0;
    double ratio = -1.0, tension = -1.0;
};

class FramePile {
public:
    // The pile's row of WIN_VEK2.CAL as read; the head check reduces its
    // Embedment by the batter (ReduceHeadEmbedment).
    exchange::FramePileRow row;
    std::vector<FrameMember*> members;
    std::vector<FrameMember*> elements;
    std::vector<FrameNode*> nodes;
    double length = 0.0;
    int soilMemberCount = 0;
    std::array<std::array<double, 6>, kAnalysisCases> tipForces{}, headForces{};
    std::array<double, kDesignCases> maxMoment{}, maxMomentAt{};
    // A deck group's load across each element per design case (its
    // TransverseLoad), kept for jbkdata.csv when the loads are let go.
    std::array<std::vector<std::array<double, 2>>, kDesignCases> elementLoads;
    FramePile() {
        ultimate.fill(-1.0);
        allowable.fill(-1.0);
    }
    double beta = 0.0;
    double embeddedLength = 0.0;
    double axialSpringFactor = 0.0;
    std::array<double, 2> charLength{};
    std::array<bool, 2> charLengthReached{true, true};
    int markedPosition = -1;  // the field-joint member (-1: none)

    // Governing section forces per design case.
    std::array<PartMaximum, kDesignCases> upper{}, soilMax{};
    std::array<double, kDesignCases> halfMoment{}, halfDepth{};
    std::array<double, kDesignCases> govMoment{}, govAxial{}, govZ{}, govA{}, govR{};
    std::array<const FrameSection*, kDesignCases> govSection{};
    std::vector<int> boundaries;
    std::vector<const FrameSection*> segmentSections;
    std::array<std::vector<double>, kDesignCases> pointMoment, pointAxial;
    const FrameSection* weakest = nullptr;
    std::array<double, 2> buckling{};
    // Stress checks per design case: the check points and the field joint.
    std::array<std::vector<StressSlot>, kDesignCases> stress;
    std::array<StressSlot, kDesignCases> jointStress{};

    // Bearing capacity.
    bool bearingPrepared = false;
    double weight = 0.0, weightFull = 0.0;
    double perimeter = 0.0, steelArea = 0.0, tipArea = 0.0, tipResistance = 0.0;
    double frictionTotal = 0.0, frictionSand = 0.0, frictionClay = 0.0;
    std::array<double, 4> negSums{};  // class-1 sand, class-1 clay, other sand, other clay
    double negTotal = 0.0, negForce = 0.0, negCapacity = 0.0;
    std::array<int, kDesignCases> tension{};
    std::array<double, kDesignCases> safety{}, ultimate{}, allowable{};
    int toeLayerFlag = 0;
    int layerRunCount = 0, sectionRunCount = 0;
    // Embedment values per subgrade variant (average-β method).
    std::array<EmbedmentMean, 2> embMean{};
    // Pile-head joint, allowable-stress method.
    std::array<PileHeadCase, kDesignCases> head{};
    // Pile-head joint, limit-state method: six check records, and per design
    // case the load terms and factors (5 per force component) and the design
    // value of each of the six force components.
    std::array<PileHeadCheck, 6> checks{};
    std::array<std::array<double, 30>, kDesignCases> lsTerms{}, lsFactors{};
    std::array<std::array<double, 6>, kDesignCases> lsDesign{};

    void AddMember(FrameMember* m);
    bool FirstMemberHasN() const { return !members.empty() && members.front()->N > 0.0; }
};

}  // namespace frame
