#include "install/projects.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "project/project_file.hpp"
#include "install/hollow_girder.hpp"
#include "install/pipe_catalog.hpp"
#include "project/applied_settings.hpp"

namespace install {
namespace {

using harlune::Project_Data;

// Unit weights, kN/m3.
constexpr double kReinforcedConcrete = 24.0;
constexpr double kPrestressedConcrete = 24.5;
constexpr double kPavement = 22.6;  // asphalt
constexpr double kSeaWater = 10.1;

// The report names of the study conditions as the basic page shows them.
const std::array<std::string, 7> kCaseNames = {
    "永続状態", "レベル1地震動", "クレーン設置時", "クレーン設置時　（レベル1地震動）", "牽引時", "接岸時", "暴風時"};

struct Layer {
    double top;  // NaN: the pile's ground level
    double cohesion, gradient, refLevel;
    std::int16_t code, khMethod;
    double n, unitWeight, friction, wallFriction;
};

void SetLayers(harlune::Pile_Record& pile, double ground, const std::vector<Layer>& layers) {
    auto& s = pile.soil;
    s.layer_count = static_cast<std::int16_t>(layers.size());
    s.skin_friction_study = 1;
    for (std::size_t k = 1; k <= layers.size(); ++k) {
        const Layer& l = layers[k - 1];
        s.top_level[k] = std::isnan(l.top) ? ground : l.top;
        s.cohesion[k] = l.cohesion;
        s.cohesion_gradient[k] = l.gradient;
        s.cohesion_ref_level[k] = l.refLevel;
        s.skin_friction_code[k] = l.code;
        s.kh_method[k] = l.khMethod;
        s.n_value[k] = l.n;
        s.unit_weight[k] = l.unitWeight;
        s.friction_angle[k] = l.friction;
        s.wall_friction_angle[k] = l.wallFriction;
    }
}

// Corrosion of every cross position: from the soffit down to L.W.L. - 1 m a
// heavy-duty coating covers the splash and tidal zone for the service life,
// so the steel there loses nothing; cathodically protected below, and in the
// soil below the virtual ground surface.
void SetCorrosion(Project_Data& d) {
    for (int j = 1; j <= d.geometry.Pile_Line_Cnt[1]; ++j) {
        auto& c = d.pile(0, j).corrosion;
        c.Fsk_Count = 3;
        c.Fsk_Level[1] = d.geometry.deck_bottom;
        c.Fsk_Rate[1] = 0.0;
        c.Fsk_Protect[1] = 2;
        c.Fsk_Level[2] = -1.0;
        c.Fsk_Rate[2] = 0.2;
        c.Fsk_Protect[2] = 1;
        c.Fsk_Level[3] = 0.0;
        c.Fsk_Rate[3] = 0.03;
        c.Fsk_LevelMode[3] = 1;
    }
}

double HalfDeckLevel(const Project_Data& d) { return (d.geometry.deck_top + d.geometry.deck_bottom) / 2.0; }

// Effective edge distance h' of the horizontal punching shear: the concrete
// in front of the pile, from its face to the block edge in the direction of
// the force (the centre's distance less half the diameter, in mm), at most
// `cap`.
double EdgeDistance(double centreDistance, double diameter, double cap) {
    return std::min(std::round((centreDistance - diameter / 2000.0) * 1000.0) / 1000.0, cap);
}

// Spans between pile lines and block edges, each with the uplift
// coefficient 1.0, as the page commit derives them.
void SetUpliftSpans(Project_Data& d) {
    auto& e = d.external;
    for (int dir = 0; dir < 2; ++dir) {
        const auto& pos = d.geometry.pile_positions[dir];
        const int n = d.geometry.Pile_Line_Cnt[dir];
        std::set<double> distinct(pos.begin() + 1, pos.begin() + 1 + n);
        int spans = static_cast<int>(distinct.size()) - 1;
        if (n > 0 && pos[0] != pos[1]) ++spans;
        if (n > 0 && pos[n] != pos[n + 1]) ++spans;
        spans = std::max(spans, 0);
        e.Span_Cnt[dir] = static_cast<std::int16_t>(spans);
        e.Uplift_K[dir].assign(spans + 1, 1.0);
        e.Uplift_K[dir][0] = 0.0;
    }
}

void SetPileCounts(Project_Data& d) {
    for (int j = 1; j <= d.geometry.Pile_Line_Cnt[1]; ++j) d.pile(0, j).pile_count = 1;
    for (int i = 1; i <= d.geometry.Pile_Line_Cnt[0]; ++i) d.pile(i, 0).pile_count = 1;
}

void AddLoad(harlune::External_Forces& e, int c, double x, double v, double h, bool crane, bool working) {
    const int r = ++e.row_count[c];
    auto& lc = e.cases[c];
    lc.x[r] = x;
    lc.V[r] = v;
    lc.H[r] = crane && working ? h : 0.0;
    lc.M[r] = 0.0;
    lc.crane_flag[r] = crane ? 1 : 0;
    lc.crane_state[r] = crane && working ? 1 : 0;
}

// The pile diameter of every receiving beam as the superstructure page
// derives it: the largest of the piles on the beam's pile lines, in m.
// Beams run across the face line, one per pile line along it.
void SetBeamPileDiameters(Project_Data& d) {
    auto& b = d.superstructure.beams;
    for (int i = 1; i <= b.beam_count; ++i) {
        double largest = 0.0;
        for (int j = 1; j <= d.geometry.Pile_Line_Cnt[1]; ++j) largest = std::max(largest, d.pile(i, j).dims.diameter);
        b.lines[static_cast<std::size_t>(i)][1] = largest / 1000.0;
    }
}

int GirderTypeForSpan(double span) {
    const auto types = GirderTypes(GirderCatalog::Types16);
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i].span == span) return static_cast<int>(i);
    throw std::logic_error("no girder type for the span");
}

