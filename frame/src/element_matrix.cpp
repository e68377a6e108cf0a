/*
 * Builds the 12x12 matrices of a straight member: stiffness in local axes, rotations, and their
 * products for assembling the frame and for recovering end forces. A member with positive beta in
 * both planes is a beam on an elastic foundation and keeps four matrices, one per spring variant;
 * an ordinary beam keeps one that serves every variant. ComputeGlobalStiffness fills what Global
 * returns, and ComputeEndForceMatrix fills what EndForceMatrix and SectionForceMatrix read, so
 * each must run first and again after a change of the member's properties. ShapeCoefficients and
 * ComputeTransferMatrix work from the properties alone.
 */
#include "frame/element_matrix.hpp"

#include <array>
#include <cmath>

#include "exchange/design_cases.hpp"

namespace frame {

// A case number outside 0 to kAnalysisCases - 1 falls back to variant 0 and never indexes the
// table.
int CaseVariant(int c) {
    // Looked up for every member and case: the variants worked out once.
    static constexpr auto kVariants = [] {
        std::array<int, exchange::kAnalysisCases> v{};
        for (int k = 0; k < exchange::kAnalysisCases; ++k) v[static_cast<std::size_t>(k)] = exchange::SpringVariantOf(k);
        return v;
    }();
    return c >= 0 && c < exchange::kAnalysisCases ? kVariants[static_cast<std::size_t>(c)] : 0;
}

Mat12 Multiply(const Mat12& a, const Mat12& b) {
    Mat12 r{};
    for (int i = 0; i < 12; ++i)
        for (int k = 0; k < 12; ++k) {
            const double aik = a[EntryIndex(i, k)];
            // The rotations are mostly zeros, so skipping a zero factor saves its whole inner loop
            // of twelve products.
            if (aik == 0.0) continue;
            for (int j = 0; j < 12; ++j) r[EntryIndex(i, j)] += aik * b[EntryIndex(k, j)];
        }
    return r;
}

Mat12 Transpose(const Mat12& a) {
    Mat12 r{};
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) r[EntryIndex(j, i)] = a[EntryIndex(i, j)];
    return r;
}

namespace {

// Fills the four 3x3 blocks of a node pair's rotation.
void PutBlocks(Mat12& m, const double tr[3][3], const double rot[3][3]) {
    for (int node = 0; node < 2; ++node) {
        // Each node has six components, three translations and then three rotations: node i takes
        // rows 0 to 5, node j rows 6 to 11.
        const int o = node * 6;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                m[EntryIndex(o + i, o + j)] = tr[i][j];
                m[EntryIndex(o + 3 + i, o + 3 + j)] = rot[i][j];
            }
    }
}

void Transpose3(double m[3][3]) {
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) std::swap(m[i][j], m[j][i]);
}

void SetSym(Mat12& k, int i, int j, double v) {
    k[EntryIndex(i, j)] = v;
    k[EntryIndex(j, i)] = v;
}

}  // namespace

// The rotational block is the transpose of the translational one, so the sines change sign between
// them. Both blocks are orthogonal, so with t1Transposed set the result is the inverse rotation.
// T2 follows the same scheme about the second axis.
Mat12 ElementMatrix::T1() const {
    double tr[3][3] = {{Cos1, Sin1, 0.0}, {-Sin1, Cos1, 0.0}, {0.0, 0.0, 1.0}};
    double rot[3][3] = {{Cos1, -Sin1, 0.0}, {Sin1, Cos1, 0.0}, {0.0, 0.0, 1.0}};
    if (t1Transposed) {
        Transpose3(tr);
        Transpose3(rot);
    }
    Mat12 m{};
    PutBlocks(m, tr, rot);
    return m;
}

Mat12 ElementMatrix::T2() const {
    double tr[3][3] = {{Cos2, 0.0, -Sin2}, {0.0, 1.0, 0.0}, {Sin2, 0.0, Cos2}};
    double rot[3][3] = {{Cos2, 0.0, Sin2}, {0.0, 1.0, 0.0}, {-Sin2, 0.0, Cos2}};
    if (t2Transposed) {
        Transpose3(tr);
        Transpose3(rot);
    }
    Mat12 m{};
    PutBlocks(m, tr, rot);
    return m;
}

