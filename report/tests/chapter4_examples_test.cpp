// Chapter 4 on the example piers through the chain: Velmik's result files
// read back against each other, a stress checked by hand, the figures drawn
// where Velmik's values put them, and the chapter laid out by the report
// viewer without a complaint.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>

#include "common/fields.hpp"
#include "common/text_file.hpp"
#include "fixture.hpp"
#include "grid_job.hpp"
#include "reportfile/parse_figure.hpp"
#include "lintove/layout.hpp"
#include "report/file_formats.hpp"
#include "report/figures.hpp"
#include "report/job.hpp"

namespace report::test {
namespace {

CReportJob ReadChapter4(const fs::path& folder) {
    CReportJob job(folder);
    job.ReadDesignConditions();
    job.FillCaseNames();
    job.FillRowNames();
    job.ReadSupportReactions();
    job.ReadPileSectionResults();
    job.ReadDeckForces();
    job.ReadEmbedmentResults();
    return job;
}

void ExpectReadersAgree(const CReportJob& job) {
    ASSERT_FALSE(job.Piles.empty());
    for (std::size_t k = 0; k < job.Piles.size(); ++k) {
        const CPileData& p = job.Piles[k];
        ASSERT_GT(p.PointCount, 1) << k;
        for (std::size_t c = 0; c < kDesignCases; ++c) {
            const std::vector<exchange::DiagramPoint>& d = p.Diagrams[c];
            ASSERT_EQ(d.size(), static_cast<std::size_t>(p.PointCount));
            // The head point of kuidata.csv (rounded to 3 decimals) carries
            // the head forces of siji.csv.
            EXPECT_DOUBLE_EQ(d[0].Position, 0.0);
            EXPECT_NEAR(d[0].Shear, p.Heads[c].SectionForces[1], 0.0006) << "pile " << k << " case " << c;
            EXPECT_NEAR(d[0].Moment, p.Heads[c].SectionForces[2], 0.0006) << "pile " << k << " case " << c;
            EXPECT_NE(d[0].Flag, 0);
            // The largest moment lies on the pile.
            EXPECT_LE(p.Checks[c].SoilMax.Depth, d.back().Position + 1e-9);
        }
    }
    EXPECT_FALSE(job.DeckDiagrams[0].empty());
    for (const CPileData& p : job.Piles) EXPECT_GT(p.EmbedmentLength, 0.0);
}

reportfile::Figure ReadFigure(const fs::path& path) {
    std::vector<std::string> lines;
    EXPECT_TRUE(common::ReadTextLines(path, lines)) << path;
    reportfile::Figure figure = reportfile::ParseFigure(path.filename().string(), lines);
    for (const lintove::Diagnostic& d : figure.problems) ADD_FAILURE() << lintove::Describe(d);
    return figure;
}

std::vector<reportfile::FigureLine> LinesOf(const reportfile::Figure& figure) {
    std::vector<reportfile::FigureLine> out;
    for (const auto& r : figure.records)
        if (const auto* l = std::get_if<reportfile::FigureLine>(&r)) out.push_back(*l);
    return out;
}

// The largest moment of the first pile in case 1, marked at Velmik's depth.
void ExpectMomentMaximumAtVelmiksDepth(const CReportJob& job) {
    const CPileData& p = job.Piles[0];
    ASSERT_NE(p.Checks[0].SoilMax.Moment, 0.0);
    const ForceFigureScale s = ComputePileFigureScale(job, 0);
    const int x = 250 + Units((p.Checks[0].SoilMax.Moment - s.AxisMin[1]) * s.ValueScale[1]);
    const int y = 1250 + Units(p.Checks[0].SoilMax.Depth * s.LengthScale);
    const auto lines = LinesOf(ReadFigure(job.Folder() / "ZM_MT100.PZK"));
    const bool marked = std::any_of(lines.begin(), lines.end(), [&](const reportfile::FigureLine& l) {
        return l.x1 == x && l.y1 == y && l.y2 == y && l.width == 2;
    });
    EXPECT_TRUE(marked) << x << " " << y;
    // The moment curve reaches the mark (within one sample of 0.05 m).
    const bool reached = std::any_of(lines.begin(), lines.end(), [&](const reportfile::FigureLine& l) {
        return l.width == 6 && std::abs(l.x2 - x) <= 3 && std::abs(l.y2 - y) <= Units(0.05 * s.LengthScale) + 1;
    });
    EXPECT_TRUE(reached) << x << " " << y;
}

// The deck moment curve of case 1 passes through every member-end value of
// jbkdata.csv, the members laid end to end.
void ExpectDeckCurvesThroughMemberEnds(const CReportJob& job) {
    const auto& members = job.DeckDiagrams[0];
    const ForceFigureScale s = ComputeDeckFigureScale(members);
    auto x = [&](double m) { return 500 + Units((m - s.AxisMin[1]) * s.ValueScale[1]); };
    auto y = [&](double at) { return 5050 - Units(at * s.LengthScale); };
    const auto lines = LinesOf(ReadFigure(job.Folder() / "ZM_JB0.PZK"));
    double offset = 0.0;
    for (std::size_t m = 0; m < members.size(); ++m) {
        const std::vector<exchange::DeckForcePoint>& d = members[m].Points;
        ASSERT_GE(d.size(), 2u);
        const int sx = x(d.front().Moment), sy = y(offset + d.front().Distance);
        const int ex = x(d.back().Moment), ey = y(offset + d.back().Distance);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const reportfile::FigureLine& l) {
            return l.width == 6 && l.x1 == sx && l.y1 == sy;
        })) << "start of member " << m;
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const reportfile::FigureLine& l) {
            return l.width == 6 && l.x2 == ex && l.y2 == ey;
        })) << "end of member " << m;
        offset += d.back().Distance;
    }
}

