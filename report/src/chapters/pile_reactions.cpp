// Chapter 4, pile reactions, section forces and stress checks per
// studied case: VEK_04KHN<n>.PDT, from Velmik's pile results (siji.csv,
// kuidata.csv) in the pile records. JudgePileStresses records
// the stress verdicts the chapter prints with chapter 8 and KEKKA.DAT.

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/processors.hpp"
#include "common/refusal.hpp"
#include "common/steel_grades.hpp"
#include "common/task_pool.hpp"
#include "pile_grid.hpp"
#include "pile_reaction_scripts.hpp"
#include "report/chapters.hpp"
#include "report/figures.hpp"
#include "row_form.hpp"

namespace report {

namespace {

// ---------------------------------------------------------------------------
// Forms.

// The stress-check table for m piles side by side, built from the
// four-pile table: the label column and the first m value columns of each
// row, an extra row (1/β after M, or the reduction rate after the first row).
enum class ExtraRow { kNone, kInverseBeta, kReduction };

TableForm StressForm(int m, ExtraRow extra, bool shortShape) {
    struct Row {
        const char* align;  // of the value cells
        const char* label;
        int field;  // first field number; -1: the pile labels $10..
        const char* rules;
    };
    static const Row kRows[] = {
        {"3", "$00", 10, "1111"},
        {"1", "N               (kN)", 15, "1111"},
        {"1", "M            (kN・m)", 20, "1111"},
        {"1", "L                (m)", 25, "1111"},
        {"1", "r                (m)", 30, "1111"},
        {"1", "L/r                 ", 35, "1111"},
        {"1", "σ$Sba$Z         (N/mm$U2$Z)", 40, "1111"},
        {"1", "σ$Sca$Z         (N/mm$U2$Z)", 45, "1111"},
        {"1", "A              (cm$U2$Z)", 50, "1111"},
        {"1", "Z              (cm$U3$Z)", 55, "1111"},
        {"1", "σ           (N/mm$U2$Z)", 60, "1111"},
        {"1", "σ$Sbc$Z         (N/mm$U2$Z)", 65, "1111"},
        {"2", "", 70, "1011"},
        {"3", "σ/σ$Sca$Z + σ$Sbc$Z/σ$Sba$Z", 75, "1010"},
        {"1", "", 80, "1110"},
        {"2", "", 85, "1011"},
        {"3", "| σ$St$Z - σ$Sbt$Z |", 90, "1010"},
        {"1", "", 95, "1110"},
    };
    auto row = [m](const char* align, const std::string& label, int field, const char* rules) {
        TableRow r{"3", label, rules};
        for (int k = 0; k < m; ++k) {
            r.Align += std::string(",") + align;
            r.Text += Format(",$%02d", field + k);
            r.Rules += std::string(",") + rules;
        }
        return r;
    };
    TableForm f;
    const int rows = extra == ExtraRow::kNone ? 18 : 19;
    f.Shape = Format("%d,%d,4", rows, m + 1) + (shortShape ? "" : ",0");
    f.Widths = "22";
    for (int k = 0; k < m; ++k) f.Widths += ",12";
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        // The first row's label cell is aligned like its value cells.
        f.Rows.push_back(row(kRows[i].align, kRows[i].label, kRows[i].field, kRows[i].rules));
        if (i == 0 && extra == ExtraRow::kReduction) f.Rows.push_back(row("1", "許容応力度低減率 (%)", 5, "1111"));
        if (i == 2 && extra == ExtraRow::kInverseBeta) f.Rows.push_back(row("1", "1/β             (m)", 5, "1111"));
    }
    return f;
}

// The table of allowable stresses, a column per steel grade of the table
// the checks take them from.
void WriteAllowableStressTable(const ReportFiles& files) {
    const common::SteelGrade& a = common::kSteelGrades[0];
    const common::SteelGrade& b = common::kSteelGrades[1];
    // The two grades' cells of a row, each of `format` with the grade's numbers.
    auto cells = [&](const char* format, auto value) {
        return Format(format, value(a)) + "," + Format(format, value(b));
    };
    const std::string ta = cells("%g", [](const common::SteelGrade& g) { return g.sigma_ta; });
    const std::string ca = cells("%g", [](const common::SteelGrade& g) { return g.sigma_ca; });
    const std::string shortRange = cells(" lr≦%g", [](const common::SteelGrade& g) { return g.short_lr; });
    const std::string middleRange = Format(" %g<lr≦%g, %g<lr≦%g", a.short_lr, a.long_lr, b.short_lr, b.long_lr);
    const std::string middle = Format("%g-%g(lr-%g) ,%g-%g(lr-%g)  ", a.sigma_ca, a.slope, a.short_lr, b.sigma_ca,
                                      b.slope, b.short_lr);
    const std::string longRange = cells(" lr>%g", [](const common::SteelGrade& g) { return g.long_lr; });
    const std::string numerator = cells("%-13.0f",
                                        [](const common::SteelGrade&) { return common::kLongColumnNumerator; });
    const std::string denominator = cells("%g+lr$U2$Z     ", [](const common::SteelGrade& g) { return g.euler_term; });
    // clang-format off
    files.WriteTableForm("VEK_KHN56.PFM", {"26,5,7", "6,6,6,24,24", {
        {"3,3,3,3,3", ",,鋼種,,", "101001,0001,0011,1011,1011"},
        {"3,3,3,3,3", Format(",,,%s,%s", a.name, b.name), "1000,100000,0010,1010,1010"},
        {"3,3,3,3,3", "応力,,,,", "1100,0100,100110,1110,1110"},
        {"2,@,@,3,3", "    軸方向,@,@,,", "1011,@,@,1011,1011"},
        {"2,@,@,3,3", "    引張応力度,@,@," + ta, "1010,@,@,1010,1010"},
        {"3,@,@,3,3", "σ$Sta$Z,@,@,,", "1110,@,@,1110,1110"},
        {"2,@,@,2,2", "    軸方向,@,@," + shortRange, "1011,@,@,1011,1011"},
        {"2,@,@,3,3", "    圧縮応力度,@,@," + ca, "1010,@,@,1010,1010"},
        {"3,@,@,2,2", "σ$Sca$Z,@,@," + middleRange, "1010,@,@,1010,1010"},
        {"3,@,@,1,1", ",@,@," + middle, "1010,@,@,1010,1010"},
        {"3,@,@,2,2", ",@,@," + longRange, "1010,@,@,1010,1010"},
        {"3,@,@,1,1", ",@,@," + numerator, "1010,@,@,1010,1010"},
        {"3,@,@,1,1", ",@,@,─────    ,─────    ", "1010,@,@,1010,1010"},
        {"3,@,@,1,1", ",@,@," + denominator, "1110,@,@,1110,1110"},
        {"2,@,@,3,3", "   曲げ,@,@,,", "1011,@,@,1011,1011"},
        {"3,@,@,3,3", "引張応力度,@,@," + ta, "1010,@,@,1010,1010"},
        {"3,@,@,3,3", "σ$Sbt$Z,@,@,,", "1110,@,@,1110,1110"},
        {"2,@,@,3,3", "   曲げ,@,@,,", "1011,@,@,1011,1011"},
        {"3,@,@,3,3", "圧縮応力度,@,@," + ta, "1010,@,@,1010,1010"},
        {"3,@,@,3,3", "σ$Sba$Z,@,@,,", "1110,@,@,1110,1110"},
        {"2,@,@,2,@", " 軸方向力,@,@, (1) 軸方向力が引張の場合,@", "1011,@,@,1011,@"},
        {"2,@,@,2,@", " 及び,@,@,        | σ$St$Z - σ$Sbt$Z | ≦ σ$Sta$Z,@", "1010,@,@,1010,@"},
        {"2,@,@,2,@", " 曲げモーメントを,@,@,,@", "1010,@,@,1010,@"},
        {"2,@,@,2,@", " 同時に受ける,@,@, (2) 軸方向力が圧縮の場合,@", "1010,@,@,1010,@"},
        {"2,@,@,2,@", " 部材の照査,@,@,        σ/σ$Sca$Z + σ$Sbc$Z/σ$Sba$Z ≦ 1.0,@", "1010,@,@,1010,@"},
        {"2,@,@,2,@", ",@,@,,@", "1110,@,@,1110,@"},
    }});
    // clang-format on
}

// The label column a blank column wider each side than "前列 杭10列目".
TableForm HeadTable(const char* titles, const char* units) {
    return {"2,4,7,0", "16,16,16,16", {
        {"3,3,3,3", titles, "1011,1011,1011,1011"},
        {"3,3,3,3", units, "1110,1110,1110,1110"},
    }};
}

}  // namespace

