// Chapter 6, negative skin friction: VEK_06SHMN.PDT. Per bearing pile, in
// its governing case, Ra against Rp/1.2 − Rnf,max (tip) and σf·Ae − Rnf,max
// (steel); JudgeSkinFriction records the bounds and the verdict for this
// chapter, chapter 8 and KEKKA.DAT.

#include <algorithm>

#include "bearing_bodies.hpp"
#include "pile_grid.hpp"
#include "report/chapters.hpp"

namespace report {

namespace {

const char* const kJudgements[2] = {"O.K.", "N.G."};

// σca of the pile's lowest steel section (N/mm²), short-column value. A
// pile without sections counts as the first grade.
double AllowableCompression(const CPileData& pile) {
    if (pile.SectionCount <= 0) return common::kSteelGrades[0].sigma_ca;
    const std::size_t k = static_cast<std::size_t>(pile.SectionCount > 2 ? 2 : pile.SectionCount) - 1;
    return PileSteelGrade(pile.Dimension.Kind[k]).sigma_ca;
}

// σf: the allowable compressive stress × 1.5, in kN/m².
double SteelLimitStress(const CPileData& pile) { return AllowableCompression(pile) * 1.5 * 1000.0; }

// Rp/1.2 − Rnf,max, the tip capacity left over the negative friction.
double TipBound(const CPileBearing& b) { return 0.8333333333333334 * b.TipCapacity - b.NegativeFriction; }

// The wall thickness (mm) of the deepest segment row; 0 without rows.
double DeepestWallThickness(const CPileData& pile) {
    return pile.Members.empty() ? 0.0 : pile.Members.back().Thickness;
}

enum class Variant { Driven, InnerExcavation, Embedded };

struct VariantForms {
    const char* relation[2];
    const char* rowForm;       // a layer row
    const char* totalsForm;    // the totals row
    const char* frictionForm;  // U (ψ) and Rnf,max
    const char* tipTitleForm;  // the tip-capacity title with the stratum label
    const char* stabilityForm;
};

const VariantForms& FormsOf(Variant v) {
    static const VariantForms driven{{"≦ ", " > "}, "VEK_KSMN04.PFM", "VEK_KSMN05.PFM",
                                     "VEK_KSMN07.PFM", "VEK_KSMN08.PFM", "VEK_KSMN17.PFM"};
    static const VariantForms inner{{"≦", "> "}, "VEK_KSMN05.PFM", "VEK_KSMN06.PFM",
                                    "VEK_KSMN08.PFM", "VEK_KSMN09.PFM", "VEK_KSMN23.PFM"};
    static const VariantForms embedded{{"≦", "> "}, "VEK_KSMN04.PFM", "VEK_KSMN05.PFM",
                                       "VEK_KSMN07.PFM", "VEK_KSMN08.PFM", "VEK_KSMN14.PFM"};
    return v == Variant::Driven ? driven : v == Variant::InnerExcavation ? inner : embedded;
}

void DashRow(ChapterScript& s) {
    s.Value(3, kShortDash);
    s.Value(4, kLongDash);
    s.Value(5, kShortDash);
    s.Value(6, kLongDash);
}

// A layer table's friction terms and sums to the decimals Velmik rounds
// each member's term to: 0.1 kN/m by the driven and inner-excavation rules
// of the bearing capacity, 0.001 by the driven pile's negative friction and
// by every embedded-pile rule, whose clay N is to 0.001 too (`n`).
struct LayerDecimals {
    int terms = 1, n = 1;
};

// One table row: the sandy columns when `sand` is positive, else the clay
// columns with `clayValue` and `clayTerm`.
void LayerRow(ChapterScript& s, const char* form, std::size_t r, const CPileBearing& b, double sand, double clayValue,
              double clayTerm, LayerDecimals d) {
    s.Place(form);
    s.ValueF(1, "%2d", static_cast<int>(r) + 1);
    s.ValueF(2, "%6.3f", b.Layers[r].Thickness);
    if (sand > 0.0) {
        s.Value(3, Format(d.n == 3 ? "%5.3f" : "%5.1f", b.Layers[r].AverageN));
        s.Value(4, Format(d.terms == 3 ? "%9.3f" : "%7.1f", sand));
        s.Value(5, kShortDash);
        s.Value(6, kLongDash);
    } else {
        s.Value(3, kShortDash);
        s.Value(4, kLongDash);
        s.Value(5, Format(d.n == 3 ? "%5.3f" : "%5.1f", clayValue));
        s.Value(6, Format(d.terms == 3 ? "%9.3f" : "%7.1f", clayTerm));
    }
}

void Totals(ChapterScript& s, const char* form, double sand, double clay, LayerDecimals d) {
    s.Place(form);
    s.Value(1, Format(d.terms == 3 ? "%9.3f" : "%7.1f", sand));
    s.Value(2, Format(d.terms == 3 ? "%9.3f" : "%7.1f", clay));
}

// The negative-friction table (kinds 0 and 3 with values, 2 and 4 with
// dashes) and the bearing-stratum table (kind 1).
void WriteLayerTables(ChapterScript& s, Variant v, const CPileBearing& b) {
    const VariantForms& f = FormsOf(v);
    const std::size_t n = b.Layers.size();
    const bool rule2002 = b.FormulaCodes[2] != 0;
    const LayerDecimals bearing = v == Variant::Embedded ? LayerDecimals{3, 3} : LayerDecimals{};
    const LayerDecimals negative = v == Variant::Driven ? LayerDecimals{3, 1} : bearing;
    auto titles = [&](const char* code0a, const char* code0b, const char* code1a, const char* code1b) {
        s.Value(1, rule2002 ? code1a : code0a);
        s.Value(2, rule2002 ? code1b : code0b);
    };
    if (v == Variant::InnerExcavation) {
        s.Place(rule2002 ? "VEK_KSMN03.PFM" : "VEK_KSMN02.PFM");
        s.Place("VEK_KSMN04.PFM");
        titles("Nsi・Li", "0.5・Cai・Li", "2・Nsi・Li", "0.8・Cai・Li");
        s.RepeatHeader("VEK_KSMN04.PFM");
        titles("Nsi・Li", "0.5・Cai・Li", "2・Nsi・Li", "0.8・Cai・Li");
    } else {
        s.Place("VEK_KSMN02.PFM");
        s.Place("VEK_KSMN03.PFM");
        s.RepeatHeader("VEK_KSMN03.PFM");
    }
    for (std::size_t r = 0; r < n; ++r) {
        const int kind = b.Layers[r].LayerKind;
        if (kind == 0 || kind == 3) {
            const double clayValue = v == Variant::Driven            ? b.Layers[r].LayerQu
                                     : v == Variant::InnerExcavation ? b.Layers[r].Adhesion
                                                                     : b.Layers[r].AverageN;
            LayerRow(s, f.rowForm, r, b, b.Layers[r].FrictionSandTerm, clayValue, b.Layers[r].FrictionClayTerm,
                     negative);
        } else if (kind == 2 || kind == 4) {
            s.Place(f.rowForm);
            s.ValueF(1, "%2d", static_cast<int>(r) + 1);
            s.ValueF(2, "%6.3f", b.Layers[r].Thickness);
            DashRow(s);
        }
    }
    s.EndRepeatHeader();
    Totals(s, f.totalsForm, b.Totals[3], b.Totals[4], negative);

    bool anyBearing = false;
    for (std::size_t r = 0; r < n; ++r) anyBearing = anyBearing || b.Layers[r].LayerKind == 1;
    if (!anyBearing) return;
    if (v == Variant::InnerExcavation) {
        s.Place("VEK_KSMN07.PFM");
        titles("Ns・Li", "0.5・Ca・Li", "2・Ns・Li", "0.8・Ca・Li");
        s.RepeatHeader("VEK_KSMN07.PFM");
        titles("Ns・Li", "0.5・Ca・Li", "2・Ns・Li", "0.8・Ca・Li");
    } else {
        s.Place("VEK_KSMN06.PFM");
        s.RepeatHeader("VEK_KSMN06.PFM");
    }
    for (std::size_t r = 0; r < n; ++r)
        if (b.Layers[r].LayerKind == 1)
            LayerRow(s, f.rowForm, r, b, b.Layers[r].TwoNiLi,
                     v == Variant::Embedded ? b.Layers[r].AverageN : b.Layers[r].Adhesion, b.Layers[r].AdhesionLi,
                     bearing);
    Totals(s, f.totalsForm, b.Totals[5], b.Totals[6], bearing);
    s.EndRepeatHeader();
}

void WriteNegativeFriction(ChapterScript& s, Variant v, const CPileBearing& b) {
    s.Place(FormsOf(v).frictionForm);
    s.ValueF(0, "%6.3f", b.TipDiameter);
    s.ValueF(1, "%6.3f", b.Perimeter);
    s.ValueF(2, "%6.1f", b.Totals[3]);
    s.ValueF(3, "%6.1f", b.Totals[4]);
    s.ValueF(4, "%6.3f", b.Perimeter);
    s.ValueF(5, "%8.1f", b.NegativeFriction);
}

void WriteDrivenTip(const CReportJob& job, ChapterScript& s, const CPileBearing& b) {
    const bool clay = ClayBearingStratum(b);
    s.Place("VEK_KSMN08.PFM");
    s.Value(0, kStratumLabels[clay ? 1 : 0]);
    s.Place(clay ? "VEK_KSMN09.PFM" : "VEK_KSMN10.PFM");
    s.Place("VEK_KSMN11.PFM");
    s.ValueF(0, "%4.2f", b.TipClosure);
    s.ValueF(1, "%6.3f", b.TipDiameter);
    s.ValueF(2, "%6.3f", b.TipArea);
    if (!clay) {
        s.Place("VEK_KSMN12.PFM");
        s.ValueF(0, "%4.1f", b.TipN1);
        s.ValueF(1, "%4.1f", b.TipN2);
        s.ValueF(2, "%5.2f", b.TipValue);
    }
    const bool friction = job.Conditions.PileTipKind != 0;
    s.Place(friction ? (clay ? "VEK_KSMN14.PFM" : "VEK_KSMN13.PFM") : (clay ? "VEK_KSMN16.PFM" : "VEK_KSMN15.PFM"));
    s.ValueF(0, clay ? "%7.3f" : "%5.2f", b.TipValue);
    s.ValueF(1, "%6.3f", b.TipArea);
    s.ValueF(2, "%4.2f", b.TipClosure);
    if (friction) {
        s.ValueF(3, "%6.1f", b.Totals[5] + b.Totals[6]);
        s.ValueF(4, "%6.3f", b.Perimeter);
    }
    s.ValueF(5, "%8.1f", b.TipCapacity);
}

void WriteInnerExcavationTip(const CReportJob& job, ChapterScript& s, const CPileBearing& b) {
    const bool clay = ClayBearingStratum(b);
    const bool rule2002 = b.FormulaCodes[2] != 0;
    s.Place("VEK_KSMN09.PFM");
    s.Value(0, kStratumLabels[clay ? 1 : 0]);
    if (clay)
        s.Place(rule2002 ? "VEK_KSMN11.PFM" : "VEK_KSMN10.PFM");
    else
        s.Place(rule2002 ? "VEK_KSMN13.PFM" : "VEK_KSMN12.PFM");
    WriteInnerMethodQd(s, b, {"VEK_KSMN14.PFM", "VEK_KSMN15.PFM", "VEK_KSMN16.PFM", "VEK_KSMN17.PFM", "VEK_KSMN18.PFM", "VEK_KSMN19.PFM"});
    s.Place("VEK_KSMN20.PFM");
    s.ValueF(0, "%6.3f", b.TipDiameter);
    s.ValueF(1, "%6.3f", b.TipArea);
    WriteInnerTipCapacity(s, b, job.Conditions.PileTipKind != 0, {"VEK_KSMN21.PFM", "VEK_KSMN22.PFM", 5, "%8.1f"},
                          b.TipCapacity);
}

void WriteEmbeddedTip(ChapterScript& s, const CPileBearing& b) {
    const bool clay = ClayBearingStratum(b);
    s.Place("VEK_KSMN08.PFM");
    s.ValueF(0, "%-15s", kStratumLabels[clay ? 1 : 0]);
    s.Place(clay ? "VEK_KSMN10.PFM" : "VEK_KSMN11.PFM");
    s.Place("VEK_KSMN12.PFM");
    s.ValueF(0, "%6.3f", b.TipDiameter);
    s.ValueF(1, "%6.3f", b.TipArea);
    s.Place("VEK_KSMN13.PFM");
    s.ValueF(0, "%4.2f", b.TipN1);
    s.ValueF(1, "%5.1f", b.TipN2);
    s.ValueF(2, "%6.3f", b.TipArea);
    s.ValueF(3, "%6.1f", b.Totals[5] + b.Totals[6]);
    s.ValueF(4, "%6.3f", b.Perimeter);
    s.ValueF(5, "%8.1f", b.TipCapacity);
}

// The two checks of the governing case: Ra against the tip's and the
// steel's bound, each 1 when it fails.
struct Stability {
    double ra, tip, steel;
    int j1, j2;
};

Stability StabilityOf(const CPileData& pile) {
    const CPileBearing& b = pile.Bearing;
    Stability st{};
    st.ra = b.Cases[static_cast<std::size_t>(b.SkinFrictionCase)].AllowableBearing;
    st.tip = TipBound(b);
    // A tip that does not even carry the negative friction fails, whatever
    // Ra; so does a bound that is not a number.
    st.j1 = st.tip >= st.ra && st.tip > 0.0 ? 0 : 1;
    st.steel = SteelLimitStress(pile) * b.EffectiveArea - b.NegativeFriction;
    st.j2 = st.steel >= st.ra ? 0 : 1;
    return st;
}

// The two checks of the governing case, their bounds and the verdict.
void WriteStability(ChapterScript& s, Variant v, const CPileData& pile) {
    const CPileBearing& b = pile.Bearing;
    const VariantForms& f = FormsOf(v);
    const Stability st = StabilityOf(pile);
    const double ra = st.ra;
    const int j1 = st.j1, j2 = st.j2;
    const double sigmaA = AllowableCompression(pile);
    const double sigmaF = SteelLimitStress(pile);

    s.Place(f.stabilityForm);
    // Ra to the 0.001 kN it is rounded to, as chapter 5 prints it.
    s.ValueF(0, "%8.3f", ra);
    s.ValueF(1, v == Variant::Driven ? "%s" : "%-2s", f.relation[j1]);
    s.ValueF(2, "%8.1f", b.TipCapacity);
    s.ValueF(3, "%8.1f", b.NegativeFriction);
    s.ValueF(4, "%8.1f", b.TipMargin);
    s.Value(5, kJudgements[j1]);
    s.ValueF(6, "%3.0f", sigmaA);
    s.ValueF(7, "%5.1f", sigmaA * 1.5);
    s.ValueF(8, "%6.0f", sigmaF);
    s.ValueF(9, "%5.3f", b.TipDiameter);
    s.ValueF(10, "%5.3f", b.TipDiameter - 2.0 * DeepestWallThickness(pile) / 1000.0);
    s.ValueF(11, "%7.5f", b.EffectiveArea);
    s.ValueF(12, "%8.3f", ra);
    s.Value(13, f.relation[j2]);
    s.ValueF(14, "%6.0f", sigmaF);
    s.ValueF(15, "%7.5f", b.EffectiveArea);
    s.ValueF(16, "%8.1f", b.NegativeFriction);
    s.ValueF(17, "%8.1f", b.MaterialMargin);
    s.Value(18, kJudgements[j2]);
}

void WritePiles(const CReportJob& job, ChapterScript& s) {
    const Variant v = job.BearingFormulaVariant == 0   ? Variant::Driven
                      : job.BearingFormulaVariant == 1 ? Variant::InnerExcavation
                                                       : Variant::Embedded;
    bool first = true;
    ForEachPile(job, [&](int row, int column, const CPileData& pile) {
        const CPileBearing& b = pile.Bearing;
        if (first) {
            s.Heading(1, "負の周面摩擦の検討");
            s.PlaceOnNewPage("VEK_KSMN99.PFM");
        }
        const bool rows = job.Conditions.LastRow != 0;
        const char* heading = rows ? "VEK_KSMN01.PFM" : "VEK_KSMN00.PFM";
        if (first)
            s.Place(heading);
        else
            s.PlaceOnNewPage(heading);
        first = false;
        s.Value(0, ShortPileLabel(column));
        s.ValueF(1, "%-30s", job.CaseNames[static_cast<std::size_t>(b.SkinFrictionCase)]);
        if (rows) s.ValueF(2, "%-4s", RowName(job, row));
        if (b.FrictionPile != 0) {
            s.Place("VEK_KSMN90.PFM");
            return;
        }
        if (b.Layers.empty()) s.Place("VEK_KSMN98.PFM");
        WriteLayerTables(s, v, b);
        WriteNegativeFriction(s, v, b);
        if (v == Variant::Driven)
            WriteDrivenTip(job, s, b);
        else if (v == Variant::InnerExcavation)
            WriteInnerExcavationTip(job, s, b);
        else
            WriteEmbeddedTip(s, b);
        WriteStability(s, v, pile);
    });
}

}  // namespace

void CReportJob::FindSkinFrictionCase() {
    ForEachPile(*this, [&](int, int, CPileData& pile) {
        CPileBearing& b = pile.Bearing;
        const double sigmaF = SteelLimitStress(pile);
        const double tip = TipBound(b);
        const double steel = sigmaF * b.EffectiveArea - b.NegativeFriction;
        double best = 0.0;
        int governing = 0;
        bool tipFails = false;  // a case whose tip bound is not positive governs
        for (int c = 0; c < kDesignCases; ++c) {
            const auto k = static_cast<std::size_t>(c);
            const bool kind = exchange::IsUpliftDesignCase(c) ||
                              (c == exchange::kTractionCase && BearingFileFlags[2] == 0) ||
                              (c == exchange::kBerthingCase && BearingFileFlags[3] == 0);
            if (!kind || CaseUplift[k] != 0 || CaseFlags[k] <= 0) continue;
            const double ra = b.Cases[k].AllowableBearing;
            if (tip <= 0.0) {
                // Ra / (Rp/1.2 − Rnf,max) has no meaning: the tip cannot carry
                // the negative friction, and the largest Ra fails worst.
                if (!tipFails || ra > b.Cases[static_cast<std::size_t>(governing)].AllowableBearing) governing = c;
                tipFails = true;
                continue;
            }
            const double r1 = ra / tip;
            if (r1 > best) {
                best = r1;
                governing = c;
            }
            const double r2 = steel < 0.000001 ? 0.0 : ra / steel;
            if (r2 > best) {
                best = r2;
                governing = c;
            }
        }
        b.SkinFrictionCase = governing;
    });
}

void JudgeSkinFriction(CReportJob& job) {
    ForEachPile(job, [&](int, int, CPileData& pile) {
        // A friction pile has no such check: its chapter says so.
        if (pile.Bearing.FrictionPile != 0) return;
        const Stability st = StabilityOf(pile);
        pile.Bearing.TipMargin = job.RoundDecimal(st.tip, 1);
        pile.Bearing.MaterialMargin = job.RoundDecimal(st.steel, 1);
        pile.SkinFrictionResult = st.j1 != 0 || st.j2 != 0 ? 1 : 0;
    });
}

void WriteSkinFrictionChapter(const CReportJob& job) {
    const ReportFiles files = job.Files();
    WriteSkinFrictionForms(files, job.BearingFormulaVariant, job.BearingVariantC);
    ChapterScript s = files.OpenScript("VEK_06SHMN.PDT", "負の周面摩擦の検討");
    s.Heading(0, "負の周面摩擦の検討");
    s.Place("VEK_KSMN99.PFM");
    s.Heading(1, "負の周面摩擦の検討方法");
    s.Place("VEK_KSMN50.PFM");
    WritePiles(job, s);
    s.Close();
}

}  // namespace report
