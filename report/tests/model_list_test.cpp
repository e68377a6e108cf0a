// datalist.csv: the load rules of the reader on a small list. The examples'
// lists are read in examples_test.cpp.

#include <gtest/gtest.h>

#include "exchange/model_list.hpp"
#include "fixture.hpp"
#include "report/job.hpp"

namespace report::test {
namespace {

// Two nodes and two members; node 1 carries loads of design cases 0 and 1.
exchange::ModelList SmallList() {
    exchange::ModelList f;
    f.Nodes.resize(2);
    f.Nodes[0] = {0, 0.0, -20.0, 0.0, 0, 0, 0, {}};
    f.Nodes[1] = {1, 0.0, 3.0, 0.0, 3, 0, 3, {}};
    f.Nodes[1].Loads[0] = {5.0, 2.0, 1.0};
    f.Nodes[1].Loads[1] = {0.0, 0.0, 7.0};  // a moment alone
    f.Members.resize(2);
    // a pile member in soil with vertical loads
    exchange::ModelListMember& pile = f.Members[0];
    pile = {0, 1, 2.0e8, 0.017, 0.0003, 10.0, 15000.0, {15000.0, 15000.0}, {0.3, 0.3}, 0.0, 0.0, 1, 0, 0, {}};
    pile.Loads[0] = {0.0, 0.0, 4.0, 6.0, 0.5, 2.0};
    // a deck member loaded along its axis
    exchange::ModelListMember& deck = f.Members[1];
    deck = {1, 0, 2.5e7, 5.0, 1.0, 0.0, 0.0, {}, {}, 12.3456, 0.0, 0, 1, -1, {}};
    deck.Loads[0] = {0.0, 0.0, 0.0, 0.0, 0.25, 3.0};
    f.BearingPileCount = 1;
    return f;
}

TEST(ModelList, LoadRulesOfTheReader) {
    for (int direction : {0, 1}) {
        SCOPED_TRACE(direction);
        const fs::path dir = TempFolder("model_small");
        ASSERT_TRUE(exchange::WriteModelList(dir, SmallList()));
        CReportJob job(dir);
        job.Conditions.Direction = direction;
        job.ReadModelList();
        const CReportNode& n = job.Model.Nodes[1];
        const double sign = direction == 0 ? 1.0 : -1.0;
        EXPECT_EQ(n.VerticalLoad[0], 5.0);
        EXPECT_EQ(n.HorizontalLoad[0], 2.0 * sign);
        EXPECT_EQ(n.MomentLoad[0], 1.0 * sign);
        // A node loaded by a moment alone counts as loaded.
        EXPECT_EQ(job.NodeLoadCount[0], 1);
        EXPECT_EQ(job.NodeLoadCount[1], 1);
        EXPECT_EQ(job.NodeLoadCount[2], 0);

        // Kh > 0 keeps the vertical loads, clears the horizontal and moment loads.
        const CReportMember& pile = job.Model.Members[0];
        EXPECT_EQ(pile.LoadVerticalI[0], 4.0);
        EXPECT_EQ(pile.LoadVerticalJ[0], 6.0);
        EXPECT_EQ(pile.LoadHorizontalI[0], 0.0);
        EXPECT_EQ(pile.MomentLoadI[0], 0.0);
        EXPECT_EQ(pile.KhExponent, 4);
        EXPECT_EQ(pile.AreaExponent, -2);

        // Along the axis: both ends take the axial value (3 decimals), the
        // horizontal part is value × ratio (sign turned in direction 1), the
        // moment their mean × the arm.
        const CReportMember& deck = job.Model.Members[1];
        EXPECT_DOUBLE_EQ(deck.LoadVerticalI[0], 12.346);
        EXPECT_DOUBLE_EQ(deck.LoadVerticalJ[0], 12.346);
        EXPECT_DOUBLE_EQ(deck.LoadHorizontalI[0], 3.087 * sign);  // 12.346 × 0.25 = 3.0865 → 3.087
        EXPECT_DOUBLE_EQ(deck.MomentLoadI[0], 9.261 * sign);       // 3.087 × 3
        // Every case of this member carries the axial load.
        EXPECT_EQ(job.MemberLoadCount[0], 2);
        EXPECT_EQ(job.MemberLoadCount[5], 1);
        EXPECT_EQ(job.Conditions.BearingPileCount, 1);
    }
}

}  // namespace
}  // namespace report::test
