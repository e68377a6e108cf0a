// Chapter 7 by the allowable-stress method: the deck concrete under the pile
// head against bearing, punching and pull-out shear, the stresses as the
// frame analysis worked them out from the head forces and joint dimensions.

#include <algorithm>
#include <cmath>
#include <vector>

#include "pile_grid.hpp"
#include "pile_head_bodies.hpp"

namespace report {

// The field numbers in these forms are the ones the Value and ValueF calls further down fill, so a
// form and its writer must change together. The text forms count their fields from $00, the tables
// from $01. VEK_KUTO18.PFM, which the notes place, is not among them: WritePileHeadChapter writes
// it for both methods.
void WriteHeadAllowableForms(const ReportFiles& files) {
    // A single blank line, placed as a spacer and also where a new page has to begin.
    files.WriteTextForm("VEK_KUTO99.PFM", {
        "",
    });
    files.WriteTextForm("VEK_KUTO00.PFM", {
        "",
        "  1) 押し込み力に対する照査",
        "   a.上部工コンクリートの垂直支圧応力度",
        "",
        "                 P",
        "     σ$Scv$Z = ───── ≦ σ$Sca$Z",
        "             π・D$U2$Z/4",
        "",
        "   b.上部工コンクリートの押し抜きせん断応力度",
        "",
        "                    P",
        "     τ$Sv$Z  = ──────── ≦ τ$Sa$Z",
        "             π・(D + h)・h",
        "",
        "",
        "  2) 引き抜き力に対する照査",
        "",
        "   a.上部工コンクリートの引き抜きせん断応力度",
        "",
        "                   P$St$Z",
        "     τ$Sv$Z  = ──────── ≦ τ$Sa$Z",
        "            π・(D + h$St$Z)・h$St$Z",
        "",
        "",
        "  3) 水平力及びモーメントに対する照査",
        "",
        "   a.フーチングコンクリートの水平支圧応力度",
        "",
        "              H     6・M",
        "     σ$Sch$Z = ── + ─── ≦ σ$Sca$Z",
        "            D・L    D・L$U2$Z",
        "",
        "   b.水平方向の押し抜きせん断応力度",
        "",
        "                       H",
        "     τ$Sh$Z  = ─────────── ≦ τ$Sa$Z",
        "            h'・(2・L + D + 2・h')",
        "",
        "    ここに",
        "      σ$Scv$Z : 垂直支圧応力度                                     (N/mm$U2$Z)",
        "      σ$Sch$Z : 水平支圧応力度                                     (N/mm$U2$Z)",
        "      σ$Sca$Z : コンクリートの許容支圧応力度                       (N/mm$U2$Z)",
        "      τ$Sv$Z  : 垂直方向の押し抜きせん断応力度                     (N/mm$U2$Z)",
        "      τ$Svt$Z : 垂直方向の引き抜きせん断応力度                     (N/mm$U2$Z)",
        "      τ$Sh$Z  : 水平方向の押し抜きせん断応力度                     (N/mm$U2$Z)",
        "      τ$Sa$Z  : コンクリートの許容押し抜きせん断応力度             (N/mm$U2$Z)",
        "      τ$Sat$Z : コンクリートの許容引き抜きせん断応力度             (N/mm$U2$Z)",
        "      P    : 軸方向押し込み力                                       (N)",
        "      P$St$Z   : 軸方向引き抜き力                                       (N)",
        "      H    : 水平力                                                 (N)",
        "      M    : モーメント                                         (N・mm)",
        "      L    : 杭の埋め込み長                                        (mm)",
        "      D    : 杭の外径                                              (mm)",
        "      h    : 垂直方向の押し抜きせん断力に抵抗する上部工の有効厚さ  (mm)",
        "      h'   : 水平方向の押し抜きせん断力に抵抗する上部工の有効厚さ  (mm)",
        "             （杭の外面から水平力の向きの上部工の縁までの距離）",
        "      h$St$Z   : 垂直方向の引き抜きせん断力に抵抗する上部工の有効厚さ  (mm)",
        "",
        "    斜杭の P、P$St$Z には鉛直力と杭軸方向力の、H には水平力と杭軸直角方向力の",
        "    大きい方を用いる",
    });
    files.WriteTableForm("VEK_KUTO01.PFM", {"2,4,3,0", "18,12,12,12", {
        {"3,3,3,3", ",鉛  直  力,水  平  力,モーメント", "1011,1011,1011,1011"},
        {"3,3,3,3", ",(kN),(kN),(kN・m)", "1110,1110,1110,1110"},
    }});
    // The row under the head above. Both forms carry the same widths, 18 and three times 12, so
    // that the columns meet; change them together.
    files.WriteTableForm("VEK_KUTO02.PFM", {"1,4,3", "18,12,12,12", {
        {"3,1,1,1", "$01,$02 ,$03 ,$04 ", "1111,1111,1111,1111"},
    }, true});
    // h' for a positive and for a negative horizontal force, as the input
    // page names them. Each column a column wider than its widest text (the
    // values of eight characters and a blank, the heads "水平力+"), so that
    // no character meets a rule.
    files.WriteTableForm("VEK_KUTO03.PFM", {"2,7,3,1", "18,10,10,10,10,9,9", {
        {"3,3,3,3,3,3,@", ",D (mm),L (mm),h (mm),ht(mm),h'(mm),@", "1011,1011,1011,1011,1011,1111,@"},
        {"3,3,3,3,3,3,3", ",,,,,水平力+,水平力-", "1110,1110,1110,1110,1110,1111,1111"},
    }});
    files.WriteTableForm("VEK_KUTO04.PFM", {"1,7,3", "18,10,10,10,10,9,9", {
        {"3,1,1,1,1,1,1", "$01,$02 ,$03 ,$04 ,$05 ,$06 ,$07 ", "1111,1111,1111,1111,1111,1111,1111"},
    }, true});
    // The right-hand cells hold no symbol or unit: WriteConditions passes each as one finished
    // text.
    files.WriteTableForm("VEK_KUTO05.PFM", {"4,2,4", "22,22", {
        {"3,3", "設 計 基 準 強 度,$01", "1111,1111"},
        {"3,3", "許 容 支 圧 応 力 度,$02", "1111,1111"},
        {"3,3", "押し抜きせん断応力度,$03", "1111,1111"},
        {"3,3", "引き抜きせん断応力度,$04", "1111,1111"},
    }});
    files.WriteTextForm("VEK_KUTO06.PFM", {
        "   $00^^^^^^^^^^^",
        "",
    });
    files.WriteTextForm("VEK_KUTO19.PFM", {
        "     $00" + std::string(74, '^'),
    });
    // Two checks in one form: bearing in fields 0 to 5 and punching in 6 to 13. Each ends in the
    // run of four that WriteCheck fills, from 2 and from 10. Forces are filled in kN and the
    // printed factor 10³ turns them into the N of the formula.
    files.WriteTextForm("VEK_KUTO08.PFM", {
        "",
        "  1) 押し込み力に対する照査",
        "",
        "     a.上部工コンクリートの垂直支圧応力度",
        "",
        "                 P        $00^^^^^ x 10$U3$Z",
        "     σ$Scv$Z = ───── = ────────",
        "             π・D$U2$Z/4     πx $01^^^$U2$Z /4",
        "",
        "          = $02^^^ (N/mm$U2$Z) $03σ$Sca$Z = $04^^^ (N/mm$U2$Z) ・・・ $05^",
        "",
        "",
        "     b.上部工コンクリートの押し抜きせん断応力度",
        "",
        "                    P                   $06^^^^^ x 10$U3$Z",
        "     τ$Sv$Z  = ──────── = ────────────────",
        "             π・(D + h)・h    πx ( $07^^^ +$08^^^ ) x $09^^^",
        "",
        "          = $10^^^ (N/mm$U2$Z) $11τ$Sa$Z  = $12^^^ (N/mm$U2$Z) ・・・ $13^",
    });
    // Numbered 1) like the push-in form, because a pile prints one or the other for a case and the
    // horizontal form then continues with 2).
    files.WriteTextForm("VEK_KUTO09.PFM", {
        "",
        "  1) 引き抜き力に対する照査",
        "",
        "     a.上部工コンクリートの引き抜きせん断応力度",
        "",
        "                    P                   $00^^^^^ x 10$U3$Z",
        "     τ$Svt$Z = ──────── = ────────────────",
        "            π・(D + ht)・ht    πx ( $01^^^ +$02^^^ ) x $03^^^",
        "",
        "          = $04^^^ (N/mm$U2$Z) $05τ$Sat$Z = $06^^^ (N/mm$U2$Z) ・・・ $07^",
    });
    // The moment is filled in kN・m, so its factor is 10⁶ to reach N・mm, against 10³ for the force.
    // WriteCheck fills the runs from 6 and from 15.
    files.WriteTextForm("VEK_KUTO10.PFM", {
        "",
        "",
        "  2) 水平力及びモーメントに対する照査",
        "",
        "     a.上部工コンクリートの水平支圧応力度",
        "",
        "              H     6・M     $00^^^^^ x 10$U3$Z     6 x $01^^^^^ x 10$U6$Z",
        "     σ$Sch$Z = ── + ─── = ──────── + ──────────",
        "            D・L    D・L$U2$Z    $02^^^ x$03^^^       $04^^^ x$05^^^$U2$Z",
        "",
        "          = $06^^^ (N/mm$U2$Z) $07σ$Sca$Z = $08^^^ (N/mm$U2$Z) ・・・ $09^",
        "",
        "",
        "     b.水平方向の押し抜きせん断応力度",
        "",
        "                       H                           $10^^^^^ x 10$U3$Z",
        "     τ$Sh$Z  = ─────────── = ────────────────────",
        "            h'・(2・L + D + 2・h')   $11^^^ x( 2x$12^^^ + $13^^^ + 2x$14^^^ )",
        "",
        "          = $15^^^ (N/mm$U2$Z) $16τ$Sa$Z  = $17^^^ (N/mm$U2$Z) ・・・ $18^",
    });
}

namespace {

// A check's verdict: equal passes, a value that is not a number fails.
bool Fails(double stress, double allowable) { return !(stress <= allowable); }

// A check's stress, sign, allowable value and verdict in four fields from
// `field` on.
void WriteCheck(ChapterScript& s, int field, double stress, double allowable) {
    // One verdict drives both the sign and the text, so they cannot contradict each other. It
    // compares the values as held, not as printed: 1.2004 against 1.2 shows 1.200 twice, yet with
    // > and N.G.
    const bool failed = Fails(stress, allowable);
    // To the 0.001 N/mm² Velmik rounds the stress to: no second rounding.
    s.ValueF(field, "%6.3f", stress);
    s.Value(field + 1, failed ? " > " : "≦ ");
    s.ValueF(field + 2, "%6.3f", allowable);
    s.Value(field + 3, failed ? "N.G." : "O.K.");
}

// The design conditions: formulas, the head forces of every case, the joint
// dimensions and the deck concrete.
void WriteConditions(const CReportJob& job, ChapterScript& s) {
    // The level 0 heading stands over the whole chapter; the level 1 heading of WriteChecks
    // belongs under it too.
    s.Heading(0, "杭頭部の結合計算");
    s.Place("VEK_KUTO00.PFM");
    s.Heading(1, "設計条件");
    s.PlaceOnNewPage("VEK_KUTO99.PFM");
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        // A negative flag marks a case that is not studied. WriteChecks and JudgeHeadAllowable
        // skip by the same test, so the force tables, the printed checks and the codes cover the
        // same cases.
        if (job.CaseFlags[c] < 0) continue;
        s.Heading(2, Format("%-30s", job.CaseNames[c]));
        s.Place("VEK_KUTO99.PFM");
        s.Place("VEK_KUTO01.PFM");
        // The head stays set for repetition until EndRepeatHeader, so the pair has to enclose the
        // rows and nothing that follows the table.
        s.RepeatHeader("VEK_KUTO01.PFM");
        ForEachPile(job, [&](int row, int column, const CPileData& pile) {
            // Each pile must already hold its allowable-stress record, here and in the other
            // functions that walk the piles.
            const CPileHeadAllowable& h = *pile.HeadAllowable;
            s.Place("VEK_KUTO02.PFM");
            s.Value(1, PileLabel(job, row, column));
            // Forces keep their sign in this table, while the check forms print magnitudes; this
            // is where a reader sees the sense of H.
            s.ValueF(2, "%9.3f", h.Cases[c].AxialForce);
            s.ValueF(3, "%9.3f", h.Cases[c].HorizontalForce);
            s.ValueF(4, "%9.3f", h.Cases[c].Moment);
        });
        s.EndRepeatHeader();
        s.Place("VEK_KUTO99.PFM");
    }

