// 【計算条件】: frame and pile-check settings, bearing inputs, pile-head factors
// and dimensions, case names and rounding.

#include "checklist/check_list_file.hpp"
#include "checklist/job.hpp"
#include "page_tables.hpp"

namespace checklist {

namespace {

using Marker = CheckListFile::Marker;

// Words of a setting whose values above 1 mean what 1 means.
const char* ZeroOrOther(int code, const char* zero, const char* other) { return code == 0 ? zero : other; }

// Mode 0 is round half up (rule B of JIS Z8401), mode 1 round half to even (rule A).
const char* RoundingWords(int code) {
    // A tie shows the difference: 2.5 becomes 3 by the first rule and 2 by the second. Any code
    // but 0 gets the second wording.
    return code == 0 ? "四捨五入(JIS Z8401 規格B)\n" : "五捨五入(JIS Z8401 規格A)\n";
}

// Codes other than 0 and 1 all read as the horizontal roller.
const char* TipWords(int code) {
    return code == 0 ? "固定\n" : code == 1 ? "ピン\n" : "水平ローラー\n";
}

// The counts where they are taken; where they are set and not taken, why.
void PrintPileNumbers(const CCheckListJob& job, CheckListFile& out) {
    // Three outcomes: not asked prints nothing, asked but not applied prints the reason on the
    // current page, and applied opens a page of its own for the table.
    if (!job.pileCounts.asked) return;
    if (!job.pileCounts.applied) {
        out.Print(" ◎ 使用する杭本数                  %s\n", job.pileCounts.reason);
        return;
    }
    // The caller opens no page after this one, so the frame settings that follow the counts, from
    // the seismic coefficient on, land on this page of kind 3 and not on the kind 12 page they
    // began on.
    out.NewPage(3, Marker::Short);
    out.Print(" ◎ 使用する杭本数                  \n");
    out.Print("\n");
    // The study line runs across the rows in one direction and across the columns in the other.
    // Here the column is fixed at studyColumn and the row varies; below, the row is fixed at
    // studyRow and the column varies. Indices run from 0 and are printed from 1, so row 0 shows as
    // 1.
    if (job.basic.calc_direction != 0) {
        for (int r = 0; r < job.geometry.Pile_Line_Cnt[0]; ++r)
            out.Print("    杭%2d列目      %2d (本)\n", r + 1, job.Pile(r, job.studyColumn).pile_count);
    } else if (job.studyRow < job.geometry.Pile_Line_Cnt[0]) {
        // Reached only for a study row inside the pile grid. With a row at or past the row count
        // the heading stands without any counts.
        for (int c = 0; c < job.geometry.Pile_Line_Cnt[1]; ++c)
            out.Print("    杭%2d列目      %2d\n", c + 1, job.Pile(job.studyRow, c).pile_count);
    }
}

// Prints the frame and pile-check settings in one run. Where a setting was asked for but does not
// apply, the value or model shown is followed by the reason, so the reader sees both the request
// and its outcome.
void PrintFrameConditions(const CCheckListJob& job, CheckListFile& out) {
    out.NewPage(12, Marker::Full);
    out.Print("《計算条件》\n\n");
    out.Print(" ◎ フレーム計算 　　　　　　　　　\n");
    out.Print(" ◎ 杭先端条件　　　　　　　　　　 ");
    out.Put(TipWords(job.pile_conditions.tip_condition));
    out.Print(" ◎ 杭自重の考慮                   ");
    out.Put(ZeroOrOther(job.pile_conditions.self_weight_considered, "考慮しない\n", "考慮する\n"));
    // The model the frame takes; 上部工全体で検討 asked where it does not apply, with why.
    out.Print("    ◇ フレームモデルの考え方      ");
    // The words follow what is applied, not what was asked: a refused request shows the standard
    // model here and its reason on the next line.
    out.Put(job.wholeSuperstructure.applied ? "上部工全体で検討\n" : "上部工を杭列毎に分担して検討(標準)\n");
    if (job.wholeSuperstructure.asked && !job.wholeSuperstructure.applied)
        out.Print("                                  （上部工全体で検討は%s）\n", job.wholeSuperstructure.reason);
    // The width is printed whether or not it is applied; only the reason after it tells the two
    // apart. A width that was not asked for leaves no line at all.
    if (job.sectionWidth.asked) {
        out.Print("\n");
        if (job.sectionWidth.applied)
            out.Print(" ◎ 上部工－断面諸元　幅　　　　　 %7.3f  (m)\n", job.geometry.loading_width);
        else
            out.Print(" ◎ 上部工－断面諸元　幅　　　　　 %7.3f  (m)  %s\n", job.geometry.loading_width,
                      job.sectionWidth.reason);
    }
    PrintPileNumbers(job, out);
    out.Print(" ◎ 設計震度 　　　　　　　　　　　");
    // Either the coefficient itself or the three factors behind it are shown, never both. The
    // factors stand in entries 1 to 3; entry 0 is not printed.
    if (!job.seismicByFactors) {
        out.Print("%8.3f\n", job.seismicCoefficient);
    } else {
        out.Print("\n");
        out.Print("　　◇ 地域別震度　　　　　　　　　%8.3f\n", job.seismic.coefficients[1]);
        out.Print("　　◇ 地域種別係数　　　　　　　　%8.3f\n", job.seismic.coefficients[2]);
        out.Print("　　◇ 重要度係数　　　　　　　　　%8.3f\n", job.seismic.coefficients[3]);
    }
    out.Print("\n");
    out.Print(" ◎ 杭の応力照査                   ");
    // With the worst-corrosion check on, the stress method does not count, so its place stays
    // blank and the line after the buckling length states the check instead. The newline is still
    // needed to end the open heading.
    if (job.pile_conditions.worst_corrosion_check != 0)
        out.Print("\n");
    else
        out.Put(ZeroOrOther(job.pile_conditions.stress_check_method, "最大モーメントで照査\n", "各断面諸元で照査\n"));
    out.Print(" ◎ 座屈長計算　　　　　　　　　　 ");
    out.Put(ZeroOrOther(job.pile_conditions.buckling_method, "突出長\n", "突出長＋1／β\n"));
    if (job.pile_conditions.worst_corrosion_check != 0) out.Print(" ◎ 腐食代の一番厳しい箇所で応力照査を行う\n");
    out.Print(" ◎ 根入れ長の検討     ");
    out.Put(ZeroOrOther(job.pile_conditions.embedment_check, "L       ≧ X/βで検討\n", "∑β$Si$ZL$Si$Z ≧ X   で検討\n"));
    // X is printed under either embedment rule, since both compare against it.
    out.Print("    ◇ 分子Xの値       %4.2f\n", job.pile_conditions.embedment_X);
}

// The heading of the bearing table and the lines of one pile, by the
// driving method (and for inner excavation by its method).
void PrintBearingHeading(const CCheckListJob& job, CheckListFile& out) {
    // The columns named here are filled by PrintBearingPile, which branches on the same driving
    // and construction methods. A method added or changed in one needs the same in the other, or
    // values stand under the wrong heading.
    if (job.driving.driving_method == 0) {
        out.Print("　　　　　　　杭先端位置でのN値 　　杭先端から上方への杭径の　　 閉塞率α\n");
        out.Print("　　　　　　　　　　　　　　 　　　 　4倍の範囲内の平均N値　　(閉端杭ではα=1)\n");
    } else if (job.driving.driving_method == 1) {
        switch (job.driving.construction_method) {
            case 0: out.Print("　　　　　　　　　打設方式　　　　　　支持層への換算根入れ/杭径　　杭先端地盤平均N値\n"); break;
            case 1:
            case 2: out.Print("　　　　　　　　　打設方式　　　　　　　杭先端地盤平均N値\n"); break;
            case 5: out.Print("　　　　　　　　　打設方式　　　　　　　一軸圧縮強度(kN/m$U2$Z)\n"); break;
            // Construction methods 3 and 4 have no input values per pile, so the heading names the
            // method column alone.
            default: out.Print("　　　　　　　　　打設方式\n"); break;
        }
    } else {
        out.Print("　　　　　　　　　開端杭の閉塞効力η　　　　  先端抵抗N値\n");
    }
}

// What d holds depends on the method: three values for driving method 0, two for methods other
// than 0 and 1, and for inner excavation two, one or none by the construction method. Entries
// beyond those are not printed. The column c runs from 0 and is printed from 1.
void PrintBearingPile(const CCheckListJob& job, CheckListFile& out, int c, const std::array<double, 3>& d) {
    if (job.driving.driving_method == 0) {
        out.Print("　　杭%2d列目 　　　 %5.1f　　　　　　　　　　%5.1f　　　　　　　　  %4.2f\n", c + 1, d[0], d[1], d[2]);
        return;
    }
    if (job.driving.driving_method != 1) {
        out.Print("　　杭%2d列目 　　 　%5.2f　　　　　　　　　　%5.1f\n", c + 1, d[0], d[1]);
        return;
    }
    switch (job.driving.construction_method) {
        case 0:
            out.Print("　　杭%2d列目　  最終打撃工法　　  　　　　　 %5.2f  　　　　　　　  %4.1f\n", c + 1, d[0], d[1]);
            break;
        case 1:
        case 2:
            out.Print("　　杭%2d列目  セメントミルク噴出攪拌方式　　 %5.1f\n", c + 1, d[0]);
            // Methods 1 and 2 share the value line and differ only in the soil named on the second
            // line. The format has no arguments, so the text must stay free of percent signs.
            out.Print(job.driving.construction_method == 1 ? "　　　　　　　　　(先端砂層)\n" : "　　　　　　　　 (先端砂礫層)\n");
            break;
        case 5:
            // The one value here is the unconfined compressive strength of the heading, not an N
            // value as in methods 1 and 2.
            out.Print("　　杭%2d列目  コンクリート打設方式　　 　　　%5.1f\n", c + 1, d[0]);
            out.Print("　　　　　　　　 (硬質粘性土層)\n");
            break;
        case 3:
            out.Print("　　杭%2d列目  コンクリート打設方式\n", c + 1);
            out.Print("　　　　　　　 (砂礫層及び砂層)\n");
            break;
        // Takes method 4 and any code without a case of its own.
        default:
            out.Print("　　杭%2d列目  コンクリート打設方式\n", c + 1);
            out.Print("　　　　　　　　(良質な砂礫層)\n");
            break;
    }
}

// The weight settings fill one page and each pile row then gets a page of its own. With 3 rows of
// 5 piles that makes three pages of kind 9, each with the column heading repeated above five
// piles.
void PrintBearingConditions(const CCheckListJob& job, CheckListFile& out) {
    out.NewPage(12, Marker::Full);
    out.Print("《支持力》\n\n");
    out.Print("\n");
    out.Print(" ◎ 支持力計算で使用する杭重量\n");
    out.Print("　　◇ 押込み杭　　　　　　　　　");
    out.Put(ZeroOrOther(job.driving.pile_weight[0], "腐食前を使用\n", "腐食後を使用\n"));
    out.Print("　　◇ 引抜き杭　　　　　　　　　");
    out.Put(ZeroOrOther(job.driving.pile_weight[1], "腐食前を使用\n", "腐食後を使用\n"));
    for (int r = 0; r < job.geometry.Pile_Line_Cnt[0]; ++r) {
        out.NewPage(9, Marker::Short);
        out.Print("  法線平行方向 %2d列目\n", r + 1);
        out.Print("\n");
        PrintBearingHeading(job, out);
        for (int c = 0; c < job.geometry.Pile_Line_Cnt[1]; ++c) PrintBearingPile(job, out, c, job.Pile(r, c).drivingValues);
    }
}

// The limit-state factors; the allowable-stress method has the heading alone.
void PrintPileHeadFactors(const CCheckListJob& job, CheckListFile& out) {
    out.NewPage(12, Marker::Full);
    out.Print("《杭頭部の検討1》\n\n");
    if (job.basic.design_method != 1) return;
    out.Print(" ◎ 杭頭部の設計\n");
    out.Print("　　◇ 検討項目　　　　　　　　　　　　　　　　　　　　部材係数 γ$Sb$Z\n");
    // Each text is a format for exactly one factor, and its position is the index into both
    // head_checks and member_factors. Reordering the texts would print a factor beside another
    // check's name.
    const char* const items[] = {
        "　　　　 押込み／引抜きせん断の検討　　　　　　　　　　　　%.2f\n",
        "　　　　 軸方向力に対する検討　　　　　　　　　　　　　　　%.2f\n",
        "　　　　 杭頭モーメントに対する検討　　　　　　　　　　　　%.2f\n",
        "　　　　 水平方向の押抜きせん断の検討　　　　　　　　　　　%.2f\n",
    };
    // Checks that are not switched on are left out, so the list may have from none to four lines.
    for (int i = 0; i < 4; ++i)
        if (job.factors.head_checks[i] == 1) out.Print(items[i], job.factors.member_factors[i]);
    out.Print("\n");
    out.Print(" ◎ 構造物係数 γ$Si$Z　　　　　　　　 \n");
    out.Print("　　　　　常時　　　　　地震時　　　　　牽引時　　　　　接岸時\n");
    const auto& s = job.factors.structure_factors;
    out.Print("          %4.2f          %4.2f           %4.2f           %4.2f\n", s[0], s[1], s[2], s[3]);
    out.Print("\n");
    out.Print(" ◎ 材料係数 γ$Sm$Z 　　　　　　　　　%4.2f\n", job.factors.material_factor);
    out.Print("\n");
    out.Print(" ◎ 荷重係数 γ$Sf$Z　　　　　　　　　 \n");
    const auto& f = job.factors.load_factors;
    // Shared by all four factor lines below; each call must pass exactly four values.
    const char* const line = "          %.2f            %.2f            %.2f            %.2f\n";
    out.Print("          自重　　　　 常時 積載　　  地震時 積載　　　  地震力\n");
    // The first index of f picks the load, the second one of its two values. The loads become
    // columns and the values lines, so the second line here reads f[0][1], f[1][1], f[2][1],
    // f[3][1]. Loads 4 to 7 follow in the same way in the table below.
    for (int t = 0; t < 2; ++t) out.Print(line, f[0][t], f[1][t], f[2][t], f[3][t]);
    out.Print("\n");
    out.Print("　　　常時 クレーン　地震時 クレーン　牽引力・牽引力   　揚圧力\n");
    for (int t = 0; t < 2; ++t) out.Print(line, f[4][t], f[5][t], f[6][t], f[7][t]);
    out.Print("\n");
}

// Unlike the factors page, this one is printed in full under either design method. Each table
// entry pairs a row label with the format and the member to read; the edge distances take two rows
// each, from entries 0 and 1 of the same member.
void PrintPileHeadDimensions(const CCheckListJob& job, CheckListFile& out) {
    using D = harlune::Pile_Dimension;
    out.NewPage(12, Marker::Full);
    out.Print("《杭頭部の検討2》\n\n");
    out.Print(" ◎ 杭頭部水平カット　　　　　　　 ");
    out.Put(ZeroOrOther(job.pile_conditions.head_cut, "しない\n", "する\n"));
    out.Print("\n");
    out.Print(" ◎ 杭頭部諸元\n\n");
    // Edge distances: the upper value for a positive horizontal force, the
    // bracketed one for a negative.
    PrintPileTable(job, out,
                   {
                       {"    埋め込み長  (m)", PileValue("    %8.3f", &D::embedment)},
                       {"    押込み有効厚(m)", PileValue("    %8.3f", &D::push_effective_thickness)},
                       {"    引抜き有効厚(m)", PileValue("    %8.3f", &D::pull_effective_thickness)},
                       {"    押込み鉄筋比   ", PileValue("    %8.6f", &D::push_reinforcement)},
                       {"    引抜き鉄筋比   ", PileValue("    %8.6f", &D::pull_reinforcement)},
                       {"    法線平行方向   ", PileValue("    %8.3f", &D::edge_parallel, 0)},
                       {"    有効縁端距離(m) ", PileValue("     (%5.3f)", &D::edge_parallel, 1)},
                       {"    法線直角方向   ", PileValue("    %8.3f", &D::edge_perpendicular, 0)},
                       {"    有効縁端距離(m) ", PileValue("     (%5.3f)", &D::edge_perpendicular, 1)},
                   });
    out.Print("    ※ 有効縁端距離の上側の値は水平力が正の場合に使用し\n");
    out.Print("                     ()内の値は水平力が負の場合に使用する\n");
}

void PrintOtherSettings(const CCheckListJob& job, CheckListFile& out) {
    out.NewPage(12, Marker::Full);
    out.Print("《その他》\n\n");
    out.Print(" ◎ 名称の変更　　　　　　　　　  　");
    out.Put(ZeroOrOther(job.report_names.rename, "しない\n", "する\n"));
    out.Print("\n");
    // Lists only the patterns that were given a new name. The old names come from caseNames, which
    // PrintBasicConditions fills with padded text, so that group has to be printed before this
    // one.
    if (job.report_names.rename != 0)
        for (int i = 0; i < exchange::kStudyGroups; ++i)
            if (!job.report_names.names[i].empty())
                out.Print("    %s → %s\n", job.caseNames[i], job.report_names.names[i]);
    out.Print("\n");
    out.Print(" ◎ 丸め方法　　　　　　　　　　　　");
    out.Put(RoundingWords(job.basic.rounding_method));
}

}  // namespace

// The group heading gets a page to itself, since PrintFrameConditions opens the next one at once.
void CCheckListJob::PrintCalculationConditions(CheckListFile& out) const {
    out.NewPage(12, Marker::Full);
    out.Print("【計算条件】\n");
    PrintFrameConditions(*this, out);
    PrintBearingConditions(*this, out);
    PrintPileHeadFactors(*this, out);
    PrintPileHeadDimensions(*this, out);
    PrintOtherSettings(*this, out);
}

}  // namespace checklist
