// The analysis copy as the batch programs read it: every line that does not
// begin with "$" in file order, blank-separated fields taken from the left.
// A project with a distinct value in every field is written and walked in
// the builder's reading order; each value must land where the builder
// expects it. A line missing, extra or out of order shifts every later value.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "common/fields.hpp"
#include "common/text_file.hpp"
#include "project/project_file.hpp"
#include "project/study_positions.hpp"
#include "sample_projects.hpp"

using namespace harlune;
using namespace harlune::test;
namespace fs = std::filesystem;

namespace {

// Distinct values, each exact in the pattern it is written with.
struct Sequence {
    // Holds the last number handed out. Each call adds one before returning, so a run of Int,
    // Quarter, Half gives 1, 2.25, 3.5, and no two draws from one Sequence are ever equal,
    // whichever method makes them.
    int n = 0;
    // Most codes in the project are 16-bit, so the counter is narrowed here; one Sequence
    // therefore has to stay below 32768 draws.
    std::int16_t Int() { return static_cast<std::int16_t>(++n); }
    double Whole() { return ++n; }
    // The fractions 0.5, 0.25 and 0.125 are exact in binary, so adding them brings in no rounding
    // error of its own.
    double Half() { return ++n + 0.5; }
    double Quarter() { return ++n + 0.25; }
    double Eighth() { return ++n + 0.125; }
};

// The switches that decide which lines the file contains. They come from the parameter list and
// not from the counter, because a counter value would pick a branch by chance.
struct Config {
    // Goes into the title, the temporary folder and the name of the test case, so it must be
    // unique and made of letters, digits and underscores, as GoogleTest requires of parameter
    // names.
    const char* name;
    // Zero selects the beam and girder branch, any other value the slab branch. Distinct_Project
    // also takes the pile grid from it.
    std::int16_t pier_type;
    // Zero makes the walk expect pile counts per column near the end of the file, any other value
    // pile counts per row.
    std::int16_t calc_direction;
    // Zero means one seismic coefficient on one line, any other value three coefficients on three
    // lines.
    std::int16_t seismic_method;
    // Selects which of a pile's three support arrays is read: 0 driven, 1 inner, 2 embedded.
    std::int16_t driving_method;
};

// Fills a project so that a value read from the wrong place shows up as a mismatch. Most fields
// draw from s; constants stand where a value is a count, an index, a catalogue key or a branch
// switch. The order of the draws only decides which number a field gets. Walk compares against the
// stored project, so draws may be added or moved as long as codes stay in 16 bits and the readers'
// ranges are kept.
Project_Data Distinct_Project(const Config& c) {
    Sequence s;
    // Lengths, levels and angles of their own, so that they stay within the
    // physical ranges the readers hold them to; distinct from the others by
    // their eighths or their sign.
    Sequence bounded, angle;
    Project_Data d;
    auto& b = d.basic;
    // The title holds a blank and characters outside ASCII, so comparing the whole line also
    // checks that neither is changed on the way through the file.
    b.title = "契約試験 " + std::string(c.name);
    b.pier_type = c.pier_type;
    b.pier_shape = s.Int();
    b.run_mode = s.Int();
    b.design_method = s.Int();
    b.calc_direction = c.calc_direction;
    b.rounding_method = s.Int();

    auto& f = d.factors;
    f.concrete_strength = s.Half();
    f.one_direction_study = s.Int();
    f.studied_direction = s.Int();
    f.concrete_modulus = s.Quarter();
    // Walk asks for none of carried_values and carried_int. If one of them turned up on a value
    // line, every later read would shift and fail.
    for (int k = 0; k < 3; ++k) f.carried_values[k] = s.Quarter();
    f.material_factor = s.Quarter();
    f.carried_int = s.Int();
    f.carried_values[3] = s.Half();
    // Elements of a braced list are evaluated from left to right, so the first of each pair always
    // gets the smaller number. Function arguments would not give that order.
    for (int k = 0; k < 8; ++k) f.load_factors[k] = {s.Quarter(), s.Quarter()};
    for (auto& x : f.structure_factors) x = s.Quarter();
    for (int k = 0; k < 4; ++k) {
        f.head_checks[k] = s.Int();
        f.member_factors[k] = s.Quarter();
    }
    for (int k = 0; k < 6; ++k) d.study.flags[k] = s.Int();

    const bool rc = c.pier_type != 0;
    // Two rows by three columns for the slab type, three by two for the beam type. The unequal
    // counts reveal rows and columns being exchanged. This comes before positions and piles are
    // filled, since the loops below take their bounds from the grid.
    Set_Pile_Line_Counts(d, rc ? 2 : 3, rc ? 3 : 2);
    auto& g = d.geometry;
    g.block_length = s.Quarter();
    g.block_width = s.Quarter();
    g.deck_top = s.Quarter();
    g.deck_bottom = s.Quarter();
    g.slab_width = s.Quarter();
    g.slab_treatment = s.Int();
    g.joints = {s.Int(), s.Int()};
    // The minus sign is put on after the draw, so the value stays distinct and the sign is tested
    // too.
    g.design_depth_front = -s.Quarter();
    g.design_depth_back = -s.Quarter();
    g.slope_start = s.Quarter();
    g.slope_end = s.Quarter();
    g.sea_level = s.Quarter();
    g.carried_int = s.Int();
    g.carried_values = {s.Quarter(), s.Quarter()};
    // rising positions; the second and third line across share one
    for (int dir = 0; dir < 2; ++dir) {
        auto& pos = g.pile_positions[dir];
        // Index 0 is left alone; positions count from 1, as Walk reads them.
        for (std::size_t k = 1; k < pos.size(); ++k) pos[k] = s.Quarter();
    }
    // Overwrites a number already drawn, which then simply does not occur in the file. Because
    // these two positions are equal, an exchange of just these two lines would go unnoticed.
    if (rc) g.pile_positions[1][3] = g.pile_positions[1][2];
    g.beam_direction = s.Int();
    g.loading_width_input = s.Int();
    g.loading_width = s.Quarter();
    // This is an index that Walk looks up with at(), so a number from the counter would run past
    // the list and throw.
    g.study_position = {1, 1};
    g.protection_efficiency = s.Quarter();
    g.design_life = s.Whole();
    g.protection_years = s.Whole();

    for (int j = 1; j <= g.Pile_Line_Cnt[1]; ++j) {
        // Row 0 of the pile grid holds data that belongs to a whole column, here its corrosion
        // zones. Real piles start at row 1 and column 1.
        auto& r = d.pile(0, j).corrosion;
        // Column j gets j zones, so the slab type has 1, 2 and 3 zones and the beam type 1 and 2.
        // A reader that took one column's count for another would lose its place.
        r.Fsk_Count = static_cast<std::int16_t>(j);
        for (int k = 1; k <= r.Fsk_Count; ++k) {
            // Levels draw from the separate counter to stay small. The slab type uses up 1.125 to
            // 6.125 here, so the first pile's length further down becomes 7.125.
            r.Fsk_Level[k] = bounded.Eighth();
            r.Fsk_Rate[k] = s.Quarter();
            r.Fsk_Protect[k] = s.Int();
            r.Fsk_LevelMode[k] = k == 2 ? 1 : 0;  // the builder takes one more field then
        }
    }
    d.seismic.clay_denominator = s.Quarter();
    d.seismic.seismic_method = c.seismic_method;
    for (auto& x : d.seismic.coefficients) x = s.Quarter();
    // Every coefficient was filled above; now those the chosen method does not use are cleared.
    // Method 0 keeps index 0, any other keeps 1 to 3, the same split Walk makes when reading.
    if (c.seismic_method != 0)
        d.seismic.coefficients[0] = 0.0;
    else
        d.seismic.coefficients[1] = d.seismic.coefficients[2] = d.seismic.coefficients[3] = 0.0;

    auto& sup = d.superstructure;
    if (rc) {
        auto& slab = sup.slab;
        for (int dir = 1; dir <= 2; ++dir) {
            for (Range_Record* r : {&slab.self_weight[dir], &slab.load_width[dir]}) {
                // Gives the tables different lengths: direction 1 has 1 self-weight range and 2
                // load widths, direction 2 has 2 and 3. Reading the tables in the wrong order then
                // mostly shows up at the count already.
                r->count = static_cast<std::int16_t>(dir + (r == &slab.load_width[dir] ? 1 : 0));
                for (int k = 1; k <= r->count; ++k) {
                    r->X[k] = s.Quarter();
                    r->W[k] = s.Quarter();
                }
            }
        }
        slab.deck_slope = s.Quarter();
        // Fixed because the file also carries a slab thickness derived from it; see the
        // subtraction in Walk.
        slab.pavement_thickness = 0.25;
        slab.free_load_width = s.Int();
    } else {
        auto& bm = sup.beams;
        for (int k = 0; k < 7; ++k) bm.dims[k] = s.Quarter();
        bm.beam_count = 3;
        bm.section_method = s.Int();
        bm.girder_joint = s.Int();
        // One element more than beam_count, because the beams are numbered from 1 and element 0
        // stays unused. A change of beam_count needs the same change here.
        bm.lines.assign(4, {0.0, 0.0});
        for (int i = 1; i <= 3; ++i) bm.lines[i] = {s.Quarter(), s.Quarter()};
        bm.unit_weight = s.Quarter();
        // Key of an entry that the test catalogue must contain, since Walk looks it up with at()
        // and reads the girder's dimensions from there.
        sup.girder_type = 3;
        sup.girder_unit_weight = s.Quarter();
        sup.joint_extra_thickness = s.Quarter();
        sup.girder_length_basis = s.Int();
        sup.girder_modulus = s.Quarter();
        sup.girders_per_span = s.Int();
        sup.girder_count = 2;
        // Again one element more than the count, with element 0 unused.
        sup.girders.assign(3, Girder_Record{});
        for (int i = 1; i <= 2; ++i) {
            auto& r = sup.girders[i];
            for (double* x : {&r.GL, &r.SL, &r.KS, &r.L1, &r.L2, &r.P1, &r.P2, &r.Q1, &r.Q2}) *x = s.Quarter();
        }
        sup.girder_concrete_unit_weight = s.Quarter();
        sup.girder_concrete_modulus = s.Quarter();
        auto& cb = sup.curbs;
        cb.curb_code = s.Int();
        for (auto& side : cb.sides) side = {s.Quarter(), s.Int()};
        cb.pavement_thickness = s.Quarter();
        cb.concrete_unit_weight = s.Quarter();
        cb.pavement_unit_weight = s.Quarter();
    }
    // Set for both pier types, though the two branches of Walk find these two codes on different
    // lines: beside the deck slope for the slab type, beside the girder count for the beam type.
    sup.frame_model = s.Int();
    sup.position_pile_change = s.Int();
    auto& cs = sup.connecting_slab;
    for (double* x : {&cs.thickness, &cs.self_weight, &cs.pavement_thickness, &cs.pavement_self_weight})
        *x = s.Quarter();
    cs.slope = s.Half();

    auto& pc = d.pile_conditions;
    pc.tip_condition = s.Int();
    pc.pile_length_setting = s.Int();
    pc.carried_reals = {s.Half(), s.Half()};
    pc.head_cut = s.Int();
    pc.worst_corrosion_check = s.Int();
    pc.embedment_check = s.Int();
    pc.embedment_X = s.Quarter();
    pc.buckling_method = s.Int();
    pc.stress_check_method = s.Int();
    pc.per_section_range = s.Int();
    pc.inclination_direction = s.Int();
    // Belongs to the factors but is filled here because it shares a line with the inclination
    // direction.
    f.pile_modulus = s.Whole();
    pc.self_weight_considered = s.Int();
    // Walk does not ask for this code, so it must not appear as a value line of its own.
    pc.rigid_zone = s.Int();

    auto& dc = d.driving;
    dc.pile_weight = {s.Int(), s.Int()};
    // Decides which support values Walk looks for; all three arrays are filled for every pile, so
    // reading the wrong one gives a visible mismatch.
    dc.driving_method = c.driving_method;
    dc.skin_friction_rule = s.Int();
    dc.construction_method = s.Int();

    auto& sc = d.soil;
    sc.negative_friction = s.Int();
    sc.kh_correction = s.Quarter();
    sc.further_switches = {s.Int(), s.Int()};
    sc.skin_adhesion = s.Int();
    sc.alpha = {s.Half(), s.Half()};
    sc.upper_limit_correction = {s.Quarter(), s.Quarter()};

    const int n0 = g.Pile_Line_Cnt[0], n1 = g.Pile_Line_Cnt[1];
    for (int i = 1; i <= n0; ++i) {
        for (int j = 1; j <= n1; ++j) {
            auto& p = d.pile(i, j);
            auto& m = p.dims;
            m.kinds = {s.Int(), s.Int()};
            m.length = bounded.Eighth();
            m.embedment = bounded.Eighth();
            m.projecting_length = bounded.Eighth();
            // The angles have a counter of their own. Both grids hold six piles, so the angles run
            // from -1.5 to -6.5 degrees of batter and remain small however many other fields are
            // added.
            m.batter_angle = -angle.Half();
            // every other pile from the catalogue, the others entered freely
            m.catalogue_flag = static_cast<std::int16_t>((i + j) % 2);
            if (m.catalogue_flag) {
                // Not free to choose: Walk searches the pile catalogue for this diameter with each
                // of the two thicknesses and expects a hit, so the test catalogue must hold 800
                // and 1000 with 14 and 9.
                m.diameter = j == 1 ? 800.0 : 1000.0;
                m.thickness = {14.0, 9.0};
            } else {
                // The offset of 500 gives a diameter of plausible size while the counter keeps it
                // distinct.
                m.diameter = s.Quarter() + 500.0;
                m.thickness = {bounded.Eighth(), bounded.Eighth()};
            }
            m.self_weight_method = s.Int();
            m.self_weight_value = s.Quarter();
            m.youngs_modulus = s.Quarter();
            m.self_weight_code2 = s.Int();
            m.push_effective_thickness = s.Quarter();
            m.pull_effective_thickness = s.Quarter();
            m.section_change_length = bounded.Eighth();
            m.joint_reduction = s.Quarter();
            m.push_reinforcement = s.Quarter();
            m.pull_reinforcement = s.Quarter();
            m.edge_parallel = {s.Quarter(), s.Quarter()};
            m.edge_perpendicular = {s.Quarter(), s.Quarter()};
            // Filled for all three driving methods, although the file is walked for one of them
            // only.
            for (auto& x : p.support.driven) x = s.Quarter();
            for (auto& x : p.support.inner) x = s.Quarter();
            for (auto& x : p.support.embedded) x = s.Quarter();

            auto& so = p.soil;
            // Pile (1, 1) gets 2 layers, (1, 2) none and (2, 2) one. Both grids contain each count
            // twice, so piles without any layer are covered as well.
            so.layer_count = static_cast<std::int16_t>((i + j) % 3);  // 0, 1 or 2 layers
            so.skin_friction_study = s.Int();
            for (int k = 1; k <= so.layer_count; ++k) {
                // Levels are negative here, and every layer takes two numbers from the bounded
                // counter, this one and the reference level below.
                so.top_level[k] = -bounded.Eighth();
                so.cohesion[k] = s.Quarter();
                so.unit_weight[k] = s.Quarter();
                so.cohesion_gradient[k] = s.Quarter();
                so.friction_angle[k] = s.Half();
                so.cohesion_ref_level[k] = -bounded.Eighth();
                so.wall_friction_angle[k] = s.Half();
                so.skin_friction_code[k] = s.Int();
                so.kh_method[k] = s.Int();
                so.n_value[k] = s.Quarter();
                // The offsets make five-digit numbers with a fraction, so a field written with too
                // few places would be noticed.
                so.kh[k] = s.Half() + 10000.0;
                so.e0[k] = s.Half() + 20000.0;
            }
        }
    }

    auto& e = d.external;
    d.load_direction = s.Int();
    e.sea_water_weight = s.Quarter();
    e.wave_height = s.Quarter();
    e.uplift_formula = s.Int();
    e.uplift_treatment = s.Int();
    e.traction_force = s.Quarter();
    e.berthing_force = s.Quarter();
    // The index has two meanings in this loop. For treatment, calc_method, block_force and
    // eccentricity, 0 is traction and 1 is berthing; for the crane fields it is the direction
    // passed to crane_lines in Walk.
    for (int k = 0; k < 2; ++k) {
        e.treatment[k] = s.Int();
        e.calc_method[k] = s.Int();
        e.block_force[k] = s.Quarter();
        e.eccentricity[k] = s.Quarter();
        e.crane_state[k] = s.Int();
        e.crane_row[k] = s.Int();
        e.crane_position[k] = s.Quarter();
        e.crane_horizontal[k] = s.Quarter();
        e.crane_moment[k] = s.Quarter();
        e.crane_seismic_state[k] = s.Int();
        e.crane_seismic_row[k] = s.Int();
        e.crane_seismic_position[k] = s.Quarter();
        e.crane_seismic_horizontal[k] = s.Quarter();
        e.crane_seismic_moment[k] = s.Quarter();
    }
    for (int cs2 = 0; cs2 < File_Load_Cases; ++cs2) {
        e.surcharge[cs2] = s.Quarter();
        e.moment_switch[cs2] = s.Int();
        e.action_height[cs2] = s.Quarter();
        // A switch held as a double, so it must be a whole number; Walk converts it to int before
        // comparing.
        e.uplift_switch[cs2] = s.Whole();
        // Cases take 0, 1, 2, 0, 1, 2 and so on rows, which puts a case without rows first and
        // also between filled ones.
        e.row_count[cs2] = static_cast<std::int16_t>(cs2 % 3);
        auto& lc = e.cases[cs2];
        for (int r = 1; r <= e.row_count[cs2]; ++r) {
            lc.x[r] = s.Quarter();
            lc.V[r] = s.Quarter();
            lc.H[r] = s.Quarter();
            lc.M[r] = -s.Quarter();
            lc.crane_flag[r] = s.Int();
            lc.crane_state[r] = s.Int();
        }
    }
    // Column 0 holds the count for a row and row 0 the count for a column. Both sets are filled,
    // but Walk expects just the one that calc_direction selects, so writing both would shift the
    // rest.
    for (int i = 1; i <= n0; ++i) d.pile(i, 0).pile_count = s.Int();
    for (int j = 1; j <= n1; ++j) d.pile(0, j).pile_count = s.Int();
    for (int dir = 0; dir < 2; ++dir) {
        e.Span_Cnt[dir] = static_cast<std::int16_t>(dir + 2);
        // Sized one above the span count because the values start at index 1. The directions get 2
        // and 3 spans so that they cannot be confused.
        e.Uplift_K[dir].assign(e.Span_Cnt[dir] + 1, 0.0);
        for (int k = 1; k <= e.Span_Cnt[dir]; ++k) e.Uplift_K[dir][k] = s.Half();
    }
    d.report_names.rename = s.Int();
    for (int k = 0; k < 7; ++k) d.report_names.names[k] = "名称" + std::to_string(s.Int());
    return d;
}

// SkipCommentLines and NextField, as the batch programs use them.
class Batch_Reader {
public:
    // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
    // GoogleTest does not allow that in a constructor.
    explicit Batch_Reader(const fs::path& path) { EXPECT_TRUE(file_.Open(path)) << path; }

