// The pile-dimension, corrosion and driving pages line by line where their
// layout changes: blocks of five pile columns, zones, driving methods.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "fixture.hpp"

namespace checklist {
namespace {

using Lines = std::vector<std::string>;

Lines PileDimensions(const CCheckListJob& job) {
    return test::Printed("pile_pages", [&](CheckListFile& out) { job.PrintPileDimensions(out); });
}
Lines Driving(const CCheckListJob& job) {
    return test::Printed("driving_pages", [&](CheckListFile& out) { job.PrintDrivingConditions(out); });
}

// The heading lines of the pile table's blocks.
Lines BlockHeadings(const Lines& lines) {
    Lines headings;
    for (const auto& line : lines)
        if (line.starts_with("                   ") && line.find("杭") != std::string::npos) headings.push_back(line);
    return headings;
}

TEST(PilePages, ColumnsInBlocksOfFiveEachAfterTheFirstOnItsOwnPage) {
    struct Case {
        int columns;
        Lines headings;
    };
    const std::string h = "                   ";
    const std::string five = "    杭 1列目    杭 2列目    杭 3列目    杭 4列目    杭 5列目";
    const Case cases[] = {
        {7, {h + five, h + "    杭 6列目    杭 7列目"}},
        {10, {h + five, h + "    杭 6列目    杭 7列目    杭 8列目    杭 9列目    杭10列目"}},
        {3, {h + "    杭 1列目    杭 2列目    杭 3列目"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        const Lines lines = PileDimensions(test::PiledJob(1, c.columns));
        EXPECT_EQ(BlockHeadings(lines), c.headings);
        // One page for the pile line's heading and first block, one per further block.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "@-6"), static_cast<long>(c.headings.size()));
        EXPECT_EQ(test::LinesFrom(lines, "@-6", 3), (Lines{"@-6", "    法線平行方向  1列目", ""}));
    }
    // The second block of a 7-column line: its own page, piles 6 and 7 of that line.
    const Lines lines = PileDimensions(test::PiledJob(2, 7));
    EXPECT_EQ(test::LinesFrom(lines, h + "    杭 6列目    杭 7列目", 5),
              (Lines{h + "    杭 6列目    杭 7列目", "    杭種　　             SKK400      SKK400  ",
                     "    杭長        (m)       0.000       0.000", "    傾斜角     (度)       0.000       0.000",
                     "    杭径       (mm)      1005.0      1006.0"}));
    EXPECT_TRUE(test::Has(lines, "    杭径       (mm)      1012.0      1013.0"));  // line 2, columns 6 and 7
}

TEST(PilePages, RowLabelsWordsAndSecondLines) {
    CCheckListJob job = test::PiledJob(1, 2);
    job.pile_conditions.pile_length_setting = 1;
    harlune::Pile_Dimension& d = job.piles[1].dimension;
    d.kinds = {1, 3};  // 3 is outside the table: shown as its number
    d.joint_reduction = 90.0;
    d.projecting_length = 12.5;
    d.youngs_modulus = 205.0;
    d.catalogue_flag = 2;
    const Lines lines = PileDimensions(job);
    EXPECT_EQ(test::LinesFrom(lines, "《杭寸法》", 5),
              (Lines{"《杭寸法》", "", " ◎ 杭頭位置  　　　　　　　　　　 上部工下端～杭先端までの長さ", "", ""}));
    EXPECT_EQ(test::LinesFrom(lines, "    杭種2 　             SKK400      3       ", 9),
              (Lines{"    杭種2 　             SKK400      3       ", "    許容応力度              0.0        90.0",
                     "      低減率    (%)", "    突出長      (m)       0.000      12.500", "    (座屈長)     ",
                     "    ヤング係数            0.000     205.000", "    (kN/mm$U2$Z)",
                     "    カタログ値         使用せず    使用する", ""}));
    EXPECT_TRUE(test::Has(lines, "    杭種　　             SKK400      SKK490  "));
}

// The corrosion ranges of one pile column, as the reader shares them among
// its piles: level, rate, protection, level mode per range.
struct Range {
    double level, rate;
    std::int16_t protect, levelMode;
};
std::shared_ptr<const harlune::Corrosion_Ranges> Ranges(const std::vector<Range>& ranges) {
    harlune::Corrosion_Ranges c;
    c.Fsk_Count = static_cast<std::int16_t>(ranges.size());
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        c.Fsk_Level[k + 1] = ranges[k].level;
        c.Fsk_Rate[k + 1] = ranges[k].rate;
        c.Fsk_Protect[k + 1] = ranges[k].protect;
        c.Fsk_LevelMode[k + 1] = ranges[k].levelMode;
    }
    return std::make_shared<const harlune::Corrosion_Ranges>(c);
}

// Piles that run through each other, as Brannet finds them: after the pile
// table, a warning and each pair on a page of its own, named as the input
// pages name piles; none, no lines.
TEST(PilePages, PilesThatRunThroughEachOther) {
    CCheckListJob job = test::PiledJob(1, 4);
    EXPECT_FALSE(test::Has(PileDimensions(job), " ◎ 杭の交差（警告）"));
    job.pileClashes = {{101, 102, -30.728, -1.0}, {103, 104, -34.0, -0.577}};
    const Lines lines = PileDimensions(job);
    EXPECT_EQ(test::LinesFrom(lines, " ◎ 杭の交差（警告）", 13),
              (Lines{" ◎ 杭の交差（警告）", "　　上部工下端より下で、杭の表面間の純間隔が 0 未満です。",
                     "　　計算は続けます。杭の配置（杭位置・傾斜角・杭長）を見直して下さい。", "@-5", "",
                     "　　◇ 法線平行方向 杭1 列目　法線直角方向 杭1 列目　と", "　　　 法線平行方向 杭1 列目　法線直角方向 杭2 列目",
                     "　　　　　標高  -30.728 (m)　　純間隔  -1.000 (m)", "@-5", "",
                     "　　◇ 法線平行方向 杭1 列目　法線直角方向 杭3 列目　と", "　　　 法線平行方向 杭1 列目　法線直角方向 杭4 列目",
                     "　　　　　標高  -34.000 (m)　　純間隔  -0.577 (m)"}));
    // Before the corrosion of the study line.
    EXPECT_LT(std::find(lines.begin(), lines.end(), " ◎ 杭の交差（警告）"), std::find(lines.begin(), lines.end(), "《腐食》"));
}

TEST(PilePages, CorrosionOfTheStudyLines) {
    CCheckListJob job = test::PiledJob(3, 2);
    job.studyRow = 1;
    job.geometry.protection_efficiency = 0.9;
    job.geometry.protection_years = 30;
    job.geometry.design_life = 50;
    const auto ranges = Ranges({{1.5, 0.3, 1, 0}, {-2.0, 0.03, 2, 1}, {-3.0, 0.1, 4, 0}});
    for (int r = 0; r < 3; ++r) job.piles[job.PileIndex(r, 1)].corrosion = ranges;

    // One study line: no front or back line; column 1 without zones.
    const Lines one = PileDimensions(job);
    EXPECT_EQ(test::LinesFrom(one, "《腐食》", 20),
              (Lines{"《腐食》", "", " ◎ 腐食", "@-3", "", "　　◇ 杭 1列目　　　　腐食なし", "@-3", "",
                     "　　◇ 杭 2列目　　　　範囲上限　　　　腐食速度　　　　防食方法",
                     "　　　　   　　　　　 　  (m)　　　　　 (mm/年)",
                     "                          1.500           0.300      　電気防食　    ",
                     "　　　　　　　　　　　仮想地表面　　　　  0.030       塗覆装防食     ",
                     "                         -3.000           0.100      4               ", "",
                     "　　◇ 電気防食率　　　　　　　　 0.90  ", "　　◇ 電気防食有効年数　　　　　   30  (年)",
                     "　　◇ 耐用年数　　　　　　　　　   50  (年)", ""}));

    // A front and a back line, each on its own page.
    job.studyRowSpan = 1;
    const Lines two = PileDimensions(job);
    EXPECT_EQ(test::LinesFrom(two, " ◎ 腐食", 9),
              (Lines{" ◎ 腐食", "@-3", "　　前側", "", "@-3", "", "　　◇ 杭 1列目　　　　腐食なし", "@-3", ""}));
    EXPECT_EQ(test::LinesFrom(two, "　　後側", 4), (Lines{"　　後側", "", "@-3", ""}));
    EXPECT_EQ(std::count(two.begin(), two.end(), "　　◇ 杭 1列目　　　　腐食なし"), 2);
}

TEST(DrivingPages, MethodAndInnerExcavationFormula) {
    CCheckListJob job("");
    for (int method : {0, 2}) {
        job.driving.driving_method = method;
        const Lines lines = Driving(job);
        EXPECT_EQ(lines, (Lines{"@-7", "", "", "【打設条件】", "",
                                method == 0 ? " ◎ 打設工法　　　　　　　　　　　 打込鋼管"
                                            : " ◎ 打設工法　　　　　　　　　　　 埋込み杭(漁港構造物の設計ガイド)"}));
    }
    job.driving.driving_method = 1;
    job.driving.skin_friction_rule = 1;
    job.driving.construction_method = 4;
    EXPECT_EQ(test::LinesFrom(Driving(job), " ◎ 打設工法　　　　　　　　　　　 中堀鋼管(道路橋示方書)", 4),
              (Lines{" ◎ 打設工法　　　　　　　　　　　 中堀鋼管(道路橋示方書)",
                     "杭周面に働く最大周面摩擦力度の推定　　　　　砂質土 2N(≦100)　粘性土　0.8c(≦100)",
                     " ◎ 中堀鋼管(道路橋示方書)　　　　 ",
                     "            コンクリート打設方式(良質な砂礫層)      qd=5000"}));
}

}  // namespace
}  // namespace checklist
