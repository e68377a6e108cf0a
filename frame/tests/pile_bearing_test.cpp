// Bearing capacity, negative skin friction, soil runs and embedment of one
// pile, read from the result files and checked against values worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/pile_results.hpp"

using namespace frame_test;

namespace {

// Steel pipe D 1.0 m, wall 16 mm, no corrosion: A 0.04946 m2, I 0.00598 m4.
// Perimeter U = RD(pi x 1.0, 3) = 3.142 m, tip area Ap = RD(pi/4, 3) = 0.785
// m2, weight 77 x 0.04946 = 3.808 kN/m.
const exchange::FrameSectionRow kPipe = frame_gen::GivenPipe(0.016, 0.04946, 0.00598, 0.0119, 0.348);

// Soil sets of kh given.
exchange::FrameSoilRow Sand(double N, int bearingClass = 0, double kh = 30000.0) {
    return frame_gen::GivenKhSoil(N, kh, bearingClass);
}
exchange::FrameSoilRow Clay(double N, double cohesion, int bearingClass = 0) {
    return frame_gen::GivenKhSoil(N, 30000.0, bearingClass, cohesion);
}

struct Layer {
    double thickness;
    exchange::FrameSoilRow soil;
    int section = 0;
};

// A vertical pile whose head stands `free` m above the ground, one member per
// layer (layers from the ground down), pressed by 1000 kN in design case 0.
frame_gen::PileInput LayeredPile(const std::vector<Layer>& layers, double free = 5.0) {
    frame_gen::PileInput in;
    in.sections = {kPipe};
    in.soils.clear();
    double depth = 0.0;
    for (const Layer& l : layers) depth += l.thickness;
    in.nodes.push_back({0.0, -depth});
    for (int k = static_cast<int>(layers.size()) - 1; k >= 0; --k) {
        depth -= layers[k].thickness;
        in.nodes.push_back({0.0, -depth});
        in.members.push_back({layers[k].section, k + 1});
    }
    for (const Layer& l : layers) in.soils.push_back(l.soil);
    in.nodes.push_back({0.0, free});
    in.members.push_back({0, 0});
    in.loadSets.push_back({0.0, 1000.0, 0, 0, 0, 0});
    in.headLoadSet[0] = 1;
    return in;
}

void SetPileFields(frame_gen::PileInput& in, int driving, int tipMethod, int variant, double T1, double T2) {
    in.pile.DrivingMethod = driving;
    in.pile.InnerConstruction = tipMethod;
    in.pile.InnerCodeEdition = variant;
    in.pile.TipN1 = T1;
    in.pile.TipN2 = T2;
}

}  // namespace

