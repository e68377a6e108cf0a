// Chapter 2: the RC superstructure summed panel by panel with its seismic
// force (VEK_GYK00, 01), the connecting slab with its seismic force
// (VEK_GYK10, 11) and the uplift on the deck (VEK_GYK12).

#include <cmath>
#include <string>
#include <vector>

#include "load_condition_parts.hpp"
#include "report/job.hpp"

namespace report::chapter2 {

namespace {

// The study counts as seismic when group 1 or group 3 has a case assigned, a negative index
// meaning none. The form writers and the script functions test this same condition, so a seismic
// form is placed only when it was also written.
bool SeismicStudied(const CDesignConditions& d) { return d.GroupCase[1] >= 0 || d.GroupCase[3] >= 0; }

// Turns a slope in percent into the factor for length along the incline; $U and $Z enclose a
// superscript. A slope of 2 prints 1 + 0.02 squared, raised to 0.5.
std::string Slope(double percent) { return Format(" x (1 + %4.2f$U2$Z)$U0.5$Z", percent / 100.0); }

// One uplift span or a piece of one, with the width of the panel over it.
struct UpliftRange {
    double Start = 0.0, End = 0.0, Coefficient = 0.0, Width = 0.0;
};

// Cuts the range that holds x strictly inside it; returns the index of the
// range that begins (atStart) or ends at x, or -1 when none does.
int SplitAt(std::vector<UpliftRange>& ranges, double x, bool atStart) {
    // Boundaries closer than this count as the same point, so rounding in the summed lengths does
    // not cut off sliver ranges.
    constexpr double kSame = 0.0001;
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        UpliftRange& r = ranges[k];
        if (std::fabs((atStart ? r.Start : r.End) - x) < kSame) return static_cast<int>(k);
        if (r.Start < x && x < r.End) {
            // The copy keeps the coefficient and width for the right-hand piece. Both edits come
            // before the insert, which may move the vector's storage and leave r dangling. Cutting
            // 0 to 10 at x = 4 gives 0 to 4 and 4 to 10, and the result is index 1 with atStart,
            // otherwise 0.
            UpliftRange second = r;
            second.Start = x;
            r.End = x;
            ranges.insert(ranges.begin() + static_cast<std::ptrdiff_t>(k) + 1, second);
            return static_cast<int>(atStart ? k + 1 : k);
        }
    }
    return -1;
}

}  // namespace

// Lays uplift spans and deck panels along one axis from 0 and sums length x coefficient x width
// over the pieces. Spans 6 and 4 with coefficients 1.0 and 0.5, under panels 5 and 5 with widths 2
// and 3, split into 5, 1 and 4, giving 10 + 3 + 6 = 19.
double MergedUpliftArea(const std::vector<double>& spanLengths, const std::vector<double>& coefficients,
                        const std::vector<double>& panelLengths, const std::vector<double>& panelWidths) {
    std::vector<UpliftRange> ranges;
    double a = 0.0;
    for (std::size_t j = 0; j < spanLengths.size(); ++j) {
        // Width starts at zero, so a stretch of span that no panel covers adds nothing to the sum.
        ranges.push_back({a, a + spanLengths[j], j < coefficients.size() ? coefficients[j] : 0.0, 0.0});
        a += spanLengths[j];
    }
    double s = 0.0;
    for (std::size_t i = 0; i < panelLengths.size(); ++i) {
        const double e = s + panelLengths[i];
        // The start is cut before the end. Cutting at e, further along, inserts only behind this
        // range, so the index in first stays valid.
        const int first = SplitAt(ranges, s, true);
        int last = SplitAt(ranges, e, false);
        if (first >= 0) {
            // No range ends at e when the panel reaches past the last span, so its width then
            // applies up to the final range. A panel that starts beyond the spans has first at -1
            // and is skipped.
            if (last < 0) last = static_cast<int>(ranges.size()) - 1;
            for (int k = first; k <= last; ++k)
                ranges[static_cast<std::size_t>(k)].Width = i < panelWidths.size() ? panelWidths[i] : 0.0;
        }
        s = e;
    }
    double t = 0.0;
    for (const UpliftRange& r : ranges) t += std::fabs(r.End - r.Start) * r.Coefficient * r.Width;
    return t;
}

