#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "frame/analysis.hpp"
#include "support/frame_input_gen.hpp"
#include "support/test_folder.hpp"

namespace fs = std::filesystem;
using namespace frame;
using namespace frame_test;

namespace {

// One pile of a single vertical member, D = 1.0 m, perimeter value 3.0 m,
// embedment 1.0 m, edge distances 0.2 m; concrete fck = 24, γc = 1.3; every
// load factor 1.0.
struct JointFixture {
    TempDir dir;
    FrameAnalysis a{dir.path};
    FrameSection section;
    FrameSoilLayer soil;
    FrameNode n0{0, -1, 0, 0, 0, 0}, n1{0, 0, 0, 0, 0, 0};
    std::unique_ptr<FrameMember> member;
    FramePile* pile = nullptr;

    JointFixture(double h, double p, double gammaB) {
        section.D = 1.0;
        section.perimeter = 3.0;
        a.gp.concreteStrength = 24.0;
        a.gp.materialFactor = 1.3;
        a.gp.structureFactors = {1.1, 1.0, 1.2, 1.0};
        a.gp.headCheckFlags = {1, 1, 1, 1, 1};
        a.gp.memberFactors = {gammaB, 1.0, 1.0, 1.0, gammaB};
        for (auto& f : a.gp.loadFactors) f = {1.0, 1.0};
        member = std::make_unique<FrameMember>(&n0, &n1, &section, &soil, &a.gp, 0.0, 0, 0, 0.0, 0, 0);
        a.piles.push_back(std::make_unique<FramePile>());
        pile = a.piles.back().get();
        pile->row.FromGrid = 1;
        pile->members.push_back(member.get());
        pile->row.Embedment = 1.0;
        pile->row.PunchThickness = pile->row.PullThickness = h;
        pile->row.PushReinforcement = pile->row.PullReinforcement = p;
        pile->row.EdgeDistance[0] = pile->row.EdgeDistance[1] = 0.2;
    }
};

}  // namespace

TEST(PileHeadLimitState, ConcreteDesignValues) {
    struct Row {
        double fck, gc, fcd, fpcd, fa;
    };
    for (const Row& r : {Row{36.0, 1.3, 27.692, 1052.0, 922.5}, Row{24.0, 1.3, 18.462, 859.0, 704.0},
                         Row{40.0, 1.0, 40.0, 1200.0, 1286.6}}) {
        TempDir dir;
        FrameAnalysis a(dir.path);
        a.gp.concreteStrength = r.fck;
        a.gp.materialFactor = r.gc;
        a.ComputeConcreteDesignValues();
        EXPECT_DOUBLE_EQ(a.concreteFcd, r.fcd) << r.fck;
        EXPECT_DOUBLE_EQ(a.concretePunching, r.fpcd) << r.fck;
        EXPECT_DOUBLE_EQ(a.concreteBond, r.fa) << r.fck;
    }
    TempDir dir;
    FrameAnalysis a(dir.path);
    a.gp.concreteStrength = 24.0;
    EXPECT_THROW(a.ComputeConcreteDesignValues(), FatalInputError);
}

