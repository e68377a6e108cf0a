// Chapter 2, load conditions, from jobs filled by hand: the page forms of
// the two lists, the surcharge with slopes and slab, the seismic line and the
// force sums that add the values the pages print, the uplift over deck
// panels, the load-sharing section and the PC superstructure forms.

#include <gtest/gtest.h>

#include <algorithm>

#include "../src/chapters/load_condition_parts.hpp"
#include "common/fields.hpp"
#include "exchange/design_conditions.hpp"
#include "grid_job.hpp"
#include "report/chapters.hpp"

namespace report::test {
namespace {

// An RC pier, one panel of 20 kN/m2 over 10 m x 15 m: 3000 kN and, with
// kh = 0.15, 450 kN of seismic force.
CReportJob RcJob(const fs::path& dir, int direction = 0) {
    CReportJob job = GridJob(dir, 1, 2);
    CDesignConditions& d = job.Conditions;
    d.PierType = 1;
    d.Direction = direction;
    d.SeismicCoefficient = 0.15;
    d.PlanWidth = 10.0;
    d.PlanLength = 20.0;
    d.LoadingWidth = 15.0;
    CRcDeckData rc;
    // Dead loads at both ends, the length weighed, the loading width.
    rc.Weights.DeckWeightRecords = {
        {.DeadLoadI = 20.0, .DeadLoadJ = 20.0, .WeighedLength = 10.0, .LoadingWidth = 15.0}};
    rc.Weights.DeckWeightTotal = 3000.0;
    rc.Weights.DeckSeismicForce = 450.0;
    job.RcDeck = rc;
    job.FillCaseNames();
    return job;
}

// The text lines of a text form, after its name and count.
std::vector<std::string> Body(const fs::path& form) {
    std::vector<std::string> lines = ReadLinesOf(form);
    EXPECT_GE(lines.size(), 2u) << form;
    EXPECT_EQ(common::ToInt(lines.at(1)), static_cast<int>(lines.size()) - 2) << form << " declares its lines";
    lines.erase(lines.begin(), lines.begin() + 2);
    return lines;
}

// The lines after `heading` in the script, up to the next "$M1".
std::vector<std::string> Section(const Script& s, const std::string& heading) {
    std::vector<std::string> out;
    auto it = std::find(s.lines.begin(), s.lines.end(), heading);
    if (it == s.lines.end()) return out;
    for (++it; it != s.lines.end() && !it->starts_with("$M1"); ++it) out.push_back(*it);
    return out;
}

// Groups 0, 1, 2 and 4 with q = 10 over 15 m x 10 m (1500 kN), four point
// loads in the seismic group: 200, 40, 100 and 60 kN, the 40 kN given with
// its own horizontal force of 12 kN, which the analysis applies instead of
// kh x 40. By hand:
//   Hc = 0.15 x 200 + 12 + 0.15 x 100 + 0.15 x 60 = 30 + 12 + 15 + 9 = 66
//   (Brannet's sum, printed term by term, three to a line), seismic line
//   66 + 1500 x 0.15 = 291; vertical 3000 + 1500 = 4500, 4900 with the point
//   loads; horizontal 450 + 291 = 741, crane 50, traction 80; the normal
//   group's horizontal force stays 0.
TEST(LoadConditions, FourGroupsGiveFourPagesAndTheSums) {
    const fs::path dir = TempFolder("gyk_four");
    CReportJob job = RcJob(dir);
    StudyGroups(job, {true, true, true, false, true, false});
    CDesignConditions& d = job.Conditions;
    for (std::size_t g = 0; g < kStudyGroups; ++g) {
        d.Groups[g].Surcharge = 10.0;
        d.Groups[g].Uplift = 0;
    }
    d.Groups[1].VerticalSum = 400.0;
    d.Groups[1].SeismicSum = 66.0;
    d.Groups[1].PointCount = 4;
    d.Groups[1].PointLoads = {200.0, 40.0, 100.0, 60.0};
    d.Groups[1].OwnForces = {0.0, 12.0, 0.0, 0.0};
    d.Groups[1].InertiaForces = {30.0, 0.0, 15.0, 9.0};
    d.CraneHorizontal = 50.0;
    d.TractionForce = 80.0;
    ComputeLoadSums(job);
    WriteLoadConditionsChapter(job);

    EXPECT_EQ(ReadLinesOf(dir / "GYKCNT1.TMP").size(), 4u);
    EXPECT_FALSE(fs::exists(dir / "VEK_GYK34.PFM"));
    EXPECT_FALSE(fs::exists(dir / "VEK_GYK62.PFM"));
    const Script s = ReadScript(dir / "VEK_02GRYK.PDT");
    EXPECT_EQ(s.lines.at(0), "荷重条件");
    EXPECT_EQ(Section(s, "$M1 各荷重の集計"),
              (std::vector<std::string>{"$0  VEK_GYK30.PFM", "$0  VEK_GYK31.PFM", "$0  VEK_GYK32.PFM", "$0  VEK_GYK33.PFM"}));
    EXPECT_EQ(Section(s, "$M1 荷重の集計"),
              (std::vector<std::string>{"$0  VEK_GYK60.PFM", "$0  VEK_GYK61.PFM", "$0  VEK_GYK99.PFM"}));
    EXPECT_EQ(MissingPlacements(dir), std::vector<std::string>{});

    // The page form: its name, its count, no marker line.
    const std::vector<std::string> normal = ReadLinesOf(dir / "VEK_GYK30.PFM");
    EXPECT_EQ(normal.at(0), "VEK_GYK30.PFM");
    EXPECT_TRUE(std::none_of(normal.begin(), normal.end(), [](const std::string& l) { return l.starts_with("@"); }));
    const std::vector<std::string> seismic = Body(dir / "VEK_GYK31.PFM");
    EXPECT_EQ(seismic.at(1), Format("     2.%-18s", "地震時"));
    const auto line = std::find(seismic.begin(), seismic.end(), "         Hc + Ws x kh = 66.000 + 1500.000 x 0.150 = 291.000 (kN)");
    ASSERT_GE(std::distance(line, seismic.end()), std::ptrdiff_t{4});
    EXPECT_EQ(std::vector<std::string>(line + 1, line + 4),
              (std::vector<std::string>{"         Hc = 0.150 x 200.000 + 12.000 + 0.150 x 100.000",
                                        "            + 0.150 x 60.000", "            = 66.000 (kN)"}));
    EXPECT_TRUE(Has(Body(dir / "VEK_GYK32.PFM"), "       c.クレーン水平荷重         50.000 (kN)"));
    EXPECT_TRUE(Has(Body(dir / "VEK_GYK33.PFM"), "       c.牽引力                   80.000 (kN)"));

    const std::vector<std::string> sums = Body(dir / "VEK_GYK60.PFM");
    // Numbered in turn like the load lists, not by the group's place.
    for (const auto& [number, name] : {std::pair{"1", "常時"}, {"2", "地震時"}, {"3", "クレーン時"}, {"4", "牽引時"}})
        EXPECT_TRUE(Has(sums, Format("     %s.%-18s", number, name))) << name;
    EXPECT_TRUE(Has(sums, "              水平力 = 450.000 + 291.000"));
    EXPECT_TRUE(Has(sums, "                     = 741.000 (kN)"));
    EXPECT_EQ(d.GroupVerticalForce, (PerGroup<double>{4500.0, 4900.0, 4500.0, 0.0, 4500.0, 0.0}));
    EXPECT_EQ(d.GroupHorizontalForce, (PerGroup<double>{0.0, 741.0, 50.0, 0.0, 80.0, 0.0}));
    const std::vector<std::string> table = ReadLinesOf(dir / "VEK_GYK61.PFM");
    EXPECT_EQ(table.at(1), "5,3,5");
    EXPECT_TRUE(Has(table, "  常時, 4500.000 ,    0.000 "));
    EXPECT_TRUE(Has(table, "  地震時, 4900.000 ,  741.000 "));
}

// The seismic line of the crane-and-seismic group: q = 5 over 12 m x 20 m
// (1200 kN), Wc = 300 of which a crane of 100 brings its own seismic load
// (then Hc = 0.2 x 200 = 40, else 0.2 x 300 = 60), kh = 0.2, W'/B = 6 / 12:
// Hc + R(Ws [x W'/B] x kh). The value printed is the printed expression, and
// the horizontal sum adds that same value to the superstructure's 300 kN and
// the crane's 40 kN (when there is one).
TEST(LoadConditions, CraneSeismicLineIsTheValueTheSumAdds) {
    struct Case {
        int direction, share;
        double crane;
        const char* line;
        double seismic;
    };
    const Case cases[] = {
        {1, 1, 40.0, "         Hc + Ws x W'/B x kh = 40.000 + 1200.000 x 6.000 / 12.000 x 0.200 = 160.000 (kN)", 160.0},
        {1, 1, 0.0, "         Hc + Ws x W'/B x kh = 60.000 + 1200.000 x 6.000 / 12.000 x 0.200 = 180.000 (kN)", 180.0},
        {0, 0, 40.0, "         Hc + Ws x kh = 40.000 + 1200.000 x 0.200 = 280.000 (kN)", 280.0},
        {0, 0, 0.0, "         Hc + Ws x kh = 60.000 + 1200.000 x 0.200 = 300.000 (kN)", 300.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const fs::path dir = TempFolder("gyk_crane");
        CReportJob job = RcJob(dir, c.direction);
        StudyGroups(job, {false, false, false, true, false, false});
        CDesignConditions& d = job.Conditions;
        d.SeismicCoefficient = 0.2;
        d.LoadingWidth = 12.0;
        d.PlanWidth = d.PlanLength = 20.0;
        d.ShareFromHkaju = c.share;
        d.SeismicSharingWidth = 6.0;
        d.Groups[3].Surcharge = 5.0;
        d.Groups[3].VerticalSum = 300.0;
        d.CraneSeismicVertical = 100.0;
        d.Groups[3].SeismicSum = c.crane > 0.0 ? 40.0 : 60.0;
        d.CraneSeismicHorizontal = c.crane;
        job.RcDeck->Weights.DeckSeismicForce = 300.0;
        ComputeLoadSums(job);
        WriteLoadConditionsChapter(job);

        const std::vector<std::string> page = Body(dir / "VEK_GYK30.PFM");
        EXPECT_TRUE(Has(page, c.line)) << page.at(page.size() - 2);
        EXPECT_TRUE(Has(page, "       d.地震力                   "));
        const std::string crane = c.crane > 0.0 ? " + 40.000" : "";
        const std::vector<std::string> sums = Body(dir / "VEK_GYK60.PFM");
        EXPECT_TRUE(Has(sums, Format("              水平力 = 300.000 + %.3f", c.seismic) + crane));
        EXPECT_DOUBLE_EQ(d.GroupHorizontalForce[3], 300.0 + c.seismic + c.crane);
        EXPECT_DOUBLE_EQ(d.GroupVerticalForce[3], 3000.0 + 300.0 + 1200.0);
    }
}

// The connecting slab's 500 kN on a frame along the face line whose rows
// share the seismic loads (W' = 6 m of the 30 m plan width, the row's
// loading width B = 12 m, kh = 0.2) rest whole on the studied row: the row
// takes W'/30 of the slab's inertia force, as the analysis applies it, not
// W'/B as of the deck over B: 500 x 6 / 30 x 0.2 = 20 kN, on the slab's page
// and in the horizontal sum (300 + 0 + 20); without the sharing 500 x 0.2 =
// 100 kN.
TEST(LoadConditions, SlabSeismicForceIsSharedAsTheAnalysisSharesIt) {
    struct Case {
        int direction, share;
        const char* formula;
        double force;
    };
    const Case cases[] = {
        {1, 1, "           地震力 = 500.000 x 6.000 / 30.000 x 0.200", 20.0},
        {1, 0, "           地震力 = 500.000 x 0.200", 100.0},
        {0, 0, "           地震力 = 500.000 x 0.200", 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const fs::path dir = TempFolder("gyk_slab_seismic");
        CReportJob job = RcJob(dir, c.direction);
        StudyGroups(job, {false, true, false, false, false, false});
        CDesignConditions& d = job.Conditions;
        d.SeismicCoefficient = 0.2;
        d.LoadingWidth = 12.0;
        d.ShareFromHkaju = c.share;
        d.SeismicSharingWidth = 6.0;
        d.PlanWidth = 30.0;
        d.SlabWidth = 5.0;
        d.Slab.Weight = 500.0;
        job.RcDeck->Weights.DeckSeismicForce = 300.0;
        ComputeLoadSums(job);
        WriteLoadConditionsChapter(job);

        const std::vector<std::string> slab = Body(dir / "VEK_GYK11.PFM");
        EXPECT_TRUE(Has(slab, c.formula));
        EXPECT_TRUE(Has(slab, Format("                  = %.3f (kN)", c.force)));
        EXPECT_DOUBLE_EQ(d.GroupHorizontalForce[1], 300.0 + c.force);
    }
}

// Where chapter 2 places the connecting slab: its own section after the
// superstructure, the weight, and the seismic force when an earthquake group
// is studied (the seismic one or the crane's under earthquake; written
// once). Along the face line a slab of no weight brings nothing to the row;
// without a slab there is no section.
TEST(LoadConditions, ConnectingSlabPlacementLines) {
    const std::vector<std::string> weight = {"$0  VEK_GYK99.PFM", "$M2 連接版自重", "$0  VEK_GYK99.PFM",
                                             "$0  VEK_GYK10.PFM"};
    std::vector<std::string> seismic = weight;
    seismic.insert(seismic.end(), {"$M2 地震力", "$0  VEK_GYK11.PFM"});
    struct Case {
        const char* name;
        int direction;
        double width, weight;
        std::array<bool, kStudyGroups> groups;
        std::vector<std::string> section;  // after "$M1 連接版"
    };
    const Case cases[] = {
        {"across, seismic", 0, 5.0, 500.0, {true, true, false, false, false, false}, seismic},
        {"across, crane under earthquake only", 0, 5.0, 500.0, {true, false, true, true, false, false}, seismic},
        {"across, both earthquake groups", 0, 5.0, 500.0, {true, true, true, true, false, false}, seismic},
        {"across, no earthquake", 0, 5.0, 500.0, {true, false, true, false, true, true}, weight},
        {"along, a slab of weight", 1, 5.0, 500.0, {true, true, false, false, false, false}, seismic},
        {"along, a slab of no weight", 1, 5.0, 0.0, {true, true, false, false, false, false}, {}},
        {"no slab", 0, 0.0, 500.0, {true, true, false, false, false, false}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = TempFolder("gyk_slab_lines");
        CReportJob job = RcJob(dir, c.direction);
        StudyGroups(job, c.groups);
        CDesignConditions& d = job.Conditions;
        for (std::size_t g = 0; g < kStudyGroups; ++g) d.Groups[g].Uplift = 0;
        d.SlabWidth = c.width;
        d.Slab.Weight = c.weight;
        ComputeLoadSums(job);
        WriteLoadConditionsChapter(job);
        const Script s = ReadScript(dir / "VEK_02GRYK.PDT");
        EXPECT_EQ(Section(s, "$M1 連接版"), c.section);
        EXPECT_EQ(fs::exists(dir / "VEK_GYK10.PFM"), !c.section.empty());
        EXPECT_EQ(MissingPlacements(dir), std::vector<std::string>{});
    }
}

// q = 10 over 20 m x 15 m is 3000 kN; a 2 % deck slope multiplies it by
// √(1 + 0.02²): 3000.600. A slab 5 m wide at a 2 % slope joins the block
// when the slopes agree (10 x 20 x 20 = 4000, or 4000.800 sloped) and
// stands apart otherwise (3000 + 1000 x √1.0004 = 4000.200). A PC pier
// compares the slab's slope with itself.
TEST(LoadConditions, SurchargeWithSlopesAndSlab) {
    struct Case {
        int pier;
        double deckSlope, slabWidth;
        std::vector<std::string> lines;
        double load;
    };
    const Case cases[] = {
        {1, 0.0, 0.0, {"         10.000 x 20.000 x 15.000", "         = 3000.000 (kN)"}, 3000.0},
        {1, 2.0, 0.0, {"         10.000 x 20.000 x 15.000 x (1+0.02$U2$Z)$U0.5$Z", "         = 3000.600 (kN)"}, 3000.6},
        {1, 2.0, 5.0, {"         10.000 x 20.000 x 20.000 x (1+0.02$U2$Z)$U0.5$Z", "         = 4000.800 (kN)"}, 4000.8},
        {1, 0.0, 5.0,
         {"         10.000 x 20.000 x 15.000", "         + 10.000 x 20.000 x 5.000 x (1+0.02$U2$Z)$U0.5$Z", "         = 4000.200 (kN)"},
         4000.2},
        {0, 0.0, 5.0, {"         10.000 x 20.000 x 20.000", "         = 4000.000 (kN)"}, 4000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        const fs::path dir = FolderWithSideFiles("gyk_surcharge");
        CReportJob job = RcJob(dir);
        StudyGroups(job, {true, false, false, false, false, false});
        CDesignConditions& d = job.Conditions;
        d.PierType = c.pier;
        if (c.pier == 0) job.RcDeck.reset();
        else
            job.RcDeck->ApronSlope = c.deckSlope;
        d.LoadingWidth = 20.0;
        d.PlanWidth = 15.0;
        d.SlabWidth = c.slabWidth;
        d.Slab.Slope = 2.0;
        d.Groups[0].Surcharge = 10.0;
        d.Groups[0].PointLoads = {10.0, 20.0, 30.0, 40.0, 50.0, 60.0, 70.0};
        d.Groups[0].PointCount = 7;
        d.Groups[0].VerticalSum = 280.0;
        ComputeLoadSums(job);
        WriteLoadConditionsChapter(job);

        const std::vector<std::string> page = Body(dir / "VEK_GYK30.PFM");
        const auto at = std::find(page.begin(), page.end(), "       a.上載荷重                 10.000 (kN/m$U2$Z)");
        ASSERT_NE(at, page.end());
        EXPECT_EQ(std::vector<std::string>(at + 1, at + 1 + static_cast<std::ptrdiff_t>(c.lines.size())), c.lines);
        EXPECT_DOUBLE_EQ(d.GroupSurchargeForce[0], c.load);
        // Six loads to a line, the seventh alone, then the total.
        const auto points = std::find(page.begin(), page.end(), "       b.集中荷重                 ");
        ASSERT_NE(points, page.end());
        const std::string indent(18, ' ');
        EXPECT_EQ(*(points + 1), indent + " 10.000 + 20.000 + 30.000 + 40.000 + 50.000 + 60.000 +");
        EXPECT_EQ(*(points + 2), indent + " 70.000");
        EXPECT_EQ(*(points + 3), indent + "= 280.000 (kN)");
    }
}

// Two spans of 5 m (k 1.0 and 0.5) under one panel of 7.5 m x 10 m:
// [0, 5) x 1.0 x 10 + [5, 7.5) x 0.5 x 10 + [7.5, 10) x 0.5 x 0 = 62.5.
TEST(LoadConditions, UpliftSpansOverDeckPanels) {
    struct Case {
        std::vector<double> spans, k, panels, widths;
        double area;
    };
    const Case cases[] = {
        {{5.0, 5.0}, {1.0, 0.5}, {7.5}, {10.0}, 62.5},
        {{}, {}, {7.5}, {10.0}, 0.0},
        {{5.0, 5.0}, {1.0, 0.5}, {5.0, 5.0}, {2.0, 4.0}, 5.0 * 2.0 + 5.0 * 0.5 * 4.0},
        // The second panel begins past the spans and covers nothing.
        {{5.0}, {1.0}, {5.0, 5.0}, {2.0, 3.0}, 10.0},
        // A panel reaching past the spans covers them to the end.
        {{2.0, 2.0}, {1.0, 1.0}, {1.0, 9.0}, {1.0, 3.0}, 1.0 * 1.0 + 1.0 * 3.0 + 2.0 * 3.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(chapter2::MergedUpliftArea(c.spans, c.k, c.panels, c.widths), c.area);

    // Through the chapter: p = 2 kN/m2 gives 125 kN, taken off the normal
    // group's vertical force (3000 + 0 − 125).
    const fs::path dir = TempFolder("gyk_uplift");
    CReportJob job = RcJob(dir);
    StudyGroups(job, {true, false, false, false, false, false});
    CDesignConditions& d = job.Conditions;
    job.FreeLoadingWidth = 1;
    job.RcDeck->Weights.DeckWeightRecords = {{.WeighedLength = 7.5, .LoadingWidth = 10.0}};
    d.Groups[0].Uplift = 1;
    d.UpliftMethod = 2;
    d.UpliftPressure = 2.0;
    d.UpliftSpanCount = 2;
    d.UpliftSpanLength = {5.0, 5.0};
    d.UpliftCoefficient = {1.0, 0.5};
    ComputeLoadSums(job);
    WriteLoadConditionsChapter(job);
    EXPECT_EQ(Body(dir / "VEK_GYK12.PFM"), (std::vector<std::string>{"", "         125.000 (kN)", "", ""}));
    EXPECT_TRUE(Has(Body(dir / "VEK_GYK30.PFM"), "       c.揚圧力                   考慮する    "));
    EXPECT_DOUBLE_EQ(d.GroupVerticalForce[0], 2875.0);
    const Script s = ReadScript(dir / "VEK_02GRYK.PDT");
    EXPECT_EQ(Section(s, "$M1 揚圧力"), (std::vector<std::string>{"$0  VEK_GYK12.PFM"}));
}

// rc_pier along the face line with CAL_RC_HH asking for the cross-direction
// result ("0,1") and no rc_pier.pHT anywhere: Brannet warns naming the file
// and keeps the bent's own width across, and chapter 2 says so instead of
// printing a share from a result nobody wrote. By hand the study row stands
// at 2.0 m of the pile lines 2.0, 10.75, 13.25, 22.0: (2.0 + 10.75) / 2 =
// 6.375 m.
TEST(LoadConditions, CrossDirectionResultAskedForButNotThere) {
    const ChainRun run = RunChain("rc_pier", "cross_absent",
                                  [](harlune::Project_Data& p) { p.basic.calc_direction = 1; },
                                  {{"CAL_RC_HH", {"$ h_kaju.csv, cross-direction ratio", "0,1"}}});
    ASSERT_FALSE(fs::exists(run.folder / "rc_pier.pHT"));
    EXPECT_NE(run.brannetErr.find("warning: " + (run.folder / "rc_pier.pHT").string() +
                                  " がありません（CAL_RC_HH が法線直角方向の計算結果を使うとしています）: "
                                  "鉛直荷重の分担幅は検討列の杭の配置から算定します\n"),
              std::string::npos)
        << run.brannetErr;
    std::string err;
    ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
    CReportJob job(run.folder);
    job.ReadDesignConditions();
    EXPECT_EQ(job.Conditions.WidthSource, exchange::SharingWidthSource::CrossResultAbsent);
    EXPECT_DOUBLE_EQ(job.Conditions.LoadingWidth, 6.375);

    const Script s = ReadScript(run.folder / "VEK_02GRYK.PDT");
    const std::vector<std::string> section = Section(s, "$M1 荷重分担幅の計算");
    EXPECT_TRUE(Has(section, "$M2 鉛直荷重の分担幅"));
    EXPECT_FALSE(Has(section, "$M2 地震力における鉛直荷重の分担幅"));
    const auto text = s.Of("VEK_SGN98.PFM");
    ASSERT_EQ(text.size(), 2u);
    EXPECT_EQ(text[0]->values.at(0), "法線直角方向の計算結果を使用できないため、杭の配置から分担幅を算定する");
    EXPECT_TRUE(Has(section, "00    分担幅   :  6.375 (m)"));
    for (const std::string& line : s.lines) EXPECT_EQ(line.find("分担割合"), std::string::npos) << line;

    // The page as a reader sees it.
    WriteReportPdf(run.folder);
    SavePageWith(run.folder, "荷重分担幅の計算", "杭の配置から分担幅を算定する", "qantor_sharing_width_own_bent");
}

// rc_pier along the face line, the whole superstructure asked for and the
// cross-direction result taken: the width handed on in shgn.csv is the one
// the frame's deck members carry and the one chapter 2 derives (across the
// face line an RC deck is modelled as the bent, so the plan's width is the
// one scaled). By hand: the study column is the first of four, S = 480, F3 - F1 = 3200 - 200 = 3000,
// ratio 480 / 3000 = 0.160; width 24.000 x 0.160 = 3.840 m.
TEST(LoadConditions, CrossDirectionShareIsTheWidthHandedOn) {
    const ChainRun run = RunChain(
        "rc_pier", "cross_whole",
        [](harlune::Project_Data& p) {
            p.basic.calc_direction = 1;
            p.superstructure.frame_model = 1;
        },
        {{"CAL_RC_HH", {"$ h_kaju.csv, cross-direction ratio", "0 1"}},
         {"rc_pier.pHT", {"$ columns, direction, pier type", "4 0 1", "480 1300 1100 320", "200 0 3200"}}});
    EXPECT_EQ(run.brannetErr.find("pHT"), std::string::npos) << run.brannetErr;
    const exchange::DesignConditions f = exchange::ReadDesignConditions(run.folder);
    ASSERT_EQ(f.General.StudyColumn[1], 0);
    ASSERT_EQ(f.General.StudyColumn[2], 0);
    EXPECT_EQ(f.General.WholeSuperstructure, 0);
    EXPECT_EQ(f.General.WidthSource, exchange::SharingWidthSource::CrossResult);
    EXPECT_DOUBLE_EQ(f.General.SharingRatio, 0.16);
    EXPECT_DOUBLE_EQ(f.General.PlanWidth, 24.0);
    EXPECT_DOUBLE_EQ(f.General.LoadingWidth, 3.84);
    // With the surcharge over the deck as one width, every weighed member
    // carries the width handed on.
    ASSERT_EQ(f.RcWeights.FreeLoadingWidth, 0);
    ASSERT_FALSE(f.RcWeights.DeckWeightRecords.empty());
    for (const exchange::DeckWeightRecord& m : f.RcWeights.DeckWeightRecords) EXPECT_DOUBLE_EQ(m.LoadingWidth, 3.84);

    std::string err;
    ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
    const Script s = ReadScript(run.folder / "VEK_02GRYK.PDT");
    const std::vector<std::string> section = Section(s, "$M1 荷重分担幅の計算");
    EXPECT_TRUE(Has(section, "00    分担割合 : 0.160")) << testing::PrintToString(section);
    EXPECT_TRUE(Has(section, "00    分担幅   : 24.000 x 0.160 =  3.840 (m)")) << testing::PrintToString(section);
    // The surcharge of the first group takes the same width: q x B' x b.
    const std::vector<std::string> page = Body(run.folder / "VEK_GYK30.PFM");
    EXPECT_TRUE(std::any_of(page.begin(), page.end(), [](const std::string& line) {
        return line.find(" x 3.840 x ") != std::string::npos;
    })) << testing::PrintToString(page);
}

// The sharing Brannet applied: vertical share only, seismic share only,
// both, the cross-direction result asked for but not there (the bent's own
// width of 7.5 m named); a PC pier's vertical share is printed as an RC
// pier's (Brannet hands on no seismic share for it). Two pile lines of two piles,
// KH 1000 and 2000 kN/m: 3000.000 per line, 6000.000 in all; the ratio as
// Brannet rounds it, 3000 / 6000 = 0.500, times W = 20 gives 10.000 (the
// sharing width set below is 5.0 only to tell the fields apart).
TEST(LoadConditions, LoadSharingSectionByTheTwoSwitches) {
    struct Case {
        int pier, vertical, seismic;
    };
    for (const Case c : {Case{1, 1, 0}, Case{1, 0, 1}, Case{1, 1, 1}, Case{0, 1, 0}, Case{0, 2, 0}, Case{1, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.pier << c.vertical << c.seismic);
        const fs::path dir = FolderWithSideFiles("gyk_share");
        CReportJob job = RcJob(dir, 1);
        CDesignConditions& d = job.Conditions;
        d.PierType = c.pier;
        d.WidthSource = static_cast<exchange::SharingWidthSource>(c.vertical);
        d.LoadingWidth = 7.5;
        d.ShareFromHkaju = c.seismic;
        d.SharingRatio = 0.5;
        d.PlanWidth = 20.0;
        d.ColumnCount = d.RowCount = 2;
        d.SeismicSharingWidth = 5.0;
        d.SeismicSharingRatio = 0.5;
        job.Sharing.All = 6000.0;
        job.Sharing.Study = 3000.0;
        for (int column = 0; column < 2; ++column) {
            exchange::SharingColumn& line = job.Sharing.Columns.emplace_back();
            for (double kh : {1000.0, 2000.0}) line.Piles.push_back({4.5, 0.0, 0.0, kh});
        }
        ComputeLoadSums(job);
        WriteLoadConditionsChapter(job);

        for (int k = 0; k <= 5; ++k) EXPECT_TRUE(fs::exists(dir / Format("VEK_HKJU%02d.PFM", k)));
        // A PC pier's section figures are drawn by their own step, not here.
        if (c.pier == 1) {
            EXPECT_EQ(MissingPlacements(dir), std::vector<std::string>{});
        }
        const Script s = ReadScript(dir / "VEK_02GRYK.PDT");
        const std::vector<std::string> section = Section(s, "$M1 荷重分担幅の計算");
        ASSERT_FALSE(section.empty());
        EXPECT_EQ(section.at(0), "$0  VEK_GYK99.PFM");
        EXPECT_EQ(Has(section, "$M2 鉛直荷重の分担幅"), c.vertical != 0);
        EXPECT_EQ(Has(section, "$M2 地震力における鉛直荷重の分担幅"), c.seismic != 0);
        if (c.vertical == 2) {
            const auto text = s.Of("VEK_SGN98.PFM");
            ASSERT_EQ(text.size(), 2u);
            EXPECT_EQ(text[0]->values.at(0), "法線直角方向の計算結果を使用できないため、杭の配置から分担幅を算定する");
            EXPECT_TRUE(Has(section, "00    分担幅   :  7.500 (m)"));
            EXPECT_FALSE(Has(section, "00    分担割合 : 0.500"));
        } else if (c.vertical != 0) {
            // Text and values go to the one-field form: the spacer has no field.
            const auto text = s.Of("VEK_SGN98.PFM");
            ASSERT_EQ(text.size(), 3u);
            EXPECT_EQ(text[0]->values.at(0), "法線直角方向で桟橋自重を算定した際に算定される鉛直力より分担幅を算定する");
            EXPECT_TRUE(ReadLinesOf(dir / "VEK_SGN98.PFM").at(2).starts_with("$00^"));
            EXPECT_TRUE(Has(section, "00    分担割合 : 0.500"));
            EXPECT_TRUE(Has(section, "00    分担幅   : 20.000 x 0.500 = 10.000 (m)"));
        } else {
            EXPECT_EQ(section.at(1), "$0  VEK_GYK99.PFM") << "the vertical part's closing spacer";
        }
        if (c.seismic != 0) {
            EXPECT_EQ(s.LinesStartingWith("$R  "), (std::vector<std::string>{"$R  8", "$R  8", "$R  16"}));
            const auto totals = s.Of("VEK_HKJU02.PFM");
            ASSERT_EQ(totals.size(), 2u);
            EXPECT_EQ(totals[1]->values.at(5), "  3000.000");
            // KH to the 0.001 of the line total that adds it.
            EXPECT_EQ(s.Of("VEK_HKJU01.PFM").at(1)->values.at(5), "  2000.000");
            const auto formula = s.Of("VEK_HKJU04.PFM");
            ASSERT_EQ(formula.size(), 1u);
            EXPECT_EQ(formula[0]->values, (std::map<int, std::string>{{0, "  3000.000"},
                                                                      {1, "  6000.000"},
                                                                      {2, "  0.500"},
                                                                      {3, "   20.000"},
                                                                      {4, "   20.000"},
                                                                      {6, "   5.000"}}));
        }
    }
}

// A PC pier whose frame crosses five receiving beams (layout B), one span.
// Beam k: h1 0.5, h2 1.0, W_u 10 kN/m: (2 x 0.5 + 1.0) x 10 = 20.000 kN,
// within B = 5 of the 20 m beam 5.000 kN.
CReportJob LayoutBJob(const fs::path& dir, int studied) {
    CReportJob job = GridJob(dir, 1, 2);
    CDesignConditions& d = job.Conditions;
    d.PierType = 0;
    d.Direction = 0;
    d.LoadingWidth = 5.0;
    d.PlanLength = 20.0;
    d.RowCount = 5;
    CPcDeckData pc;
    pc.BeamPosition = 1;
    pc.Beams.assign(5, {0.5, 1.0});
    pc.Spans.resize(1);
    pc.Spans[0].SL = 10.0;
    pc.GirdersPerUnit = 7;
    exchange::GirderDeckWeights& w = pc.GirderWeights;
    w.BeamLoad = 10.0;
    w.BeamWeightTotal = 25.0;
    w.Spans.resize(1);
    w.Spans[0].GirderLoad = 6.0;
    w.Spans[0].GirderLoadShared = 7.0;
    w.EffectiveGirderCount = 7.0;
    w.DeckWeightRecords.resize(1);
    w.DeckWeightRecords[0].WeighedLength = 12.0;
    w.DeckStudyIndex = studied;
    w.Total = 1000.0;
    w.SeismicForce = 150.0;
    job.PcDeck = pc;
    return job;
}

TEST(LoadConditions, PcLayoutAcrossTheBeams) {
    const fs::path dir = FolderWithSideFiles("gyk_pcb");
    CReportJob job = LayoutBJob(dir, 2);
    ComputeLoadSums(job);
    WriteLoadConditionsChapter(job);
    EXPECT_DOUBLE_EQ(job.Conditions.SuperstructureWeight, 1000.0);
    EXPECT_DOUBLE_EQ(job.Conditions.SuperstructureSeismicForce, 150.0);

    const std::vector<std::string> table = ReadLinesOf(dir / "VEK_GYK21.PFM");
    EXPECT_EQ(table.at(1), "6,4,5");
    EXPECT_EQ(table.at(4), "0.500 ,1.000 ,  20.000 ,   5.000 ");
    EXPECT_EQ(table.at(table.size() - 2), "0000,0000,1111,1111");
    // One span: the load row of that span is the form's last line, counted.
    const std::vector<std::string> girders = Body(dir / "VEK_GYK03.PFM");
    EXPECT_EQ(girders.back(), "        第 1区間" + std::string(10, ' ') + "6.000" + std::string(12, ' ') + "7.000" + std::string(10, ' ') + "49.000");
    // Five beams: a line break after the fourth term.
    EXPECT_EQ(Body(dir / "VEK_GYK07.PFM").size(), 5u);
    // An inner beam without the whole width: no curbs, two-term slab.
    EXPECT_FALSE(fs::exists(dir / "VEK_GYK04.PFM"));
    EXPECT_TRUE(Has(Body(dir / "VEK_GYK06.PFM"), "               W = ( 49.000 + 0.000 ) x 12.000"));
    const Script s = ReadScript(dir / "VEK_02GRYK.PDT");
    EXPECT_TRUE(s.Of("VEK_GYK04.PFM").empty());
    EXPECT_EQ(s.Of("VEK_GYK00.PFM    ZM_PCU.PZK").size(), 1u);
    EXPECT_EQ(s.LinesStartingWith("$H").size(), 2u);

    // The end beam has its curb.
    const fs::path end = FolderWithSideFiles("gyk_pcb_end");
    CReportJob edge = LayoutBJob(end, 4);
    ComputeLoadSums(edge);
    WriteLoadConditionsChapter(edge);
    EXPECT_EQ(Body(end / "VEK_GYK04.PFM").at(1), "         岸側地覆");
    EXPECT_EQ(ReadScript(end / "VEK_02GRYK.PDT").Of("VEK_GYK04.PFM").size(), 1u);
}

// Tables shorter than a chapter reads print zeros. Across the beams: a
// girder table of one span under two loaded spans, two of five beams, a
// third weighed part past the spans. Along a beam: an inner beam studied
// with neither its spans nor the beams given.
TEST(LoadConditions, PcShortTablesPrintZeros) {
    const fs::path dir = FolderWithSideFiles("gyk_pc_short");
    CReportJob job = LayoutBJob(dir, 2);
    CPcDeckData& pc = *job.PcDeck;
    pc.Beams.resize(2);
    exchange::GirderDeckWeights& w = pc.GirderWeights;
    w.Spans.resize(2);
    w.Spans[1].GirderLoad = 6.5;
    w.Spans[1].KS = 9.8;
    w.DeckWeightRecords.resize(3);
    w.DeckWeightRecords[2].WeighedLength = 4.0;
    ComputeLoadSums(job);
    WriteLoadConditionsChapter(job);
    EXPECT_TRUE(Has(Body(dir / "VEK_GYK03.PFM"),
                    "      第 2区間  2  0.000  0.000  0.000  0.000  0.500  0.000   9.800   6.500    6.500"));
    EXPECT_TRUE(Has(Body(dir / "VEK_GYK06.PFM"), "                   + ( 0.000 + 0.000 ) x 4.000"));

    const fs::path along = FolderWithSideFiles("gyk_pc_short_a");
    CReportJob a = LayoutBJob(along, 1);
    a.PcDeck->BeamPosition = 0;
    a.PcDeck->Beams.clear();
    a.PcDeck->BeamWeights.GirderCount = 3;
    a.PcDeck->BeamWeights.DeckStudyIndex = 1;
    ComputeLoadSums(a);
    WriteLoadConditionsChapter(a);
    EXPECT_TRUE(Has(Body(along / "VEK_GYK00.PFM"), "                h1 = 0.000 (m) , h2 = 0.000 (m)"));
    const std::vector<std::string> girders = Body(along / "VEK_GYK03.PFM");
    EXPECT_TRUE(Has(girders, "             W$Sh2$Z = { [ 2 x  0.00 + 2 x  0.00 - ( 0.000 + 0.000 ) / 2 ] x 0.0000 "));
    EXPECT_TRUE(Has(Body(along / "VEK_GYK04.PFM"), "              W$S2$Z = 0.000 x 7 + 0.000 x ( 7 - 1 )"));
}

// Layout A's converted girder load names the h1 of the beams at both ends
// of each span: studied beam 1 (inner) has span 1 after it (beams 1, 2) and
// span 0 before it (beams 0, 1).
TEST(LoadConditions, PcLayoutAlongTheBeamShowsBothBeamEnds) {
    const fs::path dir = FolderWithSideFiles("gyk_pca");
    CReportJob job = LayoutBJob(dir, 1);
    CPcDeckData& pc = *job.PcDeck;
    pc.BeamPosition = 0;
    pc.Beams = {{0.4, 1.0}, {0.5, 1.0}, {0.6, 1.0}, {0.7, 1.0}};
    exchange::BeamDeckWeights& w = pc.BeamWeights;
    w.GirderCount = 3;
    w.DeckStudyIndex = 1;
    w.StudySpans.resize(2);
    w.StudySpans[0].GirderLoad = 6.0;
    w.StudySpans[0].SL = 9.999;
    w.StudySpans[1].GirderLoad = 6.5;
    w.StudySpans[1].SL = 10.0;
    ComputeLoadSums(job);
    WriteLoadConditionsChapter(job);
    const std::vector<std::string> girders = Body(dir / "VEK_GYK03.PFM");
    EXPECT_TRUE(Has(girders, "             W$Sh1$Z = { [ 2 x  0.00 + 2 x  0.00 - ( 0.500 + 0.600 ) / 2 ] x 0.0000 "));
    EXPECT_TRUE(Has(girders, "             W$Sh2$Z = { [ 3 x  0.00 + 2 x  0.00 - ( 0.400 + 0.500 ) / 2 ] x 0.0000 "));
    EXPECT_EQ(Body(dir / "VEK_GYK04.PFM").size(), 15u);
    // Beside its figure the girder form keeps its height of 23 lines.
    EXPECT_EQ(Body(dir / "VEK_GYK02.PFM").size(), 23u);
    EXPECT_EQ(ReadScript(dir / "VEK_02GRYK.PDT").Of("VEK_GYK07.PFM").size(), 1u);
}

}  // namespace
}  // namespace report::test