void ElementMatrix::ResetRotations() {
    t1Transposed = false;
    t2Transposed = false;
}

// Gives 1 for a beam on an elastic foundation, 0 for an ordinary beam and -1 when only one plane
// has a positive beta, for which no matrices are built. Only variant 0 is tested: where it is
// positive, the other variants must be non-zero too, as LocalStiffness divides by a term that
// vanishes with beta.
int ElementMatrix::Formulation() const {
    const bool b1 = Beta1[0] > 0.0, b2 = Beta2[0] > 0.0;
    if (b1 && b2) return 1;
    if (!b1 && !b2) return 0;
    return -1;
}

Mat12 ElementMatrix::LocalStiffness(int v) const {
    Mat12 k{};
    const double L = Length;
    const double ka = AxialFactor * Young * Area / L;
    const double kt = TorsionRigidity / L;
    SetSym(k, 0, 0, ka);
    k[EntryIndex(6, 6)] = ka;
    SetSym(k, 0, 6, -ka);
    k[EntryIndex(3, 3)] = kt;
    k[EntryIndex(9, 9)] = kt;
    SetSym(k, 3, 9, -kt);

    if (Formulation() == 1) {
        for (int plane = 0; plane < 2; ++plane) {
            const double beta = plane == 0 ? Beta1[v] : Beta2[v];
            const double ei = Young * (plane == 0 ? Inertia1 : Inertia2);
            const double lam = beta * L;
            const double sh = std::sinh(lam), ch = std::cosh(lam), s = std::sin(lam),
                         c = std::cos(lam);
            // For small lam this tends to 2 lam^4 / 3 and sh * ch + s * c to 2 lam, so k11
            // approaches 12 EI / L^3, the value of the ordinary beam below.
            const double d = sh * sh - s * s;
            const double k11 = 4.0 * ei * beta * beta * beta * (sh * ch + s * c) / d;
            const double k15 = 2.0 * ei * beta * beta * (sh * sh + s * s) / d;
            const double k17 = -4.0 * ei * beta * beta * beta * (ch * s + sh * c) / d;
            const double k111 = 4.0 * ei * beta * beta * sh * s / d;
            const double k55 = 2.0 * ei * beta * (sh * ch - s * c) / d;
            const double k511 = 2.0 * ei * beta * (ch * s - c * sh) / d;
            if (plane == 0) {
                SetSym(k, 1, 1, k11);
                SetSym(k, 7, 7, k11);
                SetSym(k, 1, 5, k15);
                SetSym(k, 1, 7, k17);
                SetSym(k, 1, 11, k111);
                SetSym(k, 5, 5, k55);
                SetSym(k, 11, 11, k55);
                SetSym(k, 5, 7, -k111);
                SetSym(k, 5, 11, k511);
                SetSym(k, 7, 11, -k15);
            } else {
                SetSym(k, 2, 2, k11);
                SetSym(k, 8, 8, k11);
                // In this plane the terms coupling a translation with a rotation have the opposite
                // sign to plane 0; the others keep theirs.
                SetSym(k, 2, 4, -k15);
                SetSym(k, 2, 8, k17);
                SetSym(k, 2, 10, -k111);
                SetSym(k, 4, 4, k55);
                SetSym(k, 10, 10, k55);
                SetSym(k, 4, 8, k111);
                SetSym(k, 4, 10, k511);
                SetSym(k, 8, 10, k15);
            }
        }
        return k;
    }

    for (int plane = 0; plane < 2; ++plane) {
        const double ei = Young * (plane == 0 ? Inertia1 : Inertia2);
        // a is the shear stiffness, b couples translation with the rotation at j, and c is the
        // rotational stiffness at j. The terms at i follow from equilibrium: without hinges a * L
        // - b is 12 - 6 = 6 EI / L^2 and b * L - c is 6 - 4 = 2 EI / L. With a hinge at i all
        // three are 3, so every rotation term at i cancels to 0. With hinges at both ends all stay
        // 0 and only axial and torsional stiffness remain.
        double a = 0.0, b = 0.0, c = 0.0;
        if (HingeI == 0 && HingeJ == 0) {
            a = 12.0 * ei / (L * L * L);
            b = 6.0 * ei / (L * L);
            c = 4.0 * ei / L;
        } else if (HingeI != 0 && HingeJ == 0) {
            a = 3.0 * ei / (L * L * L);
            b = 3.0 * ei / (L * L);
            c = 3.0 * ei / L;
        } else if (HingeI == 0 && HingeJ != 0) {
            a = 3.0 * ei / (L * L * L);
        }
        if (plane == 0) {
            SetSym(k, 1, 1, a);
            SetSym(k, 1, 5, a * L - b);
            SetSym(k, 1, 7, -a);
            SetSym(k, 1, 11, b);
            SetSym(k, 5, 5, a * L * L - 2.0 * b * L + c);
            SetSym(k, 5, 7, -a * L + b);
            SetSym(k, 5, 11, b * L - c);
            SetSym(k, 7, 7, a);
            SetSym(k, 7, 11, -b);
            SetSym(k, 11, 11, c);
        } else {
            SetSym(k, 2, 2, a);
            SetSym(k, 2, 4, -(a * L - b));
            SetSym(k, 2, 8, -a);
            SetSym(k, 2, 10, -b);
            SetSym(k, 4, 4, a * L * L - 2.0 * b * L + c);
            SetSym(k, 4, 8, a * L - b);
            SetSym(k, 4, 10, b * L - c);
            SetSym(k, 8, 8, a);
            SetSym(k, 8, 10, b);
            SetSym(k, 10, 10, c);
        }
    }
    return k;
}