// Punching shear capacity Vpcd = βd·βp·βr·f'pcd·up·h/γb worked by hand
// (f'pcd = 859 kN/m2, u = 3.0 m, D = 1.0 m), in push-in and in pull-out.
TEST(PileHeadLimitState, PunchingShearExamples) {
    struct Row {
        double h, p, gammaB, V;
        double betaD, betaP, betaR, up, Vpcd;
    };
    for (const Row& r : {Row{0.3, 0.01, 1.3, 1000.0, 1.35, 1.00, 1.29, 4.0841, 1409.908},
                         // βd and βp cut to 1.5
                         Row{0.1, 0.04, 1.3, 500.0, 1.5, 1.5, 1.12, 3.4558, 575.439},
                         Row{0.5, 0.005, 1.5, 800.0, 1.19, 0.79, 1.40, 4.7124, 1775.89},
                         Row{0.3, 0.01, 1.3, -600.0, 1.35, 1.00, 1.29, 4.0841, 1409.908}}) {
        JointFixture f(r.h, r.p, r.gammaB);
        // Design case 0 takes the vertical force of analysis case 11.
        f.pile->headForces[11][1] = r.V;
        f.pile->headForces[11][0] = 50.0;
        f.pile->headForces[11][5] = 200.0;
        f.a.ComputeConcreteDesignValues();
        f.a.CheckPileHeadLimitState(*f.pile);
        const PileHeadCheck& rec = f.pile->checks[0];
        const int j = r.V < 0.0 ? 1 : 0;
        const double Vd = std::fabs(r.V);
        EXPECT_DOUBLE_EQ(rec.v[0 + j], r.betaD) << r.h;
        EXPECT_DOUBLE_EQ(rec.v[2 + j], r.betaP) << r.h;
        EXPECT_DOUBLE_EQ(rec.v[4 + j], r.betaR) << r.h;
        EXPECT_DOUBLE_EQ(rec.v[7 + j], r.up) << r.h;
        EXPECT_NEAR(rec.v[9 + j], r.Vpcd, 1e-9) << r.h;
        EXPECT_NEAR(rec.v[11 + j], 1.1 * Vd / r.Vpcd, 1e-12) << r.h;
        EXPECT_EQ(rec.v[29 + j], Vd);
        // The side without force is switched off and has no capacity.
        EXPECT_EQ(rec.flags[j == 0 ? 4 : 0], 0);
        EXPECT_EQ(rec.flags[j == 0 ? 0 : 4], 1);
        EXPECT_EQ(rec.v[9 + (1 - j)], 0.0);
        // Required embedments and horizontal punching of the same record.
        EXPECT_NEAR(rec.v[13], std::round(Vd / (704.0 * 3.0) * 1.1 * 1000.0) / 1000.0, 1e-12);
        EXPECT_NEAR(rec.v[14], std::round(std::sqrt(6.0 * 200.0 / 18462.0) * 1.1 * 1000.0) / 1000.0, 1e-12);
        EXPECT_NEAR(rec.v[16], 50.0 / ((2.0 * 1.0 + 1.0 + 0.4) * 0.2), 1e-9);
        EXPECT_EQ(rec.v[17], 0.0);
        EXPECT_EQ(rec.v[18], 859.0);
    }
}

// The length the axial force needs, L = P / (ψ・fbod)・γb・γi, with the
// structure factor γi of the record's group as in the other checks; fbod =
// 704.0 kN/m2 (fck 24, γc 1.3), ψ = π x 1.0 rounded to 3.142 m:
//   P 1876.015, γb 1.15, γi 1.10: 1876.015 / (3.142 x 704.0) x 1.15 x 1.10
//     = 0.848120 x 1.265 = 1.073 (without γi 0.975, below L = 1.000)
//   P 1000.0,   γb 1.00, γi 1.00 (record 1): 1000 / 2211.968 = 0.452
//   P 1500.0,   γb 1.15, γi 1.20 (record 4): 1500 / 2211.968 x 1.38 = 0.936
TEST(PileHeadLimitState, BondLengthWithTheStructureFactor) {
    struct Row {
        int record, designCase;
        double P, gammaB, L;
    };
    for (const Row& r : {Row{0, 0, 1876.015, 1.15, 1.073}, Row{1, 1, 1000.0, 1.0, 0.452},
                         Row{4, 7, 1500.0, 1.15, 0.936}}) {
        JointFixture f(0.3, 0.01, 1.3);
        f.section.perimeter = 3.14159265358979;
        f.a.gp.memberFactors[1] = r.gammaB;
        // Design case k takes the vertical force of analysis case 11 + k.
        f.pile->headForces[11 + r.designCase][1] = r.P;
        f.a.ComputeConcreteDesignValues();
        f.a.CheckPileHeadLimitState(*f.pile);
        const PileHeadCheck& rec = f.pile->checks[r.record];
        EXPECT_DOUBLE_EQ(rec.v[6], 3.142) << r.record;
        EXPECT_DOUBLE_EQ(rec.v[35], r.P) << r.record;
        EXPECT_DOUBLE_EQ(rec.v[13], r.L) << r.record;
    }
}

