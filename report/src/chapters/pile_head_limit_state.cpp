// Chapter 7 by the limit-state method: per design case the load factors, per
// load group the design values, then per group and pile the switched-on
// checks of the joint (punching and pull-out shear, bond, bending, horizontal
// punching shear) with their verdicts.

#include <algorithm>
#include <cmath>
#include <vector>

#include "pile_grid.hpp"
#include "pile_head_bodies.hpp"

namespace report {

namespace {

// The radical signs of the bending formulas, drawn over their forms.
void WriteFigure(const ReportFiles& files, const std::string& name, const std::vector<std::string>& records) {
    ReportFile figure(files.Folder() / name);
    figure.Line(name);
    figure.Line("46 10");
    for (const std::string& record : records) figure.Line(record);
    // The figure ends in the old end-of-file mark, with no line break after it.
    figure.LastTextWithoutLineEnd("^Z");
    figure.Close();
}

void WriteRootFigures(const ReportFiles& files) {
    WriteFigure(files, "VEK_KUTO0.PZK",
                {"# 特性値（公式）ルート", "L  545 555  550  550 0 3", "L  550 550  600  600 0 3",
                 "L  600 600  650  280 0 3", "L  650 280 1050  280 0 3"});
    WriteFigure(files, "VEK_KUTO1.PZK",
                {"# 特性値（式）ルート", "L  645  755  650  750 0 3", "L  650  750  700  800 0 3",
                 "L  700  800  750  480 0 3", "L  750  480 1150  480 0 3", "# 特性値（式）ルート",
                 "L 1795  755 1800  750 0 3", "L 1800  750 1850  800 0 3", "L 1850  800 1900  480 0 3",
                 "L 1900  480 2800  480 0 3"});
}

}  // namespace

void WriteHeadLimitStateForms(const ReportFiles& files) {
    files.WriteTextForm("VEK_KUTO99.PFM", {
        "",
    });
    files.WriteTextForm("VEK_KUTO00.PFM", {
        "",
        "  $00押し抜きせん断/引き抜きせん断に対する照査",
        "",
        "      γ$Si$Z・S$Sd$Z/V$Spcd$Z ≦ 1.0",
        "      V$Spcd$Z = β$Sd$Z・β$Sp$Z・β$Sr$Z・f$Spcd$Z・u$Sp$Z・d/γ$Sb$Z",
        "    ここに",
        "      γ$Si$Z  : 構造物係数",
        "      S$Sd$Z   : 最大軸力の設計用値 (kN)",
        "      V$Spcd$Z : 設計押し抜きせん断耐力 (kN)",
        "      β$Sd$Z  : せん断耐力の有効高さに関する係数",
        "             β$Sd$Z = (1/d)$U1/4$Z     ただしβ$Sd$Z>1.5となる場合は1.5とする",
        "      β$Sp$Z  : せん断耐力の鉄筋比に関する関数",
        "             β$Sp$Z = (100p)$U1/3$Z    ただしβ$Sp$Z>1.5となる場合は1.5とする",
        "      β$Sr$Z  : せん断耐力の載荷面の周長に対する係数",
        "             β$Sr$Z = 1 + 1/(1 + 0.25u/d)",
        "      u    : 載荷面の周長 (m)",
        "      f$Spcd$Z : 0.20(f'$Scd$Z)$U1/2$Z (N/mm$U2$Z)   ただしf$Spcd$Z≦1.2 N/mm$U2$Z",
        "             kN/m$U2$Z で整数に丸める",
        "      f'$Scd$Z : コンクリートの圧縮強度の設計用値 (N/mm$U2$Z)",
        "      u$Sp$Z   : 設計断面の周長で最下面からd/2離れた位置で算定するものとする",
        "      d    : 有効高さ (m)",
        "      p    : 二方向の鉄筋に対する平均値",
        "      γ$Sb$Z  : 部材係数",
        "",
    });
    files.WriteTextForm("VEK_KUTO01.PFM", {
        "",
        "  $00押し込み力/引き抜き力に対する照査",
        "",
        "                P",
        "      L ≧ ─────・γ$Sb$Z・γ$Si$Z",
        "            ψ・f$Sbod$Z",
        "",
        "    ここに",
        "      L    : 埋め込み長 (m)",
        "      P    : 杭に作用する軸力の設計用値 (kN)",
        "      ψ   : 杭の外周長 (m)",
        "      f$Sbod$Z : 杭材とコンクリートとの付着強度の設計用値 (kN/m$U2$Z)",
        "      γ$Sb$Z  : 部材係数",
        "      γ$Si$Z  : 構造物係数",
        "",
    });
    files.WriteTextForm("VEK_KUTO02.PFM", {
        "",
        "  $00曲げモーメントに対する照査",
        "",
        "               6・M",
        "      L ≧   ────・γ$Sb$Z・γ$Si$Z",
        "              D・f'$Sad$Z",
        "",
        "    ここに",
        "      L    : 埋め込み長 (m)",
        "      M    : 杭頭拘束モーメント (kN・m)",
        "      D    : 杭幅または杭の直径　(m)",
        "      f'$Sad$Z : 上部工コンクリートの支圧強度の設計用値 (kN/m$U2$Z)",
        "      γ$Sb$Z  : 部材係数",
        "      γ$Si$Z  : 構造物係数",
        "",
    });
    files.WriteTextForm("VEK_KUTO03.PFM", {
        "",
        "  $00水平方向の押し抜きせん断に対する照査",
        "",
        "                      H",
        "     τ$Sh$Z = ───────────     γ$Si$Z・τ$Sh$Z ≦ f$Spcd$Z/γ$Sb$Z",
        "           h'・(2・L + D + 2・h')",
        "",
        "    ここに",
        "      τ$Sh$Z  : 水平方向の押し抜きせん断応力度　(kN/m$U2$Z)",
        "      γ$Si$Z  : 構造物係数",
        "      f$Spcd$Z : コンクリートの押し抜きせん断強度の設計用値 (kN/m$U2$Z)",
        "      L    : 埋め込み長 (m)",
        "      D    : 杭幅または杭の直径　(m)",
        "      h'   : 水平方向押し抜きせん断に対する有効縁端距離 (m)",
        "             （杭の外面から水平力の向きの上部工の縁までの距離）",
        "      H    : 水平力",
        "      γ$Sb$Z  : 部材係数",
        "",
        "      τ$Sh+$Z : 正の水平力が作用した場合の水平方向の押し抜きせん断応力度　(kN/m$U2$Z)",
        "      τ$Sh-$Z : 負の水平力が作用した場合の水平方向の押し抜きせん断応力度　(kN/m$U2$Z)",
    });
    WriteRootFigures(files);
    // The load factors ("1.10") and the force's letter with a blank column
    // inside each rule, the loads ("%9.3f" and a blank) one column in.
    files.WriteTableForm("VEK_KUTO05.PFM", {"2,7,3,0", "10,3,11,6,11,6,11", {
        {"3,3,3,@,3,@,3", ",,永久荷重,@,積載荷重,@,", "1011,1011,1111,@,1111,@,1011"},
        {"3,3,3,@,3,@,3", ",,$01,@,外    力,@,", "1110,1110,1111,@,1111,@,1110"},
    }});
    files.WriteTableForm("VEK_KUTO06.PFM", {"6,7,3", "10,3,11,6,11,6,11", {
        {"3,3,1,3,1,3,3", "$01,H,$02 ,$03,$04 ,$05,", "1011,1011,1011,1011,1011,1011,1011"},
        {"3,3,1,3,1,3,1", "$11,,$12 ,$13,$14 ,$15,$16 ", "1010,1110,1110,1110,1110,1110,1110"},
        {"3,3,1,3,1,3,3", ",V,$22 ,$23,$24 ,$25,", "1010,1011,1011,1011,1011,1011,1011"},
        {"3,3,1,3,1,3,1", ",,$32 ,$33,$34 ,$35,$36 ", "1010,1110,1110,1110,1110,1110,1110"},
        {"3,3,1,3,1,3,3", ",M,$42 ,$43,$44 ,$45,", "1010,1011,1011,1011,1011,1011,1011"},
        {"3,3,1,3,1,3,1", ",,$52 ,$53,$54 ,$55,$56 ", "1110,1110,1110,1110,1110,1110,1110"},
    }});
    files.WriteTableForm("VEK_KUTO07.PFM", {"2,6,1,0", "18,12,12,12,12,12", {
        {"3,3,3,3,3,3", ",水平力 +,水平力 -,鉛直力 +,鉛直力 -,モーメント", "1011,1011,1011,1011,1011,1011"},
        {"3,3,3,3,3,3,3", ",(kN),(kN),(kN),(kN),(kN・m)", "1110,1110,1110,1110,1110,1110"},
    }});
    files.WriteTableForm("VEK_KUTO08.PFM", {"1,6,1", "18,12,12,12,12,12", {
        {"1,1,1,1,1,1", "$01 ,$02 ,$03 ,$04 ,$05 ,$06 ", "1111,1111,1111,1111,1111,1111"},
    }, true});
    // h' for a positive and for a negative horizontal force, as the input
    // page names them. Every length in m, as the formulas beside take it.
    // The h' columns one wider than their heads: no character meets a rule.
    files.WriteTableForm("VEK_KUTO09.PFM", {"2,9,1,1", "18,8,8,8,10,8,10,9,9", {
        {"3,3,3,3,3,3,3,3,@", "列  数,D (m),L (m),d (m),p,d' (m),p',h' (m),@", "1011,1011,1011,1011,1011,1011,1011,1111,@"},
        {"3,3,3,3,3,3,3,3,3", ",,,,,,,水平力+,水平力-", "1110,1110,1110,1110,1110,1110,1110,1111,1111"},
    }});
    files.WriteTableForm("VEK_KUTO10.PFM", {"1,9,1", "18,8,8,8,10,8,10,9,9", {
        {"1,1,1,1,1,1,1,1,1", "$01 ,$02 ,$03 ,$04 ,$05 ,$06 ,$07 ,$08 ,$09 ", "1111,1111,1111,1111,1111,1111,1111,1111,1111"},
    }, true});
    files.WriteTextForm("VEK_KUTO11.PFM", {
        "",
        "   $00 $01^^^^^せん断に対する照査",
        "",
        "     u    =      π・D      =            πx $02^^            = $03^^  (m)",
        "",
        "     β$Sd$Z  =    (1/d)$U1/4$Z     =            (1/$04^)$U1/4$Z          = $05^",
        "",
        "     β$Sp$Z  =    (100p)$U1/3$Z    =       (100 x $06^^^^^)$U1/3$Z       = $07^",
        "",
        "     β$Sr$Z  = 1+1/(1+0.25u/d) = 1 + 1/( 1+0.25 x $08^^ / $09^ ) = $10^",
        "",
        "     f'$Scd$Z =     f'$Sck$Z/γ$Sm$Z    =            $11^ / $12^          = $13^^^  (N/mm$U2$Z)",
        "",
        "     f$Spcd$Z =  0.20(f'$Scd$Z)$U1/2$Z  =    0.20 x ( $14^^^ )1/2 x 10$U3$Z   = $15^^^   (kN/m$U2$Z)$33^^^^^^^^^^^^^^^^",
        "",
        "     u$Sp$Z   =   π・(D + d)   =      π x ( $16^^ + $17^^ )     = $18^^^^  (m)",
        "",
        "     V$Spcd$Z = β$Sd$Z・β$Sp$Z・β$Sr$Z・f$Spcd$Z・u$Sp$Z・d / γ$Sb$Z",
        "",
        "          = $19^ x $20^ x $21^ x $22^^^ x $23^^^^ x $24^^ / $25^",
        "",
        "          = $26^^^^^ (kN)",
        "",
        "     γ$Si$Z・S$Sd$Z / V$Spcd$Z = $27^ x $28^^^^^ / $29^^^ = $30^$31 1.0 ・・・ $32^",
        "",
        "",
    });
    files.WriteTextForm("VEK_KUTO12.PFM", {
        "",
        "   $00 押し込み力/引き抜き力に対する照査",
        "",
        "     ψ   =      π・D      =            πx $01^^            = $02^^  (m)",
        "",
        "     f$Sbod$Z = 0.11f'$Sck$Z$U2/3$Z/γ$Sm$Z =  ( 0.11 x $03^$U2/3$Z/ $04^ ) x 10$U3$Z = $05^^^  (kN/m$U2$Z)",
        "",
        "                 P                      $06^^^^^",
        "     L    = ─────・γ$Sb$Z・γ$Si$Z =  ──────── x $07^ x $14^",
        "             ψ・f$Sbod$Z               $08^^^ x $09^^^",
        "",
        "",
        "          = $10^^^ (m)$11 L  = $12^^ (m) ・・・ $13^",
        "",
        "",
    });
    files.WriteTextForm("VEK_KUTO13.PFM", {
        "",
        "   $00 曲げモーメントに対する照査",
        "",
        "     f'$Sad$Z =     f'$Sck$Z/γ$Sm$Z    =           $03^ / $04^           = $05^^^ (N/mm$U2$Z)",
        "",
        "                 6・M                    6 x $06^^^^^",
        "     L    =    ────・γ$Sb$Z・γ$Si$Z =   ───────── x $07^ x $08^",
        "                D・f'$Sad$Z               $09^^ x $10^^^ x 10$U3$Z",
        "",
        "          = $11^^^ (m)$12 L  = $13^^ (m) ・・・ $14^",
        "",
        "",
    });
    files.WriteTextForm("VEK_KUTO14.PFM", {
        "",
        "   $00 水平方向の押し抜きせん断に対する照査",
        "",
        "     f'$Scd$Z =     f'$Sck$Z/γ$Sm$Z    =            $01^ / $02^          = $03^^^  (N/mm$U2$Z)",
        "",
        "     f$Spcd$Z =  0.20(f'$Scd$Z)$U1/2$Z  =    0.20 x ( $04^^^ )1/2 x 10$U3$Z   = $05^^^  (kN/m$U2$Z)$09^^^^^^^^^^^^^^^^",
        "",
        "    f$Spcd$Z/γ$Sb$Z = $06^^^ / $07^ = $08^^^ (kN/m$U2$Z)",
        "",
    });
    files.WriteTextForm("VEK_KUTO15.PFM", {
        "                      H                                 $01^^^^",
        "     τ$00^^^ = ───────────  = ─────────────────────",
        "            h'・(2・L + D + 2・h')    $02^^ x ( 2 x $03^^ + $04^^ + 2 x $05^^ )",
        "",
        "",
        "          = $06^^^ (kN/m$U2$Z)",
        "",
        "     γ$Si$Z・τ$10^^^ = $11^ x $12^^^ = $13^^^ (kN/m$U2$Z)$07 $08^^^ ・・・ $09^",
        "",
    });
    files.WriteTextForm("VEK_KUTO16.PFM", {
        "   $00^^^^^^^^^^^",
        "",
    });
    files.WriteTextForm("VEK_KUTO17.PFM", {
        "    斜杭の H には水平力と杭軸直角方向力の、V には鉛直力と杭軸方向力の",
        "    うち設計用値の大きい方を、その荷重と荷重係数とともに示す",
        "",
    });
}

namespace {

// A result against its limit; equal passes, a value that is not a number fails.
struct Judged {
    bool failed;
    const char* Sign() const { return failed ? " > " : " ≦"; }
    const char* Verdict() const { return failed ? "N.G." : "O.K."; }
};

Judged Judge(double value, double limit) { return Judged{!(value <= limit)}; }
int Code(double value, double limit) { return Judge(value, limit).failed ? 1 : 0; }

// The length a force needs against the embedment length: the length, sign,
// embedment and verdict in four fields from `field` on.
void WriteLengthCheck(ChapterScript& s, int field, double required, double embedment) {
    const Judged j = Judge(required, embedment);
    s.ValueF(field, "%6.3f", required);
    s.Value(field + 1, j.Sign());
    s.ValueF(field + 2, "%5.3f", embedment);
    s.Value(field + 3, j.Verdict());
}

// The table rows of the force components horizontal, vertical and moment,
// and the first field of each component's two lines.
constexpr std::size_t kComponentRows[3] = {0, 1, 5};
constexpr int kComponentFields[3] = {2, 22, 42};

// Every length of the joint in m, as the checks' formulas take it.
constexpr HeadLength kMetres{true};

// The checks' formulas, numbered in the order the run switched them on.
void WriteFormulas(const CReportJob& job, ChapterScript& s) {
    s.Heading(0, "杭頭部の結合計算");
    s.Place("VEK_KUTO99.PFM");
    int item = 1;
    auto numbered = [&](int check, auto place) {
        if (job.Conditions.HeadCheckFlags[static_cast<std::size_t>(check)] == 0) return;
        place();
        s.ValueF(0, "%2d.", item++);
    };
    numbered(0, [&] { s.Place("VEK_KUTO00.PFM"); });
    numbered(1, [&] { s.Place("VEK_KUTO01.PFM"); });
    numbered(2, [&] { s.PlaceWithFigure("VEK_KUTO02.PFM", "VEK_KUTO0.PZK"); });
    numbered(3, [&] { s.Place("VEK_KUTO03.PFM"); });
}

// Per design case and pile: the loads of every kind with their factors and
// the design value of each force component.
void WriteLoadFactors(const CReportJob& job, ChapterScript& s) {
    s.Heading(1, "検討パターンと荷重係数の組み合わせ");
    s.PlaceOnNewPage("VEK_KUTO99.PFM");
    s.Place("VEK_KUTO17.PFM");  // which forces a raked pile's rows hold
    bool first = true;
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        if (job.CaseFlags[c] < 0) continue;
        // The third load kind: the uplift in the cases it belongs to, the
        // seismic force in every other.
        const bool uplift = exchange::IsUpliftDesignCase(static_cast<int>(c));
        const std::size_t third = uplift ? 4 : 2;
        const char* thirdName = uplift ? "揚 圧 力" : "地 震 力";
        s.Heading(2, job.CaseNames[c]);
        if (first)
            s.Place("VEK_KUTO99.PFM");
        else
            s.PlaceOnNewPage("VEK_KUTO99.PFM");
        first = false;
        for (int row = 0; row <= job.Conditions.LastRow; ++row) {
            s.Place("VEK_KUTO05.PFM");
            s.Value(1, thirdName);
            s.RepeatHeader("VEK_KUTO05.PFM");
            s.Value(1, thirdName);
            for (int column = 0; column < job.PilesPerRow(); ++column) {
                const CPileHeadLimitState& h = *PileAt(job, row, column).HeadLimitState;
                s.Place("VEK_KUTO06.PFM");
                s.Value(1, RowName(job, row));
                for (std::size_t k = 0; k < 3; ++k) {
                    const std::size_t r = kComponentRows[k];
                    const int f = kComponentFields[k];
                    const auto& a = h.DesignTermsA[c][r];
                    const auto& b = h.DesignTermsB[c][r];
                    s.ValueF(f, "%9.3f", a[0]);
                    s.ValueF(f + 1, "%4.2f", b[0]);
                    s.ValueF(f + 2, "%9.3f", a[1]);
                    s.ValueF(f + 3, "%4.2f", b[1]);
                    if (k == 0) s.Value(11, ShortPileLabel(column));
                    s.ValueF(f + 10, "%9.3f", a[third]);
                    s.ValueF(f + 11, "%4.2f", b[third]);
                    s.ValueF(f + 12, "%9.3f", a[3]);
                    s.ValueF(f + 13, "%4.2f", b[3]);
                    s.ValueF(f + 14, "%9.3f", h.DesignRowTotals[c][r]);
                }
            }
            s.EndRepeatHeader();
            s.Place("VEK_KUTO99.PFM");
        }
    }
}

// Per load group the design forces of every pile, then the joint dimensions.
void WriteDesignValues(const CReportJob& job, ChapterScript& s) {
    s.Heading(1, "設計用値のまとめ");
    s.PlaceOnNewPage("VEK_KUTO99.PFM");
    for (std::size_t g = 0; g < kStudyGroups; ++g) {
        if (job.Conditions.GroupCase[g] < 0) continue;
        s.Heading(2, job.ShortCaseNames[g]);
        s.Place("VEK_KUTO99.PFM");
        s.Place("VEK_KUTO07.PFM");
        s.RepeatHeader("VEK_KUTO07.PFM");
        ForEachPile(job, [&](int row, int column, const CPileData& pile) {
            const CPileHeadLimitState& h = *pile.HeadLimitState;
            s.Place("VEK_KUTO08.PFM");
            s.Value(1, PileLabel(job, row, column));
            s.ValueF(2, "%9.3f", h.Groups[g].ShearHorizontalForce[0]);
            s.ValueF(3, "%9.3f", h.Groups[g].ShearHorizontalForce[1]);
            s.ValueF(4, "%9.3f", h.Groups[g].ShearVerticalForce[0]);
            s.ValueF(5, "%9.3f", h.Groups[g].ShearVerticalForce[1]);
            s.ValueF(6, "%9.3f", h.Groups[g].EmbedForceB);
        });
        s.EndRepeatHeader();
        s.Place("VEK_KUTO99.PFM");
    }

    // d, p, d' and p' are those of the normal group; without it there are
    // none to show.
    const bool group0 = job.Conditions.GroupCase[0] >= 0;
    s.Place("VEK_KUTO99.PFM");
    s.Place("VEK_KUTO09.PFM");
    s.RepeatHeader("VEK_KUTO09.PFM");
    ForEachPile(job, [&](int row, int column, const CPileData& pile) {
        const CPileHeadLimitState& h = *pile.HeadLimitState;
        const auto& terms = h.Groups[0].PunchingTerms;
        s.Place("VEK_KUTO10.PFM");
        s.Value(1, PileLabel(job, row, column));
        s.ValueF(2, "%6.3f", pile.Dimension.Diameter / 1000.0);
        s.ValueF(3, "%6.3f", h.EmbedLength);
        s.Value(4, group0 ? Format("%6.3f", terms[0][0]) : kNoValue);
        s.Value(5, group0 ? Format("%8.6f", terms[1][0]) : kNoValue);
        s.Value(6, group0 ? Format("%6.3f", terms[0][1]) : kNoValue);
        s.Value(7, group0 ? Format("%8.6f", terms[1][1]) : kNoValue);
        s.ValueF(8, "%6.3f", h.EdgeDistance[0]);
        s.ValueF(9, "%6.3f", h.EdgeDistance[1]);
    });
    s.EndRepeatHeader();
    // The horizontal punching check takes h' of each sense that carries a
    // force, in each studied group that switches it on.
    WriteSideDepthNote(job, s, kMetres, [&job](const CPileData& pile) {
        const CPileHeadLimitState& h = *pile.HeadLimitState;
        SideDepthsUsed used;
        for (std::size_t g = 0; g < kStudyGroups; ++g) {
            if (job.Conditions.GroupCase[g] < 0 || h.Groups[g].CheckSwitches[3] == 0) continue;
            for (std::size_t q = 0; q < 2; ++q)
                if (h.Groups[g].ShearHorizontalForce[q] > 0.0) used[q] = h.EdgeDistance[q] * 1000.0;
        }
        return used;
    });
    WriteRakedEmbedment(job, s, kMetres,
                        [](const CPileData& pile) { return pile.HeadLimitState->EmbedLength * 1000.0; });
}

// fpcd as the checks take it, to the whole kN/m² Velmik rounds it to;
// where 0.20·√f'cd exceeds the limit Velmik holds it to, the line says so.
void WritePunchingStrength(const CReportJob& job, ChapterScript& s, int field, int noteField,
                           const exchange::PileHeadLimitGroup& group) {
    const double used = group.PunchingStrength;
    s.ValueF(field, "%6.0f", used);
    if (job.RoundDecimal(0.20 * std::sqrt(group.DesignCompressiveStrength) * 1000.0, 0) > used)
        s.ValueF(noteField, " （上限 %.0f）", used);
}

// Punching shear (side 0, push-in) or pull-out shear (side 1) of group g.
void WritePunching(const CReportJob& job, ChapterScript& s, const CPileHeadLimitState& h, std::size_t g, std::size_t q,
                   int& item) {
    const CDesignConditions& d = job.Conditions;
    const auto& t = h.Groups[g].PunchingTerms;  // d, p, βd, βp, βr, up
    s.Place("VEK_KUTO11.PFM");
    s.ValueF(0, "%2d)", item++);
    s.Value(1, q == 0 ? "押し抜き" : "引き抜き");
    s.ValueF(2, "%5.3f", h.Groups[g].Width);
    s.ValueF(3, "%5.3f", h.Groups[g].Perimeter);
    s.ValueF(4, "%4.2f", t[0][q]);
    s.ValueF(5, "%4.2f", t[2][q]);
    s.ValueF(6, "%8.6f", t[1][q]);
    s.ValueF(7, "%4.2f", t[3][q]);
    s.ValueF(8, "%5.3f", h.Groups[g].Perimeter);
    s.ValueF(9, "%4.2f", t[0][q]);
    s.ValueF(10, "%4.2f", t[4][q]);
    s.ValueF(11, "%4.1f", d.ConcreteStrength);
    s.ValueF(12, "%4.2f", d.MaterialFactor);
    // The design strengths as the check used them, to the 0.001 N/mm².
    s.ValueF(13, "%6.3f", h.Groups[g].DesignCompressiveStrength);
    s.ValueF(14, "%6.3f", h.Groups[g].DesignCompressiveStrength);
    WritePunchingStrength(job, s, 15, 33, h.Groups[g]);
    s.ValueF(16, "%5.3f", h.Groups[g].Width);
    s.ValueF(17, "%5.3f", t[0][q]);
    s.ValueF(18, "%7.4f", t[5][q]);
    s.ValueF(19, "%4.2f", t[2][q]);
    s.ValueF(20, "%4.2f", t[3][q]);
    s.ValueF(21, "%4.2f", t[4][q]);
    s.ValueF(22, "%6.0f", h.Groups[g].PunchingStrength);
    s.ValueF(23, "%7.4f", t[5][q]);
    s.ValueF(24, "%5.3f", t[0][q]);
    s.ValueF(25, "%4.2f", d.MemberFactors[0]);
    // Vpcd as the ratio below takes it, to the 0.001 kN it is rounded to.
    s.ValueF(26, "%8.3f", h.Groups[g].PunchingCapacity[q]);
    const Judged j = Judge(h.Groups[g].PunchingRatio[q], 1.0);
    s.ValueF(27, "%4.2f", h.Groups[g].StructureFactor);
    s.ValueF(28, "%8.3f", h.Groups[g].ShearVerticalForce[q]);
    s.ValueF(29, "%8.3f", h.Groups[g].PunchingCapacity[q]);
    s.ValueF(30, "%4.2f", h.Groups[g].PunchingRatio[q]);
    s.Value(31, j.Sign());
    s.Value(32, j.Verdict());
}

void WriteBond(const CReportJob& job, ChapterScript& s, const CPileHeadLimitState& h, std::size_t g, int& item) {
    const CDesignConditions& d = job.Conditions;
    s.Place("VEK_KUTO12.PFM");
    s.ValueF(0, "%2d)", item++);
    s.ValueF(1, "%5.3f", h.Groups[g].Width);
    s.ValueF(2, "%5.3f", h.Groups[g].Perimeter);
    s.ValueF(3, "%4.1f", d.ConcreteStrength);
    s.ValueF(4, "%4.2f", d.MaterialFactor);
    s.ValueF(5, "%6.1f", h.Groups[g].BondStrength);
    s.ValueF(6, "%8.3f", h.Groups[g].EmbedForceA);
    s.ValueF(7, "%4.2f", d.MemberFactors[1]);
    s.ValueF(8, "%6.3f", h.Groups[g].Perimeter);
    s.ValueF(9, "%6.1f", h.Groups[g].BondStrength);
    s.ValueF(14, "%4.2f", h.Groups[g].StructureFactor);
    WriteLengthCheck(s, 10, h.Groups[g].RequiredLengthAxial, h.EmbedLength);
}

void WriteBending(const CReportJob& job, ChapterScript& s, const CPileHeadLimitState& h, std::size_t g, int& item) {
    const CDesignConditions& d = job.Conditions;
    s.PlaceWithFigure("VEK_KUTO13.PFM", "VEK_KUTO1.PZK");
    s.ValueF(0, "%2d)", item++);
    s.ValueF(3, "%4.1f", d.ConcreteStrength);
    s.ValueF(4, "%4.2f", d.MaterialFactor);
    s.ValueF(5, "%6.3f", h.Groups[g].BearingStrength);
    s.ValueF(6, "%8.3f", h.Groups[g].EmbedForceB);
    s.ValueF(7, "%4.2f", d.MemberFactors[2]);
    s.ValueF(8, "%4.2f", h.Groups[g].StructureFactor);
    s.ValueF(9, "%5.3f", h.Groups[g].Width);
    s.ValueF(10, "%6.3f", h.Groups[g].BearingStrength);
    WriteLengthCheck(s, 11, h.Groups[g].RequiredLengthMoment, h.EmbedLength);
}

// Horizontal punching shear for each direction that carries a force.
void WriteHorizontalPunching(const CReportJob& job, ChapterScript& s, const CPileHeadLimitState& h, std::size_t g,
                             int& item) {
    const CDesignConditions& d = job.Conditions;
    s.Place("VEK_KUTO14.PFM");
    s.ValueF(0, "%2d)", item++);
    s.ValueF(1, "%4.1f", d.ConcreteStrength);
    s.ValueF(2, "%4.2f", d.MaterialFactor);
    s.ValueF(3, "%6.3f", h.Groups[g].DesignCompressiveStrength);
    s.ValueF(4, "%6.3f", h.Groups[g].DesignCompressiveStrength);
    WritePunchingStrength(job, s, 5, 9, h.Groups[g]);
    s.ValueF(6, "%6.0f", h.Groups[g].PunchingStrength);
    s.ValueF(7, "%4.2f", d.MemberFactors[3]);
    s.ValueF(8, "%6.1f", h.Groups[g].HorizontalShearStrength);
    for (std::size_t q = 0; q < 2; ++q) {
        if (!(h.Groups[g].ShearHorizontalForce[q] > 0.0)) continue;
        s.Place("VEK_KUTO15.PFM");
        s.Value(0, q == 0 ? "$Sh+$Z" : "$Sh-$Z");
        s.ValueF(1, "%7.3f", h.Groups[g].ShearHorizontalForce[q]);
        s.ValueF(2, "%5.3f", h.EdgeDistance[q]);
        s.ValueF(3, "%5.3f", h.EmbedLength);
        s.ValueF(4, "%5.3f", h.Groups[g].Width);
        s.ValueF(5, "%5.3f", h.EdgeDistance[q]);
        const Judged j = Judge(h.HorizontalShearDesign[g][q], h.Groups[g].HorizontalShearStrength);
        s.ValueF(6, "%6.2f", h.Groups[g].HorizontalShear[q]);
        s.Value(10, q == 0 ? "$Sh+$Z" : "$Sh-$Z");
        s.ValueF(11, "%4.2f", h.Groups[g].StructureFactor);
        s.ValueF(12, "%6.2f", h.Groups[g].HorizontalShear[q]);
        s.ValueF(13, "%6.2f", h.HorizontalShearDesign[g][q]);
        s.Value(7, j.Sign());
        s.ValueF(8, "%6.1f", h.Groups[g].HorizontalShearStrength);
        s.Value(9, j.Verdict());
    }
}

// Per studied group and pile the switched-on checks.
void WriteLimitStateChecks(const CReportJob& job, ChapterScript& s) {
    s.Heading(1, "各検討ケース毎の杭頭部の検討");
    s.PlaceOnNewPage("VEK_KUTO99.PFM");
    bool first = true;
    for (std::size_t g = 0; g < kStudyGroups; ++g) {
        if (job.Conditions.GroupCase[g] < 0) continue;
        s.Heading(2, job.ShortCaseNames[g]);
        if (first)
            s.Place("VEK_KUTO99.PFM");
        else
            s.PlaceOnNewPage("VEK_KUTO99.PFM");
        first = false;
        ForEachPile(job, [&](int row, int column, const CPileData& pile) {
            if (row == 0 && column == 0)
                s.Place("VEK_KUTO16.PFM");
            else
                s.PlaceOnNewPage("VEK_KUTO16.PFM");
            s.Value(0, PileLabel(job, row, column));
            const CPileHeadLimitState& h = *pile.HeadLimitState;
            const auto& on = h.Groups[g].CheckSwitches;
            int item = 1;
            if (on[0] != 0)
                for (std::size_t q = 0; q < 2; ++q)
                    if (h.Groups[g].ShearVerticalForce[q] > 0.0) WritePunching(job, s, h, g, q, item);
            if (on[1] != 0) WriteBond(job, s, h, g, item);
            if (on[2] != 0) WriteBending(job, s, h, g, item);
            if (on[3] != 0) WriteHorizontalPunching(job, s, h, g, item);
        });
    }
}

}  // namespace

