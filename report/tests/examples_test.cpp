// The example projects through Brannet and Velmik, then the report: the
// design conditions against the project's own values, the model list against
// the analysis input, files cut short, and qantor's run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "common/fields.hpp"
#include "common/text_file.hpp"
#include "fixture.hpp"
#include "harlune/results/result_summary.hpp"
#include "grid_job.hpp"
#include "exchange/result_summary.hpp"
#include "report/job.hpp"
#include "common/refusal.hpp"

namespace report::test {
namespace {

// Values every pier shares: read from the project file Harlune wrote.
void ExpectCommonValues(const CReportJob& job, const harlune::Project_Data& p, const fs::path& folder) {
    const CDesignConditions& d = job.Conditions;
    EXPECT_EQ(d.PierType, p.basic.pier_type);
    EXPECT_EQ(d.DesignMethod, p.basic.design_method);
    EXPECT_EQ(d.Direction, p.basic.calc_direction);
    EXPECT_EQ(job.RoundingMode, p.basic.rounding_method);
    EXPECT_DOUBLE_EQ(d.ConcreteStrength, p.factors.concrete_strength);
    EXPECT_EQ(d.DesignLife, static_cast<int>(p.geometry.design_life));
    EXPECT_DOUBLE_EQ(d.ProtectionRate, p.geometry.protection_efficiency);
    // The partial factors are handed on in the limit-state design alone.
    const bool factors = p.basic.design_method == 1;
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(d.HeadCheckFlags[k], p.factors.head_checks[k]);
        EXPECT_DOUBLE_EQ(d.MemberFactors[k], factors ? p.factors.member_factors[k] : 0.0);
    }
    EXPECT_DOUBLE_EQ(d.MaterialFactor, factors ? p.factors.material_factor : 0.0);
    // Line 7 holds the first factor of each pair, line 8 the second.
    EXPECT_DOUBLE_EQ(d.LoadFactors[3][0], factors ? p.factors.load_factors[3][0] : 0.0);
    EXPECT_DOUBLE_EQ(d.LoadFactors[3][1], factors ? p.factors.load_factors[3][1] : 0.0);
    const auto& k = p.seismic.coefficients;
    if (p.seismic.seismic_method == 0) {
        EXPECT_DOUBLE_EQ(d.SeismicCoefficient, k[0]);
    } else {
        // kh = regional × ground × importance, to two decimals.
        EXPECT_NEAR(d.SeismicCoefficient, k[1] * k[2] * k[3], 0.005);
        EXPECT_DOUBLE_EQ(d.RegionalCoefficient, k[1]);
        EXPECT_DOUBLE_EQ(d.SeismicProduct, k[1] * k[2] * k[3]);
    }
    EXPECT_DOUBLE_EQ(d.PlanLength, p.geometry.block_length);
    EXPECT_DOUBLE_EQ(d.PlanWidth, p.geometry.block_width);
    EXPECT_DOUBLE_EQ(d.DeckTop, p.geometry.deck_top);
    EXPECT_DOUBLE_EQ(d.SlabWidth, p.geometry.slab_width);
    EXPECT_DOUBLE_EQ(d.DepthFront, p.geometry.design_depth_front);
    EXPECT_DOUBLE_EQ(d.SlopeEnd, p.geometry.slope_end);
    EXPECT_EQ(d.NegativeFriction, p.soil.negative_friction);
    EXPECT_EQ(d.RowCount, p.geometry.Pile_Line_Cnt[0]);
    EXPECT_EQ(d.ColumnCount, p.geometry.Pile_Line_Cnt[1]);

    // Corrosion zones of every pile line across the face line.
    ASSERT_EQ(job.Segments.size(), static_cast<std::size_t>(d.ColumnCount));
    for (std::size_t c = 0; c < job.Segments.size(); ++c) {
        const harlune::Corrosion_Ranges& ranges = p.pile(0, static_cast<int>(c) + 1).corrosion;
        const exchange::CorrosionZones& s = job.Segments[c];
        ASSERT_EQ(s.Zones.size(), static_cast<std::size_t>(ranges.Fsk_Count));
        for (std::size_t k = 0; k < s.Zones.size(); ++k) {
            EXPECT_NEAR(s.Zones[k].Rate, ranges.Fsk_Rate[k + 1], 1e-6) << "line " << c << " zone " << k;
            EXPECT_EQ(s.Zones[k].Kind, ranges.Fsk_Protect[k + 1]);
        }
    }

