// Chapter 2, load conditions: VEK_02GRYK.PDT, its load lists and forms.
// The superstructure, slab and uplift forms come first, then per studied
// load group its loads with their formulas (GYKLST1.TMP), then the vertical
// and horizontal sums per group (GYKLST2.TMP and VEK_GYK61.PFM). The two
// lists are cut into page forms. ComputeLoadSums computes the values the
// chapter prints into the design conditions before it is written.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "exchange/design_cases.hpp"
#include "load_condition_parts.hpp"
#include "report/chapters.hpp"
#include "report/job.hpp"

namespace report {

namespace {

using chapter2::Lines;

const char* const kUpliftWording[2] = {"考慮しない", "考慮する"};

std::string UpliftWording(int flag) { return kUpliftWording[flag == 1 ? 1 : 0]; }

// The deck slope the surcharge is compared and multiplied with: an RC
// pier's deck slope; a PC pier has none of its own and takes the slab's.
double DeckSlopeOf(const CReportJob& job) {
    if (job.Conditions.PierType == 1 && job.RcDeck) return job.RcDeck->ApronSlope;
    return job.Conditions.Slab.Slope;
}

std::string SlopeFactor(double slopePercent) { return Format(" x (1+%4.2f$U2$Z)$U0.5$Z", slopePercent / 100.0); }

// The surcharge's area: the connecting slab as part of the deck across the
// face line (`slab`), and the length along the calculation direction the
// loading width multiplies, the slab's width with it where the slopes agree.
struct SurchargeArea {
    bool slab;
    double b;
};

SurchargeArea SurchargeAreaOf(const CReportJob& job) {
    const CDesignConditions& d = job.Conditions;
    SurchargeArea a{d.Direction == 0 && d.SlabWidth > 0.0 && d.SlabTreatment == 0,
                    d.Direction == 1 ? d.PlanLength : d.PlanWidth};
    if (a.slab && DeckSlopeOf(job) == d.Slab.Slope) a.b = d.PlanWidth + d.SlabWidth;
    return a;
}

bool SlopedDeck(const CReportJob& job) {
    const CDesignConditions& d = job.Conditions;
    return d.PierType == 1 && d.Direction == 0 && DeckSlopeOf(job) != 0.0;
}

double SlopeMultiplier(double slopePercent) { return std::sqrt(std::pow(slopePercent / 100.0, 2) + 1.0); }

// The surcharge force of group g: q over the deck (or panel by panel), times
// the deck slope's factor, and the slab's part where its slope differs.
double SurchargeForce(const CReportJob& job, std::size_t gi) {
    const CDesignConditions& d = job.Conditions;
    const double q = d.Groups[gi].Surcharge;
    const SurchargeArea a = SurchargeAreaOf(job);
    double load = 0.0;
    if (job.FreeLoadingWidth == 0 || !job.RcDeck) {
        load = q * d.LoadingWidth * a.b;
    } else {
        const CRcDeckData& rc = *job.RcDeck;
        for (const exchange::DeckWeightRecord& part : rc.Weights.DeckWeightRecords)
            load += q * part.WeighedLength * part.LoadingWidth;
    }
    if (SlopedDeck(job)) load *= SlopeMultiplier(DeckSlopeOf(job));
    if (a.slab && DeckSlopeOf(job) != d.Slab.Slope) {
        double term = q * d.LoadingWidth * d.SlabWidth;
        if (d.Slab.Slope != 0.0) term *= SlopeMultiplier(d.Slab.Slope);
        load += term;
    }
    return job.RoundDecimal(load, 3);
}

// The group's page marker, heading, surcharge and concentrated loads: items
// a and b.
void WriteSurchargeLoads(const CReportJob& job, PageList& list, int g, int& counter) {
    const CDesignConditions& d = job.Conditions;
    const std::size_t gi = static_cast<std::size_t>(g);
    const double q = d.Groups[gi].Surcharge;
    const double deckSlope = DeckSlopeOf(job);
    const auto [slab, b] = SurchargeAreaOf(job);

    list.NewPage(2);
    list.Line("");
    list.Line(Format("     %-1s.%-18s", job.ItemLabels[static_cast<std::size_t>(counter)], job.ShortCaseNames[gi]));
    list.Line("");
    list.Line(Format("       %-1s.上載荷重                 %.3f (kN/m$U2$Z)", job.ItemLabels[6], q));

    std::string pending;  // the area term waits for its slope factor
    if (job.FreeLoadingWidth == 0 || !job.RcDeck) {
        pending = Format("         %.3f x %.3f x %.3f", q, d.LoadingWidth, b);
    } else {
        const CRcDeckData& rc = *job.RcDeck;
        bool first = true;
        for (const exchange::DeckWeightRecord& part : rc.Weights.DeckWeightRecords) {
            list.Line(Format(first ? "         %.3f x %.3f x %.3f" : "       + %.3f x %.3f x %.3f", q,
                             part.WeighedLength, part.LoadingWidth));
            first = false;
        }
    }
    ++counter;
    if (SlopedDeck(job)) {
        list.Line(pending + SlopeFactor(deckSlope));
    } else {
        list.Line(pending);
    }
    if (slab && deckSlope != d.Slab.Slope) {
        std::string line = Format("         + %.3f x %.3f x %.3f", q, d.LoadingWidth, d.SlabWidth);
        if (d.Slab.Slope != 0.0) line += SlopeFactor(d.Slab.Slope);
        list.Line(line);
    }
    list.Line(Format("         = %.3f (kN)", d.GroupSurchargeForce[gi]));
    list.Line("");

    const double total = d.Groups[gi].VerticalSum;
    const std::string head = Format("       %-1s.集中荷重                 ", job.ItemLabels[7]);
    const std::vector<double>& loads = d.Groups[gi].PointLoads;
    const std::size_t count = std::min(loads.size(), static_cast<std::size_t>(std::max(d.Groups[gi].PointCount, 0)));
    if (!(total > 0.0) || count < 2) {
        list.Line(head + Format("%.3f (kN)", total));
        return;
    }
    list.Line(head);
    const std::string indent(18, ' ');
    for (std::size_t k = 0; k < count; k += 6) {
        std::string line = indent;
        for (std::size_t m = k; m < count && m < k + 6; ++m)
            line += Format(m + 1 < count ? " %.3f +" : " %.3f", loads[m]);
        list.Line(line);
    }
    list.Line(indent + Format("= %.3f (kN)", total));
}

// The seismic force of the loads of group 1 or 3 as the analysis applies
// it: Hc, Brannet's sum over the concentrated loads of the horizontal force
// each brings (kh·V rounded, its own H, or both; a working crane's own
// seismic load is the crane's item), and the surcharge's Ws [x W'/B] x kh.
// One value, which the load list shows and the sums add.
struct SeismicTerm {
    std::string Line;
    double Value = 0.0;
};

SeismicTerm GroupSeismicTerm(const CReportJob& job, int g) {
    const CDesignConditions& d = job.Conditions;
    const std::size_t gi = static_cast<std::size_t>(g);
    const double hc = d.Groups[gi].SeismicSum, ws = d.GroupSurchargeForce[gi], kh = d.SeismicCoefficient;
    const double wp = d.SeismicSharingWidth, b = d.LoadingWidth;
    const bool shared = d.ShareFromHkaju != 0;
    SeismicTerm t;
    if (shared) {
        t.Value = hc + job.RoundDecimal(ws * wp / b * kh, 3);
        t.Line = Format("         Hc + Ws x W'/B x kh = %.3f + %.3f x %.3f / %.3f x %.3f = %.3f (kN)", hc, ws, wp, b, kh,
                        t.Value);
    } else {
        t.Value = hc + job.RoundDecimal(ws * kh, 3);
        t.Line = Format("         Hc + Ws x kh = %.3f + %.3f x %.3f = %.3f (kN)", hc, ws, kh, t.Value);
    }
    return t;
}

std::string CraneLine(const CReportJob& job, const std::string& letter, double load) {
    return Format(job.CustomCaseNamesFlag != 0 ? "       %-1s.水平荷重                 %.3f (kN)"
                                               : "       %-1s.クレーン水平荷重         %.3f (kN)",
                  letter, load);
}

std::string UpliftLine(const std::string& letter, int flag) {
    return Format("       %-1s.揚圧力                   %-12s", letter, UpliftWording(flag));
}

// Hc row by row as the analysis applies it, in the order of the concentrated
// loads listed above: kh x V, the row's own horizontal force H, or both
// (H + kh x V in the crane-and-seismic group). A working crane's own seismic
// load is the crane's item, not a term here. No lines without the parts.
std::vector<std::string> PointSeismicLines(const CReportJob& job, int g) {
    const CDesignConditions& d = job.Conditions;
    const std::size_t gi = static_cast<std::size_t>(g);
    const std::vector<double>& loads = d.Groups[gi].PointLoads;
    const std::vector<double>& own = d.Groups[gi].OwnForces;
    const std::vector<double>& inertia = d.Groups[gi].InertiaForces;
    const std::size_t count = std::min({loads.size(), own.size(), inertia.size()});
    const double kh = d.SeismicCoefficient;
    std::vector<std::string> terms;
    for (std::size_t k = 0; k < count; ++k) {
        if (own[k] != 0.0 && inertia[k] != 0.0)
            terms.push_back(Format("(%.3f + %.3f x %.3f)", own[k], kh, loads[k]));
        else if (own[k] != 0.0)
            terms.push_back(Format("%.3f", own[k]));
        else if (inertia[k] != 0.0)
            terms.push_back(Format("%.3f x %.3f", kh, loads[k]));
    }
    std::vector<std::string> lines;
    if (terms.empty()) return lines;
    for (std::size_t k = 0; k < terms.size(); k += 3) {
        std::string line = k == 0 ? "         Hc = " : "            + ";
        for (std::size_t m = k; m < terms.size() && m < k + 3; ++m) line += (m == k ? "" : " + ") + terms[m];
        lines.push_back(line);
    }
    lines.push_back(Format("            = %.3f (kN)", d.Groups[gi].SeismicSum));
    return lines;
}

// The seismic item of group 1 or 3 with its formula line and what Hc is.
void WriteSeismicItem(const CReportJob& job, PageList& list, const std::string& letter, int g) {
    list.Line(Format("       %-1s.地震力                   ", letter));
    list.Line(GroupSeismicTerm(job, g).Line);
    for (const std::string& line : PointSeismicLines(job, g)) list.Line(line);
    list.Line("         Hc : 各集中荷重に解析で用いた水平力 (kh x V、指定の H) の和、Ws : 上載荷重");
    list.Line("");
}

void WriteLoadList(const CReportJob& job, PageList& list) {
    const CDesignConditions& d = job.Conditions;
    const bool anyUplift = chapter2::AnyUpliftGroup(job);
    const std::string& c = job.ItemLabels[8];
    const std::string& e = job.ItemLabels[9];
    int counter = 0;
    for (int g = 0; g < kStudyGroups; ++g) {
        const std::size_t gi = static_cast<std::size_t>(g);
        if (d.GroupCase[gi] < 0) continue;
        WriteSurchargeLoads(job, list, g, counter);
        switch (g) {
            case 0:
                if (anyUplift) {
                    list.Line("");
                    list.Line(UpliftLine(c, d.Groups[0].Uplift));
                }
                break;
            case 1:
                list.Line("");
                WriteSeismicItem(job, list, c, 1);
                break;
            case 2:
                list.Line("");
                list.Line(CraneLine(job, c, d.CraneHorizontal));
                if (anyUplift) {
                    list.Line("");
                    list.Line(UpliftLine(e, d.Groups[2].Uplift));
                }
                break;
            case 3:
                list.Line("");
                list.Line(CraneLine(job, c, d.CraneSeismicHorizontal));
                list.Line("");
                WriteSeismicItem(job, list, e, 3);
                break;
            case 4:
                list.Line("");
                list.Line(Format("       %-1s.牽引力                   %.3f (kN)", c, d.TractionForce));
                break;
            default:
                list.Line("");
                list.Line(Format("       %-1s.接岸力                   %.3f (kN)", c, d.BerthingForce));
                break;
        }
    }
    // The next heading keeps a line of space from the last item.
    list.Line("");
}

// Whether the sums of group g add the connecting slab's weight, and its
// seismic force (groups 1 and 3).
bool SlabInVertical(const CDesignConditions& d, int g) {
    const bool slabSeismic = d.SlabWidth > 0.0 && d.Slab.Weight > 0.0;
    return exchange::IsMooringGroup(g) ? (d.SlabWidth > 0.0 || d.Slab.Weight > 0.0) : slabSeismic;
}
bool SlabSeismicInSums(const CDesignConditions& d) { return d.SlabWidth > 0.0 && d.Slab.Weight > 0.0; }

// The vertical force of group g: superstructure, concentrated loads,
// surcharge, the slab, less the uplift.
double GroupVertical(const CReportJob& job, int g) {
    const CDesignConditions& d = job.Conditions;
    const std::size_t gi = static_cast<std::size_t>(g);
    double vertical = d.SuperstructureWeight + d.Groups[gi].VerticalSum + d.GroupSurchargeForce[gi];
    if (SlabInVertical(d, g)) vertical += d.Slab.Weight;
    if (d.Groups[gi].Uplift > 0) vertical -= d.UpliftForce;
    return job.RoundDecimal(vertical, 3);
}

// The horizontal force of group g (1 to 5): the seismic groups sum the
// superstructure's, the loads' and the slab's seismic forces (and the
// crane's in group 3); the others take their one force.
double GroupHorizontal(const CReportJob& job, int g) {
    const CDesignConditions& d = job.Conditions;
    if (exchange::IsSeismicGroup(g)) {
        double horizontal = d.SuperstructureSeismicForce + GroupSeismicTerm(job, g).Value;
        if (g == 3) horizontal += d.CraneSeismicHorizontal;
        if (SlabSeismicInSums(d)) horizontal += chapter2::SlabSeismicForce(job).Value;
        return horizontal;
    }
    return g == 2 ? d.CraneHorizontal : g == 4 ? d.TractionForce : d.BerthingForce;
}

void WriteLoadSummaryList(const CReportJob& job, PageList& list) {
    const CDesignConditions& d = job.Conditions;
    const double slab = d.Slab.Weight;
    const bool slabSeismic = SlabSeismicInSums(d);
    const double slabForce = chapter2::SlabSeismicForce(job).Value;
    list.NewPage(2);
    list.Line("");
    list.Line("");
    TableForm table{"", "22,14,14", {{"3,3,3", "検  討  条  件,鉛直力 (kN),水平力 (kN)", "1111,1111,1111"}}, true};
    // Numbered like the load lists before it: the studied groups in turn.
    std::size_t number = 0;
    for (int g = 0; g < kStudyGroups; ++g) {
        const std::size_t gi = static_cast<std::size_t>(g);
        if (d.GroupCase[gi] < 0) continue;
        list.Line(Format("     %-1s.%-18s", job.ItemLabels[number++], job.ShortCaseNames[gi]));
        list.Line("");
        list.Line(Format("          %-1s.鉛直力", job.ItemLabels[6]));
        list.Line("");
        std::string line = Format("              鉛直力 = %.3f + %.3f + %.3f", d.SuperstructureWeight,
                                  d.Groups[gi].VerticalSum, d.GroupSurchargeForce[gi]);
        if (SlabInVertical(d, g)) line += Format(" + %.3f", slab);
        if (d.Groups[gi].Uplift > 0) line += Format(" - %.3f", d.UpliftForce);
        list.Line(line);
        list.Line(Format("                     = %.3f (kN)", d.GroupVerticalForce[gi]));
        if (g == 0) list.Line("");

        if (g != 0) {
            list.Line(Format("          %-1s.水平力", job.ItemLabels[7]));
            list.Line("");
            if (exchange::IsSeismicGroup(g)) {
                const double seismic = GroupSeismicTerm(job, g).Value;
                std::string h = Format("              水平力 = %.3f + %.3f", d.SuperstructureSeismicForce, seismic);
                if (g == 3 && d.CraneSeismicHorizontal > 0.0) h += Format(" + %.3f", d.CraneSeismicHorizontal);
                if (slabSeismic) h += Format(" + %.3f", slabForce);
                list.Line(h);
                list.Line(Format("                     = %.3f (kN)", d.GroupHorizontalForce[gi]));
                list.Line("");
            } else {
                list.Line(Format("              水平力 = %.3f (kN)", d.GroupHorizontalForce[gi]));
                list.Line("");
            }
        }
        table.Rows.push_back({"2,1,1", Format("  %s,%9.3f ,%9.3f ", job.ShortCaseNames[gi], d.GroupVerticalForce[gi],
                                               d.GroupHorizontalForce[gi]),
                              "1111,1111,1111"});
    }
    table.Shape = Format("%d,3,5", static_cast<int>(table.Rows.size()));
    job.Files().WriteTableForm("VEK_GYK61.PFM", table);
}

// `pages1` and `pages2`: the page forms the two lists were cut into.
void WriteLoadConditionsScript(const CReportJob& job, int pages1, int pages2) {
    ChapterScript s = job.Files().OpenScript("VEK_02GRYK.PDT", "荷重条件");
    s.Heading(0, "荷重条件");
    s.Place("VEK_GYK99.PFM");
    chapter2::WriteLoadSharingSection(job, s);
    s.Heading(1, "上部工");
    s.Place("VEK_GYK99.PFM");
    if (job.Conditions.PierType == 1) {
        chapter2::WriteRcSuperstructureScript(job, s);
    } else {
        chapter2::WritePcSuperstructureScript(job, s);
    }
    chapter2::WriteSlabUpliftScript(job, s);
    s.Heading(1, "各荷重の集計");
    for (int j = 0; j < pages1; ++j) s.Place(Format("VEK_GYK%d.PFM", 30 + j));
    s.Heading(1, "荷重の集計");
    for (int j = 0; j < pages2; ++j) s.Place(Format("VEK_GYK%d.PFM", 60 + j));
    s.Place("VEK_GYK61.PFM");
    s.Place("VEK_GYK99.PFM");
    s.Close();
}

}  // namespace

void ComputeLoadSums(CReportJob& job) {
    CDesignConditions& d = job.Conditions;
    if (d.PierType == 1) {
        const CRcDeckData rc = job.RcDeck.value_or(CRcDeckData{});
        d.SuperstructureWeight = rc.Weights.DeckWeightTotal;
        d.SuperstructureSeismicForce = rc.Weights.DeckSeismicForce;
    } else {
        const CPcDeckData pc = job.PcDeck.value_or(CPcDeckData{});
        const bool along = job.PcAlongBeam();
        d.SuperstructureWeight = along ? pc.BeamWeights.Total : pc.GirderWeights.Total;
        d.SuperstructureSeismicForce = along ? pc.BeamWeights.SeismicForce : pc.GirderWeights.SeismicForce;
    }
    // Without a group of flag 1 there is no uplift form, and a group of
    // another positive flag subtracts the value as read.
    d.UpliftForce = chapter2::AnyUpliftGroup(job) ? chapter2::UpliftForce(job) : d.UpliftPressure;
    for (std::size_t g = 0; g < kStudyGroups; ++g)
        if (d.GroupCase[g] >= 0) d.GroupSurchargeForce[g] = SurchargeForce(job, g);
    for (int g = 0; g < kStudyGroups; ++g) {
        const std::size_t gi = static_cast<std::size_t>(g);
        if (d.GroupCase[gi] < 0) continue;
        d.GroupVerticalForce[gi] = GroupVertical(job, g);
        if (g != 0) d.GroupHorizontalForce[gi] = GroupHorizontal(job, g);
    }
}

void WriteLoadConditionsChapter(const CReportJob& job) {
    const ReportFiles files = job.Files();
    files.WriteTextForm("VEK_GYK99.PFM", {""});
    if (job.Conditions.PierType == 1) {
        chapter2::WriteRcSuperstructureForms(job);
    } else {
        chapter2::WritePcSuperstructureForms(job);
    }
    chapter2::WriteSlabAndUpliftForms(job);

    PageList loads = files.OpenPageList("GYKLST1.TMP");
    WriteLoadList(job, loads);
    loads.Close();
    PageList sums = files.OpenPageList("GYKLST2.TMP");
    WriteLoadSummaryList(job, sums);
    sums.Close();

    files.CountListPageLines("GYKLST1.TMP", "GYKCNT1.TMP");
    files.CountListPageLines("GYKLST2.TMP", "GYKCNT2.TMP");
    const int pages1 = files.SplitListPages("GYKLST1.TMP", "GYKCNT1.TMP",
                                            [](int p) { return Format("VEK_GYK%d.PFM", 30 + p); });
    const int pages2 = files.SplitListPages("GYKLST2.TMP", "GYKCNT2.TMP",
                                            [](int p) { return Format("VEK_GYK%d.PFM", 60 + p); });
    WriteLoadConditionsScript(job, pages1, pages2);
}

}  // namespace report
