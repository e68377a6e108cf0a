// The study-position lists and the lines the writer makes of them.

#include <gtest/gtest.h>

#include <algorithm>

#include "project/project_file.hpp"
#include "project/study_positions.hpp"
#include "sample_projects.hpp"

using namespace harlune;
using namespace harlune::test;

namespace {

Pier_Geometry With_Lines(std::vector<double> along, std::vector<double> across) {
    Project_Data d;
    Set_Pile_Line_Counts(d, static_cast<int>(along.size()), static_cast<int>(across.size()));
    for (std::size_t k = 0; k < along.size(); ++k) d.geometry.pile_positions[0][k + 1] = along[k];
    for (std::size_t k = 0; k < across.size(); ++k) d.geometry.pile_positions[1][k + 1] = across[k];
    return d.geometry;
}

}  // namespace

TEST(StudyPositions, GroupsAcrossAndPairsAlong) {
    // across the block every line at one coordinate joins one position
    auto lists = Make_StudyPosition_Lists(With_Lines({}, {0.0, 3.0, 3.0, 6.0}));
    ASSERT_EQ(lists.lists[0].size(), 3u);
    EXPECT_EQ(lists.lists[0][0], (Study_Position{1, 0, "法線直角方向　杭                   1  列目"}));
    EXPECT_EQ(lists.lists[0][1], (Study_Position{2, 1, "法線直角方向　杭                 2,3  列目"}));
    EXPECT_EQ(lists.lists[0][2], (Study_Position{4, 0, "法線直角方向　杭                   4  列目"}));
    EXPECT_TRUE(lists.lists[1].empty());

    lists = Make_StudyPosition_Lists(With_Lines({5.0, 5.0, 5.0}, {1.0, 1.0, 1.0}));
    ASSERT_EQ(lists.lists[0].size(), 1u);
    EXPECT_EQ(lists.lists[0][0].further_lines, 2);
    EXPECT_EQ(lists.lists[0][0].text, "法線直角方向　杭               1,2,3  列目");
    // along the face line only neighbours pair: 1,2 and 3
    ASSERT_EQ(lists.lists[1].size(), 2u);
    EXPECT_EQ(lists.lists[1][0], (Study_Position{1, 1, "法線平行方向　杭                 1,2  列目"}));
    EXPECT_EQ(lists.lists[1][1], (Study_Position{3, 0, "法線平行方向　杭                   3  列目"}));
}

// What the section view reads: the count of study positions per line
// direction (under a receiving beam of that direction), the line of each
// bent-list entry, and the line coordinates.
TEST(StudyPositions, CountsRowMapsAndCoordinates) {
    const auto g = With_Lines({5.0, 5.0, 5.0}, {0.0, 3.0, 3.0, 6.0});
    const auto lists = Make_StudyPosition_Lists(g);
    EXPECT_EQ(lists.Position_Cnt(0), 2);  // along: the pair 1,2 and line 3
    EXPECT_EQ(lists.Position_Cnt(1), 3);  // across: 1, 2,3 and 4
    EXPECT_EQ(Make_Row_Map(g, 0), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Make_Row_Map(g, 1), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Pile_Coord(g, 1, 4), 6.0);
    EXPECT_EQ(Pile_Coord(g, 0, 2), 5.0);
    EXPECT_EQ(Pile_Coord(g, 1, 9), 0.0);  // no such line
    EXPECT_EQ(Pile_Coord(g, 1, -1), 0.0);
}

TEST(StudyPositions, LinesAlwaysCarryFourFields) {
    auto d = Small_Rc_Project();
    // 4 is no entry of the list: written as held, never reset to the first
    // (Open lists it, the run refuses it), with no lines of an entry.
    d.geometry.study_position = {4, 1};
    std::vector<std::string> lines;
    ASSERT_TRUE(Format_Project_File(d, Test_Catalogs(), Test_Version, lines).ok);
    const auto k = std::find(lines.begin(), lines.end(), "          0     $受梁の設置位置") - lines.begin();
    EXPECT_EQ(lines[k + 2], "          4          0          0          2     $法線平行方向の検討位置");
    EXPECT_EQ(lines[k + 4], "          1          1          0          2     $法線直角方向の検討位置");
    EXPECT_EQ(d.geometry.study_position[0], 4);
    EXPECT_EQ(d.geometry.study_position_text[1], "法線平行方向　杭                   2  列目");

    // no pile lines yet: still four fields, so every reader stays in step
    Set_Pile_Line_Counts(d, 0, 0);
    d.geometry.study_position = {0, 0};
    ASSERT_TRUE(Format_Project_File(d, Test_Catalogs(), Test_Version, lines).ok);
    const auto z = std::find(lines.begin(), lines.end(), "          0     $受梁の設置位置") - lines.begin();
    EXPECT_EQ(lines[z + 2], "          0          0          0          0     $法線平行方向の検討位置");
    EXPECT_EQ(lines[z + 4], "          0          0          0          0     $法線直角方向の検討位置");
    Project_Data back;
    ASSERT_TRUE(Parse_Project_File(lines, "zero.vek", back, Test_Version).ok);
    EXPECT_EQ(back.piles.size(), 1u);
    EXPECT_EQ(back.piles[0].size(), 1u);
}