bool SlabShown(const CReportJob& job) {
    const CDesignConditions& d = job.Conditions;
    // In direction 0 a slab width alone is enough; in other directions the slab must also carry
    // weight.
    return d.SlabWidth > 0.0 && (d.Direction == 0 || d.Slab.Weight > 0.0);
}

// Shared by stiffness, the studied row takes W'/B of the deck over its
// loading width B, W' of the plan width; the slab rests whole on the row, so
// its share is W' over the plan width, as the analysis applies it.
SlabSeismic SlabSeismicForce(const CReportJob& job) {
    const CDesignConditions& d = job.Conditions;
    const double kh = d.SeismicCoefficient, w = d.Slab.Weight, wp = d.SeismicSharingWidth, b = d.PlanWidth;
    // The printed formula and the rounded value are built from the same operands and must change
    // together. With w = 100, wp = 5, b = 10 and kh = 0.2 the share is 10.000. This branch needs a
    // nonzero plan width.
    if (d.ShareFromHkaju != 0)
        return {Format("%.3f x %.3f / %.3f x %.3f", w, wp, b, kh), job.RoundDecimal(w * wp / b * kh, 3)};
    return {Format("%.3f x %.3f", w, kh), job.RoundDecimal(w * kh, 3)};
}

// A group counts only if it has a case assigned and its uplift flag is exactly 1.
bool AnyUpliftGroup(const CReportJob& job) {
    const CDesignConditions& d = job.Conditions;
    for (std::size_t g = 0; g < kStudyGroups; ++g)
        if (d.GroupCase[g] >= 0 && d.Groups[g].Uplift == 1) return true;
    return false;
}

void WriteRcSuperstructureForms(const CReportJob& job) {
    const CDesignConditions& d = job.Conditions;
    const CRcDeckData rc = job.RcDeck.value_or(CRcDeckData{});
    const ReportFiles files = job.Files();
    Lines lines;
    const std::vector<exchange::DeckWeightRecord>& parts = rc.Weights.DeckWeightRecords;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const double a = parts[i].DeadLoadI, b = parts[i].DeadLoadJ;
        const double la = parts[i].WeighedLength, lb = parts[i].LoadingWidth;
        // The bracket opened on the first line stays open across all panel lines and is closed
        // after the last one.
        std::string line = i == 0 ? "       上部工荷重 = (" : "                 + ";
        // With one common loading width, each term is load x length and the width follows once
        // after the bracket. Otherwise each panel carries its own width inside the bracket.
        if (job.FreeLoadingWidth == 0) {
            line += a == b ? Format(" %.3f x %.3f", a, la) : Format("(%.3f + %.3f ) x %.3f / 2", a, b, la);
        } else {
            // Equal end loads print as a plain product, unequal ones as a trapezoid: 10 and 20
            // over length 4 and width 2 give (10 + 20) x 4 x 2 / 2 = 120.
            line += a == b ? Format(" %.3f x %.3f x %.3f", a, la, lb) : Format("(%.3f + %.3f ) x %.3f x %.3f / 2", a, b, la, lb);
        }
        if (i + 1 == parts.size()) {
            line += job.FreeLoadingWidth == 0 ? Format(") x %.3f", d.LoadingWidth) : std::string(")");
            if (rc.ApronSlope != 0.0 && d.Direction == 0) line += Slope(rc.ApronSlope);
        }
        lines.push_back(line);
    }
    // The total is the stored result, not a sum of the terms printed above, so a change to the
    // weight calculation must be matched in those terms.
    lines.push_back(Format("                  = %.3f (kN)", rc.Weights.DeckWeightTotal));
    lines.push_back("");
    files.WriteTextForm("VEK_GYK00.PFM", lines);

    if (SeismicStudied(d)) {
        const std::string formula =
            d.ShareFromHkaju != 0
                ? Format("           地震力 = %.3f x %.3f / %.3f x %.3f", rc.Weights.DeckWeightTotal,
                         d.SeismicSharingWidth, d.LoadingWidth, d.SeismicCoefficient)
                : Format("           地震力 = %.3f x %.3f", rc.Weights.DeckWeightTotal, d.SeismicCoefficient);
        files.WriteTextForm("VEK_GYK01.PFM",
                            {"", formula, Format("                  = %.3f (kN)", rc.Weights.DeckSeismicForce), ""});
    }
}

