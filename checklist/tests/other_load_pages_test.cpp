// The other-load pages line by line: the blocks of each study pattern, the
// crane table, uplift spans, traction and berthing.

#include <gtest/gtest.h>

#include <algorithm>

#include "fixture.hpp"

namespace checklist {
namespace {

using Lines = std::vector<std::string>;

// Prints through a real CheckListFile and hands back the lines it wrote. The job is taken const,
// so a test can change a few fields and print the same job again.
Lines PrintedOtherLoads(const CCheckListJob& job) {
    return test::Printed("other_load_pages", [&](CheckListFile& out) { job.PrintOtherLoads(out); });
}

// Every pattern studied in both directions; surcharge 10 + case number.
CCheckListJob LoadJob() {
    // No input is read: the tests set just the fields the other-load pages need.
    CCheckListJob job("");
    job.caseIndex = {0, 1, 2, 3, 4, 5};
    job.parCaseIndex = {6, 7, 8, 9};
    // A different surcharge per case shows which case a page was printed from: 14.000 can only
    // come from case 4.
    for (int c = 0; c < 10; ++c) job.external.surcharge[c] = 10.0 + c;
    return job;
}

// A row after the last of case c.
void AddLoad(harlune::External_Forces& e, int c, double x, double v, std::int16_t crane, std::int16_t state, double h,
             double m) {
    // The count is raised before it is used, so rows start at index 1, index 0 stays unused and
    // row_count is also the index of the last row.
    const int i = ++e.row_count[c];
    harlune::Load_Case& rows = e.cases[c];
    rows.x[i] = x, rows.V[i] = v, rows.H[i] = h, rows.M[i] = m;
    rows.crane_flag[i] = crane, rows.crane_state[i] = state;
}

TEST(OtherLoadPages, PatternsOfEachDirection) {
    CCheckListJob job = LoadJob();
    // An entry of -1 leaves its pattern out. The position in the list picks the heading, the value
    // picks the case whose loads are shown.
    job.caseIndex = {0, -1, -1, -1, 4, 5};
    // Stored with a sign but expected as 120.000: the page shows the magnitude.
    job.external.traction_force = -120.0;
    job.external.berthing_force = 250.0;
    // Traction first, berthing second: 0 prints 常時 and 1 prints 異常時.
    job.external.treatment = {0, 1};
    EXPECT_EQ(PrintedOtherLoads(job),
              (Lines{"@-10", "", "", "【他外力】", "", " ◎ 常時", "　　◇ 上載荷重　　　　　　　　　　  10.000　(kN/m$U2$Z)",
                     "　　◇ 揚圧力の考慮　　　　　　　　しない  ", "@-11", "", "", " ◎ 牽引時",
                     "　　◇ 上載荷重　　　　　　　　　　  14.000　(kN/m$U2$Z)", "    ◇ 牽引力の計算            しない",
                     "　　◇ 牽引力　　　　　　　　　　   120.000　(kN/列)", "    ◇ 牽引時の考え方              常時", "@-11",
                     "", "", " ◎ 接岸時", "　　◇ 上載荷重　　　　　　　　　　  15.000　(kN/m$U2$Z)",
                     "    ◇ 接岸力の計算            しない", "　　◇ 接岸力　　　　　　　　　　   250.000　(kN/列)",
                     "    ◇ 接岸時の考え方              異常時", "@-11", "", ""}));

    // Per block: magnitudes and the eccentricity.
    job.external.calc_method = {1, 1};
    // With calc_method 1 the forces come from here, again traction before berthing, and the unit
    // changes from kN/列 to kN/ブロック.
    job.external.block_force = {-120.0, 1500.0};
    job.external.eccentricity = {0.5, 7.5};
    const Lines block = PrintedOtherLoads(job);
    EXPECT_EQ(test::LinesFrom(block, "    ◇ 牽引力の計算            する", 3),
              (Lines{"    ◇ 牽引力の計算            する", "    ◇ 牽引力                       120.000  (kN/ブロック)",
                     "    ◇ 偏心量                         0.500  (m)"}));
    EXPECT_TRUE(test::Has(block, "    ◇ 接岸力                      1500.000  (kN/ブロック)"));

    // Direction 1: four patterns of cases 6 to 9, never traction or berthing.
    job.basic.calc_direction = 1;
    // caseIndex still holds cases 0, 4 and 5, so traction or berthing would show up here if
    // direction 1 read the wrong list.
    const Lines along = PrintedOtherLoads(job);
    Lines headings;
    for (const auto& line : along)
        if (line.starts_with(" ◎ ")) headings.push_back(line);
    EXPECT_EQ(headings, (Lines{" ◎ 常時", " ◎ 地震時", " ◎ クレーン設置時", " ◎ クレーン設置時＋地震時"}));
    // 19.000 is 10 + 9, the surcharge of case 9, the last entry of parCaseIndex.
    EXPECT_TRUE(test::Has(along, "　　◇ 上載荷重　　　　　　　　　　  19.000　(kN/m$U2$Z)"));
    // One @-11 closes each pattern, the last one included.
    EXPECT_EQ(std::count(along.begin(), along.end(), "@-11"), 4);

    // Nothing studied: the heading and an empty line.
    job.parCaseIndex = {-1, -1, -1, -1};
    EXPECT_EQ(PrintedOtherLoads(job), (Lines{"@-10", "", "", "【他外力】", ""}));
}

TEST(OtherLoadPages, UpliftWithItsSpanCoefficients) {
    CCheckListJob job = LoadJob();
    job.caseIndex = {0, -1, -1, -1, -1, -1};
    job.external.uplift_switch[0] = 1;
    job.external.sea_water_weight = 10.1;
    job.external.wave_height = 1.0;
    job.external.uplift_formula = 2;
    job.external.Span_Cnt = {2, 3};
    // Element 0 of each list is a filler, as spans count from 1. The expected k of 1.0, 1.5 and
    // 2.0 are those of the second list, with its three spans.
    job.external.Uplift_K = {std::vector<double>{0.0, 0.5, 0.6}, std::vector<double>{0.0, 1.0, 1.5, 2.0}};
    EXPECT_EQ(test::LinesFrom(PrintedOtherLoads(job), "　　◇ 揚圧力の考慮　　　　　　　　する    ", 9),
              (Lines{"　　◇ 揚圧力の考慮　　　　　　　　する    ", "　　◇ 海水の単位体積重量 γ$Sw$Z 　　　　10.1(kN/m$U3$Z)",
                     "　　◇ 入射波高 　　　　　H 　　　　　1.000(m)", "",
                     "　　◇ 揚圧力の計算方法               P = k・γ$Sw$Z・H  各スパンで任意指定",
                     "         スパン  1    k = 1.0", "         スパン  2    k = 1.5", "         スパン  3    k = 2.0", "@-11"}));
    // Fixed coefficients: no span line.
    job.external.uplift_formula = 1;
    // The coefficients are still filled in, so @-11 directly after the formula shows that formula
    // 1 ignores them.
    EXPECT_EQ(test::LinesFrom(PrintedOtherLoads(job), "　　◇ 揚圧力の計算方法               P = 4・γ$Sw$Z・H", 2),
              (Lines{"　　◇ 揚圧力の計算方法               P = 4・γ$Sw$Z・H", "@-11"}));
}

TEST(OtherLoadPages, PlainAndCraneLoadTables) {
    CCheckListJob job = LoadJob();
    job.caseIndex = {-1, 1, -1, 3, -1, -1};
    harlune::External_Forces& e = job.external;
    e.moment_switch[1] = 1;
    e.action_height[1] = 2.5;
    AddLoad(e, 1, 3.0, 550.0, 1, 1, 60.0, 0.0);  // a plain table shows x and V only
    AddLoad(e, 3, 3.0, 600.0, 0, 0, 0.0, 0.0);
    // A crane at rest: H 60 and M 5 are stored, yet the row must show dashes for both.
    AddLoad(e, 3, 19.0, 550.0, 1, 0, 60.0, 5.0);
    // A working crane shows H and M, and the moment keeps its minus sign, unlike the traction
    // force.
    AddLoad(e, 3, 21.5, 600.0, 1, 1, 60.0, -12.0);
    const Lines lines = PrintedOtherLoads(job);
    // The closing @-11 is among the nine lines, which proves that the table ends after its single
    // row.
    EXPECT_EQ(test::LinesFrom(lines, " ◎ 地震時", 9),
              (Lines{" ◎ 地震時", "　　◇ 上載荷重　　　　　　　　　　  11.000　(kN/m$U2$Z)", "　　◇ 地震時にモーメントを作用",
                     "　　     作用高さ　  　　　　　　　   2.500", "　　◇ 作用荷重", "　　　　No      x (m)       V (kN)",
                     "       ──────────────", "　　　　 1       3.000      550.000", "@-11"}));
    // moment_switch is set for case 1 alone, so no moment lines stand between the surcharge and
    // the table here.
    EXPECT_EQ(test::LinesFrom(lines, " ◎ クレーン設置時＋地震時", 8),
              (Lines{" ◎ クレーン設置時＋地震時", "　　◇ 上載荷重　　　　　　　　　　  13.000　(kN/m$U2$Z)", "　　◇ 作用荷重",
                     "　　　　No      x (m)       V (kN)    クレーン      状態      H (kN)      M (kN・m)",
                     "       ──────────────────────────────────────",
                     "　　　　 1       3.000      600.000   ────     ───    ────     ────",
                     "　　　　 2      19.000      550.000   クレーン     休止時    ────     ────",
                     "　　　　 3      21.500      600.000   クレーン     作業時      60.000      -12.000"}));
}

}  // namespace
}  // namespace checklist
