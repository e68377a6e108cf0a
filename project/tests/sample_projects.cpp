/*
 * Builds the sample data that the project file tests run on, and the helpers that write, edit,
 * compare and list it. Two complete projects, one RC and one PC, are put together from shared fill
 * steps, which must run head first, then piles, then external loads, because the later steps read
 * counts and directions set earlier. Most values differ by index, so a swapped row, column or
 * field shows up as a wrong number. The text helpers work on the file's lines, found by their
 * trailing label and cut into fields of 11 characters. Helpers that return a value report a
 * failure through EXPECT or an exception, since ASSERT needs a void function.
 */
#include "sample_projects.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/girder_catalog.hpp"
#include "common/text_file.hpp"
#include "project/derived_values.hpp"
#include "project/project_file.hpp"

namespace harlune::test {

// Makes small catalogues in memory whose numbers tell where they stand: entry 3, section value 2,
// second line holds 100 x 4 + 2 + 0.5 = 402.5. Within one entry no two section values are alike.
Catalogs Test_Catalogs() {
    Catalogs c;
    c.horo.PcHoro_Flg = 0;
    c.horo.Horo_Count = 16;
    c.horo.Loaded_Count = 16;
    for (int i = 0; i < 16; ++i) {
        auto& e = c.horo.entries[i];
        e.name = "ホロー桁 " + std::to_string(i);
        for (int q = 0; q < 8; ++q) {
            e.section[q][0] = 100.0 * (i + 1) + q;
            e.section[q][1] = 100.0 * (i + 1) + q + 0.5;
        }
        for (int k = 0; k < 24; ++k) e.geometry[k] = 10.0 * (i + 1) + k;
    }
    auto& k = c.kui;
    // This is an index, not a count: 2 means the three entries 0 to 2. Loops over the entries must
    // include it.
    k.Kui_LastIndex = 2;
    const double diameters[3] = {600.0, 800.0, 1000.0};
    for (int i = 0; i < 3; ++i) {
        auto& e = k.entries[i];
        e.diameter = diameters[i];
        e.rows = 3;
        // Only the first three thicknesses are in use, matching rows. The fourth slot stays zero
        // here and in each values column below.
        e.thickness = {9.0, 12.0, 14.0, 0.0};
        for (int q = 0; q < 4; ++q) {
            e.values[q].assign(4, 0.0);
            for (int r = 0; r < 3; ++r) e.values[q][r] = diameters[i] / 10.0 + 10.0 * r + q + 0.5;
        }
    }
    return c;
}

namespace {

// A catalogue field, right-aligned: the shortest text that reads back as the value.
std::string Catalog_Field(double value, int width) {
    char text[64];
    const auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    std::string field(text, r.ptr);
    // Whole numbers come out of to_chars without a point, so 600 becomes "600.0", and a row count
    // of 3 becomes "3.0".
    if (field.find('.') == std::string::npos) field += ".0";
    // Text longer than the width is kept whole and gets no padding, so it would push the fields
    // after it to the right.
    return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(field.size()))), ' ') + field;
}

}  // namespace

