// The pile checks of Velmik against physics and values worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "exchange/deck_forces.hpp"
#include "exchange/pile_diagrams.hpp"
#include "frame/analysis.hpp"
#include "support/frame_input_gen.hpp"
#include "support/pile_input.hpp"
#include "support/pile_results.hpp"
#include "support/test_folder.hpp"

using namespace frame;
using namespace frame_test;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A pile raked 10 degrees with its head at the ground, nodes where Brannet puts
// them (a wall-thickness change at `change` m along the axis, the top of a
// second layer at 8 m, the toe at 20 m) and x rounded to the millimetre as
// Brannet writes it. Loaded at the head by P along the axis and T across it.
frame_gen::PileInput RakedPile(double change, double P, double T, bool upperThinner = false) {
    const double s = std::sin(10.0 * kPi / 180.0), c = std::cos(10.0 * kPi / 180.0);
    frame_gen::PileInput in;
    for (double along : {20.0, 8.0, change, 0.0})
        in.nodes.push_back({std::round(along * s * 1000.0) / 1000.0, -along * c});
    // Upper wall 16 mm, lower 12 mm, both corroding 1 mm.
    in.sections = {frame_gen::PlainPipe(0.016, 0.001), frame_gen::PlainPipe(0.012, 0.001)};
    in.soils = {frame_gen::GivenKhSoil(10.0, 18000.0), frame_gen::GivenKhSoil(20.0, 40000.0)};
    in.members = {{1, 2, 10.0}, {1, 1, 10.0}, {0, 1, 10.0}};
    if (upperThinner) std::swap(in.sections[0], in.sections[1]);
    // Nodal loads count y downwards.
    in.loadSets.push_back({P * s + T * c, P * c - T * s, 0, 0, 0, 0});
    in.headLoadSet[0] = 1;
    return in;
}

// A vertical pile standing 10 m above the ground and 40 m in one sand layer
// (kh 30000 kN/m3, N 10), its free head pushed by H = 100 kN along x and
// pressed by P = 1000 kN in every design case (nodal loads count y
// downwards). From the head down: section A over 3 m, C over the next 3 m,
// B below, in the soil too (sections 1, 2, 0; members 5, 4, 3, then the soil
// members 3 to 0). Given values:
//   B: wall 16 mm, A 0.04946 m2, I 0.00598 m4, Z 0.0119 m3, r 0.348 m;
//   C: wall 12 mm, A 0.03725 m2, I 0.00454 m4, Z 0.00909 m3, r 0.349 m;
//   A: wall 16 mm less 2 mm of corrosion, worked from the corroded outer
//      diameter 0.996 m and the inner 0.968 m: A = pi/4 (0.996^2 - 0.968^2)
//      = 0.0431906 -> 0.043191 m2; I = pi/64 (0.996^4 - 0.968^4) = 0.00520728
//      m4; Z = I / 0.498 = 0.010456 -> 0.0105 m3; r = sqrt(I/A) = 0.347 m.
// The moments, by hand: above the ground H s, s from the head, so 300 at the
// foot of A, 600 at the foot of C and H h = 1000 kN m at the ground. In the
// soil, a beam on springs with beta = (kh D / 4EI)^(1/4) = (30000 / (4 x 2e8
// x 0.00598))^(1/4) = 0.281405 1/m, loaded at the ground by H and M0 = H h:
//   M(z) = e^(-beta z) (M0 cos beta z + (M0 + H/beta) sin beta z),
// largest where tan(beta z) = 1/(1 + 2 beta h): z = 0.53213 m below the
// ground, M = 1025.373 kN m; half of it, 512.687, at z = 4.13362 m. The soil
// is deep enough (e^(-40 beta) = 1e-5) for the semi-infinite beam.
constexpr double kSoilMax = 1025.373;
frame_gen::PileInput ProtrudingPile() {
    frame_gen::PileInput in;
    in.nodes = {{0.0, -40.0}, {0.0, -30.0}, {0.0, -20.0}, {0.0, -10.0}, {0.0, 0.0}, {0.0, 4.0}, {0.0, 7.0}, {0.0, 10.0}};
    in.sections = {frame_gen::GivenPipe(0.016, 0.04946, 0.00598, 0.0119, 0.348),
                   frame_gen::GivenPipe(0.016, 0.04946, 0.00598, 0.0119, 0.348, 0.002),
                   frame_gen::GivenPipe(0.012, 0.03725, 0.00454, 0.00909, 0.349)};
    in.members = {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {2, 0}, {1, 0}};
    in.loadSets.push_back({100.0, 1000.0, 0, 0, 0, 0});
    for (int k = 0; k < kDesignCases; ++k) in.headLoadSet[k] = 1;
    return in;
}

// The stress-check switches: at each range, the weakest section, ranges by
// corrosion and wall.
void SetStressChecks(exchange::FrameConditions& g, int atRanges, int weakest, int byWall) {
    g.StressCheckPoint = atRanges;
    g.WorstCorrosionCheck = weakest;
    g.StressCheckRange = byWall;
}

}  // namespace

TEST(GoverningMoments, LargestOfThreeTable) {
    struct Row {
        double a, b, c;
        int code;
    };
    for (const Row& r : {Row{3, 2, 1, 0}, Row{1, 3, 2, 1}, Row{1, 2, 3, 2}, Row{3, 3, 1, 3}, Row{3, 1, 3, 4},
                         Row{1, 3, 3, 5}, Row{2, 2, 2, 6}, Row{0, 0, 0, 6}, Row{2, 2, 3, 2}, Row{3, 2, 2, 0},
                         Row{2, 3, 2, 1}})
        EXPECT_EQ(LargestOfThree(r.a, r.b, r.c), r.code) << r.a << " " << r.b << " " << r.c;
}

