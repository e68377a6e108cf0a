// Chapter 2: the superstructure weight of a PC pier with the formulas that
// gave it (VEK_GYK00 to 09). Layout A when the frame runs along a receiving
// beam, layout B when it crosses every beam (then also the beam table
// VEK_GYK20, 21). Every weight was computed by Brannet and is printed from
// the PC deck record; only the two weights of each beam in layout B are
// worked out here.

#include <string>

#include "load_condition_parts.hpp"
#include "report/job.hpp"

namespace report::chapter2 {

namespace {

// The forms beside a figure, and the girder-load block after them, keep the
// height they were drawn for: empty lines fill them up to it.
Lines PaddedTo(Lines lines, std::size_t height) {
    // Text already taller than the height is kept whole, since this only grows the list: 19 lines
    // padded to 23 gain four empty ones, while 25 lines would stay 25.
    if (lines.size() < height) lines.resize(height);
    return lines;
}

// The girder dimensions are stored in millimetres and the formulas print metres, so a stored 750
// comes out as 0.750.
double Dim(const CPcDeckData& pc, int i) { return pc.GirderDims[static_cast<std::size_t>(i)] / 1000.0; }

// Layout A: an end beam has one span beside it.
bool EndBeamA(const exchange::BeamDeckWeights& w) { return w.DeckStudyIndex == 0 || w.DeckStudyIndex == w.GirderCount; }

// Layout B: the count of the end-beam rule.
int BeamsAcross(const CDesignConditions& d) { return d.Direction == 0 ? d.RowCount : d.ColumnCount; }

// Both the form writer and the script writer call this, so that VEK_GYK04 is placed only when
// layout B has written it. A whole superstructure shows its curbs wherever the studied beam lies.
// A single frame shows one only at the first or last beam: with five beams across, at index 0 or
// 4.
bool CurbsShownB(const CPcDeckData& pc, const CDesignConditions& d) {
    const int e = pc.GirderWeights.DeckStudyIndex;
    return d.WholeSuperstructure != 0 || e == 0 || e == BeamsAcross(d) - 1;
}

// The inter-girder concrete; layout B shows its load per girder.
Lines GapForm(const CPcDeckData& pc, bool layoutB) {
    // The top width is what remains of the girder zone after both curbs, the n girder widths g0
    // and a strip g1 at each side, shared over the n - 1 gaps. The bottom width is narrower by g1
    // on both sides. Only the formula text is put together here; the results come from the deck
    // record's own methods.
    const double g0 = Dim(pc, 0), g1 = Dim(pc, 1);
    const int n = pc.GirdersPerUnit;
    Lines l = {
        "",
        Format("        上    幅 = (%.2f - (%.2f + %.2f + %.3f x 2 ", pc.GirderZoneWidth, pc.CurbWidth[0],
               pc.CurbWidth[1], g1),
        Format("                   + %.3f x %d )) / ( %d - 1 ) ", g0, n, n),
        Format("                 = %.3f (m)", pc.GapTopWidth()),
        "",
        Format("        下　　幅 = %.3f - 2 x %.3f", pc.GapTopWidth(), g1),
        Format("                 = %.3f (m)", pc.GapBottomWidth()),
        "",
        Format("        断 面 積 = %.3f x %.3f + %.3f$U2$Z + %.3f x %.3f", pc.GapTopWidth(), pc.GapDepth(), g1, g1,
               pc.GapBottomWidth()),
        Format("                 = %.3f (m$U2$Z)", pc.GapArea()),
        "",
    };
    // Layout A prints the load of one whole gap, because VEK_GYK04 multiplies it by n - 1 later.
    // Layout B works per girder, so it spreads the gaps over the girders at this point.
    if (!layoutB) {
        l.push_back(Format("        荷 重 W$Sk$Z = %.3f x %.3f", pc.GapArea(), pc.GapUnitWeight()));
        l.push_back(Format("                 = %.3f (kN/m)", pc.GapLoad()));
    } else {
        l.push_back(Format("        荷 重 W$Sk$Z = %.3f x %.3f x ( %d - 1 ) / %d", pc.GapArea(), pc.GapUnitWeight(), n, n));
        // With five girders and a gap load of 2.000, four gaps give 8.000, and each girder carries
        // 1.600. The test on n keeps a deck without girders from dividing by zero and prints 0.000
        // instead.
        l.push_back(Format("                 = %.3f (kN/m)", n != 0 ? (n - 1) * pc.GapLoad() / n : 0.0));
    }
    return l;
}

// At its longest, with both a void and a thickened part, this text has 22 lines, and with neither
// it has 19. Both callers pad it to 23, so a line added here may call for a new height there.
Lines GirderForm(const CReportJob& job, const CPcDeckData& pc, bool layoutB) {
    const double area = pc.GirderSection[0][0];
    Lines l = {
        "",
        "        使用ホロー桁 : " + job.GirderName,
        "",
        layoutB ? "        ホロー桁断面積 A" : "        断面積 A",
        "",
        Format("               A = %.5f (m$U2$Z)", area),
        "",
        layoutB ? "          ホロー桁の荷重 W" : "        ホロー桁の荷重 W",
        "",
        Format(layoutB ? "               W = %.5f x %.3f" : "             W = %.5f x %.3f", area, pc.GirderUnitWeight),
        Format(layoutB ? "                 = %.3f (kN/m)" : "               = %.3f (kN/m)", pc.GirderWeight),
        "",
        "        中空部分の断面積 Ac",
        "",
    };
    // A zero area prints as a bare value without its formula. The thickened part below follows the
    // same rule.
    if (pc.VoidArea != 0.0) {
        l.push_back(Format("              Ac =  %.3f x %.3f - %.3f$U2$Z", Dim(pc, 7), Dim(pc, 4) + Dim(pc, 5) + Dim(pc, 6), Dim(pc, 6)));
        l.push_back(Format("                    - %.3f x ( %.3f / 2 ) ", Dim(pc, 4), Dim(pc, 7)));
        l.push_back(Format("                 = %.4f (m$U2$Z)", pc.VoidArea));
    } else {
        l.push_back(Format("              Ac = %.4f (m$U2$Z)", pc.VoidArea));
    }
    l.push_back("");
    l.push_back("        割増部分の断面積 Aw");
    l.push_back("");
    if (pc.ExtraArea != 0.0) {
        // The width is added up from the raw millimetre values and divided once, unlike the other
        // dimensions, which pass through Dim.
        l.push_back(Format("              Aw =  %.3f x %.3f", pc.ExtraThickness,
                           (2.0 * pc.GirderDims[1] + pc.GirderDims[0]) / 1000.0));
        l.push_back(Format("                 = %.4f (m$U2$Z)", pc.ExtraArea));
    } else {
        l.push_back(Format("              Aw = %.4f (m$U2$Z)", pc.ExtraArea));
    }
    return l;
}

// Title, formula and legend of the converted girder load.
Lines ConvertedLoadHead(const CPcDeckData& pc, bool layoutB) {
    // The length method decides the divisor and the deduction together. Method 0 takes the mean of
    // the two h1 values off the filled lengths and divides by the span KS; any other method leaves
    // the lengths whole and divides by the girder length GL. The numeric lines that the callers
    // append branch on the same field, so the two must change together.
    Lines l = {"        換算したホロー桁の荷重", ""};
    const bool byLength = pc.GirderLengthMethod != 0;
    if (!byLength) {
        l.push_back("             W$Shi$Z = { [ p x P1 + 2 x P2 - (h1$Si$Z + h1$Sj$Z) / 2 ] x Ac ");
        l.push_back("                   + [ 2 x Q1 + Q2 - (h1$Si$Z + h1$Sj$Z) / 2 ] x Aw } x γ$Sh$Z / KS + W");
    } else {
        l.push_back("             W$Shi$Z = [ ( p x P1 + 2 x P2 ) x Ac ");
        l.push_back(layoutB ? "                   + ( 2 x Q1 + Q2 ) x Aw ] x γ$Sh$Z / GL + W"
                            : "                   + ( 2 x Q1 + Q2  ) x Aw ] x γ$Sh$Z / GL + W");
    }
    l.push_back("");
    l.push_back("             W$Shi$Z : 第i区間の換算したホロー桁の荷重(kN/m)");
    l.push_back("           P1,P2 : ホロー桁の中間横桁1か所の長さ、桁端の充実部1か所の長さ(m)");
    l.push_back("           Q1,Q2 : ホロー桁の各割増部間隔長(m)");
    if (!byLength) {
        l.push_back("         h1$Si$Z,h1$Sj$Z : ホロー桁の両端にある受梁の長さ h1(m)");
        l.push_back("              KS : 計算支間長(m)");
        l.push_back("               p : 中間横桁の数  SL ≧ 10 のとき p = 3、SL < 10 のとき p = 2");
        l.push_back("              SL : 支間長(m)");
    } else {
        l.push_back("              GL : 桁長(m)");
        l.push_back("               p : 中間横桁の数  SL ≧ 10 のとき p = 3、SL < 10 のとき p = 2");
        l.push_back("              SL : 支間長(m)");
    }
    l.push_back(Format("             γ$Sh$Z : ホロー桁の単位体積重量     γ$Sh$Z = %.3f (kN/m$U3$Z)", pc.GirderUnitWeight));
    l.push_back("");
    return l;
}

// A span of exactly 10.0 gives 3, as the legend of ConvertedLoadHead says. The rule stands both
// there as text and here as code, so a change has to be made in both.
int SpanFactor(const exchange::GirderSpan& span) { return span.SL >= 10.0 ? 3 : 2; }

// The receiving beam's h1 (the seat beside the girders) and h2 (over the
// piles) of beam k.
double BeamH1(const CPcDeckData& pc, std::ptrdiff_t k) { return Entry(pc.Beams, k)[0]; }
double BeamH2(const CPcDeckData& pc, std::ptrdiff_t k) { return Entry(pc.Beams, k)[1]; }

// Layout A's block of studied span `entry`, lying between beams `span` and
// `span` + 1 of the deck.
void AppendSpanBlockA(Lines& l, const CPcDeckData& pc, int entry, int span) {
    // Two indices are at work: `entry` picks the studied span's lengths and loads, while `span`
    // picks the beams whose h1 is deducted. For beam 2 of an inner frame, entry 0 goes with span 2
    // and entry 1 with span 1.
    const exchange::GirderSpan g = Entry(pc.BeamWeights.StudySpans, entry);
    const double p = SpanFactor(g);
    const double h1i = BeamH1(pc, span), h1j = BeamH1(pc, span + 1);
    const std::string name = entry == 0 ? "W$Sh1$Z" : "W$Sh2$Z";
    const double area = pc.GirderSection[0][0], unit = pc.GirderUnitWeight;
    // Either branch adds three formula lines, so a block is five lines high with its result and
    // the empty line. WriteLayoutA relies on this for the height of VEK_GYK03.
    if (pc.GirderLengthMethod == 0) {
        l.push_back(Format("             %s = { [ %1.0f x %5.2f + 2 x %5.2f - ( %.3f + %.3f ) / 2 ] x %.4f ", name, p,
                           g.P1, g.P2, h1i, h1j, pc.VoidArea));
        l.push_back(Format("                   + [ 2 x %5.2f + %5.2f - ( %.3f + %.3f ) / 2 ] x %.4f }", g.Q1, g.Q2,
                           h1i, h1j, pc.ExtraArea));
        l.push_back(Format("                    x %.3f / %.2f + %.4f x %.3f ", unit, g.KS, area, unit));
    } else {
        l.push_back(Format("             %s = [ ( %1.0f x %5.2f + 2 x %5.2f ) x %.4f ", name, p, g.P1, g.P2,
                           pc.VoidArea));
        l.push_back(Format("                   + ( 2 x %5.2f + %5.2f ) x %.4f ]", g.Q1, g.Q2, pc.ExtraArea));
        l.push_back(Format("                   x %.3f / %.2f + %.4f x %.3f ", unit, g.GL, area, unit));
    }
    l.push_back(Format("                 = %.3f (kN/m)", g.GirderLoad));
    l.push_back("");
}

// The two curb lines of side s; layout A multiplies by the loading length.
void AppendCurbLines(Lines& l, const CPcDeckData& pc, int s, const std::string& indent, const std::string& lengthFactor) {
    // The two lines are one expression: the outer bracket opened in the first closes in the
    // second, before the unit weight. With an empty length factor the result is a load per metre,
    // as layout B prints it; layout A passes a length and gets a weight in kN.
    const double t = Dim(pc, 3), c = Dim(pc, 1), dd = Dim(pc, 2), w = pc.CurbWidth[static_cast<std::size_t>(s)];
    const double unit = pc.CurbUnitWeight, paving = pc.PavementThickness;
    // Pattern 0 uses the curb height t alone. The other branch adds the paving thickness to the
    // height, in both the main area and the inner strip. Layout B's paving formula is the
    // counterpart: it takes the strip under a pattern 1 curb off the paved width.
    if (pc.CurbPattern[static_cast<std::size_t>(s)] == 0) {
        l.push_back(indent + Format("( %5.3f x %5.3f + %5.3f$U2$Z / 2 ", t, w, c));
        l.push_back(indent + Format("+ ( %5.3f - %5.3f - %5.3f ) x %5.3f ) x %5.2f", t, c, dd, c, unit) + lengthFactor);
    } else {
        l.push_back(indent + Format("(( %5.3f + %5.3f ) x %5.3f + %5.3f$U2$Z / 2 ", paving, t, w, c));
        l.push_back(indent + Format("+ ( %5.3f + %5.3f - %5.3f - %5.3f ) x %5.3f ) x %5.2f", paving, t, c, dd, c, unit) + lengthFactor);
    }
}

// A template because the two layouts keep their weights in different types; all it needs of them
// is Total and SeismicForce.
template <typename Weights>
Lines SeismicForm(const Weights& w, double kh) {
    return {"", Format("           地震力 = %.3f x %.3f", w.Total, kh),
            Format("                  = %.3f (kN)", w.SeismicForce), ""};
}

// The forms follow one chain: the girder load per span in VEK_GYK03 feeds the deck load in 04, and
// the totals of 00 and 04 to 07 meet in 08, whose sum gives the seismic force in 09. Since the
// results are read from the record, changing a formula's text here does not change the figure
// printed after it.
void WriteLayoutA(const CReportJob& job, const CPcDeckData& pc) {
    const ReportFiles files = job.Files();
    const CDesignConditions& d = job.Conditions;
    const exchange::BeamDeckWeights& w = pc.BeamWeights;
    // The studied beam's index runs from 0 to GirderCount inclusive, as there is one more beam
    // than there are spans.
    const int e = w.DeckStudyIndex;
    const bool end = EndBeamA(w);
    const double b = d.LoadingWidth, h2 = BeamH2(pc, e);
    // Loads between the beams act on the loading width less the part taken up by h2. With b =
    // 5.000 and h2 = 0.800, an inner beam gets 4.200, and an end beam, which loses only half of
    // h2, gets 4.600.
    const double lw = end ? b - h2 / 2.0 : b - h2;
    // D turns the line loads of VEK_GYK04 and 05 into weights. Layout B picks its beam length by
    // the opposite choice of plan width and length.
    const double D = d.Direction == 0 ? d.PlanWidth : d.PlanLength;
    auto part = [&](int p) { return Entry(w.DeckWeightRecords, p); };

    // The eight empty lines at the top count towards the padded height. With the lines below they
    // make 15 when the end parts are equal and 16 when they are not, so the heights of 16 and 17
    // leave one empty line at the foot.
    Lines l(8, "");
    l.push_back(Format("                h1 = %.3f (m) , h2 = %.3f (m)", BeamH1(pc, e), h2));
    l.push_back("");
    const std::string more = "                     + ";
    // When the end parts differ from the others, the first kind is split in two: a count of 5
    // prints as two parts from record 0 and three from record 4. Otherwise record 0 stands for
    // them all.
    if (pc.PartEndsEqual == 1) {
        l.push_back("          受梁重量 = " + Format("%.3f x %.3f x %d", part(0).DeadLoadI, part(0).WeighedLength, pc.PartKindCount[0]));
    } else {
        l.push_back("          受梁重量 = " + Format("%.3f x %.3f x %d", part(0).DeadLoadI, part(0).WeighedLength, 2));
        l.push_back(more + Format("%.3f x %.3f x %d", part(4).DeadLoadI, part(4).WeighedLength, pc.PartKindCount[0] - 2));
    }
    l.push_back(more + Format("%.3f x %.3f x %d", part(2).DeadLoadI, part(2).WeighedLength, pc.PartKindCount[1]));
    // This part's load varies along its length, so the mean of its two end values is used: 12.000
    // and 8.000 count as 10.000. Record numbers and count numbers do not run in parallel: record 2
    // goes with count 1, record 1 with count 2.
    l.push_back(more + Format("(%.3f + %.3f) / 2 x %.3f x %d", part(1).DeadLoadI, part(1).DeadLoadJ,
                              part(1).WeighedLength, pc.PartKindCount[2]));
    l.push_back(Format("                     = %.3f (kN)", w.BeamWeightTotal));
    l.push_back("");
    files.WriteTextForm("VEK_GYK00.PFM", PaddedTo(l, pc.PartEndsEqual == 1 ? 16 : 17));
    files.WriteTextForm("VEK_GYK01.PFM", GapForm(pc, false));
    files.WriteTextForm("VEK_GYK02.PFM", PaddedTo(GirderForm(job, pc, false), 23));

    // Studied span 0 is the span after the studied beam (before it for the
    // last beam), studied span 1 the span before an inner beam.
    l = ConvertedLoadHead(pc, false);
    // With GirderCount = 4, beam 0 shows span 0, beam 2 shows spans 2 and 1, and beam 4 shows span
    // 3. Stepping back at the last beam keeps `span` + 1 a beam of the deck.
    AppendSpanBlockA(l, pc, 0, e < w.GirderCount ? e : e - 1);
    if (!end) AppendSpanBlockA(l, pc, 1, e - 1);
    // The head takes 14 lines at most and each span block five, so one block needs up to 19 lines
    // and two up to 24.
    files.WriteTextForm("VEK_GYK03.PFM", PaddedTo(l, end ? 20 : 24));

    l = {""};
    const int n = pc.GirdersPerUnit;
    // An end beam has a single studied span, so the second block is left out. The deck load
    // printed is n girders plus n - 1 gaps, which is why GapForm gives layout A the load of a
    // whole gap.
    for (int s = 0; s < (end ? 1 : 2); ++s) {
        const exchange::GirderSpan g = Entry(w.StudySpans, s);
        l.push_back(Format(s == 0 ? "              W$S1$Z = %.3f x %d + %.3f x ( %d - 1 )" : "              W$S2$Z = %.3f x %d + %.3f x ( %d - 1 )",
                           g.GirderLoad, n, pc.GapLoad(), n));
        l.push_back(Format("                 = %.3f (kN/m)", g.DeckLoad));
        l.push_back("");
    }
    l.push_back(Format(end ? "          載荷幅 = %.3f - %.3f / 2" : "          載荷幅 = %.3f - %.3f", b, h2));
    l.push_back(Format("                 = %.3f (m)", lw));
    l.push_back("");
    const double ws0 = Entry(w.StudySpans, 0).DeckLoad, ws1 = Entry(w.StudySpans, 1).DeckLoad;
    // An inner beam takes the mean of its two spans' deck loads, hence the 2 in the divisor;
    // dividing by the girder zone width makes it a load per metre of beam. With loads of 40 and
    // 44, a width of 4.200 and a zone of 10.000, this is 84 x 4.2 / 20 = 17.640.
    l.push_back(end ? Format("               W = %.3f x %.3f / %.3f", lw, ws0, pc.GirderZoneWidth)
                    : Format("               W = (%.3f + %.3f) x %.3f / ( 2 x %.3f )", ws0, ws1, lw,
                             pc.GirderZoneWidth));
    l.push_back(Format("                 = %.3f (kN/m)", w.BeamLoad));
    l.push_back("");
    l.push_back(Format("        %7.3f x %5.2f = %.3f (kN)", w.BeamLoad, D, w.GirderLoadTotal));
    l.push_back("");
    files.WriteTextForm("VEK_GYK04.PFM", l);

    files.WriteTextForm(
        "VEK_GYK05.PFM",
        {"",
         Format("        %5.3f x %5.3f x %5.2f = %.3f (kN/m)", pc.BeamDims[6], h2, pc.BeamUnitWeight,
                w.ConnectionLoad),
         "", Format("        %7.3f x %5.2f = %.3f (kN)", w.ConnectionLoad, D, w.ConnectionLoadTotal), ""});
    // Paving covers the full loading width b, with no deduction for h2, and it is multiplied by
    // the loaded length instead of D.
    files.WriteTextForm("VEK_GYK06.PFM", {"",
                                          Format("        %5.3f x %5.3f x %5.2f = %.3f (kN/m)", pc.PavementThickness, b,
                                                 pc.PavementUnitWeight, w.PavementLineLoad),
                                          Format("        %5.3f x %6.3f        = %.3f (kN)", w.PavementLineLoad,
                                                 pc.LoadedLength, w.PavementLoad),
                                          ""});
    l = {""};
    // Layout A prints both curbs wherever the studied beam lies, and the loading length lw makes
    // each one a weight in kN.
    for (int s = 0; s < 2; ++s) {
        l.push_back(s == 0 ? "      a.海側地覆" : "      b.岸側地覆");
        AppendCurbLines(l, pc, s, "        ", Format(" x %5.2f", lw));
        l.push_back(Format("                 = %.3f (kN)", w.CurbLoad[static_cast<std::size_t>(s)]));
        l.push_back("");
    }
    files.WriteTextForm("VEK_GYK07.PFM", l);
    files.WriteTextForm("VEK_GYK08.PFM", {"",
                                          Format("       上部工荷重 = %.3f + %.3f + %.3f + %.3f + %.3f + %.3f",
                                                 w.BeamWeightTotal, w.GirderLoadTotal, w.ConnectionLoadTotal,
                                                 w.PavementLoad, w.CurbLoad[0], w.CurbLoad[1]),
                                          Format("                  = %.3f (kN)", w.Total), ""});
    files.WriteTextForm("VEK_GYK09.PFM", SeismicForm(w, d.SeismicCoefficient));
}

// Here the curbs and paving stay loads per metre until VEK_GYK06 joins them with the girders and
// multiplies by the part lengths. Forms 04 to 07 therefore hold other subjects than in layout A,
// and the script writer must follow this numbering.
void WriteLayoutB(const CReportJob& job, const CPcDeckData& pc) {
    const ReportFiles files = job.Files();
    const CDesignConditions& d = job.Conditions;
    const double b = d.LoadingWidth;
    const double beamLength = d.Direction == 0 ? d.PlanLength : d.PlanWidth;
    // The beam count is held as a double to suit the %.0f in the formula below; it is cast back
    // where it is compared with the studied index.
    const double n = BeamsAcross(d);
    const exchange::GirderDeckWeights& w = pc.GirderWeights;
    const int e = w.DeckStudyIndex;
    const int beamCount = static_cast<int>(pc.Beams.size());
    const int spanCount = static_cast<int>(w.Spans.size());

    Lines l(8, "");
    l.push_back("          受梁の1m当たりの荷重 W$Su$Z");
    // The beam's gross depth times length is reduced by n - 1 equal cut-outs before the unit
    // weight is applied. The result is a load per metre of beam width, so the table below
    // multiplies it by 2 x h1 + h2.
    l.push_back(Format("                W$Su$Z = ( %.3f x %.3f - ( %.0f - 1 ) ", pc.BeamDims[5], beamLength, n));
    l.push_back(Format("                     x ( %.3f + %.3f ) x %.3f ) x %.3f", pc.BeamDims[2], pc.BeamDims[3],
                       pc.BeamDims[0], pc.BeamUnitWeight));
    l.push_back(Format("                   = %.3f (kN/m)", w.BeamLoad));
    l.push_back(Format("                                                      換算幅 : %.3f(m)", b));
    l.push_back("");
    files.WriteTextForm("VEK_GYK00.PFM", l);

    // The weights' columns a blank column wider each side than "受梁1本分の重量".
    files.WriteTableForm("VEK_GYK20.PFM", {"1,4,5,0", "10,10,18,18", {{"3,3,3,3", "h1 (m),h2 (m),受梁1本分の重量,換算幅での重量", "1111,1111,1111,1111"}}});
    // The first number of the layout string is the row count, one more than the beams because of
    // the total row. Three beams give "4,4,5", and the loop and the row after it must supply just
    // that many.
    TableForm beams{Format("%d,4,5", beamCount + 1), "10,10,18,18", {}, true};
    for (int k = 0; k < beamCount; ++k) {
        const double h1 = BeamH1(pc, k), h2 = BeamH2(pc, k);
        // The full weight is rounded first, and its share is then taken from the rounded value, so
        // it can be checked from the printed table. With h1 = 0.600, h2 = 0.800 and 30.000 per
        // metre the beam weighs 60.000; a loading width of 5.000 out of a length of 20.000 gives
        // 15.000.
        const double weight = job.RoundDecimal((2.0 * h1 + h2) * w.BeamLoad, 3);
        // A beam length of zero prints a share of 0.000 instead of dividing by it.
        const double within = beamLength != 0.0 ? job.RoundDecimal(weight * b / beamLength, 3) : 0.0;
        beams.Rows.push_back({"1,1,1,1", Format("%5.3f ,%5.3f ,%8.3f ,%8.3f ", h1, h2, weight, within), "1111,1111,1111,1111"});
    }
    // The total is the record's own value, not the sum of the rounded column above it.
    beams.Rows.push_back({"1,1,3,1", Format(",,合    計,%8.3f ", w.BeamWeightTotal), "0000,0000,1111,1111"});
    files.WriteTableForm("VEK_GYK21.PFM", beams);

    files.WriteTextForm("VEK_GYK01.PFM", GapForm(pc, true));
    files.WriteTextForm("VEK_GYK02.PFM", PaddedTo(GirderForm(job, pc, true), 23));

    l = ConvertedLoadHead(pc, true);
    // The column heads must match the row formats in the loop below. The KS method needs two more
    // columns, as its deduction uses the h1 of both beams.
    const bool byLength = pc.GirderLengthMethod != 0;
    if (!byLength) {
        l.push_back("                p    P1     P2     Q1     Q2    h1$Si$Z    h1$Sj$Z     KS    W$Sh$Z - W     W$Sh$Z");
        l.push_back("                    (m)    (m)    (m)    (m)    (m)    (m)    (m)    (kN/m)   (kN/m)");
    } else {
        l.push_back("                p    P1     P2     Q1     Q2     GL    W$Sh$Z - W     W$Sh$Z");
        l.push_back("                    (m)    (m)    (m)    (m)    (m)    (kN/m)   (kN/m)");
    }
    // A span's girder table (SL, P1, P2, Q1, Q2) is the deck's, its KS, GL
    // and loads the weights'.
    for (int s = 0; s < spanCount; ++s) {
        const exchange::GirderSpan g = Entry(pc.Spans, s);
        const exchange::GirderSpan& load = w.Spans[static_cast<std::size_t>(s)];
        // The load without the girder's own weight is found by subtraction, so that column shows
        // only what the filled and thickened parts add.
        const double wh = load.GirderLoad;
        if (!byLength) {
            l.push_back(Format("      第%2d区間  %d  %5.3f  %5.3f  %5.3f  %5.3f  %5.3f  %5.3f  %6.3f  %6.3f  %7.3f",
                               s + 1, SpanFactor(g), g.P1, g.P2, g.Q1, g.Q2, BeamH1(pc, s), BeamH1(pc, s + 1),
                               load.KS, wh - pc.GirderWeight, wh));
        } else {
            l.push_back(Format("      第%2d区間  %d  %5.3f  %5.3f  %5.3f  %5.3f  %6.3f  %6.3f  %7.3f", s + 1,
                               SpanFactor(g), g.P1, g.P2, g.Q1, g.Q2, load.GL, wh - pc.GirderWeight, wh));
        }
    }
    // The gap width is shared in the same way as the gap load: 0.300 over five girders becomes
    // 0.240 each. The loading width divided by girder width plus this share gives a girder count
    // that need not be whole, hence its six decimals.
    const int nb = pc.GirdersPerUnit;
    for (const std::string& line : Lines{
             "", "        ホロー桁1本当たりの換算桁間コンクリート幅 b の算定", "",
             Format("               b = %.3f x ( %d - 1 ) / %d", pc.GapTopWidth(), nb, nb),
             Format("                 = %.3f (m)", pc.GapWidthPerGirder()), "", "        検討載荷幅からホロー桁使用本数を算定", "",
             Format("              n$Sh$Z = %.3f / ( %.3f + %.3f ) = %.6f", b, Dim(pc, 0), pc.GapWidthPerGirder(),
                    w.EffectiveGirderCount),
             "", "        検討載荷幅に作用するホロー桁の荷重", "",
             "                       ホロー桁 W$Sh$Z       W$Sh$Z + W$Sk$Z      (W$Sh$Z + W$Sk$Z) x n$Sh$Z ",
             "                         (kN/m)      　 　(kN/m)　　　　　(kN/m)   "})
        l.push_back(line);
    // The shared load holds the girder and its part of the gap concrete. Multiplied by the girder
    // count, it becomes the load on the studied width that VEK_GYK06 uses again.
    for (int s = 0; s < spanCount; ++s) {
        const exchange::GirderSpan& load = w.Spans[static_cast<std::size_t>(s)];
        l.push_back(Format("        第%2d区間         %6.3f          %7.3f         %7.3f", s + 1, load.GirderLoad,
                           load.GirderLoadShared, job.RoundDecimal(load.GirderLoadShared * w.EffectiveGirderCount, 3)));
    }
    files.WriteTextForm("VEK_GYK03.PFM", l);

    // Curb mode: 0 sea side, 1 land side, 2 none, 3 both on the frame.
    int mode = 2;
    if (CurbsShownB(pc, d)) {
        l.clear();
        // The whole superstructure runs from side 0 to side 1, and a single frame has both limits
        // on one side. Should there be only one beam across, index 0 is tested first and the sea
        // side is shown.
        const int first = d.WholeSuperstructure != 0 || e == 0 ? 0 : 1;
        const int last = d.WholeSuperstructure != 0 ? 1 : first;
        mode = d.WholeSuperstructure != 0 ? 3 : first;
        for (int s = first; s <= last; ++s) {
            l.push_back("");
            l.push_back(s == 0 ? "         海側地覆" : "         岸側地覆");
            l.push_back("");
            AppendCurbLines(l, pc, s, "          ", "");
            l.push_back(Format("                   = %.3f (kN/m)", w.CurbLoad[static_cast<std::size_t>(s)]));
            l.push_back("");
        }
        files.WriteTextForm("VEK_GYK04.PFM", l);
    }

    const double g1 = Dim(pc, 1);
    std::string paving;
    if (d.WholeSuperstructure == 0) {
        // Inner beams get -1, which the next test checks before the side is used as an index.
        const int side = e == 0 ? 0 : static_cast<int>(n) - 1 == e ? 1 : -1;
        // Only a pattern 1 curb narrows the paving, by its width and the strip g1. With b = 5.000,
        // a curb of 0.400 and g1 = 0.050, the paved width is 4.550.
        if (side >= 0 && pc.CurbPattern[static_cast<std::size_t>(side)] == 1) {
            paving = Format("                %.3f x ( %.3f - %.3f - %.3f ) x %.3f", pc.PavementThickness, b,
                            pc.CurbWidth[static_cast<std::size_t>(side)], g1, pc.PavementUnitWeight);
        } else {
            paving = Format("                %.3f x %.3f x %.3f", pc.PavementThickness, b, pc.PavementUnitWeight);
        }
    } else {
        paving = Format("                %.3f x ", pc.PavementThickness);
        // The bracket is printed only when something is deducted; each pattern 1 curb then adds
        // its own two terms, so one or both sides may appear in it.
        if (pc.CurbPattern[0] == 0 && pc.CurbPattern[1] == 0) {
            paving += Format("%.3f", b);
        } else {
            paving += Format("( %.3f", b);
            for (std::size_t s = 0; s < 2; ++s)
                if (pc.CurbPattern[s] == 1) paving += Format(" - %.3f - %.3f", pc.CurbWidth[s], g1);
            paving += ")";
        }
        paving += Format(" x %.3f", pc.PavementUnitWeight);
    }
    files.WriteTextForm("VEK_GYK05.PFM", {"", paving, Format("              = %.3f (kN/m)", w.PavementLoad), ""});

    // Each weighed part carries the girders of the span of its place.
    l = {""};
    // The index k serves both the weighed parts and the spans, so the two lists must be in the
    // same order.
    for (int k = 0; k < static_cast<int>(w.DeckWeightRecords.size()); ++k) {
        const double g = Entry(w.Spans, k).GirderLoadShared * w.EffectiveGirderCount;
        const double length = w.DeckWeightRecords[static_cast<std::size_t>(k)].WeighedLength;
        const std::string lead = k == 0 ? "               W = " : "                   + ";
        // The mode decides how many curb terms stand in the bracket: none, both or the one on the
        // studied side. With a girder load of 60.000, paving of 5.000 and one curb of 3.000, a
        // part 2.000 long adds 68.000 x 2.000 = 136.000.
        if (mode == 2) {
            l.push_back(lead + Format("( %.3f + %.3f ) x %.3f", g, w.PavementLoad, length));
        } else if (mode == 3) {
            l.push_back(lead + Format("( %.3f + %.3f + %.3f + %.3f ) x %.3f", g, w.PavementLoad, w.CurbLoad[0],
                                      w.CurbLoad[1], length));
        } else {
            l.push_back(lead + Format("( %.3f + %.3f + %.3f ) x %.3f", g, w.PavementLoad,
                                      w.CurbLoad[static_cast<std::size_t>(mode)], length));
        }
    }
    l.push_back(Format("                 = %.3f (kN)", w.GirderLoadTotal));
    l.push_back("");
    files.WriteTextForm("VEK_GYK06.PFM", l);

    l = {""};
    // Beam 0 opens the bracket, so the loop starts at 1 and can put a plus sign before each value.
    std::string line = Format("        ( %.3f x %.3f x %.3f ) x( %.3f", pc.BeamDims[6], b, pc.BeamUnitWeight,
                              BeamH2(pc, 0));
    for (int k = 1; k < beamCount; ++k) {
        line += Format(" + %.3f", BeamH2(pc, k));
        // The first line holds five values and later ones up to four. With six beams, beams 0 to 4
        // fill the first line, and beam 5 follows on the next with the closing bracket.
        if (k % 4 == 0 && beamCount > 4) {
            l.push_back(line);
            line = std::string(11, ' ');
        }
    }
    l.push_back(line + " )");
    l.push_back(Format("          = %.3f (kN)", w.ConnectionLoadTotal));
    l.push_back("");
    files.WriteTextForm("VEK_GYK07.PFM", l);

    // Three terms are enough here, because paving and curbs are already inside the girder total;
    // adding them again would count them twice.
    files.WriteTextForm("VEK_GYK08.PFM", {"",
                                          Format("       上部工荷重 = %.3f + %.3f + %.3f", w.BeamWeightTotal,
                                                 w.GirderLoadTotal, w.ConnectionLoadTotal),
                                          Format("                  = %.3f (kN)", w.Total), ""});
    files.WriteTextForm("VEK_GYK09.PFM", SeismicForm(w, d.SeismicCoefficient));
}

}  // namespace

void WritePcSuperstructureForms(const CReportJob& job) {
    // Without a deck record the forms are still written, from a default one, so the script finds
    // its files in that case too.
    const CPcDeckData pc = job.PcDeck.value_or(CPcDeckData{});
    if (job.PcAlongBeam()) {
        WriteLayoutA(job, pc);
    } else {
        WriteLayoutB(job, pc);
    }
}

// This only places forms by name and calculates nothing. It must branch on PcAlongBeam just as
// WritePcSuperstructureForms does, because the same file name carries different contents in the
// two layouts.
void WritePcSuperstructureScript(const CReportJob& job, ChapterScript& s) {
    auto section = [&](const char* heading, const char* form) {
        s.Heading(2, heading);
        s.Place(form);
    };
    s.Heading(2, "受梁重量");
    s.PlaceWithFigure("VEK_GYK00.PFM", "ZM_PCU.PZK");
    // The beam table exists in layout B alone. Its head is placed once and then set to repeat
    // while the rows are placed, so that a long table keeps its head; the repeat has to end before
    // anything else follows.
    if (!job.PcAlongBeam()) {
        s.Place("VEK_GYK20.PFM");
        s.RepeatHeader("VEK_GYK20.PFM");
        s.Place("VEK_GYK21.PFM");
        s.EndRepeatHeader();
        s.Place("VEK_GYK99.PFM");
    }
    s.Heading(2, "桁間コンクリート荷重");
    s.PlaceWithFigure("VEK_GYK01.PFM", "ZM_PCK.PZK");
    s.Heading(2, "ホロー桁荷重");
    s.PlaceWithFigure("VEK_GYK02.PFM", "ZM_PCH.PZK");
    s.Place("VEK_GYK03.PFM");
    // The headings follow the number order of the forms, and that differs by layout: the deck
    // weight is form 04 in layout A but 06 in layout B, where it already includes the curbs and
    // paving shown before it.
    if (job.PcAlongBeam()) {
        section("PC床版の重量", "VEK_GYK04.PFM");
        section("連接部重量", "VEK_GYK05.PFM");
        section("舗装重量", "VEK_GYK06.PFM");
        section("地覆重量", "VEK_GYK07.PFM");
    } else {
        // For an inner beam the curb section drops out, heading and all, but the later forms keep
        // their numbers.
        if (CurbsShownB(job.PcDeck.value_or(CPcDeckData{}), job.Conditions)) section("地覆の重量", "VEK_GYK04.PFM");
        section("舗装重量", "VEK_GYK05.PFM");
        section("PC床版の重量", "VEK_GYK06.PFM");
        section("連接部重量", "VEK_GYK07.PFM");
    }
    section("各種重量の合計", "VEK_GYK08.PFM");
    section("各種重量による地震力", "VEK_GYK09.PFM");
}

}  // namespace report::chapter2