    // Moves to the next value line and must be called before its fields are read. Fields still
    // unread on the previous line are dropped. At the end of the file it records a failure and
    // carries on.
    void L(const std::string& what) {
        what_ = what;
        if (!common::SkipCommentLines(line_, file_)) Fail("the file ended");
        whole_ = line_;
    }
    // Takes the leftmost field off line_, so each call gives the next one and the order of calls
    // must match the order on the line.
    std::string Field() {
        std::string field;
        common::NextField(line_, field);
        return field;
    }
    void Int(int want, const std::string& item) {
        const int got = common::ToInt(Field());
        if (got != want) Fail(item + ": read " + std::to_string(got) + ", expected " + std::to_string(want));
    }
    void Real(double want, const std::string& item) {
        const double got = common::ToDouble(Field());
        // The tolerance is relative for large numbers and absolute below 1. For 10500.5 it is
        // about 0.00001, for 0 it is 1e-9, so a shift to a neighbouring value, which differs by
        // far more, is always caught.
        if (std::fabs(got - want) > 1e-9 * std::max(1.0, std::fabs(want))) {
            std::ostringstream text;
            text << item << ": read " << got << ", expected " << want;
            Fail(text.str());
        }
    }
    int Count(int want, const std::string& item) {
        const int got = common::ToInt(Field());
        if (got != want) Fail(item + ": read " + std::to_string(got) + ", expected " + std::to_string(want));
        // Returns the count found in the file, not the expected one, so the walk follows the file
        // as a reader would. The limits keep a misread number, say 2500, from driving the loops
        // beyond 60 rounds.
        return std::clamp(got, 0, 60);
    }
    // Steps over a field whose value is not compared.
    void Take() { Field(); }
    // For text that may contain blanks, such as the title, which Field would cut at the first one.
    // It compares the line as it was read, even if fields have been taken from it since.
    void Whole(const std::string& want, const std::string& item) {
        if (whole_ != want) Fail(item + ": read \"" + whole_ + "\", expected \"" + want + "\"");
    }
    // Nothing but comment lines after the last value.
    void Expect_End() {
        std::string rest;
        if (common::SkipCommentLines(rest, file_)) Fail("a further value line: \"" + rest + "\"");
    }
    // Counts every mismatch, including those that are not printed, so the test can require zero at
    // the end.
    int failures = 0;

private:
    void Fail(const std::string& text) {
        // Only the first few: after a shift every later value is wrong too.
        if (++failures <= 3)
            ADD_FAILURE() << "line " << file_.LineNumber() << " (" << what_ << "): " << text << "\n  \"" << whole_
                          << "\"";
    }
    common::LineReader file_;
    // line_ shrinks as fields are taken, whole_ keeps the complete line for text comparisons and
    // messages, and what_ names the line the walk believes it is on.
    std::string line_, whole_, what_;
};

// The builder's reading order of the analysis copy.
void Walk(Batch_Reader& r, const Project_Data& d, const Catalogs& cat, int version) {
    // Each L call below stands for one value line and each read after it for the next field on
    // that line. The quoted names appear only in messages. Values labelled as dropped are still
    // compared, because they take up a place in the file.
    const auto& b = d.basic;
    const auto& f = d.factors;
    const auto& g = d.geometry;
    r.L("version");
    r.Real(version, "version");
    r.L("title");
    r.Whole(b.title, "title");
    // Five codes on five lines. The sixth code of the basic data, the rounding method, is not
    // among them; it comes much later, with the loading width.
    const std::int16_t head[5] = {b.pier_type, b.pier_shape, b.run_mode, b.design_method, b.calc_direction};
    const char* head_names[5] = {"PierType", "PierShape", "CalcMethod", "DesignMethod", "Direction"};
    for (int k = 0; k < 5; ++k) {
        r.L(head_names[k]);
        r.Int(head[k], head_names[k]);
    }
    r.L("concrete strength");
    r.Real(f.concrete_strength, "ConcreteStrength");
    r.Int(f.one_direction_study, "OneDirectionOnly");
    r.Int(f.studied_direction, "OneDirectionSense");
    r.L("concrete modulus");
    r.Real(f.concrete_modulus, "ConcreteModulus");
    r.L("material factor");
    r.Real(f.material_factor, "MaterialFactor");
    for (int k = 0; k < 8; ++k) {
        r.L("load factors " + std::to_string(k));
        r.Real(f.load_factors[k][0], "LoadFactors[0]");
        r.Real(f.load_factors[k][1], "LoadFactors[1]");
    }
    r.L("structure factors");
    for (int k = 0; k < 4; ++k) r.Real(f.structure_factors[k], "StructureFactors");
    for (int k = 0; k < 4; ++k) {
        // Flag and value of one check share a line, so all flags first and then all values would
        // fail here.
        r.L("pile-head check " + std::to_string(k));
        r.Int(f.head_checks[k], "HeadCheckFlags");
        r.Real(f.member_factors[k], "HeadCheckValues");
    }
    for (int k = 0; k < 6; ++k) {
        r.L("study flag " + std::to_string(k));
        r.Int(d.study.flags[k], "StudyFlags");
    }

    const std::pair<double, const char*> levels[5] = {{g.block_length, "PlanLength"}, {g.block_width, "PlanWidth"},
                                                      {g.deck_top, "DeckTop"}, {g.deck_bottom, "DeckBottom"},
                                                      {g.slab_width, "SlabWidth"}};
    for (auto [v, name] : levels) {
        r.L(name);
        r.Real(v, name);
    }
    const std::pair<int, const char*> slab_codes[3] = {
        {g.slab_treatment, "SlabTreatment"}, {g.joints[0], "SlabJointSea"}, {g.joints[1], "SlabJointLand"}};
    for (auto [v, name] : slab_codes) {
        r.L(name);
        r.Int(v, name);
    }
    const std::pair<double, const char*> depths[4] = {{g.design_depth_front, "DepthFront"},
                                                      {g.design_depth_back, "DepthBack"},
                                                      {g.slope_start, "SlopeStart"},
                                                      {g.slope_end, "SlopeEnd"}};
    for (auto [v, name] : depths) {
        r.L(name);
        r.Real(v, name);
    }
    r.L("sea level line");
    r.Real(g.sea_level, "dropped sea level");
    r.L("RowCount");
    // The counts read here control every later loop over piles, so an error in them moves
    // everything that follows.
    const int rows = r.Count(g.Pile_Line_Cnt[0], "RowCount");
    r.L("ColumnCount");
    const int columns = r.Count(g.Pile_Line_Cnt[1], "ColumnCount");
    // One position more than there are lines: 2 rows give three positions, 3 columns give four.
    for (int k = 1; k <= rows + 1; ++k) {
        r.L("RowPositions");
        r.Real(g.pile_positions[0][k], "RowPositions");
    }
    for (int k = 1; k <= columns + 1; ++k) {
        r.L("ColumnPositions");
        r.Real(g.pile_positions[1][k], "ColumnPositions");
    }
    r.L("BeamPosition");
    r.Int(g.beam_direction, "BeamPosition");
    r.L("rounding");
    r.Int(b.rounding_method, "RoundingMode");
    r.Int(g.loading_width_input, "LoadingWidthInput");
    r.Real(g.loading_width, "LoadingWidthValue");
    // The lists are built again from the geometry, so the expected captions and pile numbers
    // follow from the project's positions and are not written out in the test.
    const auto lists = Make_StudyPosition_Lists(g);
    const char* study_names[2] = {"StudyColumn", "StudyRow"};
    for (int s = 0; s < 2; ++s) {
        const auto& entry = lists.lists[s].at(g.study_position[s]);
        r.L(study_names[s]);
        r.Int(g.study_position[s], std::string(study_names[s]) + " index");
        // The file numbers piles from 0 while first_line counts from 1, so a first line of 1 must
        // be read as 0. The index one field earlier is written without such a change.
        r.Int(entry.first_line - 1, std::string(study_names[s]) + " first pile");
        r.Int(entry.further_lines, std::string(study_names[s]) + " extra piles");
        r.Int(static_cast<int>(lists.lists[s].size()), "StudyPositionCount");
        r.L("study position caption");
        r.Whole(entry.text, "caption");
    }
    r.L("ProtectionRate");
    r.Real(g.protection_efficiency, "ProtectionRate");
    r.L("DesignLife");
    r.Real(g.design_life, "DesignLife");
    r.L("ProtectedYears");
    r.Real(g.protection_years, "ProtectedYears");

    for (int c = 0; c < columns; ++c) {
        const auto& z = d.pile(0, c + 1).corrosion;
        r.L("ZoneCount");
        const int n = r.Count(z.Fsk_Count, "ZoneCount");
        for (int k = 1; k <= n; ++k) {
            r.L("corrosion zone");
            r.Real(z.Fsk_Level[k], "UpperLevel");
            r.Real(z.Fsk_Rate[k], "Rate");
            r.Int(z.Fsk_Protect[k], "Kind");
            r.Int(z.Fsk_LevelMode[k], "FromGround");
            // Only zones with a nonzero level mode carry this further field; by the filling above
            // that is the second zone of a column.
            if (z.Fsk_LevelMode[k] != 0) r.Take();
        }
    }
    const auto& sm = d.seismic;
    r.L("ClayNFactor");
    r.Real(sm.clay_denominator, "ClayNFactor");
    r.L("SeismicMethod");
    r.Int(sm.seismic_method, "SeismicMethod");
    // The branches differ by two lines, so a writer that chose the wrong one would put everything
    // after it out of step.
    if (sm.seismic_method != 0) {
        for (int k = 1; k <= 3; ++k) {
            r.L("seismic coefficient");
            r.Real(sm.coefficients[k], "Regional/Ground/Importance");
        }
    } else {
        r.L("SeismicCoefficient");
        r.Real(sm.coefficients[0], "SeismicCoefficient");
    }

    const auto& sup = d.superstructure;
    if (b.pier_type != 0) {
        const auto& slab = sup.slab;
        for (int dir = 1; dir <= 2; ++dir) {
            // Both tables of direction 1 come before those of direction 2, and each table is
            // preceded by its own count.
            for (const Range_Record* t : {&slab.self_weight[dir], &slab.load_width[dir]}) {
                r.L("DeckCount / WidthPointCount");
                const int n = r.Count(t->count, "point count");
                for (int k = 1; k <= n; ++k) {
                    r.L("point");
                    r.Real(t->X[k], "point position");
                    r.Real(t->W[k], "point value");
                }
            }
        }
        r.L("apron");
        r.Real(slab.deck_slope, "ApronSlope");
        r.Int(sup.frame_model, "WholeSuperstructure");
        r.Int(sup.position_pile_change, "PileCountSetting");
        r.L("slab thickness");
        // The project does not store this thickness; it is deck top less deck bottom less
        // pavement. The two levels are drawn one after the other, so the result is -1 - 0.25 =
        // -1.25.
        r.Real(g.deck_top - g.deck_bottom - slab.pavement_thickness, "SlabThickness");
        r.Int(slab.free_load_width, "FreeLoadingWidth");
        r.L("pavement");
        r.Real(slab.pavement_thickness, "PavementThickness");
    } else {
        const auto& bm = sup.beams;
        for (int k = 0; k < 7; ++k) {
            r.L("BeamDims");
            r.Real(bm.dims[k], "BeamDims");
        }
        r.L("BeamCount");
        const int n = r.Count(bm.beam_count, "BeamCount");
        r.Int(bm.section_method, "BeamOption1");
        r.Int(bm.girder_joint, "BeamOption2");
        for (int t = 1; t <= n; ++t) {
            r.L("Beams");
            r.Real(bm.lines[t][0], "Beams[0]");
            r.Real(bm.lines[t][1], "Beams[1]");
        }
        r.L("BeamUnitWeight");
        r.Real(bm.unit_weight, "BeamUnitWeight");
        r.L("GirderType");
        r.Int(sup.girder_type, "GirderType");
        // The girder's dimensions and section values come from the catalogue, not the project. The
        // file has to contain them written out, since its reader is given only the type number
        // otherwise.
        const auto& entry = cat.horo.entries.at(sup.girder_type);
        r.L("GirderDims");
        // The builder takes ten of the catalogue's geometry values, and not in rising order: index
        // 11 comes after 17. Sorting this list would break the match.
        for (int k : {0, 4, 5, 7, 12, 14, 15, 17, 11, 16}) r.Real(entry.geometry[k], "GirderDims");
        for (int state = 0; state < 2; ++state) {
            r.L("GirderSection");
            // One line per state with eight quantities each, although the table is indexed by
            // quantity first. Swapping the loops would expect eight lines of two.
            for (int q = 0; q < 8; ++q) r.Real(entry.section[q][state], "GirderSection");
        }
        r.L("girder options");
        r.Real(sup.girder_unit_weight, "GirderUnitWeight");
        r.Real(sup.joint_extra_thickness, "ExtraThickness");
        r.Int(sup.girder_length_basis, "GirderLengthMethod");
        r.L("GirderModulus");
        r.Real(sup.girder_modulus, "GirderModulus");
        r.L("GirdersPerUnit");
        r.Int(sup.girders_per_span, "GirdersPerUnit");
        r.L("GirderCount");
        // The girder count shares its line with the two codes that the slab type has beside its
        // deck slope.
        const int girders = r.Count(sup.girder_count, "GirderCount");
        r.Int(sup.frame_model, "WholeSuperstructure");
        r.Int(sup.position_pile_change, "PileCountSetting");
        for (int i = 1; i <= girders; ++i) {
            const auto& gr = sup.girders[i];
            const std::pair<double, const char*> one[7] = {{gr.GL, "span length"}, {gr.SL, "girder length"},
                                                           {gr.KS, "calculation span"}, {gr.L1, "L1"},
                                                           {gr.L2, "L2"}, {gr.P1, "P1"}, {gr.P2, "P2"}};
            for (auto [v, name] : one) {
                r.L(name);
                r.Real(v, name);
            }
            r.L("Q1 Q2");
            r.Real(gr.Q1, "Q1");
            r.Real(gr.Q2, "Q2");
        }
        r.L("InfillUnitWeight");
        r.Real(sup.girder_concrete_unit_weight, "InfillUnitWeight");
        r.L("InfillModulus");
        r.Real(sup.girder_concrete_modulus, "InfillModulus");
        const auto& cb = sup.curbs;
        r.L("curb code");
        r.Int(cb.curb_code, "dropped curb code");
        for (int k = 0; k < 2; ++k) {
            r.L("curb width");
            r.Real(cb.sides[k].width, "Curbs dimension");
            r.L("curb pattern");
            r.Int(cb.sides[k].pattern, "Curbs pattern");
        }
        r.L("PavementThickness");
        r.Real(cb.pavement_thickness, "PavementThickness");
        r.L("CurbUnitWeight");
        r.Real(cb.concrete_unit_weight, "CurbUnitWeight");
        r.L("PavementUnitWeight");
        r.Real(cb.pavement_unit_weight, "PavementUnitWeight");
    }
    const auto& cs = sup.connecting_slab;
    // Five values on five lines; the slope comes last, after both pavement values.
    for (double v : {cs.thickness, cs.self_weight, cs.pavement_thickness, cs.pavement_self_weight, cs.slope}) {
        r.L("connecting slab");
        r.Real(v, "ConnSlab");
    }

    const auto& pc = d.pile_conditions;
    r.L("tip condition");
    r.Int(pc.tip_condition, "TipCondition");
    r.Int(pc.pile_length_setting, "PileLengthSetting");
    r.Real(pc.carried_reals[0], "TipOption1");
    r.Real(pc.carried_reals[1], "TipOption2");
    r.L("head cut");
    r.Int(pc.head_cut, "HeadCut");
    r.Int(pc.worst_corrosion_check, "WorstCorrosionCheck");
    r.Int(pc.embedment_check, "EmbedmentCheck");
    r.Real(pc.embedment_X, "EmbedmentX");
    r.L("buckling");
    r.Int(pc.buckling_method, "BucklingMethod");
    r.Int(pc.stress_check_method, "StressCheckPoint");
    r.Int(pc.per_section_range, "StressCheckRange");
    r.L("rake direction");
    r.Int(pc.inclination_direction, "RakeDirection");
    r.Real(f.pile_modulus, "dropped pile modulus");
    r.L("self weight");
    r.Int(pc.self_weight_considered, "SelfWeight");

    // The first of three passes over the piles, row by row with the columns inside. It covers the
    // dimensions only; support values and soil layers follow in passes of their own and are not
    // interleaved per pile.
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            const auto& m = d.pile(row + 1, col + 1).dims;
            const std::string pile = "pile (" + std::to_string(row + 1) + ", " + std::to_string(col + 1) + ") ";
            r.L(pile + "KindAbove");
            r.Int(m.kinds[0], "KindAbove");
            r.L(pile + "KindBelow");
            r.Int(m.kinds[1], "KindBelow");
            r.L(pile + "TotalLength");
            r.Real(m.length, "TotalLength");
            r.L(pile + "Embedment");
            r.Real(m.embedment, "Embedment");
            r.Real(m.projecting_length, "ProjectingInput");
            r.L(pile + "BatterAngle");
            r.Real(m.batter_angle, "BatterAngle");
            r.L(pile + "Diameter");
            // Five fields on this line: the diameter, then the weight and modulus inputs. The
            // thicknesses follow on separate lines.
            r.Real(m.diameter, "Diameter");
            r.Int(m.self_weight_method, "WeightMethod");
            r.Real(m.self_weight_value, "weight value");
            r.Real(m.youngs_modulus, "InputModulus");
            r.Int(m.self_weight_code2, "weight code");
            const std::pair<double, const char*> one[8] = {
                {m.thickness[0], "ThicknessAbove"},        {m.thickness[1], "ThicknessBelow"},
                {m.push_effective_thickness, "PunchThickness"}, {m.pull_effective_thickness, "PullThickness"},
                {m.section_change_length, "SectionChangeLevel"}, {m.joint_reduction, "JointReduction"},
                {m.push_reinforcement, "PushReinforcement"},   {m.pull_reinforcement, "PullReinforcement"}};
            for (auto [v, name] : one) {
                r.L(pile + name);
                r.Real(v, name);
            }
            r.L(pile + "EdgeDistancePar");
            r.Real(m.edge_parallel[0], "EdgeDistancePar[0]");
            r.Real(m.edge_parallel[1], "EdgeDistancePar[1]");
            r.L(pile + "EdgeDistancePerp");
            r.Real(m.edge_perpendicular[0], "EdgeDistancePerp[0]");
            r.Real(m.edge_perpendicular[1], "EdgeDistancePerp[1]");
            r.L(pile + "CatalogueFlag");
            r.Int(m.catalogue_flag, "CatalogueFlag");
            // A pile from the catalogue takes two more lines than one entered freely, one for each
            // thickness with four values each. Pile (1, 2) has them, pile (1, 1) does not.
            if (m.catalogue_flag >= 1) {
                for (int t = 0; t < 2; ++t) {
                    std::array<double, 4> values{};
                    EXPECT_TRUE(cat.kui.Find(m.diameter, m.thickness[t], values));
                    r.L(pile + "catalogue values");
                    for (double v : values) r.Real(v, "catalogue value");
                }
            }
        }
    }

    const auto& dc = d.driving;
    r.L("PushWeightCorroded");
    r.Int(dc.pile_weight[0], "PushWeightCorroded");
    r.L("PullWeightCorroded");
    r.Int(dc.pile_weight[1], "PullWeightCorroded");
    r.L("DrivingMethod");
    r.Int(dc.driving_method, "DrivingMethod");
    r.L("InnerCodeEdition");
    r.Int(dc.skin_friction_rule, "InnerCodeEdition");
    // The field after the rule code is expected to be a word of comment text that converts to 0.
    // Putting a number there, or dropping the word, could change what the reader takes from this
    // line.
    r.Real(0.0, "CohesionCap (a comment word: 0, taken as 100)");
    r.L("InnerConstruction");
    r.Int(dc.construction_method, "InnerConstruction");
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            const auto& sv = d.pile(row + 1, col + 1).support;
            std::vector<double> values;
            // At most one of these conditions holds, so each pile contributes the values of a
            // single method, one per line. Any method other than 0, 1 or 2 would expect no lines
            // at all.
            if (dc.driving_method == 0) values.assign(sv.driven.begin(), sv.driven.end());
            if (dc.driving_method == 1) values.assign(sv.inner.begin(), sv.inner.end());
            if (dc.driving_method == 2) values.assign(sv.embedded.begin(), sv.embedded.end());
            for (double v : values) {
                r.L("tip value");
                r.Real(v, "TipValue");
            }
        }
    }

    const auto& sc = d.soil;
    r.L("NegativeFriction");
    r.Int(sc.negative_friction, "NegativeFriction");
    r.Real(sc.kh_correction, "dropped Kh correction");
    r.Int(sc.further_switches[0], "dropped switch 1");
    r.Int(sc.further_switches[1], "dropped switch 2");
    r.Int(sc.skin_adhesion, "dropped skin adhesion");
    r.L("AlphaN");
    r.Real(sc.alpha[0], "AlphaN");
    r.L("AlphaE0");
    r.Real(sc.alpha[1], "AlphaE0");
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            const auto& so = d.pile(row + 1, col + 1).soil;
            r.L("LayerCount");
            // A pile without layers still has its two lines, the count and the friction code, and
            // the next pile follows at once.
            const int n = r.Count(so.layer_count, "LayerCount");
            r.L("SkinFrictionCheck");
            r.Int(so.skin_friction_study, "SkinFrictionCheck");
            for (int k = 1; k <= n; ++k) {
                // The reference level comes directly after the gradient. Unit weight and the two
                // friction angles, which the project also holds, are not expected among the value
                // lines.
                const std::pair<double, const char*> first[4] = {{so.top_level[k], "TopLevel"},
                                                                 {so.cohesion[k], "Cohesion"},
                                                                 {so.cohesion_gradient[k], "CohesionGradient"},
                                                                 {so.cohesion_ref_level[k], "CohesionRefLevel"}};
                for (auto [v, name] : first) {
                    r.L(name);
                    r.Real(v, name);
                }
                r.L("Bearing");
                r.Int(so.skin_friction_code[k], "Bearing");
                r.L("KhMethod");
                r.Int(so.kh_method[k], "KhMethod");
                r.L("NValue");
                r.Real(so.n_value[k], "NValue");
                r.L("Kh");
                r.Real(so.kh[k], "Kh");
                r.L("E0");
                r.Real(so.e0[k], "E0");
            }
        }
    }

    const auto& e = d.external;
    r.L("load direction");
    r.Int(d.load_direction, "dropped load direction");
    r.L("SeaWaterWeight");
    r.Real(e.sea_water_weight, "SeaWaterWeight");
    r.L("wave height");
    r.Real(e.wave_height, "WaveHeight");
    r.Int(e.uplift_formula, "UpliftMethod");
    r.Int(e.uplift_treatment, "wave-height line's last value");
    // Traction and berthing have the same line layout, so one loop reads both, with the force in
    // front of the four fields indexed by k.
    const double forces[2] = {e.traction_force, e.berthing_force};
    for (int k = 0; k < 2; ++k) {
        r.L(k == 0 ? "traction" : "berthing");
        r.Real(forces[k], "force per pile line");
        r.Int(e.treatment[k], "treatment");
        r.Int(e.calc_method[k], "calculation method");
        r.Real(e.block_force[k], "force on the block");
        r.Real(e.eccentricity[k], "eccentricity");
    }
    // Reads the six crane lines of one direction. It is a lambda because the two directions are
    // not adjacent in the file.
    auto crane_lines = [&](int dir) {
        r.L("CraneState");
        r.Int(e.crane_state[dir], "CraneState");
        r.L("CraneAction");
        r.Int(e.crane_row[dir], "CraneActionKind");
        r.Real(e.crane_position[dir], "CraneActionLevel");
        r.L("CraneHorizontal");
        r.Real(e.crane_horizontal[dir], "CraneHorizontal");
        r.Real(e.crane_moment[dir], "CraneMoment");
        r.L("CraneSeismicState");
        r.Int(e.crane_seismic_state[dir], "CraneSeismicState");
        r.L("first unlabeled crane pair");
        r.Int(e.crane_seismic_row[dir], "crane pair int");
        r.Real(e.crane_seismic_position[dir], "crane pair real");
        r.L("second unlabeled crane pair");
        r.Real(e.crane_seismic_horizontal[dir], "crane pair 2 real 1");
        r.Real(e.crane_seismic_moment[dir], "crane pair 2 real 2");
    };
    // Reads one load case: its surcharge line, its uplift line, its row count and then as many
    // rows as the count says.
    auto load_case = [&](int c) {
        const std::string name = "case " + std::to_string(c) + " ";
        r.L(name + "surcharge");
        r.Real(e.surcharge[c], "Surcharge");
        r.Int(e.moment_switch[c], "moment switch");
        r.Real(e.action_height[c], "action height");
        r.L(name + "uplift");
        r.Int(static_cast<int>(e.uplift_switch[c]), "Uplift");
        r.L(name + "LoadRowCount");
        const int n = r.Count(e.row_count[c], "LoadRowCount");
        const auto& lc = e.cases[c];
        for (int k = 1; k <= n; ++k) {
            r.L(name + "load row");
            r.Real(lc.x[k], "X");
            r.Real(lc.V[k], "V");
            r.Real(lc.H[k], "H");
            r.Real(lc.M[k], "M");
            r.Int(lc.crane_flag[k], "Crane");
            r.Int(lc.crane_state[k], "State");
        }
    };
    // Crane lines of direction 0, cases 0 to 5, crane lines of direction 1, cases 6 to 9. Reading
    // both crane blocks together, or all ten cases in one run, would lose the place after the
    // first block.
    crane_lines(0);
    for (int c = 0; c < 6; ++c) load_case(c);
    crane_lines(1);
    for (int c = 6; c < 10; ++c) load_case(c);

    // Just one set of counts is in the file. With two rows and three columns, a nonzero direction
    // gives two lines here and zero gives three, so a wrong choice shifts the rest.
    if (b.calc_direction != 0) {
        for (int row = 0; row < rows; ++row) {
            r.L("PilesConsidered of a row");
            r.Int(d.pile(row + 1, 0).pile_count, "PilesConsidered");
        }
    } else {
        for (int col = 0; col < columns; ++col) {
            r.L("PilesConsidered of a column");
            r.Int(d.pile(0, col + 1).pile_count, "PilesConsidered");
        }
    }
    for (int dir = 0; dir < 2; ++dir) {
        r.L("UpliftSpanCount");
        const int n = r.Count(e.Span_Cnt[dir], "UpliftSpanCount");
        for (int k = 1; k <= n; ++k) {
            r.L("UpliftK");
            r.Real(e.Uplift_K[dir][k], "UpliftK");
        }
    }
    r.L("RenameFlag");
    r.Int(d.report_names.rename, "RenameFlag");
    for (int k = 0; k < 6; ++k) {
        r.L("CaseNames");
        r.Whole(d.report_names.names[k], "CaseNames");
    }
    // the seventh name closes the file
    r.L("seventh name");
    // Kept apart from the six names above, as it is the last value line; anything but comments
    // after it is reported by Expect_End.
    r.Whole(d.report_names.names[6], "seventh name");
    r.Expect_End();
}

