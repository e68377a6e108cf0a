// Chapter 2 annexes, traction and berthing forces from hensin.csv:
// VEK_02AHSN.PDT and VEK_02BHSN.PDT; nothing without hensin.csv. They show
// how Brannet shared the block's force over the pile lines: per line the
// pile springs and their moments about the block's axis, the sums, and the
// sharing formula with the force the studied line carries.

#include <initializer_list>
#include <string>
#include <vector>

#include "report/chapters.hpp"
#include "report/job.hpp"
#include "spring_tables.hpp"
#include "common/refusal.hpp"

namespace report {

namespace {

// The columns of the raked pairs' spring tables: C, C·x and C·x² ("%10.1f",
// past 100 000 000 on a pier at the input limits) a blank column inside the
// rules.
const char* const kPairWidths = "10,10,10,12,14,14,14";

// The spring-table heading of the raked-pair family; `shape` is its line 2.
TableForm PairHeading(const char* shape, std::vector<TableRow> middle) {
    // Fields 0 and 1 of this first row are the ones LineHeading fills, the pile line's number and
    // its x. The caller's column headings follow below it.
    TableForm form{shape, kPairWidths, {{"2,@,@,@,1,@,@", "$00,@,@,@,$01,@,@", "0000,@,@,@,0000,@,@"}}};
    // `middle` is taken by value, so its rows can be moved out without touching the caller's data.
    for (TableRow& row : middle) form.Rows.push_back(std::move(row));
    return form;
}

// The sums' fields 4 to 6 have to stay equal to kPairSpringField and the two after it, because
// LineTotals writes them by that number.
TableForm PairTotals(const char* shape) {
    return {shape, kPairWidths, {{"3,@,@,@,1,1,1", "合  計,@,@,@,$04 ,$05 ,$06 ", "1111,@,@,@,1111,1111,1111"}}, true};
}

using Lines = std::vector<std::string>;

// Appends the parts in the order given. It takes addresses, so a part has to be an object that
// lives through the call; the callers pass locals, statics and reference parameters. The result is
// a copy.
Lines Joined(std::initializer_list<const Lines*> parts) {
    Lines all;
    for (const Lines* part : parts) all.insert(all.end(), part->begin(), part->end());
    return all;
}

// The sharing formula of a family (05 plain, 06 eccentric) with its values,
// and before the tables the formula with its legend (07, 08). Both families
// print the same values; only the formula's symbols differ.
void WriteFormulaForms(const ReportFiles& files, const std::string& family, const Lines& plainHead,
                       const Lines& eccentricHead, const Lines& legend) {
    // One empty string, which Joined turns into one blank line; an empty list would add nothing.
    static const Lines kEmpty = {""};
    // The plain ratio needs fields 0, 1, 4 and 6 only. The numbers match those of the eccentric
    // values below, so WriteSharing can fill both forms with the same calls.
    static const Lines kPlainValues = {
        "                  $00^^^^^^^ ",
        "               = ────── x $04^^^^^^",
        "                  $01^^^^^^^ ",
        "",
        "               = $06^^^^^ (kN)",
    };
    // The second term adds the share that the force's offset e brings. With ΣKHi = 200, ΣKHij =
    // 1000, ΣKHi·xi = 600, ΣKHij·xij² = 12000, e = 2 and H = 500 it reads 200/1000 x 500 +
    // 600/12000 x 2 x 500 = 100 + 50 = 150.
    static const Lines kEccentricValues = {
        "                  $00^^^^^^^                 $02^^^^^^^ ",
        "               = ────── x $04^^^^^^ + ────── x $05^^^ x $04^^^^^^",
        "                  $01^^^^^^^                 $03^^^^^^^ ",
        "",
        "               = $06^^^^^ (kN)",
    };
    // e and x occur only in the eccentric formula, so these lines go into form 08 and not into 07.
    static const Lines kOffsets = {
        "     e   : 桟橋ブロックの対称軸と接岸力の作用点までの距離   (m)",
        "     x   : 桟橋ブロックの対称軸から各杭までの距離           (m)",
    };
    files.WriteTextForm(family + "05.PFM", Joined({&plainHead, &kEmpty, &kPlainValues}));
    files.WriteTextForm(family + "06.PFM", Joined({&eccentricHead, &kEmpty, &kEccentricValues}));
    files.WriteTextForm(family + "07.PFM", Joined({&plainHead, &kEmpty, &legend, &kEmpty}));
    files.WriteTextForm(family + "08.PFM", Joined({&eccentricHead, &kEmpty, &legend, &kOffsets, &kEmpty}));
}

// The first digit after the family name tells the table sets apart: 00 to 02 are the plain
// heading, row and totals, 10 to 12 the eccentric ones. WriteVerticalPileTables builds the same
// names from its `eccentric` flag, so both places have to change together.
void WriteVerticalPileForms(const ReportFiles& files) {
    static const Lines kBerthingLegend = {
        "  ここに",
        "     H'  : 桟橋に作用する接岸力                            (kN)",
        "     H   : ブロックに作用する接岸力                        (kN)",
    };
    const Lines springLegend = SpringLegend("斜杭の k$Shi$Z は傾斜補正後、");
    for (const bool eccentric : {false, true}) {
        const std::string n = eccentric ? "1" : "0";
        // The eccentric shape has 8 columns against 6: the two more are for the moments KH·x and
        // KH·x².
        files.WriteTableForm("VEK_HNSN" + n + "0.PFM", SpringTableHeading(eccentric ? "4,8,0,0" : "4,6,0,0"));
        files.WriteTableForm("VEK_HNSN" + n + "1.PFM", SpringTableRow(eccentric ? "1,8,0,0" : "1,6,0,0"));
        files.WriteTableForm("VEK_HNSN" + n + "2.PFM", SpringTableTotals(eccentric ? "1,8,0,0" : "1,6,0,0"));
    }
    // Field 0 is the sum over the whole block. Field 99 is the text of the studied pile line, set
    // apart from the number fields; WriteSharing fills both.
    files.WriteTextForm("VEK_HNSN03.PFM", {
        "",
        "  検討方向 : $99^^^^^^^^^^^^^^^^^^^^^^^^",
        "",
        "    ΣKH$Sij$Z     = $00^^^^^^^",
        "",
    });
    // Placed for an eccentric force only, since the plain formula has no use for the second
    // moment.
    files.WriteTextForm("VEK_HNSN04.PFM", {"    ΣKH$Sij$Zx$Sij$Z$U2$Z = $00^^^^^^^", ""});
    WriteFormulaForms(files, "VEK_HNSN",
                      {"                  ΣKH$Si$Z ", "        H'     = ───・H", "                 ΣKH$Sij$Z "},
                      {"                 ΣKH$Si$Z        ΣKH$Si$Zx$Si$Z", "            H' = ───・H + ─────・e・H",
                       "                 ΣKH$Sij$Z      ΣKH$Sij$Zx$Sij$Z$U2$Z"},
                      Joined({&kBerthingLegend, &springLegend}));
}

void WriteRakedPairForms(const ReportFiles& files) {
    for (const bool eccentric : {false, true}) {
        const std::string n = eccentric ? "1" : "0";
        // Seven cells are listed for both cases. The plain shape counts 5 columns, which leaves
        // out the last two, C·x and C·x².
        files.WriteTableForm("VEK_HSNS" + n + "0.PFM", PairHeading(eccentric ? "3,7,0,0" : "3,5,0,0", {
            {"3,3,3,3,3,3,3", "杭列,傾斜角,杭長,断面積,C$Si$Z,C$Si$Zx$Si$Z,C$Si$Zx$Si$Z$U2$Z", "1011,1011,1011,1011,1011,1011,1011"},
            {"3,3,3,3,3,3,3", eccentric ? ",(度),(m),A (m$U2$Z),,," : ",(度),L$Si$Z (m),A (m$U2$Z),,,",
             "1110,1110,1110,1110,1110,1110,1110"},
        }));
        // A pair takes two table lines, one per pile: fields 0 to 3 belong to the first pile and
        // 10 to 13 to the second. C and its moments belong to the pair as a whole, so fields 4 to
        // 6 occur once, in the lower line.
        files.WriteTableForm("VEK_HSNS" + n + "1.PFM", {eccentric ? "2,7,0,0" : "2,5,0,0", kPairWidths, {
            {"1,1,1,1,1,1,1", "$00 ,$01 ,$02 ,$03 ,    ,    ,    ", "1111,1111,1111,1111,1011,1011,1011"},
            {"1,1,1,1,1,1,1", "$10 ,$11 ,$12 ,$13 ,$04 ,$05 ,$06 ", "1111,1111,1111,1111,1110,1110,1110"},
        }, true});
        files.WriteTableForm("VEK_HSNS" + n + "2.PFM", PairTotals(eccentric ? "1,7,0,0" : "1,5,0,0"));
    }
    files.WriteTableForm("VEK_HSNS20.PFM", {"2,6,0,0", "10,10,10,10,10,10", {
        {"2,@,@,@,1,@", "$00,@,@,@,$01,@", "0000,@,@,@,0000,@"},
        {"3,3,3,3,3,3", "杭列,杭種類,l$Si$Z (m),λ$Si$Z (m),土質,L$Si$Z (m)", "1111,1111,1111,1111,1111,1111"},
    }});
    // The row of a friction pile, with λ and the soil in fields of their own.
    files.WriteTableForm("VEK_HSNS21.PFM", {"1,6,0,0", "10,10,10,10,10,10", {
        {"1,3,1,1,3,1", "$00 ,$01 ,$02 ,$03 ,$04 ,$05 ", "1111,1111,1111,1111,1111,1111"},
    }, true});
    // The row of a bearing pile. It has no fields 3 and 4, as λ and the soil do not enter its L;
    // field 2 takes a dash instead.
    files.WriteTableForm("VEK_HSNS22.PFM", {"1,6,0,0", "10,10,10,10,10,10", {
        {"1,3,3,@,@,1", "$00 ,$01 ,$02 ,@,@,$05 ", "1111,1111,1111,@,@,1111"},
    }, true});
    files.WriteTextForm("VEK_HSNS03.PFM", {
        "",
        "  検討方向 : $99^^^^^^^^^^^^^^^^^^^^^^^^",
        "",
        "     ΣC$Sij$Z     = $00^^^^^^^",
        "",
    });
    files.WriteTextForm("VEK_HSNS04.PFM", {"     ΣC$Sij$Zx$Sij$Z$U2$Z = $00^^^^^^^", ""});
    WriteFormulaForms(files, "VEK_HSNS",
                      {"                  ΣC$Si$Z ", "        H'     = ───・H", "                 ΣC$Sij$Z "},
                      {"                 ΣC$Si$Z         ΣC$Si$Zx$Si$Z", "        H'     = ───・H + ─────・e・H",
                       "                 ΣC$Sij$Z       ΣC$Sij$Zx$Sij$Z$U2$Z"},
                      {
                          "  ここに",
                          "     H'  : 桟橋に作用する牽引力・接岸力                    (kN)",
                          "     H   : ブロックに作用する牽引力・接岸力                (kN)",
                      });
    // Text without fields: the axial spring of a pair and the length L it uses. For l = 30 and λ =
    // 12 a friction pile gets L = (2 x 30 + 12) / 3 = 24 in sand and (30 + 12) / 2 = 21 in clay.
    // The tables print L as read from the sharing data, and nothing here works it out again.
    files.WriteTextForm("VEK_HSNS09.PFM", {
        "",
        "                         sin$U2$Z(θ$Si1$Z+θ$Si2$Z)         ",
        "        C$Si$Z     = ────────────────",
        "                    L$Si1$Z               L$Si2$Z          ",
        "                  ─── cos$U2$Zθ$Si2$Z + ─── cos$U2$Zθ$Si1$Z",
        "                  A$Si1$ZE$Si1$Z            A$Si2$ZE$Si2$Z         ",
        "",
        "     A$Si$Z  : 各杭の断面積                                    (m2)",
        "     E$Si$Z  : 各杭の弾性係数                               (kN/m2)",
        "     θ$Si$Z : 各杭の傾斜角                                    (度)",
        "",
        "   支持杭の場合",
        "     L$Si$Z  : 杭全長                                           (m)",
        "     ",
        "   摩擦杭の場合",
        "     砂質土 : L$Si$Z=(2l$Si$Z+λ$Si$Z)/3",
        "     粘性土 : L$Si$Z=( l$Si$Z+λ$Si$Z)/2",
        "",
        "     l$Si$Z  : 杭全長                                           (m)",
        "     λ$Si$Z : 周面摩擦力が作用しない部分の長さ                 (m)",
        "",
        "",
    });
}

// Every form of both families, whatever the pier: the scripts choose.
void WriteMooringBerthingForms(const ReportFiles& files) {
    // The same one-line spacer that WriteLoadConditionsChapter writes, so these scripts can place
    // it whichever chapter is written first.
    files.WriteTextForm("VEK_GYK99.PFM", {""});
    WriteVerticalPileForms(files);
    WriteRakedPairForms(files);
}

// The spring of pile line i and pile (or pair) j: an exchange::PileSpring
// or PairSpring.
template <typename Spring>
const Spring& RecordAt(const std::vector<Spring>& springs, int line, int j, int perLine) {
    const std::size_t k = static_cast<std::size_t>(line) * static_cast<std::size_t>(perLine) + static_cast<std::size_t>(j);
    // Too few records end in a refusal instead of a read past the end. By then the forms are
    // written and the script is open.
    if (k >= springs.size()) throw common::Refusal("報告書作成用ファイル(hensin.csv)の杭のばねが杭の数に足りません");
    return springs[k];
}

// The running sums of one pile line, started afresh for each line. They add the values as read,
// not as printed, so a total can differ in its last digit from the sum of the printed rows. Add
// takes piles and pairs alike because both records use the same member names.
struct LineSums {
    double spring = 0.0, moment = 0.0, moment2 = 0.0;
    template <typename Spring>
    void Add(const Spring& r) {
        spring += r.HorizontalStiffness;
        moment += r.EccK;
        moment2 += r.Ecc2K;
    }
};

// A spring and its moments in fields `first` to `first` + 2.
template <typename Spring>
void SpringValues(ChapterScript& s, const Spring& r, int first) {
    s.ValueF(first, "%10.1f", r.HorizontalStiffness);
    s.ValueF(first + 1, "%10.1f", r.EccK);
    s.ValueF(first + 2, "%10.1f", r.Ecc2K);
}

// `first` must be the field number SpringValues used for the rows, so that the sums stand under
// their columns. The spacer after the totals is part of the lines the callers keep together.
void LineTotals(ChapterScript& s, const std::string& form, const LineSums& sums, int first) {
    s.Place(form);
    s.ValueF(first, "%10.1f", sums.spring);
    s.ValueF(first + 1, "%10.1f", sums.moment);
    s.ValueF(first + 2, "%10.1f", sums.moment2);
    s.Place("VEK_GYK99.PFM");
}

// The fields of KH and its moments in the vertical piles' table, of C and
// its moments in the raked pairs'.
constexpr int kPileSpringField = 5, kPairSpringField = 4;

// `line` counts from 0 and is printed from 1. The callers take x from the line's first pile or
// pair, and it stands for the whole line.
void LineHeading(ChapterScript& s, const std::string& form, int line, double eccentricity) {
    s.Place(form);
    s.ValueF(0, "法線平行方向%2d列目", line + 1);
    s.ValueF(1, "x = %6.3f (m) ", eccentricity);
}

// The lines here run along the face line: RowCount lines of ColumnCount piles.
// WriteLoadSharingSection goes the other way, with ColumnCount lines of RowCount piles, so the two
// counts must not be swapped when code is carried over.
void WriteVerticalPileTables(const CReportJob& job, ChapterScript& s, bool eccentric) {
    const std::vector<exchange::PileSpring>& piles = job.ForceSharing->Piles;
    const int perLine = job.Conditions.ColumnCount;
    const std::string n = eccentric ? "1" : "0";
    for (int i = 0; i < job.Conditions.RowCount; ++i) {
        // The heading's 4 lines, one line per pile, the totals and the spacer: perLine + 6.
        s.KeepTogether(perLine + 6);
        LineHeading(s, "VEK_HNSN" + n + "0.PFM", i, RecordAt(piles, i, 0, perLine).Eccentricity);
        LineSums sums;
        for (int j = 0; j < perLine; ++j) {
            const exchange::PileSpring& r = RecordAt(piles, i, j, perLine);
            s.Place("VEK_HNSN" + n + "1.PFM");
            s.ValueF(0, "杭%2d列目", j + 1);
            SpringTableOperands(s, r.FreeLength, r.EquivalentBeta, r.TopInertia);
            SpringValues(s, r, kPileSpringField);
            sums.Add(r);
        }
        LineTotals(s, "VEK_HNSN" + n + "2.PFM", sums, kPileSpringField);
    }
}

// Any AxialKind other than 0 is a friction pile. Without pairs the answer is false.
bool HasFrictionPile(const exchange::Eccentricity& f, int line, int pairs) {
    for (int j = 0; j < pairs; ++j)
        for (const exchange::AxialPile& p : RecordAt(f.Pairs, line, j, pairs).Piles)
            if (p.AxialKind != 0) return true;
    return false;
}

// Shows how L came about for the lines with at least one friction pile. A line of bearing piles
// alone is skipped, as its L is the full pile length the legend already gives. In a line that is
// shown, the bearing piles are listed too.
void WriteEffectiveLengths(const CReportJob& job, ChapterScript& s) {
    const exchange::Eccentricity& f = *job.ForceSharing;
    const int pairs = static_cast<int>(f.PairColumns.size());
    for (int i = 0; i < job.Conditions.RowCount; ++i) {
        if (!HasFrictionPile(f, i, pairs)) continue;
        // The heading's 2 lines, two lines per pair and the spacer.
        s.KeepTogether(2 * pairs + 3);
        s.Place("VEK_HSNS20.PFM");
        s.ValueF(0, "法線平行方向%2d列目", i + 1);
        for (int j = 0; j < pairs; ++j) {
            const exchange::PairSpring& r = RecordAt(f.Pairs, i, j, pairs);
            for (std::size_t k = 0; k < 2; ++k) {
                const exchange::AxialPile& p = r.Piles[k];
                const int kind = p.AxialKind;
                // The form has to be placed before its values, and its choice decides which fields
                // exist: 3 and 4 are set for friction piles only.
                s.Place(kind != 0 ? "VEK_HSNS21.PFM" : "VEK_HSNS22.PFM");
                // PairColumns holds the column of a pair's first pile, counted from 0, and the
                // second pile is the next column. Column 2 gives piles 3 and 4.
                s.ValueF(0, "杭%2d列目", f.PairColumns[static_cast<std::size_t>(j)] + static_cast<int>(k) + 1);
                if (kind == 0) {
                    s.Value(1, "支持杭");
                    s.Value(2, "──────────────");
                } else {
                    s.Value(1, "摩擦杭");
                    // Kind 1 is sand; every other non-zero kind is printed as clay.
                    s.Value(4, kind == 1 ? "砂質土" : "粘性土");
                    s.ValueF(2, "%8.3f", p.AxialLf);
                    s.ValueF(3, "%8.3f", p.AxialLprime);
                }
                s.ValueF(5, "%8.3f", p.AxialLeq);
            }
        }
        s.Place("VEK_GYK99.PFM");
    }
}

void WriteRakedPairTables(const CReportJob& job, ChapterScript& s, bool eccentric) {
    const exchange::Eccentricity& f = *job.ForceSharing;
    const int pairs = static_cast<int>(f.PairColumns.size());
    const std::string n = eccentric ? "1" : "0";
    for (int i = 0; i < job.Conditions.RowCount; ++i) {
        // The heading's 3 lines, two lines per pair, the totals and the spacer.
        s.KeepTogether(2 * pairs + 5);
        // Without pairs there is no record to take x from, and RecordAt would refuse. The line
        // then gets its heading without x and totals of zero.
        if (pairs == 0) {
            s.Place("VEK_HSNS" + n + "0.PFM");
            s.ValueF(0, "法線平行方向%2d列目", i + 1);
        } else {
            LineHeading(s, "VEK_HSNS" + n + "0.PFM", i, RecordAt(f.Pairs, i, 0, pairs).Eccentricity);
        }
        LineSums sums;
        for (int j = 0; j < pairs; ++j) {
            const exchange::PairSpring& r = RecordAt(f.Pairs, i, j, pairs);
            const int column = f.PairColumns[static_cast<std::size_t>(j)];
            s.Place("VEK_HSNS" + n + "1.PFM");
            s.ValueF(0, "杭%2d列目", column + 1);
            s.ValueF(10, "杭%2d列目", column + 2);
            for (int k = 0; k < 2; ++k) {
                const exchange::AxialPile& p = r.Piles[static_cast<std::size_t>(k)];
                // The step of 10 leads to the second pile's fields: k = 1 writes 11, 12 and 13, in
                // the lower line of the pair's row.
                s.ValueF(10 * k + 1, "%8.1f", p.BatterAngle);
                s.ValueF(10 * k + 2, "%8.3f", p.AxialLeq);
                s.ValueF(10 * k + 3, "%8.6f", p.AxialArea);
            }
            SpringValues(s, r, kPairSpringField);
            sums.Add(r);
        }
        LineTotals(s, "VEK_HSNS" + n + "2.PFM", sums, kPairSpringField);
    }
}

// e of the traction (force 0) or of the berthing force.
double Offset(const exchange::Eccentricity& f, int force) {
    // Force numbers other than 0 count as berthing, as in the choices WriteSharing and
    // WriteForceScript make.
    return force == 0 ? f.TractionEccentricity : f.BerthingEccentricity;
}

// The sums of every pile and the sharing formula with the force the studied
// line carries, as Brannet put it into the design conditions.
void WriteSharing(const CReportJob& job, ChapterScript& s, const std::string& family, bool eccentric, int force) {
    const CDesignConditions& d = job.Conditions;
    const exchange::Eccentricity& f = *job.ForceSharing;
    // The plain case is the 5 lines of form 03 and the 9 of form 05. The eccentric case places
    // form 04 between them as well and so asks for more.
    s.KeepTogether(eccentric ? 17 : 14);
    s.Place(family + "03.PFM");
    s.ValueF(0, "%10.1f", f.K);
    // StudyRow counts from 0, the printed line number from 1.
    s.ValueF(99, "法線平行方向%2d列目", d.StudyRow[1] + 1);
    if (eccentric) {
        s.Place(family + "04.PFM");
        s.ValueF(0, "%10.1f", f.E2K);
    }
    s.Place(family + (eccentric ? "06.PFM" : "05.PFM"));
    s.ValueF(0, "%10.1f", f.KStudy);
    s.ValueF(1, "%10.1f", f.K);
    s.ValueF(2, "%10.1f", f.EKStudy);
    s.ValueF(3, "%10.1f", f.E2K);
    s.ValueF(4, "%9.3f", force == 0 ? f.TractionTotal : f.BerthingTotal);
    s.ValueF(5, "%6.3f", Offset(f, force));
    // The shared force is read from the design conditions and not worked out from the fields
    // above, so it agrees with the value the load list of chapter 2 prints for the same force.
    s.ValueF(6, "%8.3f", force == 0 ? d.TractionForce : d.BerthingForce);
}

// Writes one annex from top to bottom: the formula with its legend, for raked pairs also the
// spring formula and the effective lengths, then the tables per line, and last the formula with
// its values.
void WriteForceScript(const CReportJob& job, int force) {
    const char* title = force == 0 ? "牽引力の算定" : "接岸力の算定";
    // An exact comparison: an offset of either sign, even one that prints as 0.000, selects the
    // eccentric forms.
    const bool eccentric = Offset(*job.ForceSharing, force) != 0.0;
    const bool raked = job.ForceSharing->Kind != 0;
    // Both families number their formula and sum forms alike, so from here on the prefix alone
    // selects the right set.
    const std::string family = raked ? "VEK_HSNS" : "VEK_HNSN";
    ChapterScript s = job.Files().OpenScript(force == 0 ? "VEK_02AHSN.PDT" : "VEK_02BHSN.PDT", title);
    s.Heading(0, title);
    s.Place("VEK_GYK99.PFM");
    s.Place(family + (eccentric ? "08.PFM" : "07.PFM"));
    if (raked) {
        s.Place("VEK_HSNS09.PFM");
        WriteEffectiveLengths(job, s);
        WriteRakedPairTables(job, s, eccentric);
    } else {
        WriteVerticalPileTables(job, s, eccentric);
    }
    WriteSharing(job, s, family, eccentric, force);
    s.Close();
}

}  // namespace

// The check comes first because the functions below dereference ForceSharing without asking again.
// The forms are written before the scripts that place them by name, and also when neither force is
// distributed.
void WriteMooringBerthingChapters(const CReportJob& job) {
    if (!job.ForceSharing) return;
    WriteMooringBerthingForms(job.Files());
    const exchange::Eccentricity& f = *job.ForceSharing;
    // Each force has its own flag, so a job can get both annexes, one or none. The numbers 0 and 1
    // passed here are what the `force` parameters above test.
    if (f.TractionDistribution != 0) WriteForceScript(job, 0);
    if (f.BerthingDistribution != 0) WriteForceScript(job, 1);
}

}  // namespace report