TEST(Bearing, InnerExcavationTipMethodsAndFrictionVariants) {
    // Inner excavation (driving method 1), tip values T1 = 40, T2 = 2. From
    // the ground: sand N 10 over 4 m, clay of cohesion 150 over 3 m, sand N 40
    // of bearing class 1 over 3 m (the toe).
    // Friction variant 0: sand N L (40 and 120), clay 0.5 min(c, 200) L =
    // 225; variant 1: sand 2 N L (80 and 240), clay 0.8 min(c, 125) L = 300
    // (the cohesion cut to 125). Tip resistance qp by tip method: 0: 60 T1 T2
    // = 4800, 1: 150 T1 = 6000, 2: 200 T1 = 8000, 3: 3000, 4: 5000, any other:
    // 3 T1 = 120.
    // Ru = F U + qp Ap (M = 1); Ra = Ru / 2.5 in design case 0, Ru / 1.5 in
    // case 1 (increased, toe of class 1). Variant 0, tip 0: Ru = 385 x 3.142
    // + 4800 x 0.785 = 1209.67 + 3768 = 4977.67, Ra 1991.068 and 3318.447.
    // Negative friction: the friction of each layer, class 0 ones for the
    // force (40 + 225) U = 832.63, class 1 ones for the capacity 120 U + qp
    // Ap = 377.04 + 3768 = 4145.04.
    struct Row {
        int tipMethod, variant;
        double qp, sand1, clay, sand3, Ru, Ra0, Ra1, negForce, negCapacity;
    };
    const Row rows[] = {
        {0, 0, 4800, 40, 225, 120, 4977.67, 1991.068, 3318.447, 832.63, 4145.04},
        {1, 0, 6000, 40, 225, 120, 5919.67, 2367.868, 3946.447, 832.63, 5087.04},
        {2, 0, 8000, 40, 225, 120, 7489.67, 2995.868, 4993.113, 832.63, 6657.04},
        {3, 0, 3000, 40, 225, 120, 3564.67, 1425.868, 2376.447, 832.63, 2732.04},
        {4, 0, 5000, 40, 225, 120, 5134.67, 2053.868, 3423.113, 832.63, 4302.04},
        {7, 0, 120, 40, 225, 120, 1303.87, 521.548, 869.247, 832.63, 471.24},
        {0, 1, 4800, 80, 300, 240, 5716.04, 2286.416, 3810.693, 1193.96, 4522.08},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("tip method " + std::to_string(row.tipMethod) + ", friction variant " + std::to_string(row.variant));
        frame_gen::PileInput in = LayeredPile({{4.0, Sand(10)}, {3.0, Clay(0, 150)}, {3.0, Sand(40, 1)}});
        SetPileFields(in, 1, row.tipMethod, row.variant, 40.0, 2.0);
        in.headLoadSet[1] = 1;
        const auto r = RunPile(in);
        const exchange::PileBearing& b = r->Bearing();
        EXPECT_EQ(b.FormulaCodes[0], 1);
        EXPECT_DOUBLE_EQ(b.Perimeter, 3.142);
        EXPECT_DOUBLE_EQ(b.TipArea, 0.785);
        ASSERT_EQ(b.Layers.size(), 3u);
        EXPECT_DOUBLE_EQ(b.Layers[0].TwoNiLi, row.sand1);
        EXPECT_DOUBLE_EQ(b.Layers[1].Adhesion, row.variant == 0 ? 150.0 : 125.0);
        EXPECT_DOUBLE_EQ(b.Layers[1].AdhesionLi, row.clay);
        EXPECT_DOUBLE_EQ(b.Layers[1].AverageN, 1.875);  // 6.25 qu / 1000 of a clay without N
        EXPECT_DOUBLE_EQ(b.Layers[2].TwoNiLi, row.sand3);
        EXPECT_DOUBLE_EQ(b.Totals[0], row.sand1 + row.sand3);
        EXPECT_DOUBLE_EQ(b.Totals[1], row.clay);
        EXPECT_DOUBLE_EQ(b.Totals[2], row.qp);
        EXPECT_EQ((std::array<double, 4>{b.Totals[3], b.Totals[4], b.Totals[5], b.Totals[6]}),
                  (std::array<double, 4>{row.sand1, row.clay, row.sand3, 0.0}));
        EXPECT_NEAR(b.NegativeFriction, row.negForce, 1e-6);
        EXPECT_NEAR(b.TipCapacity, row.negCapacity, 1e-6);
        EXPECT_EQ(b.Cases[0].PullOutCase, 0);
        EXPECT_EQ(b.Cases[0].SafetyFactor, 2.5);
        EXPECT_DOUBLE_EQ(b.Cases[0].UltimateBearing, row.Ru);
        EXPECT_DOUBLE_EQ(b.Cases[0].AllowableBearing, row.Ra0);
        EXPECT_EQ(b.Cases[1].SafetyFactor, 1.5);
        EXPECT_DOUBLE_EQ(b.Cases[1].AllowableBearing, row.Ra1);
    }
}