TEST(GoverningMoments, ProtrudingPileAgainstTheBeamOnSprings) {
    const auto r = RunPile(ProtrudingPile());
    const exchange::PileCheckCase& c = r->Case(0);
    // Above the ground no shear changes sign: the larger end, the ground.
    EXPECT_DOUBLE_EQ(c.Upper.Moment, 1000.0);
    EXPECT_DOUBLE_EQ(c.Upper.Depth, 10.0);
    EXPECT_EQ(c.Upper.Flag, 0);
    EXPECT_NEAR(c.SoilMax.Moment, kSoilMax, 0.002);
    EXPECT_DOUBLE_EQ(c.SoilMax.Depth, 10.532);
    EXPECT_EQ(c.SoilMax.Flag, 1);
    EXPECT_DOUBLE_EQ(c.HalfMoment, 512.687);
    EXPECT_DOUBLE_EQ(c.HalfMomentDepth, 14.134);
    // The soil maximum governs the check: its section B, the axial force P.
    ASSERT_EQ(c.Points.size(), 1u);
    EXPECT_NEAR(c.Points[0].Moment, kSoilMax, 0.002);
    EXPECT_NEAR(c.Points[0].Axial, 1000.0, 1e-6);
    EXPECT_EQ(c.Points[0].Section.Modulus, 0.0119);
    EXPECT_EQ(c.Points[0].Section.Area, 0.04946);
    EXPECT_EQ(c.Points[0].Section.Radius, 0.348);
    // 1/beta = 3.554 m of both subgrade variants; the buckling length is the
    // free length.
    EXPECT_EQ(r->siji.Piles[0].BucklingLength, (std::array<double, 2>{10.0, 10.0}));
    EXPECT_EQ(r->siji.Piles[0].InverseBeta, (std::array<double, 2>{3.554, 3.554}));
}

TEST(GoverningMoments, HalfMomentThatIsNeverReached) {
    // 2 m of soil over a toe held against rotation: below the ground the
    // moment keeps growing from H h = 1000 towards H (h + 2) = 1200 (less
    // what the soil takes), so it is largest at the toe and never falls to
    // half of that: the depth of the half moment is -1.
    frame_gen::PileInput in = ProtrudingPile();
    in.nodes = {{0.0, -2.0}, {0.0, 0.0}, {0.0, 10.0}};
    in.members = {{0, 1}, {0, 0}};
    in.toeSupport = {0, 0, 0};
    const auto r = RunPile(in);
    const exchange::PileCheckCase& c = r->Case(0);
    EXPECT_GT(c.SoilMax.Moment, 1000.0);
    EXPECT_LT(c.SoilMax.Moment, 1200.0);
    EXPECT_EQ(c.SoilMax.Flag, 0);
    EXPECT_DOUBLE_EQ(c.SoilMax.Depth, 12.0);
    EXPECT_NEAR(c.HalfMoment, c.SoilMax.Moment / 2.0, 0.0005);
    EXPECT_EQ(c.HalfMomentDepth, -1.0);
}

