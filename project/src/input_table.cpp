// The table of what each input means, and the judging every reader of it
// shares.
#include "project/input_table.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/format.hpp"
#include "common/pile_name.hpp"
#include "exchange/design_cases.hpp"
#include "project/applied_settings.hpp"

namespace harlune {

namespace {

using common::limits::Bound;

constexpr const char* kBasic = "基本条件";
constexpr const char* kPiles = "杭寸法";
constexpr const char* kSuper = "上部工";
constexpr const char* kSoil = "土質条件";
constexpr const char* kForces = "他外力";
constexpr const char* kCalc = "計算条件";

// The others of the relations, each at the place judged.

bool Deck_Entered(const Project_Data& d) { return d.geometry.deck_top != 0 || d.geometry.deck_bottom != 0; }

std::optional<Other> Deck_Top(const Project_Data& d, const Input_Place&, double) {
    return Other{d.geometry.deck_top, "上部工天端高"};
}

std::optional<Other> Deck_Bottom_Level(const Project_Data& d, const Input_Place&, double) {
    if (!Deck_Entered(d)) return std::nullopt;
    return Other{d.geometry.deck_bottom, "上部工下端高"};
}

// The deck's depth a pile head is set into.
std::optional<Other> Deck_Depth(const Project_Data& d, const Input_Place&, double) {
    const double depth = d.geometry.deck_top - d.geometry.deck_bottom;
    if (!(depth > 0)) return std::nullopt;
    return Other{depth, "上部工の厚さ（上部工天端高－上部工下端高）"};
}

std::optional<Other> Slope_End(const Project_Data& d, const Input_Place&, double) {
    return Other{d.geometry.slope_end, "法勾配終点位置"};
}

const Pile_Record* Pile_At(const Project_Data& d, int i, int j) {
    if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= d.piles.size()) return nullptr;
    const auto& row = d.piles[static_cast<std::size_t>(i)];
    return static_cast<std::size_t>(j) < row.size() ? &row[static_cast<std::size_t>(j)] : nullptr;
}

std::optional<Other> Pile_Length_Of(const Project_Data& d, const Input_Place& p, double) {
    const Pile_Record* pile = Pile_At(d, p.i, p.j);
    if (!pile || !(pile->dims.length > 0)) return std::nullopt;
    return Other{pile->dims.length, "杭長"};
}

std::optional<Other> Pile_Radius(const Project_Data& d, const Input_Place& p, double) {
    const Pile_Record* pile = Pile_At(d, p.i, p.j);
    if (!pile || !(pile->dims.diameter > 0)) return std::nullopt;
    return Other{pile->dims.diameter / 2, "杭径の半径"};
}

// A direct range's upper limit lies below the one of the range above it,
// when that one is given as a level too.
std::optional<Other> Range_Above(const Project_Data& d, const Input_Place& p, double) {
    const Pile_Record* holder = Pile_At(d, 0, p.j);
    if (!holder || p.k <= 1 || p.k > Max_Fsk_Ranges) return std::nullopt;
    const auto& c = holder->corrosion;
    const auto above = static_cast<std::size_t>(p.k - 1);
    if (c.Fsk_LevelMode[above] != 0) return std::nullopt;
    return Other{c.Fsk_Level[above], std::to_string(p.k - 1) + " 行目の範囲上限"};
}

std::optional<Other> Layer_Above(const Project_Data& d, const Input_Place& p, double) {
    const Pile_Record* pile = Pile_At(d, p.i, p.j);
    if (!pile || p.k <= 1 || p.k > Max_Soil_Layers) return std::nullopt;
    return Other{pile->soil.top_level[static_cast<std::size_t>(p.k - 1)], std::to_string(p.k - 1) + "層目の層上限の標高"};
}

// The block along a block table's direction: record 1 runs across the face
// line (the block's width), record 2 along it (its length).
std::optional<Other> Block_Along_Table(const Project_Data& d, const Input_Place& p, double) {
    const double size = p.d == 1 ? d.geometry.block_width : d.geometry.block_length;
    if (!(size > 0)) return std::nullopt;
    return Other{size, p.d == 1 ? "ブロック幅" : "ブロック長"};
}

const Range_Record* Block_Table(const Project_Data& d, Input id, const Input_Place& p) {
    if (p.d != 1 && p.d != 2) return nullptr;
    const auto& slab = d.superstructure.slab;
    return id == Input::Slab_Weight_Position ? &slab.self_weight[static_cast<std::size_t>(p.d)]
                                             : &slab.load_width[static_cast<std::size_t>(p.d)];
}

template <Input Id>
std::optional<Other> Range_Row_Above(const Project_Data& d, const Input_Place& p, double) {
    const Range_Record* t = Block_Table(d, Id, p);
    if (!t || p.k <= 1 || p.k > Max_Slab_Ranges) return std::nullopt;
    return Other{t->X[static_cast<std::size_t>(p.k - 1)], std::to_string(p.k - 1) + " 行目の範囲上限の位置"};
}

std::optional<Other> Block_Edge(const Project_Data&, const Input_Place& p, double) {
    if (p.k != 1) return std::nullopt;
    return Other{0.0, "ブロックの端"};
}

std::optional<Other> Girder_Length(const Project_Data& d, const Input_Place& p, double) {
    const auto& girders = d.superstructure.girders;
    if (p.k < 1 || static_cast<std::size_t>(p.k) >= girders.size()) return std::nullopt;
    const double gl = girders[static_cast<std::size_t>(p.k)].GL;
    if (!(gl > 0)) return std::nullopt;
    return Other{gl, "区間" + std::to_string(p.k) + "の GL"};
}

// A load stands on the block: across the face line within its width, along
// it within its length.
std::optional<Other> Block_Under_Load(const Project_Data& d, const Input_Place& p, double) {
    const bool across = p.c < 6;
    const double size = across ? d.geometry.block_width : d.geometry.block_length;
    if (!(size > 0) || !common::limits::Within(size, common::limits::kBlockSize)) return std::nullopt;
    return Other{size, across ? "ブロック幅" : "ブロック長"};
}

// The first earlier load of the case at the same millimetre.
std::optional<Other> Earlier_Load_At(const Project_Data& d, const Input_Place& p, double x) {
    if (p.c < 0 || p.c >= Load_Case_Count || p.k < 2 || p.k > Max_Load_Rows) return std::nullopt;
    const auto& lc = d.external.cases[static_cast<std::size_t>(p.c)];
    const double at = std::round(x * 1000.0);
    for (int q = 1; q < p.k; ++q)
        if (std::round(lc.x[static_cast<std::size_t>(q)] * 1000.0) == at)
            return Other{lc.x[static_cast<std::size_t>(q)], std::to_string(q) + " 行目の作用位置（x）"};
    return std::nullopt;
}

// Where the values apply.
bool With_Slab(const Project_Data& d) { return d.geometry.slab_width > 0 && d.basic.calc_direction == 0; }
bool With_Slab_Pavement(const Project_Data& d) {
    return With_Slab(d) && d.superstructure.connecting_slab.pavement_thickness > 0;
}
// The entered section width, where the frame takes it (an RC deck's).
bool Width_Entered(const Project_Data& d) { return Section_Width_Use(d).applied; }
// The partial factors count in the limit-state design alone.
bool Limit_State(const Project_Data& d) { return d.basic.design_method == 1; }

// One row. Its low end lies outside for every kind of 0 but a value's own:
// a 0 such a row allows is its own (not entered, a default), never the
// range's.
Input_Rule Row(Input id, const char* name, const char* page, const char* tab, Where where, double low, double high,
               const char* unit, Zero zero = Zero::Value) {
    Input_Rule r{id, name, page, tab, where, Bound{low, high, unit}, zero, false, {}};
    r.bound.above_low = zero != Zero::Value && low == 0;
    r.bound.zero_unset = zero == Zero::Unset || zero == Zero::Unset_Member || zero == Zero::Default;
    return r;
}
Input_Rule Whole_Number(Input_Rule r) {
    r.whole = true;
    return r;
}
Input_Rule With(Input_Rule r, Relation first, Relation second = {}, Relation third = {}) {
    r.relations = {first, second, third};
    return r;
}
Input_Rule Applying(Input_Rule r, bool (*applies)(const Project_Data&)) {
    r.applies = applies;
    return r;
}
Input_Rule Headed(Input_Rule r, const char* heading) {
    r.heading = heading;
    return r;
}
Input_Rule Page_Only(Input_Rule r) {
    r.page_only = true;
    return r;
}

constexpr double kLevelLow = -200, kLevelHigh = 200;
constexpr const char* kSlabHeading = "連接版を作用させる連接版厚さと連接版自重が設定されていません";
constexpr const char* kBeamHeading = "PC桟橋での受梁諸元が入力されていません";

std::vector<Input_Rule> Make_Rules() {
    using I = Input;
    using W = Where;
    using Z = Zero;
    std::vector<Input_Rule> t;
    auto add = [&t](Input_Rule r) { t.push_back(r); };

    // 基本条件
    add(Headed(Row(I::Block_Length, "上部工形状の延長", kBasic, "条件その１", W::None, 0, 1000, "m", Z::Unset),
               "横桟橋の上部工の寸法が入力されていません"));
    add(Headed(Row(I::Block_Width, "上部工形状の幅", kBasic, "条件その１", W::None, 0, 1000, "m", Z::Unset),
               "横桟橋の上部工の寸法が入力されていません"));
    add(Row(I::Deck_Top, "上部工天端高", kBasic, "条件その１", W::None, kLevelLow, kLevelHigh, "m"));
    add(With(Row(I::Deck_Bottom, "上部工下端高", kBasic, "条件その１", W::None, kLevelLow, kLevelHigh, "m"),
             {.order = Order::Below,
              .other = Deck_Top,
              .other_input = I::Deck_Top,
              .level = true,
              .pair_unset = true,
              .heading = "横桟橋の上部工天端高・上部工下端高の入力が正しくありません"}));
    add(Row(I::Slab_Width, "連接版幅", kBasic, "条件その１", W::None, 0, 1000, "m"));
    add(Row(I::Depth_Front, "設計水深　前面", kBasic, "条件その１", W::None, kLevelLow, kLevelHigh, "m"));
    add(Row(I::Depth_Back, "設計水深　背面", kBasic, "条件その１", W::None, kLevelLow, kLevelHigh, "m"));
    add(With(Row(I::Slope_Start, "法勾配開始位置", kBasic, "条件その１", W::None, -1000, 1000, "m"),
             {Order::Not_Above, Slope_End, I::Slope_End}));
    // The slope's end, unlike its start, lies on the block's side of the face line.
    add(Row(I::Slope_End, "法勾配終点位置", kBasic, "条件その１", W::None, 0, 1000, "m"));
    add(Row(I::Sea_Level, "海面高度", nullptr, "", W::None, kLevelLow, kLevelHigh, "m"));
    add(Row(I::Pile_Position, "杭の列の位置", kBasic, "条件その２", W::Line, -1000, 1000, "m"));
    add(Page_Only(Whole_Number(Row(I::Fender_Count, "防舷材の設置数", kBasic, "条件その３", W::None, 0, 100, "本"))));
    add(Page_Only(Whole_Number(Row(I::Bollard_Count, "係船柱の設置数", kBasic, "条件その３", W::None, 0, 100, "本"))));
    add(Page_Only(Row(I::Fender_Position, "防舷材位置", kBasic, "条件その３", W::None, -1000, 1000, "m")));
    add(Page_Only(Row(I::Bollard_Position, "係船柱位置", kBasic, "条件その３", W::None, -1000, 1000, "m")));
    add(Row(I::Concrete_Strength, "上部工コンクリートの設計基準強度", kBasic, "条件その３", W::None, 0, 200, "N/mm2",
            Z::Unset));
    add(Row(I::Concrete_Modulus, "上部工コンクリートのヤング係数", kBasic, "条件その３", W::None, 0, 1000, "kN/mm2",
            Z::Unset));

    // 杭寸法
    add(Row(I::Pile_Length, "杭長", kPiles, "杭寸法", W::Pile, 0, 150, "m", Z::Unset_Member));
    add(Row(I::Batter_Angle, "傾斜角", kPiles, "杭寸法", W::Pile, -45, 45, "°"));
    add(Row(I::Pile_Diameter, "杭径", kPiles, "杭寸法", W::Pile, 0, 5000, "mm", Z::Unset_Member));
    // A wall as thick as the radius leaves no pipe.
    add(With(Row(I::Wall_Upper, "杭厚さ１", kPiles, "杭寸法", W::Pile, 0, 200, "mm", Z::Unset_Member),
             {Order::Upper_Strict, Pile_Radius}));
    add(With(Row(I::Section_Change, "断面変化長さ", kPiles, "杭寸法", W::Pile, 0, 150, "m"),
             {Order::Upper, Pile_Length_Of}));
    add(With(Row(I::Wall_Lower, "杭厚さ２", kPiles, "杭寸法", W::Pile, 0, 200, "mm", Z::Unset_Member),
             {Order::Upper_Strict, Pile_Radius}));
    // Open reads an older file's 0 as 100 %; the analysis copy refuses it.
    add(Row(I::Joint_Reduction, "継手位置許容応力度低減率", kPiles, "杭寸法", W::Pile, 1, 100, "%", Z::Unset));
    add(Row(I::Projecting_Length, "突出長(座屈長)", kPiles, "杭寸法", W::Pile, 0, 150, "m"));
    // 0: the pile takes the modulus of all piles.
    add(Row(I::Pile_Own_Modulus, "杭のヤング係数", kPiles, "杭寸法", W::Pile, 0, 1000, "kN/mm2"));
    add(Page_Only(Row(I::Filler_Unit_Weight, "充填材の単位体積重量", kPiles, "杭寸法", W::None, 0, 100, "kN/m3")));
    // Open reads an older file's 0 as the steel's 200, which Brannet takes
    // whatever it holds. No page offers it: each pile's own modulus stands in.
    add(Row(I::Pile_Modulus, "杭のヤング係数", nullptr, "", W::None, 0, 1000, "kN/mm2", Z::Default));
    add(With(Row(I::Corrosion_Level, "範囲上限", kPiles, "腐食", W::Line_Range, kLevelLow, kLevelHigh, "m"),
             {.order = Order::Not_Above,
              .other = Deck_Bottom_Level,
              .level = true,
              .heading = "腐食上限位置が上部工下端高よりも高い位置で入力されている箇所があります"},
             {Order::Below, Range_Above, I::None, true}));
    add(Row(I::Corrosion_Rate, "腐食速度", kPiles, "腐食", W::Line_Range, 0, 10, "mm/年"));
    add(Row(I::Protection_Years, "電気防食有効年数", kPiles, "腐食", W::None, 0, 1000, "年"));
    // A life of 0 checks every pile uncorroded, whatever its rates.
    add(Row(I::Design_Life, "耐用年数", kPiles, "腐食", W::None, 0, 1000, "年", Z::Unset));
    add(Row(I::Protection_Efficiency, "電気防食効率", kPiles, "腐食", W::None, 0, 1, ""));

    // 上部工: the block tables run from the block's edge up, within the block.
    add(With(Row(I::Slab_Weight_Position, "範囲上限の位置", kSuper, "ブロック", W::Slab_Range, 0, 1000, "m"),
             {Order::Upper_Strict, Block_Along_Table}, {Order::Equal, Block_Edge},
             {Order::Not_Below, Range_Row_Above<I::Slab_Weight_Position>}));
    add(Row(I::Slab_Weight, "RC床版自重", kSuper, "ブロック", W::Slab_Range, 0, 1000, "kN/m2", Z::Refused));
    add(With(Row(I::Load_Width_Position, "範囲上限の位置", kSuper, "ブロック", W::Width_Range, 0, 1000, "m"),
             {Order::Upper_Strict, Block_Along_Table}, {Order::Equal, Block_Edge},
             {Order::Not_Below, Range_Row_Above<I::Load_Width_Position>}));
    add(Row(I::Load_Width, "載荷幅", kSuper, "ブロック", W::Width_Range, 0, 1000, "m", Z::Refused));
    add(Row(I::Deck_Slope, "上部工勾配", kSuper, "ブロック", W::None, -100, 100, "%"));
    add(Row(I::Pavement_Thickness, "舗装厚", kSuper, "ブロック", W::None, 0, 100, "m"));
    add(Headed(Applying(Row(I::Slab_Thickness, "連接版厚さ", kSuper, "ブロック", W::None, 0, 100, "m", Z::Unset),
                        With_Slab),
               kSlabHeading));
    add(Headed(Applying(Row(I::Slab_Unit_Weight, "連接版自重", kSuper, "ブロック", W::None, 0, 100, "kN/m3", Z::Unset),
                        With_Slab),
               kSlabHeading));
    add(Row(I::Slab_Pavement, "連接版舗装厚", kSuper, "ブロック", W::None, 0, 100, "m"));
    add(Applying(Row(I::Slab_Pavement_Weight, "連接版の舗装自重", kSuper, "ブロック", W::None, 0, 100, "kN/m3", Z::Unset),
                 With_Slab_Pavement));
    add(Row(I::Slab_Slope, "連接版勾配", kSuper, "ブロック", W::None, -100, 100, "%"));
    add(Row(I::Girder_Modulus, "ホロー桁のヤング係数", kSuper, "ホロー桁(断面)", W::None, 0, 1000, "kN/mm2", Z::Unset));
    add(Row(I::Girder_Concrete_Modulus, "桁間コンクリートのヤング係数", kSuper, "ホロー桁(断面)", W::None, 0, 1000,
            "kN/mm2", Z::Unset));
    const std::pair<Input, const char*> beam_sizes[] = {{I::Beam_A, "受梁の寸法 a"}, {I::Beam_B, "受梁の寸法 b"},
                                                       {I::Beam_C, "受梁の寸法 c"}, {I::Beam_D, "受梁の寸法 d"},
                                                       {I::Beam_E, "受梁の寸法 e"}, {I::Beam_F, "受梁の寸法 f"}};
    for (const auto& [id, name] : beam_sizes)
        add(Headed(Row(id, name, kSuper, "受梁", W::None, 0, 100, "m", Z::Unset), kBeamHeading));
    add(Row(I::Beam_G, "受梁の寸法 g", kSuper, "受梁", W::None, 0, 100, "m"));
    add(Page_Only(Row(I::Beam_7, "受梁の寸法", kSuper, "受梁", W::None, 0, 100, "m")));
    add(Page_Only(Row(I::Beam_8, "受梁の寸法", kSuper, "受梁", W::None, 0, 100, "m")));
    add(Row(I::Beam_Unit_Weight, "受梁の単位体積重量", kSuper, "受梁", W::None, 0, 100, "kN/m3", Z::Unset));
    add(Headed(Row(I::Beam_Depth, "受梁の h の寸法", kSuper, "受梁", W::Beam_Line, 0, 100, "m", Z::Unset), kBeamHeading));
    add(Whole_Number(Row(I::Girders_Per_Span, "桁本数", kSuper, "ホロー桁(断面)", W::None, 1, 100, "本", Z::Unset)));
    add(Row(I::Girder_Unit_Weight, "ホロー桁の単位体積重量", kSuper, "ホロー桁(断面)", W::None, 0, 100, "kN/m3",
            Z::Unset));
    add(Row(I::Girder_Concrete_Unit_Weight, "桁間コンクリートの単位体積重量", kSuper, "ホロー桁(断面)", W::None, 0, 100,
            "kN/m3", Z::Unset));
    add(Row(I::Joint_Extra_Thickness, "連結部の割増厚", kSuper, "ホロー桁(断面)", W::None, 0, 100, "m"));
    // The entered lengths along a girder lie on it.
    const std::pair<Input, const char*> girder_lengths[] = {{I::Girder_L1, "横行間隔長L1"}, {I::Girder_L2, "横行間隔長L2"},
                                                           {I::Girder_P1, "P1"}, {I::Girder_P2, "P2"},
                                                           {I::Girder_Q1, "Q1"}, {I::Girder_Q2, "Q2"}};
    for (const auto& [id, name] : girder_lengths)
        add(With(Row(id, name, kSuper, "ホロー桁(桁長)", W::Girder, 0, 1000, "m"), {Order::Upper, Girder_Length}));
    add(Row(I::Girder_P3, "ホロー桁のP3", nullptr, "", W::Girder, 0, 1000, "m"));
    add(Row(I::Curb_Concrete_Weight, "地覆の単位体積重量", kSuper, "橋面工", W::None, 0, 100, "kN/m3", Z::Unset));
    add(Row(I::Curb_Pavement_Weight, "舗装の単位体積重量", kSuper, "橋面工", W::None, 0, 100, "kN/m3", Z::Unset));
    add(Row(I::Curb_Pavement, "橋面工の舗装厚", kSuper, "橋面工", W::None, 0, 100, "m"));
    add(Row(I::Sea_Curb_Width, "海側地覆の幅", kSuper, "橋面工", W::None, 0, 100, "m"));
    add(Row(I::Land_Curb_Width, "陸側地覆の幅", kSuper, "橋面工", W::None, 0, 100, "m"));

    // 土質条件
    add(Row(I::Alpha_N, "地盤反力係数の推定に用いる係数α（N値→Kh値）", kSoil, "", W::None, 0, 1000, "", Z::Unset));
    add(Row(I::Alpha_E0, "地盤反力係数の推定に用いる係数α（E0値→Kh値）", kSoil, "", W::None, 0, 1000, "", Z::Unset));
    add(Row(I::Clay_Divisor, "粘性土C→N値計算時に使用する式の分母の値（X）", kSoil, "", W::None, 0, 1000, "", Z::Unset));
    // Equal tops would give a layer of no thickness, a top above the one
    // before a profile the walk down the pile takes in the wrong order.
    add(With(Row(I::Layer_Top, "層上限の標高", kSoil, "", W::Pile_Layer, kLevelLow, kLevelHigh, "m"),
             {Order::Below, Layer_Above, I::None, true}));
    add(Row(I::Cohesion, "粘着力（Co）", kSoil, "", W::Pile_Layer, 0, 100000, "kN/m2"));
    add(Row(I::Cohesion_Gradient, "粘着勾配（K）", kSoil, "", W::Pile_Layer, -1000, 1000, "kN/m3"));
    add(Row(I::Cohesion_Level, "粘着力基準高", kSoil, "", W::Pile_Layer, kLevelLow, kLevelHigh, "m"));
    add(Row(I::N_Value, "N値", kSoil, "", W::Pile_Layer, 0, 1000, "回"));
    add(Row(I::Kh, "地盤反力係数（Kh）", kSoil, "", W::Pile_Layer, 0, 10000000, "kN/m3"));
    add(Row(I::E0, "変形係数（E0）", kSoil, "", W::Pile_Layer, 0, 100000000, "kN/m2"));
    add(Row(I::Soil_Unit_Weight, "土の単位体積重量", nullptr, "", W::Pile_Layer, 0, 100, "kN/m3"));
    add(Row(I::Friction_Angle, "内部摩擦角", nullptr, "", W::Pile_Layer, -90, 90, "°"));
    add(Row(I::Wall_Friction_Angle, "壁面摩擦角", nullptr, "", W::Pile_Layer, -90, 90, "°"));
    add(Row(I::Kh_Correction, "水平地盤反力係数の補正係数", nullptr, "", W::None, 0, 1000, ""));
    add(Row(I::Sand_Limit_Correction, "地盤反力度の上限値の補正係数（砂質土）", nullptr, "", W::None, 0, 1000, ""));
    add(Row(I::Clay_Limit_Correction, "地盤反力度の上限値の補正係数（粘性土）", nullptr, "", W::None, 0, 1000, ""));

    // 他外力
    add(Row(I::Surcharge, "上載荷重", kForces, "", W::Case, 0, 1000, "kN/m2"));
    add(Row(I::Action_Height, "作用高さ", kForces, "", W::Case, kLevelLow, kLevelHigh, "m"));
    add(Row(I::Berthing_Force, "接岸力", kForces, "", W::None, -50000, 50000, "kN"));
    add(Row(I::Traction_Force, "牽引力", kForces, "", W::None, -50000, 50000, "kN"));
    add(Row(I::Sea_Water_Weight, "海水の単位体積重量（γw）", kForces, "", W::None, 0, 100, "kN/m3", Z::Unset));
    add(Row(I::Wave_Height, "入射波高（H）", kForces, "", W::None, 0, 100, "m"));
    add(Row(I::Berthing_Block, "接岸力（ブロック当たり）", kForces, "", W::None, -50000, 50000, "kN"));
    add(Row(I::Berthing_Eccentricity, "接岸力の偏心量", kForces, "", W::None, -1000, 1000, "m"));
    add(Row(I::Traction_Block, "牽引力（ブロック当たり）", kForces, "", W::None, -50000, 50000, "kN"));
    add(Row(I::Traction_Eccentricity, "牽引力の偏心量", kForces, "", W::None, -1000, 1000, "m"));
    add(With(Row(I::Load_X, "作用位置（x）", kForces, "", W::Case_Row, 0, 1000, "m"), {Order::Upper, Block_Under_Load},
             {Order::Distinct, Earlier_Load_At}));
    add(Row(I::Load_V, "鉛直荷重（V）", kForces, "", W::Case_Row, -50000, 50000, "kN"));
    add(Row(I::Load_H, "水平荷重（H）", kForces, "", W::Case_Row, -50000, 50000, "kN"));
    add(Row(I::Load_M, "モーメント（M）", kForces, "", W::Case_Row, -50000, 50000, "kN･m"));
    // 0 is a span never given a coefficient: 1, as the page shows it.
    add(Row(I::Uplift_Factor, "揚圧力係数（k）", kForces, "揚圧力係数kの設定", W::Span, 0, 1000, "", Z::Default));
    add(Row(I::Crane_Position, "クレーン水平荷重作用位置", nullptr, "", W::None, -1000, 1000, "m"));
    add(Row(I::Crane_Horizontal, "クレーン水平荷重", nullptr, "", W::None, -50000, 50000, "kN"));
    add(Row(I::Crane_Moment, "クレーンのモーメント", nullptr, "", W::None, -50000, 50000, "kN･m"));

    // 計算条件
    // 0 with "入力値を用いる" would leave the frame's deck without a section.
    add(Applying(Row(I::Loading_Width, "上部工－断面諸元　幅", kCalc, "計算条件", W::None, 0, 1000, "m", Z::Unset),
                 Width_Entered));
    // Open reads an older file's 0 as 3; the analysis copy refuses it.
    add(Row(I::Embedment_X, "根入れ長の検討の分子Xの値", kCalc, "計算条件", W::None, 0.01, 100, "", Z::Unset));
    add(Row(I::Design_Seismic, "設計震度", kCalc, "計算条件", W::None, 0, 2, ""));
    add(Row(I::Regional_Seismic, "地域別震度", kCalc, "計算条件", W::None, 0, 2, ""));
    add(Row(I::Ground_Factor, "地盤種別係数", kCalc, "計算条件", W::None, 0, 10, "", Z::Unset));
    add(Row(I::Importance_Factor, "重要度係数", kCalc, "計算条件", W::None, 0, 10, "", Z::Unset));
    add(Row(I::Driven_N1, "杭先端位置でのN値（N1）", kCalc, "支持力", W::Pile, 0, 1000, "回"));
    add(Row(I::Driven_N2, "杭先端から4×杭径の範囲内の平均N値（N2）", kCalc, "支持力", W::Pile, 0, 1000, "回"));
    add(Row(I::Plugging_Ratio, "杭の閉塞率（α）", kCalc, "支持力", W::Pile, 0, 1, ""));
    add(Row(I::Embedment_Ratio, "支持層への換算根入れ／杭径（a）", kCalc, "支持力", W::Pile, 0, 1000, ""));
    add(Row(I::Final_Blow_N, "先端地盤平均N値（N）", kCalc, "支持力", W::Pile, 0, 1000, "回"));
    add(Row(I::Sand_Tip_N, "先端地盤平均N値（N）", kCalc, "支持力", W::Pile, 0, 1000, "回"));
    add(Row(I::Gravel_Tip_N, "先端地盤平均N値（N）", kCalc, "支持力", W::Pile, 0, 1000, "回"));
    add(Row(I::Clay_Tip_Qu, "一軸圧縮強度（qu）", kCalc, "支持力", W::Pile, 0, 100000, "kN/m2"));
    add(Row(I::Plugging_Effect, "開端杭の閉塞効力（η）", kCalc, "支持力", W::Pile, 0, 1, ""));
    add(Row(I::Embedded_Tip_N, "先端抵抗N値（N）", kCalc, "支持力", W::Pile, 0, 1000, "回"));
    // γi, γm and γb multiply or divide a resistance: 0 would pass every check
    // or divide by nothing.
    const std::pair<Input, const char*> structure[] = {{I::Structure_Factor_Normal, "構造物係数 γi（常時）"},
                                                      {I::Structure_Factor_Seismic, "構造物係数 γi（地震時）"},
                                                      {I::Structure_Factor_Traction, "構造物係数 γi（牽引時）"},
                                                      {I::Structure_Factor_Berthing, "構造物係数 γi（接岸時）"}};
    for (const auto& [id, name] : structure)
        add(Applying(Row(id, name, kCalc, "杭頭部の検討１", W::None, 0, 10, "", Z::Unset), Limit_State));
    // The load factors, the left box of each load and both of the dead load:
    // a factor of 0 takes the load away. The right box of a variable action
    // is its favourable factor, which is 0 where the action is absent.
    const struct {
        Input left, right;
        const char *left_name, *right_name;
    } loads[] = {
        {I::Dead_Load_Factor_Left, I::Dead_Load_Factor_Right, "荷重係数 γf（自重　左）", "荷重係数 γf（自重　右）"},
        {I::Surcharge_Factor_Left, I::Surcharge_Factor_Right, "荷重係数 γf（常時 積載　左）",
         "荷重係数 γf（常時 積載　右）"},
        {I::Seismic_Surcharge_Factor_Left, I::Seismic_Surcharge_Factor_Right, "荷重係数 γf（地震時 積載　左）",
         "荷重係数 γf（地震時 積載　右）"},
        {I::Seismic_Force_Factor_Left, I::Seismic_Force_Factor_Right, "荷重係数 γf（地震力　左）",
         "荷重係数 γf（地震力　右）"},
        {I::Crane_Factor_Left, I::Crane_Factor_Right, "荷重係数 γf（常時 クレーン　左）",
         "荷重係数 γf（常時 クレーン　右）"},
        {I::Seismic_Crane_Factor_Left, I::Seismic_Crane_Factor_Right, "荷重係数 γf（地震時 クレーン　左）",
         "荷重係数 γf（地震時 クレーン　右）"},
        {I::Berthing_Factor_Left, I::Berthing_Factor_Right, "荷重係数 γf（接岸力・牽引力　左）",
         "荷重係数 γf（接岸力・牽引力　右）"},
        {I::Uplift_Load_Factor_Left, I::Uplift_Load_Factor_Right, "荷重係数 γf（揚圧力　左）",
         "荷重係数 γf（揚圧力　右）"},
        {I::Storm_Factor_Left, I::Storm_Factor_Right, "荷重係数 γf（暴風時作用力　左）",
         "荷重係数 γf（暴風時作用力　右）"}};
    for (const auto& l : loads) {
        const bool storm = l.left == I::Storm_Factor_Left;
        Input_Rule left = Applying(Row(l.left, l.left_name, kCalc, "杭頭部の検討１", W::None, 0, 10, "", Z::Unset), Limit_State);
        Input_Rule right = Row(l.right, l.right_name, kCalc, "杭頭部の検討１", W::None, 0, 10, "",
                               l.left == I::Dead_Load_Factor_Left ? Z::Unset : Z::Value);
        if (right.zero == Z::Unset) right = Applying(right, Limit_State);
        add(storm ? Page_Only(left) : left);
        add(storm ? Page_Only(right) : right);
    }
    add(Applying(Row(I::Material_Factor, "材料係数（γm）", kCalc, "杭頭部の検討１", W::None, 0, 10, "", Z::Unset), Limit_State));
    const std::pair<Input, const char*> member[] = {
        {I::Member_Factor_Punching, "部材係数 γb（押込み／引抜きせん断の検討）"},
        {I::Member_Factor_Axial, "部材係数 γb（軸方向力に対する検討）"},
        {I::Member_Factor_Moment, "部材係数 γb（杭頭モーメントに対する検討）"},
        {I::Member_Factor_Horizontal, "部材係数 γb（水平方向の押抜きせん断の検討）"}};
    for (const auto& [id, name] : member)
        add(Applying(Row(id, name, kCalc, "杭頭部の検討１", W::None, 0, 10, "", Z::Unset), Limit_State));
    // A pile head lies in the deck: its embedment and the thicknesses that
    // resist its punching are parts of the deck's depth. A 0 is a pile head
    // not entered (the punching stress would divide by it): the run's pile
    // checks name a studied pile's.
    add(With(Row(I::Embedment, "埋め込み長", kCalc, "杭頭部の検討２", W::Pile, 0, 150, "m", Z::Unset_Member),
             {Order::Upper, Deck_Depth}));
    add(With(Row(I::Push_Effective, "押込み有効厚", kCalc, "杭頭部の検討２", W::Pile, 0, 100, "m", Z::Unset_Member),
             {Order::Upper, Deck_Depth}));
    add(With(Row(I::Pull_Effective, "引抜き有効厚", kCalc, "杭頭部の検討２", W::Pile, 0, 100, "m", Z::Unset_Member),
             {Order::Upper, Deck_Depth}));
    // A ratio of 0 leaves the punching capacity nothing (βp = 0): a pile
    // head not entered, as its thicknesses.
    add(Row(I::Push_Reinforcement, "押込み鉄筋比", kCalc, "杭頭部の検討２", W::Pile, 0, 1, "", Z::Unset_Member));
    add(Row(I::Pull_Reinforcement, "引抜き鉄筋比", kCalc, "杭頭部の検討２", W::Pile, 0, 1, "", Z::Unset_Member));
    // An edge distance of 0 leaves no concrete to resist the pile head's push.
    const std::pair<Input, const char*> edges[] = {
        {I::Edge_Perpendicular_Plus, "有効縁端距離　水平力+（法線直角方向）"},
        {I::Edge_Perpendicular_Minus, "有効縁端距離　水平力-（法線直角方向）"},
        {I::Edge_Parallel_Plus, "有効縁端距離　水平力+（法線平行方向）"},
        {I::Edge_Parallel_Minus, "有効縁端距離　水平力-（法線平行方向）"}};
    for (const auto& [id, name] : edges) add(Row(id, name, kCalc, "杭頭部の検討２", W::Pile, 0, 100, "m", Z::Unset_Member));
    // 0 is a pile line never set: one pile.
    add(Whole_Number(Row(I::Pile_Count, "杭本数", kCalc, "計算条件", W::Line, 1, 100, "本", Z::Default)));
    return t;
}

const std::vector<Input_Rule>& Rules() {
    static const std::vector<Input_Rule> rules = [] {
        auto t = Make_Rules();
        if (t.size() != static_cast<std::size_t>(kInputCount)) throw std::logic_error("the input table misses rows");
        for (std::size_t k = 0; k < t.size(); ++k)
            if (static_cast<std::size_t>(t[k].id) != k) throw std::logic_error("the input table is out of order");
        return t;
    }();
    return rules;
}

const char* Direction_Name(int d) { return d == 0 ? "法線平行方向" : "法線直角方向"; }

}  // namespace