TEST(Bearing, DrivingMethodOtherIsNetOfThePileWeight) {
    // Driving method 2, tip values T1 = 5, T2 = 1. From the ground: clay of N
    // 0.3 (counted as 0.5) and cohesion 20 over 3 m, clay of N 7 (counted as
    // 4.0) and cohesion 50 over 3 m, sand N 20 of class 1 over 4 m.
    // Friction: clay 10 N L = 15 and 120, sand 2 N L = 160, F = 295; F U =
    // 926.89. Tip 200 T1 T2 Ap = 785. Pile weight W0 = 3.808 x 15 = 57.12.
    // Push-in (case 0, Fs 2.5): Ra = (926.89 + 785) / 2.5 - 57.12 = 684.756 -
    // 57.12 = 627.636; pull-out (case 3, Fs 3.0): Ra = 926.89 / 3 + 57.12 =
    // 308.963 + 57.12 = 366.083; an unloaded case counts as push-in. No Ru.
    // Negative friction: force (15 + 120) U = 424.17, capacity 160 U + 785 =
    // 1287.72.
    frame_gen::PileInput in = LayeredPile({{3.0, Clay(0.3, 20)}, {3.0, Clay(7, 50)}, {4.0, Sand(20, 1)}});
    SetPileFields(in, 2, 0, 0, 5.0, 1.0);
    in.loadSets.push_back({0.0, -1000.0, 0, 0, 0, 0});
    in.headLoadSet[3] = 2;
    const auto r = RunPile(in);
    const exchange::PileBearing& b = r->Bearing();
    ASSERT_EQ(b.Layers.size(), 3u);
    EXPECT_DOUBLE_EQ(b.Layers[0].AverageN, 0.5);
    EXPECT_DOUBLE_EQ(b.Layers[0].AdhesionLi, 15.0);
    EXPECT_DOUBLE_EQ(b.Layers[1].AverageN, 4.0);
    EXPECT_DOUBLE_EQ(b.Layers[1].AdhesionLi, 120.0);
    EXPECT_DOUBLE_EQ(b.Layers[2].TwoNiLi, 160.0);
    EXPECT_DOUBLE_EQ(b.WeightBeforeCorrosion, 57.12);
    EXPECT_NEAR(b.NegativeFriction, 424.17, 1e-6);
    EXPECT_NEAR(b.TipCapacity, 1287.72, 1e-6);
    // The steel area of chapter 6's σf・Ae: π/4 (1.000² − 0.968²) = 0.0494606,
    // kept to five decimals (to three it read 0.049, 1 % off).
    EXPECT_DOUBLE_EQ(b.EffectiveArea, 0.04946);
    struct Expect {
        int k, tension;
        double Fs, Ra;
    };
    for (const Expect& e : {Expect{0, 0, 2.5, 627.636}, Expect{3, 1, 3.0, 366.083}, Expect{8, 0, 2.5, 627.636}}) {
        SCOPED_TRACE(e.k);
        EXPECT_EQ(b.Cases[e.k].PullOutCase, e.tension);
        EXPECT_EQ(b.Cases[e.k].SafetyFactor, e.Fs);
        EXPECT_NEAR(b.Cases[e.k].AllowableBearing, e.Ra, 1e-9);
        EXPECT_EQ(b.Cases[e.k].UltimateBearing, -1.0);
    }
}