void WritePileReactionForms(const ReportFiles& files) {
    files.WriteTextForm("VEK_KHN55.PFM", {
        "",
        "                              鋼管杭の許容応力度",
        "                                                                     (N/mm$U2$Z)  ",
        "",
    });
    WriteAllowableStressTable(files);
    files.WriteTextForm("VEK_KHN57.PFM", {
        "",
        "        ここに",
        "          lr = l/r",
        "          l    : 有効座屈長       (m)",
        "          r    : 断面二次半径     (m)",
        "          σ   : 軸方向圧縮応力度      σ   = N/A",
        "          σ$St$Z  : 軸方向引張応力度      σ$St$Z  = N/A",
        "          σ$Sbc$Z : 曲げ圧縮応力度        σ$Sbc$Z = M/Z",
        "          σ$Sbt$Z : 曲げ引張応力度        σ$Sbt$Z = M/Z",
        "          N    : 軸方向力        (kN)  圧縮を正、引張を負とする",
        "          M    : 曲げモーメント (kN・m)",
        "          A    : 断面積          (m$U2$Z)",
        "          Z    : 断面係数        (m$U3$Z)",
    });
    // With the buckling length h + 1/β: which 1/β it is.
    files.WriteTextForm("VEK_KHN58.PFM", {
        "          l    = h + 1/β  (h : 突出長)",
        "          1/β : 地表面から Σβ$Si$Z・l$Si$Z = 1 となる深さ。β は 1/β までの β$Si$Z の深さ平均",
        "                 β$Si$Z : 各部材の特性値（第3章 特性値リスト、腐食後の断面の I）",
        "                 l$Si$Z : 各部材の長さ",
    });
    files.WriteTextForm("VEK_KHN00.PFM", {"    $00" + std::string(61, '^')});
    files.WriteTableForm("VEK_KHN02.PFM", HeadTable(",軸  力,せ ん 断 力,杭頭モーメント", ",N (kN),S (kN),Mx (kN・m)"));
    files.WriteTableForm("VEK_KHN03.PFM", HeadTable(",水平変位 δx,鉛直変位 δy,回転角 α", ",(mm),(mm),(mrad)"));
    files.WriteTableForm("VEK_KHN04.PFM", HeadTable(",水 平 力 H,鉛 直 力 V,モーメント M", ",(kN),(kN),(kN・m)"));
    files.WriteTableForm("VEK_KHN05.PFM", {"1,4,7", "16,16,16,16", {
        {"3,1,1,1", "$01,$02 ,$03 ,$04 ", "1111,1111,1111,1111"},
    }, true});
    // A pile's title, a blank line over the table's top rule.
    files.WriteTextForm("VEK_KHN10.PFM", {"", "       杭$01^^^^", ""});
    files.WriteTextForm("VEK_KHN11.PFM", {"", "       $00^  杭$01^^^^", ""});
    files.WriteTableForm("VEK_KHN12.PFM", {"3,6,7,0", "10,10,12,12,12,6", {
        {"3,3,3,3,3,3", ",,杭軸直角, 曲げ　　　 ,,,", "1011,1011,1011,1011,1011,0000"},
        {"3,3,3,3,3,3", "標  高,杭  長,方向変位,モーメント,せん断力,,", "1010,1010,1010,1010,1010,0000"},
        {"3,3,3,3,3,3", "(m),x(m),δ(mm),M (kN・m),S (kN),,", "1110,1110,1110,1110,1110,0000"},
    }});
    const std::string closing = "1110,1110,1110,1110,1110,0000";
    WriteRowForm(files, "VEK_KHN13.PFM", {"1,6,7,0", "10,10,12,12,12,6", {
        {"1,1,1,1,1,3", "$06 ,$01 ,$02 ,$03 ,$04 ,", "1010,1010,1010,1010,1010,0000"},
    }}, closing);
    // The mark a blank column off the table's right rule.
    WriteRowForm(files, "VEK_KHN14.PFM", {"1,6,7,0", "10,10,12,12,12,6", {
        {"1,1,1,1,1,3", ",$01 ,,$03 ,, *Mmax", "1010,1010,1010,1010,1010,0000"},
    }}, closing);
    files.WriteTextForm("VEK_KHN16.PFM", {
        "",
        "          杭頭の傾斜角                     $00^^^^^^ (mrad)",
        "          杭頭  変位                       $01^^^^^^ (mm)",
        "          地中部最大曲げモーメント         $02^^^^^^ (kN・m)",
        "          地中部最大曲げモーメント1/2      $03^^^^^^ (kN・m)",
        "          地中部最大曲げモーメント1/2位置  $04^^^^^^ $05",
    });
    // Where the N and M of a stress table act: along the pile from its head.
    files.WriteTextForm("VEK_KHN17.PFM", {"       $00^^^^^   N, M の位置  杭頭から $01^^^^ m"});
    files.WriteTextForm("VEK_KHN18.PFM", {"       $00^^^^^   $01^^^^ m ～ $02^^^^ m"});
    files.WriteTextForm("VEK_KHN19.PFM", {"  継手位置", ""});
    files.WriteTextForm("VEK_KHN99.PFM", {""});
    for (int m = 4; m >= 1; --m) files.WriteTableForm(Format("VEK_KHN%d.PFM", 20 + m), StressForm(m, ExtraRow::kNone, false));
    for (int m = 4; m >= 1; --m)
        files.WriteTableForm(Format("VEK_KHN%d.PFM", 25 + m), StressForm(m, ExtraRow::kInverseBeta, m == 4));
    for (int m = 4; m >= 1; --m)
        files.WriteTableForm(Format("VEK_KHN%d.PFM", 30 + m), StressForm(m, ExtraRow::kReduction, false));
}

