// Chapter 3, deck and pile data: the RC and PC deck tables, the pile
// segments and the steel modulus, the node, joint, member, spring and β
// lists of a small frame, the load list of each studied case, and the fixed
// Kh figure, on a job whose values are set here.

#include <gtest/gtest.h>

#include <algorithm>

#include "common/numeric.hpp"
#include "common/refusal.hpp"
#include "grid_job.hpp"
#include "report/chapters.hpp"
#include "report/figure_work.hpp"

namespace report::test {
namespace {

// Five nodes (an odd count) and four members: two deck members, a vertical
// pile by method 1 and a raked pile by method 3; node 3 fixed, node 4 a
// vertical roller, the deck nodes free.
void AddFrame(CReportJob& job) {
    auto node = [&](double x, double y, double z, int support, int roller) {
        CReportNode n;
        n.X = x, n.Y = y, n.Z = z;
        n.SupportKind = support;
        n.RollerDirection = roller;
        n.NodeNumber = static_cast<int>(job.Model.Nodes.size());
        job.Model.Nodes.push_back(n);
    };
    node(0.0, 2.0, 0.0, 3, 0);
    node(5.0, 2.0, 0.0, 3, 0);
    node(10.0, 2.0, 0.0, 3, 0);
    node(0.0, -20.0, 0.0, 0, 0);
    node(12.5, -20.0, 1.25, 2, 1);
    auto member = [&](int i, int j, double area, double kh, double khIn, int method) {
        CReportMember m;
        m.NodeI = i, m.NodeJ = j;
        m.Modulus = 2.0e8;
        m.ModulusExponent = 8;
        m.Area = area;
        m.AreaExponent = common::DecimalExponent(area);
        m.Inertia = 0.0125;
        m.InertiaExponent = -2;
        m.Kh = kh, m.KhExponent = 4;
        m.KhIn = khIn, m.KhInExponent = 4;
        m.KhOut = 2.0e4, m.KhOutExponent = 4;
        m.KhMethod = method;
        m.SoilN = 10.0;
        m.SoilE0 = 28000.0;
        m.BetaA = m.BetaB = 0.25;
        job.Model.Members.push_back(m);
    };
    member(0, 1, 2.5, 0.0, 0.0, 0);
    member(1, 2, 2.5, 0.0, 0.0, 0);
    member(0, 3, 0.05, 3.0e4, 3.0e4, 1);
    member(2, 4, 0.05, 3.0e4, 4.0e4, 3);
    job.Model.Members[3].BetaB = 0.3;
}

struct ChapterFixture {
    fs::path dir;
    CReportJob job;

    explicit ChapterFixture(const std::string& name) : dir(TempFolder(name)), job(GridJob(dir, 1, 1)) {
        StudyGroups(job, {true, true, false, false, false, false});  // cases 0, 1 and 2
        job.Conditions.PierType = 1;
        job.Conditions.SteelModulus = 200.0;
        CRcDeckData& rc = job.RcDeck.emplace();
        rc.Slab.Width = 1.0;
        rc.Slab.Height = 0.5;
        rc.Slab.Area = 5000.0;
        rc.Slab.Inertia = 1041666.7;
        rc.SlabInertiaExponent = 6;
        rc.Slab.Modulus = 2.5e7;
        rc.SlabModulusExponent = 7;
        CPileData& pile = job.Piles[0];
        // Top, bottom, length, D, t, A, I.
        pile.Members = {{2.0, -12.0, 14.0, 800.0, 14.0, 345.7, 265500.0},
                        {-12.0, -20.0, 8.0, 800.0, 12.0, 297.1, 229400.0}};
        AddFrame(job);
    }