TEST(Bearing, PileWeightWithBuoyancy) {
    // The pile from -40 m to +10 m, members -40..0 (four), 0..4, 4..10;
    // gamma_w = 10.1, so gamma' = 77 - 10.1 = 66.9 kN/m3. W takes the member
    // area A = 0.04946 and, above water, its weight 3.808 kN/m; W0 the full
    // section A0 = RD(pi/4 (1 - 0.968^2), 6) = 0.049461 and 77 A0.
    //   under water: 66.9 x 0.04946 = 3.308874 (W), 66.9 x 0.049461 =
    //   3.308941 (W0) per metre; above: 3.808 (W), 77 x 0.049461 = 3.808497.
    // Water at 2: 0..4 crosses it, half under: W = 3.308874 x 42 + 3.808 x 8
    //   = 138.97271 + 30.464 = 169.437; W0 = 3.308941 x 42 + 3.808497 x 8 =
    //   169.443.
    // Water at 4, on the node: 0..4 counts as under water, 4..10 as above:
    //   W = 3.308874 x 44 + 3.808 x 6 = 168.438; W0 = 168.444.
    // Water above the head: all under: 165.444 and 165.447. Water below the
    // toe: all above: 190.4 and 190.425. No buoyancy: 3.808 x 50 = 190.4 both.
    struct Row {
        int buoyancy;
        double waterLevel, W, W0;
    };
    for (const Row& row : {Row{1, 2.0, 169.437, 169.443}, Row{1, 4.0, 168.438, 168.444},
                           Row{1, 12.0, 165.444, 165.447}, Row{1, -50.0, 190.4, 190.425},
                           Row{0, 2.0, 190.4, 190.4}}) {
        SCOPED_TRACE(std::to_string(row.buoyancy) + " " + std::to_string(row.waterLevel));
        frame_gen::PileInput in =
            LayeredPile({{10.0, Sand(10)}, {10.0, Sand(10)}, {10.0, Sand(10)}, {10.0, Sand(10)}}, 10.0);
        in.nodes = {{0.0, -40.0}, {0.0, -30.0}, {0.0, -20.0}, {0.0, -10.0}, {0.0, 0.0}, {0.0, 4.0}, {0.0, 10.0}};
        in.members.push_back({0, 0});
        in.conditions.Buoyancy = row.buoyancy;
        in.conditions.WaterLevel = row.waterLevel;
        const auto r = RunPile(in);
        EXPECT_DOUBLE_EQ(r->Bearing().WeightAfterCorrosion, row.W);
        EXPECT_DOUBLE_EQ(r->Bearing().WeightBeforeCorrosion, row.W0);
    }
}

TEST(Bearing, SafetyFactorTable) {
    // Push-in: 2.5 in a normal design case; in an increased one 1.5 on a toe
    // layer of class 1, else 2.0. Pull-out: 3.0 normal, 2.5 increased. With
    // GAIBU line 2 all 0 only cases 1, 2, 5, 6 are increased; with the
    // coefficients of 0, 3, 4, their switch and the traction and berthing
    // switches set, all are.
    exchange::FrameConditions normal = frame_gen::PileConditions(), increased = normal;
    increased.DesignCaseUpliftFlags = {1, 0, 0, 1, 1, 0, 0, 0, 0};
    increased.TractionMethod = increased.BerthingMethod = increased.UpliftCasesIncreased = 1;
    struct Row {
        const exchange::FrameConditions& conditions;
        int toeClass;
        bool pull;
        std::array<double, 9> Fs;
    };
    const Row rows[] = {
        {normal, 0, false, {2.5, 2.0, 2.0, 2.5, 2.5, 2.0, 2.0, 2.5, 2.5}},
        {normal, 1, false, {2.5, 1.5, 1.5, 2.5, 2.5, 1.5, 1.5, 2.5, 2.5}},
        {normal, 1, true, {3.0, 2.5, 2.5, 3.0, 3.0, 2.5, 2.5, 3.0, 3.0}},
        {increased, 1, false, {1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5}},
        {increased, 0, false, {2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0}},
        {increased, 0, true, {2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(&row.conditions == &normal ? "normal" : "increased") + (row.pull ? " pull-out" : " push-in") + " toe class " +
                     std::to_string(row.toeClass));
        frame_gen::PileInput in = LayeredPile({{10.0, Sand(10, row.toeClass)}});
        in.conditions = row.conditions;
        in.loadSets[1] = {0.0, row.pull ? -1000.0 : 1000.0, 0, 0, 0, 0};
        for (int k = 0; k < 9; ++k) in.headLoadSet[k] = 1;
        const auto r = RunPile(in);
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(r->Bearing().Cases[k].PullOutCase, row.pull ? 1 : 0) << k;
            EXPECT_EQ(r->Bearing().Cases[k].SafetyFactor, row.Fs[k]) << k;
        }
    }
}