// Writes the catalogues as the text files a program loads from a folder: the flag alone in
// PC_HORO, the girder entries in the file that flag selects, and the pile sections in
// Kt_s_jpn.kui. The folder must already exist; a failed write throws with the writer's message.
void Write_Catalogs(const std::filesystem::path& folder, const Catalogs& c) {
    const auto file = common::GirderCatalogOf(c.horo.PcHoro_Flg);
    std::vector<std::string> pc_horo{std::to_string(c.horo.PcHoro_Flg)};
    std::vector<std::string> horo;
    for (int i = 0; i < c.horo.Loaded_Count; ++i) {
        const auto& e = c.horo.entries[static_cast<std::size_t>(i)];
        horo.push_back(e.name);
        for (int s = 0; s < 2; ++s) {
            std::string line;
            for (int q = 0; q < 8; ++q) line += Catalog_Field(e.section[static_cast<std::size_t>(q)][static_cast<std::size_t>(s)], 11);
            horo.push_back(line);
        }
        // The name and the two section lines already account for three lines of an entry. The rest
        // hold eight geometry values each, so the 24 values set by Test_Catalogs are enough for
        // three such lines.
        for (int g = 0; g < file.linesPerEntry - 3; ++g) {
            std::string line;
            for (int k = 0; k < 8; ++k) line += Catalog_Field(e.geometry[static_cast<std::size_t>(8 * g + k)], 8);
            horo.push_back(line);
        }
    }
    std::vector<std::string> kui{std::to_string(c.kui.Kui_LastIndex)};
    // Inclusive, because Kui_LastIndex is the last entry and not the number of entries.
    for (int i = 0; i <= c.kui.Kui_LastIndex; ++i) {
        const auto& e = c.kui.entries[static_cast<std::size_t>(i)];
        kui.push_back(Catalog_Field(e.diameter, 11) + Catalog_Field(e.rows, 11));
        for (int r = 0; r < e.rows; ++r) {
            std::string line = Catalog_Field(e.thickness[static_cast<std::size_t>(r)], 11);
            for (int q = 0; q < 4; ++q) line += Catalog_Field(e.values[static_cast<std::size_t>(q)][static_cast<std::size_t>(r)], 11);
            kui.push_back(line);
        }
    }
    // The pairs hold pointers so that the line vectors are not copied into the initializer list.
    for (const auto& [name, lines] : {std::pair<std::string, const std::vector<std::string>*>{"PC_HORO", &pc_horo},
                                      {std::string(file.name), &horo}, {"Kt_s_jpn.kui", &kui}}) {
        std::string error;
        if (!common::WriteTextLines(folder / name, *lines, &error)) throw std::runtime_error(error);
    }
}

// Returns a copy of the lines in which one 11-character field is overwritten; the input is left
// alone. The field is found by the nth line ending in label, then offset lines further down, then
// column fields across. If there is no such line, the copy equals the input and at is not set.
std::vector<std::string> Stale_Derived::Apply(const std::vector<std::string>& lines, std::size_t* at) const {
    std::vector<std::string> out = lines;
    int seen = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // The order of the two tests matters: seen is raised only for lines that end in the label,
        // so nth counts matches from 1 and not lines.
        if (!lines[k].ends_with(label) || ++seen != nth) continue;
        const std::size_t line = k + static_cast<std::size_t>(offset);
        if (line >= out.size()) break;
        // Column 2 starts at character 22. The text has to be 11 characters long, or the fields to
        // its right move out of their columns.
        out[line].replace(static_cast<std::size_t>(11 * column), 11, text);
        if (at) *at = line;
        break;
    }
    return out;
}

