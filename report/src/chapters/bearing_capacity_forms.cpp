// Chapter 5's forms: one set per pile installation type under the same
// names, so a run writes exactly one set. The texts are the report's own,
// kept byte for byte, slips included.

#include "bearing_bodies.hpp"

namespace report {

namespace {

// The forms every set shares, but for the header rows of the layer table.
void WriteCommonForms(const ReportFiles& files, const std::string& headerRow1, const std::string& headerRow2) {
    // A $nn mark and the carets after it reserve the room for a value: $00 is three characters for
    // %3d, and $03^ is four for %-4s. Forms 10 and 11 carry the stratum label; 11 and 13 carry the
    // row name.
    files.WriteTextForm("VEK_KSIJ10.PFM", {"    杭$00列目  $01^^^^^^^^^^^^^^^^^  ($02^^^^^^^^^^^^)"});
    files.WriteTextForm("VEK_KSIJ11.PFM", {"    $03^  杭$00列目  $01^^^^^^^^^^^^^^^^^  ($02^^^^^^^^^^^^)"});
    files.WriteTextForm("VEK_KSIJ12.PFM", {"    杭$00列目  $01^^^^^^^^^^^^^^^^^"});
    files.WriteTextForm("VEK_KSIJ13.PFM", {"    $03^  杭$00列目  $01^^^^^^^^^^^^^^^^^"});
    // Header, body and totals rows form one table, so the second string, with one number per
    // column, is the same in all three forms and has to be changed in all of them. Each header row
    // is a comma-separated list of six cells, where an empty cell still needs its comma.
    files.WriteTableForm("VEK_KSIJ14.PFM", {"2,6,5,1", "6,8,10,14,10,14", {
        {"3,3,3,3,3,3", headerRow1, "1011,1011,1011,1011,1011,1011"},
        {"3,3,3,3,3,3", headerRow2, "1110,1110,1110,1110,1110,1110"},
    }});
    // Fields start at $01, which is why WriteLayerTable counts from 1. The order is layer number,
    // thickness, sand value and term, then clay value and term.
    files.WriteTableForm("VEK_KSIJ15.PFM", {"1,6,5", "6,8,10,14,10,14", {
        {"1,1,1,1,1,1", "$01 ,$02 ,$03 ,$04 ,$05 ,$06 ", "1111,1111,1111,1111,1111,1111"},
    }});
    // The two sums sit in the fourth and sixth cells, under the term columns $04 and $06 of the
    // body rows, but are numbered $01 and $02 because numbering is per form.
    files.WriteTableForm("VEK_KSIJ16.PFM", {"1,6,5", "6,8,10,14,10,14", {
        {"3,3,@,1,3,1", "計,,@,$01 ,,$02 ", "1111,1111,@,1111,1111,1111"},
    }, true});
    // The note of a pile without soil layers, above its empty layer table.
    files.WriteTextForm("VEK_KSIJ98.PFM", {"    （土層データがありません）"});
}

// In this set 17 to 28 are the push-in derivation and judgement, and 29 to 31 the pull-out ones.
// The same numbers mean other things in the other two sets, so a form can't be moved between sets
// by name.
void WriteBearingFormsDriven(const ReportFiles& files) {
    // This introductory page has no value fields and is placed once, before any pile, so it has to
    // give both the sand and the clay formula. The $U2$Z and $S1$Z sequences are text markup: a
    // value field has digits right after the $.
    files.WriteTextForm("VEK_KSIJ00.PFM", {
        "",
        "  〔支持層：砂質土〕",
        "",
        "      Ru = 300・N・Ap・α + Σ2・Ni・As + ΣCai・As",
        "",
        "         = 300・N・Ap・α + ( Σ2・Ni・Li + ΣCai・Li )・U",
        "",
        "             Ru",
        "      Ra = ───",
        "             F",
        "",
        "   ここに",
        "     Ru : 杭の極限支持力                                (kN)",
        "     Ra : 杭の許容支持力                                (kN)",
        "     N  : 杭の先端地盤のN値                                 ",
        "     Ap : 杭の先端面積                                  (m$U2$Z)",
        "     As : 杭の周表面積      As = U・Li                  (m$U2$Z)",
        "     U  : 杭の周長           U = π・B                   (m)",
        "     B  : 杭径                                           (m)",
        "     Li : 層の厚さ                                       (m)",
        "     Ni : 砂質土層内の平均N値                               ",
        "     Cai: 粘性土層内の平均付着力(Cai≦100.0)         (kN/m$U2$Z)",
        "     α : 杭の閉塞率         (閉端杭ではα = 1.0)           ",
        "     F  : 安全率                                            ",
        "",
        "   ただし N は次式により算定するものとする",
        "",
        "           N$S1$Z + N$S2$Z",
        "      N = ────",
        "              2",
        "",
        "   ここに",
        "     N$S1$Z : 杭先端でのN値",
        "     N$S2$Z : 杭先端より上方へ杭径の4倍の範囲内の平均N値",
        "",
        "",
        "",
        "  〔支持層：粘性土〕",
        "",
        "      Ru = 8・Cp・Ap・α + Σ2・Ni・As + ΣCai・As",
        "",
        "         = 8・Cp・Ap・α + ( Σ2・Ni・Li + ΣCai・Li )・U",
        "",
        "             Ru",
        "      Ra = ───",
        "             F",
        "",
        "   ここに",
        "     Cp : 杭先端での粘着力                           (kN/m$U2$Z)",
        "",
    });
    // The tip term is missing since only friction resists a pull. W stands outside the division by
    // F, so the weight counts in full and is not reduced by the safety factor.
    files.WriteTextForm("VEK_KSIJ01.PFM", {
        "",
        "      Ru = Σ2・Ni・As + ΣCai・As",
        "",
        "         = ( Σ2・Ni・Li + ΣCai・Li )・U",
        "",
        "                 Ru",
        "      Ra = W + ───",
        "                 F",
        "",
        "   ここに",
        "     Ru : 杭の極限支持力                                (kN)",
        "     Ra : 杭の許容支持力                                (kN)",
        "     As : 杭の周表面積      As = U・Li                  (m$U2$Z)",
        "     U  : 杭の周長           U = π・B                   (m)",
        "     B  : 杭径                                           (m)",
        "     Li : 層の厚さ                                       (m)",
        "     Ni : 砂質土層内の平均N値                               ",
        "     Cai: 粘性土層内の平均付着力(Cai≦100.0)         (kN/m$U2$Z)",
        "     W  : 杭の自重                                      (kN)",
        "     F  : 安全率                                            ",
        "",
        "   ただし W は次式により算定するものとする",
        "",
        "      W = A・γ・L",
        "",
        "   ここに",
        "     A  : 杭の断面積                                    (m$U2$Z)",
        "     γ : 杭の単位体積重量                           (kN/m$U3$Z)",
        "     L  : 杭の長さ                                       (m)",
        "",
    });
    // A single blank line, which the chapter uses as a spacer for every installation type. Each
    // set therefore has to write it.
    files.WriteTextForm("VEK_KSIJ99.PFM", {""});
    // Both header rows are complete text without fields, which is why the driven pile passes no
    // column titles.
    WriteCommonForms(files, ",層　厚,平均 N値,,付着力,", ",Li,Ni,2・Ni・Li,Ci,Cai・Li");
    // Forms 17 and 18 differ only in the tip term: 300・N for a sandy bearing stratum and 8・Cp for
    // a clay one.
    files.WriteTextForm("VEK_KSIJ17.PFM", {"    Ru = 300・N・Ap・α + ( Σ2・Ni・Li + ΣCai・Li )・U"});
    files.WriteTextForm("VEK_KSIJ18.PFM", {"    Ru = 8・Cp・Ap・α + ( Σ2・Ni・Li + ΣCai・Li )・U"});
    // With B = 0.4 this reads π x 0.400² / 4 = 0.126. The closure factor α is only stated here; it
    // is applied later, in the line for Ru.
    files.WriteTextForm("VEK_KSIJ19.PFM", {
        "",
        "    閉塞率  α = $00^",
        "",
        "           π・B$U2$Z      π x $01^^^$U2$Z",
        "    Ap =   ───   = ───────                              = $02^^^   (m$U2$Z)",
        "             4              4",
        "",
    });
    // Placed for a sandy stratum only. Its result $02 is the N that form 22 or 24 then multiplies
    // by 300.
    files.WriteTextForm("VEK_KSIJ20.PFM", {
        "           N$S1$Z + N$S2$Z     $00^ + $01^",
        "    N  = ───── = ───────                              = $02^^",
        "              2             2",
    });
    // The perimeter is shown for every push-in case, even when the Ru line that follows leaves
    // friction out: B = 0.4 gives 1.257.
    files.WriteTextForm("VEK_KSIJ21.PFM", {
        "",
        "    U  =   π・B    = π・$00^^^                                  = $01^^^   (m)",
        "",
    });
    // With N = 25, Ap = 0.126, α = 1.00, sums of 120.0 and 80.0 and U = 1.257, the line reads 945
    // + 200 x 1.257 = 1196.400.
    files.WriteTextForm("VEK_KSIJ22.PFM", {"    Ru = 300 x $00^^ x $01^^^ x $02^ + ($03^^^ +$04^^^ ) x $05^^^ = $06^^^^^^^ (kN)"});
    // $00 is two characters longer than in form 22, because Cp is printed with %7.3f and N with
    // %5.2f.
    files.WriteTextForm("VEK_KSIJ23.PFM", {"    Ru = 8 x $00^^^^ x $01^^^ x $02^ + ($03^^^ +$04^^^ ) x $05^^^ = $06^^^^^^^ (kN)"});
    // The numbering jumps from $02 to $06 so that the result has the same index as in the forms
    // with friction. Renumbering it would leave the result without its field.
    files.WriteTextForm("VEK_KSIJ24.PFM", {"    Ru = 300 x $00^^ x $01^^^ x $02^                              = $06^^^^^^^ (kN)"});
    files.WriteTextForm("VEK_KSIJ25.PFM", {"    Ru = 8 x $00^^^^ x $01^^^ x $02^                              = $06^^^^^^^ (kN)"});
    // Ra is Ru / F alone, and the weight is listed separately because the closing condition adds
    // it to the axial force. $03 names the corrosion basis of that weight.
    files.WriteTextForm("VEK_KSIJ26.PFM", {
        "",
        "          Ru    $00^^^^^^^",
        "    Ra = ── = ─────                                        = $02^^^^^ (kN)",
        "          F        $01",
        "",
        "    W  ($03^^^)                                                   = $04^^^^^ (kN)",
        "",
        "   許容軸方向支持力 ≧ 軸方向力 + 杭の自重                        ならば  O.K.",
        "",
    });
    // The O.K. and N.G. forms have identical fields and differ in the sign and the verdict, so one
    // fill serves both. Equality belongs to O.K., as in Judge.
    files.WriteTextForm("VEK_KSIJ27.PFM", {"      $00^^^^^ (kN)   ≧ $01^^^^^ + $02^^^ = $03^^^^^ (kN)        ・・・  O.K."});
    files.WriteTextForm("VEK_KSIJ28.PFM", {"      $00^^^^^ (kN)   <  $01^^^^^ + $02^^^ = $03^^^^^ (kN)        ・・・  N.G."});
    // WritePullOut fills this form and form 33 of the inner-excavation set, so the twelve fields
    // $00 to $11 must keep the same meaning in both.
    files.WriteTextForm("VEK_KSIJ29.PFM", {
        "    Ru = ( Σ2・Ni・Li + ΣCai・Li )・U",
        "",
        "    U  = π・B      = π・$00^^^                                  = $01^^^   (m)",
        "",
        "    Ru = ($02^^^ +$03^^^ ) x $04^^^                               = $05^^^^^^^ (kN)",
        "",
        "    W  ($06^^^)                                                   = $07^^^^^ (kN)",
        "",
        "              Ru             $09^^^^^^^",
        "    Ra = W + ── = $08^^^ + ─────                           = $11^^^^^ (kN)",
        "              F                 $10",
        "",
        "   許容軸方向支持力 ≧ 軸方向力                                   ならば  O.K.",
        "",
    });
    // The weight is already inside the pull-out Ra, so only the force stands on the right-hand
    // side.
    files.WriteTextForm("VEK_KSIJ30.PFM", {"      $00^^^^^ (kN)   ≧ $01^^^^                                  ・・・  O.K."});
    files.WriteTextForm("VEK_KSIJ31.PFM", {"      $00^^^^^ (kN)   <  $01^^^^                                  ・・・  N.G."});
}

// The rule2002 flag changes only the text of the two introductory pages. Formula lines for both
// rules are always written, as 17 and 18 and as 31 and 32, and each pile picks its own.
void WriteBearingFormsInnerExcavation(const ReportFiles& files, bool rule2002) {
    // The rules differ in the friction factors: N = 10 over 3 m counts as 30 or, by the 2002 rule,
    // 60, and an adhesion of 50 over 2 m as 50 or 80. The limit of 100.0 is stated for the
    // adhesion after its factor, so that line has to change with the formula.
    files.WriteTextForm("VEK_KSIJ00.PFM", {
        "",
        rule2002 ? "      Ru = qd・Ap + ( Σ2・Ni・Li + Σ0.8・Cai・Li )・U" : "      Ru = qd・Ap + ( ΣNi・Li + Σ0.5・Cai・Li )・U",
        "",
        "             Ru",
        "      Ra = ───",
        "             F",
        "",
        "   ここに",
        "     Ru : 杭の極限支持力                                (kN)",
        "     Ra : 杭の許容支持力                                (kN)",
        "     qd : 杭先端で支持する単位面積当たりの極限支持力 (kN/m$U2$Z)",
        "     Ap : 杭の先端面積                                  (m$U2$Z)",
        "     U  : 杭の周長           U = π・B                   (m)",
        "     B  : 杭径                                           (m)",
        "     Li : 層の厚さ                                       (m)",
        "     Ni : 砂質土層内の平均N値                               ",
        rule2002 ? "     Cai: 粘性土層内の平均付着力(0.8・Cai≦100.0)    (kN/m$U2$Z)" : "     Cai: 粘性土層内の平均付着力(0.5・Cai≦100.0)    (kN/m$U2$Z)",
        "     F  : 安全率                                            ",
        "",
        "   ただし qd は次式により算定するものとする",
        "",
        "       最終打撃方式                           qd = 300/5・N・a",
        "",
        "       セメントミルク噴出攪拌方式(砂層)       qd = 150・N",
        "",
        "       セメントミルク噴出攪拌方式(砂礫層)     qd = 200・N",
        "",
        "       コンクリート打設方式(砂礫層及び砂層)   qd = 3000",
        "",
        "       コンクリート打設方式(良質な砂礫層)     qd = 5000",
        "",
        "       コンクリート打設方式(砂質粘性土層)     qd = 3・qu",
        "",
        "   ここに",
        "     N  : 杭先端地盤平均N値",
        "     a  : 支持層への換算根入れ/杭径",
        "     qu : 一軸圧縮強度                               (kN/m$U2$Z)",
        "",
    });
    // The friction factors and the adhesion limit switch on the same flag as in form 00, so the
    // push-in and pull-out pages state the same rule.
    files.WriteTextForm("VEK_KSIJ01.PFM", {
        "",
        rule2002 ? "      Ru = ( Σ2・Ni・Li + Σ0.8・Cai・Li )・U" : "      Ru = ( ΣNi・Li + Σ0.5・Cai・Li )・U",
        "",
        "                 Ru",
        "      Ra = W + ───",
        "                 F",
        "",
        "   ここに",
        "     Ru : 杭の極限支持力                                (kN)",
        "     Ra : 杭の許容支持力                                (kN)",
        "     As : 杭の周表面積      As = U・Li                  (m$U2$Z)",
        "     U  : 杭の周長           U = π・B                   (m)",
        "     B  : 杭径                                           (m)",
        "     Li : 層の厚さ                                       (m)",
        "     Ni : 砂質土層内の平均N値                               ",
        rule2002 ? "     Cai: 粘性土層内の平均付着力(0.8・Cai≦100.0)    (kN/m$U2$Z)" : "     Cai: 粘性土層内の平均付着力(0.5・Cai≦100.0)    (kN/m$U2$Z)",
        "     W  : 杭の自重                                      (kN)",
        "     F  : 安全率                                            ",
        "",
        "   ただし W は次式により算定するものとする",
        "",
        "      W = A・γ・L",
        "",
        "   ここに",
        "     A  : 杭の断面積                                    (m$U2$Z)",
        "     γ : 杭の単位体積重量                           (kN/m$U3$Z)",
        "     L  : 杭の長さ                                       (m)",
        "",
    });
    files.WriteTextForm("VEK_KSIJ99.PFM", {""});
    // The second header row holds $01 and $02 where the term titles go. The titles depend on the
    // pile's rule, so WriteLayerTable fills them each time it places this header.
    WriteCommonForms(files, ",層　厚,平均 N値,,付着力,", ",Li,Ni,$01,Ci,$02");
    // In this set 17 and 18 separate the two friction rules, not sand from clay as in the driven
    // set.
    files.WriteTextForm("VEK_KSIJ17.PFM", {"    Ru = qd・Ap + ( ΣNi・Li + Σ0.5・Cai・Li )・U"});
    files.WriteTextForm("VEK_KSIJ18.PFM", {"    Ru = qd・Ap + ( Σ2・Ni・Li + Σ0.8・Cai・Li )・U"});
    // The name of the construction method comes first, and one of forms 20 to 24 follows with the
    // matching qd.
    files.WriteTextForm("VEK_KSIJ19.PFM", {
        "",
        "    qd : $00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
        "",
    });
    // N fills $00 and $02, and the ratio a fills $01 and $03. The data line and the formula
    // therefore need the same pair of values, as in 300 / 5 x 30.0 x 5.00 = 9000.0.
    files.WriteTextForm("VEK_KSIJ20.PFM", {
        "    先端地盤平均N値 $00^^      支持層への換算根入れ/杭径 $01^^^",
        "",
        "    qd = 300 / 5 x $02^^ x $03^^^                                = $04^^^   (kN/m$U2$Z)",
    });
    // Forms 21 and 22 take the same three values. The factor 150 or 200 is fixed text, so it must
    // agree with the one behind the stored qd.
    files.WriteTextForm("VEK_KSIJ21.PFM", {
        "    先端地盤平均N値 $00^^                                      ",
        "",
        "    qd = 150 x $01^^                                             = $02^^^   (kN/m$U2$Z)",
    });
    files.WriteTextForm("VEK_KSIJ22.PFM", {
        "      先端地盤平均N値 $00^^                                      ",
        "",
        "    qd = 200 x $01^^                                             = $02^^^   (kN/m$U2$Z)",
    });
    // Shared by the two concrete methods with a fixed qd; the 3000 or 5000 of form 00 arrives as
    // the value.
    files.WriteTextForm("VEK_KSIJ23.PFM", {"    qd = $00^^^ (kN/m$U2$Z)"});
    // qu is shown as data and again in the product: 400.00 gives 3 x 400.00 = 1200.0.
    files.WriteTextForm("VEK_KSIJ24.PFM", {
        "    一軸圧縮強度 q$Su$Z   $00^^^                                    ",
        "",
        "    qd = 3 x $01^^^                                              = $02^^^   (kN/m$U2$Z)",
    });
    // Tip area and perimeter share one form because no N derivation comes between them as it does
    // for driven piles. B = 0.5 fills $00 and $02 and gives 0.196 and 1.571.
    files.WriteTextForm("VEK_KSIJ25.PFM", {
        "",
        "",
        "           π・B$U2$Z      π x $00^^^$U2$Z",
        "    Ap =   ───   = ───────                             = $01^^^   (m$U2$Z)",
        "             4              4",
        "",
        "",
        "    U  = π・B      = π・$02^^^                                 = $03^^^   (m)",
        "",
    });
    // With qd = 4500.0, Ap = 0.196, sums of 60.0 and 80.0 and U = 1.571, the line reads 882 + 140
    // x 1.571 = 1101.940.
    files.WriteTextForm("VEK_KSIJ26.PFM", {"    Ru = $00^^^^ x $01^^^^ + ($02^^^ +$03^^^ ) x $04^^^          = $05^^^^^^^ (kN)"});
    // The result stays $05, as in form 26, although $02 to $04 are missing, because
    // WriteInnerTipCapacity fills index 5 in either case.
    files.WriteTextForm("VEK_KSIJ27.PFM", {"    Ru = $00^^^^ x $01^^^^                                       = $05^^^^^^^ (kN)"});
    // Has the same five fields as form 26 of the driven set, so WriteAllowable can fill both.
    files.WriteTextForm("VEK_KSIJ28.PFM", {
        "",
        "          Ru    $00^^^^^^^",
        "    Ra = ── = ─────                                       = $02^^^^^ (kN)",
        "          F        $01",
        "",
        "    W  ($03^^^)                                                  = $04^^^^^ (kN)",
        "",
        "   許容軸方向支持力 ≧ 軸方向力 + 杭の自重                        ならば  O.K.",
        "",
    });
    // These take the four values of a gross Ra: the capacity, P, W and their sum.
    files.WriteTextForm("VEK_KSIJ29.PFM", {"      $00^^^^^ (kN)   ≧ $01^^^^^ + $02^^^ = $03^^^^^ (kN)        ・・・  O.K."});
    files.WriteTextForm("VEK_KSIJ30.PFM", {"      $00^^^^^ (kN)   <  $01^^^^^ + $02^^^ = $03^^^^^ (kN)        ・・・  N.G."});
    // Only the friction formula, one form per rule. The driven set has this line inside its form
    // 29 because its factors never vary.
    files.WriteTextForm("VEK_KSIJ31.PFM", {"    Ru = ( ΣNi・Li + Σ0.5・Cai・Li )・U"});
    files.WriteTextForm("VEK_KSIJ32.PFM", {"    Ru = ( Σ2・Ni・Li + Σ0.8・Cai・Li )・U"});
    // Begins with the perimeter, since form 31 or 32 has already given the formula. With sums of
    // 60.0 and 80.0 and U = 1.571, Ru is 219.940.
    files.WriteTextForm("VEK_KSIJ33.PFM", {
        "",
        "    U  = π・B      = π・$00^^^                                 = $01^^^   (m)",
        "",
        "    Ru = ($02^^^ +$03^^^ ) x $04^^^                              = $05^^^^^^^ (kN)",
        "",
        "    W  ($06^^^)                                                  = $07^^^^^ (kN)",
        "",
        "              Ru             $09^^^^^^^",
        "    Ra = W + ── = $08^^^ + ─────                          = $11^^^^^ (kN)",
        "              F                 $10",
        "",
        "   許容軸方向支持力 ≧ 軸方向力                                   ならば  O.K.",
        "",
    });
    // Same two fields as 30 and 31 of the driven set, filled by the same function, which prints
    // the force without its sign.
    files.WriteTextForm("VEK_KSIJ34.PFM", {"      $00^^^^^ (kN)   ≧ $01^^^^                                  ・・・  O.K."});
    files.WriteTextForm("VEK_KSIJ35.PFM", {"      $00^^^^^ (kN)   <  $01^^^^                                  ・・・  N.G."});
}

// Ra of an embedded pile is net of its weight (Ra = (1/F){...} − W), so its
// push-in rule and judgement compare the axial force alone with Ra.
void WriteBearingFormsEmbedded(const ReportFiles& files) {
    // No Ru is defined here: the page goes straight to Ra, with the weight taken off after the
    // division by F. The note under Ra tells the reader to compare it with the load P from the
    // structure alone.
    files.WriteTextForm("VEK_KSIJ00.PFM", {
        "",
        "            1",
        "      Ra = ─ { 200・η・N・Ap + ( Σ2・Ns・Ls + Σ10・Nc・Lc )・ψ} - W",
        "            F",
        "",
        "   ここに",
        "     Ra : 長期許容支持力                                (kN)",
        "          (杭自重 W を差し引いた値。上部構造からの荷重 P に対して適用)",
        "     η : 開端杭の閉塞効力 (閉端杭ではη = 1.0)",
        "     N  : 先端抵抗N値",
        "          (杭先端より下へ1.0d～上へ4.0dの間の実測N値の平均)",
        "     Ap : 杭の先端の全断面積                            (m$U2$Z)",
        "     Ns : 杭周地盤中の砂質部分の実測N値の平均",
        "     Ls : 杭周地盤中の砂質部分にある杭長                 (m)",
        "     Nc : 杭周地盤中の粘性土部分の実測N値の平均",
        "          ただし実測値のうちN = 0は0.5とみなし、またその上限は4とする",
        "     Lc : 杭周地盤中の粘性土部分にある杭長               (m)",
        "     ψ : 杭の周長    ψ = π・B                         (m)",
        "     W  : 杭の自重                                      (kN)",
        "     B  : 杭径                                           (m)",
        "     F  : 安全率",
        "",
        "",
    });
    // The symbols are not explained again, as form 00 is placed just before it and defines them.
    files.WriteTextForm("VEK_KSIJ01.PFM", {
        "",
        "            1",
        "      Ra = ─ ( Σ2・Ns・Ls + Σ10・Nc・Lc )・ψ + W",
        "            F",
        "",
        "",
    });
    files.WriteTextForm("VEK_KSIJ99.PFM", {""});
    // Both value columns are N values, Ns for sand and Nc for clay, so this set goes with the
    // clayN option of WriteLayerTable. A clay layer with Nc = 3 over 2 m shows 3.000 and 60.000.
    WriteCommonForms(files, ",層　厚,平均 N値,,平均 N値,", ",Li,Ns (砂),2・Ns・Li,Nc (粘),10・Nc・Li");
    // One form holds the whole push-in derivation, with 17 fields from $00 to $16. With η = 1, N =
    // 30, Ap = 0.126, sums of 60 and 40, ψ = 1.257, F = 3 and W = 20, it gives (756 + 125.7) / 3 -
    // 20 = 273.900.
    files.WriteTextForm("VEK_KSIJ17.PFM", {
        "          1",
        "    Ra = ─ { 200・η・N・Ap + ( Σ2・Ns・Ls + Σ10・Nc・Lc )・ψ} - W",
        "          F",
        "",
        "           π・B$U2$Z      π x $00^^^$U2$Z",
        "    Ap =   ───   = ──────                               = $01^^^   (m$U2$Z)",
        "              4             4",
        "",
        "",
        "    ψ = π・B      = π・$02^^^                                 = $03^^^   (m)",
        "",
        "    η = $04^",
        "",
        "    N  = $05^",
        "",
        "    W  ($06^^^)                                                  = $07^^^^^ (kN)",
        "",
        "           1",
        "    Ra = ─── x {200 x $08^ x $09^ x $10^^^",
        "          $11",
        "        + ($12^^^ +$13^^^ ) x $14^^^ } - $15^^^                  = $16^^^^^ (kN)",
        "",
        "",
        "   許容軸方向支持力 ≧ 軸方向力                                   ならば  O.K.",
        "",
    });
    // Just two fields, for a net Ra; the weight must not be added here, as form 17 has already
    // subtracted it.
    files.WriteTextForm("VEK_KSIJ18.PFM", {"      $00^^^^^ (kN)  ≧ $01^^^^^ (kN)                             ・・・  O.K."});
    files.WriteTextForm("VEK_KSIJ19.PFM", {"      $00^^^^^ (kN)  <  $01^^^^^ (kN)                             ・・・  N.G."});
    // Unlike the pull-out forms of the other sets, it shows no separate Ru and gives the weight
    // before the result. Its fields are therefore numbered differently and WriteEmbeddedPile fills
    // them itself.
    files.WriteTextForm("VEK_KSIJ20.PFM", {
        "          1",
        "    Ra = ─ ( Σ2・Ns・Ls + Σ10・Nc・Lc )・ψ + W",
        "          F",
        "",
        "    ψ = π・B      = π・$00^^^                                 = $01^^^   (m)",
        "",
        "    W  ($02^^^)                                                  = $03^^^^^ (kN)",
        "",
        "           1",
        "    Ra = ─── x ($04^^^ +$05^^^ ) x $06^^^ } + $07^^^          = $09^^^^^ (kN)",
        "          $08",
        "",
        "   許容軸方向支持力 ≧ 軸方向力                                   ならば  O.K.",
        "",
    });
    // The pull-out pair, filled with Ra and the size of the force. The weight is already in Ra,
    // added in form 20.
    files.WriteTextForm("VEK_KSIJ21.PFM", {"      $00^^^^^ (kN)   ≧ $01^^^^                                  ・・・  O.K."});
    files.WriteTextForm("VEK_KSIJ22.PFM", {"      $00^^^^^ (kN)   <  $01^^^^                                  ・・・  N.G."});
}

}  // namespace

// Any variant other than 0 or 1 counts as embedded, as in WriteCase. The excavation code matters
// only for variant 1, where any nonzero value selects the 2002 wording.
void WriteBearingForms(const ReportFiles& files, int formulaVariant, int innerExcavationCode) {
    if (formulaVariant == 0)
        WriteBearingFormsDriven(files);
    else if (formulaVariant == 1)
        WriteBearingFormsInnerExcavation(files, innerExcavationCode != 0);
    else
        WriteBearingFormsEmbedded(files);
}

}  // namespace report