TEST(Bearing, NegativeSkinFrictionOfADrivenPile) {
    // Driven (method 0), M = 2 (GAIBU line 1 field 16), adhesion limit 60
    // (line 5 field 6), tip values 30 and 30. From the ground:
    //   clay c 30, class 0, 2 m: friction min(30, 60) x 2 = 60; negative
    //     friction qu L / 2 = 60 x 2 / 2 = 60 (other clay);
    //   sand N 5, class 3, 2 m: friction 2 N L = 20, not in the friction sums;
    //     negative 20 (other sand);
    //   sand N 8, class 2, 2 m: friction 32; no negative friction;
    //   clay c 80, class 1, 3 m: friction min(80, 60) x 3 = 180; class 1
    //     counts the friction 180 in the class-1 clay sum, not qu L / 2 = 240;
    //   sand N 30, class 1, 3 m (the toe): friction 180, class-1 sand 180.
    // Friction sums (classes 0, 1, 2): sand 32 + 180 = 212, clay 60 + 180 =
    // 240, F = 452. Tip term (sand at the toe): (30 + 30)/2 x 300 x Ap = 7065.
    // Ru = M F U + tip = 2 x 452 x 3.142 + 7065 = 9905.368; Ra = Ru / 2.5 =
    // 3962.147. Negative friction force (60 + 20) U = 251.36; capacity
    // (180 + 180) M U + tip = 2262.24 + 7065 = 9327.24.
    frame_gen::PileInput in = LayeredPile(
        {{2.0, Clay(0, 30)}, {2.0, Sand(5, 3)}, {2.0, Sand(8, 2)}, {3.0, Clay(0, 80, 1)}, {3.0, Sand(30, 1)}});
    in.conditions.SkinFrictionFactor = 2;
    in.conditions.CohesionCap = 60.0;
    const auto r = RunPile(in);
    const exchange::PileBearing& b = r->Bearing();
    ASSERT_EQ(b.Layers.size(), 5u);
    struct RunRow {
        double sand, adhesion, clay, negSand, negClay;
        int bearing;
    };
    const RunRow runs[] = {{0, 30, 60, 0, 60, 0}, {20, 0, 0, 20, 0, 3}, {32, 0, 0, 32, 0, 2},
                           {0, 60, 180, 0, 240, 1}, {180, 0, 0, 180, 0, 1}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(b.Layers[i].TwoNiLi, runs[i].sand);
        EXPECT_DOUBLE_EQ(b.Layers[i].Adhesion, runs[i].adhesion);
        EXPECT_DOUBLE_EQ(b.Layers[i].AdhesionLi, runs[i].clay);
        EXPECT_DOUBLE_EQ(b.Layers[i].FrictionSandTerm, runs[i].negSand);
        EXPECT_DOUBLE_EQ(b.Layers[i].FrictionClayTerm, runs[i].negClay);
        EXPECT_EQ(b.Layers[i].LayerKind, runs[i].bearing);
    }
    EXPECT_EQ(b.Totals, (std::array<double, 7>{212, 240, 0, 20, 60, 180, 180}));
    EXPECT_NEAR(b.NegativeFriction, 251.36, 1e-6);
    EXPECT_NEAR(b.TipCapacity, 9327.24, 1e-6);
    EXPECT_DOUBLE_EQ(b.Cases[0].UltimateBearing, 9905.368);
    EXPECT_DOUBLE_EQ(b.Cases[0].AllowableBearing, 3962.147);
}

