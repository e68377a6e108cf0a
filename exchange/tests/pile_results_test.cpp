// Velmik's pile result files: every field the writer writes the reader gives
// back, in each layout a file has.

#include <type_traits>

#include "common/refusal.hpp"
#include "exchange/bearing_results.hpp"
#include "exchange/embedment_results.hpp"
#include "exchange/pile_diagrams.hpp"
#include "exchange/pile_head_results.hpp"
#include "exchange_folder.hpp"

namespace exchange {
namespace {

// Gives every field its own value (exact in six decimals): a field the
// reader takes into another's place changes the lines written again.
class ValueFiller {
public:
    double R() { return 0.125 * static_cast<double>(++n_) - 40.0; }
    int I() { return ++i_ % 7 - 2; }
    template <typename T>
    void Fill(T& v) {
        if constexpr (std::is_same_v<T, double>)
            v = R();
        else if constexpr (std::is_same_v<T, int>)
            v = I();
        else
            for (auto& x : v) Fill(x);
    }

private:
    int n_ = 0, i_ = 0;
};

class PileResultFiles : public test::ExchangeFolder {};

// Two piles of each method.
PileHeadResults HeadResults(int method) {
    ValueFiller x;
    PileHeadResults f;
    f.DesignMethod = method;
    if (method == 0) {
        f.HeadBearingStress = x.R();
        f.HeadShearStress = x.R();
    }
    for (int k = 0; k < 2; ++k) {
        if (method == 0) {
            PileHeadAllowable& p = f.Allowable.emplace_back();
            p.PunchDepth = x.R();
            p.PullDepth = x.R();
            x.Fill(p.SideDepth);
            for (PileHeadAllowableCase& c : p.Cases)
                c = {x.R(), x.R(), x.R(), x.R(), x.R(), x.I(), x.R(), x.R(), x.R(), x.R(), x.R(), x.R(), x.R(), x.R()};
            continue;
        }
        PileHeadLimitState& p = f.LimitState.emplace_back();
        x.Fill(p.DesignTermsA);
        x.Fill(p.DesignTermsB);
        x.Fill(p.DesignRowTotals);
        p.EmbedLength = x.R();
        x.Fill(p.EdgeDistance);
        for (PileHeadLimitGroup& g : p.Groups) {
            x.Fill(g.CheckSwitches);
            g.DesignCompressiveStrength = x.R();
            g.PunchingStrength = x.R();
            g.BondStrength = x.R();
            g.BearingStrength = x.R();
            g.StructureFactor = x.R();
            x.Fill(g.ShearHorizontalForce);
            x.Fill(g.ShearVerticalForce);
            g.EmbedForceA = x.R();
            g.EmbedForceB = x.R();
            g.Perimeter = x.R();
            g.Width = x.R();
            x.Fill(g.PunchingTerms);
            x.Fill(g.PunchingCapacity);
            x.Fill(g.PunchingRatio);
            x.Fill(g.HorizontalShear);
            g.RequiredLengthAxial = x.R();
            g.RequiredLengthMoment = x.R();
            g.HorizontalShearStrength = x.R();
        }
    }
    return f;
}

TEST_F(PileResultFiles, PileHeadEveryFieldComesBack) {
    for (int method : {0, 1}) {
        SCOPED_TRACE(method == 0 ? "allowable stress" : "limit state");
        const PileHeadResults written = HeadResults(method);
        ASSERT_TRUE(WritePileHeadResults(dir, written));
        const PileHeadResults read = ReadPileHeadResults(dir, 2, method);
        EXPECT_EQ(PileHeadResultLines(read), PileHeadResultLines(written));
        EXPECT_EQ(PileHeadResultLines(written).size(), method == 0 ? 1u + 2 * 28 : 2 * 121u);
    }
    // γi, which the limit-state pages print beside each check, under its name.
    const PileHeadResults read = ReadPileHeadResults(dir, 2, 1);
    EXPECT_EQ(read.LimitState[1].Groups[5].StructureFactor, HeadResults(1).LimitState[1].Groups[5].StructureFactor);
}

TEST_F(PileResultFiles, PileHeadLines) {
    const std::vector<std::string> lines = PileHeadResultLines(HeadResults(0));
    EXPECT_EQ(lines[0], "-39.875000,-39.750000");
    EXPECT_EQ(lines[2], "-39.125000,-39.000000,-38.875000,-38.750000,-38.625000,-1");
    EXPECT_EQ(PileHeadResultLines(HeadResults(1))[54 + 1], "-1,0,1,2,3");
}

TEST_F(PileResultFiles, PileHeadRefusals) {
    EXPECT_THROW(ReadPileHeadResults(dir, 2, 0), common::Refusal);  // missing
    ASSERT_TRUE(WritePileHeadResults(dir, HeadResults(0)));
    EXPECT_THROW(ReadPileHeadResults(dir, 3, 0), common::Refusal);  // ends early
    EXPECT_THROW(ReadPileHeadResults(dir, 1, 0), common::Refusal);  // goes on after the last block
    EXPECT_THROW(ReadPileHeadResults(dir, 2, 1), common::Refusal);  // another method
}

// Two piles of each method, the second without layer rows. The average-β
// rows hold one length for both states.
EmbedmentResults Embedment(int method) {
    ValueFiller x;
    EmbedmentResults f{method, x.R(), {}};
    for (int k = 0; k < 2; ++k) {
        PileEmbedment& p = f.Piles.emplace_back();
        p.EmbedDiameter = x.R();
        p.EmbedInertia = x.R();
        p.EmbedmentLength = x.R();
        p.EmbedModulus = x.R();
        if (method == 0) {
            x.Fill(p.MeanSubgrade);
            x.Fill(p.MeanBeta);
            x.Fill(p.MeanDepth);
        }
        for (int r = 0; k == 0 && r < 3; ++r) {
            EmbedmentLayer& l = p.EmbedLayers.emplace_back();
            l.Length[0] = l.Length[1] = x.R();
            x.Fill(l.Subgrade);
            if (method == 0) continue;
            l.Length[1] = x.R();
            l.Inertia = x.R();
            x.Fill(l.Beta);
            x.Fill(l.BetaLength);
        }
    }
    return f;
}

TEST_F(PileResultFiles, EmbedmentEveryFieldComesBack) {
    for (int method : {0, 1}) {
        SCOPED_TRACE(method == 0 ? "average beta" : "layered");
        const EmbedmentResults written = Embedment(method);
        ASSERT_TRUE(WriteEmbedmentResults(dir, written));
        const EmbedmentResults read = ReadEmbedmentResults(dir, 2);
        EXPECT_EQ(EmbedmentResultLines(read), EmbedmentResultLines(written));
        EXPECT_EQ(read.Piles[0].EmbedLayers[2].Length, written.Piles[0].EmbedLayers[2].Length);
        EXPECT_TRUE(read.Piles[1].EmbedLayers.empty());
    }
    EXPECT_EQ(EmbedmentResultLines(Embedment(0))[0], "0,-39.875000");
    EXPECT_THROW(ReadEmbedmentResults(dir, 3), common::Refusal);
    EXPECT_THROW(ReadEmbedmentResults(dir, 1), common::Refusal);
}

// Two piles, the second without section or soil runs.
BearingResults Bearing() {
    ValueFiller x;
    BearingResults f;
    x.Fill(f.BearingFileFlags);
    for (int k = 0; k < 2; ++k) {
        PileBearing& b = f.Piles.emplace_back();
        b.FrictionPile = x.I();
        for (int r = 0; k == 0 && r < 2; ++r) x.Fill(b.ElementRows.emplace_back());
        b.WeightBeforeCorrosion = x.R();
        b.WeightAfterCorrosion = x.R();
        for (int r = 0; k == 0 && r < 3; ++r)
            b.Layers.push_back({x.R(), x.R(), x.R(), x.R(), x.R(), x.R(), x.R(), x.R(), x.R(), x.I()});
        x.Fill(b.Totals);
        x.Fill(b.FormulaCodes);
        for (double* v : {&b.TipN1, &b.TipN2, &b.TipClosure, &b.TipArea, &b.Perimeter, &b.TipDiameter,
                          &b.EffectiveArea, &b.NegativeFriction, &b.TipCapacity})
            *v = x.R();
        for (BearingCase& c : b.Cases) c = {x.I(), x.R(), x.R(), x.R()};
    }
    return f;
}

TEST_F(PileResultFiles, BearingEveryFieldComesBack) {
    const BearingResults written = Bearing();
    ASSERT_TRUE(WriteBearingResults(dir, written));
    const BearingResults read = ReadBearingResults(dir, 2);
    EXPECT_EQ(BearingResultLines(read), BearingResultLines(written));
    EXPECT_EQ(read.Piles[0].Layers[2].LayerKind, written.Piles[0].Layers[2].LayerKind);
    EXPECT_TRUE(read.Piles[1].Layers.empty());
    EXPECT_EQ(BearingResultLines(written)[0], "-1,0,1,2");
    EXPECT_THROW(ReadBearingResults(dir, 3), common::Refusal);
    EXPECT_THROW(ReadBearingResults(dir, 1), common::Refusal);
}

DiagramPoint Point(ValueFiller& x, bool flag) {
    DiagramPoint d{x.R(), x.R(), x.R(), x.R(), x.R(), x.R(), x.R(), 0};
    d.Position = 40.0 + d.Position;  // a depth or position is not negative
    if (flag) d.Flag = x.I();
    return d;
}

// kuidata.csv of two piles of two and three points; dmndata.csv of a pile
// and a deck line.
TEST_F(PileResultFiles, DiagramsEveryFieldComesBack) {
    ValueFiller x;
    PileSectionResults sections;
    for (int n : {2, 3}) {
        PileSectionDiagram& p = sections.Piles.emplace_back();
        p.PointCount = n;
        for (auto& points : p.Cases)
            for (int k = 0; k < n; ++k) points.push_back(Point(x, true));
    }
    ASSERT_TRUE(WritePileSectionResults(dir, sections));
    EXPECT_EQ(PileSectionResultLines(ReadPileSectionResults(dir, 2)), PileSectionResultLines(sections));
    EXPECT_THROW(ReadPileSectionResults(dir, 1), common::Refusal);
    EXPECT_EQ(PileSectionResultLines(sections)[1],
              "0.125000,-39.750000,-39.625000,-39.500000,-39.375000,-39.250000,-39.125000,-1");

    PileForceDiagrams diagrams;
    diagrams.Groups = {{3, 1}, {2, 0}};
    for (auto& groups : diagrams.Cases)
        for (const DiagramGroup& g : diagrams.Groups) {
            auto& points = groups.emplace_back();
            for (int k = 0; k < g.PointCount; ++k) points.push_back(Point(x, false));
        }
    ASSERT_TRUE(WritePileForceDiagrams(dir, diagrams));
    const PileForceDiagrams read = ReadPileForceDiagrams(dir);
    EXPECT_EQ(PileForceDiagramLines(read), PileForceDiagramLines(diagrams));
    EXPECT_EQ(read.Groups[1].Kind, 0);
    EXPECT_EQ(read.Cases[33][1][1].Moment, diagrams.Cases[33][1][1].Moment);
}

}  // namespace
}  // namespace exchange
