/*
 * Turns the geometry, section, soil and case loads of a frame member into stiffness inputs and
 * fixed-end force vectors, and later turns node displacements into section forces. The order
 * matters: case loads and SetupElement come first, then ComputeLoadVectors, then ComputeEndForces
 * once the nodes hold displacements, and ComputePileStateAt last, since it starts from localDisp
 * and finalForces. A node's value array changes its meaning on the way, from support marks to
 * degree-of-freedom numbers to displacements. The member's forces array is scratch space that the
 * next evaluation overwrites, so callers must take their results from it at once.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "common/numeric.hpp"
#include "common/pile_soil.hpp"
#include "frame/model.hpp"

namespace frame {

namespace {

// f scales the member's own case loads, g its self weight. The seismic terms are added outside
// both factors.
struct CaseFactors {
    double f, g;
};

CaseFactors Factors(int c) {
    using namespace exchange;
    // The design cases less the dead load; the seismic, crane and mooring
    // loads alone (20 to 29); the uplift.
    if (c >= kFirstDesignLessDeadCase && c < kFirstDesignLessDeadCase + kDesignCases) return {1.0, 0.0};
    // With both factors 0 only the terms kept in seismicIntensity, seismicSelf and eccentric still
    // load the member.
    if (c >= kFirstSeismicLoadCase && c < kUpliftCase) return {0.0, 0.0};
    if (c == kUpliftCase || c == kUpliftVariantCase) return {1.0, 0.0};
    return {1.0, 1.0};
}

double Deg(double rad) { return rad * 180.0 / std::numbers::pi; }

std::string MemberText(int number) { return "部材 " + std::to_string(number + 1); }
}  // namespace

double RD(double x, int n, int mode) {
    return common::RoundDecimal(x, n, mode, common::RoundSum::Frame);
}

double RS(double x, int digits, int decimalsOverride, int mode) {
    return common::RoundSignificantSmall(x, digits, decimalsOverride, mode,
                                         common::RoundSum::Frame);
}

// The results are written into the layer itself, so a layer used by several members holds the
// values of the member computed last. ComputeSoilSprings therefore reads kh1 and kh2 straight
// after its call.
void FrameSoilLayer::ComputeSubgradeReaction(double D, double N, double beta,
                                             const GlobalParams& gp) {
    // The negated comparison also rejects NaN, which a test for <= 0 would let through.
    if (KhMethod == 2 && !(NValue > 0.0))
        throw FatalInputError("地盤反力係数の算定方法 2 で N 値が 0 以下です");
    if ((KhMethod == 3 || KhMethod == 4) && !(beta > 0.0 && D > 0.0))
        throw FatalInputError("地盤反力係数の算定に必要な杭径または β が 0 以下です");
    const common::SubgradeResult r = common::SubgradeReaction(
        KhMethod, Kh, NValue, N, E0, D, beta, gp.alphaN, gp.alphaE0);
    // Without a change the layer keeps the kh1, kh2 and E0 it had before the call.
    if (!r.changed) return;
    kh1 = r.kh1;
    kh2 = r.kh2;
    E0 = r.e0;
}

FrameNode::FrameNode(double x_, double y_, double z_, int tt, int fd, int rt)
    : x(x_), y(y_), z(z_), TranslationType(tt), FreeDirection(fd), RotationType(rt) {
    // FreeDirection matters only to type 2, and is checked here only for translation.
    // ResetSupports relies on these ranges: a type outside 0 to 3 would fill its components with
    // -1.
    if (tt < 0 || tt > 3 || rt < 0 || rt > 3 || (tt == 2 && fd != 0 && fd != 1))
        throw FatalInputError("節点の拘束条件が不正です");
    ResetSupports();
}

// Fills the six components with marks of 0 or 1, the same for all cases, and so discards numbers
// or displacements stored there. For example, translation type 2 with direction 0 gives 1 to
// components 0 and 5 and 0 to component 1; direction 1 swaps components 0 and 1.
void FrameNode::ResetSupports() {
    auto put = [&](int comp, int v) { value[comp].fill(static_cast<double>(v)); };
    int a = 0, b = 0, c = 0;  // components 0, 1, 5
    switch (TranslationType) {
    case 0: break;
    case 1: c = 1; break;
    case 2:
        if (FreeDirection == 0) { a = 1; c = 1; }
        else if (FreeDirection == 1) { b = 1; c = 1; }
        else return;
        break;
    case 3: a = b = c = 1; break;
    default: a = b = c = -1; break;
    }
    put(0, a);
    put(1, b);
    put(5, c);
    int d = 0, e = 0, f = 0;  // components 2, 4, 3
    switch (RotationType) {
    case 0: break;
    case 1: f = 1; break;
    case 2:
        if (FreeDirection == 0) { d = 1; f = 1; }
        else { d = 1; e = 1; }
        break;
    case 3: d = e = f = 1; break;
    default: d = e = f = -1; break;
    }
    put(2, d);
    put(4, e);
    put(3, f);
}

FrameMember::FrameMember(FrameNode* i, FrameNode* j, FrameSection* sec,
                         FrameSoilLayer* soilSet, const GlobalParams* params, double khValue,
                         int kindValue, int pileFlagValue, double batterAngle, int hi, int hj)
    : ni(i), nj(j), section(sec), soil(soilSet), gp(params), kh(khValue), kind(kindValue),
      pileFlag(pileFlagValue), batter(batterAngle), hingeI(hi), hingeJ(hj) {
    // A seismic case and its horizontal loads act in the sense of the case.
    for (int c : exchange::kSeismicDesignCases)
        seismic[c] = seismic[exchange::SeismicLoadCaseOf(c)] = exchange::IsSecondSense(c) ? -kh : kh;

    // The section's values are taken into the member because the steps below alter them, and other
    // members may point to the same section.
    E = sec->E;
    area = sec->A;
    Iy = sec->Iy;
    Iz = sec->Iz;
    weight = sec->weight;
    // A multiplicity of 0 means no scaling, not a member without stiffness.
    if (sec->multiplicity != 0) {
        const double m = sec->multiplicity;
        area *= m;
        Iy *= m;
        Iz *= m;
        weight *= m;
    }
    // A given N value wins; otherwise it is derived from E0, so that 28000 gives 10. This has to
    // precede ComputeMeanCohesion, which derives N from the cohesion only when there is none yet.
    if (soil->NValue > 0.0) N = soil->NValue;
    else if (soil->E0 > 0.0) N = soil->E0 / 2800.0;
    c0 = soil->Cohesion;
    if (soil->CohesionGradient > 0.0) k = soil->CohesionGradient;
    if (c0 > 0.0 || soil->CohesionGradient > 0.0) ComputeMeanCohesion(gp->clayNFactor);

    const double dx = nj->x - ni->x, dy = nj->y - ni->y, dz = nj->z - ni->z;
    L = std::sqrt(dx * dx + dy * dy + dz * dz);
    lxy = std::sqrt(dx * dx + dy * dy);
    lyz = std::sqrt(dy * dy + dz * dz);
    if (!(L > 0.0)) throw FatalInputError("長さ 0 の部材があります");

    if (gp->direction == 1 && kind == 2) {
        Iy = sec->Iz;
        Iz = sec->Iy;
    }
    GJ = sec->GJ;
    soilBearing = soil->Bearing;

    // The divisor is not 0 in either branch: a difference in z makes lyz positive, and without one
    // L equals lxy, which was just checked. With dx = 3, dy = 4 and dz = 0, lxy is 5, c1 is 0.6
    // and s1 is -0.8.
    if (ni->z != nj->z) {
        c1 = dz / lyz;
        s1 = -dy / lyz;
        s2 = 1.0;
        c2 = 0.0;
    } else {
        c1 = dx / lxy;
        s1 = -dy / lxy;
        s2 = 0.0;
        c2 = 1.0;
    }
    // These split the self weight into its transverse and axial parts. A batter of 0 gives 0 and
    // -1, so the whole weight then acts along the member, with a negative sign.
    batterSin = std::sin(-batter * std::numbers::pi / 180.0);
    batterNegCos = -std::cos(batter * std::numbers::pi / 180.0);
    axialFactor = 1.0;
    // Holds the rounded length only until ComputeLoadVectors replaces it with L.
    // FramePile::AddMember sums whichever of the two it finds.
    roundedL = RD(L, 3, gp->roundingMode);
    // Upright in the x-y plane (dx = 0, dy > 0), a member gets planAngle 90, elevAngle 0 and
    // springAngle 0. An angle whose projected length is 0 keeps its initial value.
    if (lxy > 0.0) planAngle = Deg(std::acos(dx / lxy));
    if (lyz > 0.0) elevAngle = Deg(std::acos(dy / lyz));
    springAngle = lxy > 0.0 ? planAngle - 90.0 : 0.0;
}

void FrameMember::SetCaseLoad(int c, const FrameLoad& set) { load.Set(c, set.v); }

// Takes the cohesion at the mean depth of the two ends: y of -4 and -6, a reference level of 0, k
// = 2 and c0 = 10 give a depth of 5, a cohesion of 20 and qu = 40. It needs c0 and k to be set. A
// repeated call recomputes these but keeps an N that is already positive.
void FrameMember::ComputeMeanCohesion(double clayFactor) {
    const double depth = (std::fabs(ni->y) + std::fabs(nj->y)) / 2.0 + soil->CohesionRefLevel;
    meanCohesion = depth * k + c0;
    meanCohesionCopy = meanCohesion;
    if (!(meanCohesion > 0.0)) throw FatalInputError("計算した平均粘着力が負になります");
    qu = 2.0 * meanCohesion;
    if (!(N > 0.0)) N = RD(clayFactor * qu / 1000.0, 3, gp->roundingMode);
}

// Fills four variants of the spring values: j = 0 and 1 use kh1, 2 and 3 use kh2. In direction 0
// the even ones take the batter as it is and the odd ones its opposite; in direction 1 the angle
// comes from the member's own coordinates.
void FrameMember::ComputeSoilSprings(int corroded) {
    const double dx = nj->x - ni->x, dy = nj->y - ni->y, dz = nj->z - ni->z;
    lxy = std::sqrt(dx * dx + dy * dy);
    lyz = std::sqrt(dy * dy + dz * dz);
    // Both lengths are divisors of the arccosines below, and a zero one would make the angles NaN.
    if (!(lxy > 0.0) || !(lyz > 0.0))
        throw FatalInputError(MemberText(number) +
                              " (地盤内): 部材の平面角または立面角が定まりません");
    if (soil->Cohesion > 0.0 || soil->CohesionGradient > 0.0) ComputeMeanCohesion(gp->clayNFactor);
    // Takes c off both sides of the diameter when corroded is 1. Only the subgrade reaction uses
    // this B; the beta values below use the full D.
    const double B = section->D - 2.0 * section->c * corroded;
    soil->ComputeSubgradeReaction(B, N, pileBeta, *gp);
    kh1 = soil->kh1;
    planAngle = Deg(std::acos(dx / lxy));
    elevAngle = Deg(std::acos(dy / lyz));
    const double D = section->D;
    for (int j = 0; j < 4; ++j) {
        const double khv = j < 2 ? soil->kh1 : soil->kh2;
        double theta;
        if (gp->direction == 1) {
            // The lean from upright: a planAngle of 100 gives 10. A theta of -30.02 on a pile with
            // batter 30 becomes -30, keeping its sign.
            theta = planAngle - 90.0;
            // The node coordinates kept to the millimetre turn a short
            // member of a pile raked to the limit past it: the pile's rake.
            if (std::fabs(theta) > 30.0 && std::fabs(batter) <= 30.0) theta = std::copysign(std::fabs(batter), theta);
        } else {
            theta = (j == 0 || j == 2) ? batter : -batter;
        }
        const auto f1 = common::BatterFactor(theta);
        if (!f1)
            throw FatalInputError("杭の傾斜角が ±30 度を超えています (" + std::to_string(theta) + " 度)");
        kf1[j] = theta == 0.0 ? khv : *f1 * khv;
        // The characteristic value of a beam on an elastic foundation, the fourth root of kD /
        // 4EI. D = 1, k = 40000, E = 2e8 and Iy = 5e-5 give 1. ComputeEndForces later tells a
        // member with springs by beta1[0] > 0.
        beta1[j] = std::pow(D * kf1[j] / (4.0 * section->E * section->Iy), 0.25);
        const auto f2 = common::BatterFactor(elevAngle);
        if (!f2)
            throw FatalInputError("地盤内の部材の立面角が ±30 度を超えています (" +
                                  std::to_string(elevAngle) + " 度)");
        kf2[j] = elevAngle == 0.0 ? khv : *f2 * khv;
        beta2[j] = std::pow(D * kf2[j] / (4.0 * section->E * section->Iy), 0.25);
    }
}

// Must run before Validate and the load and force methods, which all work through stiff or
// endForce.
void FrameMember::SetupElement() {
    if (soil->NValue != 0.0 || soil->Cohesion != 0.0 || soil->CohesionGradient != 0.0)
        ComputeSoilSprings(1);
    // Both objects need the same inputs: GlobalLoadVector turns forces with stiff's matrices,
    // while the fixed-end forces and local displacements come from endForce's.
    for (ElementMatrix* s : {&stiff, &endForce}) {
        s->Area = area;
        s->Young = E;
        s->Inertia1 = Iy;
        s->Inertia2 = Iz;
        s->TorsionRigidity = GJ;
        s->Length = L;
        s->HingeI = hingeI;
        s->HingeJ = hingeJ;
        s->Cos1 = c1;
        s->Sin1 = s1;
        s->Sin2 = s2;
        s->Cos2 = c2;
        s->Beta1 = beta1;
        s->Beta2 = beta2;
    }
}

// The number counts from 0, as MemberText adds 1 for the message.
void FrameMember::Validate(int number) const {
    const int form = stiff.Formulation();
    if (form < 0 || !(E * area > 0.0))
        throw FatalInputError(MemberText(number) + ": 部材の剛性行列が 0 になります");
}

// Call this only after the last use of ComputeSectionForces, ComputeEndForces and TransverseLoad,
// which read these terms. The stored localDisp and finalForces are left alone.
void FrameMember::ReleaseLoadTerms() {
    load.Reset();
    seismicIntensity.Reset();
    eccentric.Reset();
    seismicSelf.Reset();
    fefLocal.Reset();
    stiff.ReleaseGlobal();
    endForce.ReleaseEndForce();
}

// Has to run while the nodes' value arrays hold degree-of-freedom numbers, read here from the slot
// of case 0; SectionForcesWith reads the same arrays as displacements.
void FrameMember::CopyEndDofNumbers() {
    for (int c = 0; c < 6; ++c) {
        dof[c] = static_cast<int>(ni->value[c][0]);
        dof[6 + c] = static_cast<int>(nj->value[c][0]);
    }
}

// Turns the intensities of each end, (0, 2) and (1, 3), into the member's axes. With c1 = 0.6 and
// s1 = -0.8 the pair (0, 10) becomes (-8, 6). The loads are overwritten, so a second call would
// turn them again.
void FrameMember::RotateCaseLoads(int c) {
    auto& v = load[c];
    const double a1 = c1 * v[0] + s1 * v[2];
    const double a3 = -s1 * v[0] + c1 * v[2];
    const double a2 = c1 * v[1] + s1 * v[3];
    const double a4 = -s1 * v[1] + c1 * v[3];
    v[0] = a1;
    v[2] = a3;
    v[1] = a2;
    v[3] = a4;
}

namespace {
Vec12 Apply(const Mat12& m, const Vec12& v) {
    Vec12 r{};
    for (int i = 0; i < 12; ++i) {
        double s = 0.0;
        for (int j = 0; j < 12; ++j) s += m[EntryIndex(i, j)] * v[j];
        r[i] = s;
    }
    return r;
}
}  // namespace

// Builds the fixed-end forces by multiplying the shape coefficients H with load integrals: T for
// the linearly varying loads, U for the uniform ones. For kind 1 it also rotates the stored loads
// in place, so it may run only once per set of loads.
void FrameMember::ComputeLoadVectors() {
    // ComputeEndForces evaluates the far end at roundedL; with the exact length, a / L is 1 there.
    roundedL = L;
    const double dX = gp->direction == 0 ? 1.0 : 0.0;
    const double dZ = gp->direction == 0 ? 0.0 : 1.0;
    const double sw = gp->selfWeight;
    const bool inSoil = InSoil();
    const Mat12 H = endForce.ShapeCoefficients();
    seismicSelf = {};
    // Reads leave unloaded cases unallocated.
    const auto& loadIn = std::as_const(load);
    for (int c = 0; c < kAnalysisCases; ++c) {
        const auto [f, g] = Factors(c);
        const double khc = seismic[c];
        double e = weight * khc * sw;
        if (inSoil) e = 0.0;
        // A seismic case's intensity acts on the loads of its horizontal loads' case.
        const int l = exchange::SeismicLoadCaseOf(c) >= 0 ? exchange::SeismicLoadCaseOf(c) : c;
        const double u = (loadIn[l][0] * s1 + loadIn[l][2] * c1) * khc;
        const double v = (loadIn[l][1] * s1 + loadIn[l][3] * c1) * khc;
        std::array<double, 6> si{u * c1, v * c1, -s1 * u, -s1 * v, 0.0, 0.0};
        const double ecc = RD((u + v) / 2.0 * loadIn[c][6], 3, gp->roundingMode);
        eccentric.Set(c, ecc);
        if (kind == 1) RotateCaseLoads(c);
        else if (kind == 2 && gp->direction == 1) {
            // In direction 1 the transverse seismic load of these members belongs to the second
            // bending plane, so it moves there before it is stored.
            si[4] = si[2];
            si[5] = si[3];
            si[2] = si[3] = 0.0;
        }
        seismicIntensity.Set(c, si);
        const double sa = weight * batterNegCos * sw;
        // In soil this part and the inertia terms are zeroed below, which leaves only the axial
        // part sa of the self weight.
        double st = weight * batterSin * sw;
        const double sz = 0.0;
        double e1 = e * c1 * dX, e2 = -s1 * e * dX, e3 = e * dZ;
        if (inSoil) {
            st = 0.0;
            e1 = e2 = e3 = 0.0;
        }
        seismicSelf.Set(c, {e1, e2, e3});
        const double L2 = L * L, L3 = L2 * L, L4 = L3 * L;
        Vec12 T{}, U{};
        {
            const double qa = loadIn[c][0] * f + si[0], qb = loadIn[c][1] * f + si[1];
            // T holds the integrals of q, qx, qx² and qx³ over the length, with q running linearly
            // from qa to qb. For qa = qb = 3 and L = 2 the first two are 6 and 6. Entries 6 and 7
            // stay 0, as no load here enters them.
            T[0] = L * (qa + qb) / 2.0;
            T[1] = L2 * (qa + 2.0 * qb) / 6.0;
        }
        for (int plane = 0; plane < 2; ++plane) {
            const double qa = loadIn[c][2 + 2 * plane] * f + si[2 + 2 * plane];
            const double qb = loadIn[c][3 + 2 * plane] * f + si[3 + 2 * plane];
            const int o = plane == 0 ? 2 : 8;
            T[o] = L * (qa + qb) / 2.0;
            T[o + 1] = L2 * (qa + 2.0 * qb) / 6.0;
            T[o + 2] = L3 * (qa + 3.0 * qb) / 12.0;
            T[o + 3] = L4 * (qa + 4.0 * qb) / 20.0;
        }
        const double p = sa * g + e1, p1 = st * g + e2, p2 = sz * g + e3;
        U[0] = p * L;
        U[1] = p * L2 / 2.0;
        U[2] = p1 * L;
        U[3] = p1 * L2 / 2.0;
        U[4] = p1 * L3 / 3.0;
        U[5] = p1 * L4 / 4.0;
        U[8] = p2 * L;
        U[9] = p2 * L2 / 2.0;
        U[10] = p2 * L3 / 3.0;
        U[11] = p2 * L4 / 4.0;
        const Vec12 HT = Apply(H, T), HU = Apply(H, U);
        Vec12 F{};
        for (int i = 0; i < 12; ++i) F[i] = HT[i] + HU[i];
        Vec12 V = F;
        if (hingeI != 0 && hingeJ == 0) {
            // Releasing the moments at end i carries half of them over to end j and shifts the
            // shears by 1.5 M / L. With L = 6 and F[5] = 12, V[1] falls by 3, V[7] rises by 3 and
            // V[11] falls by 6.
            V = {F[0], F[1] - 1.5 * F[5] / L, F[2] - 1.5 * F[4] / L, F[3], 0.0, 0.0,
                 F[6] + 0.0, F[7] + 1.5 * F[5] / L, F[8] + 1.5 * F[4] / L, F[9],
                 F[10] - 0.5 * F[4], F[11] - 0.5 * F[5]};
        } else if (hingeI == 0 && hingeJ != 0) {
            V = {F[0], F[1] - 1.5 * F[11] / L, F[2] - 1.5 * F[10] / L, F[3],
                 F[4] - 0.5 * F[10], F[5] - 0.5 * F[11],
                 F[6], F[7] + 1.5 * F[11] / L, F[8] + 1.5 * F[10] / L, F[9], 0.0, 0.0};
        } else if (hingeI != 0 && hingeJ != 0) {
            V = {F[0], F[1], F[2], F[3], 0.0, 0.0, F[6], F[7], F[8], F[9], 0.0, 0.0};
        }
        V[1] -= ecc;
        V[7] += ecc;
        fefLocal.Set(c, V);
    }
}

Vec12 FrameMember::GlobalLoadVector(int c) const {
    return Apply(stiff.T2(), Apply(stiff.T1(), fefLocal[c]));
}

// Leaves the forces at distance a from end i in the forces array. A call with a = 0 also updates
// localDisp, so repeating it without replaceDisp adds the displacements again.
void FrameMember::ComputeSectionForces(double a, int c, bool replaceDisp) {
    SectionForcesWith(endForce.SectionForceMatrix(a, CaseVariant(c)), a, c, replaceDisp);
}

void FrameMember::ComputeEndForces(bool replaceDisp) {
    const double len = roundedL;
    // The matrices depend on the variant and not on the case itself, so eight built once serve all
    // cases.
    std::array<Mat12, 4> at0, atL;
    for (int v = 0; v < 4; ++v) {
        at0[v] = endForce.SectionForceMatrix(0.0, v);
        atL[v] = endForce.SectionForceMatrix(len, v);
    }
    for (int c = 0; c < kAnalysisCases; ++c) {
        const int v = CaseVariant(c);
        SectionForcesWith(at0[v], 0.0, c, replaceDisp);
        // Saved before the next evaluation overwrites forces. That one passes false, but does not
        // touch localDisp, as its distance is not 0.
        finalForces[c] = forces;
        SectionForcesWith(atL[v], len, c, false);
        // Without springs the first six values at the far end become the forces of end j. With
        // springs only the axial one is taken from there, and entries 7 to 11 keep the result of
        // the evaluation at 0.
        if (!(beta1[0] > 0.0)) {
            for (int i = 0; i < 6; ++i) finalForces[c][6 + i] = forces[i];
        } else {
            finalForces[c][6] = forces[6];
        }
    }
}

void FrameMember::SectionForcesWith(const Mat12& q, double a, int c, bool replaceDisp) {
    Vec12& P = forces;
    const double sw = gp->selfWeight;
    const double sa = weight * batterNegCos * sw;
    const double st = N > 0.0 ? 0.0 : weight * batterSin * sw;
    const double sz = 0.0;
    const auto [f, g] = Factors(c);
    Vec12 d{};
    for (int comp = 0; comp < 6; ++comp) {
        d[comp] = ni->value[comp][c];
        d[6 + comp] = nj->value[comp][c];
    }
    // The exact comparison limits the update to the evaluation at end i, so the one at the far end
    // does not count the displacements twice.
    if (a == 0.0) {
        const Vec12 ld = Apply(endForce.T1(), d);
        for (int i = 0; i < 12; ++i) localDisp[c][i] = replaceDisp ? ld[i] : localDisp[c][i] + ld[i];
    }
    P = Apply(q, d);

    const Vec12& fef = std::as_const(fefLocal)[c];
    const double x = std::as_const(eccentric)[c];
    const auto& si = std::as_const(seismicIntensity)[c];
    const auto [e1, e2, e3] = std::as_const(seismicSelf)[c];
    // A is the load between end i and the section, B its moment about the section. For qa = 2, qb
    // = 6, L = 4 and a = 2 they are 6 and 5.33. Both are 0 at a = 0, where only the fixed-end
    // terms and the eccentric moment are added.
    auto A = [&](double qa, double qb) { return a * (2.0 * qa + (a / L) * (qb - qa)) / 2.0; };
    auto B = [&](double qa, double qb) {
        return qa * a * a / 2.0 + (qb - qa) * a * a * a / (6.0 * L);
    };
    const auto& ld = std::as_const(load)[c];
    const double a2 = a * a;
    P[0] += fef[0] - f * A(ld[0], ld[1]) - a * sa * g - A(si[0], si[1]) - a * e1;
    P[1] += fef[1] - f * A(ld[2], ld[3]) - a * st * g - A(si[2], si[3]) - a * e2;
    // The x-z plane's shear has the sign opposite to its fixed-end force:
    // every load along the member enters it so, the seismic one as the others.
    P[2] += -fef[2] + f * A(ld[4], ld[5]) + a * sz * g + A(si[4], si[5]) + a * e3;
    P[3] += -fef[3];
    P[4] += -fef[4] + a * fef[2] - f * B(ld[4], ld[5]) - a2 * sz * g / 2.0 - B(si[4], si[5]) -
            a2 * e3 / 2.0;
    P[5] += -fef[5] + a * fef[1] - f * B(ld[2], ld[3]) - a2 * st * g / 2.0 - B(si[2], si[3]) -
            a2 * e2 / 2.0 - x;
    P[6] += fef[6] - a * sa * g - A(si[0], si[1]) - a * e1;
    P[7] += -fef[7] - a * st * g - A(si[2], si[3]) - a * e2;
    P[8] += fef[8] - a * sz * g - A(si[4], si[5]) + a * e3;
    P[9] += -fef[9];
    P[10] += fef[10] - f * B(ld[4], ld[5]) - a2 * sz * g / 2.0 - B(si[4], si[5]) - a2 * e3 / 2.0;
    P[11] += fef[11] - f * B(ld[2], ld[3]) - a2 * st * g / 2.0 - B(si[2], si[3]) - a2 * e2 / 2.0 + x;
}

// Valid between ComputeLoadVectors, which rotates the loads and stores the seismic terms, and
// ReleaseLoadTerms.
std::array<double, 2> FrameMember::TransverseLoad(int c) const {
    // The terms of forces[1] in SectionForcesWith, each load by its
    // intensity at the two ends.
    const auto [f, g] = Factors(c);
    const double st = N > 0.0 ? 0.0 : weight * batterSin * gp->selfWeight;
    const auto& ld = std::as_const(load)[c];
    const auto& si = std::as_const(seismicIntensity)[c];
    const double e2 = std::as_const(seismicSelf)[c][1];
    // Self weight and inertia do not vary along the member, so both ends get the same amount:
    // loads of 2 and 6 with a uniform 1 give 3 and 7 when f is 1 and si is 0.
    const double uniform = st * g + e2;
    return {f * ld[2] + si[2] + uniform, f * ld[3] + si[3] + uniform};
}

// Carries a state of two displacement and two force terms at end j through the transfer matrix to
// position a. ComputeEndForces must have filled localDisp and finalForces for the case. Only
// forces[0] to forces[3] are written; the others keep older values.
void FrameMember::ComputePileStateAt(double a, int c) {
    const Vec12& LD = localDisp[c];
    const Vec12& EF = finalForces[c];
    double s[4];
    // The direction selects the bending plane: entries 7 and 11 for 0, entries 8 and 10 with their
    // own signs for 1.
    if (gp->direction == 0) {
        s[0] = -LD[7]; s[1] = -LD[11]; s[2] = -EF[11]; s[3] = EF[7];
    } else {
        s[0] = LD[8]; s[1] = -LD[10]; s[2] = -EF[10]; s[3] = EF[8];
    }
    endForce.ComputeTransferMatrix(a, static_cast<double>(section->multiplicity), c,
                                   gp->direction);
    for (int i = 0; i < 4; ++i) {
        double v = 0.0;
        for (int j = 0; j < 4; ++j) v += endForce.Transfer[i * 4 + j] * s[j];
        forces[i] = v;
    }
}

void FramePile::AddMember(FrameMember* m) {
    members.push_back(m);
    length += m->roundedL;
    if (m->SoilHasValues()) ++soilMemberCount;
}

}  // namespace frame