// Each case plants a value in a file that disagrees with what the rest of the project gives, along
// with the message expected for it. The function at the end of a case changes an input of that
// value: raising deck_top by 0.1, for instance, makes the slab 0.1 thicker. The list is built
// once, on the first call, so the reference stays valid.
const std::vector<Stale_Derived>& Stale_Derived_Cases() {
    static const std::vector<Stale_Derived> cases = {
        {"slab", "rc_pier.vek", "$床板厚", 1, 0, 0, "     50.000",
         "床板厚 50.000 m はファイルの値です。上部工天端高・上部工下端高（「基本条件」の「条件その１」）と舗装厚（「上部工」の「ブロック」）から求まる 2.100 m で計算します（105 行目）",
         [](Project_Data& d) { d.geometry.deck_top += 0.1; }},
        // 1/100 of D1000 t19.
        {"pile_section", "rc_pier.vek", "$杭諸元 - カタログ値", 1, 1, 0, "        5.9",
         "杭のカタログ値（法線平行方向 杭1 列目　法線直角方向 杭1 列目　接合より上）の A 5.9 cm2 はファイルの値です。"
         "杭径・杭厚さ１（「杭寸法」）と杭のカタログ Kt_s_jpn.kui から求まる 585.6 cm2 で計算します",
         [](Project_Data& d) { d.pile(1, 1).dims.thickness[0] = 16.0; }},
        {"girder_section", "pc_pier.vek", "$ホロー桁の使用断面形状", 1, 2, 0, "      28.59",
         "ホロー桁の断面諸元（総断面）の A 28.59 はファイルの値です。ホロー桁の使用断面形状（「上部工」の「ホロー桁(断面)」）と PC_HORO の選ぶホロー桁のカタログから求まる 2858.75 で計算します",
         [](Project_Data& d) { d.superstructure.girder_type = 9; }},
        {"girder_span", "pc_pier.vek", "$桁長", 1, 0, 0, "       1.50",
         "ホロー桁の SL（区間1） 1.50 m はファイルの値です。杭の列の位置（「基本条件」の「条件その２」）から求まる 13.00 m で計算します",
         [](Project_Data& d) { d.geometry.pile_positions[0][2] = 12.5; }},
        {"girder_ks", "pc_pier.vek", "$計算支間長", 2, 0, 0, "       5.00",
         "ホロー桁の KS（区間2） 5.00 m はファイルの値です。杭の列の位置（「基本条件」の「条件その２」）・杭径（「杭寸法」）・受梁の h（「上部工」の「受梁」）から求まる 11.35 m で計算します",
         [](Project_Data& d) { d.superstructure.beams.lines[2][0] = 0.5; }},
        // 3.0 m with 1.2 m piles.
        {"beam_pile", "pc_pier.vek", "$受梁", 1, 9, 1, "      3.000", "受梁の杭径（1列目） 3.000 m はファイルの値です",
         [](Project_Data& d) {
             // Piles hold their diameter in millimetres while the beam's field is in metres, so
             // 1000.0 here means 1.0 m.
             for (int j = 1; j <= d.geometry.Pile_Line_Cnt[1]; ++j) d.pile(1, j).dims.diameter = 1000.0;
         }},
        // Two lines at the study position where it has one.
        {"study_lines", "rc_pier.vek", "$法線平行方向の検討位置", 1, 0, 2, "          1",
         "検討位置で重なる杭列の数（法線平行方向） 1 はファイルの値です",
         [](Project_Data& d) { d.geometry.study_position[0] = 1; }},
    };
    return cases;
}

// Loads a file in two steps: the read collects the file's own derived values in info, then
// Take_Derived_Values gets them together with the catalogues. A refused file throws, so the caller
// never gets a half-read project.
Project_Data Opened(const std::filesystem::path& path, const Catalogs& catalogs, int max_version) {
    Project_Data d;
    Read_Info info;
    if (auto r = Read_Project_File(path, d, max_version, &info); !r) throw std::runtime_error(r.message);
    Take_Derived_Values(d, catalogs, std::move(info.derived));
    return d;
}

