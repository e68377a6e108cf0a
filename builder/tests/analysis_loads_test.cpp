#include <gtest/gtest.h>

#include <algorithm>

#include "builder/build_job.hpp"

using builder::CBuildJob;

namespace {

// A deck of `count` members in a row, nodes at x = 0, 1, 2, ...
struct Deck {
    CBuildJob job;
    Deck(int count) {
        job.Loads = std::make_unique<builder::CExternalLoads>();
        job.SeismicCoefficient = 0.2;
        builder::CModelNode* prev = job.NewNode();
        for (int k = 0; k < count; ++k) {
            builder::CModelNode* next = job.NewNode();
            next->X = k + 1.0;
            builder::CModelMember* m = job.NewMember();
            m->NodeI = prev;
            m->NodeJ = next;
            m->Kind = 1;
            job.DeckMembers.push_back(m);
            prev = next;
        }
    }
    builder::CModelNode& Node(int k) { return k == 0 ? *job.DeckMembers[0]->NodeI : *job.DeckMembers[k - 1]->NodeJ; }
};

}  // namespace

TEST(AnalysisLoads, SeismicInertiaOfAVerticalLoad) {
    for (int flag : {0, 1}) {
        Deck deck(1);
        deck.job.Loads->Cases[1].moment_switch = flag;
        deck.job.Loads->Cases[1].action_height = 1.5;
        auto& n = deck.Node(1);
        n.CaseLoads[1][1] = 100.0;
        n.AnalysisLoads[1][9] = 30.0;  // dead load at the node
        deck.job.BuildNodeAnalysisLoads(0, 1);
        EXPECT_DOUBLE_EQ(n.AnalysisLoads[0][1], 20.0);
        EXPECT_DOUBLE_EQ(n.AnalysisLoads[0][2], -20.0);
        EXPECT_DOUBLE_EQ(n.AnalysisLoads[0][20], 20.0);
        EXPECT_DOUBLE_EQ(n.AnalysisLoads[0][21], -20.0);
        EXPECT_DOUBLE_EQ(n.AnalysisLoads[1][12], 70.0);
        EXPECT_DOUBLE_EQ(n.AnalysisLoads[5][1], flag ? 30.0 : 0.0);
        EXPECT_DOUBLE_EQ(n.AnalysisLoads[5][2], flag ? -30.0 : 0.0);
    }
}

// The seismic sum chapter 2 prints adds, row by row, the horizontal force
// the analysis puts on the row's node (positive sense, kh = 0.2):
//   earthquake, V 100:                         kh x V = 20
//   earthquake, V 40, H 5 with state 0:        H is not applied, 0.2 x 40 = 8
//   earthquake, V 40, H 5 with state 1:        H replaces kh x V: 5
//   crane and earthquake, V 40, H 5, state 1:  H + kh x V = 5 + 8 = 13
//   crane at rest, V 50:                       0.2 x 50 = 10
//   working crane, V 50, H 12:                 its own 12, the crane's seismic
//                                              load (listed apart), 0 here
TEST(AnalysisLoads, RowSeismicForceIsWhatTheNodeTakes) {
    struct Row {
        int caseNo;
        double V, H;
        int crane, state;
        double own, inertia, applied;
    };
    for (const Row& r : {Row{1, 100.0, 0.0, 0, 0, 0.0, 20.0, 20.0}, Row{1, 40.0, 5.0, 0, 0, 0.0, 8.0, 8.0},
                         Row{1, 40.0, 5.0, 0, 1, 5.0, 0.0, 5.0}, Row{3, 40.0, 5.0, 0, 1, 5.0, 8.0, 13.0},
                         Row{3, 50.0, 0.0, 1, 0, 0.0, 10.0, 10.0}, Row{3, 50.0, 12.0, 1, 1, 0.0, 0.0, 12.0}}) {
        SCOPED_TRACE(testing::Message() << r.caseNo << " " << r.H << " " << r.crane << r.state);
        Deck deck(1);
        builder::CLoadRow row;
        row.V = r.V;
        row.H = r.H;
        row.crane_flag = r.crane;
        row.crane_state = r.state;
        row.RowKind = r.crane != 0 ? r.caseNo : 0;
        const CBuildJob::RowSeismicForce f = deck.job.RowSeismic(row, r.caseNo);
        EXPECT_DOUBLE_EQ(f.own, r.own);
        EXPECT_DOUBLE_EQ(f.inertia, r.inertia);
        // The node as the point-load step leaves it, then its analysis loads.
        auto& n = deck.Node(0);
        const int s = r.caseNo;
        n.CaseLoads[0][s] = row.H * row.crane_state;
        n.CaseLoads[1][s] = row.V;
        n.LoadKind[s] = row.RowKind;
        n.CraneMark[s] = row.crane_flag;
        n.LoadState[s] = row.crane_state;
        deck.job.BuildNodeAnalysisLoads(0, 0);
        EXPECT_DOUBLE_EQ(n.CaseLoads[0][s == 1 ? 1 : 5], r.applied);
        const double crane = deck.job.CraneSeismicHorizontal[0];
        EXPECT_DOUBLE_EQ(f.own + f.inertia + crane, r.applied);
    }
}