std::string Case_Name(int c) {
    if (c < 0 || c >= exchange::kLoadCases) return "";
    return std::string(c < exchange::kStudyGroups ? "法線直角方向 " : "法線平行方向 ") +
           exchange::kStudyGroupNames[exchange::StudyGroupOfLoadCase(c)];
}

const Input_Rule& Rule(Input id) {
    const auto& rules = Rules();
    const auto k = static_cast<std::size_t>(id);
    if (k >= rules.size()) throw std::logic_error("no row for this input");
    return rules[k];
}

std::span<const Input_Rule> Input_Rules() { return Rules(); }

int Relation_Of(Input id, Order order) {
    const auto& relations = Rule(id).relations;
    for (std::size_t k = 0; k < relations.size(); ++k)
        if (relations[k].order == order) return static_cast<int>(k);
    return -1;
}

std::string Place_Name(Where where, const Input_Place& p) {
    const auto pile = [&] { return common::PileName(100 * p.i + p.j); };
    switch (where) {
    case Where::None: return "";
    case Where::Pile: return "（" + pile() + "）";
    case Where::Pile_Layer: return "（" + pile() + "　" + std::to_string(p.k) + "層目）";
    case Where::Line_Range: return "（杭 " + std::to_string(p.j) + " 列目の " + std::to_string(p.k) + " 行目）";
    case Where::Line: return "（" + std::string(Direction_Name(p.d)) + " " + std::to_string(p.k) + "列目）";
    case Where::Slab_Range:
        return "（RC床版自重（" + std::string(Direction_Name(p.d == 1 ? 1 : 0)) + "）の " + std::to_string(p.k) +
               " 行目）";
    case Where::Width_Range:
        return "（載荷幅（" + std::string(Direction_Name(p.d == 1 ? 1 : 0)) + "）の " + std::to_string(p.k) + " 行目）";
    case Where::Beam_Line: return "（" + std::to_string(p.k) + "列目）";
    case Where::Girder: return "（区間" + std::to_string(p.k) + "）";
    case Where::Case: return "（" + Case_Name(p.c) + "）";
    case Where::Case_Row: return "（" + Case_Name(p.c) + "の集中荷重 " + std::to_string(p.k) + " 行目）";
    case Where::Span: return "（" + std::string(Direction_Name(p.d)) + " スパン" + std::to_string(p.k) + "）";
    }
    return "";
}