namespace {

// ---------------------------------------------------------------------------
// Section forces, displacements and acting forces at the pile heads.

// "杭 1列目"; with front and back rows "前列 杭 1列目" (one blank).
std::string HeadTableLabel(const CReportJob& job, int row, int column) {
    if (job.Conditions.LastRow == 0) return ShortPileLabel(column);
    return Format("%s 杭%2d列目", RowName(job, row), column + 1);
}

// A head table: the pile's and the support's three values of one analysis
// case, under siji.csv's names.
struct HeadColumns {
    const char* title;
    const char* form;
    std::array<double, 3> exchange::HeadValues::*pile;
    PerAnalysisCase<std::array<double, 3>> exchange::SupportReaction::*support;
};

const HeadColumns kForces{"断面力", "VEK_KHN02.PFM", &exchange::HeadValues::SectionForces,
                          &exchange::SupportReaction::SectionForces};
const HeadColumns kDisplacements{"変位", "VEK_KHN03.PFM", &exchange::HeadValues::Displacements,
                                 &exchange::SupportReaction::Displacements};
const HeadColumns kActing{"作用力", "VEK_KHN04.PFM", &exchange::HeadValues::ActingForces,
                          &exchange::SupportReaction::ActingForces};

void HeadRows(const CReportJob& job, ChapterScript& s, const HeadColumns& t, std::size_t c) {
    auto row = [&](const std::string& label, const std::array<double, 3>& v) {
        s.Place("VEK_KHN05.PFM");
        s.Value(1, label);
        for (int k = 0; k < 3; ++k) s.ValueF(2 + k, "%10.3f", v[static_cast<std::size_t>(k)]);
    };
    ForEachPile(job, [&](int r, int col, const CPileData& p) { row(HeadTableLabel(job, r, col), p.Heads[c].*t.pile); });
    for (const exchange::SupportReaction& sup : job.Supports)
        row(Format("節点番号 %2d", sup.NodeNumber + 1), (sup.*t.support)[c]);
}

void WritePileForceSections(const CReportJob& job, ChapterScript& s, std::size_t c) {
    for (const HeadColumns* t : {&kForces, &kDisplacements, &kActing}) {
        s.Heading(2, t->title);
        s.Place("VEK_KHN00.PFM");
        s.Place(t->form);
        s.RepeatHeader(t->form);
        HeadRows(job, s, *t, c);
        s.EndRepeatHeader();
        if (t != &kActing) s.Place("VEK_KHN99.PFM");
    }
}

// The analysis cases a design case is made of, in listing order; the
// uplift where the case took it.
std::vector<std::size_t> UsedStates(const CReportJob& job, std::size_t c) {
    const exchange::DesignCaseParts parts = exchange::PartsOf(static_cast<int>(c));
    std::vector<std::size_t> states;
    for (int a : {parts.dead, parts.lessDead, parts.seismic, parts.craneOrMooring})
        if (a >= 0) states.push_back(static_cast<std::size_t>(a));
    if (job.CaseUplift[c] != 0 && parts.uplift >= 0) states.push_back(static_cast<std::size_t>(parts.uplift));
    return states;
}

void WriteUsedLoadTables(const CReportJob& job, ChapterScript& s, std::size_t c) {
    static const char* const kTitles[3] = {"使用される断面力", "使用される変位", "使用される作用力"};
    const HeadColumns* tables[3] = {&kForces, &kDisplacements, &kActing};
    const int rows = job.Conditions.LastRow + 1;
    for (std::size_t q = 0; q < 3; ++q) {
        s.Heading(2, kTitles[q]);
        s.PlaceOnNewPage("VEK_KHN00.PFM");
        for (std::size_t state : UsedStates(job, c)) {
            // The state's name, a blank line, the header's two lines and the rows.
            s.KeepTogether(rows * job.PilesPerRow() + static_cast<int>(job.Supports.size()) + 4, 2);
            s.Place("VEK_KHN00.PFM");
            s.Value(0, job.CaseNames[state]);
            s.Place("VEK_KHN99.PFM");
            s.Place(tables[q]->form);
            s.RepeatHeader(tables[q]->form);
            HeadRows(job, s, *tables[q], state);
            s.EndRepeatHeader();
            s.Place("VEK_KHN00.PFM");
        }
    }
}

// ---------------------------------------------------------------------------
// Values along each pile at every whole metre, with its largest moments.

bool Between(double x0, double depth, double x1) { return x0 <= depth && depth <= x1; }

void WritePileMomentSections(const CReportJob& job, ChapterScript& s, std::size_t c) {
    const bool rows = job.Conditions.LastRow != 0;
    bool first = true;
    ForEachPile(job, [&](int r, int col, const CPileData& p) {
        if (first) {
            s.Heading(2, "最大モーメント及び1.0mおきのモーメント・せん断力");
            s.PlaceOnNewPage("VEK_KHN00.PFM");
        }
        const char* heading = rows ? "VEK_KHN11.PFM" : "VEK_KHN10.PFM";
        if (first)
            s.Place(heading);
        else
            s.PlaceOnNewPage(heading);
        first = false;
        if (rows) s.Value(0, RowName(job, r));
        s.ValueF(1, "%2d列目", col + 1);
        s.Place("VEK_KHN12.PFM");
        s.RepeatHeader("VEK_KHN12.PFM");
        const std::vector<exchange::DiagramPoint>& d = p.Diagrams[c];
        const std::size_t n = d.size();
        if (n == 0)
            throw common::Refusal(Format("杭のモーメント表: %s のケース%d に着目点がありません", HeadTableLabel(job, r, col),
                                     static_cast<int>(c) + 1));
        for (std::size_t k = 0; k < n; ++k) {
            const double x = d[k].Position;
            if (PrintedInPileTable(d, k)) {
                s.Place("VEK_KHN13.PFM");
                s.ValueF(1, "%7.3f", x);
                s.ValueF(2, "%9.3f", d[k].Displacement);
                s.ValueF(3, "%9.3f", d[k].Moment);
                s.ValueF(4, "%9.3f", d[k].Shear);
                if (d[k].Flag != 0) s.ValueF(6, "%7.3f", d[k].Y);
            }
            if (k + 1 == n) break;
            auto maximum = [&](double moment, double depth) {
                s.Place("VEK_KHN14.PFM");
                s.ValueF(1, "%7.3f", depth);
                s.ValueF(3, "%9.3f", moment);
            };
            if (p.Checks[c].Upper.Flag != 0 && Between(x, p.Checks[c].Upper.Depth, d[k + 1].Position) &&
                p.Checks[c].Upper.Moment != 0.0)
                maximum(p.Checks[c].Upper.Moment, p.Checks[c].Upper.Depth);
            if (Between(x, p.Checks[c].SoilMax.Depth, d[k + 1].Position) && p.Checks[c].SoilMax.Moment != 0.0)
                maximum(p.Checks[c].SoilMax.Moment, p.Checks[c].SoilMax.Depth);
        }
        s.EndRepeatHeader();
        s.Place("VEK_KHN99.PFM");
        s.Place("VEK_KHN16.PFM");
        s.ValueF(0, "%9.3f", p.Heads[c].Displacements[2]);
        s.ValueF(1, "%9.3f", d[0].Displacement);
        s.ValueF(2, "%9.3f", p.Checks[c].SoilMax.Moment);
        s.ValueF(3, "%9.3f", p.Checks[c].HalfMoment);
        if (p.Checks[c].HalfMomentDepth != -1.0) {
            s.ValueF(4, "%9.3f", p.Checks[c].HalfMomentDepth);
            s.Value(5, "(m)");
        } else {
            s.Value(4, "なし");
        }
        s.PlaceFigureOnNewPage(WritePileMomentFigure(job, static_cast<int>(c), r, col));
    });
}

// ---------------------------------------------------------------------------
// Stress checks.

// The buckling length of a case: the second serves the cases loaded land to sea.
std::size_t BucklingState(std::size_t c) { return exchange::IsSecondSense(static_cast<int>(c)) ? 1 : 0; }

// A value fails above its limit or when it is not a number; the sign is
// "<" below, "=" at the limit, ">" for a failure.
bool Fails(double value, double limit) { return !(value < limit || value == limit); }
const char* Sign(double value, double limit) {
    if (Fails(value, limit)) return " > ";
    return value < limit ? " < " : " = ";
}

double Utilisation(double tension, double allowable) {
    if (allowable > 0.0) return tension / allowable;
    return tension > 0.0 ? std::numeric_limits<double>::infinity() : 0.0;
}

// The verdicts of one case and pile, point by point in table order: the
// largest utilisation so far makes its point the governing one (the values
// shown with a verdict are the ones that decide it).
class StressJudge {
public:
    StressJudge(CPileData& p, std::size_t c) : p_(p), c_(c) {}