    Script Write() {
        FigureWork work;
        WriteDeckAndPileDataChapter(job, work);
        return ReadScript(dir / "VEK_03SHGN.PDT");
    }
};

TEST(DeckAndPileDataChapter, RcDeckPileSegmentsAndSteelModulus) {
    ChapterFixture f("sgn_rc");
    const Script s = f.Write();
    EXPECT_EQ(s.lines[0], "各種諸元");
    // The title form carries no value, and one row follows.
    const auto title = std::find(s.lines.begin(), s.lines.end(), "$0  VEK_SGN02.PFM");
    ASSERT_NE(title, s.lines.end());
    EXPECT_EQ(*(title + 1), "$0  VEK_SGN00.PFM");
    ASSERT_EQ(s.Of("VEK_SGN01.PFM").size(), 1u);
    const auto& rc = s.Of("VEK_SGN01.PFM")[0]->values;
    EXPECT_EQ(rc.at(0), "RC 床版");
    EXPECT_EQ(rc.at(1), "  1.000");
    EXPECT_EQ(rc.at(2), "  0.500");
    EXPECT_EQ(rc.at(3), "  5000.0");
    EXPECT_EQ(rc.at(4), "1.042×10$U6$Z");
    EXPECT_EQ(rc.at(5), "2.500×10$U7$Z");
    // 200 × 10^6 kN/m² = 2.000 × 10^8.
    ASSERT_EQ(s.Of("VEK_SGN03.PFM").size(), 1u);
    EXPECT_EQ(s.Of("VEK_SGN03.PFM")[0]->values, (std::map<int, std::string>{{0, "2.000"}, {1, "$U8$Z"}}));
    // Two segments reserve 2 + 4 lines before the pile's header.
    const auto keep = std::find(s.lines.begin(), s.lines.end(), "$R  6");
    ASSERT_NE(keep, s.lines.end());
    EXPECT_EQ(*(keep + 1), "$0  VEK_SGN04.PFM");
    EXPECT_EQ(*(keep + 2), "00        杭   1列目");
    const auto segments = s.Of("VEK_SGN05.PFM");
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[1]->values,
              (std::map<int, std::string>{{0, " 2層(-12.000～-20.000)"}, {1, " 8.000"}, {2, " 800.00"}, {3, "  12.00"},
                                          {4, "  297.1"}, {5, "  229400.0"}}));
    EXPECT_EQ(s.LinesStartingWith("$0  VEK_SGN30.PFM"), std::vector<std::string>{"$0  VEK_SGN30.PFM   VEK_SGN30.PZK"});
    EXPECT_EQ(s.LinesStartingWith("$1                  ZM_FRM.PZK").size(), 1u);
}

TEST(DeckAndPileDataChapter, PcGirderVariantWithTwoSections) {
    ChapterFixture f("sgn_pc");
    f.job.Conditions.PierType = 0;
    f.job.RcDeck.reset();
    CPcDeckData& pc = f.job.PcDeck.emplace();
    pc.BeamPosition = 1;  // across the calculation direction
    // Width, height, area, second moment, modulus.
    pc.Sections = {{0.0, 0.0, 4500.0, 4.0e6, 3.3e7}, {1.2, 0.3, 3600.0, 2.7e5, 2.8e7}};
    // Gross section and with its PC steel: area [0], centroid height [1],
    // second moment [4].
    pc.GirderSection[0][0] = 0.45;
    pc.GirderSection[1][0] = 0.5;
    pc.GirderSection[0][1] = 0.35;
    pc.GirderSection[1][1] = 0.36;
    pc.GirderSection[0][4] = 0.04;
    pc.GirderSection[1][4] = 0.045;
    pc.SectionArea = 5500.0;
    pc.CentroidHeight = 37.5;
    pc.InertiaH = 5000000.0;
    pc.GirderWeights.EffectiveGirderCount = 2.5;
    const Script s = f.Write();
    // Gross, PC-steel and cast-in-place values: m to cm, m² to cm², m⁴ to cm⁴.
    ASSERT_EQ(s.Of("VEK_SGN21.PFM").size(), 1u);
    EXPECT_EQ(s.Of("VEK_SGN21.PFM")[0]->values,
              (std::map<int, std::string>{{1, "      35.0"}, {2, "      36.0"}, {3, "      37.5"},
                                          {11, "      4500"}, {12, "      5000"}, {13, "      5500"},
                                          {21, "   4000000"}, {22, "   4500000"}, {23, "   5000000"}}));
    EXPECT_EQ(s.Of("VEK_SGN02.PFM")[0]->values.at(0), "ホロー桁使用本数 : 2.500000");
    const auto rows = s.Of("VEK_SGN01.PFM");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->values.at(0), "ホ ロ ー 桁");
    EXPECT_EQ(rows[0]->values.at(1), "――――");
    EXPECT_EQ(rows[0]->values.at(2), "――――");
    EXPECT_EQ(rows[0]->values.at(4), "4.000×10$U6$Z");
    EXPECT_EQ(rows[1]->values.at(0), "受梁(水 平 部)");
    EXPECT_EQ(rows[1]->values.at(1), "  1.200");
    EXPECT_EQ(rows[1]->values.at(5), "2.800×10$U7$Z");