// A range table of one range over the whole block, in the page's stored
// form: position 1 is the block edge; the block size closes the range.
void SetUniformRange(harlune::Range_Record& r, double value) {
    r.count = 1;
    r.X[1] = 0.0;
    r.W[1] = value;
}

}  // namespace

harlune::Catalogs InstalledCatalogs() {
    harlune::Catalogs c;
    auto& h = c.horo;
    const auto types = GirderTypes(GirderCatalog::Types16);
    h.PcHoro_Flg = 0;
    h.Horo_Count = static_cast<std::int16_t>(types.size());
    h.Loaded_Count = h.Horo_Count;
    for (std::size_t i = 0; i < types.size(); ++i) {
        auto& e = h.entries[i];
        const auto& t = types[i];
        e.name = t.name;
        const GirderSection* s[2] = {&t.gross, &t.transformed};
        for (int k = 0; k < 2; ++k) {
            const double v[8] = {s[k]->area, s[k]->yu, s[k]->yl, s[k]->ep,
                                 s[k]->inertia, s[k]->wu, s[k]->wl, s[k]->wp};
            for (int q = 0; q < 8; ++q) e.section[q][k] = v[q];
        }
        for (int q = 0; q < 24; ++q) e.geometry[q] = t.geom[q];
    }
    auto& kui = c.kui;
    int entry = -1;
    for (const PipeSection& p : StandardPipeSections()) {
        if (entry < 0 || kui.entries[entry].diameter != p.diameter) {
            ++entry;
            kui.entries[entry].diameter = p.diameter;
        }
        auto& e = kui.entries[entry];
        e.thickness.push_back(p.thickness);
        const double v[4] = {p.area, p.inertia, p.modulus, p.radius};
        for (int q = 0; q < 4; ++q) e.values[q].push_back(v[q]);
        ++e.rows;
    }
    kui.Kui_LastIndex = static_cast<std::int16_t>(entry);
    for (int i = 0; i <= entry; ++i) {
        auto& e = kui.entries[i];
        e.thickness.push_back(0.0);
        for (auto& v : e.values) v.push_back(0.0);
    }
    return c;
}

