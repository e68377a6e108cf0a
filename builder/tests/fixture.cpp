/*
 * Builds the analysis copy that a test run reads, starting from a small Project description. Data
 * fills the whole project record and stores the derived values on it last; Lines passes that
 * record to the project file's writer, and WriteLines puts the resulting text in the folder. One
 * shared catalogue object serves deriving, formatting and the catalogue files written beside the
 * copy, so all three agree. Most tables in the record are filled from index 1 with slot 0 left
 * blank, while the vectors in Project start at 0. A test takes its folder from TempFolder first
 * and then writes into it.
 */
#include "fixture.hpp"

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

#include "common/text_file.hpp"
#include "exchange/design_cases.hpp"
#include "project/derived_values.hpp"
#include "project/project_file.hpp"
#include "sample_projects.hpp"

namespace fixture {

namespace {

// The test catalogues with girder type 3 as the fixture's hollow girder:
// 996 mm wide and 800 mm deep; A 4000 cm2, I 2.0e6 cm4.
const harlune::Catalogs& FixtureCatalogs() {
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid for every caller.
    static const harlune::Catalogs catalogs = [] {
        harlune::Catalogs c = harlune::test::Test_Catalogs();
        harlune::Horo_Entry& girder = c.horo.entries[3];
        const int columns[10] = {0, 4, 5, 7, 12, 14, 15, 17, 11, 16};  // the order of the file's line
        const double dims[10] = {996.0, 50.0, 150.0, 800.0, 100.0, 250.0, 50.0, 600.0, 0.0, 150.0};
        // dims[k] goes to geometry[columns[k]], not geometry[k]: k = 3 puts the 800 mm depth in
        // geometry[7]. Columns not listed keep the test catalogue's values.
        for (int k = 0; k < 10; ++k) girder.geometry[columns[k]] = dims[k];
        const double section[8] = {4000.0, 35.0, 35.0, 35.0, 2.0e6, 5.0e4, 5.0e4, 5.0e4};
        for (int q = 0; q < 8; ++q) girder.section[q] = {section[q], section[q]};
        // A catalogue pile: the pipe 800 x 12 with its listed section.
        harlune::Kui_Entry& pipe = c.kui.entries[1];
        const double listed[4] = {298.1, 232000.0, 5800.0, 27.9};
        // Replaces index 1 of each of the four value rows; the pipe's other entries stay as the
        // test catalogue has them.
        for (int q = 0; q < 4; ++q) pipe.values[q][1] = listed[q];
        return c;
    }();
    return catalogs;
}

// The cast checks nothing, so v must lie within -32768 to 32767. It also makes the narrowing
// explicit, which brace lists of 16-bit fields require of an int variable.
std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }

// The points go to slots 1 to count, and slot 0 is left alone. {0, 9}, {3, 12}, {8, 15} give count
// 3 with X[1..3] = 0, 3, 8 and W[1..3] = 9, 12, 15. An empty list gives count 0. The points must
// fit the record's fixed slots.
void FillRanges(harlune::Range_Record& r, const std::vector<std::pair<double, double>>& points) {
    r.count = I16(static_cast<int>(points.size()));
    for (std::size_t k = 0; k < points.size(); ++k) {
        r.X[k + 1] = points[k].first;
        r.W[k + 1] = points[k].second;
    }
}

// The case index c starts at 0, but the load rows inside the case start at 1. A case without rows
// still gets its surcharge and switches, with a row count of 0.
void FillCase(harlune::External_Forces& e, int c, const Case& from) {
    e.surcharge[c] = from.surcharge;
    e.moment_switch[c] = I16(from.momentFlag);
    e.action_height[c] = from.height;
    e.uplift_switch[c] = from.uplift;
    e.row_count[c] = I16(static_cast<int>(from.rows.size()));
    auto& to = e.cases[c];
    for (std::size_t k = 0; k < from.rows.size(); ++k) {
        const Row& r = from.rows[k];
        to.x[k + 1] = r.x;
        to.V[k + 1] = r.v;
        to.H[k + 1] = r.h;
        to.M[k + 1] = r.m;
        to.crane_flag[k + 1] = I16(r.crane);
        to.crane_state[k + 1] = I16(r.state);
    }
}

void FillPcDeck(harlune::Superstructure_Data& s, int rows, int girdersPerUnit, double beamB) {
    auto& b = s.beams;
    for (int k = 0; k < 7; ++k) b.dims[k] = 0.2 + 0.1 * k;
    // Has to follow the loop, which would otherwise put 0.3 back in dims[1].
    b.dims[1] = beamB;
    b.beam_count = I16(rows);
    // One slot more than the beams, because slot 0 is blanked on the next line and beams 1 to rows
    // follow it.
    b.lines.assign(rows + 1, {0.5, 1.0});
    b.lines[0] = {};
    b.unit_weight = 24.5;
    s.girder_type = 3;
    s.girder_unit_weight = 24.5;
    s.girder_modulus = 33.0;
    s.girders_per_span = I16(girdersPerUnit);
    // Girders span between neighbouring beam lines, so 3 rows give 2. The vector below has `rows`
    // entries: the blank slot 0 and girders 1 to rows - 1.
    s.girder_count = I16(rows - 1);
    // Its boxes and gaps within a span's GL (the spans, from the beam lines,
    // are derived): 2 x 1 + 2 x 1 + 3 x 1 + 2 x 1.
    harlune::Girder_Record girder;
    girder.L1 = girder.L2 = girder.P1 = girder.P2 = 1.0;
    s.girders.assign(rows, girder);
    s.girders[0] = {};
    s.girder_concrete_unit_weight = 24.5;
    s.girder_concrete_modulus = 28.0;
    for (auto& side : s.curbs.sides) side.width = 0.3;
    s.curbs.pavement_thickness = 0.08;
    s.curbs.concrete_unit_weight = 24.5;
    s.curbs.pavement_unit_weight = 22.5;
}

// Pile properties come from pl; the edge distances, the catalogue flag and the punching choice
// come from the project, so they are the same for every pile.
void FillPile(harlune::Pile_Record& to, const Pile& pl, const Project& p) {
    auto& d = to.dims;
    d.kinds = {I16(pl.kindAbove), I16(pl.kindBelow)};
    d.length = pl.length;
    d.embedment = pl.embedment;
    d.batter_angle = pl.batter;
    d.diameter = pl.diameter;
    d.youngs_modulus = pl.modulus;
    d.thickness = {pl.tAbove, pl.tBelow};
    // Over the head, within the deck's depth with the embedment.
    d.push_effective_thickness = d.pull_effective_thickness = 0.5;
    d.section_change_length = pl.changeLevel;
    d.joint_reduction = 100.0;
    d.push_reinforcement = d.pull_reinforcement = 0.01;
    d.edge_parallel = {p.edgeAlong, p.edgeAlong};
    d.edge_perpendicular = {p.edgeAcross, p.edgeAcross};
    // A limit-state pile head without the horizontal punching check has no edge distance.
    if (p.designMethod != 0 && !p.horizontalPunching) d.edge_parallel = d.edge_perpendicular = {0.0, 0.0};
    d.catalogue_flag = I16(p.catalogue);

    // Support values by driving method; the closure ratio of a driven pile
    // and the closure effect of an embedded one are a closed tip's 1.
    auto& s = to.support;
    s.driven = {30.0, 31.0, 1.0};
    s.inner = {30.0, 31.0, 32.0, 33.0, 34.0};
    s.embedded = {1.0, 31.0};

    auto& soil = to.soil;
    soil.layer_count = I16(static_cast<int>(pl.layers.size()));
    soil.skin_friction_study = 1;
    for (std::size_t k = 0; k < pl.layers.size(); ++k) {
        const Layer& l = pl.layers[k];
        // Layers are numbered from 1 in the record: layers[0] goes to slot 1.
        const std::size_t n = k + 1;
        soil.top_level[n] = l.top;
        soil.unit_weight[n] = 18.0;
        soil.cohesion[n] = l.cohesion;
        soil.friction_angle[n] = 30.0;
        soil.cohesion_gradient[n] = l.gradient;
        soil.cohesion_ref_level[n] = l.refLevel;
        soil.skin_friction_code[n] = I16(l.bearing);
        soil.kh_method[n] = I16(l.khMethod);
        soil.n_value[n] = l.n;
        soil.kh[n] = l.kh;
        soil.e0[n] = l.e0;
    }
}

// The project as Harlune holds it.
harlune::Project_Data Data(const Project& p) {
    harlune::Project_Data d;
    // The last entry of rows and of columns is the deck's far edge, not a pile line. The default
    // {5, 15, 20} therefore means 2 rows, and {2.5, 7.5, 12.5, 15} means 3 columns.
    const int rows = static_cast<int>(p.rows.size()) - 1;
    const int cols = static_cast<int>(p.columns.size()) - 1;

    auto& b = d.basic;
    b.title = "テスト桟橋";
    b.pier_type = I16(p.pierType);
    b.pier_shape = I16(p.pierShape);
    b.calc_direction = I16(p.direction);
    b.design_method = I16(p.designMethod);
    b.rounding_method = I16(p.rounding);

    auto& f = d.factors;
    f.concrete_strength = 24.0;
    f.concrete_modulus = 25.0;
    f.material_factor = 1.3;
    for (int k = 0; k < 8; ++k) f.load_factors[k] = {1.0 + k * 0.1, 1.0};
    f.structure_factors = {1.0, 1.1, 1.2, 1.3};
    f.head_checks = {1, 1, 1, I16(p.horizontalPunching ? 1 : 0)};
    for (int k = 0; k < 4; ++k) f.member_factors[k] = 1.0 + k * 0.05;
    f.pile_modulus = 200.0;
    for (int k = 0; k < exchange::kStudyGroups; ++k) d.study.flags[k] = I16(p.studyFlags[k]);

    auto& g = d.geometry;
    g.block_length = p.planLength;
    g.block_width = p.planWidth;
    g.deck_top = p.deckTop;
    g.deck_bottom = p.deckBottom;
    g.slab_width = p.slabWidth;
    g.slab_treatment = I16(p.slabTreatment);
    g.joints = {I16(p.slabJointSea), I16(p.slabJointLand)};
    g.design_depth_front = -10.0;
    g.design_depth_back = -5.0;
    g.sea_level = 1.5;
    // The line counts go in before any position or pile record is touched below; keep this order.
    harlune::Set_Pile_Line_Counts(d, rows, cols);
    // Runs to k = rows inclusive, so the far edge is stored too, in the slot after the last pile
    // line.
    for (int k = 0; k <= rows; ++k) g.pile_positions[0][k + 1] = p.rows[k];
    for (int k = 0; k <= cols; ++k) g.pile_positions[1][k + 1] = p.columns[k];
    g.beam_direction = I16(p.beamPosition);
    // The writer derives the rest of a study position from the pile lines.
    g.study_position = {I16(p.studyColumn[0]), I16(p.studyRow[0])};
    g.protection_efficiency = p.protectionRate;
    g.design_life = p.life;
    g.protection_years = p.protectedYears;

    for (int c = 0; c < cols; ++c) {
        // A column past the end of p.zones gets one zone at -1.0 with the default rate. A column
        // that has its own but empty list gets no zone at all.
        const std::vector<Zone> zones = c < static_cast<int>(p.zones.size()) ? p.zones[c] : std::vector<Zone>{Zone{-1.0}};
        // Row index 0 addresses the record of a whole column, so corrosion is set once per column
        // and not per pile.
        auto& z = d.pile(0, c + 1).corrosion;
        z.Fsk_Count = I16(static_cast<int>(zones.size()));
        // The bound is on k + 1 because slot 0 is skipped; zones that would fall past the level
        // table are not written.
        for (std::size_t k = 0; k < zones.size() && k + 1 < z.Fsk_Level.size(); ++k) {
            z.Fsk_Level[k + 1] = zones[k].level;
            z.Fsk_Rate[k + 1] = zones[k].rate;
            z.Fsk_Protect[k + 1] = I16(zones[k].kind);
            z.Fsk_LevelMode[k + 1] = I16(zones[k].fromGround);
        }
    }
    d.seismic.clay_denominator = 50.0;
    d.seismic.seismic_method = I16(p.seismicMethod);
    d.seismic.coefficients = {p.kh, p.coefficients[0], p.coefficients[1], p.coefficients[2]};

    auto& s = d.superstructure;
    s.frame_model = I16(p.whole);
    s.position_pile_change = I16(p.pileCountsApplied);
    if (p.pierType != 0) {
        for (int dir = 0; dir < 2; ++dir) {
            FillRanges(s.slab.self_weight[dir + 1], p.selfWeight[dir]);
            FillRanges(s.slab.load_width[dir + 1], p.widthPoints[dir]);
        }
        s.slab.deck_slope = p.apron;
        s.slab.free_load_width = I16(p.freeLoadingWidth);
        // The writer writes the slab as the deck less the pavement.
        s.slab.pavement_thickness = p.deckTop - p.deckBottom - p.deckSlab;
    } else {
        FillPcDeck(s, rows, p.girdersPerUnit, p.beamB);
    }
    s.connecting_slab = {p.slabThickness, 24.5, 0.05, 22.5, 0.0};

    auto& pc = d.pile_conditions;
    pc.tip_condition = I16(p.tipCondition);
    pc.pile_length_setting = I16(p.pileLengthSetting);
    pc.embedment_X = 1.0;
    pc.per_section_range = 1;
    pc.self_weight_considered = 1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // Piles are listed row by row: with 3 columns, r = 1 and c = 2 give k = 5. Positions
            // beyond the end of the list get a default Pile.
            const auto k = static_cast<std::size_t>(r * cols + c);
            FillPile(d.pile(r + 1, c + 1), k < p.piles.size() ? p.piles[k] : Pile{}, p);
        }
    d.driving.driving_method = I16(p.drivingMethod);
    d.driving.construction_method = I16(p.innerConstruction);
    d.soil.alpha = {1.0, 4.0};