    // Along the beams: the three beam sections, whatever the count; a table
    // of fewer is refused.
    ChapterFixture g("sgn_pc_a");
    g.job.Conditions.PierType = 0;
    g.job.RcDeck.reset();
    g.job.PcDeck = pc;
    g.job.PcDeck->BeamPosition = 0;
    try {
        g.Write();
        ADD_FAILURE() << "two beam sections were not refused";
    } catch (const common::Refusal& e) {
        EXPECT_NE(std::string(e.what()).find("受梁の断面の表が断面の数に足りません（設計条件ファイル shgn.csv）"),
                  std::string::npos)
            << e.what();
    }
    g.job.PcDeck->Sections.resize(4);
    g.job.PcDeck->Sections[2] = {0.5, 0.25, 1250.0, 6.5e4, 2.8e7};
    const Script a = g.Write();
    const auto beams = a.Of("VEK_SGN01.PFM");
    ASSERT_EQ(beams.size(), 3u);
    EXPECT_EQ(beams[0]->values.at(0), "受梁(杭 頭 部)");
    EXPECT_EQ(beams[2]->values.at(0), "受梁(ハンチ部)");
    EXPECT_EQ(beams[2]->values.at(4), "6.500×10$U4$Z");
    EXPECT_TRUE(a.Of("VEK_SGN21.PFM").empty());
}

