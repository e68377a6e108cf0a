/*
 * Checks the beam element's stiffness, transfer matrix and shape coefficients against results
 * known from beam theory, and the section values worked from input rows and the pipe table. The
 * element tests start from the one member that Beam() builds and change only what they examine, so
 * their expected numbers depend on its properties. Of the twelve freedoms, 0 to 2 are the
 * translations and 3 to 5 the rotations at end I, and 6 to 11 repeat them for end J.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "frame/element_matrix.hpp"

using namespace frame;

namespace {
// The default beta of -1 gives the plain beam without soil; the tests that want soil pass a
// positive value. The length 2.5 and Inertia1 = 0.006 are repeated as literals in tests below and
// have to be changed together with them.
ElementMatrix Beam(double beta = -1.0) {
    ElementMatrix e;
    e.Area = 0.05;
    e.Young = 2.0e8;
    e.Inertia1 = 0.006;
    e.Inertia2 = 0.004;
    e.TorsionRigidity = 1.0e6;
    e.Length = 2.5;
    e.Cos1 = 1.0;
    e.Sin1 = 0.0;
    e.Sin2 = 0.0;
    e.Cos2 = 1.0;
    e.Beta1.fill(beta);
    e.Beta2.fill(beta);
    return e;
}

Vec12 Mul(const Mat12& k, const Vec12& d) {
    Vec12 r{};
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) r[i] += k[EntryIndex(i, j)] * d[j];
    return r;
}

// Scale for the tolerances: entries differ by orders of magnitude, so a fixed limit would be too
// strict for some matrices and too loose for others.
double MaxAbs(const Mat12& k) {
    double m = 0.0;
    for (double v : k) m = std::max(m, std::fabs(v));
    return m;
}
}  // namespace

TEST(ElementMatrix, GlobalStiffnessIsSymmetricForEveryOrientation) {
    struct Orient {
        double c1, s1, s2, c2;
    };
    // A unit direction, 0.36 + 0.64 = 1; cosines off the unit circle would not describe a
    // rotation.
    const double a = 0.6, b = -0.8;
    for (const Orient o : {Orient{1, 0, 0, 1}, Orient{a, b, 0, 1}, Orient{a, b, 1, 0}, Orient{0, -1, 0, 1}}) {
        for (double beta : {-1.0, 0.4}) {
            ElementMatrix e = Beam(beta);
            e.Cos1 = o.c1;
            e.Sin1 = o.s1;
            e.Sin2 = o.s2;
            e.Cos2 = o.c2;
            e.ComputeGlobalStiffness();
            for (int v = 0; v < 4; ++v) {
                const Mat12& k = e.Global(v);
                for (int i = 0; i < 12; ++i)
                    for (int j = 0; j < 12; ++j)
                        EXPECT_NEAR(k[EntryIndex(i, j)], k[EntryIndex(j, i)], 1e-6 * MaxAbs(k));
            }
        }
    }
}

TEST(ElementMatrix, RigidBodyMotionsGiveNoForces) {
    ElementMatrix e = Beam();
    e.Cos1 = 0.6;
    e.Sin1 = -0.8;
    e.ComputeGlobalStiffness();
    const Mat12& k = e.Global(0);
    const double tol = 1e-7 * MaxAbs(k);
    // Both ends move by the same amount, so any force left over is an error of the matrix or of
    // its turning into global axes.
    for (int c = 0; c < 3; ++c) {  // global translations
        Vec12 d{};
        d[c] = d[6 + c] = 1.0;
        for (double f : Mul(k, d)) EXPECT_NEAR(f, 0.0, tol);
    }
    // Local rigid rotations: about z (v_j = L theta) and about y (w_j = -L theta).
    const Mat12 kl = Beam().LocalStiffness(0);
    const double L = 2.5;
    // A turn of 1 about z at both ends lifts end J by 2.5 * 1; without r[7] = L the beam would be
    // bent and the forces would not vanish.
    Vec12 rz{};
    rz[5] = rz[11] = 1.0;
    rz[7] = L;
    for (double f : Mul(kl, rz)) EXPECT_NEAR(f, 0.0, 1e-7 * MaxAbs(kl));
    Vec12 ry{};
    ry[4] = ry[10] = 1.0;
    ry[8] = -L;
    for (double f : Mul(kl, ry)) EXPECT_NEAR(f, 0.0, 1e-7 * MaxAbs(kl));
    Vec12 rx{};
    rx[3] = rx[9] = 1.0;
    for (double f : Mul(kl, rx)) EXPECT_NEAR(f, 0.0, 1e-7 * MaxAbs(kl));
}

TEST(ElementMatrix, HingesGiveProppedCantileverStiffness) {
    // Uses Inertia1, which governs freedoms 1, 5, 7 and 11. EI is 1.2e6, so the propped cantilever
    // gives 3EI/L = 1.44e6 for rotation and 3EI/L^3 = 230400 for displacement at the end without
    // the hinge.
    const double EI = 2.0e8 * 0.006, L = 2.5;
    ElementMatrix e = Beam();
    e.HingeI = 1;
    Mat12 k = e.LocalStiffness(0);
    EXPECT_NEAR(k[EntryIndex(11, 11)], 3 * EI / L, 1e-6);
    EXPECT_NEAR(k[EntryIndex(7, 7)], 3 * EI / (L * L * L), 1e-6);
    EXPECT_NEAR(k[EntryIndex(5, 5)], 0.0, 1e-6);
    e.HingeI = 0;
    e.HingeJ = 1;
    k = e.LocalStiffness(0);
    EXPECT_NEAR(k[EntryIndex(5, 5)], 3 * EI / L, 1e-6);
    EXPECT_NEAR(k[EntryIndex(1, 1)], 3 * EI / (L * L * L), 1e-6);
    EXPECT_NEAR(k[EntryIndex(11, 11)], 0.0, 1e-6);
    // HingeJ is still 1, so both ends are hinged now: all bending rows must be exactly zero, while
    // the axial and torsional terms remain.
    e.HingeI = 1;
    k = e.LocalStiffness(0);
    for (int i : {1, 2, 4, 5, 7, 8, 10, 11})
        for (int j = 0; j < 12; ++j) EXPECT_EQ(k[EntryIndex(i, j)], 0.0);
    EXPECT_GT(k[EntryIndex(0, 0)], 0.0);
    EXPECT_GT(k[EntryIndex(3, 3)], 0.0);
}

TEST(ElementMatrix, WinklerElementTendsToPlainBeam) {
    const Mat12 plain = Beam().LocalStiffness(0);
    // With beta * L = 0.0025 the soil's share in theory goes with the fourth power, about 4e-11,
    // far below the tolerance of 1e-5.
    const Mat12 soil = Beam(1e-3).LocalStiffness(0);
    for (int i = 0; i < 144; ++i)
        EXPECT_NEAR(soil[i], plain[i], 1e-5 * MaxAbs(plain)) << "entry " << i;
}

TEST(ElementMatrix, TransferMatrixIdentityAndComposition) {
    ElementMatrix e = Beam(0.35);
    // Over zero length nothing changes, so the identity is expected exactly, without a tolerance.
    e.ComputeTransferMatrix(0.0, 0.0, 0, 0);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(e.Transfer[i * 4 + j], i == j ? 1.0 : 0.0);
    e.ComputeTransferMatrix(1.3, 0.0, 0, 0);
    // A copy is needed, as the next call overwrites e.Transfer. Since 1.3 + 2.1 = 3.4, the product
    // of the first two matrices must equal the third.
    const Mat4 fa = e.Transfer;
    e.ComputeTransferMatrix(2.1, 0.0, 0, 0);
    const Mat4 fb = e.Transfer;
    e.ComputeTransferMatrix(3.4, 0.0, 0, 0);
    const Mat4 fab = e.Transfer;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k) s += fa[i * 4 + k] * fb[k * 4 + j];
            EXPECT_NEAR(s, fab[i * 4 + j], 1e-9 * (1.0 + std::fabs(fab[i * 4 + j])));
        }
}

TEST(ElementMatrix, ShapeCoefficientsReproduceEndValues) {
    ElementMatrix e = Beam();
    const Mat12 shape = e.ShapeCoefficients();
    const double L = e.Length;
    for (int dofIndex : {1, 5, 7, 11, 2, 4, 8, 10}) {
        double h[12] = {};
        // Row dofIndex holds the cubics for a unit value of that freedom: places 2 to 5 for v and
        // 8 to 11 for w, constant term first. For freedom 1 and L = 2.5, v = 1 - 0.48x^2 +
        // 0.128x^3, which gives 1 at x = 0 and 1 - 3 + 2 = 0 at x = L.
        for (int k = 0; k < 12; ++k) h[k] = shape[EntryIndex(dofIndex, k)];
        auto v = [&](double x) { return h[2] + h[3] * x + h[4] * x * x + h[5] * x * x * x; };
        auto dv = [&](double x) { return h[3] + 2 * h[4] * x + 3 * h[5] * x * x; };
        auto w = [&](double x) { return h[8] + h[9] * x + h[10] * x * x + h[11] * x * x * x; };
        auto dw = [&](double x) { return h[9] + 2 * h[10] * x + 3 * h[11] * x * x; };
        EXPECT_NEAR(v(0), dofIndex == 1 ? 1 : 0, 1e-12);
        EXPECT_NEAR(dv(0), dofIndex == 5 ? 1 : 0, 1e-12);
        EXPECT_NEAR(v(L), dofIndex == 7 ? 1 : 0, 1e-12);
        EXPECT_NEAR(dv(L), dofIndex == 11 ? 1 : 0, 1e-12);
        EXPECT_NEAR(w(0), dofIndex == 2 ? 1 : 0, 1e-12);
        // The rotation about y is minus the slope of w, the same sign as in the rigid rotation
        // test, where w_j = -L theta.
        EXPECT_NEAR(-dw(0), dofIndex == 4 ? 1 : 0, 1e-12);
        EXPECT_NEAR(w(L), dofIndex == 8 ? 1 : 0, 1e-12);
        EXPECT_NEAR(-dw(L), dofIndex == 10 ? 1 : 0, 1e-12);
    }
}

#include "frame/model.hpp"

TEST(FrameSection, StandardPipeTableAndSectionTypes) {
    EXPECT_EQ(StandardPipeTable().size(), 109u);
    const StandardPipe* row = LookUpStandardPipe(0.3185, 0.0069);
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->areaCm2, 67.5);
    EXPECT_DOUBLE_EQ(row->inertiaCm4, 8200.0);
    row = LookUpStandardPipe(2.0, 0.025);
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->modulusCm3, 75600.0);
    EXPECT_DOUBLE_EQ(row->radiusM, 0.698);
    // Type 3 from the table, a size without a row keeps the values read.
    exchange::FrameSectionRow v{3, 0.4, 0.009, 0.5, 0.6, 0.7, 0.8, 77.0, 2e8, 7.7e7, 0, 0, 0, 0, 0};
    FrameSection s = FrameSection::FromRow(v, 0);
    // The table is in cm2 and the section in m2: 110.6 / 1e4 = 0.01106. The weight must follow the
    // area taken from the table, not the 0.5 in the row.
    EXPECT_DOUBLE_EQ(s.A, 110.6 / 1e4);
    EXPECT_DOUBLE_EQ(s.weight, 77.0 * 110.6 / 1e4);
    v.Dim1 = 0.41;
    s = FrameSection::FromRow(v, 0);
    EXPECT_DOUBLE_EQ(s.A, 0.5);
    EXPECT_DOUBLE_EQ(s.weight, 77.0 * 0.5);
    // Type 2 pipe with J = 0 and no corrosion: values read kept, J from the pipe.
    exchange::FrameSectionRow g{2, 1.0, 0.016, 0.05, 0.006, 0.012, 0.35, 77.0, 2e8, 7.7e7, 0, 1, 0.006, 0, 0};
    s = FrameSection::FromRow(g, 0);
    EXPECT_EQ(s.A, 0.05);
    EXPECT_EQ(s.Iy, 0.006);
    EXPECT_GT(s.J, 0.0);
    EXPECT_DOUBLE_EQ(s.GJ, s.J * 7.7e7);
    // The two states can differ only by corrosion, which is zero in this row.
    EXPECT_EQ(s.jState[0], s.jState[1]);
    // Type 0: per-state values without and with corrosion, rounded.
    exchange::FrameSectionRow p{0, 1.0, 0.016, 0, 0, 0, 0, 77.0, 2e8, 7.7e7, 0.002, 0, 0, 0, 0};
    s = FrameSection::FromRow(p, 0);
    EXPECT_GT(s.areaState[0], s.areaState[1]);
    // The section's own area is that of the corroded state; the tolerance leaves room for the
    // rounding.
    EXPECT_NEAR(s.A, s.areaState[1], 1e-6);
    EXPECT_DOUBLE_EQ(s.GJ, s.G * s.J);
}
