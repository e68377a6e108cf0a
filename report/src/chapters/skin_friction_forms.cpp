// Chapter 6's forms: one set per pile installation type under the same
// names, so a run writes exactly one set. The texts are the report's own,
// kept byte for byte, slips included.

#include "bearing_bodies.hpp"

namespace report {

namespace {

// Writes the text and table forms from which the negative-friction chapter is put together.
// WriteSkinFrictionForms picks one of three set writers by the formula variant; each writes the
// shared forms with its own method text, then its numbered forms for the formulas, layer tables,
// tip capacity and stability check. The functions returning line lists hold the longer texts. A
// field such as $00^^^^^ is filled by index from skin_friction.cpp, and its length, carets
// included, is the width of the value printed there, so a form and its Value calls have to change
// together.
const std::vector<std::string>& DrivenMethod() {
    static const std::vector<std::string> lines = {
        "",
        "  《負の周面摩擦の最大値》",
        "",
        "                                  qui・Li",
        "    Rnf,max = ( Σ2・Nsi・Li + Σ──── ) ・U",
        "                                     2",
        "",
        "   ここに",
        "     Rnf,max : 負の周面摩擦の最大値                     (kN)",
        "     Nsi     : 層内での平均N値(砂質土)",
        "     qui     : 層内での平均一軸圧縮強度(粘性土)      (kN/m$U2$Z)",
        "     Li      : 層の厚さ                                  (m)",
        "     U       : 杭の周長      U = π・B                   (m)",
        "     B       : 杭径                                      (m)",
        "",
        "",
        "  《杭の先端支持力》",
        "",
        "  〔支持層：砂質土〕",
        "",
        "    Rp      = 300・N・Ap・α + 2・Ns・L・U",
        "",
        "   ここに",
        "     Rp      : 杭の先端支持力                           (kN)",
        "     N       : 杭の先端地盤のN値",
        "     Ap      : 杭の先端面積                             (m$U2$Z)",
        "     L       : 杭が支持地盤中に貫入している長さ          (m)",
        "     Ns      : L 区間での平均N値(砂質土)",
        "",
        "  〔支持層：粘性土〕",
        "",
        "    Rp      = 8・Cp・Ap・α + Ca・L・U",
        "",
        "   ここに",
        "     Cp      : 杭先端位置での粘着力                  (kN/m$U2$Z)",
        "     L       : 杭が支持地盤中に貫入している長さ          (m)",
        "     Ca      : L 区間での平均付着力(粘性土)          (kN/m$U2$Z)",
        "",
        "",
        "  《安定検討》",
        "",
        "   負の周面摩擦が作用する場合の軸方向許容支持力は",
        "   次の二式を満足しなければならない",
        "",
        "                1",
        "    Ra     ≦ ──・Rp - Rnf,max",
        "               1.2",
        "",
        "    Ra     ≦ σf・Ae - Rnf,max",
        "",
        "   ここに",
        "     Ra      : 軸方向許容支持力(常時)                   (kN)",
        "     Rp      : 杭の先端支持力(極限値)                   (kN)",
        "     Rnf,max : 負の周面摩擦の最大値                     (kN)",
        "     σf     : 杭の降伏点圧縮応力度",
        "               または長期許容圧縮応力度の1.5倍       (kN/m$U2$Z)",
        "     Ae      : 杭の有効断面積                           (m$U2$Z)",
        "",
        "   ※ 摩擦杭ではこの検討を行いません",
    };
    // The list is a function-local static, built at the first call and alive until the program
    // ends, so the returned reference stays valid.
    return lines;
}

// Method text of the embedded pile, where both soils are reckoned from N and the perimeter is
// written ψ. By its clay rule a measured N of 0 counts as 0.5 and one of 7 as 4, so the friction
// per metre of clay lies between 10・0.5 = 5 and 10・4 = 40 kN/m². The text only states the rule;
// the chapter prints layer values that are already worked out.
const std::vector<std::string>& EmbeddedMethod() {
    static const std::vector<std::string> lines = {
        "",
        "  《負の周面摩擦の最大値》",
        "",
        "    Rnf,max = ( Σ2・Nsi・Lsi + Σ10・Nci・Lci )・ψ",
        "",
        "   ここに",
        "     Rnf,max : 負の周面摩擦の最大値                     (kN)",
        "     Nsi     : 杭周地盤中の砂質部分の実測N値の平均",
        "     Lsi     : 杭周地盤中の砂質部分にある杭長            (m)",
        "     Nci     : 杭周地盤中の粘性土部分の実測N値の平均",
        "               ただし実測値のうちN = 0は0.5とみなし、またその上限は4とする",
        "     Lci     : 杭周地盤中の粘土質部分にある杭長          (m)",
        "     ψ      : 杭の周長     ψ = π・B                   (m)",
        "     B       : 杭径                                      (m)",
        "",
        "",
        "  《杭の先端支持力》",
        "  〔支持層：砂質土〕",
        "",
        "    Rp      = 200・η・N・Ap + 2・Ns・L・ψ",
        "",
        "   ここに",
        "     Rp      : 杭の先端支持力                           (kN)",
        "     η      : 開端杭の閉塞効力 (閉端杭ではη = 1.0)",
        "     N       : 先端抵抗N値",
        "               (杭先端より下へ1.0d～上へ4.0dの間の実測N値の平均)",
        "     Ap      : 杭の先端の全断面積                       (m$U2$Z)",
        "     L       : 杭が支持地盤中に貫入している長さ          (m)",
        "     Ns      : L 区間での平均N値",
        "",
        "  〔支持層：粘性土〕",
        "",
        "    Rp      = 200・η・N・Ap + 10・Nc・L・ψ",
        "",
        "   ここに",
        "     L       : 杭が支持地盤中に貫入している長さ          (m)",
        "     Nc      : L 区間での粘性土部分の実測N値の平均",
        "               ただし実測値のうちN = 0は0.5とみなし、またその上限は4とする",
        "",
        "",
        "  《安定検討》",
        "",
        "   負の周面摩擦が作用する場合の軸方向許容支持力は",
        "   次の二式を満足しなければならない",
        "",
        "                1",
        "    Ra     ≦ ──・Rp - Rnf,max",
        "               1.2",
        "",
        "    Ra     ≦ σf・Ae - Rnf,max",
        "",
        "   ここに",
        "     Ra      : 軸方向許容支持力(常時)                   (kN)",
        "     Rp      : 杭の先端支持力  (極限値)                 (kN)",
        "     Rnf,max : 負の周面摩擦の最大値                     (kN)",
        "     σf     : 杭の降伏点圧縮応力度",
        "               または長期許容圧縮応力度の1.5倍       (kN/m$U2$Z)",
        "     Ae      : 杭の有効断面積                           (m$U2$Z)",
        "",
        "   ※ 摩擦杭ではこの検討を行いません",
    };
    return lines;
}

// Method text with the 1996 coefficients. WriteSkinFrictionFormsInnerExcavation replaces three of
// its lines by position for the 2002 rule, so adding or removing a line here shifts those
// positions.
const std::vector<std::string>& InnerMethod1996() {
    static const std::vector<std::string> lines = {
        "",
        "  《負の周面摩擦の最大値》",
        "",
        "    Rnf,max = ( ΣNsi・Li + Σ0.5・Cai・Li )・U",
        "",
        "   ここに",
        "     Rnf,max : 負の周面摩擦の最大値                     (kN)",
        "     Nsi     : 層内での平均N値(砂質土)",
        "     Cai     : 層内での平均付着力(粘性土)            (kN/m$U2$Z)",
        "     Li      : 層の厚さ                                  (m)",
        "     U       : 杭の周長      U = π・B                   (m)",
        "     B       : 杭径                                      (m)",
        "",
        "",
        "  《杭の先端支持力》",
        "",
        "  〔支持層：砂質土〕",
        "",
        "    Rp      = qd・Ap + Ns・L・U",
        "",
        "     Rp      : 杭の先端支持力                           (kN)",
        "     qd      : 杭先端での支持する単位面積当たりの極限支持力 (kN/m$U2$Z)",
        "     Ap      : 杭の先端面積                             (m$U2$Z)",
        "     L       : 杭が支持地盤中に貫入している長さ          (m)",
        "     Ns      : L 区間での平均N値",
        "",
        "",
        "  〔支持層：粘性土〕",
        "",
        "    Rp      = qd・Ap + 0.5・Ca・L ・U",
        "",
        "   ここに",
        "     L       : 杭が支持地盤中に貫入している長さ          (m)",
        "     Ca      : L 区間での平均付着力                  (kN/m$U2$Z)",
        "",
        "",
        "  《安定検討》",
        "",
        "   負の周面摩擦が作用する場合の軸方向許容支持力は",
        "   次の二式を満足しなければならない",
        "",
        "                1",
        "    Ra     ≦ ──・Rp - Rnf,max",
        "               1.2",
        "",
        "    Ra     ≦ σf・Ae - Rnf,max",
        "",
        "   ここに",
        "     Ra      : 軸方向許容支持力(常時)                   (kN)",
        "     Rp      : 杭の先端支持力(極限値)                   (kN)",
        "     Rnf,max : 負の周面摩擦の最大値                     (kN)",
        "     σf     : 杭の降伏点圧縮応力度",
        "               または長期許容圧縮応力度の1.5倍       (kN/m$U2$Z)",
        "     Ae      : 杭の有効断面積                           (m$U2$Z)",
        "",
        "   ※ 摩擦杭ではこの検討を行いません",
    };
    return lines;
}

const std::vector<std::string>& Stability() {
    static const std::vector<std::string> lines = {
        "",
        "",
        "  《安定検討》",
        "",
        "                 1",
        "    Ra       ≦ ──・Rp - Rnf,max",
        "                1.2",
        "",
        "                  1",
        "    $00^^^^^ $01──・$02^^^^^ - $03^^^^^ = $04^^^^^ (kN)          ・・・  $05^",
        "                 1.2",
        "",
        "    Ra       ≦ σf・Ae - Rnf,max",
        "",
        "    σf      =  $06 x 1.5 = $07^^ (N/mm$U2$Z)                        = $08^^^ (kN/m$U2$Z)",
        "",
        "    Ae       = π / 4 x ( $09^^$U2$Z - $10^^$U2$Z )                      = $11^^^^ (m$U2$Z)",
        "",
        "    $12^^^^^ $13$14^^^ x $15^^^^ -$16^^^^^ = $17^^^^^ (kN)          ・・・  $18^",
    };
    return lines;
}

// Same fields as Stability, with the fraction 1/1.2 set at other columns. $13 stands directly
// before $14, so the relation sign has no spacing from the form beyond its own three columns.
const std::vector<std::string>& InnerStability() {
    static const std::vector<std::string> lines = {
        "",
        "",
        "  《安定検討》",
        "",
        "               1",
        "    Ra     ≦ ──・Rp - Rnf,max",
        "              1.2",
        "",
        "                 1",
        "    $00^^^^^ $01──・$02^^^^^ - $03^^^^^ = $04^^^^^ (kN)          ・・・  $05^",
        "                1.2",
        "",
        "    Ra       ≦ σf・Ae - Rnf,max",
        "",
        "    σf      =  $06 x 1.5 = $07^^ (N/mm$U2$Z)                        = $08^^^ (kN/m$U2$Z)",
        "",
        "    Ae       = π / 4 x ( $09^^$U2$Z - $10^^$U2$Z )                      = $11^^^^ (m$U2$Z)",
        "",
        "    $12^^^^^ $13$14^^^ x $15^^^^ -$16^^^^^ = $17^^^^^ (kN)          ・・・  $18^",
    };
    return lines;
}

// Tip area for the inner-excavation and embedded sets, with the diameter in $00 and the area in
// $01: 0.800 m gives π・0.64/4 = 0.503 m². The driven set has a form of its own because its closure
// ratio takes $00 and moves these two up by one.
const std::vector<std::string>& TipArea() {
    static const std::vector<std::string> lines = {
        "",
        "                  π・B$U2$Z      π x $00^^^$U2$Z",
        "    Ap        =   ───   = ───────                      = $01^^^   (m$U2$Z)",
        "                    4              4",
        "",
    };
    return lines;
}

// Shared by the head, row and totals forms, which are separate files placed one under another;
// with different widths their columns would no longer line up.
const char* const kTableWidths = "6,8,10,14,10,14";

// A two-row table head.
void WriteTableHead(const ReportFiles& files, const char* name, const std::string& row1, const std::string& row2) {
    // Both rows need six comma-separated cells, one for each width, so a blank title still keeps
    // its comma.
    files.WriteTableForm(name, {"2,6,5,0", kTableWidths, {
        {"3,3,3,3,3,3", row1, "1011,1011,1011,1011,1011,1011"},
        {"3,3,3,3,3,3", row2, "1110,1110,1110,1110,1110,1110"},
    }});
}

// Fields count from 1 here, as LayerRow fills them: number, thickness, then N and friction term
// for sand in 3 and 4 and the clay pair in 5 and 6. The pair that does not apply gets dashes, so
// one form serves either soil.
void WriteLayerRowForm(const ReportFiles& files, const char* name) {
    files.WriteTableForm(name, {"1,6,5", kTableWidths, {
        {"1,1,1,1,1,1", "$01 ,$02 ,$03 ,$04 ,$05 ,$06 ", "1111,1111,1111,1111,1111,1111"},
    }});
}

// $01 and $02 sit in the fourth and sixth cells, under the sand and clay terms they add up. The @
// of the third column appears in the alignment, text and rule strings alike and has to stay in
// step in all three.
void WriteTotalsForm(const ReportFiles& files, const char* name) {
    files.WriteTableForm(name, {"1,6,5", kTableWidths, {
        {"3,3,@,1,3,1", "計,,@,$01 ,,$02 ", "1111,1111,@,1111,1111,1111"},
    }});
}

// The method form, the spacer, the friction-pile note and the two headings.
void WriteSharedForms(const ReportFiles& files, const std::vector<std::string>& method) {
    // Placed once, before the piles and without values, so the method text may hold no numbered
    // field.
    files.WriteTextForm("VEK_KSMN50.PFM", method);
    files.WriteTextForm("VEK_KSMN99.PFM", {""});
    // Placed right under the heading of a friction pile, in place of its tables and checks.
    files.WriteTextForm("VEK_KSMN90.PFM", {
        "",
        "  摩擦杭なので検討を行わない",
        "",
    });
    // WritePiles uses this heading when LastRow is 0 and the next one otherwise. The row name is
    // $02 although it is printed first, so that $00 and $01 mean the same in both.
    files.WriteTextForm("VEK_KSMN00.PFM", {"    $00^^^^^  $01^^^^^^^^^^^^^^^^^^^^^^^^^^^"});
    files.WriteTextForm("VEK_KSMN01.PFM", {"    $02^  $00^^^^^  $01^^^^^^^^^^^^^^^^^^^^^^^^^^^"});
    // The note of a pile without soil layers, under its heading.
    files.WriteTextForm("VEK_KSMN98.PFM", {"    （土層データがありません）"});
}

// Driven set. WriteDrivenTip chooses by stratum and by whether the tip friction counts, and the
// numbers must agree with the driven entry in FormsOf.
void WriteSkinFrictionFormsDriven(const ReportFiles& files) {
    WriteSharedForms(files, DrivenMethod());
    files.WriteTextForm("VEK_KSMN02.PFM", {
        "",
        "  《負の周面摩擦の最大値》",
        "",
        "                                    qui・Li",
        "      Rnf,max = ( Σ2・Nsi・Li + Σ──── ) ・U",
        "                                       2",
    });
    // The clay columns take qui and its term: qui = 40 over Li = 3 m gives 40・3/2 = 60 kN/m. The
    // bearing-stratum head below takes the adhesion Ca instead, while both tables share the row
    // and totals forms.
    WriteTableHead(files, "VEK_KSMN03.PFM", ",層  厚,平均 N値,,一軸圧縮,", ",Li,Nsi,2・Ns・Li,強度 qui,qui・Li/2");
    WriteLayerRowForm(files, "VEK_KSMN04.PFM");
    WriteTotalsForm(files, "VEK_KSMN05.PFM");
    WriteTableHead(files, "VEK_KSMN06.PFM", "支持,層  厚,平均 N値,,付着力,", "層,L,Ns,2・Ns・L,Ca,Ca・L");
    // $02 and $03 are the sand and clay sums and $04 the perimeter again: (300.0 + 60.0) x 2.513 =
    // 904.7 kN. The form calculates nothing; each figure arrives ready.
    files.WriteTextForm("VEK_KSMN07.PFM", {
        "",
        "    U         =   π・B    = π x $00^^^                         = $01^^^   (m)",
        "",
        "    Rnf,max   = ($02^^^ +$03^^^ ) x $04^^^                       = $05^^^^^ (kN)",
        "",
    });
    files.WriteTextForm("VEK_KSMN08.PFM", {
        "",
        "  《杭の先端支持力 ($00^^^^^^^^^^^^) 》",
        "",
    });
    files.WriteTextForm("VEK_KSMN09.PFM", {"    Rp        = 8・Cp・Ap・α + Ca・L・U"});
    files.WriteTextForm("VEK_KSMN10.PFM", {"    Rp        = 300・N・Ap・α + 2・Ns・L・U"});
    files.WriteTextForm("VEK_KSMN11.PFM", {
        "",
        "    閉塞率  α = $00^",
        "",
        "                  π・B$U2$Z      π x $01^^^$U2$Z",
        "    Ap        =   ───   = ───────                      = $02^^^   (m$U2$Z)",
        "                    4              4",
        "",
    });
    // Placed for a sandy stratum only, between the area and the capacity: N values of 40.0 and
    // 50.0 give 45.00.
    files.WriteTextForm("VEK_KSMN12.PFM", {
        "                  N$S1$Z + N$S2$Z     $00^ + $01^",
        "    N         = ───── = ───────                      = $02^^",
        "                     2             2",
        "",
    });
    // The four capacity forms pair sand and clay, with and without tip friction. In full, 300 x
    // 40.00 x 0.503 x 1.00 + 600.0 x 2.513 = 7543.8 kN.
    files.WriteTextForm("VEK_KSMN13.PFM", {"    Rp        = 300 x $00^^ x $01^^^ x $02^ + $03^^^ x $04^^^    = $05^^^^^ (kN)"});
    // $00 is seven columns wide here and five in the sandy form, matching the %7.3f and %5.2f that
    // WriteDrivenTip chooses between.
    files.WriteTextForm("VEK_KSMN14.PFM", {"    Rp        = 8 x $00^^^^ x $01^^^ x $02^ + $03^^^ x $04^^^    = $05^^^^^ (kN)"});
    // Without tip friction $03 and $04 drop out, but the capacity stays $05, so the caller writes
    // it by the same index in all four forms.
    files.WriteTextForm("VEK_KSMN15.PFM", {"    Rp        = 300 x $00^^ x $01^^^ x $02^                      = $05^^^^^ (kN)"});
    files.WriteTextForm("VEK_KSMN16.PFM", {"    Rp        = 8 x $00^^^^ x $01^^^ x $02^                      = $05^^^^^ (kN)"});
    files.WriteTextForm("VEK_KSMN17.PFM", Stability());
}

// Inner-excavation set. rule2002 changes the method text alone; the forms for a pile are written
// for both rules, because skin_friction.cpp chooses among them by the pile's own FormulaCodes[2].
void WriteSkinFrictionFormsInnerExcavation(const ReportFiles& files, bool rule2002) {
    // A copy, since the shared list is const and the 2002 lines must not alter it.
    std::vector<std::string> method = InnerMethod1996();
    if (rule2002) {
        // Positions count from 0 and blank lines count too: 3 is the Rnf,max formula, 18 the sandy
        // Rp and 29 the clay Rp. The 2002 rule doubles the sandy term and raises the clay factor
        // from 0.5 to 0.8.
        method[3] = "    Rnf,max = ( Σ2・Nsi・Li + Σ0.8・Cai・Li )・U";
        method[18] = "    Rp      = qd・Ap + 2・Ns・L・U";
        method[29] = "    Rp      = qd・Ap + 0.8・Ca・L ・U";
    }
    WriteSharedForms(files, method);
    files.WriteTextForm("VEK_KSMN02.PFM", {
        "",
        "  《負の周面摩擦の最大値》",
        "",
        "    Rnf,max = ( ΣNsi・Li + Σ0.5・Cai・Li )・U",
        "",
    });
    // A second formula form, which moves the table head, row and totals one number up from the
    // other two sets; FormsOf allows for this.
    files.WriteTextForm("VEK_KSMN03.PFM", {
        "",
        "  《負の周面摩擦の最大値》",
        "",
        "    Rnf,max = ( Σ2・Nsi・Li + Σ0.8・Cai・Li )・U",
        "",
    });
    // The titles over the two term columns are fields, since they differ by rule. WriteLayerTables
    // fills them after placing the head and again after naming it as the repeated header.
    WriteTableHead(files, "VEK_KSMN04.PFM", ",層  厚,平均 N値,,付着力,", ",Li,Nsi,$01,Cai,$02");
    WriteLayerRowForm(files, "VEK_KSMN05.PFM");
    WriteTotalsForm(files, "VEK_KSMN06.PFM");
    WriteTableHead(files, "VEK_KSMN07.PFM", "支持,層  厚,平均 N値,,付着力,", "層,L,Ns,$01,Ca,$02");
    files.WriteTextForm("VEK_KSMN08.PFM", {
        "",
        "    U         =   π・B    = π x $00^^^                         = $01^^^   (m)",
        "",
        "    Rnf,max   = ($02^^^ +$03^^^ ) x $04^^^                       = $05^^^^^ (kN)",
    });
    files.WriteTextForm("VEK_KSMN09.PFM", {
        "",
        "  《杭の先端支持力 ($00^^^^^^^^^^^^) 》",
        "",
    });
    // The clay formulas come first, then the sandy ones, each in the order 1996, 2002.
    files.WriteTextForm("VEK_KSMN10.PFM", {"    Rp        = qd・Ap + 0.5・Ca・L ・U"});
    files.WriteTextForm("VEK_KSMN11.PFM", {"    Rp        = qd・Ap + 0.8・Ca・L ・U"});
    files.WriteTextForm("VEK_KSMN12.PFM", {"    Rp        = qd・Ap + Ns・L・U"});
    files.WriteTextForm("VEK_KSMN13.PFM", {"    Rp        = qd・Ap + 2・Ns・L・U"});
    // This and the next five forms go to WriteInnerMethodQd as one list of names, in this order.
    files.WriteTextForm("VEK_KSMN14.PFM", {
        "",
        "    qd : $00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
        "",
    });
    // N = 30 with an embedment ratio of 4 gives 300/5 x 30 x 4 = 7200 kN/m². The two forms after
    // it have no ratio: the same N gives 150 x 30 = 4500 and 200 x 30 = 6000.
    files.WriteTextForm("VEK_KSMN15.PFM", {
        "    先端地盤平均N値 $00^^      支持層への換算根入れ/杭径 $01^^^",
        "",
        "    qd = 300 / 5 x $02^^ x $03^^^                                = $04^^^   (kN/m$U2$Z)",
    });
    files.WriteTextForm("VEK_KSMN16.PFM", {
        "    先端地盤平均N値 $00^^                                      ",
        "",
        "    qd = 150 x $01^^                                             = $02^^^   (kN/m$U2$Z)",
    });
    files.WriteTextForm("VEK_KSMN17.PFM", {
        "    先端地盤平均N値 $00^^                                      ",
        "",
        "    qd = 200 x $01^^                                             = $02^^^   (kN/m$U2$Z)",
    });
    files.WriteTextForm("VEK_KSMN18.PFM", {"    qd = $00^^^ (kN/m$U2$Z)"});
    files.WriteTextForm("VEK_KSMN19.PFM", {
        "    一軸圧縮強度    $00^^^ (kN/m$U2$Z)                             ",
        "",
        "    qd = 3 x $01^^^                                              = $02^^^   (kN/m$U2$Z)",
    });
    files.WriteTextForm("VEK_KSMN20.PFM", TipArea());
    // WriteInnerExcavationTip hands over this form and the next with one field index, 5, and one
    // format, %8.1f, for the capacity, so both must keep the result in $05 at eight columns.
    files.WriteTextForm("VEK_KSMN21.PFM", {"    Rp        = $00^^^^ x $01^^^^ + ($02^^^ + $03^^^ ) x $04^^^  = $05^^^^^ (kN)"});
    files.WriteTextForm("VEK_KSMN22.PFM", {"    Rp        = $00^^^^ x $01^^^^                                = $05^^^^^ (kN)"});
    files.WriteTextForm("VEK_KSMN23.PFM", InnerStability());
}

// Embedded set. It has no form numbered 09: WriteEmbeddedTip goes from the title in 08 to the clay
// formula in 10 or the sandy one in 11.
void WriteSkinFrictionFormsEmbedded(const ReportFiles& files) {
    WriteSharedForms(files, EmbeddedMethod());
    files.WriteTextForm("VEK_KSMN02.PFM", {
        "",
        "  《負の周面摩擦の最大値》",
        "",
        "    Rnf,max = ( Σ2・Nsi・Lsi + Σ10・Nci・Lci )・ψ",
        "",
    });
    // The third and fifth columns both show the layer's mean N, sand in one and clay in the other.
    // A clay N of 4 over 2 m gives 10・4・2 = 80 kN/m.
    WriteTableHead(files, "VEK_KSMN03.PFM", ",層  厚,平均 N値,,平均 N値,", ",Li,Nsi(砂),2・Nsi・Li,Nci(粘),10・Nci・ Li");
    WriteLayerRowForm(files, "VEK_KSMN04.PFM");
    WriteTotalsForm(files, "VEK_KSMN05.PFM");
    WriteTableHead(files, "VEK_KSMN06.PFM", ",層  厚,平均 N値,,平均 N値,", ",L,Ns(砂),2・Ns・L,Nc(粘),10・Nc・ L");
    files.WriteTextForm("VEK_KSMN07.PFM", {
        "",
        "    ψ        =   π・B    = π x $00^^^                         = $01^^^   (m)",
        "",
        "    Rnf,max   = ($02^^^ +$03^^^ ) x $04^^^                       = $05^^^^^ (kN)",
        "",
    });
    files.WriteTextForm("VEK_KSMN08.PFM", {
        "",
        "  《杭の先端支持力 ($00^^^^^^^^^^^^) 》",
        "",
    });
    files.WriteTextForm("VEK_KSMN10.PFM", {"    Rp        = 200・η・N・Ap + 10・Nc・L・ψ"});
    files.WriteTextForm("VEK_KSMN11.PFM", {"    Rp        = 200・η・N・Ap + 2・Ns・L・ψ"});
    files.WriteTextForm("VEK_KSMN12.PFM", TipArea());
    // $00 is η, which WriteEmbeddedTip takes from TipN1, and $01 is N from TipN2; in the driven
    // set those two members are the N values being averaged. 200 x 0.80 x 40.0 x 0.503 + 600.0 x
    // 2.513 = 4727.0 kN. The friction term is always printed, as this set has no form without it.
    files.WriteTextForm("VEK_KSMN13.PFM", {"    Rp        = 200 x $00^ x $01^^ x $02^^^ + $03^^^ x $04^^^    = $05^^^^^ (kN)"});
    files.WriteTextForm("VEK_KSMN14.PFM", Stability());
}

}  // namespace

// Any variant other than 0 and 1 counts as embedded, the same mapping WritePiles uses. The two
// must agree, because one number names different forms in different sets: 14 is a clay capacity
// line, a qd title or the stability check. innerExcavationCode matters for variant 1 alone.
void WriteSkinFrictionForms(const ReportFiles& files, int formulaVariant, int innerExcavationCode) {
    if (formulaVariant == 0)
        WriteSkinFrictionFormsDriven(files);
    else if (formulaVariant == 1)
        WriteSkinFrictionFormsInnerExcavation(files, innerExcavationCode != 0);
    else
        WriteSkinFrictionFormsEmbedded(files);
}

}  // namespace report