    void Judge(std::size_t slot, bool joint) {
        const double ratio = p_.CompressionRatio[c_][slot];
        const double tension = p_.TensionStress[c_][slot];
        const double allowable = p_.AllowableBending[c_][slot];
        const bool compression = ratio != -1.0, tensionCheck = tension != -1.0;
        if (!compression && !tensionCheck) return;
        // Judged: neither code says "not checked" any longer.
        for (int& code : p_.StressCheck[c_])
            if (code < 0) code = 0;
        bool failed = false;
        if (compression) {
            if (ratio > p_.GoverningCompressionRatio[c_]) p_.GoverningCompressionRatio[c_] = ratio;
            Raise(slot, ratio);
            failed = failed || Fails(ratio, 1.0);
        }
        if (tensionCheck) {
            if (tension > p_.GoverningTensionStress[c_]) p_.GoverningTensionStress[c_] = tension;
            Raise(slot, Utilisation(tension, allowable));
            failed = failed || Fails(tension, allowable);
        }
        if (failed) p_.StressCheck[c_][joint ? 1 : 0] = 1;
    }

private:
    void Raise(std::size_t slot, double use) {
        if (use > use_) {
            use_ = use;
            p_.GoverningSlot[c_] = static_cast<int>(slot);
        }
    }
    CPileData& p_;
    std::size_t c_;
    double use_ = -std::numeric_limits<double>::infinity();
};

// The verdict columns of point `slot` in the table column k.
void WriteVerdict(ChapterScript& s, const CPileData& p, std::size_t c, std::size_t slot, int k) {
    const double ratio = p.CompressionRatio[c][slot];
    const double tension = p.TensionStress[c][slot];
    const double allowable = p.AllowableBending[c][slot];
    if (ratio != -1.0) {
        s.ValueF(70 + k, " %7.3f", ratio);
        s.Value(75 + k, Sign(ratio, 1.0));
        s.Value(80 + k, "1.000 ");
    }
    if (tension != -1.0) {
        s.ValueF(85 + k, " %4.0f", tension);
        s.Value(90 + k, Sign(tension, allowable));
        s.Value(95 + k, AllowableStressText(allowable, 10) + " ");
    }
}

// The values of one table column: N, M, L, r and the section, and the
// point's stress values.
struct ColumnValues {
    double axial, moment, buckling, radius, area, modulus;
};

void WriteColumn(ChapterScript& s, const CPileData& p, std::size_t c, std::size_t slot, int k, const ColumnValues& v) {
    s.ValueF(15 + k, "%10.3f ", v.axial);
    s.ValueF(20 + k, "%10.3f ", v.moment);
    s.ValueF(25 + k, "%10.3f ", v.buckling);
    s.ValueF(30 + k, "%10.3f ", v.radius);
    s.ValueF(35 + k, "%10.1f ", p.Slenderness[c][slot]);
    s.Value(40 + k, AllowableStressText(p.AllowableBending[c][slot], 10) + " ");
    s.ValueF(45 + k, "%10.0f ", p.AllowableCompression[c][slot]);
    // The area to the 0.01 cm² (1e-6 m²) Velmik rounds it to and σ = N/A takes.
    s.ValueF(50 + k, "%10.2f ", v.area * 10000.0);
    s.ValueF(55 + k, "%10.0f ", v.modulus * 1000000.0);
    s.ValueF(60 + k, "%10.0f ", p.AxialStress[c][slot]);
    s.ValueF(65 + k, "%10.0f ", p.BendingStress[c][slot]);
}

// The groups of at most four piles of a row: first column and size.
std::vector<std::pair<int, int>> Groups(int perRow) {
    std::vector<std::pair<int, int>> g;
    for (int first = 0; first < perRow; first += 4) g.emplace_back(first, std::min(4, perRow - first));
    return g;
}

bool AnyJoint(const CReportJob& job) {
    bool any = false;
    ForEachPile(job, [&](int, int, const CPileData& p) { any = any || p.JointElement >= 0; });
    return any;
}

// The joint tables: per row and group the piles with a joint, from `slot`.
void WriteJointTables(const CReportJob& job, ChapterScript& s, std::size_t c, std::size_t slot,
                      const char* labelFormat) {
    s.PlaceOnNewPage("VEK_KHN19.PFM");
    for (int row = 0; row <= job.Conditions.LastRow; ++row)
        for (const auto& [first, size] : Groups(job.PilesPerRow())) {
            std::vector<int> columns;
            for (int col = first; col < first + size; ++col)
                if (PileAt(job, row, col).JointElement >= 0) columns.push_back(col);
            if (columns.empty()) continue;
            s.Place(Format("VEK_KHN%d.PFM", 30 + static_cast<int>(columns.size())));
            s.Value(0, RowName(job, row));
            for (int m = 0; m < static_cast<int>(columns.size()); ++m) {
                const int col = columns[static_cast<std::size_t>(m)];
                const CPileData& p = PileAt(job, row, col);
                s.ValueF(10 + m, labelFormat, col + 1);
                s.ValueF(5 + m, "%10.3f ", p.JointReductionRate * 100.0);
                WriteColumn(s, p, c, slot, m,
                            {p.Checks[c].JointAxial, p.Checks[c].JointMoment, p.BucklingLength[2],
                             p.JointSection.Radius, p.JointSection.Area, p.JointSection.Modulus});
                WriteVerdict(s, p, c, slot, m);
            }
            s.Place("VEK_KHN99.PFM");
        }
}

int RangeCount(const CPileData& p) { return static_cast<int>(p.Ranges.size()); }

int MainForm(const CReportJob& job, int piles) { return (job.Conditions.BucklingMethod != 0 ? 25 : 20) + piles; }

// The distance from the head of the point whose N and M the table checks:
// the larger of the maxima above and in the ground, as Velmik chose it.
double CheckPointDepth(const CPileData& p, std::size_t c) {
    return std::fabs(p.Checks[c].SoilMax.Moment) > std::fabs(p.Checks[c].Upper.Moment) ? p.Checks[c].SoilMax.Depth
                                                                                       : p.Checks[c].Upper.Depth;
}

void WritePileStressTables(const CReportJob& job, ChapterScript& s, std::size_t c) {
    s.Heading(2, "杭応力の算定");
    s.PlaceOnNewPage("VEK_KHN00.PFM");
    const bool joints = AnyJoint(job);
    const std::size_t j = BucklingState(c);
    for (int row = 0; row <= job.Conditions.LastRow; ++row)
        for (const auto& [first, size] : Groups(job.PilesPerRow())) {
            for (int k = 0; k < size; ++k) {
                const CPileData& p = PileAt(job, row, first + k);
                s.Place("VEK_KHN17.PFM");
                s.ValueF(0, "杭%2d列目", first + k + 1);
                s.ValueF(1, "%7.3f", CheckPointDepth(p, c));
            }
            // A blank line between the titles and the table's top rule.
            s.Place("VEK_KHN99.PFM");
            s.Place(Format("VEK_KHN%d.PFM", MainForm(job, size)));
            s.Value(0, RowName(job, row));
            for (int k = 0; k < size; ++k) {
                const CPileData& p = PileAt(job, row, first + k);
                s.ValueF(10 + k, "杭%2d列目", first + k + 1);
                if (job.Conditions.BucklingMethod != 0) s.ValueF(5 + k, "%10.3f ", p.InverseBeta[j]);
                WriteColumn(s, p, c, 0, k,
                            {p.Checks[c].Points[0].Axial, p.Checks[c].Points[0].Moment, p.BucklingLength[j],
                             p.Checks[c].Points[0].Section.Radius, p.Checks[c].Points[0].Section.Area,
                             p.Checks[c].Points[0].Section.Modulus});
                WriteVerdict(s, p, c, 0, k);
            }
            s.Place("VEK_KHN99.PFM");
        }
    if (joints) WriteJointTables(job, s, c, 1, "杭%2d列目");
}

void WriteSectionStressTables(const CReportJob& job, ChapterScript& s, std::size_t c) {
    const bool joints = AnyJoint(job);
    s.Heading(2, "杭応力の算定");
    s.PlaceOnNewPage("VEK_KHN00.PFM");
    const std::size_t j = BucklingState(c);
    int tables = 0;
    for (int row = 0; row <= job.Conditions.LastRow; ++row) {
        int rowMax = 0;
        for (int col = 0; col < job.PilesPerRow(); ++col) rowMax = std::max(rowMax, RangeCount(PileAt(job, row, col)));
        for (int t = 0; t < rowMax; ++t) {
            const auto ts = static_cast<std::size_t>(t);
            for (const auto& [first, size] : Groups(job.PilesPerRow())) {
                std::vector<int> columns;
                for (int col = first; col < first + size; ++col) {
                    const CPileData& p = PileAt(job, row, col);
                    if (RangeCount(p) <= t) continue;
                    s.Place("VEK_KHN18.PFM");
                    s.ValueF(0, "杭%2d列目", col + 1);
                    s.ValueF(1, "%7.3f", p.Ranges[ts].TopLevel);
                    s.ValueF(2, "%7.3f", p.Ranges[ts].BottomLevel);
                    columns.push_back(col);
                }
                if (columns.empty()) continue;
                s.Place("VEK_KHN99.PFM");
                s.Place(Format("VEK_KHN%d.PFM", MainForm(job, static_cast<int>(columns.size()))));
                s.Value(0, RowName(job, row));
                for (int m = 0; m < static_cast<int>(columns.size()); ++m) {
                    const int col = columns[static_cast<std::size_t>(m)];
                    const CPileData& p = PileAt(job, row, col);
                    s.ValueF(10 + m, "杭%2d列目", col + 1);
                    if (job.Conditions.BucklingMethod != 0) s.ValueF(5 + m, "%10.3f ", p.InverseBeta[j]);
                    WriteColumn(s, p, c, ts, m,
                                {p.Checks[c].Points[ts].Axial, p.Checks[c].Points[ts].Moment, p.BucklingLength[j],
                                 p.Ranges[ts].Section.Radius, p.Ranges[ts].Section.Area, p.Ranges[ts].Section.Modulus});
                    WriteVerdict(s, p, c, ts, m);
                }
                s.Place("VEK_KHN99.PFM");
                ++tables;
                if (tables % 2 == 0 && t < rowMax - 1) s.PlaceOnNewPage("VEK_KHN99.PFM");
            }
        }
    }
    if (joints) WriteJointTables(job, s, c, kCheckSlots - 1, "杭%2d列目 ");
}

}  // namespace