TEST(SoilRuns, MeanCohesionIsAPairwiseAverage) {
    // Three members of one clay layer whose cohesion grows by 10 kN/m2 per
    // metre, centred 1, 2 and 4 m deep (1, 1 and 3 m long): mean cohesions
    // 10, 20, 40. The run takes them from the top: its mean cohesion is the
    // running pairwise average (10 + 20)/2 = 15, (15 + 40)/2 = 27.5; its
    // adhesion the length-weighted mean (10 + 20 + 40 x 3)/5 = 30; its
    // friction and negative friction the sums 10 + 20 + 120 = 150 and
    // qu L / 2 = 10 + 20 + 120 = 150; qu is the top member's, 20. (N 2 gives
    // the pile its beta.)
    frame_gen::PileInput in;
    in.sections = {kPipe};
    in.soils = {frame_gen::GivenKhSoil(2.0, 30000.0, 0, 0.0, 10.0)};
    in.nodes = {{0.0, -5.5}, {0.0, -2.5}, {0.0, -1.5}, {0.0, -0.5}, {0.0, 5.0}};
    in.members = {{0, 1}, {0, 1}, {0, 1}, {0, 0}};
    in.loadSets.push_back({0.0, 1000.0, 0, 0, 0, 0});
    in.headLoadSet[0] = 1;
    in.conditions.CohesionCap = 100.0;
    const auto r = RunPile(in);
    const exchange::PileBearing& b = r->Bearing();
    ASSERT_EQ(b.Layers.size(), 1u);
    EXPECT_DOUBLE_EQ(b.Layers[0].Thickness, 5.0);
    EXPECT_DOUBLE_EQ(b.Layers[0].LayerCohesion, 27.5);
    EXPECT_DOUBLE_EQ(b.Layers[0].Adhesion, 30.0);
    EXPECT_DOUBLE_EQ(b.Layers[0].AdhesionLi, 150.0);
    EXPECT_DOUBLE_EQ(b.Layers[0].FrictionClayTerm, 150.0);
    EXPECT_DOUBLE_EQ(b.Layers[0].LayerQu, 20.0);
    // One section from the toe to the head.
    ASSERT_EQ(b.ElementRows.size(), 1u);
    EXPECT_EQ(b.ElementRows[0], (std::array<double, 3>{10.5, 0.04946, 3.808}));
    EXPECT_EQ(r->Embedment().EmbedLayers.size(), 1u);
}

TEST(Embedment, LayeredMethodStopsAtTheLimit) {
    // Method 2 with the limit X = 2.5: beta = (kh D / 4 E I)^(1/4) with the
    // uncorroded I = 0.00598, 4 E I = 4.784e6. From the ground: kh 10000 over
    // 4 m, beta 0.213822, beta l 0.855288; kh 40000 over 6 m, beta 0.302390,
    // 6 beta = 1.814 would pass 2.5: it counts (2.5 + 0.001 - 0.855288) /
    // 0.302390 = 5.442353 m, beta l 1.645712; kh 90000 below (beta 0.370351)
    // gets nothing.
    frame_gen::PileInput in =
        LayeredPile({{4.0, Sand(10, 0, 10000)}, {6.0, Sand(20, 0, 40000)}, {10.0, Sand(30, 0, 90000)}});
    in.conditions.EmbedmentCheck = 1;
    in.conditions.EmbedmentX = 2.5;
    const auto r = RunPile(in);
    EXPECT_EQ(r->embedment.EmbedmentMode, 1);
    EXPECT_EQ(r->embedment.EmbedmentValue, 2.5);
    const exchange::PileEmbedment& e = r->Embedment();
    EXPECT_EQ(e.EmbedmentLength, 20.0);
    ASSERT_EQ(e.EmbedLayers.size(), 3u);
    struct RowValues {
        double length, kh, beta, betaLength;
    };
    const RowValues rows[] = {{4.0, 10000, 0.213822, 0.855288}, {5.442353, 40000, 0.302390, 1.645712}, {0, 90000, 0.370351, 0}};
    for (int i = 0; i < 3; ++i)
        for (int v = 0; v < 2; ++v) {
            SCOPED_TRACE(std::to_string(i) + " variant " + std::to_string(v));
            EXPECT_NEAR(e.EmbedLayers[i].Length[v], rows[i].length, 1e-6);
            EXPECT_EQ(e.EmbedLayers[i].Subgrade[v], rows[i].kh);
            EXPECT_NEAR(e.EmbedLayers[i].Beta[v], rows[i].beta, 1e-6);
            EXPECT_NEAR(e.EmbedLayers[i].BetaLength[v], rows[i].betaLength, 1e-6);
            EXPECT_EQ(e.EmbedLayers[i].Inertia, 0.00598);
        }
}