    // Every pile of the study row (direction 0), in row order.
    const int perRow = job.PilesPerRow();
    ASSERT_EQ(job.Piles.size(), static_cast<std::size_t>((d.LastRow + 1) * perRow));
    for (int c = 0; c < perRow; ++c) {
        const CPileData& pile = job.Piles[static_cast<std::size_t>(c)];
        const harlune::Pile_Record& rec = p.pile(d.StudyRow[1] + 1, c + 1);
        EXPECT_DOUBLE_EQ(pile.Dimension.Diameter, rec.dims.diameter) << "pile " << c;
        EXPECT_DOUBLE_EQ(pile.Dimension.Thickness[0], rec.dims.thickness[0]);
        EXPECT_DOUBLE_EQ(pile.Dimension.BatterAngle, rec.dims.batter_angle);
        EXPECT_EQ(pile.Dimension.Kind[0], rec.dims.kinds[0]);
        ASSERT_EQ(pile.Layers.size(), static_cast<std::size_t>(rec.soil.layer_count));
        for (std::size_t k = 0; k < pile.Layers.size(); ++k)
            EXPECT_DOUBLE_EQ(pile.Layers[k].NValue, rec.soil.n_value[k + 1]);
        // The members run from the head down without a gap.
        for (std::size_t k = 1; k < pile.Members.size(); ++k)
            EXPECT_DOUBLE_EQ(pile.Members[k].Top, pile.Members[k - 1].Bottom);
    }

    // Load groups of direction 0: the group's own case, or not studied.
    for (std::size_t g = 0; g < kStudyGroups; ++g) {
        const bool studied = p.study.flags[g] >= 1;
        EXPECT_EQ(d.GroupCase[g] >= 0, studied) << "group " << g;
        if (!studied) continue;
        EXPECT_EQ(d.GroupCase[g], static_cast<int>(g));
        EXPECT_DOUBLE_EQ(d.Groups[g].Surcharge, p.external.surcharge[g]);
        ASSERT_EQ(d.Groups[g].PointLoads.size(), static_cast<std::size_t>(d.Groups[g].PointCount));
        // Traction and berthing may carry a row Brannet adds; the others list the project's rows.
        if (g < 4) {
            ASSERT_EQ(d.Groups[g].PointCount, p.external.row_count[g]);
            for (std::size_t k = 0; k < d.Groups[g].PointLoads.size(); ++k)
                EXPECT_DOUBLE_EQ(d.Groups[g].PointLoads[k], p.external.cases[g].V[k + 1])
                    << "group " << g << " row " << k;
        }
    }
    // The traction and berthing forces on the studied line: as given per
    // line, or the share of the block's force that hensin.csv works out.
    if (const auto hensin = exchange::ReadEccentricity(folder, d.RowCount, d.ColumnCount)) {
        EXPECT_NEAR(d.TractionForce, hensin->TractionForce, 0.0005);
        EXPECT_NEAR(d.BerthingForce, hensin->BerthingForce, 0.0005);
    } else {
        EXPECT_DOUBLE_EQ(d.TractionForce, -std::fabs(p.external.traction_force));
        EXPECT_DOUBLE_EQ(d.BerthingForce, p.external.berthing_force);
    }
    EXPECT_DOUBLE_EQ(d.SeaWaterWeight, p.external.sea_water_weight);
    EXPECT_EQ(d.UpliftMethod, p.external.uplift_formula);
    EXPECT_DOUBLE_EQ(d.WaveHeight, p.external.wave_height);
    ASSERT_EQ(d.UpliftSpanCount, p.external.Span_Cnt[1]);
    // The coefficient is 1 unless the uplift is given per span.
    for (std::size_t k = 0; k < d.UpliftCoefficient.size(); ++k)
        EXPECT_DOUBLE_EQ(d.UpliftCoefficient[k], p.external.uplift_formula == 2 ? p.external.Uplift_K[1][k + 1] : 1.0);
    EXPECT_EQ(d.OneDirectionOnly, p.factors.one_direction_study);
    EXPECT_EQ(job.CustomCaseNamesFlag, p.report_names.rename);
    for (std::size_t g = 0; g < kStudyGroups; ++g) EXPECT_EQ(job.CustomCaseNames[g], p.report_names.names[g]);
}

// Velmik's model list holds the frame of the analysis input.
void ExpectModelList(const CReportJob& read, const fs::path& folder) {
    CReportJob job(folder);
    job.Conditions = read.Conditions;
    job.ReadModelList();
    const exchange::FrameInput model = ReadFrameModel(folder / "WIN_VEK2.CAL");
    EXPECT_EQ(job.Model.Nodes.size(), model.Nodes.size());
    EXPECT_EQ(job.Model.Members.size(), model.Members.size());
    for (std::size_t k = 0; k < job.Model.Nodes.size(); ++k) EXPECT_EQ(job.Model.Nodes[k].NodeNumber, static_cast<int>(k));
    // Every pile of the study position stands on members in soil.
    int inSoil = 0;
    for (const CReportMember& m : job.Model.Members) inSoil += m.Kh > 0.0;
    EXPECT_GE(inSoil, static_cast<int>(read.Piles.size()));
    EXPECT_GT(job.Conditions.BearingPileCount, 0);
    EXPECT_GT(job.NodeLoadCount[0] + job.MemberLoadCount[0], 0) << "the permanent loads";
}

// Cut after every line, the file is an input error, never a report
// computed on zeros.
void ExpectEveryCutRefused(const fs::path& folder) {
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(folder / "shgn.csv", lines));
    const fs::path dir = TempFolder("cut");
    for (std::size_t keep = 0; keep < lines.size(); ++keep) {
        WriteLines(dir / "shgn.csv", std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(keep)));
        CReportJob job(dir);
        try {
            job.ReadDesignConditions();
            ADD_FAILURE() << "a file of " << keep << " lines was read";
        } catch (const common::Refusal& e) {
            EXPECT_NE(std::string(e.what()).find("shgn.csv)が途中で終わっています"), std::string::npos) << e.what();
        }
    }
}