void WriteRcSuperstructureScript(const CReportJob& job, ChapterScript& s) {
    s.Heading(2, "上部工荷重");
    s.Place("VEK_GYK99.PFM");
    s.Place("VEK_GYK00.PFM");
    if (SeismicStudied(job.Conditions)) {
        s.Heading(2, "地震力");
        s.Place("VEK_GYK01.PFM");
    }
}

namespace {

// The deck length the uplift acts on: with the connecting slab as part of
// the deck across the face line, the slab's width too.
double UpliftLength(const CReportJob& job) {
    const CDesignConditions& d = job.Conditions;
    // Only slab treatment 0 lengthens the deck: plan width 10 and slab width 3 give 13. Other
    // treatments leave the slab out here.
    if (SlabShown(job) && d.Direction == 0 && d.SlabTreatment == 0) return d.PlanWidth + d.SlabWidth;
    return d.Direction == 0 ? d.PlanWidth : d.PlanLength;
}

// Σ span length x coefficient of the uplift spans.
double UpliftSpans(const CDesignConditions& d) {
    double spans = 0.0;
    for (int j = 0; j < d.UpliftSpanCount; ++j) spans += Entry(d.UpliftSpanLength, j) * Entry(d.UpliftCoefficient, j);
    return spans;
}

// Panel-wise uplift needs the deck records as well as the free-width setting; without them the
// callers fall back to the common loading width.
bool PanelUplift(const CReportJob& job) { return job.FreeLoadingWidth != 0 && job.RcDeck.has_value(); }

}  // namespace

// Method 2 weights the pressure by span coefficients, and the other methods apply it evenly. Each
// has a common-width and a panel-wise variant, and the branches in WriteSlabAndUpliftForms must
// follow the same split for the printed formula to match.
double UpliftForce(const CReportJob& job) {
    const CDesignConditions& d = job.Conditions;
    const double p = d.UpliftPressure, b = d.LoadingWidth;
    const CRcDeckData rc = job.RcDeck.value_or(CRcDeckData{});
    if (d.UpliftMethod != 2) {
        if (!PanelUplift(job)) return p * b * UpliftLength(job);
        double area = 0.0;
        for (const exchange::DeckWeightRecord& part : rc.Weights.DeckWeightRecords)
            area += part.WeighedLength * part.LoadingWidth;
        return p * area;
    }
    if (!PanelUplift(job)) return p * b * UpliftSpans(d);
    std::vector<double> lengths, widths;
    for (const exchange::DeckWeightRecord& part : rc.Weights.DeckWeightRecords) {
        lengths.push_back(part.WeighedLength);
        widths.push_back(part.LoadingWidth);
    }
    return p * MergedUpliftArea(d.UpliftSpanLength, d.UpliftCoefficient, lengths, widths);
}