namespace {

// Fills what both samples share ahead of the piles. It overwrites calc_direction, beam_direction
// and the seismic values, so a sample that needs others must set them after this call. The pile
// positions are left to the caller.
void Fill_Head(Project_Data& d, int along, int across) {
    auto& b = d.basic;
    // The comma and the full-width characters are there on purpose: the title has to come back as
    // one whole line, not split at the comma.
    b.title = "テスト桟橋, 第１工区";
    b.pier_shape = 1;
    b.run_mode = 0;
    b.design_method = 0;
    b.calc_direction = 0;
    b.rounding_method = 0;

    auto& f = d.factors;
    f.concrete_strength = 24;
    f.concrete_modulus = 25;
    f.pile_modulus = 200;
    const double first[8] = {1.0, 1.05, 1.1, 1.15, 1.2, 1.25, 1.3, 1.35};
    // Only the first eight pairs are set. The file does not carry the pair at index 8, so a value
    // there would be lost in a round trip.
    for (int k = 0; k < 8; ++k) f.load_factors[k] = {first[k], 1.1};
    f.material_factor = 1.3;
    f.structure_factors = {1.0, 1.1, 1.2, 1.0};
    f.head_checks = {1, 1, 0, 1};
    f.member_factors = {1.3, 1.15, 1.1, 1.3};
    f.one_direction_study = 1;
    f.studied_direction = 1;
    f.carried_int = 2;
    f.carried_values = {0.25, 1.5, 0.75, 2.5};

    // The last flag stays 0 because the storm case is not in the file and would not survive a
    // round trip.
    d.study.flags = {1, 1, 1, 0, 1, 1, 0};

    auto& g = d.geometry;
    g.design_depth_front = -12.5;
    g.design_depth_back = -8.0;
    g.slope_start = 10.0;
    g.slope_end = 25.0;
    g.sea_level = 2.1;
    g.carried_int = 1;
    g.carried_values = {0.5, 1.25};
    g.block_length = 30.0;
    g.block_width = 20.0;
    g.joints = {1, 2};
    // The 1.7 m between these two levels is used again in both samples, in the RC slab thickness
    // and in the PC beam depths. Change them together.
    g.deck_top = 4.5;
    g.deck_bottom = 2.8;
    g.slab_width = 5.0;
    g.slab_treatment = 1;
    // Fill_Piles takes its loop limits from these counts, so this has to come before it.
    Set_Pile_Line_Counts(d, along, across);
    g.beam_direction = 0;
    g.loading_width_input = 1;
    g.loading_width = 6.5;
    g.design_life = 50;
    g.protection_years = 30;
    g.protection_efficiency = 0.9;

    d.seismic.clay_denominator = 62.5;
    d.seismic.seismic_method = 0;
    // Method 0 writes the first coefficient alone. The other three are zero, as a file read back
    // would leave them; the PC sample turns this round with method 1.
    d.seismic.coefficients = {0.15, 0, 0, 0};

    auto& sl = d.superstructure.connecting_slab;
    sl.thickness = 0.4;
    sl.self_weight = 24.5;
    sl.pavement_thickness = 0.05;
    sl.pavement_self_weight = 22.5;
    sl.slope = 1.5;
}

// Needs the pile line counts and calc_direction to be set. Real piles start at (1, 1); row 0 and
// column 0 hold the data of a whole pile line, such as corrosion and the number of piles.
void Fill_Piles(Project_Data& d) {
    auto& pc = d.pile_conditions;
    pc.tip_condition = 1;
    pc.head_cut = 1;
    pc.buckling_method = 1;
    pc.inclination_direction = 0;
    pc.self_weight_considered = 1;
    pc.rigid_zone = 1;
    pc.stress_check_method = 1;
    pc.worst_corrosion_check = 1;
    pc.per_section_range = 1;
    pc.pile_length_setting = 1;
    pc.carried_reals = {1.5, 2.5};
    pc.embedment_check = 1;
    pc.embedment_X = 2.5;

    auto& dc = d.driving;
    dc.construction_method = 2;
    dc.skin_friction_rule = 1;
    dc.driving_method = 0;
    dc.pile_weight = {1, 0};

    auto& sc = d.soil;
    sc.negative_friction = 1;
    sc.kh_correction = 1.25;
    sc.further_switches = {1, 2};
    sc.skin_adhesion = 0;
    sc.alpha = {1.7, 4.0};
    sc.upper_limit_correction = {1.5, 2.0};

    const int n0 = d.geometry.Pile_Line_Cnt[0], n1 = d.geometry.Pile_Line_Cnt[1];
    for (int j = 1; j <= n1; ++j) {
        auto& c = d.pile(0, j).corrosion;
        // The first line has no range, so its section is a header and a count only. The file takes
        // at most eight ranges, which limits this pattern to nine lines.
        c.Fsk_Count = static_cast<std::int16_t>(j - 1);  // 0, 1, 2 ... ranges
        for (int k = 1; k <= c.Fsk_Count; ++k) {
            c.Fsk_Level[k] = 3.0 - 2.0 * k;
            c.Fsk_Rate[k] = k == 1 ? 0.3 : 0.02;
            c.Fsk_Protect[k] = static_cast<std::int16_t>(k % 2);
            c.Fsk_LevelMode[k] = static_cast<std::int16_t>(k == 2 ? 1 : 0);
            // Mode 1 refers the range to the virtual ground surface, and the reader then holds the
            // level as 0. Without this line the formula would leave -1.0 here.
            if (k == 2) c.Fsk_Level[k] = 0.0;
        }
    }
    for (int i = 1; i <= n0; ++i) {
        for (int j = 1; j <= n1; ++j) {
            auto& p = d.pile(i, j);
            auto& m = p.dims;
            m.kinds = {static_cast<std::int16_t>(i % 2), 1};
            // Gives each pile its own length, such as 32.375 for pile (2, 3), so exchanged indices
            // are noticed.
            m.length = 30.0 + i + 0.125 * j;
            m.embedment = 0.1;
            m.projecting_length = 12.25;
            m.batter_angle = j == 1 ? 10.5 : 0.0;  // the front row is raked
            m.diameter = i == 1 ? 800.0 : 1000.0;
            m.thickness = {14.0, 12.0};
            m.push_effective_thickness = 0.8;
            m.pull_effective_thickness = 0.75;
            m.push_reinforcement = 0.0012345;
            m.pull_reinforcement = 0.001;
            m.edge_parallel = {0.5, 0.6};
            m.edge_perpendicular = {0.7, 0.8};
            m.section_change_length = 15.0;
            m.joint_reduction = 90.0;
            m.catalogue_flag = static_cast<std::int16_t>(j == 2 ? 1 : 0);
            m.self_weight_method = 2;
            m.self_weight_value = 1.25;
            m.self_weight_code2 = 1;
            m.youngs_modulus = j == 3 ? 205.0 : 0.0;
            p.support.driven = {50.0, 32.5, 1.0};

            auto& s = p.soil;
            s.layer_count = 3;
            s.skin_friction_study = 1;
            // Layers count from 1 and slot 0 stays unused. The tops come out at -12.5, -17.5 and
            // -22.5; layer 2 has cohesion and no friction angle, the other two the reverse.
            for (int k = 1; k <= s.layer_count; ++k) {
                s.top_level[k] = -12.5 - 5.0 * (k - 1);
                s.cohesion[k] = k == 2 ? 40.0 : 0.0;
                s.cohesion_gradient[k] = k == 2 ? 2.5 : 0.0;
                s.cohesion_ref_level[k] = k == 2 ? -17.5 : 0.0;
                s.skin_friction_code[k] = static_cast<std::int16_t>(k == 3 ? 1 : (k == 2 ? 3 : 0));
                // Layer 1 gives kh directly and has no e0. Layers 2 and 3 use another method, with
                // e0 of 5600 and 8400 and no kh.
                s.kh_method[k] = static_cast<std::int16_t>(k == 1 ? 1 : 5);
                s.n_value[k] = 10.0 * k + 0.5;
                s.kh[k] = k == 1 ? 12345.6 : 0.0;
                s.e0[k] = k == 1 ? 0.0 : 2800.0 * k;
                s.unit_weight[k] = k == 2 ? 8.0 : 10.0;
                s.friction_angle[k] = k == 2 ? 0.0 : 32.5;
                s.wall_friction_angle[k] = 15.0;
            }
        }
    }
    // pile numbers per pile line of the calculation direction
    if (d.basic.calc_direction == 0) {
        // Direction 0 keeps the counts in row 0, as 1, 2, 1 for three lines.
        for (int j = 1; j <= n1; ++j) d.pile(0, j).pile_count = static_cast<std::int16_t>(j == 2 ? 2 : 1);
    } else {
        // The other direction keeps them in column 0 with a different pattern, 2, 3, 4 for three
        // lines, so reading the wrong place gives wrong counts.
        for (int i = 1; i <= n0; ++i) d.pile(i, 0).pile_count = static_cast<std::int16_t>(i + 1);
    }
}

// Fills the load cases the file carries and nothing beyond them; it also sets load_direction to 0,
// which the PC sample changes afterwards.
void Fill_External(Project_Data& d) {
    auto& e = d.external;
    d.load_direction = 0;
    e.sea_water_weight = 10.1;
    e.wave_height = 1.5;
    e.uplift_formula = 2;
    e.uplift_treatment = 1;
    e.traction_force = 150.0;
    e.treatment = {1, 0};
    e.calc_method = {0, 1};
    e.block_force = {0.0, 1200.0};
    e.eccentricity = {0.0, 3.5};
    e.berthing_force = 200.0;
    e.crane_state = {1, 0};
    e.crane_row = {2, 0};
    e.crane_position = {1.5, 0.0};
    e.crane_horizontal = {50.0, 0.0};
    e.crane_moment = {20.0, 0.0};
    for (int c = 0; c < File_Load_Cases; ++c) {
        e.surcharge[c] = c < 6 ? 20.0 : 10.0;
        e.moment_switch[c] = static_cast<std::int16_t>(c == 1 ? 1 : 0);
        e.action_height[c] = c == 1 ? 3.25 : 0.0;
        e.uplift_switch[c] = c == 0 ? 1.0 : 0.0;
        // Gives 1, 2, 3, 1, 2, 3 ... rows, so tables of different lengths follow each other and a
        // miscounted row puts the reader out of step.
        e.row_count[c] = static_cast<std::int16_t>(1 + c % 3);  // every case has rows
        auto& lc = e.cases[c];
        for (int r = 1; r <= e.row_count[c]; ++r) {
            lc.x[r] = 2.0 * r + 0.5;
            // Row and case can be read from the value: row 2 of case 5 holds 205.
            lc.V[r] = 100.0 * r + c;
            // Cases 2 and 8 both have three rows, and only the first of them is a crane row, so
            // crane and plain rows stand in the same table.
            const bool crane = (c == 2 || c == 8) && r == 1;
            lc.crane_flag[r] = crane ? 1 : 0;
            lc.crane_state[r] = crane ? 1 : 0;
            lc.H[r] = crane ? 25.0 : 0.0;
            lc.M[r] = crane ? -12.5 : 0.0;
        }
    }
    e.Span_Cnt = {2, 1};
    // The factors count from slot 1, so each list is one longer than its span count: two spans
    // take three entries, one span takes two.
    e.Uplift_K[0] = {0.0, 1.0, 1.3};
    e.Uplift_K[1] = {0.0, 1.2};

    auto& n = d.report_names;
    n.rename = 1;
    // One name begins with blanks and one is empty. Both must come back as they are, and the empty
    // one still takes up a line of its own.
    n.names = {"永続状態", "レベル1地震動", "  クレーン設置時", "", "牽引時", "接岸時", "暴風時"};
}

}  // namespace