// The mark of codes as the result window reads them: any code above 0
// fails, else any 0 passes, else nothing was checked.
std::string MarkOf(const std::vector<int>& codes) {
    if (std::any_of(codes.begin(), codes.end(), [](int c) { return c > 0; })) return "×";
    if (std::any_of(codes.begin(), codes.end(), [](int c) { return c == 0; })) return "○";
    return "────";
}

// KEKKA.DAT as the result window reads it.
exchange::ResultSummary ReadKekka(const fs::path& folder) {
    std::string error;
    auto read = exchange::ReadResultSummary(folder, &error);
    EXPECT_TRUE(read.has_value()) << error;
    return read.value_or(exchange::ResultSummary{});
}

// KEKKA.DAT gives, pile by pile, the verdicts that chapter 8 printed.
void ExpectSummaryAgreesWithKekka(const fs::path& folder) {
    const exchange::ResultSummary k = ReadKekka(folder);
    const Script s = ReadScript(folder / "VEK_08KEKA.PDT");
    const bool friction = k.SkinFrictionCheck != 0, allowable = k.DesignMethod == 0;
    const auto rows = s.Of(friction ? "VEK_KEKA23.PFM" : "VEK_KEKA24.PFM");
    const auto heads = s.Of("VEK_KEKA26.PFM");
    ASSERT_EQ(rows.size(), k.Piles.size());
    ASSERT_EQ(heads.size(), k.Piles.size());
    ASSERT_FALSE(k.Piles.empty());
    for (std::size_t i = 0; i < k.Piles.size(); ++i) {
        const exchange::PileSummary& p = k.Piles[i];
        std::vector<int> stress, bearing;
        for (const auto& c : p.CaseChecks) stress.push_back(c[0] + c[1]), bearing.push_back(c[2]);
        EXPECT_EQ(rows[i]->values.at(1), MarkOf(stress)) << i;
        EXPECT_EQ(rows[i]->values.at(2), MarkOf(bearing)) << i;
        EXPECT_EQ(rows[i]->values.at(3), friction ? MarkOf({p.SkinFrictionResult}) : "────") << i;
        // The limit-state checks are shown where their switch is on.
        static constexpr std::size_t kSwitch[5] = {0, 0, 1, 2, 3};
        for (std::size_t check = 0; check < 5; ++check) {
            std::vector<int> codes;
            if (allowable || k.PileHeadChecks[kSwitch[check]] != 0)
                for (const auto& c : p.HeadChecks) codes.push_back(c[check]);
            EXPECT_EQ(heads[i]->values.at(static_cast<int>(check) + 1), MarkOf(codes)) << i << " check " << check;
        }
    }
}

// Chapter 8 of an example: every check passed, none failed (a check not
// made shows its dash).
void ExpectEveryCheckPassed(const fs::path& folder) {
    const Script s = ReadScript(folder / "VEK_08KEKA.PDT");
    int marks = 0;
    for (const char* form : {"VEK_KEKA23.PFM", "VEK_KEKA24.PFM", "VEK_KEKA26.PFM"})
        for (const Placement* row : s.Of(form))
            for (int field = 1; field <= 5 && row->values.count(field) != 0; ++field) {
                EXPECT_NE(row->values.at(field), "×") << form << " field " << field;
                marks += row->values.at(field) == "○";
            }
    EXPECT_GT(marks, 0);
}