std::string Item_Name(Input id, const Input_Place& place) {
    const Input_Rule& r = Rule(id);
    return r.name + Place_Name(r.where, place);
}

std::string Shown_Value(double value, const char* unit) {
    // A value of a hundred digits is named by its exponent.
    std::string shown =
        std::fabs(value) < 1e9 ? common::FormatPattern(value, "0.0##") : common::FormatPrintf("%.6g", value);
    const std::string_view u = unit ? unit : "";
    if (u.empty()) return shown;
    return shown + (u == "°" ? "" : " ") + std::string(u);
}

std::string Input_Finding::Heading() const {
    if (input == Input::None) return "入力できる範囲を外れた値があります";
    const Input_Rule& r = Rule(input);
    if (relation >= 0 && r.relations.at(static_cast<std::size_t>(relation)).heading)
        return r.relations.at(static_cast<std::size_t>(relation)).heading;
    if (kind == Finding::Not_Entered) return r.heading ? r.heading : "入力されていない値があります";
    return "入力できる範囲を外れた値があります";
}

std::string Input_Finding::Listed() const {
    if (line <= 0) return text;
    if (other_line <= 0 || other_line == line) return text + "（" + std::to_string(line) + " 行目）";
    return text + "（" + std::to_string(std::min(line, other_line)) + "・" + std::to_string(std::max(line, other_line)) +
           " 行目）";
}