TEST(PileStress, CheckPointsAndTheWeakestSection) {
    // The pile of ProtrudingPile in design case 0 (not increased: sigma_ba =
    // 140), buckling length 10 m, every point pressed by N = 1000 kN:
    //   lambda = 10 / r to 0.1: A 28.8, B and C 28.7;
    //   sigma_ca = 140 - 0.82 (lambda - 18) = 131.14 and 131.23 -> 131;
    //   sigma_c = N / A / 1000: A 23.15 -> 23, B 20.22 -> 20, C 26.85 -> 27;
    //   sigma_b = M / Z / 1000, ratio = sigma_b / 140 + sigma_c / 131.
    // Check points: at the maximum moment (the soil maximum, in B); at each
    // range of one corrosion (A from the head to 3 m, where the range's
    // bottom gives 300; then C and B together, which take the section at
    // their top, C, and the soil maximum); at each range of one corrosion and
    // wall (A 300, C 600 at its bottom, B the soil maximum). The weakest
    // section is the thinnest wall less corrosion above the first joint: C
    // (12 mm against 14 and 16); with the joint on the top member nothing
    // lies above it and the top member's section A stands in.
    struct Point {
        double M, lambda, Z, A, r;
        double sigmaC, sigmaB, ratio;
    };
    const Point A300{300, 28.8, 0.0105, 0.043191, 0.347, 23, 29, 0.383};        // 28.57 -> 29
    const Point C300{300, 28.7, 0.00909, 0.03725, 0.349, 27, 33, 0.442};        // 33.00
    const Point C600{600, 28.7, 0.00909, 0.03725, 0.349, 27, 66, 0.678};        // 66.01
    const Point Bmax{kSoilMax, 28.7, 0.0119, 0.04946, 0.348, 20, 86, 0.767};    // 86.17
    const Point Cmax{kSoilMax, 28.7, 0.00909, 0.03725, 0.349, 27, 113, 1.013};  // 112.80
    const Point Amax{kSoilMax, 28.8, 0.0105, 0.043191, 0.347, 23, 98, 0.876};   // 97.65
    struct Row {
        const char* what;
        int atRanges, weakest, byWall;
        int jointMember;  // -1 none
        std::vector<double> levels;  // range tops, then the tip
        std::vector<Point> points;
    };
    const std::vector<Row> rows = {
        {"maximum moment", 0, 0, 0, -1, {}, {Bmax}},
        {"maximum moment, weakest section", 0, 1, 0, -1, {}, {Cmax}},
        {"weakest section with the joint on the top member", 0, 1, 0, 6, {}, {Amax}},
        {"each corrosion range", 1, 0, 0, -1, {10, 7, -40}, {A300, Cmax}},
        {"each corrosion range, weakest section at the first", 1, 1, 0, -1, {10, 7, -40}, {C300, Cmax}},
        {"each range of corrosion and wall, joint ignored", 1, 0, 1, 5, {10, 7, 4, -40}, {A300, C600, Bmax}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        frame_gen::PileInput in = ProtrudingPile();
        SetStressChecks(in.conditions, row.atRanges, row.weakest, row.byWall);
        if (row.jointMember >= 0) in.members[row.jointMember].pileFlag = 1;
        const auto r = RunPile(in);
        const exchange::PileCheck& pile = r->siji.Piles.at(0);
        EXPECT_EQ(pile.JointElement, row.byWall == 0 ? row.jointMember : -1);
        ASSERT_EQ(pile.Ranges.size(), row.levels.empty() ? 0u : row.levels.size() - 1);
        for (std::size_t i = 0; i < pile.Ranges.size(); ++i) {
            EXPECT_DOUBLE_EQ(pile.Ranges[i].TopLevel, row.levels[i]);
            EXPECT_DOUBLE_EQ(pile.Ranges[i].BottomLevel, row.levels[i + 1]);
            const exchange::CheckSection& s = pile.Ranges[i].Section;
            EXPECT_EQ((std::array<double, 3>{s.Area, s.Modulus, s.Radius}),
                      (std::array<double, 3>{row.points[i].A, row.points[i].Z, row.points[i].r}));
        }
        const exchange::PileCheckCase& c = r->Case(0);
        ASSERT_EQ(c.Points.size(), row.points.size());
        for (std::size_t i = 0; i < row.points.size(); ++i) {
            SCOPED_TRACE(i);
            const Point& e = row.points[i];
            const exchange::CheckPoint& p = c.Points[i];
            EXPECT_NEAR(p.Moment, e.M, 0.002);
            EXPECT_NEAR(p.Axial, 1000.0, 1e-6);
            EXPECT_DOUBLE_EQ(p.Slenderness, e.lambda);
            if (row.atRanges == 0) {
                EXPECT_EQ((std::array<double, 3>{p.Section.Modulus, p.Section.Area, p.Section.Radius}), (std::array<double, 3>{e.Z, e.A, e.r}));
            }
            EXPECT_EQ(p.Stress.AllowableBending, 140.0);
            EXPECT_EQ(p.Stress.AllowableCompression, 131.0);
            EXPECT_EQ(p.Stress.AxialStress, e.sigmaC);
            EXPECT_EQ(p.Stress.BendingStress, e.sigmaB);
            EXPECT_DOUBLE_EQ(p.Stress.CompressionRatio, e.ratio);
            EXPECT_EQ(p.Stress.TensionStress, -1.0);
        }
    }
}

TEST(PileStress, IncreasedDesignCases) {
    // GAIBU line 2: fields 1, 4, 5 the coefficients of design cases 0, 3, 4,
    // 10 and 11 the traction and berthing switches, 14 the coefficient
    // switch (the record's UpliftCasesIncreased). Design cases 1, 2, 5, 6 are always increased; 0, 3, 4 when
    // their coefficient is not 0 and the switch is set; 7 and 8 by their own
    // switches. An increased case multiplies sigma_ba and sigma_ca by 1.5
    // (the joint's too), lowers the push-in safety factor from 2.5 to 2.0
    // (the toe layer is not of class 1) and the joint concrete's allowable
    // bearing stress 0.3 x 24 = 7.2 to 10.8. At the maximum moment (lambda
    // 28.7): sigma_ba 140 or 210, sigma_ca 131.23 or 196.84 -> 197; ratio
    // 86/140 + 20/131 = 0.767 or 86/210 + 20/197 = 0.511. At the joint (the
    // top of C, joint efficiency 0.9): 126 or 189, ratio (33 + 27) / 126 =
    // 0.476 or 60 / 189 = 0.317.
    // Traction, berthing and the switch of cases 0, 3 and 4.
    struct Row {
        std::array<int, 9> coefficients;
        int traction, berthing, zeroThreeFour;
        std::array<bool, 9> increased;
    };
    const Row rows[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 0, {0, 1, 1, 0, 0, 1, 1, 0, 0}},
        {{1, 0, 0, 1, 1, 0, 0, 0, 0}, 1, 1, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {{1, 0, 0, 1, 1, 0, 0, 0, 0}, 1, 0, 0, {0, 1, 1, 0, 0, 1, 1, 1, 0}},
        {{1, 0, 0, 0, 1, 0, 0, 0, 0}, 0, 1, 1, {1, 1, 1, 0, 1, 1, 1, 0, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(&row - rows));
        frame_gen::PileInput in = ProtrudingPile();
        in.conditions.DesignCaseUpliftFlags = row.coefficients;
        in.conditions.TractionMethod = row.traction;
        in.conditions.BerthingMethod = row.berthing;
        in.conditions.UpliftCasesIncreased = row.zeroThreeFour;
        in.members[5].pileFlag = 1;  // the joint at the top of C
        in.pile.JointReduction = 0.9;
        const auto r = RunPile(in);
        for (int k = 0; k < kDesignCases; ++k) {
            SCOPED_TRACE(k);
            const bool up = row.increased[k];
            const exchange::PileCheckCase& c = r->Case(k);
            EXPECT_EQ(c.Points.at(0).Stress.AllowableBending, up ? 210.0 : 140.0);
            EXPECT_EQ(c.Points.at(0).Stress.AllowableCompression, up ? 197.0 : 131.0);
            EXPECT_DOUBLE_EQ(c.Points.at(0).Stress.CompressionRatio, up ? 0.511 : 0.767);
            ASSERT_GE(r->siji.Piles.at(0).JointElement, 0);
            EXPECT_DOUBLE_EQ(c.JointAxial, 1000.0);
            EXPECT_NEAR(std::fabs(c.JointMoment), 300.0, 1e-6);
            EXPECT_EQ(c.JointStress.AllowableBending, up ? 189.0 : 126.0);
            EXPECT_EQ(c.JointStress.AllowableCompression, up ? 189.0 : 126.0);
            EXPECT_EQ(c.JointStress.AxialStress, 27.0);
            EXPECT_EQ(c.JointStress.BendingStress, 33.0);
            EXPECT_DOUBLE_EQ(c.JointStress.CompressionRatio, up ? 0.317 : 0.476);
            EXPECT_EQ(c.JointReductionRate, 0.9);
            EXPECT_EQ(r->Bearing().Cases[k].SafetyFactor, up ? 2.0 : 2.5);
            EXPECT_DOUBLE_EQ(r->head.Allowable.at(0).Cases[k].AllowableBearingStress, up ? 10.8 : 7.2);
        }
    }
}

TEST(PileStress, TensionAtTheMaximumAndAtTheJoint) {
    // The head pulled by 1000 kN: sigma_c = -1000 / A / 1000 is -20.22 -> -20
    // in B and -26.85 -> -27 in C; a pulled section gets the difference
    // |sigma_c - sigma_b| and no ratio: |-20 - 86| = 106 at the maximum,
    // |-27 - 33| = 60 at the joint.
    frame_gen::PileInput in = ProtrudingPile();
    in.loadSets[1] = {100.0, -1000.0, 0, 0, 0, 0};
    in.members[5].pileFlag = 1;
    const auto r = RunPile(in);
    const exchange::PileCheckCase& c = r->Case(0);
    const exchange::CheckPoint& p = c.Points.at(0);
    EXPECT_NEAR(p.Axial, -1000.0, 1e-6);
    EXPECT_EQ(p.Stress.AxialStress, -20.0);
    EXPECT_EQ(p.Stress.BendingStress, 86.0);
    EXPECT_EQ(p.Stress.TensionStress, 106.0);
    EXPECT_EQ(p.Stress.CompressionRatio, -1.0);
    ASSERT_GE(r->siji.Piles.at(0).JointElement, 0);
    EXPECT_DOUBLE_EQ(c.JointAxial, -1000.0);
    EXPECT_EQ(c.JointStress.AxialStress, -27.0);
    EXPECT_EQ(c.JointStress.BendingStress, 33.0);
    EXPECT_EQ(c.JointStress.TensionStress, 60.0);
    EXPECT_EQ(c.JointStress.CompressionRatio, -1.0);
    // Pulled in every case: the pull-out capacity of the bearing check.
    EXPECT_EQ(r->Bearing().Cases[0].PullOutCase, 1);
}

namespace {
// A deck member group of two 5 m members held at both ends, loaded q = 10
// kN/m in design case 0.
frame_gen::PileInput TwoSpanDeckGroup() {
    frame_gen::PileInput in;
    in.pile.FromGrid = 0;
    in.nodes = {{0.0, 0.0}, {5.0, 0.0}, {10.0, 0.0}};
    in.members = {{0, 0, 0.0, 0, 1}, {0, 0, 0.0, 0, 1}};
    in.toeSupport = {1, 0, 0};
    in.headSupport = {1, 0, 1};
    in.memberLoadSets.push_back({0, 0, 10.0, 10.0, 0, 0, 0});
    in.memberLoadCases = {};
    in.memberLoadCases[0] = true;
    return in;
}
}  // namespace

TEST(SupportPileMoments, SimplyHeldDeckGroup) {
    // A deck member group of two 5 m members on two supports (the group is
    // cut into 1 m elements). Design case 0: a uniform load q = 10 kN/m,
    // largest moment q L^2 / 8 = 125 kN m at 5 m, where the shear passes zero
    // inside an element. Case 3: P = 40 kN at the middle node, where the
    // shear steps from +20 to -20: P L / 4 = 100 kN m at 5 m. Case 4: a
    // moment of 50 kN m at the far end, the shear the same all along: the
    // larger end moment, 50 at 10 m. Unloaded cases: all equal, and of equal
    // moments the first along the group stands: its start.
    frame_gen::PileInput in = TwoSpanDeckGroup();
    in.loadSets.push_back({0, 40.0, 0, 0, 0, 0});
    in.loadSets.push_back({0, 0, 0, 0, 0, 50.0});
    in.midLoadSet[3] = 1;
    in.headLoadSet[4] = 2;
    TempDir dir;
    auto a = Load(dir, in.Text());
    ASSERT_EQ(a->Run(), RunStatus::Completed);
    // jbkdata.csv: per design case the group's largest moment and its distance.
    const exchange::DeckForces f = exchange::ReadDeckForces(dir.path);
    const double expected[kDesignCases][2] = {{125, 5}, {0, 0}, {0, 0}, {100, 5}, {50, 10},
                                              {0, 0},   {0, 0}, {0, 0}, {0, 0}};
    for (std::size_t k = 0; k < kDesignCases; ++k) {
        ASSERT_EQ(f.Cases[k].size(), 1u);
        const exchange::DeckMemberForces& m = f.Cases[k][0];
        ASSERT_EQ(m.Points.size(), 11u);
        EXPECT_NEAR(std::fabs(m.MaxMoment), expected[k][0], 1e-6) << k;
        EXPECT_NEAR(m.MaxMomentAt, expected[k][1], 1e-5) << k;
    }
}

// Each deck element's load goes to jbkdata.csv beside the forces it gave,
// as the analysis applied it. Design case 0: on each of the group's two 5 m
// members a load rising from 10 to 30 kN/m, cut into 1 m elements: at x
// metres along its member 10 + 4x, and along each element the shear falls
// by its load, S0 − S1 = h·(w0 + w1)/2, to the shears' rounding (no node
// carries a load). Case 3: no member load, P = 40 kN at the middle node;
// the shear printed there is the element's before it (+20), the next
// element starts 40 lower, at its end's shear (−20) plus its load (0).
TEST(SupportPileMoments, DeckLoadsBesideTheirForces) {
    frame_gen::PileInput in = TwoSpanDeckGroup();
    in.memberLoadSets[1] = {0, 0, 10.0, 30.0, 0, 0, 0};
    in.loadSets.push_back({0, 40.0, 0, 0, 0, 0});
    in.midLoadSet[3] = 1;
    TempDir dir;
    auto a = Load(dir, in.Text());
    ASSERT_EQ(a->Run(), RunStatus::Completed);
    const exchange::DeckForces f = exchange::ReadDeckForces(dir.path);
    const std::vector<exchange::DeckForcePoint>& p = f.Cases[0][0].Points;
    ASSERT_EQ(p.size(), 11u);
    EXPECT_EQ(p[0].LoadStart, 0.0);
    EXPECT_EQ(p[0].LoadEnd, 0.0);
    for (std::size_t k = 1; k < p.size(); ++k) {
        SCOPED_TRACE(k);
        const double along = static_cast<double>((k - 1) % 5);
        EXPECT_NEAR(p[k].LoadStart, 10.0 + 4.0 * along, 1e-6);
        EXPECT_NEAR(p[k].LoadEnd, 14.0 + 4.0 * along, 1e-6);
        const double h = p[k].Distance - p[k - 1].Distance;
        EXPECT_NEAR(p[k - 1].Shear - p[k].Shear, h * (p[k].LoadStart + p[k].LoadEnd) / 2.0, 0.0011);
    }
    const std::vector<exchange::DeckForcePoint>& q = f.Cases[3][0].Points;
    ASSERT_EQ(q.size(), 11u);
    EXPECT_NEAR(q[5].Shear, 20.0, 0.0011);
    EXPECT_EQ(q[6].LoadStart, 0.0);
    EXPECT_EQ(q[6].LoadEnd, 0.0);
    EXPECT_NEAR(q[6].Shear, -20.0, 0.0011);
}

// A deck group over three supports, two spans of 5 m loaded q = 10 kN/m
// (design case 0): the moment over the middle support, -q L^2 / 8 = -31.25
// kN m at 5 m, is the group's largest; the largest span moment, 9 q L^2 /
// 128 = 17.58 kN m at 3 L / 8 = 1.875 m, is where the shear first passes
// zero, and a search that stopped there printed it instead.
TEST(SupportPileMoments, DeckGroupOverSeveralSupports) {
    frame_gen::PileInput in = TwoSpanDeckGroup();
    in.midSupport = in.headSupport;  // a third support between
    TempDir dir;
    auto a = Load(dir, in.Text());
    ASSERT_EQ(a->Run(), RunStatus::Completed);
    const exchange::DeckForces f = exchange::ReadDeckForces(dir.path);
    ASSERT_EQ(f.Cases[0].size(), 1u);
    EXPECT_NEAR(std::fabs(f.Cases[0][0].MaxMoment), 31.25, 0.01);
    EXPECT_NEAR(f.Cases[0][0].MaxMomentAt, 5.0, 1e-5);
}

// A deck group spanning 5 m between two pile heads, as Brannet cuts the deck
// (a new group at each head). The deck carries uniform loads only, so inside
// an element M(x) = M0 + V0 x - q x^2 / 2 with q = (V0 - V1) / l from the
// element's printed end values: where the shear passes zero, x = V0 / q, the
// moment is M0 + V0^2 / 2q, which an engineer works from the file's own lines.
// Every group's largest moment is that, or the printed point it lies on, and
// no printed moment is larger. The symmetric bent gives it outright: a 5 m
// span loaded 20 kN/m, its end moments equal, qL^2/8 = 62.5 kN m more at the
// middle; the bent pushed by 40 kN has its largest moments at the heads.
TEST(SupportPileMoments, DeckGroupsOnPileHeads) {
    struct Bent {
        int spansBetween;
        bool symmetric;  // vertical loads only; else the heads pushed along the deck
        int direction;
        double push;  // kN on each head
    };
    int inside = 0, atNode = 0;
    for (const Bent b :
         {Bent{1, true, 0, 0.0}, Bent{3, true, 1, 0.0}, Bent{1, false, 0, 40.0}, Bent{2, false, 1, 5.0}}) {
        SCOPED_TRACE(testing::Message() << b.spansBetween << " members, symmetric " << b.symmetric
                                        << ", direction " << b.direction);
        frame_gen::BentParams p;
        p.pileLines = 2;
        p.deckSpansBetween = b.spansBetween;
        p.symmetricLoad = b.symmetric;
        p.direction = b.direction;
        p.headForceX = b.push;
        TempDir dir;
        auto a = Load(dir, frame_gen::GenerateBent(p));
        ASSERT_EQ(a->Run(), RunStatus::Completed);
        const exchange::DeckForces f = exchange::ReadDeckForces(dir.path);
        ASSERT_GE(f.Cases[0].size(), 1u);
        for (std::size_t k = 0; k < kDesignCases; ++k)
            for (std::size_t g = 0; g < f.Cases[k].size(); ++g) {
                SCOPED_TRACE(testing::Message() << "case " << k << " group " << g);
                const exchange::DeckMemberForces& m = f.Cases[k][g];
                // head: the largest moment and its distance; pt: distance, displacement, shear, moment.
                const double head[2] = {m.MaxMoment, m.MaxMomentAt};
                std::vector<std::array<double, 4>> pt;
                for (const exchange::DeckForcePoint& p : m.Points) pt.push_back({p.Distance, p.Disp, p.Shear, p.Moment});
                double largestPoint = 0.0;
                for (const auto& v : pt) largestPoint = std::max(largestPoint, std::fabs(v[3]));
                EXPECT_GE(std::fabs(head[0]), largestPoint - 5e-4);
                // The element the maximum lies in, and the moment there by hand.
                double expected = std::nan(""), expectedAt = 0.0;
                for (std::size_t i = 0; i + 1 < pt.size(); ++i) {
                    const double x0 = pt[i][0], x1 = pt[i + 1][0];
                    if (std::fabs(head[1] - x0) < 1e-5 || std::fabs(head[1] - x1) < 1e-5) {
                        const auto& at0 = std::fabs(head[1] - x0) < 1e-5 ? pt[i] : pt[i + 1];
                        expected = at0[3];
                        expectedAt = at0[0];
                        ++atNode;
                        break;
                    }
                    if (head[1] > x0 && head[1] < x1) {
                        const double V0 = pt[i][2], q = (V0 - pt[i + 1][2]) / (x1 - x0);
                        ASSERT_NE(q, 0.0);
                        expected = pt[i][3] + V0 * V0 / (2.0 * q);
                        expectedAt = x0 + V0 / q;
                        ++inside;
                        break;
                    }
                }
                ASSERT_FALSE(std::isnan(expected)) << head[1] << " is not on the group";
                EXPECT_NEAR(head[0], expected, 2e-3);
                EXPECT_NEAR(head[1], expectedAt, 1e-3);  // distances printed to the mm
                if (b.symmetric && k == 0) {
                    EXPECT_NEAR(head[1], 2.5, 1e-3);
                    EXPECT_NEAR(head[0] - pt.front()[3], 62.5, 1e-3);
                    EXPECT_NEAR(pt.front()[3], pt.back()[3], 1e-3);
                }
            }
    }
    EXPECT_GT(inside, 0);
    EXPECT_GT(atNode, 0);
}

TEST(GoverningMoments, MaximumAtTheKinkBelowAWallThicknessChange) {
    // Node x to the millimetre bends the raked axis a little at the change:
    // in the row at 3.17 m the node stands at x 0.550, 0.465 mm off the axis,
    // so the member above leans atan(0.550 / 3.121841) = 0.1743885 rad and the
    // one below atan(0.839 / 4.756621) = 0.1745899 rad. The axial force N
    // turns the bend into a step of the shear of N x 0.000201 at the node;
    // with the zero of the shear a few cm below the change the step passes
    // through zero, and the moment is largest at the node itself (dM/ds = V).
    // Wall 12 mm below and 16 mm above; in the row at 3.36 m (x 0.583, bend
    // 0.000192) the other way round.
    struct Row {
        double change;
        bool upperThinner;
        double bend;  // rad
    };
    for (const Row& r : {Row{3.17, false, 0.0002013}, Row{3.36, true, 0.0001920}}) {
        SCOPED_TRACE(r.change);
        TempDir dir;
        auto a = Load(dir, RakedPile(r.change, 1000.0, 10.0, r.upperThinner).Text());
        ASSERT_EQ(a->Run(), RunStatus::Completed);
        const FramePile& p = *a->piles.front();
        const auto& el = p.elements;
        // The element ending at the change, from the head down.
        int below = -1;
        double depth = 0.0;
        for (int i = static_cast<int>(el.size()) - 1; i >= 1 && below < 0; --i) {
            depth += el[i]->roundedL;
            if (std::fabs(depth - r.change) < 1e-9) below = i - 1;
        }
        ASSERT_GE(below, 0);
        const FrameMember& up = *el[below + 1];
        const FrameMember& down = *el[below];
        const double shearAbove = up.finalForces[0][1], shearBelow = down.finalForces[0][7];
        ASSERT_GT(shearAbove, 0.0);
        ASSERT_LT(shearBelow, 0.0);
        const double N = down.finalForces[0][6];
        EXPECT_NEAR(shearAbove - shearBelow, N * r.bend, 0.02 * N * r.bend);

        // Nothing along the pile exceeds the moment at the node.
        const double atNode = -down.finalForces[0][11];
        double largest = 0.0;
        for (FrameMember* e : el)
            for (int k = 0; k <= 10; ++k) {
                e->ComputePileStateAt(e->roundedL * k / 10.0, 0);
                largest = std::max(largest, std::fabs(e->forces[2]));
            }
        EXPECT_NEAR(largest, std::fabs(atNode), 1e-5);
        EXPECT_NEAR(p.soilMax[0].moment, atNode, 0.0005);
        EXPECT_DOUBLE_EQ(p.soilMax[0].depth, r.change);
        EXPECT_EQ(p.soilMax[0].flag, 1);
        // The stress check takes this moment, the axial force there (compression
        // positive) and the thinner wall of the two.
        const FrameSection* thinner = up.section->Z < down.section->Z ? up.section : down.section;
        EXPECT_EQ(p.govSection[0], thinner);
        EXPECT_DOUBLE_EQ(p.govMoment[0], std::fabs(p.soilMax[0].moment));
        EXPECT_NEAR(p.govAxial[0], N, 0.01);
        EXPECT_DOUBLE_EQ(p.govZ[0], thinner->Z);
    }
}

TEST(GoverningMoments, MaximumInTheFreeLength) {
    // 10 m of a vertical pile stand above the ground, its free head pushed by
    // H = 31 kN along x and the free length loaded by q = 5 kN/m the other way
    // (a plane-1 member load of -5 on a member pointing up): V(s) = 31 - 5 s
    // is zero at s = 6.2 m below the head, where M = 31 x 6.2 - 5 x 6.2^2 / 2
    // = 96.1 kN m; at the ground M(10) = 310 - 250 = 60 kN m.
    frame_gen::PileInput in;
    in.nodes = {{0.0, -20.0}, {0.0, 0.0}, {0.0, 10.0}};
    in.members = {{0, 1, 0.0}, {0, 0, 0.0, 0, 1}};
    in.loadSets.push_back({31.0, 0, 0, 0, 0, 0});
    in.headLoadSet[0] = 1;
    in.memberLoadSets.push_back({0, 0, -5.0, -5.0, 0, 0, 0});
    TempDir dir;
    auto a = Load(dir, in.Text());
    ASSERT_EQ(a->Run(), RunStatus::Completed);
    const FramePile& p = *a->piles.front();
    EXPECT_NEAR(std::fabs(p.upper[0].moment), 96.1, 1e-3);
    EXPECT_NEAR(p.upper[0].depth, 6.2, 1e-5);
    EXPECT_EQ(p.upper[0].flag, 1);
    EXPECT_NEAR(std::fabs(p.soilMax[0].moment), 60.0, 1e-3);
    EXPECT_DOUBLE_EQ(p.soilMax[0].depth, 10.0);
    EXPECT_EQ(p.soilMax[0].flag, 0);
    // The free part governs the check.
    EXPECT_DOUBLE_EQ(p.govMoment[0], std::fabs(p.upper[0].moment));
}

TEST(Embedment, AMeanThatNeverTurnsPositiveIsReported) {
    // Method 1 looks for the depth z where z = 1/beta of the mean subgrade
    // reaction over z. A negative subgrade value in the top 15 m (-60000
    // kN/m3 there, +100000 over the 5 m below) leaves the mean negative down
    // to the tip ((-900000 + 500000) / 20 < 0): beta has no value anywhere.
    // The run says so and writes -1 (no value) for beta and kh.
    frame_gen::PileInput in;
    in.nodes = {{0.0, -20.0}, {0.0, -15.0}, {0.0, 0.0}};
    in.soils = {frame_gen::GivenKhSoil(10.0, 100000.0), frame_gen::GivenKhSoil(10.0, 100000.0)};
    in.members = {{0, 1, 0.0}, {0, 2, 0.0}};
    in.loadSets.push_back({10.0, 0, 0, 0, 0, 0});
    in.headLoadSet[0] = 1;
    TempDir dir;
    std::vector<std::string> warnings;
    RunOptions options;
    options.warning = [&](const std::string& text) { warnings.push_back(text); };
    auto a = Load(dir, in.Text(), options);
    ASSERT_EQ(a->Run(), RunStatus::Completed);
    FramePile& p = *a->piles.front();
    EXPECT_TRUE(warnings.empty());
    EXPECT_GT(p.embMean[0].beta, 0.0);

    FrameSoilLayer& top = *a->soils[2];
    top.Kh = top.kh1 = top.kh2 = -60000.0;
    a->ComputeEmbedmentData(p);
    ASSERT_EQ(warnings.size(), 2u);  // both subgrade variants
    EXPECT_NE(warnings[0].find("杭 1"), std::string::npos);
    // kui_nire.csv carries the "no value" on to the report.
    a->WriteEmbedmentResults();
    const exchange::EmbedmentResults written = exchange::ReadEmbedmentResults(dir.path, 1);
    const exchange::PileEmbedment& e = written.Piles.at(0);
    for (int v = 0; v < 2; ++v) {
        EXPECT_EQ(e.MeanBeta[v], -1.0);
        EXPECT_EQ(e.MeanSubgrade[v], -1.0);
    }
}

// rc_pier's raked pile: 10° from the vertical, its head at +3.3, the top of
// the ground at −1.0, layer tops at −10.94 and −16.0, the field joint at 18.000
// m along the axis (3.3 − 18 cos 10° = −14.42654) and the toe at −34.0; x to
// the millimetre as Brannet writes it. Its members' rounded lengths add up
// to 1.117 + 3.249 + 10.093 + 3.540 = 17.999 m at the joint, 1 mm short of
// 18.000, where the grid puts a point of its own. Every point of kuidata.csv
// and dmndata.csv stands at its distance along the nodes from the head, by
// hand: 1.1 / cos 10° = 1.117, 4.3 / cos 10° = 4.366, 14.24 / cos 10° =
// 14.460, 18.000, 19.3 / cos 10° = 19.598, the toe 37.3 / cos 10° = 37.875;
// the grid's at whole metres between, none closer than the least spacing.
frame_gen::PileInput RcPierRakedPile() {
    const double s = std::sin(10.0 * kPi / 180.0), c = std::cos(10.0 * kPi / 180.0);
    frame_gen::PileInput in;
    for (double level : {-34.0, -16.0, -14.42654, -10.94, -1.0, 2.2, 3.3}) {
        const double along = (3.3 - level) / c;
        in.nodes.push_back({std::round(along * s * 1000.0) / 1000.0, level});
    }
    in.members = {{0, 1, 10.0}, {0, 1, 10.0, 1}, {0, 1, 10.0}, {0, 1, 10.0}, {0, 0, 10.0}, {0, 0, 10.0}};
    in.loadSets.push_back({100.0 * c, 1000.0 * c - 100.0 * s, 0, 0, 0, 0});
    in.headLoadSet.fill(1);
    return in;
}

TEST(PilePoints, ARakedPileIsMeasuredAlongItsTrueAxis) {
    const auto r = RunPile(RcPierRakedPile());
    const exchange::PileSectionResults kui = exchange::ReadPileSectionResults(r->dir.path, 1);
    const exchange::PileForceDiagrams dmn = exchange::ReadPileForceDiagrams(r->dir.path);
    ASSERT_EQ(kui.Piles.size(), 1u);
    ASSERT_EQ(dmn.Groups.size(), 1u);

    const std::vector<double> byHand = {0.0, 1.117, 4.366, 14.460, 18.000, 19.598, 37.875};
    auto check = [&](const std::vector<exchange::DiagramPoint>& points, const char* file) {
        SCOPED_TRACE(file);
        ASSERT_GE(points.size(), 2u);
        double along = 0.0;
        for (std::size_t k = 0; k < points.size(); ++k) {
            const exchange::DiagramPoint& p = points[k];
            if (k > 0) {
                const exchange::DiagramPoint& q = points[k - 1];
                along += std::hypot(p.X - q.X, p.Y - q.Y, p.Z - q.Z);
                EXPECT_GE(p.Position - q.Position, kMinPointSpacing) << p.Position;
            }
            EXPECT_NEAR(p.Position, along, 0.0005 + 1e-6 * static_cast<double>(k)) << k;
            // The grid's points at whole metres, the joints where the hand puts them.
            const bool joint = std::any_of(byHand.begin(), byHand.end(),
                                           [&](double h) { return std::fabs(p.Position - h) < 1e-9; });
            EXPECT_TRUE(joint || p.Position == std::trunc(p.Position)) << p.Position;
        }
        for (double h : byHand)
            EXPECT_TRUE(std::any_of(points.begin(), points.end(),
                                    [&](const exchange::DiagramPoint& p) { return std::fabs(p.Position - h) < 1e-9; }))
                << h;
    };
    for (std::size_t k = 0; k < kui.Piles[0].Cases.size(); ++k) check(kui.Piles[0].Cases[k], "kuidata.csv");
    for (std::size_t k = 0; k < dmn.Cases.size(); ++k) check(dmn.Cases[k].at(0), "dmndata.csv");
}

// The table's rule at a node: kuidata.csv gives the shear of the element
// above it (toward the head), the force diagrams' dmndata.csv the element
// below, at every node of the pile. At the joint of the raked pile above,
// its node placed to the mm, the axial force of 1000 kN turns the bend of
// the axis into a step of the shear: the two files differ there by it, and
// the table shows the value above, as everywhere else.
TEST(PilePoints, TheShearAtANodeIsThatOfTheElementAbove) {
    TempDir dir;
    frame::RunOptions o;
    o.writeCheckFiles = false;
    auto a = Load(dir, RcPierRakedPile().Text(), o);
    ASSERT_EQ(a->Run(), RunStatus::Completed);
    const exchange::PileSectionResults kui = exchange::ReadPileSectionResults(dir.path, 1);
    const exchange::PileForceDiagrams dmn = exchange::ReadPileForceDiagrams(dir.path);
    const auto& el = a->piles.front()->elements;
    const int mode = a->gp.roundingMode;
    for (int c = 0; c < kDesignCases; ++c) {
        const std::vector<exchange::DiagramPoint>& table = kui.Piles.at(0).Cases.at(static_cast<std::size_t>(c));
        const std::vector<exchange::DiagramPoint>& diagram = dmn.Cases.at(static_cast<std::size_t>(c)).at(0);
        ASSERT_EQ(table.size(), el.size() + 1);
        ASSERT_EQ(diagram.size(), el.size() + 1);
        for (std::size_t k = 1; k < el.size(); ++k) {
            // Point k from the head: below element E - k, above element E - k - 1.
            const FrameMember& above = *el[el.size() - k];
            const FrameMember& below = *el[el.size() - k - 1];
            EXPECT_EQ(table[k].Shear, RD(above.finalForces[c][1], 3, mode)) << c << " at " << table[k].Position;
            EXPECT_EQ(diagram[k].Shear, RD(below.finalForces[c][7], 3, mode)) << c << " at " << diagram[k].Position;
        }
        const auto joint = std::find_if(table.begin(), table.end(),
                                        [](const exchange::DiagramPoint& p) { return p.Position == 18.0; });
        ASSERT_NE(joint, table.end());
        const std::size_t k = static_cast<std::size_t>(joint - table.begin());
        EXPECT_EQ(diagram[k].Position, 18.0);
        EXPECT_GT(std::fabs(table[k].Shear - diagram[k].Shear), 0.05) << c;
    }
}
