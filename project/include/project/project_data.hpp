#pragma once
// The project data of Harlune: every value a project file carries, as plain
// records that code can fill directly. Arrays indexed "by number" keep the
// file's numbering: element 0 exists and is not carried by the file.

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/input_limits.hpp"

namespace harlune {

// Table limits of the project file (the system's input limits); a count
// beyond them is refused on reading and on writing.
inline constexpr int Max_Pile_Lines = common::limits::kPileLines;        // per direction
inline constexpr int Max_Fsk_Ranges = common::limits::kCorrosionZones;   // per cross position
inline constexpr int Max_Slab_Ranges = common::limits::kSlabRanges;      // per direction
inline constexpr int Max_Soil_Layers = common::limits::kSoilLayers;      // per pile
inline constexpr int Max_Load_Rows = common::limits::kLoadRows;          // per load case
inline constexpr int Max_Beam_Lines = common::limits::kBeamLines;
inline constexpr int Max_Girders = common::limits::kGirders;
// the spans between the pile lines and one at each block edge
inline constexpr int Max_Spans = common::limits::kSpans;
inline constexpr int Load_Case_Count = 12;     // 0-5 perpendicular, 6-9 parallel, 10-11 storm
inline constexpr int File_Load_Cases = 10;     // cases 0-9 travel in the file

struct Basic_Conditions {
    std::string title;
    std::int16_t pier_type = 0;        // 0 PC pier, 1 RC pier
    std::int16_t pier_shape = 0;       // 0 vertical piles, 1 raked piles
    std::int16_t run_mode = 0;         // 0 transfer matrix + frame, 1 frame only
    std::int16_t design_method = 0;    // 0 allowable stress, 1 limit state
    std::int16_t calc_direction = 0;   // 0 perpendicular to the face line, 1 parallel
    std::int16_t rounding_method = 0;  // 0 JIS Z8401 rule B, 1 rule A
    bool operator==(const Basic_Conditions&) const = default;
};

struct Study_Conditions {
    // 0 persistent, 1 level-1 earthquake, 2 crane, 3 crane + earthquake,
    // 4 traction, 5 berthing, 6 storm (not in the file)
    std::array<std::int16_t, 7> flags{};
    bool operator==(const Study_Conditions&) const = default;
};

struct Design_Factors {
    double concrete_strength = 0;  // N/mm2
    double concrete_modulus = 0;   // kN/mm2
    double pile_modulus = 0;       // kN/mm2, written with the pile conditions
    // two factors per load; loads 0-7 in the file, 8 (storm) only on the page
    std::array<std::array<double, 2>, 9> load_factors{};
    double material_factor = 0;
    std::array<double, 4> structure_factors{};   // normal, seismic, traction, berthing
    std::array<std::int16_t, 4> head_checks{};   // pile-head check switches
    std::array<double, 4> member_factors{};      // one per pile-head check
    std::int16_t one_direction_study = 0;
    std::int16_t studied_direction = 0;
    std::int16_t carried_int = 0;                // carried unchanged
    std::array<double, 4> carried_values{};      // carried unchanged
    bool operator==(const Design_Factors&) const = default;
};

struct Pier_Geometry {
    double design_depth_front = 0;
    double design_depth_back = 0;
    double slope_start = 0;
    double slope_end = 0;
    double sea_level = 0;
    std::int16_t carried_int = 0;
    std::array<double, 2> carried_values{};
    double block_length = 0;  // along the face line
    double block_width = 0;   // across it
    std::array<std::int16_t, 2> joints{};  // connecting-slab joint, sea side, land side
    double deck_top = 0;
    double deck_bottom = 0;
    double slab_width = 0;                 // connecting slab
    std::int16_t slab_treatment = 0;       // 0 member, 1 load
    // (0) pile lines along the face line (first pile index), (1) across it
    std::array<std::int16_t, 2> Pile_Line_Cnt{};
    // per direction, elements 0 .. count + 1: 0, the line positions, the far edge
    std::array<std::vector<double>, 2> pile_positions{std::vector<double>(2, 0.0),
                                                      std::vector<double>(2, 0.0)};
    std::int16_t beam_direction = 0;       // 0 beams perpendicular, 1 parallel
    std::array<std::int16_t, 2> study_position{};       // chosen list entry, from 0
    std::array<std::string, 2> study_position_text{};   // its list text
    std::int16_t loading_width_input = 0;
    double loading_width = 0;
    double design_life = 0;
    double protection_years = 0;
    double protection_efficiency = 0;
    bool operator==(const Pier_Geometry&) const = default;
};

struct Seismic_Conditions {
    double clay_denominator = 0;
    std::int16_t seismic_method = 0;  // 0 direct, otherwise from the coefficients
    // 0 design coefficient, 1 regional, 2 ground type, 3 importance
    std::array<double, 4> coefficients{};
    bool operator==(const Seismic_Conditions&) const = default;
};

// Whether the design seismic coefficient is the product of the three
// factors (else it is given directly).
inline bool Seismic_By_Factors(const Seismic_Conditions& seismic) { return seismic.seismic_method != 0; }
// The design seismic coefficient the analysis takes: the one given, or the
// product of the three factors rounded to 2 decimals by the project's rule
// (exchange::SeismicCoefficientOfFactors, the rule shgn.csv's coefficient
// follows).
double Design_Seismic_Coefficient(const Seismic_Conditions& seismic, int rounding_method);

// Corrosion ranges of one cross position (held in the holder entry (0, j)).
struct Corrosion_Ranges {
    std::int16_t Fsk_Count = 0;
    std::array<double, 9> Fsk_Level{};
    std::array<double, 9> Fsk_Rate{};            // mm per year
    std::array<std::int16_t, 9> Fsk_Protect{};   // 0 none, else cathodic protection
    std::array<std::int16_t, 9> Fsk_LevelMode{}; // 1 virtual ground surface, else level
    bool operator==(const Corrosion_Ranges&) const = default;
};

struct Range_Record {
    std::int16_t count = 0;
    // ranges 1 .. count; the page also keeps X(0) and a closing element count + 1
    std::array<double, Max_Slab_Ranges + 2> X{};
    std::array<double, Max_Slab_Ranges + 2> W{};
    bool operator==(const Range_Record&) const = default;
};

struct Slab_Load_Ranges {
    std::array<Range_Record, 3> load_width{};   // 1 perpendicular, 2 parallel; 0 unused
    std::array<Range_Record, 3> self_weight{};
    double slab_thickness = 0;  // set by the writer from the deck levels the input table takes
    double pavement_thickness = 0;
    double deck_slope = 0;      // per cent
    std::int16_t free_load_width = 0;
    bool operator==(const Slab_Load_Ranges&) const = default;
};

struct Slab_Data {
    double thickness = 0;
    double self_weight = 0;
    double pavement_thickness = 0;
    double pavement_self_weight = 0;
    double slope = 0;  // per cent
    bool operator==(const Slab_Data&) const = default;
};

struct Cross_Beam_Data {
    std::int16_t beam_count = 0;
    // elements 0 .. beam_count: {h, largest pile diameter}; element 0 unused
    std::vector<std::array<double, 2>> lines{std::array<double, 2>{}};
    std::array<double, 9> dims{};   // a-e, f, g; 7 and 8 page only
    std::int16_t section_method = 0;
    std::int16_t girder_joint = 0;  // 0 rigid, 1 pin
    double unit_weight = 0;
    bool operator==(const Cross_Beam_Data&) const = default;
};

struct Curb_Side {
    double width = 0;
    std::int16_t pattern = 0;  // 0 pattern A, 1 pattern B
    bool operator==(const Curb_Side&) const = default;
};

struct Curb_Data {
    std::array<Curb_Side, 2> sides{};  // 0 sea side, 1 land side
    double pavement_thickness = 0;
    double concrete_unit_weight = 0;
    double pavement_unit_weight = 0;
    std::int16_t curb_code = 0;        // carried unchanged
    bool operator==(const Curb_Data&) const = default;
};

// One girder span, lengths in m.
struct Girder_Record {
    double SL = 0, GL = 0, KS = 0;
    double L1 = 0, L2 = 0;
    double P1 = 0, P2 = 0, P3 = 0;  // P3 only from old files
    double Q1 = 0, Q2 = 0;
    bool operator==(const Girder_Record&) const = default;
};

struct Superstructure_Data {
    double girder_modulus = 0;           // hollow girders, kN/mm2
    double girder_concrete_modulus = 0;  // concrete between the girders
    Cross_Beam_Data beams;
    Curb_Data curbs;
    std::int16_t girders_per_span = 0;
    double girder_unit_weight = 0;
    double girder_concrete_unit_weight = 0;
    double joint_extra_thickness = 0;
    std::int16_t girder_length_basis = 0;  // 0 KS, 1 GL
    Slab_Load_Ranges slab;
    std::int16_t frame_model = 0;
    std::int16_t position_pile_change = 0;
    Slab_Data connecting_slab;
    // the hollow girders of a PC pier
    std::int16_t girder_type = 0;   // index into the loaded Horo_Catalog
    // The chosen girder's width B and its keys' size k (mm), as the catalogue
    // gives them: the writer takes them from it, a read from the file.
    double girder_width = 0;
    double girder_key = 0;
    std::int16_t girder_count = 0;
    std::vector<Girder_Record> girders{Girder_Record{}};  // 0 .. girder_count
    bool operator==(const Superstructure_Data&) const = default;
};

struct Pile_Conditions {
    std::int16_t tip_condition = 0;
    std::int16_t head_cut = 0;
    std::int16_t buckling_method = 0;
    std::int16_t inclination_direction = 0;
    std::int16_t self_weight_considered = 0;
    std::int16_t rigid_zone = 0;                // carried unchanged
    std::int16_t stress_check_method = 0;
    std::int16_t worst_corrosion_check = 0;
    std::int16_t per_section_range = 0;
    std::int16_t pile_length_setting = 0;
    std::array<double, 2> carried_reals{};      // carried unchanged
    std::int16_t embedment_check = 0;
    double embedment_X = 0;
    // page only, not in the file
    std::int16_t virtual_fixed_point = 0;
    std::int16_t batter_correction = 0;
    double filler_unit_weight = 0;
    bool operator==(const Pile_Conditions&) const = default;
};

struct Pile_Dimension {
    std::array<std::int16_t, 2> kinds{};  // steel grade above, below the joint
    double length = 0;
    double embedment = 0;
    double batter_angle = 0;
    double diameter = 0;                  // mm
    std::array<double, 2> thickness{};    // mm, above and below the joint
    double push_effective_thickness = 0;
    double pull_effective_thickness = 0;
    double push_reinforcement = 0;
    double pull_reinforcement = 0;
    std::array<double, 2> edge_parallel{};
    std::array<double, 2> edge_perpendicular{};
    double section_change_length = 0;
    double joint_reduction = 0;           // %
    std::int16_t catalogue_flag = 0;
    std::int16_t self_weight_method = 0;  // carried unchanged
    double self_weight_value = 0;         // carried unchanged
    double projecting_length = 0;
    std::int16_t self_weight_code2 = 0;   // carried unchanged
    double youngs_modulus = 0;            // kN/mm2, 0 when not given
    bool operator==(const Pile_Dimension&) const = default;
};

struct Support_Values {
    std::array<double, 3> driven{};    // driving method 0
    std::array<double, 5> inner{};     // driving method 1
    std::array<double, 2> embedded{};  // driving method 2
    bool operator==(const Support_Values&) const = default;
};

struct Soil_Layers {
    std::int16_t layer_count = 0;
    std::array<double, 21> top_level{};
    std::array<double, 21> cohesion{};
    std::array<double, 21> cohesion_gradient{};
    std::array<double, 21> cohesion_ref_level{};
    std::array<std::int16_t, 21> skin_friction_code{};
    std::array<std::int16_t, 21> kh_method{};
    std::array<double, 21> n_value{};
    std::array<double, 21> kh{};
    std::array<double, 21> e0{};
    std::int16_t skin_friction_study = 0;
    std::array<double, 21> unit_weight{};
    std::array<double, 21> friction_angle{};
    std::array<double, 21> wall_friction_angle{};
    bool operator==(const Soil_Layers&) const = default;
};

// One entry of the pile array. Entries with an index 0 are holder entries:
// (0, j) keeps the corrosion ranges of cross position j, (i, 0) and (0, j)
// the pile count of a pile line.
struct Pile_Record {
    std::int16_t pile_count = 0;
    Pile_Dimension dims;
    Corrosion_Ranges corrosion;
    Support_Values support;
    Soil_Layers soil;
    bool operator==(const Pile_Record&) const = default;
};

struct Driving_Conditions {
    std::int16_t construction_method = 0;  // inner excavation, 0-5
    std::int16_t skin_friction_rule = 0;
    std::int16_t driving_method = 0;       // 0 driven, 1 inner excavation, 2 embedded
    std::array<std::int16_t, 2> pile_weight{};  // push-in, pull-out: 0 before, 1 after corrosion
    std::int16_t axial_spring_option = 0;  // not in the file
    bool operator==(const Driving_Conditions&) const = default;
};

struct Soil_Conditions {
    std::int16_t negative_friction = 0;
    double kh_correction = 0;
    std::array<std::int16_t, 2> further_switches{};
    std::int16_t skin_adhesion = 0;
    std::array<double, 2> alpha{};                   // N -> Kh, E0 -> Kh
    std::array<double, 2> upper_limit_correction{};  // sand, clay
    bool operator==(const Soil_Conditions&) const = default;
};

struct Load_Case {
    std::array<double, 21> x{};
    std::array<double, 21> V{};
    std::array<double, 21> H{};
    std::array<double, 21> M{};
    std::array<std::int16_t, 21> crane_flag{};
    std::array<std::int16_t, 21> crane_state{};
    bool operator==(const Load_Case&) const = default;
};

struct External_Forces {
    std::array<std::int16_t, Load_Case_Count> row_count{};
    std::array<Load_Case, Load_Case_Count> cases{};
    std::array<double, Load_Case_Count> surcharge{};
    std::array<double, Load_Case_Count> uplift_switch{};
    std::array<std::int16_t, Load_Case_Count> moment_switch{};
    std::array<double, Load_Case_Count> action_height{};
    std::array<std::int16_t, 2> Span_Cnt{};  // 0 parallel, 1 perpendicular
    // per direction, elements 0 .. Span_Cnt; element 0 not carried
    std::array<std::vector<double>, 2> Uplift_K{std::vector<double>(1, 0.0),
                                                std::vector<double>(1, 0.0)};
    std::array<std::int16_t, 2> treatment{};  // traction, berthing
    double berthing_force = 0;
    double traction_force = 0;
    std::int16_t uplift_formula = 0;
    double sea_water_weight = 0;
    double wave_height = 0;
    std::array<std::int16_t, 2> calc_method{};  // traction, berthing
    std::array<double, 2> block_force{};
    std::array<double, 2> eccentricity{};
    // single-crane values of files up to 11108, by direction
    std::array<std::int16_t, 2> crane_state{};
    std::array<std::int16_t, 2> crane_seismic_state{};
    std::array<double, 2> crane_horizontal{};
    std::array<double, 2> crane_seismic_horizontal{};
    std::array<double, 2> crane_moment{};
    std::array<double, 2> crane_seismic_moment{};
    std::array<std::int16_t, 2> crane_row{};
    std::array<double, 2> crane_position{};
    std::array<std::int16_t, 2> crane_seismic_row{};
    std::array<double, 2> crane_seismic_position{};
    std::int16_t uplift_treatment = 0;
    bool operator==(const External_Forces&) const = default;
};

struct Report_Case_Names {
    std::int16_t rename = 0;
    std::array<std::string, 7> names{};
    bool operator==(const Report_Case_Names&) const = default;
};

using Pile_Array = std::vector<std::vector<Pile_Record>>;

// The values a project file holds that follow from others: each is derived
// from what it follows (project/derived_values.hpp), never read.
enum class Derived : std::uint8_t {
    Slab_Thickness,      // the RC deck's 床板厚
    Study_Lines,         // study-position list d: k 0 its entry's first pile line (from 0), 1 the further
                         // lines at its place, 2 the entries of the list
    Study_Name,          // list d: its entry's name
    Girder_Dims,         // the hollow girder's dimension k (0 to 9) of the file's line
    Girder_Section,      // its section value k (A, yu, yl, ep, I, wu, wl, wp), d 0 gross, 1 transformed
    Girder_Span,         // girder k: d 0 SL, 1 GL, 2 KS
    Beam_Pile_Diameter,  // receiving beam k
    Pile_Section,        // pile (i, j) from the catalogue: value k (A, I, Z, r), d 0 above, 1 below the joint
};

struct Derived_At {
    Derived what = Derived::Slab_Thickness;
    int i = 0, j = 0, k = 0, d = 0;
    auto operator<=>(const Derived_At&) const = default;
};

// Such a value as a file held it, kept where it was not the one its inputs
// gave at reading, or they gave none (an input the table refuses, a study
// position outside its list): the writer writes it back while those inputs
// are as they were, so that a file saved without a change is the file it was.
struct Held_Value {
    Derived_At at;
    double value = 0;
    std::string name;                // Study_Name
    // What the inputs gave at reading, as the file would hold it; none
    // where they gave none.
    std::optional<double> derived;
    std::optional<std::string> derived_name;
    // The inputs it follows as they were at reading: it is written back as
    // held until one of them changes.
    std::string inputs;
    int line = 0;  // of the file read
    bool operator==(const Held_Value&) const = default;
};

struct Project_Data {
    Basic_Conditions basic;
    Study_Conditions study;
    Design_Factors factors;
    Pier_Geometry geometry;
    Seismic_Conditions seismic;
    Superstructure_Data superstructure;
    Pile_Conditions pile_conditions;
    Driving_Conditions driving;
    Soil_Conditions soil;
    External_Forces external;
    std::int16_t load_direction = 0;  // shown on the external-force page
    Report_Case_Names report_names;
    // [0 .. Pile_Line_Cnt(0)][0 .. Pile_Line_Cnt(1)]
    Pile_Array piles{std::vector<Pile_Record>(1)};
    // The derived values a file held otherwise, ordered by where they stand.
    std::vector<Held_Value> held;
    bool operator==(const Project_Data&) const = default;

    Pile_Record& pile(int i, int j) { return piles.at(i).at(j); }
    const Pile_Record& pile(int i, int j) const { return piles.at(i).at(j); }
};

// Sets both pile-line counts and sizes the pile array and the position
// arrays for them. Existing entries are kept; new piles get the page's
// defaults (joint reduction ratio 100). Counts must lie in 0 .. Max_Pile_Lines.
void Set_Pile_Line_Counts(Project_Data& data, int along, int across);

// The support values of a pile that the batch programs calculate with:
// the three of a driven pile, the two of an embedded pile, or of an
// inner-excavation pile those of its construction method (0: the first two,
// 1, 2 and 5: the third, fourth and fifth; others none). The rest are 0.
std::array<double, 3> Used_Support_Values(const Support_Values& values, int driving_method, int construction_method);

// The uplift coefficient of span `span` (from 1) of direction `dir` with
// the "任意指定" formula: a 0 is a span never given one, which the page
// shows and the programs take as 1.
double Uplift_Coefficient(const External_Forces& forces, int dir, int span);

// Clears what a read of a project file always overwrites (load data,
// superstructure, external forces); called on the copy that a read fills.
void Reset_Load_Data(Project_Data& data);

}  // namespace harlune
