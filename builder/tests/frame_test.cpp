#include <gtest/gtest.h>

#include <cmath>

#include "builder/build_job.hpp"
#include "common/text_file.hpp"
#include "fixture.hpp"

using builder::CBuildJob;

namespace {

struct Built {
    std::filesystem::path dir;
    std::unique_ptr<CBuildJob> job;
    bool result = false;
    std::vector<std::string> chk;
};

Built Build(const fixture::Project& p, const std::string& name) {
    Built r;
    r.dir = fixture::TempFolder(name);
    fixture::Write(r.dir, p);
    fixture::WriteSideFiles(r.dir);
    r.job = std::make_unique<CBuildJob>(r.dir);
    r.result = r.job->RunBuild();
    common::ReadTextLines(r.dir / "CHK_DATA", r.chk);
    return r;
}

std::vector<double> DeckPositions(const CBuildJob& job) {
    std::vector<double> out;
    for (const auto* n : job.DeckNodes[job.basic.calc_direction]) out.push_back(job.basic.calc_direction == 0 ? n->X : n->Y);
    return out;
}

// A 16 m deck across the face line with pile columns at 2, 8 and 14.
fixture::Project Deck16() {
    fixture::Project p;
    p.planWidth = 16.0;
    p.columns = {2.0, 8.0, 14.0, 16.0};
    // One weight from the deck's start: no point of its own on the deck line.
    p.selfWeight[0] = {{0.0, 24.0}};
    p.uplift[1] = {1.0, 1.0, 1.0, 1.0};
    return p;
}

}  // namespace

TEST(RcFrame, DeckLineSpansAndGroups) {
    Built r = Build(Deck16(), "deckline");
    ASSERT_EQ(r.result, true) << (r.chk.size() > 2 ? r.chk[2] : "");
    const CBuildJob& job = *r.job;
    EXPECT_EQ(DeckPositions(job), (std::vector<double>{0.0, 2.0, 8.0, 14.0, 16.0}));
    for (int c = 0; c < 3; ++c) EXPECT_EQ(job.DeckNodes[0][static_cast<std::size_t>(c + 1)], job.Pile(0, c).HeadNode);
    EXPECT_EQ(job.Loads->SpanDeckLengths[1], (std::vector<double>{2.0, 6.0, 6.0, 2.0}));
    ASSERT_EQ(job.DeckMemberGroups.size(), 4u);
    for (int g = 0; g < 4; ++g) EXPECT_EQ(job.DeckMemberGroups[static_cast<std::size_t>(g)]->PileMembers.front(), job.DeckMembers[static_cast<std::size_t>(g)]);
}

TEST(RcFrame, HeadNearTheDeckStartLoadNodesAndPairs) {
    fixture::Project p = Deck16();
    // A φ800 head with its face at the deck's start (its centre 0.4 in),
    // and a pair at 8.
    p.columns = {0.4, 8.0, 8.0, 14.0, 16.0};
    // A head at the deck's edge has no room for an edge distance: one the
    // design checks by none (the limit state without horizontal punching).
    p.designMethod = 1;
    p.horizontalPunching = false;
    p.zones.assign(4, {fixture::Zone{-1.0}});
    p.piles.assign(8, fixture::Pile{});
    p.piles[1].batter = -10.0;
    p.piles[2].batter = 10.0;
    p.piles[5].batter = -10.0;
    p.piles[6].batter = 10.0;
    // The spans 0-0.4 (the overhang), 0.4-8, 8-14 and 14-16.
    p.uplift[1] = {1.0, 1.1, 1.2, 1.4};
    p.upliftMethod = 2;
    p.cases[0].rows = {{5.0, 80.0, 0.0, 0.0, 0, 0}};
    Built r = Build(p, "startpair");
    ASSERT_EQ(r.result, true);
    const CBuildJob& job = *r.job;
    EXPECT_EQ(DeckPositions(job), (std::vector<double>{0.0, 0.4, 5.0, 8.0, 14.0, 16.0}));
    EXPECT_EQ(job.DeckNodes[0][1], job.Pile(0, 0).HeadNode);
    EXPECT_EQ(job.Loads->SpanDeckLengths[1], (std::vector<double>{0.4, 8.0 - 0.4, 6.0, 2.0}));  // the pair does not stall the spans
    EXPECT_DOUBLE_EQ(job.DeckMembers[3]->SpanUpliftK, 1.2);
    EXPECT_DOUBLE_EQ(job.DeckMembers[4]->SpanUpliftK, 1.4);
    ASSERT_EQ(job.DeckMemberGroups.size(), 5u);  // cut at 0.4 (head), 5 (load), 8 and 14
    EXPECT_EQ(job.DeckNodes[0][2]->SplitFlag, 1);
    EXPECT_EQ(job.DeckNodes[0][2]->CaseLoads[1][0], 80.0);
}

