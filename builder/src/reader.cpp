// Reader of the analysis copy VEK_WIN.CAL and the side file ZPr_Hoko. The
// project file's own reader reads VEK_WIN.CAL; CopyProject copies it into
// the job's records and lays out the nodes the reading lays out.

#include <stdexcept>
#include <string>
#include <vector>

#include "builder/build_job.hpp"
#include "common/fields.hpp"
#include "common/input_limits.hpp"
#include "common/numeric.hpp"
#include "common/refusal.hpp"
#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "project/analysis_view.hpp"
#include "project/derived_values.hpp"
#include "project/project_file.hpp"

namespace builder {

namespace {

namespace lim = common::limits;

constexpr const char* kInputName = "VEK_WIN.CAL";

// Cuts a name to what a 64-byte CP932 buffer holds, at a character boundary.
std::string CutName(const std::string& utf8) { return common::CutToCp932Width(utf8, 63); }

void CopyLoadCase(const harlune::External_Forces& e, const harlune::Analysis_View& view, int c, CLoadCaseData& to) {
    to.surcharge = e.surcharge[c];
    to.moment_switch = e.moment_switch[c];
    to.action_height = e.action_height[c];
    // The uplift where it acts (exchange::IsUpliftLoadCase), as the project decides it.
    to.uplift_switch = view.uplift[static_cast<std::size_t>(c)] ? 1 : 0;
    to.Rows.assign(e.row_count[c], CLoadRow{});
    const auto& from = e.cases[c];
    for (std::size_t k = 0; k < to.Rows.size(); ++k) {
        CLoadRow& r = to.Rows[k];
        r.x = from.x[k + 1];
        r.V = from.V[k + 1];
        r.H = from.H[k + 1];
        r.M = from.M[k + 1];
        r.crane_flag = from.crane_flag[k + 1];
        r.crane_state = from.crane_state[k + 1];
        if (r.crane_flag != 0 && r.crane_state == 0) {  // a crane at rest carries no horizontal load
            r.H = 0.0;
            r.M = 0.0;
        }
    }
}

void CopyHead(const harlune::Project_Data& d, const harlune::Analysis_View& view, CBuildJob& job) {
    job.basic = d.basic;
    job.geometry = d.geometry;
    job.study = d.study;
    job.factors = d.factors;
    // The partial factors count in the limit-state design alone: elsewhere no
    // file carries them.
    if (!harlune::Partial_Factors_Apply(d.basic.design_method)) {
        job.factors.load_factors = {};
        job.factors.material_factor = 0;
        job.factors.structure_factors = {};
        job.factors.member_factors = {};
    }
    for (int l = 0; l < exchange::kStudyGroups; ++l) job.CaseIndexPerp[l] = view.perpendicular_cases[l];
    for (int i = 0; i < 4; ++i) job.CaseIndexPar[i] = view.parallel_cases[i];

    // The frame stands on piles: a direction without pile lines has no model.
    if (job.geometry.Pile_Line_Cnt[0] < 1 || job.geometry.Pile_Line_Cnt[1] < 1)
        throw common::Refusal(std::string(kInputName) + ": 杭の列の数が 0 です（" +
                        (job.geometry.Pile_Line_Cnt[0] < 1 ? "法線平行方向" : "法線直角方向") + "）");
    for (int k = 0; k < 3; ++k) {
        job.StudyColumn[k] = view.study[0][k];
        job.StudyRow[k] = view.study[1][k];
    }
    job.StudyPositionCountPar = view.study_entries[0];
    job.StudyPositionCountPerp = view.study_entries[1];
}

// The piles of the grid and their corrosion zones, one table per pile column.
void CopyGridAndZones(const harlune::Project_Data& d, const harlune::Analysis_View& view, CBuildJob& job) {
    job.Piles.clear();
    for (int r = 0; r < job.geometry.Pile_Line_Cnt[0]; ++r)
        for (int c = 0; c < job.geometry.Pile_Line_Cnt[1]; ++c) {
            auto pile = std::make_unique<CBuildPile>();
            pile->Row = r;
            pile->Column = c;
            pile->FromGrid = 1;
            job.Piles.push_back(std::move(pile));
        }
    for (int c = 0; c < job.geometry.Pile_Line_Cnt[1]; ++c) {
        const auto& ranges = d.piles[0][c + 1].corrosion;
        auto table = std::make_shared<ZoneTable>(ranges.Fsk_Count + 1);
        for (int j = 1; j <= ranges.Fsk_Count; ++j) {
            CCorrosionZone& z = (*table)[j];
            z.Fsk_Level = ranges.Fsk_Level[j];
            z.Fsk_Protect = ranges.Fsk_Protect[j];
            z.Fsk_LevelMode = ranges.Fsk_LevelMode[j];
            z.RateMetresPerYear = ranges.Fsk_Rate[j] * 0.001;
        }
        for (int r = 0; r < job.geometry.Pile_Line_Cnt[0]; ++r) job.Pile(r, c).Zones = table;
    }

    job.seismic = d.seismic;
    job.SeismicCoefficient = view.seismic_coefficient;
    job.SeismicByFactors = view.seismic_by_factors;
}

// RC slab self weight and loading widths, per direction: the self-weight
// points on the study line become deck nodes, from the block's edge to its
// far end.
void CopyRcDeck(const harlune::Project_Data& d, const harlune::Analysis_View& view, CBuildJob& job) {
    const auto& slab = d.superstructure.slab;
    for (int dir = 0; dir < 2; ++dir) {
        const double far = dir == 0 ? job.geometry.block_width : job.geometry.block_length;
        const double across = view.study_line_at[dir];
        const auto& points = view.slab_weight[dir];
        job.DeckCount[dir] = static_cast<int>(points.size());
        job.DeckNodes[dir].clear();
        auto node = [&](const harlune::Slab_Weight_Point& p) {
            CModelNode* n = job.NewNode();
            n->X = p.x;
            n->Y = p.y;
            n->CaseLoads[1][0] = p.weight;
            job.DeckNodes[dir].push_back(n);
        };
        auto at = [&](double along, double q) {
            return harlune::Slab_Weight_Point{dir == 0 ? along : across, dir == 0 ? across : along, q};
        };
        node(at(0.0, 0.0));
        for (const auto& p : points) node(p);
        node(at(far, points.empty() ? 0.0 : points.back().weight));
        const auto& widths = slab.load_width[dir + 1];
        const int m = widths.count;
        job.WidthPointCount[dir] = m;
        job.WidthPointPositions[dir].assign(m + 2, 0.0);
        job.WidthPointWidths[dir].assign(m + 2, 0.0);
        for (int i = 1; i <= m; ++i) {
            job.WidthPointPositions[dir][i] = widths.X[i];
            job.WidthPointWidths[dir][i] = widths.W[i];
        }
        job.WidthPointPositions[dir][m + 1] = far;
        job.WidthPointWidths[dir][m + 1] = job.WidthPointWidths[dir][m];
    }
}

void CopyGirderDeck(const harlune::Project_Data& d, const harlune::Analysis_Values& v, const harlune::Analysis_View& view,
                    CBuildJob& job) {
    const auto& s = d.superstructure;
    job.Deck = std::make_unique<CHollowGirderDeck>();
    CHollowGirderDeck& g = *job.Deck;
    g.RoundingMode = job.basic.rounding_method;
    g.beams = s.beams;
    g.Beams.assign(g.beams.beam_count, {0.0, 0.0});
    for (int i = 0; i < g.beams.beam_count; ++i) g.Beams[i] = s.beams.lines[i + 1];
    g.girder_type = s.girder_type;
    for (int k = 0; k < 10; ++k) g.GirderDims[k] = v.girder_dims[k];
    g.GirderDimSum = g.GirderDims[4] + g.GirderDims[5] + g.GirderDims[6];
    g.GirderDimRest = g.GirderDimSum > 0.0 ? g.GirderDims[3] - g.GirderDims[9] - g.GirderDims[1] - g.GirderDims[2] -
                                                 g.GirderDimSum
                                           : 0.0;
    for (double& x : g.GirderDims) x *= 0.001;
    g.GirderDimSum *= 0.001;
    g.GirderDimRest *= 0.001;
    for (int e = 0; e < 2; ++e) {
        const auto& from = v.girder_section[e];
        auto& to = g.GirderSection[e];
        to[0] = from[0] * 1.0e-4;
        for (int k = 1; k <= 3; ++k) to[k] = from[k] * 0.01;
        to[4] = from[4] * 1.0e-8;
        for (int k = 5; k <= 7; ++k) to[k] = from[k] * 1.0e-6;
    }
    g.girder_unit_weight = s.girder_unit_weight;
    g.joint_extra_thickness = s.joint_extra_thickness;
    g.girder_length_basis = s.girder_length_basis;
    // The moduli make no number along a receiving beam: none is handed on there.
    const bool moduli = view.girder_moduli.applied;
    g.GirderModulus = moduli ? s.girder_modulus * 1.0e6 : 0.0;
    g.girders_per_span = s.girders_per_span;
    g.girder_count = s.girder_count;
    for (auto& a : g.GirderArrays) a.assign(g.girder_count, 0.0);
    for (int i = 0; i < g.girder_count; ++i) {
        const auto& r = s.girders[i + 1];
        const double values[7] = {r.GL, r.SL, r.KS, r.L1, r.L2, r.P1, r.P2};
        for (int a = 4; a <= 10; ++a) g.GirderArrays[a][i] = values[a - 4];
        g.GirderArrays[12][i] = r.Q1;
        g.GirderArrays[13][i] = r.Q2;
    }
    g.girder_concrete_unit_weight = s.girder_concrete_unit_weight;
    g.InfillModulus = moduli ? s.girder_concrete_modulus * 1.0e6 : 0.0;
    g.curbs = s.curbs;
    // A PC deck has no RC slab.
    job.superstructure.slab = harlune::Slab_Load_Ranges{};
}

void CopyConnectingSlab(CBuildJob& job) {
    if (job.geometry.slab_width == 0.0) return;
    job.ConnectingSlabMember = job.NewMember();
    CModelNode* end = job.NewNode();
    end->X = job.geometry.block_width + job.geometry.slab_width;
    if (job.geometry.joints[1] > 3) {
        end->TranslationType = 2;
        end->FreeDirection = 1;
    } else {
        end->TranslationType = job.geometry.joints[1];
    }
    job.ConnectingSlabMember->NodeJ = end;
}

void CopyPiles(const harlune::Project_Data& d, const harlune::Analysis_Values& v, CBuildJob& job) {
    const auto& pc = d.pile_conditions;
    job.pile_conditions = pc;
    job.StressCheckPoint = pc.stress_check_method;
    job.StressCheckRange = pc.per_section_range;
    job.SteelModulus = 2.0e8;
    if (job.pile_conditions.worst_corrosion_check != 0) job.StressCheckPoint = 0;
    const bool reinforced = harlune::Head_Reinforcement_Applies(d);

    for (auto& pp : job.Piles) {
        CBuildPile& p = *pp;
        const auto& from = d.piles[p.Row + 1][p.Column + 1].dims;
        p.Dimension = std::make_unique<CPileDimension>();
        CPileDimension& dim = *p.Dimension;
        p.PileModulus = job.SteelModulus;
        dim.kinds[0] = from.kinds[0];
        dim.kinds[1] = from.kinds[1];
        dim.length = from.length;
        dim.embedment = from.embedment;
        dim.projecting_length = from.projecting_length;
        dim.batter_angle = from.batter_angle;
        dim.DiameterM = from.diameter;
        if (from.youngs_modulus != 0.0) p.PileModulus = from.youngs_modulus * 1.0e6;
        dim.ThicknessM[0] = from.thickness[0];
        dim.ThicknessM[1] = from.thickness[1];
        dim.push_effective_thickness = from.push_effective_thickness;
        dim.pull_effective_thickness = from.pull_effective_thickness;
        dim.section_change_length = from.section_change_length;
        dim.DiameterM *= 0.001;
        dim.ThicknessM[0] *= 0.001;
        dim.ThicknessM[1] *= 0.001;
        p.SectionCount = dim.section_change_length > 0.0 ? 2 : 1;
        dim.JointReductionRatio = from.joint_reduction * 0.01;
        // The reinforcement ratios count in the limit-state punching check alone.
        dim.push_reinforcement = reinforced ? from.push_reinforcement : 0.0;
        dim.pull_reinforcement = reinforced ? from.pull_reinforcement : 0.0;
        dim.edge_parallel[0] = from.edge_parallel[0];
        dim.edge_parallel[1] = from.edge_parallel[1];
        dim.edge_perpendicular[0] = from.edge_perpendicular[0];
        dim.edge_perpendicular[1] = from.edge_perpendicular[1];
        dim.catalogue_flag = from.catalogue_flag;
        if (dim.catalogue_flag < 1) {
            CBuildJob::ComputePipeSection(p);
        } else {
            dim.catalogue_flag = 2;
            const auto& sections = v.pile_sections[p.Row + 1][p.Column + 1];
            for (int s = 0; s < 2; ++s) {
                dim.Area[s] = sections[s][0] * 1.0e-4;
                dim.Inertia[s] = sections[s][1] * 1.0e-8;
                dim.Modulus[s] = sections[s][2] * 1.0e-6;
                dim.Radius[s] = sections[s][3] * 0.01;
            }
        }
    }

    // Driving. The lines of the inner-excavation code and the construction
    // method carry one value each: no buoyancy on the piles' weight, and the
    // cohesion cap is the standard 100.
    job.driving = d.driving;
    job.CohesionCap = 100.0;
    job.Buoyancy = 0;
    job.WaterLevel = 0.0;
    for (auto& pp : job.Piles) {
        CBuildPile& p = *pp;
        const auto used = harlune::Used_Support_Values(d.piles[p.Row + 1][p.Column + 1].support, job.driving.driving_method,
                                                        job.driving.construction_method);
        p.TipN1 = used[0];
        p.TipN2 = used[1];
        p.TipClosure = used[2];
    }

    // Soil.
    job.soil = d.soil;
    for (auto& pp : job.Piles) {
        CBuildPile& p = *pp;
        const auto& soil = d.piles[p.Row + 1][p.Column + 1].soil;
        p.SkinFrictionCheck = soil.skin_friction_study;
        p.Layers = harlune::Pile_Soil_Layers(soil);
        // A layer's Kh is taken where it is given as it is, its E0 where Kh
        // follows from it: elsewhere no file carries them.
        for (harlune::Pile_Soil_Layer& l : p.Layers) {
            if (l.kh_method != 0) l.kh = 0;
            if (l.kh_method != 4) l.e0 = 0;
        }
    }
}

void CopyOtherLoads(const harlune::Project_Data& d, const harlune::Analysis_View& view, CBuildJob& job) {
    const auto& e = d.external;
    job.external = e;
    job.external.traction_force = view.traction_force;
    job.external.block_force[0] = view.block_force;
    const double factor = e.uplift_formula == 0 ? 2.0 : e.uplift_formula == 1 ? 4.0 : 1.0;
    job.UpliftPressure = common::RoundDecimal(e.sea_water_weight * e.wave_height * factor, 3, job.basic.rounding_method);
    job.Loads = std::make_unique<CExternalLoads>();
    for (int c = 0; c < exchange::kLoadCases; ++c) CopyLoadCase(e, view, c, job.Loads->Cases[c]);

    // Piles considered per pile line of the study position: the frame
    // divides by them where 検討位置での杭諸元の変更 applies them.
    // Elsewhere each line is its one pile, whatever count the file holds.
    for (const auto& s : view.study_line_piles)
        job.Pile(s.row, s.column).pile_count = view.pile_counts.applied ? s.pile_count : 1;
    job.superstructure.position_pile_change = view.pile_counts.applied ? 1 : 0;

    // Uplift coefficients per span.
    for (int t = 0; t < 2; ++t) {
        const int n = e.Span_Cnt[t];
        job.Loads->UpliftK[t].assign(n, 0.0);
        job.Loads->SpanDeckLengths[t].assign(n, 0.0);
        for (int k = 0; k < n; ++k)
            job.Loads->UpliftK[t][k] = e.uplift_formula != 2 ? 1.0 : harlune::Uplift_Coefficient(e, t, k + 1);
    }

    job.report_names.rename = d.report_names.rename;
    for (int k = 0; k < exchange::kStudyGroups; ++k) job.report_names.names[k] = CutName(d.report_names.names[k]);
}

// The project into the job's records, in the order the model's nodes are made.
void CopyProject(const harlune::Project_Data& d, const harlune::Analysis_Values& v, CBuildJob& job) {
    const harlune::Analysis_View view = harlune::Make_Analysis_View(d, v);
    CopyHead(d, view, job);
    CopyGridAndZones(d, view, job);
    job.superstructure = d.superstructure;
    // The settings as the project applies them to this deck and direction.
    job.superstructure.frame_model = view.whole_superstructure.applied ? 1 : 0;
    if (view.section_width.applied) job.EnteredSectionWidth = view.section_width_value;
    job.CrossSharePossible = view.cross_share_possible;
    job.ConnectingSlabApplies = view.connecting_slab.applied;
    // A slab that bears on no part of the bent is taken by no file, and its
    // pavement's weight only where it is paved.
    if (!view.connecting_slab.applied)
        job.superstructure.connecting_slab = {};
    else if (!harlune::Connecting_Slab_Pavement_Applies(d))
        job.superstructure.connecting_slab.pavement_self_weight = 0;
    job.SpringSharePossible = view.spring_share_possible;
    if (job.basic.pier_type != 0)
        CopyRcDeck(d, view, job);
    else
        CopyGirderDeck(d, v, view, job);
    CopyConnectingSlab(job);
    CopyPiles(d, v, job);
    CopyOtherLoads(d, view, job);
}

}  // namespace

bool CBuildJob::ReadInputFile(std::string& error) {
    const auto path = common::FindNoCase(Folder, kInputName);
    common::LineReader file;
    if (!file.Open(path, lim::kProjectFileBytes)) {
        // A directory, a device or a file beyond any project is named with why.
        error = file.NotThere() ? std::string("VEK_WIN.CAL を開けません")
                                : "VEK_WIN.CAL を読み込めません: " + file.error();
        error += "。入力データから計算をやり直してください";
        return false;
    }
    harlune::Project_Data project;
    harlune::Analysis_Values values;
    harlune::Read_Info info;
    const harlune::Next_Line next = [&file](std::string& line) { return file.ReadLine(line); };
    const bool parsed = harlune::Parse_Analysis_Copy(next, kInputName, project, values, &info).ok;
    // A line that cannot be read is named before any refusal of the values.
    for (std::string rest; file.ReadLine(rest);) {
    }
    if (file.failed()) {
        error = "VEK_WIN.CAL を読み込めません: " + file.error();
        return false;
    }
    if (!parsed) {
        error = std::string(kInputName) + ": " + info.refusal;
        InputErrorPile = info.pile;
        return false;
    }
    // The values that follow from others, derived: never the copy's own.
    harlune::Catalogs catalogs;
    if (const auto loaded = harlune::Load_Needed_Catalogs(Folder, project, catalogs); !loaded)
        throw common::Refusal(loaded.message);
    harlune::Take_Derived_Values(project, catalogs, std::move(info.derived), &values);
    if (const auto missing = harlune::Missing_Derivation(project, catalogs)) {
        error = std::string(kInputName) + ": " + *missing;
        return false;
    }
    return TakeInput(project, values, error);
}

bool CBuildJob::TakeInput(const harlune::Project_Data& project, const harlune::Analysis_Values& values,
                          std::string& error) {
    try {
        CopyProject(project, values, *this);
    } catch (const common::Refusal& e) {
        // A value the model cannot take is a fault of the input: its verdict goes to CHK_DATA.
        error = e.what();
        return false;
    }

    // The fourth switch of ZPr_Hoko offers the per-section stress check. A
    // file not there, unreadable or holding no four switches ends the run
    // (exit 1) by name, as it ends Harlune's start: the check would
    // otherwise follow a guess, not what the page offered.
    exchange::ZPrHoko side;
    std::string why;
    exchange::RefuseUnlessRead(exchange::ReadZPrHoko(Folder, side, &why), exchange::kZPrHokoName, why);
    if (side.SecCheck_Sw == 0) StressCheckRange = 0;
    return true;
}

}  // namespace builder
