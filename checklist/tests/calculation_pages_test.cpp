// The calculation-condition pages line by line where their layout changes:
// seismic coefficient, pile numbers, bearing inputs by driving method, the
// limit-state factors, the pile-head table, renames and rounding.

#include <gtest/gtest.h>

#include <algorithm>

#include "fixture.hpp"

namespace checklist {
namespace {

using Lines = std::vector<std::string>;

// Each call prints to a list file of its own and returns it as lines, so a test can change the job
// and print again to see only the effect of that change. The job is taken const: printing leaves
// nothing in it that the next call could pick up.
Lines PrintedCalculation(const CCheckListJob& job) {
    return test::Printed("calculation_pages", [&](CheckListFile& out) { job.PrintCalculationConditions(out); });
}

// Starts from two rows of three piles and reprints the same job as settings are added, so each
// later expectation builds on the values set before it. Moving a block changes what the following
// ones see.
TEST(CalculationPages, FrameConditions) {
    CCheckListJob job = test::PiledJob(2, 3);
    job.pile_conditions.tip_condition = 1;
    job.pile_conditions.self_weight_considered = 1;
    job.seismicCoefficient = 0.15;
    job.pile_conditions.embedment_X = 3.0;
    // LinesFrom starts at the first line equal to the heading and cuts the result at the end of
    // the list, so a page that comes out too short fails the comparison instead of being read past
    // its end.
    EXPECT_EQ(test::LinesFrom(PrintedCalculation(job), "《計算条件》", 12),
              (Lines{"《計算条件》", "", " ◎ フレーム計算 　　　　　　　　　", " ◎ 杭先端条件　　　　　　　　　　 ピン",
                     " ◎ 杭自重の考慮                   考慮する",
                     "    ◇ フレームモデルの考え方      上部工を杭列毎に分担して検討(標準)",
                     " ◎ 設計震度 　　　　　　　　　　　   0.150", "", " ◎ 杭の応力照査                   最大モーメントで照査",
                     " ◎ 座屈長計算　　　　　　　　　　 突出長", " ◎ 根入れ長の検討     L       ≧ X/βで検討",
                     "    ◇ 分子Xの値       3.00"}));

    // The seismic factors in place of the coefficient, the loading width,
    // the pile numbers of the study line and the corrosion check.
    job.seismic.seismic_method = 1;
    // With this flag the heading for the seismic coefficient carries no value, although
    // seismicCoefficient still holds 0.15. The three lines below it come from coefficients[1] to
    // [3], 0.150, 1.200 and 1.000; slot 0 appears nowhere in the expected lines.
    job.seismicByFactors = true;
    job.seismic.coefficients = {0.0, 0.15, 1.2, 1.0};
    job.geometry.loading_width = 5.5;
    // The first flag says the setting was asked for, the second that the calculation takes it, and
    // the text gives the reason when it does not. With both flags true the width 5.500 prints
    // without a note.
    job.sectionWidth = {true, true, ""};
    job.pileCounts = {true, true, ""};
    job.studyRow = 1;
    job.piles[job.PileIndex(1, 2)].pile_count = 2;
    job.pile_conditions.worst_corrosion_check = 1;
    // Switches the embedment line from the single-length form to the sum over the layers; the
    // numerator X stays 3.00 from embedment_X above.
    job.pile_conditions.embedment_check = 1;
    const Lines lines = PrintedCalculation(job);
    // The 21 lines run across the page marker "@-3", so this also pins where the page breaks:
    // after the section width and before the pile counts.
    EXPECT_EQ(test::LinesFrom(lines, "    ◇ フレームモデルの考え方      上部工を杭列毎に分担して検討(標準)", 21),
              (Lines{"    ◇ フレームモデルの考え方      上部工を杭列毎に分担して検討(標準)", "",
                     " ◎ 上部工－断面諸元　幅　　　　　   5.500  (m)", "@-3", "", " ◎ 使用する杭本数                  ", "",
                     "    杭 1列目       0", "    杭 2列目       0", "    杭 3列目       2",
                     " ◎ 設計震度 　　　　　　　　　　　", "　　◇ 地域別震度　　　　　　　　　   0.150",
                     "　　◇ 地域種別係数　　　　　　　　   1.200", "　　◇ 重要度係数　　　　　　　　　   1.000", "",
                     " ◎ 杭の応力照査                   ", " ◎ 座屈長計算　　　　　　　　　　 突出長",
                     " ◎ 腐食代の一番厳しい箇所で応力照査を行う", " ◎ 根入れ長の検討     ∑β$Si$ZL$Si$Z ≧ X   で検討",
                     "    ◇ 分子Xの値       3.00", "@-12"}));

    // Direction 1: the pile lines of the study column, with "(本)".
    job.basic.calc_direction = 1;
    // The same pile is now found through its column: column 2 holds 0 in row 0 and 2 in row 1, so
    // two lines are listed instead of three.
    job.studyColumn = 2;
    EXPECT_EQ(test::LinesFrom(PrintedCalculation(job), " ◎ 使用する杭本数                  ", 4),
              (Lines{" ◎ 使用する杭本数                  ", "", "    杭 1列目       0 (本)", "    杭 2列目       2 (本)"}));
}

// A setting asked for where the calculation does not take it is printed as
// not used, with why (project/applied_settings.hpp gives the reasons): the
// model as the frame takes it, the width beside its reason, the counts by
// their reason alone.
TEST(CalculationPages, SettingsNotTakenSayWhy) {
    // All three settings are asked for and none is taken, so each expected line must carry its
    // reason or fall back to the standard model.
    CCheckListJob job = test::PiledJob(2, 3);
    job.seismicCoefficient = 0.15;
    job.geometry.loading_width = 3.0;
    job.wholeSuperstructure = {true, false, "受梁に沿って計算するため使用しない"};
    job.sectionWidth = {true, false, "ＰＣ横桟橋のため使用しない"};
    job.pileCounts = {true, false, "検討位置での杭諸元の変更をしないため使用しない"};
    // A count is given on purpose: the expected lines hold the reason alone, so a listing that
    // printed the counts regardless would differ.
    job.piles[job.PileIndex(0, 1)].pile_count = 2;
    EXPECT_EQ(test::LinesFrom(PrintedCalculation(job), "    ◇ フレームモデルの考え方      上部工を杭列毎に分担して検討(標準)", 6),
              (Lines{"    ◇ フレームモデルの考え方      上部工を杭列毎に分担して検討(標準)",
                     "                                  （上部工全体で検討は受梁に沿って計算するため使用しない）", "",
                     " ◎ 上部工－断面諸元　幅　　　　　   3.000  (m)  ＰＣ横桟橋のため使用しない",
                     " ◎ 使用する杭本数                  検討位置での杭諸元の変更をしないため使用しない",
                     " ◎ 設計震度 　　　　　　　　　　　   0.150"}));
    // Applied, the whole superstructure is the model printed, without a note.
    job.wholeSuperstructure = {true, true, ""};
    // The empty second line is the point of the check, since that is where the note in brackets
    // stood while the setting was not taken.
    EXPECT_EQ(test::LinesFrom(PrintedCalculation(job), "    ◇ フレームモデルの考え方      上部工全体で検討", 2),
              (Lines{"    ◇ フレームモデルの考え方      上部工全体で検討", ""}));
}

// Every case gives its piles the same three values, 50.0, 42.5 and 1.0, so the cases differ only
// in which values are printed, under which heading and with how many decimals. Method 0 prints all
// three, method 1 with inner method 0 prints 50.00 and 42.5, and inner methods 3 and 4 print none.
TEST(CalculationPages, BearingInputsByDrivingMethod) {
    struct Case {
        int method, innerMethod;
        Lines lines;  // the heading and the first pile's lines
    };
    const Case cases[] = {
        {0, 0,
         {"　　　　　　　杭先端位置でのN値 　　杭先端から上方への杭径の　　 閉塞率α",
          "　　　　　　　　　　　　　　 　　　 　4倍の範囲内の平均N値　　(閉端杭ではα=1)",
          "　　杭 1列目 　　　  50.0　　　　　　　　　　 42.5　　　　　　　　  1.00"}},
        {1, 0,
         {"　　　　　　　　　打設方式　　　　　　支持層への換算根入れ/杭径　　杭先端地盤平均N値",
          "　　杭 1列目　  最終打撃工法　　  　　　　　 50.00  　　　　　　　  42.5"}},
        {1, 2,
         {"　　　　　　　　　打設方式　　　　　　　杭先端地盤平均N値", "　　杭 1列目  セメントミルク噴出攪拌方式　　  50.0",
          "　　　　　　　　 (先端砂礫層)"}},
        {1, 3, {"　　　　　　　　　打設方式", "　　杭 1列目  コンクリート打設方式", "　　　　　　　 (砂礫層及び砂層)"}},
        {1, 4, {"　　　　　　　　　打設方式", "　　杭 1列目  コンクリート打設方式", "　　　　　　　　(良質な砂礫層)"}},
        {1, 5,
         {"　　　　　　　　　打設方式　　　　　　　一軸圧縮強度(kN/m$U2$Z)",
          "　　杭 1列目  コンクリート打設方式　　 　　　 50.0", "　　　　　　　　 (硬質粘性土層)"}},
        {2, 0, {"　　　　　　　　　開端杭の閉塞効力η　　　　  先端抵抗N値", "　　杭 1列目 　　 　50.00　　　　　　　　　　 42.5"}},
    };
    for (const Case& c : cases) {
        // Names the failing case as method/inner method, for example "1/5", since all of them
        // share one EXPECT_EQ.
        SCOPED_TRACE(std::to_string(c.method) + "/" + std::to_string(c.innerMethod));
        CCheckListJob job = test::PiledJob(1, 2);
        job.driving.driving_method = c.method;
        job.driving.construction_method = c.innerMethod;
        for (auto& pile : job.piles) pile.drivingValues = {50.0, 42.5, 1.0};
        const Lines lines = PrintedCalculation(job);
        // The four lines common to all methods come first: marker, blank, row heading, blank. The
        // comparison length follows from the case's own lines, so it ends after the first pile and
        // the second one is not compared.
        Lines expected = {"@-9", "", "  法線平行方向  1列目", ""};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(test::LinesFrom(lines, "@-9", expected.size()), expected);
    }
}

// Under the default design method the heading is followed by a blank line and the next page
// marker. Setting design_method to 1 is what brings out the factor tables.
TEST(CalculationPages, PileHeadFactorsForTheLimitStateMethodOnly) {
    CCheckListJob job = test::PiledJob(1, 1);
    const Lines allowable = PrintedCalculation(job);
    EXPECT_EQ(test::LinesFrom(allowable, "《杭頭部の検討1》", 3), (Lines{"《杭頭部の検討1》", "", "@-12"}));

    job.basic.design_method = 1;
    // Entries 0 and 2 carry code 1, so their member factors 1.10 and 1.30 are listed; 1.2 and 1.4
    // belong to the codes 2 and 0 and must not appear.
    job.factors.head_checks = {1, 2, 1, 0};  // only code 1 applies
    job.factors.member_factors = {1.1, 1.2, 1.3, 1.4};
    job.factors.structure_factors = {1.0, 1.1, 1.2, 1.3};
    job.factors.material_factor = 1.05;
    // Gives the eight loads distinct first factors, 1.0 to 1.7, so that a swapped column shows.
    // Loads 0 to 3 fill the first block (1.00 to 1.30) and 4 to 7 the second (1.40 to 1.70), with
    // 0.90 on the line below each.
    for (int k = 0; k < 8; ++k) job.factors.load_factors[k] = {1.0 + k / 10.0, 0.9};
    EXPECT_EQ(test::LinesFrom(PrintedCalculation(job), "《杭頭部の検討1》", 22),
              (Lines{"《杭頭部の検討1》", "", " ◎ 杭頭部の設計",
                     "　　◇ 検討項目　　　　　　　　　　　　　　　　　　　　部材係数 γ$Sb$Z",
                     "　　　　 押込み／引抜きせん断の検討　　　　　　　　　　　　1.10",
                     "　　　　 杭頭モーメントに対する検討　　　　　　　　　　　　1.30", "", " ◎ 構造物係数 γ$Si$Z　　　　　　　　 ",
                     "　　　　　常時　　　　　地震時　　　　　牽引時　　　　　接岸時",
                     "          1.00          1.10           1.20           1.30", "",
                     " ◎ 材料係数 γ$Sm$Z 　　　　　　　　　1.05", "", " ◎ 荷重係数 γ$Sf$Z　　　　　　　　　 ",
                     "          自重　　　　 常時 積載　　  地震時 積載　　　  地震力",
                     "          1.00            1.10            1.20            1.30",
                     "          0.90            0.90            0.90            0.90", "",
                     "　　　常時 クレーン　地震時 クレーン　牽引力・牽引力   　揚圧力",
                     "          1.40            1.50            1.60            1.70",
                     "          0.90            0.90            0.90            0.90", ""}));
}

// Six piles in one row are one more than a block holds, so the sixth stands alone in a second
// block, where its values can be checked line by line.
TEST(CalculationPages, PileHeadTableInBlocksOfFive) {
    CCheckListJob job = test::PiledJob(1, 6);
    job.pile_conditions.head_cut = 1;
    // A reference into job.piles: it holds only as long as the vector is not resized.
    harlune::Pile_Dimension& d = job.piles[5].dimension;
    d.embedment = 1.0;
    d.push_effective_thickness = 0.7;
    d.push_reinforcement = 0.006;
    d.edge_parallel = {2.5, 2.0};
    d.edge_perpendicular = {2.5, 1.75};
    const Lines lines = PrintedCalculation(job);
    EXPECT_EQ(test::LinesFrom(lines, "《杭頭部の検討2》", 8),
              (Lines{"《杭頭部の検討2》", "", " ◎ 杭頭部水平カット　　　　　　　 する", "", " ◎ 杭頭部諸元", "", "@-6",
                     "    法線平行方向  1列目"}));
    // Lines are matched whole, so this heading is found only if pile 6 heads a block by itself. Of
    // each edge distance pair the first value prints on the upper line and the second in brackets
    // below; the pull-out values left unset print as zeros.
    EXPECT_EQ(test::LinesFrom(lines, "                       杭 6列目", 13),
              (Lines{"                       杭 6列目", "    埋め込み長  (m)       1.000", "    押込み有効厚(m)       0.700",
                     "    引抜き有効厚(m)       0.000", "    押込み鉄筋比       0.006000", "    引抜き鉄筋比       0.000000",
                     "    法線平行方向          2.500", "    有効縁端距離(m)      (2.000)", "    法線直角方向          2.500",
                     "    有効縁端距離(m)      (1.750)", "", "    ※ 有効縁端距離の上側の値は水平力が正の場合に使用し",
                     "                     ()内の値は水平力が負の場合に使用する"}));
}

TEST(CalculationPages, RenamedCasesAndRoundingRule) {
    // No pile lines at all: this page must print without any pile to draw on.
    CCheckListJob job = test::PiledJob(0, 0);
    EXPECT_EQ(test::LinesFrom(PrintedCalculation(job), "《その他》", 7),
              (Lines{"《その他》", "", " ◎ 名称の変更　　　　　　　　　  　しない", "", "",
                     " ◎ 丸め方法　　　　　　　　　　　　四捨五入(JIS Z8401 規格B)"}));

    // Mode 1 is round half to even, rule A; an empty report name is skipped.
    job.basic.rounding_method = 1;
    job.report_names.rename = 1;
    // Names 0 and 5 keep their padding to 22 bytes, which lines up the arrows. Case 1 has a name
    // but no report name, so it gets no line.
    job.caseNames = {"常時                  ", "地震時                ", "", "", "", "接岸時                "};
    job.report_names.names = {"永続状態", "", "", "", "", "偶発状態"};
    EXPECT_EQ(test::LinesFrom(PrintedCalculation(job), "《その他》", 8),
              (Lines{"《その他》", "", " ◎ 名称の変更　　　　　　　　　  　する", "",
                     "    常時                   → 永続状態", "    接岸時                 → 偶発状態", "",
                     " ◎ 丸め方法　　　　　　　　　　　　五捨五入(JIS Z8401 規格A)"}));
}

}  // namespace
}  // namespace checklist