// qantor ends with 0, every script names only forms and figures that were
// written, KEKKA.DAT says what chapter 8 says, chapter 8 shows every check
// of the example passed, and no pile clash is named.
void ExpectReportRun(const fs::path& folder) {
    std::string err;
    EXPECT_EQ(RunProgram(folder, "qantor", &err), 0) << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(MissingPlacements(folder), std::vector<std::string>{});
    ExpectSummaryAgreesWithKekka(folder);
    ExpectEveryCheckPassed(folder);
    // No two piles of an example run through each other: no warning, and
    // none of its forms among the report's files.
    for (const char* form : {"VEK_SKJ17.PFM", "VEK_SKJ18.PFM", "VEK_KEKA93.PFM", "VEK_KEKA94.PFM"})
        EXPECT_FALSE(fs::exists(folder / form)) << form;

    // The result window reads the file and shows, pile by pile, the stress
    // and bearing marks chapter 8 printed.
    harlune::results::Result_Summary window;
    const auto read = harlune::results::Read_Result_Summary(folder, window);
    ASSERT_TRUE(read.ok) << read.message;
    const Script s = ReadScript(folder / "VEK_08KEKA.PDT");
    auto rows = s.Of("VEK_KEKA24.PFM");
    if (rows.empty()) rows = s.Of("VEK_KEKA23.PFM");
    ASSERT_EQ(static_cast<int>(rows.size()), window.Pile_Total());
    auto mark = [](int summary) { return summary > 0 ? "×" : summary == 0 ? "○" : "────"; };
    for (int i = 1; i <= window.Pile_Total(); ++i) {
        const auto& c = window.Pile_Check[i];
        EXPECT_EQ(rows[static_cast<std::size_t>(i - 1)]->values.at(1), mark(c.Stress_Chk[0])) << i;
        EXPECT_EQ(rows[static_cast<std::size_t>(i - 1)]->values.at(2), mark(c.Bearing_Chk[0])) << i;
    }
}

// The example through the chain, its design conditions read and checked.
struct ExampleRead {
    ChainRun run;
    CReportJob job;
};

ExampleRead ReadExample(const std::string& example) {
    ExampleRead e{RunChain(example, example), CReportJob(fs::path())};
    e.job = CReportJob(e.run.folder);
    e.job.ReadDesignConditions();
    ExpectCommonValues(e.job, e.run.data, e.run.folder);
    return e;
}