namespace {
const Mat12& ZeroMatrix() {
    static const Mat12 zero{};
    return zero;
}
}  // namespace

// Zeros come back before the matrices are computed and for a member of mixed betas. A single
// stored matrix answers for any v; with four stored, v must be 0 to 3.
const Mat12& ElementMatrix::Global(int v) const {
    if (result_.empty()) return ZeroMatrix();
    return result_[result_.size() == 1 ? 0 : v];
}

const Mat12& ElementMatrix::EndForceMatrix(int v) const {
    if (work_.empty()) return ZeroMatrix();
    return work_[work_.size() == 1 ? 0 : v];
}

void ElementMatrix::ComputeGlobalStiffness() {
    result_.clear();
    // The flags are still set from an earlier call, and T1 and T2 would otherwise return the
    // inverse rotations.
    ResetRotations();
    const int form = Formulation();
    if (form < 0) return;
    const Mat12 t1 = T1(), t2 = T2();
    const Mat12 t1t = Transpose(t1), t2t = Transpose(t2);
    const int variants = form == 1 ? 4 : 1;
    result_.reserve(static_cast<std::size_t>(variants));
    for (int v = 0; v < variants; ++v) {
        const Mat12 k = LocalStiffness(v);
        // With T = T1 * T2 this is the transpose of T, times k, times T: global displacements in,
        // global forces out.
        result_.push_back(Multiply(t2t, Multiply(t1t, Multiply(Multiply(k, t1), t2))));
    }
    // From here T1 and T2 return the transposed rotations until ResetRotations or
    // ComputeEndForceMatrix runs.
    t1Transposed = true;
    t2Transposed = true;
}

// Leaves out the transposes on the left, so global displacements give end forces in the member's
// local axes.
void ElementMatrix::ComputeEndForceMatrix() {
    work_.clear();
    ResetRotations();
    const int form = Formulation();
    if (form < 0) return;
    const Mat12 t = Multiply(T1(), T2());
    const int variants = form == 1 ? 4 : 1;
    work_.reserve(static_cast<std::size_t>(variants));
    for (int v = 0; v < variants; ++v) work_.push_back(Multiply(LocalStiffness(v), t));
}

Mat12 ElementMatrix::SectionForceMatrix(double a, int v) const {
    Mat12 q{};
    // The foundation beam only has its signs changed; a is not used.
    if (Beta1[0] > 0.0) {
        static constexpr double d[12] = {-1, -1, 1, 1, 1, 1, 1, 1, -1, -1, -1, -1};
        for (int i = 0; i < 12; ++i) q[EntryIndex(i, i)] = d[i];
        return Multiply(q, EndForceMatrix(v));
    }
    static constexpr double d[12] = {-1, -1, 1, 1, 1, 1, 1, -1, 1, 1, 1, 1};
    for (int i = 0; i < 12; ++i) q[EntryIndex(i, i)] = d[i];
    // The end shear times a is added to the end moment, with the shear's sign as in
    // EndForceMatrix. For a unit translation 1 at i without hinges, row 5 at a = L / 2 is 6 EI /
    // L^2 - (L / 2) * 12 EI / L^3 = 0, the zero moment at midspan.
    q[EntryIndex(4, 2)] = a;
    q[EntryIndex(5, 1)] = -a;
    q[EntryIndex(10, 8)] = a;
    q[EntryIndex(11, 7)] = a;
    return Multiply(q, EndForceMatrix(0));
}