    auto& e = d.external;
    e.sea_water_weight = p.seaWater;
    e.wave_height = p.wave;
    e.uplift_formula = I16(p.upliftMethod);
    e.traction_force = p.traction;
    e.calc_method = {I16(p.tractionDistribution), I16(p.berthingDistribution)};
    e.block_force = {p.tractionTotal, p.berthingTotal};
    e.eccentricity = {p.tractionEcc, p.berthingEcc};
    e.berthing_force = p.berthing;
    // p.cases holds 10 entries, so File_Load_Cases must not exceed 10.
    for (int c = 0; c < harlune::File_Load_Cases; ++c) FillCase(e, c, p.cases[c]);
    // Piles considered on each pile line of the calculated direction.
    const int lines = p.direction != 0 ? rows : cols;
    for (int i = 0; i < lines; ++i) {
        // Lines without an entry count one pile, and entries beyond the last line are ignored: {1,
        // 2, 1, 1, 1} on 3 rows and 5 columns uses the first three along the face line and all
        // five across it.
        const int n = i < static_cast<int>(p.pilesConsidered.size()) ? p.pilesConsidered[i] : 1;
        (p.direction != 0 ? d.pile(i + 1, 0) : d.pile(0, i + 1)).pile_count = I16(n);
    }
    for (int t = 0; t < 2; ++t) {
        e.Span_Cnt[t] = I16(static_cast<int>(p.uplift[t].size()));
        // A leading 0.0 fills slot 0 so that the first span's factor sits at index 1. Span_Cnt
        // leaves it out: four factors give a count of 4 and five entries.
        e.Uplift_K[t].assign(1, 0.0);
        e.Uplift_K[t].insert(e.Uplift_K[t].end(), p.uplift[t].begin(), p.uplift[t].end());
    }
    d.report_names.rename = I16(p.renameFlag);
    for (std::size_t k = 0; k < d.report_names.names.size() && k < p.names.size(); ++k)
        d.report_names.names[k] = p.names[k];
    // What follows from the rest, as the writer derives it.
    harlune::Store_Derived_Values(d, harlune::Derived_Values(d, FixtureCatalogs()));
    // The derived values were computed from the finished record just above, so a field set after
    // that point would not be reflected in them.
    return d;
}

}  // namespace