void WriteSlabAndUpliftForms(const CReportJob& job) {
    const CDesignConditions& d = job.Conditions;
    const ReportFiles files = job.Files();
    if (SlabShown(job)) {
        // Slab and pavement layers are summed per unit area, then multiplied by the slab width:
        // (0.2 x 25 + 0.05 x 20) x 3 = 18 per metre.
        const std::string layers = Format("(%5.3f x %6.3f + %5.3f x %6.3f) x %.3f", d.Slab.Thickness, d.Slab.UnitWeight,
                                          d.Slab.PavementThickness, d.Slab.PavementUnitWeight, d.SlabWidth);
        const std::string slope = d.Slab.Slope != 0.0 ? Slope(d.Slab.Slope) : std::string();
        std::string line;
        if (d.Direction == 0) {
            // In direction 0 the weight is halved only for a nonzero slab treatment, whereas the
            // other directions always print the half.
            line = "       連接版自重 = " + std::string(d.SlabTreatment != 0 ? "1 / 2 x " : "") + layers + slope +
                   Format(" x %.3f", d.LoadingWidth);
        } else {
            line = "       連接版荷重 = " + layers + " /2" + slope + Format(" x %.3f", d.PlanLength);
        }
        files.WriteTextForm("VEK_GYK10.PFM", {line, Format("                  = %.3f (kN)", d.Slab.Weight), ""});
        if (SeismicStudied(d)) {
            const SlabSeismic seismic = SlabSeismicForce(job);
            files.WriteTextForm("VEK_GYK11.PFM", {"", "           地震力 = " + seismic.Formula,
                                                  Format("                  = %.3f (kN)", seismic.Value), ""});
        }
    }

    if (!AnyUpliftGroup(job)) return;
    // The printed force is the stored value; UpliftForce is not called here.
    const double p = d.UpliftPressure, b = d.LoadingWidth, force = d.UpliftForce;
    const CRcDeckData rc = job.RcDeck.value_or(CRcDeckData{});
    const bool panels = PanelUplift(job);
    Lines lines = {""};
    if (d.UpliftMethod != 2) {
        // Only methods 0 and 1 derive the pressure from the wave height, with factor 2 or 4; other
        // methods print no derivation. For method 0, 10 x 1.5 gives 30.
        if (d.UpliftMethod == 0 || d.UpliftMethod == 1) {
            lines.push_back(Format(d.UpliftMethod == 0 ? "         2 x %.3f x %.3f = %.3f (kN/m$U2$Z)"
                                                        : "         4 x %.3f x %.3f = %.3f (kN/m$U2$Z)",
                                   d.SeaWaterWeight, d.WaveHeight, p));
        }
        lines.push_back("");
        if (!panels) {
            lines.push_back(Format("         %.3f x %.3f x %.3f = %.3f (kN)", p, b, UpliftLength(job), force));
        } else {
            bool first = true;
            for (const exchange::DeckWeightRecord& part : rc.Weights.DeckWeightRecords) {
                lines.push_back((first ? "         " : "       + ") +
                                Format("%.3f x %.3f x %.3f", p, part.WeighedLength, part.LoadingWidth));
                first = false;
            }
            lines.push_back(Format("       = %.3f (kN)", force));
        }
    } else if (!panels) {
        lines.push_back(Format("         %.3f x %.3f x %.3f = %.3f (kN)", p, b, UpliftSpans(d), force));
    } else {
        // The merged spans and panels have no one-line product, so only the resulting force is
        // printed.
        lines.push_back(Format("         %.3f (kN)", force));
    }
    lines.push_back("");
    lines.push_back("");
    files.WriteTextForm("VEK_GYK12.PFM", lines);
}

void WriteSlabUpliftScript(const CReportJob& job, ChapterScript& s) {
    if (SlabShown(job)) {
        s.Heading(1, "連接版");
        s.Place("VEK_GYK99.PFM");
        s.Heading(2, "連接版自重");
        s.Place("VEK_GYK99.PFM");
        s.Place("VEK_GYK10.PFM");
        if (SeismicStudied(job.Conditions)) {
            s.Heading(2, "地震力");
            s.Place("VEK_GYK11.PFM");
        }
    }
    // Same test as the early return in WriteSlabAndUpliftForms, so the heading appears only when
    // the uplift form is written.
    if (AnyUpliftGroup(job)) {
        s.Heading(1, "揚圧力");
        s.Place("VEK_GYK12.PFM");
    }
}

}  // namespace report::chapter2
