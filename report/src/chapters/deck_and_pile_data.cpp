// Chapter 3, deck and pile data, model and load lists: VEK_03SHGN.PDT.
// The section constants of the deck and of every pile segment, the frame
// model as the analysis read it (datalist.csv), and per studied design case
// its loads with their figure.

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "common/numeric.hpp"
#include "common/refusal.hpp"
#include "exchange/design_cases.hpp"
#include "pile_grid.hpp"
#include "report/chapters.hpp"
#include "report/figures.hpp"
#include "report/job.hpp"

namespace report {

namespace {

// Most tables are a pair of forms: the titles, placed once and given to RepeatHeader, and a row
// form placed once per line. Both must keep the same column widths, here 16,10,10,10,12,12, or the
// rules of titles and rows no longer meet. The first two numbers of a table match its rows and
// columns: "3,6" for three title rows of six columns.
void WriteSectionForms(const ReportFiles& files) {
    // One empty line, which the chapter places wherever it needs a gap or, with PlaceOnNewPage,
    // something to open a page with.
    files.WriteTextForm("VEK_SGN99.PFM", {""});
    files.WriteTableForm("VEK_SGN00.PFM", {"3,6,2,1", "16,10,10,10,12,12", {
        {"3,3,3,3,3,3", ",幅,厚さ,断面積 A,断面二次 I,弾性係数 E", "1011,1011,1011,1011,1011,1011"},
        {"3,3,3,3,3,3", ",,,,モーメント,", "1010,1010,1010,1010,1010,1010"},
        {"3,3,3,3,3,3", ",(m),(m),(cm$U2$Z),(cm$U4$Z),(kN/m$U2$Z)", "1110,1110,1110,1110,1110,1110"},
    }});
    // Field 00 takes the name and 01 to 05 the columns from left to right. SectionRow and
    // WriteRcDeckSpecs both fill this row, so renumbering a field means changing both.
    files.WriteTableForm("VEK_SGN01.PFM", {"1,6,2", "16,10,10,10,12,12", {
        {"3,1,1,1,1,1", "$00,$01 ,$02 ,$03 ,$04 ,$05 ", "1111,1111,1111,1111,1111,1111"},
    }, true});
    // Titles over a table end in a blank line, clear of its top rule.
    files.WriteTextForm("VEK_SGN02.PFM", {"     上部工の諸定数                     $00^^^^^^^^^^^^^^^^^^^^^^^^^^^", ""});
    // The second line shows the steel modulus the script gives as fields 00
    // and 01; without it the pile constants would not say which E they use.
    files.WriteTextForm("VEK_SGN03.PFM", {
        "   各層での杭の諸定数",
        "   杭のヤング係数 Es : $00^^×10$01^^ (kN/m$U2$Z)",
        "",
    });
    // The member's levels, "18層(-105.800～-112.500)" on a long pile, a blank
    // column inside the rules.
    files.WriteTableForm("VEK_SGN04.PFM", {"3,6,2,1", "26,10,10,10,10,12", {
        {"3,3,3,3,3,3", "$00,層厚 L,杭径 D,厚み t,断面積,断面二次 I", "1011,1011,1011,1011,1011,1011"},
        {"3,3,3,3,3,3", ",,,,A,モーメント", "1010,1010,1010,1010,1010,1010"},
        {"3,3,3,3,3,3", ",(m),(mm),(mm),(cm$U2$Z),(cm$U4$Z)", "1110,1110,1110,1110,1110,1110"},
    }});
    files.WriteTableForm("VEK_SGN05.PFM", {"1,6,2", "26,10,10,10,10,12", {
        {"3,1,1,1,1,1", "$00,$01 ,$02 ,$03 ,$04 ,$05 ", "1111,1111,1111,1111,1111,1111"},
    }, true});
}

void WriteModelForms(const ReportFiles& files) {
    // The number columns six wide: "番号" and a four-digit number with its
    // blank stand a blank column inside the rules.
    files.WriteTableForm("VEK_SGN06.PFM", {"2,8,2,0", "6,10,10,10,6,10,10,10", {
        {"3,3,@,@,3,3,@,@", "番号,節点座標,@,@,番号,節点座標,@,@", "1011,1111,@,@,1011,1111,@,@"},
        {"3,3,3,3,3,3,3,3", ",x 座標,y 座標,z 座標,,x 座標,y 座標,z 座標", "1110,1111,1111,1111,1110,1111,1111,1111"},
    }});
    // Two nodes to a row: fields 00 to 03 are the left one and 04 to 07 the right one, which is
    // why WriteNodeLists adds 4 to the field number for its second half.
    files.WriteTableForm("VEK_SGN07.PFM", {"1,8,2", "6,10,10,10,6,10,10,10", {
        {"1,1,1,1,1,1,1,1", "$00 ,$01 ,$02 ,$03 ,$04 ,$05 ,$06 ,$07 ", "1111,1111,1111,1111,1111,1111,1111,1111"},
    }});
    files.WriteTableForm("VEK_SGN08.PFM", {"1,2,2,0", "6,28", {
        {"3,3", "番号,結 合 条 件", "1111,1111"},
    }});
    files.WriteTableForm("VEK_SGN09.PFM", {"1,2,2", "6,28", {
        {"1,3", "$00 ,$01", "1111,1111"},
    }, true});
    files.WriteTableForm("VEK_SGN10.PFM", {"2,6,2,0", "6,6,6,14,16,16", {
        {"3,3,@,3,3,3", "部材,節  点,@,弾性係数,断 面 積,断面二次 I", "1011,1111,@,1011,1011,1011"},
        {"3,3,3,3,3,3", "番号,i,j,E (kN/m$U2$Z),A (m$U2$Z),モーメント(m$U4$Z)", "1110,1111,1111,1110,1110,1110"},
    }});
    // The fields start at 01 here, not 00; WriteMemberLists fills 1 to 6 to match.
    files.WriteTableForm("VEK_SGN11.PFM", {"1,6,2", "6,6,6,14,16,16", {
        {"1,1,1,1,1,1", "$01 ,$02 ,$03 ,$04 ,$05 ,$06 ", "1111,1111,1111,1111,1111,1111"},
    }, true});
    files.WriteTableForm("VEK_SGN12.PFM", {"2,7,2,0", "6,16,6,10,12,12,12", {
        {"3,3,3,3,3,@,@", "部材,Kh値の計算方法,N 値,E$S0$Z値,水平方向地盤反力バネ係数(kN/m$U3$Z),@,@",
         "1011,1011,1011,1011,1111,@,@"},
        {"3,3,3,3,3,3,3", "番号,,(回),(kN/m$U2$Z),Kh,in batter,out batter", "1110,1110,1110,1110,1111,1111,1111"},
    }});
    // The field numbers do not follow the columns: the method's name is field 10 in the second
    // column, and E0 is field 06 in the fourth. Values go in by number, so a column can move here
    // without touching WriteMemberLists.
    files.WriteTableForm("VEK_SGN13.PFM", {"1,7,2", "6,16,6,10,12,12,12", {
        {"1,3,1,1,1,1,1", "$01 ,$10,$02 ,$06 ,$03 ,$04 ,$05 ", "1111,1111,1111,1111,1111,1111,1111"},
    }});
    files.WriteTableForm("VEK_SGN14.PFM", {"2,2,2,0", "6,40", {
        {"3,3", "部材,特性値  β  (m$U-1$Z)", "1011,1011"},
        {"3,3", "番号,斜杭は in batter / out batter", "1110,1110"},
    }});
    files.WriteTableForm("VEK_SGN15.PFM", {"1,2,2", "6,40", {
        {"1,3", "$00 ,$01", "1111,1111"},
    }, true});
    // Placed under the spring list only when a listed member uses one of the two road bridge
    // methods.
    files.WriteTextForm("VEK_SGN16.PFM", {
        "",
        "      ※ Kh値の計算方法が道示の場合は地震時のKh値は常時のKh値を2倍して用いる",
    });
    files.WriteTextForm("VEK_GLT01.PFM", {"      $00^^^^^^^^^^^^^^^^^^^^^^^^^^", ""});
    // Titles are fields, since node loads and member loads share this header. A column's upper
    // title is field n and its lower one n + 4: "節点" in field 1 stands over "番号" in field 5.
    files.WriteTableForm("VEK_GLT02.PFM", {"2,4,6,0", "6,12,12,12", {
        {"3,3,3,3", "$01,$02,$03,$04", "1011,1011,1011,1011"},
        {"3,3,3,3", "$05,$06,$07,$08", "1110,1110,1110,1110"},
    }});
    files.WriteTableForm("VEK_GLT03.PFM", {"1,4,6", "6,12,12,12", {
        {"1,1,1,1", "$00 ,$01 ,$02 ,$03 ", "1111,1111,1111,1111"},
    }, true});
    // The signs under a load table, a line below it: clear of its bottom rule.
    files.WriteTextForm("VEK_GLT04.PFM", {"", "                            鉛直力↓ + , 水平力→ +", ""});
    // The horizontal loads of a seismic case shared by the pile rows' springs.
    files.WriteTextForm("VEK_GLT05.PFM", {"      $00" + std::string(70, '^'), ""});
    // The same with the connecting slab spread along the deck.
    files.WriteTextForm("VEK_GLT06.PFM", {"      $00" + std::string(70, '^'), "      $01" + std::string(70, '^'), ""});
}

void WriteGirderForms(const ReportFiles& files) {
    files.WriteTextForm("VEK_SGN20.PFM", {"  ホロー桁の諸元"});
    // Unlike the other tables this one holds its titles and values in a single form. The tens of a
    // field number give the line and the units the column: 12 is the area of the section with its
    // PC steel, 23 the cast-in-place second moment.
    files.WriteTableForm("VEK_SGN21.PFM", {"5,4,2", "28,14,14,14", {
        {"3,3,3,3", ",コンクリート,PC鋼材,場所打ち", "1011,1011,1011,1011"},
        {"3,3,3,3", ",総断面,換算断面,換算断面", "1110,1110,1110,1110"},
        {"3,1,1,1", "主  桁  上  縁        (cm),$01 ,$02 ,$03 ", "1111,1111,1111,1111"},
        {"3,1,1,1", "断    面    積       (cm$U2$Z),$11 ,$12 ,$13 ", "1111,1111,1111,1111"},
        {"3,1,1,1", "断面二次モーメント   (cm$U4$Z),$21 ,$22 ,$23 ", "1111,1111,1111,1111"},
    }});
}

// The text of the Kh methods; its formulas' bars, radicals and brackets are
// drawn by VEK_SGN30.PZK over the same lines.
void WriteKhMethodForms(const ReportFiles& files) {
    // Blanks and line breaks count here: the bars and brackets of VEK_SGN30.PZK are drawn at fixed
    // coordinates over this text. A line added, removed or shifted parts the formulas from their
    // strokes unless the records below move with it.
    files.WriteTextForm("VEK_SGN30.PFM", {
        "  Kh値の計算方法として次の5種類の方法より選択される",
        "",
        "   1) Kh値直接入力",
        "   2) Kh = 1500・N",
        "   3) 横山の図",
        "   4) N値→Kh値(道路橋示方書)",
        "",
        "            α       B$SH$Z ",
        "      Kh = ── E$S0$Z  ──    ・・・[1]",
        "           0.3      0.3 ",
        "",
        "             D              k$SH$ZD ",
        "      B$SH$Z =  ─      β =   ──     ・・・[2],[3]",
        "            β   ,       $U4$Z  4EI ",
        "",
        "       D  : 杭径(m)",
        "       EI : 杭の曲げ剛性",
        "       α : 地盤反力係数の推定に用いる係数   α = 1.0(常時) , α = 2.0(地震時)",
        "       E$S0$Z : 標準貫入試験のN値よりE$S0$Z = 2800Nで推定した変形係数(kN/m$U2$Z)",
        "       B$SH$Z : 換算載荷幅(m)",
        "       β : 1/βまでのαE$S0$Zの平均による特性値（地中部上端の腐食後の断面のI）(m$U-1$Z)",
        "       k$SH$Z : 1/βまでの深さの水平地盤反力係数の平均値(kN/m$U3$Z)",
        "",
        "    多層地盤での対象地盤におけるβは以下のように算定を行う",
        "      1. 1/βを仮定する",
        "      2. 1/βまでのαE$S0$Zを算出(αは常時の値を用いる)",
        "                           ∑(α$Si$Z・E$S0i$Z・L$Si$Z) ",
        "                   αE$S0$Z = ─────────",
        "                                (1/β)      ",
        "      3. 式[2]より換算載荷幅B$SH$Zを算出",
        "      4. k$SH0$Zを算出",
        "                           1  ",
        "                   k$SH0$Z  = ── αE$S0$Z",
        "                          0.3 ",
        "      5. k$SH$Zを算出",
        "                                B$SH$Z",
        "                   k$SH$Z   = k$SH0$Z  ──",
        "                               0.3 ",
        "      6. 式[3]よりβを算出",
        "      7. 1.のβと比較して等しくなるまで1.から計算を繰り返す",
        "",
        "   5) E$S0$Z値→Kh値(道路橋示方書)",
        "      算定式は4) N値→Kh値(道路橋示方書)と同じ",
        "       α : 地盤反力係数の推定に用いる係数   α = 4.0(常時) , α = 8.0(地震時)",
        "       E$S0$Z : 変形係数(kN/m$U2$Z)",
        "",
        "   粘性土でN値がない場合はqu→N値でKh値を算出する",
        "      N  = 2・C・X",
        "",
        "       C : 土層の粘着力(N/mm$U2$Z)",
        "       X : 一軸圧縮強度qu = N/X(N/mm$U2$Z)の分母の値",
        "",
    });
    // The figure is written record by record, not as a form, and opens with its own name. The
    // order of the list matters: each of the records "3" and "4" belongs directly after a K
    // record.
    ReportFile figure(files.Folder() / "VEK_SGN30.PZK");
    figure.Line("VEK_SGN30.PZK");
    for (const char* record : {
             "46 50", "P  975  700 1275  850  975 1000 3", "P 1225 1000  925  850 1225  700 3",
             "L  495 1355  500 1350 0 3", "L  500 1350  550 1400 0 3", "L  550 1400  600 1080 0 3",
             "L  600 1080  700 1080 0 3", "L 1245 1355 1250 1350 0 3", "L 1250 1350 1300 1400 0 3",
             "L 1300 1400 1350 1080 0 3", "L 1350 1080 1550 1080 0 3", "L 1010 1200 1090 1200 0 3",
             "L  610 1300  690 1300 0 3", "L  360 2000  440 2000 0 3", "L  710 2100  790 2100 0 3",
             "L 1255  710 1275  710 0 2", "L 1290  710 1335  710 0 2", "K 1300  700   50   50    0 2", "3",
             "K 1300  770   50   50    0 2", "4", "L 1610 2300 1690 2300 0 3", "L  560 2400  640 2400 0 3",
             "L  560 2500  640 2500 0 3", "L 1760 2800 1840 2800 0 3", "L  910 3800  990 3800 0 3",
             "L  660 3900  740 3900 0 3", "L  960 2500 1140 2500 0 3", "L  960 2700 1140 2700 0 3",
             "L 1560 3200 1740 3200 0 3", "P 1525 3500 1825 3650 1525 3800 3", "P 1775 3800 1475 3650 1775 3500 3",
             "L 1805 3510 1825 3510 0 2", "L 1840 3510 1885 3510 0 2", "K 1850 3500   50   50    0 2", "3",
             "K 1850 3570   50   50    0 2", "4"})
        figure.Line(record);
    figure.Close();
    files.WriteTextForm("VEK_SGN31.PFM", {"   斜角によるKh値の補正", ""});
    // Printed for the reader only; the corrected Kh values come ready from the job's members. Each
    // range leaves out its lower end and takes in its upper one, and neighbouring formulas agree
    // where they meet: at -10° both give 1.34, at 20° both give 0.50. Changed coefficients should
    // keep that.
    files.WriteTableForm("VEK_SGN32.PFM", {"7,2,5", "20,36", {
        {"3,3", "斜杭の傾き(度),算  定  式", "1111,1111"},
        {"3,3", "-30°<θ≦ -20°,Kh' = Kh x ( -0.051θ + 0.71)", "1011,1011"},
        {"3,3", "-20°<θ≦ -10°,Kh' = Kh x ( -0.039θ + 0.95)", "1010,1010"},
        {"3,3", "-10°<θ≦   0°,Kh' = Kh x ( -0.034θ + 1.00)", "1010,1010"},
        {"3,3", "  0°<θ≦  10°,Kh' = Kh x ( -0.026θ + 1.00)", "1010,1010"},
        {"3,3", " 10°<θ≦  20°,Kh' = Kh x ( -0.024θ + 0.98)", "1010,1010"},
        {"3,3", " 20°<θ≦  30°,Kh' = Kh x ( -0.017θ + 0.84)", "1110,1110"},
    }, true});
}

// Every form is written whatever the deck type, so an RC deck's run has the girder forms too. The
// chapter calls this before it opens its script, whose Place calls name these files.
void WriteDeckAndPileForms(const ReportFiles& files) {
    WriteSectionForms(files);
    WriteModelForms(files);
    WriteGirderForms(files);
    WriteKhMethodForms(files);
}

// "2.000×10$U8$Z": the value over its power of ten, and the power.
std::string WithPower(const char* format, double value, int power) {
    // The format is joined to the power's own before anything is printed, so it must take exactly
    // one double. 25000 with power 4 gives "2.500×10$U4$Z". The power is taken as given: one that
    // does not suit the value still prints a correct product, only with an unusual leading number.
    return Format(std::string(format) + "×10$U%d$Z", value / std::pow(10.0, power), power);
}
std::string WithPower(double value, int power) { return WithPower("%5.3f", value, power); }
// An area or second moment of power 0 is printed plain.
std::string WithPowerOrPlain(double value, int power) {
    // 0.85 with power 0 prints as 0.850 after seven blanks; every other power, negative ones
    // included, goes through WithPower.
    return power == 0 ? Format("       %5.3f", value) : WithPower(value, power);
}

// One row of the deck table for a PC section. With girder set, width and height are dashed out and
// only area, second moment and modulus are printed.
void SectionRow(ChapterScript& s, const exchange::DeckSection& x, std::string_view name, bool girder = false) {
    s.Place("VEK_SGN01.PFM");
    s.Value(0, name);
    if (girder) {
        s.Value(1, "――――");
        s.Value(2, "――――");
    } else {
        s.ValueF(1, "%7.3f", x.Width);
        s.ValueF(2, "%7.3f", x.Height);
    }
    s.ValueF(3, "%8.1f", x.Area);
    // The power is worked out from the value itself, so the two cannot disagree: 2500000 is shown
    // as 2.500 times ten to the sixth. The RC deck below uses the powers stored with its data
    // instead.
    s.Value(4, WithPower(x.Inertia, common::DecimalExponent(x.Inertia)));
    s.Value(5, WithPower(x.Modulus, common::DecimalExponent(x.Modulus)));
}

// Puts out the same table as SectionRow does, with a single row. The header is placed once and
// then registered for repetition; EndRepeatHeader has to follow the last row, or the titles would
// stay registered for whatever comes next.
void WriteRcDeckSpecs(const CRcDeckData& rc, ChapterScript& s) {
    s.Place("VEK_SGN02.PFM");
    s.Place("VEK_SGN00.PFM");
    s.RepeatHeader("VEK_SGN00.PFM");
    s.Place("VEK_SGN01.PFM");
    s.Value(0, "RC 床版");
    s.ValueF(1, "%7.3f", rc.Slab.Width);
    s.ValueF(2, "%7.3f", rc.Slab.Height);
    s.ValueF(3, "%8.1f", rc.Slab.Area);
    s.Value(4, WithPower(rc.Slab.Inertia, rc.SlabInertiaExponent));
    s.Value(5, WithPower(rc.Slab.Modulus, rc.SlabModulusExponent));
    s.EndRepeatHeader();
}

// Per column (the girder's gross section, with its PC steel, and the
// cast-in-place section) the centroid height, area and second moment.
void WriteGirderTable(const CPcDeckData& pc, ChapterScript& s) {
    // Of each girder section, entry 0 is the area, 1 the centroid height and 4 the second moment.
    // They are in metres and the table is in centimetres, hence the factors 100, 1e4 and 1e8: 0.45
    // m prints as 45.0 and 0.4 m2 as 4000. The cast-in-place values are printed unscaled, so they
    // must already be in centimetres.
    const auto& gross = pc.GirderSection[0];
    const auto& steel = pc.GirderSection[1];
    s.Place("VEK_SGN20.PFM");
    s.Place("VEK_SGN99.PFM");
    s.Place("VEK_SGN21.PFM");
    s.ValueF(1, "%10.1f", gross[1] * 100.0);
    s.ValueF(2, "%10.1f", steel[1] * 100.0);
    s.ValueF(3, "%10.1f", pc.CentroidHeight);
    s.ValueF(11, "%10.0f", gross[0] * 1e4);
    s.ValueF(12, "%10.0f", steel[0] * 1e4);
    s.ValueF(13, "%10.0f", pc.SectionArea);
    s.ValueF(21, "%10.0f", gross[4] * 1e8);
    s.ValueF(22, "%10.0f", steel[4] * 1e8);
    s.ValueF(23, "%10.0f", pc.InertiaH);
}

void WritePcDeckSpecs(const CReportJob& job, const CPcDeckData& pc, ChapterScript& s) {
    // Along the beams the three beam sections, whatever the count.
    const bool alongBeams = job.PcAlongBeam();
    // The beam layout reads sections 0, 1 and 2 by index, so it needs at least three and ignores
    // further ones. Otherwise the count is whatever the table holds, and the check below cannot
    // fail.
    const std::size_t rows = alongBeams ? 3 : pc.Sections.size();
    if (pc.Sections.size() < rows) throw common::Refusal("受梁の断面の表が断面の数に足りません（設計条件ファイル shgn.csv）");

    // This layout shows only the three beam sections and returns early; the girder table and the
    // girder count belong to the other one.
    if (alongBeams) {
        s.Place("VEK_SGN02.PFM");
        s.Place("VEK_SGN00.PFM");
        s.RepeatHeader("VEK_SGN00.PFM");
        SectionRow(s, pc.Sections[0], "受梁(杭 頭 部)");
        SectionRow(s, pc.Sections[1], "受梁(一 般 部)");
        SectionRow(s, pc.Sections[2], "受梁(ハンチ部)");
        s.EndRepeatHeader();
        return;
    }
    WriteGirderTable(pc, s);
    s.Place("VEK_SGN99.PFM");
    s.Place("VEK_SGN99.PFM");
    s.Place("VEK_SGN02.PFM");
    // Printed with six decimals because the effective count need not be a whole number.
    s.Value(0, Format("ホロー桁使用本数 : %.6f", pc.GirderWeights.EffectiveGirderCount));
    s.Place("VEK_SGN00.PFM");
    s.RepeatHeader("VEK_SGN00.PFM");
    // Rows are named by position: the first is the hollow girder, the second the horizontal part
    // of the beam, and every later one the vertical part. The order of the sections therefore
    // decides the names.
    for (std::size_t row = 0; row < rows; ++row)
        SectionRow(s, pc.Sections[row], row == 0 ? "ホ ロ ー 桁" : row == 1 ? "受梁(水 平 部)" : "受梁(鉛 直 部)", row == 0);
    s.EndRepeatHeader();
}

void WritePileSpecs(const CReportJob& job, ChapterScript& s) {
    // From kN/mm2 to the kN/m2 the form prints: 200 becomes 2.0e8, shown as "2.000" in field 0 and
    // the power 8 in field 1. The "×10" between them is part of the form, so WithPower is not used
    // here.
    const double modulus = job.Conditions.SteelModulus * 1e6;
    const int power = common::DecimalExponent(modulus);
    s.Heading(1, "鋼管杭の諸元");
    s.Place("VEK_SGN99.PFM");
    s.Place("VEK_SGN03.PFM");
    s.ValueF(0, "%5.3f", modulus / std::pow(10.0, power));
    s.ValueF(1, "$U%d$Z", power);
    ForEachPile(job, [&](int row, int column, const CPileData& pile) {
        // Asks for room for the pile's rows and four more, so a pile of six members asks for ten.
        s.KeepTogether(static_cast<int>(pile.Members.size()) + 4);
        const std::string label = Format("%-4s  杭  %2d列目", RowName(job, row), column + 1);
        s.Place("VEK_SGN04.PFM");
        s.Value(0, label);
        // The label is set again after this call because the repeated header has fields of its
        // own; without the second one a table continued on the next page would not say which pile
        // it shows.
        s.RepeatHeader("VEK_SGN04.PFM");
        s.Value(0, label);
        for (std::size_t k = 0; k < pile.Members.size(); ++k) {
            const exchange::PileMemberRow& member = pile.Members[k];
            s.Place("VEK_SGN05.PFM");
            // Layers count from 1 and the levels always carry a sign: the first member from 2.5
            // down to -1 reads " 1層( +2.500～ -1.000)".
            s.Value(0, Format("%2d層(%+7.3f～%+7.3f)", static_cast<int>(k) + 1, member.Top, member.Bottom));
            s.ValueF(1, "%6.3f", member.Length);
            s.ValueF(2, "%7.2f", member.Diameter);
            s.ValueF(3, "%7.2f", member.Thickness);
            s.ValueF(4, "%7.1f", member.Area);
            s.ValueF(5, "%10.1f", member.Inertia);
        }
        s.EndRepeatHeader();
    });
    s.ListHeading(1, "解析モデル図");
    s.PlaceFigureOnNewPage("ZM_FRM.PZK");
    s.Heading(1, "Kh値の計算方法");
    s.PlaceOnNewPage("VEK_SGN99.PFM");
    // Text and strokes go in with one call, since the figure is drawn over these very lines.
    s.PlaceWithFigure("VEK_SGN30.PFM", "VEK_SGN30.PZK", 3);
    s.Place("VEK_SGN31.PFM");
    s.Place("VEK_SGN32.PFM");
}

// Support codes beyond the four have no name; their row shows none.
std::string JointName(const CReportNode& n) {
    // Only a roller looks at RollerDirection: 0 is horizontal, any other value vertical. Kind 3
    // does not get this far, because WriteNodeLists skips such nodes.
    switch (n.SupportKind) {
    case 0: return " 固           定 ";
    case 1: return " ピ           ン ";
    case 2: return n.RollerDirection == 0 ? "水 平 ロ ー ラ ー" : "鉛 直 ロ ー ラ ー";
    default: return "";
    }
}

void WriteNodeLists(const CReportJob& job, ChapterScript& s) {
    const auto& nodes = job.Model.Nodes;
    s.Heading(1, "節点座標入力リスト");
    s.PlaceOnNewPage("VEK_SGN99.PFM");
    s.Place("VEK_SGN06.PFM");
    s.RepeatHeader("VEK_SGN06.PFM");
    // Takes two nodes a turn. With five nodes the rows hold 1 and 2, 3 and 4, then 5 alone; the
    // inner test on the size stops the last row from reading past the end.
    for (std::size_t i = 0; i < nodes.size(); i += 2) {
        s.Place("VEK_SGN07.PFM");
        for (std::size_t half = 0; half < 2 && i + half < nodes.size(); ++half) {
            const CReportNode& n = nodes[i + half];
            const int field = static_cast<int>(half) * 4;
            // NodeNumber counts from 0 and is printed from 1. The joint list below and the load
            // list print the index plus 1 instead, so the lists agree on a node only while nodes
            // are stored in the order of their numbers.
            s.ValueF(field, "%3d", n.NodeNumber + 1);
            s.ValueF(field + 1, "%8.3f", n.X);
            s.ValueF(field + 2, "%8.3f", n.Y);
            s.ValueF(field + 3, "%8.3f", n.Z);
        }
    }
    s.EndRepeatHeader();
    s.Place("VEK_SGN99.PFM");

    s.Heading(1, "結合条件");
    s.Place("VEK_SGN99.PFM");
    s.Place("VEK_SGN08.PFM");
    s.RepeatHeader("VEK_SGN08.PFM");
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Nodes of support kind 3 get no row, so the numbers in this list may have gaps.
        if (nodes[i].SupportKind == 3) continue;
        s.Place("VEK_SGN09.PFM");
        s.ValueF(0, "%3d", static_cast<int>(i) + 1);
        s.Value(1, JointName(nodes[i]));
    }
    s.EndRepeatHeader();
    s.Place("VEK_SGN99.PFM");
}

// Method codes beyond the six have no name; their row shows none. The
// sixth takes N of a clay from qu and Kh = 1500・N as the second does.
std::string KhMethodName(int code) {
    // Indexed by the method code, so the order is fixed. Codes 3 and 4 are the road bridge methods
    // that WriteMemberLists tests for by number.
    static constexpr const char* kNames[] = {"Kh値直接入力", "Kh = 1500・N", "横山の図", "N値→Kh値(道示)",
                                             "E0 →Kh値(道示)", "qu→N→1500・N"};
    return code >= 0 && code < 6 ? kNames[code] : "";
}

// Three lists over the same members: sections, spring constants and characteristic values. A
// member is always named by its index plus 1, also where the latter two lists and the load list
// leave members out, so a number can be followed from one list to another.
void WriteMemberLists(const CReportJob& job, ChapterScript& s) {
    const auto& members = job.Model.Members;
    s.Heading(1, "部材諸元リスト");
    s.PlaceOnNewPage("VEK_SGN99.PFM");
    s.Place("VEK_SGN10.PFM");
    s.RepeatHeader("VEK_SGN10.PFM");
    for (std::size_t i = 0; i < members.size(); ++i) {
        const CReportMember& m = members[i];
        s.Place("VEK_SGN11.PFM");
        s.ValueF(1, "%3d", static_cast<int>(i) + 1);
        s.ValueF(2, "%3d", m.NodeI + 1);
        s.ValueF(3, "%3d", m.NodeJ + 1);
        // Here the powers come from the job with their values, not from DecimalExponent as in the
        // deck table. The modulus gets one decimal, area and second moment three.
        s.Value(4, WithPower("%3.1f", m.Modulus, m.ModulusExponent));
        s.Value(5, WithPowerOrPlain(m.Area, m.AreaExponent));
        s.Value(6, WithPowerOrPlain(m.Inertia, m.InertiaExponent));
    }
    s.EndRepeatHeader();
    s.Place("VEK_SGN99.PFM");

    s.Heading(1, "水平方向地盤反力バネ係数リスト");
    s.PlaceOnNewPage("VEK_SGN99.PFM");
    s.Place("VEK_SGN12.PFM");
    s.RepeatHeader("VEK_SGN12.PFM");
    bool roadMethod = false;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const CReportMember& m = members[i];
        // Written as a negation so that a Kh that is not a number is skipped along with zero and
        // negative ones. The characteristic value list uses the same test, so both lists show the
        // same members.
        if (!(m.Kh > 0.0)) continue;
        // Set only by members that get a row, and kept once set; one such member is enough to
        // bring the note on the seismic Kh under the table.
        roadMethod = roadMethod || m.KhMethod == 3 || m.KhMethod == 4;
        s.Place("VEK_SGN13.PFM");
        s.ValueF(1, "%3d", static_cast<int>(i) + 1);
        s.Value(10, KhMethodName(m.KhMethod));
        s.ValueF(2, "%5.1f", m.SoilN);
        s.ValueF(6, "%8.1f", m.SoilE0);
        s.Value(3, WithPower(m.Kh, m.KhExponent));
        // An exact comparison: when the in-batter value is the plain Kh itself, both batter
        // columns are dashed out. KhOut is not looked at for this choice.
        if (m.KhIn == m.Kh) {
            s.Value(4, "─────");
            s.Value(5, "─────");
        } else {
            s.Value(4, WithPower(m.KhIn, m.KhInExponent));
            s.Value(5, WithPower(m.KhOut, m.KhOutExponent));
        }
    }
    s.EndRepeatHeader();
    if (roadMethod) s.Place("VEK_SGN16.PFM");
    s.Place("VEK_SGN99.PFM");