Project_Data TemplateProject() {
    Project_Data d;
    auto& b = d.basic;
    b.pier_type = 1;        // RC pier
    b.pier_shape = 0;       // vertical piles
    b.run_mode = 0;
    b.design_method = 0;    // allowable stresses
    b.calc_direction = 0;   // across the face line, the governing direction of most piers
    b.rounding_method = 0;  // rule B

    d.study.flags = {1, 1, 0, 0, 0, 0, 0};

    auto& f = d.factors;
    f.concrete_strength = 24.0;
    f.concrete_modulus = 25.0;
    f.pile_modulus = 200.0;
    // Upper and lower load factor of the limit-state pile-head check:
    // permanent loads 1.1 / 0.9, variable loads 1.2 / 0 (absent), seismic,
    // crane-under-earthquake and uplift actions 1.0 / 0 or 1.0.
    f.load_factors[0] = {1.1, 0.9};  // self weight
    f.load_factors[1] = {1.2, 0.0};  // surcharge, normal
    f.load_factors[2] = {1.0, 0.0};  // surcharge, seismic
    f.load_factors[3] = {1.0, 1.0};  // seismic force
    f.load_factors[4] = {1.2, 0.0};  // crane, normal
    f.load_factors[5] = {1.0, 0.0};  // crane, seismic
    f.load_factors[6] = {1.2, 1.0};  // berthing and traction
    f.load_factors[7] = {1.0, 0.0};  // uplift
    f.load_factors[8] = {1.0, 1.0};  // storm (page only)
    f.material_factor = 1.3;
    f.structure_factors = {1.1, 1.0, 1.0, 1.0};
    f.head_checks = {1, 1, 1, 1};
    f.member_factors = {1.3, 1.15, 1.1, 1.3};

    harlune::Set_Pile_Line_Counts(d, 0, 0);
    auto& g = d.geometry;
    g.design_life = 50.0;
    g.protection_years = 0.0;
    g.protection_efficiency = 0.90;

    d.seismic.clay_denominator = 80.0;  // qu = 12.5 N kN/m2
    d.seismic.seismic_method = 0;

    auto& s = d.superstructure;
    s.connecting_slab.self_weight = kReinforcedConcrete;
    s.connecting_slab.pavement_self_weight = kPavement;

    auto& pc = d.pile_conditions;
    pc.tip_condition = 1;           // pin
    pc.head_cut = 0;
    pc.buckling_method = 1;         // projecting length + 1/beta
    pc.inclination_direction = 0;
    pc.self_weight_considered = 1;
    pc.rigid_zone = 0;
    pc.carried_reals = {0.0, 0.0};
    pc.stress_check_method = 0;
    pc.worst_corrosion_check = 1;
    pc.per_section_range = 0;
    pc.pile_length_setting = 0;
    pc.embedment_check = 0;         // L >= X / beta
    pc.embedment_X = 3.0;

    auto& dc = d.driving;
    dc.driving_method = 0;          // driven
    dc.skin_friction_rule = 1;
    dc.construction_method = 0;
    dc.pile_weight = {0, 1};        // push-in: uncorroded, pull-out: corroded

    auto& sc = d.soil;
    sc.negative_friction = 0;
    sc.kh_correction = 1.0;
    sc.further_switches = {0, 0};
    sc.skin_adhesion = 0;
    sc.alpha = {1.0, 4.0};
    sc.upper_limit_correction = {3.0, 1.5};

    auto& e = d.external;
    e.sea_water_weight = kSeaWater;
    e.uplift_formula = 0;
    e.uplift_treatment = 0;

    d.report_names.rename = 0;
    d.report_names.names = kCaseNames;
    return d;
}

double VirtualGroundLevel(const Project_Data& d, double x, double batterAngle) {
    const auto& g = d.geometry;
    const double d1 = g.design_depth_front, d2 = g.design_depth_back;
    const double s1 = g.slope_start, s2 = g.slope_end;
    const double apron = harlune::Applied_Deck_Slope(d.basic.pier_type, d.superstructure);
    const double steep = s2 != s1 ? std::fabs((d2 - d1) / (s2 - s1)) : 0.0;
    const double n = steep != 0.0 ? 1.0 / steep : 0.0;
    const double head = apron * x / 100.0 + (g.deck_top + g.deck_bottom) / 2.0;
    const double back = (d1 + d2) / 2.0;
    if (batterAngle == 0.0) {
        if (x <= s1) return d1;
        if (x >= s2) return back;
        return n != 0.0 ? d1 + (x - s1) / n / 2.0 : d1;
    }
    const double m = std::tan(-batterAngle * 3.14159265358979 / 180.0);
    const double k = n != 0.0 ? 1.0 / (2.0 * n) : 0.0;
    const double xe = n != 0.0 ? (d2 - d1) * n + s1 : s1;
    // The axis y = x/m + (head - x_head/m) against the slope y = k x + (d1 - k s1).
    const double a = 1.0 / m;
    if (a != k) {
        const double cross = ((d1 - k * s1) - (head - x / m)) / (a - k);
        if (n != 0.0 && cross >= s1 && cross <= xe) return k * cross + (d1 - k * s1);
    }
    if (x + m * (d1 - head) <= s1) return d1;
    if (xe <= x + m * (back - head)) return back;
    throw std::logic_error("pile axis misses the virtual ground surface");
}

