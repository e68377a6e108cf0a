// Velmik's pile result files: every field the writer writes the reader gives
// back, in each layout a file has.

#include <type_traits>

#include "common/refusal.hpp"
#include "exchange/bearing_results.hpp"
#include "exchange/embedment_results.hpp"
#include "exchange/pile_diagrams.hpp"
#include "exchange/pile_head_results.hpp"
#include "exchange/support_reactions.hpp"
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

// Two piles, the first with a joint and two check ranges, the second with
// neither; two supports.
SupportReactions Reactions(int stressCheckPoint) {
    ValueFiller x;
    SupportReactions f;
    f.StressCheckPoint = stressCheckPoint;
    auto section = [&x] { return CheckSection{x.R(), x.R(), x.R()}; };
    auto stress = [&x] { return StressCheck{x.R(), x.R(), x.R(), x.R(), x.R(), x.R()}; };
    for (int k = 0; k < 2; ++k) {
        PileCheck& p = f.Piles.emplace_back();
        p.JointElement = k == 0 ? 3 : -1;
        x.Fill(p.BucklingLength);
        x.Fill(p.InverseBeta);
        p.HeadSection = section();
        if (k == 0) p.JointSection = section();
        const int ranges = stressCheckPoint == 0 || k == 1 ? 0 : 2;
        for (int r = 0; r < ranges; ++r) p.Ranges.push_back({x.R(), x.R(), section()});
        for (PileCheckCase& c : p.Cases) {
            c.Upper = {x.R(), x.R(), x.I()};
            c.SoilMax = {x.R(), x.R(), x.I()};
            c.HalfMoment = x.R();
            c.HalfMomentDepth = x.R();
            c.JointReductionRate = x.R();
            for (int r = 0; r < (stressCheckPoint == 0 ? 1 : ranges); ++r) {
                CheckPoint& q = c.Points.emplace_back();
                q.Moment = x.R();
                q.Axial = x.R();
                q.Slenderness = x.R();
                if (stressCheckPoint == 0) q.Section = section();
                q.Stress = stress();
            }
            if (k == 1) continue;
            c.JointAxial = x.R();
            c.JointMoment = x.R();
            c.JointStress = stress();
        }
        for (HeadValues& h : p.Heads) {
            x.Fill(h.SectionForces);
            x.Fill(h.Displacements);
            x.Fill(h.ActingForces);
        }
    }
    for (int k = 0; k < 2; ++k) {
        SupportReaction& s = f.Supports.emplace_back();
        s.NodeNumber = 40 + k;
        x.Fill(s.SectionForces);
        x.Fill(s.ActingForces);
        x.Fill(s.Displacements);
    }
    return f;
}

TEST_F(PileResultFiles, SupportReactionsEveryFieldComesBack) {
    for (int variant : {0, 1}) {
        SCOPED_TRACE(variant == 0 ? "at the largest moment" : "by ranges");
        const SupportReactions written = Reactions(variant);
        ASSERT_TRUE(WriteSupportReactions(dir, written));
        const SupportReactions read = ReadSupportReactions(dir, 2, variant);
        EXPECT_EQ(SupportReactionLines(read), SupportReactionLines(written));
        EXPECT_EQ(read.Supports[1].NodeNumber, 41);
        EXPECT_EQ(read.Piles[1].Heads[33].ActingForces, written.Piles[1].Heads[33].ActingForces);
        EXPECT_EQ(read.Piles[0].Cases[8].JointStress.TensionStress, written.Piles[0].Cases[8].JointStress.TensionStress);
        // Pile data 4 + 3 lines (by ranges 4 + 1 + 2 x 2 and 3 + 1); per
        // case the jointed pile 6 + 3 + 3 + 3 lines (by ranges 6 + 1 + 2 x 3
        // + 3), the other 6 + 3 (6 + 1); the support count, 2 x 34 x 4
        // support lines and 2 x 25 x 3 head lines.
        const std::size_t lines = variant == 0 ? 7 + 9 * (12 + 9) : 13 + 9 * (16 + 7);
        EXPECT_EQ(SupportReactionLines(written).size(), lines + 1 + 272 + 150);
    }
    // The check at the largest moment writes its section among its forces.
    const std::vector<std::string> lines = SupportReactionLines(Reactions(0));
    EXPECT_EQ(lines[0], "3");
    EXPECT_EQ(lines[1], "-39.875000,-39.625000,-39.750000,-39.500000");
    // M (value 18), Z (22), N (19), A (21), r (23), λ (20) of the first case.
    EXPECT_EQ(lines[7 + 6], "-37.750000,-37.250000,-37.625000,-37.375000,-37.125000,-37.500000");
}