    s.Heading(1, "特性値リスト");
    s.PlaceOnNewPage("VEK_SGN99.PFM");
    s.Place("VEK_SGN14.PFM");
    s.RepeatHeader("VEK_SGN14.PFM");
    for (std::size_t i = 0; i < members.size(); ++i) {
        const CReportMember& m = members[i];
        if (!(m.Kh > 0.0)) continue;
        s.Place("VEK_SGN15.PFM");
        s.ValueF(0, "%3d", static_cast<int>(i) + 1);
        // Equal values are printed once; different ones as a pair, BetaA first, under the title's
        // "in batter / out batter".
        if (m.BetaA == m.BetaB)
            s.ValueF(1, "%8.6f", m.BetaA);
        else
            s.ValueF(1, "%8.6f / %8.6f", m.BetaA, m.BetaB);
    }
    s.EndRepeatHeader();
    s.Place("VEK_SGN99.PFM");
}

// The load-table header; the same value lines follow its placement and its
// repeat, so a table cut by a page keeps its column titles.
void LoadTableHeader(ChapterScript& s, const std::vector<std::pair<int, std::string>>& titles) {
    // Leaves the repeated header open: the caller places its rows and then calls EndRepeatHeader.
    // Titles not in the list stay unset, as field 6 does for member loads, whose load type has no
    // unit.
    s.Place("VEK_GLT02.PFM");
    for (const auto& [field, text] : titles) s.Value(field, text);
    s.RepeatHeader("VEK_GLT02.PFM");
    for (const auto& [field, text] : titles) s.Value(field, text);
}

