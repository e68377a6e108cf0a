// The soil pages line by line: a page per pile, its layers numbered from 1,
// the subgrade-reaction settings after the last pile.

#include <gtest/gtest.h>

#include <algorithm>

#include "fixture.hpp"

namespace checklist {
namespace {

using Lines = std::vector<std::string>;

Lines PrintedSoil(const CCheckListJob& job) {
    return test::Printed("soil_pages", [&](CheckListFile& out) { job.PrintSoilConditions(out); });
}

const Lines kLayerHeadings = {
    "    層上限の　粘着力　粘着勾配 粘着力 　        Kh値の      　地盤反力　変形係数",
    "No   標高(m)　  Co       kz    基準高 周面摩擦 計算方法  N値   係数kh      Eo",
    "                                 (m)                    (回)  (kN/m$U3$Z)   (kN/m$U2$Z)",
};

Lines Join(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(SoilPages, APagePerPileWithItsLayers) {
    CCheckListJob job = test::PiledJob(2, 2);
    job.soil.alpha = {1.0, 0.8};
    job.seismic.clay_denominator = 80.0;
    job.soil.negative_friction = 1;
    // Pile (1, 2): two layers, the second with a code outside the table;
    // kh_method counts from 0 and prints as typed, from 1.
    CCheckPile& pile = job.piles[job.PileIndex(1, 1)];
    pile.layerCount = 3;
    pile.layers = {{}, {-6.0, 0.0, 0.0, 0.0, 0, 1, 10.0, 15000.0, 0.0}, {-15.5, 30.0, 2.5, -15.5, 7, 5, 4.5, 3200.0, 2800.0}};
    job.piles[job.PileIndex(0, 0)].layerCount = 2;
    job.piles[job.PileIndex(0, 0)].layers = {{}, {-8.0, 0.0, 0.0, 0.0, 1, 0, 50.0, 90000.0, 0.0}};

    const Lines lines = PrintedSoil(job);
    const Lines first = Join(Join({"@-8", "", "", "【土質条件】", "", "@-9", "", "  法線平行方向 杭 1列目", "",
                                   "    法線直角方向 杭 1列目", ""},
                                  kLayerHeadings),
                             {" 1    -8.000    0.000    0.000  0.000 支持地盤    1     50.0   90000.0       0.0", "",
                              "@-9", "    法線直角方向 杭 2列目", ""});
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(first.size())), first);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "@-9"), 4);
    EXPECT_EQ(test::LinesFrom(lines, "  法線平行方向 杭 2列目", 9),
              Join(Join({"  法線平行方向 杭 2列目", "", "    法線直角方向 杭 1列目", ""}, kLayerHeadings), {"", "@-9"}));
    EXPECT_EQ(test::LinesFrom(lines, " 1    -6.000    0.000    0.000  0.000 支○負○    2     10.0   15000.0       0.0", 13),
              (Lines{" 1    -6.000    0.000    0.000  0.000 支○負○    2     10.0   15000.0       0.0",
                     " 2   -15.500   30.000    2.500 -15.500 7    6      4.5    3200.0    2800.0", "", "",
                     " ◎ 地盤反力係数の推定に用いる係数α",
                     "                                        N値 → Kh値             1.00",
                     "                                       E0値 → Kh値             0.80", "",
                     " ◎ 粘性土qu=N/Xの分母値 X　　　　  80.0", "", " ◎ 負の周面摩擦の検討             する"}));

    // A very soft layer's Kh, 0.001, as entered (one decimal would print 0.0).
    pile.layers[1].kh = 0.001;
    EXPECT_TRUE(
        test::Has(PrintedSoil(job), " 1    -6.000    0.000    0.000  0.000 支○負○    2     10.0     0.001       0.0"));

    // No pile line: the settings follow the group heading.
    CCheckListJob none = test::PiledJob(0, 0);
    EXPECT_EQ(test::LinesFrom(PrintedSoil(none), "【土質条件】", 5),
              (Lines{"【土質条件】", "", "", " ◎ 地盤反力係数の推定に用いる係数α",
                     "                                        N値 → Kh値             0.00"}));
    EXPECT_EQ(PrintedSoil(none).back(), " ◎ 負の周面摩擦の検討             しない");
}

}  // namespace
}  // namespace checklist
