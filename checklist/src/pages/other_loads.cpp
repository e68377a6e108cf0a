// 【他外力】: surcharge, uplift, seismic moment, concentrated loads, traction and
// berthing per study pattern.

#include <array>
#include <cmath>

#include "checklist/check_list_file.hpp"
#include "checklist/job.hpp"
#include "exchange/design_cases.hpp"
#include "page_tables.hpp"

namespace checklist {

namespace {

// The position is the code: 0 reads as no, 1 as yes.
constexpr const char* kYesNo[] = {"しない", "する"};
constexpr const char* kCraneStates[] = {"休止時", "作業時"};

// Indexed by the study pattern k, so the order must match caseIndex and the group tests in
// PrintOtherLoads.
constexpr std::array<const char*, 6> kHeadings = {
    " ◎ 常時\n", " ◎ 地震時\n", " ◎ クレーン設置時\n", " ◎ クレーン設置時＋地震時\n", " ◎ 牽引時\n", " ◎ 接岸時\n",
};

// The first two formulas carry their factor, 2 or 4, in the text; every other code refers to the
// coefficients per span that PrintUplift lists after it.
const char* WaveWords(int code) {
    return code == 0   ? "P = 2・γ$Sw$Z・H\n"
           : code == 1 ? "P = 4・γ$Sw$Z・H\n"
                       : "P = k・γ$Sw$Z・H  各スパンで任意指定\n";
}

// Here c is the index into the tables held per case, not the study pattern. The switch belongs to
// the case, while the water weight, wave height and formula are shared by all cases.
void PrintUplift(const CCheckListJob& job, int c, CheckListFile& out) {
    const harlune::External_Forces& e = job.external;
    // The switch is held to a 16-bit integer.
    const int uplift = static_cast<int>(e.uplift_switch.at(c));
    out.Print("　　◇ 揚圧力の考慮　　　　　　　　%-8s\n", CodeWords(kYesNo, uplift));
    if (uplift == 0) return;
    out.Print("　　◇ 海水の単位体積重量 γ$Sw$Z 　　　　%.1f(kN/m$U3$Z)\n", job.external.sea_water_weight);
    out.Print("　　◇ 入射波高 　　　　　H 　　　　　%.3f(m)\n\n", job.external.wave_height);
    out.Print("　　◇ 揚圧力の計算方法               ");
    out.Put(WaveWords(job.external.uplift_formula));
    // Formulas 0 and 1 have a fixed factor, so there are no span coefficients to list.
    if (job.external.uplift_formula == 0 || job.external.uplift_formula == 1) return;
    // The coefficients of the calculation direction's spans.
    const int group = job.basic.calc_direction == 0 ? 1 : 0;
    const std::vector<double>& k = e.Uplift_K[group];
    // Spans count from 1 and entry 0 of k is skipped. The second bound stops at the end of a short
    // table: with 4 spans and k of size 4, spans 1 to 3 are printed. A formula code other than 2
    // shows 1.0 for each span.
    for (int j = 1; j <= e.Span_Cnt[group] && j < static_cast<int>(k.size()); ++j)
        out.Print("         スパン %2d    k = %3.1f\n", j, e.uplift_formula != 2 ? 1.0 : k[j]);
}

void PrintSeismicMoment(const harlune::External_Forces& e, int c, CheckListFile& out) {
    if (e.moment_switch.at(c) == 0) return;
    out.Print("　　◇ 地震時にモーメントを作用\n");
    out.Print("　　     作用高さ　  　　　　　　　%8.3f\n", e.action_height.at(c));
}

// Rows 1 to row_count of case c.
void PrintLoads(const harlune::External_Forces& e, int c, bool crane, CheckListFile& out) {
    // The count, not the size of the row tables, says how many rows are printed; the rows are read
    // from index 1.
    const int n = e.row_count.at(c);
    const harlune::Load_Case& rows = e.cases.at(c);
    // A case without loads gets no heading either.
    if (n <= 0) return;
    out.Print("　　◇ 作用荷重\n");
    if (!crane) {
        out.Print("　　　　No      x (m)       V (kN)\n");
        out.Print("       ──────────────\n");
        for (int i = 1; i <= n; ++i) out.Print("　　　　%2d    %8.3f    %9.3f\n", i, rows.x.at(i), rows.V.at(i));
        return;
    }
    out.Print("　　　　No      x (m)       V (kN)    クレーン      状態      H (kN)      M (kN・m)\n");
    out.Print("       ──────────────────────────────────────\n");
    // A row takes one of three shapes. Without the crane flag the four crane columns are dashes;
    // with a crane at rest the state is named but H and M stay dashes, even if the case holds
    // values for them; with any other state H and M are printed.
    for (int i = 1; i <= n; ++i) {
        const double x = rows.x.at(i), v = rows.V.at(i);
        if (rows.crane_flag.at(i) == 0)
            out.Print("　　　　%2d    %8.3f    %9.3f   ────     ───    ────     ────\n", i, x, v);
        else if (rows.crane_state.at(i) == 0)
            out.Print("　　　　%2d    %8.3f    %9.3f   クレーン     %-6s    ────     ────\n", i, x, v, "休止時");
        else
            out.Print("　　　　%2d    %8.3f    %9.3f   クレーン     %-6s    %8.3f     %8.3f\n", i, x, v,
                      CodeWords(kCraneStates, rows.crane_state.at(i)), rows.H.at(i), rows.M.at(i));
    }
}

// Traction (entry 0) or berthing (entry 1). The reader holds the traction
// forces negative; the list shows magnitudes, as the berthing force per
// pile line is shown as held.
void PrintMooring(const CCheckListJob& job, int m, CheckListFile& out) {
    // The entry m picks the item in calc_method, block_force, eccentricity and treatment. The
    // force per pile line has a separate member for each kind, so it is chosen by this flag.
    const bool traction = m == 0;
    out.Print(traction ? "    ◇ 牽引力の計算            %s\n" : "    ◇ 接岸力の計算            %s\n",
              CodeWords(kYesNo, job.external.calc_method[m]));
    // Without the calculation the force per pile line is shown as given: a traction force of -12.5
    // prints as 12.500. With it, the force on the whole block and its eccentricity are shown
    // instead.
    if (job.external.calc_method[m] == 0) {
        const double force = traction ? std::fabs(job.external.traction_force) : job.external.berthing_force;
        out.Print(traction ? "　　◇ 牽引力　　　　　　　　　　%10.3f　(kN/列)\n" : "　　◇ 接岸力　　　　　　　　　　%10.3f　(kN/列)\n",
                  force);
    } else {
        // The magnitude is taken for both kinds here, while the eccentricity keeps its sign.
        out.Print(traction ? "    ◇ 牽引力                    %10.3f  (kN/ブロック)\n"
                           : "    ◇ 接岸力                    %10.3f  (kN/ブロック)\n",
                  std::fabs(job.external.block_force[m]));
        out.Print("    ◇ 偏心量                      %8.3f  (m)\n", job.external.eccentricity[m]);
    }
    out.Print(traction ? "    ◇ 牽引時の考え方              " : "    ◇ 接岸時の考え方              ");
    out.Put(job.external.treatment[m] == 0 ? "常時\n" : "異常時\n");
}

}  // namespace

void CCheckListJob::PrintOtherLoads(CheckListFile& out) const {
    out.NewPage(10, CheckListFile::Marker::Full);
    out.Print("【他外力】\n\n");
    // Patterns 4 and 5, traction and berthing, exist only for calculation direction 0.
    const int patterns = basic.calc_direction == 0 ? 6 : 4;
    for (int k = 0; k < patterns; ++k) {
        // Turns the pattern into its case index, from the table of the current direction. A
        // negative index means the pattern is not studied, and it is skipped without a heading or
        // a page.
        const int c = basic.calc_direction == 0 ? caseIndex[k] : parCaseIndex[k];
        if (c < 0) continue;
        out.Put(kHeadings[k]);
        out.Print("　　◇ 上載荷重　　　　　　　　　　%8.3f　(kN/m$U2$Z)\n", external.surcharge.at(c));
        if (exchange::IsUpliftGroup(k)) PrintUplift(*this, c, out);
        if (exchange::IsSeismicGroup(k)) PrintSeismicMoment(external, c, out);
        PrintLoads(external, c, exchange::IsCraneGroup(k), out);
        if (k == 4) PrintMooring(*this, 0, out);
        if (k == 5) PrintMooring(*this, 1, out);
        // The first studied pattern shares the kind 10 page with the group heading; each later one
        // starts on the kind 11 page opened here after its predecessor. With patterns 0 and 2
        // studied, pattern 2 begins on the page opened after pattern 0.
        out.NewPage(11, CheckListFile::Marker::Full);
    }
}

}  // namespace checklist