    // D and L are those of case 0; without case 0 there are none to show.
    const bool case0 = job.CaseFlags[0] >= 0;
    s.Place("VEK_KUTO99.PFM");
    s.Place("VEK_KUTO03.PFM");
    s.RepeatHeader("VEK_KUTO03.PFM");
    ForEachPile(job, [&](int row, int column, const CPileData& pile) {
        const CPileHeadAllowable& h = *pile.HeadAllowable;
        s.Place("VEK_KUTO04.PFM");
        s.Value(1, PileLabel(job, row, column));
        s.Value(2, case0 ? Format("%8.1f", h.Cases[0].HeadDiameter) : kNoValue);
        s.Value(3, case0 ? Format("%8.1f", h.Cases[0].EmbedLength) : kNoValue);
        // The depths h, ht and both h' belong to the pile and not to a case, so they are printed
        // even when case 0 is not studied.
        s.ValueF(4, "%8.1f", h.PunchDepth);
        s.ValueF(5, "%8.1f", h.PullDepth);
        s.ValueF(6, "%8.1f", h.SideDepth[0]);
        s.ValueF(7, "%8.1f", h.SideDepth[1]);
    });
    s.EndRepeatHeader();
    // Each studied case takes the h' of its force's sense.
    const HeadLength mm{false};
    // Collects one h' per sense, slot 0 for 水平力+ and slot 1 for 水平力-; a force of exactly zero
    // counts as positive. A later case of the same sense replaces the earlier entry: with forces
    // 120, -80 and 60, slot 0 ends with the third case's depth and slot 1 with the second's. A
    // sense that no studied case has stays empty, and the note then leaves it out.
    WriteSideDepthNote(job, s, mm, [&job](const CPileData& pile) {
        SideDepthsUsed used;
        for (std::size_t c = 0; c < kDesignCases; ++c) {
            if (job.CaseFlags[c] < 0) continue;
            const exchange::PileHeadAllowableCase& k = pile.HeadAllowable->Cases[c];
            used[k.HorizontalForce < 0.0 ? 1 : 0] = k.CaseSideDepth;
        }
        return used;
    });
    // The note on raked piles derives the L shown in the table above, which is case 0's, so it is
    // dropped when that column holds only the mark for no value.
    if (case0)
        WriteRakedEmbedment(job, s, mm, [](const CPileData& pile) { return pile.HeadAllowable->Cases[0].EmbedLength; });
    s.Place("VEK_KUTO99.PFM");