// Rows are end displacements, columns coefficients of powers of x: 0 and 1 for the linear axial
// displacement, 2 to 5 and 8 to 11 for the cubics of the two bending planes. At x = L row 7 gives
// 3 - 2 = 1 and row 1 gives 1 - 3 + 2 = 0. Twist has no terms, and hinges and beta are not
// considered.
Mat12 ElementMatrix::ShapeCoefficients() const {
    Mat12 h{};
    const double L = Length, L2 = L * L, L3 = L2 * L;
    h[EntryIndex(0, 0)] = 1.0;
    h[EntryIndex(0, 1)] = -1.0 / L;
    h[EntryIndex(6, 1)] = 1.0 / L;
    h[EntryIndex(1, 2)] = 1.0;
    h[EntryIndex(1, 4)] = -3.0 / L2;
    h[EntryIndex(1, 5)] = 2.0 / L3;
    h[EntryIndex(5, 3)] = 1.0;
    h[EntryIndex(5, 4)] = -2.0 / L;
    h[EntryIndex(5, 5)] = 1.0 / L2;
    h[EntryIndex(7, 4)] = 3.0 / L2;
    h[EntryIndex(7, 5)] = -2.0 / L3;
    h[EntryIndex(11, 4)] = -1.0 / L;
    h[EntryIndex(11, 5)] = 1.0 / L2;
    h[EntryIndex(2, 8)] = 1.0;
    h[EntryIndex(2, 10)] = -3.0 / L2;
    h[EntryIndex(2, 11)] = 2.0 / L3;
    h[EntryIndex(4, 9)] = -1.0;
    h[EntryIndex(4, 10)] = 2.0 / L;
    h[EntryIndex(4, 11)] = -1.0 / L2;
    h[EntryIndex(8, 10)] = 3.0 / L2;
    h[EntryIndex(8, 11)] = -2.0 / L3;
    h[EntryIndex(10, 10)] = 1.0 / L;
    h[EntryIndex(10, 11)] = -1.0 / L2;
    return h;
}

// Carries displacement, rotation, moment and shear over a distance x along a beam on an elastic
// foundation. Each row is the derivative of the one before, negated for the rotation and
// multiplied by EI for the moment. At x = 0, A is 1 and B, C and Dt are 0, which gives the
// identity. Beta must not be 0, since it divides. The result overwrites Transfer on each call.
void ElementMatrix::ComputeTransferMatrix(double x, double n, int loadCase, int direction) {
    const int v = CaseVariant(loadCase);
    const double beta = direction == 0 ? Beta1[v] : Beta2[v];
    // An n of 0 leaves EI undivided.
    const double ei = n != 0.0 ? Young * Inertia1 / n : Young * Inertia1;
    const double h = beta * x;
    const double A = std::cosh(h) * std::cos(h);
    const double B = (std::cosh(h) * std::sin(h) + std::sinh(h) * std::cos(h)) / 2.0;
    const double C = std::sinh(h) * std::sin(h) / 2.0;
    const double Dt = (std::cosh(h) * std::sin(h) - std::sinh(h) * std::cos(h)) / 4.0;
    const double b2 = beta * beta, b3 = b2 * beta;
    Mat4& f = Transfer;
    f = {A, -B / beta, -C / (ei * b2), -Dt / (ei * b3),
         4.0 * beta * Dt, A, B / (ei * beta), C / (ei * b2),
         4.0 * b2 * ei * C, -4.0 * ei * beta * Dt, A, B / beta,
         4.0 * b3 * ei * B, -4.0 * b2 * ei * C, -4.0 * beta * Dt, A};
}

}  // namespace frame