void JudgePileStresses(CReportJob& job) {
    // The joint slot follows the points of the pile's own table.
    const bool sections = job.Conditions.StressCheckPoint != 0;
    const std::size_t jointSlot = sections ? kCheckSlots - 1 : 1;
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        if (job.CaseFlags[c] < 0) continue;
        ForEachPile(job, [&](int, int, CPileData& p) {
            StressJudge judge(p, c);
            const int points = sections ? RangeCount(p) : 1;
            for (int t = 0; t < points; ++t) judge.Judge(static_cast<std::size_t>(t), false);
            if (p.JointElement >= 0) judge.Judge(jointSlot, true);
        });
    }
}

// One studied case's script with its pile moment figures; its pile
// diagrams are written apart (PileDiagramFigureName).
ChapterScript WritePileReactionCase(const CReportJob& job, const ReportFiles& files, std::size_t c, bool first) {
    const std::string& name = job.CaseNames[c];
    ChapterScript s = files.OpenScript(Format("VEK_04KHN%d.PDT", static_cast<int>(c) + 1), Format("杭反力  %-20s", name));
    if (first) {
        s.Heading(0, "杭反力の算定");
        s.PlaceOnNewPage("VEK_KHN55.PFM");
        s.Place("VEK_KHN56.PFM");
        s.Place("VEK_KHN57.PFM");
        if (job.Conditions.BucklingMethod != 0) s.Place("VEK_KHN58.PFM");
    }
    s.Heading(1, "杭反力 - " + name);
    s.PlaceOnNewPage("VEK_KHN99.PFM");
    WritePileForceSections(job, s, c);
    WriteUsedLoadTables(job, s, c);
    WritePileMomentSections(job, s, c);
    static const char* const kTitles[3] = {"軸直角変位図", "せん断力図", "モーメント図"};
    for (int kind = 0; kind < 3; ++kind) {
        s.ListHeading(2, kTitles[kind]);
        s.PlaceFigureOnNewPage(PileDiagramFigureName(static_cast<int>(c), kind));
    }
    if (job.Conditions.StressCheckPoint == 0)
        WritePileStressTables(job, s, c);
    else
        WriteSectionStressTables(job, s, c);
    return s;
}

void WritePileReactionChapters(const CReportJob& job, FigureWork& work) {
    ChapterTasks(job, false).FinishPileReactions(work);
}

}  // namespace report