TEST(Embedment, DepthOneOverBetaWithTheSectionAtTheGround) {
    // Method 1 looks for the depth z where z = 1/beta, beta = (kh D / 4 E I)^(1/4)
    // of the mean kh over z, with the section of the pile at the ground (D 1 m,
    // E 2e8 kN/m2, a 19 mm wall: I 0.00704), whatever wall lies below. From the
    // ground: kh 16000 over 4 m, then kh 11280 over 7 m. At z = 4 the mean is
    // 16000 and 1/beta = (4 x 2e8 x 0.00704 / 16000)^(1/4) = 4.3315 > 4: the
    // depth lies deeper, where the mean falls as (64000 + 11280 (z - 4)) / z;
    // z = 1/beta at z = 4.35813, to the mm 4.358: kh = (64000 + 11280 x 0.358)
    // / 4.358 = 15612.26, beta = (15612.26 / 5.632e6)^(1/4) = 0.229457. A 12 mm
    // wall (I 0.00454) from 4 m down changes nothing.
    for (int lowerSection : {0, 1}) {
        SCOPED_TRACE(lowerSection);
        frame_gen::PileInput in =
            LayeredPile({{4.0, Sand(8, 0, 16000)}, {7.0, Sand(10, 0, 11280), lowerSection}});
        in.sections = {frame_gen::GivenPipe(0.019, 0.05856, 0.00704, 0.014, 0.347),
                       frame_gen::GivenPipe(0.012, 0.03725, 0.00454, 0.00909, 0.349)};
        const auto r = RunPile(in);
        EXPECT_TRUE(r->warnings.empty());
        const exchange::PileEmbedment& e = r->Embedment();
        EXPECT_EQ(e.EmbedInertia, 0.00704);
        for (int v = 0; v < 2; ++v) {
            EXPECT_DOUBLE_EQ(e.MeanDepth[v], 4.358);
            EXPECT_NEAR(e.MeanSubgrade[v], 15612.26, 0.005);
            EXPECT_NEAR(e.MeanBeta[v], 0.229457, 1e-6);
        }
    }
}

TEST(Embedment, MeanOverStretchesByHand) {
    // FindEmbedmentMean on stretches (length, kh) worked by hand; c = D / (4 E I)
    // with D 1.2, E 2e8, I 0.0122: 1.229508e-7. The depth z solves z^3 S(z) c
    // = 1 with S(z) the sum of kh x l down to z, rounded to the mm; kh = S(z)/z,
    // beta = (kh c)^(1/4).
    //  a) kh 20000 throughout: z^4 = 1 / (20000 c) = 406.667, z = 4.4907 ->
    //     4.491: kh 20000, beta = (2.459016e-3)^(1/4) = 0.222685.
    //  b) 4 m of kh 20000 (1/beta 4.4907 > 4 at 4 m), then kh 10200: z^3
    //     (80000 + 10200 (z - 4)) c = 1 at z = 4.56099 -> 4.561: kh = (80000 +
    //     10200 x 0.561) / 4.561 = 18794.61, beta = (18794.61 c)^(1/4) = 0.219251.
    //  c) 2 m only: 1/beta lies below the tip; the mean over the whole length.
    //  d) a mean that never turns positive: no value.
    struct Row {
        const char* what;
        std::vector<frame::EmbedmentStretch> stretches;
        double depth, kh, beta;
        bool settled;
    };
    const Row rows[] = {
        {"one stretch", {{30.0, 20000.0}}, 4.491, 20000.0, 0.222685, true},
        {"into the softer layer", {{4.0, 20000.0}, {20.0, 10200.0}}, 4.561, 18794.61, 0.219251, true},
        {"below the tip", {{2.0, 20000.0}}, 2.0, 20000.0, 0.222685, true},
        {"never positive", {{5.0, -60000.0}, {3.0, 50000.0}}, 0.0, -1.0, -1.0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const frame::EmbedmentMean m = frame::FindEmbedmentMean(row.stretches, 1.2, 2e8, 0.0122, 0);
        EXPECT_EQ(m.settled, row.settled);
        if (row.settled) {
            EXPECT_DOUBLE_EQ(m.depth, row.depth);
        }
        EXPECT_NEAR(m.kh, row.kh, 0.005);
        EXPECT_NEAR(m.beta, row.beta, 1e-6);
    }
}