TEST(Examples, RcPier) {
    const auto [run, job] = ReadExample("rc_pier");
    const harlune::Project_Data& p = run.data;

    ASSERT_TRUE(job.RcDeck.has_value());
    EXPECT_FALSE(job.PcDeck.has_value());
    EXPECT_DOUBLE_EQ(job.RcDeck->ApronSlope, p.superstructure.slab.deck_slope);
    // The deck section: width × depth, in cm units, with its powers of ten.
    const CRcDeckData& rc = *job.RcDeck;
    EXPECT_NEAR(rc.Slab.Area, rc.Slab.Width * rc.Slab.Height * 1e4, 1e-3);
    EXPECT_NEAR(rc.Slab.Inertia, rc.Slab.Width * std::pow(rc.Slab.Height, 3) / 12.0 * 1e8, 1e-2);
    EXPECT_EQ(rc.SlabInertiaExponent, static_cast<int>(std::floor(std::log10(rc.Slab.Inertia))));
    EXPECT_DOUBLE_EQ(job.Conditions.Slab.Thickness, p.superstructure.connecting_slab.thickness);
    ExpectModelList(job, run.folder);
    ExpectEveryCutRefused(run.folder);
    ExpectReportRun(run.folder);

    // The summary names the pull-out shear and its allowable value τvt and
    // τat, as chapter 7 does (τv and τa before). Looked at on the page.
    const Script summary = ReadScript(run.folder / "VEK_08KEKA.PDT");
    const auto pulled = summary.Of("VEK_KEKA04.PFM");
    ASSERT_FALSE(pulled.empty());
    for (const Placement* t : pulled) {
        EXPECT_TRUE(t->values.at(1).starts_with("τ$Sat$Z = ")) << t->values.at(1);
        EXPECT_NE(t->values.at(3).find(" τ$Svt$Z = "), std::string::npos) << t->values.at(3);
    }
    WriteReportPdf(run.folder);
    SavePageWith(run.folder, "計算結果一覧", "引き抜きせん断応力度", "qantor_summary_pull_out_shear");

    // Chapter 7 by hand: the raked piles' embedment entered along the axis,
    // 1.117 m, taken at its depth 1117 x cos 10° = 1100.0 mm, the deck's
    // middle as for the plumb piles; pile 1's h' toward the sea from its
    // face, 2.0 - 1.0 / 2 = 1.5 m; σca raised in the seismic cases, 0.3 x 30
    // x 1.5 = 13.50 N/mm2, τa not.
    const Script seven = ReadScript(run.folder / "VEK_07KUIT.PDT");
    std::vector<std::string> notes;
    for (const Placement* pl : seven.Of("VEK_KUTO18.PFM")) notes.push_back(pl->values.at(0));
    EXPECT_EQ(notes, (std::vector<std::string>{"h' : 杭の外面から水平力の向きの上部工の縁までの距離（入力値、上限 2.5 m）",
                                               "     水平力+ は 海 → 陸、水平力- は 陸 → 海 の水平力に用いる",
                                               "斜杭の L : 杭軸方向の埋め込み長 L0 の鉛直方向の深さ L = L0・cosθ",
                                               "   杭 2列目  L = 1117.0 x cos(10.0°) = 1100.0 (mm)",
                                               "   杭 3列目  L = 1117.0 x cos(10.0°) = 1100.0 (mm)"}));
    const auto dims = seven.Of("VEK_KUTO04.PFM");
    ASSERT_EQ(dims.size(), 4u);
    EXPECT_EQ(dims[0]->values.at(7), "  1500.0");
    EXPECT_EQ(dims[3]->values.at(6), "  1500.0");
    for (const Placement* pl : dims) EXPECT_EQ(pl->values.at(3), "  1100.0");
    // Chapter 4's 1/β of pile 1, the one its buckling length h + 1/β takes,
    // by the rule its page states: from the ground down, Σ βi li of the
    // pile's members (chapter 3's list of βi, of the corroded sections)
    // reaches 1 at the depth 1/β = 4.068 m.
    CReportJob model(run.folder);
    model.ReadDesignConditions();
    model.ReadModelList();
    model.ReadSupportReactions();
    std::vector<std::pair<double, const CReportMember*>> soil;  // top level, member
    for (const CReportMember& m : model.Model.Members) {
        const CReportNode& a = model.Model.Nodes.at(static_cast<std::size_t>(m.NodeI));
        const CReportNode& b = model.Model.Nodes.at(static_cast<std::size_t>(m.NodeJ));
        if (m.Kh > 0.0 && std::fabs(a.X - 2.0) < 1e-6 && std::fabs(b.X - 2.0) < 1e-6)
            soil.emplace_back(std::max(a.Y, b.Y), &m);
    }
    std::sort(soil.begin(), soil.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    ASSERT_GE(soil.size(), 2u);
    double sum = 0.0, depth = 0.0, inverse = 0.0;
    for (const auto& [top, m] : soil) {
        const CReportNode& a = model.Model.Nodes.at(static_cast<std::size_t>(m->NodeI));
        const CReportNode& b = model.Model.Nodes.at(static_cast<std::size_t>(m->NodeJ));
        const double length = std::fabs(a.Y - b.Y);
        if (sum + m->BetaA * length > 1.0) {
            inverse = depth + (1.0 - sum) / m->BetaA;
            break;
        }
        sum += m->BetaA * length;
        depth += length;
    }
    EXPECT_NEAR(inverse, model.Piles.at(0).InverseBeta[0], 0.001);
    EXPECT_NEAR(model.Piles.at(0).InverseBeta[0], 4.068, 1e-9);

    const auto raised = seven.Of("VEK_KUTO19.PFM");
    ASSERT_FALSE(raised.empty());
    EXPECT_TRUE(raised[0]->values.at(0).starts_with("σ$Sca$Z = 9.00 x 1.50 = 13.50 N/mm$U2$Z")) << raised[0]->values.at(0);
}

TEST(Examples, PcPier) {
    const auto [run, job] = ReadExample("pc_pier");
    const harlune::Project_Data& p = run.data;

    ASSERT_TRUE(job.PcDeck.has_value());
    EXPECT_FALSE(job.RcDeck.has_value());
    const CPcDeckData& pc = *job.PcDeck;
    const harlune::Superstructure_Data& s = p.superstructure;
    EXPECT_EQ(pc.BeamPosition, p.geometry.beam_direction);
    EXPECT_EQ(pc.GirderType, s.girder_type);
    EXPECT_EQ(pc.Beams.size(), static_cast<std::size_t>(s.beams.beam_count));
    EXPECT_DOUBLE_EQ(pc.BeamUnitWeight, s.beams.unit_weight);
    EXPECT_EQ(pc.BeamWeights.GirderCount, s.girder_count);
    for (std::size_t w = 0; w < 2; ++w) {
        EXPECT_DOUBLE_EQ(pc.CurbWidth[w], s.curbs.sides[w].width);
        EXPECT_EQ(pc.CurbPattern[w], s.curbs.sides[w].pattern);
    }
    EXPECT_DOUBLE_EQ(pc.PavementThickness, s.curbs.pavement_thickness);
    EXPECT_DOUBLE_EQ(pc.CurbUnitWeight, s.curbs.concrete_unit_weight);
    EXPECT_DOUBLE_EQ(pc.GirderUnitWeight, s.girder_unit_weight);
    // The girder table, and the studied spans of the frame along the beam:
    // the span after the studied beam (before it for the last) and, for an
    // inner beam, the span before it, the table's rows again.
    ASSERT_EQ(pc.Spans.size(), static_cast<std::size_t>(s.girder_count));
    EXPECT_DOUBLE_EQ(pc.Spans[1].P1, s.girders[2].P1);
    ASSERT_TRUE(job.PcAlongBeam()) << "the example's frame runs along a beam";
    const exchange::BeamDeckWeights& w = pc.BeamWeights;
    const int studied = w.DeckStudyIndex < w.GirderCount ? w.DeckStudyIndex : w.DeckStudyIndex - 1;
    ASSERT_EQ(w.StudySpans.size(), w.DeckStudyIndex == 0 || w.DeckStudyIndex == w.GirderCount ? 1u : 2u);
    for (std::size_t k = 0; k < w.StudySpans.size(); ++k) {
        const exchange::GirderSpan& row = pc.Spans.at(static_cast<std::size_t>(studied) - k);
        const harlune::Girder_Record& g = s.girders.at(static_cast<std::size_t>(studied) - k + 1);
        EXPECT_EQ(std::tie(w.StudySpans[k].SL, w.StudySpans[k].P1, w.StudySpans[k].P2, w.StudySpans[k].Q1,
                           w.StudySpans[k].Q2),
                  std::tie(row.SL, row.P1, row.P2, row.Q1, row.Q2))
            << k;
        EXPECT_EQ(std::tie(w.StudySpans[k].GL, w.StudySpans[k].KS), std::tie(g.GL, g.KS)) << k;
    }
    EXPECT_EQ(pc.PartKindCount[0] + pc.PartKindCount[1] + pc.PartKindCount[2],
              static_cast<int>(w.DeckWeightRecords.size()));
    EXPECT_EQ(job.FreeLoadingWidth, 0);
    ExpectModelList(job, run.folder);
    ExpectEveryCutRefused(run.folder);
    ExpectReportRun(run.folder);
}

// The pile heads by the limit-state method: chapter 7's checks per group,
// and KEKKA.DAT's limit-state lines read back.
TEST(Examples, RcPierLimitState) {
    const ChainRun run = RunChain("rc_pier_limit_state", "rc_pier_limit_state");
    ExpectReportRun(run.folder);
    EXPECT_EQ(ReadKekka(run.folder).DesignMethod, 1);
    const Script seven = ReadScript(run.folder / "VEK_07KUIT.PDT");
    EXPECT_FALSE(seven.Of("VEK_KUTO11.PFM").empty());
    EXPECT_TRUE(ReadBytes(run.folder / "VEK_KUTO0.PZK").ends_with("\r\n^Z"));

    // The punching capacity of every pile and group by hand from the values
    // printed beside it: fpcd = 0.20 x √23.077 x 10³ = 960.8, taken to the
    // whole kN/m2 as the check used it, 961 (printed 961.0 before); Vpcd =
    // βd βp βr fpcd up d / γb, the first: 1.03 x 0.84 x 1.53 x 961 x 5.9690
    // x 0.900 / 1.30 = 5256.928 kN. Horizontally fpcd/γb = 961 / 1.30 =
    // 739.2, to the 0.1 it is rounded to (printed 739.20 before).
    const auto punching = seven.Of("VEK_KUTO11.PFM");
    ASSERT_FALSE(punching.empty());
    EXPECT_EQ(punching[0]->values.at(26), "5256.928");
    for (const Placement* p : punching) {
        const auto& v = p->values;
        EXPECT_EQ(v.at(15), "   961");
        EXPECT_EQ(v.at(22), "   961");
        EXPECT_EQ(v.count(33), 0u) << "not held to the limit";
        double vpcd = 1.0;
        for (int field : {19, 20, 21, 22, 23, 24}) vpcd *= common::ToDouble(v.at(field));
        EXPECT_NEAR(vpcd / common::ToDouble(v.at(25)), common::ToDouble(v.at(26)), 0.0005);
    }
    const auto horizontal = seven.Of("VEK_KUTO14.PFM");
    ASSERT_FALSE(horizontal.empty());
    EXPECT_EQ(horizontal[0]->values.at(5), "   961");
    EXPECT_EQ(horizontal[0]->values.at(8), " 739.2");
    for (const Placement* p : seven.Of("VEK_KUTO15.PFM")) EXPECT_EQ(p->values.at(8), " 739.2");
    // Looked at: the first pile's checks, fpcd and fpcd/γb as used.
    WriteReportPdf(run.folder);
    SavePageWith(run.folder, "各検討ケース毎の杭頭部の検討", "押し抜きせん断に対する照査",
                 "qantor_punching_strength_as_used");

    // The bond length of pile 1 in the first group, by hand from the values
    // printed beside it: L = P / (ψ・fbod)・γb・γi with fbod = 0.11 x
    // 30^(2/3) / 1.3 = 817.0 kN/m2: 2129.639 / (3.142 x 817.0) x 1.15 x 1.10
    // = 1.049 <= 1.100, the embedment, O.K. (with γi left out a pile that
    // needs 1.073 m against 1.000 m would pass). The result
    // window shows the same L.
    const auto bond = seven.Of("VEK_KUTO12.PFM");
    ASSERT_FALSE(bond.empty());
    auto value = [&](int field) { return common::ToDouble(bond[0]->values.at(field)); };
    const double L = value(6) / (value(8) * value(9)) * value(7) * value(14);
    EXPECT_NEAR(L, value(10), 0.0005);
    EXPECT_NEAR(value(10), 1.049, 1e-9);
    EXPECT_NEAR(value(12), 1.100, 1e-9);
    EXPECT_EQ(bond[0]->values.at(13), "O.K.");
    harlune::results::Result_Summary window;
    ASSERT_TRUE(harlune::results::Read_Result_Summary(run.folder, window).ok);
    EXPECT_DOUBLE_EQ(window.Pile_Result[1].Req_Len_Axial[1], value(10));

    // The bending length of pile 1 by hand from the values printed beside
    // it, f'ad as the check used it: 30.0 / 1.30 = 23.077 N/mm2 (printed
    // 23.1 before); L = √(6 M / (D f'ad 10³)) γb γi.
    const auto bending = seven.Of("VEK_KUTO13.PFM    VEK_KUTO1.PZK");  // placed with its figure
    ASSERT_FALSE(bending.empty());
    const auto& b = bending[0]->values;
    EXPECT_EQ(b.at(5), "23.077");
    EXPECT_EQ(b.at(10), "23.077");
    const double bend = std::sqrt(6.0 * common::ToDouble(b.at(6)) / (common::ToDouble(b.at(9)) * 23.077 * 1000.0)) *
                        common::ToDouble(b.at(7)) * common::ToDouble(b.at(8));
    EXPECT_NEAR(bend, common::ToDouble(b.at(11)), 0.0005);

    // The seismic loads are shared by the rows' springs: W' = 22068.274 /
    // 67435.587 = 0.327 of the 24 m width, 7.848 m against the row's 6.375
    // m. The deck's load as analysed is the slab and surcharge, (32.38 +
    // 10) x 6.375 = 270.173 kN/m, x 7.848 / 6.375 x 0.18 = 59.868 kN/m,
    // and the connecting slab's half on the land-side row, whole on it,
    // 1067.400 / 30 = 35.580 kN/m, x 7.848 / 24 x 0.18 = 2.094 kN/m: 61.962
    // kN/m. Over the 30 m deck it, chapter 2's horizontal force (1372.238 +
    // 423.792 + the slab's 1067.400 x 7.848 / 24.000 x 0.180 = 62.827, the
    // row's 0.327 of the slab's 0.18 x 1067.4 = 192.1, together 1858.857 kN)
    // and the six pile-head shears of the case agree.
    CReportJob job(run.folder);
    job.ReadDesignConditions();
    job.ReadLoadSharingInput();
    job.ReadModelList();
    job.ReadSupportReactions();
    EXPECT_DOUBLE_EQ(job.Conditions.SeismicSharingWidth, 7.848);
    double listed = 0.0;
    for (const CReportMember& m : job.Model.Members) {
        if (m.Kh > 0.0 || m.AxialLoadValue != 0.0 || m.LoadVerticalI[1] == 0.0) continue;
        EXPECT_NEAR(m.LoadHorizontalI[1], 61.962, 0.0005);
        const CReportNode& a = job.Model.Nodes.at(static_cast<std::size_t>(m.NodeI));
        const CReportNode& b = job.Model.Nodes.at(static_cast<std::size_t>(m.NodeJ));
        const double length = std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z);
        listed += (m.LoadHorizontalI[1] + m.LoadHorizontalJ[1]) / 2.0 * length;
    }
    double shears = 0.0;
    for (const CPileData& p : job.Piles) shears += p.Heads[1].SectionForces[1];
    EXPECT_NEAR(listed, 1858.857, 0.05);
    EXPECT_NEAR(shears, 1858.857, 0.05);
    const auto slab = ReadLinesOf(run.folder / "VEK_GYK11.PFM");
    EXPECT_NE(std::find(slab.begin(), slab.end(), "           地震力 = 1067.400 x 7.848 / 24.000 x 0.180"), slab.end());
    EXPECT_NE(std::find(slab.begin(), slab.end(), "                  = 62.827 (kN)"), slab.end());
    const auto sums = ReadLinesOf(run.folder / "VEK_GYK61.PFM");
    EXPECT_NE(std::find(sums.begin(), sums.end(), "  地震時, 9172.575 , 1858.857 "), sums.end());
    // Chapter 3's load list says how the slab's part was shared.
    const Script list = ReadScript(run.folder / "VEK_03SHGN.PDT");
    const auto shared = list.Of("VEK_GLT06.PFM");
    ASSERT_FALSE(shared.empty());
    EXPECT_EQ(shared[0]->values.at(1), "(w = 35.580 kN/m 連接版, W' = 7.848 m, B = 6.375 m, W = 24.000 m, kh = 0.180)");
}

