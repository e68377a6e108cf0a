// The invariants of a built pier (installation/testing/pier_invariants.hpp):
// quiet on the five examples run whole, and each one speaks on a model that
// breaks it, made by hand from an example's model.

#include <gtest/gtest.h>

#include <functional>

#include "fixture.hpp"
#include "pier_invariants.hpp"

namespace report::test {
namespace {

using vek::testing::Built_Pier;
using vek::testing::Pier_Faults;

// These are the examples whose piers must come out with no fault. The cases in kBroken start from
// the same five names, so a fault found there comes from the break and not from the example
// itself.
const char* const kExamples[] = {"rc_pier", "pc_pier", "rc_pier_limit_state", "rc_pier_soft_clay",
                                 "rc_pier_soft_clay_across"};

// An example's pier as the whole chain built it, Qantor's report included.
const Built_Pier& Example_Pier(const std::string& example) {
    // The cache lives as long as the process and serves both tests, so a successful build of an
    // example is not repeated. Inserting into a std::map leaves its other elements in place, so a
    // reference returned earlier stays valid while further examples are added.
    static std::map<std::string, Built_Pier> piers;
    if (!piers.contains(example)) {
        const ChainRun run = RunChain(example, "invariants_" + example);
        std::string err;
        // An ASSERT cannot stand here, since it returns void and this function returns a
        // reference. A failed run is therefore recorded and the reading below still goes ahead.
        EXPECT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
        // The right side is evaluated before piers[example] makes its entry, so if the reading
        // throws, no empty pier is left in the cache.
        piers[example] = vek::testing::Read_Built_Pier(run.folder);
    }
    return piers.at(example);
}

TEST(PierInvariants, QuietOnTheExamples) {
    for (const char* example : kExamples) {
        const Built_Pier& pier = Example_Pier(example);
        // With no printed ranges there would be nothing to check in them, and the silence asked
        // for below would prove nothing about the report.
        EXPECT_FALSE(pier.printed_ranges.empty()) << example;
        ASSERT_TRUE(pier.heads) << example;
        // Each fault becomes a failure of its own and the loop goes on, so one run lists the
        // faults of an example together.
        for (const std::string& fault : Pier_Faults(pier)) ADD_FAILURE() << example << ": " << fault;
    }
}

// The first node of pile k's members above its tip.
exchange::FrameNodeRow& Pile_Node(Built_Pier& p, std::size_t pile, std::size_t above_tip) {
    // The pile leads to its member numbers, a member number to the member, and that member's
    // NodeJNo to the node, each used as a zero-based index. A negative number cast to size_t
    // becomes huge, so at() throws. The reference points into p, so writing through it moves the
    // node for whatever else uses it.
    const auto& members = p.frame.Piles.at(pile).Members;
    const auto& member = p.frame.Members.at(static_cast<std::size_t>(members.at(above_tip)));
    return p.frame.Nodes.at(static_cast<std::size_t>(member.NodeJNo));
}

// A brake counts from zero but the fault text from one: Piles[2] is 杭 3, and Cases[4] is 設計ケース 5.
struct Broken_Case {
    const char* what;
    const char* example;
    std::function<void(Built_Pier&)> brake;
    // Matched as a substring, so a case may give the whole message with its numbers or just its
    // start. Bent widths that sum to 24.000 m, with 100 added to one, must be reported as 124.000
    // m.
    const char* fault;  // a piece of the fault it must find
};

// Each case breaks one thing a pier must be, as a faulty program would build
// it, and the fault it must be named by.
const Broken_Case kBroken[] = {
    {"a pile node above the head (a zigzag pile)", "rc_pier_soft_clay_across",
     [](Built_Pier& p) { Pile_Node(p, 0, 1).Z = p.conditions.Piles[0].Members.front().Top + 1; }, "杭 1: 節点（標高 4.300 m）が杭頭 3.300 m と杭先端 -35.000 m の間にない"},
    {"a pile node off the pile's axis", "rc_pier",
     [](Built_Pier& p) { Pile_Node(p, 1, 2).X += 0.5; }, "杭 2: 標高 -16.000 m の節点が杭頭と杭先端を結ぶ軸の上にない"},
    {"the ground above the pile head", "rc_pier",
     [](Built_Pier& p) { p.conditions.Piles[2].Layers[0].Top = 10; }, "杭 3: 地盤の上面 10.000 m が杭頭 3.300 m より下にない"},
    {"soil layers out of order", "pc_pier",
     [](Built_Pier& p) { p.conditions.Piles[0].Layers[1].Top = p.conditions.Piles[0].Layers[0].Top + 1; }, "杭 1: 2 層目の上面"},
    {"a corrosion zone running upward", "rc_pier",
     [](Built_Pier& p) { p.conditions.PileLines[1].Zones[1].Level = -15; }, "杭列 2 の腐食区間: -15.000 ～ -10.940 が上向き"},
    {"a pile member upward", "rc_pier_limit_state",
     [](Built_Pier& p) { std::swap(p.conditions.Piles[3].Members[2].Top, p.conditions.Piles[3].Members[2].Bottom); }, "杭 4 の部材 3"},
    {"a level range the report prints upward", "rc_pier_soft_clay",
     [](Built_Pier& p) { std::swap(p.printed_ranges[5].from, p.printed_ranges[5].to); }, "報告書 "},
    {"embedment and punching thickness beyond the deck", "rc_pier",
     [](Built_Pier& p) { p.frame.Piles[0].PunchThickness = 1.2; }, "杭 1: 埋め込み長＋押込み有効厚 2.300 m が上部工の厚さ 2.200 m を超える"},
    {"a pull-out thickness beyond the deck", "pc_pier",
     [](Built_Pier& p) { p.frame.Piles[1].PullThickness = 10; }, "杭 2: 埋め込み長＋引抜き有効厚"},
    {"an edge distance beyond the plan's far edge", "rc_pier",
     [](Built_Pier& p) { p.frame.Piles[3].EdgeDistance[0] = 2.5; }, "杭 4: 有効縁端距離（＋側） 2.500 m"},
    {"an edge distance beyond the plan's near edge", "rc_pier_soft_clay",
     [](Built_Pier& p) { p.frame.Piles[0].EdgeDistance[1] = 100; }, "杭 1: 有効縁端距離（－側） 100.000 m"},
    {"a bent of no width", "rc_pier_limit_state",
     [](Built_Pier& p) { p.bent_widths[1] = 0; }, "検討位置 2 の載荷幅 0.000 m が 0 以下"},
    {"bents wider than the block", "rc_pier_limit_state",
     [](Built_Pier& p) { p.bent_widths[3] += 100; }, "検討位置の載荷幅の和 124.000 m がブロックの 24.000 m でない"},
    {"the studied bent of no width", "pc_pier",
     [](Built_Pier& p) { p.conditions.General.LoadingWidth = 0; }, "検討した骨組の載荷幅 0.000 m"},
    {"a deck part wider than the block", "rc_pier",
     [](Built_Pier& p) {
         // This case sets two fields, FreeLoadingWidth and then the width itself. Record 0 is
         // named as 部材 1, with the 100.000 m given here.
         p.conditions.RcWeights.FreeLoadingWidth = 1;
         p.conditions.RcWeights.DeckWeightRecords[0].LoadingWidth = 100;
     },
     "上部工の部材 1 の載荷幅 100.000 m"},
    {"an RC deck that weighs nothing", "rc_pier_soft_clay_across",
     [](Built_Pier& p) { p.conditions.RcWeights.DeckWeightTotal = 0; }, "上部工の自重 0.000 kN が 0 以下"},
    {"a PC deck that weighs nothing", "pc_pier",
     [](Built_Pier& p) { p.conditions.BeamWeights.Total = 0; }, "上部工の自重 0.000 kN が 0 以下"},
    {"a deck node beyond the block", "pc_pier",
     [](Built_Pier& p) { p.frame.Nodes.back().X = -1000; }, "が平面 0～"},
    {"a berthing force beyond the block", "rc_pier",
     [](Built_Pier& p) { p.eccentricity->BerthingEccentricity = -1000; }, "接岸力の偏心量 -1000.000 m がブロックの外"},
    {"a corroded wall of no thickness", "rc_pier",
     [](Built_Pier& p) { p.conditions.Piles[0].Members[3].Thickness = 0; }, "杭 1 の部材 4 の肉厚 0.000 が 0 以下"},
    {"an allowable-stress head check on no embedment", "rc_pier",
     [](Built_Pier& p) { p.heads->Allowable[1].Cases[4].EmbedLength = 0; }, "杭 2 の杭頭の照査（設計ケース 5）の埋め込み長 L 0.000"},
    {"a limit-state head check on no embedment", "rc_pier_limit_state",
     [](Built_Pier& p) { p.heads->LimitState[0].EmbedLength = 0; }, "杭 1 の杭頭の照査（荷重 1）の埋め込み長 L 0.000"},
    {"an embedment check of a pile without a modulus", "rc_pier_soft_clay",
     [](Built_Pier& p) { p.embedment->Piles[2].EmbedModulus = 0; }, "杭 3 の根入れのヤング係数 0.000 が 0 以下"},
};

TEST(PierInvariants, EachSpeaksOnAPierThatBreaksIt) {
    for (const Broken_Case& c : kBroken) {
        SCOPED_TRACE(c.what);
        // A copy, because brake writes to it while later cases of the same example start again
        // from the cached pier.
        Built_Pier pier = Example_Pier(c.example);
        c.brake(pier);
        const std::vector<std::string> faults = Pier_Faults(pier);
        // One break may upset several invariants, so other faults beside the wanted one are
        // accepted. An empty list gives false and fails the case.
        const bool named = std::ranges::any_of(faults, [&](const std::string& f) { return f.find(c.fault) != std::string::npos; });
        EXPECT_TRUE(named) << "wanted: " << c.fault << "\nfound: " << ::testing::PrintToString(faults);
    }
}

}  // namespace
}  // namespace report::test