// The allowable-stress joint of a raked pile bears with the larger of the
// deck's vertical force V and the pile's axial force N, and of the
// horizontal force H and the transverse force S; a vertical pile with V and
// H. D = 1000 mm, h = 300 mm, the embedment 1.0 m x cos 10° = 0.985 m:
//   rc_pier's raked pile 2, normal case: V 944.374, N 959.818, H -171.547,
//     S -4.636 -> P = 959.818: σcv = 4 x 959.818e3 / (π x 1000²) = 1.222,
//     τv = 959.818e3 / (π x 1300 x 300) = 0.783 N/mm²; H stays -171.547.
//   the same forces on a vertical pile: P = 944.374, σcv = 1.202.
//   a raked pile pulled, V -500, N -480, H 20, S 60, M 0 -> P = -500, H 60:
//     σch = 60e3 / (1000 x 985) = 0.061 N/mm².
TEST(PileHeadAllowable, RakedPilesBearWithTheLargerOfTheDeckAndPileForces) {
    struct Row {
        double batter, V, N, H, S, M;
        double usedV, usedH, sc, tp, sh;
    };
    const double kPi = 3.14159265358979;
    for (const Row& r : {Row{10.0, 944.374, 959.818, -171.547, -4.636, 21.317, 959.818, -171.547, 1.222, 0.783,
                             std::round((171.547e3 / (1000.0 * 985.0) + 6.0 * 21.317e6 / (1000.0 * 985.0 * 985.0)) * 1000.0) / 1000.0},
                         Row{0.0, 944.374, 959.818, -171.547, -4.636, 21.317, 944.374, -171.547, 1.202,
                             std::round(944.374e3 / (kPi * 1300.0 * 300.0) * 1000.0) / 1000.0,
                             std::round((171.547e3 / (1000.0 * 1000.0) + 6.0 * 21.317e6 / 1e9) * 1000.0) / 1000.0},
                         Row{10.0, -500.0, -480.0, 20.0, 60.0, 0.0, -500.0, 60.0,
                             std::round(4.0 * 500.0e3 / (kPi * 1e6) * 1000.0) / 1000.0,
                             std::round(500.0e3 / (kPi * 1300.0 * 300.0) * 1000.0) / 1000.0, 0.061}}) {
        SCOPED_TRACE(r.batter);
        SCOPED_TRACE(r.V);
        JointFixture f(0.3, 0.01, 1.3);
        f.member = std::make_unique<FrameMember>(&f.n0, &f.n1, &f.section, &f.soil, &f.a.gp, 0.0, 0, 0, r.batter, 0, 0);
        f.pile->members = {f.member.get()};
        f.pile->elements = {f.member.get()};
        f.pile->headForces[0][1] = r.V;
        f.pile->headForces[0][0] = r.H;
        f.pile->headForces[0][5] = r.M;
        f.member->finalForces[0][6] = r.N;
        f.member->finalForces[0][7] = r.S;
        f.a.CheckPileHeadAllowable(*f.pile);
        const PileHeadCase& c = f.pile->head[0];
        EXPECT_EQ(c.V, r.usedV);
        EXPECT_EQ(c.H, r.usedH);
        EXPECT_DOUBLE_EQ(c.sc, r.sc);
        EXPECT_DOUBLE_EQ(c.tp, r.tp);
        EXPECT_DOUBLE_EQ(c.sh, r.sh);
    }
}