TEST(DeckAndPileDataChapter, NodeJointMemberSpringAndBetaLists) {
    ChapterFixture f("sgn_model");
    const Script s = f.Write();
    // Five nodes: three rows, the last with its left half only.
    const auto nodes = s.Of("VEK_SGN07.PFM");
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0]->values, (std::map<int, std::string>{{0, "  1"}, {1, "   0.000"}, {2, "   2.000"}, {3, "   0.000"},
                                                            {4, "  2"}, {5, "   5.000"}, {6, "   2.000"}, {7, "   0.000"}}));
    EXPECT_EQ(nodes[2]->values, (std::map<int, std::string>{{0, "  5"}, {1, "  12.500"}, {2, " -20.000"}, {3, "   1.250"}}));
    // Only the supported nodes, numbered by their place in the list.
    const auto joints = s.Of("VEK_SGN09.PFM");
    ASSERT_EQ(joints.size(), 2u);
    EXPECT_EQ(joints[0]->values, (std::map<int, std::string>{{0, "  4"}, {1, " 固           定 "}}));
    EXPECT_EQ(joints[1]->values, (std::map<int, std::string>{{0, "  5"}, {1, "鉛 直 ロ ー ラ ー"}}));
    // Members: the modulus with one decimal, an area of power 0 plain.
    const auto members = s.Of("VEK_SGN11.PFM");
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members[0]->values, (std::map<int, std::string>{{1, "  1"}, {2, "  1"}, {3, "  2"}, {4, "2.0×10$U8$Z"},
                                                              {5, "       2.500"}, {6, "1.250×10$U-2$Z"}}));
    EXPECT_EQ(members[3]->values.at(5), "5.000×10$U-2$Z");
    // Springs and β only for the two piles in soil; the vertical one has no
    // batter values, the raked one its three Kh and both β.
    const auto springs = s.Of("VEK_SGN13.PFM");
    ASSERT_EQ(springs.size(), 2u);
    EXPECT_EQ(springs[0]->values, (std::map<int, std::string>{{1, "  3"}, {10, "Kh = 1500・N"}, {2, " 10.0"}, {6, " 28000.0"},
                                                              {3, "3.000×10$U4$Z"}, {4, "─────"}, {5, "─────"}}));
    EXPECT_EQ(springs[1]->values.at(10), "N値→Kh値(道示)");
    EXPECT_EQ(springs[1]->values.at(4), "4.000×10$U4$Z");
    EXPECT_EQ(springs[1]->values.at(5), "2.000×10$U4$Z");
    EXPECT_EQ(s.Of("VEK_SGN16.PFM").size(), 1u) << "a spring by the road-bridge method";
    const auto betas = s.Of("VEK_SGN15.PFM");
    ASSERT_EQ(betas.size(), 2u);
    EXPECT_EQ(betas[0]->values.at(1), "0.250000");
    EXPECT_EQ(betas[1]->values.at(1), "0.250000 / 0.300000");

    // Without a road-bridge method the note is left out.
    ChapterFixture g("sgn_model2");
    g.job.Model.Members[3].KhMethod = 2;
    EXPECT_TRUE(g.Write().Of("VEK_SGN16.PFM").empty());
}

TEST(DeckAndPileDataChapter, LoadListPerStudiedCase) {
    ChapterFixture f("sgn_loads");
    CReportModel& m = f.job.Model;
    m.Nodes[1].VerticalLoad[0] = 100.0;
    m.Nodes[1].MomentLoad[0] = 5.0;
    m.Nodes[2].MomentLoad[0] = 50.0;  // a moment alone: counted, drawn and listed
    f.job.NodeLoadCount[0] = 2;
    m.Members[0].LoadVerticalI[0] = -10.0;
    m.Members[0].LoadVerticalJ[0] = -20.0;
    m.Members[0].MomentLoadI[0] = m.Members[0].MomentLoadJ[0] = 1.5;
    m.Members[2].MemberKind = 2;
    m.Members[2].LoadHorizontalI[0] = 3.0;
    f.job.MemberLoadCount[0] = 2;
    const Script s = f.Write();

    // Cases 0, 1 and 2 are studied; only the first starts without a new page.
    EXPECT_EQ(s.LinesStartingWith("$M2 "), (std::vector<std::string>{"$M2 " + f.job.CaseNames[0], "$M2 " + f.job.CaseNames[1],
                                                                     "$M2 " + f.job.CaseNames[2]}));
    const auto heading = std::find(s.lines.begin(), s.lines.end(), "$M2 " + f.job.CaseNames[0]);
    EXPECT_EQ(*(heading + 1), "$0  VEK_SGN99.PFM");
    const auto second = std::find(s.lines.begin(), s.lines.end(), "$M2 " + f.job.CaseNames[1]);
    // A case without loads: its heading and spacer, no table and no figure.
    EXPECT_EQ(std::vector<std::string>(second, second + 3),
              (std::vector<std::string>{"$M2 " + f.job.CaseNames[1], "$1  VEK_SGN99.PFM", "$M2 " + f.job.CaseNames[2]}));
    EXPECT_EQ(s.LinesStartingWith("$1                  ZM_FLD"), std::vector<std::string>{"$1                  ZM_FLD1.PZK"});
    EXPECT_TRUE(fs::exists(f.dir / "ZM_FLD1.PZK"));

    const auto rows = s.Of("VEK_GLT03.PFM");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]->values, (std::map<int, std::string>{{0, "  2"}, {1, "  100.000"}, {2, "    0.000"}, {3, "    5.000"}}));
    EXPECT_EQ(rows[1]->values, (std::map<int, std::string>{{0, "  3"}, {1, "    0.000"}, {2, "    0.000"}, {3, "   50.000"}}));
    EXPECT_EQ(rows[2]->values, (std::map<int, std::string>{{0, "  1"}, {1, " 鉛直方向 "}, {2, "  -10.000"}, {3, "  -20.000"}}));
    EXPECT_EQ(rows[3]->values, (std::map<int, std::string>{{0, "  1"}, {1, "モーメント"}, {2, "    1.500"}, {3, "    1.500"}}));
    EXPECT_EQ(rows[4]->values, (std::map<int, std::string>{{0, "  3"}, {1, "軸直角方向"}, {2, "    3.000"}, {3, "    0.000"}}));
    // Each table's header repeats with the same titles.
    const auto headers = s.Of("VEK_GLT02.PFM");
    ASSERT_EQ(headers.size(), 4u);
    EXPECT_EQ(headers[0]->values, headers[1]->values);
    EXPECT_EQ(headers[0]->values.at(8), "(kN・m)");
    EXPECT_EQ(headers[2]->values.count(6), 0u);
    EXPECT_EQ(s.Of("VEK_GLT04.PFM").size(), 2u);
}