    const CDesignConditions& d = job.Conditions;
    s.Place("VEK_KUTO05.PFM");
    s.ValueF(1, "σ$Sck$Z = %6.2f N/mm$U2$Z", d.ConcreteStrength);
    // The value before any raise; a case that uses a higher one says so through
    // WriteRaisedBearingStress.
    s.ValueF(2, "σ$Sca$Z = %6.2f N/mm$U2$Z", d.HeadBearingStress);
    s.ValueF(3, "τ$Sa$Z  = %6.2f N/mm$U2$Z", d.HeadShearStress);
    // The allowable pull-out shear stress is the punching one.
    s.ValueF(4, "τ$Sat$Z = %6.2f N/mm$U2$Z", d.HeadShearStress);
    s.Place("VEK_KUTO99.PFM");
}

// Fills in the numbers behind the two push-in checks; the stresses are taken from the record and
// not worked out again here. By the printed formulas, P = 1000 kN, D = 800 mm and h = 500 mm give
// 1000000 / (π x 800² / 4) = 1.989 N/mm² in bearing and 1000000 / (π x 1300 x 500) = 0.490 N/mm²
// in punching.
void WritePushIn(ChapterScript& s, const CPileHeadAllowable& h, std::size_t c) {
    s.Place("VEK_KUTO08.PFM");
    s.ValueF(0, "%8.3f", std::fabs(h.Cases[c].AxialForce));
    s.ValueF(1, "%6.1f", h.Cases[c].HeadDiameter);
    WriteCheck(s, 2, h.Cases[c].VerticalBearingStress, h.Cases[c].AllowableBearingStress);
    s.ValueF(6, "%8.3f", std::fabs(h.Cases[c].AxialForce));
    s.ValueF(7, "%6.1f", h.Cases[c].HeadDiameter);
    // The depth goes in twice because the formula has it twice, in the sum D + h and as the factor
    // h.
    s.ValueF(8, "%6.1f", h.Cases[c].CaseDepth);
    s.ValueF(9, "%6.1f", h.Cases[c].CaseDepth);
    WriteCheck(s, 10, h.Cases[c].VerticalShearStress, h.Cases[c].AllowableShearStress);
}

// The pull-out counterpart of WritePushIn, with shear alone and no bearing check. It reads the
// same record fields, CaseDepth and VerticalShearStress, which stand for ht and τvt when the case
// is a pull-out one.
void WritePullOut(ChapterScript& s, const CPileHeadAllowable& h, std::size_t c) {
    s.Place("VEK_KUTO09.PFM");
    s.ValueF(0, "%8.3f", std::fabs(h.Cases[c].AxialForce));
    s.ValueF(1, "%6.1f", h.Cases[c].HeadDiameter);
    s.ValueF(2, "%6.1f", h.Cases[c].CaseDepth);
    s.ValueF(3, "%6.1f", h.Cases[c].CaseDepth);
    WriteCheck(s, 4, h.Cases[c].VerticalShearStress, h.Cases[c].AllowableShearStress);
}

// Printed for push-in and pull-out cases alike. Magnitudes are used, so the force and moment terms
// add up whatever their signs. By the printed formulas, H = 100 kN, M = 150 kN・m, D = 800 mm and L
// = 1000 mm give 0.125 + 1.125 = 1.250 N/mm² in bearing; with h' = 600 mm the shear is 100000 /
// (600 x 4000) = 0.042 N/mm².
void WriteHorizontal(ChapterScript& s, const CPileHeadAllowable& h, std::size_t c) {
    s.Place("VEK_KUTO10.PFM");
    s.ValueF(0, "%8.3f", std::fabs(h.Cases[c].HorizontalForce));
    s.ValueF(1, "%8.3f", std::fabs(h.Cases[c].Moment));
    s.ValueF(2, "%6.1f", h.Cases[c].HeadDiameter);
    s.ValueF(3, "%6.1f", h.Cases[c].EmbedLength);
    s.ValueF(4, "%6.1f", h.Cases[c].HeadDiameter);
    s.ValueF(5, "%6.1f", h.Cases[c].EmbedLength);
    WriteCheck(s, 6, h.Cases[c].HorizontalBearingStress, h.Cases[c].AllowableBearingStress);
    // The second check starts over with H, since its half of the form has fields of its own.
    s.ValueF(10, "%8.3f", std::fabs(h.Cases[c].HorizontalForce));
    s.ValueF(11, "%6.1f", h.Cases[c].CaseSideDepth);
    s.ValueF(12, "%6.1f", h.Cases[c].EmbedLength);
    s.ValueF(13, "%6.1f", h.Cases[c].HeadDiameter);
    s.ValueF(14, "%6.1f", h.Cases[c].CaseSideDepth);
    WriteCheck(s, 15, h.Cases[c].HorizontalShearStress, h.Cases[c].AllowableShearStress);
}

// A case whose σca is raised (the seismic cases, and those the design
// conditions raise) says by how much, beside the value: the shear stresses
// τa and τat stay as they are.
void WriteRaisedBearingStress(const CReportJob& job, ChapterScript& s, const CPileHeadAllowable& h, std::size_t c) {
    const double base = job.Conditions.HeadBearingStress, raised = h.Cases[c].AllowableBearingStress;
    // The first test keeps the division below from a zero base; the second leaves out cases
    // without a raise. Written as negations, both also return when a value is not a number.
    if (!(base > 0.0) || !(raised > base)) return;
    s.Place("VEK_KUTO19.PFM");
    // The factor is worked back from the two stresses: a base of 8.00 and a case value of 12.00
    // print as 8.00 x 1.50 = 12.00.
    s.ValueF(0, "σ$Sca$Z = %.2f x %.2f = %.2f N/mm$U2$Z : このケースの割増し（τ$Sa$Z、τ$Sat$Z は割り増さない）", base,
             raised / base, raised);
}

// Per studied case and pile the checks.
void WriteChecks(const CReportJob& job, ChapterScript& s) {
    s.Heading(1, "各検討ケース毎の杭頭部の検討");
    s.PlaceOnNewPage("VEK_KUTO99.PFM");
    bool first = true;
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        if (job.CaseFlags[c] < 0) continue;
        s.Heading(2, Format("%-30s", job.CaseNames[c]));
        // The first studied case stays on the page the section opened, and later ones start a new
        // page. A flag is needed rather than c == 0, because case 0 may be skipped.
        if (first)
            s.Place("VEK_KUTO99.PFM");
        else
            s.PlaceOnNewPage("VEK_KUTO99.PFM");
        first = false;
        ForEachPile(job, [&](int row, int column, const CPileData& pile) {
            // The case's first pile follows directly under the case heading; each further pile
            // begins a page, so two rows of three piles take at least six pages per case.
            if (row == 0 && column == 0)
                s.Place("VEK_KUTO06.PFM");
            else
                s.PlaceOnNewPage("VEK_KUTO06.PFM");
            s.Value(0, PileLabel(job, row, column));
            const CPileHeadAllowable& h = *pile.HeadAllowable;
            WriteRaisedBearingStress(job, s, h, c);
            // JudgeHeadAllowable branches on the same field, which keeps the codes in step with
            // the form printed here.
            if (h.Cases[c].PullOutCase == 0)
                WritePushIn(s, h, c);
            else
                WritePullOut(s, h, c);
            WriteHorizontal(s, h, c);
        });
    }
}

}  // namespace

