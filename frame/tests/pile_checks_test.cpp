// The pile checks of Velmik against physics and values worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/analysis.hpp"
#include "support/pile_input.hpp"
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
    in.sections = {
        "0,1.000000,0.016000,0,0,0,0,77.000000,200000000.000000,77000000.000000,0.001000,0,0,0,0",
        "0,1.000000,0.012000,0,0,0,0,77.000000,200000000.000000,77000000.000000,0.001000,0,0,0,0"};
    in.soils = {"10.000,0.000,18000.000,0,0.000,0.000,0.000,0",
                "20.000,0.000,40000.000,0,0.000,0.000,0.000,0"};
    in.members = {{1, 2, 10.0}, {1, 1, 10.0}, {0, 1, 10.0}};
    if (upperThinner) std::swap(in.sections[0], in.sections[1]);
    // Nodal loads count y downwards.
    in.loadSets.push_back({P * s + T * c, P * c - T * s, 0, 0, 0, 0});
    in.headLoadSet[0] = 1;
    return in;
}

}  // namespace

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
                largest = std::max(largest, std::fabs(e->forces[0][2]));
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

TEST(Embedment, HalvingThatNeverSettlesIsReported) {
    // Method 1 halves the run where 1/beta of the mean subgrade reaction over
    // the depth meets the depth. A negative subgrade value in the top 5 m
    // (-60000 kN/m3 there, +100000 below) leaves the mean negative over the
    // upper part of the run, where beta has no value: the halving never
    // settles. The run says so and writes -1 (no value) for beta and kh.
    frame_gen::PileInput in;
    in.nodes = {{0.0, -20.0}, {0.0, -5.0}, {0.0, 0.0}};
    in.soils = {"10.000,0.000,100000.000,0,0.000,0.000,0.000,0", "10.000,0.000,100000.000,0,0.000,0.000,0.000,0"};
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
    EXPECT_GT(p.embBeta[0], 0.0);

    FrameSoilLayer& top = *a->soils[2];
    top.Kh = top.kh1 = top.kh2 = -60000.0;
    a->ComputeEmbedmentData(p);
    ASSERT_EQ(warnings.size(), 2u);  // both subgrade variants
    EXPECT_NE(warnings[0].find("杭 1"), std::string::npos);
    for (int v = 0; v < 2; ++v) {
        EXPECT_EQ(p.embBeta[v], -1.0);
        EXPECT_EQ(p.embKh[v], -1.0);
    }
}
