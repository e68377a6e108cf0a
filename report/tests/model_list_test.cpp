// datalist.csv: the load rules of the reader on a small list. The examples'
// lists are read in examples_test.cpp.

#include <gtest/gtest.h>

#include "fixture.hpp"
#include "report/job.hpp"

namespace report::test {
namespace {

// Two nodes and two members; node 1 carries loads of design cases 0 and 1.
std::vector<std::string> SmallList() {
    std::vector<std::string> f = {
        "2,2",
        "0,0.000,-20.000,0.000,0,0,0",
        "1,0.000,3.000,0.000,3,0,3",
        // a pile member in soil with vertical loads
        "0,1,200000000.000,0.017000000000,0.000300000000,10.000000,15000.000000,15000.000000,15000.000000,0.300000,0.300000,0.000000",
        "0.000,1,0,0",
        // a deck member loaded along its axis
        "1,0,25000000.000,5.000000000000,1.000000000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,12.345600",
        "0.000,0,1,-1",
    };
    for (int c = 0; c < 9; ++c) f.push_back("0.000000,0.000000,0.000000");  // node 0
    f.push_back("5.000000,2.000000,1.000000");                                // node 1, case 0
    f.push_back("0.000000,0.000000,7.000000");                                // case 1: a moment alone
    for (int c = 2; c < 9; ++c) f.push_back("0.000000,0.000000,0.000000");
    f.push_back("0.000000,0.000000,4.000000,6.000000,0.500000,2.000000");  // pile member, case 0
    for (int c = 1; c < 9; ++c) f.push_back("0.000000,0.000000,0.000000,0.000000,0.000000,0.000000");
    f.push_back("0.000000,0.000000,0.000000,0.000000,0.250000,3.000000");  // deck member, case 0
    for (int c = 1; c < 9; ++c) f.push_back("0.000000,0.000000,0.000000,0.000000,0.000000,0.000000");
    f.push_back("1");
    return f;
}

TEST(ModelList, LoadRulesOfTheReader) {
    for (int direction : {0, 1}) {
        SCOPED_TRACE(direction);
        const fs::path dir = TempFolder("model_small");
        WriteLines(dir / "datalist.csv", SmallList());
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