namespace {

// The rows whose 0 no new project holds: the template gives each a value.
bool Given_By_New_Project(Input id) {
    switch (id) {
    case Input::Concrete_Strength:
    case Input::Concrete_Modulus:
    case Input::Design_Life:
    case Input::Slab_Unit_Weight:
    case Input::Slab_Pavement_Weight:
    case Input::Alpha_N:
    case Input::Alpha_E0:
    case Input::Clay_Divisor:
    case Input::Sea_Water_Weight:
    case Input::Structure_Factor_Normal:
    case Input::Structure_Factor_Seismic:
    case Input::Structure_Factor_Traction:
    case Input::Structure_Factor_Berthing:
    case Input::Dead_Load_Factor_Left:
    case Input::Dead_Load_Factor_Right:
    case Input::Surcharge_Factor_Left:
    case Input::Seismic_Surcharge_Factor_Left:
    case Input::Seismic_Force_Factor_Left:
    case Input::Crane_Factor_Left:
    case Input::Seismic_Crane_Factor_Left:
    case Input::Berthing_Factor_Left:
    case Input::Uplift_Load_Factor_Left:
    case Input::Material_Factor:
    case Input::Member_Factor_Punching:
    case Input::Member_Factor_Axial:
    case Input::Member_Factor_Moment:
    case Input::Member_Factor_Horizontal: return Rule(id).zero == Zero::Unset;
    default: return false;
    }
}

}  // namespace