// The Kh-method figure, exactly as its formulas need it drawn.
TEST(DeckAndPileDataChapter, KhMethodFigureAndText) {
    ChapterFixture f("sgn_kh");
    f.Write();
    const std::vector<std::string> records = {
        "46 50", "P  975  700 1275  850  975 1000 3", "P 1225 1000  925  850 1225  700 3",
        "L  495 1355  500 1350 0 3", "L  500 1350  550 1400 0 3", "L  550 1400  600 1080 0 3",
        "L  600 1080  700 1080 0 3", "L 1245 1355 1250 1350 0 3", "L 1250 1350 1300 1400 0 3",
        "L 1300 1400 1350 1080 0 3", "L 1350 1080 1550 1080 0 3", "L 1010 1200 1090 1200 0 3",
        "L  610 1300  690 1300 0 3", "L  360 2000  440 2000 0 3", "L  710 2100  790 2100 0 3",
        "L 1255  710 1275  710 0 2", "L 1290  710 1335  710 0 2", "K 1300  700   50   50    0 2", "3",
        "K 1300  770   50   50    0 2", "4", "L 1610 2300 1690 2300 0 3", "L  560 2400  640 2400 0 3",
        "L  560 2500  640 2500 0 3", "L 1760 2800 1840 2800 0 3", "L  910 3800  990 3800 0 3",
        "L  660 3900  740 3900 0 3", "L  960 2500 1140 2500 0 3", "L  960 2700 1140 2700 0 3",
        "L 1560 3200 1740 3200 0 3", "P 1525 3500 1825 3650 1525 3800 3", "P 1775 3800 1475 3650 1775 3500 3",
        "L 1805 3510 1825 3510 0 2", "L 1840 3510 1885 3510 0 2", "K 1850 3500   50   50    0 2", "3",
        "K 1850 3570   50   50    0 2", "4"};
    std::string expected = "VEK_SGN30.PZK\r\n";
    for (const std::string& r : records) expected += r + "\r\n";
    EXPECT_EQ(ReadBytes(f.dir / "VEK_SGN30.PZK"), expected);
    // The text form: 52 lines as declared, its symbols kept through CP932.
    const std::vector<std::string> text = ReadLinesOf(f.dir / "VEK_SGN30.PFM");
    ASSERT_EQ(text.size(), 54u);
    EXPECT_EQ(text[1], "52");
    EXPECT_EQ(text[28], "                           ∑(α$Si$Z・E$S0i$Z・L$Si$Z) ");
    EXPECT_EQ(text[29], "                   αE$S0$Z = ─────────");
}

}  // namespace
}  // namespace report::test
