// Chapter 4, embedment length: VEK_04NEIR.PDT. Per pile the check that the
// embedment length suffices, by the average-β method (L ≧ C/β) or by the
// layered method (Σβ·l ≧ C), from Velmik's kui_nire.csv.

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/numeric.hpp"
#include "pile_grid.hpp"
#include "report/chapters.hpp"
#include "report/file_formats.hpp"

namespace report {

namespace {

// Both arrays are indexed by the same result, 0 for a passed check and 1 for a failed one. Each
// relation fills three columns, with ≧ counted as two, to match the three-character fields $05 in
// VEK_NIR09 and $01 in VEK_NIR10.
const char* const kRelation[2] = {"≧ ", " < "};
const char* const kJudgement[2] = {"O.K.", "N.G."};

// Writes the forms of both methods whichever one the job uses; the chapter then places only those
// it needs. The number after $ is the one the Value and ValueF calls below pass, and a field is as
// wide as its $nn plus carets: $00^^^^^ takes the eight characters of %8.1f. Change a field and
// its call together.
void WriteEmbedmentForms(const CReportJob& job) {
    const ReportFiles files = job.Files();
    // Serves twice: placed with its field unfilled below the chapter heading, and filled with the
    // note that C/β cannot be found.
    files.WriteTextForm("VEK_NIR00.PFM", {"  $00" + std::string(45, '^')});
    files.WriteTextForm("VEK_NIR01.PFM", {
        "  杭の根入れ長は以下の方法により算出する",
        "",
        "     L ≧ $00^/β",
        "",
        "            k$SH$ZD          ∑k$Shi$Zl$Si$Z ",
        "    β =   ──     k$SH$Z = ────",
        "         $U4$Z  4EI  ,         ∑l$Si$Z  ",
        "",
        "  ここに",
        "     β : 地表面から深さ 1/β までの k$SH$Z による特性値      (m$U-1$Z)",
        "      L : 杭の根入れ長                                 (m)",
        "     k$SH$Z : 1/βの平均横方向地盤反力係数             (kN/m$U3$Z)",
        "     l$Si$Z : 第i層地盤の層厚                              (m)",
        "    k$Shi$Z : 第i層地盤の横方向地盤反力係数            (kN/m$U3$Z)",
        "      D : 杭径                                         (m)",
        "      E : 杭の弾性係数                             (kN/m$U2$Z)",
        "      I : 地中部上端の杭の断面二次モーメント（腐食前） (m$U4$Z)",
        "",
    });
    files.WriteTextForm("VEK_NIR02.PFM", {
        "  杭の根入れ長は以下の方法により算出する",
        "",
        "    β$S1$Z・l$S1$Z + β$S2$Z・l$S2$Z + ・・・ + β$Sn$Z・l$Sn$Z ≧ $00^",
        "",
        "            k$Sn$ZD",
        "    β$Sn$Z=   ──",
        "         $U4$Z 4EI$Sn$Z",
        "",
        "  ここに",
        "    β$Sn$Z : 第n層地盤の特性値                          (m$U-1$Z)",
        "     l$Sn$Z : 第n層地盤の層厚                              (m)",
        "     k$Sn$Z : 第n層地盤の横方向地盤反力係数            (kN/m$U3$Z)",
        "      D : 杭径                                         (m)",
        "      E : 杭の弾性係数                             (kN/m$U2$Z)",
        "     I$Sn$Z : 第n層地盤の杭の断面二次モーメント           (m$U4$Z)",
        "",
    });
    // Draws a root sign as a chain of segments, each starting where the one before it ends; the
    // last is the bar over the radicand.
    auto root = [&](const char* name, const char* header, std::initializer_list<std::array<int, 4>> lines) {
        FigureFile f(job.Folder(), name, name, header);
        for (const auto& l : lines) f.Line(l[0], l[1], l[2], l[3], 0, 3);
        f.Close();
    };
    // This one figure is laid over both VEK_NIR01 and VEK_NIR02, so the fraction under the root
    // has to stay on the same text lines in both forms.
    root("VEK_NIR00.PZK", "46 16", {{445, 655, 450, 650}, {450, 650, 500, 700}, {500, 700, 550, 380}, {550, 380, 750, 380}});
    files.WriteTableForm("VEK_NIR03.PFM", {"4,4,4,0", "6,10,12,14", {
        {"2,@,@,@", "$00,@,@,@", "0000,@,@,@"},
        {"3,@,@,@", "$01,@,@,@", "0000,@,@,@"},
        {"3,3,3,3", ",層厚 l$Si$Z,k$Shi$Z,k$Shi$Zl$Si$Z", "1011,1011,1011,1011"},
        {"3,3,3,3", ",(m),(kN/m$U3$Z),", "1110,1110,1110,1110"},
    }});
    // The header, row and total forms (03 to 05) repeat the same column widths. A width changed in
    // one must change in all three or the table no longer lines up; the same holds for forms 06 to
    // 08.
    files.WriteTableForm("VEK_NIR04.PFM", {"1,4,4", "6,10,12,14", {
        {"1,1,1,1", "$00 ,$01 ,$02 ,$03 ", "1111,1111,1111,1111"},
    }});
    files.WriteTableForm("VEK_NIR05.PFM", {"1,4,4", "6,10,12,14", {
        {"3,1,1,1", "合計,$00 ,,$01 ", "1111,1111,1111,1111"},
    }});
    files.WriteTableForm("VEK_NIR06.PFM", {"3,6,2,0", "6,10,10,14,10,10", {
        {"2,@,@,@,@,@", "$00,@,@,@,@,@", "0000,@,@,@,@,@"},
        {"3,3,3,3,3,3", ",層厚 l$Sn$Z,k$Sn$Z,I$Sn$Z,β$Sn$Z,β$Sn$Zl$Sn$Z", "1011,1011,1011,1011,1011,1011"},
        {"3,3,3,3,3,3", ",(m),(kN/m$U3$Z),(m$U4$Z),(m$U-1$Z),", "1110,1110,1110,1110,1110,1110"},
    }});
    files.WriteTableForm("VEK_NIR07.PFM", {"1,6,2", "6,10,10,14,10,10", {
        {"1,1,1,1,1,1", "$00 ,$01 ,$02 ,$03 ,$04 ,$05 ", "1111,1111,1111,1111,1111,1111"},
    }});
    files.WriteTableForm("VEK_NIR08.PFM", {"1,6,2", "6,10,10,14,10,10", {
        {"3,1,1,1,1,1", "合計,$00 ,,,,$01 ", "1111,1111,1111,1111,1111,1111"},
    }});
    // D is filled in millimetres, hence the division by 1000 under the root. The bar of this
    // form's root figure is longer than that of VEK_NIR00 because field $02 holds the whole 4EI
    // product.
    files.WriteTextForm("VEK_NIR09.PFM", {
        "",
        "          k$SH$Z = $10^^^^^^^^^ / $11^^^^^",
        "",
        "             = $00^^^^^ (kN/m$U3$Z)",
        "",
        "                   $00^^^^^ x $01^^^ / 1000  ",
        "          β =   ──────────────",
        "               $U4$Z $02^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
        "",
        "             = $03^^^^^ (m$U-1$Z)",
        "",
        "           L = $04^^^^^ (m) ",
        "",
        "               $05$06^/β = $07^^^^^  ・・・ $08^",
        "",
    });
    root("VEK_NIR09.PZK", "46  9", {{745, 755, 750, 750}, {750, 750, 800, 800}, {800, 800, 850, 480}, {850, 480, 2250, 480}});
    files.WriteTextForm("VEK_NIR10.PFM", {
        "",
        "  根入れ長 L = $05^^^^^",
        "",
        "             $06∑l$Sn$Z = $07^^^^^",
        "",
        "      ∑β$Sn$Zl$Sn$Z= $00^^^^^",
        "",
        "               $01$02^                ・・・ $03^",
        "",
    });
}

// "杭 1列目", or "前列  杭 1列目" with two rows.
std::string Label(const CReportJob& job, int row, int column) { return PileLabel(job, row, column); }

// The layer rows down to the depth d: the length shown per row (the part
// above d of the last one), all rows when d is never reached. A layer that
// ends within half a millimetre of d ends there: no empty row below it.
std::vector<double> WalkLayers(const CPileBearing& b, std::size_t s, double d) {
    std::vector<double> shown;
    double sum = 0.0;
    for (const EmbedmentLayer& l : b.EmbedLayers) {
        // With layers of 2.0 and 4.0 m and d = 3.0, the rows are 2.0 and 1.0. If the first layer
        // ends at 2.9996 it already meets the test, and its row shows 3.0. An infinite d never
        // meets it, so each layer is listed at full length.
        if (sum + l.Length[s] >= d - 0.0005) {
            shown.push_back(d - sum);
            break;
        }
        shown.push_back(l.Length[s]);
        sum += l.Length[s];
    }
    return shown;
}

// "7.040×10$U-3$Z"
std::string Inertia(double I) {
    const int e = common::DecimalExponent(I);
    return Format("%5.3f×10$U%d$Z", I / std::pow(10.0, e), e);
}

// Takes one of the two stored states, lists its layers down to the averaging depth, then fills in
// the mean k, β and the comparison of L with C/β. The row index of the shown lengths is also the
// layer index, since the walk adds one entry per layer in order.
void WriteAverageBeta(const CReportJob& job, ChapterScript& s, int row, int column, const CPileData& p) {
    const CPileBearing& b = p.Bearing;
    const double C = job.Conditions.EmbedmentValue;
    // No β (0, or no value): no depth 1/β and no C/β: every layer is listed,
    // and the check cannot pass.
    auto inverse = [](double x) { return x > 0.0 ? 1.0 / x : std::numeric_limits<double>::infinity(); };
    // The state with the larger 1/β governs, as it asks for the longer pile. A state without β
    // counts as infinite and so wins over one that has it; a tie keeps state 0.
    const std::size_t st = inverse(b.MeanBeta[1]) > inverse(b.MeanBeta[0]) ? 1 : 0;
    const double beta = b.MeanBeta[st];
    // Written as a negated comparison so that a β that is not a number also counts as missing.
    const bool noBeta = !(beta > 0.0);
    // The depth the mean was taken over: 1/β to the mm, or the whole length.
    const double depth = noBeta ? std::numeric_limits<double>::infinity()
                                : b.MeanDepth[st] > 0.0 ? b.MeanDepth[st] : 1.0 / beta;
    const double I = b.EmbedInertia;
    const std::vector<double> shown = WalkLayers(b, st, depth);
    const int used = static_cast<int>(shown.size());
    // One line less is reserved for a single layer, which gets no total row, and one more when the
    // note about the missing β follows.
    s.KeepTogether((used == 1 ? used + 19 : used + 20) + (noBeta ? 1 : 0), 2);
    const std::string dAndI = Format("D = %6.1f (mm) , I = %s (m$U4$Z)", b.EmbedDiameter * 1000.0, Inertia(I));
    // The header is set up twice, once for the table's start and once for its repeats, and each
    // needs its own values.
    for (bool header : {false, true}) {
        if (header)
            s.RepeatHeader("VEK_NIR03.PFM");
        else
            s.Place("VEK_NIR03.PFM");
        s.Value(0, Label(job, row, column));
        s.Value(1, dAndI);
    }
    // The sums use the shown lengths, so the last layer counts only down to the depth: k of 10000
    // over 2.0 m and 20000 over 1.0 m give 40000 and 3.0. The mean printed below is the stored
    // one, not a quotient formed here.
    double sumL = 0.0, sumKL = 0.0;
    for (std::size_t r = 0; r < shown.size(); ++r) {
        const double l = shown[r], k = b.EmbedLayers[r].Subgrade[st];
        s.Place("VEK_NIR04.PFM");
        s.ValueF(0, "%2d", static_cast<int>(r) + 1);
        s.ValueF(1, "%8.3f", l);
        s.ValueF(2, "%10.1f", k);
        s.ValueF(3, "%12.3f", l * k);
        sumL += l;
        sumKL += l * k;
    }
    if (used > 1) {
        s.Place("VEK_NIR05.PFM");
        s.ValueF(0, "%8.3f", sumL);
        s.ValueF(1, "%12.3f", sumKL);
    }
    s.EndRepeatHeader();
    s.PlaceWithFigure("VEK_NIR09.PFM", "VEK_NIR09.PZK", 3);
    s.ValueF(10, "%12.3f", sumKL);
    s.ValueF(11, "%8.3f", sumL);
    s.ValueF(0, "%8.1f", b.MeanSubgrade[st]);
    s.ValueF(1, "%6.1f", b.EmbedDiameter * 1000.0);
    // The exponent is raised by six to bring the modulus to the kN/m² named in the forms: a stored
    // 200 prints as 2.0 x 10 to the 8th.
    const int e1 = common::DecimalExponent(I), e2 = common::DecimalExponent(b.EmbedModulus);
    const double modulus = b.EmbedModulus / std::pow(10.0, e2);
    if (e1 != 0)
        s.ValueF(2, "4 x %3.1f x 10$U%d$Z x %5.3f x 10$U%d$Z", modulus, e2 + 6, I / std::pow(10.0, e1), e1);
    else
        s.ValueF(2, "   4 x %3.1f x 10$U%d$Z x %5.3f", modulus, e2 + 6, I);
    const double L = p.EmbedmentLength;
    s.ValueF(4, "%8.3f", L);
    s.ValueF(6, "%4.2f", C);
    // Starts as failed, so a pile without β keeps N.G. With β, the unrounded quotient decides: C =
    // 3 and β = 0.25 need 12 m, which L = 12 just meets.
    int j = 1;
    if (noBeta) {
        s.Value(3, "－");
        s.Value(7, "－");
    } else {
        s.ValueF(3, "%8.6f", beta);
        s.ValueF(7, "%8.3f", C / beta);
        j = C / beta <= L ? 0 : 1;  // a length that is not a number fails
    }
    s.Value(5, kRelation[j]);
    s.Value(8, kJudgement[j]);
    if (noBeta) {
        s.Place("VEK_NIR00.PFM");
        // The first text is for a β of exactly 0, the second for a negative one or one that is not
        // a number.
        s.Value(0, beta == 0.0 ? "β が 0 のため C/β を求められません（N.G.）"
                               : "1/β が定まらないため C/β を求められません（N.G.）");
    }
}

// Sums β·l from the top for both states, chooses one of them, lists its layers and compares the
// sum with C.
void WriteLayered(const CReportJob& job, ChapterScript& s, int row, int column, const CPileData& p) {
    const CPileBearing& b = p.Bearing;
    const double C = job.Conditions.EmbedmentValue;
    std::array<double, 2> B{}, lengths{};
    std::array<std::size_t, 2> count{};
    for (std::size_t st = 0; st < 2; ++st) {
        double sum = 0.0;
        // Stays at the full layer count when the sum never reaches C; all layers are then listed.
        std::size_t c = b.EmbedLayers.size();
        for (std::size_t r = 0; r < b.EmbedLayers.size(); ++r) {
            sum += b.EmbedLayers[r].BetaLength[st];
            // The layer that reaches C counts whole, unlike the cut last layer of the average
            // method. With C = 3 and β·l of 1.2, 1.0 and 1.5, three rows are listed and the sum is
            // 3.7.
            if (sum >= C) {
                c = r + 1;
                break;
            }
        }
        double l = 0.0;
        for (std::size_t r = 0; r < c; ++r) l += b.EmbedLayers[r].Length[st];
        // The rounded sum is used for the choice of state, the total row and the judgement; the
        // loop above stops on the unrounded one.
        B[st] = job.RoundDecimal(sum, 3);
        lengths[st] = job.RoundDecimal(l, 3);
        count[st] = c;
    }
    std::size_t st = 0;
    // Sums rounded to three decimals differ by at least 0.001 or not at all, so this tolerance
    // only absorbs floating-point noise. On equal sums the longer listed length decides: 8.0
    // against 9.5 m takes state 1. Otherwise the state with the larger sum is taken.
    if (std::fabs(B[0] - B[1]) < 0.0001)
        st = lengths[1] - lengths[0] >= 0.0001 ? 1 : 0;
    else
        st = B[0] > B[1] ? 1 : 0;
    const std::size_t used = count[st];
    s.KeepTogether(static_cast<int>(used == 1 ? used + 12 : used + 13), 2);
    const std::string head = Format("%s   D = %6.1f (mm)", Label(job, row, column), b.EmbedDiameter * 1000.0);
    s.Place("VEK_NIR06.PFM");
    s.Value(0, head);
    s.RepeatHeader("VEK_NIR06.PFM");
    s.Value(0, head);
    double sumL = 0.0;
    for (std::size_t r = 0; r < used; ++r) {
        const EmbedmentLayer& l = b.EmbedLayers[r];
        sumL += l.Length[st];
        s.Place("VEK_NIR07.PFM");
        s.ValueF(0, "%2d", static_cast<int>(r) + 1);
        s.ValueF(1, "%8.3f", l.Length[st]);
        s.ValueF(2, "%8.1f", l.Subgrade[st]);
        const int e = common::DecimalExponent(l.Inertia);
        if (e != 0)
            s.ValueF(3, "%5.3f×10$U%d$Z", l.Inertia / std::pow(10.0, e), e);
        else
            s.ValueF(3, "%5.3f", l.Inertia);
        s.ValueF(4, "%8.6f", l.Beta[st]);
        s.ValueF(5, "%8.6f", l.BetaLength[st]);
    }
    if (used > 1) {
        s.Place("VEK_NIR08.PFM");
        s.ValueF(0, "%8.3f", sumL);
        s.ValueF(1, "%8.6f", B[st]);
    }
    s.EndRepeatHeader();
    const int j = B[st] >= C ? 0 : 1;  // a length that is not a number fails
    const double L = p.EmbedmentLength;
    s.Place("VEK_NIR10.PFM");
    s.ValueF(5, "%8.3f", L);
    // Shows how L compares with the listed layers' total length. It has no part in the judgement,
    // which rests on the sum of β·l alone.
    s.Value(6, L == sumL ? "=  " : L > sumL ? ">  " : "<  ");
    s.ValueF(7, "%8.3f", sumL);
    s.ValueF(0, "%8.6f", B[st]);
    s.Value(1, kRelation[j]);
    s.ValueF(2, "%4.2f", C);
    s.Value(3, kJudgement[j]);
}

}  // namespace

void WriteEmbedmentChapter(const CReportJob& job) {
    WriteEmbedmentForms(job);
    ChapterScript s = job.Files().OpenScript("VEK_04NEIR.PDT", "根入れ長の検討");
    s.Heading(1, "根入れ長の検討");
    s.Place("VEK_NIR00.PFM");
    // Mode 0 is the average-β method; any other value selects the layered one. Both formula forms
    // take C in field 0, so one call after the choice fills either.
    const bool averageBeta = job.Conditions.EmbedmentMode == 0;
    s.PlaceWithFigure(averageBeta ? "VEK_NIR01.PFM" : "VEK_NIR02.PFM", "VEK_NIR00.PZK", 3);
    s.ValueF(0, "%4.2f", job.Conditions.EmbedmentValue);
    // Each pile appends its own table and check to the same open script, which is closed only
    // after the last one.
    ForEachPile(job, [&](int row, int column, const CPileData& p) {
        if (averageBeta)
            WriteAverageBeta(job, s, row, column, p);
        else
            WriteLayered(job, s, row, column, p);
    });
    s.Close();
}

}  // namespace report