// Every chapter-4 file the viewer reads lays out without a complaint.
void ExpectChapter4LaysOut(const fs::path& folder) {
    const lintove::Report report = lintove::LayoutReport(folder);
    for (const lintove::Diagnostic& d : report.diagnostics)
        for (const char* prefix : {"VEK_04", "VEK_KHN", "VEK_JBK", "VEK_NIR", "ZM_MT", "ZM_FXD", "ZM_FSD", "ZM_FMD", "ZM_JB"})
            if (d.file.starts_with(prefix)) ADD_FAILURE() << lintove::Describe(d);
    EXPECT_TRUE(std::find(report.scripts.begin(), report.scripts.end(), "VEK_04NEIR.PDT") != report.scripts.end());
}

fs::path ExpectExampleChapter4(const std::string& example) {
    const ChainRun run = RunChain(example, "chapter4_" + example);
    std::string err;
    EXPECT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
    const CReportJob job = ReadChapter4(run.folder);
    ExpectReadersAgree(job);
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        EXPECT_EQ(fs::exists(run.folder / Format("VEK_04KHN%d.PDT", static_cast<int>(c) + 1)), job.CaseFlags[c] >= 0) << c;
        EXPECT_EQ(fs::exists(run.folder / Format("VEK_04PJB%d.PDT", static_cast<int>(c) + 1)), job.CaseFlags[c] >= 0) << c;
    }
    ExpectMomentMaximumAtVelmiksDepth(job);
    ExpectDeckCurvesThroughMemberEnds(job);
    ExpectChapter4LaysOut(run.folder);
    return run.folder;
}

// Each deck group's largest moment in jbkdata.csv on every example: no
// printed moment of the group is larger, and it is the moment where the
// shear passes zero, worked by hand from the printed start of the element
// it lies in and the load it carries (w0 at its start, w1 at its end: V0 −
// w0·d − (w1 − w0)·d²/2l = 0 at d, M0 + V0·d − w0·d²/2 − (w1 − w0)·d³/6l;
// under a uniform load M0 + V0²/2q at d = V0/q), or the printed moment of
// the point it lies on. A search over the pile heads' displacements of the piles' own
// analyses prints 7508.278 kN m for a group of rc_pier_limit_state whose
// moments reach 2181.924.
TEST(Chapter4Examples, DeckMaximaFromTheirGroupsPoints) {
    for (const char* example : {"pc_pier", "rc_pier", "rc_pier_limit_state", "rc_pier_soft_clay", "rc_pier_soft_clay_across"}) {
        SCOPED_TRACE(example);
        const ChainRun run = RunChain(example, std::string("deck_maxima_") + example);
        CReportJob job(run.folder);
        job.ReadDeckForces();
        for (std::size_t c = 0; c < kDesignCases; ++c)
            for (std::size_t g = 0; g < job.DeckDiagrams[c].size(); ++g) {
                SCOPED_TRACE(testing::Message() << "case " << c + 1 << " group " << g + 1);
                const exchange::DeckMemberForces& d = job.DeckDiagrams[c][g];
                const std::vector<exchange::DeckForcePoint>& points = d.Points;
                const double where = d.MaxMomentAt;
                double expected = std::nan("");
                for (const exchange::DeckForcePoint& p : points) {
                    EXPECT_GE(std::fabs(d.MaxMoment), std::fabs(p.Moment) - 5e-4) << "at " << p.Distance;
                    if (std::fabs(where - p.Distance) < 1e-5) expected = p.Moment;
                }
                for (std::size_t i = 0; std::isnan(expected) && i + 1 < points.size(); ++i) {
                    const double x0 = points[i].Distance, x1 = points[i + 1].Distance;
                    if (!(where > x0 && where < x1)) continue;
                    const double V0 = points[i].Shear, l = x1 - x0, d = where - x0;
                    const double w0 = points[i + 1].LoadStart, w1 = points[i + 1].LoadEnd;
                    ASSERT_NE(w0 + w1, 0.0);
                    EXPECT_NEAR(V0 - w0 * d - (w1 - w0) * d * d / (2.0 * l), 0.0, 0.002) << "at " << where;
                    expected = points[i].Moment + V0 * d - w0 * d * d / 2.0 - (w1 - w0) * d * d * d / (6.0 * l);
                }
                ASSERT_FALSE(std::isnan(expected)) << where << " is not on the group";
                EXPECT_NEAR(d.MaxMoment, expected, 2e-3);
            }
    }
}