// Per studied group and pile the codes of the switched-on checks its tables
// print: punching and pull-out shear (0, 1) of a side with a force, the
// embedment length for the axial force (2) and the moment (3), horizontal
// punching per direction with a force (5 the negative one; 4 then holds the
// number of failing directions).
void JudgeHeadLimitState(CReportJob& job) {
    for (std::size_t g = 0; g < kStudyGroups; ++g) {
        if (job.Conditions.GroupCase[g] < 0) continue;
        ForEachPile(job, [&](int, int, CPileData& pile) {
            CPileHeadLimitState& h = *pile.HeadLimitState;
            const auto& on = h.Groups[g].CheckSwitches;
            auto& codes = h.HeadChecks[g];
            if (on[0] != 0)
                for (std::size_t q = 0; q < 2; ++q)
                    if (h.Groups[g].ShearVerticalForce[q] > 0.0) codes[q] = Code(h.Groups[g].PunchingRatio[q], 1.0);
            if (on[1] != 0) codes[2] = Code(h.Groups[g].RequiredLengthAxial, h.EmbedLength);
            if (on[2] != 0) codes[3] = Code(h.Groups[g].RequiredLengthMoment, h.EmbedLength);
            if (on[3] != 0) {
                // The structure factor applies to the horizontal punching
                // shear as to every other check: γi·τh against f'pcd/γb.
                for (std::size_t q = 0; q < 2; ++q) {
                    h.HorizontalShearDesign[g][q] = job.RoundDecimal(
                        h.Groups[g].StructureFactor * job.RoundDecimal(h.Groups[g].HorizontalShear[q], 2), 2);
                    if (h.Groups[g].ShearHorizontalForce[q] > 0.0)
                        codes[4 + q] = Code(h.HorizontalShearDesign[g][q], h.Groups[g].HorizontalShearStrength);
                }
                const bool positive = h.Groups[g].ShearHorizontalForce[0] > 0.0;
                const bool negative = h.Groups[g].ShearHorizontalForce[1] > 0.0;
                if (positive && negative)
                    codes[4] += codes[5];
                else if (negative)
                    codes[4] = codes[5];
            }
        });
    }
}

void WriteHeadLimitStateScript(const CReportJob& job, ChapterScript& script) {
    WriteFormulas(job, script);
    WriteLoadFactors(job, script);
    WriteDesignValues(job, script);
    WriteLimitStateChecks(job, script);
}

}  // namespace report