// The fixture holds no state; it exists to pass one Config to each run of the test.
class BatchReaderContract : public ::testing::TestWithParam<Config> {};

// Writes a project, walks the file as the batch programs would, then reads it back and formats
// both projects. The walk checks positions against an order spelled out in this test, while the
// round trip checks that writer and reader agree with each other; neither replaces the other.
TEST_P(BatchReaderContract, EveryValueLandsWhereTheBuilderReadsIt) {
    const Config c = GetParam();
    Project_Data d = Distinct_Project(c);
    const Catalogs cat = Test_Catalogs();
    // One folder per configuration, so cases running side by side do not overwrite each other's
    // file.
    const auto folder = Temp_Folder(std::string("contract_") + c.name);
    const auto path = folder / "VEK_WIN.CAL";
    auto w = Write_Project_File(path, d, cat, Test_Version);
    // Fatal, because walking a file that was not written would only add misleading messages.
    ASSERT_TRUE(w.ok) << w.message;

    Batch_Reader r(path);
    Walk(r, d, cat, Test_Version);
    EXPECT_EQ(r.failures, 0);

    // Harlune's own reader takes the same file back whole.
    Project_Data back;
    // Reads into a fresh project, so no value can be left over from the one that was written.
    auto rd = Read_Project_File(path, back, Test_Version);
    ASSERT_TRUE(rd.ok) << rd.message;
    std::vector<std::string> first, second;
    // The projects are compared through their formatted lines, which covers each value the format
    // writes, including any that Walk does not ask for. Each list must be formatted without error
    // before they are compared.
    ASSERT_TRUE(Format_Project_File(d, cat, Test_Version, first).ok);
    ASSERT_TRUE(Format_Project_File(back, cat, Test_Version, second).ok);
    EXPECT_EQ(first, second);
    // Reached only when no fatal assertion has ended the test before, so the file stays on disk
    // after such a failure.
    fs::remove_all(folder);
}

// The four cases cover both pier types, each with both calculation directions and both seismic
// branches, and all three driving methods between them. A new branch in the file format needs a
// configuration here that reaches it.
INSTANTIATE_TEST_SUITE_P(PierTypesAndBranches, BatchReaderContract,
                         ::testing::Values(Config{"rc_driven", 1, 0, 1, 0}, Config{"rc_embedded", 1, 1, 0, 2},
                                           Config{"pc_inner", 0, 1, 0, 1}, Config{"pc_driven", 0, 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