// Per studied case and pile the codes of the checks its tables print: push-in
// bearing and punching shear (0, 1) or pull-out shear (2), then horizontal
// bearing and shear (3, 4).
void JudgeHeadAllowable(CReportJob& job) {
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        if (job.CaseFlags[c] < 0) continue;
        // The codes are written into the pile's own record, hence the job that is not const.
        // Judging goes through Fails, as WriteCheck does, so a code of 1 goes with a printed N.G.
        // and 0 with O.K.
        ForEachPile(job, [&](int, int, CPileData& pile) {
            CPileHeadAllowable& h = *pile.HeadAllowable;
            auto& codes = h.HeadChecks[c];
            auto judge = [](double stress, double allowable) { return Fails(stress, allowable) ? 1 : 0; };
            // Only the codes of the branch taken are set. A push-in case leaves code 2 as it was,
            // a pull-out case leaves codes 0 and 1, and a case that is not studied leaves all
            // five.
            if (h.Cases[c].PullOutCase == 0) {
                codes[0] = judge(h.Cases[c].VerticalBearingStress, h.Cases[c].AllowableBearingStress);
                codes[1] = judge(h.Cases[c].VerticalShearStress, h.Cases[c].AllowableShearStress);
            } else {
                codes[2] = judge(h.Cases[c].VerticalShearStress, h.Cases[c].AllowableShearStress);
            }
            // The horizontal checks apply in both branches, so these two codes are set for every
            // studied case.
            codes[3] = judge(h.Cases[c].HorizontalBearingStress, h.Cases[c].AllowableBearingStress);
            codes[4] = judge(h.Cases[c].HorizontalShearStress, h.Cases[c].AllowableShearStress);
        });
    }
}

// The conditions go first: they open the chapter's top heading and show the dimensions and
// allowable stresses that the checks then use.
void WriteHeadAllowableScript(const CReportJob& job, ChapterScript& script) {
    WriteConditions(job, script);
    WriteChecks(job, script);
}

}  // namespace report