bool Listed_At_Open(const Input_Finding& f) {
    return f.kind != Finding::Not_Entered || (f.relation < 0 && f.input != Input::None && Given_By_New_Project(f.input));
}

std::string Value_Range::Text() const { return common::limits::RangeText(bound) + extent; }

Value_Range Range_Of(Input id) { return {Rule(id).bound, ""}; }

Value_Range Range_At(const Project_Data& data, Input id, const Input_Place& place) {
    const Input_Rule& r = Rule(id);
    Value_Range range{r.bound, ""};
    for (const auto& rel : r.relations) {
        if (rel.order != Order::Upper && rel.order != Order::Upper_Strict) continue;
        const auto extent = rel.other ? rel.other(data, place, 0.0) : std::nullopt;
        if (!extent || !(extent->value < range.bound.high)) continue;
        range.bound.high = extent->value;
        range.bound.below_high = rel.order == Order::Upper_Strict;
        range.extent = "（" + extent->name + "）";
    }
    return range;
}

bool Readable(Input id, double value) { return common::limits::Readable(value, Rule(id).bound); }

bool Applies(const Project_Data& data, Input id) {
    const Input_Rule& r = Rule(id);
    return r.zero == Zero::Unset && (!r.applies || r.applies(data));
}

Input_Finding Not_Entered(Input id, const Input_Place& place) {
    return {id, place, Finding::Not_Entered, Item_Name(id, place) + " が入力されていません"};
}