// The soft-clay pier along the face line: inner-excavation piles through a
// clay that settles under the rubble slope, checked against negative skin
// friction in chapter 6 and passing. Pile 1 by hand from the values printed
// beside it: Rnf,max = (2 x 8.0 x 5.000 + 0.8 x 30.0 x 10.000 + 0.8 x 53.0
// x 8.000) x 3.132 = (80.0 + 579.2) x 3.132 = 2064.6 kN; the tip in the
// gravel by the cement-milk method, qd = 200 x 50 = 10000 kN/m2, Rp =
// 10000.0 x 0.781 + 2 x 50 x 5.000 x 3.132 = 9376.0 kN; Ra = 9376.0 / 2.5
// = 3750.4 kN <= 9376.0 / 1.2 - 2064.6 = 5748.7 and <= 277500 x 0.03254 -
// 2064.6 = 6965.2 kN (σf = 1.5 x 185 N/mm2, SKK490).
TEST(Examples, RcPierSoftClay) {
    const ChainRun run = RunChain("rc_pier_soft_clay", "rc_pier_soft_clay");
    ExpectReportRun(run.folder);
    EXPECT_EQ(run.data.basic.calc_direction, 1);
    EXPECT_EQ(run.data.driving.driving_method, 1);
    const Script six = ReadScript(run.folder / "VEK_06SHMN.PDT");
    const auto friction = six.Of("VEK_KSMN08.PFM");
    const auto checks = six.Of("VEK_KSMN23.PFM");
    ASSERT_EQ(checks.size(), 5u) << "the five piles of the row";
    ASSERT_EQ(friction.size(), 5u);
    auto f = [&](int field) { return common::ToDouble(friction[0]->values.at(field)); };
    auto c = [&](int field) { return common::ToDouble(checks[0]->values.at(field)); };
    EXPECT_NEAR((f(2) + f(3)) * f(4), f(5), 0.05);
    EXPECT_NEAR(f(5), 2064.6, 1e-9);
    EXPECT_NEAR(c(0), c(2) / 2.5, 0.05);
    EXPECT_NEAR(c(0), 3750.4, 1e-9);
    EXPECT_NEAR(c(2) / 1.2 - c(3), c(4), 0.05);
    EXPECT_NEAR(c(4), 5748.7, 1e-9);
    EXPECT_NEAR(c(14) * c(15) - c(16), c(17), 0.06);
    EXPECT_NEAR(c(17), 6965.2, 1e-9);
    EXPECT_EQ(checks[0]->values.at(5), "O.K.");
    EXPECT_EQ(checks[0]->values.at(18), "O.K.");
    const exchange::ResultSummary k = ReadKekka(run.folder);
    EXPECT_NE(k.SkinFrictionCheck, 0) << "the negative skin friction is in the summary";
    for (const exchange::PileSummary& p : k.Piles) EXPECT_EQ(p.SkinFrictionResult, 0);
}

