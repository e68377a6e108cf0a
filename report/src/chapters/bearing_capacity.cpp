// Chapter 5, bearing capacity: VEK_05SIJI.PDT. Per studied design case and
// pile, the capacity derivation from kui_siji.csv and the push-in or
// pull-out judgement of the head force against Ra, whose verdict
// JudgeBearingCapacity records in BearingCheck for this chapter, chapter 8
// and KEKKA.DAT.

#include <cmath>

#include "bearing_bodies.hpp"
#include "pile_grid.hpp"
#include "report/bearing_force.hpp"
#include "report/chapters.hpp"

namespace report {

// The caller passes in the form names, so chapters with differently numbered sets can share this.
// The index given to ValueF is the nn of a $nn field in the form placed last. qd is read from
// Totals[2] and printed, not worked out here. A method outside 0 to 5 leaves the name blank and
// places no qd form.
void WriteInnerMethodQd(ChapterScript& s, const CPileBearing& b, const char* const (&forms)[6]) {
    const int method = b.FormulaCodes[1];
    s.Place(forms[0]);
    s.ValueF(0, "%-36s", InnerMethodName(method));
    const double qd = b.Totals[2];
    switch (method) {
    case 0:
        // Here TipN2 is N and TipN1 is the embedment ratio a. Each appears in the data line and
        // again in the formula, so N = 30 and a = 5 belong to 300 / 5 x 30 x 5 = 9000.0.
        s.Place(forms[1]);
        s.ValueF(0, "%5.1f", b.TipN2);
        s.ValueF(1, "%6.2f", b.TipN1);
        s.ValueF(2, "%5.1f", b.TipN2);
        s.ValueF(3, "%6.2f", b.TipN1);
        s.ValueF(4, "%6.1f", qd);
        break;
    case 1:
    case 2:
        // For these methods TipN1 is N itself, and the factor is part of the form text: N = 30
        // goes with 150 x 30 = 4500.0 for method 1 and 200 x 30 = 6000.0 for method 2.
        s.Place(forms[method == 1 ? 2 : 3]);
        s.ValueF(0, "%5.1f", b.TipN1);
        s.ValueF(1, "%5.1f", b.TipN1);
        s.ValueF(2, "%6.1f", qd);
        break;
    case 3:
    case 4:
        // These methods have a fixed qd with no soil value in it, so one form with a single field
        // serves both.
        s.Place(forms[4]);
        s.ValueF(0, "%6.1f", qd);
        break;
    case 5:
        // TipN1 now carries the compressive strength qu: 400 goes with 3 x 400 = 1200.0.
        s.Place(forms[5]);
        s.ValueF(0, "%6.2f", b.TipN1);
        s.ValueF(1, "%6.2f", b.TipN1);
        s.ValueF(2, "%6.1f", qd);
        break;
    default:
        break;
    }
}

void WriteInnerTipCapacity(ChapterScript& s, const CPileBearing& b, bool friction, const InnerTipForms& forms,
                           double result) {
    s.Place(friction ? forms.withFriction : forms.withoutFriction);
    s.ValueF(0, "%7.1f", b.Totals[2]);
    s.ValueF(1, "%7.3f", b.TipArea);
    // The form without friction lacks fields 2 to 4. The result keeps index 5 in both forms, so it
    // is filled outside this branch.
    if (friction) {
        // The two sums must be neighbours in Totals, since only the index of the first is passed.
        s.ValueF(2, "%6.1f", b.Totals[static_cast<std::size_t>(forms.firstSum)]);
        s.ValueF(3, "%6.1f", b.Totals[static_cast<std::size_t>(forms.firstSum) + 1]);
        s.ValueF(4, "%6.3f", b.Perimeter);
    }
    s.ValueF(5, forms.resultFormat, result);
}

namespace {

// Indexed by the pull-out flag: 0 push-in, 1 pull-out.
const char* const kCheckLabels[2] = {"軸方向押し込み支持力", "軸方向引き抜き支持力"};
// Indexed by whether the corrosion flag is nonzero; it labels the pile weight as taken before or
// after corrosion.
const char* const kWeightBasis[2] = {"腐食前", "腐食後"};

// Position within one case. WriteCase makes a fresh one for each case and updates it before each
// pile is written.
struct PileWalk {
    bool first = true;  // the case's first pile: its heading goes on the same page
    // Both count from zero; the heading prints column + 1.
    int row = 0, column = 0;
};

// The pile's heading: with the stratum label (driven piles pushed in) or
// without; with the row name when there is more than one row.
void WriteHeading(const CReportJob& job, ChapterScript& s, const PileWalk& w, const CPileBearing& b, bool pullOut,
                  bool withStratum) {
    // LastRow is the index of the last row, so zero means a single row, which needs no row name.
    const bool rows = job.Conditions.LastRow != 0;
    const std::string form = withStratum ? (rows ? "VEK_KSIJ11.PFM" : "VEK_KSIJ10.PFM")
                                         : (rows ? "VEK_KSIJ13.PFM" : "VEK_KSIJ12.PFM");
    if (w.first)
        s.Place(form);
    else
        s.PlaceOnNewPage(form);
    s.ValueF(0, "%3d", w.column + 1);
    s.ValueF(1, "%-20s", kCheckLabels[pullOut ? 1 : 0]);
    // Field 2 exists only in the forms with a stratum label and field 3 only in those with a row
    // name, so these conditions must match the choice of form above.
    if (withStratum) s.ValueF(2, "%-15s", kStratumLabels[ClayBearingStratum(b) ? 1 : 0]);
    if (rows) s.ValueF(3, "%-4s", RowName(job, w.row));
}

// The soil-layer table. `columnTitles` fills the two titles of an
// inner-excavation pile's rule after both header lines; `clayN` lists the
// clay rows of an embedded pile by their N value. The terms and their sums
// to the decimals Velmik rounds each member's term to: 0.1 kN/m by the
// driven and inner-excavation rules, 0.001 by the embedded pile's (its clay
// N too).
void WriteLayerTable(ChapterScript& s, const CPileBearing& b, const std::vector<std::string>& columnTitles,
                     bool clayN) {
    // The clayN flag also sets the precision: an embedded pile's term of 60 prints as 60.000, any
    // other pile's as 60.0.
    const int d = clayN ? 3 : 1;
    const auto term = [d](double v) { return Format(d == 3 ? "%9.3f" : "%7.1f", v); };
    if (b.Layers.empty()) s.Place("VEK_KSIJ98.PFM");
    // A blank line between the title over the table and its top rule.
    s.Place("VEK_KSIJ99.PFM");
    // The titles go to fields 1 and 2 of the header. An empty list fills nothing, which suits the
    // sets whose header text has no fields.
    auto titles = [&] {
        for (std::size_t k = 0; k < columnTitles.size(); ++k) s.Value(static_cast<int>(k) + 1, columnTitles[k]);
    };
    s.Place("VEK_KSIJ14.PFM");
    titles();
    // The repeated header is a separate placement with its own fields, so the titles have to be
    // filled a second time or it would show them unfilled.
    s.RepeatHeader("VEK_KSIJ14.PFM");
    titles();
    for (std::size_t j = 0; j < b.Layers.size(); ++j) {
        s.Place("VEK_KSIJ15.PFM");
        s.ValueF(1, "%2d", static_cast<int>(j) + 1);
        s.ValueF(2, "%6.3f", b.Layers[j].Thickness);
        const int kind = b.Layers[j].LayerKind;
        // The column pair is chosen by the term and not by the kind alone: a positive TwoNiLi
        // fills columns 3 and 4 and dashes 5 and 6. With N = 10 over 3 m and the factor 2, the row
        // shows 10.0 and 60.0.
        if (kind >= 0 && kind <= 2 && b.Layers[j].TwoNiLi > 0.0) {
            s.Value(3, Format(d == 3 ? "%5.3f" : "%5.1f", b.Layers[j].AverageN));
            s.Value(4, term(b.Layers[j].TwoNiLi));
            s.Value(5, kShortDash);
            s.Value(6, kLongDash);
        } else if (kind >= 0 && kind <= 2) {
            s.Value(3, kShortDash);
            s.Value(4, kLongDash);
            // An embedded pile shows the clay's N value in this column; the other types show its
            // adhesion.
            s.Value(5, Format(d == 3 ? "%5.3f" : "%5.1f", clayN ? b.Layers[j].AverageN : b.Layers[j].Adhesion));
            s.Value(6, term(b.Layers[j].AdhesionLi));
        } else {
            // A layer of any other kind keeps its number and thickness but shows no term.
            s.Value(3, kShortDash);
            s.Value(4, kLongDash);
            s.Value(5, kShortDash);
            s.Value(6, kLongDash);
        }
    }
    s.Place("VEK_KSIJ16.PFM");
    s.Value(1, term(b.Totals[0]));
    s.Value(2, term(b.Totals[1]));
    // The repeat ends only after the totals row, so that row is still covered by the header.
    s.EndRepeatHeader();
    s.Place("VEK_KSIJ99.PFM");
}

// The allowable push-in capacity with the pile weight (the type-0 form and
// its type-1 copy).
void WriteAllowable(ChapterScript& s, const std::string& form, const CPileBearing& b, std::size_t c, int corroded,
                    double w) {
    // Ru, F and Ra are all read from the case record; Ru = 3000 and F = 3.0 go with Ra = 1000.000.
    // The weight is shown beside them and not taken off Ra, because the judgement adds it to the
    // force.
    s.Place(form);
    s.ValueF(0, "%10.3f", b.Cases[c].UltimateBearing);
    s.ValueF(1, "%3.1f", b.Cases[c].SafetyFactor);
    s.ValueF(2, "%8.3f", b.Cases[c].AllowableBearing);
    s.ValueF(3, "%-6s", kWeightBasis[corroded != 0 ? 1 : 0]);
    s.ValueF(4, "%6.3f", w);
}

// The judgement of one case; O.K. when the acting force does not exceed Ra.
// A push-in judgement of a gross Ra shows P + W, of a net Ra P alone.
bool Judge(const CReportJob& job, const CPileData& pile, std::size_t c) {
    // Equality passes, matching the ≧ of the O.K. forms. The comparison uses the stored Ra, not
    // its printed three decimals.
    return BearingActingForce(pile, job.BearingFileFlags, static_cast<int>(c)) <=
           pile.Bearing.Cases[c].AllowableBearing;
}

// The verdict comes in as ok and only selects the form; it is not worked out again from the
// rounded figures printed here.
void WritePushInJudgement(ChapterScript& s, const CPileData& pile, std::size_t c, double w, bool ok,
                          const char* okForm, const char* ngForm, bool net) {
    const double p = pile.Heads[c].SectionForces[0];
    s.Place(ok ? okForm : ngForm);
    s.ValueF(0, "%8.3f", pile.Bearing.Cases[c].AllowableBearing);
    s.ValueF(1, "%8.3f", p);
    // A net Ra already has the weight taken off, and its forms have just fields 0 and 1. For a
    // gross Ra, P = 800 and W = 50.25 print the sum 850.250.
    if (net) return;
    s.ValueF(2, "%6.3f", w);
    s.ValueF(3, "%8.3f", w + p);
}

void WritePullOutJudgement(ChapterScript& s, const CPileData& pile, std::size_t c, bool ok, const char* okForm,
                           const char* ngForm) {
    s.Place(ok ? okForm : ngForm);
    s.ValueF(0, "%8.3f", pile.Bearing.Cases[c].AllowableBearing);
    // The sign is dropped because the form compares magnitudes: a head force of -120.5 prints as
    // 120.500.
    s.ValueF(1, "%7.3f", std::fabs(pile.Heads[c].SectionForces[0]));
}

// The pull-out derivation of driven and inner-excavation piles.
void WritePullOut(ChapterScript& s, const std::string& form, const CPileBearing& b, std::size_t c, int corroded,
                  double w) {
    // The perimeter, the weight and Ru are each filled twice, once where the form derives or
    // introduces them and once where it uses them. With Ru = 900, F = 3 and W = 40, the line for
    // Ra reads 40 + 900 / 3 = 340.
    s.Place(form);
    s.ValueF(0, "%6.3f", b.TipDiameter);
    s.ValueF(1, "%6.3f", b.Perimeter);
    s.ValueF(2, "%6.1f", b.Totals[0]);
    s.ValueF(3, "%6.1f", b.Totals[1]);
    s.ValueF(4, "%6.3f", b.Perimeter);
    s.ValueF(5, "%10.3f", b.Cases[c].UltimateBearing);
    s.ValueF(6, "%-6s", kWeightBasis[corroded != 0 ? 1 : 0]);
    s.ValueF(7, "%6.3f", w);
    s.ValueF(8, "%6.3f", w);
    s.ValueF(9, "%10.3f", b.Cases[c].UltimateBearing);
    s.ValueF(10, "%3.1f", b.Cases[c].SafetyFactor);
    s.ValueF(11, "%8.3f", b.Cases[c].AllowableBearing);
}

// Heading, layer table, derivation and judgement follow in reading order. The pull-out branch
// returns early because it has no tip resistance to derive.
void WriteDrivenPile(const CReportJob& job, ChapterScript& s, const PileWalk& w, const CPileData& pile,
                     std::size_t c, bool ok) {
    const CPileBearing& b = pile.Bearing;
    const bool pullOut = b.Cases[c].PullOutCase != 0;
    const bool clay = ClayBearingStratum(b);
    WriteHeading(job, s, w, b, pullOut, !pullOut);
    WriteLayerTable(s, b, {}, false);
    // The flags hold one corrosion setting for push-in and one for pull-out. The weight call gets
    // the same flags, so label and weight must be changed together.
    const int corroded = job.BearingFileFlags[pullOut ? 1 : 0];
    const double weight = BearingPileWeight(b, job.BearingFileFlags, static_cast<int>(c));
    if (pullOut) {
        WritePullOut(s, "VEK_KSIJ29.PFM", b, c, corroded, weight);
        WritePullOutJudgement(s, pile, c, ok, "VEK_KSIJ30.PFM", "VEK_KSIJ31.PFM");
        return;
    }
    s.Place(clay ? "VEK_KSIJ18.PFM" : "VEK_KSIJ17.PFM");
    s.Place("VEK_KSIJ19.PFM");
    s.ValueF(0, "%4.2f", b.TipClosure);
    s.ValueF(1, "%6.3f", b.TipDiameter);
    s.ValueF(2, "%6.3f", b.TipArea);
    // For sand, TipValue is the mean of the two N values: 30 and 20 give 25.00. For clay it is the
    // cohesion Cp, which has no such derivation.
    if (!clay) {
        s.Place("VEK_KSIJ20.PFM");
        s.ValueF(0, "%4.1f", b.TipN1);
        s.ValueF(1, "%4.1f", b.TipN2);
        s.ValueF(2, "%5.2f", b.TipValue);
    }
    s.Place("VEK_KSIJ21.PFM");
    s.ValueF(0, "%6.3f", b.TipDiameter);
    s.ValueF(1, "%6.3f", b.Perimeter);
    const bool friction = job.Conditions.PileTipKind != 0;
    // Four forms cover friction or none and sand or clay. All keep the result in field 6, even
    // where fields 3 to 5 are absent.
    s.Place(friction ? (clay ? "VEK_KSIJ23.PFM" : "VEK_KSIJ22.PFM") : (clay ? "VEK_KSIJ25.PFM" : "VEK_KSIJ24.PFM"));
    s.ValueF(0, clay ? "%7.3f" : "%5.2f", b.TipValue);
    s.ValueF(1, "%6.3f", b.TipArea);
    s.ValueF(2, "%4.2f", b.TipClosure);
    if (friction) {
        s.ValueF(3, "%6.1f", b.Totals[0]);
        s.ValueF(4, "%6.1f", b.Totals[1]);
        s.ValueF(5, "%6.3f", b.Perimeter);
    }
    s.ValueF(6, "%10.3f", b.Cases[c].UltimateBearing);
    WriteAllowable(s, "VEK_KSIJ26.PFM", b, c, corroded, weight);
    WritePushInJudgement(s, pile, c, weight, ok, "VEK_KSIJ27.PFM", "VEK_KSIJ28.PFM", false);
}

void WriteInnerExcavationPile(const CReportJob& job, ChapterScript& s, const PileWalk& w, const CPileData& pile,
                              std::size_t c, bool ok) {
    const CPileBearing& b = pile.Bearing;
    const bool pullOut = b.Cases[c].PullOutCase != 0;
    // This pile's own code picks the titles and the formula lines, whereas the chapter's
    // introductory pages take the rule from the job's BearingVariantC.
    const bool rule2002 = b.FormulaCodes[2] != 0;
    WriteHeading(job, s, w, b, pullOut, false);
    WriteLayerTable(s, b, rule2002 ? std::vector<std::string>{"2・Ni・Li", "0.8・Cai・Li"}
                                   : std::vector<std::string>{"Ni・Li", "0.5・Cai・Li"}, false);
    const int corroded = job.BearingFileFlags[pullOut ? 1 : 0];
    const double weight = BearingPileWeight(b, job.BearingFileFlags, static_cast<int>(c));
    if (pullOut) {
        // The formula line is a form of its own here, because it depends on the rule while the
        // derivation that follows does not.
        s.Place(rule2002 ? "VEK_KSIJ32.PFM" : "VEK_KSIJ31.PFM");
        WritePullOut(s, "VEK_KSIJ33.PFM", b, c, corroded, weight);
        WritePullOutJudgement(s, pile, c, ok, "VEK_KSIJ34.PFM", "VEK_KSIJ35.PFM");
        return;
    }
    s.Place(rule2002 ? "VEK_KSIJ18.PFM" : "VEK_KSIJ17.PFM");
    WriteInnerMethodQd(s, b, {"VEK_KSIJ19.PFM", "VEK_KSIJ20.PFM", "VEK_KSIJ21.PFM", "VEK_KSIJ22.PFM", "VEK_KSIJ23.PFM", "VEK_KSIJ24.PFM"});
    s.Place("VEK_KSIJ25.PFM");
    s.ValueF(0, "%6.3f", b.TipDiameter);
    s.ValueF(1, "%6.3f", b.TipArea);
    s.ValueF(2, "%6.3f", b.TipDiameter);
    s.ValueF(3, "%6.3f", b.Perimeter);
    // The 0 makes Totals[0] and Totals[1] the two friction sums.
    WriteInnerTipCapacity(s, b, job.Conditions.PileTipKind != 0, {"VEK_KSIJ26.PFM", "VEK_KSIJ27.PFM", 0, "%10.3f"},
                          b.Cases[c].UltimateBearing);
    WriteAllowable(s, "VEK_KSIJ28.PFM", b, c, corroded, weight);
    WritePushInJudgement(s, pile, c, weight, ok, "VEK_KSIJ29.PFM", "VEK_KSIJ30.PFM", false);
}

// Only this type has its weight inside the push-in Ra, so it needs no separate allowable-capacity
// form. TipN1 holds the closure factor η and TipN2 holds N.
void WriteEmbeddedPile(const CReportJob& job, ChapterScript& s, const PileWalk& w, const CPileData& pile,
                       std::size_t c, bool ok) {
    const CPileBearing& b = pile.Bearing;
    const bool pullOut = b.Cases[c].PullOutCase != 0;
    WriteHeading(job, s, w, b, pullOut, false);
    WriteLayerTable(s, b, {}, true);
    const int corroded = job.BearingFileFlags[pullOut ? 1 : 0];
    const char* basis = kWeightBasis[corroded != 0 ? 1 : 0];
    const double weight = BearingPileWeight(b, job.BearingFileFlags, static_cast<int>(c));
    if (pullOut) {
        s.Place("VEK_KSIJ20.PFM");
        s.ValueF(0, "%6.3f", b.TipDiameter);
        s.ValueF(1, "%6.3f", b.Perimeter);
        s.ValueF(2, "%-6s", basis);
        s.ValueF(3, "%6.3f", weight);
        s.ValueF(4, "%6.1f", b.Totals[0]);
        s.ValueF(5, "%6.1f", b.Totals[1]);
        s.ValueF(6, "%6.3f", b.Perimeter);
        s.ValueF(7, "%6.3f", weight);
        s.ValueF(8, "%3.1f", b.Cases[c].SafetyFactor);
        s.ValueF(9, "%8.3f", b.Cases[c].AllowableBearing);
        WritePullOutJudgement(s, pile, c, ok, "VEK_KSIJ21.PFM", "VEK_KSIJ22.PFM");
        return;
    }
    s.Place("VEK_KSIJ17.PFM");
    s.ValueF(0, "%6.3f", b.TipDiameter);
    s.ValueF(1, "%6.3f", b.TipArea);
    s.ValueF(2, "%6.3f", b.TipDiameter);
    s.ValueF(3, "%6.3f", b.Perimeter);
    s.ValueF(4, "%4.2f", b.TipN1);
    s.ValueF(5, "%4.2f", b.TipN2);
    s.ValueF(6, "%-6s", basis);
    s.ValueF(7, "%6.3f", weight);
    s.ValueF(8, "%4.2f", b.TipN1);
    s.ValueF(9, "%4.1f", b.TipN2);
    s.ValueF(10, "%6.3f", b.TipArea);
    s.ValueF(11, "%3.1f", b.Cases[c].SafetyFactor);
    s.ValueF(12, "%6.1f", b.Totals[0]);
    s.ValueF(13, "%6.1f", b.Totals[1]);
    s.ValueF(14, "%6.3f", b.Perimeter);
    s.ValueF(15, "%6.3f", weight);
    s.ValueF(16, "%8.3f", b.Cases[c].AllowableBearing);
    // Ra is net of the weight: the judgement compares P alone.
    WritePushInJudgement(s, pile, c, weight, ok, "VEK_KSIJ18.PFM", "VEK_KSIJ19.PFM", PushInCapacityIsNet(b));
}

void WriteCase(const CReportJob& job, ChapterScript& s, std::size_t c, bool firstCase) {
    if (firstCase) {
        s.Heading(1, "検討ケース毎の支持力の検討");
        // The section starts its page here, so the first case continues on it while each later
        // case opens a new page.
        s.PlaceOnNewPage("VEK_KSIJ99.PFM");
    }
    s.Heading(2, job.CaseNames[c]);
    if (firstCase)
        s.Place("VEK_KSIJ99.PFM");
    else
        s.PlaceOnNewPage("VEK_KSIJ99.PFM");
    PileWalk w;
    ForEachPile(job, [&](int row, int column, const CPileData& pile) {
        w.row = row;
        w.column = column;
        const bool ok = pile.Bearing.BearingCheck[c] == 0;
        // This split must match the one in WriteBearingForms: the sets reuse the same names, so
        // another type's writer would fill forms with different fields.
        if (job.BearingFormulaVariant == 0)
            WriteDrivenPile(job, s, w, pile, c, ok);
        else if (job.BearingFormulaVariant == 1)
            WriteInnerExcavationPile(job, s, w, pile, c, ok);
        else
            WriteEmbeddedPile(job, s, w, pile, c, ok);
        // Cleared only after the pile is written, so that pile's heading stays on the case's page
        // and the next pile starts a new one.
        w.first = false;
    });
}

}  // namespace

// Must run before the chapter is written, since WriteCase reads BearingCheck and the writer takes
// the job as const. It stores 0 for O.K. and 1 for N.G.; cases with a negative flag keep whatever
// value they had.
void JudgeBearingCapacity(CReportJob& job) {
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        if (job.CaseFlags[c] < 0) continue;
        ForEachPile(job,
                    [&](int, int, CPileData& pile) { pile.Bearing.BearingCheck[c] = Judge(job, pile, c) ? 0 : 1; });
    }
}

void WriteBearingCapacityChapter(const CReportJob& job) {
    const ReportFiles files = job.Files();
    // The set is written before any form is placed, and the job's installation type decides its
    // contents.
    WriteBearingForms(files, job.BearingFormulaVariant, job.BearingVariantC);
    ChapterScript s = files.OpenScript("VEK_05SIJI.PDT", "支持力の検討");
    s.Heading(0, "支持力の検討");
    s.Place("VEK_KSIJ99.PFM");
    s.Heading(1, "軸方向押し込み支持力");
    s.Place("VEK_KSIJ00.PFM");
    s.Heading(1, "軸方向引き抜き支持力");
    s.Place("VEK_KSIJ01.PFM");
    // Marks the first case studied, not index 0: if case 0 is skipped, case 1 opens the section.
    // With no studied case the section is left out.
    bool firstCase = true;
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        if (job.CaseFlags[c] < 0) continue;
        WriteCase(job, s, c, firstCase);
        firstCase = false;
    }
    s.Close();
}

}  // namespace report