Project_Data Small_Rc_Project() {
    Project_Data d;
    d.basic.pier_type = 1;
    Fill_Head(d, 2, 3);
    auto& g = d.geometry;
    // The pile lines stand between the block's edges: slot 0 is 0.0 and the last slot the block
    // length, so the list is two longer than the line count.
    g.pile_positions[0] = {0.0, 5.0, 25.0, 30.0};
    g.pile_positions[1] = {0.0, 2.0, 12.0, 12.0, 20.0};  // lines 2 and 3 share a position
    g.study_position = {1, 0};

    // Each block table starts at the block's edge and stays on the block.
    auto& slab = d.superstructure.slab;
    // The test for version 12300 removes the load-width tables by line offsets that follow from
    // these counts: with two ranges the table starts four lines below the header, with one range
    // three lines below. Adding a range means changing those offsets.
    slab.self_weight[1].count = 2;
    slab.self_weight[1].X[1] = 0.0;
    slab.self_weight[1].W[1] = 30.5;
    slab.self_weight[1].X[2] = 10.0;
    slab.self_weight[1].W[2] = 28.0;
    slab.self_weight[2].count = 1;
    slab.self_weight[2].X[1] = 0.0;
    slab.self_weight[2].W[1] = 29.5;
    // 載荷幅の任意入力 takes the widths along the direction studied.
    slab.load_width[1].count = 1;
    slab.load_width[1].X[1] = 0.0;
    slab.load_width[1].W[1] = 6.0;
    slab.load_width[2].count = 1;
    slab.load_width[2].X[1] = 0.0;
    slab.load_width[2].W[1] = 5.5;
    slab.pavement_thickness = 0.1;
    slab.deck_slope = 2.0;
    slab.free_load_width = 1;
    // The writer works this out from the levels and stores it back into the project, whatever
    // stands here.
    slab.slab_thickness = 1.6;  // deck 4.5 - 2.8 - 0.1
    d.superstructure.frame_model = 1;
    d.superstructure.position_pile_change = 1;

    Fill_Piles(d);
    Fill_External(d);
    return d;
}