// The limit-state joint of a raked pile combines the deck's vertical force V
// and the pile's axial force N alike, and takes the one whose design value
// is the larger, with its terms; so for H and the transverse force S. Design
// case 0 adds case 9 (permanent, γ 1.0 or 1.1) and case 11 (γ 1.0 or 1.2);
// u = 3.0 m, fbod = 704.0 kN/m2, γb 1.0, γi 1.1, L = 1.0 m, B = 0.2 m:
//   V: 800 x 1.1 + 100 x 1.2 = 1000.0;  N: 815 x 1.1 + 104 x 1.2 = 1021.3
//   raked: P = 1021.3, L = 1021.3 / (3.0 x 704.0) x 1.0 x 1.1 = 0.532 m
//   vertical: P = 1000.0, L = 1000 / 2112 x 1.1 = 0.521 m
//   H: -20 x 1.0 + 150 x 1.2 = 160.0;  S: 10 x 1.1 + 120 x 1.2 = 155.0, or
//     with 140 in case 11: 11 + 168 = 179.0, which the raked pile then takes:
//   τh+ = H / ((2L + D + 2B) B), L = 1.0 x cos 10° = 0.985 m on the raked pile:
//     160 / ((2 x 0.985 + 1.0 + 0.4) x 0.2) = 237.389, 179 / 0.674 = 265.579;
//     vertical 160 / ((2 x 1.0 + 1.0 + 0.4) x 0.2) = 235.294
TEST(PileHeadLimitState, RakedPilesTakeTheLargerDesignValueOfDeckAndPileForces) {
    struct Row {
        double batter, S11;
        double P, VTerm9, L, H, HTerm11, tau;
    };
    for (const Row& r : {Row{10.0, 120.0, 1021.3, 815.0, 0.532, 160.0, 150.0, 160.0 / 0.674},
                         Row{0.0, 120.0, 1000.0, 800.0, 0.521, 160.0, 150.0, 160.0 / 0.68},
                         Row{10.0, 140.0, 1021.3, 815.0, 0.532, 179.0, 140.0, 179.0 / 0.674}}) {
        SCOPED_TRACE(r.batter);
        SCOPED_TRACE(r.S11);
        JointFixture f(0.3, 0.01, 1.0);
        f.a.gp.loadFactors[0] = {1.0, 1.1};
        f.a.gp.loadFactors[1] = {1.0, 1.2};
        f.member = std::make_unique<FrameMember>(&f.n0, &f.n1, &f.section, &f.soil, &f.a.gp, 0.0, 0, 0, r.batter, 0, 0);
        FramePile& p = *f.pile;
        p.members = {f.member.get()};
        p.elements = {f.member.get()};
        p.headForces[9][1] = 800.0;
        p.headForces[11][1] = 100.0;
        p.headForces[9][0] = -20.0;
        p.headForces[11][0] = 150.0;
        f.member->finalForces[9][6] = 815.0;
        f.member->finalForces[11][6] = 104.0;
        f.member->finalForces[9][7] = 10.0;
        f.member->finalForces[11][7] = r.S11;
        f.a.ComputeConcreteDesignValues();
        f.a.CheckPileHeadLimitState(p);
        EXPECT_NEAR(p.lsDesign[0][1], r.P, 1e-9);
        EXPECT_EQ(p.lsTerms[0][5], r.VTerm9);
        EXPECT_EQ(p.lsFactors[0][5], 1.1);
        EXPECT_NEAR(p.lsDesign[0][0], r.H, 1e-9);
        EXPECT_EQ(p.lsTerms[0][1], r.HTerm11);
        EXPECT_EQ(p.lsFactors[0][1], 1.2);
        const auto& v = p.checks[0].v;
        EXPECT_NEAR(v[35], r.P, 1e-9);
        EXPECT_DOUBLE_EQ(v[13], r.L);
        EXPECT_NEAR(v[16], r.tau, 1e-9);
    }
}

TEST(PileHeadLimitState, ZeroEffectiveDepthIsAnInputError) {
    JointFixture f(0.0, 0.01, 1.3);
    f.a.ComputeConcreteDesignValues();
    EXPECT_THROW(f.a.CheckPileHeadLimitState(*f.pile), FatalInputError);
}

