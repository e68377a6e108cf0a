// The superstructure pages line by line where their layout changes: RC
// block and connecting slab, the PC deck's beams, girder and curbs.

#include <gtest/gtest.h>

#include <algorithm>

#include "fixture.hpp"

namespace checklist {
namespace {

using Lines = std::vector<std::string>;

Lines Printed(const CCheckListJob& job) {
    return test::Printed("superstructure_pages", [&](CheckListFile& out) { job.PrintSuperstructure(out); });
}

CCheckListJob RcJob() {
    CCheckListJob job("");
    job.basic.pier_type = 1;
    job.superstructure.slab.pavement_thickness = 0.1;
    job.superstructure.slab.deck_slope = 2.0;
    job.slabWeightPoints[0] = {{0.0, 0.0, 26.26}, {12.5, 0.0, 20.0}};
    job.slabWeightPoints[1] = {{0.0, 3.0, 18.5}};
    job.superstructure.connecting_slab = {0.4, 24.0, 0.1, 22.6, 1.0};
    return job;
}

CCheckListJob PcJob() {
    CCheckListJob job("");
    job.basic.pier_type = 0;
    harlune::Superstructure_Data& s = job.superstructure;
    s.beams.dims = {0.5, 0.6, 0.7, 0.8, 0.9, 1.2, 1.5};
    s.beams.beam_count = 2;
    s.beams.lines = {{0.0, 0.0}, {1.0, 0.0}, {1.25, 0.0}};
    s.beams.section_method = 2;
    s.beams.girder_joint = 1;
    s.beams.unit_weight = 24.5;
    s.girders_per_span = 10;
    s.joint_extra_thickness = 0.05;
    s.girder_length_basis = 1;
    s.girder_count = 1;
    s.girders = {harlune::Girder_Record{}, harlune::Girder_Record{.SL = 10.0, .GL = 9.5, .KS = 9.0, .L1 = 0.25,
                                                                  .L2 = 0.25, .P1 = 0.1, .P2 = 0.2, .Q1 = 0.3, .Q2 = 0.4}};
    s.curbs.sides = {harlune::Curb_Side{0.6, 1}, harlune::Curb_Side{0.45, 5}};
    s.curbs.pavement_thickness = 0.08;
    CGirderDeckData deck;
    deck.girder_section[0][0] = 4500.0;  // A, gross and transformed
    deck.girder_section[1][0] = 4620.5;
    deck.girder_section[0][4] = 1234567.8;  // I
    deck.girder_section[1][4] = 1300000.0;
    job.girderDeck = deck;
    job.girderName = "ホロー桁Ａ";
    return job;
}

TEST(SuperstructurePages, RcBlockWithItsSlabPointsAndConnectingSlab) {
    CCheckListJob job = RcJob();
    job.geometry.slab_width = 6.0;
    const Lines lines = Printed(job);
    EXPECT_EQ(lines, (Lines{"@-2", "", "", "【上部工】", "@-2", "", "", "《ブロック》", "", " ◎ ブロック諸元", "",
                            "　　◇ 舗装厚　　　　　　　　　　　  0.100　(m)", "　　◇ 上部工勾配　　　　　　　　　      2　(%)",
                            "　　◇ RC床版自重                  ", "          (m)            (kN/m$U2$Z)",
                            "          0.00             26.26", "         12.50             20.00",
                            // The connecting slab: its own page under the block's heading.
                            "@-4", "", "", " ◎ 連接版諸元 　　　　　　　　　　", "　　◇ 連接版厚さ　　　　　　　　　  0.400　(m)",
                            "　　◇ 連接版自重　　　　　　　　　   24.0　(kN/m$U3$Z)",
                            "　　◇ 連接版舗装厚　　　　　　　　  0.100　(m)",
                            "　　◇ 舗装自重　　　　　　　　　　   22.6　(kN/m$U3$Z)",
                            "　　◇ 連接版勾配　　　　　　　　　      1　(%)"}));

    // Direction 1 lists the other direction's points by their y.
    job.basic.calc_direction = 1;
    job.geometry.slab_width = 0.0;
    const Lines along = Printed(job);
    EXPECT_EQ(test::LinesFrom(along, "          (m)            (kN/m$U2$Z)", 3),
              (Lines{"          (m)            (kN/m$U2$Z)", "          3.00             18.50"}));

    // An RC deck lists a slab of any width other than 0; a PC deck only a positive one.
    job.geometry.slab_width = -1.0;
    EXPECT_TRUE(test::Has(Printed(job), " ◎ 連接版諸元 　　　　　　　　　　"));
    CCheckListJob pc = PcJob();
    pc.geometry.slab_width = -1.0;
    EXPECT_FALSE(test::Has(Printed(pc), " ◎ 連接版諸元 　　　　　　　　　　"));
    pc.geometry.slab_width = 6.0;
    EXPECT_EQ(test::LinesFrom(Printed(pc), "【上部工】", 7),
              (Lines{"【上部工】", "@-4", "", "", "《ブロック》", "", " ◎ 連接版諸元 　　　　　　　　　　"}));

    // A slab that bears on no studied bent is printed, and said so.
    job.connectingSlab = {true, false, "検討位置が陸側の端の杭列でないため使用しない"};
    EXPECT_EQ(
        test::LinesFrom(Printed(job), " ◎ 連接版諸元 　　　　　　　　　　", 3),
        (Lines{" ◎ 連接版諸元 　　　　　　　　　　", "　　　（連接版は検討位置が陸側の端の杭列でないため使用しない）",
               "　　◇ 連接版厚さ　　　　　　　　　  0.400　(m)"}));
}

TEST(SuperstructurePages, PcCrossBeam) {
    CCheckListJob job = PcJob();
    job.geometry.beam_direction = 1;
    EXPECT_EQ(test::LinesFrom(Printed(job), "《受梁》", 26),
              (Lines{"《受梁》", "", " ◎ 受梁－桁長諸元　(m)", "　　　　　a　　　　：  0.500", "　　　　　b　　　　：  0.600",
                     "　　　　　c　　　　：  0.700", "　　　　　d　　　　：  0.800", "　　　　　e　　　　：  0.900", "",
                     " ◎ 受梁－断面諸元　(m)", "　　　　　f　　　　：  1.200", "　　　　　g　　　　：  1.500", "",
                     "          h の寸法", "          杭列       h(m)", "          1列目     1.000",
                     "          2列目     1.250", "", " ◎ 受梁(水平部)の断面のとり方 　　連接部の長さを使用", "",
                     " ◎ ホロー桁との結合条件 　　　　　ピン", "", " ◎ 単位体積重量 　　　　　　　　　   24.5　(kN/m$U3$Z)",
                     "@-4", "", ""}));
    // Beams along the calculation direction: no line for the horizontal part.
    job.geometry.beam_direction = 0;
    EXPECT_EQ(test::LinesFrom(Printed(job), "          2列目     1.250", 3),
              (Lines{"          2列目     1.250", "", " ◎ ホロー桁との結合条件 　　　　　ピン"}));
}

TEST(SuperstructurePages, PcGirderSectionLengthsAndBridgeSurface) {
    CCheckListJob job = PcJob();
    const Lines lines = Printed(job);
    EXPECT_EQ(test::LinesFrom(lines, "《ホロー桁(断面)》", 10),
              (Lines{"《ホロー桁(断面)》", "", " ◎ 断面性能　　 　　　　　　　　　", "　　◇ 名称　　　　　　　　　　　　ホロー桁Ａ  ", "",
                     " 　　　　　　　コンクリート総断面　　　　　PC鋼材換算断面",
                     "　 A(cm$U2$Z)　　　　　  4500.0　　　　　　　　　  4620.5",
                     "　yu(cm) 　　　　　    0.00　　　　　　　　　    0.00",
                     "　yl(cm) 　　　　　    0.00　　　　　　　　　    0.00",
                     "　ep(cm) 　　　　　    0.00　　　　　　　　　    0.00"}));
    EXPECT_TRUE(test::Has(lines, "　 I(cm$U4$Z)　　　　 1234567.8　　　　　　　　 1300000.0"));
    EXPECT_TRUE(test::Has(lines, "　　◇ 桁本数　　　　　　　　　　　10  (本)"));
    EXPECT_TRUE(test::Has(lines, "　　◇ 連結部の割増厚    　　　　　0.050  (m)"));
    // The girders' moduli, where no number follows from them, are said so.
    EXPECT_FALSE(test::Has(lines, "　　　（ヤング係数は受梁に沿って計算するため使用しない）"));
    CCheckListJob beam = PcJob();
    beam.girderModuli = {true, false, "受梁に沿って計算するため使用しない"};
    EXPECT_EQ(test::LinesFrom(Printed(beam), " ◎ ヤング係数", 4),
              (Lines{" ◎ ヤング係数", "　　◇ ホロー桁　　　　　　　　　　  0.000　(kN/mm$U2$Z)",
                     "　　◇ 桁間コンクリート　　　　　　  0.000　(kN/mm$U2$Z)",
                     "　　　（ヤング係数は受梁に沿って計算するため使用しない）"}));
    EXPECT_EQ(test::LinesFrom(lines, "《ホロー桁(桁長)》", 7),
              (Lines{"《ホロー桁(桁長)》", "", " ◎ 荷重の考え方                   GLの長さから算定", "", " ◎ 桁長諸元(m)",
                     "　　 　　　　 SL　　　GL　　　KS　　　L1　　　L2　　　P1　　　P2　　　Q1　　　Q2",
                     "　　区間1   10.00    9.50    9.00    0.25    0.25    0.10    0.20    0.30    0.40"}));
    // Curbs: sea and land side for beams across the face line; a shape
    // outside the table prints as its number.
    EXPECT_EQ(test::LinesFrom(lines, "《橋面工》", 6),
              (Lines{"《橋面工》", "", " ◎ 橋面工　　　 　　　　　　　　　", "　　　　　　　　　　幅(m)  　　　　　　　　　形状",
                     "　　◇ 海側地覆　　 0.600　　　　　　　　　パターンB   ", "　　◇ 陸側地覆　　 0.450　　　　　　　　　5           "}));
    EXPECT_TRUE(test::Has(lines, "　　◇ 舗装厚　　　　　　　　　　　  0.080　(m)"));

    // No segment: the headings alone; a name longer than 12 bytes whole;
    // beams along the face line: left and right curbs.
    job.superstructure.girder_count = 0;
    job.girderName = "ホロー桁　標準断面型";
    job.geometry.beam_direction = 1;
    const Lines other = Printed(job);
    EXPECT_EQ(test::LinesFrom(other, " ◎ 桁長諸元(m)", 4),
              (Lines{" ◎ 桁長諸元(m)", "　　 　　　　 SL　　　GL　　　KS　　　L1　　　L2　　　P1　　　P2　　　Q1　　　Q2", "", "@-4"}));
    EXPECT_TRUE(test::Has(other, "　　◇ 名称　　　　　　　　　　　　ホロー桁　標準断面型"));
    EXPECT_TRUE(test::Has(other, "　　◇ 左側地覆　　 0.600　　　　　　　　　パターンB   "));
    EXPECT_TRUE(test::Has(other, "　　◇ 右側地覆　　 0.450　　　　　　　　　5           "));
}

}  // namespace
}  // namespace checklist