namespace {

// Pile lines at distinct positions: a beam runs along each.
double DistinctPositions(const std::vector<double>& positions, int count) {
    return static_cast<double>(std::set<double>(positions.begin() + 1, positions.begin() + 1 + count).size());
}

// The deck of the RC examples: a slab on beams, one beam under every bent
// and one along every pile row, their webs reaching down to the soffit. The
// pile heads sit where the beams cross.
struct SlabAndBeamDeck {
    double slab;      // slab thickness, m
    double web;       // depth of the beams below the slab, m
    double bentBeam;  // width of a beam along a bent (across the face line), m
    double rowBeam;   // width of a beam along a pile row, m
};

// Concrete of the deck per m2 of plan (m): the slab, the beams, less their
// crossings counted twice.
double ConcreteThickness(const SlabAndBeamDeck& k, const Project_Data& d) {
    const auto& g = d.geometry;
    const double bents = g.Pile_Line_Cnt[0], rows = DistinctPositions(g.pile_positions[1], g.Pile_Line_Cnt[1]);
    const double beams = bents * k.bentBeam * g.block_width + rows * k.rowBeam * g.block_length -
                         bents * rows * k.bentBeam * k.rowBeam;
    return k.slab + beams * k.web / (g.block_length * g.block_width);
}

// Width of the rectangle of the deck's depth that has the second moment of
// area of the T-section of one beam (`web` wide) with the slab over the
// loading width `flange`: the frame takes the deck as that rectangle.
double EquivalentWidth(const SlabAndBeamDeck& k, double web, double flange) {
    const double af = flange * k.slab, aw = web * k.web, h = k.slab + k.web;
    const double y = (af * k.slab / 2.0 + aw * (k.slab + k.web / 2.0)) / (af + aw);  // centroid below the top
    const double inertia = flange * std::pow(k.slab, 3) / 12.0 + af * std::pow(y - k.slab / 2.0, 2) +
                           web * std::pow(k.web, 3) / 12.0 + aw * std::pow(k.slab + k.web / 2.0 - y, 2);
    return std::round(12.0 * inertia / std::pow(h, 3) * 1000.0) / 1000.0;
}

// The RC deck: levels, pavement, unit weight per m2 from the concrete of the
// slab and beams, and the frame's section width entered for the study
// direction.
void SetRcDeck(Project_Data& d, const SlabAndBeamDeck& k, double flange) {
    auto& g = d.geometry;
    auto& slab = d.superstructure.slab;
    slab.pavement_thickness = 0.10;
    g.deck_top = g.deck_bottom + k.slab + k.web + slab.pavement_thickness;
    const double weight =
        std::round((ConcreteThickness(k, d) * kReinforcedConcrete + slab.pavement_thickness * kPavement) * 100.0) /
        100.0;
    SetUniformRange(slab.self_weight[1], weight);
    SetUniformRange(slab.self_weight[2], weight);
    slab.deck_slope = 0.0;
    const double web = d.basic.calc_direction == 0 ? k.bentBeam : k.rowBeam;
    g.loading_width_input = 1;
    g.loading_width = EquivalentWidth(k, web, flange);
}

// A pile head embedded in the deck as deep as the deck's middle lies above
// the soffit: the top of the pipe is the head of the frame and of the
// figures, and the pile length runs from it to the tip. The concrete over
// the head, less 0.1 m of cover, resists punching.
// A raked pile's embedment is entered along its axis: the check takes its
// depth, L cos θ, and the pile reaches the deck's middle as a plumb one does.
void SetHead(harlune::Pile_Dimension& m, const Project_Data& d, double pavement) {
    const auto& g = d.geometry;
    const double depth = HalfDeckLevel(d) - g.deck_bottom;
    m.embedment = std::round(depth / std::cos(m.batter_angle * 3.14159265358979 / 180.0) * 1000.0) / 1000.0;
    m.push_effective_thickness = std::round((g.deck_top - pavement - HalfDeckLevel(d) - 0.10) * 1000.0) / 1000.0;
    m.pull_effective_thickness = m.push_effective_thickness;
    m.push_reinforcement = 0.006;
    m.pull_reinforcement = 0.006;
}

double PileLength(double head, double tip, double batter) {
    return std::round((head - tip) / std::cos(batter * 3.14159265358979 / 180.0) * 1000.0) / 1000.0;
}

// The RC deck's beams: a 0.45 m slab on 1.65 m deep beams, 1.8 m wide
// under the bents, where the pile heads sit, and 1.2 m along the rows.
constexpr SlabAndBeamDeck kRcDeck{0.45, 1.65, 1.80, 1.20};

// A catalogue pipe pile φ1000 of SKK490 under the RC deck, pile (i, j) of
// the grid, its tip at `tip`, its section changing 18 m below the head; its
// edge distances from its face to the block edges, at most 2.5 m; its soil
// from its own ground level down.
harlune::Pile_Record& SetRcPile(Project_Data& d, int i, int j, double batter, std::array<double, 2> thickness,
                                double tip, const std::vector<Layer>& layers) {
    const auto& g = d.geometry;
    auto& p = d.pile(i, j);
    auto& m = p.dims;
    m.kinds = {1, 1};
    m.batter_angle = batter;
    m.diameter = 1000.0;
    m.thickness = thickness;
    m.catalogue_flag = 1;
    m.length = PileLength(HalfDeckLevel(d), tip, batter);
    SetHead(m, d, d.superstructure.slab.pavement_thickness);
    m.section_change_length = 18.0;
    m.joint_reduction = 100.0;
    const double along = g.pile_positions[0][i], across = g.pile_positions[1][j];
    m.edge_parallel = {EdgeDistance(g.block_length - along, m.diameter, 2.5), EdgeDistance(along, m.diameter, 2.5)};
    m.edge_perpendicular = {EdgeDistance(g.block_width - across, m.diameter, 2.5),
                            EdgeDistance(across, m.diameter, 2.5)};
    SetLayers(p, VirtualGroundLevel(d, across, batter), layers);
    return p;
}

}  // namespace