std::optional<Input_Finding> Judge_Range(const Project_Data& data, Input id, const Input_Place& place, double value) {
    const Input_Rule& r = Rule(id);
    if (r.bound.zero_unset && value == 0) return std::nullopt;
    const Value_Range range = Range_At(data, id, place);
    const bool within = common::limits::Within(value, range.bound);
    if (within && (!r.whole || value == std::trunc(value))) return std::nullopt;
    if (within)
        return Input_Finding{id, place, Finding::Out_Of_Range,
                             Item_Name(id, place) + " " + Shown_Value(value, r.bound.unit) + " は整数ではありません（範囲 " +
                                 range.Text() + "の整数）"};
    return Input_Finding{id, place, Finding::Out_Of_Range,
                         Item_Name(id, place) + " " + Shown_Value(value, r.bound.unit) + " が範囲 " + range.Text() +
                             " を外れています"};
}

namespace {

// "より低い値", "以下の値": what the subject must be against the other.
std::string Wanted(Order order, bool level, bool seen_from_other) {
    const char* lower = level ? "低い" : "小さい";
    const char* higher = level ? "高い" : "大きい";
    switch (order) {
    case Order::Below: return std::string("より") + (seen_from_other ? higher : lower) + "値";
    case Order::Not_Above: return seen_from_other ? "以上の値" : "以下の値";
    case Order::Not_Below: return seen_from_other ? "以下の値" : "以上の値";
    default: return "";
    }
}

// "より低くありません", "より大きくなっています": how the subject breaks the order.
std::string Breaks(Order order, bool level) {
    const char* lower = level ? "低く" : "小さく";
    const char* higher = level ? "高く" : "大きく";
    switch (order) {
    case Order::Below: return std::string("より") + lower + "ありません";
    case Order::Not_Above: return std::string("より") + higher + "なっています";
    case Order::Not_Below: return std::string("より") + lower + "なっています";
    default: return "";
    }
}

bool Holds(Order order, double value, double other) {
    switch (order) {
    case Order::Below: return value < other;
    case Order::Not_Above: return value <= other;
    case Order::Not_Below: return value >= other;
    case Order::Equal: return value == other;
    default: return true;
    }
}

// A relation judged; `pairs`: both sides of a pair still 0 are a pair not
// yet entered rather than a broken relation (a file's, not a typed entry's).
std::optional<Input_Finding> Broken(Input id, const Input_Place& place, double value, int k, const Other& other, bool pairs);

}  // namespace

