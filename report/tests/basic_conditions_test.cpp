// Chapter 1, basic conditions: the pile table of one- and two-part piles,
// the corrosion zones, the two seismic forms, the soil blocks and the
// condition figures, on a grid job whose values are set here.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "common/refusal.hpp"
#include "exchange/design_conditions.hpp"
#include "exchange/frame_input.hpp"
#include "grid_job.hpp"
#include "report/chapters.hpp"

namespace report::test {
namespace {

// A pile of one part, 25 m of 9 mm wall, with two soil layers down to its tip.
void OnePartPile(CPileData& pile) {
    pile.Dimension.TotalLength = 25.0;
    pile.Dimension.Thickness = {9.0, 0.0};
    pile.Dimension.Diameter = 600.0;
    pile.Dimension.HeadPosition = 1.5;
    // Top, N, cohesion, its gradient and reference level.
    pile.Soil = {{-10.0, 4.0, 12.0, 1.5, -10.0}, {-15.5, 30.0, 0.0, 0.0, 0.0}};
    pile.Members = {{.Bottom = -22.0}};
}

// The lines of `s` from the first that equals `first`, `count` of them.
std::vector<std::string> LinesFrom(const Script& s, const std::string& first, std::size_t count) {
    const auto at = std::find(s.lines.begin(), s.lines.end(), first);
    if (at == s.lines.end()) return {"(no line " + first + ")"};
    return std::vector<std::string>(at, at + static_cast<long>(std::min<std::size_t>(count, static_cast<std::size_t>(s.lines.end() - at))));
}

struct TwoRowFixture {
    fs::path dir = TempFolder("skjn2");
    CReportJob job = GridJob(dir, 2, 3);

    TwoRowFixture() {
        for (CPileData& pile : job.Piles) OnePartPile(pile);
        // The two-part pile of the worked example: row 0, column 3.
        exchange::PileDimension& p = job.Piles[2].Dimension;
        p.Kind = {0, 1};
        p.TotalLength = 30.0;
        p.DeckEmbedLength = 0.1;
        p.SectionChangeLevel = 12.0;
        p.Thickness = {14.0, 12.0};
        p.HeadPosition = 5.0;
        p.Diameter = 800.0;
        // Three pile lines: none, one and two corrosion zones.
        job.Segments.resize(3);
        for (exchange::CorrosionZones& g : job.Segments) g.TopLevel = 3.0, g.BottomLevel = -30.0;
        // Level, rate, protection.
        job.Segments[1].Zones = {{-1.0, 0.2, 1}};
        job.Segments[2].Zones = {{1.0, 0.3, 2}, {-2.0, 0.1, 1}};
        job.Conditions.DeckBottom = 1.0;
        job.Conditions.SeismicCoefficient = 0.15;
    }

    Script Write() {
        WriteBasicConditionsChapter(job);
        return ReadScript(dir / "VEK_01SKJN.PDT");
    }
};

TEST(BasicConditionsChapter, PileRowsOfOneAndTwoParts) {
    TwoRowFixture f;
    const Script s = f.Write();
    EXPECT_EQ(s.lines[0], "基本条件");
    // The worked example, line for line.
    EXPECT_EQ(LinesFrom(s, "01  前列  杭   3列目", 10),
              (std::vector<std::string>{"01  前列  杭   3列目", "02  SKK400", "03   30.100", "04   0.000～12.000  14.0",
                                        "05    5.000", "06    800.0", "$0  VEK_SKJ14.PFM", "02  SKK490",
                                        "04  12.000～30.000  12.0", "$0  VEK_SKJ09.PFM"}));
    EXPECT_EQ(s.lines[std::find(s.lines.begin(), s.lines.end(), "01  前列  杭   3列目") - s.lines.begin() - 1],
              "$0  VEK_SKJ13.PFM");
    // Six piles: five of one part, one of two.
    EXPECT_EQ(s.Of("VEK_SKJ09.PFM").size(), 5u);
    ASSERT_EQ(s.Of("VEK_SKJ13.PFM").size(), 1u);
    const auto first = s.Of("VEK_SKJ09.PFM")[0];
    EXPECT_EQ(first->values.at(1), "前列  杭   1列目");
    EXPECT_EQ(first->values.at(4), " 0.000～25.000   9.0");
    EXPECT_EQ(s.Of("VEK_SKJ09.PFM")[4]->values.at(1), "後列  杭   3列目");
    // Two rows: both condition figures, each on a page of its own.
    EXPECT_EQ(s.LinesStartingWith("$1                  ZM_KNT"),
              (std::vector<std::string>{"$1                  ZM_KNT0.PZK", "$1                  ZM_KNT1.PZK"}));
}

TEST(BasicConditionsChapter, CorrosionZonesPerPileLine) {
    TwoRowFixture f;
    const Script s = f.Write();
    // Line 1 has no zones; line 2 one zone in two rows, the first above it
    // free of corrosion; line 3 two zones in three rows, the first within
    // the deck (its soffit at +1.0), the splash zone coated.
    EXPECT_EQ(LinesFrom(s, "$0  VEK_SKJ03.PFM", 6),
              (std::vector<std::string>{"$0  VEK_SKJ03.PFM", "00    1", "$H  VEK_SKJ03.PFM", "00    1",
                                        "$0  VEK_SKJ05.PFM", "$H  "}));
    const auto rows = s.Of("VEK_SKJ04.PFM");
    ASSERT_EQ(rows.size(), 5u);
    const std::vector<std::vector<std::string>> expected = {
        {" +3.000", " -1.000", "0.000", "防食なし"},
        {" -1.000", "-30.000", "0.200", "電気防食"},
        {" +3.000", " +1.000", "0.000", "上部工内"},
        {" +1.000", " -2.000", "0.300", "塗覆装防食"},
        {" -2.000", "-30.000", "0.100", "電気防食"},
    };
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int field = 0; field < 4; ++field)
            EXPECT_EQ(rows[r]->values.at(field), expected[r][static_cast<std::size_t>(field)]) << "row " << r << " field " << field;
    EXPECT_EQ(s.LinesStartingWith("$H  VEK_SKJ03.PFM").size(), 3u);

