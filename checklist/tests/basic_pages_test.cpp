// The basic-conditions pages line by line for the cases where their layout
// changes: deck type, direction, connecting slab, pile-line counts.

#include <gtest/gtest.h>

#include <algorithm>

#include "checklist/check_list_file.hpp"
#include "checklist/job.hpp"
#include "fixture.hpp"
#include "common/refusal.hpp"

namespace checklist {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A job as the reader leaves it for a small RC pier: 2 pile lines along the
// face line at 5 and 12 m, 3 across; every pattern studied.
CCheckListJob SmallJob() {
    CCheckListJob job("");
    job.projectTitle = "試験";
    job.basic.pier_type = 1;
    job.geometry.Pile_Line_Cnt[0] = 2;
    job.geometry.Pile_Line_Cnt[1] = 3;
    job.geometry.pile_positions[0] = {0.0, 5.0, 12.0, 20.0};
    job.geometry.pile_positions[1] = {0.0, 2.0, 8.0, 8.0, 10.0};
    job.caseIndex = {0, 1, 2, 3, 4, 5};
    job.geometry.slab_width = 6.0;
    job.geometry.slab_treatment = 1;
    job.geometry.joints[0] = 3;
    job.geometry.joints[1] = 2;
    job.perpStudyText = "前";
    job.parStudyText = "横";
    return job;
}

Lines PrintedBasic(CCheckListJob& job) {
    return test::Printed("basic_pages", [&](CheckListFile& out) { job.PrintBasicConditions(out); });
}

using test::Has;

Lines After(const Lines& lines, const std::string& from, std::size_t count) { return test::LinesFrom(lines, from, count); }

TEST(BasicConditionsPages, PagesBeginWithTheirMarkersAndHeadings) {
    CCheckListJob job = SmallJob();
    const Lines lines = PrintedBasic(job);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 9),
              (Lines{"@-1", "", "", "【基本条件】", "@-1", "", "", "《基本条件1》", ""}));
    EXPECT_EQ(After(lines, "@-3", 4), (Lines{"@-3", "", "", "《基本条件2》"}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "@-3"), 3);
    // The six pattern names for the last page, 22 bytes each.
    EXPECT_EQ(job.caseNames[0], "常時                  ");
    EXPECT_EQ(job.caseNames[3], "クレーン設置時＋地震時");
    EXPECT_EQ(job.caseNames[5], "接岸時                ");
}

TEST(BasicConditionsPages, DeckTypeAndDirection) {
    CCheckListJob rc = SmallJob();
    EXPECT_EQ(After(PrintedBasic(rc), " ◎ 桟橋種類　　　　　　　　　　　　RC横桟橋", 2),
              (Lines{" ◎ 桟橋種類　　　　　　　　　　　　RC横桟橋", " ◎ 設計法　　　　　　　　　　　　　許容応力度法"}));

    CCheckListJob pc = SmallJob();
    pc.basic.pier_type = 0;
    pc.geometry.beam_direction = 1;
    pc.basic.design_method = 1;
    EXPECT_EQ(After(PrintedBasic(pc), " ◎ 桟橋種類　　　　　　　　　　　　PC横桟橋", 4),
              (Lines{" ◎ 桟橋種類　　　　　　　　　　　　PC横桟橋", "", " ◎ 受梁の設置方向　　　　　　　　　法線平行方向",
                     " ◎ 設計法　　　　　　　　　　　　　限界状態設計法"}));

    // Traction and berthing are listed in direction 0 only.
    CCheckListJob across = SmallJob();
    across.caseIndex = {0, -1, 2, -1, 4, 5};
    EXPECT_EQ(After(PrintedBasic(across), " ◎ 検討パターン　　　　　　　　　　", 6),
              (Lines{" ◎ 検討パターン　　　　　　　　　　", "　　　　　　　　　　　常時", "　　　　　　　　　　　クレーン設置時",
                     "　　　　　　　　　　　牽引時", "　　　　　　　　　　　接岸時", ""}));
    CCheckListJob along = SmallJob();
    along.basic.calc_direction = 1;
    const Lines alongLines = PrintedBasic(along);
    EXPECT_EQ(After(alongLines, " ◎ 検討パターン　　　　　　　　　　", 6),
              (Lines{" ◎ 検討パターン　　　　　　　　　　", "　　　　　　　　　　　常時", "　　　　　　　　　　　地震時",
                     "　　　　　　　　　　　クレーン設置時", "　　　　　　　　　　　クレーン設置＋地震時", ""}));
    EXPECT_TRUE(Has(alongLines, " ◎ 検討方向　　　　　　　　　　　　法線平行方向"));
    EXPECT_TRUE(Has(alongLines, "    法線平行方向の検討位置　　　　 横" + std::string(62, ' ')));
}

