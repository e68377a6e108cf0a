#pragma once
// What each input means: one row for every number of the project file that
// a page enters (and the few the file carries without a page), with its
// name and page as the page shows them, its range and unit, what its 0
// means, whether it is a whole number, and the relations it takes part in.
// It is the one place a bound or a relation of an input is written: the
// pages' entry checks, Open's list and marks, the run's input check and the
// batch programs' reader all judge a value here.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/input_limits.hpp"
#include "project/project_data.hpp"

namespace harlune {

// Every row of the table, in its order. None names no row.
enum class Input : std::uint16_t {
    // 基本条件
    Block_Length, Block_Width, Deck_Top, Deck_Bottom, Slab_Width, Depth_Front, Depth_Back, Slope_Start, Slope_End,
    Sea_Level, Pile_Position, Fender_Count, Bollard_Count, Fender_Position, Bollard_Position, Concrete_Strength,
    Concrete_Modulus,
    // 杭寸法
    Pile_Length, Batter_Angle, Pile_Diameter, Wall_Upper, Section_Change, Wall_Lower, Joint_Reduction,
    Projecting_Length, Pile_Own_Modulus, Filler_Unit_Weight, Pile_Modulus, Corrosion_Level, Corrosion_Rate,
    Protection_Years, Design_Life, Protection_Efficiency,
    // 上部工
    Slab_Weight_Position, Slab_Weight, Load_Width_Position, Load_Width, Deck_Slope, Pavement_Thickness,
    Slab_Thickness, Slab_Unit_Weight, Slab_Pavement, Slab_Pavement_Weight, Slab_Slope, Girder_Modulus,
    Girder_Concrete_Modulus, Beam_A, Beam_B, Beam_C, Beam_D, Beam_E, Beam_F, Beam_G, Beam_7, Beam_8,
    Beam_Unit_Weight, Beam_Depth, Girders_Per_Span, Girder_Unit_Weight, Girder_Concrete_Unit_Weight,
    Joint_Extra_Thickness, Girder_L1, Girder_L2, Girder_P1, Girder_P2, Girder_Q1, Girder_Q2, Girder_P3,
    Curb_Concrete_Weight, Curb_Pavement_Weight, Curb_Pavement, Sea_Curb_Width, Land_Curb_Width,
    // 土質条件
    Alpha_N, Alpha_E0, Clay_Divisor, Layer_Top, Cohesion, Cohesion_Gradient, Cohesion_Level, N_Value, Kh, E0,
    Soil_Unit_Weight, Friction_Angle, Wall_Friction_Angle, Kh_Correction, Sand_Limit_Correction,
    Clay_Limit_Correction,
    // 他外力
    Surcharge, Action_Height, Berthing_Force, Traction_Force, Sea_Water_Weight, Wave_Height, Berthing_Block,
    Berthing_Eccentricity, Traction_Block, Traction_Eccentricity, Load_X, Load_V, Load_H, Load_M, Uplift_Factor,
    Crane_Position, Crane_Horizontal, Crane_Moment,
    // 計算条件
    Loading_Width, Embedment_X, Design_Seismic, Regional_Seismic, Ground_Factor, Importance_Factor, Driven_N1,
    Driven_N2, Plugging_Ratio, Embedment_Ratio, Final_Blow_N, Sand_Tip_N, Gravel_Tip_N, Clay_Tip_Qu,
    Plugging_Effect, Embedded_Tip_N, Structure_Factor_Normal, Structure_Factor_Seismic, Structure_Factor_Traction,
    Structure_Factor_Berthing, Dead_Load_Factor_Left, Dead_Load_Factor_Right, Surcharge_Factor_Left,
    Surcharge_Factor_Right, Seismic_Surcharge_Factor_Left, Seismic_Surcharge_Factor_Right, Seismic_Force_Factor_Left,
    Seismic_Force_Factor_Right, Crane_Factor_Left, Crane_Factor_Right, Seismic_Crane_Factor_Left,
    Seismic_Crane_Factor_Right, Berthing_Factor_Left, Berthing_Factor_Right, Uplift_Load_Factor_Left,
    Uplift_Load_Factor_Right, Storm_Factor_Left, Storm_Factor_Right, Material_Factor, Member_Factor_Punching,
    Member_Factor_Axial, Member_Factor_Moment, Member_Factor_Horizontal, Embedment, Push_Effective, Pull_Effective,
    Push_Reinforcement, Pull_Reinforcement, Edge_Perpendicular_Plus, Edge_Perpendicular_Minus, Edge_Parallel_Plus,
    Edge_Parallel_Minus, Pile_Count,
    // 数と列: the counts and lines of the plan
    Study_Position,
    None,
};
inline constexpr int kInputCount = static_cast<int>(Input::None);

// Where a value stands when its row is a table (a pile's, a layer's, a
// load case's row): the numbering the pages show, from 1; 0 or -1 where the
// row has no such index.
struct Input_Place {
    int i = 0;   // pile line along the face line (法線平行方向)
    int j = 0;   // pile line across it (法線直角方向)
    int k = 0;   // layer, corrosion range, table row, beam line, girder span, pile line
    int c = -1;  // load case, 0-5 across the face line, 6-9 along it
    int d = -1;  // direction: 0 法線平行方向, 1 法線直角方向
    bool operator==(const Input_Place&) const = default;
};

// How a row names its place ("（法線平行方向 杭1 列目　法線直角方向 杭2 列目 3層目）").
enum class Where : std::uint8_t {
    None,        // one value
    Pile,        // i, j
    Pile_Layer,  // i, j and the layer k
    Line_Range,  // the corrosion ranges of pile line j, range k
    Line,        // pile line k of direction d (the spacing grids, the pile counts)
    Slab_Range,  // row k of the self-weight table of direction d (1 法線直角方向, 2 法線平行方向)
    Width_Range, // row k of the loading-width table of direction d
    Beam_Line,   // the receiving beam of pile line k
    Girder,      // girder span k
    Case,        // load case c
    Case_Row,    // load k of case c
    Span,        // uplift span k of direction d
    Direction,   // direction d alone (a study-position list: d 0 法線平行方向, 1 法線直角方向)
};

// What a 0 of the value means.
enum class Zero : std::uint8_t {
    // A value like any other: a level, a position, no surcharge, no
    // protrusion, no pavement, no corrosion protection.
    Value,
    // It would make a weight, a factor, a life or a dimension vanish: no box
    // takes it, Open lists it, the run and the batch programs refuse it.
    Refused,
    // Not entered yet (a new project holds it): where the value applies (the
    // row's applies hook; everywhere without one) no box takes it, a file
    // opens with it and the run and the batch programs refuse it by name;
    // where it does not apply it is a value like any other. Where a new project
    // gives the value one, the 0 was taken away: Open lists it
    // (Listed_At_Open).
    Unset,
    // A file's 0 stands for the value the programs take in its place (a pile
    // line's one pile): no box takes it, nothing refuses it.
    Default,
};

// A relation a value takes part in, judged at its place. A dimension or a
// position lies within its member, its beam or the block (Upper, a partition),
// follows or precedes another (the orders), or stands alone (Input_Rule::alone).
enum class Order : std::uint8_t {
    None,
    Upper,         // within an extent, said as the value's range: 0～24 m（ブロック幅）
    Upper_Strict,  // within and short of an extent, said as the range: 0 mm を超え 400 mm 未満（杭径の半径）
    Lower,         // within an extent from below, said as the range: -15～15 m（ブロック長の半分）
    Below,         // below another value: a layer's top below the top of the layer above
    Not_Above,     // not above another value: the slope's start not after its end
    Not_Below,     // not below another value: a pile line not before the one in front of it
    Above,         // above another value: a block table's row after the one above it, one row a position
    Equal,         // equal to another value: the first block range starts at the block's edge
    Distinct,      // unlike every earlier row of its table: one load per position of a case
    Partition,     // a part of a whole the parts add up to at most: a girder's boxes and gaps within its length
    Partition_Exact,  // the parts add up to the whole: a receiving beam's parts along the deck
};

// The other side of a relation at a place: its value and what the message
// calls it ("1層目の層上限の標高", "ブロック幅"). Of a partition: the whole,
// the sum of the parts with the value judged, the sum as the message
// writes it ("2×L1＋2×L2＋3×P1＋2×P2") and with each part's value
// ("2×1.000＋2×2.000＋3×0.500＋2×0.300"): whichever part is to be mended,
// the message of each shows them all.
struct Other {
    Other() = default;
    Other(double v, std::string n) : value(v), name(std::move(n)) {}
    Other(double whole, std::string n, double sum, std::string written, std::string values)
        : value(whole), name(std::move(n)), total(sum), parts(std::move(written)), worked(std::move(values)) {}
    double value = 0;
    std::string name;
    double total = 0;
    std::string parts;
    std::string worked;
};

struct Relation {
    Order order = Order::None;
    // The other side at the place judged, for the value judged; none where
    // there is none or it is not entered (a deck of no depth yet, the first
    // layer, a pile of no length, no earlier load at that position), or
    // where the relation does not apply (a PC pier's end lines on an RC pier).
    std::optional<Other> (*other)(const Project_Data&, const Input_Place&, double value) = nullptr;
    // The row of the other side when it is a value a page enters next to
    // this one (a page judging a typed value takes it from its own box).
    Input other_input = Input::None;
    // Levels are lower and higher; positions and lengths smaller and larger.
    bool level = false;
    // Both sides 0 are a pair not yet entered (a new project's deck): no
    // relation is broken, and the run refuses the pair by name.
    bool pair_unset = false;
    // The run's first line for its finding, which names the help page;
    // nullptr for the common one.
    const char* heading = nullptr;
};

struct Input_Rule {
    Input id;
    const char* name;   // as the page labels it
    const char* page;   // the page's tab ("基本条件"); nullptr: no page enters it, the file carries it
    const char* tab;    // its sub-tab or dialog ("条件その１", "杭の考慮"); "" for none
    Where where;
    // Range and unit; above_low and zero_unset follow `zero`. A row whose 0
    // is not entered only where it applies takes 0 in this, its widest
    // range; its range at a place is Range_At's.
    common::limits::Bound bound;
    Zero zero;
    bool whole;                   // a whole number: a fraction is refused, never rounded
    std::array<Relation, 3> relations;
    // Where an Unset 0 is refused: the value is used (the connecting slab's
    // with a slab, a pile head's edge distance where its check is made).
    // nullptr: everywhere.
    bool (*applies)(const Project_Data&, const Input_Place&) = nullptr;
    // The run's first line for a 0 not entered, which names its help page;
    // nullptr for the common one.
    const char* heading = nullptr;
    // Not in the project file: a page keeps it in memory only.
    bool page_only = false;
    // A length, level or position that lies within nothing and follows
    // nothing: why it stands alone ("水準面からの標高"). nullptr for a row
    // that has such a relation or is no length.
    const char* alone = nullptr;
};

// The row of an input.
const Input_Rule& Rule(Input id);
// The index of the row's relation of that order; -1 when it has none.
int Relation_Of(Input id, Order order);
// Every row, in order.
std::span<const Input_Rule> Input_Rules();

// A load case as page 6 lists it, 0 to 5 across the face line, 6 to 9
// along it: "法線直角方向 地震時".
std::string Case_Name(int c);
// "（法線平行方向 杭1 列目　法線直角方向 杭2 列目 3層目）", "" for a single value.
// `row`: the name of the row placed, which a place named after it leaves
// out ("RC床版自重（法線直角方向の 1 行目）").
std::string Place_Name(Where where, const Input_Place& place, std::string_view row = {});
// The row's name at its place: "層上限の標高（法線平行方向 杭1 列目　法線直角方向 杭1 列目 2層目）".
std::string Item_Name(Input id, const Input_Place& place);
// A number as the messages show it, with its unit: "-2.000 m", "1e+99 kN/m2".
std::string Shown_Value(double value, const char* unit);

// --- Judging --------------------------------------------------------------------------

// What is wrong with a value at its place.
enum class Finding : std::uint8_t {
    Out_Of_Range,  // outside its range (at most an extent included): Open lists it
    Out_Of_Order,  // a relation to another value broken: Open lists it
    Not_Entered,   // an Unset 0 where it applies: the run refuses it, Open lists it as Listed_At_Open says
};

struct Input_Finding {
    Input input = Input::None;
    Input_Place place;
    Finding kind = Finding::Out_Of_Range;
    std::string text;   // the message, without the line
    int line = 0;       // the line of the project file, 0 when none
    int relation = -1;  // the relation broken (Out_Of_Order), else -1
    // A relation to a value of a box of its own (the deck's top for its
    // underside): the line of that value, named with `line`; 0 when none.
    int other_line = 0;
    // The run's first line for it: the row's or the relation's own, else
    // "入力できる範囲を外れた値があります" or "入力されていない値があります".
    std::string Heading() const;
    // The text with its line: "…（123 行目）", "…（34・35 行目）".
    std::string Listed() const;
};

// Whether Open lists a finding and the page marks its box: every value the
// boxes would not take, a 0 not entered among them where a new project
// gives the value one (a strength, a modulus, a unit weight, a factor, the
// design life) and so the 0 was taken away; not a 0 a new project itself
// holds until it is entered (the block's size and levels, a PC deck's
// sizes, the seismic factors, a pile's), which the run names.
bool Listed_At_Open(const Input_Finding& f);

// The range a value must lie in at its place: the row's own, its high end
// lowered to the extent the value lies within (Upper) when that is entered,
// and the words naming the extent ("（ブロック幅）"; empty when none).
struct Value_Range {
    common::limits::Bound bound;
    std::string extent;
    std::string Text() const;  // "0～24 m（ブロック幅）"
    // The extent leaves no value (a seat's room of -1.2 m under a length
    // above 0): Text() then names the extent and its value.
    bool Empty() const;
};
Value_Range Range_At(const Project_Data& data, Input id, const Input_Place& place);
// The row's own range.
Value_Range Range_Of(Input id);

// The value a file may hold: within its range, or the 0 its row allows (not
// entered, a default).
bool Readable(Input id, double value);
// The range alone, at the place (an extent included); none when the value lies in it.
std::optional<Input_Finding> Judge_Range(const Project_Data& data, Input id, const Input_Place& place, double value);
// Relation r (0 to 2) of the row, with its other side given (as a page shows
// it); none when it holds.
std::optional<Input_Finding> Judge_Relation(Input id, const Input_Place& place, double value, int r, const Other& other);
// The same, the other side taken from the data, as a file holds it: a pair
// both 0 is Not_Entered.
std::optional<Input_Finding> Judge_Relation(const Project_Data& data, Input id, const Input_Place& place, double value, int r);
// Range and relations, the others from the data: the first finding Open
// lists, none when the value is taken. A 0 not yet entered is none but
// where Open lists it (Listed_At_Open).
std::optional<Input_Finding> Judge(const Project_Data& data, Input id, const Input_Place& place, double value);
// Whether an Unset 0 of the row at the place is refused in this project.
bool Applies(const Project_Data& data, Input id, const Input_Place& place = {});
// The finding of such a 0: "上部工の延長 が入力されていません".
Input_Finding Not_Entered(Input id, const Input_Place& place);

// The tables an RC deck needs rows of that hold none, each named as its
// first row not entered ("RC床版自重（法線直角方向の 1 行目） が入力されて
// いません"): the self weight along the direction studied, which the deck
// weighs by, and there the loading widths where 載荷幅の任意入力 takes them.
// An empty one would leave the deck weighing nothing or carried over no
// width. The run and the batch programs refuse it; Open opens it.
std::vector<Input_Finding> Empty_Tables(const Project_Data& data);

// The relation seen from its other side, as a page judging a typed `other`
// says it: "上部工天端高 2.000 m は上部工下端高 3.000 m より高い値にして下さい".
// None when the relation holds.
std::optional<std::string> Judge_From_Other(Input id, int r, const Other& typed, const std::string& value_name,
                                            double value);

// What refuses a number typed for an input at its place, in the words of a
// typed entry: its range there (an extent included) or a relation the data
// holds the other side of; none when it is taken. A 0 its row leaves
// unset is refused by the range like any other.
std::optional<std::string> Entry_Refusal(const Project_Data& data, Input id, const Input_Place& place, double value,
                                         bool relations = true);

// The messages of a typed entry: "延長は 0 m を超え 1000 m 以下の範囲で入力して下さい",
// "桁本数は 1～100 本の範囲の整数で入力して下さい".
std::string Entry_Message(const std::string& name, const Value_Range& range, bool whole);

// --- Codes ----------------------------------------------------------------------------

// A code picks one of a list: the number the file holds and the words its
// page shows for it (an option, a list entry, a check box ticked or not).
struct Choice {
    int code;
    const char* name;
    // A number older programs wrote for a choice the page shows by another
    // (the load direction's -1 for 法線平行方向): read as that choice,
    // never offered and never named in a message.
    bool alias = false;
};

// Every code of the project file that a page chooses or a program acts on,
// in the order of the file. None names no row.
enum class Code : std::uint8_t {
    // 基本条件
    Pier_Type, Pier_Shape, Run_Mode, Design_Method, Calc_Direction,
    // 計算条件「杭頭部の検討１」: the checks and the one direction studied
    One_Direction, Studied_Direction, Check_Punching, Check_Axial, Check_Moment, Check_Horizontal,
    // 基本条件: the study conditions, the connecting slab, the beams' direction
    Study_Normal, Study_Seismic, Study_Crane, Study_Crane_Seismic, Study_Traction, Study_Berthing,
    Slab_Treatment, Deck_Joint, Slab_Joint, Beam_Direction,
    // 計算条件
    Rounding, Width_Input,
    // 杭寸法「腐食」
    Level_Kind, Protection,
    // 計算条件「設計震度」
    Seismic_Method,
    // 上部工
    Frame_Model, Pile_Counts_Used, Free_Load_Width, Beam_Section, Girder_Joint, Girder_Length_Basis, Sea_Curb_Shape,
    Land_Curb_Shape,
    // 杭寸法 and 計算条件, pile by pile
    Grade_Upper, Grade_Lower, Catalogue_Used, Tip_Condition, Length_Setting, Head_Cut, Worst_Corrosion,
    Embedment_Check, Buckling, Stress_Check, Section_Range, Inclination, Self_Weight, Rigid_Zone,
    // 打設条件
    Push_Weight, Pull_Weight, Driving_Method, Skin_Friction_Rule, Construction_Method,
    // 土質条件
    Negative_Friction, Skin_Adhesion, Skin_Friction_Study, Bearing_Layer, Kh_Method,
    // 他外力
    Load_Direction, Uplift_Formula, Uplift_Treatment, Traction_Treatment, Traction_Method, Berthing_Treatment,
    Berthing_Method, Crane_State_Old, Crane_Seismic_State_Old, Moment_Switch, Uplift_Switch, Crane_Load, Crane_State,
    // 計算条件「その他」
    Rename,
    None,
};
inline constexpr int kCodeCount = static_cast<int>(Code::None);

struct Code_Rule {
    Code id;
    const char* name;  // as the page labels its group, list or box
    const char* page;  // its page's tab; nullptr: no page shows it, the file carries it
    const char* tab;   // its sub-tab ("条件その１"); "" for none
    Where where;       // where it stands: a pile's, a layer's, a load case's
    std::span<const Choice> choices;
};

const Code_Rule& Rule(Code id);
// Every code row, in order.
std::span<const Code_Rule> Code_Rules();
// The choice a file's number stands for; nullptr outside the list.
const Choice* Choice_Of(Code id, int code);
// "0：ＰＣ桟橋、1：ＲＣ桟橋": the list as the page offers it.
std::string Choices_Text(Code id);
// The row's name at its place: "Kh値の計算方法（法線平行方向 杭1 列目　法線直角方向 杭1 列目　2層目）".
std::string Item_Name(Code id, const Input_Place& place);
// Where the page shows it: "「基本条件」のページの「条件その１」", or
// "プロジェクトファイルだけの値" for a code no page shows.
std::string Page_Place(Code id);
// A number outside the list, in the words of every reader: "桟橋種類 2 は選べる値
// （0：ＰＣ桟橋、1：ＲＣ桟橋）にありません（「基本条件」のページの「条件その１」）";
// none for a choice of the list.
std::optional<std::string> Code_Refusal(Code id, const Input_Place& place, double value);

}  // namespace harlune