std::vector<std::string> Lines(const Project& p) {
    // Kept beyond the formatting because the number of name lines to drop comes from this record,
    // not from p.names, which may be shorter.
    harlune::Project_Data data = Data(p);
    std::vector<std::string> lines;
    // A failed format is recorded with EXPECT, as ASSERT cannot be used in a function that returns
    // a value.
    const auto result = harlune::Format_Project_File(data, FixtureCatalogs(), harlune::test::Test_Version, lines);
    EXPECT_TRUE(result.ok) << result.message;
    // The report names close the file: the rename switch and one line a name.
    if (!p.writeNames) lines.resize(lines.size() - 1 - data.report_names.names.size());
    return lines;
}

void Write(const std::filesystem::path& folder, const Project& p) { WriteLines(folder, Lines(p)); }

// Writes the catalogues as well, so a test passing altered lines still gets a complete folder. A
// failed write is recorded as a test failure and the catalogues are still written.
void WriteLines(const std::filesystem::path& folder, const std::vector<std::string>& lines) {
    std::string error;
    EXPECT_TRUE(common::WriteTextLines(folder / "VEK_WIN.CAL", lines, &error)) << error;
    // The catalogues the copy was written with, for the values derived of them.
    harlune::test::Write_Catalogs(folder, FixtureCatalogs());
}