// Spacings between the pile lines: positions 5 and 12 print 5.000 and 7.000.
TEST(BasicConditionsPages, PileLinesAsSpacings) {
    CCheckListJob job = SmallJob();
    const Lines lines = PrintedBasic(job);
    EXPECT_EQ(After(lines, "　　◇ 法線平行方向の杭の列数　　　2　(本)", 10),
              (Lines{"　　◇ 法線平行方向の杭の列数　　　2　(本)", "　　◇ 法線直角方向の杭の列数　　　3　(本)", "　　◇ 杭配置位置",
                     "         法線平行方向", "             5.000  (m)", "             7.000  (m)", "", "@-3", "",
                     "         法線直角方向"}));
    EXPECT_EQ(After(lines, "         法線直角方向", 6),
              (Lines{"         法線直角方向", "             2.000  (m)", "             6.000  (m)", "             0.000  (m)",
                     "", " ◎ 計算検討箇所　　　　　　　　　　"}));
    EXPECT_TRUE(Has(lines, "    法線直角方向の検討位置　　　   前" + std::string(62, ' ')));

    // No pile lines: the headings alone, the second list still on its own page.
    CCheckListJob none = SmallJob();
    none.geometry.Pile_Line_Cnt[0] = none.geometry.Pile_Line_Cnt[1] = 0;
    none.geometry.pile_positions[0] = none.geometry.pile_positions[1] = {0.0, 0.0};
    EXPECT_EQ(After(PrintedBasic(none), "         法線平行方向", 6),
              (Lines{"         法線平行方向", "", "@-3", "", "         法線直角方向", ""}));
}

TEST(BasicConditionsPages, ConnectingSlabAndJoints) {
    CCheckListJob slab = SmallJob();
    EXPECT_EQ(After(PrintedBasic(slab), "《基本条件3》", 11),
              (Lines{"《基本条件3》", "", "", " ◎ 連接版の考え方                 荷重として計算", " ◎ 結合条件",
                     "　　◇ 上部工の結合条件　　　　　　剛結", "", "　　◇ 連接版の結合条件            水平ローラー", "",
                     " ◎ 上部工コンクリート諸元", "　　◇ 設計基準強度　　　　　　　　    0.0　(N/mm$U2$Z)"}));

    // A slab that bears on no studied bent: its treatment said not used.
    slab.connectingSlab = {true, false, "検討位置が陸側の端の杭列でないため使用しない"};
    EXPECT_EQ(
        After(PrintedBasic(slab), " ◎ 連接版の考え方                 荷重として計算", 3),
        (Lines{" ◎ 連接版の考え方                 荷重として計算",
               "                                  （検討位置が陸側の端の杭列でないため使用しない）", " ◎ 結合条件"}));

    // Without a slab the treatment and the land-side joint are left out.
    CCheckListJob none = SmallJob();
    none.geometry.slab_width = 0.0;
    none.geometry.joints[0] = 0;
    EXPECT_EQ(After(PrintedBasic(none), "《基本条件3》", 8),
              (Lines{"《基本条件3》", "", "", " ◎ 結合条件", "　　◇ 上部工の結合条件　　　　　　固定", "", "",
                     " ◎ 上部工コンクリート諸元"}));

    // A joint code outside the table prints as its number.
    CCheckListJob unknown = SmallJob();
    unknown.geometry.joints[0] = 7;
    EXPECT_EQ(After(PrintedBasic(unknown), " ◎ 結合条件", 4),
              (Lines{" ◎ 結合条件", "　　◇ 上部工の結合条件　　　　　　7", "", "　　◇ 連接版の結合条件            水平ローラー"}));
}

TEST(BasicConditionsPages, ALineOpenAtAMarkerIsEndedAndNoTextMayPassForAMarker) {
    const fs::path folder = test::TempFolder("check_list_file");
    CheckListFile out(reportfile::ReportFiles(folder, {}).OpenPageList("CHKLIST.TMP"));
    out.Print("label %d", 1);
    out.NewPage(6, CheckListFile::Marker::Bare);
    out.Print("%s\n", "text");
    EXPECT_THROW(out.Print("%s\n", "@-1"), common::Refusal);
    out.Close();
    EXPECT_EQ(test::ReadLines(folder / "CHKLIST.TMP"), (Lines{"label 1", "@-6", "text"}));
}

}  // namespace
}  // namespace checklist