    // Along the face line the report numbers its piles along it: the zones
    // name the pile lines across it, and the one the studied piles stand in
    // (study column 2 of a run without a pair: StudyColumn[1] 1, StudyColumn[2] 0).
    f.job.Conditions.Direction = 1;
    f.job.Conditions.StudyColumn[1] = 1;
    f.job.Conditions.StudyColumn[2] = 0;
    const Script along = f.Write();
    EXPECT_TRUE(along.Of("VEK_SKJ03.PFM").empty());
    std::vector<std::string> labels;
    for (const Placement* p : along.Of("VEK_SKJ15.PFM")) labels.push_back(p->values.at(0));
    EXPECT_EQ(labels, (std::vector<std::string>{"法線直角方向  1列目の杭", "法線直角方向  1列目の杭",
                                                "法線直角方向  2列目の杭（検討した杭）", "法線直角方向  2列目の杭（検討した杭）",
                                                "法線直角方向  3列目の杭", "法線直角方向  3列目の杭"}));
}

TEST(BasicConditionsChapter, SeismicFormByFactors) {
    {
        TwoRowFixture f;
        const Script s = f.Write();
        ASSERT_EQ(s.Of("VEK_SKJ01.PFM").size(), 1u);
        EXPECT_EQ(s.Of("VEK_SKJ01.PFM")[0]->values.at(0), " 0.15");
        EXPECT_TRUE(s.Of("VEK_SKJ02.PFM").empty());
    }
    {
        TwoRowFixture f;
        CDesignConditions& d = f.job.Conditions;
        d.RegionalCoefficient = 0.15;
        d.GroundCoefficient = 1.2;
        d.ImportanceFactor = 1.0;
        d.SeismicProduct = 0.18;
        d.SeismicCoefficient = 0.18;
        d.SeismicByFactors = true;
        const Script s = f.Write();
        EXPECT_TRUE(s.Of("VEK_SKJ01.PFM").empty());
        ASSERT_EQ(s.Of("VEK_SKJ02.PFM").size(), 1u);
        const auto& v = s.Of("VEK_SKJ02.PFM")[0]->values;
        EXPECT_EQ(v.at(0), " 0.15");
        EXPECT_EQ(v.at(1), " 1.20");
        EXPECT_EQ(v.at(2), " 1.00");
        EXPECT_EQ(v.at(3), " 0.180");
        EXPECT_EQ(v.at(4), " 0.18");
    }
}

// The coefficient the analysis applied is the one chapter 1 derives from the
// factors it prints, whichever rounding rule the project names: rc_pier with
// factors 0.10 x 1.50 x 1.50 = 0.225, rounded by rule B (up from the half)
// to 0.23 and by rule A (half to even) to 0.22.
TEST(BasicConditionsChapter, SeismicCoefficientIsTheOneAppliedByBothRoundingRules) {
    for (const auto& [rounding, kh, printed] : {std::tuple{0, 0.23, " 0.23"}, std::tuple{1, 0.22, " 0.22"}}) {
        SCOPED_TRACE(rounding);
        const ChainRun run = RunChain("rc_pier", "kh_rounding", [r = rounding](harlune::Project_Data& p) {
            p.basic.rounding_method = static_cast<std::int16_t>(r);
            p.seismic.seismic_method = 1;
            p.seismic.coefficients = {0.0, 0.10, 1.50, 1.50};
        });
        // Every member of the frame carries the coefficient the seismic cases apply.
        for (const exchange::FrameMemberRow& m : ReadFrameModel(run.folder / "WIN_VEK2.CAL").Members)
            ASSERT_DOUBLE_EQ(m.SeismicCoefficient, kh);
        EXPECT_DOUBLE_EQ(exchange::ReadDesignConditions(run.folder).General.SeismicCoefficient, kh);
        std::string err;
        ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
        const Script s = ReadScript(run.folder / "VEK_01SKJN.PDT");
        ASSERT_EQ(s.Of("VEK_SKJ02.PFM").size(), 1u);
        EXPECT_EQ(s.Of("VEK_SKJ02.PFM")[0]->values,
                  (std::map<int, std::string>{{0, " 0.10"}, {1, " 1.50"}, {2, " 1.50"}, {3, " 0.225"}, {4, printed}}));
    }
}

TEST(BasicConditionsChapter, SoilBlocksKeepTheirLinesTogether) {
    TwoRowFixture f;
    f.job.Piles[1].Soil.resize(1);
    const Script s = f.Write();
    // Two layers: the first pile reserves 2 + 5 lines after a spacer, the
    // others 2 + 3; the one-layer pile 1 + 3.
    EXPECT_EQ(s.LinesStartingWith("$R  "), (std::vector<std::string>{"$R  7", "$R  4", "$R  5", "$R  5", "$R  5", "$R  5"}));
    EXPECT_EQ(LinesFrom(s, "$M1 土層諸元", 7),
              (std::vector<std::string>{"$M1 土層諸元", "$0  VEK_SKJ12.PFM", "$R  7", "$0  VEK_SKJ10.PFM",
                                        "000 前列  杭　 1列目", "$H  VEK_SKJ10.PFM", "000 前列  杭　 1列目"}));
    const auto layers = s.Of("VEK_SKJ11.PFM");
    ASSERT_EQ(layers.size(), 11u);
    // The last layer ends at the pile tip.
    EXPECT_EQ(layers[0]->values.at(1), " 1層(-10.000～-15.500)");
    EXPECT_EQ(layers[1]->values.at(1), " 2層(-15.500～-22.000)");
    EXPECT_EQ(layers[2]->values.at(1), " 1層(-10.000～-22.000)");
    EXPECT_EQ(layers[0]->values.at(2), " 4.0");
    EXPECT_EQ(layers[0]->values.at(3), " 12.000");
    EXPECT_EQ(layers[0]->values.at(4), "  1.500");
    EXPECT_EQ(layers[0]->values.at(5), "-10.000");
}

// The frame model divides a soil layer at the joint: the soil table marks
// the row and says under the table what its top is.
TEST(BasicConditionsChapter, ALayerDividedAtTheJointIsSaidToBeOne) {
    TwoRowFixture f;
    for (CPileData& pile : f.job.Piles) {
        // The soil layers as given: sand from -10.0, clay from -15.5.
        pile.Layers = {{.Top = -10.0}, {.Top = -15.5}};
        pile.Members[0].Top = 3.0;
    }
    // Pile 3 (two parts, joint 12.0 m below the head at +3.0 and 0.1 m in
    // the deck): the sand layer in two rows at -9.100; pile 1 divided at
    // -12.0 by no joint.
    CPileData& jointed = f.job.Piles[2];
    jointed.Soil = {{-5.0, 4.0, 12.0, 1.5, -10.0}, {-9.1, 4.0, 12.0, 1.5, -10.0}, {-15.5, 30.0, 0.0, 0.0, 0.0}};
    jointed.Layers = {{.Top = -5.0}, {.Top = -15.5}};
    CPileData& other = f.job.Piles[0];
    other.Soil = {{-10.0, 4.0, 12.0, 1.5, -10.0}, {-12.0, 4.0, 12.0, 1.5, -10.0}, {-15.5, 30.0, 0.0, 0.0, 0.0}};
    const Script s = f.Write();
    const auto layers = s.Of("VEK_SKJ11.PFM");
    ASSERT_EQ(layers.size(), 14u);
    EXPECT_EQ(layers[0]->values.at(1), " 1層(-10.000～-12.000)");
    EXPECT_EQ(layers[1]->values.at(1), " 2層(-12.000～-15.500)※");
    EXPECT_EQ(layers[2]->values.at(1), " 3層(-15.500～-22.000)");
    EXPECT_EQ(layers[5]->values.at(1), " 1層( -5.000～ -9.100)");
    EXPECT_EQ(layers[6]->values.at(1), " 2層( -9.100～-15.500)※");
    const auto notes = s.Of("VEK_SKJ16.PFM");
    ASSERT_EQ(notes.size(), 2u);
    // Each note in two lines, within the table's width.
    EXPECT_EQ(notes[0]->values.at(0), "-12.000 は解析モデルの部材の分割位置");
    EXPECT_EQ(notes[1]->values.at(0), " -9.100 は杭の継手位置");
    EXPECT_EQ(notes[1]->values.at(1), "(土層の境界ではなく、上下は同じ土層)");
    // The note, a spacer above it (clear of the table's bottom rule) and one
    // below stay with the table: 3 layers + 1 + 2 note lines + 1 + 5.
    EXPECT_EQ(s.LinesStartingWith("$R  ").front(), "$R  12");
}

TEST(BasicConditionsChapter, SingleRowLabelsAndFigure) {
    const fs::path dir = TempFolder("skjn1");
    CReportJob job = GridJob(dir, 1, 2);
    for (CPileData& pile : job.Piles) OnePartPile(pile);
    job.Conditions.PierType = 1;
    WriteBasicConditionsChapter(job);
    const Script s = ReadScript(dir / "VEK_01SKJN.PDT");
    EXPECT_EQ(s.Of("VEK_SKJ00.PFM")[0]->values.at(0), "RC横桟橋");
    ASSERT_EQ(s.Of("VEK_SKJ09.PFM").size(), 2u);
    EXPECT_EQ(s.Of("VEK_SKJ09.PFM")[0]->values.at(1), "      杭   1列目");
    EXPECT_EQ(s.Of("VEK_SKJ10.PFM")[0]->values.at(0), "      杭　 1列目");
    EXPECT_EQ(s.LinesStartingWith("$1                  ZM_KNT"), std::vector<std::string>{"$1                  ZM_KNT0.PZK"});
}

// The pile count: a raked pair at one head stands two piles on one pile
// line, and the line says so. rc_pier's bent with its pair at one head: four
// piles on three lines across; with a line for every pile, no note.
TEST(BasicConditionsChapter, RakedPairAtOneHeadInThePileCount) {
    struct Case {
        int lines;
        const char* note;
    };
    for (const Case& c : {Case{3, "(組杭は 1 列に 2 本)"}, Case{4, nullptr}}) {
        const fs::path dir = TempFolder("skjn_pair");
        CReportJob job = GridJob(dir, 1, 4);
        for (CPileData& pile : job.Piles) OnePartPile(pile);
        CDesignConditions& d = job.Conditions;
        d.StudyPositionCountPar = c.lines;
        d.StudyPositionCountPerp = 1;
        d.RowCount = 1;
        WriteBasicConditionsChapter(job);
        const Script s = ReadScript(dir / "VEK_01SKJN.PDT");
        const auto shape = s.Of("VEK_SKJ00.PFM");
        ASSERT_EQ(shape.size(), 1u);
        const auto& v = shape[0]->values;
        EXPECT_EQ(v.at(8), Format("%3d", c.lines));
        EXPECT_EQ(v.at(10), "  4");
        EXPECT_EQ(v.at(11), "  1");
        if (c.note)
            EXPECT_EQ(v.at(12), c.note);
        else
            EXPECT_EQ(v.count(12), 0u);
    }
}

// A steel grade without a name is refused, never printed from past the table.
TEST(BasicConditionsChapter, UnknownSteelGradeIsRefused) {
    const fs::path dir = TempFolder("skjn3");
    CReportJob job = GridJob(dir, 1, 1);
    OnePartPile(job.Piles[0]);
    job.Piles[0].Dimension.Kind[0] = 2;
    EXPECT_THROW(WriteBasicConditionsChapter(job), common::Refusal);
    EXPECT_FALSE(fs::exists(dir / "VEK_01SKJN.PDT"));
}

}  // namespace
}  // namespace report::test