Project_Data Small_Pc_Project() {
    Project_Data d;
    d.basic.pier_type = 0;
    d.basic.calc_direction = 1;
    Fill_Head(d, 3, 2);
    // Fill_Head has just set this to 0. It must be 1 before Fill_Piles runs, which decides by it
    // where the pile counts go.
    d.basic.calc_direction = 1;
    auto& g = d.geometry;
    g.beam_direction = 1;
    g.pile_positions[0] = {0.0, 6.0, 15.0, 24.0, 30.0};
    // The receiving beams run along the block's edges.
    g.pile_positions[1] = {0.0, 0.0, 20.0, 20.0};
    d.seismic.seismic_method = 1;
    // Method 1 writes the last three coefficients and leaves out the first, which is therefore
    // zero.
    d.seismic.coefficients = {0.0, 0.15, 1.0, 1.2};

    auto& s = d.superstructure;
    s.girder_modulus = 33.0;
    s.girder_concrete_modulus = 28.0;
    auto& b = s.beams;
    // Along the block's 30 m: 2 x 1.2 + 2 x (2 x 0.3 + 13.075) + 0.25; in
    // its 1.7 m depth 0.08 of pavement, 0.3 and 1.3.
    b.dims = {0.5, 1.2, 0.3, 13.075, 0.25, 1.3, 0.3, 0, 0};
    b.beam_count = 2;
    // Beams count from 1. Slot 0 is a placeholder, so the list is one longer than beam_count.
    b.lines = {{0.0, 0.0}, {1.5, 1.0}, {1.45, 1.0}};
    b.section_method = 1;
    b.girder_joint = 1;
    b.unit_weight = 24.5;
    s.girder_type = 3;
    s.girders_per_span = 12;
    s.joint_extra_thickness = 0.1;
    s.girder_length_basis = 1;
    s.girder_unit_weight = 24.5;
    s.girder_concrete_unit_weight = 24.0;
    s.girder_count = 1;
    // One girder in slot 1, with slot 0 unused.
    s.girders.resize(2);
    // The 0.25 and 0.3 at the end share one line of the file from version 12201 on. The 0.0 before
    // them is read only from older files, so another value would not survive a round trip.
    s.girders[1] = Girder_Record{12.0, 11.9, 11.5, 0.35, 0.4, 0.5, 0.55, 0.0, 0.25, 0.3};
    s.frame_model = 1;
    s.position_pile_change = 0;
    auto& c = s.curbs;
    c.sides[0] = {0.6, 1};
    c.sides[1] = {0.45, 0};
    c.pavement_thickness = 0.08;
    c.concrete_unit_weight = 24.5;
    c.pavement_unit_weight = 22.5;
    c.curb_code = 1;

    Fill_Piles(d);
    // Comes after Fill_Piles, which sets this to 0. The loop below then replaces each pile's whole
    // support record, so the values set there do not remain.
    d.driving.driving_method = 1;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j) d.pile(i, j).support = Support_Values{{}, {2.5, 40.0, 35.0, 45.0, 250.0}, {}};
    Fill_External(d);
    d.load_direction = -1;
    // The spans and the beams' pile diameters as the lines and piles give them.
    Store_Derived_Values(d, Derived_Values(d, Test_Catalogs()));
    return d;
}