Project_Data RcExampleProject() {
    Project_Data d = TemplateProject();
    d.basic.title = "計算例１　ＲＣ横桟橋（水深－12ｍ，斜杭式）";
    d.basic.pier_shape = 1;
    d.study.flags = {1, 1, 1, 1, 1, 1, 0};
    // Deck concrete for the sea: 30 N/mm2.
    d.factors.concrete_strength = 30.0;
    d.factors.concrete_modulus = 28.0;

    auto& g = d.geometry;
    g.design_depth_front = -12.0;
    g.design_depth_back = -6.0;
    g.slope_start = 4.0;
    g.slope_end = 16.0;
    g.sea_level = 2.0;
    g.block_length = 30.0;
    g.block_width = 24.0;
    g.deck_bottom = 2.2;
    // A simply supported connecting slab to the land-side wall: it hands its
    // weight to the deck end as a load and holds the deck against nothing, so
    // the piles carry every horizontal force.
    g.slab_width = 6.0;
    g.slab_treatment = 1;    // as a load
    g.joints = {3, 2};       // deck end free, roller on the wall
    // Six bents 5 m apart; across the face line vertical piles at 2.0 and
    // 22.0 m under the crane rails and between them a pair raked 10 degrees
    // apart, heads 2.5 m apart: its tips stay clear of the vertical piles.
    harlune::Set_Pile_Line_Counts(d, 6, 4);
    g.pile_positions[0] = {0.0, 2.5, 7.5, 12.5, 17.5, 22.5, 27.5, 30.0};
    g.pile_positions[1] = {0.0, 2.0, 10.75, 13.25, 22.0, 24.0};
    g.beam_direction = 0;
    // The bent at the block end: it takes the largest share of the berthing
    // force, which acts 7.5 m off the middle toward it.
    g.study_position = {0, 5};
    g.protection_years = 50.0;

    d.seismic.seismic_method = 1;
    d.seismic.coefficients = {0.0, 0.15, 1.2, 1.0};

    auto& s = d.superstructure;
    // The bent's loading width is the bent spacing, its T-section the beam
    // under the bent with the slab over that width.
    SetRcDeck(d, kRcDeck, 5.0);
    auto& cs = s.connecting_slab;
    cs.thickness = 0.40;
    cs.pavement_thickness = 0.10;

    SetCorrosion(d);

    // Tips at -34.0 m, 5 m into the gravel.
    const double tip = -34.0;
    const std::vector<Layer> layers = {
        {NAN, 0.0, 0.0, 0.0, 0, 3, 8.0, 9.0, 30.0, 15.0},      // loose sand
        {-16.0, 40.0, 2.0, -16.0, 0, 6, 0.0, 6.5, 0.0, 0.0},   // soft clay
        {-23.0, 0.0, 0.0, 0.0, 0, 3, 30.0, 10.0, 36.0, 18.0},  // dense sand
        {-29.0, 0.0, 0.0, 0.0, 1, 3, 50.0, 11.0, 40.0, 20.0},  // sandy gravel, bearing stratum
    };
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 4; ++j) {
            const bool raked = j == 2 || j == 3;
            const double batter = j == 2 ? -10.0 : j == 3 ? 10.0 : 0.0;
            const std::array<double, 2> thickness = raked ? std::array<double, 2>{16.0, 12.0}
                                                          : std::array<double, 2>{19.0, 12.0};
            auto& p = SetRcPile(d, i, j, batter, thickness, tip, layers);
            p.support.driven = {50.0, 50.0, 1.0};
        }
    SetPileCounts(d);

    auto& e = d.external;
    e.wave_height = 1.0;
    e.traction_force = 120.0;
    // The berthing force of the whole block, 1500 kN, acts 7.5 m off its
    // middle and is shared over the pile group by stiffness and eccentricity.
    e.berthing_force = 250.0;
    e.calc_method[1] = 1;
    e.block_force[1] = 1500.0;
    e.eccentricity[1] = 7.5;
    e.surcharge = {20.0, 10.0, 10.0, 5.0, 20.0, 20.0, 20.0, 10.0, 10.0, 5.0, 0.0, 0.0};
    // A level-luffing crane on rails 20 m apart over the vertical rows:
    // working in the crane case, at rest under the earthquake.
    for (double x : {2.0, 22.0}) {
        AddLoad(e, 2, x, 600.0, 60.0, true, true);
        AddLoad(e, 3, x, 550.0, 0.0, true, false);
    }
    for (double x : {10.0, 20.0}) {
        AddLoad(e, 8, x, 600.0, 60.0, true, true);
        AddLoad(e, 9, x, 550.0, 0.0, true, false);
    }
    SetUpliftSpans(d);
    return d;
}