TEST(Chapter4Examples, PcPier) { ExpectExampleChapter4("pc_pier"); }

// The RC example, and one stress worked by hand: the first pile in case 1,
// σ = N/A and σbc = M/Z of the corroded section the table prints.
TEST(Chapter4Examples, RcPierAndAStressByHand) {
    const fs::path folder = ExpectExampleChapter4("rc_pier");
    {
        // The deck in case 1: each span's largest moment is listed in its
        // table, not only the largest span's (2.0 - 10.75 m). Span 13.25 -
        // 22.0 m, worked from its printed points 3.750 and 4.750 (M 1299.998,
        // S 217.386 and -44.514): q = 217.386 + 44.514 = 261.9 kN/m, zero
        // shear at 3.750 + 217.386 / 261.9 = 4.580, M = 1299.998 + 217.386² /
        // (2 × 261.9) = 1390.217 (Velmik's 1390.218 to the rounding of the
        // printed operands; the row prints the printed operands' value). The
        // spans whose largest moment stands at a support mark that row; those
        // whose largest is a turn between two rows, that turn's row.
        const Script deck = ReadScript(folder / "VEK_04PJB1.PDT");
        const auto spans = deck.Of("VEK_JBK06.PFM");
        ASSERT_EQ(spans.size(), 5u);
        EXPECT_EQ(spans[3]->values.at(0) + " " + spans[3]->values.at(1), " 13.250  22.000");
        const auto between = deck.Of("VEK_JBK14.PFM"), onPoint = deck.Of("VEK_JBK15.PFM");
        std::vector<const Placement*> turns;
        for (const Placement* t : deck.Of("VEK_JBK16.PFM"))
            if (t->values.at(5) == "極大 *Mmax") turns.push_back(t);
        EXPECT_EQ(between.size() + onPoint.size() + turns.size(), spans.size());
        EXPECT_EQ(between.size(), 0u);
        ASSERT_EQ(turns.size(), 2u);
        const double q = 217.386 + 44.514;
        EXPECT_EQ(turns[1]->values.at(1), Format("%7.3f", 3.750 + 217.386 / q));
        EXPECT_EQ(turns[1]->values.at(3), Format("%9.3f", 1299.998 + 217.386 * 217.386 / (2.0 * q)));
        EXPECT_EQ(turns[0]->values.at(1), "  4.066");  // the largest span (2.0 - 10.75 m)
    }
    const CReportJob job = ReadChapter4(folder);
    ASSERT_EQ(job.Conditions.StressCheckPoint, 0);
    const CPileData& p = job.Piles[0];
    const double N = p.Checks[0].Points[0].Axial, M = p.Checks[0].Points[0].Moment,
                 A = p.Checks[0].Points[0].Section.Area, Z = p.Checks[0].Points[0].Section.Modulus;
    // kN/m² → N/mm²: / 1000; the stresses are judged in whole N/mm².
    const double sigma = std::round(std::fabs(N) / A / 1000.0), sigmaBc = std::round(std::fabs(M) / Z / 1000.0);
    EXPECT_DOUBLE_EQ(std::fabs(p.AxialStress[0][0]), sigma);
    EXPECT_DOUBLE_EQ(std::fabs(p.BendingStress[0][0]), sigmaBc);
    // The section is the pipe after corrosion: thinner than the pipe as made.
    const double D = p.Dimension.Diameter / 1000.0, t = p.Dimension.Thickness[0] / 1000.0;
    const double made = std::numbers::pi / 4.0 * (D * D - (D - 2.0 * t) * (D - 2.0 * t));
    EXPECT_LT(A, made);
    EXPECT_GT(A, 0.5 * made);

    const Script s = ReadScript(folder / "VEK_04KHN1.PDT");
    const Placement* table = nullptr;
    for (const Placement& pl : s.placements)
        if (pl.form.starts_with("VEK_KHN2") && pl.values.count(10) && pl.values.at(10) == "杭 1列目") {
            table = &pl;
            break;
        }
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->values.at(15), Format("%10.3f ", N));
    // The area in cm² to the 0.01 (1e-6 m²) the stress takes it.
    EXPECT_EQ(table->values.at(50), Format("%10.2f ", A * 10000.0));
    WriteReportPdf(folder);
    SavePageWith(folder, "杭応力の算定", "(cm", "qantor_pile_stress_table");
    EXPECT_EQ(table->values.at(60), Format("%10.0f ", p.AxialStress[0][0]));
    EXPECT_EQ(table->values.at(65), Format("%10.0f ", p.BendingStress[0][0]));
    const double ratio = p.CompressionRatio[0][0];
    if (ratio != -1.0) {
        // σ/σca + σbc/σba from the table's own values.
        EXPECT_NEAR(ratio, sigma / p.AllowableCompression[0][0] + sigmaBc / p.AllowableBending[0][0], 0.0005);
        EXPECT_EQ(table->values.at(70), Format(" %7.3f", ratio));
        EXPECT_EQ(table->values.at(75), ratio < 1.0 ? " < " : ratio == 1.0 ? " = " : " > ");
    } else {
        EXPECT_EQ(table->values.at(85), Format(" %4.0f", p.TensionStress[0][0]));
    }
}