std::optional<Input_Finding> Judge_Relation(Input id, const Input_Place& place, double value, int k, const Other& other) {
    return Broken(id, place, value, k, other, false);
}

namespace {

std::optional<Input_Finding> Broken(Input id, const Input_Place& place, double value, int k, const Other& other, bool pairs) {
    if (k < 0) return std::nullopt;
    const Input_Rule& r = Rule(id);
    const Relation& rel = r.relations.at(static_cast<std::size_t>(k));
    if (pairs && rel.pair_unset && value == 0 && other.value == 0)
        return Input_Finding{id, place, Finding::Not_Entered,
                             other.name + "・" + Item_Name(id, place) + " が入力されていません", 0, k};
    if (rel.order == Order::None || rel.order == Order::Upper || rel.order == Order::Upper_Strict)
        return std::nullopt;  // said as the range
    if (rel.order != Order::Distinct && Holds(rel.order, value, other.value)) return std::nullopt;
    const std::string subject = Item_Name(id, place) + " " + Shown_Value(value, r.bound.unit);
    // Two boxes of one page a file holds out of order: either may be the
    // one to mend, and both are named alike.
    if (pairs && rel.other_input != Input::None && !Wanted(rel.order, rel.level, false).empty())
        return Input_Finding{id, place, Finding::Out_Of_Order,
                             subject + " が " + other.name + " " + Shown_Value(other.value, r.bound.unit) + " " +
                                 Breaks(rel.order, rel.level) + "（どちらかを直して下さい）",
                             0, k};
    switch (rel.order) {
    case Order::Distinct:
        return Input_Finding{id, place, Finding::Out_Of_Order,
                             subject + " は " + other.name + "と同じ位置です（荷重作用位置は重複させないで下さい）", 0, k};
    case Order::Equal:
        return Input_Finding{id, place, Finding::Out_Of_Order,
                             subject + " は " + other.name + "（" + Shown_Value(other.value, r.bound.unit) +
                                 "）にして下さい",
                             0, k};
    default:
        return Input_Finding{id, place, Finding::Out_Of_Order,
                             subject + " は " + other.name + " " + Shown_Value(other.value, r.bound.unit) + " " +
                                 Wanted(rel.order, rel.level, false) + "にして下さい",
                             0, k};
    }
}

std::optional<Input_Finding> Relation_In(const Project_Data& data, Input id, const Input_Place& place, double value, int k,
                                         bool pairs) {
    if (k < 0) return std::nullopt;
    const Relation& rel = Rule(id).relations.at(static_cast<std::size_t>(k));
    if (rel.order == Order::None || !rel.other) return std::nullopt;
    const auto other = rel.other(data, place, value);
    if (!other) return std::nullopt;
    return Broken(id, place, value, k, *other, pairs);
}

}  // namespace