namespace {
// Removes the folders of this process when the tests end.
struct FolderSweeper {
    std::vector<std::filesystem::path> folders;
    ~FolderSweeper() {
        // With an error code, remove_all reports a failure there instead of throwing a filesystem
        // error, which would end the process if it left this destructor. A folder that cannot be
        // removed is skipped and the rest are still swept.
        std::error_code ec;
        for (const auto& f : folders) std::filesystem::remove_all(f, ec);
    }
} sweeper;
}  // namespace

std::filesystem::path TempFolder(const std::string& name) {
    // Per process, so that test runs of several work trees do not meet.
    auto dir = std::filesystem::temp_directory_path() /
               ("brannet_test_" + std::to_string(::getpid()) + "_" + name);
    // The same name gives the same path within a process, so a second call empties what the first
    // one filled. Tests that loop over cases under one name rely on this, and must be done with
    // the earlier contents by then.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // A reused name is listed twice, which does no harm: removing a path that is already gone is
    // not an error.
    sweeper.folders.push_back(dir);
    return dir;
}

// The stress switch becomes the fourth line of ZPr_Hoko. The time stamp is fixed, so whatever a
// run takes from it is the same every time. A test needing another CAL_DATA writes its own after
// this call.
void WriteSideFiles(const std::filesystem::path& folder, int stressSwitch) {
    common::WriteTextLines(folder / "CAL_DATA", {"sample", folder.string()});
    common::WriteTextLines(folder / "TIMEDATE", {"26/12/01", "09:05:33"});
    common::WriteTextLines(folder / "ZPr_Hoko", {"0", "0", "1", std::to_string(stressSwitch)});
}

}  // namespace fixture

