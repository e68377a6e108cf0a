// Chapter 8, results summary: VEK_08KEKA.PDT. It judges nothing anew: every
// mark and sign comes from the codes and values that chapters 4 to 7 left
// in the pile records, and the bearing force is the one chapter 5 judged.

#include <cmath>
#include <string>

#include "pile_clashes.hpp"
#include "pile_grid.hpp"
#include "report/bearing_force.hpp"
#include "report/chapters.hpp"

namespace report {

namespace {

void WriteSummaryForms(const ReportFiles& files) {
    files.WriteTextForm("VEK_KEKA99.PFM", {
        "",
    });
    // Declared with two lines: both are written, so the count holds.
    files.WriteTextForm("VEK_KEKA92.PFM", {
        "",
        "",
    });
    // The grids' label column a blank column wider each side than
    // "前列  杭10 列目".
    files.WriteTableForm("VEK_KEKA20.PFM", {"2,4,4,1", "18,11,11,11", {
        {"3,3,3,3", ",応力の,支持力の,負の周面", "1011,1011,1011,1011"},
        {"3,3,3,3", ",検討,検討,摩擦", "1110,1110,1110,1110"},
    }});
    files.WriteTableForm("VEK_KEKA21.PFM", {"2,3,4,1", "18,11,11", {
        {"3,3,3", ",応力の,支持力の", "1011,1011,1011"},
        {"3,3,3", ",検討,検討,検討", "1110,1110,1110"},
    }});
    files.WriteTableForm("VEK_KEKA23.PFM", {"1,4,4,0", "18,11,11,11,11", {
        {"3,3,3,3,3", "$10,$01,$02,$03,$04", "1111,1111,1111,1111,1111"},
    }});
    files.WriteTableForm("VEK_KEKA24.PFM", {"1,3,4,0", "18,11,11,11", {
        {"3,3,3,3", "$10,$01,$02,$04", "1111,1111,1111,1111"},
    }});
    // The pile-head grid's columns one wider than "モーメント": no character
    // meets a rule.
    files.WriteTableForm("VEK_KEKA25.PFM", {"3,6,4,1", "18,12,12,12,12,12", {
        {"3,3,3,3,3,3", ",垂直支圧,押し抜き,引き抜き,水平支圧,水平力の", "1011,1011,1011,1011,1011,1011"},
        {"3,3,3,3,3,3", ",応力度,せん断,せん断,応力度,押し抜き", "1010,1010,1010,1010,1010,1010"},
        {"3,3,3,3,3,3", ",,,,,せん断", "1110,1110,1110,1110,1110,1110"},
    }});
    files.WriteTableForm("VEK_KEKA22.PFM", {"3,6,4,1", "18,12,12,12,12,12", {
        {"3,3,3,3,3,3", ",押し抜き,引き抜き,,曲げ,水平力の", "1011,1011,1011,1011,1011,1011"},
        {"3,3,3,3,3,3", ",せん断,せん断,軸方向力,モーメント,押し抜き", "1010,1010,1010,1010,1010,1010"},
        {"3,3,3,3,3,3", ",,,,,せん断", "1110,1110,1110,1110,1110,1110"},
    }});
    files.WriteTableForm("VEK_KEKA26.PFM", {"1,6,4,0", "18,12,12,12,12,12", {
        {"3,3,3,3,3,3", "$10,$01,$02,$03,$04,$05", "1111,1111,1111,1111,1111,1111"},
    }});
    // The first column a blank column wider each side than "変 位 量 (mm)":
    // no character meets a rule.
    files.WriteTableForm("VEK_KEKA01.PFM", {"6,3,4,1", "16,10,46", {
        {"3,@,@", "$00,@,@", "1111,@,@"},
        {"3,3,3", "応 力 度,$01,$02", "1111,1111,1111"},
        {"3,3,@", "変 位 量 (mm),$03,@", "1111,1111,@"},
        {"3,3,3", ",$04,$05", "1011,1011,1011"},
        {"3,3,3", "支 持 力 (kN),,$06", "1010,1110,1110"},
        {"3,3,3", ",安 全 率,$07", "1110,1111,1111"},
    }, true});
    files.WriteTableForm("VEK_KEKA11.PFM", {"5,3,4,1", "16,10,46", {
        {"3,@,@", "$00,@,@", "1111,@,@"},
        {"3,3,3", "応 力 度,$01,$02", "1111,1111,1111"},
        {"3,3,@", "変 位 量 (mm),$03,@", "1111,1111,@"},
        {"3,3,3", "支 持 力 (kN),$04,$05", "1011,1011,1011"},
        {"3,3,3", ",,$06", "1110,1110,1110"},
    }, true});
    // The pair's values a blank column wider each side than "108 < 277.5 N/mm2".
    files.WriteTableForm("VEK_KEKA02.PFM", {"6,5,4,1", "16,10,20,10,20", {
        {"3,3,@,3,@", "$00,$01,@,$02,@", "1111,1111,@,1111,@"},
        {"3,3,3,3,3", "応力度,$03,$04,$05,$06", "1111,1111,1111,1111,1111"},
        {"3,3,@,3,@", "変位量 (mm),$07,@,$08,@", "1111,1111,@,1111,@"},
        {"3,3,3,3,3", " ,$09,$10,$11,$12", "1011,1011,1011,1011,1011"},
        {"3,3,3,3,3", "支持力 (kN),,$13,,$14", "1010,1110,1110,1110,1110"},
        {"3,3,3,3,3", " ,安 全 率,$15,安 全 率,$16", "1110,1111,1111,1111,1111"},
    }, true});
    files.WriteTableForm("VEK_KEKA12.PFM", {"5,5,4,1", "16,10,20,10,20", {
        {"3,3,@,3,@", "$00,$01,@,$02,@", "1111,1111,@,1111,@"},
        {"3,3,3,3,3", "応 力 度,$03,$04,$05,$06", "1111,1111,1111,1111,1111"},
        {"3,3,@,3,@", "変 位 量 (mm),$07,@,$08,@", "1111,1111,@,1111,@"},
        {"3,3,3,3,3", "支 持 力 (kN),$09,$10,$11,$12", "1011,1011,1011,1011,1011"},
        {"3,3,3,3,3", ",,$13,,$14", "1110,1110,1110,1110,1110"},
    }, true});
    files.WriteTableForm("VEK_KEKA03.PFM", {"9,3,4,1", "14,28,28", {
        {"3,@,@", "$00,@,@", "1111,@,@"},
        {"3,3,3", "押し込み力に,上部工コンクリートの,上部工コンクリートの", "1011,1011,1011"},
        {"3,3,3", "対する照査,垂直支圧応力度,押し抜きせん断応力度", "1010,1110,1110"},
        {"3,3,3", ",$01,$02", "1010,1011,1011"},
        {"3,3,3", ",$03,$04", "1110,1110,1110"},
        {"3,3,3", "水平力及び,上部工コンクリートの,上部工コンクリートの", "1011,1011,1011"},
        {"3,3,3", "モーメントに,水平支圧応力度,押し抜きせん断応力度", "1010,1110,1110"},
        {"3,3,3", "対する照査,$05,$06", "1010,1011,1011"},
        {"3,3,3", ",$07,$08", "1110,1110,1110"},
    }});
    files.WriteTableForm("VEK_KEKA04.PFM", {"9,3,4,1", "14,28,28", {
        {"3,@,@", "$00,@,@", "1111,@,@"},
        {"3,3,@", "引き抜き力に,上部工コンクリートの,@", "1011,1011,@"},
        {"3,3,@", "対する照査,引き抜きせん断応力度,@", "1010,1110,@"},
        {"3,3,@", ",$01,@", "1010,1011,@"},
        {"3,3,@", ",$03,@", "1110,1110,@"},
        {"3,3,3", "水平力及び,上部工コンクリートの,上部工コンクリートの", "1011,1011,1011"},
        {"3,3,3", "モーメントに,水平支圧応力度,押し抜きせん断応力度", "1010,1110,1110"},
        {"3,3,3", "対する照査,$05,$06", "1010,1011,1011"},
        {"3,3,3", ",$07,$08", "1110,1110,1110"},
    }});
    // Two checks of the horizontal punching shear side by side, each of
    // 38 columns ("γiτh+ =    0.09 < fpcd/γb =   739.2") with a blank column
    // inside each rule.
    files.WriteTableForm("VEK_KEKA05.PFM", {"7,2,4,1", "40,40", {
        {"3,@", "$00,@", "1111,@"},
        {"3,3", "押し抜きせん断に対する照査,引き抜きせん断に対する照査", "1111,1111"},
        {"3,3", "$01,$02", "1111,1111"},
        {"3,3", "押し込み力/引き抜き力に対する照査,曲げモーメントに対する照査", "1111,1111"},
        {"3,3", "$03,$04", "1111,1111"},
        {"3,@", "水平方向の押し抜きせん断に対する照査 (kN/m$U2$Z),@", "1111,@"},
        {"3,3", "$05,$06", "1111,1111"},
    }});
    files.WriteTableForm("VEK_KEKA06.PFM", {"7,2,4,1", "40,40", {
        {"3,@", "$00,@", "1111,@"},
        {"3,3", "押し抜きせん断に対する照査,引き抜きせん断に対する照査", "1111,1111"},
        {"3,3", "$01,$02", "1111,1111"},
        {"3,3", "押し込み力/引き抜き力に対する照査,曲げモーメントに対する照査", "1111,1111"},
        {"3,3", "$03,$04", "1111,1111"},
        {"3,@", "水平方向の押し抜きせん断に対する照査 (kN/m$U2$Z),@", "1111,@"},
        {"3,@", "$05,@", "1111,@"},
    }});
}

const char* const kPassed = "○";
const char* const kFailed = "×";
const char* const kNotChecked = "────";
// The dash lines of the pile-head tables: one cell, and the joined cell of
// a group without the horizontal check.
std::string Dashes(int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += "─";
    return s;
}

// Codes folded into a mark: × once any failed, ○ when any passed, the dash
// line when no check was made.
class Mark {
public:
    void Add(int code) {
        if (code > 0) state_ = 1;
        else if (code == 0 && state_ < 0) state_ = 0;
    }
    const char* Text() const { return state_ > 0 ? kFailed : state_ == 0 ? kPassed : kNotChecked; }

private:
    int state_ = -1;
};

// "杭 1 列目" of the grids (a blank before "列目").
std::string GridLabel(const CReportJob& job, int row, int column) {
    if (job.Conditions.LastRow == 0) return Format("杭%2d 列目", column + 1);
    return Format("%-4s  杭%2d 列目", RowName(job, row), column + 1);
}

// "<" below, "=" equal, ">" above.
const char* Compare(double value, double limit) { return value < limit ? "<" : value == limit ? "=" : ">"; }

// The pass/fail grid of the pile stress, bearing and negative skin friction.
// The grid's head and rows stay on one page where they fit; a longer grid
// repeats its head over the rows of each page.
void WritePileGrid(const CReportJob& job, ChapterScript& s) {
    const bool skinFriction = job.Conditions.NegativeFriction != 0;
    const char* head = skinFriction ? "VEK_KEKA20.PFM" : "VEK_KEKA21.PFM";
    s.KeepTogether((job.Conditions.LastRow + 1) * job.PilesPerRow() + 2);
    s.Place(head);
    s.RepeatHeader(head);
    ForEachPile(job, [&](int row, int column, const CPileData& pile) {
        Mark stress, bearing, friction;
        for (std::size_t c = 0; c < kDesignCases; ++c) {
            if (job.CaseFlags[c] <= 0) continue;
            stress.Add(pile.StressCheck[c][0] + pile.StressCheck[c][1]);
            bearing.Add(pile.Bearing.BearingCheck[c]);
        }
        // A friction pile is not checked for negative skin friction.
        if (skinFriction) friction.Add(pile.SkinFrictionResult);
        s.Place(skinFriction ? "VEK_KEKA23.PFM" : "VEK_KEKA24.PFM");
        s.Value(10, GridLabel(job, row, column));
        s.Value(1, stress.Text());
        s.Value(2, bearing.Text());
        s.Value(3, friction.Text());
    });
    s.EndRepeatHeader();
}

// The fields of one case's stress, displacement and bearing lines.
struct CaseFields {
    int kind, stress, displacement, bearingKind, ra, r, fs;
};
constexpr CaseFields kSingleCase{1, 2, 3, 4, 5, 6, 7};
constexpr CaseFields kPairFirst{3, 4, 7, 9, 10, 13, 15};
constexpr CaseFields kPairSecond{5, 6, 8, 11, 12, 14, 16};

// The stress check shown at the governing slot: the compression ratio, or
// where it does not apply the tension against its allowable stress.
void WriteStressLines(const CPileData& pile, std::size_t c, const CaseFields& f, ChapterScript& s) {
    const std::size_t g = GoverningStressSlot(pile, c);
    const double ratio = pile.CompressionRatio[c][g];
    if (ratio != -1.0) {
        s.Value(f.kind, "圧  縮");
        s.ValueF(f.stress, "%5.3f %-1s 1.000", ratio, Compare(ratio, 1.0));
    } else {
        const double tension = pile.TensionStress[c][g];
        const double allowable = pile.AllowableBending[c][g];
        s.Value(f.kind, "引  張");
        s.ValueF(f.stress, "%3.0f %-1s %s N/mm$U2$Z", tension, Compare(tension, allowable),
                 AllowableStressText(allowable, 5));
    }
}

// The safety factor Fs = Ru / (|N| ± W) against n. A single-case table
// shows no factor where the pull-out force does not exceed the pile weight;
// a pair table takes the denominator's size.
std::string SafetyFactorText(const CReportJob& job, const CPileData& pile, std::size_t c, bool pair) {
    const CPileBearing& b = pile.Bearing;
    if (b.FormulaCodes[0] != 0 && b.FormulaCodes[0] != 1) return "────────";
    const double n = std::fabs(pile.Heads[c].SectionForces[0]);
    const double w = BearingPileWeight(b, job.BearingFileFlags, static_cast<int>(c));
    double denominator = b.Cases[c].PullOutCase == 0 ? n + w : n - w;
    if (pair) denominator = std::fabs(denominator);
    if (!(denominator > 0.0)) return kNoValue;
    const double fs = b.Cases[c].UltimateBearing / denominator;
    const double required = b.Cases[c].SafetyFactor;
    const char* sign = fs > required ? ">" : fs == required ? "=" : "<";
    return Format("%8.3f %-1s %5.3f", fs, sign, required);
}

void WriteBearingLines(const CReportJob& job, const CPileData& pile, std::size_t c, const CaseFields& f, bool pair,
                       ChapterScript& s) {
    const CPileBearing& b = pile.Bearing;
    const double r = BearingActingForce(pile, job.BearingFileFlags, static_cast<int>(c));
    s.ValueF(f.bearingKind, "%-8s", b.Cases[c].PullOutCase == 0 ? "押し込み" : "引き抜き");
    s.ValueF(f.ra, "Ra =%8.3f", b.Cases[c].AllowableBearing);
    s.ValueF(f.r, "%-2s R = %8.3f", r <= b.Cases[c].AllowableBearing ? "≧" : "< ", r);
    s.Value(f.fs, SafetyFactorText(job, pile, c, pair));
}

void WriteCaseTable(const CReportJob& job, std::size_t c, int row, int column, ChapterScript& s) {
    const CPileData& pile = PileAt(job, row, column);
    s.Place(job.SummaryFormVariant == 0 ? "VEK_KEKA01.PFM" : "VEK_KEKA11.PFM");
    s.Value(0, PileLabel(job, row, column));
    WriteStressLines(pile, c, kSingleCase, s);
    s.ValueF(kSingleCase.displacement, "%8.3f", pile.Heads[c].Displacements[0]);
    WriteBearingLines(job, pile, c, kSingleCase, false, s);
}

// The two directions of a seismic or crane group side by side: cases c and
// c + 1. The fields of both are written in the form's order.
void WritePairTable(const CReportJob& job, std::size_t c, int row, int column, ChapterScript& s) {
    const CPileData& pile = PileAt(job, row, column);
    s.Place(job.SummaryFormVariant == 0 ? "VEK_KEKA02.PFM" : "VEK_KEKA12.PFM");
    s.Value(0, PileLabel(job, row, column));
    const bool across = job.Conditions.Direction == 0;
    s.Value(1, across ? "( 海 → 陸 )" : "( 左 → 右 )");
    s.Value(2, across ? "( 陸 → 海 )" : "( 右 → 左 )");
    const bool first = job.CaseFlags[c] >= 0, second = job.CaseFlags[c + 1] >= 0;
    auto stress = [&](std::size_t k, bool present, const CaseFields& f) {
        if (!present) {
            s.Value(f.kind, kNoValue);
            s.Value(f.stress, kNoValue);
            return;
        }
        WriteStressLines(pile, k, f, s);
    };
    auto displacement = [&](std::size_t k, bool present, const CaseFields& f) {
        if (present)
            s.ValueF(f.displacement, "%8.3f", pile.Heads[k].Displacements[0]);
        else
            s.Value(f.displacement, kNoValue);
    };
    auto bearing = [&](std::size_t k, bool present, const CaseFields& f) {
        if (present) return WriteBearingLines(job, pile, k, f, true, s);
        for (int field : {f.bearingKind, f.ra, f.r, f.fs}) s.Value(field, kNoValue);
    };
    stress(c, first, kPairFirst);
    stress(c + 1, second, kPairSecond);
    displacement(c, first, kPairFirst);
    displacement(c + 1, second, kPairSecond);
    bearing(c, first, kPairFirst);
    bearing(c + 1, second, kPairSecond);
}

// Per studied case one table per pile; the two directions of a group share
// one table unless the run studies one direction only.
void WriteCaseTables(const CReportJob& job, ChapterScript& s) {
    const bool pairs = job.Conditions.OneDirectionOnly == 0;
    bool first = true;
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        if (job.CaseFlags[c] < 0) continue;
        s.Heading(2, Format("%-22s", job.GroupTitles[static_cast<std::size_t>(GroupOfCase(static_cast<int>(c)))]));
        if (first)
            s.Place("VEK_KEKA99.PFM");
        else
            s.PlaceOnNewPage("VEK_KEKA99.PFM");
        first = false;
        // The first case of a pair stands for both.
        const int k = static_cast<int>(c);
        const bool pair = pairs && exchange::IsTwoSenseGroup(exchange::kStudyGroupOfCase[k]) && !exchange::IsSecondSense(k);
        ForEachPile(job, [&](int row, int column, const CPileData&) {
            if (pair)
                WritePairTable(job, c, row, column, s);
            else
                WriteCaseTable(job, c, row, column, s);
        });
        if (pair) ++c;  // shown with its pair
    }
}

// The pile-head grid: per pile and check the mark over every studied case
// (allowable stress) or group (limit state).
void WritePileHeadGrid(const CReportJob& job, ChapterScript& s) {
    const CDesignConditions& d = job.Conditions;
    const bool allowable = d.DesignMethod == 0;
    s.Heading(1, "計算結果一覧－杭頭部の設計");
    s.PlaceOnNewPage("VEK_KEKA99.PFM");
    const char* head = allowable ? "VEK_KEKA25.PFM" : "VEK_KEKA22.PFM";
    s.Place(head);
    s.RepeatHeader(head);
    ForEachPile(job, [&](int row, int column, const CPileData& pile) {
        s.Place("VEK_KEKA26.PFM");
        s.Value(10, GridLabel(job, row, column));
        std::array<Mark, 5> marks;
        if (allowable) {
            for (std::size_t c = 0; c < kDesignCases; ++c)
                if (job.CaseFlags[c] >= 0)
                    for (std::size_t k = 0; k < 5; ++k) marks[k].Add(pile.HeadAllowable->HeadChecks[c][k]);
        } else {
            // Punching and pull-out shear, bond, bending, horizontal punching:
            // the run's switch of each, and the codes it folds.
            static constexpr std::size_t kSwitch[5] = {0, 0, 1, 2, 3};
            for (std::size_t g = 0; g < kStudyGroups; ++g) {
                if (d.GroupCase[g] < 0) continue;
                const auto& codes = pile.HeadLimitState->HeadChecks[g];
                for (std::size_t k = 0; k < 5; ++k) {
                    if (d.HeadCheckFlags[kSwitch[k]] == 0) continue;
                    marks[k].Add(codes[k]);
                    if (k == 4) marks[k].Add(codes[5]);
                }
            }
        }
        for (std::size_t k = 0; k < 5; ++k) s.Value(static_cast<int>(k) + 1, marks[k].Text());
    });
    s.EndRepeatHeader();
    s.Place("VEK_KEKA92.PFM");
}

// Allowable stresses above, computed stresses below with their sign: ">"
// while the stress stays below its allowable value, "<" when above.
const char* AllowableSign(double stress, double allowable) { return Compare(allowable, stress); }

void WriteHeadTableAllowable(const CReportJob& job, std::size_t c, int row, int column, ChapterScript& s) {
    const CPileHeadAllowable& h = *PileAt(job, row, column).HeadAllowable;
    const bool pullOut = h.Cases[c].PullOutCase != 0;
    const double ca = h.Cases[c].AllowableBearingStress, ta = h.Cases[c].AllowableShearStress;
    s.Place(pullOut ? "VEK_KEKA04.PFM" : "VEK_KEKA03.PFM");
    s.Value(0, PileLabel(job, row, column));
    if (!pullOut) {
        s.ValueF(1, "σ$Sca$Z = %6.3f N/mm$U2$Z", ca);
        s.ValueF(2, "τ$Sa$Z = %6.3f N/mm$U2$Z", ta);
        s.ValueF(3, "%-1s σ$Scv$Z = %6.3f N/mm$U2$Z", AllowableSign(h.Cases[c].VerticalBearingStress, ca),
                 h.Cases[c].VerticalBearingStress);
        s.ValueF(4, "%-1s τ$Sv$Z = %6.3f N/mm$U2$Z", AllowableSign(h.Cases[c].VerticalShearStress, ta),
                 h.Cases[c].VerticalShearStress);
    } else {
        // The pull-out shear stress and its allowable value as chapter 7
        // names them.
        s.ValueF(1, "τ$Sat$Z = %6.3f N/mm$U2$Z", ta);
        s.ValueF(3, "%-1s τ$Svt$Z = %6.3f N/mm$U2$Z", AllowableSign(h.Cases[c].VerticalShearStress, ta),
                 h.Cases[c].VerticalShearStress);
    }
    s.ValueF(5, "σ$Sca$Z = %6.3f N/mm$U2$Z", ca);
    s.ValueF(6, "τ$Sa$Z = %6.3f N/mm$U2$Z", ta);
    s.ValueF(7, "%-1s σ$Sch$Z = %6.3f N/mm$U2$Z", AllowableSign(h.Cases[c].HorizontalBearingStress, ca),
             h.Cases[c].HorizontalBearingStress);
    s.ValueF(8, "%-1s τ$Sh$Z = %6.3f N/mm$U2$Z", AllowableSign(h.Cases[c].HorizontalShearStress, ta),
             h.Cases[c].HorizontalShearStress);
}

// Computed values first, "<" while below the limit.
void WriteHeadTableLimitState(const CReportJob& job, std::size_t g, int row, int column, ChapterScript& s) {
    const CPileData& pile = PileAt(job, row, column);
    const CPileHeadLimitState& h = *pile.HeadLimitState;
    const auto& on = h.Groups[g].CheckSwitches;
    const std::string dash = Dashes(16);
    s.Place(on[3] != 0 ? "VEK_KEKA05.PFM" : "VEK_KEKA06.PFM");
    s.Value(0, PileLabel(job, row, column));
    for (std::size_t q = 0; q < 2; ++q) {
        const double ratio = h.Groups[g].PunchingRatio[q];
        const int field = static_cast<int>(q) + 1;
        if (on[0] != 0 && h.Groups[g].ShearVerticalForce[q] > 0.0)
            s.ValueF(field, "γ$Si$Z・S$Sd$Z / V$Spcd$Z = %5.2f %-2s 1.0", ratio, Compare(ratio, 1.0));
        else
            s.Value(field, dash);
    }
    auto length = [&](int field, bool checked, double required) {
        if (checked)
            s.ValueF(field, "L = %6.3f %-1s %6.3f m", required, Compare(required, h.EmbedLength), h.EmbedLength);
        else
            s.Value(field, dash);
    };
    length(3, on[1] != 0, h.Groups[g].RequiredLengthAxial);
    length(4, on[2] != 0, h.Groups[g].RequiredLengthMoment);
    if (on[3] == 0) {
        s.Value(5, Dashes(35));
        return;
    }
    for (std::size_t q = 0; q < 2; ++q) {
        const int field = static_cast<int>(q) + 5;
        if (!(h.Groups[g].ShearHorizontalForce[q] > 0.0)) {
            s.Value(field, dash);
            continue;
        }
        const double tau = h.HorizontalShearDesign[g][q], limit = h.Groups[g].HorizontalShearStrength;
        // fpcd/γb to the 0.1 kN/m² it is rounded to.
        s.ValueF(field, q == 0 ? "γ$Si$Zτ$Sh+$Z = %7.2f %-1s f$Spcd$Z/γ$Sb$Z = %7.1f" : "γ$Si$Zτ$Sh-$Z = %7.2f %-1s f$Spcd$Z/γ$Sb$Z = %7.1f",
                 tau, Compare(tau, limit), limit);
    }
}

// Per studied case (allowable stress) or group (limit state) one pile-head
// table per pile.
void WritePileHeadTables(const CReportJob& job, ChapterScript& s) {
    bool first = true;
    auto heading = [&](const std::string& title) {
        s.Heading(2, Format("%-22s", title));
        if (first)
            s.Place("VEK_KEKA99.PFM");
        else
            s.PlaceOnNewPage("VEK_KEKA99.PFM");
        first = false;
    };
    if (job.Conditions.DesignMethod == 0) {
        for (std::size_t c = 0; c < kDesignCases; ++c) {
            if (job.CaseFlags[c] < 0) continue;
            heading(job.CaseNames[c]);
            ForEachPile(job, [&](int row, int column, const CPileData&) { WriteHeadTableAllowable(job, c, row, column, s); });
        }
        return;
    }
    for (std::size_t g = 0; g < kStudyGroups; ++g) {
        if (job.Conditions.GroupCase[g] < 0) continue;
        heading(job.GroupTitles[g]);
        ForEachPile(job, [&](int row, int column, const CPileData&) { WriteHeadTableLimitState(job, g, row, column, s); });
    }
}

const PileClashForms kSummaryClashForms{"VEK_KEKA93.PFM", "VEK_KEKA94.PFM"};

void WriteSummaryScript(const CReportJob& job, ChapterScript& s) {
    s.Heading(0, "計算結果一覧");
    s.Place("VEK_KEKA99.PFM");
    // First of all: every verdict below takes the piles to stand apart.
    if (!job.PileClashes.empty()) {
        WritePileClashes(job, s, kSummaryClashForms, 1, "計算結果一覧－杭の交差（警告）");
        s.Place("VEK_KEKA92.PFM");
    }
    s.Heading(1, "計算結果一覧－杭応力・杭支持力");
    s.Place("VEK_KEKA99.PFM");
    WritePileGrid(job, s);
    s.Place("VEK_KEKA92.PFM");
    WriteCaseTables(job, s);
    WritePileHeadGrid(job, s);
    WritePileHeadTables(job, s);
}

}  // namespace

void WriteSummaryChapter(const CReportJob& job) {
    const ReportFiles files = job.Files();
    WriteSummaryForms(files);
    if (!job.PileClashes.empty()) WritePileClashForms(files, kSummaryClashForms);
    ChapterScript script = files.OpenScript("VEK_08KEKA.PDT", "計算結果一覧");
    WriteSummaryScript(job, script);
    script.Close();
}

}  // namespace report