TEST(AnalysisLoads, WorkingCraneBothSenses) {
    Deck deck(1);
    auto& n = deck.Node(0);
    n.CaseLoads[0][2] = 10.0;
    n.CaseLoads[1][2] = 50.0;
    n.LoadKind[2] = 2;
    n.CraneMark[2] = 1;
    n.LoadState[2] = 1;
    deck.job.BuildNodeAnalysisLoads(0, 0);
    EXPECT_DOUBLE_EQ(n.AnalysisLoads[0][3], 10.0);
    EXPECT_DOUBLE_EQ(n.AnalysisLoads[0][4], -10.0);
    EXPECT_DOUBLE_EQ(n.AnalysisLoads[0][24], 10.0);
    EXPECT_DOUBLE_EQ(n.AnalysisLoads[0][25], -10.0);
    EXPECT_DOUBLE_EQ(n.AnalysisLoads[1][24], 50.0);
    EXPECT_DOUBLE_EQ(deck.job.CraneHorizontal[0], 10.0);
}

TEST(AnalysisLoads, IdenticalNodesShareOneSet) {
    Deck deck(3);
    for (int k : {1, 3}) deck.Node(k).CaseLoads[1][0] = 40.0;
    deck.job.BuildNodeAnalysisLoads(0, 0);
    for (int k = 0; k < 3; ++k) deck.job.BuildNodeAnalysisLoads(k, 1);
    EXPECT_EQ(deck.job.CollectNodeLoads(), 2);
    EXPECT_EQ(deck.Node(1).LoadSetNo[0], 1);
    EXPECT_EQ(deck.Node(3).LoadSetNo[0], 1);
    for (int a = 0; a < 32; ++a) EXPECT_EQ(deck.Node(2).LoadSetNo[a], 0);
}

