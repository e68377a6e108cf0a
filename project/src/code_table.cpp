// The codes of the input table: each code's list of choices in its page's
// words, and the one judging of a number a file holds for it.
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "common/format.hpp"
#include "common/steel_grades.hpp"
#include "project/input_table.hpp"

namespace harlune {

namespace {
// Apart from the number rows' names, which a unity build puts beside these.
namespace code_rows {

// Page names, held once so that rows of one page name it alike in a refusal.
constexpr const char* kBasic = "基本条件";
constexpr const char* kPiles = "杭寸法";
constexpr const char* kSuper = "上部工";
constexpr const char* kDriving = "打設条件";
constexpr const char* kSoil = "土質条件";
constexpr const char* kForces = "他外力";
constexpr const char* kCalc = "計算条件";

// A check box: ticked or not.
constexpr Choice kTicked[] = {{0, "チェックなし"}, {1, "チェックあり"}};
// Shared by the study direction and the beam direction. The load direction has a list of its own
// because it must also take -1.
constexpr Choice kDirections[] = {{0, "法線直角方向"}, {1, "法線平行方向"}};
constexpr Choice kConsidered[] = {{0, "考慮しない"}, {1, "考慮する"}};
constexpr Choice kDoes[] = {{0, "しない"}, {1, "する"}};
// Uplift, traction and berthing share this list; a change of wording shows in all three.
constexpr Choice kSituation[] = {{0, "常時"}, {1, "異常時"}};
constexpr Choice kForceInput[] = {{0, "直接入力"}, {1, "自動計算"}};
constexpr Choice kCorrosionState[] = {{0, "腐食前を使用"}, {1, "腐食後を使用"}};
constexpr Choice kCurbShapes[] = {{0, "パターンＡ"}, {1, "パターンＢ"}};
constexpr Choice kCraneStates[] = {{0, "休止時"}, {1, "作業時"}};
// The deck's and the connecting slab's joints, as the basic page lists them.
constexpr Choice kJoints[] = {{0, "固定"}, {1, "ピン"}, {2, "水平ローラー"}, {3, "剛結(自由)"}, {4, "鉛直ローラー"}};

constexpr Choice kPierTypes[] = {{0, "ＰＣ桟橋"}, {1, "ＲＣ桟橋"}};
constexpr Choice kPierShapes[] = {{0, "直杭式横桟橋"}, {1, "斜杭式横桟橋"}};
constexpr Choice kRunModes[] = {{0, "伝達マトリックス+フレーム計算"}, {1, "フレーム計算"}};
constexpr Choice kDesignMethods[] = {{0, "許容応力度法"}, {1, "限界状態設計法"}};
constexpr Choice kStudiedSense[] = {{0, "→"}, {1, "←"}};
constexpr Choice kSlabTreatments[] = {{0, "部材として計算"}, {1, "荷重として計算"}};
// The two rules part only at exact halves: rounded to whole numbers, 2.5 becomes 3 under rule B
// and 2 under rule A.
constexpr Choice kRounding[] = {{0, "四捨五入（JIS Z8401 規則B）"}, {1, "五捨五入（JIS Z8401 規則A）"}};
constexpr Choice kLevelKinds[] = {{0, "直接入力"}, {1, "仮想地表面"}};
constexpr Choice kProtections[] = {{0, "防食なし"}, {1, "電気防食"}, {2, "塗覆装防食"}};
constexpr Choice kSeismicMethods[] = {{0, "直接入力"}, {1, "係数より計算"}};
constexpr Choice kFrameModels[] = {{0, "上部工を杭列毎に分担して検討（標準）"}, {1, "上部工全体で検討"}};
constexpr Choice kBeamSections[] = {
    {0, "連接部 + 杭頭部の長さを使用"}, {1, "連接部 + 一般部の長さを使用"}, {2, "連接部の長さを使用"}};
constexpr Choice kGirderJoints[] = {{0, "剛結"}, {1, "ピン"}};
constexpr Choice kLengthBases[] = {{0, "KSの長さから算定"}, {1, "GLの長さから算定"}};
constexpr Choice kCatalogue[] = {{0, "用いない"}, {1, "カタログ値を用いる"}};
// The first three of the joints above with the same codes; a pile tip with code 3 or 4 is refused.
constexpr Choice kTips[] = {{0, "固定"}, {1, "ピン"}, {2, "水平ローラー"}};
constexpr Choice kLengthSettings[] = {{0, "上部工厚の1/2の高さ～杭先端までの長さ"}, {1, "上部工下端～杭先端までの長さ"}};
constexpr Choice kHeadCuts[] = {{0, "カットしない"}, {1, "カットする"}};
constexpr Choice kEmbedmentChecks[] = {{0, "L≧X/βで検討"}, {1, "∑βiLi≧Xで検討"}};
constexpr Choice kBucklings[] = {{0, "突出長のみ"}, {1, "突出長 + 1/β"}};
constexpr Choice kStressChecks[] = {{0, "最大ﾓｰﾒﾝﾄで照査"}, {1, "各断面諸元で照査"}};
constexpr Choice kSectionRanges[] = {{0, "継手位置まで照査"}, {1, "全断面区間で照査"}};
constexpr Choice kInclinations[] = {{0, "法線直角方向"}, {1, "法線方向"}};
// Every reader counts a pile's support lines by the driving method: each
// method its own.
constexpr Choice kDrivingMethods[] = {
    {0, "打込鋼管"}, {1, "中堀鋼管（道路橋示方書）"}, {2, "埋込み杭（漁港構造物の設計ガイド）"}};
constexpr Choice kSkinFrictionRules[] = {
    {0, "砂質土　N≦50，粘性土　0.5c（≦100）"}, {1, "砂質土　2N（≦100），粘性土　0.8c（≦100）"}};
constexpr Choice kConstructionMethods[] = {{0, "最終打撃方式"},
                                           {1, "ｾﾒﾝﾄﾐﾙｸ噴出攪拌方式（先端砂層）"},
                                           {2, "ｾﾒﾝﾄﾐﾙｸ噴出攪拌方式（先端砂礫層）"},
                                           {3, "ｺﾝｸﾘｰﾄ打設方式（砂礫層及び砂層）"},
                                           {4, "ｺﾝｸﾘｰﾄ打設方式（良質な砂礫層）"},
                                           {5, "ｺﾝｸﾘｰﾄ打設方式（硬質粘性土層）"}};
constexpr Choice kSkinFrictionStudies[] = {{0, "検討せず"}, {1, "検討する"}};
constexpr Choice kBearingLayers[] = {
    {0, "支○負○"}, {1, "支持地盤"}, {2, "支○負×"}, {3, "支×負○"}, {4, "支×負×"}};
// These codes begin at 1, so a 0 in the file is refused. Choices are found by their code and not
// by their place in the list, which lets a list start anywhere.
constexpr Choice kKhMethods[] = {{1, "Kｈ値直接入力"},
                                 {2, "Kｈ = 1500･N"},
                                 {3, "N値→Kｈ値(横山の図)"},
                                 {4, "N値→Kｈ値(道路橋示方書)"},
                                 {5, "E0値→Kｈ値(道路橋示方書)"},
                                 {6, "粘性土qu→N値→Kｈ値"}};
// The basic page's study direction writes -1 for 法線平行方向.
constexpr Choice kLoadDirections[] = {{0, "法線直角方向"}, {1, "法線平行方向"}, {-1, "法線平行方向", true}};
// Code 2 stands for a free entry, not for a third fixed formula.
constexpr Choice kUpliftFormulas[] = {{0, "P = 2･γw･H"}, {1, "P = 4･γw･H"}, {2, "任意指定"}};
constexpr Choice kCraneLoads[] = {{0, "────"}, {1, "クレーン"}};

// The steel grades, by their code.
const std::vector<Choice>& Grades() {
    // The code is the grade's position in kSteelGrades, so reordering that table would change what
    // the codes in existing files mean. The list is static because the rules keep a span over it:
    // it must outlive them and must not grow once built.
    static const std::vector<Choice> grades = [] {
        std::vector<Choice> g;
        for (std::size_t k = 0; k < std::size(common::kSteelGrades); ++k)
            g.push_back({static_cast<int>(k), common::kSteelGrades[k].name});
        return g;
    }();
    return grades;
}

using C = Code;
using W = Where;

// One row for each Code, in the order of the enumeration, because Rule finds a row by its
// position. A new code needs its row at the same place here, or Rules throws. Rows refer to the
// choice lists and do not copy them.
std::vector<Code_Rule> Make_Rules() {
    std::vector<Code_Rule> t;
    // The defaulted place, W::None, is for values held once in the project. Others say whether the
    // value belongs to a pile, a layer, a load case or a row, which Item_Name passes on to name
    // the spot.
    auto add = [&](Code id, const char* name, const char* page, const char* tab, std::span<const Choice> choices,
                   Where where = W::None) { t.push_back({id, name, page, tab, where, choices}); };
    add(C::Pier_Type, "桟橋種類", kBasic, "条件その１", kPierTypes);
    // A null page marks a value that no page offers, and Page_Place then says that only the
    // project file holds it. The tab is an empty string where there is none, not null, since
    // Page_Place reads its first character.
    add(C::Pier_Shape, "桟橋の形状", nullptr, "", kPierShapes);
    add(C::Run_Mode, "計算方法", nullptr, "", kRunModes);
    add(C::Design_Method, "設計法", kBasic, "条件その１", kDesignMethods);
    add(C::Calc_Direction, "検討方向", kBasic, "条件その１", kDirections);
    // The name goes into the refusal as it stands, so it must make sense away from its page.
    add(C::One_Direction, "一方向のみ検討", kCalc, "杭頭部の検討１", kTicked);
    add(C::Studied_Direction, "一方向のみ検討の向き", kCalc, "杭頭部の検討１", kStudiedSense);
    add(C::Check_Punching, "押込み／引抜きせん断の検討", kCalc, "杭頭部の検討１", kTicked);
    add(C::Check_Axial, "軸方向力に対する検討", kCalc, "杭頭部の検討１", kTicked);
    add(C::Check_Moment, "杭頭モーメントに対する検討", kCalc, "杭頭部の検討１", kTicked);
    add(C::Check_Horizontal, "水平方向の押抜きせん断の検討", kCalc, "杭頭部の検討１", kTicked);
    // The studied conditions are separate ticks, each judged by itself; no rule here asks that at
    // least one be set.
    add(C::Study_Normal, "検討条件の常時", kBasic, "条件その１", kTicked);
    add(C::Study_Seismic, "検討条件のレベル1地震動", kBasic, "条件その１", kTicked);
    add(C::Study_Crane, "検討条件のクレーン設置時", kBasic, "条件その１", kTicked);
    add(C::Study_Crane_Seismic, "検討条件のクレーン設置時（レベル1地震動）", kBasic, "条件その１", kTicked);
    add(C::Study_Traction, "検討条件の牽引時", kBasic, "条件その１", kTicked);
    add(C::Study_Berthing, "検討条件の接岸時", kBasic, "条件その１", kTicked);
    add(C::Slab_Treatment, "連接版の考え方", kBasic, "条件その３", kSlabTreatments);
    add(C::Deck_Joint, "上部工の結合条件", kBasic, "条件その３", kJoints);
    add(C::Slab_Joint, "連接版の結合条件", kBasic, "条件その３", kJoints);
    add(C::Beam_Direction, "受梁の設置方向", kBasic, "条件その１", kDirections);
    add(C::Rounding, "丸め方法", kCalc, "その他", kRounding);
    add(C::Width_Input, "上部工－断面諸元　幅の入力値を用いる", kCalc, "計算条件", kTicked);
    // Corrosion is entered by range along each line, so these two rows name the line and range in
    // a refusal.
    add(C::Level_Kind, "範囲上限の指定方法", kPiles, "腐食", kLevelKinds, W::Line_Range);
    add(C::Protection, "防食方法", kPiles, "腐食", kProtections, W::Line_Range);
    add(C::Seismic_Method, "設計震度の与え方", kCalc, "計算条件", kSeismicMethods);
    add(C::Frame_Model, "フレームモデルの考え方", kCalc, "計算条件", kFrameModels);
    add(C::Pile_Counts_Used, "検討位置での杭諸元の変更（本数設定）", kCalc, "計算条件", kTicked);
    add(C::Free_Load_Width, "載荷幅の任意入力", kSuper, "ブロック", kTicked);
    add(C::Beam_Section, "受梁(水平部)の断面のとり方", kSuper, "受梁", kBeamSections);
    add(C::Girder_Joint, "ホロー桁との結合条件", kSuper, "受梁", kGirderJoints);
    add(C::Girder_Length_Basis, "荷重の考え方", kSuper, "ホロー桁(桁長)", kLengthBases);
    add(C::Sea_Curb_Shape, "海側地覆の形状", kSuper, "橋面工", kCurbShapes);
    add(C::Land_Curb_Shape, "陸側地覆の形状", kSuper, "橋面工", kCurbShapes);
    // Both wall parts take the same grades, so one list serves the two rows and a grade added
    // there is at once accepted for both.
    add(C::Grade_Upper, "杭種", kPiles, "杭寸法", Grades(), W::Pile);
    add(C::Grade_Lower, "杭種２", kPiles, "杭寸法", Grades(), W::Pile);
    add(C::Catalogue_Used, "カタログ値", kPiles, "杭寸法", kCatalogue, W::Pile);
    add(C::Tip_Condition, "杭先端支持条件", kCalc, "計算条件", kTips);
    add(C::Length_Setting, "杭長の設定方法", kPiles, "杭寸法", kLengthSettings);
    add(C::Head_Cut, "杭頭部水平カット", kCalc, "杭頭部の検討２", kHeadCuts);
    add(C::Worst_Corrosion, "腐食の一番厳しい箇所で応力照査を行う", kCalc, "計算条件", kTicked);
    add(C::Embedment_Check, "根入れ長の検討", kCalc, "計算条件", kEmbedmentChecks);
    add(C::Buckling, "座屈長計算方法", kCalc, "計算条件", kBucklings);
    add(C::Stress_Check, "杭の応力照査", kCalc, "計算条件", kStressChecks);
    add(C::Section_Range, "応力照査－各断面諸元で照査", kCalc, "計算条件", kSectionRanges);
    // No page offers the direction of the rake: every pile's rake is entered with its sign.
    add(C::Inclination, "傾斜方向", nullptr, "", kInclinations);
    add(C::Self_Weight, "杭自重の考慮", kCalc, "計算条件", kConsidered);
    add(C::Rigid_Zone, "剛域の考慮", nullptr, "", kConsidered);
    add(C::Push_Weight, "支持力計算で使用する杭重量（押込み杭）", kCalc, "支持力", kCorrosionState);
    add(C::Pull_Weight, "支持力計算で使用する杭重量（引抜き杭）", kCalc, "支持力", kCorrosionState);
    // The driving page has no tabs, so its rows name the page alone.
    add(C::Driving_Method, "鋼管杭打設工法", kDriving, "", kDrivingMethods);
    add(C::Skin_Friction_Rule, "杭周面に働く最大周面摩擦力度の推定", kDriving, "", kSkinFrictionRules);
    add(C::Construction_Method, "中堀鋼管（道路橋示方書）の施工方法", kDriving, "", kConstructionMethods);
    add(C::Negative_Friction, "負の周面摩擦の検討", kSoil, "", kDoes);
    // Not offered: the page hides it.
    add(C::Skin_Adhesion, "周面付着力の考慮", nullptr, "", kConsidered);
    add(C::Skin_Friction_Study, "周面摩擦の検討の判定定数", nullptr, "", kSkinFrictionStudies, W::Pile);
    // Judged for each pile and layer, so the refusal has to name both.
    add(C::Bearing_Layer, "支持地盤", kSoil, "", kBearingLayers, W::Pile_Layer);
    add(C::Kh_Method, "Kh値の計算方法", kSoil, "", kKhMethods, W::Pile_Layer);
    add(C::Load_Direction, "荷重方向", kForces, "", kLoadDirections);
    add(C::Uplift_Formula, "揚圧力の計算式", kForces, "", kUpliftFormulas);
    add(C::Uplift_Treatment, "揚圧力の考え方", kForces, "", kSituation);
    add(C::Traction_Treatment, "牽引時の考え方", kForces, "", kSituation);
    add(C::Traction_Method, "牽引力の計算", kForces, "", kForceInput);
    add(C::Berthing_Treatment, "接岸時の考え方", kForces, "", kSituation);
    add(C::Berthing_Method, "接岸力の計算", kForces, "", kForceInput);
    // The single crane of the older files, which Open turns into a load row.
    add(C::Crane_State_Old, "クレーンの状態", nullptr, "", kCraneStates, W::Case);
    add(C::Crane_Seismic_State_Old, "クレーン＋地震時の状態", nullptr, "", kCraneStates, W::Case);
    // From here the values repeat by load case, and the crane's two also by row within the case.
    add(C::Moment_Switch, "地震時にモーメントを作用", kForces, "", kTicked, W::Case);
    add(C::Uplift_Switch, "揚圧力の考慮", kForces, "", kDoes, W::Case);
    add(C::Crane_Load, "クレーン", kForces, "", kCraneLoads, W::Case_Row);
    add(C::Crane_State, "状態", kForces, "", kCraneStates, W::Case_Row);
    add(C::Rename, "検討条件名称の変更－帳票印刷", kCalc, "その他", kDoes);
    return t;
}

// The table is built and checked on first use. A wrong one throws at the first lookup; as the
// static is then not initialised, the next call builds it and throws again, so no caller gets a
// misplaced row.
const std::vector<Code_Rule>& Rules() {
    static const std::vector<Code_Rule> rules = [] {
        auto t = Make_Rules();
        // Catches a missing or surplus row.
        if (t.size() != static_cast<std::size_t>(kCodeCount)) throw std::logic_error("the code table misses rows");
        // Catches what the count cannot: two rows swapped, or one doubled and another left out,
        // keep the size right but put an id at the wrong position.
        for (std::size_t k = 0; k < t.size(); ++k)
            if (static_cast<std::size_t>(t[k].id) != k) throw std::logic_error("the code table is out of order");
        return t;
    }();
    return rules;
}

}  // namespace code_rows
}  // namespace


// The reference leads into the static table and stays good for the life of the program. The range
// check meets a number cast to Code that has no row.
const Code_Rule& Rule(Code id) {
    const auto k = static_cast<std::size_t>(id);
    if (k >= code_rows::Rules().size()) throw std::logic_error("no row for this code");
    return code_rows::Rules()[k];
}

std::span<const Code_Rule> Code_Rules() { return code_rows::Rules(); }

// Null when the code is not in the list. Aliases are found as well, so -1 for the load direction
// gives 法線平行方向 just as 1 does.
const Choice* Choice_Of(Code id, int code) {
    for (const Choice& c : Rule(id).choices)
        if (c.code == code) return &c;
    return nullptr;
}

std::string Choices_Text(Code id) {
    std::string text;
    for (const Choice& c : Rule(id).choices) {
        // An alias is accepted in a file but not offered to the user: the load direction reads
        // 0：法線直角方向、1：法線平行方向, without the -1.
        if (c.alias) continue;
        if (!text.empty()) text += "、";
        text += std::to_string(c.code) + "：" + c.name;
    }
    return text;
}

// The rule's name goes to Place_Name as well, so the wording of the place can depend on the item.
std::string Item_Name(Code id, const Input_Place& place) {
    const Code_Rule& r = Rule(id);
    return r.name + Place_Name(r.where, place, r.name);
}

// The second half of a refusal: where the user can correct the value.
std::string Page_Place(Code id) {
    const Code_Rule& r = Rule(id);
    if (!r.page) return "プロジェクトファイルだけの値";
    std::string where = std::string("「") + r.page + "」のページ";
    if (*r.tab) where += std::string("の「") + r.tab + "」";
    return where;
}

// No text means the value is taken; otherwise the text names the item, the number, the choices and
// the page.
std::optional<std::string> Code_Refusal(Code id, const Input_Place& place, double value) {
    // The order matters. A number that is not whole, or not a number at all, fails the first test;
    // infinity is equal to its own truncation and falls to the second. Only then is the cast to
    // int sound, as a double outside int's range has no defined result. For the design method 1
    // passes, 1.5 fails as a fraction and 2 fails for want of a choice.
    if (value == std::trunc(value) && std::fabs(value) <= 32767 && Choice_Of(id, static_cast<int>(value)))
        return std::nullopt;
    return Item_Name(id, place) + " " + common::FormatPlain(value) + " は選べる値（" + Choices_Text(id) +
           "）にありません（" + Page_Place(id) + "）";
}

}  // namespace harlune