// Returns an empty string for equal projects, otherwise the names of the sections that differ, as
// in "geometry, pile (0, 2): corrosion". Tests compare the result with "" so that a failure says
// where to look.
std::string Differences(const Project_Data& a, const Project_Data& b) {
    std::string out;
    auto check = [&](bool same, const char* name) {
        if (!same) out += std::string(out.empty() ? "" : ", ") + name;
    };
    check(a.basic == b.basic, "basic");
    check(a.study == b.study, "study");
    check(a.factors == b.factors, "factors");
    check(a.geometry == b.geometry, "geometry");
    check(a.seismic == b.seismic, "seismic");
    check(a.superstructure == b.superstructure, "superstructure");
    check(a.pile_conditions == b.pile_conditions, "pile_conditions");
    check(a.driving == b.driving, "driving");
    check(a.soil == b.soil, "soil");
    check(a.external == b.external, "external");
    check(a.load_direction == b.load_direction, "load_direction");
    check(a.report_names == b.report_names, "report_names");
    if (a.piles.size() != b.piles.size()) {
        check(false, "pile rows");
    } else {
        for (std::size_t i = 0; i < a.piles.size(); ++i) {
            // Rows of different length are reported and the comparison ends, as the loop below
            // would index past the shorter one.
            if (a.piles[i].size() != b.piles[i].size()) {
                check(false, "pile columns");
                break;
            }
            for (std::size_t j = 0; j < a.piles[i].size(); ++j) {
                const auto& p = a.piles[i][j];
                const auto& q = b.piles[i][j];
                if (p == q) continue;
                out += (out.empty() ? "" : ", ") + std::string("pile (") + std::to_string(i) + ", " + std::to_string(j) +
                       "):" + (p.pile_count != q.pile_count ? " count" : "") + (p.dims != q.dims ? " dims" : "") +
                       (p.corrosion != q.corrosion ? " corrosion" : "") + (p.support != q.support ? " support" : "") +
                       (p.soil != q.soil ? " soil" : "");
                // Stops at the first pile that differs, which keeps the message short when a whole
                // table is shifted.
                return out;
            }
        }
    }
    return out;
}