TEST(AnalysisLoads, MemberSlotsAndSharingScale) {
    for (int sharing : {0, 1}) {
        Deck deck(1);
        auto& job = deck.job;
        job.basic.calc_direction = 1;
        job.basic.pier_type = 1;
        job.HorizontalSharingFlag = sharing;
        job.SharingWidthAcross = 4.0;
        job.HorizontalSharingWidth = 3.0;
        auto& m = *job.DeckMembers[0];
        for (int s = 0; s <= 3; ++s) m.CaseLoads[2][s] = m.CaseLoads[3][s] = 10.0 * (s + 1);
        m.CaseLoads[2][9] = m.CaseLoads[3][9] = 5.0;
        m.CaseLoads[2][30] = m.CaseLoads[3][30] = -2.0;
        job.DesignCaseUpliftFlags[0] = 1;
        job.BuildMemberAnalysisLoads(0);
        EXPECT_DOUBLE_EQ(m.CaseLoads[2][2], 20.0);  // earthquake, negative sense
        EXPECT_DOUBLE_EQ(m.CaseLoads[2][4], 30.0);
        EXPECT_DOUBLE_EQ(m.CaseLoads[2][6], 40.0);
        EXPECT_DOUBLE_EQ(m.CaseLoads[2][11], 10.0 - 5.0 + 2.0);
        EXPECT_DOUBLE_EQ(m.CaseLoads[2][12], 20.0 - 5.0);
        EXPECT_DOUBLE_EQ(m.CaseLoads[2][20], sharing ? 15.0 : 20.0);
        EXPECT_DOUBLE_EQ(m.CaseLoads[2][23], sharing ? 30.0 : 40.0);
        EXPECT_DOUBLE_EQ(m.CaseLoads[2][1], 20.0);  // the design cases themselves stay
    }
}

// The connecting slab rests whole on the studied row: of its 2 kN/m2 over
// the 4 m loading width, 8 kN/m of the seismic case's 20 kN/m, the row's
// share is W' over the plan width, 3 / 12, not W'/B = 3 / 4 as of the deck:
// (20 - 8) x 3 / 4 + 8 x 3 / 12 = 9 + 2 = 11 kN/m.
TEST(AnalysisLoads, TheConnectingSlabIsSharedAsAWholeSlab) {
    Deck deck(1);
    auto& job = deck.job;
    job.basic.calc_direction = 1;
    job.basic.pier_type = 1;
    job.HorizontalSharingFlag = 1;
    job.SharingWidthAcross = 4.0;
    job.HorizontalSharingWidth = 3.0;
    job.geometry.block_width = 12.0;
    auto& m = *job.DeckMembers[0];
    m.LoadingWidth = 4.0;
    m.SlabIntensity = 2.0;
    for (int s = 0; s <= 3; ++s) m.CaseLoads[2][s] = m.CaseLoads[3][s] = 10.0 * (s + 1);
    job.BuildMemberAnalysisLoads(0);
    EXPECT_DOUBLE_EQ(m.CaseLoads[2][20], 11.0);
    EXPECT_DOUBLE_EQ(m.CaseLoads[3][20], 11.0);
    // The crane-and-seismic case, 40 kN/m: (40 - 8) x 3 / 4 + 2 = 26.
    EXPECT_DOUBLE_EQ(m.CaseLoads[2][23], 26.0);
}

TEST(FrameInput, NodeLoadSetTurnsWithTheDirection) {
    for (int direction : {0, 1}) {
        CBuildJob job;
        job.basic.calc_direction = direction;
        builder::CNodeLoad set;
        double values[6] = {10.0, -20.0, 0.0, 0.0, 0.0, 5.0};
        std::copy(values, values + 6, set.Values);
        job.NodeLoads = {builder::CNodeLoad{}, set};
        auto lines = exchange::FrameInputLines(job.FrameInputRecord());
        auto it = std::find(lines.begin(), lines.end(), "100,2");
        ASSERT_NE(it, lines.end());
        EXPECT_EQ(*(it + 2), direction == 0 ? "10.000,-20.000,0.000,0.000,0.000,5.000,1"
                                            : "0.000,-20.000,-10.000,-5.000,0.000,0.000,1");
        EXPECT_EQ(lines.back(), "9999,0");
    }
}

// The factor M of the bearing capacity M F U + tip is 1 in every job, read
// from a project or not: the project has no input for it, and 0 would drop
// the skin friction from the capacity.
TEST(FrameInput, SkinFrictionCountsWhole) {
    CBuildJob job;
    EXPECT_EQ(job.FrameInputRecord().Conditions.SkinFrictionFactor, 1);
}