void LoadRow(ChapterScript& s, std::size_t member, std::string_view name, double i, double j) {
    s.Place("VEK_GLT03.PFM");
    s.ValueF(0, "%3d", static_cast<int>(member) + 1);
    s.Value(1, name);
    s.ValueF(2, "%9.3f", i);
    s.ValueF(3, "%9.3f", j);
}

// Writes up to two tables for a case, node loads and member loads, then places its figure. The
// counts decide whether a table appears, the load values which rows it gets. The first case stays
// on the page opened under the chapter's load heading; each later one begins a new page.
void WriteCaseLoadList(const CReportJob& job, ChapterScript& s, int designCase, bool firstCase) {
    const std::size_t c = static_cast<std::size_t>(designCase);
    s.Heading(2, job.CaseNames[c]);
    if (firstCase)
        s.Place("VEK_SGN99.PFM");
    else
        s.PlaceOnNewPage("VEK_SGN99.PFM");

    if (job.NodeLoadCount[c] != 0) {
        s.Place("VEK_GLT01.PFM");
        s.Value(0, "集中荷重");
        LoadTableHeader(s, {{1, "節点"}, {5, "番号"}, {2, "鉛  直  力"}, {3, "水  平  力"}, {4, "モーメント"},
                            {6, "(kN)"}, {7, "(kN)"}, {8, "(kN・m)"}});
        const auto& nodes = job.Model.Nodes;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const CReportNode& n = nodes[i];
            // A node loaded by a moment alone is listed too, as it is drawn.
            if (n.VerticalLoad[c] == 0.0 && n.HorizontalLoad[c] == 0.0 && n.MomentLoad[c] == 0.0) continue;
            s.Place("VEK_GLT03.PFM");
            s.ValueF(0, "%3d", static_cast<int>(i) + 1);
            s.ValueF(1, "%9.3f", n.VerticalLoad[c]);
            s.ValueF(2, "%9.3f", n.HorizontalLoad[c]);
            s.ValueF(3, "%9.3f", n.MomentLoad[c]);
        }
        s.EndRepeatHeader();
        s.Place("VEK_GLT04.PFM");
    }
    if (job.MemberLoadCount[c] != 0) {
        s.Place("VEK_GLT01.PFM");
        s.Value(0, "等変分布荷重");
        LoadTableHeader(s, {{1, "部材"}, {5, "番号"}, {2, "荷重種類"}, {3, "i端側荷重"}, {4, "j端側荷重"},
                            {7, "(kN/m)"}, {8, "(kN/m)"}});
        const auto& members = job.Model.Members;
        for (std::size_t i = 0; i < members.size(); ++i) {
            // A member gives up to three rows, one per kind of load, and a load at one end is
            // enough: 0 at i and 5 at j is listed. The direction's name depends on the member:
            // AxialLoadValue settles it for the first kind, MemberKind 2 for the second.
            const CReportMember& m = members[i];
            if (m.LoadVerticalI[c] != 0.0 || m.LoadVerticalJ[c] != 0.0)
                LoadRow(s, i, m.AxialLoadValue != 0.0 ? "軸平行方向" : " 鉛直方向 ", m.LoadVerticalI[c], m.LoadVerticalJ[c]);
            if (m.LoadHorizontalI[c] != 0.0 || m.LoadHorizontalJ[c] != 0.0)
                LoadRow(s, i, m.MemberKind == 2 ? "軸直角方向" : " 水平方向 ", m.LoadHorizontalI[c], m.LoadHorizontalJ[c]);
            if (m.MomentLoadI[c] != 0.0 || m.MomentLoadJ[c] != 0.0)
                LoadRow(s, i, "モーメント", m.MomentLoadI[c], m.MomentLoadJ[c]);
        }
        s.EndRepeatHeader();
        s.Place("VEK_GLT04.PFM");
        // Brannet scaled the seismic loads of the deck to the sharing width:
        // the list shows them as analysed, and says by how much. The
        // connecting slab's weight w spread along the deck of the land-side
        // row is shared as the whole slab is, by W' over the plan width W.
        const CDesignConditions& d = job.Conditions;
        const bool seismic = exchange::IsSeismicDesignCase(c);
        if (seismic && d.ShareFromHkaju != 0) {
            // Both must be positive: the weight so that there is a slab to mention, the length
            // because w is the weight divided by it. A slab of 200 kN over 10 m gives w = 20.000
            // kN/m.
            if (d.Slab.Weight > 0.0 && d.PlanLength > 0.0) {
                s.Place("VEK_GLT06.PFM");
                // Only the formula and its terms are printed; nothing is computed here. With a
                // vertical load of 100, w = 20, W' = 5, B = 4, W = 10 and kh = 0.2 it reads 80 x
                // 1.25 x 0.2 + 20 x 0.5 x 0.2 = 22.
                s.Value(0, "上部工の水平方向荷重 = (鉛直方向荷重 - w) x W'/B x kh + w x W'/W x kh");
                s.ValueF(1, "(w = %.3f kN/m 連接版, W' = %.3f m, B = %.3f m, W = %.3f m, kh = %.3f)",
                         d.Slab.Weight / d.PlanLength, d.SeismicSharingWidth, d.LoadingWidth, d.PlanWidth,
                         d.SeismicCoefficient);
            } else {
                s.Place("VEK_GLT05.PFM");
                s.ValueF(0, "上部工の水平方向荷重 = 鉛直方向荷重 x W'/B x kh (W' = %.3f m, B = %.3f m, kh = %.3f)",
                         d.SeismicSharingWidth, d.LoadingWidth, d.SeismicCoefficient);
            }
        }
    }
    // File names count cases from 1, so case index 2 places ZM_FLD3.PZK. The figure is placed by
    // name and may still be in the drawing; the chapter waits for the figures before it closes the
    // script.
    if (job.NodeLoadCount[c] != 0 || job.MemberLoadCount[c] != 0)
        s.PlaceFigureOnNewPage(Format("ZM_FLD%d.PZK", designCase + 1));
}

}  // namespace