TEST(RcFrame, SelfWeightAndWidthTables) {
    fixture::Project p;
    p.planWidth = 20.0;
    p.columns = {2.5, 10.0, 17.5, 20.0};
    p.selfWeight[0] = {{0.0, 9.0}, {3.0, 12.0}, {8.0, 15.0}};
    Built r = Build(p, "selfweight");
    ASSERT_EQ(r.result, true);
    const auto& records = r.job->DeckWeightRecords;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]->CaseLoads[2][0], 9.0);
    EXPECT_EQ(records[0]->CaseLoads[3][0], 12.0);
    EXPECT_EQ(records[1]->CaseLoads[2][0], 12.0);
    EXPECT_EQ(records[1]->CaseLoads[3][0], 15.0);
    EXPECT_EQ(records[2]->CaseLoads[2][0], 15.0);
    EXPECT_EQ(records[2]->CaseLoads[3][0], 15.0);
    // The weights add up to the self weight of the slab over the bent's width.
    double integral = 3.0 * 10.5 + 5.0 * 13.5 + 12.0 * 15.0;
    EXPECT_NEAR(r.job->DeckWeightTotal, integral * r.job->SharingWidthAlong, 1e-6);

    p.freeLoadingWidth = 1;
    // The table starts at the block's edge, as the page and the reader hold it.
    p.widthPoints[0] = {{0.0, 4.0}, {5.0, 2.0}};
    Built w = Build(p, "widths");
    ASSERT_EQ(w.result, true);
    double total = 0.0;
    for (const auto* m : w.job->DeckMembers) {
        double mid = (m->NodeI->X + m->NodeJ->X) * 0.5;
        EXPECT_EQ(m->LoadingWidth, mid < 5.0 ? 3.0 : 2.0) << mid;
    }
    for (const auto* rec : w.job->DeckWeightRecords) total += rec->Weight1;
    // Width 4 -> 2 linear up to 5 m is taken as its mean 3.0 over that range.
    double q = 0.0;
    q += 3.0 * 10.5 * 3.0 + 2.0 * (12.0 + 13.2) * 0.5 * 3.0 + 3.0 * (13.2 + 15.0) * 0.5 * 2.0 + 12.0 * 15.0 * 2.0;
    EXPECT_NEAR(total, q, 1e-6);
}

TEST(RcFrame, EveryHeadJoinedEveryMemberLong) {
    for (int direction : {0, 1}) {
        fixture::Project p;
        p.direction = direction;
        p.slabWidth = 4.0;
        p.cases[0].rows = {{4.0, 100.0, 0.0, 0.0, 0, 0}, {11.0, 50.0, 0.0, 0.0, 0, 0}};
        p.cases[6].rows = {{7.0, 100.0, 0.0, 0.0, 0, 0}};
        Built r = Build(p, "joined" + std::to_string(direction));
        ASSERT_EQ(r.result, true);
        const CBuildJob& job = *r.job;
        for (const auto* m : job.Members) {
            double dx = m->NodeJ->X - m->NodeI->X, dy = m->NodeJ->Y - m->NodeI->Y, dz = m->NodeJ->Z - m->NodeI->Z;
            EXPECT_GT(std::sqrt(dx * dx + dy * dy + dz * dz), 0.0005);
        }
        // Only pile members below the ground may carry soil.
        for (const auto* m : job.DeckMembers) {
            const auto& soil = job.SoilSets.at(static_cast<std::size_t>(m->SoilSetNo));
            EXPECT_EQ(soil.n_value, 0.0);
            EXPECT_EQ(soil.cohesion, 0.0);
            EXPECT_EQ(soil.cohesion_gradient, 0.0);
        }
        for (auto* pile : const_cast<CBuildJob&>(job).BentPiles()) {
            const auto& deck = job.DeckNodes[direction];
            EXPECT_NE(std::find(deck.begin(), deck.end(), pile->HeadNode), deck.end());
            EXPECT_GE(pile->HeadNode->Number, 0);
        }
    }
}