std::optional<Input_Finding> Judge_Relation(const Project_Data& data, Input id, const Input_Place& place, double value,
                                            int k) {
    return Relation_In(data, id, place, value, k, true);
}

std::optional<Input_Finding> Judge(const Project_Data& data, Input id, const Input_Place& place, double value) {
    const Input_Rule& r = Rule(id);
    if (r.bound.zero_unset && value == 0) {
        if (Applies(data, id) && Given_By_New_Project(id)) return Not_Entered(id, place);
        return std::nullopt;
    }
    if (auto f = Judge_Range(data, id, place, value)) return f;
    for (int k = 0; k < 3; ++k)
        if (auto f = Judge_Relation(data, id, place, value, k); f && f->kind != Finding::Not_Entered) return f;
    return std::nullopt;
}

std::optional<std::string> Judge_From_Other(Input id, int k, const Other& typed, const std::string& value_name,
                                            double value) {
    if (k < 0) return std::nullopt;
    const Input_Rule& r = Rule(id);
    const Relation& rel = r.relations.at(static_cast<std::size_t>(k));
    if (rel.order != Order::Below && rel.order != Order::Not_Above && rel.order != Order::Not_Below) return std::nullopt;
    if (Holds(rel.order, value, typed.value)) return std::nullopt;
    return typed.name + " " + Shown_Value(typed.value, r.bound.unit) + " は " + value_name + " " +
           Shown_Value(value, r.bound.unit) + " " + Wanted(rel.order, rel.level, true) + "にして下さい";
}

std::optional<std::string> Entry_Refusal(const Project_Data& data, Input id, const Input_Place& place, double value,
                                         bool relations) {
    const Input_Rule& r = Rule(id);
    const Value_Range range = Range_At(data, id, place);
    if (!common::limits::Within(value, range.bound) || (r.whole && value != std::trunc(value)))
        return Entry_Message(r.name, range, r.whole);
    for (int k = 0; relations && k < 3; ++k)
        if (auto f = Relation_In(data, id, place, value, k, false)) return f->text;
    return std::nullopt;
}

std::string Entry_Message(const std::string& name, const Value_Range& range, bool whole) {
    return name + "は " + range.Text() + (range.bound.above_low || range.bound.below_high || !range.extent.empty() ? "" : " ") +
           (whole ? "の範囲の整数で入力して下さい" : "の範囲で入力して下さい");
}

}  // namespace harlune