// Reads in binary mode so that line ends are compared as they are. A file that cannot be opened
// gives an empty string.
std::string File_Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Builds the bytes of a file on disk: CP932 text with CR LF after each line, the last one
// included.
std::string Cp932_Bytes(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) {
        std::string converted;
        common::Utf8ToCp932(line, converted);
        all += converted + "\r\n";
    }
    return all;
}

// Takes the project by value, so the derived values the writer stores go into the copy. Use
// Format_Lines when the caller's project should receive them.
std::vector<std::string> Lines_Of(Project_Data data, const Catalogs& catalogs) { return Format_Lines(data, catalogs); }

std::vector<std::string> Format_Lines(Project_Data& data, const Catalogs& catalogs) {
    std::vector<std::string> lines;
    auto r = Format_Project_File(data, catalogs, Test_Version, lines);
    EXPECT_TRUE(r.ok) << r.message;
    return lines;
}

// Matches the whole line, padding included, from position from onwards. A missing line is recorded
// as a failure and gives lines.size(), which is no valid index.
std::size_t Line_Index(const std::vector<std::string>& lines, const std::string& text, std::size_t from) {
    auto it = std::find(lines.begin() + from, lines.end(), text);
    EXPECT_NE(it, lines.end()) << text;
    return it - lines.begin();
}

// Overwrites the first field of the nth line ending in label, counting from 1, and returns false
// if there are fewer such lines. The text should be 11 characters long to keep the other fields in
// their columns.
bool Edit_Field(std::vector<std::string>& lines, const std::string& label, const std::string& text, int nth) {
    int seen = 0;
    const auto at = std::ranges::find_if(lines, [&](const std::string& l) { return l.ends_with(label) && ++seen == nth; });
    if (at == lines.end()) return false;
    at->replace(0, 11, text);
    return true;
}

// Parses into a fresh project, so nothing from an earlier one can hide a value the file failed to
// set.
Project_Data Parsed(const std::vector<std::string>& lines, int max_version) {
    Project_Data d;
    auto r = Parse_Project_File(lines, "test.vek", d, max_version);
    EXPECT_TRUE(r.ok) << r.message;
    return d;
}

namespace {

// The folders a test program made, removed when it ends, so runs of the
// suite leave nothing behind in the temporary folder.
struct Made_Folders {
    std::vector<std::filesystem::path> paths;
    ~Made_Folders() {
        for (const auto& p : paths) {
            // The error code keeps remove_all from throwing, which inside a destructor would end
            // the program. A folder the test has already removed is no error.
            std::error_code ec;
            std::filesystem::remove_all(p, ec);
        }
    }
};

}  // namespace

// Returns an empty folder under the system's temporary one. The process id keeps programs running
// side by side apart; within one program, asking for the same name again empties the earlier
// folder.
std::filesystem::path Temp_Folder(const std::string& name) {
    static Made_Folders made;
    auto folder = std::filesystem::temp_directory_path() / ("harlune_data_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    if (std::find(made.paths.begin(), made.paths.end(), folder) == made.paths.end()) made.paths.push_back(folder);
    return folder;
}

// Keeps only the findings that are shown when a project is opened, as their display text and in
// the order they were found.
std::vector<std::string> Listed(const Read_Info& info) {
    std::vector<std::string> out;
    for (const auto& f : info.findings)
        if (Listed_At_Open(f)) out.push_back(f.Listed());
    return out;
}

}  // namespace harlune::test