// The deck moment curve of design case c, every drawn point read back at
// the middle of its drawing unit (to its sample along the deck, every 0.05
// m from a member's start, and in kN·m), checked against the hand curve of
// the element it lies in: between two printed points under the load the
// element carries, w0 at its start and w1 at its end, M = Mi + Si·d −
// w0·d²/2 − (w1 − w0)·d³/(6h), Si the element's own start shear (the
// printed one, or where a node load steps it Si+1 + h·(w0 + w1)/2).
// Within `tolerance`, by default 1 kN·m beyond the half unit the
// drawing resolves (0.37 kN·m in rc_pier_limit_state's case 1, up to 1.5
// in larger cases). Returns the drawn moments by sample, the samples
// numbered along the deck.
std::map<int, std::vector<double>> DrawnDeckMomentsByHand(const CReportJob& job, std::size_t c,
                                                          std::optional<double> tolerance = {}) {
    const auto& members = job.DeckDiagrams[c];
    // The hand curve at a position along the deck: that of every member whose
    // range holds it (two at a join).
    auto exact = [&](double at) {
        std::vector<double> values;
        double offset = 0.0;
        for (const exchange::DeckMemberForces& m : members) {
            const auto& p = m.Points;
            for (std::size_t i = 0; i + 1 < p.size(); ++i) {
                const double x0 = offset + p[i].Distance, x1 = offset + p[i + 1].Distance, h = x1 - x0;
                if (!(h > 0.0) || at < x0 - 1e-9 || at > x1 + 1e-9) continue;
                const double w0 = p[i + 1].LoadStart, w1 = p[i + 1].LoadEnd;
                const double own = p[i + 1].Shear + h * (w0 + w1) / 2.0;
                const double s0 = std::fabs(own - p[i].Shear) <= 0.002 ? p[i].Shear : own;
                const double d = at - x0;
                values.push_back(p[i].Moment + s0 * d - w0 * d * d / 2.0 - (w1 - w0) * d * d * d / (6.0 * h));
                break;
            }
            if (!p.empty()) offset += p.back().Distance;
        }
        return values;
    };
    const ForceFigureScale s = ComputeDeckFigureScale(members);
    std::vector<double> samples;
    double offset = 0.0;
    for (const exchange::DeckMemberForces& m : members) {
        if (m.Points.empty()) continue;
        const double from = m.Points.front().Distance, to = m.Points.back().Distance;
        for (double at = from; at < to - 1e-9; at += 0.05) samples.push_back(offset + at);
        samples.push_back(offset + to);
        offset += to;
    }
    std::sort(samples.begin(), samples.end());
    // A member's end is the next one's start.
    samples.erase(std::unique(samples.begin(), samples.end(), [](double a, double b) { return b - a < 1e-9; }),
                  samples.end());
    auto sample = [&](int y) {
        const double at = (5050 - y + 0.5) / s.LengthScale;
        const auto next = std::lower_bound(samples.begin(), samples.end(), at);
        if (next == samples.begin()) return 0;
        if (next == samples.end() || at - *(next - 1) < *next - at) return static_cast<int>(next - samples.begin()) - 1;
        return static_cast<int>(next - samples.begin());
    };
    auto moment = [&](int x) { return s.AxisMin[1] + (x - 500 + 0.5) / s.ValueScale[1]; };
    const double within = tolerance.value_or(1.0 + 0.5 / s.ValueScale[1]);
    std::map<int, std::vector<double>> drawn;
    const fs::path figure = job.Folder() / Format("ZM_JB%d.PZK", static_cast<int>(c));
    for (const reportfile::FigureLine& l : LinesOf(ReadFigure(figure))) {
        // The curve, not its legend's sample left of the axes.
        if (l.width != 6 || l.x1 < 500) continue;
        for (const auto& [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
            const int k = sample(y);
            const double at = samples[static_cast<std::size_t>(k)], m = moment(x);
            const std::vector<double> hand = exact(at);
            EXPECT_FALSE(hand.empty()) << at;
            double off = 1e9;
            for (double h : hand) off = std::min(off, std::fabs(m - h));
            EXPECT_LE(off, within) << "at " << at << " m: drawn " << m << ", by hand "
                                   << (hand.empty() ? 0.0 : hand[0]);
            drawn[k].push_back(m);
        }
    }
    return drawn;
}

// The deck moment curves of every studied case of the five examples are
// the elements' own, within 1 kN·m by hand (the monotone curve was 20–49
// kN·m off).
TEST(Chapter4Examples, DeckMomentCurvesByHand) {
    for (const char* example :
         {"pc_pier", "rc_pier", "rc_pier_limit_state", "rc_pier_soft_clay", "rc_pier_soft_clay_across"}) {
        SCOPED_TRACE(example);
        const ChainRun run = RunChain(example, std::string("deck_curves_") + example);
        std::string err;
        ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
        const CReportJob job = ReadChapter4(run.folder);
        for (std::size_t c = 0; c < kDesignCases; ++c) {
            if (job.CaseFlags[c] < 0) continue;
            SCOPED_TRACE(testing::Message() << "case " << c + 1);
            EXPECT_GT(DrawnDeckMomentsByHand(job, c).size(), 100u);
        }
    }
}

// rc_pier_limit_state, 常時 (case 1): the deck moment drawn is each
// element's own curve. Between two printed points under the deck's uniform
// load it is M = Mi + Si·d − q·d²/2 with q = (Si − Si+1)/h, by hand from
// the two rows: every drawn point, read back at the middle of its drawing
// unit, lies within 1 kN·m of it along every span (the monotone curve was
// 20–49 kN·m off, flat at 234.443 over the middle span). The middle span
// 12.5–17.5 m, rows 2.000 and 3.000 (M 234.443, S +184.752 and −184.752):
// q = 369.504, M = 234.443 + 184.752² / (2 × 369.504) = 280.631 at
// 2.000 + 184.752 / 369.504 = 2.500 (15.000 m), drawn there and printed as
// a row of the table; the span 2.5–7.5 m, rows 2.000 and 3.000 (M 29.430
// and 59.066, S +214.388 and −155.115): q = 369.503, M = 29.430 + 214.388²
// / (2 × 369.503) = 91.625 at 2.000 + 214.388 / 369.503 = 2.580 (5.080 m). At 10 and 20 m no load acts (the shear runs
// on, 21.517): the curve's slope runs on too, where each table's end once took its own secant and came to a point.
TEST(Chapter4Examples, RcPierLimitStateDeckCurveAndTurnsByHand) {
    const ChainRun run = RunChain("rc_pier_limit_state", "deck_curve_rc_pier_limit_state");
    std::string err;
    ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
    const CReportJob job = ReadChapter4(run.folder);
    const auto& members = job.DeckDiagrams[0];
    ASSERT_EQ(members.size(), 9u);
    const ForceFigureScale s = ComputeDeckFigureScale(members);
    std::map<int, std::vector<double>> drawn = DrawnDeckMomentsByHand(job, 0, 1.0);
    int points = 0;
    for (const auto& [k, m] : drawn) points += static_cast<int>(m.size());
    EXPECT_GT(points, 2 * 600);  // every 0.05 m of the 30 m
    ASSERT_EQ(drawn.count(300), 1u);
    EXPECT_NEAR(drawn[300].front(), 234.443 + 184.752 * 184.752 / (2.0 * 369.504), 1.0);
    // Slopes over one sample on either side of 10 and 20 m: they differ by
    // the load over it, q × 0.05 = 18.5 kN, and the reading (half a unit
    // at each point: 0.5 / ValueScale / 0.05 m, twice on each side).
    const double reading = 4.0 * 0.5 / s.ValueScale[1] / 0.05;
    for (const int at : {200, 400}) {
        ASSERT_TRUE(drawn.count(at - 1) && drawn.count(at) && drawn.count(at + 1)) << at * 0.05;
        const double left = (drawn[at].front() - drawn[at - 1].front()) / 0.05;
        const double right = (drawn[at + 1].front() - drawn[at].front()) / 0.05;
        EXPECT_LE(std::fabs(left - right), 369.504 * 0.05 + reading) << at * 0.05 << " m: " << left << " " << right;
    }

    // The table: each turn a row of its own, 極大 (the largest of its span
    // is the support's −874.066, marked as before).
    const Script deck = ReadScript(run.folder / "VEK_04PJB1.PDT");
    std::vector<std::string> turns;
    for (const Placement* t : deck.Of("VEK_JBK16.PFM"))
        turns.push_back(t->values.at(1) + " " + t->values.at(3) + " " + t->values.at(5));
    const std::string middle = Format("%7.3f %9.3f 極大", 2.0 + 184.752 / 369.504,
                                      234.443 + 184.752 * 184.752 / (2.0 * 369.504));
    const std::string end = Format("%7.3f %9.3f 極大", 2.0 + 214.388 / 369.503,
                                   29.430 + 214.388 * 214.388 / (2.0 * 369.503));
    EXPECT_EQ(middle, "  2.500   280.631 極大");
    EXPECT_EQ(end, "  2.580    91.625 極大");
    EXPECT_EQ(std::count(turns.begin(), turns.end(), middle), 1);
    EXPECT_EQ(std::count(turns.begin(), turns.end(), end), 1);

    // Both pages as a reader sees them.
    WriteReportPdf(run.folder);
    SavePageWith(run.folder, "上部工", "280.631", "qantor_deck_forces_turns");
    SavePageWith(run.folder, "280.631", "Max=", "qantor_deck_moment_figure");
}

// pc_pier's receiving beams carry their haunches' weight: along the 0.7 m
// of a haunch the deck's load varies linearly (359.583 to 324.303 kN/m in
// the seismic cases), the moments of an element there miss a uniform load's
// parabola by 0.11 to 0.27 kN·m, and the turns the uniform rule took for a
// node load's step were printed nowhere. Each is the turn of the cubic
// through its two rows' moments and shears, by hand: with h the rows'
// distance and ΔM = M₁ − M₀, c₂ = 3ΔM/h² − (2S₀ + S₁)/h and c₃ = (S₀ +
// S₁)/h² − 2ΔM/h³, the slope S₀ + 2c₂d + 3c₃d² is 0 at d, where M = M₀ +
// S₀d + c₂d² + c₃d³ (the root found here by halving). Direction 0, each to
// 0.001 as Velmik's own section forces put them (832.601676 at 3.447525 m,
// 509.497494 at 16.612997, 455.644170 at 11.704717, −161.779491 at
// 6.628168) and within 0.0076 kN·m of an independent model:
//   地震時 (海→陸), span 2.5–7.5 m, rows 0.700 (M 821.841, S 87.462) and 1.000
//   (832.125, −18.145): 832.602 at 0.948 (3.448 m; a uniform load from the
//   shears puts 832.706 there);
//   地震時 (陸→海), span 12.5–17.5 m, rows 4.000 (507.274, 39.245) and 4.300
//   (503.320, −66.362): 509.497 at 4.113 (16.613 m); span 7.5–12.5 m, rows
//   4.000 (448.282, 71.574) and 4.300 (454.026, −34.033): 455.644 at 4.205
//   (11.705 m); span 2.5–7.5 m, rows 4.000 (−164.644, 44.563) and 4.300
//   (−167.003, −61.044): the local maximum −161.779 at 4.128 (6.628 m).
TEST(Chapter4Examples, PcPierTurnsUnderAVaryingLoadByHand) {
    const ChainRun run = RunChain("pc_pier", "deck_turns_pc_pier");
    std::string err;
    ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
    // The turn row after each row it follows, as "span from | row | turn".
    auto turnsOf = [&](const std::string& script) {
        std::vector<std::string> found;
        std::string span;
        const Placement* before = nullptr;
        const Script deck = ReadScript(run.folder / script);
        for (std::size_t k = 0; k < deck.placements.size(); ++k) {
            const Placement& p = deck.placements[k];
            if (p.form == "VEK_JBK06.PFM") span = p.values.at(0);
            if (p.form == "VEK_JBK13.PFM" || p.form == "VEK_JBK15.PFM") before = &p;
            if (p.form != "VEK_JBK16.PFM" || before == nullptr) continue;
            const Placement* after = nullptr;
            for (std::size_t j = k + 1; j < deck.placements.size() && after == nullptr; ++j)
                if (deck.placements[j].form == "VEK_JBK13.PFM" || deck.placements[j].form == "VEK_JBK15.PFM")
                    after = &deck.placements[j];
            EXPECT_NE(after, nullptr);
            if (after == nullptr) continue;
            // By hand from the two rows.
            const double x0 = common::ToDouble(before->values.at(1)), x1 = common::ToDouble(after->values.at(1));
            const double m0 = common::ToDouble(before->values.at(3)), m1 = common::ToDouble(after->values.at(3));
            const double s0 = common::ToDouble(before->values.at(4)), s1 = common::ToDouble(after->values.at(4));
            const double h = x1 - x0, dm = m1 - m0;
            const double c2 = 3.0 * dm / (h * h) - (2.0 * s0 + s1) / h, c3 = (s0 + s1) / (h * h) - 2.0 * dm / (h * h * h);
            const auto slope = [&](double d) { return s0 + 2.0 * c2 * d + 3.0 * c3 * d * d; };
            double lo = 0.0, hi = h;
            for (int i = 0; i < 100; ++i) (slope((lo + hi) / 2.0) * s0 > 0.0 ? lo : hi) = (lo + hi) / 2.0;
            const double d = (lo + hi) / 2.0;
            EXPECT_EQ(p.values.at(1) + " " + p.values.at(3),
                      Format("%7.3f %9.3f", x0 + d, m0 + s0 * d + c2 * d * d + c3 * d * d * d))
                << span << " after " << before->values.at(1);
            found.push_back(span + " |" + before->values.at(1) + " |" + p.values.at(1) + " " + p.values.at(3) + " " +
                            p.values.at(5));
        }
        return found;
    };
    const std::vector<std::string> seaToLand = turnsOf("VEK_04PJB2.PDT"), landToSea = turnsOf("VEK_04PJB3.PDT");
    const auto has = [](const std::vector<std::string>& turns, const std::string& turn) {
        return std::count(turns.begin(), turns.end(), turn) == 1;
    };
    EXPECT_TRUE(has(seaToLand, "  2.500 |  0.700 |  0.948   832.602 極大")) << testing::PrintToString(seaToLand);
    EXPECT_TRUE(has(landToSea, " 12.500 |  4.000 |  4.113   509.497 極大")) << testing::PrintToString(landToSea);
    EXPECT_TRUE(has(landToSea, "  7.500 |  4.000 |  4.205   455.644 極大")) << testing::PrintToString(landToSea);
    EXPECT_TRUE(has(landToSea, "  2.500 |  4.000 |  4.128  -161.779 極大")) << testing::PrintToString(landToSea);
    // The four extremes the checking engineer's independent model gives
    // (832.600 at 3.448 m; 509.494 at 16.613, 455.638 at 11.705, −161.783 at
    // 6.628): each printed at its place along the deck (span start plus the
    // row's distance) to the 0.001 m printed, its moment within the 0.0076
    // kN·m by which that model and the printed rows agree.
    struct Extreme {
        const std::vector<std::string>* turns;
        double at, moment;
    };
    for (const Extreme& e : {Extreme{&seaToLand, 3.448, 832.600}, Extreme{&landToSea, 16.613, 509.494},
                             Extreme{&landToSea, 11.705, 455.638}, Extreme{&landToSea, 6.628, -161.783}}) {
        int matches = 0;
        for (const std::string& turn : *e.turns) {
            std::istringstream words(turn);
            std::vector<std::string> f;
            for (std::string w; words >> w;) f.push_back(w);
            ASSERT_GE(f.size(), 6u) << turn;
            const double at = common::ToDouble(f[0]) + common::ToDouble(f[4]), moment = common::ToDouble(f[5]);
            if (std::fabs(at - e.at) < 0.0005 + 1e-9 && std::fabs(moment - e.moment) <= 0.0076) ++matches;
        }
        EXPECT_EQ(matches, 1) << e.at << " m, " << e.moment << " kN·m";
    }

    WriteReportPdf(run.folder);
    SavePageWith(run.folder, "821.841", "832.602", "qantor_deck_turns_varying_load");
    SavePageWith(run.folder, "509.497", "Max=", "qantor_deck_moment_figure_varying_load");
}

// The pile diagrams print a value at a node only where the pile table
// ("最大モーメント及び1.0mおきの…", as the case's script prints it) has a row,
// and print that row's value (kuidata.csv, the element above the node), in
// every studied case of the five examples: one value a node on every page,
// and none a reader cannot find in the table. Drawn from dmndata.csv (the
// element below), 58 of rc_pier's 1 620 node values differed from the
// table's by up to 0.004 mm, the shears at a raked pile's joint by the step
// there. Labelled at every node, 488 of the 1 098 values of the five
// examples' moment diagrams stood at nodes the table has no row for (the
// deck's soffit, layer tops off the whole metre).
TEST(Chapter4Examples, PileDiagramNodeValuesAreTheTables) {
    for (const char* example :
         {"pc_pier", "rc_pier", "rc_pier_limit_state", "rc_pier_soft_clay", "rc_pier_soft_clay_across"}) {
        SCOPED_TRACE(example);
        const ChainRun run = RunChain(example, std::string("node_values_") + example);
        std::string err;
        ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
        CReportJob job = ReadChapter4(run.folder);
        job.ReadModelList();
        const CDesignConditions& d = job.Conditions;
        auto across = [&](const exchange::DiagramPoint& p) {
            return d.Direction == 0 ? p.X : d.LastRow == 0 ? p.Z : p.X + p.Z;
        };
        std::vector<std::size_t> studied;
        for (std::size_t c = 0; c < kDesignCases; ++c)
            if (job.CaseFlags[c] >= 0) studied.push_back(c);
        ASSERT_FALSE(studied.empty());
        // The frame model's nodes as the figures place them.
        FigureWork work;
        const std::string first = PileDiagramFigureName(static_cast<int>(studied[0]), 0);
        const std::string written = ReadBytes(run.folder / first);
        WritePileDiagramFigures(job, work, static_cast<int>(studied[0]), 0);
        EXPECT_EQ(ReadBytes(run.folder / first), written);
        ASSERT_TRUE(work.Frame.has_value());
        const std::vector<FigurePoint>& nodes = work.Frame->Geometry.Nodes;
        std::size_t labels = 0, unprinted = 0;
        for (const std::size_t c : studied) {
            // The table's rows of each pile in script order (the piles'
            // order), by their depth: δ, S and M as printed, in the order
            // of the diagram kinds.
            const Script script = ReadScript(run.folder / Format("VEK_04KHN%d.PDT", static_cast<int>(c) + 1));
            std::vector<std::map<double, std::array<double, 3>>> rows;
            for (const Placement& pl : script.placements) {
                if (pl.form == "VEK_KHN10.PFM" || pl.form == "VEK_KHN11.PFM") rows.emplace_back();
                if (pl.form == "VEK_KHN13.PFM" && !rows.empty())
                    rows.back()[common::ToDouble(pl.values.at(1))] = {
                        common::ToDouble(pl.values.at(2)), common::ToDouble(pl.values.at(4)), common::ToDouble(pl.values.at(3))};
            }
            ASSERT_EQ(rows.size(), job.Piles.size()) << "case " << c;
            for (int kind = 0; kind < 3; ++kind) {
                const std::string name = PileDiagramFigureName(static_cast<int>(c), kind);
                SCOPED_TRACE(name);
                // A pile's first point at each node it meets: its table's row there.
                std::vector<double> table;
                for (std::size_t k = 0; k < job.Piles.size(); ++k) {
                    std::set<std::size_t> met;
                    for (const exchange::DiagramPoint& p : job.Piles[k].Diagrams[c])
                        for (std::size_t n = 0; n < nodes.size(); ++n)
                            if (std::fabs(nodes[n].x - across(p)) < 0.001 && std::fabs(nodes[n].y - p.Y) < 0.001 &&
                                met.insert(n).second) {
                                const auto row = rows[k].find(common::ToDouble(Format("%.3f", p.Position)));
                                if (row != rows[k].end()) table.push_back(row->second[static_cast<std::size_t>(kind)]);
                                else ++unprinted;
                            }
                }
                std::vector<double> printed;
                for (const auto& r : ReadFigure(run.folder / name).records)
                    if (const auto* t = std::get_if<reportfile::FigureText>(&r))
                        if (!t->text.empty() && (t->text[0] == '+' || t->text[0] == '-'))
                            printed.push_back(common::ToDouble(t->text));
                std::sort(table.begin(), table.end());
                std::sort(printed.begin(), printed.end());
                EXPECT_EQ(printed, table);
                labels += printed.size();
            }
        }
        EXPECT_GT(labels, 100u);
        EXPECT_GT(unprinted, 0u);
        if (std::string(example) == "rc_pier") {
            // The raked piles' joints, and the note on the side of a node.
            WriteReportPdf(run.folder);
            SavePageWith(run.folder, "軸直角変位図", "節点の値は", "qantor_pile_displacement_diagram");
            SavePageWith(run.folder, "せん断力図", "節点の値は", "qantor_pile_shear_diagram");
            SavePageWith(run.folder, "モーメント図", "節点の値は", "qantor_pile_moment_diagram");
        }
    }
}

// Only cases 1 and 8 studied: their scripts and figures keep their numbers,
// and the allowable-stress page goes into the first.
TEST(Chapter4Examples, ScriptNamesOfCases1And8) {
    const ChainRun run = RunChain("rc_pier", "chapter4_cases_1_8", [](harlune::Project_Data& p) {
        p.study.flags = {1, 0, 0, 0, 1, 0, 0};
    });
    std::string err;
    ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
    std::vector<std::string> scripts;
    for (const auto& e : fs::directory_iterator(run.folder)) {
        const std::string name = e.path().filename().string();
        if (name.starts_with("VEK_04KHN")) scripts.push_back(name);
    }
    std::sort(scripts.begin(), scripts.end());
    EXPECT_EQ(scripts, (std::vector<std::string>{"VEK_04KHN1.PDT", "VEK_04KHN8.PDT"}));
    EXPECT_EQ(ReadScript(run.folder / "VEK_04KHN1.PDT").Of("VEK_KHN56.PFM").size(), 1u);
    const Script eight = ReadScript(run.folder / "VEK_04KHN8.PDT");
    EXPECT_TRUE(eight.Of("VEK_KHN56.PFM").empty());
    for (const char* figure : {"ZM_FXD7.PZK", "ZM_FSD7.PZK", "ZM_FMD7.PZK"})
        EXPECT_EQ(eight.LinesStartingWith(std::string("$1                  ") + figure).size(), 1u) << figure;
    EXPECT_TRUE(fs::exists(run.folder / "VEK_04PJB8.PDT"));
    ExpectChapter4LaysOut(run.folder);
}

}  // namespace
}  // namespace report::test