Project_Data RcLimitStateExampleProject() {
    Project_Data d = RcExampleProject();
    d.basic.title = "計算例３　ＲＣ横桟橋（限界状態設計法，法線平行方向）";
    // The pile heads by the limit-state method, the frame along the face
    // line through the land-side row at 22.0 m, the most loaded (it also
    // carries the connecting slab), its horizontal loads shared with the
    // other rows by pile stiffness.
    d.basic.design_method = 1;
    d.basic.calc_direction = 1;
    // The external-force page follows the study direction: -1, as the basic
    // page sets it for a study along the face line.
    d.load_direction = -1;
    d.geometry.study_position = {3, 5};
    // The row's T-section: the beam along the row with the slab over the
    // row's loading width, half the 8.75 m span and the 2.0 m overhang.
    d.geometry.loading_width = EquivalentWidth(kRcDeck, kRcDeck.rowBeam, 8.75 / 2.0 + 2.0);
    // The stress check at every section range, and the embedment by the sum
    // of beta times length over the soil runs (method 2).
    auto& pc = d.pile_conditions;
    pc.worst_corrosion_check = 0;
    pc.stress_check_method = 1;
    pc.embedment_check = 1;
    pc.embedment_X = 3.0;
    return d;
}

Project_Data RcSoftClayExampleProject() {
    Project_Data d = TemplateProject();
    d.basic.title = "計算例４　ＲＣ横桟橋（軟弱粘性土，中掘り杭，法線平行方向）";
    // Vertical piles only, studied along the face line: the frame runs
    // through the middle row, whose horizontal loads are shared with the
    // other rows by pile stiffness.
    d.basic.calc_direction = 1;
    d.load_direction = -1;
    d.study.flags = {1, 1, 0, 0, 0, 0, 0};
    d.factors.concrete_strength = 30.0;
    d.factors.concrete_modulus = 28.0;

    auto& g = d.geometry;
    // A rubble slope laid on soft clay under the deck: the clay settles
    // under it and drags the piles down.
    g.design_depth_front = -8.0;
    g.design_depth_back = -4.0;
    g.slope_start = 4.0;
    g.slope_end = 16.0;
    g.sea_level = 2.0;
    g.block_length = 30.0;
    g.block_width = 20.0;
    g.deck_bottom = 2.2;
    g.slab_width = 6.0;
    g.slab_treatment = 1;
    g.joints = {3, 2};
    // Five bents 6 m apart, three rows 8 m apart.
    harlune::Set_Pile_Line_Counts(d, 5, 3);
    g.pile_positions[0] = {0.0, 3.0, 9.0, 15.0, 21.0, 27.0, 30.0};
    g.pile_positions[1] = {0.0, 2.0, 10.0, 18.0, 20.0};
    g.beam_direction = 0;
    // The middle row carries the widest strip of deck.
    g.study_position = {1, 2};
    g.protection_years = 50.0;

    d.seismic.seismic_method = 1;
    d.seismic.coefficients = {0.0, 0.10, 1.2, 1.0};

    auto& s = d.superstructure;
    // The row's loading width is the row spacing, its T-section the beam
    // along the row with the slab over that width.
    SetRcDeck(d, kRcDeck, 8.0);
    s.connecting_slab.thickness = 0.40;
    s.connecting_slab.pavement_thickness = 0.10;

    SetCorrosion(d);

    // Steel pipes sunk by inner excavation, the tip fixed in the gravel by
    // cement milk jetted and mixed in; the tips 5 m into the gravel. Every
    // layer above it settles with the clay: it drags the piles down and
    // gives them no support.
    auto& dc = d.driving;
    dc.driving_method = 1;
    dc.construction_method = 2;
    dc.skin_friction_rule = 1;
    d.soil.negative_friction = 1;
    const double tip = -35.0;
    const std::vector<Layer> layers = {
        {NAN, 0.0, 0.0, 0.0, 3, 3, 8.0, 9.0, 30.0, 15.0},      // rubble and loose sand
        {-12.0, 20.0, 2.0, -12.0, 3, 6, 0.0, 5.5, 0.0, 0.0},   // soft clay
        {-22.0, 45.0, 2.0, -22.0, 3, 6, 0.0, 6.5, 0.0, 0.0},   // medium clay
        {-30.0, 0.0, 0.0, 0.0, 1, 3, 50.0, 11.0, 40.0, 20.0},  // sandy gravel, bearing stratum
    };
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 3; ++j) {
            auto& p = SetRcPile(d, i, j, 0.0, {19.0, 12.0}, tip, layers);
            // The tip N value of the gravel for the cement-milk method.
            p.support.inner = {0.0, 0.0, 0.0, 50.0, 0.0};
        }
    SetPileCounts(d);

    auto& e = d.external;
    e.wave_height = 1.0;
    e.surcharge = {20.0, 10.0, 0.0, 0.0, 20.0, 20.0, 20.0, 10.0, 0.0, 0.0, 0.0, 0.0};
    SetUpliftSpans(d);
    return d;
}