// The same pier across the face line, the middle bent's three piles on the
// slope (installation/README.md): the clay drags the landward pile, whose
// ground is highest (-6.0), the most: Rnf,max = (2 x 8.0 x 6.000 + 579.2) x
// 3.132 = 2114.7 kN against 2014.5 at the seaward pile (4.000 m of sand),
// and Ra = 3750.4 <= 9376.0 / 1.2 - 2114.7 = 5698.6 kN.
TEST(Examples, RcPierSoftClayAcross) {
    const ChainRun run = RunChain("rc_pier_soft_clay_across", "rc_pier_soft_clay_across");
    ExpectReportRun(run.folder);
    EXPECT_EQ(run.data.basic.calc_direction, 0);
    const Script six = ReadScript(run.folder / "VEK_06SHMN.PDT");
    const auto friction = six.Of("VEK_KSMN08.PFM");
    const auto checks = six.Of("VEK_KSMN23.PFM");
    ASSERT_EQ(checks.size(), 3u) << "the three piles of the bent";
    ASSERT_EQ(friction.size(), 3u);
    struct Pile {
        std::size_t index;
        double rnf, bound;
    };
    for (const Pile& p : {Pile{0, 2014.5, 5798.8}, Pile{2, 2114.7, 5698.6}}) {
        SCOPED_TRACE(p.index);
        auto f = [&](int field) { return common::ToDouble(friction[p.index]->values.at(field)); };
        auto c = [&](int field) { return common::ToDouble(checks[p.index]->values.at(field)); };
        EXPECT_NEAR(f(5), p.rnf, 1e-9);
        EXPECT_NEAR(c(0), 3750.4, 1e-9);
        EXPECT_NEAR(c(4), p.bound, 1e-9);
        EXPECT_EQ(checks[p.index]->values.at(5), "O.K.");
        EXPECT_EQ(checks[p.index]->values.at(18), "O.K.");
    }
}

}  // namespace
}  // namespace report::test