TEST(RcFrame, ConnectingSlabAsReactionOrMember) {
    fixture::Project p = Deck16();
    p.slabWidth = 4.0;
    p.slabTreatment = 1;
    Built r = Build(p, "slab_reaction");
    ASSERT_EQ(r.result, true);
    double gc = 0.3 * 24.5 + 0.05 * 22.5;
    double width = r.job->SharingWidthAlong;
    double reaction = gc * width * 4.0 * 0.5;
    EXPECT_NEAR(r.job->ConnectingSlabWeight, reaction, 1e-9);
    const auto* end = r.job->DeckNodes[0].back();
    EXPECT_NEAR(end->AnalysisLoads[1][9], reaction, 1e-9);
    EXPECT_EQ(end->TranslationType, 1);  // pin on the sea side of the slab

    p.slabTreatment = 0;
    p.slabJointSea = 4;
    Built m = Build(p, "slab_member");
    ASSERT_EQ(m.result, true);
    EXPECT_NEAR(m.job->ConnectingSlabWeight, gc * 4.0 * width, 1e-9);
    ASSERT_EQ(m.job->DeckMembers.back(), m.job->ConnectingSlabMember);
    EXPECT_EQ(m.job->DeckMemberGroups.size(), 5u);
    EXPECT_NEAR(m.job->ConnectingSlabMember->CaseLoads[2][9], gc * width, 1e-9);
    const auto* e = m.job->ConnectingSlabMember->NodeI;
    EXPECT_EQ(e->TranslationType, 2);
    EXPECT_EQ(e->FreeDirection, 1);
    EXPECT_DOUBLE_EQ(m.job->Loads->SpanDeckLengths[1].back(), 2.0 + 4.0);
}

// A load, a pile line or a slab table off the deck is refused with the
// analysis copy, by the input table, before any model is laid out.
TEST(RcFrame, InputThatCannotBeModelledStopsTheRun) {
    struct Row {
        const char* name;
        void (*edit)(fixture::Project&);
        const char* refusal;
    } rows[] = {
        {"load_off_deck", [](fixture::Project& p) { p.cases[1].rows = {{18.0, 10.0, 0.0, 0.0, 0, 0}}; },
         "作用位置（x）（法線直角方向 地震時の集中荷重 1 行目） 18.000 m が範囲 0～16 m（ブロック幅） を外れています"},
        {"head_off_deck", [](fixture::Project& p) { p.columns = {2.0, 8.0, 17.0, 16.0}; },
         "杭の列の位置（法線直角方向 3列目） 17.000 m が範囲 0～15.6 m（ブロック幅から杭の半径を除いた位置（杭の表面が上部工の縁の内側）） を外れています"},
        {"points_out_of_order", [](fixture::Project& p) { p.selfWeight[0] = {{0.0, 10.0}, {9.0, 10.0}, {4.0, 10.0}}; },
         "範囲上限の位置（RC床版自重（法線直角方向）の 3 行目） 4.000 m は 2 行目の範囲上限の位置 9.000 m より大きい値にして下さい"},
    };
    for (const Row& row : rows) {
        fixture::Project p = Deck16();
        row.edit(p);
        Built r = Build(p, std::string("refused_") + row.name);
        EXPECT_FALSE(r.result) << row.name;
        // Refused (exit 1): the reason is the model's, not a pile check's.
        EXPECT_TRUE(r.job->Refused) << row.name;
        EXPECT_NE(r.job->InputError.find(row.refusal), std::string::npos) << r.job->InputError;
        ASSERT_EQ(r.chk.size(), 4u);
        EXPECT_EQ(r.chk[2], "          1          0") << row.name;
        EXPECT_FALSE(std::filesystem::exists(r.dir / "WIN_VEK2.CAL")) << row.name;
        EXPECT_FALSE(std::filesystem::exists(r.dir / "shgn.csv")) << row.name;
    }
}