TEST_F(PileResultFiles, SupportReactionsRefusals) {
    EXPECT_THROW(ReadSupportReactions(dir, 2, 1), common::Refusal);  // missing
    ASSERT_TRUE(WriteSupportReactions(dir, Reactions(1)));
    EXPECT_THROW(ReadSupportReactions(dir, 3, 1), common::Refusal);  // ends early
    EXPECT_THROW(ReadSupportReactions(dir, 1, 1), common::Refusal);  // goes on after the last block
    EXPECT_THROW(ReadSupportReactions(dir, 2, 0), common::Refusal);  // another layout
    // Eight ranges and a joint leave no check point for the joint; a case of
    // another range count than its pile pairs forces with the wrong sections.
    for (std::size_t ranges : {8u, 1u}) {
        SupportReactions f = Reactions(1);
        f.Piles[0].Ranges.resize(ranges);
        if (ranges == 8)
            for (PileCheckCase& c : f.Piles[0].Cases) c.Points.resize(8);
        ASSERT_TRUE(WriteSupportReactions(dir, f));
        EXPECT_THROW(ReadSupportReactions(dir, 2, 1), common::Refusal) << ranges;
    }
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

// The diagram readers name a refused point only when they refuse it: the
// name must still be that of the line refused, in every way a line fails.
TEST_F(PileResultFiles, DiagramRefusalsNameTheirPointAndLine) {
    ValueFiller x;
    PileForceDiagrams diagrams;
    diagrams.Groups = {{2, 1}};
    for (auto& groups : diagrams.Cases) {
        auto& points = groups.emplace_back();
        for (int k = 0; k < 2; ++k) points.push_back(Point(x, false));
    }
    PileSectionResults sections;
    PileSectionDiagram& pile = sections.Piles.emplace_back();
    pile.PointCount = 2;
    for (auto& points : pile.Cases)
        for (int k = 0; k < 2; ++k) points.push_back(Point(x, true));
    // dmndata.csv: the count, the group, then two lines a case (line 6: the
    // second case's second point); kuidata.csv: the count, then two lines a
    // case (line 6: the third case's first point).
    struct Case {
        bool diagrams;
        int line;  // 1-based; 0: the file cut after line 5
        std::string text;
        std::string refusal;
    };
    const Case cases[] = {
        {true, 6, "1,2,3", "6行目: 部材群1のケース2の点2の値が 7 個に足りません"},
        {true, 6, "99999,0,0,0,0,0,0", "6行目: 部材群1のケース2の点2の位置 99999 m"},
        {true, 6, "1,0,0,99999,0,0,0", "6行目: 部材群1のケース2の点2の座標 99999 m"},
        {true, 0, "", "途中で終わっています（部材群1のケース2の点2の行がありません）"},
        {false, 6, "1,2,3", "6行目: 杭1のケース3の着目点1の値が 8 個に足りません"},
        {false, 6, "99999,0,0,0,0,0,0,0", "6行目: 杭1のケース3の着目点1の深さ 99999 m"},
        {false, 6, "1,0,0,0,0,99999,0,0", "6行目: 杭1のケース3の着目点1の座標 99999 m"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WritePileForceDiagrams(dir, diagrams));
        ASSERT_TRUE(WritePileSectionResults(dir, sections));
        const char* name = c.diagrams ? "dmndata.csv" : "kuidata.csv";
        std::string bytes = Bytes(name);
        std::size_t at = 0;
        for (int k = 1; k < (c.line == 0 ? 6 : c.line); ++k) at = bytes.find("\r\n", at) + 2;
        bytes = c.line == 0 ? bytes.substr(0, at) : bytes.substr(0, at) + c.text + bytes.substr(bytes.find("\r\n", at));
        Put(name, bytes);
        try {
            if (c.diagrams)
                ReadPileForceDiagrams(dir);
            else
                ReadPileSectionResults(dir, 1);
            ADD_FAILURE() << name << " line " << c.line << " read";
        } catch (const common::Refusal& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace exchange