TEST(PileHeadLimitState, CombinationOfDesignForces) {
    JointFixture f(0.3, 0.01, 1.3);
    FramePile& p = *f.pile;
    auto& gp = f.a.gp;
    gp.loadFactors[0] = {1.0, 1.1};
    gp.loadFactors[1] = {1.0, 0.9};
    gp.loadFactors[7] = {1.0, 1.2};
    gp.designCaseUpliftFlags[0] = 0.5;
    gp.designCaseUpliftFlags[4] = 1.0;
    // The uplift of case 30 scaled by the coefficient once: 0.5·100·1.2.
    p.headForces[30][1] = 100.0;
    // Design case 4 takes its uplift from analysis case 31.
    p.headForces[31][1] = 40.0;
    // Largest magnitude over the factor choices: 100·1.1 − 50·0.9.
    p.headForces[9][0] = 100.0;
    p.headForces[11][0] = -50.0;
    f.a.CombineLimitStateForces(p);
    EXPECT_DOUBLE_EQ(p.lsDesign[0][1], 60.0);
    EXPECT_DOUBLE_EQ(p.lsTerms[0][5 + 4], 50.0);
    EXPECT_DOUBLE_EQ(p.lsFactors[0][5 + 4], 1.2);
    EXPECT_DOUBLE_EQ(p.lsDesign[4][1], 48.0);
    EXPECT_DOUBLE_EQ(p.lsTerms[4][5 + 4], 40.0);
    EXPECT_DOUBLE_EQ(p.lsDesign[0][0], 65.0);
    EXPECT_DOUBLE_EQ(p.lsFactors[0][0], 1.1);
    EXPECT_DOUBLE_EQ(p.lsFactors[0][1], 0.9);
}

TEST(PileHeadLimitState, RecordsOfTheSeismicPair) {
    struct Row {
        int oneDirection, sense;
        double push, pull, axial;
    };
    for (const Row& r : {Row{0, 0, 300.0, 200.0, 300.0}, Row{1, 0, 300.0, 0.0, 300.0},
                         Row{1, 1, 0.0, 200.0, 200.0}}) {
        JointFixture f(0.3, 0.01, 1.3);
        f.a.gp.oneDirectionOnly = r.oneDirection;
        f.a.gp.oneDirectionSense = r.sense;
        // Design cases 1 and 2 take the vertical force of cases 12 and 13.
        f.pile->headForces[12][1] = 300.0;
        f.pile->headForces[13][1] = -200.0;
        f.a.CombineLimitStateForces(*f.pile);
        const auto& v = f.pile->checks[1].v;
        EXPECT_EQ(v[29], r.push) << r.oneDirection << r.sense;
        EXPECT_EQ(v[30], r.pull) << r.oneDirection << r.sense;
        EXPECT_EQ(v[35], r.axial) << r.oneDirection << r.sense;
    }
}

TEST(PileHeadLimitState, RunWritesTheLimitStateFiles) {
    TempDir dir;
    frame_gen::BentParams bp;
    bp.pileLines = 2;
    exchange::FrameInput model = frame_gen::BentModel(bp);
    model.Conditions.DesignMethod = 1;
    model.Conditions.MemberFactors = {1.3, 1.0, 1.0, 1.0, 1.3};
    ASSERT_TRUE(exchange::WriteFrameInput(dir.path, model));
    FrameAnalysis a(dir.path);
    a.ReadAnalysisInput();
    ASSERT_EQ(a.Run(), RunStatus::Completed);
    // 54 design-value lines, the embedment line and 6 records of 11 lines per pile.
    const auto top = dir.Lines("kui_top.csv");
    EXPECT_EQ(top.size(), 2u * 121u);
    EXPECT_EQ(top[54], "0.100000,0.200000,0.200000");
    EXPECT_EQ(dir.Lines("CAL_FLG").at(0), "0");
    const auto ketsugo = dir.Lines("Ketsugo.csv");
    const auto genkai = dir.Lines("genkai.csv");
    // Title, then 6 combinations of 2 piles of 17 lines; 9 cases of 2 piles of 10 lines.
    EXPECT_EQ(ketsugo.size(), 1u + 6u * (1u + 2u * 17u));
    EXPECT_EQ(genkai.size(), 1u + 9u * (1u + 2u * 10u + 1u));
    EXPECT_EQ(ketsugo[1], "\x83\x50\x81\x5b\x83\x58" "0");  // "ケース0" in CP932
}