Project_Data RcSoftClayAcrossExampleProject() {
    Project_Data d = RcSoftClayExampleProject();
    d.basic.title = "計算例５　ＲＣ横桟橋（軟弱粘性土，中掘り杭，法線直角方向）";
    // The same pier across the face line, the direction that asks most of
    // vertical piles on a slope: the seaward pile stands freest. The frame
    // runs through the middle bent at 15.0 m; its loading width is the bent
    // spacing, its T-section the beam under the bent with the slab over it.
    d.basic.calc_direction = 0;
    d.load_direction = 0;
    d.geometry.study_position = {1, 2};
    d.geometry.loading_width = EquivalentWidth(kRcDeck, kRcDeck.bentBeam, 6.0);
    return d;
}

Project_Data PcExampleProject() {
    Project_Data d = TemplateProject();
    d.basic.title = "計算例２　ＰＣ横桟橋（水深－10ｍ，ホロー桁）";
    d.basic.pier_type = 0;
    d.study.flags = {1, 1, 0, 0, 1, 1, 0};

    auto& g = d.geometry;
    g.design_depth_front = -10.0;
    g.design_depth_back = -4.0;
    g.slope_start = 3.0;
    g.slope_end = 15.0;
    g.sea_level = 2.0;
    g.block_length = 39.0;
    g.block_width = 20.0;
    g.deck_bottom = 2.3;
    // Joined to the land by a simply supported connecting slab, as the RC pier.
    g.slab_width = 6.0;
    g.slab_treatment = 1;
    g.joints = {3, 2};
    harlune::Set_Pile_Line_Counts(d, 4, 4);
    g.pile_positions[0] = {0.0, 0.0, 13.0, 26.0, 39.0, 39.0};
    g.pile_positions[1] = {0.0, 2.5, 7.5, 12.5, 17.5, 20.0};
    g.beam_direction = 0;       // receiving beams across the face line
    g.study_position = {0, 1};  // the receiving beam at 13.0 m
    g.protection_years = 50.0;

    d.seismic.seismic_method = 0;
    d.seismic.coefficients = {0.15, 0.0, 0.0, 0.0};

    auto& s = d.superstructure;
    s.girder_modulus = 33.0;           // girder concrete of 50 N/mm2
    s.girder_concrete_modulus = 25.0;  // joint concrete of 24 N/mm2
    auto& b = s.beams;
    // Haunch rise a, end zone b, haunch length c, raised soffit d, middle
    // zone e (one 5 m pile spacing = c + d + c + e, the end zone
    // b = 2.5 m + e/2 so the beam spans the 20 m width); depth of the
    // lower body f and height of the part between the girder ends g, the
    // girder height. The beam's axis, the head of the frame and of the
    // figures, lies (a + f) / 2 above the soffit: 1.2 m, one pile diameter,
    // the depth the pile heads are embedded.
    b.dims = {0.70, 3.20, 0.70, 2.20, 1.40, 1.70, 0.60, 0.0, 0.0};
    // h of every beam; the pile diameter beside it follows the piles below.
    b.beam_count = 4;
    b.lines.assign(5, {0.45, 0.0});
    b.lines[0] = {0.0, 0.0};
    b.section_method = 0;
    b.girder_joint = 0;
    b.unit_weight = kReinforcedConcrete;

    // The deck top: the lower body, the girders and the pavement.
    g.deck_top = g.deck_bottom + b.dims[5] + b.dims[6] + 0.10;

    s.girder_type = static_cast<std::int16_t>(GirderTypeForSpan(13.0));
    s.girders_per_span = 26;
    s.joint_extra_thickness = 0.0;
    s.girder_length_basis = 0;
    s.girder_unit_weight = kPrestressedConcrete;
    s.girder_concrete_unit_weight = kReinforcedConcrete;
    s.girder_count = 3;
    s.girders.assign(4, harlune::Girder_Record{});
    s.connecting_slab.thickness = 0.40;
    s.connecting_slab.pavement_thickness = 0.10;
    auto& c = s.curbs;
    c.sides[0] = {0.60, 0};
    c.sides[1] = {0.60, 0};
    c.pavement_thickness = 0.10;
    c.concrete_unit_weight = kReinforcedConcrete;
    c.pavement_unit_weight = kPavement;

    SetCorrosion(d);

    // Tips 5 m into the gravel (four diameters and more).
    const double tip = -31.0;
    const std::vector<Layer> layers = {
        {NAN, 0.0, 0.0, 0.0, 0, 3, 10.0, 9.0, 30.0, 15.0},     // sand
        {-14.0, 35.0, 2.5, -14.0, 0, 6, 0.0, 6.5, 0.0, 0.0},   // clay
        {-20.0, 0.0, 0.0, 0.0, 0, 3, 25.0, 10.0, 35.0, 17.5},  // medium dense sand
        {-26.0, 0.0, 0.0, 0.0, 1, 3, 50.0, 11.0, 40.0, 20.0},  // gravel, bearing stratum
    };
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            auto& p = d.pile(i, j);
            auto& m = p.dims;
            m.kinds = {1, 1};
            m.diameter = 1200.0;
            m.thickness = {19.0, 16.0};
            m.catalogue_flag = 1;
            // Heads embedded to the beam's axis, one diameter; the concrete
            // over the head up to the pavement, less 0.1 m of cover, resists
            // punching.
            const double head = g.deck_bottom + (b.dims[0] + b.dims[5]) / 2.0;
            m.length = PileLength(head, tip, 0.0);
            m.embedment = head - g.deck_bottom;
            m.section_change_length = 16.0;
            m.joint_reduction = 100.0;
            m.push_effective_thickness = std::round((g.deck_top - 0.10 - head - 0.10) * 1000.0) / 1000.0;
            m.pull_effective_thickness = m.push_effective_thickness;
            m.push_reinforcement = 0.006;
            m.pull_reinforcement = 0.006;
            const double across = g.pile_positions[1][j];
            m.edge_perpendicular = {EdgeDistance(g.block_width - across, m.diameter, 2.5),
                                    EdgeDistance(across, m.diameter, 2.5)};
            p.support.driven = {50.0, 50.0, 1.0};
            SetLayers(p, VirtualGroundLevel(d, across, 0.0), layers);
        }
    SetPileCounts(d);
    SetBeamPileDiameters(d);
    for (int i = 1; i <= 3; ++i) {
        auto& r = s.girders[i];
        r.SL = g.pile_positions[0][i + 1] - g.pile_positions[0][i];
        r.GL = r.SL - (b.lines[i][1] + b.lines[i + 1][1]) / 2.0;
        r.KS = r.GL - (b.lines[i][0] + b.lines[i + 1][0]) / 2.0;
        // Four hollow boxes: 2 P2 + 2 L1 + 2 L2 + 3 P1 = GL, the end boxes
        // a whole 0.05 m, the inner ones taking the rest.
        r.P2 = 0.50;
        r.P1 = 0.30;
        const double boxes = r.GL - 2.0 * r.P2 - 3.0 * r.P1;
        r.L1 = std::floor(boxes / 4.0 / 0.05 + 1e-9) * 0.05;
        r.L2 = std::round((boxes / 2.0 - r.L1) * 100.0) / 100.0;
    }
    // A pile head sits in the middle of its beam: h of concrete in front of
    // its face on either side.
    for (int i = 1; i <= 4; ++i) {
        const auto& line = b.lines[static_cast<std::size_t>(i)];
        for (int j = 1; j <= 4; ++j) d.pile(i, j).dims.edge_parallel.fill(line[0]);
    }

    auto& e = d.external;
    e.wave_height = 1.0;
    e.traction_force = 80.0;
    e.berthing_force = 150.0;
    e.surcharge = {15.0, 7.5, 0.0, 0.0, 15.0, 15.0, 15.0, 7.5, 0.0, 0.0, 0.0, 0.0};
    SetUpliftSpans(d);
    return d;
}

std::vector<std::string> ProjectFileLines(harlune::Project_Data data, int version) {
    std::vector<std::string> lines;
    const harlune::Catalogs catalogs = InstalledCatalogs();
    const harlune::File_Result r = harlune::Format_Project_File(data, catalogs, version, lines);
    if (!r) throw std::runtime_error(r.message);
    return lines;
}

}  // namespace install