// The frame figure is begun first and the forms are written before the script opens. Deck, piles,
// nodes and members follow in turn, then the load lists with their figures, and only after all
// failures have been looked at is the script closed.
void WriteDeckAndPileDataChapter(const CReportJob& job, FigureWork& work) {
    WriteFrameFigure(job, work);
    const ReportFiles files = job.Files();
    WriteDeckAndPileForms(files);
    ChapterScript s = files.OpenScript("VEK_03SHGN.PDT", "各種諸元");
    s.Heading(0, "各種諸元");
    s.Place("VEK_SGN99.PFM");
    s.Heading(1, "上部工の諸元");
    s.Place("VEK_SGN99.PFM");
    // Type 1 is the RC deck and every other value is taken as PC. The matching deck data is
    // checked before it is dereferenced, and its absence refuses the chapter.
    if (job.Conditions.PierType == 1) {
        if (!job.RcDeck) throw common::Refusal("RC床版の設計条件がありません（設計条件ファイル shgn.csv）");
        WriteRcDeckSpecs(*job.RcDeck, s);
    } else {
        if (!job.PcDeck) throw common::Refusal("PC上部工の設計条件がありません（設計条件ファイル shgn.csv）");
        WritePcDeckSpecs(job, *job.PcDeck, s);
    }
    s.Place("VEK_SGN99.PFM");
    WritePileSpecs(job, s);
    WriteNodeLists(job, s);
    WriteMemberLists(job, s);

    s.Heading(1, "荷重リスト");
    s.PlaceOnNewPage("VEK_SGN99.PFM");
    // Must pick the same cases in the same order as ChapterTasks does, because figures[i] below is
    // taken to belong to cases[i].
    std::vector<int> cases;
    for (int c = 0; c < kDesignCases; ++c)
        if (job.CaseFlags[static_cast<std::size_t>(c)] >= 0) cases.push_back(c);
    // The load figures are drawn beside the lists where the run's tasks
    // take them; a refusal still comes in the order of writing in turn: a
    // figure's drawing before its list, the finishing of every figure (the
    // frame model's first) after the lists.
    std::size_t listed = 0;
    // A failed list is held back, not thrown at once, because the figure of that case or an
    // earlier one may have failed too and has to be reported first.
    std::exception_ptr listFailure;
    try {
        // Counts finished lists, so after a failure it is the index of the case that failed, and
        // after success the number of cases.
        for (int c : cases) {
            WriteCaseLoadList(job, s, c, listed == 0);
            ++listed;
        }
    } catch (...) {
        listFailure = std::current_exception();
    }
    std::vector<LoadFigureOutcome> own;
    if (!work.Tasks)
        for (int c : cases) own.push_back(WriteLoadFigureApart(job, work, c));
    // Binds to one of the two vectors without a copy. Where there are tasks they must have been
    // created with load figures; otherwise their vector is empty and the loop below would read
    // past its end.
    const std::vector<LoadFigureOutcome>& figures = work.Tasks ? work.Tasks->LoadFigures() : own;
    // If the second of three lists failed, listed is 1: the first figure's drawing is checked,
    // then the second's, and then the list's own failure is thrown; the third is not reached. When
    // every list was written, i never equals listed.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (figures[i].Drawing) std::rethrow_exception(figures[i].Drawing);
        if (i == listed) std::rethrow_exception(listFailure);
    }
    WaitForFigures(work);
    for (const LoadFigureOutcome& figure : figures)
        if (figure.Finishing) std::rethrow_exception(figure.Finishing);
    // Reached only when every list, drawing and finishing has succeeded; an exception on the way
    // leaves the function without this call.
    s.Close();
}

}  // namespace report
